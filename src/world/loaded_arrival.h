// Where a loaded game arrives. A slot keeps the room's arrival point and the
// stair mode the players had there; before the room begins, the arrival is
// settled against the room's terrain, so that whatever the slot holds the
// players can play: on stairs only where walking them either way ends on the
// map, never inside solid cells.
#pragma once

#include <cstdint>

#include "world/player_record.h"
#include "world/room_map.h"

// A stair walk in `stairMode` from (x, y), down or up the stairs, by a body
// of that player record's member (its speed and body box): as the player
// control walks it, through the edges of the rooms it crosses as their exits
// lead (the census's room headers, world/room.h). True when it steps off the
// stairs in some room; false when it walks off the map (an edge with no
// exit, or a room's span left without one) or crosses too many rooms.
bool StairWalkEnds(const PlayerRecord& player, int stage, float x, float y, uint8_t stairMode, bool down);
// True when a body of that player record's member at (x, y) in `grid` has a
// point of its map probes (the corners, the sides' middles and the top and
// bottom edges' quarters) in a solid cell.
bool BodyInSolidCells(const PlayerRecord& player, const MapGrid& grid, float x, float y);
// Settles the loaded arrival (currentStage, entryX, entryY, entryFlag) for
// the players in play, before the room begins:
// - the stair flag stays only where every player's walk from the point ends
//   on the map both ways (StairWalkEnds);
// - off the stairs, a point that would stand a player inside solid cells
//   gives way to the room's door 0 arrival, or, where that too is solid or
//   the room has none, to the new game's start (stage 10 at its door).
// A point play saves (where a room's begin put the players, or on stairs
// that end) stays as it is.
void SettleLoadedArrival();
