/*
 * Checks how stage maps come from block pictures. MapCellOfColour turns one pixel into a cell
 * code, LoadStageMap fills the 15 by 320 stageMap grid from the current stage's picture and copies
 * cells at the view's edges, and GetMapCell reads a world position back out of the grid. Tests
 * write pictures through WriteBlockMap, set currentStage and the camera, exit and boss globals,
 * then call LoadStageMap and read stageMap directly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "world_fixture.h"

namespace {

using worldtest::Rgb;
using worldtest::WorldFixture;

TEST(MapColourTest, EveryColourOfTheTableAndItsNeighbours) {
  struct Case {
    int r, g, b, cell;
  };
  // Dark red, dark blue and dark green accept both 127 and 128, while the listed 126 or 129
  // neighbours are empty; the other colours match only exactly, so 255,255,254 and 201,0,0 are
  // empty.
  const Case cases[] = {
      {255, 255, 255, MAP_CELL_SOLID},         {255, 255, 254, MAP_CELL_EMPTY},
      {0, 255, 0, MAP_CELL_ONE_WAY},           {127, 0, 0, MAP_CELL_MUD},
      {128, 0, 0, MAP_CELL_MUD},               {126, 0, 0, MAP_CELL_EMPTY},
      {129, 0, 0, MAP_CELL_EMPTY},             {0, 0, 127, MAP_CELL_SLICK},
      {0, 0, 128, MAP_CELL_SLICK},             {0, 0, 129, MAP_CELL_EMPTY},
      {255, 0, 0, MAP_CELL_ENTRY_UP_A},        {0, 0, 255, MAP_CELL_ENTRY_UP_B},
      {255, 0, 255, MAP_CELL_ENTRY_DOWN_A},    {0, 255, 255, MAP_CELL_ENTRY_DOWN_B},
      {0, 127, 0, MAP_CELL_DEADLY},            {0, 128, 0, MAP_CELL_DEADLY},
      {0, 126, 0, MAP_CELL_EMPTY},             {200, 0, 0, MAP_CELL_SOLID_NO_RESPAWN},
      {201, 0, 0, MAP_CELL_EMPTY},             {0, 0, 0, MAP_CELL_EMPTY},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapCellOfColour(c.r, c.g, c.b), c.cell) << c.r << "," << c.g << "," << c.b;
}

TEST_F(WorldFixture, GetMapCellClampsRowsAndEmptiesOutsideColumns) {
  SetCells(0, 0, 0, 0, MAP_CELL_SOLID);
  SetCells(14, 14, 5, 5, MAP_CELL_MUD);
  SetCells(3, 3, 319, 319, MAP_CELL_SLICK);
  EXPECT_EQ(GetMapCell(-10.0f, 0.0f), MAP_CELL_SOLID);    // truncation toward zero: column 0
  // -32 divides to column -1, outside the grid, so it is empty rather than clamped as rows are.
  EXPECT_EQ(GetMapCell(-32.0f, 0.0f), MAP_CELL_EMPTY);
  EXPECT_EQ(GetMapCell(0.0f, -200.0f), MAP_CELL_SOLID);   // above the room: row 0
  EXPECT_EQ(GetMapCell(170.0f, 1000.0f), MAP_CELL_MUD);   // below the room: row 14
  EXPECT_EQ(GetMapCell(32.0f * 319, 100.0f), MAP_CELL_SLICK);
  // 10239.99 still truncates to column 319; 10240 is column 320 and empty.
  EXPECT_EQ(GetMapCell(32.0f * 320 - 0.01f, 100.0f), MAP_CELL_SLICK);
  EXPECT_EQ(GetMapCell(32.0f * 320, 100.0f), MAP_CELL_EMPTY);
  EXPECT_EQ(GetMapCell(1e30f, 100.0f), MAP_CELL_EMPTY);   // out of int range
  // A NaN row also gives empty instead of being clamped.
  EXPECT_EQ(GetMapCell(100.0f, std::numeric_limits<float>::quiet_NaN()), MAP_CELL_EMPTY);
}

TEST_F(WorldFixture, NarrowPictureRepeatsItsLastColumn) {
  currentStage = 11;
  // Column 39 alternates solid and mud by row; everything else one-way.
  WriteBlockMap(11, 40, 15, [](int x, int y) {
    if (x < 39) return Rgb(0, 255, 0);
    return y % 2 == 0 ? Rgb(255, 255, 255) : Rgb(128, 0, 0);
  });
  LoadStageMap();
  for (int row = 0; row < MAP_ROWS; ++row) {
    const int expected = row % 2 == 0 ? MAP_CELL_SOLID : MAP_CELL_MUD;
    // Column 38 reads its own pixel; every column from 39 to 319 repeats column 39's code for that
    // row.
    EXPECT_EQ(stageMap[row][38], MAP_CELL_ONE_WAY);
    for (int column = 39; column < MAP_COLUMNS; ++column) ASSERT_EQ(stageMap[row][column], expected);
  }
}

TEST_F(WorldFixture, MissingOrLowPictureGivesEmptyOrRepeatedCells) {
  currentStage = 11;
  SetCells(0, 14, 0, 319, MAP_CELL_SOLID);
  LoadStageMap();   // no picture at all
  for (int row = 0; row < MAP_ROWS; ++row)
    for (int column = 0; column < MAP_COLUMNS; ++column) ASSERT_EQ(stageMap[row][column], MAP_CELL_EMPTY);
  // No picture also leaves the near background at -1 and the far one unloaded.
  EXPECT_EQ(nearBackground, -1);
  EXPECT_EQ(farBackgroundLoaded, 0);

  // Two rows only: every later cell repeats the last pixel read.
  WriteBlockMap(11, 320, 2, [](int x, int y) { return y == 1 && x == 319 ? Rgb(0, 0, 128) : 0u; });
  LoadStageMap();
  EXPECT_EQ(stageMap[1][318], MAP_CELL_EMPTY);
  EXPECT_EQ(stageMap[1][319], MAP_CELL_SLICK);
  EXPECT_EQ(stageMap[2][0], MAP_CELL_SLICK);
  EXPECT_EQ(stageMap[14][319], MAP_CELL_SLICK);
}

// A map whose cell code is its column modulo 11 in every row.
uint32_t ColumnColour(int column) {
  // The colours run in cell-code order with index 0 black for empty, so a loaded cell equals its
  // column % 11 unless an edge copy changed it.
  static const uint32_t colours[] = {0,
                                     Rgb(255, 255, 255),
                                     Rgb(0, 255, 0),
                                     Rgb(128, 0, 0),
                                     Rgb(0, 0, 128),
                                     Rgb(255, 0, 0),
                                     Rgb(0, 0, 255),
                                     Rgb(255, 0, 255),
                                     Rgb(0, 255, 255),
                                     Rgb(0, 128, 0),
                                     Rgb(200, 0, 0)};
  return colours[column % 11];
}

TEST_F(WorldFixture, EdgesOpenOnlyWhereTheRoomHasExitsAndNoBoss) {
  struct Case {
    float minX, maxX;
    int left, right;
    uint8_t boss;
    bool leftCopied, rightCopied;
  };
  // cameraMinX 640 makes column 19 take column 20's cell when the left exit is set. cameraMaxX
  // 1280 makes column 60 take column 59's when the right exit is set. A boss room blocks both, and
  // columns 18 and 61 never change.
  const Case cases[] = {
      {640.0f, 1280.0f, 5, 0, 0, true, false},
      {640.0f, 1280.0f, 0, 7, 0, false, true},
      {640.0f, 1280.0f, 5, 7, 0, true, true},
      {640.0f, 1280.0f, 5, 7, 1, false, false},
  };
  currentStage = 11;
  WriteBlockMap(11, 320, 15, [](int x, int) { return ColumnColour(x); });
  for (const Case& c : cases) {
    cameraMinX = c.minX;
    cameraMaxX = c.maxX;
    exitLeft = c.left;
    exitRight = c.right;
    bossRoom = c.boss;
    LoadStageMap();
    for (int row = 0; row < MAP_ROWS; ++row) {
      EXPECT_EQ(stageMap[row][19], c.leftCopied ? 20 % 11 : 19 % 11) << row;
      EXPECT_EQ(stageMap[row][60], c.rightCopied ? 59 % 11 : 60 % 11) << row;
      EXPECT_EQ(stageMap[row][18], 18 % 11);
      EXPECT_EQ(stageMap[row][61], 61 % 11);
    }
  }
}

TEST_F(WorldFixture, EdgeCopiesOutsideTheGridAreSkipped) {
  currentStage = 11;
  WriteBlockMap(11, 320, 15, [](int x, int) { return ColumnColour(x); });
  exitLeft = 3;
  exitRight = 4;
  cameraMinX = 0.0f;      // would copy into column -1
  cameraMaxX = 9600.0f;   // would copy into column 320
  LoadStageMap();
  // Both copies would fall outside 0 to 319 and are dropped, so row 7 is just the picture.
  for (int column = 0; column < MAP_COLUMNS; ++column) EXPECT_EQ(stageMap[7][column], column % 11);
  cameraMaxX = 9568.0f;   // the last column that still fits
  LoadStageMap();
  // 9568 puts the right copy at column 319, which takes column 318's code.
  EXPECT_EQ(stageMap[7][319], 318 % 11);
}

}  // namespace
