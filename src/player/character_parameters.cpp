/*
 * Builds a player slot's parameters from a constant per-member table. WriteMemberParameters copies
 * the member's row into the record's header and melee fields. ApplyFormulas then overwrites the
 * values that grow with level or low HP. ApplyDamageFactors then rebuilds the eight damage-taken
 * factors. ApplyFormulas reads characterMultipliers and lowHpPower, so those must be current
 * first; ApplyMembersToPlayers recomputes them before writing any slot.
 */
#include "player/character_parameters.h"

#include "player/character_multipliers.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/resources.h"

namespace {

// Probe edges relative to the member's centre; the last two go to probeTopAlt and probeBottomAlt.
struct ContactBox {
  float left, top, right, bottom, topCrouching, bottomCrouching;
};

// The constant part of a member's row; the members whose jump, melee damage
// or knock-back grow have them computed in ApplyFormulas.
struct MemberRow {
  int* sheet;
  float hitH;
  float hitOffY;
  ContactBox box;
  float speed;
  float jumpPower;
  float gravity;
  int attackFrames;
  int attackCooldown;
  // One box serves all four stances alike: WriteMemberParameters copies it into each stance's
  // entry.
  float boxNear, boxFar, boxTop, boxBottom;
  int meleeDamage;
  float meleeKnockBack;
  int meleeHitKind;
};

// The four contact boxes the members share.
constexpr ContactBox BOX_A{-7.0f, -17.0f, 7.0f, 23.0f, 1.0f, 28.0f};
constexpr ContactBox BOX_B{-5.0f, -15.0f, 5.0f, 21.0f, 1.0f, 26.0f};
constexpr ContactBox BOX_C{-5.0f, -10.0f, 5.0f, 16.0f, 1.0f, 21.0f};
constexpr ContactBox BOX_D{-7.5f, -18.0f, 7.5f, 24.0f, 0.0f, 28.0f};

// Tall members: body 22 x 52 four pixels below the centre; short ones 22 x 44
// eight below. Zeros stand for values ApplyFormulas computes.
const MemberRow memberRows[ROSTER_SIZE] = {
    {sheetTosek, 52, 4, BOX_A, 4.0f, 10.5f, 0.5f, 11, 8, 0, 77, -17, 7, 100, 0, 0},
    {sheetVelkra, 52, 4, BOX_B, 4.3f, 12.4f, 0.64f, 11, 5, -30, 41, -37, 17, 100, 6, 0},
    {sheetUlvan, 52, 4, BOX_A, 4.15f, 11.8f, 0.58f, 11, 3, -11, 38, 5, 38, 100, 10, 1},
    {sheetKesabo, 44, 8, BOX_C, 4.61f, 12.5f, 0.66f, 11, 3, 0, 27, -17, 17, 0, 0, 2},
    {sheetDorvann, 52, 4, BOX_D, 4.0f, 10.5f, 0.5f, 11, 2, -12, 42, 0, 39, 0, 0, 1},
    {sheetSkelo, 52, 4, BOX_A, 3.7f, 9.8f, 0.43f, 11, 10, 0, 32, -11, 13, 100, 6, 0},
    {sheetOmbrit, 52, 4, BOX_A, 4.19f, 11.9f, 0.59f, 11, 4, -12, 43, 0, 39, 110, 10, 1},
    {sheetFask, 44, 8, BOX_B, 4.88f, 15.8f, 0.85f, 9, 7, 10, 47, -27, 30, 120, 3, 2},
    {sheetPrisk, 44, 8, BOX_B, 4.5f, 12.88f, 0.66f, 9, 7, -20, 45, -35, 21, 130, 3, 2},
    {sheetHarveo, 52, 4, BOX_D, 3.9f, 11.0f, 0.438f, 11, 8, -27, 50, -13, 21, 140, 6, 0},
    {sheetTolka, 44, 8, BOX_C, 4.5f, 11.8f, 0.58f, 10, 2, -7, 21, 13, 37, 100, 10, 1},
    {sheetVub, 44, 8, BOX_C, 4.2f, 0, 0.55f, 11, 3, 0, 27, -17, 17, 0, 0, 2},
    {sheetZorp16p, 44, 8, BOX_B, 5.0f, 15.8f, 0.85f, 9, 7, 10, 57, -39, 30, 120, 3, 2},
    {sheetDweska8p, 52, 4, BOX_D, 4.0f, 11.0f, 0.438f, 11, 9, -30, 57, -28, 28, 150, 6, 0},
    {sheetFalbo, 52, 4, BOX_A, 4.15f, 11.8f, 0.58f, 11, 4, -1, 37, -15, 17, 130, 3, 2},
    {sheetNuro, 44, 8, BOX_C, 4.5f, 0, 0.58f, 11, 4, -29, 39, -35, 20, 100, 6, 0},
    {sheetPirlax16p, 44, 8, BOX_B, 4.3f, 0, 0.58f, 11, 8, -20, 52, -27, 29, 100, 10, 1},
    // Member 17's box runs backwards: its melee never touches anything.
    {sheetVosta, 52, 4, BOX_D, 4.0f, 11.0f, 0.5f, 21, 6, 100, -100, 100, -100, 130, 3, 2},
    {sheetLentro, 52, 4, BOX_A, 3.8f, 10.5f, 0.4f, 11, 10, -7, 48, -53, 17, 130, 3, 2},
    {sheetBrel, 52, 4, BOX_A, 4.2f, 11.9f, 0.58f, 11, 4, -11, 50, -15, 15, 130, 10, 1},
    {sheetQuesna, 52, 4, BOX_A, 4.1f, 11.0f, 0.52f, 11, 8, -47, 43, 0, 37, 100, 6, 0},
    {sheetUlm, 52, 4, BOX_A, 4.4f, 13.1f, 0.61f, 11, 4, -21, 47, -20, 15, 0, 6, 0},
    {sheetDirko9p, 52, 4, BOX_A, 4.1f, 11.3f, 0.53f, 11, 6, 0, 59, -23, 12, 100, 6, 0},
    {sheetSempra32p, 52, 4, BOX_D, 3.9f, 11.0f, 0.44f, 11, 10, 20, 82, -36, 16, 150, 3, 2},
    {sheetTivolk5p, 44, 8, BOX_C, 4.5f, 0, 0.54f, 11, 6, -48, 50, -43, 30, 0, 3, 2},
};

// Every intermediate result is a float, as the rules are computed in play.
void ApplyFormulas(PlayerRecord& player, int member) {
  // The member's powerLevel as a float, shared by every formula below.
  const float level = static_cast<float>(roster[member].powerLevel);
  const float* c = characterMultipliers;
  switch (member) {
    case 0:
      player.meleeKnockBack = 2.0f * level + 6.0f;
      break;
    case 3:
      // At full health lowHpPower[0] is 0, giving 140 damage and knock-back 3; the bonus raises
      // both while the member is hurt.
      player.meleeDamage = TruncToInt((lowHpPower[0] + 1.0f) * 140.0f);
      player.meleeKnockBack = 11.0f * lowHpPower[0] + 3.0f;
      break;
    case 4:
      // c[4] is 1 + 0.05 L, so level 0 gives 130 damage and knock-back 10.
      player.meleeDamage = TruncToInt(c[4] * 130.0f);
      player.meleeKnockBack = 1.3f * level + 10.0f;
      break;
    case 11:
      // Member 11 also has a jump that grows with level; its table row holds 0 there.
      player.header.jumpPower = 0.38f * level + 11.5f;
      player.meleeDamage = TruncToInt((lowHpPower[1] + 1.0f) * 125.0f);
      player.meleeKnockBack = 11.0f * lowHpPower[1] + 3.0f;
      break;
    case 15:
      player.header.jumpPower = 0.4f * level + 13.3f;
      break;
    case 16:
      player.header.jumpPower = 0.4f * level + 12.9f;
      break;
    case 21:
      // c[21] is 1 + 0.05 L, so level 0 gives 120.
      player.meleeDamage = TruncToInt(c[21] * 120.0f);
      break;
    case 24:
      player.header.jumpPower = 0.45f * level + 13.0f;
      player.meleeDamage = TruncToInt(c[24] * 130.0f);
      break;
    default:
      break;
  }
}

void ApplyDamageFactors(PlayerRecord& player, int member) {
  float* f = player.damageTakenFactors;
  // Every call starts from 1 for all eight kinds. This keeps a previous member's factors from
  // lingering; only the kinds listed below differ.
  for (int k = 0; k < 8; ++k) f[k] = 1.0f;
  const float level = static_cast<float>(roster[member].powerLevel);
  // For example, level 2 gives 0.1, so member 3 takes 0.3 from kind 3.
  const float twentieth = level / 20.0f;
  // Sets kinds first through last inclusive to the same value.
  auto range = [f](int first, int last, float value) {
    for (int k = first; k <= last; ++k) f[k] = value;
  };
  switch (member) {
    case 3:
      f[2] = 2.0f;
      f[3] = 0.4f - twentieth;
      break;
    case 4:
      f[0] = 0.6f;
      range(1, 5, 1.5f);
      break;
    case 5:
      f[0] = 1.7f;
      // Level 3 gives 0.7 - 0.21 = 0.49 for kinds 1 to 6.
      range(1, 6, 0.7f - 0.07f * level);
      break;
    case 7:
      f[3] = f[6] = 1.5f;
      break;
    case 8:
      f[0] = 0.9f;
      break;
    case 9:
      range(1, 5, 0.9f);
      break;
    case 11:
      f[2] = 2.0f;
      f[3] = 0.4f;
      break;
    case 12:
      f[3] = f[6] = 2.0f;
      break;
    case 18:
      f[2] = 0.7f;
      break;
    case 19:
      f[2] = 0.5f - twentieth;
      break;
    case 20:
      f[3] = 0.5f - twentieth;
      break;
    case 21:
      f[5] = 0.5f - twentieth;
      break;
    case 22:
      f[5] = 0.6f - twentieth;
      break;
    case 23:
    case 24:
      // Members 23 and 24 take the same reduced factor from every kind.
      range(0, 7, 0.9f - twentieth);
      break;
    default:
      break;
  }
}

}  // namespace

