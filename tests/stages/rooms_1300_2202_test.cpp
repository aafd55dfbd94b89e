// The room handlers of stages 1300 to 2202: their table entries, header values,
// boss-room flags, links between rooms, treasure registration and the items
// they place. The rooms run in census mode, so room begin returns at once and
// only what the handler itself writes is seen.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/rooms_1300_2202.h"
#include "stages/stage_table.h"
#include "world/items.h"
#include "world/room.h"

namespace {

constexpr int FIRST_STAGE = 1300;
constexpr int LAST_STAGE = 2202;
constexpr int ROOM_COUNT = 172;
constexpr uint8_t BOSS_ROOM_UNTOUCHED = 7;

class Rooms1300To2202Test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (StageSetupFunction& entry : table) entry = nullptr;
    RegisterRooms1300To2202(table);
    savedCensusMode = censusMode;
    censusMode = 1;
    bossPractice = 0;
    SetEveryMemberJoined(0);
    std::memset(treasureSlots, 0, sizeof treasureSlots);
    std::memset(stagePickupTaken, 0, sizeof stagePickupTaken);
    ClearItems();
  }
  void TearDown() override {
    censusMode = savedCensusMode;
    bossPractice = 0;
    SetEveryMemberJoined(0);
    std::memset(treasureSlots, 0, sizeof treasureSlots);
    std::memset(stagePickupTaken, 0, sizeof stagePickupTaken);
    ClearItems();
  }

  static void ClearItems() {
    for (ItemRecord& item : items) item = ItemRecord{};
  }

  static void SetEveryMemberJoined(uint8_t joined) {
    for (RosterEntry& member : roster) member.joined = joined;
  }

  // Runs the stage's handler with the header values set to values no room
  // writes, so that a value the handler forgets shows.
  void RunRoom(int stage) {
    currentStage = stage;
    cameraMinX = -1.0f;
    cameraMaxX = -1.0f;
    exitLeft = exitRight = exitUp = exitDown = -1;
    darkRoom = 0;
    bossRoom = BOSS_ROOM_UNTOUCHED;
    ASSERT_NE(table[stage], nullptr) << "stage " << stage;
    table[stage]();
  }

  std::set<int> Stages() const {
    std::set<int> stages;
    for (int s = 0; s < STAGE_TABLE_SIZE; ++s) {
      if (table[s]) stages.insert(s);
    }
    return stages;
  }

  StageSetupFunction table[STAGE_TABLE_SIZE + 1];
  int savedCensusMode = 0;
};

TEST_F(Rooms1300To2202Test, RegistersOneDistinctHandlerPerRoomOfTheRange) {
  std::set<int> stages = Stages();
  EXPECT_EQ(stages.size(), static_cast<size_t>(ROOM_COUNT));
  EXPECT_EQ(*stages.begin(), FIRST_STAGE);
  EXPECT_EQ(*stages.rbegin(), LAST_STAGE);
  std::set<StageSetupFunction> handlers;
  for (int s : stages) handlers.insert(table[s]);
  EXPECT_EQ(handlers.size(), stages.size());
  EXPECT_EQ(table[STAGE_TABLE_SIZE], nullptr);
  // Areas 130 to 220 only: no room index above 3, none in 1393..1399.
  for (int s : stages) {
    EXPECT_GE(s / 10, 130) << s;
    EXPECT_LE(s % 10, 3) << s;
  }
}

struct HeaderCase {
  int stage;
  float minX, maxX;
  int left, right, up, down;
  int dark;
};

