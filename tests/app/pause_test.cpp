// The member-switch pause: closing, revival, the member grid's cursor and
// the random name choice.
#include "app/screens_fixture.h"

namespace {

using screenstest::PAD_B0;
using screenstest::PAD_B3;
using screenstest::ScreensFixture;

class PauseTest : public ScreensFixture {
 protected:
  // Opens the pause and runs it until its panel is open (timer 16).
  void OpenPause() {
    screenState = SCREEN_PAUSE;
    screenTimer = 0;
    Hold(0);
    while (screenTimer < 16) UpdateScreenState();
  }
  // One frame of the open pause with the pads' new presses.
  void Frame(int pad1, int pad2 = 0) {
    Press(pad1, pad2);
    StopSounds();
    UpdateScreenState();
  }
  static void SetParty(std::initializer_list<int> members) {
    for (RosterEntry& r : roster) r.joined = 0;
    for (int m : members) roster[m].joined = 1;
  }
};

TEST_F(PauseTest, ClosingNeedsAMemberWhoIsUpAndTwoDifferentMembers) {
  roster[0].down = 1;
  OpenPause();
  Frame(PAD_B3);
  EXPECT_TRUE(Heard(cancelSound));
  EXPECT_EQ(screenTimer, 16);

  // In two-player mode one member in both slots cannot close either.
  roster[0].down = 0;
  playMode = PLAY_MODE_BOTH;
  activeMembers[1] = 0;
  Frame(0, PAD_B3);
  EXPECT_TRUE(Heard(cancelSound));
  EXPECT_EQ(screenTimer, 16);

  activeMembers[1] = 2;
  Frame(0, PAD_B3);
  EXPECT_TRUE(Heard(closeSound));
  EXPECT_EQ(screenTimer, PAUSE_CLOSING_TIMER);
  Hold(0);
  EXPECT_EQ(FramesUntilPlay(100), 16);
}

TEST_F(PauseTest, RevivingCostsALifeAndNeedsOne) {
  roster[0].down = 1;
  roster[0].hp = 0;
  lives = 0;
  OpenPause();
  Frame(PAD_B0);
  EXPECT_TRUE(Heard(cancelSound));
  EXPECT_EQ(roster[0].down, 1);

  lives = 5;
  Frame(PAD_B0);
  EXPECT_TRUE(Heard(upitemSound));
  EXPECT_EQ(lives, 4);
  EXPECT_EQ(roster[0].down, 0);
  EXPECT_EQ(roster[0].hp, 100);
  EXPECT_EQ(roster[0].gauge, 50.0f);
  EXPECT_EQ(roster[0].subGauge, 50.0f);
}

// The grid is five rows of five members; only members in the party are
// stopped at.
TEST_F(PauseTest, CursorMovesBetweenMembersInTheParty) {
  struct Case {
    std::initializer_list<int> party;
    int from;
    int direction;
    int to;
  };
  const Case cases[] = {
      {{0, 3}, 0, PAD_INPUT_LEFT, 3},          // wraps within the row
      {{0, 3}, 3, PAD_INPUT_RIGHT, 0},
      {{0}, 0, PAD_INPUT_RIGHT, 0},            // alone in its row: comes back
      {{0, 22}, 0, PAD_INPUT_UP, 22},          // row 0 to row 4, first in it
      {{0, 17}, 0, PAD_INPUT_UP, 17},          // row 4 empty: on to row 3
      {{0, 6, 8}, 1, PAD_INPUT_DOWN, 6},       // not in the party: first of the row
      {{0, 22}, 22, PAD_INPUT_DOWN, 0},
      {{5}, 1, PAD_INPUT_LEFT, 1},             // nobody in reach: unchanged
      {{}, 12, PAD_INPUT_UP, 12},
  };
  for (const Case& c : cases) {
    SetParty(c.party);
    SCOPED_TRACE(testing::Message() << "from " << c.from << " direction " << c.direction);
    EXPECT_EQ(NextPartyMember(c.from, c.direction), c.to);
  }
}

TEST_F(PauseTest, OnePlayerSwapsWithSlotTwoAndEachPressTakesOneRandom) {
  SetParty({0, 1, 2});
  OpenPause();
  uint32_t before = platform::GetRandState();
  Frame(PAD_INPUT_RIGHT);
  uint32_t after = platform::GetRandState();
  EXPECT_TRUE(Heard(selectSound));
  EXPECT_EQ(activeMembers[0], 1);
  EXPECT_EQ(activeMembers[1], 0);   // slot 2 took the former member
  EXPECT_EQ(pausePanelTimer[1], 0);
  platform::SetRandState(before);
  platform::rand();
  EXPECT_EQ(platform::GetRandState(), after);

  // Two directions pressed at once: two moves, two calls.
  before = platform::GetRandState();
  Frame(PAD_INPUT_RIGHT | PAD_INPUT_LEFT);
  after = platform::GetRandState();
  platform::SetRandState(before);
  platform::rand();
  platform::rand();
  EXPECT_EQ(platform::GetRandState(), after);
  EXPECT_EQ(activeMembers[0], 1);   // left, then right: back where it was

  // Two players may stand on one member.
  playMode = PLAY_MODE_BOTH;
  activeMembers[0] = 0;
  activeMembers[1] = 2;
  Frame(PAD_INPUT_RIGHT);
  Frame(PAD_INPUT_RIGHT);
  EXPECT_EQ(activeMembers[0], 2);
  EXPECT_EQ(activeMembers[1], 2);
}

// The revive price and the health numbers are held to what the digit sheet
// can show (the sanitizer watches the sheet's bounds).
TEST_F(PauseTest, LargeNumbersStayInsideTheDigitSheet) {
  roster[0].down = 1;
  roster[0].maxHp = 5000;
  roster[0].gaugeMax = 100000;
  roster[0].powerLevel = 2000000000;
  lives = 100000;
  OpenPause();
  Frame(0);
  roster[0].down = 0;
  roster[0].hp = 4000;
  roster[0].subGauge = 9999.0f;
  Frame(0);
}

TEST_F(PauseTest, NoPressesWhileThePanelSlides) {
  SetParty({0, 1, 2});
  screenState = SCREEN_PAUSE;
  screenTimer = 0;
  Hold(0);
  UpdateScreenState();   // the capture
  // What the players do on the keys is not read until the panel is open.
  for (int frame = 0; frame < 15; ++frame) {
    Hold(frame % 2 == 0 ? (PAD_INPUT_RIGHT | PAD_B3) : 0);
    UpdateScreenState();
  }
  EXPECT_EQ(activeMembers[0], 0);
  EXPECT_EQ(screenTimer, 16);
}

}  // namespace
