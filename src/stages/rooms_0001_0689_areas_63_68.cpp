// Rooms of areas 63 to 68: stages 630 to 680. No room of these areas is dark.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

namespace {

// The enemies' motion profiles of these rooms; a line names what differs.
// Walkers, walkers and rollers awake at once, fliers (each line gives its
// wavePhaseSpeed) and pendulums.
constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
// A is G with its maxXSpeed cap raised from 60 to 111.1; every other field is the same.
constexpr EnemyValues A = {.animDivisor = 6, .solid = 1, .maxXSpeed = 111.1f, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
// R keeps A's speed caps and yAccel, but animates with divisor 8 instead of 6 and uses edgeRule 3
// instead of 1. Stage 650 places it only at difficulty 2 and above.
constexpr EnemyValues R = {.animDivisor = 8, .solid = 1, .maxXSpeed = 111.1f, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 3};
// F has no solid flag and no yAccel, so these fliers move only by their speeds and the vertical
// wave of amplitude 2 in mode 50. Their wavePhaseSpeed is left unset here and given at each
// placement.
constexpr EnemyValues F = {.animDivisor = 6, .xSpeed = 3, .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeY = 2.0f,
                           .waveMode = 50, .edgeRule = 1};
// P sets only the speed caps and a wavePhaseSpeed of 0.03, the same value as PENDULUM_BLOCK's
// phaseSpeed. Kind, variant, aiClass and hit points all come from the overrides in PlacePendulum.
constexpr EnemyValues P = {.maxXSpeed = 111.1f, .maxYSpeed = 11, .wavePhaseSpeed = 0.03f};
// The boss of stage 671 moves by this profile (its spawn comes with the
// boss's own code).
[[maybe_unused]] constexpr EnemyValues B = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 17,
                                            .yAccel = 0.4f, .edgeRule = 3};

// A pendulum is its swinging block, then the pendulum itself at the same
// point; a mirrored one swings the other way and takes the second look.
constexpr BlockValues PENDULUM_BLOCK = {.shape = 13, .motion = 1, .maxVx = 15, .maxVy = 15, .amplitudeX = 4,
                                        .amplitudeY = 1, .phaseSpeed = 0.03f, .orbitMode = 41};
// Each call makes two placements at the same (x, y), the block and then the enemy. The mirrored
// flag changes three values at once: the block's amplitudeX goes from 4 to -4, and the enemy takes
// variant 1 and animDivisor 2 instead of 0 and 1. Stage 651 alternates the flag along its four
// pendulums: false at 1040, true at 1360, false at 1936 and true at 2288.
void PlacePendulum(float x, float y, bool mirrored) {
  PlaceBlock(PENDULUM_BLOCK, {.x = x, .y = y, .amplitudeX = mirrored ? -4.0f : 4.0f});
  PlaceEnemy(P, {.x = x, .y = y, .kind = 43, .variant = mirrored ? 1 : 0, .animDivisor = mirrored ? 2 : 1,
                 .aiClass = 1, .hitPoints = 90000});
}

// Spike traps pointing up, down, right and left; the motionMode is the
// delay before the first thrust, the accelTime the length of a thrust.
constexpr ObjectValues TRAP = {.accelTime = 80, .kind = 32000};
// Each directional trap is TRAP passed through Over with only its kind replaced, so all four keep
// TRAP's accelTime of 80. Their kinds run from 32000 to 32003 in the order the comment above names
// the directions.
constexpr ObjectValues DOWN_TRAP = Over(TRAP, {.kind = 32001});
constexpr ObjectValues RIGHT_TRAP = Over(TRAP, {.kind = 32002});
constexpr ObjectValues LEFT_TRAP = Over(TRAP, {.kind = 32003});

}  // namespace

// The third argument names 631, and stage 631 names 630 in its fourth, so the two rooms point at
// each other through that pair of arguments. The same pairing links 640 to 641 and 641 to 642.
void SetupStage0630() {
  SetRoomLimits(640, 640, 631, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 896, 352);
}

