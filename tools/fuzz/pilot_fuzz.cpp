// Fuzz target: wivel-headless's route pilot (--route) playing the route the
// input's text gives, in a small world: the rooms of a few areas around the
// start, with their block maps when scripts/fuzz names the data set's map
// folder (WIVEL_FUZZ_MAPS; empty rooms otherwise). A route is played only
// when it parses, passes the check against the world that wivel-headless
// makes, and keeps every leg in the small world's rooms: no ending and no
// title. Each leg's budget is cut to LEG_FRAMES_MAX and the legs to
// LEGS_MAX, so that an input is over within a bounded number of frames.
// The pilot must end every route, done or failed, within its budgets; a
// failure names the route's line; and the run is a new game's, on the
// headless backend without pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/game_loop.h"
#include "common/screen.h"
#include "headless/route.h"
#include "headless/route_pilot.h"
#include "patches.h"
#include "platform/crt.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "played_room.h"
#include "player/player_damage.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "save/slots.h"
#include "stages/stage_table.h"

using fuzz::Check;

namespace {

// The areas of the small world: the start's, the first boss's and the two
// between them.
constexpr int WORLD_AREAS[] = {1, 9, 10, 11};
constexpr size_t LEGS_MAX = 4;
constexpr uint64_t LEG_FRAMES_MAX = 600;

bool InWorld(int stage) {
  if (!StageHasRoom(stage)) return false;
  for (int area : WORLD_AREAS)
    if (AreaOf(stage) == area) return true;
  return false;
}

bool LegInWorld(const headless::Leg& leg) {
  switch (leg.kind) {
    case headless::LegKind::ENDING:
    case headless::LegKind::TITLE_LOAD: return false;
    case headless::LegKind::TELEPORT: return InWorld(leg.stage) && InWorld(leg.destination);
    default: return InWorld(leg.stage);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::PrepareEmptyGame("/tmp/wivel-pilot-fuzz-XXXXXX");
  fuzz::CopyBlockMaps("pilot_fuzz", InWorld);
  platform::SetPixelsOff(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<headless::Leg> legs;
  std::string error;
  if (!headless::ParseRoute(text, "fuzz", legs, error) || legs.empty()) return 0;
  if (!headless::CheckRouteAgainstWorld(legs, "fuzz", error)) {
    Check(error.rfind("fuzz:", 0) == 0);
    return 0;
  }
  if (legs.size() > LEGS_MAX) legs.resize(LEGS_MAX);
  uint64_t frameBound = 0;
  for (headless::Leg& leg : legs) {
    if (!LegInWorld(leg)) return 0;
    if (leg.budget > LEG_FRAMES_MAX) leg.budget = LEG_FRAMES_MAX;
    // A leg fails on the first frame past its budget, which counts from its
    // begin, and the begin comes within SETTLE_BUDGET frames.
    frameBound += headless::SETTLE_BUDGET + leg.budget + 2;
  }

  platform::ResetRand();   // each input plays the same way every time
  headless::RoutePilot pilot(legs, "fuzz", nullptr);
  uint64_t presented = 0;
  platform::HeadlessConfig config;
  platform::Headless().ClearInput();
  config.readsFrame = [](uint64_t) { return false; };
  config.onFrame = [&](uint64_t frame, const uint32_t*) {
    presented = frame;
    const headless::InputLine line = pilot.Step(frame);
    platform::HeadlessBackend& backend = platform::Headless();
    backend.ClearInput();
    backend.SetPadBits(0, line.p1);
    backend.SetPadBits(1, line.p2);
    if (pilot.Finished() || pilot.Failed() || frame > frameBound) backend.RequestClose();
  };
  platform::RunHeadless(config, [&] {
    if (!fuzz::OpenKit()) return -1;
    // The started game of `--start new --stage S --invulnerable`, S the
    // first leg's room, in the difficulty the input's length picks.
    saveSlot = 0;
    newGameTwoPlayers = 0;
    difficulty = static_cast<uint8_t>(size % 4);
    fuzz::StartNewGameWithKnownCensus();
    invulnerablePlayers = 1;
    currentStage = legs.front().stage;
    appFlow = FLOW_PLAY;
    RunGameLoop();
    DxLib_End();
    return 0;
  });
  // Every leg ends within its budget: the route is done or has failed
  // before the bound, which only a pilot that never gives up would reach.
  Check(presented <= frameBound);
  pilot.EndRun(presented);
  if (pilot.Failed()) Check(pilot.Failure().rfind("fuzz:", 0) == 0);
  return 0;
}
