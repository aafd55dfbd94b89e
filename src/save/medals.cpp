#include "save/medals.h"

MedalRecord medals[MEDAL_COUNT];
int medalNoticeActive = 0;
int medalNoticeTimer = 0;
int medalNoticeIndex = 0;

void InitMedalGrades() {}
void CheckMedals() {}
void DrawMedalNotice() {}
