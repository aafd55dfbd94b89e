// Every way into every room, under each roster that changes the room: a game
// that arrives there and is closed saves a slot that loads where it was
// saved, in the same room at the same point on the same stairs, whatever game
// ran before the load. The ways are the world's own: each edge an exit leads
// to (the leaving player standing on the floor at the edge, or walking the
// stairs out through it), each door's arrival point, member 13's warp, stage
// 172's warp into the refill rooms and the gap portal, all on the placeholder
// data set's maps. A room whose header asks whether a member has joined (the
// boss rooms, 1002 and 1992) is entered both with and without that member.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/new_game.h"
#include "app/title.h"
#include "platform/backend.h"
#include "player/character_parameters.h"
#include "save/slots.h"
#include "screens_fixture.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "support/slot_arrival.h"
#include "world/door_table.h"
#include "world/loaded_arrival.h"
#include "world/room_map.h"
#include "world/stairs.h"

namespace screenstest {
namespace {

namespace fs = std::filesystem;

constexpr int NOBODY = -1;
constexpr int MEMBER_13 = 13;
constexpr int WARP_STAGE = 172;
constexpr int FIRST_REFILL_ROOM = 173;
constexpr int GAP_ARRIVAL_STAGE = 293;
constexpr float GAP_ARRIVAL_X = 2240.0f;
constexpr float GAP_ARRIVAL_Y = 20.0f;
constexpr int ALL_DIRECTIONS = PAD_INPUT_DOWN | PAD_INPUT_LEFT | PAD_INPUT_RIGHT | PAD_INPUT_UP;

// Up to two members joined besides the new game's two (NOBODY for none).
struct Joined {
  int a = NOBODY;
  int b = NOBODY;
  bool operator<(const Joined& o) const { return std::tie(a, b) < std::tie(o.a, o.b); }
};

// The members in the player slots, and whether both play.
struct Party {
  int one = 0;
  int two = 1;
  bool both = false;
};
// The stairs are walked at each member's speed, in two bodies (tall and
// short, their feet on one line): by the new game's first member, the
// slowest and the fastest, and by two players of different speeds.
constexpr Party STAIR_PARTIES[] = {{0, 1, false}, {5, 1, false}, {12, 1, false}, {0, 12, true}, {12, 5, true}};

// A way in: the entry values the leaving room, door or warp writes, the
// members joined then and the party.
struct WayIn {
  std::string what;
  int stage = 0;
  int entryKind = 0;
  float x = 0.0f;
  float y = 0.0f;
  uint8_t flag = 0;
  Joined joined;
  Party party;
  auto Key() const {
    return std::make_tuple(stage, entryKind, x, y, flag, joined.a, joined.b, party.one, party.two, party.both);
  }
};

using Arrival = testsupport::SlotArrival;
using testsupport::SlotArrivalOf;

Arrival ArrivalNow() { return {currentStage, entryX, entryY, entryFlag}; }

// The roster of a new game (members 0 and 1) with those members joined too,
// and the party in the player slots.
void SetRoster(const Joined& joined, const Party& party = {}) {
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    roster[m].joined = m < 2 || m == joined.a || m == joined.b || m == party.one || m == party.two ? 1 : 0;
    roster[m].down = 0;
  }
  activeMembers[0] = party.one;
  activeMembers[1] = party.two;
  playMode = party.both ? PLAY_MODE_BOTH : PLAY_MODE_FIRST;
  ApplyMembersToPlayers();
}

// The census's room headers, as a game leaves them behind.
struct HeaderTables {
  float limits[ROOM_HEADER_COUNT][2];
  int exits[ROOM_HEADER_COUNT][ROOM_EXIT_COUNT];
  uint8_t boss[ROOM_HEADER_COUNT];
  int8_t members[BEGIN_STAGE_LIMIT];
  void Take() {
    std::memcpy(limits, roomCameraLimits, sizeof limits);
    std::memcpy(exits, roomExits, sizeof exits);
    std::memcpy(boss, roomBossFlags, sizeof boss);
    std::memcpy(members, roomHeaderMembers, sizeof members);
  }
  void Put() const {
    std::memcpy(roomCameraLimits, limits, sizeof limits);
    std::memcpy(roomExits, exits, sizeof exits);
    std::memcpy(roomBossFlags, boss, sizeof boss);
    std::memcpy(roomHeaderMembers, members, sizeof members);
  }
  bool operator==(const HeaderTables& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

int NoLoad(const platform::LoadRequest&) { return -1; }

class WaysInTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    const std::string data = std::string(WIVEL_BINARY_DIR) + "/data";
    if (!fs::exists(data + "/stage.dat")) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
    for (const auto& e : fs::directory_iterator(data))
      if (e.path().extension() == ".dat") fs::create_symlink(e.path(), root_ + "/" + e.path().filename().string());
    fs::create_directories(root_ + "/file");
    ConfigureArchives();
    saveSlot = 0;
    newGameTwoPlayers = 0;
    // A new game in a fresh process: its census runs with nobody joined.
    for (RosterEntry& r : roster) r.joined = 0;
    StartNewGame();
    fresh_.Take();
    // The title after another game, one with every member joined.
    for (RosterEntry& r : roster) r.joined = 1;
    StartNewGame();
    afterAnotherGame_.Take();
    // And after boss practice, which runs every boss room's fight.
    for (RosterEntry& r : roster) r.joined = 1;
    bossPractice = 1;
    StartNewGame();
    bossPractice = 0;
    afterPractice_.Take();
  }

