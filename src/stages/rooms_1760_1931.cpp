// Rooms of areas 176 to 193 (stages 1760 to 1931): member-21 blocks, timed
// runs, fire rooms and the boss rooms of members 21 and 22.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure and one-per-stage pickups, then its
// blocks, enemies and stage objects in the rooms' order, which decides the
// pool slots. A pattern whose values follow the difficulty is built as its
// enemy is placed, and named on the line ("E2 with P2"). Positions marked as
// ours are fitted to the rooms' maps; the rest stand where the rooms put them.
#include "stages/rooms_1300_2202.h"

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/player_record.h"
#include "world/room.h"

namespace {

// Player 1's x as room begin placed the player; the rooms that place by
// the side the player came from read it once.
float PlayerOneX() { return players[0].header.x; }

// A member of a spike row: spikes 32 px apart from the row's first x, each
// starting its pop-up cycle `step` frames after the one before.
void PlaceSpikeRowMember(const ObjectValues& spike, float y, float firstX, int step, int member) {
  // The row's x grows by 32 per member and its start delay by `step` per member, carried in
  // motionMode. In 1761's row (first x 816, step 20), member 0 stands at x 816 with no delay and
  // member 3 at x 912 with delay 60.
  PlaceObject(spike, {.x = firstX + 32.0f * static_cast<float>(member), .y = y, .motionMode = step * member});
}

// ---- Areas 176 to 181 (stages 1760 to 1812) -------------------------------
namespace stages_1760_1812 {

// E1: a wave flier (aiClass 31, waveMode 50) with 500 hit points and no solid flag, unlike the
// walkers below. Only 1761 places it, always with the fixed pattern P1.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 31,
                            .hitPoints = 500, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                            .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                            .bulletKind = 22800};
// E2: the character of 1771, with 700 hit points, a stun rule and a max y speed of 120. Its
// pattern P2() is built as it is placed.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_PRAKEL, .animDivisor = 6, .aiClass = 13, .hitPoints = 700,
                            .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .stunRule = 10, .bulletKind = 30203};
// E3 to E5 share one walker body (solid, max speeds 60 and 11, y acceleration 0.4). They differ in
// variant, AI class, hit points and bullet kind, and 1790 places them in that order.
constexpr EnemyValues E3 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 220, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 10203};
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 10203};
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 8,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30500};
// E6: the plain fuzzball of the lines of six and three, with no x speed of its own, unlike E13 and
// E20.
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 70,
                            .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// E7 and E8 share variant 3 and 270 hit points but wave differently. E7 sways in x and y at phase
// speed 0.024; E8 sways only in y at 0.007, the same wave as E1.
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 31,
                            .hitPoints = 270, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                            .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2.0f,
                            .waveMode = 50, .edgeRule = 1, .bulletKind = 22500};
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 31,
                            .hitPoints = 270, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                            .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                            .bulletKind = 30400};
// E9: the maid of 1791, always given the fixed pattern P7.
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 390, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30400};
// E10: 1791 places up to three copies, one more for each difficulty from 1, and each gets its own
// pattern at placement.
constexpr EnemyValues E10 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 34,
                             .hitPoints = 300, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 4, .bulletKind = 30400};
// E11 and E12 differ only in variant and edge rule (64 against 564). Neither has a bullet kind,
// and 1800 places both without a pattern.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 32,
                             .hitPoints = 300, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 64};
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 32,
                             .hitPoints = 300, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 564};
// E13 is E6 with an x speed of hardLevel + 1. Being a function, it reads hardLevel each time it is
// called, so its speed follows hardLevel at the moment the room is built.
EnemyValues E13() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E14: the big-fuzzball form of E13, with 450 hit points and the same hardLevel-based speed.
EnemyValues E14() {
  return {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 3, .hitPoints = 450, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E15: a light wave flier (70 hit points) with x speed 3 but a max x speed of 11. 1800 places it
// as a pair from difficulty 1.
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                             .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 2.0f,
                             .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
// E16: the floor fairy at the far end of 1800, given the fixed pattern P10.
constexpr EnemyValues E16 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30400};
// E17 is the base of E18 and E19, and 1801 chooses among the three by difficulty.
constexpr EnemyValues E17 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30501};
// E18: E17 with variant 4 and 500 hit points laid over it; every other value is E17's.
constexpr EnemyValues E18 = Over(E17, {.variant = 4, .hitPoints = 500});
// E19: E17 lowered to 300 hit points; it is the second turret of 1801 at difficulty 3.
constexpr EnemyValues E19 = Over(E17, {.hitPoints = 300});
// E20 differs from E13 only in aiClass (1 against 3). 1811 places three of it.
EnemyValues E20() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E21 is E6 with variant 7.
constexpr EnemyValues E21 = {.kind = ENEMY_KIND_FUZZBALL, .variant = 7, .animDivisor = 8, .aiClass = 3,
                             .hitPoints = 70, .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 3};

// P1: one bullet from frame 130, the same at every difficulty. The same values return as P9 of
// areas 189 to 193, and each namespace keeps its own copy, so a change to one leaves the other as
// it is.
constexpr PatternValues P1 = {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1,
                              .cycle2 = 3, .interval = 1, .speed = 5.0f, .angleDeg = -290.0f,
                              .speedAccel = -0.05f, .spin = -6.0f, .accelTime = 40, .firstFrame = 130,
                              .lastFrame = 100000};
// P2: count and spread grow with difficulty. Difficulty 0 gives 1 bullet over 60 degrees, 1 gives
// 3 over 90, and 3 gives 7 over 150.
PatternValues P2() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 30 * difficulty + 60, .onFrames = 60,
          .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2.0f, .param2 = 12.0f,
          .speed = 3.5f, .firstFrame = 100, .lastFrame = 100000};
}
// P3: shared by E3 and E4 in 1790.
constexpr PatternValues P3 = {.patternKind = 4, .count = 1, .spreadDeg = 30.0f, .onFrames = 60, .cycle = 180,
                              .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.0f, .firstFrame = 110,
                              .lastFrame = 100000};
// P4: the count 2 * int(hardLevel) + 1 is always odd, and param1 rises with hardLevel. For
// example, hardLevel 1 gives 3 bullets and param1 2.
PatternValues P4() {
  return {.patternKind = 12, .count = 2 * int(hardLevel) + 1, .spreadDeg = 180.0f, .onFrames = 60,
          .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1.0, .param2 = 0.1f,
          .speed = 3.5f, .lastFrame = 100000};
}
// P5: a full 360-degree ring of 4 * int(hardLevel) + 2 bullets, 2 at hardLevel 0 and 6 at
// hardLevel 1.
PatternValues P5() {
  return {.patternKind = 1, .count = 4 * int(hardLevel) + 2, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f, .spin = 3.0f,
          .accelTime = 40, .firstFrame = 30, .lastFrame = 100000};
}
// P6: 1, 3, 5 and 7 bullets at difficulty 0 to 3, spread over 100, 110, 120 and 130 degrees.
PatternValues P6() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 10 * difficulty + 100, .onFrames = 60,
          .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150,
          .lastFrame = 100000};
}
// P7: five bullets with aimMode -1 over 150 degrees, the same at every difficulty.
constexpr PatternValues P7 = {.patternKind = 2, .count = 5, .spreadDeg = 150.0f, .onFrames = 20, .cycle = 150,
                              .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 4.0f,
                              .firstFrame = 100, .lastFrame = 100000};
// P8: the spread of E10 in 1791. Its count follows hardLevel rather than difficulty.
PatternValues P8() {
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 150.0f, .onFrames = 20, .cycle = 100,
          .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 3.0f, .firstFrame = 100,
          .lastFrame = 100000};
}
// P9: P8 narrowed to 120 degrees. Because it is built from P8(), its count follows hardLevel in
// the same way.
PatternValues P9() { return Over(P8(), {.spreadDeg = 120.0f}); }
// P10: like P3 but with speed 4 and a first frame of 70.
constexpr PatternValues P10 = {.patternKind = 4, .count = 1, .spreadDeg = 30.0f, .onFrames = 60, .cycle = 180,
                               .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 4.0f, .firstFrame = 70,
                               .lastFrame = 100000};
// P11: like P6 but 20 degrees wider at every difficulty, from 120 degrees at difficulty 0 to 150
// at 3.
PatternValues P11() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 10 * difficulty + 120, .onFrames = 60,
          .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150,
          .lastFrame = 100000};
}
// P12: the only pattern of this group whose speed scales with difficultyFactor, along with its
// copy P13.
PatternValues P12() {
  return {.patternKind = 11, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 60, .interval = 1, .param1 = 4.0f, .param2 = 0.2f, .speed = difficultyFactor * 8.0,
          .angleDeg = 45.0f, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// P13: P12 with two bullets, a 25-degree spread and angle 60. The scaled speed comes through
// P12().
PatternValues P13() { return Over(P12(), {.count = 2, .spreadDeg = 25.0f, .angleDeg = 60.0f}); }

// B1 and B2 are one blinking shape-1 block with BlinkCycle(20) and BlinkCycle(80) laid over it.
// The staircase of 1761 alternates them, so neighbouring steps carry different blink cycles.
constexpr BlockValues B1 = Over({.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7}, BlinkCycle(20));
constexpr BlockValues B2 = Over(B1, BlinkCycle(80));
// B3 and B4 repeat B1 and B2 with shape 0. They are the last two steps of 1761's staircase.
constexpr BlockValues B3 = Over({.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7}, BlinkCycle(20));
constexpr BlockValues B4 = Over(B3, BlinkCycle(80));
// Shape 31 stands only for member 21.
constexpr BlockValues B5 = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.0f,
                            .amplitudeY = 1.0f, .phaseSpeed = 0.04f, .orbitMode = 1};
// B6: like B5 but with a negative y amplitude and phase speed 0.06. The two stand side by side in
// 1763.
constexpr BlockValues B6 = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.0f,
                            .amplitudeY = -0.9f, .phaseSpeed = 0.06f, .orbitMode = 1};
