// Kind 224 (stage 2201): the last jump of the run aimed from where it began,
// the move to x 1248 and the drifts, the hashed triples, the heavy shots by
// difficulty, the hashed shots and the swinging fan, the paired rings and
// the sweeps of the last third.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline224Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(2201, d); }
  // Bullets fired over the phases first to last - 1, and the phases that fired.
  static int FiredOver(EnemyRecord& boss, int first, int last, std::vector<int>* phases = nullptr) {
    const int from = enemyBulletRingIndex;
    for (int p = first; p < last; ++p) {
      const int before = enemyBulletRingIndex;
      RunPhase(boss, p);
      if (phases != nullptr && FiredSince(before) > 0) phases->push_back(p);
    }
    return FiredSince(from);
  }
  // The phases among first to last - 1 that fired a bullet of `shotType`.
  static std::vector<int> PhasesFiring(EnemyRecord& boss, int first, int last, int shotType) {
    std::vector<int> phases;
    for (int p = first; p < last; ++p) {
      const int before = enemyBulletRingIndex;
      RunPhase(boss, p);
      const int n = FiredSince(before);
      bool fired = false;
      for (int i = 0; i < n; ++i) fired = fired || Bullet(before, i).shotType == shotType;
      if (fired) phases.push_back(p);
    }
    return phases;
  }
};

TEST_F(Timeline224Test, LastJumpIsAimedAtX1248FromWhereItBegan) {
  EnemyRecord& boss = Enter(1);
  boss.edgeRule = 1;
  boss.header.x = 1000.0f;
  RunPhase(boss, 359);
  EXPECT_EQ(tivolkStartX, 1000.0f);
  EXPECT_EQ(boss.xSpeed, 6.2f);
  EXPECT_EQ(boss.edgeRule, 0);
  // Later frames of the run keep the speed worked out from x 1000.
  boss.header.x = 1150.0f;
  boss.xSpeed = 0.0f;
  boss.edgeRule = 1;
  RunPhase(boss, 399);
  EXPECT_EQ(boss.xSpeed, 6.2f);
  EXPECT_EQ(boss.edgeRule, 0);
  // The walls count again from phase 30 of the next period.
  RunPhase(boss, 30);
  EXPECT_EQ(boss.edgeRule, 1);
}

TEST_F(Timeline224Test, DriftStartsAtX1248UnlessTheBossStandsThereAlready) {
  const struct {
    float x;
    float after;
  } cases[] = {{1183.0f, 1248.0f}, {1184.0f, 1184.0f}, {700.0f, 1248.0f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(0);
    boss.header.x = c.x;
    RunPhase(boss, 430);
    EXPECT_EQ(boss.header.x, c.after) << "from " << c.x;
  }
}

TEST_F(Timeline224Test, DriftsFloatUpEveryFrameAloftOrNot) {
  const struct {
    int phase;
    float vx;
    float vy;
  } cases[] = {{500, -3.0f, -1.5f}, {700, 4.0f, -1.9f}, {850, -4.0f, -1.9f}};
  for (const auto& c : cases) {
    for (int8_t airborne : {0, 1}) {
      EnemyRecord& boss = Enter(2);
      boss.header.airborne = airborne;
      boss.yAccel = 0.5f;
      RunPhase(boss, c.phase);
      EXPECT_EQ(boss.header.airborne, 1);
      EXPECT_EQ(boss.ySpeed, c.vy) << "phase " << c.phase;
      EXPECT_EQ(boss.xSpeed, c.vx);
      EXPECT_EQ(boss.yAccel, 0.0f);
    }
  }
}

TEST_F(Timeline224Test, HashedTriplesByDifficulty) {
  // Every tenth frame of three bursts; none at difficulty 0.
  const struct {
    int difficulty;
    std::vector<int> lastOfBursts;
  } cases[] = {{0, {}}, {1, {530, 720, 870}}, {2, {530, 720, 880}}, {3, {550, 720, 880}}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    boss.header.x = 1000.0f;
    const std::vector<int> triples = PhasesFiring(boss, 400, 990, 22900);
    std::vector<int> lasts;
    for (size_t i = 0; i < triples.size(); ++i) {
      if (i + 1 == triples.size() || triples[i + 1] - triples[i] > 10) lasts.push_back(triples[i]);
    }
    EXPECT_EQ(lasts, c.lastOfBursts) << "difficulty " << c.difficulty;
  }
}

TEST_F(Timeline224Test, HashedTripleAt430) {
  // The phase's hash is 828: spread 60 - 828 mod 41, speed 5 - 0.8, heading
  // 675 - 276 mod 91.
  EnemyRecord& boss = Enter(1);
  boss.header.x = 1000.0f;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 430);
  ASSERT_EQ(FiredSince(from), 3);
  EXPECT_FLOAT_EQ(Bullet(from, 0).angleDeg, 672.0f - 26.0f);
  EXPECT_FLOAT_EQ(Bullet(from, 1).angleDeg, 672.0f);
  EXPECT_FLOAT_EQ(Bullet(from, 2).angleDeg, 672.0f + 26.0f);
  EXPECT_EQ(Bullet(from, 1).header.speed, (5.0f - 0.8f) * difficultyFactor);   // at difficulty 1 as fired
  EXPECT_EQ(Bullet(from, 1).yAccel, 0.1f);
  EXPECT_EQ(Bullet(from, 1).shotType, 22900);
}

