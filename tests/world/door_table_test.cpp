/*
 * Checks the door table that BuildDoorTable fills, and the code that reads it: FindDoorArrival,
 * SetDoor, SpawnRoomDoors and InitStageObject. The table, the area link flags, the stage object
 * pool with its cursor, and the two player records are all shared globals. Every test therefore
 * starts from the fixture's reset, which rebuilds the table after clearing those globals. Tests
 * that set a link flag either rebuild the table or spawn the room again, and then read the result
 * from the pool slots in order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "save/areas.h"
#include "save/run_state.h"
#include "world/door_table.h"
#include "world/doors.h"
#include "world/player_record.h"
#include "world/pools.h"
#include "world/stage_object_record.h"

namespace {

class DoorTable : public ::testing::Test {
 protected:
  // The link flags are cleared before BuildDoorTable runs because the build reads them to decide
  // each return door's state.
  void SetUp() override {
    for (AreaRecord& area : areas) std::memset(area.linkKnown, 0, sizeof area.linkKnown);
    for (StageObjectRecord& object : stageObjects) object.header.state = 0;
    stageObjectCursor = 0;
    for (PlayerRecord& p : players) p = PlayerRecord{};
    // Both players are parked at x -1000, far from every door, so no spawned door sees a player
    // standing on it.
    players[0].header.x = players[1].header.x = -1000.0f;
    BuildDoorTable();
  }
  // Clears the same globals again so that no later test inherits spawned doors or link flags.
  void TearDown() override {
    for (AreaRecord& area : areas) std::memset(area.linkKnown, 0, sizeof area.linkKnown);
    for (StageObjectRecord& object : stageObjects) object.header.state = 0;
    stageObjectCursor = 0;
  }

  // Door objects of the current room, in slot order.
  int SpawnAndCount() {
    // The count covers every slot in the pool, not just new ones, so it relies on the pool being
    // empty before the spawn.
    SpawnRoomDoors();
    int count = 0;
    for (const StageObjectRecord& object : stageObjects)
      if (object.header.state != 0) ++count;
    return count;
  }
};

TEST_F(DoorTable, EntriesAsTheRoomsNeedThem) {
  struct Case {
    int stage, door, x, y, destStage, destDoor, type, state;
  };
  const Case cases[] = {
      {12, 1, 620, 436, 110, 1, 1, DOOR_HIDDEN_OPEN},   // the foot of stage 12
      {201, 2, 1440, 372, 260, 0, 1, DOOR_OPEN},
      {10, 0, 1296, 340, 10, 0, 0, 0},                  // where a new game begins
      {110, 1, 1152, 20, 10, 0, 0, 0},                  // an arrival point only
      {10, 10, 1408, 340, 1892, 1, 3, 0},               // a return door whose link nobody knows yet
      {302, 2, 800, 340, 1050, 1, 2, 0},
  };
  for (const Case& c : cases) {
    const DoorEntry& e = doorTable[c.stage][c.door];
    SCOPED_TRACE(testing::Message() << c.stage << " d" << c.door);
    EXPECT_EQ(e.present, 1);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, c.y);
    EXPECT_EQ(e.destStage, c.destStage);
    EXPECT_EQ(e.destDoor, c.destDoor);
    EXPECT_EQ(e.type, c.type);
    EXPECT_EQ(e.initialState, c.state);
  }
  // Stage 13 has no row, so its first entry stays absent after the build.
  EXPECT_EQ(doorTable[13][0].present, 0);
}

TEST_F(DoorTable, ReturnDoorsExistOnceTheirLinkIsKnown) {
  areas[189].linkKnown[1] = 1;   // somebody came from area 189 into area 1
  BuildDoorTable();
  // A flag on area 189 for area 1 enables door 10 of stage 10 but not door 1, so each return door
  // watches its own pair of areas.
  EXPECT_EQ(doorTable[10][10].initialState, 1);
  EXPECT_EQ(doorTable[10][1].initialState, 0);
  // Only the destination's knowledge counts, not this area's own.
  areas[1].linkKnown[12] = 1;
  BuildDoorTable();
  EXPECT_EQ(doorTable[10][1].initialState, 0);
}

// The arrival point keeps the entry's x and adds 13 to its y: 20 becomes 33 and 340 becomes 353.
TEST_F(DoorTable, FindDoorArrivalIsTheEntryThirteenPixelsLower) {
  float x = -1.0f, y = -1.0f;
  ASSERT_TRUE(FindDoorArrival(110, 1, x, y));
  EXPECT_EQ(x, 1152.0f);
  EXPECT_EQ(y, 33.0f);
  ASSERT_TRUE(FindDoorArrival(10, 0, x, y));   // an arrival point without a door
  EXPECT_EQ(x, 1296.0f);
  EXPECT_EQ(y, 353.0f);
  // Stage 13 has no row, 2300 and 16 are the first indexes past the table, and -1 is below it.
  // Each of these returns false and leaves both outputs untouched.
  for (auto [stage, door] : {std::pair{13, 0}, std::pair{-1, 0}, std::pair{2300, 0}, std::pair{10, 16},
                             std::pair{10, -1}}) {
    x = y = -1.0f;
    EXPECT_FALSE(FindDoorArrival(stage, door, x, y)) << stage << " d" << door;
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, -1.0f);
  }
}

TEST_F(DoorTable, SetDoorTruncatesAndIgnoresIndexesOutsideTheTable) {
  // The floats are truncated toward zero: -7.9 gives -7 and 340.9 gives 340.
  SetDoor(2299, 15, 10, 0, -7.9f, 340.9f, 3, 5);
  EXPECT_EQ(doorTable[2299][15].x, -7);
  EXPECT_EQ(doorTable[2299][15].y, 340);
  EXPECT_EQ(doorTable[2299][15].initialState, 5);
  // Each call uses an index one past an end of the table or a negative one, so it must write
  // nothing.
  SetDoor(2300, 0, 10, 0, 0.0f, 0.0f, 0, 1);
  SetDoor(0, 16, 10, 0, 0.0f, 0.0f, 0, 1);
  SetDoor(-1, 0, 10, 0, 0.0f, 0.0f, 0, 1);
  BuildDoorTable();
  EXPECT_EQ(doorTable[2299][15].initialState, 0);   // a build clears what no row writes
}

TEST_F(DoorTable, ANewGameFindsNoDoorInStage10UntilALinkIsKnown) {
  currentStage = 10;
  stageObjectCursor = 7;
  EXPECT_EQ(SpawnAndCount(), 0);
  // When nothing spawns, the cursor stays where it was.
  EXPECT_EQ(stageObjectCursor, 7);

  areas[12].linkKnown[1] = 1;   // the player came from area 12 through 120 d1
  stageObjectCursor = 0;
  ASSERT_EQ(SpawnAndCount(), 1);
  const StageObjectRecord& door = stageObjects[0];
  EXPECT_EQ(door.header.state, DOOR_CLOSED);
  EXPECT_EQ(door.stageObjectKind, 35200);
  EXPECT_EQ(door.destStage, 120);
  EXPECT_EQ(door.destDoor, 1);
  EXPECT_EQ(door.header.x, 1504.0f);
  EXPECT_EQ(door.header.y, 340.0f);
  EXPECT_EQ(door.accelTime, 10000000);
  EXPECT_EQ(door.doorHitsToOpen, 0);
  // The cursor moves on by one for each door placed.
  EXPECT_EQ(stageObjectCursor, 1);
}

TEST_F(DoorTable, DoorsStartInTheirTableStateAndCloseUnderAnArrivingPlayer) {
  // Stage 12: door 0 (closed) and the hidden open door at its foot.
  currentStage = 12;
  ASSERT_EQ(SpawnAndCount(), 2);
  EXPECT_EQ(stageObjects[0].header.state, DOOR_CLOSED);
  EXPECT_EQ(stageObjects[1].header.state, DOOR_HIDDEN_OPEN);

  // A player on each door: the closed one needs six hits more, the hidden
  // open one stays as it is.
  for (StageObjectRecord& object : stageObjects) object.header.state = 0;
  stageObjectCursor = 0;
  // The player is 15.9 from the door on both axes, which is within 16, so the closed door now
  // needs 6 hits.
  players[0].header.x = static_cast<float>(doorTable[12][0].x) + 15.9f;
  players[0].header.y = static_cast<float>(doorTable[12][0].y) - 15.9f;
  // Player two stands exactly on the hidden open door, yet it keeps its state and needs no hits.
  players[1].header.x = 620.0f;
  players[1].header.y = 436.0f;
  ASSERT_EQ(SpawnAndCount(), 2);
  EXPECT_EQ(stageObjects[0].header.state, DOOR_CLOSED);
  EXPECT_EQ(stageObjects[0].doorHitsToOpen, 6);
  EXPECT_EQ(stageObjects[1].header.state, DOOR_HIDDEN_OPEN);
  EXPECT_EQ(stageObjects[1].doorHitsToOpen, 0);
}

TEST_F(DoorTable, ASealedDoorStaysSealedUnlessAPlayerStandsWithin16Pixels) {
  int stage = -1, number = -1;
  // The break only leaves the inner loop; the outer loop's `stage < 0` condition ends the search
  // at the first sealed entry.
  for (int s = 0; s < DOOR_TABLE_STAGES && stage < 0; ++s)
    for (int d = 0; d < DOORS_PER_STAGE; ++d)
      if (doorTable[s][d].initialState == DOOR_SEALED) {
        stage = s;
        number = d;
        break;
      }
  ASSERT_GE(stage, 0);
  const DoorEntry& entry = doorTable[stage][number];
  const float x = static_cast<float>(entry.x), y = static_cast<float>(entry.y);
  // A distance of exactly 16 keeps the door sealed, while 15.9 closes it, so the limit is strictly
  // below 16.
  for (auto [dx, expected] : {std::pair{16.0f, DOOR_SEALED}, std::pair{15.9f, DOOR_CLOSED}}) {
    StageObjectRecord& door = stageObjects[0];
    door.header.state = DOOR_SEALED;
    stageObjectCursor = 0;
    players[0].header.x = x + dx;
    players[0].header.y = y;
    InitStageObject(door, 0, 0, x, y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 10000000, 35000);
    EXPECT_EQ(door.header.state, expected) << dx;
    EXPECT_EQ(door.doorHitsToOpen, expected == DOOR_CLOSED ? 6 : 0);
  }
}

}  // namespace
