// Kind 217 (stage 1581): the announced forward sets, the rotating stream of
// the middle window, the bullets that burst into rings in the last third and
// the turning streams of the last window.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"
#include "support/sound_log.h"
#include "world/resources.h"

namespace bosstest {
namespace {

using testsupport::CountSounds;

// Fixture for the stage-1581 boss, with helpers that collect the firing phases and build expected
// phase lists.
class Timeline217Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1581, d); }
  // Sound capture is stopped before the base teardown, so no test's listening carries into the
  // next.
  void TearDown() override {
    testsupport::StopListeningToSounds();
    BossFixture::TearDown();
  }

  // The phases of [first, last) on which the boss frame alone fires, and the
  // bullets each fired.
  struct Firing {
    // phases and bullets are parallel: entry i of bullets is the count fired on phases[i].
    std::vector<int> phases;
    std::vector<int> bullets;
  };
  // The phases run in increasing order on the same boss, one RunPhase each; phases that fire
  // nothing are left out of both lists.
  static Firing Fire(EnemyRecord& boss, int first, int last) {
    Firing f;
    for (int p = first; p < last; ++p) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, p);
      if (FiredSince(from) == 0) continue;
      f.phases.push_back(p);
      f.bullets.push_back(FiredSince(from));
    }
    return f;
  }
  // last is included only when first + k × step reaches it; Steps(603, 909, 9) ends exactly at 909
  // with 35 entries.
  static std::vector<int> Steps(int first, int last, int step) {
    std::vector<int> v;
    for (int p = first; p <= last; p += step) v.push_back(p);
    return v;
  }
};

TEST_F(Timeline217Test, ForwardSetsGrowWithTheDifficultyAndComeTenFramesAfterTheirSound) {
  const std::vector<int> sets = {60, 220, 240, 362, 380, 398};
  const int perSet[4] = {1, 1, 3, 5};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    // Facing 0 is what gives the first bullet its angle of 180.
    boss.header.facing = 0;
    // The sound is loaded into attack slot 17 before listening starts, so its plays can be counted
    // by its path.
    attackSounds[17] = LoadSound("vosta_attack.wav");
    testsupport::ListenToSounds();
    std::vector<int> announced;
    Firing f;
    for (int p = 0; p < 400; ++p) {
      // The count is taken before the phase, so a rise is attributed to phase p.
      const int heard = CountSounds("sddata\\vosta_attack.wav");
      const int from = enemyBulletRingIndex;
      RunPhase(boss, p);
      EXPECT_EQ(boss.holdMode, HOLD_MODE_STILL);
      // A set fires ten frames after its sound: a sound heard at 50 is the set of 60.
      if (CountSounds("sddata\\vosta_attack.wav") > heard) announced.push_back(p + 10);
      if (FiredSince(from) == 0) continue;
      f.phases.push_back(p);
      f.bullets.push_back(FiredSince(from));
      EXPECT_EQ(Bullet(from, 0).angleDeg, 180.0f);   // straight ahead first
      EXPECT_EQ(Bullet(from, 0).shotType, 26400);
      if (d == 3) {
        // At difficulty 3 a set has five bullets, and the fifth is 10 degrees off straight ahead.
        EXPECT_EQ(Bullet(from, 4).angleDeg, 170.0f);
      }
    }
    EXPECT_EQ(f.phases, sets) << "difficulty " << d;
    EXPECT_EQ(f.bullets, std::vector<int>(sets.size(), perSet[d])) << "difficulty " << d;
    EXPECT_EQ(announced, sets) << "difficulty " << d;
  }
}

TEST_F(Timeline217Test, MiddleStreamFires35TimesFromDifficultyOneAnd17AtZero) {
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    boss.header.facing = 0;
    // The whole middle window, 400..989, is run on one boss.
    const Firing all = Fire(boss, 400, 990);
    // The hexagons of 500, 650 and 800 aside, every firing frame is the stream's.
    Firing stream;
    for (size_t i = 0; i < all.phases.size(); ++i) {
      // These three phases are the hexagons, left out of the stream.
      if (all.phases[i] == 500 || all.phases[i] == 650 || all.phases[i] == 800) continue;
      stream.phases.push_back(all.phases[i]);
      stream.bullets.push_back(all.bullets[i]);
    }
    // From difficulty 1 the stream fires every 9 frames from 603 to 909; at 0, every 18 frames
    // from 612 to 900.
    const std::vector<int> expected = d >= 1 ? Steps(603, 909, 9) : Steps(612, 900, 18);
    EXPECT_EQ(stream.phases, expected) << "difficulty " << d;
    // Two bullets per volley times d + 1 volleys: 4 at difficulty 1 and 8 at difficulty 3.
    // Difficulty 0 fires a single bullet.
    const int perFrame = d >= 1 ? 2 * (d + 1) : 1;
    EXPECT_EQ(stream.bullets, std::vector<int>(expected.size(), perFrame)) << "difficulty " << d;
  }
  EXPECT_EQ(Steps(603, 909, 9).size(), 35u);
  EXPECT_EQ(Steps(612, 900, 18).size(), 17u);
}

