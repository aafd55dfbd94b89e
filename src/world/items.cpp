/*
 * Keeps the room's 64 item records and runs each item's life. SpawnItem takes a free slot, and
 * InitItem sets the item's look from the kind table, a random sideways throw, and either gravity
 * or floating. Each step, UpdateItem applies gravity and hands the body to the map collision.
 * DrawItem picks the frame by kind before drawing. nextItemValue and nextItemSlot are copied at
 * creation, so they must hold the treasure's values before it is spawned.
 */
#include "world/items.h"

#include "common/frame.h"
#include "platform/crt.h"
#include "save/run_state.h"
#include "world/draw_helpers.h"
#include "world/map_collision.h"
#include "world/pools.h"
#include "world/resources.h"

ItemRecord items[ITEM_COUNT];
int nextItemValue = 0;
int nextItemSlot = 0;

namespace {

// hitSize is the side of the square hit box and drawSize that of the picture; frameCount and
// animDivisor are copied into the header for drawing.
struct ItemLook {
  int* graphics;
  int drawSize;
  float hitSize;
  int frameCount;
  int animDivisor;
};

// Picture and sizes by ItemKind; kinds 12 to 15 share the treasure look.
const ItemLook* LookOf(int kind) {
  static const ItemLook looks[] = {
      {sheetItemlm, 32, 24.0f, 20, 1},  {sheetItemsm, 32, 24.0f, 20, 1},
      {sheetItemlb, 48, 36.0f, 20, 1},  {sheetItemsb, 48, 36.0f, 20, 1},
      {sheetItemf, 48, 36.0f, 20, 1},   {sheetItem1up, 48, 36.0f, 20, 1},
      {sheetTitem, 64, 46.0f, 4, 2},    {sheetRitem, 64, 46.0f, 4, 2},
      {sheetTitem, 64, 46.0f, 4, 2},    {sheetRitem, 64, 46.0f, 4, 2},
      {sheetItemrm, 32, 24.0f, 20, 1},  {sheetItemrb, 48, 36.0f, 20, 1},
      {sheetTakara, 48, 36.0f, 4, 1},   {sheetTakara, 48, 36.0f, 4, 1},
      {sheetTakara, 48, 36.0f, 4, 1},   {sheetTakara, 48, 36.0f, 4, 1},
      {sheetNitem, 64, 46.0f, 4, 2},
  };
  // Kinds outside the 17 entries give nullptr, and InitItem then leaves the header's picture
  // fields as they were.
  if (kind < 0 || kind >= static_cast<int>(sizeof looks / sizeof looks[0])) return nullptr;
  return &looks[kind];
}

// InitItem compares vy with this exactly, so only a caller passing this very float gets a floating
// item.
constexpr float FLOATING_ITEM_VY = -0.111f;
constexpr float MAX_FALL_SPEED = 10.0f;

}  // namespace

void InitItem(int slot, int kind, ItemRecord& item, float x, float y, float vy) {
  ObjectHeader& h = item.header;
  h.x = x;
  h.y = y;
  item.slot = slot;
  item.kind = kind;
  item.worth = nextItemValue;
  item.treasureSlot = nextItemSlot;
  if (const ItemLook* look = LookOf(kind)) {
    h.graphics = look->graphics;
    h.drawW = h.drawH = look->drawSize;
    h.hitW = h.hitH = look->hitSize;
    h.frameCount = look->frameCount;
    h.animDivisor = look->animDivisor;
    h.animFrame = 0;
  }
  // The roll is drawn even when a zero vy then clears vx. For a non-negative roll, roll % 61 runs
  // 0 to 60, so vx spans 3.0 down to -3.0 in steps of 0.1: roll 45 gives 3 - 4.5 = -1.5.
  const int roll = platform::rand();
  h.vx = 3.0f - static_cast<float>(roll % 61) / 10.0f;
  h.vy = 0.0f;
  // A zero fall speed drops the item straight down, still under gravity 0.4.
  if (vy == 0.0f) h.vx = 0.0f;
  h.airborne = 1;
  h.state = 1;
  h.onBlock = 0;
  if (vy == FLOATING_ITEM_VY) {
    h.gravity = 0.0f;
    h.fallSpeed = 0.0f;
    h.vx = 0.0f;
  } else {
    h.gravity = 0.4f;
    h.fallSpeed = vy;
  }
}

