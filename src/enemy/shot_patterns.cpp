#include "enemy/shot_patterns.h"

#include "enemy/enemies.h"

// The patterns arrive with the enemies' fire; until then enemies hold their
// fire.
void SetEnemyShotPattern(EnemyRecord&, int, int, float, int, int, int, int, int, float, float, float, float,
                         float, float, float, float, float, float, float, int, int, int) {}

void SetEnemyShotPatternEx(EnemyRecord&, int, int, float, int, int, int, int, int, float, float, float,
                           float, float, float, float, float, float, float, float, int, int, int, int, float,
                           int, float, float, float, float, float, float, float, float, float, float, float,
                           int, int) {}

void TickEnemyShotPattern(EnemyRecord&) {}
void TickEnemyShotPatternStaggered(EnemyRecord&) {}
