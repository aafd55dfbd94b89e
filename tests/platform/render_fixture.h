// Shared by the renderer, picture and text tests: a clean renderer over a
// temporary game folder, BMP files built in memory, and frame probes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/render.h"
#include "support/media_files.h"
#include "support/test_support.h"

namespace rendertest {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

using testsupport::MakeBmp24;

// An 8-bit palettised BMP (bottom-up).
inline std::vector<uint8_t> MakeBmp8(int w, int h, const std::vector<uint8_t>& indices,
                                     const std::vector<uint32_t>& palette) {
  int stride = (w + 3) & ~3;
  size_t dataAt = 54 + palette.size() * 4;
  std::vector<uint8_t> out(dataAt + static_cast<size_t>(stride) * h, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<uint32_t>(out.size()));
  put32(10, static_cast<uint32_t>(dataAt));
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  out[26] = 1;
  out[28] = 8;
  put32(46, static_cast<uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) put32(54 + i * 4, palette[i]);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      out[dataAt + static_cast<size_t>(h - 1 - y) * stride + x] =
          indices[static_cast<size_t>(y) * w + x];
    }
  }
  return out;
}

// The per-pixel rule written out with real division and rounding: source
// 0xAARRGGBB onto destination 0x00RRGGBB under blend mode `mode` (unknown
// modes act as 0), P = param (already clamped) and brightness bright[R, G, B].
inline uint32_t BlendByTheRule(uint32_t s, uint32_t d, bool trans, int mode, uint32_t param,
                               const uint32_t bright[3]) {
  auto rnd = [](double x) { return static_cast<uint32_t>(std::floor(x + 0.5)); };
  uint32_t sourceAlpha = s >> 24;
  if (trans && sourceAlpha == 0) return d;
  double a = rnd(sourceAlpha * param / 255.0);
  uint32_t out = 0;
  for (int ch = 0; ch < 3; ++ch) {
    int shift = 16 - 8 * ch;
    double sv = rnd(((s >> shift) & 255) * bright[ch] / 255.0);
    double dv = (d >> shift) & 255;
    double r;
    switch (mode) {
      case 1:
        r = rnd((sv * a + dv * (255 - a)) / 255.0);
        break;
      case 2:
        r = std::min(255.0, dv + rnd(sv * a / 255.0));
        break;
      case 3:
        r = std::max(0.0, dv - rnd(sv * a / 255.0));
        break;
      case 11:
        r = rnd(dv * (sv * a + 255.0 * (255 - a)) / 65025.0);
        break;
      default:
        r = sv;
        break;
    }
    out |= static_cast<uint32_t>(r) << shift;
  }
  return out;
}

// Runs the renderer at each instruction-set level the processor has, from
// plain C++ up, and at full width again afterwards.
template <class F>
void ForEachSimdLevel(F&& body) {
  const int widest = platform::LimitRendererSimd(platform::SIMD_LEVEL_AVX512);
  for (int level = platform::SIMD_LEVEL_NONE; level <= widest; ++level) {
    platform::LimitRendererSimd(level);
    SCOPED_TRACE(testing::Message() << "instruction-set level " << level);
    body();
  }
  platform::LimitRendererSimd(widest);
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReleaseAllPictures();
    platform::ResetRenderState();
    SelectFileStreamFunctions(nullptr);
    root_ = testsupport::MakeTempDir("render");
    platform::SetGameRoot(root_.c_str());
  }
  void TearDown() override {
    platform::ReleaseAllPictures();
    platform::ResetRenderState();
  }

  // Writes a file below the game folder (game path with '/' separators).
  void WriteGameFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    testsupport::WriteHostFile(root_ + "/" + path, bytes);
  }
  // Writes a 24-bit BMP of the given pixels and loads it as a picture.
  int LoadPicture(const std::string& name, int w, int h, const std::vector<uint32_t>& pixels) {
    WriteGameFile(name, MakeBmp24(w, h, pixels));
    return LoadGraph(name.c_str());
  }

  static uint32_t Pixel(int x, int y) { return platform::BackBuffer()[y * SCREEN_WIDTH + x]; }
  static void Fill(uint32_t color) { DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, color, 1); }
  // Pixels that differ from the given background colour.
  static std::set<std::pair<int, int>> LitPixels(uint32_t background = 0) {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        if (Pixel(x, y) != background) lit.insert({x, y});
      }
    }
    return lit;
  }
  static std::vector<uint32_t> Frame() {
    return std::vector<uint32_t>(platform::BackBuffer(),
                                 platform::BackBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT);
  }

  std::string root_;
};

}  // namespace rendertest
