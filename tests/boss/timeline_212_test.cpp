// Kind 212 (stage 1481): the rewritten phase as whole frames play it, the
// jumps that hold only on their own frames, the hover's volleys by
// difficulty, the copies and their end, and the last third's spiral with its
// gaps, wide volleys and slow rings.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline212Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1481, d); }
  // Hit points that put the gauge into its last third.
  static void IntoLastThird(EnemyRecord& boss) {
    boss.hp = (bossGaugeMaxHp / 3 - 1) * 20;
    bossGaugeHp = bossGaugeMaxHp / 3 - 1;
  }
  static int CountOf(int from, int shotType) {
    int n = 0;
    for (int i = 0; i < FiredSince(from); ++i) n += Bullet(from, i).shotType == shotType ? 1 : 0;
    return n;
  }
  static std::vector<int> CopySlots() {
    std::vector<int> slots;
    for (const EnemyRecord& e : enemies)
      if (e.header.state != 0 && e.enemyKind == ENEMY_KIND_ZORP_COPY) slots.push_back(e.slot);
    return slots;
  }
};

// The room resets the boss's pattern right after the spawn, and the entrance
// leaves it so (it only stops the boss).
TEST_F(Timeline212Test, EntranceOnlyStopsTheBoss) {
  EnemyRecord& boss = Enter(1);
  EXPECT_EQ(boss.shotPattern.patternKind[0], 0);
  EXPECT_EQ(boss.shotPattern.angleDeg[0], 180.0f);
  EXPECT_EQ(boss.expiryKind, 0);
  boss.shotPattern.patternKind[0] = 9;
  boss.xSpeed = 5.0f;
  boss.age = 128;
  RunFrames(1);
  EXPECT_EQ(boss.age, 129);
  EXPECT_EQ(boss.xSpeed, 0.0f);
  EXPECT_EQ(boss.shotPattern.patternKind[0], 9);
}

// Whole frames, the HUD keeping the gauge: the phase goes round at 2000
// outside the last third, and from 3799 back to 1410 in it; the last third
// begun below 1410 starts there on that frame, begun later goes on.
TEST_F(Timeline212Test, PhaseRoundsAsWholeFramesPlayIt) {
  const struct {
    int phase;
    bool lastThird;
    std::vector<int> next;
  } cases[] = {
      {1998, false, {1999, 0, 1}},
      {499, true, {1410, 1411}},
      {1599, true, {1600, 1601}},
      {3798, true, {3799, 1410, 1411}},
  };
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(1);
    if (c.lastThird) IntoLastThird(boss);
    boss.age = 130 + c.phase;
    std::vector<int> seen;
    for (size_t i = 0; i < c.next.size(); ++i) {
      RunFrames(1);
      seen.push_back(boss.patternPhase);
    }
    EXPECT_EQ(seen, c.next) << "from " << c.phase;
  }
}

TEST_F(Timeline212Test, JumpsHoldOnlyOnTheirSpeedFrames) {
  const std::set<int> holds = {4, 33, 68, 103, 173, 208, 243};
  EnemyRecord& boss = Enter(1);
  for (int phase = 0; phase < 300; ++phase) {
    boss.holdMode = HOLD_MODE_FREE;
    RunPhase(boss, phase);
    EXPECT_EQ(boss.holdMode, holds.count(phase) != 0 ? HOLD_MODE_STILL : HOLD_MODE_FREE) << phase;
    if (phase == 103) { EXPECT_EQ(boss.xSpeed, 14.0f); }
  }
  RunPhase(boss, 300);
  EXPECT_EQ(boss.holdMode, HOLD_MODE_STILL);
}

