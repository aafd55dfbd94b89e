// Kind 220 (stage 791): its rows of emitters along the edges, the dropping
// emitters and their random starts, the laser pairs, and how long the
// emitters live in its room.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

class Timeline220Test : public BossFixture {
 protected:
  // Every test in this file enters stage 791.
  EnemyRecord& Enter(int d) { return BossFixture::Enter(791, d); }
};

// At phase 500 the row fills the enemy slots 2 to 1 + size, with lastEnemyIndex one past the
// boss's slot count. The spacing is 210 at difficulty 0 and 126 at difficulty 3, both starting at
// x 672.
TEST_F(Timeline220Test, TopRowStandsAtItsSpacingAndFiresDown) {
  const struct {
    int difficulty;
    std::vector<float> xs;
  } cases[] = {{0, {672, 882, 1092}}, {3, {672, 798, 924, 1050, 1176}}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(c.difficulty);
    RunPhase(boss, 500);
    ASSERT_EQ(lastEnemyIndex, 1 + static_cast<int>(c.xs.size()));
    for (size_t k = 0; k < c.xs.size(); ++k) {
      const EnemyRecord& e = enemies[2 + k];
      EXPECT_EQ(e.enemyKind, ENEMY_KIND_INVISIBLE);
      EXPECT_EQ(e.header.x, c.xs[k]);
      EXPECT_EQ(e.header.y, 0.0f);
      EXPECT_EQ(e.shotPattern.angleDeg[0], 810.0f);
      EXPECT_EQ(e.shotPattern.firstFrame[0], 10);
    }
    EXPECT_EQ(boss.shotPattern.patternKind[0], 0);   // the boss keeps the entrance's pattern
  }
}

// With the gauge empty, phase 500 puts three emitters in slots 5 to 7 at x 640, 213 apart from y
// 85. Phase 530 puts three in slots 11 to 13 at x 1280, about 213.33 apart from y 191.67.
TEST_F(Timeline220Test, LastThirdAddsColumnsPartlyOutsideTheRoom) {
  EnemyRecord& boss = Enter(0);
  bossGaugeHp = 0;
  RunPhase(boss, 500);
  const float ys500[] = {85.0f, 298.0f, 511.0f};
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(enemies[5 + j].header.x, 640.0f);
    EXPECT_EQ(enemies[5 + j].header.y, ys500[j]);
    EXPECT_EQ(enemies[5 + j].shotPattern.angleDeg[0], 720.0f);
  }
  RunPhase(boss, 530);
  const float ys530[] = {191.666672f, 405.0f, 618.333313f};
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(enemies[11 + j].header.x, 1280.0f);
    EXPECT_FLOAT_EQ(enemies[11 + j].header.y, ys530[j]);
  }
}

// The random state is reset before phase 1100 and again before replaying rand, so the k-th
// replayed value is the one dropper k took. Dropper k stands at 672 + 64k.
TEST_F(Timeline220Test, DroppersStartAtTheNextTenRandomValuesInXOrder) {
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    const int m = std::vector<int>{140, 90, 80, 70}[d];
    platform::ResetRand();
    RunPhase(boss, 1100);
    platform::ResetRand();
    for (int k = 0; k < 10; ++k) {
      const EnemyRecord& e = enemies[2 + k];
      const int r = platform::rand();
      EXPECT_EQ(e.header.x, 672.0f + 64.0f * static_cast<float>(k));
      // The start frame is r mod m, with m = 140, 90, 80 or 70 by difficulty, and each dropper
      // repeats every m frames.
      EXPECT_EQ(e.shotPattern.firstFrame[0], r % m) << "difficulty " << d << ", dropper " << k;
      EXPECT_EQ(e.shotPattern.cycle[0], m);
    }
  }
}

// The lasers alternate 120 left and right of the boss. Only the first has edge rule 4, the first
// frames step by 50, and the spread is 180 at difficulty 0 and 160 at difficulty 1.
TEST_F(Timeline220Test, LaserPairsAreFourAtDifficultyZeroElseEight) {
  for (int d : {0, 1}) {
    EnemyRecord& boss = Enter(d);
    bossGaugeHp = 0;
    RunPhase(boss, 1100);
    const int count = d == 0 ? 4 : 8;
    ASSERT_EQ(lastEnemyIndex, 1 + count);
    for (int i = 0; i < count; ++i) {
      const EnemyRecord& e = enemies[2 + i];
      EXPECT_EQ(e.bulletKind, 34701);
      EXPECT_EQ(e.header.x, boss.header.x + (i % 2 == 0 ? -120.0f : 120.0f));
      EXPECT_EQ(e.edgeRule, i == 0 ? 4 : 1);
      EXPECT_EQ(e.shotPattern.firstFrame[0], 50 * i);
      EXPECT_EQ(e.shotPattern.spreadDeg[0], static_cast<float>(180 - 20 * d));
    }
  }
}

// Two emitters are spawned straight into slots 2 and 3 and updated without the boss. The
// edge-rule-4 row ends on its 400th update, and the edge-rule-1 laser on its 600th.
TEST_F(Timeline220Test, EmittersEndAtAge400OrWithEdgeRuleOneAt600) {
  Enter(1);
  SpawnEmitter(800.0f, 0.0f, 4, 30400);
  SpawnEmitter(900.0f, 200.0f, 1, 34701);
  EnemyRecord& row = enemies[2];
  EnemyRecord& laser = enemies[3];
  for (EnemyRecord* e : {&row, &laser}) e->header.state = ENEMY_STATE_ACTIVE;
  // Only slots still active are updated, so an ended emitter is not run again while the other
  // keeps counting.
  auto run = [](int n) {
    for (int i = 0; i < n; ++i) {
      for (int s : {2, 3})
        if (enemies[s].header.state != 0) UpdateEnemy(enemies[s]);
    }
  };
  run(399);
  EXPECT_NE(row.header.state, 0);
  run(1);
  EXPECT_EQ(row.header.state, 0);
  run(199);
  EXPECT_NE(laser.header.state, 0);
  run(1);
  EXPECT_EQ(laser.header.state, 0);
}

}  // namespace
}  // namespace bosstest
