// What the targets that play share: an empty game folder (no data set, no
// save folder, so that an autosave fails quickly instead of writing), the
// settings and wiring start-up makes, a new game without its census run each
// time, and a room set up and played for a few frames on the headless
// backend.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/frame_pattern.h"
#include "app/new_game.h"
#include "app/game_loop.h"
#include "boss/boss_frame.h"
#include "common/screen.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "save/records.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "stages/stage_table.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"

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
  // The settings of a first start: the pads of players 1 and 2 and the
  // buttons of every action, without which the players would neither move
  // nor jump nor attack.
  SetDefaultConfig();
  InitRosterBaseStats();
  SetDefaultBossData();
  LinkObjectPools();
  LinkBossFrame();
}

// The block maps of the stages `wanted` accepts, copied into the game folder
// from the data set's map folder that scripts/fuzz names (WIVEL_FUZZ_MAPS),
// and removed at exit; without it the rooms have no maps. `target` names
// the fuzz target in the line it prints.
template <typename Wanted>
void CopyBlockMaps(const char* target, Wanted wanted) {
  const char* maps = std::getenv("WIVEL_FUZZ_MAPS");
  if (!maps || !*maps) {
    std::fprintf(stderr, "%s: WIVEL_FUZZ_MAPS not set: the rooms have no maps\n", target);
    return;
  }
  namespace fs = std::filesystem;
  const std::string root = GameRoot();
  std::error_code ec;
  fs::create_directory(root + "/stage", ec);
  int copied = 0;
  for (int stage = 0; stage < STAGE_TABLE_SIZE; ++stage) {
    if (!wanted(stage)) continue;
    char name[16];
    std::snprintf(name, sizeof name, "%03d.bmp", stage);
    if (fs::copy_file(fs::path(maps) / name, fs::path(root) / "stage" / name, ec)) ++copied;
  }
  std::fprintf(stderr, "%s: %d block maps from %s\n", target, copied, maps);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(GameRoot() + "/stage", ignored);
  });
}

// StartNewGame, with the treasure census of every room's set-up run only
// for the first new game of each difficulty: the census gives every new
// game begun from the same random state the same treasure slots and room
// headers and leaves
// the same random state behind (the items its set-ups place draw from it),
// and running the set-up of every room again is most of what an input would
// cost. A new game begun from another random state runs the census again.
inline void StartNewGameWithKnownCensus() {
  struct Census {
    bool taken = false;
    uint32_t randBefore = 0;
    uint32_t randAfter = 0;
    signed char slots[sizeof treasureSlots];
    float cameraLimits[ROOM_HEADER_COUNT][2];
    int exits[ROOM_HEADER_COUNT][ROOM_EXIT_COUNT];
    uint8_t bossFlags[ROOM_HEADER_COUNT];
    int8_t members[BEGIN_STAGE_LIMIT];
  };
  static Census census[4];
  Census& known = census[difficulty & 3];
  const uint32_t randBefore = platform::GetRandState();
  if (!known.taken || known.randBefore != randBefore) {
    StartNewGame();
    std::memcpy(known.slots, treasureSlots, sizeof treasureSlots);
    std::memcpy(known.cameraLimits, roomCameraLimits, sizeof roomCameraLimits);
    std::memcpy(known.exits, roomExits, sizeof roomExits);
    std::memcpy(known.bossFlags, roomBossFlags, sizeof roomBossFlags);
    std::memcpy(known.members, roomHeaderMembers, sizeof roomHeaderMembers);
    known.randBefore = randBefore;
    known.randAfter = platform::GetRandState();
    known.taken = true;
    return;
  }
  // The rooms' set-ups stand aside while StartNewGame runs its census.
  static StageSetupFunction rooms[STAGE_TABLE_SIZE + 1];
  std::memcpy(rooms, stageSetupTable, sizeof rooms);
  for (int s = 0; s < STAGE_TABLE_SIZE; ++s) stageSetupTable[s] = &SetupEmptyStage;
  StartNewGame();
  std::memcpy(stageSetupTable, rooms, sizeof rooms);
  std::memcpy(treasureSlots, known.slots, sizeof treasureSlots);
  std::memcpy(roomCameraLimits, known.cameraLimits, sizeof roomCameraLimits);
  std::memcpy(roomExits, known.exits, sizeof roomExits);
  std::memcpy(roomBossFlags, known.bossFlags, sizeof roomBossFlags);
  std::memcpy(roomHeaderMembers, known.members, sizeof roomHeaderMembers);
  platform::SetRandState(known.randAfter);
}

// Opens the kit for a run on the headless backend; the first run loads
// every resource (nothing there: every handle stays -1).
inline bool OpenKit() {
  if (DxLib_Init() == -1) return false;
  static bool loaded = false;
  if (!loaded) {
    LoadAllResources();
    loaded = true;
  }
  return true;
}

// What PlayRoom writes pixels in besides the last frame.
enum class ArrivalPixels { DRAWN, SKIPPED };

// Sets currentStage up as the game loop does, calls `beforePlay`, then plays
// `frames` frames with the pads `pads(frame, pad)` says. Every frame is
// drawn, but pixels are written only in the first two frames (the arrival
// and the pick-ups' effects; unless `arrival` skips them) and the last (what
// the room has come to): the drawing calls and all they change run each
// frame, the rasteriser where it meets the most.
template <typename Pads, typename BeforePlay>
void PlayRoom(uint64_t frames, Pads pads, BeforePlay beforePlay, ArrivalPixels arrival = ArrivalPixels::DRAWN) {
  platform::HeadlessConfig config;
  platform::Headless().ClearInput();
  const uint64_t lastArrivalFrame = arrival == ArrivalPixels::DRAWN ? 2 : 0;
  const auto pixelsOff = [frames, lastArrivalFrame](uint64_t frame) {
    return frame > lastArrivalFrame && frame != frames;
  };
  platform::SetPixelsOff(pixelsOff(1));
  config.readsFrame = [](uint64_t) { return false; };
  config.onFrame = [&](uint64_t frame, const uint32_t*) {
    for (int pad = 0; pad < 2; ++pad) platform::Headless().SetPadBits(pad, pads(frame, pad));
    platform::SetPixelsOff(pixelsOff(frame + 1));
    if (frame >= frames) platform::Headless().RequestClose();
  };
  platform::RunHeadless(config, [&] {
    if (!OpenKit()) return -1;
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
  platform::SetPixelsOff(false);
}

}  // namespace fuzz
