// Rooms of areas 0 to 15: stage 1 (the power-up room) and stages 10 to 150.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "common/run_values.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0001_0689.h"
#include "world/player_record.h"
#include "world/room.h"

namespace {

// The enemies' motion profiles: walkers, rollers, two kinds of flier and the
// swoopers; a line names what differs.
constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
// R shares G's solid flag, vertical cap and yAccel. It differs only in animDivisor (8 against 6),
// maxXSpeed (120 against 60) and edgeRule (3 against 1). Many R placements set edgeRule back to 1
// on their own line.
constexpr EnemyValues R = {.animDivisor = 8, .solid = 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 3};
// F1 is the only profile with a wave already set: vertical amplitude 1, phase speed 0.04 and start
// 1, with xSpeed 3 and a horizontal cap of 11. Stage 132's fliers rely on these values, and one of
// them only reverses the phase speed.
constexpr EnemyValues F1 = {.animDivisor = 6, .xSpeed = 3, .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeY = 1,
                            .wavePhaseSpeed = 0.04f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// F2 has F1's waveMode 50 but no amplitudes or phase values. Each F2 placement in this file
// therefore supplies its own wave, either on its line, through a local flier, or through PairWaveA
// or PairWaveB.
constexpr EnemyValues F2 = {.animDivisor = 6, .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveMode = 50,
                            .edgeRule = 1};
// S sets no solid flag, edgeRule or yAccel, and its maxYSpeed of 100 is far above the 11 of the
// other profiles. Stage 20's swooper overrides animDivisor to 6 and maxYSpeed to 120.
constexpr EnemyValues S = {.animDivisor = 8, .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100};

// The recurring patterns: one aimed bullet every 180 frames from frame 150
// (the F2 fliers'), and one aimed bullet every 120 frames.
constexpr PatternValues AIMED_150 = {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180,
                                     .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150};
// AIMED_120 differs from AIMED_150 in its 120-frame cycle, 120-degree spread, speed 4 and lack of
// a firstFrame. Stages 11 and 12 write these exact values out inline, and stage 12 also writes
// AIMED_150's values out inline, so editing the constants leaves those enemies unchanged.
constexpr PatternValues AIMED_120 = {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                                     .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4};

// The pair of F2 fliers of stages 40 and 41: one swinging up and down, one
// the other way and faster, both quicker with the hard level.
EnemyValues PairWaveA() {
  // This is a function rather than a constant because it reads hardLevel when a room is built.
  // With hardLevel 0 the swing is 1.3 at phase speed 0.007; with hardLevel 1 both double, to 2.6
  // and 0.014.
  return {.waveAmplitudeX = 0, .waveAmplitudeY = 1.3f + 1.3f * hardLevel,
          .wavePhaseSpeed = 0.007f + 0.007f * hardLevel, .wavePhaseStart = 1};
}
EnemyValues PairWaveB() {
  // The swing is negative, and it grows faster than PairWaveA's: hardLevel 0 gives -1.7 at phase
  // speed 0.011, and hardLevel 1 gives -3.4 at 0.022.
  return {.waveAmplitudeX = 0, .waveAmplitudeY = -1.7f - 1.7f * hardLevel,
          .wavePhaseSpeed = 0.011f + 0.011f * hardLevel, .wavePhaseStart = 1};
}

// The ring of the kind-132 character (stages 51 and 60).
PatternValues Kind132Ring() {
  // The count is 8 at difficulty 0 whatever the hard level. Otherwise it is 16 plus 4 times
  // hardLevel taken as an int, so hardLevel 1 gives 20. Stages 51 and 60 both call this function,
  // so a change here alters both rings.
  return {.patternKind = 1, .count = difficulty == 0 ? 8 : 16 + 4 * static_cast<int>(hardLevel), .spreadDeg = 360,
          .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4, .angularVel = 5,
          .accelTime = 50, .firstFrame = 50};
}

// The kind-8 character's expiring ring (stages 21 and 141): its bullets burst
// into one more when they expire.
constexpr PatternValues EXPIRING_RING = {.patternKind = 3, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
                                         .period2 = 1, .interval = 1, .speedAccel = -0.1f, .accelTime = 40,
                                         .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20,
                                         .expiryCycle = 100, .expirySpeed = 5, .expirySpeedAccel = -0.1f,
                                         .expiryAccelTime = 20, .expiryShotType = 31502};

// Currents and springs are permanent objects; a current's angle is its
// strength.
constexpr ObjectValues PERMANENT = {.accelTime = 10000000};

// A block swaying on a sine, with the usual caps.
constexpr BlockValues SWAY = {.motion = 1, .maxVx = 13, .maxVy = 7};

}  // namespace

// Six power-ups in a row that share the stage's one power-up flag. No exit or
// door leads here; its exits are those of stage 10.
void SetupStage0001() {
  // These six values are the same as stage 10's, which is how this room gets stage 10's exits
  // while no exit names stage 1.
  SetRoomLimits(640, 1280, 12, 11, 0, 0);
  BeginStage();
  // The six pickups are all kind 16, spaced 64 apart on one row at y 320, from x 800 to x 1120.
  PlacePickup(16, 800, 320);
  PlacePickup(16, 864, 320);
  PlacePickup(16, 928, 320);
  PlacePickup(16, 992, 320);
  PlacePickup(16, 1056, 320);
  PlacePickup(16, 1120, 320);
}

// A new game starts here; the room holds nothing.
void SetupStage0010() {
  // The last four values of SetRoomLimits are the stage numbers two pairs of exits lead to, with 0
  // for none. Here the 3rd value is 12 and the 4th is 11. Stage 11 names 10 in its 3rd value and
  // stage 12 names 10 in its 4th, so neighbouring rooms list each other in opposite positions.
  SetRoomLimits(640, 1280, 12, 11, 0, 0);
  BeginStage();
}

void SetupStage0011() {
  // The one exit, in the 3rd value, leads back to stage 10; the other three values are 0.
  SetRoomLimits(640, 2560, 10, 0, 0, 0);
  BeginStage();
  // The first argument numbers the room's treasures from 0. Rooms with two treasures use 0 and 1,
  // and rooms with one use 0 only.
  PlaceTreasure(0, 12, 100, 1312, 320);
  PlaceTreasure(1, 12, 200, 2528, 320);
  // Difficulties 0 and 1 get a plain 70-point walker. Difficulties 2 and 3 get variant 1 with
  // aiClass 12, 200 points and raised speed caps. Neither version fires.
  if (difficulty <= 1) {
    PlaceEnemy(G, {.x = 1152, .y = 304, .kind = 4, .aiClass = 2, .hitPoints = 70, .xSpeed = 2});
  } else {
    PlaceEnemy(G, {.x = 1152, .y = 304, .kind = 4, .variant = 1, .aiClass = 12, .hitPoints = 200, .xSpeed = 2,
                   .maxXSpeed = 80, .maxYSpeed = 120});
  }
  // This walker has three versions. At difficulty 0 it does not fire. At 1 it fires bullet kind
  // 11503 with AIMED_120's values written out. At 2 and 3 it is variant 2 with pattern kind 4, and
  // its cycle2 of 25 - 5 × hardLevel is 25 at hardLevel 0 and 20 at hardLevel 1.
  if (difficulty == 0) {
    PlaceEnemy(G, {.x = 1216, .y = 272, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 100});
  } else if (difficulty == 1) {
    PlaceEnemy(G, {.x = 1216, .y = 272, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 100,
                   .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 4});
  } else {
    PlaceEnemy(G, {.x = 1216, .y = 272, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 200,
                   .bulletKind = 11503},
               {.patternKind = 4, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 25 - 5 * hardLevel, .interval = 1, .speed = 4});
  }
  // All four rollers, 32 apart, share one set of values. Their xSpeed is hardLevel + 1, so it is 2
  // at hardLevel 1, and edgeRule 1 replaces R's 3.
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel + 1.0f, .edgeRule = 1},
               {{1664, 352}, {1696, 352}, {1728, 352}, {1760, 352}});
  // This kind-3 roller with 400 hit points sets no edgeRule, so it keeps R's 3, unlike the four
  // rollers before it.
  PlaceEnemy(R, {.x = 1888, .y = 256, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1.0f});
  // Only difficulties 2 and 3 place a swooper here, and the two differ. At 2 it is variant 2 with
  // bullet kind 11503 and an interval-2 pattern. At 3 it is variant 4 with 300 points and edgeRule
  // 64 and has no pattern.
  if (difficulty == 2) {
    PlaceEnemy(S, {.x = 2336, .y = 160, .kind = 4, .variant = 2, .aiClass = 32, .hitPoints = 200, .edgeRule = 54,
                   .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20, .cycle = 100, .period2 = 10,
                .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4});
  } else if (difficulty == 3) {
    PlaceEnemy(S, {.x = 2336, .y = 160, .kind = 4, .variant = 4, .aiClass = 32, .hitPoints = 300,
                   .edgeRule = 64});
  }
}

