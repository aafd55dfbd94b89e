// The manifest's placements, written in this process over a room handler of
// the test's own: each difficulty and way into the room, and what the
// handler places there, once per distinct record.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "common/run_values.h"
#include "enemy/spawn.h"
#include "headless/manifest.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "support/test_support.h"
#include "world/blocks.h"
#include "world/player_record.h"
#include "world/pools.h"
#include "world/room.h"

namespace {

using Json = nlohmann::json;

// Stage 12's header, so that its ways in are the real room's: its right edge
// (stage 10 leads there) and its two doors.
constexpr int STAGE = 12;

void Enemy(float x, float y) {
  SpawnEnemy(x, y, 1, 0, 8, 2, 70, 1, 1.0f, 0.0f, 120.0f, 11.0f, 0.0f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1, 0, 0);
}

void Object(float x, float y, int kind) {
  SpawnStageObjectAtCursor(x, y, 0.0f, 90.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 10000000, kind, 0);
}

void SetupTestRoom() {
  SetRoomLimits(0, 1920, 0, 10, 0, 0);
  BeginStage();
  Enemy(1000.0f, 300.0f);
  Enemy(1000.0f, 300.0f);   // the same again: one placement
  Enemy(1200.0f + 100.0f * hardLevel, 300.0f);
  if (difficulty >= 2) Enemy(1600.0f, 200.0f);
  const float x = players[0].header.x;
  if (x < 1000.0f) Enemy(700.0f, 300.0f);
  // At difficulty 0 from the right edge only, and above it from the doors.
  if ((difficulty == 0) == (x > 2500.0f)) Enemy(1800.0f, 300.0f);
  SpawnBlock(1312.0f, 352.0f, 1, 1, 0.0f, 0.0f, 13.0f, 7.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f, 0, 0, 0, 0);
  Object(800.0f, 384.0f, 33000);    // a spring launching upward
  Object(864.0f, 384.0f, 33001);    // one launching downward
  Object(928.0f, 416.0f, 32000);    // a spike trap rising
  Object(1500.0f, 340.0f, 35000);   // a door's kind: room begin's, never a placement
}

const Json* Find(const Json& list, const char* key, const Json& value) {
  for (const Json& entry : list)
    if (entry[key] == value) return &entry;
  return nullptr;
}

TEST(ManifestPlacementsTest, EachRecordOnceWithTheDifficultiesAndArrivalsThatPlaceIt) {
  const std::string dir = testsupport::MakeTempDir("placements");
  const StageSetupFunction real = stageSetupTable[STAGE];
  stageSetupTable[STAGE] = &SetupTestRoom;
  const bool written = WriteManifest(dir + "/m.json");
  stageSetupTable[STAGE] = real;
  ASSERT_TRUE(written);
  std::ifstream in(dir + "/m.json");
  const Json manifest = Json::parse(in, nullptr, false);
  ASSERT_FALSE(manifest.is_discarded());
  const Json* room = Find(manifest["placements"], "stage", STAGE);
  ASSERT_NE(room, nullptr);

  // Player 1 where room begin puts it: at the right edge on the placeholder
  // floor (a standing player's feet one pixel above y 448), at the doors'
  // arrival points (13 below their centres).
  EXPECT_EQ((*room)["arrivals"], Json::parse(R"([{"name": "right", "x": 2560.0, "y": 417.0},
      {"name": "door 0", "x": 2464.0, "y": 353.0}, {"name": "door 1", "x": 620.0, "y": 449.0}])"));

  // Each run begins on empty pools: what one run placed is not seen again
  // in the next (the one from door 1 alone, the ones of one difficulty).
  const Json& placed = (*room)["placed"];
  // Kind 1's hit box is 28 x 28 with its corner on the spawn point.
  struct Expected {
    float x;
    const char* json;
  };
  const Expected enemies[] = {
      {1014.0f, R"({"pool": "enemies", "kind": 1, "x": 1014.0, "y": 314.0, "box": [1000.0, 300.0, 1028.0, 328.0],
          "difficulties": [0, 1, 2, 3], "arrivals": ["right", "door 0", "door 1"]})"},
      {1214.0f, R"({"difficulties": [0, 1], "arrivals": ["right", "door 0", "door 1"]})"},
      {1314.0f, R"({"difficulties": [2], "arrivals": ["right", "door 0", "door 1"]})"},
      {1414.0f, R"({"difficulties": [3], "arrivals": ["right", "door 0", "door 1"]})"},
      {1614.0f, R"({"difficulties": [2, 3], "arrivals": ["right", "door 0", "door 1"]})"},
      {714.0f, R"({"difficulties": [0, 1, 2, 3], "arrivals": ["door 1"]})"},
      {1814.0f, R"({"difficulties": [0, 1, 2, 3], "arrivals": ["right", "door 0", "door 1"],
          "pairs": [[0, "right"], [1, "door 0"], [1, "door 1"], [2, "door 0"], [2, "door 1"],
                    [3, "door 0"], [3, "door 1"]]})"},
  };
  int enemyCount = 0;
  for (const Json& p : placed) enemyCount += p["pool"] == "enemies" ? 1 : 0;
  EXPECT_EQ(enemyCount, 7);
  for (const Expected& e : enemies) {
    const Json* p = Find(placed, "x", e.x);
    ASSERT_NE(p, nullptr) << e.x;
    const Json expected = Json::parse(e.json);
    for (const auto& [key, value] : expected.items()) EXPECT_EQ((*p)[key], value) << e.x << " " << key;
    EXPECT_EQ(p->contains("pairs"), expected.contains("pairs")) << e.x;
  }

  // The block by its motion, with its hit box two pixels inside its 64 x 32.
  const Json* block = Find(placed, "pool", "blocks");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ((*block)["kind"], 1);
  EXPECT_EQ((*block)["box"], Json::parse("[1313.0, 353.0, 1375.0, 383.0]"));

  // Stage objects, doors left out; what stands on the floor says where. They
  // are compared as a set: the list's order is the pool's slot order.
  std::vector<int> kinds;
  for (const Json& p : placed)
    if (p["pool"] == "stageObjects") kinds.push_back(p["kind"].get<int>());
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{32000, 33000, 33001}));
  EXPECT_EQ((*Find(placed, "kind", 33000))["standsAt"], Json::parse("[800.0, 416.0]"));
  EXPECT_FALSE(Find(placed, "kind", 33001)->contains("standsAt"));
  EXPECT_EQ((*Find(placed, "kind", 32000))["standsAt"], Json::parse("[928.0, 416.0]"));
}

}  // namespace
