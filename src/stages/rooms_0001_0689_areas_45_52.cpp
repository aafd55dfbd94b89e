// Rooms of areas 45 to 52: stages 450 to 520. Every room of these areas
// writes its darkness after BeginStage, 0 in the lit rooms.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

namespace {

// The enemies' motion profiles of these rooms; a line names what differs.
// The rollers' speed grows with the difficulty, so a handler builds R when
// it starts (Roller()).
constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
// Roller is a function, unlike the constexpr profiles around it, because xSpeed reads hardLevel at
// the moment it is called. hardLevel 0 gives xSpeed 1 and hardLevel 2 gives 3. maxXSpeed stays
// 120, and edgeRule 3 sets it apart from G's 1.
EnemyValues Roller() {
  return {.animDivisor = 8, .solid = 1, .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
          .edgeRule = 3};
}
// Jumpers, fliers, sentries (awake at once), needle balls, homers, divers.
constexpr EnemyValues J = {.animDivisor = 6, .solid = 1, .xSpeed = 2, .maxXSpeed = 80, .maxYSpeed = 120,
                           .yAccel = 0.4f, .edgeRule = 3};
// F, S and N give no solid and no yAccel, so those fields keep EnemyValues' defaults. F and S both
// use waveMode 50 on a vertical wave. S starts its phase at 1.0 and runs it at 0.007 against F's
// 0.02.
constexpr EnemyValues F = {.animDivisor = 6, .xSpeed = 3, .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeY = 2.0f,
                           .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
// S has no xSpeed of its own. The sentry placements in 460, 462 and 470 bring their own bullets
// and patterns, and 462 also overrides the wave fields.
constexpr EnemyValues S = {.animDivisor = 6, .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f,
                           .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1};
// N pairs a starting xSpeed of 6 with an xAccel of -0.1 and waves on both axes in waveMode 1. Each
// needle-ball placement below reaches it through a NEEDLES profile, together with NeedleRing and
// NEEDLE_BULLET.
constexpr EnemyValues N = {.animDivisor = 6, .xSpeed = 6, .maxXSpeed = 60, .maxYSpeed = 120, .xAccel = -0.1f,
                           .waveAmplitudeX = 1.0f, .waveAmplitudeY = 1.0f, .wavePhaseSpeed = 0.1f, .waveMode = 1};
// H and D differ in speeds and edge rule: H starts at xSpeed 1.6 and ySpeed 2 with edgeRule 4, D
// at 3 and 1 with edgeRule 54. Both cap at 60 and 100.
constexpr EnemyValues H = {.animDivisor = 6, .xSpeed = 1.6f, .ySpeed = 2, .maxXSpeed = 60, .maxYSpeed = 100,
                           .edgeRule = 4};
// D is used once, in stage 520 at difficulty 3, for two divers.
constexpr EnemyValues D = {.animDivisor = 6, .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100,
                           .edgeRule = 54};
// The boss of stage 512 moves by this profile (its spawn comes with the
// boss's own code).
[[maybe_unused]] constexpr EnemyValues B = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 17,
                                            .yAccel = 0.5f, .edgeRule = 1};

// The named patterns. The lobbers throw bullet 30503.
PatternValues SlowLobber() {
  // The speed is multiplied by difficultyFactor on each call, which is why the named patterns are
  // functions: a handler gets the factor in force when it runs.
  return {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 20,
          .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70, .speedAccel = -0.03f, .yAccel = 0.1f,
          .accelTime = 70};
}
// QuickLobber keeps SlowLobber's values but gives onFrames 30, cycle 120 and cycle2 10 in place of
// 60, 180 and 20. Stage 470 narrows cycle2 further through a second Over.
PatternValues QuickLobber() { return Over(SlowLobber(), {.onFrames = 30, .cycle = 120, .cycle2 = 10}); }
PatternValues WideLobber() {
  // WideLobber is written out in full. Against SlowLobber it widens spreadDeg from 30 to 70 and
  // raises angleDeg from 70 to 90. It shares QuickLobber's onFrames 30 and cycle 120 and takes a
  // cycle2 of 2. It is used from difficulty 2 in 511 and 520.
  return {.patternKind = 3, .count = 1, .spreadDeg = 70, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 2,
          .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 90, .speedAccel = -0.03f, .yAccel = 0.1f,
          .accelTime = 70};
}
// Each lobber placement below gives this constant as its bulletKind, either through a LOBBER
// profile or directly on G, as in 470 and 510.
constexpr int LOBBER_BULLET = 30503;
// A ring of needles, bullet 22500.
PatternValues NeedleRing() {
  // The ring's size follows hardLevel, read on each call: hardLevel 0 gives 6 bullets spread over
  // 360 degrees, and hardLevel 2 gives 10.
  return {.patternKind = 2, .count = 2 * hardLevel + 6, .spreadDeg = 360, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4};
}
// Only the NEEDLES profiles use this name. The sentries of 460, 462 and 470 and the character in
// 461 write the same 22500 as a literal.
constexpr int NEEDLE_BULLET = 22500;

// Blocks of these rooms keep the caps 11.1 (never removed) unless a line
// gives others.
constexpr BlockValues BLOCK = {.maxVx = 11.1f, .maxVy = 11.1f};

}  // namespace

