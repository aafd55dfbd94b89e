// Rooms of areas 69 to 79 (stages 690 to 792, and the door room 700). Each
// handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, then its
// placements line by line: the order decides every enemy's slot, the enemy a
// pattern goes to and the block a cycle goes to.
#include "stages/rooms_0690_1292.h"

#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "world/room.h"

namespace {
namespace stages_0690_0792 {

// The configurations these rooms share. Those reading the difficulty are
// built where the handler runs.
EnemyValues E1() {
  // E1 matches E12 except for aiClass 2 instead of 1, and it is placed only in stages 690 and 720.
  // xSpeed follows hardLevel, for example 3 at hardLevel 2.
  return {.kind = 1, .animDivisor = 8, .aiClass = 2, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E2() {
  // xSpeed and ySpeed are both hardLevel + 3.5, so hardLevel 1 gives 4.5 on each axis. Unlike the
  // walkers, E2 has no solid flag and no yAccel, and its maxYSpeed is 120.
  return {.kind = 25, .animDivisor = 6, .aiClass = 33, .hitPoints = 100, .xSpeed = hardLevel + 3.5f,
          .ySpeed = hardLevel + 3.5f, .maxXSpeed = 60, .maxYSpeed = 120, .waveAmplitudeY = 1.7f, .wavePhaseSpeed = 0.1f,
          .edgeRule = 3};
}
// E3 is constexpr because none of its fields reads the difficulty. Its yAccel of 0.6 is above the
// 0.4 used by the other walkers. It is placed in 690 always, and in 790 only from difficulty 2.
constexpr EnemyValues E3 = {.kind = 131, .variant = 1, .animDivisor = 6, .aiClass = 8, .hitPoints = 600, .solid = 1,
                            .xSpeed = 3, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.6f, .edgeRule = 3};
// E4's bulletKind 22500 is X1's expiryShotType, and every placement of E4 in stage 710 is followed
// by its own GivePattern(X1()).
constexpr EnemyValues E4 = {.kind = 5, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 700, .solid = 1,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22500};
// E5 and E7 have identical fields except variant, 1 against 2. Both use aiClass 34 and edgeRule 4
// and have no solid flag.
constexpr EnemyValues E5 = {.kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 34, .hitPoints = 300, .xSpeed = 1.3f,
                            .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 4};
// E6 is a function because xSpeed reads hardLevel. E10 is the same walker with aiClass 3 and no
// xSpeed.
EnemyValues E6() {
  return {.kind = 3, .animDivisor = 8, .aiClass = 1, .hitPoints = 450, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
constexpr EnemyValues E7 = {.kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 34, .hitPoints = 300, .xSpeed = 1.3f,
                            .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 4};
// E8 and E13 differ only in bulletKind, 11503 against 30503. Each placement of them in 720 and 731
// is followed by a pattern.
constexpr EnemyValues E8 = {.kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 1, .hitPoints = 300, .solid = 1,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11503};
// E9 is always followed by S3 in stage 720. It shares bulletKind 30503 with E11 and E13 but has
// aiClass 17.
constexpr EnemyValues E9 = {.kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 17, .hitPoints = 300, .solid = 1,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30503};
constexpr EnemyValues E10 = {.kind = 3, .animDivisor = 8, .aiClass = 3, .hitPoints = 450, .solid = 1, .maxXSpeed = 120,
                             .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
// E11 is kind 5, variant 2. Stage 721 follows each of its two placements with S4.
constexpr EnemyValues E11 = {.kind = 5, .variant = 2, .animDivisor = 6, .aiClass = 1, .hitPoints = 300, .solid = 1,
                             .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30503};
// E12 is the most placed walker in these rooms. It matches E1 apart from aiClass 1.
EnemyValues E12() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
constexpr EnemyValues E13 = {.kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 1, .hitPoints = 300, .solid = 1,
                             .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30503};
// E14 is E12 with aiClass 3 and no xSpeed, which lets it be constexpr. All four of its placements
// are in stage 743.
constexpr EnemyValues E14 = {.kind = 1, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1, .maxXSpeed = 120,
                             .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
// E15 carries the same fields as stage 651's FLIER with wavePhaseSpeed fixed at 0.02.
constexpr EnemyValues E15 = {.kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .xSpeed = 3, .maxXSpeed = 11,
                             .maxYSpeed = 11, .waveAmplitudeY = 2, .wavePhaseSpeed = 0.02f, .waveMode = 50,
                             .edgeRule = 1};
// S1 goes to the fliers of 690 and 721. Stage 690's first two fliers get written-out copies of it
// whose firstFrame is 190 and 210 instead of 150.
constexpr PatternValues S1 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60,
                              .interval = 1, .speed = 3, .firstFrame = 150, .lastFrame = 100000};
// S2 is given only to the aiClass 27 enemies with bulletKind 10203 in stages 710 and 721. Its
// firstFrame is left unset.
constexpr PatternValues S2 = {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4, .lastFrame = 100000};
PatternValues S3() {
  // Stage 731's difficulty-3 pattern is S3 written out with onFrames 20 instead of 30.
  return {.patternKind = 3, .count = 1, .spreadDeg = 70, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 2,
          .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 90, .speedAccel = -0.03f, .yAccel = 0.1f,
          .accelTime = 70, .lastFrame = 100000};
}
PatternValues S4() {
  // The ring grows with hardLevel, for example 8 + 2 * 2 = 12 shots at hardLevel 2.
  return {.patternKind = 1, .count = 8 + 2 * hardLevel, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
          .cycle2 = 20, .interval = 1, .speed = 4, .speedAccel = -0.05f, .spin = 3, .accelTime = 40, .firstFrame = 50,
          .lastFrame = 100000};
}
PatternValues S5() {
  // S5 shares S3's speed, speedAccel, yAccel and accelTime. It differs in spread 30, onFrames 60,
  // cycle 180, cycle2 20 and angle 70.
  return {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 20,
          .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70, .speedAccel = -0.03f, .yAccel = 0.1f,
          .accelTime = 70, .lastFrame = 100000};
}
PatternValues X1() {
  // X1 fires a ring of 12 whose speed scales with difficultyFactor. Its expiry, type 22500,
  // matches E4's bulletKind.
  return {.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1, .cycle2 = 20,
          .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .spin = 3, .accelTime = 40,
          .firstFrame = 50, .expiryKind = 2, .expiryCount = 1, .expiryCycle = 100, .expirySpeed = 4,
          .expiryAccelTime = 40, .expiryShotType = 22500};
}
// B1, B5 and B6 are placed only inside difficulty == 0 tests in these rooms.
constexpr BlockValues B1 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B2, B3 and B4 step through shapes 21, 23 and 20 with phaseSpeed 0.05, 0.06 and 0.07 and frames
// 0, 1 and 2. Stage 741 also writes out variants of each without amplitudeX.
constexpr BlockValues B2 = {.shape = 21, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
                            .phaseSpeed = 0.05f};
constexpr BlockValues B3 = {.shape = 23, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
                            .phaseSpeed = 0.06f, .frame = 1};
constexpr BlockValues B4 = {.shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
                            .phaseSpeed = 0.07f, .frame = 2};
constexpr BlockValues B5 = {.shape = 17, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B6 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B7 sets no shape, only the speed caps. Stage 780 follows every B7 with a GiveCycle, which goes
// to the block placed just before it.
constexpr BlockValues B7 = {.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// All the O values share accelTime 10000000 and differ only in kind and angleDeg. O4 and O6 share
// kind 34000 with opposite angles of 4 and -4. Most are placed in columns of four at y 64, 192,
// 320 and 448, which are 128 apart.
constexpr ObjectValues O1 = {.angleDeg = 4, .accelTime = 10000000, .kind = 34300};
constexpr ObjectValues O2 = {.angleDeg = 4, .accelTime = 10000000, .kind = 34400};
constexpr ObjectValues O3 = {.angleDeg = 4, .accelTime = 10000000, .kind = 34100};
constexpr ObjectValues O4 = {.angleDeg = 4, .accelTime = 10000000, .kind = 34000};
constexpr ObjectValues O5 = {.angleDeg = 4, .accelTime = 10000000, .kind = 34200};
constexpr ObjectValues O6 = {.angleDeg = -4, .accelTime = 10000000, .kind = 34000};
constexpr ObjectValues O7 = {.angleDeg = 6, .accelTime = 10000000, .kind = 34400};
constexpr ObjectValues O8 = {.angleDeg = 6, .accelTime = 10000000, .kind = 34100};
constexpr ObjectValues O9 = {.angleDeg = 3, .accelTime = 10000000, .kind = 34100};
constexpr ObjectValues O10 = {.angleDeg = 3, .accelTime = 10000000, .kind = 34300};
// O11 is the only object value with no angleDeg. It is placed once each in stages 740 and 742.
constexpr ObjectValues O11 = {.accelTime = 10000000, .kind = 33000};
constexpr ObjectValues O12 = {.angleDeg = 5, .accelTime = 10000000, .kind = 34300};
constexpr ObjectValues O13 = {.angleDeg = 7, .accelTime = 10000000, .kind = 34300};
constexpr ObjectValues O14 = {.angleDeg = 6, .accelTime = 10000000, .kind = 34300};
constexpr ObjectValues O15 = {.angleDeg = 9, .accelTime = 10000000, .kind = 34100};

}  // namespace stages_0690_0792
}  // namespace

void SetupStage0690() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1100, 1440, 304);
  PlaceTreasure(1, 12, 550, 2304, 304);
  using namespace stages_0690_0792;
  PlaceEnemyAt(E1(), {}, {{1120, 288}, {1088, 288}});
  PlaceEnemy({.x = 1008, .y = 112, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.026f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  GivePattern({.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1,
               .speed = 3, .firstFrame = 190, .lastFrame = 100000});
  PlaceEnemy({.x = 1168, .y = 144, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = -3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  GivePattern({.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1,
               .speed = 3, .firstFrame = 210, .lastFrame = 100000});
  // E2 is placed two at a time around E3, with the third of each group only from difficulty 1.
  // That makes four E2 at difficulty 0 and six above it.
  PlaceEnemyAt(E2(), {}, {{1376, 0}, {1440, 16}});
  if (difficulty >= 1) PlaceEnemyAt(E2(), {}, {{1488, 32}});
  PlaceEnemyAt(E3, {}, {{1616, 272}});
  PlaceEnemyAt(E2(), {}, {{1680, 0}, {1744, 16}});
  if (difficulty >= 1) PlaceEnemyAt(E2(), {}, {{1808, 32}});
  // Difficulties 1, 2 and 3 each add one walker: aiClass 12 at 2080, then 11 at 1776, then 13 at
  // 1920.
  if (difficulty >= 1)
    PlaceEnemy({.x = 2080, .y = 272, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 12, .hitPoints = 500,
                .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1776, .y = 272, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 11, .hitPoints = 300,
                .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3});
  if (difficulty == 3)
    PlaceEnemy({.x = 1920, .y = 272, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 13, .hitPoints = 300,
                .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3});
  PlaceEnemy({.x = 1312, .y = 128, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  GivePattern(S1);
}

void SetupStage0700() {
  // All four exit arguments are 0, and the handler places only three treasures.
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 768, 208);
  PlaceTreasure(1, 14, 5000, 1200, 80);
  PlaceTreasure(2, 14, 10000, 1936, 336);
  // This room places nothing else.
}

void SetupStage0710() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1080, 960, 304);
  PlaceTreasure(1, 13, 1480, 1584, 304);
  PlaceTreasure(2, 13, 2180, 2288, 368);
  using namespace stages_0690_0792;
  // Each column puts four objects at one x. The placement order does not follow x, for example 896
  // comes before 464.
  PlaceObjectAt(O1, {}, {{896, 64}, {896, 192}, {896, 320}, {896, 448}});
  PlaceObjectAt(O2, {}, {{464, 64}, {464, 192}, {464, 320}, {464, 448}});
  PlaceObjectAt(O3, {}, {{1264, 64}, {1264, 192}, {1264, 320}, {1264, 448}, {1456, 64}, {1456, 192}, {1456, 320},
                         {1456, 448}});
  PlaceObjectAt(O1, {}, {{1728, 64}, {1728, 192}, {1728, 320}, {1728, 448}});
  PlaceObjectAt(O3, {}, {{1872, 64}, {1872, 192}, {1872, 320}, {1872, 448}});
  PlaceObjectAt(O2, {}, {{2192, 64}, {2192, 192}, {2192, 320}, {2192, 448}});
  PlaceObjectAt(O3, {}, {{2320, 64}, {2320, 192}, {2320, 320}, {2320, 448}});
  PlaceObjectAt(O1, {}, {{2688, 64}, {2688, 192}, {2688, 320}, {2688, 448}});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1072, 464}, {1936, 416}});
  // E2 counts are 3 at difficulty 0 and 7 from difficulty 1, made up of 1, 1, 1, 2 and 2 from
  // these five lines.
  if (difficulty >= 1) PlaceEnemyAt(E2(), {}, {{1168, 0}});
  PlaceEnemyAt(E2(), {}, {{1232, 16}});
  if (difficulty >= 1) PlaceEnemyAt(E2(), {}, {{1616, 16}});
  PlaceEnemyAt(E2(), {}, {{1648, 32}, {2080, 48}});
  if (difficulty >= 1) PlaceEnemyAt(E2(), {}, {{2032, 32}, {1984, 16}});
  // Each E4 gets its own GivePattern(X1()) right after it, and each call builds a fresh X1 from
  // the current difficultyFactor. Both lines carry the same test, so a pattern is never left
  // without its enemy.
  if (difficulty >= 1) PlaceEnemyAt(E4, {}, {{1296, 304}});
  if (difficulty >= 1) GivePattern(X1());
  if (difficulty >= 1) PlaceEnemyAt(E4, {}, {{2080, 272}});
  if (difficulty >= 1) GivePattern(X1());
  if (difficulty >= 1) PlaceEnemyAt(E5, {}, {{960, 32}, {1504, 64}, {1920, 112}, {2272, 144}});
  if (difficulty >= 1)
    PlaceEnemy({.x = 1744, .y = 144, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 27, .hitPoints = 200,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 10203});
  if (difficulty >= 1) GivePattern(S2);
  // The aiClass 32 enemies use edgeRule 54. The one at 1120 appears from difficulty 2, and the one
  // at 2368 only at 3.
  if (difficulty >= 2)
    PlaceEnemy({.x = 1120, .y = 96, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 32, .hitPoints = 400,
                .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 54});
  if (difficulty == 3)
    PlaceEnemy({.x = 2368, .y = 48, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 32, .hitPoints = 300,
                .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 54});
  if (difficulty >= 2) PlaceEnemyAt(E5, {}, {{560, 48}, {2640, 48}});
}

void SetupStage0720() {
  SetRoomLimits(0, 1920, 0, 721, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 800, 1408, 256);
  PlaceTreasure(1, 13, 1600, 1536, 160);
  PlaceTreasure(2, 13, 2400, 2032, 160);
  using namespace stages_0690_0792;
  PlaceObjectAt(O3, {}, {{592, 64}, {592, 192}, {592, 320}, {592, 448}, {784, 64}, {784, 192}, {784, 320}});
  PlaceObjectAt(O4, {}, {{832, 368}, {960, 368}, {1088, 368}, {1216, 368}});
  PlaceObjectAt(O3, {}, {{1296, 448}, {1392, 448}});
  PlaceObjectAt(O5, {}, {{1296, 368}});
  // This object is written out as the mirror of the O5 at 1296, with kind 34210 and angle -4
  // against 34200 and 4. Both sit at y 368, 96 apart.
  PlaceObject({.x = 1392, .y = 368, .angleDeg = -4, .accelTime = 10000000, .kind = 34210});
  PlaceObjectAt(O4, {}, {{1856, 368}, {1728, 368}});
  // Along y 368, angle -4 covers x 1472 and 1600 and angle +4 covers 1728 and 1856, all as kind
  // 34000.
  PlaceObjectAt(O6, {}, {{1600, 368}, {1472, 368}});
  PlaceObjectAt(O2, {}, {{1664, 192}, {1664, 320}, {1664, 64}});
  PlaceObjectAt(O5, {}, {{1936, 368}});
  PlaceObjectAt(O3, {}, {{1936, 448}});
  PlaceObjectAt(O7, {}, {{2016, 64}, {2016, 192}, {2016, 320}, {2016, 448}});
  PlaceObjectAt(O3, {}, {{2272, 64}, {2272, 192}, {2272, 320}, {2272, 448}});
  PlaceObjectAt(O8, {}, {{1344, 64}, {1344, 192}, {1344, 320}, {1344, 448}});
  PlaceEnemyAt(E1(), {}, {{896, 336}, {928, 336}, {960, 336}});
  PlaceEnemyAt(E6(), {}, {{1056, 320}});
  if (difficulty >= 1) PlaceEnemyAt(E7, {}, {{496, 96}, {1520, 48}, {2176, 48}});
  // The gunner at 1056 exists from difficulty 1 and the one at 1184 only up to 1. Difficulty 0 has
  // only 1184, difficulty 1 has both, and difficulties 2 and 3 have only 1056. Their patterns
  // start at firstFrame 70 and 110.
  if (difficulty >= 1) PlaceEnemyAt(E8, {}, {{1056, 240}});
  if (difficulty >= 1)
    GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 70, .lastFrame = 100000});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1200, .y = 144, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 1, .hitPoints = 500,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30503});
  // This pattern is the high-difficulty form of stage 660's gunner lambda with firstFrame 120
  // instead of 100. Its count and spread both grow with hardLevel.
  if (difficulty >= 2)
    GivePattern({.patternKind = 32, .count = 1 + 2 * hardLevel, .spreadDeg = 60 + 30 * hardLevel, .onFrames = 60,
                 .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .aimMode = -1,
                 .speed = 4, .firstFrame = 120, .lastFrame = 100000});
  PlaceEnemyAt(E6(), {}, {{1552, 320}});
  if (difficulty >= 1)
    PlaceEnemy({.x = 1872, .y = 240, .kind = 5, .variant = 2, .animDivisor = 6, .aiClass = 1, .hitPoints = 700,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11503});
  // Compared with X1, speedAccel is doubled to -0.2 and accelTime is halved to 20. The expiry
  // shots use 11503, the enemy's own bulletKind.
  if (difficulty >= 1)
    GivePattern({.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
                 .cycle2 = 20, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.2f, .spin = 3,
                 .accelTime = 20, .firstFrame = 50, .expiryKind = 1, .expiryCount = 1, .expiryCycle = 100,
                 .expirySpeed = 4, .expiryAccelTime = 40, .expiryShotType = 11503});
  // Each E9 is followed directly by its own S3 call. Removing one test but not its partner would
  // shift the pattern onto a different enemy.
  if (difficulty >= 2) PlaceEnemyAt(E9, {}, {{1440, 144}});
  if (difficulty >= 2) GivePattern(S3());
  if (difficulty >= 2) PlaceEnemyAt(E9, {}, {{2096, 144}});
  if (difficulty >= 2) GivePattern(S3());
  PlaceEnemyAt(E10, {}, {{2304, 224}});
  if (difficulty <= 1) PlaceEnemyAt(E8, {}, {{1184, 144}});
  if (difficulty <= 1)
    GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 110, .lastFrame = 100000});
  // The E7 at 1920 is the last enemy placed here and appears only from difficulty 1.
  if (difficulty >= 1) PlaceEnemyAt(E7, {}, {{1920, 96}});
}

