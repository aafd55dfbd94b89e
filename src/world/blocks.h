// Blocks: terrain pieces that move, fall, cycle and can be pushed.
#pragma once

#include <cstdint>

#include "world/object_header.h"

struct PlayerRecord;

constexpr int BLOCK_COUNT = 256;
constexpr int SWITCH_STATE_COUNT = 4;

struct BlockRecord {
  ObjectHeader header;   // hit box 2 pixels smaller than the shape; animDivisor: base frame
  int slot = 0;
  int8_t motion = 0;     // BlockMotion
  uint8_t redPressed = 0;
  uint8_t bluePressed = 0;
  int switchTimer = 0;
  int delay = 0;
  float phase = 0.0f;
  float accelX = 0.0f;
  float accelY = 0.0f;
  float maxVx = 0.0f;
  float maxVy = 0.0f;
  float baseVx = 0.0f;
  float baseVy = 0.0f;
  float amplitudeX = 0.0f;
  float amplitudeY = 0.0f;
  float phaseStart = 0.0f;
  float phaseSpeed = 0.0f;
  // Update order keys, written by the frame loop every world frame; each
  // holds a signed 8-bit value.
  int sortKeyX = 0;
  int sortKeyY = 0;
  int8_t orbitMode = 0;
  int8_t pushWeight = 0;
  int8_t overlay = 0;
  float beltSpeed = 0.0f;
  PlayerRecord* playerLinks[2] = {};
  int age = 0;
  int switchColour = 0;   // 0 solid, 1 one-way platform, 2 flipping platform
  int cycleMode = 0;
  int cycleTimer = 0;
  int cycleLength = 0;
  int visibleLength = 0;
  int cyclePhase = 0;
  float cycleValue = 0.0f;
  int flipping = 0;
  int flipTimer = 0;
  int subKind = 0;        // 20 to 25 coloured switch block, 31 cloud
};

extern BlockRecord blocks[BLOCK_COUNT];
extern int blockCycleSoundPlayed;
extern int switchStates[SWITCH_STATE_COUNT];
extern int beltsReversed;

void UpdateBlock(BlockRecord& block);
void DrawBlock(BlockRecord& block);
