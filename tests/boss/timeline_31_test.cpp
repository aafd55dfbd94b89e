// Kind 31 (stage 301): the fans of one-direction volleys and the layered
// ring, the random shots of the last third and their draws, the volleys
// that split and the last hops' stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "boss/boss_fixture.h"
#include "platform/crt.h"

namespace bosstest {
namespace {

// A copy of the game's generator, to count and replay its draws.
struct RandCopy {
  // The generator's whole state, seeded from platform::GetRandState() so that the copy replays
  // exactly the draws the boss makes from that point.
  uint32_t state;
  int Next() {
    // Each call advances the 32-bit state with wrapping unsigned arithmetic and returns bits 16 to
    // 30, a value from 0 to 32767.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
  // Draws from this state to `to` (at most `limit`; -1 when not reached).
  int StepsTo(uint32_t to, int limit = 100000) {
    // The check comes before each advance, so a state already equal to `to` gives 0, and states
    // after 0 to `limit` draws are all tried; e.g. a hover that drew 80 times is found at n = 80.
    for (int n = 0; n <= limit; ++n) {
      if (state == to) return n;
      Next();
    }
    return -1;
  }
};

// Enters stage 301 and sets facing 0 on every entry, so fan angles such as 210 on the first bullet
// do not depend on the facing the fixture leaves.
class Timeline31Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) {
    EnemyRecord& boss = BossFixture::Enter(301, d);
    boss.header.facing = 0;
    return boss;
  }
};

// Each of phases 64 and 264 runs twice on the same boss: first with the gauge as entered, then
// with bossGaugeHp at 0, so the same row switches from the fan to the ring.
TEST_F(Timeline31Test, FansOfThreeLayerVolleysOrALayeredRingInTheLastThird) {
  const struct {
    int difficulty;
    int volleys;
    double lastAngle;
    int ringCount;
  } cases[] = {{0, 6, 60.0, 5}, {1, 9, 50.0, 9}, {2, 11, 46.4, 11}, {3, 13, 43.92, 13}};
  for (const auto& c : cases) {
    for (int phase : {64, 264}) {
      EnemyRecord& boss = Enter(c.difficulty);
      int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      ASSERT_EQ(FiredSince(from), 3 * c.volleys) << "difficulty " << c.difficulty;
      EXPECT_EQ(Bullet(from, 0).angleDeg, 210.0f);
      EXPECT_EQ(Bullet(from, 0).shotType, 22500);
      const EnemyBulletRecord& last = Bullet(from, 3 * c.volleys - 1);
      EXPECT_NEAR(last.angleDeg, c.lastAngle, 1e-4) << "difficulty " << c.difficulty;
      EXPECT_EQ(last.shotType, 22505);
      // The last volley's first layer sits three bullets before its last, so equal angles show
      // that all three layers of a volley share one direction.
      EXPECT_EQ(Bullet(from, 3 * c.volleys - 3).angleDeg, last.angleDeg);   // one direction per volley

      bossGaugeHp = 0;
      from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      EXPECT_EQ(FiredSince(from), 5 * c.ringCount) << "difficulty " << c.difficulty;
      // The ring is ringCount bullets in each of five layers, e.g. 5 * 13 = 65 at difficulty 3.
      EXPECT_EQ(Bullet(from, 0).angularVel, 7.0f);
    }
  }
}

TEST_F(Timeline31Test, FanStepsSpeedUpAndChangeLookByDifficulty) {
  // Difficulty 1: 210 - 20 k, ShotType 22500 + int(k / 1.5).
  EnemyRecord& boss = Enter(1);
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 64);
  const int types[9] = {22500, 22500, 22501, 22502, 22502, 22503, 22504, 22504, 22505};
  for (int k = 0; k < 9; ++k) {
    const EnemyBulletRecord& b = Bullet(from, 3 * k);
    // Step k = 4 traced: angle 210 - 80 = 130, type 22500 + int(4 / 1.5) = 22502, speed 3.4 + 1.2
    // = 4.6.
    EXPECT_EQ(b.angleDeg, static_cast<float>(210 - 20 * k));
    EXPECT_EQ(b.shotType, types[k]) << "step " << k;
    EXPECT_NEAR(b.header.speed, 3.4 + 0.3 * k, 1e-5) << "step " << k;   // factor 1.0 at difficulty 1
  }
}

// Draws are four per random shot: 20 * 4 = 80, 25 * 4 = 100, 33 * 4 = 132; the run covers q - 5 to
// q + 104, and fired bullets are shots times one layer at difficulty 0 and three layers above it.
TEST_F(Timeline31Test, EachLastThirdHoverDrawsFourTimesPerRandomShot) {
  const int calls[4] = {80, 80, 100, 132};
  const int shots[4] = {20, 20, 25, 33};
  for (int d = 0; d < 4; ++d) {
    for (int q : {590, 790}) {
      EnemyRecord& boss = Enter(d);
      bossGaugeHp = 0;
      RandCopy copy{platform::GetRandState()};
      const int from = enemyBulletRingIndex;
      for (int phase = q - 5; phase < q + 110; ++phase) RunPhase(boss, phase);
      // StepsTo counts the draws between the state captured before the hover and the live state
      // after it; -1 means more than the limit.
      EXPECT_EQ(copy.StepsTo(platform::GetRandState()), calls[d]) << "difficulty " << d << ", hover " << q;
      EXPECT_EQ(FiredSince(from), shots[d] * (d == 0 ? 1 : 3)) << "difficulty " << d;
    }
  }
}

