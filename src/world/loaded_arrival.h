// Where a loaded game arrives. A slot keeps the room's arrival point and the
// stair mode the players had there; before the room begins, the arrival is
// settled against the room as its begin will have it for the loaded party
// (its header for the slot's roster, its terrain), so that whatever the slot
// holds the players can play: on stairs only where walking them either way
// ends on the map, never inside solid cells or outside the room's span.
#pragma once

#include <cstdint>

#include "world/player_record.h"
#include "world/room.h"
#include "world/room_map.h"

// A room's terrain as its begin will have it with that header (its block
// map, the edges with exits opened), read without beginning it.
void ReadRoomTerrain(int stage, const RoomHeader& room, MapGrid& grid);
// A stair walk in `stairMode` from (x, y), down or up the stairs, by a body
// of that player record's member (its speed and body box): as the player
// control walks it, through the edges of the rooms it crosses by the
// control's own edge rule (EdgeTaken), each room read as its begin will have
// it for the roster as it stands (RoomHeaderFor). True when it steps off the
// stairs in some room; false when it walks off the map (an edge with no
// exit, or a room's span left without one) or crosses too many rooms.
bool StairWalkEnds(const PlayerRecord& player, int stage, float x, float y, uint8_t stairMode, bool down);
// True when a body of that player record's member at (x, y) in `grid` has a
// point of its map probes (the corners, the sides' middles and the top and
// bottom edges' quarters) in a solid cell.
bool BodyInSolidCells(const PlayerRecord& player, const MapGrid& grid, float x, float y);
// The same, counting only the probe points from x `left` up to `right`
// (the first pixel beyond).
bool BodyInSolidCellsBetween(const PlayerRecord& player, const MapGrid& grid, float x, float y, float left,
                             float right);
// True when (x, y) lies in the room's span: its view's whole range in x
// (cameraMinX to cameraMaxX + 640) and the rows play puts players on in y,
// from a screen above the room (a jump or a spring carries them there; the
// map's top row goes on above the room, and they fall back into it) down to
// the line below which a player off the stairs dies (BELOW_ROOM_Y).
bool WithinRoomSpan(const RoomHeader& room, float x, float y);
// Settles the loaded arrival (currentStage, entryX, entryY, entryFlag) for
// the players in play, before the room begins, by the room's header for the
// loaded roster:
// - the stair flag stays only where every player's walk from the point ends
//   on the map both ways (StairWalkEnds), from within the room's span in x;
// - off the stairs, a point outside the room's span, or that would stand a
//   player inside solid cells within it (beyond its sides stand the edge
//   walls a body arriving at an edge leans into), gives way to the first of
//   the room's ways in
//   where the players can stand: door 0, the other doors in order, then the
//   edges other rooms' exits lead into (left, then right; the players land
//   on the first floor below the edge's arrival). Only a room that has none
//   sends them to the new game's start (stage 10 at its door).
// A point play saves (where a room's begin put the players, or on stairs
// that end) stays as it is.
void SettleLoadedArrival();
