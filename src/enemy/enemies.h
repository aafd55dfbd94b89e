// The enemy pool.
#pragma once

#include <cstdint>

#include "world/object_header.h"

struct PlayerRecord;
struct ShotRecord;
struct EnemyBulletRecord;
struct ItemRecord;
struct StageObjectRecord;

constexpr int ENEMY_COUNT = 256;
// Only slots 0 to 126 are ever handed out.
constexpr int ENEMY_SLOTS_HANDED_OUT = 127;

enum EnemyState : int8_t {
  ENEMY_STATE_FREE = 0,
  ENEMY_STATE_WAITING = -1,
  ENEMY_STATE_ACTIVE = 1,
  ENEMY_STATE_VANISHED = 2,
};

constexpr int ENEMY_KIND_INVISIBLE = 49;

// An enemy's volley programme. Each field is an array of five; element 0
// holds the value and the other four are never read.
struct ShotPattern {
  float speed[5] = {};
  float angleDeg[5] = {};
  float speedAccel[5] = {};
  float xAccel[5] = {};
  float yAccel[5] = {};
  float angularVel[5] = {};
  int32_t accelTime[5] = {};
  int32_t lastFrame[5] = {};
  int32_t firstFrame[5] = {};
  int32_t patternKind[5] = {};
  int32_t count[5] = {};
  float spreadDeg[5] = {};
  float spin[5] = {};
  float spinAccel[5] = {};
  float param1[5] = {};
  float param2[5] = {};
  float aimMode[5] = {};
  int32_t onFrames[5] = {};
  int32_t cycle[5] = {};
  int32_t period2[5] = {};
  int32_t cycle2[5] = {};
  int32_t interval[5] = {};
};

struct EnemyRecord {
  ObjectHeader header;
  int32_t slot = 0;
  int32_t age = 0;
  int32_t edgeRule = 0;   // ones digit: map turn rule (1 walls, 2 ledges, 3 both)
  int8_t solid = 0;
  int8_t stunRule = 0;
  int8_t aiClass = 0;
  int8_t waveMode = 0;
  int32_t hp = 0;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float maxXSpeed = 0.0f;
  float maxYSpeed = 0.0f;
  float xSpeed = 0.0f;
  float ySpeed = 0.0f;
  float waveAmplitudeX = 0.0f;
  float waveAmplitudeY = 0.0f;
  float wavePhaseStart = 0.0f;
  float wavePhaseSpeed = 0.0f;
  float wavePhase = 0.0f;
  PlayerRecord* playerRefs[2] = {};
  ShotRecord* shotRefs[256] = {};
  EnemyBulletRecord* enemyBulletRefs[1024] = {};
  ItemRecord* itemRefs[64] = {};
  StageObjectRecord* stageObjectRefs[256] = {};
  int32_t patternPhase = 0;
  int32_t attackPoseTimer = 0;
  int32_t hitFlash = 0;
  int32_t knockBackTimer = 0;
  int32_t fadeTimer = 0;
  int32_t enemyKind = 0;
  int32_t targetPlayer = 0;
  int32_t bulletKind = 0;
  int32_t contactDamage = 0;
  float damageMultipliers[8] = {};
  float knockBackSpeed = 0.0f;
  float knockBackFactor = 0.0f;
  float dodgeSpeed = 0.0f;
  float dodgeVx = 0.0f;
  float dodgeVy = 0.0f;
  int32_t dodgeSide = 0;
  int32_t dodgeFromNear = 0;
  int32_t animCounter = 0;
  int8_t holdMode = 0;
  int8_t bumpSoundCooldown = 0;
  float sidewaysPush = 0.0f;
  int32_t forcedFrame = 0;
  int8_t hitThisFrame = 0;
  ShotPattern shotPattern;
  ShotPattern expiryPattern;
  int32_t volleyCounter = 0;
  float aimAngle = 0.0f;
  float angleOffset = 0.0f;
  float muzzleX = 0.0f;
  float muzzleY = 0.0f;
  float headingX = 0.0f;
  float headingY = 0.0f;
  float prevHeadingX = 0.0f;
  float prevHeadingY = 0.0f;
  float desiredX = 0.0f;
  float desiredY = 0.0f;
  float turnLeftX = 0.0f;
  float turnLeftY = 0.0f;
  float turnRightX = 0.0f;
  float turnRightY = 0.0f;
  float targetDistance = 0.0f;
  float turnRate = 0.0f;
  int32_t expiryKind = 0;
  int32_t stunned = 0;
};

extern EnemyRecord enemies[ENEMY_COUNT];
// Frames before a laser volley may play its sound again; may fall below 0.
extern int enemyBulletSoundCooldown;

void UpdateEnemy(EnemyRecord& enemy);
void DrawEnemy(EnemyRecord& enemy);
