// Rooms of areas 157 to 175 (stages 1570 to 1750): spikes, springs, wind and
// the boss rooms of members 17 and 18.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure, one-per-stage pickups, blocks, enemies
// and stage objects in the rooms' order, which decides the pool slots.
// Most positions of enemies, blocks, single springs and winds are ours,
// fitted to the rooms' maps; rows, lines and spikes stand where the rooms
// put them.
#include "stages/rooms_1300_2202.h"

#include "save/run_state.h"
#include "stages/character_volleys.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/player_record.h"
#include "world/room.h"

namespace {

// Areas 157 to 163 (stages 1570 to 1632): the trio shooters, pop-up spikes
// laid along the floors, spring rows, blink blocks and ring switches; the
// bosses of 1581 and 1631 come with the boss frame. A pattern or an enemy
// whose values follow the difficulty is built as the room is set up.
namespace stages_1570_1632 {

constexpr PatternValues P7 = {.patternKind = 2, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120,
                              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 80,
                              .lastFrame = 100000};

PatternValues P1() {
  return {.patternKind = 1, .count = difficulty == 0 ? 2 : 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 180,
          .period2 = 2 * int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .angularVel = 5.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
PatternValues P2() {
  return {.patternKind = 1, .count = difficulty == 0 ? 3 : 6, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .angularVel = 3.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
PatternValues P3() {
  return {.patternKind = 1, .count = difficulty == 0 ? 2 : int(hardLevel) + 4, .spreadDeg = 360.0f,
          .onFrames = 50, .cycle = 300, .period2 = 50, .cycle2 = 50, .interval = 10, .speed = 5.0f,
          .speedAccel = -0.05f, .angularVel = 6.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 100,
          .lastFrame = 100000};
}
// Lasers (speed 0).
PatternValues P4() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 30.0 * difficulty + 60, .onFrames = 10,
          .cycle = 210, .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70,
          .lastFrame = 100000};
}
PatternValues P5() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 33.0 * difficulty + 90, .onFrames = 30,
          .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .aimMode = -1.0f, .speed = 5.0f,
          .speedAccel = -0.05f, .spin = 3.0f, .accelTime = 40, .firstFrame = 10, .lastFrame = 100000};
}
PatternValues P6() { return Over(P5(), {.count = 1, .spreadDeg = 360.0f}); }
PatternValues P8() {
  return {.patternKind = 2, .count = difficulty + 4, .spreadDeg = 180.0f, .onFrames = 60, .cycle = 180,
          .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 5.0f, .angleDeg = 40.0f, .speedAccel = -0.05f,
          .angularVel = 3.0f, .accelTime = 20, .firstFrame = 50, .lastFrame = 100000};
}
PatternValues P9() {
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 20.0 * hardLevel + 80, .onFrames = 60,
          .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150,
          .lastFrame = 100000};
}

// The trio shooters, each with a ring volley that grows from difficulty 1.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_KOBRIN, .animDivisor = 6, .aiClass = 1, .hitPoints = 500,
                            .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                            .bulletKind = 11602, .livePattern = P1};
constexpr EnemyValues E2 = Over(E1, {.kind = ENEMY_KIND_VARTOLIN, .hitPoints = 300, .bulletKind = 11600,
                                     .livePattern = P2});
constexpr EnemyValues E3 = Over(E1, {.kind = ENEMY_KIND_SNUVEL, .bulletKind = 11603, .livePattern = P3});
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .stunRule = 10, .bulletKind = 34700, .livePattern = P4};
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 24100, .livePattern = P5};
constexpr EnemyValues E6 = Over(E5, {.livePattern = P6});
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_MAID_FAIRY, .animDivisor = 6, .aiClass = 4, .hitPoints = 200,
                            .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 3, .bulletKind = 30503, .pattern = &P7};
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 30,
                            .hitPoints = 400, .solid = 1, .xSpeed = 2.5f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                            .yAccel = 0.4f, .edgeRule = 53};
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_ULM_NPC, .animDivisor = 6, .aiClass = 27, .hitPoints = 500,
                            .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3,
                            .bulletKind = 23803, .livePattern = P8};
constexpr EnemyValues E10 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 32,
                             .hitPoints = 300, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 64};
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 70,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 31,
                             .hitPoints = 170, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                             .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                             .bulletKind = 30403, .livePattern = P9};
constexpr EnemyValues E13 = Over(E12, {.wavePhaseSpeed = 0.006f});
constexpr EnemyValues E14 = Over(E12, {.wavePhaseSpeed = 0.008f});
// The big fuzzballs of 1600.
EnemyValues E15() {
  return {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 450, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E16() { return Over(E15(), {.variant = 1, .xSpeed = 0.0f}); }
EnemyValues E17() { return Over(E15(), {.xSpeed = 0.0f}); }
EnemyValues E18() { return Over(E15(), {.variant = 2}); }
EnemyValues E19() { return Over(E15(), {.variant = 1}); }
EnemyValues E20() { return Over(E15(), {.variant = 2, .xSpeed = 0.0f}); }

constexpr BlockValues B1 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f,
                            .phaseSpeed = 0.05f};
// Coloured blocks, solid only while the switch of their colour is on.
constexpr BlockValues B2 = {.shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
// B2 and B3 differ only in frame, 1 against 2. 1591 places two of each, 32 apart on the same y.
constexpr BlockValues B3 = {.shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 2};
// Blink blocks: the phase-20 and phase-80 groups take turns.
constexpr BlockValues B4 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .cycleMode = 1,
                            .cycleLength = 120, .visibleLength = 60, .cyclePhase = 20, .cycleValue = 0.0f};
// The phases differ by 80 - 20 = 60, which equals visibleLength and is half of cycleLength 120.
// That is what lets the two groups take turns without overlap.
constexpr BlockValues B5 = Over(B4, {.cyclePhase = 80});
// B6 is a plain shape-18 block. It is used only at difficulty 0, as the footholds of 1591, 1610
// and 1611.
constexpr BlockValues B6 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B7 is a plain shape-16 block. 1610 places it at every difficulty, 1611 at difficulties 0 and 1,
// and 1601 only at difficulty 0.
constexpr BlockValues B7 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B8, B9 and B10 all bob with frame 1. B10 is B9 with amplitudeY negated, -4 against 4, and 1611
// sets it between two B9.
constexpr BlockValues B8 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 5.0f,
                            .phaseSpeed = 0.06f, .frame = 1};
constexpr BlockValues B9 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 4.0f,
                            .phaseSpeed = 0.04f, .frame = 1};
constexpr BlockValues B10 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = -4.0f,
                             .phaseSpeed = 0.04f, .frame = 1};
// B11 keeps B4's cycle but adds frame 1. In 1611, B11 and B12 alternate up a run of five, each
// step 64 right and 32 up, so neighbouring steps are always in opposite phase.
constexpr BlockValues B11 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1, .cycleMode = 1,
                             .cycleLength = 120, .visibleLength = 60, .cyclePhase = 20, .cycleValue = 0.0f};
constexpr BlockValues B12 = Over(B11, {.cyclePhase = 80});
// B13 has shape 20 like B2 and B3 but gives no frame. It is placed only in 1620, twice.
constexpr BlockValues B13 = {.shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};

constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33000};   // floor spring
// Spikes: each line gives its start delay, the first integer value.
constexpr ObjectValues O2 = {.accelTime = 80, .kind = 32000};   // medium
// The two ring switches differ only in kind. 34612 is placed in 1591 and 34600 in 1620.
constexpr ObjectValues O3 = {.accelTime = 100000, .kind = 34612};   // ring switch
constexpr ObjectValues O4 = {.accelTime = 80, .kind = 32100};   // big
constexpr ObjectValues O5 = {.accelTime = 10000000, .kind = 33002};   // wall spring
constexpr ObjectValues O6 = {.accelTime = 100000, .kind = 34600};   // ring switch

}  // namespace stages_1570_1632

