// Rooms of areas 194 to 220 (stages 1940 to 2202): fire bars, fountains, spike
// halls and the boss rooms of members 23, 19 and 24.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure and one-per-stage pickups, then its
// blocks, enemies and stage objects in the rooms' order, which decides the
// pool slots. A pattern whose values follow the difficulty is built as its
// enemy is placed, and named on the line ("E2 with P1"). Positions marked as
// ours are fitted to the rooms' maps; the rest stand where the rooms put them.
#include "stages/rooms_1300_2202.h"

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "world/enemy_record.h"
#include "world/player_record.h"
#include "world/room.h"

namespace {

// Player 1's x as room begin placed the player; the rooms that place by
// the side the player came from read it once.
float PlayerOneX() { return players[0].header.x; }

// ---- Areas 194 to 199 (stages 1940 to 1992) -------------------------------
namespace stages_1940_1992 {

// Built on each call, not held as a constant, so it reads difficulty and hardLevel when its enemy
// is placed: difficulty 0 gives 3 bullets and any other 6, and period2 is int(hardLevel) + 5, so
// hardLevel 2 gives 7.
PatternValues P1() {
  return {.patternKind = 1, .count = difficulty == 0 ? 3 : 6, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 180,
          .period2 = int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .angularVel = 3.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// The count splits two ways: 2 at difficulty 0, otherwise int(hardLevel) + 4, so hardLevel 1 gives
// 5. It keeps P1's speed 5 and -0.05 accel but runs a 300-frame cycle from frame 100.
PatternValues P2() {
  return {.patternKind = 1, .count = difficulty == 0 ? 2 : int(hardLevel) + 4, .spreadDeg = 360.0f,
          .onFrames = 50, .cycle = 300, .period2 = 50, .cycle2 = 50, .interval = 10, .speed = 5.0f,
          .speedAccel = -0.05f, .angularVel = 6.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 100,
          .lastFrame = 100000};
}
// Same speed, accel and first frame as P1 with a faster angular velocity; 2 bullets at difficulty
// 0 and 4 above, and period2 = 2 * int(hardLevel) + 5 climbs faster than P1's: hardLevel 3 gives
// 11 against P1's 8.
PatternValues P3() {
  return {.patternKind = 1, .count = difficulty == 0 ? 2 : 4, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 180,
          .period2 = 2 * int(hardLevel) + 5, .cycle2 = 20, .interval = 1, .speed = 5.0f, .speedAccel = -0.05f,
          .angularVel = 5.0f, .spin = 3.0f, .accelTime = 40, .firstFrame = 50, .lastFrame = 100000};
}
// Lasers: one a volley, three at difficulty 2, five at 3.
PatternValues P4() {
  // No speed or speedAccel is set, unlike the bullet patterns above, and the count has no
  // difficulty-0 branch: it follows hardLevel alone, so hardLevel 0 gives a single laser over the
  // 90-degree spread.
  return {.patternKind = 2, .count = 2 * int(hardLevel) + 1, .spreadDeg = 90.0f, .onFrames = 10, .cycle = 210,
          .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70, .lastFrame = 100000};
}
PatternValues P5() {
  // The count grows by four per difficulty step from 12, so difficulty 3 gives 24 around the full
  // circle; no speedAccel is set, leaving speed 4 as given.
  return {.patternKind = 1, .count = 4 * difficulty + 12, .spreadDeg = 360.0f, .onFrames = 60, .cycle = 180,
          .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4.0f, .angularVel = 5.0f, .accelTime = 50,
          .firstFrame = 50, .lastFrame = 100000};
}
PatternValues P6() {
  // Count 4 * difficulty + 8 runs from 8 to 20; speed is difficultyFactor times 7, read at the
  // call, so the ring follows the factor current when its enemy is placed.
  return {.patternKind = 1, .count = 4 * difficulty + 8, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 80,
          .period2 = 1, .cycle2 = 40, .interval = 1, .speed = difficultyFactor * 7.0, .speedAccel = -0.23f,
          .accelTime = 17, .firstFrame = 100, .lastFrame = 100000};
}
// Two bullets only at difficulty 3; each releases a shot of 31503 as it expires.
PatternValues P7() {
  // int() truncates toward zero, so 1 - int(-0.5 * hardLevel) gives one bullet at hardLevel 1
  // (int(-0.5) is 0), two at hardLevel 2 (int(-1.0) is -1) and still two at 3 (int(-1.5) is -1).
  // Difficulty 0 takes the fixed 1 and the slower cycle2 of 60. The expiry shot type equals E9's
  // bulletKind, and E9 is the enemy placed with it.
  return {.patternKind = 3, .count = difficulty == 0 ? 1 : 1 - int(-0.5 * hardLevel), .spreadDeg = 360.0f,
          .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = difficulty == 0 ? 60 : 15, .interval = 1,
          .speed = difficultyFactor * 4.0, .speedAccel = -0.1f, .accelTime = 40, .expiryKind = 4,
          .expiryCount = 1, .expirySpreadDeg = 20.0f, .expiryCycle = 100, .expirySpeed = 5.0f,
          .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 31503};
}
PatternValues P8() {
  // cycle shortens 20 frames per difficulty step, 170 at 0 down to 110 at 3; speed is 4 times
  // difficultyFactor at difficulty 0 and 5 times above. No firstFrame is given.
  return {.patternKind = 4, .count = 1, .spreadDeg = 20.0f, .onFrames = 60, .cycle = 170 - 20 * difficulty,
          .period2 = 1, .cycle2 = 60, .interval = 1,
          .speed = difficulty == 0 ? difficultyFactor * 4.0 : difficultyFactor * 5.0, .speedAccel = -0.05f,
          .accelTime = 40, .lastFrame = 100000};
}
PatternValues P9() {
  // Difficulty 0 gets 3 slower bullets (3.5 times difficultyFactor, accel -0.05); above it the
  // count is 2 * int(hardLevel) + 9, 11 at hardLevel 1, at 6 times the factor with accel -0.1.
  return {.patternKind = 2, .count = difficulty == 0 ? 3 : 2 * int(hardLevel) + 9, .spreadDeg = 360.0f,
          .onFrames = 60, .cycle = 180, .period2 = 1, .cycle2 = 60, .interval = 1,
          .speed = difficulty == 0 ? difficultyFactor * 3.5 : difficultyFactor * 6.0,
          .speedAccel = difficulty == 0 ? -0.05f : -0.1f, .accelTime = 40, .lastFrame = 100000};
}
PatternValues P10() {
  // Count and spread both widen with difficulty: 3 bullets over 90 degrees at difficulty 0, 9 over
  // 195 at difficulty 3.
  return {.patternKind = 2, .count = 2 * difficulty + 3, .spreadDeg = 35 * difficulty + 90, .onFrames = 20,
          .cycle = 100, .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f,
          .speed = difficultyFactor * 5.0, .firstFrame = 100, .lastFrame = 100000};
}
PatternValues P11() {
  // Four bullets, each releasing 2 * int(hardLevel) + 1 shots of 11500 on expiry over 26 *
  // difficulty + 70 degrees, so difficulty 2 spreads them over 122. 11500 is also the bulletKind
  // of E6, E7 and E13.
  return {.patternKind = 1, .count = 4, .spreadDeg = 360.0f, .onFrames = 20, .cycle = 60, .period2 = 10,
          .cycle2 = 20, .interval = 2, .speed = difficultyFactor * 4.0, .speedAccel = -0.1f, .spin = 3.0f,
          .accelTime = 40, .firstFrame = 60, .expiryKind = 2, .expiryCount = 2 * int(hardLevel) + 1,
          .expirySpreadDeg = 26 * difficulty + 70, .expiryCycle = 100, .expirySpeedAccel = 0.2f,
          .expiryAccelTime = 40, .expiryShotType = 11500};
}
PatternValues P12() {
  // One bullet and no spread; 1990 calls it afresh for each of its door-look shooters.
  return {.patternKind = 1, .count = 1, .onFrames = 60, .cycle = 100, .period2 = 1, .cycle2 = 20, .interval = 1,
          .speed = difficultyFactor * 5.0, .firstFrame = 30, .lastFrame = 100000};
}

EnemyValues E1() {
  // A function because xSpeed reads hardLevel: hardLevel 0 gives 1.0, hardLevel 2 gives 3.0. Its
  // values match E9() of stages 2060 to 2120.
  return {.kind = ENEMY_KIND_FUZZBALL, .variant = 7, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// A floor walker (solid, yAccel 0.4) and the base for E3 and E4; 1940 places it with P1.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_VARTOLIN, .animDivisor = 6, .aiClass = 1, .hitPoints = 300,
                            .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                            .bulletKind = 11600};
constexpr EnemyValues E3 = Over(E2, {.kind = ENEMY_KIND_SNUVEL, .bulletKind = 11603});
constexpr EnemyValues E4 = Over(E2, {.kind = ENEMY_KIND_KOBRIN, .bulletKind = 11602});
// Shares bulletKind 34700 and stunRule 10 with the laser fairies of 2180; 1940 places it only from
// difficulty 1, with the laser pattern P4.
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .stunRule = 10, .bulletKind = 34700};
// 600 hit points, the most among this namespace's regular enemies; placed once in 1961 with P5.
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_JALVENOR, .animDivisor = 6, .aiClass = 1, .hitPoints = 600,
                            .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 1,
                            .bulletKind = 11500};
// aiClass 31 with both wave amplitudes set and neither solid nor yAccel, placed in the air with
// P6.
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_VESP, .animDivisor = 6, .aiClass = 31, .hitPoints = 500,
                            .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeX = 2.4f, .waveAmplitudeY = 1.5f,
                            .wavePhaseSpeed = 0.013f, .wavePhaseStart = 2.0f, .waveMode = 50, .edgeRule = 1,
                            .bulletKind = 11500};
// No bulletKind and no pattern at its one placement in 1961; maxYSpeed 120 against 11 for the
// walkers.
constexpr EnemyValues E8 = {.kind = ENEMY_KIND_TARVIK, .animDivisor = 6, .aiClass = 13, .hitPoints = 500,
                            .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 80.0f, .maxYSpeed = 120.0f, .yAccel = 0.4f,
                            .edgeRule = 3};
// Base for E10 and E11; these three are the ones 1961 drops when player 1 enters at x 1920 or
// more.
constexpr EnemyValues E9 = {.kind = ENEMY_KIND_DOPAL, .animDivisor = 6, .aiClass = 31, .hitPoints = 300,
                            .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 0.3f,
                            .wavePhaseSpeed = 0.024f, .edgeRule = 1, .bulletKind = 31503};
constexpr EnemyValues E10 = Over(E9, {.kind = ENEMY_KIND_FRIX, .wavePhaseSpeed = 0.022f, .bulletKind = 31703});
constexpr EnemyValues E11 = Over(E9, {.kind = ENEMY_KIND_KESH, .wavePhaseSpeed = 0.02f, .bulletKind = 31603});
// aiClass 32 with edgeRule 564 and both speeds, like E1 of 2060 to 2120 but with 400 hit points
// and bulletKind 30500.
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 7, .animDivisor = 6, .aiClass = 32,
                             .hitPoints = 400, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                             .maxYSpeed = 100.0f, .edgeRule = 564, .bulletKind = 30500};
// A ribbon fairy with only a y wave of 1.1 and phase start 1, against E7's two-axis wave; placed
// with P11.
constexpr EnemyValues E13 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 31,
                             .hitPoints = 500, .maxXSpeed = 111.1f, .maxYSpeed = 11.0f, .waveAmplitudeY = 1.1f,
                             .wavePhaseSpeed = 0.017f, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1,
                             .bulletKind = 11500};
