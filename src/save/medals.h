// Medals: the checks made during play and the notice that shows a new one.
#pragma once

#include <cstdint>

constexpr int MEDAL_COUNT = 100;   // medals 0..78 are used; all 100 are stored

struct MedalRecord {
  uint8_t obtained = 0;   // 1 once awarded; the only field kept in the medal file
  int32_t grade = 0;      // 0, 1 or 2
};

extern MedalRecord medals[MEDAL_COUNT];
extern int medalNoticeActive;   // 1 while a notice runs
extern int medalNoticeTimer;
extern int medalNoticeIndex;

void InitMedalGrades();
void CheckMedals();
void DrawMedalNotice();
