// Rooms of areas 140 to 156 (stages 1400 to 1561): pendulums, launchers,
// fountains, moving-block fields and the boss room of member 12.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure, one-per-stage pickups, blocks, enemies
// and stage objects in the rooms' order, which decides the pool slots.
// Enemy positions are ours, fitted to the rooms' maps; spikes, launchers,
// fountains and blocks stand where the rooms put them.
#include "stages/rooms_1300_2202.h"

#include "enemy/spawn.h"
#include "stages/character_volleys.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "world/enemy_record.h"
#include "world/player_record.h"
#include "world/room.h"

namespace {

// Areas 140 to 144 (stages 1400 to 1440): pendulums, launchers, fountains,
// laser fairies, a ladder of appearing blocks and belts. A pattern or an
// enemy whose values follow the difficulty is built as the room is set up.
namespace stages_1400_1440 {

// A fixed pattern, so it is a constexpr object whose address E2 keeps in .pattern, and E4 keeps it
// through Over. Patterns whose numbers read difficulty, hardLevel or difficultyFactor cannot be
// constexpr, so they are functions and go in .livePattern instead. Its firstFrame of 100 matches
// P2's.
constexpr PatternValues P1 = {.patternKind = 2, .count = 1, .spreadDeg = 1.0f, .onFrames = 40, .cycle = 100,
                              .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 4.0f,
                              .firstFrame = 100, .lastFrame = 100000};
// Held by address in E15 and, through Over, in E17. It sets no firstFrame, unlike P1 and most of
// the functions below. Its spreadDeg is 120.
constexpr PatternValues P4 = {.patternKind = 2, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120,
                              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4.0f, .lastFrame = 100000};

// The count follows the difficulty: 2 * difficulty + 4 gives 4 shots over the full 360 degrees at
// difficulty 0 and 10 at difficulty 3. The start speed is 4 scaled by difficultyFactor and falls
// by 0.2 a step for accelTime 10. E8 holds it as its livePattern.
PatternValues P2() {
  return {.patternKind = 1, .count = 2 * difficulty + 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 80,
          .period2 = 1, .cycle2 = 40, .interval = 1, .speed = difficultyFactor * 4.0, .speedAccel = -0.2f,
          .accelTime = 10, .firstFrame = 100, .lastFrame = 100000};
}
// Six shots in a ring that spin by 3. period2 is int(hardLevel) + 5, and int() truncates toward
// zero, so a hardLevel of 0.9 still gives 5 and 1.0 gives 6. It is E9's livePattern.
PatternValues P3() {
  return {.patternKind = 1, .count = 6, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 100,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// A 70-degree spread at angle 90, with speed 5.8 scaled by difficultyFactor, a small yAccel and a
// slow speedAccel. E16 holds it directly, and P10 builds on it.
PatternValues P5() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 70.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 2, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 90.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// Lasers (speed 0): one a volley, three at difficulty 3.
PatternValues P6() {
  // int(-0.5 * hardLevel) truncates toward zero, so the count is 1 while hardLevel is below 2. It
  // becomes 3 from 2 up to below 4: for example, -0.5 * 3 = -1.5 truncates to -1, and 1 - 2 * (-1)
  // = 3. The pattern sets no speed, which is why the comment above calls these lasers.
  return {.patternKind = 2, .count = 1 - 2 * int(-0.5 * hardLevel), .spreadDeg = 90.0f, .onFrames = 10,
          .cycle = 210, .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 130,
          .lastFrame = 100000};
}
// P7, P8 and P9 copy P6 with firstFrame set to 70, 90 and 110 instead of 130. This staggers the
// laser fairies of 1420 by 20 frames each: E20 fires first, then E21 and E22, and E19 last.
PatternValues P7() { return Over(P6(), {.firstFrame = 70}); }
PatternValues P8() { return Over(P6(), {.firstFrame = 90}); }
PatternValues P9() { return Over(P6(), {.firstFrame = 110}); }
// onFrames grows by 6 per difficulty step, from 20 at difficulty 0 to 38 at difficulty 3;
// everything else is P5's. E23 holds it.
PatternValues P10() { return Over(P5(), {.onFrames = 6 * difficulty + 20}); }
// The same shape of pattern as P5, but with a 30-degree spread, cycle2 of 10 and angle 70. E24
// holds it. The same numbers return as P2 of the next two namespaces.
PatternValues P11() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 30.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 10, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 70.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}

// A pendulum's rope: active at once, never hit, harmless; it swings with its
// block (the same phase speed).
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_PENDULUM, .animDivisor = 1, .aiClass = 1, .hitPoints = 90000,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .wavePhaseSpeed = 0.03f};
// The flier of 1400, placed once at a fixed spot. It drifts by xSpeed 0.7 and ySpeed 0.3, is not
// solid, and keeps P1 by address. E4 is built from it.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 34,
                            .hitPoints = 300, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60.0f,
                            .maxYSpeed = 100.0f, .edgeRule = 4, .bulletKind = 11502, .pattern = &P1};
// A wave flier with no bulletKind and no pattern set. Stage 1400 places up to five of these, at
// positions that grow with the difficulty.
constexpr EnemyValues E3 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 31,
                            .hitPoints = 100, .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f,
                            .waveAmplitudeY = 2.0f, .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
// E2 with only variant and bulletKind changed. It is placed in 1400 only from difficulty 2.
constexpr EnemyValues E4 = Over(E2, {.variant = 4, .bulletKind = 30400});
// The walker of 1401, placed only from difficulty 1. It shares stunRule 10 with E13 and E19.
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 5,
                            .hitPoints = 400, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                            .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10};
// A function because xSpeed reads hardLevel: hardLevel + 1.0 gives 1.0 at hardLevel 0 and 4.0 at
// hardLevel 3. Each call site evaluates it once and passes the result for every position in its
// list. E14 builds on it.
EnemyValues E6() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// The heaviest walker of this namespace, with 600 hit points and yAccel 0.6. It is placed in 1410
// only from difficulty 1.
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_TRODAN, .animDivisor = 6, .aiClass = 8, .hitPoints = 600,
                            .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.6f,
                            .edgeRule = 3};
// xSpeed is 0.5 * hardLevel + 2.0, so 2.0 at hardLevel 0 and 3.5 at hardLevel 3. The function P2
// is its livePattern. Stage 1410 places one at x 1984 on every difficulty.
EnemyValues E8() {
  return {.kind = ENEMY_KIND_VESP, .variant = 1, .animDivisor = 6, .aiClass = 5, .hitPoints = 520, .solid = 1,
          .xSpeed = 0.5 * hardLevel + 2.0, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
          .bulletKind = 11500, .livePattern = P2};
}
// Its livePattern is P3, whose period2 also follows hardLevel. It is placed once in 1410 on every
// difficulty.
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 22500, .livePattern = P3};
// xSpeed follows hardLevel as in E8, but there is no bullet or pattern. Stage 1410 builds it once
// for its two positions.
EnemyValues E10() {
  return {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 2, .hitPoints = 160,
          .solid = 1, .xSpeed = 0.5 * hardLevel + 2.0, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
          .edgeRule = 1};
}
// A solid walker with maxYSpeed 120, higher than the other walkers' 11. E12 is built from it.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 12,
                             .hitPoints = 300, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                             .yAccel = 0.4f, .edgeRule = 3};
// E11 with a different variant, aiClass and 400 hit points. It is placed in 1410 only from
// difficulty 2.
constexpr EnemyValues E12 = Over(E11, {.variant = 5, .aiClass = 29, .hitPoints = 400});
// A 600-point walker with stunRule 10, placed at the far end of 1410 from difficulty 1.
constexpr EnemyValues E13 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 30,
                             .hitPoints = 600, .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10};
// E6 with variant 7. Because E6 is a function, this must be one too, and it is built each time
// 1411 sets up.
EnemyValues E14() { return Over(E6(), {.variant = 7}); }
// Keeps P4 by address; E17 is built from it. It is placed in 1411 on every difficulty.
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 27,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 10203, .pattern = &P4};
// Holds the function P5 as its livePattern. It is placed in 1411 only from difficulty 1.
constexpr EnemyValues E16 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503, .livePattern = P5};
// E15 with a new variant, 500 hit points and another bulletKind. It keeps E15's pattern unless
// Over replaces it.
constexpr EnemyValues E17 = Over(E15, {.variant = 3, .hitPoints = 500, .bulletKind = 30400});
// The swooper of 1411. It is not solid, has ySpeed 1.0 and maxYSpeed 100, and uses edgeRule 64. It
// is placed high, at y 128, from difficulty 1.
constexpr EnemyValues E18 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 32,
                             .hitPoints = 300, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 64};
// The laser fairies of 1420.
constexpr EnemyValues E19 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 700, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .stunRule = 10, .bulletKind = 34700, .livePattern = P6};
// The four laser fairies share E19's 700 hit points, stunRule and bulletKind. They differ in kind,
// variant and livePattern, so only their start frame (see P7 to P9) and looks set them apart.
constexpr EnemyValues E20 = Over(E19, {.variant = 5, .livePattern = P7});
constexpr EnemyValues E21 = Over(E19, {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 3, .livePattern = P8});
constexpr EnemyValues E22 = Over(E19, {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 4, .livePattern = P9});
// variant is int(hardLevel) + 3, so the fairy's variant rises with hardLevel, from 3 at hardLevel
// 0. P10 is its livePattern. Stage 1421 places it on every difficulty.
EnemyValues E23() {
  return {.kind = ENEMY_KIND_MAID_FAIRY, .variant = int(hardLevel) + 3, .animDivisor = 6, .aiClass = 17,
          .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
          .bulletKind = 30503, .livePattern = P10};
}
// A walker holding P11. It is the first enemy placed in 1431.
constexpr EnemyValues E24 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503, .livePattern = P11};
// A big fuzzball whose xSpeed is hardLevel + 1.0, as in E6, with 250 hit points. Stage 1431 builds
// it once and reuses the value for up to four positions.
EnemyValues E25() {
  return {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 250, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}

// The swinging block of a pendulum platform.
constexpr BlockValues B1 = {.shape = 13, .motion = 1, .maxVx = 15.0f, .maxVy = 15.0f, .amplitudeX = 4.0f,
                            .amplitudeY = 1.0f, .phaseSpeed = 0.03f, .orbitMode = 41};
// Block launchers on the bottom edge: unseen, each sends a block up every
// int(phaseStart) frames at its baseVy.
constexpr BlockValues B2 = {.shape = 16, .motion = 54, .baseVy = -3.4f, .maxVx = 50.0f, .maxVy = 50.0f,
                            .phaseStart = 50.0f};
// Launchers sharing B2's shape and motion, each with its own speed and period. B3 sends a block
// every 40 frames at -3.8, B4 every 40 at -4.1, B5 every 37 at -4.3 and B6 every 33 at -4.0. All
// of them are placed in 1401.
constexpr BlockValues B3 = Over(B2, {.baseVy = -3.8f, .phaseStart = 40.0f});
constexpr BlockValues B4 = Over(B2, {.baseVy = -4.1f, .phaseStart = 40.0f});
constexpr BlockValues B5 = Over(B2, {.baseVy = -4.3f, .phaseStart = 37.0f});
constexpr BlockValues B6 = Over(B2, {.baseVy = -4.0f, .phaseStart = 33.0f});
// A block of the ladder of 1422; each block's phase is its line's.
constexpr BlockValues B7 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7, .cycleMode = 1,
                            .cycleLength = 170, .visibleLength = 60, .cycleValue = 0.0f};
