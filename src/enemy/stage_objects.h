// A stage object's frame and drawing. The record, the pool and the kind
// ranges are world/stage_object_record.h.
#pragma once

#include "world/stage_object_record.h"

void UpdateStageObject(StageObjectRecord& object);
void DrawStageObject(StageObjectRecord& object);
