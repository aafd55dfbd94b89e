/*
 * Turns the room records into the world's spawn calls. Each Place call merges a configuration with
 * a line through Over, then passes every field to the spawn function in its argument order, with 0
 * where unwritten. After that it makes any follow-up call on the thing just made: the enemy's
 * pattern or the block's cycle. Those follow-ups act on the enemy or block placed last, and an
 * object's emitter goes on the cursor's record before the object spawns there, so the order within
 * a placement ties the values to the right thing. The arrangement helpers at the end are loops
 * over these calls.
 */
#include "stages/room_values.h"

#include <cmath>

#include "enemy/spawn.h"
#include "enemy/stage_objects.h"
#include "world/blocks.h"
#include "world/pools.h"

const float intervalFactorTable[4] = {1.25f, 1.0f, 0.7692308f, 0.625f};

// A difficulty above 3 falls to the default and takes d, 0.625.
float IntervalFactor() { return ByDifficulty(intervalFactorTable[0], intervalFactorTable[1], intervalFactorTable[2], intervalFactorTable[3]); }

namespace {

// A field's value, 0 where nothing wrote it.
template <typename T>
T Or0(const std::optional<T>& value) {
  return value.value_or(T{});
}

// Only the 22 spawn values are passed; pattern and livePattern are left to PlaceEnemy.
void Spawn(const EnemyValues& v) {
  SpawnEnemy(Or0(v.x), Or0(v.y), Or0(v.kind), Or0(v.variant), Or0(v.animDivisor), Or0(v.aiClass),
             Or0(v.hitPoints), Or0(v.solid), Or0(v.xSpeed), Or0(v.ySpeed), Or0(v.maxXSpeed), Or0(v.maxYSpeed),
             Or0(v.xAccel), Or0(v.yAccel), Or0(v.waveAmplitudeX), Or0(v.waveAmplitudeY), Or0(v.wavePhaseSpeed),
             Or0(v.wavePhaseStart), Or0(v.waveMode), Or0(v.edgeRule), Or0(v.stunRule), Or0(v.bulletKind));
}

// Tests whether each optional holds a value, not whether it is nonzero: a line writing expiryKind
// = 0 still selects the Ex call.
bool WritesExpiry(const PatternValues& p) {
  return p.expiryKind || p.expiryCount || p.expirySpreadDeg || p.expiryCycle || p.expiryParam1 ||
         p.expiryParam2 || p.expiryAimMode || p.expirySpeed || p.expiryAngleDeg || p.expirySpeedAccel ||
         p.expiryXAccel || p.expiryYAccel || p.expiryAngularVel || p.expirySpin || p.expirySpinAccel ||
         p.expiryAccelTime || p.expiryShotType;
}

// The same has-a-value test: a record writing only cycleValue = 0.0f still gets SetLastBlockCycle.
bool WritesCycle(const BlockValues& b) {
  return b.cycleMode || b.cycleLength || b.visibleLength || b.cyclePhase || b.cycleValue;
}

// Acts on the block spawned last, so it must follow that block's SpawnBlock.
void SetCycle(const BlockValues& b) {
  SetLastBlockCycle(Or0(b.cycleMode), Or0(b.cycleLength), Or0(b.visibleLength), Or0(b.cyclePhase),
                    Or0(b.cycleValue));
}

bool WritesEmitter(const ObjectValues& o) {
  return o.emitPeriod || o.emitBurst || o.emitSpacing || o.emitDelay || o.firedSpeed || o.firedSpeedAccel ||
         o.firedAccelX || o.firedAccelY || o.firedAngularVel || o.firedKind;
}

// Writes the record at the cursor, which the next SpawnStageObjectAtCursor fills.
void SetEmitter(const ObjectValues& o) {
  SetStageObjectEmitter(StageObjectAtCursor(), Or0(o.emitPeriod), Or0(o.emitBurst), Or0(o.emitSpacing),
                        Or0(o.emitDelay), Or0(o.firedSpeed), Or0(o.firedSpeedAccel), Or0(o.firedAccelX),
                        Or0(o.firedAccelY), Or0(o.firedAngularVel), Or0(o.firedKind));
}

}  // namespace

