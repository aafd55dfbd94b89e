// DrawRotaGraph against a plain model of its rule: every screen pixel whose
// centre maps inside the picture takes the nearest picture pixel through the
// per-pixel blend. The renderer's windows, masks, gathers and wide kernels
// must give the same bytes at every instruction-set level, over random
// pictures, positions, angles, scales, modes, parameters and brightness.
#include <algorithm>
#include <cmath>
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
  std::vector<uint32_t> noise(SCREEN_WIDTH * SCREEN_HEIGHT);
  for (uint32_t& v : noise) v = gen() & 0xFFFFFF;
  const int background = LoadPicture("noise.bmp", SCREEN_WIDTH, SCREEN_HEIGHT, noise);
  ASSERT_GT(background, 0);

  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<>(lo, hi)(gen);
  };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(gen); };
  const int modes[] = {0, 1, 2, 3, 11, 5};
  std::vector<std::pair<const Picture*, Draw>> draws;
  for (int n = 0; n < 160; ++n) {
    Draw d;
    const bool far = n % 16 == 0;  // big and centred off the screen
    d.x = far ? pick(-3000, 3600) : pick(-120, 760);
    d.y = far ? pick(-3000, 3500) : pick(-120, 600);
    const int angleKind = pick(0, 3);
    d.angle = angleKind == 0   ? pick(-4, 4) * (std::numbers::pi / 2)  // quarter turns
              : angleKind == 1 ? uniform(-1e-3, 1e-3)
                               : uniform(-7, 7);
    const int scaleKind = pick(0, 9);
    d.scale = far              ? uniform(20, 80)
              : scaleKind < 3  ? 1.0
              : scaleKind == 3 ? (pick(0, 1) ? 1.0 / 65536 : 0.99 / 65536)
                               : uniform(0.2, 3.5);
    d.trans = pick(0, 1);
    d.turn = pick(0, 1);
    d.mode = modes[pick(0, 5)];
    const int paramKind = pick(0, 5);
    d.param = paramKind == 0 ? 255 : paramKind == 1 ? 0 : paramKind == 2 ? 300 : pick(-5, 255);
    const bool dim = pick(0, 2) == 0;
    d.brightR = dim ? pick(0, 255) : 255;
    d.brightG = dim ? pick(0, 255) : 255;
    d.brightB = dim ? pick(0, 255) : 255;
    draws.push_back({&pictures[pick(0, static_cast<int>(pictures.size()) - 1)], d});
  }

  // Each draw from the same frame at every level, against one model frame.
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  SetDrawBright(255, 255, 255);
  DrawGraph(0, 0, background, 0);
  std::vector<uint32_t> before = Frame(), expected = before;
  for (size_t n = 0; n < draws.size(); ++n) {
    const auto& [picture, d] = draws[n];
    DrawByTheRule(expected, *picture, d);
    rendertest::ForEachSimdLevel([&] {
      std::copy(before.begin(), before.end(), platform::MutableBackBuffer());
      SetDrawBlendMode(d.mode, d.param);
      SetDrawBright(d.brightR, d.brightG, d.brightB);
      ASSERT_EQ(DrawRotaGraph(d.x, d.y, d.scale, d.angle, picture->handle, d.trans, d.turn), 0);
      const uint32_t* got = platform::BackBuffer();
      if (std::equal(expected.begin(), expected.end(), got)) return;
      size_t i = std::mismatch(expected.begin(), expected.end(), got).first - expected.begin();
      FAIL() << std::hex << "pixel (" << std::dec << i % SCREEN_WIDTH << ", " << i / SCREEN_WIDTH
             << ") is " << std::hex << got[i] << ", not " << expected[i] << std::dec
             << ", after draw " << n << " of a " << picture->w << "x" << picture->h << " picture "
             << d;
    });
    if (HasFatalFailure()) return;
    before = expected;
  }
}

}  // namespace
