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
