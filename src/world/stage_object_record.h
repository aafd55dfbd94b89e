// Stage objects (emitters, hazards, springs, currents, switches and doors):
// the record, the pool and the kind ranges the frame and the doors tell
// apart. What a stage object does is enemy/stage_objects.
#pragma once

#include <cstdint>

#include "world/object_header.h"

struct PlayerRecord;
struct ShotRecord;

constexpr int STAGE_OBJECT_COUNT = 256;

// The state byte of a door object.
enum DoorState : int8_t {
  DOOR_CLOSED = 1,
  DOOR_OPENING = 2,
  DOOR_OPEN = 3,
  DOOR_ENTERED = 4,
  DOOR_SEALED = 5,
  DOOR_HIDDEN_OPEN = 6,
};

struct StageObjectRecord {
  ObjectHeader header;
  int32_t age = 0;
  int32_t accelTime = 0;
  float accelX = 0.0f;
  float accelY = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float speedAccel = 0.0f;
  float angularVel = 0.0f;
  float angleDeg = 0.0f;     // currents and wind: their strength
  float moveDirDeg = 0.0f;
  float phase = 0.0f;
  float phaseSpeed = 0.0f;
  float waveAmpX = 0.0f;
  float waveAmpY = 0.0f;
  int32_t motionMode = 0;
  int32_t mapRule = 0;
  int32_t collisionRule = 0;
  int32_t damage = 0;
  uint8_t damageKind = 0;
  int32_t stageObjectKind = 0;
  float scrollOffset = 0.0f;
  // Currents: 0 during the pass behind the players, 1 in front.
  int32_t layerPass = 0;
  float firedAngularVel = 0.0f;
  PlayerRecord* player1 = nullptr;
  PlayerRecord* player2 = nullptr;
  ShotRecord* shots[256] = {};
  int32_t slot = 0;
  int32_t emitPeriod = 0;
  int32_t emitBurst = 0;
  int32_t emitSpacing = 0;
  int32_t emitDelay = 0;
  int32_t firedMapRule = 0;
  int32_t firedKind = 0;
  int32_t burstCounter = 0;
  float firedSpeed = 0.0f;
  float firedSpeedAccel = 0.0f;
  float firedAccelX = 0.0f;
  float firedAccelY = 0.0f;
  int32_t pauseTimer = 0;
  int32_t switchCooldown = 0;
  int32_t doorCounter = 0;
  int32_t destStage = 0;
  int32_t destDoor = 0;
  int32_t doorEntering = 0;
  int32_t doorFlash = 0;
  int32_t doorHitsToOpen = 0;
};

extern StageObjectRecord stageObjects[STAGE_OBJECT_COUNT];

// Fills the record (picture and size by kind), makes it active (a door keeps
// the state its caller set) and moves stageObjectCursor on. Room begin fills
// the doors through it, so it lives with the record.
void InitStageObject(StageObjectRecord& object, int motionMode, int mapRule, float x, float y, float speed,
                     float angleDeg, float phaseSpeed, float waveAmpX, float waveAmpY, float speedAccel,
                     float accelX, float accelY, float angularVel, int accelTime, int stageObjectKind);

// Doors are kinds 35000 to 35399 (35000 + 100 x the door's look).
inline bool IsDoorKind(int kind) { return kind >= 35000 && kind <= 35399; }
// Currents are kinds 34000 to 34499.
inline bool IsCurrentKind(int kind) { return kind >= 34000 && kind <= 34499; }
// Spike traps are kinds 32000 to 32199, the big ones from 32100.
inline bool IsSpikeTrapKind(int kind) { return kind >= 32000 && kind <= 32199; }
inline bool IsBigSpikeTrapKind(int kind) { return kind >= 32100 && kind <= 32199; }
// Spiked balls are kinds 32200 to 32299.
inline bool IsSpikedBallKind(int kind) { return kind >= 32200 && kind <= 32299; }
// Springs are kinds 33000 to 33099 (from 33004 the hidden ones).
inline bool IsSpringKind(int kind) { return kind >= 33000 && kind <= 33099; }
// The wide current band is kinds 34000 to 34099.
inline bool IsWideCurrentKind(int kind) { return kind >= 34000 && kind <= 34099; }
// Wind is kinds 34500 to 34599 (only 34500 pushes).
inline bool IsWindKind(int kind) { return kind >= 34500 && kind <= 34599; }
// Ring switches are kinds 34600 to 34699.
inline bool IsRingSwitchKind(int kind) { return kind >= 34600 && kind <= 34699; }
