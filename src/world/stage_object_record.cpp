#include "world/stage_object_record.h"

StageObjectRecord stageObjects[STAGE_OBJECT_COUNT];

// The stage objects arrive with their own part of the game.
void InitStageObject(StageObjectRecord&, int, int, float, float, float, float, float, float, float, float, float,
                     float, float, int, int) {}
