// The door table: for every stage, its doors and where each leads. Room begin
// creates a room's door objects from it; doors and warps find their arrival
// point in it. The rows themselves are level data (world/door_rows.cpp).
#pragma once

#include <cstdint>

constexpr int DOOR_TABLE_STAGES = 2300;
constexpr int DOORS_PER_STAGE = 16;

// One door or arrival point.
struct DoorEntry {
  int32_t x = 0;            // the door's centre, and the arrival point's x
  int32_t y = 0;            // the arrival point is y + 13
  int32_t destStage = 0;    // where the door leads
  int32_t destDoor = 0;     // the arrival entry in destStage (0..15)
  uint8_t type = 0;         // the door's look: kind 35000 + 100 x type
  uint8_t initialState = 0; // 0: no door object here; else the state it starts in
  uint8_t present = 0;      // 1 where the table holds this entry (an arrival point too)
};

extern DoorEntry doorTable[DOOR_TABLE_STAGES][DOORS_PER_STAGE];

// A row of the level data. A state of DOOR_ROW_IF_LINK_KNOWN makes a door
// that exists (state 1) only once the destination's area knows the link to
// this door's area: a return door that opens up once the player has come the
// other way.
constexpr uint8_t DOOR_ROW_IF_LINK_KNOWN = 7;
struct DoorRow {
  int16_t stage;
  int8_t door;
  int16_t x;
  int16_t y;
  int16_t destStage;
  int8_t destDoor;
  uint8_t type;
  uint8_t state;
};
extern const DoorRow DOOR_ROWS[];
extern const int DOOR_ROW_COUNT;

// Clears every entry's initialState, then writes every row; the conditional
// doors take their state from the areas' linkKnown flags as they now stand.
void BuildDoorTable();
// Clears every area link that no door row makes (a door of an area leading
// into the other), and every flag but 1: what a damaged save may claim.
void ForgetLinksNoDoorMakes();
// Writes doorTable[room][door]; x and y are truncated toward zero. A room or
// door outside the table is ignored.
void SetDoor(int room, int door, int destStage, int destDoor, float x, float y, uint8_t type,
             uint8_t initialState);
// The arrival point of door `door` of `stage`: the entry's x, and its y + 13.
// False, with x and y untouched, where the table holds no such entry.
bool FindDoorArrival(int stage, int door, float& x, float& y);
// True when a stage and door number index the table.
inline bool IsDoorTableIndex(int stage, int door) {
  return stage >= 0 && stage < DOOR_TABLE_STAGES && door >= 0 && door < DOORS_PER_STAGE;
}