void SetupStage0012() {
  // The first limit is 0 here, as in stages 20, 30 and 100. The only exit, in the 4th value, leads
  // to stage 10.
  SetRoomLimits(0, 1920, 0, 10, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1856, 352);
  PlaceTreasure(1, 12, 200, 1152, 320);
  // These rollers use aiClass 1; the pair at x 1760 and 1792 further on is otherwise identical but
  // uses aiClass 2.
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1.0f, .edgeRule = 1},
               {{2272, 352}, {2304, 352}});
  PlaceEnemy(R, {.x = 2224, .y = 320, .kind = 1, .aiClass = 7, .hitPoints = 70, .edgeRule = 1});
  // From difficulty 2 a flier waves 3 across and 1.1 up and down and fires AIMED_150's values
  // written out inline. An identical flier reappears at x 784 near the end of the handler.
  if (difficulty >= 2)
    PlaceEnemy(F2,
               {.x = 2000, .y = 208, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1, .bulletKind = 11500},
               {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150});
  // This walker is placed at every difficulty. It differs from the difficulty-1-and-up walker at x
  // 1280 only in its position and its aiClass of 5.
  PlaceEnemy(G, {.x = 2016, .y = 304, .kind = 4, .variant = 1, .aiClass = 5, .hitPoints = 200, .bulletKind = 11503},
             {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 60, .interval = 1, .speed = 4});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel + 1.0f, .edgeRule = 1},
               {{1760, 352}, {1792, 352}});
  // Difficulties 0 to 2 keep the plain class-8 walker. Only difficulty 3 replaces it with the
  // variant-2 shooter, whose cycle2 is fixed at 15 rather than depending on hardLevel as on stage
  // 11.
  if (difficulty <= 2) {
    PlaceEnemy(G, {.x = 1360, .y = 304, .kind = 4, .aiClass = 8, .hitPoints = 100});
  } else {
    PlaceEnemy(G, {.x = 1360, .y = 304, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 200,
                   .bulletKind = 11503},
               {.patternKind = 4, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 15, .interval = 1, .speed = 4});
  }
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1280, .y = 272, .kind = 4, .variant = 1, .aiClass = 7, .hitPoints = 200,
                   .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 4});
  // These two rollers, 64 apart, differ only in aiClass, 7 and 8; the same pair returns on stage
  // 40 at x 1632 and 1696.
  PlaceEnemy(R, {.x = 928, .y = 352, .kind = 1, .aiClass = 7, .hitPoints = 70, .edgeRule = 1});
  PlaceEnemy(R, {.x = 992, .y = 352, .kind = 1, .aiClass = 8, .hitPoints = 70, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy(F2,
               {.x = 784, .y = 176, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1, .bulletKind = 11500},
               {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150});
}

void SetupStage0020() {
  // The exit in the 4th value leads to stage 21, which names 20 in its 3rd value.
  SetRoomLimits(0, 1920, 0, 21, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 400, 672, 128);
  PlaceTreasure(1, 12, 200, 2112, 384);
  // This block is written without a profile and uses motion 60 with a cycle: cycleMode 2,
  // cycleLength 160, visibleLength 98 and phaseStart 100. It is the only block in this file with
  // these fields, so every cap is set on this line.
  PlaceBlock({.x = 768, .y = 352, .shape = 1, .motion = 60, .baseVy = -3, .maxVx = 60, .maxVy = 60, .amplitudeY = 16,
              .phaseSpeed = 16, .phaseStart = 100, .cycleMode = 2, .cycleLength = 160, .visibleLength = 98,
              .cyclePhase = 0, .cycleValue = 0});
  // The bulletKind here and the GivePattern call below switch on together, because both test for
  // difficulty 1 or above.
  PlaceEnemy(S, {.x = 1504, .y = 192, .kind = 4, .animDivisor = 6, .aiClass = 32, .hitPoints = 70, .xSpeed = 2.5f,
                 .ySpeed = 0.3f, .maxYSpeed = 120, .edgeRule = 4, .bulletKind = difficulty == 0 ? 0 : 11503});
  // Each GivePattern call in this file directly follows the PlaceEnemy it is written for, as here
  // and at stages 20 and 21's x 2272 and x 1744 enemies.
  if (difficulty >= 1)
    GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 120, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 4});
  // positions ours: 3 across x 1472-1536
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1472, 416}, {1504, 416}, {1536, 416}});
  // This is a three-bullet spread (count 3 over 120 degrees) with AIMED_120's other values, placed
  // at every difficulty.
  PlaceEnemy(G, {.x = 1760, .y = 400, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 200, .bulletKind = 11503},
             {.patternKind = 2, .count = 3, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 60, .interval = 1, .speed = 4});
  // positions ours: 4 across x 1984-2080
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 4, .hitPoints = 70, .edgeRule = 1},
               {{1984, 416}, {2016, 416}, {2048, 416}, {2080, 416}});
  // Bullet kind 30503 is set at every difficulty. The pattern that follows is AIMED_120 at
  // difficulty 0, and otherwise kind 12 with count 2 × hardLevel + 1 and param1 hardLevel + 1,
  // which gives count 3 and param1 2 at hardLevel 1.
  PlaceEnemy(G, {.x = 2272, .y = 400, .kind = 4, .variant = 1, .aiClass = 8, .hitPoints = 200, .bulletKind = 30503});
  if (difficulty == 0)
    GivePattern(AIMED_120);
  else
    GivePattern({.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 180, .onFrames = 60, .cycle = 120,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1, .param2 = 0.1f, .speed = 4});
  // Difficulties 2 and 3 add a swooper whose onFrames is 20 × hardLevel, giving 20 at hardLevel 1
  // and 0 at hardLevel 0. Its pattern starts at frame 100.
  if (difficulty >= 2)
    PlaceEnemy(S, {.x = 800, .y = 160, .kind = 4, .variant = 2, .aiClass = 32, .hitPoints = 200, .edgeRule = 4,
                   .bulletKind = 11502},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20 * hardLevel, .cycle = 100, .period2 = 10,
                .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 100});
}

void SetupStage0021() {
  // This room has two exits: stage 20 in the 3rd value and stage 22 in the 4th, and both name 21
  // back in the opposite positions.
  SetRoomLimits(640, 1920, 20, 22, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 200, 1408, 96);
  PlaceTreasure(1, 12, 500, 1984, 384);
  // This permanent object of kind 33000 sets no angleDeg, unlike the currents of stages 131 to
  // 133, which set an angle on each call.
  PlaceObject(PERMANENT, {.x = 1568, .y = 384, .kind = 33000});
  // At difficulties 0 and 1 this is variant 1 using AIMED_120. At 2 and 3 it is variant 3 firing
  // kind 10203, with count 2 × hardLevel + 1 (3 at hardLevel 1) and period2 6.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 912, .y = 400, .kind = 4, .variant = 1, .aiClass = 26, .hitPoints = 200}, AIMED_120);
  else
    PlaceEnemy(G, {.x = 912, .y = 400, .kind = 4, .variant = 3, .aiClass = 26, .hitPoints = 200, .bulletKind = 10203},
               {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                .period2 = 6, .cycle2 = 60, .interval = 1, .speed = 4});
  // From difficulty 1 this walker fires AIMED_120 with its count raised to 2 × hardLevel + 1; at
  // difficulty 0 it does not fire.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 1040, .y = 400, .kind = 4, .variant = 2, .aiClass = 27, .hitPoints = 200});
  else
    PlaceEnemy(G, {.x = 1040, .y = 400, .kind = 4, .variant = 2, .aiClass = 27, .hitPoints = 200, .bulletKind = 10203},
               Over(AIMED_120, {.count = 2 * hardLevel + 1}));
  // positions ours: 4 across x 1184-1408
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1184, 416}, {1248, 416}, {1344, 416}, {1408, 416}});
  PlaceEnemy(G, {.x = 1552, .y = 400, .kind = 4, .aiClass = 1, .hitPoints = 200, .bulletKind = 11503}, AIMED_120);
  // At difficulty 0 the kind-9 ring fires 3 bullets at 3.5 × difficultyFactor with speedAccel
  // -0.05. At higher difficulties it fires 2 × hardLevel + 9 bullets (11 at hardLevel 1) at 6 ×
  // difficultyFactor with speedAccel -0.1.
  PlaceEnemy(G, {.x = 1744, .y = 400, .kind = 9, .aiClass = 1, .hitPoints = 200, .bulletKind = 31602});
  if (difficulty == 0)
    GivePattern({.patternKind = 2, .count = 3, .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 3.5f * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40});
  else
    GivePattern({.patternKind = 2, .count = 2 * hardLevel + 9, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 6 * difficultyFactor, .speedAccel = -0.1f,
                 .accelTime = 40});
  // The cycle shortens by 20 per difficulty step: 170, 150, 130 and 110 for difficulties 0 to 3.
  // The speed is 4 at difficulty 0 and 5 above, each multiplied by difficultyFactor.
  PlaceEnemy(G, {.x = 1840, .y = 400, .kind = 96, .aiClass = 1, .hitPoints = 200, .bulletKind = 31703},
             {.patternKind = 4, .count = 1, .spreadDeg = 20, .onFrames = 60, .cycle = 170 - 20 * difficulty,
              .period2 = 1, .cycle2 = 60, .interval = 1,
              .speed = (difficulty == 0 ? 4.0f : 5.0f) * difficultyFactor, .speedAccel = -0.05f, .accelTime = 40});
  // EXPIRING_RING sets no count, cycle2 or speed, so both of its users, this one and stage 141,
  // supply them. Here the count is 1 up to difficulty 2 and 2 at 3, cycle2 is 60 at difficulty 0
  // and 15 otherwise, and the speed is 4 × difficultyFactor.
  PlaceEnemy(G, {.x = 1936, .y = 400, .kind = 8, .aiClass = 1, .hitPoints = 200, .bulletKind = 31502},
             Over(EXPIRING_RING, {.count = difficulty <= 2 ? 1 : 2, .cycle2 = difficulty == 0 ? 60 : 15,
                                  .speed = 4 * difficultyFactor}));
}

