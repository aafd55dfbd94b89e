// The HUD: the area panel, a panel per playing member, and in a boss room
// the boss gauge with its intro (the gauge's values: common/run_values.h).
#pragma once

#include "common/run_values.h"

// Top of the HUD row this frame: 1, or less while the followed player is
// within 80 px of the top edge, so that the HUD slides out of the way.
extern int hudTop;

// Frames of the intro: the gauge fades in from 58, fills from 74 to 137, and
// follows the boss from 138.
constexpr int BOSS_GAUGE_FIGHT_FRAME = 138;

void DrawHud();
// hudTop for the followed player's y (truncated toward zero).
int HudTopFor(float playerY);
