#include "world/block_collision.h"

#include "world/map_collision.h"

// Until the blocks take part, the step goes unchanged to the second map pass.
void CollideBodyWithBlocks(float& x, float& y, float& fallSpeed, float vx, float vy, float hitW,
                           float hitH, uint8_t& airborne, uint8_t& onBlock, int&, int id) {
  int mode = MAP_PASS_SECOND;
  CollideBodyWithMap(x, y, fallSpeed, vx, vy, hitW, hitH, airborne, onBlock, mode, id);
}
