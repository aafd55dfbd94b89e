/*
 * Checks UpdateShot alone, with no drawing. It covers how long acceleration lasts, speed markers
 * that end some types early, and shots pinned beside a chosen member's player. It also covers the
 * view margins past which a shot ends, wrapping and rebounding of young shots of two types, ice
 * losing its sideways motion, and what a death against a wall leaves. Fire takes the slot at
 * shotRingIndex, so back-to-back cases share the ring and tests look shots up by type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shot_fixture.h"
#include "world/room_map.h"

namespace {

using shottest::ShotFixture;
using shottest::ShotSpec;

class ShotUpdateTest : public ShotFixture {
 protected:
  // Frames of one shot with the view kept on it, so that only its own rules
  // can end it; the age of its last frame alive.
  static int LastAgeAlive(ShotRecord& shot, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      // Keeps the shot at the view's centre so the margins never end it.
      cameraX = shot.header.x - 320.0f;
      UpdateShot(shot);
      // On the ending update the previous age is the last one alive. A shot that outlasts every
      // frame reports its own age, 60 after 60 updates.
      if (shot.header.state == 0) return shot.age - 1;
    }
    return shot.age;
  }
};

TEST_F(ShotUpdateTest, AccelerationLastsThroughAccelTimePlusOne) {
  ShotRecord& shot = Fire({.x = 100.0f, .speed = 1.0f, .angle = 0.0f, .speedAccel = 0.5f, .xAccel = 0.25f,
                           .accelTime = 30});
  std::vector<float> speeds;
  std::vector<float> steps;
  for (int i = 0; i < 40; ++i) {
    const float before = shot.header.x;
    UpdateShot(shot);
    speeds.push_back(shot.header.speed);
    steps.push_back(shot.header.x - before);
  }
  EXPECT_EQ(speeds[30], 1.0f + 31 * 0.5f);   // age 31: the last frame of the phase
  EXPECT_EQ(speeds[31], speeds[30]);
  EXPECT_EQ(speeds[39], speeds[30]);
  // offX gains xAccel over the same 31 frames: 31 x 0.25 = 7.75.
  EXPECT_EQ(shot.offX, 31 * 0.25f);
  // From age 32 on the shot flies straight at the last velocity.
  EXPECT_EQ(steps[31], steps[30]);
  EXPECT_EQ(steps[39], steps[30]);
  // At angle 0 the step along x is the speed plus offX: 16.5 + 7.75 = 24.25.
  EXPECT_NEAR(steps[30], 16.5f + 7.75f, 1e-4);
}

TEST_F(ShotUpdateTest, EarlyEndMarkersAreComparedExactly) {
  struct Case {
    int shotType;
    float speedAccel;
    int accelTime;
    int lastAgeAlive;   // 60: not ended within 60 frames
  };
  // Only exact pairs end early. Type 10300 with -0.7 ends at its accelTime of 40, but -0.70001, or
  // type 10301 with -0.7, lives all 60 frames. Types 10450 and 10499 share a rule at -0.11 that
  // 10500 does not. 11100 ends at 20 with -0.4 but not with -0.5, the value that ends 11300.
  const Case cases[] = {
      {10300, -1.21f, 40, 32}, {10300, -0.7f, 40, 40},  {10300, -0.70001f, 40, 60}, {10301, -0.7f, 40, 60},
      {11100, -0.4f, 20, 20},  {11300, -0.5f, 20, 20},  {10450, -0.11f, 20, 20},    {10499, -0.11f, 20, 20},
      {10500, -0.11f, 20, 60}, {11100, -0.5f, 20, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shotType << " with " << c.speedAccel);
    ShotRecord& shot =
        Fire({.shotType = c.shotType, .speed = 2.0f, .speedAccel = c.speedAccel, .accelTime = c.accelTime});
    EXPECT_EQ(LastAgeAlive(shot, 60), c.lastAgeAlive);
  }
}

TEST_F(ShotUpdateTest, ShotsPinnedBesideTheirMembersPlayer) {
  struct Case {
    int shotType;
    int slotOneMember;
    int slotTwoMember;
    float angle;
    float x;   // NAN: its own motion
    float y;
    bool endsAtAccelTime;
  };
  const float own = NAN;
  // Each type follows one member: 20100 follows member 1, 25400 member 13, 27200 member 18, 26150
  // member 15 and 29550 member 23. That member is looked for in slot one before slot two, and the
  // shot moves to that slot's player. Type 20100 sits 300 pixels aside: member 1 in slot two gives
  // 500 + 300 = 800 at angles 0 and 89.9, and 500 - 300 = 200 at 90. The other types sit 22 pixels
  // aside. Without the member, the shot keeps its own motion.
  const Case cases[] = {
      {20100, 0, 1, 0.0f, 800.0f, 204.0f, true},   {20100, 0, 1, 89.9f, 800.0f, 204.0f, true},
      {20100, 0, 1, 90.0f, 200.0f, 204.0f, true},  {20100, 1, 1, 180.0f, 340.0f, 294.0f, true},
      {20100, 0, 2, 0.0f, own, own, true},         {25400, 13, 0, 0.0f, 662.0f, 294.0f, true},
      {27200, 0, 18, 0.0f, 522.0f, 204.0f, false}, {26150, 0, 15, 180.0f, 478.0f, 204.0f, false},
      {29550, 23, 0, 0.0f, 662.0f, 290.0f, false}, {20101, 0, 1, 0.0f, own, own, false},
  };
  Place(640.0f, 290.0f, 0);
  Place(500.0f, 200.0f, 1);
  cameraX = 200.0f;   // every place the shots are put is in view
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shotType << " at " << c.angle << ", members " << c.slotOneMember << ", "
                                    << c.slotTwoMember);
    activeMembers[0] = c.slotOneMember;
    activeMembers[1] = c.slotTwoMember;
    ShotRecord& shot = Fire({.x = 300.0f, .y = 100.0f, .speed = 3.0f, .angle = c.angle, .accelTime = 10});
    shot.shotType = c.shotType;   // the pin is by type; the look does not matter
    UpdateShot(shot);
    if (std::isnan(c.x)) {
      EXPECT_NEAR(shot.header.x, 300.0f + 3.0f * std::cos(c.angle * 3.14159f / 180.0f), 1e-3);
    } else {
      EXPECT_EQ(shot.header.x, c.x);
      EXPECT_EQ(shot.header.y, c.y);
    }
    // Eight more updates leave every case alive at age 9; with accelTime 10, the tenth update ends
    // only the cases marked endsAtAccelTime.
    for (int i = 0; i < 8; ++i) UpdateShot(shot);
    EXPECT_EQ(shot.header.state, 1);   // age 9
    UpdateShot(shot);
    EXPECT_EQ(shot.header.state, c.endsAtAccelTime ? 0 : 1);
  }
}

TEST_F(ShotUpdateTest, AShotEndsBeyondTheViewsMargins) {
  struct Case {
    float cameraX;
    float x;
    float y;
    bool ends;
  };
  // A 128-pixel shot: 96 beyond either side, 224 above the room, 64 below.
  const Case cases[] = {
      {0.0f, -96.0f, 100.0f, false},   {0.0f, -96.5f, 100.0f, true},   {0.0f, 736.0f, 100.0f, false},
      {0.0f, 736.5f, 100.0f, true},    {0.0f, 320.0f, -224.0f, false}, {0.0f, 320.0f, -224.5f, true},
      {0.0f, 320.0f, 544.0f, false},   {0.0f, 320.0f, 544.5f, true},   {1000.0f, 904.0f, 100.0f, false},
      {1000.0f, 903.5f, 100.0f, true}, {1000.0f, 1736.5f, 100.0f, true},
  };
  // A shot exactly on a margin stays, and half a pixel past it ends. The side margins follow
  // cameraX: at 1000 the left one is 1000 - 96 = 904 and the right one 1000 + 736 = 1736.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camera " << c.cameraX << " at " << c.x << ", " << c.y);
    cameraX = c.cameraX;
    ShotRecord& shot = Fire({.x = c.x, .y = c.y, .shotType = 26000});
    UpdateShot(shot);
    EXPECT_EQ(shot.header.state, c.ends ? 0 : 1);
  }
}

TEST_F(ShotUpdateTest, YoungThrownKnivesWrapAroundTheView) {
  struct Case {
    int ageBefore;
    float x;
    float y;
    float angle;
    float wrappedX;   // NAN: removed
    float wrappedY;
  };
  const Case cases[] = {
      {99, -90.0f, 100.0f, 180.0f, 736.0f, 100.0f},   {109, -90.0f, 100.0f, 180.0f, NAN, NAN},
      {50, 730.0f, 100.0f, 0.0f, -96.0f, 100.0f},     {50, 320.0f, -220.0f, -90.0f, 320.0f, 544.0f},
      {50, 320.0f, 540.0f, 90.0f, 320.0f, -64.0f},
  };
  // Speed 10 carries each knife past a margin, and it reappears on the opposite margin. At -90
  // moving left it reaches -100, past -96, and comes back at 736. At -220 moving up it reaches
  // -230, past -224, and comes back at 544. At age 110 the same move removes it.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.ageBefore + 1 << " at " << c.x << ", " << c.y);
    ShotRecord& shot = Fire({.x = c.x, .y = c.y, .shotType = 29650, .speed = 10.0f, .angle = c.angle});
    shot.age = c.ageBefore;
    UpdateShot(shot);
    if (std::isnan(c.wrappedX)) {
      EXPECT_EQ(shot.header.state, 0);
    } else {
      EXPECT_EQ(shot.header.state, 1);
      EXPECT_NEAR(shot.header.x, c.wrappedX, 1e-3);
      EXPECT_NEAR(shot.header.y, c.wrappedY, 1e-3);
    }
  }
}

TEST_F(ShotUpdateTest, YoungIronRingsReboundInsideTheView) {
  struct Case {
    int ageBefore;
    float x;
    float y;
    float angle;
    float newAngle;
    float newX;
  };
  // Speed 2: the move comes first, then the rebound (16 pixels back in).
  // The 128-pixel ring turns left of x -36 and where x + 60 passes 736, above
  // y -4 and where y + 60 passes 544.
  const Case cases[] = {
      {0, -40.0f, 200.0f, 180.0f, 0.0f, -26.0f},     {0, -30.0f, 200.0f, 180.0f, 180.0f, -32.0f},
      {0, 680.0f, 200.0f, 0.0f, 180.0f, 666.0f},     {0, 670.0f, 200.0f, 0.0f, 0.0f, 672.0f},
      {0, 300.0f, -3.0f, -90.0f, 90.0f, 300.0f},     {0, 300.0f, 490.0f, 90.0f, -90.0f, 300.0f},
      {109, -40.0f, 200.0f, 180.0f, 180.0f, -42.0f},   // old rings fly on
  };
  // At -40 moving left the ring reaches -42, left of -36, so the angle turns to 0 and x goes back
  // 16 to -26; from -30 it reaches only -32 and flies on. At 680 it reaches 682, and 682 + 60 =
  // 742 passes 736, so it turns and ends at 666; from 670 it gives 732 and does not turn.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " at " << c.angle);
    ShotRecord& shot = Fire({.x = c.x, .y = c.y, .shotType = 30000, .speed = 2.0f, .angle = c.angle});
    shot.age = c.ageBefore;
    UpdateShot(shot);
    EXPECT_EQ(shot.angleDeg, c.newAngle);
    EXPECT_NEAR(shot.header.x, c.newX, 1e-4);
  }
}

TEST_F(ShotUpdateTest, IceStopsSidewaysOnceAlmostStill) {
  struct Case {
    int shotType;
    float speed;
    bool stops;
  };
  // 22200 at 0.1 and 20350 at 0.18 lose both vx and offX. 22200 at 0.5 and 10000 at 0.1 keep vx =
  // speed + xAccel, as in 0.5 - 0.01.
  for (const Case& c : {Case{22200, 0.1f, true}, Case{20350, 0.18f, true}, Case{22200, 0.5f, false},
                        Case{10000, 0.1f, false}}) {
    SCOPED_TRACE(testing::Message() << c.shotType << " at " << c.speed);
    ShotRecord& shot =
        Fire({.x = 200.0f, .shotType = c.shotType, .speed = c.speed, .xAccel = -0.01f, .yAccel = 0.5f});
    UpdateShot(shot);
    EXPECT_EQ(shot.header.vx, c.stops ? 0.0f : c.speed - 0.01f);
    EXPECT_EQ(shot.offX, c.stops ? 0.0f : -0.01f);
    EXPECT_EQ(shot.header.y, 100.5f);   // it keeps falling by its offset
  }
}

// Shots flying right into a wall at column 15 (x 480 to 511).
class WallDeathTest : public ShotFixture {
 protected:
  void SetUp() override {
    ShotFixture::SetUp();
    SetCells(0, 14, 15, 15, MAP_CELL_SOLID);
    Listen({26, 28, 34, 39, 40}, {0, 1, 2, 3});
  }
  // The shot's frames until it meets the wall.
  static ShotRecord& HitWall(int shotType) {
    // pierceRule 0, unlike the fixture's default of 12, lets the wall stop the shot. From 440 at
    // speed 10 it covers the 40 pixels to the wall's edge at 480 in four updates; five is the cap.
    ShotRecord& shot = Fire({.x = 440.0f, .y = 200.0f, .shotType = shotType, .speed = 10.0f, .pierceRule = 0});
    for (int i = 0; i < 5 && shot.header.state == 1; ++i) UpdateShot(shot);
    return shot;
  }
};

TEST_F(WallDeathTest, DeathsLeaveTheirChildrenSoundAndSpark) {
  struct Case {
    int shotType;
    int powerLevelOfMember2;
    const char* sound;
    int childType;
    int children;
    int childDamage;
    int childPierceRule;
  };
  const Case cases[] = {
      {22050, 0, "shot26.wav", 22100, 1, 14, 22}, {22050, 2, "shot26.wav", 22100, 1, 15, 22},
      {26250, 0, "shot28.wav", 22100, 1, 10, 22}, {25500, 0, "shot34.wav", 25604, 18, 18, 2},
      {28850, 0, "shot26.wav", 29100, 1, 18, 22},   // rand 41 then 18467: the middle child
      {22900, 0, "stage1.wav", 0, 0, 0, 0},       {28150, 0, "stage1.wav", 0, 0, 0, 0},
      {23450, 0, "stage2.wav", 0, 0, 0, 0},       {23550, 0, "stage3.wav", 0, 0, 0, 0},
      {10000, 0, "stage0.wav", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shotType);
    // Each case starts from an empty ring and effect pool, a fresh sound log and a reset
    // generator, so the children, spark and sound come from this death alone and any random choice
    // repeats.
    for (ShotRecord& shot : shots) shot.header.state = 0;
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    soundLog().clear();
    platform::ResetRand();
    // Member 2's power level changes the child damage of 22050: 14 at level 0 and 15 at level 2.
    roster[2].powerLevel = c.powerLevelOfMember2;
    RecomputeCharacterMultipliers();
    ShotRecord& shot = HitWall(c.shotType);
    const float x = shot.header.x;
    EXPECT_EQ(soundLog(), std::vector<std::string>{"play sddata\\" + std::string(c.sound)});
    const std::vector<const ShotRecord*> children = ActiveOfType(c.childType);
    EXPECT_EQ(static_cast<int>(Active().size()), c.children);
    ASSERT_EQ(static_cast<int>(children.size()), c.children);
    for (const ShotRecord* child : children) {
      EXPECT_EQ(child->damage, c.childDamage);
      EXPECT_EQ(child->pierceRule, c.childPierceRule);
      EXPECT_EQ(child->kind, 1);
      EXPECT_EQ(child->header.x, x);
      EXPECT_EQ(child->header.y, 200.0f);
    }
    if (c.children == 1) {
      EXPECT_EQ(children[0]->header.speed, 0.0f);
      EXPECT_EQ(children[0]->accelTime, 60);
    }
    // The spark, in the kind's colour, from the shot that died.
    ASSERT_EQ(ActiveEffects(), 1);
    EXPECT_EQ(effects[0].kind, 1);
    EXPECT_EQ(effects[0].sourceType, c.shotType);
    EXPECT_EQ(effects[0].colourVariant, 1);
    EXPECT_EQ(effects[0].header.speed, 0.2f * 10.0f + 2.0f);
    EXPECT_EQ(effects[0].accel, 0.022f * 10.0f + 0.25f);
  }
}

TEST_F(WallDeathTest, TheBurstOfAWaterStarIsTwoRingsOfNine) {
  ShotRecord& star = HitWall(25500);
  static_cast<void>(star);
  // ActiveOfType keeps slot order, so the first nine fragments are the ring fired first, with base
  // speed 6 and speedAccel -0.2. The other nine have base 4 and -0.13. Each speed stays within 20
  // percent of its base and each angle lies from -180 to 180.
  const std::vector<const ShotRecord*> fragments = ActiveOfType(25604);
  ASSERT_EQ(fragments.size(), 18u);
  for (size_t i = 0; i < fragments.size(); ++i) {
    const float base = i < 9 ? 6.0f : 4.0f;
    EXPECT_GE(fragments[i]->header.speed, base * 0.8f);
    EXPECT_LE(fragments[i]->header.speed, base * 1.2f);
    EXPECT_EQ(fragments[i]->speedAccel, i < 9 ? -0.2f : -0.13f);
    EXPECT_EQ(fragments[i]->accelTime, 30);
    EXPECT_GE(fragments[i]->angleDeg, -180.0f);
    EXPECT_LE(fragments[i]->angleDeg, 180.0f);
  }
}

TEST_F(WallDeathTest, SoundOnlyDeathsAreHeardOnlyInTheView) {
  const float x = HitWall(23450).header.x;   // where the knife dies, clipped to the wall
  struct Case {
    float cameraX;
    int plays;
  };
  // Heard while cameraX < x < cameraX + 640.
  for (const Case& c : {Case{x - 639.5f, 1}, Case{x - 640.0f, 0}, Case{x - 0.5f, 1}, Case{x, 0}}) {
    // Both bounds are strict: a camera 639.5 or 0.5 pixels left of x hears the death, while one
    // 640 or 0 pixels left does not. Each case still makes its spark.
    SCOPED_TRACE(c.cameraX);
    soundLog().clear();
    for (EffectRecord& effect : effects) effect = EffectRecord{};
    cameraX = c.cameraX;
    EXPECT_EQ(HitWall(23450).header.x, x);
    EXPECT_EQ(Plays("stage2.wav"), c.plays);
    EXPECT_EQ(ActiveEffects(), 1);
  }
  // A child-spawning death is heard outside the view too.
  soundLog().clear();
  // With the camera at 470, the type-22050 shot dies left of the view, yet shot26.wav still plays.
  cameraX = 470.0f;
  EXPECT_LT(HitWall(22050).header.x, cameraX);
  EXPECT_EQ(Plays("shot26.wav"), 1);
}

}  // namespace
