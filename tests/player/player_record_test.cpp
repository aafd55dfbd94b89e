/*
 * Gives each player record running timers, counters and attack state, and marks slot 1 dead. It
 * then runs ResetPlayerForStage on every record and checks three things: the running state is
 * cleared, stairMode and facing are copied from entryFlag and entryFacing, and the death and its
 * timer are kept.
 */
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

using namespace playertest;

class RecordTest : public PlayerFixture {};

TEST_F(RecordTest, RoomBeginResetClearsRunningSequencesButNotADeath) {
  entryFlag = 1;   // slot 1 left the previous room on stairs
  entryFacing = 1;
  for (PlayerRecord& p : players) {
    p.invulnerableTimer = 30;
    p.doorCounter = 4;
    p.fallOut = 1;
    p.controlFreeze = 5;
    p.attackKind = 1;
    p.slickSpeed = 3.0f;
    p.header.onBlock = 1;
    p.stairMode = 0;
  }
  players[1].dead = 1;
  players[1].deathTimer = 12;
  for (PlayerRecord& p : players) ResetPlayerForStage(p);
  for (const PlayerRecord& p : players) {
    EXPECT_EQ(p.invulnerableTimer, 0);
    EXPECT_EQ(p.doorCounter, 0);
    EXPECT_EQ(p.fallOut, 0);
    EXPECT_EQ(p.controlFreeze, 0);
    EXPECT_EQ(p.attackKind, 0);
    EXPECT_EQ(p.slickSpeed, 0.0f);
    EXPECT_EQ(p.header.onBlock, 0);
    EXPECT_EQ(p.stairMode, 1);   // both copy entryFlag
    EXPECT_EQ(p.header.facing, 1);
  }
  EXPECT_EQ(players[1].dead, 1);
  EXPECT_EQ(players[1].deathTimer, 12);
}

}  // namespace
