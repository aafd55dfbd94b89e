#include "archive/archive_format.h"

#include <cstring>

// The game's archive key string (the built-in value of the setting).
const char defaultArchiveKeyString[] = "moorland";

ArchiveFileEntry LoadArchiveFileEntry(const uint8_t* p, int version) {
  ArchiveFileEntry e;
  e.compressedSize = ARCHIVE_NOT_COMPRESSED;
  std::memcpy(&e, p, static_cast<size_t>(ArchiveFileEntrySize(version)));
  return e;
}

ArchiveDirectory LoadArchiveDirectory(const uint8_t* p) {
  ArchiveDirectory d;
  std::memcpy(&d, p, sizeof d);
  return d;
}

int ArchiveCharSetFromCodePage(uint32_t codePage) {
  switch (codePage) {
    case 932: return 1;
    case 949: return 2;
    case 950: return 3;
    case 936: return 4;
    default: return 0;
  }
}

bool IsArchiveLeadByte(int charSet, uint8_t c) {
  if (charSet == 0 || charSet == 1) return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
  return c >= 0x80;
}

// ---- key derivation ---------------------------------------------------------
//
// The fixed choices of the key (shared with the packer through this file):
// - no key string: all twelve bytes start as 0xC9;
// - the fallback key is twelve bytes of ARCHIVE_FALLBACK_KEY_BYTE (0x6B);
// - each position then gets its own bijection on byte values:
//     0  complement                       6  rotate left by 5
//     1  rotate left by 3                 7  XOR 0xA7
//     2  swap the nibbles                 8  swap the nibbles, then XOR 0x3C
//     3  XOR 0x5A                         9  rotate left by 2, then complement
//     4  rotate left by 1, then XOR 0xC3  10 rotate left by 7, then XOR 0x69
//     5  swap the nibbles, complement     11 rotate left by 6, then XOR 0x11

namespace {

constexpr uint8_t NO_KEY_STRING_FILL = 0xC9;

uint8_t RotateLeft(uint8_t b, int n) { return static_cast<uint8_t>((b << n) | (b >> (8 - n))); }
uint8_t SwapNibbles(uint8_t b) { return static_cast<uint8_t>((b << 4) | (b >> 4)); }

uint8_t TransformKeyByte(int position, uint8_t b) {
  switch (position) {
    case 0: return static_cast<uint8_t>(~b);
    case 1: return RotateLeft(b, 3);
    case 2: return SwapNibbles(b);
    case 3: return b ^ 0x5A;
    case 4: return RotateLeft(b, 1) ^ 0xC3;
    case 5: return static_cast<uint8_t>(~SwapNibbles(b));
    case 6: return RotateLeft(b, 5);
    case 7: return b ^ 0xA7;
    case 8: return SwapNibbles(b) ^ 0x3C;
    case 9: return static_cast<uint8_t>(~RotateLeft(b, 2));
    case 10: return RotateLeft(b, 7) ^ 0x69;
    default: return RotateLeft(b, 6) ^ 0x11;
  }
}

}  // namespace

void DeriveArchiveKey(const char* keyString, uint8_t key[ARCHIVE_KEY_SIZE]) {
  size_t length = keyString ? std::strlen(keyString) : 0;
  if (length == 0) {
    std::memset(key, NO_KEY_STRING_FILL, ARCHIVE_KEY_SIZE);
  } else if (length >= ARCHIVE_KEY_SIZE) {
    std::memcpy(key, keyString, ARCHIVE_KEY_SIZE);
  } else {
    size_t copies = ARCHIVE_KEY_SIZE / length;
    size_t at = 0;
    for (size_t i = 0; i < copies; ++i, at += length) std::memcpy(key + at, keyString, length);
    std::memcpy(key + at, keyString, ARCHIVE_KEY_SIZE - at);
  }
  for (int i = 0; i < ARCHIVE_KEY_SIZE; ++i) key[i] = TransformKeyByte(i, key[i]);
}

void MakeFallbackArchiveKey(uint8_t key[ARCHIVE_KEY_SIZE]) {
  std::memset(key, ARCHIVE_FALLBACK_KEY_BYTE, ARCHIVE_KEY_SIZE);
}

void XorArchiveKey(int64_t size, uint8_t* data, int64_t filePosition, const uint8_t key[ARCHIVE_KEY_SIZE]) {
  if (size <= 0 || !data) return;
  int k = static_cast<int>(filePosition % ARCHIVE_KEY_SIZE);
  if (k < 0) k += ARCHIVE_KEY_SIZE;
  int64_t i = 0;
  // Bytes up to the next multiple of 12, then whole 12-byte groups.
  for (; i < size && k != 0; ++i) {
    data[i] ^= key[k];
    k = k + 1 == ARCHIVE_KEY_SIZE ? 0 : k + 1;
  }
  uint32_t w0 = LoadArchiveU32(key), w1 = LoadArchiveU32(key + 4), w2 = LoadArchiveU32(key + 8);
  for (; i + ARCHIVE_KEY_SIZE <= size; i += ARCHIVE_KEY_SIZE) {
    uint8_t* p = data + i;
    StoreArchiveU32(p, LoadArchiveU32(p) ^ w0);
    StoreArchiveU32(p + 4, LoadArchiveU32(p + 4) ^ w1);
    StoreArchiveU32(p + 8, LoadArchiveU32(p + 8) ^ w2);
  }
  for (int j = 0; i < size; ++i, ++j) data[i] ^= key[j];
}
