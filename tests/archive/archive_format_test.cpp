// The key, the position-keyed XOR and the LZ block codec.

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "archive/archive_format.h"
#include "archive_fixtures.h"

using archivetest::RandomBytes;
using archivetest::RepetitiveBytes;

namespace {

// Derives the key for a string into a vector, so that two keys can be compared whole with
// EXPECT_EQ.
std::vector<uint8_t> Key(const char* s) {
  std::vector<uint8_t> k(ARCHIVE_KEY_SIZE);
  DeriveArchiveKey(s, k.data());
  return k;
}

// Each case pairs a string with the 12 bytes its fill should give, and compares the keys derived
// from both. This checks the repeat-and-cut fill without depending on the transform applied after
// it. For example, "abcde" fills as two copies plus "ab". The last check shows that one changed
// character changes the key.
TEST(ArchiveKey, ShortStringsRepeatAndLongOnesAreCut) {
  struct Case {
    const char* given;
    const char* filled;  // the 12 bytes the fill must produce before the transform
  };
  const Case cases[] = {
      {"abc", "abcabcabcabc"},                    // 4 copies
      {"abcde", "abcdeabcdeab"},                  // 2 copies and the first 2
      {"abcdefgh", "abcdefghabcd"},               // once and the first 4
      {"abcdefghijkl", "abcdefghijkl"},           // once
      {"abcdefghijklmnopqrst", "abcdefghijkl"},   // the first 12 only
  };
  for (const Case& c : cases) EXPECT_EQ(Key(c.given), Key(c.filled)) << c.given;
  EXPECT_NE(Key("abc"), Key("abd"));
}

// An empty and a null string give the same key. That key differs from the fallback, which is 12
// copies of ARCHIVE_FALLBACK_KEY_BYTE, and from the key of the 8-character default string.
TEST(ArchiveKey, EmptyStringIsNoStringAndTheKeysDiffer) {
  EXPECT_EQ(Key(""), Key(nullptr));
  uint8_t fallback[ARCHIVE_KEY_SIZE];
  MakeFallbackArchiveKey(fallback);
  EXPECT_EQ(std::vector<uint8_t>(fallback, fallback + 12), std::vector<uint8_t>(12, ARCHIVE_FALLBACK_KEY_BYTE));
  EXPECT_NE(Key(nullptr), std::vector<uint8_t>(fallback, fallback + 12));
  EXPECT_NE(Key(defaultArchiveKeyString), Key(nullptr));
  EXPECT_EQ(std::strlen(defaultArchiveKeyString), 8u);
}

// Byte 0 is left out because it would end the string. Each position therefore sees 255 inputs, and
// 255 distinct outputs show that no two of them collide.
TEST(ArchiveKey, EachPositionTransformIsABijection) {
  // Twelve copies of one byte put that byte through every position's operation.
  std::set<uint8_t> seen[ARCHIVE_KEY_SIZE];
  for (int b = 1; b < 256; ++b) {
    char s[13];
    std::memset(s, b, 12);
    s[12] = '\0';
    std::vector<uint8_t> k = Key(s);
    for (int i = 0; i < ARCHIVE_KEY_SIZE; ++i) seen[i].insert(k[i]);
  }
  for (int i = 0; i < ARCHIVE_KEY_SIZE; ++i) EXPECT_EQ(seen[i].size(), 255u) << "position " << i;
}

// XOR at the same position twice restores the plain bytes. Starting at position 11 instead of 10
// shifts which key byte meets each data byte, so the bytes do not come back.
TEST(ArchiveXor, RoundTripsOnlyAtTheSamePosition) {
  std::vector<uint8_t> key = Key("moor");
  std::vector<uint8_t> plain = RandomBytes(100, 7);
  std::vector<uint8_t> data = plain;
  XorArchiveKey(static_cast<int64_t>(data.size()), data.data(), 10, key.data());
  EXPECT_NE(data, plain);
  std::vector<uint8_t> wrong = data;
  XorArchiveKey(static_cast<int64_t>(wrong.size()), wrong.data(), 11, key.data());
  EXPECT_NE(wrong, plain);
  XorArchiveKey(static_cast<int64_t>(data.size()), data.data(), 10, key.data());
  EXPECT_EQ(data, plain);
}

// The reference loop XORs byte i with key[(position + i) % 12]; for example, position 13 and size
// 1 uses key[1]. The sizes and positions around 12 put partial groups at both ends of the data.
TEST(ArchiveXor, WordGroupsGiveTheSameBytesAsByteByByte) {
  std::vector<uint8_t> key = Key("abcdefgh");
  for (int64_t position : {0, 1, 5, 11, 12, 13, 1000003}) {
    for (size_t size : {0u, 1u, 11u, 12u, 13u, 25u, 100u}) {
      std::vector<uint8_t> fast = RandomBytes(size, static_cast<uint32_t>(size));
      std::vector<uint8_t> slow = fast;
      XorArchiveKey(static_cast<int64_t>(size), fast.data(), position, key.data());
      for (size_t i = 0; i < size; ++i) slow[i] ^= key[(position + static_cast<int64_t>(i)) % 12];
      EXPECT_EQ(fast, slow) << position << " " << size;
    }
  }
}

// ---- LZ ----------------------------------------------------------------------

std::vector<uint8_t> Block(uint32_t decodedSize, uint8_t escape, std::vector<uint8_t> codes) {
  // The 9-byte header holds the decoded size, then the encoded size counting the header, then the
  // escape. For example, the codes {'a'} give an encoded size of 10.
  std::vector<uint8_t> b(9);
  StoreArchiveU32(b.data(), decodedSize);
  StoreArchiveU32(b.data() + 4, static_cast<uint32_t>(9 + codes.size()));
  b[8] = escape;
  b.insert(b.end(), codes.begin(), codes.end());
  return b;
}

// The buffer has one spare byte past room, filled with 0xEE. It is then cut to the returned
// length, or emptied when the result is -1.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& block, size_t room, int64_t* result) {
  std::vector<uint8_t> out(room + 1, 0xEE);
  *result = DecodeArchiveLz(block.data(), block.size(), out.data(), room);
  out.resize(*result > 0 ? static_cast<size_t>(*result) : 0);
  return out;
}

