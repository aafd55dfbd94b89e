// Rooms of areas 110 to 129 (stages 1100 to 1292) and the door rooms 1120,
// 1140 and 1170. Each handler keeps the fixed order of a set-up: boss-room
// rule (boss rooms), limits and exits, BeginStage, darkness, treasures,
// pickups, then the placements line by line in the room's own order, which
// decides the enemy slots and which enemy a pattern belongs to.
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0690_1292.h"
#include "stages/door_room_values.h"
#include "world/room.h"

namespace rooms_1100_1192 {

// Belts: B1 and B3 long, B2 and B4 short; B3's and B4's speed follows the difficulty.
constexpr BlockValues B1 = {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = 2};
// Identical to B1 except for shape 4, the short belt. B1 and B2 keep belt speed 2 at every
// difficulty; B3() and B4() below are the same pair with a speed that rises with difficulty.
constexpr BlockValues B2 = {.shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = 2};
// A function rather than a constant because beltSpeed reads difficulty when a handler calls it.
// Difficulties 0, 1, 2 and 3 give speeds 1, 2, 3 and 4. Every other value matches B1.
BlockValues B3() {
  return {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = difficulty + 1.0f};
}
// Short twin of B3(): shape 4 instead of 5, with the same difficulty + 1 speed. At difficulty 2 it
// runs at 3, one faster than the fixed B2.
BlockValues B4() {
  return {.shape = 4, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = difficulty + 1.0f};
}
// A crusher: it drops, rests and climbs back.
constexpr BlockValues B5 = {.shape = 14, .motion = 20, .baseVy = 12, .maxVx = 11.1f, .maxVy = 140,
                            .phaseSpeed = 13.33f};
// Switch blocks of three lengths; B10 the fourth switch shape.
constexpr BlockValues B6 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B6, B7 and B8 differ only in shape (16, 17 and 18). They share the belts' motion and speed caps,
// and none of them sets a belt speed.
constexpr BlockValues B7 = {.shape = 17, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Every placement of B8 in this file sits under difficulty == 0, in rooms 1130, 1151, 1160 and
// 1181. From difficulty 1 on, these blocks are not placed at all.
constexpr BlockValues B8 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Shape 0 drawn with frame 1. Every B9 placed in this file is followed straight away by its own
// GiveCycle, each with its own phase.
constexpr BlockValues B9 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
// In room 1150 the two B10 blocks get no GiveCycle, unlike the B9 blocks placed around them.
constexpr BlockValues B10 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Shape 1 with the same frame 1 as B9. In room 1151 each placement of it is also followed by a
// GiveCycle.
constexpr BlockValues B11 = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 1};
// A short belt that sways from side to side.
constexpr BlockValues B12 = {.shape = 3, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
                             .phaseSpeed = 0.05f, .beltSpeed = 1};

// E1 and E2 differ only in variant (2 against 3), aiClass (17 against 18) and hit points (300
// against 400). In room 1180 each placement of either is followed by GivePattern(S2).
constexpr EnemyValues E1 = {.kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 17, .hitPoints = 300, .solid = 1,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25100};
constexpr EnemyValues E2 = {.kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 18, .hitPoints = 400, .solid = 1,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25100};
// E3, E4, E7 and E10 are one kind-23 wave enemy that differs only in wavePhaseSpeed: 0.028, 0.019,
// 0.021 and 0.023. The kind-23 enemies written out in the rooms below change the same field or
// flip the sign of waveAmplitudeX.
constexpr EnemyValues E3 = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                            .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
                            .wavePhaseSpeed = 0.028f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// Smallest phase speed of the four kind-23 presets in this namespace.
constexpr EnemyValues E4 = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                            .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
                            .wavePhaseSpeed = 0.019f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// A function because xSpeed reads hardLevel at the call: a hardLevel of 1 gives 2, and one of 3
// gives 4. E9() below is the same enemy with aiClass 1 instead of 3.
EnemyValues E5() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
// xSpeed is 0.5 * hardLevel + 2, so a hardLevel of 0 gives 2 and one of 2 gives 3. The value is
// read when a handler calls the function.
EnemyValues E6() {
  return {.kind = 4, .animDivisor = 6, .aiClass = 2, .hitPoints = 70, .solid = 1, .xSpeed = 0.5f * hardLevel + 2,
          .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1};
}
constexpr EnemyValues E7 = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                            .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
                            .wavePhaseSpeed = 0.021f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// Kind 5 with a fixed xSpeed of 2 and no bulletKind. Room 1190 places it as a pair with no
// GivePattern after it.
constexpr EnemyValues E8 = {.kind = 5, .animDivisor = 6, .aiClass = 7, .hitPoints = 200, .solid = 1, .xSpeed = 2,
                            .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1};
// Same values as E5() except aiClass 1. Its xSpeed is likewise hardLevel + 1, read at the call.
EnemyValues E9() {
  return {.kind = 1, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1, .xSpeed = hardLevel + 1,
          .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
constexpr EnemyValues E10 = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                             .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
                             .wavePhaseSpeed = 0.023f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// Kind 4 variant 5 with 500 hit points, stunRule 10 and a maxYSpeed of 120, against the 11 of most
// presets here. Rooms 1191 and 1192 place it without a pattern.
constexpr EnemyValues E11 = {.kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 19, .hitPoints = 500, .solid = 1,
                             .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3,
                             .stunRule = 10};

// Moving spikes that follow the map.
constexpr ObjectValues O1 = {.speed = 3, .motionMode = 10, .accelTime = 10000000, .kind = 32200, .mapRule = 1};
// O2 and O3 differ only in kind (32203 against 32200). Both move at speed 4 at angle 90, whereas
// O1 has speed 3 and no angle. Room 1110 also writes out O2 with angle -90.
constexpr ObjectValues O2 = {.speed = 4, .angleDeg = 90, .motionMode = 10, .accelTime = 10000000, .kind = 32203,
                             .mapRule = 1};
constexpr ObjectValues O3 = {.speed = 4, .angleDeg = 90, .motionMode = 10, .accelTime = 10000000, .kind = 32200,
                             .mapRule = 1};

// Used only in room 1100, by its two aiClass-34 enemies. It is the only pattern in this namespace
// with aimMode -1, and its firstFrame is 100.
constexpr PatternValues S1 = {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 40, .cycle = 100,
                              .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4,
                              .firstFrame = 100};
// Used in rooms 1180 and 1181 after E1 and E2. The pattern written out in room 1181 is this one
// plus firstFrame 120.
constexpr PatternValues S2 = {.patternKind = 1, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120,
                              .period2 = 1, .cycle2 = 10, .interval = 1, .speed = 6, .speedAccel = -0.05f,
                              .accelTime = 40};
// Shared by the two aiClass-27 enemies of room 1190. Those enemies differ in variant, hit points
// and position, but both fire with spreadDeg 120.
constexpr PatternValues S3 = {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4};

}  // namespace rooms_1100_1192

namespace rooms_1200_1292 {

// Switch blocks: B1 long, B4 short, B2 bobbing; B3 a launcher that sends
// platforms down from above the view.
constexpr BlockValues B1 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Switch shape 16 bobbing vertically, with amplitudeY 2 and phaseSpeed 0.05. Rooms 1210, 1280 and
// 1281 each place it once.
constexpr BlockValues B2 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2,
                            .phaseSpeed = 0.05f};
// Motion 54 with phaseStart 60 and a slow baseVy of 1.7. Room 1221 alternates it with written-out
// launchers at baseVy 3 and 3.5, all four at y -16.
constexpr BlockValues B3 = {.shape = 16, .motion = 54, .baseVy = 1.7f, .maxVx = 50, .maxVy = 50, .phaseStart = 60};
constexpr BlockValues B4 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Belts running left, B6 the faster.
constexpr BlockValues B5 = {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = -3};
// Same belt as B5 but at -4 instead of -3. In room 1230 the B5 row sits at y 64 and the B6 row at
// y 160.
constexpr BlockValues B6 = {.shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = -4};
// Plain shape 0 with no frame set. In rooms 1252 and 1253 each B7 is followed by its own
// GiveCycle.
constexpr BlockValues B7 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Blocks that sway from side to side, B9 the other way round.
constexpr BlockValues B8 = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
                            .phaseSpeed = 0.03f, .frame = 4};
// B8 with amplitudeX negated, at the same phaseSpeed. Room 1290 alternates B8 and B9 every 256
// units along y 352 (1472, 1728, 1984, 2240).
constexpr BlockValues B9 = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = -2,
                            .phaseSpeed = 0.03f, .frame = 4};

