// Rooms of areas 35 to 44: stages 350 to 440.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

namespace {

// The enemies' motion profiles of these rooms; a line names what differs.
// Walkers, rollers (kinds 1 and 3), fliers awake at once and homers.
constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
// Differs from G in animDivisor 8, a maxXSpeed of 120 (twice G's 60) and edgeRule 3. It keeps G's
// solid flag and vertical values.
constexpr EnemyValues R = {.animDivisor = 8, .solid = 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 3};
// Gives no solid or yAccel, so both keep whatever EnemyValues defaults to. It adds waveMode 50 and
// raises maxXSpeed to 111.1.
constexpr EnemyValues F = {.animDivisor = 6, .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveMode = 50, .edgeRule = 1};
// Starts with its own speeds of 0.7 and 0.3 instead of G's zeros. Its vertical cap is 100 against
// G's 11, and it uses edgeRule 4.
constexpr EnemyValues H = {.animDivisor = 8, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60, .maxYSpeed = 100,
                           .edgeRule = 4};

// One aimed bullet every 180 frames from age firstFrame.
constexpr PatternValues Pa(int firstFrame) {
  // Every field is fixed except the start frame: aimed pattern kind 2, a single bullet, no spread,
  // speed 3, with cycle 180 setting the 180-frame rhythm.
  return {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60,
          .interval = 1, .speed = 3, .firstFrame = firstFrame};
}
// One aimed bullet every 120 frames at the given speed, from age firstFrame.
constexpr PatternValues Pb(float speed, int firstFrame) {
  // Differs from Pa only in spreadDeg 120, cycle 120 and a speed chosen by the caller.
  return {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 60, .interval = 1, .speed = speed, .firstFrame = firstFrame};
}

// Blocks that sway by the motion-1 rule; the caps hold unless a line gives
// others.
constexpr BlockValues SWAYING = {.motion = 1, .maxVx = 13, .maxVy = 7};

}  // namespace

// Entered and left through doors only.
void SetupStage0350() {
  // The third and fourth arguments are the neighbouring stages, as the linked pairs further down
  // show (0370 names 371 and 0371 names 370). Here both are 0, which matches "doors only".
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  // BeginStage comes after the limits and before darkness, treasures and placements, keeping the
  // set-up order that each handler in this file follows.
  BeginStage();
  // Darkness is set only after BeginStage, in the position the set-up order gives it.
  darkRoom = 1;
  // The first argument counts up from 0, one slot per treasure in the room. The last two fall in
  // the same ranges as the x and y of the placements.
  PlaceTreasure(0, 12, 105, 1664, 160);
  PlaceTreasure(1, 13, 1470, 2432, 224);
  // positions ours: 5 across x 1440-2208 over the floor's platforms, swaying
  // in turn to either side; the last two, which also sway up and down, higher
  constexpr BlockValues STEP = Over(SWAYING, {.shape = 0, .phaseSpeed = 0.06f, .frame = 7});
  // STEP keeps SWAYING's caps of 13 and 7 and adds shape 0, phase speed 0.06 and frame 7. The five
  // blocks stand 192 apart (1440, 1632, 1824, 2016, 2208), and the sign of amplitudeX alternates
  // so that neighbours sway in opposite directions.
  PlaceBlock(STEP, {.x = 1440, .y = 224, .amplitudeX = 2.5f});
  PlaceBlock(STEP, {.x = 1632, .y = 224, .amplitudeX = -2.5f});
  PlaceBlock(STEP, {.x = 1824, .y = 224, .amplitudeX = 2.5f});
  // The last two stand 32 higher, at y 192, and add amplitudeY 3 on top of their sideways sway.
  PlaceBlock(STEP, {.x = 2016, .y = 192, .amplitudeX = -2.5f, .amplitudeY = 3});
  PlaceBlock(STEP, {.x = 2208, .y = 192, .amplitudeX = 2.5f, .amplitudeY = 3});
}

