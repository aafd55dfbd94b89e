#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "app/app.h"
#include "app/load_report.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "support/test_support.h"
#include "world/pools.h"
#include "world/resources.h"

namespace {

struct ProgramRun {
  int result = 0;
  std::vector<int> counters;   // frameCounter of every presented frame

  // The presented frames split into loops: a loop begins where the counter
  // falls back.
  std::vector<std::vector<int>> Loops() const {
    std::vector<std::vector<int>> loops;
    for (size_t i = 0; i < counters.size(); ++i) {
      if (i == 0 || counters[i] <= counters[i - 1]) loops.emplace_back();
      loops.back().push_back(counters[i]);
    }
    return loops;
  }
};

// Runs WinMain in an empty game folder. `hold(n)` sets what is held during
// presented frame n; the window closes after frame closeAt.
ProgramRun RunProgram(uint64_t closeAt, const std::function<void(uint64_t)>& hold = nullptr,
                      bool failInit = false) {
  platform::ResetPlatformForTests();
  const std::string root = testsupport::MakeTempDir("startup");
  platform::SetGameRoot(root.c_str());
  platform::Headless().ClearInput();
  if (hold) hold(1);
  ProgramRun run;
  platform::HeadlessConfig config;
  config.failInit = failInit;
  config.onFrame = [&](uint64_t frame, const uint32_t*) {
    run.counters.push_back(frameCounter);
    platform::Headless().ClearInput();
    if (hold) hold(frame + 1);
    if (frame >= closeAt) platform::Headless().RequestClose();
  };
  gameDataRequired = false;   // an empty folder: the program runs on without data
  run.result = platform::RunHeadless(config, [] { return WinMain(); });
  return run;
}

constexpr uint64_t SPLASH_FRAMES = 127;

std::vector<int> Range(int first, int last) {
  std::vector<int> values;
  for (int i = first; i <= last; ++i) values.push_back(i);
  return values;
}

TEST(Startup, SplashShows127FramesAndThePrologue2049WithNoInput) {
  const ProgramRun run = RunProgram(SPLASH_FRAMES + 2049 + 3);
  EXPECT_EQ(run.result, 0);
  const auto loops = run.Loops();
  ASSERT_EQ(loops.size(), 3u);
  EXPECT_EQ(loops[0], Range(1, 127));
  EXPECT_EQ(loops[1], Range(1, 2049));
  EXPECT_EQ(loops[2], Range(1, 3));   // the title follows
}

TEST(Startup, DecideOnPrologueFrameEightSkipsToTheWhiteFade) {
  const uint64_t prologueFrame8 = SPLASH_FRAMES + 8;
  const ProgramRun run = RunProgram(SPLASH_FRAMES + 71 + 1, [&](uint64_t frame) {
    if (frame == prologueFrame8) platform::Headless().SetPadBits(0, PAD_INPUT_BUTTON(0));
  });
  const auto loops = run.Loops();
  ASSERT_EQ(loops.size(), 3u);
  std::vector<int> expected = Range(1, 7);
  const std::vector<int> fade = Range(1986, 2049);
  expected.insert(expected.end(), fade.begin(), fade.end());
  EXPECT_EQ(loops[1], expected);
  EXPECT_EQ(loops[1].size(), 71u);
}

TEST(Startup, PressesBeforePrologueFrameEightAreIgnored) {
  const ProgramRun run = RunProgram(SPLASH_FRAMES + 12, [&](uint64_t frame) {
    // Held from prologue frame 1 to 7: pressed on frame 1, still held (not
    // newly pressed) later, released on frame 8.
    if (frame > SPLASH_FRAMES && frame <= SPLASH_FRAMES + 7)
      platform::Headless().SetKey(KEY_INPUT_Z, true);
  });
  const auto loops = run.Loops();
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[1], Range(1, 12));
}

TEST(Startup, TheQuitChordNeedsBothAltKeysAndF4) {
  const struct {
    const char* name;
    std::vector<int> keys;
    bool quits;
  } cases[] = {
      {"left alt + f4", {KEY_INPUT_LALT, KEY_INPUT_F4}, false},
      {"right alt + f4", {KEY_INPUT_RALT, KEY_INPUT_F4}, false},
      {"both alts + f4", {KEY_INPUT_LALT, KEY_INPUT_RALT, KEY_INPUT_F4}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int loadsBefore = ResourceLoadCount();
    const ProgramRun run = RunProgram(40, [&](uint64_t frame) {
      if (frame >= 10)
        for (int key : c.keys) platform::Headless().SetKey(key, true);
    });
    EXPECT_EQ(run.result, 0);
    // The chord ends the splash before frame 10 is drawn, and with the keys
    // still held the prologue and the title end at once.
    EXPECT_EQ(run.counters.size(), c.quits ? 9u : 40u);
    // Left early or not, the pools are wired and everything is loaded once.
    EXPECT_TRUE(ArePoolsLinked());
    EXPECT_EQ(ResourceLoadCount(), loadsBefore + 1);
  }
}

TEST(Startup, AClosedWindowEndsTheProgramWithZero) {
  const int loadsBefore = ResourceLoadCount();
  const ProgramRun run = RunProgram(5);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.counters.size(), 5u);
  EXPECT_EQ(ResourceLoadCount(), loadsBefore + 1);
  EXPECT_EQ(appFlow, FLOW_QUIT);   // the title stored it and ended at once
}

TEST(Startup, AFailingKitEndsWithMinusOneBeforeAnyFrame) {
  const int loadsBefore = ResourceLoadCount();
  const ProgramRun run = RunProgram(10, nullptr, true);
  EXPECT_EQ(run.result, -1);
  EXPECT_TRUE(run.counters.empty());
  EXPECT_EQ(ResourceLoadCount(), loadsBefore);
}

}  // namespace
