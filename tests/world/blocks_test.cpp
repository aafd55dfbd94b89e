#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "block_fixture.h"
#include "platform/crt.h"
#include "world/block_collision.h"

namespace {

using worldtest::BlockFixture;

// SpawnBlock's arguments with names, all 0 but what a case sets.
struct BlockSpawn {
  float x = 300.0f;
  float y = 100.0f;
  int shape = 0;
  int8_t motion = 0;
  float baseVx = 0.0f;
  float baseVy = 0.0f;
  float maxVx = 0.0f;
  float maxVy = 0.0f;
  float accelX = 0.0f;
  float accelY = 0.0f;
  float amplitudeX = 0.0f;
  float amplitudeY = 0.0f;
  float phaseSpeed = 0.0f;
  float phaseStart = 0.0f;
  int8_t orbitMode = 0;
  float beltSpeed = 0.0f;
  int8_t overlay = 0;
  int frame = 0;
  int delay = 0;
  int8_t pushWeight = 0;
};

class BlocksTest : public BlockFixture {
 protected:
  // Spawns the block and returns it (the pool's lowest free slot).
  static BlockRecord& Spawn(const BlockSpawn& s) {
    SpawnBlock(s.x, s.y, s.shape, s.motion, s.baseVx, s.baseVy, s.maxVx, s.maxVy, s.accelX, s.accelY,
               s.amplitudeX, s.amplitudeY, s.phaseSpeed, s.phaseStart, s.orbitMode, s.beltSpeed, s.overlay,
               s.frame, s.delay, s.pushWeight);
    return blocks[lastBlockIndex];
  }
  static int ActiveBlocks() {
    int n = 0;
    for (const BlockRecord& b : blocks) n += b.header.state != 0 ? 1 : 0;
    return n;
  }
};

TEST_F(BlocksTest, ShapesGiveSizeHitBoxAndKind) {
  struct Case {
    int shape;
    int w, h;
    int switchColour;
    int subKind;
  };
  const Case cases[] = {
      {0, 32, 32, 0, 0},   {2, 128, 32, 0, 0},  {11, 32, 33, 0, 0},  {16, 64, 32, 1, 0},  {19, 64, 32, 2, 0},
      {20, 32, 32, 0, 20}, {24, 32, 128, 0, 24}, {27, 256, 128, 0, 0}, {31, 64, 32, 1, 31},
  };
  for (const Case& c : cases) {
    BlockRecord& b = Spawn({.x = 100.0f, .y = 200.0f, .shape = c.shape, .baseVx = 1.5f, .phaseStart = 0.25f,
                            .frame = 3});
    EXPECT_EQ(b.header.drawW, c.w) << c.shape;
    EXPECT_EQ(b.header.drawH, c.h) << c.shape;
    EXPECT_EQ(b.header.hitW, static_cast<float>(c.w - 2)) << c.shape;
    EXPECT_EQ(b.header.hitH, static_cast<float>(c.h - 2)) << c.shape;
    EXPECT_EQ(b.header.x, 100.0f + static_cast<float>(c.w) / 2.0f) << c.shape;
    EXPECT_EQ(b.header.y, 200.0f + static_cast<float>(c.h) / 2.0f) << c.shape;
    EXPECT_EQ(b.switchColour, c.switchColour) << c.shape;
    EXPECT_EQ(b.subKind, c.subKind) << c.shape;
    EXPECT_EQ(b.header.vx, 1.5f);
    EXPECT_EQ(b.phase, 0.25f);
    EXPECT_EQ(b.header.animFrame, 3);
    EXPECT_EQ(b.header.animDivisor, 3);
    EXPECT_EQ(b.header.state, 1);
    EXPECT_EQ(b.slot, lastBlockIndex);
  }
  EXPECT_EQ(blocks[2].header.graphics, sheetIwa3232);   // shape 11 uses the 32 x 32 rock
  const int before = ActiveBlocks();
  Spawn({.shape = 32});
  Spawn({.shape = -1});
  EXPECT_EQ(ActiveBlocks(), before);
}

TEST_F(BlocksTest, FullPoolDropsTheSpawnAndTheCycleGoesToTheLastBlock) {
  for (int i = 0; i < BLOCK_COUNT; ++i) Spawn({.x = static_cast<float>(i)});
  EXPECT_EQ(lastBlockIndex, BLOCK_COUNT - 1);
  blocks[BLOCK_COUNT - 1].cycleMode = 0;
  Spawn({.x = 999.0f});
  SetLastBlockCycle(1, 180, 120, 5, 2.0f);
  EXPECT_EQ(ActiveBlocks(), BLOCK_COUNT);
  const BlockRecord& last = blocks[BLOCK_COUNT - 1];
  EXPECT_EQ(last.header.x, 255.0f + 16.0f);
  EXPECT_EQ(last.cycleMode, 1);
  EXPECT_EQ(last.cycleLength, 180);
  EXPECT_EQ(last.visibleLength, 120);
  EXPECT_EQ(last.cyclePhase, 5);
  EXPECT_EQ(last.cycleValue, 2.0f);
  EXPECT_EQ(last.cycleTimer, 0);
}

TEST_F(BlocksTest, CrusherDropsRestsAndClimbsBack) {
  BlockRecord& b = Spawn({.shape = 0, .motion = BLOCK_MOTION_CRUSHER, .baseVy = 8.0f, .maxVy = 120.0f,
                          .phaseSpeed = 10.0f});
  const float top = b.header.y;
  float y = top;
  for (int frame = 1; frame <= 240; ++frame) {
    const int t = frame % 120;
    if (t >= 1 && t <= 10) y += 8.0f;
    if (t >= 20 && t < 60) y -= 2.0f;
    UpdateBlock(b);
    ASSERT_EQ(b.header.y, y) << frame;
    ASSERT_EQ(b.header.vx, 0.0f) << frame;
    if (frame == 10) {
      EXPECT_EQ(b.header.y, top + 80.0f);
    }
    if (frame == 60) {
      EXPECT_EQ(b.header.y, top);
    }
  }
}

TEST_F(BlocksTest, ZeroPeriodsMeanNoMotionNoLaunchAndNoCycle) {
  BlockRecord& crusher = Spawn({.motion = BLOCK_MOTION_CRUSHER, .baseVy = 8.0f, .maxVy = 0.0f, .phaseSpeed = 10.0f});
  BlockRecord& shuttle = Spawn({.x = 400.0f, .motion = BLOCK_MOTION_SHUTTLE, .baseVx = 2.0f, .maxVx = -20.0f,
                                .maxVy = -20.0f});
  BlockRecord& launcher = Spawn({.x = 500.0f, .motion = BLOCK_MOTION_LAUNCH_LONG, .phaseStart = 0.0f});
  BlockRecord& cycling = Spawn({.x = 600.0f});
  SetLastBlockCycle(BLOCK_CYCLE_REPEAT, 0, 120, 0, 0.0f);
  for (int i = 0; i < 30; ++i) {
    for (BlockRecord* b : {&crusher, &shuttle, &launcher}) UpdateBlock(*b);
    DrawBlock(cycling);
  }
  EXPECT_EQ(crusher.header.y, 116.0f);
  EXPECT_EQ(shuttle.header.x, 416.0f);
  EXPECT_EQ(ActiveBlocks(), 4);
  EXPECT_EQ(cycling.header.state, 1);
  EXPECT_EQ(cycling.cycleTimer, 0);
}

TEST_F(BlocksTest, ShuttleWaitsThenTravelsBackAndForth) {
  BlockRecord& b = Spawn({.motion = BLOCK_MOTION_SHUTTLE, .baseVx = 2.0f, .maxVx = 60.0f, .orbitMode = 30});
  for (int frame = 1; frame <= 30 + 2 * 160; ++frame) {
    UpdateBlock(b);
    const int e = frame - 30;
    float vx = 0.0f;
    if (e >= 0) {
      const int r = e % 160;
      vx = r < 20 ? 0.0f : r < 80 ? 2.0f : r < 100 ? 0.0f : -2.0f;
    }
    ASSERT_EQ(b.header.vx, vx) << frame;
    ASSERT_EQ(b.header.vy, 0.0f) << frame;
  }
  EXPECT_EQ(b.header.x, 316.0f);   // two whole trips: back where it began
}

TEST_F(BlocksTest, FreeMotionAcceleratesToItsCapAndOrbits) {
  BlockRecord& b = Spawn({.motion = BLOCK_MOTION_FREE, .baseVx = 1.0f, .baseVy = -1.0f, .maxVx = 2.5f,
                          .maxVy = 2.5f, .accelX = 1.0f, .accelY = -1.0f});
  for (float expected : {2.0f, 2.5f, 2.5f}) {
    UpdateBlock(b);
    EXPECT_EQ(b.header.vx, expected);
    EXPECT_EQ(b.header.vy, -expected);
  }
  // Circle: cos on x, sin on y, phase advancing.
  BlockRecord& orbit = Spawn({.motion = BLOCK_MOTION_FREE, .amplitudeX = 3.0f, .amplitudeY = 3.0f,
                              .phaseSpeed = 0.5f, .orbitMode = 0});
  UpdateBlock(orbit);
  EXPECT_EQ(orbit.phase, 0.5f);
  EXPECT_EQ(orbit.header.vx, platform::cosf(0.5f) * 3.0f);
  EXPECT_EQ(orbit.header.vy, platform::sinf(0.5f) * 3.0f);
  // Tens digit 1 doubles the x angle; units 3 takes cos off the y speed;
  // units 4 adds a quarter turn; 7 leaves the speeds alone.
  struct Case {
    int8_t orbitMode;
    float vx, vy;
  };
  const float p = 0.5f;
  const float q = 3.14159f / 2.0f;
  const Case cases[] = {
      {13, platform::cosf(2.0f * p) * 3.0f, 0.0f - platform::cosf(p) * 3.0f},
      {64, platform::cosf(p + q) * 3.0f, platform::sinf(8.0f * p + q) * 3.0f},
      {7, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    BlockRecord& o = Spawn({.motion = BLOCK_MOTION_FREE, .amplitudeX = 3.0f, .amplitudeY = 3.0f,
                            .phaseSpeed = p, .orbitMode = c.orbitMode});
    UpdateBlock(o);
    EXPECT_EQ(o.header.vx, c.vx) << int{c.orbitMode};
    EXPECT_EQ(o.header.vy, c.vy) << int{c.orbitMode};
  }
}

TEST_F(BlocksTest, StartOnContactMotionsWaitForTheirDelay) {
  struct Case {
    int8_t motion;
    bool ridden;        // bluePressed held (13 to 15) or only redPressed latched
    float waitingVx;    // speed while counting
    float idleVx;       // speed before anyone came (and, for 13 to 15, when left)
  };
  const Case cases[] = {
      {10, false, 0.0f, 0.0f}, {11, false, 1.0f, 0.0f}, {12, false, 1.0f, 1.0f},
      {13, true, 0.0f, 0.0f},  {14, true, 1.0f, 0.0f},  {15, true, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    ResetPools();
    // Free motion at base 1 plus an orbit of amplitude 4: 5 once it runs.
    BlockRecord& b = Spawn({.motion = c.motion, .baseVx = 1.0f, .maxVx = 10.0f, .amplitudeX = 4.0f, .delay = 60});
    UpdateBlock(b);
    EXPECT_EQ(b.header.vx, c.idleVx) << int{c.motion};
    b.redPressed = 1;
    b.bluePressed = 1;
    for (int i = 1; i < 60; ++i) {
      UpdateBlock(b);
      if (!c.ridden) b.bluePressed = 0;   // a body landed once and left
      ASSERT_EQ(b.header.vx, c.waitingVx) << int{c.motion} << " " << i;
    }
    EXPECT_EQ(b.switchTimer, 59);
    if (c.ridden) {
      // Left alone it waits (13, 14) or moves at its base speed (15),
      // keeping its count.
      b.bluePressed = 0;
      UpdateBlock(b);
      EXPECT_EQ(b.header.vx, c.idleVx) << int{c.motion};
      EXPECT_EQ(b.switchTimer, 59);
      b.bluePressed = 1;
    }
    UpdateBlock(b);   // 60 frames after the landing
    EXPECT_EQ(b.header.vx, 5.0f) << int{c.motion};
    UpdateBlock(b);
    EXPECT_EQ(b.switchTimer, 60);
  }
}

TEST_F(BlocksTest, FlippingPlatformTurnsOverAfterBeingSteppedOn) {
  BlockRecord& b = Spawn({.shape = 19});
  b.redPressed = 1;
  for (int i = 0; i < 19; ++i) UpdateBlock(b);
  EXPECT_EQ(b.flipping, 0);
  UpdateBlock(b);
  EXPECT_EQ(b.flipping, 1);
  EXPECT_EQ(b.flipTimer, 1);
  for (int i = 0; i < 18; ++i) UpdateBlock(b);
  EXPECT_EQ(b.flipTimer, 19);
  UpdateBlock(b);
  EXPECT_EQ(b.flipping, 0);
  EXPECT_EQ(b.redPressed, 0);
  EXPECT_EQ(b.switchTimer, 0);
}

TEST_F(BlocksTest, LaunchersMakeTheirBlocks) {
  struct Case {
    int8_t motion;
    int8_t overlay;
    // The block made at age 10: its size, motion, switch colour, push
    // weight and overlay; none when w is 0.
    int w, h;
    int switchColour;
    int8_t pushWeight;
    int8_t madeOverlay;
  };
  const Case cases[] = {
      {51, 3, 64, 32, 0, 2, 3},  {52, 0, 32, 32, 0, 1, 0}, {53, 0, 32, 32, 0, 2, 0}, {53, 5, 0, 0, 0, 0, 0},
      {54, 4, 64, 32, 1, 2, 4},  {55, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ResetPools();
    BlockRecord& launcher = Spawn({.x = 300.0f, .y = 100.0f, .shape = 0, .motion = c.motion, .baseVx = 1.5f,
                                   .phaseStart = 40.0f, .overlay = c.overlay, .frame = 2, .delay = 7,
                                   .pushWeight = 2});
    for (int i = 0; i < 9; ++i) UpdateBlock(launcher);
    EXPECT_EQ(ActiveBlocks(), 1) << int{c.motion};
    UpdateBlock(launcher);
    EXPECT_EQ(launcher.header.vx, 0.0f);
    if (c.w == 0) {
      EXPECT_EQ(ActiveBlocks(), 1) << int{c.motion};
      continue;
    }
    ASSERT_EQ(ActiveBlocks(), 2) << int{c.motion};
    const BlockRecord& made = blocks[1];
    EXPECT_EQ(made.header.drawW, c.w) << int{c.motion};
    EXPECT_EQ(made.header.drawH, c.h) << int{c.motion};
    EXPECT_EQ(made.header.x, 300.0f + static_cast<float>(c.w) / 2.0f) << int{c.motion};
    EXPECT_EQ(made.header.y, 100.0f + static_cast<float>(c.h) / 2.0f) << int{c.motion};
    EXPECT_EQ(made.motion, BLOCK_MOTION_FREE) << int{c.motion};
    EXPECT_EQ(made.switchColour, c.switchColour) << int{c.motion};
    EXPECT_EQ(made.pushWeight, c.pushWeight) << int{c.motion};
    EXPECT_EQ(made.overlay, c.madeOverlay) << int{c.motion};
    EXPECT_EQ(made.baseVx, 1.5f);
    EXPECT_EQ(made.header.animDivisor, 2);
    EXPECT_EQ(made.delay, 7);
    for (int i = 0; i < 40; ++i) UpdateBlock(launcher);
    EXPECT_EQ(ActiveBlocks(), 3) << int{c.motion};   // one more a period later
  }
}

TEST_F(BlocksTest, AnyShapeLauncherGivesItsCycleToWhatItMakes) {
  // Shape int(phaseSpeed) 21, motion int(amplitudeY) 16, at cycleValue + 10.
  BlockRecord& launcher = Spawn({.x = 300.0f, .y = 100.0f, .motion = BLOCK_MOTION_LAUNCH_ANY,
                                 .amplitudeY = 16.0f, .phaseSpeed = 21.0f, .phaseStart = 100.0f});
  SetLastBlockCycle(BLOCK_CYCLE_ONCE, 90, 60, 3, 5.0f);
  for (int i = 0; i < 14; ++i) UpdateBlock(launcher);
  EXPECT_EQ(ActiveBlocks(), 1);
  UpdateBlock(launcher);
  ASSERT_EQ(ActiveBlocks(), 2);
  const BlockRecord& made = blocks[1];
  EXPECT_EQ(made.subKind, 21);
  EXPECT_EQ(made.motion, BLOCK_MOTION_SHUTTLE);
  EXPECT_EQ(made.header.drawW, 64);
  EXPECT_EQ(made.header.x, 300.0f + 32.0f);   // at the launcher's corner
  EXPECT_EQ(made.cycleMode, BLOCK_CYCLE_ONCE);
  EXPECT_EQ(made.cycleLength, 90);
  EXPECT_EQ(made.visibleLength, 60);
  EXPECT_EQ(made.cyclePhase, 3);
  EXPECT_EQ(made.cycleValue, 5.0f);
  EXPECT_EQ(made.cycleTimer, 0);
}

TEST_F(BlocksTest, PushableLauncherWithAnOverlayGrowsThenStops) {
  BlockRecord& launcher = Spawn({.x = 300.0f, .y = 100.0f, .motion = BLOCK_MOTION_LAUNCH_PUSHABLE,
                                 .phaseStart = 100.0f, .overlay = 1});
  launcher.maxVx = BLOCK_NEVER_CULLED;
  std::vector<int> widths;
  std::vector<float> xs;
  for (int age = 1; age <= 1300; ++age) {
    UpdateBlock(launcher);
    if (ActiveBlocks() == 2) {
      const BlockRecord& made = blocks[lastBlockIndex];
      widths.push_back(made.header.drawW);
      xs.push_back(made.header.x);
      EXPECT_EQ(made.pushWeight, 1);
      EXPECT_EQ(made.overlay, 0);
      EXPECT_EQ(made.motion, BLOCK_MOTION_FREE);
      // Keep it out of the way.
      blocks[lastBlockIndex].header.state = 0;
    }
  }
  // Ages 10, 110, ..., 810 small; 910 large; none from 1000 on.
  EXPECT_EQ(widths, (std::vector<int>{32, 32, 32, 32, 32, 32, 32, 32, 32, 64}));
  // The small ones at the launcher's corner, the large one with its corner
  // a whole launcher's size up and left of the centre: both centred on 316.
  EXPECT_EQ(xs.front(), 316.0f);
  EXPECT_EQ(xs.back(), 316.0f);
}

TEST_F(BlocksTest, CullingSparesTheMarkedSpeedCap) {
  // The room ends at 1280; a 32-wide block goes when its centre passes 1344.
  for (float maxVx : {11.1f, 11.0f}) {
    ResetPools();
    cameraMaxX = 640.0f;
    BlockRecord& b = Spawn({.x = 1300.0f, .motion = BLOCK_MOTION_FREE, .baseVx = 4.0f, .maxVx = maxVx});
    for (int i = 0; i < 20; ++i) UpdateBlock(b);
    EXPECT_EQ(b.header.state, maxVx == 11.1f ? 1 : 0) << maxVx;
  }
  BlockRecord& low = Spawn({.x = 100.0f, .y = 520.0f});
  UpdateBlock(low);
  EXPECT_EQ(low.header.state, 1);   // centre 536 is not below 480 + 64
  low.header.y = 545.0f;
  UpdateBlock(low);
  EXPECT_EQ(low.header.state, 0);
}

TEST_F(BlocksTest, PlayersPushOneBlockAFrame) {
  SetCells(10, 14, 0, 319, MAP_CELL_SOLID);   // floor from y 320
  activeMembers[0] = 0;
  // Two blocks side by side resting on the floor (hit boxes 201 to 231 and
  // 241 to 271), and a wide player left of both centres touching both.
  BlockRecord& first = Spawn({.x = 200.0f, .y = 288.0f, .motion = BLOCK_MOTION_FREE, .pushWeight = 5});
  BlockRecord& second = Spawn({.x = 240.0f, .y = 288.0f, .motion = BLOCK_MOTION_FREE, .pushWeight = 5});
  PlayerRecord& p = players[0];
  p.header.hitW = 100.0f;
  p.header.hitH = 40.0f;
  p.header.y = 299.0f;
  p.header.vx = 3.0f;
  for (int frame = 0; frame < 6; ++frame) {
    p.header.x = second.header.x - 66.0f;   // right side just short of the second block
    p.pushedBlockThisFrame = 0;
    p.pushingBlock = 0;
    const float firstX = first.header.x;
    const float secondX = second.header.x;
    BlockRecord& earlier = frame < 3 ? first : second;
    BlockRecord& later = frame < 3 ? second : first;
    UpdateBlock(earlier);
    UpdateBlock(later);
    EXPECT_EQ(first.header.x, frame < 3 ? firstX + 0.5f : firstX) << frame;
    EXPECT_EQ(second.header.x, frame < 3 ? secondX : secondX + 0.5f) << frame;
    EXPECT_EQ(p.pushingBlock, 1);
  }
  EXPECT_EQ(first.header.y, 304.0f);

  // Members 4 and 9 push twice as hard; a heavy block only moves for them.
  second.header.x = 600.0f;
  p.header.hitW = 20.0f;
  struct Case {
    int member;
    int8_t weight;
    float moved;
  };
  for (const Case& c : {Case{4, 5, 1.0f}, Case{9, 5, 1.0f}, Case{0, 105, 0.0f}, Case{4, 105, 0.5f},
                        Case{0, 1, 0.0f}}) {
    activeMembers[0] = c.member;
    first.pushWeight = c.weight;
    p.header.x = first.header.x - 26.0f;   // right side on the pixel before the block's left
    p.pushedBlockThisFrame = 0;
    const float x = first.header.x;
    UpdateBlock(first);
    EXPECT_EQ(first.header.x, x + c.moved) << c.member << " " << int{c.weight};
  }
}

// The cap of enemies' and free blocks' speeds: the magnitude held, the sign
// kept (a negative cap turns it round), and a speed at rest stays at rest
// whatever the cap, where 0 x 0 / 0 once made it not a number.
TEST(CappedSpeed, HoldsTheMagnitudeAndLeavesRestAlone) {
  const struct {
    float speed, cap, expected;
  } cases[] = {
      {5.0f, 3.0f, 3.0f},   {-5.0f, 3.0f, -3.0f}, {2.0f, 3.0f, 2.0f},    {5.0f, -1.0f, -1.0f},
      {-5.0f, -1.0f, 1.0f}, {0.0f, -1.0f, 0.0f},  {-0.0f, -1.0f, -0.0f}, {0.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const float capped = CappedSpeed(c.speed, c.cap);
    EXPECT_EQ(capped, c.expected) << c.speed << " " << c.cap;
    EXPECT_EQ(std::signbit(capped), std::signbit(c.expected)) << c.speed << " " << c.cap;
  }
}

}  // namespace
