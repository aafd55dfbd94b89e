// What the timelines share: the game's wrapping hashes, the last-third test,
// volleys from the muzzle, emitters and their patterns, the steady set.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "boss/boss_fixture.h"
#include "boss/boss_timeline.h"
#include "common/wrapped_int.h"
#include "world/shot_record.h"

namespace bosstest {
namespace {

// Checks the helpers the boss timelines are built on. WrappedInt gives two's-complement wraparound
// and truncating division, and the phase hashes are computed with it. IsBossLastThird matches
// gauge < max / 3 in integer arithmetic. On BossFixture's boss, the tests cover FireVolley's
// mirroring, emitters driven by SetLastPattern and SetLastExpiry, and the steady, plain and
// releasing expiry sets. They also cover pattern drift, jumps and leaps ended by StopAloft, bombs
// fired into player one's shot ring, ChooseBossTarget and AngleToPlayerDegrees.
TEST(WrappedIntTest, SumsAndProductsWrapAndQuotientsTruncateTowardZero) {
  EXPECT_EQ((WrappedInt(INT_MAX) + 1).value, INT_MIN);
  EXPECT_EQ((WrappedInt(INT_MIN) - 1).value, INT_MAX);
  // 100000 * 100000 = 10000000000, less 2 * 4294967296, leaves 1410065408.
  EXPECT_EQ((WrappedInt(100000) * 100000).value, 1410065408);
  EXPECT_EQ((WrappedInt(-7) / 2).value, -3);
  EXPECT_EQ((WrappedInt(-7) % 3).value, -1);   // the sign of the dividend
  // This quotient overflows int, but WrappedInt returns INT_MIN and a remainder of 0 instead.
  EXPECT_EQ((WrappedInt(INT_MIN) / -1).value, INT_MIN);
  EXPECT_EQ((WrappedInt(INT_MIN) % -1).value, 0);
}

// A hashed ring angle: q = ((p div 7 + 7)(p div 3 + 3)) mod 1177, q(q + 3) + 720.
TEST(WrappedIntTest, PhaseHashOfTheRingsLandsOnItsWorkedValues) {
  const struct {
    int phase, angle;
  } cases[] = {{120, 1068840}, {130, 1326670}, {286, 1159570}, {325, 1384870}};
  for (const auto& c : cases) {
    // Phase 120: 120/7 + 7 = 24 and 120/3 + 3 = 43. Their product 1032 is under 1177, so q = 1032,
    // and 1032 * 1035 + 720 = 1068840.
    const WrappedInt q = (WrappedInt(c.phase) / 7 + 7) * (WrappedInt(c.phase) / 3 + 3) % 1177;
    EXPECT_EQ((q * (q + 3) + 720).value, c.angle) << c.phase;
  }
}

// A four-term product that wraps negative, and sums of it that wrap again.
TEST(WrappedIntTest, WrappedProductGivesNegativeRemainders) {
  const int p = 595;
  // The factors are 395, 186, 3378 and 62. Their true product is 15387262920, which wraps only at
  // the last multiply, giving 15387262920 - 3 * 4294967296 - 4294967296.
  const WrappedInt g = (WrappedInt(7 * p) / 11 + 17) * ((5 * p) / 17 + 11) * ((17 * p) / 3 + 7) * (p / 10 + 3);
  EXPECT_EQ(g.value, -1792606264);
  // -1792606264 % 160 takes the dividend's sign and gives -24, so the result is 730 - 24 = 706.
  EXPECT_EQ((g % 160 + 730).value, 706);
  // g / 2 is -896303132. The sum -2688909396 wraps to 1606057900, whose remainder is 140, so 730 +
  // 140 = 870.
  EXPECT_EQ(((g + g / 2) % 160 + 730).value, 870);
  // g / 3 truncates to -597535421. The sum wraps to 1904825611, whose remainder is 11, so 730 + 11
  // = 741.
  EXPECT_EQ(((g + g / 3) % 160 + 730).value, 741);
}

TEST(BossLastThirdTest, BelowAThirdOfTheFullGaugeStrictly) {
  // 100 / 3 is 33, so 33 is not below a third but 32 is; a full gauge of 0 never counts.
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
    // The volley's first bullet lands at the ring index taken before the call.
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
  // SetUpBoss left the boss in slot 1, so the emitter takes slot 2.
  ASSERT_EQ(lastEnemyIndex, 2);
  EnemyRecord& e = enemies[2];
  EXPECT_EQ(e.enemyKind, ENEMY_KIND_INVISIBLE);
  EXPECT_EQ(e.aiClass, 31);
  EXPECT_EQ(e.header.x, 700.0f);   // no size: the centre is the point itself
  EXPECT_EQ(e.header.y, 85.0f);
  EXPECT_EQ(e.edgeRule, 4);
  EXPECT_EQ(e.bulletKind, 30400);
  SetLastPattern({.patternKind = 1, .count = 1, .speed = 2.0f, .angle = 630.0f, .firstFrame = 10});
  // 630 + 180 = 810, and the last frame defaults to 100000.
  EXPECT_EQ(e.shotPattern.angleDeg[0], 810.0f);   // stored + 180
  EXPECT_EQ(e.shotPattern.firstFrame[0], 10);
  EXPECT_EQ(e.shotPattern.lastFrame[0], 100000);
  // The boss's own pattern was not touched; the expiry calls no longer reach it.
  boss.shotPattern.patternKind[0] = 7;
  SetLastExpiry(STEADY_EXPIRY_SET);
  EXPECT_EQ(boss.shotPattern.patternKind[0], 7);
  EXPECT_EQ(e.shotPattern.patternKind[0], 1);
}

// Both sets clear the expiry volley and leave what volleys read back at
// rest; the plain set has no speed change and no accelTime.
TEST_F(BossTimelineTest, SteadyAndPlainSetsLeaveWhatVolleysReadBackAtRest) {
  const struct {
    const ExpirySet* set;
    float speedAccel;
    int accelTime;
  } cases[] = {{&STEADY_EXPIRY_SET, -0.1f, 40}, {&PLAIN_EXPIRY_SET, 0.0f, 0}};
  for (const auto& c : cases) {
    EnemyRecord& boss = SetUpBoss(ENEMY_KIND_SKELO);
    boss.expiryKind = 3;
    // The last spawned enemy is the boss in slot 1, so SetLastExpiry writes to its pattern.
    SetLastExpiry(*c.set);
    EXPECT_EQ(boss.expiryKind, 0);
    EXPECT_EQ(boss.shotPattern.patternKind[0], 1);
    EXPECT_EQ(boss.shotPattern.angleDeg[0], 180.0f);
    EXPECT_EQ(boss.shotPattern.xAccel[0], 0.0f);
    EXPECT_EQ(boss.shotPattern.yAccel[0], 0.0f);
    EXPECT_EQ(boss.shotPattern.angularVel[0], 0.0f);
    EXPECT_EQ(boss.shotPattern.speedAccel[0], c.speedAccel);
    EXPECT_EQ(boss.shotPattern.accelTime[0], c.accelTime);
  }
}

TEST_F(BossTimelineTest, PatternDriftReadsTheBosssXAccelerationAndTurnOnly) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_VUB);
  boss.shotPattern.xAccel[0] = 0.25f;
  boss.shotPattern.yAccel[0] = 0.5f;
  boss.shotPattern.angularVel[0] = -3.0f;
  const Volley v = WithPatternDrift(boss, {.pattern = 2, .speed = 4.0f, .yAccel = 0.3f, .shotType = 22504});
  EXPECT_EQ(v.xAccel, 0.25f);
  EXPECT_EQ(v.turn, -3.0f);
  // The volley's own yAccel of 0.3 wins over the pattern's 0.5; only xAccel and the turn come from
  // the pattern.
  EXPECT_EQ(v.yAccel, 0.3f);
  EXPECT_EQ(v.pattern, 2);
  EXPECT_EQ(v.speed, 4.0f);
  EXPECT_EQ(v.shotType, 22504);
}

