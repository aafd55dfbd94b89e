#include "world/loaded_arrival.h"

#include <initializer_list>
#include <limits>

#include "platform/kit.h"
#include "save/run_state.h"
#include "world/door_table.h"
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
// A stair walker holds the way it walks, which takes every edge it reaches.
constexpr int WALKER_HELD = PAD_INPUT_DOWN | PAD_INPUT_LEFT | PAD_INPUT_RIGHT | PAD_INPUT_UP;
// The rows of the span: a screen above the room, down to where a player off
// the stairs dies.
constexpr float SPAN_MIN_Y = -ROOM_HEIGHT;
constexpr float SPAN_MAX_Y = BELOW_ROOM_Y;

// The terrain read for the settling, kept for the run: nothing is allocated
// while a game loads.
MapGrid walkGrid;
MapGrid arrivalGrid;

bool IsBegunStage(int stage) { return stage >= 0 && stage < BEGIN_STAGE_LIMIT; }

bool OffTheMap(float x, float y) {
  return !(x >= OFF_MAP_MIN_X && x <= OFF_MAP_MAX_X && y >= OFF_MAP_MIN_Y && y <= OFF_MAP_MAX_Y);
}

template <typename Test>
bool EveryPlayerInPlay(Test test) {
  const bool one = playMode != PLAY_MODE_SECOND;
  const bool two = playMode != PLAY_MODE_FIRST;
  return (!one || test(players[0])) && (!two || test(players[1]));
}

const PlayerRecord& FirstPlayerInPlay() { return playMode == PLAY_MODE_SECOND ? players[1] : players[0]; }

// Beyond the span's sides the map holds the room's edge walls, which a body
// arriving at an edge leans into (play puts it there, half through a closed
// edge): only the probes within the span count.
bool PlayersCanPlayAt(const RoomHeader& room, const MapGrid& grid, float x, float y) {
  const float left = room.cameraMinX;
  const float right = room.cameraMaxX + 640.0f;
  return WithinRoomSpan(room, x, y) && EveryPlayerInPlay([&](const PlayerRecord& p) {
           return !BodyInSolidCellsBetween(p, grid, x, y, left, right);
         });
}

// A cell the feet can rest on: solid but not deadly, or a one-way floor.
bool BearsFeet(int cell) { return cell == MAP_CELL_ONE_WAY || (IsSolidCell(cell) && cell != MAP_CELL_DEADLY); }

// Where players let in at x from above the room land: on the first floor
// below, where they can stand. False where none is.
bool LandingY(const RoomHeader& room, const MapGrid& grid, float x, float& y) {
  const ObjectHeader& h = FirstPlayerInPlay().header;
  // The feet rest on the floor within the span: at the right edge the
  // body's middle is the first pixel of the wall beyond it.
  float feetX = x + h.hitOffX;
  if (feetX > room.cameraMaxX + 639.0f) feetX = room.cameraMaxX + 639.0f;
  if (feetX < room.cameraMinX) feetX = room.cameraMinX;
  for (int row = 1; row < MAP_ROWS; ++row) {
    const float top = static_cast<float>(row * MAP_CELL_SIZE);
    if (!BearsFeet(MapCellIn(grid, feetX, top))) continue;
    const float standing = top - 1.0f - h.hitOffY - h.hitH / 2.0f;
    if (PlayersCanPlayAt(room, grid, x, standing)) {
      y = standing;
      return true;
    }
  }
  return false;
}

// Which side edges of `stage` other rooms' exits lead into, for the roster
// as it stands: through its left edge from a right exit, and the other way.
void EdgesLedInto(int stage, bool& left, bool& right) {
  left = right = false;
  for (int from = 0; from < BEGIN_STAGE_LIMIT; ++from) {
    const RoomHeader other = RoomHeaderFor(from);
    left = left || other.exits[ROOM_EXIT_RIGHT] == stage;
    right = right || other.exits[ROOM_EXIT_LEFT] == stage;
  }
}

// The first of the room's ways in where the players can stand: its doors in
// order, then the edges other rooms lead into. False when none lets them.
bool FirstStandingWayIn(int stage, const RoomHeader& room, const MapGrid& grid, float& x, float& y) {
  for (int door = 0; door < DOORS_PER_STAGE; ++door) {
    float doorX = 0.0f, doorY = 0.0f;
    if (FindDoorArrival(stage, door, doorX, doorY) && PlayersCanPlayAt(room, grid, doorX, doorY)) {
      x = doorX;
      y = doorY;
      return true;
    }
  }
  bool left = false, right = false;
  EdgesLedInto(stage, left, right);
  for (const int kind : {ENTRY_AT_LEFT_EDGE, ENTRY_AT_RIGHT_EDGE}) {
    if (!(kind == ENTRY_AT_LEFT_EDGE ? left : right)) continue;
    float edgeX = 0.0f, edgeY = 0.0f;
    MoveToEdgeArrival(kind, stage, room, 0, edgeX, edgeY);
    if (LandingY(room, grid, edgeX, edgeY)) {
      x = edgeX;
      y = edgeY;
      return true;
    }
  }
  return false;
}

