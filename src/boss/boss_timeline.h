// What every boss timeline is written with: the frame the common steps hand
// it (phase, last third, muzzle), its volleys, minions and pattern calls as
// records of the values the calls take, the jump, hold and sound words, the
// choice of a player and the angle to it, and the game's hashes
// (common/wrapped_int.h).
//
// A timeline is one function, boss/timeline_<kind>.cpp, reached through its
// row of the dispatch table (boss/boss_timelines.cpp). It runs after the
// common steps, on every frame from age 130 on, with the phase already set:
//
//   void RunTimeline210(EnemyRecord& boss, const BossFrame& frame) {
//     if (frame.phase == 385) { FireVolley(boss, V2()); PlayBossShotSound(31); }
//   }
#pragma once

#include <cstdint>

#include "common/wrapped_int.h"
#include "world/enemy_record.h"

// What the common steps worked out for this frame.
struct BossFrame {
  int phase;        // patternPhase, 0 to P - 1
  bool lastThird;   // bossGaugeHp < bossGaugeMaxHp div 3, on the previous frame's gauge
};

// The last third: the gauge below a third of its full length (integer
// division, strictly less). The HUD keeps the gauge after the enemy update,
// so this is the previous frame's.
bool IsBossLastThird(int gaugeHp, int gaugeMaxHp);

// ---------------------------------------------------------------------------
// Volleys: FireEnemyBullets with the boss's own aimAngle and angleOffset.

// One row of a timeline's volley table, the arguments in FireEnemyBullets'
// order after the origin. Angles up to 360 follow the boss's facing; pass
// the direction + 360 or + 720 for one that must not.
struct Volley {
  int pattern = 1;
  int count = 1;
  float spread = 0.0f;
  float param1 = 0.0f;
  float param2 = 0.0f;
  float aim = 0.0f;
  float speed = 0.0f;
  float angle = 0.0f;
  float speedAccel = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float turn = 0.0f;
  int accelTime = 0;
  int shotType = 0;
  int damage = 30;
  int kind = 1;
};

// The volley from the muzzle (mx, my), which the common steps set this frame.
void FireVolley(EnemyRecord& boss, const Volley& v);
// The volley from another origin (the centre, or an expression).
void FireVolleyFrom(EnemyRecord& boss, float x, float y, const Volley& v);
// The volley with the x acceleration and turn of the boss's own pattern,
// which the hopping bosses' volleys read back (their sets and the entrance's
// leave both at 0).
Volley WithPatternDrift(const EnemyRecord& boss, Volley v);

// ---------------------------------------------------------------------------
// Minions and pattern calls. A minion moves lastEnemyIndex to itself, so the
// pattern calls after it act on it, not on the boss.

// SpawnEnemy's 22 values in its order.
struct MinionValues {
  float x = 0.0f;
  float y = 0.0f;
  int kind = 0;
  int variant = 0;
  int animDivisor = 6;
  int aiClass = 0;
  int hitPoints = 0;
  uint8_t solid = 0;
  float xSpeed = 0.0f;
  float ySpeed = 0.0f;
  float maxXSpeed = 0.0f;
  float maxYSpeed = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float waveAmplitudeX = 0.0f;
  float waveAmplitudeY = 0.0f;
  float wavePhaseSpeed = 0.0f;
  float wavePhaseStart = 0.0f;
  uint8_t waveMode = 0;
  int edgeRule = 0;
  uint8_t stunRule = 0;
  int bulletKind = 0;
};

void SpawnMinion(const MinionValues& m);
// The invisible emitter most timelines leave (kind 49, AI class 31, 111470
// hit points, speed caps 30 and 60), at (x, y) with its edge rule and bullet
// kind; its pattern call comes next. In its stage the enemy update ends it
// at an age that may depend on the edge rule.
void SpawnEmitter(float x, float y, int edgeRule, int bulletKind);

// SetLastEnemyShotPattern's 22 values in its order (angle as given; the
// pattern stores it + 180).
struct PatternSet {
  int patternKind = 0;
  int count = 0;
  float spread = 0.0f;
  int onFrames = 0;
  int cycle = 0;
  int period2 = 0;
  int cycle2 = 0;
  int interval = 0;
  float param1 = 0.0f;
  float param2 = 0.0f;
  float aimMode = 0.0f;
  float speed = 0.0f;
  float angle = 0.0f;
  float speedAccel = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float angularVel = 0.0f;
  float spin = 0.0f;
  float spinAccel = 0.0f;
  int accelTime = 0;
  int firstFrame = 0;
  int lastFrame = 100000;
};

