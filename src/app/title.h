// The title loop and its menus: the main menu, the save slots and the
// difficulty of a new game.
#pragma once

#include <cstdint>

enum TitleState : int {
  TITLE_MAIN = 0,
  TITLE_SLOT_SELECT = 1,
  TITLE_DIFFICULTY = 2,
  TITLE_OPTIONS = 3,
  TITLE_KEY_CONFIG = 4,
  TITLE_EXTRA = 5,
  TITLE_BOSS_SELECT = 6,
  TITLE_VIEWER = 7,
  TITLE_MEMBER_SELECT = 9,
  TITLE_PAD_ASSIGN = 10,
};

// Frames Delete must be held to erase a slot.
constexpr int SLOT_ERASE_FRAMES = 180;
// Sub-screens take input from this titleTimer on.
constexpr int SUB_SCREEN_INPUT_FRAME = 32;

extern TitleState titleState;
// Frames in the current title screen.
extern int titleTimer;
extern int mainMenuCursor;        // 0..4
extern int slotCursor;            // 0..9
extern int newGameDifficultyCursor;   // 0..3
extern int slotEraseHold;         // frames Delete has been held

// Runs the title until it hands over: appFlow FLOW_PLAY starts a game,
// FLOW_QUIT ends the program, FLOW_RESTART starts everything again.
void RunTitleMenu();
// What the loop does on entry, and one frame of it between the flip and the
// message pump; false when the loop ends (tests drive these).
void EnterTitleMenu();
bool RunTitleFrame();

// What the difficulty screen's decide does: a new game in saveSlot at that
// difficulty, in one- or two-player mode as newGameTwoPlayers says.
void StartNewGameFromTitle(int chosenDifficulty);
// What decide on a used slot does: a new game's state with the slot loaded
// over it. False when the slot cannot be loaded (the title stays).
bool LoadGameFromTitle();
// Delete held on the slot screen, one frame: true when the slot was erased.
bool UpdateSlotErase(bool deleteHeld);
