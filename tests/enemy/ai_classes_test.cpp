/*
 * Drives enemy AI classes through the enemy fixture and compares what they do with timetables: the
 * ages at which they hop and how hard, the ages at which they start an attack pose, and the frames
 * they spend held. Record steps one creature with UpdateEnemy and rebuilds each hop's launch speed
 * by removing the gravity the step has already added. CheckTimetables rebuilds the pool for every
 * case so that its walker lands in slot 1, which matters because several cycles mix 17 times the
 * slot into the age. Other tests replay the random generator, follow vanish and reappear
 * transitions, press input mid-cycle, trace flier paths, and check entrances and lifetimes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "enemy_fixture.h"

namespace {

using enemytest::EnemyFixture;
using enemytest::SpawnValues;

using Hops = std::vector<std::pair<int, float>>;   // (age, vertical speed)
using Ages = std::vector<int>;

// What a class did over some frames: its hops from the ground, the ages at
// which it started an attack pose (a posed volley), and the frames it held.
struct Timeline {
  // Each entry is the age at the hop frame and the launch speed, with this frame's gravity taken
  // out.
  Hops hops;
  // Ages at which the pose timer read 16.
  Ages poses;
  // Ages at which holdMode was not zero.
  Ages held;
};

// Used as every walker's yAccel and subtracted again in Record, so the two have to match.
constexpr float GRAVITY = 0.5f;

// One class's expected behaviour over `frames` updates of a fresh walker of `kind` in slot 1.
struct TimetableCase {
  const char* name;
  int kind, aiClass, frames;
  Hops hops;
  Ages poses;
};

class AiClassTest : public EnemyFixture {
 protected:
  // A walker of `kind` and `aiClass` in slot 1 (the first spawn), standing,
  // with a bullet kind (so posed volleys show as poses) and gravity 0.5.
  static EnemyRecord& Walker(int kind, int aiClass, float xSpeed = 0.0f) {
    return SpawnStanding({.x = 900.0f, .kind = kind, .aiClass = aiClass, .xSpeed = xSpeed,
                          .maxYSpeed = 20.0f, .yAccel = GRAVITY, .bulletKind = 10000});
  }

  static Timeline Record(EnemyRecord& e, int frames) {
    Timeline t;
    for (int i = 0; i < frames; ++i) {
      // Sampled before the update, so a hop is the one frame on which the creature goes from
      // grounded to airborne.
      const bool onGround = e.header.airborne == 0;
      UpdateEnemy(e);
      // The step's integration has already added the gravity.
      if (onGround && e.header.airborne != 0) t.hops.push_back({e.age, e.ySpeed - GRAVITY});
      // A pose is logged on every frame the timer reads exactly 16.
      if (e.attackPoseTimer == 16) t.poses.push_back(e.age);
      if (e.holdMode != 0) t.held.push_back(e.age);
    }
    return t;
  }

  static void ExpectHops(const Hops& got, const Hops& want) {
    // Stops the test on a size mismatch, so the loop below never indexes past either vector. It
    // also prints what was recorded.
    ASSERT_EQ(got.size(), want.size()) << testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].first, want[i].first) << "hop " << i;
      // Compared with a tolerance because speeds such as -9.8 and -11.4 are not exact in float.
      EXPECT_NEAR(got[i].second, want[i].second, 1e-5f) << "hop " << i;
    }
  }

  // Each case from a fresh pool, so that its walker is in slot 1.
  void CheckTimetables(const std::vector<TimetableCase>& cases) {
    for (const TimetableCase& c : cases) {
      SCOPED_TRACE(c.name);
      // Resets the pool so that Walker's spawn takes slot 1 again; the ASSERT below confirms it.
      TearDown();
      SetUp();
      EnemyRecord& e = Walker(c.kind, c.aiClass);
      ASSERT_EQ(e.slot, 1);
      const Timeline t = Record(e, c.frames);
      ExpectHops(t.hops, c.hops);
      EXPECT_EQ(t.poses, c.poses);
    }
  }
};

// Fuzzballs hop on (17 x slot + age) mod P; in slot 1 that is age = P - 17.
TEST_F(AiClassTest, FuzzballTimetables) {
  // In slot 1 a hop at age 38 means P = 55, and the following hops at 93 and 148 are 55 apart.
  // Class 3's 60 and 137 give P = 77.
  CheckTimetables({
                      {"class 2", 1, 2, 200, {{38, -5.0f}, {93, -5.0f}, {148, -5.0f}}, {}},
                      {"class 3", 2, 3, 200, {{60, -8.0f}, {137, -8.0f}}, {}},
                      {"class 4", 3, 4, 200, {{74, -11.0f}, {165, -11.0f}}, {}},
                      {"class 5", 1, 5, 200, {{8, -5.0f}, {33, -9.8f}, {96, -5.0f}, {121, -5.0f}, {146, -9.8f}}, {}},
                      {"class 7", 1, 7, 200, {{33, -8.0f}, {83, -8.0f}, {133, -8.0f}, {183, -8.0f}}, {}},
                      {"class 8", 1, 8, 200, {{63, -11.0f}, {143, -11.0f}}, {}},
                      {"class 9 is not theirs", 1, 9, 200, {}, {}},
                  });
}

TEST_F(AiClassTest, FairyTimetables) {
  CheckTimetables({
                      {"class 2", 4, 2, 200, {{68, -7.0f}, {153, -7.0f}}, {}},
                      {"class 4", 4, 4, 200, {}, {113}},
                      {"class 14", 5, 14, 200, {}, {63, 133}},
                      {"class 5", 4, 5, 200, {{133, -8.0f}}, {}},
                      {"class 15", 4, 15, 230, {{100, -11.0f}, {200, -11.0f}}, {}},
                      {"class 7", 4, 7, 200, {{41, -8.0f}, {99, -8.0f}, {157, -8.0f}}, {}},
                      {"class 18", 4, 18, 210, {{80, -8.0f}, {200, -8.0f}}, {}},
                      {"class 17", 4, 17, 200, {{110, -9.0f}}, {}},
                      {"class 8", 4, 8, 200, {{63, -11.0f}, {143, -11.0f}}, {}},
                      {"class 9", 4, 9, 200, {{63, -8.0f}, {143, -8.0f}}, {}},
                      {"class 12", 4, 12, 200, {{64, -8.0f}}, {85}},
                      {"class 19", 4, 19, 200, {{37, -9.0f}, {94, -12.0f}}, {20, 123, 190}},
                      {"doll", 7, 9, 100, {{63, -8.0f}}, {}},
                  });
}

TEST_F(AiClassTest, CharacterTimetables) {
  CheckTimetables({
                      {"class 8", 9, 8, 200, {{43, -11.0f}, {103, -11.0f}, {163, -11.0f}}, {}},
                      {"class 15", 9, 15, 200, {{83, -8.0f}, {183, -8.0f}}, {}},
                      {"class 17", 9, 17, 200, {{48, -10.0f}, {113, -10.0f}, {178, -10.0f}}, {75, 140}},
                      {"class 18", 9, 18, 200, {{80, -7.0f}, {200, -7.0f}}, {}},
                      {"class 16", 13, 16, 200, {{33, -9.0f}, {83, -9.0f}, {133, -9.0f}, {183, -9.0f}}, {54, 104, 154}},
                      {"class 19", 13, 19, 200, {{39, -5.0f}, {66, -5.0f}, {93, -8.0f}}, {113}},
                      {"class 20", 14, 20, 200, {{19, -6.0f}, {56, -9.0f}, {113, -12.0f}}, {142}},
                      {"kind 9, class 7", 9, 7, 360, {{20, -12.0f}, {140, -12.0f}, {270, -8.0f}}, {}},
                      {"kind 14, class 7", 14, 7, 360, {{20, -12.0f}, {140, -12.0f}, {270, -8.0f}}, {}},
                      {"kind 13, class 7", 13, 7, 100, {{41, -8.0f}, {99, -8.0f}}, {}},
                      {"class 12", 13, 12, 130, {{65, -7.0f}}, {24}},
                      {"kind 96, class 11", 96, 11, 160, {{73, -11.4f}, {153, -11.4f}}, {23, 103}},
                  });
}

TEST_F(AiClassTest, TrioTimetables) {
  // Classes 8 to 10 hop at m = trunc(maxXSpeed) of a cycle of trunc(maxYSpeed).
  for (int aiClass : {8, 9, 10}) {
    SCOPED_TRACE(aiClass);
    TearDown();
    SetUp();
    EnemyRecord& e = SpawnStanding({.x = 900.0f, .kind = 1121, .aiClass = aiClass, .maxXSpeed = 30.9f,
                                    .maxYSpeed = 90.5f, .yAccel = GRAVITY});
    const Timeline t = Record(e, 200);
    // maxXSpeed 30.9 gives m = 30 and maxYSpeed 90.5 gives a cycle of 90. In slot 1, (17 + 13) mod
    // 90 = 30, and the hops repeat every 90 frames.
    ExpectHops(t.hops, {{13, -7.0f}, {103, -7.0f}, {193, -7.0f}});
    // The trio is held on all 200 frames.
    EXPECT_EQ(t.held.size(), 200u);
  }
  CheckTimetables({
                      {"class 2", 1120, 2, 200, {{63, -8.0f}, {143, -8.0f}}, {83, 163}},
                      {"class 3", 1122, 3, 200, {{43, -7.0f}, {83, -7.0f}, {123, -7.0f}}, {63, 103, 143}},
                  });
}

TEST_F(AiClassTest, CyclesOfNoLengthNeverComeRound) {
  // trunc(maxYSpeed) 0: no hop, no hold window, no division.
  EnemyRecord& trio = SpawnStanding({.x = 900.0f, .kind = 1120, .aiClass = 8, .maxXSpeed = 0.0f,
                                     .maxYSpeed = 0.9f, .yAccel = GRAVITY});
  EXPECT_TRUE(Record(trio, 100).hops.empty());
  EnemyRecord& flier = Spawn({.x = 300.0f, .kind = 25, .aiClass = 32, .solid = 0, .maxXSpeed = 20.0f,
                              .maxYSpeed = 0.0f, .yAccel = 0.0f, .edgeRule = 4});
  EXPECT_TRUE(Record(flier, 100).held.empty());
}

TEST_F(AiClassTest, FuzzballsInNeighbouringSlotsHop17FramesApart) {
  EnemyRecord& one = Walker(1, 2, 0.0f);
  EnemyRecord& two = Walker(1, 2, 0.0f);
  ASSERT_EQ(two.slot, 2);
  // Both ages start at 0, so only the slot tells the two apart. (17 + 38) mod 55 and (34 + 21) mod
  // 55 are both 0, which places the first hops at frames 38 and 21.
  two.age = 0;
  one.age = 0;
  int firstHop[2] = {-1, -1};
  for (int frame = 1; frame <= 60; ++frame) {
    RunFrames(1);
    for (int i = 0; i < 2; ++i) {
      const EnemyRecord& e = i == 0 ? one : two;
      if (firstHop[i] < 0 && e.header.airborne != 0) firstHop[i] = frame;
    }
  }
  EXPECT_EQ(firstHop[0], 38);
  EXPECT_EQ(firstHop[1], 21);
}

TEST_F(AiClassTest, FairiesOfClass15HopTogether) {
  EnemyRecord& one = Walker(4, 15, 0.0f);
  EnemyRecord& two = Walker(5, 15, 0.0f);
  // The two differ in kind and slot yet share a start age, and the class's hop at age 100 ignores
  // both.
  one.age = two.age = 0;
  const Timeline a = Record(one, 110);
  const Timeline b = Record(two, 110);
  ExpectHops(a.hops, {{100, -11.0f}});
  ExpectHops(b.hops, a.hops);
}

TEST_F(AiClassTest, RandomHopDrawsOnlyWhenItHops) {
  EnemyRecord& e = Walker(1, 6);
  int hops = 0;
  for (int frame = 1; frame <= 90; ++frame) {
    // The state is saved and restored around each update so the test can replay exactly the draws
    // the step made: one draw for the hop, only when it hops, and then the dodge draw every step.
    const uint32_t before = platform::GetRandState();
    const bool onGround = e.header.airborne == 0;
    UpdateEnemy(e);
    const uint32_t after = platform::GetRandState();
    platform::SetRandState(before);
    if (onGround && e.header.airborne != 0) {
      // The class draws before the dodge: a hop of -11 to -6.
      ++hops;
      const int r = platform::rand();
      // r % 6 runs from 0 to 5, which puts the launch between -11 and -6.
      EXPECT_EQ(e.ySpeed - GRAVITY, static_cast<float>(r % 6 - 11));
      EXPECT_EQ((17 + e.age) % 51, 0);
    }
    platform::rand();   // the dodge side, every step
    EXPECT_EQ(platform::GetRandState(), after) << "frame " << frame;
    platform::SetRandState(after);
  }
  EXPECT_EQ(hops, 2);
}

TEST_F(AiClassTest, DopalVanishesOnItsTimetable) {
  EnemyRecord& e = Walker(8, 13, 0.0f);
  Ages vanished, appeared;
  for (int frame = 0; frame < 130; ++frame) {
    // The state from before the update, so only real transitions are counted.
    const int8_t state = e.header.state;
    UpdateEnemy(e);
    if (state == ENEMY_STATE_ACTIVE && e.header.state == ENEMY_STATE_VANISHED) vanished.push_back(e.age);
    if (state == ENEMY_STATE_VANISHED && e.header.state == ENEMY_STATE_ACTIVE) appeared.push_back(e.age);
  }
  EXPECT_EQ(vanished, (Ages{50}));
  // Back at 101, and acting twice in that frame.
  EXPECT_EQ(appeared, (Ages{102}));
}

TEST_F(AiClassTest, PressInTheAirRestartsTheTableWithoutAHop) {
  EnemyRecord& e = Walker(4, 26, 0.0f);
  // Age 50, so a restart of the table shows as a return to 0.
  e.age = 50;
  MakeEnemyJump(e, -6.0f);
  // One behaviour step after the jump has the walker off the ground before the press.
  RunEnemyBehaviour(e);   // in the air
  const float ySpeed = e.ySpeed;
  Press(0);
  RunEnemyBehaviour(e);
  Release();
  EXPECT_EQ(e.age, 0);
  // Only gravity changed the speed, so the press restarted the table without a new launch.
  EXPECT_EQ(e.ySpeed, ySpeed + GRAVITY);
  // On the ground the same press hops.
  EnemyRecord& g = Walker(4, 26, 0.0f);
  g.age = 50;
  Press(0);
  RunEnemyBehaviour(g);
  Release();
  EXPECT_EQ(g.age, 0);
  EXPECT_EQ(g.ySpeed, -8.0f + GRAVITY);
}

TEST_F(AiClassTest, DasherDoublesOnAPressAndCalmsAfter40Frames) {
  EnemyRecord& e = Walker(4, 28, 2.0f);   // the player is to the left
  // The spawn turns the walker's speed of 2 toward the player on the left, which gives -2.
  ASSERT_EQ(e.xSpeed, -2.0f);
  RunEnemyBehaviour(e);
  EXPECT_EQ(e.holdMode, HOLD_MODE_STILL);
  Press(0);
  RunEnemyBehaviour(e);
  Release();
  EXPECT_EQ(e.xSpeed, -4.0f);
  EXPECT_EQ(e.age, 0);
  int calmed = -1;
  for (int i = 1; i <= 60 && calmed < 0; ++i) {
    RunEnemyBehaviour(e);
    EXPECT_EQ(e.holdMode, HOLD_MODE_FREE);
    // Records the first step after the press on which the speed falls back below the doubled 4.
    if (std::fabs(e.xSpeed) < 4.0f) calmed = i;
  }
  EXPECT_EQ(calmed, 40);
  EXPECT_EQ(e.age, 0);
}

TEST_F(AiClassTest, Class32FlierHolds20OfEvery60Frames) {
  PlacePlayer(0, 200.0f, 100.0f);   // left of and above the flier
  EnemyRecord& e = Spawn({.x = 489.0f, .y = 289.0f, .kind = 25, .aiClass = 32, .solid = 0, .xSpeed = 3.0f,
                          .ySpeed = 1.0f, .maxXSpeed = 20.0f, .maxYSpeed = 60.0f, .yAccel = 0.0f, .edgeRule = 4});
  e.header.state = ENEMY_STATE_ACTIVE;
  int held = 0, moved = 0;
  // 120 frames are two cycles of 60, and 20 held frames in each gives the 40 expected below.
  for (int i = 0; i < 120; ++i) {
    const float x = e.header.x, y = e.header.y;
    RunEnemyBehaviour(e);
    const bool still = e.header.x == x && e.header.y == y;
    if (e.holdMode == HOLD_MODE_TURN_XY) {
      ++held;
      EXPECT_TRUE(still);
      // While held the flier stays in place, and both speeds read -3 and -1 rather than the
      // spawn's 3 and 1.
      EXPECT_EQ(e.xSpeed, -3.0f);
      EXPECT_EQ(e.ySpeed, -1.0f);
      // (17 x 1 + age) mod 60 < 20
      EXPECT_LT((17 + e.age) % 60, 20);
    } else {
      ++moved;
      EXPECT_FALSE(still);
    }
  }
  EXPECT_EQ(held, 40);
  EXPECT_EQ(moved, 80);
}

TEST_F(AiClassTest, Class42CycleIgnoresTheSlot) {
  for (int i = 0; i < 3; ++i) {
    // Three spawns in three successive slots all hold at the same ages, which shows the slot does
    // not enter this class's cycle.
    EnemyRecord& e = Spawn({.x = 289.0f, .kind = 25, .aiClass = 42, .solid = 0, .maxXSpeed = 5.0f,
                            .maxYSpeed = 30.0f, .yAccel = 0.0f, .edgeRule = 2});
    e.header.state = ENEMY_STATE_ACTIVE;
    const Timeline t = Record(e, 30);
    // (age + 17) mod 30 < 5: ages 13 to 17.
    EXPECT_EQ(t.held, (Ages{13, 14, 15, 16, 17}));
  }
}

TEST_F(AiClassTest, Class33FliesStraightAtWhereThePlayerStood) {
  PlacePlayer(0, 300.0f, 400.0f);
  EnemyRecord& crow = Spawn({.x = 580.0f, .y = 80.0f, .kind = 25, .aiClass = 33, .solid = 0, .xSpeed = 6.0f,
                             .maxXSpeed = 111.1f, .maxYSpeed = 10.0f, .yAccel = 0.0f});
  EXPECT_EQ(crow.xSpeed, 6.0f);   // not turned by the spawn
  const float x0 = crow.header.x, y0 = crow.header.y;
  RunEnemyBehaviour(crow);
  PlacePlayer(0, 900.0f, 100.0f);   // moving away changes nothing
  for (int i = 0; i < 4; ++i) RunEnemyBehaviour(crow);
  const float dx = crow.header.x - x0, dy = crow.header.y - y0;
  // The distance covered over five behaviour steps at speed 6 is 30, and the player moving after
  // the first step did not change the heading.
  EXPECT_NEAR(std::hypot(dx, dy), 30.0f, 1e-3f);
  // Along the line to (300, 400) from (600, 100).
  EXPECT_NEAR(dx, -30.0f / std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(dy, 30.0f / std::sqrt(2.0f), 1e-3f);
}

TEST_F(AiClassTest, Class34TurnsAtMostItsRateTowardTheTarget) {
  PlacePlayer(0, 600.0f, 400.0f);   // straight below
  EnemyRecord& homer = Spawn({.x = 600.0f, .y = 100.0f, .kind = 25, .aiClass = 34, .solid = 0, .xSpeed = 4.0f,
                              .ySpeed = 5.0f, .maxXSpeed = 111.1f, .yAccel = 0.0f});
  // Placed again explicitly after the spawn, so the target really stands straight below.
  homer.header.x = 600.0f;
  homer.header.y = 100.0f;
  RunEnemyBehaviour(homer);
  EXPECT_NEAR(homer.headingX, 0.0f, 1e-5f);
  // The first step points the heading of length 4 straight down and moves the homer down by 4.
  EXPECT_NEAR(homer.headingY, 4.0f, 1e-5f);
  EXPECT_NEAR(homer.header.y, 104.0f, 1e-4f);
  // The target now stands 90 degrees off the heading, to the right.
  PlacePlayer(0, 900.0f, homer.header.y);
  double angle = std::atan2(homer.headingY, homer.headingX);
  for (int i = 0; i < 5; ++i) {
    RunEnemyBehaviour(homer);
    const double now = std::atan2(homer.headingY, homer.headingX);
    // The heading turns by at most 5 degrees a step, and the check runs over five steps.
    EXPECT_NEAR((angle - now) * 180.0 / M_PI, 5.0, 1e-3);   // toward the right: anticlockwise on screen
    EXPECT_NEAR(std::hypot(homer.headingX, homer.headingY), 4.0, 1e-4);
    EXPECT_EQ(homer.header.vx, homer.headingX);
    angle = now;
  }
  // Once within the limit it points straight at the target.
  PlacePlayer(0, homer.header.x + 100.0f * std::cos(static_cast<float>(angle) - 0.03f),
              homer.header.y + 100.0f * std::sin(static_cast<float>(angle) - 0.03f));
  // 0.03 radians lies inside the 5-degree limit (about 0.087 radians), so the heading jumps
  // straight onto the target.
  RunEnemyBehaviour(homer);
  EXPECT_NEAR(std::atan2(homer.headingY, homer.headingX), angle - 0.03, 1e-3);
}

// Shares AiClassTest's helpers; it only groups the entrance tests under their own name.
class EntranceTest : public AiClassTest {};

TEST_F(EntranceTest, PlomLeapsFliesOffAndBlinks) {
  EnemyRecord& e = SpawnStanding({.x = 900.0f, .kind = 26, .aiClass = 1, .maxXSpeed = 20.0f, .maxYSpeed = 60.0f,
                                  .yAccel = GRAVITY});
  Ages vanished, appeared;
  Timeline t;
  for (int frame = 0; frame < 400; ++frame) {
    const int8_t state = e.header.state;
    const bool onGround = e.header.airborne == 0;
    UpdateEnemy(e);
    // Requiring solid leaves out motion after age 130, when the Plom has become a non-solid flier.
    if (onGround && e.header.airborne != 0 && e.solid != 0) t.hops.push_back({e.age, e.ySpeed - GRAVITY});
    // Before age 100, the age of its one hop, the Plom is held still.
    if (e.age < 100) {
      EXPECT_EQ(e.holdMode, HOLD_MODE_STILL) << e.age;
    }
    if (e.age == 130) {
      EXPECT_EQ(e.aiClass, 32);
      EXPECT_EQ(e.solid, 0);
      EXPECT_EQ(e.ySpeed, 1.7f);
      EXPECT_EQ(e.yAccel, 0.0f);
      EXPECT_EQ(e.edgeRule, 4);
    }
    if (state != ENEMY_STATE_VANISHED && e.header.state == ENEMY_STATE_VANISHED) vanished.push_back(e.age);
    if (state == ENEMY_STATE_VANISHED && e.header.state == ENEMY_STATE_ACTIVE) appeared.push_back(e.age);
  }
  ExpectHops(t.hops, {{100, -11.0f}});
  // After the first vanish at 200, each vanish comes 90 frames after the one before.
  EXPECT_EQ(vanished, (Ages{200, 290, 380}));
  EXPECT_EQ(appeared, (Ages{251, 341}));   // back at 250, and acting again in that frame
  EXPECT_EQ(std::fabs(e.xSpeed), 5.8f);
}

TEST_F(EntranceTest, PlomMidEntranceBlinksAndLeavesAt480) {
  EnemyRecord& e = Spawn({.x = 900.0f, .kind = 26, .aiClass = 1, .solid = 0, .maxXSpeed = 20.0f,
                          .maxYSpeed = 60.0f, .yAccel = 0.0f, .waveMode = 1});
  // With waveMode 1 the spawn starts at age 130 already, past the leap.
  ASSERT_EQ(e.age, 130);
  int leaps = 0, lastAge = 0;
  for (int frame = 0; frame < 400 && e.header.state != ENEMY_STATE_FREE; ++frame) {
    UpdateEnemy(e);
    // Counts frames with a strong upward speed; no such frame means there was no leap.
    if (e.ySpeed < -1.0f) ++leaps;
    EXPECT_EQ(e.aiClass, 1);
    if (e.age >= 450 && e.age < 480) {
      EXPECT_EQ(e.header.state, ENEMY_STATE_VANISHED) << e.age;
    }
    lastAge = e.age;
  }
  // The leap counter stays at zero because a mid-entrance Plom never leaps.
  EXPECT_EQ(leaps, 0);
  EXPECT_EQ(e.header.state, ENEMY_STATE_FREE);
  EXPECT_EQ(lastAge, 480);
}

TEST_F(EntranceTest, MalkoLeavesSlowerAndFree) {
  EnemyRecord& e = SpawnStanding({.x = 900.0f, .kind = 19, .aiClass = 1, .maxXSpeed = 20.0f, .maxYSpeed = 60.0f,
                                  .yAccel = GRAVITY});
  while (e.age < 130) UpdateEnemy(e);
  EXPECT_EQ(e.aiClass, 32);
  EXPECT_EQ(std::fabs(e.xSpeed), 5.0f);
  EXPECT_EQ(e.header.state, ENEMY_STATE_ACTIVE);
}

TEST_F(AiClassTest, EmittersOfBossRoomsEndAfterTheirLifetime) {
  const struct {
    int stage, edgeRule, lifetime;
  } cases[] = {{512, 0, 250}, {1391, 0, 430}, {791, 1, 600}, {791, 0, 400}, {791, 2, 400}, {11, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    // Set before the spawn, so the emitter is created for that stage's room.
    currentStage = c.stage;
    EnemyRecord& e = Spawn({.x = 300.0f, .y = 200.0f, .kind = 49, .aiClass = 31, .solid = 0, .maxXSpeed = 111.1f,
                            .yAccel = 0.0f, .edgeRule = c.edgeRule});
    int end = -1;
    for (int i = 0; i < 700 && end < 0; ++i) {
      RunEnemyBehaviour(e);
      if (e.header.state == ENEMY_STATE_FREE) end = e.age;
    }
    EXPECT_EQ(end, c.lifetime);
  }
}

TEST_F(AiClassTest, BossCopyFadesAndEnds) {
  EnemyRecord& e = Spawn({.x = 300.0f, .kind = 50, .solid = 0, .maxXSpeed = 111.1f, .yAccel = 0.0f});
  // Starting from 368, the first update leaves the copy active and the second hides it. A later
  // update from 399 frees it.
  e.age = 368;
  UpdateEnemy(e);
  EXPECT_EQ(e.header.state, ENEMY_STATE_ACTIVE);
  UpdateEnemy(e);
  EXPECT_EQ(e.header.state, ENEMY_STATE_VANISHED);
  e.age = 399;
  UpdateEnemy(e);
  EXPECT_EQ(e.header.state, ENEMY_STATE_FREE);
}

}  // namespace
