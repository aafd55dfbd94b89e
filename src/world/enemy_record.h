// The enemy record and pool, and the names of the enemy kinds: map collision,
// room begin and the pools reach them here. What an enemy does is enemy/
// (the kind table itself is enemy/enemy_kinds).
#pragma once

#include <cstdint>

#include "world/object_header.h"

enum EnemyKind : int {
  ENEMY_KIND_FUZZBALL = 1,
  ENEMY_KIND_SMALL_FUZZBALL = 2,
  ENEMY_KIND_BIG_FUZZBALL = 3,
  ENEMY_KIND_RIBBON_FAIRY = 4,
  ENEMY_KIND_MAID_FAIRY = 5,
  ENEMY_KIND_DOLL = 7,
  ENEMY_KIND_DOPAL = 8,
  ENEMY_KIND_KESH = 9,
  ENEMY_KIND_TARVIK = 13,
  ENEMY_KIND_GREVEO = 14,
  ENEMY_KIND_MALKO = 19,
  ENEMY_KIND_GHOST = 23,
  ENEMY_KIND_CROW = 25,
  ENEMY_KIND_PLOM = 26,
  ENEMY_KIND_ELVO = 27,
  ENEMY_KIND_NEEDLE_BALL = 28,
  ENEMY_KIND_ULVAN = 29,
  ENEMY_KIND_KESABO = 30,
  ENEMY_KIND_DORVAN = 31,
  ENEMY_KIND_SKELO = 32,
  ENEMY_KIND_OMBRIT = 33,
  ENEMY_KIND_FASK = 34,
  ENEMY_KIND_PRISK = 35,
  ENEMY_KIND_HARVEO = 36,
  ENEMY_KIND_ICE_BLOCK_A = 39,
  ENEMY_KIND_ICE_BLOCK_B = 40,
  ENEMY_KIND_PENDULUM = 43,
  ENEMY_KIND_DWESKA_SPARE = 45,   // accepted by the spawn; nothing spawns it
  ENEMY_KIND_INVISIBLE = 49,
  ENEMY_KIND_ZORP_COPY = 50,
  ENEMY_KIND_FRIX = 96,
  ENEMY_KIND_KESABO_NPC = 103,
  ENEMY_KIND_VUB_NPC = 111,
  ENEMY_KIND_NURO_NPC = 115,
  ENEMY_KIND_PIRLAX_NPC = 116,
  ENEMY_KIND_QUESNA_NPC = 120,
  ENEMY_KIND_ULM_NPC = 121,
  ENEMY_KIND_VESP = 130,
  ENEMY_KIND_TRODAN = 131,
  ENEMY_KIND_JALVENOR = 132,
  ENEMY_KIND_PRAKEL = 133,
  ENEMY_KIND_DOOR_LOOK = 134,
  ENEMY_KIND_TOLKA = 210,
  ENEMY_KIND_VUB = 211,
  ENEMY_KIND_ZORP = 212,
  ENEMY_KIND_DWESKA = 213,
  ENEMY_KIND_FALBO = 214,
  ENEMY_KIND_NURO = 215,
  ENEMY_KIND_PIRLAX = 216,
  ENEMY_KIND_VOSTA = 217,
  ENEMY_KIND_LENTRO = 218,
  ENEMY_KIND_BREL = 219,
  ENEMY_KIND_QUESNA = 220,
  ENEMY_KIND_ULM = 221,
  ENEMY_KIND_DIRKO = 222,
  ENEMY_KIND_SEMPRA = 223,
  ENEMY_KIND_TIVOLK = 224,
  ENEMY_KIND_KOBRIN = 1120,
  ENEMY_KIND_SNUVEL = 1121,
  ENEMY_KIND_VARTOLIN = 1122,
};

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
// Frees the record as an emptied room leaves it: not active, no slot, no
// expiry volley pending for its bullets.
void FreeEnemy(EnemyRecord& enemy);
// Frames before a laser volley may play its sound again; may fall below 0.
extern int enemyBulletSoundCooldown;
