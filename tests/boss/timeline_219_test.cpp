// Kind 219 (stage 2101): the stacked volleys or scattered rings of the high
// jumps, the fans and rings or rising bullets of the middle, the fast shots
// with their rings or the large rings of the centre.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline219Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(2101, d); }
};

// Both difficulties fire every 10 phases from 70 and from 230. Difficulty 0 stops after 110 and
// 280, while difficulty 1 goes on to 140 and 330.
TEST_F(Timeline219Test, LastThirdScatteredRingsStopEarlierAtDifficultyZero) {
  const std::vector<int> expected[2] = {
      {70, 80, 90, 100, 110, 230, 240, 250, 260, 270, 280},
      {70, 80, 90, 100, 110, 120, 130, 140, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330}};
  for (int d : {0, 1}) {
    EnemyRecord& boss = Enter(d);
    // The last third is entered before the sweep, so every phase from 0 runs in it.
    EnterLastThird();
    EXPECT_EQ(FiringPhases(boss, 0, 400), expected[d]) << "difficulty " << d;
  }
}

// c = (phase + 11) phase: 5670 at 70, 7280 at 80 (phase mod 40 = 0).
TEST_F(Timeline219Test, ScatteredRingsStandWhereTheirHashPutsThem) {
  const struct {
    int phase;
    float dx, dy, angle;
    int shotType;
  } cases[] = {{70, 2, 11, 11569, 32503}, {80, 1, 11, 11562, 32500}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(2);
    EnterLastThird();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    // At difficulty 2 the count is 2 × 2 + 27 = 31, the ring size used for the spread below.
    ASSERT_EQ(FiredSince(from), 2 * 2 + 27);
    const EnemyBulletRecord& b = Bullet(from, 0);
    EXPECT_EQ(b.header.x, boss.muzzleX + c.dx) << c.phase;
    EXPECT_EQ(b.header.y, boss.muzzleY + c.dy) << c.phase;
    EXPECT_EQ(b.shotType, c.shotType);
    // A ring of 31 centred on the hashed angle: its first bullet half a
    // spread before it.
    const float spread = 360.0f / 31.0f * 30.0f;
    EXPECT_NEAR(b.angleDeg, c.angle - spread / 2.0f, 1e-2f);
  }
}

// These cases run outside the last third. The count of bullets depends on difficulty and phase,
// and the small ring of 3 needs difficulty 2 at phase 70 but difficulty 3 at phase 231.
TEST_F(Timeline219Test, StackedVolleysAndTheirPoseOutsideTheLastThird) {
  const struct {
    int d, phase, bullets;
  } cases[] = {{0, 70, 5},        // one bullet in five layers
               {1, 70, 15},       // three in five layers
               {2, 70, 15 + 3},   // and the small ring from difficulty 2
               {1, 231, 15},      // three in five layers
               {0, 231, 10},      // two in five layers
               {2, 231, 15},      // the small ring only from difficulty 3 here
               {3, 231, 15 + 3},
               {0, 75, 0}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.d);
    // The pose timer is zeroed before each phase, so a 16 afterwards can only come from that
    // phase.
    boss.attackPoseTimer = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    EXPECT_EQ(FiredSince(from), c.bullets) << "difficulty " << c.d << " phase " << c.phase;
    // Every fifth frame poses, whether or not a volley fired; 231 does not.
    EXPECT_EQ(boss.attackPoseTimer, c.phase % 5 == 0 ? 16 : 0) << c.phase;
  }
}

// At 504: h = 778965, 2076942, 3894039, 6230256 for the points 1 to 4.
TEST_F(Timeline219Test, RisingBulletsFromTheirHashedPoints) {
  EnemyRecord& boss = Enter(3);
  EnterLastThird();
  // Pinning the boss at y 200 makes the expected heights 264, 227, 211 and 181.
  boss.header.y = 200.0f;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 504);
  ASSERT_EQ(FiredSince(from), 4);
  const struct {
    float x, dy, speed;
  } points[] = {{725, 64, 2.8f}, {782, 27, 2.1f}, {919, 11, 2.2f}, {1136, -19, 3.1f}};
  for (int i = 0; i < 4; ++i) {
    const EnemyBulletRecord& b = Bullet(from, i);
    EXPECT_EQ(b.header.x, points[i].x) << "point " << i + 1;
    EXPECT_EQ(b.header.y, 200.0f + points[i].dy) << "point " << i + 1;
    EXPECT_NEAR(b.header.speed, points[i].speed, 1e-5f) << "point " << i + 1;
    EXPECT_EQ(b.angleDeg, 630.0f);
    EXPECT_EQ(b.shotType, 22800);
  }
}

// Difficulty 0 holds three points at 504 and 512, while difficulty 1 alternates 4, 3, 4, 3 across
// 504 to 528. At difficulty 3, phase 936 still fires but 940 and the off-step 506 do not.
TEST_F(Timeline219Test, RisingVolleysHoldThreeOrFourPointsByDifficulty) {
  const struct {
    int d, phase, points;
  } cases[] = {{0, 504, 3}, {0, 512, 3}, {1, 504, 4}, {1, 512, 3}, {1, 520, 4}, {1, 528, 3}, {2, 512, 4}, {3, 936, 4},
               {3, 940, 0}, {3, 506, 0}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.d);
    EnterLastThird();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    EXPECT_EQ(FiredSince(from), c.points) << "difficulty " << c.d << " phase " << c.phase;
  }
}

