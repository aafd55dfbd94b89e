// The two player slots' records. What a player does with its record is
// player/ (control, contacts, attacks, drawing); the record lives here so
// that room begin, the collisions and the pools reach it.
#pragma once

#include <cstdint>

#include "world/expiry_spawn.h"
#include "world/object_header.h"

struct BlockRecord;
struct EnemyRecord;
struct ItemRecord;
struct ShotRecord;
struct EnemyBulletRecord;
struct StageObjectRecord;

constexpr int PLAYER_COUNT = 2;
// A player off the stairs below this line has fallen out of the room and
// dies (on the stairs it may go further: the control steps it back).
constexpr float BELOW_ROOM_Y = 550.0f;

struct PlayerRecord {
  ObjectHeader header;   // the state byte is not used by players
  BlockRecord* blockLinks[256] = {};
  EnemyRecord* enemyLinks[256] = {};
  ItemRecord* itemLinks[64] = {};
  int32_t playerIndex = 0;   // 0 for slot 1, 1 for slot 2

  // Action and movement state.
  uint8_t jumpCutAllowed = 0;
  uint8_t attackKind = 0;     // 0 idle, 1 while a melee swing runs
  uint8_t attackQueued = 0;
  int32_t attackTimer = 0;
  int32_t attackFrames = 0;
  int32_t attackCooldown = 0;
  int32_t pushedBlockThisFrame = 0;
  uint8_t pushingBlock = 0;   // set by a pushed block; read and cleared by the frame loop
  uint8_t onSlick = 0;
  float slickSpeed = 0.0f;
  int8_t springSoundCooldown = 0;
  int32_t inCurrent = 0;
  int32_t wasInCurrent = 0;
  int32_t currentLook = 0;
  float sidePush = 0.0f;
  float currentPushX = 0.0f;
  float currentPushY = 0.0f;
  uint8_t onMud = 0;
  float respawnX = 0.0f;
  float respawnY = 0.0f;
  int32_t invulnerableTimer = 0;
  int32_t actionTwoFrames = 0;
  uint8_t dropThrough = 0;
  uint8_t guarding = 0;
  uint8_t stairMode = 0;      // 0 off stairs, 1 rising to the left, 2 rising to the right
  uint8_t dead = 0;
  int32_t deathTimer = 0;

  // Melee boxes by stance: 0 standing, 1 crouching, 2 airborne.
  float attackBoxFar[4] = {};
  float attackBoxNear[4] = {};
  float attackBoxTop[4] = {};
  float attackBoxBottom[4] = {};

  ShotRecord* shotLinks[256] = {};
  EnemyBulletRecord* enemyBulletLinks[1024] = {};
  StageObjectRecord* stageObjectLinks[256] = {};

  int32_t meleeDamage = 0;
  float damageTakenFactors[8] = {};

  // The attack code's working words.
  float volleyAngleState = 0.0f;
  float volleyOffsetState = 0.0f;
  float volleyOriginX = 0.0f;
  float volleyOriginY = 0.0f;
  float volleyAngles[5] = {};
  float volleySpeedAccel = 0.0f;
  float volleyXAccel = 0.0f;
  float volleyAngularVel = 0.0f;
  int32_t volleyCount = 0;
  float volleySpread = 0.0f;
  float volleySpeed = 0.0f;
  ExpirySpawn shotExpirySpawnSet;

  uint8_t specialActive = 0;
  int32_t specialFrames = 0;
  int32_t specialLength = 0;
  int32_t chargeShown = 0;
  int32_t chargeCounter = 0;
  int32_t crouchFrames = 0;
  float meleeKnockBack = 0.0f;
  int32_t meleeHitKind = 0;   // 0..2
  int32_t doorCounter = 0;
  int32_t fallOutFrames = 0;
  int32_t controlFreeze = 0;
  int32_t fallOut = 0;
};

// Slot 1 at index 0, slot 2 at index 1.
extern PlayerRecord players[PLAYER_COUNT];

// The reset every room begin applies to a player record before placing it.
void ResetPlayerForStage(PlayerRecord& player);
// The member standing in the player's slot, or -1 when the slot index or
// the member (a damaged save) is out of range.
int SlotMemberOf(const PlayerRecord& player);