// The hanging hover: four lasers at difficulty 0 with the single bullet of
// each fan set; from difficulty 1 two more lasers after each of the last two,
// the stacked rings and the showers.
TEST_F(Timeline212Test, HoverVolleysByDifficulty) {
  const struct {
    int difficulty, lasers, rings, fanSets;
  } cases[] = {{0, 4, 0, 6}, {1, 8, 6 * 11 * 2, 6 * 13}, {2, 8, 6 * 13 * 2, 6 * 39}, {3, 8, 6 * 15 * 2, 6 * 65}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    std::vector<int> laserPhases;
    int rings = 0, fanSets = 0;
    for (int phase = 300; phase < 1450; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      if (CountOf(from, 34703) != 0) laserPhases.push_back(phase);
      rings += CountOf(from, 11503);
      fanSets += CountOf(from, 30400) + CountOf(from, 11500) + CountOf(from, 11400);
    }
    EXPECT_EQ(static_cast<int>(laserPhases.size()), c.lasers) << "difficulty " << c.difficulty;
    EXPECT_EQ(rings, c.rings) << "difficulty " << c.difficulty;
    EXPECT_EQ(fanSets, c.fanSets) << "difficulty " << c.difficulty;
    if (c.difficulty == 0) { EXPECT_EQ(laserPhases, (std::vector<int>{381, 591, 800, 980})); }
  }
}

// The first glide: left at 10.55 px a frame slowing by 1/11 each frame.
TEST_F(Timeline212Test, GlidesSlowFromTenAndAHalf) {
  EnemyRecord& boss = Enter(1);
  const struct {
    int phase;
    float vx, vy;
  } cases[] = {{850, -10.55f, 0.2f}, {872, 2.0f - 10.55f, 0.2f}, {959, 109.0f / 11.0f - 10.55f, 0.2f},
               {960, 0.0f, 0.0f},    {1030, 10.55f, -0.3f},    {1052, 10.55f - 2.0f, -0.3f}};
  for (const auto& c : cases) {
    RunPhase(boss, c.phase);
    EXPECT_EQ(boss.xSpeed, c.vx) << c.phase;
    EXPECT_EQ(boss.ySpeed, c.vy) << c.phase;
  }
}

// Three copies a pass with the ring of their difficulty, still there after
// the boss's defeat and gone at their age 400.
TEST_F(Timeline212Test, ThreeCopiesAPassOutliveADefeatAndEndAtAge400) {
  const int ring[] = {7, 21, 23, 25};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    boss.shotPattern.patternKind[0] = 9;   // what the phase-1500 reset undoes
    boss.age = 130 + 1499;
    RunFrames(61);
    ASSERT_EQ(boss.patternPhase, 1560);
    EXPECT_EQ(boss.shotPattern.patternKind[0], 0);
    const std::vector<int> slots = CopySlots();
    ASSERT_EQ(slots, (std::vector<int>{2, 3, 4})) << "difficulty " << d;
    const float caps[3][2] = {{30, 60}, {40, 70}, {50, 80}};
    for (int i = 0; i < 3; ++i) {
      const EnemyRecord& c = enemies[slots[i]];
      EXPECT_EQ(c.maxXSpeed, caps[i][0]);
      EXPECT_EQ(c.maxYSpeed, caps[i][1]);
      EXPECT_EQ(c.aiClass, 32);
      EXPECT_EQ(c.bulletKind, 22500);
      EXPECT_EQ(c.shotPattern.count[0], ring[d]);
      EXPECT_EQ(c.shotPattern.lastFrame[0], 350);
    }
    if (d != 1) continue;
    boss.hp = 10;   // defeated in the third window
    RunFrames(2);
    EXPECT_EQ(CopySlots(), slots);
    RunFrames(399 - enemies[2].age);
    EXPECT_EQ(enemies[2].age, 399);
    EXPECT_EQ(CopySlots(), slots);
    RunFrames(1);
    EXPECT_EQ(CopySlots(), (std::vector<int>{3, 4}));
    RunFrames(60);
    EXPECT_TRUE(CopySlots().empty());
  }
}

// Once a lap has passed 2160, the next phase 1500 resets slot 3's pattern
// and looks for the copy's slot from 4 on.
TEST_F(Timeline212Test, LapPastPhase2160SendsTheNextResetToSlotThree) {
  EnemyRecord& boss = Enter(1);
  IntoLastThird(boss);
  RunPhase(boss, 2160);
  EXPECT_EQ(lastEnemyIndex, 3);
  enemies[3].shotPattern.patternKind[0] = 9;
  RunPhase(boss, 1500);
  EXPECT_EQ(enemies[3].shotPattern.patternKind[0], 0);
  EXPECT_EQ(lastEnemyIndex, 4);
  EXPECT_EQ(enemies[4].enemyKind, ENEMY_KIND_ZORP_COPY);
}

