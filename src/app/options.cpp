/*
 * Three title sub-screens run here, each as a Draw and an Input pair: the options menu, key
 * configuration and pad assignment. They share the cursors, padAssignStep and padAssignPrevInput,
 * and they switch among one another through ChangeTitleScreen. Key configuration edits keyConfig,
 * where each binding is a single-bit mask 16 << i. Each way back to the options or the main menu
 * writes the settings. An Input function returns false only when leaving the options needs the kit
 * restarted in the other window mode.
 */
#include "app/options.h"

#include "app/app.h"
#include "app/input.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "app/title_screens.h"
#include "platform/kit.h"
#include "save/records.h"
#include "save/settings.h"
#include "world/music.h"
#include "world/resources.h"

// Rows 0 to 6: window mode, camera, key configuration, music volume, sound volume, pad assignment,
// back.
int optionsCursor = 0;
int keyConfigCursor1 = 0;
int keyConfigCursor2 = 0;
// Entry pad-1 keeps pad's last state and entry 4 keeps the keyboard's, so NewBits can see a button
// go down.
int padAssignPrevInput[5] = {};

namespace {

constexpr int OPTION_ENTRIES = 7;
constexpr int KEY_ROWS_1 = 7;   // actions 0..4, reset, back
constexpr int KEY_ROWS_2 = 5;   // actions 0..3, reset
constexpr int KEY_RESET_1 = 5;
constexpr int KEY_BACK_1 = 6;
constexpr int KEY_RESET_2 = 4;
constexpr int KEYBOARD_ENTRY = 4;   // padAssignPrevInput's keyboard entry

// Every way out writes the settings; a file that cannot be written is
// reported by the title's cannot-save notice, as for every other save.
void SaveSettings() {
  if (!SaveConfig()) cannotSave = 1;
}

// The array is player-major: player 1's action 2 is keyConfig[ACTION_COUNT + 2].
int& KeyMask(int player, int action) { return keyConfig[player * ACTION_COUNT + action]; }

void ResetKeys(int player) {
  for (int a = 0; a < ACTION_COUNT; ++a) KeyMask(player, a) = DefaultKeyMask(a);
}

// Clamped at both ends: step 0 moved left stays 0, and LAST_VOLUME_STEP moved right stays there.
int StepSlider(int step, bool less) {
  step += less ? -1 : 1;
  if (step < 0) return 0;
  if (step > LAST_VOLUME_STEP) return LAST_VOLUME_STEP;
  return step;
}

// The digit cell of "title\padnum.bmp" in row `row` (0, 1) for a value that
// should be 0..9; others are held inside the row.
int PadDigitCell(int row, int value) {
  if (value < 0) value = 0;
  if (value > 9) value = 9;
  // Example: row 1 and value 3 give cell 13, and a value of 12 is held to 9, giving cell 19.
  return row * 10 + value;
}

// Leaving the options for the main menu. False when the loop ends: the kit
// must start again in the other window mode.
bool LeaveOptions(bool cancelled) {
  SaveSettings();
  if (cancelled) PlayScreenSound(cancelSound);
  ChangeTitleScreen(TITLE_MAIN);
  // The window mode in force is compared with the saved choice, so a toggled windowed setting
  // takes effect only through the restart.
  if ((GetWindowModeFlag() == 1) != (windowed == 1)) {
    appFlow = FLOW_RESTART;
    return false;
  }
  return true;
}

// The member shown for a pad, 0.3 scale, centred on (x, y).
void DrawPadPortrait(int pad, int x, int y) {
  // Pads 1 to 4 show the portraits of members 0, 1, 3 and 11; pad 0 draws nothing.
  static constexpr int memberOfPad[PAD_COUNT] = {0, 1, 3, 11};
  if (pad < 1 || pad > PAD_COUNT) return;
  DrawRotaGraph(x, y, 0.3, 0.0, memberPortraits[memberOfPad[pad - 1]], 1);
}

void DrawPadChoice(int player, bool prompt, bool chosen) {
  const int dx = 320 * player;
  if (prompt) {
    // The prompt blinks: alpha climbs by 16 each frame and wraps every 16 frames, so titleTimer 10
    // gives 160.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, (16 * titleTimer) % 256);
    DrawGraph(20 + dx, 220, sheetOptionmenu[9], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  } else if (chosen) {
    DrawGraph(20 + dx, 220, sheetOptionmenu[11], 1);
    DrawGraph(237 + dx, 223, sheetPadnum[PadDigitCell(0, padDevice[player])], 1);
    DrawPadPortrait(padDevice[player], 145 + dx, 341);
  }
}

void FinishPadAssign() {
  PlayScreenSound(decideSound);
  SaveSettings();
  ChangeTitleScreen(TITLE_OPTIONS);
}

// Bits newly set in a device since its last reading.
int NewBits(int device, int entry) {
  const int state = GetJoypadInputState(device);
  // Only bits absent at the last reading count: a previous 0x10 and a state of 0x30 give 0x20. The
  // entry is updated on every call, even when the caller ignores the result.
  const int fresh = state & ~padAssignPrevInput[entry];
  padAssignPrevInput[entry] = state;
  return fresh;
}

}  // namespace

// Maps a one-bit mask back to its button index, so 64 gives 2; a mask matching no button gives 0.
int ButtonMaskToIndex(int mask) {
  for (int i = 0; i < KEY_BUTTON_COUNT; ++i)
    if (mask == 16 << i) return i;
  return 0;
}

void AssignKeyButton(int player, int action) {
  // A newly pressed button takes the action, and the action that held it gets the action's old
  // mask, so no button serves two actions. Example: action 0 is 16 and action 1 is 32; pressing 32
  // on action 0 swaps them. With two presses in one frame, the higher button wins.
  for (int i = 0; i < KEY_BUTTON_COUNT; ++i) {
    const int b = 16 << i;
    if ((pressedInput[player] & b) == 0 || KeyMask(player, action) == b) continue;
    PlayScreenSound(decideSound);
    const int old = KeyMask(player, action);
    for (int j = 0; j < ACTION_COUNT; ++j)
      if (j != action && KeyMask(player, j) == b) KeyMask(player, j) = old;
    KeyMask(player, action) = b;
  }
}

// ---- options ----------------------------------------------------------------

void DrawOptions() {
  BeginSubScreen(false);
  // The option rows use cells 0, 1, 2, 7, 8 and 10, and the back row uses the menu sheet.
  static constexpr int cells[6] = {0, 1, 2, 7, 8, 10};
  for (int i = 0; i < 6; ++i) DrawGraph(50, 220 + 35 * i, sheetOptionmenu[cells[i]], 1);
  DrawGraph(50, 220 + 35 * 6, sheetMenu[4], 1);
  DrawMenuCursor(35, 245 + 35 * optionsCursor);

  // The choice not in force is darkened.
  struct Choice {
    int x, y, cell;
    bool dimmed;
  };
  const Choice choices[] = {
      {240, 220, 3, windowed == 1},
      {480, 220, 4, windowed == 0},
      {340, 255, 5, cameraFollowsPlayerOne == 1},
      {513, 255, 6, cameraFollowsPlayerOne == 0},
  };
  for (const Choice& c : choices) {
    // Brightness is restored at once so that later images draw at full brightness.
    if (c.dimmed) SetDrawBright(77, 99, 99);
    DrawGraph(c.x, c.y, sheetOptionmenu[c.cell], 1);
    if (c.dimmed) SetDrawBright(255, 255, 255);
  }

  DrawGraph(320, 333, sheetVol[0], 1);
  DrawGraph(320, 368, sheetVol[0], 1);
  // The knob sits at 304 + 20 × step: step 0 at x 304, step 5 at x 404.
  DrawGraph(304 + 20 * musicVolumeStep, 326, sheetVolp[0], 1);
  DrawGraph(304 + 20 * soundVolumeStep, 361, sheetVolp[0], 1);
  EndSubScreen();
}

bool OptionsInput() {
  MoveCursor(optionsCursor, OPTION_ENTRIES, PAD_INPUT_UP, PAD_INPUT_DOWN);

  // Either direction toggles the two switches. Only the volumes care about direction, and left
  // wins when both are pressed.
  if (MenuPressed(PAD_INPUT_LEFT | PAD_INPUT_RIGHT)) {
    const bool less = MenuPressed(PAD_INPUT_LEFT);
    switch (optionsCursor) {
      case 0:
        PlayScreenSound(selectSound);
        windowed = windowed == 0 ? 1 : 0;
        break;
      case 1:
        PlayScreenSound(selectSound);
        cameraFollowsPlayerOne = cameraFollowsPlayerOne == 0 ? 1 : 0;
        break;
      case 3:
        PlayScreenSound(selectSound);
        musicVolumeStep = StepSlider(musicVolumeStep, less);
        musicVolume = VolumeOfStep(musicVolumeStep);
        ApplyMusicVolume();
        break;
      case 4:
        // The sound is heard at its new volume.
        soundVolumeStep = StepSlider(soundVolumeStep, less);
        soundVolume = VolumeOfStep(soundVolumeStep);
        ApplySoundEffectVolume();
        PlayScreenSound(selectSound);
        break;
      default:
        break;
    }
  }

  if (DecidePressed()) {
    switch (optionsCursor) {
      case 2:
        PlayScreenSound(decideSound);
        ChangeTitleScreen(TITLE_KEY_CONFIG);
        return true;
      case 5:
        PlayScreenSound(decideSound);
        ChangeTitleScreen(TITLE_PAD_ASSIGN);
        // The assignment always starts over with player 1's pad.
        padAssignStep = 0;
        return true;
      case 6:
        PlayScreenSound(decideSound);
        return LeaveOptions(false);
      default:
        break;
    }
  }
  // Cancel leaves from any row, with the cancel sound.
  if (CancelPressed()) return LeaveOptions(true);
  return true;
}

// ---- key configuration -------------------------------------------------------

void DrawKeyConfig() {
  BeginSubScreen(false);
  DrawGraph(235, 30, sheetOptionmenu[2], 1);

  DrawGraph(120, 70, sheetPadmenu[0], 1);
  for (int r = 1; r <= 6; ++r) DrawGraph(70, 70 + 45 * r, sheetPadmenu[r + 1], 1);
  for (int r = 1; r <= 5; ++r) {
    const int y = 75 + 45 * r;
    DrawGraph(180, 70 + 45 * r, sheetPad[0], 1);
    DrawGraph(226, y, sheetPadnum[PadDigitCell(0, padDevice[0])], 1);
    DrawGraph(258, y, sheetPadnum[0], 1);
    DrawGraph(275, y, sheetPadnum[ButtonMaskToIndex(KeyMask(0, r - 1))], 1);
  }
  DrawGraph(235, 385, sheetMenu[4], 1);

  DrawGraph(440, 70, sheetPadmenu2[1], 1);
  for (int r = 1; r <= 4; ++r) {
    const int y = 75 + 45 * r;
    DrawGraph(390, 70 + 45 * r, sheetPadmenu2[r + 1], 1);
    DrawGraph(500, 70 + 45 * r, sheetPad[1], 1);
    DrawGraph(546, y, sheetPadnum[PadDigitCell(1, padDevice[1])], 1);
    DrawGraph(578, y, sheetPadnum[10], 1);
    DrawGraph(595, y, sheetPadnum[10 + ButtonMaskToIndex(KeyMask(1, r - 1))], 1);
  }
  DrawGraph(390, 340, sheetPadmenu2[7], 1);

  const int c1 = keyConfigCursor1;
  // The back row is drawn 170 px to the right, under the centred back image at x 235.
  const int dx1 = c1 == KEY_BACK_1 ? 170 : 0;
  DrawGraph(21 + dx1, 122 + 45 * c1, sheetPlayer12[0], 1);
  DrawGraph(47 + dx1, 120 + 45 * c1, sheetPlayer12[6], 1);
  const int c2 = keyConfigCursor2;
  // Player 2's reset row is drawn one row lower, at y 347, beside the reset image at y 340.
  const int dy2 = c2 == KEY_RESET_2 ? 45 : 0;
  DrawGraph(341, 122 + 45 * c2 + dy2, sheetPlayer12[1], 1);
  DrawGraph(367, 120 + 45 * c2 + dy2, sheetPlayer12[6], 1);
  EndSubScreen();
}

bool KeyConfigInput() {
  // While a cursor rests on an action row every newly pressed button of its
  // player rebinds that action, decide included: the menus read actionMasks,
  // which follow keyConfig only when the settings are saved.
  MoveCursor(keyConfigCursor1, KEY_ROWS_1, PAD_INPUT_UP, PAD_INPUT_DOWN);
  // Rows 0 to 4 are player 1's actions.
  if (keyConfigCursor1 < KEY_RESET_1) AssignKeyButton(0, keyConfigCursor1);
  if (keyConfigCursor1 == KEY_RESET_1 && DecidePressed()) {
    PlayScreenSound(decideSound);
    ResetKeys(0);
  }

  MoveCursor(keyConfigCursor2, KEY_ROWS_2, PAD_INPUT_UP, PAD_INPUT_DOWN, 1);
  if (keyConfigCursor2 < KEY_RESET_2) AssignKeyButton(1, keyConfigCursor2);
  // Player 2 confirms the reset with its own action 0, not with the menu's decide.
  if (keyConfigCursor2 == KEY_RESET_2 && IsActionPressed(1, 0)) {
    PlayScreenSound(decideSound);
    ResetKeys(1);
  }

  // Only player 1's back row leaves this screen.
  if (keyConfigCursor1 == KEY_BACK_1 && DecidePressed()) {
    PlayScreenSound(decideSound);
    SaveSettings();
    ChangeTitleScreen(TITLE_OPTIONS);
  }
  return true;
}

// ---- pad assignment ----------------------------------------------------------------

void DrawPadAssign() {
  BeginSubScreen(false);
  // Nothing but the frame is drawn until SUB_SCREEN_INPUT_FRAME.
  if (titleTimer >= SUB_SCREEN_INPUT_FRAME) {
    DrawGraph(100, 170, sheetPadmenu[0], 1);
    DrawGraph(420, 170, sheetPadmenu2[1], 1);
    // At step 0 player 1's prompt blinks; at step 1 player 1's choice shows and player 2's prompt
    // blinks; at step 2 both choices show.
    DrawPadChoice(0, padAssignStep == 0, padAssignStep >= 1);
    DrawPadChoice(1, padAssignStep == 1, padAssignStep >= 2);
    if (padAssignStep >= 1) {
      DrawGraph(275, 360, sheetMenu[4], 1);
      DrawMenuCursor(255, 385);
    }
  }
  EndSubScreen();
}

bool PadAssignInput() {
  // A pad counts when a button goes down on it: one still held from the
  // options does not, and the choice is taken only from the 35th frame.
  if (padAssignStep < 2) {
    for (int pad = 1; pad <= PAD_COUNT && padAssignStep < 2; ++pad) {
      // Player 2 cannot take player 1's pad.
      if (padAssignStep == 1 && pad == padDevice[0]) continue;
      const int fresh = NewBits(DX_INPUT_PAD1 + pad - 1, pad - 1);
      // NewBits runs before the timer test, so a button held through the first 34 frames is taken
      // up and never counts.
      if (fresh == 0 || titleTimer <= 34) continue;
      padDevice[padAssignStep] = pad;
      PlayScreenSound(decideSound);
      // Player 2 gets OtherPad at once, so finishing before player 2 chooses still leaves it a
      // pad.
      if (padAssignStep == 0) padDevice[1] = OtherPad(padDevice[0]);
      padAssignStep += 1;
      if (padAssignStep == 1) {
        pressedInput[0] = 0;
        pressedInput[1] = 0;
        // Clearing pressedInput keeps the press that chose from also finishing below in the same
        // frame. The timer restarts at SUB_SCREEN_INPUT_FRAME.
        titleTimer = SUB_SCREEN_INPUT_FRAME;
      }
    }
  }

  // A new keyboard key after frame 34 finishes even at step 0, keeping whatever pads are set.
  if (NewBits(DX_INPUT_KEY, KEYBOARD_ENTRY) != 0 && titleTimer > 34) {
    FinishPadAssign();
  } else if (titleTimer > 34 && padAssignStep >= 1 &&
             (DecidePressed() || CancelPressed() || IsActionPressed(0, 2))) {
    FinishPadAssign();
  }
  return true;
}
