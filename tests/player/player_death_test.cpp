/*
 * Drives the player's ice fall-out and death through the contact fixture. A live burst in shot
 * slot 7 freezes the player, and StepPlayer or RunPlayerFallOut then moves it through the hang and
 * the sink. Setting the dead flag with a zero death timer starts the death steps, whose effects,
 * knock-out and hand-over the tests check. Every test reads and writes the shared player, shot,
 * item and roster arrays directly, so each case first resets the fields its previous case changed.
 */
#include <gtest/gtest.h>

#include "contact_fixture.h"

namespace {

using namespace playertest;

class FallOutTest : public ContactFixture {
 protected:
  void SetUp() override {
    ContactFixture::SetUp();
    stageSounds[13] = LoadSound("freeze");
    deadSound = LoadSound("dead");
  }
  // Resets shot slot 7 to a fresh record and makes it a live 40 x 40 shot centred on (x, y); the
  // returned reference lets a caller change it further, and the default type is one the freeze
  // cases show freezing.
  static ShotRecord& Burst(float x, float y, int shotType = 22300) {
    ShotRecord& shot = shots[7];
    shot = ShotRecord{};
    shot.header.state = 1;
    shot.header.x = x;
    shot.header.y = y;
    shot.header.hitW = 40.0f;
    shot.header.hitH = 40.0f;
    shot.shotType = shotType;
    return shot;
  }
};

TEST_F(FallOutTest, AnIceBurstFreezesWhoeverItTouches) {
  struct Case {
    const char* name;
    float dx;
    int shotType;
    int invulnerable;
    bool freezes;
  };
  // Within 0.3 x (40 + 22) = 18.6 across.
  const Case cases[] = {
      {"centre", 0.0f, 22300, 0, true},     {"edge inside", 18.5f, 22399, 0, true},
      {"edge outside", 18.75f, 22300, 0, false}, {"another shot", 0.0f, 22400, 0, false},
      {"invulnerable", 0.0f, 22300, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These three are set afresh each case, because a freezing case leaves fallOut 1 and
    // fallOutFrames 0; starting the frames at 7 shows that a freeze zeroes them. The cases also
    // show that types 22300 and 22399 both freeze while 22400 does not.
    One().fallOut = 0;
    One().fallOutFrames = 7;
    One().invulnerableTimer = c.invulnerable;
    Burst(640.0f + c.dx, 289.0f, c.shotType);
    FreezeInIceBursts(One());
    EXPECT_EQ(One().fallOut, c.freezes ? 1 : 0);
    EXPECT_EQ(One().fallOutFrames, c.freezes ? 0 : 7);
    // The burst stays live whether or not it froze the player.
    EXPECT_EQ(shots[7].header.state, 1);
  }
}

TEST_F(FallOutTest, HangsThenSinksThroughTheFloorAndDies) {
  Burst(640.0f, 289.0f);
  const int hp = Member().hp;
  // The freezing step draws the body twice, and each later step once; the
  // body hangs until the fall-out has seen 24 drawn frames.
  StepPlayer(One());
  EXPECT_EQ(One().fallOut, 1);
  EXPECT_EQ(One().fallOutFrames, 2);
  // steps counts every StepPlayer call, the freezing one included; the caps of 100 and 200 end a
  // loop whose body never moves or never dies.
  int steps = 1;
  while (One().header.y == 289.0f && steps < 100) {
    StepPlayer(One());
    ++steps;
  }
  // After step n the body has seen n + 1 drawn frames, so step 25 is the first whose fall-out
  // finds 25 of them; at 0.2 a frame past 24, that step moves y from 289 to 289.2.
  EXPECT_EQ(steps, 25);
  EXPECT_EQ(CountSounds(Sound("freeze")), 1);
  EXPECT_FLOAT_EQ(One().header.y, 289.2f);
  while (One().fallOut != 0 && steps < 200) {
    StepPlayer(One());
    ++steps;
  }
  EXPECT_EQ(One().dead, 1);
  EXPECT_EQ(One().fallOutFrames, 0);
  EXPECT_GT(One().header.y, 550.0f);
  // A fall-out death costs no HP, and the freeze sound played only once over all the steps.
  EXPECT_EQ(Member().hp, hp);
  EXPECT_EQ(CountSounds(Sound("dead")), 1);
  // The next step is the death's: the member is knocked out all the same.
  StepPlayer(One());
  EXPECT_EQ(Member().down, 1);
}

TEST_F(FallOutTest, SinkingSpeedByDrawnFrames) {
  struct Case {
    int frames;
    float sink;
  };
  // Past 24 drawn frames the body sinks 0.2 per frame, capped at 11: 79 frames give (79 - 24) x
  // 0.2 = 11, and 500 frames still give 11.
  for (const Case& c : {Case{0, 0.0f}, Case{23, 0.0f}, Case{24, 0.0f}, Case{25, 0.2f}, Case{26, 0.4f},
                        Case{79, 11.0f}, Case{500, 11.0f}}) {
    // Place puts the body back at y 100 each case, so every sink is measured from the same height.
    Place(640.0f, 100.0f);
    One().fallOut = 1;
    One().fallOutFrames = c.frames;
    RunPlayerFallOut(One());
    EXPECT_EQ(One().header.y, 100.0f + c.sink) << c.frames;
  }
  // Over all seven runs the freeze sound played only once.
  EXPECT_EQ(CountSounds(Sound("freeze")), 1);
}

TEST_F(FallOutTest, AnOpenDoorCatchesTheFrozenBody) {
  One().fallOut = 1;
  // 60 drawn frames put the body well into its sinking.
  One().fallOutFrames = 60;
  // The door sits in object slot 9, 21 pixels below the body's centre.
  StageObjectRecord& door = PutObject(9, 35000, 640.0f, 310.0f, 22.0f, 23.0f);
  door.header.state = DOOR_CLOSED;
  for (int k = 0; k < 3; ++k) RunPlayerFallOut(One());
  EXPECT_EQ(One().fallOut, 1);   // a closed door does not
  door.header.state = DOOR_OPEN;
  RunPlayerFallOut(One());
  EXPECT_EQ(One().fallOut, 0);
  EXPECT_EQ(One().fallOutFrames, 0);
  EXPECT_EQ(door.header.state, DOOR_ENTERED);
  EXPECT_EQ(doorTransition, 1);
}

class DeathTest : public ContactFixture {
 protected:
  void SetUp() override {
    ContactFixture::SetUp();
    // This respawn point is where the paused hand-over cases expect the body back.
    One().respawnX = 300.0f;
    One().respawnY = 200.0f;
  }
  // A set dead flag with a zero timer makes the next StepPlayer run the death's first step.
  static void Die(int slot = 0) {
    players[slot].dead = 1;
    players[slot].deathTimer = 0;
  }
};

TEST_F(DeathTest, TheFirstStepBurstsAndKnocksTheMemberOut) {
  // Each of these is set to a non-zero value so that the first death step can be seen clearing it.
  One().attackKind = 1;
  One().fallOut = 1;
  One().controlFreeze = 4;
  One().sidePush = 3.0f;
  One().header.probeAlt = 1;
  Die();
  StepPlayer(One());
  EXPECT_EQ(ActiveEffects(4), 6);   // stars
  EXPECT_EQ(ActiveEffects(0), 1);   // the explosion
  EXPECT_EQ(roster[0].down, 1);
  EXPECT_EQ(slotDeaths[0], 1);
  EXPECT_EQ(One().deathTimer, 1);
  EXPECT_EQ(One().attackKind, 0);
  EXPECT_EQ(One().fallOut, 0);
  EXPECT_EQ(One().controlFreeze, 0);
  EXPECT_EQ(One().sidePush, 0.0f);
  EXPECT_EQ(One().header.probeAlt, 0);
  StepPlayer(One());
  // The second step neither counts the death again nor adds more stars.
  EXPECT_EQ(slotDeaths[0], 1);   // counted once
  EXPECT_EQ(ActiveEffects(4), 6);
}

TEST_F(DeathTest, InStage550EveryItemGoesBackUp) {
  currentStage = 550;
  PutItem(0, 0, 100.0f, 400.0f).header.onBlock = 1;
  // Record 40 is never placed, yet the reset also moves it to y 64, so the stage-550 reset covers
  // item records that are not in use.
  items[40].header.y = 300.0f;   // a free record too
  Die();
  StepPlayer(One());
  EXPECT_EQ(items[0].header.y, 64.0f);
  EXPECT_EQ(items[0].header.onBlock, 0);
  EXPECT_EQ(items[40].header.y, 64.0f);
}

TEST_F(DeathTest, TheHandOverOnThe32ndStep) {
  struct Case {
    const char* name;
    PlayMode mode;
    int slot;
    int lives;
    bool memberUp;   // member 1 still up
    ScreenState screen;
    int dead;
    PlayMode modeAfter;
  };
  const Case cases[] = {
      {"alone with a member up", PLAY_MODE_FIRST, 0, 3, true, SCREEN_PAUSE, 1, PLAY_MODE_FIRST},
      {"alone, no life, a member up", PLAY_MODE_FIRST, 0, 0, true, SCREEN_PAUSE, 1, PLAY_MODE_FIRST},
      {"alone, a life, nobody up", PLAY_MODE_FIRST, 0, 2, false, SCREEN_PAUSE, 1, PLAY_MODE_FIRST},
      {"alone, nothing left", PLAY_MODE_FIRST, 0, 0, false, SCREEN_GAME_OVER, 0, PLAY_MODE_FIRST},
      {"two players, slot 1 falls", PLAY_MODE_BOTH, 0, 3, true, SCREEN_PLAY, 0, PLAY_MODE_SECOND},
      {"two players, slot 2 falls", PLAY_MODE_BOTH, 1, 0, true, SCREEN_PLAY, 0, PLAY_MODE_FIRST},
      {"two players, nothing left", PLAY_MODE_BOTH, 1, 0, false, SCREEN_GAME_OVER, 0, PLAY_MODE_BOTH},
  };
  // Screen, mode, lives and every member's down flag are reset for each case, and only member 1's
  // flag varies; activeMembers[slot] = 0 puts member 0 in the falling slot.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screenState = SCREEN_PLAY;
    playMode = c.mode;
    lives = c.lives;
    for (RosterEntry& r : roster) r.down = 0;
    roster[1].down = c.memberUp ? 0 : 1;
    activeMembers[c.slot] = 0;
    PlayerRecord& p = players[c.slot];
    p.respawnX = 300.0f;
    p.respawnY = 200.0f;
    Place(640.0f, 289.0f, c.slot);
    p.stairMode = 2;
    Die(c.slot);
    // Thirty-one death steps change neither the screen nor the dead flag; the 32nd step decides.
    for (int k = 0; k < 31; ++k) StepPlayer(p);
    EXPECT_EQ(screenState, SCREEN_PLAY);
    EXPECT_EQ(p.dead, 1);
    StepPlayer(p);
    // Alone, the game pauses with the player still dead, unless there are no lives and nobody up,
    // which ends the game. With two players, the partner of the fallen slot carries on alone (slot
    // 0 leaves PLAY_MODE_SECOND, slot 1 leaves PLAY_MODE_FIRST) unless nobody is up.
    EXPECT_EQ(screenState, c.screen);
    EXPECT_EQ(p.dead, c.dead);
    EXPECT_EQ(playMode, c.modeAfter);
    EXPECT_EQ(lives, c.lives);   // no life is spent here
    const bool paused = c.screen == SCREEN_PAUSE;
    // A pause puts the body at the respawn point and keeps its stair mode; every other outcome
    // leaves it at (640, 289) and clears the stair mode.
    EXPECT_EQ(p.header.x, paused ? 300.0f : 640.0f);
    EXPECT_EQ(p.header.y, paused ? 200.0f : 289.0f);
    EXPECT_EQ(p.stairMode, paused ? 2 : 0);
  }
}

}  // namespace
