// Rooms of areas 97 to 109 (stages 970 to 1092) and the door rooms 1010 to
// 1040. Each handler keeps the fixed order of a set-up: boss-room rule (boss
// rooms), limits and exits, BeginStage, darkness, treasures, pickups, then
// the placements line by line in the room's own order, which decides the
// enemy slots and which enemy a pattern belongs to.
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0690_1292.h"
#include "stages/door_room_values.h"
#include "world/room.h"

namespace rooms_0970_1092 {

// Belts: B1 and B2 run right (B1 can be pushed along), B3 runs left, B4 is
// the short belt.
constexpr BlockValues B1 = {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = 2, .pushWeight = 1};
// Same values as B1 but without pushWeight, so it runs right at beltSpeed 2 and has no push
// setting of its own.
constexpr BlockValues B2 = {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = 2};
// B2 with beltSpeed negated to -2. Only the sign differs, and the sign alone sets the direction.
constexpr BlockValues B3 = {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = -2};
// Uses shape 4 in place of 5 and beltSpeed 1, half the speed of the other belts. 1071 places an
// inline copy of this with beltSpeed -1.
constexpr BlockValues B4 = {.shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = 1};
// A block that starts to fall a second after it is stepped on.
constexpr BlockValues B5 = {.shape = 1, .motion = 11, .maxVx = 11.1f, .maxVy = 11.1f, .accelY = 0.13f,
                            .overlay = 30, .frame = 2, .delay = 60};
// A belt whose speed follows the difficulty.
BlockValues B6() { return {.shape = 3, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = hardLevel}; }

// Used only in 1050, three times, and each placement is followed by GivePattern(S3). Being
// constexpr, it holds no difficulty term.
constexpr EnemyValues E1 = {.kind = 5, .animDivisor = 6, .aiClass = 4, .hitPoints = 200, .solid = 1, .xSpeed = 2,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 30503};
// Built by a function rather than a constant because xSpeed reads hardLevel at the moment a room
// is set up. With hardLevel 2, xSpeed is 3.5.
EnemyValues E2() {
  return {.kind = 1, .variant = 2, .animDivisor = 8, .aiClass = 3, .hitPoints = 100, .solid = 1,
          .xSpeed = hardLevel + 1.5f, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
// E3 and E6 differ only in wavePhaseSpeed, 0.007 here against 0.006. Both carry bulletKind 30400,
// and the rooms pair each placement of them with S4 or S5.
constexpr EnemyValues E3 = {.kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 31, .hitPoints = 180,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.007f,
                            .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 30400};
// E4 and E5 differ only in aiClass, 3 here and 4 in E5. Their xSpeed is hardLevel + 1, half a step
// below E2's hardLevel + 1.5.
EnemyValues E4() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E5() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 4, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
constexpr EnemyValues E6 = {.kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 31, .hitPoints = 180,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.006f,
                            .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 30400};
// variant follows difficulty, so difficulty 2 gives variant 3. 1071 places E7 only from difficulty
// 2, so there it is variant 3 or 4.
EnemyValues E7() {
  return {.kind = 4, .variant = difficulty + 1, .animDivisor = 6, .aiClass = 1, .hitPoints = 300, .solid = 1,
          .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11503};
}

// Moving spikes that follow the map; the spike traps; the ring switch.
constexpr ObjectValues O1 = {.speed = 4, .motionMode = 10, .accelTime = 10000000, .kind = 32200, .mapRule = 1};
// O2 and O3 differ in motionMode (40 against 60) and accelTime (80 against 60). 1040 picks O2 at
// difficulty 0 and O3 above it, and 1062 places both.
constexpr ObjectValues O2 = {.motionMode = 40, .accelTime = 80, .kind = 32103};
constexpr ObjectValues O3 = {.motionMode = 60, .accelTime = 60, .kind = 32102};
// Sets only accelTime and kind. 1070 places it at two points of equal height, y 358.
constexpr ObjectValues O4 = {.accelTime = 100000, .kind = 34611};

// count is 2 * difficulty + 5, giving 5 shots at difficulty 0 and 11 at difficulty 3, spread over
// 360 degrees. Speed scales with difficultyFactor. Used by the kind-19 enemies of 0980 and 0990.
PatternValues S1() {
  return {.patternKind = 2, .count = 2 * difficulty + 5, .spreadDeg = 360, .onFrames = 3, .cycle = 60,
          .period2 = 30, .cycle2 = 30, .interval = 3, .speed = 4 * difficultyFactor, .firstFrame = 150};
}
// A constant, so every use shares one timing. The kind-26 enemies of 0980 and 0991 take it. 1050's
// kind-5 enemy gets an inline near-copy with cycle 120, cycle2 5 and firstFrame 130.
constexpr PatternValues S2 = {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 90, .period2 = 1, .cycle2 = 8,
                              .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.05f, .spin = -6,
                              .accelTime = 40, .firstFrame = 120};
// Given to each of 1050's three E1 enemies, so all three share firstFrame 80 and the same
// 120-frame cycle.
constexpr PatternValues S3 = {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 80};
// S4 and S5 are equal except for firstFrame, 150 here and 110 in S5, so enemies given one or the
// other start 40 frames apart.
constexpr PatternValues S4 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60,
                              .interval = 1, .speed = 3, .firstFrame = 150};
constexpr PatternValues S5 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60,
                              .interval = 1, .speed = 3, .firstFrame = 110};
// onFrames is 40 * hardLevel, truncated to int if fractional; for example, hardLevel 2 gives 80.
// 1051 uses the same term plus 60 in an inline pattern.
PatternValues S6() {
  return {.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = static_cast<int>(40 * hardLevel), .cycle = 180,
          .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3};
}

}  // namespace rooms_0970_1092

