// The players' shots in flight. The record and the pool are
// world/shot_record.h.
#pragma once

#include "world/shot_record.h"

void UpdateShot(ShotRecord& shot);
void AnimateAndDrawShot(ShotRecord& shot);
