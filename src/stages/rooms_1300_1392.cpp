// Rooms of areas 130 to 139 (stages 1300 to 1392): the spring rooms and the
// boss rooms of members 15 and 16.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure, one-per-stage pickups, blocks, enemies
// and stage objects in the rooms' order, which decides the pool slots.
// Enemy positions are ours, fitted to the rooms' maps; springs, spikes,
// emitters and blocks stand where the rooms put them.
#include "stages/rooms_1300_2202.h"

#include "stages/character_volleys.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "world/enemy_record.h"
#include "world/player_record.h"
#include "world/room.h"

namespace {

// The spring rooms of areas 130 to 134 (stages 1300 to 1341). A pattern or
// an enemy whose values follow the difficulty is built as the room is set up.
namespace stages_1300_1341 {

// The four springs share accelTime 10000000 and differ only in kind, 33000 to 33003;
// stages_1350_1392 declares its own O1 and O2 with the same values, so a change here does not
// reach those rooms.
constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33000};   // floor spring: throws up
constexpr ObjectValues O2 = {.accelTime = 10000000, .kind = 33001};   // ceiling spring: throws down
constexpr ObjectValues O3 = {.accelTime = 10000000, .kind = 33002};   // wall spring: throws right
constexpr ObjectValues O4 = {.accelTime = 10000000, .kind = 33003};   // wall spring: throws left
// Used only in 1341, where the spike column at x 2336 gains a piece per difficulty step.
constexpr ObjectValues O5 = {.motionMode = 70, .accelTime = 80, .kind = 32003};   // spike out of a wall, to the left
// O6, O7 and O8 share kind 32000 and accelTime 80 and differ only in motionMode (20, 40, 60); 1341
// places them in that order in each of its two rows.
constexpr ObjectValues O6 = {.motionMode = 20, .accelTime = 80, .kind = 32000};   // pop-up floor spikes
constexpr ObjectValues O7 = {.motionMode = 40, .accelTime = 80, .kind = 32000};
constexpr ObjectValues O8 = {.motionMode = 60, .accelTime = 80, .kind = 32000};

// B1 and B2 share motion 1 and the 11.1 speed caps; B1 has shape 18 and no sway, B2 has shape 16
// and adds amplitudeX 4.0 with phaseSpeed 0.05. B1 is placed only at difficulty 0.
constexpr BlockValues B1 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B2 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 4.0f,
                            .phaseSpeed = 0.05f};

// E1 matches E3 field for field except bulletKind (23803 against 30503). Every enemy in this file
// with a nonzero bulletKind is placed with a pattern, and every one without, or with 0 as in E30,
// is placed without one; keep the two in step when editing.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 23803};
// E2 and E22 both use aiClass 7 and carry no bulletKind; E2 is the maid fairy with xSpeed 2.0, E22
// the ribbon fairy with no xSpeed.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 7,
                            .hitPoints = 200, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                            .yAccel = 0.4f, .edgeRule = 1};
// E3, E4 and E5 share bulletKind 30503 and differ in variant and hitPoints: 3 with 400, 4 with
// 500, 2 with 300.
constexpr EnemyValues E3 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503};
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503};
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503};
// E6, E8 and E29 are the aiClass 17 fairies; they differ in variant (1, 2, 5) and E8 fires
// bulletKind 25100 instead of 30503.
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503};
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 1, .hitPoints = 200,
                            .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1};
// 1301 places E8 three times at every difficulty and a fourth from difficulty 1, so it is the
// room's main walker.
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 25100};
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30500};
constexpr EnemyValues E10 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1};
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 8,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503};
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 10203};
constexpr EnemyValues E13 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 27,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 10203};
// Unlike the walkers, E14 sets neither solid nor yAccel and has the wave fields with waveMode 50;
// the rooms place it at y 160 or 192 rather than on the floor at y 400.
constexpr EnemyValues E14 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                             .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                             .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                             .bulletKind = 30403};
// Built from E14 with wavePhaseSpeed 0.009 for 0.007, so the two fliers 1311 adds at difficulty 3
// differ only in that value.
constexpr EnemyValues E15 = Over(E14, {.wavePhaseSpeed = 0.009f});
// A function rather than a constant because xSpeed reads hardLevel when the room is set up. For
// hardLevel 0 xSpeed is 1.0, for hardLevel 2 it is 0.5 × 2 + 1.0 = 2.0. 1330 calls it once and
// reuses the result for up to five fuzzballs.
EnemyValues E16() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = 0.5 * hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E17 is the only enemy in the file with a stunRule (10); it goes with the laser volley P13, and
// E21 copies it with hitPoints 300 for use with P14.
constexpr EnemyValues E17 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .stunRule = 10, .bulletKind = 34700};
// Same hardLevel formula as E16 but the big fuzzball with 450 hitPoints; for hardLevel 4 xSpeed is
// 3.0. 1330 calls it inline, so the value is built at that call.
EnemyValues E18() {
  return {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 450, .solid = 1,
          .xSpeed = 0.5 * hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E19 and E26 are both 450-hitPoint big fuzzballs with no xSpeed; they differ only in aiClass, 3
// against 1.
constexpr EnemyValues E19 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 450,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// E16 without the hardLevel xSpeed; 1330 places up to nine of these, five of them only from
// difficulty 2.
constexpr EnemyValues E20 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E21 = Over(E17, {.hitPoints = 300});
constexpr EnemyValues E22 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 7,
                             .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1};
// A variant-2 fairy with 200 hitPoints and bulletKind 23803, placed only in 1332 from difficulty
// 1, with P15.
constexpr EnemyValues E23 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 23803};
// E24 and E25 differ only in variant (2 against 1); 1340 pairs them with P18 and P19, which differ
// only in firstFrame, 110 against 170.
constexpr EnemyValues E24 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30403};
constexpr EnemyValues E25 = Over(E24, {.variant = 1});
constexpr EnemyValues E26 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 450,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// Flier like E14 but with sway in both axes (waveAmplitudeX 3.0, waveAmplitudeY 1.1) and a faster
// phase, 0.029; E30 to E32 are built on it.
constexpr EnemyValues E27 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                             .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                             .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1.0f,
                             .waveMode = 50, .edgeRule = 1, .bulletKind = 11503};
