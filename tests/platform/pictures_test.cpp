// Pictures, their handles, the picture draws, captures, soft images and the
// BMP decoding behind them.
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "platform/picture_buffers.h"
#include "platform/render_fixture.h"

namespace {

using rendertest::MakeBmp24;
using rendertest::MakeBmp8;
using rendertest::Rgb;

constexpr uint32_t RED = Rgb(255, 0, 0), GREEN = Rgb(0, 255, 0), BLUE = Rgb(0, 0, 255);
constexpr uint32_t WHITE = Rgb(255, 255, 255);

class PicturesTest : public rendertest::RenderFixture {
 protected:
  // A w x h picture (w <= 84, h <= 50) whose pixel (x, y) is Rgb(x * 3 + 1, y * 5 + 1, 7): every
  // pixel tells where it came from.
  int LoadCoded(const std::string& name, int w, int h) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels.push_back(Coded(x, y));
    return LoadPicture(name, w, h, pixels);
  }
  static uint32_t Coded(int x, int y) { return Rgb(x * 3 + 1, y * 5 + 1, 7); }
};

TEST_F(PicturesTest, KeyAppliesToPicturesLoadedAfterSetTransColor) {
  int early = LoadPicture("early.bmp", 2, 1, {GREEN, RED});
  SetTransColor(0, 255, 0);
  int keyed = LoadPicture("keyed.bmp", 2, 1, {GREEN, RED});
  int nearGreen = LoadPicture("near.bmp", 1, 1, {Rgb(0, 254, 0)});
  ASSERT_GT(early, 0);
  ASSERT_GT(keyed, 0);
  ASSERT_GT(nearGreen, 0);

  Fill(BLUE);
  DrawGraph(0, 0, keyed, 1);
  DrawGraph(0, 1, keyed, 0);
  DrawGraph(0, 2, early, 1);
  DrawGraph(0, 3, nearGreen, 1);
  EXPECT_EQ(Pixel(0, 0), BLUE);
  EXPECT_EQ(Pixel(1, 0), RED);
  EXPECT_EQ(Pixel(0, 1), GREEN);  // the keyed pixel keeps its colour
  EXPECT_EQ(Pixel(1, 1), RED);
  EXPECT_EQ(Pixel(0, 2), GREEN);  // loaded before any key
  EXPECT_EQ(Pixel(0, 3), Rgb(0, 254, 0));

  // Blending modes leave a keyed pixel's destination alone (its weight is 0).
  SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
  DrawGraph(0, 4, keyed, 0);
  EXPECT_EQ(Pixel(0, 4), BLUE);
}

TEST_F(PicturesTest, DrawsClipToTheScreen) {
  int h = LoadCoded("c.bmp", 2, 2);
  DrawGraph(-1, -1, h, 0);
  auto lit = LitPixels();
  EXPECT_EQ(lit.size(), 1u);
  EXPECT_EQ(Pixel(0, 0), Coded(1, 1));

  ClearDrawScreen();
  DrawGraph(639, 479, h, 0);
  EXPECT_EQ(LitPixels().size(), 1u);
  EXPECT_EQ(Pixel(639, 479), Coded(0, 0));
}