void SetupStage0721() {
  SetRoomLimits(640, 2560, 720, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 900, 1008, 272);
  PlaceTreasure(1, 13, 1800, 1504, 144);
  PlaceTreasure(2, 13, 2700, 2528, 240);
  using namespace stages_0690_0792;
  PlaceObjectAt(O1, {}, {{912, 64}, {912, 192}, {912, 320}, {912, 448}, {1088, 64}, {1088, 192}, {1088, 320},
                         {1088, 448}});
  PlaceObjectAt(O2, {}, {{2064, 64}, {2064, 192}, {2064, 320}, {2064, 448}});
  PlaceObjectAt(O3, {}, {{1696, 64}, {1696, 192}, {1696, 320}, {1696, 432}});
  PlaceObjectAt(O1, {}, {{1888, 64}, {1888, 192}, {1888, 320}, {1888, 448}});
  PlaceObjectAt(O2, {}, {{1328, 64}, {1328, 192}, {1328, 320}, {1328, 448}});
  PlaceObjectAt(O1, {}, {{1552, 64}, {1552, 192}, {1552, 320}, {1552, 448}});
  PlaceObjectAt(O2, {}, {{2240, 64}, {2240, 192}, {2240, 320}, {2240, 448}});
  PlaceObjectAt(O1, {}, {{2496, 64}, {2496, 192}, {2496, 320}, {2496, 448}, {2768, 64}, {2768, 192}, {2768, 320},
                         {2768, 448}});
  PlaceBlock({.x = 2112, .y = 192, .shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .phaseSpeed = 0.05f});
  PlaceEnemy({.x = 960, .y = 80, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  GivePattern(S1);
  PlaceEnemy({.x = 1136, .y = 128, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = -2, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.025f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  GivePattern(S1);
  if (difficulty >= 1)
    PlaceEnemy({.x = 1232, .y = 208, .kind = 5, .variant = 2, .animDivisor = 6, .aiClass = 27, .hitPoints = 200,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 10203});
  if (difficulty >= 1) GivePattern(S2);
  if (difficulty <= 1)
    PlaceEnemy({.x = 1408, .y = 112, .kind = 5, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22500});
  // period2 is hardLevel + 5, for example 7 at hardLevel 2.
  if (difficulty <= 1)
    GivePattern({.patternKind = 1, .count = 6, .spreadDeg = 360, .onFrames = 20, .cycle = 100, .period2 = hardLevel + 5,
                 .cycle2 = 20, .interval = 1, .speed = 5, .speedAccel = -0.05f, .spin = 3, .accelTime = 40,
                 .firstFrame = 50, .lastFrame = 100000});
  if (difficulty >= 1) PlaceEnemyAt(E11, {}, {{1760, 272}});
  if (difficulty >= 1) GivePattern(S4());
  if (difficulty >= 1) PlaceEnemyAt(E11, {}, {{1936, 240}});
  if (difficulty >= 1) GivePattern(S4());
  if (difficulty >= 2)
    PlaceEnemy({.x = 2080, .y = 208, .kind = 5, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 500,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30203});
  // This is stage 660's high-difficulty gunner pattern with hardLevel fixed at 1: count 3 and
  // spread 90.
  if (difficulty >= 2)
    GivePattern({.patternKind = 32, .count = 3, .spreadDeg = 90, .onFrames = 60, .cycle = 120, .period2 = 10,
                 .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .aimMode = -1, .speed = 4, .firstFrame = 100,
                 .lastFrame = 100000});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1440, .y = 112, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 1, .hitPoints = 400,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10,
                .bulletKind = 34703});
  // speed is left unset. count and spread follow 1 + 2 * hardLevel and 90 with onFrames 10.
  if (difficulty >= 2)
    GivePattern({.patternKind = 2, .count = 1 + 2 * hardLevel, .spreadDeg = 90, .onFrames = 10, .cycle = 210,
                 .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70, .lastFrame = 100000});
  PlaceEnemyAt(E12(), {}, {{1392, 320}, {1424, 320}, {2240, 224}, {2272, 224}, {2400, 224}, {2432, 224}});
}

void SetupStage0730() {
  // The sixth argument names 731, and stage 731 names 730 in its fifth.
  SetRoomLimits(640, 1920, 0, 0, 0, 731);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1600, 304);
  PlacePickup(5, 2272, 240);
  using namespace stages_0690_0792;
  PlaceObjectAt(O1, {}, {{1264, 64}, {1264, 192}, {1264, 320}, {1264, 448}});
  PlaceObjectAt(O3, {}, {{896, 64}, {896, 192}, {896, 320}, {896, 448}});
  PlaceObjectAt(O2, {}, {{1536, 64}, {1536, 192}, {1536, 320}, {1536, 448}});
  PlaceObjectAt(O1, {}, {{1968, 64}, {1968, 192}, {1968, 320}, {1968, 448}});
  PlaceBlock({.x = 1248, .y = 352, .shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
              .phaseSpeed = 0.05f});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1216, 448}});
  // Six E12 walkers are placed in two groups of three, at y 288 and y 352.
  PlaceEnemyAt(E12(), {}, {{1632, 288}, {1664, 288}, {1600, 288}, {1824, 352}, {1856, 352}, {1888, 352}});
  PlaceEnemyAt(E2(), {}, {{1856, 48}, {1904, 80}, {1952, 112}});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1408, .y = 272, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 400,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30503});
  // Pattern kind 11 uses param1 4 and param2 0.2, as the difficulty-3 gunner of stage 651 does,
  // here with count 2 and spread 25.
  if (difficulty >= 2)
    GivePattern({.patternKind = 11, .count = 2, .spreadDeg = 25, .onFrames = 60, .cycle = 120, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .param1 = 4, .param2 = 0.2f, .speed = 8 * difficultyFactor,
                 .angleDeg = 60, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000});
  if (difficulty == 3)
    PlaceEnemy({.x = 1984, .y = 336, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 5, .hitPoints = 400,
                .solid = 1, .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1,
                .stunRule = 10});
}

