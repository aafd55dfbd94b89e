// Rooms of areas 53 to 62: stages 530 to 622. No boss room; the rooms of
// extra lives (550, 590) place every life under the stage's one extra-life
// flag, so taking one leaves the rest only until the room is set up again.
// Each handler keeps the fixed order of a set-up: limits and exits,
// BeginStage, darkness, treasures, pickups, placements.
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
EnemyValues Roller() {
  return {.animDivisor = 8, .solid = 1, .xSpeed = hardLevel + 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
          .edgeRule = 3};
}
// Fliers, sentries (awake at once) and divers.
constexpr EnemyValues F = {.animDivisor = 6, .xSpeed = 3, .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeY = 2.0f,
                           .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
constexpr EnemyValues S = {.animDivisor = 6, .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveAmplitudeY = 3.1f,
                           .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1};
constexpr EnemyValues D = {.animDivisor = 8, .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100,
                           .edgeRule = 4};

// The laser volley, bullet 34700.
PatternValues Laser() {
  return {.patternKind = 1, .count = 2 * hardLevel + 1, .spreadDeg = 100, .onFrames = 10, .cycle = 210, .period2 = 1,
          .cycle2 = 10, .interval = 1, .speed = 0, .accelTime = 64, .firstFrame = 70};
}
constexpr int LASER_BULLET = 34700;

// Blocks of these rooms keep the caps 11.1 (never removed) unless a line
// gives others.
constexpr BlockValues BLOCK = {.maxVx = 11.1f, .maxVy = 11.1f};
// Spike traps pointing up and down; the motionMode is the delay before the
// first thrust, the accelTime the length of a thrust.
constexpr ObjectValues TRAP = {.accelTime = 80, .kind = 32000};
constexpr ObjectValues DOWN_TRAP = Over(TRAP, {.kind = 32001});

}  // namespace

// Colour-switch room, entered and left through doors only.
void SetupStage0530() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 14, 5000, 720, 80);
  // The ring switch steps the lit colour by itself; the blocks' frame is
  // their colour.
  PlaceObject({.x = 1232, .y = 358, .accelTime = 100000, .kind = 34653});
  constexpr BlockValues COLOUR = Over(BLOCK, {.shape = 21, .motion = 1});
  PlaceBlock(COLOUR, {.x = 800, .y = 352, .frame = 0});
  PlaceBlock(COLOUR, {.x = 960, .y = 416, .frame = 1});
  PlaceBlock(COLOUR, {.x = 1088, .y = 384, .frame = 2});
  PlaceBlock(COLOUR, {.x = 960, .y = 320, .frame = 3});
  PlaceBlock(COLOUR, {.x = 1088, .y = 288, .frame = 0});
  PlaceBlock(COLOUR, {.x = 1008, .y = 224, .frame = 1});
  PlaceBlock(COLOUR, {.x = 1088, .y = 144, .frame = 2});
  PlaceBlock(COLOUR, {.x = 864, .y = 144, .frame = 3});
}

// Colour-switch room, entered and left through doors only.
void SetupStage0540() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 2000, 1168, 368);
  PlaceTreasure(1, 14, 5100, 704, 112);
  PlacePickup(5, 1168, 112);
  // A shot on either ring switch lights the next colour; the blocks' frame
  // is their colour.
  PlaceObjectAt({.accelTime = 100000, .kind = 34612}, {}, {{1216, 358}, {1216, 102}});
  constexpr BlockValues COLOUR = Over(BLOCK, {.shape = 20, .motion = 1});
  PlaceBlock(COLOUR, {.x = 880, .y = 384, .amplitudeX = 1.5f, .phaseSpeed = 0.08f, .frame = 0});
  PlaceBlock(COLOUR, {.x = 1024, .y = 384, .amplitudeX = 2.2f, .phaseSpeed = 0.17f, .frame = 0});
  PlaceBlock(COLOUR, {.x = 1072, .y = 368, .amplitudeY = 1.1f, .phaseSpeed = 0.1f, .frame = 1});
  PlaceBlock(COLOUR, {.x = 976, .y = 304, .amplitudeY = 1.2f, .phaseSpeed = 0.17f, .frame = 1});
  PlaceBlock(COLOUR, {.x = 864, .y = 208, .amplitudeY = 1.4f, .phaseSpeed = 0.2f, .frame = 1});
  PlaceBlock(COLOUR, {.x = 880, .y = 128, .amplitudeX = 2.3f, .phaseSpeed = 0.19f, .frame = 2});
  PlaceBlock(COLOUR, {.x = 1008, .y = 128, .amplitudeX = 1.8f, .phaseSpeed = 0.09f, .frame = 2});
}

