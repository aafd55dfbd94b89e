// The dispatch of the AI classes and the timetable words the families share.
#include "common/frame.h"
#include "enemy/enemy_ai.h"
#include "enemy/enemy_kinds.h"
#include "enemy/volleys.h"
#include "platform/crt.h"

namespace enemyai {

// A zero period gives -1 instead of dividing by zero. The result of % keeps the sign of a, so -7 %
// 5 is -2.
int Modulo(int a, int b) { return b == 0 ? -1 : a % b; }

// Staggers each slot by 17 frames. For example, slot 2 at age 10 with period 55 gives 44, so its 0
// comes 11 frames later.
int SlotTick(const EnemyRecord& enemy, int period) { return Modulo(17 * enemy.slot + enemy.age, period); }

int AgeTick(const EnemyRecord& enemy, int period) { return Modulo(enemy.age, period); }

bool OnGround(const EnemyRecord& enemy) { return enemy.header.airborne == 0; }

void Hop(EnemyRecord& enemy, float vy) {
  // Only a grounded enemy starts a hop, so a beat that falls mid-jump is skipped rather than
  // queued.
  if (!OnGround(enemy)) return;
  enemy.header.airborne = 1;
  enemy.header.onBlock = 0;
  enemy.ySpeed = vy;
}

void RandomHop(EnemyRecord& enemy, bool due) {
  if (!due || !OnGround(enemy)) return;
  const int r = platform::rand();
  // A non-negative r gives a speed from -11 to -6; for example, r = 14 gives 2 - 11 = -9.
  Hop(enemy, static_cast<float>(r % 6 - 11));
}

void Hold(EnemyRecord& enemy, bool held) { enemy.holdMode = held ? HOLD_MODE_STILL : HOLD_MODE_FREE; }

void HoldOnGround(EnemyRecord& enemy) { Hold(enemy, OnGround(enemy)); }

void ResetAge(EnemyRecord& enemy) { enemy.age = 0; }

bool AnyPress(const EnemyReactions& r, bool withJump) {
  return r.action2Pressed || r.action0Pressed || (withJump && r.action1Pressed);
}

void RestartOnPress(EnemyRecord& enemy, bool pressed, float vy) {
  if (!pressed) return;
  // Zeroing age before the hop makes the caller's AgeTick timetable start over from the press.
  ResetAge(enemy);
  Hop(enemy, vy);
}

VolleyValues PatternVolley(const EnemyRecord& enemy) {
  const ShotPattern& p = enemy.shotPattern;
  // Takes entry 0 of each pattern array, and the enemy's bulletKind becomes the shot type.
  return {p.patternKind[0], p.count[0],      p.spreadDeg[0],  p.param1[0],     p.param2[0],
          p.aimMode[0],     p.speed[0],      p.angleDeg[0],   p.speedAccel[0], p.xAccel[0],
          p.yAccel[0],      p.angularVel[0], p.accelTime[0],  enemy.bulletKind};
}

void FireVolley(EnemyRecord& enemy, const VolleyValues& v) {
  FireEnemyBullets(enemy, enemy.muzzleX, enemy.muzzleY, v.patternKind, v.count, v.spreadDeg, v.param1, v.param2,
                   v.aimMode, enemy.aimAngle, enemy.angleOffset, v.speed, v.angleDeg, v.speedAccel, v.xAccel,
                   v.yAccel, v.angularVel, v.accelTime, v.shotType, 30, 1);
}

void Volley(EnemyRecord& enemy, bool withPose) {
  // Bullet kind 0 fires nothing and also skips the attack pose.
  if (enemy.bulletKind == 0) return;
  FireVolley(enemy, PatternVolley(enemy));
  if (withPose) StartEnemyAttackPose(enemy);
}

void AirVolley(EnemyRecord& enemy, bool withPose) {
  if (!OnGround(enemy)) Volley(enemy, withPose);
}

void FrameClockVolley(EnemyRecord& enemy) {
  // Fires only at age 0, where the standing walkers hold it, and only when the frame clock,
  // shifted 17 per slot, hits a multiple of 170.
  if (enemy.age == 0 && Modulo(17 * enemy.slot + frameCounter, 170) == 0) Volley(enemy, true);
}

void SetMuzzle(EnemyRecord& enemy, float dx, float dy) {
  // Facing 1 puts the muzzle dx along +x; any other facing mirrors it.
  enemy.muzzleX = enemy.header.facing == 1 ? enemy.header.x + dx : enemy.header.x - dx;
  enemy.muzzleY = enemy.header.y + dy;
}

}  // namespace enemyai

void RunEnemyAiClasses(EnemyRecord& enemy, const EnemyReactions& reactions) {
  const EnemyKindRow* row = FindEnemyKind(enemy.enemyKind);
  // A kind missing from the table runs no family code, only the generic classes below.
  switch (row != nullptr ? row->aiFamily : AI_FAMILY_NONE) {
    case AI_FAMILY_FUZZBALL:
      RunFuzzballAi(enemy);
      break;
    case AI_FAMILY_FAIRY:
      RunFairyAi(enemy, reactions);
      break;
    case AI_FAMILY_CHARACTER:
      RunCharacterAi(enemy, reactions);
      break;
    case AI_FAMILY_TRIO:
      RunTrioAi(enemy);
      break;
    case AI_FAMILY_NONE:
      break;
  }
  // The generic classes fire from the centre.
  enemy.muzzleX = enemy.header.x;
  enemy.muzzleY = enemy.header.y;
  RunGenericAi(enemy);
}