// animDivisor 31 where every other enemy here uses 6 or 8; bulletKind 30500 as for E12.
constexpr EnemyValues E14 = {.kind = ENEMY_KIND_DOOR_LOOK, .animDivisor = 31, .aiClass = 31, .hitPoints = 300,
                             .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .edgeRule = 1, .bulletKind = 30500};

// Stepping blocks of 1950 on a 20-frame BlinkCycle; B2 hands B1 to Over with BlinkCycle(80).
constexpr BlockValues B1 = Over({.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7}, BlinkCycle(20));
constexpr BlockValues B2 = Over(B1, BlinkCycle(80));
// Crushers: they rise and fall on their own period.
constexpr BlockValues B3 = {.shape = 14, .motion = 20, .baseVy = 8.0f, .maxVx = 11.1f, .maxVy = 170.0f,
                            .phaseSpeed = 28.0f};
// Placed between the two B3 crushers in 1960, with maxVy 200 in place of 170.
constexpr BlockValues B4 = Over(B3, {.maxVy = 200.0f});
// Shape 16, placed only at difficulty 0 in 1960, as two blocks at x 800.
constexpr BlockValues B5 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Each block of these two gives its own swing and phase speed.
constexpr BlockValues B6 = {.motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7};
// amplitudeY is fixed at 2; the five placements in 1970 differ only in x and phaseSpeed.
constexpr BlockValues B7 = {.shape = 31, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeY = 2.0f};

constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33000};   // floor spring
// The ball each fire bar is built from; every PlaceFireBar call in this file passes a FIRE_BALL.
constexpr ObjectValues FIRE_BALL = {.angleDeg = 0.0f, .accelTime = 1000000, .kind = 22800};
// Sets the -90 aim itself, and 1940's rows repeat it; 2000's FOUNTAIN leaves angleDeg out.
constexpr ObjectValues FOUNTAIN = {.angleDeg = -90.0f, .accelTime = 1000000, .kind = 50100, .firedKind = 30600};

// 1940's fire fountains F1 to F9, below the bottom edge and aimed up.
constexpr FountainRow FOUNTAINS_1940[] = {
    {1824, 512, -90, 120, 20, 20, 40, 9.001f, 0.12f, 2}, {2288, 512, -90, 180, 60, 20, 70, 9.001f, 0.14f, 0},
    {2128, 512, -90, 160, 60, 30, 20, 9.001f, 0.12f, 0}, {2000, 512, -90, 120, 20, 20, 70, 9.001f, 0.12f, 2},
    {1600, 512, -90, 120, 20, 20, 20, 9.001f, 0.12f, 3}, {1072, 512, -90, 120, 20, 20, 80, 9.001f, 0.12f, 3},
    {704, 512, -90, 120, 20, 20, 20, 9.001f, 0.11f, 3},  {2656, 512, -90, 140, 20, 20, 20, 9.001f, 0.14f, 0},
    {560, 512, -90, 120, 20, 20, 90, 9.001f, 0.12f, 0},
};

// 1950's fire bars 1 to 9.
constexpr FireBar BARS_1950[] = {
    {{2288, 240}, 7, 3.2f}, {{2032, 272}, 6, -3.2f}, {{1792, 96}, 6, 3.6f},   {{1344, 96}, 9, 2.0f},
    {{912, 80}, 9, 2.8f},   {{1808, 304}, 2, 4.8f},  {{1712, 208}, 4, -1.6f}, {{1472, 288}, 6, -0.8f},
    {{1136, 112}, 3, 4.8f},
};

}  // namespace stages_1940_1992

// ---- Areas 200 to 205 (stages 2000 to 2052) -------------------------------
namespace stages_2000_2052 {

// constexpr so that E1 can hold its address in .pattern: one bullet with a 1-degree spread at
// fixed speed 4.
constexpr PatternValues P1 = {.patternKind = 2, .count = 1, .spreadDeg = 1.0f, .onFrames = 40, .cycle = 100,
                              .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 4.0f,
                              .firstFrame = 100, .lastFrame = 100000};
// E2's built-in pattern, held by address like P1; it starts at frame 0 where P1 starts at 100.
constexpr PatternValues P2 = {.patternKind = 2, .count = 1, .spreadDeg = 360.0f, .onFrames = 40, .cycle = 120,
                              .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 6.0f,
                              .speedAccel = -0.05f, .spin = 3.0f, .accelTime = 40, .firstFrame = 0,
                              .lastFrame = 100000};
// Count and spread follow difficulty: 3 bullets over 80 degrees at difficulty 0, 9 over 170 at 3.
// 2020 passes it with each E3.
PatternValues P3() {
  return {.patternKind = 2, .count = 2 * difficulty + 3, .spreadDeg = 30 * difficulty + 80, .onFrames = 60,
          .cycle = 180, .period2 = 1, .cycle2 = 20, .interval = 1, .speed = 4.0f, .lastFrame = 100000};
}

// Carries its pattern in .pattern, so 2010 places it with no pattern argument; aiClass 34 with
// edgeRule 4, as E4 below.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 34,
                            .hitPoints = 300, .xSpeed = 0.7f, .ySpeed = 0.3f, .maxXSpeed = 60.0f,
                            .maxYSpeed = 100.0f, .edgeRule = 4, .bulletKind = 22800, .pattern = &P1};
// A floor walker with P2 built in; 2010 places one, two from difficulty 1.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 2, .animDivisor = 6, .aiClass = 18,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 22800, .pattern = &P2};
// 777 hit points and no built-in pattern; 2020 passes P3 each time it places one.
constexpr EnemyValues E3 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 7, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 777, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 22800};
// It never fires: no bullet kind. Its x speed is the line's.
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 1, .animDivisor = 6, .aiClass = 34,
                            .hitPoints = 300, .ySpeed = 0.3f, .maxXSpeed = 60.0f, .maxYSpeed = 100.0f,
                            .edgeRule = 4};

// Switch blocks that swing along x or y; each line gives its swing and
// phase speed.
constexpr BlockValues B1 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// B2 and B3 differ from B1 only in shape; 2040 and 2052 place B3 only at difficulty 0.
constexpr BlockValues B2 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B3 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};

// The same ball as 1940's FIRE_BALL, repeated in this namespace.
constexpr ObjectValues FIRE_BALL = {.angleDeg = 0.0f, .accelTime = 1000000, .kind = 22800};
// A fire fountain; its aim is the row's.
constexpr ObjectValues FOUNTAIN = {.accelTime = 1000000, .kind = 50100, .firedKind = 30600};

// Columns as Up below fills them: x, y, aim, period, burst, spacing, delay, two values Up fixes at
// 11.001 and 0.14, then fromDifficulty. Here every row fires from y 512 at -90, and the first of
// those two values varies from 9.001 to 13.001.
constexpr FountainRow FOUNTAINS_2010[] = {
    {816, 512, -90, 180, 60, 20, 70, 11.001f, 0.14f, 0},  {560, 512, -90, 180, 60, 30, 30, 11.001f, 0.14f, 0},
    {1488, 512, -90, 180, 60, 30, 100, 11.001f, 0.14f, 0}, {1680, 512, -90, 120, 40, 20, 60, 12.001f, 0.14f, 0},
    {1872, 512, -90, 120, 40, 20, 0, 10.001f, 0.14f, 0},   {2000, 512, -90, 180, 60, 30, 70, 13.001f, 0.14f, 0},
    {1216, 512, -90, 180, 60, 30, 30, 9.001f, 0.14f, 2},   {1776, 512, -90, 180, 60, 30, 30, 9.001f, 0.14f, 2},
    {2272, 512, -90, 180, 60, 30, 140, 10.001f, 0.14f, 2}, {1344, 512, -90, 180, 60, 20, 10, 10.001f, 0.14f, 3},
    {2144, 512, -90, 180, 60, 20, 50, 11.001f, 0.14f, 3},  {2400, 512, -90, 180, 60, 20, 110, 12.001f, 0.14f, 3},
};

// Sixteen rows, all from y 512 at -90; the last column runs from 0 to 3 across them.
constexpr FountainRow FOUNTAINS_2011[] = {
    {800, 512, -90, 180, 60, 20, 70, 11.001f, 0.14f, 0},   {1136, 512, -90, 120, 60, 20, 70, 12.001f, 0.14f, 2},
    {1456, 512, -90, 180, 60, 20, 70, 11.001f, 0.14f, 0},  {2096, 512, -90, 180, 90, 30, 70, 9.001f, 0.14f, 1},
    {976, 512, -90, 180, 60, 20, 10, 12.401f, 0.14f, 0},   {1616, 512, -90, 180, 90, 30, 20, 11.001f, 0.14f, 1},
    {1936, 512, -90, 180, 60, 20, 40, 10.001f, 0.14f, 0},  {1296, 512, -90, 120, 60, 30, 10, 11.501f, 0.14f, 1},
    {1776, 512, -90, 120, 60, 30, 10, 10.501f, 0.14f, 1},  {2256, 512, -90, 120, 60, 30, 10, 11.001f, 0.14f, 1},
    {2384, 512, -90, 120, 60, 20, 70, 12.001f, 0.14f, 2},  {2672, 512, -90, 120, 40, 20, 100, 12.001f, 0.14f, 0},
    {2816, 512, -90, 120, 40, 20, 40, 12.001f, 0.14f, 0},  {1696, 512, -90, 180, 60, 20, 130, 10.001f, 0.14f, 3},
    {1216, 512, -90, 180, 60, 20, 30, 11.001f, 0.14f, 3},  {2016, 512, -90, 120, 60, 30, 90, 11.001f, 0.14f, 3},
};

