/*
 * Defines the shared run values: difficultyFactor starts at 1, every other at 0.
 */
#include "common/run_values.h"

int bossVariantFlag = 0;
float hardLevel = 0.0f;
float difficultyFactor = 1.0f;
int drainFreeArea = 0;
int bossGaugeIntroFrames = 0;
int bossGaugeHp = 0;
int bossGaugeMaxHp = 0;
int endingMode = 0;
int endingCounter = 0;
