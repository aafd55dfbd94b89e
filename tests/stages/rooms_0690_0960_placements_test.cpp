// What the rooms of stages 690 to 960 place where counts do not tell: which
// slot each enemy takes and which pattern it carries, the tests of player
// 1's position at their bounds, the values a room chooses by difficulty, and
// the members' stand-ins that leave the room once their member has joined.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy/enemy_kinds.h"
#include "platform/files.h"
#include "support/room_entry.h"
#include "support/test_support.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/pools.h"
#include "world/stage_object_record.h"

namespace {

using testsupport::At;
using testsupport::EnterRoom;
using testsupport::FROM_LEFT;

class Rooms0690To0960PlacementsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::SetGameRoot(testsupport::MakeTempDir("rooms_0690_0960").c_str());
    LinkObjectPools();
  }
  static void TearDownTestSuite() {
    for (RosterEntry& member : roster) member.joined = 0;
    platform::SetGameRoot(nullptr);
  }
};

// The centre a spawn point gives: half the kind's hit width right and down.
float CentreOf(float spawn, int kind) { return spawn + FindEnemyKind(kind)->hitW / 2.0f; }

// An enemy as its room line places it: spawn point, kind, hit points as the
// difficulty leaves them, and its pattern's first frame (-1: no pattern to
// look at).
struct SlotWant {
  float x, y;
  int kind, hp, firstFrame;
};

void ExpectSlots(const std::vector<SlotWant>& want) {
  for (size_t i = 0; i < want.size(); ++i) {
    const EnemyRecord& e = enemies[i + 1];
    SCOPED_TRACE("slot " + std::to_string(i + 1));
    ASSERT_NE(e.header.state, 0);
    EXPECT_EQ(e.enemyKind, want[i].kind);
    EXPECT_EQ(e.header.x, CentreOf(want[i].x, want[i].kind));
    EXPECT_EQ(e.header.y, CentreOf(want[i].y, want[i].kind));
    EXPECT_EQ(e.hp, want[i].hp);
    if (want[i].firstFrame >= 0) {
      EXPECT_EQ(e.shotPattern.firstFrame[0], want[i].firstFrame);
    }
  }
  EXPECT_EQ(enemies[want.size() + 1].header.state, 0);
}

int CountKind(int kind) {
  int n = 0;
  for (const EnemyRecord& e : enemies)
    if (e.header.state != 0 && e.enemyKind == kind) ++n;
  return n;
}

int CountEnemies() {
  int n = 0;
  for (const EnemyRecord& e : enemies)
    if (e.header.state != 0) ++n;
  return n;
}

// Lines skipped below their difficulty give their slots to the lines after
// them, each enemy keeping its own pattern: the last swooper's pattern
// (first frame 150) follows it from slot 10 to slot 13.
TEST_F(Rooms0690To0960PlacementsTest, Stage690HandsOutSlotsInLineOrder) {
  EnterRoom(690, FROM_LEFT, 0);
  ExpectSlots({
      {1120, 288, 1, 48, -1},   {1088, 288, 1, 48, -1},   {1008, 112, 4, 48, 190},  {1168, 144, 4, 48, 210},
      {1376, 0, 25, 69, -1},    {1440, 16, 25, 69, -1},   {1616, 272, 131, 419, -1}, {1680, 0, 25, 69, -1},
      {1744, 16, 25, 69, -1},   {1312, 128, 4, 48, 150},
  });
  EnterRoom(690, FROM_LEFT, 1);
  ExpectSlots({
      {1120, 288, 1, 70, -1},   {1088, 288, 1, 70, -1},   {1008, 112, 4, 70, 190},  {1168, 144, 4, 70, 210},
      {1376, 0, 25, 100, -1},   {1440, 16, 25, 100, -1},  {1488, 32, 25, 100, -1},  {1616, 272, 131, 600, -1},
      {1680, 0, 25, 100, -1},   {1744, 16, 25, 100, -1},  {1808, 32, 25, 100, -1},  {2080, 272, 4, 500, -1},
      {1312, 128, 4, 70, 150},
  });
}

// Player 1 as the room begins decides, each test at its bound and one off.
TEST_F(Rooms0690To0960PlacementsTest, PositionTestsHoldAtTheirBounds) {
  struct Case {
    int stage;
    float x;
    int enemies;   // at difficulty 1
  };
  const Case cases[] = {
      {790, 1919, 14}, {790, 1920, 11},   // kinds 8, 96 and 9 only left of x 1920
      {920, 1599, 8},  {920, 1600, 6},    // the laser walker and the runner only left of x 1600
      {931, 1599, 7},  {931, 1600, 5},    // the runner and the ringer only left of x 1600
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " x " + std::to_string(c.x));
    EnterRoom(c.stage, At(c.x, 300), 1);
    EXPECT_EQ(CountEnemies(), c.enemies);
  }
  EnterRoom(790, At(1919, 300), 1);
  EXPECT_EQ(CountKind(8), 1);
  EXPECT_EQ(CountKind(96), 1);
  EXPECT_EQ(CountKind(9), 1);
  EnterRoom(790, At(1920, 300), 1);
  EXPECT_EQ(CountKind(8) + CountKind(96) + CountKind(9), 0);
}

