#include "app/ending.h"

int endingMode = 0;
int endingCounter = 0;

void RunEnding() {}