TEST_F(Timeline31Test, RandomShotTakesItsLookTurnAngleAndSpeedFromTheDrawsInOrder) {
  EnemyRecord& boss = Enter(0);
  bossGaugeHp = 0;
  RandCopy copy{platform::GetRandState()};
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 590);
  ASSERT_EQ(FiredSince(from), 1);
  // The four draws replayed in the order the boss takes them, for look, turn, angle and speed,
  // each reduced the way the boss reduces it.
  const int r1 = copy.Next();
  const int r2 = copy.Next() % 60;
  const int r3 = copy.Next() % 360;
  const int r4 = copy.Next() % 20;
  const EnemyBulletRecord& b = Bullet(from, 0);
  EXPECT_EQ(b.shotType, 22500 + r1 % 6);
  EXPECT_NEAR(b.angularVel, 3.0 - r2 / 10.0, 1e-5);
  EXPECT_EQ(b.angleDeg, static_cast<float>(r3));
  // Dividing by 0.85 takes the speed back to its base, r4 / 10 plus six times difficultyFactor.
  EXPECT_NEAR(b.header.speed / 0.85, r4 / 10.0 + 6.0 * difficultyFactor, 1e-4);
  EXPECT_EQ(b.speedAccel, -0.1f);
}

TEST_F(Timeline31Test, OnlyTheUpwardFansSplitAndTheBossReturnsToThePlainSet) {
  EnemyRecord& boss = Enter(2);
  int from = enemyBulletRingIndex;
  RunPhase(boss, 590);
  ASSERT_EQ(FiredSince(from), 3 * 2 + 10);
  // The bullets of 590 do not split; only the upward fans of 680 carry pattern 12.
  EXPECT_EQ(Bullet(from, 0).expirySpawn.patternKind, 0);

  from = enemyBulletRingIndex;
  RunPhase(boss, 680);
  ASSERT_EQ(FiredSince(from), 4);
  for (int i = 0; i < 4; ++i) {
    const ExpirySpawn& x = Bullet(from, i).expirySpawn;
    EXPECT_EQ(x.patternKind, 12);
    EXPECT_EQ(x.count, 1);
    EXPECT_EQ(x.param1, 7.0f);
    EXPECT_EQ(x.param2, 0.05f);
    EXPECT_EQ(x.speed, 5.0f);
    EXPECT_EQ(x.shotType, 22504);
  }
  // The boss's own set is 0 again after the volley, so only that volley's bullets split.
  EXPECT_EQ(boss.expiryKind, 0);

  // Sixty frames later each bullet becomes a column of 5 + difficulty.
  boss.header.state = ENEMY_STATE_FREE;
  // With the boss freed it fires nothing more; after 59 frames the count is still 4, and the
  // sixtieth frame adds 4 * (5 + 2) = 28 bullets.
  RunFrames(59);
  EXPECT_EQ(FiredSince(from), 4);
  RunFrame();
  EXPECT_EQ(FiredSince(from), 4 + 4 * 7);
  EXPECT_EQ(Bullet(from, 4).shotType, 22504);
}

TEST_F(Timeline31Test, SplittingRowsFireByDifficulty) {
  const struct {
    int phase;
    int counts[4];
  } rows[] = {{680, {2, 2, 4, 4}}, {700, {0, 2, 2, 3}}, {860, {2, 2, 2, 4}}, {880, {2, 2, 4, 4}}, {900, {0, 2, 2, 3}}};
  for (const auto& r : rows) {
    for (int d = 0; d < 4; ++d) {
      EnemyRecord& boss = Enter(d);
      const int from = enemyBulletRingIndex;
      RunPhase(boss, r.phase);
      EXPECT_EQ(FiredSince(from), r.counts[d]) << "phase " << r.phase << ", difficulty " << d;
      // Every row leaves the boss's splitting set at 0, whatever it fired.
      EXPECT_EQ(boss.expiryKind, 0);
    }
  }
}

TEST_F(Timeline31Test, HopsOnlyAt40And240AndTheLastStopHoldsTo989) {
  EnemyRecord& boss = Enter(1);
  // The boss is grounded before each row; 40 and 240 leap with ySpeed -12.4, and 140 stays on the
  // ground.
  for (const auto& c : {std::pair{40, true}, std::pair{140, false}, std::pair{240, true}}) {
    boss.header.airborne = 0;
    boss.ySpeed = 0.0f;
    RunPhase(boss, c.first);
    EXPECT_EQ(boss.header.airborne != 0, c.second) << "phase " << c.first;
    if (c.second) {
      EXPECT_EQ(boss.ySpeed, -12.4f);
    }
  }
  // xSpeed is preset to 7 each time: 909 and 989 set it to 0, 990 leaves the 7, and 991 sets 4.
  for (const auto& c : {std::pair{909, 0.0f}, std::pair{989, 0.0f}, std::pair{990, 7.0f}, std::pair{991, 4.0f}}) {
    boss.xSpeed = 7.0f;
    RunPhase(boss, c.first);
    EXPECT_EQ(boss.xSpeed, c.second) << "phase " << c.first;
  }
}

}  // namespace
}  // namespace bosstest