TEST_F(PicturesTest, TurnAndRectDraws) {
  int h = LoadPicture("rgb.bmp", 3, 1, {RED, GREEN, BLUE});
  DrawTurnGraph(0, 0, h, 0);
  EXPECT_EQ(Pixel(0, 0), BLUE);
  EXPECT_EQ(Pixel(1, 0), GREEN);
  EXPECT_EQ(Pixel(2, 0), RED);

  int coded = LoadCoded("c.bmp", 4, 4);
  struct RectCase {
    const char* name;
    int srcX, srcY, w, h, turn;
    std::vector<std::pair<std::pair<int, int>, uint32_t>> expected;  // (dest, colour)
  };
  const RectCase cases[] = {
      {"inside", 1, 2, 2, 1, 0, {{{10, 10}, Coded(1, 2)}, {{11, 10}, Coded(2, 2)}}},
      {"clipped left and top shifts the destination", -1, -1, 2, 2, 0, {{{11, 11}, Coded(0, 0)}}},
      {"clipped right", 3, 0, 5, 1, 0, {{{10, 10}, Coded(3, 0)}}},
      {"turned",
       1,
       0,
       3,
       1,
       1,
       {{{10, 10}, Coded(3, 0)}, {{11, 10}, Coded(2, 0)}, {{12, 10}, Coded(1, 0)}}},
      {"turned and clipped left", -1, 0, 2, 1, 1, {{{10, 10}, Coded(0, 0)}}},
      {"zero width", 0, 0, 0, 2, 0, {}},
      {"negative height", 0, 0, 2, -1, 0, {}},
      {"outside the picture", 4, 0, 2, 2, 0, {}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawScreen();
    EXPECT_EQ(DrawRectGraph(10, 10, c.srcX, c.srcY, c.w, c.h, coded, 0, c.turn), 0);
    EXPECT_EQ(LitPixels().size(), c.expected.size());
    for (const auto& [at, colour] : c.expected) EXPECT_EQ(Pixel(at.first, at.second), colour);
  }
}

TEST_F(PicturesTest, LoadDivGraphCutsRowByRow) {
  std::vector<uint32_t> sheet;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) sheet.push_back(Coded(x, y));
  WriteGameFile("sheet.bmp", MakeBmp24(8, 4, sheet));
  int cells[8];
  std::fill(cells, cells + 8, 12345);
  ASSERT_EQ(LoadDivGraph("sheet.bmp", 7, 4, 2, 2, 2, cells), 0);
  EXPECT_EQ(cells[7], 12345);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GT(cells[i], 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetGraphSize(cells[i], &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    ClearDrawScreen();
    DrawGraph(0, 0, cells[i], 0);
    int cx = (i % 4) * 2, cy = (i / 4) * 2;
    EXPECT_EQ(Pixel(0, 0), Coded(cx, cy));
    EXPECT_EQ(Pixel(1, 1), Coded(cx + 1, cy + 1));
    EXPECT_EQ(LitPixels().size(), 4u);
  }

  // Failures leave the array as it was.
  WriteGameFile("narrow.bmp", MakeBmp24(6, 4, std::vector<uint32_t>(24, RED)));
  struct FailCase {
    const char* name;
    const char* file;
    int all, xNum, yNum, w, h;
  };
  const FailCase failures[] = {
      {"cell outside the picture", "narrow.bmp", 7, 4, 2, 2, 2},
      {"missing file", "missing.bmp", 7, 4, 2, 2, 2},
      {"no cells", "sheet.bmp", 0, 4, 2, 2, 2},
      {"more cells than the grid", "sheet.bmp", 9, 4, 2, 2, 2},
      {"zero cell width", "sheet.bmp", 1, 1, 1, 0, 2},
  };
  for (const FailCase& f : failures) {
    SCOPED_TRACE(f.name);
    int out[8];
    std::fill(out, out + 8, -7);
    EXPECT_EQ(LoadDivGraph(f.file, f.all, f.xNum, f.yNum, f.w, f.h, out), -1);
    for (int v : out) EXPECT_EQ(v, -7);
  }
}

TEST_F(PicturesTest, HandlesOfDeletedCellsAndBadHandlesDoNothing) {
  std::vector<uint32_t> sheet;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 10; ++x) sheet.push_back(Coded(x, y));
  WriteGameFile("sheet.bmp", MakeBmp24(10, 2, sheet));
  int cells[5];
  ASSERT_EQ(LoadDivGraph("sheet.bmp", 5, 5, 1, 2, 2, cells), 0);
  ASSERT_EQ(DeleteGraph(cells[3]), 0);
  DrawGraph(0, 0, cells[2], 0);
  DrawGraph(2, 0, cells[4], 0);
  EXPECT_EQ(Pixel(0, 0), Coded(4, 0));
  EXPECT_EQ(Pixel(2, 0), Coded(8, 0));

  WriteGameFile("s.bmp", MakeBmp24(2, 2, std::vector<uint32_t>(4, WHITE)));
  int soft = LoadSoftImage("s.bmp");
  ASSERT_GT(soft, 0);
  ClearDrawScreen();
  int w = 5, h = 5;
  // -1, 0, a deleted cell, a soft image, and a live slot's next generation.
  for (int bad : {-1, 0, cells[3], soft, cells[2] + (1 << 16)}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(DrawGraph(0, 0, bad, 0), -1);
    EXPECT_EQ(DrawTurnGraph(0, 0, bad, 0), -1);
    EXPECT_EQ(DrawRectGraph(0, 0, 0, 0, 2, 2, bad, 0, 0), -1);
    EXPECT_EQ(DrawRotaGraph(5, 5, 1.0, 0.0, bad, 0), -1);
    EXPECT_EQ(GetDrawScreenGraph(0, 0, 2, 2, bad), -1);
    EXPECT_EQ(GetGraphSize(bad, &w, &h), -1);
    EXPECT_EQ(DeleteGraph(bad), -1);
  }
  EXPECT_EQ(w, 5);
  EXPECT_TRUE(LitPixels().empty());
  // A picture handle is not a soft image.
  int r = 9;
  EXPECT_EQ(GetPixelSoftImage(cells[2], 0, 0, &r, &r, &r, nullptr), -1);
  EXPECT_EQ(DeleteSoftImage(cells[2]), -1);
  EXPECT_EQ(r, 9);
  // The other cells and the soft image still work.
  EXPECT_EQ(DrawGraph(0, 0, cells[0], 0), 0);
  EXPECT_EQ(DeleteSoftImage(soft), 0);
}