TEST_F(Timeline217Test, StreamTurnsWithThePhaseAndPairsAreThirtyDegreesApart) {
  EnemyRecord& boss = Enter(0);
  int from = enemyBulletRingIndex;
  RunPhase(boss, 612);
  ASSERT_EQ(FiredSince(from), 1);
  // The stream angle is 720 plus 1.25 × phase: 612 × 1.25 = 765.
  EXPECT_EQ(Bullet(from, 0).angleDeg, 720.0f + 765.0f);
  EXPECT_EQ(Bullet(from, 0).shotType, 30503);
  EXPECT_EQ(boss.attackPoseTimer, 16);

  // From difficulty 1 two bullets a volley, 180 degrees apart, and a second
  // volley turned by 30.
  Enter(1);
  from = enemyBulletRingIndex;
  RunPhase(boss, 603);
  ASSERT_EQ(FiredSince(from), 4);
  // At 603, 1.25 × 603 = 753.75. The pair sits 90 either side, and the second volley starts 30
  // further on, at 750.
  EXPECT_FLOAT_EQ(Bullet(from, 0).angleDeg, 720.0f + 753.75f - 90.0f);
  EXPECT_FLOAT_EQ(Bullet(from, 1).angleDeg, 720.0f + 753.75f + 90.0f);
  EXPECT_FLOAT_EQ(Bullet(from, 2).angleDeg, 750.0f + 753.75f - 90.0f);
}

TEST_F(Timeline217Test, HexagonIsTwelveVolleysInSixDirectionsTurnedAt650) {
  for (int phase : {500, 650}) {
    EnemyRecord& boss = Enter(2);
    boss.header.facing = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    // Seven spray bullets at difficulty 2; each direction fires its spray first and its single
    // bullet last, 8 bullets in all.
    const int spray = 2 + 5;
    ASSERT_EQ(FiredSince(from), 6 * (spray + 1));
    const float turn = phase == 650 ? 30.0f : 0.0f;
    const float directions[] = {720, 900, 780, 840, 660, 600};
    for (int k = 0; k < 6; ++k) {
      // The single bullet of direction k is the last of its group of eight.
      const EnemyBulletRecord& single = Bullet(from, k * (spray + 1) + spray);
      EXPECT_EQ(single.shotType, 36100);
      EXPECT_EQ(single.angleDeg, directions[k] + turn);
      EXPECT_EQ(single.accelTime, 22230);
      EXPECT_EQ(Bullet(from, k * (spray + 1)).shotType, 36200);
    }
  }
}

TEST_F(Timeline217Test, InTheLastThirdOnlyThreeBulletsCarryTheBurstingSet) {
  for (int d : {0, 3}) {
    EnemyRecord& boss = Enter(d);
    bossGaugeHp = 0;
    int carriers = 0;
    int fired = 0;
    for (int p = 400; p < 990; ++p) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, p);
      for (int i = 0; i < FiredSince(from); ++i) {
        const ExpirySpawn& e = Bullet(from, i).expirySpawn;
        ++fired;
        // Bullets without an expiry pattern are counted but not checked.
        if (e.patternKind == 0) continue;
        ++carriers;
        EXPECT_TRUE(p == 500 || p == 650 || p == 800) << p;
        EXPECT_EQ(Bullet(from, i).shotType, 30403);
        EXPECT_EQ(e.count, 17);
        EXPECT_EQ(e.shotType, 36300);
        // The ring's accelTime is 27 at difficulty 0 and 32 from difficulty 1.
        EXPECT_EQ(e.accelTime, d >= 1 ? 32 : 27);
        EXPECT_EQ(e.angleDeg, 900.0f);
      }
      // Every phase leaves boss.expiryKind at 0, so the set rides only on the three carriers.
      EXPECT_EQ(boss.expiryKind, 0) << p;
    }
    EXPECT_EQ(carriers, 3) << "difficulty " << d;
    EXPECT_GT(fired, carriers);
  }
}

