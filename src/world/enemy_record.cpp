#include "world/enemy_record.h"

EnemyRecord enemies[ENEMY_COUNT];
int enemyBulletSoundCooldown = 0;
