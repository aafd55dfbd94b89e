// The operations through which every player shot is made.
#pragma once

struct PlayerRecord;

// Fires `count` shots of `shotType` from (x, y): pattern 1 a fan of
// `spreadDeg` about angleDeg, pattern 3 a random spread. The two state
// floats are left alone in mode 0, the only mode used.
void FireShots(float* angleState, float* offsetState, PlayerRecord& shooter, float x, float y, int patternKind,
               int count, float spreadDeg, float mode, float speed, float angleDeg, float speedAccel,
               float xAccel, float yAccel, float angularVel, int accelTime, int shotType, int damage, int kind,
               int pierceRule, int unusedA, int unusedB, float passedA, float passedB);