void SetupStage0022() {
  // The only exit, in the 3rd value, leads back to stage 21. The room holds one swaying block and
  // no treasure or enemy.
  SetRoomLimits(640, 640, 21, 0, 0, 0);
  BeginStage();
  // sway ours: up and down
  PlaceBlock(SWAY, {.x = 864, .y = 256, .shape = 1, .amplitudeY = 0.8f, .phaseSpeed = 0.02f, .frame = 1});
}

void SetupStage0030() {
  // The exit in the 4th value leads to stage 31, which names 30 back in its 3rd value.
  SetRoomLimits(0, 1920, 0, 31, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 672, 288);
  // This kind-27 flier is the one enemy in the room whose variant and animDivisor change with
  // difficulty: from difficulty 2 it becomes variant 1 with animDivisor 7. Its kind-3 shots leave
  // at 90 degrees with yAccel 0.1, and cycle2 comes from ByDifficulty(10, 4, 3, 2).
  PlaceEnemy(F2, {.x = 1456, .y = 192, .kind = 27, .variant = difficulty >= 2 ? 1 : 0,
                  .animDivisor = difficulty >= 2 ? 7 : 6, .aiClass = 31, .hitPoints = 300, .waveAmplitudeX = 3,
                  .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.021f, .wavePhaseStart = 2, .bulletKind = 11500},
             {.patternKind = 3, .count = 1, .spreadDeg = 90, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = ByDifficulty(10, 4, 3, 2), .interval = 1, .speed = 4, .angleDeg = 90, .yAccel = 0.1f,
              .accelTime = 80});
  // positions ours: 4 across x 752-2256
  const EnemyValues flier = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                                      .waveAmplitudeY = 1.1f, .bulletKind = 11500});
  // The four fliers share the base built above and differ only in position and wave phase. Their
  // phase speeds are 0.026, 0.026, 0.019 and 0.029, and their starts are 2 and then 1.
  PlaceEnemy(flier, {.x = 752, .y = 192, .wavePhaseSpeed = 0.026f, .wavePhaseStart = 2}, AIMED_150);
  PlaceEnemy(flier, {.x = 1264, .y = 160, .wavePhaseSpeed = 0.026f, .wavePhaseStart = 1}, AIMED_150);
  PlaceEnemy(flier, {.x = 1744, .y = 192, .wavePhaseSpeed = 0.019f, .wavePhaseStart = 1}, AIMED_150);
  PlaceEnemy(flier, {.x = 2256, .y = 160, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1}, AIMED_150);
  // positions ours: 6 across x 800-2112
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{800, 416}, {1056, 416}, {1312, 416}, {1600, 416}, {1856, 416}, {2112, 416}});
  // Three versions stand at x 2208. Difficulty 0 fires AIMED_120 at speed 5. Difficulty 1 fires
  // kind 12 with param1 3. Difficulties 2 and 3 place a variant-2, class-17 thrower whose cycle2
  // is 7 - 2 × hardLevel (5 at hardLevel 1) and whose speed is 7.7 × difficultyFactor.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 2208, .y = 400, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 200, .bulletKind = 10201},
               Over(AIMED_120, {.speed = 5}));
  else if (difficulty == 1)
    PlaceEnemy(G, {.x = 2208, .y = 400, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 200, .bulletKind = 10201},
               {.patternKind = 12, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .param1 = 3, .param2 = 0.1f, .speed = 5});
  else
    PlaceEnemy(G, {.x = 2208, .y = 400, .kind = 4, .variant = 2, .aiClass = 17, .hitPoints = 300, .bulletKind = 30503},
               {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
                .cycle2 = 7 - 2 * hardLevel, .interval = 1, .speed = 7.7f * difficultyFactor, .angleDeg = 70,
                .speedAccel = -0.03f, .yAccel = 0.12f, .accelTime = 70});
  // For difficulties 2 and 3 the same thrower appears again at x 800. It is slower (5.8 ×
  // difficultyFactor), has yAccel 0.1 against 0.12, and its cycle2 is 15 - 5 × hardLevel, which is
  // 10 at hardLevel 1.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 800, .y = 400, .kind = 4, .variant = 2, .aiClass = 17, .hitPoints = 300, .bulletKind = 30503},
               {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
                .cycle2 = 15 - 5 * hardLevel, .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70,
                .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70});
}

void SetupStage0031() {
  // The only exit, in the 3rd value, leads back to stage 30.
  SetRoomLimits(640, 2560, 30, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1728, 96);
  PlaceTreasure(1, 12, 200, 2537.6f, 256);
  // sway ours: side to side
  PlaceBlock(SWAY, {.x = 1904, .y = 288, .shape = 1, .amplitudeX = 1, .phaseSpeed = 0.02f, .frame = 1});
  // The kind-131 roller gains 200 hit points per difficulty step, giving 400, 600, 800 and 1000
  // for difficulties 0 to 3. It lowers R's maxXSpeed to 60 and raises yAccel from 0.4 to 0.6.
  PlaceEnemy(R, {.x = 1216, .y = 400, .kind = 131, .variant = 1, .aiClass = 8, .hitPoints = 400 + 200 * difficulty,
                 .xSpeed = 3, .maxXSpeed = 60, .yAccel = 0.6f});
  const EnemyValues flier = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500});
  PlaceEnemy(flier, {.x = 1136, .y = 192, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f,
                     .wavePhaseStart = 1},
             AIMED_150);
  // This second flier has no horizontal wave (amplitude X 0) but a vertical swing of 3.1 at the
  // slow phase speed 0.007. Like the first, it fires AIMED_150.
  PlaceEnemy(flier, {.x = 1872, .y = 288, .waveAmplitudeX = 0, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.007f,
                     .wavePhaseStart = 1},
             AIMED_150);
  // Difficulties 0 and 1 get a class-9 walker with AIMED_120. Difficulties 2 and 3 get a variant-2
  // ring of 4 × hardLevel + 2 bullets (6 at hardLevel 1), with spin 3 and a first shot at frame
  // 50.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 1632, .y = 400, .kind = 4, .aiClass = 9, .hitPoints = 100, .bulletKind = 11500}, AIMED_120);
  else
    PlaceEnemy(G, {.x = 1632, .y = 400, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 300, .bulletKind = 10200},
               {.patternKind = 2, .count = 4 * hardLevel + 2, .spreadDeg = 360, .onFrames = 20, .cycle = 180,
                .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 6 * difficultyFactor, .speedAccel = -0.05f,
                .spin = 3, .accelTime = 40, .firstFrame = 50});
  PlaceEnemy(R, {.x = 1568, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1});
  // This pattern is local because two of the three versions below use it. Difficulty 0 takes it
  // unchanged, and difficulty 1 overrides param1 to 4, param2 to 0.2 and speed to 8 ×
  // difficultyFactor. Difficulties 2 and 3 write their own pattern with count hardLevel + 1 and
  // angleDeg 60.
  const PatternValues lobbed = {.patternKind = 11, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                                .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.4f,
                                .speed = 6 * difficultyFactor, .angleDeg = 45, .speedAccel = -0.03f, .yAccel = 0.1f,
                                .accelTime = 70};
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 2048, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 500, .bulletKind = 30501},
               lobbed);
  else if (difficulty == 1)
    PlaceEnemy(G, {.x = 2048, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 500, .bulletKind = 30501},
               Over(lobbed, {.param1 = 4, .param2 = 0.2f, .speed = 8 * difficultyFactor}));
  else
    PlaceEnemy(G, {.x = 2048, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500, .bulletKind = 30501},
               {.patternKind = 11, .count = hardLevel + 1, .spreadDeg = 25, .onFrames = 60, .cycle = 120,
                .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 4, .param2 = 0.2f,
                .speed = 8 * difficultyFactor, .angleDeg = 60, .speedAccel = -0.03f, .yAccel = 0.1f,
                .accelTime = 70});
  // From difficulty 1 a class-4 walker with xSpeed 2 is added at x 1440, firing AIMED_120.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1440, .y = 400, .kind = 4, .variant = 1, .aiClass = 4, .hitPoints = 200, .xSpeed = 2,
                   .bulletKind = 11500},
               AIMED_120);
  // This swooper is placed only at difficulties 2 and 3, and it has neither a bulletKind nor a
  // pattern.
  if (difficulty >= 2)
    PlaceEnemy(S, {.x = 1248, .y = 160, .kind = 4, .variant = 2, .aiClass = 32, .hitPoints = 200, .edgeRule = 54});
}