// 2020's fountains throw up from below the floor or down from above the top
// edge; a fireball thrown down falls back up.
constexpr FountainRow Up(float x, int period, int burst, int spacing, int delay, int fromDifficulty) {
  // Every Up row starts at y 512 aimed -90 with 11.001 and 0.14; only x, timing and fromDifficulty
  // vary.
  return {x, 512, -90, period, burst, spacing, delay, 11.001f, 0.14f, fromDifficulty};
}
constexpr FountainRow Down(float x, int period, int burst, int spacing, int delay, int fromDifficulty) {
  // Mirrors Up with y -32, aim 90 and the 0.14 negated, so Down(1968, 180, 60, 20, 10, 1) gives
  // {1968, -32, 90, 180, 60, 20, 10, 11.001f, -0.14f, 1}.
  return {x, -32, 90, period, burst, spacing, delay, 11.001f, -0.14f, fromDifficulty};
}
// Twenty-one rows built through Up and Down, so none can pair an up aim with a top-edge start.
constexpr FountainRow FOUNTAINS_2020[] = {
    Up(1648, 180, 60, 20, 70, 1),   Down(1968, 180, 60, 20, 10, 1), Up(1392, 120, 40, 20, 40, 1),
    Up(1008, 120, 40, 20, 10, 1),   Up(816, 120, 60, 20, 70, 1),    Up(2128, 120, 60, 20, 30, 1),
    Up(2608, 120, 60, 30, 40, 0),   Up(2960, 120, 60, 20, 110, 1),  Up(2864, 120, 60, 30, 70, 1),
    Down(1200, 120, 40, 20, 90, 0), Down(912, 120, 40, 20, 50, 0),  Down(2288, 120, 40, 20, 20, 0),
    Down(2800, 120, 40, 20, 100, 0), Down(2416, 120, 60, 20, 60, 1), Up(1872, 180, 60, 20, 30, 2),
    Down(1744, 180, 60, 20, 110, 2), Down(1104, 180, 60, 20, 110, 3), Down(1504, 180, 60, 20, 20, 3),
    Down(2208, 180, 60, 20, 100, 3), Down(2704, 180, 60, 20, 40, 3), Up(2512, 120, 60, 20, 90, 3),
};

// 2030's fountains, aimed off the vertical.
constexpr FountainRow FOUNTAINS_2030[] = {
    {2544, 512, -110, 120, 60, 20, 80, 9.001f, 0.14f, 0}, {1952, 512, -75, 180, 90, 30, 30, 9.001f, 0.14f, 1},
    {1744, 512, -80, 120, 60, 20, 90, 9.201f, 0.14f, 0},  {1296, 512, -100, 120, 60, 20, 100, 9.401f, 0.14f, 0},
    {1545, 512, -103, 120, 60, 30, 10, 9.001f, 0.14f, 0}, {896, 512, -80, 120, 60, 30, 30, 9.301f, 0.14f, 0},
    {2288, 512, -105, 180, 90, 30, 120, 9.301f, 0.14f, 0}, {1056, 512, -75, 180, 90, 30, 120, 9.401f, 0.14f, 1},
};

// 2050 places rows 0 to 3 from difficulty 1 and rows 4 and 5 from difficulty 2, all only when
// player 1 enters left of x 1248.
constexpr FireBar BARS_2050[] = {
    {{928, 192}, 6, -5.6f}, {{1168, 208}, 7, -2.8f}, {{1392, 432}, 6, 3.2f},
    {{1664, 192}, 8, -3.2f}, {{2000, 272}, 5, 8.4f}, {{2256, 336}, 4, -7.6f},
};
// 2051 places rows 0, 1 and 3 from difficulty 1 and row 2 from difficulty 2, under 2050's x 1248
// test.
constexpr FireBar BARS_2051[] = {
    {{1200, 176}, 6, 3.2f}, {{1488, 304}, 6, -3.2f}, {{1680, 208}, 6, -3.2f}, {{1808, 144}, 6, -3.2f},
};
// 2052 always places rows 0, 1 and 4; row 2 needs difficulty 2 and player 1 right of x 1312, row 3
// needs difficulty 3.
constexpr FireBar BARS_2052[] = {
    {{2176, 256}, 5, -3.2f}, {{2080, 160}, 5, 4.0f}, {{1936, 208}, 4, 4.4f}, {{1776, 48}, 5, -2.0f},
    {{1360, 208}, 5, 3.6f},
};

}  // namespace stages_2000_2052

// ---- Areas 206 to 212 (stages 2060 to 2120) -------------------------------
namespace stages_2060_2120 {

// Count 2 * difficulty + 1 and spread 70 + 30 * difficulty: difficulty 2 fires 5 bullets over 130
// degrees. P5 takes this and sets the count to 3.
PatternValues P1() {
  return {.patternKind = 2, .count = 2 * difficulty + 1, .spreadDeg = 70.0 + 30.0 * difficulty, .onFrames = 40,
          .cycle = 100, .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f, .speed = 3.5f,
          .firstFrame = 100, .lastFrame = 100000};
}
// From 3 bullets and 70 degrees, growing by 2 and 35 a step: difficulty 3 gives 9 over 175. Placed
// with E2 in 2060.
PatternValues P2() {
  return {.patternKind = 2, .count = 2 * difficulty + 3, .spreadDeg = 70.0 + 35.0 * difficulty, .onFrames = 60,
          .cycle = 120, .period2 = 1, .cycle2 = 60, .interval = 1, .speed = 3.5f, .lastFrame = 100000};
}
// A full ring of 2 * difficulty + 6 bullets, 6 to 12, at fixed speed 3; 2060 gives it to every E3.
PatternValues P3() {
  return {.patternKind = 2, .count = 2 * difficulty + 6, .spreadDeg = 360.0f, .onFrames = 60, .cycle = 120,
          .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 3.0f, .lastFrame = 100000};
}
PatternValues P4() {
  // The widest fan of this area, 70 + 40 * difficulty degrees, 190 at difficulty 3, with speed
  // following difficultyFactor.
  return {.patternKind = 2, .count = 2 * difficulty + 3, .spreadDeg = 70.0 + 40.0 * difficulty, .onFrames = 20,
          .cycle = 100, .period2 = 10, .cycle2 = 20, .interval = 2, .aimMode = -1.0f,
          .speed = difficultyFactor * 3.0, .firstFrame = 100, .lastFrame = 100000};
}
// Its enemy exists only at difficulty 3: three bullets over P1's spread.
PatternValues P5() { return Over(P1(), {.count = 3}); }
// patternKind 11, the only pattern here with param1, param2 and a yAccel; it starts at 45 degrees
// with speed 8 times difficultyFactor.
PatternValues P6() {
  return {.patternKind = 11, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 120, .period2 = 1,
          .cycle2 = 60, .interval = 1, .param1 = 4.0f, .param2 = 0.2f, .speed = difficultyFactor * 8.0,
          .angleDeg = 45.0f, .speedAccel = -0.03f, .yAccel = 0.1f, .accelTime = 70, .lastFrame = 100000};
}
// Hands P6 to Over with two bullets, 25 degrees and angle 60; E8 of 2110 is placed with it.
PatternValues P7() { return Over(P6(), {.count = 2, .spreadDeg = 25.0f, .angleDeg = 60.0f}); }

// Flier with aiClass 32 and edgeRule 564; 2060 places it with P1, and E5 is a copy of it.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 7, .animDivisor = 6, .aiClass = 32,
                            .hitPoints = 300, .xSpeed = 3.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                            .maxYSpeed = 100.0f, .edgeRule = 564, .bulletKind = 22800};
// aiClass 27 walker with 430 hit points, placed once in 2060 with P2.
constexpr EnemyValues E2 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 27,
                            .hitPoints = 430, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 22800};
// Starts at xSpeed 6 with xAccel -0.1 and a unit wave on both axes; 2060 places one to three, each
// with P3.
constexpr EnemyValues E3 = {.kind = ENEMY_KIND_NEEDLE_BALL, .animDivisor = 6, .aiClass = 31, .hitPoints = 100,
                            .xSpeed = 6.0f, .maxXSpeed = 60.0f, .maxYSpeed = 120.0f, .xAccel = -0.1f,
                            .waveAmplitudeX = 1.0f, .waveAmplitudeY = 1.0f, .wavePhaseSpeed = 0.1f,
                            .waveMode = 1, .bulletKind = 22800};
// Same aiClass 34 and edgeRule 4 as 2000's E1, with both speeds at 1; placed with P4.
constexpr EnemyValues E4 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 34,
                            .hitPoints = 300, .xSpeed = 1.0f, .ySpeed = 1.0f, .maxXSpeed = 60.0f,
                            .maxYSpeed = 100.0f, .edgeRule = 4, .bulletKind = 22800};
// A plain copy of E1; 2060 places it only at difficulty 3, with P5 in place of P1.
constexpr EnemyValues E5 = E1;
// No bulletKind, and 2110 places it with no pattern; stunRule 10 and 600 hit points.
constexpr EnemyValues E6 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 30,
                            .hitPoints = 600, .solid = 1, .xSpeed = 3.0f, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
                            .yAccel = 0.4f, .edgeRule = 1, .stunRule = 10};
// Floor walker with bulletKind 30501; 2110 places it only from difficulty 2, with P6.
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_MAID_FAIRY, .variant = 4, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 300, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30501};
constexpr EnemyValues E8 = Over(E7, {.variant = 5, .hitPoints = 380});
// Same values as 1940's E1(), again a function so that xSpeed reads hardLevel when placed.
EnemyValues E9() {
  return {.kind = ENEMY_KIND_FUZZBALL, .variant = 7, .animDivisor = 8, .aiClass = 1, .hitPoints = 70, .solid = 1,
          .xSpeed = hardLevel + 1.0, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f, .edgeRule = 3};
}
// E9() with variant 0; 2110 places two of them 32 px apart.
EnemyValues E10() { return Over(E9(), {.variant = 0}); }
// Same values as E1 of stages 2130 to 2202; no bulletKind, and 2110 places all three with no
// pattern.
constexpr EnemyValues E11 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                             .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 2.0f,
                             .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
// aiClass 8 fuzzball without E9()'s xSpeed; E13 hands it to Over with aiClass 3.
constexpr EnemyValues E12 = {.kind = ENEMY_KIND_FUZZBALL, .variant = 7, .animDivisor = 8, .aiClass = 8,
                             .hitPoints = 70, .solid = 1, .maxXSpeed = 120.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                             .edgeRule = 3};
constexpr EnemyValues E13 = Over(E12, {.aiClass = 3});

// Shape 19; 2081 places three, with no swing given on their lines.
constexpr BlockValues B1 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// A block of 2082's timed run; its phase is the line's.
constexpr BlockValues B2 = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7, .cycleMode = 1,
                            .cycleLength = 220, .visibleLength = 60, .cycleValue = 0.0f};
// Shape 18; 2082 places one, only at difficulty 0.
constexpr BlockValues B3 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// A launcher whose cycle runs once.
constexpr BlockValues B4 = {.shape = 1, .motion = 60, .baseVx = 2.0f, .maxVx = 688.0f, .maxVy = 688.0f,
                            .amplitudeY = 16.0f, .phaseSpeed = 16.0f, .phaseStart = 60.0f, .frame = 3,
                            .cycleMode = 2, .cycleLength = 788, .visibleLength = 726, .cyclePhase = 0,
                            .cycleValue = 0.0f};

constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33000};   // floor spring
// Moving spikes that meet the map.
constexpr ObjectValues O2 = {.speed = 4.0f, .motionMode = 10, .accelTime = 10000000, .kind = 32200, .mapRule = 1};
// Big pop-up spikes in two timing groups 40 frames apart.
constexpr ObjectValues O3 = {.accelTime = 80, .kind = 32100};
// Same kind and accelTime as O3 plus motionMode 40; 2120 lays O3 and O4 runs in turn along the
// hall.
constexpr ObjectValues O4 = {.motionMode = 40, .accelTime = 80, .kind = 32100};
// Flame emitters pointing up and left; the delay is the line's.
constexpr ObjectValues O5 = {.angleDeg = -90.0f, .accelTime = 1000000, .kind = 50100, .emitPeriod = 120,
                             .emitBurst = 80, .emitSpacing = 80, .firedKind = 31100};
// Aimed at 180 where O5 aims at -90, with a 60-frame burst and spacing against O5's 80.
constexpr ObjectValues O6 = {.angleDeg = 180.0f, .accelTime = 1000000, .kind = 50100, .emitPeriod = 120,
                             .emitBurst = 60, .emitSpacing = 60, .firedKind = 31100};
// A fire fountain: its aim and emitter values are the line's.
constexpr ObjectValues O7 = {.accelTime = 1000000, .kind = 50100, .firedKind = 30600};
// The fire bar ball of 2082, 2090 and 2100.
constexpr ObjectValues FIRE_BALL = {.angleDeg = 0.0f, .accelTime = 1000000, .kind = 22800};

// 2082's timed run: the six blocks come up 30, 30, 30, 50 and 50 frames apart.
constexpr RunStep RUN_2082[] = {
    {1104, 320, 200}, {1072, 224, 170}, {1072, 128, 140}, {1040, 32, 110}, {976, 128, 60}, {912, 128, 10},
};

// The fire bars of 2090, in the room's order, with the difficulty from which
// each is placed.
struct HallBar {
  // Handed to PlaceFireBar as it stands.
  FireBar bar;
  // The bar is placed when difficulty equals this value or exceeds it: 0 places it always, 3 only
  // at the top level.
  int fromDifficulty;
};
// fromDifficulty is 0 for four rows, 1 for three, 2 and 3 for one each, so 2090 holds 4, 7, 8 and
// 9 bars at difficulty 0 to 3.
constexpr HallBar BARS_2090[] = {
    {{{1200, 256}, 6, 4.4f}, 1}, {{{1440, 256}, 6, -4.4f}, 0}, {{{1376, 96}, 4, 3.2f}, 0},
    {{{1776, 320}, 4, -6.8f}, 0}, {{{1968, 320}, 4, -3.6f}, 1}, {{{2112, 192}, 6, -4.0f}, 0},
    {{{1824, 96}, 6, -4.0f}, 1},  {{{1344, 448}, 3, 6.8f}, 3},  {{{1200, 96}, 4, 3.2f}, 2},
};

}  // namespace stages_2060_2120

// ---- Areas 213 to 220 (stages 2130 to 2202) -------------------------------
namespace stages_2130_2202 {

// aiClass 31 wave flier with y amplitude 2; E2 to E4 hand it to Over with another phase speed or
// the amplitude negated.
constexpr EnemyValues E1 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                            .xSpeed = 3.0f, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 2.0f,
                            .wavePhaseSpeed = 0.02f, .waveMode = 50, .edgeRule = 1};
constexpr EnemyValues E2 = Over(E1, {.wavePhaseSpeed = -0.03f});
constexpr EnemyValues E3 = Over(E1, {.wavePhaseSpeed = -0.02f});
constexpr EnemyValues E4 = Over(E1, {.waveAmplitudeY = -2.0f});
// Floor walker with bulletKind 30403, placed with P1; E6 hands it to Over with variant 7 and 1000
// hit points.
constexpr EnemyValues E5 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 6, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 600, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .bulletKind = 30403};
constexpr EnemyValues E6 = Over(E5, {.variant = 7, .hitPoints = 1000});
// constexpr so that E7 can point at it: three lasers over 120 degrees with no speed, on a
// 110-frame cycle.
constexpr PatternValues P2 = {.patternKind = 2, .count = 3, .spreadDeg = 120.0f, .onFrames = 10, .cycle = 110,
                              .period2 = 1, .cycle2 = 10, .interval = 1, .accelTime = 64, .firstFrame = 70,
                              .lastFrame = 100000};
// The one E8 of 2180 gets firstFrame 40 through this, while the E7s keep P2's 70.
constexpr PatternValues P3 = Over(P2, {.firstFrame = 40});
// Laser fairies.
constexpr EnemyValues E7 = {.kind = ENEMY_KIND_RIBBON_FAIRY, .variant = 7, .animDivisor = 6, .aiClass = 1,
                            .hitPoints = 1400, .solid = 1, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f, .yAccel = 0.4f,
                            .edgeRule = 1, .stunRule = 10, .bulletKind = 34700, .pattern = &P2};
constexpr EnemyValues E8 = Over(E7, {.pattern = &P3});

// A single bullet at 3 times difficultyFactor over 120 degrees, every 240 frames; 2130 gives it to
// each E5 and E6.
PatternValues P1() {
  return {.patternKind = 2, .count = 1, .spreadDeg = 120.0f, .onFrames = 60, .cycle = 240, .period2 = 1,
          .cycle2 = 60, .interval = 1, .speed = difficultyFactor * 3.0, .lastFrame = 100000};
}

constexpr BlockValues B1 = {.shape = 16, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Blinking frame-7 block on a 20-frame BlinkCycle, placed once in 2140.
constexpr BlockValues B2 = Over({.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .frame = 7}, BlinkCycle(20));
constexpr BlockValues B3 = {.shape = 18, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
constexpr BlockValues B4 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
// Shape 19 swinging on x, amplitude 1.3 at phase speed 0.05; B6 and B7 keep the phase speed with
// amplitudes 1.0 and -1.0, and 2170 places one of each.
constexpr BlockValues B5 = {.shape = 19, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f, .amplitudeX = 1.3f,
                            .phaseSpeed = 0.05f};
constexpr BlockValues B6 = Over(B5, {.amplitudeX = 1.0f});
constexpr BlockValues B7 = Over(B5, {.amplitudeX = -1.0f});

constexpr ObjectValues O1 = {.accelTime = 10000000, .kind = 33000};   // floor spring
// Moving spikes that meet the map, each kind with its speed and heading.
constexpr ObjectValues O2 = {.speed = 3.0f, .motionMode = 10, .accelTime = 10000000, .kind = 32200, .mapRule = 1};
// O2 turned to -45 degrees; O5 gives the same heading with speed 3.9.
constexpr ObjectValues O3 = Over(O2, {.angleDeg = -45.0f});
constexpr ObjectValues O4 = Over(O2, {.angleDeg = -135.0f});
constexpr ObjectValues O5 = Over(O2, {.speed = 3.9f, .angleDeg = -45.0f});
constexpr ObjectValues O6 = Over(O2, {.angleDeg = -90.0f});
// O7 and O8 change only the kind, to 32202 and 32203; 2140 places O7 along y 96 and O8 once.
constexpr ObjectValues O7 = Over(O2, {.kind = 32202});
constexpr ObjectValues O8 = Over(O2, {.kind = 32203});
// O9 is O2 at speed 4 and O10 at speed 8; 2150, 2151, 2160 and 2190 build their spike fields from
// them.
constexpr ObjectValues O9 = Over(O2, {.speed = 4.0f});
constexpr ObjectValues O10 = Over(O2, {.speed = 8.0f});
// The only spike given both heading 90 and kind 32202; 2190 places it once.
constexpr ObjectValues O11 = Over(O2, {.speed = 4.0f, .angleDeg = 90.0f, .kind = 32202});

}  // namespace stages_2130_2202

}  // namespace

// Nine fountains, two rows of fuzzballs and up to four gunners; at difficulty 0 to 3 the fuzzballs
// number 4, 6, 8 and 8.
void SetupStage1940() {
  // The last four arguments hold the stage numbers of linked rooms elsewhere (1960 gives 1961);
  // here all four are 0, as in 1950, 1970 and 1980.
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  // The first argument counts the room's treasures from 0, here to 3; 2011 counts to 6.
  PlaceTreasure(0, 14, 12100, 672, 96);
  PlaceTreasure(1, 13, 1210, 1728, 368);
  PlaceTreasure(2, 13, 1210, 1920, 368);
  PlaceTreasure(3, 13, 1210, 1184, 400);
  using namespace stages_1940_1992;
  PlaceFountains(FOUNTAIN, FOUNTAINS_1940);
  // Two rows of fuzzballs: on y 192 from x 928 rightward, on y 96 from x 800
  // leftward.
  PlaceEnemyAt(E1(), {}, {{928, 192}, {960, 192}, {992, 192}});
  // The y 192 row grows rightward 32 px a step: x 1024 from difficulty 1, 1056 from 2.
  if (difficulty >= 1) PlaceEnemy(E1(), {.x = 1024, .y = 192});
  if (difficulty >= 2) PlaceEnemy(E1(), {.x = 1056, .y = 192});
  // The y 96 row grows leftward instead, to 768 and then 736.
  PlaceEnemy(E1(), {.x = 800, .y = 96});
  if (difficulty >= 1) PlaceEnemy(E1(), {.x = 768, .y = 96});
  if (difficulty >= 2) PlaceEnemy(E1(), {.x = 736, .y = 96});
  // Positions ours: the gunners on the floor, clear of the door at x 1840.
  PlaceEnemy(E2, {.x = 1376, .y = 384}, P1());
  PlaceEnemy(E3, {.x = 2080, .y = 384}, P2());
  PlaceEnemy(E4, {.x = 2464, .y = 384}, P3());
  // The fourth gunner, and with it the room's only laser pattern, come only from difficulty 1.
  if (difficulty >= 1) PlaceEnemy(E5, {.x = 2816, .y = 384}, P4());
}

