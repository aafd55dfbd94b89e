// The boss spawn of every boss room: its kind into slot 1 with the room's
// values, at x 1088 or 800 by where player 1 stands, and none once its
// member has joined (outside boss practice); and every other room begins
// outside a fight.
#include <gtest/gtest.h>

#include <set>

#include "common/run_values.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "world/enemy_record.h"
#include "world/player_record.h"
#include "world/pools.h"
#include "world/room.h"

namespace {

struct BossRoom {
  int stage, member, kind;
  float y;
  int hp;
  float ySpeed, maxYSpeed, yAccel;
  int edgeRule, stunRule;
};

// Stage 1001's boss at bossVariantFlag 0; the variant is its own case below.
constexpr BossRoom kBossRooms[] = {
    {91, 10, 210, 345.6f, 3000, 0, 17, 0.25f, 3, 0},    {161, 2, 29, 345.6f, 3500, 0, 17, 0.4f, 3, 0},
    {241, 11, 211, 313.6f, 3000, 0, 17, 0.4f, 3, 0},    {252, 3, 30, 313.6f, 3300, 0, 17, 0.4f, 3, 0},
    {301, 4, 31, 345.6f, 5100, 0, 17, 0.5f, 0, 10},     {401, 5, 32, 377.6f, 2500, 0, 17, 0.25f, 3, 0},
    {512, 14, 214, 345.6f, 4500, 0, 17, 0.5f, 1, 0},    {671, 6, 33, 345.6f, 4100, 0, 17, 0.4f, 3, 0},
    {791, 20, 220, 345.6f, 4500, 0, 17, 0.5f, 1, 0},    {921, 8, 35, 313.6f, 4600, 0, 17, 0.5f, 1, 0},
    {1001, 13, 213, 345.6f, 5800, 0, 30, 0.3f, 1, 0},   {1131, 7, 34, 345.6f, 4000, 0, 70, 1.5f, 3, 0},
    {1291, 9, 36, 345.6f, 4800, 0, 17, 0.3f, 1, 0},     {1351, 15, 215, 345.6f, 4000, 0, 17, 0.4f, 1, 0},
    {1391, 16, 216, 345.6f, 4000, 0, 17, 0.4f, 1, 0},   {1481, 12, 212, 345.6f, 4000, 0, 70, 1.5f, 3, 0},
    {1581, 17, 217, 345.6f, 4800, 0, 17, 0.4f, 1, 0},   {1631, 18, 218, 345.6f, 2800, 0, 17, 0.4f, 1, 0},
    {1762, 21, 221, 345.6f, 4500, 0, 30, 0.7f, 1, 0},   {1891, 22, 222, 345.6f, 4300, 0, 30, 0.5f, 1, 0},
    {1991, 23, 223, 345.6f, 4800, 0, 30, 0.5f, 1, 0},   {2001, 23, 223, -32.0f, 7000, 10, 30, 0.2f, 1, 0},
    {2101, 19, 219, 345.6f, 4300, 0, 30, 0.5f, 1, 0},   {2201, 24, 224, 345.6f, 5100, 0, 30, 0.8f, 1, 0},
};

class BossSpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LinkObjectPools();
    for (RosterEntry& r : roster) r.joined = 0;
    bossPractice = 0;
    bossVariantFlag = 0;
    difficulty = 1;
    censusMode = 1;   // the handler's own effects only: no room is loaded
  }
  void TearDown() override {
    censusMode = 0;
    bossPractice = 0;
    bossRoom = 0;
    for (RosterEntry& r : roster) r.joined = 0;
  }

  // Runs the room's handler with player 1 at x; true when it spawned an enemy.
  static bool Enter(int stage, float playerX) {
    for (EnemyRecord& e : enemies) e.header.state = ENEMY_STATE_FREE;
    lastEnemyIndex = 0;
    players[0].header.x = playerX;
    currentStage = stage;
    stageSetupTable[stage]();
    return lastEnemyIndex != 0;
  }
};