TEST_F(PicturesTest, HandlesAreNeverReused) {
  std::set<int> seen;
  // Freed slots come back first, so one slot runs through all its
  // generations and is then retired.
  for (int i = 0; i < 5000; ++i) {
    int h = MakeGraph(4, 4);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(seen.insert(h).second) << h;
    if (i % 50 != 0) DeleteGraph(h);
  }
  platform::ReleaseAllPictures();
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(seen.insert(MakeGraph(4, 4)).second);
  for (int h : seen) EXPECT_GT(h, 0);
}

TEST_F(PicturesTest, AFullTableRefusesNewPictures) {
  WriteGameFile("sheet.bmp", MakeBmp24(4, 1, std::vector<uint32_t>(4, RED)));
  std::vector<int> handles;
  for (int h = MakeGraph(1, 1); h != -1; h = MakeGraph(1, 1)) handles.push_back(h);
  EXPECT_GE(handles.size(), 30000u);
  EXPECT_EQ(LoadGraph("sheet.bmp"), -1);
  DeleteGraph(handles.back());
  DeleteGraph(handles[0]);
  // Two free slots do not hold four cells: nothing is taken, nothing written.
  int cells[4] = {-7, -7, -7, -7};
  EXPECT_EQ(LoadDivGraph("sheet.bmp", 4, 4, 1, 1, 1, cells), -1);
  EXPECT_EQ(cells[0], -7);
  EXPECT_EQ(LoadDivGraph("sheet.bmp", 2, 4, 1, 1, 1, cells), 0);
  EXPECT_GT(cells[1], 0);
  EXPECT_EQ(cells[2], -7);
}

TEST_F(PicturesTest, RotationAtAngleZeroEqualsTheBlit) {
  int h = LoadCoded("c.bmp", 4, 2);
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    ClearDrawScreen();
    turn ? DrawTurnGraph(98, 99, h, 0) : DrawGraph(98, 99, h, 0);
    auto expected = Frame();
    ClearDrawScreen();
    DrawRotaGraph(100, 100, 1.0, 0.0, h, 0, turn);
    EXPECT_EQ(Frame(), expected);
  }
}