// The enemies of stage 450 are the same at every difficulty; only the rollers' speed changes,
// through Roller().
void SetupStage0450() {
  // The exit slots of SetRoomLimits pair up across rooms: a room named in one room's fourth slot
  // names that room back in its third (450 and 451), and the sixth slot pairs with the fifth (450
  // with 453, 451 with 452). A 0 slot leads nowhere. Stage 461's comment puts the left neighbour
  // in the third slot.
  SetRoomLimits(640, 1280, 0, 451, 0, 453);
  BeginStage();
  darkRoom = 0;
  // The first argument of PlaceTreasure counts 0, 1, 2 and so on within each room, starting again
  // at 0 in the next handler.
  PlaceTreasure(0, 12, 500, 1216, 144);
  PlaceTreasure(1, 13, 1000, 1280, 144);
  PlaceTreasure(2, 14, 5000, 1344, 144);
  PlacePickup(6, 1472, 144);
  PlacePickup(2, 1408, 144);
  PlacePickup(5, 768, 144);
  // R is built here, after BeginStage and the pickups, so its xSpeed follows hardLevel as it
  // stands when this room is set up.
  const EnemyValues R = Roller();
  // positions ours: 3 across x 1664-1728 and 3 across x 848-1040, on the floor
  PlaceEnemyAt(R, {.kind = 2, .aiClass = 1, .hitPoints = 30}, {{1664, 432}, {1696, 432}, {1728, 432}});
  // These three rollers rise in variant and hit points together: variant 0 with 70, variant 3 with
  // 110 and variant 4 with 210. They are spaced 96 apart from x 848.
  PlaceEnemy(R, {.x = 848, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70});
  PlaceEnemy(R, {.x = 944, .y = 416, .kind = 1, .variant = 3, .aiClass = 1, .hitPoints = 110});
  PlaceEnemy(R, {.x = 1040, .y = 416, .kind = 1, .variant = 4, .aiClass = 1, .hitPoints = 210});
}

void SetupStage0451() {
  SetRoomLimits(640, 1920, 450, 0, 0, 452);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1000, 1056, 400);
  PlaceTreasure(1, 13, 2500, 1248, 400);
  PlaceTreasure(2, 13, 3500, 2464, 176);
  PlacePickup(2, 2400, 176);
  // positions ours: 3 across x 736-896 and 2 across x 1344-1408, above the
  // floor's platforms
  PlaceBlockAt(BLOCK, {.shape = 19, .motion = 1}, {{736, 288}, {832, 288}, {896, 288}});
  // Unlike the motion-1 trio before them, these two use motion 11 with baseVx 2, so both start at
  // the same speed.
  PlaceBlockAt(BLOCK, {.shape = 16, .motion = 11, .baseVx = 2, .overlay = 1}, {{1344, 288}, {1408, 288}});
  // y ours throughout: walkers and rollers on the floor, fliers in the air.
  const EnemyValues R = Roller();
  // At difficulty 0 and 1 the shooter stands at x 1024 with count 1, and param1 is 2·difficulty+2:
  // 2 at d 0 and 4 at d 1. From d 2 it moves to x 1040, turns variant 4 and fires count 2 over 25
  // degrees. It keeps param1 at 4, the value d 1 reached.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 1024, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 500, .bulletKind = 30501},
               {.patternKind = 11, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .param1 = 2 * difficulty + 2, .param2 = 0.2f,
                .speed = 8 * difficultyFactor, .angleDeg = 45, .speedAccel = -0.03f, .yAccel = 0.1f,
                .accelTime = 70, .firstFrame = 40});
  else
    PlaceEnemy(G, {.x = 1040, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500, .bulletKind = 30501},
               {.patternKind = 11, .count = 2, .spreadDeg = 25, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .param1 = 4, .param2 = 0.2f, .speed = 8 * difficultyFactor,
                .angleDeg = 60, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .firstFrame = 40});
  // positions ours: 3 across x 1440-2208
  if (difficulty >= 1)
    PlaceEnemyAt(F, {.kind = 4, .aiClass = 31, .hitPoints = 70}, {{1440, 160}, {1824, 192}, {2208, 160}});
  // This stunRule 10 walker stands at every difficulty. The same G setup (variant 4, aiClass 5,
  // stunRule 10) returns in 510 and, from d 2, in 520.
  PlaceEnemy(G, {.x = 1680, .y = 400, .kind = 4, .variant = 4, .aiClass = 5, .hitPoints = 400, .xSpeed = 2,
                 .stunRule = 10});
  // This jumper gives edgeRule 33 in place of J's 3 for this one placement.
  PlaceEnemy(J, {.x = 1904, .y = 400, .kind = 4, .variant = 3, .aiClass = 20, .hitPoints = 800, .edgeRule = 33});
  // positions ours: 3 across x 976-1040
  PlaceEnemy(R, {.x = 976, .y = 416, .kind = 1, .variant = 2, .aiClass = 4, .hitPoints = 100});
  PlaceEnemy(R, {.x = 1008, .y = 416, .kind = 1, .variant = 1, .aiClass = 4, .hitPoints = 100});
  PlaceEnemy(R, {.x = 1040, .y = 416, .kind = 1, .aiClass = 4, .hitPoints = 70});
  // positions ours: 3 across x 1552-1616
  if (difficulty >= 2) {
    PlaceEnemy(R, {.x = 1552, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70});
    PlaceEnemy(R, {.x = 1584, .y = 416, .kind = 1, .variant = 1, .aiClass = 1, .hitPoints = 100});
    PlaceEnemy(R, {.x = 1616, .y = 416, .kind = 1, .variant = 2, .aiClass = 1, .hitPoints = 100});
  }
  // LOBBER can be constexpr because G and LOBBER_BULLET are. The pattern it fires, SlowLobber(),
  // is still built at each call from difficultyFactor.
  constexpr EnemyValues LOBBER = Over(G, {.kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 300,
                                          .bulletKind = LOBBER_BULLET});
  // Lobbers number 0 at d 0 and 1, one at x 2000 at d 2, and two at d 3.
  if (difficulty == 3) PlaceEnemy(LOBBER, {.x = 1712, .y = 400}, SlowLobber());
  if (difficulty >= 2) PlaceEnemy(LOBBER, {.x = 2000, .y = 400}, SlowLobber());
  // Counting the trio placed earlier, fliers number 0 at d 0, 3 at d 1, 4 at d 2 and 6 at d 3.
  constexpr EnemyValues FLIER = Over(F, {.kind = 4, .aiClass = 31, .hitPoints = 70});
  if (difficulty == 3) PlaceEnemy(FLIER, {.x = 1616, .y = 192});
  if (difficulty >= 2) PlaceEnemy(FLIER, {.x = 2016, .y = 160});
  if (difficulty == 3) PlaceEnemy(FLIER, {.x = 2368, .y = 192});
}

