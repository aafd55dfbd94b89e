// The calls a room handler places its contents with, in the rooms' own
// terms: a named configuration (a walker profile, a template enemy, a
// pattern, a block, an object) is a record of the values it fixes, and a
// placement line names only what differs from it.
//
//   constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, ...};
//   PlaceEnemy(G, {.x = 1152, .y = 304, .kind = 4, .aiClass = 2, .hitPoints = 70, .xSpeed = 2});
//
// Every field knows whether it was written; a field written nowhere is 0.
// The fields of each record are named and ordered as the spawn call takes
// its arguments, so designated initializers read in the call's order.
// Values are plain expressions, evaluated where the handler runs: a line may
// read `difficulty`, `hardLevel`, `difficultyFactor`, player 1's position or
// `ByDifficulty(a, b, c, d)`. A float given to an integer field is truncated
// toward zero, as the call's own conversion does.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "common/run_values.h"
#include "save/run_state.h"
#include "world/player_record.h"

// x, y, kind, ... in the order SpawnEnemy takes them.
#define ENEMY_VALUE_FIELDS(X)                                                                                  \
  X(float, x) X(float, y) X(int, kind) X(int, variant) X(int, animDivisor) X(int, aiClass) X(int, hitPoints)    \
  X(uint8_t, solid) X(float, xSpeed) X(float, ySpeed) X(float, maxXSpeed) X(float, maxYSpeed) X(float, xAccel) \
  X(float, yAccel) X(float, waveAmplitudeX) X(float, waveAmplitudeY) X(float, wavePhaseSpeed)                  \
  X(float, wavePhaseStart) X(uint8_t, waveMode) X(int, edgeRule) X(uint8_t, stunRule) X(int, bulletKind)

// The shot pattern in the order SetLastEnemyShotPattern takes it, then the
// expiry set of SetLastEnemyShotPatternEx (which ends the pattern at
// firstFrame: its lastFrame is always 100000).
#define PATTERN_VALUE_FIELDS(X)                                                                                \
  X(int, patternKind) X(int, count) X(float, spreadDeg) X(int, onFrames) X(int, cycle) X(int, period2)          \
  X(int, cycle2) X(int, interval) X(float, param1) X(float, param2) X(float, aimMode) X(float, speed)           \
  X(float, angleDeg) X(float, speedAccel) X(float, xAccel) X(float, yAccel) X(float, angularVel) X(float, spin) \
  X(float, spinAccel) X(int, accelTime) X(int, firstFrame) X(int, lastFrame) X(int, expiryKind)                \
  X(int, expiryCount) X(float, expirySpreadDeg) X(int, expiryCycle) X(float, expiryParam1)                     \
  X(float, expiryParam2) X(float, expiryAimMode) X(float, expirySpeed) X(float, expiryAngleDeg)                \
  X(float, expirySpeedAccel) X(float, expiryXAccel) X(float, expiryYAccel) X(float, expiryAngularVel)          \
  X(float, expirySpin) X(float, expirySpinAccel) X(int, expiryAccelTime) X(int, expiryShotType)

// SpawnBlock's values in its order, then the appear-and-vanish cycle of
// SetLastBlockCycle.
#define BLOCK_VALUE_FIELDS(X)                                                                                  \
  X(float, x) X(float, y) X(int, shape) X(int8_t, motion) X(float, baseVx) X(float, baseVy) X(float, maxVx)     \
  X(float, maxVy) X(float, accelX) X(float, accelY) X(float, amplitudeX) X(float, amplitudeY)                  \
  X(float, phaseSpeed) X(float, phaseStart) X(int8_t, orbitMode) X(float, beltSpeed) X(int8_t, overlay)         \
  X(int, frame) X(int, delay) X(int8_t, pushWeight) X(int, cycleMode) X(int, cycleLength)                      \
  X(int, visibleLength) X(int, cyclePhase) X(float, cycleValue)

