// Rooms of areas 80 to 96 (stages 800 to 960, and the door rooms 840 and
// 880). Each handler keeps the fixed order of a set-up: boss-room rule (boss
// rooms), limits and exits, BeginStage, darkness, treasures, pickups, then
// its placements line by line: the order decides every enemy's slot, the
// enemy a pattern goes to and the block a cycle goes to.
#include "stages/rooms_0690_1292.h"

#include "stages/door_room_values.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "world/room.h"

namespace {

namespace stages_0800_0890 {

// The configurations these rooms share. Those reading the difficulty are
// built where the handler runs.

// The ghosts float on one wave and differ only in its phase speed.
constexpr EnemyValues Ghost = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                               .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseStart = 1,
                               .waveMode = 50, .edgeRule = 1};
// E1 to E7, and E16 further down, are the Ghost with only wavePhaseSpeed changed, from 0.021 to
// 0.029. They share wavePhaseStart 1, so the ghosts of a room begin their waves together and then
// drift apart by the difference in their speeds, for example 0.006 per phase step between E2
// (0.028) and E1 (0.022).
constexpr EnemyValues E1 = Over(Ghost, {.wavePhaseSpeed = 0.022f});
constexpr EnemyValues E2 = Over(Ghost, {.wavePhaseSpeed = 0.028f});
constexpr EnemyValues E3 = Over(Ghost, {.wavePhaseSpeed = 0.023f});
constexpr EnemyValues E4 = Over(Ghost, {.wavePhaseSpeed = 0.029f});
constexpr EnemyValues E5 = Over(Ghost, {.wavePhaseSpeed = 0.025f});
constexpr EnemyValues E6 = Over(Ghost, {.wavePhaseSpeed = 0.021f});
constexpr EnemyValues E7 = Over(Ghost, {.wavePhaseSpeed = 0.027f});

// xSpeed and ySpeed both come from hardLevel + 3.5f: 3.5 at hardLevel 0 and 4.5 at hardLevel 1.
// Call it as E8() at the placement.
EnemyValues E8() {
  return {.kind = 25, .animDivisor = 6, .aiClass = 33, .hitPoints = 100, .xSpeed = hardLevel + 3.5f,
          .ySpeed = hardLevel + 3.5f, .maxXSpeed = 60, .maxYSpeed = 120, .waveAmplitudeY = 1.7f, .wavePhaseSpeed = 0.1f,
          .edgeRule = 3};
}
// E9 and E19 hold the same values except edgeRule, which is 1 here and 3 in E19. Their xSpeed is
// hardLevel + 1, so 1 at hardLevel 0 and 2 at hardLevel 1.
EnemyValues E9() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1};
}
// Built like E9 but with variant 2, aiClass 2 and 170 hit points instead of 70. Its only use, in
// 0800, is behind difficulty >= 1.
EnemyValues E10() {
  return {.kind = 1, .variant = 2, .animDivisor = 8, .aiClass = 2, .hitPoints = 170, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1};
}
// E11 and E22 differ only in edgeRule, 1 against 3. Neither sets xSpeed, unlike the
// hardLevel-driven walkers around them.
constexpr EnemyValues E11 = {.kind = 1, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1, .maxXSpeed = 120,
                             .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1};
