// A player slot's frame. The record and the two slots are
// world/player_record.h.
#pragma once

#include "world/player_record.h"

// The slot's input turned into motion: swing timing, guard and crouch,
// walking, stairs, jumps, gravity, deadly cells, the move through the map,
// the room's edges and the respawn point (player/player_control.cpp).
void ControlPlayer(PlayerRecord& player);
// The rest of the player's frame: the death, or the contacts, attacks and
// drawing, then the fall-out; and the control freeze counting down.
void StepPlayer(PlayerRecord& player);
