/*
 * Turns firing parameters into player shots in the shot pool, always in the record at
 * shotRingIndex. FireShots expands a pattern into one or more InitShot calls, and FireBasicShot
 * makes one InitBasicShot call with fixed type, damage and kind. Before each shot, PrepareShotSlot
 * stamps the shooter's expiry set onto the same record the shot then fills. Both steps read
 * shotRingIndex at that moment, so the stamp and the shot land together.
 */
#include "player/firing.h"

#include <cstdint>

#include "platform/crt.h"
#include "player/player.h"
#include "player/shots.h"
#include "world/float_to_int.h"
#include "world/pools.h"

namespace {

constexpr int PATTERN_FAN = 1;
constexpr int PATTERN_RANDOM_SPREAD = 3;

constexpr int BASIC_SHOT_TYPE = 10000;
constexpr int BASIC_SHOT_DAMAGE = 32;
constexpr int8_t BASIC_SHOT_KIND = 1;

// Every record of the shooter's shot table is a record of the one pool.
ShotRecord& NextShot() { return shots[shotRingIndex]; }

}  // namespace

void PrepareShotSlot(const PlayerRecord& shooter) { NextShot().expirySpawn = shooter.shotExpirySpawnSet; }

void FireShots(float*, float*, PlayerRecord& shooter, float x, float y, int patternKind, int count,
               float spreadDeg, float, float speed, float angleDeg, float speedAccel, float xAccel, float yAccel,
               float angularVel, int accelTime, int shotType, int damage, int kind, int pierceRule, int, int,
               float passedA, float passedB) {
  // The kind is narrowed to a signed byte once, before any shot is made.
  const int8_t kindByte = static_cast<int8_t>(kind);
  auto fire = [&](float angle, float shotSpeed) {
    InitShot(NextShot(), accelTime, x, y, shotSpeed, angle, speedAccel, xAccel, yAccel, angularVel, shotType,
             damage, kindByte, pierceRule, passedA, passedB);
  };
  if (patternKind == PATTERN_FAN) {
    if (count == 1) {
      PrepareShotSlot(shooter);
      fire(angleDeg, speed);
    } else if (count >= 2) {
      float spread = spreadDeg;
      // Example: count 4 at spread 360 becomes 270, giving offsets -135, -45, 45 and 135, which
      // are 90 degrees apart all round.
      if (spread == 360.0f) spread = 360.0f * static_cast<float>(count - 1) / static_cast<float>(count);
      for (int i = 0; i < count; ++i) {
        PrepareShotSlot(shooter);
        // Example: count 3, spread 60, angle 0 gives i = 0, 1, 2 at -30, 0 and 30.
        fire(angleDeg - spread / 2.0f + spread * static_cast<float>(i) / static_cast<float>(count - 1), speed);
      }
    }
  } else if (patternKind == PATTERN_RANDOM_SPREAD) {
    // Whole degrees 0 .. n - 1 above the lower edge; with no whole degree
    // to choose from there is no shot.
    const int n = TruncToInt(spreadDeg + 1.0f);
    // Example: a spread of 10 gives n = 11, so r1 % 11 picks 0 to 10 degrees above angle - 5, that
    // is from -5 to +5.
    if (n <= 0) return;
    for (int i = 0; i < count; ++i) {
      PrepareShotSlot(shooter);
      // Per shot the rands are drawn in a fixed order, angle then speed, after its slot is
      // prepared.
      const int r1 = platform::rand();
      const int r2 = platform::rand();
      const float angle = angleDeg - spreadDeg / 2.0f + static_cast<float>(r1 % n);
      // Example: with speed 10 and r2 % 41 = 0 the shot flies at 8.0; at 40 it flies at 12.0.
      const float shotSpeed = speed * static_cast<float>(r2 % 41 + 80) / 100.0f;
      fire(angle, shotSpeed);
    }
  }
}

void FireBasicShot(float*, float*, PlayerRecord& shooter, float x, float y, float, float speed, float angleDeg,
                   float speedAccel, float xAccel, float yAccel, float angularVel, int accelTime) {
  PrepareShotSlot(shooter);
  InitBasicShot(NextShot(), accelTime, x, y, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel,
                BASIC_SHOT_TYPE, BASIC_SHOT_DAMAGE, BASIC_SHOT_KIND);
}
