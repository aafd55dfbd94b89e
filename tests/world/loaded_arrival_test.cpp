// Where a loaded game arrives: its stair flag stays only where the stair walk
// from the saved point ends on the map both ways, through the rooms a flight
// crosses, and a point off the stairs that would stand the players inside
// solid cells gives way to the room's door 0, or to the new game's start.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "save/run_state.h"
#include "save/slots.h"
#include "stages/room_setup.h"
#include "world/door_table.h"
#include "world/loaded_arrival.h"
#include "world/room.h"
#include "world_fixture.h"

namespace {

using worldtest::Rgb;

// Three rooms stacked by their exits (below, middle, above) and a room of
// its own; none is in the door rows the tests would meet.
constexpr int BELOW = 1500;
constexpr int MIDDLE = 1501;
constexpr int ABOVE = 1502;
constexpr int ALONE = 1510;

const uint32_t SOLID = Rgb(255, 255, 255);
const uint32_t FOOT_RISING_RIGHT = Rgb(255, 0, 0);     // 5: the foot of stairs rising to the right
const uint32_t HEAD_RISING_RIGHT = Rgb(255, 0, 255);   // 7: their head
const uint32_t DEADLY = Rgb(0, 128, 0);

// A body 20 x 40 with no offsets, whose stair step is 4 pixels: its feet are
// 19 pixels below its centre, and it stands on the floor (row 14, y 448) at
// y 427.
void GiveBodies() {
  for (PlayerRecord& p : players) {
    p.header.hitW = 20.0f;
    p.header.hitH = 40.0f;
    p.header.hitOffX = 0.0f;
    p.header.hitOffY = 0.0f;
    p.header.speed = 5.6f;
  }
}

constexpr float STANDING_Y = 427.0f;

// A flight rising to the right, its feet line x + y = 776: the foot at
// column 10, row 13, the head at column 21, row 2. On it stand (500, 257)
// (feet at (500, 276)), walked down to the foot at (332, 425) and up to the
// head at (684, 73). On the line x + y = 1400 stand two heads, at column 40,
// row 2 and column 35, row 8, and no foot.
uint32_t FlightPixel(int x, int y) {
  if (x == 10 && y == 13) return FOOT_RISING_RIGHT;
  if (x == 21 && y == 2) return HEAD_RISING_RIGHT;
  if ((x == 40 && y == 2) || (x == 35 && y == 8)) return HEAD_RISING_RIGHT;
  return y == 14 ? SOLID : 0u;
}

class LoadedArrivalTest : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    GiveBodies();
    // Only the rooms below lead anywhere: no census of another test's.
    for (int stage = 0; stage < BEGIN_STAGE_LIMIT; ++stage) ForgetRoomHeader(stage);
    for (int stage : {BELOW, MIDDLE, ABOVE, ALONE, NEW_GAME_STAGE}) {
      SetHeader(stage, 0.0f, 1920.0f, 0, 0, 0, 0);
      for (DoorEntry& door : doorTable[stage]) door = DoorEntry{};
    }
    WriteBlockMap(ALONE, 320, 15, FlightPixel);
  }

  // The header a handler writing these limits and exits leaves, noted as
  // the census notes it.
  static void SetHeader(int stage, float minX, float maxX, int left, int right, int up, int down) {
    SetRoomLimits(minX, maxX, left, right, up, down);
    bossRoom = 0;
    const RoomHeader header[ROOM_HEADER_ANSWERS] = {CurrentRoomHeader(), CurrentRoomHeader()};
    NoteRoomHeader(stage, -1, header);
  }

  // Three rooms stacked by their exits, crossed by one flight: its foot in
  // the room below, its head in the room above, no stair cell in between.
  void StackTheFlight() {
    SetHeader(BELOW, 0.0f, 1920.0f, 0, 0, MIDDLE, 0);
    SetHeader(MIDDLE, 0.0f, 1920.0f, 0, 0, ABOVE, BELOW);
    SetHeader(ABOVE, 0.0f, 1920.0f, 0, 0, 0, MIDDLE);
    WriteBlockMap(BELOW, 320, 15, [](int x, int y) { return x == 10 && y == 13 ? FOOT_RISING_RIGHT : (y == 14 ? SOLID : 0u); });
    WriteBlockMap(MIDDLE, 320, 15, [](int, int y) { return y == 14 ? SOLID : 0u; });
    WriteBlockMap(ABOVE, 320, 15, [](int x, int y) { return x == 51 && y == 2 ? HEAD_RISING_RIGHT : (y == 14 ? SOLID : 0u); });
  }

  static void Load(int stage, float x, float y, uint8_t flag) {
    currentStage = stage;
    entryX = x;
    entryY = y;
    entryFlag = flag;
    SettleLoadedArrival();
  }
};