// Outside the last third, every difficulty fires at 510, 670 and 800 to 830. Phase 510 gives a fan
// of fan[d] followed by a ring of 2d + 33, while 800 gives only the ring.
TEST_F(Timeline219Test, FansAndRingsOfTheMiddleOutsideTheLastThird) {
  const int fan[4] = {1, 5, 5, 7};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    const int ring = 2 * d + 33;
    EXPECT_EQ(FiringPhases(boss, 400, 990), (std::vector<int>{510, 670, 800, 810, 820, 830}));
    int from = enemyBulletRingIndex;
    RunPhase(boss, 510);
    // For example, difficulty 0 gives 1 + 33 = 34 and difficulty 3 gives 7 + 39 = 46.
    ASSERT_EQ(FiredSince(from), fan[d] + ring) << "difficulty " << d;
    EXPECT_EQ(Bullet(from, 0).shotType, 27500);
    EXPECT_EQ(Bullet(from, 0).header.speed, 0.0f);
    // The ring's first bullet follows straight after the fan, at index fan[d].
    EXPECT_EQ(Bullet(from, fan[d]).shotType, 30503);
    from = enemyBulletRingIndex;
    RunPhase(boss, 800);
    EXPECT_EQ(FiredSince(from), ring);
  }
}

// Each volley is one type 27700 fast shot with speedAccel -0.4, followed by a ring whose first
// bullet is type 11503. The volley totals 1 + 4d + 21 bullets: 22 at difficulty 0 and 34 at
// difficulty 3.
TEST_F(Timeline219Test, FastShotsEachFollowedByARing) {
  // Difficulty 0 fires once every 200 phases. Difficulty 1 adds +40 and +80 in each block,
  // difficulty 2 adds 1560, and difficulty 3 also adds 1160 and 1360.
  const std::vector<int> expected[4] = {
      {1100, 1300, 1500},
      {1100, 1140, 1180, 1300, 1340, 1380, 1500, 1540, 1580},
      {1100, 1140, 1180, 1300, 1340, 1380, 1500, 1540, 1560, 1580},
      {1100, 1140, 1160, 1180, 1300, 1340, 1360, 1380, 1500, 1540, 1560, 1580}};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    EXPECT_EQ(FiringPhases(boss, 990, 1740), expected[d]) << "difficulty " << d;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 1100);
    ASSERT_EQ(FiredSince(from), 1 + 4 * d + 21);
    EXPECT_EQ(Bullet(from, 0).shotType, 27700);
    EXPECT_EQ(Bullet(from, 0).speedAccel, -0.4f);
    EXPECT_EQ(Bullet(from, 1).shotType, 11503);
  }
}

// In the last third, each large ring's first bullet is placed relative to the boss position, not
// the muzzle. The ring totals 51 at difficulty 0 and 3 × 2 + 64 = 70 at difficulty 2.
TEST_F(Timeline219Test, LargeRingsFromNearTheCentreInTheLastThird) {
  const struct {
    int phase;
    float dx, dy;
    int accelTime, shotType;
  } cases[] = {{1100, 0, 0, 50, 22504}, {1230, 40, -30, 50, 22500}, {1390, 0, -60, 50, 22506},
               {1520, 0, -20, 30, 22506}};
  for (int d : {0, 2}) {
    for (const auto& c : cases) {
      EnemyRecord& boss = Enter(d);
      EnterLastThird();
      const int from = enemyBulletRingIndex;
      RunPhase(boss, c.phase);
      // Difficulty 0 is a case of its own: the 3d + 64 form would give 64 there, not 51.
      ASSERT_EQ(FiredSince(from), d == 0 ? 51 : 3 * d + 64) << c.phase;
      const EnemyBulletRecord& b = Bullet(from, 0);
      EXPECT_EQ(b.header.x, boss.header.x + c.dx) << c.phase;
      EXPECT_EQ(b.header.y, boss.header.y + c.dy) << c.phase;
      EXPECT_EQ(b.accelTime, c.accelTime);
      EXPECT_EQ(b.shotType, c.shotType);
    }
  }
  EnemyRecord& boss = Enter(1);
  EnterLastThird();
  EXPECT_EQ(FiringPhases(boss, 990, 1740),
            (std::vector<int>{1100, 1200, 1230, 1330, 1360, 1390, 1500, 1510, 1520}));
  EXPECT_EQ(boss.damageMultipliers[2], 0.0f) << "shot kind 2 does nothing in the last third";
}

// Phase 1660 sets yAccel to 0.3, and phases 1700 to 1739 must then neither fire nor touch the
// motion state written by hand.
TEST_F(Timeline219Test, LastFortyPhasesRunNoRow) {
  EnemyRecord& boss = Enter(3);
  RunPhase(boss, 1660);
  EXPECT_EQ(boss.yAccel, 0.3f);
  // The hand-set values differ from the 0.3 left by 1660, so any write during the last forty
  // phases would show.
  boss.holdMode = HOLD_MODE_FREE;
  boss.yAccel = 0.7f;
  boss.xSpeed = 1.5f;
  boss.ySpeed = -2.0f;
  const int from = enemyBulletRingIndex;
  for (int phase = 1700; phase < 1740; ++phase) RunPhase(boss, phase);
  EXPECT_EQ(boss.patternPhase, 1739);
  EXPECT_EQ(boss.holdMode, HOLD_MODE_FREE);
  EXPECT_EQ(boss.yAccel, 0.7f);
  EXPECT_EQ(boss.xSpeed, 1.5f);
  EXPECT_EQ(boss.ySpeed, -2.0f);
  EXPECT_EQ(FiredSince(from), 0);
}

}  // namespace
}  // namespace bosstest
