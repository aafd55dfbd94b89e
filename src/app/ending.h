// The ending: drawn over the running game after the final boss of stage 2001
// is beaten; it ends back at the title (endingMode and endingCounter:
// common/run_values.h; the slides in endingPictures and endingFinalPicture:
// world/resources.h).
#pragma once

#include "common/run_values.h"

// Phases by the value n the counter takes in a call.
constexpr int ENDING_FLASH_FROM = 128;
constexpr int ENDING_BLACK_FROM = 1536;
constexpr int ENDING_CRASH_STOP = 1690;
constexpr int ENDING_SLIDES_FROM = 1900;
constexpr int ENDING_SLIDE_FRAMES = 650;
constexpr int ENDING_SLIDE_COUNT = 21;
// Frames after the last slide (a) at which the clear is recorded, and after
// which the game returns to the title.
constexpr int ENDING_RECORD_AT = 820;
constexpr int ENDING_LEAVE_AFTER = 979;

struct EndingSlide {
  const char* far;
  const char* near;
  char letter;   // its captions are "title\<letter>0.bmp" to "title\<letter>2.bmp"
  int piece;     // the music it plays
};
extern const EndingSlide endingSlides[ENDING_SLIDE_COUNT];

// One frame of the ending; nothing unless endingMode is 1 and the counter
// has started.
void RunEnding();
// The pictures of slide `slide` (0 to 20): its far and near backgrounds and
// its three captions, into endingPictures 0 to 4, as the slide begins.
void LoadEndingSlidePictures(int slide);
// The final picture of the ending on the hardest difficulty.
void LoadEndingFinalPicture();
