/*
 * Defines RunBossBehaviour with an empty body, so calling it leaves the enemy record untouched.
 */
#include "boss/boss_behaviour.h"

#include "enemy/enemies.h"

void RunBossBehaviour(EnemyRecord&) {}
