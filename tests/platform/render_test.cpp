// The renderer's exact rules: the blend pipeline, drawing state and shapes.
#include "platform/render.h"
#include "platform/backend.h"
#include "platform/word_hash.h"

#include <png.h>

#include <cmath>
#include <random>

#include "platform/render_fixture.h"

namespace {

using rendertest::Rgb;

class RenderTest : public rendertest::RenderFixture {};

// One blend check: the destination colour is laid down first, then the source is drawn under mode,
// param and the per-channel brightness, and the single pixel at (0, 0) must equal expected.
struct BlendCase {
  const char* name;
  int mode, param;
  int brightR, brightG, brightB;
  uint32_t src, dst, expected;
};

// Worked case "alpha 128": a = 128, so red (200*128 + 0*127)/255 = 100.4 gives 100 and blue (0*128
// + 255*127)/255 gives 127. For "mul 128", red 200*(128*128 + 255*127)/65025 = 150. A param
// outside 0..255 is clamped before use. Brightness scales the source first: 100*128/255 gives 50.
const BlendCase BLEND_CASES[] = {
    {"alpha 128", 1, 128, 255, 255, 255, Rgb(200, 100, 0), Rgb(0, 50, 255), Rgb(100, 75, 127)},
    {"add 128", 2, 128, 255, 255, 255, Rgb(200, 100, 0), Rgb(100, 200, 255), Rgb(200, 250, 255)},
    {"sub 255", 3, 255, 255, 255, 255, Rgb(30, 250, 0), Rgb(100, 200, 50), Rgb(70, 0, 50)},
    {"mul 255", 11, 255, 255, 255, 255, Rgb(128, 255, 0), Rgb(200, 100, 255), Rgb(100, 100, 0)},
    {"mul 128", 11, 128, 255, 255, 255, Rgb(128, 255, 0), Rgb(200, 100, 255), Rgb(150, 100, 127)},
    {"mul 0", 11, 0, 255, 255, 255, Rgb(128, 255, 0), Rgb(200, 100, 255), Rgb(200, 100, 255)},
    {"alpha 300 acts as 255", 1, 300, 255, 255, 255, Rgb(200, 100, 0), Rgb(0, 50, 255),
     Rgb(200, 100, 0)},
    {"alpha -5 acts as 0", 1, -5, 255, 255, 255, Rgb(200, 100, 0), Rgb(0, 50, 255),
     Rgb(0, 50, 255)},
    {"add 1040 acts as 255", 2, 1040, 255, 255, 255, Rgb(200, 100, 0), Rgb(100, 200, 255),
     Rgb(255, 255, 255)},
    {"bright on no blend", 0, 0, 128, 255, 0, Rgb(100, 100, 100), Rgb(9, 9, 9), Rgb(50, 100, 0)},
    {"bright with sub", 3, 255, 0, 255, 255, Rgb(255, 255, 255), Rgb(200, 200, 200),
     Rgb(200, 0, 0)},
    {"unknown mode acts as none", 7, 100, 255, 255, 255, Rgb(1, 2, 3), Rgb(200, 200, 200),
     Rgb(1, 2, 3)},
};

// Every case, drawn both as a picture pixel and as a box: shapes go through
// the same pipeline as pictures.
TEST_F(RenderTest, BlendModesParametersAndBrightness) {
  for (const BlendCase& c : BLEND_CASES) {
    SCOPED_TRACE(c.name);
    ClearDrawScreen();
    // The picture is rewritten and reloaded under the same name for every case, then deleted at
    // the end of the case.
    int picture = LoadPicture("src.bmp", 1, 1, {c.src});
    ASSERT_GT(picture, 0);
    for (int viaBox = 0; viaBox < 2; ++viaBox) {
      // No blend at full brightness, so the destination pixel is written exactly as c.dst before
      // the blended draw.
      SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
      SetDrawBright(255, 255, 255);
      DrawBox(0, 0, 1, 1, c.dst, 1);
      SetDrawBlendMode(c.mode, c.param);
      SetDrawBright(c.brightR, c.brightG, c.brightB);
      if (viaBox) {
        DrawBox(0, 0, 1, 1, c.src, 1);
      } else {
        DrawGraph(0, 0, picture, 1);
      }
      EXPECT_EQ(Pixel(0, 0), c.expected) << (viaBox ? "box" : "picture");
    }
    DeleteGraph(picture);
  }
}

// The pipeline against the formulas written with real division and rounding,
// over random colours, alphas, weights and brightness, for every mode, through
// the picture span and the colour span, on spans of every length (the wide and
// the one-pixel paths must agree), at every instruction-set level.
TEST_F(RenderTest, SpansMatchTheFormulasWithRealRounding) {
  // The generator is seeded inside the body, so every instruction-set level sees the same trials.
  rendertest::ForEachSimdLevel([] {
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    auto randomRgb = [&] {
      return Rgb(static_cast<uint32_t>(byte(gen)), static_cast<uint32_t>(byte(gen)),
                 static_cast<uint32_t>(byte(gen)));
    };
    const int modes[] = {0, 1, 2, 3, 11};
    for (int mode : modes) {
      for (int trial = 0; trial < 600; ++trial) {
        platform::BlendState b;
        b.mode = mode;
        // Every seventh trial uses param 255; the others draw a random weight.
        b.param = static_cast<uint32_t>(trial % 7 == 0 ? 255 : byte(gen));
        // Two trials in three dim the channels; the rest keep full brightness.
        bool dim = trial % 3 != 0;
        b.brightR = static_cast<uint32_t>(dim ? byte(gen) : 255);
        b.brightG = static_cast<uint32_t>(dim ? byte(gen) : 255);
        b.brightB = static_cast<uint32_t>(dim ? byte(gen) : 255);
        // The state is built by hand, so brightFull has to match the three channel values.
        b.brightFull = b.brightR == 255 && b.brightG == 255 && b.brightB == 255;
        const uint32_t bright[3] = {b.brightR, b.brightG, b.brightB};
        bool trans = trial % 2 == 0;
        // Lengths run from 1 to 23 pixels, so both the wide path and any leftover single pixels
        // are exercised.
        int count = 1 + trial % 23;
        // Pictures hold A = 255 or, where keyed, 0; other alphas must blend
        // by the rule too.
        bool anyAlpha = trial % 5 == 0;
        uint32_t color = randomRgb();
        std::vector<uint32_t> src(count), dst(count);
        for (int i = 0; i < count; ++i) {
          uint32_t alpha =
              anyAlpha ? static_cast<uint32_t>(byte(gen)) : (byte(gen) % 4 == 0 ? 0u : 255u);
          src[i] = (alpha << 24) | randomRgb();
          dst[i] = randomRgb();
        }

        std::vector<uint32_t> got = dst;
        // BlendSpan blends src into the copy of dst in place, and each result is compared with the
        // rule.
        platform::BlendSpan(got.data(), src.data(), count, trans, b);
        for (int i = 0; i < count; ++i) {
          ASSERT_EQ(got[i],
                    rendertest::BlendByTheRule(src[i], dst[i], trans, mode, b.param, bright))
              << "mode " << mode << " param " << b.param << " pixel " << i << " of " << count
              << std::hex << " src " << src[i] << " dst " << dst[i];
        }
        got = dst;
        platform::FillSpan(got.data(), color, count, b);
        for (int i = 0; i < count; ++i) {
          // A fill colour is taken as fully opaque and is never keyed, so the rule gets alpha 255
          // and trans false.
          ASSERT_EQ(got[i], rendertest::BlendByTheRule(0xFF000000u | color, dst[i], false, mode,
                                                       b.param, bright))
              << "fill, mode " << mode;
        }
      }
    }
  });
}

TEST_F(RenderTest, StateSurvivesClearAndFlip) {
  // The blend and brightness are set before the clear and the flip, so the box below shows whether
  // they were kept.
  SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
  SetDrawBright(128, 255, 0);
  ClearDrawScreen();
  ScreenFlip();
  platform::CopyBackToFront();
  DrawBox(0, 0, 1, 1, Rgb(100, 100, 100), 1);
  // add at 128 of (50, 100, 0) onto black
  EXPECT_EQ(Pixel(0, 0), Rgb(25, 50, 0));
}

// With the pixels off nothing reaches the back buffer, but the drawing
// state still changes and handles are still checked.
TEST_F(RenderTest, PixelsOffDrawNothingAndKeepTheState) {
  Fill(Rgb(1, 2, 3));
  platform::SetPixelsOff(true);
  DrawBox(0, 0, 10, 10, Rgb(100, 100, 100), 1);
  DrawCircle(50, 50, 5, Rgb(100, 100, 100), 1);
  DrawLine(0, 0, 30, 30, Rgb(100, 100, 100));
  DrawTriangle(0, 0, 30, 0, 0, 30, Rgb(100, 100, 100), 1);
  DrawString(0, 40, "wivel", Rgb(255, 255, 255));
  // Even with the pixels off, an unknown handle is still rejected with -1.
  EXPECT_EQ(DrawGraph(0, 0, 12345, 1), -1);
  ClearDrawScreen();
  SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
  platform::SetPixelsOff(false);
  // The sampled points keep the fill colour, so neither the shapes, the string nor the clear
  // reached the back buffer.
  for (int x : {0, 5, 30, 50}) EXPECT_EQ(Pixel(x, x / 2), Rgb(1, 2, 3)) << x;
  DrawBox(0, 0, 1, 1, Rgb(100, 100, 100), 1);
  EXPECT_EQ(Pixel(0, 0), Rgb(51, 52, 53));   // added at 128
}

TEST_F(RenderTest, ClearAndFlipMoveWholeFrames) {
  Fill(Rgb(1, 2, 3));
  platform::CopyBackToFront();
  // The last pixel shows that the whole frame was copied to the front.
  EXPECT_EQ(platform::FrontBuffer()[SCREEN_WIDTH * SCREEN_HEIGHT - 1], Rgb(1, 2, 3));
  ClearDrawScreen();
  EXPECT_TRUE(LitPixels().empty());
  // Clearing touches only the back buffer; the front keeps the copied frame.
  EXPECT_EQ(platform::FrontBuffer()[0], Rgb(1, 2, 3));
}

TEST_F(RenderTest, GetColorPacksWhateverTheDepth) {
  // Asking for a 16-bit mode still gives colours packed as 8 bits per channel.
  SetGraphMode(640, 480, 16, 60);
  EXPECT_EQ(GetColor(255, 255, 255), 0xFFFFFFu);
  EXPECT_EQ(GetColor(1, 2, 3), 0x010203u);
}

// pixels is the number of non-black pixels the draw leaves on a cleared screen.
struct ShapeCase {
  const char* name;
  void (*draw)();
  size_t pixels;
};

TEST_F(RenderTest, ShapeCoverage) {
  // Boxes exclude their right and bottom edges: (10,10)-(12,13) covers 2*3 = 6 pixels. The 4x3
  // outline covers 12 - 2 interior = 10. The clipped box keeps x 0..1 and y 0..2, which is 6. A
  // line excludes its end point, so 0 to 5 lights 5 pixels and a point line lights none.
  const ShapeCase cases[] = {
      {"box", [] { DrawBox(10, 10, 12, 13, 0xFFFFFF, 1); }, 6},
      {"empty box", [] { DrawBox(10, 10, 10, 13, 0xFFFFFF, 1); }, 0},
      {"reversed box", [] { DrawBox(12, 13, 10, 10, 0xFFFFFF, 1); }, 0},
      {"box outline", [] { DrawBox(10, 10, 14, 13, 0xFFFFFF, 0); }, 10},
      {"box clipped", [] { DrawBox(-5, -5, 2, 3, 0xFFFFFF, 1); }, 6},
      {"circle", [] { DrawCircle(50, 50, 10, 0xFFFFFF, 1); }, 316},
      {"circle radius 0", [] { DrawCircle(50, 50, 0, 0xFFFFFF, 1); }, 0},
      {"line", [] { DrawLine(0, 0, 5, 0, 0xFFFFFF); }, 5},
      {"point line", [] { DrawLine(3, 3, 3, 3, 0xFFFFFF); }, 0},
      {"triangle", [] { DrawTriangle(0, 0, 4, 0, 0, 4, 0xFFFFFF, 1); }, 6},
      {"triangle other order", [] { DrawTriangle(0, 0, 0, 4, 4, 0, 0xFFFFFF, 1); }, 6},
      {"flat triangle", [] { DrawTriangle(0, 0, 4, 0, 8, 0, 0xFFFFFF, 1); }, 0},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawScreen();
    c.draw();
    EXPECT_EQ(LitPixels().size(), c.pixels);
  }
}

TEST_F(RenderTest, ShapesCoverTheRightPixels) {
  DrawBox(10, 10, 12, 13, 0xFFFFFF, 1);
  std::set<std::pair<int, int>> box;
  for (int y = 10; y < 13; ++y)
    for (int x = 10; x < 12; ++x) box.insert({x, y});
  EXPECT_EQ(LitPixels(), box);

  ClearDrawScreen();
  DrawLine(0, 0, 5, 0, 0xFFFFFF);
  EXPECT_EQ(LitPixels(), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));