// Stage 452 places no treasures or pickups. It holds three moving platforms and five rollers at
// every difficulty.
void SetupStage0452() {
  SetRoomLimits(640, 2560, 453, 0, 451, 0);
  BeginStage();
  darkRoom = 0;
  // positions ours: the pair at x 2512 and 2592, above the floor's platforms.
  // Their speed is worked out in double and rounded once: -10/3 at d 2 is
  // -3.3333333, not the -3.3333335 that rounding -4/3 first would give.
  PlaceBlockAt(BLOCK,
               {.shape = 16, .motion = 11, .baseVx = static_cast<float>(-2 - 2 * difficulty / 3.0), .overlay = 1},
               {{2512, 288}, {2592, 288}});
  // This platform keeps baseVx 3 at every difficulty. The pair's value has the opposite sign and
  // runs from -2 at d 0 to -4 at d 3.
  PlaceBlock(BLOCK, {.x = 1120, .y = 288, .shape = 16, .motion = 11, .baseVx = 3, .overlay = 1});
  // positions ours: 5 across x 1008-1968, on the floor
  PlaceEnemyAt(Roller(), {.kind = 1, .aiClass = 1, .hitPoints = 70},
               {{1008, 416}, {1264, 416}, {1488, 416}, {1744, 416}, {1968, 416}});
}

// Stage 453 places two ring shooters between groups of rollers; the second shooter appears from
// difficulty 1.
void SetupStage0453() {
  SetRoomLimits(0, 1920, 0, 452, 450, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 300, 2336, 368);
  PlaceTreasure(1, 13, 1440, 1408, 336);
  PlaceTreasure(2, 13, 2340, 1616, 80);
  // y ours throughout: on the floor; positions ours: 3 across x 2032-2096
  // and 2 across x 1152-1184
  const EnemyValues R = Roller();
  PlaceEnemyAt(R, {.kind = 2, .aiClass = 1, .hitPoints = 30}, {{2032, 432}, {2064, 432}, {2096, 432}});
  PlaceEnemy(R, {.x = 1984, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70});
  // This shooter's bullets and their expiry shots share kind 11500. Its count of 12 fills 360
  // degrees, and its speed scales with difficultyFactor.
  PlaceEnemy(G, {.x = 1504, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 400, .bulletKind = 11500},
             {.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
              .cycle2 = 20, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.2f, .spin = 3,
              .accelTime = 20, .firstFrame = 50, .expiryKind = 1, .expiryCount = 1, .expiryCycle = 100,
              .expirySpeed = 4, .expiryAccelTime = 40, .expiryShotType = 11500});
  // The second shooter's variant is difficulty+3, so 4 at d 1 up to 6 at d 3. Its onFrames is
  // 30·(hardLevel+1): 30 at hardLevel 0 and 90 at hardLevel 2. Its expiry shot kind, 30200,
  // differs from its bulletKind, 30500.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1792, .y = 400, .kind = 4, .variant = difficulty + 3, .aiClass = 1, .hitPoints = 590,
                   .bulletKind = 30500},
               {.patternKind = 1, .count = 5, .spreadDeg = 90, .onFrames = 30 * (hardLevel + 1), .cycle = 150,
                .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 3 * difficultyFactor, .angleDeg = 180,
                .speedAccel = -0.075f, .accelTime = 40, .firstFrame = 50, .expiryKind = 1, .expiryCount = 1,
                .expiryCycle = 100, .expirySpeed = 4, .expiryAccelTime = 40, .expiryShotType = 30200});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70}, {{1152, 416}, {1184, 416}});
  // The kind 3 roller stands at y 384, 32 above the kind 1 rollers at 416, and has 450 hit points.
  PlaceEnemy(R, {.x = 1088, .y = 384, .kind = 3, .aiClass = 1, .hitPoints = 450});
}

// Stage 460 leads right to 461 and has no other exit slot set. Its sentry appears from difficulty
// 2, firing 2·hardLevel+1 bullets over 120 degrees: 3 at hardLevel 1 and 5 at hardLevel 2.
void SetupStage0460() {
  SetRoomLimits(640, 640, 0, 461, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 3000, 704, 400);
  // positions ours: 3 across x 848-992, above the door
  PlaceBlockAt(BLOCK, {.shape = 19, .motion = 1}, {{848, 256}, {912, 256}, {992, 256}});
  // y ours: in the air
  if (difficulty >= 2)
    PlaceEnemy(S, {.x = 992, .y = 160, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 220, .bulletKind = 22500},
               {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 120, .onFrames = 60, .cycle = 180,
                .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3, .firstFrame = 50});
}

