// The screen-state machine: room change, member-joined message, joining a
// second player, the ways out of play, and the game over.
#include "app/screens_fixture.h"

#include "stages/stage_table.h"

namespace {

using screenstest::ScreensFixture;

int setupCalls = 0;
void CountingSetup() { ++setupCalls; }

int worldFrames = 0;
int inputReads = 0;
void CountFrameCalls(const char* call, int) {
  if (std::string(call) == "CheckMedals") ++worldFrames;
  if (std::string(call) == "ReadInput") ++inputReads;
}

class ScreenStateTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    savedSetups_[0] = stageSetupTable[ROOM];
    savedSetups_[1] = stageSetupTable[NEW_GAME_STAGE];
    stageSetupTable[ROOM] = CountingSetup;
    setupCalls = 0;
    worldFrames = 0;
    inputReads = 0;
    frameCallObserver = CountFrameCalls;
  }
  void TearDown() override {
    frameCallObserver = nullptr;
    stageSetupTable[ROOM] = savedSetups_[0];
    stageSetupTable[NEW_GAME_STAGE] = savedSetups_[1];
    ScreensFixture::TearDown();
  }
  static constexpr int ROOM = 50;   // the fixture's current stage
  StageSetupFunction savedSetups_[2] = {};
};

// Each frame the world would draw white; the room change darkens its capture
// by 16 a frame, sets the room up at 16, shows one frozen frame of it and
// brightens again until play resumes at 32.
TEST_F(ScreenStateTest, RoomChangeFadesOutSetsTheRoomUpOnceAndFadesIn) {
  screenState = SCREEN_ROOM_CHANGE;
  screenTimer = 0;
  std::vector<int> shown;
  std::vector<int> setupsAt;
  for (int frame = 0; frame < 32 && screenState == SCREEN_ROOM_CHANGE; ++frame) {
    FillScreen(0xFFFFFF);
    const int worldBefore = worldFrames;
    RunGameFrame();
    shown.push_back(static_cast<int>(Pixel(320, 240) & 0xFF));
    setupsAt.push_back(setupCalls);
    if (worldFrames != worldBefore) {
      EXPECT_EQ(frame, 16) << "the world ran at timer " << frame;
    }
  }
  std::vector<int> expected = {255};   // timer 0: the capture only
  for (int t = 2; t <= 16; ++t) expected.push_back(t == 16 ? 0 : 255 - 16 * t);
  expected.push_back(0);                // the new room's frame under black
  for (int t = 18; t <= 32; ++t) expected.push_back(255 - 16 * (32 - t));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(setupsAt[14], 0);
  EXPECT_EQ(setupsAt[15], 1);           // at timer 16, exactly once
  EXPECT_EQ(setupCalls, 1);
  EXPECT_EQ(worldFrames, 1);
  EXPECT_EQ(inputReads, 0);             // the room's first frame has no input
  EXPECT_EQ(screenState, SCREEN_PLAY);
  EXPECT_EQ(screenTimer, 0);
}

TEST_F(ScreenStateTest, TheMemberJoinedMessageLasts128Frames) {
  screenState = SCREEN_MESSAGE;
  screenTimer = 0;
  messageMember = 24;
  EXPECT_EQ(FramesUntilPlay(500), 128);
}