void SpawnItem(float x, float y, int kind, float vy) {
  const int slot = FindFreeItemSlot();
  if (slot < 0) return;
  InitItem(slot, kind, items[slot], x, y, vy);
}

bool IsUniqueItemKind(int kind) {
  switch (kind) {
    case ITEM_KIND_BIG_HEAL:
    case ITEM_KIND_EXTRA_LIFE:
    case ITEM_KIND_HP_UP:
    case ITEM_KIND_GAUGE_UP:
    case ITEM_KIND_TEAM_HP_UP:
    case ITEM_KIND_TEAM_GAUGE_UP:
    case ITEM_KIND_BIG_SUB_GAUGE:
    case ITEM_KIND_POWER_UP:
      return true;
    default:
      return false;
  }
}

void SpawnUniqueItem(int kind, float x, float y, float vy) {
  if (!IsUniqueItemKind(kind)) return;
  // Stages beyond the flag arrays have no record of a pickup: nothing there.
  if (currentStage < 0 || currentStage >= FLAGGED_STAGE_COUNT) return;
  // A kind without a flag row (negative index) spawns nothing.
  const int row = PickupFlagIndex(kind);
  if (row < 0 || stagePickupTaken[row][currentStage] != 0) return;
  SpawnItem(x, y, kind, vy);
}

void UpdateItem(ItemRecord& item) {
  ObjectHeader& h = item.header;
  // A floating item has gravity 0 and fall speed 0, so it stays put; one thrown with vy -4 rises
  // for 10 steps before falling.
  h.fallSpeed += h.gravity;
  if (h.fallSpeed > MAX_FALL_SPEED) h.fallSpeed = MAX_FALL_SPEED;
  h.vy = h.fallSpeed;
  // Once landed an item never slides again.
  if (h.airborne == 0) h.vx = 0.0f;
  // vx and vy go in by value, so clipping never writes back into the header's velocities; only
  // position, fall speed and the standing flags change.
  CollideBodyWithMap(h.x, h.y, h.fallSpeed, h.vx, h.vy, h.hitW, h.hitH, h.airborne, h.onBlock,
                     h.ridingBlock, BODY_ID_ITEM);
}

int ItemFrame(const ItemRecord& item) {
  const int kind = item.kind;
  if (kind == ITEM_KIND_TEAM_HP_UP || kind == ITEM_KIND_TEAM_GAUGE_UP) {
    // Their divisor is set with the kind; a record written by hand may hold 0.
    const int divisor = item.header.animDivisor > 0 ? item.header.animDivisor : 1;
    // With the table's divisor 2, the frame advances every second frame, cycling 0 to 3.
    return (frameCounter / divisor) % 4;
  }
  if ((kind >= ITEM_KIND_SMALL_HEAL && kind <= ITEM_KIND_EXTRA_LIFE) || kind == ITEM_KIND_SMALL_SUB_GAUGE ||
      kind == ITEM_KIND_BIG_SUB_GAUGE)
    return (item.slot * 13 + frameCounter) % 20;   // neighbours cycle out of step
  // Each treasure kind shows one still frame of the shared sheet: kind 14 shows frame 2.
  if (kind >= ITEM_KIND_TREASURE_FIRST && kind <= ITEM_KIND_TREASURE_LAST) return kind - ITEM_KIND_TREASURE_FIRST;
  return 0;
}

void DrawItem(ItemRecord& item) {
  // The frame is worked out afresh at each draw, replacing whatever InitItem set.
  item.header.animFrame = ItemFrame(item);
  DrawObject(item.header);
}
