#include "platform/word_hash.h"

namespace platform {

uint64_t HashBytes(const void* data, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  size_t left = size;
  uint64_t h = HASH_PRIME_3;
  if (left >= 32) {
    // Four lanes over 32-byte stripes: the lanes' rounds do not wait on one
    // another, which is what makes a whole frame cheap to hash.
    uint64_t lane[4] = {HASH_PRIME_1 + HASH_PRIME_2, HASH_PRIME_2, 0, 0 - HASH_PRIME_1};
    for (; left >= 32; p += 32, left -= 32) {
      lane[0] = HashRound(lane[0], LoadWordLE(p));
      lane[1] = HashRound(lane[1], LoadWordLE(p + 8));
      lane[2] = HashRound(lane[2], LoadWordLE(p + 16));
      lane[3] = HashRound(lane[3], LoadWordLE(p + 24));
    }
    h = std::rotl(lane[0], 1) + std::rotl(lane[1], 7) + std::rotl(lane[2], 12) + std::rotl(lane[3], 18);
  }
  for (; left >= 8; p += 8, left -= 8) h = HashRound(h, LoadWordLE(p));
  if (left > 0) {
    unsigned char tail[8] = {};
    std::memcpy(tail, p, left);
    h = HashRound(h, LoadWordLE(tail));
  }
  return HashFinish(h ^ static_cast<uint64_t>(size) * HASH_PRIME_3);
}

}  // namespace platform
