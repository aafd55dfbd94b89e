/*
 * Tests what a player's melee does on contact. Contacts runs one contact pass, and each test sets
 * up an enemy, door, ring switch or defeated body in a fixed slot, then reads back what the pass
 * did to it, to the roster and to the sounds and effects counted. MeleeTest starts member 0
 * mid-swing facing right. DoorStrikeTest adds doors in object slot 4, and DefeatedBodyTest places
 * bodies in enemy slot 65. Calling Target, Door or Body again overwrites the record in its slot,
 * so one slot serves each new target in turn.
 */
#include <gtest/gtest.h>

#include "contact_fixture.h"
#include "player/player_melee.h"
#include "save/records.h"

namespace {

using namespace playertest;

// Member 0 facing right at (640, 289): its front edge is x 651 and every
// stance's box spans x 651..728, y 272..296 unless a test changes it.
class MeleeTest : public ContactFixture {
 protected:
  void SetUp() override {
    ContactFixture::SetUp();
    hitSounds[0] = LoadSound("hit0");
    hitSounds[1] = LoadSound("hit1");
    hitSounds[2] = LoadSound("hit2");
    bomb0Sound = LoadSound("bomb0");
    shield0Sound = LoadSound("shield0");
    stageSounds[17] = LoadSound("blocking");
    One().header.facing = 1;
    One().attackKind = 1;
    // Timer 3 is early in the swing, which the guard test relies on.
    One().attackTimer = 3;
  }
  // A strikeable enemy with no contact damage; its strike box is x +- 27,
  // y +- 15.
  static EnemyRecord& Target(float x, float y, int slot = 3) { return PutEnemy(slot, 1, x, y); }
};

TEST_F(MeleeTest, TheBoxStrikesWithEdgesMeeting) {
  struct Case {
    float x, y;
    bool struck;
  };
  // Touching edges count: a target at 755 has its left edge at 755 - 27 = 728, on the box's right
  // edge, while one at 756 leaves a one-pixel gap.
  const Case cases[] = {
      {755.0f, 290.0f, true},  {756.0f, 290.0f, false},   // right edge 728
      {624.0f, 290.0f, true},  {623.0f, 290.0f, false},   // left edge 651
      {700.0f, 311.0f, true},  {700.0f, 312.0f, false},   // bottom edge 296
      {700.0f, 257.0f, true},  {700.0f, 256.0f, false},   // top edge 272
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EnemyRecord& enemy = Target(c.x, c.y);
    Contacts();
    // A strike takes 100 of the 500 HP and starts a 21-frame knock-back at speed 6.
    EXPECT_EQ(enemy.hp, c.struck ? 400 : 500);
    EXPECT_EQ(enemy.knockBackTimer, c.struck ? 21 : 0);
    EXPECT_EQ(enemy.knockBackSpeed, c.struck ? 6.0f : 0.0f);
  }
}

TEST_F(MeleeTest, AStrikeSoundsAndSparksByTheHitKind) {
  Target(700.0f, 290.0f);
  Contacts();
  EXPECT_EQ(CountSounds(Sound("hit0")), 1);
  ASSERT_EQ(ActiveEffects(2), 1);   // the light spark
  // Between the standing box's centre (640 + 38.5) and the target, and
  // between the box's middle height (289 - 5) and the target's.
  EXPECT_FLOAT_EQ(effects[0].header.x, (678.5f + 1400.0f) / 3.0f);
  EXPECT_FLOAT_EQ(effects[0].header.y, (284.0f + 290.0f) / 2.0f);

  // Hit kind 2 changes both the sound and the spark.
  One().meleeHitKind = 2;
  Target(700.0f, 290.0f);
  Contacts();
  EXPECT_EQ(CountSounds(Sound("hit2")), 1);
  EXPECT_EQ(ActiveEffects(3), 1);   // the heavy spark

  // A kill plays the burst instead.
  Target(700.0f, 290.0f).hp = 100;
  Contacts();
  EXPECT_EQ(enemies[3].hp, 0);
  EXPECT_EQ(CountSounds(Sound("bomb0")), 1);
}

TEST_F(MeleeTest, StancesUseTheirOwnBoxes) {
  One().attackBoxFar[1] = 10.0f;   // crouching reaches x 661 only
  One().header.probeAlt = 1;
  EnemyRecord& enemy = Target(700.0f, 290.0f);   // left edge 673
  Contacts();
  EXPECT_EQ(enemy.hp, 500);
  One().header.probeAlt = 0;
  Contacts();
  EXPECT_EQ(enemy.hp, 400);
}

TEST_F(MeleeTest, ARecoveringEnemyIsNotStruckAgain) {
  EnemyRecord& enemy = Target(700.0f, 290.0f);
  Contacts();
  // The second pass finds the knock-back at 21 and skips the enemy; at 10 the strike lands again.
  Contacts();
  EXPECT_EQ(enemy.hp, 400);
  enemy.knockBackTimer = 10;   // the enemy's drawing counts it down
  Contacts();
  EXPECT_EQ(enemy.hp, 300);
}

TEST_F(MeleeTest, AGuardGivesOnlyToLateOrHeavySwings) {
  EnemyRecord& enemy = Target(700.0f, 290.0f);
  // With a stun rule, a strike this early in the swing does neither damage nor stun.
  enemy.stunRule = 10;
  Contacts();   // early in the swing
  EXPECT_EQ(enemy.hp, 500);
  EXPECT_EQ(enemy.stunned, 0);

  One().attackTimer = 5;
  enemy.knockBackTimer = 2;
  Contacts();   // not yet recovered enough
  EXPECT_EQ(enemy.stunned, 0);

  enemy.knockBackTimer = 1;
  // At knock-back 1 and timer 5 the guard stuns instead: no damage, 13 frames of knock-back with
  // no speed, and the player frozen 9 frames with its swing ended.
  Contacts();
  EXPECT_EQ(enemy.hp, 500);
  EXPECT_EQ(enemy.stunned, 1);
  EXPECT_EQ(enemy.knockBackTimer, 13);
  EXPECT_EQ(enemy.knockBackSpeed, 0.0f);
  EXPECT_EQ(One().controlFreeze, 9);
  EXPECT_EQ(One().attackKind, 0);
  EXPECT_EQ(CountSounds(Sound("blocking")), 1);
  EXPECT_EQ(ActiveEffects(8), 1);   // the blocked spark

  // A heavy hitter goes through the guard like any enemy.
  One().attackKind = 1;
  One().attackTimer = 0;
  One().meleeHitKind = 2;
  // Knock-back 10 keeps recovery from blocking this strike.
  enemy.knockBackTimer = 10;
  Contacts();
  EXPECT_EQ(enemy.hp, 400);
  EXPECT_EQ(enemy.stunned, 0);
  EXPECT_EQ(enemy.knockBackTimer, 21);
}

TEST_F(MeleeTest, AnImmuneEnemyOnlyClinksEveryFourthFrame) {
  EnemyRecord& enemy = Target(700.0f, 290.0f);
  enemy.damageMultipliers[0] = 0.0f;
  // Over the eight frames 100 to 107 the enemy clinks twice, once per four frames, and takes no
  // damage or knock-back.
  for (frameCounter = 100; frameCounter < 108; ++frameCounter) Contacts();
  EXPECT_EQ(CountSounds(Sound("shield0")), 2);
  EXPECT_EQ(enemy.hp, 500);
  EXPECT_EQ(enemy.knockBackTimer, 0);
}

TEST_F(MeleeTest, ThePendulumIsNeverStruck) {
  EnemyRecord& pendulum = PutEnemy(3, ENEMY_KIND_PENDULUM, 700.0f, 290.0f);
  Contacts();
  EXPECT_EQ(pendulum.hp, 500);
}

TEST_F(MeleeTest, Member9HealsOnAKillUpToItsMaximum) {
  activeMembers[0] = 9;
  ApplyMembersToPlayers();
  One().header.facing = 1;
  // 15.5 heals 15 when 20 are missing; with 10 missing the heal stops at the maximum, a gain of
  // 10.
  characterMultipliers[9] = 15.5f;
  RosterEntry& m9 = roster[9];
  for (int missing : {20, 10}) {
    m9.hp = m9.maxHp - missing;
    // With 10 HP, one strike kills and so triggers the heal.
    Target(700.0f, 290.0f).hp = 10;
    Contacts();
    EXPECT_EQ(m9.hp, m9.maxHp - missing + (missing == 20 ? 15 : 10));
  }
}

TEST_F(MeleeTest, Member14StrikesRising) {
  activeMembers[0] = 14;
  ApplyMembersToPlayers();
  characterMultipliers[14] = 1.5f;
  // There is no swing: member 14 strikes with its head box only while airborne and rising.
  One().attackKind = 0;
  One().header.airborne = 1;
  One().header.vy = -2.0f;
  // The target's bottom edge, y + 15 = 250, lies four pixels above the head box's top at 254.
  EnemyRecord& enemy = Target(640.0f, 289.0f - 35.0f - 15.0f - 4.0f);   // its bottom 4 above the head box
  Contacts();
  EXPECT_EQ(enemy.hp, 500);
  enemy.header.y += 4.0f;   // bottom edge meets the head box's top
  Contacts();
  // 300 x 1.5 = 450 taken from 500 leaves 50.
  EXPECT_EQ(enemy.hp, 50);   // 300 x 1.5
  EXPECT_EQ(enemy.knockBackTimer, 21);
  EXPECT_EQ(CountSounds(Sound("hit1")), 1);
  // Falling, it does not strike.
  enemy.knockBackTimer = 0;
  One().header.vy = 2.0f;
  Contacts();
  EXPECT_EQ(enemy.hp, 50);
}

TEST_F(MeleeTest, Member16HitsTwiceOnACritical) {
  activeMembers[0] = 16;
  ApplyMembersToPlayers();
  One().header.facing = 1;
  One().attackKind = 1;
  const int damage = One().meleeDamage;
  // A chance of 0 strikes once, while 100 strikes twice and shows spark 7; across both cases hit2
  // plays only once.
  for (float chance : {0.0f, 100.0f}) {
    SCOPED_TRACE(chance);
    characterMultipliers[16] = chance;
    EnemyRecord& enemy = Target(680.0f, 285.0f);
    // 1000 HP keeps the target alive through two hits.
    enemy.hp = 1000;
    Contacts();
    EXPECT_EQ(enemy.hp, 1000 - (chance > 0.0f ? 2 : 1) * damage);
    EXPECT_EQ(ActiveEffects(7), chance > 0.0f ? 1 : 0);
  }
  EXPECT_EQ(CountSounds(Sound("hit2")), 1);
}

class DoorStrikeTest : public MeleeTest {
 protected:
  void SetUp() override {
    MeleeTest::SetUp();
    stageSounds[10] = LoadSound("door1");
    stageSounds[12] = LoadSound("tobirah");
  }
  // Places a door of kind 35000 in object slot 4, at the same spot as the standard target.
  static StageObjectRecord& Door(int state, int hits) {
    StageObjectRecord& door = PutObject(4, 35000, 700.0f, 289.0f, 22.0f, 23.0f);
    door.header.state = static_cast<int8_t>(state);
    door.doorHitsToOpen = hits;
    return door;
  }
};

TEST_F(DoorStrikeTest, HitsWearTheDoorDownTwentyFramesApart) {
  StageObjectRecord& door = Door(DOOR_CLOSED, 3);
  // With 3 hits to open, strikes 1 to 3 count the door down to 0 and strike 4 opens it; the second
  // pass each round falls within the flash and counts nothing.
  for (int strike = 1; strike <= 4; ++strike) {
    SCOPED_TRACE(strike);
    Contacts();
    Contacts();   // within the flash nothing counts
    EXPECT_EQ(door.doorHitsToOpen, strike < 4 ? 3 - strike : 0);
    EXPECT_EQ(door.header.state, strike < 4 ? DOOR_CLOSED : DOOR_OPENING);
    // Clearing the flash here lets the next round's strike count.
    door.doorFlash = 0;   // the door counts its flash down
  }
  EXPECT_EQ(CountSounds(Sound("hit0")), 3);
  EXPECT_EQ(CountSounds(Sound("door1")), 1);
  EXPECT_EQ(door.doorCounter, 0);
}

TEST_F(DoorStrikeTest, SomeDoorsStayShut) {
  struct Case {
    const char* name;
    int stage;
    uint8_t bossRoom;
    uint8_t member4Joined;
    bool opens;
  };
  const Case cases[] = {
      {"stage 301 before member 4 joins", 301, 0, 0, false},
      {"stage 301 after", 301, 0, 1, true},
      {"a boss room", 11, 1, 0, false},
  };
  // At stage 301 the door opens only once member 4 has joined; in a boss room it stays shut.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    currentStage = c.stage;
    bossRoom = c.bossRoom;
    roster[4].joined = c.member4Joined;
    // Zero hits to open, so one strike decides the case.
    StageObjectRecord& door = Door(DOOR_CLOSED, 0);
    Contacts();
    EXPECT_EQ(door.header.state, c.opens ? DOOR_OPENING : DOOR_CLOSED);
  }
}

