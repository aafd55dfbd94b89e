/*
 * Creates the current room's door objects from the door table. It rebuilds the table first, so
 * conditional doors follow the current link flags.
 */
#include "world/doors.h"

#include "save/run_state.h"
#include "world/door_table.h"
#include "world/pools.h"
#include "world/stage_object_record.h"

namespace {
constexpr int DOOR_KIND_BASE = 35000;
constexpr int DOOR_KIND_STEP = 100;
constexpr int DOOR_NEVER_RUNS_OUT = 10000000;
}  // namespace

void SpawnRoomDoors() {
  BuildDoorTable();
  if (currentStage < 0 || currentStage >= DOOR_TABLE_STAGES) return;
  for (const DoorEntry& entry : doorTable[currentStage]) {
    if (entry.initialState == 0) continue;
    StageObjectRecord& door = StageObjectAtCursor();
    door.header.state = static_cast<int8_t>(entry.initialState);
    door.destStage = entry.destStage;
    door.destDoor = entry.destDoor;
    // A door of type 2 becomes kind 35200, and it is given the count DOOR_NEVER_RUNS_OUT.
    InitStageObject(door, 0, 0, static_cast<float>(entry.x), static_cast<float>(entry.y), 0.0f, 0.0f, 0.0f, 0.0f,
                    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, DOOR_NEVER_RUNS_OUT, DOOR_KIND_BASE + DOOR_KIND_STEP * entry.type);
  }
}
