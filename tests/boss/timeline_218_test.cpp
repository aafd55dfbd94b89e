// Kind 218 (stage 1631): the hashed fans of the hops, the crossing streams
// and their last-third replacement, the seven bullets that each carry their
// own bursting set, and the stepping rings of the last third.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"
#include "support/sound_log.h"
#include "world/resources.h"

namespace bosstest {
namespace {

using testsupport::CountSounds;

class Timeline218Test : public BossFixture {
 protected:
  // Every test in this file runs on stage 1631, so only the difficulty changes from one Enter to
  // the next.
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1631, d); }
  // Listening is stopped before the base teardown because two tests turn sound listening on, and a
  // failed ASSERT inside their loops returns before their own StopListeningToSounds call.
  void TearDown() override {
    testsupport::StopListeningToSounds();
    BossFixture::TearDown();
  }
};

// At each difficulty the single phase 70 must fire counts[d] bullets, with the first and last
// bullets symmetric about 624.
TEST_F(Timeline218Test, HashedFanOf70) {
  const int counts[4] = {2, 4, 5, 6};   // 70 mod 3 = 1, + difficulty + 1, + 1 above 0
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    // The ring index is saved before the phase so that FiredSince(from) and Bullet(from, i) cover
    // only what this phase fired.
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 70);
    ASSERT_EQ(FiredSince(from), counts[d]) << "difficulty " << d;
    // H29 = 25: spread 145 around H31 = 12: 624; speed (2 + 25 / 15) df.
    const EnemyBulletRecord& first = Bullet(from, 0);
    // The last bullet sits at index counts[d] - 1, so at difficulty 0 the two bullets are the two
    // ends of the fan.
    const EnemyBulletRecord& last = Bullet(from, counts[d] - 1);
    // Half of the 145 spread is 72.5, so the fan runs from 551.5 to 696.5.
    EXPECT_FLOAT_EQ(first.angleDeg, 624.0f - 72.5f);
    EXPECT_FLOAT_EQ(last.angleDeg, 624.0f + 72.5f);
    EXPECT_NEAR(first.header.speed, 2.0f + 25.0f / 15.0f, 1e-4f);   // the same at every difficulty
    EXPECT_EQ(first.shotType, 11502);   // (70 div 5) mod 4 = 2
    EXPECT_EQ(first.yAccel, 0.1f);
    EXPECT_EQ(first.accelTime, 50);
    EXPECT_EQ(boss.attackPoseTimer, 16);
  }
}

// Phases 70, 75, …, 145 and 300, 305, …, 375 give sixteen volleys per hop, 32 in all over phases 0
// to 399.
TEST_F(Timeline218Test, HopsFireEveryFiveFramesWhileTheySink) {
  EnemyRecord& boss = Enter(1);
  std::vector<int> expected;
  for (int p = 70; p < 150; p += 5) expected.push_back(p);
  for (int p = 300; p < 380; p += 5) expected.push_back(p);
  EXPECT_EQ(FiringPhases(boss, 0, 400, 0), expected);
}

// The gauge is emptied at 700. Before that, only type 22800 bullets may fire, on multiples of
// crossingStep. From then until 899, only type 11503 may fire, on multiples of fallingStep.
TEST_F(Timeline218Test, GaugeFallingAt700StopsTheCrossingStreamsAtOnce) {
  const int crossingStep[4] = {8, 5, 5, 4};
  const int fallingStep[4] = {7, 7, 5, 5};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    std::vector<int> crossing;
    std::vector<int> falling;
    for (int p = 500; p < 990; ++p) {
      // The gauge is cleared before RunPhase(700), so phase 700 already runs in the last third.
      // 700 is a multiple of 4 and 5, so a crossing stream would show there if the stop were late.
      if (p == 700) bossGaugeHp = 0;
      const int from = enemyBulletRingIndex;
      RunPhase(boss, p);
      int crossed = 0;
      int fell = 0;
      for (int i = 0; i < FiredSince(from); ++i) {
        crossed += Bullet(from, i).shotType == 22800 ? 1 : 0;
        fell += Bullet(from, i).shotType == 11503 ? 1 : 0;
      }
      if (crossed != 0) crossing.push_back(p);
      if (fell != 0) falling.push_back(p);
      // A firing phase must give exactly four crossing bullets or two falling ones. Any other
      // non-zero count fails here.
      EXPECT_EQ(crossed, crossed != 0 ? 4 : 0);
      EXPECT_EQ(fell, fell != 0 ? 2 : 0);
    }
    std::vector<int> expectedCrossing;
    std::vector<int> expectedFalling;
    // At difficulty 0 the step is 8, so the list runs 504, 512, …, 696, since 500 is not a
    // multiple of 8.
    for (int p = 500; p < 700; ++p)
      if (p % crossingStep[d] == 0) expectedCrossing.push_back(p);
    // At difficulty 0 the step is 7, so the list runs 700, 707, …, 896, because 700 = 7 × 100 and
    // 7 × 128 = 896 is the last multiple of 7 below 900.
    for (int p = 700; p < 900; ++p)
      if (p % fallingStep[d] == 0) expectedFalling.push_back(p);
    EXPECT_EQ(crossing, expectedCrossing) << "difficulty " << d;
    EXPECT_EQ(falling, expectedFalling) << "difficulty " << d;
  }
}

