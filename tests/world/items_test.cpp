#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/app.h"
#include "platform/crt.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "world/blocks.h"
#include "world/items.h"
#include "world/resources.h"
#include "world_fixture.h"

namespace {

using worldtest::Rgb;

class ItemsTest : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Reset();
  }
  // Empty pools, no pickup taken, the generator at its first state.
  static void Reset() {
    for (ItemRecord& item : items) item = ItemRecord{};
    for (BlockRecord& block : blocks) block.header.state = 0;
    for (auto& row : stagePickupTaken)
      for (uint8_t& flag : row) flag = 0;
    platform::ResetRand();
  }
  void TearDown() override {
    for (int& cell : sheetTakara) cell = 0;
    WorldFixture::TearDown();
  }
  // A solid floor from y 320 (row 10) down across the grid.
  static void Floor() { SetCells(10, 14, 0, 319, MAP_CELL_SOLID); }
  static int ActiveItems() {
    int n = 0;
    for (const ItemRecord& item : items) n += item.header.state != 0;
    return n;
  }
};

TEST_F(ItemsTest, FallingFloatingAndThrownItems) {
  struct Case {
    const char* name;
    float vy;     // the spawn's vy
    float vx;     // written over the drawn vx after the spawn; NAN keeps it
    bool floor;
  };
  const Case cases[] = {
      {"floating", -0.111f, NAN, false},
      {"dropped", 0.0f, NAN, false},
      {"thrown up and sideways", -6.0f, 2.4f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    for (auto& row : stageMap)
      for (auto& cell : row) cell = MAP_CELL_EMPTY;
    if (c.floor) Floor();
    SpawnItem(200.0f, 250.0f, ITEM_KIND_SMALL_HEAL, c.vy);
    ItemRecord& item = items[0];
    ObjectHeader& h = item.header;
    if (!std::isnan(c.vx)) h.vx = c.vx;
    std::vector<float> xs{h.x}, ys{h.y}, falls;
    for (int frame = 0; frame < 60; ++frame) {
      UpdateItem(item);
      xs.push_back(h.x);
      ys.push_back(h.y);
      falls.push_back(h.fallSpeed);
    }
    if (c.vy == -0.111f) {
      // No gravity and no speed of its own: it stays where it was placed.
      for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(xs[i], 200.0f);
        EXPECT_EQ(ys[i], 250.0f);
      }
      EXPECT_EQ(h.vx, 0.0f);
    } else if (c.vy == 0.0f) {
      // Straight down, 0.4 faster every frame, never more than 10 a frame.
      EXPECT_EQ(h.vx, 0.0f);
      EXPECT_FLOAT_EQ(falls[0], 0.4f);
      EXPECT_FLOAT_EQ(falls[9], 4.0f);
      for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_EQ(xs[i], 200.0f);
        EXPECT_NEAR(ys[i] - ys[i - 1], falls[i - 1], 1e-3);
        EXPECT_LE(falls[i - 1], 10.0f);
      }
      EXPECT_EQ(falls.back(), 10.0f);
    } else {
      // Sideways at 2.4 a frame while in the air, then still on the floor
      // (hit box 24: its centre 12 above the floor's top, less the pixel).
      size_t landed = 0;
      for (size_t i = 1; i < ys.size() && landed == 0; ++i)
        if (ys[i] == 320.0f - 12.0f - 1.0f) landed = i;
      ASSERT_GT(landed, 10u);
      for (size_t i = 1; i < landed; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 2.4f, 1e-4);
      // Gravity's 0.4 does not reach the floor's cell in one step, so the
      // resting item sinks 0.4 and is put back on the next frame; its drawn
      // corner (int(y - 24)) never moves.
      for (size_t i = landed + 1; i < xs.size(); ++i) {
        EXPECT_EQ(xs[i], xs[landed]);
        EXPECT_EQ(ys[i], (i - landed) % 2 == 0 ? 307.0f : 307.4f);
      }
      EXPECT_EQ(h.airborne, 0);
      EXPECT_EQ(h.vx, 0.0f);
    }
  }
}

