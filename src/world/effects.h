// Effects: short-lived sparks, bursts and splashes.
#pragma once

#include "world/object_header.h"

constexpr int EFFECT_COUNT = 64;

struct EffectRecord {
  ObjectHeader header;
  int slot = 0;
  int age = 0;
  float angle = 0.0f;   // degrees: direction of travel and drawing angle
  float scale = 0.0f;
  float accel = 0.0f;   // added to speed each frame
  int kind = 0;         // 0 to 8: drawing and lifetime
  int sourceType = 0;   // ShotType of the projectile that made the effect
  int colourVariant = 0;
  int value = 0;        // the number a kind-5 effect shows
};

extern EffectRecord effects[EFFECT_COUNT];

void MoveEffect(EffectRecord& effect);
void DrawEffect(EffectRecord& effect);
