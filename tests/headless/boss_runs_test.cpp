// Boss fights run whole: what --frame-counts shows of a fight, and that a
// fight of two players gives the same states again, with or without pixels.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_run.h"

namespace {

using headlesstest::GameFolder;
using headlesstest::TraceLine;

// Leaves the area card with four taps of button 0.
constexpr const char* LEAVE_THE_CARD = "20 p1=b0\n22\n60 p1=b0\n62\n100 p1=b0\n102\n140 p1=b0\n142\n";

struct CountLine {
  int frame, stage, age, phase, hp, gaugeHp, lastThird, fired, live;
};

std::vector<CountLine> ReadCounts(const GameFolder& folder, const std::string& name) {
  std::vector<CountLine> lines;
  for (const std::string& text : folder.Lines(name)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream in(text);
    // The braces zero every field, so a column that a short line lacks reads as 0 instead of an
    // indeterminate value.
    CountLine c{};
    in >> c.frame >> c.stage >> c.age >> c.phase >> c.hp >> c.gaugeHp >> c.lastThird >> c.fired >> c.live;
    lines.push_back(c);
  }
  return lines;
}

// Runs stage 91 for 500 frames at difficulty 0 and at difficulty 3, both in the same folder, and
// totals the shots fired from the fight's start through the timeline's first 300 phases. The
// totals must be 30 and 72 respectively.
TEST(BossRunTest, FrameCountsShowTheTimelineOfStage91) {
  if (!headlesstest::HasDataSet()) GTEST_SKIP() << "no placeholder data set";
  GameFolder folder("boss-91");
  folder.Write("input.txt", LEAVE_THE_CARD);
  const struct {
    int difficulty, fired;
  } cases[] = {{0, 30}, {3, 72}};
  for (const auto& c : cases) {
    const std::string options = "--start new --stage 91 --entry 736,368 --input input.txt --frames 500 "
                                "--frame-counts c.txt --difficulty " +
                                std::to_string(c.difficulty);
    ASSERT_EQ(folder.Run(options), 0) << folder.Text("err.txt");
    const std::vector<CountLine> counts = ReadCounts(folder, "c.txt");
    ASSERT_EQ(counts.size(), 500u);
    int fired = 0;
    bool sawPhaseZero = false;
    for (const CountLine& line : counts) {
      EXPECT_EQ(line.stage, 91);
      // The boss's age of 130 marks the fight's first frame once the card is left, so its phase
      // must be 0 there.
      if (line.age == 130) {
        EXPECT_EQ(line.phase, 0);
        sawPhaseZero = true;
      }
      // Frames before age 130 or from phase 300 on are left out, so the total covers only phases 0
      // to 299 of the fight.
      if (line.age >= 130 && line.phase < 300) fired += line.fired;
    }
    EXPECT_TRUE(sawPhaseZero);
    EXPECT_EQ(fired, c.fired) << "difficulty " << c.difficulty;
  }
}

// Runs the same options three times. Runs a and b must agree frame by frame on both the state hash
// and the frame hash. Run c, made with --no-pixels, must agree with them on state alone.
TEST(BossRunTest, TwoPlayerFightGivesTheSameStatesTwiceAndWithoutPixels) {
  if (!headlesstest::HasDataSet()) GTEST_SKIP() << "no placeholder data set";
  GameFolder folder("boss-791");
  folder.Write("input.txt", LEAVE_THE_CARD);
  const std::string options = "--start new --stage 791 --entry 736,368 --difficulty 3 --mode both "
                              "--invulnerable --input input.txt --frames 900 --state s.json --trace ";
  ASSERT_EQ(folder.Run(options + "a.txt"), 0) << folder.Text("err.txt");
  ASSERT_EQ(folder.Run(options + "b.txt"), 0) << folder.Text("err.txt");
  ASSERT_EQ(folder.Run(options + "c.txt --no-pixels"), 0) << folder.Text("err.txt");
  const std::vector<TraceLine> a = folder.Trace("a.txt");
  const std::vector<TraceLine> b = folder.Trace("b.txt");
  const std::vector<TraceLine> c = folder.Trace("c.txt");
  ASSERT_EQ(a.size(), 900u);
  ASSERT_EQ(b.size(), a.size());
  ASSERT_EQ(c.size(), a.size());
  int framesThatDiffer = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].stateHash, b[i].stateHash) << "frame " << a[i].frame;
    EXPECT_EQ(a[i].frameHash, b[i].frameHash) << "frame " << a[i].frame;
    EXPECT_EQ(a[i].stateHash, c[i].stateHash) << "frame " << a[i].frame;
    // Only the frame hash may differ in the run without pixels, so these differing frames are
    // counted rather than failed.
    framesThatDiffer += a[i].frameHash != c[i].frameHash ? 1 : 0;
  }
  EXPECT_GT(framesThatDiffer, 800);   // the run without pixels drew nothing
  // The fight went on: the boss fired, and no player lost HP.
  const auto state = folder.State("s.json");
  // An age above 800 for enemy 0 shows the fight ran through most of the 900 frames.
  EXPECT_GT(state["enemies"][0]["age"].get<int>(), 800);
  // With --invulnerable, every roster member must end at its full HP.
  for (const auto& member : state["roster"]) EXPECT_EQ(member["hp"], member["maxHp"]);
}

}  // namespace