// Stage 901's guard stands on the side away from player 1, tougher when
// player 1 came in from the right.
TEST_F(Rooms0690To0960PlacementsTest, Stage901GuardFacesPlayerOneFromTheOtherSide) {
  EnterRoom(901, At(959, 300), 1);
  ExpectSlots({{1184, 272, 14, 500, 50}});
  EnterRoom(901, At(960, 300), 1);
  ExpectSlots({{704, 272, 14, 800, 50}});
}

TEST_F(Rooms0690To0960PlacementsTest, Stage780BlocksShowOneAfterAnother) {
  EnterRoom(780, FROM_LEFT, 1);
  const int phases[] = {230, 170, 110, 50, 290};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("block " + std::to_string(k));
    EXPECT_EQ(blocks[k].cycleMode, 1);
    EXPECT_EQ(blocks[k].cycleLength, 300);
    EXPECT_EQ(blocks[k].visibleLength, 60);
    EXPECT_EQ(blocks[k].cyclePhase, phases[k]);
  }
  EXPECT_EQ(blocks[5].header.state, 0);
}

TEST_F(Rooms0690To0960PlacementsTest, Stage960RingSwitchIsSlowerAtTheEasiestDifficulty) {
  const int kinds[4] = {34653, 34643, 34643, 34643};
  for (int d = 0; d < 4; ++d) {
    EnterRoom(960, FROM_LEFT, d);
    int found = 0;
    for (const StageObjectRecord& o : stageObjects)
      if (o.header.state != 0 && o.stageObjectKind >= 34600 && o.stageObjectKind < 34700) {
        EXPECT_EQ(o.stageObjectKind, kinds[d]) << "difficulty " << d;
        ++found;
      }
    EXPECT_EQ(found, 1) << "difficulty " << d;
  }
}

// Stage 850's first enemy: the one at y 176 with the slower volley at
// difficulty 0, the one at y 208 above it.
TEST_F(Rooms0690To0960PlacementsTest, Stage850FirstEnemyByDifficulty) {
  EnterRoom(850, FROM_LEFT, 0);
  EXPECT_EQ(enemies[1].header.y, CentreOf(176, 4));
  EXPECT_EQ(enemies[1].shotPattern.cycle2[0], 10);
  EnterRoom(850, FROM_LEFT, 1);
  EXPECT_EQ(enemies[1].header.y, CentreOf(208, 4));
  EXPECT_EQ(enemies[1].shotPattern.cycle2[0], 5);
}

// Stage 911's kind-96 enemy fires from difficulty 1; at 0 it has no bullet.
TEST_F(Rooms0690To0960PlacementsTest, Stage911ThirdEnemyFiresOnlyFromDifficulty1) {
  EnterRoom(911, FROM_LEFT, 0);
  ASSERT_EQ(enemies[3].enemyKind, 96);
  EXPECT_EQ(enemies[3].bulletKind, 0);
  EnterRoom(911, FROM_LEFT, 1);
  ASSERT_EQ(enemies[3].enemyKind, 96);
  EXPECT_EQ(enemies[3].bulletKind, 10203);
  EXPECT_EQ(enemies[3].shotPattern.spreadDeg[0], 130.0f);
}

// Once member 16 has joined, stage 850's stand-ins of kinds 115 and 116 wait
// outside the room, in the slots their lines give them, with their patterns.
TEST_F(Rooms0690To0960PlacementsTest, Stage850StandInsLeaveOnceTheirMemberJoined) {
  for (int joined : {-1, 16}) {
    SCOPED_TRACE("joined " + std::to_string(joined));
    EnterRoom(850, FROM_LEFT, 1, joined);
    const float x115 = joined < 0 ? 1664.0f : -640.0f;
    const float x116 = joined < 0 ? 1824.0f : -640.0f;
    EXPECT_EQ(enemies[5].enemyKind, 115);
    EXPECT_EQ(enemies[5].header.x, CentreOf(x115, 115));
    EXPECT_EQ(enemies[5].shotPattern.patternKind[0], 32);
    EXPECT_EQ(enemies[5].shotPattern.count[0], 3);
    EXPECT_EQ(enemies[6].enemyKind, 116);
    EXPECT_EQ(enemies[6].header.x, CentreOf(x116, 116));
    EXPECT_EQ(enemies[6].shotPattern.patternKind[0], 2);
    EXPECT_EQ(enemies[6].shotPattern.firstFrame[0], 130);
  }
}

}  // namespace
