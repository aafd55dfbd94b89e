// The terrain of the room: a grid of 32 x 32 cells, 15 rows by 320 columns,
// read from the room's block-map picture, and the room's two backgrounds.
#pragma once

#include <cstdint>

#include "common/room_grid.h"
#include "world/float_to_int.h"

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

// A room's terrain: row-major, row 0 at the top.
using MapGrid = uint8_t[MAP_ROWS][MAP_COLUMNS];
// The current room's.
extern MapGrid stageMap;

// The code of a block-map pixel's colour.
int MapCellOfColour(int r, int g, int b);
// True for the five solid codes: 1, 3, 4, 9 and 10.
bool IsSolidCell(int cell);
// The code of the cell of `grid` holding the stage point (x, y): rows clamp
// to 0..14, columns outside 0..319 are empty.
inline int MapCellIn(const MapGrid& grid, float x, float y) {
  const int column = TruncToInt(x) / MAP_CELL_SIZE;
  int row = TruncToInt(y) / MAP_CELL_SIZE;
  if (row < 0) row = 0;
  if (row > MAP_ROWS - 1) row = MAP_ROWS - 1;
  if (column < 0 || column > MAP_COLUMNS - 1) return MAP_CELL_EMPTY;
  return grid[row][column];
}
// The same in the current room.
inline int GetMapCell(float x, float y) { return MapCellIn(stageMap, x, y); }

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
// What a room's begin reads of another stage's terrain, without beginning
// it: its block map read into `grid` as LoadStageMap reads the current
// room's (empty cells where the picture cannot be read; false then), and
// the edges opened as for a room of those limits, exits and boss flag.
bool ReadStageBlockMap(int stage, MapGrid& grid);
void OpenGridEdges(MapGrid& grid, float minX, float maxX, int left, int right, uint8_t boss);