// Room 0900 opens the other namespace, so it writes these same values out in place for its enemy
// at x 1440.
constexpr EnemyValues E12 = {.kind = 3, .animDivisor = 8, .aiClass = 3, .hitPoints = 450, .solid = 1, .maxXSpeed = 120,
                             .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
// xSpeed is hardLevel with no offset, so at hardLevel 0 it is 0, where E10 gets 1.
EnemyValues E13() {
  return {.kind = 1, .variant = 7, .animDivisor = 8, .aiClass = 2, .hitPoints = 170, .solid = 1, .xSpeed = hardLevel,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
// E14 and E15 set ySpeed 1 and maxYSpeed 100 and have no yAccel. The ground enemies above carry
// yAccel 0.4 and maxYSpeed 11 instead.
constexpr EnemyValues E14 = {.kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 32, .hitPoints = 200, .xSpeed = 3,
                             .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 4};
constexpr EnemyValues E15 = {.kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 34, .hitPoints = 300, .xSpeed = 1.3f,
                             .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 54};
// Fills the 0.026 step, the one phase speed between 0.021 and 0.029 that E1 to E7 leave unused. It
// is used only from difficulty 2 up.
constexpr EnemyValues E16 = Over(Ghost, {.wavePhaseSpeed = 0.026f});
constexpr EnemyValues E17 = {.kind = 5, .animDivisor = 6, .aiClass = 7, .hitPoints = 200, .solid = 1, .xSpeed = 2,
                             .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1};
// Room 0920 writes out these exact values inline, because it opens stages_0900_0960, where no
// constant holds them.
constexpr EnemyValues E18 = {.kind = 131, .variant = 1, .animDivisor = 6, .aiClass = 8, .hitPoints = 600, .solid = 1,
                             .xSpeed = 3, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.6f, .edgeRule = 3};
EnemyValues E19() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
// E20 starts at xSpeed 6 with xAccel -0.1 and sets a bulletKind. In 0860 and 0861 every E20
// placement is followed by GivePattern(S2()) under the same difficulty test, so each one gets that
// pattern.
constexpr EnemyValues E20 = {.kind = 28, .animDivisor = 6, .aiClass = 31, .hitPoints = 100, .xSpeed = 6,
                             .maxXSpeed = 60, .maxYSpeed = 120, .xAccel = -0.1f, .waveAmplitudeX = 1,
                             .waveAmplitudeY = 1, .wavePhaseSpeed = 0.1f, .waveMode = 1, .bulletKind = 22500};
// Each placement of E21 is followed by GivePattern(S3). The enemy written out at x 1936 in 0860 is
// E21 with wavePhaseSpeed 0.009 instead of 0.007.
constexpr EnemyValues E21 = {.kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 31, .hitPoints = 170,
                             .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.007f,
                             .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 30403};
constexpr EnemyValues E22 = {.kind = 1, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1, .maxXSpeed = 120,
                             .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
// count is 2 + 4 * hardLevel, spread over 360 degrees: 2 at hardLevel 0 and 6 at hardLevel 1. It
// starts at firstFrame 30.
PatternValues S1() {
  return {.patternKind = 1, .count = 2 + 4 * hardLevel, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
          .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f, .spin = 3, .accelTime = 40,
          .firstFrame = 30, .lastFrame = 100000};
}
// count is 6 + 2 * hardLevel over 360 degrees, so 6 at hardLevel 0 and 8 at hardLevel 1. It reads
// hardLevel, so it is called at each use.
PatternValues S2() {
  return {.patternKind = 2, .count = 6 + 2 * hardLevel, .spreadDeg = 360, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 30, .interval = 1, .speed = 4, .lastFrame = 100000};
}
// count 1 with no spreadDeg and firstFrame 150. Nothing in it reads the difficulty, so it can stay
// a constant.
constexpr PatternValues S3 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60,
                              .interval = 1, .speed = 3, .firstFrame = 150, .lastFrame = 100000};
// B1, B3, B5 and B7 differ only in shape (18, 16, 19, 17). B2 adds frame 1. B4 sways on x
// (amplitudeX 2 at 0.05) and B6 on y (amplitudeY 2.3 at 0.07).
constexpr BlockValues B1 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B2 = {.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
constexpr BlockValues B3 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B4 = {.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2, .phaseSpeed = 0.05f};
constexpr BlockValues B5 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B6 = {.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.3f, .phaseSpeed = 0.07f};
constexpr BlockValues B7 = {.shape = 17, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// O1 and O2 share kind 32000 and accelTime 80 and differ only in motionMode, which O2 sets to 10.
// O3 is kind 32100 with motionMode 40. O4 is kind 33000 with an accelTime of 10000000.
constexpr ObjectValues O1 = {.accelTime = 80, .kind = 32000};
constexpr ObjectValues O2 = {.motionMode = 10, .accelTime = 80, .kind = 32000};
constexpr ObjectValues O3 = {.motionMode = 40, .accelTime = 80, .kind = 32100};
constexpr ObjectValues O4 = {.accelTime = 10000000, .kind = 33000};

}  // namespace stages_0800_0890

namespace stages_0900_0960 {

// The configurations these rooms share. Those reading the difficulty are
// built where the handler runs.
constexpr EnemyValues E1 = {.kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 1, .hitPoints = 400, .solid = 1,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10,
                            .bulletKind = 34703};
// Same values as E19 of the other namespace. E3 and E7 below change variant and aiClass, and E3
// also raises hitPoints to 170.
EnemyValues E2() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E3() {
  return {.kind = 1, .variant = 3, .animDivisor = 8, .aiClass = 4, .hitPoints = 170, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
// E4 and E6 differ only in aiClass (31 against 2) and in E6's solid 1. Both have xSpeed 3 with a
// maxXSpeed of 11.
constexpr EnemyValues E4 = {.kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .xSpeed = 3, .maxXSpeed = 11,
                            .maxYSpeed = 11, .waveAmplitudeY = 2, .wavePhaseSpeed = 0.02f, .waveMode = 50,
                            .edgeRule = 1};
// Used only in 0931, where each placement is followed by GivePattern(S2) under the same difficulty
// test.
constexpr EnemyValues E5 = {.kind = 4, .variant = 6, .animDivisor = 6, .aiClass = 32, .hitPoints = 300, .xSpeed = 3,
                            .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 564, .bulletKind = 11503};
constexpr EnemyValues E6 = {.kind = 4, .animDivisor = 6, .aiClass = 2, .hitPoints = 70, .solid = 1, .xSpeed = 3,
                            .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeY = 2, .wavePhaseSpeed = 0.02f,
                            .waveMode = 50, .edgeRule = 1};
EnemyValues E7() {
  return {.kind = 1, .variant = 7, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
// E7 without xSpeed and with aiClass 4. Because it reads nothing at run time it is a constant,
// while E7 must be called as E7().
constexpr EnemyValues E8 = {.kind = 1, .variant = 7, .animDivisor = 8, .aiClass = 4, .hitPoints = 70, .solid = 1,
                            .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
// count 3 + 2 * difficulty and spreadDeg 140 + 30 * difficulty: difficulty 0 gives 3 over 140
// degrees, difficulty 3 gives 9 over 230.
PatternValues S1() {
  return {.patternKind = 2, .count = 3 + 2 * difficulty, .spreadDeg = 140 + 30 * difficulty, .onFrames = 60,
          .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4, .lastFrame = 100000};
}
// A single shot with aimMode -1, period2 10, interval 2 and firstFrame 100. Being a constant, it
// is passed without parentheses, as S2.
constexpr PatternValues S2 = {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 40, .cycle = 100, .period2 = 10,
                              .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 100,
                              .lastFrame = 100000};
// B3 to B6 pair a shape with a frame: 25 with no frame, 24 with 1, 21 with 2, 20 with 3. Room 0960
// lays them out mostly in the order B3, B4, B5, B6.
constexpr BlockValues B1 = {.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
constexpr BlockValues B2 = {.shape = 30, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 3};
constexpr BlockValues B3 = {.shape = 25, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B4 = {.shape = 24, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
constexpr BlockValues B5 = {.shape = 21, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 2};
constexpr BlockValues B6 = {.shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 3};
// This namespace's O1 has the values of O3 in stages_0800_0890, and its O2 those of that
// namespace's O1. The same name therefore means a different object depending on which namespace
// the handler opens.
constexpr ObjectValues O1 = {.motionMode = 40, .accelTime = 80, .kind = 32100};
constexpr ObjectValues O2 = {.accelTime = 80, .kind = 32000};
constexpr ObjectValues O3 = {.accelTime = 80, .kind = 32001};

}  // namespace stages_0900_0960

}  // namespace

void SetupStage0800() {
  // The last four arguments of SetRoomLimits name neighbouring rooms, with 0 where there is none.
  // The links come in pairs: here 801 is in fifth place, and room 0801 names 800 in sixth. The
  // third and fourth places pair the same way, as 0820 and 0821, 0900 and 0901, and 0910 and 0911
  // show. A new exit needs its partner room to name this room back.
  SetRoomLimits(640, 1920, 0, 0, 801, 0);
  BeginStage();
  // The first argument of PlaceTreasure counts up from 0 within each room (0, 1, 2 here; up to 4
  // in 0890), so a new treasure takes the next free index.
  PlaceTreasure(0, 12, 120, 1920, 304);
  PlaceTreasure(1, 13, 1200, 880, 400);
  PlaceTreasure(2, 14, 5000, 1040, 80);
  using namespace stages_0800_0890;
  // This enemy and the pattern after it share the test difficulty >= 1. The pattern goes to
  // whatever enemy was placed last, so if only one of them were tested, the pattern would land on
  // another enemy.
  if (difficulty >= 1)
    PlaceEnemy({.x = 1680, .y = 240, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 500,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22500});
  // period2 is hardLevel + 5: 5 at hardLevel 0 and 6 at hardLevel 1.
  if (difficulty >= 1)
    GivePattern({.patternKind = 1, .count = 4, .spreadDeg = 360, .onFrames = 40, .cycle = 120, .period2 = hardLevel + 5,
                 .cycle2 = 20, .interval = 1, .speed = 5, .speedAccel = -0.05f, .spin = 3, .accelTime = 40,
                 .firstFrame = 50, .lastFrame = 100000});
  // Seven ghosts, one per line, run right to left from x 2272 to 944. None of them is followed by
  // a pattern.
  PlaceEnemyAt(E1, {}, {{2272, 160}});
  PlaceEnemyAt(E2, {}, {{2112, 208}});
  PlaceEnemyAt(E3, {}, {{1520, 128}});
  PlaceEnemyAt(E4, {}, {{1360, 176}});
  PlaceEnemyAt(E5, {}, {{1200, 144}});
  PlaceEnemyAt(E6, {}, {{1088, 240}});
  PlaceEnemyAt(E7, {}, {{944, 176}});
  // Three E8 in a diagonal, each 48 px right of and 32 px below the one before.
  PlaceEnemyAt(E8(), {}, {{1904, 32}, {1952, 64}, {2000, 96}});
  PlaceEnemyAt(E9(), {}, {{2144, 352}, {2176, 352}});
  // Placed before E11 and E12, so at difficulty 0 those and every later enemy take slots three
  // lower.
  if (difficulty >= 1) PlaceEnemyAt(E10(), {}, {{2064, 320}, {2032, 320}, {2000, 320}});
  PlaceEnemyAt(E11, {}, {{1360, 384}, {1392, 384}});
  PlaceEnemyAt(E12, {}, {{1104, 352}});
  // E13 count: none at difficulties 0 and 1, one at 2 (x 1760), and two at 3 (x 1760 and 1248).
  if (difficulty >= 2) PlaceEnemyAt(E13(), {}, {{1760, 288}});
  if (difficulty == 3) PlaceEnemyAt(E13(), {}, {{1248, 288}});
}

void SetupStage0801() {
  // The sixth-place 800 is the partner of 0800's fifth-place 801.
  SetRoomLimits(640, 1920, 0, 0, 0, 800);
  BeginStage();
  PlaceTreasure(0, 12, 500, 912, 304);
  PlaceTreasure(1, 13, 3000, 1104, 144);
  PlaceTreasure(2, 13, 1000, 1488, 400);
  PlaceTreasure(3, 13, 2000, 1680, 48);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(16, 832, 96, -0.111f);
  using namespace stages_0800_0890;
  // Block count by difficulty: five B1 at difficulty 0, one at difficulty 1, none at 2 and 3.
  if (difficulty <= 1) PlaceBlockAt(B1, {}, {{912, 416}});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1296, 416}, {1424, 448}, {1552, 416}, {1680, 416}});
}

void SetupStage0810() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2100, 1360, 400);
  using namespace stages_0800_0890;
  // Six B2 blocks, each followed by its own GiveCycle. The blocks alternate between x 1216 and
  // 1344 and climb from y 320 to 128, while cyclePhase falls 140, 120, 90, 70, 40, 20 within the
  // 150-frame cycle.
  PlaceBlockAt(B2, {}, {{1216, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 140});
  PlaceBlockAt(B2, {}, {{1344, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 120});
  PlaceBlockAt(B2, {}, {{1344, 224}});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 90});
  PlaceBlockAt(B2, {}, {{1216, 224}});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 70});
  PlaceBlockAt(B2, {}, {{1216, 128}});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 40});
  PlaceBlockAt(B2, {}, {{1344, 128}});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 20});
  // These B3 blocks come after the last GiveCycle, so no cycle attaches to them. Moved above it,
  // they would take cycles meant for the B2 blocks.
  if (difficulty == 0) PlaceBlockAt(B3, {}, {{1264, 432}, {1264, 336}, {1264, 240}});
}