void SetupStage0731() {
  SetRoomLimits(640, 1920, 0, 0, 730, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1920, 368);
  PlaceTreasure(1, 13, 2000, 1504, 176);
  PlaceTreasure(2, 13, 3000, 1088, 208);
  using namespace stages_0690_0792;
  PlaceObjectAt(O9, {}, {{1824, 64}, {1824, 192}, {1824, 320}, {1824, 448}});
  PlaceObjectAt(O3, {}, {{1440, 64}, {1440, 192}, {1440, 320}, {1440, 448}});
  PlaceObjectAt(O10, {}, {{1216, 64}, {1216, 192}, {1216, 320}, {1216, 448}});
  PlaceEnemy({.x = 2016, .y = 80, .kind = 132, .animDivisor = 6, .aiClass = 1, .hitPoints = 600, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11503});
  // count reads difficulty rather than hardLevel: 12, 14, 16 and 18 for difficulties 0 to 3.
  GivePattern({.patternKind = 1, .count = 12 + 2 * difficulty, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
               .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4, .angularVel = 5, .accelTime = 50,
               .firstFrame = 50, .lastFrame = 100000});
  if (difficulty >= 1) PlaceEnemyAt(E13, {}, {{1552, 80}});
  if (difficulty >= 1) GivePattern(S5());
  if (difficulty >= 1) PlaceEnemyAt(E13, {}, {{1120, 176}});
  if (difficulty >= 1) GivePattern(S5());
  if (difficulty >= 2)
    PlaceEnemy({.x = 1344, .y = 64, .kind = 27, .variant = 1, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
                .wavePhaseSpeed = 0.021f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  // cycle2 is 6 - hardLevel, for example 4 at hardLevel 2.
  if (difficulty >= 2)
    GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 90, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 6 - hardLevel, .interval = 1, .speed = 4, .angleDeg = 90, .yAccel = 0.1f, .accelTime = 80,
                 .lastFrame = 100000});
  if (difficulty == 3)
    PlaceEnemy({.x = 1728, .y = 144, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30503});
  if (difficulty == 3)
    GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 70, .onFrames = 20, .cycle = 120, .period2 = 1, .cycle2 = 2,
                 .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 90, .speedAccel = -0.03f, .yAccel = 0.1f,
                 .accelTime = 70, .lastFrame = 100000});
  PlaceEnemyAt(E12(), {}, {{1920, 128}, {1632, 128}, {960, 64}, {2112, 288}, {2160, 288}, {1984, 320}, {1312, 384},
                           {1344, 384}, {1088, 384}});
  PlaceEnemyAt(E10, {}, {{1696, 352}});
}