// Same as E11 except hitPoints 200 instead of 300.
constexpr EnemyValues E28 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 8,
                             .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503};
// The variant-5 aiClass 17 fairy; 1340 and 1341 both give it P21().
constexpr EnemyValues E29 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503};
constexpr EnemyValues E30 = Over(E27, {.bulletKind = 0});   // the fairy never fires
// E31 mirrors the sideways sway of E30 (waveAmplitudeX -3.0) and slows the phase to 0.025; E32
// keeps the sway and speeds the phase to 0.032, so the fliers of 1341 all move differently.
constexpr EnemyValues E31 = Over(E30, {.waveAmplitudeX = -3.0f, .wavePhaseSpeed = 0.025f});
constexpr EnemyValues E32 = Over(E30, {.wavePhaseSpeed = 0.032f});
// E14 with variant 3, hitPoints 270 instead of 70 and bulletKind 23803; placed only from
// difficulty 2 with P22().
constexpr EnemyValues E33 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 31,
                             .hitPoints = 270, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                             .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                             .bulletKind = 23803};

// A function because period2 reads hardLevel at setup: int(hardLevel) + 5 gives 5 at hardLevel 0
// and 8 at hardLevel 3; int() drops any fractional part.
PatternValues P1() {
  return {.patternKind = 1, .count = 6, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 100,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// Speed follows difficultyFactor: a factor of 1.5 gives 12.0, a factor of 1.0 gives 8.0.
PatternValues P2() {
  return {.patternKind = 11, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 60, .interval = 1, .param1 = 4.0f, .param2 = 0.2f, .speed = difficultyFactor * 8.0,
          .angleDeg = 45.0f, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// Starts from a fresh P2() and passes count 2, spreadDeg 25 and angleDeg 60 to Over, so P3 follows
// any other change made to P2, including its difficultyFactor speed.
PatternValues P3() { return Over(P2(), {.count = 2, .spreadDeg = 25.0f, .angleDeg = 60.0f}); }
// A constant because nothing here depends on difficulty; P10 is built on it with speed 3.0 instead
// of 4.0.
constexpr PatternValues P4 = {.patternKind = 4, .count = 1, .spreadDeg = 30.0f, .onFrames = 60, .cycle = 180,
                              .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 4.0f, .firstFrame = 70,
                              .lastFrame = 100000};
// onFrames grows with hardLevel while cycle stays 120: hardLevel 0 gives 30, hardLevel 2 gives 20
// × 2 + 30 = 70.
PatternValues P5() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 30.0f, .onFrames = 20 * int(hardLevel) + 30, .cycle = 120,
          .period2 = 1, .cycle2 = 10, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 70.0f,
          .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// P6 and P7 differ only in firstFrame, which P7 sets to 120; 1301 gives P6 to its three fixed E8
// walkers and P7 to the one added at difficulty 1.
constexpr PatternValues P6 = {.patternKind = 1, .count = 1, .spreadDeg = 30.0f, .onFrames = 30, .cycle = 120,
                              .period2 = 1, .cycle2 = 10, .interval = 1, .speed = 6.0f, .speedAccel = -0.05f,
                              .accelTime = 40, .lastFrame = 100000};
constexpr PatternValues P7 = Over(P6, {.firstFrame = 120});
// Like P1 but with eight shots, cycle 180 and a fixed period2 of 1, so nothing here depends on
// hardLevel.
constexpr PatternValues P8 = {.patternKind = 1, .count = 8, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
                              .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 4.0f, .speedAccel = -0.05f,
                              .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
// param1 reads hardLevel: 0 gives 1.0, 3 gives 4.0. 1311 calls P9() once for each of its two E11
// fairies.
PatternValues P9() {
  return {.patternKind = 12, .count = 1, .spreadDeg = 180.0f, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1.0, .param2 = 0.1f, .speed = 3.0f,
          .lastFrame = 100000};
}
constexpr PatternValues P10 = Over(P4, {.speed = 3.0f});
// A single shot with cycle 120 and speed 3.0 from frame 0; 1311 gives it to its two difficulty-2
// E13 fairies.
constexpr PatternValues P11 = {.patternKind = 2, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120,
                               .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .lastFrame = 100000};
// Has no spreadDeg and starts at frame 150; P16 and P17 raise speed to 3.0 and P16 also moves the
// start to 200.
constexpr PatternValues P12 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1,
                               .cycle2 = 60, .interval = 1, .speed = 2.0f, .firstFrame = 150, .lastFrame = 100000};
// A laser volley (speed 0).
PatternValues P13() {
  // count stays odd: hardLevel 0 gives 1, hardLevel 1 gives 3, hardLevel 3 gives 7. P14 differs
  // only in firstFrame, 130 against 110.
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 120.0f, .onFrames = 10, .cycle = 210,
          .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 110, .lastFrame = 100000};
}
PatternValues P14() { return Over(P13(), {.firstFrame = 130}); }
// Like P11 but with cycle 240 and a start at frame 120.
constexpr PatternValues P15 = {.patternKind = 2, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 240,
                               .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 120,
                               .lastFrame = 100000};
constexpr PatternValues P16 = Over(P12, {.speed = 3.0f, .firstFrame = 200});
constexpr PatternValues P17 = Over(P12, {.speed = 3.0f});
// Fires for 120 of every 240 frames from frame 110; P19 is the same pattern started 60 frames
// later.
constexpr PatternValues P18 = {.patternKind = 4, .count = 1, .spreadDeg = 30.0f, .onFrames = 120, .cycle = 240,
                               .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 2.5f, .firstFrame = 110,
                               .lastFrame = 100000};
constexpr PatternValues P19 = Over(P18, {.firstFrame = 170});
// count and param1 both follow hardLevel: at hardLevel 2 count is 5 and param1 is 3.0.
PatternValues P20() {
  return {.patternKind = 12, .count = 2 * int(hardLevel) + 1, .spreadDeg = 180.0f, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1.0, .param2 = 0.1f, .speed = 2.6f,
          .lastFrame = 100000};
}
// Field for field the same as stages_1350_1392::P12; the namespaces keep separate copies, so an
// edit to one must be repeated in the other to keep them alike.
PatternValues P21() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 70.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 2, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 90.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// count follows difficulty rather than hardLevel: difficulty 2 gives 5 shots over 150 degrees.
// stages_1350_1392::P11 is the same apart from speed 2.0 and firstFrame 140.
PatternValues P22() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 150.0f, .onFrames = 60, .cycle = 180,
          .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.5f, .firstFrame = 150, .lastFrame = 100000};
}

}  // namespace stages_1300_1341