// Uses no shared values, so no namespace is opened and every block is spelled out in full.
void SetupStage0970() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  // The blocks around this treasure stand in columns at x 1216 to 1218 and 1311 to 1312, with rows
  // at y 112, 210, 344 and 448.
  PlaceTreasure(0, 15, 52000, 1325, 422);
  // Eight bobbing blocks around the treasure; the uneven points and phases are the room's own.
  PlaceBlock({.x = 1216, .y = 448, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3.41f,
              .phaseSpeed = 0.26f, .frame = 7});
  // amplitudeY is positive in the rows at y 448 and 210 and negative at 344 and 112. Each block
  // has its own phaseSpeed between 0.26 and 0.35.
  PlaceBlock({.x = 1312, .y = 448, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3.4f,
              .phaseSpeed = 0.26f, .frame = 7});
  PlaceBlock({.x = 1217, .y = 344, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = -3.4f,
              .phaseSpeed = 0.32f, .frame = 7});
  PlaceBlock({.x = 1312, .y = 344, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = -3.42f,
              .phaseSpeed = 0.29f, .frame = 7});
  PlaceBlock({.x = 1311, .y = 210, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3.41f,
              .phaseSpeed = 0.32f, .frame = 7});
  PlaceBlock({.x = 1312, .y = 112, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = -3.63f,
              .phaseSpeed = 0.35f, .frame = 7});
  PlaceBlock({.x = 1216, .y = 112, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = -3.52f,
              .phaseSpeed = 0.34f, .frame = 7});
  PlaceBlock({.x = 1218, .y = 210, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3.41f,
              .phaseSpeed = 0.28f, .frame = 7});
  // Only difficulty 0 adds the shape-16 block. It sits at x 1248, between the two columns, 16
  // below the lowest row.
  if (difficulty == 0) PlaceBlock({.x = 1248, .y = 464, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f});
}

void SetupStage0980() {
  using namespace rooms_0970_1092;
  // The first two limits differ from the 640 used by most rooms here. 1030 and 1040 also start at
  // 0 and end at 3200.
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 72000, 768, 240);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(16, 3168, 64, -0.111f);
  // Each PlaceEnemy is followed by the GivePattern meant for it. Here the kind-19 enemy gets S1,
  // the kind-26 enemy S2, and the next two get inline patterns. Swapping calls would hand a
  // pattern to the wrong enemy.
  PlaceEnemy({.x = 2544, .y = 208, .kind = 19, .animDivisor = 6, .aiClass = 1, .hitPoints = 570, .solid = 1,
              .xSpeed = 3, .maxXSpeed = 20, .maxYSpeed = 60, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 22504});
  GivePattern(S1());
  PlaceEnemy({.x = 1200, .y = 208, .kind = 26, .animDivisor = 6, .aiClass = 1, .hitPoints = 670, .solid = 1,
              .xSpeed = 3, .maxXSpeed = 30, .maxYSpeed = 90, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 30300});
  GivePattern(S2);
  PlaceEnemy({.x = 2096, .y = 208, .kind = 5, .variant = 7, .animDivisor = 6, .aiClass = 1, .hitPoints = 800,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22504});
  // period2 is hardLevel truncated plus 5, so hardLevel 2 gives 7. The count of 4 over 360 degrees
  // sets the shots 90 degrees apart.
  GivePattern({.patternKind = 1, .count = 4, .spreadDeg = 360, .onFrames = 60, .cycle = 120,
               .period2 = static_cast<int>(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5,
               .speedAccel = -0.05f, .spin = 3, .accelTime = 40, .firstFrame = 50});
  PlaceEnemy({.x = 1648, .y = 208, .kind = 4, .variant = 7, .animDivisor = 6, .aiClass = 1, .hitPoints = 600,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22800});
  // ByDifficulty lists 90 and then 120 three times, so only its first value is shorter.
  // expiryShotType 22800 repeats this enemy's own bulletKind.
  GivePattern({.patternKind = 1, .count = 5, .spreadDeg = 90, .onFrames = ByDifficulty(90, 120, 120, 120),
               .cycle = 150, .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 3 * difficultyFactor,
               .angleDeg = 180, .speedAccel = -0.075f, .accelTime = 40, .firstFrame = 50, .expiryKind = 1,
               .expiryCount = 1, .expiryCycle = 100, .expirySpeed = 4, .expiryAccelTime = 40,
               .expiryShotType = 22800});
}

