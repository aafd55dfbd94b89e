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
// True when every playing slot holds a member who is up and, with both
// playing, the two differ.
bool CanClosePause();
