// The volley a projectile releases when its age reaches its accelTime; player
// shots and enemy bullets both carry one.
#pragma once

#include <cstdint>

struct ExpirySpawn {
  int32_t accelTime = 0;
  float speed = 0.0f;
  float angleDeg = 0.0f;
  float speedAccel = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float angularVel = 0.0f;
  int32_t patternKind = 0;   // 0: no volley
  int32_t count = 0;
  int32_t shotType = 0;
  float spreadDeg = 0.0f;
  float param1 = 0.0f;
  float param2 = 0.0f;
  float aimMode = 0.0f;
};
