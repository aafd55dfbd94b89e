// Rooms of areas 28 to 34: stages 280 to 342.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
//
// Where a room gives a group only its count and x range, the exact points are
// ours, fitted to the placeholder maps: walkers just above the floor row
// (they settle on it), rollers the same, fliers in open air; commented where
// they are made.
#include "common/run_values.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

namespace {

// The enemies' motion profiles: walkers, rollers, fliers (their wave given
// per line or by a named wave) and homers.
constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
// R doubles G's top horizontal speed (120 against 60), animates on a divisor of 8 instead of 6 and
// uses edge rule 3. Its vertical limit and fall acceleration match G's.
constexpr EnemyValues R = {.animDivisor = 8, .solid = 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 3};
// F sets no solid flag and no vertical acceleration, unlike G and R. Its wave comes from W1, W2 or
// W3, or from wave fields written on the placing line itself.
constexpr EnemyValues F = {.animDivisor = 6, .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveMode = 50, .edgeRule = 1};
// H starts with a small speed of its own (0.7 across, 0.3 down) and allows a vertical speed up to
// 100, far above the 11 of the other three profiles.
constexpr EnemyValues H = {.animDivisor = 8, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60, .maxYSpeed = 100,
                           .edgeRule = 4};

// The three recurring flier waves; they grow with the hard level, so they are
// made where the room is set up.
EnemyValues W1() {
  // Amplitude and phase speed both scale with hardLevel + 1. At hardLevel 0 this gives -2.1 and
  // 0.006; at hardLevel 2 it gives -6.3 and 0.018.
  return {.waveAmplitudeX = 0, .waveAmplitudeY = -2.1f * (hardLevel + 1), .wavePhaseSpeed = 0.006f * (hardLevel + 1),
          .wavePhaseStart = 1};
}
// W2 differs from W1 only by a smaller amplitude factor (2.0) and a faster phase (0.007). Rooms
// place a W1 flier and a W2 flier a short way apart, so their different phase speeds keep them
// from moving in step.
EnemyValues W2() {
  return {.waveAmplitudeX = 0, .waveAmplitudeY = -2.0f * (hardLevel + 1), .wavePhaseSpeed = 0.007f * (hardLevel + 1),
          .wavePhaseStart = 1};
}
// W3's amplitude is positive (1.7 per level step) where W1 and W2 are negative. Every shown use
// pairs it with variant 1 and a three-bullet spread.
EnemyValues W3() {
  return {.waveAmplitudeX = 0, .waveAmplitudeY = 1.7f * (hardLevel + 1), .wavePhaseSpeed = 0.005f * (hardLevel + 1),
          .wavePhaseStart = 1};
}

// The two recurring patterns: Pa, one aimed bullet every 180 frames from its
// first frame; Pb, one aimed bullet every 120 frames at the line's speed.
constexpr PatternValues Pa = {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180,
                              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3};
// Pb differs from Pa in its cycle (120 against 180) and spreadDeg 120, and it sets no speed. Every
// shown use supplies speed 4 and firstFrame 0, through Over or GivePattern.
constexpr PatternValues Pb = {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                              .period2 = 1, .cycle2 = 60, .interval = 1};

// A block of a blinking run: still, shown for its visible length out of every
// 180 frames from its phase.
constexpr BlockValues BLINK = {.shape = 0, .motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.01f, .frame = 2,
                               .cycleMode = 1, .cycleLength = 180, .cycleValue = 0.0f};

// The launchers that drop and raise one-way platforms in stages 290 to 292.
constexpr BlockValues PLATFORM_LAUNCHER = {.shape = 16, .motion = 54, .maxVx = 50, .maxVy = 50, .phaseSpeed = 1,
                                           .frame = 2};

// The ring of four blocks that circle one centre: two sway, two orbit.
constexpr BlockValues RING_BLOCK = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 7, .phaseSpeed = 0.02f,
                                    .frame = 1};

}  // namespace

