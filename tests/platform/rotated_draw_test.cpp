// DrawRotaGraph against a plain model of its rule: every screen pixel whose
// centre maps inside the picture takes the nearest picture pixel through the
// per-pixel blend. The renderer's row bounds, masks, gathers and wide kernels,
// its plain blit for upright draws and its kept copies of repeated draws must
// give the same bytes at every instruction-set level, over random pictures,
// positions, angles, scales, modes, parameters and brightness.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/render_fixture.h"

namespace {

using rendertest::Rgb;

// A picture as the renderer holds it: 0xAARRGGBB, A = 0 where keyed.
struct Picture {
  int handle = -1;
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
};

struct Draw {
  int x, y;
  double scale, angle;
  int trans, turn;
  int mode, param;
  int brightR, brightG, brightB;
};

std::ostream& operator<<(std::ostream& out, const Draw& d) {
  return out << "at (" << d.x << ", " << d.y << ") scale " << d.scale << " angle " << d.angle
             << " trans " << d.trans << " turn " << d.turn << " mode " << d.mode << " param "
             << d.param << " bright (" << d.brightR << ", " << d.brightG << ", " << d.brightB
             << ")";
}

// The rule, pixel by pixel over a generous box around (x, y).
void DrawByTheRule(std::vector<uint32_t>& frame, const Picture& p, const Draw& d) {
  if (!std::isfinite(d.scale) || !std::isfinite(d.angle) || !(d.scale >= 1.0 / 65536)) return;
  const double c = std::cos(d.angle), s = std::sin(d.angle);
  auto fixed = [](double v) { return static_cast<__int128>(std::llround(v * 4294967296.0)); };
  const __int128 dux = fixed(c / d.scale), duy = fixed(s / d.scale);
  const __int128 dvx = fixed(-s / d.scale), dvy = fixed(c / d.scale);
  const __int128 u0 = fixed(p.w / 2.0 + (0.5 * c + 0.5 * s) / d.scale);
  const __int128 v0 = fixed(p.h / 2.0 + (-0.5 * s + 0.5 * c) / d.scale);
  const __int128 limitU = static_cast<__int128>(p.w) << 32;
  const __int128 limitV = static_cast<__int128>(p.h) << 32;
  const uint32_t param = static_cast<uint32_t>(std::clamp(d.param, 0, 255));
  const uint32_t bright[3] = {static_cast<uint32_t>(d.brightR), static_cast<uint32_t>(d.brightG),
                              static_cast<uint32_t>(d.brightB)};
  const double reach = (p.w + p.h) * d.scale + 4;
  const int left = static_cast<int>(std::max(0.0, std::floor(d.x - reach)));
  const int right = static_cast<int>(std::min<double>(SCREEN_WIDTH, std::ceil(d.x + reach)));
  const int top = static_cast<int>(std::max(0.0, std::floor(d.y - reach)));
  const int bottom = static_cast<int>(std::min<double>(SCREEN_HEIGHT, std::ceil(d.y + reach)));
  for (int py = top; py < bottom; ++py) {
    for (int px = left; px < right; ++px) {
      const __int128 i = px - d.x, j = py - d.y;
      const __int128 u = u0 + i * dux + j * duy, v = v0 + i * dvx + j * dvy;
      if (u < 0 || u >= limitU || v < 0 || v >= limitV) continue;
      int sx = static_cast<int>(u >> 32), sy = static_cast<int>(v >> 32);
      if (d.turn) sx = p.w - 1 - sx;
      uint32_t& dst = frame[static_cast<size_t>(py) * SCREEN_WIDTH + px];
      dst = rendertest::BlendByTheRule(p.pixels[static_cast<size_t>(sy) * p.w + sx], dst,
                                       d.trans != 0, d.mode, param, bright);
    }
  }
}

class RotatedDrawTest : public rendertest::RenderFixture {
 protected:
  // Draws d from the frame `before` and expects the model's frame; on a
  // mismatch names the first pixel that differs.
  void ExpectDraw(const std::vector<uint32_t>& before, const std::vector<uint32_t>& expected,
                  const Picture& picture, const Draw& d, size_t n) {
    std::copy(before.begin(), before.end(), platform::MutableBackBuffer());
    SetDrawBlendMode(d.mode, d.param);
    SetDrawBright(d.brightR, d.brightG, d.brightB);
    ASSERT_EQ(DrawRotaGraph(d.x, d.y, d.scale, d.angle, picture.handle, d.trans, d.turn), 0);
    const uint32_t* got = platform::BackBuffer();
    if (std::equal(expected.begin(), expected.end(), got)) return;
    size_t i = std::mismatch(expected.begin(), expected.end(), got).first - expected.begin();
    FAIL() << std::hex << "pixel (" << std::dec << i % SCREEN_WIDTH << ", " << i / SCREEN_WIDTH
           << ") is " << std::hex << got[i] << ", not " << expected[i] << std::dec
           << ", after draw " << n << " of a " << picture.w << "x" << picture.h << " picture " << d;
  }

