// Start-up, the frame, the message pump and the virtual clock on the headless
// backend, and whole-program runs through RunHeadless.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ResetPlatformForTests(); }
  void TearDown() override { platform::ResetPlatformForTests(); }
  platform::HeadlessBackend& headless = platform::Headless();
};

TEST_F(LifecycleTest, FlipsFollowTheSixtyHertzSchedule) {
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(GetNowCount(), 0);
  for (int k = 1; k <= 120; ++k) {
    ASSERT_EQ(ScreenFlip(), 0);
    ASSERT_EQ(GetNowCount(), k * 1000 / 60) << "flip " << k;
  }
  EXPECT_EQ(GetNowCount(), 2001) << "a read that sees no change moves on 1 ms";
  EXPECT_EQ(headless.PresentedFrames(), 120u);

  // Without the wait a flip presents at once and leaves the clock alone.
  SetWaitVSyncFlag(0);
  const int before = GetNowCount();
  for (int i = 0; i < 10; ++i) ScreenFlip();
  EXPECT_EQ(GetNowCount(), before + 1);
  EXPECT_EQ(headless.PresentedFrames(), 130u);
}

TEST_F(LifecycleTest, BusyWaitOnTheClockEndsAndKeepsTheFrameRate) {
  // The game's windowed pacing: wait until 16 ms have passed since the last
  // frame, then flip. The wait must end, and must not cost ticks.
  ASSERT_EQ(DxLib_Init(), 0);
  int last = GetNowCount();
  for (int frame = 1; frame <= 60; ++frame) {
    int calls = 0;
    int now;
    while ((now = GetNowCount()) - last < 16) ASSERT_LE(++calls, 16) << "frame " << frame;
    last = now;
    ScreenFlip();
  }
  EXPECT_EQ(GetNowCount(), 1000);
}

TEST_F(LifecycleTest, ALateFlipGoesToTheFirstTickAfterTheClock) {
  ASSERT_EQ(DxLib_Init(), 0);
  while (GetNowCount() < 40) {
  }
  ScreenFlip();   // ticks at 16 and 33 have passed
  EXPECT_EQ(GetNowCount(), 50);
  ScreenFlip();
  EXPECT_EQ(GetNowCount(), 66);
}

TEST_F(LifecycleTest, FlipPresentsTheBackBuffer) {
  std::vector<uint32_t> frames;
  platform::HeadlessConfig config;
  config.onFrame = [&](uint64_t, const uint32_t* pixels) { frames.push_back(pixels[640 * 2 + 3]); };
  platform::RunHeadless(config, [] {
    DxLib_Init();
    SetDrawScreen(DX_SCREEN_BACK);
    DrawBox(3, 2, 4, 3, GetColor(1, 2, 3), 1);
    ScreenFlip();
    ClearDrawScreen();
    ScreenFlip();
    return 0;
  });
  EXPECT_EQ(frames, (std::vector<uint32_t>{0x010203u, 0u}));
}

TEST_F(LifecycleTest, ProcessMessageFailsFromTheCloseOn) {
  EXPECT_EQ(ProcessMessage(), -1) << "no window before init";
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(ProcessMessage(), 0);
  headless.RequestClose();
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(ScreenFlip(), 0) << "drawing after the close is harmless";
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(ProcessMessage(), -1);

  // A new start-up opens a new window.
  DxLib_End();
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(ProcessMessage(), 0);
}

TEST_F(LifecycleTest, InitTwiceKeepsTheRunningKit) {
  ASSERT_EQ(DxLib_Init(), 0);
  ScreenFlip();
  EXPECT_EQ(DxLib_Init(), 0);
  EXPECT_TRUE(platform::IsKitInitialised());
  EXPECT_EQ(GetNowCount(), 16) << "the second init did not restart the clock";
  EXPECT_EQ(DxLib_End(), 0);
  EXPECT_FALSE(platform::IsKitInitialised());
  EXPECT_EQ(DxLib_End(), 0);
}

TEST_F(LifecycleTest, FailingInitLeavesNothingRunning) {
  headless.SetFailInit(true);
  EXPECT_EQ(DxLib_Init(), -1);
  EXPECT_FALSE(platform::IsKitInitialised());
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(ScreenFlip(), -1);
  EXPECT_EQ(headless.PresentedFrames(), 0u);

  headless.SetFailInit(false);
  EXPECT_EQ(DxLib_Init(), 0);
}

