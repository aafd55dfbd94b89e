// The area card: clear ranks, the practice record, and when a press counts.
#include "app/screen_helpers.h"
#include "app/screens_fixture.h"
#include "world/clear_rank.h"

namespace {

using screenstest::PAD_B0;
using screenstest::ScreensFixture;

class AreaCardTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    InitBossTables();
    lastBegunStage = 52;   // leaving area 5 ...
    currentStage = 60;     // ... for area 6
  }
  // Area 5 with one treasure still to take, or none.
  static void SetTreasureLeftInAreaFive(bool left) {
    treasureSlots[5 * 100 + 23] = left ? TREASURE_SLOT_PRESENT : TREASURE_SLOT_TAKEN;
    UpdateAllTreasureTaken();
  }
};

TEST_F(AreaCardTest, RankFromDeathsDamageAndTreasure) {
  struct Case {
    int deaths;
    int damaged;
    bool treasureLeft;
    int practice;
    int rank;
  };
  const Case cases[] = {
      {0, 0, false, 0, 0}, {0, 1, false, 0, 1}, {0, 1, true, 0, 2}, {1, 0, false, 0, 2},
      {1, 0, true, 0, 3},  {2, 0, false, 0, 3}, {3, 1, false, 0, 3}, {4, 0, false, 0, 4},
      {4, 0, true, 0, 4},  {0, 1, true, 1, 1},  {2, 0, true, 1, 3},  {3, 0, false, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deaths << " deaths, damaged " << c.damaged
                                    << ", treasure left " << c.treasureLeft
                                    << ", practice " << c.practice);
    SetTreasureLeftInAreaFive(c.treasureLeft);
    bossPractice = c.practice;
    slotDeaths[1] = c.deaths;
    slotDamaged[1] = c.damaged;
    EXPECT_EQ(ComputeClearRank(1), c.rank);
  }
}

TEST_F(AreaCardTest, APracticeRankNeverReplacesABetterOne) {
  bossPractice = 1;
  bossSelectIndex = 3;
  difficulty = 2;
  int& best = bestRanks[bossOrder[3]][2];
  best = NO_RANK;
  slotDeaths[0] = 2;
  RecordPracticeRank();
  EXPECT_EQ(best, 3);
  slotDeaths[0] = 4;
  RecordPracticeRank();
  EXPECT_EQ(best, 3);
  slotDeaths[0] = 0;
  RecordPracticeRank();
  EXPECT_EQ(best, 0);
}

// A press counts from the card's 8th frame and from the 18th frame of its
// second phase; the second press starts the room change.
TEST_F(AreaCardTest, PressesCountOnlyOutsideTheOpeningFrames) {
  screenState = SCREEN_AREA_CARD;
  screenTimer = 0;
  Hold(0);
  UpdateScreenState();   // the capture
  for (int frame = 0; frame < 6; ++frame) {
    Press(PAD_B0);
    UpdateScreenState();
  }
  EXPECT_EQ(screenTimer, 7);
  Press(PAD_B0);
  UpdateScreenState();
  EXPECT_EQ(screenTimer, CARD_SECOND_PHASE_TIMER);
  EXPECT_EQ(areaReached[6], 1);

  for (int frame = 0; frame < 17; ++frame) {
    Press(PAD_B0);
    UpdateScreenState();
  }
  EXPECT_EQ(screenTimer, CARD_SECOND_PHASE_TIMER + 17);
  slotDeaths[0] = 2;
  Press(PAD_B0);
  UpdateScreenState();
  EXPECT_EQ(screenState, SCREEN_ROOM_CHANGE);
  EXPECT_EQ(screenTimer, 0);
  EXPECT_EQ(entryKind, ENTRY_AT_POSITION);
  EXPECT_EQ(slotDeaths[0], 0);
}

TEST_F(AreaCardTest, GameStartOpensOnTheNewAreaAndPracticeWaitsFor64Frames) {
  lastBegunStage = currentStage = NEW_GAME_STAGE;
  screenState = SCREEN_AREA_CARD;
  screenTimer = 1;
  Hold(0);
  UpdateScreenState();
  EXPECT_EQ(screenTimer, CARD_SECOND_PHASE_TIMER + 10);

  bossPractice = 1;
  bossSelectIndex = 0;
  bestRanks[bossOrder[0]][difficulty] = NO_RANK;
  screenTimer = 1;
  for (int frame = 0; frame < 62; ++frame) {
    Press(PAD_B0);
    UpdateScreenState();
  }
  EXPECT_EQ(screenTimer, 63);
  Press(PAD_B0);
  UpdateScreenState();
  EXPECT_EQ(screenTimer, CARD_SECOND_PHASE_TIMER);
  EXPECT_EQ(bestRanks[bossOrder[0]][difficulty], 0);
}

// The map slides from the left area's offset to the new one's in single
// precision: where the exact value is a whole number, the float sum and a
// double one can truncate to neighbouring pixels (area 14 to 15 and area 28
// to 29, x).
TEST(AreaCardMap, OffsetMovesInSinglePrecision) {
  struct Case {
    int from, to, u, offset;
  };
  const Case cases[] = {
      {-134, 36, 0, -134},  {-134, 36, 55, -134}, {-134, 36, 56, -134}, {-134, 36, 86, -31},
      {112, -8, 76, 63},    {112, -8, 96, 16},    {-134, 36, 105, 32},  {-134, 36, 106, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " at u " << c.u);
    EXPECT_EQ(CardMapOffset(c.from, c.to, c.u), c.offset);
  }
}

// The bands scroll 50 px a frame, the product taken as a float: exact for
// the first hour and a half, then rounded to the float grid.
TEST(AreaCardMap, BandsScrollByAFloatProduct) {
  EXPECT_EQ(CardBandOffset(0), 0);
  EXPECT_EQ(CardBandOffset(4), 24);
  EXPECT_EQ(CardBandOffset(335545), 50);
  EXPECT_EQ(CardBandOffset(1000003), 136);   // the exact product gives 134
  EXPECT_EQ(CardBandOffset(1279999), 16);    // the last frame of the first phase
}

}  // namespace