void SetupStage0990() {
  using namespace rooms_0970_1092;
  // 0990 and 0991 name each other in both the third and fourth slots. Rooms that are joined list
  // each other in these slots throughout the file, with 0 where no room is named.
  SetRoomLimits(640, 2560, 991, 991, 0, 0);
  BeginStage();
  PlaceEnemy({.x = 2192, .y = 304, .kind = 19, .animDivisor = 6, .aiClass = 1, .hitPoints = 540, .solid = 1,
              .xSpeed = 3, .maxXSpeed = 20, .maxYSpeed = 60, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 22500});
  GivePattern(S1());
  // With 1000 hit points, this is the strongest enemy in the room, and edgeRule 53 appears nowhere
  // else in the file.
  PlaceEnemy({.x = 1408, .y = 304, .kind = 13, .animDivisor = 6, .aiClass = 13, .hitPoints = 1000, .solid = 1,
              .xSpeed = 3, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 53, .bulletKind = 30500});
  // Its interval is 0, as the room has it: the pattern's volley test never holds.
  GivePattern({.patternKind = 2, .count = 2 * difficulty + 3, .spreadDeg = 20.0f * difficulty + 80, .onFrames = 1,
               .cycle = 1, .period2 = 1, .cycle2 = 1, .speed = 4, .accelTime = 500, .firstFrame = 120});
  // Neither a bulletKind nor a GivePattern follows, so the next pattern belongs to the kind-132
  // enemy placed after it. The kind-96 enemy below is placed the same way.
  PlaceEnemy({.x = 1472, .y = 304, .kind = 131, .variant = 1, .animDivisor = 6, .aiClass = 8, .hitPoints = 600,
              .solid = 1, .xSpeed = 3, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.6f, .edgeRule = 3});
  PlaceEnemy({.x = 1008, .y = 304, .kind = 132, .animDivisor = 6, .aiClass = 1, .hitPoints = 600, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11500});
  // count is 2 * difficulty + 24, so 24 to 30 shots around 360 degrees, which puts them 15 down to
  // 12 degrees apart.
  GivePattern({.patternKind = 1, .count = 2 * difficulty + 24, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
               .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4, .angularVel = 5, .accelTime = 50,
               .firstFrame = 50});
  PlaceEnemy({.x = 2704, .y = 304, .kind = 9, .animDivisor = 6, .aiClass = 7, .hitPoints = 300, .solid = 1,
              .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 31602});
  GivePattern({.patternKind = 2, .count = 9, .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1,
               .cycle2 = 60, .interval = 1, .speed = 6, .speedAccel = -0.1f, .accelTime = 40});
  PlaceEnemy({.x = 2640, .y = 304, .kind = 96, .animDivisor = 6, .aiClass = 10, .hitPoints = 500, .solid = 1,
              .xSpeed = 4, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 43});
  // This enemy's pattern repeats its bulletKind 31502 as the expiryShotType.
  PlaceEnemy({.x = 2768, .y = 304, .kind = 8, .animDivisor = 6, .aiClass = 10, .hitPoints = 300, .solid = 1,
              .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 31502});
  // onFrames 85 is exactly half the 170-frame cycle, and cycle2 matches it at 85.
  GivePattern({.patternKind = 3, .count = 5, .spreadDeg = 360, .onFrames = 85, .cycle = 170, .period2 = 1,
               .cycle2 = 85, .interval = 1, .speed = 4, .speedAccel = -0.1f, .accelTime = 40, .expiryKind = 4,
               .expiryCount = 1, .expirySpreadDeg = 20, .expiryCycle = 100, .expirySpeed = 5,
               .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31502});
}

