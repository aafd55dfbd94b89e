// Writing archives: builds a whole archive image from a tree of folders and
// files. The game never writes archives; the packer, the tests and the
// benchmark do, with the same key derivation and LZ codec the reader uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive_format.h"

struct ArchiveWriteNode {
  std::string name;  // as written (letter case kept); empty for the root
  bool isDirectory = false;
  std::vector<uint8_t> data;
  uint64_t creationTime = 0;  // FILETIME: 100 ns steps since 1601-01-01 UTC
  uint64_t lastAccessTime = 0;
  uint64_t lastWriteTime = 0;
  std::vector<ArchiveWriteNode> children;
};

enum ArchiveKeyMode {
  ARCHIVE_KEY_STRING,    // derived from keyString
  ARCHIVE_KEY_NONE,      // derived from no key string
  ARCHIVE_KEY_FALLBACK,  // the fallback key: opens under any key string
};

struct ArchiveWriteOptions {
  int version = 4;        // 0 to 4; files are compressed from version 2
  uint32_t codePage = 0;  // written from version 4
  ArchiveKeyMode keyMode = ARCHIVE_KEY_STRING;
  std::string keyString = defaultArchiveKeyString;
  bool compress = true;   // a file is stored when its block would not be smaller
};

// Builds the scrambled image. False with a one-line reason for names the
// format cannot hold (empty, with a separator, over 1023 bytes, two in one
// folder that differ only in letter case) or an archive over 4 GB.
bool BuildArchiveImage(const ArchiveWriteNode& root, const ArchiveWriteOptions& options, std::vector<uint8_t>& image,
                       std::string& error);

// Seconds since 1970 (UTC) as a FILETIME.
uint64_t ArchiveFileTimeFromUnix(int64_t seconds);