void SetupStage0040() {
  // The only exit, in the 3rd value, leads to stage 41, which names 40 in its 4th value.
  SetRoomLimits(640, 2560, 41, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1376, 352);
  // sway ours: side to side
  PlaceBlock(SWAY, {.x = 944, .y = 320, .shape = 19, .amplitudeX = 1, .phaseSpeed = 0.02f});
  // The xSpeed is 2 + 0.5 × hardLevel, which is 2.5 at hardLevel 1. At difficulties 2 and 3 a
  // second enemy is placed on this same spot (x 1952, y 400) at the end of the handler.
  PlaceEnemy(G, {.x = 1952, .y = 400, .kind = 4, .variant = 1, .aiClass = 6, .hitPoints = 200,
                 .xSpeed = 2 + 0.5f * hardLevel});
  // Difficulties 2 and 3 leave out this class-5 walker.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 2080, .y = 400, .kind = 4, .aiClass = 5, .hitPoints = 100, .xSpeed = 2});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 7, .hitPoints = 70, .edgeRule = 1}, {{1632, 416}, {1760, 416}});
  PlaceEnemy(R, {.x = 1696, .y = 416, .kind = 1, .aiClass = 8, .hitPoints = 70, .edgeRule = 1});
  const EnemyValues flier = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500});
  PlaceEnemy(Over(flier, PairWaveA()), {.x = 1552, .y = 160}, AIMED_150);
  // This flier takes AIMED_150 with the cycle raised from 180 to 240, so the two fliers of the
  // pair fire on different cycles.
  PlaceEnemy(Over(flier, PairWaveB()), {.x = 1456, .y = 224}, Over(AIMED_150, {.cycle = 240}));
  // This walker has three versions. Difficulty 0 does not fire. Difficulties 1 and 2 fire
  // AIMED_120 with count 2 × hardLevel + 1. Difficulty 3 is variant 2 with a kind-4 pattern and
  // cycle2 15.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 1152, .y = 400, .kind = 4, .variant = 1, .aiClass = 5, .hitPoints = 200});
  else if (difficulty <= 2)
    PlaceEnemy(G, {.x = 1152, .y = 400, .kind = 4, .variant = 1, .aiClass = 5, .hitPoints = 200, .bulletKind = 11503},
               Over(AIMED_120, {.count = 2 * hardLevel + 1}));
  else
    PlaceEnemy(G, {.x = 1152, .y = 400, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 300, .bulletKind = 11503},
               {.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 15, .interval = 1, .speed = 4});
  // The kind-7 walker keeps its position, its 300 points and a maxXSpeed of 111.1 at every
  // difficulty. Only from difficulty 2 does it fire kind-12 shots, 2 × hardLevel + 1 of them over
  // 150 degrees.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 963.2f, .y = 404, .kind = 7, .variant = 1, .aiClass = 7, .hitPoints = 300,
                   .maxXSpeed = 111.1f});
  else
    PlaceEnemy(G, {.x = 963.2f, .y = 404, .kind = 7, .variant = 1, .aiClass = 7, .hitPoints = 300,
                   .maxXSpeed = 111.1f, .bulletKind = 10203},
               {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 150, .onFrames = 60, .cycle = 120,
                .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
  // This ring of 12 bullets has expiryCount 2 × hardLevel - 1, so each of its bullets expires into
  // 1 more at hardLevel 1, and each further step of hardLevel adds 2.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1952, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 1, .hitPoints = 400,
                   .bulletKind = 11500},
               {.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.2f, .spin = 3,
                .accelTime = 20, .firstFrame = 50, .expiryKind = 1, .expiryCount = 2 * hardLevel - 1,
                .expirySpreadDeg = 150, .expiryCycle = 100, .expirySpeed = 3.5f, .expiryAccelTime = 40,
                .expiryShotType = 11500});
}

