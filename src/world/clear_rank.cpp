/*
 * Grades a clear from a slot's deaths and damage as rank 0 (best) to 4. In boss practice it stores
 * the lowest rank for each boss and difficulty.
 */
#include "world/clear_rank.h"

#include "save/areas.h"
#include "save/records.h"
#include "save/run_state.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

constexpr int WORST_RANK = 4;

}  // namespace

int* PractisedBestRank() {
  if (bossSelectIndex < 0 || bossSelectIndex >= BOSS_ORDER_COUNT) return nullptr;
  const int boss = bossOrder[bossSelectIndex];
  if (boss < 0 || boss >= BOSS_RECORD_COUNT || difficulty >= DIFFICULTY_COUNT) return nullptr;
  return &bestRanks[boss][difficulty];
}

int ComputeClearRank(int slot) {
  const int d = slotDeaths[slot];
  const bool damaged = slotDamaged[slot] != 0;
  if (bossPractice != 0) {
    if (d <= 0) return damaged ? 1 : 0;
    if (d == 1) return 2;
    if (d == 2) return 3;
    return WORST_RANK;
  }
  int rank;
  if (d <= 0) {
    rank = damaged ? 1 : 0;
  } else if (d == 1) {
    rank = 2;
  } else if (d <= 3) {
    rank = 3;
  } else {
    rank = WORST_RANK;
  }
  // Outside practice, leaving treasure in the area costs one rank, capped at 4: one death ranks 3
  // instead of 2.
  if (areas[AreaOf(lastBegunStage)].allTreasureTaken != 1 && rank < WORST_RANK) rank += 1;
  return rank;
}

void RecordPracticeRank() {
  ClearBulletsAndHelpers();
  const int rank = ComputeClearRank(0);
  int* best = PractisedBestRank();
  // Lower is better, so only a smaller rank replaces the stored one, and a null record keeps
  // nothing.
  if (best && *best > rank) *best = rank;
}
