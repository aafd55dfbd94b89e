// The ending.
#pragma once

extern int endingMode;      // 0 outside the ending
extern int endingCounter;    // 0 until the last boss's body starts the ending
constexpr int ENDING_PICTURE_COUNT = 30;
// The ending's slides; the last boss's body loads the flash pictures into 0..21.
extern int endingPictures[ENDING_PICTURE_COUNT];

void RunEnding();