void SetupStage0820() {
  // The fourth-place 821 is named back in third place by 0821.
  SetRoomLimits(0, 1920, 0, 821, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1700, 2000, 288);
  PlaceTreasure(1, 14, 5800, 928, 112);
  using namespace stages_0800_0890;
  // Three blocks share x 576 and phaseSpeed 0.11: y 32 with amplitudeY 17, y 448, and y 456 in
  // shape 1. Only the first sets an amplitude.
  PlaceBlock({.x = 576, .y = 32, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 17,
              .phaseSpeed = 0.11f});
  PlaceBlock({.x = 576, .y = 448, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .phaseSpeed = 0.11f});
  PlaceBlock({.x = 576, .y = 456, .shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .phaseSpeed = 0.11f});
  // The two blocks after this B4 are written out because their amplitudeX (2.1, 2.2) and
  // phaseSpeed (0.06, 0.08) differ from B4's 2 and 0.05.
  PlaceBlockAt(B4, {}, {{1824, 384}});
  PlaceBlock({.x = 2096, .y = 352, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.1f,
              .phaseSpeed = 0.06f});
  PlaceBlock({.x = 2240, .y = 384, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.2f,
              .phaseSpeed = 0.08f});
  // Three E14 from difficulty 1. At difficulty 0 the enemy at x 1472 becomes the first placement
  // of the room.
  if (difficulty >= 1) PlaceEnemyAt(E14, {}, {{1248, 128}, {1680, 176}, {2208, 96}});
  // Unconditional enemy and pattern: count 1, spreadDeg 120, no firstFrame.
  PlaceEnemy({.x = 1472, .y = 352, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 27, .hitPoints = 300,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 10203});
  GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1, .cycle2 = 60,
               .interval = 1, .speed = 4, .lastFrame = 100000});
  // E15: one at difficulty 2 (x 1568), two at difficulty 3.
  if (difficulty >= 2) PlaceEnemyAt(E15, {}, {{1568, 80}});
  if (difficulty == 3) PlaceEnemyAt(E15, {}, {{2032, 48}});
}

void SetupStage0821() {
  SetRoomLimits(640, 2560, 820, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 880, 320);
  PlaceTreasure(1, 13, 2500, 944, 416);
  using namespace stages_0800_0890;
  // Three cycled blocks, phases 20, 100, 20 in a 160-frame cycle. The first and third are in step,
  // and the middle one is 80 frames off, half the cycle.
  PlaceBlockAt(B4, {}, {{1056, 352}});
  GiveCycle({.cycleMode = 1, .cycleLength = 160, .visibleLength = 100, .cyclePhase = 20});
  PlaceBlock({.x = 1328, .y = 352, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2, .phaseSpeed = 0.06f});
  GiveCycle({.cycleMode = 1, .cycleLength = 160, .visibleLength = 100, .cyclePhase = 100});
  PlaceBlockAt(B4, {}, {{1856, 384}});
  GiveCycle({.cycleMode = 1, .cycleLength = 160, .visibleLength = 100, .cyclePhase = 20});
  // Neither this orbiting block nor the difficulty-0 B3 blocks get a GiveCycle. One added after
  // any of them would attach to it.
  PlaceBlock({.x = 1648, .y = 448, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2, .amplitudeY = 2,
              .phaseSpeed = 0.03f, .orbitMode = 1});
  if (difficulty == 0) PlaceBlockAt(B3, {}, {{1040, 448}, {1312, 448}, {1728, 448}});
  // Every enemy in this room sits behind a difficulty test. The counts are 0 at difficulty 0, 4 at
  // 1, 7 at 2 and 10 at 3. The pattern's count is difficulty + 4, so 5 to 7.
  if (difficulty >= 1)
    PlaceEnemy({.x = 1184, .y = 224, .kind = 121, .animDivisor = 6, .aiClass = 27, .hitPoints = 500, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 23800});
  if (difficulty >= 1)
    GivePattern({.patternKind = 2, .count = difficulty + 4, .spreadDeg = 180, .onFrames = 60, .cycle = 180,
                 .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 5, .angleDeg = 40, .speedAccel = -0.05f,
                 .angularVel = 3, .accelTime = 20, .firstFrame = 50, .lastFrame = 100000});
  // E1, E2, E6, E7 and E16 here are the Ghost constants of stages_0800_0890.
  if (difficulty >= 1) PlaceEnemyAt(E2, {}, {{928, 128}});
  if (difficulty >= 2) PlaceEnemyAt(E6, {}, {{1040, 192}});
  if (difficulty >= 1) PlaceEnemyAt(E7, {}, {{1472, 224}});
  if (difficulty >= 1) PlaceEnemyAt(E1, {}, {{1888, 176}});
  if (difficulty >= 2) PlaceEnemyAt(E2, {}, {{1648, 256}});
  if (difficulty == 3) PlaceEnemyAt(E6, {}, {{2000, 224}});
  if (difficulty == 3) PlaceEnemyAt(E16, {}, {{1776, 208}});
  // Both of these written-out enemies are followed by GivePattern(S1()) under the same test (>= 2,
  // then == 3), so each gets its own copy.
  if (difficulty >= 2)
    PlaceEnemy({.x = 1600, .y = 112, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 31, .hitPoints = 270,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
                .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 22500});
  if (difficulty >= 2) GivePattern(S1());
  if (difficulty == 3)
    PlaceEnemy({.x = 1904, .y = 64, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 31, .hitPoints = 270,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
                .wavePhaseSpeed = 0.029f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 22500});
  if (difficulty == 3) GivePattern(S1());
}

void SetupStage0830() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 2400, 304);
  PlaceTreasure(1, 12, 5, 1488, 400);
  using namespace stages_0800_0890;
  // Object count by difficulty, traced line by line: 3 at 0, 4 at 1 (plus x 2352), 8 at 2 (plus x
  // 2288, 1264, 1808, 1712), and 12 at 3 (plus the four O3).
  if (difficulty >= 2) PlaceObjectAt(O1, {}, {{2288, 320}});
  PlaceObjectAt(O2, {}, {{2320, 320}});
  if (difficulty >= 1) PlaceObjectAt(O1, {}, {{2352, 320}});
  PlaceObjectAt(O2, {}, {{1200, 320}, {1232, 320}});
  if (difficulty >= 2) PlaceObjectAt(O1, {}, {{1264, 320}});
  if (difficulty == 3) PlaceObjectAt(O3, {}, {{976, 416}, {1008, 416}});
  if (difficulty >= 2) PlaceObjectAt(O1, {}, {{1808, 320}, {1712, 320}});
  if (difficulty == 3) PlaceObjectAt(O3, {}, {{1040, 416}, {944, 416}});
  // Two E17, then E18, then the written-out enemy that the pattern goes to. The difficulty-1 E17
  // comes after the pattern, so it cannot take S1.
  PlaceEnemyAt(E17, {}, {{1664, 272}, {1744, 272}});
  PlaceEnemyAt(E18, {}, {{1280, 272}});
  PlaceEnemy({.x = 1584, .y = 112, .kind = 5, .variant = 2, .animDivisor = 6, .aiClass = 31, .hitPoints = 270,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 22500});
  GivePattern(S1());
  if (difficulty >= 1) PlaceEnemyAt(E17, {}, {{2240, 272}});
  // Two E19 side by side, 32 px apart, unconditional.
  PlaceEnemyAt(E19(), {}, {{1376, 384}, {1408, 384}});
}

