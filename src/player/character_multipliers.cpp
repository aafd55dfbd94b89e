/*
 * Turns the roster's levels and hit points into per-member multipliers and the low-HP bonus of
 * members 3 and 11. RecomputeCharacterMultipliers refreshes lowHpPower before filling the rows
 * that add it. UpdateLowHpPower refreshes only the bonus, then rewrites just the slots whose
 * parameters are built from it.
 */
#include "player/character_multipliers.h"

#include "player/character_parameters.h"
#include "player/player.h"
#include "save/run_state.h"

float characterMultipliers[CHARACTER_MULTIPLIER_COUNT] = {};
float lowHpPower[2] = {};

namespace {

float Level(int member) { return static_cast<float>(roster[member].powerLevel); }

// Shot-damage style rows: 1 + per x L.
float Grows(int member, float per) { return 1.0f + per * Level(member); }

void UpdateLowHpValues() {
  lowHpPower[0] = LowHpPowerOf(3);
  lowHpPower[1] = LowHpPowerOf(11);
}

}  // namespace

float LowHpPowerOf(int member) {
  if (member < 0 || member >= ROSTER_SIZE) return 0.0f;
  const RosterEntry& entry = roster[member];
  // Halves and quarters use integer division. With maxHp 100 and hp 40, 40 is not above 50 but is
  // above 25, so at level 2 the power is 0.35 + 0.1 = 0.45.
  if (entry.hp > entry.maxHp / 2) return 0.0f;
  if (entry.hp > entry.maxHp / 4) return 0.35f + 0.05f * Level(member);
  return 0.7f + 0.1f * Level(member);
}

void RecomputeCharacterMultipliers() {
  UpdateLowHpValues();
  float* c = characterMultipliers;
  c[1] = Grows(1, 0.07f);
  c[2] = Grows(2, 0.07f);
  c[3] = Grows(3, 0.07f) + lowHpPower[0];
  c[4] = Grows(4, 0.05f);
  c[6] = 14.0f + 12.0f * Level(6);
  c[7] = Grows(7, 0.05f);
  c[8] = Grows(8, 0.05f);
  c[9] = 2.0f + Level(9);
  c[11] = 1.0f + lowHpPower[1];
  c[12] = Grows(12, 0.05f);
  c[14] = Grows(14, 0.38f);
  // Members 15 and 17 grow only once joined; until then their row is a neutral 1.
  c[15] = roster[15].joined != 0 ? 1.2f + 0.1f * Level(15) : 1.0f;
  c[16] = 12.0f + 11.0f * Level(16);
  c[17] = roster[17].joined != 0 ? 1.1f + 0.1f * Level(17) : 1.0f;
  c[19] = Grows(19, 0.07f);
  c[20] = Grows(20, 0.07f);
  c[21] = Grows(21, 0.05f);
  c[22] = Grows(22, 0.1f);
  c[23] = Grows(23, 0.07f);
  c[24] = Grows(24, 0.07f);
}

void UpdateLowHpPower() {
  UpdateLowHpValues();
  for (int slot = 0; slot < PLAYER_COUNT; ++slot) {
    const int member = activeMembers[slot];
    if (member == 3 || member == 11) WriteMemberParameters(players[slot], member);
  }
}
