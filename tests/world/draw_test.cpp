#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "app/app.h"
#include "save/run_state.h"
#include "world/dark_room.h"
#include "world/draw_helpers.h"
#include "world/resources.h"
#include "world_fixture.h"

namespace {

using worldtest::Rgb;

constexpr uint32_t RED = Rgb(255, 0, 0);
constexpr uint32_t GREEN = Rgb(0, 255, 0);
constexpr uint32_t WHITE = Rgb(255, 255, 255);

class DrawTest : public worldtest::WorldFixture {
 protected:
  void TearDown() override {
    sheetElvo[0] = sheetElvo[1] = sheetHaridama[0] = 0;
    WorldFixture::TearDown();
  }
  // A 64 x 64 picture: red with a green (key colour) frame of 1 pixel, and
  // a white mark in its top-left corner so mirroring shows.
  int LoadMarkedPicture() {
    std::vector<uint32_t> pixels(64 * 64, RED);
    for (int i = 0; i < 64; ++i) {
      pixels[i] = pixels[63 * 64 + i] = pixels[i * 64] = pixels[i * 64 + 63] = GREEN;
    }
    pixels[1 * 64 + 1] = WHITE;
    return LoadPicture("gr/marked.bmp", 64, 64, pixels);
  }

  // The box around every pixel that is not black, and whether any is green.
  struct Drawn {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool green = false;
  };
  static Drawn Scan() {
    Drawn d;
    for (const auto& [x, y] : LitPixels(0)) {
      d.x0 = std::min(d.x0, x);
      d.y0 = std::min(d.y0, y);
      d.x1 = std::max(d.x1, x);
      d.y1 = std::max(d.y1, y);
      if (Pixel(x, y) == GREEN) d.green = true;
    }
    return d;
  }
};

TEST_F(DrawTest, ObjectLandsAtItsTruncatedTopLeftCornerWithoutKeyColour) {
  int (&frames)[2] = sheetElvo;   // pictures come from a sheet of the game's
  frames[0] = -1;
  frames[1] = LoadMarkedPicture();
  ObjectHeader object;
  object.x = 100.9f;
  object.y = 50.2f;
  object.drawW = object.drawH = 64;
  object.graphics = frames;
  object.animFrame = 1;
  cameraX = 0.0f;
  DrawObject(object);
  Drawn d = Scan();
  // The key-coloured frame is skipped: the red inside spans 1..62.
  EXPECT_EQ(d.x0, 68 + 1);
  EXPECT_EQ(d.y0, 18 + 1);
  EXPECT_EQ(d.x1, 68 + 62);
  EXPECT_EQ(d.y1, 18 + 62);
  EXPECT_FALSE(d.green);
  EXPECT_EQ(Pixel(69, 19), WHITE);

  Fill(0);
  cameraX = 40.0f;
  DrawObjectFlippedOffset(object, 3, -2);
  d = Scan();
  EXPECT_EQ(d.x0, 28 + 3 + 1);
  EXPECT_EQ(d.y0, 18 - 2 + 1);
  EXPECT_EQ(Pixel(28 + 3 + 62, 18 - 2 + 1), WHITE);   // mirrored: the mark is on the right

  Fill(0);
  object.animFrame = 0;   // a picture that failed to load draws nothing
  DrawObject(object);
  EXPECT_TRUE(LitPixels(0).empty());
}

TEST_F(DrawTest, RotatedFlippedOffsetShiftsByTheScale) {
  int (&frames)[1] = sheetHaridama;
  frames[0] = LoadMarkedPicture();
  ObjectHeader object;
  object.x = 300.0f;
  object.y = 200.0f;
  object.drawW = object.drawH = 64;
  object.graphics = frames;
  cameraX = 0.0f;
  DrawObjectRotatedFlippedOffset(object, 0.0f, 2.0f, 5);
  const Drawn d = Scan();
  // Centred 10 right of and 8 below the object's centre, 128 pixels wide.
  EXPECT_EQ((d.x0 + d.x1 + 1) / 2, 310);
  EXPECT_EQ((d.y0 + d.y1 + 1) / 2, 208);
  EXPECT_FALSE(d.green);
}

TEST_F(DrawTest, FrameOutsideItsSheetDrawsNothing) {
  // Rows of a family are sheets of their own: the row after row 2 lies next
  // to it in memory but is not drawn from it.
  const int picture = LoadMarkedPicture();
  for (auto& row : sheetKedama) std::fill(std::begin(row), std::end(row), picture);
  static int notASheet[4];
  std::fill(std::begin(notASheet), std::end(notASheet), picture);
  struct Case {
    int* graphics;
    int frame;
    bool drawn;
  };
  const Case cases[] = {
      {sheetKedama[2], 0, true},  {sheetKedama[2], 3, true},      {sheetKedama[2], 4, false},
      {sheetKedama[2], -1, false}, {&sheetKedama[2][2], 1, true}, {&sheetKedama[2][2], 2, false},
      {notASheet, 0, false},      {nullptr, 0, false},
  };
  ObjectHeader object;
  object.x = object.y = 100.0f;
  object.drawW = object.drawH = 64;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    object.graphics = c.graphics;
    object.animFrame = c.frame;
    for (void (*draw)(const ObjectHeader&) : {&DrawObject, &DrawObjectFlipped}) {
      Fill(0);
      draw(object);
      EXPECT_EQ(!LitPixels(0).empty(), c.drawn);
    }
    Fill(0);
    DrawObjectRotatedOffset(object, 30.0f, 1.5f, 2, 3);
    EXPECT_EQ(!LitPixels(0).empty(), c.drawn);
  }
  for (auto& row : sheetKedama) std::fill(std::begin(row), std::end(row), 0);
}

