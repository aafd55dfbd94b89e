#include "save/settings.h"

#include "common/input_words.h"
#include "save/save_file.h"

uint8_t windowed = 0;
uint8_t cameraFollowsPlayerOne = 0;
int musicVolume = 0;
int soundVolume = 0;
int musicVolumeStep = 0;
int soundVolumeStep = 0;
int keyConfig[2 * ACTION_COUNT] = {};
int padDevice[2] = {};

namespace {
constexpr const char* CONFIG_PATH = "config.ini";

void CopyKeyConfigToActionMasks() {
  for (int i = 0; i < 2 * ACTION_COUNT; ++i) actionMasks[i / ACTION_COUNT][i % ACTION_COUNT] = keyConfig[i];
}
}  // namespace

void SetDefaultConfig() {
  windowed = 1;
  cameraFollowsPlayerOne = 0;
  musicVolumeStep = 10;
  soundVolumeStep = 10;
  musicVolume = musicVolumeStep * 2550 / 100;
  soundVolume = soundVolumeStep * 2550 / 100;
  for (int p = 0; p < 2; ++p)
    for (int a = 0; a < ACTION_COUNT; ++a) keyConfig[p * ACTION_COUNT + a] = 16 << a;
  padDevice[0] = 1;
  padDevice[1] = 2;
  CopyKeyConfigToActionMasks();
}

bool LoadConfig() {
  uint8_t buffer[CONFIG_FILE_SIZE];
  if (!ReadWholeSaveFile(CONFIG_PATH, buffer, sizeof buffer)) {
    SetDefaultConfig();
    return false;
  }
  size_t at = 0;
  GetSaveFileHeaderByteFirst(buffer, at);
  windowed = GetU8(buffer, at);
  cameraFollowsPlayerOne = GetU8(buffer, at);
  musicVolume = GetI32(buffer, at);
  soundVolume = GetI32(buffer, at);
  musicVolumeStep = GetI32(buffer, at);
  soundVolumeStep = GetI32(buffer, at);
  for (int& mask : keyConfig) mask = GetI32(buffer, at);
  for (int& device : padDevice) device = GetI32(buffer, at);
  CopyKeyConfigToActionMasks();
  return true;
}

bool SaveConfig() {
  uint8_t buffer[CONFIG_FILE_SIZE];
  size_t at = 0;
  PutSaveFileHeaderByteFirst(buffer, at);
  PutU8(buffer, at, windowed);
  PutU8(buffer, at, cameraFollowsPlayerOne);
  PutI32(buffer, at, musicVolume);
  PutI32(buffer, at, soundVolume);
  PutI32(buffer, at, musicVolumeStep);
  PutI32(buffer, at, soundVolumeStep);
  for (int mask : keyConfig) PutI32(buffer, at, mask);
  for (int device : padDevice) PutI32(buffer, at, device);
  CopyKeyConfigToActionMasks();
  return WriteWholeSaveFile(CONFIG_PATH, buffer, at);
}