// SpawnStageObjectAtCursor's values in its order, then the emitter values
// of SetStageObjectEmitter, which a machine takes first.
#define OBJECT_VALUE_FIELDS(X)                                                                                 \
  X(float, x) X(float, y) X(float, speed) X(float, angleDeg) X(float, phaseSpeed) X(float, waveAmpX)            \
  X(float, waveAmpY) X(int, motionMode) X(float, speedAccel) X(float, accelX) X(float, accelY)                 \
  X(float, angularVel) X(int, accelTime) X(int, kind) X(int, mapRule) X(int, emitPeriod) X(int, emitBurst)      \
  X(int, emitSpacing) X(int, emitDelay) X(float, firedSpeed) X(float, firedSpeedAccel) X(float, firedAccelX)   \
  X(float, firedAccelY) X(float, firedAngularVel) X(int, firedKind)

#define ROOM_VALUE_DECLARE(type, name) std::optional<type> name{};

struct PatternValues {
  PATTERN_VALUE_FIELDS(ROOM_VALUE_DECLARE)
};

struct EnemyValues {
  ENEMY_VALUE_FIELDS(ROOM_VALUE_DECLARE)
  // The pattern the enemy is given just after its spawn, if any.
  const PatternValues* pattern = nullptr;
  // Or a pattern whose values follow the difficulty, built as the enemy is
  // placed.
  PatternValues (*livePattern)() = nullptr;
};

struct BlockValues {
  BLOCK_VALUE_FIELDS(ROOM_VALUE_DECLARE)
};

struct ObjectValues {
  OBJECT_VALUE_FIELDS(ROOM_VALUE_DECLARE)
};

#undef ROOM_VALUE_DECLARE

// A point of a placement made at several points, in the call's x and y.
struct Point {
  float x;
  float y;
};

// "As X but": the base with every field the changes write put over it.
#define ROOM_VALUE_OVER(type, name) \
  if (changes.name) merged.name = changes.name;
constexpr PatternValues Over(const PatternValues& base, const PatternValues& changes) {
  PatternValues merged = base;
  PATTERN_VALUE_FIELDS(ROOM_VALUE_OVER)
  return merged;
}
constexpr EnemyValues Over(const EnemyValues& base, const EnemyValues& changes) {
  EnemyValues merged = base;
  ENEMY_VALUE_FIELDS(ROOM_VALUE_OVER)
  // A pattern the changes name replaces the one the base carries, fixed or live.
  if (changes.pattern || changes.livePattern) {
    merged.pattern = changes.pattern;
    merged.livePattern = changes.livePattern;
  }
  return merged;
}
constexpr BlockValues Over(const BlockValues& base, const BlockValues& changes) {
  BlockValues merged = base;
  BLOCK_VALUE_FIELDS(ROOM_VALUE_OVER)
  return merged;
}
constexpr ObjectValues Over(const ObjectValues& base, const ObjectValues& changes) {
  ObjectValues merged = base;
  OBJECT_VALUE_FIELDS(ROOM_VALUE_OVER)
  return merged;
}
#undef ROOM_VALUE_OVER

// The value for the difficulty being played: a at 0, b at 1, c at 2, d at 3.
template <typename T>
T ByDifficulty(T a, T b, T c, T d) {
  switch (difficulty) {
    case 0: return a;
    case 1: return b;
    case 2: return c;
    default: return d;
  }
}

// Bullet intervals and some speeds scale by 1/0.8, 1, 1/1.3 and 1/1.6 with
// the difficulty.
extern const float intervalFactorTable[4];
// intervalFactorTable at the difficulty being played.
float IntervalFactor();

// One SpawnEnemy with the configuration's values and the line's over them;
// then the pattern the result carries, if any.
void PlaceEnemy(const EnemyValues& config, const EnemyValues& line = {});
// The same, then this pattern (which stands for any the enemy carries).
void PlaceEnemy(const EnemyValues& config, const EnemyValues& line, const PatternValues& pattern);
// One PlaceEnemy per point, in the given order; each enemy gets its pattern.
void PlaceEnemyAt(const EnemyValues& config, const EnemyValues& line, std::initializer_list<Point> points);
void PlaceEnemyAt(const EnemyValues& config, const EnemyValues& line, std::initializer_list<Point> points,
                  const PatternValues& pattern);
// The pattern of the enemy placed last: SetLastEnemyShotPattern, or
// SetLastEnemyShotPatternEx once an expiry value is written. lastFrame is
// 100000 unless written.
void GivePattern(const PatternValues& config, const PatternValues& line = {});

