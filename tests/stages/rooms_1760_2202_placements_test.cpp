// What a count cannot show in the rooms of stages 1760 to 2202: the side an
// enemy takes at the bound of player 1's x and one pixel off it, the fire
// bars' ball speeds, the timed runs' order of appearing, the fountains'
// emitter values and the volleys that follow the difficulty. Each room is
// entered for real (room begin places player 1 at the arrival).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/game_loop.h"
#include "common/run_values.h"
#include "platform/files.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "support/test_support.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/stage_object_record.h"

namespace {

class Rooms1760To2202PlacementsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::SetGameRoot(testsupport::MakeTempDir("rooms_1760_2202").c_str());
    LinkObjectPools();
  }
  static void TearDownTestSuite() { platform::SetGameRoot(nullptr); }
  void TearDown() override {
    difficulty = 0;
    UpdateDifficultyValues();
  }

  // Enters the stage at difficulty d with player 1 standing at (x, 353).
  static void Enter(int stage, int d, float x) {
    censusMode = 0;
    bossPractice = 0;
    for (RosterEntry& member : roster) member.joined = 0;
    difficulty = static_cast<uint8_t>(d);
    UpdateDifficultyValues();
    currentStage = stage;
    entryKind = ENTRY_AT_POSITION;
    entryX = x;
    entryY = 353.0f;
    RunStageSetup(stage);
  }

  // The active stage objects of a kind in the order they were made, from the
  // slot the room's first object took (the cursor may wrap).
  static std::vector<const StageObjectRecord*> ObjectsOfKind(int kind) {
    int first = 0;
    for (int i = 0; i < STAGE_OBJECT_COUNT; ++i) {
      const int previous = (i + STAGE_OBJECT_COUNT - 1) % STAGE_OBJECT_COUNT;
      if (stageObjects[i].header.state != 0 && stageObjects[previous].header.state == 0) {
        first = i;
        break;
      }
    }
    std::vector<const StageObjectRecord*> found;
    for (int k = 0; k < STAGE_OBJECT_COUNT; ++k) {
      const StageObjectRecord& o = stageObjects[(first + k) % STAGE_OBJECT_COUNT];
      if (o.header.state != 0 && o.stageObjectKind == kind) found.push_back(&o);
    }
    return found;
  }

  static std::vector<const BlockRecord*> ActiveBlocks() {
    std::vector<const BlockRecord*> found;
    for (const BlockRecord& b : blocks)
      if (b.header.state != 0) found.push_back(&b);
    return found;
  }

  // One frame of every block's appear/vanish cycle, as drawing runs it.
  static void RunBlockCycles() {
    for (BlockRecord& b : blocks)
      if (b.header.state != 0) DrawBlock(b);
  }
};

// Characters of the default 22-px hit width stand 11 px right of and below
// their spawn point.
constexpr float HALF_HIT = 11.0f;

TEST_F(Rooms1760To2202PlacementsTest, ACharacterStandsOnTheSideAwayFromWherePlayerOneCameIn) {
  const struct {
    int stage;
    float playerX;
    float enemyX;
    float enemyY;
  } cases[] = {
      {1771, 959, 1200, 304}, {1771, 960, 720, 304}, {1861, 959, 1184, 272}, {1861, 960, 704, 272},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stage << " from x " << c.playerX);
    Enter(c.stage, 1, c.playerX);
    ASSERT_EQ(enemies[1].enemyKind, ENEMY_KIND_PRAKEL);
    EXPECT_EQ(enemies[1].header.x, c.enemyX + HALF_HIT);
    EXPECT_EQ(enemies[1].header.y, c.enemyY + HALF_HIT);
    EXPECT_EQ(enemies[2].header.state, 0);
  }
  // 1771's volley: one bullet over 60 degrees at difficulty 0, seven over 150
  // at difficulty 3.
  Enter(1771, 0, 700);
  EXPECT_EQ(enemies[1].shotPattern.count[0], 1);
  EXPECT_EQ(enemies[1].shotPattern.spreadDeg[0], 60.0f);
  Enter(1771, 3, 700);
  EXPECT_EQ(enemies[1].shotPattern.count[0], 7);
  EXPECT_EQ(enemies[1].shotPattern.spreadDeg[0], 150.0f);
}