// Areas 135 to 139 (stages 1350 to 1392): springs, electric emitters and
// bobbing blocks; the bosses of 1351 and 1391 are placed with the boss frame.
namespace stages_1350_1392 {

// Same values as the springs of stages_1300_1341, but in this namespace O3 to O6 are emitters, not
// wall springs, so the same name places a different object in rooms 1350 to 1392.
constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33000};   // floor spring: throws up
constexpr ObjectValues O2 = {.accelTime = 10000000, .kind = 33001};   // ceiling spring: throws down
// Emitters of electric hazards, aimed right (angle 0) or left.
constexpr ObjectValues O3 = {.accelTime = 1000000, .kind = 50001, .emitPeriod = 160, .emitBurst = 20,
                             .emitSpacing = 20, .firedSpeed = 6.0f, .firedKind = 30700};
// O4 is O3 with emitDelay 80, and O6 is the left-aimed O5 with emitDelay 60; 1380 and 1381 place
// each delayed one under its undelayed partner.
constexpr ObjectValues O4 = Over(O3, {.emitDelay = 80});
constexpr ObjectValues O5 = Over(O3, {.angleDeg = 180.0f});
constexpr ObjectValues O6 = Over(O5, {.emitDelay = 60});

// B1, B2, B3 and B6 have amplitudeY and a phaseSpeed, while B4 and B5 set neither; B3 is B2 with
// phaseSpeed 0.04 instead of 0.05.
constexpr BlockValues B1 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3.0f,
                            .phaseSpeed = 0.06f};
constexpr BlockValues B2 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3.0f,
                            .phaseSpeed = 0.05f};
constexpr BlockValues B3 = Over(B2, {.phaseSpeed = 0.04f});
// B4 is placed only at difficulty 0, in 1370; B5 only at difficulty 0 or 1, in 1380 and 1390.
constexpr BlockValues B4 = {.shape = 17, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B5 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B6 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.8f,
                            .phaseSpeed = 0.05f};

// The only enemy here with yAccel 0.6 instead of 0.4; it has no bulletKind, so 1360 places it
// without a pattern.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_TRODAN, .variant = 1, .animDivisor = 6, .aiClass = 8,
                            .hitPoints = 600, .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                            .yAccel = 0.6f, .edgeRule = 3};
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 8,
                            .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503};
EnemyValues E3() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E4 and E5 have no xSpeed; E4 is the 450-hitPoint big fuzzball with aiClass 3, E5 the 70-hitPoint
// fuzzball with aiClass 4, of which 1360 places nine.
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 450,
                            .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 4, .hitPoints = 70,
                            .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30300};
// The vesp walker with 520 hitPoints and xSpeed 1.0; 1370 gives it P3().
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_VESP, .variant = 1, .animDivisor = 6, .aiClass = 5,
                            .hitPoints = 520, .solid = 1, .xSpeed = 1.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                            .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 11503};
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1};
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 10203};
// Same hardLevel speed formula as E3 but the small fuzzball with 30 hitPoints.
EnemyValues E10() {
  return {.kind = ENEMY_KIND_SMALL_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 30, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// The flier on which E16 and E17 are built; 1370 places three of it only at difficulty 3.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 31,
                             .hitPoints = 170, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                             .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                             .bulletKind = 23803};
// E12, E13 and E14 match except for kind and bulletKind; 1371 pairs each with the volley of the
// same name through P6, P7 and P8.
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_KESH, .animDivisor = 6, .aiClass = 1, .hitPoints = 200,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 31602};
constexpr EnemyValues E13 = {.kind = ENEMY_KIND_DOPAL, .animDivisor = 6, .aiClass = 1, .hitPoints = 200,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 31502};
constexpr EnemyValues E14 = {.kind = ENEMY_KIND_FRIX, .animDivisor = 6, .aiClass = 1, .hitPoints = 200,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 31703};
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 22500};
constexpr EnemyValues E16 = Over(E11, {.wavePhaseSpeed = 0.008f});
// E11 with variant 3, a slower phase of 0.006 and bulletKind 30403 instead of 23803.
constexpr EnemyValues E17 = Over(E11, {.variant = 3, .wavePhaseSpeed = 0.006f, .bulletKind = 30403});
constexpr EnemyValues E18 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503};
constexpr EnemyValues E19 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 25900};
// E18 with variant 5 and hitPoints 200.
constexpr EnemyValues E20 = Over(E18, {.variant = 5, .hitPoints = 200});
constexpr EnemyValues E21 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 7,
                             .hitPoints = 200, .solid = 1, .xSpeed = 1.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.4f, .edgeRule = 1};
constexpr EnemyValues E22 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 27,
                             .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 25900};

// count and param1 follow hardLevel: at hardLevel 1, count is 3 and param1 is 2.0.
PatternValues P1() {
  return {.patternKind = 12, .count = 2 * int(hardLevel) + 1, .spreadDeg = 180.0f, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1.0, .param2 = 0.1f, .speed = 4.0f,
          .lastFrame = 100000};
}
// A constant: one shot with angleDeg -290 and spin -6, starting at frame 130.
constexpr PatternValues P2 = {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1,
                              .cycle2 = 5, .interval = 1, .speed = 5.0f, .angleDeg = -290.0f, .speedAccel = -0.05f,
                              .spin = -6.0f, .accelTime = 40, .firstFrame = 130, .lastFrame = 100000};