// Areas 164 to 169 (stages 1640 to 1692): big spikes, wind, and patterned
// fairies whose bullets fly at one speed at every difficulty.
namespace stages_1640_1692 {

// P5, P6 and P11 read no difficulty term and stay constants. E10 points at P5 through .pattern,
// and E14, E20 and E21 point at P6 or P11.
constexpr PatternValues P5 = {.patternKind = 2, .count = 1, .spreadDeg = 1.0f, .onFrames = 40, .cycle = 100,
                              .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 3.0f,
                              .firstFrame = 100, .lastFrame = 100000};
constexpr PatternValues P6 = {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1,
                              .cycle2 = 3, .interval = 1, .speed = 5.0f, .angleDeg = -290.0f, .speedAccel = -0.05f,
                              .spin = -6.0f, .accelTime = 40, .firstFrame = 130, .lastFrame = 100000};
// P11 is P6 with cycle2 5 instead of 3. Only E21 uses it, and only at difficulty 3 in 1671.
constexpr PatternValues P11 = Over(P6, {.cycle2 = 5});

// count grows 1, 3, 5, 7 across difficulties 0 to 3, always over a fixed 150 degrees.
PatternValues P1() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 150.0f, .onFrames = 60, .cycle = 180,
          .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150, .lastFrame = 100000};
}
// onFrames follows hardLevel: 60 at hardLevel 1 and 90 at hardLevel 2. Speed is difficultyFactor
// times 3, so a factor of 1.5 gives 4.5. The expiry fields name shot type 30203 with speed 4 and
// cycle 100.
PatternValues P2() {
  return {.patternKind = 1, .count = 5, .spreadDeg = 90.0f, .onFrames = 30 * int(hardLevel) + 30, .cycle = 150,
          .period2 = 1, .cycle2 = 30, .interval = 1, .speed = difficultyFactor * 3.0, .angleDeg = 180.0f,
          .speedAccel = -0.075f, .accelTime = 40, .firstFrame = 50, .expiryKind = 1, .expiryCount = 1,
          .expiryCycle = 100, .expirySpeed = 4.0f, .expiryAccelTime = 40, .expiryShotType = 30203};
}
// onFrames runs 10, 20, 30, 40 across difficulties 0 to 3, and speed is difficultyFactor times
// 5.8. Only P3, P7, P8 and the patterns built on them carry yAccel 0.1.
PatternValues P3() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 70.0f, .onFrames = 10 * difficulty + 10, .cycle = 120,
          .period2 = 1, .cycle2 = 2, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 90.0f,
          .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// patternKind 4 appears only here. onFrames grows from 60 by 30 per difficulty step, reaching 150
// at difficulty 3.
PatternValues P4() {
  return {.patternKind = 4, .count = 1, .spreadDeg = 60.0f, .onFrames = 30 * difficulty + 60, .cycle = 180,
          .period2 = 1, .cycle2 = 10, .interval = 1, .speed = difficultyFactor * 5.0, .lastFrame = 100000};
}
PatternValues P7() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 30.0f, .onFrames = 60, .cycle = 180, .period2 = 1,
          .cycle2 = 20, .interval = 1, .speed = difficultyFactor * 5.0, .angleDeg = 70.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// This is P3's shape with onFrames fixed at 30 and a speed factor of 5 instead of 5.8.
PatternValues P8() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 70.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 2, .interval = 1, .speed = difficultyFactor * 5.0, .angleDeg = 90.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// This takes P7 with onFrames 40, cycle2 10 and the 5.8 speed factor of P3. E17 fires it.
PatternValues P9() { return Over(P7(), {.onFrames = 40, .cycle2 = 10, .speed = difficultyFactor * 5.8}); }
// P10 is P3 with cycle2 3 instead of 2. Only E18 fires it.
PatternValues P10() { return Over(P3(), {.cycle2 = 3}); }
// Lasers (speed 0).
PatternValues P12() {
  // The laser count follows hardLevel alone, as 2*int(hardLevel)+1, over a fixed 90 degrees. Every
  // timing value matches the P4 lasers of the 1570 set.
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 90.0f, .onFrames = 10, .cycle = 210,
          .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70, .lastFrame = 100000};
}
// This is a fixed four-way ring whose period2 follows hardLevel: 5 at hardLevel 0 and 7 at
// hardLevel 2.
PatternValues P13() {
  return {.patternKind = 1, .count = 4, .spreadDeg = 360.0f, .onFrames = 60, .cycle = 120,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// The 1692 volleys start from the shared character volleys. P14 only sets the expiry shot to
// 31503, the same as E31's bulletKind, while P15 and P16 move firstFrame to 70 and 120.
PatternValues P14() { return Over(DopalVolley(), {.expiryShotType = 31503}); }
PatternValues P15() { return Over(KeshVolley(), {.firstFrame = 70}); }
PatternValues P16() { return Over(FrixVolley(), {.firstFrame = 120}); }

// This has the same values as E12 of the 1570 set, except variant 1 and this set's P1 volley.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 31,
                            .hitPoints = 170, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                            .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                            .bulletKind = 30403, .livePattern = P1};
// E2 has no bullet or pattern, 70 hit points and maxXSpeed 11. E3 to E5 change only the wave; E3
// flips the amplitude to -4 at phase speed 0.03.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                            .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 2.0f,
                            .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
constexpr EnemyValues E3 = Over(E2, {.waveAmplitudeY = -4.0f, .wavePhaseSpeed = 0.03f});
constexpr EnemyValues E4 = Over(E2, {.waveAmplitudeY = 3.0f});
constexpr EnemyValues E5 = Over(E2, {.waveAmplitudeY = 4.0f});
// E6 has the same values as E11 of the 1570 set. E19 is E6 as variant 7.
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 70,
                            .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503, .livePattern = P2};
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503, .livePattern = P3};
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 23803, .livePattern = P4};
// E10 drifts with xSpeed 0.7 and ySpeed 0.3 under aiClass 34 and edgeRule 4, firing the constant
// P5 through .pattern.
constexpr EnemyValues E10 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 34,
                             .hitPoints = 300, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 4, .bulletKind = 10203, .pattern = &P5};
// E11, E22 and E28 differ only in aiClass: 1, 2 and 4. Rooms set all three on y 384, while the
// small fuzzballs stand on y 416.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 450,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// These are the small-fuzzball values with xSpeed hardLevel+1. E1() of the 1700 set gives the same
// values.
EnemyValues E12() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E13 is a bare walker with no bullet. It is placed only in 1660, twice.
constexpr EnemyValues E13 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 1, .hitPoints = 70,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1};
constexpr EnemyValues E14 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 600, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30300, .pattern = &P6};
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30403, .livePattern = P7};
// E16 and E18 keep all of E8 and fire P8 and P10 in place of P3.
constexpr EnemyValues E16 = Over(E8, {.livePattern = P8});
constexpr EnemyValues E17 = Over(E15, {.bulletKind = 30503, .livePattern = P9});
constexpr EnemyValues E18 = Over(E8, {.livePattern = P10});
constexpr EnemyValues E19 = Over(E6, {.variant = 7});
constexpr EnemyValues E20 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 23803, .pattern = &P6};
constexpr EnemyValues E21 = Over(E20, {.pattern = &P11});
constexpr EnemyValues E22 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 2, .hitPoints = 450,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E23 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 5,
                             .hitPoints = 400, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10};
// xSpeed is 0.5 * hardLevel + 2: 2 at hardLevel 0 and 3 at hardLevel 2.
EnemyValues E24() {
  return {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 28, .hitPoints = 400,
          .solid = 1, .xSpeed = 0.5 * hardLevel + 2, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
          .edgeRule = 1};
}
// E25 and E26 share aiClass 30 and maxYSpeed 120 with E8 of the 1570 set. E26 adds 600 hit points,
// edgeRule 53 and stunRule 10.
constexpr EnemyValues E25 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 30,
                             .hitPoints = 370, .solid = 1, .xSpeed = 2.5f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                             .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E26 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 30,
                             .hitPoints = 600, .solid = 1, .xSpeed = 2.5f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                             .yAccel = 0.4f, .edgeRule = 53, .stunRule = 10};
