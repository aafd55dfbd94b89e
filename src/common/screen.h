// The in-game screen state that play hands over to: which screen stands the
// world still, its timer, and the values the players and doors leave for the
// screens. The state machine itself is app/screen_state.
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
// The member announced by the member-joined message.
extern int messageMember;