// Differs from E2() only in aiClass (2 against 1). Both have 130 hit points and an xSpeed of
// hardLevel + 1, read at the call.
EnemyValues E1() {
  return {.kind = 1, .variant = 2, .animDivisor = 8, .aiClass = 2, .hitPoints = 130, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E2() {
  return {.kind = 1, .variant = 2, .animDivisor = 8, .aiClass = 1, .hitPoints = 130, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
// Sets no xSpeed, unlike E1(), E2(), E4() and E5(), so it does not depend on hardLevel and can be
// a constant.
constexpr EnemyValues E3 = {.kind = 1, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1,
                            .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
// E4(), E5() and E6 are the variant-7 set, with aiClass 1, 2 and 3 and 70 hit points each. Only
// the first two read hardLevel for xSpeed.
EnemyValues E4() {
  return {.kind = 1, .variant = 7, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
EnemyValues E5() {
  return {.kind = 1, .variant = 7, .animDivisor = 8, .aiClass = 2, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
}
constexpr EnemyValues E6 = {.kind = 1, .variant = 7, .animDivisor = 8, .aiClass = 3, .hitPoints = 70, .solid = 1,
                            .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
// Same values as E7 in rooms_1100_1192. E11 below likewise repeats that namespace's E3. These are
// separate copies, so a change to one does not reach the other.
constexpr EnemyValues E7 = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                            .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
                            .wavePhaseSpeed = 0.021f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// Slowest of this namespace's kind-23 presets, at wavePhaseSpeed 0.018.
constexpr EnemyValues E8 = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                            .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
                            .wavePhaseSpeed = 0.018f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// Kind 4 variant 2 on the aiClass-31 wave motion. It has only a vertical amplitude (3.1, no
// waveAmplitudeX), 270 hit points and a bulletKind. Room 1240 follows each placement of it with
// S1.
constexpr EnemyValues E9 = {.kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 31, .hitPoints = 270,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.007f,
                            .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 30403};
// Kind 3 with aiClass 4 and 450 hit points. Room 1211 writes out a kind-3 enemy with the same hit
// points but aiClass 3.
constexpr EnemyValues E10 = {.kind = 3, .animDivisor = 8, .aiClass = 4, .hitPoints = 450, .solid = 1,
                             .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};
constexpr EnemyValues E11 = {.kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                             .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
                             .wavePhaseSpeed = 0.028f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
// Kind 1 with aiClass 1 and 70 hit points, like E4(). It sets no variant and no xSpeed, so it is a
// constant.
constexpr EnemyValues E12 = {.kind = 1, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
                             .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3};

// Emitters pointing up, down, right and left; O4 the other emitter kind; the
// ring switch; the floor spring.
constexpr ObjectValues O1 = {.angleDeg = -90, .accelTime = 1000000, .kind = 50001};
constexpr ObjectValues O2 = {.angleDeg = 90, .accelTime = 1000000, .kind = 50001};
constexpr ObjectValues O3 = {.angleDeg = 0, .accelTime = 1000000, .kind = 50001};
// Kind 50100, pointing down like O2. In room 1221 it carries the emitters that fire kind 31300, at
// y 48.
constexpr ObjectValues O4 = {.angleDeg = 90, .accelTime = 1000000, .kind = 50100};
// The ring switch, with accelTime 100000. Room 1100 uses the other namespace and writes the same
// accelTime and kind inline.
constexpr ObjectValues O5 = {.accelTime = 100000, .kind = 34611};
constexpr ObjectValues O6 = {.angleDeg = 180, .accelTime = 1000000, .kind = 50001};
// The floor spring, with accelTime 10000000. Room 1280 places three of them 192 units apart at y
// 320.
constexpr ObjectValues O7 = {.accelTime = 10000000, .kind = 33000};

// Used in rooms 1201 and 1240. Its firstFrame is 150, against 130 for S2 and S3.
constexpr PatternValues S1 = {.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60,
                              .interval = 1, .speed = 3, .firstFrame = 150};
constexpr PatternValues S2 = {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 10,
                              .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.05f, .spin = -6,
                              .accelTime = 40, .firstFrame = 130};
// Differs from S2 only in cycle2: 5 against 10.
constexpr PatternValues S3 = {.patternKind = 1, .count = 1, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 5,
                              .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.05f, .spin = -6,
                              .accelTime = 40, .firstFrame = 130};

}  // namespace rooms_1200_1292

// Belts along two rows, a ring switch, and five shooters that appear only from difficulty 1 or 2
// on.
void SetupStage1100() {
  using namespace rooms_1100_1192;
  // This room's fifth and sixth exits, 1102 and 1101, name 1100 back in the opposite slots: 1102
  // in its sixth value and 1101 in its fifth. Third and fourth slots pair the same way throughout
  // the file, so every exit has a partner value in the room it leads to.
  SetRoomLimits(640, 2560, 0, 0, 1102, 1101);
  BeginStage();
  // In every handler the first treasure argument counts 0, 1, 2 and so on, with no gap or repeat.
  PlaceTreasure(0, 13, 1000, 880, 144);
  PlaceTreasure(1, 12, 800, 976, 336);
  PlaceTreasure(2, 13, 2012, 1440, 368);
  // Written inline with the accelTime and kind of O5 in rooms_1200_1292, a namespace this handler
  // does not bring in.
  PlaceObject({.x = 2384, .y = 134, .accelTime = 100000, .kind = 34611});
  // PlaceBlockAt takes a preset, an empty set of overrides and a list of points. Here the two B1
  // belts share the row at y 416.
  PlaceBlockAt(B1, {}, {{1824, 416}, {1952, 416}});
  PlaceBlock(B2, {.x = 2144, .y = 400});
  PlaceBlock(B1, {.x = 2272, .y = 384});
  PlaceBlockAt(B2, {}, {{1696, 400}, {1552, 416}});
  // The two points are far apart. They share a call because the room places these two B1 belts one
  // after the other, and the file keeps that order.
  PlaceBlockAt(B1, {}, {{1184, 416}, {2112, 160}});
  PlaceBlockAt(B2, {}, {{1984, 144}, {1824, 160}});
  PlaceBlock(B1, {.x = 1600, .y = 128});
  PlaceBlock(B2, {.x = 1440, .y = 160});
  PlaceBlock(B1, {.x = 1200, .y = 160});
  if (difficulty >= 1) {
    // Placed from difficulty 1 on: the difficulty-0 column of its values is never read.
    PlaceEnemy({.x = 1904, .y = 112, .kind = 27, .variant = ByDifficulty(0, 0, 1, 1),
                .animDivisor = ByDifficulty(6, 6, 7, 7), .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
                .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.021f,
                .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 11500});
    // Comes after the PlaceEnemy in the same if, so it goes with that enemy and is skipped with it
    // at difficulty 0. Its cycle2 is 4, 3 and 2 for difficulties 1, 2 and 3.
    GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 90, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = ByDifficulty(4, 4, 3, 2), .interval = 1, .speed = 4, .angleDeg = 90, .yAccel = 0.1f,
                 .accelTime = 80});
  }
  // Each enemy sits in its own if, with its pattern directly after it. Any merging of these blocks
  // has to keep that order, because the order decides which enemy a pattern belongs to.
  if (difficulty >= 1) {
    PlaceEnemy({.x = 1120, .y = 288, .kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 31, .hitPoints = 180,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.006f,
                .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 30400});
    // Count 1 at speed 3, starting at firstFrame 110. The enemy above moves on waveAmplitudeY 3.1
    // alone, with no X amplitude.
    GivePattern({.patternKind = 2, .count = 1, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60,
                 .interval = 1, .speed = 3, .firstFrame = 110});
  }
  if (difficulty >= 1) {
    PlaceEnemy({.x = 1536, .y = 64, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 34, .hitPoints = 300,
                .xSpeed = 1.3f, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 54,
                .bulletKind = 11502});
    GivePattern(S1);
  }
  if (difficulty >= 1) {
    // Shares S1 with the enemy above but differs in variant (1 against 2), in xSpeed and ySpeed
    // (0.7 and 0.3 against 1.3 and 1), and in edgeRule (4 against 54).
    PlaceEnemy({.x = 2512, .y = 176, .kind = 4, .variant = 1, .animDivisor = 6, .aiClass = 34, .hitPoints = 300,
                .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 4,
                .bulletKind = 11502});
    GivePattern(S1);
  }
  // The only enemy in this room that needs difficulty 2. Room 1241 places the same enemy with the
  // same pattern, also from difficulty 2.
  if (difficulty >= 2) {
    PlaceEnemy({.x = 1376, .y = 208, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 31, .hitPoints = 270,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
                .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 22500});
    // count is 4 * static_cast<int>(hardLevel) + 2. The cast drops any fraction first, so a
    // hardLevel of 1.5 counts as 1 and gives 6, while a hardLevel of 2 gives 10.
    GivePattern({.patternKind = 1, .count = 4 * static_cast<int>(hardLevel) + 2, .spreadDeg = 360, .onFrames = 20,
                 .cycle = 180, .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f,
                 .spin = 3, .accelTime = 40, .firstFrame = 30});
  }
}

// Four treasures on a diagonal and map-following spikes whose number grows with difficulty.
void SetupStage1101() {
  using namespace rooms_1100_1192;
  // Only the fifth exit is set, back to room 1100, which names this room in its sixth.
  SetRoomLimits(640, 640, 0, 0, 1100, 0);
  BeginStage();
  // The four treasures step by 64 in both coordinates, from (896, 144) to (1088, 336), while their
  // third argument rises 500, 1000, 2000, 5000.
  PlaceTreasure(0, 12, 500, 896, 144);
  PlaceTreasure(1, 13, 1000, 960, 208);
  PlaceTreasure(2, 13, 2000, 1024, 272);
  PlaceTreasure(3, 14, 5000, 1088, 336);
  // Placed at every difficulty. The three guarded spikes below bring the count to 1, 2, 3 and 4
  // for difficulties 0 to 3.
  PlaceObject(O1, {.x = 1152, .y = 320});
  if (difficulty >= 1) PlaceObject(O1, {.x = 1088, .y = 256});
  if (difficulty >= 2) PlaceObject(O1, {.x = 1120, .y = 192});
  if (difficulty == 3) PlaceObject(O1, {.x = 1056, .y = 128});
}

// A long run of B3() belts with crushers over it. More crushers join from difficulty 1 and
// difficulty 2.
void SetupStage1102() {
  using namespace rooms_1100_1192;
  SetRoomLimits(640, 1920, 0, 0, 0, 1100);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1056, 176);
  // B3() is called once here, so all eight belts get the single speed difficulty + 1 read at that
  // moment.
  PlaceBlockAt(B3(), {},
               {{960, 384}, {1152, 352}, {1344, 384}, {1536, 352}, {1664, 352}, {1856, 416}, {2144, 384},
                {2272, 384}});
  PlaceBlock(B4(), {.x = 2080, .y = 384});
  // The written-out crushers reuse B5's shape 14 and motion 20 but set their own baseVy, maxVy and
  // phaseSpeed. B5 itself has baseVy 12, maxVy 140 and phaseSpeed 13.33.
  PlaceBlock({.x = 1024, .y = 192, .shape = 14, .motion = 20, .baseVy = 8, .maxVx = 11.1f, .maxVy = 150,
              .phaseSpeed = 20});
  PlaceBlock({.x = 1408, .y = 192, .shape = 14, .motion = 20, .baseVy = 8, .maxVx = 11.1f, .maxVy = 160,
              .phaseSpeed = 20});
  PlaceBlock({.x = 1600, .y = 160, .shape = 14, .motion = 20, .baseVy = 9, .maxVx = 11.1f, .maxVy = 150,
              .phaseSpeed = 17.77f});
  // Crusher counts by difficulty: three at 0, five at 1, seven at 2 and eight at 3, counting the
  // two B5 crushers and the one at x 2240.
  if (difficulty >= 1)
    PlaceBlock({.x = 1920, .y = 256, .shape = 14, .motion = 20, .baseVy = 9, .maxVx = 11.1f, .maxVy = 150,
                .phaseSpeed = 14.22f});
  if (difficulty >= 1)
    PlaceBlock({.x = 2144, .y = 256, .shape = 14, .motion = 20, .baseVy = 9, .maxVx = 11.1f, .maxVy = 140,
                .phaseSpeed = 10.66f});
  // Difficulty 2 adds this B5 and the written-out crusher at x 2240. Difficulty 3 also adds the
  // second B5, at x 1728.
  if (difficulty >= 2) PlaceBlock(B5, {.x = 1184, .y = 160});
  if (difficulty == 3) PlaceBlock(B5, {.x = 1728, .y = 160});
  if (difficulty >= 2)
    PlaceBlock({.x = 2240, .y = 256, .shape = 14, .motion = 20, .baseVy = 12, .maxVx = 11.1f, .maxVy = 120,
                .phaseSpeed = 8});
}

// Map-following spikes: one at difficulty 0, three at 1, four at 2 and five at 3.
void SetupStage1110() {
  using namespace rooms_1100_1192;
  // Third exit 1111, which names 1110 in its fourth slot.
  SetRoomLimits(640, 640, 1111, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1110, 896, 400);
  PlaceObject(O2, {.x = 896, .y = 384});
  // O3 has O2's speed and angle but kind 32200. Its two points share y 192.
  if (difficulty >= 1) PlaceObjectAt(O3, {}, {{1056, 192}, {896, 192}});
  if (difficulty >= 2) PlaceObject(O2, {.x = 896, .y = 96});
  // O2's values with angleDeg -90 instead of 90, written inline because no preset carries that
  // angle.
  if (difficulty == 3)
    PlaceObject({.x = 1056, .y = 320, .speed = 4, .angleDeg = -90, .motionMode = 10, .accelTime = 10000000,
                 .kind = 32203, .mapRule = 1});
}

// Three solid shooters of kinds 8, 96 and 9, each with its pattern placed directly after it. This
// handler brings in no preset namespace, so every value is written out.
void SetupStage1111() {
  SetRoomLimits(640, 640, 1112, 1110, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 10, 1104, 400);
  PlaceEnemy({.x = 816, .y = 240, .kind = 8, .animDivisor = 6, .aiClass = 1, .hitPoints = 200, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 31502});
  // count is 1 at difficulties 0 to 2 and 2 at difficulty 3. cycle2 drops from 60 to 15 from
  // difficulty 1 on. The expiry shot type 31502 equals the enemy's own bulletKind.
  GivePattern({.patternKind = 3, .count = ByDifficulty(1, 1, 1, 2), .spreadDeg = 360, .onFrames = 60, .cycle = 180,
               .period2 = 1, .cycle2 = ByDifficulty(60, 15, 15, 15), .interval = 1, .speed = 4 * difficultyFactor,
               .speedAccel = -0.1f, .accelTime = 40, .firstFrame = 170, .expiryKind = 4, .expiryCount = 1,
               .expirySpreadDeg = 20, .expiryCycle = 100, .expirySpeed = 5, .expirySpeedAccel = -0.1f,
               .expiryAccelTime = 20, .expiryShotType = 31502});
  PlaceEnemy({.x = 880, .y = 272, .kind = 96, .animDivisor = 6, .aiClass = 1, .hitPoints = 200, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 31703});
  // cycle is 170 - 20 * difficulty: 170, 150, 130 and 110. The speed is 4 * difficultyFactor at
  // difficulty 0 and 5 * difficultyFactor above that.
  GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 20, .onFrames = 60, .cycle = 170 - 20 * difficulty,
               .period2 = 1, .cycle2 = 60, .interval = 1,
               .speed = ByDifficulty(4 * difficultyFactor, 5 * difficultyFactor, 5 * difficultyFactor,
                                     5 * difficultyFactor),
               .speedAccel = -0.05f, .accelTime = 40, .firstFrame = 120});
  PlaceEnemy({.x = 944, .y = 304, .kind = 9, .animDivisor = 6, .aiClass = 1, .hitPoints = 200, .solid = 1,
              .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 31602});
  // count is 3, 9, 11 and 13 by difficulty. Difficulty 0 also gets the 3.5 factor and the smaller
  // speedAccel of -0.05. Room 1290 places the same three kinds with nearly the same patterns but
  // other first frames.
  GivePattern({.patternKind = 2, .count = ByDifficulty(3, 9, 11, 13), .spreadDeg = 360, .onFrames = 60, .cycle = 180,
               .period2 = 1, .cycle2 = 60, .interval = 1,
               .speed = ByDifficulty(3.5f * difficultyFactor, 6 * difficultyFactor, 6 * difficultyFactor,
                                     6 * difficultyFactor),
               .speedAccel = ByDifficulty(-0.05f, -0.1f, -0.1f, -0.1f), .accelTime = 40, .firstFrame = 70});
}

// Its one enemy stands on the far side from where player 1 came in, and is
// tougher on the left.
void SetupStage1112() {
  // Only the fourth exit is set, back to 1111.
  SetRoomLimits(640, 640, 0, 1111, 0, 0);
  BeginStage();
  // Read after BeginStage. A player at x 700 makes fromLeft true, so the enemy goes to x 1216 with
  // 500 hit points. A player at x 1200 puts it at x 704 with 800.
  const bool fromLeft = players[0].header.x < 960;
  PlaceEnemy({.x = fromLeft ? 1216.0f : 704.0f, .y = 304, .kind = 14, .animDivisor = 4, .aiClass = 7,
              .hitPoints = fromLeft ? 500 : 800, .solid = 1, .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11,
              .yAccel = 0.3f, .edgeRule = 1, .bulletKind = 11501});
  // Expiry kind 0: the bullets carry the set but release nothing.
  GivePattern({.patternKind = 11, .count = 1, .onFrames = 240, .cycle = 360, .period2 = ByDifficulty(10, 20, 20, 24),
               .cycle2 = 120, .interval = 1, .param1 = 3, .param2 = 0.2f, .speed = 2, .speedAccel = 0.07f,
               .spin = ByDifficulty(36, 18, 18, 15), .accelTime = 70, .firstFrame = 50, .expiryCount = 1,
               .expirySpreadDeg = 360, .expiryCycle = 100, .expirySpeedAccel = 0.05f, .expiryAccelTime = 100,
               .expiryShotType = 11500});
}

// A door room: all four exit values are 0, it is dark, and it holds two treasures.
void SetupStage1120() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  // Set right after BeginStage, in the slot the file's order gives darkness. Rooms 1140 and 1260
  // set it at the same point.
  darkRoom = 1;
  PlaceTreasure(0, 15, 50000, 704, 240);
  PlaceTreasure(1, 14, 5000, 896, 304);
  // This room places nothing else.
}

// Crushers, cycling belts, a switch floor placed only at difficulty 0, and one kind-5 shooter
// placed at every difficulty.
void SetupStage1130() {
  using namespace rooms_1100_1192;
  // Fourth exit 1131, the boss room, which names 1130 in its third slot.
  SetRoomLimits(640, 1920, 0, 1131, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1792, 112);
  PlacePickup(5, 736, 144);
  PlacePickup(2, 784, 144);
  PlacePickup(11, 1792, 368);
  // Five written-out crushers with rising baseVy (10, 11, 11, 12, 14), each with its own maxVy and
  // phaseSpeed. None of them depends on difficulty.
  PlaceBlock({.x = 928, .y = 96, .shape = 14, .motion = 20, .baseVy = 10, .maxVx = 11.1f, .maxVy = 220,
              .phaseSpeed = 28.8f});
  PlaceBlock({.x = 1056, .y = 96, .shape = 14, .motion = 20, .baseVy = 11, .maxVx = 11.1f, .maxVy = 180,
              .phaseSpeed = 26.18f});
  PlaceBlock({.x = 1312, .y = 160, .shape = 14, .motion = 20, .baseVy = 11, .maxVx = 11.1f, .maxVy = 190,
              .phaseSpeed = 20.36f});
  PlaceBlock({.x = 1440, .y = 128, .shape = 14, .motion = 20, .baseVy = 12, .maxVx = 11.1f, .maxVy = 170,
              .phaseSpeed = 21.33f});
  PlaceBlock({.x = 1600, .y = 96, .shape = 14, .motion = 20, .baseVy = 14, .maxVx = 11.1f, .maxVy = 150,
              .phaseSpeed = 22.15f});
  // Four belts that come and go in turn.
  PlaceBlock(B4(), {.x = 1920, .y = 320});
  // All four belts use cycleLength 120 and visibleLength 70. Their phases are 10, 90, 50 and 10,
  // so the first and fourth share a phase and the other two are offset by 80 and 40.
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 70, .cyclePhase = 10});
  PlaceBlock(B4(), {.x = 2016, .y = 256});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 70, .cyclePhase = 90});
  PlaceBlock(B4(), {.x = 2144, .y = 288});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 70, .cyclePhase = 50});
  PlaceBlock(B4(), {.x = 2272, .y = 352});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 70, .cyclePhase = 10});
  // Only difficulty 0 gets this floor at y 400: twelve switch blocks across five calls, listed in
  // the room's own order.
  if (difficulty == 0) PlaceBlockAt(B6, {}, {{992, 400}, {864, 400}, {1120, 400}, {1248, 400}, {1376, 400}});
  if (difficulty == 0) PlaceBlock(B7, {.x = 1504, .y = 400});
  if (difficulty == 0) PlaceBlock(B6, {.x = 1664, .y = 400});
  if (difficulty == 0) PlaceBlockAt(B8, {}, {{1856, 400}, {1984, 400}});
  if (difficulty == 0) PlaceBlockAt(B7, {}, {{2112, 400}, {2208, 400}, {2304, 400}});
  // Placed at every difficulty, unlike the floor above.
  PlaceBlock(B6, {.x = 2400, .y = 288});
  // Motion 11 with baseVx -2, overlay 1 and a delay of 20000. Room 1251 also uses motion 11, with
  // delays of 120 and 80.
  PlaceBlock({.x = 2400, .y = 192, .shape = 16, .motion = 11, .baseVx = -2, .maxVx = 11.1f, .maxVy = 11.1f,
              .overlay = 1, .delay = 20000});
  // 700 hit points, the most of any non-boss enemy in this file except the 800 of room 1112's
  // enemy when it stands on the left.
  PlaceEnemy({.x = 1200, .y = 240, .kind = 5, .variant = 5, .animDivisor = 6, .aiClass = 1, .hitPoints = 700,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30403});
  // Twelve shots over 360 degrees. The expiry count is 2 * static_cast<int>(hardLevel) + 3, so a
  // hardLevel of 1 gives 5 and one of 2 gives 7.
  GivePattern({.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
               .cycle2 = 20, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .spin = 3,
               .accelTime = 40, .firstFrame = 50, .expiryKind = 2, .expiryCount = 2 * static_cast<int>(hardLevel) + 3,
               .expirySpreadDeg = 120, .expiryCycle = 100, .expirySpeed = 4, .expiryAccelTime = 40,
               .expiryShotType = 30403});
}

