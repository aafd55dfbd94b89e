// Effects: short-lived pictures without collision: explosions, muzzle and hit
// flashes, sparkles, score numbers and the extra-life sign.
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

// The three spawns take the lowest free slot and fill its position, picture,
// angle, scale, speed, accel and kind, with age 0; with every slot in use they
// do nothing.
// A kind-0 explosion on the "effect\bomb.bmp" sheet, standing still; the
// record's sourceType, colourVariant and value stay as they were.
void SpawnExplosion(float x, float y, float angleDeg, float scale);
// sourceType and colourVariant 0; value := nextItemValue (the number a kind-5
// effect shows).
void SpawnEffect(float x, float y, float angleDeg, float scale, int* graphics, float speed, float accel, int kind);
// With the colour choice and the source's ShotType; value stays as it was.
void SpawnEffectEx(float x, float y, float angleDeg, float scale, int* graphics, float speed, float accel,
                   int kind, int colourVariant, int sourceType);

// Accelerates (numbers and the extra-life sign stop at age 20) and moves the
// effect along its angle; sparkles also rise, then fall.
void MoveEffect(EffectRecord& effect);
// Ages the effect by a frame (kind 7 by three), draws it by kind and frees it
// when its lifetime is over. Leaves blend mode 0 and full brightness.
void DrawEffect(EffectRecord& effect);

// Kind 1's brightness by the source's ShotType (or the colour variant), with
// the scale that goes with it stored in the record.
void ApplyMuzzleTint(EffectRecord& effect);
// Kind 4: the frame f of the added layer (the subtracted one shows f + 8) and
// the drawing angle, turned 37.3 degrees per slot and spinning a whole number
// of degrees per frame.
int SparkleFrame(int slot, int age);
float SparkleAngle(int slot, int age, float angle);
