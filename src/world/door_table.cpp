/*
 * Fills the door table for every stage from the DOOR_ROWS level data. BuildDoorTable resets every
 * initialState, then writes each row through SetDoor; conditional doors take their state from the
 * areas' linkKnown flags. FindDoorArrival turns an entry into an arrival point.
 * ForgetLinksNoDoorMakes checks those same flags against the rows.
 */
#include "world/door_table.h"

#include "save/areas.h"
#include "world/float_to_int.h"

DoorEntry doorTable[DOOR_TABLE_STAGES][DOORS_PER_STAGE];

namespace {
constexpr int ARRIVAL_DROP = 13;   // the arrival point lies this far below the door's centre
}

void SetDoor(int room, int door, int destStage, int destDoor, float x, float y, uint8_t type,
             uint8_t initialState) {
  if (!IsDoorTableIndex(room, door)) return;
  DoorEntry& entry = doorTable[room][door];
  entry.x = TruncToInt(x);
  entry.y = TruncToInt(y);
  entry.destStage = destStage;
  entry.destDoor = destDoor;
  entry.type = type;
  entry.initialState = initialState;
  entry.present = 1;
}

void BuildDoorTable() {
  for (auto& stage : doorTable)
    for (DoorEntry& entry : stage) entry.initialState = 0;
  for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
    const DoorRow& row = DOOR_ROWS[i];
    uint8_t state = row.state;
    if (state == DOOR_ROW_IF_LINK_KNOWN) {
      // The area is the stage number divided by 10, so stage 123 lies in area 12.
      const int area = row.stage / 10;
      const int destArea = row.destStage / 10;
      // A door exists (state 1) only when its destination area knows the link back; otherwise it
      // gets state 0, and no object is spawned.
      state = areas[destArea].linkKnown[area] != 0 ? 1 : 0;
    }
    SetDoor(row.stage, row.door, row.destStage, row.destDoor, static_cast<float>(row.x),
            static_cast<float>(row.y), row.type, state);
  }
}

void ForgetLinksNoDoorMakes() {
  // The pairs of areas that some row links are gathered on the first call only, then kept for
  // later calls.
  static uint8_t made[AREA_COUNT][AREA_COUNT];
  static bool listed = false;
  if (!listed) {
    for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
      const DoorRow& row = DOOR_ROWS[i];
      const int area = row.stage / 10;
      const int destArea = row.destStage / 10;
      if (area >= 0 && area < AREA_COUNT && destArea >= 0 && destArea < AREA_COUNT) made[area][destArea] = 1;
    }
    listed = true;
  }
  for (int a = 0; a < AREA_COUNT; ++a)
    for (int b = 0; b < AREA_COUNT; ++b)
      if (areas[a].linkKnown[b] != 1 || made[a][b] == 0) areas[a].linkKnown[b] = 0;
}

bool FindDoorArrival(int stage, int door, float& x, float& y) {
  if (!IsDoorTableIndex(stage, door)) return false;
  const DoorEntry& entry = doorTable[stage][door];
  if (entry.present == 0) return false;
  x = static_cast<float>(entry.x);
  // An entry at y 200 gives an arrival point at y 213.
  y = static_cast<float>(entry.y + ARRIVAL_DROP);
  return true;
}
