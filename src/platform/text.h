// The bitmap font behind DrawString, for the platform's own modules and tests.
#pragma once

#include <cstdint>

namespace platform {

struct FontGlyph {
  uint32_t codePoint;
  uint8_t width;     // 8 (half-width) or 16 (full-width); always 16 rows
  uint8_t rows[32];  // left pixel in the high bit; a 16-wide row is two bytes
};

// The glyph of a code point, or null when the font lacks it.
const FontGlyph* FindGlyph(int32_t codePoint);
// How far DrawString moves on after the character (0 for control characters).
int GlyphAdvance(int32_t codePoint);

}  // namespace platform
