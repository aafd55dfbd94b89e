#include <gtest/gtest.h>

#include "contact_fixture.h"
#include "player/player_damage.h"

namespace {

using namespace playertest;

class DamageTest : public ContactFixture {
 protected:
  void SetUp() override {
    ContactFixture::SetUp();
    damage0Sound = LoadSound("damage0");
    deadSound = LoadSound("dead");
    for (float& f : One().damageTakenFactors) f = 1.0f;
  }
  int HpLost() const { return roster[0].maxHp - roster[0].hp; }
};

TEST_F(DamageTest, FactorByDifficultyAndStage) {
  struct Case {
    int difficulty;
    int stage;
    int variant;
    float factor;
  };
  const Case cases[] = {
      {0, 10, 0, 0.7f},          {3, 429, 0, 2.0f},           {1, 430, 0, 1.2f * 1.2f},
      {1, 550, 0, 1.2f * 100.0f}, {2, 590, 0, 1.6f * 100.0f}, {0, 840, 0, 0.7f * 100.0f},
      {0, 679, 0, 0.7f * 1.2f},  {0, 680, 0, 0.7f * 1.35f},   {2, 929, 0, 1.6f * 1.35f},
      {2, 930, 0, 1.6f * 2.4f},  {3, 1001, 1, 2.0f * 100.0f},        {3, 1001, 0, 2.0f * 2.6f},
      {1, 1049, 0, 1.2f * 2.4f}, {3, 1200, 0, 3.0f},          {0, 1300, 0, 0.7f * 1.7f},
      {0, 1499, 0, 0.7f * 1.9f}, {0, 1500, 0, 0.7f * 1.8f},   {0, 1650, 0, 0.7f * 1.9f},
      {0, 1900, 0, 0.7f * 2.1f}, {0, 2010, 0, 0.7f * 2.2f},   {0, 2210, 0, 0.7f},
      {0, 1001, 0, 0.7f * 2.6f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DamageFactorOf(c.difficulty, c.stage, c.variant), c.factor)
        << c.difficulty << " " << c.stage << " " << c.variant;
}

TEST_F(DamageTest, ABulletTakesItsScaledDamageOnceAndStays) {
  // 30 x 0.7 is 21.0 in single precision (20 in double).
  PutBullet(0, 640.0f, 290.0f, 30, 1);
  PutBullet(1, 641.0f, 290.0f, 30, 1);   // the second sees the timer
  Contacts();
  EXPECT_EQ(HpLost(), 21);
  EXPECT_EQ(One().invulnerableTimer, 64);
  EXPECT_EQ(enemyBullets[0].header.state, 1);
  EXPECT_EQ(CountSounds(Sound("damage0")), 1);
  Contacts();
  EXPECT_EQ(HpLost(), 21);

  roster[0].hp = roster[0].maxHp;
  One().invulnerableTimer = 0;
  difficulty = 3;
  currentStage = 1200;
  Contacts();
  EXPECT_EQ(HpLost(), 90);
}

TEST_F(DamageTest, TheKindPicksTheMembersFactor) {
  One().damageTakenFactors[3] = 0.5f;
  PutBullet(0, 640.0f, 290.0f, 40, 3);
  Contacts();
  EXPECT_EQ(HpLost(), 14);   // trunc(0.5 x (40 x 0.7))

  // A kind beyond the eight factors is no hit at all.
  roster[0].hp = roster[0].maxHp;
  One().invulnerableTimer = 0;
  PutBullet(0, 640.0f, 290.0f, 40, 8);
  Contacts();
  EXPECT_EQ(HpLost(), 0);
  EXPECT_EQ(One().invulnerableTimer, 0);
}

TEST_F(DamageTest, CircleAgainstHalfLine) {
  struct Case {
    float px, py, r;
    int touches;
  };
  // The half-line from (0, 0) through (10, 0).
  const Case cases[] = {
      {5.0f, 3.0f, 3.0f, 1},   {5.0f, 3.1f, 3.0f, 0},  {100.0f, 2.0f, 3.0f, 1},   // no end beyond B
      {-2.0f, 0.0f, 2.0f, 1},  {-2.0f, 0.1f, 2.0f, 0}, {-3.0f, -4.0f, 5.0f, 1},   // behind A: the distance to A
  };
  for (const Case& c : cases)
    EXPECT_EQ(CircleTouchesSegment(0.0f, 0.0f, 10.0f, 0.0f, c.px, c.py, c.r), c.touches) << c.px << " " << c.py;
}

TEST_F(DamageTest, LasersHurtAlongTheirLengthFromAge50To117) {
  struct Case {
    const char* name;
    float headX;
    int age;
    bool hurts;
  };
  // Pointing right: the laser runs 412 back to the left of its head. The
  // player's radius is (22 + 52) x 0.8 x 0.25 = 14.8.
  const Case cases[] = {
      {"across the player", 700.0f, 50, true},
      {"last age", 700.0f, 117, true},
      {"too young", 700.0f, 49, false},
      {"too old", 700.0f, 118, false},
      {"player beyond the head", 600.0f, 80, true},
      {"player 20 behind the tail", 640.0f + 412.0f + 20.0f, 80, false},
      {"player 14 behind the tail", 640.0f + 412.0f + 14.0f, 80, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    roster[0].hp = roster[0].maxHp;
    One().invulnerableTimer = 0;
    EnemyBulletRecord& laser = PutBullet(5, c.headX, 289.0f, 30, 1, 34700);
    laser.age = c.age;
    Contacts();
    EXPECT_EQ(HpLost(), c.hurts ? 21 : 0);
  }
}

TEST_F(DamageTest, TwoLasersHitInOneFrameTwoBulletsDoNot) {
  PutBullet(5, 700.0f, 289.0f, 30, 1, 34700).age = 60;
  PutBullet(6, 640.0f, 350.0f, 30, 1, 34750).age = 60;
  enemyBullets[6].angleDeg = -90.0f;   // pointing up through the player
  Contacts();
  EXPECT_EQ(HpLost(), 42);
  // While invulnerable the lasers are not even tested.
  Contacts();
  EXPECT_EQ(HpLost(), 42);
}

TEST_F(DamageTest, HazardsHurtAndDevicesDoNot) {
  PutObject(0, 34600, 640.0f, 290.0f);                 // a ring switch
  PutObject(1, 33000, 640.0f, 290.0f).damage = 50;     // a spring
  Contacts();
  EXPECT_EQ(HpLost(), 0);
  StageObjectRecord& spikes = PutObject(2, 32000, 640.0f, 290.0f);
  spikes.damage = 20;
  spikes.damageKind = 1;
  Contacts();
  EXPECT_EQ(HpLost(), 14);
}

TEST_F(DamageTest, WaterHurtsMembers7And12Only) {
  for (int member : {0, 7, 12}) {
    SCOPED_TRACE(member);
    activeMembers[0] = member;
    ApplyMembersToPlayers();
    roster[member].hp = roster[member].maxHp;
    One().invulnerableTimer = 0;
    PutObject(0, 34100, 640.0f, 290.0f);
    Contacts();
    EXPECT_EQ(roster[member].maxHp - roster[member].hp, member == 0 ? 0 : 10);   // trunc(15 x 0.7)
  }
}

TEST_F(DamageTest, EnemyContactBoxesByKindAndPose) {
  // The player's contact box is x 633..647, y 272..312.
  struct Case {
    const char* name;
    int kind;
    int frame;
    float xSpeed;
    float x, y;
    bool hurts;
  };
  const Case cases[] = {
      {"plain box, edges apart", 39, 0, 0.0f, 667.0f, 290.0f, false},
      {"kind 40 reaches 1.05 widths", 40, 0, 0.0f, 667.0f, 290.0f, true},
      {"kind 4 at frame 14 lowers its top", 4, 14, 0.0f, 640.0f, 320.0f, false},
      {"kind 4 at another frame", 4, 13, 0.0f, 640.0f, 320.0f, true},
      {"kind 2 reaches up", 2, 0, 0.0f, 640.0f, 335.0f, true},
      {"kind 1 does not", 1, 0, 0.0f, 640.0f, 335.0f, false},
      {"kind 31 lunging right", 31, 12, 1.0f, 600.0f, 290.0f, true},
      {"kind 31 lunging left", 31, 12, -1.0f, 600.0f, 290.0f, false},
      {"kind 31 between lunges", 31, 11, 1.0f, 600.0f, 290.0f, false},
      {"kind 35 lunging right", 35, 9, 0.0f, 570.0f, 290.0f, true},
      {"kind 35 before its lunge", 35, 8, 0.0f, 570.0f, 290.0f, false},
      {"kind 43 never hurts", 43, 0, 0.0f, 640.0f, 290.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    roster[0].hp = roster[0].maxHp;
    One().invulnerableTimer = 0;
    EnemyRecord& enemy = PutEnemy(3, c.kind, c.x, c.y);
    enemy.header.animFrame = c.frame;
    enemy.xSpeed = c.xSpeed;
    enemy.contactDamage = 20;
    Contacts();
    EXPECT_EQ(HpLost(), c.hurts ? 14 : 0);
  }
  // No contact damage from an enemy without it, nor for a member immune to it.
  roster[0].hp = roster[0].maxHp;
  One().invulnerableTimer = 0;
  PutEnemy(3, 1, 640.0f, 290.0f).contactDamage = 0;
  Contacts();
  EXPECT_EQ(HpLost(), 0);
  enemies[3].contactDamage = 20;
  One().damageTakenFactors[0] = 0.0f;
  Contacts();
  EXPECT_EQ(HpLost(), 0);
}

TEST_F(DamageTest, TheEndOfThePassClampsAndStartsDeaths) {
  roster[0].hp = roster[0].maxHp + 30;
  roster[0].gauge = -3.0f;
  roster[0].subGauge = 500.0f;
  Contacts();
  EXPECT_EQ(roster[0].hp, roster[0].maxHp);
  EXPECT_EQ(roster[0].gauge, 0.0f);
  EXPECT_EQ(roster[0].subGauge, static_cast<float>(roster[0].gaugeMax));
  EXPECT_EQ(One().dead, 0);

  // Below the room on stairs the control steps the player back; off stairs
  // it dies with HP left.
  Place(640.0f, 551.0f);
  One().stairMode = 1;
  Contacts();
  EXPECT_EQ(One().dead, 0);
  One().stairMode = 0;
  Contacts();
  EXPECT_EQ(One().dead, 1);
  EXPECT_EQ(One().deathTimer, 0);
  EXPECT_EQ(One().invulnerableTimer, 64);
  EXPECT_EQ(CountSounds(Sound("dead")), 1);
  EXPECT_EQ(roster[0].hp, roster[0].maxHp);

  // A deadly cell or a drain left no HP: the death starts without a sound.
  One().dead = 0;
  Place(640.0f, 289.0f);
  roster[0].hp = 0;
  Contacts();
  EXPECT_EQ(One().dead, 1);
  EXPECT_EQ(CountSounds(Sound("dead")), 1);
}

TEST_F(DamageTest, AKillingHitEndsTheEnemyStep) {
  roster[0].hp = 10;
  PutEnemy(2, 1, 640.0f, 290.0f).contactDamage = 20;
  EnemyRecord& next = PutEnemy(3, 1, 660.0f, 290.0f);
  One().attackKind = 1;   // a swing that would strike the next enemy
  Contacts();
  EXPECT_EQ(roster[0].hp, 0);
  EXPECT_EQ(One().dead, 1);
  EXPECT_EQ(next.hp, 500);
  EXPECT_EQ(CountSounds(Sound("dead")), 1);
}

}  // namespace

namespace {

// The measuring runs' invulnerable players: a hit still makes them flicker
// and sound, but takes no HP; a fall below the room puts them back at their
// respawn point instead of killing them.
TEST_F(DamageTest, InvulnerablePlayersLoseNoHpAndComeBackFromAFall) {
  invulnerablePlayers = 1;
  PutBullet(0, 640.0f, 290.0f, 30, 1);
  Contacts();
  EXPECT_EQ(HpLost(), 0);
  EXPECT_EQ(One().invulnerableTimer, 64);
  EXPECT_EQ(CountSounds(Sound("damage0")), 1);

  enemyBullets[0].header.state = 0;
  One().respawnX = 700.0f;
  One().respawnY = 300.0f;
  Place(640.0f, 551.0f);
  One().header.fallSpeed = 9.0f;
  Contacts();
  EXPECT_EQ(One().dead, 0);
  EXPECT_EQ(One().header.x, 700.0f);
  EXPECT_EQ(One().header.y, 300.0f);
  EXPECT_EQ(One().header.fallSpeed, 0.0f);
  EXPECT_EQ(CountSounds(Sound("dead")), 0);
  invulnerablePlayers = 0;
}

// HP taken without a hit (a deadly cell or a crusher zeroes it) brings an
// invulnerable player back to the respawn point with its HP whole; without
// the flag the same pass is a death.
TEST_F(DamageTest, InvulnerablePlayersComeBackFromWhatZeroesTheirHp) {
  for (const uint8_t invulnerable : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(invulnerable));
    invulnerablePlayers = invulnerable;
    One().dead = 0;
    One().respawnX = 700.0f;
    One().respawnY = 300.0f;
    Place(640.0f, 290.0f);
    roster[0].hp = 0;
    Contacts();
    EXPECT_EQ(One().dead, invulnerable ? 0 : 1);
    EXPECT_EQ(roster[0].hp, invulnerable ? roster[0].maxHp : 0);
    EXPECT_EQ(One().header.x, invulnerable ? 700.0f : 640.0f);
  }
  invulnerablePlayers = 0;
}

}  // namespace
