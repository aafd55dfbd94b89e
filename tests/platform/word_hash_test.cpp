// The traces' hash over 8-byte words.
#include "platform/word_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace {

// Fills byte i with the low eight bits of i * 37 + 11, so byte 0 is 11, byte 1 is 48 and byte 7 is
// 14; because 37 is odd, no value repeats within 256 bytes, and all 100 bytes used below differ.
std::vector<uint8_t> Bytes(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  return bytes;
}

// The bytes in runs of `piece`.
uint64_t Streamed(const std::vector<uint8_t>& bytes, size_t piece) {
  // Hashes the bytes as separate AddBytes calls of `piece` bytes each, with a shorter last call
  // when the size is not a multiple; 100 bytes in pieces of 8 make twelve calls of 8 and one of 4.
  platform::WordHasher hasher;
  for (size_t at = 0; at < bytes.size(); at += piece)
    hasher.AddBytes(bytes.data() + at, std::min(piece, bytes.size() - at));
  return hasher.Value();
}

// Ten bytes fill one word little-endian, and the two left over become a zero-padded word; an
// int32_t of -2 is expected as the word 0x00000000FFFFFFFE, zero-extended rather than
// sign-extended.
TEST(WordHashTest, AStreamTakesEachValueAsAWordAndPadsTheLastWordOfARun) {
  platform::WordHasher words;
  words.AddWord(0x0807060504030201ull);
  words.AddWord(0x0000000000000B0Aull);
  words.AddWord(0x00000000FFFFFFFEull);
  platform::WordHasher values;
  const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
  values.AddBytes(bytes.data(), bytes.size());
  values.Add(int32_t{-2});
  EXPECT_EQ(values.Value(), words.Value());
}

// Every single bit, and pairs of bits at the same place in different words
// (which a plain xor-multiply chain lets cancel), move both hashes.
TEST(WordHashTest, EveryBitAndEveryPairOfBitsCounts) {
  std::vector<uint8_t> bytes = Bytes(100);   // four lanes of stripes and a tail
  const uint64_t block = platform::HashBytes(bytes.data(), bytes.size());
  const uint64_t stream = Streamed(bytes, 4);
  // Every hash goes into one set, so each of the 800 single-bit flips must differ from the
  // unchanged block and from every other flip.
  std::set<uint64_t> seen = {block};
  for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
    // The bit is flipped here and flipped back at the end of the loop, so each pass differs from
    // the original by exactly one bit.
    bytes[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    const uint64_t changed = platform::HashBytes(bytes.data(), bytes.size());
    EXPECT_TRUE(seen.insert(changed).second) << "bit " << bit;
    EXPECT_NE(Streamed(bytes, 4), stream) << "bit " << bit;
    bytes[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
  }
  // A fixed seed makes the 2000 pairs the same on every run.
  std::mt19937 random(7);
  for (int pair = 0; pair < 2000; ++pair) {
    const size_t bit = random() % 64;
    // The offset 1 + r % 11 runs from 1 to 11, so b never equals a; for example, a = 11 with
    // offset 1 gives b = 0. Both words lie in bytes 0..95, and the 4-byte tail is never touched.
    const size_t a = random() % 12, b = (a + 1 + random() % 11) % 12;
    for (size_t word : {a, b}) bytes[word * 8 + bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    EXPECT_NE(platform::HashBytes(bytes.data(), bytes.size()), block) << a << " " << b << " " << bit;
    EXPECT_NE(Streamed(bytes, 8), stream) << a << " " << b << " " << bit;
    for (size_t word : {a, b}) bytes[word * 8 + bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
  }
}

// Sizes 0 through 70 of zeros must all hash differently, as must 0 through 70 zero words, so the
// length has to change the value.
TEST(WordHashTest, TrailingZerosCount) {
  const std::vector<uint8_t> zeros(70, 0);
  std::set<uint64_t> blocks, streams;
  for (size_t size = 0; size <= zeros.size(); ++size) {
    EXPECT_TRUE(blocks.insert(platform::HashBytes(zeros.data(), size)).second) << size;
    platform::WordHasher hasher;
    for (size_t k = 0; k < size; ++k) hasher.AddWord(0);
    EXPECT_TRUE(streams.insert(hasher.Value()).second) << size;
  }
}

}  // namespace
