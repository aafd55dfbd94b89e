#include "enemy/shot_patterns.h"

#include <cstdint>

#include "enemy/enemies.h"
#include "enemy/spawn.h"
#include "enemy/volleys.h"
#include "world/float_to_int.h"

namespace {

constexpr int EX_LAST_FRAME = 100000;

// Directions are given relative to the enemy (0 ahead, positive upwards) and
// kept plus 180: the stored value is the direction for an enemy facing left.
float StoredAngle(float givenDeg) { return static_cast<float>(static_cast<double>(givenDeg) + 180.0); }

// The cycle tests of a tick. A cycle of 0 (rooms leave `interval` 0 on some
// enemies that never fire) makes its test false instead of dividing by zero.
int64_t Remainder(int64_t c, int64_t m) { return c % m; }
bool IsMultiple(int64_t c, int m) { return m != 0 && Remainder(c, m) == 0; }
bool RemainderBelow(int64_t c, int m, int limit) { return m != 0 && Remainder(c, m) < limit; }

void StorePattern(ShotPattern& p, int patternKind, int count, float spreadDeg, int onFrames, int cycle,
                  int period2, int cycle2, int interval, float param1, float param2, float aimMode, float speed,
                  float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel, float spin,
                  float spinAccel, int accelTime, int firstFrame, int lastFrame) {
  p.patternKind[0] = patternKind;
  p.count[0] = count;
  p.spreadDeg[0] = spreadDeg;
  p.onFrames[0] = onFrames;
  p.cycle[0] = cycle;
  p.period2[0] = period2;
  p.cycle2[0] = cycle2;
  p.interval[0] = interval;
  p.param1[0] = param1;
  p.param2[0] = param2;
  p.aimMode[0] = aimMode;
  p.speed[0] = speed;
  p.angleDeg[0] = StoredAngle(angleDeg);
  p.speedAccel[0] = speedAccel;
  p.xAccel[0] = xAccel;
  p.yAccel[0] = yAccel;
  p.angularVel[0] = angularVel;
  p.spin[0] = spin;
  p.spinAccel[0] = spinAccel;
  p.accelTime[0] = accelTime;
  p.firstFrame[0] = firstFrame;
  p.lastFrame[0] = lastFrame;
}

// Every setter ends here: the spare elements of the kind and the count, and
// a counter that starts again.
void RestartPattern(EnemyRecord& enemy) {
  for (int i = 1; i < 5; ++i) {
    enemy.shotPattern.patternKind[i] = 0;
    enemy.shotPattern.count[i] = 0;
  }
  enemy.volleyCounter = 0;
}

// Rings of 11500 turn alternately clockwise and anticlockwise.
void AlternateRingTurn(const EnemyRecord& enemy, ShotPattern& p) {
  const float w = p.angularVel[0];
  if ((w == 5.0f || w == -5.0f) && p.spreadDeg[0] == 360.0f && p.onFrames[0] == 60 && p.cycle[0] == 180 &&
      enemy.bulletKind == 11500)
    p.angularVel[0] = -w;
}

// Water balls of 22900 curl the way the enemy faces.
void CurlWithFacing(const EnemyRecord& enemy, ShotPattern& p) {
  const float w = p.angularVel[0];
  if ((w == 1.0f || w == -1.0f) && p.spreadDeg[0] == 50.0f && p.onFrames[0] == 30 && p.cycle[0] == 60 &&
      enemy.bulletKind == 22900)
    p.angularVel[0] = enemy.header.facing != 0 ? 1.0f : -1.0f;
}

// One tick on counter c with the outer cycle `outerCycle`; the plain tick
// also runs the two special patterns.
void Tick(EnemyRecord& enemy, int64_t c, int outerCycle, bool specials) {
  ShotPattern& p = enemy.shotPattern;
  if (enemy.bulletKind == 0) return;
  if (enemy.age < p.firstFrame[0] || enemy.age >= p.lastFrame[0]) return;

  const bool periodStart = IsMultiple(c, p.period2[0]);
  if (periodStart && p.aimMode[0] < 0.0f) {
    constexpr float PI_AS_FLOAT = 3.14159f;
    const double radians = AngleToPlayer(enemy.targetPlayer, enemy.muzzleX, enemy.muzzleY);
    enemy.aimAngle = static_cast<float>(radians * 180.0 / static_cast<double>(PI_AS_FLOAT));
  }
  if (p.aimMode[0] > 0.0f) {
    if (periodStart)
      enemy.angleOffset = 0.0f;
    else if (IsMultiple(c, p.interval[0]))
      enemy.angleOffset = enemy.angleOffset + p.speed[0] * p.aimMode[0];
  }
  // The direction turns by the old spin.
  p.angleDeg[0] = p.angleDeg[0] + p.spin[0];
  p.spin[0] = p.spin[0] + p.spinAccel[0];

  if (!RemainderBelow(c, outerCycle, p.onFrames[0]) || !RemainderBelow(c, p.cycle2[0], p.period2[0]) ||
      !IsMultiple(c, p.interval[0]))
    return;
  if (specials) {
    AlternateRingTurn(enemy, p);
    CurlWithFacing(enemy, p);
  }
  FireEnemyBullets(enemy, enemy.muzzleX, enemy.muzzleY, p.patternKind[0], p.count[0], p.spreadDeg[0],
                   p.param1[0], p.param2[0], p.aimMode[0], enemy.aimAngle, enemy.angleOffset, p.speed[0],
                   p.angleDeg[0], p.speedAccel[0], p.xAccel[0], p.yAccel[0], p.angularVel[0], p.accelTime[0],
                   enemy.bulletKind, 30, 1);
  StartEnemyAttackPose(enemy);
}

}  // namespace

