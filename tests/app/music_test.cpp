// The music of the rooms: the piece of each area and boss room, kept while
// it stays the same, and the frozen area's piece played once.
#include "world/music.h"

#include <string>
#include <vector>

#include "app/screens_fixture.h"
#include "platform/backend.h"

namespace {

using screenstest::ScreensFixture;

std::vector<std::string> soundLog;

class MusicTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    for (const char* name : {"bgm01", "bgm02", "bgm03", "bgm04", "bgm27", "freeze"})
      testsupport::WriteHostFile(root_ + "/sddata/" + name + ".wav", screenstest::ShortWav());
    bgmHandle = -1;
    currentBgmNumber = 1;
    bossRoom = 0;
    bossVariantFlag = 0;
    soundLog.clear();
    platform::SetSoundObserver([](const char* operation, const char* file) {
      // Only the music: the file names of the pieces.
      const std::string name(file);
      if (name.find("bgm") != std::string::npos || name.find("freeze") != std::string::npos)
        soundLog.push_back(std::string(operation) + " " + name.substr(name.find('\\') + 1));
    });
  }
  void TearDown() override {
    platform::SetSoundObserver(nullptr);
    bossRoom = 0;
    bossVariantFlag = 0;
    ScreensFixture::TearDown();
  }
  // Enters a room of `stage` as room begin does; returns what the music did.
  static std::vector<std::string> Enter(int stage, int boss = 0) {
    soundLog.clear();
    currentStage = stage;
    bossRoom = static_cast<uint8_t>(boss);
    SelectStageBgm();
    return soundLog;
  }
  using Log = std::vector<std::string>;
};

TEST_F(MusicTest, TheAreaPieceChangesOnlyWhenTheAreaDoes) {
  EXPECT_EQ(Enter(30), (Log{"load bgm02.wav", "volume bgm02.wav", "loop bgm02.wav"}));
  EXPECT_EQ(Enter(10), Log{});   // area 1 plays piece 2 too: no restart
  EXPECT_EQ(Enter(41),
            (Log{"stop bgm02.wav", "delete bgm02.wav", "load bgm04.wav", "volume bgm04.wav", "loop bgm04.wav"}));
  EXPECT_EQ(currentBgmNumber, 4);
}

TEST_F(MusicTest, PiecesByArea) {
  struct Case {
    int area, piece;
  };
  // Area 10 plays piece 4 between areas that play piece 3; the boundaries
  // of the table.
  const Case cases[] = {{9, 3},    {10, 4},   {11, 3},   {12, 3},   {13, 4},   {15, 3},   {16, 4},
                        {17, 5},   {22, 4},   {26, 5},   {27, 6},   {33, 7},   {43, 12},  {52, 8},
                        {68, 8},   {69, 13},  {80, 14},  {84, 26},  {88, 8},   {90, 14},  {93, 26},
                        {104, 26}, {105, 9},  {117, 14}, {119, 15}, {130, 16}, {140, 10}, {150, 17},
                        {165, 18}, {179, 19}, {190, 20}, {201, 22}, {211, 24}, {220, 24}};
  for (const Case& c : cases) {
    currentBgmNumber = 1;
    Enter(10 * c.area + 3);
    EXPECT_EQ(currentBgmNumber, c.piece) << "area " << c.area;
  }
}

TEST_F(MusicTest, BossRoomsPlayTheirOwnPiece) {
  struct Case {
    int area, variant, piece;
  };
  const Case cases[] = {{148, 0, 11}, {200, 0, 21}, {210, 0, 23}, {220, 0, 25},
                        {100, 1, 27}, {100, 0, 1},  {25, 1, 1}};
  for (const Case& c : cases) {
    currentBgmNumber = 2;
    bossVariantFlag = c.variant;
    Enter(10 * c.area + 1, 1);
    EXPECT_EQ(currentBgmNumber, c.piece) << "area " << c.area;
  }
}

TEST_F(MusicTest, TheFrozenAreaPlaysItsPieceOnce) {
  EXPECT_EQ(Enter(420), (Log{"load freeze.wav", "volume freeze.wav", "play freeze.wav"}));
  StopSoundMem(bgmHandle);   // it has ended
  EXPECT_EQ(Enter(421), Log{});
  EXPECT_EQ(currentBgmNumber, FREEZE_MUSIC);
}

TEST_F(MusicTest, AStoppedBossRoomPieceStartsAgainButAnAreaPieceStaysSilent) {
  Enter(30);
  Enter(51, 1);
  ASSERT_EQ(currentBgmNumber, 1);
  StopSoundMem(bgmHandle);   // the gauge ran empty
  EXPECT_EQ(Enter(51, 1), (Log{"volume bgm01.wav", "loop bgm01.wav"}));
  EXPECT_EQ(Enter(51, 1), Log{});   // playing: nothing

  Enter(30);
  StopSoundMem(bgmHandle);
  EXPECT_EQ(Enter(31), Log{});
}

TEST_F(MusicTest, AreaZeroAndTheAreasBeyondTheWorldKeepWhatPlays) {
  Enter(30);
  for (int stage : {1, 2210, 2299}) EXPECT_EQ(Enter(stage), Log{}) << stage;
  EXPECT_EQ(currentBgmNumber, 2);
}

}  // namespace
