// DrawString and its bitmap font.
#include "platform/text.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/render_fixture.h"

namespace {

using rendertest::Rgb;

class TextTest : public rendertest::RenderFixture {
 protected:
  // The pixels a glyph's bits light when drawn at (x, y).
  static std::set<std::pair<int, int>> GlyphPixels(const platform::FontGlyph& g, int x, int y) {
    std::set<std::pair<int, int>> out;
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < g.width; ++col) {
        uint8_t byte = g.width == 8 ? g.rows[row] : g.rows[row * 2 + col / 8];
        if (byte & (0x80 >> (col % 8))) out.insert({x + col, y + row});
      }
    return out;
  }
};

TEST_F(TextTest, GlyphsLightExactlyTheirBits) {
  const platform::FontGlyph* a = platform::FindGlyph('A');
  const platform::FontGlyph* b = platform::FindGlyph('B');
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->width, 8);
  DrawString(10, 20, "A", 0xFFFFFF);
  auto lit = LitPixels();
  EXPECT_FALSE(lit.empty());
  EXPECT_EQ(lit, GlyphPixels(*a, 10, 20));

  ClearDrawScreen();
  DrawString(10, 20, "AB", 0xFFFFFF);
  auto expected = GlyphPixels(*a, 10, 20);
  expected.merge(GlyphPixels(*b, 18, 20));
  EXPECT_EQ(LitPixels(), expected);
}

TEST_F(TextTest, FullWidthCharactersAdvanceSixteen) {
  const platform::FontGlyph* kana = platform::FindGlyph(0x30BB);  // katakana se
  ASSERT_NE(kana, nullptr);
  EXPECT_EQ(kana->width, 16);
  DrawString(0, 0, "\u30BBA", 0xFFFFFF);
  auto expected = GlyphPixels(*kana, 0, 0);
  expected.merge(GlyphPixels(*platform::FindGlyph('A'), 16, 0));
  EXPECT_EQ(LitPixels(), expected);
}

TEST_F(TextTest, MissingAndMalformedCharactersDrawHollowBoxes) {
  // A private-use character far outside the table: a full-width box.
  ASSERT_EQ(platform::FindGlyph(0x10FFFD), nullptr);
  DrawString(0, 0, "\xF4\x8F\xBF\xBD", 0xFFFFFF);
  auto box = LitPixels();
  EXPECT_FALSE(box.empty());
  EXPECT_EQ(Pixel(0, 8), 0u);   // margin
  EXPECT_NE(Pixel(1, 8), 0u);   // left side
  EXPECT_EQ(Pixel(7, 8), 0u);   // hollow
  EXPECT_NE(Pixel(14, 8), 0u);  // right side of a 16-wide cell

  ClearDrawScreen();
  DrawString(0, 0,
             "\xFF"
             "A",
             0xFFFFFF);  // a malformed byte: a half-width box, then A
  EXPECT_NE(Pixel(1, 8), 0u);
  auto a = GlyphPixels(*platform::FindGlyph('A'), 8, 0);
  for (const auto& p : a) EXPECT_NE(Pixel(p.first, p.second), 0u);

  // A sequence cut by the end of the string reads nothing past it.
  ClearDrawScreen();
  DrawString(0, 0, "\xE3\x81", 0xFFFFFF);
  EXPECT_EQ(DrawString(0, 0, nullptr, 0xFFFFFF), -1);
}

TEST_F(TextTest, TextGoesThroughTheBlendPipeline) {
  Fill(Rgb(100, 100, 100));
  SetDrawBright(128, 255, 0);
  SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
  DrawString(0, 0, "A", Rgb(200, 200, 200));
  for (const auto& p : LitPixels(Rgb(100, 100, 100))) {
    EXPECT_EQ(Pixel(p.first, p.second), Rgb(200, 255, 100));
  }
  EXPECT_FALSE(LitPixels(Rgb(100, 100, 100)).empty());
}

TEST_F(TextTest, TextClipsAtTheScreenEdges) {
  DrawString(-4, -8, "AB", 0xFFFFFF);
  DrawString(636, 472, "\u30BB\u30BB", 0xFFFFFF);
  DrawString(-2147483647, 0, "ABC", 0xFFFFFF);
  for (const auto& p : LitPixels()) {
    EXPECT_TRUE((p.first < 12 && p.second < 8) || (p.first >= 636 && p.second >= 472));
  }
}

// Every character of every DrawString literal in the game's code has a glyph.
// When this fails, run tools/make_font.py and commit the new table.
TEST(FontCoverage, EveryDrawStringLiteralIsInTheTable) {
  std::filesystem::path src = std::filesystem::path(WIVEL_SOURCE_DIR) / "src";
  ASSERT_TRUE(std::filesystem::exists(src));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (size_t at = text.find("DrawString"); at != std::string::npos;
         at = text.find("DrawString", at + 1)) {
      size_t i = at + 10;
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
      if (i >= text.size() || text[i] != '(') continue;
      // Walk the argument list; check each string literal in it.
      int depth = 1;
      for (++i; i < text.size() && depth > 0; ++i) {
        char c = text[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != '"') continue;
        for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
          if (text[i] == '\\') {
            ++i;
            continue;
          }
          const unsigned char* p = reinterpret_cast<const unsigned char*>(&text[i]);
          int32_t code = *p;
          int len = 1;
          if (*p >= 0xF0) {
            code = *p & 0x07;
            len = 4;
          } else if (*p >= 0xE0) {
            code = *p & 0x0F;
            len = 3;
          } else if (*p >= 0xC0) {
            code = *p & 0x1F;
            len = 2;
          }
          for (int k = 1; k < len && i + k < text.size(); ++k) code = (code << 6) | (p[k] & 0x3F);
          EXPECT_NE(platform::FindGlyph(code), nullptr)
              << entry.path() << ": U+" << std::hex << code << " has no glyph";
          i += static_cast<size_t>(len - 1);
        }
      }
    }
  }
  // The table itself holds printable ASCII whole.
  for (int c = 0x20; c < 0x7F; ++c) EXPECT_NE(platform::FindGlyph(c), nullptr) << c;
}

}  // namespace
