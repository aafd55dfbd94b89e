/*
 * Defines the frame count, frame time and colour globals, all starting at zero.
 */
#include "common/frame.h"

int frameCounter = 0;
int lastFrameTime = 0;

int colorWhite = 0;
int colorBlack = 0;
int colorRed = 0;
int colorLightGreen = 0;
int colorOrange = 0;
