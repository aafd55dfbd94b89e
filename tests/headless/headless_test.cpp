// wivel-headless runs that compare one run with another, or walk a table of
// cases: what a scenario folder cannot say on its own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/headless_run.h"
#include "headless/scenario.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

TEST(HeadlessRunTest, TheSameInputGivesTheSameTrace) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("same-input");
  // Player 1 skips the prologue on its frame 8, with a comment and keys.
  folder.Write("input.txt",
               "# skip the prologue\n"
               "135 p1=b0   # decide\n"
               "136 keys=z+left p2=up+b3\n"
               "140\n");
  const std::string options = "--frames 220 --input input.txt --trace ";
  ASSERT_EQ(folder.Run(options + "a.txt"), 0) << folder.Text("err.txt");
  ASSERT_EQ(folder.Run(options + "b.txt"), 0) << folder.Text("err.txt");
  const std::vector<std::string> a = folder.Lines("a.txt");
  EXPECT_EQ(a.size(), 220u);
  EXPECT_EQ(a, folder.Lines("b.txt"));
  // The skipped prologue ends 71 frames in, and the frames differ from a run
  // without the press.
  ASSERT_EQ(folder.Run("--frames 220 --trace c.txt"), 0);
  EXPECT_NE(a, folder.Lines("c.txt"));
}

// The tool's own lines on stderr (the game's "wivel: ..." lines left aside).
std::vector<std::string> ToolLines(const GameFolder& folder) {
  std::vector<std::string> lines = folder.Lines("err.txt");
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.rfind("wivel-headless: ", 0) != 0; }),
              lines.end());
  return lines;
}

TEST(HeadlessRunTest, BadOptionsAndInputFilesExitWithTwoAndOneLine) {
  GameFolder folder("bad-options", {.data = false});
  const char* badInputs[] = {
      "x p1=b0\n", "5 p1=b24\n", "5 p3=b0\n", "5 keys=f5\n", "5 p1\n", "7\n5\n", "5 p1=b0 p1=b1\n", "0\n",
  };
  for (const char* input : badInputs) {
    folder.Write("bad.txt", input);
    EXPECT_EQ(folder.Run("--input bad.txt"), 2) << input;
    EXPECT_EQ(folder.Lines("err.txt").size(), 1u) << input;
  }
  const char* badOptions[] = {
      "--frames", "--frames 0", "--frames -3", "--shot 5", "--shot x:a.png", "--bogus",
      // A started game's options.
      "--start old", "--start new --slot 0", "--start new --slot 11", "--start new --difficulty 4",
      "--start new --mode none", "--start new --members 1,25", "--start new --members 3", "--slot 2",
      "--start new --stage 0", "--start new --stage 2300", "--start new --stage x", "--start new --entry 5",
      "--start new --entry 1,nan", "--stage 11",
      // The slot holds the difficulty.
      "--start load --difficulty 2",
      // The boss fights' options.
      "--start new --joined 25", "--start new --joined 5-3", "--start new --joined 3,x", "--joined 3",
      "--start new --boss-hp 1:10", "--start new --boss-hp 5", "--start new --boss-hp 5:-1", "--invulnerable",
      "--frame-counts c.txt", "--start new --no-pixels --shot 5:a.png",
  };
  for (const char* options : badOptions) {
    EXPECT_EQ(folder.Run(std::string(options) + " --frames 1"), 2) << options;
    EXPECT_EQ(folder.Lines("err.txt").size(), 1u) << options;
  }
  // Options that name something the run cannot give, with what the line says.
  const struct {
    const char* options;
    int status;
    const char* line;
  } refused[] = {
      {"--slot 1 --frames 1", 2, "--slot, --difficulty, "},   // the default slot too needs --start
      // Without --start an arrival point is not looked up: the door the
      // stage has and the one it lacks alike need --start.
      {"--entry door,1 --frames 1", 2, "--entry, --joined, --invulnerable, --boss-hp, --frame-counts and "
                                       "--no-pixels need --start"},
      {"--entry door,16 --frames 1", 2, "--entry, --joined, --invulnerable, --boss-hp, --frame-counts and "
                                        "--no-pixels need --start"},
      {"--shot 0:a.png --frames 1", 2, "--shot 0:a.png: frames count from 1"},
      {"--start new --entry door,16 --frames 1", 2, "--entry door,16: stage 10 has no such arrival point"},
      {"--start new --stage 11 --entry door,99999 --frames 1", 2, "stage 11 has no such arrival point"},
      {"--frames 3 --shot 4:a.png", 2, "--shot 4: the run ends after --frames 3"},
      // The run ends (here at once) before the frame asked for.
      {"--fail-init --shot 3:a.png", 1, "--shot 3: the run ended after frame 0"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(folder.Run(c.options), c.status) << c.options;
    const std::vector<std::string> lines = ToolLines(folder);
    ASSERT_EQ(lines.size(), 1u) << c.options << "\n" << folder.Text("err.txt");
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << c.options << "\n" << lines[0];
  }
}

TEST(HeadlessRunTest, SoundsLogsEveryOperationWithItsFrame) {
  // Without data every load fails, all in the one splash frame that loads,
  // and the run ends there as the game does; what it heard is written.
  GameFolder bare("sounds-bare", {.data = false});
  ASSERT_EQ(bare.Run("--frames 20 --sounds a.txt"), 1) << bare.Text("err.txt");
  const std::vector<std::string> failed = bare.Lines("a.txt");
  ASSERT_FALSE(failed.empty());
  const std::string frame = failed.front().substr(0, failed.front().find(' '));
  EXPECT_GE(std::stoi(frame), 1);
  for (const std::string& line : failed) EXPECT_EQ(line.rfind(frame + " load-failed sddata\\", 0), 0u) << line;

  // On the placeholder data set the loads succeed and the prologue's music
  // loops, the same way on every run.
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set built";
  GameFolder folder("sounds");
  ASSERT_EQ(folder.Run("--frames 200 --sounds b.txt"), 0) << folder.Text("err.txt");
  ASSERT_EQ(folder.Run("--frames 200 --sounds c.txt"), 0) << folder.Text("err.txt");
  const std::vector<std::string> log = folder.Lines("b.txt");
  EXPECT_EQ(log, folder.Lines("c.txt"));
  bool loaded = false, looped = false;
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("failed"), std::string::npos) << line;
    loaded = loaded || line.find(" load sddata\\") != std::string::npos;
    looped = looped || line.find(" loop sddata\\bgm") != std::string::npos;
  }
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(looped);
}