TEST_F(BossTimelineTest, StopAloftHoldsTheBossWhereItIsInTheAir) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_VUB);
  boss.header.airborne = 1;
  boss.xSpeed = 2.5f;
  boss.ySpeed = -6.0f;
  boss.yAccel = 0.4f;
  StopAloft(boss);
  const float y = boss.header.y;
  // Twenty full frames leave y unchanged and the boss airborne, so StopAloft cleared gravity as
  // well as speed.
  RunFrames(20);
  EXPECT_EQ(boss.header.y, y);
  EXPECT_EQ(boss.header.airborne, 1);
  EXPECT_EQ(boss.xSpeed, 0.0f);
}

TEST_F(BossTimelineTest, BombsLeaveInFrontOfTheBossIntoPlayerOnesShotRing) {
  const struct {
    int facing;
    int count;
    float spread;
    float x;
    std::vector<float> angles;
    float xAccel;
  } cases[] = {{0, 1, 0.0f, 971.0f, {240.0f}, 0.04f},
               {1, 1, 0.0f, 1029.0f, {-60.0f}, -0.04f},
               {0, 3, 30.0f, 971.0f, {225.0f, 240.0f, 255.0f}, 0.04f},
               {1, 2, 20.0f, 1029.0f, {-70.0f, -50.0f}, -0.04f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = SetUpBoss(ENEMY_KIND_VUB);
    boss.header.x = 1000.0f;
    boss.header.y = 300.0f;
    boss.header.facing = c.facing;
    boss.aimAngle = 12.0f;
    boss.angleOffset = 3.0f;
    players[0].shotExpirySpawnSet.patternKind = 7;
    // Starting the ring at 0 lets shots[from + i] be indexed without a wrap.
    shotRingIndex = 0;
    const int from = shotRingIndex;
    // Bombs leave 29 px ahead and 5 px up, at 971 or 1029 and 295. With facing 1 the base angle
    // 240 mirrors to -60. A spread is centred on the base angle: three bombs over 30 land at 225,
    // 240 and 255, and two over 20 land at -70 and -50.
    ThrowBossBombs(boss, 29.0f, 5.0f, c.count, c.spread, 240.0f);
    ASSERT_EQ(shotRingIndex, from + c.count) << "facing " << c.facing;
    for (int i = 0; i < c.count; ++i) {
      const ShotRecord& s = shots[from + i];
      EXPECT_EQ(s.header.state, 1);
      EXPECT_EQ(s.header.x, c.x);
      EXPECT_EQ(s.header.y, 295.0f);
      EXPECT_EQ(s.angleDeg, c.angles[i]);
      EXPECT_EQ(s.header.speed, 11.0f);
      EXPECT_EQ(s.xAccel, c.xAccel);
      EXPECT_EQ(s.yAccel, 0.5f);
      EXPECT_EQ(s.accelTime, 111350);
      EXPECT_EQ(s.shotType, 22200);
      EXPECT_EQ(s.damage, 50);
      EXPECT_EQ(s.kind, 3);
      EXPECT_EQ(s.pierceRule, 100);
      EXPECT_EQ(s.expirySpawn.patternKind, 7);   // player 1's expiry set
    }
    EXPECT_EQ(boss.aimAngle, 12.0f);   // mode 0 leaves the angle states alone
    EXPECT_EQ(boss.angleOffset, 3.0f);
  }
}

TEST_F(BossTimelineTest, ReleasingSetReachesOnlyTheBulletsFiredBeforeExpiryOff) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_VOSTA);
  ExpiryOff();
  // The copy is taken after ExpiryOff so the pattern can be compared with that reset state.
  const EnemyRecord reset = boss;
  SetLastExpiry(ReleasingExpirySet({.kind = 2, .count = 17, .spread = 360.0f, .speed = 6.0f, .angle = 720.0f,
                                    .speedAccel = 0.05f, .accelTime = 32, .shotType = 36300}));
  // The pattern is the entrance reset's but for its kind.
  EXPECT_EQ(boss.shotPattern.patternKind[0], 1);
  boss.shotPattern.patternKind[0] = reset.shotPattern.patternKind[0];
  EXPECT_EQ(std::memcmp(&boss.shotPattern, &reset.shotPattern, sizeof(ShotPattern)), 0);
  EXPECT_EQ(boss.expiryKind, 2);
  const int from = enemyBulletRingIndex;
  FireVolley(boss, {.speed = 3.0f, .angle = 180.0f, .accelTime = 60, .shotType = 30403});
  // The second bullet carries expiry kind 0, so each bullet keeps the expiry in force when it was
  // fired.
  ExpiryOff();
  FireVolley(boss, {.speed = 3.0f, .angle = 180.0f, .accelTime = 60, .shotType = 30403});
  const ExpirySpawn& e = Bullet(from, 0).expirySpawn;
  EXPECT_EQ(e.patternKind, 2);
  EXPECT_EQ(e.count, 17);
  EXPECT_EQ(e.spreadDeg, 360.0f);
  EXPECT_EQ(e.speed, 6.0f);
  // The stored 720 plus 180, as with the emitter's pattern angle.
  EXPECT_EQ(e.angleDeg, 900.0f);
  EXPECT_EQ(e.speedAccel, 0.05f);
  EXPECT_EQ(e.accelTime, 32);
  EXPECT_EQ(e.shotType, 36300);
  EXPECT_EQ(e.param1, 0.0f);
  EXPECT_EQ(e.aimMode, 0.0f);
  EXPECT_EQ(Bullet(from, 1).expirySpawn.patternKind, 0);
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