// Room of extra lives with a timed colour switch, entered and left through
// doors only.
void SetupStage0550() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 15, 300000, 960, 64);
  PlacePickup(5, 856, 399);
  PlacePickup(5, 879, 399);
  PlacePickup(5, 903, 398);
  PlacePickup(5, 927, 398);
  PlacePickup(5, 950, 398);
  PlacePickup(5, 974, 398);
  PlacePickup(5, 996, 398);
  PlacePickup(5, 1018, 398);
  PlacePickup(5, 1039, 398);
  PlacePickup(5, 1058, 399);
  // The ring switch steps the lit colour by itself, at half speed in this
  // room; the column of blocks below the treasure shows one colour at a time.
  PlaceObject({.x = 1008, .y = 454, .accelTime = 100000, .kind = 34673});
  constexpr BlockValues COLOUR = Over(BLOCK, {.shape = 21, .motion = 1});
  PlaceBlock(COLOUR, {.x = 928, .y = 80, .frame = 0});
  PlaceBlock(COLOUR, {.x = 928, .y = 95, .frame = 1});
  PlaceBlock(COLOUR, {.x = 928, .y = 109, .frame = 2});
  PlaceBlock(COLOUR, {.x = 928, .y = 123, .frame = 3});
  PlaceBlock(COLOUR, {.x = 928, .y = 138, .frame = 0});
  PlaceBlock(COLOUR, {.x = 929, .y = 151, .frame = 1});
  PlaceBlock(COLOUR, {.x = 929, .y = 164, .frame = 2});
  PlaceBlock(COLOUR, {.x = 929, .y = 178, .frame = 3});
  PlaceBlock(COLOUR, {.x = 929, .y = 189, .frame = 0});
  PlaceEnemy(S, {.x = 784, .y = 111, .kind = 4, .variant = 7, .aiClass = 31, .hitPoints = 40070,
                 .waveAmplitudeY = 0.6f, .bulletKind = 23503},
             {.patternKind = 2, .count = 3, .spreadDeg = 100, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = 60, .interval = 1, .speed = 3 * difficultyFactor, .accelTime = 550, .firstFrame = 30});
  PlaceEnemy(S, {.x = 1104, .y = 116, .kind = 4, .variant = 7, .aiClass = 31, .hitPoints = 40070,
                 .waveAmplitudeY = 0.4f, .wavePhaseSpeed = 0.005f, .bulletKind = 23503},
             {.patternKind = 2, .count = 4, .spreadDeg = 120, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = 60, .interval = 1, .speed = 3 * difficultyFactor, .accelTime = 550, .firstFrame = 120});
}

