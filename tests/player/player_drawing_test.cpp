/*
 * Checks what DrawPlayerFrame and DrawPlayer put on the test screen and what they change in the
 * player record. Pose fills every cell of the chosen member's sheet with one 128 x 128 picture
 * that has a white 10 x 10 square in its top-left corner. The first column where SquareX finds
 * white therefore tells both where the body went and whether it was mirrored. Each test clears the
 * screen with Fill(0) before a draw it reads back, and returns every sheet or global it filled to
 * 0 at its end or in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "player_fixture.h"
#include "world/resources.h"

namespace {

using namespace playertest;
using rendertest::Rgb;

constexpr uint32_t WHITE = Rgb(255, 255, 255);
// SquareX looks only for WHITE; the charge glow test shows that the body's KEY-coloured area
// leaves the screen pixel at 0.
constexpr uint32_t KEY = Rgb(0, 255, 0);

class DrawingTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // Every pose cell: a 128 x 128 picture, key colour but for a white
    // 10 x 10 square in its top-left corner, so placement and mirroring show.
    std::vector<uint32_t> pixels(128 * 128, KEY);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) pixels[y * 128 + x] = WHITE;
    picture_ = LoadPicture("gr/pose.bmp", 128, 128, pixels);
    cameraX = 0.0f;
    Pose(0);
  }

  // Member m in slot 1 with the test sheet, standing at (320, 240).
  void Pose(int m) {
    activeMembers[0] = m;
    ApplyMembersToPlayers();
    PlayerRecord& p = One();
    // Every cell of the member's own sheet shows the test picture.
    std::fill_n(p.header.graphics, SheetCellsFrom(p.header.graphics), picture_);
    filled_.push_back(p.header.graphics);
    p.header.x = 320.0f;
    p.header.y = 240.0f;
    p.header.facing = 1;
    p.header.airborne = 0;
    heldInput[0] = 0;
  }

  // The left edge of the white square drawn, or -1.
  static int SquareX() {
    // Scans columns left to right over rows 176 to 303, the 128 rows a body at y 240 covers (240 -
    // 64 = 176), and returns the first column that holds white.
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      for (int y = 176; y < 304; ++y)
        if (Pixel(x, y) == WHITE) return x;
    return -1;
  }

  void TearDown() override {
    for (int* sheet : filled_) std::fill_n(sheet, SheetCellsFrom(sheet), 0);
    PlayerFixture::TearDown();
  }

  int picture_ = -1;
  std::vector<int*> filled_;
};

// The body's corner is at x 256: the square at 256 drawn plain, at 374 mirrored.
constexpr int PLAIN = 256;
// Mirrored, the square's left edge lies 128 - 10 = 118 pixels from the body's corner.
constexpr int MIRRORED = 256 + 118;

TEST_F(DrawingTest, PoseTable) {
  struct Case {
    const char* name;
    int member;
    int held;
    int airborne, crouching, guarding, special, attack, timer, stairMode;
    float vx;
    int facing;
    int frame;
    int squareX;
  };
  frameCounter = 12;   // walking frame (12 / 5) % 8 + 1 = 3
  // The cases show that held left or right picks the drawn direction over facing, that both held
  // read as standing, and that the stair speed's sign picks the direction. They also show the
  // swing's frame going 9, 10, 11, 12 as the timer reaches 1, 3, 8, 9.
  const Case cases[] = {
      {"standing", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 1, 0, PLAIN},
      {"standing, facing left", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0, 0, MIRRORED},
      {"left and right held", 1, LEFT | RIGHT, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0, 0, MIRRORED},
      {"left held while facing right", 1, LEFT, 0, 0, 0, 0, 0, 0, 0, 0.0f, 1, 3, MIRRORED},
      {"right held while facing left", 1, RIGHT, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0, 3, PLAIN},
      {"down the stairs to the left", 1, 0, 0, 0, 0, 0, 0, 0, 2, -2.0f, 1, 3, MIRRORED},
      {"up the stairs to the right", 1, 0, 0, 0, 0, 0, 0, 0, 2, 2.0f, 0, 3, PLAIN},
      {"standing on stairs", 1, 0, 0, 0, 0, 0, 0, 0, 2, 0.0f, 0, 0, MIRRORED},
      {"swing, first step", 1, 0, 0, 0, 0, 0, 1, 1, 0, 0.0f, 1, 9, PLAIN},
      {"swing, second step", 1, 0, 0, 0, 0, 0, 1, 3, 0, 0.0f, 1, 10, PLAIN},
      {"swing, third step", 1, 0, 0, 0, 0, 0, 1, 8, 0, 0.0f, 1, 11, PLAIN},
      {"swing, last steps", 1, 0, 0, 0, 0, 0, 1, 9, 0, 0.0f, 1, 12, PLAIN},
      {"member 17's long swing", 17, 0, 0, 0, 0, 0, 1, 12, 0, 0.0f, 1, 10, PLAIN},
      {"member 17's swing in the air", 17, 0, 1, 0, 0, 0, 1, 12, 0, 0.0f, 1, 11, PLAIN},
      {"crouching", 1, DOWN, 0, 1, 0, 0, 0, 0, 0, 0.0f, 1, 14, PLAIN},
      {"crouching swing", 17, 0, 0, 1, 0, 0, 1, 12, 0, 0.0f, 1, 11, PLAIN},
      {"guarding", 1, 0, 0, 0, 1, 0, 0, 0, 0, 0.0f, 1, 15, PLAIN},
      {"guarding in the air", 1, 0, 1, 0, 1, 0, 0, 0, 0, 0.0f, 0, 16, MIRRORED},
      {"member 4's special pose", 4, 0, 0, 0, 0, 1, 0, 0, 0, 0.0f, 1, 12, PLAIN},
      {"in the air", 1, RIGHT, 1, 0, 0, 0, 0, 0, 0, 0.0f, 0, 13, MIRRORED},
      {"swing in the air", 1, 0, 1, 0, 0, 0, 1, 3, 0, 0.0f, 1, 10, PLAIN},
  };
  // Each case starts from Pose, so fields set by the case before do not carry over; specialFrames
  // is 6 in every case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pose(c.member);
    PlayerRecord& p = One();
    heldInput[0] = c.held;
    p.header.airborne = static_cast<uint8_t>(c.airborne);
    p.header.probeAlt = static_cast<uint8_t>(c.crouching);
    p.guarding = static_cast<uint8_t>(c.guarding);
    p.specialActive = static_cast<uint8_t>(c.special);
    p.specialFrames = 6;
    p.attackKind = static_cast<uint8_t>(c.attack);
    p.attackTimer = c.timer;
    p.stairMode = static_cast<uint8_t>(c.stairMode);
    p.header.vx = c.vx;
    p.header.facing = c.facing;
    Fill(0);
    DrawPlayerFrame(p);
    EXPECT_EQ(p.header.animFrame, c.frame);
    EXPECT_EQ(SquareX(), c.squareX);
  }
}

TEST_F(DrawingTest, MemberZerosSwingIsDrawn32PixelsAhead) {
  PlayerRecord& p = One();
  Pose(0);
  // For each direction the standing square is measured first; the swing at timer 5 must then move
  // it 32 pixels toward the side the body faces.
  for (int facing : {1, 0}) {
    p.header.facing = facing;
    p.attackKind = 0;
    Fill(0);
    DrawPlayerFrame(p);
    const int standing = SquareX();
    p.attackKind = 1;
    p.attackTimer = 5;
    Fill(0);
    DrawPlayerFrame(p);
    EXPECT_EQ(SquareX() - standing, facing == 1 ? 32 : -32);
  }
  // A blocked hit freezes in the same shifted pose.
  p.attackKind = 0;
  // With no swing, a control freeze alone gives frame 11 at the same 32-pixel shift.
  p.controlFreeze = 3;
  p.header.facing = 1;
  Fill(0);
  DrawPlayerFrame(p);
  EXPECT_EQ(p.header.animFrame, 11);
  EXPECT_EQ(SquareX(), PLAIN + 32);
}

TEST_F(DrawingTest, HurtFlickerCountsDownAndStartsPlain) {
  PlayerRecord& p = One();
  // Each DrawPlayer counts the timer down by one and marks slot 0 damaged; at 64 the square is
  // still white, and at 56 it is pure red.
  p.invulnerableTimer = 64;
  Fill(0);
  DrawPlayer(p);
  EXPECT_EQ(Pixel(PLAIN, 176), WHITE);   // k = 0: nothing subtracted
  EXPECT_EQ(p.invulnerableTimer, 63);
  EXPECT_EQ(slotDamaged[0], 1);

  p.invulnerableTimer = 56;   // k = 16: the flash at full strength
  Fill(0);
  DrawPlayer(p);
  EXPECT_EQ(Pixel(PLAIN, 176), Rgb(255, 0, 0));
  EXPECT_EQ(p.invulnerableTimer, 55);

  // At 0 the timer stays at 0 instead of going below it.
  p.invulnerableTimer = 0;
  DrawPlayer(p);
  EXPECT_EQ(p.invulnerableTimer, 0);
}

TEST_F(DrawingTest, ChargeGlowShowsFromSeventeenFramesOfHolding) {
  std::vector<uint32_t> glow(128 * 128, WHITE);
  const int picture = LoadPicture("effect/glow.bmp", 128, 128, glow);
  for (int& cell : sheetFireloop) cell = picture;
  PlayerRecord& p = One();
  Pose(0);
  p.header.x = 100.0f;   // the glow's place: x 36..163, y 160..287
  // At 16 the glow is absent, and (150, 270), inside the body's key-coloured area, stays 0; at 17
  // the glow paints it.
  p.chargeShown = 1;
  for (int c : {16, 17}) {
    p.chargeCounter = c;
    Fill(0);
    DrawPlayer(p);
    EXPECT_EQ(Pixel(150, 270), c == 16 ? 0u : Rgb(4, 0, 0)) << c;   // member 0's red at 4 x 17 - 64
  }
  for (int& cell : sheetFireloop) cell = 0;
}

TEST_F(DrawingTest, AFrozenChargingPlayerCountsEveryDrawOfItsBody) {
  PlayerRecord& p = One();
  // The ice drawing adds one to fallOutFrames per body draw; a charge flash frame draws the body
  // twice, so counter 30 gives 2, and counter 40 draws it once more, giving 3.
  p.fallOut = 1;
  p.chargeShown = 1;
  p.chargeCounter = 30;   // a charge flash frame
  p.fallOutFrames = 0;
  DrawPlayer(p);
  EXPECT_EQ(p.fallOutFrames, 2);
  p.chargeCounter = 40;
  DrawPlayer(p);
  EXPECT_EQ(p.fallOutFrames, 3);
}

TEST_F(DrawingTest, DoorFadeCountsAndVanishesOnTheEighthDraw) {
  PlayerRecord& p = One();
  doorTransition = 1;
  p.doorCounter = 1;
  // Each draw adds 2 to doorCurtain and 1 to doorCounter; the square shows at (256, 176) on draws
  // 1 to 7 and is gone on the 8th.
  for (int draw = 1; draw <= 8; ++draw) {
    Fill(0);
    DrawPlayer(p);
    EXPECT_EQ(doorCurtain, 2 * draw);
    EXPECT_EQ(p.doorCounter, draw + 1);
    EXPECT_EQ(Pixel(PLAIN, 176) != 0u, draw < 8) << draw;
  }
  // doorTransition is a global, so it is cleared for the tests that follow.
  doorTransition = 0;
}

TEST_F(DrawingTest, OutOfViewCostsHpAndGaugeOnlyWithTwoPlayers) {
  struct Case {
    PlayMode mode;
    int frame;
    float x;
    int hpLoss;
  };
  // Only with two players at frame 100 and x -12 or 652 is there a drain of 1 HP and 2 gauge;
  // frame 101, x -10 or a single player cost nothing.
  const Case cases[] = {
      {PLAY_MODE_BOTH, 100, -12.0f, 1}, {PLAY_MODE_BOTH, 101, -12.0f, 0}, {PLAY_MODE_BOTH, 100, 652.0f, 1},
      {PLAY_MODE_BOTH, 100, -10.0f, 0}, {PLAY_MODE_FIRST, 100, -12.0f, 0},
  };
  for (const Case& c : cases) {
    playMode = c.mode;
    frameCounter = c.frame;
    One().header.x = c.x;
    // HP and gauge are reset each case, so every loss is measured from 50 and 20.
    roster[0].hp = 50;
    roster[0].gauge = 20.0f;
    DrawPlayer(One());
    EXPECT_EQ(roster[0].hp, 50 - c.hpLoss) << c.mode << " " << c.frame << " " << c.x;
    EXPECT_EQ(roster[0].gauge, 20.0f - 2.0f * static_cast<float>(c.hpLoss));
  }
  // The drain that empties the HP holds it at 0.
  playMode = PLAY_MODE_BOTH;
  frameCounter = 100;
  // Two drains starting from 1 HP must end at 0.
  roster[0].hp = 1;
  DrawPlayer(One());
  DrawPlayer(One());
  EXPECT_EQ(roster[0].hp, 0);
}

TEST_F(DrawingTest, AFrameBeyondTheSheetDrawsNothing) {
  PlayerRecord& p = One();
  // A one-cell sheet: standing shows it, crouching (frame 14) draws nothing.
  sheetToumei[0] = picture_;
  p.header.graphics = sheetToumei;
  Fill(0);
  DrawPlayerFrame(p);
  EXPECT_EQ(p.header.animFrame, 0);
  EXPECT_EQ(SquareX(), PLAIN);
  p.header.probeAlt = 1;
  Fill(0);
  DrawPlayerFrame(p);
  EXPECT_EQ(p.header.animFrame, 14);
  EXPECT_EQ(SquareX(), -1);
  // The cell is put back to 0 for later tests.
  sheetToumei[0] = 0;
}

TEST_F(DrawingTest, HostilePositionsOverflowNothing) {
  // What the float-to-int conversion gives for a damaged position (INT_MIN
  // or near the int range's ends) must survive every offset the drawing adds.
  for (float v : {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY, 3e9f, -3e9f, 2147483520.0f}) {
    SCOPED_TRACE(v);
    // Path 0 is the plain body, path 1 the ice drawing and path 2 the charge glow; two-player mode
    // also brings the out-of-view check into each draw.
    for (int path = 0; path < 3; ++path) {
      Pose(1);
      PlayerRecord& p = One();
      p.header.x = v;
      p.header.y = v;
      p.fallOut = path == 1 ? 1 : 0;   // the ice drawing
      p.chargeShown = path == 2 ? 1 : 0;   // the charge glow
      p.chargeCounter = 40;
      playMode = PLAY_MODE_BOTH;
      Fill(0);
      DrawPlayer(p);
      DrawPlayerFrame(p);
      // No white reaches the screen for any of these positions, and both drawing calls return.
      EXPECT_EQ(SquareX(), -1);
    }
  }
}

}  // namespace
