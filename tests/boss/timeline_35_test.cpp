// Kind 35 (stage 921): the silent dashes and their last-third fans, the
// brake, the hover's random-turn sprays and turning rings, and the sweeps
// that fire every frame or, in the last third, every fourth.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss/boss_fixture.h"
#include "platform/crt.h"

namespace bosstest {
namespace {

class Timeline35Test : public BossFixture {
 protected:
  EnemyRecord& Enter(int d) { return BossFixture::Enter(921, d); }
  // What InitEnemyBullet multiplies a volley's speed by, by difficulty.
  static float BulletFactor(int d) { return std::vector<float>{0.85f, 1.0f, 1.17f, 1.34f}[d]; }
};

TEST_F(Timeline35Test, DashesFireOnlyInTheLastThirdOneFanAtEachDashStart) {
  const struct {
    int phase;
    float speed;
  } fans[] = {{32, 12.0f}, {92, 12.0f}, {152, 14.0f}, {232, 12.0f}, {292, 12.0f}, {352, 14.0f}};
  for (int d = 0; d < 4; ++d) {
    for (bool lastThird : {false, true}) {
      EnemyRecord& boss = Enter(d);
      boss.header.facing = 0;
      if (lastThird) EnterLastThird();
      std::vector<int> firedOn;
      for (int phase = 0; phase < 400; ++phase) {
        const int from = enemyBulletRingIndex;
        RunPhase(boss, phase);
        if (FiredSince(from) == 0) continue;
        firedOn.push_back(phase);
        ASSERT_EQ(FiredSince(from), 2 * d + 1) << "difficulty " << d << ", phase " << phase;
        const EnemyBulletRecord& middle = Bullet(from, d);
        EXPECT_EQ(middle.angleDeg, 180.0f);   // straight ahead of a boss facing left
        EXPECT_EQ(middle.shotType, 23800);
        EXPECT_EQ(middle.speedAccel, -0.17f);
        for (const auto& f : fans)
          if (f.phase == phase) {
            EXPECT_NEAR(middle.header.speed, f.speed * difficultyFactor * BulletFactor(d), 1e-4f) << phase;
          }
      }
      if (!lastThird) {
        EXPECT_TRUE(firedOn.empty()) << "difficulty " << d;
      } else {
        EXPECT_EQ(firedOn, (std::vector<int>{32, 92, 152, 232, 292, 352})) << "difficulty " << d;
      }
    }
  }
}

TEST_F(Timeline35Test, BrakeTakesTwoTenthsAFrameAndLeavesAStandingBossStanding) {
  const struct {
    int start;      // the frame that sets the dash speed
    int end;        // the first frame after the brake window
    float before;   // the speed as the motion step turned it toward the player
    float after;
  } cases[] = {{29, 60, 8.0f, 2.0f}, {149, 190, -10.0f, -2.0f}, {349, 390, 10.0f, 2.0f}};
  for (const auto& c : cases) {
    EnemyRecord& boss = Enter(1);
    RunPhase(boss, c.start);
    boss.xSpeed = c.before;
    for (int phase = c.start + 1; phase < c.end; ++phase) RunPhase(boss, phase);
    EXPECT_NEAR(boss.xSpeed, c.after, 1e-4f) << "dash at " << c.start;
    EXPECT_EQ(boss.holdMode, HOLD_MODE_FREE);
    RunPhase(boss, c.end);
    EXPECT_EQ(boss.xSpeed, 0.0f);
    EXPECT_EQ(boss.holdMode, HOLD_MODE_STILL);
  }
  // Something outside stopped the boss mid-brake: it stays stopped, no NaN.
  EnemyRecord& boss = Enter(1);
  boss.xSpeed = 0.0f;
  for (int phase = 40; phase < 45; ++phase) {
    RunPhase(boss, phase);
    EXPECT_EQ(boss.xSpeed, 0.0f) << phase;
  }
}

TEST_F(Timeline35Test, SprayDrawsItsTurnBeforeThePatternsOwnDraws) {
  for (int d = 0; d < 4; ++d) {
    EnemyRecord& boss = Enter(d);
    const uint32_t before = platform::GetRandState();
    const int from = enemyBulletRingIndex;
    RunPhase(boss, 500);
    const uint32_t afterSpray = platform::GetRandState();
    const int n = 3 * d + 1;
    ASSERT_EQ(FiredSince(from), n);
    EXPECT_EQ(boss.attackPoseTimer, 10);

    // Replay the generator: one draw for the turn, then an angle and a speed
    // per bullet.
    platform::SetRandState(before);
    const int turnDraw = platform::rand();
    const float turn = static_cast<float>(turnDraw % 7 - 3) / 10.0f;
    int firstAngleDraw = 0;
    for (int i = 0; i < n; ++i) {
      const int angleDraw = platform::rand() % 35;
      const int speedDraw = platform::rand() % 41;
      if (i == 0) firstAngleDraw = angleDraw;
      const EnemyBulletRecord& b = Bullet(from, i);
      EXPECT_EQ(b.angularVel, turn) << "difficulty " << d << ", bullet " << i;
      EXPECT_NEAR(b.angleDeg - Bullet(from, 0).angleDeg, static_cast<float>(angleDraw - firstAngleDraw), 1e-3f);
      EXPECT_NEAR(b.header.speed,
                  difficultyFactor * static_cast<float>(80 + speedDraw) / 100.0f * BulletFactor(d), 1e-4f);
      EXPECT_EQ(b.shotType, 23800);
    }
    EXPECT_EQ(platform::GetRandState(), afterSpray) << "difficulty " << d;
  }
}

TEST_F(Timeline35Test, HoverFiresTwentySpraysOrNineRingsWithoutRand) {
  for (bool lastThird : {false, true}) {
    EnemyRecord& boss = Enter(2);
    if (lastThird) EnterLastThird();
    std::vector<int> firedOn;
    const uint32_t before = platform::GetRandState();
    for (int phase = 400; phase < 950; ++phase) {
      const int from = enemyBulletRingIndex;
      RunPhase(boss, phase);
      if (FiredSince(from) == 0) continue;
      firedOn.push_back(phase);
      if (lastThird) {
        const int count = 2 + 7 + (phase - 500) / 100;   // difficulty + 7, + 8, + 9
        ASSERT_EQ(FiredSince(from), 3 * count) << phase;
        // Rings from phase + 380, above 360: not mirrored.
        EXPECT_FLOAT_EQ(Bullet(from, 0).angleDeg,
                        static_cast<float>(phase + 380) - 180.0f * static_cast<float>(count - 1) / count);
        EXPECT_EQ(Bullet(from, 0).angularVel, 5.0f);
      }
    }
    if (lastThird) {
      EXPECT_EQ(firedOn, (std::vector<int>{500, 510, 520, 600, 610, 620, 700, 710, 720}));
      EXPECT_EQ(platform::GetRandState(), before);
    } else {
      ASSERT_EQ(firedOn.size(), 20u);
      EXPECT_EQ(firedOn.front(), 500);
      EXPECT_EQ(firedOn[9], 590);
      EXPECT_EQ(firedOn[10], 640);
      EXPECT_EQ(firedOn.back(), 730);
    }
  }
}

TEST_F(Timeline35Test, LastThirdSweepsFireOnMultiplesOfFourOnly) {
  const struct {
    int start;
    float spread;
    float rowGap;
  } sweeps[] = {{1000, 50, 10}, {1100, 50, 10}, {1200, 60, 10}, {1300, 60, 10}, {1400, 50, 10}, {1460, 50, 12}};
  for (int d : {0, 3}) {
    for (const auto& s : sweeps) {
      EnemyRecord& boss = Enter(d);
      EnterLastThird();
      std::vector<int> firedOn;
      for (int phase = s.start; phase < s.start + 20; ++phase) {
        const int from = enemyBulletRingIndex;
        RunPhase(boss, phase);
        if (FiredSince(from) == 0) continue;
        firedOn.push_back(phase);
        ASSERT_EQ(FiredSince(from), 3 * (d + 3));
        // Three bullets in each of d + 3 rows, all straight down.
        EXPECT_EQ(Bullet(from, 0).angleDeg, 450.0f - s.spread / 2.0f);
        EXPECT_EQ(Bullet(from, 0).shotType, 22504);
        // The next row's first bullet flies beside the first one, a row gap away.
        const float dx = Bullet(from, 3).header.x - Bullet(from, 0).header.x;
        const float dy = Bullet(from, 3).header.y - Bullet(from, 0).header.y;
        EXPECT_NEAR(std::hypot(dx, dy), s.rowGap, 1e-3f);
      }
      EXPECT_EQ(firedOn, (std::vector<int>{s.start, s.start + 4, s.start + 8, s.start + 12, s.start + 16}));
    }
  }
}

TEST_F(Timeline35Test, SweepOutsideTheLastThirdFiresAimedLayersEveryFrame) {
  const struct {
    int start;
    int extra;
    float spreadStep;
    int shotType;
  } sweeps[] = {{1000, 1, 23, 30200}, {1100, 2, 23, 30203}, {1200, 1, 23, 30200},
                {1300, 2, 23, 30203}, {1400, 1, 33, 30200}, {1460, 2, 33, 30203}};
  for (const auto& s : sweeps) {
    EnemyRecord& boss = Enter(3);
    const int from = enemyBulletRingIndex;
    RunPhase(boss, s.start);
    EXPECT_EQ(boss.xSpeed, s.start % 200 == 0 ? 30.0f : -30.0f);
    const int count = 2 * 3 + s.extra;
    ASSERT_EQ(FiredSince(from), 3 * count) << s.start;
    EXPECT_EQ(Bullet(from, 0).shotType, s.shotType);
    // An aimed fan: its edges spread apart by the volley's spread.
    EXPECT_NEAR(Bullet(from, count - 1).angleDeg - Bullet(from, 0).angleDeg, s.spreadStep * 3 + 38, 1e-3f);
    for (int phase = s.start + 1; phase < s.start + 20; ++phase) {
      const int at = enemyBulletRingIndex;
      RunPhase(boss, phase);
      EXPECT_EQ(FiredSince(at), 3 * count) << phase;
    }
    RunPhase(boss, s.start + 20);
    EXPECT_EQ(boss.xSpeed, 0.0f);
  }
}

TEST_F(Timeline35Test, GaugeFallingMidSweepSwitchesOnTheNextFrame) {
  EnemyRecord& boss = Enter(1);
  boss.age = 130 + 1003;   // the next frame is phase 1004
  boss.header.airborne = 1;
  boss.yAccel = 0.0f;
  RunFrame();
  ASSERT_EQ(boss.patternPhase, 1004);
  // A hit takes the boss into its last third; the HUD sees it after this
  // frame's enemy update, so this frame still fires the aimed layers.
  boss.hp = 1000;
  int from = enemyBulletRingIndex;
  RunFrame();
  ASSERT_EQ(boss.patternPhase, 1005);
  EXPECT_EQ(FiredSince(from), 3 * 3);   // V10 at difficulty 1: 3 bullets in 3 layers
  ASSERT_TRUE(IsBossLastThird(bossGaugeHp, bossGaugeMaxHp));
  std::vector<int> firedOn;
  for (int phase = 1006; phase < 1020; ++phase) {
    from = enemyBulletRingIndex;
    RunFrame();
    if (FiredSince(from) != 0) firedOn.push_back(boss.patternPhase);
  }
  EXPECT_EQ(firedOn, (std::vector<int>{1008, 1012, 1016}));
}

}  // namespace
}  // namespace bosstest
