// Drawing of any pooled object at its place in the view: plain or mirrored,
// at its own size or rotated and scaled about its centre, optionally shifted.
// Each draws the frame animFrame of the object's graphics with the key
// colour honoured, under the caller's blend mode and brightness. A frame
// beyond the end of the sheet that graphics points into (SheetCellsFrom)
// draws nothing.
#pragma once

#include "world/object_header.h"

void DrawObject(const ObjectHeader& object);
void DrawObjectFlipped(const ObjectHeader& object);
void DrawObjectOffset(const ObjectHeader& object, int dx, int dy);
void DrawObjectFlippedOffset(const ObjectHeader& object, int dx, int dy);
void DrawObjectRotated(const ObjectHeader& object, float angleDeg, float scale);
void DrawObjectRotatedFlipped(const ObjectHeader& object, float angleDeg, float scale);
void DrawObjectRotatedOffset(const ObjectHeader& object, float angleDeg, float scale, int dx, int dy);
// Shifted dx (times scale) sideways and a fixed 4 pixels (times scale) down.
void DrawObjectRotatedFlippedOffset(const ObjectHeader& object, float angleDeg, float scale, int dx);

