// Kind 223 in stage 1991: the aimed side rings and the bursting rings of the
// hops, the flight's fans or, in the last third, its turning streams, the
// four-bullet rings or the drifting sweep.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

// Binds every test to stage 1991, so each case picks only the difficulty; the tests call Enter
// again for each case before firing.
class Timeline223Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1991, d); }
};

TEST_F(Timeline223Test, FansOfTheFlightSpeedUpBulletByBullet) {
  const struct {
    int d, phase, count, first, step;
  } cases[] = {{0, 500, 6, 720, 29}, {3, 500, 10, 720, 19}, {0, 550, 6, 900, -29}, {1, 890, 7, 900, -20}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.d);
    // Taking the ring index before the phase lets FiredSince and Bullet count and read only this
    // phase's bullets.
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    // The assert ends the case before the loop could read slots this phase never filled.
    ASSERT_EQ(FiredSince(from), c.count) << c.phase;
    for (int i = 0; i < c.count; ++i) {
      const EnemyBulletRecord& b = Bullet(from, i);
      EXPECT_EQ(b.angleDeg, static_cast<float>(c.first + c.step * i)) << c.phase << " bullet " << i;
      // Speed rises by half per bullet, so bullet 0 leaves at 2.0 and bullet 5 at 4.5.
      EXPECT_NEAR(b.header.speed, 2.0f + 0.5f * static_cast<float>(i), 1e-5f);
      EXPECT_EQ(b.shotType, 30400);
    }
    EXPECT_EQ(boss.attackPoseTimer, 16);
  }
}

TEST_F(Timeline223Test, LastThirdFlightFiresTurningStreamsInstead) {
  const struct {
    int phase;
    float angle;
    int layers;
    float speed;
  } cases[] = {{517, 1060.0f, 2, 2.0f}, {537, 1070.0f, 2, 6.0f}, {745, 5630.0f, 2, 2.0f}, {600, 2320.0f, 2, 6.0f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(0);
    EnterLastThird();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    ASSERT_EQ(FiredSince(from), c.layers) << c.phase;
    EXPECT_EQ(Bullet(from, 0).angleDeg, c.angle) << c.phase;
    EXPECT_NEAR(Bullet(from, 0).header.speed, c.speed, 1e-5f) << c.phase;
    EXPECT_EQ(Bullet(from, 0).shotType, 30401);
  }
  // No fan and no flight leg in the last third: 500 and 550 fire streams only.
  EnemyRecord& boss = Enter(3);
  EnterLastThird();
  // A known ySpeed shows that phase 500 in the last third applies no flight leg, since it must
  // come out unchanged.
  boss.ySpeed = 1.0f;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 500);
  EXPECT_EQ(FiredSince(from), 4);   // one bullet in four layers
  EXPECT_EQ(boss.ySpeed, 1.0f);
  const int between = enemyBulletRingIndex;
  RunPhase(boss, 550);
  EXPECT_EQ(FiredSince(between), 0);
}

TEST_F(Timeline223Test, SideRingsAreAimedAndStandFiftyPixelsBesideTheMuzzle) {
  // Both facings expect the same offsets, so facing does not mirror which side the ring stands on:
  // right of the muzzle at phase 70, left at 80.
  for (int facing : {0, 1}) {
    EnemyRecord& boss = Enter(2);
    boss.header.facing = facing;
    int from = enemyBulletRingIndex;
    RunPhase(boss, 70);
    // Phase 70 fires 21 bullets and phase 80 fires 20; the shot type of the first bullet tells the
    // two apart.
    ASSERT_EQ(FiredSince(from), 4 * 2 + 13);
    EXPECT_EQ(Bullet(from, 0).header.x, boss.muzzleX + 50.0f) << "facing " << facing;
    EXPECT_EQ(Bullet(from, 0).shotType, 22504);
    from = enemyBulletRingIndex;
    RunPhase(boss, 80);
    ASSERT_EQ(FiredSince(from), 4 * 2 + 12);
    EXPECT_EQ(Bullet(from, 0).header.x, boss.muzzleX - 50.0f) << "facing " << facing;
    EXPECT_EQ(Bullet(from, 0).shotType, 22505);
  }
}