TEST_F(Timeline224Test, HeavyShotsGrowWithTheDifficultyOutsideTheLastThird) {
  const struct {
    int shots;
    int last;
  } byDifficulty[] = {{4, 1300}, {7, 1320}, {8, 1320}, {9, 1340}};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    const int from = enemyBulletRingIndex;
    std::vector<int> phases;
    EXPECT_EQ(FiredOver(boss, 990, 1700, &phases), byDifficulty[d].shots) << "difficulty " << d;
    EXPECT_EQ(Bullet(from, 0).shotType, 30000);
    EXPECT_EQ(phases.front(), 1100);
    EXPECT_EQ(phases.back(), byDifficulty[d].last);
  }
}

TEST_F(Timeline224Test, LastThirdTradesTheHeavyShotsForHashedShotsAndASwingingFan) {
  for (int d : {0, 3}) {
    EnemyRecord& boss = Enter(d);
    EnterLastThird();
    int hashed = 0;
    int fans = 0;
    for (int p = 990; p < 1700; ++p) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, p);
      const int n = FiredSince(from);
      if (n == 0) continue;
      for (int i = 0; i < n; ++i) {
        const int type = Bullet(from, i).shotType;
        hashed += type == 11500 ? 1 : 0;
        fans += type == 36400 ? 1 : 0;
        EXPECT_TRUE(type == 11500 || type == 36400) << "phase " << p;
      }
      EXPECT_GE(p, 1100);
      EXPECT_LT(p, 1500);
    }
    EXPECT_EQ(fans, 5 * 80) << "difficulty " << d;   // every fifth frame of 1100 to 1499
    // One on every sixth frame at difficulty 0; at 3 one to four, by the
    // hash, on every fourth.
    EXPECT_EQ(hashed, d == 0 ? 66 : 230);
  }
}

TEST_F(Timeline224Test, HashedShotsAndTheFanStartFromTheCentre) {
  EnemyRecord& boss = Enter(3);
  EnterLastThird();
  boss.header.facing = 1;
  // 1500 - 4 = 1496: a frame of both (1495 is the fan's, 1496 the shots').
  int from = enemyBulletRingIndex;
  RunPhase(boss, 1496);
  // The hash is 817: four shots over 47 degrees around 599.
  ASSERT_EQ(FiredSince(from), 4);
  EXPECT_EQ(Bullet(from, 0).header.x, boss.header.x);
  EXPECT_EQ(Bullet(from, 0).header.y, boss.header.y);
  EXPECT_FLOAT_EQ(Bullet(from, 0).angleDeg, 599.0f - 23.5f);
  EXPECT_FLOAT_EQ(Bullet(from, 3).angleDeg, 599.0f + 23.5f);
  from = enemyBulletRingIndex;
  RunPhase(boss, 1110);
  ASSERT_EQ(FiredSince(from), 5);
  EXPECT_EQ(Bullet(from, 2).header.x, boss.header.x);
  EXPECT_NEAR(Bullet(from, 2).angleDeg, std::cos(1110.0 / 30.0) * 60.0 + 630.0, 1e-3);
}

TEST_F(Timeline224Test, PairedRingsTurnBothWays) {
  const int ring[] = {29, 36, 36, 37};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    std::vector<int> phases;
    const int from = enemyBulletRingIndex;
    EXPECT_EQ(FiredOver(boss, 1700, 2600, &phases), 9 * 2 * ring[d]) << "difficulty " << d;
    EXPECT_EQ(phases.front(), 1760);
    EXPECT_EQ(phases.back(), 2240);
    // 1760: the hash is 150, the rings are centred on 770 (a ring of n
    // spans 360 (n - 1) / n degrees).
    EXPECT_NEAR(Bullet(from, 0).angleDeg, 770.0 - 180.0 * (ring[d] - 1) / ring[d], 1e-3);
    EXPECT_EQ(Bullet(from, 0).angularVel, 2.0f);
    EXPECT_EQ(Bullet(from, ring[d]).angularVel, -2.0f);
  }
}

TEST_F(Timeline224Test, SweepsRiseFromTheFloorAtFourPoints) {
  const int frames[] = {60, 80, 80, 120};
  const float centres[] = {800.0f, 1120.0f, 704.0f, 1216.0f};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    EnterLastThird();
    std::vector<int> phases;
    const int from = enemyBulletRingIndex;
    const int fired = FiredOver(boss, 1700, 2600, &phases);
    EXPECT_EQ(static_cast<int>(phases.size()), frames[d]) << "difficulty " << d;
    ASSERT_EQ(fired, 4 * frames[d]);
    for (size_t f = 0; f < phases.size(); ++f) {
      const int p = phases[f];
      const int r = (p - 1750) % 410;
      EXPECT_TRUE((p >= 1750 && p < 1870) || (p >= 2160 && p < 2280)) << "phase " << p;
      for (int i = 0; i < 4; ++i) {
        const EnemyBulletRecord& b = Bullet(from, static_cast<int>(4 * f) + i);
        EXPECT_EQ(b.header.y, static_cast<float>(480 - 4 * r));
        // Each point swings around its x at a radius growing from 30.
        EXPECT_LE(std::fabs(b.header.x - centres[i]), r / 6.0f + 30.0f + 1e-3f);
        EXPECT_NEAR(b.angleDeg, 810.0f, 57.3f);
        EXPECT_EQ(b.shotType, 22503);
      }
    }
  }
}

}  // namespace
}  // namespace bosstest