void SetupStage1131() {
  // The boss-room rule comes before the limits, as in room 1291. Only the argument differs: 7
  // here, 9 there.
  ApplyBossRoomRule(7);
  // Third exit 1130 and fourth exit 1132. Each of those rooms names 1131 in the opposite slot.
  SetRoomLimits(640, 640, 1130, 1132, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_FASK, .hitPoints = 4000, .maxYSpeed = 70.0f,
    .yAccel = 1.5f, .edgeRule = 3};
  // BOSS sets y, kind, 4000 hit points, maxYSpeed 70, yAccel 1.5 and edgeRule 3, and leaves x
  // unset.
  PlaceBoss(BOSS);
}

// The room after the boss holds only two written-out crushers. Its one exit, the third, leads back
// to 1131.
void SetupStage1132() {
  SetRoomLimits(640, 640, 1131, 0, 0, 0);
  BeginStage();
  // Shape 15, where every other crusher in this file uses 14.
  PlaceBlock({.x = 800, .y = 128, .shape = 15, .motion = 20, .baseVy = 10, .maxVx = 11.1f, .maxVy = 150,
              .phaseSpeed = 22.4f});
  PlaceBlock({.x = 992, .y = 160, .shape = 14, .motion = 20, .baseVy = 11, .maxVx = 11.1f, .maxVy = 140,
              .phaseSpeed = 17.45f});
}

// Uses stages_0700_1170, not this file's namespaces. B4 and B5 here come from that namespace and
// are not the belt and crusher defined above.
void SetupStage1140() {
  using namespace stages_0700_1170;
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  // Dark like 1120, with one treasure, one pickup and two blocks.
  PlaceTreasure(0, 14, 10000, 736, 144);
  PlacePickup(16, 1184, 144);
  PlaceBlock(B4, {.x = 816, .y = 256});
  PlaceBlock(B5, {.x = 1040, .y = 256});
}

// Cycling B9 blocks, two B10 blocks, and a pair of faster-cycling B9 at x 1776.
void SetupStage1150() {
  using namespace rooms_1100_1192;
  // Fourth exit 1151, which names 1150 in its third slot.
  SetRoomLimits(640, 1280, 0, 1151, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2111, 816, 144);
  PlaceTreasure(1, 13, 1111, 1312, 304);
  PlaceBlock(B9, {.x = 1216, .y = 224});
  // All four use cycleLength 150 and visibleLength 60. Their phases are 140, 110, 100 and 50, in
  // placement order from x 1216 to x 992.
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 140});
  PlaceBlock(B9, {.x = 1152, .y = 160});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 110});
  PlaceBlock(B9, {.x = 1056, .y = 192});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 100});
  PlaceBlock(B9, {.x = 992, .y = 160});
  GiveCycle({.cycleMode = 1, .cycleLength = 150, .visibleLength = 60, .cyclePhase = 50});
  // The point at x 1760 lies 16 left of the two B9 at x 1776 placed next.
  PlaceBlockAt(B10, {}, {{864, 144}, {1760, 160}});
  PlaceBlock(B9, {.x = 1776, .y = 96});
  // Both B9 at x 1776 use the same 70, 50, 50 cycle.
  GiveCycle({.cycleMode = 1, .cycleLength = 70, .visibleLength = 50, .cyclePhase = 50});
  PlaceBlock(B9, {.x = 1776, .y = 64});
  GiveCycle({.cycleMode = 1, .cycleLength = 70, .visibleLength = 50, .cyclePhase = 50});
}

