// Rooms of areas 16 to 27: stages 160 to 272, with the refill rooms 173 to 175
// and the empty pair 176 and 177.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
//
// Where a room gives a group only its count and x range, the exact points,
// the sways and the currents' heights are ours, fitted to the placeholder
// maps: walkers just above the floor row (they settle on it), rollers the
// same, fliers in open air, hanging blocks clear of the walkers' heads;
// commented where they are made.
#include "common/run_values.h"
#include "platform/crt.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0001_0689.h"
#include "world/player_record.h"
#include "world/room.h"

namespace {

// The refill rooms make the extra lives missing to three, on every entry and
// without a taken flag: life i (from the current count up to 2) lies at
// x 640 + 32 (i + 1). A negative count (only a damaged save holds one) counts
// as 0, so the loop stays short and every life lies inside the room.
void PlaceRefillLives() {
  // The loop starts at the current count, so only the missing lives are made. With lives at 1, i
  // runs 1 and 2 and the lives lie at x 704 and 736; with lives at 3 or more no life is placed.
  for (int i = lives < 0 ? 0 : lives; i < 3; ++i) {
    PlaceItem(5, static_cast<float>(640 + 32 * (i + 1)), 336);
  }
}

// The enemies' motion profiles: walkers, rollers, three kinds of flier, the
// ice blocks and the homers. (The bosses' profile goes with their spawn.)
constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
// Differs from G only in a slower animation divisor (8), twice G's top x speed (120 against 60)
// and edge rule 3 in place of 1.
constexpr EnemyValues R = {.animDivisor = 8, .solid = 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 3};
// Moves at xSpeed 3 with no sideways wave (waveAmplitudeX 0), so its sway is vertical only,
// amplitude 1 at phase speed 0.04.
constexpr EnemyValues F1 = {.animDivisor = 6, .xSpeed = 3, .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeX = 0,
                            .waveAmplitudeY = 1.0f, .wavePhaseSpeed = 0.04f, .wavePhaseStart = 1.0f, .waveMode = 50,
                            .edgeRule = 1};
// Sets no xSpeed of its own but waves both ways, x amplitude 3 and y amplitude 1.1, starting at
// phase 2; stage 181 mirrors the x wave with −3 and stage 272 overrides the phase per flier.
constexpr EnemyValues F2 = {.animDivisor = 6, .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeX = 3.0f,
                            .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.026f, .wavePhaseStart = 2.0f, .waveMode = 50,
                            .edgeRule = 1};
// The phase of an F3 flier is given per placement.
constexpr EnemyValues F3 = {.animDivisor = 6, .xSpeed = 3, .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeX = 0,
                            .waveAmplitudeY = 2.0f, .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
// Has no solid flag and no yAccel; stage 230 adds both to its last two ice blocks, which is what
// makes those two fall while the first two float.
constexpr EnemyValues I = {.animDivisor = 1, .maxXSpeed = 111.1f, .maxYSpeed = 11, .edgeRule = 1};
// The only profile with a y speed of its own (0.3) and a top y speed of 100, and the only one with
// edge rule 4.
constexpr EnemyValues H = {.animDivisor = 8, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60, .maxYSpeed = 100,
                           .edgeRule = 4};

// The recurring patterns: one aimed bullet every 180 frames from frame 150
// (the F2 fliers'), one aimed bullet every 120 frames, and the ring of the
// kind-4/3 fliers.
constexpr PatternValues AIMED_150 = {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180,
                                     .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150};
// Unlike AIMED_150 it names no firstFrame, so it starts from whatever PatternValues gives by
// default, and its spreadDeg is 120 where AIMED_150 has 0.
constexpr PatternValues AIMED_120 = {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                                     .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4};

// The lobber pattern of stages 190 and 191: arcing bullets that fall back.
PatternValues Lobber() {
  // A function rather than a constant because it reads difficulty and difficultyFactor at each
  // call: at difficulty 2, param1 is 4.0 and speed is 8 times difficultyFactor; at difficulty 0,
  // param1 is 2.0 and speed is 4 times the factor.
  return {.patternKind = 11, .count = 1, .spreadDeg = 130, .onFrames = 60, .cycle = 120, .period2 = 1, .cycle2 = 60,
          .interval = 1, .param1 = difficulty + 2.0f, .param2 = 0.18f,
          .speed = (difficulty == 0 ? 4.0f : 8.0f) * difficultyFactor, .angleDeg = 45, .speedAccel = -0.03f,
          .yAccel = 0.1f, .accelTime = 70, .firstFrame = 60};
}

// The ring of the kind-4/3 fliers at d >= 2 (stages 171, 181, 202): 4h + 2
// bullets from its first frame.
PatternValues FlierRing(int firstFrame) {
  // The count is read from hardLevel at each call: hardLevel 1 gives 6 bullets. Only firstFrame
  // varies between callers, 30 in stages 171 and 181 and 110 in stage 202.
  return {.patternKind = 1, .count = 4 * hardLevel + 2, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
          .cycle2 = 20, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f, .spin = 3, .accelTime = 40,
          .firstFrame = firstFrame};
}

// The ring of four blocks that circle one centre (stage 271): two sway, two
// orbit; kept however far they leave the room.
constexpr BlockValues RING_BLOCK = {.shape = 1, .motion = 1, .maxVx = 11.1f, .maxVy = 7, .phaseSpeed = 0.02f,
                                    .frame = 1};

// Currents, springs and ring switches are permanent objects; a current's
// angle is its strength.
constexpr ObjectValues PERMANENT = {.accelTime = 10000000};

// A flier of stage 271 whose wave starts at phase p: it stands 60 sin(p)
// below y0, so that the fliers of a chain move as one sine.
void PlacePhasedFlier(const EnemyValues& flier, float x, float y0, float phase) {
  // Worked number: phase 0.3 puts the flier 60 sin(0.3), about 17.7 px, off y0, and its wave
  // starts from that same phase, so position and motion agree.
  PlaceEnemy(flier, {.x = x, .y = y0 + 60.0f * platform::sinf(phase), .wavePhaseStart = phase});
}

// A chain of four: member k at x0 + 32 k with phase 0.3 k (k times the float
// 0.3).
void PlaceFlierChain(const EnemyValues& flier, float x0, float y0) {
  // For k = 3 the member stands at x0 + 96 with phase 0.9, about 47.0 px off y0 (60 sin 0.9).
  for (int k = 0; k < 4; ++k)
    PlacePhasedFlier(flier, x0 + 32.0f * static_cast<float>(k), y0, static_cast<float>(k) * 0.3f);
}

}  // namespace

void SetupStage0160() {
  // The fourth limit value names stage 161, and stage 161 names 160 in its third, so these two
  // slots form the exit pair between the rooms; 0 marks a side with no neighbour.
  SetRoomLimits(0, 1920, 0, 161, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1696, 352);
  PlaceTreasure(1, 13, 1000, 816, 128);
  PlacePickup(6, 736, 272);
  PlacePickup(2, 2400, 160);
  PlacePickup(11, 2272, 192);
  // positions and sways ours: a rising stair of one-way platforms, x 512-736
  constexpr BlockValues STEP = {.shape = 16, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.5f,
                                .phaseSpeed = 0.02f, .frame = 2};
  // The four steps climb 64 px each (y 352 to 160) while moving 64, 96 and 64 px right, and their
  // phases step by 1.5 so neighbouring steps never sway together.
  PlaceBlock(STEP, {.x = 512, .y = 352, .phaseStart = 0});
  PlaceBlock(STEP, {.x = 576, .y = 288, .phaseStart = 1.5f});
  PlaceBlock(STEP, {.x = 672, .y = 224, .phaseStart = 3});
  PlaceBlock(STEP, {.x = 736, .y = 160, .phaseStart = 4.5f});
  // The 35 currents; positions ours: columns stacked 128 apart, x 288-2208.
  PlaceObjectAt(PERMANENT, {.angleDeg = 4, .kind = 34300}, {{288, 64}, {288, 192}, {288, 320}, {288, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 6, .kind = 34300}, {{544, 64}, {544, 192}, {544, 320}, {544, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 7, .kind = 34300}, {{832, 192}, {832, 320}, {832, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 6, .kind = 34400}, {{1056, 64}, {1056, 192}, {1056, 320}, {1056, 448}});
  PlaceObjectAt(PERMANENT, {.angleDeg = 4, .kind = 34400}, {{1312, 64}, {1312, 192}, {1312, 320}, {1312, 448}});
  // A negative angle, −4, in the same kind of strength field; its eight currents form two rows at
  // y 96 and 400, x 1472 to 1856 in steps of 128.
  PlaceObjectAt(PERMANENT, {.angleDeg = -4, .kind = 34000},
                {{1472, 96}, {1600, 96}, {1728, 96}, {1856, 96}, {1472, 400}, {1600, 400}, {1728, 400}, {1856, 400}});
  PlaceObject(PERMANENT, {.x = 1920, .y = 240, .angleDeg = 4, .kind = 34000});
  PlaceObjectAt(PERMANENT, {.angleDeg = -6, .kind = 34210}, {{2016, 160}, {2080, 160}, {2144, 160}});
  PlaceObject(PERMANENT, {.x = 2208, .y = 160, .angleDeg = 6, .kind = 34200});
  PlaceObjectAt(PERMANENT, {.angleDeg = 6, .kind = 34100}, {{2016, 352}, {2112, 352}, {2208, 352}});
  // Difficulty 1 and up adds a flier and a walker here; this walker carries edge rule 3, which the
  // DOLL walkers below do not set.
  if (difficulty >= 1) {
    PlaceEnemy(F1, {.x = 1280, .y = 192, .kind = 7, .aiClass = 31, .hitPoints = 70});
    // Same values as DOLL apart from the explicit edgeRule 3 and y 404 placement beside the first
    // DOLL at x 1392.
    PlaceEnemy(G, {.x = 1264, .y = 404, .kind = 7, .aiClass = 5, .hitPoints = 200, .xSpeed = 2, .edgeRule = 3});
  }
  // Shared by the three or four doll walkers below, so their kind, AI class, hit points and speed
  // cannot drift apart.
  constexpr EnemyValues DOLL = {.kind = 7, .aiClass = 5, .hitPoints = 200, .xSpeed = 2};
  PlaceEnemy(Over(G, DOLL), {.x = 1392, .y = 404});
  // The one doll added at difficulty 1 and up stands at y 320, higher than the others at 404.
  if (difficulty >= 1) PlaceEnemy(Over(G, DOLL), {.x = 1520, .y = 320});
  PlaceEnemy(Over(G, DOLL), {.x = 1968, .y = 404});
  // Two fliers with identical values, at x 1920 and 2144, both at y 192 like the difficulty-gated
  // one at 1280.
  PlaceEnemyAt(F1, {.kind = 7, .aiClass = 31, .hitPoints = 70}, {{1920, 192}, {2144, 192}});
  // Member 20's character: once the member has joined, the spawn puts it
  // outside the room, where it keeps its slot and its pattern.
  PlaceEnemy(G, {.x = 1584, .y = 400, .kind = 120, .aiClass = 18, .hitPoints = 500, .bulletKind = 22900});
  // The pattern is given by GivePattern straight after the character's PlaceEnemy. At difficulty 0
  // it fires 12 frames with cycle2 6; above that onFrames is 30 + 7 hardLevel and cycle2 6 − 2
  // hardLevel, so hardLevel 1 gives 37 and 4.
  if (difficulty == 0)
    GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 50, .onFrames = 12, .cycle = 60, .period2 = 1,
                 .cycle2 = 6, .interval = 1, .speed = 6 * difficultyFactor, .angleDeg = 45, .speedAccel = -0.04f,
                 .angularVel = -1, .accelTime = 60});
  else
    GivePattern({.patternKind = 3, .count = 1, .spreadDeg = 50, .onFrames = 30 + 7 * hardLevel, .cycle = 60,
                 .period2 = 1, .cycle2 = 6 - 2 * hardLevel, .interval = 1, .speed = 6 * difficultyFactor,
                 .angleDeg = 45, .speedAccel = -0.04f, .angularVel = -1, .accelTime = 60});
  // The same heavy roller (kind 3, 400 hit points, y 386, xSpeed hardLevel + 1) recurs in stages
  // 180 and 202.
  PlaceEnemy(R, {.x = 2112, .y = 386, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1});
}

// Boss room of member 2.
void SetupStage0161() {
  // Comes before SetRoomLimits and BeginStage, as in the other two boss rooms of this file (241
  // and 252).
  ApplyBossRoomRule(2);
  SetRoomLimits(640, 640, 160, 162, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_ULVAN, .hitPoints = 3500, .yAccel = 0.4f,
    .edgeRule = 3};
  // BOSS names no x, only its height, kind, hit points, fall and edge rule.
  PlaceBoss(BOSS);
}

void SetupStage0162() {
  // The only neighbour is 161, so this room leads nowhere else by an exit.
  SetRoomLimits(640, 640, 161, 0, 0, 0);
  BeginStage();
}

void SetupStage0170() {
  SetRoomLimits(0, 1920, 0, 171, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1280, 384);
  PlaceTreasure(1, 12, 300, 1824, 384);
  // Rollers of kind 1 come with AI class 7 or 1 in these rooms; this one and the three at the
  // room's end use 7.
  PlaceEnemy(R, {.x = 1024, .y = 416, .kind = 1, .aiClass = 7, .hitPoints = 70});
  // Only at difficulty 3; its pattern has period2 10 and interval 2, the aimMode −1 seen on the
  // homers, and starts at frame 130.
  if (difficulty == 3)
    PlaceEnemy(G, {.x = 1536, .y = 400, .kind = 4, .variant = 3, .aiClass = 17, .hitPoints = 400, .bulletKind = 30303},
               {.patternKind = 2, .count = 1, .spreadDeg = 360, .onFrames = 30, .cycle = 120, .period2 = 10,
                .cycle2 = 30, .interval = 2, .aimMode = -1, .speed = 4, .speedAccel = -0.05f, .spin = 3,
                .accelTime = 40, .firstFrame = 130});
  PlaceEnemy(G, {.x = 1632, .y = 400, .kind = 4, .aiClass = 26, .hitPoints = 200});
  // Difficulty 0 gives this walker the plain AIMED_120 pattern with bulletKind 0; higher
  // difficulties give a kind-12 fan of 2 hardLevel + 1 bullets, 3 at hardLevel 1, over 180
  // degrees.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 1728, .y = 400, .kind = 4, .variant = 1, .aiClass = 27, .hitPoints = 200, .bulletKind = 0},
               AIMED_120);
  else
    PlaceEnemy(G, {.x = 1728, .y = 400, .kind = 4, .variant = 1, .aiClass = 27, .hitPoints = 200,
                   .bulletKind = 10203},
               {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 180, .onFrames = 60, .cycle = 120,
                .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 3.2f});
  // positions ours: 3 across x 2048-2176
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 7, .hitPoints = 70}, {{2048, 416}, {2112, 416}, {2176, 416}});
}

