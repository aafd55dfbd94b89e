// The treasure census of a new game: every room's handler runs once without
// beginning its room, so every treasure of the world is registered before
// the player has seen it, and nothing else of the census stays behind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/new_game.h"
#include "platform/files.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "support/test_support.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/enemy_bullet_record.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/stage_object_record.h"

namespace {

// The world's treasure: 650 treasures in 339 rooms.
constexpr int WORLD_TREASURES = 650;
constexpr int ROOMS_WITH_TREASURE = 339;

class TreasureCensusTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    // No pictures to read and no save folder: stage 10's room begin loads
    // nothing and its save goes nowhere.
    platform::SetGameRoot(testsupport::MakeTempDir("treasure_census").c_str());
    LinkObjectPools();
  }
  static void TearDownTestSuite() { platform::SetGameRoot(nullptr); }
};

// Difficulty in the low bits; 4 and up: every member joined before the
// census (the census runs with the roster of the moment).
TEST_P(TreasureCensusTest, RegistersEveryTreasureOnceAndLeavesNothingElse) {
  const int d = GetParam() % 4;
  const bool allJoined = GetParam() >= 4;
  for (signed char& slot : treasureSlots) slot = 77;   // written over by the new game
  difficulty = static_cast<uint8_t>(d);
  for (RosterEntry& member : roster) member.joined = allJoined ? 1 : 0;
  StartNewGame();

  int present = 0;
  std::set<int> rooms;
  for (int i = 0; i < TREASURE_SLOT_COUNT; ++i) {
    if (treasureSlots[i] == 0) continue;
    ASSERT_EQ(treasureSlots[i], TREASURE_SLOT_PRESENT) << "slot " << i;
    ++present;
    rooms.insert(i / TREASURE_SLOTS_PER_STAGE);
  }
  EXPECT_EQ(present, WORLD_TREASURES);
  EXPECT_EQ(static_cast<int>(rooms.size()), ROOMS_WITH_TREASURE);
  // A room's slots are numbered from 0 without gaps.
  for (int stage : rooms) {
    bool ended = false;
    for (int k = 0; k < TREASURE_SLOTS_PER_STAGE; ++k) {
      const bool registered = treasureSlots[stage * TREASURE_SLOTS_PER_STAGE + k] != 0;
      EXPECT_FALSE(ended && registered) << "stage " << stage << " slot " << k;
      if (!registered) ended = true;
    }
  }

  // The start room set up for real: what the census spawned is gone.
  censusMode = 0;
  RunStageSetup(currentStage);
  ASSERT_EQ(currentStage, 10);
  for (const EnemyRecord& e : enemies) EXPECT_EQ(e.header.state, 0);
  for (const BlockRecord& b : blocks) EXPECT_EQ(b.header.state, 0);
  for (const ItemRecord& item : items) EXPECT_EQ(item.header.state, 0);
  for (const EffectRecord& effect : effects) EXPECT_EQ(effect.header.state, 0);
  for (const EnemyBulletRecord& bullet : enemyBullets) EXPECT_EQ(bullet.header.state, 0);
  for (const StageObjectRecord& o : stageObjects) {
    if (o.header.state == 0) continue;
    EXPECT_TRUE(IsDoorKind(o.stageObjectKind)) << "kind " << o.stageObjectKind;
  }
  EXPECT_EQ(bossRoom, 0);
}

std::string CaseName(const ::testing::TestParamInfo<int>& info) {
  return "difficulty_" + std::to_string(info.param % 4) + (info.param >= 4 ? "_all_joined" : "");
}

INSTANTIATE_TEST_SUITE_P(NewGame, TreasureCensusTest, ::testing::Range(0, 8), CaseName);

}  // namespace