// A plain block with no motion values. Stage 1422 places it below the ladder, at y 464, only at
// difficulty 0 and 1.
constexpr BlockValues B8 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Belts, and the colour block the ring switch makes solid.
constexpr BlockValues B9 = {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = 2.3f};
// B9 with beltSpeed 2.8 instead of 2.3. It is used for the bottom row of belts in 1430.
constexpr BlockValues B10 = Over(B9, {.beltSpeed = 2.8f});
// Another shape, at the same belt speed as B10. It is placed once in 1430, at the end of the
// bottom row.
constexpr BlockValues B11 = {.shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = 2.8f};
// The only block here with frame 1 and shape 22. It sits at the top left of 1430, at 704, 160.
constexpr BlockValues B12 = {.shape = 22, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
// B13 and B14 are placed only in 1440 and only at difficulty 0, as footholds.
constexpr BlockValues B13 = {.shape = 17, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B14 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};

// Its rise time is 70 here and 80 in the spikes of stages_1510_1561.
constexpr ObjectValues O1 = {.accelTime = 70, .kind = 32100};   // pop-up big spike
// Its accelTime of 10000000 stands where other objects keep a short timer. Stage 1401 places ten
// of these springs on every difficulty.
constexpr ObjectValues O2 = {.accelTime = 10000000, .kind = 33000};   // floor spring
// O3, O4 and O5 have motionMode 20, 30 and 70 with accelTime 90, 90 and 80. Stage 1401 places them
// only at difficulty 3.
constexpr ObjectValues O3 = {.motionMode = 20, .accelTime = 90, .kind = 32103};
constexpr ObjectValues O4 = {.motionMode = 30, .accelTime = 90, .kind = 32100};
constexpr ObjectValues O5 = {.motionMode = 70, .accelTime = 80, .kind = 32100};
// A struck ring switch over colours 0 and 1; colour 1 also runs the belts
// backwards.
constexpr ObjectValues O6 = {.accelTime = 100000, .kind = 34611};
// Fireball fountain "F p": every p frames (the line's emitPeriod) three
// fireballs 20 frames apart, upward.
constexpr ObjectValues F = {.angleDeg = -90.0f, .accelTime = 1000000, .kind = 50001, .emitBurst = 60,
                            .emitSpacing = 20, .firedSpeed = 6.0f, .firedKind = 22800};
// F turned to 90 degrees. Stage 1430 puts it above the top edge, at y -16, so its fireballs head
// down into the room.
constexpr ObjectValues F_DOWN = Over(F, {.angleDeg = 90.0f});
// Flame burner "R a/p/d": one flame every p frames in direction a, d frames
// into its period (the line's angleDeg, emitPeriod and emitDelay).
constexpr ObjectValues R = {.accelTime = 1000000, .kind = 50001, .emitBurst = 80, .emitSpacing = 80,
                            .firedKind = 31000};

}  // namespace stages_1400_1440

// Areas 145 to 150 (stages 1450 to 1503): fields of moving blocks and
// pillars, timed blocks, launchers, treasure rooms and the corridor of area
// 150; the boss of 1481 comes with the boss frame.
namespace stages_1450_1503 {

// Keeps P1 by address in E1. It starts at frame 150 and sets no spreadDeg.
constexpr PatternValues P1 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1,
                              .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150, .lastFrame = 100000};
// Shared by E5 and E25 by address. It is also the base of P4 and P10.
constexpr PatternValues P3 = {.patternKind = 2, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120,
                              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4.0f, .lastFrame = 100000};
// P3 starting at frame 70. It is E12's pattern.
constexpr PatternValues P10 = Over(P3, {.firstFrame = 70});
// The same values as P1 of stages_1400_1440. E13 keeps it by address.
constexpr PatternValues P11 = {.patternKind = 2, .count = 1, .spreadDeg = 1.0f, .onFrames = 40, .cycle = 100,
                               .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 4.0f,
                               .firstFrame = 100, .lastFrame = 100000};

// The same as P11 of stages_1400_1440, but here it is a function and is handed out as a
// livePattern. E4 and E16 hold it, and P14 and P16 build on it.
PatternValues P2() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 30.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 10, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 70.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// count is 2 * int(hardLevel) + 1, so 1, 3, 5 and 7 shots as int(hardLevel) runs from 0 to 3. All
// other values are P3's.
PatternValues P4() { return Over(P3, {.count = 2 * int(hardLevel) + 1}); }
// patternKind 11, with param1 4 and param2 0.2, two shots over 25 degrees, and a speed of 8 scaled
// by difficultyFactor. It is E7's livePattern.
PatternValues P5() {
  return {.patternKind = 11, .count = 2, .spreadDeg = 25.0f, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 60, .interval = 1, .param1 = 4.0f, .param2 = 0.2f, .speed = difficultyFactor * 8.0,
          .angleDeg = 60.0f, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// count is 4 * int(hardLevel) + 2, so 2 shots at hardLevel 0 and 14 at hardLevel 3 in a 360-degree
// ring. It is E8's livePattern.
PatternValues P6() {
  return {.patternKind = 1, .count = 4 * int(hardLevel) + 2, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f, .spin = 3.0f,
          .accelTime = 40, .firstFrame = 30, .lastFrame = 100000};
}
// P7, P8 and P9 wrap the shared volleys of stages/character_volleys.h. As functions they can serve
// as the livePattern of E9, E10 and E11.
PatternValues P7() { return DopalVolley(); }
PatternValues P8() { return FrixVolley(); }
PatternValues P9() { return KeshVolley(); }
// Lasers (speed 0).
PatternValues P13() {
  // No speed is set, so these are lasers like P6 of stages_1400_1440. Here the count grows with
  // each whole step of hardLevel: 1, 3, 5, 7.
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 90.0f, .onFrames = 10, .cycle = 210,
          .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70, .lastFrame = 100000};
}
// P2 with longer on and cycle times: onFrames 60, cycle 180, cycle2 20. It is E17's livePattern.
PatternValues P14() { return Over(P2(), {.onFrames = 60, .cycle = 180, .cycle2 = 20}); }
// count is int(hardLevel) + 1 over 60 degrees at angle 45, and the pattern starts at frame 10. It
// is E21's livePattern.
PatternValues P15() {
  return {.patternKind = 11, .count = int(hardLevel) + 1, .spreadDeg = 60.0f, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 4.0f, .param2 = 0.2f, .speed = difficultyFactor * 8.0,
          .angleDeg = 45.0f, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .firstFrame = 10,
          .lastFrame = 100000};
}
// onFrames is 10 * difficulty + 30, from 30 at difficulty 0 to 60 at difficulty 3. It is E22's
// livePattern.
PatternValues P16() { return Over(P2(), {.onFrames = 10 * difficulty + 30}); }
// A ring of 2 * difficulty + 17 shots, 17 to 23, with angularVel 5. It is the livePattern of E27,
// the single enemy of 1503.
PatternValues P17() {
  return {.patternKind = 1, .count = 2 * difficulty + 17, .spreadDeg = 360.0f, .onFrames = 60, .cycle = 180,
          .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4.0f, .angularVel = 5.0f, .accelTime = 50,
          .firstFrame = 50, .lastFrame = 100000};
}

// A wave flier that is not solid and keeps P1 by address. It is placed in 1450 only from
// difficulty 2.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                            .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1.0f,
                            .waveMode = 50, .edgeRule = 1, .bulletKind = 11500, .pattern = &P1};
// A wave flier with no bullets, placed in 1450 only at difficulty 3.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 31,
                            .hitPoints = 70, .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f,
                            .waveAmplitudeY = 2.0f, .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
// Fuzzball variant 7, whose xSpeed follows hardLevel. Stage 1460 builds it once for up to three
// positions.
EnemyValues E3() {
  return {.kind = ENEMY_KIND_FUZZBALL, .variant = 7, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// Holds the function P2. It is placed in 1460 only from difficulty 1.
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503, .livePattern = P2};
// Keeps P3 by address and is the base of E6 and E12. It is placed in 1460 only at difficulty 3.
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 27,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30400, .pattern = &P3};
// E5 with variant 3, another bulletKind and the function P4 as livePattern. It is placed in 1470
// from difficulty 1.
constexpr EnemyValues E6 = Over(E5, {.variant = 3, .bulletKind = 10203, .livePattern = P4});
// A 500-point walker holding P5. It is placed in 1470 from difficulty 1.
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30501, .livePattern = P5};
// A wave flier holding P6, with phase start 2.0 and 270 hit points. It is placed in 1470 from
// difficulty 1.
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 31,
                            .hitPoints = 270, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                            .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2.0f,
                            .waveMode = 50, .edgeRule = 1, .bulletKind = 22500, .livePattern = P6};
// The three character fairies of 1470, whose volleys differ between
// difficulty 0 and the others.
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_DOPAL, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
                            .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 0.3f,
                            .wavePhaseSpeed = 0.024f, .edgeRule = 1, .bulletKind = 31502, .livePattern = P7};
// E9, E10 and E11 share every movement value except wavePhaseSpeed: 0.024, 0.022 and 0.020. Their
// waves therefore drift out of step as they fly.
constexpr EnemyValues E10 = {.kind = ENEMY_KIND_FRIX, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 0.3f,
                             .wavePhaseSpeed = 0.022f, .edgeRule = 1, .bulletKind = 31703, .livePattern = P8};
// The last of the three character fairies of 1470, placed at x 2016.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_KESH, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 0.3f,
                             .wavePhaseSpeed = 0.02f, .edgeRule = 1, .bulletKind = 31602, .livePattern = P9};
