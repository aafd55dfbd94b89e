// The enemy pool: every enemy, boss, scripted character and invisible
// emitter of a room is one record here; its frame (waking, knock-back,
// behaviour, movement) and its drawing.
#pragma once

#include <cstdint>

#include "enemy/enemy_kinds.h"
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

// How this frame's motion is held or turned toward the target player.
// Solid enemies know only 0 and 1.
enum HoldMode : int8_t {
  HOLD_MODE_FREE = 0,
  HOLD_MODE_STILL = 1,    // no displacement; a solid one on the ground faces the target
  HOLD_MODE_TURN_X = 2,   // no displacement; xSpeed pointed at the target
  HOLD_MODE_TURN_Y = 3,   // no displacement; ySpeed pointed at the target
  HOLD_MODE_TURN_XY = 4,  // no displacement; both speeds pointed at the target
};

// aiClass values from this one up mark the defeated body of a boss.
constexpr int AI_CLASS_DEFEATED_BODY = 50;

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
  int32_t age = 0;        // frames lived; the AI timetables run on it
  // Ones digit: map turn rule (1 walls, 2 ledges, 3 both) and the hold of
  // classes 32 and 42; tens digit: dodge on a button; hundreds: dodge a
  // player who comes near (and the speed of that dodge).
  int32_t edgeRule = 0;
  int8_t solid = 0;       // 1: moves through the map and falls
  int8_t stunRule = 0;    // tens digit: melee stuns instead of hurting
  int8_t aiClass = 0;
  int8_t waveMode = 0;    // ones digit: wave shape; tens digit: frequency ratio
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
// The debug drawings run only while this is not 0; nothing in the game sets it.
extern uint8_t debugOverlay;

// Fills a record for a spawn (AllocateEnemy calls it with the slot it chose;
// x and y are the centre). Writes only the spawn's fields: the rest keeps the
// slot's previous values (targetPlayer, vx and vy among them). Hit points at
// the easiest difficulty are 0.7 of the given value.
void InitEnemy(EnemyRecord& enemy, int drawW, int drawH, int enemyKind, float x, float y, float hitW,
               float hitH, int* graphics, int frameCount, int animDivisor, int slot, int8_t aiClass,
               int hitPoints, int8_t solid, float xSpeed, float ySpeed, float maxXSpeed, float maxYSpeed,
               float xAccel, float yAccel, float waveAmplitudeX, float waveAmplitudeY,
               float wavePhaseSpeed, float wavePhaseStart, int8_t waveMode, int edgeRule, int8_t stunRule,
               int contactDamage, int bulletKind);

// The frame of one enemy in state 1, -1 or 2: the wake-up test of a waiting
// enemy, then knock-back, behaviour and the collisions.
void UpdateEnemy(EnemyRecord& enemy);
// One behaviour step: age, reactions to the players, the boss timeline, the
// stage events of defeated bodies, the AI classes, the volley window, the
// dodge, the integration and the move.
void RunEnemyBehaviour(EnemyRecord& enemy);
// One knock-back step (while knockBackTimer runs; the drawing counts it down).
void KnockBackEnemy(EnemyRecord& enemy);
// Starts a jump at vertical speed vy, nudged 5 px away from the view's edges.
void MakeEnemyJump(EnemyRecord& enemy, float vy);
// Starts the attack pose (16 frames; a laser's charge plus 56).
void StartEnemyAttackPose(EnemyRecord& enemy);

// Draws one enemy in state 1 or 2: the fade, the normal pass, the hit flash
// and the knock-back tint. Counts the three timers down and animates.
void DrawEnemy(EnemyRecord& enemy);
// One pass: the kind's animation rule (entrance sounds and facing included),
// then the sprite under the current blend mode and brightness.
void DrawEnemyFrame(EnemyRecord& enemy);
// The hit box as a white veil, while debugOverlay is set.
void DrawDebugBodyBox(const ObjectHeader& body);
