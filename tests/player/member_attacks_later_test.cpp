// The attacks of members 7 to 24, one table per member, then what their
// tables cannot show: cadences over many frames, levels, tosses.
#include <gtest/gtest.h>

#include <vector>

#include "member_attack_fixture.h"
#include "world/items.h"

namespace {

using membertest::LEFT_FACING;
using membertest::MemberAttackTest;
using membertest::RIGHT_FACING;
using membertest::Shot;
using membertest::Volley;
using playertest::DOWN;
using playertest::UP;

// n shots of one type and damage at the given angles.
std::vector<Shot> Shots(int type, int damage, const std::vector<float>& angles) {
  // Gives each angle its own Shot with the defaults types 1 and angleRange 0, so Check wants that
  // exact type and compares the angle with EXPECT_FLOAT_EQ. An empty angle list gives an empty
  // volley.
  std::vector<Shot> out;
  for (float a : angles) out.push_back({type, damage, a});
  return out;
}
// n shots of a random spread of `spread` degrees about `angle`.
std::vector<Shot> Spread(int n, int type, int damage, float angle, float spread, int types = 1) {
  // Every shot is the same entry: the lower edge is angle - spread/2 and the range is spread, so
  // Check accepts any angle from angle - spread/2 to angle + spread/2. For example, Spread(2,
  // 23600, 21, 30, 30) accepts two shots anywhere from 15 to 45 degrees. With types above 1, the
  // shot type may be any of type to type + types - 1.
  return std::vector<Shot>(n, Shot{type, damage, angle - spread / 2.0f, types, spread});
}
// A fan of n over `spread` about `angle`, lower edge first.
std::vector<Shot> Fan(int n, int type, int damage, float angle, float spread) {
  // Spaces the n angles evenly from angle - spread/2 to angle + spread/2, both edges included, in
  // steps of spread/(n - 1). For example, Fan(5, 24200, 20, 0, 60) gives -30, -15, 0, 15 and 30.
  std::vector<Shot> out;
  for (int i = 0; i < n; ++i)
    out.push_back({type, damage, angle - spread / 2.0f + spread * static_cast<float>(i) / static_cast<float>(n - 1)});
  return out;
}
// Takes `a` by value and appends `b` after it, so the result lists a's shots first, as two groups
// fired one after the other fill the slots.
std::vector<Shot> Join(std::vector<Shot> a, const std::vector<Shot>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each Volley row reads: name, facing, level, held, secondGauge, shots, paid, sound, originDx,
// originDy. A "fallback" row is a special whose subGauge is set one below that special's cost. Its
// paid of 0 is read from subGauge, because level > 0, so it says that subGauge is left alone.
TEST_F(MemberAttackTest, Member7) {
  Check(7, {
      // Level 1: one arrow only, from 40 px behind the origin (32 - 40).
      {"level 1", RIGHT_FACING, 1, 0, 30, {{23700, 46, 0.0f}}, 30, 55, -8, 4},
      {"level 3", RIGHT_FACING, 3, 0, 30, Shots(23700, 46, {0, 0, 0}), 30, 55, 32, 4},
      {"level 2 left", LEFT_FACING, 2, 0, 30, Shots(23700, 46, {180, 180}), 30, 55, -32, 4},
      {"fallback", RIGHT_FACING, 3, 0, 29, Spread(6, 23600, 21, 0, 30), 0, 7, 20, 7},
      {"normal", RIGHT_FACING, 0, 0, 0, Spread(2, 23600, 21, 0, 30), 5, 30, 20, 7},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, Spread(2, 23600, 21, 30, 30), 5, 30, 20, 7},
      {"normal up first", RIGHT_FACING, 0, UP | DOWN, 0, Spread(2, 23600, 21, -30, 30), 5, 30, 20, 7},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, Spread(2, 23600, 21, 150, 30), 5, 30, -20, 7},
  });
  // Level 3: from 0, 40 and 80 px behind, slower the farther back.
  const std::vector<const ShotRecord*> arrows = FireVolley(7, {"level 3", RIGHT_FACING, 3, 0, 30, {}, 0, 0, 0, 0});
  // FireVolley reads only facing, level, held and secondGauge, so a row with an empty shot list
  // and zeroes is enough when the table check is not wanted.
  ASSERT_EQ(arrows.size(), 3u);
  const float speeds[3] = {30.0f, 27.0f, 24.0f};
  for (int i = 0; i < 3; ++i) {
    // EXPECT_EQ compares floats exactly. The arrows sit at dx 32, -8 and -48, and their speeds
    // drop by 3 from 30.
    EXPECT_EQ(arrows[i]->header.x - One().header.x, 32.0f - 40.0f * static_cast<float>(i));
    EXPECT_EQ(arrows[i]->header.speed, speeds[i]);
  }
}

