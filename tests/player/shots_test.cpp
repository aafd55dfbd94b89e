/*
 * Checks how shot records are filled and fired, through the fixture's Fire helper and the game's
 * InitShot, InitBasicShot, FireShots, FireBasicShot and PrepareShotSlot. Every test reads the
 * shared shots array, shotRingIndex and the platform random state straight after a call.
 * Table-driven cases cover the ring's wrap, the motion set from the angle, forced damage, and the
 * picture and hit box chosen by shot type. Fan and random volleys are checked angle by angle
 * against their spread. Loops that fire repeatedly clear every slot's state and the ring index
 * first, so that Active() sees only that case's shots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "shot_fixture.h"

namespace {

using shottest::ShotFixture;
using shottest::ShotSpec;

class ShotRecordTest : public ShotFixture {};

// Fires 255 shots (one, then 254 more), filling slots 0 to 254, so the ring wraps at 255 and slot
// 255 is never handed out.
TEST_F(ShotRecordTest, TheRingRunsOverSlots0To254) {
  Fire({.shotType = 10000});
  for (int i = 1; i < 255; ++i) Fire({.shotType = 10000, .speed = 1.0f});
  EXPECT_EQ(shotRingIndex, 0);
  EXPECT_EQ(shots[254].slot, 254);
  // The 256th shot replaces slot 0 though it is still in flight.
  ShotRecord& again = Fire({.x = 50.0f, .shotType = 22000, .damage = 77});
  EXPECT_EQ(&again, &shots[0]);
  EXPECT_EQ(shots[0].shotType, 22000);
  EXPECT_EQ(shots[0].damage, 77);
  EXPECT_EQ(shots[0].slot, 0);
  EXPECT_EQ(shotRingIndex, 1);
  // Slot 255 is still untouched after the wrap: zero state and zero type.
  EXPECT_EQ(shots[255].header.state, 0);
  EXPECT_EQ(shots[255].shotType, 0);
}

TEST_F(ShotRecordTest, FillingSetsMotionFromTheAngle) {
  struct Case {
    float angle;
    float vx;
    float vy;
  };
  // Velocity is speed times the cosine and sine of the angle in degrees, so 90 with speed 5 gives
  // (0, 5). EXPECT_NEAR allows for a float cosine of 90 that is not exactly 0.
  for (const Case& c : {Case{90.0f, 0.0f, 5.0f}, Case{180.0f, -5.0f, 0.0f}, Case{0.0f, 5.0f, 0.0f}}) {
    SCOPED_TRACE(c.angle);
    const ShotRecord& shot = Fire({.x = 10.0f, .y = 20.0f, .speed = 5.0f, .angle = c.angle, .accelTime = 7});
    EXPECT_NEAR(shot.header.vx, c.vx, 1e-4);
    EXPECT_NEAR(shot.header.vy, c.vy, 1e-4);
    EXPECT_EQ(shot.header.x, 10.0f);
    EXPECT_EQ(shot.header.y, 20.0f);
    EXPECT_EQ(shot.header.speed, 5.0f);
    EXPECT_EQ(shot.header.state, 1);
    EXPECT_EQ(shot.age, 0);
    EXPECT_EQ(shot.accelTime, 7);
  }
}

TEST_F(ShotRecordTest, FourRowsForceTheirDamageAndKind) {
  struct Case {
    int shotType;
    int damage;
    int kind;
  };
  // Each of the first four types overrides the damage 99 and kind 3 passed in; 11450 gets 10 where
  // its neighbours get 20 or 24. 11100 is in no forcing row and keeps both values.
  const Case cases[] = {{11200, 20, 1}, {11450, 10, 1}, {11599, 20, 1}, {11600, 24, 1}, {11100, 99, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shotType);
    const ShotRecord& shot = Fire({.shotType = c.shotType, .damage = 99, .kind = 3});
    EXPECT_EQ(shot.damage, c.damage);
    EXPECT_EQ(shot.kind, c.kind);
  }
}

TEST_F(ShotRecordTest, SheetSizesAndHitBoxesByType) {
  struct Case {
    int shotType;
    int* sheet;
    int drawW, drawH;
    float hitW, hitH;
    int divisor;
  };
  // The type picks the sheet, draw size, hit box and animation divisor. 22700 to 22703 share one
  // sheet but change hit size, and 22703 falls back to 90. A hit box can be wider than the
  // drawing, as 20100's 640 against 320 shows.
  const Case cases[] = {
      {10000, sheetTamahari, 32, 32, 8, 8, 1},       {11350, sheetTatumaki, 64, 64, 40, 40, 2},
      {11499, sheetTamaa, 16, 16, 6, 6, 4},          {20100, sheetSpark, 320, 128, 640, 90, 1},
      {22700, sheetRing, 160, 128, 90, 90, 1},       {22701, sheetRing, 160, 128, 130, 130, 1},
      {22702, sheetRing, 160, 128, 180, 180, 1},     {22703, sheetRing, 160, 128, 90, 90, 1},
      {23450, sheetKnife, 128, 64, 17, 17, 1},       {23599, sheetKnife, 128, 64, 17, 17, 1},
      {26400, sheetVostashot, 128, 32, 38, 24, 1},   {30199, sheetTetunowa, 128, 128, 80, 80, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shotType);
    const ShotRecord& shot = Fire({.shotType = c.shotType});
    EXPECT_EQ(shot.header.graphics, c.sheet);
    EXPECT_EQ(shot.header.drawW, c.drawW);
    EXPECT_EQ(shot.header.drawH, c.drawH);
    EXPECT_EQ(shot.header.hitW, c.hitW);
    EXPECT_EQ(shot.header.hitH, c.hitH);
    EXPECT_EQ(shot.header.animDivisor, c.divisor);
    EXPECT_EQ(shot.header.animFrame, 0);
  }
}

// For each type the shot table has no row for, the slot must not keep its last occupant's values.
TEST_F(ShotRecordTest, ATypeInNoRowHasNoPictureAndNoHitBox) {
  for (int shotType : {20400, 25300, 29700, 30200, 0, -5}) {
    SCOPED_TRACE(shotType);
    // The slot's last occupant had a picture.
    Fire({.shotType = 22100});
    // Stepping the ring back makes the next Fire reuse the slot that 22100 just filled.
    shotRingIndex -= 1;
    const ShotRecord& shot = Fire({.shotType = shotType});
    EXPECT_EQ(shot.header.graphics, nullptr);
    EXPECT_EQ(shot.header.hitW, 0.0f);
    EXPECT_EQ(shot.header.drawW, 0);
    EXPECT_EQ(shot.header.animDivisor, 1);
  }
}

// Same type 23450 through both initialisers: the basic one keeps the counter and gives a 32-wide
// hit box, while InitShot resets the counter to 0 and gives 17.
TEST_F(ShotRecordTest, TheBasicShotKnowsFewerRowsAndKeepsTheCounter) {
  shots[0].counter = 500;
  InitBasicShot(shots[0], 0, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 23450, 40, 2);
  EXPECT_EQ(shots[0].counter, 500);
  EXPECT_EQ(shots[0].header.hitW, 32.0f);   // InitShot gives this knife 17
  EXPECT_EQ(shots[0].pierceRule, 0);
  // InitBasicShot advances the ring itself, though it was handed slot 0 directly.
  EXPECT_EQ(shotRingIndex, 1);
  shots[1].counter = 500;
  InitShot(shots[1], 0, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 23450, 40, 2, 5, 0.0f, 0.0f);
  EXPECT_EQ(shots[1].counter, 0);
  EXPECT_EQ(shots[1].header.hitW, 17.0f);
  // A row the basic shot does not know: no picture.
  InitBasicShot(shots[2], 0, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20000, 40, 2);
  EXPECT_EQ(shots[2].header.graphics, nullptr);
}

class FiringTest : public ShotFixture {
 protected:
  // Fires a volley of type 10200 from players[0] at (100, 200), and checks after every volley that
  // both state values come back untouched.
  static void FireVolley(int pattern, int count, float spread, float speed, float angle) {
    float angleState = 1.5f;
    float offsetState = 2.5f;
    FireShots(&angleState, &offsetState, players[0], 100.0f, 200.0f, pattern, count, spread, 0.0f, speed, angle,
              0.0f, 0.0f, 0.0f, 0.0f, 30, 10200, 12, 1, 0, 0, 0, 0.0f, 0.0f);
    EXPECT_EQ(angleState, 1.5f);   // mode 0 leaves both alone
    EXPECT_EQ(offsetState, 2.5f);
  }
  // Active() order is the order the test compares against the expected angle lists.
  static std::vector<float> Angles() {
    std::vector<float> angles;
    for (const ShotRecord* shot : Active()) angles.push_back(shot->angleDeg);
    return angles;
  }
};

TEST_F(FiringTest, FansSpreadEvenlyFromTheLowerEdge) {
  struct Case {
    int count;
    float spread;
    std::vector<float> angles;
  };
  // A fan of n over spread s starts at angle minus s/2 and steps s/(n-1): 5 over 70 steps 17.5
  // from -35. A full 360 steps s/n and starts half a step in, at -135, so no two shots coincide.
  // One shot takes the base angle; zero or negative counts fire nothing.
  const Case cases[] = {
      {5, 70.0f, {-35.0f, -17.5f, 0.0f, 17.5f, 35.0f}},
      {4, 360.0f, {-135.0f, -45.0f, 45.0f, 135.0f}},   // the ring does not double its first shot
      {4, 359.9f, {-179.95f, -59.983334f, 59.983334f, 179.95f}},
      {1, 70.0f, {0.0f}},
      {0, 70.0f, {}},
      {-3, 70.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " over " << c.spread);
    for (ShotRecord& shot : shots) shot.header.state = 0;
    shotRingIndex = 0;
    FireVolley(1, c.count, c.spread, 6.0f, 0.0f);
    const std::vector<float> angles = Angles();
    ASSERT_EQ(angles.size(), c.angles.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_FLOAT_EQ(angles[i], c.angles[i]) << i;
    for (const ShotRecord* shot : Active()) EXPECT_EQ(shot->header.speed, 6.0f);
    // The ring moves by the count fired and never backwards for a negative count.
    EXPECT_EQ(shotRingIndex, std::max(c.count, 0));
  }
  // The random state is still 1 after every fan case.
  EXPECT_EQ(platform::GetRandState(), 1u);   // fans draw no random numbers
}

TEST_F(FiringTest, RandomSpreadsDrawTheAngleThenTheSpeed) {
  struct Case {
    float spread;
    float angle;
    int wholeDegrees;   // n: the angle is the lower edge + rand mod n
  };
  // Each shot draws two random numbers, angle first: the angle is the lower edge plus r1 mod n,
  // where n is the whole degrees of the spread plus one (70.5 gives 71). The speed is scaled by
  // (r2 mod 41 + 80)/100, which spans 80% to 120%.
  for (const Case& c : {Case{10.0f, 0.0f, 11}, Case{0.0f, 30.0f, 1}, Case{70.5f, -90.0f, 71}}) {
    SCOPED_TRACE(c.spread);
    for (ShotRecord& shot : shots) shot.header.state = 0;
    shotRingIndex = 0;
    platform::ResetRand();
    FireVolley(3, 40, c.spread, 10.0f, c.angle);
    // Resetting again replays the same sequence, two draws per shot, in Active() order.
    platform::ResetRand();
    std::set<float> seen;
    for (const ShotRecord* shot : Active()) {
      const int r1 = platform::rand();
      const int r2 = platform::rand();
      EXPECT_EQ(shot->angleDeg, c.angle - c.spread / 2.0f + static_cast<float>(r1 % c.wholeDegrees));
      EXPECT_EQ(shot->header.speed, 10.0f * static_cast<float>(r2 % 41 + 80) / 100.0f);
      EXPECT_GE(shot->header.speed, 8.0f);
      EXPECT_LE(shot->header.speed, 12.0f);
      seen.insert(shot->angleDeg);
    }
    EXPECT_EQ(Active().size(), 40u);
    // Whole-degree steps allow at most n distinct angles.
    EXPECT_LE(static_cast<int>(seen.size()), c.wholeDegrees);
    EXPECT_GE(*seen.begin(), c.angle - c.spread / 2.0f);
    EXPECT_LE(*seen.rbegin(), c.angle + c.spread / 2.0f);
  }
}

TEST_F(FiringTest, OtherPatternsAndEmptySpreadsFireNothingAndDrawNothing) {
  struct Case {
    int pattern;
    int count;
    float spread;
  };
  // Patterns 0 and 2, a zero count, and negative or NaN spreads for pattern 3 all fire nothing and
  // draw no random numbers. The ring stays at 0 because nothing moves it between cases.
  for (const Case& c : {Case{2, 5, 10.0f}, Case{0, 5, 10.0f}, Case{3, 0, 10.0f}, Case{3, 5, -1.0f},
                        Case{3, 5, -0.5f}, Case{3, 5, NAN}}) {
    SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << ", spread " << c.spread);
    FireVolley(c.pattern, c.count, c.spread, 5.0f, 0.0f);
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(shotRingIndex, 0);
    EXPECT_EQ(platform::GetRandState(), 1u);
  }
}

// Starting at 253, three shots take 253, 254 and then 0, skipping 255. Each copies the shooter's
// shotExpirySpawnSet into its expirySpawn.
TEST_F(FiringTest, AVolleyTakesTheNextSlotsWithTheShootersExpirySet) {
  players[0].shotExpirySpawnSet.patternKind = 4;
  players[0].shotExpirySpawnSet.spreadDeg = 33.0f;
  shotRingIndex = 253;
  shots[0].header.state = 1;   // still in flight: overwritten all the same
  shots[0].shotType = 99999;
  FireVolley(1, 3, 20.0f, 1.0f, 0.0f);
  for (int slot : {253, 254, 0}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(shots[slot].shotType, 10200);
    EXPECT_EQ(shots[slot].slot, slot);
    EXPECT_EQ(shots[slot].expirySpawn.patternKind, 4);
    EXPECT_EQ(shots[slot].expirySpawn.spreadDeg, 33.0f);
  }
  EXPECT_EQ(shots[255].header.state, 0);
  EXPECT_EQ(shotRingIndex, 1);
  // PrepareShotSlot alone readies the next slot and does not move the ring.
  players[0].shotExpirySpawnSet.count = 7;
  // Readies slot 1, the slot shotRingIndex names.
  PrepareShotSlot(players[0]);
  EXPECT_EQ(shots[1].expirySpawn.count, 7);
  EXPECT_EQ(shotRingIndex, 1);
}

// Whatever the arguments, the basic shot is type 10000 with damage 32, kind 1 and pierce rule 0.
// It stores the given angle, acceleration, angular velocity and accel time, and keeps the slot's
// counter.
TEST_F(FiringTest, TheBasicShotIsAWeakNeedle) {
  shots[0].counter = 12;
  float angleState = 0.0f;
  float offsetState = 0.0f;
  FireBasicShot(&angleState, &offsetState, players[0], 5.0f, 6.0f, 0.0f, 12.0f, 180.0f, -0.1f, 0.2f, 0.3f, 0.4f,
                9);
  const ShotRecord& shot = shots[0];
  EXPECT_EQ(shot.shotType, 10000);
  EXPECT_EQ(shot.damage, 32);
  EXPECT_EQ(shot.kind, 1);
  EXPECT_EQ(shot.pierceRule, 0);
  EXPECT_EQ(shot.accelTime, 9);
  EXPECT_EQ(shot.angleDeg, 180.0f);
  EXPECT_EQ(shot.speedAccel, -0.1f);
  EXPECT_EQ(shot.angularVel, 0.4f);
  EXPECT_EQ(shot.counter, 12);
  EXPECT_EQ(shot.header.hitW, 8.0f);
  EXPECT_EQ(shotRingIndex, 1);
}

}  // namespace
