/*
 * Defines the enemy pool and the bullet sound cooldown.
 */
#include "world/enemy_record.h"

EnemyRecord enemies[ENEMY_COUNT];
int enemyBulletSoundCooldown = 0;

void FreeEnemy(EnemyRecord& enemy) {
  enemy.header.state = 0;
  enemy.slot = 0;
  enemy.expiryKind = 0;
}
