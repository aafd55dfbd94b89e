// Kind 222 (stage 1891): the formations of still bullets, the flight's
// layered shots and wave, the interleaved rings and, in the last third, the
// bursts of rings at the 35 points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss/boss_fixture.h"
#include "platform/crt.h"

namespace bosstest {
namespace {

class Timeline222Test : public BossFixture {
 protected:
  // Every test in this file enters stage 1891.
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1891, d); }
};

// Phases 70 and 300 each fire a still formation of 7, 13, 18 or 22 bullets, so the size grows by
// 6, then 5, then 4. Each bullet speeds up by 0.1 for 60 frames.
TEST_F(Timeline222Test, FormationsGrowByALineOrColumnWithEachDifficulty) {
  const int shots[4] = {7, 13, 18, 22};
  for (int d = 0; d < 4; ++d) {
    for (int phase : {70, 300}) {
      // The boss is entered again for each phase, so the two phases never share state.
      EnemyRecord& boss = Enter(d);
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      ASSERT_EQ(FiredSince(from), shots[d]) << "difficulty " << d << " phase " << phase;
      for (int i = 0; i < shots[d]; ++i) {
        const EnemyBulletRecord& b = Bullet(from, i);
        EXPECT_EQ(b.header.speed, 0.0f);
        EXPECT_EQ(b.speedAccel, 0.1f);
        EXPECT_EQ(b.accelTime, 60);
        EXPECT_EQ(b.shotType, 28600);
      }
      EXPECT_EQ(boss.attackPoseTimer, 16);
    }
  }
}

// Line 1 opens toward the side the boss faces; its bullets head down toward
// that side (135 facing left, mirrored to 45 facing right).
TEST_F(Timeline222Test, FirstLineStartsAheadOfTheBossOnEitherFacing) {
  // With the boss at x 1000, the first bullet is 92 px ahead on the facing side (908 or 1092) and
  // 195 above the muzzle.
  const struct {
    int facing;
    float x, angle;
  } cases[] = {{0, 908.0f, 135.0f}, {1, 1092.0f, 45.0f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(0);
    boss.header.x = 1000.0f;
    boss.header.facing = c.facing;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 70);
    const EnemyBulletRecord& first = Bullet(from, 0);
    EXPECT_EQ(first.header.x, c.x) << "facing " << c.facing;
    EXPECT_EQ(first.header.y, boss.muzzleY - 195.0f);
    EXPECT_EQ(first.angleDeg, c.angle);
    // The line's last shot, k = 6: 45 px on along the diagonal each.
    EXPECT_EQ(Bullet(from, 6).header.y, boss.muzzleY + 270.0f - 195.0f);
  }
}

// Only type 23403 bullets are counted, and each firing must be exactly five. Difficulty 0 fires at
// each hundred from 500 to 800, and each higher difficulty adds one more offset: 13, 18 and 26.
TEST_F(Timeline222Test, LayeredShotsComeOnTheDifficultysFramesOfEachHundred) {
  const std::vector<int> expected[4] = {{500, 600, 700, 800},
                                        {500, 513, 600, 613, 700, 713, 800, 813},
                                        {500, 513, 518, 600, 613, 618, 700, 713, 718, 800, 813, 818},
                                        {500, 513, 518, 526, 600, 613, 618, 626, 700, 713, 718, 726, 800, 813, 818,
                                         826}};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    std::vector<int> shots;
    for (int phase = 400; phase < 990; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      // Five layers of one aimed bullet; the wave's bullets are of another type.
      int layered = 0;
      for (int i = 0; i < FiredSince(from); ++i) layered += Bullet(from, i).shotType == 23403 ? 1 : 0;
      if (layered != 0) {
        EXPECT_EQ(layered, 5) << phase;
        shots.push_back(phase);
      }
    }
    EXPECT_EQ(shots, expected[d]) << "difficulty " << d;
  }
}

