// Fuzz target: a slot summary file as the slot-select screen reads it. The
// first byte says whether the image is cut (bit 0, at the first patch's
// offset); the rest are patches to a sound image (see patches.h). A summary
// is shown only with a difficulty and a stage the screen can draw; a refused
// one reads as an empty slot; an accepted one is written back as it was read.
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/new_game.h"
#include "patches.h"
#include "save/run_state.h"
#include "save/slots.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static bool started = false;
  if (!started) {
    InitRosterBaseStats();
    StartNewGame();
    started = true;
  }
  std::vector<uint8_t> image(SLOT_SUMMARY_FILE_SIZE);
  BuildSlotSummaryBytes(image.data());
  fuzz::ApplyPatches(image, data + 1, size - 1);
  if ((data[0] & 1) && size >= 4) image.resize((data[1] | data[2] << 8 | data[3] << 16) % image.size());

  SlotSummary summary;
  if (!ReadSlotSummaryBytes(image.data(), image.size(), summary)) {
    Check(summary.joined[0] == 0 && summary.difficulty == 0 && summary.currentStage == 0);
    return 0;
  }
  Check(summary.difficulty <= 3 && summary.currentStage >= 0 && summary.currentStage < FLAGGED_STAGE_COUNT);
  Check(std::memcmp(summary.joined, image.data() + 164, ROSTER_SIZE) == 0);
  return 0;
}