void SetupStage0171() {
  // Neighbours 170 and 172 in the exit pair, matching 170's fourth slot and 172's third.
  SetRoomLimits(640, 1920, 170, 172, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 960, 416);
  PlaceTreasure(1, 12, 200, 1696, 416);
  // Both the fan and the variant grow with hardLevel: hardLevel 1 gives variant 3 and 3 bullets
  // over 120 degrees; hardLevel 2 gives variant 4 and 5 bullets over 150.
  PlaceEnemy(G, {.x = 1120, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 27, .hitPoints = 300,
                 .bulletKind = 10203},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 90 + 30 * hardLevel, .onFrames = 60,
              .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4});
  // It has no bullet: the pattern never fires.
  PlaceEnemy(F2, {.x = 1008, .y = 192, .kind = 4, .aiClass = 31, .hitPoints = 70}, AIMED_150);
  // Difficulty 2 and up adds a stronger flier (variant 3, 270 hit points) whose FlierRing starts
  // at frame 30.
  if (difficulty >= 2)
    PlaceEnemy(F2, {.x = 1648, .y = 160, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 270,
                    .bulletKind = 22500},
               FlierRing(30));
  // The difficulty-3 flier sets its own wavePhaseSpeed 0.024, so it drifts out of step with the
  // one at 1648 that keeps F2's 0.026.
  if (difficulty == 3)
    PlaceEnemy(F2, {.x = 2064, .y = 160, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 270,
                    .wavePhaseSpeed = 0.024f, .bulletKind = 22500},
               FlierRing(30));
  // positions ours: 4 across x 1344-1568
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{1344, 416}, {1408, 416}, {1504, 416}, {1568, 416}});
  PlaceEnemy(F2, {.x = 1968, .y = 192, .kind = 4, .aiClass = 31, .hitPoints = 70}, AIMED_150);
  // Faster with hardLevel, 2 + 0.5 per level (2.5 at hardLevel 1), and with edge rule 3 in place
  // of G's 1.
  PlaceEnemy(G, {.x = 2048, .y = 400, .kind = 4, .aiClass = 4, .hitPoints = 200, .xSpeed = 2 + 0.5f * hardLevel,
                 .edgeRule = 3},
             AIMED_120);
  PlaceEnemy(R, {.x = 2192, .y = 416, .kind = 1, .aiClass = 7, .hitPoints = 70});
}