void SetupStage0840() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 300000, 2752, 336);
  // Eight pickups of kind 5 lie 2 to 3 px apart between x 1049 and 1069, at y 333 or 334.
  PlacePickup(5, 1049, 334);
  PlacePickup(5, 1052, 333);
  PlacePickup(5, 1055, 333);
  PlacePickup(5, 1058, 333);
  PlacePickup(5, 1061, 333);
  PlacePickup(5, 1064, 334);
  PlacePickup(5, 1067, 334);
  PlacePickup(5, 1069, 334);
  using namespace stages_0700_1170;
  // O1 here and C below resolve in stages_0700_1170, the namespace opened above, so this O1 is
  // neither of the O1 constants in this file.
  PlaceObjectAt(O1, {}, {{1008, 422}});
  // The colour course, one colour a step: colours 0, 1, 2, 3 over and over,
  // as the switch turns them solid one at a time. Positions ours: from the
  // ledge the extra lives lie on (x 1024-1151, y 352) up to y 144, over door
  // 0 (x 1920) with its picture left clear, down past the platform right of
  // it, which the door's ledge reaches, and up again, ending above the
  // platform the treasure lies on; no rise steeper than 32 px, no gap wider
  // than 32 px.
  PlaceBlock(C, {.x = 1088, .y = 288, .shape = 23, .frame = 0});
  // Shape advances with frame everywhere in the course: 23 goes with 0, 21 with 1, 25 with 2 and
  // 20 with 3. A block inserted into the course must take the next shape and frame, and the blocks
  // after it then shift by one in both.
  PlaceBlock(C, {.x = 1120, .y = 256, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 1184, .y = 224, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 1248, .y = 192, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 1280, .y = 160, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 1312, .y = 160, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 1376, .y = 160, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 1440, .y = 192, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 1504, .y = 192, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 1536, .y = 224, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 1600, .y = 192, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 1664, .y = 160, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 1696, .y = 144, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 1728, .y = 176, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 1824, .y = 176, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 1888, .y = 208, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 1920, .y = 208, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 1952, .y = 240, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 2048, .y = 256, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 2112, .y = 224, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2144, .y = 192, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 2176, .y = 160, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 2272, .y = 144, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 2336, .y = 160, .shape = 20, .frame = 3});
  PlaceBlock(C, {.x = 2368, .y = 192, .shape = 23, .frame = 0});
  PlaceBlock(C, {.x = 2400, .y = 224, .shape = 21, .frame = 1});
  PlaceBlock(C, {.x = 2496, .y = 224, .shape = 25, .frame = 2});
  PlaceBlock(C, {.x = 2560, .y = 256, .shape = 20, .frame = 3});
  // The last block, at x 2592, closes the run of 29 blocks. Its frame of 0 continues the 0-to-3
  // cycle unbroken from the first block.
  PlaceBlock(C, {.x = 2592, .y = 256, .shape = 23, .frame = 0});
}

