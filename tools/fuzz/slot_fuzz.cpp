// Fuzz target: a slot file as the title loads it, then played. The first
// byte's bit 0 cuts the image at the first patch's offset; the rest are
// patches to a sound slot image (see patches.h; scripts/fuzz gives it a
// dictionary of extreme values for the fields the game computes with). A
// refused image changes nothing of the run; an accepted one holds only
// values play can produce (loading what it saves gives the same bytes), its
// members are mended and its arrival settled as the title's load does, and
// its room is set up with an item of every kind at
// the players' feet and played for a few frames on the headless backend in
// two-player mode, the HUD drawn, walking, jumping and attacking as the
// input's bytes say.
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/new_game.h"
#include "patches.h"
#include "platform/crt.h"
#include "played_room.h"
#include "player/character_parameters.h"
#include "save/run_state.h"
#include "save/slots.h"
#include "stages/stage_table.h"
#include "world/door_table.h"
#include "world/items.h"
#include "world/loaded_arrival.h"
#include "world/player_record.h"
#include "world/room.h"
#include "world/room_map.h"

using fuzz::Check;

namespace {

constexpr int PLAYED_FRAMES = 24;

std::vector<uint8_t> soundImage;

// What a loaded game's arrival must give, as its room has begun: every
// player in play in the room's span and clear of solid cells within it, or
// on stairs whose walk ends on the map both ways.
void CheckThePlayersCanPlay() {
  const RoomHeader room = CurrentRoomHeader();
  for (int slot = 0; slot < PLAYER_COUNT; ++slot) {
    if ((slot == 0 && playMode == PLAY_MODE_SECOND) || (slot == 1 && playMode == PLAY_MODE_FIRST)) continue;
    const PlayerRecord& p = players[slot];
    const float x = p.header.x;
    const float y = p.header.y;
    if (p.stairMode != 0) {
      Check(StairWalkEnds(p, currentStage, x, y, p.stairMode, true) &&
            StairWalkEnds(p, currentStage, x, y, p.stairMode, false));
    } else {
      Check(WithinRoomSpan(room, x, y) &&
            !BodyInSolidCellsBetween(p, stageMap, x, y, room.cameraMinX, room.cameraMaxX + 640.0f));
    }
  }
}

// The fresh run the title loads a slot over.
void StartRun() {
  saveSlot = 0;
  fuzz::StartNewGameWithKnownCensus();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::PrepareEmptyGame("/tmp/wivel-slot-fuzz-XXXXXX");
  fuzz::CopyBlockMaps("slot_fuzz", StageHasRoom);
  StartRun();
  soundImage.resize(SLOT_FILE_SIZE);
  BuildSlotFileBytes(soundImage.data());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Static: the images are large, and every input takes them whole.
  static uint8_t image[SLOT_FILE_SIZE];
  static uint8_t held[SLOT_FILE_SIZE];
  static uint8_t again[SLOT_FILE_SIZE];
  std::memcpy(image, soundImage.data(), SLOT_FILE_SIZE);
  fuzz::ApplyPatches(image, SLOT_FILE_SIZE, data + 1, size - 1);
  size_t imageSize = SLOT_FILE_SIZE;
  if ((data[0] & 1) && size >= 4) imageSize = (data[1] | data[2] << 8 | data[3] << 16) % SLOT_FILE_SIZE;

  platform::ResetRand();   // each input plays the same way every time
  StartRun();
  score = 12345;
  // Two players when two members can play, as the title's two-player load.
  playMode = PLAY_MODE_BOTH;
  // As the title loads it, by the rule the slot list shows slots by.
  if (!LoadSlotImage(image, imageSize)) {
    Check(score == 12345 && currentStage == 10 && saveSlot == 0);
    return 0;
  }
  Check(saveSlot == 0);
  Check(activeMembers[0] >= 0 && activeMembers[0] < ROSTER_SIZE);
  // What was held and settled is what play can produce: it loads again
  // unchanged.
  BuildSlotFileBytes(held);
  Check(ReadSlotFileBytes(held, SLOT_FILE_SIZE));
  ForgetLinksNoDoorMakes();
  BuildSlotFileBytes(again);
  Check(std::memcmp(again, held, SLOT_FILE_SIZE) == 0);
  Check(lives >= 0 && hpUpCount >= 0 && treasureCounts[0] >= 0);

  // The room, played: the input's bytes held in turn (directions and the
  // first three buttons), with every item kind where the players stand, so
  // that the pick-ups add to what was loaded.
  fuzz::PlayRoom(
      PLAYED_FRAMES, [&](uint64_t frame, int pad) { return data[(frame + pad) % size] & 0x7F; },
      [] {
        CheckThePlayersCanPlay();
        for (int kind = 0; kind <= ITEM_KIND_TREASURE_LAST + 1; ++kind)
          SpawnItem(players[kind % 2].header.x, players[kind % 2].header.y, kind, -0.111f);
      });
  return 0;
}
