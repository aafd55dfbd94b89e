// BMP pictures held in memory, decoded to 0xAARRGGBB with A = 255.
//
// Two steps, so that the caller can put the pixels where they are to stay:
// InspectBmp reads and checks the headers and gives the size, DecodeBmp then
// writes the pixels. The uncompressed kinds (1, 4 and 8 bits with a palette,
// 24 and 32 bits) are decoded here in one pass, straight into the caller's
// array and with the transparent colour applied on the way; every other kind
// (run-length coded, bit fields, 16 bits, unusual headers) and every file
// whose parts do not lie whole inside it goes to SDL's decoder, as before.
// Nothing here reads outside the bytes given, whatever they hold.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Largest picture side and area decoded or made: far above anything the game
// uses, and small enough that no coordinate sum overflows.
constexpr int MAX_PICTURE_SIDE = 16384;
constexpr int64_t MAX_PICTURE_PIXELS = int64_t{1} << 24;

struct BmpInfo {
  int width = 0;
  int height = 0;
  // How DecodeBmp reads the file (set by InspectBmp).
  bool ownDecoder = false;      // false: SDL decodes it
  bool topDown = false;
  int bitsPerPixel = 0;
  size_t pixelOffset = 0;       // first byte of the first stored row
  size_t rowBytes = 0;          // stored row length, padding included
  size_t paletteOffset = 0;
  int paletteCount = 0;
  int paletteEntryBytes = 0;    // 3 (core header) or 4
};

// True when the bytes start like a BMP whose size is within the limits above;
// fills `info`.
bool InspectBmp(const uint8_t* bytes, size_t size, BmpInfo& info);

// Decodes into `pixels` (width * height of `info`, row after row from the
// top); the file is checked again, only the size is taken from `info`. When
// `keyed`, a pixel whose colour is `key` (0x00RRGGBB) gets A = 0 and keeps its
// colour. False (and `pixels` unspecified) when the file turns out malformed,
// such as a pixel that indexes past its palette.
bool DecodeBmp(const uint8_t* bytes, size_t size, const BmpInfo& info, uint32_t* pixels, bool keyed,
               uint32_t key);

}  // namespace platform
