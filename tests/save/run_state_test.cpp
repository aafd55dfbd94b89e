/*
 * Tests the run-state routines with GoogleTest: AddScore's extra lives at score thresholds,
 * StartNewGame's census of every stage and its reset of the run, RestartFromBeginning's partial
 * reset, and the mapping from pick-up kinds to flag rows. CensusFixture swaps every stage handler
 * for FakeSetup, which records the stages the census visits and registers treasure, and puts the
 * real table back in TearDown. The tests share the game's global state, so each sets what it
 * checks and puts back globals later tests read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/new_game.h"
#include "app/screen_state.h"
#include "player/player.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "world/blocks.h"
#include "world/room.h"

namespace {

// Each case starts from a set score with 3 lives, so the lives gained must equal lastExtendCount,
// the thresholds the one call crossed.
TEST(AddScoreTest, GrantsALifeForEveryThresholdCrossed) {
  struct Case {
    int score, points, extends;
  } cases[] = {
      {0, 5000, 1},          // 3000
      {2000, 5000, 2},       // 3000 and 7000
      {3000, 5000, 1},       // 7000; 3000 was reached before
      {0, 0, 0},
      {2999, 1, 1},          // reaching a threshold exactly counts
      {9000000, 800000, 4},  // 9200000 .. 9800000
      {99999000, 1000, 39},  // every repeated last entry at once
      {99999999, 5000, 0},
      // Near the top of the range: no threshold, and no overflow.
      {2147483000, 1000, 0},
  };
  for (const Case& c : cases) {
    score = c.score;
    lives = 3;
    AddScore(c.points);
    EXPECT_EQ(lastExtendCount, c.extends) << c.score << " + " << c.points;
    EXPECT_EQ(lives, 3 + c.extends) << c.score << " + " << c.points;
    // Both sides are cast to uint32_t so that the last case's expected sum, 2147483000 + 1000 =
    // 2147484000, wraps instead of overflowing an int; score must then hold the same 32 bits.
    EXPECT_EQ(static_cast<uint32_t>(score), static_cast<uint32_t>(c.score) + static_cast<uint32_t>(c.points));
  }
}

// Replaces the stage handlers with one that records the census and registers
// treasure, as the room handlers do.
class CensusFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The real table is saved before the loop overwrites it; the loop replaces entries 0 to
    // STAGE_TABLE_SIZE - 1 and leaves the table's extra last entry as it was.
    std::memcpy(saved_, stageSetupTable, sizeof saved_);
    visited.clear();
    roomSetups = 0;
    for (int s = 0; s < STAGE_TABLE_SIZE; ++s) stageSetupTable[s] = &FakeSetup;
  }
  void TearDown() override { std::memcpy(stageSetupTable, saved_, sizeof saved_); }

  // Stages 10 and 1234 have two treasures, every other stage none. In census
  // mode the handler spawns a block and sets the boss-room flag, as real rooms
  // may; outside it, it only counts the room set-up.
  static void FakeSetup() {
    // Outside census mode it only counts, so roomSetups tells how many rooms were set up apart
    // from the census: none after StartNewGame, one after RestartFromBeginning.
    if (censusMode == 0) {
      ++roomSetups;
      return;
    }
    visited.push_back(currentStage);
    if (currentStage == 10 || currentStage == 1234) {
      for (int k : {0, 3}) {
        // Each stage owns ten slots from stage * 10, so stage 10 registers slots 100 and 103; only
        // an empty slot becomes present, so a slot already marked keeps its mark.
        signed char& slot = treasureSlots[currentStage * 10 + k];
        if (slot == 0) slot = TREASURE_SLOT_PRESENT;
      }
      // Leaves a spawned block and the boss-room flag behind so the tests can check that
      // StartNewGame clears what the census left.
      blocks[7].header.state = 1;
      bossRoom = 1;
    }
  }

  static std::vector<int> visited;
  static int roomSetups;
  StageSetupFunction saved_[STAGE_TABLE_SIZE + 1];
};
std::vector<int> CensusFixture::visited;
int CensusFixture::roomSetups = 0;

// Moves every field a new game resets away from its new-game value, so each check after
// StartNewGame shows a reset; entryFacing is set to 1 as well, which a new game keeps.
void DirtyRunState() {
  for (RosterEntry& m : roster) {
    m = RosterEntry{};
    m.hp = 1;
    m.hpLevel = 3;
    m.teamHpLevel = 2;
    m.gaugeLevel = 4;
    m.teamGaugeLevel = 5;
    m.powerLevel = 6;
    m.joined = 1;
    m.down = 1;
  }
  score = 12345;
  lives = 0;
  hpUpCount = gaugeUpCount = powerUpCount = teamHpUpCount = teamGaugeUpCount = 9;
  for (int& c : treasureCounts) c = 7;
  std::memset(treasureSlots, TREASURE_SLOT_TAKEN, sizeof treasureSlots);
  std::memset(stagePickupTaken, 1, sizeof stagePickupTaken);
  std::memset(stageBossBeaten, 1, sizeof stageBossBeaten);
  std::memset(stageWarpUsed, 1, sizeof stageWarpUsed);
  activeMembers[0] = 5;
  activeMembers[1] = 6;
  playTime = 999.0f;
  slotDeaths[0] = slotDeaths[1] = 4;
  slotDamaged[0] = slotDamaged[1] = 1;
  currentStage = 555;
  lastBegunStage = 555;
  entryFacing = 1;
  for (PlayerRecord& p : players) {
    p.header.fallSpeed = 3.0f;
    p.header.airborne = 1;
    p.invulnerableTimer = 64;
    p.stairMode = 2;
    p.controlFreeze = 1;
  }
}

TEST_F(CensusFixture, NewGameStartsTheRunAndRegistersEveryTreasure) {
  DirtyRunState();
  // Runs a new game for one player and then for two; the second run starts from the first one's
  // state, and the loop leaves newGameTwoPlayers at 2, which the end of the test sets back to 0.
  for (newGameTwoPlayers = 0; newGameTwoPlayers < 2; ++newGameTwoPlayers) {
    visited.clear();
    StartNewGame();

    EXPECT_EQ(playMode, newGameTwoPlayers ? PLAY_MODE_BOTH : PLAY_MODE_FIRST);
    // The census visits 0..2299 once each, in order, and leaves census mode.
    ASSERT_EQ(visited.size(), 2300u);
    for (int s = 0; s < 2300; ++s) ASSERT_EQ(visited[s], s);
    EXPECT_EQ(censusMode, 0);
    EXPECT_EQ(roomSetups, 0);
    for (int stage : {10, 1234}) {
      EXPECT_EQ(treasureSlots[stage * 10], TREASURE_SLOT_PRESENT);
      EXPECT_EQ(treasureSlots[stage * 10 + 3], TREASURE_SLOT_PRESENT);
      EXPECT_EQ(treasureSlots[stage * 10 + 1], 0);
    }
    EXPECT_EQ(treasureSlots[20], 0);
    EXPECT_EQ(blocks[7].header.state, 0);   // what the census spawned is gone
    EXPECT_EQ(bossRoom, 0);

    EXPECT_EQ(currentStage, 10);
    EXPECT_EQ(lastBegunStage, 10);
    EXPECT_EQ(entryX, 1296.0f);
    EXPECT_EQ(entryY, 353.0f);
    EXPECT_EQ(entryKind, ENTRY_AT_POSITION);
    EXPECT_EQ(entryFacing, 1);   // kept
    EXPECT_EQ(score, 0);
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(activeMembers[0], 0);
    EXPECT_EQ(activeMembers[1], 1);
    EXPECT_EQ(playTime, 0.0f);
    for (int c : treasureCounts) EXPECT_EQ(c, 0);
    EXPECT_EQ(hpUpCount + gaugeUpCount + powerUpCount + teamHpUpCount + teamGaugeUpCount, 0);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(slotDeaths[s], 0);
      EXPECT_EQ(slotDamaged[s], 0);
      EXPECT_EQ(players[s].playerIndex, s);
      EXPECT_EQ(players[s].header.fallSpeed, 0.0f);
      EXPECT_EQ(players[s].header.airborne, 0);
      EXPECT_EQ(players[s].invulnerableTimer, 0);
      EXPECT_EQ(players[s].stairMode, 0);
      EXPECT_EQ(players[s].controlFreeze, 0);
    }
    for (int k = 0; k < PICKUP_FLAG_COUNT; ++k)
      for (int s : {0, 10, 2299}) EXPECT_EQ(stagePickupTaken[k][s], 0);
    EXPECT_EQ(stageBossBeaten[10], 0);
    EXPECT_EQ(stageWarpUsed[2299], 0);

    // Members 0 and 1 start full at their base values; these numbers, with the checks on baseHp[4]
    // and baseGauge[24], pin entries of the base tables.
    const int expectHp[2] = {100, 110};
    const int expectGauge[2] = {110, 100};
    for (int m = 0; m < ROSTER_SIZE; ++m) {
      const RosterEntry& r = roster[m];
      EXPECT_EQ(r.joined, m < 2 ? 1 : 0) << m;
      EXPECT_EQ(r.down, 0) << m;
      EXPECT_EQ(r.hp, r.maxHp) << m;
      EXPECT_EQ(r.maxHp, baseHp[m]) << m;
      EXPECT_EQ(r.gaugeMax, baseGauge[m]) << m;
      EXPECT_EQ(r.gauge, static_cast<float>(r.gaugeMax)) << m;
      EXPECT_EQ(r.subGauge, static_cast<float>(r.gaugeMax)) << m;
      EXPECT_EQ(r.hpLevel + r.teamHpLevel + r.gaugeLevel + r.teamGaugeLevel + r.powerLevel, 0) << m;
      if (m < 2) {
        EXPECT_EQ(r.hp, expectHp[m]);
        EXPECT_EQ(r.gauge, static_cast<float>(expectGauge[m]));
      }
    }
    EXPECT_EQ(baseHp[4], 140);
    EXPECT_EQ(baseGauge[24], 140);
  }
  newGameTwoPlayers = 0;
}

// Starts from a new game, then marks stage 321's pick-ups, boss and warp, takes two registered
// treasures and changes roster and counters, so the checks after RestartFromBeginning show what it
// resets and what it keeps.
TEST_F(CensusFixture, RestartKeepsStatUpsAndBringsBackHealsAndTreasure) {
  StartNewGame();
  constexpr int STAGE = 321;
  for (int k = 0; k < PICKUP_FLAG_COUNT; ++k) stagePickupTaken[k][STAGE] = 1;
  stageBossBeaten[STAGE] = 1;
  stageWarpUsed[STAGE] = 1;
  treasureSlots[100] = TREASURE_SLOT_TAKEN;
  treasureSlots[12340] = TREASURE_SLOT_TAKEN;
  treasureCounts[2] = 5;
  roster[0].hpLevel = 2;
  roster[0].maxHp = 140;
  roster[0].hp = 0;
  roster[0].down = 1;
  roster[6].joined = 1;
  roster[1].gauge = 3.0f;
  score = 4000;
  lives = 0;
  playTime = 77.0f;
  hpUpCount = 2;
  areaReached[40] = 1;
  slotDeaths[0] = 2;
  activeMembers[0] = 6;
  currentStage = 987;
  entryFacing = 1;
  screenState = SCREEN_GAME_OVER;
  // Cleared so the count checked at the end holds only the set-ups RestartFromBeginning made.
  roomSetups = 0;

  RestartFromBeginning();

  // Of the nine once-per-stage kinds, 6, 7, 8, 9 and 16 stay taken while 2, 4, 5 and 11 are
  // cleared, matching the test's name: stat-ups kept, heals brought back.
  for (int kind : {6, 7, 8, 9, 16}) EXPECT_EQ(stagePickupTaken[PickupFlagIndex(kind)][STAGE], 1) << kind;
  for (int kind : {2, 4, 5, 11}) EXPECT_EQ(stagePickupTaken[PickupFlagIndex(kind)][STAGE], 0) << kind;
  EXPECT_EQ(stageBossBeaten[STAGE], 1);
  EXPECT_EQ(stageWarpUsed[STAGE], 1);
  EXPECT_EQ(treasureSlots[100], TREASURE_SLOT_PRESENT);
  EXPECT_EQ(treasureSlots[12340], TREASURE_SLOT_PRESENT);
  EXPECT_EQ(treasureCounts[2], 0);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(lives, 3);
  // Member 0 comes back at its raised maxHp of 140, not its base, and keeps hpLevel 2.
  EXPECT_EQ(roster[0].hp, 140);
  EXPECT_EQ(roster[0].hpLevel, 2);
  EXPECT_EQ(roster[0].down, 0);
  EXPECT_EQ(roster[6].joined, 1);
  EXPECT_EQ(roster[1].gauge, 100.0f);
  EXPECT_EQ(activeMembers[0], 0);
  EXPECT_EQ(activeMembers[1], 1);
  // Progress and counters outside the restart stay.
  EXPECT_EQ(playTime, 77.0f);
  EXPECT_EQ(hpUpCount, 2);
  EXPECT_EQ(areaReached[40], 1);
  EXPECT_EQ(slotDeaths[0], 2);
  EXPECT_EQ(currentStage, 10);
  EXPECT_EQ(lastBegunStage, 10);
  // Unlike StartNewGame, which keeps entryFacing, the restart sets it to 0.
  EXPECT_EQ(entryFacing, 0);
  EXPECT_EQ(entryX, 1296.0f);
  EXPECT_EQ(entryY, 353.0f);
  EXPECT_EQ(screenState, SCREEN_AREA_CARD);
  EXPECT_EQ(screenTimer, 1);
  EXPECT_EQ(roomSetups, 1);   // stage 10 set up once, outside the census
  screenState = SCREEN_PLAY;
  screenTimer = 0;
}

// Tries every kind from -1 to 17; a negative row means the kind has no once-per-stage flag, and
// pickupFlagKinds must map each row back to its kind. The vector collects kinds in ascending
// order.
TEST(PickupFlagTest, OnlyTheOncePerStageKindsHaveARow) {
  std::vector<int> rows;
  for (int kind = -1; kind <= 17; ++kind) {
    const int row = PickupFlagIndex(kind);
    if (row < 0) continue;
    EXPECT_EQ(pickupFlagKinds[row], kind);
    rows.push_back(kind);
  }
  EXPECT_EQ(rows, (std::vector<int>{2, 4, 5, 6, 7, 8, 9, 11, 16}));
}

}  // namespace