void SetupStage0461() {
  SetRoomLimits(640, 640, 460, 462, 0, 0);
  BeginStage();
  darkRoom = 0;
  // The treasure is placed before the position check, so it is there whichever way the player
  // arrives.
  PlaceTreasure(0, 12, 700, 896, 368);
  // The guarded character meets only a player who arrives from the left
  // (stage 460); arriving from stage 462 or through the door, the room is
  // empty.
  if (players[0].header.x < 864) {
    // MALKO carries its own x and y, so the placements below add only hit points, bullet and
    // pattern.
    constexpr EnemyValues MALKO = {.x = 1067, .y = 311, .kind = 19, .animDivisor = 6, .aiClass = 1, .solid = 1,
                                   .xSpeed = 3, .maxXSpeed = 20, .maxYSpeed = 60, .yAccel = 0.4f, .edgeRule = 3};
    // At d 0 the character has 500 hit points and no pattern. Otherwise it has 100·(difficulty+4)
    // hit points: 500 at d 1, 600 at d 2 and 700 at d 3. Its ring holds 2·difficulty+1 bullets, 3
    // at d 1 and 7 at d 3; this count reads difficulty, where NeedleRing reads hardLevel.
    if (difficulty == 0)
      PlaceEnemy(MALKO, {.hitPoints = 500});
    else
      PlaceEnemy(MALKO, {.hitPoints = 100 * (difficulty + 4), .bulletKind = 22500},
                 {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 360, .onFrames = 3, .cycle = 60,
                  .period2 = 30, .cycle2 = 30, .interval = 3, .speed = 4 * difficultyFactor, .firstFrame = 150});
  }
}

// Stage 462 is reached from 461 alone. Its sentry, from d 2, fires a ring of 4·hardLevel+2
// bullets: 6 at hardLevel 1 and 10 at hardLevel 2.
void SetupStage0462() {
  SetRoomLimits(640, 640, 461, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  // positions ours: above the floor's platforms
  PlaceBlockAt(BLOCK, {.shape = 16, .motion = 11, .baseVy = -2, .accelY = 0.2f, .overlay = 31, .delay = 120},
               {{784, 320}, {1072, 320}});
  // At d 0 a fixed motion-1 platform sits at x 928, between the two delay-120 platforms at 784 and
  // 1072.
  if (difficulty == 0) PlaceBlock(BLOCK, {.x = 928, .y = 320, .shape = 16, .motion = 1});
  // y ours: in the air
  if (difficulty >= 2)
    PlaceEnemy(S, {.x = 960, .y = 160, .kind = 4, .variant = 4, .aiClass = 31, .hitPoints = 270, .waveAmplitudeX = 3,
                   .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.024f, .wavePhaseStart = 2, .bulletKind = 22500},
               {.patternKind = 1, .count = 4 * hardLevel + 2, .spreadDeg = 360, .onFrames = 20, .cycle = 180,
                .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f, .spin = 3,
                .accelTime = 40, .firstFrame = 30});
}

// Stage 470 varies most of its enemies by difficulty. At d 1 both floor shooters, at x 1056 and x
// 1216, are placed.
void SetupStage0470() {
  SetRoomLimits(0, 1920, 0, 471, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 200, 672, 368);
  PlaceTreasure(1, 12, 700, 1184, 368);
  PlaceTreasure(2, 13, 1100, 1488, 336);
  PlaceTreasure(3, 13, 1500, 2208, 400);
  // y ours throughout: springs and walkers on the floor, platforms above the
  // floor's platforms, sentries in the air.
  PlaceObjectAt({.accelTime = 10000000, .kind = 33000}, {}, {{1072, 416}, {2256, 416}});
  PlaceBlock(BLOCK, {.x = 1600, .y = 288, .shape = 19, .motion = 1});
  // At d 0 an extra shape-18 platform sits at x 2272, near the second spring at 2256.
  if (difficulty == 0) PlaceBlock(BLOCK, {.x = 2272, .y = 288, .shape = 18, .motion = 1});
  const EnemyValues R = Roller();
  // Position x 1056 holds one kind 5 shooter at each difficulty: this variant 2 one at d 0 and 1,
  // and the variant 4 one further down from d 2.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 1056, .y = 400, .kind = 5, .variant = 2, .aiClass = 17, .hitPoints = 300, .bulletKind = 25100},
               {.patternKind = 1, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
                .cycle2 = 10, .interval = 1, .speed = 6, .speedAccel = -0.05f, .accelTime = 40});
  // cycle2 is 10 minus 2.5·hardLevel, truncated toward zero. hardLevel 1 gives 10-2 = 8, hardLevel
  // 2 gives 5, and hardLevel 3 gives 10-7 = 3.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1216, .y = 400, .kind = 4, .variant = 2, .aiClass = 17, .hitPoints = 300,
                   .bulletKind = LOBBER_BULLET},
               Over(QuickLobber(), {.cycle2 = 10 - static_cast<int>(2.5f * hardLevel)}));
  // positions ours: 2 across x 1344-1376
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70}, {{1344, 416}, {1376, 416}});
  // Member 15's and member 16's characters; once either has joined, both
  // stand outside the room, their patterns still set.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 2144, .y = 400, .kind = 115, .variant = 3, .aiClass = 7, .hitPoints = 500, .xSpeed = 2});
  else
    PlaceEnemy(G, {.x = 2144, .y = 400, .kind = 115, .variant = 3, .aiClass = 7, .hitPoints = 500, .xSpeed = 2,
                   .bulletKind = 25900},
               {.patternKind = 32, .count = 3, .spreadDeg = 150, .onFrames = 60, .cycle = 120, .period2 = 10,
                .cycle2 = 30, .interval = 2, .param1 = 2, .param2 = 12, .speed = 4, .firstFrame = 100});
  // The kind 116 character always carries its pattern, while the kind 115 one above gets a pattern
  // from d 1.
  PlaceEnemy(G, {.x = 1728, .y = 400, .kind = 116, .variant = 2, .aiClass = 11, .hitPoints = 500, .bulletKind = 26200},
             {.patternKind = 2, .count = 3, .spreadDeg = 150, .onFrames = 30, .cycle = 120, .period2 = 1, .cycle2 = 5,
              .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.04f, .spin = -6, .accelTime = 40,
              .firstFrame = 130});
  // There is one sentry at x 2304 at d 3, and another at x 1568 from d 2 (placed below).
  if (difficulty == 3)
    PlaceEnemy(S, {.x = 2304, .y = 160, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 170, .bulletKind = 22500},
               {.patternKind = 2, .count = 3, .spreadDeg = 120, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150});
  PlaceEnemy(R, {.x = 1888, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70});
  if (difficulty >= 2)
    PlaceEnemy(S, {.x = 1568, .y = 192, .kind = 4, .variant = 2, .aiClass = 31, .hitPoints = 170, .bulletKind = 22500},
               {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150});
  // This jumper, and the kind 5 shooter below, are placed only at the higher difficulties.
  if (difficulty == 3) PlaceEnemy(J, {.x = 2032, .y = 400, .kind = 4, .variant = 2, .aiClass = 11, .hitPoints = 200});
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1056, .y = 400, .kind = 5, .variant = 4, .aiClass = 18, .hitPoints = 400, .bulletKind = 25100},
               {.patternKind = 2, .count = 1, .spreadDeg = 360, .onFrames = 10, .cycle = 120, .period2 = 10,
                .cycle2 = 10, .interval = 2, .aimMode = -1, .speed = 6, .speedAccel = -0.05f, .spin = 3,
                .accelTime = 40});
}