TEST_F(BossSpawnTest, EachRoomSpawnsItsBossIntoSlotOneWithItsValues) {
  for (const BossRoom& room : kBossRooms) {
    for (float playerX : {700.0f, 1000.0f}) {
      SCOPED_TRACE(testing::Message() << "stage " << room.stage << ", player at " << playerX);
      ASSERT_TRUE(Enter(room.stage, playerX));
      EXPECT_EQ(lastEnemyIndex, 1);
      const EnemyRecord& boss = enemies[1];
      const float half = boss.header.hitW / 2.0f;
      const float x = room.stage == 1481 || playerX < 960.0f ? 1088.0f : 800.0f;
      EXPECT_EQ(boss.enemyKind, room.kind);
      EXPECT_EQ(boss.header.x, x + half);
      EXPECT_EQ(boss.header.y, room.y + half);
      EXPECT_EQ(boss.hp, room.hp);
      EXPECT_EQ(boss.aiClass, 1);
      EXPECT_EQ(boss.solid, 1);
      EXPECT_EQ(boss.header.animDivisor, 6);
      EXPECT_EQ(boss.ySpeed, room.ySpeed);
      EXPECT_EQ(boss.maxXSpeed, 60.0f);
      EXPECT_EQ(boss.maxYSpeed, room.maxYSpeed);
      EXPECT_EQ(boss.yAccel, room.yAccel);
      EXPECT_EQ(boss.edgeRule, room.edgeRule);
      EXPECT_EQ(boss.stunRule, room.stunRule);
      EXPECT_EQ(boss.bulletKind, 0);
    }
  }
}

TEST_F(BossSpawnTest, NoBossOnceItsMemberJoinedButAlwaysInPractice) {
  for (const BossRoom& room : kBossRooms) {
    roster[room.member].joined = 1;
    EXPECT_FALSE(Enter(room.stage, 700.0f)) << room.stage;
    bossPractice = 1;
    EXPECT_TRUE(Enter(room.stage, 700.0f)) << room.stage;
    EXPECT_EQ(enemies[1].enemyKind, room.kind);
    bossPractice = 0;
    roster[room.member].joined = 0;
  }
}

TEST_F(BossSpawnTest, VariantBossStandsHigherWithMoreHitPoints) {
  bossVariantFlag = 1;
  ASSERT_TRUE(Enter(1001, 700.0f));
  const EnemyRecord& boss = enemies[1];
  EXPECT_EQ(boss.header.y, 153.6f + boss.header.hitW / 2.0f);
  EXPECT_EQ(boss.hp, 6400);
}

TEST_F(BossSpawnTest, ZorpsPatternIsResetAfterItsSpawn) {
  enemies[1].shotPattern.patternKind[0] = 9;
  enemies[1].shotPattern.angleDeg[0] = 3.0f;
  ASSERT_TRUE(Enter(1481, 700.0f));
  EXPECT_EQ(enemies[1].shotPattern.patternKind[0], 0);
  EXPECT_EQ(enemies[1].shotPattern.angleDeg[0], 180.0f);
  EXPECT_EQ(enemies[1].shotPattern.firstFrame[0], 200);
  EXPECT_EQ(enemies[1].expiryKind, 0);
}

// A fight left before its boss fell (member 13's area jump from a boss room)
// leaves bossRoom 1 behind; whatever room comes next begins outside a fight
// unless it is a boss room itself, which sets the flag again.
TEST_F(BossSpawnTest, EveryRoomBeginsOutsideTheFightItWasEnteredFrom) {
  std::set<int> bossStages;
  for (const BossRoom& room : kBossRooms) bossStages.insert(room.stage);
  int rooms = 0;
  for (int stage = 0; stage < STAGE_TABLE_SIZE; ++stage) {
    if (!StageHasRoom(stage)) continue;
    ++rooms;
    for (int joined : {0, 1}) {
      for (RosterEntry& r : roster) r.joined = static_cast<uint8_t>(joined);
      bossRoom = 1;
      currentStage = stage;
      RunStageSetup(stage);
      const bool fought = bossStages.count(stage) != 0 && joined == 0;
      EXPECT_EQ(bossRoom, fought ? 1 : 0) << "stage " << stage << ", everybody joined: " << joined;
    }
  }
  EXPECT_EQ(rooms, 438);

  // A stage without a room sets nothing up and leaves the flag as it was.
  bossRoom = 1;
  RunStageSetup(13);
  EXPECT_EQ(bossRoom, 1);
}

}  // namespace
