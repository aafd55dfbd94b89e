// The windowed backend on SDL2. See sdl_backend.h.
#include "platform/backend/sdl_backend.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/kit.h"

namespace platform {

// ---- plain rules -------------------------------------------------------------

double AdvanceFrameDeadline(double deadlineMs, double nowMs) {
  // The deadline moves on by exactly one frame, so frames keep a fixed cadence even when one wakes
  // a little late; a clock more than two frames past the new deadline drops the schedule and
  // starts again from now. For example, with now at next + 3 × FRAME_MS the deadline becomes now,
  // so a long stall does not cause a burst of frames that wait for nothing.
  double next = deadlineMs + FRAME_MS;
  if (nowMs - next > 2.0 * FRAME_MS) next = nowMs;
  return next;
}

uint32_t SleepBeforeDeadlineMs(double deadlineMs, double nowMs) {
  // The sleep ends SPIN_MARGIN_MS short of the deadline so that the caller can spin through the
  // rest. For example, 7.9 ms left after the margin returns 7, and 0.6 ms left returns 0.
  double sleep = deadlineMs - nowMs - SPIN_MARGIN_MS;
  // A result of 0 tells WaitForFrame to stop sleeping and spin; this also covers a deadline
  // already passed.
  if (!(sleep >= 1.0)) return 0;          // also catches NaN
  if (sleep > 1000.0) sleep = 1000.0;     // a deadline is never that far off
  return static_cast<uint32_t>(sleep);
}

// Only a display of about 60 Hz may pace frames by vsync; a rate of 0 (not known), 75 or 120
// returns false, and then WaitForFrame alone keeps the 60 Hz schedule.
bool DisplayRateAllowsVSync(int refreshHz) { return refreshHz >= 59 && refreshHz <= 61; }

// The offscreen and dummy drivers show nothing, so they count as usable only when the
// SDL_VIDEODRIVER list names them. For example, requested "x11,dummy" with driver "dummy" returns
// true, while a null request returns false.
bool VideoDriverUsable(const char* driver, const char* requested) {
  if (!driver) return false;
  if (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0) return true;
  // SDL_VIDEODRIVER may name several drivers, comma-separated.
  for (const char* at = requested; at && *at;) {
    const char* end = SDL_strchr(at, ',');
    const size_t length = end ? static_cast<size_t>(end - at) : SDL_strlen(at);
    // The length check stops a request such as "dumm" from matching "dummy" as a prefix.
    if (length == SDL_strlen(driver) && SDL_strncasecmp(at, driver, length) == 0) return true;
    at = end ? end + 1 : nullptr;
  }
  return false;
}

// A device already seated keeps its slot, so a repeated add announcement does not take a second
// slot; otherwise the device goes into the first free slot (marked -1), and -1 is returned when
// all MAX_PADS slots are taken.
int AttachPad(PadSlots& slots, int32_t device) {
  for (int i = 0; i < MAX_PADS; ++i) {
    if (slots.device[i] == device) return i;
  }
  for (int i = 0; i < MAX_PADS; ++i) {
    if (slots.device[i] == -1) {
      slots.device[i] = device;
      return i;
    }
  }
  return -1;
}

// Returns the slot freed, or -1 for a device that held none; the caller closes the handles in that
// slot.
int DetachPad(PadSlots& slots, int32_t device) {
  for (int i = 0; i < MAX_PADS; ++i) {
    if (slots.device[i] == device) {
      slots.device[i] = -1;
      return i;
    }
  }
  return -1;
}

namespace {

// "Beyond a quarter" of a trigger's travel, the same bound as the sticks'.
constexpr int TRIGGER_THRESHOLD = 8192;
// PadState keeps buttons 0 to 23, so raw joystick buttons past this count are dropped.
constexpr int RAW_BUTTON_COUNT = 24;

}  // namespace

// Button bits follow the order of the pressed array: A is bit 0, and so on to guide at bit 12.
// Triggers count as buttons 10 and 11 once they are past TRIGGER_THRESHOLD. Stick axes pass
// through unchanged.
PadState MapController(const ControllerReading& r) {
  PadState pad;
  pad.present = true;
  pad.axisX = r.leftX;
  pad.axisY = r.leftY;
  const bool pressed[] = {r.a,         r.b,          r.x,
                          r.y,         r.leftShoulder, r.rightShoulder,
                          r.back,      r.start,      r.leftStick,
                          r.rightStick, r.leftTrigger > TRIGGER_THRESHOLD,
                          r.rightTrigger > TRIGGER_THRESHOLD, r.guide};
  for (int i = 0; i < static_cast<int>(sizeof pressed / sizeof pressed[0]); ++i) {
    if (pressed[i]) pad.buttons |= 1u << i;
  }
  if (r.dpadDown) pad.dpad |= PAD_INPUT_DOWN;
  if (r.dpadLeft) pad.dpad |= PAD_INPUT_LEFT;
  if (r.dpadRight) pad.dpad |= PAD_INPUT_RIGHT;
  if (r.dpadUp) pad.dpad |= PAD_INPUT_UP;
  return pad;
}

PadState MapJoystick(const JoystickReading& r) {
  PadState pad;
  pad.present = true;
  pad.axisX = r.axis0;
  pad.axisY = r.axis1;
  // SDL hat bits are 0x1 up, 0x2 right, 0x4 down and 0x8 left, so a diagonal such as 0x3 sets both
  // UP and RIGHT.
  if (r.hat & 0x4) pad.dpad |= PAD_INPUT_DOWN;
  if (r.hat & 0x8) pad.dpad |= PAD_INPUT_LEFT;
  if (r.hat & 0x2) pad.dpad |= PAD_INPUT_RIGHT;
  if (r.hat & 0x1) pad.dpad |= PAD_INPUT_UP;
  pad.buttons = r.buttons & ((1u << RAW_BUTTON_COUNT) - 1);
  return pad;
}

// ---- the backend ---------------------------------------------------------------

namespace {

// SDL gives the length in bytes; one stereo s16 frame is 4 bytes, so 4096 bytes ask the mixer for
// 1024 frames.
void SDLCALL FillAudio(void*, Uint8* stream, int length) {
  // SDL holds the device lock around this call, the same lock LockAudio takes.
  MixAudio(reinterpret_cast<int16_t*>(stream), length / 4);
}

class SdlBackend final : public Backend {
 public:
  bool Init(bool windowed, const char* title) override;
  void Shutdown() override;
  void SetTitle(const char* title) override;
  void SetWindowed(bool windowed) override;
  bool IsWindowed() const override;
  uint32_t NowMs() override;
  void WaitForFrame() override;
  void Present(const uint32_t* pixels) override;
  bool Pump(RawInput& input) override;
  bool HasAudioDevice() const override { return audio_ != 0; }
  void LockAudio() override {
    if (audio_ != 0) SDL_LockAudioDevice(audio_);
  }
  void UnlockAudio() override {
    if (audio_ != 0) SDL_UnlockAudioDevice(audio_);
  }

