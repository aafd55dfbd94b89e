#include "platform/bmp.h"

#include <SDL.h>

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

constexpr uint32_t OPAQUE = 0xFF000000u;
constexpr size_t FILE_HEADER_BYTES = 14;
constexpr uint32_t CORE_HEADER_BYTES = 12;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t NO_KEY = 0xFFFFFFFFu;   // matches no colour

uint32_t ReadLe32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The info headers whose fields this decoder knows (40 to 124 bytes); the
// palette follows the header, whatever its size.
bool IsKnownInfoHeader(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Whether every part the own decoder reads lies inside the file.
bool FitsInside(const BmpInfo& info, size_t size) {
  if (info.paletteCount > 0) {
    const size_t paletteBytes = static_cast<size_t>(info.paletteCount) * info.paletteEntryBytes;
    if (info.paletteOffset > size || paletteBytes > size - info.paletteOffset) return false;
  }
  if (info.pixelOffset > size) return false;
  // rowBytes * height stays below 2^33 within the picture limits.
  return info.rowBytes * static_cast<size_t>(info.height) <= size - info.pixelOffset;
}

// Sets the own decoder's reading of an uncompressed file, or leaves it to SDL.
void ChooseDecoder(const uint8_t* bytes, size_t size, uint32_t headerSize, BmpInfo& info) {
  uint32_t bits, colorsUsed = 0;
  if (headerSize == CORE_HEADER_BYTES) {
    bits = ReadLe16(bytes + 24);
    info.paletteEntryBytes = 3;
  } else {
    if (!IsKnownInfoHeader(headerSize) || size < FILE_HEADER_BYTES + 40) return;
    if (ReadLe32(bytes + 30) != BI_RGB) return;
    bits = ReadLe16(bytes + 28);
    colorsUsed = ReadLe32(bytes + 46);
    info.paletteEntryBytes = 4;
  }
  const bool paletted = bits == 1 || bits == 4 || bits == 8;
  if (!paletted && bits != 24 && !(bits == 32 && headerSize != CORE_HEADER_BYTES)) return;
  if (paletted) {
    const uint32_t full = 1u << bits;
    if (colorsUsed > full) return;
    info.paletteCount = static_cast<int>(colorsUsed == 0 ? full : colorsUsed);
    info.paletteOffset = FILE_HEADER_BYTES + headerSize;
  }
  const uint32_t pixelOffset = ReadLe32(bytes + 10);
  if (pixelOffset == 0) return;
  info.bitsPerPixel = static_cast<int>(bits);
  info.pixelOffset = pixelOffset;
  info.rowBytes = (static_cast<size_t>(info.width) * bits + 31) / 32 * 4;
  info.ownDecoder = FitsInside(info, size);
}

// One stored row of palette indexes (1, 4 or 8 bits, the leftmost pixel in
// the high bits) through the palette. False at an index past the palette.
bool DecodeIndexedRow(const uint8_t* src, int width, int bits, const uint32_t* palette, uint32_t count,
                      uint32_t* dst) {
  if (bits == 8) {
    uint8_t highest = 0;
    for (int x = 0; x < width; ++x) {
      highest = src[x] > highest ? src[x] : highest;
      dst[x] = palette[src[x]];
    }
    return highest < count;
  }
  const int perByte = 8 / bits;
  const unsigned mask = (1u << bits) - 1;
  for (int x = 0; x < width; ++x) {
    const unsigned shift = static_cast<unsigned>(8 - bits - (x % perByte) * bits);
    const unsigned index = (src[x / perByte] >> shift) & mask;
    if (index >= count) return false;
    dst[x] = palette[index];
  }
  return true;
}

// The colour of a stored pixel (blue, green, red): opaque, or with A = 0 when
// it is the key. A key that is not a colour (above 0xFFFFFF) matches nothing.
uint32_t Keyed(uint32_t rgb, uint32_t key) { return rgb == key ? rgb : (rgb | OPAQUE); }

void DecodeRow32(const uint8_t* src, int width, uint32_t key, uint32_t* dst) {
  for (int x = 0; x < width; ++x) {
    uint32_t v;
    std::memcpy(&v, src + static_cast<size_t>(x) * 4, 4);
    dst[x] = Keyed(v & 0x00FFFFFFu, key);
  }
}

// Pixels [from, width) of a 24-bit row.
void DecodeRow24From(const uint8_t* src, int from, int width, uint32_t key, uint32_t* dst) {
  for (int x = from; x < width; ++x) {
    const uint8_t* p = src + static_cast<size_t>(x) * 3;
    dst[x] = Keyed(uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0], key);
  }
}