TEST_F(Timeline218Test, FallingBulletsStartAtHashedPointsAlongTheMuzzleHeight) {
  EnemyRecord& boss = Enter(0);
  bossGaugeHp = 0;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 700);
  ASSERT_EQ(FiredSince(from), 2);
  // H641 = 131, H641b = 111, H17 = 13 at phase 700.
  EXPECT_EQ(Bullet(from, 0).header.x, 131.0f + boss.muzzleX - 320.0f);
  EXPECT_EQ(Bullet(from, 1).header.x, 111.0f + boss.muzzleX - 320.0f);
  // Only the second bullet's height is checked against muzzleY; both x values are offsets from
  // muzzleX - 320.
  EXPECT_EQ(Bullet(from, 1).header.y, boss.muzzleY);
  EXPECT_EQ(Bullet(from, 0).angleDeg, 11433.0f);
  EXPECT_EQ(Bullet(from, 1).angleDeg, 11433.0f);
}

// A phase counts as a laser fan only when its first new bullet is of type 34700. The fans must
// come at 500, 650 and 800, 150 phases apart, at every difficulty.
TEST_F(Timeline218Test, LaserFansOfTheLastThird) {
  const int lasers[4] = {5, 7, 7, 9};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    bossGaugeHp = 0;
    std::vector<int> phases;
    for (int p = 500; p < 900; ++p) {
      const int from = enemyBulletRingIndex;
      enemyBulletSoundCooldown = 0;
      RunPhase(boss, p);
      if (FiredSince(from) == 0 || Bullet(from, 0).shotType != 34700) continue;
      phases.push_back(p);
      int n = 0;
      while (n < FiredSince(from) && Bullet(from, n).shotType == 34700) ++n;
      EXPECT_EQ(n, lasers[d]);
      EXPECT_EQ(Bullet(from, 0).damage, 40);
    }
    EXPECT_EQ(phases, (std::vector<int>{500, 650, 800})) << "difficulty " << d;
  }
}

// Difficulties 0, 1 and 3 are swept from 990 to 1699. Every firing phase must give seven type
// 30400 bullets, each with its own expiry set of shot type 22500 + i.
TEST_F(Timeline218Test, SevenBulletsEachCarryTheirOwnBurstingShotType) {
  for (int d : {0, 1, 3}) {
    EnemyRecord& boss = Enter(d);
    boss.header.facing = 0;
    shotSounds[9] = LoadSound("lentro_echo.wav");
    testsupport::ListenToSounds();
    std::vector<int> fans;
    std::vector<int> echoes;
    for (int p = 990; p < 1700; ++p) {
      const int from = enemyBulletRingIndex;
      // Counting the echo sound before and after RunPhase attributes each new play to that exact
      // phase.
      const int heard = CountSounds("sddata\\lentro_echo.wav");
      RunPhase(boss, p);
      if (CountSounds("sddata\\lentro_echo.wav") > heard) echoes.push_back(p);
      // The per-bullet sets must never leave an expiry kind on the boss itself, so it is checked
      // after every phase.
      EXPECT_EQ(boss.expiryKind, 0);
      if (FiredSince(from) == 0) continue;
      fans.push_back(p);
      ASSERT_EQ(FiredSince(from), 7);
      for (int i = 0; i < 7; ++i) {
        const EnemyBulletRecord& b = Bullet(from, i);
        EXPECT_EQ(b.shotType, 30400);
        // The seven angles step by 20: 11550, 11570, …, 11670.
        EXPECT_EQ(b.angleDeg, static_cast<float>(11550 + 20 * i));
        EXPECT_EQ(b.accelTime, 50);
        EXPECT_EQ(b.expirySpawn.patternKind, 2);
        // The burst ring size is 17, 19 and 23 at difficulties 0, 1 and 3.
        EXPECT_EQ(b.expirySpawn.count, 2 * d + 17);
        EXPECT_EQ(b.expirySpawn.shotType, 22500 + i);
        EXPECT_EQ(b.expirySpawn.accelTime, 222222);
      }
    }
    // Each echo comes 50 phases after its fan. Difficulty 0 fires every 200 phases and the others
    // every 100.
    if (d == 0) {
      EXPECT_EQ(fans, (std::vector<int>{1100, 1300}));
      EXPECT_EQ(echoes, (std::vector<int>{1150, 1350}));
    } else {
      EXPECT_EQ(fans, (std::vector<int>{1100, 1200, 1300, 1400})) << "difficulty " << d;
      EXPECT_EQ(echoes, (std::vector<int>{1150, 1250, 1350, 1450})) << "difficulty " << d;
    }
    // Listening is switched off before the next difficulty's Enter; the next pass turns it back
    // on.
    testsupport::StopListeningToSounds();
  }
}

