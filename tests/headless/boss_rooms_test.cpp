// Every boss practised in its room on the placeholder data at difficulty 3:
// through a period of its timeline outside the last third, and through one
// in it (its hit points set to a gauge of 10 as the fight begins), the boss's
// centre stays within the room's view and nothing its timeline spawns (the
// emitters and minions, enemies besides slot 1) ends in its first frame, as
// one spawned outside the view does. The room's map must leave the boss the
// space its timeline moves it through.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/extra_menu.h"
#include "boss/boss_timelines.h"
#include "headless/headless_run.h"

namespace {

using headlesstest::GameFolder;
using headlesstest::Json;

// Leaving the area card with four taps of button 0 starts every fight (the
// boss's age 130, phase 0) at frame 181.
constexpr const char* LEAVE_THE_CARD = "20 p1=b0\n22\n60 p1=b0\n62\n100 p1=b0\n102\n140 p1=b0\n142\n";
constexpr int FIGHT_FRAME = 181;
constexpr int FIGHT_AGE = 130;
// A gauge of 10 (hit points / 20) is below a third of every boss's.
constexpr int LAST_THIRD_HP = 200;
// The gauge fills in the fight's first frames; the last third shows after.
constexpr int GAUGE_SETTLES = 10;
// The frames the age-rewriting timeline's phases take in the last third
// (1410 to 3799) and outside it (0 to 1999).
constexpr int REWRITTEN_PHASES_IN_LAST_THIRD = 3800 - 1410;
constexpr int REWRITTEN_PHASES = 2000;

// A line of --frame-counts, the columns the test reads.
struct Count {
  int frame = 0, age = 0, phase = 0, lastThird = 0, enemies = 0, bossX = 0, bossY = 0, youngEnds = 0;
};

std::vector<Count> ReadCounts(const GameFolder& folder, const std::string& name) {
  std::vector<Count> counts;
  for (const std::string& text : folder.Lines(name)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream in(text);
    std::vector<long long> v;
    long long n = 0;
    while (in >> n) v.push_back(n);
    if (v.size() < 20) continue;
    Count c;
    c.frame = static_cast<int>(v[0]);
    c.age = static_cast<int>(v[2]);
    c.phase = static_cast<int>(v[3]);
    c.lastThird = static_cast<int>(v[6]);
    c.enemies = static_cast<int>(v[12]);
    c.bossX = static_cast<int>(v[17]);
    c.bossY = static_cast<int>(v[18]);
    c.youngEnds = static_cast<int>(v[19]);
    counts.push_back(c);
  }
  return counts;
}

// The timeline a practice room's boss runs.
const BossTimelineRow* TimelineOf(const PracticeRoom& room) {
  for (const BossTimelineRow& row : bossTimelines) {
    if (row.stage != room.stage) continue;
    if (row.condition == BOSS_CONDITION_VARIANT && room.variant != 1) continue;
    if (row.condition == BOSS_CONDITION_NO_VARIANT && room.variant == 1) continue;
    return &row;
  }
  return nullptr;
}

struct View {
  float left = 0.0f, right = 0.0f;
};

View ViewOf(int stage) {
  std::ifstream in(std::string(WIVEL_BINARY_DIR) + "/game-manifest.json");
  const Json manifest = Json::parse(in, nullptr, false);
  if (manifest.is_object() && manifest.contains("rooms"))
    for (const Json& room : manifest["rooms"])
      if (room["stage"].get<int>() == stage)
        return {room["cameraMinX"].get<float>(), room["cameraMaxX"].get<float>() + 640.0f};
  return {};
}

// Which practice row, and whether in the last third.
struct Case {
  int row;
  bool lastThird;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "practice row " << c.row << (c.lastThird ? " in its last third" : "");
}

class BossRoomsTest : public ::testing::TestWithParam<Case> {};

TEST_P(BossRoomsTest, TheBossStaysInViewAndWhatItSpawnsOutlivesItsFirstFrame) {
  if (!headlesstest::HasDataSet()) GTEST_SKIP() << "no placeholder data set";
  const PracticeRoom& room = practiceRooms[GetParam().row];
  const bool lastThird = GetParam().lastThird;
  const BossTimelineRow* timeline = TimelineOf(room);
  ASSERT_NE(timeline, nullptr);
  const bool rewrites = (timeline->flags & BOSS_REWRITES_AGE) != 0;
  const int frames = lastThird ? (rewrites ? REWRITTEN_PHASES_IN_LAST_THIRD : timeline->period)
                               : (rewrites ? REWRITTEN_PHASES : timeline->period);
  const View view = ViewOf(room.stage);
  ASSERT_LT(view.left, view.right) << "stage " << room.stage << " is not in the game manifest";

  GameFolder folder("boss-room");
  folder.Write("input.txt", LEAVE_THE_CARD);
  std::string options = "--start new --stage " + std::to_string(room.stage) + " --entry " +
                        std::to_string(static_cast<int>(PRACTICE_ENTRY_X)) + "," +
                        std::to_string(static_cast<int>(room.entryY)) +
                        " --difficulty 3 --invulnerable --no-pixels --input input.txt --frame-counts c.txt --frames " +
                        std::to_string(FIGHT_FRAME + frames);
  // The variant of room 1001's boss comes with every member but 13 joined.
  if (room.variant == 1) options += " --joined 0-12,14-24";
  if (lastThird) options += " --boss-hp " + std::to_string(FIGHT_FRAME) + ":" + std::to_string(LAST_THIRD_HP);
  ASSERT_EQ(folder.Run(options), 0) << folder.Text("err.txt");

  const std::vector<Count> counts = ReadCounts(folder, "c.txt");
  ASSERT_EQ(counts.size(), static_cast<size_t>(FIGHT_FRAME + frames));
  ASSERT_EQ(counts[FIGHT_FRAME - 1].age, FIGHT_AGE) << "the fight does not begin at frame " << FIGHT_FRAME;
  int outOfView = 0, youngEnds = 0, wrongThird = 0, minionFrames = 0;
  for (const Count& c : counts) {
    if (c.frame < FIGHT_FRAME) continue;
    const bool inView = c.bossX >= view.left && c.bossX <= view.right && c.bossY >= 0 && c.bossY <= 480;
    if (!inView && outOfView++ == 0) {
      ADD_FAILURE() << "the boss leaves the view at phase " << c.phase << ": (" << c.bossX << ", " << c.bossY << ")";
    }
    if (c.youngEnds > 0 && youngEnds++ == 0) {
      ADD_FAILURE() << c.youngEnds << " spawned ended in their first frame at phase " << c.phase;
    }
    if (c.frame >= FIGHT_FRAME + GAUGE_SETTLES && c.lastThird != (lastThird ? 1 : 0)) ++wrongThird;
    // Stage 512's last third: laser emitters beside the boss from phase 1000.
    if (c.phase >= 1000 && c.phase < 1250 && c.enemies > 1) ++minionFrames;
  }
  EXPECT_EQ(outOfView, 0);
  EXPECT_EQ(youngEnds, 0);
  EXPECT_EQ(wrongThird, 0) << (lastThird ? "outside" : "in") << " the last third";
  if (room.stage == 512 && lastThird) {
    EXPECT_GT(minionFrames, 200) << "stage 512's last-third emitters";
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int row = 0; row < PRACTICE_ROOM_COUNT; ++row)
    for (bool lastThird : {false, true}) cases.push_back({row, lastThird});
  return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  const PracticeRoom& room = practiceRooms[info.param.row];
  return "Boss" + std::to_string(room.boss) + "InStage" + std::to_string(room.stage) +
         (info.param.lastThird ? "InItsLastThird" : "");
}

INSTANTIATE_TEST_SUITE_P(PracticeRows, BossRoomsTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
