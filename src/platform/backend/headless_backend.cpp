// The headless backend: no window, no device and a virtual clock, so the same
// input gives the same frames on every machine.
//
// The clock moves only when the program lets it: a flip goes to the next tick
// of a 60 Hz schedule (tick k at floor(k * 1000 / 60) ms), and a clock read
// that would see no change since the previous read moves it on by 1 ms, so a
// busy wait on the clock always ends.
#include <cstring>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

namespace platform {
namespace {

// The per-frame callback of the run in progress (RunHeadless).
const HeadlessConfig* runConfig = nullptr;

uint32_t TickMs(uint64_t k) { return static_cast<uint32_t>(k * 1000 / 60); }

void CopyTitle(char* to, size_t size, const char* from) {
  if (!from) from = "";
  std::strncpy(to, from, size - 1);
  to[size - 1] = '\0';
}

}  // namespace

bool HeadlessBackend::Init(bool windowed, const char* title) {
  if (failInit_) return false;
  windowed_ = windowed;
  CopyTitle(title_, sizeof title_, title);
  closeRequested_ = false;
  nowMs_ = 0;
  lastSeenMs_ = 0xFFFFFFFFu;
  tick_ = 0;
  return true;
}

void HeadlessBackend::Shutdown() {}

void HeadlessBackend::SetTitle(const char* title) { CopyTitle(title_, sizeof title_, title); }

void HeadlessBackend::SetWindowed(bool windowed) { windowed_ = windowed; }

bool HeadlessBackend::IsWindowed() const { return windowed_; }

uint32_t HeadlessBackend::NowMs() {
  if (nowMs_ == lastSeenMs_) ++nowMs_;
  lastSeenMs_ = nowMs_;
  return nowMs_;
}

void HeadlessBackend::WaitForFrame() {
  // The next tick of the schedule; when the clock has already run past it,
  // the first tick after the clock (a late frame drops ticks, never catches up).
  uint64_t k = tick_ + 1;
  while (TickMs(k) < nowMs_) ++k;
  tick_ = k;
  nowMs_ = TickMs(k);
}

void HeadlessBackend::Present(const uint32_t* pixels) {
  ++presented_;
  if (runConfig && runConfig->onFrame) runConfig->onFrame(presented_, pixels);
}

bool HeadlessBackend::ReadsNextFrame() {
  return !runConfig || !runConfig->readsFrame || runConfig->readsFrame(presented_ + 1);
}

bool HeadlessBackend::Pump(RawInput& input) {
  if (closeRequested_) return false;
  input = pending_;
  return true;
}

void HeadlessBackend::SetKey(int key, bool held) {
  if (key < 0 || key >= KEY_INPUT_COUNT) return;
  pending_.keys[key] = held ? 1 : 0;
}

void HeadlessBackend::SetPadBits(int pad, int bits) {
  if (pad < 0 || pad >= MAX_PADS) return;
  PadState state;
  state.present = true;
  state.dpad = bits & (PAD_INPUT_DOWN | PAD_INPUT_LEFT | PAD_INPUT_RIGHT | PAD_INPUT_UP);
  state.buttons = (static_cast<uint32_t>(bits) >> 4) & 0xFFFFFFu;
  pending_.pads[pad] = state;
}

void HeadlessBackend::SetPadRaw(int pad, const PadState& state) {
  if (pad < 0 || pad >= MAX_PADS) return;
  pending_.pads[pad] = state;
}

void HeadlessBackend::ClearInput() { pending_ = RawInput{}; }

void HeadlessBackend::ResetRun() {
  closeRequested_ = false;
  presented_ = 0;
  title_[0] = '\0';
  nowMs_ = 0;
  lastSeenMs_ = 0xFFFFFFFFu;
  tick_ = 0;
}

HeadlessBackend& Headless() {
  static HeadlessBackend backend;
  return backend;
}

int RunHeadless(const HeadlessConfig& config, const std::function<int()>& entry) {
  HeadlessBackend& backend = Headless();
  // A kit left open by an earlier run would keep its own backend.
  if (IsKitInitialised()) DxLib_End();
  SetBackend(&backend);
  backend.ResetRun();
  backend.SetFailInit(config.failInit);
  const HeadlessConfig* outer = runConfig;
  runConfig = &config;
  const int result = entry ? entry() : -1;
  runConfig = outer;
  backend.SetFailInit(false);
  return result;
}

}  // namespace platform
