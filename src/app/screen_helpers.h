// What the screens share: actions pressed by a player, menu sounds, the
// captured world frame under a black veil, the menu cursor, and the rules
// every screen that changes members or shows treasure ends with.
#pragma once

// True when player p (0, 1) newly pressed a bit of its action's mask.
bool IsActionPressed(int player, int action);
bool IsActionHeld(int player, int action);
// Plays a menu or item sound once, from the start.
void PlayScreenSound(int handle);
// A box of `colour` over the whole screen, plain or blended at `alpha` (the
// kit draws nothing at 0 or less); blending is off afterwards.
void DrawScreenBox(int colour);
void DrawBlendedScreenBox(int colour, int alpha);
// A black box over the whole screen at `alpha`.
void DrawBlackBox(int alpha);
// The captured last world frame, under a black box at `alpha`.
void DrawCaptureUnder(int alpha);
// The rotating menu cursor centred on (x, y).
void DrawMenuCursor(int x, int y);
// Every area's allTreasureTaken from its hundred treasure slots.
void UpdateAllTreasureTaken();
// The member in player slot `slot` (0, 1); member 0 for a value outside the
// roster.
int ActiveMember(int slot);
// The chosen members' parameters to the player records (as every screen
// that changes members ends).
void ApplyChosenMembers();
