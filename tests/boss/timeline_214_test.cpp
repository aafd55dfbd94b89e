// Kind 214 (stage 512): the dashing leaps, the very fast volleys that burst
// a frame later and the phases they fall on, the sweeps, and the laser
// emitters of the last third, gone with the boss's defeat.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"
#include "enemy/enemy_damage.h"

namespace bosstest {
namespace {

// Fixture for the stage-512 boss: Enter starts it at a chosen difficulty with a fixed facing, and
// ActiveOfKind counts live enemies of one kind.
class Timeline214Test : public BossFixture {
 protected:
  // Facing is forced to 0 after the base entry, so every test here starts from the same facing
  // whatever the base Enter leaves.
  EnemyRecord& Enter(int d) {
    EnemyRecord& boss = BossFixture::Enter(512, d);
    boss.header.facing = 0;
    return boss;
  }
  // Scans the whole enemies array; a slot with state 0 is free and never counted, so the result is
  // the number of live records of that kind.
  static int ActiveOfKind(int kind) {
    int n = 0;
    for (const EnemyRecord& e : enemies) n += e.header.state != 0 && e.enemyKind == kind ? 1 : 0;
    return n;
  }
};

// The period is 20 minus twice the difficulty. At difficulty 0 it is 20, so the phases are 400,
// 409, 420, 429 … 589, twenty in all. At difficulty 3 it is 14: 401 % 14 = 9, 406 % 14 = 0, 415 =
// 406 + 9, 420 = 14 × 30, and the last is 588 = 14 × 42, twenty-eight in all.
TEST_F(Timeline214Test, BurstingVolleysFallOnRemaindersZeroAndNineOf20MinusTwiceTheDifficulty) {
  // Each row holds a difficulty, its first four firing phases, how many phases fire in 380..629,
  // and the last one.
  const struct {
    int difficulty;
    std::vector<int> first;
    int total;
    int last;
  } cases[] = {{0, {400, 409, 420, 429}, 20, 589}, {3, {401, 406, 415, 420}, 28, 588}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    std::vector<int> phases;
    for (int phase = 380; phase < 630; ++phase) {
      // The ring index is taken before each phase, so FiredSince counts only that phase's bullets.
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      if (FiredSince(from) == 0) continue;
      phases.push_back(phase);
      EXPECT_EQ(FiredSince(from), 3);
      // Shot type 11500 marks the volley whose bullets carry three expiry spawns; every other
      // volley carries five.
      const bool down = Bullet(from, 0).shotType == 11500;
      EXPECT_EQ(Bullet(from, 0).expirySpawn.count, down ? 3 : 5) << "phase " << phase;
      EXPECT_EQ(Bullet(from, 0).accelTime, 1);
      EXPECT_EQ(boss.expiryKind, 0) << "phase " << phase;   // cleared right after each volley
    }
    ASSERT_EQ(static_cast<int>(phases.size()), c.total) << "difficulty " << c.difficulty;
    // The ASSERT above guarantees at least c.total entries, so taking the first four stays in
    // range.
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 4), c.first);
    EXPECT_EQ(phases.back(), c.last);
  }
}

TEST_F(Timeline214Test, EachFastBulletBurstsIntoARingOneFrameOn) {
  EnemyRecord& boss = Enter(0);
  boss.header.y = 150.0f;   // hovering, clear of the floor
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 400);
  ASSERT_EQ(FiredSince(from), 3);
  EXPECT_FLOAT_EQ(Bullet(from, 0).header.speed, 50.0f);
  // With the boss freed, any bullet that appears later comes from the bursts alone.
  boss.header.state = ENEMY_STATE_FREE;
  // Two frames cover the burst that an accelTime of 1 brings one frame after firing.
  RunFrames(2);
  // The three fast bullets, plus a ring of three from each of them.
  ASSERT_EQ(FiredSince(from), 3 + 3 * 3);
  for (int i = 3; i < 12; ++i) {
    EXPECT_EQ(Bullet(from, i).shotType, 11500);
    EXPECT_FLOAT_EQ(Bullet(from, i).header.speed, 4.0f);
  }
  // The three originals are gone once they have burst.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Bullet(from, i).header.state, 0);
}

TEST_F(Timeline214Test, LastThirdFiresAimedRingsEveryFifteenFramesInstead) {
  EnemyRecord& boss = Enter(2);
  // An empty gauge selects the last-third branch.
  bossGaugeHp = 0;
  std::vector<int> phases;
  for (int phase = 400; phase < 590; ++phase) {
    const int from = enemyBulletRingIndex;
    RunPhase(boss, phase);
    if (FiredSince(from) == 0) continue;
    phases.push_back(phase);
    // 21 bullets per volley, every 15 frames: (585 − 405) / 15 + 1 = 13 volleys.
    EXPECT_EQ(FiredSince(from), 4 * 2 + 13);
    EXPECT_EQ(Bullet(from, 0).expirySpawn.patternKind, 0);
  }
  EXPECT_EQ(phases.size(), 13u);
  EXPECT_EQ(phases.front(), 405);
  EXPECT_EQ(phases.back(), 585);
}

