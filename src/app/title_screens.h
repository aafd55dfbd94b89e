// What the title's screens share (title.cpp): player 1's menu input, cursor
// moves with their sound, the change of screen and the veil of the
// sub-screens; and the screens that live in their own files, each as its
// drawing and its input step (false when the title loop ends).
#pragma once

#include "app/title.h"

// Player 1 newly pressed one of these device bits.
bool MenuPressed(int bits);
// Player 1's decide (action 0) and cancel (action 1).
bool DecidePressed();
bool CancelPressed();
// Another screen, its timer from 0.
void ChangeTitleScreen(TitleState state);
// Moves a cursor over `count` entries by the directions `less` and `more`
// that player `player` (player 1 unless said) newly pressed, wrapping around,
// with the select sound; true when it moved.
bool MoveCursor(int& cursor, int count, int less, int more, int player = 0);
// The dark veil of a sub-screen, then the blending of its fade-in
// (`fullVeil`: the veil at full strength from the first frame).
void BeginSubScreen(bool fullVeil);
void EndSubScreen();

// options.cpp
void DrawOptions();
bool OptionsInput();
void DrawKeyConfig();
bool KeyConfigInput();
void DrawPadAssign();
bool PadAssignInput();

// extra_menu.cpp
void DrawExtraMenu();
bool ExtraMenuInput();
void DrawBossSelect();
// The boss-select rule that runs every frame, before the screen takes input.
void HoldBossDifficulty();
bool BossSelectInput();
void DrawMemberSelect();
bool MemberSelectInput();
void DrawMedalViewer();
bool MedalViewerInput();
