// The LZ block: a 9-byte header (decodedSize, encodedSize, escape) and codes.
// A byte other than the escape is itself; escape+escape is one escape byte;
// escape+c is a match whose code (c, minus one above the escape) holds the
// length in its top five bits (plus an extension byte when bit 2 is set) and
// the number of distance bytes, less one, in its low two bits.

#include "archive/archive_format.h"

#include <algorithm>
#include <cstring>

// The header is checked before output is examined. With a null output, decodedSize is returned
// without comparing it against outputSize.
int64_t DecodeArchiveLz(const uint8_t* block, size_t available, uint8_t* output, size_t outputSize) {
  if (!block || available < static_cast<size_t>(ARCHIVE_LZ_HEADER_SIZE)) return -1;
  uint32_t decodedSize = LoadArchiveU32(block);
  uint32_t encodedSize = LoadArchiveU32(block + 4);
  if (encodedSize < static_cast<uint32_t>(ARCHIVE_LZ_HEADER_SIZE) || encodedSize > available) return -1;
  if (!output) return decodedSize;
  if (decodedSize > outputSize) return -1;

  const uint8_t escape = block[8];
  const uint8_t* src = block + ARCHIVE_LZ_HEADER_SIZE;
  const uint8_t* const end = block + encodedSize;
  uint8_t* out = output;
  uint8_t* const outEnd = output + decodedSize;

  while (src < end) {
    // A run of literals up to the next escape, copied at once.
    const uint8_t* stop = static_cast<const uint8_t*>(std::memchr(src, escape, static_cast<size_t>(end - src)));
    size_t run = static_cast<size_t>((stop ? stop : end) - src);
    if (run > static_cast<size_t>(outEnd - out)) return -1;
    std::memcpy(out, src, run);
    out += run;
    src += run;
    if (!stop) break;

    ++src;  // the escape
    // An escape as the last byte of the block is a cut-off code.
    if (src == end) return -1;
    uint8_t c = *src++;
    if (c == escape) {
      if (out == outEnd) return -1;
      *out++ = escape;
      continue;
    }
    // Codes skip the escape's own value so that escape+escape stays unambiguous. For example, with
    // escape 0x10 the byte 0x21 gives code 0x20: length field 4, bit 2 clear, low bits 0 (one
    // distance byte), so the length is 8.
    unsigned code = c > escape ? c - 1u : c;
    unsigned distanceBytes = (code & 3u) + 1u;
    // Low bits 3 would mean four distance bytes, which the format does not have.
    if (distanceBytes == 4) return -1;
    size_t length = code >> 3;
    if (code & 4u) {
      if (src == end) return -1;
      // The extension byte supplies length bits 5 and up. The largest length is 31 + (255 << 5) +
      // 4 = 8195, which is ARCHIVE_LZ_MAX_LENGTH.
      length |= static_cast<size_t>(*src++) << 5;
    }
    length += 4;
    if (static_cast<size_t>(end - src) < distanceBytes) return -1;
    size_t distance = src[0];
    if (distanceBytes >= 2) distance |= static_cast<size_t>(src[1]) << 8;
    if (distanceBytes == 3) distance |= static_cast<size_t>(src[2]) << 16;
    src += distanceBytes;
    // Distances are stored minus one, so a stored 0 copies from the previous byte; three bytes
    // reach back 2^24 bytes.
    distance += 1;
    // A match may neither start before the output nor write past decodedSize.
    if (distance > static_cast<size_t>(out - output) || length > static_cast<size_t>(outEnd - out)) return -1;

    const uint8_t* from = out - distance;
    if (distance >= length) {
      std::memcpy(out, from, length);
      out += length;
    } else {
      // Overlapping: the copy repeats the last `distance` bytes, as a forward
      // byte copy would; whole chunks of the period keep it fast.
      uint8_t* target = out + length;
      while (out < target) {
        // from stays fixed while out advances, so each chunk is non-overlapping and twice the
        // previous one. For distance 1 and length 8, the chunks are 1, 2, 4 and 1.
        size_t chunk = std::min(static_cast<size_t>(out - from), static_cast<size_t>(target - out));
        std::memcpy(out, from, chunk);
        out += chunk;
      }
    }
  }
  // A block that stops short of decodedSize is refused.
  return out == outEnd ? static_cast<int64_t>(decodedSize) : -1;
}

// ---- encoder (tools only) -----------------------------------------------------