// B7: a shape-1 block on a small orbit (amplitudes 1 and 1, orbitMode 1) with frame 7.
constexpr BlockValues B7 = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 1.0f,
                            .amplitudeY = 1.0f, .phaseSpeed = 0.08f, .orbitMode = 1, .frame = 7};
// B8 to B10 are shape-31 blocks that bob only in y, with y amplitudes 2, 3 and 2.8.
constexpr BlockValues B8 = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f,
                            .phaseSpeed = 0.05f};
constexpr BlockValues B9 = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 3.0f,
                            .phaseSpeed = 0.08f};
constexpr BlockValues B10 = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.8f,
                             .phaseSpeed = 0.08f};
// A block of 1781's timed run; its phase comes from the run's table.
constexpr BlockValues B11 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7, .cycleMode = 1,
                             .cycleLength = 360, .visibleLength = 60, .cycleValue = 0.0f};
// B12: a still shape-18 block. 1781 places four of them, only at difficulty 0.
constexpr BlockValues B12 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};

// Wind: a lift zone whose strength is its angle value.
constexpr ObjectValues O1 = {.angleDeg = 0.75f, .accelTime = 100000, .kind = 34500};
// O2: the wind used in most of these rooms, between O1 and O3 in strength.
constexpr ObjectValues O2 = {.angleDeg = 1.0f, .accelTime = 100000, .kind = 34500};
constexpr ObjectValues O3 = {.angleDeg = 1.2f, .accelTime = 100000, .kind = 34500};
// Pop-up spikes, medium and big; their start delay comes from the row or the line.
constexpr ObjectValues O4 = {.accelTime = 80, .kind = 32000};
// O5 and O6 are the big spike. O6 differs only in accelTime, 100 against 80.
constexpr ObjectValues O5 = {.accelTime = 80, .kind = 32100};
constexpr ObjectValues O6 = {.accelTime = 100, .kind = 32100};
constexpr ObjectValues O7 = {.accelTime = 10000000, .kind = 33004};   // invisible spring

// 1781's timed run: four runs of blocks whose phases fall by 40, so that they
// come up 40 frames apart; the second run splits into two paths of paired steps.
constexpr RunStep CHAIN[] = {
    {832, 192, 340},  {864, 288, 300},  {896, 384, 260},  {1088, 384, 220}, {1136, 288, 180},
    {1088, 192, 140}, {1024, 96, 100},  {1152, 224, 60},  {1120, 128, 20},  {1248, 320, 340},
    {1312, 224, 300}, {1312, 352, 300}, {1376, 384, 260}, {1264, 128, 260}, {1440, 416, 220},
    {1424, 144, 220}, {1504, 448, 180}, {1552, 160, 180}, {1568, 416, 140}, {1632, 96, 140},
    {1632, 384, 100}, {1664, 128, 100}, {1696, 352, 60},  {1696, 160, 60},  {1760, 256, 20},
    {1856, 352, 340}, {1920, 416, 300}, {2048, 352, 260}, {1984, 416, 220}, {1920, 320, 180},
    {1872, 224, 140}, {1984, 256, 100}, {2080, 384, 60},  {2176, 416, 20},  {2336, 448, 340},
    {2400, 416, 300}, {2272, 448, 260}, {2336, 352, 220}, {2432, 320, 180}, {2432, 352, 140},
    {2368, 288, 100}, {2336, 288, 60},  {2400, 192, 20},
};

}  // namespace stages_1760_1812

// ---- Areas 182 to 188 (stages 1820 to 1880) -------------------------------
namespace stages_1820_1880 {

// E1: a big fuzzball with aiClass 1, the first walker of 1820.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 450,
                            .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// E2 and E31 share AI class 20 and edge rule 33. E31 is the maid-fairy form of the same values.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 20,
                            .hitPoints = 500, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                            .yAccel = 0.4f, .edgeRule = 33};
// E3: x speed 0.5 * hardLevel + 2, so 2 at hardLevel 0 and 3 at hardLevel 2. It is built when 1820
// places it.
EnemyValues E3() {
  return {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 28, .hitPoints = 300,
          .solid = 1, .xSpeed = 0.5 * hardLevel + 2.0, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
          .edgeRule = 1};
}
// E4 and E5 are placed together in 1820 from difficulty 1. E5 is faster (x speed 2.5) and uses
// edge rule 53.
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 29,
                            .hitPoints = 400, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                            .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 30,
                            .hitPoints = 400, .solid = 1, .xSpeed = 2.5f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                            .yAccel = 0.4f, .edgeRule = 53};
// E6: a walker with a stun rule. 1820 always places one and adds a second from difficulty 1.
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 5,
                            .hitPoints = 400, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                            .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10};
// E7: the air fairy of 1820. It is placed only at difficulty 2 and 3, with P1().
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 34, .hitPoints = 300,
                            .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60.0f, .maxYSpeed = 100.0f, .edgeRule = 4,
                            .bulletKind = 30400};
// E8 and E9 are one fuzzball in variants 7 and 0.
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_FUZZBALL, .variant = 7, .animDivisor = 8, .aiClass = 3,
                            .hitPoints = 70, .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 3};
constexpr EnemyValues E9 = Over(E8, {.variant = 0});
// E10: a big fuzzball with aiClass 4, placed as a pair in 1840.
constexpr EnemyValues E10 = {.kind = ENEMY_KIND_BIG_FUZZBALL, .animDivisor = 8, .aiClass = 4, .hitPoints = 450,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
// E11: the wave flier of 1840 (waveMode 50), paired with the ring P2().
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_VESP, .animDivisor = 6, .aiClass = 31, .hitPoints = 500,
                             .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 2.4f,
                             .waveAmplitudeY = 1.5f, .wavePhaseSpeed = 0.013f, .wavePhaseStart = 2.0f,
                             .waveMode = 50, .edgeRule = 1, .bulletKind = 11500};
// E12 is the base of E13 and E14, which change its kind and bullet kind. E14 also drops to 200 hit
// points.
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_DOPAL, .animDivisor = 6, .aiClass = 1, .hitPoints = 300,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 31503};
constexpr EnemyValues E13 = Over(E12, {.kind = ENEMY_KIND_KESH, .bulletKind = 31603});
constexpr EnemyValues E14 = Over(E12, {.kind = ENEMY_KIND_FRIX, .hitPoints = 200, .bulletKind = 31703});
// E15: placed in 1840 only from difficulty 2, with P6().
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503};
// E16 and E17 are the fairies of 1841, placed only when player 1 comes in from the left.
constexpr EnemyValues E16 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 23803};
constexpr EnemyValues E17 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 24100};
// E18: the character of 1861. Its values equal E2 of areas 176 to 181 except the bullet kind,
// 30200 against 30203.
constexpr EnemyValues E18 = {.kind = ENEMY_KIND_PRAKEL, .animDivisor = 6, .aiClass = 13, .hitPoints = 700,
                             .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .stunRule = 10, .bulletKind = 30200};
// E19: only 100 hit points. 1870 places it from difficulty 1 with P10().
constexpr EnemyValues E19 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 100, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30503};
// P11 is a constant so that E20 can hold its address in .pattern, and 1870 places E20 with no
// pattern argument.
constexpr PatternValues P11 = {.patternKind = 2, .count = 3, .spreadDeg = 120.0f, .onFrames = 40, .cycle = 100,
                               .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 3.0f,
                               .firstFrame = 100, .lastFrame = 100000};
// E20: the swooper of 1870, carrying P11 in its own values.
constexpr EnemyValues E20 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 34,
                             .hitPoints = 300, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 4, .bulletKind = 30400, .pattern = &P11};
// It never fires: no bullet kind.
constexpr EnemyValues E21 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 34,
                             .hitPoints = 300, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 4};
// E22: the fuzzball pair of 1870, with x speed hardLevel + 1.
EnemyValues E22() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E23 to E25 are one body in three kinds, each with its own bullet kind. 1870 places them 64 px
// apart with P12(), P13() and P14().
constexpr EnemyValues E23 = {.kind = ENEMY_KIND_VARTOLIN, .animDivisor = 6, .aiClass = 1, .hitPoints = 200,
                             .solid = 1, .maxXSpeed = 111.1f, .maxYSpeed = 111.1f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 11600};
constexpr EnemyValues E24 = Over(E23, {.kind = ENEMY_KIND_KOBRIN, .bulletKind = 11602});
constexpr EnemyValues E25 = Over(E23, {.kind = ENEMY_KIND_SNUVEL, .bulletKind = 11603});
// E26 and E27 are aiClass-4 fuzzballs, and E27 adds variant 7. 1870 places E27 only from
// difficulty 2.
constexpr EnemyValues E26 = {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 4, .hitPoints = 70,
                             .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E27 = Over(E26, {.variant = 7});
// E28: 600 hit points, paired with the ring P15() in 1880.
constexpr EnemyValues E28 = {.kind = ENEMY_KIND_JALVENOR, .animDivisor = 6, .aiClass = 1, .hitPoints = 600,
                             .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                             .bulletKind = 11500};
// E29: the only enemy of this group with y acceleration 0.6. Its values equal E18 of areas 189 to
// 193.
constexpr EnemyValues E29 = {.kind = ENEMY_KIND_TRODAN, .variant = 1, .animDivisor = 6, .aiClass = 8,
                             .hitPoints = 600, .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.6f, .edgeRule = 3};
// E30: x speed 0.5 * hardLevel + 2, as in E3.
EnemyValues E30() {
  return {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 2, .hitPoints = 170,
          .solid = 1, .xSpeed = 0.5 * hardLevel + 2.0, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
          .edgeRule = 1};
}
constexpr EnemyValues E31 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 20,
                             .hitPoints = 500, .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f,
                             .yAccel = 0.4f, .edgeRule = 33};