TEST(SheetCells, CountsTheCellsFromAPointerToTheEndOfItsSheet) {
  static int notASheet[4];
  EXPECT_EQ(SheetCellsFrom(sheetBomb), 32);
  EXPECT_EQ(SheetCellsFrom(sheetBomb + 31), 1);
  EXPECT_EQ(SheetCellsFrom(sheetKedama[7]), 4);
  EXPECT_EQ(SheetCellsFrom(&sheetMaidyouseim[3][27]), 1);
  EXPECT_EQ(SheetCellsFrom(sheetMedaldata), 79);
  EXPECT_EQ(SheetCellsFrom(menuLabels), MENU_LABEL_COUNT);
  // The sheets cut among the ending's and prologue's pictures count too.
  EXPECT_EQ(SheetCellsFrom(sheetStaff), 6);
  EXPECT_EQ(SheetCellsFrom(prologueCaptions + 6), 1);
  EXPECT_EQ(SheetCellsFrom(notASheet), 0);
  EXPECT_EQ(SheetCellsFrom(&transitionScreen), 0);
  EXPECT_EQ(SheetCellsFrom(nullptr), 0);
}

// Positions no game writes, as a damaged save or a runaway value leaves them:
// the conversion gives INT_MIN or a value near the int range's ends.
constexpr float HOSTILE_POSITIONS[] = {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY,
                                       3e9f, -3e9f, 2147483520.0f, -2147483520.0f};

TEST_F(DrawTest, HostilePositionsDrawNothingAndOverflowNothing) {
  const int picture = LoadMarkedPicture();
  for (auto& row : sheetKedama) std::fill(std::begin(row), std::end(row), picture);
  cameraX = 0.0f;
  for (float x : HOSTILE_POSITIONS) {
    for (float y : {x, 100.0f}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      ObjectHeader object;
      object.x = x;
      object.y = y;
      object.drawW = object.drawH = 64;
      object.graphics = sheetKedama[2];
      Fill(0);
      // Under the sanitizers: no sum on the way to the screen overflows.
      DrawObject(object);
      DrawObjectFlipped(object);
      DrawObjectOffset(object, -32, 40);
      DrawObjectFlippedOffset(object, 32, -40);
      DrawObjectRotated(object, 30.0f, 2.0f);
      DrawObjectRotatedFlipped(object, 30.0f, 2.0f);
      DrawObjectRotatedOffset(object, 30.0f, 2.0f, -16, 16);
      DrawObjectRotatedFlippedOffset(object, 30.0f, 2.0f, 16);
      EXPECT_TRUE(LitPixels(0).empty());
    }
  }
  for (auto& row : sheetKedama) std::fill(std::begin(row), std::end(row), 0);
}

class DarkRoomTest : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    InitColorGlobals();
    // The light mask: white, so the multiply leaves the light square as drawn.
    sheetWhitelight[0] = LoadPicture("title/whitelight.bmp", 384, 384, std::vector<uint32_t>(384 * 384, WHITE));
    activeMembers[0] = 10;
    activeMembers[1] = 0;
    activeMembers[0] = 10;
    roster[10].powerLevel = 2;
  }
  void TearDown() override {
    sheetWhitelight[0] = 0;
    WorldFixture::TearDown();
  }
};