// count grows by two per difficulty step from 4: difficulty 0 gives 4, difficulty 3 gives 10;
// speed is difficultyFactor × 4.0.
PatternValues P3() {
  return {.patternKind = 1, .count = 2 * difficulty + 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 80,
          .period2 = 1, .cycle2 = 40, .interval = 1, .speed = difficultyFactor * 4.0, .speedAccel = -0.2f,
          .accelTime = 10, .firstFrame = 100, .lastFrame = 100000};
}
constexpr PatternValues P4 = {.patternKind = 4, .count = 1, .spreadDeg = 30.0f, .onFrames = 120, .cycle = 240,
                              .period2 = 1, .cycle2 = 120, .interval = 1, .speed = 3.0f, .firstFrame = 120,
                              .lastFrame = 100000};
constexpr PatternValues P5 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1,
                              .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150, .lastFrame = 100000};
// The character enemies of 1371 fire one volley at difficulty 0 and another
// above it.
PatternValues P6() { return Over(KeshVolley(), {.firstFrame = 140}); }
// P6 and P8 set firstFrame 140 and 180 on their volleys, while P7 keeps whatever DopalVolley()
// returns.
PatternValues P7() { return DopalVolley(); }
PatternValues P8() { return Over(FrixVolley(), {.firstFrame = 180}); }
// Like stages_1300_1341::P1 with the same hardLevel period2, but four shots, onFrames 40 and cycle
// 120.
PatternValues P9() {
  return {.patternKind = 1, .count = 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 120,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// P5 started at frame 120 instead of 150.
constexpr PatternValues P10 = Over(P5, {.firstFrame = 120});
PatternValues P11() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 150.0f, .onFrames = 60, .cycle = 180,
          .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 2.0f, .firstFrame = 140, .lastFrame = 100000};
}
PatternValues P12() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 70.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 2, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 90.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// count is 5 only when difficulty is exactly 0 and 9 for any other value; cycle 480 is the longest
// in the file.
PatternValues P13() {
  return {.patternKind = 32, .count = difficulty == 0 ? 5 : 9, .spreadDeg = 180.0f, .onFrames = 60, .cycle = 480,
          .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2.0f, .param2 = 12.0f, .aimMode = -1.0f,
          .speed = 3.0f, .firstFrame = 100, .lastFrame = 100000};
}
// count and spread both follow difficulty: difficulty 0 gives 1 shot over 120 degrees, difficulty
// 2 gives 5 over 180.
PatternValues P14() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 120.0 + 30.0 * difficulty, .onFrames = 60,
          .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .lastFrame = 100000};
}

}  // namespace stages_1350_1392

}  // namespace


// Every handler calls SetRoomLimits and then BeginStage before placing anything. The last four
// arguments name neighbouring stages, 0 for none: here 1301 in the fourth, and 1301 names 1300
// back in its third; the fifth and sixth pair the same way, as 1310 and 1311 do. Each link in the
// file is written in both rooms.
void SetupStage1300() {
  SetRoomLimits(640, 1920, 0, 1301, 0, 0);
  BeginStage();
  // The first argument counts up from 0 in each room (1360 uses 0 to 5), and treasures come before
  // every other placement.
  PlaceTreasure(0, 13, 1100, 1760, 176);
  PlaceTreasure(1, 13, 2200, 2016, 208);
  PlaceTreasure(2, 12, 110, 1072, 368);
  using namespace stages_1300_1341;
  // O1 here resolves through the using-directive to the floor spring of stages_1300_1341.
  PlaceObjectAt(O1, {}, {{1296, 288}, {2416, 352}, {1680, 160}, {1936, 192}, {2192, 224}});
  // Enemy positions ours: walkers on the floor, spread through the room.
  PlaceEnemy(E1, {.x = 1408, .y = 400}, P1());
  PlaceEnemy(E2, {.x = 1760, .y = 400});
  // At difficulty 0 or 1 the fairy at x 2048 is E3 with P2(); from difficulty 2 it is E4 with
  // P3(), so that spot is filled exactly once at every whole difficulty.
  if (difficulty <= 1) PlaceEnemy(E3, {.x = 2048, .y = 400}, P2());
  if (difficulty >= 2) PlaceEnemy(E4, {.x = 2048, .y = 400}, P3());
  // These two come before E7, so from difficulty 1 E7 takes a later pool slot than at difficulty
  // 0.
  if (difficulty >= 1) {
    PlaceEnemy(E5, {.x = 1184, .y = 400}, P4);
    PlaceEnemy(E6, {.x = 2272, .y = 400}, P5());
  }
  PlaceEnemy(E7, {.x = 1888, .y = 400});
}

void SetupStage1301() {
  SetRoomLimits(640, 1920, 1300, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 330, 1056, 304);
  PlaceTreasure(1, 13, 1330, 1552, 208);
  using namespace stages_1300_1341;
  PlaceSpringRow(O1, 352, 1104, 1168);
  PlaceObjectAt(O1, {}, {{1328, 288}, {1360, 288}, {1424, 288}, {1712, 288}, {1776, 288}, {1968, 320}});
  // Enemy positions ours: walkers on the floor.
  PlaceEnemyAt(E8, {}, {{1216, 400}, {1568, 400}, {1856, 400}}, P6);
  if (difficulty >= 1) PlaceEnemy(E8, {.x = 2112, .y = 400}, P7);
  // Two maid fairies with 400 hitPoints, added only from difficulty 2.
  if (difficulty >= 2) PlaceEnemyAt(E9, {}, {{1984, 400}, {2304, 400}}, P8);
}

void SetupStage1310() {
  // A single-screen room whose only neighbour is 1311, in the sixth argument.
  SetRoomLimits(640, 640, 0, 0, 0, 1311);
  BeginStage();
  PlaceTreasure(0, 12, 1, 960, 176);
  using namespace stages_1300_1341;
  PlaceObjectAt(O1, {}, {{816, 352}, {1104, 352}});
}