TEST_F(MemberAttackTest, Member8) {
  Check(8, {
      {"level 1", RIGHT_FACING, 1, 0, 30, {{24102, 38, 0.0f}}, 30, 40, 28, -5},
      {"level 3", RIGHT_FACING, 3, 0, 30, Shots(24102, 38, {0, -30, -60}), 30, 40, 28, -5},
      {"level 3 left", LEFT_FACING, 3, 0, 30, Shots(24102, 38, {180, 210, 240}), 30, 40, -28, -5},
      {"fallback", RIGHT_FACING, 2, 0, 29, {{24000, 22, 0.0f}}, 0, 11, 25, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {{23800, 38, -8.0f}}, 6, 8, 25, 8},
      {"normal left", LEFT_FACING, 0, 0, 0, {{23800, 38, 188.0f}}, 6, 8, -25, 8},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{23900, 35, 72.0f}}, 3.2f, 8, 25, 8},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, {{23900, 35, 108.0f}}, 3.2f, 8, -25, 8},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{24000, 22, 0.0f}}, 38, 11, 25, 4},
      {"normal up first", RIGHT_FACING, 0, UP | DOWN, 0, {{24000, 22, 0.0f}}, 38, 11, 25, 4},
  });
  // FireVolley empties the ring and restarts it at index 0, so shots[i] here is the volley's i-th
  // shot. The expected accelerations are written as float products because the comparison is
  // exact.
  FireVolley(8, {"level 3", RIGHT_FACING, 3, 0, 30, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[1].xAccel, -0.2f * 0.7f);
  EXPECT_EQ(shots[1].yAccel, -0.1f);
  EXPECT_EQ(shots[2].xAccel, -0.2f * 0.5f);
  EXPECT_EQ(shots[2].yAccel, -0.17f);
  EXPECT_EQ(One().specialLength, 12);

  // The level sweep: t = 0, 5, ..., 20 of each 35, angles -8 to 8.
  const std::vector<int> level = HoldNormal(8, 0, 70);
  EXPECT_EQ(MemberAttackTest::FiringFrames(level), (std::vector<int>{0, 5, 10, 15, 20, 35, 40, 45, 50, 55}));
  // One shot per firing frame, so slots 0 to 4 hold the first run, climbing by 4 from -8 to 8.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shots[i].angleDeg, -8.0f + 4.0f * static_cast<float>(i));
  // The down sweep: every third frame of 27 in each 39, from 72 down by 6
  // to -72 (9 shots), then a rest.
  const std::vector<int> down = HoldNormal(8, DOWN, 45);
  EXPECT_EQ(MemberAttackTest::FiringFrames(down), (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 39, 42}));
  // Slots 0 and 8 are the first and ninth shots, the two ends of one sweep.
  EXPECT_EQ(shots[0].angleDeg, 72.0f);
  EXPECT_EQ(shots[8].angleDeg, -72.0f);
}

// Each left-facing angle is 180 minus the right-facing one. For example, 100 becomes 80 and -110
// becomes 290.
TEST_F(MemberAttackTest, Member9) {
  // The scatter about a = 0 with the side s = -1 (right), a = 180 with
  // s = +1 (left).
  const std::vector<Shot> scatter1 = {{24300, 30, 100.0f}, {24500, 30, 60.0f},  {24300, 30, 20.0f},
                                      {24500, 30, -20.0f}, {24500, 30, -110.0f}, {24300, 30, -70.0f},
                                      {24300, 30, -10.0f}, {24300, 30, 30.0f}};
  // The level 3 scatter keeps the level 1 shots and inserts four more after the sixth.
  const std::vector<Shot> scatter3 = {{24300, 30, 100.0f},  {24500, 30, 60.0f},  {24300, 30, 20.0f},
                                      {24500, 30, -20.0f},  {24500, 30, -110.0f}, {24300, 30, -70.0f},
                                      {24300, 30, -50.0f},  {24500, 30, -40.0f},  {24300, 30, -10.0f},
                                      {24300, 30, -40.0f},  {24300, 30, 0.0f},    {24300, 30, 30.0f}};
  const std::vector<Shot> scatter1Left = {{24300, 30, 80.0f},  {24500, 30, 120.0f}, {24300, 30, 160.0f},
                                          {24500, 30, 200.0f}, {24500, 30, 290.0f}, {24300, 30, 250.0f},
                                          {24300, 30, 190.0f}, {24300, 30, 150.0f}};
  // The fallback and both-direction rows expect the same single shot at 86 as "normal down".
  Check(9, {
      {"level 1", RIGHT_FACING, 1, 0, 35, scatter1, 35, 40, 22, 4},
      {"level 3", RIGHT_FACING, 3, 0, 35, scatter3, 35, 40, 22, 4},
      {"level 1 left", LEFT_FACING, 1, 0, 35, scatter1Left, 35, 40, -22, 4},
      {"fallback", RIGHT_FACING, 1, 0, 34, {{24300, 25, 86.0f}}, 0, 11, 39, 5},
      {"fallback left", LEFT_FACING, 1, 0, 34, {{24300, 25, 94.0f}}, 0, 11, -39, 5},
      {"normal", RIGHT_FACING, 0, 0, 0, Fan(5, 24200, 20, 0, 60), 16, 9, 33, -6},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{24400, 14, 60.0f}}, 21, 11, 33, -13},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{24400, 14, 120.0f}}, 21, 11, -33, -13},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{24300, 25, 86.0f}}, 22, 11, 39, 5},
      {"normal both", RIGHT_FACING, 0, UP | DOWN, 0, {{24300, 25, 86.0f}}, 22, 11, 39, 5},
  });
  // 8, 10 and 12 shots by level; the turn of each follows the side.
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(FireVolley(9, {"scatter", RIGHT_FACING, level, 0, 35, {}, 0, 0, 0, 0}).size(), 6u + 2u * level);
  // shots[0] comes from the last volley of the loop, level 3 facing right. The left-facing volley
  // then flips the turn's sign.
  EXPECT_EQ(shots[0].angularVel, -3.0f);
  FireVolley(9, {"scatter", LEFT_FACING, 1, 0, 35, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].angularVel, 3.0f);
  // A subGauge of 0 forces the fallback, whose turn facing left is 5.
  FireVolley(9, {"fallback left", LEFT_FACING, 1, 0, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].angularVel, 5.0f);

  // Level: fans of the three blades at t = 0, 7, 14 of each 35.
  EXPECT_EQ(MemberAttackTest::FiringFrames(HoldNormal(9, 0, 40)), (std::vector<int>{0, 7, 14, 35}));
  EXPECT_EQ(shots[0].shotType, 24200);
  EXPECT_EQ(shots[5].shotType, 24201);
  EXPECT_EQ(shots[10].shotType, 24202);
  EXPECT_EQ(shots[15].shotType, 24200);
  // Down: bubbles at t = 0, 7, 14, 21 of each 42, aimed 86 to 122.
  EXPECT_EQ(MemberAttackTest::FiringFrames(HoldNormal(9, DOWN, 43)), (std::vector<int>{0, 7, 14, 21, 42}));
  EXPECT_EQ(shots[1].angleDeg, 98.0f);
  EXPECT_EQ(shots[3].angleDeg, 122.0f);
  EXPECT_EQ(shots[4].angleDeg, 86.0f);
  // Up: every 10.
  EXPECT_EQ(MemberAttackTest::FiringFrames(HoldNormal(9, UP, 21)), (std::vector<int>{0, 10, 20}));
}

