// Data archives: the byte layout, the 12-byte key and its position-keyed
// scrambling, and the LZ block codec. The reader, the routing and the packer
// all take these from here, so the game and the tool cannot drift apart.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "archive records are read by copying little-endian bytes");

// ---- records (all little-endian; copied out of the bytes, never cast) --------

constexpr uint16_t ARCHIVE_MAGIC = 0x5844;  // "DX"
constexpr int ARCHIVE_MAX_VERSION = 4;
constexpr int ARCHIVE_HEADER_SIZE = 24;     // versions 0 to 3
constexpr int ARCHIVE_HEADER_SIZE_V4 = 28;  // version 4 adds the code page
constexpr uint32_t ARCHIVE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr uint32_t ARCHIVE_NOT_COMPRESSED = 0xFFFFFFFFu;
constexpr uint32_t ARCHIVE_NO_PARENT = 0xFFFFFFFFu;
constexpr int ARCHIVE_DIRECTORY_SIZE = 16;
constexpr int ARCHIVE_LZ_HEADER_SIZE = 9;
constexpr int ARCHIVE_LZ_MAX_LENGTH = 8195;
constexpr int ARCHIVE_MAX_NAME_BYTES = 1023;  // one path component

struct ArchiveHeader {
  uint16_t magic;
  uint16_t version;
  uint32_t directoryBlockSize;
  uint32_t dataStart;
  uint32_t directoryBlockPosition;
  uint32_t fileEntryTableOffset;
  uint32_t directoryTableOffset;
  uint32_t codePage;  // version 4 only; 0 below
};

struct ArchiveFileTime {
  uint32_t low;
  uint32_t high;
};

// 40 bytes in versions 0 and 1, 44 from version 2 (compressedSize).
struct ArchiveFileEntry {
  uint32_t nameOffset;
  uint32_t attributes;
  ArchiveFileTime creationTime;
  ArchiveFileTime lastAccessTime;
  ArchiveFileTime lastWriteTime;
  uint32_t dataOffset;
  uint32_t size;
  uint32_t compressedSize;  // ARCHIVE_NOT_COMPRESSED when stored
};
static_assert(sizeof(ArchiveFileEntry) == 44);

struct ArchiveDirectory {
  uint32_t ownEntryOffset;
  uint32_t parentOffset;
  uint32_t entryCount;
  uint32_t firstEntryOffset;
};
static_assert(sizeof(ArchiveDirectory) == ARCHIVE_DIRECTORY_SIZE);

struct ArchiveLzHeader {
  uint32_t decodedSize;
  uint32_t encodedSize;
  uint8_t escape;
};

inline uint16_t LoadArchiveU16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
inline uint32_t LoadArchiveU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void StoreArchiveU16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
inline void StoreArchiveU32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

inline int ArchiveFileEntrySize(int version) { return version >= 2 ? 44 : 40; }
// Copies an entry out of the directory block (versions 0 and 1 have no
// compressedSize: it reads as "stored").
ArchiveFileEntry LoadArchiveFileEntry(const uint8_t* p, int version);
ArchiveDirectory LoadArchiveDirectory(const uint8_t* p);

// Code page of the names -> character set 0..4; versions below 4 use 0.
int ArchiveCharSetFromCodePage(uint32_t codePage);
// Sets 0 and 1 take 0x81..0x9F and 0xE0..0xFC as the first byte of a
// two-byte character; sets 2, 3 and 4 take every byte of 0x80 or more.
bool IsArchiveLeadByte(int charSet, uint8_t c);

// ---- the key -----------------------------------------------------------------

constexpr int ARCHIVE_KEY_SIZE = 12;
// Byte of the fallback key (12 equal bytes, taken as it is).
constexpr uint8_t ARCHIVE_FALLBACK_KEY_BYTE = 0x6B;
// The game's archive key string: eight lower-case letters, the packer's default
// too. Not a secret; it only scrambles.
extern const char defaultArchiveKeyString[];

// Fills the key from a NUL-terminated key string; null (or an empty string,
// which would otherwise divide by zero) gives the no-string key.
void DeriveArchiveKey(const char* keyString, uint8_t key[ARCHIVE_KEY_SIZE]);
void MakeFallbackArchiveKey(uint8_t key[ARCHIVE_KEY_SIZE]);
// data[i] ^= key[(filePosition + i) mod 12]; scrambles and unscrambles alike.
void XorArchiveKey(int64_t size, uint8_t* data, int64_t filePosition, const uint8_t key[ARCHIVE_KEY_SIZE]);

// ---- the LZ block ------------------------------------------------------------

// Decodes the block at `block`, of which `available` bytes may be read, into
// `output` (room for `outputSize` bytes). Returns decodedSize, or -1 for a
// malformed block: encodedSize below 9 or beyond `available`, decodedSize
// beyond outputSize, a code cut off, a code with low bits 3, a match reaching
// before the output or past its end, or a block that does not end exactly at
// decodedSize. With a null output nothing is decoded: only the header is checked
// and decodedSize returned.
int64_t DecodeArchiveLz(const uint8_t* block, size_t available, uint8_t* output, size_t outputSize);

// The packer's side: encodes `size` bytes as one LZ block (header included).
// The escape is the least frequent byte; matches are found greedily through
// hash chains. Only the tools call this.
void EncodeArchiveLz(const uint8_t* data, size_t size, std::vector<uint8_t>& block);
