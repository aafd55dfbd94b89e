// The main road through the screens, run as a child process on the
// placeholder data set: title, new game, area card, room change, play, the
// pause, a walk through a room exit into the next room, the status screen
// with its map, and back to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

const std::string DATA = std::string(WIVEL_BINARY_DIR) + "/data";

class ScreensHeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::MakeTempDir("screens-run");
    // The packed data set, with a save folder of this test's own.
    for (const char* archive : {"back", "block", "effect", "gr", "sddata", "stage", "title"}) {
      const std::string name = std::string(archive) + ".dat";
      std::filesystem::create_symlink(DATA + "/" + name, dir_ + "/" + name);
    }
    std::filesystem::create_directory(dir_ + "/file");
  }
  int Run(const std::string& options) const { return testsupport::RunHeadless(dir_, options); }
  std::string Text(const std::string& name) const { return testsupport::ReadHostText(dir_ + "/" + name); }
  // The screen state of every traced frame.
  std::vector<int> States() const {
    std::vector<int> states;
    std::ifstream in(dir_ + "/trace.txt");
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      int frame = 0, state = 0;
      words >> frame >> state;
      states.push_back(state);
    }
    return states;
  }
  std::string dir_;
};

TEST_F(ScreensHeadlessTest, FromTheTitleThroughPlayPauseAndStatusBackToTheTitle) {
  if (!std::filesystem::exists(DATA + "/title.dat")) GTEST_SKIP() << "no placeholder data set built";
  std::ofstream(dir_ + "/input.txt") << "135 p1=b0   # skip the prologue\n136\n"
                                        "230 p1=b0   # one player\n231\n"
                                        "270 p1=b0   # the empty slot 1\n272\n"
                                        "310 p1=b0   # difficulty 1\n312\n"
                                        "335 p1=b0   # leave the area card\n336\n"
                                        "400 p1=b3   # pause\n401\n"
                                        "470 p1=b3   # close it\n471\n"
                                        "480 p1=right  # walk out through the right exit\n"
                                        "700\n"
                                        "760 p1=b4   # status\n761\n"
                                        "800 p1=down\n801\n"
                                        "810 p1=b0   # the map\n811\n"
                                        "840 p1=right\n880\n"
                                        "940 p1=b1   # back to the menu\n941\n"
                                        "980 p1=down\n981\n"
                                        "990 p1=b0   # quit to the title\n991\n";
  ASSERT_EQ(Run("--frames 1040 --input " + dir_ + "/input.txt --trace " + dir_ + "/trace.txt --state " +
                dir_ + "/state.json"),
            0)
      << Text("err.txt");
  const std::vector<int> states = States();
  ASSERT_EQ(states.size(), 1040u);
  // The road's screens in order: card, room change, play, pause, play, the
  // room change through the exit, play in the next room, status.
  std::vector<int> road;
  for (int s : states)
    if (road.empty() || road.back() != s) road.push_back(s);
  EXPECT_EQ(road, (std::vector<int>{0, 6, 1, 0, 2, 0, 1, 0, 4}));
  const std::string state = Text("state.json");
  EXPECT_NE(state.find("\"titleState\": 0,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"statusMapOffsetX\": -"), std::string::npos) << state;
  // The walk ended in the room right of the first one.
  EXPECT_NE(state.find("\"currentStage\": 11,"), std::string::npos) << state;
  // The title's own frame count: its loop began at the quit.
  const size_t at = state.find("\"frameCounter\": ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(std::stoi(state.substr(at + 16)), 60) << state.substr(at, 30);
  // Leaving the game saved the slot.
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/file/data1.dat"));
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/file/setdata1.dat"));
}

}  // namespace
