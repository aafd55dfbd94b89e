#include "enemy/enemies.h"

EnemyRecord enemies[ENEMY_COUNT];
int enemyBulletSoundCooldown = 0;

// Enemy behaviour and drawing arrive with the enemies.
void UpdateEnemy(EnemyRecord&) {}
void DrawEnemy(EnemyRecord&) {}