void SetupStage0991() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 2560, 990, 990, 0, 0);
  BeginStage();
  // Worth 100000, the same value as 1000's treasure.
  PlaceTreasure(0, 15, 100000, 2080, 336);
  PlaceEnemy({.x = 1760, .y = 304, .kind = 26, .animDivisor = 6, .aiClass = 1, .hitPoints = 630, .solid = 1,
              .xSpeed = 3, .maxXSpeed = 30, .maxYSpeed = 90, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 30300});
  GivePattern(S2);
  // The only enemy in the file with a stunRule.
  PlaceEnemy({.x = 2672, .y = 304, .kind = 133, .animDivisor = 6, .aiClass = 13, .hitPoints = 600, .solid = 1,
              .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10,
              .bulletKind = 30200});
  // ByDifficulty(3, 5, 5, 5) gives its first case 3 shots and the rest 5. param1 2 and param2 12
  // recur in 1051's patternKind-32 pattern.
  GivePattern({.patternKind = 2, .count = ByDifficulty(3, 5, 5, 5), .spreadDeg = 90, .onFrames = 60, .cycle = 120,
               .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .speed = 4,
               .firstFrame = 100});
  // Sets neither solid nor yAccel. Its motion comes from the two wave amplitudes under aiClass 31,
  // which E3 and E6 also use.
  PlaceEnemy({.x = 2352, .y = 160, .kind = 130, .animDivisor = 6, .aiClass = 31, .hitPoints = 600,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 2.4f, .waveAmplitudeY = 1.5f,
              .wavePhaseSpeed = 0.013f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 11500});
  // count is 4 * difficulty + 12, from 12 at difficulty 0 to 24 at difficulty 3. Speed starts at 7
  // * difficultyFactor.
  GivePattern({.patternKind = 1, .count = 4 * difficulty + 12, .spreadDeg = 360, .onFrames = 40, .cycle = 80,
               .period2 = 1, .cycle2 = 40, .interval = 1, .speed = 7 * difficultyFactor, .speedAccel = -0.23f,
               .accelTime = 17, .firstFrame = 100});
  // Three enemies of kinds 1120, 1121 and 1122 stand 64 apart at x 1120, 1184 and 1248. Each has
  // its own bulletKind and its own following pattern.
  PlaceEnemy({.x = 1120, .y = 304, .kind = 1120, .animDivisor = 6, .aiClass = 1, .hitPoints = 200, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11602});
  // period2 is 2 * hardLevel truncated, plus 5, so hardLevel 2 gives 9.
  GivePattern({.patternKind = 1, .count = ByDifficulty(2, 4, 4, 4), .spreadDeg = 360, .onFrames = 40, .cycle = 180,
               .period2 = 2 * static_cast<int>(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5,
               .speedAccel = -0.05f, .angularVel = 5, .spin = 3, .accelTime = 40, .firstFrame = 50});
  PlaceEnemy({.x = 1184, .y = 304, .kind = 1121, .animDivisor = 6, .aiClass = 1, .hitPoints = 200, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11603});
  // ByDifficulty(2, 4, 5, 6) is the only list in the file whose four values all differ.
  GivePattern({.patternKind = 1, .count = ByDifficulty(2, 4, 5, 6), .spreadDeg = 360, .onFrames = 50, .cycle = 300,
               .period2 = 50, .cycle2 = 50, .interval = 10, .speed = 5, .speedAccel = -0.05f, .angularVel = 6,
               .spin = 3, .accelTime = 40, .firstFrame = 100});
  PlaceEnemy({.x = 1248, .y = 304, .kind = 1122, .animDivisor = 6, .aiClass = 1, .hitPoints = 200, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11600});
  GivePattern({.patternKind = 1, .count = ByDifficulty(3, 6, 6, 6), .spreadDeg = 360, .onFrames = 20, .cycle = 180,
               .period2 = static_cast<int>(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5,
               .speedAccel = -0.05f, .angularVel = 3, .spin = 3, .accelTime = 40, .firstFrame = 50});
}

void SetupStage1000() {
  // This room names 1001 fourth, and 1001 names it third.
  SetRoomLimits(640, 640, 0, 1001, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 100000, 736, 368);
  PlacePickup(5, 1232, 368);
  PlacePickup(2, 816, 272);
  PlacePickup(11, 1136, 272);
  // This room places nothing else.
}

void SetupStage1001() {
  // Runs before SetRoomLimits, as the fixed order needs. Its argument 13 is also the third
  // argument of SetRoomLimitsLeftOnceJoined in 1002.
  ApplyBossRoomRule(13);
  SetRoomLimits(640, 640, 1000, 1002, 0, 0);
  BeginStage();
  // The boss: further up and stronger while the variant flag is set.
  constexpr EnemyValues BOSS = {.kind = ENEMY_KIND_DWESKA, .maxYSpeed = 30.0f, .yAccel = 0.3f};
  constexpr EnemyValues VARIANT = {.y = 153.6f, .hitPoints = 6400};
  constexpr EnemyValues PLAIN = {.y = 345.6f, .hitPoints = 5800};
  // Over joins BOSS with the chosen set. Their fields do not overlap: kind, maxYSpeed and yAccel
  // come from BOSS, and y and hitPoints come from the other.
  PlaceBoss(Over(BOSS, bossVariantFlag != 0 ? VARIANT : PLAIN));
}

void SetupStage1002() {
  // Takes seven arguments where SetRoomLimits takes six. 13 stands before the 1001 link.
  SetRoomLimitsLeftOnceJoined(640, 640, 13, 1001, 0, 0, 0);
  BeginStage();
  // Two treasures with indices 0 and 1, worth 150000 and 300000.
  PlaceTreasure(0, 15, 150000, 896, 304);
  PlaceTreasure(1, 15, 300000, 960, 240);
  // This room places nothing else.
}

// Two groups of pillars: in each, neighbours come up half a cycle apart; the
// two pairs that share an x come up together.
void SetupStage1010() {
  using namespace stages_0700_1170;
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 880, 400);
  PlaceTreasure(1, 15, 50000, 2816, 304);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(8, 1920, 144, -0.111f);
  // B1 and B2 here resolve through stages_0700_1170, because rooms_0970_1092 is not opened in this
  // function. In this first group of six, the cycle is 70 and the phases 20 and 55 are 35 frames
  // apart.
  PlaceBlock(B2, {.x = 1088, .y = 256, .cycleLength = 70, .visibleLength = 40, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 1216, .y = 320, .cycleLength = 70, .visibleLength = 40, .cyclePhase = 55});
  PlaceBlock(B2, {.x = 1312, .y = 224, .cycleLength = 70, .visibleLength = 40, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 1440, .y = 288, .cycleLength = 70, .visibleLength = 40, .cyclePhase = 55});
  PlaceBlock(B2, {.x = 1568, .y = 384, .cycleLength = 70, .visibleLength = 40, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 1696, .y = 288, .cycleLength = 70, .visibleLength = 40, .cyclePhase = 55});
  // The second group uses cycle 60 with phases 20 and 50, 30 apart. x 2288 and 2528 each carry two
  // blocks, at y 192 and 448, with the same phase.
  PlaceBlock(B2, {.x = 2080, .y = 320, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 2176, .y = 256, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 50});
  PlaceBlock(B2, {.x = 2288, .y = 192, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 2288, .y = 448, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 2400, .y = 224, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 50});
  PlaceBlock(B2, {.x = 2528, .y = 192, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 2528, .y = 448, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 20});
  PlaceBlock(B2, {.x = 2656, .y = 224, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 50});
  // At difficulty 0 only, one B1 goes at each listed point at y 192, 32 left of the upper blocks
  // at 2288 and 2528.
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{2256, 192}, {2496, 192}});
}

// A colour course: the ring switch makes one colour solid at a time, 76
// frames each, and the blocks follow the colours in turn, so a player crosses
// by jumping to the next colour as it comes up.
void SetupStage1020() {
  using namespace stages_0700_1170;
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 864, 144);
  PlaceTreasure(1, 14, 5000, 2320, 240);
  PlacePickup(9, 2992, 400);
  // O2 comes from stages_0700_1170 here, not from the O2 defined at the top.
  PlaceObject(O2, {.x = 2208, .y = 390});
  // positions ours, laid on the placeholder map within x 928-3008, y 128-416:
  // a ladder up from the floor to the left door's ledge, a high road to the
  // right, and steps down to the floor by the pickup; the right door's
  // ledge is a step up from the floor.
  PlaceBlock(C, {.x = 960, .y = 384, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 928, .y = 320, .shape = 23, .frame = 1});
  PlaceBlock(C, {.x = 960, .y = 256, .shape = 23, .frame = 2});
  PlaceBlock(C, {.x = 928, .y = 192, .shape = 23, .frame = 3});
  PlaceBlock(C, {.x = 1024, .y = 160, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 1120, .y = 192, .shape = 23, .frame = 1});
  PlaceBlock(C, {.x = 1184, .y = 256, .shape = 25, .frame = 0});
  PlaceBlock(C, {.x = 1312, .y = 192, .shape = 25, .frame = 1});
  PlaceBlock(C, {.x = 1440, .y = 160, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 1568, .y = 128, .shape = 25, .frame = 3});
  PlaceBlock(C, {.x = 1696, .y = 128, .shape = 25, .frame = 0});
  PlaceBlock(C, {.x = 1824, .y = 192, .shape = 25, .frame = 1});
  PlaceBlock(C, {.x = 1952, .y = 128, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 2080, .y = 192, .shape = 25, .frame = 3});
  PlaceBlock(C, {.x = 2208, .y = 224, .shape = 20, .frame = 0});
  PlaceBlock(C, {.x = 2272, .y = 192, .shape = 20, .frame = 1});
  PlaceBlock(C, {.x = 2336, .y = 160, .shape = 20, .frame = 2});
  PlaceBlock(C, {.x = 2400, .y = 192, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2464, .y = 224, .shape = 20, .frame = 0});
  PlaceBlock(C, {.x = 2528, .y = 192, .shape = 20, .frame = 1});
  PlaceBlock(C, {.x = 2592, .y = 224, .shape = 20, .frame = 2});
  PlaceBlock(C, {.x = 2656, .y = 256, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2720, .y = 288, .shape = 20, .frame = 0});
  PlaceBlock(C, {.x = 2784, .y = 288, .shape = 20, .frame = 1});
  PlaceBlock(C, {.x = 2848, .y = 320, .shape = 20, .frame = 2});
  PlaceBlock(C, {.x = 2912, .y = 320, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2976, .y = 384, .shape = 20, .frame = 0});
  // At difficulty 0 only, two B1 at y 432, 128 apart.
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{2688, 432}, {2816, 432}});
}

