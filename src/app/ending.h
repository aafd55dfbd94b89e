// The ending.
#pragma once

extern int endingMode;      // 0 outside the ending
extern int endingCounter;

void RunEnding();
