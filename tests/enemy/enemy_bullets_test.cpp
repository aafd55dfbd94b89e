/*
 * Checks how enemy bullets are set up from their ShotType and how UpdateEnemyBullet moves, turns,
 * culls, bounces and ends them. The checks cover the difficulty's speed factor, the acceleration
 * phase, the expiry volley and the 1023-record ring. Every spawn goes through Bullet, which takes
 * the record at the ring index before SpawnEnemyBulletAtCursor fills it, so the test holds a
 * reference to the bullet it just made. The FireFixture supplies the globals, sheets and helpers
 * such as ActiveBullets, MadeSince and the sound log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fire_fixture.h"
#include "world/resources.h"

namespace {

using enemytest::FireFixture;

class EnemyBulletTest : public FireFixture {
 protected:
  // A bullet from the ring with no accelerations and no expiry volley.
  static EnemyBulletRecord& Bullet(int shotType, float x, float y, float speed, float angleDeg, int accelTime = 0,
                                   float speedAccel = 0.0f, float angularVel = 0.0f) {
    // This is taken before the spawn because the spawn moves the ring index on to the next record.
    EnemyBulletRecord& b = EnemyBulletAtRingIndex();
    SpawnEnemyBulletAtCursor(x, y, speed, angleDeg, speedAccel, 0.0f, 0.0f, angularVel, accelTime, 30, 1, shotType);
    return b;
  }
};

TEST_F(EnemyBulletTest, SpeedTakesTheDifficultysFactor) {
  // A bullet fired at speed 2 steps 1.7, 2.0, 2.34 or 2.68 px per frame at difficulties 0 to 3, so
  // it is scaled by 0.85, 1, 1.17 and 1.34; ten updates at difficulty 2 move it 23.4 px.
  const struct {
    uint8_t difficulty;
    float perFrame;
  } cases[] = {{0, 1.7f}, {1, 2.0f}, {2, 2.34f}, {3, 2.68f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.difficulty});
    difficulty = c.difficulty;
    EnemyBulletRecord& b = Bullet(10000, 100.0f, 200.0f, 2.0f, 0.0f);
    for (int i = 0; i < 10; ++i) UpdateEnemyBullet(b);
    EXPECT_NEAR(b.header.x - 100.0f, 10.0f * c.perFrame, 1e-4f);
    // Angle 0 moves the bullet along x only.
    EXPECT_EQ(b.header.y, 200.0f);
  }
}

TEST_F(EnemyBulletTest, InitialisationFromTheShotTypesBlock) {
  EnemyBulletRecord& laser = Bullet(34702, 100.0f, 200.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(laser.header.x, 498.0f);   // half a beam out
  EXPECT_FLOAT_EQ(laser.header.y, 200.0f);
  EXPECT_EQ(laser.header.graphics, sheetLazerm);
  EXPECT_EQ(laser.header.drawW, 832);
  EXPECT_EQ(laser.damage, 40);
  EXPECT_EQ(laser.slot, 0);

  const struct {
    int shotType;
    int* sheet;
    float hitW;
    int frames, divisor, damage, kind;
  } cases[] = {
      {10000, sheetTamahari, 8, 1, 1, 20, 1},   {10300, sheetTamakoori, 8, 1, 1, 20, 3},
      {11300, sheetTatumaki, 30, 8, 2, 30, 5},  {31750, sheetTamab, 6, 16, 4, 20, 1},
      {22504, sheetDaiya, 8, 128, 1, 20, 3},    {22507, sheetDaiya, 8, 128, 1, 35, 1},
      {20000, sheetHoming, 52, 1, 1, 77, 6},    {25950, sheetNinnjinn, 10, 1, 1, 77, 6},
      {30100, sheetTetunowa, -120, 2, 1, 40, 1}, {36399, sheetToumei, 4, 1, 1, 30, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shotType);
    // InitEnemyBullet is called straight on the ring record, so each case overwrites the same slot
    // without moving the ring index.
    EnemyBulletRecord& b = EnemyBulletAtRingIndex();
    // Damage 77 and kind 6 are passed in here, yet only 20000 and 25950 report them; every other
    // block sets its own damage and kind.
    InitEnemyBullet(b, 0, 0, 0, 1, 0, 0, 0, 0, 0, c.shotType, 77, 6);
    EXPECT_EQ(b.header.graphics, c.sheet);
    EXPECT_EQ(b.header.hitW, c.hitW);
    EXPECT_EQ(b.header.frameCount, c.frames);
    EXPECT_EQ(b.header.animDivisor, c.divisor);
    EXPECT_EQ(b.damage, c.damage);
    EXPECT_EQ(int{b.damageKind}, c.kind);
  }

  // A ShotType in no block (class 8 of the trio fires 0) has no picture and
  // no body, whatever the record held before.
  EnemyBulletRecord& none = Bullet(0, 50.0f, 60.0f, 1.0f, 0.0f);
  // Spawning still succeeds: the bullet is active with no sheet and the no-body hit size.
  EXPECT_EQ(none.header.graphics, nullptr);
  EXPECT_EQ(none.header.hitW, NO_BODY_HIT_SIZE);
  EXPECT_EQ(none.header.hitH, NO_BODY_HIT_SIZE);
  EXPECT_EQ(none.header.state, 1);
}

TEST_F(EnemyBulletTest, ADirectionOfAMillionDependsOnTheFrame) {
  frameCounter = 100;
  // 129.94 x 17.7 is 2300, and at frame 188 the product 4324 wraps past 4320 to 4, so the
  // direction is the frame's product mod 4320 divided by 17.7.
  EXPECT_NEAR(Bullet(10000, 0, 0, 1, 1000000.0f).angleDeg, 129.94f, 0.005f);
  frameCounter = 188;   // 4324 mod 4320
  EXPECT_NEAR(Bullet(10000, 0, 0, 1, 2000000.0f).angleDeg, 4.0f / 17.7f, 1e-6f);
  // A frame counter far into a run does not overflow the product.
  frameCounter = 2000000000;
  const float a = Bullet(10000, 0, 0, 1, 1000000.0f).angleDeg;
  // The bound 244.1 sits just above 4320 / 17.7, the largest direction the wrap allows.
  EXPECT_GT(a, -244.1f);
  EXPECT_LT(a, 244.1f);
}

TEST_F(EnemyBulletTest, TheRingFillsRecordsZeroTo1022InTurn) {
  enemyBulletRingIndex = 0;
  // After 1023 spawns into records 0 to 1022 the index wraps to 0, and record 1023 is never used.
  for (int i = 0; i < 1023; ++i) Bullet(10000, 300, 200, 0, 0);
  EXPECT_EQ(enemyBulletRingIndex, 0);
  EXPECT_EQ(ActiveBullets(), 1023);
  EXPECT_EQ(enemyBullets[1023].header.state, 0);
  enemyBullets[0].age = 55;
  // The next spawn reuses record 0 even though it is still flying, and resets its age.
  Bullet(11400, 300, 200, 0, 0);
  EXPECT_EQ(enemyBullets[0].age, 0);   // the oldest, replaced while flying
  EXPECT_EQ(enemyBullets[0].shotType, 11400);
  EXPECT_EQ(enemyBulletRingIndex, 1);
  // An index outside the ring starts it again.
  enemyBulletRingIndex = 1023;
  // Any index of 1023 or more restarts the ring at record 0.
  EXPECT_EQ(&EnemyBulletAtRingIndex(), &enemyBullets[0]);
}

TEST_F(EnemyBulletTest, AccelerationPhaseLastsUntilAgeIsAccelTimePlusOne) {
  EnemyBulletRecord& b = Bullet(10000, 100, 200, 1, 0, 2, 0.5f, 10.0f);
  std::vector<float> speeds;
  for (int i = 0; i < 5; ++i) {
    UpdateEnemyBullet(b);
    speeds.push_back(b.header.speed);
  }
  // With accelTime 2, three updates each add 0.5 to the speed and 10 degrees to the angle, so the
  // turn also stops at 30; after that both stay fixed.
  EXPECT_EQ(speeds, (std::vector<float>{1.5f, 2.0f, 2.5f, 2.5f, 2.5f}));
  EXPECT_FLOAT_EQ(b.angleDeg, 30.0f);
  // The velocity stays as last computed.
  EXPECT_NEAR(b.header.vx, 2.5f * std::cos(30.0 * 3.14159 / 180.0), 1e-5);
}

TEST_F(EnemyBulletTest, ExpiryVolleyIsReleasedOnTheUpdateWhereAgeIsAccelTime) {
  EnemyRecord& e = Emitter();
  e.header.facing = 1;
  e.expiryKind = 1;
  e.expiryPattern.count[0] = 3;
  e.expiryPattern.spreadDeg[0] = 90;
  e.expiryPattern.speed[0] = 4;
  e.expiryPattern.angleDeg[0] = 180;   // stored: straight ahead
  e.expiryPattern.accelTime[0] = 1;
  e.expiryPattern.firstFrame[0] = 10800;
  const float scratch = 0.0f;
  FireEnemyBullets(e, 320, 200, 1, 1, 0, 0, 0, 0, scratch, scratch, 2, 90, 0, 0, 0, 0, 30, 10000, 30, 1);
  EnemyBulletRecord& b = enemyBullets[0];
  // Twenty-nine updates keep the bullet below its accelTime of 30, so no volley is made yet.
  for (int i = 0; i < 29; ++i) UpdateEnemyBullet(b);
  EXPECT_EQ(b.header.state, 1);
  EXPECT_EQ(enemyBulletRingIndex, 1);
  UpdateEnemyBullet(b);
  EXPECT_EQ(b.header.state, 0);   // not drawn on this frame
  // The three children fill records 1 to 3.
  ASSERT_EQ(enemyBulletRingIndex, 4);
  // From where the 30th update took it, mirrored for the right-facing enemy.
  const std::vector<enemytest::Shot> made = MadeSince(1);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_FLOAT_EQ(made[1].x, b.header.x);
  EXPECT_FLOAT_EQ(made[1].y, b.header.y);
  // Speed 2 at 90 degrees for 30 updates gives 60 px down.
  EXPECT_NEAR(b.header.y - 200.0f, 60.0f, 1e-3f);
  // The stored 180 becomes 0 for an enemy facing 1, and a spread of 90 over three bullets puts
  // them at -45, 0 and 45.
  EXPECT_FLOAT_EQ(made[0].angleDeg, -45.0f);
  EXPECT_FLOAT_EQ(made[2].angleDeg, 45.0f);
  EXPECT_FLOAT_EQ(made[1].speed, 4.0f);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(enemyBullets[i].shotType, 10800);
    EXPECT_EQ(enemyBullets[i].damage, 20);   // the ShotType's block
    // The children carry no volley of their own, so the release does not chain.
    EXPECT_EQ(enemyBullets[i].expirySpawn.patternKind, 0);
  }

  // accelTime 0: the phase is the first update, and there is no release.
  FireEnemyBullets(e, 320, 200, 1, 1, 0, 0, 0, 0, scratch, scratch, 2, 90, 0, 0, 0, 0, 0, 10000, 30, 1);
  EnemyBulletRecord& quick = enemyBullets[4];
  for (int i = 0; i < 5; ++i) UpdateEnemyBullet(quick);
  EXPECT_EQ(quick.header.state, 1);
  EXPECT_EQ(enemyBulletRingIndex, 5);
}

TEST_F(EnemyBulletTest, CullMarginsUseHalfTheWidthOnEveryEdge) {
  cameraX = 1000.0f;
  const struct {
    const char* name;
    float x, y;
    bool kept;
  } cases[] = {
      {"52 px left", 948.0f, 200.0f, true},     {"past 52 px left", 947.9f, 200.0f, false},
      {"52 px right", 1692.0f, 200.0f, true},   {"past 52 px right", 1692.1f, 200.0f, false},
      {"97 px above", 1300.0f, -97.0f, true},   {"past 97 px above", 1300.0f, -97.1f, false},
      {"20 px below", 1300.0f, 500.0f, true},   {"past 20 px below", 1300.0f, 500.1f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyBulletRecord& b = Bullet(10000, c.x, c.y, 0, 0);
    // A drawW of 40 adds its half, 20, to every margin: 32 + 20 beyond each side of the view that
    // starts at cameraX 1000 and ends 640 px later, 77 + 20 above y 0, and 20 below 480.
    b.header.drawW = 40;
    UpdateEnemyBullet(b);
    EXPECT_EQ(b.header.state == 1, c.kept);
  }
}

TEST_F(EnemyBulletTest, IronRingsBounceOffTheViewSevenTimesThenLeave) {
  stageSounds[3] = LoadSound("wallknifer.wav");
  Listen();
  // A long acceleration phase, so that each bounce changes its course.
  EnemyBulletRecord& b = Bullet(30000, 320, 240, 12, 20, 1000000);
  int frames = 0;
  while (b.header.state == 1 && frames < 2000) {
    UpdateEnemyBullet(b);
    ++frames;
  }
  EXPECT_EQ(b.header.state, 0);
  // Seven bounces show as 7 in the thousands of age, and each one plays stage sound 3 once.
  EXPECT_EQ(b.age / 1000, 7);
  EXPECT_EQ(soundLog(), std::vector<std::string>(7, "play sddata\\wallknifer.wav"));
}

TEST_F(EnemyBulletTest, DiamondsBounceOnceAndStage1991sBecome22500) {
  const struct {
    int shotType, stage;
    float angle;
    int after;
    float angleAfter;
  } cases[] = {
      {22507, 11, 0, 22507, 180},      // off the right edge
      {22504, 1991, 180, 22500, 0},    // off the left edge
      {22504, 11, 180, 22504, 180},    // other stages: no bounce
      {22507, 11, -90, 22507, 90},     // off the top
      {22507, 11, 90, 22507, 90},      // below: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shotType << " in " << c.stage << " at " << c.angle);
    currentStage = c.stage;
    // Speed 250 carries the bullet past an edge within the two updates.
    EnemyBulletRecord& b = Bullet(c.shotType, 320, 240, 250, c.angle);
    UpdateEnemyBullet(b);
    UpdateEnemyBullet(b);
    EXPECT_EQ(b.shotType, c.after);
    EXPECT_FLOAT_EQ(b.angleDeg, c.angleAfter);
  }
}

TEST_F(EnemyBulletTest, RedEggsBounceUntilAge320ThenEndWithAThud) {
  stageSounds[0] = LoadSound("wallhit.wav");
  stageSounds[4] = LoadSound("wallnuro.wav");
  Listen();
  EnemyBulletRecord& b = Bullet(26000, 630, 200, 20, 0, 0);
  UpdateEnemyBullet(b);
  // At 630 with speed 20 the egg is pulled back to 637 and turned round, and this bounce plays no
  // sound.
  EXPECT_EQ(b.header.x, 637.0f);
  EXPECT_EQ(b.angleDeg, 180.0f);
  EXPECT_EQ(b.header.state, 1);
  // The egg is aimed at the wall again, now at age 320, so this bounce ends it with sound 4 and
  // then sound 0.
  b.age = 320;
  b.angleDeg = 0.0f;
  b.header.vx = 20.0f;
  UpdateEnemyBullet(b);
  EXPECT_EQ(b.header.state, 0);
  EXPECT_EQ(soundLog(), (std::vector<std::string>{"play sddata\\wallnuro.wav", "play sddata\\wallhit.wav"}));
}

TEST_F(EnemyBulletTest, KnivesBounceInsideTheirBox) {
  EnemyBulletRecord& b = Bullet(23500, 320, 70, 10, -90, 100000);
  UpdateEnemyBullet(b);   // y 60: above the box's top (64)
  EXPECT_EQ(b.angleDeg, 90.0f);
  // The position is restored to where it was before the step that left the box.
  EXPECT_NEAR(b.header.y, 70.0f, 1e-4f);
  UpdateEnemyBullet(b);   // steering by the new direction at once
  EXPECT_NEAR(b.header.y, 80.0f, 1e-4f);
  b.age = 700;
  b.header.y = 383.0f;
  UpdateEnemyBullet(b);   // the bottom, once 640 frames old: the end
  EXPECT_EQ(b.header.state, 0);
}

// On stages 1291 and 1351 a laser's turn rate shrinks on each update and is zero by the third;
// other stages keep it unchanged.
TEST_F(EnemyBulletTest, LaserTurnsStraightenInStages1291And1351) {
  const struct {
    int stage;
    float angularVel;
    std::vector<float> after;
  } cases[] = {
      {1291, 0.3f, {0.23f, 0.16f, 0.0f}},
      {1351, -0.2f, {-0.16f, -0.12f, 0.0f}},
      {11, 0.3f, {0.3f, 0.3f, 0.3f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    currentStage = c.stage;
    EnemyBulletRecord& b = Bullet(34700, 320, 200, 0, 0, 1000, 0, c.angularVel);
    std::vector<float> after;
    for (int i = 0; i < 3; ++i) {
      UpdateEnemyBullet(b);
      after.push_back(b.angularVel);
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(after[i], c.after[i], 1e-6f) << i;
  }
}

}  // namespace
