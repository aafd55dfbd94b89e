// Kind 221 (stage 1762): the hop volleys by difficulty and facing, the
// re-firing rings, the fan bursts of the last third with a set per bullet,
// and the dashes with their trails.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline221Test : public BossFixture {
 protected:
  // Every test in this file enters stage 1762.
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1762, d); }
  using Firing = std::vector<std::pair<int, int>>;   // phase, bullets
  // Fire runs phases first to last - 1 on the same boss and keeps a (phase, count) pair only for
  // phases that fired, in phase order.
  static Firing Fire(EnemyRecord& boss, int first, int last) {
    Firing f;
    for (int p = first; p < last; ++p) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, p);
      if (FiredSince(from) != 0) f.emplace_back(p, FiredSince(from));
    }
    return f;
  }
};

// Each hop window, at 70 and at 300, fires V1 (2d + 1 bullets) at the start, V2 (2d + 3) at +10
// and single bullets at +20, +30 and +40. Higher difficulties add later volleys; difficulty 0
// gives (70,1), (80,3), (90,1), (100,1), (110,1).
TEST_F(Timeline221Test, HopVolleysAddOneOrTwoAtEachDifficulty) {
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    Firing expected;
    for (int start : {70, 300}) {
      expected.emplace_back(start, 2 * d + 1);        // V1
      expected.emplace_back(start + 10, 2 * d + 3);   // V2
      for (int k = 2; k < 5; ++k) expected.emplace_back(start + 10 * k, 1);
      if (d >= 1) expected.emplace_back(start + 50, 2);   // V6 and V7
      if (d >= 2) expected.emplace_back(start + 60, 1);
      if (d >= 2) expected.emplace_back(start + 70, 1);
      if (d >= 3) expected.emplace_back(start + 80, 1);
    }
    EXPECT_EQ(Fire(boss, 0, 400), expected) << "difficulty " << d;
    // The boss's edge rule must read 1 after the whole hop sweep.
    EXPECT_EQ(boss.edgeRule, 1);
  }
}

// Phase 90 is the +20 single bullet of the first hop. Facing 0 sends it at 900 turning by -1.5,
// and facing 1 mirrors it to 720 turning by +1.5.
TEST_F(Timeline221Test, TurningBulletsFollowTheFacing) {
  const struct {
    int facing;
    float angle, turn;
  } cases[] = {{0, 900.0f, -1.5f}, {1, 720.0f, 1.5f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(1);
    boss.header.facing = c.facing;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 90);
    ASSERT_EQ(FiredSince(from), 1);
    EXPECT_EQ(Bullet(from, 0).angleDeg, c.angle) << "facing " << c.facing;
    EXPECT_EQ(Bullet(from, 0).angularVel, c.turn) << "facing " << c.facing;
    EXPECT_EQ(Bullet(from, 0).accelTime, 80);
    EXPECT_EQ(Bullet(from, 0).shotType, 23803);
  }
}

// At difficulty 2 the hop of phase 200 is checked from the ground, once outside and once inside
// the last third. Only in the last third does phase 230 fire five type 11300 bullets.
TEST_F(Timeline221Test, LastThirdHopIsHigherAndAddsASlowingFan) {
  for (bool lastThird : {false, true}) {
    EnemyRecord& boss = Enter(2);
    if (lastThird) bossGaugeHp = 0;
    boss.header.airborne = 0;
    RunPhase(boss, 200);
    EXPECT_EQ(boss.yAccel, lastThird ? 0.7f : 0.6f);
    EXPECT_EQ(boss.ySpeed, lastThird ? -21.0f : -16.0f);   // the motion step clips it to the room's cap
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 230);
    EXPECT_EQ(FiredSince(from), lastThird ? 5 : 0);
    if (lastThird) {
      EXPECT_EQ(Bullet(from, 0).shotType, 11300);
    }
  }
}

// Each of the eight ring bullets carries a one-bullet expiry spawn at angle 2916, and the boss's
// own expiry kind stays 0.
TEST_F(Timeline221Test, RingOf504AtDifficultyZeroFliesAtFactor41AndRefiresToward2916) {
  EnemyRecord& boss = Enter(0);
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 504);
  ASSERT_EQ(FiredSince(from), 8);
  for (int i = 0; i < 8; ++i) {
    const EnemyBulletRecord& b = Bullet(from, i);
    EXPECT_NEAR(b.header.speed, 41.0f, 1e-3f);
    EXPECT_EQ(b.accelTime, 1);
    EXPECT_EQ(b.expirySpawn.patternKind, 1);
    EXPECT_EQ(b.expirySpawn.count, 1);
    EXPECT_EQ(b.expirySpawn.angleDeg, 2916.0f);
    EXPECT_EQ(b.expirySpawn.accelTime, 222222);
  }
  EXPECT_EQ(boss.expiryKind, 0);
}

