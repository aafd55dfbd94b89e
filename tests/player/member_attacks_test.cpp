/*
 * Tests each member's attack volleys through the MemberAttackTest fixture. Check fires a table of
 * Volley rows for one member, each giving a facing, a charge level, the held directions, the
 * second gauge and the shots expected. FireVolley fires a single row and returns the shots it
 * made, so a test can then read the shot records or the player left behind. Specials at levels 1
 * to 3, the fallback fired when the second gauge is short, and normal attacks aimed with up and
 * down are covered on both facings. Later steps rely on state left by earlier calls, such as
 * specialLength and roster fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "member_attack_fixture.h"

namespace {

using membertest::LEFT_FACING;
using membertest::MemberAttackTest;
using membertest::RIGHT_FACING;
using membertest::Shot;
using membertest::Volley;
using playertest::DOWN;
using playertest::GUARD;
using playertest::UP;

// Member 0: specials fan 1, 3 or 5 homing shots by level, 35 or 27.5 degrees apart. Normal needles
// tilt 30 degrees with up or down, and down wins when both are held. On the left facing a single
// angle a becomes 180 - a: -30 gives 210.
TEST_F(MemberAttackTest, Member0) {
  const Shot needle{10000, 32, 0.0f};
  const Shot needleLeft{10000, 32, 180.0f};
  // The fallback rows give a second gauge just under the 20 of the level rows (19.9, or 0), so the
  // normal needles come out three at a time.
  Check(0, {
      {"level 1", RIGHT_FACING, 1, 0, 110, {{20000, 42, 0.0f}}, 20, 55, 22, 4},
      {"level 2", RIGHT_FACING, 2, 0, 110, {{20000, 42, -35.0f}, {20000, 42, 0.0f}, {20000, 42, 35.0f}}, 20, 55,
       22, 4},
      {"level 3",
       RIGHT_FACING,
       3,
       0,
       110,
       {{20000, 42, -55.0f}, {20000, 42, -27.5f}, {20000, 42, 0.0f}, {20000, 42, 27.5f}, {20000, 42, 55.0f}},
       20,
       55,
       22,
       4},
      // The fan is mirrored as one: it still starts at its lower edge.
      {"level 2 left", LEFT_FACING, 2, 0, 110, {{20000, 42, 145.0f}, {20000, 42, 180.0f}, {20000, 42, 215.0f}}, 20,
       55, -22, 4},
      {"fallback", RIGHT_FACING, 3, 0, 19.9f, {needle, needle, needle}, 0, 0, 22, 4},
      {"fallback left", LEFT_FACING, 1, 0, 0, {needleLeft, needleLeft, needleLeft}, 0, 0, -22, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {needle}, 4.6f, 0, 22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{10000, 32, 30.0f}}, 4.6f, 0, 22, 4},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{10000, 32, -30.0f}}, 4.6f, 0, 22, 4},
      {"normal both", RIGHT_FACING, 0, UP | DOWN, 0, {{10000, 32, 30.0f}}, 4.6f, 0, 22, 4},
      {"normal left", LEFT_FACING, 0, 0, 0, {needleLeft}, 4.6f, 0, -22, 4},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, {{10000, 32, 150.0f}}, 4.6f, 0, -22, 4},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{10000, 32, 210.0f}}, 4.6f, 0, -22, 4},
  });
  // The fallback's three needles and the homing shots' motion.
  FireVolley(0, {"fallback", RIGHT_FACING, 1, 0, 0, {}, 0, 0, 0, 0});
  // The three fallback needles share a type and an angle, and here differ only in speed, in firing
  // order.
  EXPECT_EQ(shots[0].header.speed, 12.0f);
  EXPECT_EQ(shots[1].header.speed, 14.0f);
  EXPECT_EQ(shots[2].header.speed, 10.0f);
  // The left-facing homing shot accelerates along negative x, at -0.3.
  FireVolley(0, {"level 1 left", LEFT_FACING, 1, 0, 110, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].header.speed, 4.0f);
  EXPECT_EQ(shots[0].xAccel, -0.3f);
  EXPECT_EQ(shots[0].accelTime, 30);
  EXPECT_EQ(shots[0].pierceRule, 12);
  EXPECT_EQ(One().specialLength, 16);
}

// Member 1: the beam special is one 20100 shot set 322 ahead of the player. The fallback and
// normal attacks fire arcs. A left row's angle is 180 minus the right fan's upper edge: up is -75
// spanning 10, which ends at -65, so the left row gives 180 + 65 = 245.
TEST_F(MemberAttackTest, Member1) {
  const Shot arc{10100, 47, -35.0f, 4, 70.0f};
  Check(1, {
      {"beam", RIGHT_FACING, 1, 0, 50, {{20100, 30, 0.0f}}, 50, 39, 322, 4},
      {"beam left", LEFT_FACING, 3, 0, 50, {{20100, 30, 180.0f}}, 50, 39, -322, 4},
      {"fallback", RIGHT_FACING, 2, 0, 49.9f, {arc, arc, arc}, 0, 54, 22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{10100, 47, 0.0f, 4}}, 5, 54, 22, 4},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{10100, 47, -75.0f, 4, 10.0f}}, 5, 54, 22, 4},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{10100, 47, 245.0f, 4, 10.0f}}, 5, 54, -22, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {arc}, 5.8f, 54, 22, 4},
  });
  // The beam lasts 60, 70 or 80 frames, and its shot as long.
  for (int level = 1; level <= 3; ++level) {
    // The beam's length follows the level and not the gauge: 60 at level 1, 80 at level 3.
    FireVolley(1, {"beam", RIGHT_FACING, level, 0, 50, {}, 0, 0, 0, 0});
    EXPECT_EQ(One().specialLength, 50 + 10 * level);
    EXPECT_EQ(shots[0].accelTime, 50 + 10 * level);
  }
  // In the air the fallback fires, for free, whatever the second gauge holds.
  One().header.airborne = 1;
  const std::vector<const ShotRecord*> fired = FireVolley(1, {"air", RIGHT_FACING, 3, 0, 100, {}, 0, 0, 0, 0});
  EXPECT_EQ(fired.size(), 3u);
  EXPECT_EQ(roster[1].subGauge, 100.0f);
  // The fallback leaves the 16-frame special length, not the beam's 60 to 80.
  EXPECT_EQ(One().specialLength, 16);
  EXPECT_EQ(fired[0]->accelTime, 30);
  // The arcs' time grows with the multiplier: 36 at power level 3.
  roster[1].powerLevel = 3;
  FireVolley(1, {"air", RIGHT_FACING, 1, 0, 100, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].accelTime, 36);
}

// Member 2: the special is one 20200 shot, and the normal attack fires seeds. Up or down throws a
// 22000 bomb costing 36 whose angle is jittered by the first rand.
TEST_F(MemberAttackTest, Member2) {
  const Shot seed{10200, 32, -10.0f, 4, 20.0f};
  Check(2, {
      {"level 1", RIGHT_FACING, 1, 0, 25, {{20200, 21, 0.0f}}, 25, 34, 22, 4},
      {"level 3 left", LEFT_FACING, 3, 0, 25, {{20200, 21, 180.0f}}, 25, 34, -22, 4},
      {"fallback", RIGHT_FACING, 1, 0, 24, {seed, seed, seed}, 0, 8, 22, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {seed}, 4.3f, 8, 22, 4},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{22000, 10, -73.0f, 1, 6.0f}}, 36, 3, 22, 4},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{22000, 10, 247.0f, 1, 6.0f}}, 36, 3, -22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{22000, 10, -23.0f, 1, 6.0f}}, 36, 3, 22, 4},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, {{22000, 10, 197.0f, 1, 6.0f}}, 36, 3, -22, 4},
  });
  // Expected speed and x acceleration of the special shot at each level.
  struct Level {
    int level;
    float speed;
    float xAccel;
  };
  // Both grow with level + 1: the speed is 4(level + 1) and xAccel is -0.18(level + 1). The float
  // products need EXPECT_FLOAT_EQ.
  for (const Level& l : {Level{1, 8.0f, -0.36f}, Level{2, 12.0f, -0.54f}, Level{3, 16.0f, -0.72f}}) {
    FireVolley(2, {"special", RIGHT_FACING, l.level, 0, 25, {}, 0, 0, 0, 0});
    EXPECT_EQ(shots[0].header.speed, l.speed);
    EXPECT_FLOAT_EQ(shots[0].xAccel, l.xAccel);
  }
  // The bomb's jitter is the first rand, the same way up on either facing:
  // rand 41 gives 41 mod 7 = 6, so 3 degrees below the aim.
  FireVolley(2, {"up", RIGHT_FACING, 0, UP, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].angleDeg, -73.0f);
  FireVolley(2, {"up left", LEFT_FACING, 0, UP, 0, {}, 0, 0, 0, 0});
  // 247 is 180 - (-73 + 6), the jittered bomb mirrored across its 6-degree span.
  EXPECT_EQ(shots[0].angleDeg, 247.0f);
}

// The normal shots here start at (12, 10) from the player, against (22, 4) for the special. Up
// lifts the aim from -45 to -70.
TEST_F(MemberAttackTest, Members3And11) {
  const std::vector<Volley> volleys = {
      {"level 1", RIGHT_FACING, 1, 0, 25, {{20300, 180, -45.0f}}, 25, 3, 22, 4},
      {"level 2 left", LEFT_FACING, 2, 0, 25, {{20300, 180, 225.0f}}, 25, 3, -22, 4},
      {"fallback", RIGHT_FACING, 3, 0, 24, {{22200, 100, -45.0f}}, 0, 3, 22, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {{22200, 100, -45.0f}}, 30, 3, 12, 10},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{22200, 100, -70.0f}}, 30, 3, 12, 10},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, {{22200, 100, 210.0f}}, 30, 3, -12, 10},
  };
  // The shared rows are checked against member 3.
  Check(3, volleys);
  struct Aimed {
    int held;
    float speed;
    float xAccel;
  };
  // Holding down slows the shot to 6 and strengthens its x drag to -0.18. Gravity of 0.5 and
  // pierce rule 100 stay the same for all three aims.
  for (const Aimed& a : {Aimed{0, 11.0f, -0.08f}, Aimed{UP, 11.0f, -0.04f}, Aimed{DOWN, 6.0f, -0.18f}}) {
    FireVolley(3, {"normal", RIGHT_FACING, 0, a.held, 0, {}, 0, 0, 0, 0});
    EXPECT_EQ(shots[0].header.speed, a.speed);
    EXPECT_EQ(shots[0].xAccel, a.xAccel);
    EXPECT_EQ(shots[0].yAccel, 0.5f);
    EXPECT_EQ(shots[0].pierceRule, 100);
  }
  for (int level = 1; level <= 3; ++level) {
    FireVolley(3, {"special", LEFT_FACING, level, 0, 25, {}, 0, 0, 0, 0});
    // Left-facing special speeds are 5, 8 and 11. The x acceleration is positive, at 0.08.
    EXPECT_EQ(shots[0].header.speed, 2.0f + 3.0f * static_cast<float>(level));
    EXPECT_EQ(shots[0].xAccel, 0.08f);
  }
}

// Member 4: the special is one shot whose type, 22700 to 22702, and offset grow with the level.
// The fallback keeps the offset of the level it falls back from, and the normal attack fans seven
// knives.
TEST_F(MemberAttackTest, Member4) {
  // The two edge knives come first and last, each holding the other's sign.
  const std::vector<float> fan = {48.0f, -32.0f, -16.0f, 0.0f, 16.0f, 32.0f, -48.0f};
  // Knife i is type 22500 + 16i. The turn is added after mirroring, so knife 0 up-left is 180 - 48
  // + 48 = 180.
  auto knives = [](std::vector<float> angles, float turn, bool left) {
    std::vector<Shot> shots;
    for (size_t i = 0; i < angles.size(); ++i)
      shots.push_back({22500 + 16 * static_cast<int>(i), 13, (left ? 180.0f - angles[i] : angles[i]) + turn});
    return shots;
  };
  Check(4, {
      {"level 1", RIGHT_FACING, 1, 0, 30, {{22700, 28, 0.0f}}, 30, 56, 28, -5},
      {"level 2", RIGHT_FACING, 2, 0, 30, {{22701, 28, 0.0f}}, 30, 56, 38, -30},
      {"level 3 left", LEFT_FACING, 3, 0, 30, {{22702, 28, 180.0f}}, 30, 56, -48, -45},
      {"fallback level 2", RIGHT_FACING, 2, 0, 29, knives(fan, 0.0f, false), 0, 4, 38, -30},
      {"fallback left", LEFT_FACING, 1, 0, 0, knives(fan, 0.0f, true), 0, 4, -28, -5},
      {"normal", RIGHT_FACING, 0, 0, 0, knives(fan, 0.0f, false), 20, 4, 22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, knives(fan, 48.0f, false), 20, 4, 22, 4},
      {"normal up", RIGHT_FACING, 0, UP, 0, knives(fan, -48.0f, false), 20, 4, 22, 4},
      {"normal up left", LEFT_FACING, 0, UP, 0, knives(fan, 48.0f, true), 20, 4, -22, 4},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, knives(fan, -48.0f, true), 20, 4, -22, 4},
      {"normal both", RIGHT_FACING, 0, UP | DOWN, 0, knives(fan, 0.0f, false), 20, 4, 22, 4},
  });
  // Facing right and holding down: 96, 16, 32, 48, 64, 80, 0.
  FireVolley(4, {"down", RIGHT_FACING, 0, DOWN, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].angleDeg, 96.0f);
  EXPECT_EQ(shots[6].angleDeg, 0.0f);
  EXPECT_EQ(One().specialLength, 12);   // from the special before
  // A player facing neither way is mirrored and never tipped.
  One().header.facing = 2;
  FireVolley(4, {"down", 2, 0, DOWN, 0, {}, 0, 0, 0, 0});
  // 132 is 180 - 48 with no turn. A left facing holding down would add -48 and give 84.
  EXPECT_EQ(shots[0].angleDeg, 132.0f);
  EXPECT_FLOAT_EQ(shots[0].header.x - One().header.x, -22.0f);
}

// Member 5: the special's second Shot value grows 60, 90, 120 with the level. Holding down fires a
// turning ring of seven, and up or both fire three 23100 shots.
TEST_F(MemberAttackTest, Member5) {
  const Shot water{22900, 32, -20.0f, 1, 10.0f};
  std::vector<Shot> ring;
  for (int i = 0; i < 7; ++i)
    ring.push_back({22800, 20, -154.28572f + 308.57144f * static_cast<float>(i) / 6.0f});
  Check(5, {
      {"level 1", RIGHT_FACING, 1, 0, 50, {{23200, 60, 0.0f}}, 50, 37, 32, 4},
      {"level 2", RIGHT_FACING, 2, 0, 50, {{23200, 90, 0.0f}}, 50, 37, 32, 4},
      {"level 3 left", LEFT_FACING, 3, 0, 50, {{23200, 120, 180.0f}}, 50, 37, -32, 4},
      {"fallback", RIGHT_FACING, 1, 0, 49, {water, water, water}, 0, 5, 32, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {water}, 5.8f, 5, 22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, ring, 48, 27, 22, 4},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, ring, 48, 27, -22, 4},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{23100, 24, -30.0f}, {23100, 24, -6.0f}, {23100, 24, -50.0f}}, 47,
       29, 22, 4},
      {"normal up first", RIGHT_FACING, 0, UP | DOWN, 0,
       {{23100, 24, -30.0f}, {23100, 24, -6.0f}, {23100, 24, -50.0f}}, 47, 29, 22, 4},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{23100, 24, 210.0f}, {23100, 24, 186.0f}, {23100, 24, 230.0f}},
       47, 29, -22, 4},
  });
  // The down ring turns with the counter and keeps its turn on either facing.
  FireVolley(5, {"down left", LEFT_FACING, 0, DOWN, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].angularVel, 4.0f);
  One().actionTwoFrames = 29;   // the next frame is 30: 120 degrees
  heldInput[0] = GUARD | DOWN;
  pressedInput[0] = 0;
  roster[5].gauge = 100.0f;
  // The ring slot where this frame's shots begin.
  const int first = shotRingIndex;
  UpdatePlayerAttack(One());
  // The first ring shot is its unturned -154.28572 turned on by 120.
  EXPECT_FLOAT_EQ(shots[first].angleDeg, 120.0f - 154.28572f);
  // Firing the ring rewinds the counter to 0.
  EXPECT_EQ(One().actionTwoFrames, 0);
  // The reset cadence: a negative counter starts again at 0 and fires.
  One().actionTwoFrames = -13;
  heldInput[0] = GUARD;
  UpdatePlayerAttack(One());
  EXPECT_EQ(One().actionTwoFrames, 0);
  // With only GUARD held, the reset shot is the plain 22900 water.
  EXPECT_EQ(shots[shotRingIndex - 1].shotType, 22900);
}

// Member 6: the special fans 9, 11 or 13 shots 10 degrees apart, from 40, 50 or 60 down to the
// matching negative angle. The fallback and normal attacks fire five knives, and the normal attack
// can add a chance knife.
TEST_F(MemberAttackTest, Member6) {
  // Knives: 30 from the origin, then 25, 25, 20, 20 beside it.
  auto volley = [](float angle) {
    return std::vector<Shot>{{23400, 30, angle}, {23400, 25, angle}, {23400, 25, angle}, {23400, 20, angle},
                             {23400, 20, angle}};
  };
  // Shot i goes from a0 down by 10i. On the left facing it goes from 180 - a0 up by 10i.
  auto fan = [](int n, float a0, bool left) {
    std::vector<Shot> shots;
    for (int i = 0; i < n; ++i)
      shots.push_back({23500, 30, left ? 180.0f - a0 + 10.0f * static_cast<float>(i)
                                       : a0 - 10.0f * static_cast<float>(i)});
    return shots;
  };
  // rand 41: 41 mod 100 is not below the chance of 14 at power level 0.
  Check(6, {
      {"level 1", RIGHT_FACING, 1, 0, 30, fan(9, 40.0f, false), 30, 6, 32, 4},
      {"level 2", RIGHT_FACING, 2, 0, 30, fan(11, 50.0f, false), 30, 6, 32, 4},
      {"level 3 left", LEFT_FACING, 3, 0, 30, fan(13, 60.0f, true), 30, 6, -32, 4},
      {"fallback", RIGHT_FACING, 1, 0, 29, volley(0.0f), 0, 6, 30, -2},
      {"fallback left", LEFT_FACING, 1, 0, 29, volley(180.0f), 0, 6, -30, -2},
      {"normal", RIGHT_FACING, 0, 0, 0, volley(0.0f), 36, 6, 30, -2},
      {"normal up", RIGHT_FACING, 0, UP, 0, volley(-30.0f), 36, 6, 30, -2},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, volley(150.0f), 36, 6, -30, -2},
  });
  FireVolley(6, {"level 3", RIGHT_FACING, 3, 0, 30, {}, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(shots[0].header.speed, 8.8f);
  // Speeds fall 0.4 per shot, so the thirteenth is 8.8 - 4.8 = 4.0.
  EXPECT_FLOAT_EQ(shots[12].header.speed, 8.8f - 0.4f * 12.0f);
  EXPECT_EQ(shots[0].pierceRule, 202);
  // The knives' offsets follow the column of the angle, not the facing.
  struct Column {
    int facing;
    int held;
    float dx[4];
    float dy[4];
  };
  // -30 shares a column with 150, and 30 with 210. Between the two columns dx flips sign while dy
  // stays.
  const Column columns[] = {
      {RIGHT_FACING, 0, {0, 0, 0, 0}, {-12, 12, 24, -24}},
      {RIGHT_FACING, UP, {-6, 6, 12, -12}, {-12, 12, 24, -24}},     // -30
      {LEFT_FACING, DOWN, {-6, 6, 12, -12}, {-12, 12, 24, -24}},    // 150
      {RIGHT_FACING, DOWN, {6, -6, -12, 12}, {-12, 12, 24, -24}},   // 30
      {LEFT_FACING, UP, {6, -6, -12, 12}, {-12, 12, 24, -24}},      // 210
  };
  for (const Column& c : columns) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << ", held " << c.held);
    const std::vector<const ShotRecord*> fired = FireVolley(6, {"normal", c.facing, 0, c.held, 0, {}, 0, 0, 0, 0});
    // A short volley would make the indexing below read past the returned shots.
    ASSERT_EQ(fired.size(), 5u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(fired[i + 1]->header.x - fired[0]->header.x, c.dx[i]);
      EXPECT_EQ(fired[i + 1]->header.y - fired[0]->header.y, c.dy[i]);
    }
  }
  // The chance knife: at power level 3 the chance is 50, and 41 is below it.
  roster[6].powerLevel = 3;
  // Six shots: the chance knife, a 23500 with damage 40 and speed 11, comes first, then the five
  // knives.
  const std::vector<const ShotRecord*> lucky = FireVolley(6, {"normal", RIGHT_FACING, 0, 0, 0, {}, 0, 0, 0, 0});
  ASSERT_EQ(lucky.size(), 6u);
  EXPECT_EQ(lucky[0]->shotType, 23500);
  EXPECT_EQ(lucky[0]->damage, 40);
  EXPECT_EQ(lucky[0]->header.speed, 11.0f);
  EXPECT_EQ(lucky[1]->shotType, 23400);
}

}  // namespace
