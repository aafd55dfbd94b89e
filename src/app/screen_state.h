// The in-game screen-state machine: play, and what stands the world still
// (room change, member-switch pause, game over, status screen, member-joined
// message, area card); the state and its timer are common/screen.h.
// UpdateScreenState runs at the end of every frame of the in-game loop.
#pragma once

#include "common/screen.h"

// The entry under the cursor of the status screen and the practice menus.
extern int menuCursor;
// Where the practised boss room is entered.
extern float practiceEntryX;
extern float practiceEntryY;

void UpdateScreenState();

// The practice menus (status screen, game over and area card in boss
// practice): up and down move menuCursor with wrap-around over `entries`;
// returns the entry taken by player 1's decide, or -1.
int ReadPracticeMenu(int entries);
void DrawPracticeCursor();
// Retry the practised boss room: the run as the practice began it, through a
// room change. `clearInvulnerable` for the game-over and area-card menus.
void RetryPractice(bool clearInvulnerable);
// Back to the boss select; the in-game loop ends after this frame.
void QuitPractice();

// The states' steps, for tests; each returns false when it ended early and
// the frame's capture must not run.
bool StepRoomChange();
bool StepGameOver();
bool StepMessage();