// Room 280 names 281 in its fifth limit argument and 281 names 280 in its sixth. Across this file
// the third and fourth arguments pair the same way, and a zero leaves that side without a link.
void SetupStage0280() {
  SetRoomLimits(0, 1920, 0, 0, 281, 0);
  BeginStage();
  // The first PlaceTreasure argument counts up from 0 within each room, here 0 to 2.
  PlaceTreasure(0, 12, 105, 672, 256);
  PlaceTreasure(1, 12, 210, 2368, 320);
  PlaceTreasure(2, 13, 1050, 2464, 320);
  // Five launchers of rising platforms; positions ours: x 1216-2112, 224 apart.
  constexpr BlockValues LAUNCHER = {.y = 480, .shape = 1, .motion = 60, .baseVy = -3, .amplitudeY = 16,
                                    .phaseSpeed = 16, .frame = 2};
  // The five launchers stand 224 apart in x. Each keeps its visible length 62 frames shorter than
  // its cycle: 180 and 118, 170 and 108, 150 and 88.
  PlaceBlock(LAUNCHER, {.x = 1216, .maxVx = 80, .maxVy = 80, .phaseStart = 160, .cycleMode = 2, .cycleLength = 180,
                        .visibleLength = 118, .cyclePhase = 0, .cycleValue = 0.0f});
  PlaceBlock(LAUNCHER, {.x = 1440, .maxVx = 70, .maxVy = 70, .phaseStart = 160, .cycleMode = 2, .cycleLength = 170,
                        .visibleLength = 108, .cyclePhase = 0, .cycleValue = 80.0f});
  // The third and fourth launchers are alike except for cycleValue, 0 against 50.
  PlaceBlock(LAUNCHER, {.x = 1664, .maxVx = 50, .maxVy = 50, .phaseStart = 100, .cycleMode = 2, .cycleLength = 150,
                        .visibleLength = 88, .cyclePhase = 0, .cycleValue = 0.0f});
  PlaceBlock(LAUNCHER, {.x = 1888, .maxVx = 50, .maxVy = 50, .phaseStart = 100, .cycleMode = 2, .cycleLength = 150,
                        .visibleLength = 88, .cyclePhase = 0, .cycleValue = 50.0f});
  // The last launcher gives baseVy -3.7 and phaseSpeed 18 where LAUNCHER has -3 and 16. It uses
  // the same 180-frame cycle as the first.
  PlaceBlock(LAUNCHER, {.x = 2112, .baseVy = -3.7f, .maxVx = 80, .maxVy = 80, .phaseSpeed = 18, .phaseStart = 180,
                        .cycleMode = 2, .cycleLength = 180, .visibleLength = 118, .cyclePhase = 0,
                        .cycleValue = 0.0f});
  // positions ours: 4 across x 1024-1120
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{1024, 416}, {1056, 416},
                                                                                        {1088, 416}, {1120, 416}});
  // The number of fliers rises with difficulty: one at difficulty 0 (x 528), three at 1, five at 2
  // and six at 3. This W3 spreader is the only one gated on difficulty 3.
  if (difficulty == 3)
    PlaceEnemy(Over(F, W3()), {.x = 464, .y = 256, .kind = 4, .variant = 1, .aiClass = 31, .hitPoints = 70,
                               .bulletKind = 11500},
               {.patternKind = 2, .count = 3, .spreadDeg = 90, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 40});
  // These walker values match GUARD in stage 291 and the first walker of stage 300, written out in
  // full: kind 4, variant 4, aiClass 5, xSpeed 2, stunRule 10, with 500 hit points.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1120, .y = 400, .kind = 4, .variant = 4, .aiClass = 5, .hitPoints = 500, .xSpeed = 2,
                   .stunRule = 10});
  PlaceEnemy(Over(F, W1()), {.x = 528, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 40}));
  if (difficulty >= 2)
    PlaceEnemy(Over(F, W3()), {.x = 1424, .y = 256, .kind = 4, .variant = 1, .aiClass = 31, .hitPoints = 70,
                               .bulletKind = 11500},
               {.patternKind = 2, .count = 3, .spreadDeg = 80, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 40});
  // One PlaceEnemyAt call makes a flier at each listed point, 1696 and 2384, with the same values
  // and Pa timing.
  if (difficulty >= 1)
    PlaceEnemyAt(Over(F, W1()), {.kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
                 {{1696, 224}, {2384, 224}}, Over(Pa, {.firstFrame = 40}));
  // The three W3 spreaders use spreads of 90, 80 and 120 degrees at x 464, 1424 and 2320. All of
  // them first fire at frame 40.
  if (difficulty >= 2)
    PlaceEnemy(Over(F, W3()), {.x = 2320, .y = 256, .kind = 4, .variant = 1, .aiClass = 31, .hitPoints = 70,
                               .bulletKind = 11500},
               {.patternKind = 2, .count = 3, .spreadDeg = 120, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 40});
  // This lone roller keeps R's default xSpeed, unlike the group of four whose xSpeed is hardLevel
  // + 1.
  PlaceEnemy(R, {.x = 1952, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70});
}

// Room 281 links back to 280 through its sixth argument and on to 282 through its fourth.
void SetupStage0281() {
  SetRoomLimits(0, 1920, 0, 282, 0, 280);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1056, 96);
  PlaceTreasure(1, 12, 500, 1216, 352);
  PlaceTreasure(2, 12, 15, 2144, 384);
  PlacePickup(7, 928, 176);
  // Its ring's speed is the same after the bullet speed factor at every
  // difficulty.
  PlaceEnemy(F, {.x = 1968, .y = 192, .kind = 130, .aiClass = 31, .hitPoints = 500, .waveAmplitudeX = 2.4f,
                 .waveAmplitudeY = 1.5f, .wavePhaseSpeed = 0.013f, .wavePhaseStart = 2, .bulletKind = 11500},
             {.patternKind = 1, .count = 4 * difficulty + 8, .spreadDeg = 360, .onFrames = 40, .cycle = 80,
              .period2 = 1, .cycle2 = 40, .interval = 1, .speed = 7 * difficultyFactor, .speedAccel = -0.23f,
              .accelTime = 17, .firstFrame = 100});
  PlaceEnemy(R, {.x = 1344, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70});
  // positions ours: 4 across x 2208-2304
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 5, .hitPoints = 70, .xSpeed = hardLevel + 1, .edgeRule = 1},
               {{2208, 416}, {2240, 416}, {2272, 416}, {2304, 416}});
  // Only from difficulty 2. Count equals hardLevel, so hardLevel 1 gives one bullet per burst and
  // hardLevel 2 gives two; variant is hardLevel + 2.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 2208, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 18, .hitPoints = 300,
                   .bulletKind = 30503},
               {.patternKind = 3, .count = hardLevel, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70, .speedAccel = -0.03f,
                .yAccel = 0.1f, .accelTime = 70, .firstFrame = 70});
}

// Room 282 sits between 281 and 283 and holds one treasure and blinking blocks, with no enemies.
void SetupStage0282() {
  SetRoomLimits(640, 2560, 281, 0, 0, 283);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1280, 416);
  // The blinking run: each block shows for 90 of every 180 frames, one after
  // another along the run.
  PlaceBlock(BLINK, {.x = 864, .y = 320, .visibleLength = 90, .cyclePhase = 179});
  // The first five phases fall by 40 from block to block (179, 140, 100, 60, 20). With the shared
  // 180-frame cycle, neighbouring blocks' shown spans are offset by 40 frames.
  PlaceBlock(BLINK, {.x = 960, .y = 256, .visibleLength = 90, .cyclePhase = 140});
  PlaceBlock(BLINK, {.x = 896, .y = 160, .visibleLength = 90, .cyclePhase = 100});
  PlaceBlock(BLINK, {.x = 1024, .y = 128, .visibleLength = 90, .cyclePhase = 60});
  PlaceBlock(BLINK, {.x = 1152, .y = 160, .visibleLength = 90, .cyclePhase = 20});
  // From here the phases restart at 170 and fall by 50 within each group: 170 and 120 at 1440 and
  // 1536, the same at 1792 and 1920, then 170, 120 and 70 for the last three.
  PlaceBlock(BLINK, {.x = 1440, .y = 224, .visibleLength = 90, .cyclePhase = 170});
  PlaceBlock(BLINK, {.x = 1536, .y = 256, .visibleLength = 90, .cyclePhase = 120});
  PlaceBlock(BLINK, {.x = 1792, .y = 288, .visibleLength = 90, .cyclePhase = 170});
  PlaceBlock(BLINK, {.x = 1920, .y = 320, .visibleLength = 90, .cyclePhase = 120});
  PlaceBlock(BLINK, {.x = 2144, .y = 320, .visibleLength = 90, .cyclePhase = 170});
  PlaceBlock(BLINK, {.x = 2272, .y = 352, .visibleLength = 90, .cyclePhase = 120});
  PlaceBlock(BLINK, {.x = 2400, .y = 352, .visibleLength = 90, .cyclePhase = 70});
}