void SetupStage0631() {
  SetRoomLimits(640, 640, 0, 630, 0, 0);
  BeginStage();
  // The traps work in pairs 32 apart. The pair at x 976 and 1008 starts at delay 0 and the pair at
  // 1040 and 1072 starts at 40. With each thrust 80 long, the first pair is still thrusting when
  // the second pair begins. Both lower traps at y 320 also start at 40.
  PlaceObject(TRAP, {.x = 976, .y = 288, .motionMode = 0});
  PlaceObject(TRAP, {.x = 1008, .y = 288, .motionMode = 0});
  PlaceObject(TRAP, {.x = 1040, .y = 288, .motionMode = 40});
  PlaceObject(TRAP, {.x = 1072, .y = 288, .motionMode = 40});
  PlaceObject(TRAP, {.x = 880, .y = 320, .motionMode = 40});
  PlaceObject(TRAP, {.x = 912, .y = 320, .motionMode = 40});
}

void SetupStage0640() {
  SetRoomLimits(640, 640, 0, 641, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1184, 384);
}

void SetupStage0641() {
  SetRoomLimits(640, 1920, 640, 642, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1184, 352);
  PlacePickup(6, 896, 96);
  // This room has sixteen trap positions at most. Nine are placed at every difficulty, and the
  // tests below add one at difficulty 0, four at 1, six at 2 and seven at 3, for totals of 10, 13,
  // 15 and 16.
  PlaceObject(DOWN_TRAP, {.x = 1280, .y = 256, .motionMode = 20});
  PlaceObject(DOWN_TRAP, {.x = 1312, .y = 256, .motionMode = 10});
  // A trap at x 1440 with delay 20 exists at every difficulty: this line places it at 0 and the
  // block below places it otherwise, so only 1408 is truly added there.
  if (difficulty == 0) PlaceObject(DOWN_TRAP, {.x = 1440, .y = 256, .motionMode = 20});
  if (difficulty >= 1) {
    PlaceObject(DOWN_TRAP, {.x = 1408, .y = 256, .motionMode = 50});
    PlaceObject(DOWN_TRAP, {.x = 1440, .y = 256, .motionMode = 20});
  }
  PlaceObject(DOWN_TRAP, {.x = 1536, .y = 256, .motionMode = 30});
  PlaceObject(DOWN_TRAP, {.x = 1568, .y = 256, .motionMode = 50});
  PlaceObject(DOWN_TRAP, {.x = 1600, .y = 256, .motionMode = 60});
  PlaceObject(DOWN_TRAP, {.x = 1792, .y = 224, .motionMode = 50});
  PlaceObject(DOWN_TRAP, {.x = 1824, .y = 224, .motionMode = 70});
  PlaceObject(DOWN_TRAP, {.x = 1936, .y = 224, .motionMode = 10});
  PlaceObject(DOWN_TRAP, {.x = 1968, .y = 224, .motionMode = 10});
  // At difficulty 1 the far group is just 2064 and 2224. From difficulty 2 each of these gains a
  // neighbour 32 pixels away, at 2032 and 2256, and difficulty 3 adds 2288 beyond them.
  if (difficulty == 1) {
    PlaceObject(DOWN_TRAP, {.x = 2064, .y = 224, .motionMode = 30});
    PlaceObject(DOWN_TRAP, {.x = 2224, .y = 256, .motionMode = 60});
  }
  if (difficulty >= 2) {
    PlaceObject(DOWN_TRAP, {.x = 2032, .y = 224, .motionMode = 30});
    PlaceObject(DOWN_TRAP, {.x = 2064, .y = 224, .motionMode = 30});
    PlaceObject(DOWN_TRAP, {.x = 2224, .y = 256, .motionMode = 60});
    PlaceObject(DOWN_TRAP, {.x = 2256, .y = 256, .motionMode = 60});
  }
  if (difficulty == 3) PlaceObject(DOWN_TRAP, {.x = 2288, .y = 256, .motionMode = 60});
  // The big gunner stands in only for a player who came in from the left.
  if (players[0].header.x < 1120)
    PlaceEnemy(G, {.x = 1184, .y = 304, .kind = 4, .variant = ByDifficulty(4, 4, 5, 6), .aiClass = 1, .hitPoints = 900,
                   .bulletKind = 11500},
               {.patternKind = 1, .count = 4, .spreadDeg = 360, .onFrames = 20,
                .cycle = ByDifficulty(180, 180, 140, 100), .period2 = 4 * hardLevel + 10, .cycle2 = 20, .interval = 2,
                .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .spin = 3, .accelTime = 40, .firstFrame = 50,
                .expiryKind = 2, .expiryCount = 1, .expiryCycle = 100, .expirySpeedAccel = 0.1f, .expiryAccelTime = 40,
                .expiryShotType = 11500});
}