// Two springs, two to nine fire bars and six stepping blocks; the bars number 2, 6, 7 and 9 at
// difficulty 0 to 3.
void SetupStage1950() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 11011, 2288, 208);
  using namespace stages_1940_1992;
  PlaceObjectAt(O1, {}, {{2160, 352}, {1648, 320}});
  // Bars are indexed by hand because the difficulty gates do not follow the table's order.
  PlaceFireBar(FIRE_BALL, BARS_1950[0]);
  PlaceFireBar(FIRE_BALL, BARS_1950[1]);
  if (difficulty >= 1) {
    PlaceFireBar(FIRE_BALL, BARS_1950[2]);
    PlaceFireBar(FIRE_BALL, BARS_1950[3]);
    PlaceFireBar(FIRE_BALL, BARS_1950[4]);
  }
  // Bar 5 comes between bars 4 and 6 in placement order, so at difficulty 3 bar 6 and the bars
  // after it take a later slot than at difficulty 1.
  if (difficulty >= 3) PlaceFireBar(FIRE_BALL, BARS_1950[5]);
  if (difficulty >= 1) PlaceFireBar(FIRE_BALL, BARS_1950[6]);
  if (difficulty >= 2) PlaceFireBar(FIRE_BALL, BARS_1950[7]);
  if (difficulty >= 3) PlaceFireBar(FIRE_BALL, BARS_1950[8]);
  // Positions ours: stepping stones between the bars.
  PlaceBlock(B1, {.x = 704, .y = 320});
  PlaceBlock(B1, {.x = 1056, .y = 288});
  // The B2 blocks at 1216 and 2432 use the 80-frame cycle; the other four keep B1's 20.
  PlaceBlock(B2, {.x = 1216, .y = 256});
  PlaceBlock(B1, {.x = 1568, .y = 224});
  PlaceBlock(B1, {.x = 1920, .y = 320});
  PlaceBlock(B2, {.x = 2432, .y = 288});
}

// Crusher room: B4 between two B3 crushers, 112 px apart on y 128, and at difficulty 0 two B5
// blocks at x 800.
void SetupStage1960() {
  // The fifth argument names 1961, and 1961 names 1960 back as its sixth.
  SetRoomLimits(640, 640, 0, 0, 1961, 0);
  BeginStage();
  PlacePickup(6, 704, 272);
  using namespace stages_1940_1992;
  PlaceBlock(B3, {.x = 1088, .y = 128});
  PlaceBlock(B4, {.x = 976, .y = 128});
  PlaceBlock(B3, {.x = 864, .y = 128});
  if (difficulty == 0) PlaceBlockAt(B5, {}, {{800, 320}, {800, 224}});
}

void SetupStage1961() {
  SetRoomLimits(0, 2560, 0, 0, 0, 1960);
  BeginStage();
  PlaceTreasure(0, 14, 15800, 960, 176);
  using namespace stages_1940_1992;
  // One spring here, placed with PlaceObject where 1950 places two through PlaceObjectAt.
  PlaceObject(O1, {.x = 1456, .y = 384});
  // Positions ours for the three characters: on the floor, the wave flier in
  // the air.
  PlaceEnemy(E6, {.x = 2112, .y = 384}, P5());
  PlaceEnemy(E7, {.x = 2432, .y = 128}, P6());
  PlaceEnemy(E8, {.x = 2720, .y = 384});
  // Two fuzzballs 32 px apart, spaced like 1940's rows.
  PlaceEnemyAt(E1(), {}, {{1344, 384}, {1376, 384}});
  // PlayerOneX is read after BeginStage, so it gives the x this room gave player 1. From x 1920
  // on, the return drops only E9, E10 and E11, which come last; entering at x 2000 leaves five
  // enemies in place of eight.
  if (PlayerOneX() >= 1920.0f) return;
  // E9 to E11 stand in a column near x 1888 to 1904 at y 16, 112 and 208, 96 px apart.
  PlaceEnemy(E9, {.x = 1888, .y = 16}, P7());
  PlaceEnemy(E10, {.x = 1904, .y = 112}, P8());
  PlaceEnemy(E11, {.x = 1888, .y = 208}, P9());
}

// Two treasures, then nine blocks: four B6 stacked 96 px apart at x 1904, then five B7 from x 1440
// down to 864, 144 px apart.
void SetupStage1970() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1824, 48);
  PlaceTreasure(1, 14, 10000, 2016, 48);
  using namespace stages_1940_1992;
  // A column of swinging blocks, then a row of member-21 blocks (y ours).
  PlaceBlock(B6, {.x = 1904, .y = 448, .amplitudeX = 2.6f, .phaseSpeed = 0.11f});
  PlaceBlock(B6, {.x = 1904, .y = 352, .amplitudeX = 3.1f, .phaseSpeed = 0.14f});
  PlaceBlock(B6, {.x = 1904, .y = 256, .amplitudeX = 2.7f, .phaseSpeed = 0.12f});
  PlaceBlock(B6, {.x = 1904, .y = 160, .amplitudeX = 3.1f, .phaseSpeed = 0.15f});
  // B7 lines give only phaseSpeed; amplitudeY stays at B7's 2.
  PlaceBlock(B7, {.x = 1440, .y = 320, .phaseSpeed = 0.05f});
  PlaceBlock(B7, {.x = 1296, .y = 320, .phaseSpeed = 0.09f});
  PlaceBlock(B7, {.x = 1152, .y = 320, .phaseSpeed = 0.06f});
  PlaceBlock(B7, {.x = 1008, .y = 320, .phaseSpeed = 0.1f});
  PlaceBlock(B7, {.x = 864, .y = 320, .phaseSpeed = 0.13f});
}

// One treasure flanked by pickups 2 and 11, each 224 px from its x of 1568, then two fliers.
void SetupStage1980() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1568, 304);
  PlacePickup(2, 1344, 304);
  PlacePickup(11, 1792, 304);
  using namespace stages_1940_1992;
  // Positions ours: both fliers high over the treasure.
  PlaceEnemy(E12, {.x = 1184, .y = 96}, P10());
  PlaceEnemy(E13, {.x = 2080, .y = 160}, P11());
}

void SetupStage1990() {
  // The fourth argument links the boss room 1991, which names 1990 back as its third.
  SetRoomLimits(640, 1920, 0, 1991, 0, 0);
  BeginStage();
  using namespace stages_1940_1992;
  // Positions ours: the door-look shooters stand on the floor like doors,
  // clear of the real one at x 1600.
  PlaceEnemy(E14, {.x = 1088, .y = 384}, P12());
  PlaceEnemy(E14, {.x = 1856, .y = 384}, P12());
  if (difficulty >= 1) PlaceEnemy(E14, {.x = 2176, .y = 384}, P12());
  if (difficulty >= 2) PlaceEnemy(E14, {.x = 1344, .y = 384}, P12());
}

// Boss room of member 23: ApplyBossRoomRule runs before SetRoomLimits and BeginStage, in the same
// order in 2001, 2101 and 2201.
void SetupStage1991() {
  ApplyBossRoomRule(23);
  SetRoomLimits(640, 640, 1990, 1992, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_SEMPRA, .hitPoints = 4800,
    .maxYSpeed = 30.0f};
  // PlaceBoss takes only the values: the kind, 4800 hit points and a start y of 345.6; no pattern
  // is passed.
  PlaceBoss(BOSS);
}

void SetupStage1992() {
  // Takes seven arguments, among them member 23, the number 1991 passes to ApplyBossRoomRule, and
  // 1991 as a linked room.
  SetRoomLimitsLeftOnceJoined(640, 640, 23, 1991, 0, 0, 0);
  BeginStage();
  // Two treasures of 5000, 64 px apart.
  PlaceTreasure(0, 14, 5000, 1120, 368);
  PlaceTreasure(1, 14, 5000, 1184, 368);
}

// Limits and the link to 2001, nothing else.
void SetupStage2000() {
  SetRoomLimits(640, 640, 0, 2001, 0, 0);
  BeginStage();
}

// Second room of member 23; the boss is 1991's kind with 7000 hit points.
void SetupStage2001() {
  ApplyBossRoomRule(23);
  SetRoomLimits(640, 640, 2000, 2002, 0, 0);
  BeginStage();
  // The boss, dropping in from above the view.
  constexpr EnemyValues BOSS = {.y = -32.0f, .kind = ENEMY_KIND_SEMPRA, .hitPoints = 7000, .ySpeed = 10.0f,
    .maxYSpeed = 30.0f, .yAccel = 0.2f};
  // Starts at y -32 with ySpeed 10 and yAccel 0.2, where 1991's boss starts at y 345.6 with
  // neither.
  PlaceBoss(BOSS);
}

void SetupStage2002() {
  SetRoomLimits(640, 640, 2001, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1040, 304);
}

// Twelve fountains, swoopers and maids: one of each at difficulty 0, three E1 and two E2 at 1,
// four E1 from 2.
void SetupStage2010() {
  SetRoomLimits(0, 1920, 0, 2011, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 672, 176);
  PlaceTreasure(1, 14, 5000, 1776, 336);
  using namespace stages_2000_2052;
  PlaceFountains(FOUNTAIN, FOUNTAINS_2010);
  // Positions ours: swoopers in the air, the maids on the floor.
  PlaceEnemy(E1, {.x = 1056, .y = 128});
  // With no pattern argument each E1 fires its built-in P1.
  if (difficulty >= 1) PlaceEnemyAt(E1, {}, {{1600, 96}, {2176, 128}});
  PlaceEnemy(E2, {.x = 1376, .y = 384});
  if (difficulty >= 1) PlaceEnemy(E2, {.x = 2304, .y = 384});
  // The fourth swooper is placed last, after the maids, though it stands leftmost at x 704.
  if (difficulty >= 2) PlaceEnemy(E1, {.x = 704, .y = 96});
}

// Seven treasures on a diagonal, 160 px right and 32 px down per step, the value doubling from 100
// to 6400.
void SetupStage2011() {
  SetRoomLimits(640, 2560, 2010, 0, 0, 0);
  BeginStage();
  // The second argument steps as the value grows: 12 up to 800, 13 for 1600 and 3200, 14 for 6400.
  PlaceTreasure(0, 12, 100, 896, 144);
  PlaceTreasure(1, 12, 200, 1056, 176);
  PlaceTreasure(2, 12, 400, 1216, 208);
  PlaceTreasure(3, 12, 800, 1376, 240);
  PlaceTreasure(4, 13, 1600, 1536, 272);
  PlaceTreasure(5, 13, 3200, 1696, 304);
  PlaceTreasure(6, 14, 6400, 1856, 336);
  using namespace stages_2000_2052;
  // No enemies: the room holds only treasure and sixteen fountains.
  PlaceFountains(FOUNTAIN, FOUNTAINS_2011);
}

// Fountains from both edges and up to two E3, each placed with P3.
void SetupStage2020() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 15000, 960, 304);
  PlaceTreasure(1, 14, 15000, 3008, 272);
  using namespace stages_2000_2052;
  PlaceFountains(FOUNTAIN, FOUNTAINS_2020);
  // Each E3 depends on where player 1 entered: the left one needs x over 1120, the right one x
  // under 2560. Entering at x 700 places only the right one, at x 2600 only the left, anywhere
  // between both.
  if (PlayerOneX() > 1120.0f) PlaceEnemy(E3, {.x = 848, .y = 272}, P3());
  if (PlayerOneX() < 2560.0f) PlaceEnemy(E3, {.x = 2896, .y = 240}, P3());
}

