/*
 * Checks the area tables through the game's globals: level codes decoded into four per-difficulty
 * levels, map positions and levels placed by InitAreas, and bossVariantFlag set from the roster.
 * It also checks what StartNewGame clears, the card colours, and the reached count. Tests write
 * roster, areas, areaReached and stageSetupTable directly and read the results right after the
 * call.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/game_loop.h"
#include "app/new_game.h"
#include "platform/kit.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "stages/stage_table.h"

namespace {

// Four levels as one comparable value, so a whole row prints and compares at once.
struct Levels {
  int d0, d1, d2, d3;
  bool operator==(const Levels&) const = default;
};

Levels LevelsOf(const int8_t levels[4]) { return {levels[0], levels[1], levels[2], levels[3]}; }

// Codes below 100 pick fixed ramps (2 gives 1 2 3 4, 99 caps at 12). Codes 100 to 999 give one
// level for all four (106 gives 6). Larger codes are read as four two-digit pairs from the
// highest: 3050608 is 03 05 06 08, and 1000 is 00 00 10 00.
TEST(AreasTest, LevelCodesDecodeByTheirRange) {
  struct Case {
    int32_t code;
    Levels levels;
  } cases[] = {
      {0, {1, 1, 1, 2}},        {2, {1, 2, 3, 4}},       {4, {2, 4, 5, 6}},
      {12, {10, 12, 12, 12}},   {11, {9, 11, 12, 12}},   {99, {12, 12, 12, 12}},
      {100, {0, 0, 0, 0}},      {106, {6, 6, 6, 6}},     {999, {99, 99, 99, 99}},
      {1000, {0, 0, 10, 0}},    {3050608, {3, 5, 6, 8}}, {12121212, {12, 12, 12, 12}},
  };
  for (const Case& c : cases) {
    // Seeded with -1 so that any level the decoder leaves unwritten shows up.
    int8_t levels[4] = {-1, -1, -1, -1};
    DecodeLevelCode(c.code, levels);
    EXPECT_EQ(LevelsOf(levels), c.levels) << c.code;
  }
}

TEST(AreasTest, InitAreasPlacesTheGridAndTheTable) {
  for (RosterEntry& r : roster) r.joined = 0;
  // Only members 0 and 1 have joined.
  roster[0].joined = roster[1].joined = 1;
  InitAreas();
  struct Case {
    int area, x, y;
    Levels levels;
  } cases[] = {
      {0, -580, -1080, {1, 1, 1, 2}},   {229, 1040, 1120, {1, 1, 1, 2}},
      {221, -400, 1120, {1, 1, 1, 2}},  {1, 263, 231, {1, 2, 3, 4}},
      {127, 584, -57, {1, 2, 3, 4}},    {42, 270, -21, {0, 0, 0, 0}},
      {9, 293, 402, {3, 5, 6, 8}},      {100, 440, -141, {9, 10, 11, 12}},
      {220, -469, 790, {9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(areas[c.area].mapX, c.x) << c.area;
    EXPECT_EQ(areas[c.area].mapY, c.y) << c.area;
    EXPECT_EQ(LevelsOf(areas[c.area].levels), c.levels) << c.area;
  }
  EXPECT_EQ(bossVariantFlag, 0);

  // Every member but 13 in the party: area 100 is at its hardest.
  for (RosterEntry& r : roster) r.joined = 1;
  roster[13].joined = 0;
  InitAreas();
  EXPECT_EQ(bossVariantFlag, 1);
  EXPECT_EQ(LevelsOf(areas[100].levels), (Levels{12, 12, 12, 12}));
  roster[13].joined = 1;
  InitAreas();
  EXPECT_EQ(bossVariantFlag, 0);
}

TEST(AreasTest, ANewGameClearsLinksAndReachedButKeepsTreasureTaken) {
  // Saves STAGE_TABLE_SIZE + 1 entries, points every stage at SetupEmptyStage so that StartNewGame
  // runs no real stage, and restores the table afterwards.
  StageSetupFunction saved[STAGE_TABLE_SIZE + 1];
  std::memcpy(saved, stageSetupTable, sizeof saved);
  for (int s = 0; s < STAGE_TABLE_SIZE; ++s) stageSetupTable[s] = &SetupEmptyStage;
  for (int a = 0; a < AREA_COUNT; ++a) {
    areaReached[a] = 1;
    std::memset(areas[a].linkKnown, 1, AREA_COUNT);
    // Alternating 0 and 1 shows the treasure flags are kept as they were, not set to one value.
    areas[a].allTreasureTaken = static_cast<uint8_t>(a % 2);
  }
  StartNewGame();
  std::memcpy(stageSetupTable, saved, sizeof saved);
  for (int a = 0; a < AREA_COUNT; ++a) {
    EXPECT_EQ(areaReached[a], 0) << a;
    for (int j = 0; j < AREA_COUNT; ++j) ASSERT_EQ(areas[a].linkKnown[j], 0) << a << " " << j;
    EXPECT_EQ(areas[a].allTreasureTaken, a % 2) << a;
  }
}

TEST(AreasTest, CardColoursKeepTheDefaultsOutsideTheWorld) {
  InitAreaColours();
  // Areas 0 and 225 keep the default back colour; the others checked get their own colours and
  // tints.
  EXPECT_EQ(areaBackColours[0], static_cast<int>(GetColor(150, 223, 255)));
  EXPECT_EQ(areaBackColours[225], static_cast<int>(GetColor(150, 223, 255)));
  EXPECT_EQ(areaTints[229][0], 255);
  EXPECT_EQ(areaTints[229][1], 111);
  EXPECT_EQ(areaTints[229][2], 211);
  EXPECT_EQ(areaBackColours[42], static_cast<int>(GetColor(0, 0, 0)));
  EXPECT_EQ(areaBackColours[148], static_cast<int>(GetColor(202, 60, 6)));
  EXPECT_EQ(areaTints[200][2], 212);
}

TEST(AreasTest, OnlyBytesEqualToOneCountAsReached) {
  std::memset(areaReached, 0, sizeof areaReached);
  areaReached[0] = 1;
  areaReached[17] = 1;
  areaReached[229] = 1;
  // Only a byte of exactly 1 counts, so 2 and 255 are left out and the count is 3.
  areaReached[5] = 2;
  areaReached[6] = 255;
  EXPECT_EQ(CountAreasReached(), 3);
}

}  // namespace
