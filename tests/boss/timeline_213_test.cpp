// Kind 213 with the variant flag clear (stage 1001): the sweeping rings and
// their limits by difficulty, the grids and hashed shots of the drift, and
// the bursting and hash-varied rings of the last stretch.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "boss/boss_fixture.h"
#include "common/run_values.h"

namespace bosstest {
namespace {

// Enter and TearDown both clear bossVariantFlag, so every test here plays the timeline for the
// cleared flag, and a flag set by a test does not carry into the next.
class Timeline213Test : public BossFixture {
 protected:
  void TearDown() override {
    bossVariantFlag = 0;
    BossFixture::TearDown();
  }
  EnemyRecord& Enter(int d) {
    bossVariantFlag = 0;
    return BossFixture::Enter(1001, d);
  }
  // Lists first, first + step and so on, stopping below end, which is excluded; Every(10, 70, 120)
  // gives 70, 80, 90, 100 and 110.
  static std::vector<int> Every(int step, int first, int end) {
    std::vector<int> v;
    for (int p = first; p < end; p += step) v.push_back(p);
    return v;
  }
};

// Difficulty changes only where each sweep stops: the first fires from 70 up to firstEnd - 10 and
// the second from 230 up to secondEnd - 10. So difficulty 0 ends its first sweep at 110, and 1 to
// 3 end theirs at 140.
TEST_F(Timeline213Test, SweepsFireEveryTenFramesUpToTheirLimitByDifficulty) {
  const int firstEnd[4] = {120, 150, 150, 150};
  const int secondEnd[4] = {280, 320, 330, 380};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    EXPECT_EQ(FiringPhases(boss, 0, 200), Every(10, 70, firstEnd[d])) << "difficulty " << d;
    EXPECT_EQ(FiringPhases(boss, 200, 400), Every(10, 230, secondEnd[d])) << "difficulty " << d;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 70);
    // A sweep volley is one ring of 27 fired in two layers, so it gives 54 bullets; the pose timer
    // at 16 shows that the volley also starts the attack pose.
    EXPECT_EQ(FiredSince(from), 2 * 27);
    EXPECT_EQ(boss.attackPoseTimer, 16);
  }
}

TEST_F(Timeline213Test, FacingMirrorsTheSweepThroughItsAngle) {
  const struct {
    int facing;
    int phase;
    float centre;
  } cases[] = {{0, 100, 12020.0f}, {1, 100, 11020.0f}, {0, 300, 20940.0f}, {1, 300, 25140.0f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(3);
    boss.header.facing = c.facing;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    ASSERT_EQ(FiredSince(from), 54);
    // Bullet 13 of the 27 is the ring's centre, untouched by the facing.
    EXPECT_NEAR(Bullet(from, 13).angleDeg, c.centre, 0.01f) << "facing " << c.facing << ", phase " << c.phase;
  }
}

// d1 takes every second phase from h + 92 to h + 98, giving 592, 594, 596 and 598 for h 500. d3
// starts at h + 72 instead. Difficulty 0 fires no scatter shot at all.
TEST_F(Timeline213Test, ScatterShotsFollowTheirHashAndLimitByDifficulty) {
  const std::vector<int> none;
  std::vector<int> d1;
  std::vector<int> d3;
  for (int h : {500, 600, 700, 800}) {
    for (int p = h + 92; p < h + 100; p += 2) d1.push_back(p);
    for (int p = h + 72; p < h + 100; p += 2) d3.push_back(p);
  }
  const struct {
    int difficulty;
    std::vector<int> phases;
  } limits[] = {{0, none}, {1, d1}, {3, d3}};
  for (const auto& l : limits) {
    EnemyRecord& boss = Enter(l.difficulty);
    // The fourth argument limits the count to shots of type 30203, so grids fired in the same span
    // are not counted.
    EXPECT_EQ(FiringPhases(boss, 400, 990, 30203), l.phases) << "difficulty " << l.difficulty;
  }
  // One bullet at H mod 361 (mirrored for a boss facing right) that
  // releases one aimed bullet when its accelTime runs out.
  const struct {
    int phase;
    int facing;
    float angle;
  } shots[] = {{592, 0, 8.0f}, {592, 1, 172.0f}, {598, 0, 227.0f}, {598, 1, -47.0f}};
  // Facing right mirrors the angle to 180 minus it: 8 becomes 172 at 592, and 227 becomes -47 at
  // 598.
  for (const auto& s : shots) {
    EnemyRecord& boss = Enter(1);
    boss.header.facing = s.facing;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, s.phase);
    ASSERT_EQ(FiredSince(from), 1);
    const EnemyBulletRecord& b = Bullet(from, 0);
    EXPECT_EQ(b.angleDeg, s.angle) << s.phase;
    EXPECT_EQ(b.header.x, boss.header.x);   // from the centre
    EXPECT_EQ(b.accelTime, 40);
    EXPECT_EQ(b.expirySpawn.patternKind, 2);
    EXPECT_EQ(b.expirySpawn.count, 1);
    EXPECT_EQ(b.expirySpawn.shotType, 30203);
    EXPECT_EQ(boss.expiryKind, 0);   // switched off again in the same frame
  }
}

