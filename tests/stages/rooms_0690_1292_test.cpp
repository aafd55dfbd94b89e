// The rooms of stages 690 to 1292: which stages have a handler, their header
// values, darkness, boss rooms, the links between their exits and the
// treasure each registers in a census run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/rooms_0690_1292.h"
#include "stages/stage_table.h"
#include "world/items.h"
#include "world/room.h"

namespace {

// Every room of the range, area by area (the door-only rooms 700, 840, 880,
// 1010, 1020, 1030, 1040, 1120, 1140 and 1170 among them).
constexpr int kStages[] = {
    690,  700,  710,  720,  721,  730,  731,  740,  741,  742,  743,  750,  760,  770,
    771,  780,  790,  791,  792,  800,  801,  810,  820,  821,  830,  840,  850,  860,
    861,  870,  880,  890,  900,  901,  902,  910,  911,  920,  921,  922,  930,  931,
    940,  950,  960,  970,  980,  990,  991,  1000, 1001, 1002, 1010, 1020, 1030, 1040,
    1050, 1051, 1060, 1061, 1062, 1063, 1070, 1071, 1080, 1090, 1091, 1092, 1100, 1101,
    1102, 1110, 1111, 1112, 1120, 1130, 1131, 1132, 1140, 1150, 1151, 1160, 1170, 1180,
    1181, 1190, 1191, 1192, 1200, 1201, 1210, 1211, 1220, 1221, 1230, 1231, 1240, 1241,
    1250, 1251, 1252, 1253, 1260, 1270, 1280, 1281, 1290, 1291, 1292,
};

// Treasures per room, from the rooms' treasure lists; rooms not named hold none.
struct TreasureCount {
  int stage;
  int count;
};
constexpr TreasureCount kTreasureCounts[] = {
    {690, 2},  {700, 3},  {710, 3},  {720, 3},  {721, 3},  {730, 1},  {731, 3},  {740, 4},
    {741, 2},  {742, 2},  {743, 2},  {750, 1},  {760, 1},  {770, 2},  {771, 2},  {780, 1},
    {790, 1},  {800, 3},  {801, 4},  {810, 1},  {820, 2},  {821, 2},  {830, 2},  {840, 1},
    {850, 3},  {860, 2},  {861, 1},  {870, 1},  {880, 1},  {890, 5},  {900, 1},  {902, 1},
    {910, 2},  {911, 3},  {920, 1},  {930, 1},  {940, 1},  {950, 1},  {960, 1},  {970, 1},
    {980, 1},  {991, 1},  {1000, 1}, {1002, 2}, {1010, 2}, {1020, 2}, {1030, 1}, {1040, 3},
    {1051, 2}, {1060, 1}, {1061, 2}, {1062, 1}, {1070, 3}, {1071, 2}, {1080, 1}, {1090, 4},
    {1100, 3}, {1101, 4}, {1102, 1}, {1110, 1}, {1111, 1}, {1120, 2}, {1130, 1}, {1140, 1},
    {1150, 2}, {1151, 2}, {1160, 2}, {1170, 2}, {1180, 3}, {1181, 2}, {1190, 2}, {1191, 1},
    {1192, 1}, {1200, 2}, {1201, 3}, {1210, 2}, {1211, 2}, {1220, 3}, {1221, 1}, {1231, 3},
    {1240, 2}, {1241, 2}, {1250, 1}, {1251, 1}, {1260, 3}, {1270, 2}, {1280, 3}, {1281, 4},
    {1290, 2},
};

constexpr int kDarkStages[] = {880, 890, 1080, 1120, 1140, 1260};

struct BossRoom {
  int stage;
  int member;
};
constexpr BossRoom kBossRooms[] = {{791, 20}, {921, 8}, {1001, 13}, {1131, 7}, {1291, 9}};

bool Contains(const int* begin, const int* end, int stage) {
  return std::find(begin, end, stage) != end;
}

class Rooms0690To1292Test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fill(std::begin(table), std::end(table), nullptr);
    RegisterRooms0690To1292(table);
    std::memset(treasureSlots, 0, sizeof(treasureSlots));
    for (RosterEntry& member : roster) member.joined = 0;
    bossPractice = 0;
    difficulty = 1;
    censusMode = 1;   // BeginStage returns at once: only the handler's own effects remain
  }
  void TearDown() override {
    censusMode = 0;
    for (RosterEntry& member : roster) member.joined = 0;
  }

  // Runs stage s as the census does, from a state that shows what it writes.
  void Run(int stage) {
    ASSERT_NE(table[stage], nullptr) << "stage " << stage;
    currentStage = stage;
    cameraMinX = -1.0f;
    cameraMaxX = -1.0f;
    exitLeft = exitRight = exitUp = exitDown = -1;
    darkRoom = 0;   // what BeginStage leaves outside census runs
    bossRoom = 77;
    nextItemValue = -1;
    table[stage]();
  }

  StageSetupFunction table[STAGE_TABLE_SIZE + 1];
};

