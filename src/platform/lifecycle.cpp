// The kit's start-up, window, frame and clock operations, and the choice of
// backend they run on.
//
// Settings made before DxLib_Init (window mode, title) are recorded and handed
// to the backend when it opens; after that they change the live window. Once
// the backend reports the window closed, the message pump answers -1 for good,
// until a later DxLib_Init opens a new one.
#include <cstring>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/kit.h"

namespace platform {
namespace {

// One frame's worth of samples at 44100 Hz and 60 frames a second.
constexpr int MIXER_FRAMES_PER_FLIP = 735;

struct Lifecycle {
  bool initialised = false;
  bool closed = false;
  bool windowed = true;
  bool waitVSync = true;
  bool logEnabled = true;
  bool doubleStart = false;
  char title[256] = {};
};

Lifecycle life;
Backend* activeBackend = nullptr;
// What the backend last reported; the input module takes its snapshot from it.
RawInput rawInput;

void CopyTitle(char (&to)[256], const char* from) {
  std::strncpy(to, from, sizeof to - 1);
  to[sizeof to - 1] = '\0';
}

}  // namespace

void SetBackend(Backend* backend) {
  // Swapping under an open window would leave it open and unreachable.
  if (life.initialised) return;
  activeBackend = backend;
}

Backend* GetBackend() { return activeBackend ? activeBackend : &Headless(); }

bool IsKitInitialised() { return life.initialised; }
bool IsLogEnabled() { return life.logEnabled; }

void ReleaseAllPicturesAndSounds() {
  ReleaseAllPictures();
  ReleaseAllSounds();
}

void ResetPlatformForTests() {
  if (life.initialised) GetBackend()->Shutdown();
  life = Lifecycle{};
  activeBackend = nullptr;
  rawInput = RawInput{};
  HeadlessBackend& headless = Headless();
  headless.ResetRun();
  headless.ClearInput();
  headless.SetFailInit(false);
  ReleaseAllPictures();
  ResetRenderState();
  ResetSound();
  ResetInput();
  ResetFiles();
  ResetRand();
}

}  // namespace platform

using platform::GetBackend;
using platform::life;

int ChangeWindowMode(int windowed) {
  life.windowed = windowed != 0;
  if (life.initialised) GetBackend()->SetWindowed(life.windowed);
  return 0;
}

int SetMainWindowText(const char* text) {
  if (!text) return -1;
  platform::CopyTitle(life.title, text);
  if (life.initialised) GetBackend()->SetTitle(life.title);
  return 0;
}

// A second instance is always allowed here: nothing is shared between runs
// but the files, which are written whole.
int SetDoubleStartValidFlag(int flag) {
  life.doubleStart = flag != 0;
  return 0;
}

int SetOutApplicationLogValidFlag(int flag) {
  life.logEnabled = flag != 0;
  return 0;
}

int DxLib_Init() {
  if (life.initialised) return 0;
  // Started here, with the kit, so that no save during play starts it.
  platform::StartFileWriter();
  if (!GetBackend()->Init(life.windowed, life.title)) return -1;
  life.initialised = true;
  life.closed = false;
  return 0;
}

int DxLib_End() {
  // The saves handed to the writer are on the disk before the kit ends.
  platform::WaitForQueuedWrites();
  if (!life.initialised) return 0;
  GetBackend()->Shutdown();
  life.initialised = false;
  return 0;
}

int GetWindowModeFlag() {
  if (life.initialised) return GetBackend()->IsWindowed() ? 1 : 0;
  return life.windowed ? 1 : 0;
}

int SetWaitVSyncFlag(int flag) {
  life.waitVSync = flag != 0;
  return 0;
}

int ScreenFlip() {
  if (!life.initialised) return -1;
  platform::Backend* backend = GetBackend();
  // A frame nobody reads (a headless run that neither traces nor shoots it)
  // is not copied to the front.
  const bool read = backend->ReadsNextFrame();
  if (read) platform::CopyBackToFront();
  if (life.waitVSync) backend->WaitForFrame();
  backend->Present(read ? platform::FrontBuffer() : nullptr);
  if (!backend->HasAudioDevice()) platform::AdvanceMixerFrames(platform::MIXER_FRAMES_PER_FLIP);
  return 0;
}

int ProcessMessage() {
  if (!life.initialised || life.closed) return -1;
  if (!GetBackend()->Pump(platform::rawInput)) {
    life.closed = true;
    return -1;
  }
  platform::SnapshotInput(platform::rawInput);
  return 0;
}

int GetNowCount() { return static_cast<int>(GetBackend()->NowMs() & 0x7FFFFFFFu); }