void SetupStage0642() {
  // The third argument points back to 641, matching the 642 in stage 641's fourth argument.
  SetRoomLimits(640, 640, 641, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1010, 1152, 320);
  // Each difficulty test covers the traps up to the next one.
  PlaceObjectAt(TRAP, {.motionMode = 40}, {{880, 192}, {912, 192}});
  if (difficulty >= 1) {
    PlaceObjectAt(DOWN_TRAP, {.motionMode = 40}, {{880, 256}, {912, 256}});
    PlaceObjectAt(LEFT_TRAP, {.motionMode = 40}, {{864, 208}, {864, 240}});
    PlaceObjectAt(RIGHT_TRAP, {.motionMode = 40}, {{928, 208}, {928, 240}});
  }
  // The floor pair at y 384 starts with no delay. Difficulty 3 adds a second floor pair further
  // left at 816 and 848, which waits 40 before its first thrust.
  if (difficulty >= 2) PlaceObjectAt(TRAP, {.motionMode = 0}, {{880, 384}, {912, 384}});
  if (difficulty == 3) PlaceObjectAt(TRAP, {.motionMode = 40}, {{816, 384}, {848, 384}});
  // This second cluster has the same shape as the first, moved 128 right and 64 down. For example,
  // 880 and 192 become 1008 and 256, and 864 and 208 become 992 and 272. All of its traps start at
  // delay 0.
  PlaceObjectAt(TRAP, {.motionMode = 0}, {{1008, 256}, {1040, 256}});
  if (difficulty >= 1) {
    PlaceObjectAt(DOWN_TRAP, {.motionMode = 0}, {{1008, 320}, {1040, 320}});
    PlaceObjectAt(LEFT_TRAP, {.motionMode = 0}, {{992, 272}, {992, 304}});
    PlaceObjectAt(RIGHT_TRAP, {.motionMode = 0}, {{1056, 272}, {1056, 304}});
  }
}