void SetupStage0172() {
  // Leads back only to 171; the refill rooms 173 to 175 name 172 in both exit slots.
  SetRoomLimits(640, 640, 171, 0, 0, 0);
  BeginStage();
}

// Refill room, entered only by warp from stage 172; both exits lead back.
void SetupStage0173() {
  // Both exit slots name 172, so leaving either way returns there.
  SetRoomLimits(640, 1920, 172, 172, 0, 0);
  BeginStage();
  PlaceRefillLives();
  // positions and sways ours: ten stepping stones, x 928-1952
  constexpr BlockValues STONE = {.shape = 0, .motion = 1, .maxVx = 17, .maxVy = 17, .amplitudeY = 1,
                                 .phaseSpeed = 0.03f};
  // The ten stones cycle phaseStart 0 to 5 and then 0 to 3; only the one at 1408 has shape 2, and
  // three carry frame 1.
  PlaceBlock(STONE, {.x = 928, .y = 352, .phaseStart = 0});
  PlaceBlock(STONE, {.x = 1056, .y = 320, .phaseStart = 1, .frame = 1});
  PlaceBlock(STONE, {.x = 1184, .y = 288, .phaseStart = 2});
  PlaceBlock(STONE, {.x = 1280, .y = 320, .phaseStart = 3});
  PlaceBlock(STONE, {.x = 1408, .y = 352, .shape = 2, .phaseStart = 4});
  PlaceBlock(STONE, {.x = 1600, .y = 320, .phaseStart = 5, .frame = 1});
  PlaceBlock(STONE, {.x = 1664, .y = 288, .phaseStart = 0});
  PlaceBlock(STONE, {.x = 1760, .y = 320, .phaseStart = 1});
  PlaceBlock(STONE, {.x = 1856, .y = 352, .phaseStart = 2, .frame = 1});
  PlaceBlock(STONE, {.x = 1952, .y = 320, .phaseStart = 3});
  // The block wave: twelve blocks along a cosine whose sways run along the
  // row. The angle is a float; the height is worked in double.
  for (int k = 0; k < 12; ++k) {
    // k starts at 0, so the first block sits one step before the cosine's peak: k = 0 gives a =
    // −0.628, k = 1 gives a = 0.
    const float a = 0.628f * static_cast<float>(k - 1);
    // k = 1 gives 320.2 − 61 = 259.2; k = 6, with a about 3.14, gives about 381.2, the low point
    // of the wave.
    const float y = static_cast<float>(320.2 - 61.0 * platform::cos(static_cast<double>(a)));
    // The row runs from x 1984, 32 px after the last stone, to 2336; each block's phaseStart is
    // −a, so the sway phase follows its place on the curve.
    PlaceBlock({.x = 1984.0f + 32.0f * static_cast<float>(k), .y = y, .shape = 0, .motion = 1, .maxVx = 17,
                .maxVy = 17, .amplitudeY = 3, .phaseSpeed = 0.048f, .phaseStart = -a});
  }
}

// Refill room, entered only by warp from stage 172; both exits lead back.
void SetupStage0174() {
  // Same limits and exits as stage 173.
  SetRoomLimits(640, 1920, 172, 172, 0, 0);
  BeginStage();
  PlaceRefillLives();
  // Crushers: each drops baseVy px a frame for phaseSpeed frames, rests and
  // climbs back, every maxVy frames. positions and timings ours: x 960-2144.
  constexpr BlockValues CRUSHER = {.y = 96, .shape = 14, .motion = 20, .maxVx = 7};
  // All crushers share y 96, shape 14 and motion 20. Worked number: the one at 1312 drops 16 px
  // for 16 frames, 256 px down to y 352, once every 120 frames; the one at 960 drops only 16 px
  // every 30.
  PlaceBlock(CRUSHER, {.x = 960, .baseVy = 4, .maxVy = 30, .phaseSpeed = 4});
  PlaceBlock(CRUSHER, {.x = 1120, .baseVy = 8, .maxVy = 60, .phaseSpeed = 8});
  PlaceBlock(CRUSHER, {.x = 1312, .baseVy = 16, .maxVy = 120, .phaseSpeed = 16});
  PlaceBlock(CRUSHER, {.x = 1472, .baseVy = 8, .maxVy = 90, .phaseSpeed = 12});
  PlaceBlock(CRUSHER, {.x = 1632, .baseVy = 4, .maxVy = 60, .phaseSpeed = 8});
  PlaceBlock(CRUSHER, {.x = 1792, .baseVy = 4, .maxVy = 200, .phaseSpeed = 32});
  PlaceBlock(CRUSHER, {.x = 1984, .baseVy = 8, .maxVy = 100, .phaseSpeed = 16});
  PlaceBlock(CRUSHER, {.x = 2144, .baseVy = 16, .maxVy = 48, .phaseSpeed = 2});
  // positions and sways ours: x 1600-1824
  constexpr BlockValues STONE = {.y = 352, .motion = 1, .maxVx = 17, .maxVy = 17, .amplitudeY = 1,
                                 .phaseSpeed = 0.03f};
  // The three stones share y 352 and sway values; shapes 2, 0 and 1 with phases 0, 2 and 4.
  PlaceBlock(STONE, {.x = 1600, .shape = 2, .phaseStart = 0});
  PlaceBlock(STONE, {.x = 1728, .shape = 0, .phaseStart = 2});
  PlaceBlock(STONE, {.x = 1824, .shape = 1, .phaseStart = 4});
}

// Refill room, entered only by warp from stage 172; both exits lead back.
void SetupStage0175() {
  // Same exits as the other refill rooms, but both limit values are 640.
  SetRoomLimits(640, 640, 172, 172, 0, 0);
  BeginStage();
  PlaceRefillLives();
  // Both blocks use motion 11 with accelY 0.2 and frame 5; this one has baseVy −2, overlay 31 and
  // delay 110, the second no baseVy, overlay 3 and delay 1700.
  PlaceBlock({.x = 704, .y = 320, .shape = 1, .motion = 11, .baseVy = -2, .accelY = 0.2f, .overlay = 31, .frame = 5,
              .delay = 110});
  PlaceBlock({.x = 1216, .y = 368, .shape = 1, .motion = 11, .accelY = 0.2f, .overlay = 3, .frame = 5,
              .delay = 1700});
  // Three timed gunners that stop at frame 3000; their bullets start slower
  // at the higher difficulties.
  const float t = IntervalFactor();
  // Shared by the three gunners: y 32, 9999 hit points, no x wave and waveMode 0 in place of F2's
  // 50, so only the y sway of 0.5 remains.
  const EnemyValues gunner = Over(F2, {.y = 32, .kind = 4, .aiClass = 31, .hitPoints = 9999, .waveAmplitudeX = 0,
                                       .waveAmplitudeY = 0.5f, .wavePhaseStart = 0, .waveMode = 0});
  // The gunners start at frames 320, 500 and 1000 but all stop at 3000; this first one fires a
  // kind-32 pattern of 5 bullets with aimMode −1.
  PlaceEnemy(gunner, {.x = 1024, .variant = 5, .wavePhaseSpeed = 0.1f, .bulletKind = 10803},
             {.patternKind = 32, .count = 5, .spreadDeg = 120, .onFrames = 240, .cycle = 300, .period2 = 15,
              .cycle2 = 30, .interval = 5, .param1 = 3, .param2 = 8, .aimMode = -1, .speed = 6 * t, .firstFrame = 320,
              .lastFrame = 3000});
  // A four-bullet ring that starts at 9 t and has speedAccel −0.15 over 40 frames, with spin 1.
  PlaceEnemy(gunner, {.x = 1088, .variant = 6, .wavePhaseSpeed = 0.14f, .bulletKind = 11503},
             {.patternKind = 1, .count = 4, .spreadDeg = 360, .onFrames = 192, .cycle = 192, .period2 = 12,
              .cycle2 = 24, .interval = 3, .speed = 9 * t, .speedAccel = -0.15f, .spin = 1, .accelTime = 40,
              .firstFrame = 500, .lastFrame = 3000});
  // The last gunner, from frame 1000, fires a three-bullet ring with both angularVel and spin at
  // 6.
  PlaceEnemy(gunner, {.x = 960, .variant = 7, .wavePhaseSpeed = 0.12f, .bulletKind = 10902},
             {.patternKind = 1, .count = 3, .spreadDeg = 360, .onFrames = 48, .cycle = 192, .period2 = 12,
              .cycle2 = 24, .interval = 3, .speed = 6 * t, .speedAccel = -0.1f, .angularVel = 6, .spin = 6,
              .accelTime = 80, .firstFrame = 1000, .lastFrame = 3000});
}

