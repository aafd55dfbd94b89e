// Kind 213 with the variant flag set (stage 1001): the hashed rings and the
// four that ask for a pseudo-random direction, the counter-turning fans and
// falling columns of the hover, the bursts of 93 shots that each carry their
// own expiry set, the shots from the four edges, and the flag choosing the
// timeline frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss/boss_fixture.h"
#include "common/run_values.h"
#include "world/object_header.h"
#include "world/resources.h"

namespace bosstest {
namespace {

class Timeline213VariantTest : public BossFixture {
 protected:
  void TearDown() override {
    bossVariantFlag = 0;
    BossFixture::TearDown();
  }
  EnemyRecord& Enter(int d) {
    bossVariantFlag = 1;
    return BossFixture::Enter(1001, d);
  }
};

TEST_F(Timeline213VariantTest, RingsFollowTheirHashUnlessItReachesAMillion) {
  const struct {
    int phase;
    int angle;
  } rings[] = {{70, 197410},   {80, 274770},   {90, 395730},   {100, 574524},  {110, 739458},
               {120, 1068840}, {130, 1326670}, {140, 22474},   {234, 788374},  {247, 2358},
               {260, 150100},  {273, 631948},  {286, 1159570}, {299, 85690},   {312, 563968},
               {325, 1384870}, {338, 195640},  {351, 915610},  {364, 65998},   {377, 384498}};
  EnemyRecord& boss = Enter(2);
  std::vector<int> expectedPhases;
  for (const auto& r : rings) expectedPhases.push_back(r.phase);
  EXPECT_EQ(FiringPhases(boss, 0, 400), expectedPhases);
  for (const auto& r : rings) {
    const int from = enemyBulletRingIndex;
    RunPhase(boss, r.phase);
    ASSERT_EQ(FiredSince(from), 46);
    if (r.angle < 1000000) {
      // Bullet 11 of the 23 is the ring's centre.
      EXPECT_EQ(Bullet(from, 11).angleDeg, static_cast<float>(r.angle)) << r.phase;
    } else {
      // The whole ring takes the frame's pseudo-random direction instead.
      for (int i = 0; i < 46; ++i)
        ASSERT_EQ(Bullet(from, i).angleDeg, PseudoRandomDirection(frameCounter)) << r.phase << ", bullet " << i;
    }
  }
}

TEST_F(Timeline213VariantTest, HoverFiresCounterTurningFansOrFallingColumns) {
  EnemyRecord& boss = Enter(1);
  std::vector<int> fans;
  for (int p = 490; p < 960; p += 50) fans.push_back(p);
  EXPECT_EQ(FiringPhases(boss, 400, 990), fans);
  for (int phase : {590, 640}) {
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    const int second = phase == 590 ? 13 : 12;
    ASSERT_EQ(FiredSince(from), 13 + second);
    EXPECT_EQ(Bullet(from, 6).angleDeg, 720.0f);
    EXPECT_EQ(Bullet(from, 6).angularVel, 2.0f);
    EXPECT_EQ(Bullet(from, 13).angularVel, -2.0f);
    EXPECT_EQ(Bullet(from, 13).header.x, boss.header.x);
  }

  EnemyRecord& late = Enter(1);
  EnterLastThird();
  EXPECT_EQ(FiringPhases(late, 400, 990), (std::vector<int>{499, 570, 599, 670, 699, 770, 799, 870, 899}));
  const struct {
    int phase;
    int bullets;
    std::vector<float> xs;   // the middle of each volley's rows
  } columns[] = {{570, 20, {late.header.x}}, {699, 28, {672.0f, 1248.0f}}, {799, 14, {late.header.x}}};
  for (const auto& c : columns) {
    const int from = enemyBulletRingIndex;
    RunPhase(late, c.phase);
    ASSERT_EQ(FiredSince(from), c.bullets) << c.phase;
    const int each = c.bullets / static_cast<int>(c.xs.size());
    for (size_t v = 0; v < c.xs.size(); ++v) {
      float sx = 0.0f;
      float sy = 0.0f;
      for (int i = 0; i < each; ++i) {
        const EnemyBulletRecord& b = Bullet(from, static_cast<int>(v) * each + i);
        sx += b.header.x;
        sy += b.header.y;
        EXPECT_EQ(b.header.speed, 0.0f);   // at rest, speeding up downward
        EXPECT_EQ(b.shotType, 25100);
      }
      EXPECT_NEAR(sx / each, c.xs[v], 1e-2f) << c.phase;
      EXPECT_NEAR(sy / each, late.header.y - 64.0f, 1e-2f) << c.phase;
    }
  }
}

TEST_F(Timeline213VariantTest, BurstFiresNinetyThreeShotsEachWithItsOwnExpirySet) {
  const int savedShot30 = shotSounds[30];
  const int savedShot39 = shotSounds[39];
  shotSounds[30] = LoadSound("burst.wav");
  shotSounds[39] = LoadSound("burstend.wav");
  EnemyRecord& boss = Enter(1);
  boss.header.facing = 0;
  Listen();
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 1121);
  shotSounds[30] = savedShot30;
  shotSounds[39] = savedShot39;
  ASSERT_EQ(FiredSince(from), 93);
  int burstSounds = 0;
  int endSounds = 0;
  for (const std::string& s : soundLog()) {
    burstSounds += s == "play sddata\\burst.wav" ? 1 : 0;
    endSounds += s == "play sddata\\burstend.wav" ? 1 : 0;
  }
  EXPECT_EQ(burstSounds, 46);
  EXPECT_EQ(endSounds, 2);

