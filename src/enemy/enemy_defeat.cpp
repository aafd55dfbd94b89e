// The defeat of an enemy and what it drops.
#include "enemy/enemy_damage.h"
#include "enemy/enemies.h"
#include "enemy/enemy_kinds.h"
#include "enemy/spawn.h"
#include "common/frame.h"
#include "common/run_values.h"
#include "platform/crt.h"
#include "player/character_multipliers.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/clear_rank.h"
#include "world/effects.h"
#include "world/items.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

// A row with this class drops only from DefeatBoss, and RollEnemyDrops turns it into one
// full-recovery item without consulting the table.
constexpr int BOSS_DROP_CLASS = 17;
// Malko's drop class depends on its waveMode: 0 gives class 8 and anything else gives class 4,
// overriding its row's class.
constexpr int MALKO_WAVE_DROP_CLASS = 4;
constexpr int MALKO_STILL_DROP_CLASS = 8;
// Sempra beaten on this stage sets record 23 and the cleared mark of the current difficulty; on
// any other stage it sets record 25.
constexpr int LAST_BOSS_STAGE = 2001;
// Handed to SpawnEnemy together with AI_CLASS_DEFEATED_BODY for the body left in the room.
constexpr int DEFEATED_BODY_HP = 3500;

// One range of a drop row: the bound r must be below (times the luck), the
// items in spawn order (-1 ends the list). A bound of 100 with `rest` set
// admits whatever no earlier range admitted.
struct DropRange {
  int bound;
  bool rest;
  int items[8];
};

// One row per (dropClass, melee) pair; only the first rangeCount entries of ranges are read, in
// order, so a smaller bound wins over a larger one.
struct DropRow {
  int dropClass;
  uint8_t melee;
  DropRange ranges[8];
  int rangeCount;
};

constexpr int E = -1;   // ends an item list
// A range with rest set admits any r before its bound is compared, so its bound value is never
// read.
constexpr int REST = 0;

// The drop table: the first range whose bound admits r gives its items.
const DropRow DROP_ROWS[] = {
    {1, 0, {{20, false, {1, E}}}, 1},
    {1, 1, {{10, false, {0, E}}, {16, false, {10, E}}, {40, false, {1, E}}}, 3},
    {2, 0, {{5, false, {3, E}}, {30, false, {1, E}}}, 2},
    {2, 1, {{10, false, {0, 1, E}}, {20, false, {3, 1, E}}, {30, false, {10, 1, 1, E}}, {50, false, {1, 1, E}},
            {70, false, {1, E}}}, 5},
    {3, 0, {{10, false, {3, 1, E}}, {30, false, {1, 1, E}}, {50, false, {1, E}}}, 3},
    {3, 1, {{10, false, {0, 1, 1, E}}, {15, false, {0, 1, E}}, {30, false, {10, 1, 1, E}}, {50, false, {1, 1, E}},
            {REST, true, {1, E}}}, 5},
    {4, 0, {{10, false, {3, E}}, {20, false, {1, 1, 1, E}}, {50, false, {1, E}}}, 3},
    {4, 1, {{7, false, {2, 1, E}}, {15, false, {0, 1, E}}, {20, false, {11, E}}, {30, false, {3, 1, 10, E}},
            {50, false, {1, 1, 1, E}}, {REST, true, {1, 1, E}}}, 6},
    {5, 0, {{10, false, {3, 1, 1, 1, E}}, {30, false, {1, 1, 1, E}}, {70, false, {1, 1, E}}}, 3},
    {5, 1, {{2, false, {11, 11, 11, 2, 2, 2, E}}, {4, false, {11, 11, 2, 2, E}}, {8, false, {2, 1, 0, 10, E}},
            {16, false, {0, 1, 0, 10, E}}, {30, false, {3, 1, 1, 1, E}}, {50, false, {1, 1, 1, E}},
            {REST, true, {1, 1, E}}}, 7},
    {6, 0, {{20, false, {3, 1, 1, E}}, {40, false, {1, 1, 1, E}}, {80, false, {1, 1, E}}}, 3},
    {6, 1, {{3, false, {11, 11, 11, 2, 2, 2, E}}, {6, false, {11, 11, 11, 2, 2, E}}, {10, false, {11, 2, 3, 0, E}},
            {16, false, {10, 10, 0, 0, 0, E}}, {40, false, {10, 3, 1, 3, E}}, {70, false, {1, 1, 1, E}},
            {REST, true, {1, 1, E}}}, 7},
    {7, 0, {{30, false, {3, 1, 1, 1, E}}, {60, false, {1, 1, 1, E}}, {80, false, {1, 1, E}}}, 3},
    {7, 1, {{4, false, {11, 11, 11, 2, 2, 2, E}}, {8, false, {11, 11, 11, 11, 2, 2, E}},
            {13, false, {11, 10, 2, 3, 0, E}}, {23, false, {10, 0, 3, 0, 10, E}}, {40, false, {3, 1, 3, 1, E}},
            {70, false, {3, 1, 1, E}}, {REST, true, {1, 1, 1, E}}}, 7},
    {8, 0, {{30, false, {3, 3, 1, E}}, {60, false, {3, 1, 1, E}}, {80, false, {1, 1, E}}}, 3},
    {8, 1, {{5, false, {11, 11, 11, 2, 2, 2, 2, E}}, {10, false, {11, 11, 2, 2, 2, E}},
            {17, false, {11, 11, 2, 3, 0, E}}, {30, false, {11, 0, 3, 0, E}}, {48, false, {10, 3, 0, 3, E}},
            {70, false, {3, 1, 1, E}}, {REST, true, {1, 1, 1, E}}}, 7},
};