// A second player joins from play: refused while only one member is up and
// no life is left, or while the player in play is in the air.
TEST_F(ScreenStateTest, JoiningASecondPlayer) {
  struct Case {
    int membersUp;
    int lives;
    uint8_t airborne;
    bool joins;
  };
  const Case cases[] = {
      {1, 0, 0, false}, {2, 0, 0, true}, {1, 1, 0, true}, {2, 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.membersUp << " up, " << c.lives << " lives");
    for (int m = 0; m < 3; ++m) roster[m].joined = m < c.membersUp ? 1 : 0;
    lives = c.lives;
    playMode = PLAY_MODE_FIRST;
    screenState = SCREEN_PLAY;
    screenTimer = 0;
    players[0].header.x = 300.0f;
    players[0].header.y = 200.0f;
    players[0].header.airborne = c.airborne;
    players[1].header.onBlock = 5;
    pressedInput[1] = screenstest::PAD_B0;
    StopSounds();
    UpdateScreenState();
    EXPECT_EQ(Heard(cancelSound), !c.joins);
    EXPECT_EQ(Heard(openSound), c.joins);
    if (c.joins) {
      EXPECT_EQ(playMode, PLAY_MODE_BOTH);
      EXPECT_EQ(screenState, SCREEN_PAUSE);
      EXPECT_EQ(players[1].header.x, 300.0f);
      EXPECT_EQ(players[1].header.y, 200.0f);
      EXPECT_EQ(players[1].header.onBlock, 0);
    } else {
      EXPECT_EQ(playMode, PLAY_MODE_FIRST);
      EXPECT_EQ(screenState, SCREEN_PLAY);
    }
  }
}

TEST_F(ScreenStateTest, PauseAndStatusOpenOnlyFromCalmPlay) {
  // The pause key of player 1.
  pressedInput[0] = screenstest::PAD_B3;
  UpdateScreenState();
  EXPECT_EQ(screenState, SCREEN_PAUSE);
  EXPECT_EQ(screenTimer, 1);   // captured in the same frame

  // Esc opens the status screen, not during the ending.
  screenState = SCREEN_PLAY;
  screenTimer = 0;
  pressedInput[0] = 0;
  endingMode = 1;
  Hold(0, 0, KEY_INPUT_ESCAPE);
  UpdateScreenState();
  EXPECT_EQ(screenState, SCREEN_PLAY);
  endingMode = 0;
  UpdateScreenState();
  EXPECT_EQ(screenState, SCREEN_STATUS);

  // A long special move holds every way out off.
  Hold(0, 0);
  screenState = SCREEN_PLAY;
  screenTimer = 0;
  players[0].specialFrames = 10;
  players[0].specialLength = 40;
  pressedInput[0] = screenstest::PAD_B3 | screenstest::PAD_B4;
  UpdateScreenState();
  EXPECT_EQ(screenState, SCREEN_PLAY);

  // A dead player: the pause key does nothing.
  players[0].specialFrames = 0;
  players[1].dead = 1;
  pressedInput[0] = screenstest::PAD_B3;
  UpdateScreenState();
  EXPECT_EQ(screenState, SCREEN_PLAY);
}

TEST_F(ScreenStateTest, GameOverIgnoresPressesBefore310AndRestartsThroughTheCard) {
  stageSetupTable[NEW_GAME_STAGE] = CountingSetup;
  screenState = SCREEN_GAME_OVER;
  screenTimer = 0;
  players[0].dead = 1;
  currentBgmNumber = 3;
  UpdateScreenState();   // the capture
  for (int frame = 0; screenTimer < 309; ++frame) {
    if (frame % 2 == 0) {
      Press(screenstest::PAD_B0);
    } else {
      Hold(0);
    }
    UpdateScreenState();
    if (screenTimer == 16) {
      EXPECT_EQ(players[0].dead, 0);
      EXPECT_EQ(currentBgmNumber, 100);
    }
  }
  EXPECT_EQ(screenTimer, 309);
  Press(0, screenstest::PAD_B1);   // player 2's cancel counts too
  UpdateScreenState();
  EXPECT_EQ(screenTimer, GAME_OVER_CLOSING_TIMER);
  Hold(0);
  int frames = 0;
  while (screenState == SCREEN_GAME_OVER && frames < 100) {
    UpdateScreenState();
    ++frames;
  }
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(screenState, SCREEN_AREA_CARD);
  EXPECT_EQ(screenTimer, 1);
  EXPECT_EQ(currentStage, NEW_GAME_STAGE);
}

}  // namespace
