// Bodies and bouncing projectiles against the blocks, between the two map
// passes.
//
// A call cycle by design: CollideBodyWithMap's first pass hands the step to
// CollideBodyWithBlocks, which ends by calling CollideBodyWithMap again with
// a MAP_PASS_* mode in place of ridingBlock; that second pass moves the body
// and does not come back here.
#pragma once

#include <cstdint>

#include "world/blocks.h"

// Update keys from 0 to BLOCK_VISIT_KEYS - 1 take part in the collision.
constexpr int BLOCK_VISIT_KEYS = 200;

// Adjusts the step against the blocks (riding, landing, head bumps, sides)
// and ends with the second map pass, which moves the body.
void CollideBodyWithBlocks(float& x, float& y, float& fallSpeed, float vx, float vy, float hitW,
                           float hitH, uint8_t& airborne, uint8_t& onBlock, int& ridingBlock, int id);

// The same for a shot of the damped-bounce rule (slot indexes shots): it
// rides slow blocks, bounces off fast ones and changes its velocity at
// their undersides and sides; the second map pass moves it as an item.
void CollideProjectileWithBlocks(float& x, float& y, float vx, float vy, float hitW, float hitH,
                                 uint8_t& airborne, uint8_t& onBlock, int slot, int& ridingBlock);

// The slots of the blocks a body of `id` meets, in the order it meets them:
// update key (sortKeyX) 0 to 199 ascending, then slot ascending; only blocks
// present (state 1), not launchers, and not the body itself. Returns the
// count written to `slots`.
int CollectBlockVisitOrder(int id, int (&slots)[BLOCK_COUNT]);