  const struct {
    int index;
    int h;
    float s;
  } firsts[] = {{0, 741, 5.8f}, {1, 1378, 7.1f}, {2, 492, 12.1f}, {46, 509, 13.4f}, {47, 667, 8.2f}, {48, 825, 13.5f}};
  for (const auto& f : firsts) {
    const EnemyBulletRecord& b = Bullet(from, f.index);
    EXPECT_EQ(b.angleDeg, static_cast<float>(f.h)) << "shot " << f.index;
    EXPECT_NEAR(b.header.speed, f.s * difficultyFactor, 1e-4f) << "shot " << f.index;
    EXPECT_NEAR(b.speedAccel, -f.s / 60.0f, 1e-6f);
  }
  for (int i = 0; i < 93; ++i) {
    const EnemyBulletRecord& b = Bullet(from, i);
    const bool first = i < 46;
    EXPECT_EQ(b.shotType, first ? 23400 : 23403);
    EXPECT_EQ(b.accelTime, 60);
    // Each shot's own set: released at its own angle (h + 180, stored + 180).
    EXPECT_EQ(b.expirySpawn.patternKind, 1) << i;
    EXPECT_EQ(b.expirySpawn.angleDeg, b.angleDeg + 360.0f) << i;
    EXPECT_EQ(b.expirySpawn.angularVel, first ? 1.5f : -1.5f);
    EXPECT_EQ(b.expirySpawn.shotType, first ? 23400 : 23403);
  }
  EXPECT_EQ(boss.expiryKind, 0);   // every set cleared again after its shot
  EXPECT_EQ(boss.attackPoseTimer, 16);
}

TEST_F(Timeline213VariantTest, BurstReleasesAllTogetherWhenItsShotsStop) {
  EnemyRecord& boss = Enter(0);
  // Hovering in the middle of the view, as after its jump.
  boss.header.x = 960.0f;
  boss.header.y = 240.0f;
  boss.header.airborne = 1;
  boss.ySpeed = 0.0f;
  boss.yAccel = 0.0f;
  boss.age = 130 + 1120;   // the next frame is phase 1121
  RunFrame();
  ASSERT_EQ(boss.patternPhase, 1121);
  std::vector<int> releases;
  int released = 0;
  int alive = 0;
  for (int f = 1; f <= 80; ++f) {
    alive = LiveBullets();
    const int from = enemyBulletRingIndex;
    RunFrame();
    if (FiredSince(from) != 0) {
      releases.push_back(f);
      released = FiredSince(from);
      EXPECT_EQ(released, alive);   // every shot still flying releases one
    }
  }
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_GT(released, 0);
}

TEST_F(Timeline213VariantTest, LastThirdSendsShotsInFromTheFourEdges) {
  EnemyRecord& boss = Enter(3);
  EnterLastThird();
  std::vector<int> rows;
  for (int p = 1100; p < 1630; p += 10) rows.push_back(p);
  EXPECT_EQ(FiringPhases(boss, 990, 1850), rows);
  EXPECT_EQ(rows.size(), 53u);
  const struct {
    int phase;
    float origins[4][2];
  } cases[] = {{1100, {{670, 490}, {1250, -10}, {1280, 480}, {640, 0}}},
               {1110, {{710, 490}, {1210, -10}, {1280, 450}, {640, 30}}},
               {1620, {{830, 490}, {1090, -10}, {1280, 360}, {640, 120}}}};
  const float angles[4] = {630.0f, 810.0f, 540.0f, 720.0f};
  for (const auto& c : cases) {
    boss.attackPoseTimer = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    ASSERT_EQ(FiredSince(from), 4);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Bullet(from, k).header.x, c.origins[k][0]) << c.phase << ", shot " << k;
      EXPECT_EQ(Bullet(from, k).header.y, c.origins[k][1]) << c.phase << ", shot " << k;
      EXPECT_EQ(Bullet(from, k).angleDeg, angles[k]);
    }
    EXPECT_EQ(boss.attackPoseTimer, 0);   // no pose
  }
}

TEST_F(Timeline213VariantTest, TheFlagChoosesTheTimelineOnEveryFrame) {
  EnemyRecord& boss = Enter(1);
  const struct {
    int flag;
    int age;
    int phase;
    int fired;
  } cases[] = {
      {1, 200, 70, 46},     // the variant's ring of 23 in two layers
      {0, 200, 70, 54},     // the other's ring of 27 in two layers, same age
      {1, 1940, 1810, 0},   // the variant rests in 1800 to 1849
      {0, 1940, 70, 54},    // the other's period is 1740
  };
  for (const auto& c : cases) {
    bossVariantFlag = c.flag;
    boss.age = c.age;
    const int from = enemyBulletRingIndex;
    RunBossBehaviour(boss);
    EXPECT_EQ(boss.patternPhase, c.phase) << "flag " << c.flag << ", age " << c.age;
    EXPECT_EQ(FiredSince(from), c.fired) << "flag " << c.flag << ", age " << c.age;
  }
}

}  // namespace
}  // namespace bosstest
