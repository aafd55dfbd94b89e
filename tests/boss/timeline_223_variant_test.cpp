// Kind 223 in stage 2001, the last boss: the hashed edge points and their
// wrapped products, the falling rows, the fan bursts and what their bullets
// turn into, the circling emitters of the last third, the fast shots, the
// rain and its wrapped hash, the four-way rings and the target toggle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline223VariantTest : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(2001, d); }
  // The bullets one phase fires, from the ring's position before it.
  static int FiredAt(EnemyRecord& boss, int phase) {
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    return FiredSince(from);
  }
};

TEST_F(Timeline223VariantTest, EdgeBulletAppearsAtTheHashedPointBehindTheFacing) {
  // At difficulty 3 and phase 76 the hash is 1042; its y product wraps to a
  // negative value, so the bullet starts 127 px above the room.
  const struct {
    int facing;
    float x;
    float angle;
  } cases[] = {{0, 1253.0f, 180.0f}, {1, 667.0f, 0.0f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(3);
    boss.header.facing = c.facing;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 76);
    ASSERT_EQ(FiredSince(from), 1) << "facing " << c.facing;
    const EnemyBulletRecord& b = Bullet(from, 0);
    EXPECT_EQ(b.header.x, c.x);
    EXPECT_EQ(b.header.y, -127.0f);
    EXPECT_EQ(b.angleDeg, c.angle);
    EXPECT_EQ(b.header.speed, 0.0f);
    EXPECT_EQ(b.speedAccel, 0.7f);
    EXPECT_EQ(b.shotType, 29400);
    EXPECT_EQ(boss.attackPoseTimer, 16);
  }
}

TEST_F(Timeline223VariantTest, FallingRowsCloseInFromTheEdgesByTheDifficultysStep) {
  const struct {
    int difficulty;
    int bullets;
    int lastPhase;
  } cases[] = {{0, 10, 368}, {3, 18, 380}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    const int from = enemyBulletRingIndex;
    int last = -1;
    for (int p = 300; p < 400; ++p) {
      if (FiredAt(boss, p) > 0) last = p;
    }
    ASSERT_EQ(FiredSince(from), c.bullets) << "difficulty " << c.difficulty;
    EXPECT_EQ(last, c.lastPhase);
    const EnemyBulletRecord& left = Bullet(from, c.bullets - 2);
    const EnemyBulletRecord& right = Bullet(from, c.bullets - 1);
    EXPECT_EQ(left.header.x, static_cast<float>(4 * last - 560));
    EXPECT_EQ(right.header.x, static_cast<float>(2480 - 4 * last));
    EXPECT_EQ(left.header.y, 32.0f);
    EXPECT_EQ(left.angleDeg, 810.0f);
    EXPECT_EQ(left.shotType, 29500);
  }
}

TEST_F(Timeline223VariantTest, FanBurstsAlternateTheirShotAndLeaveTheFastFansPlain) {
  const struct {
    int difficulty;
    int phase;
    int bursting;   // bullets carrying a release
    int plain;      // fast fans
    int releasedType;
  } cases[] = {
      {0, 550, 4, 0, 22500},   // block 11: odd
      {0, 600, 4, 8, 22504},   // block 12: even, and a frame of three
      {0, 582, 0, 8, 0},       // past the burst's 30 frames at difficulty 0
      {3, 582, 4, 8, 22500},   // within its 38 at difficulty 3
      {0, 551, 0, 0, 0},       // odd frames fire no pair
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    ASSERT_EQ(FiredSince(from), c.bursting + c.plain) << "phase " << c.phase;
    for (int i = 0; i < c.bursting; ++i) {
      const EnemyBulletRecord& b = Bullet(from, i);
      EXPECT_EQ(b.shotType, c.releasedType);
      EXPECT_EQ(b.expirySpawn.patternKind, 2);
      EXPECT_EQ(b.expirySpawn.shotType, c.releasedType);
      EXPECT_EQ(b.expirySpawn.speed, 7.0f * difficultyFactor);
      EXPECT_EQ(b.accelTime, 40);
    }
    for (int i = c.bursting; i < c.bursting + c.plain; ++i) {
      EXPECT_EQ(Bullet(from, i).shotType, 22503);
      EXPECT_EQ(Bullet(from, i).expirySpawn.patternKind, 0);
    }
    EXPECT_EQ(boss.expiryKind, 0);
  }
}

