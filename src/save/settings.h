// The settings file "config.ini": window mode, camera option, volumes, the
// button of each action and each player's pad.
#pragma once

#include <cstddef>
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

constexpr int LAST_VOLUME_STEP = 10;
constexpr int KEY_BUTTON_COUNT = 10;   // the buttons an action binds: 16 << 0 .. 16 << 9
constexpr int PAD_COUNT = 4;

// A slider step 0..10 as a volume 0..255 (step x 2550 / 100).
int VolumeOfStep(int step);
// The button an action is bound to by default and by the key
// configuration's reset.
int DefaultKeyMask(int action);
// The pad the pad screen gives player 2 beside player 1's `pad`: pad 2 when
// player 1 took pad 1, else pad 1.
int OtherPad(int pad);

// Reads "config.ini". A file that is missing or not exactly 226 bytes long is
// not read: the settings become the defaults (windowed, camera option 0, both
// sliders at 10 with volume 255, masks 16, 32, 64, 128, 256 for both players,
// pads 1 and 2). A file that is read is validated field by field (see
// ValidateConfig). Either way actionMasks follows keyConfig afterwards.
// Returns false when the defaults were taken.
bool LoadConfig();
// Writes "config.ini" whole (through a temporary file) and copies keyConfig
// into actionMasks. Returns false when the file could not be written.
bool SaveConfig();
// The defaults named at LoadConfig.
void SetDefaultConfig();
// Puts back the default of every setting that the options screens could not
// have set, so that a damaged file never leaves a player without buttons: a
// window mode or camera option other than 0 or 1, a slider outside 0..10, a
// volume outside 0..255 (it follows its slider: step x 2550 / 100), a mask that is not one of the ten buttons (16 << i),
// a pad outside 1..4. A player whose actions share a button gets the
// key configuration's reset (16, 32, 64, 128, 256); player 2 on player 1's pad
// gets the pad the pad screen would give (2 beside pad 1, else 1). Settings in
// range are left as they are. actionMasks follows keyConfig afterwards.
void ValidateConfig();

// The file image behind LoadConfig and SaveConfig (tests and fuzzing).
// ReadConfigBytes takes the defaults when size is not CONFIG_FILE_SIZE.
bool ReadConfigBytes(const uint8_t* bytes, size_t size);
void BuildConfigBytes(uint8_t* bytes);   // CONFIG_FILE_SIZE bytes
