// Layout written: the header, then every file's stored bytes (folders in
// breadth-first order, entries in the order given), then the directory block:
// the name table, the file-entry table (each folder's entries one after
// another) and the directory table (the root first).

#include "archive/archive_writer.h"

#include <cstring>
#include <set>

namespace {

// One per child of every folder, in the order the breadth-first walk meets them. nameOffset is the
// record's start in the name table, and compressedSize stays ARCHIVE_NOT_COMPRESSED unless the LZ
// block came out smaller.
struct PendingEntry {
  const ArchiveWriteNode* node;
  uint32_t nameOffset;
  uint32_t dataOffset;  // a file: from dataStart; a folder: its directory record
  uint32_t size;
  uint32_t compressedSize;
};

// These indices become byte offsets only when the directory table is written, by multiplying by
// the entry or directory record size.
struct PendingDirectory {
  const ArchiveWriteNode* node;
  uint32_t ownEntry;  // index in the entry list, or ARCHIVE_NO_PARENT for the root
  uint32_t parent;    // index in the directory list
  uint32_t firstEntry;
  uint32_t entryCount;
};

// Upper-cases ASCII a to z only. A lead byte of the character set and the byte after it are
// skipped as a pair, so a trail byte that looks like a lowercase letter is kept; a lead byte in
// the last position counts as a single byte.
std::string UpperName(const std::string& name, int charSet) {
  std::string upper = name;
  for (size_t i = 0; i < upper.size();) {
    uint8_t c = static_cast<uint8_t>(upper[i]);
    if (IsArchiveLeadByte(charSet, c) && i + 1 < upper.size()) {
      i += 2;
      continue;
    }
    if (c >= 'a' && c <= 'z') upper[i] = static_cast<char>(c - 'a' + 'A');
    ++i;
  }
  return upper;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t b[4];
  StoreArchiveU32(b, v);
  out.insert(out.end(), b, b + 4);
}

}  // namespace

// 11644473600 is the seconds from 1601 to 1970, and each second is 10,000,000 steps, so 0 gives
// 116444736000000000.
uint64_t ArchiveFileTimeFromUnix(int64_t seconds) {
  return static_cast<uint64_t>(seconds + 11644473600LL) * 10000000u;
}

