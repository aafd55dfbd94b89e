// The windowed backend: its plain rules (pacing, pad slots, pad mapping), the
// backend itself on SDL's dummy video and audio drivers, and the real `wivel`
// program on a virtual X display.
#include "platform/backend/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "support/test_support.h"

namespace {

using platform::FRAME_MS;

// ---- pacing -------------------------------------------------------------------

// Runs the schedule on a simulated clock: each frame takes work[i] ms of the
// game's own time, then waits for its deadline. Returns when each frame was shown.
std::vector<double> SimulateFrames(const std::vector<double>& work) {
  std::vector<double> shown;
  double now = 0.0, deadline = 0.0;
  for (double w : work) {
    now += w;
    deadline = platform::AdvanceFrameDeadline(deadline, now);
    now = std::max(now, deadline);
    shown.push_back(now);
  }
  return shown;
}

TEST(SdlPacing, KeepsSixtyHertzAndMakesUpALateFrame) {
  // Light frames are shown exactly on the 60 Hz grid, whatever the display.
  std::vector<double> work(600, 3.0);
  std::vector<double> shown = SimulateFrames(work);
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], (i + 1) * FRAME_MS, 1e-6);

  // One frame 25 ms late: the next ones come sooner until the grid is met
  // again, so the game keeps its pace over time.
  work.assign(20, 3.0);
  work[5] = 40.0;
  shown = SimulateFrames(work);
  EXPECT_GT(shown[5], 6 * FRAME_MS + 20.0);
  EXPECT_NEAR(shown[19], 20 * FRAME_MS, 1e-6);
}

TEST(SdlPacing, StartsAgainAfterALongStallInsteadOfRushing) {
  // A stall (a minimised window, a slow load) leaves the schedule far behind:
  // the frames after it are paced from the stall's end, not fired at once.
  std::vector<double> work(10, 3.0);
  work[3] = 500.0;
  std::vector<double> shown = SimulateFrames(work);
  for (size_t i = 5; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], FRAME_MS, 1e-6);

  // Up to two frames behind is still made up.
  EXPECT_DOUBLE_EQ(platform::AdvanceFrameDeadline(100.0, 100.0 + 3 * FRAME_MS), 100.0 + FRAME_MS);
  EXPECT_DOUBLE_EQ(platform::AdvanceFrameDeadline(100.0, 100.0 + 3 * FRAME_MS + 0.5),
                   100.0 + 3 * FRAME_MS + 0.5);
}

TEST(SdlPacing, SleepsUntilShortlyBeforeTheDeadline) {
  struct Case {
    double deadline, now;
    uint32_t sleep;
  } cases[] = {
      {100.0, 80.0, 18},   // 20 ms away: sleep 18.5 rounded down, spin the rest
      {100.0, 97.0, 1},
      {100.0, 98.0, 0},    // within the spin margin
      {100.0, 130.0, 0},   // already late
      {1e12, 0.0, 1000},   // a nonsense deadline never sleeps for ages
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::SleepBeforeDeadlineMs(c.deadline, c.now), c.sleep)
        << c.deadline << " at " << c.now;
  }
  EXPECT_EQ(platform::SleepBeforeDeadlineMs(NAN, 0.0), 0u);
}

TEST(SdlPacing, UsesTheDisplaysVSyncOnlyNearSixtyHertz) {
  for (int hz : {0, 30, 50, 58, 62, 75, 120, 144}) EXPECT_FALSE(platform::DisplayRateAllowsVSync(hz)) << hz;
  for (int hz : {59, 60, 61}) EXPECT_TRUE(platform::DisplayRateAllowsVSync(hz)) << hz;
}

// ---- pads -----------------------------------------------------------------------

