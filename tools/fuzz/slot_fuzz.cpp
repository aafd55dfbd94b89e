// Fuzz target: a slot file as the title loads it, then played. The first
// byte's bit 0 cuts the image at the first patch's offset; the rest are
// patches to a sound slot image (see patches.h). A refused image changes
// nothing of the run; an accepted one is written back as it was read (but
// for what the load deliberately does not keep), its members are mended,
// and its room is set up and played for a few frames on the headless
// backend, walking, jumping and attacking as the input's bytes say.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/frame_pattern.h"
#include "app/game_loop.h"
#include "app/new_game.h"
#include "app/screen_state.h"
#include "patches.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "player/character_parameters.h"
#include "save/records.h"
#include "save/run_state.h"
#include "save/slots.h"
#include "stages/stage_table.h"
#include "world/pools.h"
#include "world/resources.h"

using fuzz::Check;

namespace {

constexpr int PLAYED_FRAMES = 24;

std::vector<uint8_t> soundImage;
std::string gameRoot;

void RemoveGameRoot() { rmdir(gameRoot.c_str()); }

// The fresh run the title loads a slot over.
void StartRun() {
  saveSlot = 0;
  StartNewGame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // An empty game folder: no data set, and no save folder, so that the
  // autosave of a first room fails quickly instead of writing.
  char pattern[] = "/tmp/wivel-slot-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  gameRoot = pattern;
  std::atexit(RemoveGameRoot);
  platform::SetGameRoot(pattern);
  InitRosterBaseStats();
  SetDefaultBossData();
  LinkObjectPools();
  StartRun();
  soundImage.resize(SLOT_FILE_SIZE);
  BuildSlotFileBytes(soundImage.data());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<uint8_t> image = soundImage;
  fuzz::ApplyPatches(image, data + 1, size - 1);
  if ((data[0] & 1) && size >= 4) image.resize((data[1] | data[2] << 8 | data[3] << 16) % image.size());

  platform::ResetRand();   // each input plays the same way every time
  StartRun();
  score = 12345;
  // As LoadSlot: the stage table says whether the stage has a room.
  const bool hasRoom = image.size() == SLOT_FILE_SIZE && StageHasRoom(SlotFileStage(image.data()));
  if (!hasRoom || !ReadSlotFileBytes(image.data(), image.size())) {
    Check(score == 12345 && currentStage == 10 && saveSlot == 0);
    return 0;
  }
  Check(saveSlot == 0);
  std::vector<uint8_t> again(SLOT_FILE_SIZE);
  BuildSlotFileBytes(again.data());
  again[SLOT_OFFSET_SAVE_SLOT] = image[SLOT_OFFSET_SAVE_SLOT];
  Check(again == image);
  RepairSlotMembers();
  ApplyMembersToPlayers();
  Check(activeMembers[0] >= 0 && activeMembers[0] < ROSTER_SIZE);

  // The room, played: the input's bytes held in turn (directions and the
  // first three buttons).
  platform::HeadlessConfig config;
  platform::Headless().ClearInput();
  config.onFrame = [&](uint64_t frame, const uint32_t*) {
    platform::Headless().SetPadBits(0, data[frame % size] & 0x7F);
    if (frame >= PLAYED_FRAMES) platform::Headless().RequestClose();
  };
  platform::RunHeadless(config, [] {
    if (DxLib_Init() == -1) return -1;
    static bool loaded = false;
    if (!loaded) {
      LoadAllResources();   // nothing there: every handle stays -1
      loaded = true;
    }
    BeginLoop();
    RunStageSetup(currentStage);
    screenState = SCREEN_PLAY;
    while (ProcessMessage() == 0) {
      if (!BeginFrame()) break;
      RunGameFrame();
      ScreenFlip();
    }
    DxLib_End();
    return 0;
  });
  return 0;
}