// The long run: 50 blocks that come up one after another, each 20 frames
// after the one before, so that three stretches of the run are there at once.
void SetupStage1030() {
  using namespace stages_0700_1170;
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2944, 112);
  PlacePickup(16, 3136, 112);
  PlacePickup(5, 784, 400);
  // The points are listed in the order the blocks come up, and the loop gives the kth point its
  // phase.
  constexpr Point run[50] = {
      {864, 320},  {960, 352},  {1024, 320}, {1088, 224}, {928, 224},  {1040, 128}, {976, 128},  {1152, 128},
      {1216, 192}, {1152, 256}, {1216, 320}, {1184, 384}, {1248, 384}, {1296, 288}, {1344, 416}, {1408, 352},
      {1504, 320}, {1568, 352}, {1456, 256}, {1536, 192}, {1600, 128}, {1632, 128}, {1504, 96},  {1696, 160},
      {1664, 224}, {1760, 224}, {1760, 288}, {1760, 352}, {1792, 416}, {1856, 416}, {1920, 416}, {2016, 416},
      {1952, 448}, {1984, 448}, {2080, 384}, {2144, 352}, {2192, 256}, {2080, 256}, {2128, 160}, {2240, 160},
      {2400, 224}, {2336, 256}, {2464, 256}, {2432, 320}, {2560, 288}, {2624, 256}, {2656, 320}, {2720, 224},
      {2784, 320}, {2848, 224},
  };
  // The bound of 50 must match the length of run. A longer loop reads past the array.
  for (int k = 0; k < 50; ++k) {
    // (340 - 20k) mod 360 as a remainder from 0 to 359: 340, 320, ..., 0, then 340 again at k 18 and 36.
    const int phase = ((340 - 20 * k) % 360 + 360) % 360;
    // Only the position and phase are overridden, so every other value comes from
    // stages_0700_1170's B3.
    PlaceBlock(B3, {.x = run[k].x, .y = run[k].y, .cyclePhase = phase});
  }
  // Difficulty 0 gets all four extra B1 blocks and difficulty 1 gets those at x 1600 and 2208.
  // Difficulty 2 gets only x 2208, and difficulty 3 none.
  if (difficulty <= 1) PlaceBlock(B1, {.x = 1600, .y = 448});
  if (difficulty <= 2) PlaceBlock(B1, {.x = 2208, .y = 448});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1056, 448}, {2592, 416}});
}

// A colour course as in 1020, faster from difficulty 1 on: 36 frames per
// colour instead of 76.
void SetupStage1040() {
  using namespace stages_0700_1170;
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 672, 240);
  PlaceTreasure(1, 14, 10000, 928, 240);
  PlaceTreasure(2, 15, 50000, 3024, 112);
  PlacePickup(2, 3088, 176);
  // Only difficulty 0 gets O2; every higher difficulty gets O3 at the same point.
  PlaceObject(difficulty == 0 ? O2 : O3, {.x = 720, .y = 422});
  // positions ours, laid on the placeholder map within x 1024-2912, y 64-384:
  // a climb from the floor that passes over the high door and drops onto its
  // ledge, a high road to the right and a way back down to the left; the
  // low door's ledge is a step up from the floor.
  PlaceBlock(C, {.x = 1184, .y = 384, .shape = 25, .frame = 0});
  PlaceBlock(C, {.x = 1280, .y = 320, .shape = 25, .frame = 1});
  PlaceBlock(C, {.x = 1376, .y = 256, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 1472, .y = 192, .shape = 25, .frame = 3});
  PlaceBlock(C, {.x = 1568, .y = 128, .shape = 25, .frame = 0});
  PlaceBlock(C, {.x = 1664, .y = 128, .shape = 25, .frame = 1});
  PlaceBlock(C, {.x = 1728, .y = 128, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 1792, .y = 128, .shape = 23, .frame = 3});
  PlaceBlock(C, {.x = 1888, .y = 128, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 1984, .y = 128, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 2112, .y = 96, .shape = 21, .frame = 2});
  PlaceBlock(C, {.x = 2208, .y = 128, .shape = 23, .frame = 3});
  PlaceBlock(C, {.x = 2304, .y = 160, .shape = 22, .frame = 0});
  PlaceBlock(C, {.x = 2464, .y = 192, .shape = 22, .frame = 1});
  PlaceBlock(C, {.x = 2592, .y = 160, .shape = 21, .frame = 2});
  PlaceBlock(C, {.x = 2688, .y = 128, .shape = 22, .frame = 3});
  PlaceBlock(C, {.x = 2816, .y = 96, .shape = 20, .frame = 0});
  PlaceBlock(C, {.x = 2848, .y = 64, .shape = 20, .frame = 1});
  PlaceBlock(C, {.x = 2880, .y = 96, .shape = 20, .frame = 2});
  PlaceBlock(C, {.x = 2912, .y = 128, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2848, .y = 192, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 2784, .y = 224, .shape = 20, .frame = 1});
  PlaceBlock(C, {.x = 2720, .y = 224, .shape = 23, .frame = 2});
  PlaceBlock(C, {.x = 2656, .y = 256, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2560, .y = 288, .shape = 25, .frame = 0});
  PlaceBlock(C, {.x = 2496, .y = 288, .shape = 23, .frame = 1});
  PlaceBlock(C, {.x = 2432, .y = 320, .shape = 20, .frame = 2});
  PlaceBlock(C, {.x = 2464, .y = 320, .shape = 23, .frame = 3});
  PlaceBlock(C, {.x = 2368, .y = 320, .shape = 20, .frame = 0});
  PlaceBlock(C, {.x = 2240, .y = 256, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 2144, .y = 256, .shape = 20, .frame = 2});
  PlaceBlock(C, {.x = 2048, .y = 288, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2016, .y = 352, .shape = 20, .frame = 0});
}

