/*
 * Keeps the cursors that choose where each pool's next record goes, and wires every record to the
 * players and to the pools it scans. LinkObjectPools fills the pointer tables once. Shots and
 * enemy bullets step through rings, stage objects move a cursor on to a free slot, and enemies
 * walk from the last slot they took. Items, effects and blocks take the lowest slot whose state
 * byte is 0. The cursors are globals that the spawning code reads and writes too.
 */
#include "world/pools.h"

#include <initializer_list>

#include "world/blocks.h"
#include "world/effects.h"
#include "world/enemy_bullet_record.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/player_record.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

int shotRingIndex = 0;
int enemyBulletRingIndex = 0;
int stageObjectCursor = 0;
int lastEnemyIndex = 0;
int lastBlockIndex = 0;

namespace {
// Set only by LinkObjectPools and never cleared again.
bool poolsLinked = false;

template <typename Record, int N>
int FindFirstFree(const Record (&records)[N]) {
  for (int slot = 0; slot < N; ++slot)
    if (records[slot].header.state == 0) return slot;
  return -1;
}
}  // namespace

// Each record's tables are written front to back, one record after the
// other, so the megabytes of pointers are filled in memory order (filling the
// bullets' enemy tables enemy by enemy would sweep all 1024 bullets 256 times).
void LinkObjectPools() {
  PlayerRecord* const one = &players[0];
  PlayerRecord* const two = &players[1];
  for (PlayerRecord* player : {one, two}) {
    for (int i = 0; i < BLOCK_COUNT; ++i) player->blockLinks[i] = &blocks[i];
    for (int i = 0; i < ENEMY_COUNT; ++i) player->enemyLinks[i] = &enemies[i];
    for (int i = 0; i < ITEM_COUNT; ++i) player->itemLinks[i] = &items[i];
    for (int i = 0; i < SHOT_COUNT; ++i) player->shotLinks[i] = &shots[i];
    for (int i = 0; i < ENEMY_BULLET_COUNT; ++i) player->enemyBulletLinks[i] = &enemyBullets[i];
    for (int i = 0; i < STAGE_OBJECT_COUNT; ++i) player->stageObjectLinks[i] = &stageObjects[i];
  }
  for (BlockRecord& block : blocks) {
    block.playerLinks[0] = one;
    block.playerLinks[1] = two;
  }
  for (EnemyRecord& enemy : enemies) {
    enemy.playerRefs[0] = one;
    enemy.playerRefs[1] = two;
    for (int s = 0; s < SHOT_COUNT; ++s) enemy.shotRefs[s] = &shots[s];
    for (int b = 0; b < ENEMY_BULLET_COUNT; ++b) enemy.enemyBulletRefs[b] = &enemyBullets[b];
    for (int t = 0; t < ITEM_COUNT; ++t) enemy.itemRefs[t] = &items[t];
    for (int o = 0; o < STAGE_OBJECT_COUNT; ++o) enemy.stageObjectRefs[o] = &stageObjects[o];
  }
  for (EnemyBulletRecord& bullet : enemyBullets) {
    for (int i = 0; i < ENEMY_COUNT; ++i) bullet.enemies[i] = &enemies[i];
    bullet.player1 = one;
    bullet.player2 = two;
  }
  for (StageObjectRecord& object : stageObjects) {
    object.player1 = one;
    object.player2 = two;
    for (int s = 0; s < SHOT_COUNT; ++s) object.shots[s] = &shots[s];
  }
  for (ShotRecord& shot : shots) {
    shot.playerLinks[0] = one;
    shot.playerLinks[1] = two;
  }
  poolsLinked = true;
}

bool ArePoolsLinked() { return poolsLinked; }

void AdvanceShotRingIndex() {
  // The ring wraps at SHOT_COUNT - 2: index 253 steps to 254, and 254 or anything above it goes
  // back to 0. The top slot is never reached by the ring.
  shotRingIndex = shotRingIndex >= SHOT_COUNT - 2 ? 0 : shotRingIndex + 1;
}

void AdvanceEnemyBulletRingIndex() {
  enemyBulletRingIndex = enemyBulletRingIndex >= ENEMY_BULLET_COUNT - 2 ? 0 : enemyBulletRingIndex + 1;
}

StageObjectRecord& StageObjectAtCursor() {
  // The corrected value is written back to the global, so later reads see it repaired too.
  if (stageObjectCursor < 0 || stageObjectCursor >= STAGE_OBJECT_COUNT) stageObjectCursor = 0;
  return stageObjects[stageObjectCursor];
}

void AdvanceStageObjectCursor() {
  // A free slot under the cursor is kept, so calling this again without a spawn in between does
  // not move the cursor.
  if (StageObjectAtCursor().header.state == 0) return;
  const int start = stageObjectCursor;
  for (int step = 1; step < STAGE_OBJECT_COUNT; ++step) {
    // Starts at the slot after the cursor and wraps with the modulo, visiting every other slot
    // once before the pool is taken as full.
    const int slot = (start + step) % STAGE_OBJECT_COUNT;
    if (stageObjects[slot].header.state == 0) {
      stageObjectCursor = slot;
      return;
    }
  }
  // A full pool: the cursor stays on the slot just filled.
  stageObjectCursor = start;
}

int TakeEnemySlot() {
  int slot = lastEnemyIndex + 1;
  // A negative or past-the-end lastEnemyIndex starts the walk at slot 0.
  if (slot >= ENEMY_SLOTS_HANDED_OUT || slot < 0) slot = 0;
  // Waiting (-1) and fading (2) records count as free and are overwritten.
  // When all 127 are active the walk comes round to lastEnemyIndex's slot.
  for (int step = 0; step < ENEMY_SLOTS_HANDED_OUT - 1; ++step) {
    // Only the active state stops a slot from being taken. The step bound keeps the walk to one
    // lap.
    if (enemies[slot].header.state != ENEMY_STATE_ACTIVE) break;
    slot = slot + 1 >= ENEMY_SLOTS_HANDED_OUT ? 0 : slot + 1;
  }
  lastEnemyIndex = slot;
  return slot;
}

int FindFreeItemSlot() { return FindFirstFree(items); }
int FindFreeEffectSlot() { return FindFirstFree(effects); }
int FindFreeBlockSlot() { return FindFirstFree(blocks); }