// One SpawnBlock, then SetLastBlockCycle when a cycle value is written.
void PlaceBlock(const BlockValues& config, const BlockValues& line = {});
void PlaceBlockAt(const BlockValues& config, const BlockValues& line, std::initializer_list<Point> points);
// The cycle of the block placed last (SetLastBlockCycle with the cycle values;
// the spawn values are not read), for a room that writes a block's cycle as
// a step of its own.
void GiveCycle(const BlockValues& config, const BlockValues& line = {});

// The emitter values of the record at the stage-object cursor, which the
// next PlaceObject fills.
void PlaceEmitter(const ObjectValues& config, const ObjectValues& line = {});
// One SpawnStageObjectAtCursor; a machine whose emitter values are written
// takes them first, on the same record.
void PlaceObject(const ObjectValues& config, const ObjectValues& line = {});
void PlaceObjectAt(const ObjectValues& config, const ObjectValues& line, std::initializer_list<Point> points);

// The rooms' recurring arrangements: each is a run of the calls above, made
// in the order the arrangement lists its members.

// A spring row: springs of one kind on line y, one every 32 px from firstX
// to lastX, both ends included, in that direction (lastX below firstX lays
// the row leftward).
void PlaceSpringRow(const ObjectValues& spring, float y, float firstX, float lastX);
// A spring column: wall springs of one kind at x, one every 32 px from firstY
// to lastY, both ends included, in that direction.
void PlaceSpringColumn(const ObjectValues& spring, float x, float firstY, float lastY);

// A spike row: pop-up spikes of one configuration 32 px apart along a line,
// member i at first + (32 i, 0) with its start delay (the object's first
// integer value) step x i, so that the members' cycles follow one another.
// Which members a room places, and under which conditions, is the room's.
struct SpikeRow {
  ObjectValues spike;
  Point first;
  int step;
};
void PlaceSpikeRowMember(const SpikeRow& row, int member);

// A pendulum platform: the swinging block, then at once the rope enemy that
// is drawn as its rope, at the same point.
void PlacePendulumPlatform(const BlockValues& block, const EnemyValues& rope, Point at);

// ---- Arrangements that several rooms build out of the calls above ----

// The cycle of a blink block: 120 frames, present while the cycle frame is
// within 60 of the phase, value 0. Blocks of phase 20 and of phase 80 take
// turns, each present 61 of every 120 frames:
//   constexpr BlockValues B1 = Over({.shape = 1, .motion = 1, ...}, BlinkCycle(20));
constexpr BlockValues BlinkCycle(int phase) {
  return {.cycleMode = 1, .cycleLength = 120, .visibleLength = 60, .cyclePhase = phase, .cycleValue = 0.0f};
}

// One block of a timed run: its top-left corner and its cycle phase.
struct RunStep {
  float x;
  float y;
  int phase;
};
// A timed block run: a block of the configuration (which holds the run's
// cycle) at each step, in order, with the step's phase; all the cycles start
// together, so the blocks come up one after another.
void PlaceTimedRun(const BlockValues& block, std::span<const RunStep> steps);

// A fire bar: balls of the ball configuration (kind 22800), the pivot first
// and each next one 32 px above the one before, all turning by omega degrees
// a frame; ball i flies at FireBarBallSpeed(i, omega), proportional to its
// distance from the pivot, so the bar sweeps about the pivot as one line.
struct FireBar {
  Point pivot;
  int balls;
  float omega;
};
// omega x (0.5 i + 0.00025), the factor rounded to a float first and the
// product taken in float: for omega 3.2, ball 1 flies at 1.6007999.
float FireBarBallSpeed(int ball, float omega);
void PlaceFireBar(const ObjectValues& ball, const FireBar& bar);

// A row of a fountain table: where a fire fountain stands, its aim, its
// emitter values (firedAccelY is the yAccel its fireballs take) and the
// lowest difficulty at which the room places it (0: always).
struct FountainRow {
  float x;
  float y;
  float angleDeg;
  int period;
  int burst;
  int spacing;
  int delay;
  float firedSpeed;
  float firedAccelY;
  int fromDifficulty;
};
// One fire fountain: the configuration (an emitter body that fires fireball
// hazards) with the row's values over it, whatever the row's difficulty.
void PlaceFountain(const ObjectValues& fountain, const FountainRow& row);
// The rows whose difficulty the game has reached, in table order.
void PlaceFountains(const ObjectValues& fountain, std::span<const FountainRow> rows);
