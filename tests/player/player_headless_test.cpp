// Players in the whole program: wivel-headless runs on the placeholder data
// set as a child process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// The placeholder data set lives beside the build; SetUp skips every test when its gr.dat is
// missing.
const std::string DATA = std::string(WIVEL_BINARY_DIR) + "/data";

// Leaves the area card with four taps of button 0, then holds right from
// frame 200.
constexpr const char* WALK_RIGHT = "20 p1=b0\n22\n60 p1=b0\n62\n100 p1=b0\n102\n140 p1=b0\n142\n200 p1=right\n";

// Each test runs the headless program in a fresh temporary directory that links to the data
// archives, so each run reads the shared data and writes its outputs where the test reads them
// back.
class PlayerHeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(DATA + "/gr.dat")) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
    dir_ = testsupport::MakeTempDir("player-run");
    for (const char* archive : {"back", "block", "effect", "gr", "sddata", "stage", "title"}) {
      const std::string name = std::string(archive) + ".dat";
      // Symbolic links let each run read the archives without copying them.
      fs::create_symlink(DATA + "/" + name, dir_ + "/" + name);
    }
    fs::create_directory(dir_ + "/file");
    // The input script is written before any run so that the runs can pass it with --input.
    std::ofstream(dir_ + "/walk.txt") << WALK_RIGHT;
  }
  // Returns the headless program's exit code; 0 is a normal run and 2 a rejected option, as the
  // tests expect.
  int Run(const std::string& options) const { return testsupport::RunHeadless(dir_, options); }
  std::string Text(const std::string& name) const { return testsupport::ReadHostText(dir_ + "/" + name); }
  // Trace lines split into words.
  std::vector<std::vector<std::string>> Trace(const std::string& name) const {
    // Every line of the file becomes one entry, even a line with no words.
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(dir_ + "/" + name);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::vector<std::string> w;
      for (std::string word; words >> word;) w.push_back(word);
      lines.push_back(w);
    }
    return lines;
  }
  // The text of the first player record in the state.
  std::string FirstPlayer(const std::string& state) const {
    const size_t at = state.find("\"players\": [");
    // Takes the text from the players array's opening to the first closing brace after it; it is
    // empty when the state has no players array, so every search in it then fails.
    return at == std::string::npos ? "" : state.substr(at, state.find('}', at) - at);
  }
  std::string dir_;
};

TEST_F(PlayerHeadlessTest, MemberZeroWalksOutOfStageTenByItsRightExit) {
  ASSERT_EQ(Run("--start new --frames 500 --input " + dir_ + "/walk.txt --trace " + dir_ + "/trace.txt --state " +
                dir_ + "/state.json --shot 190:" + dir_ + "/standing.png"),
            0)
      << Text("err.txt");
  const auto trace = Trace("trace.txt");
  // There is one trace line per frame; the loop below reads word 0 as the frame number and word 3
  // as the stage.
  ASSERT_EQ(trace.size(), 500u);
  // This stays 0 if the run never reaches stage 11, which fails the first check below.
  int firstInEleven = 0;
  for (const auto& line : trace)
    if (line[3] == "11") {
      firstInEleven = std::stoi(line[0]);
      break;
    }
  // 624 pixels from x 1296 past x 1920 at 4 a frame, from frame 200.
  EXPECT_GT(firstInEleven, 200 + 624 / 4);
  EXPECT_LT(firstInEleven, 200 + 624 / 4 + 40);
  const std::string state = Text("state.json");
  EXPECT_NE(state.find("\"currentStage\": 11,"), std::string::npos);
  EXPECT_NE(state.find("\"entryKind\": 2,"), std::string::npos);
  const std::string player = FirstPlayer(state);
  // Once through the exit, the player stands on the ground facing right, 52 pixels high.
  EXPECT_NE(player.find("\"airborne\": 0"), std::string::npos) << player;
  EXPECT_NE(player.find("\"facing\": 1"), std::string::npos) << player;
  EXPECT_NE(player.find("\"hitH\": 52"), std::string::npos) << player;
  EXPECT_TRUE(fs::exists(dir_ + "/standing.png"));

  // The same run with another member: the same room, drawn with another
  // sheet, so the frames and the state differ once play has begun.
  ASSERT_EQ(Run("--start new --members 5,1 --frames 190 --input " + dir_ + "/walk.txt --trace " + dir_ +
                "/other.txt"),
            0)
      << Text("err.txt");
  const auto other = Trace("other.txt");
  ASSERT_EQ(other.size(), 190u);
  // Both runs are still in stage 10 at their last frame, yet words 4 and 5 differ with member 5 in
  // slot 1.
  EXPECT_EQ(other[189][3], "10");
  EXPECT_NE(other[189][4], trace[189][4]);
  EXPECT_NE(other[189][5], trace[189][5]);
}

TEST_F(PlayerHeadlessTest, StageAndEntryMoveAStartedGame) {
  ASSERT_EQ(Run("--start new --stage 11 --entry 700,300.5 --frames 5 --state " + dir_ + "/state.json"), 0)
      << Text("err.txt");
  const std::string state = Text("state.json");
  EXPECT_NE(state.find("\"currentStage\": 11,"), std::string::npos);
  const std::string player = FirstPlayer(state);
  // The entry position reaches the player exactly as given, the half pixel included.
  EXPECT_NE(player.find("\"x\": 700,"), std::string::npos) << player;
  EXPECT_NE(player.find("\"y\": 300.5,"), std::string::npos) << player;

  // Each of these must exit with 2: a stage of 0, 2300 or text, an entry missing its y or holding
  // nan, and a stage given without --start new.
  for (const char* bad : {"--start new --stage 0", "--start new --stage 2300", "--start new --stage x",
                          "--start new --entry 5", "--start new --entry 1,nan", "--stage 11"})
    EXPECT_EQ(Run(std::string(bad) + " --frames 1"), 2) << bad;
}

}  // namespace