TEST_F(DarkRoomTest, AnAbsurdPowerLevelFromASaveDoesNotOverflowTheLight) {
  roster[10].powerLevel = 2147483647;
  EXPECT_EQ(LightRadius(0), 1000000);
  roster[10].powerLevel = -2147483647 - 1;
  EXPECT_EQ(LightRadius(0), -1000000);
  playMode = PLAY_MODE_FIRST;
  roster[10].powerLevel = 2147483647;
  DrawSpotlight();   // under the sanitizers: no overflow on the way to the screen
}

TEST_F(DarkRoomTest, HostilePlayerPositionsLeaveTheRoomDarkAndOverflowNothing) {
  cameraX = 0.0f;
  roster[10].powerLevel = 2147483647;   // the widest light there is
  for (float x : HOSTILE_POSITIONS) {
    SCOPED_TRACE(x);
    for (PlayerRecord& p : players) {
      p.header.x = x;
      p.header.y = -x;
    }
    playMode = PLAY_MODE_FIRST;
    Fill(RED);
    DrawSpotlight();
    EXPECT_EQ(Pixel(320, 240), 0u);
    playMode = PLAY_MODE_BOTH;
    frameCounter = 2;
    Fill(RED);
    DrawDarknessTwoPlayers();
    EXPECT_EQ(Pixel(320, 240), 0u);
  }
}

TEST_F(DarkRoomTest, SpotlightIsBlackOutsideTheSquareAroundPlayerOne) {
  EXPECT_EQ(LightRadius(0), 265);
  EXPECT_EQ(LightRadius(1), 100);
  playMode = PLAY_MODE_FIRST;
  cameraX = 100.0f;
  players[0].header.x = 420.0f;   // screen (320, 240)
  players[0].header.y = 240.0f;
  Fill(RED);
  DrawSpotlight();
  // The square spans 320 +- 270 horizontally; vertically it covers the screen.
  for (int y : {0, 239, 479}) {
    EXPECT_EQ(Pixel(49, y), 0u) << y;
    EXPECT_EQ(Pixel(50, y), RED) << y;
    EXPECT_EQ(Pixel(589, y), RED) << y;
    EXPECT_EQ(Pixel(590, y), 0u) << y;
  }
  // Player near the top-left corner: no left or top box.
  Fill(RED);
  players[0].header.x = 130.0f;
  players[0].header.y = 40.0f;
  DrawSpotlight();
  EXPECT_EQ(Pixel(0, 0), RED);
  EXPECT_EQ(Pixel(299, 309), RED);
  EXPECT_EQ(Pixel(299, 310), 0u);
  EXPECT_EQ(Pixel(300, 0), 0u);
}

TEST_F(DarkRoomTest, TwoPlayerDarknessDrawsDiscsOnlyInEvenFrames) {
  cameraX = 0.0f;
  players[0].header.x = 100.0f;
  players[0].header.y = 240.0f;
  players[1].header.x = 500.0f;
  players[1].header.y = 240.0f;
  struct Case {
    PlayMode mode;
    int frame;
    bool drawn, slotOneLit;
  };
  const Case cases[] = {{PLAY_MODE_BOTH, 2, true, true},
                        {PLAY_MODE_BOTH, 3, false, false},
                        {PLAY_MODE_SECOND, 4, true, false},
                        {PLAY_MODE_FIRST, 4, false, false}};
  for (const Case& c : cases) {
    playMode = c.mode;
    frameCounter = c.frame;
    Fill(RED);
    DrawDarknessTwoPlayers();
    if (!c.drawn) {
      EXPECT_EQ(Pixel(320, 20), RED);
      continue;
    }
    EXPECT_EQ(Pixel(320, 20), 0u);
    EXPECT_EQ(Pixel(500, 240 + 99), WHITE);   // slot 2 carries a light of 100
    EXPECT_EQ(Pixel(500, 240 + 101), 0u);
    EXPECT_EQ(Pixel(100 + 250, 240), c.slotOneLit ? WHITE : 0u);   // 185 + 40 x 2 = 265
    EXPECT_EQ(Pixel(100, 240), c.slotOneLit ? WHITE : 0u);
  }
}

}  // namespace
