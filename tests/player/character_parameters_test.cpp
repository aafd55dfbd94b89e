/*
 * Tests that ApplyMembersToPlayers copies the active member's parameters into players[0]. It also
 * checks the power-level formulas, which must be computed in single precision, and the case of an
 * active member outside the roster. The last part covers how RecomputeCharacterMultipliers and
 * DrawPlayer's pulse together raise a badly hurt member's melee strength. The fixture's Apply sets
 * slot 1's member and level, then reapplies, and each test reads the fields of the record that
 * results.
 */
#include <gtest/gtest.h>

#include <set>

#include "player_fixture.h"
#include "world/resources.h"

namespace {

using namespace playertest;

class ParametersTest : public PlayerFixture {
 protected:
  // Member m in slot 1 at power level `level`.
  static PlayerRecord& Apply(int m, int level = 0) {
    activeMembers[0] = m;
    roster[m].powerLevel = level;
    ApplyMembersToPlayers();
    return players[0];
  }
};

TEST_F(ParametersTest, EveryMemberGetsItsOwnSheetAndTheSharedValues) {
  // Collects each member's graphics pointer; a size of 25 means no two members share a sheet.
  std::set<int*> sheets;
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    const PlayerRecord& p = Apply(m);
    SCOPED_TRACE(m);
    EXPECT_EQ(p.header.drawW, 128);
    EXPECT_EQ(p.header.drawH, 128);
    EXPECT_EQ(p.header.hitW, 22.0f);
    EXPECT_EQ(p.header.hitOffX, 0.0f);
    // The hit box takes one of two shapes: height 52 with y offset 4, or height 44 with y offset
    // 8.
    EXPECT_TRUE(p.header.hitH == 52.0f ? p.header.hitOffY == 4.0f : p.header.hitH == 44.0f && p.header.hitOffY == 8.0f);
    EXPECT_GE(SheetCellsFrom(p.header.graphics), MEMBER_POSE_COUNT);   // frames 0..16 exist
    // Stances 1 to 3 must copy stance 0's far and bottom edges.
    for (int stance = 1; stance < 4; ++stance) {
      EXPECT_EQ(p.attackBoxFar[stance], p.attackBoxFar[0]);
      EXPECT_EQ(p.attackBoxBottom[stance], p.attackBoxBottom[0]);
    }
    sheets.insert(p.header.graphics);
  }
  EXPECT_EQ(sheets.size(), 25u);
  EXPECT_EQ(Apply(0).header.graphics, sheetTosek);
  EXPECT_EQ(Apply(24).header.graphics, sheetTivolk5p);
}

TEST_F(ParametersTest, RowsAsTheyStand) {
  const PlayerRecord& zero = Apply(0);
  EXPECT_EQ(zero.header.speed, 4.0f);
  EXPECT_EQ(zero.header.jumpPower, 10.5f);
  EXPECT_EQ(zero.header.gravity, 0.5f);
  EXPECT_EQ(zero.attackFrames, 11);
  EXPECT_EQ(zero.attackCooldown, 8);
  EXPECT_EQ(zero.attackBoxNear[0], 0.0f);
  EXPECT_EQ(zero.attackBoxFar[0], 77.0f);
  EXPECT_EQ(zero.attackBoxTop[0], -17.0f);
  EXPECT_EQ(zero.attackBoxBottom[0], 7.0f);
  EXPECT_EQ(zero.header.probeBottomAlt, 28.0f);

  const PlayerRecord& ten = Apply(10);
  EXPECT_EQ(ten.header.hitH, 44.0f);
  EXPECT_EQ(ten.header.probeTop, -10.0f);
  EXPECT_EQ(ten.attackFrames, 10);
  EXPECT_EQ(ten.attackCooldown, 2);
  EXPECT_EQ(ten.meleeHitKind, 1);

  // Member 17's box runs backwards and can touch nothing.
  const PlayerRecord& seventeen = Apply(17);
  // With near past far and top past bottom, the box covers no area.
  EXPECT_GT(seventeen.attackBoxNear[0], seventeen.attackBoxFar[0]);
  EXPECT_GT(seventeen.attackBoxTop[0], seventeen.attackBoxBottom[0]);
  EXPECT_EQ(seventeen.attackFrames, 21);
}

TEST_F(ParametersTest, LevelFormulasInSinglePrecision) {
  EXPECT_EQ(Apply(0, 3).meleeKnockBack, 12.0f);
  const PlayerRecord& four = Apply(4, 2);
  // The exact comparison against a float expression holds only if the code multiplies in float;
  // the FLOAT_EQ on the next line checks that the value is near 12.6.
  EXPECT_EQ(four.meleeKnockBack, 1.3f * 2.0f + 10.0f);
  EXPECT_FLOAT_EQ(four.meleeKnockBack, 12.6f);
  EXPECT_EQ(four.meleeDamage, 143);   // trunc(1.1 x 130)

  const PlayerRecord& twentyFour = Apply(24, 2);
  EXPECT_FLOAT_EQ(twentyFour.header.jumpPower, 13.9f);
  for (float f : twentyFour.damageTakenFactors) EXPECT_FLOAT_EQ(f, 0.8f);
  EXPECT_EQ(twentyFour.meleeDamage, 148);   // trunc(1.14 x 130)

  const PlayerRecord& five = Apply(5, 3);
  // At level 3, member 5's factor 0 is exactly 1.7, factors 1 to 6 are near 0.49, and factor 7
  // stays 1.0.
  EXPECT_EQ(five.damageTakenFactors[0], 1.7f);
  for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(five.damageTakenFactors[k], 0.49f) << k;
  EXPECT_EQ(five.damageTakenFactors[7], 1.0f);

  EXPECT_FLOAT_EQ(Apply(11, 2).header.jumpPower, 12.26f);
  EXPECT_FLOAT_EQ(Apply(3, 4).damageTakenFactors[3], 0.2f);
}