// Stage 471 is a dead end entered from 470. It holds two treasures, two springs and, at d 0, a
// platform.
void SetupStage0471() {
  SetRoomLimits(640, 640, 470, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 500, 1088, 432);
  PlaceTreasure(1, 13, 2500, 1088, 333);
  // y ours: springs on the floor, the platform above them
  PlaceObjectAt({.accelTime = 10000000, .kind = 33000}, {}, {{848, 416}, {976, 416}});
  // As in 470, difficulty 0 gets one extra platform above the springs.
  if (difficulty == 0) PlaceBlock(BLOCK, {.x = 864, .y = 288, .shape = 16, .motion = 1});
}

// Entered and left through doors only.
void SetupStage0480() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  // Stage 480 is the one room in this file that sets darkRoom to 1.
  darkRoom = 1;
  PlaceTreasure(0, 13, 1111, 1120, 400);
  PlaceTreasure(1, 13, 2222, 1584, 400);
  PlaceTreasure(2, 12, 999, 2544, 400);
  // Treasure 3 lies at y 77, far above the others at 400.
  PlaceTreasure(3, 14, 9999, 2304, 77);
  // positions ours: 3 across x 672-1728; the first sways up and down from
  // y 192, the other two sideways
  PlaceBlock(BLOCK, {.x = 672, .y = 192, .shape = 16, .motion = 1, .amplitudeY = 4, .phaseSpeed = 0.05f, .frame = 1});
  // The two sideways platforms share amplitudeX 3 and phaseSpeed 0.08, faster than the first
  // platform's 0.05. All three start at frame 1.
  PlaceBlock(BLOCK, {.x = 1216, .y = 288, .shape = 16, .motion = 1, .amplitudeX = 3, .phaseSpeed = 0.08f, .frame = 1});
  PlaceBlock(BLOCK, {.x = 1728, .y = 288, .shape = 16, .motion = 1, .amplitudeX = 3, .phaseSpeed = 0.08f, .frame = 1});
  // positions ours: 2 across x 1936-1968, on the floor
  PlaceEnemyAt(Roller(), {.kind = 1, .aiClass = 1, .hitPoints = 70}, {{1936, 416}, {1968, 416}});
}

// Stage 490 exits only through its fifth slot, to 491.
void SetupStage0490() {
  SetRoomLimits(640, 640, 0, 0, 491, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 2000, 1152, 144);
  // y ours: above the floor, clear of the door's ledge
  PlaceBlock(BLOCK, {.x = 1008, .y = 320, .shape = 16, .motion = 11, .baseVx = -2.0f - difficulty, .overlay = 1});
  // This platform starts with baseVy -2 and accelY 0.2 after a delay of 80, shorter than the 120
  // used in 462.
  PlaceBlock(BLOCK, {.x = 672, .y = 320, .shape = 16, .motion = 11, .baseVy = -2, .accelY = 0.2f, .overlay = 31,
                     .delay = 80});
  // This platform mirrors the one at x 1008: its baseVx is difficulty+2 where that one's is
  // -2-difficulty, so ±2 at d 0 and ±5 at d 3.
  PlaceBlock(BLOCK, {.x = 768, .y = 320, .shape = 16, .motion = 11, .baseVx = difficulty + 2.0f, .overlay = 1});
}

// Stage 491 reaches 492 through its fifth slot and 490 through its sixth.
void SetupStage0491() {
  SetRoomLimits(640, 640, 0, 0, 492, 490);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 2000, 704, 368);
  PlaceTreasure(1, 13, 2000, 1216, 112);
  PlaceTreasure(2, 12, 200, 1152, 112);
  PlacePickup(5, 1232, 368);
  PlacePickup(2, 1184, 368);
  // y ours: springs on the floor, platforms above the door
  PlaceObjectAt({.accelTime = 10000000, .kind = 33000}, {}, {{880, 416}, {1136, 416}});
  PlaceBlock(BLOCK, {.x = 976, .y = 160, .shape = 19, .motion = 1});
  // At d 0 a second platform sits at y 96, above the shape-19 one at 160.
  if (difficulty == 0) PlaceBlock(BLOCK, {.x = 992, .y = 96, .shape = 18, .motion = 1});
  // The shooter at x 1120 appears from d 2 and uses patternKind 4, as the d 1 shooter of 520 does.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1120, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 300, .bulletKind = 10203},
               {.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 80});
}

