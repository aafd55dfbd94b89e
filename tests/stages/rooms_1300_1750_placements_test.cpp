// What the rooms of stages 1300 to 1750 place beyond their counts (the
// census table has those): which enemy takes which slot, the volleys that
// follow the difficulty, and the phases of the timed blocks, each set up as
// entering the room does.
#include <gtest/gtest.h>

#include <string>

#include "app/game_loop.h"
#include "common/run_values.h"
#include "platform/files.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "support/room_entry.h"
#include "support/test_support.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/player_record.h"
#include "world/pools.h"
#include "world/room.h"

namespace {

class Rooms1300To1750PlacementsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The rooms' pictures are not read, and an area's first room has no
    // folder to save to.
    platform::SetGameRoot(testsupport::MakeTempDir("rooms_1300_1750").c_str());
    LinkObjectPools();
  }
  static void TearDownTestSuite() { platform::SetGameRoot(nullptr); }
  void TearDown() override {
    for (RosterEntry& member : roster) member.joined = 0;
    difficulty = 0;
  }

  // Enters the stage at difficulty d, arriving at (x, y).
  static void Enter(int stage, int d, float x, float y) {
    testsupport::EnterRoomWithTheRoster(stage, testsupport::At(x, y), d);
    ASSERT_EQ(players[0].header.x, x);
  }
};

TEST_F(Rooms1300To1750PlacementsTest, PendulumRopesTakeTheFirstSlotsAtTheirBlocksPoints) {
  Enter(1400, 0, 1600, 225);
  const float points[3][2] = {{2112, 224}, {1280, 176}, {1056, 96}};
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(enemies[slot].enemyKind, ENEMY_KIND_PENDULUM);
    EXPECT_EQ(enemies[slot].header.x, points[slot - 1][0]);
    EXPECT_EQ(enemies[slot].header.y, points[slot - 1][1]);
  }
  EXPECT_EQ(enemies[4].enemyKind, ENEMY_KIND_RIBBON_FAIRY);
  EXPECT_EQ(enemies[4].bulletKind, 11502);
  EXPECT_EQ(enemies[4].shotPattern.aimMode[0], -1.0f);
}

// Stage 1300's third enemy is one fairy or the other, never both: the
// weaker with a single shot up to difficulty 1, the stronger with a pair.
TEST_F(Rooms1300To1750PlacementsTest, Stage1300SwapsItsThirdFairyAtDifficulty2) {
  struct Case {
    int d, hp, count;
    float spread;
  };
  // The easiest difficulty keeps 0.7 of the hit points in single precision,
  // truncated: 400 becomes 279.
  for (const Case c : {Case{0, 279, 1, 120}, Case{1, 400, 1, 120}, Case{2, 500, 2, 25}, Case{3, 500, 2, 25}}) {
    SCOPED_TRACE(c.d);
    Enter(1300, c.d, 2560, 353);
    const EnemyRecord& third = enemies[3];
    EXPECT_EQ(third.hp, c.hp);
    EXPECT_EQ(third.bulletKind, 30503);
    EXPECT_EQ(third.shotPattern.patternKind[0], 11);
    EXPECT_EQ(third.shotPattern.count[0], c.count);
    EXPECT_EQ(third.shotPattern.spreadDeg[0], c.spread);
  }
}

// Volley sizes and windows that follow the difficulty, at difficulty 0 to
// 3, of the enemy in the given slot (slot 0: not placed at that difficulty).
TEST_F(Rooms1300To1750PlacementsTest, VolleysFollowTheDifficulty) {
  using Field = int32_t (ShotPattern::*)[5];
  struct Case {
    const char* what;
    int stage;
    float x;
    int slots[4];
    Field field;
    int values[4];
  };
  const Case cases[] = {
      {"1300 P5 window", 1300, 2560, {0, 5, 5, 5}, &ShotPattern::onFrames, {0, 30, 50, 70}},
      // The laser fairies: one beam, then three and five.
      {"1330 P13 beams", 1330, 736, {0, 4, 4, 4}, &ShotPattern::count, {0, 1, 3, 5}},
      {"1332 P14 beams", 1332, 640, {1, 1, 1, 1}, &ShotPattern::count, {1, 1, 3, 5}},
      {"1410 P2 ring", 1410, 2560, {1, 2, 2, 2}, &ShotPattern::count, {4, 6, 8, 10}},
      {"1421 P10 window", 1421, 960, {1, 1, 1, 1}, &ShotPattern::onFrames, {20, 26, 32, 38}},
      {"1560 P17 spacing", 1560, 2560, {1, 1, 1, 1}, &ShotPattern::cycle2, {10, 4, 3, 2}},
      {"1591 P9 volley", 1591, 640, {7, 8, 8, 8}, &ShotPattern::count, {1, 1, 3, 5}},
  };
  for (const Case& c : cases) {
    for (int d = 0; d < 4; ++d) {
      if (c.slots[d] == 0) continue;
      SCOPED_TRACE(std::string(c.what) + " at difficulty " + std::to_string(d));
      Enter(c.stage, d, c.x, 353);
      EXPECT_EQ((enemies[c.slots[d]].shotPattern.*c.field)[0], c.values[d]);
    }
  }
}

