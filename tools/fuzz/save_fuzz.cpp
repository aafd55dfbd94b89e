// Fuzz target for the readers of the slot, slot-summary, boss-record and
// medal files. The first byte picks the file; the rest are patches of four
// bytes (a 24-bit offset and a value) applied to a sound image of that file,
// so that the fuzzer reaches the checks behind the size test. With bit 2 of
// the first byte set, the image is also cut at the first patch's offset.
// A reader must never crash, must refuse without changing the run state, and
// an accepted image must be written back the same (but for what the reader
// deliberately does not keep).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "save/medals.h"
#include "save/records.h"
#include "save/run_state.h"
#include "save/slots.h"

namespace {

std::vector<uint8_t> SoundImage(int which) {
  switch (which) {
    case 0: {
      std::vector<uint8_t> image(SLOT_FILE_SIZE);
      BuildSlotFileBytes(image.data());
      return image;
    }
    case 1: {
      std::vector<uint8_t> image(SLOT_SUMMARY_FILE_SIZE);
      BuildSlotSummaryBytes(image.data());
      return image;
    }
    case 2: {
      std::vector<uint8_t> image(BOSS_DATA_FILE_SIZE);
      BuildBossDataBytes(image.data());
      return image;
    }
    default: {
      std::vector<uint8_t> image(MEDAL_FILE_SIZE);
      BuildMedalBytes(image.data());
      return image;
    }
  }
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Every input starts from the same run state.
  static bool started = false;
  if (!started) {
    InitRosterBaseStats();
    SetDefaultBossData();
    started = true;
  }
  activeMembers[0] = 0;
  activeMembers[1] = 1;
  currentStage = 10;
  difficulty = 1;
  saveSlot = 0;
  score = 0;

  const int which = data[0] & 3;
  std::vector<uint8_t> image = SoundImage(which);
  size_t cut = image.size();
  for (size_t at = 1; at + 4 <= size; at += 4) {
    const size_t offset = (data[at] | data[at + 1] << 8 | static_cast<size_t>(data[at + 2]) << 16) % image.size();
    if (at == 1 && (data[0] & 4)) cut = offset;
    image[offset] = data[at + 3];
  }
  image.resize(cut);

  switch (which) {
    case 0: {
      score = 12345;
      const bool accepted = ReadSlotFileBytes(image.data(), image.size());
      if (!accepted) {
        Check(score == 12345 && currentStage == 10 && saveSlot == 0);
        break;
      }
      Check(saveSlot == 0);
      RepairSlotMembers();
      std::vector<uint8_t> again(SLOT_FILE_SIZE);
      BuildSlotFileBytes(again.data());
      // RepairSlotMembers may move members; compare what it cannot touch.
      again[SLOT_OFFSET_SAVE_SLOT] = image[SLOT_OFFSET_SAVE_SLOT];
      Check(std::memcmp(again.data(), image.data(), 1226) == 0);
      Check(std::memcmp(again.data() + 1234, image.data() + 1234, SLOT_FILE_SIZE - 1234) == 0);
      break;
    }
    case 1: {
      SlotSummary summary;
      if (!ReadSlotSummaryBytes(image.data(), image.size(), summary)) Check(summary.joined[0] == 0);
      else Check(summary.difficulty <= 3 && summary.currentStage >= 0 && summary.currentStage < 2300);
      break;
    }
    case 2: {
      const bool accepted = ReadBossDataBytes(image.data(), image.size());
      for (const auto& ranks : bestRanks)
        for (int rank : ranks) Check(rank >= 0);
      if (accepted) {
        std::vector<uint8_t> again(BOSS_DATA_FILE_SIZE);
        BuildBossDataBytes(again.data());
        Check(std::memcmp(again.data() + 640, image.data() + 640, 240) == 0);
      }
      break;
    }
    default: {
      if (ReadMedalBytes(image.data(), image.size())) {
        std::vector<uint8_t> again(MEDAL_FILE_SIZE);
        BuildMedalBytes(again.data());
        Check(again == image);
      }
      break;
    }
  }
  return 0;
}
