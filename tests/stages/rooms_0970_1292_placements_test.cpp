// The rooms of stages 970 to 1292 and the door rooms 1010 to 1170, entered as
// play enters them: what depends on where player 1 comes in (each bound at
// its value and one off), the timed runs' phases, the emitters' own delays,
// the enemies' order in a room of interleaved conditions, and the rooms'
// guests that leave once their member has joined.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_loop.h"
#include "common/run_values.h"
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

class Rooms0970To1292Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // An empty game folder: the rooms' pictures are not read, and the slot
    // that the first room of an area saves has no folder to go to.
    platform::SetGameRoot(testsupport::MakeTempDir("rooms_0970_1292").c_str());
    LinkObjectPools();
  }
  static void TearDownTestSuite() { platform::SetGameRoot(nullptr); }
  void TearDown() override {
    for (RosterEntry& member : roster) member.joined = 0;
  }

  // Enters the stage at difficulty d with player 1 standing at (x, y).
  static void EnterAt(int stage, int d, float x, float y) {
    testsupport::EnterRoomWithTheRoster(stage, testsupport::At(x, y), d);
  }

  static int CountEnemiesOfKind(int kind) {
    int n = 0;
    for (const EnemyRecord& e : enemies)
      if (e.header.state != 0 && e.enemyKind == kind) ++n;
    return n;
  }
  static int CountBlocks() {
    int n = 0;
    for (const BlockRecord& b : blocks)
      if (b.header.state != 0) ++n;
    return n;
  }
  // The active enemy whose spawn point was (x, y): its centre is half its
  // hit width right and down.
  static const EnemyRecord* EnemyNear(float x, float y) {
    for (const EnemyRecord& e : enemies)
      if (e.header.state != 0 && e.header.x > x && e.header.x < x + 32 && e.header.y > y && e.header.y < y + 32)
        return &e;
    return nullptr;
  }
};

// A placement that waits for player 1 on one side of a bound: at the bound
// and one pixel on the other side.
TEST_F(Rooms0970To1292Test, PlacementsFollowWherePlayerOneStands) {
  // 1091: two more falling steps when player 1 is at y 320 or lower down.
  EnterAt(1091, 1, 736, 320);
  EXPECT_EQ(CountBlocks(), 4);
  EnterAt(1091, 1, 736, 319);
  EXPECT_EQ(CountBlocks(), 2);

  // 1240: the kind-121 guard with its pattern, and from difficulty 1 the
  // kind-131 one, only left of x 1280.
  EnterAt(1240, 1, 1279, 353);
  EXPECT_EQ(CountEnemiesOfKind(121), 1);
  EXPECT_EQ(CountEnemiesOfKind(131), 1);
  EnterAt(1240, 1, 1280, 353);
  EXPECT_EQ(CountEnemiesOfKind(121), 0);
  EXPECT_EQ(CountEnemiesOfKind(131), 0);
  EnterAt(1240, 0, 1279, 353);
  EXPECT_EQ(CountEnemiesOfKind(121), 1);
  EXPECT_EQ(CountEnemiesOfKind(131), 0);

  // 1241: the switch block only right of x 2368.
  EnterAt(1241, 1, 2369, 353);
  EXPECT_EQ(CountBlocks(), 1);
  EnterAt(1241, 1, 2368, 353);
  EXPECT_EQ(CountBlocks(), 0);

  // 1290: the three shooters only left of x 1920.
  for (int kind : {8, 96, 9}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    EnterAt(1290, 1, 1919, 353);
    EXPECT_EQ(CountEnemiesOfKind(kind), 1);
    EnterAt(1290, 1, 1920, 353);
    EXPECT_EQ(CountEnemiesOfKind(kind), 0);
  }
}