// Entered and left through doors only.
void SetupStage0560() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1120, 352);
  PlaceTreasure(1, 12, 350, 2784, 384);
  // y ours throughout: on the floor.
  constexpr EnemyValues GUNNER = Over(G, {.kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 400, .stunRule = 10,
                                          .bulletKind = LASER_BULLET});
  PlaceEnemy(GUNNER, {.x = 1174.4f, .y = 400}, Laser());
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1334.4f, .y = 400, .kind = 4, .aiClass = 25, .hitPoints = 100, .bulletKind = 10203},
               {.patternKind = 12, .count = 3, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
  PlaceEnemy(GUNNER, {.x = 2166.4f, .y = 400}, Laser());
  PlaceEnemy(G, {.x = 2038.4f, .y = 400, .kind = 4, .variant = 2, .aiClass = 25, .hitPoints = 200, .bulletKind = 10203},
             {.patternKind = 12, .count = 3, .spreadDeg = 90, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
  if (difficulty >= 1)
    PlaceEnemyAt(G, {.kind = 4, .variant = hardLevel + 3, .aiClass = 28, .hitPoints = 400 + 60 * hardLevel,
                     .xSpeed = 2 + 0.25f * hardLevel},
                 {{1920, 400}, {2784, 400}});
}

void SetupStage0570() {
  SetRoomLimits(0, 2560, 0, 571, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 150, 1312, 352);
  PlaceTreasure(1, 13, 2500, 2336, 96);
  // y ours throughout: on the floor; positions ours: the roller groups
  // across their ranges.
  const EnemyValues R = Roller();
  const float rush = hardLevel + 1.5f;
  PlaceEnemyAt(R, {.kind = 1, .variant = 1, .aiClass = 3, .hitPoints = 100, .xSpeed = rush},
               {{1600, 416}, {1632, 416}, {1664, 416}});
  PlaceEnemyAt(R, {.kind = 1, .variant = 1, .aiClass = 1, .hitPoints = 100, .xSpeed = rush},
               {{1952, 416}, {1984, 416}});
  PlaceEnemy(G, {.x = 2134.4f, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 400, .stunRule = 10,
                 .bulletKind = LASER_BULLET},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 90, .onFrames = 10, .cycle = 210,
              .period2 = 1, .cycle2 = 10, .interval = 1, .speed = 0, .accelTime = 64, .firstFrame = 70});
  PlaceEnemy(R, {.x = 2528, .y = 384, .kind = 3, .variant = 1, .aiClass = 4, .hitPoints = 400, .xSpeed = rush});
  PlaceEnemy(G, {.x = 2704, .y = 400, .kind = 4, .variant = 1, .aiClass = 26, .hitPoints = 200, .bulletKind = 30203},
             {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 60, .interval = 1, .speed = 4});
  PlaceEnemy(G, {.x = 2774.4f, .y = 400, .kind = 4, .variant = 2, .aiClass = 25, .hitPoints = 200, .bulletKind = 10203},
             {.patternKind = 12, .count = 2 * hardLevel + 3, .spreadDeg = 90, .onFrames = 60, .cycle = 120,
              .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = 2, .param2 = 0.1f, .speed = 4});
  PlaceEnemyAt(R, {.kind = 1, .variant = 1, .aiClass = 1, .hitPoints = 100, .xSpeed = rush},
               {{2560, 416}, {2592, 416}});
}

void SetupStage0571() {
  SetRoomLimits(640, 640, 570, 0, 572, 0);
  BeginStage();
  PlaceTreasure(0, 12, 250, 768, 352);
}

void SetupStage0572() {
  SetRoomLimits(640, 640, 0, 0, 0, 571);
  BeginStage();
  PlaceTreasure(0, 13, 1150, 1120, 288);
}

// Entered and left through doors only.
void SetupStage0580() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 5000, 1472, 336);
  PlaceTreasure(1, 14, 5000, 1936, 368);
  PlacePickup(16, 2528, 176);
  PlacePickup(2, 2192, 272);
  PlacePickup(11, 2320, 176);
}

