// The HUD (the boss gauge's values: common/run_values.h).
#pragma once

#include "common/run_values.h"

void DrawHud();