// Stages 176 and 177: empty rooms that nothing leads into.
void SetupStage0176() {
  // All four exit values are 0, so no exit of this room names a neighbour.
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
}

void SetupStage0180() {
  // Stage 181 is named in the fifth slot, and stage 181 names 180 in its sixth, so these two slots
  // form the second exit pair.
  SetRoomLimits(0, 1920, 0, 0, 181, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1050, 2368, 128);
  PlaceTreasure(1, 13, 1000, 1216, 96);
  // positions and sways ours: four pillars hanging from above, x 992-2048
  constexpr BlockValues PILLAR = {.y = 64, .shape = 29, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.5f,
                                  .phaseSpeed = 0.02f};
  // Same sway and phase steps (0, 1.5, 3, 4.5) as the stair in stage 160, but hung at y 64 with
  // shape 29.
  PlaceBlock(PILLAR, {.x = 992, .phaseStart = 0});
  PlaceBlock(PILLAR, {.x = 1344, .phaseStart = 1.5f});
  PlaceBlock(PILLAR, {.x = 1792, .phaseStart = 3});
  PlaceBlock(PILLAR, {.x = 2048, .phaseStart = 4.5f});
  // Difficulty 1 and up; edge rule 0 here and on the walker at 1888 replaces G's 1.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 2016, .y = 400, .kind = 4, .aiClass = 15, .hitPoints = 200, .xSpeed = 2, .edgeRule = 0},
               AIMED_120);
  // The only G here with its own yAccel, 0.3 in place of 0.4.
  PlaceEnemy(G, {.x = 1888, .y = 400, .kind = 4, .variant = 1, .aiClass = 15, .hitPoints = 300, .xSpeed = 2,
                 .yAccel = 0.3f, .edgeRule = 0},
             AIMED_120);
  // Difficulty 0 gives this kind-5 walker no pattern and bulletKind 0; above that it fires 2
  // hardLevel + 5 bullets over 150 + 15 hardLevel degrees, 7 over 165 at hardLevel 1.
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 1696, .y = 400, .kind = 5, .variant = hardLevel + 1, .aiClass = 5, .hitPoints = 380,
                   .bulletKind = 0});
  else
    PlaceEnemy(G, {.x = 1696, .y = 400, .kind = 5, .variant = hardLevel + 1, .aiClass = 5, .hitPoints = 380,
                   .bulletKind = 22500},
               {.patternKind = 2, .count = 2 * hardLevel + 5, .spreadDeg = 150 + 15 * hardLevel, .onFrames = 60,
                .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.5f, .speedAccel = -0.05f,
                .accelTime = 20});
  // Difficulty 2 and up; onFrames 20 hardLevel sets how many frames of each 120-frame cycle fire,
  // 40 at hardLevel 2.
  if (difficulty >= 2)
    PlaceEnemy(H, {.x = 1920, .y = 160, .kind = 4, .variant = 4, .aiClass = 34, .hitPoints = 300, .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20 * hardLevel, .cycle = 120, .period2 = 10,
                .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
  // cycle2 shrinks by 2 per hardLevel: 6 at hardLevel 1, 4 at hardLevel 2.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1408, .y = 400, .kind = 4, .variant = hardLevel + 1, .aiClass = 17, .hitPoints = 200,
                   .bulletKind = 30503},
               {.patternKind = 3, .count = 1, .spreadDeg = 30, .onFrames = 30, .cycle = 120, .period2 = 1,
                .cycle2 = 8 - 2 * hardLevel, .interval = 1, .speed = 7 * difficultyFactor, .angleDeg = 70,
                .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 7, .hitPoints = 70}, {{1152, 416}, {1216, 416}});
  // period2 is hardLevel + 1 here, 2 at hardLevel 1; the same walker in stage 181 keeps period2 at
  // 1.
  PlaceEnemy(G, {.x = 1056, .y = 400, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 100, .bulletKind = 11503},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
              .period2 = hardLevel + 1, .cycle2 = 60, .interval = 1, .speed = 3.5f, .firstFrame = 120});
  PlaceEnemy(R, {.x = 800, .y = 386, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1});
}

void SetupStage0181() {
  // The fourth slot names 182 and the sixth names 180, so this room has exits in both pairs.
  SetRoomLimits(0, 1920, 0, 182, 0, 180);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 672, 160);
  // Each motion-60 block in this file has cycleLength − visibleLength = 62 and maxVx = maxVy =
  // cycleLength − 100: here 180 − 118 = 62 and 180 − 100 = 80; for the next block 250 and 150;
  // stage 231's has 868 and 768.
  PlaceBlock({.x = 768, .y = 480, .shape = 1, .motion = 60, .baseVy = -3, .maxVx = 80, .maxVy = 80,
              .amplitudeY = 16, .phaseSpeed = 16, .phaseStart = 240, .frame = 2, .cycleMode = 2, .cycleLength = 180,
              .visibleLength = 118, .cyclePhase = 0, .cycleValue = 0.0f});
  PlaceBlock({.x = 1216, .y = 480, .shape = 1, .motion = 60, .baseVy = -1, .maxVx = 150, .maxVy = 150,
              .amplitudeY = 16, .phaseSpeed = 16, .phaseStart = 170, .frame = 2, .cycleMode = 2, .cycleLength = 250,
              .visibleLength = 188, .cyclePhase = 0, .cycleValue = 0.0f});
  // positions and sways ours: x 1568-2016, two hanging, one across
  constexpr BlockValues SWAY = {.motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.5f, .phaseSpeed = 0.02f};
  // Three shapes, 30, 29 and 28, the first two hung at y 32 and the third at 256, phases 0, 2, 4.
  PlaceBlock(SWAY, {.x = 1568, .y = 32, .shape = 30, .phaseStart = 0});
  PlaceBlock(SWAY, {.x = 1760, .y = 32, .shape = 29, .phaseStart = 2});
  PlaceBlock(SWAY, {.x = 2016, .y = 256, .shape = 28, .phaseStart = 4});
  // waveAmplitudeX −3 mirrors F2's 3.
  if (difficulty >= 2)
    PlaceEnemy(F2, {.x = 688, .y = 160, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 270,
                    .waveAmplitudeX = -3, .bulletKind = 22500},
               FlierRing(30));
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{864, 416}, {896, 416}});
  // A kind-5 walker with a kind-12 fan of 2 hardLevel + 1 bullets over 150 + 10 hardLevel degrees
  // and param1 3.
  PlaceEnemy(G, {.x = 1344, .y = 400, .kind = 5, .aiClass = 5, .hitPoints = 350, .bulletKind = 22504},
             {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 150 + 10 * hardLevel, .onFrames = 60,
              .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 3, .param2 = 0.1f, .speed = 4});
  PlaceEnemy(G, {.x = 1584, .y = 400, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 100, .bulletKind = 11503},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 150 + 10 * hardLevel, .onFrames = 60,
              .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.5f, .firstFrame = 120});
  // These two walkers carry AI classes 26 and 27 and no pattern.
  PlaceEnemy(G, {.x = 1760, .y = 400, .kind = 4, .aiClass = 26, .hitPoints = 200});
  PlaceEnemy(G, {.x = 1872, .y = 400, .kind = 4, .aiClass = 27, .hitPoints = 200});
  // Spread widens by 30 per hardLevel: 150 degrees at hardLevel 1.
  PlaceEnemy(G, {.x = 2208, .y = 400, .kind = 4, .variant = 3, .aiClass = 27, .hitPoints = 350, .bulletKind = 22500},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 120 + 30 * hardLevel, .onFrames = 60,
              .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.5f});
}

