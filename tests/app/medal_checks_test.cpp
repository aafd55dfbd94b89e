// Medals: the conditions, one award a frame, the notice and the medal file.
#include "app/medal_checks.h"

#include <filesystem>

#include "app/screens_fixture.h"
#include "platform/files.h"
#include "save/medals.h"
#include "save/records.h"

namespace {

using screenstest::ScreensFixture;

// The fixture resets the global medal, notice and counter state around each test, because the
// medal code keeps all of it in globals shared across tests.
class MedalChecksTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // Creates the folder that medaldata.dat is written into, so awards can save unless a test
    // removes it.
    std::filesystem::create_directories(root_ + "/file");
    // The boss tables are initialised before their default data is set, and both are in place
    // before the medal grades are set up.
    InitBossTables();
    SetDefaultBossData();
    InitMedalGrades();
    for (MedalRecord& m : medals) m.obtained = 0;
    medalNoticeActive = medalNoticeTimer = medalNoticeIndex = 0;
    for (int& c : gameClearedAt) c = 0;
    for (int& c : treasureCounts) c = 0;
    hpUpCount = gaugeUpCount = powerUpCount = teamHpUpCount = teamGaugeUpCount = 0;
    cannotSave = 0;
    // Loads a real sound into slot 15 so that Heard() can tell when the notice plays it.
    stageSounds[15] = LoadSoundMem("sddata\\beep.wav", 3, -1);
  }
  // Restores the boss data and the notice sound slot before the base teardown, so no later test
  // sees this test's medals or handle.
  void TearDown() override {
    SetDefaultBossData();
    for (MedalRecord& m : medals) m.obtained = 0;
    for (int& c : gameClearedAt) c = 0;
    medalNoticeActive = medalNoticeTimer = 0;
    stageSounds[15] = 0;
    ScreensFixture::TearDown();
  }
  // What a frame of either loop does with the medals.
  static void MedalFrame() {
    // Checks before drawing, as the game loops do, so a medal won in a frame gets its notice timer
    // advanced in that same frame.
    CheckMedals();
    DrawMedalNotice();
  }
  std::vector<uint8_t> MedalFile() const {
    // Waits for queued writes first, because the medal file is written asynchronously and may not
    // be on disk yet.
    platform::WaitForQueuedWrites();
    return testsupport::ReadHostFile(root_ + "/file/medaldata.dat");
  }
};

// Both conditions hold at once, but only medal 0 is awarded. Medal 1 waits until the 160-frame
// notice ends. Medal n's flag is read at byte 160 + n of the 260-byte file.
TEST_F(MedalChecksTest, TwoConditionsAtOnceGiveTheLowerNowAndTheOther160FramesLater) {
  bossDefeated[10] = 1;   // medal 0
  bossDefeated[2] = 1;    // medal 1
  MedalFrame();
  EXPECT_EQ(medals[0].obtained, 1);
  EXPECT_EQ(medals[1].obtained, 0);
  EXPECT_EQ(medalNoticeIndex, 0);
  ASSERT_EQ(MedalFile().size(), 260u);
  EXPECT_EQ(MedalFile()[160], 1);
  EXPECT_EQ(MedalFile()[161], 0);

  // Frames 2 through 160 are still covered by medal 0's notice. Medal 1 is awarded in frame 161,
  // with its own timer at 1.
  for (int frame = 2; frame <= 160; ++frame) {
    MedalFrame();
    EXPECT_EQ(medals[1].obtained, 0) << "frame " << frame;
  }
  EXPECT_EQ(medalNoticeActive, 0);   // the notice ended in frame 160
  MedalFrame();
  EXPECT_EQ(medals[1].obtained, 1);
  EXPECT_EQ(medalNoticeIndex, 1);
  EXPECT_EQ(medalNoticeTimer, 1);
  EXPECT_EQ(MedalFile()[161], 1);
}

TEST_F(MedalChecksTest, BossThirteenGivesMedalsTwentyTwoAndTwentyThreeInTurn) {
  bossDefeated[13] = 1;
  MedalFrame();
  EXPECT_EQ(medalNoticeIndex, 22);
  EXPECT_EQ(medals[23].obtained, 0);
  // Clearing the active flag ends the notice early, so the second medal can be awarded on the next
  // frame.
  medalNoticeActive = 0;
  MedalFrame();
  EXPECT_EQ(medalNoticeIndex, 23);
  EXPECT_EQ(medals[23].obtained, 1);
}

TEST_F(MedalChecksTest, AnObtainedMedalNeverStartsANoticeAndIsNeverTakenBack) {
  medals[0].obtained = 1;
  medals[5].obtained = 1;
  bossDefeated[10] = 1;
  MedalFrame();
  EXPECT_EQ(medalNoticeActive, 0);
  // An already obtained medal causes no award, so nothing is written and the file is never
  // created.
  EXPECT_FALSE(std::filesystem::exists(root_ + "/file/medaldata.dat"));
  bossDefeated[10] = 0;
  MedalFrame();
  EXPECT_EQ(medals[0].obtained, 1);
  EXPECT_EQ(medals[5].obtained, 1);
}