bool BuildArchiveImage(const ArchiveWriteNode& root, const ArchiveWriteOptions& options, std::vector<uint8_t>& image,
                       std::string& error) {
  if (options.version < 0 || options.version > ARCHIVE_MAX_VERSION) {
    error = "unsupported archive version " + std::to_string(options.version);
    return false;
  }
  const int version = options.version;
  const int charSet = version == 4 ? ArchiveCharSetFromCodePage(options.codePage) : 0;
  const int headerSize = version == 4 ? ARCHIVE_HEADER_SIZE_V4 : ARCHIVE_HEADER_SIZE;
  const int entrySize = ArchiveFileEntrySize(version);

  // Folders breadth first; each folder's entries stay together.
  std::vector<PendingDirectory> directories{{&root, ARCHIVE_NO_PARENT, ARCHIVE_NO_PARENT, 0, 0}};
  std::vector<PendingEntry> entries;
  std::vector<uint8_t> names;
  // The list grows while it is walked: each subfolder is appended and visited later, which gives
  // breadth-first order. firstEntry is taken before any child is appended, so a folder's entries
  // stay contiguous.
  for (size_t d = 0; d < directories.size(); ++d) {
    const ArchiveWriteNode* folder = directories[d].node;
    directories[d].firstEntry = static_cast<uint32_t>(entries.size());
    directories[d].entryCount = static_cast<uint32_t>(folder->children.size());
    std::set<std::string> seen;
    for (const ArchiveWriteNode& child : folder->children) {
      const std::string& name = child.name;
      // The three-character string is needed so that the NUL byte is one of the searched
      // separators.
      if (name.empty() || name.size() > ARCHIVE_MAX_NAME_BYTES ||
          name.find_first_of(std::string("\\/\0", 3)) != std::string::npos) {
        error = "a name the archive cannot hold: \"" + name + "\"";
        return false;
      }
      std::string upper = UpperName(name, charSet);
      // Names are compared per folder after upper-casing, so "a" and "A" clash.
      if (!seen.insert(upper).second) {
        error = "two names differ only in letter case: \"" + name + "\"";
        return false;
      }
      PendingEntry entry{&child, static_cast<uint32_t>(names.size()), 0, 0, ARCHIVE_NOT_COMPRESSED};
      // Holds the upper-case name plus at least one zero byte, in 4-byte words: "ABC" takes 1 word
      // and "ABCD" takes 2. The 16-bit sum of its bytes follows the word count.
      uint32_t words = static_cast<uint32_t>((upper.size() + 4) / 4);
      uint32_t sum = 0;
      for (unsigned char c : upper) sum += c;
      uint8_t head[4];
      StoreArchiveU16(head, static_cast<uint16_t>(words));
      StoreArchiveU16(head + 2, static_cast<uint16_t>(sum));
      names.insert(names.end(), head, head + 4);
      names.insert(names.end(), upper.begin(), upper.end());
      names.resize(names.size() + (words * 4 - upper.size()), 0);
      // After the padded upper-case copy comes the name as given with its NUL, padded to 4. For
      // "ab" the record is 4 + 4 + 3 bytes, rounded to 12.
      names.insert(names.end(), name.begin(), name.end());
      names.push_back(0);
      names.resize((names.size() + 3) & ~size_t{3}, 0);
      if (child.isDirectory) {
        // A folder's record will sit at index directories.size() once pushed, and ownEntry is
        // entries.size(), the index this entry takes just below.
        entry.dataOffset = static_cast<uint32_t>(directories.size() * ARCHIVE_DIRECTORY_SIZE);
        directories.push_back({&child, static_cast<uint32_t>(entries.size()), static_cast<uint32_t>(d), 0, 0});
      }
      entries.push_back(entry);
    }
  }

  // The data area.
  image.assign(static_cast<size_t>(headerSize), 0);
  std::vector<uint8_t> block;
  for (PendingEntry& entry : entries) {
    if (entry.node->isDirectory) continue;
    const std::vector<uint8_t>& data = entry.node->data;
    // Limits a file to 0x7FFFFFFF bytes and keeps every offset within 32 bits.
    if (data.size() > 0x7FFFFFFF || image.size() + data.size() > 0xFFFFFFFFull) {
      error = "the archive would exceed 4 GB";
      return false;
    }
    entry.dataOffset = static_cast<uint32_t>(image.size() - headerSize);
    entry.size = static_cast<uint32_t>(data.size());
    bool compressed = false;
    // Compression needs version 2 or later and a non-empty file. The block buffer is reused and
    // kept only when strictly smaller, so size always holds the unpacked length.
    if (options.compress && version >= 2 && !data.empty()) {
      EncodeArchiveLz(data.data(), data.size(), block);
      if (block.size() < data.size()) {
        image.insert(image.end(), block.begin(), block.end());
        entry.compressedSize = static_cast<uint32_t>(block.size());
        compressed = true;
      }
    }
    if (!compressed) image.insert(image.end(), data.begin(), data.end());
  }

  // The directory block.
  std::vector<uint8_t> directory = names;
  // Table offsets are relative to the start of the directory block, whose first part is the name
  // table.
  uint32_t fileEntryTableOffset = static_cast<uint32_t>(directory.size());
  for (const PendingEntry& entry : entries) {
    const ArchiveWriteNode& node = *entry.node;
    Put32(directory, entry.nameOffset);
    Put32(directory, node.isDirectory ? ARCHIVE_ATTRIBUTE_DIRECTORY : 0x20u);  // directory / archive bit
    // Each time goes in as its low 32 bits, then its high 32 bits.
    for (uint64_t t : {node.creationTime, node.lastAccessTime, node.lastWriteTime}) {
      Put32(directory, static_cast<uint32_t>(t));
      Put32(directory, static_cast<uint32_t>(t >> 32));
    }
    Put32(directory, entry.dataOffset);
    Put32(directory, entry.size);
    if (entrySize == 44) Put32(directory, entry.compressedSize);
  }
  uint32_t directoryTableOffset = static_cast<uint32_t>(directory.size());
  for (const PendingDirectory& d : directories) {
    // For example, entry index 3 with 44-byte entries is written as 132. The root keeps
    // ARCHIVE_NO_PARENT for both fields.
    Put32(directory, d.ownEntry == ARCHIVE_NO_PARENT ? ARCHIVE_NO_PARENT : d.ownEntry * entrySize);
    Put32(directory, d.parent == ARCHIVE_NO_PARENT ? ARCHIVE_NO_PARENT : d.parent * ARCHIVE_DIRECTORY_SIZE);
    Put32(directory, d.entryCount);
    Put32(directory, d.firstEntry * entrySize);
  }
  if (image.size() + directory.size() > 0xFFFFFFFFull) {
    error = "the archive would exceed 4 GB";
    return false;
  }
  uint32_t directoryBlockPosition = static_cast<uint32_t>(image.size());
  image.insert(image.end(), directory.begin(), directory.end());

  // The header is filled last because the directory's position and size are known only now.
  uint8_t* h = image.data();
  StoreArchiveU16(h, ARCHIVE_MAGIC);
  StoreArchiveU16(h + 2, static_cast<uint16_t>(version));
  StoreArchiveU32(h + 4, static_cast<uint32_t>(directory.size()));
  StoreArchiveU32(h + 8, static_cast<uint32_t>(headerSize));
  StoreArchiveU32(h + 12, directoryBlockPosition);
  StoreArchiveU32(h + 16, fileEntryTableOffset);
  StoreArchiveU32(h + 20, directoryTableOffset);
  if (version == 4) StoreArchiveU32(h + 24, options.codePage);

  uint8_t key[ARCHIVE_KEY_SIZE];
  if (options.keyMode == ARCHIVE_KEY_FALLBACK)
    MakeFallbackArchiveKey(key);
  else
    DeriveArchiveKey(options.keyMode == ARCHIVE_KEY_STRING ? options.keyString.c_str() : nullptr, key);
  // Scrambling runs from position 0 over the whole image, header included, and must come after
  // every field is written.
  XorArchiveKey(static_cast<int64_t>(image.size()), image.data(), 0, key);
  return true;
}