void SetupStage0182() {
  // The third slot pairs with 181's fourth and the sixth with 183's fifth.
  SetRoomLimits(640, 640, 181, 0, 0, 183);
  BeginStage();
  // sways and heights ours: two pillars hanging above the walkers
  constexpr BlockValues PILLAR = {.y = 32, .shape = 30, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.5f,
                                  .phaseSpeed = 0.02f};
  // Phases 0 and 3 keep the two pillars out of step.
  PlaceBlock(PILLAR, {.x = 848, .phaseStart = 0});
  PlaceBlock(PILLAR, {.x = 944, .phaseStart = 3});
  // Only the first waits for difficulty 2.
  if (difficulty >= 2) PlaceEnemy(G, {.x = 864, .y = 400, .kind = 4, .aiClass = 26, .hitPoints = 200});
  PlaceEnemy(G, {.x = 960, .y = 400, .kind = 4, .variant = 1, .aiClass = 27, .hitPoints = 300});
}

void SetupStage0183() {
  // Only exit is 182, in the fifth slot.
  SetRoomLimits(640, 640, 0, 0, 182, 0);
  BeginStage();
}

void SetupStage0190() {
  // Stage 191 is named in the fourth slot and names 190 in its third.
  SetRoomLimits(640, 1920, 0, 191, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 992, 160);
  PlaceTreasure(1, 12, 300, 1888, 160);
  // The third treasure of the room, index 2.
  PlaceTreasure(2, 13, 1500, 2432, 288);
  // positions ours: 3 springs on the floor, x 1456-2160
  PlaceObjectAt(PERMANENT, {.kind = 33000}, {{1456, 432}, {1808, 432}, {2160, 432}});
  // Shared by four or five walkers below; xSpeed grows by 0.5 per hardLevel, 2.5 at hardLevel 1.
  // The placements add position, hit points and variant.
  const EnemyValues walker = Over(G, {.kind = 4, .aiClass = 5, .xSpeed = 2 + 0.5f * hardLevel});
  PlaceEnemy(walker, {.x = 1472, .y = 400, .hitPoints = 100});
  PlaceEnemy(walker, {.x = 1440, .y = 400, .variant = 1, .hitPoints = 200}, AIMED_120);
  // Lobber builds its pattern at this call, so its speed and param1 follow the current difficulty;
  // stage 190 uses it twice and 191 once.
  PlaceEnemy(G, {.x = 1056, .y = 400, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 300, .bulletKind = 30501},
             Lobber());
  PlaceEnemy(walker, {.x = 1760, .y = 400, .variant = 1, .hitPoints = 200});
  if (difficulty >= 1) PlaceEnemy(walker, {.x = 2144, .y = 400, .hitPoints = 100});
  PlaceEnemy(walker, {.x = 2016, .y = 400, .variant = 1, .hitPoints = 200});
  // Difficulty 2 and up; maxXSpeed 80 and maxYSpeed 120 replace G's 60 and 11, and edge rule 3
  // replaces 1.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 2080, .y = 400, .kind = 4, .variant = 3, .aiClass = 13, .hitPoints = 300, .xSpeed = 2.5f,
                   .maxXSpeed = 80, .maxYSpeed = 120, .edgeRule = 3});
  PlaceEnemy(G, {.x = 1920, .y = 400, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 300, .bulletKind = 30501},
             Lobber());
}

void SetupStage0191() {
  // Only neighbour 190, so this room leads back only.
  SetRoomLimits(640, 1920, 190, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1216, 288);
  PlacePickup(7, 1632, 112);
  // position ours: the spring on the floor
  PlaceObject(PERMANENT, {.x = 1808, .y = 432, .kind = 33000});
  PlaceEnemy(G, {.x = 1248, .y = 400, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 300, .bulletKind = 30501},
             Lobber());
  const EnemyValues walker = Over(G, {.kind = 4, .aiClass = 5, .xSpeed = 2 + 0.5f * hardLevel});
  PlaceEnemy(walker, {.x = 960, .y = 400, .hitPoints = 100});
  PlaceEnemy(walker, {.x = 1216, .y = 400, .variant = 1, .hitPoints = 200});
  // Scales three ways by hardLevel: variant hardLevel + 3, hitPoints 400 + 60 hardLevel, xSpeed 2
  // + 0.25 hardLevel; hardLevel 2 gives variant 5, 520 hit points and 2.5.
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1760, .y = 400, .kind = 4, .variant = hardLevel + 3, .aiClass = 28,
                   .hitPoints = 400 + 60 * hardLevel, .xSpeed = 2 + 0.25f * hardLevel});
  PlaceEnemy(G, {.x = 1792, .y = 400, .kind = 4, .aiClass = 5, .hitPoints = 100});
  // Same walker as stage 190's difficulty-2 one at x 2080, but with no edgeRule given.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1760, .y = 400, .kind = 4, .variant = 3, .aiClass = 13, .hitPoints = 300, .xSpeed = 2.5f,
                   .maxXSpeed = 80, .maxYSpeed = 120});
}

void SetupStage0200() {
  // Stage 201 in the fourth slot and 202 in the sixth; 201 names 200 in its third and 202 names it
  // in its fifth.
  SetRoomLimits(640, 640, 0, 201, 0, 202);
  BeginStage();
  PlaceTreasure(0, 12, 350, 768, 384);
  // The spike row: trap i at x 928 + 32 i waits 10 i frames before its first
  // 80-frame cycle. Traps 0 and 5 always, 1 and 4 from difficulty 1, 2 from
  // difficulty 2, 3 at difficulty 3; the traps made keep their order.
  const bool made[6] = {true, difficulty >= 1, difficulty >= 2, difficulty == 3, difficulty >= 1, true};
  // Worked example: at difficulty 1 the traps made are 0, 1, 4 and 5, at x 928, 960, 1056 and 1088
  // with waits 0, 10, 40 and 50.
  for (int i = 0; i < 6; ++i) {
    if (made[i])
      PlaceObject({.x = 928.0f + 32.0f * static_cast<float>(i), .y = 192, .motionMode = 10 * i, .accelTime = 80,
                   .kind = 32000});
  }
}

void SetupStage0201() {
  SetRoomLimits(640, 1280, 200, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1600, 416);
  // Three springs 64 px apart at y 384.
  PlaceObjectAt(PERMANENT, {.kind = 33000}, {{944, 384}, {1008, 384}, {1072, 384}});
  // The scene: a player who comes in high meets the two characters while
  // neither of their members has joined, and nobody once one has; one who
  // comes in lower meets the ordinary set.
  if (players[0].header.y < 160) {
    // The characters are made only when neither roster entry 3 nor 11 has joined.
    if (roster[3].joined == 0 && roster[11].joined == 0) {
      // Hit points 99999999 and bulletKind 0 set these two apart from the ordinary enemies.
      constexpr EnemyValues CHARACTER = {.aiClass = 1, .hitPoints = 99999999, .bulletKind = 0};
      // The two characters get nearly zero xSpeed of opposite signs, −0.00001 and 0.00001.
      PlaceEnemy(Over(G, CHARACTER), {.x = 928, .y = 307.2f, .kind = 103, .xSpeed = -0.00001f});
      PlaceEnemy(Over(G, CHARACTER), {.x = 992, .y = 256, .kind = 111, .xSpeed = 0.00001f});
    }
    // Returns whether or not the characters were placed, so a player who comes in high never meets
    // the ordinary set below.
    return;
  }
  // The ring count is difficulty + 5, from 5 bullets at difficulty 0 to 8 at difficulty 3.
  PlaceEnemy(G, {.x = 928, .y = 400, .kind = 9, .aiClass = 1, .hitPoints = 200, .bulletKind = 31602},
             {.patternKind = 2, .count = difficulty + 5, .spreadDeg = 360, .onFrames = 90, .cycle = 180, .period2 = 1,
              .cycle2 = 90, .interval = 1, .speed = 6, .speedAccel = -0.1f, .accelTime = 40, .firstFrame = 100});
  if (difficulty == 0)
    PlaceEnemy(G, {.x = 992, .y = 400, .kind = 96, .aiClass = 1, .hitPoints = 200, .bulletKind = 0});
  else
    PlaceEnemy(G, {.x = 992, .y = 400, .kind = 96, .aiClass = 1, .hitPoints = 200, .bulletKind = 31703},
               {.patternKind = 4, .count = 1, .spreadDeg = 20, .onFrames = 60, .cycle = 240, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 5, .speedAccel = -0.04f, .accelTime = 40, .firstFrame = 200});
  // Integer division keeps the count whole: hardLevel 1 gives 1 bullet, hardLevel 2 gives 2. Each
  // bullet, on expiry, fires one more of the same shot type 31502.
  PlaceEnemy(G, {.x = 1056, .y = 400, .kind = 8, .aiClass = 1, .hitPoints = 200, .bulletKind = 31502},
             {.patternKind = 3, .count = static_cast<int>(hardLevel) / 2 + 1, .spreadDeg = 360, .onFrames = 60,
              .cycle = 180, .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 4, .speedAccel = -0.1f,
              .accelTime = 40, .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20, .expiryCycle = 100,
              .expirySpeed = 5, .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31502});
}