TEST_F(Timeline214Test, SweepsAndTheSlowSweepGrowWithTheDifficulty) {
  const struct {
    int difficulty;
    int outer, middle, slow;
  } cases[] = {{0, 3, 3, 17}, {1, 5, 7, 19}, {2, 6, 8, 21}, {3, 7, 9, 23}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    std::vector<float> first, middle, last;
    int slow = 0;
    for (int phase = 600; phase < 1350; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      if (FiredSince(from) == 0) continue;
      // Only the first bullet's angle of each firing phase is kept.
      const float a = Bullet(from, 0).angleDeg;
      // The phases are sorted into the windows 600–699, 700–799 and 800–899; anything from 900 on
      // counts as the slow sweep.
      if (phase < 700) first.push_back(a);
      else if (phase < 800) middle.push_back(a);
      else if (phase < 900) last.push_back(a);
      else ++slow;
    }
    ASSERT_EQ(static_cast<int>(first.size()), c.outer) << "difficulty " << c.difficulty;
    EXPECT_EQ(static_cast<int>(middle.size()), c.middle);
    ASSERT_EQ(static_cast<int>(last.size()), c.outer);
    EXPECT_EQ(slow, c.slow);
    // The first sweep starts at 520 and steps by 5 per volley; the third sweep's second volley is
    // at 385.
    EXPECT_EQ(first[0], 520.0f);
    EXPECT_EQ(first[1], 515.0f);
    EXPECT_EQ(last[1], 385.0f);
  }
}

TEST_F(Timeline214Test, LastThirdHoverSetsLaserEmittersBesideTheBoss) {
  EnemyRecord& boss = Enter(0);
  bossGaugeHp = 0;
  RunPhase(boss, 1040);
  // The two emitters take slots 2 and 3, the right one last.
  ASSERT_EQ(lastEnemyIndex, 3);
  const EnemyRecord& left = enemies[2];
  const EnemyRecord& right = enemies[3];
  EXPECT_EQ(left.enemyKind, ENEMY_KIND_INVISIBLE);
  EXPECT_EQ(left.aiClass, 31);
  EXPECT_EQ(left.bulletKind, 34700);
  EXPECT_EQ(left.edgeRule, 4);
  EXPECT_EQ(left.header.x, boss.header.x - 120.0f);
  EXPECT_EQ(right.header.x, boss.header.x + 120.0f);
  // Rings of three at the row's angle + 180, 40 / 1.5 either side of down.
  EXPECT_FLOAT_EQ(left.shotPattern.angleDeg[0], 40.0f / 1.5f + 90.0f + 180.0f);
  EXPECT_FLOAT_EQ(right.shotPattern.angleDeg[0], 90.0f - 40.0f / 1.5f + 180.0f);
  EXPECT_EQ(right.shotPattern.count[0], 3);
  EXPECT_EQ(right.shotPattern.firstFrame[0], 10);
  EXPECT_EQ(right.shotPattern.accelTime[0], 64);

  // The next sweep's pattern calls reach the newest emitter, not the boss.
  boss.shotPattern.count[0] = 77;
  // Both counts get the marker 77, so the test sees which record the sweep's reset writes.
  enemies[3].shotPattern.count[0] = 77;
  // Phase 630's reset writes a count of 4 into the newest emitter and leaves the boss's 77 in
  // place.
  RunPhase(boss, 630);
  EXPECT_EQ(enemies[3].shotPattern.count[0], 4);   // the reset's count
  EXPECT_EQ(boss.shotPattern.count[0], 77);
}

TEST_F(Timeline214Test, DefeatInTheLastThirdHoverLeavesNoEmitterAndNoBullet) {
  EnemyRecord& boss = Enter(3);
  boss.hp = 100;   // the HUD reads the last third from the hit points every frame
  // Phase is age minus 130: here phase 960, and 150 frames later phase 1110.
  boss.age = 130 + 960;
  RunFrames(150);   // to phase 1110: three pairs, rings and lasers in flight
  ASSERT_GT(ActiveOfKind(ENEMY_KIND_INVISIBLE), 0);
  ASSERT_GT(LiveBullets(), 0);
  // A single frame at 0 hp must clear the emitters and every bullet.
  boss.hp = 0;
  RunFrame();
  EXPECT_EQ(ActiveOfKind(ENEMY_KIND_INVISIBLE), 0);
  EXPECT_EQ(LiveBullets(), 0);
  // Sixty more frames confirm that nothing fires after the defeat.
  RunFrames(60);
  EXPECT_EQ(LiveBullets(), 0);
  EXPECT_EQ(ActiveOfKind(ENEMY_KIND_FALBO), 1);   // the body alone
}

TEST_F(Timeline214Test, LeapsDashAtFourteenAndSlowFromTheJumpFrame) {
  EnemyRecord& boss = Enter(1);
  // The boss starts grounded, so it is the jump at phase 30 that sets airborne.
  boss.header.airborne = 0;
  RunPhase(boss, 28);
  EXPECT_EQ(boss.xSpeed, 14.0f);
  RunPhase(boss, 30);
  EXPECT_NE(boss.header.airborne, 0);
  EXPECT_EQ(boss.ySpeed, -7.0f);
  EXPECT_EQ(boss.yAccel, 0.2f);
  // 13.5 is the dash's 14 minus 0.5 on the jump frame.
  EXPECT_EQ(boss.xSpeed, 13.5f);
  boss.xSpeed = -0.75f;
  RunPhase(boss, 31);
  // The slowing from phase 31 brings a backward −0.75 to exactly 0.
  EXPECT_EQ(boss.xSpeed, 0.0f);
}

}  // namespace
}  // namespace bosstest