void SetupStage0740() {
  // The exits pair across rooms 740 to 743. This room's fourth argument is 743 and 743's third is
  // 740; its sixth is 741 and 741's fifth is 740. Likewise 741's fourth and 742's third name each
  // other, as do 742's fifth and 743's sixth.
  SetRoomLimits(640, 1920, 0, 743, 0, 741);
  BeginStage();
  PlaceTreasure(0, 12, 500, 2160, 304);
  PlaceTreasure(1, 13, 3000, 2256, 112);
  PlaceTreasure(2, 13, 1000, 768, 400);
  PlaceTreasure(3, 12, 500, 832, 400);
  PlacePickup(7, 1328, 80);
  using namespace stages_0690_0792;
  PlaceObjectAt(O11, {}, {{2384, 288}});
  PlaceBlock({.x = 992, .y = 32, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 17,
              .phaseSpeed = 0.11f});
  // Variant and hit points rise with difficulty: variant 3 to 6 and hit points 400 to 700.
  // ByDifficulty gives stunRule 10 only at difficulty 3.
  PlaceEnemy({.x = 1760, .y = 336, .kind = 4, .variant = difficulty + 3, .animDivisor = 6, .aiClass = 29,
              .hitPoints = 400 + 100 * difficulty, .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120,
              .yAccel = 0.4f, .edgeRule = 3, .stunRule = ByDifficulty(0, 0, 0, 10)});
}