TEST_F(Timeline213Test, ScatterShotComesBeforeTheFourPointVolley) {
  EnemyRecord& boss = Enter(2);
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 590);
  // The scatter bullet takes index 0, so group k of the four-point volley starts at index 1 + 8k.
  // Each group starts 40 px from the centre at one of the four corners, in order.
  ASSERT_EQ(FiredSince(from), 1 + 4 * 8);
  EXPECT_EQ(Bullet(from, 0).shotType, 30203);
  const float corners[4][2] = {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
  for (int k = 0; k < 4; ++k) {
    const EnemyBulletRecord& b = Bullet(from, 1 + 8 * k);
    EXPECT_EQ(b.shotType, 22503);
    EXPECT_EQ(b.header.x, boss.header.x + corners[k][0]);
    EXPECT_EQ(b.header.y, boss.header.y + corners[k][1]);
  }
}

TEST_F(Timeline213Test, GridsLeaveOutTheCentreAndEdgeRingsStartOnTheEdges) {
  EnemyRecord& boss = Enter(0);
  const float x = boss.header.x;
  const float y = boss.header.y;
  // Both grids are 8 rows of 8 bullets, with row r starting at index 8r. Eight distinct origins,
  // none of them the centre, show that the centre is left out.
  const struct {
    int phase;
    float spacing;
    int shotType;
  } grids[] = {{499, 80.0f, 22503}, {540, 56.569088f, 22504}};
  for (const auto& g : grids) {
    const int from = enemyBulletRingIndex;
    RunPhase(boss, g.phase);
    ASSERT_EQ(FiredSince(from), 64);
    std::set<std::pair<float, float>> origins;
    for (int r = 0; r < 8; ++r) origins.insert({Bullet(from, 8 * r).header.x, Bullet(from, 8 * r).header.y});
    EXPECT_EQ(origins.size(), 8u);
    EXPECT_EQ(origins.count({x, y}), 0u);
    EXPECT_EQ(Bullet(from, 0).header.x, x + g.spacing);
    EXPECT_EQ(Bullet(from, 0).header.y, y + g.spacing);
    EXPECT_EQ(Bullet(from, 56).header.x, x - g.spacing);
    EXPECT_EQ(Bullet(from, 56).header.y, y - g.spacing);
    EXPECT_EQ(Bullet(from, 0).shotType, g.shotType);
  }
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 549);
  ASSERT_EQ(FiredSince(from), 32);
  // The edge rings start 113.138176 px from the centre, twice the second grid's spacing. Each
  // ring's first bullet is offset along one axis and takes 0 on the other.
  const float origins[4][2] = {{x - 113.138176f, 0}, {x + 113.138176f, 0}, {0, y + 113.138176f}, {0, y - 113.138176f}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Bullet(from, 8 * k).header.x, origins[k][0]);
    EXPECT_EQ(Bullet(from, 8 * k).header.y, origins[k][1]);
  }
}

TEST_F(Timeline213Test, LastThirdDriftFiresDenseRingsAndAimedShotsOnly) {
  for (int d : {0, 3}) {
    EnemyRecord& boss = Enter(d);
    // In the last third, every difficulty fires only every 50 frames, from 495 to 945.
    EnterLastThird();
    std::vector<int> expected;
    for (int p = 495; p < 960; p += 50) expected.push_back(p);
    EXPECT_EQ(FiringPhases(boss, 400, 990), expected) << "difficulty " << d;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 545);
    // The ring size depends on difficulty, so the volley at 545 has four rings and then one aimed
    // shot; at difficulty 3 that is 4 × 27 + 1 = 109 bullets, with the aimed shot at index 108.
    const int ring = std::vector<int>{19, 25, 25, 27}[d];
    ASSERT_EQ(FiredSince(from), 4 * ring + 1);
    EXPECT_EQ(Bullet(from, 0).shotType, 36402);
    EXPECT_EQ(Bullet(from, 4 * ring).shotType, 30403);
  }
}

