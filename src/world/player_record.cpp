/*
 * Holds both player slots and the per-room reset. SlotMemberOf reads activeMembers by the slot
 * index and checks the index and the member it finds, so a damaged value gives -1 rather than an
 * index outside the roster.
 */
#include "world/player_record.h"

#include "save/run_state.h"

PlayerRecord players[PLAYER_COUNT];

void ResetPlayerForStage(PlayerRecord& player) {
  player.attackKind = 0;
  player.attackQueued = 0;
  player.attackTimer = 0;
  // Stair mode and facing are not cleared to 0: they take entryFlag and entryFacing, so a player
  // can start the room already on stairs.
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

int SlotMemberOf(const PlayerRecord& player) {
  if (player.playerIndex < 0 || player.playerIndex >= PLAYER_COUNT) return -1;
  const int member = activeMembers[player.playerIndex];
  return member >= 0 && member < ROSTER_SIZE ? member : -1;
}
