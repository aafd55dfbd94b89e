#include "headless/route_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/room_map.h"

namespace headless {
namespace {

constexpr int FLOOR = 14;

// An empty room with a solid floor on the bottom row.
void FlatRoom() {
  std::memset(stageMap, MAP_CELL_EMPTY, sizeof stageMap);
  for (int col = 0; col < MAP_COLUMNS; ++col) stageMap[FLOOR][col] = MAP_CELL_SOLID;
}

Terrain MapTerrain() {
  Terrain terrain;
  terrain.FromRoomMap();
  return terrain;
}

std::vector<uint8_t> GoalAt(int col, int row) {
  std::vector<uint8_t> goal(MAP_ROWS * MAP_COLUMNS, 0);
  goal[row * MAP_COLUMNS + col] = 1;
  return goal;
}

// A one-cell bump on the floor: the jump goes over it to the floor beyond
// rather than landing on it (a spring or an enemy may stand there), under
// a ceiling too.
TEST(RoutePathsTest, JumpsOverABumpToTheFloorBeyondWhereThereIsRoom) {
  for (const int ceilingRow : {-1, FLOOR - 5}) {   // over the whole stretch; -1: none
    SCOPED_TRACE(ceilingRow);
    FlatRoom();
    stageMap[FLOOR - 1][10] = MAP_CELL_SOLID;
    if (ceilingRow >= 0)
      for (int col = 8; col <= 11; ++col) stageMap[ceilingRow][col] = MAP_CELL_SOLID;
    PathPlanner planner;
    std::vector<PathStep> path;
    ASSERT_TRUE(planner.Plan(MapTerrain(), Mover{}, ColumnRange{}, Spot{11, FLOOR}, GoalAt(8, FLOOR), path));
    for (const PathStep& step : path) EXPECT_EQ(step.to.row, FLOOR);
    EXPECT_EQ(path.back().to.col, 8);
  }
}

// A body held up by something the map does not hold (a block over a gap)
// still gets a path; one inside a wall does not.
TEST(RoutePathsTest, PlansFromWhereTheBodyHasRoomFloorOrNot) {
  FlatRoom();
  stageMap[FLOOR][5] = MAP_CELL_EMPTY;
  PathPlanner planner;
  std::vector<PathStep> path;
  EXPECT_TRUE(planner.Plan(MapTerrain(), Mover{}, ColumnRange{}, Spot{5, FLOOR}, GoalAt(9, FLOOR), path));
  stageMap[FLOOR - 1][5] = MAP_CELL_SOLID;
  stageMap[FLOOR - 2][5] = MAP_CELL_SOLID;
  EXPECT_FALSE(planner.Plan(MapTerrain(), Mover{}, ColumnRange{}, Spot{5, FLOOR}, GoalAt(9, FLOOR), path));
}

// A spring on the floor throws a body that falls onto it back up: a jump
// steered onto it never lands there, and one steered past it flies over it.
TEST(RoutePathsTest, AJumpOntoASpringIsThrownBackUp) {
  FlatRoom();
  for (const bool spring : {false, true}) {
    SCOPED_TRACE(spring);
    Terrain terrain = MapTerrain();
    if (spring) terrain.AddSpring(12 * 32.0f, FLOOR * 32.0f - 32.0f, 13 * 32.0f, FLOOR * 32.0f, false);
    Spot landing;
    const bool lands = FlyJump(terrain, Mover{}, ColumnRange{}, Spot{9, FLOOR}, 12, 0, landing);
    EXPECT_EQ(lands && landing.col == 12 && landing.row == FLOOR, !spring);
    ASSERT_TRUE(FlyJump(terrain, Mover{}, ColumnRange{}, Spot{9, FLOOR}, 16, 0, landing));
    EXPECT_EQ(landing.row, FLOOR);
    EXPECT_GT(landing.col, 12);
  }
}

// A ledge two rows up under a row of springs: a full jump rises into the
// springs and is thrown back, so the path lets go of the jump early.
TEST(RoutePathsTest, AJumpLetGoEarlyLandsUnderSprings) {
  FlatRoom();
  const int ledge = FLOOR - 2;
  for (int col = 10; col <= 11; ++col) stageMap[ledge][col] = MAP_CELL_ONE_WAY;
  Terrain terrain = MapTerrain();
  for (int col = 6; col <= 11; ++col)
    terrain.AddSpring(col * 32.0f, ledge * 32.0f - 80.0f, col * 32.0f + 32.0f, ledge * 32.0f - 48.0f, false);
  Spot landing;
  EXPECT_FALSE(FlyJump(terrain, Mover{}, ColumnRange{}, Spot{11, FLOOR}, 11, 0, landing) && landing.row == ledge);
  PathPlanner planner;
  std::vector<PathStep> path;
  ASSERT_TRUE(planner.Plan(terrain, Mover{}, ColumnRange{}, Spot{13, FLOOR}, GoalAt(10, ledge), path));
  bool shortJump = false;
  for (const PathStep& step : path) shortJump = shortJump || (step.kind == StepKind::JUMP && step.hold > 0);
  EXPECT_TRUE(shortJump);
}

// An updraft lifts whoever it touches off their feet: no path stands in it,
// and one across it jumps through it.
TEST(RoutePathsTest, APathDoesNotStandInAnUpdraft) {
  FlatRoom();
  Terrain terrain = MapTerrain();
  terrain.AddWind(10 * 32.0f, 5 * 32.0f, 13 * 32.0f, FLOOR * 32.0f, 1.7f);
  EXPECT_TRUE(InWind(terrain, Mover{}, Spot{11, FLOOR}));
  EXPECT_FALSE(InWind(terrain, Mover{}, Spot{8, FLOOR}));
  PathPlanner planner;
  std::vector<PathStep> path;
  ASSERT_TRUE(planner.Plan(terrain, Mover{}, ColumnRange{}, Spot{6, FLOOR}, GoalAt(16, FLOOR), path));
  for (const PathStep& step : path) EXPECT_FALSE(InWind(terrain, Mover{}, step.to)) << step.to.col;
}

}  // namespace
}  // namespace headless
