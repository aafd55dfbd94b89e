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

TEST(StageTable, FileNamesHaveAtLeastThreeDigits) {
  struct Case {
    int stage;
    const char* nearBack;
    const char* farBack;
    const char* blockMap;
  } cases[] = {
      {1, "back\\stage001.bmp", "back\\stage001haik.bmp", "stage\\001.bmp"},
      {5, "back\\stage005.bmp", "back\\stage005haik.bmp", "stage\\005.bmp"},
      {10, "back\\stage010.bmp", "back\\stage010haik.bmp", "stage\\010.bmp"},
      {1000, "back\\stage1000.bmp", "back\\stage1000haik.bmp", "stage\\1000.bmp"},
      {3000, "back\\stage3000.bmp", "back\\stage3000haik.bmp", "stage\\3000.bmp"},
      {0, "back\\stage000.bmp", "back\\stage000haik.bmp", "stage\\000.bmp"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(stageNearBackFiles[c.stage], c.nearBack);
    EXPECT_STREQ(stageFarBackFiles[c.stage], c.farBack);
    EXPECT_STREQ(stageBlockMapFiles[c.stage], c.blockMap);
  }
  EXPECT_EQ(stageNearBackFiles[STAGE_TABLE_SIZE], nullptr);
  EXPECT_EQ(stageBlockMapFiles[STAGE_TABLE_SIZE], nullptr);
}

TEST(StageTable, RunStageSetupIgnoresStagesOutsideTheTable) {
  RunStageSetup(-1);
  RunStageSetup(STAGE_TABLE_SIZE);
  RunStageSetup(1 << 30);
  SUCCEED();
}
