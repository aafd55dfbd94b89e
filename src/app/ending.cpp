#include "app/ending.h"

int endingMode = 0;
int endingCounter = 0;
int endingPictures[ENDING_PICTURE_COUNT] = {};

void RunEnding() {}
