/*
 * Checks what enemies do each frame: waking once they come near the view, random draws, button and
 * proximity dodges, knock-back slides, jumps nudged in from the view's edges, the attack pose
 * timer, off-view removal of emitters, hold modes, speed caps, wave motion, and the stage events
 * of defeated bodies. UpdateEnemy wakes a waiting enemy and, unless it is stunned, runs its
 * behaviour in the same frame; the tests call RunEnemyBehaviour directly to step behaviour alone.
 * The knock-back timer is counted down by DrawEnemy, so tests that need it to run either draw or
 * lower it by hand. StageEventTest scrolls the camera to 640 so the bodies at 900 or 1000 sit
 * inside the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemy_fixture.h"
#include "world/resources.h"

namespace {

using enemytest::EnemyFixture;
using enemytest::SpawnValues;

// Adds nothing to the fixture; it only names the suite.
class EnemyUpdateTest : public EnemyFixture {};

TEST_F(EnemyUpdateTest, WaitsUntilItsXComesNearTheView) {
  // A fairy is 64 px wide: it wakes within 32 + 16 px of either edge.
  cameraX = 100.0f;
  const struct {
    float centreX;
    bool wakes;
  } cases[] = {{760.0f, true}, {787.9f, true}, {788.0f, false}, {800.0f, false},
               {52.1f, true},  {52.0f, false}, {400.0f, true}};
  // With cameraX 100 the wake bounds for the centre come out at 52 and 788, both exclusive. So
  // 52.1 and 787.9 wake, while 52.0 and 788.0 do not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centreX);
    // Subtracting 11 puts the enemy's centre at centreX, since the centre lies 11 px right of the
    // spawn x.
    EnemyRecord& e = Spawn({.x = c.centreX - 11.0f, .y = 600.0f});
    e.header.y = 100.0f;   // y is not tested
    UpdateEnemy(e);
    EXPECT_EQ(e.header.state, c.wakes ? ENEMY_STATE_ACTIVE : ENEMY_STATE_WAITING);
    // A waking enemy acts in the same frame.
    EXPECT_EQ(e.age, c.wakes ? 1 : 0);
  }
}

TEST_F(EnemyUpdateTest, WakesAsTheCameraMoves) {
  // The centre is at 700. Moving the camera to 20 brings the wake bound past it, so the enemy
  // wakes on the next frame.
  EnemyRecord& e = Spawn({.x = 689.0f, .solid = 0, .yAccel = 0.0f});   // centre 60 px right of the view
  RunFrames(3);
  EXPECT_EQ(e.header.state, ENEMY_STATE_WAITING);
  cameraX = 20.0f;
  RunFrames(1);
  EXPECT_EQ(e.header.state, ENEMY_STATE_ACTIVE);
}

TEST_F(EnemyUpdateTest, OneRandomNumberPerEnemyThatIsNotDodging) {
  // edgeRule 54 is the one whose draws are counted here. The two identical runs from the saved
  // state must end where three direct rand() calls end.
  for (int i = 0; i < 3; ++i) Spawn({.x = 200.0f + 100.0f * i, .maxXSpeed = 111.1f, .edgeRule = 54});
  const uint32_t start = platform::GetRandState();
  RunFrames(1);
  platform::SetRandState(start);
  for (int i = 0; i < 3; ++i) platform::rand();
  const uint32_t afterThree = platform::GetRandState();
  platform::SetRandState(start);
  RunFrames(1);
  EXPECT_EQ(platform::GetRandState(), afterThree);

  // A running dodge draws none: one press starts three dodges.
  Press(0);
  // The press starts a dodge in each of the three enemies during this frame. After that, five
  // dodging frames leave the generator untouched.
  RunFrames(1);   // three draws, then the dodges start
  Release();
  const uint32_t dodging = platform::GetRandState();
  RunFrames(5);
  EXPECT_EQ(platform::GetRandState(), dodging);
}

TEST_F(EnemyUpdateTest, ButtonDodgeRunsAwayHorizontallyAndDecays) {
  // The player stands left of the enemy: the dodge goes right.
  EnemyRecord& e = SpawnStanding({.x = 600.0f, .aiClass = 4, .edgeRule = 54});
  const float x0 = e.header.x;
  Press(0);
  // The player stands at 320, left of the enemy, so the dodge goes right. It starts at 10 and
  // loses 0.5 each frame, and the enemy moves by the current speed each frame: 10 + 9.5 + 9 + 8.5
  // = 37 px.
  RunEnemyBehaviour(e);
  Release();
  EXPECT_EQ(e.dodgeSpeed, 10.0f);
  EXPECT_EQ(e.dodgeFromNear, 0);
  EXPECT_EQ(e.dodgeVx, 10.0f);
  EXPECT_EQ(e.dodgeVy, 0.0f);
  for (float want : {9.5f, 9.0f, 8.5f}) {
    RunEnemyBehaviour(e);
    EXPECT_EQ(e.dodgeSpeed, want);
    EXPECT_EQ(e.dodgeVx, want);
  }
  EXPECT_FLOAT_EQ(e.header.x - x0, 10.0f + 9.5f + 9.0f + 8.5f);

  // Action 2 starts one too; without a tens digit nothing does.
  EnemyRecord& other = SpawnStanding({.x = 900.0f, .edgeRule = 4});
  Press(0);
  // edgeRule 4 has no tens digit, so neither action 0 nor action 2 starts a dodge.
  RunEnemyBehaviour(other);
  Press(2);
  RunEnemyBehaviour(other);
  Release();
  EXPECT_EQ(other.dodgeSpeed, 0.0f);
}

TEST_F(EnemyUpdateTest, ButtonDodgeOfFliersFollowsTheTensDigit) {
  // Fliers (class 31 and up) dodge sideways; action 0 starts one only with an
  // even tens digit, action 2 with any.
  const struct {
    int edgeRule, action;
    float speed;
  } cases[] = {{54, 0, 0.0f}, {54, 2, 10.0f}, {64, 0, 12.0f}, {65, 0, 13.0f}, {65, 2, 13.0f}, {5, 2, 0.0f}};
  // A y of 111 puts the player level with the flier's centre. The line to the player is then
  // horizontal, and a sideways dodge is purely vertical.
  PlacePlayer(0, 320.0f, 111.0f);
  // The starting speed varies with the rule: 54 gives 10, 64 gives 12 and 65 gives 13. Action 0
  // with the odd tens digit of 54 gives none.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edgeRule << " action " << c.action);
    EnemyRecord& e = Spawn({.aiClass = 31, .solid = 0, .maxXSpeed = 111.1f, .yAccel = 0.0f, .edgeRule = c.edgeRule});
    Press(c.action);
    RunEnemyBehaviour(e);
    Release();
    EXPECT_EQ(e.dodgeSpeed, c.speed);
    if (c.speed > 0.0f) {
      // Sideways from the line to the player (who stands level and to the left).
      EXPECT_NEAR(std::fabs(e.dodgeVy), c.speed, 1e-3f);
      EXPECT_NEAR(e.dodgeVx, 0.0f, 1e-3f);
    }
  }
}

TEST_F(EnemyUpdateTest, ProximityDodge) {
  // edgeRule 564: within 128 px on both axes the dodge starts at 10 and loses
  // 0.3 a frame, away from the player, at half speed vertically for fliers.
  PlacePlayer(0, 500.0f, 100.0f);
  EnemyRecord& e = Spawn({.x = 589.0f, .y = 189.0f, .aiClass = 31, .solid = 0, .maxXSpeed = 111.1f,
                          .yAccel = 0.0f, .edgeRule = 564});
  // The enemy's centre, at (600, 200), is 100 px right of and 100 px below the player, so the
  // dodge leaves at 45 degrees. The full 10 goes into x and half of it into y because it is a
  // flier.
  RunEnemyBehaviour(e);
  EXPECT_EQ(e.dodgeSpeed, 10.0f);
  EXPECT_EQ(e.dodgeFromNear, 1);
  EXPECT_NEAR(e.dodgeVx, 10.0f * std::cos(0.785398f), 1e-4f);
  EXPECT_NEAR(e.dodgeVy, 5.0f * std::sin(0.785398f), 1e-4f);
  RunEnemyBehaviour(e);
  EXPECT_FLOAT_EQ(e.dodgeSpeed, 9.7f);

  // 128 px away on one axis is not near.
  PlacePlayer(0, 100.0f, 100.0f);
  EnemyRecord& far = Spawn({.x = 217.0f, .y = 100.0f, .aiClass = 31, .solid = 0, .maxXSpeed = 111.1f,
                            .yAccel = 0.0f, .edgeRule = 564});
  far.header.x = 228.0f;
  RunEnemyBehaviour(far);
  EXPECT_EQ(far.dodgeSpeed, 0.0f);
}

TEST_F(EnemyUpdateTest, KnockBackSlidesOverTheTimersLastValues) {
  EnemyRecord& e = Spawn({.x = 589.0f, .solid = 0, .maxXSpeed = 111.1f, .yAccel = 0.0f});
  e.knockBackTimer = 21;
  e.knockBackSpeed = 3.0f;
  std::vector<float> steps;
  // The steps fit speed × (timer − 11) / 10: timer 21 gives 3.0, timer 12 gives 0.3, and timers of
  // 11 and below give 0. Twelve draws take the timer from 21 down to 9.
  for (int frame = 0; frame < 12; ++frame) {
    const float x = e.header.x;
    UpdateEnemy(e);
    steps.push_back(e.header.x - x);
    DrawEnemy(e);   // the drawing counts the timer down
  }
  const float expected[] = {3.0f, 2.7f, 2.4f, 2.1f, 1.8f, 1.5f, 1.2f, 0.9f, 0.6f, 0.3f, 0.0f, 0.0f};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(steps[i], expected[i], 1e-4f) << "frame " << i;
  EXPECT_EQ(e.knockBackTimer, 9);

  // A stunned enemy stands: no slide, no behaviour.
  EnemyRecord& s = Spawn({.x = 889.0f, .solid = 0, .maxXSpeed = 111.1f, .yAccel = 0.0f});
  s.knockBackTimer = 13;
  s.knockBackSpeed = 3.0f;
  s.stunned = 1;
  const float x = s.header.x;
  UpdateEnemy(s);
  EXPECT_EQ(s.header.x, x);
  // An age still at 0 shows that UpdateEnemy skipped the behaviour step.
  EXPECT_EQ(s.age, 0);
}

TEST_F(EnemyUpdateTest, KnockBackOfAWalkerGoesThroughTheMap) {
  // A wall right of the walker stops its slide.
  SetCells(8, 9, 20, 20, MAP_CELL_SOLID);
  EnemyRecord& e = SpawnStanding({.x = 600.0f});
  e.knockBackTimer = 21;
  e.knockBackSpeed = 30.0f;
  for (int i = 0; i < 5; ++i) {
    KnockBackEnemy(e);
    // Only drawing counts this timer down, so the loop lowers it by hand.
    e.knockBackTimer -= 1;
  }
  EXPECT_LT(e.header.x + e.header.hitW / 2.0f, 640.0f);
}

TEST_F(EnemyUpdateTest, JumpIsNudgedAwayFromTheViewsEdges) {
  cameraX = 200.0f;
  const struct {
    float x, want;
  } cases[] = {{210.0f, 215.0f}, {231.9f, 236.9f}, {232.0f, 232.0f}, {830.0f, 825.0f}, {808.0f, 808.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // Slot 3 is used without a spawn, because only its position and onBlock matter to the jump.
    EnemyRecord& e = enemies[3];
    e.header.x = c.x;
    e.header.onBlock = 1;
    MakeEnemyJump(e, -9.0f);
    EXPECT_FLOAT_EQ(e.header.x, c.want);
    EXPECT_EQ(e.header.airborne, 1);
    EXPECT_EQ(e.header.onBlock, 0);
    EXPECT_EQ(e.ySpeed, -9.0f);
  }
}

TEST_F(EnemyUpdateTest, AttackPoseLengthAndCountdown) {
  EnemyRecord& e = Spawn({.maxXSpeed = 111.1f});
  StartEnemyAttackPose(e);
  // The default pose lasts 16 frames. Bullet kind 34703 with accelTime[0] at 40 lengthens it to
  // 96, while kind 34800 keeps 16.
  EXPECT_EQ(e.attackPoseTimer, 16);
  e.bulletKind = 34703;
  e.shotPattern.accelTime[0] = 40;
  StartEnemyAttackPose(e);
  EXPECT_EQ(e.attackPoseTimer, 96);
  e.bulletKind = 34800;
  StartEnemyAttackPose(e);
  EXPECT_EQ(e.attackPoseTimer, 16);
  RunEnemyBehaviour(e);
  // Each behaviour step lowers the timer by one, and it does not go below 0.
  EXPECT_EQ(e.attackPoseTimer, 15);
  e.attackPoseTimer = 0;
  RunEnemyBehaviour(e);
  EXPECT_EQ(e.attackPoseTimer, 0);
}

TEST_F(EnemyUpdateTest, InvisibleEmitterEndsOutsideTheView) {
  cameraX = 1000.0f;
  const struct {
    float x, y;
    bool stays;
  } cases[] = {{872.0f, 100.0f, true}, {871.0f, 100.0f, false}, {1768.0f, 100.0f, true},
               {1769.0f, 100.0f, false}, {1200.0f, 0.0f, true}, {1200.0f, -1.0f, false},
               {1200.0f, 496.0f, true}, {1200.0f, 497.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EnemyRecord& e = Spawn({.x = c.x, .y = c.y, .kind = 49, .solid = 0, .maxXSpeed = 111.1f, .yAccel = 0.0f});
    RunEnemyBehaviour(e);
    EXPECT_EQ(e.header.state, c.stays ? ENEMY_STATE_ACTIVE : ENEMY_STATE_FREE);
  }
}

TEST_F(EnemyUpdateTest, HoldModesOfAFlier) {
  // The target stands left of and above the enemy.
  PlacePlayer(0, 300.0f, 100.0f);
  const struct {
    int8_t hold;
    float xSpeed, ySpeed;
    bool moves;
  } cases[] = {{HOLD_MODE_FREE, 2.0f, 1.0f, true},
               {HOLD_MODE_STILL, 2.0f, 1.0f, false},
               {HOLD_MODE_TURN_X, -2.0f, 1.0f, false},
               {HOLD_MODE_TURN_Y, 2.0f, -1.0f, false},
               {HOLD_MODE_TURN_XY, -2.0f, -1.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.hold});
    EnemyRecord& e = Spawn({.x = 489.0f, .y = 289.0f, .aiClass = 33 /* keeps its sign */, .solid = 0,
                            .xSpeed = 2.0f, .ySpeed = 1.0f, .maxXSpeed = 111.1f, .yAccel = 0.0f});
    // Class 33 serves only at spawn; clearing it leaves the motion to the hold mode.
    e.aiClass = 0;
    e.holdMode = c.hold;
    const float x = e.header.x, y = e.header.y;
    RunEnemyBehaviour(e);
    EXPECT_EQ(e.xSpeed, c.xSpeed);
    EXPECT_EQ(e.ySpeed, c.ySpeed);
    EXPECT_EQ(e.header.x != x || e.header.y != y, c.moves);
  }
}

