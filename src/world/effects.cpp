#include "world/effects.h"

#include "platform/crt.h"
#include "platform/kit.h"
#include "world/draw_helpers.h"
#include "world/float_to_int.h"
#include "world/items.h"
#include "world/number_drawing.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"

EffectRecord effects[EFFECT_COUNT];

namespace {

// Fills the fields every spawn sets and makes the record active; the record's
// sourceType, colourVariant and value are the caller's business.
EffectRecord* StartEffect(float x, float y, float angleDeg, float scale, int* graphics, float speed, float accel,
                          int kind) {
  const int slot = FindFreeEffectSlot();
  if (slot < 0) return nullptr;
  EffectRecord& effect = effects[slot];
  effect.slot = slot;
  effect.header.x = x;
  effect.header.y = y;
  effect.header.graphics = graphics;
  effect.age = 0;
  effect.angle = angleDeg;
  effect.scale = scale;
  effect.header.speed = speed;
  effect.accel = accel;
  effect.kind = kind;
  effect.header.state = 1;
  return &effect;
}

struct Tint {
  int r, g, b;
};
constexpr Tint ORANGE{255, 111, 0};
constexpr Tint BLUE{0, 77, 255};
constexpr Tint GREEN{0, 255, 77};
constexpr Tint CRIMSON{255, 0, 77};

// Kind 1's tint by the ShotType of its source, first match: one colour for a
// type that is a whole hundred, another for the rest of the range.
struct SourceTint {
  int first, last;
  Tint round, other;
  float scale;
};
constexpr SourceTint sourceTints[] = {
    {26000, 26000, CRIMSON, CRIMSON, 3.5f}, {29900, 29999, ORANGE, ORANGE, 2.1f},
    {22800, 22899, ORANGE, BLUE, 1.5f},     {30600, 30699, ORANGE, BLUE, 1.9f},
    {30700, 30799, GREEN, CRIMSON, 1.2f},   {30800, 30899, GREEN, CRIMSON, 1.7f},
};

void DrawAdditive(EffectRecord& effect, int param) {
  SetDrawBlendMode(DX_BLENDMODE_ADD, param);
  DrawObjectRotated(effect.header, effect.angle, effect.scale);
}

// Kind 4: two layers of one sparkle, turned by slot and spinning by age.
void DrawSparkle(EffectRecord& effect) {
  const int a = effect.age;
  const int f = SparkleFrame(effect.slot, a);
  const float angle = SparkleAngle(effect.slot, a, effect.angle);
  effect.header.animFrame = (f + 8) % 16;
  const int fade = (32 - a) * 8;
  SetDrawBlendMode(DX_BLENDMODE_SUB, fade < 255 ? fade / 4 : 64);
  DrawObjectRotated(effect.header, angle, effect.scale);
  SetDrawBright(255, 255, 255);
  SetDrawBlendMode(DX_BLENDMODE_ADD, fade);
  effect.header.animFrame = f;
  DrawObjectRotated(effect.header, angle, effect.scale);
  SetDrawBright(255, 255, 255);
}

// Kinds 5 and 6 fade in over their first 4 frames and out from `fadeOutAge`;
// in between they draw under the blend state already in force.
void SetNumberFade(int age, int fadeOutAge, int fadeOutBase) {
  if (age < 4) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, age * 64);
  } else if (age >= fadeOutAge) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, fadeOutBase - 16 * age);
  }
}