// Fountains 0 and 2 to 6 always, 1 and 7 from difficulty 1; the fairies number 0, 1, 5 and 8 at
// difficulty 0 to 3.
void SetupStage2030() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 32000, 1408, 400);
  using namespace stages_2000_2052;
  PlaceFountain(FOUNTAIN, FOUNTAINS_2030[0]);
  if (difficulty >= 1) PlaceFountain(FOUNTAIN, FOUNTAINS_2030[1]);
  // f runs 2 through 6 inclusive: five rows.
  for (int f = 2; f <= 6; ++f) PlaceFountain(FOUNTAIN, FOUNTAINS_2030[f]);
  // The fairies' x ours, near the top of the room.
  if (difficulty >= 1) {
    // Fountain 7 is placed inside the difficulty-1 block, after rows 2 to 6 and before the first
    // fairy.
    PlaceFountain(FOUNTAIN, FOUNTAINS_2030[7]);
    // E4 sets no xSpeed, so each fairy moves at the 0.9 to 1.7 its line gives.
    PlaceEnemy(E4, {.x = 896, .y = 64, .xSpeed = 0.9f});
  }
  if (difficulty >= 2) {
    PlaceEnemy(E4, {.x = 1216, .y = 128, .xSpeed = 1.3f});
    PlaceEnemy(E4, {.x = 1536, .y = 48, .xSpeed = 1.2f});
  }
  if (difficulty >= 3) PlaceEnemy(E4, {.x = 1792, .y = 160, .xSpeed = 1.7f});
  if (difficulty >= 2) PlaceEnemy(E4, {.x = 2048, .y = 96, .xSpeed = 1.5f});
  if (difficulty >= 3) {
    PlaceEnemy(E4, {.x = 2336, .y = 128, .xSpeed = 1.4f});
    PlaceEnemy(E4, {.x = 2656, .y = 64, .xSpeed = 1.5f});
  }
  if (difficulty >= 2) PlaceEnemy(E4, {.x = 2880, .y = 112, .xSpeed = 1.2f});
}

// Dark room: darkRoom is set to 1 after BeginStage; then treasure, a pickup, four swinging B1 and,
// at difficulty 0, two more blocks.
void SetupStage2040() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 21012, 704, 240);
  PlacePickup(16, 704, 80);
  using namespace stages_2000_2052;
  // x and y ours but for the helping blocks' line.
  PlaceBlock(B1, {.x = 832, .y = 352, .amplitudeY = 2.0f, .phaseSpeed = 0.08f});
  PlaceBlock(B1, {.x = 960, .y = 256, .amplitudeX = 4.0f, .phaseSpeed = 0.1f});
  PlaceBlock(B1, {.x = 1088, .y = 192, .amplitudeX = 4.0f, .phaseSpeed = 0.12f});
  PlaceBlock(B1, {.x = 896, .y = 128, .amplitudeX = 7.0f, .phaseSpeed = 0.14f});
  if (difficulty == 0) {
    PlaceBlock(B2, {.x = 1024, .y = 448});
    PlaceBlock(B3, {.x = 1184, .y = 448});
  }
}

// Two treasures always; fire bars only from difficulty 1, and only when player 1 entered left of x
// 1248.
void SetupStage2050() {
  // The fifth and sixth arguments name 2052 and 2051; each of those names 2050 back in the other
  // slot.
  SetRoomLimits(640, 1920, 0, 0, 2052, 2051);
  BeginStage();
  PlaceTreasure(0, 14, 32123, 736, 400);
  PlaceTreasure(1, 12, 212, 800, 400);
  using namespace stages_2000_2052;
  // The treasures come before this return and stay for any entry; entering at x 1300 leaves the
  // room with no bars.
  if (PlayerOneX() >= 1248.0f) return;
  if (difficulty >= 1) {
    // bar runs 0 through 3: four bars.
    for (int bar = 0; bar <= 3; ++bar) PlaceFireBar(FIRE_BALL, BARS_2050[bar]);
  }
  if (difficulty >= 2) {
    PlaceFireBar(FIRE_BALL, BARS_2050[4]);
    PlaceFireBar(FIRE_BALL, BARS_2050[5]);
  }
}

void SetupStage2051() {
  SetRoomLimits(640, 1920, 0, 0, 2050, 0);
  BeginStage();
  PlaceTreasure(0, 14, 12345, 1456, 432);
  using namespace stages_2000_2052;
  // Same entry test as 2050; at difficulty 1 bars 0, 1 and 3 go in, from difficulty 2 all four.
  if (PlayerOneX() >= 1248.0f) return;
  if (difficulty >= 1) {
    PlaceFireBar(FIRE_BALL, BARS_2051[0]);
    PlaceFireBar(FIRE_BALL, BARS_2051[1]);
  }
  if (difficulty >= 2) PlaceFireBar(FIRE_BALL, BARS_2051[2]);
  if (difficulty >= 1) PlaceFireBar(FIRE_BALL, BARS_2051[3]);
}

// No entry test here: bars 0, 1 and 4 stand at every difficulty.
void SetupStage2052() {
  SetRoomLimits(640, 1920, 0, 0, 0, 2050);
  BeginStage();
  using namespace stages_2000_2052;
  PlaceFireBar(FIRE_BALL, BARS_2052[0]);
  PlaceFireBar(FIRE_BALL, BARS_2052[1]);
  // Both tests must hold: difficulty 2 with an entry at x 1200 still skips bar 2.
  if (PlayerOneX() > 1312.0f && difficulty >= 2) PlaceFireBar(FIRE_BALL, BARS_2052[2]);
  if (difficulty >= 3) PlaceFireBar(FIRE_BALL, BARS_2052[3]);
  PlaceFireBar(FIRE_BALL, BARS_2052[4]);
  // At difficulty 0 two B3 blocks are added at 1776, 256 and 1840, 320.
  if (difficulty == 0) PlaceBlockAt(B3, {}, {{1776, 256}, {1840, 320}});
}

// Two springs 128 px apart, centred on the treasure's x, then three to eight enemies.
void SetupStage2060() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1392, 368);
  using namespace stages_2060_2120;
  PlaceObjectAt(O1, {}, {{1328, 320}, {1456, 320}});
  // Positions ours: swoopers and needle balls in the air, the walker on the
  // floor, clear of the doors at x 1840 and 3104.
  PlaceEnemy(E1, {.x = 1024, .y = 96}, P1());
  PlaceEnemy(E2, {.x = 1600, .y = 384}, P2());
  PlaceEnemy(E3, {.x = 2112, .y = 160}, P3());
  if (difficulty >= 1) PlaceEnemy(E3, {.x = 704, .y = 192}, P3());
  // The x 2432 fairy of difficulty 2 is placed before the x 1216 one of difficulty 1, so from
  // difficulty 2 it takes the earlier slot.
  if (difficulty >= 2) PlaceEnemy(E4, {.x = 2432, .y = 128}, P4());
  if (difficulty >= 1) PlaceEnemy(E4, {.x = 1216, .y = 160}, P4());
  // Placed only at difficulty 3, ahead of the last E3, which comes from difficulty 2.
  if (difficulty >= 3) PlaceEnemy(E5, {.x = 2720, .y = 96}, P5());
  if (difficulty >= 2) PlaceEnemy(E3, {.x = 2880, .y = 192}, P3());
}

// Flame emitters along y 432 and one fountain, laid out by the side player 1 came in from.
void SetupStage2070() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 51000, 1984, 336);
  using namespace stages_2060_2120;
  // Read once after BeginStage; an x below 1280 counts as entering from the left.
  const bool fromTheLeft = PlayerOneX() < 1280.0f;
  if (fromTheLeft) {
    PlaceObject(O5, {.x = 832, .y = 432, .emitDelay = 30});
    PlaceObject(O5, {.x = 880, .y = 432, .emitDelay = 80});
    PlaceObject(O5, {.x = 928, .y = 432, .emitDelay = 10});
  }
  // The fountain is the one placement not tied to the side: from the right the room holds only the
  // treasure and, from difficulty 1, this fountain.
  if (difficulty >= 1) {
    PlaceObject(O7, {.x = 1360, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 75,
                     .emitSpacing = 25, .emitDelay = 70, .firedSpeed = 12.001f, .firedAccelY = 0.14f});
  }
  // Returns before the last eleven emitters; the three at 832 to 928 hang on the same flag.
  if (!fromTheLeft) return;
  PlaceObject(O5, {.x = 1088, .y = 432, .emitDelay = 40});
  PlaceObject(O5, {.x = 1136, .y = 432, .emitDelay = 20});
  PlaceObject(O5, {.x = 1184, .y = 432, .emitDelay = 70});
  PlaceObject(O5, {.x = 1520, .y = 432, .emitDelay = 20});
  PlaceObject(O5, {.x = 1568, .y = 432, .emitDelay = 70});
  PlaceObject(O5, {.x = 1616, .y = 432, .emitDelay = 7});
  // From the left the emitters number 12 at difficulty 0 and 14 from difficulty 1.
  if (difficulty >= 1) PlaceObject(O5, {.x = 1696, .y = 432, .emitDelay = 90});
  PlaceObject(O5, {.x = 1744, .y = 432, .emitDelay = 20});
  // The 1840 emitter is placed before the 1792 one, out of x order.
  PlaceObject(O5, {.x = 1840, .y = 432, .emitDelay = 10});
  PlaceObject(O5, {.x = 1792, .y = 432, .emitDelay = 75});
  if (difficulty >= 1) PlaceObject(O5, {.x = 1888, .y = 432, .emitDelay = 68});
}

// Three O6 emitters aimed at 180, stepping right and up from 976, 320 to 1104, 160, and a fountain
// from difficulty 2.
void SetupStage2080() {
  SetRoomLimits(640, 640, 0, 0, 2081, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10500, 1152, 112);
  using namespace stages_2060_2120;
  PlaceObject(O6, {.x = 976, .y = 320, .emitDelay = 20});
  PlaceObject(O6, {.x = 1040, .y = 224, .emitDelay = 40});
  if (difficulty >= 1) PlaceObject(O6, {.x = 1104, .y = 160, .emitDelay = 60});
  if (difficulty >= 2) {
    // Aims at -83 from x 815, just off the vertical.
    PlaceObject(O7, {.x = 815, .y = 512, .angleDeg = -83.0f, .emitPeriod = 120, .emitBurst = 40,
                     .emitSpacing = 20, .emitDelay = 0, .firedSpeed = 9.001f, .firedAccelY = 0.14f});
  }
}