TEST_F(Timeline223VariantTest, CirclingEmittersFallSilentAtTheEndOfEachCycle) {
  // r = (phase - 500) mod 133; nothing fires from r = 85 + 4 x difficulty on.
  const struct {
    int difficulty;
    int phase;
    int bullets;
  } cases[] = {
      {0, 582, 6},   // r 82: the still shots and the outward ones
      {0, 585, 0},   // r 85
      {0, 630, 0},   // r 130
      {0, 633, 3},   // r 0 again: still shots only (633 mod 6 is 3)
      {0, 765, 0},   // r 132
      {3, 594, 3},   // r 94 < 97
      {3, 597, 0},   // r 97
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    EnterLastThird();
    EXPECT_EQ(FiredAt(boss, c.phase), c.bullets) << "difficulty " << c.difficulty << " phase " << c.phase;
  }
}

TEST_F(Timeline223VariantTest, CirclingEmittersFireOutwardFromTheirRadius) {
  EnemyRecord& boss = Enter(0);
  EnterLastThird();
  const int phase = 576;   // r 76, radius 129.2; a frame of both kinds at difficulty 0
  const int from = enemyBulletRingIndex;
  RunPhase(boss, phase);
  ASSERT_EQ(FiredSince(from), 6);
  const float radius = 76.0f * 1.7f;
  for (int m = 0; m < 3; ++m) {
    const EnemyBulletRecord& still = Bullet(from, m);
    const EnemyBulletRecord& outward = Bullet(from, 3 + m);
    EXPECT_EQ(still.shotType, 23403);
    EXPECT_EQ(still.expirySpawn.patternKind, 2);
    EXPECT_EQ(still.expirySpawn.shotType, 23403);
    EXPECT_EQ(still.expirySpawn.speedAccel, 0.15f);
    EXPECT_EQ(outward.shotType, 30500);
    EXPECT_EQ(outward.expirySpawn.patternKind, 0);
    // The outward bullet starts where the still one did, at the radius, and
    // heads away from the boss's centre.
    EXPECT_EQ(outward.header.x, still.header.x);
    EXPECT_EQ(outward.header.y, still.header.y);
    const double dx = outward.header.x - boss.header.x;
    const double dy = outward.header.y - boss.header.y;
    EXPECT_NEAR(std::hypot(dx, dy), radius, 1e-3);
    // The game turns radians into degrees with 57.295826, a little over
    // 180 / pi: a hundredth of a degree covers it.
    const double heading = std::remainder(outward.angleDeg - 720.0 - std::atan2(dy, dx) * 180.0 / M_PI, 360.0);
    EXPECT_NEAR(heading, 0.0, 0.01) << "emitter " << m;
  }
  // Two emitters a third of a turn apart.
  const double a0 = std::atan2(Bullet(from, 0).header.y - boss.header.y, Bullet(from, 0).header.x - boss.header.x);
  const double a1 = std::atan2(Bullet(from, 1).header.y - boss.header.y, Bullet(from, 1).header.x - boss.header.x);
  EXPECT_NEAR(std::remainder((a1 - a0) * 180.0 / M_PI, 360.0), 120.0, 1e-3);
  EXPECT_EQ(boss.expiryKind, 0);
}

TEST_F(Timeline223VariantTest, FastShotAt1122SlowsToAStopAndDrops) {
  // H240 is 225: speed (225 + 60) / 20 = 14.25, heading 225 / 2.8 left of up.
  EnemyRecord& boss = Enter(0);
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1122);
  ASSERT_EQ(FiredSince(from), 2);   // the circling emitter's shot, then the fast one
  EXPECT_EQ(Bullet(from, 0).shotType, 23400);
  const EnemyBulletRecord& b = Bullet(from, 1);
  EXPECT_EQ(b.shotType, 30503);
  EXPECT_EQ(b.angleDeg, 630.0f - 225.0f / 2.8f);
  const float speed = 14.25f * difficultyFactor;
  EXPECT_FLOAT_EQ(b.header.speed, speed * 0.85f);
  EXPECT_EQ(b.speedAccel, -speed / 40.0f);
  EXPECT_EQ(b.accelTime, 40);
  EXPECT_EQ(b.expirySpawn.patternKind, 1);
  EXPECT_EQ(b.expirySpawn.angleDeg, 810.0f);   // 630 as the set stores it: down
  EXPECT_EQ(b.expirySpawn.speedAccel, 0.2f);
  EXPECT_EQ(b.expirySpawn.accelTime, 30);
  EXPECT_EQ(b.expirySpawn.shotType, 29500);
  EXPECT_EQ(boss.expiryKind, 0);
}