TEST_F(EnemyUpdateTest, HeldFlierStillMovesByItsDodge) {
  EnemyRecord& e = Spawn({.x = 589.0f, .aiClass = 31, .solid = 0, .maxXSpeed = 111.1f, .yAccel = 0.0f,
                          .edgeRule = 20});
  e.holdMode = HOLD_MODE_STILL;
  const float x = e.header.x, y = e.header.y;
  Press(2);
  RunEnemyBehaviour(e);
  // The hold stops the enemy's own motion, but the dodge started by action 2 still moves it by
  // more than 3.9 px. Afterwards vx reads 0.
  EXPECT_GT(std::hypot(e.header.x - x, e.header.y - y), 3.9f);
  EXPECT_EQ(e.header.vx, 0.0f);   // the dodge is taken back out
}

TEST_F(EnemyUpdateTest, HeldWalkerKeepsMovingInTheAirAndFacesTheTargetOnLanding) {
  PlacePlayer(0, 100.0f, 293.0f);   // left of the walker
  EnemyRecord& e = SpawnStanding({.x = 600.0f, .xSpeed = -2.0f});
  e.xSpeed = 2.0f;
  e.holdMode = HOLD_MODE_STILL;
  MakeEnemyJump(e, -6.0f);
  const float x = e.header.x;
  // In the air a held walker keeps moving at its xSpeed. On the first step after landing it turns
  // xSpeed toward the target on the left, to −2, and stays put with vx 0.
  RunEnemyBehaviour(e);
  EXPECT_GT(e.header.x, x);
  EXPECT_EQ(e.xSpeed, 2.0f);
  for (int i = 0; i < 60 && e.header.airborne != 0; ++i) RunEnemyBehaviour(e);
  ASSERT_EQ(e.header.airborne, 0);
  RunEnemyBehaviour(e);
  EXPECT_EQ(e.xSpeed, -2.0f);
  EXPECT_EQ(e.header.vx, 0.0f);
}