// Fountains aimed left, right and up, and three switch blocks.
void SetupStage2081() {
  SetRoomLimits(640, 640, 0, 0, 2082, 2080);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 752, 336);
  using namespace stages_2060_2120;
  // Every O7 here has firedSpeed 6.001 and firedAccelY 0, where 2070, 2080 and 2100 give 0.14.
  PlaceObject(O7, {.x = 1200, .y = 288, .angleDeg = 180.0f, .emitPeriod = 120, .emitBurst = 40, .emitSpacing = 20,
                   .emitDelay = 0, .firedSpeed = 6.001f, .firedAccelY = 0.0f});
  if (difficulty >= 1) {
    PlaceObject(O7, {.x = 1168, .y = 160, .angleDeg = 180.0f, .emitPeriod = 120, .emitBurst = 40,
                     .emitSpacing = 20, .emitDelay = 60, .firedSpeed = 6.001f, .firedAccelY = 0.0f});
  }
  // The single fountain aimed at 0 stands at x 688, left of all the others.
  PlaceObject(O7, {.x = 688, .y = 224, .angleDeg = 0.0f, .emitPeriod = 120, .emitBurst = 40, .emitSpacing = 20,
                   .emitDelay = 40, .firedSpeed = 6.001f, .firedAccelY = 0.0f});
  PlaceObject(O7, {.x = 816, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 80, .emitSpacing = 20,
                   .emitDelay = 30, .firedSpeed = 6.001f, .firedAccelY = 0.0f});
  if (difficulty >= 1) {
    PlaceObject(O7, {.x = 1072, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 60,
                     .emitSpacing = 20, .emitDelay = 15, .firedSpeed = 6.001f, .firedAccelY = 0.0f});
  }
  if (difficulty >= 2) {
    PlaceObject(O7, {.x = 1120, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 40,
                     .emitSpacing = 20, .emitDelay = 55, .firedSpeed = 6.001f, .firedAccelY = 0.0f});
  }
  PlaceBlockAt(B1, {}, {{832, 352}, {960, 256}, {1088, 352}});   // positions ours
}

// Two fire bars from difficulty 2, the timed run, and a B3 block at difficulty 0.
void SetupStage2082() {
  SetRoomLimits(640, 640, 0, 0, 0, 2081);
  BeginStage();
  using namespace stages_2060_2120;
  if (difficulty >= 2) {
    PlaceFireBar(FIRE_BALL, {{800, 304}, 5, 3.2f});
    PlaceFireBar(FIRE_BALL, {{704, 224}, 5, -4.4f});
  }
  // PlaceTimedRun takes B2 once with the whole table; the six rows climb from y 320 to 32, then
  // step left along y 128.
  PlaceTimedRun(B2, RUN_2082);
  if (difficulty == 0) PlaceBlock(B3, {.x = 1152, .y = 384});   // position ours
}

// Three treasures whose values halve, 21000, 10500 and 5250, three pickups 48 px apart on y 400, a
// spring, and four to nine fire bars.
void SetupStage2090() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 21000, 1888, 400);
  PlaceTreasure(1, 14, 10500, 1472, 320);
  PlaceTreasure(2, 14, 5250, 1312, 224);
  PlacePickup(2, 1952, 400);
  PlacePickup(11, 2000, 400);
  PlacePickup(5, 2048, 400);
  using namespace stages_2060_2120;
  PlaceObject(O1, {.x = 2224, .y = 384});
  // Walks the table in order and places each bar whose fromDifficulty the current difficulty
  // reaches: 4 bars at difficulty 0, 7 at 1, 8 at 2, 9 at 3.
  for (const HallBar& hall : BARS_2090)
    if (difficulty >= hall.fromDifficulty) PlaceFireBar(FIRE_BALL, hall.bar);
}

// A launcher block, a fire bar from difficulty 2, three to five fountains and a spring.
void SetupStage2100() {
  SetRoomLimits(0, 1920, 0, 2101, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 54321, 1056, 80);
  PlacePickup(11, 2352, 368);
  PlacePickup(2, 2400, 368);
  using namespace stages_2060_2120;
  PlaceBlock(B4, {.x = 864, .y = 352});
  if (difficulty >= 2) PlaceFireBar(FIRE_BALL, {{1504, 288}, 6, 2.8f});
  // The first fountain runs a 160-frame period; every other O7 here runs 120.
  PlaceObject(O7, {.x = 896, .y = 512, .angleDeg = -90.0f, .emitPeriod = 160, .emitBurst = 40, .emitSpacing = 20,
                   .emitDelay = 10, .firedSpeed = 11.001f, .firedAccelY = 0.14f});
  if (difficulty >= 1) {
    PlaceObject(O7, {.x = 1072, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 40,
                     .emitSpacing = 20, .emitDelay = 40, .firedSpeed = 10.001f, .firedAccelY = 0.14f});
  }
  // Burst 20 at 7.601, the shortest burst and slowest shot of the room's fountains.
  PlaceObject(O7, {.x = 1248, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 20, .emitSpacing = 20,
                   .emitDelay = 80, .firedSpeed = 7.601f, .firedAccelY = 0.14f});
  if (difficulty >= 1) {
    PlaceObject(O7, {.x = 2016, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 40,
                     .emitSpacing = 20, .emitDelay = 10, .firedSpeed = 11.001f, .firedAccelY = 0.14f});
  }
  PlaceObject(O7, {.x = 2096, .y = 512, .angleDeg = -90.0f, .emitPeriod = 120, .emitBurst = 40, .emitSpacing = 20,
                   .emitDelay = 40, .firedSpeed = 11.501f, .firedAccelY = 0.14f});
  PlaceObject(O1, {.x = 2464, .y = 352});
}

// Boss room of member 19, with no treasure; the boss has 4300 hit points.
void SetupStage2101() {
  ApplyBossRoomRule(19);
  SetRoomLimits(640, 640, 2100, 2102, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_BREL, .hitPoints = 4300, .maxYSpeed = 30.0f};
  PlaceBoss(BOSS);
}

// Only the back link to 2101, in the third argument.
void SetupStage2102() {
  SetRoomLimits(640, 640, 2101, 0, 0, 0);
  BeginStage();
}

// Spikes, walkers and wave fliers; the O2 spikes number 2, 3, 4 and 5 at difficulty 0 to 3.
void SetupStage2110() {
  SetRoomLimits(0, 1920, 0, 2111, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 22000, 1584, 304);
  PlaceTreasure(1, 13, 2200, 1936, 336);
  using namespace stages_2060_2120;
  // Positions ours: the spikes on y 272 or 299 between x 1328 and 1824; the
  // walkers on the floor and the wave fliers in the air, clear of the doors
  // at x 1520 and 2464.
  PlaceObjectAt(O2, {}, {{1328, 272}, {1824, 299}});
  if (difficulty >= 1) PlaceObject(O2, {.x = 1456, .y = 299});
  // The difficulty-3 spike at 1696 is placed before the difficulty-2 one at 1584.
  if (difficulty >= 3) PlaceObject(O2, {.x = 1696, .y = 272});
  if (difficulty >= 2) PlaceObject(O2, {.x = 1584, .y = 272});
  PlaceEnemy(E6, {.x = 960, .y = 384});
  if (difficulty >= 2) PlaceEnemy(E7, {.x = 1216, .y = 384}, P6());
  PlaceEnemy(E8, {.x = 2048, .y = 384}, P7());
  // E9() and E10() are called per placement, so each xSpeed reads the current hardLevel.
  PlaceEnemy(E9(), {.x = 704, .y = 384});
  PlaceEnemyAt(E10(), {}, {{2208, 384}, {2240, 384}});
  PlaceEnemyAt(E11, {}, {{1120, 160}, {1760, 128}, {2336, 160}});
}

// Floor fuzzballs only: two E12 at difficulty 0 and 1, three at 2 and four at 3, plus one E13 from
// difficulty 1.
void SetupStage2111() {
  SetRoomLimits(640, 640, 2110, 0, 0, 0);
  BeginStage();
  using namespace stages_2060_2120;
  // Positions ours: on the floor, clear of the door at x 960.
  PlaceEnemyAt(E12, {}, {{768, 384}, {1120, 384}});
  if (difficulty >= 2) PlaceEnemy(E12, {.x = 1184, .y = 384});
  if (difficulty >= 3) PlaceEnemy(E12, {.x = 832, .y = 384});
  // E13 comes after every E12, so its slot follows however many E12 the difficulty placed.
  if (difficulty >= 1) PlaceEnemy(E13, {.x = 1056, .y = 384});
}

// Pop-up spike hall: 38 spikes at difficulty 0, 47 at 1, 49 at 2 and 52 at 3.
void SetupStage2120() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 35000, 1952, 272);
  using namespace stages_2060_2120;
  // Positions ours: the hall's 52 spikes stand one every 32 px from x 816 to
  // 2448 in the order placed, in runs of two to four on y 224 to 320.
  PlaceObjectAt(O3, {}, {{816, 320}, {848, 320}});
  if (difficulty >= 1) PlaceObjectAt(O3, {}, {{880, 288}, {912, 288}});
  // The runs take turns by group: O3 to x 912, O4 from 944 to 1168, O3 from 1200 to 1424, O4 from
  // 1456 to 2128, O3 from 2160 on.
  PlaceObjectAt(O4, {}, {{944, 256}, {976, 256}, {1008, 256}, {1040, 256},
                         {1072, 288}, {1104, 288}, {1136, 288}, {1168, 288}});
  PlaceObjectAt(O3, {}, {{1200, 320}, {1232, 320}, {1264, 320}, {1296, 320}});
  if (difficulty >= 1) PlaceObjectAt(O3, {}, {{1328, 288}, {1360, 288}, {1392, 288}, {1424, 288}});
  PlaceObjectAt(O4, {}, {{1456, 256}, {1488, 256}, {1520, 256}, {1552, 256}});
  if (difficulty >= 2) PlaceObjectAt(O4, {}, {{1584, 224}, {1616, 224}});
  // Sixteen spikes in one call, four each on y 256, 288, 320 and 288.
  PlaceObjectAt(O4, {}, {{1648, 256}, {1680, 256}, {1712, 256}, {1744, 256},
                         {1776, 288}, {1808, 288}, {1840, 288}, {1872, 288},
                         {1904, 320}, {1936, 320}, {1968, 320}, {2000, 320},
                         {2032, 288}, {2064, 288}, {2096, 288}, {2128, 288}});
  if (difficulty >= 3) PlaceObjectAt(O3, {}, {{2160, 256}, {2192, 256}, {2224, 256}});
  PlaceObjectAt(O3, {}, {{2256, 224}, {2288, 224}});
  if (difficulty >= 1) PlaceObjectAt(O3, {}, {{2320, 256}, {2352, 256}, {2384, 256}});
  PlaceObjectAt(O3, {}, {{2416, 288}, {2448, 288}});
}

