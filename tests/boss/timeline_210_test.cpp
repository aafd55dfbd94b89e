// Kind 210 (stage 91): the hop fans, the laser fans and, in the last third,
// the counter-turning rings.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boss/boss_fixture.h"

namespace bosstest {
namespace {

// Enters the stage 91 boss room at a chosen difficulty and counts the enemy bullets fired, either
// over whole world frames or on single phases run through RunBossBehaviour. The tests check the
// hop totals per difficulty, the five-bullet forward fan on phase 64 and the laser fans on phase
// 590. They also check what the last third changes: the counter-turning rings on phase 590 and the
// columns on phase 388.
class Timeline210Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(91, d); }
};

TEST_F(Timeline210Test, HopsFireThirtyBulletsAtDifficultyZeroAndSeventyTwoAtThree) {
  for (const auto& c : {std::pair{0, 30}, std::pair{3, 72}}) {
    EnemyRecord& boss = Enter(c.first);
    boss.age = 129;   // the next frame is phase 0
    const int from = enemyBulletRingIndex;
    // From age 129, the 300 frames cover phases 0 through 299.
    RunFrames(300);
    EXPECT_EQ(boss.patternPhase, 299);
    EXPECT_EQ(FiredSince(from), c.second) << "difficulty " << c.first;
  }
}

TEST_F(Timeline210Test, ForwardFanAtDifficultyZero) {
  EnemyRecord& boss = Enter(0);
  boss.header.facing = 0;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 64);
  ASSERT_EQ(FiredSince(from), 5);
  // The fan steps down 36 degrees from 210. Bullet k flies at 0.85 * (3.4 + 0.3k).
  const float angles[] = {210, 174, 138, 102, 66};
  for (int k = 0; k < 5; ++k) {
    const EnemyBulletRecord& b = enemyBullets[from + k];
    EXPECT_EQ(b.angleDeg, angles[k]);
    EXPECT_NEAR(b.header.speed / 0.85f, 3.4f + 0.3f * static_cast<float>(k), 1e-5f);
    EXPECT_EQ(b.shotType, 24600);
  }
}

TEST_F(Timeline210Test, LaserFansGrowWithTheDifficulty) {
  const int lasers[] = {1, 1, 3, 5};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    enemyBulletSoundCooldown = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 590);
    ASSERT_EQ(FiredSince(from), lasers[d]) << "difficulty " << d;
    EXPECT_EQ(enemyBullets[from].shotType, 34700);
    EXPECT_EQ(enemyBullets[from].damage, 40);
  }
}

TEST_F(Timeline210Test, LastThirdFiresTwoCounterTurningRingsInsteadAt590) {
  EnemyRecord& boss = Enter(1);
  bossGaugeHp = bossGaugeMaxHp / 3 - 1;
  const int from = enemyBulletRingIndex;
  RunPhase(boss, 590);
  // Each ring holds 2 * difficulty + 14 bullets, so 16 at difficulty 1. The first ring turns at +5
  // and the second at -5.
  const int ring = 2 * 1 + 14;
  ASSERT_EQ(FiredSince(from), 2 * ring);   // no laser fan below difficulty 2
  for (int i = 0; i < 2 * ring; ++i) {
    const EnemyBulletRecord& b = enemyBullets[from + i];
    EXPECT_EQ(b.shotType, 22500);
    EXPECT_EQ(b.angularVel, i < ring ? 5.0f : -5.0f);
  }
}

TEST_F(Timeline210Test, ColumnsOnlyInTheLastThirdAt388) {
  for (bool lastThird : {false, true}) {
    EnemyRecord& boss = Enter(1);
    // A gauge of 0 counts as the last third, because the full gauge is above 0.
    if (lastThird) bossGaugeHp = 0;
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 388);
    EXPECT_EQ(FiredSince(from), lastThird ? 1 + 3 : 0);   // one bullet in difficulty + 3 layers
  }
}

}  // namespace
}  // namespace bosstest
