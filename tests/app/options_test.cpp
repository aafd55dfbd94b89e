// The options, key-configuration and pad-assignment screens of the title.
#include "app/options.h"

#include "app/title_screens_fixture.h"

namespace {

using screenstest::PAD_B0;
using screenstest::PAD_B1;
using screenstest::TitleScreensFixture;

constexpr int PAD_B2 = 0x40;
constexpr int PAD_B4 = 0x100;

class OptionsTest : public TitleScreensFixture {
 protected:
  void OpenOptionsAt(int entry) {
    optionsCursor = entry;
    Open(TITLE_OPTIONS);
  }
};

TEST_F(OptionsTest, SlidersStepWithinZeroToTenAndSetTheVolumes) {
  struct Case {
    int entry, from, pad, step, volume;
  };
  const Case cases[] = {
      {3, 10, PAD_INPUT_RIGHT, 10, 255}, {3, 0, PAD_INPUT_LEFT, 0, 0},   {3, 6, PAD_INPUT_RIGHT, 7, 178},
      {3, 1, PAD_INPUT_LEFT, 0, 0},      {4, 10, PAD_INPUT_RIGHT, 10, 255}, {4, 0, PAD_INPUT_LEFT, 0, 0},
      {4, 2, PAD_INPUT_RIGHT, 3, 76},    {4, 2, PAD_INPUT_LEFT, 1, 25},
  };
  OpenOptionsAt(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << c.entry << " from step " << c.from);
    optionsCursor = c.entry;
    int& step = c.entry == 3 ? musicVolumeStep : soundVolumeStep;
    const int& volume = c.entry == 3 ? musicVolume : soundVolume;
    step = c.from;
    StopSounds();
    Tap(c.pad);
    EXPECT_EQ(step, c.step);
    EXPECT_EQ(volume, c.volume);
    EXPECT_TRUE(Heard(selectSound));
  }
  EXPECT_EQ(VolumeOfStep(1), 25);
  EXPECT_EQ(titleState, TITLE_OPTIONS);
}

TEST_F(OptionsTest, TheSoundSliderReachesEverySoundEffectAndTheMusicSliderTheMusic) {
  testsupport::WriteHostFile(root_ + "/sddata/music.wav", screenstest::ShortWav());
  bgmHandle = LoadSoundMem("sddata\\music.wav", 3, -1);
  OpenOptionsAt(4);
  soundLog().clear();
  Tap(PAD_INPUT_LEFT);
  // The fixture's seven menu sounds are sound effects; the music is not one.
  EXPECT_GE(Logged("volume sddata\\beep.wav"), 7);
  EXPECT_EQ(Logged("volume sddata\\music.wav"), 0);
  soundLog().clear();
  optionsCursor = 3;
  Tap(PAD_INPUT_LEFT);
  EXPECT_EQ(Logged("volume sddata\\music.wav"), 1);
  EXPECT_EQ(Logged("volume sddata\\beep.wav"), 0);
}

TEST_F(OptionsTest, WindowModeTogglesRestartOnlyWhenItDiffersFromTheKits) {
  ASSERT_EQ(GetWindowModeFlag(), 1);
  OpenOptionsAt(0);
  Tap(PAD_INPUT_RIGHT);
  EXPECT_EQ(windowed, 0);
  Tap(PAD_INPUT_LEFT);
  EXPECT_EQ(windowed, 1);
  StopSounds();
  EXPECT_TRUE(Frame(PAD_B1));   // cancel: saved, back to the menu, no restart
  EXPECT_TRUE(Heard(cancelSound));
  EXPECT_EQ(titleState, TITLE_MAIN);
  EXPECT_EQ(appFlow, FLOW_QUIT);
  ASSERT_EQ(ConfigBytes().size(), 226u);
  EXPECT_EQ(ConfigBytes()[160], 1);

  Frame();
  OpenOptionsAt(0);
  Tap(PAD_INPUT_RIGHT);
  optionsCursor = 6;
  EXPECT_FALSE(Frame(PAD_B0));   // back: the settings are written, then the restart
  EXPECT_EQ(appFlow, FLOW_RESTART);
  EXPECT_EQ(titleState, TITLE_MAIN);
  EXPECT_EQ(ConfigBytes()[160], 0);
}