TEST_F(Rooms0690To1292Test, RegistersExactlyTheRoomsOfTheRange) {
  std::vector<StageSetupFunction> seen;
  for (int stage = 0; stage <= STAGE_TABLE_SIZE; ++stage) {
    bool isRoom = Contains(std::begin(kStages), std::end(kStages), stage);
    EXPECT_EQ(table[stage] != nullptr, isRoom) << "stage " << stage;
    if (table[stage]) seen.push_back(table[stage]);
  }
  // No two stages of the range share a handler.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(seen.size(), std::size(kStages));
}

TEST_F(Rooms0690To1292Test, HeaderValuesOfSampleRooms) {
  struct Header {
    int stage;
    float minX, maxX;
    int left, right, up, down;
    int lastWorth;   // nextItemValue after the treasures; -1 when the room has none
  };
  const Header cases[] = {
      {690, 640, 1920, 0, 0, 0, 0, 550},           {700, 0, 2560, 0, 0, 0, 0, 10000},
      {742, 640, 640, 741, 0, 743, 0, 1000},       {743, 640, 640, 740, 0, 0, 742, 1000},
      {791, 640, 640, 790, 792, 0, 0, -1},         {801, 640, 1920, 0, 0, 0, 800, 2000},
      {820, 0, 1920, 0, 821, 0, 0, 5800},          {840, 640, 2560, 0, 0, 0, 0, 300000},
      {890, 0, 1920, 0, 0, 0, 0, 50000},           {990, 640, 2560, 991, 991, 0, 0, -1},
      {1080, 0, 1280, 0, 0, 0, 0, 5100},           {1100, 640, 2560, 0, 0, 1102, 1101, 2012},
      {1140, 640, 640, 0, 0, 0, 0, 10000},         {1251, 640, 640, 0, 1252, 1253, 1250, 100},
      {1281, 640, 1920, 0, 0, 0, 1280, 830},       {1292, 640, 1280, 1291, 0, 0, 0, -1},
  };
  for (const Header& c : cases) {
    SCOPED_TRACE(c.stage);
    Run(c.stage);
    EXPECT_EQ(cameraMinX, c.minX);
    EXPECT_EQ(cameraMaxX, c.maxX);
    EXPECT_EQ(exitLeft, c.left);
    EXPECT_EQ(exitRight, c.right);
    EXPECT_EQ(exitUp, c.up);
    EXPECT_EQ(exitDown, c.down);
    EXPECT_EQ(nextItemValue, c.lastWorth);
    if (c.lastWorth >= 0) {
      // The last treasure's slot stays behind with its worth.
      int count = 0;
      for (const TreasureCount& t : kTreasureCounts) {
        if (t.stage == c.stage) count = t.count;
      }
      EXPECT_EQ(nextItemSlot, c.stage * 10 + count - 1);
    }
  }
}

