// The enemies' bullets in flight. The record and the pool are
// world/enemy_bullet_record.h.
#pragma once

#include "world/enemy_bullet_record.h"

// The bullet record the next bullet fills: enemyBullets[enemyBulletRingIndex]
// (an index outside the ring's 0 to 1022 starts it again at 0).
EnemyBulletRecord& EnemyBulletAtRingIndex();

// Fills the bullet at (x, y) moving at speed along angleDeg (0 right, 90
// down), makes it active and moves enemyBulletRingIndex on. Leaves the
// bullet's ExpirySpawn and owner as it finds them. A direction of 1000000 or
// more is PseudoRandomDirection(frameCounter); lasers are centred 398 px out along their
// direction; the speed takes the difficulty's factor (0.85, 1.0, 1.17, 1.34).
// The ShotType's block gives the picture, sizes, hit box, frames and most
// damages; a ShotType in no block has no picture and no body (it draws
// nothing and touches nobody).
void InitEnemyBullet(EnemyBulletRecord& bullet, int accelTime, float x, float y, float speed, float angleDeg,
                     float speedAccel, float xAccel, float yAccel, float angularVel, int shotType, int damage,
                     uint8_t damageKind);
// An ExpirySpawn that releases nothing: accelTime 1, patternKind 0, count 1,
// shotType 1 and the ten given values.
void ResetEnemyBulletExpirySpawn(EnemyBulletRecord& bullet, float spreadDeg, float speed, float angleDeg,
                                 float speedAccel, float xAccel, float yAccel, float angularVel, float param1,
                                 float param2, float aimMode);
// Writes the whole expiry set and the bullet's facing.
void SetEnemyBulletExpirySpawn(EnemyBulletRecord& bullet, int patternKind, int count, float spreadDeg, float speed,
                               float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel,
                               int accelTime, int shotType, float param1, float param2, float aimMode, int facing);

// A hit box no body can overlap: the size of a bullet with no body.
constexpr float NO_BODY_HIT_SIZE = -100000.0f;

// Lasers: ShotTypes 34700 to 34799.
constexpr bool IsLaserShotType(int shotType) { return shotType >= 34700 && shotType < 34800; }

// One frame of a bullet in state 1: age, the acceleration phase, the laser
// turn decay of stages 1291 and 1351, the move, the ShotTypes' bounces and
// wraps, the expiry volley (on the update where age equals accelTime) and
// the cull outside the view's margins.
void UpdateEnemyBullet(EnemyBulletRecord& bullet);
// Draws a bullet in state 1 by its ShotType, right after its update. Drawing
// acts on the bullet's life too: lasers follow their owner and end at 120,
// timed bullets end, some spawn further bullets or volleys through enemy 0.
void DrawEnemyBullet(EnemyBulletRecord& bullet);
