// What the timelines share: the game's wrapping hashes, the last-third test,
// volleys from the muzzle, emitters and their patterns, the steady set.
#include <gtest/gtest.h>

#include <climits>

#include "boss/boss_fixture.h"
#include "boss/boss_timeline.h"
#include "common/wrapped_int.h"

namespace bosstest {
namespace {

TEST(WrappedIntTest, SumsAndProductsWrapAndQuotientsTruncateTowardZero) {
  EXPECT_EQ((WrappedInt(INT_MAX) + 1).value, INT_MIN);
  EXPECT_EQ((WrappedInt(INT_MIN) - 1).value, INT_MAX);
  EXPECT_EQ((WrappedInt(100000) * 100000).value, 1410065408);
  EXPECT_EQ((WrappedInt(-7) / 2).value, -3);
  EXPECT_EQ((WrappedInt(-7) % 3).value, -1);   // the sign of the dividend
  EXPECT_EQ((WrappedInt(INT_MIN) / -1).value, INT_MIN);
  EXPECT_EQ((WrappedInt(INT_MIN) % -1).value, 0);
}

// A hashed ring angle: q = ((p div 7 + 7)(p div 3 + 3)) mod 1177, q(q + 3) + 720.
TEST(WrappedIntTest, PhaseHashOfTheRingsLandsOnItsWorkedValues) {
  const struct {
    int phase, angle;
  } cases[] = {{120, 1068840}, {130, 1326670}, {286, 1159570}, {325, 1384870}};
  for (const auto& c : cases) {
    const WrappedInt q = (WrappedInt(c.phase) / 7 + 7) * (WrappedInt(c.phase) / 3 + 3) % 1177;
    EXPECT_EQ((q * (q + 3) + 720).value, c.angle) << c.phase;
  }
}

// A four-term product that wraps negative, and sums of it that wrap again.
TEST(WrappedIntTest, WrappedProductGivesNegativeRemainders) {
  const int p = 595;
  const WrappedInt g = (WrappedInt(7 * p) / 11 + 17) * ((5 * p) / 17 + 11) * ((17 * p) / 3 + 7) * (p / 10 + 3);
  EXPECT_EQ(g.value, -1792606264);
  EXPECT_EQ((g % 160 + 730).value, 706);
  EXPECT_EQ(((g + g / 2) % 160 + 730).value, 870);
  EXPECT_EQ(((g + g / 3) % 160 + 730).value, 741);
}

TEST(BossLastThirdTest, BelowAThirdOfTheFullGaugeStrictly) {
  EXPECT_FALSE(IsBossLastThird(33, 100));
  EXPECT_TRUE(IsBossLastThird(32, 100));
  EXPECT_FALSE(IsBossLastThird(100, 300));
  EXPECT_TRUE(IsBossLastThird(99, 300));
  EXPECT_FALSE(IsBossLastThird(0, 0));
}

class BossTimelineTest : public BossFixture {};

TEST_F(BossTimelineTest, VolleysLeaveTheMuzzleAndFollowTheFacing) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_TOLKA);
  boss.muzzleX = 1000.0f;
  boss.muzzleY = 300.0f;
  const struct {
    int facing;
    float angle, flies;
  } cases[] = {{0, 0.0f, 0.0f}, {1, 0.0f, 180.0f}, {1, 720.0f, 720.0f}, {1, 90.0f, 90.0f}, {1, 360.0f, -180.0f}};
  for (const auto& c : cases) {
    boss.header.facing = c.facing;
    const int slot = enemyBulletRingIndex;
    FireVolley(boss, {.speed = 2.0f, .angle = c.angle, .accelTime = 20, .shotType = 22500});
    const EnemyBulletRecord& b = enemyBullets[slot];
    EXPECT_EQ(b.header.x, 1000.0f);
    EXPECT_EQ(b.header.y, 300.0f);
    EXPECT_EQ(b.angleDeg, c.flies) << c.facing << " " << c.angle;
  }
}