  // A frame of random colours drawn as the starting frame.
  void DrawNoise(std::mt19937& gen) {
    std::vector<uint32_t> noise(SCREEN_WIDTH * SCREEN_HEIGHT);
    for (uint32_t& v : noise) v = gen() & 0xFFFFFF;
    const int background = LoadPicture("noise.bmp", SCREEN_WIDTH, SCREEN_HEIGHT, noise);
    ASSERT_GT(background, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    DrawGraph(0, 0, background, 0);
  }

  // A random blend state and transparency flag for a draw.
  static void RandomBlend(Draw& d, std::mt19937& gen) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(gen); };
    const int modes[] = {0, 1, 2, 3, 11, 5};
    d.trans = pick(0, 1);
    d.mode = modes[pick(0, 5)];
    const int paramKind = pick(0, 5);
    d.param = paramKind == 0 ? 255 : paramKind == 1 ? 0 : paramKind == 2 ? 300 : pick(-5, 255);
    const bool dim = pick(0, 2) == 0;
    d.brightR = dim ? pick(0, 255) : 255;
    d.brightG = dim ? pick(0, 255) : 255;
    d.brightB = dim ? pick(0, 255) : 255;
  }

  // Random colours, about a quarter of them the key colour.
  Picture MakePicture(const std::string& name, int w, int h, std::mt19937& gen) {
    Picture p;
    p.w = w;
    p.h = h;
    std::vector<uint32_t> rgb(static_cast<size_t>(w) * h);
    for (uint32_t& v : rgb) v = gen() % 4 == 0 ? KEY : gen() & 0xFFFFFF;
    p.handle = LoadPicture(name, w, h, rgb);
    for (uint32_t v : rgb) p.pixels.push_back(v == KEY ? v : 0xFF000000u | v);
    return p;
  }

  static constexpr uint32_t KEY = Rgb(0, 255, 0);
};

TEST_F(RotatedDrawTest, EveryPathFollowsTheRule) {
  std::mt19937 gen(2024);
  SetTransColor(0, 255, 0);
  // Odd and even sides, one-pixel lines, a picture wider than the screen.
  const std::pair<int, int> sizes[] = {{1, 1},   {2, 1},   {3, 5},   {13, 9},  {32, 32},
                                       {31, 17}, {96, 96}, {64, 40}, {700, 9}, {5, 200}};
  std::vector<Picture> pictures;
  for (auto [w, h] : sizes) {
    pictures.push_back(MakePicture("p" + std::to_string(pictures.size()) + ".bmp", w, h, gen));
    ASSERT_GT(pictures.back().handle, 0);
  }
  // A cell of a sheet: its rows are longer than the cell.
  {
    Picture sheet = MakePicture("sheet.bmp", 45, 20, gen);
    int cells[6];
    ASSERT_EQ(LoadDivGraph("sheet.bmp", 6, 3, 2, 15, 10, cells), 0);
    Picture cell;
    cell.handle = cells[4];  // column 1, row 1
    cell.w = 15;
    cell.h = 10;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 15; ++x) cell.pixels.push_back(sheet.pixels[(10 + y) * 45 + 15 + x]);
    pictures.push_back(cell);
  }
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<>(lo, hi)(gen);
  };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(gen); };
  std::vector<std::pair<const Picture*, Draw>> draws;
  for (int n = 0; n < 160; ++n) {
    Draw d;
    const bool far = n % 16 == 0;  // big and centred off the screen
    d.x = far ? pick(-3000, 3600) : pick(-120, 760);
    d.y = far ? pick(-3000, 3500) : pick(-120, 600);
    // Upright and half-turned draws, tilts too small to move a sample (the
    // plain blit's cases), small tilts, and any angle.
    const int angleKind = pick(0, 5);
    d.angle = angleKind == 0   ? pick(-4, 4) * (std::numbers::pi / 2)  // quarter turns
              : angleKind == 1 ? 0.0
              : angleKind == 2 ? uniform(-1e-11, 1e-11)
              : angleKind == 3 ? uniform(-1e-3, 1e-3)
                               : uniform(-7, 7);
    const int scaleKind = pick(0, 9);
    d.scale = far              ? uniform(20, 80)
              : scaleKind < 3  ? 1.0
              : scaleKind == 3 ? (pick(0, 1) ? 1.0 / 65536 : 0.99 / 65536)
                               : uniform(0.2, 3.5);
    d.turn = pick(0, 1);
    RandomBlend(d, gen);
    draws.push_back({&pictures[pick(0, static_cast<int>(pictures.size()) - 1)], d});
  }

  // Each draw from the same frame at every level, against one model frame.
  // Kept copies are forgotten before each, so that every level draws directly.
  DrawNoise(gen);
  std::vector<uint32_t> before = Frame(), expected = before;
  for (size_t n = 0; n < draws.size(); ++n) {
    const auto& [picture, d] = draws[n];
    DrawByTheRule(expected, *picture, d);
    rendertest::ForEachSimdLevel([&] {
      platform::ForgetKeptRotations();
      ExpectDraw(before, expected, *picture, d, n);
    });
    if (HasFatalFailure()) return;
    before = expected;
  }
}

