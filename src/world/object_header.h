// The leading fields shared by every pooled record.
#pragma once

#include <cstdint>

#include "common/wrapped_int.h"

// A direction of 1000000 degrees or more, given to a bullet or a stage
// object, asks for one drawn from the frame counter instead.
constexpr float PSEUDO_RANDOM_DIRECTION = 1000000.0f;

// ((frame x 23) mod 4320) / 17.7: 0 to 244.01 degrees, changing from frame
// to frame (down to -244.01 once the product wraps past the int range, after
// some 93 million frames). The product wraps as a 32-bit int would.
inline float PseudoRandomDirection(int frame) {
  return static_cast<float>((WrappedInt(frame) * 23 % 4320).value) / 17.7f;
}

// A speed held to `cap` in magnitude, keeping its sign (a negative cap turns
// it round). A speed of 0 stays 0 whatever the cap.
inline float CappedSpeed(float speed, float cap) {
  if (speed == 0.0f) return speed;
  const float magnitude = speed < 0.0f ? -speed : speed;
  if (magnitude > cap) return cap * speed / magnitude;
  return speed;
}

struct ObjectHeader {
  float x = 0.0f;   // centre, stage pixels
  float y = 0.0f;
  int drawW = 0;
  int drawH = 0;
  float hitW = 0.0f;
  float hitH = 0.0f;
  float hitOffX = 0.0f;
  float hitOffY = 0.0f;
  float probeLeft = 0.0f;
  float probeTop = 0.0f;
  float probeRight = 0.0f;
  float probeBottom = 0.0f;
  float probeTopAlt = 0.0f;
  float probeBottomAlt = 0.0f;
  float vx = 0.0f;
  float vy = 0.0f;
  float speed = 0.0f;
  int animFrame = 0;
  int frameCount = 0;
  int animDivisor = 0;
  int* graphics = nullptr;
  int8_t state = 0;   // 0 free, 1 active, further values per pool
  float fallSpeed = 0.0f;
  uint8_t airborne = 0;
  uint8_t probeAlt = 0;
  uint8_t onBlock = 0;
  int ridingBlock = 0;
  int facing = 0;
  float jumpPower = 0.0f;
  float gravity = 0.0f;
};

// A record's hit box as edges: hitW x hitH centred on (x, y).
struct HitBox {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

inline HitBox HitBoxOf(const ObjectHeader& h) {
  return {h.x - h.hitW / 2.0f, h.y - h.hitH / 2.0f, h.x + h.hitW / 2.0f, h.y + h.hitH / 2.0f};
}

// Strict overlap: each box's left edge lies left of the other's right edge,
// and the same vertically. A negative width fails every test.
inline bool HitBoxesOverlap(const HitBox& a, const HitBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
