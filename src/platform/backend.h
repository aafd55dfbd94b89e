// What a backend gives the platform core: a place to present frames, events
// and input, a clock and frame pacing, and (when there is one) an audio device.
// The core owns the renderer, the picture and sound tables, the mixer and the
// input snapshot; a backend only moves pixels, samples and events.
#pragma once

#include <cstdint>

namespace platform {

constexpr int MAX_PADS = 4;

// Raw state of one game controller as the backend sees it.
struct PadState {
  bool present = false;
  int16_t axisX = 0;       // -32768..32767, left negative
  int16_t axisY = 0;       // up negative
  int dpad = 0;            // PAD_INPUT_DOWN/LEFT/RIGHT/UP bits
  uint32_t buttons = 0;    // bit i = button i (0..23)
};

// What the backend has seen since start: held keys and the pads.
struct RawInput {
  uint8_t keys[256] = {};  // 1 while held, indexed by KEY_INPUT_* (scancode)
  PadState pads[MAX_PADS];
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens whatever the backend needs; false makes DxLib_Init fail.
  virtual bool Init(bool windowed, const char* title) = 0;
  virtual void Shutdown() = 0;
  virtual void SetTitle(const char* title) = 0;
  virtual void SetWindowed(bool windowed) = 0;
  virtual bool IsWindowed() const = 0;
  // Milliseconds since Init. The headless clock is virtual.
  virtual uint32_t NowMs() = 0;
  // Waits for the next tick of the 60 Hz schedule (when waitVSync is set).
  virtual void WaitForFrame() = 0;
  // Shows a 640x480 frame of 0x00RRGGBB.
  virtual void Present(const uint32_t* pixels) = 0;
  // Whether the next Present reads its frame. When it does not, the flip
  // leaves the front buffer as it was and Present gets null.
  virtual bool ReadsNextFrame() { return true; }
  // Handles pending events and updates the raw input; returns false once the
  // window has been closed.
  virtual bool Pump(RawInput& input) = 0;
  // True when a real audio device pulls samples from the mixer; otherwise
  // the core advances the mixer one frame's worth per flip.
  virtual bool HasAudioDevice() const = 0;
  // Guards the mixer against the audio thread while the game changes it.
  virtual void LockAudio() {}
  virtual void UnlockAudio() {}
};

// The backend in use. Set before DxLib_Init; the headless backend is the default.
void SetBackend(Backend* backend);
Backend* GetBackend();

// Mixer output for a backend's audio callback: fills frames of interleaved
// stereo s16 at 44100 Hz. Call with the audio lock held.
void MixAudio(int16_t* out, int frames);

// Told of every sound operation on a live sound ("load", "play", "loop",
// "stop", "volume", "delete"; "load-failed" for a load that gave -1) with the
// sound's file name as the game passed it. Null (the default) tells nobody.
using SoundObserver = void (*)(const char* operation, const char* fileName);
void SetSoundObserver(SoundObserver observer);

// What a loader is asked for. A sheet (LoadDivGraph) gives its cut and the
// caller's handle array; pictures, soft images and sounds only the file.
enum class LoadKind { PICTURE, SHEET, SOFT_IMAGE, SOUND };
struct LoadRequest {
  LoadKind kind = LoadKind::PICTURE;
  const char* fileName = nullptr;
  int cells = 0;
  int perRow = 0;
  int rows = 0;
  int cellW = 0;
  int cellH = 0;
  int* handles = nullptr;
};
// A stand-in for the loaders: while one is set, LoadGraph, LoadDivGraph,
// LoadSoftImage and LoadSoundMem read no file and return what it returns (for
// a sheet it fills the handles itself, if at all). wivel-headless --manifest
// lists what the game loads this way, with no data set. Null (the default)
// loads as usual.
using LoadStandIn = int (*)(const LoadRequest& request);
void SetLoadStandIn(LoadStandIn standIn);

// While set, the drawing operations write no pixel (a clear, a picture, a
// shape, text, a capture of the screen): the game's drawing still runs,
// with all it changes besides the pixels, for measuring what a frame costs
// without the renderer.
void SetPixelsOff(bool off);

// The frame buffers: back (drawn into) and front (the last frame presented to
// a backend that read it), 640x480.
const uint32_t* BackBuffer();
const uint32_t* FrontBuffer();
// 64-bit hash of a 640x480 frame (platform/word_hash.h), for traces and tests.
uint64_t HashFrame(const uint32_t* pixels);
// Writes a 640x480 frame as a PNG file (host path). Returns false on failure.
bool WritePng(const char* hostPath, const uint32_t* pixels, int width = 640, int height = 480);

// Puts the whole platform back to its state before DxLib_Init (tests).
void ResetPlatformForTests();

}  // namespace platform