TEST_F(Timeline222Test, WaveIsAColumnOfSevenFromTheRightEdgeFlyingLeft) {
  EnemyRecord& boss = Enter(2);
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 501);   // 501 mod 3 = 0, no layered shot
  ASSERT_EQ(FiredSince(from), 7);
  // The positions are compared with EXPECT_EQ, so the wave's top is computed in float with
  // platform::cosf.
  const float top = platform::cosf(501.0f / 11.0f) * 96.0f;
  for (int i = 0; i < 7; ++i) {
    const EnemyBulletRecord& b = Bullet(from, i);
    EXPECT_EQ(b.header.x, 1280.0f);
    // The bullets are 32 apart: the first is 12.4 × 32 = 396.8 below top and the seventh is 18.4 ×
    // 32 = 588.8 below it.
    EXPECT_EQ(b.header.y, top + (static_cast<float>(i) + 12.4f) * 32.0f);
    EXPECT_EQ(b.angleDeg, 540.0f);
    EXPECT_NEAR(b.header.speed, 8.0f, 1e-5f);
    EXPECT_EQ(b.shotType, 30400);
  }
  const int quiet = enemyBulletRingIndex;
  RunPhase(boss, 502);
  RunPhase(boss, 901);   // past the wave's window
  EXPECT_EQ(FiredSince(quiet), 0);
}

// Phase 480 leaves a tiny leftward xSpeed. Each listed phase then sets a new velocity, with 520
// and 870 stopping the boss, and hold mode stays still throughout.
TEST_F(Timeline222Test, FlightStartsLegsEveryFiftyFrames) {
  EnemyRecord& boss = Enter(0);
  RunPhase(boss, 480);
  EXPECT_EQ(boss.xSpeed, -0.00001f);
  const struct {
    int phase;
    float vy, vx;
  } rows[] = {{500, 4, 2}, {520, 0, 0}, {600, -2, -4}, {750, 2, -4}, {850, 3, 1}, {870, 0, 0}};
  for (const auto& r : rows) {
    RunPhase(boss, r.phase);
    EXPECT_EQ(boss.ySpeed, r.vy) << r.phase;
    EXPECT_EQ(boss.xSpeed, r.vx) << r.phase;
    EXPECT_EQ(boss.holdMode, HOLD_MODE_STILL);
  }
}

TEST_F(Timeline222Test, InterleavedRingsAtDifficultyOne) {
  EnemyRecord& boss = Enter(1);
  std::vector<int> v8, v9;
  for (int phase = 1100; phase < 1120; ++phase) {
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    // Stepping by 7 samples the first bullet of each ring of seven, sorting it by its shot type.
    for (int i = 0; i < FiredSince(from); i += 7) {
      const EnemyBulletRecord& b = Bullet(from, i);
      (b.shotType == 22500 ? v8 : v9).push_back(phase);
    }
    if (FiredSince(from) != 0) {
      EXPECT_EQ(FiredSince(from) % 7, 0) << phase;
    }
  }
  // phase mod 19 < 6 and (phase + 10) mod 34 < 7.
  EXPECT_EQ(v8, (std::vector<int>{1102, 1103, 1104, 1105, 1106, 1107}));
  EXPECT_EQ(v9, (std::vector<int>{1112, 1113, 1114, 1115, 1116, 1117, 1118}));
}

TEST_F(Timeline222Test, PointBurstsAtDifficultyThree) {
  // At difficulty 3, 1100 and 1360 give 35 × 7 = 245 bullets of type 11503, while 1240 and 1480
  // give 35 × 8 = 280 of type 11500.
  for (const auto& c : {std::pair{1100, 245}, std::pair{1240, 280}, std::pair{1360, 245}, std::pair{1480, 280}}) {
    EnemyRecord& boss = Enter(3);
    EnterLastThird();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.first);
    EXPECT_EQ(FiredSince(from), c.second) << c.first;
    EXPECT_EQ(Bullet(from, 0).shotType, c.first == 1100 || c.first == 1360 ? 11503 : 11500);
    // Each point's expiry set is taken off again after its ring.
    EXPECT_EQ(boss.expiryKind, 0);
  }
}

