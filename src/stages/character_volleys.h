// The volleys of the three character shooters (ENEMY_KIND_DOPAL,
// ENEMY_KIND_KESH and ENEMY_KIND_FRIX) that several rooms give them: one
// volley at difficulty 0 and a stronger one above it, their speeds in
// difficultyFactor so that the bullets fly alike at every difficulty. Built
// as the room is set up; a room puts its own first frame or shot type over
// them.
#pragma once

#include "stages/room_values.h"

// One bullet (two at difficulty 3) that releases a shot of type 31502 as it
// expires: a volley every 60 frames at difficulty 0, every 15 above it.
PatternValues DopalVolley();
// A ring of 3 slow bullets at difficulty 0; of 9, 11 and 13 fast ones above.
PatternValues KeshVolley();
// An aimed shot every 170 frames at difficulty 0, 20 frames sooner each
// difficulty above it, faster from difficulty 1.
PatternValues FrixVolley();
