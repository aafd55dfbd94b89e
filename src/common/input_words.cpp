/*
 * Defines each player slot's input words and action masks, all zeroed at start.
 */
#include "common/input_words.h"

int heldInput[2] = {};
int pressedInput[2] = {};
int releasedInput[2] = {};
int actionMasks[2][ACTION_COUNT] = {};