constexpr EnemyValues E27 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .stunRule = 10, .bulletKind = 34700, .livePattern = P12};
constexpr EnemyValues E28 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 4, .hitPoints = 450,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// Crows, faster with the difficulty.
EnemyValues E29() {
  // xSpeed and ySpeed are both hardLevel+3.5: 3.5 at hardLevel 0 and 5.5 at hardLevel 2.
  return {.kind = ENEMY_KIND_CROW, .animDivisor = 6, .aiClass = 33, .hitPoints = 100, .xSpeed = hardLevel + 3.5,
          .ySpeed = hardLevel + 3.5, .maxXSpeed = 60.0f, .maxYSpeed = 120.0f, .waveAmplitudeY = 1.7f,
          .wavePhaseSpeed = 0.1f, .edgeRule = 3};
}
constexpr EnemyValues E30 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 22500, .livePattern = P13};
// The three character shooters of 1692, their volleys chosen by difficulty.
constexpr EnemyValues E31 = {.kind = ENEMY_KIND_DOPAL, .animDivisor = 6, .aiClass = 1, .hitPoints = 200,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 31503, .livePattern = P14};
// E32 and E33 keep E31's 200 hit points and movement values, changing only kind, bullet and
// volley.
constexpr EnemyValues E32 = Over(E31, {.kind = ENEMY_KIND_KESH, .bulletKind = 31603, .livePattern = P15});
constexpr EnemyValues E33 = Over(E31, {.kind = ENEMY_KIND_FRIX, .bulletKind = 31703, .livePattern = P16});

// B1 is placed only at difficulty 0 in 1661, and B2 only in 1692 when the player enters right of x
// 1600.
constexpr BlockValues B1 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B2 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};

// Big spikes: each line gives its start delay, the first integer value.
constexpr ObjectValues O1 = {.accelTime = 100, .kind = 32100};
// Wind that lifts with strength 1.0.
constexpr ObjectValues O2 = {.angleDeg = 1.0f, .accelTime = 100000, .kind = 34500};

}  // namespace stages_1640_1692

// Areas 170 to 175 (stages 1700 to 1750): blink and back-and-forth blocks,
// spike rows, wind, and fireball emitters under the floor.
namespace stages_1700_1750 {

// count is 8, 12, 16 and 20 at difficulties 0 to 3. Speed is difficultyFactor times 7. E4 fires
// this volley.
PatternValues P1() {
  return {.patternKind = 1, .count = 4 * difficulty + 8, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 80,
          .period2 = 1, .cycle2 = 40, .interval = 1, .speed = difficultyFactor * 7.0, .speedAccel = -0.23f,
          .accelTime = 17, .firstFrame = 100, .lastFrame = 100000};
}

// Three of these stand 32 apart on the floor of 1700, at every difficulty.
EnemyValues E1() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E2 walks with aiClass 4. E3 keeps every value but variant 7, and is placed only from difficulty
// 2.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 4, .hitPoints = 70,
                            .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E3 = Over(E2, {.variant = 7});
// Of all enemies in this file, only E4 sets waveAmplitudeX. It is placed once, in 1710, at every
// difficulty.
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_VESP, .animDivisor = 6, .aiClass = 31, .hitPoints = 400,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 2.4f,
                            .waveAmplitudeY = 1.5f, .wavePhaseSpeed = 0.013f, .wavePhaseStart = 2.0f,
                            .waveMode = 50, .edgeRule = 1, .bulletKind = 11503, .livePattern = P1};
// E6 and E7 change only the wave amplitude, to 4 and 2 against E5's 3. 1710 places them only from
// difficulty 2.
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                            .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.0f,
                            .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
constexpr EnemyValues E6 = Over(E5, {.waveAmplitudeY = 4.0f});
constexpr EnemyValues E7 = Over(E5, {.waveAmplitudeY = 2.0f});

// B1 and B9 are the only motion-11 blocks. B1, with amplitudeX -3.4 and overlay 21, stands in
// 1701; B9, with accelY 0.2, overlay 30 and delay 10, stands in 1732.
constexpr BlockValues B1 = {.shape = 16, .motion = 11, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = -3.4f,
                            .overlay = 21};
// B2 serves as the two footholds of 1701 at difficulty 0.
constexpr BlockValues B2 = {.shape = 17, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B3 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 5.0f,
                            .phaseSpeed = 0.05f};
constexpr BlockValues B4 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.0f,
                            .phaseSpeed = 0.07f};
// Blink blocks: the phase-20 and phase-80 groups take turns.
constexpr BlockValues B5 = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7, .cycleMode = 1,
                            .cycleLength = 120, .visibleLength = 60, .cyclePhase = 20, .cycleValue = 0.0f};
// B5 and B6 have shape 1, while B7 and B8 have shape 0 with the same 120-long cycle. Each pair
// splits into phases 20 and 80.
constexpr BlockValues B6 = Over(B5, {.cyclePhase = 80});
constexpr BlockValues B7 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7, .cycleMode = 1,
                            .cycleLength = 120, .visibleLength = 60, .cyclePhase = 20, .cycleValue = 0.0f};
constexpr BlockValues B8 = Over(B7, {.cyclePhase = 80});
constexpr BlockValues B9 = {.shape = 16, .motion = 11, .maxVx = 11.1f, .maxVy = 11.1f, .accelY = 0.2f,
                            .overlay = 30, .delay = 10};
// B10 bobs by 1 at phaseSpeed 0.1. It stands once, at the top of the first run in 1733.
constexpr BlockValues B10 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 1.0f,
                             .phaseSpeed = 0.1f};
// B11 is a plain shape-18 block, used only as the five footholds of 1733 at difficulty 0.
constexpr BlockValues B11 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B12 has the back-and-forth motion 16 and phaseStart 100 on shape 18, with maxima of 46 and 40.
// 1740 uses it for its footholds.
constexpr BlockValues B12 = {.shape = 18, .motion = 16, .maxVx = 46.0f, .maxVy = 40.0f, .phaseStart = 100.0f};
// The back-and-forth blocks of 1740, each with its own values.
constexpr BlockValues BACK_AND_FORTH = {.motion = 16, .phaseStart = 100.0f, .frame = 7};
// B13 to B23 are each placed once in 1740, in that order. Each gives its own shape, base speeds
// and maxima, and BACK_AND_FORTH is used only as their base.
constexpr BlockValues B13 = Over(BACK_AND_FORTH, {.shape = 2, .baseVx = 1.0f, .baseVy = 0.5f, .maxVx = 82.0f,
                                                  .maxVy = 66.0f});
constexpr BlockValues B14 = Over(BACK_AND_FORTH, {.shape = 1, .baseVx = 1.0f, .baseVy = 1.5f, .maxVx = 68.0f,
                                                  .maxVy = 42.0f});
constexpr BlockValues B15 = Over(BACK_AND_FORTH, {.shape = 1, .baseVx = 2.0f, .baseVy = 0.5f, .maxVx = 44.0f,
                                                  .maxVy = 48.0f});
constexpr BlockValues B16 = Over(BACK_AND_FORTH, {.shape = 1, .baseVx = 1.5f, .baseVy = 0.5f, .maxVx = 62.0f,
                                                  .maxVy = 55.0f});
constexpr BlockValues B17 = Over(BACK_AND_FORTH, {.shape = 0, .baseVx = 2.0f, .baseVy = 3.0f, .maxVx = 50.0f,
                                                  .maxVy = 40.0f});
constexpr BlockValues B18 = Over(BACK_AND_FORTH, {.shape = 0, .baseVx = 2.0f, .baseVy = 1.5f, .maxVx = 58.0f,
                                                  .maxVy = 50.0f});
constexpr BlockValues B19 = Over(BACK_AND_FORTH, {.shape = 0, .baseVx = 1.0f, .baseVy = 2.0f, .maxVx = 62.0f,
                                                  .maxVy = 44.0f});
constexpr BlockValues B20 = Over(BACK_AND_FORTH, {.shape = 0, .baseVx = 1.5f, .baseVy = 1.0f, .maxVx = 54.0f,
                                                  .maxVy = 46.0f});
constexpr BlockValues B21 = Over(BACK_AND_FORTH, {.shape = 0, .baseVx = 2.0f, .baseVy = 1.0f, .maxVx = 48.0f,
                                                  .maxVy = 42.0f});
