// Kind 215 (stage 1351): the falling bullets by difficulty, the four
// sweeping streams of rings, and the last third's lasers and fans.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline215Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1351, d); }
};

TEST_F(Timeline215Test, FallingBulletsAddOnePhasePerDifficulty) {
  const std::vector<int> phases[] = {
      {480, 570}, {480, 570, 660}, {480, 570, 660, 750}, {480, 570, 660, 750, 840}};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    EXPECT_EQ(FiringPhases(boss, 400, 950), phases[d]) << "difficulty " << d;
  }
}

// Ten frames of the boss's own motion ahead of the muzzle, straight ahead,
// falling.
TEST_F(Timeline215Test, FallingBulletStartsAheadOfTheMotion) {
  for (int facing : {0, 1}) {
    EnemyRecord& boss = Enter(1);
    boss.header.facing = facing;
    boss.xSpeed = facing == 1 ? 4.0f : -4.0f;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 480);
    ASSERT_EQ(FiredSince(from), 1);
    const EnemyBulletRecord& b = Bullet(from, 0);
    EXPECT_EQ(b.header.x, boss.muzzleX + 10.0f * boss.xSpeed);
    EXPECT_EQ(b.header.y, boss.muzzleY);
    EXPECT_EQ(b.angleDeg, facing == 1 ? 0.0f : 180.0f);
    EXPECT_EQ(b.yAccel, 0.26f);
    EXPECT_EQ(b.accelTime, 77770);
    EXPECT_EQ(boss.attackPoseTimer, 16);
  }
}

// Before the last third a ring of 12 + 2 difficulty every 5 frames: 32, 32,
// 14 and 16 rings in the four windows, their start angles sweeping with the
// phase around straight down.
TEST_F(Timeline215Test, FourStreamsOfRingsBeforeTheLastThird) {
  const struct {
    int first, last, rings;
    float turn;
  } windows[] = {{1100, 1279, 32, 0.8f}, {1280, 1459, 32, -0.8f}, {1460, 1539, 14, 0.8f}, {1540, 1699, 16, -0.8f}};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    for (const auto& w : windows) {
      const int from = enemyBulletRingIndex;
      for (int p = w.first; p <= w.last; ++p) RunPhase(boss, p);
      const int perRing = 12 + 2 * d;
      ASSERT_EQ(FiredSince(from), w.rings * perRing) << "difficulty " << d << ", from " << w.first;
      EXPECT_EQ(Bullet(from, 0).angularVel, w.turn);
    }
  }
  // The first ring of each stream: 26010 -/+ phase div 4 or div 2, centred.
  const struct {
    int phase;
    float angle;
  } starts[] = {{1100, 26010 - 275}, {1280, 26010 + 320}, {1460, 26010 - 730}, {1540, 26010 + 770}};
  for (const auto& s : starts) {
    EnemyRecord& boss = Enter(0);
    const int from = enemyBulletRingIndex;
    RunPhase(boss, s.phase);
    const float spread = 360.0f / 12.0f * 11.0f;
    EXPECT_NEAR(Bullet(from, 0).angleDeg, s.angle - spread / 2.0f, 1e-2f) << s.phase;
  }
}

// In the last third: four lasers turning apart at 1100, 1250, 1400 and 1550;
// the aimed fans need difficulty 1 and come before the wide fan of the frame.
TEST_F(Timeline215Test, LastThirdLasersAndFans) {
  const struct {
    int difficulty;
    int phase;
    std::vector<int> shotTypes;   // one entry per bullet, in firing order
  } cases[] = {
      {0, 1150, std::vector<int>(29, 25900)},
      {1, 1120, std::vector<int>(7, 11500)},
      {0, 1120, {}},
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    bossGaugeHp = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    std::vector<int> fired;
    for (int i = 0; i < FiredSince(from); ++i) fired.push_back(Bullet(from, i).shotType);
    EXPECT_EQ(fired, c.shotTypes) << "difficulty " << c.difficulty << ", phase " << c.phase;
  }

  EnemyRecord& boss = Enter(1);
  bossGaugeHp = 0;
  int from = enemyBulletRingIndex;
  RunPhase(boss, 1150);
  ASSERT_EQ(FiredSince(from), 7 + 29);
  EXPECT_EQ(Bullet(from, 0).shotType, 11500);
  EXPECT_EQ(Bullet(from, 7).shotType, 25900);

  for (int phase : {1100, 1250, 1400, 1550}) {
    enemyBulletSoundCooldown = 0;
    from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    ASSERT_EQ(FiredSince(from), 4) << phase;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Bullet(from, i).shotType, 34703);
      EXPECT_EQ(Bullet(from, i).angularVel, i < 2 ? 2.2f : -2.2f);
      EXPECT_EQ(Bullet(from, i).damage, 40);
    }
  }
}

TEST_F(Timeline215Test, HoverStopsWithTheSmallestSpeedAndAimedFansComeInTheLastThird) {
  EnemyRecord& boss = Enter(2);
  boss.xSpeed = 5.0f;
  RunPhase(boss, 1090);
  EXPECT_EQ(boss.xSpeed, 1e-5f);
  EXPECT_NE(boss.xSpeed, 0.0f);
  EXPECT_EQ(boss.ySpeed, 0.0f);
  EXPECT_EQ(boss.yAccel, 0.0f);

  for (bool lastThird : {false, true}) {
    EnemyRecord& b = Enter(2);
    if (lastThird) bossGaugeHp = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(b, 138);
    RunPhase(b, 227);
    EXPECT_EQ(FiredSince(from), lastThird ? 2 * (2 * 2 + 1) : 0);
  }
}

}  // namespace
}  // namespace bosstest
