#include "world/items.h"

#include "platform/crt.h"
#include "world/pools.h"
#include "world/resources.h"

ItemRecord items[ITEM_COUNT];
int nextItemValue = 0;
int nextItemSlot = 0;

namespace {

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
  if (kind < 0 || kind >= static_cast<int>(sizeof looks / sizeof looks[0])) return nullptr;
  return &looks[kind];
}

constexpr float FLOATING_ITEM_VY = -0.111f;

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
  const int roll = platform::rand();
  h.vx = 3.0f - static_cast<float>(roll % 61) / 10.0f;
  h.vy = 0.0f;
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

// Falling, landing and drawing arrive with the items.
void UpdateItem(ItemRecord&) {}
void DrawItem(ItemRecord&) {}
