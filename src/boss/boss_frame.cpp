#include "boss/boss_frame.h"

#include "enemy/enemies.h"
#include "enemy/enemy_kinds.h"

void RunBossBehaviour(EnemyRecord& boss) {
  if (!IsBossKind(boss.enemyKind)) return;
  if (boss.aiClass >= AI_CLASS_DEFEATED_BODY) {
    // A defeated body lies still, on its fallen frame.
    boss.holdMode = HOLD_MODE_STILL;
    boss.xSpeed = 0.0f;
    boss.forcedFrame = 14;
    return;
  }
  // The living bosses' timelines arrive with the bosses.
}

void LinkBossFrame() { bossBehaviour = &RunBossBehaviour; }