// The rings come every 8, 7, 6 or 5 phases, from 500 up to 919. For example, difficulty 0 gives
// 504, 512, …, 912, and nothing fires from 920 to 989.
TEST_F(Timeline221Test, RingsComeEveryStepOutsideTheLastThird) {
  const int step[4] = {8, 7, 6, 5};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    Firing expected;
    for (int p = 500; p < 920; ++p)
      if (p % step[d] == 0) expected.emplace_back(p, 8);
    EXPECT_EQ(Fire(boss, 400, 990), expected) << "difficulty " << d;
  }
}

// In the last third, bursts come at 500, 670 and 840. Each burst is four fans of perFan[d]
// bullets: 44 at difficulty 0 and 132 at difficulty 3.
TEST_F(Timeline221Test, FanBurstIsFourFansEachBulletWithItsOwnSet) {
  const int perFan[4] = {11, 21, 25, 33};
  for (int d : {0, 3}) {
    EnemyRecord& boss = Enter(d);
    bossGaugeHp = 0;
    EXPECT_EQ(Fire(boss, 400, 990), (Firing{{500, 4 * perFan[d]}, {670, 4 * perFan[d]}, {840, 4 * perFan[d]}}))
        << "difficulty " << d;
    EXPECT_EQ(boss.expiryKind, 0);
  }

  // At 500, difficulty 0: fan 1's first bullet carries the angle
  // ((17 x 500 + 1309) mod 1177 mod 201) / 10 + 620 = 639.2, stored + 180.
  EnemyRecord& boss = Enter(0);
  bossGaugeHp = 0;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 500);
  const EnemyBulletRecord& first = Bullet(from, 0);
  EXPECT_EQ(first.angleDeg, 830.0f);
  EXPECT_EQ(first.accelTime, 60);
  EXPECT_EQ(first.speedAccel, -0.1f);
  EXPECT_EQ(first.expirySpawn.angleDeg, 639.2f + 180.0f);
  EXPECT_EQ(first.expirySpawn.speed, 0.0f);
  EXPECT_EQ(first.expirySpawn.speedAccel, 0.05f);
  EXPECT_EQ(first.expirySpawn.accelTime, 70);
  EXPECT_EQ(first.expirySpawn.shotType, 11503);
  // Index 10 is the last of fan 1's eleven bullets at difficulty 0, and it lies 300 past the
  // first.
  EXPECT_EQ(Bullet(from, 10).angleDeg, 830.0f + 300.0f);
  // The fans fly at 6, 6 x 1.4, 6 x 1.8 and 6 x 0.7 at every difficulty.
  const float speeds[4] = {6.0f, 8.4f, 10.8f, 4.2f};
  // At difficulty 0, fan f starts at bullet 11 × f.
  for (int f = 0; f < 4; ++f) EXPECT_NEAR(Bullet(from, 11 * f).header.speed, speeds[f], 1e-4f) << "fan " << f;
  // The angles hashed bullet by bullet differ.
  int distinct = 0;
  // Of the 43 neighbouring pairs among the 44 bullets, more than 30 must carry different expiry
  // angles.
  for (int i = 1; i < 44; ++i)
    distinct += Bullet(from, i).expirySpawn.angleDeg != Bullet(from, i - 1).expirySpawn.angleDeg ? 1 : 0;
  EXPECT_GT(distinct, 30);
  for (int i = 0; i < 44; ++i) {
    // The hashed angle is 620 plus 0 to 20.0 in steps of 0.1, and adding 180 bounds it to 800 to
    // 820. For example, 639.2 + 180 = 819.2.
    EXPECT_GE(Bullet(from, i).expirySpawn.angleDeg, 800.0f);
    EXPECT_LE(Bullet(from, i).expirySpawn.angleDeg, 820.0f);
  }
}