// Stage 492 leads back to 491 alone. Its three floor enemies stand at every difficulty.
void SetupStage0492() {
  SetRoomLimits(0, 1920, 0, 0, 0, 491);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 100, 944, 368);
  // y ours throughout: on the floor.
  PlaceEnemy(G, {.x = 1280, .y = 400, .kind = 96, .aiClass = 10, .hitPoints = 500, .xSpeed = 2, .edgeRule = 43});
  // The ring holds 2·difficulty+5 bullets: 5 at d 0 and 11 at d 3. The kind 8 enemy that follows
  // uses 2·difficulty+3, so 3 to 9, and first fires at frame 110 against this one's 70.
  PlaceEnemy(G, {.x = 1344, .y = 400, .kind = 9, .aiClass = 7, .hitPoints = 300, .bulletKind = 31602},
             {.patternKind = 2, .count = 2 * difficulty + 5, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 6, .speedAccel = -0.1f, .accelTime = 40,
              .firstFrame = 70});
  // Its bullets end in expiry shots of the same kind, 31502, fanned over 20 degrees.
  PlaceEnemy(G, {.x = 1408, .y = 400, .kind = 8, .aiClass = 10, .hitPoints = 300, .bulletKind = 31502},
             {.patternKind = 3, .count = 2 * difficulty + 3, .spreadDeg = 360, .onFrames = 85, .cycle = 170,
              .period2 = 1, .cycle2 = 85, .interval = 1, .speed = 4, .speedAccel = -0.1f, .accelTime = 40,
              .firstFrame = 110, .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20, .expiryCycle = 100,
              .expirySpeed = 5, .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31502});
}

// Stage 500 mixes swaying platforms with rollers, lobbers and needle balls; it has more enemies at
// each higher difficulty.
void SetupStage0500() {
  SetRoomLimits(640, 1920, 0, 501, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1500, 1376, 400);
  PlaceTreasure(1, 13, 2400, 2208, 400);
  PlaceTreasure(2, 12, 680, 1472, 272);
  // positions and sway speeds ours: 6 across x 1056-2176 above the floor's
  // platforms, the last swaying up and down
  constexpr BlockValues SWAY = Over(BLOCK, {.shape = 16, .motion = 1});
  // SWAY fixes shape 16 and motion 1 once, and each placement adds its position, amplitude and
  // phaseSpeed. The amplitudeX values run 2, -2, -3, 2, 3 as written.
  PlaceBlock(SWAY, {.x = 1056, .y = 288, .amplitudeX = 2, .phaseSpeed = 0.05f});
  PlaceBlock(SWAY, {.x = 1280, .y = 288, .amplitudeX = -2, .phaseSpeed = 0.06f});
  PlaceBlock(SWAY, {.x = 1504, .y = 288, .amplitudeX = -3, .phaseSpeed = 0.07f});
  PlaceBlock(SWAY, {.x = 1728, .y = 288, .amplitudeX = 2, .phaseSpeed = 0.05f});
  PlaceBlock(SWAY, {.x = 1952, .y = 288, .amplitudeX = 3, .phaseSpeed = 0.06f});
  // The last platform sits 64 higher, at y 224, and sways on amplitudeY instead.
  PlaceBlock(SWAY, {.x = 2176, .y = 224, .amplitudeY = 2, .phaseSpeed = 0.05f});
  // y ours throughout: walkers, jumpers and rollers on the floor, needle
  // balls in the air; positions ours: the rollers across their ranges.
  const EnemyValues R = Roller();
  // This LOBBER uses aiClass 1, where the one in 451 uses 18.
  constexpr EnemyValues LOBBER = Over(G, {.kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 300,
                                          .bulletKind = LOBBER_BULLET});
  // One lobber stands at every difficulty, and a second joins at d 3.
  PlaceEnemy(LOBBER, {.x = 1248, .y = 400}, SlowLobber());
  if (difficulty == 3) PlaceEnemy(LOBBER, {.x = 1072, .y = 400}, SlowLobber());
  if (difficulty >= 1) PlaceEnemy(J, {.x = 1360, .y = 400, .kind = 4, .variant = 3, .aiClass = 12, .hitPoints = 300});
  // These rollers and the four at the end use aiClass 2.
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70}, {{1056, 416}, {1088, 416}, {1120, 416}});
  // The kind 13 jumper gives edgeRule 53 in place of J's 3. It fires 2·hardLevel+1 bullets over
  // 150 degrees from frame 120.
  PlaceEnemy(J, {.x = 2144, .y = 400, .kind = 13, .aiClass = 13, .hitPoints = 1000, .xSpeed = 3, .edgeRule = 53,
                 .bulletKind = 30501},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 150, .onFrames = 1, .cycle = 1, .period2 = 1,
              .cycle2 = 1, .interval = 0, .speed = 4, .accelTime = 500, .firstFrame = 120});
  // Needle balls number 1 at d 1, 2 at d 2 and 3 at d 3.
  constexpr EnemyValues NEEDLES = Over(N, {.kind = 28, .aiClass = 31, .hitPoints = 100, .bulletKind = NEEDLE_BULLET});
  if (difficulty >= 1) PlaceEnemy(NEEDLES, {.x = 1776, .y = 192}, NeedleRing());
  if (difficulty >= 2) PlaceEnemy(NEEDLES, {.x = 1904, .y = 160}, NeedleRing());
  if (difficulty == 3) PlaceEnemy(NEEDLES, {.x = 2048, .y = 192}, NeedleRing());
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70}, {{1792, 416}, {1856, 416}, {1920, 416}, {1984, 416}});
}