// A rotated draw that comes again and again is kept: the first comings draw
// directly, the next keeps its samples and the later ones blend the kept
// copy, at other places (some cut by the screen's edges), turned or not, in
// any blend state. Every one must give the model's bytes, at every level.
TEST_F(RotatedDrawTest, RepeatedDrawsFollowTheRule) {
  std::mt19937 gen(77);
  SetTransColor(0, 255, 0);
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 5}, {13, 9}, {32, 32}, {31, 17}, {64, 40}};
  std::vector<Picture> pictures;
  for (auto [w, h] : sizes) {
    pictures.push_back(MakePicture("p" + std::to_string(pictures.size()) + ".bmp", w, h, gen));
    ASSERT_GT(pictures.back().handle, 0);
  }
  DrawNoise(gen);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<>(lo, hi)(gen);
  };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(gen); };
  struct Repeated {
    const Picture* picture;
    double angle, scale;
    int turn;
  };
  std::vector<Repeated> keys;
  for (int n = 0; n < 12; ++n) {
    keys.push_back({&pictures[pick(0, static_cast<int>(pictures.size()) - 1)], uniform(-7, 7),
                    pick(0, 2) ? 1.0 : uniform(0.3, 2.5), pick(0, 1)});
  }
  const std::vector<uint32_t> start = Frame();
  rendertest::ForEachSimdLevel([&] {
    platform::ForgetKeptRotations();
    std::mt19937 drawGen(5);  // the same draws at every level
    std::vector<uint32_t> before = start, expected = start;
    size_t n = 0;
    for (int round = 0; round < 6; ++round) {
      for (const Repeated& key : keys) {
        // The same key with the turn flipped is a key of its own.
        for (int flip = 0; flip < 2; ++flip) {
          Draw d;
          // Centred on the screen, so that no draw is skipped whole.
          d.x = std::uniform_int_distribution<>(0, SCREEN_WIDTH - 1)(drawGen);
          d.y = std::uniform_int_distribution<>(0, SCREEN_HEIGHT - 1)(drawGen);
          d.scale = key.scale;
          d.angle = key.angle;
          d.turn = key.turn ^ flip;
          RandomBlend(d, drawGen);
          if (d.param <= 0) d.param = 128;  // P = 0 under a blend draws nothing
          DrawByTheRule(expected, *key.picture, d);
          ExpectDraw(before, expected, *key.picture, d, n++);
          if (HasFatalFailure()) return;
          before = expected;
        }
      }
    }
    // Every key and its flip was kept once and drawn from the copy after.
    const platform::KeptRotationCounts counts = platform::CountKeptRotations();
    EXPECT_EQ(counts.kept, 2 * keys.size());
    EXPECT_GE(counts.reused, 2 * keys.size());
  });
}