// With an expiry value written, the Ex call takes no lastFrame, so a written lastFrame is dropped;
// otherwise an unwritten lastFrame becomes 100000, not 0.
void GivePattern(const PatternValues& config, const PatternValues& line) {
  const PatternValues p = Over(config, line);
  if (WritesExpiry(p)) {
    SetLastEnemyShotPatternEx(Or0(p.patternKind), Or0(p.count), Or0(p.spreadDeg), Or0(p.onFrames), Or0(p.cycle),
                              Or0(p.period2), Or0(p.cycle2), Or0(p.interval), Or0(p.param1), Or0(p.param2),
                              Or0(p.aimMode), Or0(p.speed), Or0(p.angleDeg), Or0(p.speedAccel), Or0(p.xAccel),
                              Or0(p.yAccel), Or0(p.angularVel), Or0(p.spin), Or0(p.spinAccel), Or0(p.accelTime),
                              Or0(p.firstFrame), Or0(p.expiryKind), Or0(p.expiryCount), Or0(p.expirySpreadDeg),
                              Or0(p.expiryCycle), Or0(p.expiryParam1), Or0(p.expiryParam2), Or0(p.expiryAimMode),
                              Or0(p.expirySpeed), Or0(p.expiryAngleDeg), Or0(p.expirySpeedAccel),
                              Or0(p.expiryXAccel), Or0(p.expiryYAccel), Or0(p.expiryAngularVel),
                              Or0(p.expirySpin), Or0(p.expirySpinAccel), Or0(p.expiryAccelTime),
                              Or0(p.expiryShotType));
    return;
  }
  SetLastEnemyShotPattern(Or0(p.patternKind), Or0(p.count), Or0(p.spreadDeg), Or0(p.onFrames), Or0(p.cycle),
                          Or0(p.period2), Or0(p.cycle2), Or0(p.interval), Or0(p.param1), Or0(p.param2),
                          Or0(p.aimMode), Or0(p.speed), Or0(p.angleDeg), Or0(p.speedAccel), Or0(p.xAccel),
                          Or0(p.yAccel), Or0(p.angularVel), Or0(p.spin), Or0(p.spinAccel), Or0(p.accelTime),
                          Or0(p.firstFrame), p.lastFrame.value_or(100000));
}

// A fixed pattern wins when both are set; livePattern is called only here, so its values read the
// difficulty at placement.
void PlaceEnemy(const EnemyValues& config, const EnemyValues& line) {
  const EnemyValues e = Over(config, line);
  Spawn(e);
  if (e.pattern) {
    GivePattern(*e.pattern);
  } else if (e.livePattern) {
    GivePattern(e.livePattern());
  }
}

// The given pattern is used and whatever pattern the merged record carries is not read.
void PlaceEnemy(const EnemyValues& config, const EnemyValues& line, const PatternValues& pattern) {
  Spawn(Over(config, line));
  GivePattern(pattern);
}

// Merges once, then each point's x and y go over the merged record, replacing any x or y the
// configuration or line wrote; the pattern pointer is carried into each PlaceEnemy.
void PlaceEnemyAt(const EnemyValues& config, const EnemyValues& line, std::initializer_list<Point> points) {
  const EnemyValues e = Over(config, line);
  for (const Point& p : points) PlaceEnemy(e, {.x = p.x, .y = p.y});
}

void PlaceEnemyAt(const EnemyValues& config, const EnemyValues& line, std::initializer_list<Point> points,
                  const PatternValues& pattern) {
  const EnemyValues e = Over(config, line);
  for (const Point& p : points) PlaceEnemy(e, {.x = p.x, .y = p.y}, pattern);
}

void PlaceBlock(const BlockValues& config, const BlockValues& line) {
  const BlockValues b = Over(config, line);
  SpawnBlock(Or0(b.x), Or0(b.y), Or0(b.shape), Or0(b.motion), Or0(b.baseVx), Or0(b.baseVy), Or0(b.maxVx),
             Or0(b.maxVy), Or0(b.accelX), Or0(b.accelY), Or0(b.amplitudeX), Or0(b.amplitudeY), Or0(b.phaseSpeed),
             Or0(b.phaseStart), Or0(b.orbitMode), Or0(b.beltSpeed), Or0(b.overlay), Or0(b.frame), Or0(b.delay),
             Or0(b.pushWeight));
  // Right after the spawn, so the cycle lands on this block rather than on an earlier one.
  if (WritesCycle(b)) SetCycle(b);
}

void PlaceBlockAt(const BlockValues& config, const BlockValues& line, std::initializer_list<Point> points) {
  const BlockValues b = Over(config, line);
  for (const Point& p : points) PlaceBlock(b, {.x = p.x, .y = p.y});
}

void GiveCycle(const BlockValues& config, const BlockValues& line) { SetCycle(Over(config, line)); }

void PlaceEmitter(const ObjectValues& config, const ObjectValues& line) { SetEmitter(Over(config, line)); }

