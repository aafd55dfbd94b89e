// The players' shots: the record and the pool (the projectile collision and
// room begin reach them here); their flight and drawing are player/shots.
#pragma once

#include <cstdint>

#include "world/expiry_spawn.h"
#include "world/object_header.h"

struct PlayerRecord;

constexpr int SHOT_COUNT = 256;

struct ShotRecord {
  ObjectHeader header;
  int32_t age = 0;
  int32_t accelTime = 0;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float offX = 0.0f;
  float offY = 0.0f;
  float speedAccel = 0.0f;
  float angularVel = 0.0f;
  float angleDeg = 0.0f;   // 0 = right, 90 = down
  int32_t damage = 0;
  int8_t kind = 0;         // index into the hit enemy's damage multipliers
  int32_t pierceRule = 0;
  int32_t shotType = 0;
  int32_t counter = 0;
  ExpirySpawn expirySpawn;
  PlayerRecord* playerLinks[2] = {};
  int32_t slot = 0;        // shotRingIndex when the record was filled
};

extern ShotRecord shots[SHOT_COUNT];