TEST_F(Rooms1300To2202Test, WritesTheRoomHeader) {
  const HeaderCase cases[] = {
      {1300, 640, 1920, 0, 1301, 0, 0, 0},    {1311, 640, 1920, 0, 1312, 1310, 0, 0},
      {1320, 640, 640, 0, 0, 0, 0, 1},        {1340, 0, 1920, 0, 1341, 0, 0, 0},
      {1351, 640, 640, 1350, 1352, 0, 0, 0},  {1381, 640, 640, 1382, 0, 0, 1380, 0},
      {1392, 640, 1280, 1391, 0, 0, 0, 0},    {1411, 640, 2560, 1410, 0, 0, 0, 0},
      {1421, 640, 640, 0, 0, 1422, 1420, 0},  {1440, 640, 1920, 0, 0, 0, 0, 1},
      {1460, 0, 2560, 0, 0, 0, 0, 0},         {1471, 640, 640, 0, 1470, 0, 0, 0},
      {1510, 640, 1280, 0, 0, 0, 0, 1},       {1560, 0, 1920, 0, 1561, 0, 0, 0},
      {1611, 640, 1920, 0, 0, 0, 1610, 0},    {1671, 0, 2560, 0, 0, 0, 1670, 0},
      {1700, 640, 2560, 1703, 0, 1701, 0, 0}, {1702, 640, 640, 0, 1701, 0, 1703, 0},
      {1761, 640, 1920, 0, 1762, 0, 1760, 0}, {1811, 640, 1920, 0, 1812, 0, 1810, 0},
      {1891, 640, 640, 1890, 1892, 0, 0, 0},  {1920, 0, 1920, 0, 1921, 0, 0, 0},
      {1961, 0, 2560, 0, 0, 0, 1960, 0},      {2040, 640, 640, 0, 0, 0, 0, 1},
      {2050, 640, 1920, 0, 0, 2052, 2051, 0}, {2150, 0, 1280, 0, 0, 0, 2151, 0},
      {2170, 640, 640, 0, 0, 0, 0, 1},        {2202, 640, 640, 2201, 0, 0, 0, 0},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.stage);
    RunRoom(c.stage);
    EXPECT_EQ(cameraMinX, c.minX);
    EXPECT_EQ(cameraMaxX, c.maxX);
    EXPECT_EQ(exitLeft, c.left);
    EXPECT_EQ(exitRight, c.right);
    EXPECT_EQ(exitUp, c.up);
    EXPECT_EQ(exitDown, c.down);
    EXPECT_EQ(darkRoom, c.dark);
  }
}

// The world's room figures (182 scripted rooms of these areas and of the ten
// door rooms between 700 and 1170) less those ten door rooms, which are set
// up elsewhere: 4 of them start at x 0, 3 are one screen wide, all 10 have no
// exit and none of them is a boss room of this range. The figures count the
// room behind the second boss with its exit open, as it is once the boss's
// member has joined.
TEST_F(Rooms1300To2202Test, HeadersMatchTheWorldFigures) {
  SetEveryMemberJoined(1);
  int startAtZero = 0, oneScreen = 0, withoutExit = 0;
  std::set<int> dark, boss;
  for (int s : Stages()) {
    RunRoom(s);
    EXPECT_TRUE(cameraMinX == 0.0f || cameraMinX == 640.0f) << s;
    EXPECT_TRUE(cameraMaxX == 640.0f || cameraMaxX == 1280.0f || cameraMaxX == 1920.0f ||
                cameraMaxX == 2560.0f || cameraMaxX == 3200.0f)
        << s;
    startAtZero += cameraMinX == 0.0f;
    oneScreen += cameraMaxX == 640.0f;
    withoutExit += exitLeft == 0 && exitRight == 0 && exitUp == 0 && exitDown == 0;
    if (darkRoom == 1) dark.insert(s);
    if (bossRoom != BOSS_ROOM_UNTOUCHED) {
      EXPECT_EQ(bossRoom, 0) << s;
      boss.insert(s);
    }
  }
  EXPECT_EQ(startAtZero, 34 - 4);
  EXPECT_EQ(oneScreen, 69 - 3);
  EXPECT_EQ(withoutExit, 50 - 10);
  EXPECT_EQ(dark, (std::set<int>{1320, 1440, 1510, 2040, 2170}));
  EXPECT_EQ(boss, (std::set<int>{1351, 1391, 1481, 1581, 1631, 1762, 1891, 1991, 2001, 2101, 2201}));
}

