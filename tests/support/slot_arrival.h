// A slot file's arrival, the part of it that says where a loaded game goes
// on: the stage, the point and the stair flag.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>

#include "save/slots.h"

namespace testsupport {

struct SlotArrival {
  int32_t stage = 0;
  float x = 0.0f;
  float y = 0.0f;
  uint8_t flag = 0;
  bool operator==(const SlotArrival& o) const {
    return stage == o.stage && x == o.x && y == o.y && flag == o.flag;
  }
};

inline std::ostream& operator<<(std::ostream& out, const SlotArrival& a) {
  return out << "stage " << a.stage << " at (" << a.x << ", " << a.y << ") flag " << int{a.flag};
}

// Read from a slot file image of SLOT_FILE_SIZE bytes.
inline SlotArrival SlotArrivalOf(const uint8_t* slot) {
  SlotArrival a;
  std::memcpy(&a.stage, slot + SLOT_OFFSET_CURRENT_STAGE, 4);
  std::memcpy(&a.x, slot + SLOT_OFFSET_ENTRY_X, 4);
  std::memcpy(&a.y, slot + SLOT_OFFSET_ENTRY_Y, 4);
  a.flag = slot[SLOT_OFFSET_ENTRY_Y + 4];   // the stair flag follows the point
  return a;
}

}  // namespace testsupport
