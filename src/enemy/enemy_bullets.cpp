#include "enemy/enemy_bullets.h"

EnemyBulletRecord enemyBullets[ENEMY_BULLET_COUNT];

void UpdateEnemyBullet(EnemyBulletRecord&) {}
void DrawEnemyBullet(EnemyBulletRecord&) {}