  // Both vertex orders give the pixels with px + py <= 2 (the long edge's
  // centres at px + py = 3 lie on a bottom-right edge and stay out).
  std::set<std::pair<int, int>> corner;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if (x + y <= 2) corner.insert({x, y});
  ClearDrawScreen();
  DrawTriangle(0, 0, 4, 0, 0, 4, 0xFFFFFF, 1);
  EXPECT_EQ(LitPixels(), corner);
  ClearDrawScreen();
  DrawTriangle(4, 0, 0, 0, 0, 4, 0xFFFFFF, 1);
  EXPECT_EQ(LitPixels(), corner);

  // A disc is symmetric about its centre corner.
  ClearDrawScreen();
  DrawCircle(50, 50, 10, 0xFFFFFF, 1);
  // The disc is centred on the corner at (50, 50), so pixel x mirrors to 99 - x, and likewise for
  // y.
  for (const auto& [x, y] : LitPixels()) EXPECT_NE(Pixel(99 - x, 99 - y), 0u) << x << "," << y;
}

// Adjacent triangles sharing an edge cover every pixel of their union once.
TEST_F(RenderTest, SharedTriangleEdgesDrawOnce) {
  SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
  // The two triangles split the 9x7 rectangle along its diagonal. Under add at 255, a pixel drawn
  // twice would read red 200 instead of 100.
  DrawTriangle(0, 0, 9, 0, 0, 7, Rgb(100, 0, 0), 1);
  DrawTriangle(9, 0, 9, 7, 0, 7, Rgb(100, 0, 0), 1);
  auto lit = LitPixels();
  // The union covers 9*7 = 63 pixels.
  EXPECT_EQ(lit.size(), 63u);
  for (const auto& [x, y] : lit) EXPECT_EQ(Pixel(x, y), Rgb(100, 0, 0)) << x << "," << y;
}