// Class 14 skips the table: only a melee kill with r below 5 (5 draws in 100) drops the extra
// life, and luck does not scale it.
constexpr int EXTRA_LIFE_CLASS = 14;
constexpr int EXTRA_LIFE_BOUND = 5;

// Returns the first range of the first matching row that admits r, or nullptr. Example: class 1,
// not melee, r = 25. With luck 1.0, 25 < 20 fails and nothing drops; with luck 1.3, 25 < 26 admits
// it and one item 1 drops.
const DropRange* FindRange(int dropClass, uint8_t melee, int r, float luck) {
  for (const DropRow& row : DROP_ROWS) {
    if (row.dropClass != dropClass || row.melee != melee) continue;
    for (int k = 0; k < row.rangeCount; ++k) {
      const DropRange& range = row.ranges[k];
      // Compared in double precision: a luck of 1.2 turns the bound 20 into
      // 24.0000005, which admits r = 24.
      if (range.rest || static_cast<double>(r) < static_cast<double>(luck) * static_cast<double>(range.bound))
        return &range;
    }
    // Only the first matching row is searched; if r passes all its ranges, the result is no drop.
    return nullptr;
  }
  return nullptr;
}

// Throws at most eight items and stops early at E. Each item appears 8 px above the enemy's centre
// with its own random vertical speed.
void ThrowItems(const EnemyRecord& enemy, const int* list) {
  for (int k = 0; k < 8 && list[k] != E; ++k) {
    // rand() % 20 gives 0 to 19, so vy runs from -7.0 up to -5.1 in steps of 0.1.
    const float vy = static_cast<float>(platform::rand() % 20) / 10.0f - 7.0f;
    SpawnItem(enemy.header.x, enemy.header.y - 8.0f, list[k], vy);
  }
}

// The extra-life item of class 14, for a melee kill only and never scaled.
const int EXTRA_LIFE_ITEMS[] = {ITEM_KIND_EXTRA_LIFE, E};
const int FULL_RECOVERY_ITEMS[] = {ITEM_KIND_FULL_RECOVERY, E};

// Makes six star effects. The first three sit 120 degrees apart and turn 3 degrees each frame with
// frameCounter; the last three take random angles.
void SpawnBursts(const EnemyRecord& enemy) {
  const float x = enemy.header.x;
  const float y = enemy.header.y;
  for (int k = 0; k < 3; ++k) {
    // 10 to 17 over 10: a speed factor from 1.0 to 1.7, with scales from 0.9 to 1.2.
    const float s = static_cast<float>(platform::rand() % 8 + 10) / 10.0f;
    const float scale = static_cast<float>(platform::rand() % 4 + 9) / 10.0f;
    const float angle = static_cast<float>(frameCounter * 3) + static_cast<float>(120 * k);
    SpawnEffectEx(x, y, angle, scale, sheetR2star, 3.2f * s, -0.1f * s, 4, 0, 0);
  }
  for (int k = 0; k < 3; ++k) {
    // A factor from 0.4 to 1.8 and, on the next line, a scale from 0.8 to 1.2.
    const float s = static_cast<float>(platform::rand() % 15 + 4) / 10.0f;
    const float scale = static_cast<float>(platform::rand() % 5 + 8) / 10.0f;
    const float angle = static_cast<float>(platform::rand() % 360);
    SpawnEffectEx(x, y, angle, scale, sheetR2star, 3.2f * s, -0.1f * s, 4, 0, 0);
  }
}

