// Bodies against the blocks, between the two map passes.
#pragma once

#include <cstdint>

// Adjusts the step against the blocks and ends with the second map pass.
void CollideBodyWithBlocks(float& x, float& y, float& fallSpeed, float vx, float vy, float hitW,
                           float hitH, uint8_t& airborne, uint8_t& onBlock, int& ridingBlock, int id);