// A kept draw is never taken for other pixels: not after a capture into the
// picture (nor into another cell of its sheet), nor for a picture loaded
// after it was deleted, whose handle may share its slot.
TEST_F(RotatedDrawTest, KeptDrawsFollowThePicturesPixels) {
  std::mt19937 gen(9);
  SetTransColor(0, 255, 0);
  const Draw d{300, 200, 1.0, 0.4, 1, 0, 0, 0, 255, 255, 255};
  auto drawAndExpect = [&](const Picture& p, int times) {
    for (int i = 0; i < times; ++i) {
      ClearDrawScreen();
      std::vector<uint32_t> before = Frame(), expected = before;
      DrawByTheRule(expected, p, d);
      ExpectDraw(before, expected, p, d, static_cast<size_t>(i));
    }
  };
  // A made picture, captured into twice.
  Picture made;
  made.w = 24;
  made.h = 16;
  made.handle = MakeGraph(made.w, made.h);
  ASSERT_GT(made.handle, 0);
  for (int capture = 0; capture < 2; ++capture) {
    SCOPED_TRACE(testing::Message() << "capture " << capture);
    DrawNoise(gen);
    ASSERT_EQ(GetDrawScreenGraph(100, 50, 100 + made.w, 50 + made.h, made.handle), 0);
    made.pixels.clear();
    for (int y = 0; y < made.h; ++y)
      for (int x = 0; x < made.w; ++x) made.pixels.push_back(0xFF000000u | Pixel(100 + x, 50 + y));
    drawAndExpect(made, 5);
  }
  // Two cells of a sheet; a capture into one changes it alone.
  Picture sheet = MakePicture("sheet.bmp", 20, 10, gen);
  int cells[2];
  ASSERT_EQ(LoadDivGraph("sheet.bmp", 2, 2, 1, 10, 10, cells), 0);
  Picture cell[2];
  for (int c = 0; c < 2; ++c) {
    cell[c].handle = cells[c];
    cell[c].w = cell[c].h = 10;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) cell[c].pixels.push_back(sheet.pixels[y * 20 + c * 10 + x]);
    drawAndExpect(cell[c], 4);
  }
  DrawNoise(gen);
  ASSERT_EQ(GetDrawScreenGraph(7, 9, 17, 19, cells[1]), 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) cell[1].pixels[y * 10 + x] = 0xFF000000u | Pixel(7 + x, 9 + y);
  drawAndExpect(cell[0], 2);
  drawAndExpect(cell[1], 4);
  // A picture deleted after it was kept, and another loaded in its place.
  Picture first = MakePicture("first.bmp", 12, 12, gen);
  drawAndExpect(first, 4);
  const uint64_t reusedBefore = platform::CountKeptRotations().reused;
  ASSERT_EQ(DeleteGraph(first.handle), 0);
  EXPECT_EQ(DrawRotaGraph(d.x, d.y, d.scale, d.angle, first.handle, d.trans, d.turn), -1);
  Picture second = MakePicture("second.bmp", 12, 12, gen);
  drawAndExpect(second, 1);
  EXPECT_EQ(platform::CountKeptRotations().reused, reusedBefore);
}

