// The ending (endingMode and endingCounter: common/run_values.h; the slides
// in endingPictures: world/resources.h).
#pragma once

#include "common/run_values.h"

void RunEnding();