constexpr BlockValues B22 = Over(BACK_AND_FORTH, {.shape = 0, .baseVx = 2.5f, .baseVy = 2.0f, .maxVx = 52.0f,
                                                  .maxVy = 40.0f});
constexpr BlockValues B23 = Over(BACK_AND_FORTH, {.shape = 0, .baseVx = 1.0f, .baseVy = 2.0f, .maxVx = 60.0f,
                                                  .maxVy = 40.0f});

// The medium spikes here take accelTime 120, against 80 for the medium spikes of the 1570 set.
constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33000};   // floor spring
constexpr ObjectValues O2 = {.angleDeg = 1.0f, .accelTime = 100000, .kind = 34500};   // wind of strength 1.0
constexpr ObjectValues O3 = {.accelTime = 100, .kind = 32100};   // big spikes
constexpr ObjectValues O4 = {.accelTime = 120, .kind = 32000};   // medium spikes
// A fireball emitter firing upward; each line gives its delay.
constexpr ObjectValues O5 = {.angleDeg = -90.0f, .accelTime = 1000000, .kind = 50001, .emitPeriod = 120,
                             .emitBurst = 40, .emitSpacing = 20, .firedSpeed = 6.0f, .firedKind = 22800};
// O6 of this set has kind 32200, speed 4, motionMode 10 and mapRule 1. Only 1750 places it, at
// four points.
constexpr ObjectValues O6 = {.speed = 4.0f, .motionMode = 10, .accelTime = 10000000, .kind = 32200,
                             .mapRule = 1};

// ROW_A and ROW_B take big spikes with 20 as their last value, and ROW_C takes medium spikes with
// 30. Rooms place members by index 0 to 3.
constexpr SpikeRow ROW_A = {O3, {1296, 416}, 20};
constexpr SpikeRow ROW_B = {O3, {1808, 352}, 20};
constexpr SpikeRow ROW_C = {O4, {1616, 128}, 30};

}  // namespace stages_1700_1750

}  // namespace


// Spikes are added by difficulty: 1 at difficulty 0, 3 at 1, 4 at 2 and 5 at 3. The spring, the
// bobbing block and the three shooters stand at every difficulty.
void SetupStage1570() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1392, 208);
  using namespace stages_1570_1632;
  // The using-directive picks the 1570 set of P, E, B and O names. The other two namespaces reuse
  // the same names for other values (O1 is big spikes in the 1640 set), so a handler must name
  // only its own set; naming two would make these names ambiguous.
  PlaceObject(O1, {.x = 1872, .y = 320});
  if (difficulty >= 1) PlaceObject(O2, {.x = 2064, .y = 256, .motionMode = 0});
  PlaceObject(O2, {.x = 2320, .y = 192, .motionMode = 0});
  if (difficulty >= 1) PlaceObject(O2, {.x = 2384, .y = 128, .motionMode = 10});
  if (difficulty >= 2) PlaceObject(O2, {.x = 1904, .y = 384, .motionMode = 20});
  if (difficulty >= 3) PlaceObject(O2, {.x = 2032, .y = 288, .motionMode = 40});
  PlaceBlock(B1, {.x = 1536, .y = 320});   // position ours
  // All three shooters on y 112; their x ours.
  PlaceEnemy(E1, {.x = 1248, .y = 112});
  PlaceEnemy(E2, {.x = 2176, .y = 112});
  PlaceEnemy(E3, {.x = 2688, .y = 112});
}

void SetupStage1580() {
  // The third and fourth values link stages in pairs. Here 1581 fills the fourth slot, and 1581
  // names 1580 in its third. The fifth and sixth slots pair the same way, as 1610 and 1611 show,
  // and 0 fills every unused slot.
  SetRoomLimits(640, 1920, 0, 1581, 0, 0);
  BeginStage();
  // The first value counts the room's treasures from 0 in every room, so this room has treasures 0
  // and 1.
  PlaceTreasure(0, 13, 2180, 736, 160);
  PlaceTreasure(1, 13, 3090, 2256, 272);
  PlacePickup(2, 800, 160);
  PlacePickup(11, 864, 160);
  using namespace stages_1570_1632;
  PlaceObject(O1, {.x = 2160, .y = 352});
  // Enemy positions ours: all on the floor.
  PlaceEnemyAt(E4, {}, {{1376, 400}, {2304, 400}});
  PlaceEnemy(E5, {.x = 1888, .y = 400});
  PlaceEnemyAt(E7, {}, {{1184, 400}, {2048, 400}});
  // E8 comes in from difficulty 1. It is placed before the player check, so its place in the order
  // is the same whichever side the player enters from.
  if (difficulty >= 1) PlaceEnemy(E8, {.x = 2432, .y = 400});
  // Two more, last, for a player who comes in left of x 1280.
  if (players[0].header.x < 1280.0f) {
    PlaceEnemy(E9, {.x = 1056, .y = 400});
    PlaceEnemy(E6, {.x = 1248, .y = 400});
  }
}

void SetupStage1581() {
  // In both boss rooms, 17 here and 18 in 1631, the boss rule comes first, before the limits and
  // BeginStage.
  ApplyBossRoomRule(17);
  SetRoomLimits(640, 640, 1580, 1582, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_VOSTA, .hitPoints = 4800, .yAccel = 0.4f};
  // BOSS gives only y, kind, hit points and yAccel, with no x, and PlaceBoss is given no point.
  PlaceBoss(BOSS);
}

void SetupStage1582() {
  SetRoomLimits(640, 640, 1581, 0, 0, 0);
  BeginStage();
  // Three treasures stand 64 apart on y 368, with values 500, 1000 and 1500.
  PlaceTreasure(0, 12, 500, 1056, 368);
  PlaceTreasure(1, 13, 1000, 1120, 368);
  PlaceTreasure(2, 13, 1500, 1184, 368);
}

void SetupStage1590() {
  SetRoomLimits(640, 640, 0, 1591, 0, 0);
  BeginStage();
  // The room has a single treasure and links forward only, to 1591.
  PlaceTreasure(0, 13, 1080, 848, 400);
}

void SetupStage1591() {
  SetRoomLimits(640, 1920, 1590, 0, 0, 0);
  BeginStage();
  // Of the four treasures, three keep to multiples of 16, while the fourth stands at (1883, 431).
  PlaceTreasure(0, 13, 1000, 1904, 80);
  PlaceTreasure(1, 13, 1000, 1968, 80);
  PlaceTreasure(2, 13, 2222, 1376, 368);
  PlaceTreasure(3, 13, 1111, 1883, 431);
  PlacePickup(7, 1824, 80);
  using namespace stages_1570_1632;
  PlaceObject(O3, {.x = 2064, .y = 70});
  // Big spikes laid along the floor, each with its start delay.
  PlaceObject(O4, {.x = 1328, .y = 352, .motionMode = 0});
  PlaceObject(O4, {.x = 1424, .y = 352, .motionMode = 0});
  if (difficulty >= 1) PlaceObject(O4, {.x = 1200, .y = 416, .motionMode = 40});
  if (difficulty >= 2) PlaceObject(O4, {.x = 1136, .y = 448, .motionMode = 0});
  PlaceObject(O4, {.x = 1616, .y = 448, .motionMode = 0});
  PlaceObject(O4, {.x = 1648, .y = 448, .motionMode = 20});
  if (difficulty >= 1) PlaceObject(O4, {.x = 1728, .y = 448, .motionMode = 40});
  PlaceObject(O4, {.x = 1808, .y = 448, .motionMode = 50});
  PlaceObject(O4, {.x = 1840, .y = 448, .motionMode = 60});
  if (difficulty >= 1) PlaceObject(O4, {.x = 1920, .y = 448, .motionMode = 70});
  if (difficulty >= 2) PlaceObject(O4, {.x = 1952, .y = 448, .motionMode = 60});
  // Coloured blocks (positions ours), then the blink blocks on y 384.
  PlaceBlockAt(B2, {}, {{1440, 288}, {1472, 288}});
  PlaceBlockAt(B3, {}, {{1728, 256}, {1760, 256}});
  // The phase-20 pair stands left of the phase-80 pair, both on y 384.
  PlaceBlockAt(B4, {}, {{2080, 384}, {2160, 384}});
  PlaceBlockAt(B5, {}, {{2240, 384}, {2320, 384}});
  if (difficulty == 0) PlaceBlockAt(B6, {}, {{1248, 464}, {1632, 464}});   // x ours
  // Enemy positions ours: fuzzballs on the floor, fliers in the air.
  if (difficulty >= 1) PlaceEnemy(E10, {.x = 1408, .y = 96});
  // The fuzzballs stand in three pairs 32 apart, at every difficulty.
  PlaceEnemyAt(E11, {}, {{1280, 416}, {1312, 416}, {1504, 416}, {1536, 416}, {1760, 416}, {1792, 416}});
  PlaceEnemy(E12, {.x = 1600, .y = 160});
  // The fliers grow with difficulty: E12 always, E10 from 1, E13 from 2 and E14 from 3.
  if (difficulty >= 2) PlaceEnemy(E13, {.x = 1888, .y = 128});
  if (difficulty >= 3) PlaceEnemy(E14, {.x = 2304, .y = 160});
}

