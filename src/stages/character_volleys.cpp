/*
 * Each call builds its volley anew from difficulty, hardLevel and difficultyFactor as they stand
 * at that moment, so the volley follows the values in force when the room is set up.
 */
#include "stages/character_volleys.h"

#include "common/run_values.h"
#include "save/run_state.h"

// int() truncates toward zero: hardLevel 1 gives int(-0.5) = 0 and so 1 bullet, while hardLevel 2
// or 3 give -1 and so 2.
PatternValues DopalVolley() {
  return {.patternKind = 3, .count = difficulty == 0 ? 1 : 1 - int(-0.5 * hardLevel), .spreadDeg = 360.0f,
          .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = difficulty == 0 ? 60 : 15, .interval = 1,
          .speed = difficultyFactor * 4.0, .speedAccel = -0.1f, .accelTime = 40, .expiryKind = 4,
          .expiryCount = 1, .expirySpreadDeg = 20.0f, .expiryCycle = 100, .expirySpeed = 5.0f,
          .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31502};
}

// hardLevel 0, 1 and 2 give 2 x 0 + 9 = 9, 11 and 13 bullets.
PatternValues KeshVolley() {
  return {.patternKind = 2, .count = difficulty == 0 ? 3 : 2 * int(hardLevel) + 9, .spreadDeg = 360.0f,
          .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1,
          .speed = difficulty == 0 ? difficultyFactor * 3.5 : difficultyFactor * 6.0,
          .speedAccel = difficulty == 0 ? -0.05f : -0.1f, .accelTime = 40, .lastFrame = 100000};
}

PatternValues FrixVolley() {
  return {.patternKind = 4, .count = 1, .spreadDeg = 20.0f, .onFrames = 60, .cycle = 170 - 20 * difficulty,
          .period2 = 1, .cycle2 = 60, .interval = 1,
          .speed = difficulty == 0 ? difficultyFactor * 4.0 : difficultyFactor * 5.0, .speedAccel = -0.05f,
          .accelTime = 40, .lastFrame = 100000};
}
