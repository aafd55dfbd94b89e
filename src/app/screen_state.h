// The in-game screen states: play, and what stands the world still (room
// change, member-switch pause, game over, status screen, member-joined
// message, area card). UpdateScreenState runs at the end of every frame of
// the in-game loop.
#pragma once

#include <cstdint>

enum ScreenState : uint8_t {
  SCREEN_PLAY = 0,
  SCREEN_ROOM_CHANGE = 1,
  SCREEN_PAUSE = 2,
  SCREEN_GAME_OVER = 3,
  SCREEN_STATUS = 4,
  SCREEN_MESSAGE = 5,
  SCREEN_AREA_CARD = 6,
};

// The timer's later phases.
constexpr int ROOM_CHANGE_SETUP_TIMER = 16;
constexpr int PAUSE_CLOSING_TIMER = 100000;
constexpr int CARD_SECOND_PHASE_TIMER = 1280000;
constexpr int CARD_LEAVING_TIMER = 2560000;
constexpr int STATUS_MAP_TIMER = 5000000;
constexpr int STATUS_MAP_CLOSING_TIMER = 9999900;
constexpr int STATUS_CLOSING_TIMER = 10000000;
constexpr int GAME_OVER_CLOSING_TIMER = 10000048;

extern ScreenState screenState;
extern int screenTimer;
// A player is walking into a door; doorCurtain is twice that player's
// doorCounter (written by the player drawing).
extern int doorTransition;
extern int doorCurtain;
// The entry under the cursor of the status screen and the practice menus.
extern int menuCursor;
// The member announced by the member-joined message.
extern int messageMember;
// Where the practised boss room is entered.
extern float practiceEntryX;
extern float practiceEntryY;

void UpdateScreenState();

// ---- shared by the screens ----------------------------------------------------

// True when player p (0, 1) newly pressed a bit of its action's mask.
bool IsActionPressed(int player, int action);
bool IsActionHeld(int player, int action);
// Plays a menu or item sound once, from the start.
void PlayScreenSound(int handle);
// The captured last world frame, under a black box at `alpha`.
void DrawCaptureUnder(int alpha);
// The rotating menu cursor centred on (x, y).
void DrawMenuCursor(int x, int y);
// Every area's allTreasureTaken from its hundred treasure slots.
void UpdateAllTreasureTaken();
// The chosen members' parameters to the player records (as every screen
// that changes members ends).
void ApplyChosenMembers();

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