void SetupStage0650() {
  SetRoomLimits(0, 1920, 0, 651, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1800, 1376, 224);
  PlacePendulum(1840, 224, false);
  if (difficulty >= 2) PlaceEnemy(R, {.x = 1856, .y = 160, .kind = 3, .aiClass = 1, .hitPoints = 400});
  // This enemy is placed without a pattern. Both branches below call GivePattern, which attaches
  // to the enemy placed just before it, so the enemy always ends up with exactly one pattern. No
  // placement may be added between the enemy and the GivePattern call.
  PlaceEnemy(G, {.x = 1024, .y = 240, .kind = 9, .aiClass = 1, .hitPoints = 200, .bulletKind = 31602});
  if (difficulty == 0)
    GivePattern({.patternKind = 2, .count = 3, .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 3.5f * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40, .firstFrame = 70});
  else
    GivePattern({.patternKind = 2, .count = 2 * hardLevel + 9, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 6 * difficultyFactor, .speedAccel = -0.1f,
                 .accelTime = 40, .firstFrame = 70});
  PlaceEnemy(G, {.x = 1088, .y = 240, .kind = 96, .aiClass = 1, .hitPoints = 200, .bulletKind = 31703});
  // Both branches use the same cycle, 170 - 20 * difficulty, which gives 170, 150, 130 and 110 for
  // difficulties 0 to 3. Only the count, the spread and the speed factor change at difficulty 2.
  if (difficulty <= 1)
    GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 20, .onFrames = 60, .cycle = 170 - 20 * difficulty,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40, .firstFrame = 90});
  else
    GivePattern({.patternKind = 4, .count = 3, .spreadDeg = 90, .onFrames = 60, .cycle = 170 - 20 * difficulty,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 5 * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40, .firstFrame = 90});
  // Above difficulty 0, static_cast truncates toward zero. If hardLevel is 1, -0.5 becomes 0 and
  // count stays 1. If hardLevel is 2, -1.0 becomes -1 and count is 2. If hardLevel is 3, -1.5 also
  // becomes -1, so count is still 2.
  PlaceEnemy(G, {.x = 1152, .y = 240, .kind = 8, .aiClass = 1, .hitPoints = 200, .bulletKind = 31502},
             {.patternKind = 3, .count = difficulty == 0 ? 1 : 1 - static_cast<int>(-0.5f * hardLevel),
              .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = difficulty == 0 ? 60 : 15,
              .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .accelTime = 40,
              .firstFrame = 70, .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20, .expiryCycle = 100,
              .expirySpeed = 5, .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31502});
  // This is const rather than constexpr because xSpeed reads hardLevel while the handler runs. For
  // example, hardLevel 2 gives xSpeed 3. Everything else is G with kind 5, aiClass 6 and edgeRule
  // 3.
  const EnemyValues maid =
      Over(G, {.kind = 5, .aiClass = 6, .hitPoints = 300, .xSpeed = 2 + 0.5f * hardLevel, .edgeRule = 3});
  // At difficulty 0 only the variant-1 maid at 1632 stands. From difficulty 1 a variant-0 maid at
  // 1568 is placed first, ahead of it.
  if (difficulty >= 1) PlaceEnemy(maid, {.x = 1568, .y = 176});
  PlaceEnemy(maid, {.x = 1632, .y = 176, .variant = 1});
  // This gunner has the same values and pattern as the low-difficulty form of stage 660's gunner
  // lambda. Here it appears only from difficulty 1, at x 2230.4.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 2230.4f, .y = 144, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 400,
                   .bulletKind = 11503},
               {.patternKind = 3, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 60});
}

void SetupStage0651() {
  // The third argument names 650, matching the 651 in stage 650's fourth argument.
  SetRoomLimits(640, 2560, 650, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1600, 256);
  PlaceTreasure(1, 12, 150, 1664, 256);
  PlacePendulum(1040, 224, false);
  PlacePendulum(1360, 192, true);
  PlacePendulum(1936, 192, false);
  PlacePendulum(2288, 96, true);
  // The two gunners stand 48 right of the pendulums at 1040 and 1936, and 48 and 80 above them.
  if (difficulty >= 2)
    PlaceEnemyAt(A, {.kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 300, .bulletKind = 30503},
                 {{1088, 176}, {1984, 144}},
                 {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                  .cycle2 = 10, .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70,
                  .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70});
  // The difficulty-3 gunner sits just left of the last pendulum at (2288, 96), 48 higher. It uses
  // pattern kind 11 with param1 4 and param2 0.2.
  if (difficulty == 3)
    PlaceEnemy(A, {.x = 2272, .y = 48, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500, .bulletKind = 30501},
               {.patternKind = 11, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .param1 = 4, .param2 = 0.2f, .speed = 8 * difficultyFactor,
                .angleDeg = 45, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70});
  // positions and wave speeds ours: 6 across x 1120-1984 at heights 64 to 128
  constexpr EnemyValues FLIER = Over(F, {.kind = 4, .aiClass = 31, .hitPoints = 70});
  // The six fliers alternate wavePhaseSpeed 0.02 and 0.013 from left to right, while their heights
  // cycle through 64, 96 and 128.
  PlaceEnemy(FLIER, {.x = 1120, .y = 64, .wavePhaseSpeed = 0.02f});
  PlaceEnemy(FLIER, {.x = 1280, .y = 96, .wavePhaseSpeed = 0.013f});
  PlaceEnemy(FLIER, {.x = 1472, .y = 128, .wavePhaseSpeed = 0.02f});
  PlaceEnemy(FLIER, {.x = 1632, .y = 64, .wavePhaseSpeed = 0.013f});
  PlaceEnemy(FLIER, {.x = 1824, .y = 96, .wavePhaseSpeed = 0.02f});
  PlaceEnemy(FLIER, {.x = 1984, .y = 128, .wavePhaseSpeed = 0.013f});
}