// The view's whole range in x: cameraMinX to cameraMaxX + 640.
bool WithinViewRange(const RoomHeader& room, float x) {
  return x >= room.cameraMinX && x <= room.cameraMaxX + 640.0f;
}

}  // namespace

void ReadRoomTerrain(int stage, const RoomHeader& room, MapGrid& grid) {
  ReadStageBlockMap(stage, grid);
  OpenGridEdges(grid, room.cameraMinX, room.cameraMaxX, room.exits[ROOM_EXIT_LEFT], room.exits[ROOM_EXIT_RIGHT],
                room.bossRoom);
}

bool WithinRoomSpan(const RoomHeader& room, float x, float y) {
  return WithinViewRange(room, x) && y >= SPAN_MIN_Y && y <= SPAN_MAX_Y;
}

bool StairWalkEnds(const PlayerRecord& player, int stage, float x, float y, uint8_t stairMode, bool down) {
  if (!IsBegunStage(stage)) return false;
  const ObjectHeader& h = player.header;
  RoomHeader room = RoomHeaderFor(stage);
  ReadRoomTerrain(stage, room, walkGrid);
  int roomsCrossed = 0;
  for (int step = 0; step < STEPS_MAX; ++step) {
    float dx = 0.0f, dy = 0.0f;
    StairStepOf(stairMode, h.speed, down, dx, dy);
    x += dx;
    y += dy;
    if (LeavesStairsAt(walkGrid, x + h.hitOffX, y + h.hitOffY + h.hitH / 2.0f - 1.0f, dy)) return true;
    // The view follows the walker as the camera follows a player.
    const float viewX = CameraXFollowing(x, room.cameraMinX, room.cameraMaxX);
    const EdgeCrossing edge = EdgeTaken(stage, room, viewX, x, y, stairMode, WALKER_HELD, false);
    if (edge.stage != 0 && IsBegunStage(edge.stage)) {
      if (++roomsCrossed > ROOMS_CROSSED_MAX) return false;
      stage = edge.stage;
      room = RoomHeaderFor(stage);
      MoveToEdgeArrival(edge.entryKind, stage, room, player.playerIndex, x, y);
      ReadRoomTerrain(stage, room, walkGrid);
    } else if (OffTheMap(x, y)) {
      return false;
    }
  }
  return false;
}

bool BodyInSolidCells(const PlayerRecord& player, const MapGrid& grid, float x, float y) {
  return BodyInSolidCellsBetween(player, grid, x, y, -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::infinity());
}

bool BodyInSolidCellsBetween(const PlayerRecord& player, const MapGrid& grid, float x, float y, float left,
                             float right) {
  const ObjectHeader& h = player.header;
  const float cx = x + h.hitOffX;
  const float cy = y + h.hitOffY;
  const float w = h.hitW * 0.5f;
  const float q = w * 0.5f;
  const float half = h.hitH * 0.5f;
  for (float px : {cx - w, cx - q, cx, cx + q, cx + w}) {
    if (px < left || px >= right) continue;
    for (float py : {cy - half, cy, cy + half})
      if (IsSolidCell(MapCellIn(grid, px, py))) return true;
  }
  return false;
}

void SettleLoadedArrival() {
  if (!IsBegunStage(currentStage)) return;
  const int stage = currentStage;
  const RoomHeader room = RoomHeaderFor(stage);
  const float x = entryX;
  const float y = entryY;
  const uint8_t mode = entryFlag;
  if (entryFlag != 0) {
    const bool walks = WithinViewRange(room, x) && EveryPlayerInPlay([&](const PlayerRecord& p) {
                         return StairWalkEnds(p, stage, x, y, mode, true) && StairWalkEnds(p, stage, x, y, mode, false);
                       });
    if (walks) return;   // on the stairs, which pass through solid cells
    entryFlag = 0;
  }
  ReadRoomTerrain(stage, room, arrivalGrid);
  if (PlayersCanPlayAt(room, arrivalGrid, x, y)) return;
  if (FirstStandingWayIn(stage, room, arrivalGrid, entryX, entryY)) return;
  currentStage = NEW_GAME_STAGE;
  entryX = NEW_GAME_ENTRY_X;
  entryY = NEW_GAME_ENTRY_Y;
}