TEST_F(BossTimelineTest, JumpTowardTheMiddleOnlyFromTheGroundThenHang) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_HARVEO);
  boss.header.x = 1200.0f;
  boss.header.airborne = 1;
  boss.xSpeed = 3.0f;
  EXPECT_FALSE(JumpTowardRoomMiddle(boss, 30, -13.0f));
  EXPECT_EQ(boss.xSpeed, 3.0f);   // in the air: neither the speed nor the jump
  boss.header.airborne = 0;
  EXPECT_TRUE(JumpTowardRoomMiddle(boss, 30, -13.0f));
  // -8 per frame over 30 frames covers 240 px, taking the boss from 1200 to 960.
  EXPECT_EQ(boss.xSpeed, -8.0f);
  EXPECT_EQ(boss.ySpeed, -13.0f);
  EXPECT_EQ(boss.header.airborne, 1);

  boss.yAccel = 0.3f;
  StopAloft(boss, 0.00001f);
  EXPECT_EQ(boss.ySpeed, 0.0f);
  EXPECT_EQ(boss.yAccel, 0.0f);
  EXPECT_EQ(boss.xSpeed, 0.00001f);
  StopAloft(boss);
  EXPECT_EQ(boss.xSpeed, 0.0f);
}

TEST_F(BossTimelineTest, LeapsTowardAPointFromTheGroundAndHangsAtTheTop) {
  EnemyRecord& boss = SetUpBoss(ENEMY_KIND_VOSTA);
  boss.header.x = 1080.0f;
  boss.header.airborne = 1;
  boss.xSpeed = 2.0f;
  boss.yAccel = 0.4f;
  EXPECT_FALSE(LeapFromGround(boss, 960.0f, 30.0f, -15.0f, 0.3f));
  EXPECT_EQ(boss.xSpeed, 2.0f);
  EXPECT_EQ(boss.yAccel, 0.4f);
  boss.header.airborne = 0;
  EXPECT_TRUE(LeapFromGround(boss, 960.0f, 30.0f, -15.0f, 0.3f));
  // (960 - 1080) / 30 = -4.
  EXPECT_EQ(boss.xSpeed, -4.0f);
  EXPECT_EQ(boss.ySpeed, -15.0f);
  EXPECT_EQ(boss.yAccel, 0.3f);
  StopAloft(boss, 0.00001f);
  EXPECT_EQ(boss.xSpeed, 0.00001f);
  EXPECT_EQ(boss.ySpeed, 0.0f);
  EXPECT_EQ(boss.yAccel, 0.0f);
  EXPECT_EQ(boss.header.airborne, 1);
}

