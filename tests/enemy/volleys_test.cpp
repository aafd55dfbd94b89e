/*
 * Tests the two volley makers: FireEnemyBullets, which fires for an enemy, and
 * EmitEnemyBulletVolley, which fires when a bullet expires. Both are checked against a table of
 * expected positions, angles and speeds for each pattern kind. Before each volley the fixture
 * resets the random generator. It reads back the bullets written to the ring since a saved index,
 * and counts the random draws the volley used by replaying the generator from its start until the
 * states match. Further tests cover mirroring, aim modes, aimed kinds and their clamp codes,
 * copying expiry data to bullets, lasers and their sound cooldown, and volleys that wrap the
 * bullet ring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fire_fixture.h"
#include "world/resources.h"

namespace {

using enemytest::FireFixture;
using enemytest::Shot;

// Every volley is fired from this point, and the expected positions in the cases are offsets from
// it.
constexpr float X = 320.0f;
constexpr float Y = 200.0f;

// Which maker a geometry case holds for.
enum Makers { BOTH, ENEMY_ONLY, EXPIRY_ONLY };

// One case runs through one or both makers. The list holds each bullet the case should make, in
// write order.
struct GeometryCase {
  const char* name;
  Makers makers;
  int kind, count;
  float spread, param1, param2, angle, speed;
  std::vector<Shot> shots;   // positions relative to (X, Y)
};

// Random numbers from the generator's start: 41, 18467, 6334, 26500, ...
// 41 mod 11 = 8 (jitter +3 steps); 18467 mod 41 = 17 (factor 0.97);
// 6334 mod 41 = 20 (1.00); 26500 mod 41 = 14 (0.94).
const GeometryCase geometryCases[] = {
    {"ring of 8", BOTH, 1, 8, 360, 0, 0, 0, 2,
     {{0, 0, -157.5f, 2}, {0, 0, -112.5f, 2}, {0, 0, -67.5f, 2}, {0, 0, -22.5f, 2},
      {0, 0, 22.5f, 2}, {0, 0, 67.5f, 2}, {0, 0, 112.5f, 2}, {0, 0, 157.5f, 2}}},
    {"ring of 4", BOTH, 1, 4, 360, 0, 0, 0, 2, {{0, 0, -135, 2}, {0, 0, -45, 2}, {0, 0, 45, 2}, {0, 0, 135, 2}}},
    {"a spread of 359.9 is no ring", BOTH, 1, 4, 359.9f, 0, 0, 0, 2,
     {{0, 0, -179.95f, 2}, {0, 0, -59.983334f, 2}, {0, 0, 59.983334f, 2}, {0, 0, 179.95f, 2}}},
    {"fan of 3", BOTH, 1, 3, 60, 0, 0, 90, 2, {{0, 0, 60, 2}, {0, 0, 90, 2}, {0, 0, 120, 2}}},
    {"one bullet whatever the spread", BOTH, 1, 1, 30, 0, 0, 90, 2, {{0, 0, 90, 2}}},
    {"no bullets", BOTH, 1, 0, 30, 0, 0, 90, 2, {}},
    {"layers at falling speeds", BOTH, 11, 1, 0, 3, 0.2f, 10, 5, {{0, 0, 10, 5}, {0, 0, 10, 4}, {0, 0, 10, 3}}},
    {"two and a half layers are three", BOTH, 11, 1, 0, 2.5f, 0.1f, 10, 4,
     {{0, 0, 10, 4}, {0, 0, 10, 3.6f}, {0, 0, 10, 3.2f}}},
    {"no layers", BOTH, 11, 3, 60, 0, 0.1f, 10, 4, {}},
    {"jitter", BOTH, 21, 1, 0, 10, 0, 90, 2, {{0, 0, 93, 2}}},
    {"rows across the direction", BOTH, 31, 1, 0, 3, 16, 0, 2, {{0, 16, 0, 2}, {0, 0, 0, 2}, {0, -16, 0, 2}}},
    {"rows of a downward fan", BOTH, 31, 1, 0, 2, 10, 90, 2, {{-5, 0, 90, 2}, {5, 0, 90, 2}}},
    {"snapped down", BOTH, 41, 1, 0, 45, 0, 100, 2, {{0, 0, 90, 2}}},
    {"snapped up", BOTH, 41, 1, 0, 45, 0, 113, 2, {{0, 0, 135, 2}}},
    {"snapped, 112", BOTH, 41, 1, 0, 45, 0, 112, 2, {{0, 0, 90, 2}}},
    {"snapped away from zero", ENEMY_ONLY, 41, 1, 0, 45, 0, -100, 2, {{0, 0, -90, 2}}},
    {"snapped half up", EXPIRY_ONLY, 41, 1, 0, 45, 0, -100, 2, {{0, 0, -45, 2}}},
    {"snapped fan", BOTH, 41, 3, 40, 45, 0, 10, 2, {{0, 0, 0, 2}, {0, 0, 0, 2}, {0, 0, 45, 2}}},
    {"random spray without spread", BOTH, 3, 2, 0, 0, 0, 50, 2, {{0, 0, 50, 1.94f}, {0, 0, 50, 1.88f}}},
    {"random spray", BOTH, 3, 1, 100, 0, 0, 50, 2, {{0, 0, 41, 1.94f}}},
    {"random layers", BOTH, 13, 1, 0, 2, 0.5f, 50, 4, {{0, 0, 50, 3.88f}, {0, 0, 50, 1.94f}}},
    {"random rows", BOTH, 33, 1, 0, 2, 10, 90, 4, {{-5, 0, 90, 3.88f}, {5, 0, 90, 3.88f}}},
    {"an unknown kind", BOTH, 5, 3, 60, 1, 1, 0, 2, {}},
    {"kind 0", BOTH, 0, 3, 60, 1, 1, 0, 2, {}},
    {"a negative spread in a random kind", BOTH, 3, 3, -1, 0, 0, 0, 2, {}},
    {"a snap of 0", BOTH, 41, 3, 60, 0, 0, 0, 2, {}},
};

// Shared helpers: fire a case from either maker while counting its random draws, then compare the
// bullets made with the expected ones within small tolerances.
class VolleyTest : public FireFixture {
 protected:
  // The case fired by a left-facing enemy with no aim, or released by an
  // expiring bullet; what it made, and how many random numbers it drew.
  std::vector<Shot> Fire(const GeometryCase& c, bool byEnemy, int& draws) {
    // Each volley starts from the generator's first number, so the draw count and the random
    // values in the cases repeat from run to run.
    platform::ResetRand();
    const int from = enemyBulletRingIndex;
    if (byEnemy) {
      EnemyRecord& e = Emitter(X, Y);
      // aimMode is 0 here, so the zero passed as the aim angle and the ramp does not enter the
      // volley. The table's speeds come through unchanged.
      const float scratch = 0.0f;
      FireEnemyBullets(e, X, Y, c.kind, c.count, c.spread, c.param1, c.param2, 0.0f, scratch, scratch, c.speed,
                       c.angle, 0.0f, 0.0f, 0.0f, 0.0f, 60, 10000, 30, 1);
    } else {
      EmitEnemyBulletVolley(c.kind, c.angle, c.count, X, Y, c.speed, 0.0f, 0.0f, 0.0f, 0.0f, 60, 10000, c.spread,
                            c.param1, c.param2, 0, 30, 1);
    }
    // The draws are counted by resetting the generator and stepping it until it reaches the state
    // the volley left. A volley that drew twice stops the loop at 2, and the cap of 1000 ends the
    // loop if that state is never reached.
    draws = 0;
    const uint32_t after = platform::GetRandState();
    platform::ResetRand();
    while (platform::GetRandState() != after && draws < 1000) {
      platform::rand();
      ++draws;
    }
    return MadeSince(from);
  }

  // Sizes must match before any element is read. Positions, angles and speeds are then compared in
  // write order.
  static void ExpectShots(const std::vector<Shot>& got, const std::vector<Shot>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(got[i].x, X + want[i].x, 1e-4f);
      EXPECT_NEAR(got[i].y, Y + want[i].y, 1e-4f);
      EXPECT_NEAR(got[i].angleDeg, want[i].angleDeg, 1e-4f);
      EXPECT_NEAR(got[i].speed, want[i].speed, 1e-5f);
    }
  }
};

TEST_F(VolleyTest, GeometryOfEveryKindFromBothMakers) {
  // The random draws each case takes, per maker: two per random bullet or
  // group, one per jittered bullet, none elsewhere.
  for (const GeometryCase& c : geometryCases) {
    for (bool byEnemy : {true, false}) {
      // Cases marked for one maker only are skipped for the other one.
      if ((byEnemy && c.makers == EXPIRY_ONLY) || (!byEnemy && c.makers == ENEMY_ONLY)) continue;
      SCOPED_TRACE(std::string(c.name) + (byEnemy ? " (enemy)" : " (expiry)"));
      int draws = 0;
      ExpectShots(Fire(c, byEnemy, draws), c.shots);
      int want = 0;
      // Jitter kind 21 draws once per bullet. Random kinds 3, 13 and 33 draw twice per bullet or
      // group, and nothing when the spread is negative, since such a volley makes no bullets.
      if (c.kind == 21) want = c.count;
      if ((c.kind == 3 || c.kind == 13 || c.kind == 33) && c.spread >= 0) want = 2 * c.count;
      EXPECT_EQ(draws, want);
    }
  }
}

// Kinds 13, 14, 33 and 34 with param1 0 make no bullets, yet both makers still draw two numbers
// for each of the 3 groups, 6 in all.
TEST_F(VolleyTest, RandomGroupsDrawTheirPairEvenWithoutLayers) {
  for (int kind : {13, 14, 33, 34}) {
    SCOPED_TRACE(kind);
    int draws = 0;
    const GeometryCase c{"", BOTH, kind, 3, 10, 0, 1, 0, 2, {}};
    EXPECT_TRUE(Fire(c, true, draws).empty());
    EXPECT_EQ(draws, 6);
    EXPECT_TRUE(Fire(c, false, draws).empty());
    EXPECT_EQ(draws, 6);
  }
}

// For a right-facing enemy a stored angle a fires at 180 - a while a is at most 360: 200 gives -20
// and 360 gives -180. 900 is left as it is.
TEST_F(VolleyTest, EnemyVolleysMirrorForARightFacingEnemyUpToThreeSixty) {
  const struct {
    float stored, fired;
  } cases[] = {{200, -20}, {900, 900}, {360, -180}};
  for (const auto& c : cases) {
    EnemyRecord& e = Emitter();
    e.header.facing = 1;
    const float scratch = 0.0f;
    const int from = enemyBulletRingIndex;
    FireEnemyBullets(e, X, Y, 1, 1, 0, 0, 0, 0, scratch, scratch, 2, c.stored, 0, 0, 0, 0, 60, 10000, 30, 1);
    EXPECT_FLOAT_EQ(MadeSince(from).at(0).angleDeg, c.fired) << c.stored;
  }
}

TEST_F(VolleyTest, AimModesCentreOnTheStoredAimOrRampTheSpeed) {
  EnemyRecord& e = Emitter();
  e.header.facing = 1;
  const float aim = 33.0f;
  const float ramp = 1.5f;
  const int from = enemyBulletRingIndex;
  // aimMode < 0: centred on *aimAngle whatever the facing and the kind.
  FireEnemyBullets(e, X, Y, 2, 3, 20, 0, 0, -1.0f, aim, ramp, 2, 90, 0, 0, 0, 0, 60, 10000, 30, 1);
  // aimMode > 0: the ramp is added to the speed.
  FireEnemyBullets(e, X, Y, 1, 1, 0, 0, 0, 0.5f, aim, ramp, 2, 90, 0, 0, 0, 0, 60, 10000, 30, 1);
  const std::vector<Shot> made = MadeSince(from);
  ASSERT_EQ(made.size(), 4u);
  // The three bullets are 20 degrees apart, centred on 33 even though the enemy faces right and
  // the kind is 2.
  EXPECT_FLOAT_EQ(made[0].angleDeg, 23.0f);
  EXPECT_FLOAT_EQ(made[1].angleDeg, 33.0f);
  EXPECT_FLOAT_EQ(made[2].angleDeg, 43.0f);
  EXPECT_FLOAT_EQ(made[3].speed, 3.5f);
  EXPECT_FLOAT_EQ(made[3].angleDeg, 90.0f);   // mirrored: 180 - 90
}

// Kind 2 aims at the target player and ignores the stored angle 77. With code 1003, an aim to the
// right (0) becomes 135 while up-left stays at -153.4. Code 2000 turns a downward aim to 0 or 180,
// depending on its horizontal side, and 3000 does the same for an upward aim.
TEST_F(VolleyTest, AimedKindsAimAtTheTargetAndClampByTheCodes) {
  const struct {
    const char* name;
    float playerDx, playerDy;
    int kind;
    float param2;
    float centre;
  } cases[] = {
      {"right, no clamp", 100, 0, 2, 0, 0},
      {"right, kept near left", 100, 0, 2, 1003, 135},
      {"up-left stays", -100, -50, 2, 1003, -153.43495f},
      {"down becomes horizontal", 50, 50, 2, 2000, 0},
      {"down-left becomes horizontal", -50, 50, 2, 2000, 180},
      {"up becomes horizontal", 50, -50, 2, 3000, 0},
      {"up-left becomes horizontal", -50, -50, 2, 3000, -180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlacePlayer(0, X + c.playerDx, Y + c.playerDy);
    EnemyRecord& e = Emitter();
    e.targetPlayer = 0;
    const float scratch = 0.0f;
    const int from = enemyBulletRingIndex;
    FireEnemyBullets(e, X, Y, c.kind, 1, 0, 0, c.param2, 0, scratch, scratch, 2, 77, 0, 0, 0, 0, 60, 10000, 30,
                     1);
    EXPECT_NEAR(MadeSince(from).at(0).angleDeg, c.centre, 1e-3f);
  }
  // The geometry sees the code taken off: rows 3 px apart across 135.
  PlacePlayer(0, X + 100, Y);
  EnemyRecord& e = Emitter();
  const float scratch = 0.0f;
  const int from = enemyBulletRingIndex;
  FireEnemyBullets(e, X, Y, 32, 1, 0, 2, 1003, 0, scratch, scratch, 2, 0, 0, 0, 0, 0, 60, 10000, 30, 1);
  const std::vector<Shot> made = MadeSince(from);
  ASSERT_EQ(made.size(), 2u);
  // At 135 degrees the row offset runs along (sin, -cos) = (0.7071, 0.7071). Rows 3 px apart
  // therefore differ by 3 × 0.7071 in both x and y.
  EXPECT_NEAR(made[1].x - made[0].x, 3.0f * 0.70710677f, 1e-4f);
  EXPECT_NEAR(made[1].y - made[0].y, 3.0f * 0.70710677f, 1e-4f);
}

// The argument after param2, 1 here, picks player 1 as the target. From its own point, with that
// player straight to the right, the middle of the three bullets flies at 0 whatever angle was
// passed.
TEST_F(VolleyTest, ExpiryVolleysAimAtTheGivenPlayerFromTheirPoint) {
  PlacePlayer(1, X + 100, Y);
  const int from = enemyBulletRingIndex;
  EmitEnemyBulletVolley(2, 77, 3, X, Y, 2, 0, 0, 0, 0, 60, 10000, 20, 0, 0, 1, 30, 1);
  const std::vector<Shot> made = MadeSince(from);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_FLOAT_EQ(made[1].angleDeg, 0.0f);
}

// Each bullet records the enemy's slot and facing and copies the first entry of each field of the
// enemy's expiryPattern, with expiryKind as the pattern kind and firstFrame as the shot type.
TEST_F(VolleyTest, EnemyBulletsCarryTheirOwnerAndTheEnemysExpirySetsThemAsStored) {
  EnemyRecord& e = Emitter();
  e.header.facing = 1;
  e.expiryKind = 11;
  ShotPattern& x = e.expiryPattern;
  x.count[0] = 4;
  x.spreadDeg[0] = 90;
  x.speed[0] = 3;
  x.angleDeg[0] = 200;
  x.accelTime[0] = 25;
  x.firstFrame[0] = 22500;
  x.param1[0] = 2;
  x.param2[0] = 0.25f;
  x.aimMode[0] = 0.5f;
  const float scratch = 0.0f;
  FireEnemyBullets(e, X, Y, 1, 2, 10, 0, 0, 0, scratch, scratch, 2, 0, 0, 0, 0, 0, 60, 10000, 30, 1);
  for (int i = 0; i < 2; ++i) {
    const EnemyBulletRecord& b = enemyBullets[i];
    EXPECT_EQ(b.owner, e.slot);
    EXPECT_EQ(b.header.facing, 1);
    EXPECT_EQ(b.expirySpawn.patternKind, 11);
    EXPECT_EQ(b.expirySpawn.count, 4);
    EXPECT_EQ(b.expirySpawn.angleDeg, 200.0f);   // mirrored only at the release
    EXPECT_EQ(b.expirySpawn.shotType, 22500);
    EXPECT_EQ(b.expirySpawn.accelTime, 25);
    EXPECT_EQ(b.expirySpawn.aimMode, 0.5f);
  }
  // Without an expiry kind a bullet releases nothing.
  e.expiryKind = 0;
  FireEnemyBullets(e, X, Y, 1, 1, 0, 0, 0, 0, scratch, scratch, 2, 0, 0, 0, 0, 0, 60, 10000, 30, 1);
  // With expiryKind 0, the spawn data holds patternKind 0, shotType 1 and speed 1.
  EXPECT_EQ(enemyBullets[2].expirySpawn.patternKind, 0);
  EXPECT_EQ(enemyBullets[2].expirySpawn.shotType, 1);
  EXPECT_EQ(enemyBullets[2].expirySpawn.speed, 1.0f);
}

// Shot type 34700 fires only while the enemy is within 32 px of the view: at x 700 nothing is
// made, and at 660 one bullet is made. The bullet is placed from the enemy's own position, not
// from the passed point (10, 10).
TEST_F(VolleyTest, LasersFireFromTheEnemyNearTheViewAndTheSoundWaitsItsCooldown) {
  stageSounds[16] = LoadSound("chargelazer.wav");
  Listen();
  EnemyRecord& e = Emitter(700.0f, 100.0f, 34700);
  const float scratch = 0.0f;
  auto fire = [&] {
    FireEnemyBullets(e, 10, 10, 1, 1, 0, 0, 0, 0, scratch, scratch, 0, 0, 0, 0, 0, 0, 60, 34700, 30, 1);
  };
  fire();
  EXPECT_EQ(enemyBulletRingIndex, 0);
  EXPECT_TRUE(soundLog().empty());
  e.header.x = 660.0f;   // within 32 px of the view
  fire();
  ASSERT_EQ(enemyBulletRingIndex, 1);
  // From the enemy's centre, the beam's centre half a beam out.
  EXPECT_FLOAT_EQ(enemyBullets[0].header.x, 660.0f + 398.0f);
  EXPECT_FLOAT_EQ(enemyBullets[0].header.y, 100.0f);
  EXPECT_EQ(enemyBulletSoundCooldown, 10);
  // Three decrements leave the cooldown at 7, still above 0. The laser fired next adds no sound to
  // the log, while with the cooldown at 0 the one after logs a second sound.
  for (int frame = 0; frame < 3; ++frame) --enemyBulletSoundCooldown;
  fire();
  EXPECT_EQ(enemyBulletRingIndex, 2);
  EXPECT_EQ(soundLog().size(), 1u);
  enemyBulletSoundCooldown = 0;
  fire();
  EXPECT_EQ(soundLog().size(), 2u);
}

// Layered volleys can write far more bullets than the ring's 1023 slots. The
// ring then holds the volley's last 1023 bullets, write k in slot
// (start + k) mod 1023, its index where all the writes leave it, and the
// generator where all the draws leave it.
TEST_F(VolleyTest, AVolleyBeyondTheRingLeavesItsLastBulletsInTheirSlots) {
  // The ring wraps at ENEMY_BULLET_COUNT - 1 slots, which is 1023.
  constexpr int RING = ENEMY_BULLET_COUNT - 1;
  constexpr int START = 1000;
  constexpr float PI = 3.14159f;
  struct Case {
    int kind, count;
    float spread, param1, param2;
  };
  // 1400, 1500, 1200 and 1250 writes.
  const Case cases[] = {{11, 7, 360, 200, 0.001f}, {13, 300, 100, 5, 0.1f}, {31, 3, 20, 400, 2}, {33, 250, 30, 5, 3}};
  for (const Case& c : cases) {
    for (bool byEnemy : {true, false}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << (byEnemy ? " (enemy)" : " (expiry)"));
      const bool random = c.kind % 10 == 3;
      // The layer 0 of each group or fan: the plain kind's volley, whose
      // random pairs come in the same order.
      enemyBulletRingIndex = 0;
      int draws = 0;
      // Kind 1 or kind 3 with the same count and spread gives each group's centre angle and, for
      // random kinds, its random speed. The generator state it leaves is the state the layered
      // volley must also leave.
      const GeometryCase plain{"", BOTH, random ? 3 : 1, c.count, c.spread, 0, 0, 30, 2, {}};
      const std::vector<Shot> groups = Fire(plain, byEnemy, draws);
      const uint32_t randAfter = platform::GetRandState();
      ASSERT_EQ(groups.size(), static_cast<size_t>(c.count));

      for (EnemyBulletRecord& b : enemyBullets) b.header.state = 0;
      // Starting at slot 1000 makes the writes wrap past slot 1022 back to slot 0.
      enemyBulletRingIndex = START;
      const GeometryCase layered{"", BOTH, c.kind, c.count, c.spread, c.param1, c.param2, 30, 2, {}};
      Fire(layered, byEnemy, draws);
      const int layers = static_cast<int>(c.param1);
      const int writes = c.count * layers;
      // For example, 1000 + 1400 = 2400, and 2400 mod 1023 leaves the index at 354.
      EXPECT_EQ(enemyBulletRingIndex, (START + writes) % RING);
      if (random) EXPECT_EQ(platform::GetRandState(), randAfter);

      // Only the last 1023 writes survive, because each earlier one was overwritten by the write
      // 1023 later in the same slot.
      for (int k = writes - RING; k < writes; ++k) {
        // Fans are laid layer by layer; random groups one group at a time.
        const int group = random ? k / layers : k % c.count;
        const int layer = random ? k % layers : k / c.count;
        const Shot& g = groups[group];
        const EnemyBulletRecord& b = enemyBullets[(START + k) % RING];
        ASSERT_EQ(b.header.state, 1) << "write " << k;
        ASSERT_NEAR(b.angleDeg, g.angleDeg, 1e-3f) << "write " << k;
        float x = X;
        float y = Y;
        float speed = g.speed;
        // Kinds 11 and 13 slow layer n by n × param2 of the group's speed. With param2 0.2, layer
        // 2 of a speed-5 bullet moves at 3.
        if (c.kind == 11) speed = g.speed * (1.0f - c.param2 * static_cast<float>(layer));
        if (c.kind == 13) speed = (1.0f - static_cast<float>(layer) * c.param2) * g.speed;
        // Rows shift each bullet across its direction by (layer - (layers - 1)/2) × spacing,
        // centred on the origin. Three rows 16 apart are offset by -16, 0 and 16.
        if (c.kind == 31 || c.kind == 33) {
          const double offset = (layer - (c.param1 - 1.0) / 2.0) * c.param2;
          const double r = g.angleDeg * static_cast<double>(PI) / 180.0;
          x = static_cast<float>(X + offset * std::sin(r));
          y = static_cast<float>(Y - offset * std::cos(r));
        }
        ASSERT_NEAR(b.header.speed, speed, 1e-5f) << "write " << k;
        ASSERT_NEAR(b.header.x, x, 1e-3f) << "write " << k;
        ASSERT_NEAR(b.header.y, y, 1e-3f) << "write " << k;
      }
    }
  }
}

}  // namespace