// Four cycling blocks in two columns, a belt, and a switch row placed only at difficulty 0.
void SetupStage1151() {
  using namespace rooms_1100_1192;
  SetRoomLimits(640, 1280, 1150, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 672, 144);
  PlaceTreasure(1, 14, 5000, 1216, 144);
  PlaceBlock(B9, {.x = 736, .y = 288});
  // cycleLength 160 and visibleLength 60, with the phase falling by 40 at each placement: 150,
  // 110, 70, 30. This runs across the B9 pair at x 736 and the B11 pair at x 1040.
  GiveCycle({.cycleMode = 1, .cycleLength = 160, .visibleLength = 60, .cyclePhase = 150});
  PlaceBlock(B9, {.x = 736, .y = 192});
  GiveCycle({.cycleMode = 1, .cycleLength = 160, .visibleLength = 60, .cyclePhase = 110});
  PlaceBlock(B11, {.x = 1040, .y = 288});
  GiveCycle({.cycleMode = 1, .cycleLength = 160, .visibleLength = 60, .cyclePhase = 70});
  PlaceBlock(B11, {.x = 1040, .y = 192});
  GiveCycle({.cycleMode = 1, .cycleLength = 160, .visibleLength = 60, .cyclePhase = 30});
  // B4() reads difficulty here, so this belt runs at difficulty + 1.
  PlaceBlock(B4(), {.x = 944, .y = 336});
  // Only difficulty 0 gets these three B8 blocks at y 464.
  if (difficulty == 0) PlaceBlockAt(B8, {}, {{784, 464}, {912, 464}, {1040, 464}});
}

// No exits. Two treasures and five short belts that sway or bob.
void SetupStage1160() {
  using namespace rooms_1100_1192;
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 800, 400);
  PlaceTreasure(1, 15, 50000, 1760, 400);
  PlaceBlock(B12, {.x = 928, .y = 352});
  // Like B12 but moving on amplitudeY, with beltSpeed -1. Along the room, belt speeds alternate
  // +1, -1, +1, -1, +1.
  PlaceBlock({.x = 1056, .y = 288, .shape = 3, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2,
              .phaseSpeed = 0.05f, .beltSpeed = -1});
  PlaceBlock({.x = 1184, .y = 320, .shape = 3, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2,
              .phaseSpeed = 0.04f, .beltSpeed = 1});
  // Both amplitudes are 2, with orbitMode 1 and phaseSpeed 0.03.
  PlaceBlock({.x = 1392, .y = 352, .shape = 3, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
              .amplitudeY = 2, .phaseSpeed = 0.03f, .orbitMode = 1, .beltSpeed = -1});
  PlaceBlock(B12, {.x = 1600, .y = 320});
  if (difficulty == 0) PlaceBlockAt(B8, {}, {{992, 464}, {1248, 464}, {1376, 464}});
}

// Four pairs of pop-up spikes; the two outer pairs come up 40 frames later.
void SetupStage1170() {
  using namespace stages_0700_1170;
  // The first limit is 0, as in 1180 and 1240, where most rooms here use 640.
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 2304, 208);
  PlaceTreasure(1, 14, 5000, 672, 208);
  // O4 and O5 come from stages_0700_1170. They are not rooms_1200_1292's emitter and ring switch.
  PlaceObjectAt(O5, {}, {{1872, 416}, {1904, 416}});
  PlaceObjectAt(O4, {}, {{1712, 352}, {1744, 352}});
  PlaceObjectAt(O4, {}, {{1456, 320}, {1488, 320}});
  PlaceObjectAt(O5, {}, {{1328, 352}, {1360, 352}});
}

