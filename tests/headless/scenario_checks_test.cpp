// The scenario driver's judgement on a made-up run: an expectation that does
// not hold must fail, with a message that says where, and a malformed
// expect.json must not pass for want of anything to check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "headless/scenario.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

// Builds one made-up run for every test: a parsed state, six trace lines and three files written
// into a game folder, so CheckExpectations is judged without starting the game.
class ScenarioChecksTest : public ::testing::Test {
 protected:
  // The game folder is made with data off, and run_ reads its files through it.
  ScenarioChecksTest() : folder_("checks", {.data = false}) {
    run_.folder = &folder_;
    // vx is null and cameraX has a fraction so state paths can test null and ordered comparisons;
    // actionMasks is nested for paths such as actionMasks[1][0].
    run_.state = Json::parse(R"({
      "frames": 40, "currentStage": 11, "cameraX": 640.5, "actionMasks": [[16, 32], [64, 128]],
      "players": [{"x": 700, "vx": null}, {"x": 12.25}], "pools": {"items": 2}
    })");
    // Stage 10 until frame 4, then stage 11; screen states 0 0 6 6 0 0.
    const int stages[] = {10, 10, 10, 11, 11, 11};
    const int screens[] = {0, 0, 6, 6, 0, 0};
    for (int i = 0; i < 6; ++i) {
      TraceLine line;
      // Frames run 1 to 6, so stage 11 first appears at frame 4 and screen state 6 at frame 3.
      line.frame = static_cast<uint64_t>(i + 1);
      line.screenState = screens[i];
      line.currentStage = stages[i];
      line.frameHash = "00000000000000aa";
      run_.trace.push_back(line);
    }
    // 16 zero bytes, so size is 16 and an int32 at offset 13 runs past the end; 7 sits at offset
    // 3.
    std::string slot(16, '\0');
    slot[3] = 7;
    slot[8] = static_cast<char>(0xFE);   // int32 at 8: -2
    for (int k = 9; k < 12; ++k) slot[k] = static_cast<char>(0xFF);
    folder_.Write("file/data1.dat", slot);
    folder_.Write("err.txt", "wivel-headless: slot 4 is empty\n");
    // Three lines: "play sddata\a.wav" on two, "load" on one and "stop" on none; the doubled
    // backslash is one character in the file.
    folder_.Write("sounds.txt", "1 load sddata\\a.wav\n2 play sddata\\a.wav\n9 play sddata\\a.wav\n");
  }

  // Parses the expectations from JSON text and judges them against run_.
  std::vector<std::string> Check(const char* expect) { return CheckExpectations(Json::parse(expect), run_); }

  GameFolder folder_;
  RunResult run_;
};

// Every kind of check holding at once must give no messages, a # key included. The second never
// entry needs stage 10, screen 6 and frame above 3 on one line. Frame 3 has the first two but not
// the third, and frame 4 has screen 6 but stage 11, so it never happens.
TEST_F(ScenarioChecksTest, WhatHoldsPasses) {
  EXPECT_EQ(Check(R"({
    "# a comment": "is passed over",
    "exit": 0,
    "state": {"currentStage": 11, "cameraX": {">": 640, "<=": 640.5}, "actionMasks[1][0]": 64,
              "actionMasks": [[16, 32], [64, 128]], "players[0].vx": null, "players[1].x": 12.25,
              "pools.items": {"!=": 3}},
    "trace": {"frames": 6, "at": {"4": {"currentStage": 11, "frameHash": "00000000000000aa"}},
              "first": [{"when": {"currentStage": 11}, "frame": {"<": 5}}, {"when": {"screenState": 6}}],
              "never": [{"currentStage": 12}, {"currentStage": 10, "screenState": 6, "frame": {">": 3}}],
              "road": {"screenState": [0, 6, 0], "currentStage": [10, 11]}},
    "files": {"file/data1.dat": {"size": 16, "bytes": {"3": 7}, "int32": {"8": -2}},
              "file/data2.dat": {"exists": false},
              "sounds.txt": {"linesWith": {"play sddata\\a.wav": 2, "load": {"<": 2}, "stop": 0}}},
    "stderr": {"lines": 1, "contains": "slot 4"}
  })"),
            std::vector<std::string>{});
}