// E5 with variant 3, 500 hit points and P10 by address. It is placed in 1471 only at difficulty 3.
constexpr EnemyValues E12 = Over(E5, {.variant = 3, .hitPoints = 500, .pattern = &P10});
// Stronger from difficulty 2.
EnemyValues E13() {
  // Difficulty 0 and 1 take variant 6, 300 hit points and edgeRule 54. Difficulty 2 and 3 take
  // variant 7, 400 hit points and edgeRule 564.
  const bool low = difficulty <= 1;
  return {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = low ? 6 : 7, .animDivisor = 6, .aiClass = 32,
          .hitPoints = low ? 300 : 400, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f, .maxYSpeed = 100.0f,
          .edgeRule = low ? 54 : 564, .bulletKind = 11503, .pattern = &P11};
}
// The laser fairy of 1500, holding P13.
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .stunRule = 10, .bulletKind = 34700, .livePattern = P13};
// The same values as E16 of stages_1400_1440, except that its livePattern is this namespace's P2.
// E17 and E22 build on it.
constexpr EnemyValues E16 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503, .livePattern = P2};
// E16 with variant 1, aiClass 1 and P14.
constexpr EnemyValues E17 = Over(E16, {.variant = 1, .aiClass = 1, .livePattern = P14});
// Fuzzball with aiClass 3 and an xSpeed that follows hardLevel. Stage 1500 builds it once for
// three positions.
EnemyValues E18() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// A walker with no bullets. Stage 1500 places three of them at fixed spots.
constexpr EnemyValues E19 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 4,
                             .hitPoints = 200, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.4f, .edgeRule = 3};
// The same values as E7 of stages_1400_1440, but with variant 1.
constexpr EnemyValues E20 = {.kind = ENEMY_KIND_TRODAN, .variant = 1, .animDivisor = 6, .aiClass = 8,
                             .hitPoints = 600, .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.6f, .edgeRule = 3};
// variant is difficulty + 2, so 2 to 5. P15 is its livePattern. It is placed in 1501 only from
// difficulty 1.
EnemyValues E21() {
  return {.kind = ENEMY_KIND_MAID_FAIRY, .variant = difficulty + 2, .animDivisor = 6, .aiClass = 1,
          .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
          .bulletKind = 30503, .livePattern = P15};
}
// E16 with P16, whose onFrames grow with the difficulty.
constexpr EnemyValues E22 = Over(E16, {.livePattern = P16});
// A walker with maxYSpeed 120. E24 and E26 build on it.
constexpr EnemyValues E23 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 11,
                             .hitPoints = 200, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                             .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E24 = Over(E23, {.variant = 2, .aiClass = 12, .hitPoints = 300});
// Keeps P3 by address. It is placed in 1501 only from difficulty 1.
constexpr EnemyValues E25 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 27,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30403, .pattern = &P3};
constexpr EnemyValues E26 = Over(E23, {.variant = 3, .aiClass = 29, .hitPoints = 300});
// The single enemy of 1503: a Jalvenor with 600 hit points and the ring pattern P17.
constexpr EnemyValues E27 = {.kind = ENEMY_KIND_JALVENOR, .animDivisor = 6, .aiClass = 1, .hitPoints = 600,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 11500, .livePattern = P17};

// Blocks on small orbits and swinging ones.
constexpr BlockValues B1 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.0f,
                            .amplitudeY = 2.0f, .phaseSpeed = 0.03f, .orbitMode = 1};
// Differs from B1 in shape and in the sign of amplitudeX.
constexpr BlockValues B2 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = -2.0f,
                            .amplitudeY = 2.0f, .phaseSpeed = 0.03f, .orbitMode = 1};
// A wider orbit than B1, with amplitudes of 4 and phase speed 0.04, in orbitMode 2.
constexpr BlockValues B3 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 4.0f,
                            .amplitudeY = 4.0f, .phaseSpeed = 0.04f, .orbitMode = 2};
// Only an x amplitude, of -3, is set. It moves on x alone.
constexpr BlockValues B4 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = -3.0f,
                            .phaseSpeed = 0.04f};
// Only a y amplitude is set, plus a beltSpeed of 1.0.
constexpr BlockValues B5 = {.shape = 3, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f,
                            .phaseSpeed = 0.06f, .beltSpeed = 1.0f};
// Amplitude 6 on x at the fast phase speed 0.15. B7, B8 and B12 copy it with other amplitudes and
// speeds.
constexpr BlockValues B6 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 6.0f,
                            .phaseSpeed = 0.15f};
constexpr BlockValues B7 = Over(B6, {.amplitudeX = 5.0f, .phaseSpeed = 0.1f});
constexpr BlockValues B8 = Over(B6, {.amplitudeX = 6.0f, .phaseSpeed = 0.12f});
// Timed blocks: each comes for 51 of every 120 frames, from its phase.
constexpr BlockValues B9 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .cycleMode = 1,
                            .cycleLength = 120, .visibleLength = 50, .cycleValue = 0.0f};
// A plain block. Stages 1450, 1470, 1471 and 1480 place it only on the lower difficulties.
constexpr BlockValues B10 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// A plain block. Stage 1450 adds two only for a low entry, and 1471 adds one at difficulty 0 and
// 1.
constexpr BlockValues B11 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B6 narrowed to amplitude 2 and slowed to phase speed 0.05. It is the first block of 1470.
constexpr BlockValues B12 = Over(B6, {.amplitudeX = 2.0f, .phaseSpeed = 0.05f});
// Moves on y only, with amplitude 2. It is placed in 1470.
constexpr BlockValues B13 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f,
                             .phaseSpeed = 0.05f};
// Pillars 64 x 256 bobbing up and down.
constexpr BlockValues B14 = {.shape = 30, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 6.0f,
                             .phaseSpeed = 0.08f, .frame = 2};
// B15 and B16 are B14 with smaller y amplitudes and slower phases. Stage 1471 places them as a
// rising stair.
constexpr BlockValues B15 = Over(B14, {.amplitudeY = 3.0f, .phaseSpeed = 0.06f});
constexpr BlockValues B16 = Over(B14, {.amplitudeY = 5.0f, .phaseSpeed = 0.07f});
// A small block bobbing on y, with amplitude 2. It sits at the top of 1471's stair.
constexpr BlockValues B17 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f,
                             .phaseSpeed = 0.05f};
// B18 to B21 are four pillars of 1480 with y amplitudes 4, 6, 7 and 6.5 and phase speeds 0.06,
// 0.07, 0.05 and 0.04. Different speeds keep them from moving together.
constexpr BlockValues B18 = Over(B14, {.amplitudeY = 4.0f, .phaseSpeed = 0.06f});
constexpr BlockValues B19 = Over(B14, {.amplitudeY = 6.0f, .phaseSpeed = 0.07f});
constexpr BlockValues B20 = Over(B14, {.amplitudeY = 7.0f, .phaseSpeed = 0.05f});
constexpr BlockValues B21 = Over(B14, {.amplitudeY = 6.5f, .phaseSpeed = 0.04f});
// Timed blocks of 1480: 51 of every 150 frames.
constexpr BlockValues B22 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .cycleMode = 1,
                             .cycleLength = 150, .visibleLength = 50, .cycleValue = 0.0f};
// A launcher: a block every 120 frames at the line's baseVy, up or down.
constexpr BlockValues B23 = {.shape = 16, .motion = 54, .maxVx = 50.0f, .maxVy = 50.0f, .phaseStart = 120.0f};
// Moves once the red switch is pressed.
constexpr BlockValues B24 = {.shape = 16, .motion = 11, .baseVx = -2.0f, .maxVx = 11.1f, .maxVy = 11.1f,
                             .overlay = 1, .delay = 20000};
// Timed blocks of 1482: 61 of every 120 frames.
constexpr BlockValues B25 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7, .cycleMode = 1,
                             .cycleLength = 120, .visibleLength = 60, .cycleValue = 0.0f};

}  // namespace stages_1450_1503

// Areas 151 to 156 (stages 1510 to 1561): fairy and character fights,
// pop-up big spikes and fuzzball lines.
namespace stages_1510_1561 {

// The same values as P1 of stages_1450_1503. E3 and E27 keep it by address, and E26 keeps it
// through Over.
constexpr PatternValues P3 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1,
                              .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150, .lastFrame = 100000};
// A pattern held by address in E16. P14 is the same pattern starting at frame 0 instead of 20.
constexpr PatternValues P10 = {.patternKind = 1, .count = 1, .spreadDeg = 30.0f, .onFrames = 30, .cycle = 120,
                               .period2 = 1, .cycle2 = 10, .interval = 1, .speed = 6.0f, .speedAccel = -0.05f,
                               .accelTime = 40, .firstFrame = 20, .lastFrame = 100000};
constexpr PatternValues P14 = Over(P10, {.firstFrame = 0});

