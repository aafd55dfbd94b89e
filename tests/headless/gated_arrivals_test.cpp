// Rooms that place things by where player 1 arrives: every outcome of each
// such test is met by some way into the room. The ways in are the
// manifest's arrivals (its `placements`): the edges other rooms' exits lead
// to, on the placeholder map's floor or stairs, and the door table's arrival
// points, of which only those some door leads to (or a warp or a new game
// starts at) count here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "headless/manifest.h"
#include "support/test_support.h"
#include "world/door_table.h"

namespace {

using Json = nlohmann::json;

enum Axis { X, Y };
enum Compare { LESS, MORE, AT_LEAST };

// One test a room's set-up makes of player 1's arrival point, as the room
// writes it; both its outcomes must be met.
struct ArrivalTest {
  int stage;
  Axis axis;
  Compare compare;
  float threshold;
  const char* decides;
};

// The handlers' own tests (src/stages), in stage order.
constexpr ArrivalTest ROOM_TESTS[] = {
    {50, X, AT_LEAST, 1280, "the entrance guards behind the player"},
    {81, X, LESS, 960, "the ambusher on the far side, tougher on the left"},
    {141, X, LESS, 960, "the gunner on the far side"},
    {201, Y, LESS, 160, "the two characters for one who comes in high, else the ordinary set"},
    {372, X, AT_LEAST, 960, "no character trio for one who comes in on the right"},
    {461, X, LESS, 864, "the guarded character and its traps for one from the left"},
    {641, X, LESS, 1120, "the big gunner for one from the left"},
    {790, X, LESS, 1920, "six more enemies left of x 1920"},
    {901, X, LESS, 960, "the ambusher on the far side, tougher on the left"},
    {920, X, LESS, 1600, "the fairy and its patterns left of x 1600"},
    {931, X, LESS, 1600, "the enemies and patterns left of x 1600"},
    {1091, Y, AT_LEAST, 320, "two more steps for one who comes in low"},
    {1112, X, LESS, 960, "its one enemy on the far side, tougher on the left"},
    {1240, X, LESS, 1280, "the two characters left of x 1280"},
    {1241, X, MORE, 2368, "the switch block on the right"},
    {1290, X, LESS, 1920, "the wave shooters left of x 1920"},
    {1330, X, LESS, 1600, "the laser fairy left of x 1600"},
    {1332, X, LESS, 1600, "the laser fairy left of x 1600"},
    {1360, X, LESS, 1600, "the last fairy left of x 1600"},
    {1371, X, LESS, 1280, "two more enemies left of x 1280"},
    {1390, X, LESS, 1280, "four more enemies left of x 1280"},
    {1450, Y, MORE, 320, "two blocks for one who comes in low"},
    {1460, X, MORE, 1280, "a third fuzzball right of x 1280"},
    {1470, X, LESS, 1920, "the three character fairies left of x 1920"},
    {1500, X, LESS, 1280, "the laser fairy left of x 1280"},
    {1520, X, MORE, 960, "a second fairy right of x 960"},
    {1540, X, LESS, 1280, "all but two spikes left of x 1280"},
    {1580, X, LESS, 1280, "two more enemies left of x 1280"},
    {1692, X, MORE, 1600, "a foothold right of x 1600"},
    {1771, X, LESS, 960, "the character on the far side"},
    {1781, X, AT_LEAST, 1280, "no timed run beyond x 1280"},
    {1841, X, LESS, 960, "spikes and fairies left of x 960"},
    {1850, X, LESS, 1920, "the enemies left of x 1920"},
    {1861, X, LESS, 960, "the character on the far side"},
    {1890, X, LESS, 1600, "one more enemy left of x 1600"},
    {1900, X, AT_LEAST, 1280, "nothing more beyond x 1280"},
    {1901, X, LESS, 960, "two more enemies and the character's side and toughness"},
    {1930, X, LESS, 960, "one more enemy left of x 960"},
    {1931, X, LESS, 960, "two more enemies left of x 960"},
    {1961, X, AT_LEAST, 1920, "no last three shooters from x 1920"},
    {2020, X, MORE, 1120, "the left shooter right of x 1120"},
    {2020, X, LESS, 2560, "the right shooter left of x 2560"},
    {2050, X, AT_LEAST, 1248, "no fire bars from x 1248"},
    {2051, X, AT_LEAST, 1248, "no fire bars from x 1248"},
    {2052, X, MORE, 1312, "bar 3 right of x 1312"},
    {2070, X, LESS, 1280, "the flames and the rest of the room left of x 1280"},
    {2130, X, LESS, 1280, "four more fairies left of x 1280"},
};
// Every boss room places its boss by player 1's x as well.
constexpr ArrivalTest BOSS_ROOM_TEST = {0, X, LESS, 960, "the boss on the far side"};

bool Holds(Compare compare, float value, float threshold) {
  switch (compare) {
    case LESS: return value < threshold;
    case MORE: return value > threshold;
    case AT_LEAST: return value >= threshold;
  }
  return false;
}

std::string Written(const ArrivalTest& test, bool outcome) {
  static const char* const SIGNS[2][3] = {{">=", "<=", "<"}, {"<", ">", ">="}};
  std::ostringstream text;
  text << (test.axis == X ? "x " : "y ") << SIGNS[outcome][test.compare] << " " << test.threshold;
  return text.str();
}

struct Arrival {
  std::string name;
  float x, y;
};

// The door-table entries player 1 can arrive at: those a door leads to,
// door 0 of an area's first room (the warp to the next area) and the point
// a new game starts at.
std::set<std::pair<int, int>> EntriesArrivedAt() {
  std::set<std::pair<int, int>> arrived = {{10, 0}};
  for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
    const DoorRow& row = DOOR_ROWS[i];
    if (row.state != 0) arrived.insert({row.destStage, row.destDoor});
    if (row.door == 0 && row.stage % 10 == 0) arrived.insert({row.stage, 0});
  }
  return arrived;
}

class GatedArrivalsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string dir = testsupport::MakeTempDir("gated");
    manifest_ = new Json();
    if (!WriteManifest(dir + "/m.json")) return;
    std::ifstream in(dir + "/m.json");
    *manifest_ = Json::parse(in, nullptr, false);
  }
  static void TearDownTestSuite() { delete manifest_; }

  // The ways into each room that player 1 can take.
  static std::map<int, std::vector<Arrival>> WaysIn() {
    const auto arrived = EntriesArrivedAt();
    std::map<int, std::vector<Arrival>> ways;
    for (const Json& room : (*manifest_)["placements"]) {
      const int stage = room["stage"].get<int>();
      std::vector<Arrival>& list = ways[stage];
      for (const Json& a : room["arrivals"]) {
        const std::string name = a["name"].get<std::string>();
        if (name == "none") continue;   // no known way in: the manifest's stand-in
        if (name.rfind("door ", 0) == 0 && !arrived.count({stage, std::stoi(name.substr(5))})) continue;
        list.push_back({name, a["x"].get<float>(), a["y"].get<float>()});
      }
    }
    return ways;
  }

  static std::vector<ArrivalTest> Tests() {
    std::vector<ArrivalTest> tests(std::begin(ROOM_TESTS), std::end(ROOM_TESTS));
    for (const Json& room : (*manifest_)["rooms"]) {
      if (room["bossRoom"].get<int>() == 0) continue;
      ArrivalTest boss = BOSS_ROOM_TEST;
      boss.stage = room["stage"].get<int>();
      tests.push_back(boss);
    }
    return tests;
  }

  static Json* manifest_;
};

Json* GatedArrivalsTest::manifest_ = nullptr;

TEST_F(GatedArrivalsTest, EachOutcomeOfEachTestIsMetBySomeWayIn) {
  ASSERT_TRUE(manifest_->contains("placements"));
  const auto ways = WaysIn();
  for (const ArrivalTest& test : Tests()) {
    const auto room = ways.find(test.stage);
    ASSERT_NE(room, ways.end()) << "stage " << test.stage << " is not in the manifest";
    for (bool outcome : {true, false}) {
      bool met = false;
      std::ostringstream seen;
      for (const Arrival& a : room->second) {
        met = met || Holds(test.compare, test.axis == X ? a.x : a.y, test.threshold) == outcome;
        seen << " " << a.name << " (" << a.x << ", " << a.y << ")";
      }
      EXPECT_TRUE(met) << "stage " << test.stage << " (" << test.decides << "): no way in arrives where "
                       << Written(test, outcome) << "; the ways in:" << seen.str();
    }
  }
}

// A door arriving on a test's very line would leave the room's choice to
// which of < and <= it wrote.
TEST_F(GatedArrivalsTest, NoDoorArrivesOnATestsLine) {
  const auto ways = WaysIn();
  for (const ArrivalTest& test : Tests()) {
    const auto room = ways.find(test.stage);
    if (room == ways.end()) continue;   // the test above names it
    for (const Arrival& a : room->second) {
      if (a.name.rfind("door ", 0) != 0) continue;
      EXPECT_NE(test.axis == X ? a.x : a.y, test.threshold)
          << "stage " << test.stage << " " << a.name << " arrives on the line of " << Written(test, true) << " ("
          << test.decides << ")";
    }
  }
}

}  // namespace