// Each case must give exactly one message, so a failing check adds no echoes, and that message
// must start with the text given; the rest of it is free.
TEST_F(ScenarioChecksTest, EachExpectationThatDoesNotHoldIsReportedWhereItStands) {
  const struct {
    const char* expect;
    const char* message;   // the start of the one message expected
  } cases[] = {
      {R"({"exit": 2})", "exit: 0, not 2"},
      {R"({"state": {"currentStage": 12}})", "state.currentStage: 11, not 12"},
      {R"({"state": {"cameraX": {"<": 640}}})", "state.cameraX: 640.5 is not < 640"},
      {R"({"state": {"cameraX": {">": "a"}}})", "state.cameraX: 640.5 > \"a\": a comparison of numbers"},
      {R"({"state": {"players[2].x": 1}})", "state.players[2].x: index 2 past 2"},
      {R"({"state": {"player.x": 1}})", "state.player.x: no \"player\""},
      {R"({"state": {"players[0].vx": 0}})", "state.players[0].vx: null, not 0"},
      {R"({"state": {"actionMasks[0]": [16, 33]}})", "state.actionMasks[0]: [16,32], not [16,33]"},
      {R"({"trace": {"frames": 7}})", "trace.frames: 6, not 7"},
      {R"({"trace": {"at": {"9": {"screenState": 0}}}})", "trace.at.9: the trace has no frame 9"},
      {R"({"trace": {"at": {"3": {"screenState": 0}}}})", "trace.at.3.screenState: 6, not 0"},
      {R"({"trace": {"at": {"3": {"stage": 10}}}})", "trace.at.3: no trace column \"stage\""},
      {R"({"trace": {"first": [{"when": {"currentStage": 11}, "frame": {"<": 4}}]}})",
       "trace.first[0]: first at frame 4: 4 is not < 4"},
      {R"({"trace": {"first": [{"when": {"currentStage": 12}}]}})", "trace.first[0]: no frame where"},
      {R"({"trace": {"never": [{"screenState": 6}]}})", "trace.never[0]: happens at frame 3"},
      {R"({"trace": {"road": {"screenState": [0, 6]}}})", "trace.road.screenState: [0,6,0], not [0,6]"},
      {R"({"files": {"file/data1.dat": {"size": 17}}})", "files.file/data1.dat.size: 16, not 17"},
      {R"({"files": {"file/data1.dat": {"bytes": {"3": 8}}}})", "files.file/data1.dat.bytes.3: 7, not 8"},
      {R"({"files": {"file/data1.dat": {"int32": {"13": 0}}}})", "files.file/data1.dat.int32.13: no such offset"},
      {R"({"files": {"file/data2.dat": {}}})", "files.file/data2.dat: is missing"},
      {R"({"files": {"sounds.txt": {"linesWith": {"play": 1}}}})", "files.sounds.txt.linesWith.\"play\": 2, not 1"},
      {R"({"files": {"file/data1.dat": {"exists": false}}})", "files.file/data1.dat: exists"},
      {R"({"files": {"../x": {}}})", "files.../x: a path inside the game folder"},
      {R"({"files": {"sounds.txt": {"linesWith": {"play": {">": 2}}}}})", "files.sounds.txt.linesWith.\"play\": 2 is not > 2"},
      {R"({"stderr": {"contains": "slot 5"}})", "stderr.contains: \"slot 5\" not in"},
      // Misspelt or misplaced keys are errors, never silently nothing to check.
      {R"({"sate": {}})", "expect.json: unknown key \"sate\""},
      {R"({"trace": {"frame": 6}})", "trace: unknown key \"frame\""},
      {R"({"files": {"file/data1.dat": {"bites": {}}}})", "files.file/data1.dat: unknown key \"bites\""},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = Check(c.expect);
    ASSERT_EQ(problems.size(), 1u) << c.expect << "\n" << ::testing::PrintToString(problems);
    // rfind at position 0 returns 0 only when the message starts with the expected text.
    EXPECT_EQ(problems[0].rfind(c.message, 0), 0u) << c.expect << "\n" << problems[0];
  }
}