void SetupStage0202() {
  // Only exit is 200, in the fifth slot.
  SetRoomLimits(640, 1280, 0, 0, 200, 0);
  BeginStage();
  PlaceTreasure(0, 12, 200, 832, 288);
  // height and sway ours: a pillar hanging from above
  PlaceBlock({.x = 1024, .y = 32, .shape = 30, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.5f,
              .phaseSpeed = 0.02f});
  // A 12-bullet ring whose bullets each give, on expiry, 2 hardLevel + 1 more over 170 degrees, 3
  // at hardLevel 1.
  PlaceEnemy(G, {.x = 1472, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 400, .bulletKind = 22500},
             {.patternKind = 1, .count = 12, .spreadDeg = 360, .onFrames = 20, .cycle = 180, .period2 = 1,
              .cycle2 = 20, .interval = 1, .speed = 2 * difficultyFactor, .speedAccel = -0.05f, .spin = 3,
              .accelTime = 40, .firstFrame = 50, .expiryKind = 2, .expiryCount = 2 * hardLevel + 1,
              .expirySpreadDeg = 170, .expiryCycle = 100, .expirySpeed = 4, .expiryAccelTime = 40,
              .expiryShotType = 22500});
  // Its ring starts at frame 110, later than the frame 30 of stages 171 and 181.
  if (difficulty >= 2)
    PlaceEnemy(F2, {.x = 1168, .y = 160, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 270,
                    .bulletKind = 22500},
               FlierRing(110));
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1}, {{1152, 416}, {1184, 416}});
  PlaceEnemy(R, {.x = 832, .y = 386, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1});
}

// Entered and left through doors only.
void SetupStage0210() {
  // Limits 0 and 2560 with no exits named.
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 700, 672, 320);
  PlaceTreasure(1, 12, 300, 1920, 320);
  // positions ours: 12 across x 753-2353 and 10 across x 832-2368
  PlaceEnemyAt(I, {.kind = 40, .aiClass = 1, .hitPoints = 300},
               {{753, 273}, {913, 273}, {1041, 273}, {1201, 273}, {1329, 273}, {1489, 273}, {1617, 273}, {1777, 273},
                {1905, 273}, {2065, 273}, {2193, 273}, {2353, 273}});
  PlaceEnemyAt(I, {.kind = 39, .aiClass = 1, .hitPoints = 200, .solid = 1},
               {{832, 160}, {992, 160}, {1184, 160}, {1344, 160}, {1504, 160}, {1696, 160}, {1856, 160}, {2016, 160},
                {2208, 160}, {2368, 160}});
}

// Entered and left through doors only.
void SetupStage0220() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1400, 1728, 224);
  PlacePickup(7, 1792, 208);
  // positions and sways ours: x 928-1536
  constexpr BlockValues SWAY = {.motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.02f};
  // No phaseStart is given, so all six blocks start from the same phase; their amplitude signs set
  // them apart.
  PlaceBlock(SWAY, {.x = 928, .y = 352, .shape = 16, .amplitudeY = 0.6f});
  PlaceBlock(SWAY, {.x = 1056, .y = 288, .shape = 16, .amplitudeY = -0.6f});
  // The middle pair uses orbitMode 2 with x amplitudes 0.8 and −0.8.
  PlaceBlock(SWAY, {.x = 1184, .y = 256, .shape = 16, .amplitudeX = 0.8f, .amplitudeY = 0.8f, .orbitMode = 2});
  PlaceBlock(SWAY, {.x = 1280, .y = 224, .shape = 16, .amplitudeX = -0.8f, .amplitudeY = 0.8f, .orbitMode = 2});
  // The last pair of shape 19 sways with both amplitudes negated against each other, ±0.6.
  PlaceBlock(SWAY, {.x = 1408, .y = 256, .shape = 19, .amplitudeX = 0.6f, .amplitudeY = 0.6f});
  PlaceBlock(SWAY, {.x = 1536, .y = 256, .shape = 19, .amplitudeX = -0.6f, .amplitudeY = -0.6f});
}

void SetupStage0230() {
  SetRoomLimits(0, 1920, 0, 231, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 250, 1376, 256);
  PlaceTreasure(1, 12, 300, 1792, 192);
  // positions and sways ours: three pillars hanging from above, x 1744-2272
  constexpr BlockValues PILLAR = {.y = 32, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.5f,
                                  .phaseSpeed = 0.02f};
  // Shapes 29, 30, 30 at phases 0, 2, 4.
  PlaceBlock(PILLAR, {.x = 1760, .shape = 29, .phaseStart = 0});
  PlaceBlock(PILLAR, {.x = 2016, .shape = 30, .phaseStart = 2});
  PlaceBlock(PILLAR, {.x = 2240, .shape = 30, .phaseStart = 4});
  // positions ours: 4 across x 1233-2289; the first two float, the last two fall
  if (difficulty >= 1) {
    // Difficulty 1 and up for all four ice blocks.
    PlaceEnemyAt(I, {.kind = 40, .aiClass = 1, .hitPoints = 300}, {{1233, 273}, {1585, 273}});
    PlaceEnemyAt(I, {.kind = 40, .aiClass = 1, .hitPoints = 300, .solid = 1, .yAccel = 0.4f},
                 {{1937, 400}, {2289, 400}});
  }
  // cycle2 is 26 − 6 hardLevel, 14 at hardLevel 2 and 8 at hardLevel 3.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1520, .y = 256, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300, .bulletKind = 10203},
               {.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 26 - 6 * hardLevel, .interval = 1, .speed = 3.5f, .firstFrame = 70});
  // The aimed pattern belongs to this homer only.
  if (difficulty == 3)
    PlaceEnemy(H, {.x = 1952, .y = 160, .kind = 4, .variant = 4, .aiClass = 34, .hitPoints = 300, .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20 * hardLevel, .cycle = 120, .period2 = 10,
                .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
}

void SetupStage0231() {
  SetRoomLimits(640, 1920, 230, 232, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 777, 1280, 160);
  PlaceTreasure(1, 13, 1111, 1600, 128);
  PlacePickup(5, 2176, 224);
  // Moves with baseVx 2 instead of a y speed like stage 181's motion-60 blocks.
  PlaceBlock({.x = 800, .y = 326.4f, .shape = 1, .motion = 60, .baseVx = 2, .maxVx = 768, .maxVy = 768,
              .amplitudeY = 16, .phaseSpeed = 16, .phaseStart = 120, .frame = 2, .cycleMode = 2, .cycleLength = 868,
              .visibleLength = 806, .cyclePhase = 0, .cycleValue = 0.0f});
  // Difficulty 0 only: six shape-27 blocks every 256 px along y 416.
  if (difficulty == 0)
    PlaceBlockAt({.shape = 27, .motion = 1, .maxVx = 13, .maxVy = 7}, {},
                 {{832, 416}, {1088, 416}, {1344, 416}, {1600, 416}, {1856, 416}, {2112, 416}});
  // cycle2 is 6 − hardLevel; angleDeg −290 and spin −6.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1088, .y = 400, .kind = 4, .variant = 4, .aiClass = 17, .hitPoints = 300, .bulletKind = 30300},
               {.patternKind = 1, .count = 1, .spreadDeg = 0, .onFrames = 30, .cycle = 120, .period2 = 1,
                .cycle2 = 6 - hardLevel, .interval = 1, .speed = 5, .angleDeg = -290, .speedAccel = -0.05f,
                .spin = -6, .accelTime = 40, .firstFrame = 130});
  PlaceEnemy(F1, {.x = 1504, .y = 192, .kind = 4, .aiClass = 31, .hitPoints = 70});
  PlaceEnemy(F1, {.x = 1984, .y = 192, .kind = 4, .variant = 1, .aiClass = 31, .hitPoints = 70});
  // positions ours: 4 across x 1344-2176
  if (difficulty == 3) {
    // Variants alternate 0 and 1 across the four.
    PlaceEnemy(F1, {.x = 1344, .y = 160, .kind = 4, .variant = 0, .aiClass = 31, .hitPoints = 70});
    PlaceEnemy(F1, {.x = 1632, .y = 160, .kind = 4, .variant = 1, .aiClass = 31, .hitPoints = 70});
    PlaceEnemy(F1, {.x = 1888, .y = 160, .kind = 4, .variant = 0, .aiClass = 31, .hitPoints = 70});
    PlaceEnemy(F1, {.x = 2176, .y = 160, .kind = 4, .variant = 1, .aiClass = 31, .hitPoints = 70});
  }
}

