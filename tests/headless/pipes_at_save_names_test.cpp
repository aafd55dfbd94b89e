// A pipe at a save's own name (file/data1.dat, file/setdata1.dat,
// file/medaldata.dat, file/bossdata.dat, config.ini): opening it to read
// would wait for a writer that never comes. Start-up, the title and the slot
// list read each as missing, without waiting, and the run goes on; the next
// save of that file puts a file in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "headless/headless_run.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

namespace fs = std::filesystem;

const char* const PIPES[] = {"config.ini", "file/medaldata.dat", "file/bossdata.dat", "file/data1.dat",
                             "file/setdata1.dat"};

void PutPipes(const GameFolder& folder) {
  for (const char* name : PIPES) ASSERT_EQ(mkfifo(folder.Path(name).c_str(), 0666), 0) << name;
}

fs::file_type TypeOf(const GameFolder& folder, const char* name) {
  return fs::symlink_status(folder.Path(name)).type();
}

// Through the title and the slot list into a new game in slot 1, whose first
// save replaces the slot's pipes; the medal file's is replaced at start-up.
// The settings and the boss records are not saved in this run: their pipes
// stay, read as the defaults.
TEST(PipesAtSaveNames, TheSlotListAndANewGameGoOnAndItsSavesReplaceThem) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("pipes-at-saves");
  PutPipes(folder);
  folder.Write("input.txt",
               "135 p1=b0\n136\n"    // skip the prologue
               "230 p1=b0\n231\n"    // one player
               "270 p1=b0\n272\n"    // slot 1, listed empty
               "310 p1=b0\n312\n"    // difficulty
               "335 p1=b0\n336\n");  // leave the area card
  ASSERT_EQ(folder.Run("--frames 400 --input input.txt --state state.json"), 0) << folder.Text("err.txt");
  const Json state = folder.State("state.json");
  EXPECT_EQ(state["currentStage"], 10);
  EXPECT_EQ(state["cannotSave"], 0);
  EXPECT_EQ(state["actionMasks"], Json::parse("[[16, 32, 64, 128, 256], [16, 32, 64, 128, 256]]"));
  const struct {
    const char* name;
    size_t size;
  } saved[] = {{"file/data1.dat", 109847}, {"file/setdata1.dat", 354}, {"file/medaldata.dat", 260}};
  for (const auto& file : saved) {
    EXPECT_EQ(TypeOf(folder, file.name), fs::file_type::regular) << file.name;
    EXPECT_EQ(folder.Bytes(file.name).size(), file.size) << file.name;
  }
  EXPECT_EQ(TypeOf(folder, "config.ini"), fs::file_type::fifo);
  EXPECT_EQ(TypeOf(folder, "file/bossdata.dat"), fs::file_type::fifo);
}

// The options screen, left with cancel, writes the settings over the pipe;
// the run ends on the title as usual.
TEST(PipesAtSaveNames, TheOptionsWriteTheSettingsOverThePipe) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("pipes-at-settings");
  PutPipes(folder);
  folder.Write("input.txt",
               "135 p1=b0\n136\n"                          // skip the prologue
               "230 p1=down\n231\n232 p1=down\n233\n"      // main menu ...
               "234 p1=down\n235\n236 p1=b0\n237\n"        // ... options
               "270 p1=down\n271\n272 p1=right\n273\n"     // the camera toggled
               "300 p1=b1\n301\n");                        // cancel: the settings are written
  ASSERT_EQ(folder.Run("--frames 330 --input input.txt --state state.json"), 0) << folder.Text("err.txt");
  const Json state = folder.State("state.json");
  EXPECT_EQ(state["titleState"], 0);
  EXPECT_EQ(state["cameraFollowsPlayerOne"], 1);
  EXPECT_EQ(state["cannotSave"], 0);
  EXPECT_EQ(TypeOf(folder, "config.ini"), fs::file_type::regular);
  const std::vector<uint8_t> settings = folder.Bytes("config.ini");
  ASSERT_EQ(settings.size(), 226u);
  EXPECT_EQ(settings[161], 1);   // the camera option
  EXPECT_EQ(TypeOf(folder, "file/medaldata.dat"), fs::file_type::regular);
}

}  // namespace
}  // namespace headlesstest