void SetupStage0741() {
  SetRoomLimits(640, 2560, 0, 742, 740, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1210, 736, 80);
  PlaceTreasure(1, 12, 10, 3008, 208);
  using namespace stages_0690_0792;
  // These four objects use kinds 34600 to 34603 at y 294. Their accelTime of 100000 is a hundredth
  // of the O values' 10000000.
  PlaceObject({.x = 1760, .y = 294, .accelTime = 100000, .kind = 34600});
  PlaceObject({.x = 2048, .y = 294, .accelTime = 100000, .kind = 34601});
  PlaceObject({.x = 2336, .y = 294, .accelTime = 100000, .kind = 34602});
  PlaceObject({.x = 2848, .y = 294, .accelTime = 100000, .kind = 34603});
  PlaceBlockAt(B2, {}, {{1872, 320}});
  PlaceBlockAt(B3, {}, {{2176, 320}});
  // This block is B4 with phaseSpeed 0.04 instead of 0.07.
  PlaceBlock({.x = 2576, .y = 320, .shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
              .phaseSpeed = 0.04f, .frame = 2});
  PlaceBlockAt(B4, {}, {{1888, 416}});
  PlaceBlockAt(B2, {}, {{2416, 320}, {1440, 352}});
  PlaceBlockAt(B3, {}, {{1264, 288}});
  PlaceBlockAt(B4, {}, {{1072, 320}});
  // These three are B2, B4 and B3 without amplitudeX, and the two shape-20 blocks use phaseSpeed
  // 0.04.
  PlaceBlock({.x = 2912, .y = 272, .shape = 21, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .phaseSpeed = 0.05f});
  PlaceBlock({.x = 2992, .y = 352, .shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .phaseSpeed = 0.04f,
              .frame = 2});
  PlaceBlock({.x = 2960, .y = 352, .shape = 23, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .phaseSpeed = 0.06f,
              .frame = 1});
  PlaceBlock({.x = 896, .y = 160, .shape = 25, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3,
              .phaseSpeed = 0.04f, .frame = 3});
  if (difficulty == 0) PlaceBlockAt(B5, {}, {{2096, 384}, {2192, 384}});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{2368, 416}});
  if (difficulty == 0) PlaceBlockAt(B5, {}, {{2496, 416}});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{2592, 416}});
}