void SetupStage0041() {
  // This room has exits to stage 42 in the 3rd value and stage 40 in the 4th, and each of those
  // names 41 in the opposite position.
  SetRoomLimits(640, 1920, 42, 40, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1984, 384);
  PlaceTreasure(1, 12, 200, 1216, 384);
  // sway ours: side to side
  PlaceBlock(SWAY, {.x = 1440, .y = 288, .shape = 19, .amplitudeX = 1, .phaseSpeed = 0.02f});
  // This lone PairWaveA flier has no bulletKind and no pattern, unlike the armed pair placed
  // further in at x 1712 and 1616.
  PlaceEnemy(Over(F2, PairWaveA()), {.x = 2224, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70});
  // The variant here is hardLevel + 2, so it follows the hard level rather than the difficulty.
  // The bullets, and AIMED_120 with count 2 × hardLevel + 1, come only from difficulty 1.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 2112, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 27, .hitPoints = 200});
  else
    PlaceEnemy(G, {.x = 2112, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 27, .hitPoints = 200,
                   .bulletKind = 10203},
               Over(AIMED_120, {.count = 2 * hardLevel + 1}));
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 7, .hitPoints = 70, .edgeRule = 1}, {{992, 416}, {1920, 416}});
  PlaceEnemy(R, {.x = 1984, .y = 416, .kind = 1, .aiClass = 8, .hitPoints = 70, .edgeRule = 1});
  // The pair of stage 40.
  const EnemyValues flier = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500});
  PlaceEnemy(Over(flier, PairWaveA()), {.x = 1712, .y = 160}, AIMED_150);
  PlaceEnemy(Over(flier, PairWaveB()), {.x = 1616, .y = 224}, Over(AIMED_150, {.cycle = 240}));
  // The variant is hardLevel + 1 (2 at hardLevel 1). The armed version also slows the aimed shot
  // from AIMED_120's speed 4 to 3.5.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 1088, .y = 400, .kind = 4, .variant = hardLevel + 1, .aiClass = 5, .hitPoints = 200});
  else
    PlaceEnemy(G, {.x = 1088, .y = 400, .kind = 4, .variant = hardLevel + 1, .aiClass = 5, .hitPoints = 200,
                   .bulletKind = 11503},
               Over(AIMED_120, {.count = 2 * hardLevel + 1, .speed = 3.5f}));
  // Unlike stage 40's kind-7 walker, this one fires at every difficulty. It has 200 hit points
  // instead of 300 and a 120-degree spread instead of 150.
  PlaceEnemy(G, {.x = 1459.2f, .y = 404, .kind = 7, .variant = 1, .aiClass = 7, .hitPoints = 200,
                 .maxXSpeed = 111.1f, .bulletKind = 10203},
             {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
              .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
}

void SetupStage0042() {
  // The only exit is in the 4th value, back to stage 41.
  SetRoomLimits(640, 640, 0, 41, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 736, 160);
  // positions ours: 3 across x 832-1088, still
  PlaceBlockAt(SWAY, {.shape = 19, .phaseSpeed = 0.02f}, {{832, 352}, {960, 288}, {1088, 192}});
}

void SetupStage0050() {
  // This room has exits to stage 53 in the 3rd value and stage 51 in the 5th. Stage 53 names 50 in
  // its 4th value and stage 51 names 50 in its 6th, so the 5th and 6th values pair up the same way
  // the 3rd and 4th do.
  SetRoomLimits(640, 2560, 53, 0, 51, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 2528, 256);
  PlaceTreasure(1, 12, 500, 1568, 128);
  // positions and sways ours: 3 across x 1184-1440, up and down
  PlaceBlock(SWAY, {.x = 1184, .y = 320, .shape = 19, .amplitudeY = 0.8f, .phaseSpeed = 0.02f, .phaseStart = 0});
  // The phaseStart steps by 2 across the three blocks (0, 2, 4), so they share one sway but sit at
  // different points in it.
  PlaceBlock(SWAY, {.x = 1312, .y = 256, .shape = 19, .amplitudeY = 0.8f, .phaseSpeed = 0.02f, .phaseStart = 2});
  PlaceBlock(SWAY, {.x = 1440, .y = 192, .shape = 19, .amplitudeY = 0.8f, .phaseSpeed = 0.02f, .phaseStart = 4});
  // This base sets the horizontal amplitude, the phase start and the bullet for all three fliers.
  // Each placement adds its own vertical amplitude and phase speed, and the second placement's
  // phase speed is negative.
  const EnemyValues flier = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                                      .wavePhaseStart = 2, .bulletKind = 11500});
  PlaceEnemy(flier, {.x = 2096, .y = 192, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.026f}, AIMED_150);
  PlaceEnemy(flier, {.x = 1456, .y = 128, .waveAmplitudeY = 0.9f, .wavePhaseSpeed = -0.021f}, AIMED_150);
  PlaceEnemy(flier, {.x = 1200, .y = 160, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f}, AIMED_150);
  // positions ours: 6 across x 1312-2272
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1312, 416}, {1504, 416}, {1696, 416}, {1888, 416}, {2080, 416}, {2272, 416}});
  // Both the hit points and the pattern grow with hardLevel: at hardLevel 1 the walker has 350
  // points and fires 5 bullets over 150 degrees.
  PlaceEnemy(G, {.x = 2368, .y = 404, .kind = 7, .aiClass = 25, .hitPoints = 300 + 50 * hardLevel,
                 .bulletKind = 10203},
             {.patternKind = 12, .count = 2 * hardLevel + 3, .spreadDeg = 120 + 30 * hardLevel, .onFrames = 60,
              .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
  // The edgeRule is 44 + 10 × hardLevel, which is 54 at hardLevel 1. That is the value stages 11
  // and 31 give their swoopers as a fixed number.
  if (difficulty >= 2)
    PlaceEnemy(S, {.x = 2080, .y = 160, .kind = 4, .variant = hardLevel + 2, .aiClass = 32, .hitPoints = 200,
                   .edgeRule = 44 + 10 * hardLevel});
  // The entrance guard: a player who came in beyond x 1280 (through the door)
  // finds it behind; one who came in at the left edge meets neither.
  if (players[0].header.x >= 1280) {
    // Within the guard, difficulty 3 adds a class-17 thrower with cycle2 5 before the walker that
    // is placed at every difficulty.
    if (difficulty == 3)
      PlaceEnemy(G, {.x = 992, .y = 336, .kind = 4, .variant = 3, .aiClass = 17, .hitPoints = 300,
                     .bulletKind = 30503},
                 {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
                  .cycle2 = 5, .interval = 1, .speed = 7 * difficultyFactor, .angleDeg = 70, .speedAccel = -0.03f,
                  .yAccel = 0.1f, .accelTime = 70});
    // This walker's cycle2 is 60 at difficulty 0 and 20 above, within a 180-frame cycle.
    PlaceEnemy(G, {.x = 864, .y = 240, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300, .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = difficulty == 0 ? 60 : 20, .interval = 1, .speed = 4});
  }
}

void SetupStage0051() {
  // The only exits are in the 5th and 6th values, to stages 52 and 50.
  SetRoomLimits(640, 640, 0, 0, 52, 50);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1184, 320);
  // This ring is the same one stage 60 uses, where the kind-132 enemy has aiClass 18 instead of 1.
  PlaceEnemy(G, {.x = 1120, .y = 400, .kind = 132, .aiClass = 1, .hitPoints = 600, .bulletKind = 11500},
             Kind132Ring());
}

void SetupStage0052() {
  // The only exit is in the 6th value, back to stage 51.
  SetRoomLimits(640, 640, 0, 0, 0, 51);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1152, 128);
  PlacePickup(6, 1216, 112);
  // heights and sways ours: side to side, in opposite directions
  PlaceBlock(SWAY, {.x = 832, .y = 288, .shape = 19, .amplitudeX = 1, .phaseSpeed = 0.02f});
  PlaceBlock(SWAY, {.x = 976, .y = 224, .shape = 19, .amplitudeX = -1, .phaseSpeed = 0.02f});
  // The walker fires 2 × hardLevel + 1 bullets over 80 + 20 × hardLevel degrees, which is 3 over
  // 100 at hardLevel 1. Stage 100's kind-7 walker at x 2192 uses the same pattern.
  PlaceEnemy(G, {.x = 976, .y = 404, .kind = 7, .aiClass = 25, .hitPoints = 300, .bulletKind = 10203},
             {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 80 + 20 * hardLevel, .onFrames = 60,
              .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
}

void SetupStage0053() {
  // This room has no enemies and two treasures. The only exit is in the 4th value, back to stage
  // 50.
  SetRoomLimits(640, 640, 0, 50, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 580, 1184, 224);
  PlaceTreasure(1, 13, 1100, 928, 384);
}

// Left through its door only.
void SetupStage0060() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 10, 1600, 384);
  PlaceTreasure(1, 13, 1943, 960, 384);
  PlaceEnemy(G, {.x = 1344, .y = 400, .kind = 132, .aiClass = 18, .hitPoints = 600, .bulletKind = 11500},
             Kind132Ring());
  // Member 21's character: once the member has joined, the spawn puts it
  // outside the room.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 1120, .y = 400, .kind = 121, .aiClass = 27, .hitPoints = 500, .xSpeed = 2.5f,
                   .edgeRule = 43});
  else
    PlaceEnemy(G, {.x = 1120, .y = 400, .kind = 121, .aiClass = 27, .hitPoints = 500, .xSpeed = 2.5f, .edgeRule = 43,
                   .bulletKind = 23800},
               {.patternKind = 2, .count = hardLevel + 3, .spreadDeg = 180, .onFrames = 60, .cycle = 180,
                .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 5, .angleDeg = 40, .speedAccel = -0.05f,
                .angularVel = 3, .accelTime = 20, .firstFrame = 50});
}

void SetupStage0070() {
  // The exit in the 4th value leads to stage 71, which names 70 in its 3rd value.
  SetRoomLimits(640, 1920, 0, 71, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 500, 1568, 416);
  PlaceTreasure(1, 13, 1000, 2080, 64);
  PlacePickup(16, 800, 96);
  // positions ours: 4 across x 1216-2080
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1216, 416}, {1504, 416}, {1792, 416}, {2080, 416}});
  // Difficulty 0 does not fire, and difficulty 1 fires AIMED_120. Difficulties 2 and 3 place
  // variant 4 with a ring of 6 bullets, with period2 5 plus hardLevel taken as an int.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 1664, .y = 400, .kind = 4, .aiClass = 9, .hitPoints = 100});
  else if (difficulty == 1)
    PlaceEnemy(G, {.x = 1664, .y = 400, .kind = 4, .aiClass = 9, .hitPoints = 100, .bulletKind = 11503}, AIMED_120);
  else
    PlaceEnemy(G, {.x = 1664, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 300, .bulletKind = 22500},
               {.patternKind = 1, .count = 6, .spreadDeg = 360, .onFrames = 20, .cycle = 100,
                .period2 = 5 + static_cast<int>(hardLevel), .cycle2 = 20, .interval = 1, .speed = 5,
                .speedAccel = -0.05f, .spin = 3, .accelTime = 40, .firstFrame = 50});
  // The variant, hit points and cycle2 all come from ByDifficulty. The pattern starts later than
  // the room's others, at frame 130, and turns with spin -6 from angleDeg -290.
  PlaceEnemy(G, {.x = 2272, .y = 400, .kind = 4, .variant = ByDifficulty(2, 2, 4, 5), .aiClass = 17,
                 .hitPoints = ByDifficulty(300, 300, 400, 500), .bulletKind = 30300},
             {.patternKind = 1, .count = 1, .spreadDeg = 0, .onFrames = 30, .cycle = 120, .period2 = 1,
              .cycle2 = ByDifficulty(10, 10, 5, 4), .interval = 1, .speed = 5, .angleDeg = -290,
              .speedAccel = -0.05f, .spin = -6, .accelTime = 40, .firstFrame = 130});
  // Only difficulty 3 adds this second ring walker. It fires 4 bullets with onFrames 40 and a
  // first shot at frame 70, against the x 1664 walker's 6 bullets, onFrames 20 and frame 50.
  if (difficulty == 3)
    PlaceEnemy(G, {.x = 1248, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 400, .bulletKind = 22500},
               {.patternKind = 1, .count = 4, .spreadDeg = 360, .onFrames = 40, .cycle = 120,
                .period2 = 5 + static_cast<int>(hardLevel), .cycle2 = 20, .interval = 1, .speed = 5,
                .speedAccel = -0.05f, .spin = 3, .accelTime = 40, .firstFrame = 70});
}

