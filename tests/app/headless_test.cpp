// wivel-headless run as a child process, as scripts and measurements run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

// Each test runs the program in its own temporary directory, which holds the input, trace, log and
// err.txt files.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::MakeTempDir("headless"); }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Runs wivel-headless with the options; returns its exit status.
  int Run(const std::string& options) const { return testsupport::RunHeadless(dir_, options); }

  std::string Text(const std::string& name) const { return testsupport::ReadHostText(Path(name)); }

  // A missing file gives an empty vector, because the stream fails before the first getline.
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream in(Path(name));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream is closed at the end of the statement, before Run reads the file.
    std::ofstream(Path(name)) << text;
  }

  std::string dir_;
};

TEST_F(HeadlessTest, FramesStopsAfterThatManyPresentedFrames) {
  ASSERT_EQ(Run("--frames 300 --trace " + Path("trace.txt") + " --state " + Path("state.json")), 0)
      << Text("err.txt");
  const auto trace = Lines("trace.txt");
  ASSERT_EQ(trace.size(), 300u);
  // Each trace line opens with its frame number, counted from 1.
  EXPECT_EQ(trace.front().rfind("1 0 0 0 ", 0), 0u) << trace.front();
  EXPECT_EQ(trace.back().rfind("300 ", 0), 0u) << trace.back();
  const std::string state = Text("state.json");
  EXPECT_NE(state.find("\"frames\": 300,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"appFlow\": 1,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"windowed\": 1,"), std::string::npos) << state;
}

TEST_F(HeadlessTest, TheSameInputGivesTheSameTrace) {
  // Player 1 skips the prologue on its frame 8, with a comment and keys.
  Write("input.txt",
        "# skip the prologue\n"
        "135 p1=b0   # decide\n"
        "136 keys=z+left p2=up+b3\n"
        "140\n");
  const std::string options = "--frames 220 --input " + Path("input.txt") + " --trace ";
  ASSERT_EQ(Run(options + Path("a.txt")), 0) << Text("err.txt");
  ASSERT_EQ(Run(options + Path("b.txt")), 0) << Text("err.txt");
  const auto a = Lines("a.txt");
  EXPECT_EQ(a.size(), 220u);
  // Two runs with the same input must produce identical traces.
  EXPECT_EQ(a, Lines("b.txt"));
  // The skipped prologue ends 71 frames in, and the frames differ from a run
  // without the press.
  ASSERT_EQ(Run("--frames 220 --trace " + Path("c.txt")), 0);
  EXPECT_NE(a, Lines("c.txt"));
}

TEST_F(HeadlessTest, TheQuitChordInTheInputEndsTheProgram) {
  Write("input.txt", "20 keys=lalt+ralt+f4\n");
  ASSERT_EQ(Run("--input " + Path("input.txt") + " --trace " + Path("t.txt")), 0) << Text("err.txt");
  // The chord on frame 20 ends the run before that frame is presented, so 19 lines remain.
  EXPECT_EQ(Lines("t.txt").size(), 19u);
}

TEST_F(HeadlessTest, ShotWritesThePresentedFrame) {
  ASSERT_EQ(Run("--frames 70 --shot 64:" + Path("logo.png")), 0) << Text("err.txt");
  EXPECT_TRUE(std::filesystem::exists(Path("logo.png")));
}

TEST_F(HeadlessTest, FailInitExitsWith255AndPresentsNothing) {
  EXPECT_EQ(Run("--fail-init --trace " + Path("t.txt")), 255);
  EXPECT_TRUE(Lines("t.txt").empty());
}

// Every rejected input or option exits with 2 and writes exactly one line to err.txt.
TEST_F(HeadlessTest, BadOptionsAndInputFilesExitWithTwo) {
  const char* badInputs[] = {
      "x p1=b0\n", "5 p1=b24\n", "5 p3=b0\n", "5 keys=f5\n", "5 p1\n", "7\n5\n", "5 p1=b0 p1=b1\n", "0\n",
  };
  for (const char* input : badInputs) {
    Write("bad.txt", input);
    EXPECT_EQ(Run("--input " + Path("bad.txt")), 2) << input;
    EXPECT_EQ(Lines("err.txt").size(), 1u) << input;
  }
  // --shot takes frame:path, and --frames takes a positive count.
  const char* badOptions[] = {"--frames", "--frames 0", "--frames -3", "--shot 5", "--shot x:a.png",
                              "--bogus", "--input /no/such/file"};
  for (const char* options : badOptions) {
    EXPECT_EQ(Run(options), 2) << options;
    EXPECT_EQ(Lines("err.txt").size(), 1u) << options;
  }
}

TEST_F(HeadlessTest, SoundsLogsEveryOperationWithItsFrame) {
  // Without data every load fails, all in the one splash frame that loads.
  ASSERT_EQ(Run("--frames 20 --sounds " + Path("a.txt")), 0) << Text("err.txt");
  const auto failed = Lines("a.txt");
  ASSERT_FALSE(failed.empty());
  // The frame is the text before the first space of a log line.
  const std::string frame = failed.front().substr(0, failed.front().find(' '));
  EXPECT_GE(std::stoi(frame), 1);
  for (const std::string& line : failed) {
    EXPECT_EQ(line.rfind(frame + " load-failed sddata\\", 0), 0u) << line;
  }

  // On the placeholder data set the loads succeed and the prologue's music
  // loops, the same way on every run.
  const std::string data = std::string(WIVEL_BINARY_DIR) + "/data";
  // The placeholder archives are linked into the run directory, where the child process looks for
  // its data.
  if (!std::filesystem::exists(data + "/sddata.dat")) GTEST_SKIP() << "no placeholder data set built";
  for (const char* archive : {"back", "block", "effect", "gr", "sddata", "stage", "title"}) {
    const std::string name = std::string(archive) + ".dat";
    std::filesystem::create_symlink(data + "/" + name, Path(name));
  }
  ASSERT_EQ(Run("--frames 200 --sounds " + Path("b.txt")), 0) << Text("err.txt");
  ASSERT_EQ(Run("--frames 200 --sounds " + Path("c.txt")), 0) << Text("err.txt");
  const auto log = Lines("b.txt");
  // With the data present, the sound log must also be identical from run to run.
  EXPECT_EQ(log, Lines("c.txt"));
  bool loaded = false, looped = false;
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("failed"), std::string::npos) << line;
    loaded = loaded || line.find(" load sddata\\") != std::string::npos;
    looped = looped || line.find(" loop sddata\\bgm") != std::string::npos;
  }
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(looped);
}

}  // namespace
