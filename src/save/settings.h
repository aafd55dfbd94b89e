// The settings file "config.ini": window mode, camera option, volumes, the
// button of each action and each player's pad.
#pragma once

#include <cstdint>

#include "common/input_words.h"

constexpr int CONFIG_FILE_SIZE = 226;

extern uint8_t windowed;                 // 1 windowed, 0 full screen
extern uint8_t cameraFollowsPlayerOne;
extern int musicVolume;                  // 0..255
extern int soundVolume;
extern int musicVolumeStep;              // 0..10
extern int soundVolumeStep;
// Button mask of each action, index player x 5 + action.
extern int keyConfig[2 * ACTION_COUNT];
// Input device of each player (1..4 = pad 1..4).
extern int padDevice[2];

// Reads "config.ini". A file that is missing or not exactly 226 bytes long is
// not read: the settings become the defaults (windowed, camera option 0, both
// sliders at 10 with volume 255, masks 16, 32, 64, 128, 256 for both players,
// pads 1 and 2). Either way actionMasks follows keyConfig afterwards. Returns
// false when the defaults were taken.
bool LoadConfig();
// Writes "config.ini" whole (through a temporary file) and copies keyConfig
// into actionMasks. Returns false when the file could not be written.
bool SaveConfig();
// The defaults named at LoadConfig.
void SetDefaultConfig();