TEST_F(LifecycleTest, WindowSettingsBeforeInitReachTheBackendAndLaterOnesTheLiveWindow) {
  ChangeWindowMode(0);
  SetMainWindowText("wivel");
  EXPECT_EQ(GetWindowModeFlag(), 0);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_FALSE(headless.IsWindowed());
  EXPECT_STREQ(headless.Title(), "wivel");
  EXPECT_EQ(GetWindowModeFlag(), 0);

  ChangeWindowMode(1);
  EXPECT_TRUE(headless.IsWindowed());
  EXPECT_EQ(GetWindowModeFlag(), 1);
  SetMainWindowText("other");
  EXPECT_STREQ(headless.Title(), "other");
  EXPECT_EQ(SetMainWindowText(nullptr), -1);

  // A title longer than the window keeps is cut, not overrun.
  std::string longTitle(1000, 'x');
  SetMainWindowText(longTitle.c_str());
  EXPECT_EQ(std::strlen(headless.Title()), 255u);
}

// Frames the run does not read are not copied to the front; the frames it
// reads are the frames as drawn, whatever was skipped before them.
TEST_F(LifecycleTest, FramesNobodyReadsAreNotCopied) {
  std::vector<std::pair<uint64_t, uint32_t>> seen;
  platform::HeadlessConfig config;
  config.readsFrame = [](uint64_t frame) { return frame % 3 == 0; };
  config.onFrame = [&](uint64_t frame, const uint32_t* pixels) {
    EXPECT_EQ(pixels != nullptr, frame % 3 == 0) << frame;
    if (pixels) {
      EXPECT_EQ(pixels, platform::FrontBuffer());
      seen.emplace_back(frame, pixels[640 * 5 + 7]);
    }
    if (frame == 7) platform::Headless().RequestClose();
  };
  platform::RunHeadless(config, [] {
    if (DxLib_Init() == -1) return -1;
    for (int k = 1; ProcessMessage() == 0; ++k) {
      DrawBox(0, 0, 640, 480, GetColor(k, 2 * k, 3 * k), 1);
      ScreenFlip();
    }
    DxLib_End();
    return 0;
  });
  const std::vector<std::pair<uint64_t, uint32_t>> expected = {{3, 0x030609u}, {6, 0x060C12u}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(platform::FrontBuffer()[640 * 5 + 7], 0x060C12u);   // frame 7 was not copied
}

TEST_F(LifecycleTest, RunHeadlessRunsTheEntryAndNumbersItsFrames) {
  // Left over from an earlier run: a close request and a kit still open.
  ASSERT_EQ(DxLib_Init(), 0);
  headless.RequestClose();

  std::vector<uint64_t> numbers;
  platform::HeadlessConfig config;
  config.onFrame = [&](uint64_t frame, const uint32_t* pixels) {
    EXPECT_EQ(pixels, platform::FrontBuffer());
    numbers.push_back(frame);
    if (frame == 3) platform::Headless().RequestClose();
  };
  const int result = platform::RunHeadless(config, [] {
    if (DxLib_Init() == -1) return -1;
    while (ProcessMessage() == 0) ScreenFlip();
    DxLib_End();
    return 7;
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(numbers, (std::vector<uint64_t>{1, 2, 3}));

  config.failInit = true;
  EXPECT_EQ(platform::RunHeadless(config, [] { return DxLib_Init(); }), -1);
  EXPECT_EQ(DxLib_Init(), 0) << "fail-init lasts one run";
}

TEST_F(LifecycleTest, ResetForTestsClosesTheKitAndRestoresDefaults) {
  ChangeWindowMode(0);
  SetWaitVSyncFlag(0);
  SetOutApplicationLogValidFlag(0);
  ASSERT_EQ(DxLib_Init(), 0);
  platform::ResetPlatformForTests();
  EXPECT_FALSE(platform::IsKitInitialised());
  EXPECT_EQ(GetWindowModeFlag(), 1);
  EXPECT_TRUE(platform::IsLogEnabled());
  ASSERT_EQ(DxLib_Init(), 0);
  ScreenFlip();
  EXPECT_EQ(GetNowCount(), 16) << "the wait is on again";
}

}  // namespace
