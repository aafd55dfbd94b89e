#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "common/frame.h"
#include "platform/render_fixture.h"
#include "world/number_drawing.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

using rendertest::Rgb;

// Each large digit cell a 32 x 32 square of its own red level (cell + 1),
// the points mark a 32 x 32 blue square.
class NumberDrawingTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    for (int cell = 0; cell < 48; ++cell)
      sheetNumber[cell] = LoadPicture("effect/d" + std::to_string(cell) + ".bmp", 32, 32,
                                      std::vector<uint32_t>(32 * 32, Rgb(cell + 1, 0, 0)));
    sheetTenn[0] = LoadPicture("effect/tenn.bmp", 32, 32, std::vector<uint32_t>(32 * 32, Rgb(0, 0, 200)));
    frameCounter = 0;
    Fill(0);
  }
  void TearDown() override {
    std::fill(std::begin(sheetNumber), std::end(sheetNumber), 0);
    std::fill(std::begin(sheetNumberm), std::end(sheetNumberm), 0);
    std::fill(std::begin(sheetNumberb), std::end(sheetNumberb), 0);
    sheetTenn[0] = 0;
    cameraX = 0.0f;
    RenderFixture::TearDown();
  }
  // The digit whose cell of colour set `row` covers (x, y), or -1.
  static int DigitAt(int x, int y, int row) {
    const int cell = static_cast<int>(Pixel(x, y) >> 16) - 1;
    return cell >= row * 12 && cell < row * 12 + 10 ? cell - row * 12 : -1;
  }
};

TEST_F(NumberDrawingTest, WorldNumbersEndTenPixelsPerDigitRightOfTheStageX) {
  struct Case {
    int x, value, colourSet;
    float cameraX;
    std::vector<int> centres;   // digit by digit, first to last
  };
  const Case cases[] = {
      {300, 7, 2, 0.0f, {300}},
      {300, 123, 3, 40.9f, {240, 260, 280}},   // last at 300 + 20 - 40
      {50, 4500, 0, -10.5f, {30, 50, 70, 90}},   // int(-10.5) is -10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Fill(0);
    cameraX = c.cameraX;
    DrawNumberAtWorld(c.x, c.value, 200, c.colourSet);
    const std::string digits = std::to_string(c.value);
    for (size_t i = 0; i < c.centres.size(); ++i) {
      const int at = c.centres[i];
      // Centred: the 32 x 32 cell spans at - 16 .. at + 15; the digit before
      // it, drawn later, covers it up to at - 5.
      EXPECT_EQ(DigitAt(at - 4, 184, c.colourSet), digits[i] - '0');
      EXPECT_EQ(DigitAt(at + 15, 215, c.colourSet), digits[i] - '0');
    }
    EXPECT_EQ(Pixel(c.centres.front() - 17, 200), 0u);
    EXPECT_EQ(Pixel(c.centres.back() + 16, 200), 0u);
  }
}

TEST_F(NumberDrawingTest, PointsMarkSitsJustRightOfTheNumber) {
  cameraX = 100.0f;
  DrawNumberAtWorldWithIcon(400, 50, 300);
  // The 0 is centred at 400 + 10 - 100 = 310, the 5 at 290, colour set 3;
  // the mark's top-left is at (310 + 11, 300 - 17), drawn under the digits.
  EXPECT_EQ(DigitAt(290, 300, 3), 5);
  EXPECT_EQ(DigitAt(310, 300, 3), 0);
  EXPECT_EQ(DigitAt(325, 300, 3), 0);   // the 0 covers the mark's left part
  EXPECT_EQ(Pixel(326, 300), Rgb(0, 0, 200));
  EXPECT_EQ(Pixel(321 + 31, 283), Rgb(0, 0, 200));
  EXPECT_EQ(Pixel(321 + 32, 283), 0u);
  EXPECT_EQ(Pixel(321, 282), 0u);
}

TEST_F(NumberDrawingTest, FirstDigitOfTheScreensNumberAt298) {
  DrawNumberAt298(1, 42, 100);
  EXPECT_EQ(DigitAt(298, 100, 1), 4);
  EXPECT_EQ(DigitAt(318, 100, 1), 2);
}

TEST_F(NumberDrawingTest, SmallAndAreaNumbersByTheirFirstOrMiddleDigit) {
  // Small cells carry their cell + 1 in green, the area digits theirs in blue.
  for (int cell = 0; cell < 48; ++cell)
    sheetNumberm[cell] = LoadPicture("effect/m" + std::to_string(cell) + ".bmp", 16, 16,
                                     std::vector<uint32_t>(16 * 16, Rgb(0, cell + 1, 0)));
  for (int digit = 0; digit < 10; ++digit)
    sheetNumberb[digit] = LoadPicture("effect/b" + std::to_string(digit) + ".bmp", 64, 64,
                                      std::vector<uint32_t>(64 * 64, Rgb(0, 0, digit + 1)));
  const auto smallDigitAt = [](int x, int y) {
    const int cell = static_cast<int>((Pixel(x, y) >> 8) & 0xFF) - 1;
    return cell >= 36 && cell < 46 ? cell - 36 : -1;   // colour set 3
  };
  const auto areaDigitAt = [](int x, int y) { return static_cast<int>(Pixel(x, y) & 0xFF) - 1; };

  // One digit is centred on x; 123 puts its 2 there, the 1 at 442 and the 3
  // at 466 (each cell spans centre - 8 .. centre + 7, the earlier digit on top).
  DrawNumberSmall(454, 7, 100, 3);
  EXPECT_EQ(smallDigitAt(446, 92), 7);
  EXPECT_EQ(smallDigitAt(461, 107), 7);
  EXPECT_EQ(Pixel(445, 100), 0u);
  EXPECT_EQ(Pixel(462, 100), 0u);
  Fill(0);
  DrawNumberSmall(454, 123, 100, 3);
  EXPECT_EQ(smallDigitAt(434, 100), 1);
  EXPECT_EQ(smallDigitAt(449, 100), 1);
  EXPECT_EQ(smallDigitAt(461, 100), 2);
  EXPECT_EQ(smallDigitAt(473, 100), 3);
  EXPECT_EQ(Pixel(433, 100), 0u);
  EXPECT_EQ(Pixel(474, 100), 0u);

  // 42 at x 300: the 4's left edge at 268, the 2's at 303, tops at y 10.
  Fill(0);
  DrawAreaNumber(300, 42);
  EXPECT_EQ(areaDigitAt(268, 10), 4);
  EXPECT_EQ(areaDigitAt(331, 73), 4);
  EXPECT_EQ(areaDigitAt(332, 10), 2);
  EXPECT_EQ(areaDigitAt(366, 73), 2);
  EXPECT_EQ(Pixel(267, 10), 0u);
  EXPECT_EQ(Pixel(367, 10), 0u);
  EXPECT_EQ(Pixel(300, 9), 0u);
  EXPECT_EQ(Pixel(300, 74), 0u);
}

TEST_F(NumberDrawingTest, ColourSetMinusOneBlinksBetweenRowsOneAndTwoEveryFourFrames) {
  const struct {
    int frame, row;
  } cases[] = {{0, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 1}, {13, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Fill(0);
    frameCounter = c.frame;
    DrawDigitLarge(-1, 100, 5, 100);
    EXPECT_EQ(DigitAt(100, 100, c.row), 5);
  }
}

}  // namespace