void SetupStage0850() {
  SetRoomLimits(640, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1120, 304);
  PlaceTreasure(1, 13, 1000, 2048, 304);
  PlaceTreasure(2, 13, 2433, 2816, 240);
  using namespace stages_0800_0890;
  // The two enemies at x 1056 are alternatives. From difficulty 1 you get variant 3 at y 208 with
  // cycle2 5; at difficulty 0 you get variant 2 at y 176 with cycle2 10. Exactly one is placed at
  // each difficulty, so the following enemies keep the same slots.
  if (difficulty >= 1)
    PlaceEnemy({.x = 1056, .y = 208, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30300});
  if (difficulty >= 1)
    GivePattern({.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 5, .interval = 1,
                 .speed = 5, .angleDeg = -290, .speedAccel = -0.05f, .spin = -6, .accelTime = 40, .firstFrame = 130,
                 .lastFrame = 100000});
  if (difficulty == 0)
    PlaceEnemy({.x = 1056, .y = 176, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30300});
  if (difficulty == 0)
    GivePattern({.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 10, .interval = 1,
                 .speed = 5, .angleDeg = -290, .speedAccel = -0.05f, .spin = -6, .accelTime = 40, .firstFrame = 130,
                 .lastFrame = 100000});
  // E2, E3 and E4 here are ghosts of stages_0800_0890, with phase speeds 0.028, 0.023 and 0.029.
  PlaceEnemyAt(E2, {}, {{1104, 96}});
  PlaceEnemyAt(E3, {}, {{1408, 144}});
  if (difficulty >= 1)
    PlaceEnemy({.x = 1472, .y = 272, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 13, .hitPoints = 300,
                .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3});
  PlaceEnemy({.x = 1664, .y = 272, .kind = 115, .variant = 3, .animDivisor = 6, .aiClass = 7, .hitPoints = 500,
              .solid = 1, .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1,
              .bulletKind = 25900});
  // Pattern kind 32 goes to the enemy of kind 115 placed just above. Its count comes from
  // ByDifficulty(1, 3, 3, 5).
  GivePattern({.patternKind = 32, .count = ByDifficulty(1, 3, 3, 5), .spreadDeg = 160, .onFrames = 60, .cycle = 120,
               .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .speed = 4, .firstFrame = 100,
               .lastFrame = 100000});
  PlaceEnemy({.x = 1824, .y = 272, .kind = 116, .variant = 2, .animDivisor = 6, .aiClass = 11, .hitPoints = 500,
              .solid = 1, .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1,
              .bulletKind = 26200});
  GivePattern({.patternKind = 2, .count = ByDifficulty(1, 3, 3, 5), .spreadDeg = 120, .onFrames = 30, .cycle = 120,
               .period2 = 1, .cycle2 = 5, .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.04f, .spin = -6,
               .accelTime = 40, .firstFrame = 130, .lastFrame = 100000});
  // A ghost written out with phase speed 0.024, a value none of the Ghost constants holds.
  PlaceEnemy({.x = 1936, .y = 128, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  // Difficulty-gated enemies: three from difficulty 1, one more from 2 (x 1536) and one more at 3
  // (x 2720). That makes 7, 10, 11 and 12 enemies at difficulties 0 to 3.
  if (difficulty >= 1)
    PlaceEnemy({.x = 2192, .y = 272, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 12, .hitPoints = 300,
                .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3});
  PlaceEnemyAt(E4, {}, {{2064, 176}});
  if (difficulty >= 1)
    PlaceEnemy({.x = 2512, .y = 272, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 30, .hitPoints = 500,
                .solid = 1, .xSpeed = 3, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1536, .y = 96, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 32, .hitPoints = 300,
                .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 64});
  if (difficulty == 3)
    PlaceEnemy({.x = 2720, .y = 64, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 32, .hitPoints = 400,
                .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 64});
}

void SetupStage0860() {
  // The sixth-place 861 is named back in fifth place by 0861.
  SetRoomLimits(640, 2560, 0, 0, 0, 861);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1616, 272);
  PlaceTreasure(1, 13, 3000, 2464, 208);
  PlacePickup(11, 2304, 304);
  using namespace stages_0800_0890;
  // O4 with an accelTime of 10000000, then two B5 blocks.
  PlaceObjectAt(O4, {}, {{2000, 320}});
  PlaceBlockAt(B5, {}, {{1344, 256}, {1440, 320}});
  // Three turrets (kinds 1120, 1121, 1122), each followed by its own pattern. With cycle 300 and
  // firstFrame 310, 230 and 150, the last one placed starts first and the first one placed starts
  // last.
  PlaceEnemy({.x = 1184, .y = 144, .kind = 1120, .animDivisor = 6, .aiClass = 1, .hitPoints = 300, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11602});
  GivePattern({.patternKind = 1, .count = ByDifficulty(2, 4, 4, 4), .spreadDeg = 360, .onFrames = 40, .cycle = 300,
               .period2 = hardLevel + 4, .cycle2 = 20, .interval = 1, .speed = 5, .speedAccel = -0.05f, .angularVel = 5,
               .spin = 3, .accelTime = 40, .firstFrame = 310, .lastFrame = 100000});
  PlaceEnemy({.x = 1104, .y = 208, .kind = 1121, .animDivisor = 6, .aiClass = 1, .hitPoints = 300, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11603});
  // The int() casts make all four arguments integers like the literal 2. At hardLevel 1 the last
  // three are 5.
  GivePattern({.patternKind = 1, .count = ByDifficulty(2, int(hardLevel) + 4, int(hardLevel) + 4, int(hardLevel) + 4),
               .spreadDeg = 360, .onFrames = 50, .cycle = 300, .period2 = 50, .cycle2 = 50, .interval = 10, .speed = 5,
               .speedAccel = -0.05f, .angularVel = 6, .spin = 3, .accelTime = 40, .firstFrame = 230,
               .lastFrame = 100000});
  PlaceEnemy({.x = 1008, .y = 272, .kind = 1122, .animDivisor = 6, .aiClass = 1, .hitPoints = 300, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11600});
  GivePattern({.patternKind = 1, .count = ByDifficulty(3, 6, 6, 6), .spreadDeg = 360, .onFrames = 20, .cycle = 300,
               .period2 = hardLevel + 4, .cycle2 = 20, .interval = 1, .speed = 5, .speedAccel = -0.05f, .angularVel = 3,
               .spin = 3, .accelTime = 40, .firstFrame = 150, .lastFrame = 100000});
  // Each E20 here and in 0861 is followed by GivePattern(S2()) under the same difficulty >= 1
  // test.
  if (difficulty >= 1) PlaceEnemyAt(E20, {}, {{1888, 64}});
  if (difficulty >= 1) GivePattern(S2());
  PlaceEnemyAt(E18, {}, {{2448, 176}});
  PlaceEnemyAt(E19(), {}, {{1680, 224}, {1712, 224}});
  if (difficulty >= 1)
    PlaceEnemy({.x = 1744, .y = 192, .kind = 3, .animDivisor = 8, .aiClass = 1, .hitPoints = 450, .solid = 1,
                .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
  if (difficulty >= 1) PlaceEnemyAt(E20, {}, {{2000, 96}});
  if (difficulty >= 1) GivePattern(S2());
  // Three S3 holders: E21 at x 1472 from difficulty 1, then the written-out variant at 1936 and
  // E21 at 2368 from difficulty 2. Each is followed by S3 under its own test.
  if (difficulty >= 1) PlaceEnemyAt(E21, {}, {{1472, 224}});
  if (difficulty >= 1) GivePattern(S3);
  if (difficulty >= 2)
    PlaceEnemy({.x = 1936, .y = 240, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 31, .hitPoints = 170,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.009f,
                .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 30403});
  if (difficulty >= 2) GivePattern(S3);
  if (difficulty >= 2) PlaceEnemyAt(E21, {}, {{2368, 304}});
  if (difficulty >= 2) GivePattern(S3);
}

void SetupStage0861() {
  // The fifth-place 860 pairs with 0860's sixth-place 861.
  SetRoomLimits(640, 2560, 0, 0, 860, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2222, 848, 400);
  using namespace stages_0800_0890;
  // Four O4 placed right to left, the last one 32 px higher at y 352.
  PlaceObjectAt(O4, {}, {{2192, 384}, {1904, 384}, {1680, 384}, {1456, 352}});
  if (difficulty >= 1) PlaceEnemyAt(E21, {}, {{2736, 224}});
  if (difficulty >= 1) GivePattern(S3);
  // Thirteen ground enemies: five E22, two E12, then six E22 stepping up from y 352 to 256. The
  // order fixes their slots.
  PlaceEnemyAt(E22, {}, {{2240, 384}, {1728, 384}, {1760, 384}, {1792, 384}, {1824, 384}});
  PlaceEnemyAt(E12, {}, {{2016, 160}, {1376, 320}});
  PlaceEnemyAt(E22, {}, {{1216, 352}, {1184, 352}, {1152, 320}, {1120, 320}, {1088, 256}, {1056, 256}});
  // Two E20, each followed by its own S2() under difficulty >= 1.
  if (difficulty >= 1) PlaceEnemyAt(E20, {}, {{1568, 112}});
  if (difficulty >= 1) GivePattern(S2());
  if (difficulty >= 1) PlaceEnemyAt(E20, {}, {{1264, 80}});
  if (difficulty >= 1) GivePattern(S2());
}

void SetupStage0870() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 777, 1024, 336);
  PlacePickup(6, 2352, 112);
  using namespace stages_0800_0890;
  // The first five blocks alternate cyclePhase 20, 80, 20, 80, 50 in a 120-frame cycle, so
  // neighbours with 20 and 80 are 60 frames apart, half the cycle.
  PlaceBlock({.x = 832, .y = 288, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2, .phaseSpeed = 0.05f});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 100, .cyclePhase = 20});
  PlaceBlockAt(B6, {}, {{928, 288}});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 100, .cyclePhase = 80});
  PlaceBlock({.x = 1088, .y = 336, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2, .phaseSpeed = 0.04f});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 100, .cyclePhase = 20});
  PlaceBlockAt(B6, {}, {{1216, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 100, .cyclePhase = 80});
  PlaceBlock({.x = 1152, .y = 320, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.2f,
              .phaseSpeed = 0.06f});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 100, .cyclePhase = 50});
  PlaceBlock({.x = 1456, .y = 384, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2, .amplitudeY = 2,
              .phaseSpeed = 0.03f, .orbitMode = 1, .frame = 1});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 100, .cyclePhase = 20});
  PlaceBlock({.x = 1792, .y = 384, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 3, .amplitudeY = 3,
              .phaseSpeed = 0.05f, .orbitMode = 1, .frame = 1});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 100, .cyclePhase = 80});
  PlaceBlock({.x = 1632, .y = 240, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = -2, .amplitudeY = -2,
              .phaseSpeed = 0.03f, .orbitMode = 1, .frame = 1});
  PlaceBlock({.x = 2144, .y = 352, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2, .phaseSpeed = 0.05f,
              .frame = 1});
  // Phases 230, 150 and 70 in a 240-frame cycle, each 80 apart, a third of the cycle.
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 110, .cyclePhase = 230});
  PlaceBlock({.x = 2176, .y = 256, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.2f, .phaseSpeed = 0.06f,
              .frame = 1});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 110, .cyclePhase = 150});
  PlaceBlock({.x = 2208, .y = 160, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.4f, .phaseSpeed = 0.07f,
              .frame = 1});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 110, .cyclePhase = 70});
  // Four B1 blocks at difficulty 0 only. They come after the last GiveCycle and take no cycle.
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1056, 448}, {1376, 448}, {1792, 448}, {2080, 448}});
  // E2, E3, E5, E6 and E16 are Ghost constants of stages_0800_0890. The enemy count is 0 at
  // difficulties 0 and 1, 5 at 2 and 6 at 3.
  if (difficulty >= 2) PlaceEnemyAt(E6, {}, {{1008, 112}});
  if (difficulty >= 2) PlaceEnemyAt(E2, {}, {{1264, 144}});
  if (difficulty >= 2) PlaceEnemyAt(E3, {}, {{1552, 176}});
  if (difficulty >= 2) PlaceEnemyAt(E16, {}, {{1792, 96}});
  if (difficulty == 3)
    PlaceEnemy({.x = 1280, .y = 240, .kind = 19, .animDivisor = 6, .aiClass = 1, .hitPoints = 340, .solid = 1,
                .xSpeed = 3, .maxXSpeed = 20, .maxYSpeed = 60, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 22500});
  // Pattern speed is 4 * difficultyFactor. The enemy before it and the pattern share the
  // difficulty == 3 test.
  if (difficulty == 3)
    GivePattern({.patternKind = 2, .count = 3, .spreadDeg = 360, .onFrames = 3, .cycle = 60, .period2 = 30,
                 .cycle2 = 30, .interval = 3, .speed = 4 * difficultyFactor, .firstFrame = 150, .lastFrame = 100000});
  if (difficulty >= 2) PlaceEnemyAt(E5, {}, {{2256, 224}});
}

void SetupStage0880() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  // darkRoom is set after BeginStage, in the set-up order.
  darkRoom = 1;
  PlaceTreasure(0, 15, 50000, 704, 272);
  PlacePickup(6, 912, 144);
  using namespace stages_0700_1170;
  // B1 here resolves in stages_0700_1170, so its values are set there and not in this file.
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1056, 416}});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{720, 352}});
}

void SetupStage0890() {
  SetRoomLimits(0, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  // Five treasures, indices 0 to 4, the most of any room in this file.
  PlaceTreasure(0, 13, 3000, 784, 144);
  PlaceTreasure(1, 14, 5000, 1360, 208);
  PlaceTreasure(2, 14, 7000, 1712, 400);
  PlaceTreasure(3, 14, 10000, 2192, 144);
  PlaceTreasure(4, 15, 50000, 2384, 304);
  using namespace stages_0800_0890;
  // Block count: 8 at difficulty 0, 1 at difficulty 1 (x 2400), none at 2 and 3.
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{912, 448}});
  if (difficulty == 0) PlaceBlockAt(B7, {}, {{1184, 448}});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1440, 416}});
  if (difficulty == 0) PlaceBlockAt(B3, {}, {{1728, 448}});
  if (difficulty == 0) PlaceBlockAt(B7, {}, {{1952, 384}, {2144, 288}, {2272, 416}});
  if (difficulty <= 1) PlaceBlockAt(B3, {}, {{2400, 416}});
}

