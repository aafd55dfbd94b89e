// What the targets that play share: an empty game folder (no data set, no
// save folder, so that an autosave fails quickly instead of writing), the
// wiring start-up makes, and a room set up and played for a few frames on
// the headless backend.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/frame_pattern.h"
#include "app/game_loop.h"
#include "boss/boss_frame.h"
#include "common/screen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "save/records.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "world/pools.h"
#include "world/resources.h"

namespace fuzz {

inline std::string& GameRoot() {
  static std::string root;
  return root;
}

// The empty game folder under `pattern` (mkdtemp's form), removed at exit,
// and the wiring of start-up.
inline void PrepareEmptyGame(const char* pattern) {
  std::string made = pattern;
  if (!mkdtemp(made.data())) std::abort();
  GameRoot() = made;
  std::atexit([] { rmdir(GameRoot().c_str()); });
  platform::SetGameRoot(GameRoot().c_str());
  InitRosterBaseStats();
  SetDefaultBossData();
  LinkObjectPools();
  LinkBossFrame();
}

// Sets currentStage up as the game loop does, calls `beforePlay`, then plays
// `frames` frames with the pads `pads(frame, pad)` says.
template <typename Pads, typename BeforePlay>
void PlayRoom(uint64_t frames, Pads pads, BeforePlay beforePlay) {
  platform::HeadlessConfig config;
  platform::Headless().ClearInput();
  config.onFrame = [&](uint64_t frame, const uint32_t*) {
    for (int pad = 0; pad < 2; ++pad) platform::Headless().SetPadBits(pad, pads(frame, pad));
    if (frame >= frames) platform::Headless().RequestClose();
  };
  platform::RunHeadless(config, [&] {
    if (DxLib_Init() == -1) return -1;
    static bool loaded = false;
    if (!loaded) {
      LoadAllResources();   // nothing there: every handle stays -1
      loaded = true;
    }
    BeginLoop();
    RunStageSetup(currentStage);
    beforePlay();
    screenState = SCREEN_PLAY;
    while (ProcessMessage() == 0) {
      if (!BeginFrame()) break;
      RunGameFrame();
      ScreenFlip();
    }
    DxLib_End();
    return 0;
  });
}

}  // namespace fuzz
