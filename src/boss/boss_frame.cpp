#include "boss/boss_frame.h"

#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "enemy/spawn.h"

namespace {

constexpr int BOSS_ENTRANCE_FRAMES = 130;
constexpr int DEFEATED_BODY_FRAME = 14;
constexpr float BOSS_MUZZLE_OFFSET_X = 17.0f;
constexpr float BOSS_MUZZLE_OFFSET_Y = 3.0f;
// Kind 212's phases: 0 to 1999 outside the last third; in it the age is sent
// back so that the phase loops over 1410 to 3799.
constexpr int REWRITTEN_PERIOD = 2000;
constexpr int REWRITTEN_LAST_THIRD_LAP = 3800;
constexpr int REWRITTEN_LAST_THIRD_START = 1410;

int PhaseOf(EnemyRecord& boss, const BossTimelineRow& row, bool lastThird) {
  if ((row.flags & BOSS_REWRITES_AGE) == 0) return (boss.age - BOSS_ENTRANCE_FRAMES) % row.period;
  const int t = boss.age - BOSS_ENTRANCE_FRAMES;
  if (lastThird) {
    if (t % REWRITTEN_LAST_THIRD_LAP < REWRITTEN_LAST_THIRD_START)
      boss.age = BOSS_ENTRANCE_FRAMES + REWRITTEN_LAST_THIRD_START;
  } else if (t >= REWRITTEN_PERIOD) {
    boss.age = BOSS_ENTRANCE_FRAMES;
  }
  return boss.age - BOSS_ENTRANCE_FRAMES;
}

}  // namespace

void RunBossBehaviour(EnemyRecord& boss) {
  const BossTimelineRow* row = FindBossTimeline(boss.enemyKind);
  if (row == nullptr) return;
  if (boss.aiClass >= AI_CLASS_DEFEATED_BODY) {
    // A defeated body lies still, on its fallen frame.
    boss.holdMode = HOLD_MODE_STILL;
    boss.xSpeed = 0.0f;
    boss.forcedFrame = DEFEATED_BODY_FRAME;
    return;
  }
  if (boss.age < BOSS_ENTRANCE_FRAMES) {
    boss.xSpeed = 0.0f;
    if ((row->flags & BOSS_KEEPS_PATTERN_IN_ENTRANCE) == 0) ResetLastEnemyPattern();
    return;
  }
  // Read once: every step and row of this frame sees the same answer.
  const bool lastThird = IsBossLastThird(bossGaugeHp, bossGaugeMaxHp);
  if (lastThird) LastThirdRow(*row, boss.damageMultipliers);
  const BossFrame frame{PhaseOf(boss, *row, lastThird), lastThird};
  boss.patternPhase = frame.phase;
  boss.forcedFrame = 0;
  if ((row->flags & BOSS_TOGGLES_TARGET_AT_PHASE_1) != 0 && frame.phase == 1)
    boss.targetPlayer = boss.targetPlayer == 0 ? 1 : 0;
  boss.muzzleX = boss.header.facing == 1 ? boss.header.x + BOSS_MUZZLE_OFFSET_X : boss.header.x - BOSS_MUZZLE_OFFSET_X;
  boss.muzzleY = boss.header.y + BOSS_MUZZLE_OFFSET_Y;
  if ((row->flags & BOSS_KEEPS_STEADY_SET) != 0) SetLastExpiry(STEADY_EXPIRY_SET);
  if (row->timeline != nullptr) row->timeline(boss, frame);
}

void LinkBossFrame() { bossBehaviour = &RunBossBehaviour; }
