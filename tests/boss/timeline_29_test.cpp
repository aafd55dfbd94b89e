// Kind 29 (stage 161): the hops' aimed shots, the walking and flying dolls,
// the hovers' arcs and fountain, and the leap away from the player.
#include <gtest/gtest.h>

#include <cmath>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline29Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(161, d); }

  static int Dolls() {
    int n = 0;
    for (const EnemyRecord& e : enemies) n += e.header.state != 0 && e.enemyKind == ENEMY_KIND_DOLL ? 1 : 0;
    return n;
  }
  // The spawn point a record was made at (its centre less half its hit width).
  static float SpawnX(const EnemyRecord& e) { return e.header.x - e.header.hitW / 2.0f; }
  static float SpawnY(const EnemyRecord& e) { return e.header.y - e.header.hitW / 2.0f; }
  // The boss's own bullets (ShotType 22000) fired since the ring stood at
  // `from`, not what they leave where they land.
  static int BoltsSince(int from) {
    int n = 0;
    for (int i = 0; i < FiredSince(from); ++i) n += Bullet(from, i).shotType == 22000 ? 1 : 0;
    return n;
  }
};

TEST_F(Timeline29Test, DollsMadeInOnePeriodByDifficultyInAndOutsideTheLastThird) {
  const int outside[] = {1, 2, 3, 4};
  const int inside[] = {13, 20, 25, 30};
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      if (lastThird) bossGaugeHp = 0;
      for (int phase = 0; phase < 1100; ++phase) RunPhase(boss, phase);
      EXPECT_EQ(Dolls(), lastThird ? inside[d] : outside[d]) << "difficulty " << d << ", last third " << lastThird;
      EXPECT_EQ(enemies[1].enemyKind, ENEMY_KIND_ULVAN);
    }
  }
}

// Bullets fired and the pose on each shot row of the hops: V1 is one
// bullet, V2 `difficulty` layers, V3 to V6 two to five layers, V7 one.
TEST_F(Timeline29Test, HopShotsAndPosesByDifficultyAndLastThird) {
  const int phases[] = {64, 74, 158, 168, 178, 188, 198, 269, 299};
  const struct {
    int difficulty;
    bool lastThird;
    int fired[9];
    bool posed[9];
  } cases[] = {
      {0, false, {1, 0, 0, 0, 1, 0, 0, 2, 0}, {true, false, false, true, true, true, false, true, false}},
      {0, true, {1, 1, 0, 0, 1, 0, 1, 2, 1}, {true, true, true, true, true, true, true, true, true}},
      {1, false, {1, 0, 0, 1, 1, 1, 0, 3, 0}, {true, false, false, true, true, true, false, true, false}},
      {2, false, {2, 0, 0, 2, 2, 2, 0, 4, 0}, {true, false, false, true, true, true, false, true, false}},
      {3, true, {3, 3, 3, 3, 3, 3, 3, 5, 1}, {true, true, true, true, true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    if (c.lastThird) bossGaugeHp = 0;
    for (int i = 0; i < 9; ++i) {
      boss.attackPoseTimer = 0;
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phases[i]);
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", last third " << c.lastThird
                                      << ", phase " << phases[i]);
      EXPECT_EQ(FiredSince(from), c.fired[i]);
      EXPECT_EQ(boss.attackPoseTimer, c.posed[i] ? 16 : 0);
      if (c.fired[i] > 0) {
        EXPECT_EQ(Bullet(from, 0).shotType, 22000);
      }
    }
  }
}

TEST_F(Timeline29Test, ArcPairsGoUpForwardAndUpBackWhateverTheFacing) {
  for (int facing : {0, 1}) {
    EnemyRecord& boss = Enter(3);
    boss.header.facing = facing;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 660);   // V9 and its mirror image: four layers each
    ASSERT_EQ(FiredSince(from), 8);
    const float forward = facing == 1 ? -30.0f : 210.0f;
    const float back = facing == 1 ? 210.0f : -30.0f;
    for (int i = 0; i < 8; ++i) {
      const EnemyBulletRecord& b = Bullet(from, i);
      EXPECT_EQ(b.angleDeg, i < 4 ? forward : back) << "facing " << facing << ", bullet " << i;
      EXPECT_EQ(b.yAccel, 0.27f);
      EXPECT_EQ(b.accelTime, 1110);
    }
  }
}

