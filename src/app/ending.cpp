#include "app/ending.h"

void RunEnding() {}
