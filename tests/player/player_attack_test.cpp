/*
 * Tests UpdatePlayerAttack one frame at a time through ShotFixture. Holding ATTACK builds a charge
 * counter, and releasing it fires the special of the level reached, paid from the second gauge.
 * Holding GUARD fires the member's normal attack on a cadence paid from the gauge. The tests also
 * cover the charge sounds, crouching, the special's length, gauge costs by difficulty, and the
 * cadence helpers EveryCountMet and EveryResetFires.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/member_attacks.h"
#include "shot_fixture.h"

namespace {

using playertest::ATTACK;
using playertest::DOWN;
using playertest::GUARD;
using playertest::UP;
using shottest::ShotFixture;

class AttackTest : public ShotFixture {
 protected:
  // One attack frame of `slot` with `held` held; pressed and released follow
  // from the frame before.
  static void Frame(int held, int slot = 0) {
    // Pressed and released must come from the old heldInput, so it is overwritten last. Going from
    // ATTACK to 0 gives released ATTACK and pressed 0.
    pressedInput[slot] = held & ~heldInput[slot];
    releasedInput[slot] = heldInput[slot] & ~held;
    heldInput[slot] = held;
    UpdatePlayerAttack(players[slot]);
  }
  static void Frames(int n, int held, int slot = 0) {
    for (int i = 0; i < n; ++i) Frame(held, slot);
  }
  static int ShotCount() { return static_cast<int>(Active().size()); }
};

TEST_F(AttackTest, AReleaseFiresTheSpecialOfItsChargeLevel) {
  struct Case {
    int heldFrames;
    int shots;   // member 0: 1, 3 or 5 homing shots by level
    float subGaugeAfter;
  };
  // Levels start at 32, 64 and 96 held frames. Each special costs 20 (110 to 90), and below 32
  // nothing fires and nothing is paid.
  const Case cases[] = {{7, 0, 110.0f},  {31, 0, 110.0f}, {32, 1, 90.0f},   {63, 1, 90.0f},
                        {64, 3, 90.0f},  {95, 3, 90.0f},  {96, 5, 90.0f},   {300, 5, 90.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldFrames);
    // Each case starts over: empty shots, a fresh player, relinked pools and members applied
    // again.
    for (ShotRecord& shot : shots) shot.header.state = 0;
    One() = PlayerRecord{};
    LinkObjectPools();
    ApplyMembersToPlayers();
    roster[0].subGauge = 110.0f;
    heldInput[0] = 0;
    Frames(c.heldFrames, ATTACK);
    EXPECT_EQ(One().chargeCounter, c.heldFrames);
    // The charge is shown only after more than 7 frames.
    EXPECT_EQ(One().chargeShown, c.heldFrames > 7 ? 1 : 0);
    EXPECT_EQ(ShotCount(), 0);
    Frame(0);
    EXPECT_EQ(ShotCount(), c.shots);
    EXPECT_EQ(roster[0].subGauge, c.subGaugeAfter);
    EXPECT_EQ(One().specialActive, c.shots > 0 ? 1 : 0);
    EXPECT_EQ(One().specialFrames, c.shots > 0 ? 1 : 0);
    EXPECT_EQ(One().chargeCounter, 0);
    EXPECT_EQ(One().chargeShown, 0);
  }
}

TEST_F(AttackTest, TheChargeChimesAtEachLevel) {
  // One chime at each level: the counter reaches 32, 64 and 96, and each chime sounds a frame
  // later.
  Listen({50});
  std::vector<int> chimes;
  for (int frame = 1; frame <= 130; ++frame) {
    soundLog().clear();
    Frame(ATTACK);
    if (Plays("shot50.wav") == 1) chimes.push_back(frame);
  }
  // The counter reaches 32 in frame 32; the chime follows in the next frame.
  EXPECT_EQ(chimes, (std::vector<int>{33, 65, 97}));
}

TEST_F(AttackTest, EachPlayersChargeHumsFromItsOwnFrame) {
  Listen({49, 51});
  struct Case {
    int slot;
    const char* hum;
    // Slot 0 starts its hum at a counter of 21, slot 1 at 8.
    int startsInFrame;   // the counter's value at the step, plus one
  };
  for (const Case& c : {Case{0, "shot49.wav", 22}, Case{1, "shot51.wav", 9}}) {
    SCOPED_TRACE(c.hum);
    soundLog().clear();
    int started = 0;
    for (int frame = 1; frame <= 40; ++frame) {
      const size_t before = soundLog().size();
      Frame(ATTACK, c.slot);
      for (size_t i = before; i < soundLog().size(); ++i)
        if (soundLog()[i] == std::string("loop sddata\\") + c.hum) started = started == 0 ? frame : -1;
    }
    EXPECT_EQ(started, c.startsInFrame);   // once, and it keeps playing
    Frame(0, c.slot);   // released: the counter is still 40 in this frame
    soundLog().clear();
    Frame(0, c.slot);
    EXPECT_EQ(soundLog(), std::vector<std::string>{std::string("stop sddata\\") + c.hum});
  }
}

// Member 0's special lasts 16 frames.
TEST_F(AttackTest, TheSpecialHoldsItsLengthAndAReleaseInItFiresNothing) {
  roster[0].subGauge = 110.0f;
  Frames(40, ATTACK);
  // A 40-frame hold is level 1: one shot.
  Frame(0);   // the release frame is the special's first
  ASSERT_EQ(ShotCount(), 1);
  EXPECT_EQ(One().specialLength, 16);
  // Holding action 0 through the special does not charge.
  Frames(14, ATTACK);
  EXPECT_EQ(One().specialActive, 1);
  EXPECT_EQ(One().specialFrames, 15);
  EXPECT_EQ(One().chargeCounter, 0);
  Frame(0);   // released in the special: nothing
  EXPECT_EQ(One().specialFrames, 16);
  Frame(ATTACK);
  EXPECT_EQ(One().specialActive, 0);   // frame 17: over
  EXPECT_EQ(One().specialFrames, 0);
  EXPECT_EQ(One().chargeCounter, 1);   // counting again from 0
  EXPECT_EQ(ShotCount(), 1);
  EXPECT_EQ(roster[0].subGauge, 90.0f);
}

// probeAlt set counts as crouching. The charge is dropped once crouchFrames passes 20 and cannot
// build while crouched.
TEST_F(AttackTest, CrouchingDropsTheCharge) {
  One().header.probeAlt = 1;
  Frames(20, ATTACK);
  EXPECT_EQ(One().chargeCounter, 20);
  EXPECT_EQ(One().crouchFrames, 20);
  Frame(ATTACK);
  EXPECT_EQ(One().chargeCounter, 1);   // dropped at 21, then one more frame held
  EXPECT_EQ(One().chargeShown, 0);
  Frames(30, ATTACK);
  EXPECT_EQ(One().chargeCounter, 1);
  EXPECT_EQ(One().chargeShown, 0);
  One().header.probeAlt = 0;
  Frame(ATTACK);
  EXPECT_EQ(One().crouchFrames, 0);
  EXPECT_EQ(One().chargeCounter, 2);
  // A running special is dropped too.
  One().specialActive = 1;
  One().specialFrames = 3;
  One().specialLength = 80;
  One().header.probeAlt = 1;
  // Twenty-one crouched frames drop the running special as well.
  Frames(21, 0);
  EXPECT_EQ(One().specialActive, 0);
  EXPECT_EQ(One().specialFrames, 0);
}

TEST_F(AttackTest, NormalAttackCadences) {
  struct Case {
    const char* name;
    int member;
    int held;
    int frames;
    std::vector<int> firingFrames;
  };
  // A counter of 5 makes the first held frame fire. After that a volley comes every period: 1 +
  // 26k for member 2 up.
  const Case cases[] = {
      {"every 5", 0, GUARD, 16, {1, 6, 11, 16}},
      {"every 6", 1, GUARD, 13, {1, 7, 13}},
      {"period 26", 2, GUARD | UP, 60, {1, 27, 53}},
      {"period 20", 4, GUARD, 45, {1, 21, 41}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    activeMembers[0] = c.member;
    One().actionTwoFrames = 5;
    roster[c.member].gauge = 1000.0f;
    heldInput[0] = 0;
    std::vector<int> firing;
    for (int frame = 1; frame <= c.frames; ++frame) {
      const int before = shotRingIndex;
      Frame(c.held);
      if (shotRingIndex != before) firing.push_back(frame);
    }
    EXPECT_EQ(firing, c.firingFrames);
  }
}

TEST_F(AttackTest, APeriodRewindsEvenWhenTheGaugeIsShort) {
  activeMembers[0] = 2;
  One().actionTwoFrames = 5;
  // The period rewinds to -26 with nothing fired and nothing paid.
  roster[2].gauge = 10.0f;   // the bomb costs 36
  Frame(GUARD | UP);
  EXPECT_EQ(ShotCount(), 0);
  EXPECT_EQ(One().actionTwoFrames, -26);
  EXPECT_EQ(roster[2].gauge, 10.0f);
  // Released and pressed again within 5 frames, it goes on from there.
  Frames(3, 0);
  EXPECT_EQ(One().actionTwoFrames, -23);
  roster[2].gauge = 100.0f;
  // -23 plus 22 frames is -1. The next frame reaches 0 and fires.
  Frames(22, GUARD | UP);
  EXPECT_EQ(ShotCount(), 0);
  Frame(GUARD | UP);
  EXPECT_EQ(ShotCount(), 1);
  EXPECT_EQ(One().actionTwoFrames, -26);
}

TEST_F(AttackTest, AShownChargeStopsTheNormalAttackButNotItsCounter) {
  roster[0].gauge = 100.0f;
  activeMembers[0] = 2;
  Frames(9, ATTACK);
  ASSERT_EQ(One().chargeShown, 1);
  One().actionTwoFrames = 5;
  Frames(30, ATTACK | GUARD | UP);
  EXPECT_EQ(ShotCount(), 0);
  EXPECT_EQ(One().actionTwoFrames, 29);   // -1 at the press, +1 a frame, never rewound
}

// A running special, or attackKind 1, blocks the normal attack.
TEST_F(AttackTest, NoNormalAttackDuringASpecialOrASwing) {
  for (int which = 0; which < 2; ++which) {
    One().specialActive = which == 0 ? 1 : 0;
    One().specialLength = 100;
    One().attackKind = which == 1 ? 1 : 0;
    One().actionTwoFrames = 5;
    heldInput[0] = 0;
    Frames(10, GUARD);
    EXPECT_EQ(ShotCount(), 0);
  }
}

TEST_F(AttackTest, GaugeCostsGrowAboveTheEasiestDifficulty) {
  struct Case {
    int difficulty;
    float taken;
  };
  // Above difficulty 0 the cost is 1.05 × 4.6 = 4.83. Difficulty 3 costs the same as 1.
  for (const Case& c : {Case{0, 4.6f}, Case{1, 1.05f * 4.6f}, Case{3, 1.05f * 4.6f}}) {
    SCOPED_TRACE(c.difficulty);
    difficulty = static_cast<uint8_t>(c.difficulty);
    roster[0].gauge = 100.0f;
    One().actionTwoFrames = 5;
    heldInput[0] = 0;
    Frame(GUARD);
    EXPECT_EQ(roster[0].gauge, 100.0f - c.taken);
    // One thousandth short of the cost: no volley is fired and nothing is taken.
    roster[0].gauge = c.taken - 0.001f;
    Frames(5, GUARD);   // the next volley is due but cannot be paid
    EXPECT_EQ(roster[0].gauge, c.taken - 0.001f);
  }
  EXPECT_NEAR(1.05f * 4.6f, 4.83f, 1e-5f);
}

TEST_F(AttackTest, CadenceWindowsLetOnlyTheFirstFramesOfEachCycleFire) {
  RosterEntry& entry = roster[8];
  AttackFrame f{One(), 8, entry, 1.0f};
  std::vector<int> firing;
  for (int t = -3; t < 75; ++t) {
    One().actionTwoFrames = t;
    if (EveryCountMet(f, 5, Window{25, 35})) firing.push_back(t);
  }
  // In each 35-count cycle, only multiples of 5 below 25 fire. That lets 35 and 70 fire while 25,
  // 30, 60 and 65 stay silent, and negative counts never fire.
  EXPECT_EQ(firing, (std::vector<int>{0, 5, 10, 15, 20, 35, 40, 45, 50, 55, 70}));
  // A reset cadence starts a negative counter again at 0.
  entry.gauge = 100.0f;
  One().actionTwoFrames = -7;
  // -7 restarts at 0 and fires, paying 6 from 100.
  EXPECT_TRUE(EveryResetFires(f, 5, 6.0f, Window{25, 35}));
  EXPECT_EQ(One().actionTwoFrames, 0);
  EXPECT_EQ(entry.gauge, 94.0f);
}

TEST_F(AttackTest, EveryFrameRefreshesTheScaleAndTheMultipliers) {
  playerDamageScale = 0.0f;
  roster[1].powerLevel = 3;
  Frame(0);
  // Each frame restores the damage scale to 1.2 and sets each multiplier to 1 + 0.07 × power
  // level.
  EXPECT_EQ(playerDamageScale, 1.2f);
  EXPECT_EQ(characterMultipliers[1], 1.0f + 0.07f * 3.0f);
}

// Member 1's beam loop, shot47, stops on a frame with no special running.
TEST_F(AttackTest, TheBeamsLoopEndsWithItsSpecial) {
  Listen({47, 52, 53});
  activeMembers[0] = 1;
  One().specialFrames = 0;
  LoopAttackSound(47);
  soundLog().clear();
  Frame(0);
  EXPECT_EQ(soundLog(), std::vector<std::string>{"stop sddata\\shot47.wav"});
  // While the special runs it plays on.
  LoopAttackSound(47);
  One().specialActive = 1;
  One().specialFrames = 5;
  One().specialLength = 60;
  soundLog().clear();
  Frame(0);
  EXPECT_TRUE(soundLog().empty());
}

}  // namespace
