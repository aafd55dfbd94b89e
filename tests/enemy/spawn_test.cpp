/*
 * Checks the enemy kind table and the spawn routine. A local copy of the spawn interface's table
 * is compared row by row with FindEnemyKind and the sheet and damage lookups. Sheet variants,
 * colour damage and boss rows are then probed kind by kind. The SpawnTest cases call the fixture's
 * Spawn into EnemyFixture's room and read back slot choice, position, hit points, start state,
 * direction of travel, kept fields and damage multipliers. The last cases exercise the player
 * angle and distance helpers and the bullet placed at the ring cursor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "enemy/enemy_bullets.h"
#include "enemy/enemy_kinds.h"
#include "enemy_fixture.h"
#include "world/resources.h"

namespace {

using enemytest::EnemyFixture;
using enemytest::SpawnValues;

// The spawn table as the world's spawn interface states it: kind, cell,
// hit box, the sheet of variant 0, frames and the contact damage of
// variant 0 (or the only one).
struct SpawnTableRow {
  int kind;
  int drawW, drawH;
  float hitW, hitH;
  // Compared by string content, not pointer, with the file of EnemyKindSheet for variant 0.
  const char* sheet;
  int frames;
  // Variant 0's value from EnemyKindContactDamage; some families raise it for higher variants, as
  // ContactDamageByColourVariant shows.
  int damage;
};

// Kinds run in ascending order with gaps; a gap kind must have no row, and UnknownKindTakesNoSlot
// spawns some of them. Kind 49's zero sizes are table values; InvisibleEmitterCannotBeTouched
// shows that spawning gives it -60 instead.
constexpr SpawnTableRow spawnTable[] = {
    {1, 64, 64, 28, 28, "gr\\kedama1.bmp", 4, 15},
    {2, 32, 32, 14, 14, "gr\\kedamam1.bmp", 4, 20},
    {3, 128, 128, 58, 58, "gr\\kedamabig1.bmp", 4, 30},
    {4, 64, 64, 22, 52, "gr\\ribbonyouseim1.bmp", 9, 18},
    {5, 64, 64, 22, 52, "gr\\maidyouseim1.bmp", 9, 22},
    {7, 128, 128, 20, 54, "gr\\ulvanzako.bmp", 7, 21},
    {8, 128, 128, 22, 52, "gr\\dopal.bmp", 7, 23},
    {9, 128, 128, 22, 52, "gr\\kesh.bmp", 7, 23},
    {13, 128, 128, 22, 52, "gr\\tarvik.bmp", 7, 28},
    {14, 128, 128, 22, 52, "gr\\greveo.bmp", 7, 28},
    {19, 128, 128, 22, 52, "gr\\malko.bmp", 12, 36},
    {23, 64, 64, 38, 38, "gr\\yuurei1.bmp", 4, 30},
    {25, 128, 128, 40, 40, "gr\\karasu.bmp", 4, 20},
    {26, 128, 128, 22, 52, "gr\\plom.bmp", 3, 35},
    {27, 128, 128, 22, 50, "gr\\elvo.bmp", 1, 24},
    {28, 64, 64, 36, 36, "gr\\haridama.bmp", 1, 18},
    {29, 128, 128, 22, 52, "gr\\ulvan.bmp", 14, 25},
    {30, 128, 128, 22, 52, "gr\\kesabo.bmp", 14, 25},
    {31, 128, 128, 22, 52, "gr\\dorvann.bmp", 14, 35},
    {32, 128, 128, 22, 52, "gr\\skelo.bmp", 14, 25},
    {33, 128, 128, 22, 52, "gr\\ombrit.bmp", 14, 30},
    {34, 128, 128, 22, 52, "gr\\fask.bmp", 18, 35},
    {35, 128, 128, 22, 52, "gr\\prisk.bmp", 15, 50},
    {36, 128, 128, 22, 52, "gr\\harveo.bmp", 14, 40},
    {39, 64, 64, 64, 64, "block\\kooria.bmp", 2, 40},
    {40, 64, 64, 30, 50, "block\\koorib.bmp", 2, 40},
    {43, 16, 512, 0, 0, "block\\furikob.bmp", 1, 0},
    {45, 128, 128, 22, 52, "gr\\dweska8p.bmp", 15, 40},
    {49, 0, 0, 0, 0, "gr\\toumei.bmp", 1, 0},
    {50, 128, 128, 11, 52, "gr\\zorp16p.bmp", 17, 40},
    {96, 128, 128, 22, 52, "gr\\frix.bmp", 7, 23},
    {103, 128, 128, 22, 52, "gr\\kesabo.bmp", 17, 25},
    {111, 128, 128, 22, 52, "gr\\vub.bmp", 17, 25},
    {115, 128, 128, 22, 52, "gr\\nuro.bmp", 17, 30},
    {116, 128, 128, 22, 52, "gr\\pirlax16p.bmp", 17, 30},
    {120, 128, 128, 22, 52, "gr\\quesna.bmp", 17, 30},
    {121, 128, 128, 22, 52, "gr\\ulm.bmp", 17, 35},
    {130, 128, 128, 22, 52, "gr\\vesp.bmp", 17, 25},
    {131, 128, 128, 22, 52, "gr\\trodan.bmp", 17, 25},
    {132, 128, 128, 22, 52, "gr\\jalvenor.bmp", 17, 25},
    {133, 128, 128, 22, 52, "gr\\prakel.bmp", 17, 25},
    {134, 128, 128, -128, -128, "effect\\doora.bmp", 8, 0},
    {210, 128, 128, 22, 52, "gr\\tolka.bmp", 17, 25},
    {211, 128, 128, 22, 52, "gr\\vub.bmp", 17, 25},
    {212, 128, 128, 22, 52, "gr\\zorp16p.bmp", 17, 40},
    {213, 128, 128, 22, 52, "gr\\dweska8p.bmp", 15, 40},
    {214, 128, 128, 22, 52, "gr\\falbo.bmp", 18, 35},
    {215, 128, 128, 22, 52, "gr\\nuro.bmp", 17, 30},
    {216, 128, 128, 22, 52, "gr\\pirlax16p.bmp", 17, 30},
    {217, 128, 128, 22, 52, "gr\\vosta.bmp", 17, 35},
    {218, 128, 128, 22, 52, "gr\\lentro.bmp", 17, 35},
    {219, 128, 128, 22, 52, "gr\\brel.bmp", 17, 40},
    {220, 128, 128, 22, 52, "gr\\quesna.bmp", 17, 30},
    {221, 128, 128, 22, 52, "gr\\ulm.bmp", 17, 35},
    {222, 128, 128, 22, 52, "gr\\dirko9p.bmp", 17, 30},
    {223, 128, 128, 22, 52, "gr\\sempra32p.bmp", 17, 40},
    {224, 128, 128, 22, 52, "gr\\tivolk5p.bmp", 17, 35},
    {1120, 128, 128, 22, 52, "gr\\kobrin.bmp", 4, 24},
    {1121, 128, 128, 22, 52, "gr\\snuvel.bmp", 4, 24},
    {1122, 128, 128, 22, 52, "gr\\vartolin.bmp", 4, 24},
};

TEST(EnemyKindTable, AgreesWithTheSpawnInterfacesTable) {
  // Equal counts plus a match for every listed kind mean the real table holds no extra kinds.
  EXPECT_EQ(EnemyKindRowCount(), static_cast<int>(std::size(spawnTable)));
  for (const SpawnTableRow& expected : spawnTable) {
    SCOPED_TRACE(expected.kind);
    const EnemyKindRow* row = FindEnemyKind(expected.kind);
    // ASSERT ends this row's checks before the null row would be dereferenced.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->drawW, expected.drawW);
    EXPECT_EQ(row->drawH, expected.drawH);
    EXPECT_EQ(row->hitW, expected.hitW);
    EXPECT_EQ(row->hitH, expected.hitH);
    EXPECT_STREQ(EnemyKindSheet(*row, 0).file, expected.sheet);
    EXPECT_EQ(row->frameCount, expected.frames);
    EXPECT_EQ(EnemyKindContactDamage(*row, 0), expected.damage);
  }
}

TEST(EnemyKindTable, SheetsAreTheLoadedHandleArraysOfTheirFiles) {
  // A family's sheet v is the file numbered v + 1, and each sheet points at
  // its own handle array with the cells the file is cut into.
  const struct {
    int kind, variant;
    const int* cells;
    int count;
    const char* file;
  } cases[] = {
      {1, 7, sheetKedama[7], 4, "gr\\kedama8.bmp"},      {2, 3, sheetKedamam[3], 4, "gr\\kedamam4.bmp"},
      {3, 2, sheetKedamabig[2], 4, "gr\\kedamabig3.bmp"}, {4, 5, sheetRibbonyouseim[5], 28, "gr\\ribbonyouseim6.bmp"},
      {5, 0, sheetMaidyouseim[0], 28, "gr\\maidyouseim1.bmp"}, {23, 3, sheetYuurei[3], 4, "gr\\yuurei4.bmp"},
      {8, 5, sheetDopal, 17, "gr\\dopal.bmp"},            {223, 0, sheetSempra32p, 19, "gr\\sempra32p.bmp"},
      {131, 0, sheetTrodan, 5, "gr\\trodan.bmp"},         {134, 0, sheetDoor[0], 8, "effect\\doora.bmp"},
      // A variant outside the family shows variant 0.
      {1, 8, sheetKedama[0], 4, "gr\\kedama1.bmp"},       {3, 3, sheetKedamabig[0], 4, "gr\\kedamabig1.bmp"},
      {23, -1, sheetYuurei[0], 4, "gr\\yuurei1.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " variant " << c.variant);
    const EnemySheet& sheet = EnemyKindSheet(*FindEnemyKind(c.kind), c.variant);
    // Compared by pointer: the sheet must refer to the loaded handle array itself.
    EXPECT_EQ(sheet.cells, c.cells);
    EXPECT_EQ(sheet.count, c.count);
    EXPECT_STREQ(sheet.file, c.file);
  }
}

// Kind 1 climbs from 15 to 24 at variant 4 and to 35 at 7. Kinds 2, 23 and 8 keep one value for
// the variants tried.
TEST(EnemyKindTable, ContactDamageByColourVariant) {
  const struct {
    int kind, variant, damage;
  } cases[] = {{1, 3, 15}, {1, 4, 24}, {1, 6, 24}, {1, 7, 35}, {3, 1, 30}, {3, 2, 40}, {4, 3, 18},
               {4, 4, 25}, {5, 3, 22}, {5, 7, 32}, {2, 7, 20}, {23, 2, 30}, {8, 3, 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " variant " << c.variant);
    EXPECT_EQ(EnemyKindContactDamage(*FindEnemyKind(c.kind), c.variant), c.damage);
  }
}

TEST(EnemyKindTable, BossesStandForTheirMembers) {
  // Covers every listed kind, since the highest is 1122.
  for (int kind = 0; kind < 1200; ++kind) {
    const EnemyKindRow* row = FindEnemyKind(kind);
    if (row == nullptr) continue;
    SCOPED_TRACE(kind);
    EXPECT_EQ(row->animation == ANIMATION_BOSS && kind != 50, IsBossKind(kind));
    if (!IsBossKind(kind)) continue;
    // Members are numbered from the kind: kind 29 gives member 2 and kind 210 gives member 10.
    EXPECT_EQ(row->bossMember, kind <= 36 ? kind - 27 : kind - 200);
    EXPECT_EQ(row->dropClass, kind == 223 ? DROP_CLASS_NONE : 17);
  }
}

class SpawnTest : public EnemyFixture {};

TEST_F(SpawnTest, UnknownKindTakesNoSlot) {
  Spawn({.kind = 8});
  // The first spawn into the fresh room takes slot 1.
  ASSERT_EQ(lastEnemyIndex, 1);
  for (int kind : {0, 6, 10, 38, 44, 225, 1119, 1123, -1}) {
    SCOPED_TRACE(kind);
    Spawn({.kind = kind});
    EXPECT_EQ(lastEnemyIndex, 1);
    // Slot 2 stays empty after each unknown kind, and the last index stays at 1.
    EXPECT_EQ(enemies[2].header.state, 0);
  }
}

TEST_F(SpawnTest, KindGivesCellHitBoxSheetFramesAndDamage) {
  const EnemyRecord& e = Spawn({.x = 100.0f, .y = 200.0f, .kind = 8, .animDivisor = 5, .aiClass = 4});
  EXPECT_EQ(e.slot, 1);
  // The spawn point is the corner of a square of side hitW.
  EXPECT_EQ(e.header.x, 111.0f);
  EXPECT_EQ(e.header.y, 211.0f);
  EXPECT_EQ(e.header.drawW, 128);
  EXPECT_EQ(e.header.drawH, 128);
  EXPECT_EQ(e.header.hitW, 22.0f);
  EXPECT_EQ(e.header.hitH, 52.0f);
  EXPECT_EQ(e.header.graphics, sheetDopal);
  EXPECT_EQ(e.header.frameCount, 7);
  EXPECT_EQ(e.header.animDivisor, 5);
  EXPECT_EQ(e.contactDamage, 23);
  EXPECT_EQ(e.aiClass, 4);
  EXPECT_EQ(e.header.state, ENEMY_STATE_WAITING);

  const EnemyRecord& fuzz = Spawn({.x = 100.0f, .y = 200.0f, .kind = 1, .variant = 7});
  EXPECT_EQ(fuzz.header.graphics, sheetKedama[7]);
  EXPECT_EQ(fuzz.contactDamage, 35);
  // Kind 1 has hitW 28, so 100 + 14 = 114.
  EXPECT_EQ(fuzz.header.x, 114.0f);
  EXPECT_EQ(fuzz.header.y, 214.0f);
}

TEST_F(SpawnTest, SlotsFollowTheLastEnemyAndWrapBelow127) {
  lastEnemyIndex = 126;
  Spawn({.kind = 4});
  // Starting from 126 the next spawn goes to slot 0, not 127.
  EXPECT_EQ(lastEnemyIndex, 0);
  enemies[1].header.state = ENEMY_STATE_ACTIVE;
  enemies[2].header.state = ENEMY_STATE_VANISHED;   // fading: free to take
  Spawn({.kind = 4});
  // Slot 1 is skipped as active and vanished slot 2 is taken.
  EXPECT_EQ(lastEnemyIndex, 2);
  EXPECT_EQ(enemies[2].slot, 2);
}

TEST_F(SpawnTest, MembersOutsideTheRoomOnceTheyJoined) {
  const struct {
    int kind, member;
    bool outside;
  } cases[] = {{115, 15, true}, {115, 16, true}, {116, 15, true}, {116, 16, true}, {120, 20, true},
               {120, 15, false}, {121, 21, true}, {121, 20, false}, {115, 20, false}, {103, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " member " << c.member);
    // Clears every joined flag so only this case's member counts.
    for (RosterEntry& r : roster) r.joined = 0;
    roster[c.member].joined = 1;
    const int before = lastEnemyIndex;
    const EnemyRecord& e = Spawn({.x = 500.0f, .kind = c.kind});
    EXPECT_NE(lastEnemyIndex, before);   // the slot is taken either way
    // The x offset of 11 comes from hitW 22 of these kinds, added both to the given 500 and to
    // -640.
    EXPECT_EQ(e.header.x, (c.outside ? -640.0f : 500.0f) + 11.0f);
  }
}

TEST_F(SpawnTest, HitPointsAtTheEasiestDifficulty) {
  const struct {
    int given, easy;
  } cases[] = {{1, 0}, {3, 2}, {10, 6}, {70, 48}, {100, 69}, {1111, 777}, {3000, 2099}, {0, 0}, {-5, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    difficulty = 0;
    EXPECT_EQ(Spawn({.hitPoints = c.given}).hp, c.easy);
    // Every higher difficulty keeps the given hit points.
    for (uint8_t d : {1, 2, 3}) {
      difficulty = d;
      EXPECT_EQ(Spawn({.hitPoints = c.given}).hp, c.given);
    }
  }
}

// Only 111.1f itself activates at once; 111.0 and 111.2 both leave the enemy waiting.
TEST_F(SpawnTest, ActiveAtOnceOnlyForExactly111Point1) {
  EXPECT_EQ(Spawn({.x = 50000.0f, .maxXSpeed = 111.1f}).header.state, ENEMY_STATE_ACTIVE);
  EXPECT_EQ(Spawn({.x = 50000.0f, .maxXSpeed = 111.0f}).header.state, ENEMY_STATE_WAITING);
  EXPECT_EQ(Spawn({.x = 50000.0f, .maxXSpeed = 111.2f}).header.state, ENEMY_STATE_WAITING);
}

// With wave mode 1, kinds 19 and 26 start active with age 130 and fadeTimer 16; with wave mode 0
// they start waiting with both at 0.
TEST_F(SpawnTest, EntranceKindsWithWaveModeOneStartMidEntrance) {
  for (int kind : {19, 26}) {
    SCOPED_TRACE(kind);
    const EnemyRecord& mid = Spawn({.x = 50000.0f, .kind = kind, .waveMode = 1});
    EXPECT_EQ(mid.header.state, ENEMY_STATE_ACTIVE);
    EXPECT_EQ(mid.age, 130);
    EXPECT_EQ(mid.fadeTimer, 16);
    const EnemyRecord& plain = Spawn({.x = 50000.0f, .kind = kind, .waveMode = 0});
    EXPECT_EQ(plain.header.state, ENEMY_STATE_WAITING);
    EXPECT_EQ(plain.age, 0);
    EXPECT_EQ(plain.fadeTimer, 0);
  }
  // Other kinds take wave mode 1 as a wave only.
  EXPECT_EQ(Spawn({.x = 50000.0f, .kind = 8, .waveMode = 1}).header.state, ENEMY_STATE_WAITING);
}

TEST_F(SpawnTest, SpeedHeadsTowardTheTargetPlayerOfTheSlot) {
  // The enemy's centre is at 611; slot 1's player stands at 611 + dx.
  const struct {
    float playerX;
    int aiClass;
    float xSpeed, xAccel;
    float wantSpeed, wantAccel;
  } cases[] = {
      {611.0f, 0, 3.0f, 0.1f, 3.0f, 0.1f},     // level: as given
      {610.0f, 0, 3.0f, 0.1f, -3.0f, -0.1f},   // 1 px to the left: flipped
      {700.0f, 0, -3.0f, 0.1f, -3.0f, -0.1f},  // a negative speed turns its acceleration
      {610.0f, 33, 3.0f, 0.1f, 3.0f, 0.1f},    // fliers that aim themselves keep theirs
      {610.0f, 34, -3.0f, 0.1f, -3.0f, -0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.playerX << " class " << c.aiClass);
    PlacePlayer(0, c.playerX, 293.0f);
    const EnemyRecord& e = Spawn({.aiClass = c.aiClass, .xSpeed = c.xSpeed, .xAccel = c.xAccel});
    // Classes 33 and 34 keep their speed whatever side the player stands on. In every case the
    // acceleration takes the speed's sign: -3 with 0.1 gives -0.1 even with the player to the
    // right.
    EXPECT_EQ(e.xSpeed, c.wantSpeed);
    EXPECT_EQ(e.xAccel, c.wantAccel);
  }
}

TEST_F(SpawnTest, TheTargetPlayerIsTheSlotsPreviousOccupants) {
  // The slot's last enemy aimed at player slot 2, who stands to the left.
  enemies[1].targetPlayer = 1;
  PlacePlayer(0, 900.0f, 293.0f);
  PlacePlayer(1, 100.0f, 293.0f);
  // Spawn takes slot 1 and its target 1 picks the player at x 100, left of centre 611, so the
  // speed flips.
  EXPECT_EQ(Spawn({.xSpeed = 2.0f}).xSpeed, -2.0f);
  // A slot never used aims at slot 1, to the right.
  EXPECT_EQ(Spawn({.xSpeed = 2.0f}).xSpeed, 2.0f);
}

TEST_F(SpawnTest, FieldsTheSpawnDoesNotWriteKeepTheSlotsValues) {
  EnemyRecord& old = enemies[1];
  old.header.vx = 4.5f;
  old.header.vy = -1.5f;
  old.attackPoseTimer = 7;
  old.forcedFrame = 3;
  old.patternPhase = 40;
  old.dodgeSide = -1;
  old.hitFlash = 2;
  old.knockBackTimer = 9;
  old.holdMode = 2;
  old.dodgeSpeed = 3.0f;
  // An empty spawn lands in slot 1, the record set up above.
  const EnemyRecord& e = Spawn({});
  EXPECT_EQ(e.header.vx, 4.5f);
  EXPECT_EQ(e.header.vy, -1.5f);
  EXPECT_EQ(e.attackPoseTimer, 7);
  EXPECT_EQ(e.dodgeSide, -1);
  // What the spawn starts afresh.
  EXPECT_EQ(e.forcedFrame, 0);
  EXPECT_EQ(e.patternPhase, 0);
  EXPECT_EQ(e.hitFlash, 0);
  EXPECT_EQ(e.knockBackTimer, 0);
  EXPECT_EQ(e.holdMode, 0);
  EXPECT_EQ(e.dodgeSpeed, 0.0f);
}

TEST_F(SpawnTest, DamageMultipliersByKind) {
  const struct {
    int kind, variant;
    uint8_t difficulty;
    float m[8];
    float knockBack;
  } cases[] = {
      {1, 7, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 1.0f},   // the strongest colour is immune
      {1, 4, 1, {1, 1, 1, 1, 1, 1, 1, 1}, 1.0f},
      {3, 2, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 1.0f},
      {3, 1, 1, {1, 1, 1, 1, 1, 1, 1, 1}, 1.0f},
      {13, 0, 1, {1, 1, 1, 5, 1, 1, 1, 1}, 1.0f},
      {30, 0, 1, {1, 1.1f, 5.0f, 0.4f, 1.1f, 1.1f, 1.1f, 1.1f}, 1.0f},
      {30, 0, 2, {1, 1.1f, 3.7f, 0.4f, 1.1f, 1.1f, 1.1f, 1.1f}, 1.0f},
      {30, 0, 3, {1, 1.1f, 2.4f, 0.4f, 1.1f, 1.1f, 1.1f, 1.1f}, 1.0f},
      {211, 0, 3, {1, 1.1f, 3.0f, 0.4f, 1.1f, 1.1f, 1.1f, 1.1f}, 1.0f},
      {40, 0, 1, {1, 0, 10, 0, 1, 1, 1, 1}, 0.0f},
      {49, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 1.0f},
      {1121, 0, 1, {1, 0, 1, 1, 1, 1, 1, 1}, 0.3f},
      {218, 0, 1, {0.58f, 0.65f, 0.3f, 0.7f, 0.7f, 0.26f, 0.7f, 0.7f}, 1.0f},
      {224, 0, 1, {0.6f, 0.8f, 1.0f, 0.6f, 0.8f, 0.6f, 0.8f, 0.8f}, 0.0f},
      {50, 0, 1, {1, 1, 1, 1, 1, 1, 1, 1}, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " difficulty " << int{c.difficulty});
    difficulty = c.difficulty;
    // hardLevel follows difficulty minus 1, floored at 0. Kind 30's element 2 therefore drops by
    // 1.3 per level: 5.0, 3.7, 2.4.
    hardLevel = static_cast<float>(c.difficulty > 1 ? c.difficulty - 1 : 0);
    const EnemyRecord& e = Spawn({.kind = c.kind, .variant = c.variant});
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(e.damageMultipliers[i], c.m[i]) << "element " << i;
    // Exact match: knock-back factors here are 1.0, 0.3 or 0.
    EXPECT_EQ(e.knockBackFactor, c.knockBack);
  }
}

TEST_F(SpawnTest, InvisibleEmitterCannotBeTouched) {
  const EnemyRecord& e = Spawn({.x = 300.0f, .y = 200.0f, .kind = 49});
  // Unlike other kinds, x is not shifted by half the hit width; all four sizes become -60.
  EXPECT_EQ(e.header.x, 300.0f);
  EXPECT_EQ(e.header.drawW, -60);
  EXPECT_EQ(e.header.drawH, -60);
  EXPECT_EQ(e.header.hitW, -60.0f);
  EXPECT_EQ(e.header.hitH, -60.0f);
  EXPECT_EQ(e.contactDamage, 0);
}

TEST_F(SpawnTest, AngleAndDistanceToAPlayer) {
  PlacePlayer(0, 100.0f, 100.0f);
  PlacePlayer(1, 400.0f, 300.0f);
  EXPECT_NEAR(AngleToPlayer(0, 100.0f, 200.0f), -1.5707963f, 1e-6f);   // straight up
  EXPECT_NEAR(AngleToPlayer(0, 100.0f, 0.0f), 1.5707963f, 1e-6f);      // straight down
  // Left and the lower-left diagonal equal the rounded constant 3.14159 exactly, while up and down
  // are within 1e-6 of plus or minus pi/2.
  EXPECT_EQ(AngleToPlayer(0, 200.0f, 100.0f), 3.14159f);                // straight left
  EXPECT_EQ(AngleToPlayer(0, 0.0f, 100.0f), 0.0f);                      // straight right
  // A point on the player gives 0, not an undefined angle.
  EXPECT_EQ(AngleToPlayer(0, 100.0f, 100.0f), 0.0f);                    // on the spot
  EXPECT_FLOAT_EQ(AngleToPlayer(0, 200.0f, 200.0f), -3.14159f + 0.785398163f);
  EXPECT_FLOAT_EQ(AngleToPlayer(1, 300.0f, 200.0f), 0.785398163f);
  EXPECT_EQ(DistanceToPlayer(0, 100.0f, 100.0f), 0.0f);
  // Player 1 at (400, 300) is 300 across and 400 down from (100, -100), so 500.
  EXPECT_EQ(DistanceToPlayer(1, 100.0f, -100.0f), 500.0f);
}

TEST_F(SpawnTest, BulletAtTheRingIndexReleasesNothing) {
  enemyBulletRingIndex = 5;
  EnemyBulletRecord& bullet = enemyBullets[5];
  bullet.expirySpawn.patternKind = 11;
  bullet.expirySpawn.count = 9;
  bullet.expirySpawn.shotType = 30000;
  bullet.expirySpawn.speed = 4.0f;
  // The bullet is written at ring index 5, so the expiry values set above are replaced by the
  // defaults checked below; patternKind 0 means it releases nothing.
  SpawnEnemyBulletAtCursor(10.0f, 20.0f, 2.0f, 90.0f, 0.0f, 0.0f, 0.0f, 0.0f, 60, 30, 1, 10000);
  EXPECT_EQ(bullet.expirySpawn.patternKind, 0);
  EXPECT_EQ(bullet.expirySpawn.count, 1);
  EXPECT_EQ(bullet.expirySpawn.shotType, 1);
  EXPECT_EQ(bullet.expirySpawn.accelTime, 1);
  EXPECT_EQ(bullet.expirySpawn.speed, 1.0f);
  EXPECT_EQ(bullet.expirySpawn.aimMode, 1.0f);
}

}  // namespace
