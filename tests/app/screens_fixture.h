// The kit started on the headless backend over an empty game folder, menu
// sounds that can be heard (CheckSoundMem), a capture picture, and the run
// state of a plain one-player game, for the tests of the in-game screens and
// the title.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/area_card.h"
#include "app/ending.h"
#include "app/frame_trace.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "world/music.h"
#include "app/pause.h"
#include "app/screen_state.h"
#include "app/status_screen.h"
#include "app/title.h"
#include "platform/backend.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/areas.h"
#include "save/records.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "stages/room_setup.h"
#include "world/resources.h"
#include "world/room.h"
#include "support/media_files.h"
#include "support/test_support.h"

namespace screenstest {

constexpr uint32_t PAD_B0 = 0x10;         // action 0: decide
constexpr uint32_t PAD_B1 = 0x20;         // action 1: cancel
constexpr uint32_t PAD_B3 = 0x80;         // action 3: pause
constexpr uint32_t PAD_B4 = 0x100;        // action 4: status

// 0.1 s of s16 stereo silence at 44100 Hz: long enough to be playing while a
// test looks.
inline std::vector<uint8_t> ShortWav() {
  return testsupport::MakeWav(testsupport::WavFormat{}, std::vector<uint8_t>(4410 * 4, 0));
}

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetPlatformForTests();
    platform::Headless().ClearInput();
    root_ = testsupport::MakeTempDir("screens");
    platform::SetGameRoot(root_.c_str());
    ASSERT_EQ(DxLib_Init(), 0);
    InitColorGlobals();
    platform::ResetRand();
    testsupport::WriteHostFile(root_ + "/sddata/beep.wav", ShortWav());
    for (int* sound : {&selectSound, &decideSound, &cancelSound, &openSound, &closeSound,
                       &upitemSound, &deadSound})
      *sound = LoadSoundMem("sddata\\beep.wav", 3, -1);
    transitionScreen = MakeGraph(SCREEN_WIDTH, SCREEN_HEIGHT, 0);

    for (int p = 0; p < 2; ++p) {
      for (int a = 0; a < 5; ++a) actionMasks[p][a] = 16 << a;
      heldInput[p] = pressedInput[p] = releasedInput[p] = 0;
    }
    padDevice[0] = DX_INPUT_PAD1;
    padDevice[1] = DX_INPUT_PAD2;
    for (PlayerRecord& p : players) p = PlayerRecord{};
    players[1].playerIndex = 1;
    for (RosterEntry& r : roster) r = RosterEntry{};
    for (int m = 0; m < 3; ++m) {
      roster[m].joined = 1;
      roster[m].maxHp = roster[m].hp = 100;
      roster[m].gaugeMax = 50;
    }
    activeMembers[0] = 0;
    activeMembers[1] = 1;
    playMode = PLAY_MODE_FIRST;
    lives = 3;
    score = 0;
    difficulty = 1;
    bossPractice = 0;
    endingMode = 0;
    doorTransition = 0;
    currentStage = 50;
    lastBegunStage = 50;
    screenState = SCREEN_PLAY;
    screenTimer = 0;
    menuCursor = 0;
    leaveGameLoop = 0;
    slotDeaths[0] = slotDeaths[1] = 0;
    slotDamaged[0] = slotDamaged[1] = 0;
    for (signed char& s : treasureSlots) s = 0;
    for (auto& a : areas) a = AreaRecord{};
    for (auto& r : areaReached) r = 0;
  }
  void TearDown() override {
    // Leave the globals other suites read as a fresh program has them.
    bossPractice = 0;
    bossSelectIndex = 0;
    screenState = SCREEN_PLAY;
    screenTimer = 0;
    endingMode = 0;
    playMode = PLAY_MODE_FIRST;
    leaveGameLoop = 0;
    cannotSave = 0;
    titleState = TITLE_MAIN;
    currentBgmNumber = 0;
    bgmHandle = -1;
    platform::ResetPlatformForTests();
    platform::SetGameRoot(nullptr);
  }

  // What each pad holds from now on; the kit takes it in at the next pump.
  static void Hold(int pad1, int pad2 = 0, int key = -1) {
    platform::HeadlessBackend& backend = platform::Headless();
    backend.ClearInput();
    backend.SetPadBits(0, pad1);
    backend.SetPadBits(1, pad2);
    if (key >= 0) backend.SetKey(key, true);
    ProcessMessage();
  }
  // A press read by the screen's own ReadInput this frame.
  static void Press(int pad1, int pad2 = 0) {
    Hold(0, 0);
    ReadInput();
    Hold(pad1, pad2);
  }

  static void StopSounds() {
    for (int s : {selectSound, decideSound, cancelSound, openSound, closeSound, upitemSound, deadSound})
      StopSoundMem(s);
  }
  static bool Heard(int sound) { return CheckSoundMem(sound) == 1; }

  // A picture of one colour, written as a file of the game folder
  // ("effect/x.bmp") and loaded.
  int SolidPicture(const std::string& path, int w, int h, uint32_t rgb) {
    testsupport::WriteHostFile(root_ + "/" + path,
                               testsupport::MakeBmp24(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, rgb)));
    return LoadGraph(path.c_str());
  }

  static uint32_t Pixel(int x, int y) { return platform::BackBuffer()[y * SCREEN_WIDTH + x]; }
  static void FillScreen(uint32_t colour) { DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, 1); }

  // Runs the screen machine until it is back in play, at most `limit` frames;
  // returns the frames it took.
  static int FramesUntilPlay(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      UpdateScreenState();
      if (screenState == SCREEN_PLAY) return frame;
    }
    return -1;
  }

  std::string root_;
};

}  // namespace screenstest