TEST(SdlPads, HotPlugKeepsSlotsAndFillsTheLowestFreeOne) {
  platform::PadSlots slots;
  EXPECT_EQ(platform::AttachPad(slots, 10), 0);
  EXPECT_EQ(platform::AttachPad(slots, 11), 1);
  EXPECT_EQ(platform::AttachPad(slots, 12), 2);
  EXPECT_EQ(platform::AttachPad(slots, 11), 1);  // announced again: same slot

  EXPECT_EQ(platform::DetachPad(slots, 11), 1);  // pad 2 unplugged
  EXPECT_EQ(slots.device[0], 10);
  EXPECT_EQ(slots.device[1], -1);
  EXPECT_EQ(slots.device[2], 12);  // pad 3 stays pad 3
  EXPECT_EQ(platform::DetachPad(slots, 11), -1);

  EXPECT_EQ(platform::AttachPad(slots, 13), 1);  // the lowest free slot
  EXPECT_EQ(platform::AttachPad(slots, 14), 3);
  EXPECT_EQ(platform::AttachPad(slots, 15), -1);  // a fifth pad is not used
  EXPECT_EQ(platform::DetachPad(slots, 15), -1);
  EXPECT_EQ(platform::DetachPad(slots, 10), 0);
  EXPECT_EQ(platform::AttachPad(slots, 16), 0);
}

TEST(SdlPads, ControllerButtonsAndDirections) {
  using R = platform::ControllerReading;
  struct Case {
    const char* what;
    void (*press)(R&);
    uint32_t buttons;
    int dpad;
  } cases[] = {
      {"A", [](R& r) { r.a = true; }, 1u << 0, 0},
      {"B", [](R& r) { r.b = true; }, 1u << 1, 0},
      {"X", [](R& r) { r.x = true; }, 1u << 2, 0},
      {"Y", [](R& r) { r.y = true; }, 1u << 3, 0},
      {"left shoulder", [](R& r) { r.leftShoulder = true; }, 1u << 4, 0},
      {"right shoulder", [](R& r) { r.rightShoulder = true; }, 1u << 5, 0},
      {"back", [](R& r) { r.back = true; }, 1u << 6, 0},
      {"start", [](R& r) { r.start = true; }, 1u << 7, 0},
      {"left stick", [](R& r) { r.leftStick = true; }, 1u << 8, 0},
      {"right stick", [](R& r) { r.rightStick = true; }, 1u << 9, 0},
      {"left trigger past a quarter", [](R& r) { r.leftTrigger = 8193; }, 1u << 10, 0},
      {"right trigger full", [](R& r) { r.rightTrigger = 32767; }, 1u << 11, 0},
      {"triggers at a quarter", [](R& r) { r.leftTrigger = r.rightTrigger = 8192; }, 0, 0},
      {"guide", [](R& r) { r.guide = true; }, 1u << 12, 0},
      {"d-pad down+left", [](R& r) { r.dpadDown = r.dpadLeft = true; }, 0,
       PAD_INPUT_DOWN | PAD_INPUT_LEFT},
      {"d-pad up+right", [](R& r) { r.dpadUp = r.dpadRight = true; }, 0,
       PAD_INPUT_UP | PAD_INPUT_RIGHT},
  };
  for (const Case& c : cases) {
    R reading;
    c.press(reading);
    platform::PadState pad = platform::MapController(reading);
    EXPECT_TRUE(pad.present) << c.what;
    EXPECT_EQ(pad.buttons, c.buttons) << c.what;
    EXPECT_EQ(pad.dpad, c.dpad) << c.what;
  }
  R stick;
  stick.leftX = -32768;
  stick.leftY = 12000;
  platform::PadState pad = platform::MapController(stick);
  EXPECT_EQ(pad.axisX, -32768);
  EXPECT_EQ(pad.axisY, 12000);
}

TEST(SdlPads, JoystickWithoutLayoutUsesRawAxesHatAndButtons) {
  platform::JoystickReading r;
  r.axis0 = 20000;
  r.axis1 = -20000;
  r.hat = 0x1 | 0x8;                        // up and left
  r.buttons = 0xFFFFFFFFu;                  // 32 buttons held
  platform::PadState pad = platform::MapJoystick(r);
  EXPECT_TRUE(pad.present);
  EXPECT_EQ(pad.axisX, 20000);
  EXPECT_EQ(pad.axisY, -20000);
  EXPECT_EQ(pad.dpad, PAD_INPUT_UP | PAD_INPUT_LEFT);
  EXPECT_EQ(pad.buttons, 0x00FFFFFFu);      // only buttons 0..23 reach the game
  r.hat = 0x2 | 0x4;
  EXPECT_EQ(platform::MapJoystick(r).dpad, PAD_INPUT_RIGHT | PAD_INPUT_DOWN);
}

