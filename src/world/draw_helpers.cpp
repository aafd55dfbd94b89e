/*
 * Draws a pooled object's current frame on screen by subtracting cameraX from x; y is used as is.
 * Plain and flipped draws put the top-left corner at the centre minus half of drawW and drawH.
 * Rotated draws centre the picture on the object and convert degrees with a float pi. Offsets are
 * plain pixels for plain draws but are multiplied by scale for rotated ones.
 */
#include "world/draw_helpers.h"

#include "platform/kit.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

// The picture of the frame drawn. A frame outside the object's sheet (or an
// object without one) draws nothing, whichever pool the object is from.
int FrameHandle(const ObjectHeader& object) {
  // With 8 cells on the sheet, frames 0 to 7 draw, while 8 or -1 give handle -1.
  if (object.animFrame < 0 || object.animFrame >= SheetCellsFrom(object.graphics)) return -1;
  return object.graphics[object.animFrame];
}

// Degrees to radians with pi held as a float (3.141590118408203).
double Radians(float angleDeg) {
  constexpr float PI_AS_FLOAT = 3.14159f;
  // The multiply and divide run in float before widening, so 90 degrees gives about 1.570795
  // rather than exactly pi/2.
  return static_cast<double>(angleDeg * PI_AS_FLOAT / 180.0f);
}

int CornerX(const ObjectHeader& object) {
  // drawW / 2 is integer division, so an odd width rounds down: drawW 33 shifts the corner by 16.
  return TruncToDrawPosition(object.x - static_cast<float>(object.drawW / 2) - cameraX);
}

int CornerY(const ObjectHeader& object) {
  return TruncToDrawPosition(object.y - static_cast<float>(object.drawH / 2));
}

}  // namespace

void DrawObject(const ObjectHeader& object) {
  DrawGraph(CornerX(object), CornerY(object), FrameHandle(object), 1);
}

void DrawObjectFlipped(const ObjectHeader& object) {
  DrawTurnGraph(CornerX(object), CornerY(object), FrameHandle(object), 1);
}

void DrawObjectOffset(const ObjectHeader& object, int dx, int dy) {
  DrawGraph(CornerX(object) + dx, CornerY(object) + dy, FrameHandle(object), 1);
}

void DrawObjectFlippedOffset(const ObjectHeader& object, int dx, int dy) {
  DrawTurnGraph(CornerX(object) + dx, CornerY(object) + dy, FrameHandle(object), 1);
}

void DrawObjectRotated(const ObjectHeader& object, float angleDeg, float scale) {
  DrawRotaGraph(TruncToDrawPosition(object.x - cameraX), TruncToDrawPosition(object.y), scale, Radians(angleDeg),
                FrameHandle(object), 1, 0);
}

void DrawObjectRotatedFlipped(const ObjectHeader& object, float angleDeg, float scale) {
  DrawRotaGraph(TruncToDrawPosition(object.x - cameraX), TruncToDrawPosition(object.y), scale, Radians(angleDeg),
                FrameHandle(object), 1, 1);
}

void DrawObjectRotatedOffset(const ObjectHeader& object, float angleDeg, float scale, int dx, int dy) {
  // The shift grows with the picture: dx 10 at scale 2 moves the centre 20 pixels.
  const float x = object.x + scale * static_cast<float>(dx) - cameraX;
  const float y = object.y + scale * static_cast<float>(dy);
  DrawRotaGraph(TruncToDrawPosition(x), TruncToDrawPosition(y), scale, Radians(angleDeg), FrameHandle(object), 1, 0);
}

void DrawObjectRotatedFlippedOffset(const ObjectHeader& object, float angleDeg, float scale, int dx) {
  const float x = object.x + scale * static_cast<float>(dx) - cameraX;
  const float y = object.y + 4.0f * scale;
  DrawRotaGraph(TruncToDrawPosition(x), TruncToDrawPosition(y), scale, Radians(angleDeg), FrameHandle(object), 1, 1);
}
