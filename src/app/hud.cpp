#include "app/hud.h"

int bossGaugeIntroFrames = 0;
int bossGaugeHp = 0;
int bossGaugeMaxHp = 0;

void DrawHud() {}
