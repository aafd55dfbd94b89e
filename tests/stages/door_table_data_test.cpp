// The door table's level data against the rooms: every door leads into a
// room of another area and arrives at an entry that exists, every room can be
// reached from the first room and leads back to it, and the links the rooms
// name go both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "save/run_state.h"
#include "save/slots.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "world/door_table.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/stage_object_record.h"

namespace {

using Door = std::pair<int, int>;   // stage, door number

// The world as a graph of rooms that a player walks, falls, warps and fights
// through: from every room a new game can lead to, the first room can be
// reached again, with no more members joined than could have joined on the
// way there. Members change the ways only through 13 and 23: member 23 joins
// at the ending (the body of the last boss, in 2001), member 13 only after
// every other member, at 1001's other boss; 1002's and 1992's left exits
// open once they have joined, member 13 warps to the next area's first room
// and stage 420's gap portal stands only until member 13 joins; stage 172's
// warp leads into the refill rooms 173 to 175. A boss room
// is passed once its boss is beaten. Doors that stand only once their link
// is known are left out: they are the ways back of a link already taken.
namespace roomgraph {

constexpr int MEMBER_13 = 13;
constexpr int MEMBER_23 = 23;
constexpr int LAST_BOSS_ROOM = 2001;
constexpr int VARIANT_BOSS_ROOM = 1001;
constexpr int GAP_PORTAL_ARRIVAL = 293;   // where EnterGap sends the players
constexpr int WARPS_WRAP_AT = 2210;
// Stage 172's warp, into the refill rooms from their left edges.
constexpr int REFILL_WARP_ROOM = 172;
constexpr int REFILL_ROOMS[] = {173, 174, 175};

// Which of members 13 and 23 have joined: bit 0 for 13, bit 1 for 23.
using Joined = int;
constexpr Joined HAS_13 = 1;
constexpr Joined HAS_23 = 2;
constexpr Joined JOINED_SETS = 4;

struct State {
  int stage;
  Joined joined;
  bool operator<(const State& o) const { return stage != o.stage ? stage < o.stage : joined < o.joined; }
};

struct RoomWays {
  std::vector<int> exits;
  bool gapPortal = false;
};

// Every room's exits and portal with the members of `joined` in the party
// besides everyone but 13 and 23 (no other member changes a way).
std::map<int, RoomWays> WaysWith(Joined joined) {
  std::map<int, RoomWays> ways;
  const int savedStage = currentStage;
  censusMode = 1;
  for (RosterEntry& member : roster) member.joined = 1;
  roster[MEMBER_13].joined = (joined & HAS_13) != 0 ? 1 : 0;
  roster[MEMBER_23].joined = (joined & HAS_23) != 0 ? 1 : 0;
  for (int stage = 0; stage < STAGE_TABLE_SIZE; ++stage) {
    if (!StageHasRoom(stage)) continue;
    SetRoomLimits(0.0f, 0.0f, 0, 0, 0, 0);
    bossRoom = 0;
    currentStage = stage;
    for (StageObjectRecord& o : stageObjects) o.header.state = 0;
    stageObjectCursor = 0;
    RunStageSetup(stage);
    RoomWays& room = ways[stage];
    for (int e : {exitLeft, exitRight, exitUp, exitDown})
      if (e != 0) room.exits.push_back(e);
    // Stage 25's upper edge leads to 26 while the view is in its left part.
    if (stage == 25) room.exits.push_back(26);
    for (const StageObjectRecord& o : stageObjects)
      if (o.header.state != 0 && o.stageObjectKind >= 36000 && o.stageObjectKind <= 36099) room.gapPortal = true;
  }
  for (StageObjectRecord& o : stageObjects) o.header.state = 0;
  stageObjectCursor = 0;
  for (RosterEntry& member : roster) member.joined = 0;
  censusMode = 0;
  bossRoom = 0;
  currentStage = savedStage;
  return ways;
}

class World {
 public:
  World() {
    for (Joined j = 0; j < JOINED_SETS; ++j) ways_[j] = WaysWith(j);
    for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
      const DoorRow& row = DOOR_ROWS[i];
      if (row.state != 0 && row.state != DOOR_ROW_IF_LINK_KNOWN) doors_[row.stage].push_back(row.destStage);
      if (row.door == 0) firstDoors_.insert(row.stage);
    }
  }