TEST_F(ItemsTest, UniqueItemsOnlyForTheirKindsAndOnlyUntilTaken) {
  currentStage = 123;
  for (int kind = 0; kind <= 16; ++kind) {
    SCOPED_TRACE(kind);
    Reset();
    currentStage = 123;
    SpawnUniqueItem(kind, 10.0f, 20.0f, -0.111f);
    const bool once = kind == 2 || kind == 5 || kind == 6 || kind == 7 || kind == 8 || kind == 9 ||
                      kind == 11 || kind == 16;
    EXPECT_EQ(IsUniqueItemKind(kind), once);
    EXPECT_EQ(ActiveItems(), once ? 1 : 0);
    if (once) {
      EXPECT_EQ(items[0].kind, kind);
    }
  }

  // A taken extra life places nothing and draws no random number; the next
  // stage's is still there. PlacePickup is the same rule.
  Reset();
  currentStage = 123;
  stagePickupTaken[PickupFlagIndex(ITEM_KIND_EXTRA_LIFE)][123] = 1;
  const uint32_t before = platform::GetRandState();
  SpawnUniqueItem(ITEM_KIND_EXTRA_LIFE, 10.0f, 20.0f, 0.0f);
  PlacePickup(ITEM_KIND_EXTRA_LIFE, 10.0f, 20.0f, 0.0f);
  EXPECT_EQ(ActiveItems(), 0);
  EXPECT_EQ(platform::GetRandState(), before);
  currentStage = 124;
  PlacePickup(ITEM_KIND_EXTRA_LIFE, 10.0f, 20.0f, 0.0f);
  EXPECT_EQ(ActiveItems(), 1);

  // Stages beyond the flag arrays have no pickups.
  for (int stage : {-1, FLAGGED_STAGE_COUNT}) {
    Reset();
    currentStage = stage;
    SpawnUniqueItem(ITEM_KIND_BIG_HEAL, 10.0f, 20.0f, 0.0f);
    EXPECT_EQ(ActiveItems(), 0) << stage;
  }
}

TEST_F(ItemsTest, FrameByKind) {
  frameCounter = 5;
  for (int i = 0; i < 5; ++i) SpawnItem(0.0f, 0.0f, ITEM_KIND_SMALL_HEAL, 0.0f);
  // Neighbouring small heals are 13 frames apart on the 20-frame cycle.
  EXPECT_EQ(ItemFrame(items[3]), (3 * 13 + 5) % 20);
  EXPECT_EQ(ItemFrame(items[4]), (4 * 13 + 5) % 20);
  EXPECT_EQ((ItemFrame(items[4]) - ItemFrame(items[3]) + 20) % 20, 13);

  struct Case {
    int kind;
    int frame;   // with frameCounter 7, in slot 0
  };
  frameCounter = 7;
  const Case cases[] = {
      {ITEM_KIND_SMALL_HEAL, 7},   {ITEM_KIND_BIG_SUB_GAUGE, 7}, {ITEM_KIND_TEAM_HP_UP, 3},
      {ITEM_KIND_TEAM_GAUGE_UP, 3}, {ITEM_KIND_HP_UP, 0},        {ITEM_KIND_POWER_UP, 0},
      {12, 0},                     {13, 1},                      {14, 2},
      {15, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Reset();
    SpawnItem(0.0f, 0.0f, c.kind, 0.0f);
    DrawItem(items[0]);
    EXPECT_EQ(items[0].header.animFrame, c.frame);
  }
}

TEST_F(ItemsTest, TreasureIsDrawnWithItsOwnCellAtItsCorner) {
  // Cell 1 of the treasure sheet: a white 48 x 48 square; the others nothing.
  const std::vector<uint32_t> white(48 * 48, Rgb(255, 255, 255));
  for (int& cell : sheetTakara) cell = -1;
  sheetTakara[1] = LoadPicture("effect/t.bmp", 48, 48, white);
  cameraX = 30.0f;
  SpawnItem(130.9f, 50.2f, ITEM_KIND_TREASURE_FIRST + 1, 0.0f);
  Fill(0);
  DrawItem(items[0]);
  const auto lit = LitPixels(0);
  ASSERT_EQ(lit.size(), 48u * 48u);
  EXPECT_EQ(*lit.begin(), std::make_pair(76, 26));   // (130.9 - 24 - 30, 50.2 - 24)

  // Another treasure kind picks another (empty) cell.
  Fill(0);
  items[0].kind = ITEM_KIND_TREASURE_FIRST + 2;
  DrawItem(items[0]);
  EXPECT_TRUE(LitPixels(0).empty());
}

}  // namespace
