/*
 * Implements the words boss timelines are written with. Thin wrappers unpack Volley, MinionValues,
 * PatternSet and ExpirySet records into the long argument lists of the enemy bullet, spawn and
 * pattern calls. The pattern setters act on whatever enemy lastEnemyIndex names, so a SpawnMinion
 * or SpawnEmitter before them sends the set to the new enemy instead of the boss. The movement
 * words write speeds, accelerations and the hold mode, and the jump words change nothing while the
 * boss is airborne. Besides the two constant expiry sets, the file keeps no state of its own.
 */
#include "boss/boss_timeline.h"

#include "enemy/enemies.h"
#include "enemy/spawn.h"
#include "enemy/volleys.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/firing.h"
#include "save/run_state.h"
#include "world/player_record.h"
#include "world/resources.h"

namespace {

// FireShots' fan.
constexpr int SHOT_PATTERN_FAN = 1;

// A sound of one of the handle arrays; an index outside it plays nothing.
void PlayFrom(const int* sounds, int count, int i) {
  if (i >= 0 && i < count) PlaySoundMem(sounds[i], DX_PLAYTYPE_BACK, 1);
}

}  // namespace

// Integer division comes first: with a maximum of 100 the threshold is 33, so 32 is in the last
// third and 33 is not.
bool IsBossLastThird(int gaugeHp, int gaugeMaxHp) { return gaugeHp < gaugeMaxHp / 3; }

void FireVolley(EnemyRecord& boss, const Volley& v) { FireVolleyFrom(boss, boss.muzzleX, boss.muzzleY, v); }

void FireVolleyFrom(EnemyRecord& boss, float x, float y, const Volley& v) {
  // The Volley fields go in their declared order, with the boss's aimAngle and angleOffset between
  // aim and speed. kind is narrowed to 8 bits, so 257 arrives as 1.
  FireEnemyBullets(boss, x, y, v.pattern, v.count, v.spread, v.param1, v.param2, v.aim, boss.aimAngle,
                   boss.angleOffset, v.speed, v.angle, v.speedAccel, v.xAccel, v.yAccel, v.turn, v.accelTime,
                   v.shotType, v.damage, static_cast<uint8_t>(v.kind));
}

Volley WithPatternDrift(const EnemyRecord& boss, Volley v) {
  // Only element 0 of each pattern array is read. v arrives by value, so the caller's table row is
  // untouched.
  v.xAccel = boss.shotPattern.xAccel[0];
  v.turn = boss.shotPattern.angularVel[0];
  return v;
}

void SpawnMinion(const MinionValues& m) {
  SpawnEnemy(m.x, m.y, m.kind, m.variant, m.animDivisor, m.aiClass, m.hitPoints, m.solid, m.xSpeed, m.ySpeed,
             m.maxXSpeed, m.maxYSpeed, m.xAccel, m.yAccel, m.waveAmplitudeX, m.waveAmplitudeY, m.wavePhaseSpeed,
             m.wavePhaseStart, m.waveMode, m.edgeRule, m.stunRule, m.bulletKind);
}

void SpawnEmitter(float x, float y, int edgeRule, int bulletKind) {
  // Fields not named keep the MinionValues defaults: variant 0, not solid, and every speed,
  // acceleration and wave value 0.
  SpawnMinion({.x = x, .y = y, .kind = ENEMY_KIND_INVISIBLE, .animDivisor = 6, .aiClass = 31,
               .hitPoints = 111470, .maxXSpeed = 30.0f, .maxYSpeed = 60.0f, .edgeRule = edgeRule,
               .bulletKind = bulletKind});
}

// Aggregate initialisation: the 38 values follow the ExpirySet field order, so adding or moving a
// field shifts every value after it.
const ExpirySet STEADY_EXPIRY_SET = {1,    4,    360.0f, 60,   100,  10,   20,   2,    0.0f, 0.0f,
                                     0.0f, 4.0f, 0.0f,   -0.1f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 40,
                                     200,  0,    1,      0.0f, 100,  0.0f, 0.0f, 0.0f, 5.0f, 0.0f,
                                     0.0f, 0.0f, 0.0f,   0.0f, 0.0f, 0.0f, 0,    10400};

const ExpirySet PLAIN_EXPIRY_SET = {1,    4,    360.0f, 60,   100,  10,   20,   2,    0.0f, 0.0f,
                                    0.0f, 4.0f, 0.0f,   0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0,
                                    200,  0,    1,      0.0f, 100,  0.0f, 0.0f, 0.0f, 5.0f, 0.0f,
                                    0.0f, 0.0f, 0.0f,   0.0f, 0.0f, 0.0f, 0,    10400};

ExpirySet ReleasingExpirySet(const ExpiryVolley& v) {
  // Unnamed fields stay 0, so aimMode, angle and every expiry parameter, acceleration and spin not
  // taken from v are 0.
  return {.patternKind = 1, .count = 4, .spread = 360.0f, .onFrames = 60, .cycle = 100, .period2 = 10,
          .cycle2 = 20, .interval = 2, .param1 = 3.0f, .param2 = 0.1f, .speed = 4.0f, .spin = 3.0f,
          .firstFrame = 200, .expiryKind = v.kind, .expiryCount = v.count, .expirySpread = v.spread,
          .expiryCycle = 100, .expirySpeed = v.speed, .expiryAngle = v.angle, .expirySpeedAccel = v.speedAccel,
          .expiryAccelTime = v.accelTime, .expiryShotType = v.shotType};
}