void SetupStage0742() {
  SetRoomLimits(640, 640, 741, 0, 743, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 864, 336);
  PlaceTreasure(1, 13, 1000, 1184, 48);
  using namespace stages_0690_0792;
  PlaceObjectAt(O11, {}, {{944, 224}});
  // variant is hardLevel + 4. yAccel is 0.8, twice that of the other walkers.
  if (difficulty >= 1)
    PlaceEnemy({.x = 928, .y = 208, .kind = 4, .variant = hardLevel + 4, .animDivisor = 6, .aiClass = 1,
                .hitPoints = 400, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.8f, .edgeRule = 1,
                .stunRule = 10, .bulletKind = 34703});
  // Both count and spread follow hardLevel, for example 5 shots over 20 degrees at hardLevel 2.
  // speed is left unset.
  if (difficulty >= 1)
    GivePattern({.patternKind = 2, .count = 1 + 2 * hardLevel, .spreadDeg = 10 * hardLevel, .onFrames = 10,
                 .cycle = 210, .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 110,
                 .lastFrame = 100000});
}

void SetupStage0743() {
  SetRoomLimits(640, 640, 740, 0, 0, 742);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1136, 368);
  PlaceTreasure(1, 13, 1000, 1184, 368);
  using namespace stages_0690_0792;
  PlaceEnemyAt(E14, {}, {{896, 352}, {832, 352}, {768, 352}, {1072, 352}});
}