// Outlines draw each border pixel once, which blending would show.
TEST_F(RenderTest, OutlinesDrawEachPixelOnce) {
  SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
  DrawBox(10, 10, 14, 13, Rgb(100, 0, 0), 0);
  DrawCircle(100, 100, 12, Rgb(100, 0, 0), 0);
  DrawTriangle(200, 200, 230, 210, 205, 240, Rgb(100, 0, 0), 0);
  // Under add at 255, any border pixel drawn twice would read 200 rather than 100.
  for (const auto& [x, y] : LitPixels()) EXPECT_EQ(Pixel(x, y), Rgb(100, 0, 0)) << x << "," << y;
  EXPECT_EQ(Pixel(100, 100), 0u);  // hollow
}

// Far-away and huge coordinates clip without overflow or long loops.
TEST_F(RenderTest, ExtremeCoordinatesClip) {
  const int big = 2147483647, small = -2147483647 - 1;
  DrawBox(small, small, big, big, Rgb(1, 0, 0), 1);
  // A box spanning the whole int range must light every screen pixel exactly.
  EXPECT_EQ(LitPixels().size(), size_t{SCREEN_WIDTH * SCREEN_HEIGHT});
  ClearDrawScreen();
  DrawLine(small, 5, big, 5, 0xFFFFFF);
  EXPECT_EQ(LitPixels().size(), size_t{SCREEN_WIDTH});
  ClearDrawScreen();
  // A disc of radius INT_MAX centred on the screen covers every pixel.
  DrawCircle(320, 240, big, 0xFFFFFF, 1);
  EXPECT_EQ(LitPixels().size(), size_t{SCREEN_WIDTH * SCREEN_HEIGHT});
  ClearDrawScreen();
  // These draws are checked only for returning at all: no count is expected.
  DrawCircle(big, big, big, 0xFFFFFF, 0);
  DrawTriangle(small, small, big, small, small, big, 0xFFFFFF, 1);
  DrawLine(small, small, big, big, 0xFFFFFF);
  SUCCEED();
}

}  // namespace

