/*
 * Holds the settings globals and moves them to and from "config.ini" as a fixed 226-byte image.
 * That image is the 160-byte byte-first header, two bytes, four volume words, ten key-mask words
 * and two pad words (160 + 2 + 16 + 40 + 8 = 226). Loading reads the file whole, rejects any other
 * length in favour of the defaults, validates what was read and then copies keyConfig into
 * actionMasks. Saving builds the image from the globals and the filler blocks, refreshes
 * actionMasks and hands the image to the platform's whole-file replace.
 */
#include "save/settings.h"

#include "common/input_words.h"
#include "platform/files.h"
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

// VolumeOfStep(LAST_VOLUME_STEP) gives exactly this value: 10 × 2550 / 100 = 255.
constexpr int LAST_VOLUME = 255;   // the kit's full volume

// Index i is player i / ACTION_COUNT and action i % ACTION_COUNT. With five actions, i = 7 is
// player 1's action 2.
void CopyKeyConfigToActionMasks() {
  for (int i = 0; i < 2 * ACTION_COUNT; ++i) actionMasks[i / ACTION_COUNT][i % ACTION_COUNT] = keyConfig[i];
}

// One of the ten buttons the key configuration binds (16, 32, ..., 8192).
bool IsButtonMask(int mask) {
  // Accepts only a single button: 16 << 0 through 16 << 9. Zero, and any mask combining two
  // buttons, fails.
  for (int i = 0; i < KEY_BUTTON_COUNT; ++i)
    if (mask == 16 << i) return true;
  return false;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The key configuration swaps bindings, so one player's actions never share
// a button.
bool MasksDistinct(const int* masks) {
  // Checks one player's masks only, so the two players may bind the same button.
  for (int a = 0; a < ACTION_COUNT; ++a)
    for (int b = a + 1; b < ACTION_COUNT; ++b)
      if (masks[a] == masks[b]) return false;
  return true;
}
}  // namespace

// Integer division rounds down: step 5 gives 12750 / 100 = 127, and step 10 gives 255.
int VolumeOfStep(int step) { return step * 2550 / 100; }
int DefaultKeyMask(int action) { return 16 << action; }
// Any pad other than 1 gives 1: pad 3 gives 1, and pad 1 gives 2.
int OtherPad(int pad) { return pad == 1 ? 2 : 1; }

// The order matters. The steps are fixed before the volumes because a bad volume is rebuilt from
// its step. A bad mask is replaced before the duplicate check, because the replacement can itself
// collide: a bad mask for action 0 becomes 16 while action 3 holds 16, so that player is reset
// entirely. Pad 1 is fixed before pad 2 is compared with it.
void ValidateConfig() {
  if (windowed > 1) windowed = 1;
  if (cameraFollowsPlayerOne > 1) cameraFollowsPlayerOne = 0;
  if (!InRange(musicVolumeStep, 0, LAST_VOLUME_STEP)) musicVolumeStep = LAST_VOLUME_STEP;
  if (!InRange(soundVolumeStep, 0, LAST_VOLUME_STEP)) soundVolumeStep = LAST_VOLUME_STEP;
  // A volume out of range follows its slider, as the options screen keeps it.
  if (!InRange(musicVolume, 0, LAST_VOLUME)) musicVolume = VolumeOfStep(musicVolumeStep);
  if (!InRange(soundVolume, 0, LAST_VOLUME)) soundVolume = VolumeOfStep(soundVolumeStep);
  for (int p = 0; p < 2; ++p) {
    int* masks = keyConfig + p * ACTION_COUNT;
    for (int a = 0; a < ACTION_COUNT; ++a)
      if (!IsButtonMask(masks[a])) masks[a] = DefaultKeyMask(a);
    // What the reset entry of the key configuration gives.
    if (!MasksDistinct(masks))
      for (int a = 0; a < ACTION_COUNT; ++a) masks[a] = DefaultKeyMask(a);
  }
  if (!InRange(padDevice[0], 1, PAD_COUNT)) padDevice[0] = 1;
  if (!InRange(padDevice[1], 1, PAD_COUNT) || padDevice[1] == padDevice[0]) padDevice[1] = OtherPad(padDevice[0]);
  CopyKeyConfigToActionMasks();
}

void SetDefaultConfig() {
  windowed = 1;
  cameraFollowsPlayerOne = 0;
  musicVolumeStep = LAST_VOLUME_STEP;
  soundVolumeStep = LAST_VOLUME_STEP;
  musicVolume = VolumeOfStep(musicVolumeStep);
  soundVolume = VolumeOfStep(soundVolumeStep);
  for (int p = 0; p < 2; ++p)
    for (int a = 0; a < ACTION_COUNT; ++a) keyConfig[p * ACTION_COUNT + a] = DefaultKeyMask(a);
  padDevice[0] = 1;
  padDevice[1] = 2;
  CopyKeyConfigToActionMasks();
}

// Field order must mirror BuildConfigBytes exactly. The header fills savePadBytes and
// savePadWordsA, which the next save writes back.
bool ReadConfigBytes(const uint8_t* buffer, size_t size) {
  if (size != CONFIG_FILE_SIZE) {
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
  ValidateConfig();
  return true;
}

bool LoadConfig() {
  uint8_t buffer[CONFIG_FILE_SIZE];
  // A failed read passes size 0, so ReadConfigBytes takes the defaults whatever the buffer holds.
  const bool read = ReadWholeSaveFile(CONFIG_PATH, buffer, sizeof buffer);
  return ReadConfigBytes(buffer, read ? sizeof buffer : 0);
}

// Writes exactly CONFIG_FILE_SIZE bytes; the header comes from the filler blocks as last read.
void BuildConfigBytes(uint8_t* buffer) {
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
}

bool SaveConfig() {
  uint8_t buffer[CONFIG_FILE_SIZE];
  BuildConfigBytes(buffer);
  // Runs whether or not the write below succeeds.
  CopyKeyConfigToActionMasks();
  return platform::ReplaceGameFile(CONFIG_PATH, buffer, sizeof buffer);
}
