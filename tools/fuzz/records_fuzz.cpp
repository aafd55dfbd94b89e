// Fuzz target: the medal file and the boss-record file. The first byte picks
// the file (bit 0) and whether the image is cut at the first patch's offset
// (bit 1); the rest are patches to a sound image (see patches.h). A reader
// must never crash, every rank it leaves must pick a picture cell or mean no
// record (0 to 5), and an accepted image is written back as it was read but
// for the ranks it mended.
#include <cstdint>
#include <cstring>
#include <vector>

#include "patches.h"
#include "save/medals.h"
#include "save/records.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool medalFile = (data[0] & 1) != 0;
  std::vector<uint8_t> image(medalFile ? MEDAL_FILE_SIZE : BOSS_DATA_FILE_SIZE);
  SetDefaultBossData();
  if (medalFile) {
    BuildMedalBytes(image.data());
  } else {
    BuildBossDataBytes(image.data());
  }
  fuzz::ApplyPatches(image, data + 1, size - 1);
  if ((data[0] & 2) && size >= 4) image.resize((data[1] | data[2] << 8 | data[3] << 16) % image.size());

  if (medalFile) {
    const bool accepted = ReadMedalBytes(image.data(), image.size());
    Check(accepted == (image.size() == MEDAL_FILE_SIZE));
    if (accepted) {
      std::vector<uint8_t> again(MEDAL_FILE_SIZE);
      BuildMedalBytes(again.data());
      Check(again == image);
    } else {
      for (const MedalRecord& medal : medals) Check(medal.obtained == 0);
    }
    return 0;
  }
  const bool accepted = ReadBossDataBytes(image.data(), image.size());
  Check(accepted == (image.size() == BOSS_DATA_FILE_SIZE));
  for (const auto& ranks : bestRanks)
    for (int rank : ranks) Check(rank >= 0 && rank <= NO_RANK);
  if (accepted) {
    std::vector<uint8_t> again(BOSS_DATA_FILE_SIZE);
    BuildBossDataBytes(again.data());
    Check(std::memcmp(again.data(), image.data(), 160) == 0);
    Check(std::memcmp(again.data() + 640, image.data() + 640, 240) == 0);
  }
  return 0;
}
