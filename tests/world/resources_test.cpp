/*
 * Loads the whole resource set from a plain data folder and from a packed one, then compares the
 * counts and the drawn pixels. Further tests cover released cells, unloaded sounds, a folder
 * missing one sheet and the boss tables. SetUp skips when the generated data sets are absent and
 * clears pictures, sounds and render state. TearDown also closes the archive layer, drops custom
 * file streams and moves the game root to a fresh temp folder, so no later test reads these data
 * sets. LoadFrom releases the previous folder's handles and archives before switching root, and
 * configures archives before loading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "archive/archive.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "support/test_support.h"
#include "world/resources.h"

namespace {

namespace fs = std::filesystem;

const std::string PLAIN_DATA = std::string(WIVEL_BINARY_DIR) + "/data-plain";
const std::string PACKED_DATA = std::string(WIVEL_BINARY_DIR) + "/data";

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(PLAIN_DATA + "/gr") || !fs::exists(PACKED_DATA))
      GTEST_SKIP() << "no placeholder data set: build the demo-data target";
    platform::ReleaseAllPicturesAndSounds();
    platform::ResetRenderState();
    // Pure green is keyed as transparent for every load, so both passes draw with the same keying.
    SetTransColor(0, 255, 0);
  }
  void TearDown() override {
    platform::ReleaseAllPicturesAndSounds();
    platform::ResetRenderState();
    CloseArchiveLayer();
    SelectFileStreamFunctions(nullptr);
    platform::SetGameRoot(testsupport::MakeTempDir("resources").c_str());
  }

  static void LoadFrom(const std::string& root) {
    platform::ReleaseAllPicturesAndSounds();
    CloseArchiveLayer();   // the archives of the previous game folder
    platform::SetGameRoot(root.c_str());
    ConfigureArchives();
    LoadAllResources();
  }

  // One hash over a drawing of every cell that is meant to be drawn.
  static uint64_t HashOfDrawnPictures() {
    // Each frame hash is xored in and then multiplied, so the result depends on the order of the
    // drawings as well as their pixels; both passes draw in the same order.
    uint64_t hash = 1469598103934665603ull;
    auto add = [&](int handle) {
      // Clearing to colour 0 first keeps each drawing free of the one before.
      DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 1);
      DrawGraph(0, 0, handle, 1);
      hash = (hash ^ platform::HashFrame(platform::BackBuffer())) * 1099511628211ull;
    };
    struct Sample {
      const int* cells;
      int count;
    };
    // The counts are how many cells of each sheet are drawn; an indexed name takes one entry of a
    // multi-sheet array.
    const Sample samples[] = {{sheetTosek, 17},   {sheetKedama[7], 4},   {sheetMaidyouseim[3], 8},
                              {sheetBlock32, 8},  {sheetDaiya, 8},       {sheetMedaldata, 79},
                              {sheetLazer, 4},    {sheetWhitelight, 1},  {sheetPadnum, 20},
                              {menuLabels, 5},    {prologueCaptions, 7}, {sheetDoor[3], 8}};
    for (const Sample& sample : samples)
      for (int cell = 0; cell < sample.count; ++cell) add(sample.cells[cell]);
    for (int m = 0; m < ROSTER_MEMBER_COUNT; ++m) add(memberPortraits[m]);
    add(nakamaniPicture);
    add(prologuePicture);
    return hash;
  }

  // True when any pixel differs from the cleared colour 0, so a handle that draws nothing gives
  // false.
  static bool DrawsSomething(int handle) {
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 1);
    DrawGraph(0, 0, handle, 1);
    const uint32_t* pixels = platform::BackBuffer();
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i)
      if (pixels[i] != 0) return true;
    return false;
  }
};

TEST_F(ResourcesTest, EveryResourceLoadsPlainAndPackedWithTheSamePixels) {
  uint64_t hashes[2] = {};
  const std::string roots[2] = {PLAIN_DATA, PACKED_DATA};
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(roots[pass]);
    LoadFrom(roots[pass]);
    // The same exact totals in both passes mean packing neither drops nor adds a file.
    EXPECT_EQ(resourceStats.sheetsLoaded, 300);
    EXPECT_EQ(resourceStats.cellsLoaded, 3040);
    EXPECT_EQ(resourceStats.picturesLoaded, 28);
    EXPECT_EQ(resourceStats.soundsLoaded, 114);
    EXPECT_EQ(resourceStats.sheetsFailed + resourceStats.picturesFailed + resourceStats.soundsFailed, 0);
    EXPECT_GT(transitionScreen, 0);
    EXPECT_GT(darknessScreen, 0);
    hashes[pass] = HashOfDrawnPictures();
  }
  // Equal hashes mean every sampled cell, portrait and picture came out pixel for pixel the same
  // from both folders.
  EXPECT_EQ(hashes[0], hashes[1]);
}

TEST_F(ResourcesTest, ReleasedCellsAndUnloadedSoundsDoNothing) {
  LoadFrom(PLAIN_DATA);
  struct Cell {
    const int* sheet;
    int cell;
    bool drawn;
  };
  const Cell cells[] = {
      {sheetUlvanzako, 10, false}, {sheetUlvanzako, 13, true}, {sheetPlom, 14, false},
      {sheetKesh, 9, false},       {sheetKesh, 8, true},       {sheetPrakel, 12, false},
      {sheetMalko, 14, false},     {sheetMalko, 13, true},     {sheetVesp, 14, false},
      {sheetMaidyouseim[0], 9, false}, {sheetMaidyouseim[7], 12, false},
      {sheetMaidyouseim[7], 13, true}, {sheetRibbonyouseim[4], 10, false},
      {sheetRibbonyouseim[4], 9, true},
  };
  for (const Cell& c : cells) {
    // Released cells keep a nonzero handle, so the check is on drawing: the listed false cells
    // draw nothing while their true neighbours do.
    EXPECT_NE(c.sheet[c.cell], 0) << c.cell;   // the handle stays in its array
    EXPECT_EQ(DrawsSomething(c.sheet[c.cell]), c.drawn) << c.cell;
  }
  // Slot 20 of both sound arrays stays 0 while slot 7 is loaded; playing or checking handle 0 or
  // -1 returns -1 instead of acting.
  EXPECT_EQ(shotSounds[20], 0);
  EXPECT_EQ(stageSounds[20], 0);
  EXPECT_NE(shotSounds[7], 0);
  EXPECT_EQ(PlaySoundMem(shotSounds[20], DX_PLAYTYPE_BACK, 1), -1);
  EXPECT_EQ(CheckSoundMem(shotSounds[20]), -1);
  EXPECT_EQ(PlaySoundMem(-1, DX_PLAYTYPE_BACK, 1), -1);
}

TEST_F(ResourcesTest, AMissingSheetLeavesOnlyItsArrayUntouched) {
  // A game folder that links every file of the data set but one sheet.
  const std::string root = testsupport::MakeTempDir("onemissing");
  // Every entry except gr is linked whole; gr becomes a real folder with links to every file but
  // karasu.bmp.
  for (const auto& entry : fs::directory_iterator(PLAIN_DATA)) {
    const std::string name = entry.path().filename().string();
    if (name != "gr") {
      fs::create_directory_symlink(entry.path(), root + "/" + name);
      continue;
    }
    fs::create_directory(root + "/gr");
    for (const auto& file : fs::directory_iterator(entry.path()))
      if (file.path().filename() != "karasu.bmp")
        fs::create_symlink(file.path(), root + "/gr/" + file.path().filename().string());
  }
  // Zeroing the array first makes any handle written by the failed load show as nonzero.
  std::memset(sheetKarasu, 0, sizeof sheetKarasu);
  LoadFrom(root);
  // Exactly one sheet fails and the other 299 still load, with no picture or sound failing.
  EXPECT_EQ(resourceStats.sheetsFailed, 1);
  EXPECT_EQ(resourceStats.sheetsLoaded, 299);
  EXPECT_EQ(resourceStats.picturesFailed + resourceStats.soundsFailed, 0);
  for (int handle : sheetKarasu) EXPECT_EQ(handle, 0);
  EXPECT_TRUE(DrawsSomething(sheetKedama[0][0]));   // the next sheet loaded
  EXPECT_GT(countSound, 0);                         // and so did the last sound
}

TEST(BossTablesTest, LevelsFollowTheCodes) {
  // The checks sample the first and last order entries, the four level columns of codes 13 and 10,
  // code 0 left at 0 and portrait placement 21.
  InitBossTables();
  EXPECT_EQ(bossOrderCount, 25);
  EXPECT_EQ(bossOrder[0], 10);
  EXPECT_EQ(bossOrder[24], 13);
  const int thirteen[4] = {12, 12, 12, 12};
  const int ten[4] = {3, 5, 6, 8};
  for (int d = 0; d < 4; ++d) {
    EXPECT_EQ(bossLevels[13][d], thirteen[d]);
    EXPECT_EQ(bossLevels[10][d], ten[d]);
  }
  EXPECT_EQ(bossLevels[0][0], 0);
  EXPECT_EQ(portraitPlacement[21].x, -22);
  EXPECT_EQ(portraitPlacement[21].mirrored, 1);
}

}  // namespace