void SetupStage1311() {
  SetRoomLimits(640, 1920, 0, 1312, 1310, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1999, 704, 352);
  using namespace stages_1300_1341;
  PlaceObject(O1, {.x = 752, .y = 352});
  PlaceSpringRow(O1, 352, 1104, 1296);
  PlaceSpringRow(O1, 352, 1456, 1552);
  PlaceSpringRow(O1, 288, 1712, 1808);
  PlaceSpringRow(O1, 320, 2000, 2096);
  // O4 wall springs throw left; the O3 spring beside them throws right.
  PlaceSpringColumn(O4, 1536, 272, 336);
  PlaceObject(O3, {.x = 1472, .y = 336});
  // Placed between the two wall columns, so from difficulty 1 it shifts the slot of every later
  // object.
  if (difficulty >= 1) PlaceObject(O4, {.x = 1280, .y = 336});
  PlaceSpringColumn(O4, 800, 208, 336);
  // The lower block appears only at difficulty 0, while B2 further on is placed at every
  // difficulty.
  if (difficulty == 0) PlaceBlock(B1, {.x = 2160, .y = 384});
  PlaceBlock(B2, {.x = 2400, .y = 128});
  // Enemy positions ours: walkers on the floor, the two wave fliers in the air.
  PlaceEnemyAt(E10, {}, {{1376, 400}, {1664, 400}});
  // P9() is called for each placement, so each fairy gets its own pattern value built from the
  // current hardLevel.
  PlaceEnemy(E11, {.x = 1952, .y = 400}, P9());
  if (difficulty >= 1) {
    PlaceEnemy(E11, {.x = 2240, .y = 400}, P9());
    PlaceEnemy(E12, {.x = 1248, .y = 400}, P10);
  }
  if (difficulty >= 2) PlaceEnemyAt(E13, {}, {{1824, 400}, {2336, 400}}, P11);
  if (difficulty >= 3) {
    // At difficulty 3 the two fliers share P12 but differ in wave phase speed through E14 and E15.
    PlaceEnemy(E14, {.x = 1536, .y = 160}, P12);
    PlaceEnemy(E15, {.x = 2080, .y = 160}, P12);
  }
}

void SetupStage1312() {
  // A single-screen room with links both ways, 1311 and 1313, holding only floor and ceiling
  // springs.
  SetRoomLimits(640, 640, 1311, 1313, 0, 0);
  BeginStage();
  using namespace stages_1300_1341;
  PlaceSpringRow(O1, 320, 720, 976);
  PlaceSpringRow(O2, 192, 816, 720);
}

void SetupStage1313() {
  SetRoomLimits(640, 640, 1312, 0, 0, 0);
  BeginStage();
  // Together with the pickup beside it at the same height, this treasure sits at the top of the
  // spring shaft.
  PlaceTreasure(0, 14, 15000, 1152, 48);
  PlacePickup(5, 1216, 48);
  using namespace stages_1300_1341;
  PlaceObjectAt(O1, {}, {{784, 256}, {816, 256}, {1072, 256}, {1104, 256}});
  // The spring shaft: walls of springs at x 800 and 1088 that face each other.
  PlaceObjectAt(O3, {}, {{800, 176}, {800, 208}, {800, 240}, {800, 144}, {800, 112}, {800, 80}});
  PlaceSpringColumn(O4, 1088, 80, 240);
  if (difficulty == 0) PlaceBlock(B1, {.x = 880, .y = 384});
}

void SetupStage1320() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  // The only room in the file that sets darkRoom, and it does so right after BeginStage; the room
  // has no neighbours and holds only treasures and pickups.
  darkRoom = 1;
  PlaceTreasure(0, 14, 30000, 1072, 400);
  PlaceTreasure(1, 13, 1000, 832, 400);
  PlaceTreasure(2, 13, 1248, 1216, 208);
  PlaceTreasure(3, 13, 2481, 1152, 208);
  PlacePickup(16, 944, 400);
  PlacePickup(11, 1088, 208);
  PlacePickup(2, 1024, 208);
}

void SetupStage1330() {
  SetRoomLimits(640, 1920, 0, 1331, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2980, 704, 176);
  PlaceTreasure(1, 13, 3980, 2464, 112);
  PlacePickup(11, 2512, 112);
  using namespace stages_1300_1341;
  PlaceObject(O1, {.x = 880, .y = 320});
  // The list runs 1168 down to 1072 with 1200 last, and that order sets their slots.
  PlaceObjectAt(O1, {}, {{1168, 320}, {1136, 320}, {1104, 320}, {1072, 320}, {1200, 320}});
  PlaceSpringRow(O1, 320, 1360, 1616);
  PlaceObject(O1, {.x = 2256, .y = 320});
  PlaceSpringRow(O2, 224, 2288, 2352);
  // A row from 1840 to 2128 with a gap at 1968 and 2000.
  PlaceObjectAt(O1, {}, {{1936, 160}, {1904, 160}, {2032, 160}, {2064, 160}, {1872, 160}, {1840, 160},
                         {2096, 160}, {2128, 160}});
  PlaceSpringColumn(O3, 1376, 304, 208);
  PlaceSpringColumn(O4, 1600, 304, 272);
  // Enemy positions ours: fuzzballs and the laser fairy on the floor.
  const EnemyValues e16 = E16();
  PlaceEnemyAt(e16, {}, {{1248, 416}, {1280, 416}, {1312, 416}});
  // The laser fairy only for a player who comes in left of x 1600.
  if (difficulty >= 1 && players[0].header.x < 1600.0f) PlaceEnemy(E17, {.x = 1472, .y = 400}, P13());
  PlaceEnemy(e16, {.x = 1760, .y = 416});
  if (difficulty >= 1) {
    PlaceEnemy(e16, {.x = 1824, .y = 416});
    // E18() is called here, so its speed is read from hardLevel at this point.
    PlaceEnemy(E18(), {.x = 2016, .y = 384});
  }
  PlaceEnemy(E19, {.x = 2176, .y = 384});
  // Plain E20 fuzzballs are placed at every difficulty at x 2336, 2368, 2432 and 2464; five more
  // come only from difficulty 2.
  PlaceEnemyAt(E20, {}, {{2336, 416}, {2368, 416}});
  // Placed after the first E20 pair even though it stands further left, keeping the difficulty-1
  // slots after those of difficulty 0.
  if (difficulty >= 1) PlaceEnemy(E19, {.x = 1952, .y = 384});
  PlaceEnemy(E20, {.x = 2432, .y = 416});
  if (difficulty >= 2) PlaceEnemyAt(E20, {}, {{2112, 416}, {2144, 416}, {2240, 416}, {2272, 416}, {2304, 416}});
  PlaceEnemy(E20, {.x = 2464, .y = 416});
}