// An output that cannot be written, or an input file or folder that cannot
// be read, fails the run with 1 and one line; nothing aborts.
TEST(HeadlessRunTest, UnwritableOutputsAndUnreadableInputsFail) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("bad-paths");
  std::filesystem::create_directory(folder.Path("afolder"));
  // A device that takes no byte, of the folder's own (so that a tool that
  // removes what it failed to write could only take this one away).
  const std::string full = folder.Path("full");
  const bool haveFull = mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  const struct {
    std::string options;
    int status;
    std::string what;
    bool needsFull;
  } cases[] = {
      {"--trace afolder", 1, "cannot write trace file", false},
      {"--sounds afolder", 1, "cannot write sound log", false},
      {"--shot 1:afolder", 1, "cannot write", false},
      {"--state afolder", 1, "cannot write state file", false},
      {"--shot 2:no/such/folder/a.png", 1, "cannot write", false},
      {"--trace full", 1, "No space left on device", true},
      {"--sounds full", 1, "No space left on device", true},
      {"--shot 1:full", 1, "cannot write", true},
      {"--state full", 1, "No space left on device", true},
      {"--input afolder", 1, "not a regular file", false},
      {"--input /dev/zero", 1, "not a regular file", false},
      {"--input missing.txt", 1, "No such file or directory", false},
      {"--place afolder", 1, "cannot read place file afolder: not a regular file", false},
      {"--place /dev/zero", 1, "not a regular file", false},
      {"--place missing.txt", 1, "No such file or directory", false},
      {"--data missing", 1, "no such folder", false},
      {"--data empty.txt", 1, "no such folder", false},
  };
  folder.Write("empty.txt", "");
  for (const auto& c : cases) {
    if (c.needsFull && !haveFull) continue;
    EXPECT_EQ(folder.Run("--frames 3 " + c.options), c.status) << c.options;
    const std::vector<std::string> lines = ToolLines(folder);
    ASSERT_EQ(lines.size(), 1u) << c.options << "\n" << folder.Text("err.txt");
    EXPECT_NE(lines[0].find(c.what), std::string::npos) << lines[0];
  }
  if (haveFull) {
    struct stat st{};
    EXPECT_TRUE(stat(full.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) << "the device was taken away";
  }
  // An empty script is a script without lines, an empty place file places
  // nothing.
  EXPECT_EQ(folder.Run("--frames 3 --input empty.txt"), 0) << folder.Text("err.txt");
  EXPECT_EQ(folder.Run("--frames 3 --place empty.txt"), 0) << folder.Text("err.txt");
}

