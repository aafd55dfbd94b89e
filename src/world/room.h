// The room being played: scroll limits, exits, backgrounds and the camera.
// The entry values that place the players (entryKind, entryX, ...) are run
// state, kept by the save slot: save/run_state.h.
#pragma once

#include <cstdint>

extern float cameraX;
extern float cameraMinX;
extern float cameraMaxX;
extern int exitLeft;
extern int exitRight;
extern int exitUp;
extern int exitDown;
extern uint8_t bossRoom;
extern int darkRoom;
// Stages that can be begun: 0 to 2299.
constexpr int BEGIN_STAGE_LIMIT = 2300;

// The entry point of the room being left, stored by the doors, warps and
// exits that open the area card (which grades the crossing from it).
extern float leftRoomEntryX;
extern float leftRoomEntryY;

extern int nearBackground;
extern int farBackground;
extern uint8_t farBackgroundLoaded;

// Room begin: resets the players, empties every pool, loads the map and
// backgrounds, places the players by entryKind, points the camera, creates
// the doors and saves on the first room of an area. Changes nothing in the
// census run or for a stage outside 0..2299.
void BeginStage();
// What room begin clears: every enemy, bullet, stage object, shot, item,
// effect and block record, the switches and the belts' direction; the next
// enemy takes slot 1 again.
void EmptyRoomPools();
// Where room begin puts both players, by entryKind: at the room's left or
// right edge (from cameraMinX and cameraMaxX; boss rooms further in) at
// entryY, at entryX on the bottom or top edge, or at (entryX, entryY). Any
// other kind leaves them where they are.
void PlacePlayersByEntry();
// Follows the players in play, within cameraMinX..cameraMaxX.
void UpdateCamera();
// True when either player record's dead byte is 1.
bool IsAnyPlayerDown();
// Ends every enemy bullet and every invisible emitter when a boss is beaten.
void ClearBulletsAndHelpers();
