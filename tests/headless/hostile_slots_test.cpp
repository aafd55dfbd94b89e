// Hostile slot files: a saved game whose fields hold what no game writes (not
// a number, infinities, huge or negative values, other rooms, flipped bits),
// made by a generator with a fixed seed. Each is refused, or loads and plays a
// few hundred frames, walking and attacking, without a sanitizer report.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "headless/headless_run.h"
#include "save/slots.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t MEMBERS = SLOT_OFFSET_MEMBERS;
constexpr size_t MEMBER_SIZE = SLOT_MEMBER_RECORD_SIZE;
constexpr size_t ENTRY_X = SLOT_OFFSET_ENTRY_X;
constexpr size_t ENTRY_Y = SLOT_OFFSET_ENTRY_Y;
constexpr size_t CURRENT_STAGE = SLOT_OFFSET_CURRENT_STAGE;
constexpr size_t ACTIVE_MEMBERS = SLOT_OFFSET_ACTIVE_MEMBERS;

// The generator: the C runtime's classic sequence, seeded per slot.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : state_(seed) {}
  uint32_t Next() {
    state_ = state_ * 214013u + 2531011u;
    return (state_ >> 16) & 0x7FFF;
  }
  uint32_t Below(uint32_t n) { return Next() % n; }

 private:
  uint32_t state_;
};

void PutI32At(Bytes& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

void PutF32At(Bytes& b, size_t at, float f) {
  int32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  PutI32At(b, at, bits);
}

enum FieldType { U8, I32, F32 };

struct Field {
  size_t at;
  FieldType type;
};

// The fields the game computes with: a member's record, the run values, the
// room and where the players arrive in it.
Field PickField(Lcg& rng) {
  static const size_t MEMBER_FIELDS[] = {0, 1, 2, 6, 10, 14, 18, 22, 26, 30, 34, 38};
  if (rng.Below(2) == 0) {
    // The two members in play most often, any member else.
    const size_t member = rng.Below(3) == 0 ? rng.Below(25) : rng.Below(2);
    const size_t offset = MEMBER_FIELDS[rng.Below(12)];
    const FieldType type = offset < 2 ? U8 : (offset == 6 || offset == 10 ? F32 : I32);
    return {MEMBERS + MEMBER_SIZE * member + offset, type};
  }
  static const Field RUN_FIELDS[] = {
      {160, F32},    {1214, I32},   {1218, I32},   {1222, I32},  {1234, I32},  {1238, I32},
      {1242, I32},   {1246, I32},   {1250, I32},   {84384, I32}, {84388, I32}, {84392, I32},
      {84396, I32},  {109712, U8},  {109713, I32},
  };
  return RUN_FIELDS[rng.Below(sizeof RUN_FIELDS / sizeof RUN_FIELDS[0])];
}

Bytes HostileSlot(const Bytes& base, uint32_t seed) {
  static const float FLOATS[] = {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY, 3e9f, -3e9f,
                                 1e30f, -1.0f, 65536.0f, 1e-40f, -640.0f, 10880.0f, 960.0f, -480.0f};
  static const int32_t INTS[] = {INT_MIN, INT_MAX, -1, 1 << 30, 1000000, -1000000, 25, 5000};
  static const uint8_t BYTES[] = {255, 2, 128, 1, 0};
  // Dark rooms and rooms far from the start, where other code draws.
  static const int32_t ROOMS[] = {10, 70, 80, 90, 110, 150, 350, 380, 440, 880, 1320, 2040};
  Lcg rng(seed);
  Bytes slot = base;
  if (rng.Below(2) == 0) PutI32At(slot, CURRENT_STAGE, ROOMS[rng.Below(sizeof ROOMS / sizeof ROOMS[0])]);
  if (rng.Below(3) == 0) PutI32At(slot, ACTIVE_MEMBERS, 10);   // the member who carries the light
  if (rng.Below(2) == 0) {
    const size_t at = rng.Below(2) ? ENTRY_X : ENTRY_Y;
    PutF32At(slot, at, FLOATS[rng.Below(sizeof FLOATS / sizeof FLOATS[0])]);
  }
  const int changes = static_cast<int>(rng.Below(4));
  for (int i = 0; i < changes; ++i) {
    if (rng.Below(5) == 0) {
      slot[rng.Below(0x8000) * slot.size() / 0x8000] ^= static_cast<uint8_t>(1u << rng.Below(8));
      continue;
    }
    const Field f = PickField(rng);
    switch (f.type) {
      case U8: slot[f.at] = BYTES[rng.Below(sizeof BYTES)]; break;
      case I32: PutI32At(slot, f.at, INTS[rng.Below(sizeof INTS / sizeof INTS[0])]); break;
      case F32: PutF32At(slot, f.at, FLOATS[rng.Below(sizeof FLOATS / sizeof FLOATS[0])]); break;
    }
  }
  return slot;
}

class HostileSlots : public ::testing::TestWithParam<uint32_t> {};

constexpr uint32_t SLOTS_PER_BATCH = 8;

TEST_P(HostileSlots, AreRefusedOrPlayCleanly) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("hostile-slots");
  ASSERT_EQ(folder.Run("--start new --frames 3"), 0) << folder.Text("err.txt");
  const Bytes base = folder.Bytes("file/data1.dat");
  ASSERT_EQ(base.size(), 109847u);
  // Leave the area card, walk, jump and attack both ways, open the pause.
  folder.Write("input.txt",
               "30 p1=b0\n31\n40 p1=right+b1\n100 p1=right+b0\n130 p1=left+b2\n"
               "190 p1=down+b1\n200 p1=b3\n201\n230 p1=b3\n231\n");
  for (uint32_t i = 0; i < SLOTS_PER_BATCH; ++i) {
    const uint32_t seed = GetParam() * SLOTS_PER_BATCH + i;
    SCOPED_TRACE("seed " + std::to_string(seed));
    testsupport::WriteHostFile(folder.Path("file/data1.dat"), HostileSlot(base, seed));
    const int status = folder.Run("--start load --frames 240 --input input.txt");
    const std::string err = folder.Text("err.txt");
    EXPECT_TRUE(status == 0 || status == 2) << status << "\n" << err;   // played, or refused
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
  }
}

INSTANTIATE_TEST_SUITE_P(Batches, HostileSlots, ::testing::Range(0u, 4u));

}  // namespace
}  // namespace headlesstest
