// The frame count and the colours that every loop and drawer reads.
#pragma once

// Frames since the current loop began; +1 at the start of each frame.
extern int frameCounter;
// The kit's millisecond count at the start of the current frame.
extern int lastFrameTime;

// Packed by start-up once the kit runs (InitColorGlobals).
extern int colorWhite;
extern int colorBlack;
extern int colorRed;
extern int colorLightGreen;
extern int colorOrange;