TEST_F(DoorStrikeTest, ASealedDoorBecomesAClosedOne) {
  StageObjectRecord& door = Door(DOOR_SEALED, 0);
  One().header.probeAlt = 1;   // doors and switches take the airborne box in every stance
  // The crouching box reaches nothing, so a hit on the door can only come from another box.
  One().attackBoxFar[1] = 0.0f;
  Contacts();
  EXPECT_EQ(door.header.state, DOOR_CLOSED);
  // The change starts the door's 20-frame flash.
  EXPECT_EQ(door.doorFlash, 20);
  EXPECT_EQ(CountSounds(Sound("tobirah")), 1);
  // An open door is not struck.
  Door(DOOR_OPEN, 0);
  Contacts();
  EXPECT_EQ(stageObjects[4].header.state, DOOR_OPEN);
}

TEST_F(MeleeTest, RingSwitchesToggleColoursAndBelts) {
  stageSounds[8] = LoadSound("blockswitch");
  struct Case {
    int kind;
    int strikes;
    int colour1;   // switchStates[1] after
    int belts;
  };
  // 34601 toggles switchStates[1]; 34611 toggles the belts between 0 and 1; 34612 steps them 0, 1,
  // 2 and back to 0; 34605 changes neither.
  const Case cases[] = {
      {34601, 1, 1, 0}, {34601, 2, 0, 0}, {34611, 1, 0, 1}, {34611, 2, 0, 0},
      {34612, 2, 0, 2}, {34612, 3, 0, 0}, {34605, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " x" << c.strikes);
    for (int& s : switchStates) s = 0;
    beltsReversed = 0;
    StageObjectRecord& ring = PutObject(4, c.kind, 700.0f, 289.0f, 40.0f, 52.0f);
    for (int k = 0; k < c.strikes; ++k) {
      Contacts();
      // Each strike sets the cooldown to 21; at 11 the pass is skipped, and at 10 the next strike
      // goes through.
      EXPECT_EQ(ring.switchCooldown, 21);
      ring.switchCooldown = 11;
      Contacts();   // not yet
      ring.switchCooldown = 10;
    }
    EXPECT_EQ(switchStates[1], c.colour1);
    EXPECT_EQ(beltsReversed, c.belts);
    for (int s : {0, 2, 3}) EXPECT_EQ(switchStates[s], 0);
  }
  // 1 + 2 + 1 + 2 + 2 + 3 + 1 = 12 strikes, each sounding once, those on 34605 included.
  EXPECT_EQ(CountSounds(Sound("blockswitch")), 12);
}

