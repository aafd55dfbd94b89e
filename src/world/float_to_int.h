// Float to int conversion as the processor's truncating conversion does it.
#pragma once

#include <climits>

// Truncates toward zero; NaN and values outside the int range give INT_MIN
// (what the processor's conversion yields) instead of undefined behaviour.
inline int TruncToInt(float value) {
  if (!(value > -2147483649.0f && value < 2147483648.0f)) return INT_MIN;
  return static_cast<int>(value);
}

inline int TruncToInt(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT_MIN;
  return static_cast<int>(value);
}

// A drawing position: TruncToInt held within +-DRAW_POSITION_LIMIT, far off
// any screen, so that the offsets and sizes added to it cannot overflow
// whatever a damaged position holds (NaN and INT_MIN come out at the low end).
// Positions on or near the screen are exactly TruncToInt's.
constexpr int DRAW_POSITION_LIMIT = 1 << 24;

// A length or count that drawing turns into pixels (a bar's width from hit
// points or a gauge), held within the same limit.
inline int HeldToDrawRange(int value) {
  return value < -DRAW_POSITION_LIMIT ? -DRAW_POSITION_LIMIT : (value > DRAW_POSITION_LIMIT ? DRAW_POSITION_LIMIT : value);
}

inline int TruncToDrawPosition(float value) { return HeldToDrawRange(TruncToInt(value)); }