TEST_F(BossTimelineTest, ChosenTargetFollowsThePlayModeAndDrawsOnlyForTwo) {
  playMode = PLAY_MODE_FIRST;
  EXPECT_EQ(ChooseBossTarget(), 0);
  playMode = PLAY_MODE_SECOND;
  EXPECT_EQ(ChooseBossTarget(), 1);
  playMode = PLAY_MODE_BOTH;
  platform::ResetRand();
  // The first two values of the reset generator, each taken modulo 2.
  EXPECT_EQ(ChooseBossTarget(), 41 % 2);
  EXPECT_EQ(ChooseBossTarget(), 18467 % 2);
}

TEST_F(BossTimelineTest, AngleToAPlayerInDegrees) {
  PlacePlayer(0, 1100.0f, 300.0f);
  EXPECT_EQ(AngleToPlayerDegrees(0, 1000.0f, 300.0f), 0.0f);
  // Angles are measured with y pointing down, so a player directly below the point is at 90
  // degrees.
  EXPECT_NEAR(AngleToPlayerDegrees(0, 1100.0f, 200.0f), 90.0f, 1e-3f);
  EXPECT_NEAR(AngleToPlayerDegrees(0, 1200.0f, 300.0f), 180.0f, 1e-3f);
}

}  // namespace
}  // namespace bosstest