// Room 283 ends the chain; its only link is back to 282.
void SetupStage0283() {
  SetRoomLimits(640, 2560, 0, 0, 282, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 736, 256);
  // These three blinking blocks reuse the 170, 120, 70 phases of stage 282's last group, spread
  // out across the room.
  PlaceBlock(BLINK, {.x = 896, .y = 192, .visibleLength = 90, .cyclePhase = 170});
  PlaceBlock(BLINK, {.x = 1888, .y = 288, .visibleLength = 90, .cyclePhase = 120});
  PlaceBlock(BLINK, {.x = 2272, .y = 288, .visibleLength = 90, .cyclePhase = 70});
  // At difficulty 0, two shape-18 blocks stand at x 2160 and 2288, and the empty braces give them
  // no per-block overrides. From difficulty 1 a flier is placed at 2160 instead.
  if (difficulty == 0)
    PlaceBlockAt({.shape = 18, .motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.03f}, {},
                 {{2160, 416}, {2288, 416}});
  // Walker xSpeed is 2 + 0.5 × hardLevel: 2 at hardLevel 0, 3 at hardLevel 2. The walker at 1440
  // exists only from difficulty 1; the one at 1504 is always placed.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1440, .y = 400, .kind = 4, .variant = 1, .aiClass = 6, .hitPoints = 200,
                   .xSpeed = 2 + 0.5f * hardLevel});
  PlaceEnemy(G, {.x = 1504, .y = 400, .kind = 4, .variant = 1, .aiClass = 6, .hitPoints = 200,
                 .xSpeed = 2 + 0.5f * hardLevel});
  if (difficulty >= 1) {
    // These two fliers write their wave fields on the line and differ only in x and wavePhaseStart
    // (2 and 1). Here Pa first fires at frame 150 rather than the usual 40.
    PlaceEnemy(F, {.x = 1648, .y = 192, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                   .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.026f, .wavePhaseStart = 2, .bulletKind = 11500},
               Over(Pa, {.firstFrame = 150}));
    PlaceEnemy(F, {.x = 2160, .y = 192, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                   .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.026f, .wavePhaseStart = 1, .bulletKind = 11500},
               Over(Pa, {.firstFrame = 150}));
  }
  // onFrames is 20 × hardLevel, so at hardLevel 0 this homer's pattern gets zero open frames. It
  // fires 3 bullets over 120 degrees; the difficulty-3 homer below uses 5 over 180 and variant
  // hardLevel + 3.
  if (difficulty >= 2)
    PlaceEnemy(H, {.x = 1920, .y = 160, .kind = 4, .variant = hardLevel + 2, .aiClass = 34, .hitPoints = 300,
                   .bulletKind = 30500},
               {.patternKind = 2, .count = 3, .spreadDeg = 120, .onFrames = 20 * hardLevel, .cycle = 120,
                .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 5.5f * difficultyFactor,
                .firstFrame = 60});
  if (difficulty == 3)
    PlaceEnemy(H, {.x = 2272, .y = 160, .kind = 4, .variant = hardLevel + 3, .aiClass = 34, .hitPoints = 300,
                   .bulletKind = 30500},
               {.patternKind = 2, .count = 5, .spreadDeg = 180, .onFrames = 20 * hardLevel, .cycle = 120,
                .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 5.5f * difficultyFactor,
                .firstFrame = 60});
  // The W1 flier at 1872 needs difficulty 1; the one at 2336 is always placed.
  if (difficulty >= 1)
    PlaceEnemy(Over(F, W1()), {.x = 1872, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
               Over(Pa, {.firstFrame = 40}));
  PlaceEnemy(Over(F, W1()), {.x = 2336, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 40}));
}

// Room 290 links to 292 and 291. Its launchers start above the top edge (y -32) with a positive
// baseVy, as do the y -32 launchers of stage 292.
void SetupStage0290() {
  SetRoomLimits(0, 1920, 0, 292, 291, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 960, 128);
  PlaceTreasure(1, 13, 1000, 1600, 128);
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 1184, .y = -32, .baseVy = 2, .phaseStart = 100});
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 1856, .y = -32, .baseVy = 2, .phaseStart = 110});
  // Count 2 × hardLevel − 1 gives 1 at hardLevel 1 and 3 at hardLevel 2; hardLevel 0 would give
  // −1. Both points share one pattern.
  if (difficulty >= 2)
    PlaceEnemyAt(G, {.kind = 4, .variant = hardLevel + 2, .aiClass = 1, .hitPoints = 200, .bulletKind = 30200},
                 {{1120, 400}, {1664, 400}},
                 {.patternKind = 32, .count = 2 * hardLevel - 1, .spreadDeg = 10, .onFrames = 30, .cycle = 120,
                  .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .aimMode = -1, .speed = 3,
                  .firstFrame = 100});
  // positions ours: 4 across x 1280-2240
  PlaceEnemy(R, {.x = 1280, .y = 416, .kind = 1, .aiClass = 6, .hitPoints = 70});
  // Among the four rollers, the outer two use aiClass 6 and the inner two aiClass 5. All keep R's
  // default xSpeed.
  PlaceEnemy(R, {.x = 1600, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70});
  PlaceEnemy(R, {.x = 1920, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70});
  PlaceEnemy(R, {.x = 2240, .y = 416, .kind = 1, .aiClass = 6, .hitPoints = 70});
  // This walker stands higher (y 256) than the floor walkers at 400. Its cycle2 is 7 − 2 ×
  // hardLevel: 7, 5, 3 and 1 at hardLevel 0 to 3, and negative from hardLevel 4.
  PlaceEnemy(G, {.x = 1504, .y = 256, .kind = 4, .variant = 2, .aiClass = 17, .hitPoints = 300, .bulletKind = 30503},
             {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
              .cycle2 = 7 - 2 * hardLevel, .interval = 1, .speed = 5 * difficultyFactor, .angleDeg = 70,
              .speedAccel = -0.03f, .yAccel = 0.12f, .accelTime = 70});
  // Count 2 × hardLevel + 1 gives 1, 3 and 5 bullets at hardLevel 0, 1 and 2. This walker has no
  // difficulty gate.
  PlaceEnemy(G, {.x = 1984, .y = 400, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 200, .bulletKind = 10200},
             {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 150, .onFrames = 60, .cycle = 120,
              .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 3, .param2 = 0.1f, .speed = 4});
}

