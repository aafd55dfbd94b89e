#include "world/blocks.h"

BlockRecord blocks[BLOCK_COUNT];
int blockCycleSoundPlayed = 0;
int switchStates[SWITCH_STATE_COUNT] = {};
int beltsReversed = 0;

// Block behaviour and drawing arrive with the blocks.
void UpdateBlock(BlockRecord&) {}
void DrawBlock(BlockRecord&) {}

bool IsColourBlock(const BlockRecord& block) {
  return block.subKind >= BLOCK_SUBKIND_COLOUR_FIRST && block.subKind <= BLOCK_SUBKIND_COLOUR_LAST;
}

bool IsColourBlockSolid(const BlockRecord& block) {
  const int colour = block.header.animFrame % SWITCH_STATE_COUNT;
  return colour >= 0 && switchStates[colour] != 0;
}
