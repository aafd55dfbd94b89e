// The windowed backend: an SDL2 window with letterboxed nearest-pixel scaling,
// the system's audio device, the keyboard and hot-plugged game controllers.
//
// This header stays free of SDL's own headers so that the program's entry can
// pick the backend without seeing SDL; the plain helpers below hold the rules
// that do not need a device (frame pacing, pad slots, pad mapping).
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace platform {

// The process-wide SDL backend. Hand it to SetBackend before DxLib_Init.
Backend& GetSdlBackend();

// ---- frame pacing ----------------------------------------------------------

constexpr double FRAME_MS = 1000.0 / 60.0;
// How long before a deadline the wait stops sleeping and spins: sleeping is
// only accurate to about a millisecond.
constexpr double SPIN_MARGIN_MS = 1.5;

// The deadline of the frame after the one due at `deadlineMs`, seen at
// `nowMs`. The schedule keeps its own 60 Hz beat (a late frame is made up by
// the next ones) unless it has fallen more than two frames behind, when it
// starts again from now instead of rushing frames out to catch up.
double AdvanceFrameDeadline(double deadlineMs, double nowMs);

// Whole milliseconds to sleep before spinning the rest of the way to the
// deadline; 0 when the deadline is less than the spin margin away or past.
uint32_t SleepBeforeDeadlineMs(double deadlineMs, double nowMs);

// The display's vertical sync may pace presents only on a display running at
// about 60 Hz; at any other rate it would speed up or slow down the game.
bool DisplayRateAllowsVSync(int refreshHz);

// Whether the video driver SDL started (`driver`) may carry the game: any
// that shows a window, and the invisible ones (offscreen, dummy) only when
// SDL_VIDEODRIVER (`requested`, may be null or a comma-separated list) names
// them, as tests and captures do.
bool VideoDriverUsable(const char* driver, const char* requested);

// ---- game controllers --------------------------------------------------------

// Which device (SDL joystick instance id) sits in each pad slot; -1 is free.
struct PadSlots {
  int32_t device[MAX_PADS] = {-1, -1, -1, -1};
};

// Seats a newly connected device in the lowest free slot and returns that
// slot (0 for pad 1); a device already seated keeps its slot. -1 when every
// slot is taken: the device is then left unused.
int AttachPad(PadSlots& slots, int32_t device);
// Frees the slot of a disconnected device without moving any other pad.
// Returns the freed slot, or -1 when the device had none.
int DetachPad(PadSlots& slots, int32_t device);

// One game controller with a known layout, as read from the device.
struct ControllerReading {
  int16_t leftX = 0, leftY = 0;                 // -32768..32767, up negative
  int16_t leftTrigger = 0, rightTrigger = 0;    // 0..32767
  bool a = false, b = false, x = false, y = false;
  bool leftShoulder = false, rightShoulder = false;
  bool back = false, start = false, leftStick = false, rightStick = false;
  bool guide = false;
  bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
};

// Buttons 0 A, 1 B, 2 X, 3 Y, 4 left shoulder, 5 right shoulder, 6 back,
// 7 start, 8 left stick, 9 right stick, 10 left trigger, 11 right trigger,
// 12 guide; a trigger counts as pressed beyond a quarter of its travel. The
// left stick goes to the axes, the d-pad to the direction bits.
PadState MapController(const ControllerReading& reading);

// A joystick without a controller layout: raw axes 0 and 1, hat 0 (bits up 1,
// right 2, down 4, left 8, as SDL reports hats) and raw buttons (bit i for
// button i; only the first 24 reach the game).
struct JoystickReading {
  int16_t axis0 = 0, axis1 = 0;
  uint8_t hat = 0;
  uint32_t buttons = 0;
};

PadState MapJoystick(const JoystickReading& reading);

}  // namespace platform