// 1470's three character fairies (left of x 1920) fire one set of volleys
// at difficulty 0 and another above it; from difficulty 1 three fairies
// come before them.
TEST_F(Rooms1300To1750PlacementsTest, Stage1470CharacterFairiesFireOtherVolleysAtDifficulty0) {
  struct Case {
    int d, first;
    int dopalCount, dopalCycle2, frixCycle;
    double frixSpeed;
    int keshCount;
    double keshSpeed;
    float keshSpeedAccel;
  };
  for (const Case c : {Case{0, 1, 1, 60, 170, 4.0, 3, 3.5, -0.05f}, Case{3, 4, 2, 15, 110, 5.0, 13, 6.0, -0.1f}}) {
    SCOPED_TRACE(c.d);
    Enter(1470, c.d, 640, 353);
    const double factor = difficultyFactorTable[c.d];
    const EnemyRecord& dopal = enemies[c.first];
    const EnemyRecord& frix = enemies[c.first + 1];
    const EnemyRecord& kesh = enemies[c.first + 2];
    ASSERT_EQ(dopal.enemyKind, ENEMY_KIND_DOPAL);
    EXPECT_EQ(dopal.shotPattern.count[0], c.dopalCount);
    EXPECT_EQ(dopal.shotPattern.cycle2[0], c.dopalCycle2);
    EXPECT_EQ(dopal.expiryKind, 4);
    ASSERT_EQ(frix.enemyKind, ENEMY_KIND_FRIX);
    EXPECT_EQ(frix.shotPattern.cycle[0], c.frixCycle);
    EXPECT_EQ(frix.shotPattern.speed[0], static_cast<float>(factor * c.frixSpeed));
    ASSERT_EQ(kesh.enemyKind, ENEMY_KIND_KESH);
    EXPECT_EQ(kesh.shotPattern.count[0], c.keshCount);
    EXPECT_EQ(kesh.shotPattern.speed[0], static_cast<float>(factor * c.keshSpeed));
    EXPECT_EQ(kesh.shotPattern.speedAccel[0], c.keshSpeedAccel);
  }
}

// The two enemies 1580 places last, left of x 1280: the character first;
// once its member has joined it stands out of the room, keeping its slot and
// its volley.
TEST_F(Rooms1300To1750PlacementsTest, Stage1580PlacesItsCharacterLastThenTheFairy) {
  Enter(1580, 0, 1279, 353);
  ASSERT_EQ(enemies[6].enemyKind, ENEMY_KIND_ULM_NPC);
  EXPECT_EQ(enemies[6].shotPattern.count[0], 4);
  EXPECT_GT(enemies[6].header.x, 0.0f);
  EXPECT_EQ(enemies[7].enemyKind, ENEMY_KIND_RIBBON_FAIRY);
  EXPECT_EQ(enemies[7].shotPattern.spreadDeg[0], 360.0f);

  roster[21].joined = 1;
  Enter(1580, 3, 1279, 353);
  ASSERT_EQ(enemies[7].enemyKind, ENEMY_KIND_ULM_NPC);
  EXPECT_LT(enemies[7].header.x, 0.0f);
  EXPECT_EQ(enemies[7].shotPattern.count[0], 7);
  EXPECT_EQ(enemies[8].enemyKind, ENEMY_KIND_RIBBON_FAIRY);
}

// The timed blocks of 1480 after its four pillars: a column and the start of
// a row one at a time, then the rest of the row 20 frames apart.
TEST_F(Rooms1300To1750PlacementsTest, Stage1480TimedBlocksTakeTheirPhasesInOrder) {
  Enter(1480, 3, 1600, 353);
  const int phases[12] = {100, 50, 0, 100, 50, 0, 130, 110, 90, 70, 50, 30};
  for (int i = 0; i < 12; ++i) {
    const BlockRecord& b = blocks[4 + i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b.cycleMode, 1);
    EXPECT_EQ(b.cycleLength, 150);
    EXPECT_EQ(b.visibleLength, 50);
    EXPECT_EQ(b.cyclePhase, phases[i]);
    EXPECT_EQ(b.cycleTimer, 0);
  }
  EXPECT_EQ(blocks[16].cycleMode, 0) << "the first launcher";
}

}  // namespace