TEST_F(Rooms1300To2202Test, BossRoomHoldsItsBossUntilTheMemberJoinsOrInPractice) {
  const struct {
    int stage;
    int member;
  } cases[] = {{1351, 15}, {1391, 16}, {1481, 12}, {1581, 17}, {1631, 18}, {1762, 21},
               {1891, 22}, {1991, 23}, {2001, 23}, {2101, 19}, {2201, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    // Another member joining changes nothing.
    SetEveryMemberJoined(1);
    roster[c.member].joined = 0;
    RunRoom(c.stage);
    EXPECT_EQ(bossRoom, 1);
    roster[c.member].joined = 1;
    RunRoom(c.stage);
    EXPECT_EQ(bossRoom, 0);
    EXPECT_NE(exitLeft, 0) << "a beaten boss's room stays a passage";
    bossPractice = 1;
    RunRoom(c.stage);
    EXPECT_EQ(bossRoom, 1);
    bossPractice = 0;
    SetEveryMemberJoined(0);
  }
}

TEST_F(Rooms1300To2202Test, EveryExitLeadsToARoomThatLeadsBack) {
  SetEveryMemberJoined(1);
  struct Exits {
    int left, right, up, down;
  };
  std::map<int, Exits> exits;
  for (int s : Stages()) {
    RunRoom(s);
    exits[s] = {exitLeft, exitRight, exitUp, exitDown};
  }
  for (const auto& [a, e] : exits) {
    const struct {
      int target;
      int Exits::*back;
      const char* edge;
    } edges[] = {{e.left, &Exits::right, "left"},
                 {e.right, &Exits::left, "right"},
                 {e.up, &Exits::down, "up"},
                 {e.down, &Exits::up, "down"}};
    for (const auto& edge : edges) {
      if (edge.target == 0) continue;
      SCOPED_TRACE(testing::Message() << a << " " << edge.edge << " -> " << edge.target);
      ASSERT_TRUE(exits.count(edge.target));
      EXPECT_EQ(exits[edge.target].*edge.back, a);
    }
  }
}

TEST_F(Rooms1300To2202Test, RoomBehindTheSecondBossOpensBackOnlyOnceItsMemberJoined) {
  RunRoom(1992);
  EXPECT_EQ(exitLeft, 0);
  roster[23].joined = 1;
  RunRoom(1992);
  EXPECT_EQ(exitLeft, 1991);
  // The room behind the last boss of that member opens back at once.
  roster[23].joined = 0;
  RunRoom(2002);
  EXPECT_EQ(exitLeft, 2001);
}

// Number of treasures of every room of the range that has any.
struct TreasureCount {
  int stage;
  int count;
};
constexpr TreasureCount TREASURE_COUNTS[] = {
    {1300, 3}, {1301, 2}, {1310, 1}, {1311, 1}, {1313, 1}, {1320, 4}, {1330, 2}, {1340, 1},
    {1341, 1}, {1350, 2}, {1352, 1}, {1360, 6}, {1370, 3}, {1371, 3}, {1380, 1}, {1382, 1},
    {1390, 1}, {1400, 2}, {1401, 2}, {1410, 2}, {1411, 2}, {1420, 3}, {1421, 1}, {1422, 1},
    {1430, 4}, {1431, 4}, {1440, 1}, {1450, 1}, {1460, 6}, {1470, 4}, {1471, 3}, {1480, 1},
    {1490, 2}, {1500, 2}, {1501, 2}, {1503, 2}, {1510, 2}, {1520, 3}, {1521, 4}, {1522, 2},
    {1530, 2}, {1540, 2}, {1541, 2}, {1550, 2}, {1560, 3}, {1561, 2}, {1570, 1}, {1580, 2},
    {1582, 3}, {1590, 1}, {1591, 4}, {1600, 1}, {1601, 1}, {1610, 2}, {1611, 2}, {1620, 2},
    {1632, 1}, {1640, 1}, {1650, 2}, {1651, 1}, {1661, 2}, {1670, 4}, {1671, 3}, {1680, 4},
    {1690, 3}, {1692, 1}, {1700, 4}, {1701, 3}, {1710, 2}, {1720, 4}, {1730, 1}, {1733, 2},
    {1740, 1}, {1750, 2}, {1760, 1}, {1763, 2}, {1770, 1}, {1772, 1}, {1780, 1}, {1781, 1},
    {1790, 3}, {1791, 1}, {1800, 2}, {1810, 1}, {1811, 4}, {1812, 1}, {1820, 2}, {1830, 1},
    {1840, 3}, {1841, 2}, {1850, 7}, {1860, 2}, {1862, 1}, {1870, 2}, {1880, 2}, {1890, 2},
    {1900, 1}, {1910, 2}, {1920, 1}, {1921, 2}, {1930, 1}, {1931, 1}, {1940, 4}, {1950, 1},
    {1961, 1}, {1970, 2}, {1980, 1}, {1992, 2}, {2002, 1}, {2010, 2}, {2011, 7}, {2020, 2},
    {2030, 1}, {2040, 1}, {2050, 2}, {2051, 1}, {2060, 1}, {2070, 1}, {2080, 1}, {2081, 1},
    {2090, 3}, {2100, 1}, {2110, 2}, {2120, 1}, {2130, 1}, {2140, 1}, {2150, 1}, {2160, 1},
    {2170, 1}, {2180, 1}, {2190, 1}, {2202, 1},
};

TEST_F(Rooms1300To2202Test, CensusRegistersExactlyTheRoomsTreasure) {
  for (int s = 0; s < 2300; ++s) {
    if (!table[s]) continue;
    currentStage = s;
    table[s]();
  }
  std::map<int, int> expected;
  for (const TreasureCount& t : TREASURE_COUNTS) expected[t.stage] = t.count;
  for (int s = 0; s < 3000; ++s) {
    const int count = expected.count(s) ? expected[s] : 0;
    for (int k = 0; k < TREASURE_SLOTS_PER_STAGE; ++k) {
      ASSERT_EQ(treasureSlots[s * 10 + k], k < count ? TREASURE_SLOT_PRESENT : 0)
          << "stage " << s << " treasure " << k;
    }
  }
  // The world's rooms of these areas and the ten door rooms between 700 and
  // 1170 hold 40 rooms without treasure, 63 with one, 47 with two and 32 with
  // more; the ten door rooms have 4 with one, 4 with two and 2 with three.
  int byCount[4] = {ROOM_COUNT - static_cast<int>(expected.size()), 0, 0, 0};
  for (const auto& [stage, count] : expected) ++byCount[count < 3 ? count : 3];
  EXPECT_EQ(byCount[0], 40);
  EXPECT_EQ(byCount[1], 63 - 4);
  EXPECT_EQ(byCount[2], 47 - 4);
  EXPECT_EQ(byCount[3], 32 - 2);
}

TEST_F(Rooms1300To2202Test, TakenTreasureIsNeverRegisteredAgain) {
  // Seven treasures worth 100 doubling to 6400; the fourth has been taken.
  treasureSlots[20113] = TREASURE_SLOT_TAKEN;
  RunRoom(2011);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(treasureSlots[20110 + k], k == 3 ? TREASURE_SLOT_TAKEN : TREASURE_SLOT_PRESENT) << k;
  }
  EXPECT_EQ(treasureSlots[20117], 0);
  EXPECT_EQ(nextItemSlot, 20116);
  EXPECT_EQ(nextItemValue, 6400);
}

