/*
 * Tests the shot-pattern ticks on a lone emitter from FireFixture. SetPattern installs a pattern
 * through SetEnemyShotPattern with most arguments fixed. Fired then steps it frame by frame as the
 * behaviour does: the tick first, then the volley counter. A volley is seen as a move of the
 * bullet ring index during the tick. So cases record the counter values that fired, or read back
 * bullets at the ring positions just used. Looping cases call TearDown and SetUp themselves so
 * each starts from an empty ring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemy/shot_patterns.h"
#include "fire_fixture.h"

namespace {

using enemytest::FireFixture;

// A pattern's timing and the values the tests vary; the rest fire one
// 10000 straight ahead at speed 3.
struct Timing {
  // Every field defaults to 1, so a case names only what it varies; they reach SetEnemyShotPattern
  // in this order after the spread.
  int onFrames = 1, cycle = 1, period2 = 1, cycle2 = 1, interval = 1;
};

class ShotPatternTest : public FireFixture {
 protected:
  // The last argument is the pattern's last frame (the ex-setter test reads it back as
  // lastFrame[0]), so 100000 keeps the window open past every frame these tests run once
  // firstFrame is reached.
  static void SetPattern(EnemyRecord& e, const Timing& t, float aimMode = 0.0f, float speed = 3.0f,
                         float angleDeg = 0.0f, float spin = 0.0f, float spinAccel = 0.0f, int firstFrame = 0,
                         float spreadDeg = 0.0f, float angularVel = 0.0f) {
    SetEnemyShotPattern(e, 1, 1, spreadDeg, t.onFrames, t.cycle, t.period2, t.cycle2, t.interval, 0.0f, 0.0f,
                        aimMode, speed, angleDeg, 0.0f, 0.0f, 0.0f, angularVel, spin, spinAccel, 60, firstFrame,
                        100000);
  }

  // Frames of the pattern as the behaviour runs it: the tick, then the
  // window's counter. Returns the counter values on which a volley fired.
  static std::vector<int> Fired(EnemyRecord& e, int frames, bool staggered = false) {
    std::vector<int> fired;
    for (int i = 0; i < frames; ++i) {
      // The ring index moves only when the tick makes bullets. The counter is read before the
      // tick, so a firing frame is reported with the value the tick saw.
      const int before = enemyBulletRingIndex;
      const int counter = e.volleyCounter;
      if (staggered)
        TickEnemyShotPatternStaggered(e);
      else
        TickEnemyShotPattern(e);
      if (enemyBulletRingIndex != before) fired.push_back(counter);
      const ShotPattern& p = e.shotPattern;
      // The counter advances only for an emitter with a bullet kind and only while age lies in
      // [firstFrame, lastFrame) of pattern 0; age advances every frame regardless.
      if (e.bulletKind != 0 && p.firstFrame[0] <= e.age && e.age < p.lastFrame[0]) e.volleyCounter += 1;
      e.age += 1;
    }
    return fired;
  }
};

// In the nested case, volleys come every 2 counts in the first 10 of each 20, and stop after the
// first 60 of the 180-frame cycle. A zero interval, cycle or cycle2 gives no volley at all.
TEST_F(ShotPatternTest, CyclesChooseTheFiringFrames) {
  const struct {
    const char* name;
    Timing timing;
    int frames;
    std::vector<int> fired;
  } cases[] = {
      {"nested cycles", {60, 180, 10, 20, 2}, 180, {0, 2, 4, 6, 8, 20, 22, 24, 26, 28, 40, 42, 44, 46, 48}},
      {"once a cycle", {1, 120, 1, 1, 1}, 250, {0, 120, 240}},
      {"interval 0 never fires", {1, 120, 1, 1, 0}, 250, {}},
      {"cycle 0 never fires", {1, 0, 1, 1, 1}, 250, {}},
      {"cycle2 0 never fires", {1, 120, 1, 0, 1}, 250, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the room and the ring between cases within one test body, so the ring index starts at
    // 0 for each.
    TearDown();
    SetUp();
    EnemyRecord& e = Emitter();
    SetPattern(e, c.timing);
    EXPECT_EQ(Fired(e, c.frames), c.fired);
  }
}

TEST_F(ShotPatternTest, NothingHappensBeforeFirstFrameAndTheFirstTickInsideFires) {
  EnemyRecord& e = Emitter();
  // Aim mode -1 aims at a player and spin 2 turns the stored angle each tick; first frame 60 holds
  // both back for the first 60 frames.
  SetPattern(e, {1, 100, 1, 1, 1}, -1.0f, 3.0f, 0.0f, 2.0f, 0.0f, 60);
  e.aimAngle = 7.0f;
  EXPECT_EQ(Fired(e, 60), std::vector<int>{});
  EXPECT_FLOAT_EQ(e.shotPattern.angleDeg[0], 180.0f);   // no spin yet
  EXPECT_EQ(e.aimAngle, 7.0f);                          // no aim yet
  EXPECT_EQ(e.volleyCounter, 0);
  EXPECT_EQ(Fired(e, 1), std::vector<int>{0});
  EXPECT_EQ(e.attackPoseTimer, 16);
}

TEST_F(ShotPatternTest, AimIsRefreshedOnlyAtThePeriod) {
  EnemyRecord& e = Emitter(320.0f, 200.0f);
  SetPattern(e, {1, 10, 30, 30, 1}, -1.0f);
  PlacePlayer(0, 420.0f, 200.0f);   // straight right: 0 degrees
  Fired(e, 1);
  EXPECT_FLOAT_EQ(e.aimAngle, 0.0f);
  PlacePlayer(0, 320.0f, 300.0f);   // straight below: about 90
  // Counters 1 to 29 fire at 10 and 20 but keep the aim taken at 0, because the refresh waits for
  // the counter to reach period2 30.
  const std::vector<int> fired = Fired(e, 29);
  EXPECT_EQ(fired, (std::vector<int>{10, 20}));
  EXPECT_FLOAT_EQ(e.aimAngle, 0.0f);
  // Volleys between refreshes fly at the last stored aim.
  EXPECT_FLOAT_EQ(enemyBullets[enemyBulletRingIndex - 1].angleDeg, 0.0f);
  // Counter 30 is the period, so this tick re-aims at the player now below.
  Fired(e, 1);
  EXPECT_NEAR(e.aimAngle, 90.0f, 1e-4f);
}

TEST_F(ShotPatternTest, PositiveAimModeRampsTheSpeedEachIntervalAndResetsAtThePeriod) {
  EnemyRecord& e = Emitter();
  SetPattern(e, {40, 40, 40, 40, 10}, 0.5f, 3.0f);
  const std::vector<int> fired = Fired(e, 41);
  EXPECT_EQ(fired, (std::vector<int>{0, 10, 20, 30, 40}));
  std::vector<float> speeds;
  for (int i = 0; i < 5; ++i) speeds.push_back(enemyBullets[i].header.speed);
  // The ring started at 0, so bullets 0 to 4 are the five volleys. Each interval adds 0.5 times
  // the base speed 3, giving 3, 4.5, 6 and 7.5; counter 40, the period, falls back to 3.
  EXPECT_EQ(speeds, (std::vector<float>{3.0f, 4.5f, 6.0f, 7.5f, 3.0f}));
}

TEST_F(ShotPatternTest, SpinTurnsTheStoredDirectionEveryTickByTheOldSpin) {
  EnemyRecord& e = Emitter();
  SetPattern(e, {1, 1000, 1, 1, 1}, 0.0f, 3.0f, 0.0f, 2.0f, 0.1f);
  std::vector<float> turns;
  float last = e.shotPattern.angleDeg[0];
  for (int i = 0; i < 4; ++i) {
    Fired(e, 1);
    turns.push_back(e.shotPattern.angleDeg[0] - last);
    last = e.shotPattern.angleDeg[0];
  }
  ASSERT_EQ(turns.size(), 4u);
  const float want[4] = {2.0f, 2.1f, 2.2f, 2.3f};
  // From spin 2 with spinAccel 0.1 the turns run 2, 2.1, 2.2 and 2.3, so each tick turns by the
  // spin before the spin grows.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(turns[i], want[i], 1e-4f) << i;
  // The first volley already flew along the turned direction (mirrored for
  // nobody: the emitter faces left).
  EXPECT_FLOAT_EQ(enemyBullets[0].angleDeg, 182.0f);
}

// Kind 11500 flips the sign of angularVel on each volley with onFrames 60 but not with 59. Kind
// 22900 keeps the size but takes its sign from facing: positive facing right, negative facing
// left, whatever sign was given.
TEST_F(ShotPatternTest, SpecialRingsAlternateTheirTurnAndWaterBallsCurlWithFacing) {
  const struct {
    const char* name;
    int bulletKind;
    Timing timing;
    float spread, angularVel;
    int facing;
    std::vector<float> turns;   // angularVel of the first three volleys
  } cases[] = {
      {"11500 rings", 11500, {60, 180, 1, 1, 1}, 360.0f, 5.0f, 0, {-5.0f, 5.0f, -5.0f}},
      {"onFrames 59 keeps its sign", 11500, {59, 180, 1, 1, 1}, 360.0f, 5.0f, 0, {5.0f, 5.0f, 5.0f}},
      {"22900 facing right", 22900, {30, 60, 1, 1, 1}, 50.0f, -1.0f, 1, {1.0f, 1.0f, 1.0f}},
      {"22900 facing left", 22900, {30, 60, 1, 1, 1}, 50.0f, 1.0f, 0, {-1.0f, -1.0f, -1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EnemyRecord& e = Emitter(320.0f, 200.0f, c.bulletKind);
    SetPattern(e, c.timing, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0, c.spread, c.angularVel);
    e.header.facing = c.facing;
    std::vector<float> turns;
    for (int i = 0; i < 3; ++i) {
      const int before = enemyBulletRingIndex;
      Fired(e, 1);
      // The first bullet of a volley sits at the ring position the tick started from.
      if (enemyBulletRingIndex != before) turns.push_back(enemyBullets[before].angularVel);
    }
    EXPECT_EQ(turns, c.turns);
  }
}

TEST_F(ShotPatternTest, StaggeredTicksFireSeventeenFramesApartBySlot) {
  EnemyRecord& a = Emitter();
  EnemyRecord& b = enemies[a.slot + 1];
  // B is a copy of A moved to the next slot, so the slot number is all the staggered tick can tell
  // them apart by.
  b = a;
  b.slot = a.slot + 1;
  for (EnemyRecord* e : {&a, &b}) {
    e->maxYSpeed = 100.9f;   // outer cycle 100
    SetPattern(*e, {1, 7, 1, 1, 1});
  }
  std::vector<int> firedA, firedB;
  for (int i = 0; i < 200; ++i) {
    for (EnemyRecord* e : {&a, &b}) {
      const int before = enemyBulletRingIndex;
      Fired(*e, 1, true);
      if (enemyBulletRingIndex != before) (e == &a ? firedA : firedB).push_back(i);
    }
  }
  ASSERT_EQ(firedA.size(), 2u);
  ASSERT_EQ(firedB.size(), 2u);
  // A, in the lower slot, fires 17 frames after B.
  EXPECT_EQ(firedA[0] - firedB[0], 17);
  EXPECT_EQ(firedA[1] - firedA[0], 100);
}

TEST_F(ShotPatternTest, GivenAnglesAreRelativeToFacingUpToOneEighty) {
  const struct {
    float given;
    int facing;
    float fired;
  } cases[] = {
      {0.0f, 0, 180.0f},   {0.0f, 1, 0.0f},      // ahead, either way
      {30.0f, 0, 210.0f},  {30.0f, 1, -30.0f},   // tilted upwards both ways
      {630.0f, 0, 810.0f}, {630.0f, 1, 810.0f},  // 810 points straight down, whatever the facing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given << " facing " << c.facing);
    EnemyRecord& e = Emitter();
    e.header.facing = c.facing;
    SetPattern(e, {1, 100, 1, 1, 1}, 0.0f, 3.0f, c.given);
    // Emitters pile up without a reset here, so each case finds its own bullet at the ring
    // position taken before its tick.
    const int before = enemyBulletRingIndex;
    Fired(e, 1);
    EXPECT_FLOAT_EQ(enemyBullets[before].angleDeg, c.fired);
  }
}

TEST_F(ShotPatternTest, SettersRestartTheCounterAndTheExFormKeepsTheExpiryPattern) {
  EnemyRecord& e = Emitter();
  e.volleyCounter = 77;
  e.shotPattern.patternKind[3] = 9;
  e.shotPattern.count[1] = 9;
  e.shotPattern.spin[2] = 5.0f;   // spare elements of other fields are left alone
  SetEnemyShotPatternEx(e, 2, 3, 40.0f, 60, 120, 10, 20, 2, 1.0f, 2.0f, -1.0f, 4.0f, 10.0f, 0.1f, 0.2f, 0.3f,
                        0.4f, 0.5f, 0.6f, 30, 5, 11, 6, 90.0f, 100, 3.0f, 0.2f, 0.7f, 2.5f, 20.0f, -0.05f, 0.01f,
                        0.02f, 1.5f, 0.25f, 0.125f, 45, 22500);
  const ShotPattern& p = e.shotPattern;
  // The ex-setter clears patternKind[3] and count[1] along with the counter, while spin[2] keeps
  // its 5.
  EXPECT_EQ(e.volleyCounter, 0);
  EXPECT_EQ(p.patternKind[3], 0);
  EXPECT_EQ(p.count[1], 0);
  EXPECT_EQ(p.spin[2], 5.0f);
  EXPECT_EQ(p.lastFrame[0], 100000);
  EXPECT_EQ(p.firstFrame[0], 5);
  // The given 10, with the emitter facing left, is stored as 180 + 10.
  EXPECT_EQ(p.angleDeg[0], 190.0f);
  EXPECT_EQ(e.expiryKind, 11);
  const ShotPattern& x = e.expiryPattern;
  EXPECT_EQ(x.count[0], 6);
  EXPECT_EQ(x.spreadDeg[0], 90.0f);
  EXPECT_EQ(x.cycle[0], 100);
  EXPECT_EQ(x.speed[0], 2.5f);
  // The expiry angle 20 is mirrored the same way to 180 + 20.
  EXPECT_EQ(x.angleDeg[0], 200.0f);
  EXPECT_EQ(x.accelTime[0], 45);
  EXPECT_EQ(x.firstFrame[0], 22500);   // the released bullets' ShotType
  EXPECT_EQ(x.lastFrame[0], 100000);
  // Apart from its own cycle of 100, the expiry pattern repeats the main timing of 60, 10, 20 and
  // 2.
  EXPECT_EQ(x.onFrames[0], 60);
  EXPECT_EQ(x.period2[0], 10);
  EXPECT_EQ(x.cycle2[0], 20);
  EXPECT_EQ(x.interval[0], 2);

  // The plain setter clears the expiry kind and leaves the expiry pattern.
  SetEnemyShotPattern(e, 1, 1, 0.0f, 1, 1, 1, 1, 1, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                      0.0f, 0, 0, 50);
  // The plain setter's last argument 50 lands in lastFrame[0].
  EXPECT_EQ(e.expiryKind, 0);
  EXPECT_EQ(e.expiryPattern.count[0], 6);
  EXPECT_EQ(e.shotPattern.lastFrame[0], 50);
}

}  // namespace