TEST_F(BossTimelineTest, AnEmitterTakesTheLastSlotAndThePatternCallsAfterIt) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_QUESNA);
  SpawnEmitter(700.0f, 85.0f, 4, 30400);
  ASSERT_EQ(lastEnemyIndex, 2);
  EnemyRecord& e = enemies[2];
  EXPECT_EQ(e.enemyKind, ENEMY_KIND_INVISIBLE);
  EXPECT_EQ(e.aiClass, 31);
  EXPECT_EQ(e.header.x, 700.0f);   // no size: the centre is the point itself
  EXPECT_EQ(e.header.y, 85.0f);
  EXPECT_EQ(e.edgeRule, 4);
  EXPECT_EQ(e.bulletKind, 30400);
  SetLastPattern({.patternKind = 1, .count = 1, .speed = 2.0f, .angle = 630.0f, .firstFrame = 10});
  EXPECT_EQ(e.shotPattern.angleDeg[0], 810.0f);   // stored + 180
  EXPECT_EQ(e.shotPattern.firstFrame[0], 10);
  EXPECT_EQ(e.shotPattern.lastFrame[0], 100000);
  // The boss's own pattern was not touched; the expiry calls no longer reach it.
  boss.shotPattern.patternKind[0] = 7;
  SetLastExpiry(STEADY_EXPIRY_SET);
  EXPECT_EQ(boss.shotPattern.patternKind[0], 7);
  EXPECT_EQ(e.shotPattern.patternKind[0], 1);
}

TEST_F(BossTimelineTest, SteadySetLeavesWhatVolleysReadBackAtRest) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_SKELO);
  boss.expiryKind = 3;
  SetLastExpiry(STEADY_EXPIRY_SET);
  EXPECT_EQ(boss.expiryKind, 0);
  EXPECT_EQ(boss.shotPattern.patternKind[0], 1);
  EXPECT_EQ(boss.shotPattern.angleDeg[0], 180.0f);
  EXPECT_EQ(boss.shotPattern.xAccel[0], 0.0f);
  EXPECT_EQ(boss.shotPattern.yAccel[0], 0.0f);
  EXPECT_EQ(boss.shotPattern.angularVel[0], 0.0f);
  EXPECT_EQ(boss.shotPattern.speedAccel[0], -0.1f);
}

TEST_F(BossTimelineTest, JumpsOnlyFromTheGround) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_TOLKA);
  boss.header.airborne = 1;
  boss.ySpeed = 2.0f;
  EXPECT_FALSE(JumpFromGround(boss, -10.4f));
  EXPECT_EQ(boss.ySpeed, 2.0f);
  boss.header.airborne = 0;
  EXPECT_TRUE(JumpFromGround(boss, -10.4f));
  EXPECT_EQ(boss.ySpeed, -10.4f);
  EXPECT_EQ(boss.header.airborne, 1);
}

TEST_F(BossTimelineTest, ChosenTargetFollowsThePlayModeAndDrawsOnlyForTwo) {
  playMode = PLAY_MODE_FIRST;
  EXPECT_EQ(ChooseBossTarget(), 0);
  playMode = PLAY_MODE_SECOND;
  EXPECT_EQ(ChooseBossTarget(), 1);
  playMode = PLAY_MODE_BOTH;
  platform::ResetRand();
  EXPECT_EQ(ChooseBossTarget(), 41 % 2);
  EXPECT_EQ(ChooseBossTarget(), 18467 % 2);
}

TEST_F(BossTimelineTest, AngleToAPlayerInDegrees) {
  PlacePlayer(0, 1100.0f, 300.0f);
  EXPECT_EQ(AngleToPlayerDegrees(0, 1000.0f, 300.0f), 0.0f);
  EXPECT_NEAR(AngleToPlayerDegrees(0, 1100.0f, 200.0f), 90.0f, 1e-3f);
  EXPECT_NEAR(AngleToPlayerDegrees(0, 1200.0f, 300.0f), 180.0f, 1e-3f);
}

}  // namespace
}  // namespace bosstest
