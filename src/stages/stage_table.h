// The stage table: one room set-up handler per stage number, and the census
// that runs them all. The file names of each stage's backgrounds and block
// map are world/stage_files.h.
#pragma once

#include "world/stage_files.h"

using StageSetupFunction = void (*)();

// Stages 0..3000, the stages the file-name tables cover.
constexpr int STAGE_TABLE_SIZE = STAGE_FILE_COUNT;

// Entry s sets room s up completely when called with currentStage = s; the
// entry after the last is null. Stages without a room hold SetupEmptyStage.
extern StageSetupFunction stageSetupTable[STAGE_TABLE_SIZE + 1];

// The handler of a stage without a room: it does nothing, so the previous
// room stays as it is.
void SetupEmptyStage();
// Calls the handler of the stage, with bossRoom 0 first when the stage has a
// room (a boss room's handler sets it again); a stage outside the table sets
// nothing up.
void RunStageSetup(int stage);
// True when the stage (0..2299) has a room to continue in: its handler is
// not SetupEmptyStage.
bool StageHasRoom(int stage);
// Runs every stage's set-up handler 0..2299 in census mode, so that every
// treasure of the world is registered as present in treasureSlots, and notes
// every room's header (world/room.h) as its handler writes it, for both
// answers to what it asks of the roster (stages/room_setup.h).
void RunCensus();
