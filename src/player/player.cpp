/*
 * Holds the player records and clears a record's per-stage state: attacks, pushes, slick speed,
 * timers and freezes go to zero, while stair mode and facing come from the room entry.
 */
#include "player/player.h"

#include "world/room.h"

PlayerRecord players[PLAYER_COUNT];

void ResetPlayerForStage(PlayerRecord& player) {
  player.attackKind = 0;
  player.attackQueued = 0;
  player.attackTimer = 0;
  player.stairMode = entryFlag;
  player.header.facing = entryFacing;
  player.slickSpeed = 0.0f;
  player.sidePush = 0.0f;
  player.currentPushX = 0.0f;
  player.currentPushY = 0.0f;
  player.header.onBlock = 0;
  player.onSlick = 0;
  player.header.probeAlt = 0;
  player.specialLength = 0;
  player.doorCounter = 0;
  player.fallOut = 0;
  player.invulnerableTimer = 0;
  player.controlFreeze = 0;
}
