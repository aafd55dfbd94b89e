// Bodies (players, walking enemies, items, pushable blocks) against the room
// map: the step is clipped at solid cells by a fixed set of probe points,
// then the block collision runs and a second map pass performs the move.
//
// A call cycle by design: the first pass calls CollideBodyWithBlocks
// (world/block_collision.h), which re-enters CollideBodyWithMap for the
// second pass with a MAP_PASS_* mode in place of ridingBlock; the second
// pass does not call the blocks again.
#pragma once

#include <cstdint>

// Second-pass modes, passed in place of the body's ridingBlock.
constexpr int MAP_PASS_SECOND = 10000;
constexpr int MAP_PASS_SECOND_SIDE_PRESS = 10001;

// The body ids: 0 a player, slot - 1000 an enemy, -1 an item, slot + 1 a
// pushable block.
constexpr int BODY_ID_PLAYER = 0;
constexpr int BODY_ID_ITEM = -1;
constexpr int BODY_ID_ENEMY_BASE = -1000;

enum ProbeResult : int {
  PROBE_NOTHING = 0,
  PROBE_WALL_RIGHT = 1,
  PROBE_WALL_LEFT = 2,
  PROBE_FLOOR = 3,
  PROBE_CEILING = 4,
};

// The player slot whose control called the collision last; the deadly-cell
// rule kills that slot's member.
extern int currentPlayerIndex;

// Kills the member of player slot currentPlayerIndex (hp and gauge 0) and
// plays the death sound; the death itself follows in the player's step.
void KillCurrentPlayersMember();

// Clips one of the steps of the point (pointX, pointY) when its moved point
// (pointX + stepX, pointY + stepY) lies in `cell`: a solid cell stops it on
// the pixel just outside, a one-way cell holds it only coming down into it
// from above (unless ignoreOneWay). Returns a ProbeResult.
int ClipStepAtCell(int cell, float pointX, float pointY, uint8_t ignoreOneWay, float& stepX, float& stepY);

// Tests the point (pointX + stepX, pointY + stepY) and clips one of the
// steps when it lies in a solid cell (a one-way cell holds only a point
// coming down into it). Returns a ProbeResult.
int ProbeMapEdge(float pointX, float pointY, uint8_t ignoreOneWay, float& stepX, float& stepY);

// Clips the step (vx, vy) of the body centred on (x, y) against the map,
// applies mud, one-way floors, deadly cells, head bumps and the enemies'
// turning rules, and hands the body on to the block collision, which ends
// with the second pass (ridingBlock then holds a MAP_PASS_* mode) that moves
// it. The caller's own velocity fields are not touched.
void CollideBodyWithMap(float& x, float& y, float& fallSpeed, float vx, float vy, float hitW,
                        float hitH, uint8_t& airborne, uint8_t& onBlock, int& ridingBlock, int id);