// Room of extra lives with fire machines, springs and a timed block run,
// entered and left through doors only.
void SetupStage0590() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 15, 300000, 3040, 208);
  PlacePickup(5, 807, 336);
  PlacePickup(5, 816, 336);
  PlacePickup(5, 825, 336);
  PlacePickup(5, 833, 336);
  PlacePickup(5, 840, 336);
  for (int x = 873; x <= 928; x += 5) PlacePickup(5, static_cast<float>(x), 238);
  // Three machines that lob fireballs in bursts; the third fires longer
  // bursts, farther apart, faster.
  constexpr ObjectValues MACHINE = {.accelTime = 1000000, .kind = 50100, .emitPeriod = 100, .emitBurst = 90,
                                    .emitSpacing = 10, .emitDelay = 0, .firedSpeed = 6.001f, .firedKind = 30600};
  PlaceObject(MACHINE, {.x = 2240, .y = 48, .angleDeg = 90});
  PlaceObject(MACHINE, {.x = 2336, .y = 432, .angleDeg = -90});
  PlaceObject(MACHINE, {.x = 2432, .y = 48, .angleDeg = 90, .emitBurst = 100, .emitSpacing = 16, .firedSpeed = 8.001f});
  constexpr ObjectValues SPRING = {.accelTime = 10000000, .kind = 33000};
  constexpr ObjectValues DOWN_SPRING = {.accelTime = 10000000, .kind = 33001};
  PlaceObjectAt(SPRING, {}, {{2496, 384}, {2544, 288}, {2608, 288}, {2672, 288}, {2752, 288}});
  PlaceObjectAt(DOWN_SPRING, {}, {{2576, 192}, {2640, 192}, {2720, 192}});
  PlaceObject(SPRING, {.x = 2832, .y = 288});
  PlaceObjectAt(DOWN_SPRING, {}, {{2800, 192}, {2864, 192}});
  PlaceObject(SPRING, {.x = 2896, .y = 288});
  PlaceObject(DOWN_SPRING, {.x = 2928, .y = 192});
  // The timed run: each of the first ten blocks shows for about half of
  // every 80 frames, and blocks whose phases differ by 40 take turns.
  constexpr BlockValues RUN = Over(BLOCK, {.motion = 1, .cycleMode = 1, .cycleLength = 80, .visibleLength = 40,
                                           .cycleValue = 0.0f});
  PlaceBlock(RUN, {.x = 1056, .y = 288, .shape = 30, .frame = 2, .cyclePhase = 40});
  PlaceBlock(RUN, {.x = 1248, .y = 288, .shape = 30, .frame = 2, .cyclePhase = 70});
  PlaceBlock(RUN, {.x = 1376, .y = 320, .shape = 30, .frame = 2, .visibleLength = 36, .cyclePhase = 20});
  PlaceBlock(RUN, {.x = 1504, .y = 256, .shape = 30, .frame = 2, .visibleLength = 35, .cyclePhase = 70});
  PlaceBlock(RUN, {.x = 1632, .y = 192, .shape = 3, .beltSpeed = 2, .frame = 0, .cyclePhase = 40});
  PlaceBlock(RUN, {.x = 1696, .y = 96, .shape = 3, .beltSpeed = 2, .frame = 0, .cyclePhase = 0});
  PlaceBlock(RUN, {.x = 1760, .y = 128, .shape = 3, .beltSpeed = -2, .frame = 0, .cyclePhase = 40});
  PlaceBlock(RUN, {.x = 1840, .y = 96, .shape = 3, .amplitudeY = 1.5f, .phaseSpeed = 0.05f, .beltSpeed = -2,
                   .frame = 0, .cyclePhase = 0});
  PlaceBlock(RUN, {.x = 1936, .y = 112, .shape = 3, .amplitudeY = 2.1f, .phaseSpeed = 0.08f, .beltSpeed = 2,
                   .frame = 0, .cyclePhase = 40});
  PlaceBlock(RUN, {.x = 2064, .y = 160, .shape = 3, .amplitudeX = 1.5f, .phaseSpeed = 0.05f, .beltSpeed = -2,
                   .frame = 0, .cyclePhase = 0});
  PlaceBlock(BLOCK, {.x = 2944, .y = 288, .shape = 4, .motion = 1, .beltSpeed = -3.5f, .frame = 0});
}