void SetupStage1600() {
  SetRoomLimits(640, 1920, 0, 1601, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 160, 2272, 304);
  using namespace stages_1570_1632;
  PlaceSpringRow(O1, 352, 976, 2224);
  // All eight big fuzzballs on y 320; their x ours.
  PlaceEnemy(E15(), {.x = 1120, .y = 320});
  if (difficulty >= 1) PlaceEnemy(E16(), {.x = 1312, .y = 320});
  PlaceEnemy(E17(), {.x = 1504, .y = 320});
  if (difficulty >= 1) PlaceEnemy(E18(), {.x = 1696, .y = 320});
  PlaceEnemy(E19(), {.x = 1888, .y = 320});
  if (difficulty >= 1) PlaceEnemy(E18(), {.x = 2080, .y = 320});
  if (difficulty >= 2) PlaceEnemy(E20(), {.x = 2272, .y = 320});
  if (difficulty >= 3) PlaceEnemy(E20(), {.x = 2432, .y = 320});
}

void SetupStage1601() {
  SetRoomLimits(640, 1920, 1600, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1904, 336);
  using namespace stages_1570_1632;
  // Big spikes, none at difficulty 0.
  if (difficulty >= 1) {
    // The spike counts are none at difficulty 0, 7 at 1, 10 at 2 and 14 at 3. The difficulty
    // groups interleave, so the order of these lines, not the difficulty, sets the placing order.
    PlaceObject(O4, {.x = 1072, .y = 352, .motionMode = 0});
    PlaceObject(O4, {.x = 1104, .y = 352, .motionMode = 0});
    PlaceObject(O4, {.x = 1328, .y = 384, .motionMode = 40});
  }
  if (difficulty >= 2) PlaceObject(O4, {.x = 1424, .y = 352, .motionMode = 0});
  if (difficulty >= 1) {
    PlaceObject(O4, {.x = 1776, .y = 320, .motionMode = 40});
    PlaceObject(O4, {.x = 2032, .y = 352, .motionMode = 0});
  }
  if (difficulty >= 2) PlaceObject(O4, {.x = 2096, .y = 384, .motionMode = 40});
  if (difficulty >= 3) PlaceObject(O4, {.x = 2192, .y = 288, .motionMode = 0});
  if (difficulty >= 1) PlaceObject(O4, {.x = 2288, .y = 288, .motionMode = 20});
  if (difficulty >= 3) PlaceObject(O4, {.x = 1616, .y = 256, .motionMode = 20});
  if (difficulty >= 2) PlaceObject(O4, {.x = 1712, .y = 256, .motionMode = 60});
  if (difficulty >= 3) {
    PlaceObject(O4, {.x = 1136, .y = 352, .motionMode = 40});
    PlaceObject(O4, {.x = 1040, .y = 352, .motionMode = 40});
  }
  if (difficulty >= 1) PlaceObject(O4, {.x = 1520, .y = 224, .motionMode = 60});
  // At difficulty 0 this block is the only placement after the treasure. It shares x 2192 with the
  // spike that comes in at difficulty 3.
  if (difficulty == 0) PlaceBlock(B7, {.x = 2192, .y = 320});
}

void SetupStage1610() {
  SetRoomLimits(640, 1920, 0, 0, 1611, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 2496, 256);
  PlaceTreasure(1, 14, 5000, 1749, 240);
  PlacePickup(7, 2496, 160);
  using namespace stages_1570_1632;
  // Six single springs stand on y 320. Then come the spring row on y 352, the one wall spring, and
  // a last spring high at y 64 below the pickup at (2496, 160).
  PlaceObjectAt(O1, {}, {{928, 320}, {1136, 320}, {1360, 320}, {1472, 320}, {1584, 320}, {1808, 320}});
  PlaceSpringRow(O1, 352, 2064, 2128);
  PlaceObject(O5, {.x = 2080, .y = 336});
  PlaceObject(O1, {.x = 2480, .y = 64});
  // Block positions ours, the two footholds of difficulty 0 on y 208.
  PlaceBlock(B7, {.x = 2240, .y = 256});
  if (difficulty == 0) PlaceBlockAt(B6, {}, {{1200, 208}, {1632, 208}});
}

void SetupStage1611() {
  // The sixth slot names 1610, which names this room in its fifth.
  SetRoomLimits(640, 1920, 0, 0, 0, 1610);
  BeginStage();
  PlaceTreasure(0, 12, 640, 1696, 240);
  PlaceTreasure(1, 14, 5880, 1472, 240);
  using namespace stages_1570_1632;
  // Block positions ours: bobbing blocks, then a rising run of blink blocks,
  // and low footholds at the low difficulties.
  PlaceBlock(B8, {.x = 1024, .y = 320});
  // The bobbing blocks stand 192 apart at y 320, 288, 256 and 288, with B10's opposite swing in
  // the middle.
  PlaceBlock(B9, {.x = 1216, .y = 288});
  PlaceBlock(B10, {.x = 1408, .y = 256});
  PlaceBlock(B9, {.x = 1600, .y = 288});
  PlaceBlock(B11, {.x = 1792, .y = 320});
  PlaceBlock(B12, {.x = 1856, .y = 288});
  PlaceBlock(B11, {.x = 1920, .y = 256});
  PlaceBlock(B12, {.x = 1984, .y = 224});
  PlaceBlock(B11, {.x = 2048, .y = 192});
  // Four footholds stand 256 apart at difficulty 0. The B7 after them stays for difficulties 0 and
  // 1.
  if (difficulty == 0) PlaceBlockAt(B6, {}, {{896, 384}, {1152, 384}, {1408, 384}, {1664, 384}});
  if (difficulty <= 1) PlaceBlock(B7, {.x = 2176, .y = 320});
}

void SetupStage1620() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 6300, 1008, 272);
  PlaceTreasure(1, 12, 98, 2496, 176);
  PlacePickup(2, 768, 272);
  PlacePickup(11, 864, 272);
  // The three pickups stand 96 apart on y 272, at x 768, 864 and 672 in placing order.
  PlacePickup(5, 672, 272);
  using namespace stages_1570_1632;
  PlaceObject(O6, {.x = 1056, .y = 262});
  PlaceBlockAt(B13, {}, {{1216, 320}, {1408, 320}});   // x ours
}

void SetupStage1630() {
  // The room has no placements, only its link forward to the boss room 1631.
  SetRoomLimits(640, 640, 0, 1631, 0, 0);
  BeginStage();
}

void SetupStage1631() {
  ApplyBossRoomRule(18);
  SetRoomLimits(640, 640, 1630, 1632, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_LENTRO, .hitPoints = 2800, .yAccel = 0.4f};
  // The boss values follow those of 1581 (y 345.6, yAccel 0.4, no x), with 2800 hit points against
  // 4800.
  PlaceBoss(BOSS);
}

void SetupStage1632() {
  SetRoomLimits(640, 1920, 1631, 0, 0, 0);
  BeginStage();
  // Past the boss, the room holds one treasure and links back to 1631 only.
  PlaceTreasure(0, 12, 98, 1344, 288);
}

