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

// Every room's header as its handler writes it, noted by the census (which
// runs every handler at a new game and a restart): what must be known of a
// room before it begins, such as where a loaded game's stairs lead. Zero for
// a stage without a room.
enum RoomExit { ROOM_EXIT_LEFT, ROOM_EXIT_RIGHT, ROOM_EXIT_UP, ROOM_EXIT_DOWN, ROOM_EXIT_COUNT };
extern float roomCameraLimits[BEGIN_STAGE_LIMIT][2];   // cameraMinX, cameraMaxX
extern int roomExits[BEGIN_STAGE_LIMIT][ROOM_EXIT_COUNT];
extern uint8_t roomBossFlags[BEGIN_STAGE_LIMIT];
// Notes the room header the globals hold as stage's (nothing outside
// 0..2299); ForgetRoomHeader zeroes a stage's.
void NoteRoomHeader(int stage);
void ForgetRoomHeader(int stage);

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
// The x at which room begin puts player `playerIndex` entering `stage`, of
// those limits and boss flag, through its right edge (ENTRY_AT_RIGHT_EDGE)
// or its left (ENTRY_AT_LEFT_EDGE): at the edge, further in for a boss room.
float SideArrivalX(int kind, int stage, float minX, float maxX, uint8_t boss, int playerIndex);
// Follows the players in play, within cameraMinX..cameraMaxX.
void UpdateCamera();
// True when either player record's dead byte is 1.
bool IsAnyPlayerDown();
// Ends every enemy bullet and every invisible emitter when a boss is beaten.
void ClearBulletsAndHelpers();