// A ring of difficulty + 6 shots, 6 to 9. It is E1's livePattern.
PatternValues P1() {
  return {.patternKind = 1, .count = difficulty + 6, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 4.0f, .speedAccel = -0.05f, .spin = 3.0f,
          .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// The same values as P2 of stages_1450_1503. It is E2's livePattern and the base of P15.
PatternValues P2() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 30.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 10, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 70.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// The same values as P2 of stages_1400_1440. It is E4's livePattern.
PatternValues P4() {
  return {.patternKind = 1, .count = 2 * difficulty + 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 80,
          .period2 = 1, .cycle2 = 40, .interval = 1, .speed = difficultyFactor * 4.0, .speedAccel = -0.2f,
          .accelTime = 10, .firstFrame = 100, .lastFrame = 100000};
}
// Both count and spread follow hardLevel. At hardLevel 1, int(1) gives 2 * 1 + 3 = 5 shots over 30
// * 1 + 70 = 100 degrees. At hardLevel 0 it gives 3 shots over 70 degrees. It is E5's livePattern.
PatternValues P5() {
  return {.patternKind = 32, .count = 2 * int(hardLevel) + 3, .spreadDeg = 30.0 * hardLevel + 70.0,
          .onFrames = 60, .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2.0f,
          .param2 = 12.0f, .aimMode = -1.0f, .speed = 4.0f, .firstFrame = 100, .lastFrame = 100000};
}
// The only pattern with expiry values. period2 is 4 * int(hardLevel) + 10, and unlike the others
// it sets no lastFrame. E6 holds it.
PatternValues P6() {
  return {.patternKind = 1, .count = 2, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = 4 * int(hardLevel) + 10, .cycle2 = 20, .interval = 2, .speed = difficultyFactor * 4.0,
          .speedAccel = -0.1f, .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .expiryKind = 2, .expiryCount = 1,
          .expiryCycle = 100, .expirySpeedAccel = 0.1f, .expiryAccelTime = 40, .expiryShotType = 11503};
}
// Four shots that spin, with period2 int(hardLevel) + 5 as in P3 of stages_1400_1440. E8 holds it.
PatternValues P7() {
  return {.patternKind = 1, .count = 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 120,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// onFrames, cycle, period2 and cycle2 are all 1. The spread grows with the difficulty: at
// difficulty 3 it is 7 shots over 130 degrees, at difficulty 0 one shot over 70. It is the
// livePattern of the Tarvik E11.
PatternValues P8() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 20.0 * difficulty + 70.0, .onFrames = 1,
          .cycle = 1, .period2 = 1, .cycle2 = 1, .speed = 4.0f, .accelTime = 500, .firstFrame = 120,
          .lastFrame = 100000};
}
// count is 4 * difficulty + 2, from 2 to 14. The speed is 4.5 scaled by difficultyFactor. It is
// E12's livePattern.
PatternValues P9() {
  return {.patternKind = 1, .count = 4 * difficulty + 2, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = 1, .cycle2 = 20, .interval = 1, .speed = difficultyFactor * 4.5, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 30, .lastFrame = 100000};
}
// P11, P12 and P13 wrap the shared character volleys so E17, E18 and E19 can hold them as
// livePattern.
PatternValues P11() { return DopalVolley(); }
PatternValues P12() { return KeshVolley(); }
PatternValues P13() { return FrixVolley(); }
// onFrames is 10 * difficulty + 30, as P16 of stages_1450_1503. It is E24's livePattern.
PatternValues P15() { return Over(P2(), {.onFrames = 10 * difficulty + 30}); }
// count is 2 * int(hardLevel) + 1 over 150 degrees. It is E25's livePattern.
PatternValues P16() {
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 150.0f, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4.0f, .lastFrame = 100000};
}
// cycle2 is chosen in two ways. Difficulty 0 gives 10 - 0 = 10 and difficulty 1 gives 10 - 6 = 4.
// From difficulty 2 it is 4 - int(hardLevel), so a hardLevel of 3 gives 1. It is the Elvo E31's
// livePattern.
PatternValues P17() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 90.0f, .onFrames = 60, .cycle = 180, .period2 = 1,
          .cycle2 = difficulty <= 1 ? 10 - 6 * difficulty : 4 - int(hardLevel), .interval = 1, .speed = 4.0f,
          .angleDeg = 90.0f, .yAccel = 0.1f, .accelTime = 80, .lastFrame = 100000};
}
// A single stream at angle -290 with spin -6, starting at frame 130. It is E33's livePattern.
PatternValues P18() {
  return {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 3, .interval = 1,
          .speed = difficultyFactor * 5.0, .angleDeg = -290.0f, .speedAccel = -0.05f, .spin = -6.0f,
          .accelTime = 40, .firstFrame = 130, .lastFrame = 100000};
}
// A 360-degree spread with aimMode -1, starting at frame 10. It is E35's livePattern.
PatternValues P19() {
  return {.patternKind = 2, .count = 1, .spreadDeg = 360.0f, .onFrames = 30, .cycle = 120, .period2 = 10,
          .cycle2 = 30, .interval = 2, .aimMode = -1.0f, .speed = difficultyFactor * 5.0, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 10, .lastFrame = 100000};
}
// count is 2 * int(hardLevel) + 1 over 150 degrees at speed 3, starting at frame 150. It is E37's
// livePattern.
PatternValues P20() {
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 150.0f, .onFrames = 60, .cycle = 180,
          .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150, .lastFrame = 100000};
}
// count is 4 * difficulty + 10, from 10 to 22. The speed is 7 scaled by difficultyFactor and falls
// by 0.23 a step for 17 steps. It is the Vesp E38's livePattern.
PatternValues P21() {
  return {.patternKind = 1, .count = 4 * difficulty + 10, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 80,
          .period2 = 1, .cycle2 = 40, .interval = 1, .speed = difficultyFactor * 7.0, .speedAccel = -0.23f,
          .accelTime = 17, .firstFrame = 100, .lastFrame = 100000};
}
// Like P19, but its count grows with hardLevel over 140 degrees. It is E40's livePattern.
PatternValues P22() {
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 140.0f, .onFrames = 30, .cycle = 120,
          .period2 = 10, .cycle2 = 30, .interval = 2, .aimMode = -1.0f, .speed = difficultyFactor * 5.5,
          .speedAccel = -0.05f, .spin = 3.0f, .accelTime = 40, .firstFrame = 10, .lastFrame = 100000};
}

// The base of E6 and E8. Both change hitPoints, bulletKind and livePattern.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30403, .livePattern = P1};
// Holds P2. In 1520 it is placed only when the player's x is over 960.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503, .livePattern = P2};
// The same as E1 of stages_1450_1503 except that it keeps this namespace's P3. E26 builds on it.
constexpr EnemyValues E3 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                            .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1.0f,
                            .waveMode = 50, .edgeRule = 1, .bulletKind = 11500, .pattern = &P3};
// The same as E8 of stages_1400_1440, but with this namespace's P4.
EnemyValues E4() {
  return {.kind = ENEMY_KIND_VESP, .variant = 1, .animDivisor = 6, .aiClass = 5, .hitPoints = 520, .solid = 1,
          .xSpeed = 0.5 * hardLevel + 2.0, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
          .bulletKind = 11500, .livePattern = P4};
}
// variant is difficulty + 1, from 1 to 4, and P5 is its livePattern. E7 overrides the variant.
EnemyValues E5() {
  return {.kind = ENEMY_KIND_MAID_FAIRY, .variant = difficulty + 1, .animDivisor = 6, .aiClass = 1,
          .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
          .bulletKind = 30203, .livePattern = P5};
}
// E1 with 300 hit points, another bulletKind and P6. It is the last enemy placed in 1520.
constexpr EnemyValues E6 = Over(E1, {.hitPoints = 300, .bulletKind = 11503, .livePattern = P6});
// E5 fixed at variant 4 whatever the difficulty. It must still be a function because E5 reads the
// difficulty.
EnemyValues E7() { return Over(E5(), {.variant = 4}); }
constexpr EnemyValues E8 = Over(E1, {.hitPoints = 300, .bulletKind = 22500, .livePattern = P7});
// The same as E18 of stages_1450_1503. Stage 1522 builds it once for three positions.
EnemyValues E9() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
constexpr EnemyValues E10 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 4,
                             .hitPoints = 200, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.4f, .edgeRule = 3};
// The Tarvik of 1530, with 700 hit points, edgeRule 53 and P8.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_TARVIK, .animDivisor = 6, .aiClass = 13, .hitPoints = 700,
                             .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f, .yAccel = 0.4f,
                             .edgeRule = 53, .bulletKind = 23801, .livePattern = P8};
// A wave flier holding P9. Stage 1530 places it at two heights from difficulty 1.
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 31,
                             .hitPoints = 270, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                             .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2.0f,
                             .waveMode = 50, .edgeRule = 1, .bulletKind = 22500, .livePattern = P9};
// A walker with aiClass 29 and no bullets, placed in 1530 on every difficulty.
constexpr EnemyValues E13 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 29,
                             .hitPoints = 300, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                             .yAccel = 0.4f, .edgeRule = 3};
// The same as E10 of stages_1400_1440 but with 170 hit points. Stage 1530 builds it once for two
// positions.
EnemyValues E14() {
  return {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 2, .hitPoints = 170,
          .solid = 1, .xSpeed = 0.5 * hardLevel + 2.0, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
          .edgeRule = 1};
}
// The same values as E13 of stages_1400_1440, placed in 1530 from difficulty 1.
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 30,
                             .hitPoints = 600, .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10};
// Keeps P10 by address and has stunRule 10. E23 builds on it.
constexpr EnemyValues E16 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .stunRule = 10, .bulletKind = 25100, .pattern = &P10};
// The three character fairies of 1540, whose volleys differ between
// difficulty 0 and the others.
constexpr EnemyValues E17 = {.kind = ENEMY_KIND_DOPAL, .animDivisor = 6, .aiClass = 1, .hitPoints = 300,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 31502, .livePattern = P11};
// E18 and E19 change only kind, bulletKind and livePattern from E17. The three therefore share
// E17's movement and hit points, unlike the wave-moving trio of 1470.
constexpr EnemyValues E18 = Over(E17, {.kind = ENEMY_KIND_KESH, .bulletKind = 31602, .livePattern = P12});
constexpr EnemyValues E19 = Over(E17, {.kind = ENEMY_KIND_FRIX, .bulletKind = 31703, .livePattern = P13});
EnemyValues E20() {
  return {.kind = ENEMY_KIND_FUZZBALL, .variant = 2, .animDivisor = 8, .aiClass = 1, .hitPoints = 170, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E20 with variant 1 and 100 hit points instead of 170. Its xSpeed still follows hardLevel.
EnemyValues E21() { return Over(E20(), {.variant = 1, .hitPoints = 100}); }
// A big fuzzball with 450 hit points and no xSpeed set. E30 copies it with aiClass 2.
constexpr EnemyValues E22 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 450,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// E16 with variant 2 and P14. stunRule is given explicitly as 0.
constexpr EnemyValues E23 = Over(E16, {.variant = 2, .stunRule = 0, .pattern = &P14});
constexpr EnemyValues E24 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503, .livePattern = P15};
constexpr EnemyValues E25 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 27,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 23803, .livePattern = P16};
// E3 with another bulletKind. It is the wave flier of 1541.
constexpr EnemyValues E26 = Over(E3, {.bulletKind = 10203});
// A wave flier moving only on y, with amplitude 3.1 and the slow phase speed 0.007. E37 builds on
// it.
constexpr EnemyValues E27 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                             .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                             .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                             .bulletKind = 10203, .pattern = &P3};
// A fuzzball with aiClass 2 and no xSpeed. E29 differs only in aiClass.
constexpr EnemyValues E28 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 2, .hitPoints = 70,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E29 = Over(E28, {.aiClass = 3});
constexpr EnemyValues E30 = Over(E22, {.aiClass = 2});
// The Elvo of 1560, with animDivisor 7 where the other enemies use 6 or 8.
constexpr EnemyValues E31 = {.kind = ENEMY_KIND_ELVO, .variant = 1, .animDivisor = 7, .aiClass = 31,
                             .hitPoints = 300, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                             .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.021f, .wavePhaseStart = 2.0f,
                             .waveMode = 50, .edgeRule = 1, .bulletKind = 11503, .livePattern = P17};
// The weakest enemy here, at 30 hit points. Stage 1560 places two on y 432.
constexpr EnemyValues E32 = {.kind = ENEMY_KIND_SMALL_FUZZBALL, .animDivisor = 8, .aiClass = 2, .hitPoints = 30,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// E24 with variant 5, 400 hit points and P18. It is placed in 1560 from difficulty 1.
constexpr EnemyValues E33 = Over(E24, {.variant = 5, .hitPoints = 400, .bulletKind = 25103, .livePattern = P18});
constexpr EnemyValues E34 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 30,
                             .hitPoints = 300, .solid = 1, .xSpeed = 2.5f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                             .yAccel = 0.4f, .edgeRule = 3};