void SetupStage1050() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 1920, 0, 1051, 0, 0);
  BeginStage();
  // The three E1 placements each take S3 right after, so the slots and patterns stay paired.
  PlaceEnemy(E1, {.x = 1616, .y = 336});
  GivePattern(S3);
  PlaceEnemy(E1, {.x = 1712, .y = 336});
  GivePattern(S3);
  PlaceEnemy(E1, {.x = 1504, .y = 336});
  GivePattern(S3);
  // This enemy's pattern fires one shot in a 30-degree spread, starting at frame 60.
  PlaceEnemy({.x = 1792, .y = 304, .kind = 5, .variant = 2, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25100});
  GivePattern({.patternKind = 1, .count = 1, .spreadDeg = 30, .onFrames = 20, .cycle = 120, .period2 = 1,
               .cycle2 = 10, .interval = 1, .speed = 6, .speedAccel = -0.05f, .accelTime = 40, .firstFrame = 60});
  // The three difficulty blocks split two ways. Difficulty 0 gets only the kind-4 enemy at
  // 2016,208. Difficulty 1 and up gets the flyer at 1920,112 and then a kind-5 enemy at that same
  // 2016,208. That makes 8 enemies at difficulty 0 and 9 above.
  if (difficulty >= 1) {
    PlaceEnemy({.x = 1920, .y = 112, .kind = 4, .variant = difficulty + 1, .animDivisor = 6, .aiClass = 32,
                .hitPoints = 300, .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 54,
                .bulletKind = 11502});
    GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 40, .cycle = 100, .period2 = 10,
                 .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 100});
  }
  if (difficulty == 0) {
    PlaceEnemy({.x = 2016, .y = 208, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 1, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11503});
    GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 20, .interval = 1, .speed = 4});
  }
  if (difficulty >= 1) {
    PlaceEnemy({.x = 2016, .y = 208, .kind = 5, .variant = 3, .animDivisor = 6, .aiClass = 17, .hitPoints = 500,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30300});
    GivePattern({.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 5,
                 .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.05f, .spin = -6, .accelTime = 40,
                 .firstFrame = 130});
  }
  // Matches E2 except for aiClass, which is 2 against E2's 3.
  PlaceEnemy({.x = 2144, .y = 320, .kind = 1, .variant = 2, .animDivisor = 8, .aiClass = 2, .hitPoints = 100,
              .solid = 1, .xSpeed = hardLevel + 1.5f, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
              .edgeRule = 3});
  // Two E2 enemies 32 apart on y 352, both from a single E2() call made when the room is set up.
  PlaceEnemyAt(E2(), {}, {{2272, 352}, {2304, 352}});
}

