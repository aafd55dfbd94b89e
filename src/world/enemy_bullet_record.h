// The enemies' bullets: the record and the pool (the projectile collision
// and room begin reach them here); their flight and drawing are enemy/.
#pragma once

#include <cstdint>

#include "world/expiry_spawn.h"
#include "world/object_header.h"

struct PlayerRecord;
struct EnemyRecord;

constexpr int ENEMY_BULLET_COUNT = 1024;

struct EnemyBulletRecord {
  ObjectHeader header;
  int32_t age = 0;
  int32_t accelTime = 0;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float speedAccel = 0.0f;
  float angularVel = 0.0f;
  float angleDeg = 0.0f;   // 0 right, 90 down
  int32_t damage = 0;
  uint8_t damageKind = 0;  // index into the player's damage-taken factors
  int32_t shotType = 0;
  ExpirySpawn expirySpawn;
  PlayerRecord* player1 = nullptr;
  PlayerRecord* player2 = nullptr;
  EnemyRecord* enemies[256] = {};
  int32_t slot = 0;
  int32_t owner = 0;       // slot of the enemy whose volley created it
};

extern EnemyBulletRecord enemyBullets[ENEMY_BULLET_COUNT];