void SetupStage0232() {
  SetRoomLimits(640, 640, 231, 0, 0, 0);
  BeginStage();
}

void SetupStage0240() {
  SetRoomLimits(640, 1920, 0, 241, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1510, 2016, 288);
  PlacePickup(2, 2240, 256);
  // Difficulty 0 only: six shape-18 blocks every 128 px, x 1280 to 1920, at y 371.2.
  if (difficulty == 0)
    PlaceBlockAt({.shape = 18, .motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.03f}, {},
                 {{1280, 371.2f}, {1408, 371.2f}, {1536, 371.2f}, {1664, 371.2f}, {1792, 371.2f}, {1920, 371.2f}});
  // positions and sways ours: 4 swaying sideways, x 1347.2-1929.6
  constexpr BlockValues SIDEWAYS = {.shape = 16, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeX = 1,
                                    .phaseSpeed = 0.02f};
  PlaceBlock(SIDEWAYS, {.x = 1347.2f, .y = 288, .phaseStart = 0});
  PlaceBlock(SIDEWAYS, {.x = 1539.2f, .y = 224, .phaseStart = 1.5f});
  PlaceBlock(SIDEWAYS, {.x = 1731.2f, .y = 160, .phaseStart = 3});
  PlaceBlock(SIDEWAYS, {.x = 1929.6f, .y = 224, .phaseStart = 4.5f});
  PlaceEnemyAt(I, {.kind = 39, .aiClass = 1, .hitPoints = 200, .solid = 1}, {{2112, 380}, {2304, 380}});
  // onFrames is 30 (hardLevel + 1), 60 at hardLevel 1; each of the 5 bullets gives one expiry
  // bullet of shot type 30203.
  PlaceEnemy(G, {.x = 1232, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 600, .bulletKind = 30503},
             {.patternKind = 1, .count = 5, .spreadDeg = 90, .onFrames = 30 * (static_cast<int>(hardLevel) + 1),
              .cycle = 150, .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 3 * difficultyFactor, .angleDeg = 180,
              .speedAccel = -0.075f, .accelTime = 40, .firstFrame = 70, .expiryKind = 1, .expiryCount = 1,
              .expiryCycle = 100, .expirySpeed = 3.5f, .expiryAccelTime = 40, .expiryShotType = 30203});
}

// Boss room of member 11.
void SetupStage0241() {
  ApplyBossRoomRule(11);
  SetRoomLimits(640, 640, 240, 242, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 313.6f, .kind = ENEMY_KIND_VUB, .hitPoints = 3000, .yAccel = 0.4f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0242() {
  SetRoomLimits(640, 640, 241, 0, 0, 0);
  BeginStage();
  // Treasure index 0 with the same second value, 13, as the boss rooms' neighbours elsewhere.
  PlaceTreasure(0, 13, 1150, 1088, 352);
  // height and sway ours
  PlaceBlock({.x = 864, .y = 320, .shape = 16, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.6f,
              .phaseSpeed = 0.02f});
}

void SetupStage0250() {
  SetRoomLimits(640, 640, 0, 251, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 800, 768, 160);
  PlaceTreasure(1, 13, 1000, 1216, 160);
  // Switch 1 starts on (an odd accelTime), switch 0 off; the colour blocks
  // are solid while the switch of their frame is on.
  PlaceObject(PERMANENT, {.x = 688, .y = 358.4f, .kind = 34600});
  // The only PERMANENT override of accelTime in this room, 10000001.
  PlaceObject(PERMANENT, {.x = 944, .y = 358.4f, .accelTime = 10000001, .kind = 34601});
  // A second 34600 switch, 224 px above the first at the same x.
  PlaceObject(PERMANENT, {.x = 688, .y = 134.4f, .kind = 34600});
  // No amplitude is given, so these blocks use no sway values beyond phaseSpeed.
  constexpr BlockValues STILL = {.motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.04f};
  // Frames 0 and 1 alternate across the four blocks, two for each switch.
  PlaceBlock(STILL, {.x = 832, .y = 288, .shape = 22});
  PlaceBlock(STILL, {.x = 896, .y = 192, .shape = 21, .frame = 1});
  PlaceBlock(STILL, {.x = 956.8f, .y = 16, .shape = 24});
  PlaceBlock(STILL, {.x = 1116.8f, .y = 16, .shape = 24, .frame = 1});
  // Difficulty 2 and up; the bullets start at speed 0.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1056, .y = 400, .kind = 4, .variant = 6, .aiClass = 1, .hitPoints = 600, .bulletKind = 34703},
               {.patternKind = 1, .count = 1, .spreadDeg = 90, .onFrames = 10, .cycle = 240, .period2 = 1,
                .cycle2 = 10, .interval = 1, .speed = 0, .accelTime = 64, .firstFrame = 70});
}

void SetupStage0251() {
  SetRoomLimits(640, 1280, 250, 252, 0, 0);
  BeginStage();
  PlacePickup(5, 704, 128);
  PlacePickup(8, 928, 320);
  // Switch 0 starts on, switch 1 off.
  PlaceObject(PERMANENT, {.x = 1216, .y = 102.4f, .accelTime = 10000001, .kind = 34600});
  PlaceObject(PERMANENT, {.x = 1376, .y = 102.4f, .kind = 34601});
  // The only block in the file with a pushWeight, 15, and its own accelY 0.3.
  PlaceBlock({.x = 944, .y = 64, .shape = 6, .motion = 1, .maxVx = 13, .maxVy = 7, .accelY = 0.3f, .frame = 1,
              .pushWeight = 15});
  constexpr BlockValues STILL = {.motion = 1, .maxVx = 13, .maxVy = 7, .phaseSpeed = 0.04f};
  PlaceBlock(STILL, {.x = 896, .y = 96, .shape = 22});
  PlaceBlock(STILL, {.x = 1024, .y = 160, .shape = 21, .frame = 1});
  PlaceBlock(STILL, {.x = 960, .y = 349.76f, .shape = 21, .frame = 1});
  // height and sway ours
  PlaceBlock({.x = 1600, .y = 288, .shape = 16, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeX = 1,
              .phaseSpeed = 0.02f});
}

// Boss room of member 3.
void SetupStage0252() {
  ApplyBossRoomRule(3);
  SetRoomLimits(640, 640, 251, 253, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 313.6f, .kind = ENEMY_KIND_KESABO, .hitPoints = 3300, .yAccel = 0.4f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0253() {
  SetRoomLimits(640, 640, 252, 0, 0, 0);
  BeginStage();
}

// Entered and left through doors only.
void SetupStage0260() {
  // Same limits and exits as stage 210.
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1360, 416);
  PlaceTreasure(1, 12, 15, 1808, 448);
}

void SetupStage0270() {
  SetRoomLimits(640, 1280, 0, 271, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1056, 384);
  // positions and sways ours: x 1296-1392
  constexpr BlockValues SWAY = {.y = 320, .shape = 0, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 0.6f,
                                .phaseSpeed = 0.03f, .frame = 2};
  // Phases 0 and 3 keep the two blocks out of step.
  PlaceBlock(SWAY, {.x = 1296, .phaseStart = 0});
  PlaceBlock(SWAY, {.x = 1392, .phaseStart = 3});
}

void SetupStage0271() {
  SetRoomLimits(640, 1920, 270, 272, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 450, 1664, 352);
  // Two rings of four blocks; the second is wider from difficulty 2.
  PlaceBlock(RING_BLOCK, {.x = 1344, .y = 276.8f, .amplitudeX = 3.2f, .amplitudeY = 3.2f});
  PlaceBlock(RING_BLOCK, {.x = 1344, .y = 590.4f, .amplitudeX = -3.2f, .amplitudeY = -3.2f});
  PlaceBlock(RING_BLOCK, {.x = 1500.8f, .y = 433.6f, .amplitudeX = 3.2f, .amplitudeY = 3.2f, .orbitMode = 4});
  PlaceBlock(RING_BLOCK, {.x = 1187.2f, .y = 433.6f, .amplitudeX = -3.2f, .amplitudeY = -3.2f, .orbitMode = 4});
  // From difficulty 2 the second ring's blocks sit 163.2 px above and below the centre (1984,
  // 433.6) with amplitudeY 3.2; below difficulty 2 they sit 78.4 px off with amplitudeY 1.6.
  if (difficulty >= 2) {
    PlaceBlock(RING_BLOCK, {.x = 1984, .y = 596.8f, .amplitudeX = 3.2f, .amplitudeY = -3.2f});
    PlaceBlock(RING_BLOCK, {.x = 1984, .y = 270.4f, .amplitudeX = -3.2f, .amplitudeY = 3.2f});
    PlaceBlock(RING_BLOCK, {.x = 2140.8f, .y = 433.6f, .amplitudeX = 3.2f, .amplitudeY = -3.2f, .orbitMode = 4});
    PlaceBlock(RING_BLOCK, {.x = 1827.2f, .y = 433.6f, .amplitudeX = -3.2f, .amplitudeY = 3.2f, .orbitMode = 4});
  } else {
    PlaceBlock(RING_BLOCK, {.x = 1984, .y = 512, .amplitudeX = 3.2f, .amplitudeY = -1.6f});
    PlaceBlock(RING_BLOCK, {.x = 1984, .y = 355.2f, .amplitudeX = -3.2f, .amplitudeY = 1.6f});
    PlaceBlock(RING_BLOCK, {.x = 2140.8f, .y = 433.6f, .amplitudeX = 3.2f, .amplitudeY = -1.6f, .orbitMode = 4});
    PlaceBlock(RING_BLOCK, {.x = 1827.2f, .y = 433.6f, .amplitudeX = -3.2f, .amplitudeY = 1.6f, .orbitMode = 4});
  }
  // positions ours: 4 across x 992-1088
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel + 1},
               {{992, 416}, {1024, 416}, {1056, 416}, {1088, 416}});
  // The sine-phased fliers, in their creation order.
  const EnemyValues flier = Over(F3, {.kind = 4, .aiClass = 31});
  // The variant-0 chain at x 1152 to 1248, y0 256.
  PlaceFlierChain(Over(flier, {.variant = 0, .hitPoints = 70, .xSpeed = 3}), 1152, 256);
  // Difficulty 2 and up adds a blue chain and a single blue flier at phase 0.
  if (difficulty >= 2) {
    const EnemyValues blue = Over(flier, {.variant = 1, .hitPoints = 170, .xSpeed = 2});
    PlaceFlierChain(blue, 1184, 320);
    PlacePhasedFlier(blue, 1536, 192, 0);
  }
  // Two separate difficulty-3 checks keep the third chain ahead of the two red singles.
  if (difficulty == 3) PlaceFlierChain(Over(flier, {.variant = 2, .hitPoints = 170, .xSpeed = 4}), 1088, 128);
  if (difficulty == 3) {
    const EnemyValues red = Over(flier, {.variant = 2, .hitPoints = 170, .xSpeed = 3});
    PlacePhasedFlier(red, 1504, 128, 0);
    PlacePhasedFlier(red, 2112, 160, 0);
  }
  // Difficulty 0 and 1 give a single-bullet kind-3 pattern; above that the count is hardLevel.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 1728, .y = 400, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 400,
                   .bulletKind = 11503},
               {.patternKind = 3, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 4, .firstFrame = 110});
  else
    PlaceEnemy(G, {.x = 1728, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 18, .hitPoints = 300,
                   .bulletKind = 30503},
               {.patternKind = 3, .count = hardLevel, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70, .speedAccel = -0.03f,
                .yAccel = 0.1f, .accelTime = 70, .firstFrame = 70});
  // Phases 0, 0.3 and 0.6 match chain members 0 to 2, but they go to x 2208, 2048 and 2336, not in
  // x order.
  if (difficulty >= 1) {
    const EnemyValues late = Over(flier, {.variant = 0, .hitPoints = 70, .xSpeed = 3});
    PlacePhasedFlier(late, 2208, 128, 0);
    PlacePhasedFlier(late, 2048, 192, 0.3f);
    // Written as 2 times the float 0.3 so the phase equals a chain member's k times 0.3.
    PlacePhasedFlier(late, 2336, 224, 2 * 0.3f);
  }
}