TEST(HeadlessRunTest, HelpListsEveryOptionAsTheReadmeDoes) {
  GameFolder folder("help", {.data = false});
  ASSERT_EQ(folder.Run("--help"), 0) << folder.Text("err.txt");
  const std::string help = folder.Text("out.txt");
  const std::string readme = testsupport::ReadHostText(std::string(WIVEL_SOURCE_DIR) + "/README.md");
  for (const char* option : {"--data", "--frames", "--input", "--state", "--trace", "--shot", "--sounds",
                             "--frame-costs", "--fail-init", "--start", "--slot", "--difficulty", "--mode",
                             "--members", "--stage", "--entry", "--place", "--manifest", "--help"}) {
    EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
    EXPECT_NE(readme.find(std::string("| `") + option), std::string::npos) << option;
  }
}

TEST(HeadlessRunTest, PlaceWithStartLoadPlacesIntoTheLoadedRoom) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("place-after-load");
  ASSERT_EQ(folder.Run("--start new --stage 11 --entry 1296,353 --frames 20"), 0) << folder.Text("err.txt");
  folder.Write("place.txt", "item 1500 300 3 -0.111\nitem 1600 300 3 -0.111\n");
  ASSERT_EQ(folder.Run("--start load --frames 20 --state plain.json"), 0) << folder.Text("err.txt");
  ASSERT_EQ(folder.Run("--start load --frames 20 --place place.txt --state placed.json"), 0)
      << folder.Text("err.txt");
  const Json plain = folder.State("plain.json");
  const Json placed = folder.State("placed.json");
  EXPECT_EQ(placed["currentStage"], 11);
  EXPECT_EQ(placed["pools"]["items"].get<int>(), plain["pools"]["items"].get<int>() + 2);
}

TEST(HeadlessRunTest, MissingRoomArchivesAreNamedOnStderr) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("missing-room-archives");
  for (const char* archive : {"back.dat", "stage.dat"}) std::remove(folder.Path(archive).c_str());
  ASSERT_EQ(folder.Run("--start new --frames 30"), 0) << folder.Text("err.txt");
  const std::vector<std::string> lines = folder.Lines("err.txt");
  for (const char* archive : {"back.dat", "stage.dat"}) {
    const std::string line = std::string("wivel: cannot read ") + archive + ": No such file or directory";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << folder.Text("err.txt");
  }
  EXPECT_EQ(lines.size(), 2u) << folder.Text("err.txt");
}

// A folder without the data set ends the run at start-up with the game's own
// last line and exit status 1, however the run starts and whether or not it
// is given a length (the title would otherwise wait for ever).
TEST(HeadlessRunTest, AFolderWithoutTheDataSetEndsAsTheGameDoes) {
  GameFolder folder("no-data", {.data = false});
  const std::string lastLine = "wivel: no game data in " + std::filesystem::canonical(folder.Dir()).string() + ": ";
  for (const char* options : {"", "--frames 10", "--start new", "--start new --frames 10", "--start load --slot 2",
                              "--start new --stage 11 --entry 1296,353 --invulnerable"}) {
    SCOPED_TRACE(options);
    EXPECT_EQ(folder.Run(options), 1) << folder.Text("err.txt");
    const std::vector<std::string> lines = folder.Lines("err.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind(lastLine, 0), 0u) << lines.back();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "wivel: cannot read gr.dat: No such file or directory"), 1)
        << folder.Text("err.txt");
    EXPECT_TRUE(ToolLines(folder).empty()) << folder.Text("err.txt");
  }
}

TEST(HeadlessRunTest, ANewGameLeftLoadsBackToTheSameState) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("new-then-load");
  ASSERT_EQ(folder.Run("--start new --slot 3 --difficulty 2 --frames 20 --state new.json"), 0)
      << folder.Text("err.txt");
  const std::vector<uint8_t> slot = folder.Bytes("file/data3.dat");
  ASSERT_EQ(slot.size(), 109847u);
  ASSERT_EQ(folder.Run("--start load --slot 3 --frames 20 --state load.json"), 0) << folder.Text("err.txt");
  Json loaded = folder.State("load.json");
  Json started = folder.State("new.json");
  // A new game applies the members before it fills the roster's hit points,
  // so the low-HP bonus it leaves is that of an empty roster until the attack
  // code next recomputes it; a loaded game applies them after. Nothing reads
  // the two before play recomputes them.
  // Both paths run the treasure census, which runs every room's placements
  // into pools no room begin empties; a new game runs it at the chosen
  // difficulty, a load at the title's, before the slot's is read. Rooms place
  // blocks and objects by difficulty, so the block and object cursors it
  // leaves differ; the next room begin empties the pools either way.
  for (Json* state : {&loaded, &started}) {
    state->erase("lowHpPower");
    state->erase("characterMultipliers");
    (*state)["poolCursors"].erase("lastBlockIndex");
    (*state)["poolCursors"].erase("stageObjectCursor");
  }
  EXPECT_TRUE(loaded == started) << Json::diff(started, loaded).dump();
  EXPECT_EQ(folder.Bytes("file/data3.dat"), slot);
}