void SetupStage0750() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1280, 80);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(6, 1488, 64, -0.111f);
  // This room places nothing else.
}

void SetupStage0760() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 832, 368);
  // This room places nothing else.
}

void SetupStage0770() {
  SetRoomLimits(640, 1920, 0, 771, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1152, 368);
  PlaceTreasure(1, 14, 5000, 1968, 304);
  using namespace stages_0690_0792;
  // Five columns stand at every difficulty. Difficulty 1 adds 2320, difficulty 2 adds four more,
  // and difficulty 3 adds two, for 5, 6, 10 and 12 columns, which is 20 to 48 objects.
  if (difficulty == 3) PlaceObjectAt(O3, {}, {{1232, 64}, {1232, 192}, {1232, 320}, {1232, 448}});
  if (difficulty >= 2) PlaceObjectAt(O3, {}, {{1312, 64}, {1312, 192}, {1312, 320}, {1312, 448}});
  PlaceObjectAt(O3, {}, {{1504, 64}, {1504, 192}, {1504, 320}, {1504, 448}});
  PlaceObjectAt(O1, {}, {{1776, 64}, {1776, 192}, {1776, 320}, {1776, 448}, {944, 64}, {944, 192}, {944, 320},
                         {944, 448}});
  if (difficulty >= 2) PlaceObjectAt(O3, {}, {{1872, 64}, {1872, 192}, {1872, 320}, {1872, 448}});
  PlaceObjectAt(O1, {}, {{2096, 64}, {2096, 192}, {2096, 320}, {2096, 448}});
  if (difficulty >= 2) PlaceObjectAt(O3, {}, {{2208, 64}, {2208, 192}, {2208, 320}, {2208, 448}});
  if (difficulty >= 1) PlaceObjectAt(O2, {}, {{2320, 64}, {2320, 192}, {2320, 320}, {2320, 448}});
  PlaceObjectAt(O3, {}, {{1632, 64}, {1632, 192}, {1632, 320}, {1632, 448}});
  if (difficulty == 3) PlaceObjectAt(O1, {}, {{2016, 64}, {2016, 192}, {2016, 320}, {2016, 448}});
  if (difficulty >= 2) PlaceObjectAt(O3, {}, {{1696, 64}, {1696, 192}, {1696, 320}, {1696, 448}});
  if (difficulty == 0) PlaceBlockAt(B5, {}, {{1376, 416}});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1552, 352}, {2112, 352}});
  if (difficulty == 0) PlaceBlockAt(B5, {}, {{2400, 416}});
}

void SetupStage0771() {
  SetRoomLimits(640, 1920, 770, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1600, 208);
  PlaceTreasure(1, 13, 3000, 1936, 240);
  PlacePickup(5, 1200, 368);
  using namespace stages_0690_0792;
  PlaceObjectAt(O2, {}, {{784, 64}, {784, 192}, {784, 320}, {784, 448}, {1008, 64}, {1008, 192}, {1008, 320},
                         {1008, 448}});
  // O12, O13 and O14 share kind 34300 with angles 5, 7 and 6 and appear from difficulty 2. O15,
  // angle 9, appears only at 3.
  if (difficulty >= 2) PlaceObjectAt(O12, {}, {{1168, 64}, {1168, 192}, {1168, 320}, {1168, 448}});
  PlaceObjectAt(O2, {}, {{1552, 64}, {1552, 192}, {1552, 320}, {1552, 448}});
  if (difficulty >= 2) PlaceObjectAt(O13, {}, {{1664, 64}, {1664, 192}, {1664, 320}, {1664, 448}});
  PlaceObjectAt(O1, {}, {{1888, 64}, {1888, 192}, {1888, 320}, {1888, 448}});
  PlaceObjectAt(O3, {}, {{1984, 64}, {1984, 192}, {1984, 320}, {1984, 448}});
  if (difficulty >= 2) PlaceObjectAt(O14, {}, {{1328, 64}, {1328, 192}, {1328, 320}, {1328, 448}});
  if (difficulty == 3) PlaceObjectAt(O15, {}, {{1808, 64}, {1808, 192}, {1808, 320}, {1808, 448}});
  PlaceObjectAt(O1, {}, {{2096, 64}, {2096, 192}, {2096, 320}, {2096, 448}, {2384, 64}, {2384, 192}, {2384, 320},
                         {2384, 448}});
  if (difficulty == 3) PlaceObjectAt(O3, {}, {{1456, 64}, {1456, 192}, {1456, 320}, {1456, 448}});
  if (difficulty == 0) PlaceBlockAt(B5, {}, {{1088, 448}, {1216, 448}, {1376, 384}});
  if (difficulty == 0) PlaceBlockAt(B6, {}, {{1504, 288}, {1728, 320}, {1952, 352}});
}