 private:
  // A slot holds at most one of the two handles; the one that is set decides how ReadPads reads
  // the device.
  struct Pad {
    SDL_GameController* controller = nullptr;  // with a known layout
    SDL_Joystick* joystick = nullptr;          // without one
  };

  double ClockMs() const;
  void HandleEvent(const SDL_Event& event);
  void OpenPad(int deviceIndex);
  void ClosePad(int slot);
  void ReadPads(RawInput& input);
  void Redraw();
  void ChooseVSync();
  void MatchCursorToMode();

  bool videoUp_ = false;
  bool padsUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  bool windowed_ = true;
  bool closed_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  char title_[256] = "wivel";
  // startCount_ and countsPerMs_ turn the performance counter into milliseconds since Init;
  // deadlineMs_ is the WaitForFrame schedule on that same clock.
  uint64_t startCount_ = 0;
  double countsPerMs_ = 1.0;
  double deadlineMs_ = 0.0;
  // slots_ maps SDL instance ids to slot numbers, and pads_ holds the open handles at the same
  // index.
  PadSlots slots_;
  Pad pads_[MAX_PADS];
};

double SdlBackend::ClockMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCount_) / countsPerMs_;
}

bool SdlBackend::Init(bool windowed, const char* title) {
  // A second Init while video is up keeps the window, audio device and pads, and only applies the
  // title and the mode.
  if (videoUp_) {
    // Starting again (the game's restart after a change of window mode) keeps
    // the window, the sound device and the pads, and applies the new mode.
    SetTitle(title);
    SetWindowed(windowed);
    return true;
  }
  windowed_ = windowed;
  if (title) SetTitle(title);
  closed_ = false;
  focused_ = true;
  minimised_ = false;

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SDL_Log("wivel: no video: %s", SDL_GetError());
    return false;
  }
  // With no display SDL falls back to a driver that shows nothing, and the
  // game would run unseen for ever; only a driver asked for by name may.
  if (!VideoDriverUsable(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
    std::fputs("wivel: no display to show the game on (DISPLAY or WAYLAND_DISPLAY is not set, or cannot be "
               "opened)\n",
               stderr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  videoUp_ = true;
  // Missing sound or controllers leave the game silent or on the keyboard.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    padsUp_ = true;
  } else {
    SDL_Log("wivel: no game controllers: %s", SDL_GetError());
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!windowed_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The window opens at 640x480 (or desktop full screen) and can be resized; the renderer's
  // logical size letterboxes the frame into it.
  window_ = SDL_CreateWindow(title_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             SCREEN_WIDTH, SCREEN_HEIGHT, flags);
  if (window_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // The software renderer is the fallback when no accelerated renderer can be created.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH, SCREEN_HEIGHT);
  }
  // Without the texture or the logical size nothing could be shown, so Shutdown frees whatever was
  // made and Init fails.
  if (!texture_ || SDL_RenderSetLogicalSize(renderer_, SCREEN_WIDTH, SCREEN_HEIGHT) != 0) {
    SDL_Log("wivel: no window: %s", SDL_GetError());
    Shutdown();
    return false;
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_SetWindowMinimumSize(window_, SCREEN_WIDTH / 4, SCREEN_HEIGHT / 4);
  // The game reads keys, never text: keep input methods out of the way.
  SDL_StopTextInput();
  // windowed_ is read back from the window flags, because the system may not grant the requested
  // full screen.
  windowed_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
  MatchCursorToMode();
  ChooseVSync();

  // A streaming texture starts undefined; the window shows black until the
  // first frame arrives.
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &texels, &pitch) == 0) {
    std::memset(texels, 0, static_cast<size_t>(pitch) * SCREEN_HEIGHT);
    SDL_UnlockTexture(texture_);
  }
  Redraw();

  // The request matches what MixAudio produces: 44100 Hz, stereo, s16. A failed device leaves
  // audio_ at 0, so the core advances the mixer itself on each flip.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = FillAudio;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio_ != 0) {
      SDL_PauseAudioDevice(audio_, 0);
    } else {
      SDL_Log("wivel: no sound device: %s", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  } else {
    SDL_Log("wivel: no sound: %s", SDL_GetError());
  }

  // The clock starts at the end of Init. deadlineMs_ is 0, so the first WaitForFrame finds the
  // clock far past it and starts the schedule from then.
  startCount_ = SDL_GetPerformanceCounter();
  countsPerMs_ = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  deadlineMs_ = 0.0;
  return true;
}

void SdlBackend::Shutdown() {
  // The audio device closes first so that the callback stops pulling from the mixer before
  // anything else goes away.
  if (audio_ != 0) {
    SDL_CloseAudioDevice(audio_);
    audio_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Pads close while the controller subsystem is still up, and the texture, renderer and window go
  // in that order. Every handle is nulled, so a second Shutdown does nothing.
  for (int i = 0; i < MAX_PADS; ++i) ClosePad(i);
  slots_ = PadSlots{};
  if (padsUp_) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsUp_ = false;
  }
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (videoUp_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoUp_ = false;
  }
}

void SdlBackend::SetTitle(const char* title) {
  if (!title) return;
  std::strncpy(title_, title, sizeof title_ - 1);
  title_[sizeof title_ - 1] = '\0';
  if (window_) SDL_SetWindowTitle(window_, title_);
}

void SdlBackend::SetWindowed(bool windowed) {
  // Before a window exists the mode is only stored, and Init applies it when it creates the
  // window.
  if (!window_) {
    windowed_ = windowed;
    return;
  }
  // A switch the system refuses leaves the window as it was.
  if (SDL_SetWindowFullscreen(window_, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    SDL_Log("wivel: window mode unchanged: %s", SDL_GetError());
  }
  windowed_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
  MatchCursorToMode();
  ChooseVSync();
  Redraw();
}

bool SdlBackend::IsWindowed() const {
  if (window_) return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
  return windowed_;
}

uint32_t SdlBackend::NowMs() {
  // Reads 0 before video is up; otherwise the milliseconds since Init, truncated.
  if (!videoUp_) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(ClockMs()));
}

void SdlBackend::WaitForFrame() {
  if (!videoUp_) return;
  // The next frame's deadline is fixed first. The loop then sleeps in steps that stop
  // SPIN_MARGIN_MS short of it, because a sleep may overshoot, and the busy loop spins the rest of
  // the way to the deadline.
  deadlineMs_ = AdvanceFrameDeadline(deadlineMs_, ClockMs());
  for (;;) {
    uint32_t sleep = SleepBeforeDeadlineMs(deadlineMs_, ClockMs());
    if (sleep == 0) break;
    SDL_Delay(sleep);
  }
  while (ClockMs() < deadlineMs_) {
  }
}

void SdlBackend::Present(const uint32_t* pixels) {
  // A null frame leaves the texture as it was, so the window keeps showing the previous picture.
  if (!texture_ || !pixels) return;
  // The pitch is 640 pixels × 4 bytes, the layout of the 0x00RRGGBB frame.
  SDL_UpdateTexture(texture_, nullptr, pixels, SCREEN_WIDTH * 4);
  Redraw();
#ifdef WIVEL_FIRST_FRAME_NOTICE
  // Builds with tests only: the window test waits for this line.
  static bool told = false;
  if (!told) {
    told = true;
    SDL_Log("wivel: first frame presented");
  }
#endif
}

void SdlBackend::Redraw() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing to black before each copy keeps the bars outside the logical 640x480 area black after
  // a resize.
  SDL_RenderClear(renderer_);  // the letterbox bars
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::ChooseVSync() {
  if (!renderer_) return;
  SDL_DisplayMode mode{};
  // Vsync is off whenever the display or its rate cannot be read.
  int display = SDL_GetWindowDisplayIndex(window_);
  bool vsync = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
               DisplayRateAllowsVSync(mode.refresh_rate);
  SDL_RenderSetVSync(renderer_, vsync ? 1 : 0);
}

void SdlBackend::MatchCursorToMode() {
  // The cursor is shown only in a window and hidden in full screen.
  SDL_ShowCursor(IsWindowed() ? SDL_ENABLE : SDL_DISABLE);
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          ChooseVSync();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The window manager may switch full screen on its own.
          MatchCursorToMode();
          Redraw();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          Redraw();
          break;
        default:
          break;
      }
      break;
    // For an added device SDL gives a device index, while for a removed one it gives an instance
    // id; this is why OpenPad converts the index and DetachPad takes the id.
    case SDL_JOYDEVICEADDED:
      OpenPad(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED: {
      int slot = DetachPad(slots_, event.jdevice.which);
      if (slot >= 0) ClosePad(slot);
      break;
    }
    default:
      break;
  }
}

