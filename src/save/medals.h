// Medals: which of the 79 were obtained (kept in "file\medaldata.dat"), their
// grades, the viewer's order and the notice that shows a new one. The checks
// and the notice's drawing are app/medal_checks.
#pragma once

#include <cstdint>

constexpr int MEDAL_COUNT = 100;   // medals 0..78 are used; all 100 are stored
constexpr int MEDALS_USED = 79;
constexpr int MEDAL_ORDER_COUNT = 80;

struct MedalRecord {
  uint8_t obtained = 0;   // 1 once awarded; the only field kept in the medal file
  int32_t grade = 0;      // 0, 1 or 2: the picture, and the weight 1, 2 or 4 in the completion rate
};

extern MedalRecord medals[MEDAL_COUNT];
// The viewer's order of the medals: entry i is medal i.
extern uint8_t medalOrder[MEDAL_ORDER_COUNT];
extern int medalNoticeActive;   // 1 while a notice runs
extern int medalNoticeTimer;    // frames of the notice
extern int medalNoticeIndex;    // the medal it shows
// 1 by difficulty once the final boss of stage 2001 was beaten outside
// practice in this run of the program; never saved.
extern int gameClearedAt[4];

// The viewer's order and every medal's grade; the obtained flags stay.
void InitMedalGrades();
// The viewer's completion rate, 0 to 100: the obtained medals' weights over
// the 151 of all, summed in single precision and taken as 100 from 99.99 on.
float MedalCompletionRate();
