// Entering a room as the game does, for the tests of what rooms place: the
// arrival that puts player 1 where the room's conditions read it, the
// difficulty with the values derived from it, and the members that have
// joined. The room begins for real (its pools cleared first).
#pragma once

#include "app/game_loop.h"
#include "common/run_values.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "world/room.h"

namespace testsupport {

// Where the players come in: the entry kind and, for the edges above and
// below and for doors, the point.
struct Arrival {
  int entryKind;
  float x;
  float y;
};

constexpr Arrival FROM_LEFT = {ENTRY_AT_LEFT_EDGE, 0, 353};
constexpr Arrival FROM_RIGHT = {ENTRY_AT_RIGHT_EDGE, 0, 353};
// Through a door or a warp, standing at (x, y).
constexpr Arrival At(float x, float y) { return {ENTRY_AT_POSITION, x, y}; }
// From the edge below or above, at x.
constexpr Arrival FromBelow(float x) { return {ENTRY_AT_BOTTOM, x, 0}; }
constexpr Arrival FromAbove(float x) { return {ENTRY_AT_TOP, x, 0}; }

// Sets stage up as entering it at difficulty d does, outside boss practice,
// leaving the roster as it is.
inline void EnterRoomWithTheRoster(int stage, const Arrival& arrival, int d) {
  censusMode = 0;
  bossPractice = 0;
  bossRoom = 0;
  difficulty = static_cast<uint8_t>(d);
  UpdateDifficultyValues();
  currentStage = stage;
  entryKind = arrival.entryKind;
  entryX = arrival.x;
  entryY = arrival.y;
  RunStageSetup(stage);
}

// The same with no member joined but `joinedMember` (none when it is -1).
inline void EnterRoom(int stage, const Arrival& arrival, int d, int joinedMember = -1) {
  for (RosterEntry& member : roster) member.joined = 0;
  if (joinedMember >= 0) roster[joinedMember].joined = 1;
  EnterRoomWithTheRoster(stage, arrival, d);
}

}  // namespace testsupport