TEST_F(Rooms1760To2202PlacementsTest, Stage1901ChoosesItsGreveosPlaceAndHitPointsByPlayerOnesSide) {
  const struct {
    int d;
    float playerX;
    float x;
    int hp;
    int period2;
    float spin;
  } cases[] = {
      // Difficulty 0 keeps 0.7 of the hit points, truncated after a
      // single-precision 0.7: 500 becomes 349.
      {0, 959, 2240, 349, 10, 36.0f},
      {3, 959, 2240, 500, 24, 15.0f},
      {3, 960, 1984, 800, 24, 15.0f},
      {1, 960, 1984, 800, 20, 18.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.d << " from x " << c.playerX);
    Enter(1901, c.d, c.playerX);
    const EnemyRecord* greveo = nullptr;
    for (const EnemyRecord& e : enemies)
      if (e.header.state != 0 && e.enemyKind == ENEMY_KIND_GREVEO) greveo = &e;
    ASSERT_NE(greveo, nullptr);
    EXPECT_EQ(greveo->header.x, c.x + HALF_HIT);
    EXPECT_EQ(greveo->hp, c.hp);
    EXPECT_EQ(greveo->shotPattern.period2[0], c.period2);
    EXPECT_EQ(greveo->shotPattern.spin[0], c.spin);
    EXPECT_EQ(greveo->shotPattern.lastFrame[0], 100000);
  }
}

TEST_F(Rooms1760To2202PlacementsTest, FireBarBallsFlyAtTheFloatProductOfTheirFactorAndTheTurn) {
  // 1950's first bar: pivot (2288, 240), seven balls, 3.2 degrees a frame.
  Enter(1950, 0, 1840);
  std::vector<const StageObjectRecord*> balls = ObjectsOfKind(22800);
  ASSERT_EQ(balls.size(), 13u);
  EXPECT_EQ(balls[0]->header.x, 2288.0f);
  EXPECT_EQ(balls[1]->header.y, 240.0f - 32.0f);
  EXPECT_EQ(balls[1]->header.speed, 1.6007999f);
  EXPECT_EQ(balls[1]->angularVel, 3.2f);
  // The second bar turns the other way.
  EXPECT_EQ(balls[7]->header.x, 2032.0f);
  EXPECT_EQ(balls[7]->angularVel, -3.2f);
  for (int d = 1; d <= 3; ++d) {
    Enter(1950, d, 1840);
    EXPECT_EQ(ObjectsOfKind(22800).size(), (std::vector<size_t>{13, 41, 47, 52})[d]) << d;
  }

  // 1920's bar A: ball 6 of seven, at -2.8 degrees a frame.
  Enter(1920, 0, 1520);
  balls = ObjectsOfKind(22800);
  ASSERT_EQ(balls.size(), 12u);
  EXPECT_EQ(balls[6]->header.x, 1264.0f);
  EXPECT_EQ(balls[6]->header.y, 176.0f - 6 * 32.0f);
  EXPECT_EQ(balls[6]->header.speed, -8.400701f);
}

TEST_F(Rooms1760To2202PlacementsTest, Stage1781sRunShowsItsPhasesFortyFramesApart) {
  Enter(1781, 1, 640);
  const std::vector<const BlockRecord*> run = ActiveBlocks();
  ASSERT_EQ(run.size(), 43u);
  // The phases present at cycle frames 20, 60 and 90.
  const struct {
    int timer;
    std::vector<int> phases;
  } moments[] = {{20, {20, 340}}, {60, {300, 340}}, {90, {300}}};
  int timer = 0;
  for (const auto& m : moments) {
    while (timer < m.timer) {
      RunBlockCycles();
      ++timer;
    }
    std::vector<int> present;
    for (const BlockRecord* b : run) {
      ASSERT_EQ(b->cycleTimer, m.timer);
      if (b->header.state == 1) present.push_back(b->cyclePhase);
    }
    std::sort(present.begin(), present.end());
    present.erase(std::unique(present.begin(), present.end()), present.end());
    EXPECT_EQ(present, m.phases) << "at cycle frame " << m.timer;
  }
}

TEST_F(Rooms1760To2202PlacementsTest, Stage2082sBlocksComeUpInTheirOrderThirtyAndFiftyFramesApart) {
  Enter(2082, 1, 960);
  const std::vector<const BlockRecord*> run = ActiveBlocks();
  ASSERT_EQ(run.size(), 6u);
  // The frame at which each block, having vanished, comes up again.
  std::vector<int> cameUp(run.size(), -1);
  std::vector<bool> hidden(run.size(), false);
  for (int frame = 1; frame <= 220; ++frame) {
    RunBlockCycles();
    for (size_t i = 0; i < run.size(); ++i) {
      if (run[i]->header.state != 1) hidden[i] = true;
      if (run[i]->header.state == 1 && hidden[i] && cameUp[i] < 0) cameUp[i] = frame;
    }
  }
  std::vector<int> gaps;
  for (size_t i = 1; i < run.size(); ++i) gaps.push_back(cameUp[i] - cameUp[i - 1]);
  EXPECT_EQ(cameUp[0], 20);
  EXPECT_EQ(gaps, (std::vector<int>{30, 30, 30, 50, 50}));
}