void SetupStage0071() {
  // The only exit, in the 3rd value, leads back to stage 70.
  SetRoomLimits(640, 1920, 70, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 700, 1696, 128);
  // This treasure's second value, 14, appears only here in this file, and its third value, 5000,
  // is the largest in the file.
  PlaceTreasure(1, 14, 5000, 2304, 352);
  PlacePickup(7, 2432, 352);
  // positions and sways ours: x 1328-2128, one side to side, two up and down
  // in opposite directions
  PlaceBlock(SWAY, {.x = 1328, .y = 288, .shape = 1, .amplitudeX = 1, .phaseSpeed = 0.02f});
  PlaceBlock(SWAY, {.x = 1728, .y = 288, .shape = 1, .amplitudeY = 0.8f, .phaseSpeed = 0.02f});
  PlaceBlock(SWAY, {.x = 2128, .y = 288, .shape = 1, .amplitudeY = -0.8f, .phaseSpeed = 0.02f});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{1120, 416}, {1216, 416}});
}

void SetupStage0080() {
  SetRoomLimits(640, 640, 0, 81, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 500, 736, 384);
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{1056, 416}, {1120, 416}});
}

void SetupStage0081() {
  // This room has exits to stage 80 in the 3rd value and stage 82 in the 4th.
  SetRoomLimits(640, 640, 80, 82, 0, 0);
  BeginStage();
  darkRoom = 1;
  // The ambusher stands on the far side of player 1: at x 1216 with 500 hit
  // points when player 1 is left of x 960, else at x 704 with 800.
  const bool fromLeft = players[0].header.x < 960;
  // Both p and s are chosen before the call so that the single PlaceEnemy below can use them: p
  // becomes the pattern's period2 and s its spin.
  const int p = ByDifficulty(10, 20, 20, 24);
  const float s = ByDifficulty(36.0f, 18.0f, 18.0f, 15.0f);
  // The pattern fires for 240 frames of a 360-frame cycle and starts at frame 50. Its kind-11
  // shots expire into bullets of shot type 11500 over a 360-degree spread.
  PlaceEnemy(G, {.x = fromLeft ? 1216.0f : 704.0f, .y = 304, .kind = 14, .animDivisor = 4, .aiClass = 7,
                 .hitPoints = fromLeft ? 500 : 800, .xSpeed = 2, .yAccel = 0.3f, .bulletKind = 11501},
             {.patternKind = 11, .count = 1, .spreadDeg = 0, .onFrames = 240, .cycle = 360, .period2 = p, .cycle2 = 120,
              .interval = 1, .param1 = 3, .param2 = 0.2f, .speed = 2, .speedAccel = 0.07f, .spin = s,
              .accelTime = 70, .firstFrame = 50, .expiryKind = 0, .expiryCount = 1, .expirySpreadDeg = 360,
              .expiryCycle = 100, .expirySpeedAccel = 0.05f, .expiryAccelTime = 100, .expiryShotType = 11500});
}

void SetupStage0082() {
  SetRoomLimits(640, 640, 81, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{896, 416}, {992, 416}});
}

void SetupStage0090() {
  // The exit in the 4th value leads to the boss room, stage 91.
  SetRoomLimits(640, 640, 0, 91, 0, 0);
  BeginStage();
  darkRoom = 1;
  // This room holds pickups only, with no treasure or enemy. The second pickup sits higher, at y
  // 153.6.
  PlacePickup(2, 704, 352);
  PlacePickup(11, 704, 153.6f);
}

// Boss room of member 10.
void SetupStage0091() {
  ApplyBossRoomRule(10);
  SetRoomLimits(640, 640, 90, 92, 0, 0);
  BeginStage();
  darkRoom = 1;
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_TOLKA, .hitPoints = 3000, .yAccel = 0.25f,
    .edgeRule = 3};
  // The boss values set only y, kind, hit points, yAccel and edgeRule. No x is given, and
  // PlaceBoss takes no pattern argument.
  PlaceBoss(BOSS);
}

void SetupStage0092() {
  // The only exit, in the 3rd value, leads back to the boss room, stage 91.
  SetRoomLimits(640, 640, 91, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 1000, 896, 288);
  PlacePickup(6, 1216, 432);
}

void SetupStage0100() {
  // The exit in the 4th value leads to stage 101, which names 100 in its 3rd value.
  SetRoomLimits(0, 1920, 0, 101, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1600, 384);
  PlaceTreasure(1, 12, 300, 2368, 384);
  // heights and sways ours: two clouds, up and down
  PlaceBlock({.x = 2208, .y = 288, .shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 1,
              .phaseSpeed = 0.02f});
  // The second cloud differs from the first only in its position and its phaseStart of 3. Both
  // caps are 11.1 rather than SWAY's 13 and 7, so these clouds are written without a profile.
  PlaceBlock({.x = 2432, .y = 256, .shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 1,
              .phaseSpeed = 0.02f, .phaseStart = 3});
  // positions ours: 3 across x 1136-1632
  constexpr EnemyValues DOLL = {.kind = 7, .aiClass = 7, .hitPoints = 200, .xSpeed = 2};
  // DOLL holds only the values shared by these dolls, and it is combined with G through Over. The
  // result is a walker with aiClass 7, 200 points and xSpeed 2.
  PlaceEnemyAt(Over(G, DOLL), {}, {{1136, 404}, {1392, 404}, {1632, 404}});
  // From difficulty 1 two more dolls are added, at x 1040 and 1744, outside the first three.
  if (difficulty >= 1) PlaceEnemyAt(Over(G, DOLL), {}, {{1040, 404}, {1744, 404}});
  // positions ours: 3 across x 1536-1600
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1536, 416}, {1568, 416}, {1600, 416}});
  PlaceEnemy(G, {.x = 1827.2f, .y = 400, .kind = 4, .aiClass = 25, .hitPoints = 100});
  // This walker is a stronger relative of the one before it, with variant 1, aiClass 26 and 300
  // points against 100. It does not fire.
  PlaceEnemy(G, {.x = 2019.2f, .y = 400, .kind = 4, .variant = 1, .aiClass = 26, .hitPoints = 300});
  PlaceEnemy(G, {.x = 2192, .y = 404, .kind = 7, .aiClass = 25, .hitPoints = 200, .bulletKind = 10203},
             {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 80 + 20 * hardLevel, .onFrames = 60,
              .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
  // This flier matches PairWaveA's values except for a slower phase, 0.004 + 0.004 × hardLevel,
  // and bullet kind 11503. It is kept in a variable because difficulty 3 reuses it for three more
  // fliers.
  const EnemyValues rising = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 0,
                                       .waveAmplitudeY = 1.3f + 1.3f * hardLevel,
                                       .wavePhaseSpeed = 0.004f + 0.004f * hardLevel, .wavePhaseStart = 1,
                                       .bulletKind = 11503});
  if (difficulty >= 2) {
    PlaceEnemy(rising, {.x = 1424, .y = 192}, AIMED_150);
    // This partner swings the other way and is written out in full, with phase speed 0.006 + 0.006
    // × hardLevel. It fires on AIMED_150's timing with the cycle raised to 240.
    PlaceEnemy(F2,
               {.x = 1584, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 0,
                .waveAmplitudeY = -1.7f - 1.7f * hardLevel, .wavePhaseSpeed = 0.006f + 0.006f * hardLevel,
                .wavePhaseStart = 1, .bulletKind = 11503},
               Over(AIMED_150, {.cycle = 240}));
  }
  // The three more are copies of the first; positions ours: x 464-1872.
  if (difficulty == 3) PlaceEnemyAt(rising, {}, {{464, 192}, {1168, 192}, {1872, 192}}, AIMED_150);
}