  // Where a player can go next from `at`.
  std::vector<State> Next(State at) const {
    std::vector<State> next;
    const auto room = ways_[at.joined].find(at.stage);
    if (room == ways_[at.joined].end()) return next;
    // Beating the last boss plays the ending, at which member 23 joins; once
    // it has, every other member can have joined too, and 1001's other boss
    // makes member 13 join.
    Joined joined = at.joined;
    if (at.stage == LAST_BOSS_ROOM) joined |= HAS_23;
    std::vector<Joined> leaving = {joined};
    if (at.stage == VARIANT_BOSS_ROOM && (joined & HAS_23) != 0) leaving.push_back(joined | HAS_13);
    for (Joined j : leaving) {
      for (int to : room->second.exits) next.push_back({to, j});
      const auto doors = doors_.find(at.stage);
      if (doors != doors_.end())
        for (int to : doors->second) next.push_back({to, j});
      if (room->second.gapPortal) next.push_back({GAP_PORTAL_ARRIVAL, j});
      if (at.stage == REFILL_WARP_ROOM)
        for (int refill : REFILL_ROOMS) next.push_back({refill, j});
      if ((j & HAS_13) != 0) {
        int warp = (at.stage / 10 + 1) * 10;
        if (warp >= WARPS_WRAP_AT) warp = 10;
        if (firstDoors_.count(warp)) next.push_back({warp, j});
      }
    }
    return next;
  }

  std::set<State> ReachedFrom(State start) const {
    std::set<State> reached = {start};
    std::vector<State> open = {start};
    while (!open.empty()) {
      const State at = open.back();
      open.pop_back();
      for (const State& to : Next(at))
        if (reached.insert(to).second) open.push_back(to);
    }
    return reached;
  }

 private:
  std::map<int, RoomWays> ways_[JOINED_SETS];
  std::map<int, std::vector<int>> doors_;
  std::set<int> firstDoors_;
};

}  // namespace roomgraph

// Each room's exits with every member joined (exits that open later count),
// read from its handler in the census mode, which begins no room.
std::map<int, std::vector<int>> ExitsOfEveryRoom() {
  std::map<int, std::vector<int>> exits;
  for (const auto& [stage, ways] : roomgraph::WaysWith(roomgraph::HAS_13 | roomgraph::HAS_23))
    exits[stage] = ways.exits;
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


TEST(DoorTableData, EveryRoomANewGameReachesLeadsBackToTheFirstRoom) {
  using roomgraph::State;
  const roomgraph::World world;
  const std::set<State> reached = world.ReachedFrom({10, 0});
  // The states that lead to stage 10: a walk backwards over the ways.
  std::map<State, std::vector<State>> into;
  for (const State& at : reached)
    for (const State& to : world.Next(at)) into[to].push_back(at);
  std::set<State> leadBack;
  std::vector<State> open;
  for (const State& at : reached)
    if (at.stage == 10 && leadBack.insert(at).second) open.push_back(at);
  while (!open.empty()) {
    const State at = open.back();
    open.pop_back();
    for (const State& from : into[at])
      if (leadBack.insert(from).second) open.push_back(from);
  }
  for (const State& at : reached) {
    if (leadBack.count(at)) continue;
    ADD_FAILURE() << "stage " << at.stage << " holds a player who came from stage 10 with member 13 "
                  << ((at.joined & roomgraph::HAS_13) != 0 ? "" : "not ") << "joined and member 23 "
                  << ((at.joined & roomgraph::HAS_23) != 0 ? "" : "not ") << "joined";
  }
  EXPECT_GT(reached.size(), 350u);
}

// A saved game continues in any room the party can leave, whatever members
// have joined: every room a slot loads in leads back to the first room under
// every roster, and a slot refuses exactly the rooms with a handler from
// which some roster has no way back (176 and 177, which only member 13's
// warp leaves). Stage 1, which nothing leads into, has exits into area 1
// and loads.
TEST(DoorTableData, TheRoomsASlotRefusesAreTheOnesSomePartyCannotLeave) {
  using roomgraph::State;
  const roomgraph::World world;
  std::map<State, std::vector<State>> into;
  for (int stage = 0; stage < FLAGGED_STAGE_COUNT; ++stage) {
    if (!StageHasRoom(stage)) continue;
    for (roomgraph::Joined j = 0; j < roomgraph::JOINED_SETS; ++j)
      for (const State& to : world.Next({stage, j})) into[to].push_back({stage, j});
  }
  std::set<State> leadBack;
  std::vector<State> open;
  for (roomgraph::Joined j = 0; j < roomgraph::JOINED_SETS; ++j) {
    leadBack.insert({10, j});
    open.push_back({10, j});
  }
  while (!open.empty()) {
    const State at = open.back();
    open.pop_back();
    for (const State& from : into[at])
      if (leadBack.insert(from).second) open.push_back(from);
  }
  std::vector<int> refused;
  for (int stage = 0; stage < FLAGGED_STAGE_COUNT; ++stage) {
    if (!StageHasRoom(stage)) continue;
    bool everyPartyLeaves = true;
    for (roomgraph::Joined j = 0; j < roomgraph::JOINED_SETS; ++j)
      everyPartyLeaves = everyPartyLeaves && leadBack.count({stage, j}) == 1;
    EXPECT_EQ(StageShutsThePartyIn(stage), !everyPartyLeaves) << "stage " << stage;
    if (StageShutsThePartyIn(stage)) refused.push_back(stage);
  }
  EXPECT_EQ(refused, (std::vector<int>{176, 177}));
  EXPECT_FALSE(StageShutsThePartyIn(1));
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
