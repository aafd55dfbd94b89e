// The game's 32-bit int arithmetic, for the hashes that vary angles, counts
// and positions by phase or place: sums, differences and products wrap
// modulo 2^32 as the game's ints do (C++'s signed overflow is avoided by
// working in uint32_t), and / and % then truncate toward zero, so a wrapped,
// negative product gives a negative remainder.
//
//   const int g = (WrappedInt(phase) * 7 / 11 + 17).value;
//
// A plain int on either side of an operator joins the wrapped arithmetic;
// the result stays wrapped until .value is read.
#pragma once

#include <cstdint>

struct WrappedInt {
  int32_t value;

  constexpr WrappedInt(int32_t v) : value(v) {}   // NOLINT: ints join implicitly

  friend constexpr WrappedInt operator+(WrappedInt a, WrappedInt b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a.value) + static_cast<uint32_t>(b.value));
  }
  friend constexpr WrappedInt operator-(WrappedInt a, WrappedInt b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a.value) - static_cast<uint32_t>(b.value));
  }
  friend constexpr WrappedInt operator*(WrappedInt a, WrappedInt b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a.value) * static_cast<uint32_t>(b.value));
  }
  // The one quotient that does not fit, INT32_MIN / -1, wraps to INT32_MIN;
  // a divisor of 0 gives 0 rather than a fault (no hash divides by 0).
  friend constexpr WrappedInt operator/(WrappedInt a, WrappedInt b) {
    if (b.value == 0) return 0;
    if (b.value == -1) return WrappedInt(0) - a;
    return a.value / b.value;
  }
  friend constexpr WrappedInt operator%(WrappedInt a, WrappedInt b) {
    if (b.value == 0 || b.value == -1) return 0;
    return a.value % b.value;
  }
};
