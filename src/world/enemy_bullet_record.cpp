/*
 * Defines the shared pool of 1024 enemy bullet records.
 */
#include "world/enemy_bullet_record.h"

EnemyBulletRecord enemyBullets[ENEMY_BULLET_COUNT];