  // Where member 0 stands at x on `grid`: the feet one pixel above a floor's
  // top (solid but not deadly, or one-way), the body clear of solid cells.
  static std::vector<float> StandingYs(const MapGrid& grid, float x) {
    const ObjectHeader& h = players[0].header;
    std::vector<float> ys;
    for (int row = 1; row < MAP_ROWS; ++row) {
      const int cell = MapCellIn(grid, x + h.hitOffX, static_cast<float>(row * MAP_CELL_SIZE));
      if (!(cell == MAP_CELL_ONE_WAY || (IsSolidCell(cell) && cell != MAP_CELL_DEADLY))) continue;
      const float y = static_cast<float>(row * MAP_CELL_SIZE) - 1.0f - h.hitOffY - h.hitH / 2.0f;
      if (!BodyInSolidCells(players[0], grid, x, y)) ys.push_back(y);
    }
    return ys;
  }

  // The answers to test a room entered with `joined` by: both where its
  // header asks about a member the way does not fix, else the way's.
  static std::vector<Joined> RostersInto(int stage, const Joined& joined) {
    const int m = roomHeaderMembers[stage];
    if (m < 0 || m == joined.a || m == joined.b || m < 2) return {joined};
    Joined with = joined;
    (with.a == NOBODY ? with.a : with.b) = m;
    return {joined, with};
  }

  void Add(std::string what, int stage, int kind, float x, float y, uint8_t flag, const Joined& joined,
           const Party& party = {}) {
    if (!StageHasRoom(stage)) return;
    for (const Joined& j : RostersInto(stage, joined)) {
      WayIn way{what, stage, kind, x, y, flag, j, party};
      if (seen_.insert(way.Key()).second) ways_.push_back(way);
    }
  }

  // The rosters a room is left under: both answers to what its header asks.
  static std::vector<Joined> RostersOf(int stage) {
    const int m = roomHeaderMembers[stage];
    if (m < 2) return {Joined{}};
    return {Joined{}, Joined{m, NOBODY}};
  }

  // Leaving `from` by its side edges, standing on its floor there.
  void AddSideEdges(int from, const RoomHeader& room, const MapGrid& grid, const Joined& joined) {
    const std::string name = "from " + std::to_string(from);
    if (room.exits[ROOM_EXIT_LEFT] != 0)
      for (float y : StandingYs(grid, room.cameraMinX))
        Add(name + " by its left edge", room.exits[ROOM_EXIT_LEFT], ENTRY_AT_RIGHT_EDGE, room.cameraMinX - 1.0f, y, 0,
            joined);
    if (room.exits[ROOM_EXIT_RIGHT] != 0)
      for (float y : StandingYs(grid, room.cameraMaxX + 639.0f))
        Add(name + " by its right edge", room.exits[ROOM_EXIT_RIGHT], ENTRY_AT_LEFT_EDGE, room.cameraMaxX + 641.0f,
            y, 0, joined);
  }

