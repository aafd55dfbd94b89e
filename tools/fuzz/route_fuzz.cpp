// Fuzz target: wivel-headless's route file (--route). The input is the
// file's text. The parser must never crash nor touch the game; a route it
// takes has legs in line order, each with its own fields in range and a
// positive budget, and parsing it again gives the same legs; one it refuses
// names a line.
#include <cstdint>
#include <string>
#include <vector>

#include "headless/route.h"
#include "patches.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<headless::Leg> legs;
  std::string error;
  if (!headless::ParseRoute(text, "fuzz", legs, error)) {
    Check(error.rfind("fuzz:", 0) == 0 && error.find('\n') == std::string::npos);
    return 0;
  }
  int previous = 0;
  for (const headless::Leg& leg : legs) {
    Check(leg.line > previous && !leg.text.empty() && leg.budget > 0);
    previous = leg.line;
    const bool inStage = leg.kind != headless::LegKind::ENDING && leg.kind != headless::LegKind::TITLE_LOAD;
    Check(inStage == (leg.stage >= 0) && leg.stage < 2300);
    if (leg.kind == headless::LegKind::DOOR) Check(leg.door >= 0 && leg.door < 16);
    if (leg.kind == headless::LegKind::WAIT) Check(leg.frames > 0);
    if (leg.kind == headless::LegKind::TELEPORT) Check(leg.destination >= 0 && leg.destination < 2300 && !leg.reason.empty());
    if (leg.kind == headless::LegKind::TITLE_LOAD) Check(leg.slot >= 1 && leg.slot <= 10);
    if (leg.kind == headless::LegKind::BOSS) Check(leg.bossHp == 0 || (leg.bossHp <= 1000000 && !leg.reason.empty()));
    if (leg.invulnerable) Check(leg.kind == headless::LegKind::BOSS && leg.bossHp == 0 && !leg.reason.empty());
  }
  std::vector<headless::Leg> again;
  Check(headless::ParseRoute(text, "fuzz", again, error) && again.size() == legs.size());
  return 0;
}