// S2 shooters whose number rises with difficulty, wave flyers, walkers, and a final E6() pair.
void SetupStage1180() {
  using namespace rooms_1100_1192;
  // Fourth exit 1181, which names 1180 in its third slot.
  SetRoomLimits(0, 1920, 0, 1181, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1280, 368);
  PlaceTreasure(1, 12, 500, 1360, 368);
  PlaceTreasure(2, 12, 500, 1440, 368);
  if (difficulty >= 1) {
    // The S2 shooters number two at difficulty 0, three at 1, five at 2 and six at 3. All six lie
    // where x + y = 1936, 32 apart in x.
    PlaceEnemy(E1, {.x = 1632, .y = 304});
    GivePattern(S2);
  }
  PlaceEnemy(E2, {.x = 1696, .y = 240});
  GivePattern(S2);
  PlaceEnemy(E2, {.x = 1760, .y = 176});
  GivePattern(S2);
  PlaceEnemy(E3, {.x = 864, .y = 192});
  // E7's values with waveAmplitudeX negated to -3.4.
  PlaceEnemy({.x = 1024, .y = 112, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = -3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.021f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy(E4, {.x = 1344, .y = 224});
  // Kind 131, aiClass 8, 600 hit points and yAccel 0.6. Room 1240 places the same enemy only from
  // difficulty 1, and only for a player left of x 1280.
  PlaceEnemy({.x = 1328, .y = 336, .kind = 131, .variant = 1, .animDivisor = 6, .aiClass = 8, .hitPoints = 600,
              .solid = 1, .xSpeed = 3, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.6f, .edgeRule = 3});
  PlaceEnemy(E5(), {.x = 1968, .y = 160});
  // E5()'s values with aiClass 2 instead of 3. No preset in rooms_1100_1192 has that pairing.
  PlaceEnemy({.x = 2016, .y = 160, .kind = 1, .animDivisor = 8, .aiClass = 2, .hitPoints = 70, .solid = 1,
              .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
  PlaceEnemy(E5(), {.x = 2064, .y = 160});
  // Kind 3 with aiClass 2, 450 hit points and the hardLevel + 1 speed.
  PlaceEnemy({.x = 2112, .y = 128, .kind = 3, .animDivisor = 8, .aiClass = 2, .hitPoints = 450, .solid = 1,
              .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
  if (difficulty >= 2) {
    PlaceEnemy(E2, {.x = 1664, .y = 272});
    GivePattern(S2);
  }
  if (difficulty >= 2) {
    PlaceEnemy(E2, {.x = 1728, .y = 208});
    GivePattern(S2);
  }
  if (difficulty == 3) {
    PlaceEnemy(E1, {.x = 1792, .y = 144});
    GivePattern(S2);
  }
  // Placed last, after every shooter. The list keeps the room's order: x 1488, then 1424.
  PlaceEnemyAt(E6(), {}, {{1488, 336}, {1424, 336}});
}

// A switch row placed only at difficulty 0, cycling B9 blocks, a bobbing block, and shooters from
// difficulty 2.
void SetupStage1181() {
  using namespace rooms_1100_1192;
  SetRoomLimits(640, 1920, 1180, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 1856, 176);
  PlaceTreasure(1, 14, 10000, 2496, 112);
  if (difficulty == 0) PlaceBlockAt(B8, {}, {{976, 208}, {1200, 208}, {1392, 208}});
  PlaceBlock(B9, {.x = 2208, .y = 160});
  // cycleLength 90 and visibleLength 50. The phases step by 20 (20, 40, 60) as x steps by 80
  // (2208, 2288, 2368).
  GiveCycle({.cycleMode = 1, .cycleLength = 90, .visibleLength = 50, .cyclePhase = 20});
  PlaceBlock(B9, {.x = 2288, .y = 160});
  GiveCycle({.cycleMode = 1, .cycleLength = 90, .visibleLength = 50, .cyclePhase = 40});
  PlaceBlock(B9, {.x = 2368, .y = 160});
  GiveCycle({.cycleMode = 1, .cycleLength = 90, .visibleLength = 50, .cyclePhase = 60});
  // Like rooms_1200_1292's B2 but with amplitudeY 1 and phaseSpeed 0.07, written inline because
  // this handler uses rooms_1100_1192.
  PlaceBlock({.x = 2464, .y = 144, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 1,
              .phaseSpeed = 0.07f});
  if (difficulty >= 2) {
    PlaceEnemy(E1, {.x = 1136, .y = 144});
    GivePattern(S2);
  }
  if (difficulty == 3) {
    // E2's values with variant 4.
    PlaceEnemy({.x = 1536, .y = 144, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 18, .hitPoints = 400,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25100});
    // S2 plus firstFrame 120.
    GivePattern({.patternKind = 1, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
                 .cycle2 = 10, .interval = 1, .speed = 6, .speedAccel = -0.05f, .accelTime = 40,
                 .firstFrame = 120});
  }
}

// Flyers of kinds 23 and 27, a pair of E9(), and shooters from difficulty 1.
void SetupStage1190() {
  using namespace rooms_1100_1192;
  // Third exit 1191 and fourth exit 1192. Those rooms name 1190 in their fourth and third slots.
  SetRoomLimits(640, 1920, 1191, 1192, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1520, 272);
  PlaceTreasure(1, 13, 1000, 1616, 272);
  // Matches room 1100's difficulty-gated kind-27 enemy except for variant 1, bulletKind 11503 and
  // a fixed animDivisor, and it is placed at every difficulty. Room 1241 repeats it, pattern
  // included.
  PlaceEnemy({.x = 1536, .y = 64, .kind = 27, .variant = 1, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.021f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  // cycle2 is 10 at difficulty 0 and 4, 3, 2 above. Room 1100's version of this pattern uses 4 at
  // difficulty 0.
  GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 90, .onFrames = 60, .cycle = 180, .period2 = 1,
               .cycle2 = ByDifficulty(10, 4, 3, 2), .interval = 1, .speed = 4, .angleDeg = 90, .yAccel = 0.1f,
               .accelTime = 80});
  PlaceEnemy(E3, {.x = 1200, .y = 96});
  PlaceEnemy({.x = 944, .y = 144, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.022f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy({.x = 1616, .y = 128, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.026f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy(E7, {.x = 2112, .y = 176});
  PlaceEnemy({.x = 2352, .y = 224, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  // An E8 pair from difficulty 1, with no pattern.
  if (difficulty >= 1) PlaceEnemyAt(E8, {}, {{1712, 240}, {1792, 240}});
  // A single call, so both enemies share the xSpeed of hardLevel + 1 read there.
  PlaceEnemyAt(E9(), {}, {{960, 256}, {992, 256}});
  if (difficulty >= 1) {
    // Kind 4 with aiClass 27 and bulletKind 10203. The difficulty-2 enemy below differs in variant
    // 3, 300 hit points and position. Both use S3.
    PlaceEnemy({.x = 1952, .y = 272, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 27, .hitPoints = 200,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 10203});
    GivePattern(S3);
  }
  if (difficulty >= 2) {
    PlaceEnemy({.x = 2016, .y = 336, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 27, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 10203});
    GivePattern(S3);
  }
}

// Its first two enemies stay out of the room once member 15 or 16 has joined
// (the spawn sends them off-room; they keep their slots and patterns).
void SetupStage1191() {
  using namespace rooms_1100_1192;
  // Fourth exit 1190.
  SetRoomLimits(640, 1920, 0, 1190, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 880, 368);
  PlaceEnemy({.x = 2080, .y = 336, .kind = 115, .variant = 3, .animDivisor = 6, .aiClass = 7, .hitPoints = 300,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25900});
  // patternKind 32, with count 1, 3, 3 and 5 by difficulty and firstFrame 200. The second enemy's
  // pattern uses the same counts and starts at 230.
  GivePattern({.patternKind = 32, .count = ByDifficulty(1, 3, 3, 5), .spreadDeg = 140, .onFrames = 60, .cycle = 120,
               .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .speed = 4,
               .firstFrame = 200});
  PlaceEnemy({.x = 1984, .y = 336, .kind = 116, .variant = 2, .animDivisor = 6, .aiClass = 11, .hitPoints = 500,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 26200});
  GivePattern({.patternKind = 2, .count = ByDifficulty(1, 3, 3, 5), .spreadDeg = 120, .onFrames = 30, .cycle = 120,
               .period2 = 1, .cycle2 = 5, .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.04f,
               .spin = -6, .accelTime = 40, .firstFrame = 230});
  PlaceEnemy({.x = 2176, .y = 208, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.02f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy(E3, {.x = 1824, .y = 160});
  // Like room 1192's first enemy, but with 500 hit points against 300, and placed only from
  // difficulty 1.
  if (difficulty >= 1)
    PlaceEnemy({.x = 1648, .y = 336, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 16, .hitPoints = 500,
                .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3,
                .stunRule = 10});
  // E10, E11 and E7 join from difficulty 1. E3 is placed twice at every difficulty.
  if (difficulty >= 1) PlaceEnemy(E10, {.x = 1648, .y = 256});
  if (difficulty >= 1) PlaceEnemy(E11, {.x = 1376, .y = 336});
  PlaceEnemy(E3, {.x = 1472, .y = 208});
  if (difficulty >= 1) PlaceEnemy(E7, {.x = 1008, .y = 192});
}

// Kind-4 ground enemies with stunRule 10, wave flyers from difficulty 1, and an E4 placed last.
void SetupStage1192() {
  using namespace rooms_1100_1192;
  // Third exit 1190.
  SetRoomLimits(640, 1920, 1190, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 2400, 400);
  PlaceEnemy({.x = 1120, .y = 368, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 16, .hitPoints = 300,
              .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3,
              .stunRule = 10});
  if (difficulty >= 1) PlaceEnemy(E11, {.x = 1264, .y = 368});
  if (difficulty >= 1) PlaceEnemy(E7, {.x = 1056, .y = 176});
  if (difficulty >= 1) PlaceEnemy(E3, {.x = 1328, .y = 224});
  PlaceEnemy(E10, {.x = 1744, .y = 240});
  PlaceEnemy({.x = 1984, .y = 192, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.03f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  // aiClass 30 with edgeRule 53 and 600 hit points, from difficulty 1.
  if (difficulty >= 1)
    PlaceEnemy({.x = 2208, .y = 368, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 30, .hitPoints = 600,
                .solid = 1, .xSpeed = 2.5f, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 53,
                .stunRule = 10});
  // aiClass 29 with 500 hit points and no stunRule.
  PlaceEnemy({.x = 1984, .y = 368, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 29, .hitPoints = 500,
              .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120, .yAccel = 0.4f, .edgeRule = 3});
  PlaceEnemy(E4, {.x = 2272, .y = 256});
}

// Walkers, a kind-130 shooter with a 360-degree pattern, and more enemies from difficulty 1 and 2.
void SetupStage1200() {
  using namespace rooms_1200_1292;
  // Fourth exit 1201.
  SetRoomLimits(640, 1920, 0, 1201, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 320, 768, 368);
  PlaceTreasure(1, 12, 640, 1984, 336);
  // E1() is called once here, so both walkers share one xSpeed of hardLevel + 1.
  PlaceEnemyAt(E1(), {}, {{1184, 352}, {1216, 352}});
  PlaceEnemy({.x = 1696, .y = 304, .kind = 130, .variant = 1, .animDivisor = 6, .aiClass = 5, .hitPoints = 520,
              .solid = 1, .xSpeed = 0.5f * hardLevel + 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
              .edgeRule = 1, .bulletKind = 11500});
  // count is 2 * difficulty + 4: 4, 6, 8 and 10 shots over 360 degrees, at speed 4 *
  // difficultyFactor.
  GivePattern({.patternKind = 1, .count = 2 * difficulty + 4, .spreadDeg = 360, .onFrames = 40, .cycle = 80,
               .period2 = 1, .cycle2 = 40, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.2f,
               .accelTime = 10, .firstFrame = 100});
  // Kind 5 with aiClass 7 at a fixed speed of 2. It sits next to a variant-1, aiClass-5 enemy
  // whose speed reads hardLevel.
  PlaceEnemy({.x = 1408, .y = 336, .kind = 5, .animDivisor = 6, .aiClass = 7, .hitPoints = 200, .solid = 1,
              .xSpeed = 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1});
  PlaceEnemy({.x = 1504, .y = 336, .kind = 5, .variant = 1, .animDivisor = 6, .aiClass = 5, .hitPoints = 200,
              .solid = 1, .xSpeed = 0.5f * hardLevel + 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
              .edgeRule = 1});
  if (difficulty >= 1) {
    PlaceEnemy({.x = 2016, .y = 272, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 18, .hitPoints = 400,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10,
                .bulletKind = 25100});
    // aimMode -1 and spin 3 with firstFrame 100. The same pattern appears without a firstFrame in
    // room 1241 and with firstFrame 120 in room 1280.
    GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 360, .onFrames = 40, .cycle = 120, .period2 = 10,
                 .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 6, .speedAccel = -0.05f, .spin = 3,
                 .accelTime = 40, .firstFrame = 100});
  }
  // Only 100 hit points, the lowest of this room's kind-5 enemies.
  if (difficulty >= 2)
    PlaceEnemy({.x = 1920, .y = 304, .kind = 5, .animDivisor = 6, .aiClass = 5, .hitPoints = 100, .solid = 1,
                .xSpeed = 0.5f * hardLevel + 2, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1});
  // Four E2() enemies from one call, so all four share the xSpeed read from hardLevel at that
  // call.
  PlaceEnemyAt(E2(), {}, {{1792, 320}, {1856, 320}, {2064, 352}, {2112, 352}});
}

// Kind-1 walkers in pairs, wave flyers and shooters, and switch blocks for difficulty 0.
void SetupStage1201() {
  using namespace rooms_1200_1292;
  // Third exit 1200.
  SetRoomLimits(640, 1920, 1200, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2560, 1968, 368);
  PlaceTreasure(1, 13, 1280, 2144, 304);
  PlaceTreasure(2, 13, 1280, 1216, 368);
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1456, 400}, {2192, 336}});
  // aiClass 32 and edgeRule 64, with xSpeed 3 and ySpeed 1. It gets no pattern.
  if (difficulty >= 1)
    PlaceEnemy({.x = 1184, .y = 160, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 32, .hitPoints = 300,
                .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100, .edgeRule = 64});
  // E3 pairs 64 apart at y 352. The next E3 call below places two more such pairs.
  PlaceEnemyAt(E3, {}, {{960, 352}, {1024, 352}});
  if (difficulty == 3) {
    PlaceEnemy({.x = 1088, .y = 336, .kind = 5, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30403});
    GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 20, .interval = 1, .speed = 2, .firstFrame = 80});
  }
  PlaceEnemyAt(E3, {}, {{1344, 352}, {1408, 352}, {1600, 352}, {1664, 352}});
  // Only 70 hit points despite its wave motion and bulletKind. It gets S1.
  PlaceEnemy({.x = 1504, .y = 224, .kind = 4, .animDivisor = 6, .aiClass = 31, .hitPoints = 70, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  GivePattern(S1);
  if (difficulty >= 2) {
    PlaceEnemy({.x = 1760, .y = 304, .kind = 4, .variant = 4, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10,
                .bulletKind = 30503});
    // Speed 5.8 * difficultyFactor at angle 70 with yAccel 0.1. Room 1240's difficulty-1 shooter
    // uses the same speed with angle 90, cycle2 2 and spreadDeg 70.
    GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
                 .cycle2 = 10, .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70,
                 .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70});
  }
  PlaceEnemy({.x = 1888, .y = 240, .kind = 4, .variant = 5, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10,
              .bulletKind = 25100});
  // S2 goes to the aiClass-17 enemy at x 1888, and S3 below to the one at x 2016, so the two fire
  // with cycle2 10 and 5.
  GivePattern(S2);
  if (difficulty >= 1) {
    PlaceEnemy({.x = 2016, .y = 176, .kind = 4, .variant = 6, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10,
                .bulletKind = 25100});
    GivePattern(S3);
  }
}

// Nine E4() walkers at y 288 and one bobbing switch block.
void SetupStage1210() {
  using namespace rooms_1200_1292;
  // Third exit 1211, which names 1210 in its fourth slot.
  SetRoomLimits(640, 1920, 1211, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 2272, 240);
  PlaceTreasure(1, 13, 1000, 1264, 240);
  PlaceBlock(B2, {.x = 2242, .y = 266});
  // One call, so hardLevel is read once for all nine. The points keep the room's order (1824, then
  // 1568, 1600 and so on), not sorted by x, because the order decides the enemy slots.
  PlaceEnemyAt(E4(), {},
               {{1824, 288}, {1568, 288}, {1600, 288}, {1312, 288}, {1376, 288}, {1056, 288}, {1136, 288},
                {816, 288}, {912, 288}});
}

// Two pairs of variant-7 walkers, kind-3 and kind-1 enemies, and E6.
void SetupStage1211() {
  using namespace rooms_1200_1292;
  SetRoomLimits(640, 1920, 0, 1210, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1888, 368);
  PlaceTreasure(1, 13, 2130, 992, 368);
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1616, 448}, {1424, 448}});
  PlaceEnemyAt(E5(), {}, {{2144, 288}, {2176, 288}});
  PlaceEnemyAt(E4(), {}, {{1904, 352}, {1984, 352}});
  // Kind 3 with aiClass 3, 450 hit points and no xSpeed.
  PlaceEnemy({.x = 1344, .y = 320, .kind = 3, .animDivisor = 8, .aiClass = 3, .hitPoints = 450, .solid = 1,
              .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
  // aiClass 4 here and aiClass 5 below. No kind-1 preset in rooms_1200_1292 has either value.
  PlaceEnemy({.x = 1216, .y = 320, .kind = 1, .animDivisor = 8, .aiClass = 4, .hitPoints = 70, .solid = 1,
              .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
  PlaceEnemy({.x = 1088, .y = 256, .kind = 1, .animDivisor = 8, .aiClass = 5, .hitPoints = 70, .solid = 1,
              .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3});
  PlaceEnemy(E6, {.x = 896, .y = 352});
  // The second E6 is placed only from difficulty 1.
  if (difficulty >= 1) PlaceEnemy(E6, {.x = 960, .y = 352});
}

// Emitters on the floor, the ceiling and a middle row; more of them the
// higher the difficulty (19, 24, 30 and 37). Every emitter fires kind 31200
// on the same 120-frame rhythm: only its delay differs.
void SetupStage1220() {
  using namespace rooms_1200_1292;
  // Fourth exit 1221.
  SetRoomLimits(640, 1920, 0, 1221, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 768, 208);
  PlaceTreasure(1, 13, 3000, 2016, 368);
  PlaceTreasure(2, 13, 3000, 2416, 208);
  // Shared settings. Each PlaceEmitter below passes only its emitDelay (10 to 90) over them and is
  // followed by its PlaceObject inside the same if, so the two are added or dropped together.
  constexpr ObjectValues emitter = {.emitPeriod = 120, .emitBurst = 80, .emitSpacing = 80, .firedKind = 31200};
  PlaceEmitter(emitter, {.emitDelay = 20});
  // O1 at y 240 and 400 and O2 at y 48 and 304 make up the rows. O3 appears once, at x 720.
  PlaceObject(O1, {.x = 1248, .y = 240});
  PlaceEmitter(emitter, {.emitDelay = 40});
  PlaceObject(O2, {.x = 1168, .y = 48});
  PlaceEmitter(emitter, {.emitDelay = 10});
  PlaceObject(O1, {.x = 1088, .y = 240});
  PlaceEmitter(emitter, {.emitDelay = 50});
  PlaceObject(O1, {.x = 928, .y = 240});
  PlaceEmitter(emitter, {.emitDelay = 70});
  PlaceObject(O3, {.x = 720, .y = 176});
  PlaceEmitter(emitter, {.emitDelay = 60});
  PlaceObject(O2, {.x = 1008, .y = 48});
  PlaceEmitter(emitter, {.emitDelay = 20});
  PlaceObject(O2, {.x = 1584, .y = 48});
  PlaceEmitter(emitter, {.emitDelay = 40});
  PlaceObject(O2, {.x = 2032, .y = 48});
  PlaceEmitter(emitter, {.emitDelay = 60});
  PlaceObject(O2, {.x = 2304, .y = 48});
  PlaceEmitter(emitter, {.emitDelay = 60});
  PlaceObject(O1, {.x = 1808, .y = 240});
  // Difficulty-gated emitters keep their place in the list rather than being gathered at the end,
  // which keeps the room's order.
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 80});
    PlaceObject(O1, {.x = 1696, .y = 240});
  }
  PlaceEmitter(emitter, {.emitDelay = 10});
  PlaceObject(O2, {.x = 1920, .y = 48});
  PlaceEmitter(emitter, {.emitDelay = 60});
  PlaceObject(O1, {.x = 2224, .y = 240});
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 30});
    PlaceObject(O1, {.x = 2096, .y = 240});
  }
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 70});
    PlaceObject(O2, {.x = 2160, .y = 48});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 50});
    PlaceObject(O2, {.x = 1776, .y = 48});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 30});
    PlaceObject(O2, {.x = 2000, .y = 48});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 40});
    PlaceObject(O2, {.x = 2336, .y = 48});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 80});
    PlaceObject(O2, {.x = 2368, .y = 48});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 70});
    PlaceObject(O2, {.x = 2400, .y = 48});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 50});
    PlaceObject(O2, {.x = 2432, .y = 48});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 40});
    PlaceObject(O2, {.x = 2464, .y = 48});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 80});
    PlaceObject(O2, {.x = 2192, .y = 48});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 50});
    PlaceObject(O2, {.x = 976, .y = 48});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 70});
    PlaceObject(O2, {.x = 832, .y = 48});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 10});
    PlaceObject(O2, {.x = 1888, .y = 48});
  }
  PlaceEmitter(emitter, {.emitDelay = 60});
  PlaceObject(O1, {.x = 1648, .y = 400});
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 20});
    PlaceObject(O1, {.x = 1904, .y = 400});
  }
  PlaceEmitter(emitter, {.emitDelay = 40});
  PlaceObject(O1, {.x = 1984, .y = 400});
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 60});
    PlaceObject(O1, {.x = 2048, .y = 400});
  }
  PlaceEmitter(emitter, {.emitDelay = 20});
  PlaceObject(O1, {.x = 2208, .y = 400});
  PlaceEmitter(emitter, {.emitDelay = 20});
  PlaceObject(O1, {.x = 2368, .y = 400});
  PlaceEmitter(emitter, {.emitDelay = 40});
  PlaceObject(O2, {.x = 1776, .y = 304});
  PlaceEmitter(emitter, {.emitDelay = 60});
  PlaceObject(O2, {.x = 2128, .y = 304});
  PlaceEmitter(emitter, {.emitDelay = 90});
  PlaceObject(O2, {.x = 2288, .y = 304});
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 90});
    PlaceObject(O1, {.x = 1840, .y = 400});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 70});
    PlaceObject(O1, {.x = 1712, .y = 400});
  }
}