// Stage 501 holds five treasures, and all of its enemies come from one walker profile.
void SetupStage0501() {
  SetRoomLimits(640, 1920, 500, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1000, 1088, 176);
  PlaceTreasure(1, 13, 2000, 928, 400);
  PlaceTreasure(2, 13, 2000, 1408, 400);
  PlaceTreasure(3, 13, 2100, 2272, 400);
  PlaceTreasure(4, 13, 1100, 2112, 112);
  // All walkers; positions ours: each group spread across its range on the
  // floor.
  const EnemyValues walker = Over(G, {.kind = 4, .aiClass = 2, .xSpeed = 2 + 0.5f * hardLevel});
  // walker is not constexpr because its xSpeed is 2+0.5·hardLevel: 2 at hardLevel 0 and 3 at
  // hardLevel 2. Each group then gives variant and hit points, which rise by 100 per variant from
  // 70.
  PlaceEnemyAt(walker, {.hitPoints = 70}, {{960, 400}, {1248, 400}, {1504, 400}, {1792, 400}, {2064, 400}});
  PlaceEnemyAt(walker, {.variant = 1, .hitPoints = 170},
               {{1392, 400}, {1584, 400}, {1776, 400}, {1968, 400}, {2160, 400}});
  // Adding the groups gives 13 walkers at d 0 and 1, 17 at d 2 and 19 at d 3.
  if (difficulty >= 2)
    PlaceEnemyAt(walker, {.variant = 2, .hitPoints = 270}, {{1056, 400}, {1408, 400}, {1760, 400}, {2112, 400}});
  // This group and the variant 1 group both start a walker at x 1776.
  PlaceEnemyAt(walker, {.hitPoints = 70}, {{1072, 400}, {1424, 400}, {1776, 400}});
  if (difficulty == 3) PlaceEnemyAt(walker, {.variant = 3, .hitPoints = 370}, {{1200, 400}, {1648, 400}});
}

// Stage 510 adds heavier floor enemies and needle balls as difficulty rises.
void SetupStage0510() {
  SetRoomLimits(640, 1920, 0, 511, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 14, 5000, 736, 304);
  PlaceTreasure(1, 13, 3000, 1472, 32);
  PlaceTreasure(2, 13, 1000, 1808, 224);
  // Each pickup here sits 48 to the right of a treasure at the same height: 784 against 736 at y
  // 304, and 1520 against 1472 at y 32.
  PlacePickup(2, 784, 304);
  PlacePickup(11, 1520, 32);
  // positions ours: 4 across x 912-1664, standing on the floor
  PlaceBlockAt(BLOCK, {.shape = 6, .motion = 1, .accelY = 0.3f, .pushWeight = 15},
               {{912, 416}, {1168, 416}, {1424, 416}, {1664, 416}});
  // y ours throughout: walkers and rollers on the floor, needle balls in the
  // air; positions ours: the rollers across their ranges.
  const EnemyValues R = Roller();
  // These rollers and the four at the end use aiClass 3.
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 3, .hitPoints = 70}, {{1312, 416}, {1344, 416}, {1376, 416}});
  PlaceEnemy(G, {.x = 1568, .y = 400, .kind = 4, .variant = 4, .aiClass = 5, .hitPoints = 500, .xSpeed = 2,
                 .stunRule = 10});
  // The kind 130 walker's ring holds 2·difficulty+4 bullets, 4 at d 0 up to 10 at d 3. Its xSpeed
  // follows hardLevel as the walkers of 501 do.
  PlaceEnemy(G, {.x = 1920, .y = 400, .kind = 130, .variant = 1, .aiClass = 5, .hitPoints = 720,
                 .xSpeed = 2 + 0.5f * hardLevel, .bulletKind = 11500},
             {.patternKind = 1, .count = 2 * difficulty + 4, .spreadDeg = 360, .onFrames = 40, .cycle = 80,
              .period2 = 1, .cycle2 = 40, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.2f,
              .accelTime = 10, .firstFrame = 100});
  // Needle balls number 1 at d 1 and 2 from d 2. At d 3 a variant 6 walker with stunRule 10 joins
  // as well.
  constexpr EnemyValues NEEDLES = Over(N, {.kind = 28, .aiClass = 31, .hitPoints = 100, .bulletKind = NEEDLE_BULLET});
  if (difficulty >= 1) PlaceEnemy(NEEDLES, {.x = 1456, .y = 192}, NeedleRing());
  if (difficulty >= 2) PlaceEnemy(NEEDLES, {.x = 1760, .y = 160}, NeedleRing());
  if (difficulty == 3)
    PlaceEnemy(G, {.x = 2112, .y = 400, .kind = 4, .variant = 6, .aiClass = 30, .hitPoints = 600, .xSpeed = 3,
                   .stunRule = 10});
  // This lobber is built on G directly, with LOBBER_BULLET and QuickLobber, at every difficulty.
  PlaceEnemy(G, {.x = 2240, .y = 400, .kind = 4, .variant = 2, .aiClass = 17, .hitPoints = 300,
                 .bulletKind = LOBBER_BULLET},
             QuickLobber());
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 3, .hitPoints = 70}, {{1776, 416}, {1872, 416}, {1968, 416}, {2080, 416}});
}