// Whether the effect's time is up after this frame's drawing.
bool DrawByKind(EffectRecord& effect) {
  ObjectHeader& h = effect.header;
  switch (effect.kind) {
    case 0:
      DrawAdditive(effect, 255 - 8 * effect.age);
      return effect.age >= 31;
    case 1: {
      SetDrawBlendMode(DX_BLENDMODE_ADD, 255 - 32 * effect.age);
      ApplyMuzzleTint(effect);
      DrawObjectRotated(h, effect.angle, effect.scale);
      SetDrawBright(255, 255, 255);
      return effect.age >= 7;
    }
    case 2:
    case 3:
      DrawAdditive(effect, (16 - effect.age) * 32);
      return effect.age >= 15;
    case 4:
      DrawSparkle(effect);
      return effect.age >= 31;
    case 5:
      SetNumberFade(effect.age, 28, 703);
      DrawNumberAtWorldWithIcon(TruncToInt(h.x), effect.value, TruncToInt(h.y));
      return effect.age >= 44;
    case 6:
      SetNumberFade(effect.age, 36, 831);
      DrawGraph(TruncToDrawPosition(h.x - 32.0f - cameraX), TruncToDrawPosition(h.y) - 32, sheet1up[0], 1);
      return effect.age >= 52;
    case 7: {
      effect.age += 2;
      const float scale = static_cast<float>(effect.age / 24) + 0.5f;
      SetDrawBlendMode(DX_BLENDMODE_SUB, 255 - 8 * effect.age);
      h.animFrame = 1;
      DrawObjectRotated(h, effect.angle, scale);
      SetDrawBlendMode(DX_BLENDMODE_ADD, 255 - 8 * effect.age);
      h.animFrame = 0;
      DrawObjectRotated(h, effect.angle, scale);
      return effect.age >= 31;
    }
    case 8: {
      const int frame = h.animFrame;
      SetDrawBlendMode(DX_BLENDMODE_SUB, ((16 - effect.age) * 32) / 2);
      h.animFrame = frame + 16;
      DrawObjectRotated(h, effect.angle, effect.scale);
      SetDrawBlendMode(DX_BLENDMODE_ADD, (16 - effect.age) * 32);
      h.animFrame = frame;
      DrawObjectRotated(h, effect.angle, effect.scale);
      return effect.age >= 15;
    }
    default:
      // No kind beyond 0 to 8 has a picture or a lifetime: it would hold its
      // slot until the room ends, so it ends at once.
      return true;
  }
}

}  // namespace

void SpawnExplosion(float x, float y, float angleDeg, float scale) {
  StartEffect(x, y, angleDeg, scale, sheetBomb, 0.0f, 0.0f, 0);
}

void SpawnEffect(float x, float y, float angleDeg, float scale, int* graphics, float speed, float accel, int kind) {
  EffectRecord* effect = StartEffect(x, y, angleDeg, scale, graphics, speed, accel, kind);
  if (effect == nullptr) return;
  effect->sourceType = 0;
  effect->colourVariant = 0;
  effect->value = nextItemValue;
}

void SpawnEffectEx(float x, float y, float angleDeg, float scale, int* graphics, float speed, float accel,
                   int kind, int colourVariant, int sourceType) {
  EffectRecord* effect = StartEffect(x, y, angleDeg, scale, graphics, speed, accel, kind);
  if (effect == nullptr) return;
  effect->colourVariant = colourVariant;
  effect->sourceType = sourceType;
}

void MoveEffect(EffectRecord& effect) {
  ObjectHeader& h = effect.header;
  // Numbers and the extra-life sign keep the speed they have at age 20.
  const bool coasting = (effect.kind == 5 || effect.kind == 6) && effect.age >= 20;
  if (!coasting) h.speed += effect.accel;
  constexpr float PI_AS_FLOAT = 3.14159f;
  const float r = effect.angle * PI_AS_FLOAT / 180.0f;
  const float c = platform::cosf(r);
  const float s = platform::sinf(r);
  h.vx = c * h.speed;
  h.vy = s * h.speed;
  // Sparkles first rise, then fall faster and faster.
  if (effect.kind == 4) h.vy = s * h.speed - 1.7f + static_cast<float>(effect.age / 5);
  h.x += h.vx;
  h.y += h.vy;
}

void ApplyMuzzleTint(EffectRecord& effect) {
  const int st = effect.sourceType;
  Tint tint{255, 0, 0};
  const SourceTint* found = nullptr;
  for (const SourceTint& row : sourceTints)
    if (st >= row.first && st <= row.last) {
      found = &row;
      break;
    }
  if (found) {
    tint = st % 100 == 0 ? found->round : found->other;
    effect.scale = found->scale;
  } else if (effect.colourVariant == 3) {
    tint = {0, 111, 255};
    effect.scale = 1.7f;
  } else if (effect.colourVariant == 5) {
    tint = {111, 0, 255};
    effect.scale = 1.5f;
  }
  SetDrawBright(tint.r, tint.g, tint.b);
}

int SparkleFrame(int slot, int age) { return ((11 * slot + age) / 3) % 16; }

float SparkleAngle(int slot, int age, float angle) {
  const int spin = 11 - (17 * slot) % 23;
  return static_cast<float>(spin * age) + (static_cast<float>(slot) * 37.3f + angle);
}

void DrawEffect(EffectRecord& effect) {
  effect.age += 1;
  effect.header.animFrame = effect.age % 32;
  const bool ended = DrawByKind(effect);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  if (ended) effect.header.state = 0;
}
