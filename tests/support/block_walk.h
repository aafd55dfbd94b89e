// The walk the block collision's visit order stands for: every update key
// from 0 to 199, and within a key every slot in turn. The tests hold the
// game's order to it; the block benchmark measures against it.
#pragma once

#include "world/block_collision.h"
#include "world/blocks.h"

namespace testsupport {

inline int LiteralBlockVisitOrder(int id, int (&slots)[BLOCK_COUNT]) {
  int count = 0;
  for (int k = 0; k < BLOCK_VISIT_KEYS; ++k)
    for (int i = 0; i < BLOCK_COUNT; ++i) {
      const BlockRecord& b = blocks[i];
      if (b.sortKeyX != k) continue;
      if (b.header.state != 1 || b.motion >= BLOCK_MOTION_LAUNCHER || (id > 0 && i == id - 1)) continue;
      slots[count++] = i;
    }
  return count;
}

}  // namespace testsupport