// Its enemy exists only at difficulty 2 and 3: one aimed bullet, then three.
PatternValues P1() {
  return {.patternKind = 2, .count = 2 * difficulty - 3, .spreadDeg = 100.0f, .onFrames = 40, .cycle = 100,
          .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 4.0f, .firstFrame = 100,
          .lastFrame = 100000};
}
// P2: a ring of 8, 12, 16 and 20 bullets at difficulty 0 to 3, at speed difficultyFactor * 7, with
// speedAccel -0.23 and accelTime 17.
PatternValues P2() {
  return {.patternKind = 1, .count = 4 * difficulty + 8, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 80,
          .period2 = 1, .cycle2 = 40, .interval = 1, .speed = difficultyFactor * 7.0, .speedAccel = -0.23f,
          .accelTime = 17, .firstFrame = 100, .lastFrame = 100000};
}
// Two bullets only at difficulty 3; each releases a shot of 31503 as it expires.
PatternValues P3() {
  // The count truncates toward zero. At hardLevel 1, int(-0.5) is 0, giving one bullet; at
  // hardLevel 2, int(-1.0) is -1, giving two. cycle2 is 60 at difficulty 0 and 15 above.
  return {.patternKind = 3, .count = 1 - int(hardLevel * -0.5), .spreadDeg = 360.0f, .onFrames = 60,
          .cycle = 180, .period2 = 1, .cycle2 = difficulty == 0 ? 60 : 15, .interval = 1,
          .speed = difficultyFactor * 4.0, .speedAccel = -0.1f, .accelTime = 40, .expiryKind = 4,
          .expiryCount = 1, .expirySpreadDeg = 20.0f, .expiryCycle = 100, .expirySpeed = 5.0f,
          .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31503};
}
PatternValues P4() {
  // The shared ring leaves out count, speed and speedAccel. Both branches lay them on, so any
  // added branch must supply them as well.
  const PatternValues ring = {.patternKind = 2, .spreadDeg = 360.0f, .onFrames = 60, .cycle = 180, .period2 = 1,
                              .cycle2 = 60, .interval = 1, .accelTime = 40, .lastFrame = 100000};
  // Difficulty 0 gives three slow bullets at difficultyFactor * 3.5.
  if (difficulty == 0) return Over(ring, {.count = 3, .speed = difficultyFactor * 3.5, .speedAccel = -0.05f});
  // Above difficulty 0 the ring has 2 * int(hardLevel) + 9 bullets, for example 11 at hardLevel 1,
  // at speed difficultyFactor * 6.
  return Over(ring, {.count = 2 * int(hardLevel) + 9, .speed = difficultyFactor * 6.0, .speedAccel = -0.1f});
}
PatternValues P5() {
  // The cycle falls by 20 per difficulty, from 170 at difficulty 0 to 110 at 3. The speed is
  // difficultyFactor * 4 at difficulty 0 and difficultyFactor * 5 above.
  return {.patternKind = 4, .count = 1, .spreadDeg = 20.0f, .onFrames = 60, .cycle = 170 - 20 * difficulty,
          .period2 = 1, .cycle2 = 60, .interval = 1,
          .speed = difficulty == 0 ? difficultyFactor * 4.0 : difficultyFactor * 5.0, .speedAccel = -0.05f,
          .accelTime = 40, .lastFrame = 100000};
}
PatternValues P6() {
  // P6: the base of P10, with the same values as P3 of areas 189 to 193.
  return {.patternKind = 3, .count = 1, .spreadDeg = 70.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 2, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 90.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
PatternValues P7() {
  // P7: count 2 * difficulty + 1 and spread 50 * hardLevel + 60. For example, difficulty 1 gives 3
  // bullets.
  return {.patternKind = 32, .count = 2 * difficulty + 1, .spreadDeg = 50.0 * hardLevel + 60.0, .onFrames = 60,
          .cycle = 120, .period2 = 15, .cycle2 = 30, .interval = 2, .param1 = 2.0f, .param2 = 12.0f,
          .aimMode = -1.0f, .speed = 4.0f, .firstFrame = 100, .lastFrame = 100000};
}
PatternValues P8() {
  // P8: spread 40 * difficulty + 120, from 120 at difficulty 0 to 240 at 3, with aimMode -1 as in
  // P1.
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 40.0 * difficulty + 120.0, .onFrames = 30,
          .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .aimMode = -1.0f, .speed = 5.0f,
          .speedAccel = -0.05f, .spin = 3.0f, .accelTime = 40, .firstFrame = 10, .lastFrame = 100000};
}
PatternValues P9() {
  // P9: the same values as P2 of areas 176 to 181, kept as its own copy.
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 30.0 * difficulty + 60.0, .onFrames = 60,
          .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2.0f, .param2 = 12.0f,
          .speed = 3.5f, .firstFrame = 100, .lastFrame = 100000};
}
// P10: P6 with onFrames 6 * difficulty + 10, from 10 at difficulty 0 to 28 at 3.
PatternValues P10() { return Over(P6(), {.onFrames = 6 * difficulty + 10}); }
PatternValues P12() {
  // P12 to P14 go to E23 to E25, the trio of 1870. Each count jumps from a difficulty-0 value to a
  // higher one: here 3 then 6, with period2 int(hardLevel) + 5.
  return {.patternKind = 1, .count = difficulty == 0 ? 3 : 6, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .angularVel = 3.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 80, .lastFrame = 100000};
}
PatternValues P13() {
  // P13: 2 then 4 bullets, with period2 2 * int(hardLevel) + 5.
  return {.patternKind = 1, .count = difficulty == 0 ? 2 : 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 180,
          .period2 = 2 * int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .angularVel = 5.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
PatternValues P14() {
  // P14: 2 bullets at difficulty 0, then int(hardLevel) + 4. Its cycle of 300 is the longest of
  // the three.
  return {.patternKind = 1, .count = difficulty == 0 ? 2 : int(hardLevel) + 4, .spreadDeg = 360.0f,
          .onFrames = 50, .cycle = 300, .period2 = 50, .cycle2 = 50, .interval = 10, .speed = 5.0f,
          .speedAccel = -0.05f, .angularVel = 6.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 100,
          .lastFrame = 100000};
}
PatternValues P15() {
  // P15: 6 bullets at difficulty 0, then 3 * difficulty + 9, giving 12, 15 and 18 at difficulty 1
  // to 3.
  return {.patternKind = 1, .count = difficulty == 0 ? 6 : 3 * difficulty + 9, .spreadDeg = 360.0f,
          .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 30, .interval = 1,
          .speed = difficultyFactor * 4.0, .angularVel = 5.0f, .accelTime = 50, .firstFrame = 50,
          .lastFrame = 100000};
}

// B1: a still shape-18 block that 1840 and 1880 place only at low difficulty.
constexpr BlockValues B1 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B2: shape 16, the floor row of 1850 at difficulty 0.
constexpr BlockValues B2 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B3 bobs in y and B4 orbits in x and y. 1860 places one of each.
constexpr BlockValues B3 = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f,
                            .phaseSpeed = 0.05f, .frame = 6};
constexpr BlockValues B4 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.0f,
                            .amplitudeY = 2.0f, .phaseSpeed = 0.07f, .orbitMode = 1, .frame = 6};
// Shape 31 stands only for member 21.
constexpr BlockValues B5 = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 1.0f,
                            .amplitudeY = 1.0f, .phaseSpeed = 0.03f, .orbitMode = 1};

constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33004};   // invisible spring
constexpr ObjectValues O2 = {.accelTime = 10000000, .kind = 33000};   // floor spring
// Big pop-up spikes from the floor and from the ceiling; the start delay is
// the row's or the line's.
constexpr ObjectValues O3 = {.accelTime = 80, .kind = 32100, .mapRule = 0};
// O4 is the ceiling form of O3 (kind 32101), and both set mapRule 0.
constexpr ObjectValues O4 = {.accelTime = 80, .kind = 32101, .mapRule = 0};

// 1850's ceiling spikes, all on y 64: x, start delay and the difficulty
// from which each is placed.
struct CeilingSpike {
  float x;
  int delay;
  // This is compared with >=, so 1 means difficulty 1 and up. No entry uses 0, so difficulty 0
  // places no ceiling spikes.
  int fromDifficulty;
};
// Entries keep placement order, not x order (1776 follows 1872), and that order decides pool
// slots. Difficulty 1 places 11 spikes, difficulty 2 places 13, and difficulty 3 places all 15.
constexpr CeilingSpike CEILING_SPIKES[] = {
    {1616, 0, 1},  {1680, 20, 1}, {1712, 40, 1}, {1808, 20, 1}, {1840, 40, 1},
    {1872, 60, 1}, {1776, 0, 2},  {1968, 0, 1},  {2000, 10, 1}, {2096, 0, 3},
    {2128, 40, 1}, {2192, 60, 1}, {2256, 0, 3},  {2288, 10, 2}, {2320, 30, 1},
};

}  // namespace stages_1820_1880

