// The windowed backend's plain rules: pacing, pad slots, pad mapping. The
// backend itself on SDL's drivers and the real program in a window run in
// real time, one test at a time: tests/window.
#include "platform/backend/sdl_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/kit.h"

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

}  // namespace
