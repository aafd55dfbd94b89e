// The title loop: main menu, slot select with erasing, difficulty, the
// cannot-save notice and the ways out.
#include "app/screens_fixture.h"

#include <filesystem>

#include "app/new_game.h"
#include "platform/files.h"
#include "save/slots.h"
#include "support/test_support.h"

namespace {

using screenstest::PAD_B0;
using screenstest::ScreensFixture;

class TitleTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    std::filesystem::create_directories(root_ + "/file");
    cannotSave = 0;
    for (SlotSummary& s : slotSummaries) s = SlotSummary{};
    slotCursor = 0;
    slotEraseHold = 0;
    EnterTitleMenu();
  }
  // One title frame with these pads held (a press when they were not held
  // the frame before).
  bool Frame(int pad1 = 0, int key = -1) {
    Hold(pad1, 0, key);
    return RunTitleFrame();
  }
  // Frames with nothing held until the title's own timer reaches `timer`.
  void WaitUntilTitleTimer(int timer) {
    while (titleTimer < timer - 1) Frame();
  }
  static int RedPixels() {
    int red = 0;
    for (int y = 70; y < 270; ++y)
      for (int x = 20; x < SCREEN_WIDTH; ++x) {
        const uint32_t p = Pixel(x, y);
        if ((p >> 16) > 100 && ((p >> 8) & 0xFF) < 20) ++red;
      }
    return red;
  }
  bool SlotFileExists(int slot) const {
    platform::WaitForQueuedWrites();
    return std::filesystem::exists(root_ + "/file/data" + std::to_string(slot + 1) + ".dat");
  }
};

TEST_F(TitleTest, DeleteErasesAUsedSlotAfter180FramesAndNeverAnEmptyOne) {
  slotSummaries[3].joined[0] = 1;
  roster[0].joined = 1;
  slotCursor = 3;
  for (int frame = 0; frame < 179; ++frame) EXPECT_FALSE(UpdateSlotErase(true));
  EXPECT_TRUE(IsSlotUsed(3));
  EXPECT_FALSE(SlotFileExists(3));
  StopSounds();
  EXPECT_TRUE(UpdateSlotErase(true));
  EXPECT_TRUE(Heard(deadSound));
  EXPECT_FALSE(IsSlotUsed(3));
  EXPECT_EQ(roster[0].joined, 0);
  EXPECT_TRUE(SlotFileExists(3));   // the slot now holds a run that reads as empty
  EXPECT_EQ(saveSlot, 3);

  // Letting go restarts the count; an empty slot is never written.
  slotCursor = 5;
  for (int frame = 0; frame < 100; ++frame) UpdateSlotErase(true);
  UpdateSlotErase(false);
  EXPECT_EQ(slotEraseHold, 0);
  StopSounds();
  for (int frame = 0; frame < 180; ++frame) EXPECT_FALSE(UpdateSlotErase(true));
  EXPECT_FALSE(Heard(deadSound));
  EXPECT_FALSE(SlotFileExists(5));
}

TEST_F(TitleTest, MovingTheSlotCursorRestartsTheEraseCount) {
  titleState = TITLE_SLOT_SELECT;
  titleTimer = 40;
  slotCursor = 0;
  slotSummaries[1].joined[0] = 1;
  roster[0].joined = 1;
  for (int frame = 0; frame < 100; ++frame) Frame(0, KEY_INPUT_DELETE);
  EXPECT_EQ(slotEraseHold, 100);
  Frame(PAD_INPUT_RIGHT, KEY_INPUT_DELETE);
  EXPECT_EQ(slotCursor, 1);
  EXPECT_EQ(slotEraseHold, 1);
  for (int frame = 0; frame < 178; ++frame) Frame(PAD_INPUT_RIGHT, KEY_INPUT_DELETE);
  EXPECT_TRUE(IsSlotUsed(1));
  Frame(PAD_INPUT_RIGHT, KEY_INPUT_DELETE);
  EXPECT_FALSE(IsSlotUsed(1));
}