// Room 291 is a dead end, linked only back to 290 through its sixth argument.
void SetupStage0291() {
  SetRoomLimits(0, 1920, 0, 0, 0, 290);
  BeginStage();
  PlaceTreasure(0, 12, 182, 1600, 352);
  PlaceTreasure(1, 13, 1210, 2432, 352);
  // The two launchers of stage 290.
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 1184, .y = -32, .baseVy = 2, .phaseStart = 100});
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 1856, .y = -32, .baseVy = 2, .phaseStart = 110});
  // GUARD holds every walker value except position and hit points, so each Over(G, GUARD) line
  // adds only x, y and hitPoints: 400, 400, 300 and 500 in this room.
  constexpr EnemyValues GUARD = {.kind = 4, .variant = 4, .aiClass = 5, .xSpeed = 2, .stunRule = 10};
  PlaceEnemy(Over(G, GUARD), {.x = 1120, .y = 400, .hitPoints = 400});
  // The guard at x 640 exists only from difficulty 2.
  if (difficulty >= 2) PlaceEnemy(Over(G, GUARD), {.x = 640, .y = 400, .hitPoints = 400});
  // positions ours: 4 across x 1312-1440
  PlaceEnemy(R, {.x = 1312, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70, .edgeRule = 1});
  // aiClass alternates 5, 6, 5, 6 across the four rollers, each with edgeRule 1 in place of R's 3.
  PlaceEnemy(R, {.x = 1344, .y = 416, .kind = 1, .aiClass = 6, .hitPoints = 70, .edgeRule = 1});
  PlaceEnemy(R, {.x = 1408, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70, .edgeRule = 1});
  PlaceEnemy(R, {.x = 1440, .y = 416, .kind = 1, .aiClass = 6, .hitPoints = 70, .edgeRule = 1});
  // This walker overrides G's animDivisor with 5. Its spread is 60 + 30 × hardLevel degrees (120
  // at hardLevel 2), with count 2 × hardLevel + 1.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1600, .y = 400, .kind = 4, .variant = 6, .animDivisor = 5, .aiClass = 1, .hitPoints = 500,
                   .stunRule = 10, .bulletKind = 30203},
               {.patternKind = 32, .count = 2 * hardLevel + 1, .spreadDeg = 60 + 30 * hardLevel, .onFrames = 60,
                .cycle = 240, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .aimMode = -1,
                .speed = 4, .firstFrame = 120});
  // A W1 flier and a W2 flier stand 96 apart, both on Pa from frame 40.
  PlaceEnemy(Over(F, W1()), {.x = 1680, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 40}));
  PlaceEnemy(Over(F, W2()), {.x = 1776, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 40}));
  PlaceEnemy(G, {.x = 1984, .y = 400, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300, .bulletKind = 30500},
             {.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 110});
  // The last two guards stand 96 apart, with 300 and 500 hit points.
  PlaceEnemy(Over(G, GUARD), {.x = 2336, .y = 400, .hitPoints = 300});
  PlaceEnemy(Over(G, GUARD), {.x = 2432, .y = 400, .hitPoints = 500});
}