TEST_F(EnemyUpdateTest, SpeedsAccelerateUpToTheirCaps) {
  PlacePlayer(0, 2000.0f, 293.0f);
  EnemyRecord& e = Spawn({.solid = 0, .xSpeed = 1.0f, .ySpeed = -1.0f, .maxXSpeed = 111.1f,
                          .maxYSpeed = 2.0f, .xAccel = 50.0f, .yAccel = -0.75f});
  // Each step adds the acceleration: xSpeed goes 1 → 51 → 101 → capped at 111.1, and ySpeed goes
  // −1 → −1.75 → capped at −2, since maxYSpeed limits the magnitude.
  RunEnemyBehaviour(e);
  EXPECT_EQ(e.xSpeed, 51.0f);
  EXPECT_EQ(e.ySpeed, -1.75f);
  RunEnemyBehaviour(e);
  RunEnemyBehaviour(e);
  EXPECT_FLOAT_EQ(e.xSpeed, 111.1f);
  EXPECT_EQ(e.ySpeed, -2.0f);
}

TEST_F(EnemyUpdateTest, WaveShapesAndFrequencyRatios) {
  const float p = 0.5f;
  const struct {
    uint8_t mode;
    float vx, vy;
  } cases[] = {
      {0, std::cos(p) * 3.0f + 1.0f, 2.0f + std::sin(p) * 4.0f},
      {1, std::cos(p) * 3.0f + 1.0f, 2.0f - std::sin(p) * 4.0f},
      {2, std::cos(p) * 3.0f + 1.0f, 2.0f + std::cos(p) * 4.0f},
      {3, std::cos(p) * 3.0f + 1.0f, 2.0f - std::cos(p) * 4.0f},
      {10, std::cos(2 * p) * 3.0f + 1.0f, 2.0f + std::sin(p) * 4.0f},
      {20, std::cos(4 * p) * 3.0f + 1.0f, 2.0f + std::sin(p) * 4.0f},
      {30, std::cos(8 * p) * 3.0f + 1.0f, 2.0f + std::sin(p) * 4.0f},
      {40, std::cos(p) * 3.0f + 1.0f, 2.0f + std::sin(2 * p) * 4.0f},
      {51, std::cos(p) * 3.0f + 1.0f, 2.0f - std::sin(4 * p) * 4.0f},
      {62, std::cos(p) * 3.0f + 1.0f, 2.0f + std::cos(8 * p) * 4.0f},
      {70, std::cos(p) * 3.0f + 1.0f, 2.0f + std::sin(p) * 4.0f},   // beyond the ratios: 1:1
      {4, 7.0f, -7.0f},                                              // no wave: vx, vy as they were
      {59, 7.0f, -7.0f},
  };
  PlacePlayer(0, 2000.0f, 293.0f);
  // One step moves the phase from 0.25 to 0.5. The units digit of the mode picks the y shape
  // (+sin, −sin, +cos, −cos), and the tens digit picks which axis runs at 2, 4 or 8 times the
  // phase. Modes 4 and 59 add no wave.
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.mode});
    EnemyRecord& e = Spawn({.solid = 0, .xSpeed = 1.0f, .ySpeed = 2.0f, .maxXSpeed = 111.1f,
                            .maxYSpeed = 100.0f, .yAccel = 0.0f, .waveAmplitudeX = 3.0f, .waveAmplitudeY = 4.0f,
                            .wavePhaseSpeed = 0.25f, .wavePhaseStart = 0.25f, .waveMode = c.mode});
    // Presetting vx and vy to 7 and −7 shows whether the step overwrote them.
    e.header.vx = 7.0f;
    e.header.vy = -7.0f;
    const float x = e.header.x;
    RunEnemyBehaviour(e);
    EXPECT_EQ(e.wavePhase, p);
    EXPECT_NEAR(e.header.vx, c.vx, 1e-5f);
    EXPECT_NEAR(e.header.vy, c.vy, 1e-5f);
    // The new vx already moves x in the same step.
    EXPECT_NEAR(e.header.x - x, c.vx, 1e-4f);
  }
}

class StageEventTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    cameraX = 640.0f;   // the view around the bodies, away from its edges
  }

  // A defeated body of `kind` standing on the floor, as the defeat leaves it.
  EnemyRecord& Body(int kind, float x = 1000.0f) {
    // A defeated body with 100 hp and a maxYSpeed of 20, settled on the floor before its class
    // takes effect.
    return SpawnStanding({.x = x, .kind = kind, .aiClass = AI_CLASS_DEFEATED_BODY, .hitPoints = 100,
                          .maxYSpeed = 20.0f, .yAccel = 0.4f});
  }
};

TEST_F(StageEventTest, LastBossBodyStartsTheEnding) {
  currentStage = 2001;
  stageSounds[14] = LoadSound("bossclear.wav");
  bossCrashSound = LoadSound("bosscrash.wav");
  PlacePlayer(0, 1000.0f, 293.0f);
  // All ending pictures are zeroed so the test can see which ones get loaded, and slot 25 holds a
  // marker to show it is left alone.
  for (int& picture : endingPictures) picture = 0;
  endingPictures[25] = 12345;
  EnemyRecord& e = Body(ENEMY_KIND_SEMPRA);
  Listen();
  RunEnemyBehaviour(e);
  EXPECT_EQ(endingMode, 0);
  RunEnemyBehaviour(e);   // age 2: it leaps
  // At age 2 the body leaps with ySpeed −17 and endingMode becomes 1. From age 70 the ending
  // pictures 0 to 21 are loaded, and the ending counter starts with the step after age 579.
  EXPECT_EQ(endingMode, 1);
  EXPECT_EQ(e.ySpeed, -17.0f);
  float highest = e.header.y;
  while (e.age < 69) {
    RunEnemyBehaviour(e);
    highest = std::min(highest, e.header.y);
    EXPECT_EQ(e.header.vx, 0.0f);
  }
  // Held at the top of the view: set back to -32 before every step's move.
  EXPECT_GE(highest, -32.0f - 17.0f);
  EXPECT_EQ(endingPictures[0], 0);
  RunEnemyBehaviour(e);   // age 70: the flash pictures load, it falls back
  for (int i = 0; i < 22; ++i) EXPECT_EQ(endingPictures[i], -1) << i;   // no such files here
  EXPECT_EQ(endingPictures[25], 12345);
  EXPECT_EQ(e.header.x, 800.0f);   // the player stands at 960 or more
  while (e.age < 579) RunEnemyBehaviour(e);
  EXPECT_EQ(endingCounter, 0);
  RunEnemyBehaviour(e);
  EXPECT_EQ(endingCounter, 1);
  const std::vector<std::string> expected = {"play sddata\\bossclear.wav", "loop sddata\\bosscrash.wav"};
  EXPECT_EQ(soundLog(), expected);
}