// Room of spiked balls, entered and left through doors only.
void SetupStage0600() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1750, 1024, 384);
  PlaceTreasure(1, 13, 2000, 1920, 416);
  PlaceTreasure(2, 13, 1110, 2816, 416);
  // Spiked balls that set off downwards, bounce off the walls and pause
  // after each bounce; six of them only from d 1.
  const ObjectValues BALL = {.speed = 4 + 2 * hardLevel, .angleDeg = 90, .motionMode = 10, .accelTime = 10000000,
                             .kind = 32200, .mapRule = 1};
  PlaceObject(BALL, {.x = 1424, .y = 192});
  PlaceObject(BALL, {.x = 1040, .y = 192});
  if (difficulty >= 1) PlaceObject(BALL, {.x = 1136, .y = 192});
  PlaceObject(BALL, {.x = 1520, .y = 256});
  if (difficulty >= 1) PlaceObject(BALL, {.x = 1472, .y = 256});
  PlaceObject(BALL, {.x = 1808, .y = 256});
  PlaceObject(BALL, {.x = 1920, .y = 256});
  if (difficulty >= 1) PlaceObject(BALL, {.x = 2016, .y = 256});
  PlaceObject(BALL, {.x = 2096, .y = 256});
  if (difficulty >= 1) PlaceObject(BALL, {.x = 2096, .y = 352});
  PlaceObject(BALL, {.x = 2304, .y = 256});
  if (difficulty >= 1) PlaceObject(BALL, {.x = 2352, .y = 288});
  PlaceObject(BALL, {.x = 2512, .y = 224});
  PlaceObject(BALL, {.x = 2768, .y = 256});
  if (difficulty >= 1) PlaceObject(BALL, {.x = 2768, .y = 352});
  PlaceObject(BALL, {.x = 2816, .y = 320});
}

void SetupStage0610() {
  SetRoomLimits(640, 1920, 0, 611, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1952, 96);
  PlaceTreasure(1, 13, 1000, 1824, 384);
  // Two rows of spike traps, each thrusting 10 frames after the one before.
  PlaceObject(TRAP, {.x = 1472, .y = 320, .motionMode = 0});
  PlaceObject(TRAP, {.x = 1504, .y = 320, .motionMode = 10});
  PlaceObject(TRAP, {.x = 1536, .y = 320, .motionMode = 20});
  PlaceObject(TRAP, {.x = 1568, .y = 320, .motionMode = 30});
  if (difficulty >= 2) {
    PlaceObject(TRAP, {.x = 1600, .y = 320, .motionMode = 40});
    PlaceObject(TRAP, {.x = 1632, .y = 320, .motionMode = 50});
    PlaceObject(TRAP, {.x = 1664, .y = 320, .motionMode = 60});
  }
  PlaceObject(TRAP, {.x = 1952, .y = 384, .motionMode = 0});
  PlaceObject(TRAP, {.x = 1984, .y = 384, .motionMode = 10});
  PlaceObject(TRAP, {.x = 2016, .y = 384, .motionMode = 20});
  PlaceObject(TRAP, {.x = 2048, .y = 384, .motionMode = 30});
  if (difficulty >= 2) {
    PlaceObject(TRAP, {.x = 2080, .y = 384, .motionMode = 40});
    PlaceObject(TRAP, {.x = 2112, .y = 384, .motionMode = 50});
  }
  if (difficulty == 3) {
    PlaceObject(TRAP, {.x = 2144, .y = 384, .motionMode = 60});
    PlaceObject(TRAP, {.x = 2176, .y = 384, .motionMode = 70});
  }
  // y ours throughout: on the floor.
  PlaceEnemy(G, {.x = 1184, .y = 400, .kind = 4, .variant = 3, .aiClass = 1, .hitPoints = 500, .bulletKind = 30200},
             {.patternKind = 32, .count = difficulty == 0 ? 1 : 3, .spreadDeg = 90, .onFrames = 100, .cycle = 200,
              .period2 = 25, .cycle2 = 50, .interval = 4, .param1 = 2, .param2 = 12, .aimMode = -1, .speed = 4,
              .firstFrame = 100});
  const EnemyValues pacer = Over(G, {.kind = 4, .variant = 1, .hitPoints = 200, .xSpeed = 2 + 0.5f * hardLevel});
  PlaceEnemy(pacer, {.x = 1664, .y = 400, .aiClass = 5});
  if (difficulty >= 1) PlaceEnemy(pacer, {.x = 1600, .y = 400, .aiClass = 5});
  PlaceEnemy(pacer, {.x = 2144, .y = 400, .aiClass = 6});
  PlaceEnemy(G, {.x = 2304, .y = 400, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 400, .bulletKind = 11503},
             {.patternKind = 3, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 20});
}