void SetupStage1331() {
  SetRoomLimits(640, 640, 1330, 1332, 0, 0);
  BeginStage();
  using namespace stages_1300_1341;
  // The two facing wall-spring columns exist only from difficulty 1; the floor springs below are
  // placed at every difficulty.
  if (difficulty >= 1) {
    PlaceSpringColumn(O4, 864, 176, 304);
    PlaceSpringColumn(O3, 1056, 176, 304);
  }
  // Two pairs 27 px apart, not 32.
  PlaceObjectAt(O1, {}, {{880, 320}, {853, 320}, {1040, 320}, {1067, 320}});
}

void SetupStage1332() {
  SetRoomLimits(640, 2560, 1331, 0, 0, 0);
  BeginStage();
  using namespace stages_1300_1341;
  PlaceObject(O1, {.x = 784, .y = 320});
  PlaceSpringRow(O1, 320, 1136, 1232);
  PlaceSpringRow(O1, 352, 1264, 1584);
  PlaceSpringRow(O1, 352, 1712, 1808);
  PlaceSpringRow(O2, 64, 1712, 2192);
  PlaceSpringRow(O1, 160, 2032, 1968);
  // Enemy positions ours: walkers on the floor, the wave fliers in the air.
  // The laser fairy only for a player who comes in left of x 1600.
  if (players[0].header.x < 1600.0f) PlaceEnemy(E21, {.x = 1408, .y = 400}, P14());
  PlaceEnemyAt(E10, {}, {{1152, 400}, {1664, 400}});
  if (difficulty >= 1) {
    PlaceEnemy(E22, {.x = 1984, .y = 400});
    PlaceEnemy(E23, {.x = 2272, .y = 400}, P15);
  }
  PlaceEnemy(E10, {.x = 2496, .y = 400});
  // Two big fuzzballs always, two more further right only from difficulty 2.
  PlaceEnemyAt(E19, {}, {{2080, 384}, {2688, 384}});
  if (difficulty >= 2) PlaceEnemyAt(E19, {}, {{2880, 384}, {3008, 384}});
  if (difficulty >= 3) {
    // The two difficulty-3 fliers use P16 and P17, which differ only in firstFrame, 200 against
    // 150.
    PlaceEnemy(E14, {.x = 2400, .y = 160}, P16);
    PlaceEnemy(E14, {.x = 2784, .y = 192}, P17);
  }
}

void SetupStage1340() {
  SetRoomLimits(0, 1920, 0, 1341, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3150, 1408, 144);
  PlacePickup(11, 2320, 304);
  PlacePickup(2, 2272, 304);
  using namespace stages_1300_1341;
  PlaceObjectAt(O1, {}, {{1072, 288}, {1232, 288}});
  PlaceSpringRow(O1, 224, 1456, 1520);
  PlaceObjectAt(O1, {}, {{1648, 288}, {1776, 288}, {1936, 320}});
  // Enemy positions ours: walkers on the floor, the wave flier in the air.
  if (difficulty >= 1) {
    // Inside the difficulty-1 block, so these wall springs take their slots after the
    // unconditional floor springs and before E24.
    PlaceSpringColumn(O4, 1280, 176, 272);
    PlaceSpringColumn(O3, 1472, 176, 208);
    PlaceEnemy(E24, {.x = 1120, .y = 400}, P18);
  }
  // E25 is placed at every difficulty, E24 only from difficulty 1.
  PlaceEnemy(E25, {.x = 1696, .y = 400}, P19);
  PlaceEnemyAt(E20, {}, {{800, 416}, {1376, 416}});
  if (difficulty >= 1) {
    PlaceEnemy(E26, {.x = 1856, .y = 384});
    // The difficulty-1 flier reuses P17, the same pattern as the difficulty-3 fliers of 1332.
    PlaceEnemy(E27, {.x = 2048, .y = 160}, P17);
  }
  // P20() reads hardLevel at this call, so the fairy's spread count and param1 follow the current
  // level.
  PlaceEnemy(E28, {.x = 2208, .y = 400}, P20());
  if (difficulty >= 2) PlaceEnemy(E29, {.x = 2400, .y = 400}, P21());
}

void SetupStage1341() {
  SetRoomLimits(640, 2560, 1340, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3330, 1408, 240);
  PlacePickup(2, 1840, 240);
  using namespace stages_1300_1341;
  PlaceSpringRow(O1, 288, 784, 848);
  // The last two springs are listed 2320 and then 2288, and that order sets their slots.
  PlaceObjectAt(O1, {}, {{1072, 320}, {1264, 320}, {1552, 320}, {2320, 320}, {2288, 320}});
  // The spike column at x 2336 grows downward with the difficulty.
  if (difficulty >= 1) PlaceObjectAt(O5, {}, {{2336, 176}, {2336, 208}});
  if (difficulty >= 2) PlaceObject(O5, {.x = 2336, .y = 240});
  if (difficulty >= 1) {
    PlaceSpringColumn(O3, 800, 240, 272);
    PlaceSpringColumn(O4, 1632, 176, 304);
    // Two spike rows on y 352, their delays 20, 40, 60 along rising x.
    PlaceObject(O6, {.x = 2032, .y = 352});
    PlaceObject(O7, {.x = 2064, .y = 352});
    PlaceObject(O8, {.x = 2096, .y = 352});
    PlaceObject(O6, {.x = 2160, .y = 352});
    PlaceObject(O7, {.x = 2192, .y = 352});
    PlaceObject(O8, {.x = 2224, .y = 352});
  }
  // The two difficulty-2 spikes are split: the one at y 240 comes before the wall springs and
  // spike rows and this one at y 272 after them, so their slots are not adjacent.
  if (difficulty >= 2) PlaceObject(O5, {.x = 2336, .y = 272});
  if (difficulty >= 3) PlaceObject(O5, {.x = 2336, .y = 304});
  // The block near the start exists only at difficulty 0.
  if (difficulty == 0) PlaceBlock(B1, {.x = 896, .y = 368});
  // Enemy positions ours: the wave fliers in the air, the walker on the floor.
  if (difficulty >= 1) {
    // The three wave fliers have no bulletKind, so they are placed without a pattern; only the
    // walker among them fires.
    PlaceEnemy(E30, {.x = 1184, .y = 160});
    PlaceEnemy(E31, {.x = 1440, .y = 128});
    PlaceEnemy(E29, {.x = 1824, .y = 400}, P21());
    PlaceEnemy(E32, {.x = 2016, .y = 160});
    PlaceEnemy(E30, {.x = 2560, .y = 160});
  }
  // The last flier, with 270 hitPoints, comes only from difficulty 2.
  if (difficulty >= 2) PlaceEnemy(E33, {.x = 2752, .y = 160}, P22());
}

