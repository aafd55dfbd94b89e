// The enemies' bullets in flight. The record and the pool are
// world/enemy_bullet_record.h.
#pragma once

#include "world/enemy_bullet_record.h"

// Fills the bullet at (x, y) moving at speed along angleDeg (0 right, 90
// down), makes it active and moves enemyBulletRingIndex on. Leaves the
// bullet's ExpirySpawn as it finds it.
void InitEnemyBullet(EnemyBulletRecord& bullet, int accelTime, float x, float y, float speed, float angleDeg,
                     float speedAccel, float xAccel, float yAccel, float angularVel, int shotType, int damage,
                     uint8_t damageKind);
// An ExpirySpawn that releases nothing: accelTime 1, patternKind 0, count 1,
// shotType 1 and the ten given values.
void ResetEnemyBulletExpirySpawn(EnemyBulletRecord& bullet, float spreadDeg, float speed, float angleDeg,
                                 float speedAccel, float xAccel, float yAccel, float angularVel, float param1,
                                 float param2, float aimMode);

void UpdateEnemyBullet(EnemyBulletRecord& bullet);
void DrawEnemyBullet(EnemyBulletRecord& bullet);
