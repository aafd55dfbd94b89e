// Stairs: a player in a stair mode (1: stairs rising to the left, 2: to the
// right) walks a 45-degree line through the map without colliding, and
// leaves it where its feet meet the stairs' end: a foot cell (5, 6) walking
// down, a head cell (7, 8) walking up. The player control walks them; a
// loaded game asks the same of its stairs before it begins.
#pragma once

#include <cstdint>

#include "world/room_map.h"

// One frame's step down (or up) stairs of that mode, at a member's speed.
inline void StairStepOf(uint8_t stairMode, float speed, bool down, float& dx, float& dy) {
  const float s = speed / 1.4f;
  if (stairMode == 2) {
    dx = down ? -s : s;
  } else {
    dx = down ? s : -s;
  }
  dy = down ? s : -s;
}

// Whether feet at (px, py) (the body's centre x, one pixel above its feet)
// that moved by vy this frame step off the stairs: in a foot cell whose next
// step down leaves it, or in a head cell whose step up (twice over) does.
inline bool LeavesStairsAt(const MapGrid& grid, float px, float py, float vy) {
  auto leavesAt = [&](int cell, float nextY) {
    return MapCellIn(grid, px, py) == cell && MapCellIn(grid, px, nextY) != cell;
  };
  if (vy > 0.0f) return leavesAt(MAP_CELL_ENTRY_UP_A, py + vy) || leavesAt(MAP_CELL_ENTRY_UP_B, py + vy);
  if (vy < 0.0f) return leavesAt(MAP_CELL_ENTRY_DOWN_A, py - 2.0f * vy) || leavesAt(MAP_CELL_ENTRY_DOWN_B, py - 2.0f * vy);
  return false;
}