// Quarter and half turns of a picture wide enough for the wide sampling
// paths: every source pixel lands exactly where the turn puts it.
TEST_F(PicturesTest, QuarterAndHalfTurnsMoveEveryPixel) {
  const int w = 64, h = 40, x = 300, y = 200, cx = w / 2, cy = h / 2;
  int picture = LoadCoded("c.bmp", w, h);
  struct Turn {
    double angle;
    int turn;
    // Destination of source (sx, sy).
    std::pair<int, int> (*place)(int sx, int sy);
  };
  const Turn turns[] = {
      {0.0, 0,
       [](int sx, int sy) {
         return std::pair{x - cx + sx, y - cy + sy};
       }},
      {0.0, 1,
       [](int sx, int sy) {
         return std::pair{x + cx - 1 - sx, y - cy + sy};
       }},
      {std::numbers::pi / 2, 0,
       [](int sx, int sy) {
         return std::pair{x + cy - 1 - sy, y + sx - cx};
       }},
      {std::numbers::pi, 0,
       [](int sx, int sy) {
         return std::pair{x + cx - 1 - sx, y + cy - 1 - sy};
       }},
      {std::numbers::pi, 1,
       [](int sx, int sy) {
         return std::pair{x - cx + sx, y + cy - 1 - sy};
       }},
      {-std::numbers::pi / 2, 0,
       [](int sx, int sy) {
         return std::pair{x + sy - cy, y + cx - 1 - sx};
       }},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(testing::Message() << t.angle << " turn " << t.turn);
    ClearDrawScreen();
    DrawRotaGraph(x, y, 1.0, t.angle, picture, 0, t.turn);
    EXPECT_EQ(LitPixels().size(), size_t{w * h});
    for (int sy = 0; sy < h; ++sy)
      for (int sx = 0; sx < w; ++sx) {
        auto [dx, dy] = t.place(sx, sy);
        ASSERT_EQ(Pixel(dx, dy), Coded(sx, sy)) << sx << "," << sy;
      }
  }
}

TEST_F(PicturesTest, RotationAndScale) {
  int h = LoadCoded("c.bmp", 4, 2);
  // 90 degrees turns clockwise on screen.
  DrawRotaGraph(100, 100, 1.0, std::numbers::pi / 2, h, 0);
  EXPECT_EQ(Pixel(100, 98), Coded(0, 0));
  EXPECT_EQ(Pixel(99, 101), Coded(3, 1));
  EXPECT_EQ(LitPixels().size(), 8u);

  ClearDrawScreen();
  DrawRotaGraph(100, 100, 2.0, 0.0, h, 0);
  auto lit = LitPixels();
  EXPECT_EQ(lit.size(), 32u);
  EXPECT_EQ(lit.begin()->first, 96);
  EXPECT_EQ(lit.begin()->second, 98);
  EXPECT_EQ(lit.rbegin()->first, 103);
  EXPECT_EQ(lit.rbegin()->second, 101);

  // Mirrored first, then turned: source (3, 0) lands where (0, 0) did.
  ClearDrawScreen();
  DrawRotaGraph(100, 100, 1.0, std::numbers::pi / 2, h, 0, 1);
  EXPECT_EQ(Pixel(100, 98), Coded(3, 0));

  for (double scale : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    ClearDrawScreen();
    EXPECT_EQ(DrawRotaGraph(100, 100, scale, 0.0, h, 0), 0);
    EXPECT_TRUE(LitPixels().empty()) << scale;
  }
}

// A pixel's colour depends only on the draw, not on where the screen cuts it.
TEST_F(PicturesTest, RotationDoesNotDependOnClipping) {
  int h = LoadCoded("c.bmp", 13, 9);
  DrawRotaGraph(5, 4, 3.7, 0.9, h, 0, 1);
  auto cut = Frame();
  ClearDrawScreen();
  DrawRotaGraph(305, 204, 3.7, 0.9, h, 0, 1);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(cut[y * SCREEN_WIDTH + x], Pixel(x + 300, y + 200)) << x << "," << y;
    }
  }
}

