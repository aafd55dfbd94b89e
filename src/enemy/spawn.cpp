/*
 * Builds enemies, stage objects and bullets for scripts and enemy code. SpawnEnemy looks the kind
 * up and passes the table's sizes, sheet and damage to AllocateEnemy, which takes a slot and
 * centres the enemy on the given corner. The last-enemy setters act on enemies[lastEnemyIndex], so
 * they belong right after a spawn. Stage objects and bullets overwrite whatever record the cursor
 * or ring index names. The two player measures read the chosen player's body.
 */
#include "enemy/spawn.h"

#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/enemy_kinds.h"
#include "enemy/shot_patterns.h"
#include "enemy/stage_objects.h"
#include "platform/crt.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/pools.h"

namespace {

// A member rule of kinds 115, 116, 120 and 121: out of every room once one
// of the row's members has joined.
bool MemberHasJoined(const EnemyKindRow& row) {
  // Entries outside 0..ROSTER_SIZE-1, such as -1, are skipped rather than read from roster, so a
  // row can leave member places unused.
  for (int member : row.joinedMembers)
    if (member >= 0 && member < ROSTER_SIZE && roster[member].joined != 0) return true;
  return false;
}

// Any value but 1 reads slot 0, so player 2 or -1 measures against the first player rather than
// indexing past players.
const ObjectHeader& PlayerBody(int player) { return players[player == 1 ? 1 : 0].header; }

}  // namespace

void SpawnEnemy(float x, float y, int enemyKind, int variant, int animDivisor, int aiClass, int hitPoints,
                uint8_t solid, float xSpeed, float ySpeed, float maxXSpeed, float maxYSpeed, float xAccel,
                float yAccel, float waveAmplitudeX, float waveAmplitudeY, float wavePhaseSpeed,
                float wavePhaseStart, uint8_t waveMode, int edgeRule, uint8_t stunRule, int bulletKind) {
  const EnemyKindRow* row = FindEnemyKind(enemyKind);
  if (row == nullptr) return;
  // The spawn is moved rather than refused, so a slot is still taken and the shot-pattern setters
  // that follow still have this enemy to act on.
  if (MemberHasJoined(*row)) x = -640.0f;
  // The sheet and the contact damage both depend on variant, while the draw and hit sizes and the
  // frame count are the same for every variant of the kind.
  AllocateEnemy(x, y, enemyKind, row->drawW, row->drawH, row->hitW, row->hitH, EnemyKindSheet(*row, variant).cells,
                row->frameCount, animDivisor, aiClass, hitPoints, solid, xSpeed, ySpeed, maxXSpeed, maxYSpeed,
                xAccel, yAccel, waveAmplitudeX, waveAmplitudeY, wavePhaseSpeed, wavePhaseStart, waveMode, edgeRule,
                stunRule, EnemyKindContactDamage(*row, variant), bulletKind);
}

void AllocateEnemy(float x, float y, int enemyKind, int drawW, int drawH, float hitW, float hitH, int* graphics,
                   int frameCount, int animDivisor, int aiClass, int hitPoints, uint8_t solid, float xSpeed,
                   float ySpeed, float maxXSpeed, float maxYSpeed, float xAccel, float yAccel,
                   float waveAmplitudeX, float waveAmplitudeY, float wavePhaseSpeed, float wavePhaseStart,
                   uint8_t waveMode, int edgeRule, uint8_t stunRule, int contactDamage, int bulletKind) {
  const int slot = TakeEnemySlot();
  // hitW on both axes: the spawn point is the corner of a square.
  const float half = hitW / 2.0f;
  // The int8_t casts keep only the low byte, so an aiClass of 300 arrives as 44. With x 100, y 50
  // and hitW 32, the centre is (116, 66) even when hitH differs from hitW.
  InitEnemy(enemies[slot], drawW, drawH, enemyKind, x + half, y + half, hitW, hitH, graphics, frameCount,
            animDivisor, slot, static_cast<int8_t>(aiClass), hitPoints, static_cast<int8_t>(solid), xSpeed, ySpeed,
            maxXSpeed, maxYSpeed, xAccel, yAccel, waveAmplitudeX, waveAmplitudeY, wavePhaseSpeed, wavePhaseStart,
            static_cast<int8_t>(waveMode), edgeRule, static_cast<int8_t>(stunRule), contactDamage, bulletKind);
}

void SetLastEnemyShotPattern(int patternKind, int count, float spreadDeg, int onFrames, int cycle, int period2,
                             int cycle2, int interval, float param1, float param2, float aimMode, float speed,
                             float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel,
                             float spin, float spinAccel, int accelTime, int firstFrame, int lastFrame) {
  // Precondition: lastEnemyIndex must name the enemy just spawned. A SpawnEnemy that found no row
  // returns before AllocateEnemy, so a following setter writes to whichever enemy was allocated
  // before.
  SetEnemyShotPattern(enemies[lastEnemyIndex], patternKind, count, spreadDeg, onFrames, cycle, period2, cycle2,
                      interval, param1, param2, aimMode, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel,
                      spin, spinAccel, accelTime, firstFrame, lastFrame);
}

