// The ending, by its counter: the white fade, the flash show, the fade to
// black, the slides with their captions and staff roll, the closing, the
// recorded clear and the way back to the title.
#include "app/ending.h"
#include "platform/files.h"

#include <filesystem>

#include "app/screens_fixture.h"

namespace {

using screenstest::ScreensFixture;

constexpr uint32_t LEFT_HALF = 0x00A00000;
constexpr uint32_t RIGHT_HALF = 0x0000A000;
constexpr uint32_t CAPTION = 0x000000A0;

// The value of endingCounter before the call that runs slide `slide` at its
// frame `f` (n = 1900 + 650 x slide + f).
int CounterAt(int slide, int f) { return ENDING_SLIDES_FROM + ENDING_SLIDE_FRAMES * slide + f - 1; }
// The same for frame `a` after the last slide.
int CounterAfterSlides(int a) { return CounterAt(ENDING_SLIDE_COUNT, a); }

class EndingTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    std::filesystem::create_directories(root_ + "/file");
    std::vector<uint32_t> halves(640 * 480);
    for (size_t i = 0; i < halves.size(); ++i) halves[i] = i % 640 < 320 ? LEFT_HALF : RIGHT_HALF;
    testsupport::WriteHostFile(root_ + "/back/flash.bmp", testsupport::MakeBmp24(640, 480, halves));
    for (int& p : endingPictures) p = -1;
    endingPictures[0] = LoadGraph("back\\flash.bmp");
    for (int s = 0; s < 6; ++s)
      sheetStaff[s] = SolidPicture("title/staff" + std::to_string(s) + ".bmp", 640, 32, 0x000010 * (s + 1));
    bossCrashSound = LoadSoundMem("sddata\\beep.wav", 3, -1);
    nakamaSound = LoadSoundMem("sddata\\beep.wav", 3, -1);
    endingMode = 1;
    endingCounter = 0;
    currentStage = 2001;
    difficulty = 1;
  }
  void TearDown() override {
    for (int& p : endingPictures) p = 0;
    for (int& s : sheetStaff) s = 0;
    bossCrashSound = nakamaSound = 0;
    endingFinalPicture = -1;
    endingCounter = 0;
    SetDefaultBossData();
    ScreensFixture::TearDown();
  }
  // One call of the ending with the counter at `before`.
  static void RunAt(int before) {
    endingCounter = before;
    FillScreen(0);
    RunEnding();
  }
  static uint32_t Grey(uint32_t v) { return v << 16 | v << 8 | v; }
};

TEST_F(EndingTest, NothingRunsUntilTheCounterStarts) {
  FillScreen(0);
  RunEnding();
  EXPECT_EQ(endingCounter, 0);
  EXPECT_EQ(Pixel(320, 240), 0u);
  endingMode = 0;
  endingCounter = 5;
  RunEnding();
  EXPECT_EQ(endingCounter, 5);
}

TEST_F(EndingTest, WhiteFadeThenTheFlashPicturesComeOutOfWhite) {
  RunAt(1);
  EXPECT_EQ(endingCounter, 2);
  EXPECT_EQ(Pixel(320, 240), Grey(4));
  RunAt(126);
  EXPECT_EQ(Pixel(320, 240), Grey(254));
  RunAt(127);   // flash picture 0 at x -320, under full white
  EXPECT_EQ(Pixel(320, 240), Grey(255));
  RunAt(159);   // half way: no white left, the picture's right half at x 0
  EXPECT_EQ(Pixel(0, 240), RIGHT_HALF);
  EXPECT_EQ(Pixel(330, 240), 0u);
  endingPictures[1] = endingPictures[0];
  RunAt(223);   // picture 1 is drawn at x 0
  EXPECT_EQ(Pixel(0, 240), LEFT_HALF);
}

TEST_F(EndingTest, TheCrashSoundStopsAt1690) {
  PlaySoundMem(bossCrashSound, DX_PLAYTYPE_LOOP, 1);
  RunAt(1688);
  EXPECT_TRUE(Heard(bossCrashSound));
  RunAt(1689);
  EXPECT_FALSE(Heard(bossCrashSound));
  EXPECT_EQ(Pixel(320, 240), Grey(202));   // white at 1892 - 1690
  RunAt(1891);
  EXPECT_EQ(Pixel(320, 240), 0u);
}

