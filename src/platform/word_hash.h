// A 64-bit hash over 8-byte little-endian words, for the traces' frame and
// state hashes. Each word goes through a multiply-rotate round; a block (a
// frame) is hashed in four independent lanes so that the rounds overlap, a
// stream of values in one; both end with a final mix that lets every input
// bit reach every output bit.
// The values are the same on every machine: words are read little-endian.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

constexpr uint64_t HASH_PRIME_1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t HASH_PRIME_2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t HASH_PRIME_3 = 0x165667B19E3779F9ull;

inline uint64_t HashRound(uint64_t acc, uint64_t word) {
  return std::rotl(acc + word * HASH_PRIME_2, 31) * HASH_PRIME_1;
}

inline uint64_t HashFinish(uint64_t h) {
  h ^= h >> 33;
  h *= HASH_PRIME_2;
  h ^= h >> 29;
  h *= HASH_PRIME_3;
  h ^= h >> 32;
  return h;
}

inline uint64_t LoadWordLE(const unsigned char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The hash of `size` bytes read as little-endian words (the last word padded
// with zero bytes), the length mixed in.
uint64_t HashBytes(const void* data, size_t size);

// The same kind of hash over a stream of values, one lane: each value is a
// word of its own, and a run of bytes is taken as words with the last one
// padded with zero bytes.
class WordHasher {
 public:
  void AddWord(uint64_t word) {
    acc_ = HashRound(acc_, word);
    ++words_;
  }
  // A plain value of up to 8 bytes, as it lies in memory.
  template <typename T>
  void Add(const T& value) {
    static_assert(sizeof(T) <= 8);
    AddBytes(&value, sizeof(T));
  }
  void AddBytes(const void* data, size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; p += 8, size -= 8) AddWord(LoadWordLE(p));
    if (size > 0) {
      unsigned char tail[8] = {};
      std::memcpy(tail, p, size);
      AddWord(LoadWordLE(tail));
    }
  }
  uint64_t Value() const { return HashFinish(acc_ ^ words_ * HASH_PRIME_3); }

 private:
  uint64_t acc_ = HASH_PRIME_3;
  uint64_t words_ = 0;
};

}  // namespace platform