void SetupStage0611() {
  SetRoomLimits(640, 1920, 610, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 1664, 288);
  // The corridor: at each x a trap pointing up at y 288, then one pointing
  // down at y 160, with the same delay.
  const auto facingPair = [](float x, int delay) {
    PlaceObject(TRAP, {.x = x, .y = 288, .motionMode = delay});
    PlaceObject(DOWN_TRAP, {.x = x, .y = 160, .motionMode = delay});
  };
  facingPair(800, 0);
  facingPair(832, 10);
  facingPair(864, 20);
  if (difficulty >= 2) facingPair(896, 30);
  if (difficulty >= 2) facingPair(928, 40);
  facingPair(1152, 0);
  facingPair(1184, 0);
  if (difficulty >= 2) facingPair(1216, 20);
  if (difficulty == 3) facingPair(1248, 20);
  facingPair(1280, 40);
  facingPair(1312, 40);
  facingPair(1344, 40);
  if (difficulty == 3) facingPair(1424, 80);
  facingPair(1456, 60);
  // Then single traps.
  PlaceObject(TRAP, {.x = 1696, .y = 288, .motionMode = 40});
  PlaceObject(DOWN_TRAP, {.x = 1696, .y = 160, .motionMode = 30});
  PlaceObject(TRAP, {.x = 1728, .y = 288, .motionMode = 30});
  PlaceObject(DOWN_TRAP, {.x = 1760, .y = 160, .motionMode = 10});
  PlaceObject(TRAP, {.x = 1792, .y = 288, .motionMode = 60});
  PlaceObject(DOWN_TRAP, {.x = 1792, .y = 160, .motionMode = 70});
  PlaceObject(TRAP, {.x = 1824, .y = 288, .motionMode = 40});
  PlaceObject(DOWN_TRAP, {.x = 1856, .y = 160, .motionMode = 30});
  PlaceObject(TRAP, {.x = 1856, .y = 288, .motionMode = 60});
  PlaceObject(DOWN_TRAP, {.x = 1888, .y = 160, .motionMode = 20});
  if (difficulty == 3) PlaceObject(TRAP, {.x = 1888, .y = 288, .motionMode = 60});
}