// The level row is five shots all at 0 degrees.
TEST_F(MemberAttackTest, Member10) {
  const std::vector<Shot> row = Shots(24603, 16, {0, 0, 0, 0, 0});
  std::vector<float> upAngles;
  std::vector<float> downAngles;
  std::vector<float> upLeft;
  // upAngles falls from 40 to -104 and downAngles rises from -40 to 104, both in steps of 18.
  // upLeft mirrors upAngles as 180 minus each angle, 140 to 284.
  for (int i = 0; i < 9; ++i) {
    upAngles.push_back(40.0f - 18.0f * static_cast<float>(i));
    downAngles.push_back(-40.0f + 18.0f * static_cast<float>(i));
    upLeft.push_back(140.0f + 18.0f * static_cast<float>(i));
  }
  // Level 1 is two rings of ten at 36 degree steps, from -162 to 162 each.
  Check(10, {
      {"level 1", RIGHT_FACING, 1, 0, 25, Join(Fan(10, 23600, 36, 0, 324), Fan(10, 23600, 36, 0, 324)), 25, 9, 22,
       11},
      {"fallback", RIGHT_FACING, 1, 0, 24, row, 0, 31, 22, 11},
      {"normal", RIGHT_FACING, 0, 0, 0, row, 19, 31, 22, 11},
      {"normal up", RIGHT_FACING, 0, UP, 0, Shots(24700, 12, upAngles), 30, 30, 22, 11},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, Shots(24701, 12, downAngles), 30, 30, 22, 11},
      {"normal up left", LEFT_FACING, 0, UP, 0, Shots(24700, 12, upLeft), 30, 30, -22, 11},
  });
  // 10, 16 and 24 shots a ring, the two rings turning apart.
  const int counts[3] = {10, 16, 24};
  // The first slot belongs to the first ring and the last slot to the second. Their turns stay -5
  // and +5 even facing left.
  for (int level = 1; level <= 3; ++level) {
    const auto fired = FireVolley(10, {"rings", LEFT_FACING, level, 0, 25, {}, 0, 0, 0, 0});
    ASSERT_EQ(fired.size(), 2u * counts[level - 1]);
    EXPECT_EQ(fired.front()->angularVel, -5.0f);
    EXPECT_EQ(fired.back()->angularVel, 5.0f);
  }
  // A subGauge of 0 gives the fallback row, whose speeds fall by 1 from 11 down to 7 over the five
  // slots.
  FireVolley(10, {"fallback", RIGHT_FACING, 1, 0, 0, {}, 0, 0, 0, 0});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shots[i].header.speed, 11.0f - static_cast<float>(i));
  // Slot 8 is the last of the nine up shots: 8 - 3.2 = 4.8, written as the float expression
  // because the comparison is exact.
  FireVolley(10, {"up", RIGHT_FACING, 0, UP, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[8].header.speed, 8.0f - 0.4f * 8.0f);

  // One period of 19 for every direction: the level row rewinds it, and
  // an aimed fan comes 19 frames later.
  HoldNormal(10, 0, 1);
  EXPECT_EQ(One().actionTwoFrames, -19);
  // The input globals persist between updates. Holding GUARD | UP without a new press is meant to
  // wait out the period before the aimed fan fires.
  heldInput[0] = playertest::GUARD | UP;
  pressedInput[0] = 0;
  // After 18 more frames only the row's 5 slots are used. The 19th adds the nine-shot up fan: 5 +
  // 9 = 14.
  for (int i = 0; i < 18; ++i) UpdatePlayerAttack(One());
  EXPECT_EQ(shotRingIndex, 5);
  UpdatePlayerAttack(One());
  EXPECT_EQ(shotRingIndex, 14);
  // A short gauge still rewinds the counter.
  roster[10].gauge = 0.0f;
  One().actionTwoFrames = -1;
  UpdatePlayerAttack(One());
  EXPECT_EQ(One().actionTwoFrames, -19);
  EXPECT_EQ(shotRingIndex, 14);
}

// Three rows cover level 1, the fallback with subGauge 24, and normal down facing left, which
// costs 30 of gauge.
TEST_F(MemberAttackTest, Member11AttacksAsMember3) {
  Check(11, {
      {"level 1", RIGHT_FACING, 1, 0, 25, {{20300, 180, -45.0f}}, 25, 3, 22, 4},
      {"fallback", RIGHT_FACING, 3, 0, 24, {{22200, 100, -45.0f}}, 0, 3, 22, 4},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, {{22200, 100, 210.0f}}, 30, 3, -12, 10},
  });
}

