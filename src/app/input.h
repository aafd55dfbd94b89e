// Reading the players' input words (common/input_words.h) once per frame.
#pragma once

#include "common/input_words.h"

// Player 1 reads its pad and falls back to the keyboard when the pad reports
// nothing; player 2 reads its pad only. A player whose member runs a long
// special move gets blank words.
void ReadInput();
// The bits of all five of a player's action masks together.
int AnyActionMask(int player);