void SetEnemyShotPattern(EnemyRecord& enemy, int patternKind, int count, float spreadDeg, int onFrames,
                         int cycle, int period2, int cycle2, int interval, float param1, float param2,
                         float aimMode, float speed, float angleDeg, float speedAccel, float xAccel,
                         float yAccel, float angularVel, float spin, float spinAccel, int accelTime,
                         int firstFrame, int lastFrame) {
  StorePattern(enemy.shotPattern, patternKind, count, spreadDeg, onFrames, cycle, period2, cycle2, interval,
               param1, param2, aimMode, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel, spin, spinAccel,
               accelTime, firstFrame, lastFrame);
  enemy.expiryKind = 0;
  RestartPattern(enemy);
}

void SetEnemyShotPatternEx(EnemyRecord& enemy, int patternKind, int count, float spreadDeg, int onFrames,
                           int cycle, int period2, int cycle2, int interval, float param1, float param2,
                           float aimMode, float speed, float angleDeg, float speedAccel, float xAccel,
                           float yAccel, float angularVel, float spin, float spinAccel, int accelTime,
                           int firstFrame, int expiryKind, int expiryCount, float expirySpreadDeg,
                           int expiryCycle, float expiryParam1, float expiryParam2, float expiryAimMode,
                           float expirySpeed, float expiryAngleDeg, float expirySpeedAccel,
                           float expiryXAccel, float expiryYAccel, float expiryAngularVel, float expirySpin,
                           float expirySpinAccel, int expiryAccelTime, int expiryShotType) {
  StorePattern(enemy.shotPattern, patternKind, count, spreadDeg, onFrames, cycle, period2, cycle2, interval,
               param1, param2, aimMode, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel, spin, spinAccel,
               accelTime, firstFrame, EX_LAST_FRAME);
  enemy.expiryKind = expiryKind;
  // The expiry pattern has no kind of its own (expiryKind holds it), and its
  // firstFrame holds the ShotType of the released bullets. Its timing fields
  // are constants that nothing reads.
  ShotPattern& e = enemy.expiryPattern;
  StorePattern(e, e.patternKind[0], expiryCount, expirySpreadDeg, 60, expiryCycle, 10, 20, 2, expiryParam1,
               expiryParam2, expiryAimMode, expirySpeed, expiryAngleDeg, expirySpeedAccel, expiryXAccel,
               expiryYAccel, expiryAngularVel, expirySpin, expirySpinAccel, expiryAccelTime, expiryShotType,
               EX_LAST_FRAME);
  RestartPattern(enemy);
}

void TickEnemyShotPattern(EnemyRecord& enemy) {
  Tick(enemy, enemy.volleyCounter, enemy.shotPattern.cycle[0], true);
}

void TickEnemyShotPatternStaggered(EnemyRecord& enemy) {
  const int64_t c = int64_t{enemy.volleyCounter} + int64_t{17} * enemy.slot;
  Tick(enemy, c, TruncToInt(enemy.maxYSpeed), false);
}
