/*
 * Exercises the per-frame contact pass between the first player and items, treasure, and stage
 * objects such as springs, bumpers, currents, wind, doors and the gap portal. Each test places
 * records through the ContactFixture helpers (PutItem, PutObject, Place), runs Contacts() one or
 * more times, and then reads the shared globals: roster entries, lives, score, counters, effects,
 * the sound log and the stage and screen state. Table-driven tests reset the state they change on
 * every row, because the fixture's globals carry over from one row to the next. Several tests run
 * Contacts() repeatedly to check effects that lag by one pass or repeat on a timer.
 */
#include <gtest/gtest.h>

#include "contact_fixture.h"

namespace {

using namespace playertest;

class ItemContactTest : public ContactFixture {};

TEST_F(ItemContactTest, EachKindOnItsOwnTerms) {
  // Member 0: maxHp 100, gaugeMax 110 at a new game; the pick-up factor 1.
  struct Case {
    const char* name;
    int kind;
    int hp;             // before
    float gauge;
    float subGauge;
    int expectHp;       // after the pass's clamps
    float expectGauge;
    float expectSubGauge;
    int expectLives;
    bool marked;        // the kind's once-per-stage flag
  };
  // Expected values per kind with the pick-up factor at 1: small heal +20 HP, big heal +40, small
  // gauge +14, small sub-gauge +13 and big sub-gauge +54. The big heal from 95 overshoots and is
  // pulled back to maxHp 100 by the clamps at the end of the pass, not by the pickup itself.
  const Case cases[] = {
      {"small heal", ITEM_KIND_SMALL_HEAL, 50, 0, 0, 70, 0, 0, 3, false},
      {"small gauge", ITEM_KIND_SMALL_GAUGE, 50, 0, 0, 50, 14, 0, 3, false},
      {"big heal", ITEM_KIND_BIG_HEAL, 10, 0, 0, 50, 0, 0, 3, true},
      {"big heal capped at maxHp by the pass", ITEM_KIND_BIG_HEAL, 95, 0, 0, 100, 0, 0, 3, true},
      {"big gauge capped at gaugeMax", ITEM_KIND_BIG_GAUGE, 50, 100, 0, 50, 110, 0, 3, false},
      {"extra life", ITEM_KIND_EXTRA_LIFE, 50, 0, 0, 50, 0, 0, 4, true},
      {"small sub-gauge", ITEM_KIND_SMALL_SUB_GAUGE, 50, 0, 0, 50, 0, 13, 3, false},
      {"big sub-gauge", ITEM_KIND_BIG_SUB_GAUGE, 50, 0, 0, 50, 0, 54, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives and the pickup flags are reset on every row, so each kind is judged alone and the
    // extra-life row always starts from 3.
    lives = 3;
    // Clears column 11 of every kind's row, 11 being the fixture's current stage (see the
    // gap-portal test), so that a kind taken on an earlier row does not block this one.
    for (auto& row : stagePickupTaken) row[11] = 0;
    Member().hp = c.hp;
    Member().gauge = c.gauge;
    Member().subGauge = c.subGauge;
    PutItem(0, c.kind, 640.0f, 300.0f);
    Contacts();
    EXPECT_EQ(items[0].header.state, 0);
    EXPECT_EQ(Member().hp, c.expectHp);
    EXPECT_FLOAT_EQ(Member().gauge, c.expectGauge);
    EXPECT_FLOAT_EQ(Member().subGauge, c.expectSubGauge);
    EXPECT_EQ(lives, c.expectLives);
    // PickupFlagIndex returns a negative row for kinds without a once-per-stage flag, and those
    // kinds must leave marked false.
    const int row = PickupFlagIndex(c.kind);
    EXPECT_EQ(row >= 0 && stagePickupTaken[row][11] == 1, c.marked);
  }
}

TEST_F(ItemContactTest, ATakenBigHealIsNotPlacedAgain) {
  Member().hp = 10;
  PutItem(0, ITEM_KIND_BIG_HEAL, 640.0f, 300.0f);
  Contacts();
  EXPECT_EQ(Member().hp, 50);
  // The room is entered again, so the same big heal is spawned once more. Because its stage flag
  // was set by the pickup, no item slot becomes active.
  SpawnUniqueItem(ITEM_KIND_BIG_HEAL, 640.0f, 300.0f, -0.111f);   // the room entered again
  for (const ItemRecord& item : items) EXPECT_EQ(item.header.state, 0);
}

TEST_F(ItemContactTest, RefusalsLeaveTheItemLying) {
  struct Case {
    const char* name;
    int member;
    int kind;
    int hpLevel, gaugeLevel, powerLevel;
  };
  // Level caps: HP up and gauge up are refused at level 5 and power up at level 3. Member 13
  // refuses power up even at level 0. In each case the item stays active and no up-counter moves.
  const Case cases[] = {
      {"HP up at level 5", 0, ITEM_KIND_HP_UP, 5, 0, 0},
      {"gauge up at level 5", 0, ITEM_KIND_GAUGE_UP, 0, 5, 0},
      {"power up at level 3", 0, ITEM_KIND_POWER_UP, 0, 0, 3},
      {"power up for member 13", 13, ITEM_KIND_POWER_UP, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's member is made the active one, so the refusal is judged against that roster
    // entry's levels.
    activeMembers[0] = c.member;
    roster[c.member].hpLevel = c.hpLevel;
    roster[c.member].gaugeLevel = c.gaugeLevel;
    roster[c.member].powerLevel = c.powerLevel;
    roster[c.member].hp = 1;
    PutItem(0, c.kind, 640.0f, 300.0f);
    Contacts();
    EXPECT_EQ(items[0].header.state, 1);
    EXPECT_EQ(hpUpCount + gaugeUpCount + powerUpCount, 0);
  }
}

// HP up raises maxHp by 20 (100 to 120) and refills HP to the new maximum. Team gauge up acts on
// roster entry 5, adding 5 to its gaugeMax and filling its sub-gauge to that value.
TEST_F(ItemContactTest, LevelsRaiseTheMaximaWithinTheirCap) {
  PutItem(0, ITEM_KIND_HP_UP, 640.0f, 300.0f);
  PutItem(1, ITEM_KIND_TEAM_GAUGE_UP, 640.0f, 300.0f);
  Member().hp = 1;
  Contacts();
  EXPECT_EQ(hpUpCount, 1);
  EXPECT_EQ(teamGaugeUpCount, 1);
  EXPECT_EQ(Member().hpLevel, 1);
  EXPECT_EQ(Member().maxHp, 120);
  EXPECT_EQ(Member().hp, 120);
  EXPECT_EQ(roster[5].teamGaugeLevel, 1);
  EXPECT_EQ(roster[5].gaugeMax, baseGauge[5] + 5);
  EXPECT_FLOAT_EQ(roster[5].subGauge, static_cast<float>(baseGauge[5] + 5));

  // A member whose levels would take it past 255 stops there.
  Member().hpLevel = 4;
  // With hpLevel 4 and teamHpLevel 30 the next level would push maxHp past 255, so maxHp stops at
  // 255 and HP is refilled to it.
  Member().teamHpLevel = 30;
  PutItem(0, ITEM_KIND_HP_UP, 640.0f, 300.0f);
  Contacts();
  EXPECT_EQ(Member().hpLevel, 5);
  EXPECT_EQ(Member().maxHp, 255);
  EXPECT_EQ(Member().hp, 255);

  // The power of member 0 widens its gauge without refilling it.
  Member().gauge = 5.0f;
  // The old maximum is kept so the check below can show the +10 without knowing what earlier
  // pickups in this test did.
  const int gaugeMax = Member().gaugeMax;
  PutItem(0, ITEM_KIND_POWER_UP, 640.0f, 300.0f);
  Contacts();
  EXPECT_EQ(powerUpCount, 1);
  EXPECT_EQ(Member().gaugeMax, gaugeMax + 10);
  EXPECT_EQ(Member().gauge, 5.0f);
}

// A full recovery revives a downed member with full HP and refills every gauge; member 0's gauge
// goes from 0 back to gaugeMax.
TEST_F(ItemContactTest, FullRecoveryRevivesTheParty) {
  roster[1].down = 1;
  roster[1].hp = 0;
  roster[0].gauge = 0.0f;
  PutItem(0, ITEM_KIND_FULL_RECOVERY, 640.0f, 300.0f);
  Contacts();
  EXPECT_EQ(roster[1].down, 0);
  EXPECT_EQ(roster[1].hp, roster[1].maxHp);
  EXPECT_FLOAT_EQ(roster[0].gauge, static_cast<float>(roster[0].gaugeMax));
}

TEST_F(ItemContactTest, LivesStopAt99) {
  lives = 99;
  PutItem(0, ITEM_KIND_EXTRA_LIFE, 640.0f, 300.0f);
  Contacts();
  EXPECT_EQ(lives, 99);
}

TEST_F(ItemContactTest, AnItemOutOfReachStays) {
  // The item sits 17 pixels to the right. The player's half-width of 7 and the item's half-width
  // of 10 make the edges meet exactly, and edges that only meet are no touch.
  PutItem(0, ITEM_KIND_SMALL_HEAL, 640.0f + 7.0f + 10.0f, 300.0f);   // edges meet: no touch
  Contacts();
  EXPECT_EQ(items[0].header.state, 1);
}

class TreasureTest : public ContactFixture {};

// Kind 13 is a treasure. It needs worth and treasureSlot set by hand, and it counts in
// treasureCounts[1].
TEST_F(TreasureTest, TakesTheSlotAndScores) {
  stageSounds[9] = LoadSound("gettakara");
  upitemSound = LoadSound("upitem");
  ItemRecord& t = PutItem(0, 13, 640.0f, 300.0f);
  t.worth = 500;
  t.treasureSlot = 112;
  // The slot is marked present first, so the test can check that the pickup rewrites it to taken.
  treasureSlots[112] = TREASURE_SLOT_PRESENT;
  Contacts();
  EXPECT_EQ(items[0].header.state, 0);
  EXPECT_EQ(treasureSlots[112], TREASURE_SLOT_TAKEN);
  EXPECT_EQ(score, 500);
  EXPECT_EQ(treasureCounts[1], 1);
  EXPECT_EQ(nextItemValue, 500);
  EXPECT_EQ(nextItemSlot, 112);
  // Only the treasure sound plays; the extend sound is absent because 500 points cross no extend
  // threshold.
  EXPECT_EQ(CountSounds(Sound("gettakara")), 1);
  EXPECT_EQ(CountSounds(Sound("upitem")), 0);
  // Its worth rises from 30 pixels above it.
  ASSERT_EQ(ActiveEffects(5), 1);
  EXPECT_EQ(effects[0].header.y, 270.0f);
  EXPECT_EQ(effects[0].header.speed, 12.0f);
  EXPECT_EQ(effects[0].accel, -0.6f);
  EXPECT_EQ(effects[0].value, 500);
}

TEST_F(TreasureTest, TwoExtendsPlayOnceAndShowTwoMarkers) {
  upitemSound = LoadSound("upitem");
  // 2999 + 5000 = 7999 crosses both extend thresholds, so lives go from 3 to 5 and the extend
  // sound still plays only once.
  score = 2999;   // the extends at 3000 and 7000
  ItemRecord& t = PutItem(0, 12, 640.0f, 300.0f);
  t.worth = 5000;
  t.treasureSlot = 110;
  Contacts();
  EXPECT_EQ(lives, 5);
  EXPECT_EQ(CountSounds(Sound("upitem")), 1);
  // Each extend adds one marker of kind 6. The markers sit after the worth effect in effects[0],
  // and marker n gets speed 18 + 4n and accel -0.9 - n/5.
  ASSERT_EQ(ActiveEffects(6), 2);
  // Markers from n = 1 down to 0.
  EXPECT_EQ(effects[1].header.speed, 22.0f);
  EXPECT_FLOAT_EQ(effects[1].accel, -0.9f - 1.0f / 5.0f);
  EXPECT_EQ(effects[2].header.speed, 18.0f);
  EXPECT_FLOAT_EQ(effects[2].accel, -0.9f);
}

TEST_F(TreasureTest, HighInTheRoomTheWorthDropsAndComesBack) {
  // With the player and treasure at y 100, the worth effect starts at the item itself and first
  // moves down (speed -8), then comes back up under accel 0.4.
  Place(640.0f, 100.0f);
  ItemRecord& t = PutItem(0, 12, 640.0f, 100.0f);
  t.worth = 100;
  t.treasureSlot = 110;
  Contacts();
  ASSERT_EQ(ActiveEffects(5), 1);
  EXPECT_EQ(effects[0].header.y, 100.0f);
  EXPECT_EQ(effects[0].header.speed, -8.0f);
  EXPECT_EQ(effects[0].accel, 0.4f);
}

TEST_F(TreasureTest, ASlotOutsideTheTableIsNotWritten) {
  ItemRecord& t = PutItem(0, 12, 640.0f, 300.0f);
  t.worth = 100;
  // TREASURE_SLOT_COUNT is one past the table. The pickup still scores and removes the item but
  // leaves treasureSlots untouched.
  t.treasureSlot = TREASURE_SLOT_COUNT;
  Contacts();
  EXPECT_EQ(score, 100);
  EXPECT_EQ(items[0].header.state, 0);
}

class StageObjectContactTest : public ContactFixture {
 protected:
  // Sets jump power 12 and gravity 0.5, the values the spring expectations are built from, and
  // loads the wall-jump sound that bumpers play.
  void SetUp() override {
    ContactFixture::SetUp();
    stageSounds[5] = LoadSound("walljump");
    One().header.jumpPower = 12.0f;
    One().header.gravity = 0.5f;
  }
  // Puts the player in the air with a chosen fall speed, positive being downward, as the spring
  // cases need.
  void Airborne(float fallSpeed) {
    One().header.airborne = 1;
    One().header.fallSpeed = fallSpeed;
  }
};

TEST_F(StageObjectContactTest, SpringsBounceAndBrake) {
  struct Case {
    const char* name;
    int kind;
    float fallSpeed;
    int held;
    float expect;
  };
  // For floor springs (33000 and 33004) at a slow fall, jump held gives -12 x 1.4 = -16.8 and
  // released gives -12 x 0.9. A fall of 10 is braked to 4. Rising at -3 passes a floor spring
  // untouched. The ceiling spring 33001 turns a slow rise into 12 x 0.6 and brakes a fast rise to
  // -10 + 6 - 0.5.
  const Case cases[] = {
      {"falling slowly, jump held", 33000, 5.0f, JUMP, -16.8f},
      {"falling slowly, jump released", 33004, 5.0f, 0, -12.0f * 0.9f},
      {"falling fast is braked", 33000, 10.0f, JUMP, 4.0f},
      {"rising past a floor spring", 33000, -3.0f, 0, -3.0f},
      {"ceiling spring, rising slowly", 33001, -3.0f, 0, 12.0f * 0.6f},
      {"ceiling spring, rising fast", 33001, -10.0f, 0, -10.0f + 6.0f - 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The spring's sound cooldown is cleared so that one row's sound does not suppress the next
    // row's.
    One().springSoundCooldown = 0;
    heldInput[0] = c.held;
    Airborne(c.fallSpeed);
    StageObjectRecord& spring = PutObject(0, c.kind, 640.0f, 315.0f);
    Contacts();
    EXPECT_FLOAT_EQ(One().header.fallSpeed, c.expect);
    // Every case except the rise past a floor spring acts on the player, and an acting spring sets
    // its motionMode to 16.
    const bool gave = c.fallSpeed != -3.0f || c.kind == 33001;
    EXPECT_EQ(spring.motionMode, gave ? 16 : 0);
  }
}

TEST_F(StageObjectContactTest, BumpersPushAndSoundAtMostEveryFiveFrames) {
  // Bumper 33002, placed 20 to the right, sets sidePush to +12; bumper 33003 on the left sets -12.
  StageObjectRecord& bumper = PutObject(0, 33002, 640.0f + 20.0f, 290.0f);
  Contacts();
  EXPECT_EQ(One().sidePush, 12.0f);
  EXPECT_EQ(bumper.motionMode, 16);
  // Held against it: the sound comes back every fifth pass; the animation
  // restarts only once its timer has run down to 11.
  for (int frame = 1; frame <= 10; ++frame) {
    bumper.motionMode -= 1;   // the spring's own drawing counts it down
    Contacts();
    if (frame == 4) {
      EXPECT_EQ(bumper.motionMode, 12);
    }
  }
  EXPECT_EQ(CountSounds(Sound("walljump")), 3);   // passes 0, 5 and 10
  EXPECT_EQ(bumper.motionMode, 16);
  EXPECT_EQ(One().sidePush, 12.0f);

  PutObject(0, 33003, 640.0f - 20.0f, 290.0f);
  Contacts();
  EXPECT_EQ(One().sidePush, -12.0f);
}

// Side push loses 0.5 a pass toward zero and never crosses it: 1.2 becomes 0.7, then 0.2, then 0,
// and -0.5 becomes 0 in one pass.
TEST_F(StageObjectContactTest, SidePushDecays) {
  One().sidePush = 1.2f;
  Contacts();
  EXPECT_FLOAT_EQ(One().sidePush, 0.7f);
  Contacts();
  EXPECT_FLOAT_EQ(One().sidePush, 0.2f);
  Contacts();
  EXPECT_EQ(One().sidePush, 0.0f);
  One().sidePush = -0.5f;
  Contacts();
  EXPECT_EQ(One().sidePush, 0.0f);
}

TEST_F(StageObjectContactTest, CurrentsPushAndSplashOneFrameLater) {
  stageSounds[6] = LoadSound("water1");
  stageSounds[7] = LoadSound("water2");
  struct Case {
    int kind;
    bool airborne;
    float pushX, pushY, fallSpeed;
  };
  // Currents 34000 and 34203 push along x by 3 and 2. The airborne case 34100 and the grounded
  // 34400 push along y by 0.001. The airborne case's fall speed goes from 2 to 2.375. currentLook
  // always takes the kind's last digit.
  const Case cases[] = {
      {34000, false, 3.0f, 0.0f, 0.0f},
      {34203, false, 2.0f, 0.0f, 0.0f},
      {34100, true, 0.0f, 0.001f, 2.0f + 0.375f},
      {34400, false, 0.0f, 0.001f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The push fields are zeroed on every row because the pass does not clear them itself.
    One().currentPushX = One().currentPushY = 0.0f;
    One().header.airborne = c.airborne ? 1 : 0;
    One().header.fallSpeed = c.airborne ? 2.0f : 0.0f;
    StageObjectRecord& current = PutObject(0, c.kind, 640.0f, 290.0f);
    current.angleDeg = 6.0f;
    Contacts();
    EXPECT_FLOAT_EQ(One().currentPushX, c.pushX);
    EXPECT_FLOAT_EQ(One().currentPushY, c.pushY);
    EXPECT_FLOAT_EQ(One().header.fallSpeed, c.fallSpeed);
    EXPECT_EQ(One().currentLook, c.kind % 10);
  }

  // In and out: the water sounds and splashes follow one pass behind.
  One().header.airborne = 0;
  One().inCurrent = One().wasInCurrent = 0;
  One().currentPushX = One().currentPushY = 0.0f;
  // Effects and the sound log are emptied so that the splash and water sounds counted below come
  // only from entering and leaving.
  for (EffectRecord& effect : effects) effect = EffectRecord{};
  SoundLog().clear();
  PutObject(0, 34000, 640.0f, 290.0f).angleDeg = 6.0f;
  Contacts();
  EXPECT_EQ(One().inCurrent, 0);
  // inCurrent becomes 1 only on the second pass, and that is also when water2 plays and a splash
  // of kind 1 with colour variant 3 appears.
  Contacts();
  EXPECT_EQ(One().inCurrent, 1);
  EXPECT_EQ(CountSounds(Sound("water2")), 1);
  EXPECT_EQ(ActiveEffects(1), 1);
  EXPECT_EQ(effects[0].colourVariant, 3);
  // Removing the current still leaves inCurrent at 1 for one pass. It drops to 0 on the following
  // pass, when water1 plays.
  stageObjects[0].header.state = 0;
  Contacts();
  EXPECT_EQ(One().inCurrent, 1);
  Contacts();
  EXPECT_EQ(One().inCurrent, 0);
  EXPECT_EQ(CountSounds(Sound("water1")), 1);
}

TEST_F(StageObjectContactTest, WindLiftsOnlyAtItsOwnKind) {
  // Wind 34500 lifts the player off the ground at -(angle 2 x gravity 0.5 x 1.7) = -1.7.
  PutObject(0, 34500, 640.0f, 290.0f).angleDeg = 2.0f;
  Contacts();
  EXPECT_EQ(One().header.airborne, 1);
  EXPECT_FLOAT_EQ(One().header.fallSpeed, -(2.0f * 0.5f * 1.7f));

  One().header.airborne = 0;
  One().header.fallSpeed = 0.0f;
  // 34501 is another kind: it neither lifts nor harms.
  PutObject(0, 34501, 640.0f, 290.0f).angleDeg = 2.0f;
  Contacts();
  EXPECT_EQ(One().header.airborne, 0);
  EXPECT_EQ(One().header.fallSpeed, 0.0f);
  EXPECT_EQ(Member().hp, Member().maxHp);   // and it does not hurt
}

TEST_F(StageObjectContactTest, DoorsAreEnteredOnlyWhenOpen) {
  // Walks every door state from closed to hidden-open. Only the open and hidden-open states are
  // entered, and the others keep their state and start no transition.
  for (int state = DOOR_CLOSED; state <= DOOR_HIDDEN_OPEN; ++state) {
    SCOPED_TRACE(state);
    doorTransition = 0;
    One().doorCounter = 0;
    Place(640.0f, 280.0f);
    One().header.facing = 0;
    // Door at slot 3, sized 22 by 23, under a player standing at y 280.
    StageObjectRecord& door = PutObject(3, 35100, 640.0f, 300.0f, 22.0f, 23.0f);
    door.header.state = static_cast<int8_t>(state);
    door.header.facing = 1;
    Contacts();
    const bool enters = state == DOOR_OPEN || state == DOOR_HIDDEN_OPEN;
    EXPECT_EQ(doorTransition, enters ? 1 : 0);
    EXPECT_EQ(door.header.state, enters ? DOOR_ENTERED : state);
    if (!enters) continue;
    // Entering sets the door's counter to 6, marks it as entering and turns it to the player's
    // facing of 0.
    EXPECT_EQ(door.doorCounter, 6);
    EXPECT_EQ(door.doorEntering, 1);
    EXPECT_EQ(door.header.facing, 0);
    EXPECT_EQ(One().doorCounter, 1);
    EXPECT_EQ(One().header.y, 292.0f);   // moved down into the doorway
  }
}

TEST_F(StageObjectContactTest, TheGapPortalWorksFromItsAge85) {
  stageSounds[18] = LoadSound("dweskawarp");
  entryX = 100.0f;
  entryY = 200.0f;
  StageObjectRecord& gap = PutObject(0, 36000, 640.0f, 290.0f);
  // At age 84 the portal does nothing: play continues in stage 11.
  gap.age = 84;
  Contacts();
  EXPECT_EQ(screenState, SCREEN_PLAY);
  EXPECT_EQ(currentStage, 11);
  gap.age = 85;
  One().header.facing = 1;
  Contacts();
  // From age 85 the portal moves the player to stage 293 at (2240, 20), keeps the player's facing,
  // saves the previous entry point in the left-room fields, shows the area card and plays the warp
  // sound once.
  EXPECT_EQ(screenState, SCREEN_AREA_CARD);
  EXPECT_EQ(screenTimer, 1);
  EXPECT_EQ(currentStage, 293);
  EXPECT_EQ(entryX, 2240.0f);
  EXPECT_EQ(entryY, 20.0f);
  EXPECT_EQ(entryKind, ENTRY_AT_POSITION);
  EXPECT_EQ(entryFacing, 1);
  EXPECT_EQ(leftRoomEntryX, 100.0f);
  EXPECT_EQ(leftRoomEntryY, 200.0f);
  EXPECT_EQ(CountSounds(Sound("dweskawarp")), 1);
}

}  // namespace
