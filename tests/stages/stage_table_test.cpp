#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "world/room.h"

TEST(StageTable, RoomsAndEmptyStages) {
  for (int stage : {0, 2, 13, 2999, 3000}) {
    EXPECT_EQ(stageSetupTable[stage], &SetupEmptyStage) << "stage " << stage;
  }
  EXPECT_EQ(stageSetupTable[STAGE_TABLE_SIZE], nullptr);
  EXPECT_EQ(stageSetupTable[176], stageSetupTable[177]);
  EXPECT_NE(stageSetupTable[176], &SetupEmptyStage);

  int rooms = 0;
  std::set<StageSetupFunction> handlers;
  for (int stage = 0; stage < STAGE_TABLE_SIZE; ++stage) {
    if (stageSetupTable[stage] == &SetupEmptyStage) continue;
    ++rooms;
    handlers.insert(stageSetupTable[stage]);
    EXPECT_LE(stage, 2202);
  }
  EXPECT_EQ(rooms, 438);
  EXPECT_EQ(handlers.size(), 437u);
}

TEST(StageTable, RunStageSetupIgnoresStagesOutsideTheTable) {
  RunStageSetup(-1);
  RunStageSetup(STAGE_TABLE_SIZE);
  RunStageSetup(1 << 30);
  SUCCEED();
}

// The census notes every room's header for both answers to what it asks of
// the roster, whatever roster and boss practice it runs under, and each is
// what the room's handler writes for a party with that answer: a header that
// came to ask the roster some other way would show here.
TEST(StageTable, TheCensusNotesEachRoomsHeaderForEveryRoster) {
  struct Run {
    const char* what;
    bool everybody;
    int practice;
  };
  const Run runs[] = {{"nobody joined", false, 0}, {"everybody joined, in boss practice", true, 1}};
  std::vector<int> asking;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    for (RosterEntry& r : roster) r.joined = run.everybody ? 1 : 0;
    bossPractice = run.practice;
    RunCensus();
    bossPractice = 0;
    asking.clear();
    // Each room under a roster of nobody, then of everybody, then with only
    // the member it asks about flipped: the header its handler writes
    // outside boss practice must be the one noted for that roster.
    for (int stage = 0; stage < BEGIN_STAGE_LIMIT; ++stage) {
      if (!StageHasRoom(stage)) {
        EXPECT_EQ(RoomHeaderFor(stage).cameraMaxX, 0.0f) << stage;
        continue;
      }
      const int member = roomHeaderMembers[stage];
      if (member >= 0) asking.push_back(stage);
      for (int rosterCase = 0; rosterCase < 4; ++rosterCase) {
        for (RosterEntry& r : roster) r.joined = rosterCase == 1 || rosterCase == 3 ? 1 : 0;
        if (rosterCase >= 2) {
          if (member < 0) continue;
          roster[member].joined = rosterCase == 2 ? 1 : 0;
        }
        censusMode = 1;
        SetRoomLimits(-1.0f, -1.0f, -1, -1, -1, -1);
        currentStage = stage;
        RunStageSetup(stage);
        censusMode = 0;
        const RoomHeader written = CurrentRoomHeader();
        const RoomHeader noted = RoomHeaderFor(stage);
        SCOPED_TRACE(testing::Message() << "stage " << stage << ", roster case " << rosterCase);
        EXPECT_EQ(noted.cameraMinX, written.cameraMinX);
        EXPECT_EQ(noted.cameraMaxX, written.cameraMaxX);
        for (int e = 0; e < ROOM_EXIT_COUNT; ++e) EXPECT_EQ(noted.exits[e], written.exits[e]) << "exit " << e;
        EXPECT_EQ(noted.bossRoom, written.bossRoom);
      }
    }
  }
  for (RosterEntry& r : roster) r.joined = 0;
  // The 24 boss rooms ask about their members, 1002 and 1992 about the
  // members whose joining opens their left exits.
  EXPECT_EQ(asking.size(), 26u);
  EXPECT_EQ(roomHeaderMembers[1002], 13);
  EXPECT_EQ(roomHeaderMembers[1992], 23);
  EXPECT_EQ(roomHeaderMembers[241], 11);
}
