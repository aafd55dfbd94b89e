/*
 * Runs one frame of a slot's button attacks, handing the normal attack and the charged special to
 * the active member's routine table. Holding action 0 builds chargeCounter with per-player hum and
 * level sounds. A release with the charge shown and at least 32 frames starts a special timed by
 * specialFrames. A crouch of over 20 frames clears charge and special, and action 2 held outside
 * any special or swing calls the normal attack each frame.
 */
#include "player/player_attack.h"

#include "common/input_words.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/member_attacks.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/resources.h"

float playerDamageScale = 0.0f;

namespace {

constexpr int ACTION_CHARGE = 0;
constexpr int ACTION_NORMAL = 2;

// Sounds of the charge and of the long specials (shotSounds indexes).
constexpr int CHARGE_LEVEL_SOUND = 50;
// These two-entry tables are indexed by playerIndex, so each player has its own hum sound and its
// own start frame.
constexpr int CHARGE_LOOP_SOUND[2] = {49, 51};
// Frames of charging before a player's loop sound starts.
constexpr int CHARGE_LOOP_FROM[2] = {21, 8};
constexpr int BEAM_LOOP_SOUND[2] = {47, 52};   // members 1 and 13, by player
constexpr int MEMBER_18_LOOP_SOUND = 53;

constexpr int SPECIAL_MIN_CHARGE = 32;
constexpr int DEFAULT_SPECIAL_LENGTH = 16;
constexpr int CROUCH_CANCEL_FRAMES = 20;

// Members 0–6 map to a seven-entry table and 7–24 to three six-entry tables; any other number
// gives null, and the attack calls are then skipped.
const MemberAttackRoutines* RoutinesOf(int member) {
  if (member >= 0 && member <= 6) return &memberAttacks0To6[member];
  if (member >= 7 && member <= 12) return &memberAttacks7To12[member - 7];
  if (member >= 13 && member <= 18) return &memberAttacks13To18[member - 13];
  if (member >= 19 && member <= 24) return &memberAttacks19To24[member - 19];
  return nullptr;
}

void StopIfPlaying(int handle) {
  if (CheckSoundMem(handle) == 1) StopSoundMem(handle);
}

// The loop sounds of the long specials end with them.
void StopEndedLoops(const PlayerRecord& player, int member) {
  // Called before the special's clock advances, so loops are stopped on every frame with no
  // special running, including the frame after one ends.
  if (player.specialFrames != 0) return;
  if (member == 18) StopIfPlaying(shotSounds[MEMBER_18_LOOP_SOUND]);
  const int p = player.playerIndex;
  if (activeMembers[p] == 1 || activeMembers[p] == 13) StopIfPlaying(shotSounds[BEAM_LOOP_SOUND[p]]);
}

// Each player's charge hums from its own number of frames on.
void UpdateChargeLoop(const PlayerRecord& player) {
  const int p = player.playerIndex;
  const int handle = shotSounds[CHARGE_LOOP_SOUND[p]];
  if (player.chargeCounter >= CHARGE_LOOP_FROM[p]) {
    if (CheckSoundMem(handle) != 1) PlaySoundMem(handle, DX_PLAYTYPE_LOOP, 1);
  } else {
    StopIfPlaying(handle);
  }
}

}  // namespace

void UpdatePlayerAttack(PlayerRecord& player) {
  const int p = player.playerIndex;
  if (p < 0 || p >= PLAYER_COUNT) return;
  playerDamageScale = 1.2f;
  RecomputeCharacterMultipliers();
  const int m = activeMembers[p];
  const MemberAttackRoutines* routines = RoutinesOf(m);
  const float costFactor = difficulty == 0 ? 1.0f : 1.05f;

  StopEndedLoops(player, m);

  const int* masks = actionMasks[p];
  const bool chargeHeld = (heldInput[p] & masks[ACTION_CHARGE]) != 0;
  const bool chargeReleased = (releasedInput[p] & masks[ACTION_CHARGE]) != 0;
  const bool normalHeld = (heldInput[p] & masks[ACTION_NORMAL]) != 0;
  const bool normalPressed = (pressedInput[p] & masks[ACTION_NORMAL]) != 0;

  // A fresh press fires in its own frame: -1, then +1 below.
  if (normalPressed && player.actionTwoFrames > 4) player.actionTwoFrames = -1;

  UpdateChargeLoop(player);
  // The counter is tested before this frame's increment, so each level sound plays on the frame
  // after 32, 64 or 96 is reached.
  if (player.chargeCounter == 32 || player.chargeCounter == 64 || player.chargeCounter == 96)
    PlaySoundMem(shotSounds[CHARGE_LEVEL_SOUND], DX_PLAYTYPE_BACK, 1);

  if (chargeReleased) {
    if (player.chargeShown == 1 && player.chargeCounter >= SPECIAL_MIN_CHARGE) {
      player.specialActive = 1;
      player.specialFrames = 0;
      player.specialLength = DEFAULT_SPECIAL_LENGTH;
      if (routines != nullptr) {
        AttackFrame frame{player, m, roster[m], costFactor};
        routines->chargedSpecial(frame, ChargeLevelOf(player.chargeCounter));
      }
    }
    player.chargeShown = 0;
  }

  // The special holds the player for specialLength frames, the release
  // frame among them.
  if (player.specialActive == 1) {
    player.specialFrames += 1;
    // With the default 16, the release frame brings specialFrames to 1 and the 17th frame's
    // increment brings it to 17, which ends the special.
    if (player.specialFrames > player.specialLength) {
      player.specialActive = 0;
      player.specialFrames = 0;
    }
  }

  // Crouching a while drops the special and the charge.
  if (player.header.probeAlt == 1) {
    // probeAlt is the crouch set by the control; from the 21st straight crouched frame on, the
    // charge and the special are cleared again on each frame.
    player.crouchFrames += 1;
    if (player.crouchFrames > CROUCH_CANCEL_FRAMES) {
      player.specialActive = 0;
      player.specialFrames = 0;
      player.chargeCounter = 0;
      player.chargeShown = 0;
    }
  } else {
    player.crouchFrames = 0;
  }

  // chargeShown turns on from the 8th held frame; no charge builds while a special's clock is
  // running.
  if (chargeHeld && player.specialFrames == 0) {
    player.chargeCounter += 1;
    player.chargeShown = player.chargeCounter > 7 ? 1 : 0;
  } else {
    player.chargeShown = 0;
    player.chargeCounter = 0;
  }

  // While action 2 is up the count climbs to 5 and rests there, which arms the reset to -1 on the
  // next fresh press.
  if (player.actionTwoFrames <= 4 && !normalHeld) player.actionTwoFrames += 1;

  if (normalHeld && player.specialActive == 0 && player.attackKind == 0) {
    player.actionTwoFrames += 1;
    if (routines != nullptr) {
      AttackFrame frame{player, m, roster[m], costFactor};
      routines->normalAttack(frame);
    }
  }
}
