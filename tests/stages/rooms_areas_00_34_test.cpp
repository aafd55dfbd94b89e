// The rooms of areas 0 to 34 entered for real (room begin included): the
// values they work out where they are set up, both sides of their player
// position tests, and which enemy each pattern reaches. Counts per room are
// the census table's; these cases check what a count cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/game_loop.h"
#include "common/run_values.h"
#include "enemy/enemy_kinds.h"
#include "platform/files.h"
#include "save/run_state.h"
#include "stages/stage_table.h"
#include "support/room_entry.h"
#include "support/test_support.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/stage_object_record.h"

namespace {

class RoomsAreas00To34Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // An empty game folder: the rooms' pictures are not read, and the slot
    // that the first room of an area saves has no folder to go to.
    platform::SetGameRoot(testsupport::MakeTempDir("rooms_areas_00_34").c_str());
    LinkObjectPools();
  }
  static void TearDownTestSuite() { platform::SetGameRoot(nullptr); }
  void TearDown() override {
    for (RosterEntry& member : roster) member.joined = 0;
  }

  // Enters the stage at difficulty d with player 1 arriving at (x, y).
  static void Enter(int stage, int d, float x = 960, float y = 353) {
    testsupport::EnterRoomWithTheRoster(stage, testsupport::At(x, y), d);
  }

  // The active enemies in slot order.
  static std::vector<const EnemyRecord*> Enemies() {
    std::vector<const EnemyRecord*> found;
    for (const EnemyRecord& e : enemies)
      if (e.header.state != 0) found.push_back(&e);
    return found;
  }
};

// The first of the refill room's gunners fires 6 T: its bullets start
// slower the higher the difficulty; all three stop at frame 3000.
TEST_F(RoomsAreas00To34Test, Stage175GunnersScaleTheirSpeedByTheIntervalFactor) {
  const float firstSpeed[4] = {7.5f, 6.0f, 4.615385f, 3.75f};
  for (int d = 0; d < 4; ++d) {
    Enter(175, d);
    const std::vector<const EnemyRecord*> found = Enemies();
    ASSERT_EQ(found.size(), 3u) << "difficulty " << d;
    EXPECT_FLOAT_EQ(found[0]->shotPattern.speed[0], firstSpeed[d]) << "difficulty " << d;
    EXPECT_EQ(found[0]->header.x, 1024 + 11.0f);
    EXPECT_EQ(found[0]->header.y, 32 + 11.0f);
    for (const EnemyRecord* e : found) EXPECT_EQ(e->shotPattern.lastFrame[0], 3000);
  }
}

// The lobber pattern of stages 190 and 191: 4f at difficulty 0, 8f after.
TEST_F(RoomsAreas00To34Test, LobberSpeedIsFourThenEightTimesTheFactor) {
  const float speed[4] = {4.705882f, 8.0f, 6.837607f, 5.970149f};
  for (int d = 0; d < 4; ++d) {
    Enter(190, d);
    // The third enemy of the room is the first lobber.
    const EnemyRecord& lobber = *Enemies()[2];
    EXPECT_EQ(lobber.header.x, 1056 + 11.0f);
    EXPECT_EQ(lobber.shotPattern.patternKind[0], 11);
    EXPECT_FLOAT_EQ(lobber.shotPattern.speed[0], speed[d]) << "difficulty " << d;
    EXPECT_FLOAT_EQ(lobber.shotPattern.param1[0], static_cast<float>(d + 2));
  }
}

// Stage 271's chain of fliers stands on one sine: member k is 60 sin(0.3 k)
// below the first and starts its wave at that phase.
TEST_F(RoomsAreas00To34Test, Stage271ChainStandsOnItsSine) {
  Enter(271, 0);
  const std::vector<const EnemyRecord*> found = Enemies();
  ASSERT_GE(found.size(), 8u);
  const float offsets[4] = {0.0f, 17.7312f, 33.87855f, 46.9996f};
  const float phases[4] = {0.0f, 0.3f, 0.6f, 0.90000004f};
  for (int k = 0; k < 4; ++k) {
    const EnemyRecord& flier = *found[4 + k];   // after the four rollers
    SCOPED_TRACE(k);
    EXPECT_EQ(flier.header.x, 1152 + 32.0f * k + 11.0f);
    EXPECT_NEAR(flier.header.y - 11.0f - 256.0f, offsets[k], 0.0001f);
    EXPECT_EQ(flier.wavePhaseStart, phases[k]);
  }
}