TEST_F(EndingTest, TheStaffRollRunsOnTheFirstSixSlides) {
  struct Case {
    int slide, f;
    bool shown;
  };
  const Case cases[] = {{0, 300, true},  {5, 300, true},   {5, 127, false}, {5, 128, false},
                        {5, 192, true},  {5, 447, false},  {6, 300, false}, {20, 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slide " << c.slide << " f " << c.f);
    RunAt(CounterAt(c.slide, c.f));
    const uint32_t staff = c.slide < 6 ? 0x000010u * (c.slide + 1) : 0x000070u;
    EXPECT_EQ(Pixel(10, 460) == staff, c.shown);
  }
  RunAt(CounterAt(5, 160));   // fading in: 4 x (160 - 128)
  EXPECT_NE(Pixel(10, 460), 0u);
  EXPECT_NE(Pixel(10, 460), 0x000060u);
}

TEST_F(EndingTest, ACaptionShowsFromSixtyFourAndIsWholeFrom128To500) {
  endingPictures[0] = -1;
  endingPictures[2] = SolidPicture("title/cap.bmp", 100, 40, CAPTION);
  const int at[] = {63, 64, 100, 128, 499, 500, 540, 564};
  for (int f : at) {
    RunAt(CounterAt(3, f));
    const uint32_t p = Pixel(f / 4 + 31, 31);
    if (f <= 64 || f >= 564) {
      EXPECT_EQ(p, 0u) << f;
    } else if (f >= 128 && f <= 500) {
      EXPECT_EQ(p, CAPTION) << f;
    } else {
      EXPECT_NE(p, 0u) << f;
      EXPECT_NE(p, CAPTION) << f;
    }
  }
}

TEST_F(EndingTest, EachSlideBringsItsPicturesAndItsMusic) {
  testsupport::WriteHostFile(root_ + "/sddata/bgm02.wav", screenstest::ShortWav());
  SolidPicture("back/stage012haik.bmp", 8, 8, 1);
  SolidPicture("title/a2.bmp", 8, 8, 2);
  currentBgmNumber = 7;
  RunAt(CounterAt(0, 0));
  // The slide is drawn once with the flash pictures, then they are replaced.
  EXPECT_NE(endingPictures[0], -1);
  EXPECT_EQ(endingPictures[1], -1);   // no such file here
  EXPECT_NE(endingPictures[4], -1);
  for (int i = 5; i < ENDING_PICTURE_COUNT; ++i) EXPECT_EQ(endingPictures[i], -1);
  EXPECT_EQ(currentBgmNumber, 2);
  EXPECT_TRUE(Heard(bgmHandle));
  // The last slide's end deletes them and loads nothing.
  RunAt(CounterAfterSlides(0));
  for (int p : endingPictures) EXPECT_EQ(p, -1);
}

TEST_F(EndingTest, OnTheHardestDifficultyTheMusicStopsAndTheLastPictureShows) {
  testsupport::WriteHostFile(root_ + "/sddata/bgm26.wav", screenstest::ShortWav());
  SolidPicture("title/endt.bmp", 640, 480, CAPTION);
  StartLoopedBgm(26);
  difficulty = 3;
  RunAt(CounterAfterSlides(3));
  ASSERT_NE(endingFinalPicture, -1);
  RunAt(CounterAfterSlides(63));
  EXPECT_TRUE(Heard(bgmHandle));
  RunAt(CounterAfterSlides(64));
  EXPECT_FALSE(Heard(bgmHandle));
  RunAt(CounterAfterSlides(300));
  EXPECT_EQ(Pixel(320, 200), CAPTION);

  difficulty = 1;
  StartLoopedBgm(26);
  RunAt(CounterAfterSlides(64));
  EXPECT_TRUE(Heard(bgmHandle));   // the last slide's piece plays on
}

TEST_F(EndingTest, At820TheClearIsRecordedAndAfterTheMessageTheGameReturns) {
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    roster[m] = RosterEntry{};
    roster[m].maxHp = 100 + m;
    roster[m].gaugeMax = 50;
    roster[m].down = m % 2;
    roster[m].joined = m == 23 ? 0 : 1;
  }
  SetDefaultBossData();
  RunAt(CounterAfterSlides(819));
  EXPECT_EQ(screenState, SCREEN_PLAY);
  RunAt(CounterAfterSlides(820));
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(roster[m].down, 0);
    EXPECT_EQ(roster[m].hp, 100 + m);
    EXPECT_EQ(roster[m].gauge, 50.0f);
    EXPECT_EQ(roster[m].subGauge, 50.0f);
  }
  EXPECT_EQ(roster[23].joined, 1);
  EXPECT_EQ(memberUnlocked[23], 1);
  EXPECT_EQ(messageMember, 23);
  platform::WaitForQueuedWrites();
  EXPECT_EQ(testsupport::ReadHostFile(root_ + "/file/bossdata.dat").size(), 880u);
  EXPECT_TRUE(Heard(nakamaSound));
  EXPECT_EQ(stageBossBeaten[2001], 1);
  EXPECT_EQ(stagePickupTaken[PickupFlagIndex(4)][2001], 1);
  EXPECT_EQ(screenState, SCREEN_MESSAGE);
  EXPECT_EQ(screenTimer, 0);

  // The message screen runs; the ending resumes after it.
  screenTimer = 1;
  int frames = 0;
  while (screenState == SCREEN_MESSAGE && frames < 1000) {
    UpdateScreenState();
    ++frames;
  }
  ASSERT_EQ(screenState, SCREEN_PLAY);
  for (int k = 1; k < 160; ++k) {
    RunEnding();
    ASSERT_EQ(leaveGameLoop, 0) << k;
    EXPECT_EQ(Pixel(320, 240), 0u);
  }
  RunEnding();   // a = 980
  EXPECT_EQ(endingMode, 0);
  EXPECT_EQ(endingCounter, 0);
  EXPECT_EQ(appFlow, FLOW_PLAY);
  EXPECT_EQ(leaveGameLoop, 1);
  stageBossBeaten[2001] = 0;
  stagePickupTaken[PickupFlagIndex(4)][2001] = 0;
}

}  // namespace