TEST_F(Timeline221Test, DashesAndTheirStops) {
  EnemyRecord& boss = Enter(1);
  // The first eight dashes last 20 phases with |vx| 32, and the last eight last 10 with |vx| 64.
  // Their direction alternates right, left, starting rightward.
  const struct {
    int start;
    float vy, vx;
    int stop;
  } dashes[] = {{1110, 3, 32, 1130},   {1150, 1, -32, 1170},  {1190, -1, 32, 1210},  {1230, 2, -32, 1250},
                {1260, -2, 32, 1280},  {1290, -2, -32, 1310}, {1320, 5, 32, 1340},   {1350, -4, -32, 1370},
                {1380, -1, 64, 1390},  {1400, 5, -64, 1410},  {1420, -4, 64, 1430},  {1440, 5, -64, 1450},
                {1460, -3, 64, 1470},  {1480, -2, -64, 1490}, {1500, 5, 64, 1510},   {1520, -4, -64, 1530}};
  for (const auto& d : dashes) {
    // yAccel is set to 0.5 before both the start and the stop phase, so reading 0 afterwards shows
    // that the phase itself cleared it.
    boss.yAccel = 0.5f;
    RunPhase(boss, d.start);
    EXPECT_EQ(boss.xSpeed, d.vx) << d.start;
    EXPECT_EQ(boss.ySpeed, d.vy) << d.start;
    EXPECT_EQ(boss.yAccel, 0.0f);
    EXPECT_EQ(boss.edgeRule, 0);
    RunPhase(boss, d.start + 1);
    EXPECT_EQ(boss.xSpeed, d.vx) << d.start + 1;
    boss.yAccel = 0.5f;
    RunPhase(boss, d.stop);
    EXPECT_EQ(boss.xSpeed, 0.0f) << d.stop;
    EXPECT_EQ(boss.ySpeed, 0.0f) << d.stop;
    EXPECT_EQ(boss.yAccel, 0.0f) << d.stop;
  }
}

// Trails follow the dashes: every third phase during a 32-dash and every second during a 64-dash.
// Rightward dashes aim them at 635 turning +4, and leftward ones at 625 turning -4.
TEST_F(Timeline221Test, TrailsFireEveryThirdOrSecondFrameOfTheDashes) {
  const int nb[4] = {1, 3, 4, 5};
  const struct {
    int first, last, every;
    float angle;
  } windows[] = {{1110, 1130, 3, 635}, {1190, 1210, 3, 635}, {1260, 1280, 3, 635}, {1320, 1340, 3, 635},
                 {1150, 1170, 3, 625}, {1230, 1250, 3, 625}, {1290, 1310, 3, 625}, {1350, 1370, 3, 625},
                 {1380, 1390, 2, 635}, {1420, 1430, 2, 635}, {1460, 1470, 2, 635}, {1500, 1510, 2, 635},
                 {1400, 1410, 2, 625}, {1440, 1450, 2, 625}, {1480, 1490, 2, 625}, {1520, 1530, 2, 625}};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    for (int p = 990; p < 1700; ++p) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, p);
      float angle = 0.0f;
      for (const auto& w : windows)
        if (p >= w.first && p < w.last && p % w.every == 0) angle = w.angle;
      // Phases outside every window, from 990 to 1699, must fire nothing; an angle left at 0 marks
      // those phases.
      ASSERT_EQ(FiredSince(from), angle != 0.0f ? nb[d] : 0) << "difficulty " << d << ", phase " << p;
      for (int i = 0; i < FiredSince(from); ++i) {
        EXPECT_EQ(Bullet(from, i).angleDeg, angle);
        EXPECT_EQ(Bullet(from, i).angularVel, angle == 635.0f ? 4.0f : -4.0f);
        EXPECT_EQ(Bullet(from, i).shotType, 22500);
      }
    }
  }
}

TEST_F(Timeline221Test, TrailPointsAreHashedAroundTheMuzzle) {
  // h = 7 x 1110 x 1110: h mod 1177 mod 128 - 64 = -11, h mod 1217 mod 128 -
  // 64 = -50; the second bullet adds 77 and 99 first: -62 and 49.
  EnemyRecord& boss = Enter(1);
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1110);
  ASSERT_EQ(FiredSince(from), 3);
  EXPECT_EQ(Bullet(from, 0).header.x, -11.0f + boss.muzzleX);
  EXPECT_EQ(Bullet(from, 0).header.y, -50.0f + boss.muzzleY);
  EXPECT_EQ(Bullet(from, 1).header.x, -62.0f + boss.muzzleX);
  EXPECT_EQ(Bullet(from, 1).header.y, 49.0f + boss.muzzleY);
}

// Phase 1380 starts a 64 dash. The step over the next frame must exceed 32 yet stay within
// maxXSpeed.
TEST_F(Timeline221Test, DashesAtSixtyFourAreClippedToTheRoomsCap) {
  EnemyRecord& boss = Enter(1);
  boss.header.x = 700.0f;
  boss.header.y = 250.0f;
  boss.header.airborne = 1;
  boss.age = 130 + 1379;
  RunFrame();   // 1380: vx 64
  const float x = boss.header.x;
  RunFrame();
  EXPECT_LE(boss.header.x - x, boss.maxXSpeed);
  EXPECT_GT(boss.header.x - x, 32.0f);
}

}  // namespace
}  // namespace bosstest
