// A stage object's frame and drawing. The record, the pool and the kind
// ranges are world/stage_object_record.h.
#pragma once

#include "world/stage_object_record.h"

// Ages the object, lets an emitter machine fire, runs the motion (turn,
// wobble, accelerations) while its accelTime lasts, moves it freely or
// through the map and ends it once it has left the room.
void UpdateStageObject(StageObjectRecord& object);
// Draws the object by kind, running the logic that belongs to its drawing:
// spike traps set their hit box, flames and lightning fade and end, springs
// bounce back, currents scroll, the portal appears, doors open, pass and
// change the room, ring switches flip and step. Nothing for a free record.
void DrawStageObject(StageObjectRecord& object);

// The emitter values of a machine, set on the record at the cursor just
// before InitStageObject on it (which leaves them alone); burstCounter and
// firedMapRule start at 0.
void SetStageObjectEmitter(StageObjectRecord& object, int emitPeriod, int emitBurst, int emitSpacing,
                           int emitDelay, float firedSpeed, float firedSpeedAccel, float firedAccelX,
                           float firedAccelY, float firedAngularVel, int firedKind);

// The door and ring-switch logic of DrawStageObject (enemy/door_switches.cpp).
void RunDoor(StageObjectRecord& door);
void RunRingSwitch(StageObjectRecord& ringSwitch);
// The length a spike trap's spikes stand out at its age; 0 before its delay
// and for a cycle of 0 (enemy/stage_objects.cpp).
int SpikeTrapLength(const StageObjectRecord& trap);