void SetupStage1051() {
  using namespace rooms_0970_1092;
  // Names 1050 third, matching 1050's fourth slot.
  SetRoomLimits(640, 1920, 1050, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1536, 304);
  PlaceTreasure(1, 13, 1500, 1120, 112);
  // Six shape-14 blocks with motion 20. Each block has its own baseVy, maxVy and phaseSpeed, so
  // they move out of step.
  PlaceBlock({.x = 960, .y = 160, .shape = 14, .motion = 20, .baseVy = 8, .maxVx = 11.1f, .maxVy = 180,
              .phaseSpeed = 24});
  PlaceBlock({.x = 1088, .y = 128, .shape = 14, .motion = 20, .baseVy = 8, .maxVx = 11.1f, .maxVy = 200,
              .phaseSpeed = 28});
  PlaceBlock({.x = 1216, .y = 160, .shape = 14, .motion = 20, .baseVy = 9, .maxVx = 11.1f, .maxVy = 170,
              .phaseSpeed = 21.33f});
  PlaceBlock({.x = 1408, .y = 128, .shape = 14, .motion = 20, .baseVy = 8, .maxVx = 11.1f, .maxVy = 170,
              .phaseSpeed = 20});
  PlaceBlock({.x = 1632, .y = 128, .shape = 14, .motion = 20, .baseVy = 8, .maxVx = 11.1f, .maxVy = 150,
              .phaseSpeed = 16});
  PlaceBlock({.x = 1760, .y = 128, .shape = 14, .motion = 20, .baseVy = 8, .maxVx = 11.1f, .maxVy = 130,
              .phaseSpeed = 16});
  // From difficulty 2, E3 is placed first and so takes the first enemy slot ahead of the kind-4
  // enemy.
  if (difficulty >= 2) {
    PlaceEnemy(E3, {.x = 944, .y = 256});
    GivePattern(S4);
  }
  PlaceEnemy({.x = 1232, .y = 112, .kind = 4, .variant = difficulty + 2, .animDivisor = 6, .aiClass = 1,
              .hitPoints = 300, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1,
              .bulletKind = 11503});
  // onFrames is 40 * hardLevel truncated plus 60, which is 60 more than S6 gives.
  GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = static_cast<int>(40 * hardLevel) + 60,
               .cycle = 180, .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 4});
  if (difficulty >= 1) {
    // variant is hardLevel truncated plus 4. Its pattern's count is 2 * hardLevel + 1 and its
    // spread is 30 * hardLevel + 60, so hardLevel 1 gives 3 shots over 90 degrees.
    PlaceEnemy({.x = 1584, .y = 240, .kind = 4, .variant = static_cast<int>(hardLevel) + 4, .animDivisor = 6,
                .aiClass = 1, .hitPoints = 500, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                .edgeRule = 1, .bulletKind = 30203});
    GivePattern({.patternKind = 32, .count = 2 * static_cast<int>(hardLevel) + 1, .spreadDeg = 30 * hardLevel + 60,
                 .onFrames = 60, .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2,
                 .param2 = 12, .aimMode = -1, .speed = 4, .firstFrame = 100});
  }
  // xSpeed is hardLevel itself, with no offset, unlike E2, E4 and E5.
  PlaceEnemy({.x = 1760, .y = 64, .kind = 3, .animDivisor = 8, .aiClass = 1, .hitPoints = 450, .solid = 1,
              .xSpeed = hardLevel, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
}

void SetupStage1060() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 640, 0, 1061, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 992, 368);
  // The inline objects below are O1 with speed 3 in place of 4. Counting the placements, each
  // difficulty step adds one: 1, 2, 3 and 4 objects at difficulties 0 to 3.
  PlaceObject(O1, {.x = 955, .y = 326});
  if (difficulty >= 1) PlaceObject(O1, {.x = 954, .y = 363});
  // The difficulty-3 object is placed before the difficulty-2 one, so at difficulty 3 it comes
  // first.
  if (difficulty == 3)
    PlaceObject({.x = 1042, .y = 298, .speed = 3, .motionMode = 10, .accelTime = 10000000, .kind = 32200,
                 .mapRule = 1});
  if (difficulty >= 2)
    PlaceObject({.x = 1032, .y = 109, .speed = 3, .angleDeg = 90, .motionMode = 10, .accelTime = 10000000,
                 .kind = 32200, .mapRule = 1});
}

void SetupStage1061() {
  // Names 1060 third and 1062 fifth, and 1062 names this room sixth.
  SetRoomLimits(640, 640, 1060, 0, 1062, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1111, 832, 368);
  PlaceTreasure(1, 12, 111, 1040, 400);
  // Kinds 32202 and 32203 pair with angleDeg -90 and 90, all on x 792 to 794. As in 1060, the
  // count rises from 1 to 4 with difficulty.
  PlaceObject({.x = 793, .y = 357, .speed = 6, .angleDeg = -90, .motionMode = 10, .accelTime = 10000000,
               .kind = 32202, .mapRule = 1});
  if (difficulty >= 1)
    PlaceObject({.x = 794, .y = 308, .speed = 6, .angleDeg = 90, .motionMode = 10, .accelTime = 10000000,
                 .kind = 32203, .mapRule = 1});
  if (difficulty >= 2)
    PlaceObject({.x = 792, .y = 128, .speed = 4, .angleDeg = 90, .motionMode = 10, .accelTime = 10000000,
                 .kind = 32203, .mapRule = 1});
  if (difficulty == 3)
    PlaceObject({.x = 792, .y = 212, .speed = 3, .angleDeg = -90, .motionMode = 10, .accelTime = 10000000,
                 .kind = 32202, .mapRule = 1});
}

void SetupStage1062() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 640, 0, 1063, 0, 1061);
  BeginStage();
  PlaceTreasure(0, 12, 315, 704, 400);
  PlacePickup(6, 944, 208);
  // Two kind-32100 objects 32 apart at y 416. They differ only in motionMode, unset here and 20 on
  // the second.
  PlaceObject({.x = 752, .y = 416, .accelTime = 80, .kind = 32100});
  PlaceObject({.x = 784, .y = 416, .motionMode = 20, .accelTime = 80, .kind = 32100});
  if (difficulty >= 1) PlaceObjectAt(O2, {}, {{1120, 400}, {1120, 272}});
  // Four O3 in a column at x 896, from y 208 up to 112 in steps of 32.
  PlaceObjectAt(O3, {}, {{896, 208}, {896, 176}, {896, 144}, {896, 112}});
}

void SetupStage1063() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 640, 1062, 0, 0, 0);
  BeginStage();
  // Two O1 at every difficulty. From difficulty 1 a third with angleDeg 90 is added at 800,304,
  // keeping O1's speed 4.
  PlaceObjectAt(O1, {}, {{704, 304}, {928, 256}});
  if (difficulty >= 1)
    PlaceObject({.x = 800, .y = 304, .speed = 4, .angleDeg = 90, .motionMode = 10, .accelTime = 10000000,
                 .kind = 32200, .mapRule = 1});
}