// SetLastEnemyShotPatternEx's 38 values in its order: the pattern without
// lastFrame, then expiryKind and the expiry volley's set.
struct ExpirySet {
  int patternKind = 0;
  int count = 0;
  float spread = 0.0f;
  int onFrames = 0;
  int cycle = 0;
  int period2 = 0;
  int cycle2 = 0;
  int interval = 0;
  float param1 = 0.0f;
  float param2 = 0.0f;
  float aimMode = 0.0f;
  float speed = 0.0f;
  float angle = 0.0f;
  float speedAccel = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float angularVel = 0.0f;
  float spin = 0.0f;
  float spinAccel = 0.0f;
  int accelTime = 0;
  int firstFrame = 0;
  int expiryKind = 0;
  int expiryCount = 0;
  float expirySpread = 0.0f;
  int expiryCycle = 0;
  float expiryParam1 = 0.0f;
  float expiryParam2 = 0.0f;
  float expiryAimMode = 0.0f;
  float expirySpeed = 0.0f;
  float expiryAngle = 0.0f;
  float expirySpeedAccel = 0.0f;
  float expiryXAccel = 0.0f;
  float expiryYAccel = 0.0f;
  float expiryAngularVel = 0.0f;
  float expirySpin = 0.0f;
  float expirySpinAccel = 0.0f;
  int expiryAccelTime = 0;
  int expiryShotType = 0;
};

// The set several bosses keep on their own pattern (kinds 32, 33 and 34 on
// every timeline frame): pattern kind 1 with speedAccel -0.1 and expiry kind
// 0, so their bullets release nothing, and what volleys read back from the
// pattern stays xAccel 0, yAccel 0, angularVel 0 and the stored angle 180.
extern const ExpirySet STEADY_EXPIRY_SET;
// The steady set without its speed change and accelTime (speedAccel 0,
// accelTime 0): what the hopping bosses (kinds 210, 29, 211, 30) hold on
// their own pattern while they stand and fire. Expiry kind 0, and the same
// xAccel, yAccel, angularVel and stored angle as the steady set.
extern const ExpirySet PLAIN_EXPIRY_SET;

// The expiry volley a set gives each bullet: kind, count, spread, speed,
// angle (stored + 180), speed change, accelTime and ShotType. The rest of the
// volley (cycle 100, no params, aim, accelerations or spin) is the same in
// every boss that uses ReleasingExpirySet.
struct ExpiryVolley {
  int kind = 1;
  int count = 1;
  float spread = 0.0f;
  float speed = 0.0f;
  float angle = 0.0f;
  float speedAccel = 0.0f;
  int accelTime = 0;
  int shotType = 0;
};
// The entrance reset's pattern with pattern kind 1 (harmless on a boss,
// whose bulletKind is 0) and this expiry volley: set just before the volley
// whose bullets must release it, then cleared with ExpiryOff.
ExpirySet ReleasingExpirySet(const ExpiryVolley& v);

// pattern(...), expiry(...) and expiry off, on enemies[lastEnemyIndex].
void SetLastPattern(const PatternSet& p);
void SetLastExpiry(const ExpirySet& e);
void ExpiryOff();

// ---------------------------------------------------------------------------
// Movement, pose and sound words.

// hold / free.
void Hold(EnemyRecord& boss);
void Free(EnemyRecord& boss);
// The hover: vy := 0, ay := 0, vx := the given speed, the boss stopped where
// it is, in the air as on the ground, until a later ay lets it fall (a vx of
// 0.00001 keeps it facing its way without moving it).
void StopAloft(EnemyRecord& boss, float vx = 0.0f);
// jump(v) on the ground only: true when the boss jumped.
bool JumpFromGround(EnemyRecord& boss, float vy);
// On the ground only: the x speed that brings the boss to the room's middle
// (x 960) in `frames` frames, and jump(vy). True when the boss jumped.
bool JumpTowardRoomMiddle(EnemyRecord& boss, int frames, float vy);
// A leap from the ground toward x, there after `frames` frames: ay, then
// vx := (x - the boss's x) / frames, then jump(vy); in the air nothing
// changes. True when the boss leapt.
bool LeapFromGround(EnemyRecord& boss, float x, float frames, float vy, float ay);
// sound shot[i], attack[i], stage[i]: a copy restarted, played in the back.
void PlayBossShotSound(int i);
void PlayBossAttackSound(int i);
void PlayBossStageSound(int i);

// ---------------------------------------------------------------------------
// Bombs: projectiles of the player pool that kinds 211 and 30 throw.

// shots(...) with player 1 as the shooter (its shot ring and expiry set) and
// the boss's own aimAngle and angleOffset as the angle states, which mode 0
// leaves alone: `count` shots of ShotType 22200 (damage 50, shot kind 3,
// pierce rule 100) in a fan of `spread` about `angle`, from `ahead` px in
// front of the boss's centre and `rise` px above it, at speed 11, falling
// back under a y acceleration of 0.5 and drifting 0.04 backward. `angle` is
// authored for a boss facing left; one facing right (facing not 0) throws
// from x + ahead at 180 - angle with the drift -0.04. Being player shots,
// they can hit enemies, the boss among them, and never a player.
void ThrowBossBombs(EnemyRecord& boss, float ahead, float rise, int count, float spread, float angle);

// ---------------------------------------------------------------------------
// Players.

// The player a timeline aims its own dashes and stored angles at: 0 while
// only the first plays, 1 while only the second, else rand() mod 2.
int ChooseBossTarget();
// The direction from (x, y) to the player in degrees (radians x 180 /
// 3.14159, the float the game uses, worked in double as the aimed volleys do).
float AngleToPlayerDegrees(int player, float x, float y);
