// The file names of every stage's backgrounds and block map.
#include "world/stage_files.h"

#include <gtest/gtest.h>

namespace {

// Each case checks all three name tables at one stage. Numbers below 100 are zero-padded to three
// digits (5 gives "005", 10 gives "010"), while four-digit stages such as 1000 and 3000 keep every
// digit. Stage 0 is the lowest index checked.
TEST(StageFiles, FileNamesHaveAtLeastThreeDigits) {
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
  // The near-background and block-map tables must each end with a null entry at index
  // STAGE_FILE_COUNT.
  EXPECT_EQ(stageNearBackFiles[STAGE_FILE_COUNT], nullptr);
  EXPECT_EQ(stageBlockMapFiles[STAGE_FILE_COUNT], nullptr);
}

}  // namespace