void SetupStage1640() {
  SetRoomLimits(0, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1120, 208);
  // The power-up floats where it is placed: no gravity, no drift.
  PlacePickup(16, 592, 80, -0.111f);
}

void SetupStage1650() {
  SetRoomLimits(0, 1920, 0, 1651, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1888, 240);
  PlaceTreasure(1, 13, 1010, 736, 240);
  using namespace stages_1640_1692;
  // Big spikes, each with its start delay.
  if (difficulty >= 1) PlaceObject(O1, {.x = 1328, .y = 352, .motionMode = 40});
  // O1 here is the big spike of the 1640 set. The count is 2 at difficulty 0, 4 at 1, 6 at 2 and 8
  // at 3, and the four on y 352 get delays 0, 20, 40 and 60 in x order.
  PlaceObject(O1, {.x = 1264, .y = 352, .motionMode = 0});
  if (difficulty >= 1) PlaceObject(O1, {.x = 1296, .y = 352, .motionMode = 20});
  PlaceObject(O1, {.x = 1360, .y = 352, .motionMode = 60});
  // The second argument carries the delay 40 shared by both points of the pair.
  if (difficulty >= 3) PlaceObjectAt(O1, {.motionMode = 40}, {{976, 256}, {1008, 256}});
  if (difficulty >= 2) PlaceObjectAt(O1, {.motionMode = 40}, {{1616, 256}, {1648, 256}});
  // Enemy positions ours but the line of four fuzzballs on y 256: fliers in
  // the air, walkers and fuzzballs on the floor.
  if (difficulty >= 1) PlaceEnemy(E1, {.x = 1120, .y = 128});
  // E2 stands three times, at x 800, 1696 and 2400, at every difficulty.
  PlaceEnemy(E2, {.x = 800, .y = 160});
  PlaceEnemy(E3, {.x = 1024, .y = 192});
  PlaceEnemy(E4, {.x = 1440, .y = 128});
  PlaceEnemy(E2, {.x = 1696, .y = 160});
  PlaceEnemy(E5, {.x = 1920, .y = 192});
  if (difficulty >= 1) PlaceEnemy(E6, {.x = 1216, .y = 416});
  PlaceEnemy(E6, {.x = 1536, .y = 416});
  if (difficulty >= 1) PlaceEnemy(E7, {.x = 1792, .y = 400});
  PlaceEnemy(E8, {.x = 2048, .y = 400});
  PlaceEnemyAt(E6, {}, {{2176, 256}, {2208, 256}, {2240, 256}, {2272, 256}});
  PlaceEnemy(E2, {.x = 2400, .y = 160});
}

void SetupStage1651() {
  SetRoomLimits(640, 2560, 1650, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3210, 1440, 240);
  using namespace stages_1640_1692;
  // Delays 0 and 50 alternate along x: 1584 at 0, 1712 at 50, 1840 at 0 and 1968 at 50. The two
  // with delay 0 come in from difficulty 1.
  if (difficulty >= 1) PlaceObject(O1, {.x = 1584, .y = 352, .motionMode = 0});
  PlaceObjectAt(O1, {.motionMode = 50}, {{1712, 352}, {1968, 352}});
  if (difficulty >= 1) PlaceObject(O1, {.x = 1840, .y = 352, .motionMode = 0});
  // Enemy positions ours: walkers and fuzzballs on the floor, fliers in the air.
  PlaceEnemy(E9, {.x = 1280, .y = 400});
  PlaceEnemy(E10, {.x = 1536, .y = 160});
  if (difficulty >= 1) PlaceEnemy(E10, {.x = 2176, .y = 128});
  PlaceEnemy(E4, {.x = 1888, .y = 160});
  PlaceEnemy(E2, {.x = 2368, .y = 192});
  if (difficulty >= 2) PlaceEnemy(E11, {.x = 2560, .y = 384});
  // E12() is called once, and its values serve both points.
  PlaceEnemyAt(E12(), {}, {{1056, 416}, {1120, 416}});
  if (difficulty >= 2) {
    PlaceEnemy(E5, {.x = 2720, .y = 160});
    PlaceEnemy(E4, {.x = 2880, .y = 128});
  }
  if (difficulty >= 3) {
    PlaceEnemy(E2, {.x = 2976, .y = 192});
    PlaceEnemy(E5, {.x = 3040, .y = 160});
  }
}

void SetupStage1660() {
  SetRoomLimits(640, 640, 0, 1661, 0, 0);
  BeginStage();
  using namespace stages_1640_1692;
  // Positions ours: the winds on y 288, the walkers on the floor.
  PlaceObjectAt(O2, {}, {{832, 288}, {1088, 288}});
  // E13 appears only here, and the winds are this room's only objects.
  PlaceEnemyAt(E13, {}, {{1056, 400}, {1184, 400}});
}

void SetupStage1661() {
  SetRoomLimits(640, 2560, 1660, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1696, 368);
  PlaceTreasure(1, 12, 500, 2080, 368);
  using namespace stages_1640_1692;
  // Positions ours: the winds on y 256, the block and the walkers low, the
  // fliers in the air.
  PlaceObjectAt(O2, {}, {{1024, 256}, {1536, 256}, {2048, 256}, {2560, 256}});
  // The block comes only at difficulty 0 and the three shooters only from difficulty 1, so
  // difficulty 0 trades the shooters for a foothold.
  if (difficulty == 0) PlaceBlock(B1, {.x = 1280, .y = 320});
  if (difficulty >= 1) {
    PlaceEnemy(E14, {.x = 1408, .y = 400});
    PlaceEnemy(E15, {.x = 1792, .y = 400});
    PlaceEnemy(E16, {.x = 2304, .y = 400});
  }
  PlaceEnemyAt(E6, {}, {{1152, 416}, {1664, 416}, {2176, 416}, {2688, 416}});
  // The three E10 fliers come from difficulty 2, spread from x 1600 to 2752.
  if (difficulty >= 2) PlaceEnemyAt(E10, {}, {{1600, 128}, {2112, 160}, {2752, 128}});
}

void SetupStage1670() {
  SetRoomLimits(0, 2560, 0, 0, 1671, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1600, 368);
  PlaceTreasure(1, 12, 500, 1168, 208);
  PlaceTreasure(2, 12, 400, 1072, 208);
  PlaceTreasure(3, 12, 600, 976, 208);
  PlacePickup(5, 672, 272);
  PlacePickup(16, 880, 208);
  using namespace stages_1640_1692;
  // The two spikes, both with delay 50, come only from difficulty 1.
  if (difficulty >= 1) PlaceObjectAt(O1, {.motionMode = 50}, {{1712, 416}, {1968, 416}});
  // Enemy positions ours: all on the floor.
  PlaceEnemy(E17, {.x = 1280, .y = 400});
  if (difficulty >= 1) {
    PlaceEnemy(E17, {.x = 1536, .y = 400});
    PlaceEnemy(E18, {.x = 2240, .y = 400});
    PlaceEnemyAt(E6, {}, {{1888, 416}, {2080, 416}});
  }
  if (difficulty >= 2) PlaceEnemyAt(E11, {}, {{2432, 384}, {2560, 384}, {2688, 384}});
  // The difficulty-3 fuzzball is placed before the difficulty-2 one, so at difficulty 3 the one at
  // x 2816 comes first in the order.
  if (difficulty >= 3) PlaceEnemy(E19, {.x = 2816, .y = 416});
  if (difficulty >= 2) PlaceEnemy(E19, {.x = 2944, .y = 416});
}