TEST_F(PicturesTest, ScaledMultiplyCoversExactColumns) {
  std::vector<uint32_t> grey(384 * 384, Rgb(128, 128, 128));
  int h = LoadPicture("grey.bmp", 384, 384, grey);
  ASSERT_GT(h, 0);
  Fill(WHITE);
  SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
  DrawRotaGraph(320, 240, 530.0 / 320.0, 0.0, h, 1);
  for (int x = 0; x < SCREEN_WIDTH; ++x) {
    bool dark = Pixel(x, 240) != WHITE;
    EXPECT_EQ(dark, x >= 2 && x <= 637) << x;
  }
}

TEST_F(PicturesTest, CaptureRoundTrip) {
  int coded = LoadCoded("c.bmp", 30, 20);
  DrawRotaGraph(320, 240, 7.5, 0.3, coded, 0);
  DrawCircle(100, 100, 40, Rgb(0, 255, 0), 1);  // the key colour survives a capture
  auto frame = Frame();
  SetTransColor(0, 255, 0);
  int screen = MakeGraph(640, 480);
  ASSERT_GT(screen, 0);
  ClearDrawScreen();
  DrawGraph(0, 0, screen, 0);
  EXPECT_TRUE(LitPixels().empty());  // made opaque black
  for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i)
    platform::MutableBackBuffer()[i] = frame[i];
  EXPECT_EQ(GetDrawScreenGraph(0, 0, 640, 480, screen), 0);
  ClearDrawScreen();
  DrawGraph(0, 0, screen, 1);
  EXPECT_EQ(Frame(), frame);
}

TEST_F(PicturesTest, SoftImagesKeepRawColour) {
  SetTransColor(0, 255, 0);
  WriteGameFile("s.bmp", MakeBmp24(3, 2, {GREEN, Rgb(127, 0, 0), Rgb(128, 0, 0), 1, 2, 3}));
  int h = LoadSoftImage("s.bmp");
  ASSERT_GT(h, 0);
  int w = 0, ht = 0;
  EXPECT_EQ(GetSoftImageSize(h, &w, &ht), 0);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(ht, 2);
  struct Probe {
    int x, y, r, g, b;
  };
  for (const Probe& p : {Probe{0, 0, 0, 255, 0}, Probe{1, 0, 127, 0, 0}, Probe{2, 0, 128, 0, 0},
                         Probe{2, 1, 0, 0, 3}}) {
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(GetPixelSoftImage(h, p.x, p.y, &r, &g, &b, nullptr), 0);
    EXPECT_EQ(r, p.r);
    EXPECT_EQ(g, p.g);
    EXPECT_EQ(b, p.b);
  }
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
    int r = 77, g = 77, b = 77;
    EXPECT_EQ(GetPixelSoftImage(h, x, y, &r, &g, &b, nullptr), -1);
    EXPECT_EQ(r + g + b, 3 * 77);
  }
  EXPECT_EQ(DeleteSoftImage(h), 0);
  int r = 77;
  EXPECT_EQ(GetPixelSoftImage(h, 0, 0, &r, &r, &r, nullptr), -1);
  EXPECT_EQ(DeleteSoftImage(h), -1);
  EXPECT_EQ(r, 77);
}

TEST_F(PicturesTest, DecodesBmpVariants) {
  const std::vector<uint32_t> pixels = {RED, GREEN, BLUE, WHITE, 0, Rgb(1, 2, 3)};
  WriteGameFile("bottomup.bmp", MakeBmp24(3, 2, pixels, false));
  WriteGameFile("topdown.bmp", MakeBmp24(3, 2, pixels, true));
  WriteGameFile("pal.bmp", MakeBmp8(3, 2, {0, 1, 2, 3, 4, 5}, pixels));
  std::vector<uint32_t> odd;
  for (int i = 0; i < 5 * 3; ++i) odd.push_back(Rgb(i, 100 + i, 200 - i));
  WriteGameFile("odd.bmp", MakeBmp24(5, 3, odd));
  for (const char* name : {"bottomup.bmp", "topdown.bmp", "pal.bmp"}) {
    SCOPED_TRACE(name);
    int h = LoadSoftImage(name);
    ASSERT_GT(h, 0);
    for (int i = 0; i < 6; ++i) {
      int r, g, b;
      ASSERT_EQ(GetPixelSoftImage(h, i % 3, i / 3, &r, &g, &b, nullptr), 0);
      EXPECT_EQ(Rgb(r, g, b), pixels[i]) << i;
    }
  }
  int h = LoadGraph("odd.bmp");
  DrawGraph(0, 0, h, 0);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Pixel(i % 5, i / 5), odd[i]) << i;
}