TEST_F(Rooms1300To2202Test, LastTreasureOfARoomLeavesItsWorthAndSlot) {
  const struct {
    int stage;
    int lastSlot;
    int lastWorth;
  } cases[] = {{1360, 13605, 100},   {1460, 14605, 4000}, {1850, 18506, 500},
               {1940, 19403, 1210},  {2202, 22020, 50000}, {1320, 13203, 2481},
               {1811, 18113, 1500},  {1430, 14303, 2500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    RunRoom(c.stage);
    EXPECT_EQ(nextItemSlot, c.lastSlot);
    EXPECT_EQ(nextItemValue, c.lastWorth);
  }
}

struct PlacedItem {
  int kind;
  float x, y;
  bool floating;
};

TEST_F(Rooms1300To2202Test, PlacesTreasureAndPickupsWhereTheRoomSays) {
  const struct {
    int stage;
    std::vector<PlacedItem> placed;
  } cases[] = {
      // Four treasures, then three pickups in the room's order.
      {1320,
       {{14, 1072, 400, false}, {13, 832, 400, false}, {13, 1216, 208, false},
        {13, 1152, 208, false}, {16, 944, 400, false}, {11, 1088, 208, false},
        {2, 1024, 208, false}}},
      // The two pickups that float in place.
      {1640, {{14, 1120, 208, false}, {16, 592, 80, true}}},
      {1781, {{14, 704, 112, false}, {6, 1504, 48, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    ClearItems();
    RunRoom(c.stage);
    for (size_t i = 0; i < c.placed.size(); ++i) {
      SCOPED_TRACE(i);
      const ItemRecord& item = items[i];
      EXPECT_EQ(item.header.state, 1);
      EXPECT_EQ(item.kind, c.placed[i].kind);
      EXPECT_EQ(item.header.x, c.placed[i].x);
      EXPECT_EQ(item.header.y, c.placed[i].y);
      EXPECT_EQ(item.header.gravity == 0.0f, c.placed[i].floating);
    }
    EXPECT_EQ(items[c.placed.size()].header.state, 0);
  }
}

TEST_F(Rooms1300To2202Test, FloatingPickupIsNotPlacedOnceTaken) {
  for (const auto& [stage, kind] : {std::pair{1640, 16}, std::pair{1781, 6}}) {
    SCOPED_TRACE(stage);
    stagePickupTaken[PickupFlagIndex(kind)][stage] = 1;
    ClearItems();
    RunRoom(stage);
    EXPECT_EQ(items[0].kind, 14);  // the treasure still comes
    EXPECT_EQ(items[1].header.state, 0);
  }
}

}  // namespace