void SetupStage0272() {
  // Limits 640 and 2560, only neighbour 271.
  SetRoomLimits(640, 2560, 271, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 520, 1344, 352);
  PlaceTreasure(1, 13, 1010, 2336, 320);
  // Difficulty 2 and up changes the variant to 1 and animDivisor to 7; cycle2 comes from
  // ByDifficulty among 10, 4, 3 and 2.
  PlaceEnemy(F2, {.x = 1136, .y = 144, .kind = 27, .variant = difficulty >= 2 ? 1 : 0,
                  .animDivisor = difficulty >= 2 ? 7 : 6, .aiClass = 31, .hitPoints = 300, .wavePhaseSpeed = 0.021f,
                  .bulletKind = 11500},
             {.patternKind = 3, .count = 1, .spreadDeg = 90, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = ByDifficulty(10, 4, 3, 2), .interval = 1, .speed = 4, .angleDeg = 90, .yAccel = 0.1f,
              .accelTime = 80});
  // Shared by the two walkers at 2016 and 1456; the same pattern as stage 271's walker above
  // difficulty 1.
  const PatternValues lobbed = {.patternKind = 3, .count = hardLevel, .spreadDeg = 30, .onFrames = 60, .cycle = 180,
                                .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 5.8f * difficultyFactor,
                                .angleDeg = 70, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70,
                                .firstFrame = 70};
  // Shared by the walkers at 1072 and 1616; at difficulty 0 it is AIMED_120, otherwise a kind-12
  // fan whose param1 is hardLevel + 1.
  const PatternValues layered = difficulty == 0
                                    ? AIMED_120
                                    : PatternValues{.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 180,
                                                    .onFrames = 60, .cycle = 120, .period2 = 1, .cycle2 = 60,
                                                    .interval = 1, .param1 = hardLevel + 1, .param2 = 0.1f,
                                                    .speed = 4};
  // Difficulty 2 and up only, as at 1456.
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 2016, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 18, .hitPoints = 300,
                   .bulletKind = 30503},
               lobbed);
  PlaceEnemy(G, {.x = 1072, .y = 400, .kind = 4, .variant = hardLevel + 1, .aiClass = 8, .hitPoints = 200,
                 .bulletKind = 30503},
             layered);
  PlaceEnemy(G, {.x = 1328, .y = 400, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300, .bulletKind = 11503},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 150, .onFrames = 60, .cycle = 180,
              .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4, .firstFrame = 70});
  if (difficulty >= 2)
    PlaceEnemy(G, {.x = 1456, .y = 400, .kind = 4, .variant = hardLevel + 2, .aiClass = 18, .hitPoints = 300,
                   .bulletKind = 30503},
               lobbed);
  PlaceEnemy(G, {.x = 1616, .y = 400, .kind = 4, .variant = 1, .aiClass = 8, .hitPoints = 200, .bulletKind = 30503},
             layered);
  PlaceEnemy(G, {.x = 2160, .y = 400, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 300, .bulletKind = 11503},
             {.patternKind = 3, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 90});
  // positions ours: 3 across x 1872-2448
  if (difficulty >= 1) {
    // Unlike stage 171's AIMED_150 fliers, these carry bulletKind 11500.
    const EnemyValues flier = Over(F2, {.kind = 4, .aiClass = 31, .hitPoints = 70, .bulletKind = 11500});
    PlaceEnemy(flier, {.x = 1872, .y = 192, .wavePhaseSpeed = 0.026f, .wavePhaseStart = 2}, AIMED_150);
    PlaceEnemy(flier, {.x = 2160, .y = 192, .wavePhaseSpeed = 0.026f, .wavePhaseStart = 1}, AIMED_150);
    // The last flier waves slower, wavePhaseSpeed 0.019 against 0.026.
    PlaceEnemy(flier, {.x = 2448, .y = 192, .wavePhaseSpeed = 0.019f, .wavePhaseStart = 1}, AIMED_150);
  }
}