// Stage 293's kind-8 character: count 1 - trunc(-0.5 h) from difficulty 1,
// which is 2 only at difficulty 3; cycle2 60 at difficulty 0, 15 after.
TEST_F(RoomsAreas00To34Test, Stage293ExpiringRingCount) {
  const int count[4] = {1, 1, 1, 2};
  const int cycle2[4] = {60, 15, 15, 15};
  for (int d = 0; d < 4; ++d) {
    Enter(293, d);
    const EnemyRecord& dopal = *Enemies()[2];
    ASSERT_EQ(dopal.enemyKind, 8);
    EXPECT_EQ(dopal.shotPattern.count[0], count[d]) << "difficulty " << d;
    EXPECT_EQ(dopal.shotPattern.cycle2[0], cycle2[d]) << "difficulty " << d;
    EXPECT_EQ(dopal.expiryKind, 4);
  }
}

// The ambusher of stage 81 stands on the far side of player 1.
TEST_F(RoomsAreas00To34Test, Stage81AmbusherStandsBeyondThePlayer) {
  struct Case {
    float playerX;
    float x;
    int hp;
  };
  for (const Case& c : {Case{959.9f, 1216, 500}, Case{960, 704, 800}, Case{736, 1216, 500}}) {
    Enter(81, 1, c.playerX, 300);
    const std::vector<const EnemyRecord*> found = Enemies();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->enemyKind, 14);
    EXPECT_EQ(found[0]->header.x, c.x + 11.0f) << "player at " << c.playerX;
    EXPECT_EQ(found[0]->hp, c.hp) << "player at " << c.playerX;
  }
}

// Stage 141's kind-9 character, the same way round.
TEST_F(RoomsAreas00To34Test, Stage141CharacterStandsBeyondThePlayer) {
  Enter(141, 2, 959.9f, 300);
  EXPECT_EQ(Enemies()[0]->header.x, 1088 + 11.0f);
  Enter(141, 2, 960, 300);
  EXPECT_EQ(Enemies()[0]->header.x, 800 + 11.0f);
}

// Stage 201: a player who comes in high meets the two characters while
// neither member 3 nor member 11 has joined, nobody once one has; from y 160
// the ordinary set.
TEST_F(RoomsAreas00To34Test, Stage201SceneByHeightAndMembers) {
  auto kinds = [] {
    std::vector<int> found;
    for (const EnemyRecord* e : Enemies()) found.push_back(e->enemyKind);
    return found;
  };
  Enter(201, 1, 960, 159.9f);
  EXPECT_EQ(kinds(), (std::vector<int>{103, 111}));
  EXPECT_EQ(Enemies()[0]->hp, 99999999);
  for (int member : {3, 11}) {
    roster[member].joined = 1;
    Enter(201, 1, 960, 159.9f);
    EXPECT_TRUE(kinds().empty()) << "member " << member;
    Enter(201, 1, 960, 160);
    EXPECT_EQ(kinds(), (std::vector<int>{9, 96, 8})) << "member " << member;
    roster[member].joined = 0;
  }
  Enter(201, 1, 960, 160);
  EXPECT_EQ(kinds(), (std::vector<int>{9, 96, 8}));
}

