// The input shape of the save-file targets. A file of the right size is
// what gets past the readers' size test, so each input is a list of patches
// to a sound image of the file: four bytes each, a 24-bit offset (taken
// modulo the size) and the byte written there. The fuzzer then reaches the
// checks behind the size test instead of spending itself on lengths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace fuzz {

inline void ApplyPatches(uint8_t* image, size_t imageSize, const uint8_t* data, size_t size) {
  if (imageSize == 0) return;
  for (size_t at = 0; at + 4 <= size; at += 4) {
    const size_t offset = (data[at] | data[at + 1] << 8 | static_cast<size_t>(data[at + 2]) << 16) % imageSize;
    image[offset] = data[at + 3];
  }
}

inline void ApplyPatches(std::vector<uint8_t>& image, const uint8_t* data, size_t size) {
  ApplyPatches(image.data(), image.size(), data, size);
}

inline void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace fuzz
