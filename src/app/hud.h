// The HUD.
#pragma once

// Frames of the boss gauge's intro in a boss room.
extern int bossGaugeIntroFrames;

void DrawHud();