class DefeatedBodyTest : public ContactFixture {
 protected:
  void SetUp() override {
    ContactFixture::SetUp();
    nakamaSound = LoadSound("nakama");
    screenState = SCREEN_PLAY;
  }
  static EnemyRecord& Body(int kind, int age, float y = 290.0f) {
    // The body stands 40 pixels right of the player at x 680, with a 24 x 40 box.
    EnemyRecord& body = PutEnemy(65, kind, 640.0f + 40.0f, y, 24.0f, 40.0f);
    body.aiClass = AI_CLASS_DEFEATED_BODY;
    body.age = age;
    return body;
  }
};

TEST_F(DefeatedBodyTest, TouchingTheBodyBringsTheMemberIn) {
  // The body reaches 2.1 widths (50.4) to each side: from x 629.6.
  EnemyRecord& body = Body(ENEMY_KIND_TOLKA, 69, 100.0f);
  // At age 69 the body is left alone even though the player touches it.
  Contacts();
  EXPECT_EQ(body.header.state, 1);
  body.age = 70;
  Contacts();   // height is not tested
  // From age 70 a touch collects it: it clears, member 10 joins at full HP, and the message screen
  // opens at timer 0.
  EXPECT_EQ(body.header.state, 0);
  EXPECT_EQ(roster[10].joined, 1);
  EXPECT_EQ(roster[10].hp, roster[10].maxHp);
  EXPECT_EQ(memberUnlocked[10], 1);
  EXPECT_EQ(messageMember, 10);
  EXPECT_EQ(stageBossBeaten[11], 1);
  EXPECT_EQ(screenState, SCREEN_MESSAGE);
  EXPECT_EQ(screenTimer, 0);
  EXPECT_EQ(CountSounds(Sound("nakama")), 1);
}