// Level 2 and 3 add shots of the next type up, 24901 and 24902, all at the level 1 angle.
TEST_F(MemberAttackTest, Member12) {
  Check(12, {
      {"level 1", RIGHT_FACING, 1, 0, 50, {{24900, 12, 40.0f}}, 50, 56, 22, 4},
      {"level 3", RIGHT_FACING, 3, 0, 50, {{24900, 12, 40.0f}, {24901, 12, 40.0f}, {24902, 12, 40.0f}}, 50, 56, 22,
       4},
      {"level 2 left", LEFT_FACING, 2, 0, 50, {{24900, 12, 140.0f}, {24901, 12, 140.0f}}, 50, 56, -22, 4},
      {"fallback", RIGHT_FACING, 1, 0, 49, Spread(2, 24800, 50, 0, 10), 0, 7, 20, 7},
      {"normal", RIGHT_FACING, 0, 0, 0, Spread(1, 24800, 50, 0, 10), 7.5f, 32, 20, 7},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, Join(Fan(9, 23600, 15, 45, 90), Fan(9, 23600, 15, 45, 90)), 58, 31,
       20, 7},
      {"normal up first", RIGHT_FACING, 0, UP | DOWN, 0,
       Join(Fan(9, 23600, 15, -45, 90), Fan(9, 23600, 15, -45, 90)), 58, 31, 20, 7},
      {"normal up left", LEFT_FACING, 0, UP, 0, Join(Fan(9, 23600, 15, 225, 90), Fan(9, 23600, 15, 225, 90)), 58,
       31, -20, 7},
  });
  // Level 1's single shot carries yAccel -1 and pierce rule 13.
  FireVolley(12, {"level 1", RIGHT_FACING, 1, 0, 50, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].yAccel, -1.0f);
  EXPECT_EQ(shots[0].pierceRule, 13);
  // Normal down fires two fans of nine. Slot 0 opens the first fan at speed 15, and slot 9 opens
  // the second at speed 12 with pierce rule 2.
  FireVolley(12, {"down", RIGHT_FACING, 0, DOWN, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].header.speed, 15.0f);
  EXPECT_EQ(shots[9].header.speed, 12.0f);
  EXPECT_EQ(shots[9].pierceRule, 2);
}

// The chevron is five shots at 0 degrees, shared by the fallback and normal rows.
TEST_F(MemberAttackTest, Member13) {
  const std::vector<Shot> chevron = Shots(25100, 34, {0, 0, 0, 0, 0});
  Check(13, {
      {"level 1", RIGHT_FACING, 1, 0, 50, {{25400, 28, 0.0f}}, 50, 45, 22, 1},
      {"level 3 left", LEFT_FACING, 3, 0, 50, {{25400, 28, 180.0f}}, 50, 45, -22, 1},
      {"fallback", RIGHT_FACING, 2, 0, 49, chevron, 0, 55, 90, 1},
      {"normal", RIGHT_FACING, 0, 0, 0, chevron, 40, 55, 90, 1},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{25200, 34, 0.0f}}, 50, 55, 50, 25},
      {"normal up", RIGHT_FACING, 0, UP, 0, Shots(25100, 34, {-70, 70, -70, 70, -70, 70, 0, 0}), 58, 55, 30, 1},
      {"normal up first", RIGHT_FACING, 0, UP | DOWN, 0, Shots(25100, 34, {-70, 70, -70, 70, -70, 70, 0, 0}), 58,
       55, 30, 1},
      {"normal up left", LEFT_FACING, 0, UP, 0, Shots(25100, 34, {250, 110, 250, 110, 250, 110, 180, 180}), 58, 55,
       -30, 1},
  });
  // The column lasts 40, 50 or 60 frames with its loop sound.
  for (int level = 1; level <= 3; ++level) {
    // Level 1 to 3 give 40, 50 and 60 frames, and the first shot's accelTime matches the length.
    FireVolley(13, {"column", RIGHT_FACING, level, 0, 50, {}, 0, 0, 0, 0});
    EXPECT_EQ(One().specialLength, 30 + 10 * level);
    EXPECT_EQ(shots[0].accelTime, 30 + 10 * level);
  }
  // soundLog is cleared in each FireVolley, so back() is from the level 3 volley. FireVolley also
  // stops loops 47, 52 and 53 first, so no loop carries over between levels.
  EXPECT_EQ(soundLog().back(), "loop sddata\\shot47.wav");
  // In the air: the chevron, free, and a short special (input stays free).
  One().header.airborne = 1;
  EXPECT_EQ(FireVolley(13, {"air", RIGHT_FACING, 3, 0, 100, {}, 0, 0, 0, 0}).size(), 5u);
  EXPECT_EQ(roster[13].subGauge, 100.0f);
  EXPECT_EQ(One().specialLength, 16);
  // The curls' origins and turns.
  One().header.airborne = 0;
  // Slot 5 is the sixth up shot, aimed at 70 in the table; it starts 99 px above the player and
  // turns at -4.6.
  FireVolley(13, {"up", RIGHT_FACING, 0, UP, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[5].header.y - One().header.y, -99.0f);
  EXPECT_EQ(shots[5].angularVel, -4.6f);
}

// Each level adds one shot 10 degrees steeper, placed before the others: 2, 3, then 4 shots,
// ending at -20.
TEST_F(MemberAttackTest, Member14) {
  Check(14, {
      {"level 1", RIGHT_FACING, 1, 0, 30, Shots(25702, 26, {-30, -20}), 30, 29, 22, 4},
      {"level 2", RIGHT_FACING, 2, 0, 30, Shots(25702, 26, {-40, -30, -20}), 30, 29, 22, 4},
      {"level 3", RIGHT_FACING, 3, 0, 30, Shots(25702, 26, {-50, -40, -30, -20}), 30, 29, 22, 4},
      {"level 3 left", LEFT_FACING, 3, 0, 30, Shots(25702, 26, {230, 220, 210, 200}), 30, 29, -22, 4},
      {"fallback", RIGHT_FACING, 1, 0, 29, {{25502, 6, 0.0f}}, 0, 0, 22, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {{25502, 6, 0.0f}}, 28, 30, 22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{25502, 6, 30.0f}}, 28, 30, 22, 4},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{25502, 6, 210.0f}}, 28, 30, -22, 4},
  });
  // In the level 3 volley, slot 0 is the steepest shot (-50), and slot 3 is the shallowest (-20).
  FireVolley(14, {"level 3", RIGHT_FACING, 3, 0, 30, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].header.speed, 2.1f);
  EXPECT_EQ(shots[3].header.speed, 3.6f);
  EXPECT_EQ(shots[3].angularVel, 1.7f);
}