void WriteMemberParameters(PlayerRecord& player, int member) {
  // An out-of-range member leaves the record exactly as it was.
  if (member < 0 || member >= ROSTER_SIZE) return;
  const MemberRow& row = memberRows[member];
  ObjectHeader& h = player.header;
  // Draw size 128 x 128 and body width 22 are the same for every member; only height and offset
  // come from the row.
  h.drawW = 128;
  h.drawH = 128;
  h.hitW = 22.0f;
  h.hitH = row.hitH;
  h.hitOffX = 0.0f;
  h.hitOffY = row.hitOffY;
  h.probeLeft = row.box.left;
  h.probeTop = row.box.top;
  h.probeRight = row.box.right;
  h.probeBottom = row.box.bottom;
  h.probeTopAlt = row.box.topCrouching;
  h.probeBottomAlt = row.box.bottomCrouching;
  h.speed = row.speed;
  h.animFrame = 0;
  h.graphics = row.sheet;
  h.jumpPower = row.jumpPower;
  h.gravity = row.gravity;
  player.attackFrames = row.attackFrames;
  player.attackCooldown = row.attackCooldown;
  for (int stance = 0; stance < 4; ++stance) {
    player.attackBoxNear[stance] = row.boxNear;
    player.attackBoxFar[stance] = row.boxFar;
    player.attackBoxTop[stance] = row.boxTop;
    player.attackBoxBottom[stance] = row.boxBottom;
  }
  player.meleeDamage = row.meleeDamage;
  player.meleeKnockBack = row.meleeKnockBack;
  player.meleeHitKind = row.meleeHitKind;
  // The row is copied first so these calls overwrite its zeros; reversing the order would leave
  // the table's zeros in place.
  ApplyFormulas(player, member);
  ApplyDamageFactors(player, member);
}

void ApplyMembersToPlayers() {
  // Done first because ApplyFormulas reads the multipliers and lowHpPower.
  RecomputeCharacterMultipliers();
  for (int slot = 0; slot < PLAYER_COUNT; ++slot) {
    PlayerRecord& player = players[slot];
    // The row copy overwrites meleeKnockBack, so this 6 stands only when the slot's member is
    // outside 0..24.
    player.meleeKnockBack = 6.0f;
    player.specialFrames = 0;
    WriteMemberParameters(player, activeMembers[slot]);
  }
}