void SetupStage1350() {
  SetRoomLimits(640, 640, 0, 1351, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1118, 1072, 176);
  PlaceTreasure(1, 14, 5888, 736, 400);
  PlacePickup(11, 784, 400);
  using namespace stages_1350_1392;
  // From here on O1 comes from stages_1350_1392; its values match the earlier floor spring.
  PlaceObjectAt(O1, {}, {{912, 288}, {1168, 352}});
}

void SetupStage1351() {
  // The two boss rooms call ApplyBossRoomRule before SetRoomLimits and BeginStage, unlike every
  // other handler.
  ApplyBossRoomRule(15);
  SetRoomLimits(640, 640, 1350, 1352, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_NURO, .hitPoints = 4000, .yAccel = 0.4f};
  // No treasure, pickup or object is placed in either boss room, only the boss.
  PlaceBoss(BOSS);
}

void SetupStage1352() {
  SetRoomLimits(640, 640, 1351, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1216, 48);
  using namespace stages_1350_1392;
  // Three floor springs at different heights make up the climb to the treasure at y 48.
  PlaceObjectAt(O1, {}, {{880, 384}, {1008, 192}, {1136, 352}});
}

void SetupStage1360() {
  // A room with no neighbours, holding six treasures, a pickup, blocks and enemies.
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 200, 1376, 80);
  PlaceTreasure(1, 12, 400, 1312, 80);
  PlaceTreasure(2, 12, 800, 1248, 80);
  PlaceTreasure(3, 13, 1600, 1216, 384);
  PlaceTreasure(4, 13, 3200, 1792, 368);
  PlaceTreasure(5, 12, 100, 2048, 112);
  PlacePickup(6, 1152, 80);
  using namespace stages_1350_1392;
  if (difficulty >= 1) {
    // The first two bobbing blocks come only from difficulty 1; B3 and the second B2 are placed at
    // every difficulty.
    PlaceBlock(B1, {.x = 1248, .y = 320});
    PlaceBlock(B2, {.x = 1536, .y = 288});
  }
  PlaceBlock(B3, {.x = 1824, .y = 288});
  PlaceBlock(B2, {.x = 2048, .y = 288});
  // Enemy positions ours: walkers and fuzzballs on the floor, off the doors'
  // ledges at x 736, 1168, 1600 and 2464.
  PlaceEnemy(E1, {.x = 1888, .y = 400});
  // P1() reads hardLevel here for the fairy's shot count and param1.
  if (difficulty >= 1) PlaceEnemy(E2, {.x = 1376, .y = 400}, P1());
  const EnemyValues e3 = E3();
  PlaceEnemyAt(e3, {}, {{1280, 416}, {1312, 416}, {1344, 416}});
  if (difficulty >= 1) PlaceEnemyAt(E4, {}, {{1760, 384}, {2240, 384}});
  PlaceEnemyAt(e3, {}, {{1984, 416}, {2016, 416}, {2048, 416}});
  // Nine fuzzballs at every difficulty, all placed after the e3 groups.
  PlaceEnemyAt(E5, {}, {{832, 416}, {896, 416}, {960, 416}, {1024, 416}, {1696, 416}, {2112, 416}, {2176, 416},
                        {2336, 416}, {2368, 416}});
  // The last fairy only for a player who comes in left of x 1600.
  if (difficulty >= 2 && players[0].header.x < 1600.0f) PlaceEnemy(E6, {.x = 1440, .y = 400}, P2);
}

void SetupStage1370() {
  SetRoomLimits(640, 1920, 0, 1371, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 800, 304);
  PlaceTreasure(1, 13, 1000, 864, 304);
  PlaceTreasure(2, 13, 1170, 1920, 208);
  using namespace stages_1350_1392;
  // The floor springs cover x 1200 to 1360 and 1488 to 1712 on y 320 and x
  // 1136 to 1168 on y 256; a ceiling spring hangs above each of the first
  // eight and of the pair.
  PlaceObjectAt(O1, {}, {{1264, 320}, {1296, 320}, {1328, 320}, {1360, 320}, {1488, 320}, {1520, 320},
                         {1552, 320}, {1584, 320}, {1232, 320}, {1200, 320}});
  PlaceObjectAt(O1, {}, {{1168, 256}, {1136, 256}});
  PlaceSpringRow(O1, 320, 1616, 1712);
  PlaceSpringRow(O2, 160, 1264, 1360);
  PlaceSpringRow(O2, 128, 1488, 1584);
  PlaceObjectAt(O2, {}, {{1168, 128}, {1136, 128}});
  // The three B4 blocks exist only at difficulty 0.
  if (difficulty == 0) PlaceBlockAt(B4, {}, {{960, 352}, {1792, 416}, {1952, 384}});
  // Enemy positions ours: walkers on the floor, the wave fliers in the air.
  PlaceEnemy(E7, {.x = 2176, .y = 400}, P3());
  PlaceEnemy(E8, {.x = 1056, .y = 400});
  if (difficulty >= 2) PlaceEnemy(E9, {.x = 1856, .y = 400}, P4);
  const EnemyValues e10 = E10();
  PlaceEnemyAt(e10, {}, {{1408, 432}, {1440, 432}, {2048, 432}});
  if (difficulty >= 3) {
    // The three fliers share the constant P5 and come only at difficulty 3.
    PlaceEnemyAt(E11, {}, {{1312, 96}, {1792, 160}, {2304, 128}}, P5);
  }
  // Placed last, so at difficulty 3 the fliers take earlier slots than this walker.
  if (difficulty >= 2) PlaceEnemy(E8, {.x = 2368, .y = 400});
}