void SetupStage0660() {
  // The rooms form a chain: 660 names 661 in its fourth argument, 661 names 660 and 662, and 662
  // names 661 in its third.
  SetRoomLimits(640, 1920, 0, 661, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1200, 1248, 352);
  PlaceTreasure(1, 12, 400, 2048, 352);
  // positions and fall values ours: 5 across x 960-2080 (clear of the door
  // at x 1600), each coming down from above the room to a little above a
  // player's head, and back
  constexpr BlockValues FALL = {.y = -128, .motion = 16, .maxVx = 52, .phaseStart = 100, .frame = 2};
  // Across the first four falling blocks baseVy climbs 5.5, 6.5, 7.5, 8.5 while maxVy drops 38,
  // 34, 30, 26. The fifth sits between them at 7 and 32. Shapes alternate 30 and 29, and every
  // block starts from FALL's y of -128.
  PlaceBlock(FALL, {.x = 960, .shape = 30, .baseVy = 5.5f, .maxVy = 38});
  PlaceBlock(FALL, {.x = 1248, .shape = 29, .baseVy = 6.5f, .maxVy = 34});
  PlaceBlock(FALL, {.x = 1472, .shape = 30, .baseVy = 7.5f, .maxVy = 30});
  PlaceBlock(FALL, {.x = 1792, .shape = 29, .baseVy = 8.5f, .maxVy = 26});
  PlaceBlock(FALL, {.x = 2080, .shape = 30, .baseVy = 7, .maxVy = 32});
  // The two gunners at (1088, 304) and (2240, 304) take the same two forms.
  const auto gunner = [](float x, float y) {
    // The lambda captures nothing and reads difficulty and hardLevel at each call. At difficulty 2
    // and above, the pattern count is 2 * hardLevel + 1 over 60 + 30 * hardLevel degrees, so
    // hardLevel 1 gives 3 shots over 90 degrees.
    if (difficulty <= 1)
      PlaceEnemy(G, {.x = x, .y = y, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 400, .bulletKind = 11503},
                 {.patternKind = 3, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
                  .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 60});
    else
      PlaceEnemy(G, {.x = x, .y = y, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500, .bulletKind = 30203},
                 {.patternKind = 32, .count = 2 * hardLevel + 1, .spreadDeg = 60 + 30 * hardLevel, .onFrames = 60,
                  .cycle = 120, .period2 = 10, .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12,
                  .aimMode = -1, .speed = 4, .firstFrame = 100});
  };
  // Placement order is 1088, then 1632 from difficulty 1, then 2240. The slot of the gunner at
  // 2240 therefore moves by one between difficulty 0 and the higher ones.
  gunner(1088, 304);
  // The expiry shots reuse bulletKind 22500. expiryCount is 2 * hardLevel + 1, for example 5 at
  // hardLevel 2.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1632, .y = 272, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 700, .bulletKind = 22500},
               {.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 3 * difficultyFactor, .speedAccel = -0.1f, .spin = 3,
                .accelTime = 30, .firstFrame = 50, .expiryKind = 2, .expiryCount = 2 * hardLevel + 1,
                .expirySpreadDeg = 150, .expiryCycle = 100, .expirySpeed = 6 * difficultyFactor,
                .expiryAccelTime = 40, .expiryShotType = 22500});
  gunner(2240, 304);
}

