// Kind 32 (stage 401): the dense rings of the hovers and the frame the last
// third takes them over, the splitting bursts that only the next volley
// carries, the turning lasers and the last hover's streams.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

// Enters stage 401 with facing 0 on every entry.
class Timeline32Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) {
    EnemyRecord& boss = BossFixture::Enter(401, d);
    boss.header.facing = 0;
    return boss;
  }
  // The phases in [first, last) on which the boss fired a volley whose first
  // bullet has `shotType` (or `otherType`); the last third from phase
  // `lastThirdFrom` on.
  std::vector<int> PhasesFiring(EnemyRecord& boss, int first, int last, int shotType, int lastThirdFrom = 100000,
                                int otherType = -1) {
    std::vector<int> phases;
    for (int phase = first; phase < last; ++phase) {
      // Once the phase reaches lastThirdFrom, the gauge is set to 0 and never restored, so later
      // calls on the same boss also run in the last third.
      if (phase >= lastThirdFrom) bossGaugeHp = 0;
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      // Silent phases are skipped, and only the first bullet's type is tested, so a volley is
      // matched by its first bullet alone.
      if (FiredSince(from) == 0) continue;
      const int type = Bullet(from, 0).shotType;
      if (type == shotType || type == otherType) phases.push_back(phase);
    }
    return phases;
  }
};

// Bullets are ring count times layers: 17 * 2 = 34 at difficulty 0 and 23 * 4 = 92 at difficulty
// 3.
TEST_F(Timeline32Test, DenseRingsThreeTimesOrFiveInTheLastThird) {
  const struct {
    int difficulty;
    int bullets;   // count x layers
  } cases[] = {{0, 17 * 2}, {1, 19 * 4}, {2, 21 * 4}, {3, 23 * 4}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    EXPECT_EQ(PhasesFiring(boss, 500, 609, 11503), (std::vector<int>{510, 540, 570}));
    EXPECT_EQ(PhasesFiring(boss, 800, 909, 11503), (std::vector<int>{810, 840, 870}));
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 540);
    EXPECT_EQ(FiredSince(from), c.bullets) << "difficulty " << c.difficulty;
    // With the gauge at 0, rings of type 11500 take over every 20 phases, five per hover instead
    // of three every 30.
    bossGaugeHp = 0;
    EXPECT_EQ(PhasesFiring(boss, 500, 609, 11500), (std::vector<int>{510, 530, 550, 570, 590}));
    EXPECT_EQ(PhasesFiring(boss, 800, 909, 11500), (std::vector<int>{810, 830, 850, 870, 890}));
  }
}

TEST_F(Timeline32Test, LastThirdBeginningMidHoverTakesOverAtItsNextRing) {
  // For each start from 531 to 540, the 11503 ring of 540 falls in the last third and does not
  // fire, and 530 is before the takeover, so the first last-third ring is 550.
  for (int start : {531, 535, 540}) {
    EnemyRecord& boss = Enter(2);
    EXPECT_EQ(PhasesFiring(boss, 500, 609, 11503, start, 11500), (std::vector<int>{510, 550, 570, 590}))
        << "last third from " << start;
  }
}

TEST_F(Timeline32Test, SplittingSetCoversOnlyTheBurstFiredRightAfterIt) {
  EnemyRecord& boss = Enter(1);
  bossGaugeHp = 0;
  int from = enemyBulletRingIndex;
  RunPhase(boss, 120);
  // In the last third, phase 120 fires 2 * difficulty + 3 = 5 bullets, all with pattern 3.
  ASSERT_EQ(FiredSince(from), 2 * 1 + 3);
  for (int i = 0; i < 5; ++i) {
    const ExpirySpawn& x = Bullet(from, i).expirySpawn;
    EXPECT_EQ(x.patternKind, 3);
    EXPECT_EQ(x.count, 1);
    EXPECT_EQ(x.spreadDeg, 280.0f);
    // The split shot's speed is difficultyFactor itself.
    EXPECT_EQ(x.speed, difficultyFactor);
    EXPECT_EQ(x.speedAccel, 0.06f);
    EXPECT_EQ(x.accelTime, 30);
    EXPECT_EQ(x.shotType, 11502);
  }
  // The set is cleared at once, so the volley of phase 90 that follows carries pattern 0.
  EXPECT_EQ(boss.expiryKind, 0);
  from = enemyBulletRingIndex;
  RunPhase(boss, 90);
  ASSERT_GT(FiredSince(from), 0);
  EXPECT_EQ(Bullet(from, 0).expirySpawn.patternKind, 0);

  // Outside the last third the last hover's bursts split the same way, and
  // each bullet becomes one shot 60 frames on.
  bossGaugeHp = bossGaugeMaxHp;
  // Clearing every bullet keeps the splits of the earlier volleys from adding to the count during
  // the 60 frames.
  for (EnemyBulletRecord& b : enemyBullets) b.header.state = 0;
  // A y of 150 keeps the boss airborne, clear of the floor.
  boss.header.y = 150.0f;   // hovering, clear of the floor
  from = enemyBulletRingIndex;
  RunPhase(boss, 990);
  ASSERT_EQ(FiredSince(from), 1 + 4);
  EXPECT_EQ(Bullet(from, 4).expirySpawn.patternKind, 3);
  // Freeing the boss stops further volleys; 60 frames on, the 5 bullets have released 5 more of
  // type 11502 that do not split again.
  boss.header.state = ENEMY_STATE_FREE;
  RunFrames(60);
  EXPECT_EQ(FiredSince(from), 5 + 5);
  EXPECT_EQ(Bullet(from, 5).shotType, 11502);
  EXPECT_EQ(Bullet(from, 5).expirySpawn.patternKind, 0);
}

