// Kind 211 (stage 241): the bombs and the last third's extra throws, the
// turning sprays, and which bullets of the hover split.
#include <gtest/gtest.h>

#include "boss/boss_fixture.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/shot_record.h"

namespace bosstest {
namespace {

class Timeline211Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(241, d); }
};

TEST_F(Timeline211Test, SpraysFireOnNineEighteenEighteenAndThirtySixFramesTwoVolleysAFrameFromDifficultyTwo) {
  const int frames[] = {9, 18, 18, 36};
  const int volleysPerFrame[] = {1, 1, 2, 2};
  for (int d = 0; d < 4; ++d) {
    for (int start : {600, 800}) {
      EnemyRecord& boss = Enter(d);
      int firing = 0;
      int bullets = 0;
      for (int phase = start - 10; phase < start + 50; ++phase) {
        const int from = enemyBulletRingIndex;
        RunPhase(boss, phase);
        firing += FiredSince(from) > 0 ? 1 : 0;
        bullets += FiredSince(from);
      }
      SCOPED_TRACE(testing::Message() << "difficulty " << d << ", spray from " << start);
      EXPECT_EQ(firing, frames[d]);
      EXPECT_EQ(bullets, frames[d] * volleysPerFrame[d] * 2);   // two layers a volley
    }
  }
}

// Angles above 360 keep their direction whatever the facing; the second
// spray's first stream reaches 360 at difficulty 3 and is mirrored from there.
TEST_F(Timeline211Test, SprayStreamsTurnStepByStepAndOnlyAnglesUpTo360FollowTheFacing) {
  const struct {
    int difficulty, phase, facing;
    float first, second;
    int firstType, secondType;
  } cases[] = {
      {0, 608, 1, 530.0f, 0.0f, 22503, 0},          // k 2: 450 + 40 k
      {2, 602, 1, 470.0f, 650.0f, 22503, 22504},     // k 1: 450 + 20 k, 630 + 20 k
      {3, 829, 0, 375.0f, 555.0f, 22500, 22501},     // k 29: 810 - 15 k, 990 - 15 k
      {3, 830, 0, 360.0f, 540.0f, 22500, 22501},     // k 30
      {3, 830, 1, -180.0f, 540.0f, 22500, 22501},    // 360 mirrored to 180 - 360
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    boss.header.facing = c.facing;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    const int streams = c.difficulty >= 2 ? 2 : 1;
    ASSERT_EQ(FiredSince(from), 2 * streams) << "phase " << c.phase;
    for (int layer = 0; layer < 2; ++layer) {
      EXPECT_EQ(Bullet(from, layer).angleDeg, c.first) << "phase " << c.phase;
      EXPECT_EQ(Bullet(from, layer).shotType, c.firstType);
      if (streams == 2) {
        EXPECT_EQ(Bullet(from, 2 + layer).angleDeg, c.second) << "phase " << c.phase;
        EXPECT_EQ(Bullet(from, 2 + layer).shotType, c.secondType);
      }
    }
  }
}

// throw(a): one bomb at difficulty 0 and 1, two at 2, three at 3; throw1(a)
// none at difficulty 0; the rows of 74, 174, 274, 1000 and 1060 only in the
// last third.
TEST_F(Timeline211Test, BombsByDifficultyAndTheLastThirdsExtraThrows) {
  const struct {
    int phase;
    bool lastThirdOnly, throw1;
  } rows[] = {{64, false, false},  {74, true, false},   {164, false, false}, {174, true, false},
              {264, false, true},  {274, true, true},   {970, false, false}, {985, false, true},
              {1000, true, false}, {1030, false, false}, {1045, false, true}, {1060, true, false}};
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      if (lastThird) bossGaugeHp = 0;
      for (const auto& r : rows) {
        boss.attackPoseTimer = 0;
        const int shots = shotRingIndex;
        const int bullets = enemyBulletRingIndex;
        RunPhase(boss, r.phase);
        const bool throws = (lastThird || !r.lastThirdOnly) && (d > 0 || !r.throw1);
        SCOPED_TRACE(testing::Message() << "difficulty " << d << ", last third " << lastThird << ", phase "
                                        << r.phase);
        EXPECT_EQ(ShotsSince(shots), throws ? (d <= 1 ? 1 : d) : 0);
        EXPECT_EQ(boss.attackPoseTimer, throws ? 16 : 0);
        EXPECT_EQ(enemyBulletRingIndex, bullets);   // player shots, not enemy bullets
      }
    }
  }
}

