// The HUD.
#pragma once

// Frames of the boss gauge's intro in a boss room.
extern int bossGaugeIntroFrames;
// The boss gauge: the hit points of enemy slot 1 / 20 in a boss room, and
// its full length.
extern int bossGaugeHp;
extern int bossGaugeMaxHp;

void DrawHud();
