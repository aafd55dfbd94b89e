// Kind 36 (stage 1291): the decelerating pairs and the bursts they carry,
// the last third's draw of the ring angle, the aimed rings and the laser
// rings whose turn the room slows to a stop, and the sweeps before it.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"
#include "enemy/enemy_bullets.h"

namespace bosstest {
namespace {

class Timeline36Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1291, d); }
};

// D: three pairs at difficulty 0, five above, every bullet carrying the
// burst of its row (kind 2 at 500 and 700, kind 12 at 600 and 800), and the
// boss's own expiry set clear again afterwards.
TEST_F(Timeline36Test, DeceleratingPairsCarryTheirRowsBurst) {
  const struct {
    int phase;
    int expiryKind;
    int shotType;
  } rows[] = {{500, 2, 30200}, {600, 12, 30203}, {700, 2, 30200}, {800, 12, 30203}};
  for (int d = 0; d < 4; ++d) {
    for (const auto& row : rows) {
      SCOPED_TRACE(testing::Message() << "difficulty " << d << ", phase " << row.phase);
      EnemyRecord& boss = Enter(d);
      const int from = enemyBulletRingIndex;
      RunPhase(boss, row.phase);
      const int pairs = d == 0 ? 3 : 5;
      ASSERT_EQ(FiredSince(from), 2 * pairs);
      // The slowest pair comes to rest at its age 80, as every pair does.
      const EnemyBulletRecord& last = Bullet(from, 2 * pairs - 1);
      EXPECT_NEAR(last.header.speed, 2.0f, 1e-4f);
      EXPECT_EQ(last.speedAccel, -0.025f);
      for (int i = 0; i < 2 * pairs; ++i) {
        const EnemyBulletRecord& b = Bullet(from, i);
        EXPECT_EQ(b.shotType, row.shotType);
        EXPECT_EQ(b.accelTime, 80);
        EXPECT_EQ(b.expirySpawn.patternKind, row.expiryKind);
        EXPECT_EQ(b.expirySpawn.count, row.expiryKind == 2 ? 3 : 2 * d + 1);
      }
      EXPECT_EQ(boss.expiryKind, 0);
      EXPECT_EQ(boss.attackPoseTimer, 16);
    }
  }
}

// In the last third each of 500 to 800 draws one rand() for the ring's angle
// (719 to 721) and fires D twice: first with the ring of two, then with the
// row's own burst.
TEST_F(Timeline36Test, LastThirdDrawsOneAngleAndFiresTwoSets) {
  for (int phase : {500, 600, 700, 800}) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    EnemyRecord& boss = Enter(1);
    bossGaugeHp = 0;
    platform::ResetRand();
    std::vector<int> draws;
    for (int i = 0; i < 2; ++i) draws.push_back(platform::rand());
    platform::ResetRand();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    EXPECT_EQ(platform::rand(), draws[1]);   // exactly one draw
    ASSERT_EQ(FiredSince(from), 20);
    const int r = draws[0] % 3 + 719;
    for (int i = 0; i < 10; ++i) {
      const ExpirySpawn& ring = Bullet(from, i).expirySpawn;
      EXPECT_EQ(ring.patternKind, 1);
      EXPECT_EQ(ring.count, 2);
      EXPECT_EQ(ring.shotType, 22502);
      EXPECT_EQ(ring.angleDeg, static_cast<float>(r + 180));   // pattern angles are stored + 180
      EXPECT_EQ(Bullet(from, 10 + i).expirySpawn.patternKind, phase % 200 == 100 ? 2 : 12);
    }
  }
}

TEST_F(Timeline36Test, AimedRingsGrowWithTheDifficulty) {
  const int counts[] = {5, 15, 18, 21};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    bossGaugeHp = 0;
    for (int phase : {1130, 1260}) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      ASSERT_EQ(FiredSince(from), counts[d]) << "difficulty " << d << ", phase " << phase;
      EXPECT_EQ(Bullet(from, 0).angularVel, phase == 1130 ? 1.2f : -1.2f);
      EXPECT_EQ(Bullet(from, 0).shotType, phase == 1130 ? 24200 : 24201);
    }
  }
}

// The room takes 0.07 a frame off a laser's turn: from 3 it is 0.13 after 41
// frames and then stops.
TEST_F(Timeline36Test, LaserRingsTurnApartAndStopAfter42Frames) {
  EnemyRecord& boss = Enter(2);
  bossGaugeHp = 0;
  enemyBulletSoundCooldown = 0;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1100);
  ASSERT_EQ(FiredSince(from), 6);
  // Each ring is centred on its absolute angle.
  const float starts[] = {710.0f, 830.0f, 950.0f, 670.0f, 790.0f, 910.0f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Bullet(from, i).shotType, i < 3 ? 34703 : 34700);
    EXPECT_EQ(Bullet(from, i).angularVel, i < 3 ? 3.0f : -3.0f);
    EXPECT_NEAR(Bullet(from, i).angleDeg, starts[i], 1e-3f);
  }
  for (int frame = 1; frame <= 42; ++frame) {
    for (int i = 0; i < 6; ++i) UpdateEnemyBullet(enemyBullets[(from + i) % 1023]);
    if (frame == 41) {
      EXPECT_NEAR(Bullet(from, 0).angularVel, 0.13f, 1e-4f);
    }
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Bullet(from, i).angularVel, 0.0f);
}

// Before the last third, every tenth phase of 1150 to 1549 poses and plays,
// whether or not a pair flies; the aimed ring every hundred needs difficulty 1.
TEST_F(Timeline36Test, SweepsBeforeTheLastThird) {
  const struct {
    int difficulty;
    int phase;
    int fired;
    bool pose;
  } cases[] = {
      {1, 1150, 2, true},   // V6
      {1, 1200, 4, true},   // V6 and V7
      {1, 1205, 17, false}, // V5
      {0, 1205, 0, false},
      {1, 1430, 0, true},   // between the windows: the pose alone
      {1, 1440, 0, true},
      {1, 1550, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", phase " << c.phase);
    EnemyRecord& boss = Enter(c.difficulty);
    boss.attackPoseTimer = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    EXPECT_EQ(FiredSince(from), c.fired);
    EXPECT_EQ(boss.attackPoseTimer, c.pose ? 16 : 0);
    EXPECT_EQ(boss.expiryKind, 0);
  }
}

// V7's pair bursts over 100 degrees at difficulty 0, else 60.
TEST_F(Timeline36Test, SecondSweepsBurstIsWiderAtDifficultyZero) {
  for (int d : {0, 1}) {
    EnemyRecord& boss = Enter(d);
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 1250);   // V7 only: the first window ends at 1249
    ASSERT_EQ(FiredSince(from), 2);
    EXPECT_EQ(Bullet(from, 0).expirySpawn.spreadDeg, d == 0 ? 100.0f : 60.0f);
    EXPECT_EQ(Bullet(from, 0).expirySpawn.speedAccel, 0.08f);
  }
}

}  // namespace
}  // namespace bosstest