// The spiral's gaps, as the phases they leave without its bullets.
TEST_F(Timeline212Test, SpiralGapsByDifficulty) {
  const std::vector<std::pair<int, int>> gaps[4] = {
      {{2165, 2166}, {2227, 2232}, {2284, 2289}, {2353, 2359}, {2411, 2416},
       {2482, 2487}, {2539, 2544}, {2594, 2599}, {2665, 2670}, {2720, 2725}},
      {{2165, 2165}, {2228, 2231}, {2285, 2287}, {2355, 2358}, {2413, 2415},
       {2483, 2486}, {2540, 2543}, {2595, 2598}, {2666, 2668}, {2721, 2724}},
      {{2228, 2230}, {2286, 2287}, {2355, 2357}, {2414, 2415}, {2483, 2485},
       {2540, 2542}, {2596, 2598}, {2666, 2667}, {2722, 2724}},
      {{2228, 2229}, {2287, 2287}, {2355, 2356}, {2415, 2415}, {2483, 2484},
       {2540, 2541}, {2597, 2598}, {2666, 2666}, {2723, 2724}},
  };
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    IntoLastThird(boss);
    std::vector<int> expected;
    for (const auto& g : gaps[d])
      for (int p = g.first; p <= g.second; ++p) expected.push_back(p);
    std::vector<int> without;
    for (int phase = 2100; phase < 2800; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      const int n = CountOf(from, 22500);
      if (phase < 2165 || phase >= 2760) {
        EXPECT_EQ(n, 0) << phase;
        continue;
      }
      if (n == 0) {
        without.push_back(phase);
        continue;
      }
      ASSERT_EQ(n, 2) << phase;
      // The angle falls 5.8 a frame; the second bullet 3 degrees behind.
      const float a = static_cast<float>(phase - 2150) * 5.8f;
      EXPECT_EQ(boss.aimAngle, a);
      int first = 0;
      while (Bullet(from, first).shotType != 22500) ++first;
      EXPECT_EQ(Bullet(from, first).angleDeg, 7380.0f - a) << phase;
      EXPECT_EQ(Bullet(from, first + 1).angleDeg, 7380.0f - a - 3.0f) << phase;
    }
    EXPECT_EQ(without, expected) << "difficulty " << d;
  }
}

// The wide volleys of difficulty 3: W1 every 50 frames from 2250, W2 in
// between from 2225 but for 2275, each in three speed layers.
TEST_F(Timeline212Test, WideVolleysSkip2275) {
  EnemyRecord& boss = Enter(3);
  IntoLastThird(boss);
  std::vector<int> w1, w2;
  for (int phase = 2165; phase < 2760; ++phase) {
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    if (CountOf(from, 11503) != 0) w1.push_back(phase);
    if (CountOf(from, 11500) != 0) w2.push_back(phase);
    if (phase == 2250) { EXPECT_EQ(CountOf(from, 11503), 28 * 3); }
    if (phase == 2725) { EXPECT_EQ(CountOf(from, 11500), 24 * 3); }
  }
  EXPECT_EQ(w1, (std::vector<int>{2250, 2300, 2350, 2400, 2450, 2500, 2550, 2600, 2650, 2700, 2750}));
  EXPECT_EQ(w2, (std::vector<int>{2225, 2325, 2375, 2425, 2475, 2525, 2575, 2625, 2675, 2725}));
}

TEST_F(Timeline212Test, SlowRingsBetweenFlightsByDifficulty) {
  const int ring[] = {23, 39, 42, 45};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    IntoLastThird(boss);
    std::vector<int> phases;
    for (int phase = 2760; phase < 3800; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      const int n = FiredSince(from);
      if (n == 0) continue;
      phases.push_back(phase);
      EXPECT_EQ(n, ring[d]) << "difficulty " << d;
      EXPECT_EQ(Bullet(from, 0).shotType, 22507);
    }
    EXPECT_EQ(phases, (std::vector<int>{2900, 3060, 3190, 3360, 3460, 3560, 3660}));
  }
}

}  // namespace
}  // namespace bosstest
