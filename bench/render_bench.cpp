// The renderer on a busy frame: two full-screen layers, 1023 small additive
// sprites, 200 large sprites drawn subtractive then additive, six long lasers
// and a full-screen multiply. The 60 Hz budget is 16.7 ms; the goal for this
// frame is under 2 ms on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "support/media_files.h"

namespace {

// A picture with a pattern and, when keyed, the key colour outside an ellipse
// (as sprites have it).
int MakePicture(const std::filesystem::path& dir, const char* name, int w, int h, bool keyed,
                uint32_t seed) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
      bool outside = dx * dx + dy * dy > 0.25;
      uint32_t v = (static_cast<uint32_t>(x) * 7 + static_cast<uint32_t>(y) * 13 + seed) & 0xFF;
      pixels[static_cast<size_t>(y) * w + x] =
          keyed && outside ? 0x00FF00u : (v << 16) | ((255 - v) << 8) | ((v * 3) & 0xFF);
    }
  std::vector<uint8_t> bytes = testsupport::MakeBmp24(w, h, pixels);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return LoadGraph(name);
}

struct Scene {
  int background = -1, foreground = -1, small = -1, large = -1, laser = -1, shade = -1;
};

Scene SetUpScene() {
  platform::ResetRenderState();
  platform::ReleaseAllPictures();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "wivel-render-bench";
  std::filesystem::create_directories(dir);
  platform::SetGameRoot(dir.string().c_str());
  SetTransColor(0, 255, 0);
  Scene s;
  s.background = MakePicture(dir, "background.bmp", 640, 480, false, 1);
  s.foreground = MakePicture(dir, "foreground.bmp", 640, 480, true, 2);
  s.small = MakePicture(dir, "small.bmp", 32, 32, true, 3);
  s.large = MakePicture(dir, "large.bmp", 96, 96, true, 4);
  s.laser = MakePicture(dir, "laser.bmp", 832, 64, true, 5);
  s.shade = MakePicture(dir, "shade.bmp", 640, 480, false, 6);
  std::filesystem::remove_all(dir);
  return s;
}

void DrawLayers(const Scene& s) {
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawGraph(0, 0, s.background, 0);
  DrawGraph(0, 0, s.foreground, 1);
}

void DrawSmallSprites(const Scene& s) {
  SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
  for (int i = 0; i < 1023; ++i) {
    int x = (i * 37) % 680 - 20, y = (i * 53) % 520 - 20;
    DrawRotaGraph(x, y, 1.0, i * 0.1, s.small, 1);
  }
}

void DrawLargeSprites(const Scene& s) {
  for (int i = 0; i < 200; ++i) {
    int x = (i * 97) % 700 - 30, y = (i * 61) % 540 - 30;
    SetDrawBlendMode(DX_BLENDMODE_SUB, 128);
    DrawRotaGraph(x, y, 1.0, i * 0.05, s.large, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 192);
    DrawRotaGraph(x, y, 1.0, i * 0.05, s.large, 1);
  }
}

void DrawLasers(const Scene& s) {
  SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
  for (int i = 0; i < 6; ++i) DrawRotaGraph(320, 240, 1.0, i * 0.5236, s.laser, 1);
}

void DrawShade(const Scene& s) {
  SetDrawBlendMode(DX_BLENDMODE_MULA, 200);
  DrawGraph(0, 0, s.shade, 0);
}

void DrawFrame(const Scene& s) {
  ClearDrawScreen();
  DrawLayers(s);
  DrawSmallSprites(s);
  DrawLargeSprites(s);
  DrawLasers(s);
  DrawShade(s);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

template <void (*DRAW)(const Scene&)>
void BM_Draw(benchmark::State& state) {
  Scene s = SetUpScene();
  if (s.background < 0 || s.large < 0 || s.laser < 0) {
    state.SkipWithError("pictures did not load");
    return;
  }
  for (auto _ : state) {
    DRAW(s);
    benchmark::DoNotOptimize(platform::BackBuffer()[0]);
  }
  state.counters["frame_hash"] =
      static_cast<double>(platform::HashFrame(platform::BackBuffer()) & 0xFFFFFF);
}
// The whole frame, then its parts (each part drawn over whatever is there).
BENCHMARK(BM_Draw<DrawFrame>)->Name("RenderFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawLayers>)->Name("TwoFullScreenLayers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawSmallSprites>)->Name("SmallSpritesAdd")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawLargeSprites>)->Name("LargeSpritesSubAdd")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawLasers>)->Name("Lasers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawShade>)->Name("FullScreenMultiply")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