void SetupStage1671() {
  SetRoomLimits(0, 2560, 0, 0, 0, 1670);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 2240, 400);
  PlaceTreasure(1, 13, 3000, 1984, 400);
  PlaceTreasure(2, 13, 2000, 1360, 272);
  using namespace stages_1640_1692;
  // Enemy positions ours: all on the floor.
  if (difficulty >= 1) PlaceEnemy(E20, {.x = 1088, .y = 400});
  // Enemies number 3 at difficulty 0, 7 at 1 and 2, and 8 at 3. E22 alone stands on y 384.
  PlaceEnemy(E22, {.x = 1344, .y = 384});
  PlaceEnemy(E23, {.x = 1664, .y = 400});
  if (difficulty >= 1) PlaceEnemy(E23, {.x = 1920, .y = 400});
  PlaceEnemy(E24(), {.x = 2176, .y = 400});
  if (difficulty >= 1) {
    PlaceEnemy(E25, {.x = 2432, .y = 400});
    PlaceEnemy(E26, {.x = 2688, .y = 400});
  }
  if (difficulty >= 3) PlaceEnemy(E21, {.x = 2880, .y = 400});
}

void SetupStage1680() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 704, 240);
  PlaceTreasure(1, 13, 1000, 1568, 240);
  PlaceTreasure(2, 12, 500, 2112, 240);
  PlaceTreasure(3, 12, 500, 2176, 240);
  // The room holds four treasures and one pickup and links nowhere.
  PlacePickup(11, 1856, 240);
}

void SetupStage1690() {
  SetRoomLimits(0, 1920, 0, 1691, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 896, 240);
  PlaceTreasure(1, 13, 2000, 1184, 400);
  PlaceTreasure(2, 12, 300, 1696, 272);
  using namespace stages_1640_1692;
  // Positions ours: the winds on y 288, the crows in the air, the others on
  // the floor.
  PlaceObjectAt(O2, {}, {{1280, 288}, {1536, 288}});
  PlaceEnemy(E27, {.x = 1152, .y = 400});
  if (difficulty >= 1) PlaceEnemy(E28, {.x = 1408, .y = 384});
  PlaceEnemyAt(E6, {}, {{1664, 416}, {1728, 416}});
  // e29 is built once and serves all five crows: four here and one placed last.
  const EnemyValues e29 = E29();
  PlaceEnemyAt(e29, {}, {{1024, 96}, {1344, 64}, {1728, 96}, {2048, 64}});
  if (difficulty >= 2) PlaceEnemyAt(E19, {}, {{1856, 416}, {1920, 416}});
  if (difficulty >= 3) PlaceEnemy(E19, {.x = 1984, .y = 416});
  // This crow follows the difficulty-dependent fuzzballs, so its place in the order moves with
  // difficulty while the first four crows' places do not.
  PlaceEnemy(e29, {.x = 2304, .y = 96});
}

void SetupStage1691() {
  // The room has no placements, only its links back to 1690 and forward to 1692.
  SetRoomLimits(640, 640, 1690, 1692, 0, 0);
  BeginStage();
}

void SetupStage1692() {
  SetRoomLimits(640, 2560, 1691, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5100, 1248, 400);
  using namespace stages_1640_1692;
  // Positions ours: the winds on y 288, the crows in the air, the others on
  // the floor.
  PlaceObjectAt(O2, {}, {{1024, 288}, {1344, 288}, {1664, 288}, {2048, 288}, {2496, 288}});
  // A foothold for a player who comes in right of x 1600.
  if (players[0].header.x > 1600.0f) PlaceBlock(B2, {.x = 2320, .y = 352});
  // E30 and the three character shooters E31 to E33 stand at every difficulty.
  PlaceEnemy(E30, {.x = 1216, .y = 400});
  if (difficulty >= 1) PlaceEnemyAt(E6, {}, {{1472, 416}, {1536, 416}});
  if (difficulty >= 2) PlaceEnemy(E6, {.x = 1760, .y = 416});
  PlaceEnemy(E31, {.x = 1888, .y = 400});
  PlaceEnemy(E32, {.x = 2176, .y = 400});
  PlaceEnemy(E33, {.x = 2624, .y = 400});
  // A second e29 is built here as in 1690. Crows number none at difficulty 0, 2 at 1 and 3 from 2.
  const EnemyValues e29 = E29();
  if (difficulty >= 1) PlaceEnemyAt(e29, {}, {{1920, 96}, {2432, 64}});
  if (difficulty >= 2) PlaceEnemy(e29, {.x = 2816, .y = 96});
}

void SetupStage1700() {
  // 1700 to 1703 link in a loop of four. 1700 names 1703 and 1701, 1701 names 1702 and 1700, 1702
  // names 1701 and 1703, and 1703 names 1700 and 1702, each in the slot paired with the one that
  // names it back.
  SetRoomLimits(640, 2560, 1703, 0, 1701, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 928, 336);
  PlaceTreasure(1, 14, 5000, 704, 112);
  PlaceTreasure(2, 13, 1500, 1968, 368);
  PlaceTreasure(3, 13, 2500, 2224, 336);
  PlacePickup(7, 784, 112);
  using namespace stages_1700_1750;
  // Enemy positions ours: all on the floor.
  PlaceEnemyAt(E1(), {}, {{1376, 416}, {1408, 416}, {1440, 416}});
  // E2 stands in two pairs 64 apart, after the three E1() walkers. E3 pairs join at difficulties 2
  // and 3.
  PlaceEnemyAt(E2, {}, {{1536, 416}, {1600, 416}, {1984, 416}, {2048, 416}});
  if (difficulty >= 2) PlaceEnemyAt(E3, {}, {{2336, 416}, {2400, 416}});
  if (difficulty >= 3) PlaceEnemyAt(E3, {}, {{2624, 416}, {2688, 416}});
}

void SetupStage1701() {
  SetRoomLimits(640, 2560, 1702, 0, 0, 1700);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 2240, 80);
  PlaceTreasure(1, 13, 3000, 1856, 208);
  PlaceTreasure(2, 12, 500, 1760, 208);
  PlacePickup(5, 1408, 112);
  using namespace stages_1700_1750;
  // Positions ours: the springs on y 384, the footholds of difficulty 0 on y 464.
  PlaceObjectAt(O1, {}, {{1216, 384}, {2048, 384}});
  // B1 is the only motion-11 block in this room, placed at every difficulty.
  PlaceBlock(B1, {.x = 1600, .y = 320});
  if (difficulty == 0) PlaceBlockAt(B2, {}, {{1344, 464}, {2240, 464}});
}

void SetupStage1702() {
  // The room has no placements, only its two links in the loop.
  SetRoomLimits(640, 640, 0, 1701, 0, 1703);
  BeginStage();
}

void SetupStage1703() {
  SetRoomLimits(640, 640, 0, 1700, 1702, 0);
  BeginStage();
  using namespace stages_1700_1750;
  // Positions ours.
  PlaceBlock(B3, {.x = 832, .y = 320});
  // B4 sways by amplitudeX 2, while B3 bobs by amplitudeY 5.
  PlaceBlock(B4, {.x = 1024, .y = 256});
}

void SetupStage1710() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 928, 336);
  PlaceTreasure(1, 13, 1000, 1600, 176);
  using namespace stages_1700_1750;
  // Positions ours but the spike rows': the winds, the blink blocks rising to
  // the right and the fliers in the air.
  PlaceObjectAt(O2, {}, {{896, 288}, {1536, 288}, {2304, 288}, {2816, 288}});
  // ROW_A has 2 members at difficulty 0, indices 0 and 3, and all 4 from difficulty 1. ROW_B has
  // none at 0, 2 at 1, 3 at 2 and 4 at 3.
  PlaceSpikeRowMember(ROW_A, 0);
  if (difficulty >= 1) {
    PlaceSpikeRowMember(ROW_A, 1);
    PlaceSpikeRowMember(ROW_A, 2);
  }
  PlaceSpikeRowMember(ROW_A, 3);
  if (difficulty >= 1) {
    PlaceSpikeRowMember(ROW_B, 0);
    PlaceSpikeRowMember(ROW_B, 1);
  }
  if (difficulty >= 2) PlaceSpikeRowMember(ROW_B, 2);
  if (difficulty >= 3) PlaceSpikeRowMember(ROW_B, 3);
  // The blink blocks rise 32 per step: B5, B6, B5 of shape 1, then B8, B8, B7 of shape 0. The two
  // B8 side by side share one phase.
  PlaceBlock(B5, {.x = 2048, .y = 352});
  PlaceBlock(B6, {.x = 2144, .y = 320});
  PlaceBlock(B5, {.x = 2240, .y = 288});
  PlaceBlock(B8, {.x = 2336, .y = 256});
  PlaceBlock(B8, {.x = 2400, .y = 224});
  PlaceBlock(B7, {.x = 2464, .y = 192});
  // Fliers number 1 at difficulties 0 and 1, 5 at 2 and 10 at 3.
  PlaceEnemy(E4, {.x = 1600, .y = 128});
  if (difficulty >= 2) {
    PlaceEnemy(E5, {.x = 1152, .y = 160});
    PlaceEnemy(E6, {.x = 1344, .y = 128});
    PlaceEnemy(E7, {.x = 1856, .y = 160});
    PlaceEnemy(E5, {.x = 2112, .y = 128});
  }
  if (difficulty >= 3) {
    PlaceEnemy(E6, {.x = 2560, .y = 160});
    PlaceEnemy(E7, {.x = 2752, .y = 128});
    PlaceEnemy(E5, {.x = 2944, .y = 160});
    PlaceEnemy(E6, {.x = 1024, .y = 96});
    PlaceEnemy(E7, {.x = 1728, .y = 96});
  }
}

