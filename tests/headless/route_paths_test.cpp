#include "headless/route_paths.h"
#include "headless/route_timing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/blocks.h"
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

// ---- timing the blocks that come and go ---------------------------------

constexpr float CELL = 32.0f;
constexpr int PERIOD = 80;
constexpr int SHOWN = 41;   // frames of each period a pillar stands

// A flat room, its floor open where pillars stand (cols `pits`).
Terrain RoomWithPits(std::initializer_list<int> pits) {
  FlatRoom();
  for (int col : pits) stageMap[FLOOR][col] = MAP_CELL_EMPTY;
  return MapTerrain();
}

// A pillar two cells wide over columns col, col + 1, its top five rows above
// the floor, reaching down through it.
SeenBox Pillar(int col) {
  return SeenBox{col * CELL + 1.0f, (FLOOR - 4) * CELL + 1.0f, col * CELL + 2.0f * CELL - 1.0f,
                 (FLOOR + 4) * CELL - 1.0f, SeenBox::PRESENT};
}

// The pillar's boxes from the frame after now on, gone for the frames of
// its period from `goneFrom` on, PERIOD - SHOWN of them.
std::vector<SeenBox> GoneFrom(int col, int goneFrom) {
  std::vector<SeenBox> boxes(PERIOD, Pillar(col));
  for (int k = 0; k < PERIOD; ++k)
    if ((k - goneFrom + PERIOD) % PERIOD < PERIOD - SHOWN) boxes[k].what = SeenBox::ABSENT;
  return boxes;
}


// Watched on the screen for two periods, a pillar that comes and goes is
// learned; until then it is a block still being learned. A jump over its
// pit waits for the moment it has gone; a block always in the way never
// lets the jump through; one that only bobs in place is no matter of timing.
TEST(RoutePathsTest, APillarThatComesAndGoesIsLearnedAndAJumpWaitsForItToGo) {
  const Terrain terrain = RoomWithPits({10, 11});
  const Mover mover;
  Flight flight;
  Spot landing;
  ASSERT_TRUE(FlyJump(terrain, mover, ColumnRange{}, Spot{8, FLOOR}, 13, 0, landing, &flight));
  ASSERT_GT(landing.col, 11);

  const SeenBox pillar = Pillar(10);
  std::memset(static_cast<void*>(&blocks[0]), 0, sizeof blocks[0]);
  ObjectHeader& h = blocks[0].header;
  h.x = (pillar.left + pillar.right) / 2.0f;
  h.y = (pillar.top + pillar.bottom) / 2.0f;
  h.hitW = pillar.right - pillar.left;
  h.hitH = pillar.bottom - pillar.top;
  BlockWatch watch;
  Timing timing;
  for (int frame = 0; frame < 2 * PERIOD; ++frame) {
    h.state = frame % PERIOD < SHOWN ? 1 : BLOCK_HIDDEN;
    watch.Watch(1, 0.0f, 640.0f);
    if (frame == PERIOD) {
      watch.Fill(timing);
      EXPECT_FALSE(timing.Repeats());
      EXPECT_TRUE(timing.MeetsUnlearned(flight, mover));
    }
  }
  watch.Fill(timing);
  ASSERT_TRUE(timing.Repeats());
  EXPECT_FALSE(timing.MeetsUnlearned(flight, mover));
  // The next frame begins a period: the pillar stands for SHOWN frames.
  EXPECT_FALSE(timing.ClearAt(flight, mover, 0));
  EXPECT_TRUE(timing.ClearAt(flight, mover, SHOWN));
  EXPECT_TRUE(timing.ClearSometime(flight, mover));
  h.state = 0;

  // Always there across the jump: no moment lets it through.
  Timing always;
  always.Clear();
  const std::vector<SeenBox> standing(PERIOD, pillar);
  std::vector<SeenBox> sliding = standing;
  for (int k = PERIOD / 2; k < PERIOD; ++k) {
    sliding[k].left += 40.0f;
    sliding[k].right += 40.0f;
  }
  ASSERT_TRUE(always.AddRepeating(0, PERIOD, sliding.data()));
  ASSERT_TRUE(always.Repeats());
  EXPECT_FALSE(always.ClearSometime(flight, mover));

  // Bobbing a few pixels where it stands: left out of the timing.
  Timing bobbing;
  bobbing.Clear();
  std::vector<SeenBox> bobs = standing;
  for (int k = 0; k < PERIOD; ++k) bobs[k].top += static_cast<float>(k % 8);
  ASSERT_TRUE(bobbing.AddRepeating(0, PERIOD, bobs.data()));
  EXPECT_FALSE(bobbing.Repeats());
}

// Two pillars with a cell of floor between them: over the map alone one
// jump clears both pits, but it passes the second pillar some 24 frames
// after the first, and the second has gone before the first and stands
// again by then; so the timed path hops, stopping on the cell between.
TEST(RoutePathsTest, AJumpOverTwoPillarsOutOfStepHopsBetweenThem) {
  const Terrain terrain = RoomWithPits({10, 11, 13, 14});
  Timing timing;
  timing.Clear();
  const std::vector<SeenBox> first = GoneFrom(10, 40);
  const std::vector<SeenBox> second = GoneFrom(13, 16);
  ASSERT_TRUE(timing.AddRepeating(0, PERIOD, first.data()));
  ASSERT_TRUE(timing.AddRepeating(1, PERIOD, second.data()));
  PathPlanner planner;
  std::vector<PathStep> path;
  auto stopsBetween = [&path] {
    for (const PathStep& step : path)
      if (step.to.col == 12 && step.to.row == FLOOR) return true;
    return false;
  };
  ASSERT_TRUE(planner.Plan(terrain, Mover{}, ColumnRange{}, Spot{8, FLOOR}, GoalAt(17, FLOOR), path));
  EXPECT_FALSE(stopsBetween());
  ASSERT_TRUE(planner.Plan(terrain, Mover{}, ColumnRange{}, Spot{8, FLOOR}, GoalAt(17, FLOOR), path, &timing));
  EXPECT_TRUE(stopsBetween());
  // Each jump of the timed path has a moment of its own.
  Mover mover;
  Spot from{8, FLOOR};
  for (const PathStep& step : path) {
    if (step.kind == StepKind::JUMP) {
      Flight flight;
      Spot landing;
      ASSERT_TRUE(FlyJump(terrain, mover, ColumnRange{}, from, step.toward, step.hold, landing, &flight));
      EXPECT_TRUE(timing.ClearSometime(flight, mover)) << from.col << " -> " << step.to.col;
    }
    from = step.to;
  }
}

}  // namespace
}  // namespace headless
