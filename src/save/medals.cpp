/*
 * Assigns medal grades and turns the obtained medals into a completion rate. MedalCompletionRate
 * reads the grades that InitMedalGrades sets, adding a weight for each obtained medal.
 */
#include "save/medals.h"

MedalRecord medals[MEDAL_COUNT];
uint8_t medalOrder[MEDAL_ORDER_COUNT] = {};
int medalNoticeActive = 0;
int medalNoticeTimer = 0;
int medalNoticeIndex = 0;
int gameClearedAt[4] = {};

namespace {

// 41 medals of grade 0, 21 of grade 1 and 17 of grade 2: 151 weight units.
constexpr int GRADE_ONE[] = {8, 17, 20, 21, 26, 30, 34, 37, 38, 44, 45, 50, 54, 58, 64, 65, 66, 67, 71, 72, 75};
constexpr int GRADE_TWO[] = {22, 23, 27, 31, 35, 39, 46, 47, 51, 55, 59, 68, 73, 74, 76, 77, 78};

}  // namespace

void InitMedalGrades() {
  for (int i = 0; i < MEDAL_ORDER_COUNT; ++i) medalOrder[i] = static_cast<uint8_t>(i);
  // Every used medal is reset to grade 0 before the two lists raise some of them, so repeated
  // calls give the same grades.
  for (int i = 0; i < MEDALS_USED; ++i) medals[i].grade = 0;
  for (int i : GRADE_ONE) medals[i].grade = 1;
  for (int i : GRADE_TWO) medals[i].grade = 2;
}

float MedalCompletionRate() {
  // 100/151, 200/151 and 400/151 as the game holds them.
  static constexpr float shares[3] = {0.66225165f, 1.3245033f, 2.6490066f};
  float rate = 0.0f;
  for (int k = 0; k < MEDALS_USED; ++k) {
    // The modulo keeps the index within 0..99 whatever medalOrder holds.
    const MedalRecord& medal = medals[medalOrder[k] % MEDAL_COUNT];
    if (medal.obtained == 0) continue;
    if (medal.grade >= 0 && medal.grade <= 2) rate += shares[medal.grade];
    // With all 79 obtained, the single-precision sum may land just short of or above 100. The
    // check pins it to exactly 100.
    if (rate >= 99.99f) rate = 100.0f;
  }
  return rate;
}