TEST_F(Rooms1760To2202PlacementsTest, Stage1940sFountainsTakeTheirRowsInTableOrder) {
  const struct {
    float x;
    int period, burst, spacing, delay;
    float firedAccelY;
  } rows[] = {
      {1824, 120, 20, 20, 40, 0.12f}, {2288, 180, 60, 20, 70, 0.14f}, {2128, 160, 60, 30, 20, 0.12f},
      {2000, 120, 20, 20, 70, 0.12f}, {1600, 120, 20, 20, 20, 0.12f}, {1072, 120, 20, 20, 80, 0.12f},
      {704, 120, 20, 20, 20, 0.11f},  {2656, 140, 20, 20, 20, 0.14f}, {560, 120, 20, 20, 90, 0.12f},
  };
  Enter(1940, 3, 1840);
  const std::vector<const StageObjectRecord*> fountains = ObjectsOfKind(50100);
  ASSERT_EQ(fountains.size(), 9u);
  for (size_t i = 0; i < fountains.size(); ++i) {
    const StageObjectRecord& f = *fountains[i];
    SCOPED_TRACE(testing::Message() << "F" << i + 1);
    EXPECT_EQ(f.header.x, rows[i].x);
    EXPECT_EQ(f.header.y, 512.0f);
    EXPECT_EQ(f.angleDeg, -90.0f);
    EXPECT_EQ(f.emitPeriod, rows[i].period);
    EXPECT_EQ(f.emitBurst, rows[i].burst);
    EXPECT_EQ(f.emitSpacing, rows[i].spacing);
    EXPECT_EQ(f.emitDelay, rows[i].delay);
    EXPECT_EQ(f.firedSpeed, 9.001f);
    EXPECT_EQ(f.firedAccelY, rows[i].firedAccelY);
    EXPECT_EQ(f.firedKind, 30600);
  }
  // The easiest difficulty keeps F2, F3, F8 and F9.
  Enter(1940, 0, 1840);
  std::vector<float> xs;
  for (const StageObjectRecord* f : ObjectsOfKind(50100)) xs.push_back(f->header.x);
  EXPECT_EQ(xs, (std::vector<float>{2288, 2128, 2656, 560}));
}

TEST_F(Rooms1760To2202PlacementsTest, VolleysFollowTheDifficultyAsTheRoomsGiveThem) {
  // 1940's ring gunners: VARTOLIN 3 then 6 bullets, SNUVEL 2 then 6, KOBRIN
  // 4 with period2 9 at difficulty 3; the laser fairy fires 5 at 3.
  Enter(1940, 3, 1840);
  const EnemyRecord* kinds[4] = {};
  for (const EnemyRecord& e : enemies) {
    if (e.header.state == 0) continue;
    if (e.enemyKind == ENEMY_KIND_VARTOLIN) kinds[0] = &e;
    if (e.enemyKind == ENEMY_KIND_SNUVEL) kinds[1] = &e;
    if (e.enemyKind == ENEMY_KIND_KOBRIN) kinds[2] = &e;
    if (e.enemyKind == ENEMY_KIND_RIBBON_FAIRY) kinds[3] = &e;
  }
  for (const EnemyRecord* e : kinds) ASSERT_NE(e, nullptr);
  EXPECT_EQ(kinds[0]->shotPattern.count[0], 6);
  EXPECT_EQ(kinds[1]->shotPattern.count[0], 6);
  EXPECT_EQ(kinds[2]->shotPattern.count[0], 4);
  EXPECT_EQ(kinds[2]->shotPattern.period2[0], 9);
  EXPECT_EQ(kinds[3]->shotPattern.count[0], 5);

  // 1930's maid: an expiry volley of 1, 3, 5 and 7 bullets over 40 to 160
  // degrees.
  for (int d = 0; d < 4; ++d) {
    Enter(1930, d, 1600);
    ASSERT_EQ(enemies[1].enemyKind, ENEMY_KIND_MAID_FAIRY) << d;
    EXPECT_EQ(enemies[1].expiryKind, 2);
    EXPECT_EQ(enemies[1].expiryPattern.count[0], 2 * d + 1) << d;
    EXPECT_EQ(enemies[1].expiryPattern.spreadDeg[0], 40.0f * static_cast<float>(d + 1)) << d;
  }

  // 2180's laser fairies: the second placed at difficulty 2 opens its window
  // at age 40, the others at 70.
  Enter(2180, 2, 1840);
  std::vector<int> firstFrames;
  for (int slot = 1; enemies[slot].header.state != 0; ++slot)
    firstFrames.push_back(enemies[slot].shotPattern.firstFrame[0]);
  EXPECT_EQ(firstFrames, (std::vector<int>{70, 40, 70, 70, 70}));
}

}  // namespace