void SetupStage0101() {
  // The only exit, in the 3rd value, leads back to stage 100.
  SetRoomLimits(640, 2560, 100, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1824, 288);
  PlaceTreasure(1, 12, 300, 2528, 352);
  // positions, heights and sways ours: ten clouds across x 704-2416
  constexpr BlockValues CLOUD = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
  // Each cloud sets its own vertical amplitude (0.9 to 1.2) and phase speed (0.05 to 0.1), and no
  // two neighbours share both values.
  PlaceBlock(CLOUD, {.x = 704, .y = 256, .amplitudeY = 0.9f, .phaseSpeed = 0.05f});
  PlaceBlock(CLOUD, {.x = 896, .y = 288, .amplitudeY = 1.0f, .phaseSpeed = 0.06f});
  PlaceBlock(CLOUD, {.x = 1088, .y = 256, .amplitudeY = 1.1f, .phaseSpeed = 0.07f});
  PlaceBlock(CLOUD, {.x = 1280, .y = 288, .amplitudeY = 1.2f, .phaseSpeed = 0.08f});
  PlaceBlock(CLOUD, {.x = 1472, .y = 256, .amplitudeY = 0.9f, .phaseSpeed = 0.1f});
  PlaceBlock(CLOUD, {.x = 1664, .y = 288, .amplitudeY = 1.0f, .phaseSpeed = 0.09f});
  PlaceBlock(CLOUD, {.x = 1856, .y = 256, .amplitudeY = 1.1f, .phaseSpeed = 0.05f});
  PlaceBlock(CLOUD, {.x = 2048, .y = 288, .amplitudeY = 1.2f, .phaseSpeed = 0.06f});
  PlaceBlock(CLOUD, {.x = 2240, .y = 320, .amplitudeY = 0.9f, .phaseSpeed = 0.07f});
  PlaceBlock(CLOUD, {.x = 2416, .y = 288, .amplitudeY = 1.0f, .phaseSpeed = 0.08f});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{1568, 416}, {1632, 416}});
  // Only the first waits for difficulty 1.
  if (difficulty >= 1) PlaceEnemy(G, {.x = 1059.2f, .y = 400, .kind = 4, .aiClass = 25, .hitPoints = 100});
  // Each call places one walker at two spots. The one at x 1923.2 stands higher, at y 320.
  PlaceEnemyAt(G, {.kind = 4, .variant = 1, .aiClass = 26, .hitPoints = 200}, {{1155.2f, 400}, {1923.2f, 320}});
  PlaceEnemyAt(G, {.kind = 4, .variant = 2, .aiClass = 27, .hitPoints = 300}, {{1411.2f, 400}, {2147.2f, 400}});
  const EnemyValues flier = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                                      .wavePhaseStart = 2, .bulletKind = 11503});
  if (difficulty >= 2) {
    PlaceEnemy(flier, {.x = 1136, .y = 160, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.026f}, AIMED_150);
    PlaceEnemy(flier, {.x = 1424, .y = 128, .waveAmplitudeY = 0.9f, .wavePhaseSpeed = -0.021f}, AIMED_150);
    PlaceEnemy(flier, {.x = 2096, .y = 128, .waveAmplitudeY = 0.9f, .wavePhaseSpeed = -0.021f}, AIMED_150);
  }
  // positions ours: 3 across x 1104-2288
  if (difficulty == 3) {
    // Difficulty 3 adds three more fliers to the three from difficulty 2, with phase speeds of
    // -0.02, 0.024 and -0.024.
    PlaceEnemy(flier, {.x = 1104, .y = 128, .waveAmplitudeY = 0.9f, .wavePhaseSpeed = -0.02f}, AIMED_150);
    PlaceEnemy(flier, {.x = 1680, .y = 160, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f}, AIMED_150);
    PlaceEnemy(flier, {.x = 2288, .y = 128, .waveAmplitudeY = 0.9f, .wavePhaseSpeed = -0.024f}, AIMED_150);
  }
}

// Left through its doors only.
void SetupStage0110() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  // Both treasures in this room have a second value of 13, and the room holds nothing else.
  PlaceTreasure(0, 13, 1010, 1280, 384);
  PlaceTreasure(1, 13, 2011, 1408, 352);
}

// Left through its doors only.
void SetupStage0120() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 300, 2208, 352);
  // positions ours: 3 across x 1776-2128
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 6, .hitPoints = 70, .xSpeed = hardLevel, .edgeRule = 1},
               {{1776, 416}, {1936, 416}, {2128, 416}});
  // This walker fires AIMED_120 with a count fixed at 3 at every difficulty, not a count based on
  // hardLevel.
  PlaceEnemy(G, {.x = 1200, .y = 400, .kind = 4, .variant = 2, .aiClass = 27, .hitPoints = 300, .bulletKind = 10203},
             Over(AIMED_120, {.count = 3}));
}

void SetupStage0130() {
  // The only exit is in the 6th value, to stage 131, which names 130 in its 5th value.
  SetRoomLimits(640, 640, 0, 0, 0, 131);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1184, 384);
  // The vertical amplitude is -2.1 - 2.1 × hardLevel, which is -4.2 at hardLevel 1. The flier
  // fires every 120 frames starting at frame 40, unlike AIMED_150's 180 and 150.
  PlaceEnemy(F2, {.x = 992, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 0,
                  .waveAmplitudeY = -2.1f - 2.1f * hardLevel, .wavePhaseSpeed = 0.007f + 0.007f * hardLevel,
                  .wavePhaseStart = 1, .bulletKind = 11500},
             {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 40});
}

void SetupStage0131() {
  // This room has exits to stage 132 in the 4th value and stage 130 in the 5th.
  SetRoomLimits(640, 1920, 0, 132, 130, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 896, 352);
  PlaceTreasure(1, 13, 1200, 1744, 96);
  // The 16 currents; heights ours: columns stacked 128 apart.
  PlaceObjectAt(PERMANENT, {.angleDeg = 4, .kind = 34400}, {{1344, 64}, {1344, 192}, {1344, 320}, {1344, 448}});
  // Counting the currents gives 4 + 3 + 2 + 3 + 1 + 1 + 2 = 16. Kind 34000 appears here with both
  // -4 and 4 as its angle.
  PlaceObjectAt(PERMANENT, {.angleDeg = 5.5f, .kind = 34400}, {{1792, 192}, {1792, 320}, {1792, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = -4, .kind = 34000}, {{1600, 96}, {1728, 96}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 4, .kind = 34000}, {{1856, 96}, {1984, 96}, {2112, 96}});
  // Kinds 34210 and 34200 face each other at x 1520 and 2192 with angles -6 and 6, and a
  // kind-34100 current sits below each one at y 320.
  PlaceObject(PERMANENT, {.x = 1520, .y = 160, .angleDeg = -6, .kind = 34210});
  PlaceObject(PERMANENT, {.x = 2192, .y = 160, .angleDeg = 6, .kind = 34200});
  PlaceObjectAt(PERMANENT, {.angleDeg = 6, .kind = 34100}, {{1520, 320}, {2192, 320}});
  // positions ours: 9 across x 1184-2144
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1184, 416}, {1248, 416}, {1408, 416}, {1536, 416}, {1632, 416}, {1792, 416}, {1888, 416},
                {2016, 416}, {2144, 416}});
  // This roller at x 1664 differs from the nine placed just before it only in its xSpeed, which is
  // hardLevel without the + 1.
  PlaceEnemy(R, {.x = 1664, .y = 416, .kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel});
  // This kind-3 roller stands at y 386, above the 416 used by the other rollers.
  PlaceEnemy(R, {.x = 1312, .y = 386, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1});
  // At difficulties 0 and 1 the walker is variant 2 with a kind-3 pattern. At 2 and 3 it uses
  // pattern kind 32, spreading 2 × hardLevel + 1 bullets over 60 + 30 × hardLevel degrees, which
  // is 3 over 90 at hardLevel 1.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 1424, .y = 400, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 400, .bulletKind = 11503},
               {.patternKind = 3, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 4});
  else
    PlaceEnemy(G, {.x = 1424, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500, .bulletKind = 30203},
               {.patternKind = 32, .count = 2 * hardLevel + 1, .spreadDeg = 60 + 30 * hardLevel, .onFrames = 60,
                .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .aimMode = -1,
                .speed = 4, .firstFrame = 100});
  // From difficulty 1 this walker fires 2 × hardLevel + 1 bullets over 150 degrees in each
  // 180-frame cycle.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 2022.4f, .y = 400, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300,
                   .bulletKind = 11503},
               {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 150, .onFrames = 60, .cycle = 180,
                .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4});
}

