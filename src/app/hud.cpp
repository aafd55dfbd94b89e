#include "app/hud.h"

int bossGaugeIntroFrames = 0;

void DrawHud() {}