TEST_F(Timeline213Test, BurstingFanCarriesItsRingUntilItsAccelTime) {
  const int ringSize[4] = {23, 29, 31, 33};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    const int from = enemyBulletRingIndex;
    // Phase 1100 fires three fans of type 30400. Each carries a ring set that is released when
    // accelTime 60 runs out, and the boss's expiryKind is cleared again within the same frame.
    RunPhase(boss, 1100);
    ASSERT_EQ(FiredSince(from), 3);
    for (int i = 0; i < 3; ++i) {
      const EnemyBulletRecord& b = Bullet(from, i);
      EXPECT_EQ(b.shotType, 30400);
      EXPECT_EQ(b.accelTime, 60);
      EXPECT_EQ(b.expirySpawn.patternKind, 12);
      EXPECT_EQ(b.expirySpawn.count, ringSize[d]) << "difficulty " << d;
      EXPECT_EQ(b.expirySpawn.param1, 2.0f);
      EXPECT_EQ(b.expirySpawn.shotType, 11500);
    }
    EXPECT_EQ(boss.expiryKind, 0);
    EXPECT_EQ(boss.attackPoseTimer, 16);
  }
  // In the last third, on multiples of 7 from 1100 (1099 is one too early),
  // three rings with no burst instead.
  EnemyRecord& boss = Enter(1);
  EnterLastThird();
  // Between 1090 and 1109 only 1106, which is 7 × 158, fires.
  EXPECT_EQ(FiringPhases(boss, 1090, 1110), (std::vector<int>{1106}));
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1106);
  // That is three plain rings of five; index 5k is the first bullet of ring k.
  ASSERT_EQ(FiredSince(from), 3 * 5);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Bullet(from, 5 * k).expirySpawn.patternKind, 0);
}

TEST_F(Timeline213Test, VariedRingTakesItsShapeFromTheHashOfThePhase) {
  EnemyRecord& boss = Enter(3);
  EnterLastThird();
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1400);
  // Hb = 654264: v = 4.7, 13 + 0 bullets over 330 degrees around 665784.
  ASSERT_EQ(FiredSince(from), 13);
  const EnemyBulletRecord& first = Bullet(from, 0);
  EXPECT_FLOAT_EQ(first.angleDeg, 665784.0f - 165.0f);
  EXPECT_FLOAT_EQ(Bullet(from, 12).angleDeg, 665784.0f + 165.0f);
  // The speed works out as 1.34 × 4.7 × difficultyFactor × 1.34. The deceleration -0.047 is v 4.7
  // divided by 100, negated.
  EXPECT_NEAR(first.header.speed, 1.34f * 4.7f * difficultyFactor * 1.34f, 1e-4f);
  EXPECT_FLOAT_EQ(first.speedAccel, -0.047f);
  EXPECT_EQ(first.accelTime, 200);
  EXPECT_EQ(first.shotType, 36400);
  // The varied ring repeats every 4 phases from 1400 to 1496, and nothing fires from 1500 to 1699.
  EXPECT_EQ(FiringPhases(boss, 1300, 1700), Every(4, 1400, 1500));
}

TEST_F(Timeline213Test, BeatenWithTheFlagClearTheBossIsBackOnReturn) {
  EnemyRecord& boss = Enter(1);
  // After three frames exactly one live body must remain with the defeated-body AI class, and the
  // room flag must be down.
  boss.hp = 10;   // the gauge empties and the boss falls
  RunFrames(3);
  int bodies = 0;
  for (const EnemyRecord& e : enemies)
    bodies += e.header.state != 0 && e.enemyKind == ENEMY_KIND_DWESKA && e.aiClass == AI_CLASS_DEFEATED_BODY;
  ASSERT_EQ(bodies, 1);
  EXPECT_EQ(bossRoom, 0);
  // Member 13 has not joined, so the room sets its boss up again.
  EnemyRecord& again = SetUpRoom(1001);
  EXPECT_EQ(bossRoom, 1);
  EXPECT_EQ(again.enemyKind, ENEMY_KIND_DWESKA);
  EXPECT_EQ(again.aiClass, 1);
  // The boss comes back fresh, with aiClass 1 and full hit points, and roster member 13 is still
  // not joined.
  EXPECT_EQ(again.hp, 5800);
  EXPECT_EQ(roster[13].joined, 0);
}

}  // namespace
}  // namespace bosstest
