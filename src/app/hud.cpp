#include "app/hud.h"

void DrawHud() {}
