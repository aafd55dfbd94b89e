// The hovering bosses' leap toward a point, their stop aloft and the legs
// of their scripted flights.
#include <gtest/gtest.h>

#include <cmath>

#include "boss/boss_fixture.h"
#include "boss/boss_flight.h"

namespace bosstest {
namespace {

class BossFlightTest : public BossFixture {};

TEST_F(BossFlightTest, FlightLegsStartEveryFiftyFramesAndStopTwentyLater) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_TOLKA);
  const FlightLeg legs[] = {{4.0f, 2.0f}, {-2.0f, -4.0f}};
  const struct {
    int phase;
    float vy, vx;
  } cases[] = {{500, 4.0f, 2.0f}, {520, 0.0f, -0.0f}, {550, -2.0f, -4.0f}, {570, 0.0f, -0.0f}};
  for (const auto& c : cases) {
    boss.ySpeed = boss.xSpeed = 9.0f;
    FlyLegs(boss, c.phase, 500, legs);
    EXPECT_EQ(boss.ySpeed, c.vy) << c.phase;
    EXPECT_EQ(boss.xSpeed, c.vx) << c.phase;
    EXPECT_EQ(std::signbit(boss.xSpeed), std::signbit(c.vx)) << c.phase;
  }
  // Between the rows, before the first leg and after the last stop: untouched.
  for (int phase : {499, 510, 521, 600, 620}) {
    boss.ySpeed = boss.xSpeed = 9.0f;
    FlyLegs(boss, phase, 500, legs);
    EXPECT_EQ(boss.ySpeed, 9.0f) << phase;
    EXPECT_EQ(boss.xSpeed, 9.0f) << phase;
  }
}

TEST_F(BossFlightTest, LeapTowardAPointJumpsOnlyFromTheGround) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_TOLKA);
  boss.header.x = 1100.0f;
  boss.header.airborne = 0;
  boss.yAccel = 0.5f;
  LeapTowardX(boss, 960.0f, 40.0f, -15.0f, 0.375f);
  EXPECT_EQ(boss.xSpeed, -3.5f);
  EXPECT_EQ(boss.ySpeed, -15.0f);
  EXPECT_EQ(boss.yAccel, 0.375f);
  // In the air: the speed toward the point only.
  boss.ySpeed = 2.0f;
  boss.yAccel = 0.5f;
  LeapTowardX(boss, 1152.0f, 40.0f, -15.0f, 0.375f);
  EXPECT_EQ(boss.xSpeed, 1.3f);
  EXPECT_EQ(boss.ySpeed, 2.0f);
  EXPECT_EQ(boss.yAccel, 0.5f);
  StopAloft(boss, -0.00001f);
  EXPECT_EQ(boss.ySpeed, 0.0f);
  EXPECT_EQ(boss.yAccel, 0.0f);
  EXPECT_EQ(boss.xSpeed, -0.00001f);
}

}  // namespace
}  // namespace bosstest