void SetupStage0661() {
  SetRoomLimits(640, 640, 660, 662, 0, 0);
  BeginStage();
  PlacePickup(7, 940.8f, 76.8f);
  PlacePickup(16, 979.2f, 76.8f);
  // Two blocks that show for half of every 180 frames, in turn; at d 0
  // three fixed blocks below them.
  constexpr BlockValues FADING = {.shape = 0, .motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.01f, .frame = 2,
                                  .cycleMode = 1, .cycleLength = 180, .visibleLength = 90, .cycleValue = 0.0f};
  // The phases 10 and 100 differ by 90, which is the visibleLength and half of the 180-frame
  // cycle. One block's visible window begins as the other's ends.
  PlaceBlock(FADING, {.x = 864, .y = 447, .cyclePhase = 10});
  PlaceBlock(FADING, {.x = 1024, .y = 447, .cyclePhase = 100});
  // The difficulty-0 support blocks use shape 16 and motion 0, with no cycle. They sit at y 467.2,
  // 20.2 below the fading pair, and are spaced 64 apart from 864 to 992.
  if (difficulty == 0)
    PlaceBlockAt({.shape = 16, .motion = 0, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.03f}, {},
                 {{864, 467.2f}, {928, 467.2f}, {992, 467.2f}});
}

void SetupStage0662() {
  SetRoomLimits(640, 640, 661, 0, 0, 0);
  BeginStage();
  // Blocks that show for 70 of every 180 frames, one after another up the
  // climb; at d 0 two fixed blocks below them.
  constexpr BlockValues FADING = {.shape = 0, .motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.01f, .frame = 2,
                                  .cycleMode = 1, .cycleLength = 180, .visibleLength = 70, .cycleValue = 0.0f};
  // The phases step down by 30, through 100, 70, 40 and 10, while each block stays visible for 70.
  // Within the 180-frame cycle, consecutive windows therefore overlap by 40.
  PlaceBlock(FADING, {.x = 800, .y = 447, .cyclePhase = 100});
  // At difficulty 3 the middle block moves from x 896 to 800. This stacks the three single blocks
  // in one column at x 800, 96 apart in height.
  PlaceBlock(FADING, {.x = difficulty <= 2 ? 896.0f : 800.0f, .y = 351, .cyclePhase = 70});
  PlaceBlock(FADING, {.x = 800, .y = 255, .cyclePhase = 40});
  // The top pair at y 159 exists only up to difficulty 1, so at difficulties 2 and 3 the fading
  // blocks end at y 255.
  if (difficulty <= 1) PlaceBlockAt(FADING, {.cyclePhase = 10}, {{864, 159}, {896, 159}});
  if (difficulty == 0)
    PlaceBlockAt({.shape = 16, .motion = 0, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.03f}, {},
                 {{800, 467.2f}, {864, 467.2f}});
}