TEST_F(Rooms0690To1292Test, LeftExitBehindTheBossOpensOnceItsMemberHasJoined) {
  Run(1002);
  EXPECT_EQ(exitLeft, 0);
  roster[13].joined = 1;
  Run(1002);
  EXPECT_EQ(exitLeft, 1001);
  EXPECT_EQ(exitRight, 0);
  EXPECT_EQ(exitUp, 0);
  EXPECT_EQ(exitDown, 0);
}

TEST_F(Rooms0690To1292Test, OnlyTheDarkRoomsSetDarkness) {
  for (int stage : kStages) {
    Run(stage);
    bool dark = Contains(std::begin(kDarkStages), std::end(kDarkStages), stage);
    EXPECT_EQ(darkRoom, dark ? 1 : 0) << "stage " << stage;
  }
}

TEST_F(Rooms0690To1292Test, BossRoomsFollowTheirMemberAndOtherRoomsLeaveTheFlag) {
  for (int stage : kStages) {
    const BossRoom* boss = nullptr;
    for (const BossRoom& b : kBossRooms) {
      if (b.stage == stage) boss = &b;
    }
    SCOPED_TRACE(stage);
    if (!boss) {
      Run(stage);
      EXPECT_EQ(bossRoom, 77);
      continue;
    }
    roster[boss->member].joined = 0;
    Run(stage);
    EXPECT_EQ(bossRoom, 1);
    EXPECT_EQ(cameraMinX, cameraMaxX);   // a boss room is one screen wide
    roster[boss->member].joined = 1;
    Run(stage);
    EXPECT_EQ(bossRoom, 0);
    bossPractice = 1;
    Run(stage);
    EXPECT_EQ(bossRoom, 1);
    bossPractice = 0;
    roster[boss->member].joined = 0;
  }
}

// Every exit leads to a room of this range, and the room it leads to leads
// back through the opposite edge (the left exit of 1002 only once member 13
// has joined, as set here).
TEST_F(Rooms0690To1292Test, ExitsLeadBackThroughTheOppositeEdge) {
  struct Exits {
    int left, right, up, down;
  };
  roster[13].joined = 1;
  std::vector<Exits> exits(STAGE_TABLE_SIZE);
  for (int stage : kStages) {
    Run(stage);
    exits[stage] = {exitLeft, exitRight, exitUp, exitDown};
  }
  for (int stage : kStages) {
    SCOPED_TRACE(stage);
    const Exits& e = exits[stage];
    auto leadsBack = [&](int target, int Exits::*back) {
      if (target == 0) return;
      ASSERT_TRUE(Contains(std::begin(kStages), std::end(kStages), target)) << "to " << target;
      EXPECT_EQ(exits[target].*back, stage) << "to " << target;
    };
    leadsBack(e.left, &Exits::right);
    leadsBack(e.right, &Exits::left);
    leadsBack(e.up, &Exits::down);
    leadsBack(e.down, &Exits::up);
  }
}

// The census registers each room's treasures in consecutive slots from k = 0,
// as many as the room lists, at every difficulty.
TEST_F(Rooms0690To1292Test, CensusRegistersEachRoomsTreasureSlots) {
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE(level);
    difficulty = static_cast<uint8_t>(level);
    std::memset(treasureSlots, 0, sizeof(treasureSlots));
    for (int stage : kStages) Run(stage);
    for (int stage = 0; stage < 3000; ++stage) {
      int expected = 0;
      for (const TreasureCount& t : kTreasureCounts) {
        if (t.stage == stage) expected = t.count;
      }
      for (int k = 0; k < TREASURE_SLOTS_PER_STAGE; ++k) {
        EXPECT_EQ(treasureSlots[stage * 10 + k], k < expected ? TREASURE_SLOT_PRESENT : 0)
            << "stage " << stage << " slot " << k;
      }
    }
  }
}

}  // namespace
