// The BMP decoder against SDL's: the uncompressed kinds the decoder reads
// itself must give exactly the pixels SDL gives (and fail where SDL fails),
// whatever the header, palette, padding, orientation and cuts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/bmp.h"
#include "support/media_files.h"

namespace {

using testsupport::Put16;
using testsupport::Put32;

struct BmpSpec {
  uint32_t headerSize = 40;   // 12 (core) or 40, 52, 56, 108, 124
  int bits = 24;
  int width = 1;
  int height = 1;
  bool topDown = false;
  uint32_t colorsUsed = 0;    // written as is; 0 means all
  int gap = 0;                // bytes between the palette and the pixels (< 0: they overlap)
};

// A well-formed file with random palette and pixel bytes.
std::vector<uint8_t> MakeBmp(const BmpSpec& s, uint32_t& seed) {
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<uint8_t>(seed >> 24);
  };
  const bool core = s.headerSize == 12;
  const uint32_t paletteCount = s.bits <= 8 ? (s.colorsUsed ? s.colorsUsed : 1u << s.bits) : 0;
  const uint32_t entry = core ? 3 : 4;
  const uint32_t rowBytes = (static_cast<uint32_t>(s.width) * s.bits + 31) / 32 * 4;
  const uint32_t offset = 14 + s.headerSize + paletteCount * entry + static_cast<uint32_t>(s.gap);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + rowBytes * s.height);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, s.headerSize);
  if (core) {
    Put16(out, static_cast<uint32_t>(s.width));
    Put16(out, static_cast<uint32_t>(s.height));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(s.bits));
  } else {
    Put32(out, static_cast<uint32_t>(s.width));
    Put32(out, static_cast<uint32_t>(s.topDown ? -s.height : s.height));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(s.bits));
    Put32(out, 0);  // uncompressed
    Put32(out, rowBytes * s.height);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, s.colorsUsed);
    Put32(out, 0);
    while (out.size() < 14 + s.headerSize) out.push_back(0);
  }
  for (uint32_t i = 0; i < paletteCount * entry; ++i) out.push_back(next());
  while (out.size() < offset) out.push_back(next());
  out.resize(offset);   // a negative gap starts the pixels inside the palette
  for (uint32_t i = 0; i < rowBytes * s.height; ++i) {
    uint8_t b = next();
    // Mostly indexes inside a short palette, now and then one past it.
    if (s.bits == 8 && paletteCount < 256 && (b & 0x70) != 0) b = static_cast<uint8_t>(b % paletteCount);
    out.push_back(b);
  }
  return out;
}

// SDL's decoding, as the game's pictures were loaded before the decoder of
// their own: ARGB with A = 255, then the key.
std::optional<std::vector<uint32_t>> DecodeBySdl(const std::vector<uint8_t>& bytes, bool keyed, uint32_t key) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
  if (!loaded) return std::nullopt;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return std::nullopt;
  std::vector<uint32_t> pixels(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(y) * argb->w,
                static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  }
  SDL_FreeSurface(argb);
  for (uint32_t& p : pixels) {
    const uint32_t rgb = p & 0x00FFFFFFu;
    p = keyed && rgb == key ? rgb : rgb | 0xFF000000u;
  }
  return pixels;
}

std::optional<std::vector<uint32_t>> DecodeOwn(const std::vector<uint8_t>& bytes, bool keyed, uint32_t key,
                                                bool* ownDecoder = nullptr) {
  platform::BmpInfo info;
  if (!platform::InspectBmp(bytes.data(), bytes.size(), info)) return std::nullopt;
  if (ownDecoder) *ownDecoder = info.ownDecoder;
  std::vector<uint32_t> pixels(static_cast<size_t>(info.width) * info.height);
  if (!platform::DecodeBmp(bytes.data(), bytes.size(), info, pixels.data(), keyed, key)) return std::nullopt;
  return pixels;
}

