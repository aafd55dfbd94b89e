// Kind 30 (stage 252): the hop fans, the stored aim of 370 to 449 and the
// random numbers it takes, the laser fan, the splitting bursts and the
// random volleys, and the bombs.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_fixture.h"
#include "enemy/spawn.h"
#include "world/shot_record.h"

namespace bosstest {
namespace {

class Timeline30Test : public BossFixture {
 protected:
  void TearDown() override {
    playMode = PLAY_MODE_FIRST;
    BossFixture::TearDown();
  }
  EnemyRecord& Enter(int d) { return BossFixture::Enter(252, d); }

  // The stored aim at a player: radians from the boss's centre, in degrees
  // plus 720, worked in double.
  static float AimAt(int player, const EnemyRecord& boss) {
    const float r = AngleToPlayer(player, boss.header.x, boss.header.y);
    return static_cast<float>(static_cast<double>(r) * 180.0 / static_cast<double>(3.14159f) + 720.0);
  }
  // The generator's first n values from its start.
  static std::vector<int> FirstDraws(int n) {
    platform::ResetRand();
    std::vector<int> draws;
    for (int i = 0; i < n; ++i) draws.push_back(platform::rand());
    return draws;
  }
};

TEST_F(Timeline30Test, HopFansGrowWithTheDifficulty) {
  const int bullets[] = {3, 5 + 4, 7 + 6, 9 + 8};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    for (int phase : {48, 98, 148, 248}) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      EXPECT_EQ(FiredSince(from), bullets[d]) << "difficulty " << d << ", phase " << phase;
      EXPECT_EQ(Bullet(from, 0).shotType, 22504);
    }
  }
}

// With both players in play each refresh frame draws 20 times, one draw
// before each of the twenty volley phases; its own volley flies at the
// player of the draw just before it, and the volleys after it at the player
// of the twentieth.
TEST_F(Timeline30Test, TwoPlayersRefreshTheAimTwentyTimesAndTheVolleyTakesItsOwnDraw) {
  const std::vector<int> draws = FirstDraws(21);
  const struct {
    int phase, draw;
  } cases[] = {{370, 1}, {390, 6}, {410, 11}, {430, 16}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(1);
    playMode = PLAY_MODE_BOTH;
    PlacePlayer(0, 700.0f, 300.0f);
    PlacePlayer(1, 900.0f, 100.0f);
    platform::ResetRand();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, c.phase);
    EXPECT_EQ(platform::rand(), draws[20]) << "phase " << c.phase;   // 20 drawn
    ASSERT_EQ(FiredSince(from), 2);   // one bullet in two rows
    SCOPED_TRACE(testing::Message() << "phase " << c.phase);
    EXPECT_EQ(Bullet(from, 0).angleDeg, AimAt(draws[c.draw - 1] % 2, boss));
    EXPECT_EQ(kesaboAimAngle, AimAt(draws[19] % 2, boss));
    // The next volley draws nothing and keeps the twentieth draw's aim.
    platform::ResetRand();
    const int next = enemyBulletRingIndex;
    RunPhase(boss, c.phase + 4);
    EXPECT_EQ(platform::rand(), draws[0]);
    EXPECT_EQ(Bullet(next, 0).angleDeg, AimAt(draws[19] % 2, boss));
  }
}

TEST_F(Timeline30Test, OnePlayerDrawsNothingAndTheVolleysTillTheNextRefreshShareItsAngle) {
  EnemyRecord& boss = Enter(0);
  PlacePlayer(0, 700.0f, 300.0f);
  platform::ResetRand();
  const int from = enemyBulletRingIndex;
  for (int phase = 370; phase < 390; ++phase) RunPhase(boss, phase);
  EXPECT_EQ(platform::rand(), 41);   // nothing drawn
  ASSERT_EQ(FiredSince(from), 5);    // 370, 374, ..., 386: one bullet each
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Bullet(from, i).angleDeg, AimAt(0, boss));
  PlacePlayer(0, 900.0f, 100.0f);
  const int later = enemyBulletRingIndex;
  RunPhase(boss, 390);
  EXPECT_EQ(Bullet(later, 0).angleDeg, AimAt(0, boss));
  EXPECT_NE(Bullet(later, 0).angleDeg, Bullet(from, 0).angleDeg);
}

