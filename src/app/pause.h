// The member-switch pause: each playing player chooses the roster member in
// its slot, sees that member's health, gauges and levels, and may revive a
// knocked-out member for a life.
#pragma once

// Per slot: +4 a frame while the cursor rests (the portrait slides in below
// 80; from 256 the member grid fades and the abilities show).
extern int pausePanelTimer[2];
// Per slot: 1 when the member's name comes from the second set of names.
extern int pauseAltName[2];

// The SCREEN_PAUSE step.
bool StepPause();
// Draws both slot panels, the member grid and the cursors at panel position
// p (320 open, larger while sliding), and applies the players' cursor moves
// and revivals.
void DrawPausePanel(int p);

// Slot `slot`'s member moved one cell in a direction (PAD_INPUT_LEFT, ...):
// only members in the party are stopped at. A search that finds nobody in
// reach leaves the member unchanged.
int NextPartyMember(int member, int direction);
// The parts of the member panel the practice member select shares.
// One chance in 64 of a member's second name; exactly one rand call.
int RollAlternateName();
// Up to three digits of "effect\number.bmp" from cell `first` (0: the HP row,
// 12: the gauge row): hundreds at x0 from 100, tens at x0 + 19 from 10, ones
// at x0 + 38.
void DrawPanelDigits(int value, int first, int x0, int y);
// The member's portrait on the left, `slide` px further left, mirrored as
// its placement says.
void DrawPortraitFromLeft(int member, int slide);
// The member's name, HP and gauge figures (the gauge line shows
// `gaugeShown`) at panel x `dx`, and its description once `timer` is 256.
void DrawMemberFigures(int dx, int member, int altName, int gaugeShown, int timer);
// Member i's window of the member grid at (x, y): its bars when it is in the
// party, the empty window otherwise. A knocked-out member's bars read 0.
void DrawMemberWindow(int i, int x, int y);

// True when every playing slot holds a member who is up and, with both
// playing, the two differ.
bool CanClosePause();
