#include "headless/route_timing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/blocks.h"
#include "world/room_map.h"

namespace headless {
namespace {

constexpr int FLOOR = 14;
constexpr float CELL = 32.0f;
constexpr int PERIOD = 80;
constexpr int SHOWN = 41;   // frames of each period a pillar stands

// A room with a solid floor, open where pillars stand (cols `pits`).
Terrain RoomWithPits(std::initializer_list<int> pits) {
  std::memset(stageMap, MAP_CELL_EMPTY, sizeof stageMap);
  for (int col = 0; col < MAP_COLUMNS; ++col) stageMap[FLOOR][col] = MAP_CELL_SOLID;
  for (int col : pits) stageMap[FLOOR][col] = MAP_CELL_EMPTY;
  Terrain terrain;
  terrain.FromRoomMap();
  return terrain;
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

std::vector<uint8_t> GoalAt(int col, int row) {
  std::vector<uint8_t> goal(MAP_ROWS * MAP_COLUMNS, 0);
  goal[row * MAP_COLUMNS + col] = 1;
  return goal;
}

// Watched on the screen for two periods, a pillar that comes and goes is
// learned; until then it is a block still being learned. A jump over its
// pit waits for the moment it has gone; a block always in the way never
// lets the jump through; one that only bobs in place is no matter of timing.
TEST(RouteTimingTest, APillarThatComesAndGoesIsLearnedAndAJumpWaitsForItToGo) {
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
TEST(RouteTimingTest, AJumpOverTwoPillarsOutOfStepHopsBetweenThem) {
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