TEST(ArchiveLz, CodesDecodeAsTheFormatSays) {
  const uint8_t E = 0x80;  // the escape of these blocks
  struct Case {
    const char* what;
    std::vector<uint8_t> block;
    std::vector<uint8_t> expected;
  };
  std::vector<uint8_t> elevenX(11, 'x');
  // escape + 0x85 is code 0x84: length bits 16 with the extension bit; extension
  // byte 1 gives (16 | 1 << 5) + 4 = 52, then one distance byte.
  std::vector<uint8_t> fiftyTwo(1, 'q');
  fiftyTwo.insert(fiftyTwo.end(), 52, 'q');
  // In "two distance bytes", code 0x01 has low bits 1, so two distance bytes follow, low byte
  // first. The distance is 3 + 1 = 4 back and the length is (0x01 >> 3) + 4 = 4, which copies
  // "abcd".
  const Case cases[] = {
      {"escape escape is one escape byte", Block(3, E, {'a', E, E, 'b'}), {'a', E, 'b'}},
      // escape + (E + 1): code E, i.e. length (0x80 >> 3) + 4 = 20, one distance byte.
      {"code above the escape is one less",
       Block(22, E, {'a', 'b', E, static_cast<uint8_t>(E + 1), 1}),
       [] {
         std::vector<uint8_t> v{'a', 'b'};
         // Distance 2 (the byte 1, plus one) overlaps the bytes being written, so the 20 copied
         // bytes keep repeating "ab".
         for (int i = 0; i < 20; ++i) v.push_back(i % 2 ? 'b' : 'a');
         return v;
       }()},
      // code 0x30: length (0x30 >> 3) + 4 = 10, distance 0 + 1.
      {"distance 1 repeats one byte", Block(11, E, {'x', E, 0x30, 0}), elevenX},
      {"extension byte comes before the distance", Block(53, E, {'q', E, 0x85, 1, 0}), fiftyTwo},
      {"two distance bytes", Block(8, E, {'a', 'b', 'c', 'd', E, 0x01, 3, 0}), {'a', 'b', 'c', 'd', 'a', 'b', 'c', 'd'}},
      {"a 9-byte block decodes to nothing", Block(0, E, {}), {}},
  };
  for (const Case& c : cases) {
    int64_t result = 0;
    std::vector<uint8_t> out = Decode(c.block, c.expected.size(), &result);
    EXPECT_EQ(result, static_cast<int64_t>(c.expected.size())) << c.what;
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

// With no output buffer, the decoder returns the header's decoded size without reading the codes.
// Here the codes are a lone escape at the end.
TEST(ArchiveLz, NullOutputOnlyReportsTheSize) {
  std::vector<uint8_t> block = Block(1234, 0x10, {0x10});  // codes would be malformed
  EXPECT_EQ(DecodeArchiveLz(block.data(), block.size(), nullptr, 0), 1234);
}

TEST(ArchiveLz, MalformedBlocksFail) {
  const uint8_t E = 0x80;
  struct Case {
    const char* what;
    std::vector<uint8_t> block;
    size_t room;
  };
  std::vector<uint8_t> shortHeader = Block(1, E, {'a'});
  shortHeader.resize(8);
  std::vector<uint8_t> claimsMore = Block(1, E, {'a'});
  StoreArchiveU32(claimsMore.data() + 4, 11);
  std::vector<uint8_t> claimsLess = Block(1, E, {'a'});
  StoreArchiveU32(claimsLess.data() + 4, 8);
  // Block(1, E, {'a'}) is 10 bytes long. An encoded size of 11 claims a byte too many, and 8 is
  // below the header itself. In "match past decodedSize", code 0x00 copies 4 bytes after 'a',
  // giving 5 where the block allows 4.
  const Case cases[] = {
      {"header cut", shortHeader, 1},
      {"encodedSize beyond the bytes", claimsMore, 1},
      {"encodedSize below 9", claimsLess, 1},
      {"decodedSize beyond the output", Block(5, E, {'a'}), 4},
      {"fewer bytes than decodedSize", Block(3, E, {'a', 'b'}), 3},
      {"literal past decodedSize", Block(1, E, {'a', 'b'}), 5},
      {"escape at the end", Block(2, E, {'a', E}), 2},
      {"low bits 3", Block(6, E, {'a', 'b', E, 0x03, 0, 0, 0}), 6},
      {"distance before the output", Block(6, E, {'a', E, 0x00, 1}), 6},
      {"match past decodedSize", Block(4, E, {'a', E, 0x00, 0}), 4},
      {"extension byte missing", Block(40, E, {'a', E, 0x04}), 40},
      {"distance bytes missing", Block(6, E, {'a', 'b', E, 0x02, 0}), 6},
  };
  for (const Case& c : cases) {
    // The spare byte past room stays inside the vector.
    std::vector<uint8_t> out(c.room + 1);
    EXPECT_EQ(DecodeArchiveLz(c.block.data(), c.block.size(), out.data(), c.room), -1) << c.what;
  }
}

TEST(ArchiveLz, EncoderRoundTripsAndShrinksRepeats) {
  // The sizes sit on each side of 36 and of 8196. Repetitive data of 8195 bytes or more must
  // shrink below a twentieth of its size; for example, a block of under 409 bytes for 8195 bytes
  // of data.
  for (size_t size : {0u, 1u, 35u, 36u, 8195u, 8196u, 70000u}) {
    for (bool repetitive : {false, true}) {
      std::vector<uint8_t> data = repetitive ? RepetitiveBytes(size, 3) : RandomBytes(size, 3);
      std::vector<uint8_t> block;
      EncodeArchiveLz(data.data(), data.size(), block);
      std::vector<uint8_t> out(size);
      ASSERT_EQ(DecodeArchiveLz(block.data(), block.size(), out.data(), size), static_cast<int64_t>(size))
          << size << " " << repetitive;
      EXPECT_EQ(out, data) << size << " " << repetitive;
      if (repetitive && size >= 8195) {
        EXPECT_LT(block.size(), size / 20);
      }
    }
  }
  // Long runs at every distance width, and the escape value in the data.
  std::vector<uint8_t> mixed = RandomBytes(70000, 9);
  for (size_t i = 0; i < 3000; ++i) mixed.push_back(mixed[i]);          // three-byte distances
  for (size_t i = 0; i < 9000; ++i) mixed.push_back(0);                 // length over 8195
  std::vector<uint8_t> block, out(mixed.size());
  // The mixed data needs every distance width, a run longer than 8195, and escape values inside
  // random bytes, all in one block.
  EncodeArchiveLz(mixed.data(), mixed.size(), block);
  ASSERT_EQ(DecodeArchiveLz(block.data(), block.size(), out.data(), out.size()), static_cast<int64_t>(mixed.size()));
  EXPECT_EQ(out, mixed);
}

}  // namespace