// On 410 the fan (under the plain set) fires first, then the pair and, in
// the last third, the second pair, under the splitting set; the frame ends
// with the plain set. Only the pairs release a bullet, at 10 and 20 frames.
TEST_F(Timeline211Test, FansNeverSplitAndPairsDo) {
  EnemyRecord& boss = Enter(1);
  bossGaugeHp = 0;
  boss.age = 130 + 409;
  const int from = enemyBulletRingIndex;
  RunFrames(1);
  ASSERT_EQ(boss.patternPhase, 410);
  ASSERT_EQ(FiredSince(from), 3 + 2 + 2);
  const int accelTimes[] = {0, 0, 0, 20, 20, 10, 10};
  for (int i = 0; i < 7; ++i) {
    const EnemyBulletRecord& b = Bullet(from, i);
    EXPECT_EQ(b.expirySpawn.patternKind, i < 3 ? 0 : 2) << "bullet " << i;
    EXPECT_EQ(b.accelTime, accelTimes[i]) << "bullet " << i;
  }
  EXPECT_EQ(boss.expiryKind, 0);
  boss.age = 130 + 469;   // 470 to 499 fire nothing
  const int later = enemyBulletRingIndex;
  RunFrames(25);
  ASSERT_EQ(FiredSince(later), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Bullet(later, i).shotType, 22504);
    EXPECT_EQ(Bullet(later, i).expirySpawn.patternKind, 0);
  }
}

// One bomb at difficulty 1: 29 px ahead of the centre, rising forward at
// 240, 250 or 260 facing left, mirrored to -60, -70 or -80 facing right,
// drifting back at 0.04.
TEST_F(Timeline211Test, BombsLeaveAheadOfTheBossAtTheRowsAngleMirroredByTheFacing) {
  const struct {
    int phase;
    float angle;
  } rows[] = {{64, 240.0f}, {164, 250.0f}, {264, 260.0f}, {970, 240.0f}};
  for (int facing : {0, 1}) {
    for (const auto& r : rows) {
      EnemyRecord& boss = Enter(1);
      boss.header.facing = facing;
      const int from = shotRingIndex;
      RunPhase(boss, r.phase);
      ASSERT_EQ(ShotsSince(from), 1);
      const ShotRecord& s = shots[from];
      SCOPED_TRACE(testing::Message() << "facing " << facing << ", phase " << r.phase);
      EXPECT_EQ(s.header.x, boss.header.x + (facing == 1 ? 29.0f : -29.0f));
      EXPECT_EQ(s.header.y, boss.header.y);
      EXPECT_EQ(s.angleDeg, facing == 1 ? 180.0f - r.angle : r.angle);
      EXPECT_EQ(s.xAccel, facing == 1 ? -0.04f : 0.04f);
      EXPECT_EQ(s.yAccel, 0.5f);
      EXPECT_EQ(s.shotType, 22200);
    }
  }
}

// The bombs are player 1's shots: they fly through the player untouched.
TEST_F(Timeline211Test, BombsCrossingThePlayerLeaveItsHitPointsAlone) {
  EnemyRecord& boss = Enter(3);
  const int member = SlotMemberOf(players[0]);
  ASSERT_GE(member, 0);
  roster[member].hp = roster[member].maxHp = 100;
  boss.age = 130 + 63;
  const int from = shotRingIndex;
  RunFrames(1);
  ASSERT_EQ(ShotsSince(from), 3);
  PlacePlayer(0, shots[from + 1].header.x, shots[from + 1].header.y);
  RunFrames(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shots[from + i].header.state, 1) << "bomb " << i;
  EXPECT_EQ(roster[member].hp, 100);
}

}  // namespace
}  // namespace bosstest