// This room makes its pickup before its treasures.
void SetupStage0292() {
  // Room 292 links back to 290 and on to 293.
  SetRoomLimits(640, 1920, 290, 293, 0, 0);
  BeginStage();
  PlacePickup(5, 752, 128);
  PlaceTreasure(0, 12, 380, 1664, 416);
  PlaceTreasure(1, 13, 1720, 1824, 416);
  // Launchers at y -32 move with baseVy +3 and those at y 480 with −3. The phaseStart values 80,
  // 100, 120 and 80 stagger them.
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 1152, .y = -32, .baseVy = 3, .phaseStart = 80});
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 1504, .y = 480, .baseVy = -3, .phaseStart = 100});
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 1920, .y = 480, .baseVy = -3, .phaseStart = 120});
  PlaceBlock(PLATFORM_LAUNCHER, {.x = 2016, .y = -32, .baseVy = 3, .phaseStart = 80});
  // A ring of bullets that each burst into one more when they expire.
  const PatternValues ringThatBursts = {
      .patternKind = 1, .count = 5, .spreadDeg = 90, .onFrames = 30 * hardLevel, .cycle = 210, .period2 = 1,
      .cycle2 = 30, .interval = 1, .speed = 3 * difficultyFactor, .angleDeg = 180, .speedAccel = -0.075f,
      .accelTime = 40, .firstFrame = 50, .expiryKind = 1, .expiryCount = 1, .expiryCycle = 100, .expirySpeed = 4,
      .expiryAccelTime = 40, .expiryShotType = 30200};
  // ringThatBursts is const rather than constexpr because onFrames and speed read hardLevel and
  // difficultyFactor during set-up; at hardLevel 0 its onFrames is 0. The shooter using it here
  // appears only from difficulty 2.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 992, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 400, .bulletKind = 30500},
               ringThatBursts);
  // Difficulty 3 adds a second shooter at 2144 whose ring has 7 bullets instead of 5; everything
  // else comes from ringThatBursts.
  if (difficulty == 3)
    PlaceEnemy(G, {.x = 2144, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 400,
                   .bulletKind = 30500},
               Over(ringThatBursts, {.count = 7}));
  // positions ours: 4 across x 928-1056
  PlaceEnemy(R, {.x = 928, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70, .edgeRule = 1});
  // The same alternation of aiClass 5 and 6 as stage 291's rollers, again with edgeRule 1.
  PlaceEnemy(R, {.x = 960, .y = 416, .kind = 1, .aiClass = 6, .hitPoints = 70, .edgeRule = 1});
  PlaceEnemy(R, {.x = 1024, .y = 416, .kind = 1, .aiClass = 5, .hitPoints = 70, .edgeRule = 1});
  PlaceEnemy(R, {.x = 1056, .y = 416, .kind = 1, .aiClass = 6, .hitPoints = 70, .edgeRule = 1});
  // Two homers share one aimed pattern of count 1 over 1 degree. Unlike the homers of stages 331
  // and 342, their onFrames is a fixed 20, so they fire at every difficulty.
  PlaceEnemyAt(H, {.kind = 4, .variant = 2, .aiClass = 34, .hitPoints = 200, .xSpeed = 1.3f, .ySpeed = 1,
                   .bulletKind = 11500},
               {{1184, 160}, {1280, 160}},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20, .cycle = 100, .period2 = 10,
                .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 100});
  // Fliers in this room first fire at frame 80, later than the 40 used in stage 291.
  PlaceEnemy(Over(F, W1()), {.x = 1424, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 80}));
  PlaceEnemy(Over(F, W2()), {.x = 1488, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 80}));
  // Member 21's character: once the member has joined, the spawn puts it
  // outside the room.
  PlaceEnemy(G, {.x = 1632, .y = 400, .kind = 121, .aiClass = 27, .hitPoints = 500, .edgeRule = 3,
                 .bulletKind = 23800},
             {.patternKind = 2, .count = difficulty + 4, .spreadDeg = 180, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = 30, .interval = 1, .speed = 5, .angleDeg = 40, .speedAccel = -0.05f, .angularVel = 3,
              .accelTime = 20, .firstFrame = 50});
  // Difficulty 1 adds a second W1/W2 pair at 2128 and 2256, matching the pair at 1424 and 1488.
  if (difficulty >= 1) {
    PlaceEnemy(Over(F, W1()), {.x = 2128, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
               Over(Pa, {.firstFrame = 80}));
    PlaceEnemy(Over(F, W2()), {.x = 2256, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
               Over(Pa, {.firstFrame = 80}));
  }
}

// The gap portal of stage 420 also leads here.
void SetupStage0293() {
  // Room 293's only limit link is back to 292.
  SetRoomLimits(640, 2560, 292, 0, 0, 0);
  BeginStage();
  // Three treasures stand 64 apart at the same height of 137.6, and a fourth sits at x 2544.
  PlaceTreasure(0, 12, 32, 2176, 137.6f);
  PlaceTreasure(1, 12, 42, 2240, 137.6f);
  PlaceTreasure(2, 12, 31, 2304, 137.6f);
  PlaceTreasure(3, 13, 2000, 2544, 256);
  // The trio of characters whose bullets slow down and expire.
  PlaceEnemy(G, {.x = 1008, .y = 400, .kind = 9, .aiClass = 1, .hitPoints = 200, .bulletKind = 31602});
  // The first of the trio is placed with no pattern, and GivePattern follows it. That gives 3
  // bullets at speed 3.5 at difficulty 0, otherwise 2 × hardLevel + 9 bullets (11 at hardLevel 1,
  // 13 at hardLevel 2) at speed 6.
  if (difficulty == 0)
    GivePattern({.patternKind = 2, .count = 3, .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 3.5f * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40, .firstFrame = 70});
  else
    GivePattern({.patternKind = 2, .count = 2 * hardLevel + 9, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 6 * difficultyFactor, .speedAccel = -0.1f,
                 .accelTime = 40, .firstFrame = 70});
  // Cycle 170 − 20 × difficulty shortens from 170 frames at difficulty 0 to 110 at difficulty 3.
  // Speed is 4 at difficulty 0 and 5 above, each times difficultyFactor.
  PlaceEnemy(G, {.x = 1072, .y = 400, .kind = 96, .aiClass = 1, .hitPoints = 200, .bulletKind = 31703},
             {.patternKind = 4, .count = 1, .spreadDeg = 20, .onFrames = 60, .cycle = 170 - 20 * difficulty,
              .period2 = 1, .cycle2 = 60, .interval = 1,
              .speed = (difficulty == 0 ? 4.0f : 5.0f) * difficultyFactor, .speedAccel = -0.05f, .accelTime = 40,
              .firstFrame = 90});
  // (C, T) is (1, 60) at difficulty 0, else (1 - trunc(-0.5 h), 15): C is 2
  // only at difficulty 3.
  const int count = difficulty == 0 ? 1 : 1 - static_cast<int>(-0.5f * hardLevel);
  const int cycle2 = difficulty == 0 ? 60 : 15;
  // With hardLevel 1, −0.5 truncates to 0 and count stays 1; with hardLevel 2, −1.0 gives count 2.
  // Each bullet expires into one more of the same shot type, 31502.
  PlaceEnemy(G, {.x = 1200, .y = 400, .kind = 8, .aiClass = 1, .hitPoints = 200, .bulletKind = 31502},
             {.patternKind = 3, .count = count, .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = cycle2, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .accelTime = 40,
              .firstFrame = 70, .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20, .expiryCycle = 100,
              .expirySpeed = 5, .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31502});
  PlaceEnemy(Over(F, W1()), {.x = 1600, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 80}));
  PlaceEnemy(Over(F, W2()), {.x = 1664, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 80}));
  // Difficulty 3 alone adds a walker with 600 hit points, aiClass 30 and xSpeed 3.
  if (difficulty == 3)
    PlaceEnemy(G, {.x = 1920, .y = 400, .kind = 4, .variant = 6, .aiClass = 30, .hitPoints = 600, .xSpeed = 3,
                   .stunRule = 10});
}