// A slot keeps the room and the point the players arrived at in it, so a
// game closed after walking on in a room loads at that arrival point, not
// where it was closed: by a door (the new game's start), by a side edge, by
// a door walked through.
TEST(HeadlessRunTest, AGameClosedInARoomLoadsAtItsArrivalPoint) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  struct Case {
    const char* name;
    const char* route;
  };
  const Case cases[] = {
      {"new game", "10 wait 90\n"},
      {"edge", "10 exit right\n11 wait 90\n"},
      {"door", "10 exit left\n12 door 1\n110 wait 90\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder("arrival-point");
    folder.Write("route.txt", c.route);
    ASSERT_EQ(folder.Run("--start new --invulnerable --no-pixels --route route.txt --state closed.json"), 0)
        << folder.Text("err.txt");
    ASSERT_EQ(folder.Run("--start load --no-pixels --frames 60 --state loaded.json"), 0) << folder.Text("err.txt");
    const Json closed = folder.State("closed.json");
    const Json loaded = folder.State("loaded.json");
    // The wait walked the players away from where they arrived.
    EXPECT_NE(closed["players"][0]["x"], closed["entryX"]);
    EXPECT_EQ(loaded["currentStage"], closed["currentStage"]);
    EXPECT_EQ(loaded["players"][0]["x"], closed["entryX"]);
    EXPECT_EQ(loaded["players"][0]["y"], closed["entryY"]);
  }
}

TEST(HeadlessRunTest, ADamagedSlotIsNotLoadedNorTouched) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("damaged-slot");
  ASSERT_EQ(folder.Run("--start new --slot 5 --frames 5"), 0) << folder.Text("err.txt");
  std::vector<uint8_t> slot = folder.Bytes("file/data5.dat");
  slot.resize(1000);
  folder.Write("file/data5.dat", std::string(slot.begin(), slot.end()));
  EXPECT_EQ(folder.Run("--start load --slot 5 --frames 5"), 2);
  EXPECT_EQ(folder.Bytes("file/data5.dat"), slot);
}

TEST(HeadlessRunTest, AnotherMemberDrawsTheSameRoomWithAnotherSheet) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("other-member");
  // Leaves the area card with four taps of button 0, then holds right.
  folder.Write("walk.txt", "20 p1=b0\n22\n60 p1=b0\n62\n100 p1=b0\n102\n140 p1=b0\n142\n200 p1=right\n");
  ASSERT_EQ(folder.Run("--start new --frames 190 --input walk.txt --trace zero.txt"), 0) << folder.Text("err.txt");
  ASSERT_EQ(folder.Run("--start new --members 5,1 --frames 190 --input walk.txt --trace five.txt"), 0)
      << folder.Text("err.txt");
  const std::vector<TraceLine> zero = folder.Trace("zero.txt");
  const std::vector<TraceLine> five = folder.Trace("five.txt");
  ASSERT_EQ(zero.size(), 190u);
  ASSERT_EQ(five.size(), 190u);
  // The same room, drawn with another sheet: the frames and the state differ
  // once play has begun.
  EXPECT_EQ(five[189].currentStage, 10);
  EXPECT_NE(five[189].frameHash, zero[189].frameHash);
  EXPECT_NE(five[189].stateHash, zero[189].stateHash);
}

