// The room set-up handlers of stages 1 to 689, run in census mode (room begin
// then does nothing), so what they write can be read straight back: the
// header values, the boss-room flag, the registered treasure slots and the
// items they create.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "stages/stage_table.h"
#include "world/items.h"
#include "world/room.h"

namespace {

struct TreasureCount {
  int stage;
  int count;
};

// The number of treasure slots of every room of areas 0 to 68, as the room
// tables list it (independent of the rooms' own treasure lines).
constexpr TreasureCount kTreasureCounts[] = {
    {1, 0},   {10, 0},  {11, 2},  {12, 2},  {20, 2},  {21, 2},  {22, 0},  {30, 1},
    {31, 2},  {40, 1},  {41, 2},  {42, 1},  {50, 2},  {51, 1},  {52, 1},  {53, 2},
    {60, 2},  {70, 2},  {71, 2},  {80, 1},  {81, 0},  {82, 0},  {90, 0},  {91, 0},
    {92, 1},  {100, 2}, {101, 2}, {110, 2}, {120, 1}, {130, 1}, {131, 2}, {132, 2},
    {133, 1}, {140, 1}, {141, 0}, {142, 1}, {150, 1},
    {160, 2}, {161, 0}, {162, 0}, {170, 2}, {171, 2}, {172, 0}, {173, 0}, {174, 0},
    {175, 0}, {176, 0}, {177, 0}, {180, 2}, {181, 1}, {182, 0}, {183, 0}, {190, 3},
    {191, 1}, {200, 1}, {201, 1}, {202, 1}, {210, 2}, {220, 1}, {230, 2}, {231, 2},
    {232, 0}, {240, 1}, {241, 0}, {242, 1}, {250, 2}, {251, 0}, {252, 0}, {253, 0},
    {260, 2}, {270, 1}, {271, 1}, {272, 2},
    {280, 3}, {281, 3}, {282, 1}, {283, 1}, {290, 2}, {291, 2}, {292, 2}, {293, 4},
    {300, 1}, {301, 0}, {302, 0}, {310, 2}, {320, 3}, {330, 3}, {331, 2}, {340, 2},
    {341, 3}, {342, 3},
    {350, 2}, {360, 7}, {370, 1}, {371, 0}, {372, 0}, {380, 4}, {381, 3}, {390, 1},
    {391, 2}, {400, 1}, {401, 0}, {402, 0}, {410, 1}, {420, 0}, {430, 2}, {431, 3},
    {440, 1},
    {450, 3}, {451, 3}, {452, 0}, {453, 3}, {460, 1}, {461, 1}, {462, 0}, {470, 4},
    {471, 2}, {480, 4}, {490, 1}, {491, 3}, {492, 1}, {500, 3}, {501, 5}, {510, 3},
    {511, 1}, {512, 0}, {513, 0}, {520, 2},
    {530, 1}, {540, 2}, {550, 1}, {560, 2}, {570, 2}, {571, 1}, {572, 1}, {580, 2},
    {590, 1}, {600, 3}, {610, 2}, {611, 1}, {620, 1}, {621, 1}, {622, 1},
    {630, 1}, {631, 0}, {640, 1}, {641, 1}, {642, 1}, {650, 1}, {651, 2}, {660, 2},
    {661, 0}, {662, 0}, {670, 1}, {671, 0}, {672, 0}, {680, 1},
};

class Rooms0001To0689Test : public ::testing::Test {
 protected:
  void SetUp() override {
    table.fill(nullptr);
    RegisterRooms0001To0689(table.data());
    censusMode = 1;
    difficulty = 0;
    bossPractice = 0;
    lives = 3;
    for (RosterEntry& member : roster) member.joined = 0;
    std::memset(treasureSlots, 0, sizeof treasureSlots);
    std::memset(stagePickupTaken, 0, sizeof stagePickupTaken);
    ClearItems();
  }
  void TearDown() override {
    censusMode = 0;
    bossPractice = 0;
    for (RosterEntry& member : roster) member.joined = 0;
    std::memset(treasureSlots, 0, sizeof treasureSlots);
    ClearItems();
  }

  static void ClearItems() {
    for (ItemRecord& item : items) item.header.state = 0;
  }
  void Run(int stage) {
    ASSERT_NE(table[stage], nullptr) << "stage " << stage;
    currentStage = stage;
    table[stage]();
  }
  // Kinds of the items in the pool, in slot order.
  static std::vector<int> ItemKinds() {
    std::vector<int> kinds;
    for (const ItemRecord& item : items) {
      if (item.header.state != 0) kinds.push_back(item.kind);
    }
    return kinds;
  }

