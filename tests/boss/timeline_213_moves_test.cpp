// Kind 213's movement, the same with the variant flag clear or set: the
// jumps happen only from the ground, the x speed toward the middle is set at
// 440 either way and at 1060 only with the jump, and a drift move glides for
// 20 frames.
#include <gtest/gtest.h>

#include "boss/boss_fixture.h"
#include "common/run_values.h"

namespace bosstest {
namespace {

class Timeline213MovesTest : public BossFixture {
 protected:
  void TearDown() override {
    bossVariantFlag = 0;
    BossFixture::TearDown();
  }
  EnemyRecord& Enter(int flag, int d) {
    bossVariantFlag = flag;
    return BossFixture::Enter(1001, d);
  }
};

TEST_F(Timeline213MovesTest, JumpsOnlyFromTheGround) {
  const struct {
    int phase;
    float vx;          // the x speed after the frame, from x 1088 and vx 1
    float ay;          // the y acceleration after it
  } jumps[] = {{40, 1.0f, 0.55f}, {200, 1.0f, 0.55f}, {440, -3.2f, 0.375f}, {1060, -128.0f / 30.0f, 0.3f}};
  for (int flag : {0, 1}) {
    for (const auto& j : jumps) {
      for (bool ground : {true, false}) {
        EnemyRecord& boss = Enter(flag, 2);
        boss.header.x = 1088.0f;
        boss.header.airborne = ground ? 0 : 1;
        boss.xSpeed = 1.0f;
        boss.ySpeed = 0.0f;
        boss.yAccel = 0.1f;
        RunPhase(boss, j.phase);
        const char* what = ground ? "on the ground" : "in the air";
        EXPECT_EQ(boss.header.airborne, 1) << "flag " << flag << ", phase " << j.phase << ", " << what;
        EXPECT_EQ(boss.ySpeed, ground ? (j.phase == 440 || j.phase == 1060 ? -15.0f : -18.0f) : 0.0f)
            << "flag " << flag << ", phase " << j.phase << ", " << what;
        EXPECT_EQ(boss.yAccel, ground ? j.ay : 0.1f) << "flag " << flag << ", phase " << j.phase;
        // Toward the middle: at 440 either way, at 1060 only with the jump.
        const float vx = j.phase == 1060 && !ground ? 1.0f : j.vx;
        EXPECT_FLOAT_EQ(boss.xSpeed, vx) << "flag " << flag << ", phase " << j.phase << ", " << what;
        EXPECT_EQ(boss.holdMode, HOLD_MODE_STILL);
      }
    }
  }
}

TEST_F(Timeline213MovesTest, DriftMovesGlideForTwentyFrames) {
  const struct {
    int flag;
    int start;
    float vy;
    float vx;
  } moves[] = {{0, 500, 2.0f, 5.0f}, {0, 850, 3.0f, 1.0f}, {1, 500, 1.0f, -2.5f}, {1, 850, 1.5f, 0.5f}};
  for (const auto& m : moves) {
    EnemyRecord& boss = Enter(m.flag, 1);
    RunPhase(boss, m.start);
    EXPECT_EQ(boss.ySpeed, m.vy);
    EXPECT_EQ(boss.xSpeed, m.vx);
    RunPhase(boss, m.start + 19);
    EXPECT_EQ(boss.xSpeed, m.vx);
    RunPhase(boss, m.start + 20);
    EXPECT_EQ(boss.ySpeed, 0.0f);
    EXPECT_EQ(boss.xSpeed, 0.0f);
  }
}

}  // namespace
}  // namespace bosstest