// 1112's one enemy stands on the far side from player 1: right with 500 hit
// points when player 1 is left of x 960, else left with 800; its pattern's
// period2 and spin follow the difficulty.
TEST_F(Rooms0970To1292Test, Stage1112PlacesItsEnemyAcrossFromPlayerOne) {
  struct Case {
    float playerX;
    int d;
    float spawnX;
    int hp, period2;
    float spin;
  };
  const Case cases[] = {
      {959, 1, 1216, 500, 20, 18}, {960, 1, 704, 800, 20, 18}, {959, 0, 1216, 349, 10, 36},
      {960, 2, 704, 800, 20, 18},  {960, 3, 704, 800, 24, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("player x " + std::to_string(c.playerX) + ", difficulty " + std::to_string(c.d));
    EnterAt(1112, c.d, c.playerX, 353);
    const EnemyRecord& e = enemies[1];
    ASSERT_NE(e.header.state, 0);
    EXPECT_EQ(e.enemyKind, 14);
    EXPECT_EQ(e.header.x - e.header.hitW / 2, c.spawnX);
    EXPECT_EQ(e.hp, c.hp);
    EXPECT_EQ(e.shotPattern.period2[0], c.period2);
    EXPECT_EQ(e.shotPattern.spin[0], c.spin);
    EXPECT_EQ(enemies[2].header.state, 0);
  }
}

// The timed runs: 1030's blocks come up 20 frames apart, the phase being
// (340 - 20k) mod 360 as a remainder from 0 to 359, so three stretches share
// each phase; 1010's pillars come in two groups, half a cycle apart.
TEST_F(Rooms0970To1292Test, TimedRunsTakeTheirPhasesInOrder) {
  EnterAt(1030, 3, 1600, 353);
  struct Step {
    int k;
    float x, y;
    int phase;
  };
  const Step run[] = {{0, 864, 320, 340},   {17, 1568, 352, 0}, {18, 1456, 256, 340},
                      {35, 2144, 352, 0},   {36, 2192, 256, 340}, {49, 2848, 224, 80}};
  for (const Step& s : run) {
    SCOPED_TRACE("block " + std::to_string(s.k));
    const BlockRecord& b = blocks[s.k];
    EXPECT_EQ(b.header.x, s.x + 16);
    EXPECT_EQ(b.header.y, s.y + 16);
    EXPECT_EQ(b.cycleMode, 1);
    EXPECT_EQ(b.cycleLength, 360);
    EXPECT_EQ(b.visibleLength, 70);
    EXPECT_EQ(b.cyclePhase, s.phase);
  }
  EXPECT_EQ(CountBlocks(), 50);

  EnterAt(1010, 1, 1600, 353);
  struct Pillar {
    int k, length, visible, phase;
  };
  const Pillar pillars[] = {{0, 70, 40, 20}, {1, 70, 40, 55}, {5, 70, 40, 55},  {6, 60, 30, 20},
                            {8, 60, 30, 20}, {9, 60, 30, 20}, {12, 60, 30, 20}, {13, 60, 30, 50}};
  for (const Pillar& p : pillars) {
    SCOPED_TRACE("pillar " + std::to_string(p.k));
    EXPECT_EQ(blocks[p.k].cycleLength, p.length);
    EXPECT_EQ(blocks[p.k].visibleLength, p.visible);
    EXPECT_EQ(blocks[p.k].cyclePhase, p.phase);
  }
}

// 1040's ring switch: slow at the easiest difficulty, fast above.
TEST_F(Rooms0970To1292Test, Stage1040SwitchesColoursFasterAboveTheEasiestDifficulty) {
  const int expected[4] = {34653, 34633, 34633, 34633};
  for (int d = 0; d < 4; ++d) {
    EnterAt(1040, d, 720, 353);
    int switches = 0;
    for (const StageObjectRecord& o : stageObjects)
      if (o.header.state != 0 && o.stageObjectKind / 100 == 346) {
        ++switches;
        EXPECT_EQ(o.stageObjectKind, expected[d]) << "difficulty " << d;
      }
    EXPECT_EQ(switches, 1) << "difficulty " << d;
  }
}

// Each emitter of 1220 carries the delay its own line gives, on the object
// its line fills, at every difficulty.
TEST_F(Rooms0970To1292Test, Stage1220GivesEachEmitterItsOwnDelay) {
  struct Emitter {
    float x, y;
    int delay;
    int firstDifficulty;
  };
  const Emitter sample[] = {{1248, 240, 20, 0}, {720, 176, 70, 0},  {1696, 240, 80, 1},
                            {2000, 48, 30, 3},  {832, 48, 70, 2},   {2288, 304, 90, 0},
                            {1840, 400, 90, 2}, {1712, 400, 70, 3}};
  const int counts[4] = {19, 24, 30, 37};
  for (int d = 0; d < 4; ++d) {
    EnterAt(1220, d, 700, 353);
    int emitters = 0;
    for (const StageObjectRecord& o : stageObjects)
      if (o.header.state != 0 && o.stageObjectKind == 50001) {
        ++emitters;
        EXPECT_EQ(o.firedKind, 31200);
        EXPECT_EQ(o.emitPeriod, 120);
      }
    EXPECT_EQ(emitters, counts[d]) << "difficulty " << d;
    for (const Emitter& want : sample) {
      const StageObjectRecord* found = nullptr;
      for (const StageObjectRecord& o : stageObjects)
        if (o.header.state != 0 && o.header.x == want.x && o.header.y == want.y) found = &o;
      SCOPED_TRACE("emitter at " + std::to_string(want.x) + ", " + std::to_string(want.y));
      if (d < want.firstDifficulty) {
        EXPECT_EQ(found, nullptr);
        continue;
      }
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->emitDelay, want.delay);
    }
  }
}