// ---- Areas 189 to 193 (stages 1890 to 1931) -------------------------------
namespace stages_1890_1931 {

// P1: 3 to 9 bullets as difficulty goes from 0 to 3, spread from 120 to 180 degrees.
PatternValues P1() {
  return {.patternKind = 2, .count = 2 * difficulty + 3, .spreadDeg = 20.0 * difficulty + 120.0, .onFrames = 40,
          .cycle = 120, .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 5.0f,
          .speedAccel = -0.05f, .spin = 3.0f, .accelTime = 40, .firstFrame = 10, .lastFrame = 100000};
}
// P2: one bullet with aimMode -1. It is a constant because E2 and E14 hold its address.
constexpr PatternValues P2 = {.patternKind = 2, .count = 1, .spreadDeg = 1.0f, .onFrames = 40, .cycle = 100,
                              .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 4.0f,
                              .firstFrame = 100, .lastFrame = 100000};
// P3: the same values as P6 of areas 182 to 188.
PatternValues P3() {
  return {.patternKind = 3, .count = 1, .spreadDeg = 70.0f, .onFrames = 30, .cycle = 120, .period2 = 1,
          .cycle2 = 2, .interval = 1, .speed = difficultyFactor * 5.8, .angleDeg = 90.0f, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// P4: the needle balls' ring of 2 * int(hardLevel) + 6 bullets, 6 at hardLevel 0 and 10 at
// hardLevel 2.
PatternValues P4() {
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 6, .spreadDeg = 360.0f, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4.0f, .lastFrame = 100000};
}
// P5: four bullets at every difficulty, with period2 int(hardLevel) + 5.
PatternValues P5() {
  return {.patternKind = 1, .count = 4, .spreadDeg = 360.0f, .onFrames = 60, .cycle = 120,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// Lasers: one a volley, three at difficulty 2, five at 3.
PatternValues P6() {
  // Unlike the other patterns here, it sets no speed; its accelTime is 64.
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 90.0f, .onFrames = 10, .cycle = 210,
          .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70, .lastFrame = 100000};
}
// Its bullets carry an expiry set with expiryKind 0: they release nothing.
PatternValues P7() {
  // Its difficulty values come through ByDifficulty: period2 takes 10, 20, 20 and 24, and spin
  // takes 36, 18, 18 and 15, in argument order.
  return {.patternKind = 11, .count = 1, .onFrames = 240, .cycle = 360, .period2 = ByDifficulty(10, 20, 20, 24),
          .cycle2 = 120, .interval = 1, .param1 = 3.0f, .param2 = 0.2f, .speed = 2.0f, .speedAccel = 0.07f,
          .spin = ByDifficulty(36.0f, 18.0f, 18.0f, 15.0f), .accelTime = 70, .firstFrame = 50, .expiryKind = 0,
          .expiryCount = 1, .expirySpreadDeg = 360.0f, .expiryCycle = 100, .expirySpeedAccel = 0.05f,
          .expiryAccelTime = 100, .expiryShotType = 11500};
}
PatternValues P8() {
  // P8: a ring of 12. Each bullet's expiry count is 2 * difficulty + 1 over 40 * difficulty + 40
  // degrees, for example 3 shots over 80 degrees at difficulty 1.
  return {.patternKind = 1, .count = 12, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180, .period2 = 1,
          .cycle2 = 20, .interval = 1, .speed = difficultyFactor * 4.0, .speedAccel = -0.1f, .spin = 3.0f,
          .accelTime = 40, .firstFrame = 50, .expiryKind = 2, .expiryCount = 2 * difficulty + 1,
          .expirySpreadDeg = 40.0 * difficulty + 40.0, .expiryCycle = 100, .expirySpeed = 4.0f,
          .expiryAccelTime = 40, .expiryShotType = 22504};
}
// P9: the pattern whose address E15 holds.
constexpr PatternValues P9 = {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1,
                              .cycle2 = 3, .interval = 1, .speed = 5.0f, .angleDeg = -290.0f,
                              .speedAccel = -0.05f, .spin = -6.0f, .accelTime = 40, .firstFrame = 130,
                              .lastFrame = 100000};
// P10: the same values as P12 of areas 176 to 181.
PatternValues P10() {
  return {.patternKind = 11, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 60, .interval = 1, .param1 = 4.0f, .param2 = 0.2f, .speed = difficultyFactor * 8.0,
          .angleDeg = 45.0f, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
PatternValues P11() {
  // P11: an odd count of 2 * int(hardLevel) + 1 and param1 hardLevel + 1. It is the base of P12.
  return {.patternKind = 12, .count = 2 * int(hardLevel) + 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1.0, .param2 = 0.1f, .speed = 3.5f,
          .lastFrame = 100000};
}
// P12: P11 widened to 180 degrees at speed 4. 1931 gives it to all five diagonal fairies.
PatternValues P12() { return Over(P11(), {.spreadDeg = 180.0f, .speed = 4.0f}); }
PatternValues P13() {
  // P13: the same values as P2 of areas 176 to 181 and P9 of areas 182 to 188.
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 30.0 * difficulty + 60.0, .onFrames = 60,
          .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2.0f, .param2 = 12.0f,
          .speed = 3.5f, .firstFrame = 100, .lastFrame = 100000};
}
// cycle2 10, 4, 3 and 2 at difficulty 0 to 3.
PatternValues P14() {
  // At difficulty 0 and 1 the value comes from difficulty alone; from difficulty 2 it comes from
  // hardLevel.
  return {.patternKind = 3, .count = 1, .spreadDeg = 90.0f, .onFrames = 60, .cycle = 180, .period2 = 1,
          .cycle2 = difficulty <= 1 ? 10 - 6 * difficulty : 4 - int(hardLevel), .interval = 1, .speed = 4.0f,
          .angleDeg = 90.0f, .yAccel = 0.1f, .accelTime = 80, .lastFrame = 100000};
}
// P15: one bullet; E29 holds its address.
constexpr PatternValues P15 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1,
                               .cycle2 = 60, .interval = 1, .speed = 3.0f, .firstFrame = 150,
                               .lastFrame = 100000};

// E1: the fairy of 1890, placed only when player 1 enters left of x 1600.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 10100};
// E2: the swooper of 1900, with P2 in its values.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 34,
                            .hitPoints = 300, .xSpeed = 1.6f, .ySpeed = 2.0f, .maxXSpeed = 60.0f,
                            .maxYSpeed = 100.0f, .edgeRule = 4, .bulletKind = 11500, .pattern = &P2};
// E3: 1900 places up to three copies, each given its own P3().
constexpr EnemyValues E3 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 17,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30503};
// E4: a fuzzball with x speed hardLevel + 1. E5 is built from E4(), so it follows hardLevel too.
EnemyValues E4() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E5() { return Over(E4(), {.variant = 7}); }
// E6: the needle ball, with x speed 6, xAccel -0.1 and waveMode 1. E8 differs from it only in
// bullet kind.
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_NEEDLE_BALL, .animDivisor = 6, .aiClass = 31, .hitPoints = 100,
                            .xSpeed = 6.0f, .maxXSpeed = 60.0f, .maxYSpeed = 120.0f, .xAccel = -0.1f,
                            .waveAmplitudeX = 1.0f, .waveAmplitudeY = 1.0f, .wavePhaseSpeed = 0.1f,
                            .waveMode = 1, .bulletKind = 23800};
// E7 is the base of E10, which takes variant 3.
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 22504};
constexpr EnemyValues E8 = Over(E6, {.bulletKind = 22504});
// E9: the stun-rule fairy that 1901 places with the laser pattern P6().
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .stunRule = 10, .bulletKind = 34700};
constexpr EnemyValues E10 = Over(E7, {.variant = 3});
// Its hit points and place are chosen by the side player 1 came from.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_GREVEO, .animDivisor = 4, .aiClass = 7, .solid = 1,
                             .xSpeed = 2.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.3f,
                             .edgeRule = 1, .bulletKind = 11501};
// E12: the maid at the head of 1930, paired with P8().
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 22504};
// E13 has no bullet kind and no pattern, and uses edge rule 64.
constexpr EnemyValues E13 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 5, .animDivisor = 6, .aiClass = 34,
                             .hitPoints = 300, .xSpeed = 1.3f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 64};
// It never fires, whatever its pattern: no bullet kind.
constexpr EnemyValues E14 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 34,
                             .hitPoints = 300, .xSpeed = 1.3f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 54, .pattern = &P2};
// E15 carries P9 in its values, so 1930 places it without a pattern argument.
constexpr EnemyValues E15 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 17,
                             .hitPoints = 500, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30300, .pattern = &P9};
// E16: given P10() in 1930.
constexpr EnemyValues E16 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 1,
                             .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30501};
// E17: 1930 places up to two, from difficulty 2 and 3.
constexpr EnemyValues E17 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 34,
                             .hitPoints = 300, .xSpeed = 1.3f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 54};
// E18: the same values as E29 of areas 182 to 188. It is the last walker of 1930, from difficulty
// 2.
constexpr EnemyValues E18 = {.kind = ENEMY_KIND_TRODAN, .variant = 1, .animDivisor = 6, .aiClass = 8,
                             .hitPoints = 600, .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                             .yAccel = 0.6f, .edgeRule = 3};
// E19 is placed by 1930 with P11() and is the base of E20 to E24. Those differ only in variant: 0,
// 1, 2, 3 (E23 is E19 itself) and 4.
constexpr EnemyValues E19 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 8,
                             .hitPoints = 200, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .bulletKind = 30500};
constexpr EnemyValues E20 = Over(E19, {.variant = 0});
constexpr EnemyValues E21 = Over(E19, {.variant = 1});
constexpr EnemyValues E22 = Over(E19, {.variant = 2});
constexpr EnemyValues E23 = E19;
constexpr EnemyValues E24 = Over(E19, {.variant = 4});
// E25 has the same values as E18 of areas 182 to 188.
constexpr EnemyValues E25 = {.kind = ENEMY_KIND_PRAKEL, .animDivisor = 6, .aiClass = 13, .hitPoints = 700,
                             .solid = 1, .xSpeed = 2.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f, .yAccel = 0.4f,
                             .edgeRule = 1, .stunRule = 10, .bulletKind = 30200};
// E26: a wave flier placed in 1931 with P14().
constexpr EnemyValues E26 = {.kind = ENEMY_KIND_ELVO, .variant = 1, .animDivisor = 6, .aiClass = 31,
                             .hitPoints = 300, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 3.0f,
                             .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.021f, .wavePhaseStart = 2.0f,
                             .waveMode = 50, .edgeRule = 1, .bulletKind = 11500};