  // Walking each flight of `from` from its ends, as a player steps on at an
  // end cell's middle: up from a foot, down from a head; a flight that
  // leaves the room through an edge is a way into the room beyond.
  void AddStairs(int from, const RoomHeader& room, const MapGrid& grid, const Joined& joined, const Party& party) {
    const ObjectHeader& h = players[0].header;
    for (int row = 0; row < MAP_ROWS; ++row) {
      for (int column = 0; column < MAP_COLUMNS; ++column) {
        const int cell = grid[row][column];
        if (cell < MAP_CELL_ENTRY_UP_A || cell > MAP_CELL_ENTRY_DOWN_B) continue;
        const bool down = cell >= MAP_CELL_ENTRY_DOWN_A;
        const uint8_t mode = cell == MAP_CELL_ENTRY_UP_A || cell == MAP_CELL_ENTRY_DOWN_A ? 2 : 1;
        float x = static_cast<float>(column * MAP_CELL_SIZE + MAP_CELL_SIZE / 2) - h.hitOffX;
        float y = static_cast<float>((row + 1) * MAP_CELL_SIZE) - 1.0f - h.hitOffY - h.hitH / 2.0f;
        for (int step = 0; step < 5000; ++step) {
          float dx = 0.0f, dy = 0.0f;
          StairStepOf(mode, h.speed, down, dx, dy);
          x += dx;
          y += dy;
          if (LeavesStairsAt(grid, x + h.hitOffX, y + h.hitOffY + h.hitH / 2.0f - 1.0f, dy)) break;
          const float view = CameraXFollowing(x, room.cameraMinX, room.cameraMaxX);
          const EdgeCrossing edge = EdgeTaken(from, room, view, x, y, mode, ALL_DIRECTIONS, false);
          if (edge.stage != 0) {
            Add("from " + std::to_string(from) + " along its stairs", edge.stage, edge.entryKind, x, y, mode, joined,
                party);
            break;
          }
          if (x < -640.0f || x > 10880.0f || y < -480.0f || y > 960.0f) break;
        }
      }
    }
  }

  // Every way in, from the census's headers, the door table and the maps.
  void GatherWays() {
    static MapGrid grid;
    for (int from = 0; from < BEGIN_STAGE_LIMIT; ++from) {
      if (!StageHasRoom(from)) continue;
      for (const Joined& joined : RostersOf(from)) {
        SetRoster(joined);
        const RoomHeader room = RoomHeaderFor(from);
        ReadRoomTerrain(from, room, grid);
        AddSideEdges(from, room, grid, joined);
        for (const Party& party : STAIR_PARTIES) {
          SetRoster(joined, party);
          AddStairs(from, room, grid, joined, party);
        }
      }
    }
    SetRoster({});
    for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
      const DoorRow& row = DOOR_ROWS[i];
      float x = 0.0f, y = 0.0f;
      if (row.state == 0 || !FindDoorArrival(row.destStage, row.destDoor, x, y)) continue;
      Add("through door " + std::to_string(row.door) + " of " + std::to_string(row.stage), row.destStage,
          ENTRY_AT_POSITION, x, y, 0, {});
    }
    // Member 13's warp: into the next area's first room, at its door 0.
    for (int first = 10; first < BEGIN_STAGE_LIMIT; first += 10) {
      float x = 0.0f, y = 0.0f;
      if (FindDoorArrival(first, 0, x, y)) Add("member 13's warp", first, ENTRY_AT_POSITION, x, y, 0, {MEMBER_13});
    }
    Add("the gap portal", GAP_ARRIVAL_STAGE, ENTRY_AT_POSITION, GAP_ARRIVAL_X, GAP_ARRIVAL_Y, 0, {});
    AddRefillWarps();
  }

  // Stage 172's warp: a player standing on its floor walks into a refill
  // room as from the room's left.
  void AddRefillWarps() {
    static MapGrid grid;
    SetRoster({});
    const RoomHeader room = RoomHeaderFor(WARP_STAGE);
    ReadRoomTerrain(WARP_STAGE, room, grid);
    const float middle = room.cameraMinX + 320.0f;
    for (int refill = FIRST_REFILL_ROOM; refill < FIRST_REFILL_ROOM + 3; ++refill)
      for (float y : StandingYs(grid, middle)) Add("stage 172's warp", refill, ENTRY_AT_LEFT_EDGE, middle, y, 0, {});
  }

  // Arrives by the way as play does (the room's handler and room begin run
  // for real; the pictures are left unread, which nothing here looks at).
  static void Arrive(const WayIn& way) {
    SetRoster(way.joined, way.party);
    censusMode = 0;
    bossPractice = 0;
    currentStage = way.stage;
    entryKind = way.entryKind;
    entryX = way.x;
    entryY = way.y;
    entryFlag = way.flag;
    entryFacing = 0;
    platform::SetLoadStandIn(NoLoad);
    RunStageSetup(way.stage);
    platform::SetLoadStandIn(nullptr);
  }

  HeaderTables fresh_;
  HeaderTables afterAnotherGame_;
  HeaderTables afterPractice_;
  std::vector<WayIn> ways_;
  std::set<decltype(std::declval<WayIn>().Key())> seen_;
};