// With member 25 or -1 active, speed and melee damage stay as member 9 left them. Knock-back and
// special frames are still rewritten, to 6.0 and 0, not kept at the 1.0 and 7 set just before.
TEST_F(ParametersTest, AMemberOutsideTheRosterKeepsThePreviousParameters) {
  Apply(9);
  players[0].meleeKnockBack = 1.0f;
  players[0].specialFrames = 7;
  activeMembers[0] = 25;
  ApplyMembersToPlayers();
  EXPECT_EQ(players[0].header.speed, 3.9f);
  EXPECT_EQ(players[0].meleeDamage, 140);
  EXPECT_EQ(players[0].meleeKnockBack, 6.0f);
  EXPECT_EQ(players[0].specialFrames, 0);
  activeMembers[0] = -1;
  ApplyMembersToPlayers();
  EXPECT_EQ(players[0].header.speed, 3.9f);
}

TEST_F(ParametersTest, LowHpPowerThresholds) {
  struct Case {
    int hp;
    int level;
    float power;
  };
  // With a max HP of 101, hp 51 gives 0 and 50 gives 0.45, which puts the half boundary between
  // them. Hp 26 and 25 bracket the quarter boundary, where level 2's power doubles to 0.9.
  roster[3].maxHp = 101;
  for (const Case& c : {Case{51, 2, 0.0f}, Case{50, 2, 0.45f}, Case{26, 2, 0.45f}, Case{25, 2, 0.9f},
                        Case{0, 3, 1.0f}}) {
    roster[3].hp = c.hp;
    roster[3].powerLevel = c.level;
    EXPECT_FLOAT_EQ(LowHpPowerOf(3), c.power) << c.hp;
  }
}

TEST_F(ParametersTest, RecomputeWritesItsRowsAndLeavesTheOthers) {
  // These rows are set to 42 as markers, to show that the recompute leaves them alone.
  for (int row : {0, 5, 10, 13, 18}) characterMultipliers[row] = 42.0f;
  roster[3].powerLevel = 3;
  // Member 3 at a quarter HP and level 3 is expected to reach 2.21.
  roster[3].hp = roster[3].maxHp / 4;
  roster[11].powerLevel = 5;
  roster[15].powerLevel = 3;
  roster[15].joined = 0;
  roster[17].joined = 1;
  roster[17].powerLevel = 1;
  RecomputeCharacterMultipliers();
  for (int row : {0, 5, 10, 13, 18}) EXPECT_EQ(characterMultipliers[row], 42.0f) << row;
  EXPECT_FLOAT_EQ(characterMultipliers[3], 2.21f);
  EXPECT_EQ(characterMultipliers[11], 1.0f);   // full HP, whatever its level
  EXPECT_EQ(characterMultipliers[15], 1.0f);   // not joined
  EXPECT_FLOAT_EQ(characterMultipliers[17], 1.2f);
  // Rows 6 and 9 receive fixed values, whatever the roster holds.
  EXPECT_EQ(characterMultipliers[6], 14.0f);
  EXPECT_EQ(characterMultipliers[9], 2.0f);
  roster[15].joined = 1;
  RecomputeCharacterMultipliers();
  EXPECT_FLOAT_EQ(characterMultipliers[15], 1.5f);
}

TEST_F(ParametersTest, BadlyHurtMemberThreeHitsHarderFromTheNextPulse) {
  PlayerRecord& p = Apply(3, 0);
  EXPECT_EQ(p.meleeDamage, 140);
  roster[3].hp = roster[3].maxHp / 4;
  RecomputeCharacterMultipliers();
  // The recompute by itself does not change melee damage; only a later DrawPlayer does.
  EXPECT_EQ(p.meleeDamage, 140);   // until the pulse

  // The pulse of the drawing: a multiple of 30 once the power is 0.7.
  frameCounter = 31;
  // Frame 31 is not a multiple of 30, so no pulse fires; frame 60 is, and the boost lands.
  DrawPlayer(p);
  EXPECT_EQ(p.meleeDamage, 140);
  frameCounter = 60;
  DrawPlayer(p);
  EXPECT_EQ(p.meleeDamage, 238);   // trunc(1.7 x 140) in single precision
  // 11 x 0.7 + 3 comes to about 10.7.
  EXPECT_FLOAT_EQ(p.meleeKnockBack, 11.0f * 0.7f + 3.0f);

  // After healing, lowHpPower[0] returns to 0 but the boosted damage stays; only
  // ApplyMembersToPlayers restores the row's 140.
  roster[3].hp = roster[3].maxHp;   // healed: the pulse stops, the strength stays
  RecomputeCharacterMultipliers();
  frameCounter = 90;
  DrawPlayer(p);
  EXPECT_EQ(lowHpPower[0], 0.0f);
  EXPECT_EQ(p.meleeDamage, 238);
  ApplyMembersToPlayers();
  EXPECT_EQ(p.meleeDamage, 140);
}

}  // namespace
