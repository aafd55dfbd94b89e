// Checks of picture and sound headers against the file they came in, made
// before a decoder trusts their sizes.
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

namespace {

// Finds the data chunk of a WAV whose chunks before it lie whole in the
// file: false when there is none such; else the offset of its length field
// and the bytes there are after its header.
bool FindWavData(const uint8_t* bytes, size_t size, size_t& lengthAt, uint32_t& roomLeft) {
  constexpr size_t RIFF_HEADER = 12;
  constexpr size_t CHUNK_HEADER = 8;
  if (!bytes || size < RIFF_HEADER || size > UINT32_MAX || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return false;
  bool formatSeen = false;
  size_t at = RIFF_HEADER;
  while (size - at >= CHUNK_HEADER) {
    const uint8_t* chunk = bytes + at;
    const uint32_t length = Le32(chunk + 4);
    const size_t room = size - at - CHUNK_HEADER;
    if (std::memcmp(chunk, "data", 4) == 0) {
      if (!formatSeen) return false;
      lengthAt = at + 4;
      roomLeft = static_cast<uint32_t>(room);
      return true;
    }
    if (length > room) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0) formatSeen = true;
    // Chunks keep to even offsets: an odd one is followed by a pad byte.
    const size_t step = CHUNK_HEADER + length + (length & 1u);
    if (step > size - at) return false;
    at += step;
  }
  return false;
}

}  // namespace

WavCheck CheckWavChunks(const uint8_t* bytes, size_t size) {
  size_t lengthAt = 0;
  uint32_t room = 0;
  if (!FindWavData(bytes, size, lengthAt, room)) return WAV_BAD;
  return Le32(bytes + lengthAt) > room ? WAV_DATA_TOO_LONG : WAV_FITS;
}

bool FitWavToSize(uint8_t* bytes, size_t size) {
  size_t lengthAt = 0;
  uint32_t room = 0;
  if (!FindWavData(bytes, size, lengthAt, room)) return false;
  // A copy cut short plays what it holds: the decoder is told no more.
  if (Le32(bytes + lengthAt) > room) PutLe32(bytes + lengthAt, room);
  return true;
}

}  // namespace platform