// Down-firing emitters whose number grows with difficulty, four launchers at y -16, and switch
// blocks at difficulty 0.
void SetupStage1221() {
  using namespace rooms_1200_1292;
  // Third exit 1220.
  SetRoomLimits(640, 1920, 1220, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2900, 1728, 272);
  // Every emitter fires kind 31300 on the same 120-frame rhythm: only its delay differs.
  constexpr ObjectValues emitter = {.emitPeriod = 120, .emitBurst = 80, .emitSpacing = 80, .firedKind = 31300};
  // Emitters number one at difficulties 0 and 1, two at 2, and three at 3.
  PlaceEmitter(emitter, {.emitDelay = 60});
  PlaceObject(O4, {.x = 1648, .y = 48});
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 20});
    PlaceObject(O4, {.x = 1328, .y = 48});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 40});
    PlaceObject(O4, {.x = 1008, .y = 48});
  }
  // A written-out launcher at baseVy 3. Together with the two B3 (1.7) and the one at 3.5, the
  // four launchers sit 160 apart: 1056, 1216, 1376, 1536.
  PlaceBlock({.x = 1056, .y = -16, .shape = 16, .motion = 54, .baseVy = 3, .maxVx = 50, .maxVy = 50,
              .phaseStart = 60});
  PlaceBlock(B3, {.x = 1216, .y = -16});
  PlaceBlock({.x = 1376, .y = -16, .shape = 16, .motion = 54, .baseVy = 3.5f, .maxVx = 50, .maxVy = 50,
              .phaseStart = 60});
  PlaceBlock(B3, {.x = 1536, .y = -16});
  // Four B4 at y 368, 160 apart, placed only at difficulty 0.
  if (difficulty == 0) PlaceBlockAt(B4, {}, {{1136, 368}, {1296, 368}, {1456, 368}, {1616, 368}});
}

// Two ring switches, rows of belts running left, and a few plain blocks. No enemies.
void SetupStage1230() {
  using namespace rooms_1200_1292;
  // Third exit 1231, which names 1230 in its fourth slot.
  SetRoomLimits(640, 1920, 1231, 0, 0, 0);
  BeginStage();
  PlacePickup(6, 1216, 32);
  // O5 twice at y 390, 624 apart.
  PlaceObjectAt(O5, {}, {{1696, 390}, {1072, 390}});
  // Five B5 at y 64 and seven faster B6 at y 160. Each row is spaced 128 apart.
  PlaceBlockAt(B5, {}, {{928, 64}, {1056, 64}, {1184, 64}, {1312, 64}, {1440, 64}});
  PlaceBlockAt(B6, {}, {{912, 160}, {1040, 160}, {1168, 160}, {1296, 160}, {1424, 160}, {1552, 160}, {1680, 160}});
  // A belt at -2, slower than B5 and B6.
  PlaceBlock({.x = 1792, .y = 256, .shape = 5, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .beltSpeed = -2});
  // Shape 23 here and shape 20 below, the only uses of those shapes in this file.
  PlaceBlock({.x = 1536, .y = 0, .shape = 23, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f});
  PlaceBlock(B4, {.x = 832, .y = 176});
  PlaceBlock({.x = 1824, .y = 208, .shape = 20, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f});
}

// Three treasures and two pickups in one row at y 336.
void SetupStage1231() {
  // Fourth exit 1230.
  SetRoomLimits(640, 640, 0, 1230, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 864, 336);
  PlaceTreasure(1, 13, 1000, 800, 336);
  PlaceTreasure(2, 13, 2000, 736, 336);
  PlacePickup(11, 928, 336);
  PlacePickup(2, 992, 336);
  // This room places nothing else.
}