// E24 with variant 3, 400 hit points and P19.
constexpr EnemyValues E35 = Over(E24, {.variant = 3, .hitPoints = 400, .bulletKind = 24100, .livePattern = P19});
// A wave enemy with no bullets. Stage 1560 places it at three floor spots, the middle one from
// difficulty 1.
constexpr EnemyValues E36 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 2, .hitPoints = 70,
                             .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f,
                             .waveAmplitudeY = 2.0f, .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
// E27 with another bulletKind and P20. It is placed in 1560 from difficulty 2.
constexpr EnemyValues E37 = Over(E27, {.bulletKind = 30403, .livePattern = P20});
// A flying Vesp with 500 hit points holding P21. It is the first enemy of 1561.
constexpr EnemyValues E38 = {.kind = ENEMY_KIND_VESP, .animDivisor = 6, .aiClass = 31, .hitPoints = 500,
                             .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 2.4f,
                             .waveAmplitudeY = 1.5f, .wavePhaseSpeed = 0.013f, .wavePhaseStart = 2.0f,
                             .waveMode = 50, .edgeRule = 1, .bulletKind = 11500, .livePattern = P21};
// Fuzzball variant 7, whose xSpeed follows hardLevel. E41 builds on it, and 1561 evaluates both
// once into locals.
EnemyValues E39() {
  return {.kind = ENEMY_KIND_FUZZBALL, .variant = 7, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E24 with 400 hit points, another bulletKind and P22. It is the walker of 1561.
constexpr EnemyValues E40 = Over(E24, {.hitPoints = 400, .bulletKind = 24100, .livePattern = P22});
// E39 with aiClass 3 and xSpeed set to 0.0 in place of the hardLevel-based speed.
EnemyValues E41() { return Over(E39(), {.aiClass = 3, .xSpeed = 0.0f}); }
// A wave flier with no bullets. Stage 1561 places three at the far end.
constexpr EnemyValues E42 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                             .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 2.0f,
                             .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};

// B1 and B2 are plain footholds placed only in 1550 at difficulty 0.
constexpr BlockValues B1 = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B2 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};

// "O1 d": a pop-up big spike hidden until its age reaches d (the line's
// first integer value), then up and down every 80 frames.
constexpr ObjectValues O1 = {.accelTime = 80, .kind = 32100};

}  // namespace stages_1510_1561

}  // namespace


// The exits pair up by argument. The fifth argument here names 1401, and 1401's sixth names 1400,
// so the two rooms link both ways.
void SetupStage1400() {
  SetRoomLimits(640, 1920, 0, 0, 1401, 0);
  BeginStage();
  // Treasure indices count up from 0 in each room. The second treasure uses type 14 and value
  // 5000.
  PlaceTreasure(0, 13, 1130, 1824, 240);
  PlaceTreasure(1, 14, 5000, 2432, 80);
  using namespace stages_1400_1440;
  // Each platform takes B1 and E1 together, so the rope and block are placed as a pair. The phase
  // speeds must stay equal, 0.03 in both, for the rope to follow the block.
  PlacePendulumPlatform(B1, E1, {2112, 224});
  PlacePendulumPlatform(B1, E1, {1280, 176});
  PlacePendulumPlatform(B1, E1, {1056, 96});
  // Enemy positions ours: fliers in the air around the pendulums.
  PlaceEnemy(E2, {.x = 1536, .y = 128});
  PlaceEnemy(E3, {.x = 1184, .y = 192});
  // PlaceEnemyAt places E3 once per listed point, in list order, with no per-line values. Enemy
  // counts in 1400 are 2, 4, 5 and 7 for difficulty 0 to 3.
  if (difficulty >= 1) PlaceEnemyAt(E3, {}, {{1728, 160}, {2016, 128}});
  if (difficulty >= 2) PlaceEnemy(E4, {.x = 2304, .y = 160});
  if (difficulty >= 3) PlaceEnemyAt(E3, {}, {{1376, 96}, {2432, 192}});
}

// The sixth argument leads back to 1400.
void SetupStage1401() {
  SetRoomLimits(640, 1920, 0, 0, 0, 1400);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1120, 368);
  PlaceTreasure(1, 13, 1500, 1680, 176);
  using namespace stages_1400_1440;
  // The difficulty-1 spike comes before the fixed one. From difficulty 1 it therefore takes the
  // earlier object slot, and every later object moves up by one.
  if (difficulty >= 1) PlaceObject(O1, {.x = 1040, .y = 384});
  PlaceObject(O1, {.x = 1072, .y = 384});
  // Springs total 1 + 4 + 5 = 10. The difficulty-3 O3 sits between the two groups, so it also
  // shifts the second group's slots.
  PlaceObject(O2, {.x = 720, .y = 352});
  PlaceObjectAt(O2, {}, {{880, 160}, {912, 160}, {1008, 160}, {1040, 160}});
  if (difficulty >= 3) PlaceObject(O3, {.x = 800, .y = 208});
  PlaceObjectAt(O2, {}, {{1136, 160}, {1328, 160}, {1360, 160}, {1392, 160}, {1168, 160}});
  if (difficulty >= 3) {
    PlaceObjectAt(O4, {}, {{1264, 192}, {1296, 192}});
    PlaceObjectAt(O5, {}, {{1424, 192}, {1456, 192}});
  }
  // The launchers stand on the bottom edge.
  PlaceBlock(B2, {.x = 1552, .y = 480});
  if (difficulty >= 1) {
    PlaceBlock(B3, {.x = 1760, .y = 480});
    PlaceBlock(B4, {.x = 2048, .y = 480});
  }
  if (difficulty >= 2) PlaceBlock(B5, {.x = 2176, .y = 480});
  if (difficulty >= 3) PlaceBlock(B6, {.x = 1920, .y = 480});
  // Enemy positions ours: the walker on the floor; the fuzzballs in three
  // rows of three, 32 px apart, on y 160.
  if (difficulty >= 1) PlaceEnemy(E5, {.x = 1856, .y = 400});
  // E6() is called once here, so all nine fuzzballs get the same xSpeed.
  PlaceEnemyAt(E6(), {}, {{1216, 160}, {1248, 160}, {1280, 160}, {1456, 160}, {1488, 160}, {1520, 160},
                          {1664, 160}, {1696, 160}, {1728, 160}});
}

// The fourth argument names 1411, whose third names 1410.
void SetupStage1410() {
  SetRoomLimits(640, 1920, 0, 1411, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 800, 240);
  PlaceTreasure(1, 13, 3000, 736, 112);
  using namespace stages_1400_1440;
  // Enemy positions ours: all on the floor.
  if (difficulty >= 1) PlaceEnemy(E7, {.x = 2240, .y = 400});
  // E8() and E10() are built at this point, reading the current hardLevel. Enemies total 4 at
  // difficulty 0, 6 at 1 and 8 at 2 and 3.
  PlaceEnemy(E8(), {.x = 1984, .y = 400});
  PlaceEnemy(E9, {.x = 1408, .y = 400});
  PlaceEnemyAt(E10(), {}, {{1184, 400}, {1760, 400}});
  if (difficulty >= 1) PlaceEnemy(E11, {.x = 1536, .y = 400});
  if (difficulty >= 2) PlaceEnemy(E12, {.x = 2112, .y = 400});
  if (difficulty >= 1) PlaceEnemy(E13, {.x = 2368, .y = 400});
}

// Wider than the other rooms here, with a second value of 2560.
void SetupStage1411() {
  SetRoomLimits(640, 2560, 1410, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3500, 1312, 368);
  PlaceTreasure(1, 13, 2345, 1968, 368);
  using namespace stages_1400_1440;
  // Every fountain stands below the bottom edge, on y 496.
  PlaceObject(F, {.x = 960, .y = 496, .emitPeriod = 110});
  // The shared emitPeriod of 100 applies to each of the three listed positions.
  if (difficulty >= 2) PlaceObjectAt(F, {.emitPeriod = 100}, {{1152, 496}, {1584, 496}, {2048, 496}});
  PlaceObjectAt(F, {.emitPeriod = 120}, {{1456, 496}, {2256, 496}});
  if (difficulty >= 3) {
    PlaceObject(F, {.x = 2144, .y = 496, .emitPeriod = 90});
    PlaceObject(F, {.x = 1840, .y = 496, .emitPeriod = 130});
  }
  // Enemy positions ours: walkers on the floor, the swooper in the air.
  PlaceEnemy(E14(), {.x = 1248, .y = 416});
  PlaceEnemy(E15, {.x = 1696, .y = 400});
  if (difficulty >= 1) {
    PlaceEnemy(E16, {.x = 2400, .y = 400});
    PlaceEnemy(E17, {.x = 2752, .y = 400});
    PlaceEnemy(E18, {.x = 2016, .y = 128});
  }
}

// 1420, 1421 and 1422 are chained through the fifth and sixth arguments. 1421 names 1422 ahead and
// 1420 back.
void SetupStage1420() {
  SetRoomLimits(640, 640, 0, 0, 1421, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 832, 400);
  PlaceTreasure(1, 13, 2000, 896, 400);
  PlaceTreasure(2, 13, 1000, 960, 400);
  using namespace stages_1400_1440;
  // Enemy positions ours: the laser fairies on the floor, right of the doors.
  if (difficulty >= 2) PlaceEnemy(E19, {.x = 1216, .y = 400});
  PlaceEnemy(E20, {.x = 1152, .y = 400});
  if (difficulty >= 1) {
    PlaceEnemy(E21, {.x = 1088, .y = 400});
    PlaceEnemy(E22, {.x = 1024, .y = 400});
  }
}

void SetupStage1421() {
  SetRoomLimits(640, 640, 0, 0, 1422, 1420);
  BeginStage();
  PlaceTreasure(0, 12, 987, 832, 112);
  using namespace stages_1400_1440;
  // The single enemy of 1421. E23() reads hardLevel for its variant.
  PlaceEnemy(E23(), {.x = 1152, .y = 400});   // position ours
}

// The room only leads back to 1421.
void SetupStage1422() {
  SetRoomLimits(640, 640, 0, 0, 0, 1421);
  BeginStage();
  PlaceTreasure(0, 13, 3210, 832, 368);
  using namespace stages_1400_1440;
  // The ladder: its blocks come up one after another from the bottom of the
  // room to the top, 50, 60, 40, 10 and 10 frames apart.
  PlaceBlock(B7, {.x = 928, .y = 352, .cyclePhase = 160});
  PlaceBlock(B7, {.x = 928, .y = 256, .cyclePhase = 110});
  PlaceBlock(B7, {.x = 1088, .y = 224, .cyclePhase = 50});
  PlaceBlock(B7, {.x = 1088, .y = 128, .cyclePhase = 10});
  PlaceBlock(B7, {.x = 960, .y = 64, .cyclePhase = 0});
  // The extra block below the ladder is placed only at difficulty 0 and 1.
  if (difficulty <= 1) PlaceBlock(B8, {.x = 864, .y = 464});
}