TEST(BmpDecoder, UncompressedKindsGiveSdlsPixels) {
  uint32_t seed = 12345;
  int decodedOwn = 0, compared = 0;
  for (uint32_t headerSize : {12u, 40u, 52u, 56u, 108u, 124u}) {
    for (int bits : {1, 4, 8, 24, 32}) {
      if (headerSize == 12 && bits == 32) continue;
      for (int round = 0; round < 12; ++round) {
        BmpSpec s;
        s.headerSize = headerSize;
        s.bits = bits;
        s.width = 1 + static_cast<int>((seed >> 8) % 37);
        s.height = 1 + static_cast<int>((seed >> 16) % 9);
        s.topDown = headerSize != 12 && round % 3 == 1;
        if (bits <= 8 && headerSize != 12 && round % 2 == 1)
          s.colorsUsed = 1 + (seed >> 4) % (1u << bits);
        s.gap = round % 4 == 3 ? 7 : (round % 4 == 2 && bits <= 8 ? -2 : 0);
        std::vector<uint8_t> bytes = MakeBmp(s, seed);
        // The first byte of a colour is also the key now and then.
        const uint32_t key = round % 2 == 0 ? 0x00FF00u : (bytes.back() | bytes.back() << 8);
        for (bool keyed : {false, true}) {
          SCOPED_TRACE(testing::Message() << "header " << headerSize << ", " << bits << " bits, " << s.width << "x"
                                          << s.height << (s.topDown ? " top-down" : "") << ", colours "
                                          << s.colorsUsed << ", gap " << s.gap << (keyed ? ", keyed" : ""));
          bool own = false;
          const auto expected = DecodeBySdl(bytes, keyed, key);
          const auto actual = DecodeOwn(bytes, keyed, key, &own);
          EXPECT_TRUE(own);
          decodedOwn += own;
          ASSERT_EQ(actual.has_value(), expected.has_value());
          if (expected) {
            EXPECT_EQ(*actual, *expected);
            ++compared;
          }
          // Every cut of the file fails or decodes as SDL decodes it.
          for (size_t cut : {bytes.size() - 1, bytes.size() - 3, bytes.size() / 2, size_t{30}}) {
            SCOPED_TRACE(testing::Message() << "cut to " << cut);
            const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
            const auto partExpected = DecodeBySdl(part, keyed, key);
            const auto partActual = DecodeOwn(part, keyed, key);
            ASSERT_EQ(partActual.has_value(), partExpected.has_value());
            if (partExpected) {
              EXPECT_EQ(*partActual, *partExpected);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 200);
  EXPECT_GT(decodedOwn, 500);
}

TEST(BmpDecoder, OtherKindsGoToSdl) {
  uint32_t seed = 99;
  BmpSpec s;
  s.bits = 16;  // 5-5-5, which the decoder leaves to SDL
  s.width = 5;
  s.height = 3;
  std::vector<uint8_t> bytes = MakeBmp(s, seed);
  bool own = true;
  const auto actual = DecodeOwn(bytes, false, 0, &own);
  EXPECT_FALSE(own);
  ASSERT_TRUE(actual.has_value());
  EXPECT_EQ(*actual, *DecodeBySdl(bytes, false, 0));
}

TEST(BmpDecoder, DecodeChecksTheFileAgainstTheSizeGiven) {
  uint32_t seed = 7;
  BmpSpec s;
  s.width = 4;
  s.height = 4;
  std::vector<uint8_t> bytes = MakeBmp(s, seed);
  platform::BmpInfo info;
  ASSERT_TRUE(platform::InspectBmp(bytes.data(), bytes.size(), info));
  std::vector<uint32_t> pixels(16);
  platform::BmpInfo wrong = info;
  wrong.width = 2;   // a caller's size that is not the file's
  EXPECT_FALSE(platform::DecodeBmp(bytes.data(), bytes.size(), wrong, pixels.data(), false, 0));
  EXPECT_FALSE(platform::DecodeBmp(nullptr, bytes.size(), info, pixels.data(), false, 0));
  EXPECT_TRUE(platform::DecodeBmp(bytes.data(), bytes.size(), info, pixels.data(), false, 0));
}

}  // namespace