TEST_F(OptionsTest, LeavingWithNothingChangedRewritesTheSameBytes) {
  musicVolumeStep = 7;
  musicVolume = 178;
  soundVolumeStep = 3;
  soundVolume = 76;
  cameraFollowsPlayerOne = 1;
  keyConfig[7] = 2048;
  padDevice[0] = 3;
  ASSERT_TRUE(SaveConfig());
  const std::vector<uint8_t> before = ConfigBytes();
  ASSERT_TRUE(LoadConfig());
  OpenOptionsAt(2);
  Frame(PAD_B1);
  EXPECT_EQ(ConfigBytes(), before);
}

TEST_F(OptionsTest, AFailedWriteRaisesTheCannotSaveNotice) {
  std::filesystem::create_directories(root_ + "/config.ini");   // a folder where the file goes
  OpenOptionsAt(6);
  Frame(PAD_B0);
  EXPECT_EQ(cannotSave, 1);
  EXPECT_EQ(titleState, TITLE_MAIN);
}

TEST_F(OptionsTest, DecideOpensKeyAndPadScreens) {
  OpenOptionsAt(2);
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_KEY_CONFIG);
  EXPECT_EQ(titleTimer, 0);
  padAssignStep = 2;
  optionsCursor = 5;
  Open(TITLE_OPTIONS);
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_PAD_ASSIGN);
  EXPECT_EQ(padAssignStep, 0);
  // Other entries ignore decide; up from the top wraps to back.
  optionsCursor = 0;
  Open(TITLE_OPTIONS);
  Tap(PAD_B0);
  EXPECT_EQ(titleState, TITLE_OPTIONS);
  Tap(PAD_INPUT_UP);
  EXPECT_EQ(optionsCursor, 6);
}

TEST_F(OptionsTest, AssignKeyButtonSwapsAndTheHighestNewButtonEndsBound) {
  struct Case {
    const char* what;
    int player, action, pressed;
    int expected[5];
    bool sound;
  };
  const Case cases[] = {
      {"action 0's button on action 2", 0, 2, 16, {64, 32, 16, 128, 256}, true},
      {"two buttons: each swaps in turn", 0, 2, 16 | 256, {64, 32, 256, 128, 16}, true},
      {"a button no action holds", 0, 1, 8192, {16, 8192, 64, 128, 256}, true},
      {"its own button", 0, 3, 128, {16, 32, 64, 128, 256}, false},
      {"directions are not buttons", 0, 0, PAD_INPUT_UP | PAD_INPUT_LEFT, {16, 32, 64, 128, 256}, false},
      {"player 2 apart", 1, 0, 32, {32, 16, 64, 128, 256}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDefaultConfig();
    pressedInput[0] = pressedInput[1] = 0;
    pressedInput[c.player] = c.pressed;
    StopSounds();
    AssignKeyButton(c.player, c.action);
    for (int a = 0; a < 5; ++a) {
      EXPECT_EQ(keyConfig[c.player * 5 + a], c.expected[a]) << "action " << a;
      EXPECT_EQ(keyConfig[(1 - c.player) * 5 + a], 16 << a);
    }
    EXPECT_EQ(Heard(decideSound), c.sound);
  }
  EXPECT_EQ(ButtonMaskToIndex(16), 0);
  EXPECT_EQ(ButtonMaskToIndex(8192), 9);
  EXPECT_EQ(ButtonMaskToIndex(48), 0);
  EXPECT_EQ(ButtonMaskToIndex(0), 0);
}

// On the key screen every new button on an action row rebinds it; decide
// keeps its binding of when the screen opened until the settings are saved.
TEST_F(OptionsTest, KeyScreenRebindsWhileTheMenusKeepTheirMasks) {
  Open(TITLE_KEY_CONFIG);
  Tap(PAD_INPUT_DOWN);
  Tap(PAD_INPUT_DOWN);
  EXPECT_EQ(keyConfigCursor1, 2);
  Tap(PAD_B0);   // action 0's button on action 2's row
  EXPECT_EQ(keyConfig[0], 64);
  EXPECT_EQ(keyConfig[2], 16);
  EXPECT_EQ(titleState, TITLE_KEY_CONFIG);

  // Player 2's cursor wraps over its five rows; its reset takes its own decide.
  Tap(0, PAD_INPUT_UP);
  EXPECT_EQ(keyConfigCursor2, 4);
  keyConfig[5] = 512;
  Tap(0, PAD_B0);
  for (int a = 0; a < 5; ++a) EXPECT_EQ(keyConfig[5 + a], 16 << a);

  // Up from action 0 wraps to back; decide there (still button 0) saves.
  Tap(PAD_INPUT_UP);
  Tap(PAD_INPUT_UP);
  Tap(PAD_INPUT_UP);
  EXPECT_EQ(keyConfigCursor1, 6);
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_OPTIONS);
  const std::vector<uint8_t> bytes = ConfigBytes();
  ASSERT_EQ(bytes.size(), 226u);
  EXPECT_EQ(I32At(bytes, 178), 64);
  EXPECT_EQ(I32At(bytes, 186), 16);
  EXPECT_EQ(actionMasks[0][0], 64);
}