// Ids outside 0 to BOSS_RECORD_COUNT - 1 are ignored, so a row's bossMember never writes outside
// bossDefeated.
void MarkDefeated(int id) {
  if (id >= 0 && id < BOSS_RECORD_COUNT) bossDefeated[id] = 1;
}

// The victory over a boss: its record (or the practice rank), the cleared
// bullets, and the defeated body that stands in the room.
void DefeatBoss(EnemyRecord& enemy, const EnemyKindRow& row, uint8_t meleeKill) {
  const int kind = enemy.enemyKind;
  // In practice no drops are rolled, no record is marked and nothing is saved, but the defeated
  // body below still appears.
  if (bossPractice != 0) {
    RecordPracticeRank();   // it clears the bullets itself
  } else {
    if (row.dropClass == BOSS_DROP_CLASS) RollEnemyDrops(enemy, BOSS_DROP_CLASS, meleeKill);
    if (kind == ENEMY_KIND_DWESKA) {
      MarkDefeated(26);
      if (bossVariantFlag != 0) MarkDefeated(13);
    } else if (kind == ENEMY_KIND_SEMPRA) {
      if (currentStage == LAST_BOSS_STAGE) {
        MarkDefeated(23);
        if (difficulty < DIFFICULTY_COUNT) gameClearedAt[difficulty] = 1;
      } else {
        MarkDefeated(25);
      }
    } else {
      MarkDefeated(row.bossMember);
    }
    // Saved after the marks above, so the file holds this victory.
    SaveBossData();
    ClearBulletsAndHelpers();
  }
  // The body's class makes ShotsPassThrough true, so later shots go through it.
  SpawnEnemy(enemy.header.x - 14.0f, enemy.header.y - 14.0f, kind, 0, 1, AI_CLASS_DEFEATED_BODY, DEFEATED_BODY_HP,
             1, 0.0f, 0.0f, 60.0f, 17.0f, 0.0f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 3, 0, 0);
}

}  // namespace

// r is drawn before the class is checked, so every call uses exactly one draw, even for class 17.
// Luck is characterMultipliers[15].
void RollEnemyDrops(EnemyRecord& enemy, int dropClass, uint8_t meleeKill) {
  const int r = platform::rand() % 100;
  const float luck = characterMultipliers[15];
  if (dropClass == BOSS_DROP_CLASS) {
    ThrowItems(enemy, FULL_RECOVERY_ITEMS);
    return;
  }
  if (dropClass == EXTRA_LIFE_CLASS) {
    if (meleeKill != 0 && r < EXTRA_LIFE_BOUND) ThrowItems(enemy, EXTRA_LIFE_ITEMS);
    return;
  }
  // meleeKill is narrowed to 0 or 1 to match DropRow::melee. Classes with no row drop nothing.
  if (const DropRange* range = FindRange(dropClass, meleeKill != 0 ? 1 : 0, r, luck)) ThrowItems(enemy, range->items);
}

// Bursts come first for every kind. Then exactly one of three paths runs: boss, ice block A (which
// drops nothing), or table drops. The record is freed last.
void DefeatEnemy(EnemyRecord& enemy, uint8_t meleeKill) {
  SpawnBursts(enemy);
  const int kind = enemy.enemyKind;
  const EnemyKindRow* row = FindEnemyKind(kind);
  if (IsBossKind(kind)) {
    // A boss kind with no kind row gets no record and no defeated body.
    if (row != nullptr) DefeatBoss(enemy, *row, meleeKill);
  } else if (kind == ENEMY_KIND_ICE_BLOCK_A) {
    // The ice stays where it was, as a block that falls.
    SpawnBlock(enemy.header.x - 32.0f, enemy.header.y - 32.0f, 12, 1, 0.0f, 0.0f, 13.0f, 7.0f, 0.0f, 0.3f, 0.0f,
               0.0f, 0.0f, 0.0f, 0, 0.0f, 0, 1, 0, 1);
  } else if (row != nullptr && row->dropClass != DROP_CLASS_NONE) {
    int dropClass = row->dropClass;
    if (kind == ENEMY_KIND_MALKO) dropClass = enemy.waveMode == 0 ? MALKO_STILL_DROP_CLASS : MALKO_WAVE_DROP_CLASS;
    RollEnemyDrops(enemy, dropClass, meleeKill);
  }
  // Set after every spawn above has read this enemy's position.
  enemy.header.state = ENEMY_STATE_FREE;
}
