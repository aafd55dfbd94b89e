// The enemies' volley programmes: the pattern setters that room scripts and
// bosses call, and the per-frame ticks that fire them.
#pragma once

#include <cstdint>

struct EnemyRecord;

void SetEnemyShotPattern(EnemyRecord& enemy, int patternKind, int count, float spreadDeg, int onFrames,
                         int cycle, int period2, int cycle2, int interval, float param1, float param2,
                         float aimMode, float speed, float angleDeg, float speedAccel, float xAccel,
                         float yAccel, float angularVel, float spin, float spinAccel, int accelTime,
                         int firstFrame, int lastFrame);
// The same with lastFrame 100000, plus the volley the enemy's bullets release
// when they expire.
void SetEnemyShotPatternEx(EnemyRecord& enemy, int patternKind, int count, float spreadDeg, int onFrames,
                           int cycle, int period2, int cycle2, int interval, float param1, float param2,
                           float aimMode, float speed, float angleDeg, float speedAccel, float xAccel,
                           float yAccel, float angularVel, float spin, float spinAccel, int accelTime,
                           int firstFrame, int expiryKind, int expiryCount, float expirySpreadDeg,
                           int expiryCycle, float expiryParam1, float expiryParam2, float expiryAimMode,
                           float expirySpeed, float expiryAngleDeg, float expirySpeedAccel,
                           float expiryXAccel, float expiryYAccel, float expiryAngularVel, float expirySpin,
                           float expirySpinAccel, int expiryAccelTime, int expiryShotType);

// One tick of the pattern; fires a volley on the frames its cycles allow.
void TickEnemyShotPattern(EnemyRecord& enemy);
// The same, staggered by 17 frames per slot, with trunc(maxYSpeed) as the
// outer cycle.
void TickEnemyShotPatternStaggered(EnemyRecord& enemy);
