/*
 * Tests how bodies and shots meet the block pool through BlockFixture: each case resets the pools,
 * places blocks with PutBlock, sets the globals the collision reads (switch states, belt reversal,
 * active member), runs one collision step and checks position, ride flags and the block's pressed
 * flags. Cases cover carrying, landing by sub-kind, head bumps and the crusher, sides, skipped
 * blocks, visit order against testsupport's literal walk, and shots resting or bouncing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "block_fixture.h"
#include "platform/crt.h"
#include "support/block_walk.h"
#include "world/block_collision.h"
#include "world/projectile_collision.h"

namespace {

using worldtest::Body;
using worldtest::BlockFixture;

constexpr int PLAYER = BODY_ID_PLAYER;
constexpr int ITEM = BODY_ID_ITEM;
// Enemy ids are offset from BODY_ID_ENEMY_BASE, so this is enemy 5, whose edgeRule and xSpeed the
// side test sets.
constexpr int ENEMY = BODY_ID_ENEMY_BASE + 5;

// The block the tests stand on: 64 x 32 centred on (200, 300); its hit box
// top is 285, so a body standing on it has its centre at y 264.
constexpr float BLOCK_X = 200.0f;
constexpr float BLOCK_Y = 300.0f;
// With the body reaching 20 above and below its centre (head at 220 for y 240, as the head-bump
// cases note), 264 puts the foot at 284, the pixel above the top.
constexpr float STANDING_Y = 264.0f;

class BlockCollisionTest : public BlockFixture {
 protected:
  static Body Rider(int slot = 0) { return Body{BLOCK_X, STANDING_Y, 0.0f, 0, 1, slot}; }
  // A body falling onto the block from 12 pixels above.
  static Body Faller() { return Body{BLOCK_X, STANDING_Y - 12.0f, 6.0f, 1, 0, 0}; }
};

TEST_F(BlockCollisionTest, RidersAreCarriedOrDropped) {
  struct Case {
    const char* what;
    float blockVx = 0.0f;
    float belt = 0.0f;
    int reversed = 0;
    int subKind = 0;
    int switchOn = 1;
    int flipping = 0;
    int member = 3;
    int id = PLAYER;
    // Expected.
    float dx = 0.0f;
    bool rides = true;
  };
  // Worked example: a belt of 1.5 on a block moving 2 carries the rider 3.5, a reversed belt gives
  // -1.5, and a body the block does not hold drops by its step of 1 to 265 and turns airborne.
  const Case cases[] = {
      {"carried by the block", 2.0f, 0.0f, 0, 0, 1, 0, 3, PLAYER, 2.0f, true},
      {"an item is carried too", 2.0f, 0.0f, 0, 0, 1, 0, 3, ITEM, 2.0f, true},
      {"belt", 0.0f, 1.5f, 0, 0, 1, 0, 3, PLAYER, 1.5f, true},
      {"reversed belt", 0.0f, 1.5f, 1, 0, 1, 0, 3, PLAYER, -1.5f, true},
      {"belt on a moving block", 2.0f, 1.5f, 0, 0, 1, 0, 3, PLAYER, 3.5f, true},
      {"colour block on", 0.0f, 0.0f, 0, 20, 1, 0, 3, PLAYER, 0.0f, true},
      {"colour block off", 0.0f, 0.0f, 0, 20, 0, 0, 3, PLAYER, 0.0f, false},
      {"cloud under another member", 0.0f, 0.0f, 0, 31, 1, 0, 3, PLAYER, 0.0f, false},
      {"cloud under member 21", 0.0f, 0.0f, 0, 31, 1, 0, 21, PLAYER, 0.0f, true},
      {"cloud carries an item while member 21 plays", 0.0f, 0.0f, 0, 31, 1, 0, 21, ITEM, 0.0f, true},
  };
  for (const Case& c : cases) {
    ResetPools();
    BlockRecord& block = PutBlock(0, BLOCK_X, BLOCK_Y, 64.0f, 32.0f, c.blockVx);
    block.beltSpeed = c.belt;
    block.subKind = c.subKind;
    if (c.subKind == BLOCK_SUBKIND_CLOUD) block.switchColour = BLOCK_ONE_WAY;
    switchStates[0] = c.switchOn;
    beltsReversed = c.reversed;
    activeMembers[0] = c.member;
    Body body = Rider();
    body.Collide(0.0f, 1.0f, c.id);
    EXPECT_EQ(body.x, BLOCK_X + c.dx) << c.what;
    EXPECT_EQ(body.onBlock, c.rides ? 1 : 0) << c.what;
    EXPECT_EQ(body.airborne, c.rides ? 0 : 1) << c.what;
    EXPECT_EQ(body.y, c.rides ? STANDING_Y : STANDING_Y + 1.0f) << c.what;
    // Only a rider that is not an item sets the block's blue and red pressed flags.
    EXPECT_EQ(block.bluePressed, c.rides && c.id != ITEM ? 1 : 0) << c.what;
    EXPECT_EQ(block.redPressed, c.rides && c.id != ITEM ? 1 : 0) << c.what;
  }
}

TEST_F(BlockCollisionTest, BodiesLandOnBlocksUnlessTheyMayNot) {
  struct Case {
    const char* what;
    int subKind;
    int switchColour;
    int switchOn;
    int member;
    bool lands;
  };
  // Sub-kind 20 holds bodies only while switchStates[0] is on, and sub-kind 31 only while member
  // 21 is active, unlike the plain one-way platform.
  const Case cases[] = {
      {"plain block", 0, BLOCK_SOLID, 0, 3, true},
      {"one-way platform", 0, BLOCK_ONE_WAY, 0, 3, true},
      {"colour block off", 20, BLOCK_SOLID, 0, 3, false},
      {"colour block on", 20, BLOCK_SOLID, 1, 3, true},
      {"cloud, another member", 31, BLOCK_ONE_WAY, 0, 3, false},
      {"cloud, member 21", 31, BLOCK_ONE_WAY, 0, 21, true},
  };
  for (const Case& c : cases) {
    ResetPools();
    BlockRecord& block = PutBlock(0, BLOCK_X, BLOCK_Y, 64.0f, 32.0f);
    block.subKind = c.subKind;
    block.switchColour = c.switchColour;
    switchStates[0] = c.switchOn;
    activeMembers[0] = c.member;
    Body body = Faller();
    body.Collide(0.0f, 16.0f, PLAYER);
    // The faller's foot goes from 272 by 16 to 288, past the top at 285: landing sets it back to
    // 264, otherwise it ends at 252 + 16 = 268.
    EXPECT_EQ(body.y, c.lands ? STANDING_Y : STANDING_Y + 4.0f) << c.what;
    EXPECT_EQ(body.onBlock, c.lands ? 1 : 0) << c.what;
    EXPECT_EQ(body.airborne, c.lands ? 0 : 1) << c.what;
    if (c.lands) {
      EXPECT_EQ(body.fallSpeed, 0.0f) << c.what;
      EXPECT_EQ(body.ridingBlock, 0) << c.what;
    }
  }
}

TEST_F(BlockCollisionTest, RiderOfABlockDroppingAwayStopsRidingWithoutFalling) {
  for (float blockVy : {5.0f, 0.0f}) {
    ResetPools();
    PutBlock(3, BLOCK_X, BLOCK_Y, 64.0f, 32.0f, 0.0f, blockVy);
    Body body = Rider(3);
    body.Collide(0.0f, -12.0f, PLAYER);   // its next foot is 12 above the block's top
    // A block moving down at 5 drops out from under the rider and clears onBlock, while airborne
    // stays 0 in both cases.
    EXPECT_EQ(body.onBlock, blockVy > 0.0f ? 0 : 1) << blockVy;
    EXPECT_EQ(body.airborne, 0) << blockVy;
  }
}

TEST_F(BlockCollisionTest, HeadBumpsAndTheCrusher) {
  // A block above the body: its bottom (after a move of vy) is 215 + vy.
  struct Case {
    const char* what;
    int id;
    int motion;
    float blockVy;
    float fallSpeed;
    float step;
    // Expected.
    float y;
    float fallSpeedAfter;
    int hp;
  };
  // Rising 10 would take the head from 220 to 210, past the bottom at 215, so the player ends at
  // 244 with fallSpeed 3; a crusher moving 8 brings the bottom to 223, and only the player is
  // crushed (y 252, fallSpeed 2, hp 0) while an item or enemy is pushed to 244 unharmed.
  const Case cases[] = {
      {"player rising", PLAYER, 0, 0.0f, -10.0f, -10.0f, 244.0f, 3.0f, 50},
      {"player under a crusher", PLAYER, BLOCK_MOTION_CRUSHER, 8.0f, 0.0f, 1.0f, 252.0f, 2.0f, 0},
      {"item under a crusher", ITEM, BLOCK_MOTION_CRUSHER, 8.0f, 0.0f, 1.0f, 244.0f, 0.0f, 50},
      {"enemy under a crusher", ENEMY, BLOCK_MOTION_CRUSHER, 8.0f, 0.0f, 1.0f, 244.0f, 0.0f, 50},
  };
  for (const Case& c : cases) {
    ResetPools();
    BlockRecord& block = PutBlock(0, BLOCK_X, 200.0f, 64.0f, 32.0f, 0.0f, c.blockVy);
    block.motion = c.motion;
    Body body{BLOCK_X, 240.0f, c.fallSpeed, 1, 0, 0};   // head at 220
    body.Collide(0.0f, c.step, c.id);
    EXPECT_EQ(body.y, c.y) << c.what;
    EXPECT_EQ(body.fallSpeed, c.fallSpeedAfter) << c.what;
    EXPECT_EQ(roster[3].hp, c.hp) << c.what;
    EXPECT_EQ(roster[3].gauge, c.hp == 0 ? 0.0f : 10.0f) << c.what;
  }
}

TEST_F(BlockCollisionTest, SidesStopBodiesAndPushedBlocks) {
  // A player walking right into a block's left side ends on the pixel
  // before it; its own step is all that changes.
  PutBlock(0, BLOCK_X, BLOCK_Y, 64.0f, 32.0f);
  Body walker{BLOCK_X - 42.0f, BLOCK_Y, 0.0f, 0, 0, 0};   // right side at 168, block's left at 169
  walker.Collide(4.0f, 0.0f, PLAYER);
  EXPECT_EQ(walker.x + 10.0f, 168.0f);
  Body leftward{BLOCK_X + 42.0f, BLOCK_Y, 0.0f, 0, 0, 0};   // left side at 232, block's right at 231
  leftward.Collide(-4.0f, 0.0f, PLAYER);
  EXPECT_EQ(leftward.x - 10.0f, 232.0f);

  // An enemy that turns at walls turns at a block's side.
  enemies[5].edgeRule = 1;
  enemies[5].xSpeed = 1.5f;
  Body enemy{BLOCK_X - 42.0f, BLOCK_Y, 0.0f, 0, 0, 0};
  enemy.Collide(4.0f, 0.0f, ENEMY);
  EXPECT_EQ(enemies[5].xSpeed, -1.5f);

  // A pushed block moving into another one stops: its vx becomes 0.
  BlockRecord& pushed = PutBlock(1, BLOCK_X - 63.0f, BLOCK_Y, 64.0f, 32.0f, 3.0f);   // right side at 168
  pushed.pushWeight = 5;
  ObjectHeader& h = pushed.header;
  // The pushed block's own header fields are updated in place: vx becomes 0 and its half width of
  // 31 leaves its right side at 168.
  CollideBodyWithMap(h.x, h.y, h.fallSpeed, h.vx, 0.0f, h.hitW, h.hitH, h.airborne, h.onBlock, h.ridingBlock, 2);
  EXPECT_EQ(h.vx, 0.0f);
  EXPECT_EQ(h.x + 31.0f, 168.0f);
  // In the open it keeps its speed.
  blocks[0].header.state = 0;
  h.vx = 3.0f;
  const float before = h.x;
  CollideBodyWithMap(h.x, h.y, h.fallSpeed, h.vx, 0.0f, h.hitW, h.hitH, h.airborne, h.onBlock, h.ridingBlock, 2);
  EXPECT_EQ(h.vx, 3.0f);
  EXPECT_EQ(h.x, before + 3.0f);
}

TEST_F(BlockCollisionTest, LaunchersHiddenBlocksAndFarKeysNeverCollide) {
  struct Case {
    const char* what;
    int motion;
    int8_t state;
    int key;
  };
  // A long launcher, a hidden block and sort keys 200 and -1 are each passed through, so the
  // faller ends unheld at 268.
  const Case cases[] = {
      {"launcher", BLOCK_MOTION_LAUNCH_LONG, 1, 0},   {"hidden", 0, BLOCK_HIDDEN, 0},
      {"key 200", 0, 1, 200},                         {"key -1", 0, 1, -1},
  };
  for (const Case& c : cases) {
    ResetPools();
    BlockRecord& block = PutBlock(0, BLOCK_X, BLOCK_Y, 64.0f, 32.0f, 0.0f, 0.0f, c.key);
    block.motion = static_cast<int8_t>(c.motion);
    block.header.state = c.state;
    Body body = Faller();
    body.Collide(0.0f, 16.0f, PLAYER);
    EXPECT_EQ(body.y, STANDING_Y + 4.0f) << c.what;
    EXPECT_EQ(body.onBlock, 0) << c.what;
  }
  // The same block with key 199 is met.
  PutBlock(0, BLOCK_X, BLOCK_Y, 64.0f, 32.0f, 0.0f, 0.0f, 199);
  Body body = Faller();
  body.Collide(0.0f, 16.0f, PLAYER);
  // The same block with key 199 lands the faller at 264.
  EXPECT_EQ(body.y, STANDING_Y);
}

TEST_F(BlockCollisionTest, RidingAFreedBlockEndsTheRide) {
  // Block 4 moves at 2 but has state 0: the rider keeps x 200 and loses onBlock, so a freed block
  // neither carries nor holds.
  PutBlock(4, BLOCK_X, BLOCK_Y, 64.0f, 32.0f, 2.0f).header.state = 0;
  Body body = Rider(4);
  body.Collide(0.0f, 1.0f, PLAYER);
  EXPECT_EQ(body.onBlock, 0);
  EXPECT_EQ(body.x, BLOCK_X);
}

TEST_F(BlockCollisionTest, VisitOrderIsTheLiteralWalks) {
  platform::ResetRand();
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < BLOCK_COUNT; ++i) {
      BlockRecord& b = blocks[i];
      const int key = platform::rand() % 220 - 10;
      const int state = platform::rand() % 4;
      const int motion = platform::rand() % 8 == 0 ? 51 : 0;
      // Keys run from -10 to 209; every tenth round takes key % 3, from -2 to 2, so many blocks
      // share a key and slot order decides among them.
      b.sortKeyX = round % 10 == 0 ? key % 3 : key;   // some rounds crowd a few keys
      b.header.state = static_cast<int8_t>(state == 3 ? BLOCK_HIDDEN : state == 0 ? 0 : 1);
      b.motion = static_cast<int8_t>(motion);
    }
    for (int id : {PLAYER, ITEM, 1 + round % BLOCK_COUNT}) {
      int expected[BLOCK_COUNT];
      int got[BLOCK_COUNT];
      const int n = testsupport::LiteralBlockVisitOrder(id, expected);
      ASSERT_EQ(CollectBlockVisitOrder(id, got), n) << round;
      for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], expected[i]) << round << " " << i;
    }
  }
}

TEST_F(BlockCollisionTest, BlocksAreMetInKeyOrderThenSlotOrder) {
  // Two blocks side by side under a falling body: it lands on each in turn
  // and rides the one it meets last.
  PutBlock(0, BLOCK_X, BLOCK_Y, 64.0f, 32.0f, 0.0f, 0.0f, 3);
  // Slot 1 has key 1 and slot 0 key 3, so slot 1 is met first: the body lands on it, then on slot
  // 0, and slot 1's blue flag is left at 0.
  PutBlock(1, BLOCK_X + 8.0f, BLOCK_Y, 64.0f, 32.0f, 0.0f, 0.0f, 1);
  Body body = Faller();
  body.Collide(0.0f, 16.0f, PLAYER);
  EXPECT_EQ(body.ridingBlock, 0);
  EXPECT_EQ(blocks[1].bluePressed, 0);   // left behind for the later block
  EXPECT_EQ(blocks[0].bluePressed, 1);
  blocks[1].sortKeyX = 3;   // one key: slot order
  Body again = Faller();
  again.Collide(0.0f, 16.0f, PLAYER);
  EXPECT_EQ(again.ridingBlock, 1);
}

class ShotOnBlocksTest : public BlockFixture {
 protected:
  static void Fly(ShotRecord& shot) {
    ObjectHeader& h = shot.header;
    // The shot's size is fixed at 8 by 8, a half size of 4, and its own header fields are updated
    // in place.
    int rule = 100;
    CollideProjectileWithMap(h.x, h.y, h.vx, h.vy, 8.0f, 8.0f, h.state, h.onBlock, rule, 0, h.airborne,
                             h.ridingBlock);
  }
  // Velocity fields for the next frame, as the shot update makes them.
  static void NextFrame(ShotRecord& shot) {
    shot.header.vx = shot.offX;
    shot.header.vy = shot.offY;
  }
};

TEST_F(ShotOnBlocksTest, SlowShotRidesAMovingBlockAndAFastOneBounces) {
  // The block's top is at 285: a shot (half size 4) resting on it has y 280.
  PutBlock(0, BLOCK_X, BLOCK_Y, 64.0f, 32.0f, 1.0f);
  ShotRecord& slow = PutShot(BLOCK_X, 279.0f, 2.0f, 1.5f);
  Fly(slow);
  EXPECT_EQ(slow.header.onBlock, 1);
  EXPECT_EQ(slow.header.ridingBlock, 0);
  EXPECT_EQ(slow.header.y, 280.0f);
  EXPECT_EQ(slow.offY, 0.0f);
  // Falling 1.5 from 279 would reach 280.5, past the resting 280, so the slow shot settles there
  // with offY 0 and offX cut from 2 to 1.6; a shot leaves the red flag alone.
  EXPECT_FLOAT_EQ(slow.offX, 1.6f);
  EXPECT_EQ(blocks[0].redPressed, 0);
  // Next frame it is carried by the block.
  NextFrame(slow);
  const float x = slow.header.x;
  Fly(slow);
  EXPECT_EQ(slow.header.onBlock, 1);
  EXPECT_EQ(slow.header.y, 280.0f);
  EXPECT_FLOAT_EQ(slow.header.x, x + 1.6f + 1.0f);

  ShotRecord& fast = PutShot(BLOCK_X, 276.0f, 2.0f, 5.0f);
  fast.header.onBlock = 0;
  Fly(fast);
  EXPECT_EQ(fast.header.onBlock, 0);
  EXPECT_EQ(fast.header.y, 280.0f);
  EXPECT_FLOAT_EQ(fast.offX, 1.6f);
  // From 276 by 5 it would reach 281; too fast to settle, it is set at 280 and bounces, vy 5
  // becoming offY -3 and vx 2 becoming offX 1.6.
  EXPECT_FLOAT_EQ(fast.offY, -3.0f);
}

TEST_F(ShotOnBlocksTest, ShotBouncesOffABlocksUndersideAndSide) {
  PutBlock(0, BLOCK_X, 200.0f, 64.0f, 32.0f);   // bottom 215
  ShotRecord& up = PutShot(BLOCK_X, 222.0f, 1.0f, -5.0f);
  Fly(up);
  // Its top starts at 218 and moving 5 up would reach 213, past the bottom at 215, so it stops
  // with the top at 216 and turns: vy -5 becomes offY 1.5 and vx 1 becomes 0.9.
  EXPECT_EQ(up.header.y - 4.0f, 216.0f);
  EXPECT_FLOAT_EQ(up.offX, 0.9f);
  EXPECT_FLOAT_EQ(up.offY, 1.5f);

  ShotRecord& side = PutShot(BLOCK_X - 36.0f, 200.0f, 4.0f, 0.0f);   // right side at 168
  side.xAccel = 0.25f;
  Fly(side);
  EXPECT_EQ(side.header.x + 4.0f, 168.0f);
  // Moving 4 would carry the right side to 172, past the block's left at 169, so it stops at 168;
  // vx 4 reverses to -1.2 and xAccel changes sign.
  EXPECT_FLOAT_EQ(side.offX, -1.2f);
  EXPECT_EQ(side.xAccel, -0.25f);
}

}  // namespace