TEST(HeadlessRunTest, PlacedObjectsGiveTheSameTraceTwiceAndChangeTheState) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  // Items, blocks with their cycles and riders, enemies of several families
  // acting, and enemies firing: volleys, expiry volleys and lasers, whose
  // drawing moves and removes bullets.
  for (const char* name : {"place_items_in_stage_11", "place_blocks_in_stage_11", "enemies_drawn_in_stage_11",
                           "emitter_fires_15_volleys_in_180_frames", "expiry_volley_on_the_update_at_accel_time",
                           "laser_volley_drawn_in_stage_11"}) {
    SCOPED_TRACE(name);
    const Scenario scenario = LoadScenario(ScenarioRoot(), name);
    ASSERT_TRUE(scenario.problems.empty());
    std::vector<std::string> traced = scenario.arguments;
    traced.insert(traced.end(), {"--trace", "trace.txt"});
    GameFolder folder("placed-twice");
    ASSERT_EQ(folder.Run(traced), 0) << folder.Text("err.txt");
    const std::vector<TraceLine> first = folder.Trace("trace.txt");
    const std::vector<std::string> firstLines = folder.Lines("trace.txt");
    ASSERT_EQ(folder.Run(traced), 0) << folder.Text("err.txt");
    EXPECT_EQ(folder.Lines("trace.txt"), firstLines);

    // The same run without the places ends in another state. Its pixels are
    // not what is compared: it draws none (and takes no pictures).
    std::vector<std::string> bare;
    for (size_t i = 0; i < traced.size(); ++i) {
      if (traced[i] == "--place" || traced[i] == "--shot") {
        ++i;
        continue;
      }
      bare.push_back(traced[i]);
    }
    bare.push_back("--no-pixels");
    ASSERT_EQ(folder.Run(bare), 0) << folder.Text("err.txt");
    const std::vector<TraceLine> without = folder.Trace("trace.txt");
    ASSERT_EQ(without.size(), first.size());
    EXPECT_NE(without.back().stateHash, first.back().stateHash);
  }
}

TEST(HeadlessRunTest, RidersAreCarriedByTheirBlockEveryFrame) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  const Scenario scenario = LoadScenario(ScenarioRoot(), "place_blocks_in_stage_11");
  ASSERT_TRUE(scenario.problems.empty());
  GameFolder folder("riders");
  // The scenario's run with another entry point and length; what is
  // compared is the state, so no pixel is drawn.
  auto runTo = [&](const std::string& entry, int frames) {
    std::vector<std::string> arguments = scenario.arguments;
    arguments.push_back("--no-pixels");
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
      if (arguments[i] == "--entry") arguments[i + 1] = entry;
      if (arguments[i] == "--frames") arguments[i + 1] = std::to_string(frames);
    }
    EXPECT_EQ(folder.Run(arguments), 0) << folder.Text("err.txt");
    return folder.State("state.json")["players"][0];
  };
  struct Case {
    const char* what;
    const char* entry;
    int slot;
    float perFrame;
  };
  for (const Case& c : {Case{"moving block", "1260,200", 5, 2.0f}, Case{"belt", "1010,295", 6, 1.5f}}) {
    SCOPED_TRACE(c.what);
    const Json before = runTo(c.entry, 61);
    const Json after = runTo(c.entry, 62);
    for (const Json& player : {before, after}) {
      EXPECT_EQ(player["onBlock"], 1);
      EXPECT_EQ(player["ridingBlock"], c.slot);
    }
    EXPECT_EQ(after["x"].get<float>() - before["x"].get<float>(), c.perFrame);
    EXPECT_EQ(after["y"], before["y"]);
  }
}

// The scenario's arguments with --frames replaced, drawing no pixel (the
// state is what is compared).
std::vector<std::string> WithFrames(std::vector<std::string> arguments, int frames) {
  for (size_t i = 0; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "--frames") arguments[i + 1] = std::to_string(frames);
  arguments.push_back("--no-pixels");
  return arguments;
}

TEST(HeadlessRunTest, DefeatedBodyOpensTheRoomsRightEdgeWhenItLeaps) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  const Scenario scenario = LoadScenario(ScenarioRoot(), "defeated_body_leaves_stage_1991");
  ASSERT_TRUE(scenario.problems.empty());
  GameFolder folder("body-leaves");
  // Frames 90 and 91 are the body's ages 39 and 40.
  ASSERT_EQ(folder.Run(WithFrames(scenario.arguments, 90)), 0) << folder.Text("err.txt");
  const Json before = folder.State("state.json");
  ASSERT_EQ(folder.Run(WithFrames(scenario.arguments, 91)), 0) << folder.Text("err.txt");
  const Json after = folder.State("state.json");
  EXPECT_EQ(before["enemies"][0]["age"], 39);
  EXPECT_EQ(after["enemies"][0]["age"], 40);
  EXPECT_EQ(after["enemies"][0]["x"].get<float>() - before["enemies"][0]["x"].get<float>(), 10.0f);
  EXPECT_NE(after["stageMapHash"], before["stageMapHash"]);
}

}  // namespace
}  // namespace headlesstest