void SetupStage1720() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 864, 304);
  PlaceTreasure(1, 13, 1000, 1056, 304);
  // The two kind-14 treasures at x 800 and 1120 flank the kind-13 pair at 864 and 1056, all on y
  // 304.
  PlaceTreasure(2, 14, 5000, 800, 304);
  PlaceTreasure(3, 14, 5000, 1120, 304);
  PlacePickup(11, 1184, 240);
  PlacePickup(2, 736, 240);
}

void SetupStage1730() {
  SetRoomLimits(640, 640, 0, 1731, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 330, 1184, 368);
  using namespace stages_1700_1750;
  // The two winds are this room's only objects.
  PlaceObjectAt(O2, {}, {{832, 320}, {1120, 320}});   // x ours
}

void SetupStage1731() {
  SetRoomLimits(640, 640, 1730, 1732, 0, 0);
  BeginStage();
  using namespace stages_1700_1750;
  // Positions ours: a rising run that takes turns.
  PlaceBlock(B5, {.x = 768, .y = 352});
  // Each step is 128 right and 32 up, with B5 and B6 alternating.
  PlaceBlock(B6, {.x = 896, .y = 320});
  PlaceBlock(B5, {.x = 1024, .y = 288});
  PlaceBlock(B6, {.x = 1152, .y = 256});
}

void SetupStage1732() {
  SetRoomLimits(640, 640, 1731, 1733, 0, 0);
  BeginStage();
  using namespace stages_1700_1750;
  // The three B9 blocks rise 160 right and 32 up per step.
  PlaceBlockAt(B9, {}, {{800, 352}, {960, 320}, {1120, 288}});   // positions ours
}

void SetupStage1733() {
  SetRoomLimits(640, 2560, 1732, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 11700, 1664, 224);
  PlaceTreasure(1, 13, 1700, 832, 272);
  using namespace stages_1700_1750;
  // Positions ours but the spike row's and the emitters': the winds, the
  // blink blocks in two rising runs, the footholds of difficulty 0 between
  // y 352 and 448, off the door's ledge at x 1920.
  PlaceObjectAt(O2, {}, {{960, 288}, {2048, 288}, {2816, 288}});
  // ROW_C has 2 members at difficulty 1, 3 at 2 and 4 at 3, and index 0 comes only at 3.
  if (difficulty >= 3) PlaceSpikeRowMember(ROW_C, 0);
  if (difficulty >= 1) {
    PlaceSpikeRowMember(ROW_C, 1);
    PlaceSpikeRowMember(ROW_C, 2);
  }
  if (difficulty >= 2) PlaceSpikeRowMember(ROW_C, 3);
  // Fireball emitters under the floor.
  if (difficulty >= 2) {
    // Emitters number none below difficulty 2, 3 at 2 and 7 at 3. Their delays of 0, 20, 30, 60,
    // 80, 80 and 100 all fall within one emitPeriod of 120.
    PlaceObject(O5, {.x = 1776, .y = 496, .emitDelay = 20});
    PlaceObject(O5, {.x = 1520, .y = 496, .emitDelay = 60});
  }
  if (difficulty >= 3) PlaceObject(O5, {.x = 912, .y = 496, .emitDelay = 80});
  if (difficulty >= 2) PlaceObject(O5, {.x = 1200, .y = 496, .emitDelay = 0});
  if (difficulty >= 3) {
    PlaceObject(O5, {.x = 1328, .y = 496, .emitDelay = 100});
    PlaceObject(O5, {.x = 2032, .y = 496, .emitDelay = 80});
    PlaceObject(O5, {.x = 2304, .y = 496, .emitDelay = 30});
  }
  // The first run climbs from y 320 to 192 and ends in B10 at 1536. The second alternates B7 and
  // B8, 64 right and 32 up per step, from (2176, 320) to (2624, 96).
  PlaceBlock(B5, {.x = 1024, .y = 320});
  PlaceBlock(B6, {.x = 1120, .y = 288});
  PlaceBlock(B8, {.x = 1216, .y = 256});
  PlaceBlock(B7, {.x = 1280, .y = 224});
  PlaceBlock(B8, {.x = 1344, .y = 224});
  PlaceBlock(B7, {.x = 1408, .y = 192});
  PlaceBlock(B10, {.x = 1536, .y = 224});
  PlaceBlock(B7, {.x = 2176, .y = 320});
  PlaceBlock(B8, {.x = 2240, .y = 288});
  PlaceBlock(B7, {.x = 2304, .y = 256});
  PlaceBlock(B8, {.x = 2368, .y = 224});
  PlaceBlock(B7, {.x = 2432, .y = 192});
  PlaceBlock(B8, {.x = 2496, .y = 160});
  PlaceBlock(B7, {.x = 2560, .y = 128});
  PlaceBlock(B8, {.x = 2624, .y = 96});
  // The first four footholds rise 32 per step, 192 apart. The fifth sits under the second run at x
  // 2176.
  if (difficulty == 0)
    PlaceBlockAt(B11, {}, {{1024, 448}, {1216, 416}, {1408, 384}, {1600, 352}, {2176, 448}});
}

void SetupStage1740() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  // This is the only kind-15 treasure in the file.
  PlaceTreasure(0, 15, 51250, 848, 304);
  using namespace stages_1700_1750;
  // Positions ours: the back-and-forth blocks spread over the room, the
  // footholds of the low difficulties on y 432.
  PlaceBlock(B13, {.x = 640, .y = 320});
  // The blocks stand 256 apart from x 640 to 1408, then 192 apart up to 2752, with y alternating
  // near 224 to 288.
  PlaceBlock(B14, {.x = 896, .y = 288});
  PlaceBlock(B15, {.x = 1152, .y = 256});
  PlaceBlock(B16, {.x = 1408, .y = 288});
  PlaceBlock(B17, {.x = 1600, .y = 224});
  PlaceBlock(B18, {.x = 1792, .y = 256});
  PlaceBlock(B19, {.x = 1984, .y = 224});
  PlaceBlock(B20, {.x = 2176, .y = 256});
  PlaceBlock(B21, {.x = 2368, .y = 224});
  PlaceBlock(B22, {.x = 2560, .y = 256});
  PlaceBlock(B23, {.x = 2752, .y = 224});
  // Footholds number 7 at difficulty 0 (six 256 apart plus 2240), 1 at difficulty 1, and none
  // above.
  if (difficulty == 0)
    PlaceBlockAt(B12, {}, {{704, 432}, {960, 432}, {1216, 432}, {1472, 432}, {1728, 432}, {1984, 432}});
  if (difficulty <= 1) PlaceBlock(B12, {.x = 2240, .y = 432});
}

void SetupStage1750() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 736, 304);
  PlaceTreasure(1, 14, 10000, 1824, 304);
  using namespace stages_1700_1750;
  // The four points are not in x order, so 831 comes third in placing order.
  PlaceObjectAt(O6, {}, {{1000, 355}, {1468, 355}, {831, 323}, {1641, 324}});
}
