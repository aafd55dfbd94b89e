/*
 * Drives the first player's per-frame control through PlayerFixture's Control and ControlFrames,
 * giving held input bits each frame and checking position, speeds, modes and the shared stage and
 * screen globals. It covers walking, crouching and guarding, gauge regeneration, slick and mud
 * floors, jump height and jump cutting, one-way floors, stair entry and stair walking, room edges
 * and exits, deadly cells, respawn recording, swing timing, member 13's warp and a member outside
 * the roster. The tests paint map rows with SetCells and then place the player; EdgeTest clears
 * the floor and sets four exits and a camera range. Many tests depend on state from earlier calls
 * in the same test, such as a landing pass through Control(0) before a jump.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player_fixture.h"
#include "world/door_table.h"
#include "world/map_collision.h"

namespace {

using namespace playertest;

class ControlTest : public PlayerFixture {};

TEST_F(ControlTest, WalkingCrouchingAndGuarding) {
  struct Case {
    const char* name;
    int held;
    float dx;
    int facing;
    int crouching;
    int guarding;
  };
  // Walking moves 4 pixels a frame, 12 over the three frames. Left and right together cancel and
  // face right. Down crouches, which sets probeAlt, and guard stops the walk while still turning.
  const Case cases[] = {
      {"right", RIGHT, 4.0f, 1, 0, 0},
      {"left", LEFT, -4.0f, 0, 0, 0},
      {"left and right together", LEFT | RIGHT, 0.0f, 1, 0, 0},
      {"crouching holds in place", DOWN | RIGHT, 0.0f, 1, 1, 0},
      {"guarding holds in place", GUARD | LEFT, 0.0f, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Place(640.0f, FLOOR_Y);
    One().header.facing = 0;
    heldInput[0] = 0;
    // heldInput is cleared first, so the first frame sees a fresh press rather than a key already
    // held.
    ControlFrames(3, c.held);
    EXPECT_EQ(One().header.x, 640.0f + 3.0f * c.dx);
    EXPECT_EQ(One().header.y, FLOOR_Y);
    EXPECT_EQ(One().header.facing, c.facing);
    EXPECT_EQ(One().header.probeAlt, c.crouching);
    EXPECT_EQ(One().guarding, c.guarding);
  }
}

TEST_F(ControlTest, GaugeRegeneratesUnlessHurtOrGuarding) {
  // Regeneration is gaugeMax x 0.006 a frame, 0.66 for 110. It is withheld while the invulnerable
  // timer runs and while guarding, except when actionTwoFrames is -1.
  RosterEntry& m = roster[0];   // gaugeMax 110: 0.66 a frame
  struct Case {
    int held;
    int invulnerable;
    int actionTwoFrames;
    bool grows;
  };
  for (const Case& c : {Case{0, 0, 0, true}, Case{0, 5, 0, false}, Case{GUARD, 0, 0, false},
                        Case{GUARD, 0, -1, true}}) {
    m.gauge = 10.0f;
    One().invulnerableTimer = c.invulnerable;
    One().actionTwoFrames = c.actionTwoFrames;
    Control(c.held);
    EXPECT_EQ(m.gauge, c.grows ? 10.0f + 110.0f * 0.006f : 10.0f) << c.held << " " << c.invulnerable;
  }
  // 109.9 + 0.66 would overshoot, so the gauge stops at gaugeMax 110.
  m.gauge = 109.9f;
  Control(0);
  EXPECT_EQ(m.gauge, 110.0f);   // never above gaugeMax
}

TEST_F(ControlTest, SlickFloorAcceleratesAndSlidesOut) {
  // A slick row under the player. The first Control(0) lands the player and sets onSlick with no
  // speed.
  SetCells(10, 10, 0, 319, MAP_CELL_SLICK);
  Control(0);
  ASSERT_EQ(One().onSlick, 1);
  ASSERT_EQ(One().slickSpeed, 0.0f);
  int frames = 0;
  // Slick speed grows by 4/20 = 0.2 a frame and reaches the walking speed of 4 after exactly 20
  // frames.
  while (One().slickSpeed < 4.0f && frames < 100) {
    Control(RIGHT);
    ++frames;
    if (frames == 1) {
      EXPECT_EQ(One().header.vx, 4.0f / 20.0f);
    }
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(One().slickSpeed, 4.0f);

  // Released: 39/40 of the speed a frame until within a fortieth of the
  // walking speed, then standing.
  float expected = 4.0f;
  int slidingFrames = 0;
  while (One().slickSpeed != 0.0f && slidingFrames < 1000) {
    Control(0);
    // Released, the speed loses a fortieth a frame while it is at least 0.1 and then drops to 0;
    // from 4 this takes 147 frames.
    expected = expected >= 0.1f ? expected - expected / 40.0f : 0.0f;
    EXPECT_EQ(One().slickSpeed, expected);
    ++slidingFrames;
  }
  EXPECT_EQ(slidingFrames, 147);

  // Both held on slick ground: left wins.
  ControlFrames(3, LEFT | RIGHT);
  EXPECT_LT(One().slickSpeed, 0.0f);
  EXPECT_EQ(One().header.facing, 0);
}

TEST_F(ControlTest, MudHalvesWalkingAndWeakensTheJump) {
  // On mud the walk is halved to 2 a frame. The jump starts at -10.5 / 1.3, and gravity 0.5 is
  // then added in the same frame.
  SetCells(10, 10, 0, 319, MAP_CELL_MUD);
  Control(RIGHT);
  EXPECT_EQ(One().header.x, 642.0f);
  EXPECT_EQ(One().onMud, 1);
  Control(JUMP);
  EXPECT_EQ(One().header.fallSpeed, -10.5f / 1.3f + 0.5f);
}

TEST_F(ControlTest, MemberZerosJumpRises110PixelsAndPeaksOnItsTwentiethFrame) {
  // A first frame without input lands the player, so the next press starts a jump from the floor.
  Control(0);
  int frames = 0;
  float top = FLOOR_Y;
  int topFrame = 0;
  do {
    Control(JUMP);
    ++frames;
    if (One().header.y < top) {
      top = One().header.y;
      topFrame = frames;
    }
  } while (One().header.airborne == 1 && frames < 200);
  EXPECT_EQ(FLOOR_Y - top, 110.0f);
  EXPECT_EQ(topFrame, 20);
  EXPECT_EQ(One().header.y, FLOOR_Y);   // back on the floor
}

// Releasing jump while rising divides the fall speed by 3 once and clears jumpCutAllowed, so a
// later release only lets gravity act.
TEST_F(ControlTest, ReleasingJumpCutsTheRiseOnce) {
  Control(0);
  Control(JUMP);   // fall speed -10 after gravity
  Control(JUMP);   // -9.5
  Control(0);      // released: -9.5 / 3, then gravity
  EXPECT_EQ(One().header.fallSpeed, -9.5f / 3.0f + 0.5f);
  EXPECT_EQ(One().jumpCutAllowed, 0);
  Control(JUMP);   // pressing in the air is no jump
  const float before = One().header.fallSpeed;
  Control(0);      // a second release changes nothing
  EXPECT_EQ(One().header.fallSpeed, before + 0.5f);
}

TEST_F(ControlTest, JumpFromARisingBlockAddsItsSpeed) {
  Control(0);
  // Riding block 5 as it rises at vy -2.1 adds -2.1 / 2.1 = -1 to the jump and clears the block's
  // bluePressed flag.
  blocks[5].header.vy = -2.1f;
  blocks[5].bluePressed = 1;
  One().header.onBlock = 1;
  One().header.ridingBlock = 5;
  Control(JUMP);
  EXPECT_EQ(One().header.fallSpeed, -10.5f + -2.1f / 2.1f + 0.5f);
  EXPECT_EQ(blocks[5].bluePressed, 0);
  EXPECT_EQ(One().header.airborne, 1);
}

TEST_F(ControlTest, DownAndJumpDropsThroughAOneWayFloorOnly) {
  SetCells(10, 10, 0, 319, MAP_CELL_ONE_WAY);
  Control(0);
  ASSERT_EQ(One().header.y, FLOOR_Y);
  ASSERT_EQ(One().header.airborne, 0);
  Control(DOWN | JUMP);
  // Down and jump on a one-way row drops the player 11 pixels, then applies the fall step 1.6
  // truncated to 1, and 30 frames later the player rests 32 lower on the solid row.
  EXPECT_EQ(One().header.y, FLOOR_Y + 11.0f + 1.0f);   // 11, then the step of 1.1 + 0.5 truncated
  EXPECT_EQ(One().header.fallSpeed, 1.6f);
  ControlFrames(30, 0);
  EXPECT_EQ(One().header.y, FLOOR_Y + 32.0f);   // on the solid row below

  // On solid ground, down and jump is an ordinary jump.
  Control(0);
  // The player now stands on the solid row below the one-way row, so down and jump gives the plain
  // jump speed of -10.
  Control(DOWN | JUMP);
  EXPECT_EQ(One().header.fallSpeed, -10.0f);
}

// The stair entry: the foot of rising stairs (5, 6) with up, their head (7,
// 8) with down; the player steps on when within 7 pixels of the column.
TEST_F(ControlTest, StairEntryTable) {
  struct Case {
    MapCell cell;
    int held;
    int mode;
    int firstStep;
  };
  // The A cells enter mode 2 and the B cells mode 1. Holding the side the stair does not lead to
  // blocks entry, and so does up held on a down entry. Only the rising entries start with a first
  // step (1 or 2).
  const Case cases[] = {
      {MAP_CELL_ENTRY_UP_A, UP, 2, 1},          {MAP_CELL_ENTRY_UP_A, UP | LEFT, 0, 0},
      {MAP_CELL_ENTRY_UP_A, UP | RIGHT, 2, 1},  {MAP_CELL_ENTRY_UP_B, UP, 1, 2},
      {MAP_CELL_ENTRY_UP_B, UP | RIGHT, 0, 0},  {MAP_CELL_ENTRY_DOWN_A, DOWN, 2, 0},
      {MAP_CELL_ENTRY_DOWN_A, DOWN | RIGHT, 0, 0}, {MAP_CELL_ENTRY_DOWN_B, DOWN | RIGHT, 1, 0},
      {MAP_CELL_ENTRY_DOWN_B, DOWN | LEFT, 0, 0}, {MAP_CELL_ENTRY_DOWN_B, UP, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << int{c.cell} << " held " << c.held);
    SetCells(9, 9, 10, 10, c.cell);   // the cell x 320..351 above the floor
    Place(336.0f, FLOOR_Y);
    One().stairMode = 0;
    // probeAlt is set as if crouching, so that a successful entry can be seen clearing it.
    One().header.probeAlt = 1;
    stairStartStep = 0;
    heldInput[0] = 0;
    Control(c.held);
    EXPECT_EQ(One().stairMode, c.mode);
    EXPECT_EQ(stairStartStep, c.firstStep);
    if (c.mode != 0) {
      EXPECT_EQ(One().header.probeAlt, 0);
    }
  }
}

TEST_F(ControlTest, StairsAreWalkedToThenClimbedAtSpeedOverOnePointFour) {
  SetCells(9, 9, 10, 10, MAP_CELL_ENTRY_UP_A);
  // At 326 the player is 10 from the column centre 336, more than the 7 allowed, so up walks it 4
  // closer; from 330 the next press steps on.
  Place(326.0f, FLOOR_Y);   // cell column centre 336: too far to step on
  Control(UP);
  EXPECT_EQ(One().stairMode, 0);
  EXPECT_EQ(One().header.x, 330.0f);   // walked toward the stairs at 4
  Control(UP);
  EXPECT_EQ(One().stairMode, 2);
  EXPECT_EQ(stairStartStep, 1);

  // Stair speed is 4 / 1.4 on each axis. Mode 2 rises to the right, so right moves up and left
  // moves down.
  const float s = 4.0f / 1.4f;
  const float x0 = One().header.x;
  const float y0 = One().header.y;
  Control(0);   // the first step is taken without input
  EXPECT_EQ(stairStartStep, 0);
  EXPECT_EQ(One().header.x, x0 + s);
  EXPECT_EQ(One().header.y, y0 - s);
  EXPECT_EQ(One().header.facing, 1);
  Control(RIGHT);   // up
  EXPECT_EQ(One().header.vx, s);
  EXPECT_EQ(One().header.vy, -s);
  Control(LEFT);   // down the stairs rising to the right
  EXPECT_EQ(One().stairMode, 2);
  EXPECT_EQ(One().header.vx, -s);
  EXPECT_EQ(One().header.vy, s);
  EXPECT_EQ(One().header.facing, 0);
  Control(GUARD | RIGHT);   // guarding turns without moving
  EXPECT_EQ(One().header.vx, 0.0f);
  EXPECT_EQ(One().header.facing, 1);
}

TEST_F(ControlTest, StairsEndWhereTheEndCellStops) {
  SetCells(9, 9, 10, 10, MAP_CELL_ENTRY_UP_A);
  // From y 286 one step down the stair puts the feet into the floor row, which ends stair mode on
  // the ground. From 280 the feet stay in the foot cell and the mode holds.
  Place(336.0f, 286.0f);
  One().stairMode = 2;
  Control(LEFT);   // feet move from the foot cell into the floor row
  EXPECT_EQ(One().stairMode, 0);
  EXPECT_EQ(One().header.airborne, 0);

  Place(336.0f, 280.0f);   // still inside the foot cell after the step
  One().stairMode = 2;
  Control(LEFT);
  EXPECT_EQ(One().stairMode, 2);
}

class EdgeTest : public PlayerFixture {
 protected:
  // The camera spans 640 to 1280 and the exits are 11 to 14 from stage 20. The rows are emptied so
  // that no floor catches the body near the edges.
  void SetUp() override {
    PlayerFixture::SetUp();
    cameraMinX = 640.0f;
    cameraMaxX = 1280.0f;
    exitLeft = 11;
    exitRight = 12;
    exitUp = 13;
    exitDown = 14;
    currentStage = 20;
    SetCells(10, 14, 0, 319, MAP_CELL_EMPTY);   // no floor: nothing stops the body
  }
};

TEST_F(EdgeTest, EdgesNeedTheirInputOrStairs) {
  struct Case {
    const char* name;
    float x, y;
    int held;
    int stairMode;
    uint8_t onSlick, onBlock;
    int stage;   // 20: not taken
    int kind;
  };
  // The left exit needs left or up held, or standing on a block; 643 with right held stays. The
  // right exit needs right held at 1917. The top and bottom are left only in stair mode. Stage 20
  // means no exit was taken.
  const Case cases[] = {
      {"left, held", 639.0f, 200.0f, LEFT, 0, 0, 0, 11, ENTRY_AT_RIGHT_EDGE},
      {"left, up held", 639.0f, 200.0f, UP, 0, 0, 0, 11, ENTRY_AT_RIGHT_EDGE},
      {"left, nothing held", 639.0f, 200.0f, 0, 0, 0, 0, 20, 0},
      {"left, right held", 643.0f, 200.0f, RIGHT, 0, 0, 0, 20, 0},
      {"left, on a block", 639.0f, 200.0f, 0, 0, 0, 1, 11, ENTRY_AT_RIGHT_EDGE},
      {"right, held", 1917.0f, 200.0f, RIGHT, 0, 0, 0, 12, ENTRY_AT_LEFT_EDGE},
      {"right, nothing held", 1921.0f, 200.0f, 0, 0, 0, 0, 20, 0},
      {"up off stairs", 1000.0f, -20.0f, UP, 0, 0, 0, 20, 0},
      {"up on stairs", 1000.0f, -1.0f, RIGHT, 2, 0, 0, 13, ENTRY_AT_BOTTOM},
      {"down on stairs", 1000.0f, 478.0f, LEFT, 2, 0, 0, 14, ENTRY_AT_TOP},
      {"down off stairs", 1000.0f, 481.0f, DOWN, 0, 0, 0, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    currentStage = 20;
    entryKind = 0;
    screenState = SCREEN_PLAY;
    Place(c.x, c.y);
    // Off stairs the player is put in the air so that no floor check interferes; on stairs it
    // stays grounded, as stairs are walked.
    One().header.airborne = c.stairMode == 0 ? 1 : 0;   // stairs are walked, not flown
    One().stairMode = static_cast<uint8_t>(c.stairMode);
    One().onSlick = c.onSlick;
    StandOnBlock(c.onBlock != 0);
    One().header.facing = 1;
    heldInput[0] = 0;
    Control(c.held);
    EXPECT_EQ(currentStage, c.stage);
    if (c.stage != 20) {
      EXPECT_EQ(entryKind, c.kind);
      EXPECT_EQ(entryX, One().header.x);
      EXPECT_EQ(entryY, One().header.y);
      // The entry records the position the player left from and, in entryFlag, its stair mode.
      EXPECT_EQ(entryFlag, c.stairMode);
      EXPECT_EQ(screenState, SCREEN_ROOM_CHANGE);
      EXPECT_EQ(screenTimer, 0);
    } else {
      EXPECT_EQ(screenState, SCREEN_PLAY);
    }
  }
}

TEST_F(EdgeTest, SlickFloorCarriesThePlayerOutWithoutInput) {
  SetCells(10, 10, 0, 319, MAP_CELL_SLICK);
  Place(640.0f, FLOOR_Y);
  One().onSlick = 1;
  // A slick speed of -4 carries the player out through the left exit even without input.
  One().slickSpeed = -4.0f;
  Control(0);
  EXPECT_EQ(currentStage, 11);
}

TEST_F(EdgeTest, StageTwentyFivesTopLeadsToTwentySixOnItsLeftPart) {
  // From stage 25 the top exit leads to 26 while the camera is left of 1280; at 1280 it uses
  // exitUp, 13.
  for (float camera : {1279.0f, 1280.0f}) {
    currentStage = 25;
    cameraX = camera;
    Place(1000.0f, -1.0f);
    One().stairMode = 1;
    heldInput[0] = 0;
    Control(LEFT);
    EXPECT_EQ(currentStage, camera < 1280.0f ? 26 : 13) << camera;
  }
}

TEST_F(EdgeTest, ARoomEdgeWithoutAnExitIsNotTaken) {
  // exitRight 0 means no exit, so walking past the right edge changes nothing.
  exitRight = 0;
  Place(1925.0f, 200.0f);
  Control(RIGHT);
  EXPECT_EQ(currentStage, 20);
  EXPECT_EQ(screenState, SCREEN_PLAY);
}

TEST_F(EdgeTest, WhileAPlayerDiesNobodyLeavesAndStairsStepBack) {
  // While another player is dead no edge is taken. Players in stair mode beyond the top or bottom
  // are stepped one stair step back into the room instead.
  players[1].dead = 1;
  Place(639.0f, 200.0f);
  Control(LEFT);
  EXPECT_EQ(currentStage, 20);

  const float s = 4.0f / 1.4f;
  struct Case {
    int mode;
    float y;
    float dx, dy;
  };
  for (const Case& c : {Case{1, 481.0f, -s, -s}, Case{1, -1.0f, s, s}, Case{2, 481.0f, s, -s},
                        Case{2, -1.0f, -s, s}}) {
    Place(1000.0f, c.y);
    One().stairMode = static_cast<uint8_t>(c.mode);
    heldInput[0] = 0;
    Control(0);
    EXPECT_EQ(One().header.x, 1000.0f + c.dx) << c.mode << " " << c.y;
    EXPECT_EQ(One().header.y, c.y + c.dy) << c.mode << " " << c.y;
    EXPECT_EQ(currentStage, 20);
  }
}

TEST_F(ControlTest, DeadlyCellsAtTheFeetOrTheHeadKill) {
  struct Case {
    const char* name;
    int row0, row1, column;
    bool kills;
  };
  // The body (x 640, y 289) spans x 629..651 and y 267..319.
  const Case cases[] = {
      {"under the left foot", 10, 10, 19, true},
      {"under the right foot", 10, 10, 20, true},
      {"beside the body", 9, 9, 21, false},
      {"at the head", 8, 8, 19, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCells(8, 14, 0, 319, MAP_CELL_EMPTY);
    SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
    SetCells(c.row0, c.row1, c.column, c.column, MAP_CELL_DEADLY);
    Place(640.0f, FLOOR_Y);
    One().header.y = c.row0 == 8 ? 285.0f : FLOOR_Y;   // the head 2 pixels below row 8
    roster[0].hp = 50;
    roster[0].gauge = 30.0f;
    Control(0);
    EXPECT_EQ(roster[0].hp, c.kills ? 0 : 50);
    if (c.kills) {
      EXPECT_EQ(roster[0].gauge, 0.0f);
    }
  }
}

TEST_F(ControlTest, RespawnPointIsRecordedOnlyOnSafeGround) {
  struct Case {
    const char* name;
    int row, column0, column1;
    MapCell cell;
    uint8_t onBlock;
    bool recorded;
  };
  // Under the 1.8-body-wide footprint (x 620..660) at y9 = 293 + 46.8 + 1.
  const Case cases[] = {
      {"plain floor", 10, 0, 0, MAP_CELL_SOLID, 0, true},
      {"a gap under the footprint", 10, 19, 19, MAP_CELL_EMPTY, 0, false},
      {"deadly under a foot", 10, 20, 20, MAP_CELL_DEADLY, 0, false},
      {"no-respawn floor", 10, 19, 20, MAP_CELL_SOLID_NO_RESPAWN, 0, false},
      {"on a block", 10, 0, 0, MAP_CELL_SOLID, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
    SetCells(c.row, c.row, c.column0, c.column1, c.cell);
    Place(640.0f, FLOOR_Y);
    StandOnBlock(c.onBlock != 0);
    One().respawnX = One().respawnY = -1.0f;
    Control(0);
    EXPECT_EQ(One().respawnX, c.recorded ? 640.0f : -1.0f);
  }
  // In the air nothing is recorded.
  SetCells(10, 14, 0, 319, MAP_CELL_SOLID);
  Place(640.0f, 100.0f);
  One().header.airborne = 1;
  One().respawnX = -1.0f;
  Control(0);
  EXPECT_EQ(One().respawnX, -1.0f);
}

TEST_F(ControlTest, SwingRepeatsEveryTwentyFramesWhileAttackIsTapped) {
  // Member 0: 11 frames of swing and 8 of rest; readiness is taken before
  // the timer counts, so a swing starts every 20 frames.
  One().attackTimer = 100;
  // A start is a frame where the swing kind is 1 and its timer is 0. Tapping every other frame
  // still restarts the swing every 20 frames.
  std::vector<int> starts;
  for (int frame = 0; frame < 70; ++frame) {
    Control(frame % 2 == 0 ? ATTACK : 0);
    if (One().attackKind == 1 && One().attackTimer == 0) starts.push_back(frame);
  }
  ASSERT_GE(starts.size(), 3u);
  EXPECT_EQ(starts[1] - starts[0], 20);
  EXPECT_EQ(starts[2] - starts[1], 20);
}

TEST_F(ControlTest, DuckingCancelsASwing) {
  // attackTimer 100 makes the first attack press ready at once.
  One().attackTimer = 100;
  Control(ATTACK);
  ASSERT_EQ(One().attackKind, 1);
  Control(DOWN);
  EXPECT_EQ(One().attackKind, 0);
  EXPECT_EQ(One().header.probeAlt, 1);
}

TEST_F(ControlTest, MemberThirteensWarpNeedsTheArrivalDoor) {
  // Without a door table there is no arrival door, and the warp does not
  // happen; the rest of the frame still runs.
  activeMembers[0] = 13;
  ApplyMembersToPlayers();
  currentStage = 2204;
  // heldInput already holds jump, so the press is not fresh and the jump and warp combination is
  // read without a new jump.
  heldInput[0] = JUMP;
  Control(JUMP | WARP | RIGHT);
  EXPECT_EQ(currentStage, 2204);
  EXPECT_EQ(screenState, SCREEN_PLAY);
  EXPECT_GT(One().header.x, 640.0f);
}

TEST_F(ControlTest, MemberThirteensWarpArrivesAtDoorZeroOfTheNextArea) {
  BuildDoorTable();
  activeMembers[0] = 13;
  ApplyMembersToPlayers();
  currentStage = 121;
  entryX = 50.0f;
  entryY = 60.0f;
  heldInput[0] = JUMP;
  Control(JUMP | WARP);
  // The warp from 121 goes to stage 130 and arrives at door 0, 13 pixels below the door's y, with
  // the area card showing and the previous entry saved.
  const DoorEntry& door = doorTable[130][0];
  ASSERT_EQ(door.present, 1);
  EXPECT_EQ(currentStage, 130);
  EXPECT_EQ(entryX, static_cast<float>(door.x));
  EXPECT_EQ(entryY, static_cast<float>(door.y + 13));
  EXPECT_EQ(entryKind, ENTRY_AT_POSITION);
  EXPECT_EQ(screenState, SCREEN_AREA_CARD);
  EXPECT_EQ(screenTimer, 1);
  EXPECT_EQ(leftRoomEntryX, 50.0f);
  EXPECT_EQ(leftRoomEntryY, 60.0f);
}

TEST_F(ControlTest, AMemberOutsideTheRosterIsControlledWithoutTouchingIt) {
  activeMembers[0] = 99;   // a damaged save
  SetCells(10, 10, 19, 20, MAP_CELL_DEADLY);
  // The guard frame holds the player in place, so only the second frame's walk of 4 moves it, to
  // 644, even with deadly cells under the feet.
  Control(RIGHT | ATTACK | GUARD);
  Control(RIGHT);
  EXPECT_EQ(One().header.x, 644.0f);
}

TEST_F(ControlTest, StepCountsTheControlFreezeDown) {
  // StepPlayer counts the freeze down by one, and a negative freeze is set back to 0.
  One().controlFreeze = 2;
  StepPlayer(One());
  EXPECT_EQ(One().controlFreeze, 1);
  One().controlFreeze = -5;
  StepPlayer(One());
  EXPECT_EQ(One().controlFreeze, 0);
}

}  // namespace
