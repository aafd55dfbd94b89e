// Kind 34 (stage 1131): the hover's hash angles, the bursts aloft by
// difficulty and last third, and the dashes with their choice of player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss/boss_fixture.h"
#include "enemy/spawn.h"

namespace bosstest {
namespace {

class Timeline34Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(1131, d); }

  // Bullets fired over the phases first to last, each run as the boss frame.
  static int FiredOver(EnemyRecord& boss, int first, int last) {
    const int from = enemyBulletRingIndex;
    for (int p = first; p <= last; ++p) RunPhase(boss, p);
    return FiredSince(from);
  }
};

// The hash wraps in 32 bits and keeps negative remainders: phase 595 hashes
// to -1792606264, 605 to -824844904.
TEST_F(Timeline34Test, HoverHashAnglesInTheLastThird) {
  const struct {
    int phase;
    std::vector<float> angles;
  } cases[] = {{595, {706, 870, 741}}, {605, {626, 574, 645}}};
  for (const auto& c : cases) {
    for (int d : {0, 1, 3}) {
      SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", difficulty " << d);
      EnemyRecord& boss = Enter(d);
      boss.header.facing = 1;   // absolute angles: the facing changes nothing
      bossGaugeHp = 0;
      const int from = enemyBulletRingIndex;
      RunPhase(boss, c.phase);
      const size_t n = d == 0 ? 2 : 3;   // difficulty 0 leaves out a3, and flies slower
      ASSERT_EQ(FiredSince(from), static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        const EnemyBulletRecord& b = Bullet(from, static_cast<int>(i));
        EXPECT_EQ(b.angleDeg, c.angles[i]);
        EXPECT_EQ(b.shotType, 30403);
        EXPECT_NEAR(b.header.speed, d == 0 ? 7.0f : 8.0f, 1e-4f);
      }
    }
  }
}

// Before the last third the bursts aloft are triples (15 bullets each); in it
// spinning rings of trunc(hl) + 9, 11 or 7.
TEST_F(Timeline34Test, BurstsAloftByDifficultyAndLastThird) {
  const struct {
    int difficulty;
    bool lastThird;
    int first;    // bullets over 380 to 410
    int second;   // bullets over 480 to 530
  } cases[] = {
      {0, false, 1 * 15, 1 * 15}, {1, false, 3 * 15, 4 * 15}, {2, false, 4 * 15, 5 * 15},
      {3, false, 4 * 15, 6 * 15}, {0, true, 9, 7},            {1, true, 9 + 11, 7 + 9 + 11},
      {3, true, 11 + 13, 9 + 11 + 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << (c.lastThird ? ", last third" : ""));
    EnemyRecord& boss = Enter(c.difficulty);
    if (c.lastThird) bossGaugeHp = 0;
    EXPECT_EQ(FiredOver(boss, 380, 410), c.first);
    EXPECT_EQ(FiredOver(boss, 480, 530), c.second);
  }
}

TEST_F(Timeline34Test, RingsAloftSpinAndTheTriplesAimAtTheTarget) {
  EnemyRecord& boss = Enter(1);
  bossGaugeHp = 0;
  int from = enemyBulletRingIndex;
  RunPhase(boss, 410);
  ASSERT_EQ(FiredSince(from), 11);
  EXPECT_EQ(Bullet(from, 0).angularVel, -1.5f);
  EXPECT_EQ(Bullet(from, 0).shotType, 23403);
  EXPECT_EQ(boss.attackPoseTimer, 16);

  bossGaugeHp = bossGaugeMaxHp;
  from = enemyBulletRingIndex;
  RunPhase(boss, 390);
  ASSERT_EQ(FiredSince(from), 15);
  const float aim = AngleToPlayer(boss.targetPlayer, boss.muzzleX, boss.muzzleY) * 180.0f / 3.14159f;
  EXPECT_NEAR(Bullet(from, 0).angleDeg, aim, 1e-3f);   // V6: the single fast bullet, on the aim
  EXPECT_EQ(Bullet(from, 0).speedAccel, -0.1f);
  for (int i = 1; i < 15; ++i) EXPECT_LE(std::fabs(Bullet(from, i).angleDeg - aim), 15.0f + 1e-3f);
}

// Difficulty 0 only dashes; above it two triples, from difficulty 2 a ring
// of 9 trunc(hl) between them.
TEST_F(Timeline34Test, DashVolleysByDifficulty) {
  const int fired[] = {0, 30, 39, 48};
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    for (int phase : {1010, 1210}) {
      const int from = enemyBulletRingIndex;
      boss.xSpeed = 0.0f;
      RunPhase(boss, phase);
      EXPECT_EQ(FiredSince(from), fired[d]) << "difficulty " << d << ", phase " << phase;
      EXPECT_NE(boss.xSpeed, 0.0f);
    }
  }
}

// The dash aims at a player of its own choosing: rand() mod 2 only while
// both play, drawn before the volleys' own draws. The second player stands
// up and to the right of the boss, the first down and to the left.
TEST_F(Timeline34Test, DashChoosesItsPlayerWithOneRandOnlyWhileBothPlay) {
  const struct {
    PlayMode mode;
    int target;
    int aimDraw;   // which draw of the sequence places the first random bullet
  } cases[] = {{PLAY_MODE_FIRST, 0, 1}, {PLAY_MODE_SECOND, 1, 1}, {PLAY_MODE_BOTH, 1, 2}};   // 41 is odd
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "play mode " << static_cast<int>(c.mode));
    EnemyRecord& boss = Enter(1);
    playMode = c.mode;
    PlacePlayer(0, boss.header.x - 300.0f, boss.header.y + 40.0f);
    PlacePlayer(1, boss.header.x + 200.0f, boss.header.y - 150.0f);
    platform::ResetRand();
    std::vector<int> draws;
    for (int i = 0; i < 3; ++i) draws.push_back(platform::rand());
    platform::ResetRand();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 1010);

    const float a = AngleToPlayer(c.target, boss.header.x, boss.header.y);
    EXPECT_EQ(boss.xSpeed, platform::cosf(a) * 19.0f);
    EXPECT_EQ(boss.ySpeed, platform::sinf(a) * 19.0f);
    // V12's one bullet flies on the aim; V13's first is spread by its draw.
    const float offset = Bullet(from, 1).angleDeg - Bullet(from, 0).angleDeg;
    EXPECT_NEAR(offset, -8.5f + static_cast<float>(draws[c.aimDraw - 1] % 18), 1e-3f);
  }
  playMode = PLAY_MODE_FIRST;
}

TEST_F(Timeline34Test, HopsJumpOnlyFromTheGround) {
  EnemyRecord& boss = Enter(2);
  boss.header.airborne = 0;
  RunPhase(boss, 35);
  EXPECT_EQ(boss.header.airborne, 1);
  EXPECT_EQ(boss.ySpeed, -16.0f);
  boss.ySpeed = -3.0f;
  RunPhase(boss, 70);   // still in the air: no jump
  EXPECT_EQ(boss.ySpeed, -3.0f);
  boss.header.airborne = 0;
  RunPhase(boss, 270);
  EXPECT_EQ(boss.ySpeed, -20.0f);
}

}  // namespace
}  // namespace bosstest