// Stage 511 lies between 510 and 512 and adds one lobber per difficulty step.
void SetupStage0511() {
  SetRoomLimits(640, 1920, 510, 512, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1200, 2336, 336);
  PlacePickup(2, 2208, 208);
  PlacePickup(11, 2272, 272);
  // positions ours: 2 across x 944-1024, above the floor's platforms
  PlaceBlockAt(BLOCK, {.shape = 16, .motion = 11, .baseVx = 2, .overlay = 1}, {{944, 288}, {1024, 288}});
  // y ours throughout: walkers and rollers on the floor, fliers in the air;
  // positions ours: the groups across their ranges.
  const EnemyValues R = Roller();
  PlaceEnemy(R, {.x = 1184, .y = 416, .kind = 1, .variant = 2, .aiClass = 4, .hitPoints = 100});
  PlaceEnemy(R, {.x = 944, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70});
  PlaceEnemyAt(R, {.kind = 1, .variant = 2, .aiClass = 4, .hitPoints = 100}, {{1216, 416}, {1312, 416}, {1408, 416}});
  // This LOBBER leaves variant and aiClass to each placement, so the four lobbers differ in both.
  constexpr EnemyValues LOBBER = Over(G, {.kind = 4, .hitPoints = 300, .bulletKind = LOBBER_BULLET});
  // Lobbers number 2 at d 0, 3 at d 1 and 4 from d 2.
  if (difficulty >= 1) PlaceEnemy(LOBBER, {.x = 1504, .y = 400, .variant = 1, .aiClass = 1}, SlowLobber());
  PlaceEnemy(LOBBER, {.x = 1632, .y = 400, .variant = 2, .aiClass = 18}, SlowLobber());
  PlaceEnemy(LOBBER, {.x = 1744, .y = 400, .variant = 3, .aiClass = 17}, QuickLobber());
  // The fourth lobber gives hitPoints 400 in place of the profile's 300, and fires WideLobber.
  if (difficulty >= 2)
    PlaceEnemy(LOBBER, {.x = 1888, .y = 400, .variant = 4, .aiClass = 17, .hitPoints = 400}, WideLobber());
  // The five fliers appear at d 3 alone.
  if (difficulty == 3)
    PlaceEnemyAt(F, {.kind = 4, .aiClass = 31, .hitPoints = 70},
                 {{1168, 160}, {1392, 192}, {1584, 160}, {1808, 192}, {2016, 160}});
}

// Boss room of member 14.
void SetupStage0512() {
  // The rule is given 14, the member named above; no other handler in this file calls
  // ApplyBossRoomRule.
  ApplyBossRoomRule(14);
  SetRoomLimits(640, 640, 511, 513, 0, 0);
  BeginStage();
  darkRoom = 0;
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_FALBO, .hitPoints = 4500};
  // PlaceBoss places the room's enemy; the profile B is not passed here.
  PlaceBoss(BOSS);
}

// Stage 513 is entered from 512 and sets only its limits, BeginStage and its lighting.
void SetupStage0513() {
  SetRoomLimits(640, 640, 512, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
}

// Entered and left through doors only.
void SetupStage0520() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  // The two treasures lie at y 336 and 432, both in the right half of the room.
  PlaceTreasure(0, 13, 1000, 2512, 336);
  PlaceTreasure(1, 13, 1600, 2016, 432);
  // y ours throughout: homers and divers in the air, walkers and rollers on
  // the floor; positions ours: 10 rollers across x 1088-2624.
  constexpr EnemyValues HOMER = Over(H, {.kind = 4, .variant = 1, .aiClass = 34, .hitPoints = 200});
  // Homers number 3 at d 0 and 6 from d 1.
  if (difficulty >= 1) PlaceEnemy(HOMER, {.x = 2832, .y = 160});
  PlaceEnemy(HOMER, {.x = 2688, .y = 192});
  if (difficulty >= 1) PlaceEnemy(HOMER, {.x = 2112, .y = 160});
  PlaceEnemy(HOMER, {.x = 2000, .y = 192});
  PlaceEnemy(HOMER, {.x = 1136, .y = 160});
  if (difficulty >= 1) PlaceEnemy(HOMER, {.x = 992, .y = 192});
  // This LOBBER uses aiClass 17 and leaves variant to each placement.
  constexpr EnemyValues LOBBER = Over(G, {.kind = 4, .aiClass = 17, .hitPoints = 300, .bulletKind = LOBBER_BULLET});
  PlaceEnemy(LOBBER, {.x = 2240, .y = 400, .variant = 2}, QuickLobber());
  // The stunRule 10 walker seen in 451 and 510 appears here from d 2.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 2400, .y = 400, .kind = 4, .variant = 4, .aiClass = 5, .hitPoints = 400, .xSpeed = 2,
                   .stunRule = 10});
  // This shooter, from d 1, stands at x 1760, the same x as one of the rollers below but 16
  // higher.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1760, .y = 400, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300, .bulletKind = 11503},
               {.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 4});
  // Lobbers number 2 at d 0 and 1, and 3 from d 2, when the WideLobber one joins.
  PlaceEnemy(LOBBER, {.x = 1280, .y = 400, .variant = 2}, QuickLobber());
  if (difficulty >= 2) PlaceEnemy(LOBBER, {.x = 1408, .y = 400, .variant = 3}, WideLobber());
  // Ten rollers stand at every difficulty, spaced roughly 160 to 190 apart.
  PlaceEnemyAt(Roller(), {.kind = 1, .aiClass = 1, .hitPoints = 70},
               {{1088, 416}, {1248, 416}, {1440, 416}, {1600, 416}, {1760, 416}, {1952, 416}, {2112, 416}, {2272, 416},
                {2464, 416}, {2624, 416}});
  // The two divers appear at d 3 alone.
  if (difficulty == 3)
    PlaceEnemyAt(D, {.kind = 4, .variant = 4, .aiClass = 32, .hitPoints = 300}, {{1600, 160}, {2288, 160}});
}