// E27 and E28 differ only in aiClass, 2 against 3. 1931 puts an E28 between two E27s.
EnemyValues E27() {
  return {.kind = ENEMY_KIND_FUZZBALL, .animDivisor = 8, .aiClass = 2, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E28() { return Over(E27(), {.aiClass = 3}); }
// E29 holds P15 in its values.
constexpr EnemyValues E29 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                             .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 3.1f,
                             .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                             .bulletKind = 30400, .pattern = &P15};
// E30: placed in 1931 only when player 1 comes in from the left.
constexpr EnemyValues E30 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 3, .animDivisor = 6, .aiClass = 32,
                             .hitPoints = 300, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 54};

// B1 bobs slightly in y (amplitude 0.3) and blinks with BlinkCycle(20).
constexpr BlockValues B1 = Over({.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 0.3f,
                                 .phaseSpeed = 0.05f, .frame = 7},
                                BlinkCycle(20));
// B2 is B1 with the bob reversed, then BlinkCycle(80) laid over the result. The row of 1890 mixes
// B1 and B2.
constexpr BlockValues B2 = Over(Over(B1, {.amplitudeY = -0.3f}), BlinkCycle(80));
// B3 and B4 are still blocks of shapes 18 and 17. 1890 places them only at difficulty 0, as a
// lower row.
constexpr BlockValues B3 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B4 = {.shape = 17, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B5 and B6 are still blink blocks with cycles 20 and 80, the pair of 1900.
constexpr BlockValues B5 = Over({.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f}, BlinkCycle(20));
constexpr BlockValues B6 = Over(B5, BlinkCycle(80));
// B7 bobs, blinks and carries beltSpeed 2, the only block here with a belt speed.
constexpr BlockValues B7 = Over({.shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f,
                                 .phaseSpeed = 0.05f, .beltSpeed = 2.0f},
                                BlinkCycle(20));
// Coloured blocks, solid only while their switch is on.
constexpr BlockValues B8 = {.shape = 23, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// The coloured blocks differ in shape (23, 21 and 20) and frame (default, 1 and 2).
constexpr BlockValues B9 = {.shape = 21, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
constexpr BlockValues B10 = {.shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 2};
// B11: an orbiting shape-0 block, placed at the far end of 1921.
constexpr BlockValues B11 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2.0f,
                             .amplitudeY = 2.0f, .phaseSpeed = 0.03f, .orbitMode = 1, .frame = 7};

constexpr ObjectValues O1 = {.accelTime = 100000, .kind = 34612};   // ring switch
// A fire bar's ball: its speed and turn come from its bar.
constexpr ObjectValues O2 = {.angleDeg = 0.0f, .accelTime = 1000000, .kind = 22800};
// A fire fountain below the floor, aimed up; its delay is the line's.
constexpr ObjectValues O3 = {.angleDeg = -90.0f, .accelTime = 1000000, .kind = 50100, .emitPeriod = 120,
                             .emitBurst = 20, .emitSpacing = 20, .firedSpeed = 9.001f, .firedAccelY = 0.09f,
                             .firedKind = 30600};

// The fire bars A to G.
constexpr FireBar BAR_A = {{1264, 176}, 7, -2.8f};
// The third value of a bar is negative for A, D and G and largest for F (4.4). The middle value is
// 5, 7 or 9.
constexpr FireBar BAR_B = {{1904, 144}, 7, 2.8f};
constexpr FireBar BAR_C = {{2224, 336}, 5, 2.8f};
constexpr FireBar BAR_D = {{1232, 144}, 7, -2.8f};
constexpr FireBar BAR_E = {{1072, 272}, 9, 2.8f};
constexpr FireBar BAR_F = {{1680, 304}, 5, 4.4f};
constexpr FireBar BAR_G = {{1968, 304}, 5, -3.2f};

// Fire fountain n (1 to 15), all at y 512: its x and delay.
void Fountain(int n) {
  // The table is a local constant, and entry n - 1 belongs to fountain n, so n must be 1 to 15.
  constexpr struct {
    float x;
    int delay;
  } fountains[] = {{944, 0},   {1552, 20},  {1840, 60}, {2144, 0},  {2320, 40}, {1168, 40}, {1360, 80}, {1696, 50},
                   {624, 100}, {880, 0},    {1776, 40}, {2192, 0},  {1392, 60}, {1888, 80}, {2288, 100}};
  // Each fountain takes O3 with its own x and its delay as emitDelay, at the shared y of 512.
  PlaceObject(O3, {.x = fountains[n - 1].x, .y = 512, .emitDelay = fountains[n - 1].delay});
}

}  // namespace stages_1890_1931

}  // namespace

void SetupStage1760() {
  // The stage numbers name neighbouring rooms, 0 for none: 1760 names 1761 in the fifth place, and
  // 1761 names 1760 in the sixth.
  SetRoomLimits(640, 640, 0, 0, 1761, 0);
  BeginStage();
  // Treasure slots count up from 0 within each room, as the seven of 1850 show.
  PlaceTreasure(0, 14, 5000, 704, 176);
  using namespace stages_1760_1812;
  // x ours: the first lifts a player to the treasure; both stand clear of
  // the stairs, where an updraft would hold whoever walks down them.
  PlaceObjectAt(O1, {}, {{704, 256}, {1088, 256}});
}

void SetupStage1761() {
  // 1761 names 1762, the boss room of member 21, and 1760.
  SetRoomLimits(640, 1920, 0, 1762, 0, 1760);
  BeginStage();
  // Pickups are placed after BeginStage and before any value from the room's namespace is used.
  PlacePickup(2, 736, 400);
  PlacePickup(11, 1632, 336);
  using namespace stages_1760_1812;
  PlaceObjectAt(O2, {}, {{1024, 320}, {1536, 288}, {1920, 256}, {2304, 288}});   // positions ours
  // Spike members 0 to 2 need difficulty 2, and member 3 joins at difficulty 3 on its own line.
  // The row keeps member order from x 816 to 912, with delays 0 to 60.
  if (difficulty >= 2) {
    for (int member = 0; member <= 2; ++member) PlaceSpikeRowMember(O4, 96, 816, 20, member);
  }
  if (difficulty >= 3) PlaceSpikeRowMember(O4, 96, 816, 20, 3);
  // Both big spikes share motionMode 20, so their start delays match.
  if (difficulty >= 2) PlaceObjectAt(O5, {.motionMode = 20}, {{1760, 352}, {1856, 352}});   // x ours
  // A staircase of blink blocks.
  PlaceBlock(B1, {.x = 992, .y = 96});
  PlaceBlock(B2, {.x = 1088, .y = 128});
  PlaceBlock(B1, {.x = 1184, .y = 160});
  PlaceBlock(B2, {.x = 1280, .y = 192});
  PlaceBlock(B1, {.x = 1376, .y = 224});
  PlaceBlock(B2, {.x = 1472, .y = 256});
  PlaceBlock(B3, {.x = 1600, .y = 288});   // positions ours
  PlaceBlock(B4, {.x = 1696, .y = 320});
  PlaceEnemy(E1, {.x = 2240, .y = 160}, P1);   // position ours
}

void SetupStage1762() {
  // The boss-room rule comes before the limits and BeginStage, as in 1891.
  ApplyBossRoomRule(21);
  SetRoomLimits(640, 640, 1761, 1763, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_ULM, .hitPoints = 4500, .maxYSpeed = 30.0f,
    .yAccel = 0.7f};
  // BOSS is built inside the handler with only its y, kind, hit points and fall values. Every
  // other field keeps EnemyValues' default.
  PlaceBoss(BOSS);
}

void SetupStage1763() {
  // 1763 names only 1762.
  SetRoomLimits(640, 1920, 1762, 0, 0, 0);
  BeginStage();
  // Two treasures take slots 0 and 1.
  PlaceTreasure(0, 13, 1225, 864, 368);
  PlaceTreasure(1, 14, 5000, 1824, 96);
  using namespace stages_1760_1812;
  PlaceObjectAt(O2, {}, {{1152, 288}, {2176, 288}});   // x ours
  // x ours, on y 112 to 128.
  PlaceBlock(B5, {.x = 1344, .y = 112});
  PlaceBlock(B6, {.x = 1600, .y = 128});
  // B7 is a shape-1 orbit block placed after the two shape-31 blocks.
  PlaceBlock(B7, {.x = 1984, .y = 120});
}

void SetupStage1770() {
  SetRoomLimits(640, 640, 1771, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 704, 336);
  using namespace stages_1760_1812;
  PlaceObjectAt(O2, {}, {{832, 256}, {960, 256}, {1088, 256}, {1216, 256}});   // x ours
}

void SetupStage1771() {
  SetRoomLimits(640, 640, 1772, 1770, 0, 0);
  BeginStage();
  using namespace stages_1760_1812;
  // The character stands on the side away from the player.
  PlaceEnemy(E2, {.x = PlayerOneX() < 960.0f ? 1200.0f : 720.0f, .y = 304}, P2());
}

void SetupStage1772() {
  SetRoomLimits(640, 640, 0, 1771, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 800, 112);
  using namespace stages_1760_1812;
  PlaceBlock(B8, {.x = 928, .y = 224});   // positions ours
  PlaceBlock(B9, {.x = 1088, .y = 288});
}

void SetupStage1780() {
  SetRoomLimits(640, 640, 0, 1781, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5510, 816, 400);
  using namespace stages_1760_1812;
  PlaceBlock(B8, {.x = 928, .y = 288});   // positions ours
  PlaceBlock(B10, {.x = 1088, .y = 224});
}

void SetupStage1781() {
  // The second value, 2560, is the largest of any room here.
  SetRoomLimits(640, 2560, 1780, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 704, 112);
  // The hit-point pickup floats where it is placed: no gravity, no drift.
  PlacePickup(6, 1504, 48, -0.111f);
  using namespace stages_1760_1812;
  // A player who comes in beyond x 1280 (through the door from 1890) finds
  // no run.
  if (PlayerOneX() >= 1280.0f) return;
  // CHAIN holds 43 steps in runs of 9, 16, 9 and 9. Each run's phases go from 340 down to 20: nine
  // steps of 40 that span B11's 360-frame cycle.
  PlaceTimedRun(B11, CHAIN);
  // At difficulty 0, four still shape-18 blocks are added. They come after the run, so the return
  // above drops them as well.
  if (difficulty == 0) PlaceBlockAt(B12, {}, {{1120, 464}, {1248, 464}, {1760, 464}, {2144, 320}});
}

