/*
 * Checks how slots are handed out in the object pools. Items go to the lowest free slot, the shot
 * and enemy-bullet rings each hold back their last slot, enemy slots stop at 126, and the
 * stage-object cursor moves to the next free slot or stays put. SetUp empties the pools, puts
 * every ring index and cursor back at 0 and resets the generator, so random draws start from the
 * same sequence in each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/stage_objects.h"
#include "platform/crt.h"
#include "player/player.h"
#include "player/shots.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/items.h"
#include "world/pools.h"
#include "world/room.h"

namespace {

class PoolsTest : public ::testing::Test {
 protected:
  // Items are reset whole, but enemies and stage objects have only their state cleared.
  void SetUp() override {
    for (ItemRecord& item : items) item = ItemRecord{};
    for (EnemyRecord& enemy : enemies) enemy.header.state = 0;
    for (StageObjectRecord& object : stageObjects) object.header.state = 0;
    shotRingIndex = 0;
    enemyBulletRingIndex = 0;
    stageObjectCursor = 0;
    lastEnemyIndex = 0;
    platform::ResetRand();
  }
};

TEST_F(PoolsTest, FullItemPoolSpawnsNothingAndDrawsNoRandomNumber) {
  // Fills the pool in order, each spawn taking slot i.
  for (int i = 0; i < ITEM_COUNT; ++i) SpawnItem(10.0f * i, 20.0f, ITEM_KIND_SMALL_HEAL, -3.0f);
  for (int i = 0; i < ITEM_COUNT; ++i) {
    ASSERT_EQ(items[i].header.state, 1);
    ASSERT_EQ(items[i].slot, i);
  }
  // Takes a byte snapshot of the pool and of the generator state: a spawn into a full pool must
  // change neither, so the pool is found full before any number is drawn.
  std::vector<unsigned char> before(sizeof items);
  std::memcpy(before.data(), items, sizeof items);
  const uint32_t randBefore = platform::GetRandState();

  SpawnItem(500.0f, 60.0f, ITEM_KIND_BIG_HEAL, 0.0f);

  EXPECT_EQ(platform::GetRandState(), randBefore);
  EXPECT_EQ(std::memcmp(before.data(), items, sizeof items), 0);
}

TEST_F(PoolsTest, ItemTakesLowestFreeSlotAndOneRandomNumber) {
  items[0].header.state = 1;
  items[2].header.state = 1;
  nextItemValue = 500;
  nextItemSlot = 101;
  // Slots 0 and 2 are taken, so the item goes into slot 1 and picks up the value and slot set just
  // above.
  SpawnItem(64.0f, 100.0f, ITEM_KIND_TREASURE_FIRST + 1, -6.0f);
  const ItemRecord& item = items[1];
  EXPECT_EQ(item.header.state, 1);
  EXPECT_EQ(item.worth, 500);
  EXPECT_EQ(item.treasureSlot, 101);
  EXPECT_EQ(item.header.fallSpeed, -6.0f);
  EXPECT_EQ(item.header.gravity, 0.4f);
  // The first value of the generator is 41: 3 - (41 % 61) / 10.
  EXPECT_EQ(item.header.vx, 3.0f - 41.0f / 10.0f);
  EXPECT_EQ(platform::rand(), 18467);   // exactly one number was drawn

  // Slots 0 to 2 are now taken, so this item lands in slot 3; with this fall speed it is given no
  // motion at all.
  SpawnItem(0.0f, 0.0f, ITEM_KIND_SMALL_HEAL, -0.111f);   // floats in place
  EXPECT_EQ(items[3].header.vx, 0.0f);
  EXPECT_EQ(items[3].header.gravity, 0.0f);
  EXPECT_EQ(items[3].header.fallSpeed, 0.0f);
}

TEST_F(PoolsTest, RingsWrapBeforeTheirLastSlot) {
  std::vector<int> shotSlots, bulletSlots;
  for (int i = 0; i < 2 * SHOT_COUNT; ++i) {
    shotSlots.push_back(shotRingIndex);
    AdvanceShotRingIndex();
  }
  for (int i = 0; i < 2 * ENEMY_BULLET_COUNT; ++i) {
    bulletSlots.push_back(enemyBulletRingIndex);
    AdvanceEnemyBulletRingIndex();
  }
  // Each ring goes back to 0 after its next-to-last slot, so slots 255 and 1023 are never given
  // out.
  EXPECT_EQ(shotSlots[254], 254);
  EXPECT_EQ(shotSlots[255], 0);   // the 256th shot goes into slot 0 again
  EXPECT_EQ(bulletSlots[1022], 1022);
  EXPECT_EQ(bulletSlots[1023], 0);
  for (int s : shotSlots) EXPECT_LT(s, 255);
  for (int s : bulletSlots) EXPECT_LT(s, 1023);
}

TEST_F(PoolsTest, EnemySlotsAbove126AreNeverHandedOut) {
  // From a room begin the first enemy takes slot 1; waiting and fading
  // records count as free.
  EXPECT_EQ(TakeEnemySlot(), 1);
  enemies[2].header.state = ENEMY_STATE_ACTIVE;
  enemies[3].header.state = ENEMY_STATE_WAITING;
  // Slot 2 is active and skipped; slot 3 is waiting and is taken.
  EXPECT_EQ(TakeEnemySlot(), 3);

  // The search starts just after lastEnemyIndex, here at 126.
  lastEnemyIndex = 125;
  enemies[126].header.state = ENEMY_STATE_ACTIVE;
  EXPECT_EQ(TakeEnemySlot(), 0);   // wraps past 126, never to 127

  for (int i = 0; i < ENEMY_SLOTS_HANDED_OUT; ++i) enemies[i].header.state = ENEMY_STATE_ACTIVE;
  lastEnemyIndex = 40;
  EXPECT_EQ(TakeEnemySlot(), 40);   // all active: the walk comes round and overwrites
  EXPECT_EQ(lastEnemyIndex, 40);
  // Over many calls with the pool full, every slot given out stays below the limit.
  for (int i = 0; i < 1000; ++i) EXPECT_LT(TakeEnemySlot(), ENEMY_SLOTS_HANDED_OUT);
}

TEST_F(PoolsTest, StageObjectCursorFindsTheNextFreeSlotOrStays) {
  stageObjectCursor = 254;
  stageObjects[254].header.state = 1;
  stageObjects[255].header.state = 1;
  // Slots 254 and 255 are busy, so the cursor wraps to 0.
  AdvanceStageObjectCursor();
  EXPECT_EQ(stageObjectCursor, 0);

  for (StageObjectRecord& object : stageObjects) object.header.state = 1;
  stageObjectCursor = 17;
  // With every slot busy, the cursor comes back to where it began.
  AdvanceStageObjectCursor();
  EXPECT_EQ(stageObjectCursor, 17);
}

TEST_F(PoolsTest, AStageObjectCursorOutsideThePoolIsBroughtBackToSlot0) {
  for (int bad : {-1, STAGE_OBJECT_COUNT, INT_MIN, INT_MAX}) {
    stageObjectCursor = bad;
    // Any cursor outside the pool is treated as 0: it is read as slot 0 and stored as 0.
    EXPECT_EQ(&StageObjectAtCursor(), &stageObjects[0]) << bad;
    EXPECT_EQ(stageObjectCursor, 0) << bad;

    stageObjectCursor = bad;
    stageObjects[0].header.state = 1;
    // Advancing from a bad cursor starts at 0, finds slot 0 busy and moves on to 1.
    AdvanceStageObjectCursor();
    EXPECT_EQ(stageObjectCursor, 1) << bad;
    stageObjects[0].header.state = 0;
  }
}

TEST_F(PoolsTest, LinkingFillsEveryTableInSlotOrder) {
  // Each record gets pointer tables into the other pools; the checks sample first, middle and last
  // slots.
  LinkObjectPools();
  for (const PlayerRecord& p : players) {
    EXPECT_EQ(p.blockLinks[255], &blocks[255]);
    EXPECT_EQ(p.enemyLinks[7], &enemies[7]);
    EXPECT_EQ(p.itemLinks[63], &items[63]);
    EXPECT_EQ(p.shotLinks[255], &shots[255]);
    EXPECT_EQ(p.enemyBulletLinks[1023], &enemyBullets[1023]);
    EXPECT_EQ(p.stageObjectLinks[0], &stageObjects[0]);
  }
  EXPECT_EQ(enemies[126].playerRefs[1], &players[1]);
  EXPECT_EQ(enemies[0].enemyBulletRefs[1000], &enemyBullets[1000]);
  EXPECT_EQ(enemies[255].stageObjectRefs[3], &stageObjects[3]);
  EXPECT_EQ(enemyBullets[1023].enemies[255], &enemies[255]);
  EXPECT_EQ(stageObjects[9].shots[200], &shots[200]);
  EXPECT_EQ(stageObjects[9].player2, &players[1]);
  EXPECT_EQ(shots[3].playerLinks[0], &players[0]);
  EXPECT_EQ(blocks[3].playerLinks[1], &players[1]);
}

}  // namespace