// From the main menu to a new game: each sub-screen waits for its timer to
// reach 32; decide on an empty slot preselects the second difficulty.
TEST_F(TitleTest, NewGameThroughTheSlotAndDifficultyScreens) {
  for (int frame = 0; frame < 4; ++frame) Frame();
  EXPECT_TRUE(Frame(PAD_B0));
  EXPECT_EQ(titleState, TITLE_SLOT_SELECT);
  EXPECT_EQ(titleTimer, 0);

  for (int frame = 0; frame < 15; ++frame) {
    Frame(PAD_B0);
    Frame();
  }
  EXPECT_EQ(titleState, TITLE_SLOT_SELECT);
  WaitUntilTitleTimer(32);
  Frame(PAD_INPUT_LEFT);
  EXPECT_EQ(slotCursor, 9);
  Frame();
  Frame(PAD_B0);
  EXPECT_EQ(titleState, TITLE_DIFFICULTY);
  EXPECT_EQ(newGameDifficultyCursor, 1);
  EXPECT_EQ(saveSlot, 9);

  Frame(PAD_INPUT_DOWN);
  EXPECT_EQ(newGameDifficultyCursor, 1);   // not before 32
  WaitUntilTitleTimer(32);
  Frame(PAD_INPUT_DOWN);
  EXPECT_EQ(newGameDifficultyCursor, 2);
  Frame();
  EXPECT_FALSE(Frame(PAD_B0));
  EXPECT_EQ(appFlow, FLOW_PLAY);
  EXPECT_EQ(difficulty, 2);
  EXPECT_EQ(currentStage, NEW_GAME_STAGE);
}

// A slot whose summary reads as used but whose file cannot be loaded keeps
// the title up: the run would otherwise start afresh and save over it.
TEST_F(TitleTest, ASlotThatCannotBeLoadedKeepsTheTitle) {
  for (int frame = 0; frame < 4; ++frame) Frame();
  titleState = TITLE_SLOT_SELECT;
  titleTimer = 40;
  slotCursor = 2;
  slotSummaries[2].joined[0] = 1;
  StopSounds();
  EXPECT_TRUE(Frame(PAD_B0));
  EXPECT_TRUE(Heard(cancelSound));
  EXPECT_EQ(titleState, TITLE_SLOT_SELECT);
  EXPECT_EQ(appFlow, FLOW_QUIT);
}