void SetupStage1790() {
  SetRoomLimits(0, 1920, 0, 1791, 0, 0);
  BeginStage();
  // Three treasures take slots 0 to 2.
  PlaceTreasure(0, 12, 500, 1664, 368);
  PlaceTreasure(1, 13, 1000, 2032, 336);
  PlaceTreasure(2, 13, 1500, 2304, 304);
  using namespace stages_1760_1812;
  // Positions ours: walkers on the floor, wave fliers in the air.
  PlaceObjectAt(O2, {}, {{544, 288}, {1280, 256}});
  // E4 needs difficulty 1, while E3 and E5 are always placed.
  PlaceEnemy(E3, {.x = 768, .y = 384}, P3);
  if (difficulty >= 1) PlaceEnemy(E4, {.x = 992, .y = 384}, P3);
  PlaceEnemy(E5, {.x = 1216, .y = 384}, P4());
  // Six fuzzballs stand 32 px apart on y 384, from x 1440 to 1600.
  PlaceEnemyAt(E6, {}, {{1440, 384}, {1472, 384}, {1504, 384}, {1536, 384}, {1568, 384}, {1600, 384}});
  // The two wave fliers join only from difficulty 2.
  if (difficulty >= 2) {
    PlaceEnemy(E7, {.x = 1824, .y = 160}, P5());
    PlaceEnemy(E8, {.x = 2144, .y = 192}, P6());
  }
  // Three more fuzzballs at the far end, again 32 px apart.
  PlaceEnemyAt(E6, {}, {{2400, 384}, {2432, 384}, {2464, 384}});
}

void SetupStage1791() {
  SetRoomLimits(640, 1280, 1790, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1216, 304);
  using namespace stages_1760_1812;
  // Positions ours: the maid on the floor, the homing fairies in the air.
  PlaceObjectAt(O2, {}, {{896, 288}, {1472, 288}});
  // The maid is always placed. E10 joins once per difficulty from 1: the first with P8() and the
  // later two with the narrower P9().
  PlaceEnemy(E9, {.x = 1376, .y = 384}, P7);
  if (difficulty >= 1) PlaceEnemy(E10, {.x = 1152, .y = 128}, P8());
  if (difficulty >= 2) PlaceEnemy(E10, {.x = 1568, .y = 160}, P9());
  if (difficulty >= 3) PlaceEnemy(E10, {.x = 1760, .y = 96}, P9());
}

void SetupStage1800() {
  SetRoomLimits(640, 1920, 0, 1801, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3210, 1728, 368);
  PlaceTreasure(1, 13, 1234, 2304, 400);
  using namespace stages_1760_1812;
  // Positions ours but the fuzzballs' line: swoopers high, walkers on the floor.
  PlaceObjectAt(O2, {}, {{960, 288}, {1600, 256}});
  // E11 is always placed. E12 gets one copy at difficulty 1 and a second at difficulty 2.
  PlaceEnemy(E11, {.x = 1152, .y = 96});
  if (difficulty >= 1) PlaceEnemy(E12, {.x = 1472, .y = 64});
  if (difficulty >= 2) PlaceEnemy(E12, {.x = 1984, .y = 96});
  // E13() is called once for all six, so they share one x speed.
  PlaceEnemyAt(E13(), {}, {{1216, 320}, {1248, 320}, {1280, 320}, {1856, 320}, {1888, 320}, {1920, 320}});
  PlaceEnemy(E14(), {.x = 2112, .y = 384});
  // The E15 pair and the E16 turret share the difficulty-1 condition.
  if (difficulty >= 1) {
    PlaceEnemyAt(E15, {}, {{1408, 192}, {2048, 160}});
    PlaceEnemy(E16, {.x = 2400, .y = 384}, P10);
  }
  // E8 from 1790 is placed again here, this time with P11().
  if (difficulty >= 2) PlaceEnemy(E8, {.x = 1664, .y = 160}, P11());
}

void SetupStage1801() {
  SetRoomLimits(640, 640, 1800, 0, 0, 0);
  BeginStage();
  using namespace stages_1760_1812;
  // Positions ours: the turret fairies on the floor.
  PlaceObject(O2, {.x = 864, .y = 288});
  // Difficulty 0 places no enemy here. Difficulty 1 places E17; from difficulty 2, E18 with P13()
  // takes its place; difficulty 3 adds E19 with P12() at x 960.
  if (difficulty == 1) PlaceEnemy(E17, {.x = 1088, .y = 384}, P12());
  if (difficulty >= 2) PlaceEnemy(E18, {.x = 1088, .y = 384}, P13());
  if (difficulty >= 3) PlaceEnemy(E19, {.x = 960, .y = 384}, P12());
}

void SetupStage1810() {
  SetRoomLimits(640, 640, 0, 0, 1811, 0);
  BeginStage();
  PlaceTreasure(0, 12, 115, 1120, 368);
  using namespace stages_1760_1812;
  // From difficulty 1 the spike row stands at x 880, 912, 944 and 976 on y 384, with delays 0 to
  // 60.
  if (difficulty >= 1) {
    for (int member = 0; member <= 3; ++member) PlaceSpikeRowMember(O5, 384, 880, 20, member);
  }
  // O3 has the largest angle value of the three winds.
  PlaceObject(O3, {.x = 1184, .y = 256});   // position ours
}

void SetupStage1811() {
  SetRoomLimits(640, 1920, 0, 1812, 0, 1810);
  BeginStage();
  // Four treasures take slots 0 to 3.
  PlaceTreasure(0, 13, 1000, 1344, 368);
  PlaceTreasure(1, 13, 1500, 1568, 368);
  PlaceTreasure(2, 14, 5000, 2400, 368);
  PlaceTreasure(3, 13, 1500, 2464, 368);
  using namespace stages_1760_1812;
  PlaceObject(O2, {.x = 1056, .y = 256});   // positions ours but the spikes'
  if (difficulty >= 1) {
    // The two pairs of big spikes start 40 frames apart, with motionMode 0 and then 40.
    PlaceObjectAt(O6, {.motionMode = 0}, {{1200, 384}, {1232, 384}});
    PlaceObjectAt(O6, {.motionMode = 40}, {{1488, 384}, {1520, 384}});
  }
  // E20() is called once, so its three fuzzballs share one x speed.
  PlaceEnemyAt(E20(), {}, {{1664, 384}, {1696, 384}, {1728, 384}});
  PlaceEnemyAt(E6, {}, {{1952, 384}, {1984, 384}, {2016, 384}});
  // E21 trios are added at difficulty 2 on the floor and at difficulty 3 on y 288.
  if (difficulty >= 2) PlaceEnemyAt(E21, {}, {{2144, 384}, {2176, 384}, {2208, 384}});
  if (difficulty >= 3) PlaceEnemyAt(E21, {}, {{1344, 288}, {1376, 288}, {1408, 288}});
}

void SetupStage1812() {
  SetRoomLimits(640, 640, 1811, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 11111, 1184, 176);
  using namespace stages_1760_1812;
  PlaceObject(O7, {.x = 1120, .y = 416});   // position ours
}

void SetupStage1820() {
  // All four of 1820's stage numbers are 0.
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1376, 176);
  PlaceTreasure(1, 13, 3939, 1616, 368);
  PlacePickup(7, 1568, 176);
  using namespace stages_1820_1880;
  // Positions ours: walkers on the floor, the swooper in the air, clear of
  // the doors at x 736, 1168, 1600 and 2464.
  PlaceEnemy(E1, {.x = 896, .y = 384});
  PlaceEnemy(E2, {.x = 1312, .y = 384});
  // E3() is built here, so it reads hardLevel at this point.
  PlaceEnemy(E3(), {.x = 1760, .y = 384});
  if (difficulty >= 1) {
    PlaceEnemy(E4, {.x = 1952, .y = 384});
    PlaceEnemy(E5, {.x = 2144, .y = 384});
  }
  // The E6 at x 2304 is always placed. Its twin at x 1024 needs difficulty 1 and comes after it,
  // so pool order follows the lines, not x.
  PlaceEnemy(E6, {.x = 2304, .y = 384});
  if (difficulty >= 1) PlaceEnemy(E6, {.x = 1024, .y = 384});
  // This is the only use of P1(), so its count of 2 * difficulty - 3 is built only at difficulty 2
  // and 3.
  if (difficulty >= 2) PlaceEnemy(E7, {.x = 1888, .y = 128}, P1());
}

void SetupStage1830() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  // 1830 places only a treasure and a pickup and uses no namespace values.
  PlaceTreasure(0, 13, 1000, 1067, 272);
  PlacePickup(7, 704, 80);
}

void SetupStage1840() {
  SetRoomLimits(640, 1920, 0, 1841, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 800, 736, 272);
  PlaceTreasure(1, 13, 1600, 1248, 240);
  PlaceTreasure(2, 13, 3200, 1600, 176);
  using namespace stages_1820_1880;
  // Positions ours: fuzzballs and characters on the floor, the wave flier in
  // the air.
  PlaceObjectAt(O1, {}, {{1120, 256}, {1440, 256}});
  // The still blocks appear only at difficulty 0.
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1184, 320}, {1728, 288}});
  // E8 needs difficulty 1, and its line comes before the always-placed E9.
  if (difficulty >= 1) PlaceEnemy(E8, {.x = 864, .y = 384});
  PlaceEnemy(E9, {.x = 960, .y = 384});
  PlaceEnemyAt(E10, {}, {{1344, 384}, {1504, 384}});
  // E11 to E14 each take a pattern built at placement, P2() to P5() in turn.
  PlaceEnemy(E11, {.x = 1696, .y = 128}, P2());
  PlaceEnemy(E12, {.x = 1856, .y = 384}, P3());
  PlaceEnemyAt(E9, {}, {{2016, 384}, {2048, 384}});
  PlaceEnemy(E13, {.x = 2208, .y = 384}, P4());
  PlaceEnemy(E14, {.x = 2368, .y = 384}, P5());
  // From difficulty 2, E15 with P6() and a second E8 are added after all the others.
  if (difficulty >= 2) {
    PlaceEnemy(E15, {.x = 1248, .y = 384}, P6());
    PlaceEnemy(E8, {.x = 2112, .y = 384});
  }
}

