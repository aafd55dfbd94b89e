// Items: pick-ups and treasure lying in the room.
#pragma once

#include "world/object_header.h"

constexpr int ITEM_COUNT = 64;

enum ItemKind : int {
  ITEM_KIND_SMALL_HEAL = 0,
  ITEM_KIND_SMALL_GAUGE = 1,
  ITEM_KIND_BIG_HEAL = 2,
  ITEM_KIND_BIG_GAUGE = 3,
  ITEM_KIND_FULL_RECOVERY = 4,
  ITEM_KIND_EXTRA_LIFE = 5,
  ITEM_KIND_HP_UP = 6,
  ITEM_KIND_GAUGE_UP = 7,
  ITEM_KIND_TEAM_HP_UP = 8,
  ITEM_KIND_TEAM_GAUGE_UP = 9,
  ITEM_KIND_SMALL_SUB_GAUGE = 10,
  ITEM_KIND_BIG_SUB_GAUGE = 11,
  ITEM_KIND_TREASURE_FIRST = 12,   // 12 to 15
  ITEM_KIND_TREASURE_LAST = 15,
  ITEM_KIND_POWER_UP = 16,
};

struct ItemRecord {
  ObjectHeader header;
  int slot = 0;
  int kind = 0;
  int worth = 0;          // nextItemValue when created: the score a treasure adds
  int treasureSlot = 0;   // nextItemSlot when created: stage x 10 + k
};

extern ItemRecord items[ITEM_COUNT];
// Stored by room set-up scripts before a treasure; every item copies both.
extern int nextItemValue;
extern int nextItemSlot;

// Creates an item centred on (x, y) in the lowest free slot; nothing (and no
// random number drawn) when all slots are in use. vy -0.111 makes it float
// in place; other values throw it with that fall speed.
void SpawnItem(float x, float y, int kind, float vy);
// The kinds a room places at most once per stage: 2, 5, 6, 7, 8, 9, 11, 16.
bool IsUniqueItemKind(int kind);
// SpawnItem for a once-per-stage kind whose pickup flag for currentStage is
// still 0; nothing for any other kind (kind 4 included) or a taken flag.
void SpawnUniqueItem(int kind, float x, float y, float vy);
void InitItem(int slot, int kind, ItemRecord& item, float x, float y, float vy);
// Gravity (fall speed capped at 10), then the body collision with the map and
// blocks; an item that has landed keeps no sideways speed.
void UpdateItem(ItemRecord& item);
// The frame by kind (cycling, blinking, the treasure's own, or 0), drawn
// under the blend mode in force.
int ItemFrame(const ItemRecord& item);
void DrawItem(ItemRecord& item);
