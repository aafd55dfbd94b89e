// The door table's level data against the rooms: every door leads into a
// room of another area and arrives at an entry that exists, every room can be
// reached from the first room, and the links the rooms name go both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "world/door_table.h"
#include "world/room.h"

namespace {

using Door = std::pair<int, int>;   // stage, door number

// Each room's exits with every member joined (exits that open later count),
// read from its handler in the census mode, which begins no room.
std::map<int, std::vector<int>> ExitsOfEveryRoom() {
  std::map<int, std::vector<int>> exits;
  const int savedStage = currentStage;
  censusMode = 1;
  for (RosterEntry& member : roster) member.joined = 1;
  for (int stage = 0; stage < STAGE_TABLE_SIZE; ++stage) {
    if (!StageHasRoom(stage)) continue;
    SetRoomLimits(0.0f, 0.0f, 0, 0, 0, 0);
    bossRoom = 0;
    currentStage = stage;
    RunStageSetup(stage);
    std::vector<int>& list = exits[stage];
    for (int e : {exitLeft, exitRight, exitUp, exitDown})
      if (e != 0) list.push_back(e);
  }
  for (RosterEntry& member : roster) member.joined = 0;
  censusMode = 0;
  bossRoom = 0;
  currentStage = savedStage;
  return exits;
}

std::map<Door, DoorRow> Rows() {
  std::map<Door, DoorRow> rows;
  for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
    const DoorRow& row = DOOR_ROWS[i];
    EXPECT_TRUE(rows.emplace(Door{row.stage, row.door}, row).second)
        << "stage " << row.stage << " door " << int{row.door} << " twice";
  }
  return rows;
}

bool IsDoor(const DoorRow& row) { return row.state != 0; }

TEST(DoorTableData, EveryDoorLeadsToAnArrivalEntryInARoomOfAnotherArea) {
  const auto rows = Rows();
  for (const auto& [key, row] : rows) {
    SCOPED_TRACE(testing::Message() << key.first << " d" << key.second);
    EXPECT_TRUE(IsDoorTableIndex(row.stage, row.door));
    EXPECT_TRUE(StageHasRoom(row.stage));
    EXPECT_TRUE(row.type <= 3);
    EXPECT_TRUE(row.state == 0 || row.state == DOOR_ROW_IF_LINK_KNOWN || row.state == 1 || row.state == 3 ||
                row.state == 5 || row.state == 6);
    if (!IsDoor(row)) continue;
    EXPECT_TRUE(rows.count({row.destStage, row.destDoor})) << "leads to " << row.destStage << " d"
                                                           << int{row.destDoor};
    EXPECT_TRUE(StageHasRoom(row.destStage));
    EXPECT_NE(row.stage / 10, row.destStage / 10);
  }
}

TEST(DoorTableData, TheTableHasTheWorldsShape) {
  const auto rows = Rows();
  EXPECT_EQ(rows.size(), 611u);
  std::set<int> rooms;
  std::map<int, int> states, types;
  int answered = 0, doors = 0;
  for (const auto& [key, row] : rows) {
    rooms.insert(row.stage);
    ++states[row.state];
    ++types[row.type];
    EXPECT_TRUE(rows.count({row.stage, 0})) << row.stage << " has no door 0";
    EXPECT_GE(row.x, 592);
    EXPECT_LE(row.x, 3152);
    EXPECT_GE(row.y, -12);
    EXPECT_LE(row.y, 468);
    if (!IsDoor(row)) continue;
    ++doors;
    const auto back = rows.find({row.destStage, row.destDoor});
    if (back != rows.end() && IsDoor(back->second) && back->second.destStage == row.stage &&
        back->second.destDoor == row.door)
      ++answered;
  }
  EXPECT_EQ(rooms.size(), 374u);
  EXPECT_EQ(doors, 600);
  EXPECT_EQ(answered, 584);
  EXPECT_EQ(states[0], 11);
  EXPECT_EQ(states[1] + states[DOOR_ROW_IF_LINK_KNOWN], 554);
  EXPECT_EQ(states[DOOR_ROW_IF_LINK_KNOWN], 19);
  EXPECT_EQ(states[5], 36);
  EXPECT_EQ(states[6], 8);
  EXPECT_EQ(states[3], 2);
  EXPECT_EQ(types[0], 210);
  EXPECT_EQ(types[1], 164);
  EXPECT_EQ(types[2], 143);
  EXPECT_EQ(types[3], 94);
}

