// The spawn interface of room set-up scripts, boss timelines and enemy
// code: enemies from their kind and behaviour values, the last-enemy pattern
// setters, stage objects at the cursor, bullets at the ring index, and the
// two targeting measures.
#pragma once

#include <cstdint>

// Looks the kind up in the kind table and hands its cell, hit box, sheet
// (the variant's), frame count and contact damage with the script's values to
// AllocateEnemy. Kinds 115, 116, 120 and 121 are placed at x -640 once their
// member has joined. A kind without a row spawns nothing and leaves
// lastEnemyIndex alone. The shot pattern is not written.
void SpawnEnemy(float x, float y, int enemyKind, int variant, int animDivisor, int aiClass, int hitPoints,
                uint8_t solid, float xSpeed, float ySpeed, float maxXSpeed, float maxYSpeed, float xAccel,
                float yAccel, float waveAmplitudeX, float waveAmplitudeY, float wavePhaseSpeed,
                float wavePhaseStart, uint8_t waveMode, int edgeRule, uint8_t stunRule, int bulletKind);

// Takes the slot after lastEnemyIndex that is not active (TakeEnemySlot) and
// fills it: the spawn point (x, y) is the top-left corner of a square of side
// hitW, so the centre is (x + hitW / 2, y + hitW / 2).
void AllocateEnemy(float x, float y, int enemyKind, int drawW, int drawH, float hitW, float hitH, int* graphics,
                   int frameCount, int animDivisor, int aiClass, int hitPoints, uint8_t solid, float xSpeed,
                   float ySpeed, float maxXSpeed, float maxYSpeed, float xAccel, float yAccel,
                   float waveAmplitudeX, float waveAmplitudeY, float wavePhaseSpeed, float wavePhaseStart,
                   uint8_t waveMode, int edgeRule, uint8_t stunRule, int contactDamage, int bulletKind);

// SetEnemyShotPattern on the enemy spawned last.
void SetLastEnemyShotPattern(int patternKind, int count, float spreadDeg, int onFrames, int cycle, int period2,
                             int cycle2, int interval, float param1, float param2, float aimMode, float speed,
                             float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel,
                             float spin, float spinAccel, int accelTime, int firstFrame, int lastFrame);
// SetEnemyShotPatternEx on the enemy spawned last.
void SetLastEnemyShotPatternEx(int patternKind, int count, float spreadDeg, int onFrames, int cycle, int period2,
                               int cycle2, int interval, float param1, float param2, float aimMode, float speed,
                               float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel,
                               float spin, float spinAccel, int accelTime, int firstFrame, int expiryKind,
                               int expiryCount, float expirySpreadDeg, int expiryCycle, float expiryParam1,
                               float expiryParam2, float expiryAimMode, float expirySpeed, float expiryAngleDeg,
                               float expirySpeedAccel, float expiryXAccel, float expiryYAccel,
                               float expiryAngularVel, float expirySpin, float expirySpinAccel,
                               int expiryAccelTime, int expiryShotType);
// A pattern that fires nothing and whose bullets release nothing (bosses).
void ResetLastEnemyPattern();

// InitStageObject on the record at stageObjectCursor, whatever it holds.
void SpawnStageObjectAtCursor(float x, float y, float speed, float angleDeg, float phaseSpeed, float waveAmpX,
                              float waveAmpY, int motionMode, float speedAccel, float accelX, float accelY,
                              float angularVel, int accelTime, int stageObjectKind, int mapRule);
// A bullet on the record at enemyBulletRingIndex; its expiry set goes back to
// the defaults (it releases nothing), whatever the record carried before.
void SpawnEnemyBulletAtCursor(float x, float y, float speed, float angleDeg, float speedAccel, float xAccel,
                              float yAccel, float angularVel, int accelTime, int damage, int8_t damageKind,
                              int shotType);

// Distance from (x, y) to the centre of player slot `player` (0 or 1).
float DistanceToPlayer(int player, float x, float y);
// Direction in radians from (x, y) to the centre of player slot `player`.
float AngleToPlayer(int player, float x, float y);