// Entered and left through doors only.
void SetupStage0360() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  // Seven treasures fill slots 0 to 6. Slot 6 is the only one of kind 14, and its value of 5120 is
  // the largest in the room.
  PlaceTreasure(0, 12, 320, 1792, 288);
  PlaceTreasure(1, 12, 768, 2080, 160);
  PlaceTreasure(2, 13, 1024, 1344, 288);
  PlaceTreasure(3, 13, 1280, 1696, 416);
  PlaceTreasure(4, 13, 1920, 736, 416);
  PlaceTreasure(5, 12, 640, 800, 160);
  PlaceTreasure(6, 14, 5120, 2464, 416);
  // y ours throughout: walkers on the floor, homers in the open air.
  PlaceEnemy(G, {.x = 1792, .y = 400, .kind = 1122, .aiClass = 1, .hitPoints = 300, .bulletKind = 11600},
             {.patternKind = 1, .count = difficulty == 0 ? 3 : 6, .spreadDeg = 360, .onFrames = 20, .cycle = 180,
              .period2 = hardLevel + 5, .cycle2 = 20, .interval = 1, .speed = 5, .speedAccel = -0.05f,
              .angularVel = 3, .spin = 3, .accelTime = 40, .firstFrame = 50});
  // Seven maid fairies, three of them only from d 1.
  constexpr EnemyValues MAID = Over(G, {.kind = 5, .hitPoints = 200, .xSpeed = 2, .edgeRule = 3, .bulletKind = 30503});
  // Every maid shares MAID (G with kind 5, edgeRule 3, xSpeed 2) and Pb(3, 80). Three placements
  // are gated on difficulty 1, so difficulty 0 gets four maids and difficulty 1 or higher gets all
  // seven.
  if (difficulty >= 1) PlaceEnemy(MAID, {.x = 2432, .y = 400, .variant = 1, .aiClass = 5}, Pb(3, 80));
  PlaceEnemy(MAID, {.x = 1376, .y = 400, .variant = 1, .aiClass = 5}, Pb(3, 80));
  PlaceEnemy(MAID, {.x = 800, .y = 400, .variant = 1, .aiClass = 5}, Pb(3, 80));
  if (difficulty >= 1) PlaceEnemy(MAID, {.x = 1120, .y = 400, .variant = 1, .aiClass = 5}, Pb(3, 80));
  // These three have no variant and use aiClass 4. The four above use variant 1 with aiClass 5.
  PlaceEnemy(MAID, {.x = 1504, .y = 400, .aiClass = 4}, Pb(3, 80));
  PlaceEnemy(MAID, {.x = 960, .y = 400, .aiClass = 4}, Pb(3, 80));
  if (difficulty >= 1) PlaceEnemy(MAID, {.x = 1344, .y = 400, .aiClass = 4}, Pb(3, 80));
  // Built with const rather than constexpr because variant depends on hardLevel, which is read at
  // set-up time. For example, hardLevel 2 gives variant 5.
  const EnemyValues homer =
      Over(H, {.kind = 4, .variant = hardLevel + 3, .aiClass = 34, .hitPoints = 300, .bulletKind = 11503});
  // onFrames grows with hardLevel: 20 at hardLevel 1 and 60 at hardLevel 3. The other values are
  // fixed.
  const PatternValues homerPattern = {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20 * hardLevel,
                                      .cycle = 120, .period2 = 4, .cycle2 = 20, .interval = 2, .aimMode = -1,
                                      .speed = 4, .firstFrame = 40};
  // One homer from difficulty 2 and a second only at difficulty 3. Both share the same values and
  // pattern.
  if (difficulty >= 2) PlaceEnemy(homer, {.x = 1312, .y = 160}, homerPattern);
  if (difficulty == 3) PlaceEnemy(homer, {.x = 2528, .y = 160}, homerPattern);
}

// Fourth argument 371 is matched by SetupStage0371 naming 370 as its third, so the two rooms link
// to each other.
void SetupStage0370() {
  SetRoomLimits(640, 1280, 0, 371, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2100, 1056, 224);
  PlacePickup(7, 1088, 400);
  // The stack: a lone block at d 0, then four shuttling blocks in a column,
  // the upper three waiting longer the higher they stand, less long the
  // harder the difficulty.
  if (difficulty == 0)
    PlaceBlock({.x = 1568, .y = 447, .shape = 27, .motion = 1, .maxVx = 48, .maxVy = 48, .phaseStart = 100,
                .frame = 1});
  // The stack is shared by all four blocks: one column at x 1664 using motion 16. Each line adds
  // only its height, shape and wait.
  constexpr BlockValues STACK = {.x = 1664, .motion = 16, .baseVx = 4, .maxVx = 48, .maxVy = 48, .phaseStart = 100,
                                 .frame = 1};
  // The cast truncates hardLevel, so the waits below use a whole number.
  const int h = static_cast<int>(hardLevel);
  // The bottom block has shape 27 and no orbitMode. The three above are shape 28 and stand about
  // 74 higher each time (351, 278, 204, 130).
  PlaceBlock(STACK, {.y = 351, .shape = 27});
  // The wait is 10, 20 or 30 times (4 - h). With h 1 the three upper blocks get 30, 60 and 90;
  // with h 3 they get 10, 20 and 30; with h 4 all three get 0.
  PlaceBlock(STACK, {.y = 278, .shape = 28, .orbitMode = 10 * (4 - h)});
  PlaceBlock(STACK, {.y = 204, .shape = 28, .orbitMode = 20 * (4 - h)});
  PlaceBlock(STACK, {.y = 130, .shape = 28, .orbitMode = 30 * (4 - h)});
}

void SetupStage0371() {
  // Links to 370 on one side and 372 on the other, the middle of a three-room chain.
  SetRoomLimits(640, 640, 370, 372, 0, 0);
  BeginStage();
  // Three drops that start farther left the higher the difficulty.
  constexpr BlockValues DROP = {.y = -74, .shape = 29, .motion = 16, .baseVx = 5, .maxVx = 52, .maxVy = 64,
                                .phaseStart = 100, .frame = 1};
  // x = base - 16 × difficulty + 15. Difficulty 0 gives 911, 1039 and 1167; difficulty 3 gives
  // 863, 991 and 1119. The three drops always stay 128 apart.
  PlaceBlock(DROP, {.x = 896 - 16 * difficulty + 16 - 1});
  PlaceBlock(DROP, {.x = 1024 - 16 * difficulty + 16 - 1});
  PlaceBlock(DROP, {.x = 1152 - 16 * difficulty + 16 - 1});
}

