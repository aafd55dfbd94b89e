// The SDL backend itself on SDL's dummy video and audio drivers: frames and
// the live window mode, closing, focus, pads plugged in and out, pacing in
// real time. Real time is why these run one at a time (see CMakeLists.txt).
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/backend/sdl_backend.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveEnv("SDL_VIDEODRIVER", videoDriver_);
    SaveEnv("SDL_AUDIODRIVER", audioDriver_);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::ResetPlatformForTests();
    platform::SetBackend(&platform::GetSdlBackend());
  }
  void TearDown() override {
    DxLib_End();
    platform::SetBackend(&platform::Headless());
    platform::ResetPlatformForTests();
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    RestoreEnv("SDL_VIDEODRIVER", videoDriver_);
    RestoreEnv("SDL_AUDIODRIVER", audioDriver_);
  }
  static void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
  }

 private:
  static void SaveEnv(const char* name, std::string& saved) {
    const char* value = std::getenv(name);
    saved = value ? value : std::string("\x01");
  }
  static void RestoreEnv(const char* name, const std::string& saved) {
    if (saved == "\x01") {
      unsetenv(name);
    } else {
      setenv(name, saved.c_str(), 1);
    }
  }
  std::string videoDriver_, audioDriver_;
};

TEST_F(SdlBackendTest, RunsFramesAndSwitchesTheLiveWindowMode) {
  ASSERT_EQ(DxLib_Init(), 0);
  SetDrawScreen(DX_SCREEN_BACK);
  EXPECT_EQ(GetWindowModeFlag(), 1);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(ProcessMessage(), 0);
    DrawBox(10 * i, 0, 10 * i + 10, 10, GetColor(255, 0, 0), 1);
    EXPECT_EQ(ScreenFlip(), 0);
  }
  EXPECT_EQ(ChangeWindowMode(0), 0);
  EXPECT_EQ(GetWindowModeFlag(), 0);
  EXPECT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(ChangeWindowMode(1), 0);
  EXPECT_EQ(GetWindowModeFlag(), 1);
  EXPECT_EQ(ProcessMessage(), 0);
}

TEST_F(SdlBackendTest, FullScreenChosenBeforeInitOpensFullScreen) {
  ChangeWindowMode(0);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(GetWindowModeFlag(), 0);
}

TEST_F(SdlBackendTest, ClosingEndsTheMessagePumpForGood) {
  // The window's close button and a quit request (Alt+F4 through the window
  // manager, a signal) both end the game; a later init starts afresh.
  struct Case {
    const char* what;
    void (*close)();
  } cases[] = {
      {"close button", [] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }},
      {"quit", [] {
         SDL_Event event{};
         event.type = SDL_QUIT;
         SDL_PushEvent(&event);
       }},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(DxLib_Init(), 0) << c.what;
    EXPECT_EQ(ProcessMessage(), 0) << c.what;
    c.close();
    EXPECT_EQ(ProcessMessage(), -1) << c.what;
    EXPECT_EQ(ScreenFlip(), 0) << c.what;
    EXPECT_EQ(ProcessMessage(), -1) << c.what;
    DxLib_End();
  }
}

TEST_F(SdlBackendTest, InactiveWindowHoldsTheGameUntilActiveOrClosed) {
  ASSERT_EQ(DxLib_Init(), 0);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  std::thread refocus([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  });
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ProcessMessage(), 0);
  auto held = std::chrono::steady_clock::now() - start;
  refocus.join();
  EXPECT_GE(held, std::chrono::milliseconds(250));

  // Minimised, then closed from the task bar: the pump returns at once.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_EQ(ProcessMessage(), -1);
}

// SDL's virtual joysticks stand in for pads plugged in and out while the game runs.
SDL_Joystick* PlugVirtualPad(bool controllerLayout) {
  int index = controllerLayout
                  ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0)
                  : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
  if (index < 0) return nullptr;
  // The backend opens the device when it sees it arrive.
  EXPECT_EQ(ProcessMessage(), 0);
  return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
}

void UnplugVirtualPad(SDL_Joystick* pad) {
  SDL_JoystickID id = SDL_JoystickInstanceID(pad);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
}

TEST_F(SdlBackendTest, PadsPluggedInAndOutKeepTheirSlots) {
  // The dummy window never holds the keyboard focus, and SDL drops pad input
  // of an unfocused program unless told otherwise.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(DxLib_Init(), 0);
  SDL_Joystick* first = PlugVirtualPad(true);
  SDL_Joystick* second = PlugVirtualPad(false);
  if (!first || !second) GTEST_SKIP() << "no virtual joysticks in this SDL";

  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_X, 1);
  SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickSetVirtualButton(second, 3, 1);
  SDL_JoystickSetVirtualHat(second, 0, SDL_HAT_UP);
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1),
            PAD_INPUT_BUTTON(2) | PAD_INPUT_BUTTON(11) | PAD_INPUT_LEFT);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD2), PAD_INPUT_BUTTON(3) | PAD_INPUT_UP);

  // Pad 1 unplugged: pad 2 stays pad 2, and the next pad takes slot 1.
  UnplugVirtualPad(first);
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD2), PAD_INPUT_BUTTON(3) | PAD_INPUT_UP);
  SDL_Joystick* third = PlugVirtualPad(true);
  ASSERT_NE(third, nullptr);
  SDL_JoystickSetVirtualButton(third, SDL_CONTROLLER_BUTTON_A, 1);
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), PAD_INPUT_BUTTON(0));
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD3), 0);

  UnplugVirtualPad(second);
  UnplugVirtualPad(third);
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD2), 0);
}

TEST_F(SdlBackendTest, NoSoundDeviceIsNotFatalButNoVideoIs) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_FALSE(platform::GetSdlBackend().HasAudioDevice());
  EXPECT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(ProcessMessage(), 0);
  DxLib_End();

  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_EQ(DxLib_Init(), -1);
}

TEST_F(SdlBackendTest, PacesFlipsAtSixtyAFrameWhateverTheDisplay) {
  ASSERT_EQ(DxLib_Init(), 0);
  SetDrawScreen(DX_SCREEN_BACK);
  ScreenFlip();  // starts the schedule
  int start = GetNowCount();
  auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < 120; ++i) {
    ASSERT_EQ(ProcessMessage(), 0);
    ScreenFlip();
  }
  double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  int counted = GetNowCount() - start;
  // Never faster than 60 a second; the upper bound only catches a wrong beat.
  EXPECT_GE(wall, 1980.0);
  EXPECT_LT(wall, 5000.0);
  EXPECT_NEAR(counted, wall, 20.0);
}

}  // namespace
