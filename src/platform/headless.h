// The headless backend: no window and no device, a virtual clock, input set
// per frame, frames available to tests.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/backend.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  bool Init(bool windowed, const char* title) override;
  void Shutdown() override;
  void SetTitle(const char* title) override;
  void SetWindowed(bool windowed) override;
  bool IsWindowed() const override;
  uint32_t NowMs() override;
  void WaitForFrame() override;
  void Present(const uint32_t* pixels) override;
  bool ReadsNextFrame() override;
  bool Pump(RawInput& input) override;
  bool HasAudioDevice() const override { return false; }

  // Test controls.
  void SetFailInit(bool fail) { failInit_ = fail; }
  void RequestClose() { closeRequested_ = true; }
  void SetKey(int key, bool held);
  void SetPadBits(int pad, int bits);   // pad 0..3; bits as GetJoypadInputState gives them
  void SetPadRaw(int pad, const PadState& state);
  void ClearInput();
  // Starts a new run: no close request, no frames presented, the clock at 0.
  // Keeps fail-init and the input, which a caller sets before the first frame.
  void ResetRun();
  uint64_t PresentedFrames() const { return presented_; }
  const char* Title() const { return title_; }

 private:
  bool failInit_ = false;
  bool closeRequested_ = false;
  bool windowed_ = true;
  char title_[256] = {};
  uint64_t presented_ = 0;
  uint32_t nowMs_ = 0;
  uint32_t lastSeenMs_ = 0xFFFFFFFFu;
  uint64_t tick_ = 0;
  RawInput pending_;
};

// The process-wide headless backend (the default backend).
HeadlessBackend& Headless();

struct HeadlessConfig {
  bool failInit = false;
  // Called after each presented frame with its number (1 for the first) and
  // the presented pixels. Input changes for the next frame go through Headless().
  std::function<void(uint64_t frame, const uint32_t* pixels)> onFrame;
  // Whether onFrame reads the pixels of a frame (null: of every frame). For a
  // frame it does not read, the flip skips the copy to the front buffer and
  // onFrame gets null pixels.
  std::function<bool(uint64_t frame)> readsFrame;
};

// Runs a whole program entry on the headless backend and returns its result.
int RunHeadless(const HeadlessConfig& config, const std::function<int()>& entry);

}  // namespace platform