void SetupStage0372() {
  // Links back to 371 only. The fourth argument is 0.
  SetRoomLimits(640, 640, 371, 0, 0, 0);
  BeginStage();
  // The character trio stands in only for a player who arrives in the left
  // half (from stage 371); the door on the right finds the room empty.
  if (players[0].header.x >= 960) return;
  // Each GivePattern comes right after its PlaceEnemy and before the next placement. That order
  // keeps every difficulty branch paired with the enemy it follows.
  PlaceEnemy(G, {.x = 896, .y = 240, .kind = 9, .aiClass = 1, .hitPoints = 200, .bulletKind = 31602});
  // At difficulty 0 the pattern is 3 bullets at 3.5 × difficultyFactor. Otherwise it fires 2 ×
  // hardLevel + 9 bullets at speed 6 × difficultyFactor with a stronger slow-down of -0.1:
  // hardLevel 1 gives 11 bullets and hardLevel 3 gives 15.
  if (difficulty == 0)
    GivePattern({.patternKind = 2, .count = 3, .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 3.5f * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40, .firstFrame = 70});
  else
    GivePattern({.patternKind = 2, .count = 2 * hardLevel + 9, .spreadDeg = 360, .onFrames = 60, .cycle = 180,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 6 * difficultyFactor, .speedAccel = -0.1f,
                 .accelTime = 40, .firstFrame = 70});
  // Above difficulty 0 the cycle shortens with difficulty, 170 - 20 × difficulty: 150 at
  // difficulty 1 and 110 at difficulty 3.
  PlaceEnemy(G, {.x = 992, .y = 176, .kind = 96, .aiClass = 1, .hitPoints = 200, .bulletKind = 31703});
  // Difficulty 0 fires a single bullet with spread 20. Higher difficulties fire three bullets with
  // spread 90, starting from frame 90 in both branches.
  if (difficulty == 0)
    GivePattern({.patternKind = 4, .count = 1, .spreadDeg = 20, .onFrames = 60, .cycle = 170, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40, .firstFrame = 90});
  else
    GivePattern({.patternKind = 4, .count = 3, .spreadDeg = 90, .onFrames = 60, .cycle = 170 - 20 * difficulty,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 5 * difficultyFactor, .speedAccel = -0.05f,
                 .accelTime = 40, .firstFrame = 90});
  // Above difficulty 0, count is 1 - (int)(-0.5 × hardLevel), and the cast truncates toward zero.
  // hardLevel 1 gives -0.5, truncated to 0, so count 1; hardLevel 2 gives count 2; hardLevel 3
  // gives -1.5, truncated to -1, so count 2. The expiry values form a second pattern, and its shot
  // type 31502 matches this enemy's bulletKind.
  PlaceEnemy(G, {.x = 1088, .y = 112, .kind = 8, .aiClass = 1, .hitPoints = 200, .bulletKind = 31502},
             {.patternKind = 3, .count = difficulty == 0 ? 1 : 1 - static_cast<int>(-0.5f * hardLevel),
              .spreadDeg = 360, .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = difficulty == 0 ? 60 : 15,
              .interval = 1, .speed = 4 * difficultyFactor, .speedAccel = -0.1f, .accelTime = 40,
              .firstFrame = 70, .expiryKind = 4, .expiryCount = 1, .expirySpreadDeg = 20, .expiryCycle = 100,
              .expirySpeed = 5, .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31502});
}

void SetupStage0380() {
  // Links to 381, which names 380 back.
  SetRoomLimits(640, 1920, 0, 381, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 1650, 736, 384);
  // Treasures of kind 12 in slots 1 to 3 carry small values, from 5 to 558.
  PlaceTreasure(1, 12, 5, 1248, 320);
  PlaceTreasure(2, 12, 558, 1696, 256);
  PlaceTreasure(3, 12, 322, 1984, 256);
  // y ours throughout: on the floor.
  PlaceEnemy(G, {.x = 1408, .y = 400, .kind = 4, .variant = hardLevel + 1, .aiClass = 8, .hitPoints = 200,
                 .bulletKind = 30503});
  // No firstFrame is given in either branch, so both take the PatternValues default. Above
  // difficulty 0, pattern kind 12 fires 2 × hardLevel + 1 bullets with param1 hardLevel + 1:
  // hardLevel 2 gives 5 bullets and param1 3.
  if (difficulty == 0)
    GivePattern({.patternKind = 2, .count = 1, .spreadDeg = 70, .onFrames = 60, .cycle = 120, .period2 = 1,
                 .cycle2 = 60, .interval = 1, .speed = 3.5f});
  else
    GivePattern({.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 90, .onFrames = 60, .cycle = 120,
                 .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1, .param2 = 0.1f,
                 .speed = 3.5f});
  // A roller with no bulletKind and no pattern; it only moves.
  PlaceEnemy(R, {.x = 1600, .y = 384, .kind = 3, .aiClass = 4, .hitPoints = 400});
  // variant and count both follow difficulty: difficulty 0 gives variant 2 firing 1 bullet, and
  // difficulty 3 gives variant 5 firing 4.
  PlaceEnemy(G, {.x = 1920, .y = 400, .kind = 4, .variant = difficulty + 2, .aiClass = 1, .hitPoints = 500,
                 .bulletKind = 30503},
             {.patternKind = 4, .count = difficulty + 1, .spreadDeg = 60, .onFrames = 120, .cycle = 180,
              .period2 = 1, .cycle2 = 45, .interval = 1, .speed = 2.6f, .firstFrame = 110});
  // Overrides R's start speed to 2 and uses aiClass 1, unlike the aiClass 4 rollers on either
  // side.
  PlaceEnemy(R, {.x = 2240, .y = 384, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = 2});
  PlaceEnemy(R, {.x = 2400, .y = 384, .kind = 3, .aiClass = 4, .hitPoints = 400});
}