// Point 0 at 1100, difficulty 0: (1309 + 5500) mod 1177 = 924, mod 360 + 720
// = 924, stored with 180 added.
TEST_F(Timeline222Test, FirstPointOfTheFirstBurst) {
  // At difficulty 0 each of the 35 points fires a ring of 3, and the first three bullets all come
  // from point 0 at muzzle offset (-1, -76).
  EnemyRecord& boss = Enter(0);
  EnterLastThird();
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1100);
  ASSERT_EQ(FiredSince(from), 35 * 3);
  for (int i = 0; i < 3; ++i) {
    const EnemyBulletRecord& b = Bullet(from, i);
    EXPECT_EQ(b.header.x, boss.muzzleX - 1.0f);
    EXPECT_EQ(b.header.y, boss.muzzleY - 76.0f);
    EXPECT_EQ(b.accelTime, 80);
    EXPECT_EQ(b.speedAccel, -0.05f);
    EXPECT_EQ(b.expirySpawn.patternKind, 1);
    EXPECT_EQ(b.expirySpawn.count, 1);
    EXPECT_EQ(b.expirySpawn.angleDeg, 924.0f + 180.0f);
    EXPECT_EQ(b.expirySpawn.speed, 0.0f);
    EXPECT_EQ(b.expirySpawn.speedAccel, 0.02f);
    EXPECT_EQ(b.expirySpawn.accelTime, 200);
    EXPECT_EQ(b.expirySpawn.shotType, 11503);
  }
  // Point 1 (-75, -23) has its own angle: j = 12, 12·8·18 = 1728.
  const EnemyBulletRecord& p1 = Bullet(from, 3);
  EXPECT_EQ(p1.header.x, boss.muzzleX - 75.0f);
  EXPECT_EQ(p1.expirySpawn.angleDeg, static_cast<float>((1728 + 5500) % 1177 % 360 + 720 + 180));
}

// A gauge that first falls below a third during the rings: the rings stop,
// and the next burst comes at 1240 with its rings of w + 1.
TEST_F(Timeline222Test, LastThirdReachedAfter1100BurstsAtTheNextPointPhase) {
  // At difficulty 1 the last third begins at 1150. The first firing from then on must be at 1240,
  // with 35 × 6 = 210 bullets.
  EnemyRecord& boss = Enter(1);
  int burstPhase = -1;
  for (int phase = 1100; phase <= 1240; ++phase) {
    if (phase == 1150) EnterLastThird();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    if (phase >= 1150 && FiredSince(from) != 0) {
      if (burstPhase < 0) burstPhase = phase;
      EXPECT_EQ(FiredSince(from), 35 * 6) << phase;
    }
  }
  EXPECT_EQ(burstPhase, 1240);
}

// Phase 1799 sets yAccel to 0.3. The state then written by hand must survive phases 1800 to 1809
// unchanged, with nothing fired.
TEST_F(Timeline222Test, TenLastPhasesLeaveTheBossAsItWas) {
  EnemyRecord& boss = Enter(0);
  RunPhase(boss, 1799);
  EXPECT_EQ(boss.yAccel, 0.3f);
  boss.holdMode = HOLD_MODE_FREE;
  boss.edgeRule = 3;
  boss.xSpeed = 1.5f;
  boss.ySpeed = -2.5f;
  boss.yAccel = 0.7f;
  const int from = enemyBulletRingIndex;
  for (int phase = 1800; phase < 1810; ++phase) RunPhase(boss, phase);
  EXPECT_EQ(boss.patternPhase, 1809);
  EXPECT_EQ(boss.holdMode, HOLD_MODE_FREE);
  EXPECT_EQ(boss.edgeRule, 3);
  EXPECT_EQ(boss.xSpeed, 1.5f);
  EXPECT_EQ(boss.ySpeed, -2.5f);
  EXPECT_EQ(boss.yAccel, 0.7f);
  EXPECT_EQ(FiredSince(from), 0);
}

// The same boss reads edge rule 1 after phase 10 and 0 after phase 1000.
TEST_F(Timeline222Test, EdgeRuleOneWhileHoppingAndZeroForTheRings) {
  EnemyRecord& boss = Enter(0);
  RunPhase(boss, 10);
  EXPECT_EQ(boss.edgeRule, 1);
  RunPhase(boss, 1000);
  EXPECT_EQ(boss.edgeRule, 0);
}

}  // namespace
}  // namespace bosstest