TEST_F(StageEventTest, LastBossBodyFallsOnTheFarSideOfThePlayer) {
  currentStage = 2001;
  PlacePlayer(0, 959.0f, 293.0f);
  EnemyRecord& e = Body(ENEMY_KIND_SEMPRA);
  while (e.age < 70) RunEnemyBehaviour(e);
  // With the player at 959, below 960, the body lands at 1120 rather than 800.
  EXPECT_EQ(e.header.x, 1120.0f);
}

TEST_F(StageEventTest, NoEndingInPracticeOrElsewhere) {
  for (int stage : {2001, 1990}) {
    SCOPED_TRACE(stage);
    currentStage = stage;
    // Practice in stage 2001 and stage 1990 both show that neither ending value is set there.
    bossPractice = stage == 2001 ? 1 : 0;
    EnemyRecord& e = Body(ENEMY_KIND_SEMPRA);
    while (e.age < 600) RunEnemyBehaviour(e);
    EXPECT_EQ(endingMode, 0);
    EXPECT_EQ(endingCounter, 0);
  }
}

TEST_F(StageEventTest, BodyLeapsOutOfTheBossRoomAndOpensTheExit) {
  cameraMaxX = 1280.0f;   // the exit column is 1280 / 32 + 20 = 60, a copy of 59
  const struct {
    int kind, stage, variantFlag;
    bool leaves;
  } cases[] = {{223, 1991, 0, true}, {213, 1001, 0, true}, {213, 1001, 1, false}, {223, 1001, 0, false},
               {213, 1991, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " in " << c.stage);
    currentStage = c.stage;
    bossVariantFlag = c.variantFlag;
    // The exit column is made solid again for each case, because a previous case may have opened
    // it.
    SetCells(0, 9, 60, 60, MAP_CELL_SOLID);
    EnemyRecord& e = Body(c.kind, 900.0f);
    const float x = e.header.x;
    while (e.age < 39) RunEnemyBehaviour(e);
    EXPECT_EQ(e.header.x, x);
    EXPECT_EQ(stageMap[0][60], MAP_CELL_SOLID);
    // The two steps after age 39 move a leaving body 20 px right and copy column 59 into column 60
    // row by row. Only kind 223 in stage 1991, and kind 213 in stage 1001 without the variant
    // flag, leave.
    RunEnemyBehaviour(e);
    RunEnemyBehaviour(e);
    if (c.leaves) {
      EXPECT_FLOAT_EQ(e.header.x, x + 20.0f);
      for (int row = 0; row < 15; ++row) EXPECT_EQ(stageMap[row][60], stageMap[row][59]) << row;
      EXPECT_EQ(stageMap[0][60], MAP_CELL_EMPTY);
    } else {
      EXPECT_EQ(e.header.x, x);
      EXPECT_EQ(stageMap[0][60], MAP_CELL_SOLID);
    }
  }
}

TEST_F(StageEventTest, DefeatedBodyLiesStillOnItsFallenFrame) {
  EnemyRecord& e = Body(ENEMY_KIND_TOLKA);
  e.xSpeed = 3.0f;
  // A Tolka body is held still, with xSpeed 0, on forced frame 14, while a Dopal body of the same
  // class gets no forced frame.
  RunEnemyBehaviour(e);
  EXPECT_EQ(e.holdMode, HOLD_MODE_STILL);
  EXPECT_EQ(e.xSpeed, 0.0f);
  EXPECT_EQ(e.forcedFrame, 14);
  // An ordinary kind with the same class is not a body.
  EnemyRecord& other = Body(ENEMY_KIND_DOPAL);
  RunEnemyBehaviour(other);
  EXPECT_EQ(other.forcedFrame, 0);
}

}  // namespace