void SetLastPattern(const PatternSet& p) {
  // lastFrame defaults to 100000 when a timeline leaves it out.
  SetLastEnemyShotPattern(p.patternKind, p.count, p.spread, p.onFrames, p.cycle, p.period2, p.cycle2, p.interval,
                          p.param1, p.param2, p.aimMode, p.speed, p.angle, p.speedAccel, p.xAccel, p.yAccel,
                          p.angularVel, p.spin, p.spinAccel, p.accelTime, p.firstFrame, p.lastFrame);
}

void SetLastExpiry(const ExpirySet& e) {
  SetLastEnemyShotPatternEx(e.patternKind, e.count, e.spread, e.onFrames, e.cycle, e.period2, e.cycle2, e.interval,
                            e.param1, e.param2, e.aimMode, e.speed, e.angle, e.speedAccel, e.xAccel, e.yAccel,
                            e.angularVel, e.spin, e.spinAccel, e.accelTime, e.firstFrame, e.expiryKind,
                            e.expiryCount, e.expirySpread, e.expiryCycle, e.expiryParam1, e.expiryParam2,
                            e.expiryAimMode, e.expirySpeed, e.expiryAngle, e.expirySpeedAccel, e.expiryXAccel,
                            e.expiryYAccel, e.expiryAngularVel, e.expirySpin, e.expirySpinAccel,
                            e.expiryAccelTime, e.expiryShotType);
}

// This is the same reset the entrance runs on bosses without the keep-pattern flag.
void ExpiryOff() { ResetLastEnemyPattern(); }

void Hold(EnemyRecord& boss) { boss.holdMode = HOLD_MODE_STILL; }
void Free(EnemyRecord& boss) { boss.holdMode = HOLD_MODE_FREE; }

void StopAloft(EnemyRecord& boss, float vx) {
  boss.ySpeed = 0.0f;
  boss.yAccel = 0.0f;
  boss.xSpeed = vx;
}

bool JumpFromGround(EnemyRecord& boss, float vy) {
  // In the air nothing is written and false comes back.
  if (boss.header.airborne != 0) return false;
  MakeEnemyJump(boss, vy);
  return true;
}

bool JumpTowardRoomMiddle(EnemyRecord& boss, int frames, float vy) {
  if (boss.header.airborne != 0) return false;
  // For example, x 560 and 40 frames give an x speed of 10 per frame.
  boss.xSpeed = (960.0f - boss.header.x) / static_cast<float>(frames);
  MakeEnemyJump(boss, vy);
  return true;
}

// Unlike LeapTowardX, nothing changes in the air, including the x speed.
bool LeapFromGround(EnemyRecord& boss, float x, float frames, float vy, float ay) {
  if (boss.header.airborne != 0) return false;
  boss.yAccel = ay;
  boss.xSpeed = (x - boss.header.x) / frames;
  MakeEnemyJump(boss, vy);
  return true;
}

void PlayBossShotSound(int i) { PlayFrom(shotSounds, SHOT_SOUND_COUNT, i); }
void PlayBossAttackSound(int i) { PlayFrom(attackSounds, ATTACK_SOUND_COUNT, i); }
void PlayBossStageSound(int i) { PlayFrom(stageSounds, STAGE_SOUND_COUNT, i); }

void ThrowBossBombs(EnemyRecord& boss, float ahead, float rise, int count, float spread, float angle) {
  // Any facing other than 0 counts as right. In that case an angle of 30 is thrown at 150 and the
  // drift turns to -0.04.
  const bool right = boss.header.facing != 0;
  const float x = right ? boss.header.x + ahead : boss.header.x - ahead;
  FireShots(&boss.aimAngle, &boss.angleOffset, players[0], x, boss.header.y - rise, SHOT_PATTERN_FAN, count, spread,
            0.0f, 11.0f, right ? 180.0f - angle : angle, 0.0f, right ? -0.04f : 0.04f, 0.5f, 0.0f, 111350,
            22200, 50, 3, 100, 0, 0, 0.0f, 0.0f);
}

int ChooseBossTarget() {
  if (playMode == PLAY_MODE_FIRST) return 0;
  if (playMode == PLAY_MODE_SECOND) return 1;
  // Any other play mode picks a player by platform::rand() mod 2.
  return platform::rand() % 2;
}

// Worked in double, as the enemies' aimed volleys turn radians into degrees.
float AngleToPlayerDegrees(int player, float x, float y) {
  const double radians = AngleToPlayer(player, x, y);
  // The divisor is the float 3.14159 widened to double, not π, so an angle of π radians comes out
  // slightly above 180.
  return static_cast<float>(radians * 180.0 / static_cast<double>(3.14159f));
}
