#include "world/loaded_arrival.h"

#include <initializer_list>

#include "save/run_state.h"
#include "world/door_table.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/stairs.h"

namespace {

constexpr float ROOM_HEIGHT = MAP_ROWS * MAP_CELL_SIZE;
constexpr float GRID_WIDTH = MAP_COLUMNS * MAP_CELL_SIZE;
// A walk a screen past the grid has left the map for good: past an upper or
// lower edge only an edge without an exit lets it go on.
constexpr float OFF_MAP_MIN_X = -640.0f;
constexpr float OFF_MAP_MAX_X = GRID_WIDTH + 640.0f;
constexpr float OFF_MAP_MIN_Y = -ROOM_HEIGHT;
constexpr float OFF_MAP_MAX_Y = 2.0f * ROOM_HEIGHT;
// A flight crosses a few rooms at most (the tallest stacks are three); a
// member's slowest stair step crosses a room in under 2,000 steps.
constexpr int ROOMS_CROSSED_MAX = 8;
constexpr int STEPS_MAX = 20000;

// The terrain read for the settling, kept for the run: nothing is allocated
// while a game loads.
MapGrid walkGrid;
MapGrid arrivalGrid;

bool IsBegunStage(int stage) { return stage >= 0 && stage < BEGIN_STAGE_LIMIT; }

// A room's terrain as its begin would have it, read without beginning it.
void ReadRoomTerrain(int stage, MapGrid& grid) {
  ReadStageBlockMap(stage, grid);
  if (!IsBegunStage(stage)) return;
  OpenGridEdges(grid, roomCameraLimits[stage][0], roomCameraLimits[stage][1], roomExits[stage][ROOM_EXIT_LEFT],
                roomExits[stage][ROOM_EXIT_RIGHT], roomBossFlags[stage]);
}

// The room a stair walker at (x, y) enters through an edge this frame, as
// the player control takes the edges (the walker holds the direction it
// walks, which takes every edge it can), moving it to where that room's
// begin places it; 0 when it stays.
int EnterNextRoom(const PlayerRecord& player, int stage, float& x, float& y) {
  const float minX = roomCameraLimits[stage][0];
  const float maxX = roomCameraLimits[stage][1];
  const int* exits = roomExits[stage];
  int next = 0;
  int kind = 0;
  if (x < minX && exits[ROOM_EXIT_LEFT] != 0) {
    next = exits[ROOM_EXIT_LEFT];
    kind = ENTRY_AT_RIGHT_EDGE;
  } else if (x > maxX + 640.0f && exits[ROOM_EXIT_RIGHT] != 0) {
    next = exits[ROOM_EXIT_RIGHT];
    kind = ENTRY_AT_LEFT_EDGE;
  } else if (y < 0.0f) {
    // Stage 25's upper edge leads to 26 while the view is in its left part.
    float view = x - 320.0f;
    if (view < minX) view = minX;
    if (view > maxX) view = maxX;
    next = stage == 25 && view < 1280.0f ? 26 : exits[ROOM_EXIT_UP];
    kind = ENTRY_AT_BOTTOM;
  } else if (y > ROOM_HEIGHT && exits[ROOM_EXIT_DOWN] != 0) {
    next = exits[ROOM_EXIT_DOWN];
    kind = ENTRY_AT_TOP;
  }
  if (next == 0 || !IsBegunStage(next)) return 0;
  if (kind == ENTRY_AT_BOTTOM) {
    y = ROOM_HEIGHT;
  } else if (kind == ENTRY_AT_TOP) {
    y = 0.0f;
  } else {
    x = SideArrivalX(kind, next, roomCameraLimits[next][0], roomCameraLimits[next][1], roomBossFlags[next],
                     player.playerIndex);
  }
  return next;
}

bool OffTheMap(float x, float y) {
  return !(x >= OFF_MAP_MIN_X && x <= OFF_MAP_MAX_X && y >= OFF_MAP_MIN_Y && y <= OFF_MAP_MAX_Y);
}

template <typename Test>
bool EveryPlayerInPlay(Test test) {
  const bool one = playMode != PLAY_MODE_SECOND;
  const bool two = playMode != PLAY_MODE_FIRST;
  return (!one || test(players[0])) && (!two || test(players[1]));
}

bool PlayersCanStandAt(const MapGrid& grid, float x, float y) {
  return EveryPlayerInPlay([&](const PlayerRecord& p) { return !BodyInSolidCells(p, grid, x, y); });
}

bool WithinRoomSpan(int stage, float x) {
  return x >= roomCameraLimits[stage][0] && x <= roomCameraLimits[stage][1] + 640.0f;
}

}  // namespace

bool StairWalkEnds(const PlayerRecord& player, int stage, float x, float y, uint8_t stairMode, bool down) {
  if (!IsBegunStage(stage)) return false;
  const ObjectHeader& h = player.header;
  ReadRoomTerrain(stage, walkGrid);
  int roomsCrossed = 0;
  for (int step = 0; step < STEPS_MAX; ++step) {
    float dx = 0.0f, dy = 0.0f;
    StairStepOf(stairMode, h.speed, down, dx, dy);
    x += dx;
    y += dy;
    if (LeavesStairsAt(walkGrid, x + h.hitOffX, y + h.hitOffY + h.hitH / 2.0f - 1.0f, dy)) return true;
    const int next = EnterNextRoom(player, stage, x, y);
    if (next != 0) {
      if (++roomsCrossed > ROOMS_CROSSED_MAX) return false;
      stage = next;
      ReadRoomTerrain(stage, walkGrid);
    } else if (OffTheMap(x, y)) {
      return false;
    }
  }
  return false;
}

bool BodyInSolidCells(const PlayerRecord& player, const MapGrid& grid, float x, float y) {
  const ObjectHeader& h = player.header;
  const float cx = x + h.hitOffX;
  const float cy = y + h.hitOffY;
  const float w = h.hitW * 0.5f;
  const float q = w * 0.5f;
  const float half = h.hitH * 0.5f;
  for (float px : {cx - w, cx - q, cx, cx + q, cx + w})
    for (float py : {cy - half, cy, cy + half})
      if (IsSolidCell(MapCellIn(grid, px, py))) return true;
  return false;
}

void SettleLoadedArrival() {
  if (!IsBegunStage(currentStage)) return;
  const int stage = currentStage;
  const float x = entryX;
  const float y = entryY;
  const uint8_t mode = entryFlag;
  if (entryFlag != 0) {
    const bool walks = WithinRoomSpan(stage, x) && EveryPlayerInPlay([&](const PlayerRecord& p) {
                         return StairWalkEnds(p, stage, x, y, mode, true) && StairWalkEnds(p, stage, x, y, mode, false);
                       });
    if (walks) return;   // on the stairs, which pass through solid cells
    entryFlag = 0;
  }
  ReadRoomTerrain(stage, arrivalGrid);
  if (PlayersCanStandAt(arrivalGrid, x, y)) return;
  float doorX = 0.0f, doorY = 0.0f;
  if (FindDoorArrival(stage, 0, doorX, doorY) && PlayersCanStandAt(arrivalGrid, doorX, doorY)) {
    entryX = doorX;
    entryY = doorY;
    return;
  }
  currentStage = NEW_GAME_STAGE;
  entryX = NEW_GAME_ENTRY_X;
  entryY = NEW_GAME_ENTRY_Y;
}