TEST_F(Timeline30Test, LaserFanAt360OnlyInTheLastThird) {
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      if (lastThird) bossGaugeHp = 0;
      const int from = enemyBulletRingIndex;
      RunPhase(boss, 360);
      ASSERT_EQ(FiredSince(from), lastThird ? 2 * d + 1 : 0) << "difficulty " << d;
      if (lastThird) {
        EXPECT_EQ(Bullet(from, 0).shotType, 34700);
        EXPECT_EQ(Bullet(from, 0).damage, 40);
      }
    }
  }
}

// Outside the last third the burst's bullets carry the splitting set and
// release one bullet each 60 frames later; the boss ends the frame without
// it. In the last third the same frame fires a random volley that does not
// split.
TEST_F(Timeline30Test, BurstsReleaseSixtyFramesLaterAndOnlyOutsideTheLastThird) {
  EnemyRecord& boss = Enter(1);
  boss.age = 130 + 599;
  const int from = enemyBulletRingIndex;
  RunFrames(1);
  ASSERT_EQ(FiredSince(from), 4 * 4);   // four volleys of 2 difficulty + 2
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Bullet(from, i).shotType, 11500 + i / 4);
    EXPECT_EQ(Bullet(from, i).expirySpawn.patternKind, 3);
    EXPECT_EQ(Bullet(from, i).accelTime, 60);
  }
  EXPECT_EQ(boss.expiryKind, 0);
  const int burst = enemyBulletRingIndex;
  // A bullet is a frame old after the frame it was fired in: at 659 the
  // bullets of 600 reach their accelTime 60 and release.
  RunFrames(58);   // 601 to 658 fire nothing
  ASSERT_EQ(enemyBulletRingIndex, burst);
  int flying = 0;
  for (int i = 0; i < 16; ++i) flying += Bullet(from, i).header.state != 0 ? 1 : 0;
  ASSERT_GT(flying, 0);
  RunFrames(1);
  ASSERT_EQ(FiredSince(burst), flying);
  for (int i = 0; i < flying; ++i) {
    const EnemyBulletRecord& b = Bullet(burst, i);
    EXPECT_EQ(b.shotType, 11500);     // one bullet each, starting still
    EXPECT_EQ(b.speedAccel, 0.012f);
    EXPECT_EQ(b.accelTime, 200);
    EXPECT_EQ(b.expirySpawn.patternKind, 0);
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Bullet(from, i).header.state, 0);

  EnemyRecord& again = Enter(1);
  bossGaugeHp = 0;
  const int random = enemyBulletRingIndex;
  RunPhase(again, 600);
  ASSERT_EQ(FiredSince(random), 1 + 3);   // difficulty + 3 random bullets
  EXPECT_EQ(Bullet(random, 0).expirySpawn.patternKind, 0);
}

// lob in the last third only; lob1 from difficulty 1, lob2 from 2; two bombs
// at difficulty 3, from 35 px ahead and 35 px above the centre, straight up.
TEST_F(Timeline30Test, BombsByDifficultyAndTheLastThird) {
  const struct {
    int phase, fromDifficulty;
    bool lastThirdOnly;
  } rows[] = {{970, 0, true}, {985, 1, false}, {1000, 2, false},
              {1030, 0, true}, {1045, 1, false}, {1060, 2, false}};
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      const int facing = (d + (lastThird ? 1 : 0)) % 2;
      boss.header.facing = facing;
      if (lastThird) bossGaugeHp = 0;
      for (const auto& r : rows) {
        const int from = shotRingIndex;
        RunPhase(boss, r.phase);
        const bool throws = d >= r.fromDifficulty && (lastThird || !r.lastThirdOnly);
        ASSERT_EQ(ShotsSince(from), throws ? (d == 3 ? 2 : 1) : 0)
            << "difficulty " << d << ", last third " << lastThird << ", phase " << r.phase;
        if (!throws) continue;
        const ShotRecord& s = shots[from % 255];
        // Straight up either way: 270 facing left, -90 facing right.
        const float up = facing == 1 ? -90.0f : 270.0f;
        EXPECT_EQ(s.header.x, boss.header.x + (facing == 1 ? 35.0f : -35.0f));
        EXPECT_EQ(s.header.y, boss.header.y - 35.0f);
        EXPECT_EQ(s.angleDeg, d == 3 ? up - 15.0f : up);
        EXPECT_EQ(s.xAccel, facing == 1 ? -0.04f : 0.04f);
      }
    }
  }
}

}  // namespace
}  // namespace bosstest
