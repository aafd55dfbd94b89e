#include "enemy/stage_objects.h"

void UpdateStageObject(StageObjectRecord&) {}
void DrawStageObject(StageObjectRecord&) {}
