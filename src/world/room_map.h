// The terrain of the room: a grid of 32 x 32 cells, 15 rows by 320 columns,
// read from the room's block-map picture, and the room's two backgrounds.
#pragma once

#include <cstdint>

#include "common/room_grid.h"

enum MapCell : uint8_t {
  MAP_CELL_EMPTY = 0,
  MAP_CELL_SOLID = 1,
  MAP_CELL_ONE_WAY = 2,
  MAP_CELL_MUD = 3,
  MAP_CELL_SLICK = 4,
  MAP_CELL_ENTRY_UP_A = 5,
  MAP_CELL_ENTRY_UP_B = 6,
  MAP_CELL_ENTRY_DOWN_A = 7,
  MAP_CELL_ENTRY_DOWN_B = 8,
  MAP_CELL_DEADLY = 9,
  MAP_CELL_SOLID_NO_RESPAWN = 10,
};

// Row-major, row 0 at the top.
extern uint8_t stageMap[MAP_ROWS][MAP_COLUMNS];

// The code of a block-map pixel's colour.
int MapCellOfColour(int r, int g, int b);
// True for the five solid codes: 1, 3, 4, 9 and 10.
bool IsSolidCell(int cell);
// The code of the cell holding the stage point (x, y): rows clamp to 0..14,
// columns outside 0..319 are empty.
int GetMapCell(float x, float y);

// Reserves, once for the run, the memory the room's backgrounds and block map
// are loaded into at every room begin (start-up calls it).
void ReserveRoomPictures();
// Loads the current stage's backgrounds and block map, starts its music and
// opens the edges that have exits (not in a boss room).
void LoadStageMap();
// Copies the column at cameraMinX one column to the left, so that bodies can
// walk out through a left exit. Does nothing when that column is outside the grid.
void OpenLeftEdge();
// Copies the room's last column (cameraMaxX + 608) one column to the right.
// Does nothing when that column is outside the grid.
void OpenRightEdge();
