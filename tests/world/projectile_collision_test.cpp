/*
 * Drives CollideProjectileWithMap one frame at a time against cells laid out by the block fixture
 * and checks what each rule number does. Rule 0 ends a shot at terrain, 100 bounces it with
 * damping, 200 reflects it while its accelTime budget lasts, 300 reverses it at floors, 400 lets
 * it pass and 500 turns spike stage objects. Fly hands the header fields of shots[0] to the
 * collision call, so each shot from PutShot is checked after Fly has acted on that slot. NextVx
 * and NextVy rebuild next frame's velocity from angle, speed and offsets, which is where the
 * bounces show.
 */
#include <gtest/gtest.h>

#include "block_fixture.h"
#include "platform/crt.h"
#include "world/projectile_collision.h"

namespace {

using worldtest::BlockFixture;

// With a box of 8 every centre lies 4 units from the shot's edges, so a shot at y 315 has its
// bottom at 319, the last row before a floor starting at y 320.
constexpr float SHOT_SIZE = 8.0f;   // half size 4

class ProjectileCollisionTest : public BlockFixture {
 protected:
  // One frame of the shot in slot 0 under `rule`, stepping by its velocity.
  static void Fly(int rule, int slot = 0) {
    // The record is always shots[0]; slot only reaches the collision call.
    ShotRecord& shot = shots[0];
    ObjectHeader& h = shot.header;
    // Position, velocity, state and block flags are the header's own fields, so whatever the call
    // writes back lands in the shot.
    CollideProjectileWithMap(h.x, h.y, h.vx, h.vy, SHOT_SIZE, SHOT_SIZE, h.state, h.onBlock, rule, slot,
                             h.airborne, h.ridingBlock);
  }

  // The velocity the shot has from the next frame on.
  static float NextVx(const ShotRecord& s) {
    // With zero offsets, angle 45 and speed 5 this gives about 3.5355 on each axis.
    return platform::cosf(ShotAngleRadians(s)) * s.header.speed + s.offX;
  }
  static float NextVy(const ShotRecord& s) {
    return platform::sinf(ShotAngleRadians(s)) * s.header.speed + s.offY;
  }

