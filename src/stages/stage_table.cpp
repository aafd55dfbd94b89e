#include "stages/stage_table.h"

#include "save/run_state.h"
#include "stages/rooms_0001_0689.h"
#include "stages/rooms_0690_1292.h"
#include "stages/rooms_1300_2202.h"

void SetupEmptyStage() {}

StageSetupFunction stageSetupTable[STAGE_TABLE_SIZE + 1] = {};

namespace {
// Fills the table before main runs: every stage starts empty, then each range
// of rooms stores its handlers at their stage numbers.
struct StageTableFiller {
  StageTableFiller() {
    for (int i = 0; i < STAGE_TABLE_SIZE; ++i) stageSetupTable[i] = &SetupEmptyStage;
    stageSetupTable[STAGE_TABLE_SIZE] = nullptr;
    RegisterRooms0001To0689(stageSetupTable);
    RegisterRooms0690To1292(stageSetupTable);
    RegisterRooms1300To2202(stageSetupTable);
  }
} stageTableFiller;
}  // namespace

void RunStageSetup(int stage) {
  if (stage < 0 || stage >= STAGE_TABLE_SIZE) return;
  StageSetupFunction setup = stageSetupTable[stage];
  if (setup) setup();
}

bool StageHasRoom(int stage) {
  if (stage < 0 || stage >= FLAGGED_STAGE_COUNT) return false;
  const StageSetupFunction setup = stageSetupTable[stage];
  return setup != nullptr && setup != &SetupEmptyStage;
}

void RunCensus() {
  censusMode = 1;
  for (int stage = 0; stage < FLAGGED_STAGE_COUNT; ++stage) {
    currentStage = stage;
    RunStageSetup(stage);
  }
  censusMode = 0;
}