void SetupStage1430() {
  SetRoomLimits(640, 1280, 0, 1431, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 832, 224);
  PlaceTreasure(1, 14, 5000, 736, 224);
  PlaceTreasure(2, 12, 500, 1488, 400);
  PlaceTreasure(3, 13, 2500, 1824, 144);
  // Two pickups stand 96 px apart in one column under the second treasure.
  PlacePickup(16, 736, 416);
  PlacePickup(5, 736, 320);
  using namespace stages_1400_1440;
  // The ring switch is placed first among the objects, ahead of the fountains.
  PlaceObject(O6, {.x = 1216, .y = 134});
  if (difficulty >= 1) {
    // From difficulty 1 the two fountains face each other, 64 px apart on x. The upward one stands
    // below the bottom edge, and the downward one above the top edge.
    PlaceObject(F, {.x = 1584, .y = 496, .emitPeriod = 100});
    PlaceObject(F_DOWN, {.x = 1648, .y = -16, .emitPeriod = 100});
  }
  // Five belts at 2.3 in the two upper rows come first, then three at 2.8 on y 448, then B11 and
  // B12. This order decides their block slots.
  PlaceBlockAt(B9, {}, {{704, 256}, {832, 256}, {704, 352}, {832, 352}, {960, 352}});
  PlaceBlockAt(B10, {}, {{704, 448}, {832, 448}, {960, 448}});
  PlaceBlock(B11, {.x = 1088, .y = 448});
  PlaceBlock(B12, {.x = 704, .y = 160});
}

void SetupStage1431() {
  SetRoomLimits(640, 1920, 1430, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2980, 1024, 400);
  PlaceTreasure(1, 13, 1980, 1472, 400);
  PlaceTreasure(2, 14, 5980, 2048, 16);
  PlaceTreasure(3, 12, 980, 1984, 272);
  using namespace stages_1400_1440;
  // Every fountain stands below the bottom edge, on y 496.
  PlaceObject(O2, {.x = 928, .y = 384});
  if (difficulty >= 1) {
    // Both burners at x 1072 fire left at angle 180 with period 120. Their delays of 20 and 50 put
    // the lower flame 30 frames before the upper one each period.
    PlaceObject(R, {.x = 1072, .y = 320, .angleDeg = 180.0f, .emitPeriod = 120, .emitDelay = 20});
    PlaceObject(R, {.x = 1072, .y = 240, .angleDeg = 180.0f, .emitPeriod = 120, .emitDelay = 50});
    PlaceObject(F, {.x = 1456, .y = 496, .emitPeriod = 100});
  }
  // The upward burners on y 208 fire 20, 40 and 60 frames into their period at x 1168, 1328 and
  // 1248. The difficulty-3 one at 1408, 176 fires at 50.
  PlaceObject(R, {.x = 1168, .y = 208, .angleDeg = -90.0f, .emitPeriod = 100, .emitDelay = 20});
  if (difficulty >= 1) PlaceObject(R, {.x = 1328, .y = 208, .angleDeg = -90.0f, .emitPeriod = 100, .emitDelay = 40});
  if (difficulty >= 2) PlaceObject(R, {.x = 1248, .y = 208, .angleDeg = -90.0f, .emitPeriod = 100, .emitDelay = 60});
  if (difficulty >= 3) PlaceObject(R, {.x = 1408, .y = 176, .angleDeg = -90.0f, .emitPeriod = 100, .emitDelay = 50});
  if (difficulty >= 1) PlaceObject(F, {.x = 1616, .y = 496, .emitPeriod = 110});
  PlaceObject(F, {.x = 1712, .y = 496, .emitPeriod = 100});
  if (difficulty >= 3) PlaceObject(F, {.x = 1552, .y = 496, .emitPeriod = 120});
  if (difficulty >= 2) PlaceObject(F, {.x = 1808, .y = 496, .emitPeriod = 110});
  if (difficulty >= 3) PlaceObject(F, {.x = 2000, .y = 496, .emitPeriod = 120});
  PlaceObject(F, {.x = 2240, .y = 496, .emitPeriod = 100});
  PlaceObject(F, {.x = 2336, .y = 496, .emitPeriod = 110});
  if (difficulty >= 3) PlaceObject(F, {.x = 2448, .y = 496, .emitPeriod = 120});
  if (difficulty >= 2) PlaceObject(F, {.x = 2096, .y = 496, .emitPeriod = 110});
  if (difficulty >= 1) {
    // The third left-facing burner at x 1072 uses delay 80, after the 20 and 50 of the first two.
    // The last two face right at angle 0.
    PlaceObject(R, {.x = 1072, .y = 400, .angleDeg = 180.0f, .emitPeriod = 120, .emitDelay = 80});
    PlaceObject(R, {.x = 2160, .y = 240, .angleDeg = 180.0f, .emitPeriod = 100, .emitDelay = 40});
    PlaceObject(R, {.x = 2416, .y = 336, .angleDeg = 0.0f, .emitPeriod = 100, .emitDelay = 40});
    PlaceObject(R, {.x = 2416, .y = 144, .angleDeg = 0.0f, .emitPeriod = 100, .emitDelay = 40});
  }
  // Enemy positions ours: a crowd of fuzzballs on the floor, off the door's
  // ledge at x 1600.
  PlaceEnemy(E24, {.x = 1184, .y = 400});
  // E6() is evaluated once here, giving twelve fuzzballs the same xSpeed. There is a gap between x
  // 1440 and 1664.
  PlaceEnemyAt(E6(), {}, {{1280, 416}, {1312, 416}, {1344, 416}, {1376, 416}, {1408, 416}, {1440, 416},
                          {1664, 416}, {1696, 416}, {1728, 416}, {1760, 416}, {1792, 416}, {1824, 416}});
  // Built once so all four placements share one value. Big fuzzballs total 0 at difficulty 0, 2 at
  // 1 and 4 at 2 and 3.
  const EnemyValues e25 = E25();
  if (difficulty >= 1) PlaceEnemy(e25, {.x = 1920, .y = 384});
  if (difficulty >= 2) PlaceEnemyAt(e25, {}, {{2048, 384}, {2176, 384}});
  if (difficulty >= 1) PlaceEnemy(e25, {.x = 2304, .y = 384});
}

void SetupStage1440() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  // darkRoom is set right after BeginStage, as in 1510.
  darkRoom = 1;
  PlaceTreasure(0, 15, 50000, 1776, 240);
  using namespace stages_1400_1440;
  // At difficulty 0 five footholds are placed, and above it none. The room then holds only its
  // treasure.
  if (difficulty == 0) {
    PlaceBlock(B13, {.x = 1088, .y = 288});
    PlaceBlock(B13, {.x = 1376, .y = 288});
    PlaceBlock(B14, {.x = 1280, .y = 288});
    PlaceBlock(B14, {.x = 2208, .y = 256});
    PlaceBlock(B14, {.x = 2304, .y = 256});
  }
}

void SetupStage1450() {
  // This room and 1560 start their first value at 0 where most rooms use 640.
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2080, 112);
  using namespace stages_1450_1503;
  // Eight moving blocks are always placed in this order: orbiting, sliding, bobbing, then
  // swinging.
  PlaceBlock(B1, {.x = 896, .y = 320});
  PlaceBlock(B2, {.x = 1152, .y = 272});
  PlaceBlock(B3, {.x = 1424, .y = 224});
  PlaceBlock(B4, {.x = 1664, .y = 192});
  PlaceBlock(B5, {.x = 1856, .y = 192});
  PlaceBlock(B6, {.x = 2048, .y = 128});
  PlaceBlock(B7, {.x = 1952, .y = 288});
  PlaceBlock(B8, {.x = 2176, .y = 336});
  // A timed run: each block 32 px right of and 64 px above the one before,
  // coming 50 frames after it.
  PlaceBlock(B9, {.x = 2336, .y = 288, .cyclePhase = 110});
  PlaceBlock(B9, {.x = 2368, .y = 224, .cyclePhase = 60});
  PlaceBlock(B9, {.x = 2400, .y = 160, .cyclePhase = 10});
  // Static footholds total 7 at difficulty 0, 4 at 1 and none from 2 on.
  if (difficulty <= 1) PlaceBlockAt(B10, {}, {{1024, 416}, {1152, 416}});
  if (difficulty == 0) PlaceBlockAt(B10, {}, {{1280, 416}, {1760, 416}, {1888, 416}});
  if (difficulty <= 1) PlaceBlockAt(B10, {}, {{2016, 416}, {2144, 416}});
  // Two more footholds for a player who comes in low.
  if (players[0].header.y > 320.0f) PlaceBlockAt(B11, {}, {{2432, 448}, {2304, 384}});
  // Enemy positions ours: fliers high above the block field.
  if (difficulty >= 2) PlaceEnemyAt(E1, {}, {{1280, 96}, {2272, 64}});
  if (difficulty == 3) PlaceEnemyAt(E2, {}, {{1600, 64}, {1984, 64}, {2688, 96}});
}

void SetupStage1460() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  // Six treasures, all on y 304, with values from 1000 to 50000.
  PlaceTreasure(0, 14, 20000, 2432, 304);
  PlaceTreasure(1, 15, 50000, 752, 304);
  PlaceTreasure(2, 14, 10000, 1440, 304);
  PlaceTreasure(3, 13, 1000, 1888, 304);
  PlaceTreasure(4, 13, 2000, 1776, 304);
  PlaceTreasure(5, 13, 4000, 1664, 304);
  using namespace stages_1450_1503;
  // Enemy positions ours: on the floor.
  const EnemyValues e3 = E3();
  PlaceEnemyAt(e3, {}, {{1152, 416}, {2112, 416}});
  // A third fuzzball for a player who comes in right of x 1280.
  if (players[0].header.x > 1280.0f) PlaceEnemy(e3, {.x = 2240, .y = 416});
  if (difficulty >= 1) PlaceEnemy(E4, {.x = 1536, .y = 400});
  if (difficulty == 3) PlaceEnemy(E5, {.x = 2624, .y = 400});
}

