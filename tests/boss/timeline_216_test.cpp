// Kind 216 (stage 1391): the jump fans from difficulty 1, the hover's aimed
// rings and stops, the pairs of emitters at the view's edges or, in the last
// third, beside the boss, how long they live, and a defeat among them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss/boss_fixture.h"
#include "world/resources.h"

namespace bosstest {
namespace {

class Timeline216Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1391, d); }
  void TearDown() override {
    shotSounds[36] = -1;
    BossFixture::TearDown();
  }
  // shot[36] played, listened to from now on.
  void ListenToShotSound() {
    shotSounds[36] = LoadSound("pirlaxshot.wav");
    Listen();
  }
  static int Emitters() {
    int n = 0;
    for (const EnemyRecord& e : enemies)
      n += e.header.state != 0 && e.enemyKind == ENEMY_KIND_INVISIBLE ? 1 : 0;
    return n;
  }
};

TEST_F(Timeline216Test, JumpFansComeFromDifficultyOneWithTheirCountsAndSpreads) {
  const struct {
    int difficulty, count;
    float spread50, spread245;
  } cases[] = {{0, 0, 0, 0}, {1, 3, 91, 105}, {2, 5, 112, 140}, {3, 7, 133, 175}};
  for (const auto& c : cases) {
    for (int phase : {50, 245}) {
      EnemyRecord& boss = Enter(c.difficulty);
      ListenToShotSound();
      soundLog().clear();
      boss.attackPoseTimer = 0;
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      ASSERT_EQ(FiredSince(from), c.count) << "difficulty " << c.difficulty << ", phase " << phase;
      EXPECT_EQ(boss.attackPoseTimer, c.count == 0 ? 0 : 16);
      EXPECT_EQ(soundLog().size(), c.count == 0 ? 0u : 1u);
      if (c.count == 0) continue;
      const float spread = Bullet(from, c.count - 1).angleDeg - Bullet(from, 0).angleDeg;
      EXPECT_NEAR(spread, phase == 50 ? c.spread50 : c.spread245, 1e-3f);
      EXPECT_EQ(Bullet(from, 0).shotType, 26200);
    }
  }
}

// Eleven rings 40 frames apart, 17, 23, 25 or 27 bullets, each turning by
// its row's value; the last third adds the two narrow fans at 600 and 800.
TEST_F(Timeline216Test, HoverFiresElevenTurningRingsAndTwoFansInTheLastThird) {
  const float turns[] = {0.0f, -0.6f, 0.4f, 0.0f, 1.0f, 0.0f, -0.6f, 0.4f, 0.0f, 1.0f, -0.6f};
  const int ring[] = {17, 23, 25, 27};
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      if (lastThird) bossGaugeHp = 0;
      std::vector<float> seen;
      int fans = 0;
      for (int phase = 400; phase < 950; ++phase) {
        const int from = enemyBulletRingIndex;
        RunPhase(boss, phase);
        const int n = FiredSince(from);
        if (n == 0) continue;
        if (n == 7) {
          EXPECT_TRUE(phase == 600 || phase == 800) << phase;
          ++fans;
          continue;
        }
        EXPECT_EQ((phase - 500) % 40, 0) << phase;
        EXPECT_EQ(n, ring[d]) << "difficulty " << d;
        seen.push_back(Bullet(from, 0).angularVel);
      }
      EXPECT_EQ(seen, std::vector<float>(std::begin(turns), std::end(turns))) << "difficulty " << d;
      EXPECT_EQ(fans, lastThird ? 2 : 0);
    }
  }
}

TEST_F(Timeline216Test, HoverStopsDeadEvenInTheAir) {
  for (int phase : {480, 700, 860}) {
    EnemyRecord& boss = Enter(1);
    boss.header.airborne = 1;
    boss.xSpeed = 4.0f;
    boss.ySpeed = -3.0f;
    boss.yAccel = 0.375f;
    RunPhase(boss, phase);
    EXPECT_EQ(boss.xSpeed, 0.0f) << phase;
    EXPECT_EQ(boss.ySpeed, 0.0f) << phase;
    EXPECT_EQ(boss.yAccel, 0.0f) << phase;
    EXPECT_EQ(boss.holdMode, HOLD_MODE_STILL);
  }
}

// Outside the last third: four pairs at the view's edges, their bursts of
// 5 difficulty + n frames in every c.
TEST_F(Timeline216Test, EightEdgeEmittersPerPeriodOutsideTheLastThird) {
  const struct {
    int phase, n, c;
  } edges[] = {{1100, 90, 120}, {1100, 70, 100}, {1170, 60, 90}, {1170, 40, 70},
               {1240, 50, 80},  {1240, 60, 90},  {1310, 40, 70}, {1310, 50, 80}};
  for (int d : {0, 2}) {
    EnemyRecord& boss = Enter(d);
    for (int phase = 950; phase < 1700; ++phase) RunPhase(boss, phase);
    ASSERT_EQ(lastEnemyIndex, 9) << "difficulty " << d;
    for (int i = 0; i < 8; ++i) {
      const EnemyRecord& e = enemies[2 + i];
      EXPECT_EQ(e.enemyKind, ENEMY_KIND_INVISIBLE);
      EXPECT_EQ(e.header.x, i % 2 == 0 ? 640.0f : 1280.0f);
      EXPECT_EQ(e.bulletKind, i % 2 == 0 ? 22500 : 22504);
      EXPECT_EQ(std::fabs(e.xSpeed), 1.5f);
      EXPECT_EQ(e.maxXSpeed, 111.1f);
      EXPECT_EQ(e.shotPattern.onFrames[0], 5 * d + edges[i].n) << i;
      EXPECT_EQ(e.shotPattern.cycle[0], edges[i].c) << i;
      EXPECT_EQ(e.shotPattern.angleDeg[0], 900.0f);
      EXPECT_EQ(e.shotPattern.speed[0], 2.5f * difficultyFactor);
    }
    EXPECT_EQ(boss.shotPattern.patternKind[0], 0);   // the boss's own pattern is not touched
  }
}

