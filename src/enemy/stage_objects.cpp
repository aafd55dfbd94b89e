#include "enemy/stage_objects.h"

StageObjectRecord stageObjects[STAGE_OBJECT_COUNT];

void UpdateStageObject(StageObjectRecord&) {}
void DrawStageObject(StageObjectRecord&) {}
