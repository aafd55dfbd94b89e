#include "stages/stage_table.h"

#include "save/run_state.h"
#include "stages/rooms_0001_0689.h"
#include "stages/rooms_0690_1292.h"
#include "stages/rooms_1300_2202.h"
#include "world/room.h"

void SetupEmptyStage() {}

StageSetupFunction stageSetupTable[STAGE_TABLE_SIZE + 1] = {};

namespace {
// Rooms that nothing leads into: no exit, door or warp of the world enters
// them (the door table's test walks the ways and holds this list to them).
constexpr int ROOMS_PLAY_NEVER_ENTERS[] = {1, 176, 177};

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
  if (setup == nullptr) return;
  // Every room begins outside a fight: only a boss room's handler sets
  // bossRoom, and the gauge clears it only when the boss falls. A room left
  // while its fight goes on (member 13's area jump) must not bring the fight
  // into the next room: its walls, shut doors, held input and boss music.
  // A stage without a room changes nothing, the flag included.
  if (setup != &SetupEmptyStage) bossRoom = 0;
  setup();
}

bool StageHasRoom(int stage) {
  if (stage < 0 || stage >= FLAGGED_STAGE_COUNT) return false;
  const StageSetupFunction setup = stageSetupTable[stage];
  return setup != nullptr && setup != &SetupEmptyStage;
}

bool StagePlayReaches(int stage) {
  if (!StageHasRoom(stage)) return false;
  for (int room : ROOMS_PLAY_NEVER_ENTERS)
    if (room == stage) return false;
  return true;
}

void RunCensus() {
  censusMode = 1;
  for (int stage = 0; stage < FLAGGED_STAGE_COUNT; ++stage) {
    currentStage = stage;
    RunStageSetup(stage);
    if (StageHasRoom(stage)) {
      NoteRoomHeader(stage);
    } else {
      ForgetRoomHeader(stage);
    }
  }
  censusMode = 0;
}