namespace {

// HASH_BITS sets 2^17 chain heads; CHAIN_DEPTH caps the candidates tried per position;
// MAX_DISTANCE is the reach of three distance bytes.
constexpr int HASH_BITS = 17;
constexpr int CHAIN_DEPTH = 32;
constexpr size_t MAX_DISTANCE = size_t{1} << 24;

uint32_t HashFour(const uint8_t* p) {
  // A multiplicative hash of the next four bytes, keeping its top HASH_BITS bits.
  return (LoadArchiveU32(p) * 2654435761u) >> (32 - HASH_BITS);
}

int DistanceByteCount(size_t distance) {
  size_t v = distance - 1;
  // The stored value is distance - 1, so distance 256 still fits in one byte and 257 needs two.
  return v < 0x100 ? 1 : v < 0x10000 ? 2 : 3;
}

int MatchCost(size_t length, size_t distance) {
  // Escape and code byte, an extension byte when length - 4 reaches 32, plus the distance bytes.
  return 2 + (length - 4 >= 32 ? 1 : 0) + DistanceByteCount(distance);
}

void PutMatch(std::vector<uint8_t>& out, uint8_t escape, size_t length, size_t distance) {
  size_t l = length - 4;
  int nd = DistanceByteCount(distance);
  // For example, length 40 and distance 300 give l = 36 and code (4 << 3) | 4 | 1 = 37, followed
  // by the extension byte 1 and the distance bytes 0x2B 0x01. Low bits never reach 3 because nd is
  // at most 3.
  unsigned code = static_cast<unsigned>((l & 31u) << 3) | (l >= 32 ? 4u : 0u) | static_cast<unsigned>(nd - 1);
  out.push_back(escape);
  // The shift above the escape is undone by the decoder's c - 1.
  out.push_back(static_cast<uint8_t>(code < escape ? code : code + 1));
  if (l >= 32) out.push_back(static_cast<uint8_t>(l >> 5));
  size_t v = distance - 1;
  for (int i = 0; i < nd; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

void EncodeArchiveLz(const uint8_t* data, size_t size, std::vector<uint8_t>& block) {
  size_t counts[256] = {};
  for (size_t i = 0; i < size; ++i) ++counts[data[i]];
  uint8_t escape = 0;
  // Ties go to the lowest byte value; empty input gives escape 0.
  for (int b = 1; b < 256; ++b)
    if (counts[b] < counts[escape]) escape = static_cast<uint8_t>(b);

  block.clear();
  // Room for the header, which is filled in once the block's length is known.
  block.resize(ARCHIVE_LZ_HEADER_SIZE);
  block.reserve(size / 2 + 64);

  std::vector<int64_t> head(size_t{1} << HASH_BITS, -1);
  // previous[at] links each hashed position to the older position that shared its hash.
  std::vector<int64_t> previous(size >= 4 ? size : 0, -1);
  auto insert = [&](size_t at) {
    // Positions with fewer than four bytes left are never hashed.
    if (at + 4 > size) return;
    uint32_t h = HashFour(data + at);
    previous[at] = head[h];
    head[h] = static_cast<int64_t>(at);
  };

  size_t i = 0;
  while (i < size) {
    size_t bestLength = 0, bestDistance = 0;
    if (i + 4 <= size) {
      size_t limit = std::min(size - i, static_cast<size_t>(ARCHIVE_LZ_MAX_LENGTH));
      int64_t candidate = head[HashFour(data + i)];
      for (int depth = 0; candidate >= 0 && depth < CHAIN_DEPTH; ++depth) {
        size_t distance = i - static_cast<size_t>(candidate);
        // Chains run from newest to oldest, so distances only grow and the first one out of reach
        // ends the search.
        if (distance > MAX_DISTANCE) break;
        const uint8_t* a = data + candidate;
        const uint8_t* b = data + i;
        size_t n = 0;
        while (n < limit && a[n] == b[n]) ++n;
        if (n > bestLength) {
          bestLength = n;
          bestDistance = distance;
          // A match of the full limit cannot be improved.
          if (n == limit) break;
        }
        candidate = previous[static_cast<size_t>(candidate)];
      }
    }
    if (bestLength >= 4) {
      int literalCost = 0;
      // Literals cost one byte each, except escape bytes, which are written doubled.
      for (size_t k = 0; k < bestLength; ++k) literalCost += data[i + k] == escape ? 2 : 1;
      if (MatchCost(bestLength, bestDistance) < literalCost) {
        PutMatch(block, escape, bestLength, bestDistance);
        // Every covered position is hashed so that later matches can start inside this one.
        for (size_t k = 0; k < bestLength; ++k) insert(i + k);
        i += bestLength;
        continue;
      }
    }
    block.push_back(data[i]);
    if (data[i] == escape) block.push_back(escape);
    insert(i);
    ++i;
  }

  StoreArchiveU32(block.data(), static_cast<uint32_t>(size));
  // encodedSize includes the 9-byte header, matching the decoder's end = block + encodedSize.
  StoreArchiveU32(block.data() + 4, static_cast<uint32_t>(block.size()));
  block[8] = escape;
}