void SetupStage1371() {
  SetRoomLimits(640, 2560, 1370, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 2112, 144);
  PlaceTreasure(1, 14, 6000, 2176, 144);
  PlaceTreasure(2, 13, 3000, 1888, 336);
  using namespace stages_1350_1392;
  PlaceObjectAt(O1, {}, {{1024, 288}, {1120, 288}, {1216, 288}});
  // Enemy positions ours: the characters and walkers on the floor, the wave
  // fliers in the air.
  PlaceEnemy(E12, {.x = 1472, .y = 400}, P6());
  PlaceEnemy(E13, {.x = 1984, .y = 400}, P7());
  PlaceEnemy(E14, {.x = 2496, .y = 400}, P8());
  if (difficulty >= 1) PlaceEnemy(E15, {.x = 1792, .y = 400}, P9());
  // Two more only for a player who comes in left of x 1280.
  if (players[0].header.x < 1280.0f) {
    // Needs both difficulty 1 or more and an entry left of x 1280, while E16 below needs only the
    // entry position.
    if (difficulty >= 1) PlaceEnemy(E15, {.x = 1088, .y = 400}, P9());
    PlaceEnemy(E16, {.x = 1280, .y = 160}, P10);
  }
  // P11() reads difficulty, so this flier's shot count grows by two per step.
  PlaceEnemy(E17, {.x = 2208, .y = 160}, P11());
  if (difficulty >= 2) PlaceEnemy(E18, {.x = 2816, .y = 400}, P12());
}

void SetupStage1380() {
  // A single-screen room whose only neighbour, 1381, is in the fifth argument.
  SetRoomLimits(640, 640, 0, 0, 1381, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 704, 368);
  using namespace stages_1350_1392;
  // Right-aimed emitters stacked at x 656: the undelayed one from difficulty 2, the delayed one
  // added at difficulty 3.
  if (difficulty >= 2) PlaceObject(O3, {.x = 656, .y = 176});
  if (difficulty >= 3) PlaceObject(O4, {.x = 656, .y = 240});
  if (difficulty == 0) PlaceBlock(B5, {.x = 848, .y = 448});
  // B6 is placed at every difficulty; the B5 block above it only at difficulty 0.
  PlaceBlock(B6, {.x = 736, .y = 176});
}

void SetupStage1381() {
  SetRoomLimits(640, 640, 1382, 0, 0, 1380);
  BeginStage();
  using namespace stages_1350_1392;
  PlaceObject(O1, {.x = 1232, .y = 288});
  // Left-aimed emitters: the undelayed one from difficulty 2 and the delayed O6 at difficulty 3.
  if (difficulty >= 2) PlaceObject(O5, {.x = 1264, .y = 208});
  if (difficulty >= 3) PlaceObject(O6, {.x = 1232, .y = 368});
}

void SetupStage1382() {
  // Holds only a treasure and a pickup; its single neighbour is 1381, in the fourth argument.
  SetRoomLimits(640, 640, 0, 1381, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 6400, 768, 112);
  PlacePickup(5, 704, 112);
}

void SetupStage1390() {
  SetRoomLimits(640, 1920, 0, 1391, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7000, 1408, 400);
  PlacePickup(11, 1024, 112);
  using namespace stages_1350_1392;
  PlaceSpringRow(O1, 384, 816, 1296);
  PlaceSpringRow(O1, 384, 1456, 2128);
  // The ceiling steps down in four rows.
  PlaceSpringRow(O2, 224, 1648, 1744);
  PlaceSpringRow(O2, 256, 1776, 1872);
  PlaceSpringRow(O2, 288, 1904, 2000);
  PlaceSpringRow(O2, 288, 2160, 2256);
  // Difficulty 0 gets the block at x 2192, difficulty 1 one at x 2240, and difficulty 2 and up get
  // none.
  if (difficulty == 0) PlaceBlock(B5, {.x = 2192, .y = 464});
  if (difficulty == 1) PlaceBlock(B5, {.x = 2240, .y = 464});
  // Enemy positions ours: on the floor between the spring rows. Four only
  // for a player who comes in left of x 1280.
  if (players[0].header.x < 1280.0f) {
    PlaceEnemy(E19, {.x = 1344, .y = 400}, P13());
    // Inside the entry check this enemy also needs difficulty 2, so at lower difficulty E21 at x
    // 2176 takes its slot.
    if (difficulty >= 2) PlaceEnemy(E20, {.x = 1376, .y = 400}, P12());
    PlaceEnemy(E21, {.x = 2176, .y = 400});
    PlaceEnemy(E22, {.x = 2400, .y = 400}, P14());
  }
  // The two E21 walkers are placed at every difficulty and entry position, after any of the
  // conditional ones.
  PlaceEnemyAt(E21, {}, {{2304, 400}, {2464, 400}});
}

void SetupStage1391() {
  ApplyBossRoomRule(16);
  SetRoomLimits(640, 640, 1390, 1392, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_PIRLAX, .hitPoints = 4000, .yAccel = 0.4f};
  PlaceBoss(BOSS);
}

void SetupStage1392() {
  // The room after the second boss only sets its limits and begins; nothing is placed in it.
  SetRoomLimits(640, 1280, 1391, 0, 0, 0);
  BeginStage();
}