// Room 300 leads to the boss room 301 through its fourth argument.
void SetupStage0300() {
  SetRoomLimits(640, 1920, 0, 301, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 330, 1024, 288);
  // These are the same values as GUARD in stage 291, with 500 hit points.
  PlaceEnemy(G, {.x = 1152, .y = 400, .kind = 4, .variant = 4, .aiClass = 5, .hitPoints = 500, .xSpeed = 2,
                 .stunRule = 10});
  // From difficulty 2, a second variant-4 walker with aiClass 25 and no xSpeed stands at 1040.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1040, .y = 400, .kind = 4, .variant = 4, .aiClass = 25, .hitPoints = 400, .stunRule = 10});
  PlaceEnemy(G, {.x = 1248, .y = 400, .kind = 4, .aiClass = 4, .hitPoints = 200, .bulletKind = 11500},
             Over(Pb, {.speed = 4, .firstFrame = 0}));
  // At difficulty 0 and 1, the walker at 1344 fires Pb. From difficulty 2 it uses a burst of 2 ×
  // hardLevel − 1 bullets, with variant hardLevel + 1.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 1344, .y = 400, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 200, .bulletKind = 11500},
               Over(Pb, {.speed = 4, .firstFrame = 0}));
  else
    PlaceEnemy(G, {.x = 1344, .y = 400, .kind = 4, .variant = hardLevel + 1, .aiClass = 1, .hitPoints = 200,
                   .bulletKind = 30200},
               {.patternKind = 32, .count = 2 * hardLevel - 1, .spreadDeg = 7, .onFrames = 30, .cycle = 120,
                .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .aimMode = -1, .speed = 3,
                .firstFrame = 100});
  // This walker is placed with no pattern, and GivePattern picks Pb at difficulty 0. Otherwise it
  // gets a spread of 2 × hardLevel + 1 bullets with param1 hardLevel + 1: at hardLevel 1, that is
  // 3 bullets with param1 2.
  PlaceEnemy(G, {.x = 1440, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 8, .hitPoints = 200,
                 .bulletKind = 30500});
  if (difficulty == 0)
    GivePattern(Pb, {.speed = 4, .firstFrame = 0});
  else
    GivePattern({.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 180, .onFrames = 60, .cycle = 120,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1, .param2 = 0.1f, .speed = 4});
  // These two line-written wave fliers differ in x and wavePhaseSpeed (0.019 against 0.029), and
  // both first fire at frame 150.
  PlaceEnemy(F, {.x = 1776, .y = 192, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                 .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.019f, .wavePhaseStart = 1, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 150}));
  PlaceEnemy(F, {.x = 1968, .y = 192, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                 .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 150}));
  // A 12-bullet ring every c frames: 180, 60, 50 and 40 at difficulty 0 to 3.
  const int t = ByDifficulty(10, 20, 10, 10);
  // t serves as both onFrames and cycle2. At difficulty 1, t is 20 and c is 60, and each ring
  // bullet expires into one more of type 11500.
  const int c = ByDifficulty(180, 60, 50, 40);
  PlaceEnemy(G, {.x = 1856, .y = 400, .kind = 4, .variant = hardLevel + 3, .aiClass = 1, .hitPoints = 600,
                 .bulletKind = 11500},
             {.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = t, .cycle = c, .period2 = 1, .cycle2 = t,
              .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.2f, .spin = 3, .accelTime = 20,
              .firstFrame = 50, .expiryKind = 1, .expiryCount = 1, .expiryCycle = 100, .expirySpeed = 4,
              .expiryAccelTime = 40, .expiryShotType = 11500});
  // The room ends with a W1/W2 pair 96 apart, firing from frame 80.
  PlaceEnemy(Over(F, W1()), {.x = 2048, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 80}));
  PlaceEnemy(Over(F, W2()), {.x = 2144, .y = 224, .kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500},
             Over(Pa, {.firstFrame = 80}));
}

// Boss room of member 4.
void SetupStage0301() {
  ApplyBossRoomRule(4);
  // Both x limits are 640 here, and the room links back to 300 and on to 302.
  SetRoomLimits(640, 640, 300, 302, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_DORVAN, .hitPoints = 5100, .edgeRule = 0,
    .stunRule = 10};
  // BOSS is its own initializer rather than an overlay on G, so only its listed fields, such as
  // edgeRule 0 and stunRule 10, are set. PlaceBoss takes no pattern.
  PlaceBoss(BOSS);
}

// Room 302 has one blinking block with phase 170 and no enemies, and it links only back to 301.
void SetupStage0302() {
  SetRoomLimits(640, 640, 301, 0, 0, 0);
  BeginStage();
  PlaceBlock(BLINK, {.x = 960, .y = 288, .visibleLength = 90, .cyclePhase = 170});
}

// Entered and left through doors only.
void SetupStage0310() {
  // All four links are zero, and x spans 0 to 2560.
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1568, 64);
  PlaceTreasure(1, 14, 5080, 1056, 160);
  PlacePickup(6, 1312, 368);
  // Four blocks circle (2112, 465.6): the upper and lower sway on both axes,
  // the right and left orbit.
  PlaceBlock(RING_BLOCK, {.x = 2112, .y = 308.8f, .amplitudeX = 3.2f, .amplitudeY = 3.2f});
  PlaceBlock(RING_BLOCK, {.x = 2112, .y = 622.4f, .amplitudeX = -3.2f, .amplitudeY = -3.2f});
  PlaceBlock(RING_BLOCK, {.x = 2268.8f, .y = 465.6f, .amplitudeX = 3.2f, .amplitudeY = 3.2f, .orbitMode = 4});
  PlaceBlock(RING_BLOCK, {.x = 1955.2f, .y = 465.6f, .amplitudeX = -3.2f, .amplitudeY = -3.2f, .orbitMode = 4});
  // These three blocks use RING_BLOCK with their own amplitudes, phase speeds and orbitMode 50, 40
  // and 10, placed apart from the ring's centre.
  PlaceBlock(RING_BLOCK, {.x = 1728, .y = 352, .amplitudeX = 2, .amplitudeY = 1.8f, .phaseSpeed = 0.015f,
                          .orbitMode = 50});
  PlaceBlock(RING_BLOCK, {.x = 1632, .y = 320, .amplitudeX = 2, .amplitudeY = 1.6f, .phaseSpeed = 0.011f,
                          .orbitMode = 40});
  PlaceBlock(RING_BLOCK, {.x = 1600, .y = 320, .amplitudeX = 2, .amplitudeY = 0.6f, .phaseSpeed = 0.01f,
                          .orbitMode = 10});
}