void SetupStage0900() {
  // The third-place 901 is named back in fourth place by 0901.
  SetRoomLimits(640, 1280, 901, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2100, 1520, 304);
  using namespace stages_0900_0960;
  // Pattern count 1 + 2 * difficulty and spreadDeg 120 + 20 * difficulty: 1 over 120 degrees at
  // difficulty 0, 7 over 180 at difficulty 3. onFrames, cycle, period2 and cycle2 are all 1.
  PlaceEnemy({.x = 1056, .y = 304, .kind = 13, .animDivisor = 6, .aiClass = 13, .hitPoints = 800, .solid = 1,
              .xSpeed = 3, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 53, .bulletKind = 23803});
  GivePattern({.patternKind = 2, .count = 1 + 2 * difficulty, .spreadDeg = 120 + 20 * difficulty, .onFrames = 1,
               .cycle = 1, .period2 = 1, .cycle2 = 1, .speed = 4, .accelTime = 500, .firstFrame = 120,
               .lastFrame = 100000});
  if (difficulty >= 1)
    PlaceEnemy({.x = 1376, .y = 304, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 350,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11503});
  // period2 is 10 + 4 * hardLevel: 10 at hardLevel 0 and 14 at hardLevel 1. The expiry fields set
  // expiryShotType 11503, the same number as this enemy's bulletKind.
  if (difficulty >= 1)
    GivePattern({.patternKind = 1, .count = 3, .spreadDeg = 360, .onFrames = 20, .cycle = 180,
                 .period2 = 10 + 4 * hardLevel, .cycle2 = 20, .interval = 2, .speed = 4 * difficultyFactor,
                 .speedAccel = -0.1f, .spin = 3, .accelTime = 40, .firstFrame = 50, .expiryKind = 2, .expiryCount = 1,
                 .expiryCycle = 100, .expirySpeedAccel = 0.1f, .expiryAccelTime = 40, .expiryShotType = 11503});
  // Four written-out ghosts from difficulty 2. The one at x 1360 is the only one with a negative
  // waveAmplitudeX.
  if (difficulty >= 2)
    PlaceEnemy({.x = 1616, .y = 96, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.028f,
                .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1360, .y = 144, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                .maxYSpeed = 11, .waveAmplitudeX = -3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.023f,
                .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1136, .y = 160, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.025f,
                .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy({.x = 912, .y = 112, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.021f,
                .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  // Unconditional, so the enemy count is 2 at difficulty 0, 3 at 1, and 7 at 2 and 3.
  PlaceEnemy({.x = 1440, .y = 256, .kind = 3, .animDivisor = 8, .aiClass = 3, .hitPoints = 450, .solid = 1,
              .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
}

void SetupStage0901() {
  // 902 in third place and 900 in fourth, each named back by its partner room.
  SetRoomLimits(640, 640, 902, 900, 0, 0);
  BeginStage();
  using namespace stages_0900_0960;
  // players[0].header.x decides both x and hitPoints. A player at x 800 gets the enemy at 1184
  // with 500 hit points; a player at 1000 gets it at 704 with 800.
  PlaceEnemy({.x = (players[0].header.x < 960 ? 1184 : 704), .y = 272, .kind = 14, .animDivisor = 4, .aiClass = 7,
              .hitPoints = (players[0].header.x < 960 ? 500 : 800), .solid = 1, .xSpeed = 2, .maxXSpeed = 60,
              .maxYSpeed = 11, .yAccel = 0.3f, .edgeRule = 1, .bulletKind = 11501});
  // period2 and spin both come from ByDifficulty. spin goes 36, 18, 18, 15 while period2 goes 10,
  // 20, 20, 24.
  GivePattern({.patternKind = 11, .count = 1, .onFrames = 240, .cycle = 360, .period2 = ByDifficulty(10, 20, 20, 24),
               .cycle2 = 120, .interval = 1, .param1 = 3, .param2 = 0.2f, .speed = 2, .speedAccel = 0.07f,
               .spin = ByDifficulty(36, 18, 18, 15), .accelTime = 70, .firstFrame = 50, .expiryCount = 1,
               .expirySpreadDeg = 360, .expiryCycle = 100, .expirySpeedAccel = 0.05f, .expiryAccelTime = 100,
               .expiryShotType = 11500});
}

void SetupStage0902() {
  // Room 901 appears in fourth place, the partner of 0901's third-place 902.
  SetRoomLimits(640, 640, 0, 901, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3400, 992, 304);
  // This room places nothing else.
}

void SetupStage0910() {
  // The fourth-place 911 is named back in third place by 0911.
  SetRoomLimits(640, 640, 0, 911, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 10, 1136, 336);
  PlaceTreasure(1, 12, 30, 1200, 336);
  PlacePickup(11, 1056, 240);
  using namespace stages_0900_0960;
  // Seven B1 blocks climb 32 px right and about 32 px up per step, from (800, 448) to (992, 254).
  // Each step's cyclePhase is 20 less, from 190 to 70, in a 200-frame cycle.
  PlaceBlockAt(B1, {}, {{800, 448}});
  GiveCycle({.cycleMode = 1, .cycleLength = 200, .visibleLength = 50, .cyclePhase = 190});
  PlaceBlockAt(B1, {}, {{832, 416}});
  GiveCycle({.cycleMode = 1, .cycleLength = 200, .visibleLength = 50, .cyclePhase = 170});
  PlaceBlockAt(B1, {}, {{864, 384}});
  GiveCycle({.cycleMode = 1, .cycleLength = 200, .visibleLength = 50, .cyclePhase = 150});
  PlaceBlockAt(B1, {}, {{896, 352}});
  GiveCycle({.cycleMode = 1, .cycleLength = 200, .visibleLength = 50, .cyclePhase = 130});
  PlaceBlockAt(B1, {}, {{928, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 200, .visibleLength = 50, .cyclePhase = 110});
  PlaceBlockAt(B1, {}, {{960, 288}});
  GiveCycle({.cycleMode = 1, .cycleLength = 200, .visibleLength = 50, .cyclePhase = 90});
  PlaceBlockAt(B1, {}, {{992, 254}});
  GiveCycle({.cycleMode = 1, .cycleLength = 200, .visibleLength = 50, .cyclePhase = 70});
}

void SetupStage0911() {
  // The third-place 910 pairs with 0910's fourth-place 911.
  SetRoomLimits(640, 1920, 910, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 700, 1072, 64);
  PlaceTreasure(1, 13, 3500, 1392, 16);
  PlaceTreasure(2, 14, 5600, 1600, 336);
  using namespace stages_0900_0960;
  PlaceEnemy({.x = 1216, .y = 144, .kind = 9, .animDivisor = 6, .aiClass = 7, .hitPoints = 500, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 31602});
  // count 11 + 8 * difficulty: 11, 19, 27 and 35 at difficulties 0 to 3, over 360 degrees.
  GivePattern({.patternKind = 2, .count = 11 + 8 * difficulty, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
               .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 6, .speedAccel = -0.1f, .accelTime = 40,
               .lastFrame = 100000});
  PlaceEnemy({.x = 1280, .y = 80, .kind = 8, .animDivisor = 6, .aiClass = 10, .hitPoints = 600, .solid = 1, .xSpeed = 3,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 41});
  // Alternatives at x 1040. From difficulty 1 the enemy has a bulletKind and a pattern; at
  // difficulty 0 it has neither. Either way one enemy is placed there.
  if (difficulty >= 1)
    PlaceEnemy({.x = 1040, .y = 304, .kind = 96, .variant = 1, .animDivisor = 6, .aiClass = 26, .hitPoints = 300,
                .solid = 1, .xSpeed = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1,
                .bulletKind = 10203});
  if (difficulty >= 1)
    GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 130, .onFrames = 60, .cycle = 120, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 4, .lastFrame = 100000});
  if (difficulty == 0)
    PlaceEnemy({.x = 1040, .y = 304, .kind = 96, .variant = 1, .animDivisor = 6, .aiClass = 26, .hitPoints = 300,
                .solid = 1, .xSpeed = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1});
}

void SetupStage0920() {
  SetRoomLimits(0, 1920, 0, 921, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 1088, 368);
  PlacePickup(2, 832, 240);
  PlacePickup(11, 960, 304);
  using namespace stages_0900_0960;
  // The enemy and its pattern both test the player's x at set-up. A player at x 1500 gets both; a
  // player at 1700 gets neither, and the enemy at x 1696 then comes first.
  if (players[0].header.x < 1600) PlaceEnemyAt(E1, {}, {{1280, 304}});
  // count 1 + 2 * hardLevel, so 1 or 3. No speed is set.
  if (players[0].header.x < 1600)
    GivePattern({.patternKind = 2, .count = 1 + 2 * hardLevel, .spreadDeg = 120, .onFrames = 10, .cycle = 210,
                 .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70, .lastFrame = 100000});
  PlaceEnemy({.x = 1696, .y = 304, .kind = 131, .variant = 1, .animDivisor = 6, .aiClass = 8, .hitPoints = 600,
              .solid = 1, .xSpeed = 3, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.6f, .edgeRule = 3});
  // Three E2() walkers 32 px apart, unconditional.
  PlaceEnemyAt(E2(), {}, {{1600, 320}, {1568, 320}, {1536, 320}});
  // This enemy and the S1() pattern after it pass the same player test.
  if (players[0].header.x < 1600)
    PlaceEnemy({.x = 2064, .y = 304, .kind = 4, .variant = 6, .animDivisor = 6, .aiClass = 27, .hitPoints = 800,
                .solid = 1, .xSpeed = 2 + 0.5f * hardLevel, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                .edgeRule = 3, .stunRule = 10, .bulletKind = 30403});
  if (players[0].header.x < 1600) GivePattern(S1());
  PlaceEnemy({.x = 1936, .y = 304, .kind = 5, .variant = 1, .animDivisor = 6, .aiClass = 2, .hitPoints = 200,
              .solid = 1, .xSpeed = 2 + 0.5f * hardLevel, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
              .edgeRule = 1});
  PlaceEnemy({.x = 1808, .y = 304, .kind = 5, .animDivisor = 6, .aiClass = 7, .hitPoints = 200, .solid = 1, .xSpeed = 2,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy({.x = 1472, .y = 288, .kind = 3, .animDivisor = 8, .aiClass = 1, .hitPoints = 450, .solid = 1,
                .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
}

void SetupStage0921() {
  // The boss-room rule is applied first, before SetRoomLimits and BeginStage, in the set-up order.
  ApplyBossRoomRule(8);
  SetRoomLimits(640, 640, 920, 922, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 313.6f, .kind = ENEMY_KIND_PRISK, .hitPoints = 4600};
  PlaceBoss(BOSS);
}

void SetupStage0922() {
  // The third-place 921 pairs with 0921's fourth-place 922.
  SetRoomLimits(640, 1280, 921, 0, 0, 0);
  BeginStage();
  // This room places nothing else.
}

void SetupStage0930() {
  // The fourth-place 931 is named back by 0931.
  SetRoomLimits(0, 1920, 0, 931, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 688, 112);
  using namespace stages_0900_0960;
  // Two floaters with matching patterns: count 5 + 2 * difficulty and spreadDeg 80 + 20 *
  // difficulty, so 5 over 80 degrees up to 11 over 140. They start at firstFrame 100 and 150.
  PlaceEnemy({.x = 1312, .y = 240, .kind = 4, .variant = 6, .animDivisor = 6, .aiClass = 31, .hitPoints = 370,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.007f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 22800});
  GivePattern({.patternKind = 2, .count = 5 + 2 * difficulty, .spreadDeg = 80 + 20 * difficulty, .onFrames = 60,
               .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 100,
               .lastFrame = 100000});
  PlaceEnemy({.x = 1856, .y = 240, .kind = 4, .variant = 6, .animDivisor = 6, .aiClass = 31, .hitPoints = 370,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.71f, .wavePhaseSpeed = 0.011f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 22800});
  GivePattern({.patternKind = 2, .count = 5 + 2 * difficulty, .spreadDeg = 80 + 20 * difficulty, .onFrames = 60,
               .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150,
               .lastFrame = 100000});
  // E1 with the pattern used in 0920, but spreadDeg 90 instead of 120. Both are behind difficulty
  // >= 1.
  if (difficulty >= 1) PlaceEnemyAt(E1, {}, {{736, 144}});
  if (difficulty >= 1)
    GivePattern({.patternKind = 2, .count = 1 + 2 * hardLevel, .spreadDeg = 90, .onFrames = 10, .cycle = 210,
                 .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70, .lastFrame = 100000});
  PlaceEnemy({.x = 2224, .y = 32, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 31, .hitPoints = 370,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 22500});
  // count 11 + 2 * difficulty: 11 to 17 over 360 degrees. The second floater's copy, from
  // difficulty 1, starts at firstFrame 70 instead of 30.
  GivePattern({.patternKind = 1, .count = 11 + 2 * difficulty, .spreadDeg = 360, .onFrames = 20, .cycle = 180,
               .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.02f, .spin = 3,
               .accelTime = 40, .firstFrame = 30, .lastFrame = 100000});
  if (difficulty >= 1)
    PlaceEnemy({.x = 2368, .y = 96, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 31, .hitPoints = 370,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1,
                .wavePhaseSpeed = 0.021f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 22500});
  if (difficulty >= 1)
    GivePattern({.patternKind = 1, .count = 11 + 2 * difficulty, .spreadDeg = 360, .onFrames = 20, .cycle = 180,
                 .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.02f, .spin = 3,
                 .accelTime = 40, .firstFrame = 70, .lastFrame = 100000});
  // Four E3() in two pairs and three E4. Being last, they do not change which enemy any pattern
  // goes to.
  PlaceEnemyAt(E3(), {}, {{1072, 192}, {1104, 192}, {2064, 192}, {2096, 192}});
  PlaceEnemyAt(E4, {}, {{848, 80}, {2000, 128}, {976, 128}});
}

void SetupStage0931() {
  // The third-place 930 pairs with 0930's fourth-place 931.
  SetRoomLimits(640, 2560, 930, 0, 0, 0);
  BeginStage();
  using namespace stages_0900_0960;
  // Two enemies with patterns, each behind the player test x < 1600. The first gets S1(), the
  // second a written-out pattern.
  if (players[0].header.x < 1600)
    PlaceEnemy({.x = 1232, .y = 304, .kind = 4, .variant = 6, .animDivisor = 6, .aiClass = 27, .hitPoints = 500,
                .solid = 1, .xSpeed = 2 + 0.5f * hardLevel, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                .edgeRule = 3, .stunRule = 10, .bulletKind = 30403});
  if (players[0].header.x < 1600) GivePattern(S1());
  if (players[0].header.x < 1600)
    PlaceEnemy({.x = 1392, .y = 272, .kind = 5, .variant = 7, .animDivisor = 6, .aiClass = 1, .hitPoints = 400,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22500});
  if (players[0].header.x < 1600)
    GivePattern({.patternKind = 1, .count = 4, .spreadDeg = 360, .onFrames = 60, .cycle = 120, .period2 = hardLevel + 5,
                 .cycle2 = 20, .interval = 1, .speed = 5, .speedAccel = -0.05f, .spin = 3, .accelTime = 40,
                 .firstFrame = 50, .lastFrame = 100000});
  // E5 with S2 always, and a second E5 with S2 from difficulty 1.
  PlaceEnemyAt(E5, {}, {{1824, 128}});
  GivePattern(S2);
  if (difficulty >= 1) PlaceEnemyAt(E5, {}, {{2256, 32}});
  if (difficulty >= 1) GivePattern(S2);
  // E6 count, traced: 1 at difficulty 0, 3 at 1, 6 at 2 and 7 at 3.
  if (difficulty >= 1) PlaceEnemyAt(E6, {}, {{1696, 80}});
  if (difficulty >= 2) PlaceEnemyAt(E6, {}, {{1952, 96}});
  PlaceEnemyAt(E6, {}, {{2160, 48}});
  if (difficulty >= 1) PlaceEnemyAt(E6, {}, {{1600, 112}});
  if (difficulty >= 2) PlaceEnemyAt(E6, {}, {{2064, 160}, {2224, 160}});
  if (difficulty == 3) PlaceEnemyAt(E6, {}, {{1536, 176}});
}

void SetupStage0940() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2944, 368);
  using namespace stages_0900_0960;
  // O1 here is kind 32100 with motionMode 40: four of them, six from difficulty 1.
  PlaceObjectAt(O1, {}, {{2672, 384}, {2704, 384}, {2736, 384}, {2768, 384}});
  if (difficulty >= 1) PlaceObjectAt(O1, {}, {{2800, 384}, {2832, 384}});
  // At difficulty 0 an extra fixed block fills the gap between the B2 blocks at x 1888 and 2064.
  if (difficulty == 0) PlaceBlock({.x = 2032, .y = 256, .shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f});
  // The first six B2 blocks alternate cyclePhase 20 and 60 in an 80-frame cycle, 40 apart, half
  // the cycle.
  PlaceBlockAt(B2, {}, {{1408, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 80, .visibleLength = 40, .cyclePhase = 20});
  PlaceBlockAt(B2, {}, {{1504, 416}});
  GiveCycle({.cycleMode = 1, .cycleLength = 80, .visibleLength = 40, .cyclePhase = 60});
  PlaceBlockAt(B2, {}, {{1600, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 80, .visibleLength = 40, .cyclePhase = 20});
  PlaceBlockAt(B2, {}, {{1696, 224}});
  GiveCycle({.cycleMode = 1, .cycleLength = 80, .visibleLength = 40, .cyclePhase = 60});
  PlaceBlockAt(B2, {}, {{1792, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 80, .visibleLength = 40, .cyclePhase = 20});
  PlaceBlockAt(B2, {}, {{1888, 256}});
  GiveCycle({.cycleMode = 1, .cycleLength = 80, .visibleLength = 40, .cyclePhase = 60});
  PlaceBlockAt(B2, {}, {{2064, 256}});
  // visibleLength is 29 - 3 * difficulty: 29, 26, 23 and 20 at difficulties 0 to 3.
  GiveCycle({.cycleMode = 1, .cycleLength = 60, .visibleLength = 29 - 3 * difficulty, .cyclePhase = 30});
  // The last three use a 60-frame cycle with phases 10, 40, 10, 30 apart, half the cycle.
  PlaceBlockAt(B2, {}, {{2240, 256}});
  GiveCycle({.cycleMode = 1, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 10});
  PlaceBlockAt(B2, {}, {{2336, 288}});
  GiveCycle({.cycleMode = 1, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 40});
  PlaceBlockAt(B2, {}, {{2432, 320}});
  GiveCycle({.cycleMode = 1, .cycleLength = 60, .visibleLength = 30, .cyclePhase = 10});
  PlaceEnemy({.x = 1232, .y = 272, .kind = 5, .variant = 6, .animDivisor = 7, .aiClass = 1, .hitPoints = 500,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22800});
  // onFrames is 30 + 30 * hardLevel, so 30 or 60. speed is 3 * difficultyFactor.
  GivePattern({.patternKind = 1, .count = 5, .spreadDeg = 90, .onFrames = 30 + 30 * hardLevel, .cycle = 150,
               .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 3 * difficultyFactor, .angleDeg = 180,
               .speedAccel = -0.075f, .accelTime = 40, .firstFrame = 110, .expiryKind = 1, .expiryCount = 1,
               .expiryCycle = 170, .expirySpeed = 4, .expiryAccelTime = 40, .expiryShotType = 22800});
  PlaceEnemy({.x = 1200, .y = 80, .kind = 4, .variant = 6, .animDivisor = 6, .aiClass = 34, .hitPoints = 170,
              .xSpeed = 0.4f, .ySpeed = 0.3f, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 4, .bulletKind = 30203});
  // Pattern kind 32 with count 5 + 2 * difficulty and spreadDeg 80 + 20 * difficulty. It goes to
  // the enemy at x 1200 placed just above.
  GivePattern({.patternKind = 32, .count = 5 + 2 * difficulty, .spreadDeg = 80 + 20 * difficulty, .onFrames = 100,
               .cycle = 200, .period2 = 25, .cycle2 = 50, .interval = 4, .param1 = 2, .param2 = 12, .aimMode = -1,
               .speed = 3.5f, .firstFrame = 110, .lastFrame = 100000});
}

void SetupStage0950() {
  // All four exits are 0 here.
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1248, 240);
  using namespace stages_0900_0960;
  // Object count: none at difficulty 0, 4 at 1 and 6 at 2 and 3.
  if (difficulty >= 1) PlaceObjectAt(O2, {}, {{1776, 288}});
  if (difficulty >= 1) PlaceObjectAt(O3, {}, {{1776, 192}, {2416, 96}});
  if (difficulty >= 2) PlaceObjectAt(O3, {}, {{2544, 128}});
  if (difficulty >= 1) PlaceObjectAt(O2, {}, {{2416, 192}});
  if (difficulty >= 2) PlaceObjectAt(O2, {}, {{2544, 224}});
  // E7() is placed 8 times, 9 from difficulty 1. E8 is placed 14 times, 16 from difficulty 1.
  PlaceEnemyAt(E7(), {}, {{1008, 352}, {1072, 224}});
  if (difficulty >= 1) PlaceEnemyAt(E7(), {}, {{1152, 128}});
  PlaceEnemyAt(E7(), {}, {{1392, 352}, {2144, 256}, {2928, 288}, {2128, 352}, {2752, 192}});
  PlaceEnemyAt(E8, {}, {{1248, 128}, {1472, 352}});
  if (difficulty >= 1) PlaceEnemyAt(E8, {}, {{1536, 352}});
  PlaceEnemyAt(E8, {}, {{1600, 352}, {928, 320}, {1920, 160}});
  if (difficulty >= 1) PlaceEnemyAt(E8, {}, {{1984, 160}});
  PlaceEnemyAt(E8, {}, {{2048, 160}, {2240, 256}, {2176, 256}, {2688, 96}, {2752, 96}, {2816, 96}, {2912, 192},
                        {2976, 192}, {3040, 192}});
  PlaceEnemyAt(E7(), {}, {{2864, 192}});
}

void SetupStage0960() {
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 60000, 2016, 176);
  using namespace stages_0900_0960;
  // The object shares x 2016 with the treasure. Its kind comes from ByDifficulty, with one value
  // at difficulty 0 and another at 1 to 3.
  PlaceObject({.x = 2016, .y = 390, .accelTime = 100000, .kind = ByDifficulty(34653, 34643, 34643, 34643)});
  // Twenty-three blocks with no cycles, so their order only matters for the slots of other blocks.
  PlaceBlockAt(B3, {}, {{1120, 160}});
  PlaceBlockAt(B4, {}, {{1248, 192}});
  PlaceBlockAt(B5, {}, {{1376, 128}});
  PlaceBlockAt(B6, {}, {{1344, 192}});
  PlaceBlockAt(B3, {}, {{1440, 256}});
  PlaceBlockAt(B4, {}, {{1536, 320}});
  PlaceBlockAt(B5, {}, {{1632, 256}});
  PlaceBlockAt(B6, {}, {{1568, 160}});
  PlaceBlockAt(B3, {}, {{1696, 96}});
  PlaceBlockAt(B4, {}, {{1824, 160}});
  PlaceBlockAt(B3, {}, {{2176, 160}});
  PlaceBlockAt(B4, {}, {{2336, 96}});
  PlaceBlockAt(B5, {}, {{2336, 224}});
  PlaceBlockAt(B6, {}, {{2304, 128}});
  PlaceBlockAt(B3, {}, {{2464, 224}});
  PlaceBlockAt(B4, {}, {{2528, 160}});
  PlaceBlockAt(B5, {}, {{2560, 64}});
  PlaceBlockAt(B6, {}, {{2496, 64}});
  PlaceBlockAt(B3, {}, {{2624, 96}});
  PlaceBlockAt(B4, {}, {{2720, 160}});
  PlaceBlockAt(B5, {}, {{2880, 352}});
  PlaceBlockAt(B6, {}, {{2976, 256}});
  PlaceBlockAt(B3, {}, {{2848, 160}});
  // Two enemies of kind 4 with 5200 hit points each, 64 px apart on y 368, differing in variant.
  PlaceEnemy({.x = 1968, .y = 368, .kind = 4, .animDivisor = 6, .aiClass = 7, .hitPoints = 5200, .solid = 1,
              .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1});
  PlaceEnemy({.x = 2032, .y = 368, .kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 7, .hitPoints = 5200,
              .solid = 1, .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1});
}
