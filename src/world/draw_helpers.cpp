#include "world/draw_helpers.h"

#include "platform/kit.h"
#include "world/float_to_int.h"
#include "world/room.h"

namespace {

// The picture of the frame drawn; no pictures at all draws nothing.
int FrameHandle(const ObjectHeader& object) {
  return object.graphics ? object.graphics[object.animFrame] : -1;
}

// Degrees to radians with pi held as a float (3.141590118408203).
double Radians(float angleDeg) {
  constexpr float PI_AS_FLOAT = 3.14159f;
  return static_cast<double>(angleDeg * PI_AS_FLOAT / 180.0f);
}

int CornerX(const ObjectHeader& object) {
  return TruncToInt(object.x - static_cast<float>(object.drawW / 2) - cameraX);
}

int CornerY(const ObjectHeader& object) {
  return TruncToInt(object.y - static_cast<float>(object.drawH / 2));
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
  DrawRotaGraph(TruncToInt(object.x - cameraX), TruncToInt(object.y), scale, Radians(angleDeg),
                FrameHandle(object), 1, 0);
}

void DrawObjectRotatedFlipped(const ObjectHeader& object, float angleDeg, float scale) {
  DrawRotaGraph(TruncToInt(object.x - cameraX), TruncToInt(object.y), scale, Radians(angleDeg),
                FrameHandle(object), 1, 1);
}

void DrawObjectRotatedOffset(const ObjectHeader& object, float angleDeg, float scale, int dx, int dy) {
  const float x = object.x + scale * static_cast<float>(dx) - cameraX;
  const float y = object.y + scale * static_cast<float>(dy);
  DrawRotaGraph(TruncToInt(x), TruncToInt(y), scale, Radians(angleDeg), FrameHandle(object), 1, 0);
}

void DrawObjectRotatedFlippedOffset(const ObjectHeader& object, float angleDeg, float scale, int dx) {
  const float x = object.x + scale * static_cast<float>(dx) - cameraX;
  const float y = object.y + 4.0f * scale;
  DrawRotaGraph(TruncToInt(x), TruncToInt(y), scale, Radians(angleDeg), FrameHandle(object), 1, 1);
}