// Entered and left through doors only.
void SetupStage0320() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1600, 352);
  PlaceTreasure(1, 13, 1000, 2496, 160);
  PlaceTreasure(2, 14, 5000, 2144, 384);
  PlacePickup(7, 2208, 80);
  // The blinking run.
  PlaceBlock(BLINK, {.x = 1056, .y = 320, .visibleLength = 70, .cyclePhase = 170});
  // The first three blocks climb 96 per block (y 320, 224, 128) with phases falling by 24. The
  // blocks at 1312 and 1408 show for 60 frames; the rest show for 70.
  PlaceBlock(BLINK, {.x = 1088, .y = 224, .visibleLength = 70, .cyclePhase = 146});
  PlaceBlock(BLINK, {.x = 1120, .y = 128, .visibleLength = 70, .cyclePhase = 122});
  PlaceBlock(BLINK, {.x = 1312, .y = 128, .visibleLength = 60, .cyclePhase = 50});
  PlaceBlock(BLINK, {.x = 1408, .y = 192, .visibleLength = 60, .cyclePhase = 80});
  // Six blocks 64 apart at y 288 form two groups of three. Phases fall by 60 within each group
  // (170, 110, 50, then 150, 90, 30), with the second group 20 below the first.
  PlaceBlock(BLINK, {.x = 1696, .y = 288, .visibleLength = 70, .cyclePhase = 170});
  PlaceBlock(BLINK, {.x = 1760, .y = 288, .visibleLength = 70, .cyclePhase = 110});
  PlaceBlock(BLINK, {.x = 1824, .y = 288, .visibleLength = 70, .cyclePhase = 50});
  PlaceBlock(BLINK, {.x = 1888, .y = 288, .visibleLength = 70, .cyclePhase = 150});
  PlaceBlock(BLINK, {.x = 1952, .y = 288, .visibleLength = 70, .cyclePhase = 90});
  PlaceBlock(BLINK, {.x = 2016, .y = 288, .visibleLength = 70, .cyclePhase = 30});
}

// Room 330 links to 331 through its fifth argument.
void SetupStage0330() {
  SetRoomLimits(640, 1920, 0, 0, 331, 0);
  BeginStage();
  PlaceTreasure(0, 12, 514, 1280, 128);
  PlaceTreasure(1, 12, 314, 2304, 384);
  PlaceTreasure(2, 12, 210, 1120, 416);
  // hitPoints is 200 × (difficulty + 2): 400 at difficulty 0, 1000 at difficulty 3. The line
  // overrides G's animDivisor and yAccel with 8 and 0.6.
  PlaceEnemy(G, {.x = 1856, .y = 400, .kind = 131, .variant = 1, .animDivisor = 8, .aiClass = 8,
                 .hitPoints = 200 * (difficulty + 2), .xSpeed = 3, .yAccel = 0.6f, .edgeRule = 3});
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1344, .y = 400, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300, .bulletKind = 11503},
               {.patternKind = 4, .count = 1, .spreadDeg = 40, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 3.5f, .firstFrame = 110});
  // MAID leaves variant and speed to each line: variants 0 and 1 here, both at xSpeed 3 + 0.5 ×
  // hardLevel.
  constexpr EnemyValues MAID = {.kind = 5, .aiClass = 6, .hitPoints = 300, .edgeRule = 3};
  PlaceEnemy(Over(G, MAID), {.x = 2080, .y = 400, .variant = 0, .xSpeed = 3 + 0.5f * hardLevel});
  PlaceEnemy(Over(G, MAID), {.x = 2176, .y = 400, .variant = 1, .xSpeed = 3 + 0.5f * hardLevel});
}

