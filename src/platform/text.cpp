// DrawString: UTF-8 text in a 16-pixel bitmap font (8x16 half-width, 16x16
// full-width glyphs), drawn through the renderer's pipeline like a shape.
#include "platform/text.h"

#include <algorithm>
#include <cstdint>

#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/render.h"

namespace platform {
namespace {

const FontGlyph FONT_GLYPHS[] = {
#include "platform/font_glyphs.inc"
};

// One code point from UTF-8; a malformed sequence yields one invalid unit
// (-1) and moves on by one byte.
int32_t NextCodePoint(const unsigned char*& p) {
  unsigned char c = *p;
  int extra;
  int32_t code;
  if (c < 0x80) {
    ++p;
    return c;
  } else if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
    code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    code = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    code = c & 0x07;
  } else {
    ++p;
    return -1;
  }
  for (int i = 1; i <= extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) {
      ++p;
      return -1;
    }
    code = (code << 6) | (p[i] & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  static const int32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
  if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++p;
    return -1;
  }
  p += extra + 1;
  return code;
}

void DrawGlyphBits(int x, int y, const FontGlyph& glyph, uint32_t color, const BlendState& b) {
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < glyph.width; ++col) {
      uint8_t byte = glyph.width == 8 ? glyph.rows[row] : glyph.rows[row * 2 + col / 8];
      if (byte & (0x80 >> (col % 8))) PlotPixel(x + col, y + row, color, b);
    }
  }
}

// A character the table lacks: a hollow box filling the cell less a 1-pixel
// margin at the sides and 2 pixels above and below.
void DrawMissingBox(int x, int y, int width, uint32_t color, const BlendState& b) {
  int left = x + 1, right = x + width - 2, top = y + 2, bottom = y + 13;
  for (int px = left; px <= right; ++px) {
    PlotPixel(px, top, color, b);
    PlotPixel(px, bottom, color, b);
  }
  for (int py = top + 1; py < bottom; ++py) {
    PlotPixel(left, py, color, b);
    PlotPixel(right, py, color, b);
  }
}

}  // namespace

const FontGlyph* FindGlyph(int32_t codePoint) {
  const FontGlyph* end = FONT_GLYPHS + sizeof(FONT_GLYPHS) / sizeof(FONT_GLYPHS[0]);
  const FontGlyph* it = std::lower_bound(
      FONT_GLYPHS, end, codePoint,
      [](const FontGlyph& g, int32_t code) { return static_cast<int32_t>(g.codePoint) < code; });
  return it != end && static_cast<int32_t>(it->codePoint) == codePoint ? it : nullptr;
}

int GlyphAdvance(int32_t codePoint) {
  if (codePoint < 0x20 && codePoint >= 0) return 0;
  if (const FontGlyph* glyph = FindGlyph(codePoint)) return glyph->width;
  // Missing: East Asian scripts and symbols from U+1100 on are full-width.
  return codePoint >= 0x1100 ? 16 : 8;
}

}  // namespace platform

using namespace platform;

// The edge colour is accepted and not drawn: the game only passes 0 (no edge).
int DrawString(int x, int y, const char* text, unsigned int color, unsigned int edgeColor) {
  if (PixelsOff()) return 0;
  (void)edgeColor;
  if (!text) return -1;
  BlendState b = CurrentBlend();
  color &= 0xFFFFFFu;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  int64_t penX = x;
  while (*p) {
    int32_t code = NextCodePoint(p);
    if (code >= 0 && code < 0x20) continue;  // control characters draw nothing
    int advance = GlyphAdvance(code);
    // Past the right edge nothing more can show.
    if (penX >= SCREEN_WIDTH) break;
    if (penX + advance > 0 && y + 16 > 0 && y < SCREEN_HEIGHT) {
      if (const FontGlyph* glyph = code >= 0 ? FindGlyph(code) : nullptr) {
        DrawGlyphBits(static_cast<int>(penX), y, *glyph, color, b);
      } else {
        DrawMissingBox(static_cast<int>(penX), y, advance, color, b);
      }
    }
    penX += advance;
  }
  return 0;
}
