// Fuzz target: "config.ini" as the game reads it. The input, cut or padded
// with zeros to the file's 226 bytes, is read with its validation; every
// setting must then be one the options screens could set, the live masks
// must follow the key configuration, and a second read of what the settings
// write back must change nothing. Inputs of another size must give the
// defaults.
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/input.h"
#include "patches.h"
#include "save/settings.h"

using fuzz::Check;

namespace {

void CheckSettings() {
  Check(windowed <= 1 && cameraFollowsPlayerOne <= 1);
  Check(musicVolumeStep >= 0 && musicVolumeStep <= 10 && soundVolumeStep >= 0 && soundVolumeStep <= 10);
  Check(musicVolume >= 0 && musicVolume <= 255 && soundVolume >= 0 && soundVolume <= 255);
  for (int p = 0; p < 2; ++p) {
    int seen = 0;
    for (int a = 0; a < ACTION_COUNT; ++a) {
      const int mask = keyConfig[p * ACTION_COUNT + a];
      Check(mask >= 16 && mask <= 8192 && (mask & (mask - 1)) == 0 && (seen & mask) == 0);
      Check(actionMasks[p][a] == mask);
      seen |= mask;
    }
  }
  Check(padDevice[0] >= 1 && padDevice[0] <= 4 && padDevice[1] >= 1 && padDevice[1] <= 4);
  Check(padDevice[0] != padDevice[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> image(CONFIG_FILE_SIZE, 0);
  std::memcpy(image.data(), data, size < image.size() ? size : image.size());
  Check(ReadConfigBytes(image.data(), image.size()));
  CheckSettings();

  std::vector<uint8_t> written(CONFIG_FILE_SIZE);
  BuildConfigBytes(written.data());
  Check(ReadConfigBytes(written.data(), written.size()));
  std::vector<uint8_t> again(CONFIG_FILE_SIZE);
  BuildConfigBytes(again.data());
  Check(again == written);
  // The filler block is kept as read.
  Check(std::memcmp(written.data(), image.data(), 160) == 0);

  if (size != CONFIG_FILE_SIZE) {
    Check(!ReadConfigBytes(data, size));
    CheckSettings();
    Check(windowed == 1 && musicVolume == 255 && keyConfig[0] == 16 && padDevice[1] == 2);
  }
  return 0;
}