void SetupStage0670() {
  SetRoomLimits(0, 1920, 0, 671, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1664, 416);
  PlacePickup(2, 2336, 192);
  PlacePickup(11, 2400, 288);
  constexpr BlockValues FALL = {.shape = 30, .motion = 16, .baseVy = 5.5f, .maxVy = 38, .phaseStart = 100, .frame = 2};
  // Two falling blocks share x 1216, one starting above the room at y -160 and one at y 192, and
  // both use maxVx 11.1. The third, at 1760, adds baseVx 2 and a far wider maxVx of 45.
  PlaceBlock(FALL, {.x = 1216, .y = -160, .maxVx = 11.1f});
  PlaceBlock(FALL, {.x = 1216, .y = 192, .maxVx = 11.1f});
  PlaceBlock(FALL, {.x = 1760, .y = 192, .baseVx = 2, .maxVx = 45});
  PlacePendulum(2096, 224, false);
  // The difficulty-3 gunner stands 48 right of and 48 above the pendulum at (2096, 224).
  if (difficulty == 3)
    PlaceEnemy(A, {.x = 2144, .y = 176, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500, .bulletKind = 30501},
               {.patternKind = 11, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.4f, .speed = 7 * difficultyFactor,
                .angleDeg = 45, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70});
  // onFrames grows with hardLevel, for example 60 + 30 * 2 = 120 at hardLevel 2. The expiry shots
  // use type 30200 rather than the gunner's bulletKind 30500.
  PlaceEnemy(G, {.x = 1078.4f, .y = 144, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500, .bulletKind = 30500},
             {.patternKind = 1, .count = 5, .spreadDeg = 90, .onFrames = 60 + 30 * hardLevel, .cycle = 150,
              .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 3 * difficultyFactor, .angleDeg = 180,
              .speedAccel = -0.075f, .accelTime = 40, .firstFrame = 50, .expiryKind = 1, .expiryCount = 1,
              .expiryCycle = 100, .expirySpeed = 4, .expiryAccelTime = 40, .expiryShotType = 30200});
  // This walker, with stunRule 10, is placed only from difficulty 1. Its hit points rise by 60 per
  // hardLevel, for example 520 at hardLevel 2.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1632, .y = 368, .kind = 4, .variant = 5, .aiClass = 28, .hitPoints = 400 + 60 * hardLevel,
                   .xSpeed = 2, .edgeRule = 3, .stunRule = 10});
}

// Boss room of member 6.
void SetupStage0671() {
  // The boss-room rule runs before the limits, first in the set-up order. Stage 791 follows the
  // same order with 20.
  ApplyBossRoomRule(6);
  SetRoomLimits(640, 640, 670, 672, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_OMBRIT, .hitPoints = 4100, .yAccel = 0.4f,
    .edgeRule = 3};
  // The boss profile sets y 345.6 and no x, and it passes to PlaceBoss rather than PlaceEnemy.
  PlaceBoss(BOSS);
}

void SetupStage0672() {
  SetRoomLimits(640, 640, 671, 0, 0, 0);
  BeginStage();
  // The six traps are spaced 32 apart and their delays rise by 10 from 20 to 70. The trap at 832
  // starts first, and the one at 992 starts fifty later.
  PlaceObject(TRAP, {.x = 832, .y = 384, .motionMode = 20});
  PlaceObject(TRAP, {.x = 864, .y = 384, .motionMode = 30});
  PlaceObject(TRAP, {.x = 896, .y = 384, .motionMode = 40});
  PlaceObject(TRAP, {.x = 928, .y = 384, .motionMode = 50});
  PlaceObject(TRAP, {.x = 960, .y = 384, .motionMode = 60});
  PlaceObject(TRAP, {.x = 992, .y = 384, .motionMode = 70});
}

// Entered and left through doors only.
void SetupStage0680() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  // darkRoom is set after BeginStage, at the darkness step of the set-up order. No other handler
  // in these areas touches it.
  darkRoom = 0;
  PlaceTreasure(0, 14, 5000, 864, 240);
  // positions ours: 16 across x 960-2320 at heights 64 to 352, two climbs
  // either side of the door at x 1600
  PlaceBlockAt({.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f}, {},
               {{960, 352}, {1056, 288}, {1152, 224}, {1248, 160}, {1312, 96}, {1408, 64}, {1504, 64}, {1600, 352},
                {1696, 352}, {1792, 288}, {1856, 224}, {1952, 160}, {2048, 96}, {2144, 64}, {2240, 128}, {2320, 192}});
}
