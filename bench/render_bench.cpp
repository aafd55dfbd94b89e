// The renderer on a busy frame: two full-screen layers, 1023 small additive
// sprites, 200 large sprites drawn subtractive then additive, six long lasers
// and a full-screen multiply. The 60 Hz budget is 16.7 ms; the goal for this
// frame is under 2 ms on one core.
//
// The same frame comes in three kinds of angles: as it is (every sprite at its
// own angle, the same every frame), fresh (every angle turns a little each
// frame, so no angle is ever drawn twice), and repeated (sprites share a few
// angles, as a volley of bullets does).
//
// For a steady instruction count, callgrind's inclusive count of DrawFrame
// divided by its calls is one frame (valgrind offers no AVX-512, so that is
// the AVX2 path).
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
#include "platform/render.h"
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

// How the sprites' angles are chosen.
enum class Angles { OWN, FRESH, REPEATED };

// The angle of sprite i out of a frame whose sprites turn by `step` each;
// `frame` counts the frames drawn so far.
double SpriteAngle(Angles kind, int i, double step, int repeats, uint64_t frame) {
  switch (kind) {
    case Angles::FRESH:
      return i * step + static_cast<double>(frame) * 0.001;
    case Angles::REPEATED:
      return (i % repeats) * 0.3927 + 0.05;  // a fan of directions, none a quarter turn
    default:
      return i * step;
  }
}

uint64_t framesDrawn = 0;

template <Angles KIND>
void DrawSmallSprites(const Scene& s) {
  SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
  for (int i = 0; i < 1023; ++i) {
    int x = (i * 37) % 680 - 20, y = (i * 53) % 520 - 20;
    DrawRotaGraph(x, y, 1.0, SpriteAngle(KIND, i, 0.1, 16, framesDrawn), s.small, 1);
  }
}

template <Angles KIND>
void DrawLargeSprites(const Scene& s) {
  for (int i = 0; i < 200; ++i) {
    int x = (i * 97) % 700 - 30, y = (i * 61) % 540 - 30;
    double angle = SpriteAngle(KIND, i, 0.05, 8, framesDrawn);
    SetDrawBlendMode(DX_BLENDMODE_SUB, 128);
    DrawRotaGraph(x, y, 1.0, angle, s.large, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 192);
    DrawRotaGraph(x, y, 1.0, angle, s.large, 1);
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

// Not inlined, so that callgrind counts it as one function.
template <Angles KIND>
[[gnu::noinline]] void DrawFrame(const Scene& s) {
  ClearDrawScreen();
  DrawLayers(s);
  DrawSmallSprites<KIND>(s);
  DrawLargeSprites<KIND>(s);
  DrawLasers(s);
  DrawShade(s);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  ++framesDrawn;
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
  // Rotated draws kept, and drawn from a kept copy, per frame.
  const platform::KeptRotationCounts kept = platform::CountKeptRotations();
  state.counters["kept"] =
      benchmark::Counter(static_cast<double>(kept.kept), benchmark::Counter::kAvgIterations);
  state.counters["reused"] =
      benchmark::Counter(static_cast<double>(kept.reused), benchmark::Counter::kAvgIterations);
}
// The whole frame, then its parts (each part drawn over whatever is there).
BENCHMARK(BM_Draw<DrawFrame<Angles::OWN>>)->Name("RenderFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawFrame<Angles::FRESH>>)
    ->Name("RenderFrameFreshAngles")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawFrame<Angles::REPEATED>>)
    ->Name("RenderFrameRepeatedAngles")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawLayers>)->Name("TwoFullScreenLayers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawSmallSprites<Angles::OWN>>)
    ->Name("SmallSpritesAdd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawLargeSprites<Angles::OWN>>)
    ->Name("LargeSpritesSubAdd")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawLasers>)->Name("Lasers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<DrawShade>)->Name("FullScreenMultiply")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