namespace {

class FrameOutputTest : public rendertest::RenderFixture {};

// Traces keep the frame hash, so its value for a black frame is pinned here;
// one pixel's lowest and highest bits each move it.
TEST_F(FrameOutputTest, HashFrameIsPinnedAndSeesEveryPixel) {
  const uint64_t black = platform::HashFrame(platform::BackBuffer());
  // The black frame's hash is fixed, so any change to the hashing shows up here.
  EXPECT_EQ(black, 0xa4b7ba796ffe562aull);
  // HashFrame must equal HashBytes over the frame's 4 bytes per pixel.
  EXPECT_EQ(black, platform::HashBytes(platform::BackBuffer(), 4u * SCREEN_WIDTH * SCREEN_HEIGHT));
  // The bottom-right pixel gets only the lowest blue bit, so the hash must see a one-bit change in
  // the last pixel.
  DrawBox(639, 479, 640, 480, Rgb(0, 0, 1), 1);
  const uint64_t one = platform::HashFrame(platform::BackBuffer());
  EXPECT_NE(one, black);
  DrawBox(639, 479, 640, 480, Rgb(128, 0, 0), 1);
  EXPECT_NE(platform::HashFrame(platform::BackBuffer()), one);
  EXPECT_NE(platform::HashFrame(platform::BackBuffer()), black);
  // The pixel is restored and copied to the front; the hash depends only on the pixels, not on
  // which buffer holds them.
  DrawBox(639, 479, 640, 480, Rgb(0, 0, 1), 1);
  platform::CopyBackToFront();
  EXPECT_EQ(platform::HashFrame(platform::FrontBuffer()), one);
}

TEST_F(FrameOutputTest, WritePngRoundTrip) {
  DrawBox(0, 0, 320, 480, Rgb(10, 20, 30), 1);
  DrawCircle(400, 200, 50, Rgb(255, 128, 0), 1);
  std::string path = root_ + "/shot.png";
  ASSERT_TRUE(platform::WritePng(path.c_str(), platform::BackBuffer()));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  ASSERT_EQ(image.width, 640u);
  ASSERT_EQ(image.height, 480u);
  // libpng is asked for 8-bit RGB, so each pixel is three bytes in the buffer's row order.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 lets libpng use the packed default, and no colour map is needed.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) {
    ASSERT_EQ(Rgb(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]), platform::BackBuffer()[i]) << i;
  }

  // Writing fails into a folder that does not exist.
  EXPECT_FALSE(
      platform::WritePng((root_ + "/no/such/folder/x.png").c_str(), platform::BackBuffer()));
  // Writing also fails when there is no pixel buffer.
  EXPECT_FALSE(platform::WritePng(path.c_str(), nullptr));
}

}  // namespace