void SdlBackend::OpenPad(int deviceIndex) {
  if (!padsUp_) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0) return;
  // Seating is tried on a copy first, so that slots_ gains no entry for a device whose open then
  // fails.
  PadSlots trial = slots_;
  if (AttachPad(trial, id) < 0) return;  // four pads already
  Pad pad;
  if (SDL_IsGameController(deviceIndex)) {
    pad.controller = SDL_GameControllerOpen(deviceIndex);
  } else {
    pad.joystick = SDL_JoystickOpen(deviceIndex);
  }
  if (!pad.controller && !pad.joystick) return;
  int slot = AttachPad(slots_, id);
  // Reaching this slot with a handle already in it means the same instance id was seated before.
  if (pads_[slot].controller || pads_[slot].joystick) {
    // Already seated (the device was announced twice): keep the first handle.
    if (pad.controller) SDL_GameControllerClose(pad.controller);
    if (pad.joystick) SDL_JoystickClose(pad.joystick);
    return;
  }
  pads_[slot] = pad;
}

void SdlBackend::ClosePad(int slot) {
  Pad& pad = pads_[slot];
  if (pad.controller) SDL_GameControllerClose(pad.controller);
  if (pad.joystick) SDL_JoystickClose(pad.joystick);
  pad = Pad{};
}