// A picture buffer holds one picture at a time and keeps what it decoded last:
// whatever is loaded into it, and in whatever order, each handle shows its
// own file's pixels as the transparent colour stood when it was loaded.
TEST_F(PicturesTest, PictureBuffersShowWhatWasLoadedIntoThem) {
  static int buffer = platform::ReservePictureBuffer();   // buffers last for the run
  ASSERT_GE(buffer, 0);
  WriteGameFile("a.bmp", MakeBmp24(2, 1, {RED, GREEN}));
  WriteGameFile("a-again.bmp", MakeBmp24(2, 1, {RED, GREEN}));
  WriteGameFile("b.bmp", MakeBmp24(3, 1, {BLUE, WHITE, GREEN}));
  // Passes the header checks, then fails on its second pixel (past the palette).
  WriteGameFile("bad.bmp", MakeBmp8(2, 1, {1, 5}, {RED, BLUE}));
  auto row = [](int handle, int width) {
    DrawBox(0, 0, 4, 1, Rgb(9, 9, 9), 1);
    DrawGraph(0, 0, handle, 1);
    std::vector<uint32_t> pixels;
    for (int x = 0; x < width; ++x) pixels.push_back(Pixel(x, 0));
    return pixels;
  };
  const uint32_t GREY = Rgb(9, 9, 9);

  int a = platform::LoadGraphToBuffer("a.bmp", buffer);
  ASSERT_GT(a, 0);
  EXPECT_EQ(row(a, 2), (std::vector<uint32_t>{RED, GREEN}));
  // In use: a second load takes fresh memory and leaves the first alone.
  int b = platform::LoadGraphToBuffer("b.bmp", buffer);
  ASSERT_GT(b, 0);
  EXPECT_EQ(row(a, 2), (std::vector<uint32_t>{RED, GREEN}));
  EXPECT_EQ(row(b, 3), (std::vector<uint32_t>{BLUE, WHITE, GREEN}));
  DeleteGraph(b);

  // The same bytes under another name, after the key changed: keyed anew.
  DeleteGraph(a);
  SetTransColor(0, 255, 0);
  int again = platform::LoadGraphToBuffer("a-again.bmp", buffer);
  ASSERT_GT(again, 0);
  EXPECT_NE(again, a);
  EXPECT_EQ(row(again, 2), (std::vector<uint32_t>{RED, GREY}));
  EXPECT_EQ(DrawGraph(0, 0, a, 1), -1);   // the old handle stays dead

  // Another file; then a file that fails half-way, and the bytes the buffer
  // held before it once more.
  DeleteGraph(again);
  int other = platform::LoadGraphToBuffer("b.bmp", buffer);
  EXPECT_EQ(row(other, 3), (std::vector<uint32_t>{BLUE, WHITE, GREY}));
  DeleteGraph(other);
  EXPECT_EQ(platform::LoadGraphToBuffer("bad.bmp", buffer), -1);
  other = platform::LoadGraphToBuffer("b.bmp", buffer);
  EXPECT_EQ(row(other, 3), (std::vector<uint32_t>{BLUE, WHITE, GREY}));
  DeleteGraph(other);

  // A soft image in the buffer keeps raw colour, after a keyed picture of
  // the same bytes.
  int soft = platform::LoadSoftImageToBuffer("a.bmp", buffer);
  ASSERT_GT(soft, 0);
  int r = 0, g = 0, bl = 0;
  ASSERT_EQ(GetPixelSoftImage(soft, 1, 0, &r, &g, &bl, nullptr), 0);
  EXPECT_EQ(Rgb(r, g, bl), GREEN);
  EXPECT_EQ(DeleteSoftImage(soft), 0);

  // No buffer, or one that does not exist: the plain loads.
  int plain = platform::LoadGraphToBuffer("b.bmp", -1);
  int unknown = platform::LoadGraphToBuffer("b.bmp", 12345);
  EXPECT_EQ(row(plain, 3), (std::vector<uint32_t>{BLUE, WHITE, GREY}));
  EXPECT_EQ(row(unknown, 3), (std::vector<uint32_t>{BLUE, WHITE, GREY}));
}

