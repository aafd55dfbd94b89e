// The extra menu: boss select, the practice member select and its set-up,
// and the medal viewer.
#include "app/extra_menu.h"

#include <set>

#include "app/pause.h"
#include "app/title_screens_fixture.h"
#include "save/medals.h"

namespace {

using screenstest::PAD_B0;
using screenstest::PAD_B1;
using screenstest::TitleScreensFixture;

class ExtraMenuTest : public TitleScreensFixture {
 protected:
  void SetUp() override {
    TitleScreensFixture::SetUp();
    InitBossTables();
    SetDefaultBossData();
    bossSelectIndex = 0;
    bossDifficultyCursor = 0;
  }
  void TearDown() override {
    SetDefaultBossData();
    TitleScreensFixture::TearDown();
  }
  static int IndexOfBoss(int boss) {
    for (int i = 0; i < BOSS_ORDER_COUNT; ++i)
      if (bossOrder[i] == boss) return i;
    return -1;
  }
};

TEST_F(ExtraMenuTest, TheExtraMenuLeadsToTheBossSelectAndTheViewer) {
  extraCursor = 0;
  Open(TITLE_EXTRA);
  bossPortraitTimer = 50;
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_BOSS_SELECT);
  EXPECT_EQ(bossPortraitTimer, 0);
  Open(TITLE_EXTRA);
  Tap(PAD_INPUT_UP);
  EXPECT_EQ(extraCursor, 1);
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_VIEWER);
  Open(TITLE_VIEWER);
  Tap(PAD_INPUT_LEFT);
  EXPECT_EQ(viewerPage, 7);
  Tap(PAD_INPUT_RIGHT);
  EXPECT_EQ(viewerPage, 0);
  Frame(PAD_B1);
  EXPECT_EQ(titleState, TITLE_EXTRA);
  Open(TITLE_EXTRA);
  Frame(PAD_B1);
  EXPECT_EQ(titleState, TITLE_MAIN);
}

TEST_F(ExtraMenuTest, ABossNeverDefeatedRefusesDecide) {
  Open(TITLE_BOSS_SELECT);
  StopSounds();
  Tap(PAD_B0);
  EXPECT_TRUE(Heard(cancelSound));
  EXPECT_FALSE(Heard(decideSound));
  EXPECT_EQ(titleState, TITLE_BOSS_SELECT);

  // Left from the first boss wraps to the last and shows it afresh.
  bossPortraitTimer = 40;
  Tap(PAD_INPUT_LEFT);
  EXPECT_EQ(bossSelectIndex, BOSS_ORDER_COUNT - 1);
  EXPECT_EQ(bossPortraitTimer, 4);   // reset, then this frame's step
}

TEST_F(ExtraMenuTest, BossThirteenIsOfferedAtTheHighestDifficultyOnly) {
  bossSelectIndex = IndexOfBoss(13);
  bossDifficultyCursor = 1;
  ChangeTitleScreen(TITLE_BOSS_SELECT);
  Frame();
  EXPECT_EQ(bossDifficultyCursor, 3);   // even before the screen takes input
  while (titleTimer < SUB_SCREEN_INPUT_FRAME) Frame();
  Tap(PAD_INPUT_UP);
  EXPECT_EQ(bossDifficultyCursor, 3);
  Tap(PAD_INPUT_LEFT);   // boss 26: the cursor moves again
  Tap(PAD_INPUT_DOWN);
  EXPECT_EQ(bossDifficultyCursor, 0);
}