TEST_F(MedalChecksTest, TheConditionsByCounter) {
  struct Case {
    const char* what;
    void (*set)(int);
    int below, at;   // values just short of and at the threshold
    int medal;
  };
  const Case cases[] = {
      {"treasure 0", [](int v) { treasureCounts[0] = v; }, 184, 185, 27},
      {"treasure 1", [](int v) { treasureCounts[1] = v; }, 49, 50, 28},
      {"treasure 2", [](int v) { treasureCounts[2] = v; }, 99, 100, 34},
      {"treasure 3", [](int v) { treasureCounts[3] = v; }, 0, 1, 36},
      {"score", [](int v) { score = v; }, 4999999, 5000000, 47},
      {"hp ups", [](int v) { hpUpCount = v - 1; teamHpUpCount = 1; }, 19, 20, 51},
      {"gauge ups", [](int v) { gaugeUpCount = 0; teamGaugeUpCount = v; }, 4, 5, 52},
      {"power ups", [](int v) { powerUpCount = v; }, 13, 14, 59},
      {"areas", [](int v) { for (int a = 0; a < AREA_COUNT; ++a) areaReached[a] = a < v ? 1 : 0; }, 219, 220, 68},
  };
  // Each counter is tested one below and then exactly at its threshold. It is reset to 0
  // afterwards so that it cannot satisfy a later case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(c.below);
    EXPECT_FALSE(MedalConditionHolds(c.medal));
    c.set(c.at);
    EXPECT_TRUE(MedalConditionHolds(c.medal));
    c.set(0);
  }
}

TEST_F(MedalChecksTest, OnlyAreasMarkedOneCountAsReached) {
  for (int a = 0; a < 10; ++a) areaReached[a] = 1;
  // A value of 2 is not 1, so only the first ten areas count. Ten areas satisfy medal 60 but not
  // medal 61.
  for (int a = 10; a < 40; ++a) areaReached[a] = 2;
  MedalFrame();
  EXPECT_EQ(areasReachedCount, 10);
  EXPECT_EQ(medalNoticeIndex, 60);
  EXPECT_FALSE(MedalConditionHolds(61));
}

TEST_F(MedalChecksTest, LevelMedalsNeedAPractiseRecordAtThatLevel) {
  // Boss 10's levels are 3, 5, 6, 8.
  bestRanks[10][2] = 4;
  EXPECT_FALSE(MedalConditionHolds(69));
  // A rank of 4 at level index 2 does not satisfy medal 69, but any record at index 3 does, here
  // rank 0.
  bestRanks[10][3] = 0;
  EXPECT_TRUE(MedalConditionHolds(69));
  EXPECT_TRUE(MedalConditionHolds(70));
  EXPECT_FALSE(MedalConditionHolds(71));
  MedalFrame();
  EXPECT_EQ(medalNoticeIndex, 69);
  medalNoticeActive = 0;
  MedalFrame();
  EXPECT_EQ(medalNoticeIndex, 70);
}

TEST_F(MedalChecksTest, ClearingTheGameGivesTheMedalsOfItsDifficultyAndBelow) {
  gameClearedAt[1] = 1;
  EXPECT_TRUE(MedalConditionHolds(75));
  EXPECT_TRUE(MedalConditionHolds(76));
  EXPECT_FALSE(MedalConditionHolds(77));
  EXPECT_FALSE(MedalConditionHolds(78));
  gameClearedAt[1] = 0;
  // Clearing at difficulty 3 satisfies every medal from 75 to 78, while difficulty 1 satisfies
  // only 75 and 76.
  gameClearedAt[3] = 1;
  for (int m = 75; m <= 78; ++m) EXPECT_TRUE(MedalConditionHolds(m));
}

TEST_F(MedalChecksTest, TheNoticeSoundsAtSevenAndEndsAt160) {
  bossDefeated[2] = 1;
  MedalFrame();
  for (int t = 2; t <= 6; ++t) MedalFrame();
  // Stops the sound so that Heard() reflects only what frame 7 plays.
  StopSoundMem(stageSounds[15]);
  EXPECT_FALSE(Heard(stageSounds[15]));
  MedalFrame();
  EXPECT_EQ(medalNoticeTimer, 7);
  EXPECT_TRUE(Heard(stageSounds[15]));
  while (medalNoticeActive == 1) MedalFrame();
  EXPECT_EQ(medalNoticeTimer, 0);
}

// A medal whose file cannot be written stays won in memory; the title's
// cannot-save notice tells the player.
TEST_F(MedalChecksTest, AnAwardThatCannotBeSavedKeepsTheMedal) {
  // With the folder gone the write fails, yet the award itself still goes through.
  std::filesystem::remove_all(root_ + "/file");
  bossDefeated[3] = 1;
  MedalFrame();
  EXPECT_EQ(medals[3].obtained, 1);
  // FinishSaves reports the failure and raises cannotSave.
  EXPECT_FALSE(FinishSaves());   // as the title does when it opens
  EXPECT_EQ(cannotSave, 1);
}

}  // namespace