// Its kind-121 guard (and, from difficulty 1, the kind-131 one) waits only
// for a player who starts left of x 1280; the room's doors and its right
// edge all lie beyond it.
void SetupStage1240() {
  using namespace rooms_1200_1292;
  // The limits start at 0, as in 1170 and 1180. Fourth exit 1241.
  SetRoomLimits(0, 1920, 0, 1241, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1210, 768, 176);
  PlaceTreasure(1, 12, 255, 1776, 176);
  PlaceEnemy(E7, {.x = 752, .y = 96});
  PlaceEnemy({.x = 960, .y = 32, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = -3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.028f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy({.x = 1280, .y = 80, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy(E8, {.x = 1712, .y = 32});
  PlaceEnemy({.x = 2064, .y = 80, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  // Both guards read player 1's x after BeginStage. A player at x 1000 gets the kind-121 enemy at
  // every difficulty and the kind-131 one from difficulty 1; a player at x 1500 gets neither.
  if (players[0].header.x < 1280) {
    PlaceEnemy({.x = 1536, .y = 144, .kind = 121, .animDivisor = 6, .aiClass = 27, .hitPoints = 500, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 3, .bulletKind = 23803});
    // count is difficulty + 4: 4, 5, 6 and 7 shots over 180 degrees at angle 40, with angularVel
    // 3.
    GivePattern({.patternKind = 2, .count = difficulty + 4, .spreadDeg = 180, .onFrames = 60, .cycle = 180,
                 .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 5, .angleDeg = 40, .speedAccel = -0.05f,
                 .angularVel = 3, .accelTime = 20, .firstFrame = 50});
  }
  if (difficulty >= 1 && players[0].header.x < 1280)
    PlaceEnemy({.x = 2000, .y = 144, .kind = 131, .variant = 1, .animDivisor = 6, .aiClass = 8, .hitPoints = 600,
                .solid = 1, .xSpeed = 3, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.6f, .edgeRule = 3});
  if (difficulty >= 1) {
    // E9 with S1 from difficulty 1, and a second E9 at x 1424 from difficulty 2.
    PlaceEnemy(E9, {.x = 560, .y = 256});
    GivePattern(S1);
  }
  if (difficulty >= 1) {
    PlaceEnemy({.x = 2272, .y = 240, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30503});
    // cycle2 2, spreadDeg 70 and angle 90, against cycle2 10, spreadDeg 30 and angle 70 in the
    // matching pattern of room 1201.
    GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 70, .onFrames = 30, .cycle = 120, .period2 = 1,
                 .cycle2 = 2, .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 90, .speedAccel = -0.03f,
                 .yAccel = 0.1f, .accelTime = 70});
  }
  if (difficulty >= 2) {
    PlaceEnemy(E9, {.x = 1424, .y = 224});
    GivePattern(S1);
  }
}

// A switch block waits on the right for a player who came in past x 2368,
// which only the right edge's arrival does.
void SetupStage1241() {
  using namespace rooms_1200_1292;
  // Third exit 1240, whose fourth slot names 1241.
  SetRoomLimits(640, 2560, 1240, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1550, 960, 272);
  PlaceTreasure(1, 13, 2550, 2400, 272);
  // A player at x 3000 gets this block. A player at x 700 does not.
  if (players[0].header.x > 2368) PlaceBlock(B1, {.x = 2432, .y = 336});
  if (difficulty >= 1) {
    PlaceEnemy({.x = 1088, .y = 304, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 18, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25102});
    GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 360, .onFrames = 40, .cycle = 120, .period2 = 10,
                 .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 6, .speedAccel = -0.05f, .spin = 3,
                 .accelTime = 40});
  }
  if (difficulty >= 1) {
    PlaceEnemy({.x = 1568, .y = 304, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25102});
    GivePattern(S3);
  }
  // The same enemy and pattern as room 1190's kind-27 flyer, placed at x 2064, y 96.
  PlaceEnemy({.x = 2064, .y = 96, .kind = 27, .variant = 1, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.021f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 11503});
  GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 90, .onFrames = 60, .cycle = 180, .period2 = 1,
               .cycle2 = ByDifficulty(10, 4, 3, 2), .interval = 1, .speed = 4, .angleDeg = 90, .yAccel = 0.1f,
               .accelTime = 80});
  // E10, E11, E7 and E8 are placed at every difficulty. E10 appears again as a pair at difficulty
  // 3.
  PlaceEnemy(E10, {.x = 1984, .y = 224});
  PlaceEnemy(E11, {.x = 1056, .y = 144});
  PlaceEnemy(E7, {.x = 1296, .y = 224});
  PlaceEnemy({.x = 1664, .y = 176, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.026f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy(E8, {.x = 1888, .y = 224});
  if (difficulty >= 2) {
    // The same enemy and pattern as the difficulty-2 enemy in room 1100.
    PlaceEnemy({.x = 1504, .y = 160, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 31, .hitPoints = 270,
                .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3, .waveAmplitudeY = 1.1f,
                .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2, .waveMode = 50, .edgeRule = 1, .bulletKind = 22500});
    GivePattern({.patternKind = 1, .count = 4 * static_cast<int>(hardLevel) + 2, .spreadDeg = 360, .onFrames = 20,
                 .cycle = 180, .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f,
                 .spin = 3, .accelTime = 40, .firstFrame = 30});
  }
  if (difficulty == 3) PlaceEnemyAt(E10, {}, {{864, 224}, {1344, 288}});
}

// Three bobbing switch blocks, with left-firing emitters from difficulty 2.
void SetupStage1250() {
  using namespace rooms_1200_1292;
  // Fifth exit 1251, which names 1250 in its sixth slot.
  SetRoomLimits(640, 640, 0, 0, 1251, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1216, 80);
  // Period 160, burst 20, spacing 20 and fired speed 6. The two emitters here are 80 apart in
  // delay, half of the 160 period.
  constexpr ObjectValues emitter = {.emitPeriod = 160, .emitBurst = 20, .emitSpacing = 20, .firedSpeed = 6,
                                    .firedKind = 30700};
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 0});
    PlaceObject(O6, {.x = 1264, .y = 352});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 80});
    PlaceObject(O6, {.x = 1264, .y = 224});
  }
  // Vertical amplitudes 5, -7 and 10. The last block also uses phaseSpeed 0.15 against 0.1.
  PlaceBlock({.x = 800, .y = 336, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 5,
              .phaseSpeed = 0.1f, .frame = 1});
  PlaceBlock({.x = 912, .y = 368, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = -7,
              .phaseSpeed = 0.1f, .frame = 1});
  PlaceBlock({.x = 1024, .y = 144, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 10,
              .phaseSpeed = 0.15f, .frame = 1});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{880, 400}, {1008, 400}});
}

// A room with three exits, right-firing emitters at x 656, and two motion-11 blocks.
void SetupStage1251() {
  using namespace rooms_1200_1292;
  // Fourth exit 1252, fifth 1253 and sixth 1250. They name 1251 in their third, sixth and fifth
  // slots respectively.
  SetRoomLimits(640, 640, 0, 1252, 1253, 1250);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1168, 400);
  constexpr ObjectValues emitter = {.emitPeriod = 160, .emitBurst = 20, .emitSpacing = 20, .firedSpeed = 6,
                                    .firedKind = 30700};
  // Emitters number none at difficulty 0, two at 1, three at 2 and four at 3, all at x 656. Their
  // delays 0, 80, 120 and 40 are spaced 40 apart within the 160 period.
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 0});
    PlaceObject(O3, {.x = 656, .y = 336});
  }
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 80});
    PlaceObject(O3, {.x = 656, .y = 128});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 120});
    PlaceObject(O3, {.x = 656, .y = 240});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 40});
    PlaceObject(O3, {.x = 656, .y = 64});
  }
  // Motion 11 like room 1130's block at x 2400, here with accelY 0.3, overlay 31 and delays of 120
  // and 80.
  PlaceBlock({.x = 832, .y = 416, .shape = 16, .motion = 11, .baseVy = -2, .maxVx = 11.1f, .maxVy = 11.1f,
              .accelY = 0.3f, .overlay = 31, .delay = 120});
  PlaceBlock({.x = 768, .y = 96, .shape = 16, .motion = 11, .baseVx = 2, .maxVx = 11.1f, .maxVy = 11.1f,
              .accelY = 0.3f, .overlay = 31, .delay = 80});
}

// Ten blocks that come and go in a 240-frame round, a few frames apart.
void SetupStage1252() {
  using namespace rooms_1200_1292;
  // Third exit 1251.
  SetRoomLimits(640, 640, 1251, 0, 0, 0);
  BeginStage();
  PlacePickup(7, 1216, 80);
  PlaceBlock(B7, {.x = 768, .y = 320});
  // All ten blocks use cycleLength 240 and visibleLength 60. Phases fall 230, 220, 210 along y
  // 320; 150, 140, 130 at y 224; 80, 70, 60 at y 128; then 10 for the lone block at x 1008.
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 230});
  PlaceBlock(B7, {.x = 800, .y = 320});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 220});
  PlaceBlock(B7, {.x = 832, .y = 320});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 210});
  PlaceBlock(B7, {.x = 736, .y = 224});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 150});
  PlaceBlock(B7, {.x = 704, .y = 224});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 140});
  PlaceBlock(B7, {.x = 672, .y = 224});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 130});
  PlaceBlock(B7, {.x = 768, .y = 128});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 80});
  PlaceBlock(B7, {.x = 800, .y = 128});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 70});
  PlaceBlock(B7, {.x = 832, .y = 128});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 60});
  PlaceBlock(B7, {.x = 1008, .y = 128});
  GiveCycle({.cycleMode = 1, .cycleLength = 240, .visibleLength = 60, .cyclePhase = 10});
  // Placed only at difficulty 0.
  if (difficulty == 0) PlaceBlock(B1, {.x = 752, .y = 448});
}

// Six cycling B7 in two columns and a switch block placed only at difficulty 0.
void SetupStage1253() {
  using namespace rooms_1200_1292;
  // Sixth exit 1251.
  SetRoomLimits(640, 640, 0, 0, 0, 1251);
  BeginStage();
  PlacePickup(5, 1216, 64);
  PlaceBlock(B7, {.x = 1216, .y = 320});
  // cycleLength 120 and visibleLength 60, with phases 100, 60 and 20 in each column. The x 1216
  // column and the slanting column at x 928, 880 and 832 share phases rank for rank.
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 60, .cyclePhase = 100});
  PlaceBlock(B7, {.x = 1216, .y = 224});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 60, .cyclePhase = 60});
  PlaceBlock(B7, {.x = 1216, .y = 128});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 60, .cyclePhase = 20});
  PlaceBlock(B7, {.x = 928, .y = 352});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 60, .cyclePhase = 100});
  PlaceBlock(B7, {.x = 880, .y = 256});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 60, .cyclePhase = 60});
  PlaceBlock(B7, {.x = 832, .y = 160});
  GiveCycle({.cycleMode = 1, .cycleLength = 120, .visibleLength = 60, .cyclePhase = 20});
  if (difficulty == 0) PlaceBlock(B1, {.x = 1120, .y = 448});
}

// A dark room with walkers, shooters added from difficulty 1 and 2, and a switch block placed only
// at difficulty 0.
void SetupStage1260() {
  using namespace rooms_1200_1292;
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 2000, 1312, 368);
  PlaceTreasure(1, 12, 111, 1712, 368);
  PlaceTreasure(2, 13, 1111, 2032, 368);
  PlacePickup(5, 2272, 80);
  if (difficulty == 0) PlaceBlock(B4, {.x = 1632, .y = 400});
  // An E12 pair at y 352. One more E12 is placed last.
  PlaceEnemyAt(E12, {}, {{928, 352}, {1088, 352}});
  if (difficulty >= 1) {
    PlaceEnemy({.x = 2048, .y = 176, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 17, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25102});
    GivePattern(S3);
  }
  PlaceEnemy({.x = 1920, .y = 272, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 17, .hitPoints = 200,
              .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25102});
  GivePattern(S2);
  if (difficulty >= 1) {
    PlaceEnemy({.x = 1600, .y = 272, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 400,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 22500});
    // Room 1130's pattern with expiry count 1 and expiry shot 22500. In room 1130 the expiry count
    // reads hardLevel and the expiry spread is 120.
    GivePattern({.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
                 .cycle2 = 20, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .spin = 3,
                 .accelTime = 40, .firstFrame = 50, .expiryKind = 2, .expiryCount = 1, .expiryCycle = 100,
                 .expirySpeed = 4, .expiryAccelTime = 40, .expiryShotType = 22500});
  }
  if (difficulty >= 2) {
    PlaceEnemy({.x = 1248, .y = 336, .kind = 5, .variant = 3, .animDivisor = 6, .aiClass = 1, .hitPoints = 400,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 30501});
    // patternKind 11 with param1 4, param2 0.2 and speed 8 * difficultyFactor. Room 1112 uses kind
    // 11 with param1 3.
    GivePattern({.patternKind = 11, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .param1 = 4, .param2 = 0.2f, .speed = 8 * difficultyFactor,
                 .angleDeg = 45, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70});
  }
  PlaceEnemy(E12, {.x = 1504, .y = 288});
}