// The row bounds and kernels under maps whose steps are whole multiples of a
// quarter pixel: a row's run then often ends exactly on a picture edge, which
// angles from cos and sin all but never hit. Each row's run, its samples and
// the drawn box must match a test of every pixel, at every level.
TEST_F(RotatedDrawTest, ExactEdgesOfRowRuns) {
  std::mt19937 gen(31);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(gen); };
  constexpr int64_t QUARTER = int64_t{1} << 30;
  const int w = 7, h = 5, stride = 9;  // a cell of a wider image
  std::vector<uint32_t> image(static_cast<size_t>(stride) * h);
  for (uint32_t& v : image) v = 0xFF000000u | (gen() & 0xFFFFFF);
  std::vector<uint32_t> start(SCREEN_WIDTH * SCREEN_HEIGHT);
  for (uint32_t& v : start) v = gen() & 0xFFFFFF;
  const size_t frameBytes = start.size() * sizeof(uint32_t);
  std::vector<uint32_t> expected = start;  // the box is put back after each map
  for (int n = 0; n < 300; ++n) {
    platform::SampledDraw g;
    g.origin = image.data();
    g.stride = stride;
    g.width = w;
    g.height = h;
    g.left = 100;
    g.top = 90;
    g.right = g.left + pick(1, 40);
    g.bottom = g.top + pick(1, 40);
    // Mostly quarter pixels; now and then a step one unit off.
    auto step = [&] { return pick(-8, 8) * QUARTER + (pick(0, 5) == 0 ? pick(-1, 1) : 0); };
    g.dux = step();
    g.dvx = step();
    g.duy = step();
    g.dvy = step();
    g.u = pick(-40, 40) * QUARTER + (pick(0, 5) == 0 ? pick(-1, 1) : 0);
    g.v = pick(-40, 40) * QUARTER + (pick(0, 5) == 0 ? pick(-1, 1) : 0);
    const bool turn = pick(0, 1) != 0;
    auto sampleAt = [&](int i, int j, uint32_t& out) {
      const int64_t u = g.u + i * g.dux + j * g.duy, v = g.v + i * g.dvx + j * g.dvy;
      if (u < 0 || u >= int64_t{w} << 32 || v < 0 || v >= int64_t{h} << 32) return false;
      const int64_t x = u >> 32, y = v >> 32;
      out = image[static_cast<size_t>(y * stride + (turn ? w - 1 - x : x))];
      return true;
    };
    SCOPED_TRACE(testing::Message() << "map " << n << ": u " << g.u << " v " << g.v << " du "
                                    << g.dux << "," << g.duy << " dv " << g.dvx << "," << g.dvy
                                    << " box " << g.right - g.left << "x" << g.bottom - g.top);
    // The runs and their samples.
    std::vector<platform::SampleRun> runs(static_cast<size_t>(g.bottom - g.top));
    const int64_t total = platform::FindSampleRuns(g, runs.data());
    std::vector<uint32_t> samples(static_cast<size_t>(total));
    platform::TakeSamples(g, turn, runs.data(), samples.data());
    size_t at = 0;
    for (int j = 0; j < g.bottom - g.top; ++j) {
      for (int i = 0; i < g.right - g.left; ++i) {
        uint32_t expected = 0;
        const bool inside = sampleAt(i, j, expected);
        const bool inRun = i >= runs[j].lo && i < runs[j].lo + runs[j].count;
        ASSERT_EQ(inRun, inside) << "row " << j << " column " << i;
        if (inside) {
          ASSERT_EQ(samples[at++], expected) << "row " << j << " column " << i;
        }
      }
    }
    // The kernels, drawing the box over noise.
    for (int j = 0; j < g.bottom - g.top; ++j)
      for (int i = 0; i < g.right - g.left; ++i) {
        uint32_t s;
        if (sampleAt(i, j, s)) expected[(g.top + j) * SCREEN_WIDTH + g.left + i] = s & 0xFFFFFF;
      }
    rendertest::ForEachSimdLevel([&] {
      std::memcpy(platform::MutableBackBuffer(), start.data(), frameBytes);
      platform::DrawSampled(g, false, turn, platform::CurrentBlend());
      ASSERT_EQ(std::memcmp(expected.data(), platform::BackBuffer(), frameBytes), 0);
    });
    if (HasFatalFailure()) return;
    for (int j = g.top; j < g.bottom; ++j)
      std::copy(&start[j * SCREEN_WIDTH + g.left], &start[j * SCREEN_WIDTH + g.right],
                &expected[j * SCREEN_WIDTH + g.left]);
  }
}

// Kept draws fill a ring of fixed size: once the newest have overwritten the
// oldest, those are drawn directly again, and kept again if they keep coming.
TEST_F(RotatedDrawTest, OverwrittenKeptDrawsAreDrawnAgain) {
  std::mt19937 gen(3);
  SetTransColor(0, 255, 0);
  const Picture p = MakePicture("big.bmp", 200, 200, gen);
  // Far enough left that only a strip shows: keeping samples the whole
  // picture, drawing touches a few columns.
  auto keyed = [](int key) {
    return Draw{-95, 240, 1.0, 0.3 + 0.001 * key, 0, 0, 0, 0, 255, 255, 255};
  };
  auto draw = [&](int key) {
    const Draw d = keyed(key);
    DrawRotaGraph(d.x, d.y, d.scale, d.angle, p.handle, d.trans, d.turn);
  };
  auto drawAndExpect = [&](int key) {
    ClearDrawScreen();
    std::vector<uint32_t> before = Frame(), expected = before;
    DrawByTheRule(expected, p, keyed(key));
    ExpectDraw(before, expected, p, keyed(key), static_cast<size_t>(key));
  };
  // 40 thousand samples each: 240 of them are more than the ring holds. A
  // frame for each (a frame takes a bounded part of the ring's first lap).
  const int keys = 240;
  for (int key = 0; key < keys; ++key) {
    ClearDrawScreen();
    for (int time = 0; time < 3; ++time) draw(key);
  }
  EXPECT_EQ(platform::CountKeptRotations().kept, static_cast<uint64_t>(keys));
  // The newest is still kept; the oldest is drawn directly, then kept anew.
  uint64_t reused = platform::CountKeptRotations().reused;
  drawAndExpect(keys - 1);
  EXPECT_EQ(platform::CountKeptRotations().reused, ++reused);
  for (int time = 0; time < 3; ++time) drawAndExpect(0);
  EXPECT_EQ(platform::CountKeptRotations().reused, reused);
  EXPECT_EQ(platform::CountKeptRotations().kept, static_cast<uint64_t>(keys) + 1);
  drawAndExpect(0);
  EXPECT_EQ(platform::CountKeptRotations().reused, reused + 1);
}

}  // namespace