TEST(DoorTableData, EveryRoomButTheWarpOnlyRoomsIsReachedFromTheFirstRoom) {
  const auto exits = ExitsOfEveryRoom();
  std::map<int, std::vector<int>> doorsOf;
  for (int i = 0; i < DOOR_ROW_COUNT; ++i)
    if (IsDoor(DOOR_ROWS[i])) doorsOf[DOOR_ROWS[i].stage].push_back(DOOR_ROWS[i].destStage);

  std::set<int> reached = {10};
  std::vector<int> open = {10};
  while (!open.empty()) {
    const int stage = open.back();
    open.pop_back();
    std::vector<int> next = exits.at(stage);
    next.insert(next.end(), doorsOf[stage].begin(), doorsOf[stage].end());
    for (int to : next)
      if (reached.insert(to).second) open.push_back(to);
  }
  // The bonus room and the refill rooms are entered by the player's warps
  // alone, and nothing leads into the empty pair 176 and 177.
  const std::set<int> warpOnly = {1, 173, 174, 175, 176, 177};
  int withoutExits = 0;
  for (const auto& [stage, list] : exits) {
    if (list.empty()) ++withoutExits;
    if (warpOnly.count(stage)) continue;
    EXPECT_TRUE(reached.count(stage)) << "stage " << stage << " cannot be reached";
  }
  EXPECT_EQ(withoutExits, 95);
}

TEST(DoorTableData, NamedLinksGoBothWays) {
  const auto rows = Rows();
  auto answeredLinks = [&](int a, int b) {
    int count = 0;
    for (const auto& [key, row] : rows) {
      if (row.stage != a || row.destStage != b || !IsDoor(row)) continue;
      const auto back = rows.find({b, row.destDoor});
      if (back != rows.end() && back->second.destStage == a && back->second.destDoor == row.door) ++count;
    }
    return count;
  };
  const std::pair<int, int> pairs[] = {
      {10, 120},   {10, 302},   {302, 402},  {302, 1050}, {1191, 1292}, {1500, 1632}, {1632, 2102},
      {1892, 2110}, {201, 260},  {1151, 1400}, {1401, 1410}, {1411, 1420}, {1422, 1430}, {1431, 1450},
      {1820, 1840}, {1830, 1850}, {1870, 1880}, {1880, 1890}, {1890, 1781}, {2130, 2140}, {2190, 2200},
  };
  for (auto [a, b] : pairs) {
    EXPECT_GE(answeredLinks(a, b), 1) << a << " -> " << b;
    EXPECT_GE(answeredLinks(b, a), 1) << b << " -> " << a;
  }
  // Two doors each way between 1450 and 1470, and between 1841 and 1850.
  EXPECT_EQ(answeredLinks(1450, 1470), 2);
  EXPECT_EQ(answeredLinks(1841, 1850), 2);
  // Doors at the foot of a room drop the player in at the top of another:
  // the arrival point is no door and leads nowhere back.
  EXPECT_EQ(rows.at({12, 1}).state, 6);
  EXPECT_EQ(rows.at({110, 1}).state, 0);
}

TEST(DoorTableData, RoomsWithoutExitsHaveTheDoorsTheirRoomsName) {
  const auto rows = Rows();
  auto doorCount = [&](int stage) {
    int count = 0;
    for (const auto& [key, row] : rows)
      if (row.stage == stage && IsDoor(row)) ++count;
    return count;
  };
  EXPECT_EQ(doorCount(60), 1);
  EXPECT_EQ(doorCount(110), 3);
  EXPECT_EQ(doorCount(120), 4);
  EXPECT_EQ(doorCount(150), 1);
  EXPECT_EQ(doorCount(1320), 3);
  EXPECT_EQ(doorCount(1360), 4);
  EXPECT_EQ(doorCount(1490), 4);
  EXPECT_EQ(doorCount(1850), 4);
  EXPECT_EQ(doorCount(1), 0);
}

}  // namespace
