#include "app/new_game.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "common/run_values.h"
#include "common/screen.h"
#include "player/character_parameters.h"
#include "save/areas.h"
#include "save/medals.h"
#include "save/run_state.h"
#include "save/slots.h"
#include "stages/stage_table.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/loaded_arrival.h"
#include "world/player_record.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

void SetStartEntry() {
  entryX = NEW_GAME_ENTRY_X;
  entryY = NEW_GAME_ENTRY_Y;
  currentStage = NEW_GAME_STAGE;
  lastBegunStage = NEW_GAME_STAGE;
  entryKind = ENTRY_AT_POSITION;
}

void ClearTreasureAndCount() {
  for (int& count : treasureCounts) count = 0;
  std::memset(treasureSlots, 0, sizeof treasureSlots);
  RunCensus();
}

bool AnyMemberUp() {
  for (const RosterEntry& member : roster)
    if (member.joined == 1 && member.down == 0) return true;
  return false;
}

}  // namespace

void FillPartyHealth() {
  for (RosterEntry& member : roster) {
    member.hp = member.maxHp;
    member.gauge = static_cast<float>(member.gaugeMax);
    member.subGauge = static_cast<float>(member.gaugeMax);
  }
}

void ReviveParty() {
  for (RosterEntry& member : roster) ReviveMember(member);
}

void StartNewGame() {
  playMode = newGameTwoPlayers == 1 ? PLAY_MODE_BOTH : PLAY_MODE_FIRST;
  for (PlayerRecord& player : players) {
    player.header.fallSpeed = 0.0f;
    player.sidePush = 0.0f;
    player.currentPushX = 0.0f;
    player.currentPushY = 0.0f;
  }
  InitBossTables();
  bossRoom = 0;
  bossGaugeIntroFrames = 0;
  medalNoticeTimer = 0;
  medalNoticeActive = 0;

  for (int slot = 0; slot < 2; ++slot) {
    PlayerRecord& player = players[slot];
    player.playerIndex = slot;
    player.header.airborne = 0;
    player.jumpCutAllowed = 0;
    player.stairMode = 0;
    player.invulnerableTimer = 0;
    player.header.probeAlt = 0;
    player.controlFreeze = 0;
  }
  entryFlag = 0;
  for (int slot = 0; slot < 2; ++slot) {
    slotDamaged[slot] = 0;
    slotDeaths[slot] = 0;
  }

  BuildDoorTable();
  InitAreas();
  InitAreaColours();
  ClearTreasureAndCount();
  SetStartEntry();

  for (RosterEntry& member : roster) {
    member.joined = 1;
    member.down = 0;
  }
  for (int m = 2; m < ROSTER_SIZE; ++m) roster[m].joined = 0;

  score = 0;
  lives = NEW_GAME_LIVES;
  hpUpCount = 0;
  gaugeUpCount = 0;
  powerUpCount = 0;
  teamHpUpCount = 0;
  teamGaugeUpCount = 0;

  activeMembers[0] = 0;
  activeMembers[1] = 1;
  ApplyMembersToPlayers();
  InitRosterBaseStats();

  std::memset(stagePickupTaken, 0, sizeof stagePickupTaken);
  std::memset(stageBossBeaten, 0, sizeof stageBossBeaten);
  std::memset(stageWarpUsed, 0, sizeof stageWarpUsed);

  for (RosterEntry& member : roster) {
    member.hpLevel = 0;
    member.teamHpLevel = 0;
    member.gaugeLevel = 0;
    member.teamGaugeLevel = 0;
    member.powerLevel = 0;
  }
  FillPartyHealth();
  playTime = 0.0f;

  // The census spawned blocks; the first room begin clears the other pools.
  for (BlockRecord& block : blocks) block.header.state = 0;
  bossRoom = 0;
}

void RestartRunState() {
  lives = NEW_GAME_LIVES;
  // Heals, recoveries, extra lives and big sub-gauge pickups come back; the
  // stat-ups, bosses beaten and warps used stay taken.
  for (int kind : {11, 2, 4, 5}) std::memset(stagePickupTaken[PickupFlagIndex(kind)], 0, FLAGGED_STAGE_COUNT);
  ClearTreasureAndCount();
  score = 0;
  ReviveParty();

  activeMembers[0] = 0;
  activeMembers[1] = 1;
  ApplyMembersToPlayers();

  for (PlayerRecord& player : players) {
    player.header.fallSpeed = 0.0f;
    player.sidePush = 0.0f;
    player.currentPushX = 0.0f;
    player.currentPushY = 0.0f;
    player.header.onBlock = 0;
    player.header.airborne = 0;
    player.jumpCutAllowed = 0;
    player.stairMode = 0;
    player.invulnerableTimer = 0;
    player.header.probeAlt = 0;
    player.controlFreeze = 0;
  }

  SetStartEntry();
  bossRoom = 0;
  entryFlag = 0;
  entryFacing = 0;
  endingMode = 0;
}

void RestartFromBeginning() {
  RestartRunState();
  screenState = SCREEN_AREA_CARD;
  screenTimer = 1;
  RunStageSetup(NEW_GAME_STAGE);
}

bool LoadSlotImage(const uint8_t* bytes, size_t size) {
  // The slot list shows a slot as used by this same rule. Only the stage
  // table knows which stages have a room; a run continued in one without
  // would stand in an empty room.
  if (!SlotImageLoads(bytes, size, StageHasRoom) || !ReadSlotFileBytes(bytes, size)) return false;
  ForgetLinksNoDoorMakes();
  // A game saved over its game over (closed while the screen showed) holds
  // no member who is up and no life to revive one: it goes on as that game
  // over would have, from the beginning.
  if (!AnyMemberUp() && lives < 1) RestartRunState();
  RepairSlotMembers();
  ApplyMembersToPlayers();
  // By the slot's own roster: the census read the rooms' headers for both
  // answers to what each asks of it, so no earlier game decides this.
  SettleLoadedArrival();
  return true;
}

bool LoadSlot() {
  // Static: too large for the stack, and nothing is allocated during play.
  static uint8_t bytes[SLOT_FILE_SIZE];
  return ReadSlotFile(saveSlot, bytes) && LoadSlotImage(bytes, SLOT_FILE_SIZE);
}
