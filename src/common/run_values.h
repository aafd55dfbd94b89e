// Values of the running game that the frame loop, the HUD and the ending
// keep up to date and that the world, the enemies and the bosses read.
#pragma once

// 1 while area 100's variant boss is in force: the frame loop recomputes it
// every frame, InitAreas from the roster.
extern int bossVariantFlag;
// max(0, difficulty - 1) and the difficulty's factor, every frame.
extern float hardLevel;
extern float difficultyFactor;
// 1 in the stages where members 7 and 12 lose no HP.
extern int drainFreeArea;
// Frames of the boss gauge's intro in a boss room (room begin sets 0).
extern int bossGaugeIntroFrames;
// The boss gauge: the hit points of enemy slot 1 / 20 in a boss room, and
// its full length (kept by the HUD, read by the bosses).
extern int bossGaugeHp;
extern int bossGaugeMaxHp;
extern int endingMode;      // 0 outside the ending
extern int endingCounter;   // 0 until the last boss's body starts the ending