void SetupStage1470() {
  // The third argument names 1471, whose fourth names 1470.
  SetRoomLimits(640, 1920, 1471, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 944, 176);
  PlaceTreasure(1, 14, 5000, 1680, 272);
  PlaceTreasure(2, 14, 8000, 1968, 240);
  PlaceTreasure(3, 14, 16000, 2032, 336);
  using namespace stages_1450_1503;
  PlaceBlock(B12, {.x = 1312, .y = 288});
  PlaceBlock(B13, {.x = 1760, .y = 224});
  PlaceBlock(B14, {.x = 2144, .y = 336});
  // At difficulty 0 three static blocks are placed, after the three moving ones.
  if (difficulty == 0) PlaceBlockAt(B10, {}, {{1696, 384}, {2048, 384}, {2176, 384}});
  // Enemy positions ours: walkers on the floor, fliers in the air.
  if (difficulty >= 1) {
    PlaceEnemy(E6, {.x = 1184, .y = 400});
    PlaceEnemy(E7, {.x = 1440, .y = 400});
    PlaceEnemy(E8, {.x = 1888, .y = 128});
  }
  // The three character fairies only for a player who comes in left of x 1920.
  if (players[0].header.x < 1920.0f) {
    PlaceEnemy(E9, {.x = 1120, .y = 160});
    PlaceEnemy(E10, {.x = 1504, .y = 128});
    PlaceEnemy(E11, {.x = 2016, .y = 160});
  }
}

void SetupStage1471() {
  SetRoomLimits(640, 640, 0, 1470, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 896, 256);
  PlaceTreasure(1, 14, 20000, 768, 224);
  PlaceTreasure(2, 14, 5000, 1152, 400);
  using namespace stages_1450_1503;
  // A stair of four blocks going up to the left: B15, B16, B14 and B17, each higher than the last.
  PlaceBlock(B15, {.x = 992, .y = 320});
  PlaceBlock(B16, {.x = 864, .y = 288});
  PlaceBlock(B14, {.x = 736, .y = 256});
  PlaceBlock(B17, {.x = 704, .y = 160});
  // At difficulty 0 both footholds are placed, at 1 only B11, and above that none.
  if (difficulty == 0) PlaceBlock(B10, {.x = 768, .y = 368});
  if (difficulty <= 1) PlaceBlock(B11, {.x = 704, .y = 368});
  if (difficulty == 3) PlaceEnemy(E12, {.x = 1184, .y = 400});   // position ours
}

void SetupStage1480() {
  SetRoomLimits(640, 1920, 0, 1481, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 30000, 736, 112);
  // Three pickups come after the one treasure. Their first values are 5, 2 and 11.
  PlacePickup(5, 832, 112);
  PlacePickup(2, 928, 160);
  PlacePickup(11, 1728, 368);
  using namespace stages_1450_1503;
  // The four pillars step up and to the left from x 992 to 704, the last two both on y 128.
  PlaceBlock(B18, {.x = 992, .y = 288});
  PlaceBlock(B19, {.x = 896, .y = 192});
  PlaceBlock(B20, {.x = 800, .y = 128});
  PlaceBlock(B21, {.x = 704, .y = 128});
  // A column at x 1280 and a row on y 176: in the column and in the row's
  // first three one block at a time, top one first; along the rest of the row
  // the blocks come 20 frames apart, moving right.
  PlaceBlock(B22, {.x = 1280, .y = 368, .cyclePhase = 100});
  PlaceBlock(B22, {.x = 1280, .y = 272, .cyclePhase = 50});
  PlaceBlock(B22, {.x = 1280, .y = 176, .cyclePhase = 0});
  PlaceBlock(B22, {.x = 1312, .y = 176, .cyclePhase = 100});
  PlaceBlock(B22, {.x = 1344, .y = 176, .cyclePhase = 50});
  PlaceBlock(B22, {.x = 1376, .y = 176, .cyclePhase = 0});
  // From x 1408 the phases drop by 20 at each 32 px step, from 130 to 30.
  PlaceBlock(B22, {.x = 1408, .y = 176, .cyclePhase = 130});
  PlaceBlock(B22, {.x = 1440, .y = 176, .cyclePhase = 110});
  PlaceBlock(B22, {.x = 1472, .y = 176, .cyclePhase = 90});
  PlaceBlock(B22, {.x = 1504, .y = 176, .cyclePhase = 70});
  PlaceBlock(B22, {.x = 1536, .y = 176, .cyclePhase = 50});
  PlaceBlock(B22, {.x = 1568, .y = 176, .cyclePhase = 30});
  // Launchers sending blocks down from the top edge and up from the bottom.
  PlaceBlock(B23, {.x = 1856, .y = -16, .baseVy = 3.0f});
  PlaceBlock(B23, {.x = 1984, .y = 480, .baseVy = -3.5f});
  PlaceBlock(B23, {.x = 2112, .y = -16, .baseVy = 3.4f});
  PlaceBlock(B23, {.x = 2240, .y = 480, .baseVy = -3.9f});
  // B24 stands right after the last launcher. Its delay and overlay values come from B24 itself.
  PlaceBlock(B24, {.x = 2368, .y = 364});
  // Static footholds total 5 at difficulty 0, 1 at difficulty 1 and none above.
  if (difficulty <= 1) PlaceBlock(B10, {.x = 1216, .y = 448});
  if (difficulty == 0) PlaceBlockAt(B10, {}, {{1568, 448}, {1760, 448}, {2304, 448}, {1344, 448}});
  // E13() picks its variant, hit points and edgeRule from the difficulty at this point.
  PlaceEnemy(E13(), {.x = 1472, .y = 96});   // position ours: in the air
}

void SetupStage1481() {
  // Called before SetRoomLimits and BeginStage, so the boss-room rule for member 12 is in force
  // before the room begins.
  ApplyBossRoomRule(12);
  // Exits name 1480 behind and 1482 ahead.
  SetRoomLimits(640, 640, 1480, 1482, 0, 0);
  BeginStage();
  // The boss, always at x 1088, with its pattern reset after it.
  constexpr EnemyValues BOSS = {.x = 1088.0f, .y = 345.6f, .kind = ENEMY_KIND_ZORP, .hitPoints = 4000,
    .maxYSpeed = 70.0f, .yAccel = 1.5f, .edgeRule = 3};
  // The boss's position is fixed in its values, so PlaceBoss takes no separate position.
  PlaceBoss(BOSS);
  // Runs only when bossRoom is 1, and must follow PlaceBoss so the boss is the last enemy placed.
  if (bossRoom == 1) ResetLastEnemyPattern();
}

void SetupStage1482() {
  SetRoomLimits(640, 640, 1481, 0, 0, 0);
  BeginStage();
  // The only pickup, with first value 9, comes before the blocks.
  PlacePickup(9, 1216, 368);
  using namespace stages_1450_1503;
  // Phases 20 and 80 take turns, and so do 40 and 100, 20 frames ahead.
  PlaceBlock(B25, {.x = 768, .y = 320, .cyclePhase = 20});
  PlaceBlock(B25, {.x = 896, .y = 224, .cyclePhase = 80});
  PlaceBlock(B25, {.x = 1024, .y = 160, .cyclePhase = 20});
  PlaceBlock(B25, {.x = 832, .y = 352, .cyclePhase = 40});
  PlaceBlock(B25, {.x = 1088, .y = 352, .cyclePhase = 40});
  PlaceBlock(B25, {.x = 960, .y = 384, .cyclePhase = 100});
  PlaceBlock(B25, {.x = 1088, .y = 256, .cyclePhase = 100});
  PlaceBlock(B25, {.x = 1120, .y = 96, .cyclePhase = 80});
  PlaceBlock(B25, {.x = 1152, .y = 192, .cyclePhase = 40});
}

void SetupStage1490() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  // Two treasures and nothing else. All four exit arguments are 0, as in 1440.
  PlaceTreasure(0, 15, 50000, 736, 144);
  PlaceTreasure(1, 14, 10000, 2304, 176);
}

void SetupStage1500() {
  SetRoomLimits(640, 1920, 0, 1501, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2211, 1936, 192);
  PlaceTreasure(1, 13, 1122, 2176, 368);
  using namespace stages_1450_1503;
  // Enemy positions ours: all on the floor, off the doors' ledges. The laser
  // fairy only for a player who comes in left of x 1280.
  if (difficulty >= 1 && players[0].header.x < 1280.0f) PlaceEnemy(E15, {.x = 1408, .y = 400});
  PlaceEnemy(E16, {.x = 1184, .y = 400});
  PlaceEnemy(E17, {.x = 1760, .y = 400});
  // E18() is built once for the three fuzzballs.
  PlaceEnemyAt(E18(), {}, {{1952, 416}, {1984, 416}, {2016, 416}});
  PlaceEnemyAt(E19, {}, {{1344, 400}, {2144, 400}, {2272, 400}});
  PlaceEnemy(E20, {.x = 2368, .y = 400});
}

void SetupStage1501() {
  SetRoomLimits(640, 1280, 1500, 1502, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2134, 1440, 192);
  PlaceTreasure(1, 13, 1342, 1088, 368);
  using namespace stages_1450_1503;
  // Enemy positions ours: on the floor, off the door's ledge at x 1280.
  if (difficulty >= 1) PlaceEnemy(E21(), {.x = 1024, .y = 400});
  PlaceEnemy(E22, {.x = 1440, .y = 400});
  PlaceEnemy(E23, {.x = 1600, .y = 400});
  PlaceEnemy(E24, {.x = 1760, .y = 400});
  if (difficulty >= 1) PlaceEnemy(E25, {.x = 1152, .y = 400});
  if (difficulty >= 2) PlaceEnemy(E26, {.x = 1664, .y = 400});
}

void SetupStage1502() {
  // Only limits and exits, linking 1501 behind and 1503 ahead.
  SetRoomLimits(640, 640, 1501, 1503, 0, 0);
  BeginStage();
}

void SetupStage1503() {
  SetRoomLimits(640, 640, 1502, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2123, 768, 192);
  PlaceTreasure(1, 13, 1213, 1024, 240);
  using namespace stages_1450_1503;
  // E27 holds P17, a ring whose count grows with the difficulty.
  PlaceEnemy(E27, {.x = 1088, .y = 400});   // position ours
}

void SetupStage1510() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  // darkRoom is set right after BeginStage, as in 1440.
  darkRoom = 1;
  PlaceTreasure(0, 14, 5000, 1776, 272);
  PlaceTreasure(1, 14, 5000, 1712, 272);
  // The pickup, with first value 6, is placed after both treasures.
  PlacePickup(6, 1840, 272);
}