TEST_F(ExtraMenuTest, EveryBossOfTheMenuHasItsPracticeRoom) {
  std::set<int> bosses;
  for (int i = 0; i < BOSS_ORDER_COUNT; ++i) {
    const PracticeRoom* room = FindPracticeRoom(bossOrder[i]);
    ASSERT_NE(room, nullptr) << "boss " << bossOrder[i];
    bosses.insert(room->boss);
  }
  EXPECT_EQ(bosses.size(), static_cast<size_t>(PRACTICE_ROOM_COUNT));
  EXPECT_EQ(FindPracticeRoom(0), nullptr);

  struct Case {
    int boss, stage;
    float y;
    int variant;
  };
  const Case cases[] = {{10, 91, 368.0f, 0}, {11, 241, 336.0f, 0}, {5, 401, 400.0f, 0},
                        {23, 2001, 368.0f, 0}, {26, 1001, 368.0f, 0}, {13, 1001, 368.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    bossSelectIndex = IndexOfBoss(c.boss);
    bossDifficultyCursor = 2;
    bossVariantFlag = 1 - c.variant;
    for (RosterEntry& r : roster) r.joined = r.down = 1;
    activeMembers[0] = 4;
    score = 500;
    lives = 9;
    StartBossPractice();
    EXPECT_EQ(bossPractice, 1);
    EXPECT_EQ(appFlow, FLOW_PLAY);
    EXPECT_EQ(difficulty, 2);
    EXPECT_EQ(currentStage, c.stage);
    EXPECT_EQ(lastBegunStage, c.stage);
    EXPECT_EQ(entryX, 736.0f);
    EXPECT_EQ(entryY, c.y);
    EXPECT_EQ(practiceEntryX, 736.0f);
    EXPECT_EQ(practiceEntryY, c.y);
    EXPECT_EQ(entryKind, ENTRY_AT_POSITION);
    if (c.boss == 13 || c.boss == 26) {
      EXPECT_EQ(bossVariantFlag, c.variant);
    } else {
      EXPECT_EQ(bossVariantFlag, 1 - c.variant);   // left as it was
    }
    for (int m = 0; m < ROSTER_SIZE; ++m) {
      EXPECT_EQ(roster[m].joined, m == 4 ? 1 : 0);
      EXPECT_EQ(roster[m].down, 0);
    }
    EXPECT_EQ(score, 0);
    EXPECT_EQ(lives, 3);
  }
}

// Boss select, member select and the practice's start, as a player goes.
TEST_F(ExtraMenuTest, ADefeatedBossLeadsThroughTheMemberSelectIntoThePractice) {
  bossDefeated[10] = 1;
  memberUnlocked[6] = 1;
  memberUnlocked[21] = 1;
  Open(TITLE_BOSS_SELECT);
  Tap(PAD_INPUT_DOWN);
  EXPECT_EQ(bossDifficultyCursor, 1);
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_MEMBER_SELECT);
  EXPECT_EQ(activeMembers[0], 0);
  for (int m = 0; m < ROSTER_SIZE; ++m)
    EXPECT_EQ(roster[m].joined, m == 0 || m == 1 || m == 6 || m == 21 ? 1 : 0) << m;

  Open(TITLE_MEMBER_SELECT);
  EXPECT_EQ(playMode, PLAY_MODE_FIRST);
  // Right from member 0 stops at 1, the next in the row that joined; slot
  // 2's member 1 takes member 0 so the two never hold one member.
  activeMembers[1] = 1;
  Tap(PAD_INPUT_RIGHT);
  EXPECT_EQ(activeMembers[0], 1);
  EXPECT_EQ(activeMembers[1], 0);
  EXPECT_EQ(memberPanelTimer, 4);
  // Up from row 0 wraps to row 4, whose first joined member is 21.
  Tap(PAD_INPUT_UP);
  EXPECT_EQ(activeMembers[0], 21);
  Tap(PAD_INPUT_DOWN);   // row 0, column 1: member 1
  Tap(PAD_INPUT_DOWN);   // row 1, column 1 is not joined: row 1's first, 6
  EXPECT_EQ(activeMembers[0], 6);

  EXPECT_FALSE(Frame(PAD_B0));
  EXPECT_EQ(appFlow, FLOW_PLAY);
  EXPECT_EQ(bossPractice, 1);
  EXPECT_EQ(difficulty, 1);
  EXPECT_EQ(currentStage, 91);
  EXPECT_EQ(roster[6].joined, 1);
  EXPECT_EQ(roster[0].joined, 0);
}

TEST_F(ExtraMenuTest, CancelGoesBackAScreenAndTheGridSearchEnds) {
  Open(TITLE_MEMBER_SELECT);
  for (RosterEntry& r : roster) r.joined = 0;
  activeMembers[0] = 7;
  Tap(PAD_INPUT_LEFT);   // nobody to stop at
  EXPECT_EQ(activeMembers[0], 7);
  Frame(PAD_B1);
  EXPECT_EQ(titleState, TITLE_BOSS_SELECT);
  Open(TITLE_BOSS_SELECT);
  Frame(PAD_B1);
  EXPECT_EQ(titleState, TITLE_EXTRA);
}

TEST_F(ExtraMenuTest, HoldingDecideOrCancelHoldsThePanelAtItsSlideEnd) {
  Open(TITLE_MEMBER_SELECT);
  memberPanelTimer = 76;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(memberPanelTimer, 116);

  // Decide pressed before the screen takes input, then held.
  ChangeTitleScreen(TITLE_MEMBER_SELECT);
  while (titleTimer < SUB_SCREEN_INPUT_FRAME - 2) Frame();
  Frame(PAD_B0);
  memberPanelTimer = 76;
  for (int i = 0; i < 10; ++i) Frame(PAD_B0);
  EXPECT_EQ(memberPanelTimer, 80);
  EXPECT_EQ(titleState, TITLE_MEMBER_SELECT);
}

TEST_F(ExtraMenuTest, TheCompletionRateReadsOneHundredWithEveryMedal) {
  InitMedalGrades();
  int weight = 0;
  for (int m = 0; m < MEDALS_USED; ++m) weight += 1 << medals[m].grade;
  EXPECT_EQ(weight, 151);

  for (MedalRecord& medal : medals) medal.obtained = 0;
  EXPECT_EQ(MedalCompletionRate(), 0.0f);
  medals[0].obtained = 1;    // grade 0
  medals[8].obtained = 1;    // grade 1
  medals[22].obtained = 1;   // grade 2
  EXPECT_EQ(static_cast<int>(MedalCompletionRate()), 4);   // 7 of 151
  for (int m = 0; m < MEDALS_USED; ++m) medals[m].obtained = 1;
  EXPECT_EQ(MedalCompletionRate(), 100.0f);
  // Medals beyond 78 weigh nothing.
  medals[79].obtained = 1;
  EXPECT_EQ(MedalCompletionRate(), 100.0f);
  for (MedalRecord& medal : medals) medal.obtained = 0;
}

}  // namespace