void SetupStage1070() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 1920, 0, 1071, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 928, 144);
  PlaceTreasure(1, 13, 2000, 1264, 176);
  PlaceTreasure(2, 14, 5000, 2112, 144);
  PlacePickup(8, 1184, 48);
  PlaceObjectAt(O4, {}, {{928, 358}, {2304, 358}});
  // 17 B1 blocks: one row at y 64 and one at y 192, seven each, 128 apart and offset by 96, plus
  // three more at 896,160, 960,256 and 2048,160.
  PlaceBlockAt(B1, {},
               {{896, 160}, {960, 256}, {1152, 64}, {1280, 64}, {1408, 64}, {1536, 64}, {1664, 64}, {1792, 64},
                {1920, 64}, {2048, 160}, {1248, 192}, {1376, 192}, {1504, 192}, {1632, 192}, {1760, 192},
                {1888, 192}, {2016, 192}});
  // From difficulty 1, three E4 at y 32 are placed, and then two E5, which take the later slots.
  if (difficulty >= 1) PlaceEnemyAt(E4(), {}, {{1344, 32}, {1472, 32}, {1216, 32}});
  if (difficulty >= 1) PlaceEnemyAt(E5(), {}, {{1712, 32}, {1664, 160}});
}

void SetupStage1071() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 2560, 1070, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1504, 400);
  PlaceTreasure(1, 12, 600, 1184, 304);
  PlaceBlock(B2, {.x = 896, .y = 352});
  // An inline copy of B4 with beltSpeed -1 instead of 1.
  PlaceBlock({.x = 1344, .y = 320, .shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = -1});
  PlaceBlock(B2, {.x = 1472, .y = 256});
  PlaceBlock({.x = 1472, .y = 416, .shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 1.7f,
              .phaseSpeed = 0.05f});
  PlaceBlock(B3, {.x = 1824, .y = 288});
  PlaceBlockAt(B4, {}, {{2016, 320}, {2144, 256}});
  PlaceBlockAt(B3, {}, {{2272, 160}, {2400, 160}});
  // Enemy counts are 4 at difficulty 0, 6 at difficulty 1 and 8 from difficulty 2. At difficulty 1
  // and up, this E3 takes the first slot.
  if (difficulty >= 1) {
    PlaceEnemy(E3, {.x = 976, .y = 288});
    GivePattern(S4);
  }
  PlaceEnemy(E6, {.x = 1056, .y = 256});
  GivePattern(S5);
  // This enemy and the one at 1648,96 differ only in position, wavePhaseSpeed (0.029 against
  // 0.027) and pattern (S4 against S5).
  PlaceEnemy({.x = 1408, .y = 160, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11500});
  GivePattern(S4);
  if (difficulty >= 1) {
    PlaceEnemy({.x = 1648, .y = 96, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
                .wavePhaseSpeed = 0.027f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11500});
    GivePattern(S5);
  }
  if (difficulty >= 2) {
    PlaceEnemy(E7(), {.x = 1232, .y = 272});
    GivePattern(S6());
  }
  if (difficulty >= 2) {
    PlaceEnemy(E7(), {.x = 1712, .y = 176});
    GivePattern(S6());
  }
  PlaceEnemy(E6, {.x = 1968, .y = 304});
  GivePattern(S4);
  PlaceEnemy(E3, {.x = 2224, .y = 240});
  GivePattern(S5);
}

void SetupStage1080() {
  SetRoomLimits(0, 1280, 0, 0, 0, 0);
  BeginStage();
  // Set after BeginStage, where the fixed order puts darkness.
  darkRoom = 1;
  PlaceTreasure(0, 14, 5100, 784, 304);
  PlacePickup(7, 1264, 400);
  // This room places nothing else.
}

void SetupStage1090() {
  SetRoomLimits(640, 640, 0, 1091, 0, 0);
  BeginStage();
  // Four treasures 64 apart, stepping left from x 1200, worth 200, 500, 800 and 1500.
  PlaceTreasure(0, 12, 200, 1200, 400);
  PlaceTreasure(1, 12, 500, 1136, 400);
  PlaceTreasure(2, 12, 800, 1072, 400);
  PlaceTreasure(3, 13, 1500, 1008, 400);
  // This room places nothing else.
}

void SetupStage1091() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 640, 1090, 1092, 0, 0);
  BeginStage();
  // x 960 always gets exactly one block: B5 at difficulty 1 or less, and B6 from difficulty 2.
  PlaceBlock(B5, {.x = 800, .y = 224});
  if (difficulty == 0) PlaceBlock(B5, {.x = 1056, .y = 320});
  if (difficulty >= 2) PlaceBlock(B6(), {.x = 960, .y = 320});
  if (difficulty <= 1) PlaceBlock(B5, {.x = 960, .y = 320});
  // Two more steps for a player who came in low; the doors arrive higher.
  if (players[0].header.y >= 320) PlaceBlockAt(B5, {}, {{736, 416}, {864, 384}});
}

void SetupStage1092() {
  using namespace rooms_0970_1092;
  SetRoomLimits(640, 640, 1091, 0, 0, 0);
  BeginStage();
  // At difficulty 1 or less only, a falling block with baseVx 2. It uses overlay 31 and accelY
  // 0.14 against B5's 30 and 0.13, and sets no frame.
  if (difficulty <= 1)
    PlaceBlock({.x = 800, .y = 320, .shape = 1, .motion = 11, .baseVx = 2, .maxVx = 11.1f, .maxVy = 11.1f,
                .accelY = 0.14f, .overlay = 31, .delay = 60});
  // Placed at every difficulty. It differs from the block above by baseVy -2 instead of baseVx 2.
  PlaceBlock({.x = 1056, .y = 288, .shape = 1, .motion = 11, .baseVy = -2, .maxVx = 11.1f, .maxVy = 11.1f,
              .accelY = 0.14f, .overlay = 31, .delay = 60});
  // From difficulty 2, a B6 belt whose beltSpeed equals hardLevel when the room is set up.
  if (difficulty >= 2) PlaceBlock(B6(), {.x = 896, .y = 288});
}
