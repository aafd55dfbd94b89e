// Fuzz target: wivel-headless's --place file, parsed and then played. The
// input is the file's text. The parser must never crash nor touch the game;
// a file it takes gives its calls in line order, one it refuses names the
// first bad line, and parsing the same text again gives the same answer. A
// file it takes is placed into stage 11 of a new two-player game, as
// wivel-headless places it, and played for a few frames on the headless
// backend, the players walking, jumping and attacking: every value within
// the documented ranges must play without a fault or a stall.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/title.h"
#include "headless/place.h"
#include "patches.h"
#include "platform/backend.h"
#include "platform/crt.h"
#include "played_room.h"
#include "save/run_state.h"
#include "save/slots.h"

using fuzz::Check;

namespace {

constexpr int PLACED_STAGE = 11;
constexpr int PLAYED_FRAMES = 24;
// What the players hold, frame by frame: walk, jump, attack, both ways.
constexpr int PAD_STEPS[] = {0x04 | 0x10, 0x04 | 0x20, 0x02 | 0x10, 0x02 | 0x40, 0x08 | 0x20, 0x01 | 0x10};

// The game folder is empty, so every picture and sound the room asks for
// fails to load. The first input finds that out through the loaders (a
// search of the folder for each name); later ones are told at once.
int NothingLoads(const platform::LoadRequest&) { return -1; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::PrepareEmptyGame("/tmp/wivel-place-fuzz-XXXXXX");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<place::Call> calls;
  place::Error error;
  const bool taken = place::ParsePlaceText(text, calls, error);
  Check(taken == (error.kind == place::ErrorKind::NONE));
  int previous = 0;
  for (const place::Call& call : calls) {
    Check(call.line > previous && call.kind >= 0);
    previous = call.line;
  }
  if (!taken) Check(error.line > previous && !error.message.empty());
  std::vector<place::Call> again;
  place::Error againError;
  Check(place::ParsePlaceText(text, again, againError) == taken && again.size() == calls.size());
  if (!taken || calls.empty()) return 0;

  // The started room of `--start new --mode both --stage 11`, with the calls.
  platform::ResetRand();   // each input plays the same way every time
  saveSlot = 0;
  newGameTwoPlayers = 1;
  difficulty = 3;   // as StartNewGameFromTitle(3)
  fuzz::StartNewGameWithKnownCensus();
  currentStage = PLACED_STAGE;
  entryX = 1296.0f;
  entryY = 353.0f;
  entryKind = ENTRY_AT_POSITION;
  place::PlaceAfterSetup(PLACED_STAGE, std::move(calls));

  fuzz::PlayRoom(
      PLAYED_FRAMES,
      [](uint64_t frame, int pad) {
        const int step = PAD_STEPS[(frame / 4) % (sizeof PAD_STEPS / sizeof PAD_STEPS[0])];
        return pad == 0 ? step : step ^ 0x06;
      },
      [] {},
      // Whatever of the rasteriser stage 11's arrival meets, the last frame
      // meets too: pixels in the first frames only cost time.
      fuzz::ArrivalPixels::SKIPPED);
  platform::SetLoadStandIn(&NothingLoads);
  // The calls are let go here rather than when the next input replaces
  // them: an input that leaves more allocated than it found has the fuzzer
  // run it again and then search the heap for a leak.
  place::PlaceAfterSetup(PLACED_STAGE, {});
  return 0;
}