// Springs, a block at difficulty 0, and fliers and gunners that partly depend on the side player 1
// came in from.
void SetupStage2130() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2112, 304);
  using namespace stages_2130_2202;
  // Read once after BeginStage; the gunners at 1984, 2432 and 2208 and the E4 at 2080 need it
  // true.
  const bool fromTheLeft = PlayerOneX() < 1280.0f;
  PlaceObjectAt(O1, {}, {{880, 384}, {912, 384}, {1104, 320}, {1904, 320}, {1936, 320}});
  if (difficulty == 0) PlaceBlock(B1, {.x = 2400, .y = 320});
  // Positions ours but the x ranges the room gives: wave fliers in the air,
  // the gunners on the floor.
  PlaceEnemyAt(E1, {}, {{640, 160}, {1024, 128}, {1344, 192}, {1664, 96}, {2656, 160}});
  if (difficulty >= 1) PlaceEnemy(E5, {.x = 1440, .y = 384}, P1());
  // From the left the E6 gunners number 0, 1, 3 and 4 at difficulty 0 to 3; from the right only
  // the 1568 one, from difficulty 2.
  if (fromTheLeft) {
    if (difficulty >= 1) PlaceEnemy(E6, {.x = 1984, .y = 384}, P1());
    if (difficulty >= 3) PlaceEnemy(E6, {.x = 2432, .y = 384}, P1());
  }
  if (difficulty >= 2) PlaceEnemy(E6, {.x = 1568, .y = 384}, P1());
  PlaceEnemy(E1, {.x = 2944, .y = 128});
  if (fromTheLeft && difficulty >= 2) PlaceEnemy(E6, {.x = 2208, .y = 384}, P1());
  // From difficulty 2 five more fliers: E1, E2 and E4 once and E3 twice.
  if (difficulty >= 2) {
    PlaceEnemy(E1, {.x = 800, .y = 224});
    PlaceEnemy(E2, {.x = 1216, .y = 96});
    PlaceEnemy(E3, {.x = 1792, .y = 160});
    PlaceEnemy(E4, {.x = 2528, .y = 224});
    PlaceEnemy(E3, {.x = 3040, .y = 96});
  }
  if (fromTheLeft && difficulty >= 2) PlaceEnemy(E4, {.x = 2080, .y = 160});
}

// Springs, moving spikes and one blinking block.
void SetupStage2140() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1904, 304);
  using namespace stages_2130_2202;
  // The springs and the O7 spikes' line are the room's; the other spikes
  // and the block ours, clear of the doors at x 736 and 1600.
  PlaceObject(O1, {.x = 2224, .y = 320});
  // O7 spikes along y 96: two from difficulty 1, at 1184 and 1440, and four at 3, adding 1056 and
  // 1312.
  if (difficulty >= 3) PlaceObject(O7, {.x = 1056, .y = 96});
  if (difficulty >= 1) {
    PlaceObject(O7, {.x = 1184, .y = 96});
    PlaceObject(O3, {.x = 864, .y = 352});
  }
  PlaceObjectAt(O1, {}, {{944, 384}, {976, 384}});
  PlaceObject(O4, {.x = 1472, .y = 352});
  if (difficulty >= 3) PlaceObject(O7, {.x = 1312, .y = 96});
  if (difficulty >= 1) {
    PlaceObject(O7, {.x = 1440, .y = 96});
    PlaceObjectAt(O3, {}, {{1024, 320}, {1120, 288}, {1216, 256}});
  }
  PlaceObjectAt(O3, {}, {{1344, 352}, {1664, 352}});
  if (difficulty >= 1) PlaceObject(O3, {.x = 1760, .y = 320});
  PlaceObject(O5, {.x = 1856, .y = 352});
  PlaceObjectAt(O3, {}, {{1952, 320}, {2048, 352}});
  PlaceObjectAt(O2, {}, {{2112, 224}, {2176, 192}});
  if (difficulty >= 1) PlaceObjectAt(O2, {}, {{1280, 192}, {1536, 224}});
  PlaceObjectAt(O2, {}, {{2304, 256}, {2368, 224}});
  if (difficulty >= 1) PlaceObject(O6, {.x = 1696, .y = 416});
  // The only kind-32203 spike, placed at every difficulty.
  PlaceObject(O8, {.x = 2464, .y = 160});
  if (difficulty >= 2) PlaceObjectAt(O6, {}, {{1408, 416}, {1920, 416}});
  PlaceObject(O2, {.x = 2432, .y = 320});
  if (difficulty >= 2) PlaceObject(O6, {.x = 2144, .y = 416});
  // The blinking block is placed last, after every spike.
  PlaceBlock(B2, {.x = 2272, .y = 256});
}

void SetupStage2150() {
  // The sixth argument names 2151, and 2151 names 2150 back as its fifth.
  SetRoomLimits(0, 1280, 0, 0, 0, 2151);
  BeginStage();
  PlaceTreasure(0, 14, 30000, 832, 368);
  using namespace stages_2130_2202;
  PlaceObjectAt(O1, {}, {{880, 352}, {1072, 384}});
  // The one O9 spike comes only at difficulty 3.
  if (difficulty >= 3) PlaceObject(O9, {.x = 1440, .y = 288});   // positions ours
  if (difficulty == 0) PlaceBlock(B3, {.x = 1536, .y = 352});
}

void SetupStage2151() {
  SetRoomLimits(0, 1280, 0, 0, 2150, 0);
  BeginStage();
  using namespace stages_2130_2202;
  PlaceObject(O1, {.x = 944, .y = 352});
  // Spike positions ours, clear of the door at x 1200.
  PlaceObjectAt(O9, {}, {{640, 288}, {1440, 320}});
  if (difficulty >= 1) PlaceObject(O9, {.x = 1632, .y = 256});
  if (difficulty >= 3) PlaceObjectAt(O9, {}, {{800, 224}, {1760, 288}});
  if (difficulty >= 2) PlaceObject(O9, {.x = 1056, .y = 192});
}

void SetupStage2160() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 70000, 1824, 336);
  using namespace stages_2130_2202;
  // Two stacks of three, the middle spike from difficulty 1, the top one
  // from difficulty 3; the second stack's x split between 765 and 766 is ours.
  if (difficulty >= 1) PlaceObject(O9, {.x = 1228, .y = 337});
  if (difficulty >= 3) PlaceObject(O9, {.x = 1228, .y = 310});
  PlaceObject(O9, {.x = 1228, .y = 362});
  if (difficulty >= 1) PlaceObject(O9, {.x = 765, .y = 337});
  if (difficulty >= 3) PlaceObject(O9, {.x = 766, .y = 310});
  PlaceObject(O9, {.x = 765, .y = 364});
  // The rest ours, clear of the doors at x 736 and 1600.
  if (difficulty >= 1) PlaceObject(O9, {.x = 1408, .y = 288});
  // Four spikes 96 px apart, alternating y 320 and 256.
  PlaceObjectAt(O9, {}, {{1952, 320}, {2048, 256}, {2144, 320}, {2240, 256}});
  if (difficulty >= 1) PlaceObject(O9, {.x = 2336, .y = 320});
  if (difficulty >= 2) PlaceObject(O9, {.x = 1088, .y = 256});
  PlaceObject(O9, {.x = 1760, .y = 224});
  if (difficulty >= 2) PlaceObject(O9, {.x = 2432, .y = 256});
  PlaceBlock(B4, {.x = 1856, .y = 320});
}

// Dark room with three swinging blocks on y 432 and, at difficulty 0, two B3 below them.
void SetupStage2170() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 15, 55555, 912, 400);
  using namespace stages_2130_2202;
  // B5, B6 and B7 share phase speed 0.05 and differ only in amplitudeX: 1.3, 1.0 and -1.0.
  PlaceBlock(B5, {.x = 784, .y = 432});
  PlaceBlock(B6, {.x = 976, .y = 432});
  PlaceBlock(B7, {.x = 1088, .y = 432});
  if (difficulty == 0) PlaceBlockAt(B3, {}, {{864, 464}, {1152, 464}});   // x ours
}

// Laser fairy hall: the fairies number 3, 4, 5 and 6 at difficulty 0 to 3.
void SetupStage2180() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 80000, 1888, 272);
  using namespace stages_2130_2202;
  // Positions ours: the laser fairies along the hall's floor, clear of the
  // doors at x 1840 and 3104.
  if (difficulty >= 2) PlaceEnemy(E7, {.x = 640, .y = 384});
  // The only E8, second from the left; it points at P3, whose firstFrame is 40 where P2's is 70.
  PlaceEnemy(E8, {.x = 1088, .y = 384});
  PlaceEnemy(E7, {.x = 1536, .y = 384});
  if (difficulty >= 1) PlaceEnemy(E7, {.x = 2144, .y = 384});
  PlaceEnemy(E7, {.x = 2592, .y = 384});
  if (difficulty >= 3) PlaceEnemy(E7, {.x = 2912, .y = 384});
}

// A spring and a spike field: an O10 column at x 1232 and O9 groups from x 976 to 1248 and 2159 to
// 2418.
void SetupStage2190() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 100000, 928, 144);
  using namespace stages_2130_2202;
  PlaceObject(O1, {.x = 1904, .y = 384});
  // Positions ours within the room's ranges: the fast spikes in one column at
  // x 1232 (y 19 to 140); the others at x 976 and 1248 (y 242 to 364) and
  // between x 2159 and 2418.
  PlaceObjectAt(O9, {}, {{976, 242}, {976, 303}, {976, 364}});
  // The O10 column runs y 19, 49, 79, 110 and 140, about 30 px apart; difficulty 0 places only 19,
  // 49 and 110.
  PlaceObjectAt(O10, {}, {{1232, 19}, {1232, 49}});
  if (difficulty >= 1) PlaceObject(O10, {.x = 1232, .y = 79});
  PlaceObjectAt(O9, {}, {{1248, 242}, {1248, 303}});
  PlaceObject(O10, {.x = 1232, .y = 110});
  if (difficulty >= 1) {
    PlaceObject(O10, {.x = 1232, .y = 140});
    PlaceObjectAt(O9, {}, {{1248, 364}, {2159, 242}});
  }
  // The single O11, heading 90 with kind 32202, stands among the right group's O9s.
  PlaceObject(O11, {.x = 2288, .y = 242});
  if (difficulty >= 1) PlaceObject(O9, {.x = 2224, .y = 303});
  if (difficulty >= 3) PlaceObject(O9, {.x = 2418, .y = 242});
  PlaceObjectAt(O9, {}, {{2159, 364}, {2224, 364}});
  if (difficulty >= 2) PlaceObject(O9, {.x = 2352, .y = 303});
  PlaceObject(O9, {.x = 2288, .y = 364});
  if (difficulty >= 1) PlaceObject(O9, {.x = 2352, .y = 364});
  PlaceObject(O9, {.x = 2418, .y = 364});
  if (difficulty >= 3) PlaceObject(O9, {.x = 2418, .y = 303});
}

// Only links to the boss room 2201.
void SetupStage2200() {
  SetRoomLimits(640, 640, 0, 2201, 0, 0);
  BeginStage();
}

// Boss room of member 24; its boss gets yAccel 0.8, which 1991's and 2101's do not.
void SetupStage2201() {
  ApplyBossRoomRule(24);
  SetRoomLimits(640, 640, 2200, 2202, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_TIVOLK, .hitPoints = 5100,
    .maxYSpeed = 30.0f, .yAccel = 0.8f};
  PlaceBoss(BOSS);
}

// The back link to 2201 and one treasure of 50000.
void SetupStage2202() {
  SetRoomLimits(640, 640, 2201, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 864, 80);
}