// No exits. Eight E3 at y 384, with flyers above.
void SetupStage1270() {
  using namespace rooms_1200_1292;
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 777, 1024, 400);
  PlaceTreasure(1, 12, 333, 2240, 400);
  // Four pairs 32 apart. The list keeps the room's order, with x 1360 before 1328.
  PlaceEnemyAt(E3, {},
               {{1360, 384}, {1328, 384}, {1088, 384}, {1120, 384}, {1744, 384}, {1776, 384}, {2016, 384},
                {2048, 384}});
  PlaceEnemy(E11, {.x = 1392, .y = 208});
  PlaceEnemy(E8, {.x = 1168, .y = 256});
  PlaceEnemy({.x = 928, .y = 192, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300, .maxXSpeed = 111.1f,
              .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.022f,
              .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  // E7's shape of values with waveAmplitudeX -3.4 and phase speed 0.022.
  PlaceEnemy({.x = 1632, .y = 240, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = -3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.022f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy({.x = 1904, .y = 192, .kind = 23, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
              .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.4f, .waveAmplitudeY = 1.1f,
              .wavePhaseSpeed = 0.027f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1});
  PlaceEnemy(E7, {.x = 2240, .y = 208});
}

// Springs, emitters from difficulty 1, bobbing and swaying blocks, shooters and walkers.
void SetupStage1280() {
  using namespace rooms_1200_1292;
  // Fifth exit 1281, which names 1280 in its sixth slot.
  SetRoomLimits(640, 2560, 0, 0, 1281, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 2096, 304);
  PlaceTreasure(1, 13, 1000, 2032, 224);
  PlaceTreasure(2, 13, 2000, 1568, 304);
  PlaceObjectAt(O7, {}, {{1360, 320}, {1168, 320}, {976, 320}});
  // Period 100, burst 60 and spacing 20. Difficulty 3 overrides the spacing to 30 for its one
  // emitter.
  constexpr ObjectValues emitter = {.emitPeriod = 100, .emitBurst = 60, .emitSpacing = 20, .firedSpeed = 6,
                                    .firedKind = 30700};
  // Emitters on the row at y 400 number none at difficulty 0, three at 1, four at 2 and five at 3.
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 0});
    PlaceObject(O1, {.x = 1440, .y = 400});
  }
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 40});
    PlaceObject(O1, {.x = 1264, .y = 400});
  }
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 80});
    PlaceObject(O1, {.x = 1072, .y = 400});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 0});
    PlaceObject(O1, {.x = 880, .y = 400});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitSpacing = 30, .emitDelay = 0});
    PlaceObject(O1, {.x = 944, .y = 400});
  }
  PlaceBlock(B2, {.x = 2064, .y = 332});
  // Shape 16 swaying on amplitudeX 2 at phaseSpeed 0.05.
  PlaceBlock({.x = 848, .y = 160, .shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
              .phaseSpeed = 0.05f});
  // The uneven points are the room's own.
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1201, 349}, {1009, 348}});
  if (difficulty >= 1) {
    PlaceEnemy({.x = 2176, .y = 112, .kind = 4, .variant = 3, .animDivisor = 6, .aiClass = 18, .hitPoints = 300,
                .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f, .edgeRule = 1, .bulletKind = 25100});
    GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 360, .onFrames = 40, .cycle = 120, .period2 = 10,
                 .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 6, .speedAccel = -0.05f, .spin = 3,
                 .accelTime = 40, .firstFrame = 120});
  }
  // The E4() pair at y 208 and the E6 pair at y 112 share the point x 2080.
  PlaceEnemyAt(E4(), {}, {{2224, 208}, {2080, 208}});
  PlaceEnemyAt(E6, {}, {{2080, 112}, {2016, 112}});
  // E11 at x 2720, further right than any other placement in this file.
  PlaceEnemy(E11, {.x = 2720, .y = 192});
}

// Blocks that shuttle back and forth, pausing at each end.
void SetupStage1281() {
  using namespace rooms_1200_1292;
  // Sixth exit 1280.
  SetRoomLimits(640, 1920, 0, 0, 0, 1280);
  BeginStage();
  PlaceTreasure(0, 12, 970, 1472, 336);
  PlaceTreasure(1, 13, 3750, 1568, 336);
  PlaceTreasure(2, 14, 10000, 2400, 336);
  PlaceTreasure(3, 12, 830, 736, 240);
  constexpr ObjectValues emitter = {.emitPeriod = 100, .emitBurst = 60, .emitSpacing = 20, .firedSpeed = 6,
                                    .firedKind = 30700};
  // Down-firing emitters at y 112: two from difficulty 2 and four at difficulty 3, with delays 0,
  // 20, 40 and 60.
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 0});
    PlaceObject(O2, {.x = 1648, .y = 112});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 20});
    PlaceObject(O2, {.x = 2224, .y = 112});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 40});
    PlaceObject(O2, {.x = 2000, .y = 112});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitDelay = 60});
    PlaceObject(O2, {.x = 1840, .y = 112});
  }
  // Every block in this group uses motion 16 with phaseStart 100 and its own baseVx, baseVy, maxVx
  // and maxVy. Three use shape 1 and four keep the default shape.
  PlaceBlock({.x = 1024, .y = 384, .shape = 1, .motion = 16, .baseVx = 1.4f, .baseVy = 0.5f, .maxVx = 62,
              .maxVy = 40, .phaseStart = 100});
  PlaceBlock({.x = 1216, .y = 352, .shape = 1, .motion = 16, .baseVx = 1.6f, .baseVy = 0.7f, .maxVx = 55,
              .maxVy = 40, .phaseStart = 100});
  PlaceBlock({.x = 1696, .y = 320, .motion = 16, .baseVx = 1.5f, .baseVy = 0.7f, .maxVx = 66, .maxVy = 45,
              .phaseStart = 100});
  PlaceBlock({.x = 1856, .y = 304, .motion = 16, .baseVx = 1.6f, .baseVy = 0.9f, .maxVx = 47, .maxVy = 34,
              .phaseStart = 100});
  PlaceBlock({.x = 2016, .y = 288, .motion = 16, .baseVx = 1.4f, .baseVy = 1.1f, .maxVx = 62, .maxVy = 31,
              .phaseStart = 100});
  // The only block here with no baseVx.
  PlaceBlock({.x = 2176, .y = 272, .motion = 16, .baseVy = 1.5f, .maxVx = 11, .maxVy = 51, .phaseStart = 100});
  // The only block here with a negative baseVx, -3.
  PlaceBlock({.x = 2368, .y = 352, .shape = 1, .motion = 16, .baseVx = -3, .baseVy = 1.5f, .maxVx = 30, .maxVy = 20,
              .phaseStart = 100});
  PlaceBlock(B2, {.x = 704, .y = 272});
  if (difficulty == 0) PlaceBlockAt(B1, {}, {{1600, 448}, {1728, 448}, {1856, 448}, {1984, 448}, {2112, 448}});
}

// Its three shooters wait only for a player who starts left of x 1920: the
// door does, the way back from the boss does not.
void SetupStage1290() {
  using namespace rooms_1200_1292;
  // Fourth exit 1291.
  SetRoomLimits(640, 1920, 0, 1291, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1360, 368);
  PlaceTreasure(1, 13, 3000, 1760, 336);
  PlacePickup(2, 1312, 368);
  PlacePickup(11, 2432, 368);
  // Same settings as rooms 1280 and 1281: period 100, burst 60 and spacing 20.
  constexpr ObjectValues emitter = {.emitPeriod = 100, .emitBurst = 60, .emitSpacing = 20, .firedSpeed = 6,
                                    .firedKind = 30700};
  // Emitters number one at difficulty 0, three at 1, five at 2 and eight at 3. The three
  // difficulty-3 emitters override the burst to 20.
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 0});
    PlaceObject(O1, {.x = 1632, .y = 464});
  }
  if (difficulty >= 1) {
    PlaceEmitter(emitter, {.emitDelay = 20});
    PlaceObject(O1, {.x = 1888, .y = 464});
  }
  PlaceEmitter(emitter, {.emitDelay = 40});
  PlaceObject(O1, {.x = 2144, .y = 464});
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 60});
    PlaceObject(O1, {.x = 1408, .y = 464});
  }
  if (difficulty >= 2) {
    PlaceEmitter(emitter, {.emitDelay = 60});
    PlaceObject(O1, {.x = 2368, .y = 464});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitBurst = 20, .emitDelay = 80});
    PlaceObject(O1, {.x = 1760, .y = 464});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitBurst = 20, .emitDelay = 30});
    PlaceObject(O1, {.x = 2016, .y = 464});
  }
  if (difficulty == 3) {
    PlaceEmitter(emitter, {.emitBurst = 20, .emitDelay = 10});
    PlaceObject(O1, {.x = 2256, .y = 464});
  }
  // B8's values with phaseSpeed 0.05. The next block is B9's values with the same change.
  PlaceBlock({.x = 896, .y = 352, .shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 2,
              .phaseSpeed = 0.05f, .frame = 4});
  PlaceBlock({.x = 1120, .y = 352, .shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = -2,
              .phaseSpeed = 0.05f, .frame = 4});
  PlaceBlock(B8, {.x = 1472, .y = 352});
  PlaceBlock(B9, {.x = 1728, .y = 352});
  PlaceBlock(B8, {.x = 1984, .y = 352});
  PlaceBlock(B9, {.x = 2240, .y = 352});
  // Read once after BeginStage and shared by all three guards, so the three shooters appear
  // together or not at all. A player at x 1000 gets all three; one at x 2000 gets none.
  const bool fromLeft = players[0].header.x < 1920;
  if (fromLeft) {
    PlaceEnemy({.x = 1152, .y = 80, .kind = 8, .animDivisor = 6, .aiClass = 31, .hitPoints = 200, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .waveAmplitudeY = 0.3f, .wavePhaseSpeed = 0.024f, .edgeRule = 1,
                .bulletKind = 31503});
    // First frames of 110, 220 and 340 stagger the three shooters. Room 1111 uses 170, 120 and 70
    // for the same kinds.
    GivePattern({.patternKind = 3, .count = ByDifficulty(1, 1, 1, 2), .spreadDeg = 360, .onFrames = 60,
                 .cycle = 180, .period2 = 1, .cycle2 = ByDifficulty(60, 15, 15, 15), .interval = 1,
                 .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .accelTime = 40, .firstFrame = 110,
                 .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20, .expiryCycle = 100, .expirySpeed = 5,
                 .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31503});
  }
  if (fromLeft) {
    PlaceEnemy({.x = 1232, .y = 144, .kind = 96, .animDivisor = 6, .aiClass = 31, .hitPoints = 200, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .waveAmplitudeY = 0.3f, .wavePhaseSpeed = 0.022f, .edgeRule = 1,
                .bulletKind = 31703});
    GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 20, .onFrames = 60, .cycle = 360, .period2 = 1,
                 .cycle2 = 60, .interval = 1,
                 .speed = ByDifficulty(4 * difficultyFactor, 5 * difficultyFactor, 5 * difficultyFactor,
                                       5 * difficultyFactor),
                 .speedAccel = -0.05f, .accelTime = 40, .firstFrame = 220});
  }
  if (fromLeft) {
    PlaceEnemy({.x = 1136, .y = 224, .kind = 9, .animDivisor = 6, .aiClass = 31, .hitPoints = 200, .solid = 1,
                .maxXSpeed = 60, .maxYSpeed = 11, .waveAmplitudeY = 0.3f, .wavePhaseSpeed = 0.02f, .edgeRule = 1,
                .bulletKind = 31603});
    GivePattern({.patternKind = 2, .count = ByDifficulty(3, 9, 11, 13), .spreadDeg = 360, .onFrames = 60,
                 .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1,
                 .speed = ByDifficulty(3.5f * difficultyFactor, 6 * difficultyFactor, 6 * difficultyFactor,
                                       6 * difficultyFactor),
                 .speedAccel = ByDifficulty(-0.05f, -0.1f, -0.1f, -0.1f), .accelTime = 40, .firstFrame = 340});
  }
}

void SetupStage1291() {
  // Argument 9, where room 1131 passes 7.
  ApplyBossRoomRule(9);
  // Third exit 1290 and fourth exit 1292.
  SetRoomLimits(640, 640, 1290, 1292, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_HARVEO, .hitPoints = 4800, .yAccel = 0.3f};
  // BOSS sets only y, kind, 4800 hit points and yAccel 0.3, with no maxYSpeed or edgeRule, unlike
  // room 1131's.
  PlaceBoss(BOSS);
}

void SetupStage1292() {
  // The only exit is the third, back to 1291.
  SetRoomLimits(640, 1280, 1291, 0, 0, 0);
  BeginStage();
  // This room places nothing else.
}
