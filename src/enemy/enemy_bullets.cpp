#include "enemy/enemy_bullets.h"

// The bullets themselves arrive with the enemies' fire.
void InitEnemyBullet(EnemyBulletRecord&, int, float, float, float, float, float, float, float, float, int, int,
                     uint8_t) {}

void ResetEnemyBulletExpirySpawn(EnemyBulletRecord& bullet, float spreadDeg, float speed, float angleDeg,
                                 float speedAccel, float xAccel, float yAccel, float angularVel, float param1,
                                 float param2, float aimMode) {
  ExpirySpawn& e = bullet.expirySpawn;
  e.accelTime = 1;
  e.patternKind = 0;
  e.count = 1;
  e.shotType = 1;
  e.spreadDeg = spreadDeg;
  e.speed = speed;
  e.angleDeg = angleDeg;
  e.speedAccel = speedAccel;
  e.xAccel = xAccel;
  e.yAccel = yAccel;
  e.angularVel = angularVel;
  e.param1 = param1;
  e.param2 = param2;
  e.aimMode = aimMode;
}

void UpdateEnemyBullet(EnemyBulletRecord&) {}
void DrawEnemyBullet(EnemyBulletRecord&) {}
