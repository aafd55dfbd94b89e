#include "stages/stage_table.h"

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "stages/rooms_0690_1292.h"
#include "stages/rooms_1300_2202.h"
#include "world/room.h"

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

void RunCensus() {
  censusMode = 1;
  for (int stage = 0; stage < FLAGGED_STAGE_COUNT; ++stage) {
    currentStage = stage;
    ClearHeaderQuestion();
    RunStageSetup(stage);
    if (!StageHasRoom(stage)) {
      ForgetRoomHeader(stage);
      continue;
    }
    // The header for each answer to what it asks of the roster: as written
    // under the roster the census runs with, the boss flag and the left exit
    // as the answer sets them outside boss practice.
    RoomHeader headers[ROOM_HEADER_ANSWERS];
    for (int answer = 0; answer < ROOM_HEADER_ANSWERS; ++answer) {
      RoomHeader& room = headers[answer];
      room = CurrentRoomHeader();
      if (headerQuestionBossRule != 0) room.bossRoom = answer == 1 ? 0 : 1;
      if (headerQuestionLeftExit != 0) room.exits[ROOM_EXIT_LEFT] = answer == 1 ? headerQuestionLeftExit : 0;
    }
    NoteRoomHeader(stage, headerQuestionMember, headers);
  }
  censusMode = 0;
}
