// The players' input words, read once per frame (app/input), and the names
// of the five actions each player binds.
#pragma once

constexpr int ACTION_COUNT = 5;

// The actions in play.
constexpr int ACTION_ATTACK = 0;
constexpr int ACTION_JUMP = 1;
constexpr int ACTION_GUARD = 2;
constexpr int ACTION_WARP = 3;   // member 13's warp, with jump held
// The same actions outside play: the menus and the screen states.
constexpr int ACTION_DECIDE = 0;
constexpr int ACTION_CANCEL = 1;
constexpr int ACTION_PAUSE = 3;    // the member-switch pause; joins an idle player
constexpr int ACTION_STATUS = 4;   // player 1's status screen

// Device bits held now, newly pressed and newly released, by player slot.
extern int heldInput[2];
extern int pressedInput[2];
extern int releasedInput[2];
// The live copy of the settings' keyConfig: the button mask of each action.
extern int actionMasks[2][ACTION_COUNT];
