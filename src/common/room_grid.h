// The size of a room's terrain grid: 15 rows by 320 columns of 32 x 32
// cells. The room map (world/room_map.h) owns the grid itself; what a save
// accepts as a position is measured against the same size.
#pragma once

constexpr int MAP_ROWS = 15;
constexpr int MAP_COLUMNS = 320;
constexpr int MAP_CELL_SIZE = 32;