// The boss is set one frame before the 1100 fan at difficulty 1 (age 130 + 1099), which the ASSERT
// on seven bullets confirms.
TEST_F(Timeline218Test, BurstingBulletBecomesAnAimedRingAtAge50) {
  EnemyRecord& boss = Enter(1);
  // Hovering high, as the jump of 1060 leaves it, so that the bullets that
  // fly down stay in the view until they burst.
  boss.header.y = 150.0f;
  boss.header.airborne = 1;
  boss.ySpeed = boss.yAccel = 0.0f;
  boss.age = 130 + 1099;
  const int from = enemyBulletRingIndex;
  RunFrame();
  ASSERT_EQ(FiredSince(from), 7);
  // One firing frame, then 48, then one more brings the bullets to age 50. The ring index is taken
  // just before that last frame, so FiredSince(rings) counts only the burst.
  RunFrames(48);
  const int rings = enemyBulletRingIndex;
  RunFrame();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Bullet(from, i).header.state, 0) << i;
  // At difficulty 1 each burst ring has 2 × 1 + 17 = 19 bullets, so the seven parents give at
  // least 133.
  ASSERT_GE(FiredSince(rings), 7 * 19);
  // Ring i starts at 19 × i and carries its parent's shot type, so the rings come out in parent
  // order.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Bullet(rings, 19 * i).shotType, 22500 + i) << i;
}

// At difficulty 0 with the gauge empty, each firing phase from 990 to 1199 must give a ring of
// exactly 8. The phase, shot type and accelTime of each ring's first bullet are recorded.
TEST_F(Timeline218Test, LastThirdRingsAtDifficultyZeroStartAt1106Falling) {
  EnemyRecord& boss = Enter(0);
  bossGaugeHp = 0;
  shotSounds[9] = LoadSound("lentro_echo.wav");
  testsupport::ListenToSounds();
  struct Ring {
    int phase, shotType, accelTime;
  };
  std::vector<Ring> rings;
  std::vector<int> echoes;
  for (int p = 990; p < 1200; ++p) {
    const int from = enemyBulletRingIndex;
    const int heard = CountSounds("sddata\\lentro_echo.wav");
    RunPhase(boss, p);
    if (CountSounds("sddata\\lentro_echo.wav") > heard) echoes.push_back(p);
    if (FiredSince(from) == 0) continue;
    ASSERT_EQ(FiredSince(from), 8);
    rings.push_back({p, Bullet(from, 0).shotType, Bullet(from, 0).accelTime});
  }
  ASSERT_GE(rings.size(), 4u);
  // 1106 mod 28 = 14: the falling ring; 1120: the first rising one.
  EXPECT_EQ(rings[0].phase, 1106);
  EXPECT_EQ(rings[0].shotType, 22504);
  EXPECT_EQ(rings[0].accelTime, 222220);
  // The rings come every 14 phases: 1106, 1120, 1134.
  EXPECT_EQ(rings[1].phase, 1120);
  EXPECT_EQ(rings[1].shotType, 22505);
  EXPECT_EQ(rings[2].phase, 1134);
  // From 1160 the rings live no longer than their first frame's rules.
  EXPECT_EQ(rings[4].phase, 1162);
  EXPECT_EQ(rings[4].accelTime, 0);
  EXPECT_EQ(echoes[0], 1106);
  EXPECT_EQ(echoes[1], 1120);
  EXPECT_EQ(boss.attackPoseTimer, 16);   // the rising ring of 1176 poses
}

}  // namespace
}  // namespace bosstest