TEST_F(Timeline223Test, RingsOfPhase300BurstIntoAimedSpreads) {
  for (int d : {0, 3}) {
    EnemyRecord& boss = Enter(d);
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 300);
    ASSERT_EQ(FiredSince(from), 36);
    // The 36 bullets fall into three groups of twelve: bullets 0 to 11 get -0.125, 12 to 23 get
    // -0.1 and 24 to 35 get -0.075.
    const float accel[3] = {-0.125f, -0.1f, -0.075f};
    for (int i = 0; i < 36; ++i) {
      const EnemyBulletRecord& b = Bullet(from, i);
      EXPECT_EQ(b.speedAccel, accel[i / 12]);
      EXPECT_EQ(b.accelTime, 40);
      EXPECT_EQ(b.expirySpawn.patternKind, 2);
      // Difficulty 0 bursts into 3 bullets over 60 degrees; difficulty 3 bursts into 9 over 216.
      EXPECT_EQ(b.expirySpawn.count, 2 * d + 3);
      EXPECT_EQ(b.expirySpawn.spreadDeg, static_cast<float>(52 * d + 60));
      EXPECT_EQ(b.expirySpawn.speedAccel, 0.05f);
      EXPECT_EQ(b.expirySpawn.accelTime, 100);
      EXPECT_EQ(b.expirySpawn.shotType, 28600);
    }
    EXPECT_EQ(boss.expiryKind, 0) << "the set is taken off after the rings";
  }
}

TEST_F(Timeline223Test, FourBulletRingsFollowTheCycleOfNineteen) {
  const struct {
    int d;
    std::vector<int> phases;
  } cases[] = {{0, {1102, 1121, 1140}}, {3, {1102, 1103, 1104, 1105, 1106, 1107, 1121, 1122, 1123, 1124, 1125, 1126, 1140}}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.d);
    std::vector<int> fired;
    // Phases 1090 to 1140 take in three starts of the cycle, with quiet phases before the first.
    for (int phase = 1090; phase < 1141; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      if (FiredSince(from) == 0) continue;
      EXPECT_EQ(FiredSince(from), 4);
      EXPECT_EQ(Bullet(from, 0).shotType, 22504);
      fired.push_back(phase);
    }
    EXPECT_EQ(fired, c.phases) << "difficulty " << c.d;
  }
}

// At 1100 the base is 835; the hashes of 1100 give H299 162 and H1177 1.
TEST_F(Timeline223Test, SweepStartsFromItsHashedBase) {
  EnemyRecord& boss = Enter(0);
  EnterLastThird();
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1100);
  ASSERT_EQ(FiredSince(from), 1);
  EXPECT_EQ(Bullet(from, 0).angleDeg, 836.0f);
  EXPECT_EQ(Bullet(from, 0).shotType, 23401);
  EXPECT_EQ(boss.xSpeed, -0.00001f);
}

TEST_F(Timeline223Test, SweepShotsByDifficulty) {
  // Phase 1200 ends the first window and starts the second; 1301 is odd.
  const struct {
    int d, phase, shots;
  } cases[] = {{3, 1200, 4}, {2, 1200, 3}, {0, 1200, 2}, {0, 1301, 0}, {1, 1301, 1}, {0, 1302, 1}, {3, 1401, 0}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.d);
    EnterLastThird();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    EXPECT_EQ(FiredSince(from), c.shots) << "difficulty " << c.d << " phase " << c.phase;
  }
}

TEST_F(Timeline223Test, DescentAndTheTenQuietPhases) {
  EnemyRecord& boss = Enter(0);
  RunPhase(boss, 1740);
  EXPECT_EQ(boss.yAccel, 0.3f);
  // Clearing yAccel between the two phases proves 1799 sets it again rather than leaving the value
  // from 1740.
  boss.yAccel = 0.0f;
  RunPhase(boss, 1799);
  EXPECT_EQ(boss.yAccel, 0.3f);
  // Values no phase would set here let the test show that 1800 to 1809 change none of them and
  // fire nothing.
  boss.holdMode = HOLD_MODE_FREE;
  boss.edgeRule = 3;
  boss.yAccel = 0.7f;
  boss.xSpeed = 1.5f;
  const int from = enemyBulletRingIndex;
  for (int phase = 1800; phase < 1810; ++phase) RunPhase(boss, phase);
  EXPECT_EQ(boss.holdMode, HOLD_MODE_FREE);
  EXPECT_EQ(boss.edgeRule, 3);
  EXPECT_EQ(boss.yAccel, 0.7f);
  EXPECT_EQ(boss.xSpeed, 1.5f);
  EXPECT_EQ(FiredSince(from), 0);
}

}  // namespace
}  // namespace bosstest