TEST_F(Timeline29Test, FountainGrowsWithTheDifficultyAndIgnoresTheFacing) {
  const int bullets[] = {4, 6, 12, 18};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    boss.header.facing = d % 2;
    const int from = enemyBulletRingIndex;
    for (int phase = 790; phase <= 870; ++phase) RunPhase(boss, phase);
    ASSERT_EQ(FiredSince(from), bullets[d]) << "difficulty " << d;
    for (int i = 0; i < bullets[d]; ++i) {
      const float a = Bullet(from, i).angleDeg;
      EXPECT_TRUE(a >= 570.0f && a <= 690.0f) << a;
    }
    EXPECT_EQ(Dolls(), 0);
  }
}

TEST_F(Timeline29Test, WalkingDollsDropBesideTheBossOnTheSideItFaces) {
  const struct {
    int phase;
    float dy, xSpeed, yAccel;
  } dolls[] = {{390, 0.0f, 2.0f, 0.4f}, {400, 0.0f, 1.0f, 0.3f}, {480, -16.0f, 1.0f, 0.2f}, {490, -16.0f, 2.0f, 0.3f}};
  for (int facing : {0, 1}) {
    EnemyRecord& boss = Enter(3);
    boss.header.facing = facing;
    for (const auto& m : dolls) {
      RunPhase(boss, m.phase);
      const EnemyRecord& e = enemies[lastEnemyIndex];
      SCOPED_TRACE(testing::Message() << "facing " << facing << ", phase " << m.phase);
      EXPECT_EQ(e.enemyKind, ENEMY_KIND_DOLL);
      EXPECT_EQ(e.aiClass, 7);
      EXPECT_EQ(e.hp, 300);
      EXPECT_EQ(e.solid, 1);
      EXPECT_FLOAT_EQ(SpawnX(e), boss.header.x + (facing == 1 ? 16.0f : -16.0f));
      EXPECT_FLOAT_EQ(SpawnY(e), boss.header.y + m.dy);
      EXPECT_EQ(std::fabs(e.xSpeed), m.xSpeed);   // turned toward the player by the spawn
      EXPECT_EQ(e.yAccel, m.yAccel);
      EXPECT_EQ(e.bulletKind, 0);
      EXPECT_EQ(boss.attackPoseTimer, 16);
    }
  }
}

// F20 and F21 leave together from the edge ahead of the boss: x 1280 when
// it faces right, 608 when it faces left.
TEST_F(Timeline29Test, TwoFlyersLeaveTheEdgeAheadTogetherAt815) {
  for (int facing : {0, 1}) {
    EnemyRecord& boss = Enter(3);
    boss.header.facing = facing;
    bossGaugeHp = 0;
    const int before = lastEnemyIndex;
    RunPhase(boss, 815);
    ASSERT_EQ(lastEnemyIndex, before + 2);
    const float ys[] = {224.0f, 320.0f};
    const float speeds[] = {4.2f, 5.2f};
    for (int k = 0; k < 2; ++k) {
      const EnemyRecord& e = enemies[before + 1 + k];
      EXPECT_EQ(SpawnX(e), facing == 1 ? 1280.0f : 608.0f);
      EXPECT_EQ(SpawnY(e), ys[k]);
      EXPECT_EQ(std::fabs(e.xSpeed), speeds[k]);
      EXPECT_EQ(e.aiClass, 31);
      EXPECT_EQ(e.solid, 0);
      EXPECT_EQ(e.waveMode, 50);
      EXPECT_EQ(e.wavePhaseSpeed, 0.03f);
      EXPECT_EQ(e.hp, 70);
    }
  }
}

