#include "enemy/enemy_damage.h"

#include "enemy/enemies.h"

// Damage and defeat arrive with the stage objects and doors.
void ResolveEnemyCollisions(EnemyRecord&) {}