TEST_F(DefeatedBodyTest, SomeBodiesStay) {
  struct Case {
    const char* name;
    int kind;
    int variant;
    int stage;
    int aiClass;
    bool collected;
  };
  // Each case sets the variant flag, stage and class afresh, and screenState goes back to play,
  // since a collection leaves the message screen.
  const Case cases[] = {
      {"kind 213 in its other form", ENEMY_KIND_DWESKA, 0, 11, 50, false},
      {"kind 213 as the variant boss", ENEMY_KIND_DWESKA, 1, 11, 50, true},
      {"the last rooms", ENEMY_KIND_TOLKA, 0, 2001, 50, false},
      {"another body class", ENEMY_KIND_TOLKA, 0, 11, 51, false},
      {"kind 223 has no member but is collected", ENEMY_KIND_SEMPRA, 0, 11, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screenState = SCREEN_PLAY;
    bossVariantFlag = c.variant;
    currentStage = c.stage;
    EnemyRecord& body = Body(c.kind, 100);
    body.aiClass = static_cast<int8_t>(c.aiClass);
    Contacts();
    EXPECT_EQ(body.header.state, c.collected ? 0 : 1);
    EXPECT_EQ(screenState, c.collected ? SCREEN_MESSAGE : SCREEN_PLAY);
  }
  // After all the cases member 13 has joined and member 23 has not.
  EXPECT_EQ(roster[13].joined, 1);
  EXPECT_EQ(roster[23].joined, 0);
}

// Stage 172's warp into a refill room leaves the players off the stairs, as
// every warp does: a stair mode carried in would find no stairs there.
TEST_F(DefeatedBodyTest, TheRefillWarpLeavesTheStairsBehind) {
  currentStage = 172;
  One().stairMode = 1;
  heldInput[0] = PAD_INPUT_UP;
  // With up held on a class-51 body at the player's position, stage 172 warps to 174.
  EnemyRecord& warp = Body(ENEMY_KIND_TOLKA, 0);
  warp.header.x = One().header.x;
  warp.header.y = One().header.y;
  warp.aiClass = 51;
  warp.hp = 1101;
  Contacts();
  EXPECT_EQ(currentStage, 174);
  EXPECT_EQ(entryKind, ENTRY_AT_LEFT_EDGE);
  EXPECT_EQ(screenState, SCREEN_ROOM_CHANGE);
  // The warp leaves entryFlag at 0.
  EXPECT_EQ(entryFlag, 0);
}

TEST_F(DefeatedBodyTest, PracticeEndsAtTheBodysAge60) {
  bossPractice = 1;
  entryX = 300.0f;
  entryY = 400.0f;
  EnemyRecord& body = Body(ENEMY_KIND_TOLKA, 59, 50.0f);
  // Far from the player, so only the body's age can end the practice.
  body.header.x = 2000.0f;   // no touch needed
  Contacts();
  EXPECT_EQ(screenState, SCREEN_PLAY);
  body.age = 60;
  // At age 60 practice ends by itself: the area card opens at timer 1 and the entry is made at
  // (300, 400) facing right, while the body stays and no member joins.
  Contacts();
  EXPECT_EQ(screenState, SCREEN_AREA_CARD);
  EXPECT_EQ(screenTimer, 1);
  EXPECT_EQ(entryKind, ENTRY_AT_POSITION);
  EXPECT_EQ(entryFacing, 1);
  EXPECT_EQ(leftRoomEntryX, 300.0f);
  EXPECT_EQ(body.header.state, 1);
  EXPECT_EQ(roster[10].joined, 0);
}

}  // namespace
