#include "world/blocks.h"

BlockRecord blocks[BLOCK_COUNT];
int blockCycleSoundPlayed = 0;
int switchStates[SWITCH_STATE_COUNT] = {};
int beltsReversed = 0;

// Block behaviour and drawing arrive with the blocks.
void UpdateBlock(BlockRecord&) {}
void DrawBlock(BlockRecord&) {}
