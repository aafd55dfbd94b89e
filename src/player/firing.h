// The operations through which every player shot is made.
#pragma once

struct PlayerRecord;

// Copies the shooter's expiry set into the record at shotRingIndex, which
// the next shot fills. Does not move the ring.
void PrepareShotSlot(const PlayerRecord& shooter);

// Fires `count` shots of `shotType` from (x, y) into the next ring slots:
// pattern 1 a fan of `spreadDeg` about angleDeg (a spread of exactly 360
// becomes 360 x (count - 1) / count, so the ring does not double its first
// shot), pattern 3 a random spread (per shot a rand for the angle, whole
// degrees from the lower edge, then one for the speed, 80 to 120 percent).
// Other patterns, a count of 0 or less, and a random spread of negative
// width fire nothing and draw no rand. The two state floats are left
// alone in mode 0, the only mode used.
void FireShots(float* angleState, float* offsetState, PlayerRecord& shooter, float x, float y, int patternKind,
               int count, float spreadDeg, float mode, float speed, float angleDeg, float speedAccel,
               float xAccel, float yAccel, float angularVel, int accelTime, int shotType, int damage, int kind,
               int pierceRule, int unusedA, int unusedB, float passedA, float passedB);

// One plain shot: ShotType 10000, damage 32, kind 1.
void FireBasicShot(float* angleState, float* offsetState, PlayerRecord& shooter, float x, float y, float mode,
                   float speed, float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel,
                   int accelTime);
