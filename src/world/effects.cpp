#include "world/effects.h"

EffectRecord effects[EFFECT_COUNT];

// Effect motion and drawing arrive with the effects.
void MoveEffect(EffectRecord&) {}
void DrawEffect(EffectRecord&) {}
