// One volley of enemy bullets: fans, rings, layers, rows, snapped fans and
// random sprays.
#pragma once

#include <cstdint>

struct EnemyRecord;

// Fires one volley from (x, y) into the bullet ring. aimAngle and
// angleOffset are only read (callers without aim state pass a scratch value
// with aimMode 0).
void FireEnemyBullets(EnemyRecord& enemy, float x, float y, int patternKind, int count, float spreadDeg,
                      float param1, float param2, float aimMode, const float& aimAngle,
                      const float& angleOffset, float speed, float angleDeg, float speedAccel, float xAccel,
                      float yAccel, float angularVel, int accelTime, int shotType, int damage,
                      uint8_t damageKind);
