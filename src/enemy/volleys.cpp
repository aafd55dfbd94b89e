#include "enemy/volleys.h"

#include "enemy/enemies.h"

// The volleys arrive with the enemies' fire.
void FireEnemyBullets(EnemyRecord&, float, float, int, int, float, float, float, float, const float&,
                      const float&, float, float, float, float, float, float, int, int, int, uint8_t) {}