TEST_F(Timeline217Test, LastThirdBulletEndsAtItsAge60InARingOfSeventeen) {
  EnemyRecord& boss = Enter(1);
  bossGaugeHp = 0;
  // The next frame is phase 500, which fires the single carrier.
  boss.age = 130 + 499;
  const int from = enemyBulletRingIndex;
  RunFrame();
  ASSERT_EQ(FiredSince(from), 1);
  const EnemyBulletRecord& single = Bullet(from, 0);
  // 58 more frames bring the carrier to age 59, still alive.
  RunFrames(58);
  EXPECT_EQ(single.age, 59);
  EXPECT_NE(single.header.state, 0);
  // Taken just before the burst frame, so the ring is counted from here.
  const int ring = enemyBulletRingIndex;
  RunFrame();
  EXPECT_EQ(single.header.state, 0);
  ASSERT_GE(FiredSince(ring), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(Bullet(ring, i).shotType, 36300) << i;
  // The ring has exactly seventeen bullets of type 36300.
  EXPECT_NE(Bullet(ring, 17).shotType, 36300);
}

TEST_F(Timeline217Test, LastThirdEchoFramesOnlyPlayTheSoundTwice) {
  EnemyRecord& boss = Enter(1);
  bossGaugeHp = 0;
  shotSounds[38] = LoadSound("vosta_echo.wav");
  testsupport::ListenToSounds();
  for (int phase : {560, 710, 860}) {
    const int from = enemyBulletRingIndex;
    const int heard = CountSounds("sddata\\vosta_echo.wav");
    RunPhase(boss, phase);
    EXPECT_EQ(FiredSince(from), 0);
    // Each echo phase plays the echo sound twice and fires nothing.
    EXPECT_EQ(CountSounds("sddata\\vosta_echo.wav"), heard + 2) << phase;
  }
}

TEST_F(Timeline217Test, LastWindowStreamsByDifficultyInAndOutOfTheLastThird) {
  // Outside the last third: four frames of every six, c bullets each.
  std::vector<int> fourOfSix;
  // A phase fires when phase % 6 is 0 to 3: 1100 % 6 = 2 fires, 1102 % 6 = 4 does not.
  for (int p = 1100; p < 1600; ++p)
    if (p % 6 < 4) fourOfSix.push_back(p);
  const int c[4] = {1, 3, 3, 4};
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      if (lastThird) bossGaugeHp = 0;
      // Firing starts only at 1100, so 990..1099 must stay silent.
      const Firing f = Fire(boss, 990, 1700);
      if (lastThird) {
        // Every 8 frames: (1592 − 1104) / 8 + 1 = 62 phases, each with 2 × (d + 2) bullets, so 4
        // at difficulty 0.
        EXPECT_EQ(f.phases, Steps(1104, 1592, 8)) << "difficulty " << d;
        EXPECT_EQ(f.phases.size(), 62u);
        EXPECT_EQ(f.bullets, std::vector<int>(62, 2 * (d + 2))) << "difficulty " << d;
      } else {
        EXPECT_EQ(f.phases, fourOfSix) << "difficulty " << d;
        EXPECT_EQ(f.bullets, std::vector<int>(fourOfSix.size(), c[d])) << "difficulty " << d;
      }
    }
  }
}

TEST_F(Timeline217Test, LastWindowAnglesAreRoundedFloatProducts) {
  EnemyRecord& boss = Enter(0);
  int from = enemyBulletRingIndex;
  RunPhase(boss, 1101);
  ASSERT_EQ(FiredSince(from), 1);
  // The exact float comparison needs the bullet angle to come from this same product, in this
  // order.
  EXPECT_EQ(Bullet(from, 0).angleDeg, 720.0f + 1101.0f * 45.1f / 10.0f);
  EXPECT_EQ(Bullet(from, 0).shotType, 22500);

  // In the last third two counter-turning rings of two, around 5760 plus and
  // minus phase x 20.7 / 10.
  bossGaugeHp = 0;
  from = enemyBulletRingIndex;
  RunPhase(boss, 1104);
  ASSERT_EQ(FiredSince(from), 4);
  // 1104 × 20.7 / 10 ≈ 2285.28; one ring is turned by +turn, the other by −turn.
  const float turn = 1104.0f * 20.7f / 10.0f;
  // Each ring of two starts 90 before its centre; index 2 begins the counter-turning ring.
  EXPECT_FLOAT_EQ(Bullet(from, 0).angleDeg, 5760.0f + turn - 90.0f);
  EXPECT_EQ(Bullet(from, 0).angularVel, -3.0f);
  EXPECT_EQ(Bullet(from, 0).shotType, 30500);
  EXPECT_FLOAT_EQ(Bullet(from, 2).angleDeg, 5760.0f - turn - 90.0f);
  EXPECT_EQ(Bullet(from, 2).angularVel, 3.0f);
  EXPECT_EQ(Bullet(from, 2).shotType, 30501);
}

TEST_F(Timeline217Test, JumpsTowardTheMiddleAndStopsAloft) {
  EnemyRecord& boss = Enter(1);
  boss.header.airborne = 0;
  RunPhase(boss, 440);
  // The jump covers the distance to x 960 in 40 frames. Likewise, −15 + 0.375 × 40 = 0, so the
  // climb ends as the boss reaches the middle.
  EXPECT_EQ(boss.xSpeed, (960.0f - boss.header.x) / 40.0f);
  EXPECT_EQ(boss.ySpeed, -15.0f);
  EXPECT_EQ(boss.yAccel, 0.375f);
  RunPhase(boss, 480);
  // At 480, forty frames on, the stop keeps a tiny non-zero xSpeed.
  EXPECT_EQ(boss.xSpeed, 0.00001f);
  EXPECT_EQ(boss.ySpeed, 0.0f);
  EXPECT_EQ(boss.yAccel, 0.0f);
}

}  // namespace
}  // namespace bosstest
