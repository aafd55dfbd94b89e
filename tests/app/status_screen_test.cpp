// The status screen and the world-area map.
#include "app/screens_fixture.h"

namespace {

using screenstest::PAD_B0;
using screenstest::PAD_B1;
using screenstest::ScreensFixture;

class StatusScreenTest : public ScreensFixture {
 protected:
  static int LitIn(int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (x >= 0 && y >= 0 && x < SCREEN_WIDTH && y < SCREEN_HEIGHT && Pixel(x, y) != 0) ++lit;
    return lit;
  }
};

TEST_F(StatusScreenTest, ListModePlacesAreasInRowsOfTen) {
  struct Case {
    int area, x, y;
  };
  for (const Case& c : {Case{1, 50, 16}, Case{10, 590, 16}, Case{11, 50, 36}, Case{229, 530, 456}}) {
    int x = 0, y = 0;
    ListModePlace(c.area, x, y);
    EXPECT_EQ(x, c.x) << c.area;
    EXPECT_EQ(y, c.y) << c.area;
  }
}

// Counts beyond what the digit layout holds are shown held (lives and
// counters to 99, treasure to 999, party counts to 9): every frame drawn is
// a cell of the digit sheet (the sanitizer watches the sheet's bounds).
TEST_F(StatusScreenTest, CountsBeyondTheDigitLayoutStayInsideTheSheet) {
  EXPECT_EQ(ShownCount(12, 99), 12);
  EXPECT_EQ(ShownCount(150, 999), 150);
  EXPECT_EQ(ShownCount(100, 99), 99);
  EXPECT_EQ(ShownCount(-3, 99), 0);
  lives = 100000;
  hpUpCount = gaugeUpCount = powerUpCount = 5000;
  teamHpUpCount = teamGaugeUpCount = 480;
  for (int& t : treasureCounts) t = 2000000000;
  score = 2147483647;
  DrawCountersPanel(false, false);
  DrawCountersPanel(true, false);
}

// A link carries its arrowhead at the end it leads to; area 0 is never drawn.
TEST_F(StatusScreenTest, LinksPointAtTheirEndAndAreaZeroIsNeverDrawn) {
  areas[12].mapX = 100;
  areas[12].mapY = 240;
  areas[30].mapX = 500;
  areas[30].mapY = 240;
  areas[12].linkKnown[30] = 1;
  ClearDrawScreen();
  DrawAreaMap(0, 0, -100, -100, 14);
  // The line runs from x 114 to the tip at 486; the head widens near 486.
  EXPECT_GT(LitIn(476, 230, 486, 251), 20);
  EXPECT_LE(LitIn(114, 230, 124, 251), 10);
  EXPECT_EQ(LitIn(0, 0, 100, 480), 0);

  for (auto& a : areas) a.linkKnown[30] = 0;
  areaReached[0] = 1;
  areas[0].mapX = 320;
  areas[0].mapY = 240;
  areas[0].linkKnown[12] = 1;
  areas[12].linkKnown[0] = 1;
  ClearDrawScreen();
  DrawAreaMap(0, 0, -100, -100, 14);
  EXPECT_EQ(LitIn(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT), 0);
}

// Open the map from the status menu, scroll it to its edge, go back.
TEST_F(StatusScreenTest, MapViewOpensCentredScrollsToItsLimitAndReturnsToTheMenu) {
  currentStage = 15;
  areas[1].mapX = 263;
  areas[1].mapY = 231;
  screenState = SCREEN_STATUS;
  screenTimer = 0;
  Hold(0);
  for (int frame = 0; frame < 17; ++frame) UpdateScreenState();
  EXPECT_EQ(screenTimer, 16);
  Press(PAD_INPUT_DOWN);
  UpdateScreenState();
  EXPECT_EQ(menuCursor, 1);
  Press(PAD_B0);
  UpdateScreenState();
  EXPECT_EQ(screenTimer, STATUS_MAP_TIMER);
  Hold(0);
  for (int frame = 0; frame < 16; ++frame) UpdateScreenState();
  EXPECT_EQ(statusMapOffsetX, 320 - 263);
  EXPECT_EQ(statusMapOffsetY, 240 - 231);

  std::vector<int> offsets;
  Hold(PAD_INPUT_RIGHT);
  for (int frame = 0; frame < 200; ++frame) {
    UpdateScreenState();
    offsets.push_back(statusMapOffsetX);
  }
  EXPECT_EQ(offsets[0], 57 - 6);
  EXPECT_EQ(offsets[1], 57 - 12);
  EXPECT_EQ(offsets.back(), -640);

  Press(PAD_B1);
  UpdateScreenState();
  EXPECT_EQ(screenTimer, STATUS_MAP_CLOSING_TIMER);
  Hold(0);
  for (int frame = 0; frame < 16; ++frame) UpdateScreenState();
  EXPECT_EQ(screenTimer, 100);
  EXPECT_EQ(menuCursor, 1);
  EXPECT_EQ(screenState, SCREEN_STATUS);
}

TEST_F(StatusScreenTest, QuitToTitleLeavesTheGameLoop) {
  screenState = SCREEN_STATUS;
  screenTimer = 0;
  Hold(0);
  for (int frame = 0; frame < 17; ++frame) UpdateScreenState();
  Press(PAD_INPUT_UP);
  UpdateScreenState();
  EXPECT_EQ(menuCursor, 2);
  Press(PAD_B0);
  UpdateScreenState();
  EXPECT_EQ(leaveGameLoop, 1);
  EXPECT_EQ(appFlow, FLOW_PLAY);
}

}  // namespace
