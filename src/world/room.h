// The room being played: scroll limits, exits, entry values, backgrounds and
// the camera.
#pragma once

#include <cstdint>

// How the next room begin places the players; other values leave them where
// they are.
enum EntryKind : int {
  ENTRY_AT_RIGHT_EDGE = 1,
  ENTRY_AT_LEFT_EDGE = 2,
  ENTRY_AT_BOTTOM = 3,
  ENTRY_AT_TOP = 4,
  ENTRY_AT_POSITION = 38,
};

extern float cameraX;
extern float cameraMinX;
extern float cameraMaxX;
extern int exitLeft;
extern int exitRight;
extern int exitUp;
extern int exitDown;
extern uint8_t bossRoom;
extern int darkRoom;
extern int entryKind;
// Stages that can be begun: 0 to 2299.
constexpr int BEGIN_STAGE_LIMIT = 2300;

extern float entryX;
extern float entryY;
extern uint8_t entryFlag;
extern int entryFacing;

extern int nearBackground;
extern int farBackground;
extern uint8_t farBackgroundLoaded;

// Room begin: resets the players, empties every pool, loads the map and
// backgrounds, places the players by entryKind, points the camera, creates
// the doors and saves on the first room of an area. Changes nothing in the
// census run or for a stage outside 0..2299.
void BeginStage();
// Follows the players in play, within cameraMinX..cameraMaxX.
void UpdateCamera();
// True when either player record's dead byte is 1.
bool IsAnyPlayerDown();
// Ends every enemy bullet and every invisible emitter when a boss is beaten.
void ClearBulletsAndHelpers();
