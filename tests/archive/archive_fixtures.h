// Small helpers for the archive tests: trees of files, archive images built
// by the writer, and plain copies of scrambled images.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive_format.h"
#include "archive/archive_writer.h"

namespace archivetest {

inline std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Deterministic contents: random bytes, or a short pattern repeated.
inline std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  std::vector<uint8_t> v(n);
  uint32_t s = seed * 2654435761u + 1;
  for (auto& b : v) {
    s = s * 1103515245u + 12345u;
    b = static_cast<uint8_t>(s >> 23);
  }
  return v;
}
inline std::vector<uint8_t> RepetitiveBytes(size_t n, uint32_t seed) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>("sprite-frame:"[i % 13] + (i / 997 + seed) % 3);
  return v;
}

inline ArchiveWriteNode File(const std::string& name, std::vector<uint8_t> data) {
  ArchiveWriteNode n;
  n.name = name;
  n.data = std::move(data);
  return n;
}
inline ArchiveWriteNode Folder(const std::string& name, std::vector<ArchiveWriteNode> children) {
  ArchiveWriteNode n;
  n.name = name;
  n.isDirectory = true;
  n.children = std::move(children);
  return n;
}

inline std::vector<uint8_t> BuildImage(const ArchiveWriteNode& root, const ArchiveWriteOptions& options = {}) {
  std::vector<uint8_t> image;
  std::string error;
  EXPECT_TRUE(BuildArchiveImage(root, options, image, error)) << error;
  return image;
}

// The tree most reader, routing and listing tests share:
//   Readme.TXT (stored, 10 bytes)   Big.bin (compressed, 5000 bytes)
//   Sprites\ Hero.bmp  Sprites\Enemy.BMP  Sprites\Deep\Boss.bmp   Empty\ (no entries)
inline ArchiveWriteNode SampleTree() {
  ArchiveWriteNode root = Folder("", {});
  root.children.push_back(File("Readme.TXT", Bytes("0123456789")));
  root.children.push_back(File("Big.bin", RepetitiveBytes(5000, 1)));
  root.children.push_back(Folder("Sprites", {File("Hero.bmp", Bytes("hero")), File("Enemy.BMP", Bytes("enemy")),
                                             Folder("Deep", {File("Boss.bmp", Bytes("boss"))})}));
  root.children.push_back(Folder("Empty", {}));
  root.children[0].lastWriteTime = ArchiveFileTimeFromUnix(1700000000);
  root.children[0].creationTime = ArchiveFileTimeFromUnix(1600000000);
  return root;
}

}  // namespace archivetest