void SetupStage1520() {
  // Two exits, to 1521 and 1522. Each of those rooms names 1520 back.
  SetRoomLimits(640, 1920, 1521, 1522, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 740, 848, 368);
  PlaceTreasure(1, 13, 1430, 2368, 368);
  PlaceTreasure(2, 13, 1310, 2432, 192);
  using namespace stages_1510_1561;
  // Enemy positions ours: walkers on the floor, the wave flier in the air.
  PlaceEnemy(E1, {.x = 1312, .y = 400});
  // A second fairy for a player who comes in right of x 960.
  if (players[0].header.x > 960.0f) PlaceEnemy(E2, {.x = 1760, .y = 400});
  PlaceEnemy(E3, {.x = 1536, .y = 160});
  // E4() and E5() are built here, reading hardLevel and difficulty.
  PlaceEnemy(E4(), {.x = 2048, .y = 400});
  if (difficulty >= 1) PlaceEnemy(E5(), {.x = 2240, .y = 400});
  PlaceEnemy(E6, {.x = 1184, .y = 400});
}

void SetupStage1521() {
  SetRoomLimits(640, 640, 0, 1520, 0, 0);
  BeginStage();
  // Four treasures in a row 64 px apart on y 368, then two pickups on y 160.
  PlaceTreasure(0, 12, 100, 1056, 368);
  PlaceTreasure(1, 12, 100, 992, 368);
  PlaceTreasure(2, 13, 1000, 928, 368);
  PlaceTreasure(3, 13, 1000, 864, 368);
  PlacePickup(11, 768, 160);
  PlacePickup(2, 832, 160);
}

void SetupStage1522() {
  SetRoomLimits(640, 1280, 1520, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2345, 928, 192);
  PlaceTreasure(1, 14, 5432, 1600, 160);
  using namespace stages_1510_1561;
  // Enemy positions ours: on the floor.
  if (difficulty >= 1) PlaceEnemy(E7(), {.x = 1504, .y = 400});
  PlaceEnemy(E8, {.x = 1088, .y = 400});
  // E9() is built once for three fuzzballs, 32 px apart on y 416.
  PlaceEnemyAt(E9(), {}, {{1632, 416}, {1664, 416}, {1696, 416}});
  PlaceEnemy(E10, {.x = 1792, .y = 400});
}

void SetupStage1530() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 999, 864, 336);
  PlaceTreasure(1, 13, 1999, 1600, 368);
  using namespace stages_1510_1561;
  // Enemy positions ours: walkers on the floor off the doors' ledges, the
  // wave fliers in the air.
  PlaceEnemy(E11, {.x = 2048, .y = 400});
  if (difficulty >= 1) PlaceEnemy(E12, {.x = 1408, .y = 128});
  PlaceEnemy(E13, {.x = 1760, .y = 400});
  PlaceEnemyAt(E14(), {}, {{1216, 400}, {2240, 400}});
  if (difficulty >= 1) {
    PlaceEnemy(E12, {.x = 1984, .y = 96});
    PlaceEnemy(E15, {.x = 2368, .y = 400});
  }
}

void SetupStage1540() {
  SetRoomLimits(640, 1920, 0, 1541, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1510, 1760, 208);
  PlaceTreasure(1, 12, 580, 992, 304);
  using namespace stages_1510_1561;
  // Pop-up big spikes on y 384: two rows (x 2000 to 2096 and 1872 to 1936)
  // whose delays grow 20 frames a spike, and single ones; all but the first
  // two only for a player who comes in left of x 1280.
  const bool fromTheLeft = players[0].header.x < 1280.0f;
  // The spike delay rides in motionMode. Spikes total 2 from the right, and from the left 2, 7, 9
  // and 11 for difficulty 0 to 3.
  PlaceObject(O1, {.x = 2000, .y = 384, .motionMode = 0});
  PlaceObject(O1, {.x = 2032, .y = 384, .motionMode = 20});
  if (fromTheLeft && difficulty >= 1) {
    PlaceObject(O1, {.x = 2064, .y = 384, .motionMode = 40});
    PlaceObject(O1, {.x = 2096, .y = 384, .motionMode = 60});
    // The single spikes are out of x order, 2224 then 2192 then 2256. This order decides their
    // object slots, not their delays.
    PlaceObject(O1, {.x = 2224, .y = 384, .motionMode = 0});
    PlaceObject(O1, {.x = 2192, .y = 384, .motionMode = 20});
    PlaceObject(O1, {.x = 2256, .y = 384, .motionMode = 20});
  }
  if (fromTheLeft && difficulty >= 2) {
    PlaceObject(O1, {.x = 2320, .y = 384, .motionMode = 40});
    PlaceObject(O1, {.x = 1936, .y = 384, .motionMode = 40});
  }
  if (fromTheLeft && difficulty == 3) {
    PlaceObject(O1, {.x = 1904, .y = 384, .motionMode = 20});
    PlaceObject(O1, {.x = 1872, .y = 384, .motionMode = 0});
  }
  // Enemy positions ours: all on the floor, off the door's ledge at x 1600.
  PlaceEnemy(E16, {.x = 1184, .y = 400});
  PlaceEnemy(E17, {.x = 1408, .y = 400});
  PlaceEnemy(E18, {.x = 1760, .y = 400});
  PlaceEnemy(E19, {.x = 2304, .y = 400});
  // E20() and E21() are each built once for their line of three.
  PlaceEnemyAt(E20(), {}, {{1248, 416}, {1280, 416}, {1312, 416}});
  PlaceEnemyAt(E21(), {}, {{2400, 416}, {2432, 416}, {2464, 416}});
  PlaceEnemy(E22, {.x = 1472, .y = 384});
}

void SetupStage1541() {
  SetRoomLimits(640, 1920, 1540, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2048, 1152, 400);
  PlaceTreasure(1, 13, 1536, 1760, 208);
  using namespace stages_1510_1561;
  // The spikes get delays 0, 20, 40 and 0 at rising x and height. The room holds 2 at difficulty
  // 0, 3 at 1 and 4 at 2 and 3.
  PlaceObject(O1, {.x = 1712, .y = 224, .motionMode = 0});
  PlaceObject(O1, {.x = 1808, .y = 224, .motionMode = 20});
  if (difficulty >= 1) PlaceObject(O1, {.x = 1968, .y = 288, .motionMode = 40});
  if (difficulty >= 2) PlaceObject(O1, {.x = 2096, .y = 384, .motionMode = 0});
  // Enemy positions ours: walkers on the floor, the wave fliers in the air.
  if (difficulty >= 1) PlaceEnemy(E23, {.x = 1184, .y = 400});
  PlaceEnemy(E24, {.x = 1440, .y = 400});
  if (difficulty >= 1) PlaceEnemy(E25, {.x = 2144, .y = 400});
  PlaceEnemy(E26, {.x = 1632, .y = 160});
  PlaceEnemy(E27, {.x = 2304, .y = 128});
}

void SetupStage1550() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7000, 704, 272);
  PlaceTreasure(1, 13, 1010, 1632, 272);
  using namespace stages_1510_1561;
  // Three footholds at difficulty 0, nine fuzzballs instead above it.
  if (difficulty == 0) {
    PlaceBlock(B1, {.x = 1056, .y = 176});
    PlaceBlock(B1, {.x = 1216, .y = 80});
    PlaceBlock(B2, {.x = 1872, .y = 304});
  }
  // Enemy positions ours: on the floor, off the doors' ledges.
  if (difficulty >= 1) {
    // Seven E28s, then one E29 and one E30 as the comment above states. There is a gap between x
    // 1344 and 1728.
    PlaceEnemyAt(E28, {}, {{1088, 416}, {1152, 416}, {1216, 416}, {1280, 416}, {1344, 416}, {1728, 416},
                           {1792, 416}});
    PlaceEnemy(E29, {.x = 1920, .y = 416});
    PlaceEnemy(E30, {.x = 2112, .y = 384});
  }
}

void SetupStage1560() {
  SetRoomLimits(0, 1920, 0, 1561, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1200, 768, 304);
  PlaceTreasure(1, 13, 1080, 1664, 208);
  PlaceTreasure(2, 13, 1920, 2080, 208);
  using namespace stages_1510_1561;
  // Enemy positions ours: walkers and fuzzballs on the floor off the door's
  // ledge at x 1520, fliers in the air.
  PlaceEnemy(E31, {.x = 1024, .y = 128});
  PlaceEnemyAt(E32, {}, {{640, 432}, {704, 432}});
  PlaceEnemyAt(E29, {}, {{896, 416}, {960, 416}});
  PlaceEnemy(E30, {.x = 1216, .y = 384});
  if (difficulty >= 1) PlaceEnemy(E33, {.x = 1344, .y = 400});
  PlaceEnemy(E34, {.x = 1728, .y = 400});
  PlaceEnemy(E35, {.x = 1920, .y = 400});
  PlaceEnemy(E36, {.x = 2048, .y = 400});
  // The middle of the three E36s, at x 2176, appears only from difficulty 1, so the outer two
  // stand 256 px apart at difficulty 0.
  if (difficulty >= 1) PlaceEnemy(E36, {.x = 2176, .y = 400});
  PlaceEnemy(E36, {.x = 2304, .y = 400});
  if (difficulty >= 2) PlaceEnemy(E37, {.x = 2432, .y = 160});
}

void SetupStage1561() {
  SetRoomLimits(640, 2560, 1560, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1024, 1104, 368);
  PlaceTreasure(1, 12, 768, 1824, 336);
  using namespace stages_1510_1561;
  // The fuzzball lines stand where the room puts them: on y 352 from x 912,
  // on y 320 at x 1456 and 1488, on y 224 at x 2160 and 2192. The other
  // positions are ours: the fliers in the air, the walker on the floor.
  const EnemyValues e39 = E39();
  const EnemyValues e41 = E41();
  PlaceEnemy(E38, {.x = 1696, .y = 128});
  // Counting every e39 in this function, fuzzballs number 5 at difficulty 0, 7 at 1 and 8 at 2 and
  // 3.
  PlaceEnemyAt(e39, {}, {{912, 352}, {944, 352}});
  if (difficulty >= 1) PlaceEnemy(e39, {.x = 1168, .y = 352});
  PlaceEnemyAt(e39, {}, {{1200, 352}, {1232, 352}});
  if (difficulty >= 2) PlaceEnemy(e39, {.x = 1264, .y = 352});
  PlaceEnemy(E40, {.x = 1792, .y = 400});
  // Up to two e41s stand on y 320, the second from difficulty 1.
  PlaceEnemy(e41, {.x = 1456, .y = 320});
  if (difficulty >= 1) PlaceEnemy(e41, {.x = 1488, .y = 320});
  // The three E42 fliers stand at alternating heights of 160, 128 and 160.
  PlaceEnemyAt(E42, {}, {{2304, 160}, {2496, 128}, {2688, 160}});
  if (difficulty >= 1) PlaceEnemy(e39, {.x = 2160, .y = 224});
  PlaceEnemy(e39, {.x = 2192, .y = 224});
}
