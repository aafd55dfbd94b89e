// The players' input words, read once per frame.
#pragma once

// Device bits held now, newly pressed and newly released, by player slot.
extern int heldInput[2];
extern int pressedInput[2];
extern int releasedInput[2];
// The live copy of the settings' keyConfig: the button mask of each action.
extern int actionMasks[2][5];

// Player 1 reads its pad and falls back to the keyboard when the pad reports
// nothing; player 2 reads its pad only. A player whose member runs a long
// special move gets blank words.
void ReadInput();
// The bits of all five of a player's action masks together.
int AnyActionMask(int player);
