// The renderer's inner interface, shared by the drawing modules (render.cpp,
// pictures.cpp, text.cpp). Not for the game.
//
// Every draw ends in a span of pixels blended onto one row of the back buffer
// through the same per-pixel pipeline:
//   with trans 1 skip A = 0; s' = rnd(s * bright / 255); a = rnd(A * P / 255)
//   mode 0: d = s'
//   mode 1: d = rnd((s' * a + d * (255 - a)) / 255)
//   mode 2: d = min(255, d + rnd(s' * a / 255))
//   mode 3: d = max(0, d - rnd(s' * a / 255))
//   mode 11: d = rnd(d * (s' * a + 255 * (255 - a)) / 65025)
// P is the blend parameter clamped to 0..255; unknown modes act as mode 0.
#pragma once

#include <cstdint>

namespace platform {

// The blend state of one draw, taken once when the draw starts.
struct BlendState {
  int mode;        // 0, 1, 2, 3 or 11 (unknown modes already mapped to 0)
  uint32_t param;  // P, 0..255
  uint32_t brightR, brightG, brightB;
  bool brightFull;  // all three 255: s' = s
};

BlendState CurrentBlend();

// Source pixels are 0xAARRGGBB; destination pixels 0x00RRGGBB.
void BlendSpan(uint32_t* dst, const uint32_t* src, int count, bool trans, const BlendState& b);
// One row of a draw: count source pixels blended onto dst.
struct SpanRow {
  uint32_t* dst;
  const uint32_t* src;
  int count;
};
// Blends the rows of a draw with the kernel for its blend state and
// transparency flag, chosen once for all of them: the same bytes as
// BlendSpan row by row.
using SpanRowsFn = void (*)(const SpanRow* rows, int n, const BlendState& b);
SpanRowsFn ChooseSpanRows(const BlendState& b, bool trans);
// A span of one colour (0x00RRGGBB) with A = 255, as shapes and text draw.
void FillSpan(uint32_t* dst, uint32_t color, int count, const BlendState& b);
// A rotated or scaled draw: a box on the screen and the fixed-point map from
// its pixel centres into the picture.
struct SampledDraw {
  const uint32_t* origin;        // the picture's top-left pixel
  int64_t stride;                // pixels from one row of the image to the next
  int width, height;             // of the picture
  int left, top, right, bottom;  // the box, clipped to the screen; right, bottom exclusive
  int64_t u, v;                  // picture position (32.32) under the centre of (left, top)
  int64_t dux, dvx;              // its change per column
  int64_t duy, dvy;              // and per row
};
// Blends onto the back buffer every pixel of the box whose centre maps inside
// the picture, taking the picture pixel it falls in (column width - 1 - x
// when turned).
void DrawSampled(const SampledDraw& draw, bool trans, bool turn, const BlendState& b);

// Rotated draws kept for reuse (rotation_cache.cpp). A box here is in offsets
// from the draw's point rather than on the screen: the samples of a rotated
// draw depend on the offset of a pixel from (x, y), not on (x, y) itself.
//
// The columns lo .. lo + count - 1 of one row of a box whose samples lie
// inside the picture (count 0 when none do).
struct SampleRun {
  int32_t lo;
  int32_t count;
};
// Each row's run of the box of `draw` into runs[0 .. bottom - top); returns
// the number of samples in all.
int64_t FindSampleRuns(const SampledDraw& draw, SampleRun* runs);
// The samples of those runs, row after row (column width - 1 - x when turned).
void TakeSamples(const SampledDraw& draw, bool turn, const SampleRun* runs, uint32_t* pixels);

// A box of screen pixels, right and bottom exclusive.
struct PixelBox {
  int left, top, right, bottom;
};
// What a rotated draw's samples depend on: the picture, the version of its
// pixels, the angle and scale (compared bit for bit) and the turn.
struct RotationKey {
  int handle;
  uint64_t version;
  double angle, scale;
  bool turn;
};
// A kept rotated draw; its extents give its box as they gave the first one's.
struct KeptRotation {
  double extentX, extentY;
};
// The kept draw for a key, or null. Allocates nothing, nor does any call here.
const KeptRotation* FindKeptRotation(const RotationKey& key);
// Draws a kept draw at (x, y) within the box `screen` (on the screen);
// false when the copy does not cover the box, and the caller draws it itself.
bool DrawKeptRotation(const KeptRotation& kept, const PixelBox& screen, int x, int y, bool trans,
                      const BlendState& b);
// Counts a coming of a key that is not kept; when it has come often enough,
// keeps the draw `source` (its box in offsets from the draw's point, its
// extents given) and draws it as DrawKeptRotation does. False when the
// caller draws it itself.
bool KeepRotation(const RotationKey& key, double extentX, double extentY,
                  const SampledDraw& source, const PixelBox& screen, int x, int y, bool trans,
                  const BlendState& b);
// A new frame (the screen was cleared): kept draws may take more of the
// arena's first lap.
void StartKeptRotationFrame();
void ForgetKeptRotations();
// Draws kept, and draws taken from a kept copy, since the last forgetting
// (for tests and measurements).
struct KeptRotationCounts {
  uint64_t kept = 0;
  uint64_t reused = 0;
};
KeptRotationCounts CountKeptRotations();

// The widest instruction set the renderer uses. Every level gives the same
// bytes; tests lower the level to check each path against the rules.
enum SimdLevel {
  SIMD_LEVEL_NONE = 0,
  SIMD_LEVEL_SSE2 = 1,
  SIMD_LEVEL_AVX2 = 2,
  SIMD_LEVEL_AVX512 = 3,  // F and BW
};
// Uses at most the given level (never more than the processor offers);
// returns the level now in force.
int LimitRendererSimd(int level);

// A single pixel of colour, clipped to the screen.
void PlotPixel(int x, int y, uint32_t color, const BlendState& b);

// The colour keyed away by later picture loads, if SetTransColor has set one.
bool TransColorSet();
uint32_t TransColor();

// Round-to-nearest x / 255 for 0 <= x <= 65025 (exact; 255 is odd, so there
// are no ties).
constexpr uint32_t Div255Round(uint32_t x) {
  uint32_t t = x + 128;
  return (t + (t >> 8)) >> 8;
}

}  // namespace platform