void SetupStage0381() {
  // Links back to 380 only.
  SetRoomLimits(640, 2560, 380, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  // The three treasure values here (3, 515, 330) are small.
  PlaceTreasure(0, 12, 3, 1280, 352);
  PlaceTreasure(1, 12, 515, 2496, 352);
  PlaceTreasure(2, 12, 330, 2048, 352);
  // y ours throughout: on the floor.
  PlaceEnemy(R, {.x = 960, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1.0f});
  // The lobber: the same arc in every form, two bullets steeper from d 2.
  constexpr PatternValues LOB = {.patternKind = 11, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120,
                                 .period2 = 1, .cycle2 = 60, .interval = 1, .angleDeg = 45, .speedAccel = -0.03f,
                                 .yAccel = 0.1f, .accelTime = 70};
  // Both position and bulletKind are fixed in LOBBER, so the three branches below differ only in
  // variant and pattern.
  constexpr EnemyValues LOBBER = Over(G, {.x = 1088, .y = 400, .kind = 4, .aiClass = 1, .hitPoints = 500,
                                          .bulletKind = 30501});
  // Difficulties 0 and 1 use separate branches. Every higher difficulty, including 3, falls
  // through to the last branch, which fires hardLevel + 1 bullets with spread 25 at angle 60
  // instead of LOB's 45.
  if (difficulty == 0)
    PlaceEnemy(LOBBER, {.variant = 3}, Over(LOB, {.param1 = 2, .param2 = 0.4f, .speed = 6 * difficultyFactor}));
  else if (difficulty == 1)
    PlaceEnemy(LOBBER, {.variant = 3}, Over(LOB, {.param1 = 4, .param2 = 0.2f, .speed = 8 * difficultyFactor}));
  else
    PlaceEnemy(LOBBER, {.variant = 4},
               Over(LOB, {.count = hardLevel + 1, .spreadDeg = 25, .param1 = 4, .param2 = 0.2f,
                          .speed = 8 * difficultyFactor, .angleDeg = 60}));
  // Another pattern-less roller with aiClass 4, like those at 1600 and 2400 in the previous room.
  PlaceEnemy(R, {.x = 1504, .y = 384, .kind = 3, .aiClass = 4, .hitPoints = 400});
  // count is difficulty + 1, giving 1 to 4 bullets. Angle 70 and yAccel 0.1 give it the same
  // falling arc as LOB.
  PlaceEnemy(G, {.x = 1696, .y = 400, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 300, .bulletKind = 30503},
             {.patternKind = 3, .count = difficulty + 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = 20, .interval = 1, .speed = 5.8f * difficultyFactor, .angleDeg = 70, .speedAccel = -0.03f,
              .yAccel = 0.1f, .accelTime = 70});
  // Pattern-less roller, matching the one at 1504.
  PlaceEnemy(R, {.x = 1840, .y = 384, .kind = 3, .aiClass = 4, .hitPoints = 400});
  // Kind-1 roller whose start speed is hardLevel + 1, mirroring the one at 960 at the other end of
  // the floor.
  PlaceEnemy(R, {.x = 2080, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1.0f});
}

void SetupStage0390() {
  // Links to 391, which names 390 back.
  SetRoomLimits(640, 1920, 0, 391, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1255, 1280, 320);
  // positions and shuttle values ours: 6 across x 802-2142; the two low
  // blocks rise from the floor as lifts and come back, the four tall ones
  // hang from the top and come part of the way down.
  constexpr BlockValues SHUTTLE = {.motion = 16, .phaseStart = 100, .frame = 1};
  // SHUTTLE gives no maxVx, so each block moves only vertically. baseVy -2 on the two shape-26
  // blocks starting at y 320 sends them up, while +2 on the four starting at y -96 sends them
  // down.
  PlaceBlock(SHUTTLE, {.x = 802, .y = 320, .shape = 26, .baseVy = -2, .maxVy = 64});
  PlaceBlock(SHUTTLE, {.x = 1058, .y = 320, .shape = 26, .baseVy = -2, .maxVy = 64});
  // The four hanging blocks are 256 or 288 apart (1346, 1602, 1890, 2142) and share the maxVy cap
  // of 64 with the lifts.
  PlaceBlock(SHUTTLE, {.x = 1346, .y = -96, .shape = 29, .baseVy = 2, .maxVy = 64});
  PlaceBlock(SHUTTLE, {.x = 1602, .y = -96, .shape = 30, .baseVy = 2, .maxVy = 64});
  PlaceBlock(SHUTTLE, {.x = 1890, .y = -96, .shape = 30, .baseVy = 2, .maxVy = 64});
  PlaceBlock(SHUTTLE, {.x = 2142, .y = -96, .shape = 30, .baseVy = 2, .maxVy = 64});
  // y ours: a step on the floor.
  if (difficulty == 0)
    PlaceBlock({.x = 2126, .y = 320, .shape = 27, .motion = 1, .maxVx = 28, .maxVy = 16, .phaseStart = 100,
                .frame = 1});
  // y ours: homers in the open air, the walker on the floor.
  if (difficulty <= 1)
    PlaceEnemy(H, {.x = 800, .y = 160, .kind = 4, .variant = 2, .aiClass = 32, .hitPoints = 200, .xSpeed = 2,
                   .ySpeed = 1.2f, .bulletKind = 11502},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20 * difficulty, .cycle = 100,
                .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
  else
    PlaceEnemy(H, {.x = 800, .y = 160, .kind = 4, .variant = hardLevel + 2, .aiClass = 34, .hitPoints = 300,
                   .bulletKind = 30503},
               {.patternKind = 2, .count = 3, .spreadDeg = 120, .onFrames = 20 * hardLevel, .cycle = 120,
                .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 5.5f * difficultyFactor,
                .firstFrame = 60});
  // In the easier branch onFrames is 20 × difficulty, so it is 0 at difficulty 0 and 20 at
  // difficulty 1. From difficulty 2 it follows hardLevel instead and fires five bullets over 180
  // degrees.
  if (difficulty <= 1)
    PlaceEnemy(H, {.x = 1440, .y = 160, .kind = 4, .variant = 3, .aiClass = 32, .hitPoints = 200, .xSpeed = 2,
                   .ySpeed = 1, .bulletKind = 11503},
               {.patternKind = 2, .count = 2, .spreadDeg = 60, .onFrames = 20 * difficulty, .cycle = 100,
                .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 40});
  else
    PlaceEnemy(H, {.x = 1440, .y = 160, .kind = 4, .variant = hardLevel + 3, .aiClass = 34, .hitPoints = 300,
                   .bulletKind = 30503},
               {.patternKind = 2, .count = 5, .spreadDeg = 180, .onFrames = 20 * hardLevel, .cycle = 120,
                .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 5.5f * difficultyFactor,
                .firstFrame = 110});
  // From difficulty 2 the pattern switches to kind 32 with 2 × hardLevel + 1 bullets over 110 + 30
  // × hardLevel degrees: hardLevel 1 gives 3 bullets over 140, and hardLevel 3 gives 7 over 200.
  if (difficulty <= 1)
    PlaceEnemy(G, {.x = 1712, .y = 400, .kind = 4, .variant = 2, .aiClass = 18, .hitPoints = 400,
                   .bulletKind = 11503},
               {.patternKind = 3, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 20, .interval = 1, .speed = 4});
  else
    PlaceEnemy(G, {.x = 1712, .y = 400, .kind = 4, .variant = 4, .aiClass = 1, .hitPoints = 500,
                   .bulletKind = 30203},
               {.patternKind = 32, .count = 2 * hardLevel + 1, .spreadDeg = 110 + 30 * hardLevel, .onFrames = 40,
                .cycle = 120, .period2 = 20, .cycle2 = 40, .interval = 2, .param1 = 2, .param2 = 12,
                .aimMode = -1, .speed = 4, .firstFrame = 100});
}

void SetupStage0391() {
  // Links back to 390 only.
  SetRoomLimits(640, 1920, 390, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1856, 64);
  PlaceTreasure(1, 13, 1000, 800, 96);
  // Pickup 9 sits near the top of the room at y 48.
  PlacePickup(9, 1440, 48);
  // Stepping ring switches: a shot on any of them lights the next colour.
  PlaceObjectAt({.accelTime = 10000000, .kind = 34612}, {},
                {{768, 288}, {1216, 288}, {1728, 384}, {2496, 96}, {1792, 32}});
  // The colour-block course; its frame is the colour. Where a block is
  // narrower at the easier difficulties, `narrow` is shape 21 there and 20
  // from d 2.
  const int narrow = difficulty <= 1 ? 21 : 20;
  // Several blocks take sway values only when this flag is set. Below difficulty 3 their amplitude
  // and phase speed are both 0.
  const bool hardest = difficulty == 3;
  // ByDifficulty takes four values, one for each difficulty 0 to 3. This block is shape 22 through
  // difficulty 1, 21 at difficulty 2 and 20 at difficulty 3, and at difficulty 3 it also moves 32
  // to the right.
  PlaceBlock(SWAYING, {.x = hardest ? 896.0f : 864.0f, .y = 288, .shape = ByDifficulty(22, 22, 21, 20),
                       .amplitudeX = hardest ? 2.4f : 0.0f, .phaseSpeed = hardest ? 0.065f : 0.0f, .frame = 1});
  // Only shape and colour are set; the caps come from SWAYING and the sway amplitudes are left
  // unset.
  PlaceBlock(SWAYING, {.x = 1056, .y = 256, .shape = narrow, .frame = 1});
  // It sways only vertically, with a phase speed that rises from 0.03 to 0.04 at difficulty 2.
  PlaceBlock(SWAYING, {.x = 896, .y = 160, .shape = narrow, .amplitudeY = 2,
                       .phaseSpeed = difficulty <= 1 ? 0.03f : 0.04f, .frame = 2});
  // Colour 2. It sways sideways only at difficulty 3, with amplitude 2.2.
  PlaceBlock(SWAYING, {.x = 1344, .y = 352, .shape = narrow, .amplitudeX = hardest ? 2.2f : 0.0f,
                       .phaseSpeed = hardest ? 0.06f : 0.0f, .frame = 2});
  // It sways from difficulty 2: amplitude 2.0 with phase 0.03 at difficulty 2, and 2.8 with phase
  // 0.08 at difficulty 3.
  PlaceBlock(SWAYING, {.x = 1504, .y = 384, .shape = 20, .amplitudeX = ByDifficulty(0.0f, 0.0f, 2.0f, 2.8f),
                       .phaseSpeed = ByDifficulty(0.0f, 0.0f, 0.03f, 0.08f), .frame = 2});
  // This block and the next sway only at difficulty 3, with the same amplitude of 2.7 but
  // different phase speeds, so they drift out of step.
  PlaceBlock(SWAYING, {.x = 1920, .y = 320, .shape = 20, .amplitudeX = hardest ? 2.7f : 0.0f,
                       .phaseSpeed = hardest ? 0.084f : 0.0f, .frame = 1});
  PlaceBlock(SWAYING, {.x = 2048, .y = 288, .shape = 20, .amplitudeX = hardest ? 2.7f : 0.0f,
                       .phaseSpeed = hardest ? 0.074f : 0.0f, .frame = 1});
  // Colour 1, with no sway values of its own.
  PlaceBlock(SWAYING, {.x = 2176, .y = 224, .shape = 20, .frame = 1});
  // Sways at every difficulty with amplitude 4, the widest of the colour-1 blocks.
  PlaceBlock(SWAYING, {.x = 2224, .y = 160, .shape = 20, .amplitudeX = 4, .phaseSpeed = 0.07f, .frame = 1});
  // The only shape-24 block; it starts above the top edge at y -38.4.
  PlaceBlock(SWAYING, {.x = 2368, .y = -38.4f, .shape = 24, .frame = 2});
  // Colour 2, swaying vertically with amplitude 3 at every difficulty.
  PlaceBlock(SWAYING, {.x = 2240, .y = 192, .shape = 20, .amplitudeY = 3, .phaseSpeed = 0.06f, .frame = 2});
  PlaceBlock(SWAYING, {.x = 2112, .y = 96, .shape = 20, .amplitudeX = 2, .phaseSpeed = 0.05f, .frame = 2});
  // The colour-2 blocks at y 64 to 192 sway less the further left they stand: amplitude 3
  // vertical, then 2, then 1.6 sideways.
  PlaceBlock(SWAYING, {.x = 1952, .y = 64, .shape = 20, .amplitudeX = 1.6f, .phaseSpeed = 0.04f, .frame = 2});
  // Frame 0 begins the third colour. This pair at y 64 sways with amplitude 1 at slightly
  // different phase speeds.
  PlaceBlock(SWAYING, {.x = 1536, .y = 64, .shape = 20, .amplitudeX = 1, .phaseSpeed = 0.03f, .frame = 0});
  PlaceBlock(SWAYING, {.x = 1664, .y = 64, .shape = 20, .amplitudeX = 1, .phaseSpeed = 0.04f, .frame = 0});
  // A colour-0 block on the low path; it sways only at difficulty 3.
  PlaceBlock(SWAYING, {.x = 1888, .y = 416, .shape = narrow, .amplitudeX = hardest ? 2.3f : 0.0f,
                       .phaseSpeed = hardest ? 0.085f : 0.0f, .frame = 0});
  // Sways at every difficulty, with amplitude 1.2 and phase 0.03.
  PlaceBlock(SWAYING, {.x = 2016, .y = 384, .shape = narrow, .amplitudeX = 1.2f, .phaseSpeed = 0.03f, .frame = 0});
  // The only block whose sway grows rather than appears at difficulty 3: 1.2 with phase 0.04 below
  // it, and 3.5 with phase 0.097 at difficulty 3.
  PlaceBlock(SWAYING, {.x = 2176, .y = 416, .shape = narrow, .amplitudeX = hardest ? 3.5f : 1.2f,
                       .phaseSpeed = hardest ? 0.097f : 0.04f, .frame = 0});
}

// This room makes its pickup before its treasure.
void SetupStage0400() {
  // Links to 401, the boss room.
  SetRoomLimits(640, 1920, 0, 401, 0, 0);
  BeginStage();
  // The pickup is placed ahead of the treasure, reversing the file's usual order of treasures then
  // pickups.
  PlacePickup(5, 704, 128);
  PlaceTreasure(0, 13, 1080, 1024, 352);
  // Both positions share one set of values: shape 29 with motion 16, placed at y 287.
  PlaceBlockAt({.shape = 29, .motion = 16, .frame = 1}, {}, {{1058, 287}, {2050, 287}});
  // The only motion-60 block in this file. Its visibleLength of 870 is 94 less than its
  // cycleLength of 964.
  PlaceBlock({.x = 2400, .y = 208, .shape = 26, .motion = 60, .baseVx = -2, .maxVx = 832, .maxVy = 800,
              .amplitudeY = 16, .phaseSpeed = 26, .phaseStart = 390, .frame = 1, .cycleMode = 2,
              .cycleLength = 964, .visibleLength = 870, .cyclePhase = 0, .cycleValue = 0.0f});
  // At difficulty 0 two extra shape-27 blocks are placed at y 415.
  if (difficulty == 0)
    PlaceBlockAt({.shape = 27, .motion = 1, .maxVx = 28, .maxVy = 16, .phaseStart = 100, .frame = 1}, {},
                 {{1824, 415}, {2080, 415}});
  // y ours throughout: in the open air.
  PlaceEnemy(H, {.x = 1216, .y = 160, .kind = 4, .variant = 4, .aiClass = 32, .hitPoints = 400, .xSpeed = 2,
                 .ySpeed = 1, .bulletKind = 22800},
             {.patternKind = 4, .count = 1, .spreadDeg = 100, .onFrames = 16, .cycle = 100, .period2 = 16,
              .cycle2 = 16, .interval = difficulty == 0 ? 4 : 2, .speed = (difficulty == 0 ? 4 : 5) * difficultyFactor,
              .speedAccel = -0.1f, .accelTime = 20, .firstFrame = 20});
  // h1 is a float so it can scale the wave values below: hardLevel 1 gives 2, so the first flier's
  // waveAmplitudeY is 2.2 and its phase speed is 0.009.
  const float h1 = hardLevel + 1;
  // One shared pattern for the fliers that fire. firstFrame 120 is overridden to 210 for the
  // difficulty-3 flier, offsetting its first volley.
  const PatternValues fireballs = {.patternKind = 4, .count = 1, .spreadDeg = 110, .onFrames = 20, .cycle = 300,
                                   .period2 = 20, .cycle2 = 20, .interval = 4, .speed = 5 * difficultyFactor,
                                   .speedAccel = -0.1f, .accelTime = 20, .firstFrame = 120};
  // From difficulty 2 three fliers are placed, but only the first has a bulletKind and a pattern.
  // The other two, with 70 hit points each, only drift.
  if (difficulty >= 2) {
    PlaceEnemy(F, {.x = 1248, .y = 192, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 220,
                   .waveAmplitudeY = 1.1f * h1, .wavePhaseSpeed = 0.0045f * h1, .wavePhaseStart = 1,
                   .bulletKind = 22800},
               fireballs);
    PlaceEnemy(F, {.x = 1440, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeY = 1.1f * h1,
                   .wavePhaseSpeed = 0.004f * h1, .wavePhaseStart = 1});
    // The negative amplitude makes this flier wave opposite to the one at 1440.
    PlaceEnemy(F, {.x = 1856, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeY = -1.1f * h1,
                   .wavePhaseSpeed = 0.0031f * h1, .wavePhaseStart = 1});
  }
  // Difficulty 3 adds one more firing flier, also with a negative wave amplitude.
  if (difficulty == 3)
    PlaceEnemy(F, {.x = 1152, .y = 192, .kind = 4, .variant = 3, .aiClass = 31, .hitPoints = 220,
                   .waveAmplitudeY = -1.3f * h1, .wavePhaseSpeed = 0.0035f * h1, .wavePhaseStart = 1,
                   .bulletKind = 22800},
               Over(fireballs, {.firstFrame = 210}));
}

// Boss room of member 5.
void SetupStage0401() {
  // The boss-room rule comes first, before limits and BeginStage, as the file's set-up order
  // requires for boss rooms.
  ApplyBossRoomRule(5);
  // Linked between 400 and 402.
  SetRoomLimits(640, 640, 400, 402, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 377.6f, .kind = ENEMY_KIND_SKELO, .hitPoints = 2500, .yAccel = 0.25f,
    .edgeRule = 3};
  // BOSS gives no x, only y 377.6, its kind and 2500 hit points.
  PlaceBoss(BOSS);
}

void SetupStage0402() {
  // Links back to 401 only.
  SetRoomLimits(640, 640, 401, 0, 0, 0);
  // Nothing is placed after BeginStage in this room.
  BeginStage();
}

// Entered and left through doors only.
void SetupStage0410() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  // A single kind-14 treasure worth 5000, placed in slot 0.
  PlaceTreasure(0, 14, 5000, 1088, 320);
}

// Entered and left through doors only.
void SetupStage0420() {
  // Neither neighbouring stage is named here; the room is 640 and 1280 in its first two limits.
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  // The gap portal stands only until member 13 has joined.
  if (roster[13].joined == 0)
    PlaceObject({.x = 1184, .y = 352, .phaseSpeed = 2, .waveAmpY = 0.7f, .accelTime = 10000000, .kind = 36000});
}

void SetupStage0430() {
  // Links to 431, which names 430 back.
  SetRoomLimits(0, 1920, 0, 431, 0, 0);
  BeginStage();
  // Sets darkness to 0 explicitly, as 0431 does, while the other lit rooms never touch it.
  darkRoom = 0;
  PlaceTreasure(0, 13, 1000, 672, 336);
  PlaceTreasure(1, 13, 1110, 2016, 304);
  // y ours throughout: rollers and walkers on the floor, fliers in the air.
  PlaceEnemy(H, {.x = 800, .y = 160, .kind = 4, .variant = 2, .animDivisor = 6, .aiClass = 34, .hitPoints = 300,
                 .xSpeed = 1.3f, .ySpeed = 1, .bulletKind = 10203},
             {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 40, .cycle = 100, .period2 = 10,
              .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4, .firstFrame = 100});
  // positions ours: 5 across x 1360-2192
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1.0f},
               {{1360, 416}, {1584, 416}, {1776, 416}, {2000, 416}, {2192, 416}});
  // A flier firing Pa(150): one aimed bullet at speed 3 on a 180-frame cycle from age 150.
  PlaceEnemy(F, {.x = 2000, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeY = 3.1f,
                 .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1, .bulletKind = 10203},
             Pa(150));
  // A walker with a kind-4 pattern of one bullet over 30 degrees, starting at frame 70.
  PlaceEnemy(G, {.x = 1552, .y = 400, .kind = 4, .variant = 1, .aiClass = 1, .hitPoints = 300, .bulletKind = 10203},
             {.patternKind = 4, .count = 1, .spreadDeg = 30, .onFrames = 60, .cycle = 180, .period2 = 1,
              .cycle2 = 20, .interval = 1, .speed = 4, .firstFrame = 70});
  // A sixth kind-1 roller at 1680, between the fourth-from-last and third-from-last of the five
  // above.
  PlaceEnemy(R, {.x = 1680, .y = 416, .kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1.0f});
  // AIMED is Pa(150) with cycle2 halved from 60 to 30.
  constexpr PatternValues AIMED = Over(Pa(150), {.cycle2 = 30});
  // The extra fliers follow difficulty: one more from difficulty 2 and another only at difficulty
  // 3, each with a slightly larger wave and phase speed.
  if (difficulty >= 2)
    PlaceEnemy(F, {.x = 1920, .y = 192, .kind = 4, .variant = 1, .aiClass = 31, .hitPoints = 70,
                   .waveAmplitudeY = 3.3f, .wavePhaseSpeed = 0.008f, .wavePhaseStart = 1, .bulletKind = 10203},
               AIMED);
  if (difficulty == 3)
    PlaceEnemy(F, {.x = 1760, .y = 224, .kind = 4, .variant = 2, .aiClass = 31, .hitPoints = 70,
                   .waveAmplitudeY = 3.5f, .wavePhaseSpeed = 0.009f, .wavePhaseStart = 1, .bulletKind = 10203},
               AIMED);
}