// 1071 interleaves lines of four difficulty conditions: each enemy takes the
// next slot and the pattern of its own line.
TEST_F(Rooms0970To1292Test, Stage1071KeepsItsOrderAtEachDifficulty) {
  struct Placed {
    float x, y;
    int kind, firstFrame;
  };
  const std::vector<Placed> easiest = {
      {1056, 256, 4, 110}, {1408, 160, 4, 150}, {1968, 304, 4, 150}, {2224, 240, 4, 110}};
  const std::vector<Placed> hardest = {
      {976, 288, 4, 150},  {1056, 256, 4, 110}, {1408, 160, 4, 150}, {1648, 96, 4, 110},
      {1232, 272, 4, 0},   {1712, 176, 4, 0},   {1968, 304, 4, 150}, {2224, 240, 4, 110}};
  for (int d : {0, 3}) {
    EnterAt(1071, d, 700, 353);
    const std::vector<Placed>& want = d == 0 ? easiest : hardest;
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("difficulty " + std::to_string(d) + ", slot " + std::to_string(i + 1));
      const EnemyRecord& e = enemies[i + 1];
      ASSERT_NE(e.header.state, 0);
      EXPECT_EQ(e.header.x - e.header.hitW / 2, want[i].x);
      EXPECT_EQ(e.header.y - e.header.hitW / 2, want[i].y);
      EXPECT_EQ(e.shotPattern.firstFrame[0], want[i].firstFrame);
      EXPECT_EQ(e.shotPattern.lastFrame[0], 100000);
    }
    EXPECT_EQ(enemies[want.size() + 1].header.state, 0);
  }
}

// 1191's guests of kinds 115 and 116 go off-room once member 15 or 16 has
// joined, and still take slots 1 and 2 with their patterns.
TEST_F(Rooms0970To1292Test, Stage1191SendsItsGuestsAwayOnceTheirMemberJoined) {
  for (int member : {15, 16}) {
    SCOPED_TRACE("member " + std::to_string(member));
    for (RosterEntry& m : roster) m.joined = 0;
    roster[member].joined = 1;
    EnterAt(1191, 2, 2500, 353);
    for (int slot : {1, 2}) {
      const EnemyRecord& e = enemies[slot];
      EXPECT_EQ(e.enemyKind, slot == 1 ? 115 : 116);
      EXPECT_LT(e.header.x, 0.0f);
      EXPECT_EQ(e.shotPattern.patternKind[0], slot == 1 ? 32 : 2);
      EXPECT_EQ(e.shotPattern.count[0], 3);
    }
    EXPECT_EQ(enemies[3].enemyKind, 23);
  }
  for (RosterEntry& m : roster) m.joined = 0;
  EnterAt(1191, 2, 2500, 353);
  EXPECT_EQ(enemies[1].header.x - enemies[1].header.hitW / 2, 2080);
}

}  // namespace
