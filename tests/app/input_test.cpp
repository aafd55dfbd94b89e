/*
 * Checks how ReadInput turns pad bits and keys into each player's held, pressed and released
 * words. Every test runs inside WithKit, which starts the kit on the headless backend and ends it
 * after the body. Read then sets one frame's input, pumps ProcessMessage and calls ReadInput, so
 * consecutive Read calls act as consecutive frames and pressed and released come from the change
 * since the previous call. SetUp zeroes the three words and the players, so the first Read of a
 * test compares against nothing held.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/input.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "save/settings.h"

namespace {

// Runs `body` with the kit started on the headless backend.
void WithKit(const std::function<void()>& body) {
  // The platform and the headless input are reset before each run, so pad bits or keys from an
  // earlier test cannot show up in this one.
  platform::ResetPlatformForTests();
  platform::Headless().ClearInput();
  platform::HeadlessConfig config;
  platform::RunHeadless(config, [&] {
    // If the kit fails to start, the body never runs and the run returns -1.
    if (DxLib_Init() == -1) return -1;
    body();
    DxLib_End();
    return 0;
  });
}

// Sets what is held, lets the kit take its snapshot and reads the words.
void Read(int pad1, int pad2, int key = -1) {
  platform::HeadlessBackend& backend = platform::Headless();
  // Clearing first makes each call one complete frame: only the bits and the key given here are
  // held, and a key of -1 means no key at all.
  backend.ClearInput();
  backend.SetPadBits(0, pad1);
  backend.SetPadBits(1, pad2);
  if (key >= 0) backend.SetKey(key, true);
  ProcessMessage();
  ReadInput();
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two players read pads 1 and 2. Zeroing the words makes the first Read's pressed word
    // equal to its held word.
    padDevice[0] = DX_INPUT_PAD1;
    padDevice[1] = DX_INPUT_PAD2;
    for (int p = 0; p < 2; ++p) heldInput[p] = pressedInput[p] = releasedInput[p] = 0;
    for (auto& player : players) player = PlayerRecord{};
    // Members 0 and 2 are not among the members whose long special moves lock input, so a test
    // sees a lock only where it sets one.
    activeMembers[0] = 0;
    activeMembers[1] = 2;
  }
};

TEST_F(InputTest, KeyboardServesPlayerOneOnlyWhileItsPadIsIdle) {
  WithKit([] {
    const int b0 = PAD_INPUT_BUTTON(0), b1 = PAD_INPUT_BUTTON(1);
    // With both pads idle, Z reads as button 0 for player 1 and counts as pressed, because nothing
    // was held before.
    Read(0, 0, KEY_INPUT_Z);
    EXPECT_EQ(heldInput[0], b0);
    EXPECT_EQ(pressedInput[0], b0);
    EXPECT_EQ(heldInput[1], 0);   // player 2 has no keyboard

    // Button 1 now comes from the pad, so Z is ignored even though it is still down, and button 0
    // shows up as released.
    Read(b1, 0, KEY_INPUT_Z);     // any pad bit hides the keyboard
    EXPECT_EQ(heldInput[0], b1);
    EXPECT_EQ(pressedInput[0], b1);
    EXPECT_EQ(releasedInput[0], b0);

    // Escape reads as button 8 for player 1 while pad 1 is idle. Player 2's left comes only from
    // pad 2.
    Read(0, PAD_INPUT_LEFT, KEY_INPUT_ESCAPE);
    EXPECT_EQ(heldInput[0], PAD_INPUT_BUTTON(8));
    EXPECT_EQ(heldInput[1], PAD_INPUT_LEFT);
    EXPECT_EQ(pressedInput[1], PAD_INPUT_LEFT);
  });
}

TEST_F(InputTest, PlayerTwoWithNoPadStaysZero) {
  WithKit([] {
    // Nothing is set on pad 3, so player 2 reads zero even though pad 2 has a button and X is
    // down.
    padDevice[1] = DX_INPUT_PAD3;   // no pad there
    Read(0, PAD_INPUT_BUTTON(2), KEY_INPUT_X);
    EXPECT_EQ(heldInput[1], 0);
    EXPECT_EQ(pressedInput[1], 0);
  });
}

// From the table, a lock needs members 1, 13 or 18 with a special length of at least 40. A length
// of 39 or 30, or member 2 at length 40, passes the button through. The trace value is member
// times 1000 plus length, so 13041 is member 13 at length 41.
TEST_F(InputTest, LongSpecialMovesOfMembersOneThirteenEighteenBlankTheWords) {
  WithKit([] {
    const struct {
      int member, length;
      bool locked;
    } cases[] = {{1, 40, true},  {13, 41, true}, {18, 100, true},
                 {1, 39, false}, {1, 30, false}, {2, 40, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.member * 1000 + c.length);
      activeMembers[1] = c.member;
      players[1].specialFrames = 5;
      players[1].specialLength = c.length;
      // Held is cleared before each case so a locked earlier case cannot affect this case's
      // pressed word.
      heldInput[1] = 0;
      Read(0, PAD_INPUT_BUTTON(0));
      EXPECT_EQ(heldInput[1], c.locked ? 0 : PAD_INPUT_BUTTON(0));
      EXPECT_EQ(pressedInput[1], c.locked ? 0 : PAD_INPUT_BUTTON(0));
    }
  });
}

TEST_F(InputTest, AButtonHeldThroughTheLockReadsAsPressedAfterItAndReleasesAreLost) {
  WithKit([] {
    const int b0 = PAD_INPUT_BUTTON(0), b2 = PAD_INPUT_BUTTON(2);
    activeMembers[0] = 1;
    Read(b0 | b2, 0);
    EXPECT_EQ(heldInput[0], b0 | b2);

    // A nonzero specialFrames with length 40 on member 1 starts the lock. Held reads 0 and the
    // release of button 2 is never reported.
    players[0].specialFrames = 1;
    players[0].specialLength = 40;
    Read(b0, 0);   // b2 let go during the lock
    EXPECT_EQ(releasedInput[0], 0);
    EXPECT_EQ(heldInput[0], 0);

    // When the lock ends, button 0 reads as pressed again, because held was 0 during the lock and
    // the comparison is made against that.
    players[0].specialFrames = 0;
    Read(b0, 0);
    EXPECT_EQ(heldInput[0], b0);
    EXPECT_EQ(pressedInput[0], b0);
    EXPECT_EQ(releasedInput[0], 0);
  });
}

}  // namespace