void SetupStage0620() {
  SetRoomLimits(640, 640, 621, 622, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 864, 224);
  PlaceObject(TRAP, {.x = 912, .y = 384, .motionMode = 0});
  PlaceObject(TRAP, {.x = 944, .y = 384, .motionMode = 0});
  PlaceObject(TRAP, {.x = 1040, .y = 384, .motionMode = 40});
  PlaceObject(TRAP, {.x = 1072, .y = 384, .motionMode = 40});
  constexpr ObjectValues LEFT_TRAP = Over(TRAP, {.motionMode = 60, .kind = 32003});
  if (difficulty >= 2) PlaceObjectAt(LEFT_TRAP, {}, {{1248, 272}, {1248, 304}});
  if (difficulty == 3) PlaceObjectAt(LEFT_TRAP, {}, {{1248, 336}, {1248, 368}});
  // y ours: on the floor; positions ours: 2 across x 1056-1088 and 2 across
  // x 864-896
  const EnemyValues R = Roller();
  PlaceEnemyAt(R, {.kind = 1, .variant = 1, .aiClass = 1, .hitPoints = 100, .xSpeed = hardLevel + 1.5f},
               {{1056, 416}, {1088, 416}});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70}, {{864, 416}, {896, 416}});
}

void SetupStage0621() {
  SetRoomLimits(640, 1920, 0, 620, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1200, 1504, 320);
  if (difficulty == 3) PlaceObject(TRAP, {.x = 1136, .y = 352, .motionMode = 0});
  if (difficulty >= 2) PlaceObject(TRAP, {.x = 1488, .y = 320, .motionMode = 0});
  // y ours throughout: fliers and the diver in the air, walkers on the floor;
  // positions ours: 6 fliers across x 1056-1984, the second at x 1984.
  constexpr EnemyValues FLIER = Over(F, {.kind = 4, .aiClass = 31, .hitPoints = 70});
  PlaceEnemy(FLIER, {.x = 1056, .y = 160});
  PlaceEnemy(FLIER, {.x = 1984, .y = 192, .wavePhaseSpeed = 0.04f, .wavePhaseStart = 1.2f});
  PlaceEnemy(FLIER, {.x = 1248, .y = 192});
  PlaceEnemy(FLIER, {.x = 1440, .y = 160});
  PlaceEnemy(FLIER, {.x = 1600, .y = 192});
  PlaceEnemy(FLIER, {.x = 1792, .y = 160});
  if (difficulty >= 2)
    PlaceEnemy(D, {.x = 1952, .y = 160, .kind = 4, .variant = 1, .aiClass = 32, .hitPoints = 100, .bulletKind = 11502},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20, .cycle = 100, .period2 = 10,
                .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 100});
  constexpr PatternValues SWIRL = {.patternKind = 1, .count = 1, .spreadDeg = 0, .onFrames = 30, .cycle = 120,
                                   .period2 = 1, .cycle2 = 5, .interval = 1, .speed = 5, .angleDeg = -290,
                                   .speedAccel = -0.05f, .spin = -6, .accelTime = 40, .firstFrame = 130};
  PlaceEnemy(G, {.x = 2144, .y = 400, .kind = 4, .variant = 3, .aiClass = 17, .hitPoints = 500, .bulletKind = 30300},
             SWIRL);
  PlaceEnemy(G, {.x = 1664, .y = 400, .kind = 4, .variant = 2, .aiClass = 17, .hitPoints = 500, .bulletKind = 30300},
             Over(SWIRL, {.cycle2 = 10}));
}

void SetupStage0622() {
  SetRoomLimits(640, 1920, 620, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2200, 1664, 288);
  // y ours throughout: rollers on the floor, divers in the air.
  const EnemyValues R = Roller();
  PlaceEnemy(R, {.x = 1376, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = 0});
  PlaceEnemy(R, {.x = 1888, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = 0});
  PlaceEnemy(R, {.x = 1664, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = 1});
  PlaceEnemy(R, {.x = 2240, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = 1});
  constexpr EnemyValues DIVER = Over(D, {.kind = 4, .variant = 4, .aiClass = 32, .hitPoints = 300, .edgeRule = 64});
  if (difficulty >= 2) PlaceEnemy(DIVER, {.x = 1248, .y = 160});
  if (difficulty == 3) {
    PlaceEnemy(DIVER, {.x = 1824, .y = 160});
    PlaceObjectAt(TRAP, {.motionMode = 0}, {{2224, 256}, {2256, 256}});
  }
}