void SetupStage1841() {
  SetRoomLimits(640, 1920, 1840, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1072, 272);
  PlaceTreasure(1, 14, 5000, 2176, 240);
  using namespace stages_1820_1880;
  PlaceObjectAt(O1, {}, {{928, 256}, {1248, 256}, {1856, 256}});   // x ours
  // The side is read once into fromTheLeft and used twice, for the spikes and for the fairies.
  const bool fromTheLeft = PlayerOneX() < 960.0f;
  if (fromTheLeft) {
    // At difficulty 3 the first two spikes (x 1392 and 1424, delays 0 and 20) come first, so all
    // four are placed in member order. At difficulty 2 only x 1456 and 1488 appear, with delays 40
    // and 60.
    if (difficulty >= 3) {
      PlaceSpikeRowMember(O3, 288, 1392, 20, 0);
      PlaceSpikeRowMember(O3, 288, 1392, 20, 1);
    }
    if (difficulty >= 2) {
      PlaceSpikeRowMember(O3, 288, 1392, 20, 2);
      PlaceSpikeRowMember(O3, 288, 1392, 20, 3);
    }
  }
  // Positions ours: both fairies on the floor.
  if (fromTheLeft) {
    // Both fairies need entry from the left, and E17 also needs difficulty 1.
    PlaceEnemy(E16, {.x = 1696, .y = 384}, P7());
    if (difficulty >= 1) PlaceEnemy(E17, {.x = 2048, .y = 384}, P8());
  }
  // The last fuzzball does not depend on the side of entry.
  if (difficulty >= 2) PlaceEnemy(E8, {.x = 2304, .y = 384});
}

void SetupStage1850() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  // Seven treasures take slots 0 to 6.
  PlaceTreasure(0, 13, 2000, 2240, 336);
  PlaceTreasure(1, 13, 1000, 2368, 336);
  PlaceTreasure(2, 13, 4000, 2112, 336);
  PlaceTreasure(3, 14, 8000, 1984, 336);
  PlaceTreasure(4, 12, 500, 1536, 368);
  PlaceTreasure(5, 13, 1000, 2384, 176);
  PlaceTreasure(6, 12, 500, 736, 176);
  PlacePickup(5, 2176, 336);
  using namespace stages_1820_1880;
  // x ours between the room's ends of the row.
  PlaceObjectAt(O2, {}, {{1456, 384}, {1328, 384}, {1216, 384}, {1088, 384}, {976, 384}, {848, 384}, {720, 384}});
  // The ceiling spikes appear only when player 1 is left of x 1920 on entry.
  if (PlayerOneX() < 1920.0f) {
    for (const CeilingSpike& spike : CEILING_SPIKES)
      if (difficulty >= spike.fromDifficulty) PlaceObject(O4, {.x = spike.x, .y = 64, .motionMode = spike.delay});
  }
  // Difficulty 0 adds six floor blocks. The last sits at y 401, one below the rest, and is placed
  // on its own line.
  if (difficulty == 0) {
    // x ours: a row under the ceiling spikes.
    PlaceBlockAt(B2, {}, {{1600, 400}, {1664, 400}, {1728, 400}, {1792, 400}, {1856, 400}});
    PlaceBlock(B2, {.x = 1920, .y = 401});
  }
}

void SetupStage1860() {
  SetRoomLimits(640, 640, 0, 1861, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1008, 336);
  PlaceTreasure(1, 12, 300, 880, 288);
  using namespace stages_1820_1880;
  PlaceBlock(B3, {.x = 1088, .y = 256});   // positions ours
  PlaceBlock(B4, {.x = 800, .y = 224});
}

void SetupStage1861() {
  // 1861 names 1860 and 1862.
  SetRoomLimits(640, 640, 1860, 1862, 0, 0);
  BeginStage();
  using namespace stages_1820_1880;
  // The character stands on the side away from the player.
  PlaceEnemy(E18, {.x = PlayerOneX() < 960.0f ? 1184.0f : 704.0f, .y = 272}, P9());
}

void SetupStage1862() {
  SetRoomLimits(640, 640, 1861, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1200, 80);
  using namespace stages_1820_1880;
  PlaceBlock(B5, {.x = 1088, .y = 224});   // position ours
}

void SetupStage1870() {
  // Like 1790, 1870 has 0 as its first value, and it names no other stage.
  SetRoomLimits(0, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7200, 1376, 304);
  PlaceTreasure(1, 12, 270, 1984, 48);
  using namespace stages_1820_1880;
  // Positions ours but the fuzzballs' line: walkers on the floor, swoopers in
  // the air, clear of the doors at x 1520 and 2464.
  if (difficulty >= 1) PlaceEnemy(E19, {.x = 640, .y = 384}, P10());
  // E20 takes no pattern argument, because its P11 rides in its values.
  PlaceEnemy(E20, {.x = 896, .y = 128});
  // E21 comes in only from difficulty 2 and never fires.
  if (difficulty >= 2) PlaceEnemy(E21, {.x = 1216, .y = 96});
  // E22() is called once for the pair.
  PlaceEnemyAt(E22(), {}, {{1024, 384}, {1056, 384}});
  // The trio stands 64 px apart from x 1792 to 1920, each enemy with its own pattern.
  PlaceEnemy(E23, {.x = 1792, .y = 384}, P12());
  PlaceEnemy(E24, {.x = 1856, .y = 384}, P13());
  PlaceEnemy(E25, {.x = 1920, .y = 384}, P14());
  // Three E26 stand on y 288. Difficulty 2 adds an E27 pair on the floor and three more E26 that
  // carry the line on from x 2272 to 2336.
  PlaceEnemyAt(E26, {}, {{2144, 288}, {2176, 288}, {2208, 288}});
  if (difficulty >= 2) {
    PlaceEnemyAt(E27, {}, {{1312, 384}, {1344, 384}});
    PlaceEnemyAt(E26, {}, {{2272, 288}, {2304, 288}, {2336, 288}});
  }
}

void SetupStage1880() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3115, 864, 176);
  PlaceTreasure(1, 14, 5215, 2496, 176);
  using namespace stages_1820_1880;
  // Positions ours: the footholds under the treasures, the walkers on the
  // floor clear of the doors at x 736 and 1600.
  PlaceObjectAt(O1, {}, {{1056, 320}, {2240, 320}});
  // The B1 at x 960 stays through difficulty 1; the other three appear only at difficulty 0.
  if (difficulty <= 1) PlaceBlock(B1, {.x = 960, .y = 240});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1280, 240}, {2016, 240}, {2336, 240}});
  // E28 gets the ring P15(). E29 and E30() follow without patterns, and E31 joins from difficulty
  // 1.
  PlaceEnemy(E28, {.x = 1408, .y = 384}, P15());
  PlaceEnemy(E29, {.x = 1856, .y = 384});
  PlaceEnemy(E30(), {.x = 2080, .y = 384});
  if (difficulty >= 1) PlaceEnemy(E31, {.x = 2272, .y = 384});
}

void SetupStage1890() {
  SetRoomLimits(640, 1920, 0, 1891, 0, 0);
  BeginStage();
  // Two treasures come first, then three pickups.
  PlaceTreasure(0, 15, 50000, 1152, 80);
  PlaceTreasure(1, 14, 5000, 1088, 80);
  PlacePickup(7, 1216, 80);
  PlacePickup(2, 1472, 368);
  PlacePickup(11, 1536, 368);
  using namespace stages_1890_1931;
  // A row of blink blocks on y 272, B1 and B2 alternating every 96 px.
  PlaceBlock(B1, {.x = 1696, .y = 272});
  // The row's lines run neither in x order nor alternating: B1 at 1696 and 1888, B2 at 1792, 1984
  // and 2176, then B1 at 2080 and 2272. These lines decide the pool slots.
  PlaceBlock(B1, {.x = 1888, .y = 272});
  PlaceBlock(B2, {.x = 1792, .y = 272});
  PlaceBlock(B2, {.x = 1984, .y = 272});
  PlaceBlock(B2, {.x = 2176, .y = 272});
  PlaceBlock(B1, {.x = 2080, .y = 272});
  PlaceBlock(B1, {.x = 2272, .y = 272});
  // At difficulty 0 a lower row of still blocks is added: five B3 128 px apart and a B4 at the
  // end.
  if (difficulty == 0) {
    PlaceBlockAt(B3, {}, {{1632, 384}, {1760, 384}, {1888, 384}, {2016, 384}, {2144, 384}});
    PlaceBlock(B4, {.x = 2272, .y = 384});
  }
  // P1() is built only when E1 is placed.
  if (PlayerOneX() < 1600.0f) PlaceEnemy(E1, {.x = 1248, .y = 384}, P1());   // position ours
}

void SetupStage1891() {
  // This is member 22's boss room, and the rule comes first, as in 1762.
  ApplyBossRoomRule(22);
  SetRoomLimits(640, 640, 1890, 1892, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_DIRKO, .hitPoints = 4300, .maxYSpeed = 30.0f};
  // Unlike 1762's boss, this one sets no yAccel.
  PlaceBoss(BOSS);
}

void SetupStage1892() {
  // 1892 only sets its limits and begins, and nothing is placed in it.
  SetRoomLimits(640, 1920, 1891, 0, 0, 0);
  BeginStage();
}

