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

// A room's header: what its handler writes before room begin.
enum RoomExit { ROOM_EXIT_LEFT, ROOM_EXIT_RIGHT, ROOM_EXIT_UP, ROOM_EXIT_DOWN, ROOM_EXIT_COUNT };
struct RoomHeader {
  float cameraMinX = 0.0f;
  float cameraMaxX = 0.0f;
  int exits[ROOM_EXIT_COUNT] = {};
  uint8_t bossRoom = 0;
};
// The header the globals hold: the room being played, or the handler just run.
RoomHeader CurrentRoomHeader();

// Every room's header as its handler writes it, noted by the census (which
// runs every handler at a new game and a restart), for what must know a room
// before it begins, such as where a loaded game arrives. A header may ask one
// thing of the roster: whether one member has joined (a boss room holds its
// boss until its member joins; 1002's and 1992's left exits open once 13 and
// 23 have). So each stage keeps two headers, the member not joined and
// joined, whatever roster the census ran under; zero for a stage without a
// room. Header h of stage s is entry 2s + h of the tables.
constexpr int ROOM_HEADER_ANSWERS = 2;
constexpr int ROOM_HEADER_COUNT = BEGIN_STAGE_LIMIT * ROOM_HEADER_ANSWERS;
extern float roomCameraLimits[ROOM_HEADER_COUNT][2];   // cameraMinX, cameraMaxX
extern int roomExits[ROOM_HEADER_COUNT][ROOM_EXIT_COUNT];
extern uint8_t roomBossFlags[ROOM_HEADER_COUNT];
// The member whose joining a stage's header asks about; -1 when it asks
// nothing of the roster.
extern int8_t roomHeaderMembers[BEGIN_STAGE_LIMIT];
// Notes stage's headers (nothing outside 0..2299): `headers[h]` with
// `member` not joined (h 0) and joined (h 1); member -1 for a header that
// asks nothing (both the same). ForgetRoomHeader zeroes a stage's.
void NoteRoomHeader(int stage, int member, const RoomHeader headers[ROOM_HEADER_ANSWERS]);
void ForgetRoomHeader(int stage);
// The header the stage's room begin writes for the party as the roster
// stands, outside boss practice; a zero header outside 0..2299.
RoomHeader RoomHeaderFor(int stage);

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
// Where player `playerIndex` arrives in `stage` of header `room` by an edge
// (entry kinds 1 to 4) from (x, y), the point where it left the room before:
// the side edges move x (SideArrivalX), the lower and upper ones y (480, 0).
void MoveToEdgeArrival(int kind, int stage, const RoomHeader& room, int playerIndex, float& x, float& y);
// A room change by an edge: the stage entered and how its begin places the
// players (entry kinds 1 to 4); stage 0 when no edge is taken.
struct EdgeCrossing {
  int stage = 0;
  int entryKind = 0;
};
// The edge a body at (x, y) in stair mode `stairMode` takes this frame out of
// `stage` of header `room`, the view at viewX, `held` the directions held
// (PAD_INPUT_DOWN, _LEFT, _RIGHT, _UP) and `carried` while a slick floor or
// a block carries it. The first that applies of:
// - left, past cameraMinX, carried or holding down, left or up;
// - right, past cameraMaxX + 640, carried or holding down, right or up;
// - up, above the room on the stairs holding left, right or up: the upper
//   exit, except stage 25's, which leads to 26 while the view is left of 1280;
// - down, below the room on the stairs holding down, left or right;
// and an edge whose exit is 0 leads nowhere (there is no room 0): it is not
// taken. The player control leaves rooms by it, and a loaded game's stair
// walk follows it.
EdgeCrossing EdgeTaken(int stage, const RoomHeader& room, float viewX, float x, float y, uint8_t stairMode, int held,
                       bool carried);
// Follows the players in play, within cameraMinX..cameraMaxX.
void UpdateCamera();
// The camera's x following x in a room of those limits.
float CameraXFollowing(float followedX, float minX, float maxX);
// True when either player record's dead byte is 1.
bool IsAnyPlayerDown();
// Ends every enemy bullet and every invisible emitter when a boss is beaten.
void ClearBulletsAndHelpers();