void SetupStage0780() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1536, 368);
  using namespace stages_0690_0792;
  PlaceBlockAt(B7, {}, {{1344, 320}});
  // The phases step down by 60 and wrap from 50 to 290 in the 300-frame cycle. Five blocks visible
  // for 60 each make up exactly 300.
  GiveCycle({.cycleMode = 1, .cycleLength = 300, .visibleLength = 60, .cyclePhase = 230});
  PlaceBlockAt(B7, {}, {{1184, 272}});
  GiveCycle({.cycleMode = 1, .cycleLength = 300, .visibleLength = 60, .cyclePhase = 170});
  PlaceBlockAt(B7, {}, {{1344, 224}});
  GiveCycle({.cycleMode = 1, .cycleLength = 300, .visibleLength = 60, .cyclePhase = 110});
  PlaceBlockAt(B7, {}, {{1184, 176}});
  GiveCycle({.cycleMode = 1, .cycleLength = 300, .visibleLength = 60, .cyclePhase = 50});
  PlaceBlockAt(B7, {}, {{1344, 128}});
  GiveCycle({.cycleMode = 1, .cycleLength = 300, .visibleLength = 60, .cyclePhase = 290});
  if (difficulty == 0) PlaceBlockAt(B5, {}, {{1312, 448}, {1408, 448}});
  // hitPoints follows difficulty, giving 360 at difficulty 2 and 520 at difficulty 3.
  if (difficulty >= 2)
    PlaceEnemy({.x = 1504, .y = 336, .kind = 19, .animDivisor = 6, .aiClass = 1, .hitPoints = 40 + 160 * difficulty,
                .solid = 1, .xSpeed = 3, .maxXSpeed = 20, .maxYSpeed = 60, .yAccel = 0.4f, .edgeRule = 3});
}

void SetupStage0790() {
  SetRoomLimits(640, 1920, 0, 791, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 210, 1824, 304);
  PlacePickup(2, 992, 400);
  PlacePickup(11, 2176, 304);
  using namespace stages_0690_0792;
  PlaceEnemyAt(E12(), {}, {{1920, 288}, {1248, 288}});
  if (difficulty >= 2) PlaceEnemyAt(E3, {}, {{1472, 272}});
  PlaceEnemyAt(E12(), {}, {{1216, 288}});
  PlaceEnemyAt(E15, {}, {{1328, 80}});
  if (difficulty >= 1) PlaceEnemyAt(E15, {}, {{1424, 176}, {1664, 240}});
  PlaceEnemyAt(E15, {}, {{2112, 240}});
  PlaceEnemyAt(E12(), {}, {{1888, 288}, {1952, 288}});
  PlaceEnemyAt(E15, {}, {{2256, 176}});
  PlaceEnemyAt(E12(), {}, {{1280, 288}});
  // All four tests read the same player position, so each enemy and the pattern after it are
  // placed together or not at all.
  if (players[0].header.x < 1920)
    PlaceEnemy({.x = 1792, .y = 16, .kind = 8, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .waveAmplitudeY = 0.3f, .wavePhaseSpeed = 0.024f, .edgeRule = 1,
                .bulletKind = 31503});
  // The count and cycle2 values resemble stage 650's kind 8 gunner. Here count is 2 only at
  // difficulty 3, and the bullets are 31503.
  if (players[0].header.x < 1920)
    GivePattern({.patternKind = 3, .count = ByDifficulty(1, 1, 1, 2), .spreadDeg = 360, .onFrames = 60, .cycle = 180,
                 .period2 = 1, .cycle2 = ByDifficulty(60, 15, 15, 15), .interval = 1, .speed = 4 * difficultyFactor,
                 .speedAccel = -0.1f, .accelTime = 40, .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20,
                 .expiryCycle = 100, .expirySpeed = 5, .expirySpeedAccel = -0.1f, .expiryAccelTime = 20,
                 .expiryShotType = 31503});
  if (players[0].header.x < 1920)
    PlaceEnemy({.x = 1968, .y = 80, .kind = 96, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .waveAmplitudeY = 0.3f, .wavePhaseSpeed = 0.022f, .edgeRule = 1,
                .bulletKind = 31703});
  // The cycle is 170 - 20 * difficulty, the same as for stage 650's kind 96 gunner. count is
  // hardLevel + 1.
  if (players[0].header.x < 1920)
    GivePattern({.patternKind = 4, .count = hardLevel + 1, .spreadDeg = 20, .onFrames = 60,
                 .cycle = 170 - 20 * difficulty, .period2 = 1, .cycle2 = 60, .interval = 1,
                 .speed = ByDifficulty(4 * difficultyFactor, 5 * difficultyFactor, 5 * difficultyFactor,
                                       5 * difficultyFactor),
                 .speedAccel = -0.05f, .accelTime = 40, .lastFrame = 100000});
  if (players[0].header.x < 1920)
    PlaceEnemy({.x = 1760, .y = 160, .kind = 9, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .waveAmplitudeY = 0.3f, .wavePhaseSpeed = 0.02f, .edgeRule = 1,
                .bulletKind = 31603});
  // At difficulty 0 the count is 3. Above that it is 9 + 2 * int(hardLevel), for example 13 at
  // hardLevel 2.
  if (players[0].header.x < 1920)
    GivePattern({.patternKind = 2,
                 .count = ByDifficulty(3, 9 + 2 * int(hardLevel), 9 + 2 * int(hardLevel), 9 + 2 * int(hardLevel)),
                 .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1,
                 .speed = ByDifficulty(3.5f * difficultyFactor, 6 * difficultyFactor, 6 * difficultyFactor,
                                       6 * difficultyFactor),
                 .speedAccel = ByDifficulty(-0.05f, -0.1f, -0.1f, -0.1f), .accelTime = 40, .lastFrame = 100000});
}

void SetupStage0791() {
  // As in stage 671, the boss-room rule comes before the limits. The argument here is 20.
  ApplyBossRoomRule(20);
  SetRoomLimits(640, 640, 790, 792, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_QUESNA, .hitPoints = 4500};
  PlaceBoss(BOSS);
}

void SetupStage0792() {
  // The third argument names 791, matching the 792 in stage 791's fourth argument.
  SetRoomLimits(640, 640, 791, 0, 0, 0);
  BeginStage();
  // This room places nothing else.
}