TEST_F(Timeline223VariantTest, RainStartsAtItsHashedPointsAboveTheRoom) {
  // 1110: the hash is 426. 1554: the product has wrapped, the hash is -60
  // and the remainders turn negative; 1300 likewise (-167), with the third
  // bullet of each group at difficulty 3.
  const struct {
    int difficulty;
    int phase;
    std::vector<float> xs;
    std::vector<float> groupAngles;   // stored + 180
  } cases[] = {
      {0, 1110, {846, 903, 1000, 1097, 705, 705, 1251, 1251}, {2043, 2033, 2217, 2207}},
      {0, 1554, {800, 897, 954, 1051, 699, 699, 1245, 1245}, {2441, 2454, 2615, 2631}},
      {3, 1300, {813, 870, 967, 1024, 672, 672, 672, 1218, 1218, 1218}, {2200, 2198, 2187, 2374, 2351, 2361}},
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    EnterLastThird();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    ASSERT_EQ(FiredSince(from), static_cast<int>(c.xs.size())) << "phase " << c.phase;
    for (size_t i = 0; i < c.xs.size(); ++i) {
      const EnemyBulletRecord& b = Bullet(from, static_cast<int>(i));
      EXPECT_EQ(b.header.x, c.xs[i]) << "phase " << c.phase << " bullet " << i;
      EXPECT_EQ(b.header.y, -16.0f);
      EXPECT_EQ(b.shotType, 30400);
      EXPECT_EQ(b.accelTime, 65);
      if (i < 4) {
        // Each loop bullet bursts into an aimed shot of its own look.
        EXPECT_EQ(b.expirySpawn.patternKind, 2);
        EXPECT_EQ(b.expirySpawn.shotType, 22501 + static_cast<int>(i));
      } else {
        EXPECT_EQ(b.expirySpawn.patternKind, 1);
        EXPECT_EQ(b.expirySpawn.shotType, 22500);
        EXPECT_EQ(b.expirySpawn.angleDeg, c.groupAngles[i - 4]) << "phase " << c.phase << " bullet " << i;
      }
    }
    EXPECT_EQ(boss.expiryKind, 0);
  }
}

TEST_F(Timeline223VariantTest, FourWayRingsGrowWithTheDifficulty) {
  const struct {
    int difficulty;
    std::vector<int> shotTypes;
    int ring;
  } cases[] = {{0, {30503, 30500}, 23}, {2, {30503, 30500, 30501}, 31}, {3, {30503, 30500, 30501, 30502}, 31}};
  const float dx[] = {52.0f, -52.0f, 0.0f, 0.0f};
  const float dy[] = {0.0f, 0.0f, -32.0f, 32.0f};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 1880);
    const int rings = static_cast<int>(c.shotTypes.size());
    ASSERT_EQ(FiredSince(from), rings * c.ring) << "difficulty " << c.difficulty;
    for (int k = 0; k < rings; ++k) {
      const EnemyBulletRecord& first = Bullet(from, k * c.ring);
      EXPECT_EQ(first.shotType, c.shotTypes[k]);
      EXPECT_EQ(first.header.x, boss.header.x + dx[k]);
      EXPECT_EQ(first.header.y, boss.header.y + dy[k]);
    }
  }
}

TEST_F(Timeline223VariantTest, TargetTogglesAtPhaseOneForThatFrameOnly) {
  EnemyRecord& boss = Enter(1);
  playMode = PLAY_MODE_FIRST;
  boss.age = 130;   // the next frame is phase 1
  RunFrame();
  EXPECT_EQ(boss.patternPhase, 1);
  EXPECT_EQ(boss.targetPlayer, 1);   // player 2's record, even playing alone
  RunFrame();
  EXPECT_EQ(boss.targetPlayer, 0);
}

TEST_F(Timeline223VariantTest, LastPhasesOfThePeriodRunNothing) {
  for (bool lastThird : {false, true}) {
    EnemyRecord& boss = Enter(3);
    if (lastThird) EnterLastThird();
    boss.xSpeed = 1.5f;
    boss.yAccel = 0.2f;
    boss.edgeRule = 7;
    const int from = enemyBulletRingIndex;
    for (int p = 2200; p < 2310; ++p) RunPhase(boss, p);
    EXPECT_EQ(FiredSince(from), 0);
    EXPECT_EQ(boss.xSpeed, 1.5f);
    EXPECT_EQ(boss.yAccel, 0.2f);
    EXPECT_EQ(boss.edgeRule, 7);
  }
}

}  // namespace
}  // namespace bosstest