// The fallback row matches "normal up", and "normal both" matches "normal down".
TEST_F(MemberAttackTest, Member15) {
  // rand 41: 41 mod 13 = 2, so 4 degrees below the aim on either facing.
  Check(15, {
      {"level 1", RIGHT_FACING, 1, 0, 30, {{26100, 36, 0.0f}}, 30, 30, 8, 4},
      {"level 3 left", LEFT_FACING, 3, 0, 30, {{26102, 36, 180.0f}}, 30, 30, -8, 4},
      {"fallback", RIGHT_FACING, 1, 0, 29, {{26000, 9, -60.0f}}, 0, 35, 32, -24},
      {"normal", RIGHT_FACING, 0, 0, 0, {{25900, 32, -4.0f}}, 3.9f, 30, 22, 4},
      {"normal left", LEFT_FACING, 0, 0, 0, {{25900, 32, 176.0f}}, 3.9f, 30, -22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, {{26000, 9, 20.0f}}, 43, 35, 32, -24},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{26000, 9, -60.0f}}, 43, 35, 32, -24},
      {"normal both", RIGHT_FACING, 0, UP | DOWN, 0, {{26000, 9, 20.0f}}, 43, 35, 32, -24},
  });
  // Level 2 facing left uses type 26101 and an xAccel of -1.
  FireVolley(15, {"level 2 left", LEFT_FACING, 2, 0, 30, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].shotType, 26101);
  EXPECT_EQ(shots[0].xAccel, -1.0f);
  // The down shot starts at speed 6 with pierce rule 302, and the up shot at 7.
  FireVolley(15, {"down", RIGHT_FACING, 0, DOWN, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].header.speed, 6.0f);
  EXPECT_EQ(shots[0].pierceRule, 302);
  FireVolley(15, {"up", RIGHT_FACING, 0, UP, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].header.speed, 7.0f);
}

// Level 1 is six shots 60 degrees apart, from -150 to 150. Level 2 facing left is nine, 40 apart,
// from 20 to 340.
TEST_F(MemberAttackTest, Member16) {
  Check(16, {
      {"level 1", RIGHT_FACING, 1, 0, 45, Fan(6, 26300, 44, 0, 300), 45, 37, 22, 4},
      // Level 3: 12 shots, 30 degrees apart.
      {"level 3", RIGHT_FACING, 3, 0, 45, Fan(12, 26300, 44, 0, 330), 45, 37, 22, 4},
      {"level 2 left", LEFT_FACING, 2, 0, 45, Fan(9, 26300, 44, 180, 320), 45, 37, -22, 4},
      {"fallback", RIGHT_FACING, 1, 0, 44, {{26200, 28, 0.0f}}, 0, 36, 22, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, {{26200, 28, 0.0f}}, 35, 36, 22, 4},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{26200, 28, -30.0f}}, 35, 36, 22, 4},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, {{26200, 28, 150.0f}}, 35, 36, -22, 4},
  });
  // The fallback sets specialLength to 25, and the level 1 ring sets it to 16.
  FireVolley(16, {"fallback", RIGHT_FACING, 1, 0, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(One().specialLength, 25);
  FireVolley(16, {"ring", RIGHT_FACING, 1, 0, 45, {}, 0, 0, 0, 0});
  EXPECT_EQ(One().specialLength, 16);
}

// The fallback matches the plain normal row: three random shots within 25 degrees of 0.
TEST_F(MemberAttackTest, Member17) {
  Check(17, {
      {"level 1", RIGHT_FACING, 1, 0, 40, {{26700, 12, 0.0f}}, 40, 26, 22, 0},
      {"level 3 left", LEFT_FACING, 3, 0, 40, {{26700, 12, 180.0f}}, 40, 26, -22, 0},
      {"fallback", RIGHT_FACING, 1, 0, 39, Spread(3, 26500, 4, 0, 25), 0, 38, 22, 0},
      {"normal", RIGHT_FACING, 0, 0, 0, Spread(3, 26500, 4, 0, 25), 38, 38, 22, 0},
      {"normal up", RIGHT_FACING, 0, UP, 0, Spread(3, 26500, 4, -30, 25), 38, 38, 22, 0},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, Spread(3, 26500, 4, 150, 25), 38, 38, -22, 0},
  });
  // accelTime is 39 + level: 40, 41 and 42.
  for (int level = 1; level <= 3; ++level) {
    FireVolley(17, {"ball", RIGHT_FACING, level, 0, 40, {}, 0, 0, 0, 0});
    EXPECT_EQ(shots[0].accelTime, 39 + level);
  }
}

