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

}  // namespace
}  // namespace headless
