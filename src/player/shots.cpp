#include "player/shots.h"

ShotRecord shots[SHOT_COUNT];

void UpdateShot(ShotRecord&) {}
void AnimateAndDrawShot(ShotRecord&) {}