  std::array<StageSetupFunction, STAGE_TABLE_SIZE + 1> table{};
};

TEST_F(Rooms0001To0689Test, RegistersOneHandlerPerRoomOfTheTables) {
  std::set<int> rooms;
  for (const TreasureCount& row : kTreasureCounts) rooms.insert(row.stage);
  ASSERT_EQ(rooms.size(), 157u);

  for (int stage = 0; stage <= STAGE_TABLE_SIZE; ++stage) {
    EXPECT_EQ(table[stage] != nullptr, rooms.count(stage) == 1) << "stage " << stage;
  }
  // The empty pair shares one handler; every other room has its own.
  EXPECT_EQ(table[176], table[177]);
  std::set<StageSetupFunction> handlers;
  for (int stage : rooms) handlers.insert(table[stage]);
  EXPECT_EQ(handlers.size(), 156u);
}

TEST_F(Rooms0001To0689Test, CensusRegistersTheTreasureSlotsOfEveryRoom) {
  for (int stage = 0; stage < 690; ++stage) {
    if (table[stage]) Run(stage);
  }
  std::vector<int> expected(690, 0);
  for (const TreasureCount& row : kTreasureCounts) expected[row.stage] = row.count;
  // Slots k = 0 .. count-1 of each room read present, none above, and no
  // stage without a room registers anything.
  for (int stage = 0; stage < 690; ++stage) {
    for (int k = 0; k < TREASURE_SLOTS_PER_STAGE; ++k) {
      int want = k < expected[stage] ? TREASURE_SLOT_PRESENT : 0;
      EXPECT_EQ(treasureSlots[stage * 10 + k], want) << "stage " << stage << " slot " << k;
    }
  }
  // Areas 0 to 15 hold 45 treasures in all.
  EXPECT_EQ(std::count(treasureSlots, treasureSlots + 1600, TREASURE_SLOT_PRESENT), 45);
}

struct HeaderRow {
  int stage;
  float minX, maxX;
  int left, right, up, down;
  int dark;
};

// A sample across every area group: up and down exits, rooms without exits,
// refill rooms leading back to 172 on both sides, boss rooms, dark rooms.
constexpr HeaderRow kHeaders[] = {
    {1, 640, 1280, 12, 11, 0, 0, 0},     {10, 640, 1280, 12, 11, 0, 0, 0},
    {11, 640, 2560, 10, 0, 0, 0, 0},     {12, 0, 1920, 0, 10, 0, 0, 0},
    {51, 640, 640, 0, 0, 52, 50, 0},     {91, 640, 640, 90, 92, 0, 0, 1},
    {131, 640, 1920, 0, 132, 130, 0, 0}, {150, 640, 640, 0, 0, 0, 0, 1},
    {173, 640, 1920, 172, 172, 0, 0, 0}, {175, 640, 640, 172, 172, 0, 0, 0},
    {177, 640, 640, 0, 0, 0, 0, 0},      {181, 0, 1920, 0, 182, 0, 180, 0},
    {200, 640, 640, 0, 201, 0, 202, 0},  {260, 0, 2560, 0, 0, 0, 0, 0},
    {290, 0, 1920, 0, 292, 291, 0, 0},   {301, 640, 640, 300, 302, 0, 0, 0},
    {342, 640, 3200, 341, 0, 0, 0, 0},   {360, 640, 1920, 0, 0, 0, 0, 1},
    {381, 640, 2560, 380, 0, 0, 0, 1},   {431, 640, 2560, 430, 0, 0, 0, 0},
    {452, 640, 2560, 453, 0, 451, 0, 0}, {453, 0, 1920, 0, 452, 450, 0, 0},
    {480, 0, 2560, 0, 0, 0, 0, 1},       {512, 640, 640, 511, 513, 0, 0, 0},
    {571, 640, 640, 570, 0, 572, 0, 0},  {580, 0, 2560, 0, 0, 0, 0, 1},
    {620, 640, 640, 621, 622, 0, 0, 0},  {641, 640, 1920, 640, 642, 0, 0, 0},
    {671, 640, 640, 670, 672, 0, 0, 0},  {680, 640, 1920, 0, 0, 0, 0, 0},
};

TEST_F(Rooms0001To0689Test, HandlersWriteTheHeaderOfTheirRoom) {
  for (const HeaderRow& row : kHeaders) {
    cameraMinX = cameraMaxX = -1;
    exitLeft = exitRight = exitUp = exitDown = -1;
    darkRoom = 0;
    Run(row.stage);
    EXPECT_EQ(cameraMinX, row.minX) << "stage " << row.stage;
    EXPECT_EQ(cameraMaxX, row.maxX) << "stage " << row.stage;
    EXPECT_EQ(exitLeft, row.left) << "stage " << row.stage;
    EXPECT_EQ(exitRight, row.right) << "stage " << row.stage;
    EXPECT_EQ(exitUp, row.up) << "stage " << row.stage;
    EXPECT_EQ(exitDown, row.down) << "stage " << row.stage;
    EXPECT_EQ(darkRoom, row.dark) << "stage " << row.stage;
  }
}

TEST_F(Rooms0001To0689Test, DarkRoomsAreExactlyTheTablesDarkRooms) {
  const std::set<int> dark = {70,  71,  80,  81,  82,  90,  91,  92,  110, 120, 150,
                              350, 360, 380, 381, 440, 480, 580};
  for (const TreasureCount& row : kTreasureCounts) {
    darkRoom = 0;
    Run(row.stage);
    EXPECT_EQ(darkRoom, dark.count(row.stage) ? 1 : 0) << "stage " << row.stage;
  }
}

TEST_F(Rooms0001To0689Test, BossRoomsFollowTheirMembersJoinedFlag) {
  struct BossRoom {
    int stage;
    int member;
  };
  constexpr BossRoom kBossRooms[] = {{91, 10},  {161, 2}, {241, 11}, {252, 3},
                                     {301, 4},  {401, 5}, {512, 14}, {671, 6}};
  std::set<int> bossStages;
  for (const BossRoom& room : kBossRooms) {
    bossStages.insert(room.stage);
    // Every member joined: the boss was beaten, the room is empty.
    for (RosterEntry& member : roster) member.joined = 1;
    bossRoom = 7;
    Run(room.stage);
    EXPECT_EQ(bossRoom, 0) << "stage " << room.stage;
    // Only this room's member missing: its boss is there.
    roster[room.member].joined = 0;
    Run(room.stage);
    EXPECT_EQ(bossRoom, 1) << "stage " << room.stage;
    // Boss practice fights it even after the member joined.
    roster[room.member].joined = 1;
    bossPractice = 1;
    Run(room.stage);
    EXPECT_EQ(bossRoom, 1) << "stage " << room.stage;
    bossPractice = 0;
  }
  // Other rooms leave the flag alone.
  for (const TreasureCount& row : kTreasureCounts) {
    if (bossStages.count(row.stage)) continue;
    bossRoom = 7;
    Run(row.stage);
    EXPECT_EQ(bossRoom, 7) << "stage " << row.stage;
  }
}

TEST_F(Rooms0001To0689Test, RefillRoomsMakeTheLivesMissingToThree) {
  struct Case {
    int lives;
    std::vector<float> xs;
  };
  // A negative count (a damaged save) is taken as 0: three lives, no more.
  const Case cases[] = {
      {0, {672, 704, 736}}, {2, {736}}, {3, {}}, {7, {}}, {-4, {672, 704, 736}}};
  for (int stage : {173, 174, 175}) {
    for (const Case& c : cases) {
      ClearItems();
      lives = c.lives;
      Run(stage);
      std::vector<float> xs;
      for (const ItemRecord& item : items) {
        if (item.header.state == 0) continue;
        EXPECT_EQ(item.kind, ITEM_KIND_EXTRA_LIFE);
        EXPECT_EQ(item.header.y, 336.0f);
        xs.push_back(item.header.x);
      }
      std::sort(xs.begin(), xs.end());
      EXPECT_EQ(xs, c.xs) << "stage " << stage << " lives " << c.lives;
      // Entering again makes them again: no taken flag guards them.
      ClearItems();
      Run(stage);
      EXPECT_EQ(ItemKinds().size(), c.xs.size()) << "stage " << stage;
    }
  }
}

TEST_F(Rooms0001To0689Test, PickupRoomsCreateTheirItemsInTheirOrder) {
  struct Case {
    int stage;
    std::vector<int> kinds;   // item kinds in slot order
  };
  const std::vector<int> tenLives(10, 5);
  const std::vector<int> seventeenLives(17, 5);
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {1, {16, 16, 16, 16, 16, 16}},   // six power-ups
      {52, {12, 6}},
      {160, {12, 13, 6, 2, 11}},
      {292, {5, 12, 13}},              // the pickup before the treasures
      {400, {5, 13}},
      {450, {12, 13, 14, 6, 2, 5}},    // six items
      {550, join({15}, tenLives)},
      {590, join({15}, seventeenLives)},
      {661, {7, 16}},
  };
  for (const Case& c : cases) {
    ClearItems();
    Run(c.stage);
    EXPECT_EQ(ItemKinds(), c.kinds) << "stage " << c.stage;
  }
}

}  // namespace