// Up and down are each 16 shots in three fans of 7, 5 and 4 over the same 90 degrees. Up's fans
// run from -90 to 0 and down's from 0 to 90.
TEST_F(MemberAttackTest, Member18) {
  const std::vector<Shot> weavers = Shots(26900, 17, {0, 0});
  const std::vector<Shot> up = Join(Join(Fan(7, 27100, 10, -45, 90), Fan(5, 27100, 10, -45, 90)),
                                    Fan(4, 27100, 10, -45, 90));
  const std::vector<Shot> down = Join(Join(Fan(7, 27100, 10, 45, 90), Fan(5, 27100, 10, 45, 90)),
                                      Fan(4, 27100, 10, 45, 90));
  Check(18, {
      {"level 1", RIGHT_FACING, 1, 0, 50, Shots(27200, 24, {0, 0}), 50, 32, 22, 0},
      {"level 3 left", LEFT_FACING, 3, 0, 50, Shots(27200, 24, {180, 180}), 50, 32, -22, 0},
      {"fallback", RIGHT_FACING, 1, 0, 49, weavers, 0, 39, 22, 0},
      {"normal", RIGHT_FACING, 0, 0, 0, weavers, 43, 39, 22, 0},
      {"normal up", RIGHT_FACING, 0, UP, 0, up, 47, 34, 22, 0},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, down, 47, 34, 22, 0},
  });
  // The carriers last the special and turn their rings opposite ways.
  FireVolley(18, {"level 2", RIGHT_FACING, 2, 0, 50, {}, 0, 0, 0, 0});
  EXPECT_EQ(One().specialLength, 50);
  EXPECT_EQ(shots[0].accelTime, 10050);
  EXPECT_EQ(shots[1].accelTime, 10051);
  EXPECT_EQ(soundLog().back(), "loop sddata\\shot53.wav");
  // In the air: the weavers, free, and a short special.
  One().header.airborne = 1;
  FireVolley(18, {"air", RIGHT_FACING, 3, 0, 100, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].shotType, 26900);
  EXPECT_EQ(shots[0].accelTime, 10000);
  EXPECT_EQ(shots[1].accelTime, 10001);
  EXPECT_EQ(shots[0].kind, 2);
  EXPECT_EQ(roster[18].subGauge, 100.0f);
  EXPECT_EQ(One().specialLength, 25);
  // airborne is cleared before the cadence check so HoldNormal fires from the ground.
  One().header.airborne = 0;
  // Up: 16 shots in three fans every 25 frames.
  EXPECT_EQ(HoldNormal(18, UP, 51), [] {
    std::vector<int> v(51, 0);
    v[0] = v[25] = v[50] = 16;
    return v;
  }());
}

// Level 3 adds shots at -45 and 45 around the level 1 shot. Level 2 facing left fires at 135 and
// 225.
TEST_F(MemberAttackTest, Member19) {
  Check(19, {
      {"level 1", RIGHT_FACING, 1, 0, 40, {{27700, 20, 0.0f}}, 40, 26, 22, 1},
      {"level 3", RIGHT_FACING, 3, 0, 40, Shots(27700, 20, {-45, 0, 45}), 40, 26, 22, 1},
      {"level 2 left", LEFT_FACING, 2, 0, 40, Shots(27700, 20, {135, 225}), 40, 26, -22, 1},
      {"fallback", RIGHT_FACING, 1, 0, 39, {{27500, 16, 0.0f}}, 0, 40, 22, 1},
      {"normal", RIGHT_FACING, 0, 0, 0, {{27500, 16, 0.0f}}, 40, 40, 22, 4},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{27500, 16, 210.0f}}, 40, 40, -22, 4},
  });
  // The fallback sets specialLength to 25 and gives its shot kind 2.
  FireVolley(19, {"fallback", RIGHT_FACING, 1, 0, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(One().specialLength, 25);
  EXPECT_EQ(shots[0].kind, 2);
  // The damages grow with the multiplier: 1.14 at power level 2.
  roster[19].powerLevel = 2;
  FireVolley(19, {"level 1", RIGHT_FACING, 1, 0, 40, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].damage, 23);   // int(1.14 x 20.4)
  FireVolley(19, {"normal", RIGHT_FACING, 0, 0, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].damage, 18);   // int(1.14 x 16)
}

// Builds the release by hand rather than through FireVolley, so it can draw from rand between the
// reset and the attack.
class Member20Toss : public MemberAttackTest {
 protected:
  // Releases a special of `level` after `skip` rand draws, with power
  // level p; returns the kinds of the items tossed.
  std::vector<int> Toss(int level, int p, int skip) {
    // Every item record is reset first, so only this release's items count.
    for (ItemRecord& item : items) item = ItemRecord{};
    roster[20].powerLevel = p;
    activeMembers[0] = 20;
    One().header.facing = RIGHT_FACING;
    One().specialActive = 0;
    One().specialFrames = 0;
    // 20 is what the level 1 special takes in the table, so the special fires.
    roster[20].subGauge = 20.0f;
    const int counters[] = {32, 64, 96};
    One().chargeCounter = counters[level - 1];
    One().chargeShown = 1;
    // A release with nothing held or pressed is what ends the charge at the counter set above.
    heldInput[0] = 0;
    pressedInput[0] = 0;
    releasedInput[0] = playertest::ATTACK;
    // Each skipped draw moves the roll one step along the reset sequence.
    platform::ResetRand();
    for (int i = 0; i < skip; ++i) platform::rand();
    UpdatePlayerAttack(One());
    std::vector<int> kinds;
    // Kinds are collected in item slot order, from records whose state is nonzero.
    for (const ItemRecord& item : items)
      if (item.header.state != 0) kinds.push_back(item.kind);
    return kinds;
  }
};

TEST_F(Member20Toss, WhatTheRollTosses) {
  // The rolls: rand 41 (41), after one draw 18467 (67), after three 26500 (0).
  struct Case {
    int level;
    int p;
    int skip;
    std::vector<int> kinds;
  };
  // Each case reads level, power, skip, then the kinds expected. Some rolls toss nothing, such as
  // level 1, power 0, skip 1.
  const Case cases[] = {
      {3, 3, 3, {0, 3, 0, 10, 0, 3, 1}},
      {3, 0, 3, {0, 1}},
      {2, 1, 3, {3, 3, 1}},
      {1, 0, 3, {1}},
      {1, 0, 0, {1}},
      {1, 0, 1, {}},
      {3, 3, 0, {1, 1, 3, 0, 3}},
      {2, 0, 0, {1, 1}},
      {3, 3, 1, {1, 1, 1, 1}},
      {1, 2, 1, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", power " << c.p << ", skip " << c.skip);
    EXPECT_EQ(Toss(c.level, c.p, c.skip), c.kinds);
  }
  // Out of the player, thrown up by the rand after the roll: 18467 mod 20
  // gives 0.7 - 7.
  Toss(1, 0, 0);
  EXPECT_EQ(items[0].header.x, One().header.x);
  EXPECT_EQ(items[0].header.y, One().header.y - 38.0f);
  EXPECT_FLOAT_EQ(items[0].header.fallSpeed, 0.7f - 7.0f);
}

// Level 1 fires two splashes of eight, random within 180 degrees of 0 and of 180. Facing left
// moves them to 180 and 360.
TEST_F(MemberAttackTest, Member20) {
  // rand 41 rolls 41: one item (kind 1) goes up before the splashes.
  Check(20, {
      {"level 1", RIGHT_FACING, 1, 0, 20, Join(Spread(8, 28200, 16, 0, 180), Spread(8, 28200, 16, 180, 180)), 20, 41,
       22, 1},
      {"level 1 left", LEFT_FACING, 1, 0, 20, Join(Spread(8, 28200, 16, 180, 180), Spread(8, 28200, 16, 360, 180)),
       20, 41, -22, 1},
      {"fallback", RIGHT_FACING, 3, 0, 19, Spread(3, 28100, 32, -20, 17), 0, 5, 22, 1},
      {"normal", RIGHT_FACING, 0, 0, 0, Spread(1, 28100, 32, -20, 17), 4, 5, 22, 4},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, Spread(1, 28100, 32, -5, 3), 4, 5, 22, 4},
      {"normal up first", RIGHT_FACING, 0, UP | DOWN, 0, Spread(1, 28100, 32, -50, 30), 4, 5, 22, 4},
  });
  // 8, 12 and 16 a splash; the second turns back.
  const int counts[3] = {8, 12, 16};
  // The first splash's slots turn at -1 and the second's at +1 at every level and facing.
  for (int level = 1; level <= 3; ++level) {
    const auto fired = FireVolley(20, {"splash", LEFT_FACING, level, 0, 20, {}, 0, 0, 0, 0});
    ASSERT_EQ(fired.size(), 2u * counts[level - 1]);
    EXPECT_EQ(fired.front()->angularVel, -1.0f);
    EXPECT_EQ(fired.back()->angularVel, 1.0f);
  }
  // The splashes' pierce rule grows with the multiplier: 14 at 1.0, 15 at 1.07.
  FireVolley(20, {"splash", RIGHT_FACING, 1, 0, 20, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].pierceRule, 14);
  EXPECT_EQ(shots[0].damage, 16);
  roster[20].powerLevel = 1;
  FireVolley(20, {"splash", RIGHT_FACING, 1, 0, 20, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].pierceRule, 15);
  EXPECT_EQ(shots[0].damage, 16);
}