  // A floor from y 320 (row 10) and a wall from x 320 (column 10).
  static void FloorAndWall() {
    // With the 4-unit half size the last free centre is 315 on either axis, which is where clipped
    // moves end.
    SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
    SetCells(0, 14, 10, 10, MAP_CELL_SOLID);
  }
};

TEST_F(ProjectileCollisionTest, EndRuleStopsAtTheTerrainAfterItsClippedMove) {
  FloorAndWall();
  SetCells(3, 3, 0, 319, MAP_CELL_SOLID);   // a ceiling ending at y 127
  struct Case {
    const char* what;
    float x, y, vx, vy;
    float endX, endY;
  };
  // Each case moves 10 units into terrain from inside the free area; the end columns are where the
  // clipped move stops, and state 0 means the shot is over.
  const Case cases[] = {
      {"floor", 100.0f, 310.0f, 0.0f, 10.0f, 100.0f, 315.0f},   // bottom 314 clipped to 319
      {"ceiling", 100.0f, 140.0f, 0.0f, -10.0f, 100.0f, 133.0f},   // top 136 clipped to 129
      {"wall", 310.0f, 200.0f, 10.0f, 0.0f, 315.0f, 200.0f},       // right 314 clipped to 319
  };
  for (const Case& c : cases) {
    ShotRecord& shot = PutShot(c.x, c.y, c.vx, c.vy);
    Fly(0);
    EXPECT_EQ(shot.header.state, 0) << c.what;
    EXPECT_EQ(shot.header.x, c.endX) << c.what;
    EXPECT_EQ(shot.header.y, c.endY) << c.what;
  }
  // In the open it flies on.
  ShotRecord& shot = PutShot(100.0f, 200.0f, 3.0f, 2.0f);
  // Here rule 5 meets only open space: x 100 + 3 and y 200 + 2 with nothing clipped, and state
  // stays 1.
  Fly(5);
  EXPECT_EQ(shot.header.state, 1);
  EXPECT_EQ(shot.header.x, 103.0f);
  EXPECT_EQ(shot.header.y, 202.0f);
}

TEST_F(ProjectileCollisionTest, DampedBounceOffFloorCeilingAndWall) {
  FloorAndWall();
  SetCells(3, 3, 0, 9, MAP_CELL_SOLID);
  struct Case {
    const char* what;
    float x, y, vx, vy;
    float nextVx, nextVy, xAccel;
  };
  // The floor multiplies vx by 0.8 and vy by -0.6 (5 to -3), the ceiling by 0.9 and -0.3 (-10 to
  // 3), and the wall multiplies vx by -0.3 (10 to -3) and negates xAccel. A landing at vy 1.5
  // comes to rest with vy 0 and vx left undamped.
  const Case cases[] = {
      {"fast onto the floor", 100.0f, 312.0f, 2.0f, 5.0f, 2.0f * 0.8f, -3.0f, 0.5f},
      {"slow onto the floor rests", 100.0f, 314.5f, 2.0f, 1.5f, 2.0f, 0.0f, 0.5f},
      {"into the ceiling", 100.0f, 140.0f, 2.0f, -10.0f, 2.0f * 0.9f, 3.0f, 0.5f},
      {"into the wall", 310.0f, 200.0f, 10.0f, 0.0f, -3.0f, 0.0f, -0.5f},
  };
  for (const Case& c : cases) {
    ShotRecord& shot = PutShot(c.x, c.y, c.vx, c.vy);
    shot.xAccel = 0.5f;
    // Rule 100 throughout, so state 1 after each hit shows the damped bounce never ends the shot.
    Fly(100);
    EXPECT_EQ(shot.header.state, 1) << c.what;
    EXPECT_FLOAT_EQ(NextVx(shot), c.nextVx) << c.what;
    EXPECT_FLOAT_EQ(NextVy(shot), c.nextVy) << c.what;
    EXPECT_EQ(shot.xAccel, c.xAccel) << c.what;
  }
}

TEST_F(ProjectileCollisionTest, DampedBounceKeepsItsPolarMotionInTheOffsets) {
  SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
  // Flying down at 45 degrees with speed 5: the bounce is in the offsets.
  ShotRecord& shot = PutShot(100.0f, 314.0f, 0.0f, 0.0f);
  shot.angleDeg = 45.0f;
  shot.header.speed = 5.0f;
  shot.offX = 0.0f;
  shot.offY = 0.0f;
  // Seeding vx and vy from the same polar formula makes the pre-bounce velocity exactly what
  // NextVx and NextVy report.
  shot.header.vx = NextVx(shot);
  shot.header.vy = NextVy(shot);
  const float vx = shot.header.vx;
  const float vy = shot.header.vy;
  Fly(100);
  // The next velocity is read through angle, speed and offsets, so the floor factors 0.8 and -0.6
  // must show up in that combination and not only in header.vx and vy.
  EXPECT_NEAR(NextVx(shot), vx * 0.8f, 1e-5);
  EXPECT_NEAR(NextVy(shot), -vy * 0.6f, 1e-5);
}

TEST_F(ProjectileCollisionTest, ReflectingShotUsesUpItsBounces) {
  SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
  // accelTime starts at 25000 and each bounce takes 10000: 15000, 5000, then -5000, where the shot
  // ends with state 0.
  ShotRecord& shot = PutShot(100.0f, 313.0f, 0.0f, 4.0f, 25000);
  shot.angleDeg = 30.0f;
  const int expected[] = {15000, 5000, -5000};
  for (int bounce = 0; bounce < 3; ++bounce) {
    // Putting y back at 313 each pass makes the 4-unit step take the bottom from 317 to 321, into
    // the floor again.
    shot.header.y = 313.0f;
    Fly(200);
    EXPECT_EQ(shot.accelTime, expected[bounce]);
    EXPECT_EQ(shot.header.state, bounce < 2 ? 1 : 0);
  }
  EXPECT_EQ(shot.angleDeg, -30.0f);   // negated three times at the floor

  // Floor and wall in one frame: two bounces at once, both angles applied.
  SetCells(0, 14, 10, 10, MAP_CELL_SOLID);
  // From (313, 313) a step of 4 on each axis crosses the floor at 320 and the wall at 320 in the
  // same frame, so 20000 is taken at once.
  ShotRecord& corner = PutShot(313.0f, 313.0f, 4.0f, 4.0f, 25000);
  corner.angleDeg = 30.0f;
  Fly(200);
  EXPECT_EQ(corner.accelTime, 5000);
  EXPECT_EQ(corner.angleDeg, 210.0f);   // -30, then 180 - (-30)
  EXPECT_EQ(corner.header.state, 1);
}

TEST_F(ProjectileCollisionTest, VerticalBounceReversesAtFloorsAndEndsAtWalls) {
  FloorAndWall();
  // Rule 300 with a 30000 budget: one floor hit takes 10000, flips vy from 5 to -5 and keeps vx at
  // 2 undamped.
  ShotRecord& shot = PutShot(100.0f, 312.0f, 2.0f, 5.0f, 30000);
  Fly(300);
  EXPECT_EQ(shot.header.state, 1);
  EXPECT_EQ(shot.accelTime, 20000);
  EXPECT_EQ(NextVy(shot), -5.0f);
  EXPECT_EQ(NextVx(shot), 2.0f);

  // A wall ends a rule 300 shot instead, clipped at x 315 as under rule 0.
  ShotRecord& wall = PutShot(310.0f, 200.0f, 10.0f, 0.0f, 30000);
  Fly(300);
  EXPECT_EQ(wall.header.state, 0);
  EXPECT_EQ(wall.header.x, 315.0f);
}

TEST_F(ProjectileCollisionTest, PassingRuleIsNeverClipped) {
  FloorAndWall();
  // From (310, 310) the move reaches (320, 320), with the box inside both floor and wall, and rule
  // 400 leaves it there alive.
  ShotRecord& shot = PutShot(310.0f, 310.0f, 10.0f, 10.0f);
  Fly(400);
  EXPECT_EQ(shot.header.state, 1);
  EXPECT_EQ(shot.header.x, 320.0f);
  EXPECT_EQ(shot.header.y, 320.0f);
  float stepX = 0.0f;
  float stepY = 10.0f;
  // The point probe agrees: from y 315 a 10-unit step reaches 325 inside the floor, yet it reports
  // nothing and leaves the step unshortened.
  EXPECT_EQ(ProbeProjectilePoint(100.0f, 315.0f, 0, 400, stepX, stepY), PROBE_NOTHING);
  EXPECT_EQ(stepY, 10.0f);
}

TEST_F(ProjectileCollisionTest, OneWayCellsHoldOnlyFallingShots) {
  SetCells(10, 10, 0, 319, MAP_CELL_ONE_WAY);
  // Falling onto the one-way row from above clips at 315 and takes the rule 100 floor bounce, vy 5
  // to -3.
  ShotRecord& falling = PutShot(100.0f, 312.0f, 0.0f, 5.0f);
  Fly(100);
  EXPECT_EQ(falling.header.y, 315.0f);
  EXPECT_FLOAT_EQ(NextVy(falling), -3.0f);

  // Rising from below row 10 ends at 350 with its top at 346 inside the one-way row, with no clip
  // and vy still -10.
  ShotRecord& rising = PutShot(100.0f, 360.0f, 0.0f, -10.0f);
  Fly(100);
  EXPECT_EQ(rising.header.y, 350.0f);
  EXPECT_EQ(NextVy(rising), -10.0f);
}

TEST_F(ProjectileCollisionTest, DeadlyCellIsAnOrdinaryWall) {
  SetCells(10, 14, 0, 319, MAP_CELL_DEADLY);
  ShotRecord& shot = PutShot(100.0f, 310.0f, 0.0f, 10.0f);
  Fly(0);
  EXPECT_EQ(shot.header.y, 315.0f);
  EXPECT_EQ(shot.header.state, 0);
  // Deadly cells stop the shot like solid ones, and the first active roster member keeps 50 hp.
  EXPECT_EQ(roster[activeMembers[0]].hp, 50);
}

TEST_F(ProjectileCollisionTest, SpikeObjectsTurnByKindAndPause) {
  SetCells(0, 14, 10, 10, MAP_CELL_SOLID);
  SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
  stageSounds[3] = LoadSound("wallknifer.wav");
  Listen();
  struct Case {
    int kind;
    bool wall;
    float angle;
  };
  // All start at 20 degrees. Kind 32200 mirrors it: 160 off a wall, -20 off a floor. 32201 adds
  // 180 at a wall, 32202 adds 90 either way, 32203 takes off 90 at a floor and 32204 keeps 20 at a
  // wall.
  const Case cases[] = {
      {32200, true, 180.0f - 20.0f}, {32200, false, -20.0f},   {32201, true, 200.0f},
      {32202, true, 110.0f},         {32202, false, 110.0f},   {32203, false, -70.0f},
      {32204, true, 20.0f},
  };
  for (const Case& c : cases) {
    StageObjectRecord& object = stageObjects[7];
    object = StageObjectRecord{};
    object.stageObjectKind = c.kind;
    object.angleDeg = 20.0f;
    object.motionMode = 10;
    object.header.state = 1;
    ObjectHeader& h = object.header;
    // A wall case moves 30 from x 300 to 330, its right edge 346 inside column 10; a floor case
    // moves from y 300 to a bottom of 346 inside row 10.
    h.x = c.wall ? 300.0f : 100.0f;
    h.y = c.wall ? 200.0f : 300.0f;
    // Rule 500 and slot 7 point the call at stageObjects[7], the record whose angle, pause timer
    // and state are checked.
    int rule = 500;
    CollideProjectileWithMap(h.x, h.y, c.wall ? 30.0f : 0.0f, c.wall ? 0.0f : 30.0f, 32.0f, 32.0f, h.state,
                             h.onBlock, rule, 7, h.airborne, h.ridingBlock);
    EXPECT_EQ(object.angleDeg, c.angle) << c.kind << (c.wall ? " wall" : " floor");
    EXPECT_EQ(object.pauseTimer, 10) << c.kind;
    EXPECT_EQ(h.state, 1) << c.kind;
  }
  // Each of the seven turns plays the sound in stageSounds[3] once.
  EXPECT_EQ(CountSounds("sddata\\wallknifer.wav"), 7);
}

TEST_F(ProjectileCollisionTest, SpikeTurnIsSilentOutsideTheView) {
  SetCells(0, 14, 40, 40, MAP_CELL_SOLID);   // a wall from x 1280
  stageSounds[3] = LoadSound("wallknifer.wav");
  Listen();
  struct Case {
    float cameraX;
    int sounds;
  };
  // The object's x is 1260: in view from cameraX 604 (x - cameraX 656 is out).
  for (const Case& c : {Case{604.0f, 0}, Case{605.0f, 1}, Case{1276.0f, 1}, Case{1277.0f, 0}}) {
    // The log is cleared each pass so the count covers one turn only.
    SoundLog().clear();
    cameraX = c.cameraX;
    StageObjectRecord& object = stageObjects[2];
    object = StageObjectRecord{};
    object.stageObjectKind = 32200;
    ObjectHeader& h = object.header;
    h.x = 1260.0f;
    h.y = 200.0f;
    h.state = 1;
    int rule = 500;
    CollideProjectileWithMap(h.x, h.y, 10.0f, 0.0f, 32.0f, 32.0f, h.state, h.onBlock, rule, 2, h.airborne,
                             h.ridingBlock);
    // The turn to 180 (kind 32200 off a wall from angle 0) happens at every camera position. Only
    // the sound depends on the view: it plays for x - cameraX from -16 (1260 - 1276) to 655 (1260
    // - 605).
    EXPECT_EQ(object.angleDeg, 180.0f) << c.cameraX;
    EXPECT_EQ(CountSounds("sddata\\wallknifer.wav"), c.sounds) << c.cameraX;
  }
}

TEST_F(ProjectileCollisionTest, SlotOutsideItsPoolChangesOnlyThePosition) {
  SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
  for (int rule : {100, 200, 300, 500}) {
    float x = 100.0f;
    float y = 310.0f;
    int8_t state = 1;
    uint8_t onBlock = 0;
    uint8_t airborne = 1;
    int riding = 0;
    // r is a fresh copy each pass, so the loop value is never the variable handed to the call.
    int r = rule;
    // Slot 9999 lies past every pool, so for each rule only x and y change: the floor clips y to
    // 315 and state stays 1.
    CollideProjectileWithMap(x, y, 0.0f, 10.0f, SHOT_SIZE, SHOT_SIZE, state, onBlock, r, 9999, airborne, riding);
    EXPECT_EQ(y, 315.0f) << rule;
    EXPECT_EQ(state, 1) << rule;
  }
}

}  // namespace