void SetupStage0132() {
  // This room has exits to stage 131 in the 3rd value and stage 133 in the 5th.
  SetRoomLimits(640, 1920, 131, 0, 133, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 960, 96);
  PlaceTreasure(1, 12, 700, 1696, 352);
  PlacePickup(16, 1024, 80);
  // The 34 currents; heights ours: columns stacked 128 apart.
  PlaceObjectAt(PERMANENT, {.angleDeg = 6, .kind = 34100},
                {{896, 192}, {896, 320}, {896, 448}, {2288, 192}, {2288, 320}, {2288, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 3, .kind = 34100}, {{1200, 320}, {1488, 320}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 3, .kind = 34400}, {{1344, 192}, {1344, 320}, {1344, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 4, .kind = 34400}, {{1680, 64}, {1680, 192}, {1680, 320}, {1680, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 6, .kind = 34300},
                {{1568, 64}, {1568, 192}, {1568, 320}, {1568, 448}, {1984, 64}, {1984, 192}, {1984, 320},
                 {1984, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 4, .kind = 34300}, {{2176, 64}, {2176, 192}, {2176, 320}, {2176, 448}});
  PlaceObject(PERMANENT, {.x = 1280, .y = 96, .angleDeg = -2, .kind = 34000});
  PlaceObject(PERMANENT, {.x = 1408, .y = 96, .angleDeg = 2, .kind = 34000});
  PlaceObjectAt(PERMANENT, {.angleDeg = -4, .kind = 34000}, {{2368, 96}, {2496, 96}});
  PlaceObject(PERMANENT, {.x = 1200, .y = 160, .angleDeg = -3, .kind = 34210});
  PlaceObject(PERMANENT, {.x = 2288, .y = 96, .angleDeg = -6, .kind = 34210});
  // This completes the 34 currents: 6 + 2 + 3 + 4 + 8 + 4 from the column calls and 1 + 1 + 2 + 1
  // + 1 + 1 from the rest.
  PlaceObject(PERMANENT, {.x = 1488, .y = 160, .angleDeg = 3, .kind = 34200});
  // This DOLL has the same values as stage 100's, but the two are separate constants, so changing
  // one leaves the other as it is.
  constexpr EnemyValues DOLL = {.kind = 7, .aiClass = 7, .hitPoints = 200, .xSpeed = 2};
  PlaceEnemy(Over(G, DOLL), {.x = 1088, .y = 404});
  if (difficulty >= 1) PlaceEnemy(Over(G, DOLL), {.x = 928, .y = 404});
  // This pattern is AIMED_150 started at frame 40 instead of 150. It is shared by the flier below
  // and by the difficulty-2 flier after it.
  const PatternValues aimed = Over(AIMED_150, {.firstFrame = 40});
  PlaceEnemy(F2,
             {.x = 1168, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 0,
              .waveAmplitudeY = -2.1f - 2.1f * hardLevel, .wavePhaseSpeed = 0.006f + 0.006f * hardLevel,
              .wavePhaseStart = 1, .bulletKind = 11500},
             aimed);
  if (difficulty >= 2)
    PlaceEnemy(F2,
               {.x = 1040, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 0,
                .waveAmplitudeY = -2.0f - 2.0f * hardLevel, .wavePhaseSpeed = 0.008f + 0.008f * hardLevel,
                .wavePhaseStart = 1, .bulletKind = 11500},
               aimed);
  PlaceEnemy(R, {.x = 1408, .y = 386, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1});
  // The heavy doll is G with kind 7, aiClass 18 and yAccel 0.7 in place of G's 0.4. Each placement
  // below sets its own position and hit points.
  const EnemyValues heavyDoll = Over(G, {.kind = 7, .aiClass = 18, .yAccel = 0.7f});
  // Three versions stand at x 1712. Difficulty 0 does not fire. Difficulty 3 fires 3 bullets over
  // 120 degrees with cycle2 20. Difficulties 1 and 2 fire one bullet with cycle2 60 and 30
  // respectively.
  if (difficulty == 0)
    PlaceEnemy(heavyDoll, {.x = 1712, .y = 404, .hitPoints = 200});
  else if (difficulty == 3)
    PlaceEnemy(heavyDoll, {.x = 1712, .y = 404, .hitPoints = 200, .bulletKind = 22500},
               {.patternKind = 2, .count = 3, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 4});
  else
    PlaceEnemy(heavyDoll, {.x = 1712, .y = 404, .hitPoints = 200, .bulletKind = 22500},
               {.patternKind = 2, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = difficulty == 1 ? 60 : 30, .interval = 1, .speed = 4});
  // At x 2192 the only split is difficulty 0 against the rest. The armed version fires 2 ×
  // hardLevel + 1 bullets over 90 + 30 × hardLevel degrees.
  if (difficulty == 0)
    PlaceEnemy(heavyDoll, {.x = 2192, .y = 404, .hitPoints = 300});
  else
    PlaceEnemy(heavyDoll, {.x = 2192, .y = 404, .hitPoints = 300, .bulletKind = 22500},
               {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 90 + 30 * hardLevel, .onFrames = 60,
                .cycle = 120, .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4});
  // The F1 fliers; heights ours.
  const EnemyValues flier = Over(F1, {.kind = 7, .aiClass = 31, .hitPoints = 70});
  // The number of fliers grows with difficulty: 3 from difficulty 1, 5 from difficulty 2, and 7 at
  // difficulty 3.
  if (difficulty >= 1) {
    PlaceEnemyAt(flier, {}, {{1504, 192}, {2048, 192}});
    // This is the only flier that overrides F1's phase speed, reversing it to -0.04.
    PlaceEnemy(flier, {.x = 2144, .y = 160, .wavePhaseSpeed = -0.04f});
  }
  if (difficulty >= 2) PlaceEnemyAt(flier, {}, {{1696, 224}, {1888, 224}});
  if (difficulty == 3) PlaceEnemyAt(flier, {}, {{1248, 160}, {1792, 160}});
}

void SetupStage0133() {
  // The only exit is in the 6th value, back to stage 132.
  SetRoomLimits(640, 640, 0, 0, 0, 132);
  BeginStage();
  PlaceTreasure(0, 12, 200, 1088, 224);
  // heights ours: a column stacked 128 apart
  PlaceObjectAt(PERMANENT, {.angleDeg = 6, .kind = 34100}, {{896, 64}, {896, 192}, {896, 320}, {896, 448}});
}

void SetupStage0140() {
  // The exit in the 4th value leads to stage 141, which names 140 in its 3rd value.
  SetRoomLimits(640, 1280, 0, 141, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1312, 352);
  PlacePickup(2, 736, 320);
}

void SetupStage0141() {
  // This room has exits to stage 140 in the 3rd value and stage 142 in the 4th. Its three enemies
  // scale with difficulty rather than hardLevel.
  SetRoomLimits(640, 640, 140, 142, 0, 0);
  BeginStage();
  // The kind-9 character stands on the far side of player 1.
  PlaceEnemy(G, {.x = players[0].header.x < 960 ? 1088.0f : 800.0f, .y = 336, .kind = 9, .aiClass = 7,
                 .hitPoints = 200 + 100 * difficulty, .bulletKind = 31602},
             {.patternKind = 2, .count = 7 + 2 * difficulty, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 6, .speedAccel = -0.1f, .accelTime = 40});
  // This enemy stands at x 992, between the kind-9 enemy's two possible spots, 800 and 1088. Its
  // hit points rise by 100 per difficulty step, from 400 to 700, and the kind-9 ring beside it
  // fires 7 + 2 × difficulty bullets.
  PlaceEnemy(G, {.x = 992, .y = 336, .kind = 96, .aiClass = 10, .hitPoints = 400 + 100 * difficulty, .xSpeed = 2,
                 .edgeRule = 43});
  // The count is 3 + 2 × difficulty, giving 3, 5, 7 and 9. OnFrames 85 and cycle 170 replace
  // EXPIRING_RING's 60 and 180. The speed of 4 is not multiplied by difficultyFactor, unlike stage
  // 21's.
  PlaceEnemy(G, {.x = 1184, .y = 336, .kind = 8, .aiClass = 10, .hitPoints = 200 + 100 * difficulty,
                 .bulletKind = 31502},
             Over(EXPIRING_RING, {.count = 3 + 2 * difficulty, .onFrames = 85, .cycle = 170, .cycle2 = 85,
                                  .speed = 4}));
}

void SetupStage0142() {
  // The only exit, in the 3rd value, leads back to stage 141.
  SetRoomLimits(640, 1280, 141, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1248, 352);
}

// Left through its door only.
void SetupStage0150() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  // The treasure and the pickup share x 960, with the pickup 64 lower, at y 262.4.
  PlaceTreasure(0, 13, 1600, 960, 198.4f);
  PlacePickup(6, 960, 262.4f);
}
