// Blocks: terrain pieces that move, fall, cycle and can be pushed.
#pragma once

#include <cstdint>

#include "world/object_header.h"

struct PlayerRecord;

constexpr int BLOCK_COUNT = 256;
constexpr int SWITCH_STATE_COUNT = 4;

// BlockMotion: what a block does each frame of its own. Values not listed
// leave vx and vy as they are.
enum BlockMotion : int8_t {
  BLOCK_MOTION_NONE = 0,
  BLOCK_MOTION_FREE = 1,            // MoveBlock: acceleration, caps, orbit
  BLOCK_MOTION_WAIT_STILL = 10,     // still until stepped on, then MoveBlock after the delay
  BLOCK_MOTION_WAIT_BASE = 11,      // still until stepped on, then base speed, MoveBlock after the delay
  BLOCK_MOTION_BASE_WAIT = 12,      // base speed, MoveBlock once stepped on and the delay passed
  BLOCK_MOTION_RIDE_STILL = 13,     // as 10 to 12, but only while ridden
  BLOCK_MOTION_RIDE_BASE = 14,
  BLOCK_MOTION_BASE_RIDE = 15,
  BLOCK_MOTION_SHUTTLE = 16,        // back and forth with pauses
  BLOCK_MOTION_CRUSHER = 20,        // drops, rests, climbs back slowly
  BLOCK_MOTION_LAUNCHER = 50,       // 50 and up: never drawn, never solid
  BLOCK_MOTION_LAUNCH_LONG = 51,
  BLOCK_MOTION_LAUNCH_PUSHABLE = 52,
  BLOCK_MOTION_LAUNCH_SMALL = 53,
  BLOCK_MOTION_LAUNCH_PLATFORM = 54,
  BLOCK_MOTION_LAUNCH_ANY = 60,
};

// switchColour of a block.
constexpr int BLOCK_SOLID = 0;
constexpr int BLOCK_ONE_WAY = 1;    // bodies pass from below and the sides
constexpr int BLOCK_FLIPPING = 2;   // a one-way platform that turns over when stepped on

// subKind of a block.
constexpr int BLOCK_SUBKIND_COLOUR_FIRST = 20;   // 20 to 25: solid while its colour's switch is on
constexpr int BLOCK_SUBKIND_COLOUR_LAST = 25;
constexpr int BLOCK_SUBKIND_CLOUD = 31;          // carries only the member who stands on clouds

// pushWeight from which only the strong members can push a block.
constexpr int BLOCK_HEAVY_WEIGHT = 100;
// maxVx that keeps a block from being removed outside the room.
constexpr float BLOCK_NEVER_CULLED = 11.1f;

// cycleMode of a block's appear/vanish cycle.
constexpr int BLOCK_CYCLE_REPEAT = 1;
constexpr int BLOCK_CYCLE_ONCE = 2;

// state of a block: 2 is hidden by its cycle (not solid).
constexpr int8_t BLOCK_HIDDEN = 2;

// The ten floats every block carries, in the order the spawners take them.
struct BlockFloats {
  float baseVx = 0.0f;
  float baseVy = 0.0f;
  float maxVx = 0.0f;
  float maxVy = 0.0f;
  float accelX = 0.0f;
  float accelY = 0.0f;
  float amplitudeX = 0.0f;
  float amplitudeY = 0.0f;
  float phaseSpeed = 0.0f;
  float phaseStart = 0.0f;
};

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

// Places a block of `shape` (0 to 31; any other creates nothing) with its
// top-left corner at (x, y), in the lowest free slot; with every slot in use
// nothing happens.
void SpawnBlock(float x, float y, int shape, int8_t motion, float baseVx, float baseVy, float maxVx, float maxVy,
                float accelX, float accelY, float amplitudeX, float amplitudeY, float phaseSpeed,
                float phaseStart, int8_t orbitMode, float beltSpeed, int8_t overlay, int frame, int delay,
                int8_t pushWeight);
// The spawners behind SpawnBlock: a block of w x h with its top-left corner
// at (x, y) in the lowest free slot, with no cycle; lastBlockIndex := the
// slot. The Switch and Subkind forms also set switchColour (and subKind).
void SpawnBlockPlain(float x, float y, float w, float h, int* graphics, int frameCount, int frame, int8_t motion,
                     int delay, int8_t pushWeight, const BlockFloats& floats, int8_t orbitMode, float beltSpeed,
                     int8_t overlay);
void SpawnBlockSwitch(float x, float y, float w, float h, int* graphics, int frameCount, int frame,
                      int8_t motion, int delay, int8_t pushWeight, const BlockFloats& floats, int8_t orbitMode,
                      float beltSpeed, int8_t overlay, int switchColour);
void SpawnBlockSubkind(float x, float y, float w, float h, int* graphics, int frameCount, int frame,
                       int8_t motion, int delay, int8_t pushWeight, const BlockFloats& floats, int8_t orbitMode,
                       float beltSpeed, int8_t overlay, int switchColour, int subKind);
// Fills the record centred on (centreX, centreY) and makes it present; the
// hit box is 2 pixels smaller than w x h.
void InitBlock(int slot, BlockRecord& block, int frame, float centreX, float centreY, float w, float h,
               int* graphics, int frameCount, int8_t motion, int delay, int8_t pushWeight, const BlockFloats& floats,
               int8_t orbitMode, float beltSpeed, int8_t overlay);
// Gives the block created last an appear/vanish cycle, from its start.
void SetLastBlockCycle(int cycleMode, int cycleLength, int visibleLength, int cyclePhase, float cycleValue);

// Free motion: base speeds accelerate up to their caps, the phase advances
// and the orbit pattern (orbitMode) gives vx and vy.
void MoveBlock(BlockRecord& block);
// One frame of a block: age, flipping, its motion, launching, landing,
// being pushed, moving and culling. The frame loop calls it in key order.
void UpdateBlock(BlockRecord& block);
// Draws one block and runs its appear/vanish cycle (present, hidden or gone
// from the next frame on; riders of a vanishing block drop).
void DrawBlock(BlockRecord& block);
// The count-down digits and direction arrows over a plain block.
void DrawBlockOverlay(BlockRecord& block);

// Coloured switch blocks are solid while their colour's switch is on.
bool IsColourBlock(const BlockRecord& block);
bool IsColourBlockSolid(const BlockRecord& block);