// The gauge falls below a third after phase 624; the timeline sees it one
// frame late, from 626: the arcs of 620 fly, 640's do not, and the flyers
// of 630, 640, 645, 650 and 660 come instead.
TEST_F(Timeline29Test, GaugeFallingMidHoverTurnsArcsIntoFlyersFromTheNextListedPhase) {
  EnemyRecord& boss = Enter(2);
  boss.age = 130 + 599;
  const int from = enemyBulletRingIndex;
  RunFrames(25);
  ASSERT_EQ(boss.patternPhase, 624);
  EXPECT_EQ(BoltsSince(from), 6);   // V4 and its mirror image, three layers each
  EXPECT_EQ(Dolls(), 0);
  boss.hp = (bossGaugeMaxHp / 3 - 1) * 20;
  const int later = enemyBulletRingIndex;
  RunFrames(45);
  EXPECT_EQ(boss.patternPhase, 669);
  EXPECT_EQ(BoltsSince(later), 0);   // the arcs' splashes on the floor aside
  EXPECT_EQ(Dolls(), 5);
}

// At 40 and 240 the boss leaps straight up; at 140 it keeps the walking
// speed it had on the ground and leaps toward the player.
TEST_F(Timeline29Test, MiddleHopCarriesTheWalkingSpeedTheOthersLeapStraightUp) {
  for (bool lastThird : {false, true}) {
    for (int phase : {40, 140, 240}) {
      EnemyRecord& boss = Enter(2);
      if (lastThird) bossGaugeHp = 0;
      boss.header.airborne = 0;
      RunPhase(boss, phase - 1);
      RunPhase(boss, phase);
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", last third " << lastThird);
      EXPECT_EQ(boss.header.airborne, 1);
      EXPECT_EQ(boss.ySpeed, -15.4f);
      EXPECT_EQ(boss.xSpeed, phase == 140 ? (lastThird ? 4.5f : 2.5f) : 0.0f);
      EXPECT_EQ(boss.holdMode, HOLD_MODE_FREE);
    }
  }
}

// The dolls are ordinary enemies: the defeat clears the bullets and the
// emitters, not them, and the boss's body takes a free slot of its own.
TEST_F(Timeline29Test, DefeatInTheLastThirdHoverLeavesTheDolls) {
  EnemyRecord& boss = Enter(3);
  boss.hp = 1000;   // the last third
  RunFrame();
  boss.age = 130 + 599;
  RunFrames(49);   // 600 to 648: eight flyers in the last third
  const int dolls = Dolls();
  ASSERT_EQ(dolls, 8);
  boss.hp = 0;
  RunFrames(2);
  EXPECT_EQ(Dolls(), dolls);
  int bodies = 0;
  for (const EnemyRecord& e : enemies) {
    if (e.header.state == 0 || e.enemyKind != ENEMY_KIND_ULVAN) continue;
    EXPECT_EQ(e.aiClass, AI_CLASS_DEFEATED_BODY);
    ++bodies;
  }
  EXPECT_EQ(bodies, 1);
  EXPECT_EQ(LiveBullets(), 0);
}

// At 460 the boss leaps and is pushed away from its target player: 8.5 px,
// then 0.5 less each frame, 76.5 px in all, its own x speed being 0.
TEST_F(Timeline29Test, EvadeAt460MovesTheBoss76AndAHalfPixelsAwayFromThePlayer) {
  for (float playerX : {736.0f, 1400.0f}) {
    EnemyRecord& boss = Enter(0);
    PlacePlayer(0, playerX, 357.0f);
    boss.age = 130 + 449;
    RunFrames(10);   // 450 to 459: stopped, landed
    ASSERT_EQ(boss.header.airborne, 0);
    ASSERT_EQ(boss.xSpeed, 0.0f);
    const float x = boss.header.x;
    RunFrames(30);
    EXPECT_EQ(boss.header.x - x, playerX < x ? 76.5f : -76.5f) << "player at " << playerX;
    EXPECT_EQ(boss.dodgeSpeed, 0.0f);
  }
}

}  // namespace
}  // namespace bosstest