void SetupStage0431() {
  // Links back to 430 only.
  SetRoomLimits(640, 2560, 430, 0, 0, 0);
  BeginStage();
  // Set to 0 explicitly, matching 0430.
  darkRoom = 0;
  // Two treasures of equal kind and value sit 144 apart, with a kind-13 treasure further along.
  PlaceTreasure(0, 12, 500, 1072, 400);
  PlaceTreasure(1, 12, 500, 1216, 400);
  PlaceTreasure(2, 13, 1500, 1616, 432);
  // y ours throughout: walkers on the floor, fliers in the air.
  PlaceEnemy(G, {.x = 1136, .y = 400, .kind = 5, .variant = difficulty, .aiClass = 8, .hitPoints = 300,
                 .bulletKind = 30503},
             {.patternKind = 12, .count = 2 * hardLevel + 1, .spreadDeg = 150, .onFrames = 60, .cycle = 120,
              .period2 = 1, .cycle2 = 60, .interval = 1, .param1 = hardLevel + 1, .param2 = 0.1f, .speed = 4});
  // variant and count scale together: difficulty 1 with hardLevel 1 gives variant 2 and 3 bullets
  // over 180 degrees.
  PlaceEnemy(G, {.x = 976, .y = 400, .kind = 5, .variant = difficulty + 1, .aiClass = 26, .hitPoints = 300,
                 .bulletKind = 10203},
             {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 180, .onFrames = 60, .cycle = 120,
              .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 4});
  // Uses G with edgeRule overridden to 3 and kind 121. count is difficulty + 4, so 4 to 7 bullets.
  PlaceEnemy(G, {.x = 1424, .y = 400, .kind = 121, .aiClass = 27, .hitPoints = 500, .edgeRule = 3,
                 .bulletKind = 23800},
             {.patternKind = 2, .count = difficulty + 4, .spreadDeg = 180, .onFrames = 60, .cycle = 180,
              .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 5, .angleDeg = 40, .speedAccel = -0.05f,
              .angularVel = 3, .accelTime = 20, .firstFrame = 50});
  // positions ours: 4 across x 1872-2144
  PlaceEnemyAt(G, {.kind = 5, .aiClass = 7, .hitPoints = 200, .xSpeed = 2},
               {{1872, 400}, {1968, 400}, {2064, 400}, {2144, 400}});
  // From difficulty 1, a flier that waves on both axes, 3 sideways and 1.1 vertically.
  if (difficulty >= 1)
    PlaceEnemy(F, {.x = 1840, .y = 160, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                   .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1, .bulletKind = 11500},
               Pa(150));
  // From difficulty 2, a flier with variant difficulty + 2 and 270 hit points, firing 2 ×
  // hardLevel + 1 bullets from frame 150.
  if (difficulty >= 2)
    PlaceEnemy(F, {.x = 1600, .y = 192, .kind = 4, .variant = difficulty + 2, .aiClass = 31, .hitPoints = 270,
                   .waveAmplitudeY = 3.1f, .wavePhaseSpeed = 0.007f, .wavePhaseStart = 1, .bulletKind = 10203},
               {.patternKind = 2, .count = 2 * hardLevel + 1, .spreadDeg = 150, .onFrames = 60, .cycle = 180,
                .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150});
}

// Entered and left through doors only.
void SetupStage0440() {
  // Neither neighbouring stage is named, matching "doors only".
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  // Darkness is set after BeginStage, as in the other dark rooms.
  darkRoom = 1;
  // Same kind and value as the single treasure in 0410, at a different position.
  PlaceTreasure(0, 14, 5000, 1456, 368);
}