TEST_F(OptionsTest, KeyScreenResetRestoresPlayerOnesButtons) {
  keyConfig[0] = 4096;
  keyConfigCursor1 = 5;
  Open(TITLE_KEY_CONFIG);
  Frame(PAD_B0);
  for (int a = 0; a < 5; ++a) EXPECT_EQ(keyConfig[a], 16 << a);
  EXPECT_EQ(titleState, TITLE_KEY_CONFIG);
}

class PadAssignTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    for (int& prev : padAssignPrevInput) prev = 0;
    padAssignStep = 0;
    Open(TITLE_PAD_ASSIGN);
    Frame();
    Frame();
    Frame();   // titleTimer 34: choices count from the next frame
  }
};

TEST_F(PadAssignTest, PadOneForPlayerOneGivesPlayerTwoPadTwoAndIsNotOfferedAgain) {
  padDevice[0] = padDevice[1] = 4;
  Frame(PAD_B2);
  EXPECT_EQ(padAssignStep, 1);
  EXPECT_EQ(padDevice[0], 1);
  EXPECT_EQ(padDevice[1], 2);
  EXPECT_EQ(titleTimer, SUB_SCREEN_INPUT_FRAME);

  // The next choice is taken three frames later at the earliest; pad 1 is
  // never offered to player 2 (and its action-4 button ends nothing).
  Frame(0, 0, -1, 0, PAD_B4);
  Frame();
  EXPECT_EQ(padAssignStep, 1);
  EXPECT_EQ(titleTimer, 34);
  Frame(PAD_B4);
  EXPECT_EQ(padAssignStep, 1);
  EXPECT_EQ(titleState, TITLE_PAD_ASSIGN);
  Frame(0, 0, -1, 0, PAD_B4);
  EXPECT_EQ(padAssignStep, 2);
  EXPECT_EQ(padDevice[1], 4);
  EXPECT_EQ(padDevice[0], 1);

  // Player 1's decide finishes the screen and writes the settings.
  Frame();
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_OPTIONS);
  const std::vector<uint8_t> bytes = ConfigBytes();
  ASSERT_EQ(bytes.size(), 226u);
  EXPECT_EQ(I32At(bytes, 218), 1);
  EXPECT_EQ(I32At(bytes, 222), 4);
}

TEST_F(PadAssignTest, AButtonHeldFromTheOptionsIsNoChoiceUntilPressedAgain) {
  // Held since before the screen read it first.
  for (int& prev : padAssignPrevInput) prev = 0;
  padAssignStep = 0;
  Open(TITLE_PAD_ASSIGN);
  for (int i = 0; i < 6; ++i) Frame(0, PAD_B0);
  EXPECT_EQ(padAssignStep, 0);
  Frame();
  Frame(0, PAD_B0);
  EXPECT_EQ(padAssignStep, 1);
  EXPECT_EQ(padDevice[0], 2);
  EXPECT_EQ(padDevice[1], 1);
}

TEST_F(PadAssignTest, AnyNewKeyEndsTheScreenEvenBeforeAPadWasChosen) {
  Frame(0, 0, KEY_INPUT_SPACE);
  EXPECT_EQ(titleState, TITLE_OPTIONS);
  EXPECT_EQ(padAssignStep, 0);
  EXPECT_EQ(ConfigBytes().size(), 226u);
}

TEST_F(PadAssignTest, DecideEndsTheScreenOnlyOncePlayerOneChose) {
  // Nothing chosen yet: player 1's decide on a pad is the choice itself.
  Frame(PAD_B1);
  EXPECT_EQ(padAssignStep, 1);
  EXPECT_EQ(titleState, TITLE_PAD_ASSIGN);
  Frame();
  Frame();
  Frame();
  Frame(PAD_B1);   // pad 1 is player 1's now: cancel ends the screen
  EXPECT_EQ(titleState, TITLE_OPTIONS);
}

}  // namespace
