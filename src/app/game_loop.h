// The in-game loop: the fixed order in which the world is updated and drawn
// each frame, and the per-frame rules that belong to no single object.
#pragma once

#include <cstdint>

#include "common/run_values.h"

extern uint8_t leaveGameLoop;

extern const float difficultyFactorTable[4];

// hardLevel and difficultyFactor from difficulty, as every frame works them
// out.
void UpdateDifficultyValues();

// Runs a game from the title's hand-over until the player leaves it, the
// window closes or the quit chord is held; saves the slot on the way out
// (not in boss practice).
void RunGameLoop();
// What leaving play saves (not in boss practice): the run, with the room of
// a room change begun first where the change had not yet set it up.
void SaveOnLeavingPlay();

// One frame of the loop between its time stamp and the flip: the boss
// variant and difficulty values, the world frame when the screen state lets
// the world run, and the screen-state machine.
void RunGameFrame();
// The world frame alone (the update and draw layers).
void RunWorldFrame();

// True when members 7 and 12 lose no HP in this stage.
bool IsDrainFreeStage(int stage);
// The far background's scroll factor in this stage.
float FarBackgroundParallax(int stage);
