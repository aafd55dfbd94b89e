// The leading fields shared by every pooled record.
#pragma once

#include <cstdint>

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