// Room 331 links only back to 330.
void SetupStage0331() {
  SetRoomLimits(640, 1920, 0, 0, 0, 330);
  BeginStage();
  PlaceTreasure(0, 13, 1050, 2464, 352);
  PlaceTreasure(1, 13, 1100, 736, 416);
  // Count is 1 at difficulty 0 and 3 above.
  PlaceEnemy(G, {.x = 2400, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 500, .bulletKind = 30503},
             {.patternKind = 4, .count = difficulty == 0 ? 1 : 3, .spreadDeg = 60, .onFrames = 90, .cycle = 180,
              .period2 = 1, .cycle2 = 45, .interval = 1, .speed = 3.5f, .firstFrame = 110});
  PlaceEnemy(G, {.x = 1888, .y = 400, .kind = 4, .aiClass = 9, .hitPoints = 100, .bulletKind = 11500},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 140, .onFrames = 60, .cycle = 120,
              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4, .firstFrame = 80});
  // The kind-3 rollers at y 300 and 386 start higher than the kind-1 rollers at 416.
  PlaceEnemy(R, {.x = 1536, .y = 300, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{1600, 416}, {1632, 416}});
  // The homers' patterns open for 20 d frames: at difficulty 0 they never fire.
  PlaceEnemy(H, {.x = 1312, .y = 160, .kind = 4, .variant = 2, .aiClass = 32, .hitPoints = 200, .xSpeed = 3,
                 .ySpeed = 1, .bulletKind = 11502},
             {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20 * difficulty, .cycle = 100, .period2 = 10,
              .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
  // This homer appears from difficulty 2 and has no pattern or bullet kind; it uses edgeRule 64.
  if (difficulty >= 2)
    PlaceEnemy(H, {.x = 1184, .y = 160, .kind = 4, .variant = 4, .aiClass = 32, .hitPoints = 300, .xSpeed = 3,
                   .ySpeed = 1, .edgeRule = 64});
  // It matches the first homer except for x 1088 and a 90-degree spread.
  PlaceEnemy(H, {.x = 1088, .y = 160, .kind = 4, .variant = 2, .aiClass = 32, .hitPoints = 200, .xSpeed = 3,
                 .ySpeed = 1, .bulletKind = 11502},
             {.patternKind = 2, .count = 1, .spreadDeg = 90, .onFrames = 20 * difficulty, .cycle = 100, .period2 = 10,
              .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
  PlaceEnemy(R, {.x = 1152, .y = 386, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1});
}

// Room 340 links to 341 through its sixth argument.
void SetupStage0340() {
  SetRoomLimits(640, 1920, 0, 0, 0, 341);
  BeginStage();
  PlaceTreasure(0, 13, 1210, 1504, 128);
  PlaceTreasure(1, 12, 60, 2080, 224);
  PlacePickup(16, 1760, 208);
  // The small rollers use aiClass 7 here; the kind-3 roller at 1216 moves at 1 + 0.5 × hardLevel.
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 7, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{1120, 416}, {1152, 416}});
  PlaceEnemy(R, {.x = 1216, .y = 386, .kind = 3, .aiClass = 6, .hitPoints = 400, .xSpeed = 1 + 0.5f * hardLevel});
  PlaceEnemy(G, {.x = 2080, .y = 400, .kind = 5, .variant = 1, .aiClass = 7, .hitPoints = 300,
                 .xSpeed = 3 + 0.5f * hardLevel, .edgeRule = 3});
}

// Room 341 links on to 342 and back to 340.
void SetupStage0341() {
  SetRoomLimits(640, 1920, 0, 342, 340, 0);
  BeginStage();
  PlaceTreasure(0, 12, 290, 832, 160);
  PlaceTreasure(1, 13, 1000, 928, 256);
  PlaceTreasure(2, 12, 190, 2080, 416);
  PlaceEnemy(R, {.x = 1536, .y = 300, .kind = 3, .aiClass = 6, .hitPoints = 400});
  // positions ours: 4 across x 1024-1120
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 7, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1024, 416}, {1056, 416}, {1088, 416}, {1120, 416}});
  // maid is const rather than constexpr because xSpeed reads hardLevel. Kind, variant and aiClass
  // come per line, so the two maids differ in variant (1 and the default) and aiClass (7 and 6).
  const EnemyValues maid = Over(G, {.hitPoints = 300, .xSpeed = 3 + 0.5f * hardLevel, .edgeRule = 3});
  PlaceEnemy(maid, {.x = 2080, .y = 400, .kind = 5, .variant = 1, .aiClass = 7});
  PlaceEnemy(maid, {.x = 2240, .y = 400, .kind = 5, .aiClass = 6});
}

void SetupStage0342() {
  // The x limits run from 640 to 3200, the widest span in this file, and the only link is back to
  // 341.
  SetRoomLimits(640, 3200, 341, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 700, 1184, 384);
  PlaceTreasure(1, 13, 1300, 1696, 416);
  PlaceTreasure(2, 13, 2000, 2944, 192);
  PlacePickup(6, 2432, 336);
  // The room's only block is written inline: shape 29, motion 16, with baseVx −2 and baseVy 2.
  PlaceBlock({.x = 2761.6f, .y = 223, .shape = 29, .motion = 16, .baseVx = -2, .baseVy = 2, .maxVx = 64,
              .maxVy = 64, .phaseStart = 100, .frame = 1});
  // The homers' patterns open for 20 d frames: at difficulty 0 they never fire.
  PlaceEnemy(H, {.x = 1216, .y = 160, .kind = 4, .variant = difficulty + 1, .aiClass = 32, .hitPoints = 200,
                 .xSpeed = 2, .ySpeed = 1.2f, .bulletKind = 11502},
             {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20 * difficulty, .cycle = 100, .period2 = 10,
              .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
  // Here variant is difficulty + 2 rather than a hardLevel value. The homer fires two bullets over
  // 60 degrees, with the same timing as the homer before it.
  PlaceEnemy(H, {.x = 1120, .y = 160, .kind = 4, .variant = difficulty + 2, .aiClass = 32, .hitPoints = 200,
                 .xSpeed = 2, .ySpeed = 1, .bulletKind = 11503},
             {.patternKind = 2, .count = 2, .spreadDeg = 60, .onFrames = 20 * difficulty, .cycle = 100, .period2 = 10,
              .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
  // positions ours: 4 across x 1184-1280, made from right to left
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 7, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1280, 416}, {1248, 416}, {1216, 416}, {1184, 416}});
  // Count is 2 at difficulty 0 and 4 above. period2 is 2 × hardLevel + 5, giving 7 at hardLevel 1
  // and 9 at hardLevel 2.
  PlaceEnemy(G, {.x = 1408, .y = 400, .kind = 1120, .aiClass = 1, .hitPoints = 500, .bulletKind = 11602},
             {.patternKind = 1, .count = difficulty == 0 ? 2 : 4, .spreadDeg = 360, .onFrames = 40, .cycle = 180,
              .period2 = 2 * hardLevel + 5, .cycle2 = 20, .interval = 1, .speed = 5, .speedAccel = -0.05f,
              .angularVel = 5, .spin = 3, .accelTime = 40, .firstFrame = 50});
  // Count is 2 at difficulty 0, otherwise hardLevel + 4. This shooter waits until frame 100 and
  // repeats on a 300-frame cycle.
  PlaceEnemy(G, {.x = 1792, .y = 400, .kind = 1121, .aiClass = 1, .hitPoints = 500, .bulletKind = 11603},
             {.patternKind = 1, .count = difficulty == 0 ? 2 : hardLevel + 4, .spreadDeg = 360, .onFrames = 50,
              .cycle = 300, .period2 = 50, .cycle2 = 50, .interval = 10, .speed = 5, .speedAccel = -0.05f,
              .angularVel = 6, .spin = 3, .accelTime = 40, .firstFrame = 100});
}