// With no state written the paths are not looked up, so one message stands for them all.
TEST_F(ScenarioChecksTest, ExpectationsOnAStateThatWasNotWrittenFail) {
  run_.state = nullptr;
  EXPECT_EQ(Check(R"({"state": {"frames": 40}})"), std::vector<std::string>{"state: the run wrote no state"});
}

// A folder's files become the run's options: a route is played, and the run
// is traced when its expectations read the trace, or when asked to be.
TEST(ScenarioFolderTest, RouteAndTracedShapeTheRun) {
  // LoadScenario only reads files, so a temporary folder of made-up scenarios is enough.
  const std::string root = testsupport::MakeTempDir("scenario-folders");
  auto write = [&](const std::string& path, const std::string& text) { std::ofstream(root + "/" + path) << text; };
  auto has = [](const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  };
  std::filesystem::create_directories(root + "/routed");
  write("routed/args.txt", "--start new\n");
  write("routed/route.txt", "10 wait 5\n");
  // route.txt adds --route with its full path under the scenario folder, and "traced": false keeps
  // --trace out.
  write("routed/expect.json", R"({"traced": false, "state": {"currentStage": 10}})");
  const Scenario routed = LoadScenario(root, "routed");
  EXPECT_TRUE(routed.problems.empty()) << ::testing::PrintToString(routed.problems);
  EXPECT_TRUE(has(routed.arguments, "--route"));
  EXPECT_TRUE(has(routed.arguments, root + "/routed/route.txt"));
  EXPECT_FALSE(has(routed.arguments, "--trace"));

  std::filesystem::create_directories(root + "/traced");
  write("traced/args.txt", "--start new\n");
  // traced follows the trace key unless the flag is given: no trace key means untraced, while a
  // trace key or "traced": true means traced.
  for (const auto& [expect, traced] : std::vector<std::pair<std::string, bool>>{
           {R"({"state": {"currentStage": 10}})", false},
           {R"({"trace": {"frames": 5}})", true},
           {R"({"traced": true, "state": {"currentStage": 10}})", true},
       }) {
    write("traced/expect.json", expect);
    const Scenario scenario = LoadScenario(root, "traced");
    EXPECT_TRUE(scenario.problems.empty()) << expect;
    EXPECT_EQ(scenario.traced, traced) << expect;
    EXPECT_EQ(has(scenario.arguments, "--trace"), traced) << expect;
  }

  // Each bad expect.json must give exactly this one message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"traced": false, "trace": {"frames": 5}})", "trace: an untraced run has no trace to check"},
      {R"({"traced": 0})", "traced: needs true or false"},
  };
  std::filesystem::create_directories(root + "/bad");
  write("bad/args.txt", "--start new\n");
  for (const auto& [expect, message] : cases) {
    write("bad/expect.json", expect);
    EXPECT_EQ(LoadScenario(root, "bad").problems, std::vector<std::string>{message}) << expect;
  }
  // With a valid expect.json the only problem left is --route in args.txt, one of the driver's own
  // options.
  write("bad/expect.json", "{}");
  write("bad/args.txt", "--start new --route r.txt\n");
  EXPECT_EQ(LoadScenario(root, "bad").problems, std::vector<std::string>{"args.txt: --route is the driver's to give"});
}

}  // namespace
}  // namespace headlesstest