TEST_F(Timeline32Test, LastHoverStreamsEndBefore1161And1201) {
  for (int d : {0, 3}) {
    EnemyRecord& boss = Enter(d);
    // Outside the last third, 18 bursts of type 11502 run from 990 to 1160.
    const std::vector<int> bursts = PhasesFiring(boss, 909, 1320, 11502);
    ASSERT_EQ(bursts.size(), 18u);
    EXPECT_EQ(bursts.front(), 990);
    EXPECT_EQ(bursts.back(), 1160);
    // With the gauge left at 0 through both calls, 11502 fires every 40 phases from 1000 to 1200,
    // and 11501 fires between them from 1020 to 1180.
    bossGaugeHp = 0;
    const std::vector<int> turning = PhasesFiring(boss, 909, 1320, 11502);
    const std::vector<int> back = PhasesFiring(boss, 909, 1320, 11501);
    EXPECT_EQ(turning, (std::vector<int>{1000, 1040, 1080, 1120, 1160, 1200}));
    EXPECT_EQ(back, (std::vector<int>{1020, 1060, 1100, 1140, 1180}));
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 1000);
    EXPECT_EQ(FiredSince(from), 2 * (d == 0 ? 13 : 19)) << "difficulty " << d;
  }
}

TEST_F(Timeline32Test, LasersTurnBothWaysFasterFromDifficultyOne) {
  const struct {
    int difficulty;
    bool lastThird;
    float t;
    int shotType;
  } cases[] = {{0, false, 0.2f, 34700}, {0, true, 0.3f, 34703}, {1, false, 0.4f, 34700}, {3, true, 0.4f, 34703}};
  for (const auto& c : cases) {
    // The turn's sign per phase: 390 and 750 turn positive, 450 and 690 negative.
    for (const auto& [phase, sign] : {std::pair{390, 1.0f}, std::pair{450, -1.0f}, std::pair{690, -1.0f},
                                      std::pair{750, 1.0f}}) {
      EnemyRecord& boss = Enter(c.difficulty);
      if (c.lastThird) bossGaugeHp = 0;
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      ASSERT_EQ(FiredSince(from), 4) << "phase " << phase;
      EXPECT_EQ(Bullet(from, 0).angularVel, sign * c.t) << "phase " << phase;
      EXPECT_EQ(Bullet(from, 0).shotType, c.shotType);
      EXPECT_EQ(Bullet(from, 0).damage, 40);
    }
  }
}

TEST_F(Timeline32Test, FirstTurningBurstOfEachTripleFromDifficultyOne) {
  for (int d : {0, 1}) {
    EnemyRecord& boss = Enter(d);
    std::vector<int> phases;
    // Records every phase from 0 to 299 that fires; difficulty 1 adds 80 and 230, the first burst
    // of each triple.
    for (int phase = 0; phase < 300; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      if (FiredSince(from) > 0) {
        phases.push_back(phase);
        // Each burst is 2 * difficulty + 10 bullets with damageKind 2.
        EXPECT_EQ(FiredSince(from), 2 * d + 10);
        EXPECT_EQ(Bullet(from, 0).damageKind, 2);
      }
    }
    const std::vector<int> expected =
        d == 0 ? std::vector<int>{90, 100, 240, 250} : std::vector<int>{80, 90, 100, 230, 240, 250};
    EXPECT_EQ(phases, expected) << "difficulty " << d;
  }
}

TEST_F(Timeline32Test, HopAt180KeepsTheSpeedSetAt178) {
  EnemyRecord& boss = Enter(2);
  boss.header.airborne = 0;
  RunPhase(boss, 178);
  EXPECT_EQ(boss.xSpeed, 2.5f);
  // The leap at 180 keeps the 2.5 set at 178 and takes ySpeed -11.4, while the leap at 30 after 28
  // has xSpeed 0.
  RunPhase(boss, 180);
  EXPECT_EQ(boss.xSpeed, 2.5f);
  EXPECT_EQ(boss.ySpeed, -11.4f);
  boss.header.airborne = 0;
  RunPhase(boss, 28);
  RunPhase(boss, 30);
  EXPECT_EQ(boss.xSpeed, 0.0f);
}

}  // namespace
}  // namespace bosstest
