// The players' shots in flight. The record and the pool are
// world/shot_record.h.
#pragma once

#include "world/shot_record.h"

// Fill the record the caller took at shotRingIndex (whatever it held) and
// move the ring on. The ShotType's row gives the sheet, sizes, hit box and
// animation divisor; four rows also force damage and kind. A ShotType in no
// row makes a shot with no picture and no hit box. InitShot starts the
// shot's counter at 0 and ignores its two trailing floats; InitBasicShot is
// the plain shot (pierce rule 0, fewer rows) and leaves the counter alone.
void InitShot(ShotRecord& shot, int accelTime, float x, float y, float speed, float angleDeg, float speedAccel,
              float xAccel, float yAccel, float angularVel, int shotType, int damage, int8_t kind, int pierceRule,
              float unusedA, float unusedB);
void InitBasicShot(ShotRecord& shot, int accelTime, float x, float y, float speed, float angleDeg,
                   float speedAccel, float xAccel, float yAccel, float angularVel, int shotType, int damage,
                   int8_t kind);

// One frame of an active shot: its acceleration phase, the motion rules of
// its type, the move through the map (a shot that dies there may leave a
// sound, children and a spark), the shots pinned to a member's player, the
// early ends, and the view's edges (player/shot_update.cpp).
void UpdateShot(ShotRecord& shot);
// The shot's frame and drawing by type; types with a fixed life end here,
// and emitters fire their children (player/shot_drawing.cpp). Leaves blend
// mode 0 and full brightness.
void AnimateAndDrawShot(ShotRecord& shot);
