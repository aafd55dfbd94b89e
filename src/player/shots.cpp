#include "player/shots.h"

void UpdateShot(ShotRecord&) {}
void AnimateAndDrawShot(ShotRecord&) {}