TEST_F(LoadedArrivalTest, AStairFlagStaysWhereTheWalkEndsOnTheMapBothWays) {
  struct Case {
    const char* what;
    float x, y;
    uint8_t flag, kept;
  };
  const Case cases[] = {
      {"on the flight", 500.0f, 257.0f, 2, 2},
      {"at the foot's cell, walking down off it or up the flight", 336.0f, 421.0f, 2, 2},
      {"the other mode's walk meets neither end", 500.0f, 257.0f, 1, 0},
      // Up the line from there no end is met; down it, only the head, which
      // ends a walk up, and then the foot.
      {"past the head: the walk up goes off the top", 740.0f, 17.0f, 2, 0},
      {"a screen above the room on the line", 1100.0f, -343.0f, 2, 0},
      // Walking down meets a head, which ends only a walk up, then nothing.
      {"between two heads", 1250.0f, 131.0f, 2, 0},
      // The line x + y = 798 touches the foot's cell and the head's at one
      // corner pixel each, which 4-pixel steps from there never meet.
      {"a line grazing the ends' corners", 500.0f, 279.0f, 2, 0},
      {"no stairs at all", 1500.0f, 257.0f, 2, 0},
      {"no flag", 500.0f, 257.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(ALONE, c.x, c.y, c.flag);
    EXPECT_EQ(entryFlag, c.kept);
    EXPECT_EQ(currentStage, ALONE);
    EXPECT_EQ(entryX, c.x);   // in the air, off the stairs, where they fall to the floor
    EXPECT_EQ(entryY, c.y);
  }
  // The flight outside the room's span (x 640 to 1920): the edges would
  // take the walk or not by what is held.
  SetHeader(ALONE, 640.0f, 1280.0f, 0, 0, 0, 0);
  Load(ALONE, 500.0f, 257.0f, 2);
  EXPECT_EQ(entryFlag, 0);
}

TEST_F(LoadedArrivalTest, EveryPlayerInPlayMustStandOnTheStairs) {
  playMode = PLAY_MODE_BOTH;
  Load(ALONE, 500.0f, 257.0f, 2);
  EXPECT_EQ(entryFlag, 2);
  players[1].header.hitOffX = 200.0f;   // its feet on another line
  Load(ALONE, 500.0f, 257.0f, 2);
  EXPECT_EQ(entryFlag, 0);
  playMode = PLAY_MODE_SECOND;
  Load(ALONE, 500.0f, 257.0f, 2);
  EXPECT_EQ(entryFlag, 0);
  playMode = PLAY_MODE_FIRST;
  Load(ALONE, 500.0f, 257.0f, 2);
  EXPECT_EQ(entryFlag, 2);
}

// One flight from the foot in the room below, through the whole middle room
// (no stair cell in it) and on to the head in the room above. Saved in the
// middle room, on the flight, the flag stays: up the walk goes on into the
// room above, down into the room below, each to its end.
TEST_F(LoadedArrivalTest, AFlightThroughARoomKeepsItsFlagThere) {
  StackTheFlight();

  // From the foot's flight below (500, 257) the walk up leaves the room at
  // x 760 and so arrives in the middle one at (760, 480).
  EXPECT_TRUE(StairWalkEnds(players[0], BELOW, 500.0f, 257.0f, 2, false));
  struct Case {
    const char* what;
    float x, y;
    uint8_t kept;
  };
  const Case cases[] = {
      {"arrived from below", 760.0f, 480.0f, 2},
      {"halfway through", 1000.0f, 240.0f, 2},
      {"arrived from above", 1244.0f, 0.0f, 2},
      {"beside the flight", 1100.0f, 240.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(MIDDLE, c.x, c.y, 2);
    EXPECT_EQ(entryFlag, c.kept);
  }
  // Without the exit above, the walk up leaves the map.
  SetHeader(MIDDLE, 0.0f, 1920.0f, 0, 0, 0, BELOW);
  Load(MIDDLE, 1000.0f, 240.0f, 2);
  EXPECT_EQ(entryFlag, 0);
}

// A run saved on arrival down the flight into the room below (the first room
// of its area, which saves as it begins) loads on the stairs again, walking
// on as the unbroken walk does; where its map has no stairs, off them.
TEST_F(LoadedArrivalTest, ASlotSavedOnArrivalOnTheStairsLoadsOnThem) {
  std::filesystem::create_directories(root_ + "/file");
  saveSlot = 0;
  StackTheFlight();
  for (const bool stairs : {true, false}) {
    SCOPED_TRACE(stairs ? "stairs" : "none");
    if (!stairs) WriteBlockMap(BELOW, 320, 15, [](int, int y) { return y == 14 ? SOLID : 0u; });
    currentStage = BELOW;
    SetRoomLimits(0.0f, 1920.0f, 0, 0, MIDDLE, 0);
    entryKind = ENTRY_AT_TOP;   // left the room above down its stairs
    entryX = 757.0f;
    entryFlag = 2;
    BeginStage();
    EXPECT_EQ(players[0].stairMode, 2);
    platform::WaitForQueuedWrites();

    static uint8_t bytes[SLOT_FILE_SIZE];
    ASSERT_TRUE(ReadSlotFile(0, bytes));
    entryFlag = 0;
    ASSERT_TRUE(ReadSlotFileBytes(bytes, SLOT_FILE_SIZE));
    EXPECT_EQ(entryFlag, 2);
    EXPECT_EQ(entryX, 757.0f);
    EXPECT_EQ(entryY, 0.0f);
    SettleLoadedArrival();
    entryKind = ENTRY_AT_POSITION;   // as a load begins its room
    BeginStage();
    EXPECT_EQ(players[0].stairMode, stairs ? 2 : 0);
    EXPECT_EQ(players[0].header.y, 0.0f);
  }
}

TEST_F(LoadedArrivalTest, APointInsideSolidCellsGivesWayToDoorZeroOrTheNewGamesStart) {
  WriteBlockMap(ALONE, 320, 15, [](int x, int y) {
    if (y == 14) return SOLID;
    if (x == 40 && y == 12) return DEADLY;
    if (x >= 50 && x <= 52 && y >= 10) return SOLID;   // a pillar on the floor
    return 0u;
  });
  struct Case {
    const char* what;
    float x, y;
    uint8_t flag;
    bool door;            // door 0 at (600, 414): its arrival (600, 427) stands on the floor
    float doorY;
    int stage;
    float arrivesX, arrivesY;
  };
  const Case cases[] = {
      {"standing on the floor stays", 900.0f, STANDING_Y, 0, true, 414.0f, ALONE, 900.0f, STANDING_Y},
      {"in the air stays", 900.0f, 100.0f, 0, true, 414.0f, ALONE, 900.0f, 100.0f},
      {"in the floor, at door 0", 600.0f, 451.0f, 0, true, 414.0f, ALONE, 600.0f, STANDING_Y},
      {"below the room, at door 0", 900.0f, 480.0f, 0, true, 414.0f, ALONE, 600.0f, STANDING_Y},
      {"stairs off the map, then in the floor", 1500.0f, 480.0f, 2, true, 414.0f, ALONE, 600.0f, STANDING_Y},
      {"in a deadly cell, at door 0", 1296.0f, 400.0f, 0, true, 414.0f, ALONE, 600.0f, STANDING_Y},
      {"in the pillar, at door 0", 1632.0f, 360.0f, 0, true, 414.0f, ALONE, 600.0f, STANDING_Y},
      {"door 0 in the floor too: the new game's start", 600.0f, 451.0f, 0, true, 440.0f, NEW_GAME_STAGE,
       NEW_GAME_ENTRY_X, NEW_GAME_ENTRY_Y},
      {"no door 0: the new game's start", 600.0f, 451.0f, 0, false, 0.0f, NEW_GAME_STAGE, NEW_GAME_ENTRY_X,
       NEW_GAME_ENTRY_Y},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doorTable[ALONE][0] = DoorEntry{};
    if (c.door) SetDoor(ALONE, 0, 10, 0, 600.0f, c.doorY, 0, 0);
    Load(ALONE, c.x, c.y, c.flag);
    EXPECT_EQ(currentStage, c.stage);
    EXPECT_EQ(entryX, c.arrivesX);
    EXPECT_EQ(entryY, c.arrivesY);
    EXPECT_EQ(entryFlag, 0);
  }
  // A second player too large for the point moves both.
  playMode = PLAY_MODE_BOTH;
  players[1].header.hitH = 120.0f;
  doorTable[ALONE][0] = DoorEntry{};
  SetDoor(ALONE, 0, 10, 0, 600.0f, 360.0f, 0, 0);
  Load(ALONE, 900.0f, STANDING_Y, 0);
  EXPECT_EQ(entryX, 600.0f);
  EXPECT_EQ(entryY, 373.0f);
}

// A point off the stairs must lie in the room's span (its view's range in
// x; from a screen above the room down to the line below which a fall kills)
// with the players clear of solid cells there; the walls beyond the span's
// sides, which a body arriving at an edge leans into, do not count. A point
// that fails gives way to the first of the room's ways in where the players
// can stand: its doors in order, then the edges other rooms lead into (the
// players landing on the floor there), and only then the new game's start.
TEST_F(LoadedArrivalTest, APointOutsideTheSpanGivesWayToTheFirstWayInThePlayersCanStandAt) {
  // The span is x 640 to 1920: the columns beyond it are walls (19 and 60),
  // and a pillar stands at columns 40 and 41 from row 10 down.
  WriteBlockMap(ALONE, 320, 15, [](int x, int y) {
    if (y == 14 || x == 19 || x == 60) return SOLID;
    if ((x == 40 || x == 41) && y >= 10) return SOLID;
    return 0u;
  });
  SetHeader(ALONE, 640.0f, 1280.0f, 0, 0, 0, 0);
  struct Case {
    const char* what;
    float x, y;
    int doors;            // 0: none; 1: door 0 at (1000, 414); 2: door 0 in the pillar, door 1 at (1600, 414)
    bool ledInto;         // another room's right exit leads in by the left edge
    int stage;
    float arrivesX, arrivesY;
  };
  const Case cases[] = {
      {"standing at the closed left edge stays", 640.0f, STANDING_Y, 1, false, ALONE, 640.0f, STANDING_Y},
      {"standing at the closed right edge stays", 1920.0f, STANDING_Y, 1, false, ALONE, 1920.0f, STANDING_Y},
      {"a screen above the room stays", 1000.0f, -480.0f, 1, false, ALONE, 1000.0f, -480.0f},
      {"left of the span, behind the wall: door 0", 115.0f, 408.0f, 1, false, ALONE, 1000.0f, STANDING_Y},
      {"a pixel right of the span: door 0", 1921.0f, STANDING_Y, 1, false, ALONE, 1000.0f, STANDING_Y},
      {"more than a screen above: door 0", 1000.0f, -481.0f, 1, false, ALONE, 1000.0f, STANDING_Y},
      {"below the line a fall kills: door 0", 1000.0f, 551.0f, 1, false, ALONE, 1000.0f, STANDING_Y},
      {"in the pillar: door 0", 1296.0f, 400.0f, 1, false, ALONE, 1000.0f, STANDING_Y},
      {"door 0 in the pillar: door 1", 115.0f, 408.0f, 2, false, ALONE, 1600.0f, STANDING_Y},
      {"no door: the left edge another room leads into", 115.0f, 408.0f, 0, true, ALONE, 640.0f, STANDING_Y},
      {"no way in: the new game's start", 115.0f, 408.0f, 0, false, NEW_GAME_STAGE, NEW_GAME_ENTRY_X,
       NEW_GAME_ENTRY_Y},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (DoorEntry& door : doorTable[ALONE]) door = DoorEntry{};
    if (c.doors == 1) SetDoor(ALONE, 0, 10, 0, 1000.0f, 414.0f, 0, 0);
    if (c.doors == 2) {
      SetDoor(ALONE, 0, 10, 0, 1296.0f, 390.0f, 0, 0);
      SetDoor(ALONE, 1, 10, 0, 1600.0f, 414.0f, 0, 0);
    }
    SetHeader(BELOW, 0.0f, 1920.0f, 0, c.ledInto ? ALONE : 0, 0, 0);
    Load(ALONE, c.x, c.y, 0);
    EXPECT_EQ(currentStage, c.stage);
    EXPECT_EQ(entryX, c.arrivesX);
    EXPECT_EQ(entryY, c.arrivesY);
  }
  // Led into by its right edge instead, the players land there.
  for (DoorEntry& door : doorTable[ALONE]) door = DoorEntry{};
  SetHeader(BELOW, 0.0f, 1920.0f, ALONE, 0, 0, 0);
  Load(ALONE, 115.0f, 408.0f, 0);
  EXPECT_EQ(entryX, 1920.0f);
  EXPECT_EQ(entryY, STANDING_Y);
}

}  // namespace