// Damaged files fail cleanly (the sanitizers watch the decoder).
TEST_F(PicturesTest, MalformedBmpsFail) {
  std::vector<uint8_t> good = MakeBmp24(4, 4, std::vector<uint32_t>(16, RED));
  auto put32 = [](std::vector<uint8_t> v, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return v;
  };
  struct Corrupt {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Corrupt> corpus = {
      {"empty", {}},
      {"magic only", {'B', 'M'}},
      {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
      {"pixels cut", std::vector<uint8_t>(good.begin(), good.end() - 20)},
      {"huge width", put32(good, 18, 0x7FFFFFFF)},
      {"huge height", put32(good, 22, 0x40000000)},
      {"most negative height", put32(good, 22, 0x80000000)},
      {"zero width", put32(good, 18, 0)},
      {"absurd area", put32(put32(good, 18, 16000), 22, 16000)},
      {"data offset past the end", put32(good, 10, 0xFFFFFF00)},
      {"bad header size", put32(good, 14, 3)},
      {"not a bmp", std::vector<uint8_t>(200, 0x42)},
  };
  for (const Corrupt& c : corpus) {
    SCOPED_TRACE(c.name);
    WriteGameFile("bad.bmp", c.bytes);
    EXPECT_EQ(LoadGraph("bad.bmp"), -1);
    EXPECT_EQ(LoadSoftImage("bad.bmp"), -1);
    int cells[1] = {5};
    EXPECT_EQ(LoadDivGraph("bad.bmp", 1, 1, 1, 1, 1, cells), -1);
    EXPECT_EQ(cells[0], 5);
  }
  EXPECT_EQ(LoadGraph(nullptr), -1);
  EXPECT_EQ(MakeGraph(0, 5), -1);
  EXPECT_EQ(MakeGraph(100000, 100000), -1);
}

// The loaders read through the active file-stream table: a table that serves
// a BMP from memory loads a picture with no file on disk, by open, seek to the
// end, tell, seek back, read and close.
namespace memoryfiles {
std::vector<uint8_t> bytes;
size_t position = 0;
int opens = 0, closes = 0, reads = 0;
constexpr FileStreamHandle HANDLE = 77;

FileStreamHandle Open(const char* path, int, int, int) {
  ++opens;
  position = 0;
  return std::string(path) == "mem\\sprite.bmp" ? HANDLE : 0;
}
int Close(FileStreamHandle) { return ++closes, 0; }
int64_t Tell(FileStreamHandle) { return static_cast<int64_t>(position); }
int Seek(FileStreamHandle, int64_t offset, int origin) {
  int64_t base = origin == 0   ? 0
                 : origin == 1 ? static_cast<int64_t>(position)
                               : static_cast<int64_t>(bytes.size());
  position = static_cast<size_t>(base + offset);
  return 0;
}
int64_t Read(void* buffer, size_t size, size_t count, FileStreamHandle) {
  ++reads;
  size_t n = std::min(size * count, bytes.size() - position);
  std::memcpy(buffer, bytes.data() + position, n);
  position += n;
  return static_cast<int64_t>(n / size);
}
int Eof(FileStreamHandle) { return position >= bytes.size() ? -1 : 0; }
int Idle(FileStreamHandle) { return 1; }
}  // namespace memoryfiles

TEST_F(PicturesTest, LoadersReadThroughTheActiveFileStreams) {
  memoryfiles::bytes = MakeBmp24(2, 1, {RED, BLUE});
  FileStreamFunctions table = platform::PlainFileStreams();
  table.open = memoryfiles::Open;
  table.close = memoryfiles::Close;
  table.tell = memoryfiles::Tell;
  table.seek = memoryfiles::Seek;
  table.read = memoryfiles::Read;
  table.eof = memoryfiles::Eof;
  table.idle = memoryfiles::Idle;
  SelectFileStreamFunctions(&table);
  int h = LoadGraph("mem\\sprite.bmp");
  int soft = LoadSoftImage("mem\\sprite.bmp");
  int missing = LoadGraph("mem\\other.bmp");
  SelectFileStreamFunctions(nullptr);
  ASSERT_GT(h, 0);
  ASSERT_GT(soft, 0);
  EXPECT_EQ(missing, -1);
  EXPECT_EQ(memoryfiles::opens, 3);
  EXPECT_EQ(memoryfiles::closes, 2);
  EXPECT_GE(memoryfiles::reads, 2);
  DrawGraph(0, 0, h, 0);
  EXPECT_EQ(Pixel(0, 0), RED);
  EXPECT_EQ(Pixel(1, 0), BLUE);
}

// A stand-in takes every load in place of the files: the real files are
// there, and none of them is read until the stand-in goes.
std::vector<platform::LoadRequest> standInRequests;
std::vector<std::string> standInFiles;

int RecordingStandIn(const platform::LoadRequest& request) {
  standInRequests.push_back(request);
  standInFiles.push_back(request.fileName);
  if (request.kind == platform::LoadKind::SHEET) {
    for (int i = 0; i < request.cells; ++i) request.handles[i] = 900 + i;
    return 0;
  }
  return 800 + static_cast<int>(standInRequests.size());
}

TEST_F(PicturesTest, ALoadStandInTakesEveryLoadAndReadsNoFile) {
  WriteGameFile("s.bmp", MakeBmp24(4, 2, std::vector<uint32_t>(8, RED)));
  standInRequests.clear();
  standInFiles.clear();
  platform::SetLoadStandIn(RecordingStandIn);
  int cells[3] = {};
  EXPECT_EQ(LoadGraph("s.bmp"), 801);
  EXPECT_EQ(LoadDivGraph("s.bmp", 3, 2, 2, 2, 1, cells), 0);
  EXPECT_EQ(LoadSoftImage("s.bmp"), 803);
  EXPECT_EQ(LoadSoundMem("sddata\\none.wav", 3, -1), 804);
  platform::SetLoadStandIn(nullptr);

  ASSERT_EQ(standInRequests.size(), 4u);
  EXPECT_EQ(standInRequests[0].kind, platform::LoadKind::PICTURE);
  EXPECT_EQ(standInRequests[2].kind, platform::LoadKind::SOFT_IMAGE);
  EXPECT_EQ(standInRequests[3].kind, platform::LoadKind::SOUND);
  EXPECT_EQ(standInFiles[3], "sddata\\none.wav");
  const platform::LoadRequest& sheet = standInRequests[1];
  EXPECT_EQ(sheet.kind, platform::LoadKind::SHEET);
  EXPECT_EQ(standInFiles[1], "s.bmp");
  EXPECT_EQ(sheet.cells, 3);
  EXPECT_EQ(sheet.perRow, 2);
  EXPECT_EQ(sheet.rows, 2);
  EXPECT_EQ(sheet.cellW, 2);
  EXPECT_EQ(sheet.cellH, 1);
  EXPECT_EQ(sheet.handles, cells);
  EXPECT_EQ(cells[2], 902);
  // Nothing was read: the table holds no picture, and once the stand-in is
  // gone the same file loads as a real picture.
  EXPECT_EQ(DrawGraph(0, 0, 801, 0), -1);
  const int real = LoadGraph("s.bmp");
  ASSERT_GT(real, 0);
  EXPECT_EQ(DrawGraph(0, 0, real, 0), 0);
  EXPECT_EQ(Pixel(0, 0), RED);
}

}  // namespace
