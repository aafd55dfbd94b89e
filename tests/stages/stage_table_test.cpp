#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "stages/stage_table.h"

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
