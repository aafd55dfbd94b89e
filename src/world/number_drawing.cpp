#include "world/number_drawing.h"

#include "common/frame.h"
#include "platform/kit.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

constexpr int DIGIT_COLUMNS = 12;

// The sheet cell of a digit in a colour set; sets outside 0..3 (and digits
// outside 0..9) are held inside the sheet.
int DigitCell(int colourSet, int digit) {
  int row = colourSet;
  if (row == -1) row = 1 + (frameCounter / 4) % 2;
  if (row < 0) row = 0;
  if (row > 3) row = 3;
  if (digit < 0) digit = 0;
  if (digit > 9) digit = 9;
  return row * DIGIT_COLUMNS + digit;
}

// Negative values have no digits to show; they are drawn as 0.
int Shown(int value) { return value < 0 ? 0 : value; }

// Large digits of a value of 0 or more, the last centred at lastX and each
// one before it 20 px further left.
void DrawLargeDigitsFromLast(int lastX, int value, int y, int colourSet) {
  do {
    DrawDigitLarge(colourSet, y, value % 10, lastX);
    value /= 10;
    lastX -= 20;
  } while (value > 0);
}

}  // namespace

int CountDigits(int value) {
  int n = 1;
  for (value = Shown(value); value >= 10; value /= 10) ++n;
  return n;
}

void DrawDigitLarge(int colourSet, int y, int digit, int x) {
  DrawGraph(x - 16, y - 16, sheetNumber[DigitCell(colourSet, digit)], 1);
}

void DrawDigitSmall(int colourSet, int y, int digit, int x) {
  DrawGraph(x - 8, y - 8, sheetNumberm[DigitCell(colourSet, digit)], 1);
}

void DrawNumberAt298(int colourSet, int value, int y) {
  value = Shown(value);
  DrawLargeDigitsFromLast(298 + 20 * (CountDigits(value) - 1), value, y, colourSet);
}

void DrawNumberAtWorld(int x, int value, int y, int colourSet) {
  value = Shown(value);
  DrawLargeDigitsFromLast(x + 10 * (CountDigits(value) - 1) - TruncToInt(cameraX), value, y, colourSet);
}

void DrawNumberAtWorldWithIcon(int x, int value, int y) {
  value = Shown(value);
  const int last = x + 10 * (CountDigits(value) - 1) - TruncToInt(cameraX);
  DrawGraph(last + 11, y - 17, sheetTenn[0], 1);
  DrawLargeDigitsFromLast(last, value, y, 3);
}

void DrawAreaNumber(int x, int value) {
  value = Shown(value);
  int left = x - 32 + 35 * (CountDigits(value) - 1);
  do {
    DrawGraph(left, 10, sheetNumberb[value % 10], 1);
    value /= 10;
    left -= 35;
  } while (value > 0);
}

void DrawNumberSmall(int x, int value, int y, int colourSet) {
  value = Shown(value);
  int at = x + 6 * (CountDigits(value) - 1);
  do {
    DrawDigitSmall(colourSet, y, value % 10, at);
    value /= 10;
    at -= 12;
  } while (value > 0);
}