// A pattern reaches the enemy placed just before it and no other: at
// difficulty 2 stage 230's walker keeps its own pattern, since the homer's
// pattern goes with the homer, which comes only at difficulty 3.
TEST_F(RoomsAreas00To34Test, Stage230WalkerKeepsItsOwnPattern) {
  Enter(230, 2);
  const std::vector<const EnemyRecord*> found = Enemies();
  ASSERT_EQ(found.size(), 5u);
  const EnemyRecord& walker = *found[4];
  EXPECT_EQ(walker.header.x, 1520 + 11.0f);
  EXPECT_EQ(walker.shotPattern.patternKind[0], 4);
  EXPECT_EQ(walker.shotPattern.spreadDeg[0], 30.0f);
  EXPECT_EQ(walker.shotPattern.cycle2[0], 20);
}

// Once member 20 has joined, stage 160's kind 120 is put outside the room;
// it keeps its slot, and its pattern still follows it.
TEST_F(RoomsAreas00To34Test, Stage160Kind120LeavesTheRoomOnceItsMemberJoined) {
  Enter(160, 1);
  const int slot = Enemies()[7]->slot;
  ASSERT_EQ(Enemies()[7]->enemyKind, 120);
  roster[20].joined = 1;
  Enter(160, 1);
  const EnemyRecord& character = enemies[slot];
  EXPECT_EQ(character.enemyKind, 120);
  EXPECT_LT(character.header.x, 0.0f);
  EXPECT_EQ(character.shotPattern.patternKind[0], 3);
  EXPECT_EQ(character.shotPattern.onFrames[0], 30);
  EXPECT_EQ(character.bulletKind, 22900);
}

// Stage 11 at difficulty 3 gives its last swooper no pattern: slot 8 keeps
// the pattern the record held before.
TEST_F(RoomsAreas00To34Test, Stage11SwooperKeepsTheSlotsEarlierPattern) {
  enemies[8].shotPattern.patternKind[0] = 77;
  enemies[8].shotPattern.cycle2[0] = 1234;
  Enter(11, 3);
  EXPECT_EQ(enemies[8].enemyKind, 4);
  EXPECT_EQ(enemies[8].bulletKind, 0);
  EXPECT_EQ(enemies[8].shotPattern.patternKind[0], 77);
  EXPECT_EQ(enemies[8].shotPattern.cycle2[0], 1234);
}

// Stage 200's spike row: traps by difficulty, trap i at x 928 + 32 i waiting
// 10 i frames.
TEST_F(RoomsAreas00To34Test, Stage200SpikeRowByDifficulty) {
  const std::vector<float> xs[4] = {
      {928, 1088}, {928, 960, 1056, 1088}, {928, 960, 992, 1056, 1088}, {928, 960, 992, 1024, 1056, 1088}};
  for (int d = 0; d < 4; ++d) {
    Enter(200, d);
    std::vector<float> found;
    for (const StageObjectRecord& o : stageObjects) {
      if (o.header.state == 0 || IsDoorKind(o.stageObjectKind)) continue;
      EXPECT_EQ(o.stageObjectKind, 32000);
      EXPECT_EQ(o.motionMode, static_cast<int>(o.header.x - 928) / 32 * 10);
      EXPECT_EQ(o.accelTime, 80);
      found.push_back(o.header.x);
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, xs[d]) << "difficulty " << d;
  }
}

// Stage 181's three swaying blocks (motion 1, shapes 30, 29 and 28) are
// placed from x 1568 to 2016 at every difficulty.
TEST_F(RoomsAreas00To34Test, Stage181SwayingBlocksStandFrom1568To2016) {
  for (int d = 0; d < 4; ++d) {
    Enter(181, d);
    std::vector<std::pair<float, float>> placed;   // left edge, width
    for (const BlockRecord& b : blocks)
      if (b.header.state != 0 && b.motion == 1)
        placed.emplace_back(b.header.x - b.header.drawW / 2.0f, static_cast<float>(b.header.drawW));
    std::sort(placed.begin(), placed.end());
    const std::vector<std::pair<float, float>> expected = {{1568, 64}, {1760, 128}, {2016, 256}};
    EXPECT_EQ(placed, expected) << "difficulty " << d;
  }
}

}  // namespace