void SetLastEnemyShotPatternEx(int patternKind, int count, float spreadDeg, int onFrames, int cycle, int period2,
                               int cycle2, int interval, float param1, float param2, float aimMode, float speed,
                               float angleDeg, float speedAccel, float xAccel, float yAccel, float angularVel,
                               float spin, float spinAccel, int accelTime, int firstFrame, int expiryKind,
                               int expiryCount, float expirySpreadDeg, int expiryCycle, float expiryParam1,
                               float expiryParam2, float expiryAimMode, float expirySpeed, float expiryAngleDeg,
                               float expirySpeedAccel, float expiryXAccel, float expiryYAccel,
                               float expiryAngularVel, float expirySpin, float expirySpinAccel,
                               int expiryAccelTime, int expiryShotType) {
  SetEnemyShotPatternEx(enemies[lastEnemyIndex], patternKind, count, spreadDeg, onFrames, cycle, period2, cycle2,
                        interval, param1, param2, aimMode, speed, angleDeg, speedAccel, xAccel, yAccel,
                        angularVel, spin, spinAccel, accelTime, firstFrame, expiryKind, expiryCount,
                        expirySpreadDeg, expiryCycle, expiryParam1, expiryParam2, expiryAimMode, expirySpeed,
                        expiryAngleDeg, expirySpeedAccel, expiryXAccel, expiryYAccel, expiryAngularVel,
                        expirySpin, expirySpinAccel, expiryAccelTime, expiryShotType);
}

void ResetLastEnemyPattern() {
  // Only pattern kind 0 and expiryKind 0 (the value after firstFrame 200) matter here. The volley
  // switch has no case 0, and PrepareEnemyBulletSlot stops at expiryKind 0 after clearing the
  // expiry set. The other numbers only fill the record.
  SetLastEnemyShotPatternEx(0, 4, 360.0f, 60, 100, 10, 20, 2, 3.0f, 0.1f, 0.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            0.0f, 3.0f, 0.0f, 0, 200, 0, 1, 360.0f, 100, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f,
                            0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 100, 11500);
}

void SpawnStageObjectAtCursor(float x, float y, float speed, float angleDeg, float phaseSpeed, float waveAmpX,
                              float waveAmpY, int motionMode, float speedAccel, float accelX, float accelY,
                              float angularVel, int accelTime, int stageObjectKind, int mapRule) {
  InitStageObject(StageObjectAtCursor(), motionMode, mapRule, x, y, speed, angleDeg, phaseSpeed,
                  waveAmpX, waveAmpY, speedAccel, accelX, accelY, angularVel, accelTime, stageObjectKind);
}

void SpawnEnemyBulletAtCursor(float x, float y, float speed, float angleDeg, float speedAccel, float xAccel,
                              float yAccel, float angularVel, int accelTime, int damage, int8_t damageKind,
                              int shotType) {
  EnemyBulletRecord& bullet = EnemyBulletAtRingIndex();
  // A fresh bullet releases nothing, whatever the slot's last bullet carried.
  ResetEnemyBulletExpirySpawn(bullet, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
  // The int8_t damage kind is reinterpreted as unsigned, so -1 arrives as 255.
  InitEnemyBullet(bullet, accelTime, x, y, speed, angleDeg, speedAccel, xAccel, yAccel, angularVel, shotType,
                  damage, static_cast<uint8_t>(damageKind));
}

float DistanceToPlayer(int player, float x, float y) {
  const ObjectHeader& p = PlayerBody(player);
  const float dx = p.x - x;
  const float dy = p.y - y;
  return platform::sqrtf(dx * dx + dy * dy);
}

float AngleToPlayer(int player, float x, float y) {
  // Pi is rounded, so a result that should be exactly plus or minus pi is off by about 0.0000027.
  constexpr float PI_AS_FLOAT = 3.14159f;
  const ObjectHeader& p = PlayerBody(player);
  const float dx = p.x - x;
  const float dy = p.y - y;
  // Only for dx > 0 does the plain arctangent, which lies in (-pi/2, pi/2), already point the
  // right way.
  if (dx > 0.0f) return platform::atanf(dy / dx);
  // Scaling dy stands in for dividing by zero. It gives nearly +pi/2 straight below and -pi/2
  // straight above, and 0 when the player stands exactly on (x, y).
  if (dx == 0.0f) return platform::atanf(dy * 10000000.0f);
  const float a = platform::atanf(dy / dx);
  // For dx < 0 the arctangent points away from the player, so it is turned by pi towards dy's
  // side. With dx -1 and dy 1, atan(-1) = -0.785 becomes 2.356, which is 135 degrees. With dy 0
  // the result is +pi.
  return dy >= 0.0f ? a + PI_AS_FLOAT : a - PI_AS_FLOAT;
}