// The slot list shows a slot as used exactly when it loads: a slot file that
// is missing, of another size or in a stage without a room (or in a room
// with no way out) reads as empty whatever its summary says, and deciding on
// it goes on to a new game there; a sound slot file shows its own values
// over a stale summary, or none, and member 0's joined byte as the load
// reads it.
TEST_F(TitleTest, TheSlotListShowsWhatLoadsAndDecidingLoadsItOrStartsANewGame) {
  using Bytes = std::vector<uint8_t>;
  StartNewGame();
  saveSlot = 0;
  score = 555;
  ASSERT_TRUE(SaveSlot());
  platform::FinishQueuedWrites();
  const std::string slotPath = root_ + "/file/data1.dat";
  const std::string summaryPath = root_ + "/file/setdata1.dat";
  const Bytes slot = testsupport::ReadHostFile(slotPath);
  const Bytes summary = testsupport::ReadHostFile(summaryPath);
  ASSERT_EQ(slot.size(), static_cast<size_t>(SLOT_FILE_SIZE));
  const auto withI32 = [](Bytes b, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return b;
  };
  Bytes erasedSlot = slot;
  erasedSlot[SLOT_OFFSET_MEMBERS] = 0;   // member 0 not joined
  Bytes erasedSummary = summary;
  erasedSummary[164] = 0;
  Bytes joinedAsTwo = slot;
  joinedAsTwo[SLOT_OFFSET_MEMBERS] = 2;
  Bytes shortSlot = slot;
  shortSlot.pop_back();
  Bytes longSlot = slot;
  longSlot.push_back(0);
  struct Case {
    const char* what;
    Bytes slotFile;   // empty: none
    Bytes summaryFile;
    bool loads;
    int32_t shownScore;   // an erased slot loads all the same, as an empty one
  };
  const Case cases[] = {
      {"a sound pair", slot, summary, true, 555},
      {"a stale summary over a sound slot", slot, withI32(summary, 189, 1), true, 555},
      {"a sound slot without its summary", slot, {}, true, 555},
      {"no slot file", {}, summary, false, 0},
      {"a slot file a byte short", shortSlot, summary, false, 0},
      {"a slot file a byte long", longSlot, summary, false, 0},
      {"a slot file of another version's size", Bytes(100000, 0), summary, false, 0},
      {"a slot in a stage without a room", withI32(slot, SLOT_OFFSET_CURRENT_STAGE, 5), summary, false, 0},
      {"a slot in a stage beyond the table", withI32(slot, SLOT_OFFSET_CURRENT_STAGE, 2300), summary, false, 0},
      {"a slot in a room with no way out", withI32(slot, SLOT_OFFSET_CURRENT_STAGE, 176), summary, false, 0},
      {"a slot in the other room with no way out", withI32(slot, SLOT_OFFSET_CURRENT_STAGE, 177), summary, false,
       0},
      // Nothing leads into stage 1, but its exits lead out into area 1.
      {"a slot in stage 1", withI32(slot, SLOT_OFFSET_CURRENT_STAGE, 1), summary, true, 555},
      // Member 0's joined byte reads as the load reads it: anything but 0.
      {"member 0 joined as 2", joinedAsTwo, summary, true, 555},
      {"an erased slot", erasedSlot, erasedSummary, false, 555},
      {"an erased slot under a stale summary", erasedSlot, summary, false, 555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(slotPath);
    std::filesystem::remove(summaryPath);
    if (!c.slotFile.empty()) testsupport::WriteHostFile(slotPath, c.slotFile);
    if (!c.summaryFile.empty()) testsupport::WriteHostFile(summaryPath, c.summaryFile);

    EnterTitleMenu();
    for (int frame = 0; frame < 4; ++frame) Frame();
    slotCursor = 0;
    ASSERT_TRUE(Frame(PAD_B0));   // one player: the slot list
    ASSERT_EQ(titleState, TITLE_SLOT_SELECT);
    EXPECT_EQ(IsSlotUsed(0), c.loads);
    EXPECT_EQ(slotSummaries[0].score, c.shownScore);
    WaitUntilTitleTimer(32);
    Frame();
    score = 0;
    const bool going = Frame(PAD_B0);
    if (c.loads) {
      EXPECT_FALSE(going);
      EXPECT_EQ(appFlow, FLOW_PLAY);
      EXPECT_EQ(score, 555);
    } else {
      EXPECT_TRUE(going);
      EXPECT_EQ(titleState, TITLE_DIFFICULTY);
    }
    EXPECT_EQ(saveSlot, 0);
  }
}

TEST_F(TitleTest, TheCannotSaveNoticeShowsWhenTheSaveFolderIsNotWritable) {
  for (int frame = 0; frame < 40; ++frame) Frame();
  EXPECT_EQ(RedPixels(), 0);

  std::filesystem::remove_all(root_ + "/file");
  testsupport::WriteHostFile(root_ + "/file", {1, 2, 3});   // a file where the folder should be
  TestSaveWritable();
  ASSERT_EQ(cannotSave, 1);
  Frame();
  EXPECT_GT(RedPixels(), 500);
  titleState = TITLE_SLOT_SELECT;
  titleTimer = 40;
  Frame();
  EXPECT_GT(RedPixels(), 500);   // under the sub-screen's veil too
}

TEST_F(TitleTest, EscEndsTheProgramAndPracticeReturnsToTheBossSelect) {
  titleState = TITLE_SLOT_SELECT;
  EXPECT_FALSE(Frame(0, KEY_INPUT_ESCAPE));
  EXPECT_EQ(appFlow, FLOW_QUIT);

  mainMenuCursor = 3;
  bossPractice = 1;
  EnterTitleMenu();
  EXPECT_EQ(titleState, TITLE_BOSS_SELECT);
  EXPECT_EQ(bossPractice, 0);
  EXPECT_EQ(mainMenuCursor, 3);
}

}  // namespace
