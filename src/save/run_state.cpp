/*
 * Holds the run's shared values and the helpers derived from them. InitRosterBaseStats copies the
 * fixed base tables into baseHp and baseGauge and resets each member's stats. MaxHpOfLevels and
 * GaugeMaxOfLevels then rebuild maxima from those bases and the current levels, so
 * InitRosterBaseStats must run before they give meaningful values. AddScore adds to the score and
 * grants one life per extend threshold crossed. PickupFlagIndex maps an item kind to its row of
 * per-stage pickup flags.
 */
#include "save/run_state.h"

RosterEntry roster[ROSTER_SIZE];
int baseHp[ROSTER_SIZE] = {};
int baseGauge[ROSTER_SIZE] = {};
int activeMembers[2] = {0, 1};
PlayMode playMode = PLAY_MODE_FIRST;
uint8_t newGameTwoPlayers = 0;
int score = 0;
int lives = 0;
int lastExtendCount = 0;
uint8_t difficulty = 0;
int currentStage = 0;
int lastBegunStage = 0;
int bossPractice = 0;
int bossSelectIndex = 0;
int censusMode = 0;
float playTime = 0.0f;
int slotDeaths[2] = {0, 0};
int slotDamaged[2] = {0, 0};

int hpUpCount = 0;
int gaugeUpCount = 0;
int powerUpCount = 0;
int teamHpUpCount = 0;
int teamGaugeUpCount = 0;
int treasureCounts[TREASURE_KIND_COUNT] = {};

// Position i here is row i of stagePickupTaken.
const int pickupFlagKinds[PICKUP_FLAG_COUNT] = {2, 4, 5, 6, 7, 8, 9, 11, 16};
uint8_t stagePickupTaken[PICKUP_FLAG_COUNT][FLAGGED_STAGE_COUNT] = {};
uint8_t stageBossBeaten[FLAGGED_STAGE_COUNT] = {};
uint8_t stageWarpUsed[FLAGGED_STAGE_COUNT] = {};
signed char treasureSlots[TREASURE_SLOT_COUNT] = {};

int entryKind = 0;
float entryX = 0.0f;
float entryY = 0.0f;
uint8_t entryFlag = 0;
int entryFacing = 0;

namespace {

// Base HP and base gauge of members 0..24.
constexpr int BASE_HP[ROSTER_SIZE] = {100, 110, 100, 80,  140, 60,  110, 100, 110, 120, 70,  70, 90,
                                      140, 110, 90,  100, 120, 100, 130, 100, 120, 110, 130, 100};
constexpr int BASE_GAUGE[ROSTER_SIZE] = {110, 100, 100, 70,  60,  140, 110, 130, 100, 130, 70,  80, 140,
                                         140, 100, 120, 110, 120, 140, 120, 100, 110, 120, 140, 140};

}  // namespace

// The score at which each extend is granted; the last 39 entries can all
// be crossed at once.
const int extendScoreTable[EXTEND_SCORE_COUNT] = {
    3000, 7000, 15000, 25000, 45000, 70000, 100000, 140000,
    190000, 250000, 330000, 430000, 530000, 630000, 750000, 900000,
    1050000, 1200000, 1400000, 1600000, 1800000, 2000000, 2200000, 2400000,
    2600000, 2800000, 3000000, 3200000, 3400000, 3600000, 3800000, 4000000,
    4200000, 4400000, 4600000, 4800000, 5000000, 5200000, 5400000, 5600000,
    5800000, 6000000, 6200000, 6400000, 6600000, 6800000, 7000000, 7200000,
    7400000, 7600000, 7800000, 8000000, 8200000, 8400000, 8600000, 8800000,
    9000000, 9200000, 9400000, 9600000, 9800000, 99999999, 99999999, 99999999,
    99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999,
    99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999,
    99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999,
    99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999,
    99999999, 99999999, 99999999, 99999999,
};

// A linear search: kind 7 gives 4, and a kind not listed, such as 3, gives -1.
int PickupFlagIndex(int itemKind) {
  for (int i = 0; i < PICKUP_FLAG_COUNT; ++i)
    if (pickupFlagKinds[i] == itemKind) return i;
  return -1;
}

int MaxHpOfLevels(int m) {
  const RosterEntry& r = roster[m];
  // Summed in 64 bits and clamped to the int range, with no ROSTER_STAT_CAP applied. For example,
  // member 3 with base 80, hpLevel 2 and teamHpLevel 1 gets 80 + 40 + 5 = 125.
  return HeldInInt(int64_t{baseHp[m]} + 20 * int64_t{r.hpLevel} + 5 * int64_t{r.teamHpLevel});
}

int GaugeMaxOfLevels(int m) {
  const RosterEntry& r = roster[m];
  // Only members 0 and 22 add the power term. For example, member 22 with base 120, gaugeLevel 1
  // and powerLevel 3 gets 120 + 20 + 30 = 170.
  const int64_t power = m == 0 || m == 22 ? 10 * int64_t{r.powerLevel} : 0;
  return HeldInInt(int64_t{baseGauge[m]} + 20 * int64_t{r.gaugeLevel} + 5 * int64_t{r.teamGaugeLevel} + power);
}

// Resets each member's maxima to the bare base, ignoring any team levels. teamHpLevel,
// teamGaugeLevel, joined and down are left untouched.
void InitRosterBaseStats() {
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    baseHp[m] = BASE_HP[m];
    baseGauge[m] = BASE_GAUGE[m];
    RosterEntry& member = roster[m];
    member.maxHp = baseHp[m];
    member.gaugeMax = baseGauge[m];
    member.hp = member.maxHp;
    member.gauge = static_cast<float>(member.gaugeMax);
    member.subGauge = static_cast<float>(member.gaugeMax);
    member.hpLevel = 0;
    member.gaugeLevel = 0;
    member.powerLevel = 0;
  }
}

void AddScore(int points) {
  // Wide sums: neither value is capped, and a score near the top of the
  // range must neither overflow nor miss the thresholds.
  const int64_t from = score;
  // Both values are widened to 64 bits, so points near the int limits cannot overflow while the
  // thresholds are tested.
  const int64_t to = from + points;
  int count = 0;
  // A threshold counts when from < threshold <= to. From 2900 with 5000 points, to is 7900, which
  // crosses 3000 and 7000 for 2 lives. Negative points cross none. Reaching 99999999 from below
  // counts all 39 of its entries at once.
  for (int threshold : extendScoreTable)
    if (from < threshold && threshold <= to) ++count;
  lives = SaturatedSum(lives, count);
  // This is written on every call, so 0 means the last call granted no extend.
  lastExtendCount = count;
  // The sum is done in unsigned arithmetic, so a total past the int range wraps around instead of
  // overflowing in signed arithmetic.
  score = static_cast<int>(static_cast<uint32_t>(score) + static_cast<uint32_t>(points));
}