// In the last third: one pair 110 px either side, spinning apart.
TEST_F(Timeline216Test, TwoSpinningEmittersBesideTheBossInTheLastThird) {
  const struct {
    int difficulty, k;
    float leftSpin, rightSpin;
  } cases[] = {{0, 10, 2.0735f, -2.3735f}, {3, 5, 2.0735f - 0.6f, 0.6f - 2.3735f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    bossGaugeHp = 0;
    for (int phase = 950; phase < 1700; ++phase) RunPhase(boss, phase);
    ASSERT_EQ(lastEnemyIndex, 3);
    const EnemyRecord& left = enemies[2];
    const EnemyRecord& right = enemies[3];
    EXPECT_EQ(left.header.x, boss.header.x - 110.0f);
    EXPECT_EQ(right.header.x, boss.header.x + 110.0f);
    EXPECT_EQ(left.shotPattern.angleDeg[0], 720.0f);
    EXPECT_EQ(right.shotPattern.angleDeg[0], 900.0f);
    EXPECT_FLOAT_EQ(left.shotPattern.spin[0], c.leftSpin);
    EXPECT_FLOAT_EQ(right.shotPattern.spin[0], c.rightSpin);
    for (const EnemyRecord* e : {&left, &right}) {
      EXPECT_EQ(e->bulletKind, 26210);
      EXPECT_EQ(e->shotPattern.cycle[0], c.k);
      EXPECT_EQ(e->shotPattern.firstFrame[0], 10);
    }
  }
}

// A boss that falls into its last third after phase 1100 leaves no more edge
// pairs that period, yet the last third's sound plays every 10 frames.
TEST_F(Timeline216Test, LastThirdAfterTheFirstPairsGivesOnlyTheSound) {
  EnemyRecord& boss = Enter(1);
  ListenToShotSound();
  for (int phase = 950; phase <= 1100; ++phase) RunPhase(boss, phase);
  ASSERT_EQ(lastEnemyIndex, 3);
  bossGaugeHp = 0;
  soundLog().clear();
  for (int phase = 1101; phase < 1700; ++phase) RunPhase(boss, phase);
  EXPECT_EQ(lastEnemyIndex, 3);
  EXPECT_EQ(soundLog().size(), 42u);   // 1110, 1120, ..., 1520
}

// Edge emitters wake at once and are gone at their age 430.
TEST_F(Timeline216Test, EdgeEmittersActAtOnceAndEndAtAge430) {
  EnemyRecord& boss = Enter(1);
  boss.age = 130 + 1099;   // the next frame is phase 1100
  const int from = enemyBulletRingIndex;
  RunFrames(1);
  ASSERT_EQ(lastEnemyIndex, 3);
  // Both fire on the frame they are left, the right one at the view's edge too.
  int left = 0, right = 0;
  for (int i = 0; i < FiredSince(from); ++i) {
    left += Bullet(from, i).owner == 2 ? 1 : 0;
    right += Bullet(from, i).owner == 3 ? 1 : 0;
  }
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 2);
  RunFrames(429 - enemies[2].age);
  EXPECT_EQ(enemies[2].age, 429);
  EXPECT_NE(enemies[2].header.state, 0);
  EXPECT_NE(enemies[3].header.state, 0);
  RunFrames(1);
  EXPECT_EQ(enemies[2].header.state, 0);
  EXPECT_EQ(enemies[3].header.state, 0);
}

TEST_F(Timeline216Test, DefeatInTheLastThirdHoverLeavesNoEmitterAndNoBullet) {
  EnemyRecord& boss = Enter(2);
  boss.hp = (bossGaugeMaxHp / 3 - 1) * 20;
  boss.age = 130 + 1090;
  RunFrames(60);
  ASSERT_EQ(boss.patternPhase, 1150);
  ASSERT_EQ(Emitters(), 2);
  ASSERT_GT(LiveBullets(), 0);
  boss.hp = 10;   // the gauge empties and the next frame's update defeats it
  RunFrames(2);
  EXPECT_EQ(Emitters(), 0);
  EXPECT_EQ(LiveBullets(), 0);
  int bodies = 0;
  for (const EnemyRecord& e : enemies)
    bodies += e.header.state != 0 && e.enemyKind == ENEMY_KIND_PIRLAX && e.aiClass == 50 ? 1 : 0;
  EXPECT_EQ(bodies, 1);
}

}  // namespace
}  // namespace bosstest