// Facing left, each fallback angle is 180 + d: 179, 140 and 204.
TEST_F(MemberAttackTest, Member21) {
  // d from rand 41, 18467, 6334: -1, -40, 24.
  Check(21, {
      {"level 1", RIGHT_FACING, 1, 0, 40, {{28400, 26, 0.0f}}, 40, 56, 22, 1},
      {"level 3 left", LEFT_FACING, 3, 0, 40, {{28400, 26, 180.0f}}, 40, 56, -22, 1},
      {"fallback", RIGHT_FACING, 1, 0, 39, Shots(23800, 39, {-1, -40, 24}), 0, 42, 22, 1},
      {"fallback left", LEFT_FACING, 1, 0, 39, Shots(23800, 39, {179, 140, 204}), 0, 42, -22, 1},
      {"normal", RIGHT_FACING, 0, 0, 0, {{23800, 39, -1.0f}}, 5.1f, 42, 22, 0},
      {"normal up left", LEFT_FACING, 0, UP, 0, {{23800, 39, 209.0f}}, 5.1f, 42, -22, 0},
  });
  // Each turn is -d / 10: 0.1, 4 and -2.4.
  FireVolley(21, {"fallback left", LEFT_FACING, 1, 0, 0, {}, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(shots[0].angularVel, 0.1f);
  EXPECT_FLOAT_EQ(shots[1].angularVel, 4.0f);
  EXPECT_FLOAT_EQ(shots[2].angularVel, -2.4f);
  // Speed is 3 + level and accelTime is 30 + 10 x level, so level 1 gives 4 and 40. The pierce
  // rule is 15 at every level.
  for (int level = 1; level <= 3; ++level) {
    FireVolley(21, {"tornado", RIGHT_FACING, level, 0, 40, {}, 0, 0, 0, 0});
    EXPECT_EQ(shots[0].header.speed, 3.0f + static_cast<float>(level));
    EXPECT_EQ(shots[0].accelTime, 30 + 10 * level);
    EXPECT_EQ(shots[0].pierceRule, 15);   // int(1.0 x (1.2 x 13))
  }
  // The curl is drawn whenever the count is met, even when the gauge is short.
  HoldNormal(21, 0, 1);
  roster[21].gauge = 0.0f;
  const int before = shotRingIndex;
  for (int i = 0; i < 6; ++i) UpdatePlayerAttack(One());
  EXPECT_EQ(shotRingIndex, before);
  // The next rand value is the third of the sequence, so exactly two draws were taken since the
  // reset.
  EXPECT_EQ(platform::rand(), 6334);   // 41 and 18467 went to the two counts
}

// Level 2 adds -78 before the level 1 shots. Level 3 also inserts -85 in third place.
TEST_F(MemberAttackTest, Member22) {
  Check(22, {
      {"level 1", RIGHT_FACING, 1, 0, 23, Shots(28800, 10, {-70, -50, -30}), 23, 44, 22, 1},
      {"level 2", RIGHT_FACING, 2, 0, 23, Shots(28800, 10, {-78, -70, -50, -30}), 23, 44, 22, 1},
      {"level 3", RIGHT_FACING, 3, 0, 23, Shots(28800, 10, {-78, -70, -85, -50, -30}), 23, 44, 22, 1},
      {"level 1 left", LEFT_FACING, 1, 0, 23, Shots(28800, 10, {250, 230, 210}), 23, 44, -22, 1},
      {"fallback", RIGHT_FACING, 1, 0, 22, {{28800, 10, -70.0f}}, 0, 3, 22, 1},
      {"normal", RIGHT_FACING, 0, 0, 0, Spread(1, 28600, 32, 0, 15), 4.3f, 8, 22, 1},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{28800, 10, -70.0f}}, 37, 3, 22, 1},
      {"normal down", RIGHT_FACING, 0, DOWN, 0, Shots(28700, 8, {0, 0, 0}), 35, 34, 22, 1},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, Shots(28700, 8, {180, 180, 180}), 35, 34, -22, 1},
  });
  // FLOAT_EQ is used for slot 0's 18.8. Slot 2, the -85 shot, is exact at speed 20 with yAccel
  // 0.8.
  FireVolley(22, {"level 3", RIGHT_FACING, 3, 0, 23, {}, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(shots[0].header.speed, 18.8f);
  EXPECT_EQ(shots[2].header.speed, 20.0f);
  EXPECT_EQ(shots[2].yAccel, 0.8f);
  // The down volley's slots 0 and 2 have accelTimes 41 and 39, and slot 2 is kind 5.
  FireVolley(22, {"down", RIGHT_FACING, 0, DOWN, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].accelTime, 41);
  EXPECT_EQ(shots[2].accelTime, 39);
  EXPECT_EQ(shots[2].kind, 5);
}

TEST_F(MemberAttackTest, Member23) {
  // Its posts start 127 px behind the player's centre, away from its facing.
  Check(23, {
      {"level 1", RIGHT_FACING, 1, 0, 60, {{29500, 13, 0.0f}}, 60, 45, 22, 0},
      {"level 3 left", LEFT_FACING, 3, 0, 60, {{29500, 13, 180.0f}}, 60, 45, -22, 0},
      {"fallback", RIGHT_FACING, 1, 0, 59, {{29400, 14, 0.0f}}, 0, 45, -127, 0},
      {"fallback left", LEFT_FACING, 1, 0, 59, {{29400, 14, 180.0f}}, 0, 45, 127, 0},
      {"normal", RIGHT_FACING, 0, 0, 0, {{29400, 14, 0.0f}}, 45, 45, -127, 0},
      {"normal up", RIGHT_FACING, 0, UP, 0, {{29400, 14, 0.0f}}, 45, 45, -127, -50},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, {{29400, 14, 180.0f}}, 45, 45, 127, 50},
  });
  // accelTime is 1003 - level (1002, 1001, 1000), while specialLength is 60 at every level.
  for (int level = 1; level <= 3; ++level) {
    FireVolley(23, {"storm", RIGHT_FACING, level, 0, 60, {}, 0, 0, 0, 0});
    EXPECT_EQ(shots[0].accelTime, 1003 - level);
    EXPECT_EQ(One().specialLength, 60);
  }
  // The fallback's specialLength is 20, a third of the special's 60.
  FireVolley(23, {"fallback", RIGHT_FACING, 1, 0, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(One().specialLength, 20);
}

// Level 3 adds shots 20 degrees apart below the level 1 pair: 10, -10, -30, -50. Facing left,
// level 2 mirrors three of them to 170, 190 and 210.
TEST_F(MemberAttackTest, Member24) {
  Check(24, {
      {"level 1", RIGHT_FACING, 1, 0, 40, Shots(30000, 12, {10, -10}), 40, 40, 22, 4},
      {"level 3", RIGHT_FACING, 3, 0, 40, Shots(30000, 12, {10, -10, -30, -50}), 40, 40, 22, 4},
      {"level 2 left", LEFT_FACING, 2, 0, 40, Shots(30000, 12, {170, 190, 210}), 40, 40, -22, 4},
      {"fallback", RIGHT_FACING, 1, 0, 39, Spread(3, 29800, 35, 0, 1), 0, 8, 22, 4},
      {"normal", RIGHT_FACING, 0, 0, 0, Spread(1, 29800, 35, 0, 1), 5.1f, 5, 22, 4},
      {"normal up", RIGHT_FACING, 0, UP, 0, Spread(1, 29900, 45, -60, 10, 4), 7.2f, 46, 22, 4},
      {"normal down left", LEFT_FACING, 0, DOWN, 0, Spread(1, 29900, 45, 208, 10, 4), 7.2f, 46, -22, 4},
  });
  // 41 % 4 = 1, so the up shot is type 29901 with yAccel 0.65.
  FireVolley(24, {"up", RIGHT_FACING, 0, UP, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].shotType, 29900 + 41 % 4);   // +rnd4 before the spread
  EXPECT_EQ(shots[0].yAccel, 0.65f);
  // 6334 % 41 = 20, so the down shot's speed is 7 x (20 + 80) / 100 = 7.
  FireVolley(24, {"down", RIGHT_FACING, 0, DOWN, 0, {}, 0, 0, 0, 0});
  EXPECT_EQ(shots[0].yAccel, 0.43f);
  EXPECT_EQ(shots[0].header.speed, 7.0f * static_cast<float>(6334 % 41 + 80) / 100.0f);
  // Every 5 level, every 7 aimed.
  EXPECT_EQ(MemberAttackTest::FiringFrames(HoldNormal(24, 0, 11)), (std::vector<int>{0, 5, 10}));
  EXPECT_EQ(MemberAttackTest::FiringFrames(HoldNormal(24, UP, 15)), (std::vector<int>{0, 7, 14}));
}

}  // namespace
