// The options screen and the two it opens, key configuration and pad
// assignment: they edit the settings of "config.ini" and write it on every
// way out.
#pragma once

// 0 window mode, 1 camera, 2 key configuration, 3 music volume, 4 sound
// volume, 5 pad assignment, 6 back.
extern int optionsCursor;
// Player 1's rows: actions 0..4, 5 reset, 6 back; player 2's: actions 0..3,
// 4 reset.
extern int keyConfigCursor1;
extern int keyConfigCursor2;
// What joypads 1..4 and the keyboard held when the pad screen last read
// them; kept between visits.
extern int padAssignPrevInput[5];

// The button index 0..9 of a mask 16 << i; 0 for any other value.
int ButtonMaskToIndex(int mask);
// Player `player`'s newly pressed buttons rebind `action`: the action that
// held the button takes the old one (swapped, never duplicated); of several
// new buttons the highest index ends bound.
void AssignKeyButton(int player, int action);