void SetupStage1900() {
  SetRoomLimits(640, 1920, 0, 1901, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1120, 400);
  using namespace stages_1890_1931;
  // Positions ours but the fuzzballs' line: fairies on the floor, the
  // swooper and the needle balls in the air.
  PlaceBlock(B5, {.x = 1376, .y = 320});
  // The two still blink blocks carry cycles 20 and 80.
  PlaceBlock(B6, {.x = 1472, .y = 320});
  // E2 needs no pattern argument.
  PlaceEnemy(E2, {.x = 1728, .y = 96});
  if (difficulty >= 1) {
    // The two E3 each get a fresh P3().
    PlaceEnemy(E3, {.x = 1856, .y = 384}, P3());
    PlaceEnemy(E3, {.x = 2176, .y = 384}, P3());
  }
  // E4() and E5() are called anew on each line.
  PlaceEnemyAt(E4(), {}, {{992, 384}, {1024, 384}, {1056, 384}});
  if (difficulty >= 2) PlaceEnemyAt(E5(), {}, {{1248, 384}, {1280, 384}});
  // The third E5 carries the line on to x 1312, 32 px further.
  if (difficulty >= 3) PlaceEnemy(E5(), {.x = 1312, .y = 384});
  PlaceEnemyAt(E4(), {}, {{2016, 384}, {2048, 384}, {2080, 384}});
  // Entry at x 1280 or beyond ends the handler here. The last E3 and every needle ball are left
  // out, while everything above stays.
  if (PlayerOneX() >= 1280.0f) return;
  // The needle balls are split across lines in slot order: x 1568 at difficulty 1, 1952 at 2, 2240
  // and 2400 at 1, and 1664 at 3.
  if (difficulty >= 1) {
    PlaceEnemy(E3, {.x = 2304, .y = 384}, P3());
    PlaceEnemy(E6, {.x = 1568, .y = 160}, P4());
  }
  if (difficulty >= 2) PlaceEnemy(E6, {.x = 1952, .y = 128}, P4());
  if (difficulty >= 1) {
    PlaceEnemy(E6, {.x = 2240, .y = 192}, P4());
    PlaceEnemy(E6, {.x = 2400, .y = 96}, P4());
  }
  if (difficulty >= 3) PlaceEnemy(E6, {.x = 1664, .y = 64}, P4());
}

void SetupStage1901() {
  SetRoomLimits(640, 1920, 1900, 0, 0, 0);
  BeginStage();
  using namespace stages_1890_1931;
  // The side is read once and decides E9, E10 and where E11 goes.
  const bool fromTheLeft = PlayerOneX() < 960.0f;
  // Positions ours but the character's: fairies on the floor, needle balls
  // in the air.
  PlaceBlock(B7, {.x = 1184, .y = 320});
  PlaceEnemy(E7, {.x = 1408, .y = 384}, P5());
  // The E8 at x 1664 needs difficulty 1; the one at x 2048 does not.
  if (difficulty >= 1) PlaceEnemy(E8, {.x = 1664, .y = 160}, P4());
  PlaceEnemy(E8, {.x = 2048, .y = 128}, P4());
  // E9 takes the laser pattern P6().
  if (fromTheLeft) PlaceEnemy(E9, {.x = 1856, .y = 384}, P6());
  if (fromTheLeft && difficulty >= 1) PlaceEnemy(E10, {.x = 2400, .y = 384}, P5());
  // E11 is placed on both sides, with a different x and hit points: 500 at x 2240 from the left,
  // otherwise 800 at x 1984. The hit points come from the placement values, because E11 sets none.
  if (fromTheLeft) {
    PlaceEnemy(E11, {.x = 2240, .y = 272, .hitPoints = 500}, P7());
  } else {
    PlaceEnemy(E11, {.x = 1984, .y = 272, .hitPoints = 800}, P7());
  }
}

void SetupStage1910() {
  // All four of 1910's stage numbers are 0.
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1168, 336);
  PlaceTreasure(1, 14, 15000, 704, 144);
  PlacePickup(7, 1168, 80);
  PlacePickup(2, 752, 144);
  using namespace stages_1890_1931;
  // Two ring switches share x 1216, at y 326 and 70.
  PlaceObjectAt(O1, {}, {{1216, 326}, {1216, 70}});
  // Block positions ours: a course of coloured steps up to the high treasures.
  PlaceBlock(B8, {.x = 1088, .y = 288});
  PlaceBlock(B9, {.x = 960, .y = 224});
  // Three B10 share one line. The course runs B8, B9, the B10s, then B8 again, in placement order.
  PlaceBlockAt(B10, {}, {{864, 192}, {800, 192}, {1120, 128}});
  PlaceBlock(B8, {.x = 704, .y = 192});
}

void SetupStage1920() {
  SetRoomLimits(0, 1920, 0, 1921, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1920, 304);
  using namespace stages_1890_1931;
  // Bars and fountains interleave by line: bar A, fountains 1 to 7 by difficulty, bar B from
  // difficulty 1, bar C, fountain 8 at difficulty 3, and fountain 9.
  PlaceFireBar(O2, BAR_A);
  Fountain(1);
  Fountain(2);
  Fountain(3);
  if (difficulty >= 1) Fountain(4);
  if (difficulty >= 2) {
    Fountain(5);
    Fountain(6);
  }
  if (difficulty >= 3) Fountain(7);
  if (difficulty >= 1) PlaceFireBar(O2, BAR_B);
  PlaceFireBar(O2, BAR_C);
  if (difficulty >= 3) Fountain(8);
  // Fountain 9, at x 624, is always placed, and placed last.
  Fountain(9);
}

void SetupStage1921() {
  SetRoomLimits(640, 1920, 1920, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1680, 272);
  PlaceTreasure(1, 13, 1280, 2400, 400);
  using namespace stages_1890_1931;
  // Bar E needs difficulty 1, while D, F and G are always placed.
  PlaceFireBar(O2, BAR_D);
  if (difficulty >= 1) PlaceFireBar(O2, BAR_E);
  PlaceFireBar(O2, BAR_F);
  PlaceFireBar(O2, BAR_G);
  // Fountain 12 comes after 10 and 11 even though it needs only difficulty 1, so at difficulty 1
  // it is the only fountain.
  if (difficulty >= 2) {
    Fountain(10);
    Fountain(11);
  }
  if (difficulty >= 1) Fountain(12);
  if (difficulty >= 3) {
    Fountain(13);
    Fountain(14);
    Fountain(15);
  }
  PlaceBlock(B11, {.x = 2304, .y = 288});   // position ours
}

void SetupStage1930() {
  SetRoomLimits(640, 1920, 0, 1931, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1984, 304);
  using namespace stages_1890_1931;
  // Positions ours but the fuzzballs' line: walkers on the floor, swoopers in
  // the air, clear of the door at x 1600.
  PlaceEnemy(E12, {.x = 1216, .y = 384}, P8());
  // E13 needs difficulty 1 and E14 is always placed; neither takes a pattern.
  if (difficulty >= 1) PlaceEnemy(E13, {.x = 1408, .y = 96});
  PlaceEnemy(E14, {.x = 1792, .y = 128});
  // E4() is called once for four fuzzballs 32 px apart on y 320.
  PlaceEnemyAt(E4(), {}, {{1856, 320}, {1888, 320}, {1920, 320}, {1952, 320}});
  // E15 carries P9 in its values.
  PlaceEnemy(E15, {.x = 2112, .y = 384});
  PlaceEnemy(E16, {.x = 2304, .y = 384}, P10());
  // One E17 comes at difficulty 2 and a second at difficulty 3.
  if (difficulty >= 2) PlaceEnemy(E17, {.x = 2016, .y = 64});
  if (difficulty >= 3) PlaceEnemy(E17, {.x = 2240, .y = 96});
  if (difficulty >= 2) PlaceEnemy(E18, {.x = 2432, .y = 384});
  // E19 with P11() needs both entry from the left and difficulty 1, and it is placed last.
  if (PlayerOneX() < 960.0f && difficulty >= 1) PlaceEnemy(E19, {.x = 896, .y = 384}, P11());
}

void SetupStage1931() {
  SetRoomLimits(640, 1920, 1930, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7715, 1280, 208);
  using namespace stages_1890_1931;
  // The five fairies on a diagonal; the rest ours: walkers on the floor,
  // fliers in the air, clear of the door at x 1600.
  if (difficulty >= 1) {
    // The first two diagonal fairies need difficulty 1. The diagonal steps 64 px right and 64 px
    // up per fairy, from x 896 to 1152 and y 368 to 112, with variants 0 to 4.
    PlaceEnemy(E20, {.x = 896, .y = 368}, P12());
    PlaceEnemy(E21, {.x = 960, .y = 304}, P12());
  }
  // E22 to E24 are always placed.
  PlaceEnemy(E22, {.x = 1024, .y = 240}, P12());
  PlaceEnemy(E23, {.x = 1088, .y = 176}, P12());
  PlaceEnemy(E24, {.x = 1152, .y = 112}, P12());
  // The side is read once, after the diagonal, and decides E25 and E30.
  const bool fromTheLeft = PlayerOneX() < 960.0f;
  if (fromTheLeft) PlaceEnemy(E25, {.x = 2048, .y = 384}, P13());
  PlaceEnemy(E26, {.x = 1792, .y = 160}, P14());
  // E27(), E28() and E27() are each built on their own line, 32 px apart on y 320.
  PlaceEnemy(E27(), {.x = 1408, .y = 320});
  PlaceEnemy(E28(), {.x = 1440, .y = 320});
  PlaceEnemy(E27(), {.x = 1472, .y = 320});
  // E29 carries P15 in its values.
  PlaceEnemy(E29, {.x = 2240, .y = 128});
  if (fromTheLeft) PlaceEnemy(E30, {.x = 2368, .y = 96});
}