// ---- the backend on dummy drivers -------------------------------------------------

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

// ---- the real program on a virtual display --------------------------------------

// A child process that is killed if a test leaves it running.
struct Child {
  pid_t pid = -1;
  ~Child() { Stop(SIGKILL); }
  void Stop(int sig) {
    if (pid > 0) {
      kill(pid, sig);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
  }
  // Waits up to `seconds` for the child to end; its wait status, or -1.
  int WaitForExit(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
};

// Starts Xvfb on a display number it picks itself; "" when it cannot start.
std::string StartXvfb(Child& server) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return "";
  }
  server.pid = pid;
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  char c;
  while (std::chrono::steady_clock::now() < until) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fds[0], &set);
    timeval wait{0, 100000};
    if (select(fds[0] + 1, &set, nullptr, nullptr, &wait) <= 0) continue;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) return "";
  return ":" + number;
}

// Distinct colours in a binary PPM screenshot (0 when it does not read).
size_t CountColours(const std::string& path) {
  std::vector<uint8_t> bytes = testsupport::ReadHostFile(path);
  std::string head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 64));
  int width = 0, height = 0, maxValue = 0, used = 0;
  if (std::sscanf(head.c_str(), "P6 %d %d %d%n", &width, &height, &maxValue, &used) != 3 ||
      maxValue != 255 || width <= 0 || height <= 0) {
    return 0;
  }
  size_t start = static_cast<size_t>(used) + 1;
  size_t size = static_cast<size_t>(width) * height * 3;
  if (bytes.size() < start + size) return 0;
  std::set<uint32_t> colours;
  for (size_t i = start; i < start + size; i += 3) {
    colours.insert(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
  }
  return colours.size();
}

TEST(WivelProgram, OpensAWindowShowsAPictureAndEndsCleanlyOnQuit) {
  const std::string program = std::string(WIVEL_BINARY_DIR) + "/wivel";
  if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "wivel is not built";
  Child server;
  std::string display = StartXvfb(server);
  if (display.empty()) GTEST_SKIP() << "Xvfb cannot start here";

  // The program runs in a copy of the generated data set when there is one
  // (what it saves stays out of the build), else in an empty folder.
  std::string folder = testsupport::MakeTempDir("window");
  std::error_code copyError;
  const std::filesystem::path data = std::string(WIVEL_BINARY_DIR) + "/data";
  if (std::filesystem::is_directory(data)) {
    std::filesystem::copy(data, folder, std::filesystem::copy_options::recursive, copyError);
  }
  ASSERT_FALSE(copyError) << copyError.message();
  Child game;
  // The child's environment is made before the fork: only exec after it.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    for (const char* drop : {"DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "ASAN_OPTIONS="}) {
      if (entry.rfind(drop, 0) == 0) entry.clear();
    }
    if (!entry.empty()) env.push_back(entry);
  }
  env.push_back("DISPLAY=" + display);
  env.push_back("SDL_AUDIODRIVER=dummy");
  // System libraries behind the window (D-Bus, GL) keep allocations to the end.
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>("wivel"), nullptr};

  game.pid = fork();
  if (game.pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  ASSERT_GT(game.pid, 0);

  // Generous: a sanitized build on a loaded machine starts slowly.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  const std::string findWindow = "xwininfo -display " + display + " -name wivel >/dev/null 2>&1";
  bool found = false;
  while (!found && std::chrono::steady_clock::now() < until) {
    found = std::system(findWindow.c_str()) == 0;
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(found) << "no window titled wivel";

  const std::string shot = folder + "/shot.ppm";
  const std::string takeShot = "import -display " + display + " -window root -depth 8 " + shot + " 2>/dev/null";
  size_t colours = 0;
  while (colours < 4 && std::chrono::steady_clock::now() < until) {
    if (std::system(takeShot.c_str()) == 0) colours = CountColours(shot);
    if (colours < 4) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_GE(colours, 4u) << "the screen stayed blank";

  ASSERT_EQ(kill(game.pid, SIGTERM), 0);  // SDL turns it into a quit request
  int status = game.WaitForExit(60.0);
  ASSERT_NE(status, -1) << "wivel did not end after the quit request";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  server.Stop(SIGTERM);
}

}  // namespace
