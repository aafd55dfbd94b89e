// The route file of wivel-headless --route: what each leg reads as, and a
// line that is not understood refused with the file's line and the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/route.h"

namespace headless {
namespace {

TEST(RouteTest, EveryLegReadsAsWritten) {
  std::vector<Leg> legs;
  std::string error;
  ASSERT_TRUE(ParseRoute("# a comment\n"
                         "10 exit left\n"
                         "12 door 1 within 500\n"
                         "91 boss\n"
                         "301 boss hp 10 # shots pass over it\n"
                         "1891 boss invulnerable # too many bullets\n"
                         "11 wait 600\n"
                         "11 stand 30\n"
                         "\n"
                         "1100 teleport 1101 door,0 # no way down\n"
                         "ending\n"
                         "title load 10\n",
                         "r.txt", legs, error))
      << error;
  ASSERT_EQ(legs.size(), 10u);
  EXPECT_EQ(legs[0].kind, LegKind::EXIT);
  EXPECT_EQ(legs[0].stage, 10);
  EXPECT_EQ(legs[0].edge, Edge::LEFT);
  // The first leg's line is 2, not 1, so a leg keeps its line number in the file, and lines that
  // give no leg are still counted.
  EXPECT_EQ(legs[0].line, 2);
  EXPECT_EQ(legs[1].kind, LegKind::DOOR);
  EXPECT_EQ(legs[1].door, 1);
  // A "within N" clause sets the budget and is left out of the leg's text, which keeps only "12
  // door 1".
  EXPECT_EQ(legs[1].budget, 500u);
  EXPECT_EQ(legs[1].text, "12 door 1");
  EXPECT_EQ(legs[2].kind, LegKind::BOSS);
  // With no hp clause, bossHp stays 0. A leg with no "within" gets whatever DefaultBudget gives
  // for it.
  EXPECT_EQ(legs[2].bossHp, 0);
  EXPECT_EQ(legs[2].budget, DefaultBudget(legs[2]));
  EXPECT_EQ(legs[3].bossHp, 10);
  // The text after '#' becomes the leg's reason, with the '#' and the space after it dropped.
  EXPECT_EQ(legs[3].reason, "shots pass over it");
  EXPECT_FALSE(legs[3].invulnerable);
  EXPECT_TRUE(legs[4].invulnerable);
  EXPECT_EQ(legs[4].bossHp, 0);
  EXPECT_EQ(legs[4].reason, "too many bullets");
  EXPECT_EQ(legs[5].kind, LegKind::WAIT);
  EXPECT_EQ(legs[5].frames, 600u);
  EXPECT_EQ(legs[6].kind, LegKind::STAND);
  EXPECT_EQ(legs[6].frames, 30u);
  EXPECT_EQ(legs[7].kind, LegKind::TELEPORT);
  EXPECT_EQ(legs[7].destination, 1101);
  // The entry "door,0" reads as door 0 of the destination stage.
  EXPECT_EQ(legs[7].entry.door, 0);
  EXPECT_EQ(legs[7].reason, "no way down");
  EXPECT_EQ(legs[8].kind, LegKind::ENDING);
  EXPECT_EQ(legs[9].kind, LegKind::TITLE_LOAD);
  EXPECT_EQ(legs[9].slot, 10);
  EXPECT_EQ(legs[9].line, 12);
}

// Each case is a one-line file, so every message names r.txt:1.
TEST(RouteTest, LinesNotUnderstoodAreRefusedNamingTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"10 exit sideways", "r.txt:1: an exit is left, right, up or down"},
      {"10 exit", "r.txt:1: expected 'STAGE exit left|right|up|down'"},
      {"10 door 16", "r.txt:1: expected 'STAGE door N' with a door from 0 to 15"},
      {"10 door -1", "r.txt:1: expected 'STAGE door N'"},
      {"91 boss hp 10", "r.txt:1: a boss's hit points set need their reason"},
      {"91 boss hp 0 # why", "r.txt:1: expected 'STAGE boss hp N # reason' with N from 1"},
      {"91 boss now", "r.txt:1: expected 'STAGE boss', 'STAGE boss hp N # reason' or"},
      {"91 boss invulnerable", "r.txt:1: an invulnerable fight needs its reason"},
      {"11 wait 0", "r.txt:1: expected 'STAGE wait N' with N from 1"},
      {"11 wait 5 within 10", "r.txt:1: a wait is its own budget"},
      {"11 stand 0", "r.txt:1: expected 'STAGE stand N' with N from 1"},
      {"10 teleport 11 left,300", "r.txt:1: a teleport needs its reason"},
      {"10 teleport 11 middle # why", "r.txt:1: expected 'STAGE teleport S ENTRY # reason'"},
      {"10 exit left within 0", "r.txt:1: 'within' needs a positive number of frames"},
      {"2300 exit left", "r.txt:1: expected a stage below 2300"},
      {"title load 11", "r.txt:1: expected 'title load SLOT' with a slot from 1 to 10"},
      {"ending now", "r.txt:1: 'ending' takes nothing more"},
      {"10 fly", "r.txt:1: unknown leg 'fly'"},
      {"10", "r.txt:1: a stage needs a leg after it"},
  };
  for (const auto& c : cases) {
    std::vector<Leg> legs;
    std::string error;
    EXPECT_FALSE(ParseRoute(c.text, "r.txt", legs, error)) << c.text;
    // rfind at position 0 returns 0 only when the error begins with the expected text. So a case
    // may give just the start of a message, as the "boss now" case does when it stops after "or".
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n" << error;
  }
}

}  // namespace
}  // namespace headless