#if defined(__x86_64__)
// Four pixels from each 12 bytes with one shuffle: most of the pictures are
// 24-bit sheets, and this is most of their decoding.
__attribute__((target("ssse3"))) void DecodeRow24Ssse3(const uint8_t* src, int width, uint32_t key, uint32_t* dst) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(OPAQUE));
  const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
  int x = 0;
  // Each load reads 16 bytes of which 12 are used: it stays inside the row's pixels.
  for (; 3 * x + 16 <= 3 * width; x += 4) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + static_cast<size_t>(x) * 3));
    const __m128i rgb = _mm_shuffle_epi8(bytes, spread);
    const __m128i isKey = _mm_cmpeq_epi32(rgb, keys);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(rgb, _mm_andnot_si128(isKey, opaque)));
  }
  DecodeRow24From(src, x, width, key, dst);
}
const bool haveSsse3 = __builtin_cpu_supports("ssse3");
#endif

void DecodeRow24(const uint8_t* src, int width, uint32_t key, uint32_t* dst) {
#if defined(__x86_64__)
  if (haveSsse3) return DecodeRow24Ssse3(src, width, key, dst);
#endif
  DecodeRow24From(src, 0, width, key, dst);
}

bool DecodeOwn(const uint8_t* bytes, const BmpInfo& info, uint32_t* pixels, bool keyed, uint32_t key) {
  if (!keyed) key = NO_KEY;
  uint32_t palette[256] = {};   // entries past the file's are never shown
  const uint32_t count = static_cast<uint32_t>(info.paletteCount);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* p = bytes + info.paletteOffset + static_cast<size_t>(i) * info.paletteEntryBytes;
    palette[i] = Keyed(uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0], key);
  }
  for (int row = 0; row < info.height; ++row) {
    const int stored = info.topDown ? row : info.height - 1 - row;
    const uint8_t* src = bytes + info.pixelOffset + static_cast<size_t>(stored) * info.rowBytes;
    uint32_t* dst = pixels + static_cast<size_t>(row) * info.width;
    if (count > 0) {
      if (!DecodeIndexedRow(src, info.width, info.bitsPerPixel, palette, count, dst)) return false;
    } else if (info.bitsPerPixel == 24) {
      DecodeRow24(src, info.width, key, dst);
    } else {
      DecodeRow32(src, info.width, key, dst);
    }
  }
  return true;
}

bool DecodeWithSdl(const uint8_t* bytes, size_t size, const BmpInfo& info, uint32_t* pixels, bool keyed,
                   uint32_t key) {
  if (size > static_cast<size_t>(INT32_MAX)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return false;
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (!loaded) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return false;
  const bool ok = argb->w == info.width && argb->h == info.height;
  if (ok) {
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch;
      uint32_t* dst = pixels + static_cast<size_t>(y) * info.width;
      std::memcpy(dst, row, static_cast<size_t>(info.width) * 4);
      for (int x = 0; x < info.width; ++x) {
        const uint32_t rgb = dst[x] & 0x00FFFFFFu;
        dst[x] = keyed && rgb == key ? rgb : (rgb | OPAQUE);
      }
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return ok;
}

}  // namespace

bool InspectBmp(const uint8_t* bytes, size_t size, BmpInfo& info) {
  info = BmpInfo{};
  if (!bytes || size < 26 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const uint32_t headerSize = ReadLe32(bytes + 14);
  int64_t width, height;
  if (headerSize == CORE_HEADER_BYTES) {
    width = ReadLe16(bytes + 18);
    height = ReadLe16(bytes + 20);
  } else if (headerSize >= 16) {
    width = static_cast<int32_t>(ReadLe32(bytes + 18));
    height = static_cast<int32_t>(ReadLe32(bytes + 22));
  } else {
    return false;
  }
  if (height < 0) {
    info.topDown = true;
    height = -height;
  }
  if (width < 1 || height < 1 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE ||
      width * height > MAX_PICTURE_PIXELS)
    return false;
  info.width = static_cast<int>(width);
  info.height = static_cast<int>(height);
  ChooseDecoder(bytes, size, headerSize, info);
  return true;
}

bool DecodeBmp(const uint8_t* bytes, size_t size, const BmpInfo& info, uint32_t* pixels, bool keyed,
               uint32_t key) {
  // The file is read again as InspectBmp read it, so that only the size is
  // taken from the caller: the pixels array holds width * height.
  BmpInfo checked;
  if (!pixels || !InspectBmp(bytes, size, checked) || checked.width != info.width ||
      checked.height != info.height)
    return false;
  key &= 0x00FFFFFFu;
  if (checked.ownDecoder) return DecodeOwn(bytes, checked, pixels, keyed, key);
  return DecodeWithSdl(bytes, size, checked, pixels, keyed, key);
}

}  // namespace platform