void SdlBackend::ReadPads(RawInput& input) {
  for (int i = 0; i < MAX_PADS; ++i) {
    const Pad& pad = pads_[i];
    if (SDL_GameController* c = pad.controller) {
      ControllerReading r;
      r.leftX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
      r.leftY = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
      r.leftTrigger = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
      r.rightTrigger = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
      auto held = [c](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(c, b) != 0;
      };
      r.a = held(SDL_CONTROLLER_BUTTON_A);
      r.b = held(SDL_CONTROLLER_BUTTON_B);
      r.x = held(SDL_CONTROLLER_BUTTON_X);
      r.y = held(SDL_CONTROLLER_BUTTON_Y);
      r.leftShoulder = held(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
      r.rightShoulder = held(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
      r.back = held(SDL_CONTROLLER_BUTTON_BACK);
      r.start = held(SDL_CONTROLLER_BUTTON_START);
      r.leftStick = held(SDL_CONTROLLER_BUTTON_LEFTSTICK);
      r.rightStick = held(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
      r.guide = held(SDL_CONTROLLER_BUTTON_GUIDE);
      r.dpadUp = held(SDL_CONTROLLER_BUTTON_DPAD_UP);
      r.dpadDown = held(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
      r.dpadLeft = held(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
      r.dpadRight = held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
      input.pads[i] = MapController(r);
    } else if (SDL_Joystick* j = pad.joystick) {
      JoystickReading r;
      r.axis0 = SDL_JoystickNumAxes(j) > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
      r.axis1 = SDL_JoystickNumAxes(j) > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
      r.hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : 0;
      int count = SDL_JoystickNumButtons(j);
      if (count > RAW_BUTTON_COUNT) count = RAW_BUTTON_COUNT;
      for (int b = 0; b < count; ++b) {
        if (SDL_JoystickGetButton(j, b)) r.buttons |= 1u << b;
      }
      input.pads[i] = MapJoystick(r);
    } else {
      // A slot without a handle reports an absent pad, so an unplugged device reads as all
      // released.
      input.pads[i] = PadState{};
    }
  }
}

bool SdlBackend::Pump(RawInput& input) {
  if (!videoUp_) return false;
  // Everything queued by now is handled in this call (polling one by one may
  // leave events queued meanwhile for the next frame).
  SDL_Event event;
  SDL_PumpEvents();
  // The loop stops as soon as the window is closed, leaving any later events in the queue.
  while (!closed_ && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    HandleEvent(event);
  }
  // An inactive window holds the game still until it is active again or closed.
  while (!closed_ && (!focused_ || minimised_)) {
    // The wait times out every 100 ms and checks the state again; closing the window also ends the
    // wait.
    if (SDL_WaitEventTimeout(&event, 100)) HandleEvent(event);
  }
  if (closed_) return false;

  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  // input.keys is indexed by SDL scancode. At most KEY_INPUT_COUNT entries are copied, and the
  // memset first clears anything beyond the copied range.
  if (count > KEY_INPUT_COUNT) count = KEY_INPUT_COUNT;
  std::memset(input.keys, 0, sizeof input.keys);
  if (keys) std::memcpy(input.keys, keys, static_cast<size_t>(count));
  ReadPads(input);
  return true;
}

// There is one SDL backend for the whole program; GetSdlBackend hands it out for SetBackend.
SdlBackend sdlBackend;

}  // namespace

Backend& GetSdlBackend() { return sdlBackend; }

}  // namespace platform
