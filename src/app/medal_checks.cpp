#include "app/medal_checks.h"

#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "platform/kit.h"
#include "save/areas.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/run_state.h"
#include "world/resources.h"

namespace {

constexpr int BOSS_MEDAL_COUNT = 22;
// The boss whose defeat gives medals 0..21.
constexpr int BOSS_OF_MEDAL[BOSS_MEDAL_COUNT] = {10, 2,  11, 3,  4,  5,  6,  7,  12, 14, 20,
                                                 8,  9,  15, 16, 17, 18, 19, 21, 22, 23, 24};
constexpr int FIRST_LEVEL_MEDAL = 69;
constexpr int LEVEL_MEDAL_COUNT = 6;   // levels 7 to 12

bool BossBeaten(int boss) { return bossDefeated[boss] == 1; }

// Four medals of one counter at rising thresholds; `index` 0..3.
bool AtLeast(int value, const int (&thresholds)[4], int index) { return value >= thresholds[index]; }

bool Cleared(int fromDifficulty) {
  for (int d = fromDifficulty; d < 4; ++d)
    if (gameClearedAt[d] == 1) return true;
  return false;
}

// Some practised boss (a rank on record) at some difficulty whose level is
// at least `level`.
bool PractisedAtLevel(int boss, int d, int level) {
  return bestRanks[boss][d] < NO_RANK && bossLevels[boss][d] >= level;
}

void Award(int medal) {
  medals[medal].obtained = 1;
  medalNoticeActive = 1;
  medalNoticeTimer = 0;
  medalNoticeIndex = medal;
  // A file that cannot be written keeps the medal in memory; the save raises
  // cannotSave and the title shows its notice.
  SaveMedals();
}

bool Awardable(int medal) { return medalNoticeActive == 0 && medals[medal].obtained == 0; }

}  // namespace

bool MedalConditionHolds(int medal) {
  static constexpr int treasure[4][4] = {{50, 100, 150, 185}, {50, 100, 200, 292}, {20, 50, 100, 134}, {1, 10, 30, 39}};
  static constexpr int scores[8] = {10000, 30000, 100000, 300000, 1000000, 2000000, 3000000, 5000000};
  static constexpr int ups[4] = {5, 10, 15, 20};
  static constexpr int powers[4] = {3, 5, 10, 14};
  static constexpr int reached[9] = {10, 30, 50, 100, 150, 180, 200, 210, 220};
  if (medal < 0) return false;
  if (medal < BOSS_MEDAL_COUNT) return BossBeaten(BOSS_OF_MEDAL[medal]);
  if (medal <= 23) return BossBeaten(13);
  if (medal <= 39) {
    const int kind = (medal - 24) / 4;
    return AtLeast(treasureCounts[kind], treasure[kind], (medal - 24) % 4);
  }
  if (medal <= 47) return score >= scores[medal - 40];
  if (medal <= 51) return AtLeast(SaturatedSum(hpUpCount, teamHpUpCount), ups, medal - 48);
  if (medal <= 55) return AtLeast(SaturatedSum(gaugeUpCount, teamGaugeUpCount), ups, medal - 52);
  if (medal <= 59) return AtLeast(powerUpCount, powers, medal - 56);
  if (medal <= 68) return CountAreasReached() >= reached[medal - 60];
  if (medal < FIRST_LEVEL_MEDAL + LEVEL_MEDAL_COUNT) {
    for (int i = 0; i < bossOrderCount && i < BOSS_ORDER_COUNT; ++i)
      for (int d = 0; d < 4; ++d)
        if (PractisedAtLevel(bossOrder[i], d, 7 + medal - FIRST_LEVEL_MEDAL)) return true;
    return false;
  }
  switch (medal) {
    case 75: return Cleared(0);
    case 76: return Cleared(1);
    case 77: return Cleared(2);
    case 78: return Cleared(3);
    default: return false;
  }
}

void CheckMedals() {
  areasReachedCount = CountAreasReached();
  for (int medal = 0; medal < FIRST_LEVEL_MEDAL; ++medal)
    if (Awardable(medal) && MedalConditionHolds(medal)) Award(medal);
  // The level medals are tested boss by boss and difficulty by difficulty,
  // each medal in turn for that pair.
  for (int i = 0; i < bossOrderCount && i < BOSS_ORDER_COUNT; ++i) {
    for (int d = 0; d < 4; ++d) {
      for (int k = 0; k < LEVEL_MEDAL_COUNT; ++k) {
        const int medal = FIRST_LEVEL_MEDAL + k;
        if (Awardable(medal) && PractisedAtLevel(bossOrder[i], d, 7 + k)) Award(medal);
      }
    }
  }
  for (int medal = 75; medal < MEDALS_USED; ++medal)
    if (Awardable(medal) && MedalConditionHolds(medal)) Award(medal);
}

void DrawMedalNotice() {
  if (medalNoticeActive == 0) return;
  const int t = ++medalNoticeTimer;
  if (t == 7) PlayScreenSound(stageSounds[15]);   // "sddata\getmedal.wav"
  if (t >= MEDAL_NOTICE_FRAMES) {
    medalNoticeActive = 0;
    medalNoticeTimer = 0;
    return;
  }
  const int m = medalNoticeIndex >= 0 && medalNoticeIndex < MEDALS_USED ? medalNoticeIndex : 0;
  const int grade = medals[m].grade >= 0 && medals[m].grade <= 2 ? medals[m].grade : 0;
  // It drops in from above the screen, stays, and fades out.
  const int drop = t < 32 ? (32 - t) * (32 - t) : 0;
  if (t >= 128) SetDrawBlendMode(DX_BLENDMODE_ALPHA, 1279 - 8 * t);
  DrawGraph(384, 41 - drop, sheetMedal[grade], 1);
  DrawGraph(448, 50 - drop, sheetMedaldata[m], 1);
  if (t >= 128) SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}
