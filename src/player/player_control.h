// Turning a slot's input into motion, and the order of the rest of a
// player's frame. ControlPlayer and StepPlayer are declared in
// player/player.h.
#pragma once

#include <cstdint>

struct PlayerRecord;

// 0, or the first stair step to take after entering stairs from below (1 up
// and right, 2 up and left). One for both slots: the next stair frame of
// whichever slot is on stairs takes it.
extern uint8_t stairStartStep;

// The room change a player starts by leaving the room: to `stage`, arriving
// by `entryKindOfArrival` from where the player stands, with its stairs and
// facing.
void ChangeRoomFrom(const PlayerRecord& player, int stage, int entryKindOfArrival);
