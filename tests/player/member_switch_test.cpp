// A member switch in the middle of a volley: the member that comes into play
// reads the cadence counter the last one left, negative after a period. The
// members whose volleys pick an angle or a blade by the counter must fire
// only what they fire in their own play, whoever left the counter.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "member_attack_fixture.h"
#include "player/character_parameters.h"

namespace {

using membertest::MemberAttackTest;
using playertest::DOWN;
using playertest::GUARD;
using playertest::UP;

constexpr int NEITHER = 0;

struct Aimed {
  int member;
  int held;
};

// Every normal attack that rewinds the counter by its period when it fires.
constexpr Aimed kRewinding[] = {
    {2, UP},       {2, DOWN},    {3, NEITHER},  {4, NEITHER}, {5, DOWN},     {5, UP},       {6, NEITHER},
    {8, UP},       {10, NEITHER}, {10, UP},     {11, NEITHER}, {12, UP},     {12, DOWN},    {13, NEITHER},
    {13, DOWN},    {13, UP},     {14, NEITHER}, {15, DOWN},   {15, UP},      {16, NEITHER}, {17, NEITHER},
    {18, NEITHER}, {18, UP},     {19, NEITHER}, {22, UP},     {22, DOWN},    {23, NEITHER},
};

// The volleys that pick what they fire by the counter: member 8's sweeps,
// member 9's blades and bubbles.
constexpr Aimed kCounterReaders[] = {{8, NEITHER}, {8, DOWN}, {9, NEITHER}, {9, DOWN}};

using Fired = std::set<std::pair<int, float>>;   // ShotType, angle

class MemberSwitchTest : public MemberAttackTest {
 protected:
  // One frame of action 2 held (pressed too on a fresh press) with `held`;
  // adds what it fired to `fired`.
  void Frame(int held, bool press, Fired& fired) {
    roster[activeMembers[0]].gauge = 10000.0f;
    pressedInput[0] = press ? GUARD | held : 0;
    heldInput[0] = GUARD | held;
    releasedInput[0] = 0;
    int slot = shotRingIndex;
    UpdatePlayerAttack(One());
    for (; slot != shotRingIndex; slot = (slot + 1) % 255) fired.insert({shots[slot].shotType, shots[slot].angleDeg});
  }

  void StartMember(int member) {
    activeMembers[0] = member;
    ApplyMembersToPlayers();
    One().header.facing = membertest::RIGHT_FACING;
  }

  // What the member fires holding `held` from a fresh press, over every
  // position of its windows.
  Fired OwnPlay(const Aimed& a) {
    StartMember(a.member);
    One().actionTwoFrames = 5;
    Fired fired;
    for (int i = 0; i < 240; ++i) Frame(a.held, i == 0, fired);
    return fired;
  }
};

TEST_F(MemberSwitchTest, AMemberThatPicksByTheCounterFiresOnlyItsOwnVolleysAfterASwitch) {
  for (const Aimed& reader : kCounterReaders) {
    const Fired own = OwnPlay(reader);
    ASSERT_FALSE(own.empty());
    for (const Aimed& writer : kRewinding) {
      SCOPED_TRACE(testing::Message() << "member " << writer.member << " holding " << writer.held
                                      << ", then member " << reader.member << " holding " << reader.held);
      // The writer's volley on a fresh press leaves the counter rewound.
      StartMember(writer.member);
      One().actionTwoFrames = 5;
      Fired ignored;
      Frame(writer.held, true, ignored);
      ASSERT_LT(One().actionTwoFrames, 0);
      // The switch, action 2 held through it, and the reader in play.
      StartMember(reader.member);
      Fired after;
      for (int i = 0; i < 120; ++i) Frame(reader.held, false, after);
      EXPECT_FALSE(after.empty());
      for (const auto& [type, angle] : after)
        EXPECT_TRUE(own.count({type, angle})) << "ShotType " << type << " at " << angle;
    }
  }
}

}  // namespace