// The census notes the same headers whatever game ran before it: a fresh
// process's (nobody joined), one after a game with everybody joined, and one
// after boss practice.
TEST_F(WaysInTest, TheCensusNotesTheSameHeadersWhateverRanBefore) {
  EXPECT_TRUE(fresh_ == afterAnotherGame_);
  EXPECT_TRUE(fresh_ == afterPractice_);
}

TEST_F(WaysInTest, EveryWayInLoadsWhereItWasSaved) {
  GatherWays();
  static uint8_t slot[SLOT_FILE_SIZE];
  static uint8_t summary[SLOT_SUMMARY_FILE_SIZE];
  int onStairs = 0, withMembers = 0, failed = 0;
  std::map<int, int> byKind;
  for (const WayIn& way : ways_) {
    Arrive(way);
    const Arrival arrived = ArrivalNow();
    const float arrivedX = players[0].header.x;
    const float arrivedY = players[0].header.y;
    BuildSavedSlotFiles(slot, summary);
    const Arrival saved = SlotArrivalOf(slot);
    if (saved.flag != 0) ++onStairs;
    if (way.joined.a != NOBODY) ++withMembers;
    ++byKind[way.entryKind];
    bool ok = saved == arrived && arrived.stage == way.stage && arrivedX == saved.x && arrivedY == saved.y;
    // (After boss practice the census notes the same headers again: the
    // test above holds them equal.)
    for (const HeaderTables* before : {&fresh_, &afterAnotherGame_}) {
      before->Put();
      SetRoster({});   // the game before had its own party
      playMode = way.party.both ? PLAY_MODE_BOTH : PLAY_MODE_FIRST;   // the title's one- or two-player load
      const bool loads = LoadSlotImage(slot, SLOT_FILE_SIZE);
      const Arrival loaded = ArrivalNow();
      if (!loads || !(loaded == saved)) {
        ok = false;
        if (failed < 40)
          ADD_FAILURE() << way.what << " (joined " << way.joined.a << ", " << way.joined.b << "; members "
                        << way.party.one << (way.party.both ? " and " + std::to_string(way.party.two) : "")
                        << "): saved " << saved
                        << (loads ? ", loaded " : ", refused") << (loads ? loaded : Arrival{})
                        << (before == &fresh_ ? " in a fresh process" : " after another game");
      }
    }
    if (!ok) ++failed;
  }
  std::printf("ways in: %zu (%d on stairs, %d with a member the room asks about), %d load elsewhere\n",
              ways_.size(), onStairs, withMembers, failed);
  EXPECT_EQ(failed, 0);
  EXPECT_GT(ways_.size(), 1000u);
}


// A beaten boss room entered again by either side edge, its boss's member
// joined, and the game closed there: the slot loads through the title at the
// saved point, in a fresh run (nothing noted before the load's own new game)
// and after another game, one in which that member has not joined.
TEST_F(WaysInTest, EveryBeatenBossRoomLoadsThroughTheTitleWhereItWasClosed) {
  GatherWays();
  int tested = 0;
  for (const WayIn& way : ways_) {
    const int member = roomHeaderMembers[way.stage];
    const bool sideEdge = way.entryKind == ENTRY_AT_LEFT_EDGE || way.entryKind == ENTRY_AT_RIGHT_EDGE;
    if (member < 2 || !sideEdge || (way.joined.a != member && way.joined.b != member)) continue;
    SetRoster({member, NOBODY});
    if (RoomHeaderFor(way.stage).bossRoom != 0 || [&] {
          roster[member].joined = 0;
          return RoomHeaderFor(way.stage).bossRoom != 1;
        }())
      continue;   // 1002 and 1992, which hold no boss
    ++tested;
    Arrive(way);
    ASSERT_TRUE(SaveSlot());
    FinishSaves();
    const Arrival saved = ArrivalNow();
    SCOPED_TRACE(testing::Message() << way.what << " into " << saved);

    // A fresh run: nothing known of the rooms before the title's new game.
    static const HeaderTables none{};
    none.Put();
    for (RosterEntry& r : roster) r = RosterEntry{};
    ASSERT_TRUE(LoadGameFromTitle());
    EXPECT_EQ(ArrivalNow(), saved) << "in a fresh run";

    // After a new game of two members, back at the title.
    StartNewGameFromTitle(0);
    ASSERT_TRUE(LoadGameFromTitle());
    EXPECT_EQ(ArrivalNow(), saved) << "after another game";
    EXPECT_EQ(roster[member].joined, 1);
  }
  // Each of the 24 boss rooms by every side edge an exit leads into.
  EXPECT_GE(tested, 24);
  std::printf("beaten boss rooms entered by a side edge: %d ways\n", tested);
}

}  // namespace
}  // namespace screenstest