void PlaceObject(const ObjectValues& config, const ObjectValues& line) {
  const ObjectValues o = Over(config, line);
  // The emitter goes first so that its values are on the cursor's record when the spawn fills it.
  if (WritesEmitter(o)) SetEmitter(o);
  SpawnStageObjectAtCursor(Or0(o.x), Or0(o.y), Or0(o.speed), Or0(o.angleDeg), Or0(o.phaseSpeed), Or0(o.waveAmpX),
                           Or0(o.waveAmpY), Or0(o.motionMode), Or0(o.speedAccel), Or0(o.accelX), Or0(o.accelY),
                           Or0(o.angularVel), Or0(o.accelTime), Or0(o.kind), Or0(o.mapRule));
}

void PlaceObjectAt(const ObjectValues& config, const ObjectValues& line, std::initializer_list<Point> points) {
  const ObjectValues o = Over(config, line);
  for (const Point& p : points) PlaceObject(o, {.x = p.x, .y = p.y});
}

namespace {

// The members of a run from first to last, one every 32 px, both included.
int RunLength(float first, float last) { return static_cast<int>(std::lround(std::fabs(last - first) / 32.0f)) + 1; }

// Equal ends give +32, which never matters, since RunLength then gives 1.
float RunSpacing(float first, float last) { return last < first ? -32.0f : 32.0f; }

}  // namespace

void PlaceSpringRow(const ObjectValues& spring, float y, float firstX, float lastX) {
  // RunLength rounds the span to whole 32 px steps: firstX 64 and lastX 150 give round(86 / 32) +
  // 1 = 4 springs, the last at 160, not 150.
  const int n = RunLength(firstX, lastX);
  const float step = RunSpacing(firstX, lastX);
  for (int i = 0; i < n; ++i) PlaceObject(spring, {.x = firstX + step * static_cast<float>(i), .y = y});
}

void PlaceSpringColumn(const ObjectValues& spring, float x, float firstY, float lastY) {
  const int n = RunLength(firstY, lastY);
  const float step = RunSpacing(firstY, lastY);
  for (int i = 0; i < n; ++i) PlaceObject(spring, {.x = x, .y = firstY + step * static_cast<float>(i)});
}

// The member's delay is written as motionMode, over the spike's own: step 20 and member 3 give x
// first.x + 96 and motionMode 60.
void PlaceSpikeRowMember(const SpikeRow& row, int member) {
  PlaceObject(row.spike, {.x = row.first.x + 32.0f * static_cast<float>(member), .y = row.first.y,
                          .motionMode = row.step * member});
}

void PlacePendulumPlatform(const BlockValues& block, const EnemyValues& rope, Point at) {
  PlaceBlock(block, {.x = at.x, .y = at.y});
  PlaceEnemy(rope, {.x = at.x, .y = at.y});
}

void PlaceTimedRun(const BlockValues& block, std::span<const RunStep> steps) {
  // The step's phase is written as cyclePhase, so every block gets SetLastBlockCycle even when the
  // configuration wrote no cycle.
  for (const RunStep& step : steps) PlaceBlock(block, {.x = step.x, .y = step.y, .cyclePhase = step.phase});
}

// The factor is taken in double, then rounded to float; ball 0, the pivot, still gets 0.00025 x
// omega, 0.0008 at omega 3.2, not 0.
float FireBarBallSpeed(int ball, float omega) {
  const float factor = static_cast<float>(0.5 * ball + 0.00025);
  return factor * omega;
}

void PlaceFireBar(const ObjectValues& ball, const FireBar& bar) {
  // A balls value of 0 or less places nothing; ball i sits at pivot.y - 32 i.
  for (int i = 0; i < bar.balls; ++i)
    PlaceObject(ball, {.x = bar.pivot.x, .y = bar.pivot.y - 32.0f * static_cast<float>(i),
                       .speed = FireBarBallSpeed(i, bar.omega), .angularVel = bar.omega});
}

// The row writes emitter fields, so WritesEmitter holds and the emitter is set; firedSpeedAccel
// and the other emitter values come from the configuration.
void PlaceFountain(const ObjectValues& fountain, const FountainRow& row) {
  PlaceObject(fountain, {.x = row.x, .y = row.y, .angleDeg = row.angleDeg, .emitPeriod = row.period,
                         .emitBurst = row.burst, .emitSpacing = row.spacing, .emitDelay = row.delay,
                         .firedSpeed = row.firedSpeed, .firedAccelY = row.firedAccelY});
}

void PlaceFountains(const ObjectValues& fountain, std::span<const FountainRow> rows) {
  // A row with fromDifficulty 2 is placed only at difficulties 2 and 3.
  for (const FountainRow& row : rows)
    if (difficulty >= row.fromDifficulty) PlaceFountain(fountain, row);
}
