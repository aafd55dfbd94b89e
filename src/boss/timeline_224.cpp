// Kind 224, the boss of stage 2201, period 2600: eleven high jumps at set
// speeds, the last toward x 1248 (phases 0 to 399); three floating drifts
// with single lasers and, from difficulty 1, hashed triples (400 to 989); a
// jump to the room's middle and heavy aimed shots or, in the last third,
// hashed shots under a swinging fan (990 to 1699); the same jump and paired
// counter-turning rings or, in the last third, two sweeps of shots rising
// from the floor at four points across the room (1700 to 2599). It spawns
// nothing, makes no pattern call after the entrance and draws no random
// number.
#include <initializer_list>

#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"
#include "world/player_record.h"

// The x the boss left from on its last jump of the run, which aims that
// jump at x 1248; written on the jump's first frame before it is read.
float tivolkStartX = 0.0f;

namespace {

// The paired rings' size and the sweeps' step, by difficulty.
constexpr int RING_SIZE[4] = {29, 36, 36, 37};
constexpr int SWEEP_STEP[4] = {4, 3, 3, 2};

int Difficulty() { return difficulty & 3; }

// The hashes of the phase that vary the shots.
int Hash1111(int p) {
  return ((WrappedInt(p / 17 + 1) * (p / 7 + 11) * (p / 3 + 7)) % 1111).value;
}
int Hash1111b(int p) {
  return ((WrappedInt(11) * p + WrappedInt(p / 17 + 1) * (p / 7 + 11) * (p / 5 + 7)) % 1111).value;
}

// 5 less a hashed tenth, the tenth rounded to a float first; times df.
float HashedSpeed(int tenths) {
  const float tenth = static_cast<float>(tenths) / 10.0f;
  const float speed = 5.0f - tenth;
  return speed * difficultyFactor;
}

// A jump row: on the ground only, its fall's acceleration first, with the
// jump's sound.
void Leap(EnemyRecord& boss, float ay, float vy) {
  if (boss.header.airborne != 0) return;
  boss.yAccel = ay;
  MakeEnemyJump(boss, vy);
  PlayBossStageSound(5);
}

float RunSpeed(float add) { return static_cast<float>(difficulty) * 0.5f + add; }

// ---------------------------------------------------------------------------
// Phases 0 to 399.

void HighJumps(EnemyRecord& boss, int phase) {
  Hold(boss);
  if (phase == 30) boss.edgeRule = 1;
  if (phase == 39 || phase == 139) boss.xSpeed = RunSpeed(6.0f);
  if (phase == 40 || phase == 140) Leap(boss, 1.5f, -14.0f);
  if (phase == 60 || phase == 160) Leap(boss, 1.3f, -24.0f);
  if (phase == 99 || phase == 199) boss.xSpeed = RunSpeed(17.0f);
  if (phase == 100 || phase == 200) Leap(boss, 1.5f, -28.0f);
  if (phase == 239) boss.xSpeed = RunSpeed(8.0f);
  if (phase == 240 || phase == 260) Leap(boss, 1.5f, -14.0f);
  // Toward player 1, reached in 40 frames.
  if (phase == 279) boss.xSpeed = (players[0].header.x - boss.header.x) / 40.0f;
  if (phase == 280) Leap(boss, 1.55f, -30.0f);
  if (phase == 319) boss.xSpeed = RunSpeed(19.0f);
  if (phase == 320) Leap(boss, 1.2f, -22.0f);
  if (phase == 359) tivolkStartX = boss.header.x;
  if (phase >= 359) {
    // Toward x 1248, turning at nothing on the way.
    boss.xSpeed = (1248.0f - tivolkStartX) / 40.0f;
    boss.edgeRule = 0;
  }
  if (phase == 360) Leap(boss, 1.0f, -20.0f);
}

// ---------------------------------------------------------------------------
// Phases 400 to 989.

// V1: a single laser straight down.
void FireLaser(EnemyRecord& boss) {
  FireVolley(boss, {.spread = 180.0f, .angle = 810.0f, .accelTime = 256, .shotType = 34700, .damage = 40});
}

// V2: three slowing shots that sink, spread, speed and heading hashed.
void FireHashedTriple(EnemyRecord& boss, int phase) {
  const int h = Hash1111(phase);
  FireVolley(boss, {.count = 3, .spread = static_cast<float>(60 - h % 41), .speed = HashedSpeed(h / 7 % 10),
                    .angle = static_cast<float>(675 - h / 3 % 91), .speedAccel = -0.05f, .yAccel = 0.1f,
                    .accelTime = 60, .shotType = 22900});
  PlayBossShotSound(5);
}

// A drift row: rising at `vy` while moving sideways at `vx`, the jump and
// the speeds written on every frame, aloft or not.
void Drift(EnemyRecord& boss, float vx, float vy) {
  boss.yAccel = 0.0f;
  boss.xSpeed = vx;
  MakeEnemyJump(boss, vy);
  boss.ySpeed = vy;
}

void Drifts(EnemyRecord& boss, int phase) {
  const int d = Difficulty();
  if (phase == 428) boss.xSpeed = 0.0f;
  if (phase == 430 && boss.header.x < 1184.0f) boss.header.x = 1248.0f;
  Hold(boss);
  if (phase == 420 || phase == 452 || phase == 485) FireLaser(boss);
  const bool tenth = phase % 10 == 0;
  if (tenth && d >= 1 && phase >= 430 && phase < (d == 3 ? 560 : 540)) FireHashedTriple(boss, phase);
  if (phase >= 430 && phase < 590) Drift(boss, -3.0f, -1.5f);
  if (phase == 590) boss.yAccel = 0.5f;
  if (phase == 630 || phase == 645) FireLaser(boss);
  if (tenth && d >= 1 && phase >= 640 && phase < 730) FireHashedTriple(boss, phase);
  if (phase >= 640 && phase < 750) Drift(boss, 4.0f, -1.9f);
  if (phase == 750) boss.yAccel = 0.7f;
  if (phase == 790 || phase == 805) FireLaser(boss);
  if (tenth && d >= 1 && phase >= 800 && phase < (d == 1 ? 880 : 890)) FireHashedTriple(boss, phase);
  if (phase >= 800 && phase < 910) Drift(boss, -4.0f, -1.9f);
  if (phase == 910) boss.yAccel = 0.7f;
  if (phase == 960 && boss.header.airborne == 0) {
    boss.yAccel = 1.0f;
    MakeEnemyJump(boss, -20.0f);
    PlayBossStageSound(5);
    boss.xSpeed = 8.0f;
  }
}

// ---------------------------------------------------------------------------
// Phases 990 to 1699.

// The heavy shots and the difficulty from which each is fired.
struct HeavyShot {
  int phase;
  int fromDifficulty;
};
constexpr HeavyShot HEAVY_SHOTS[] = {{1100, 0}, {1120, 0}, {1140, 1}, {1200, 0}, {1220, 1},
                                     {1240, 2}, {1300, 0}, {1320, 1}, {1340, 3}};

// V3: one heavy shot aimed at the target player.
void FireHeavyShot(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .spread = 360.0f, .speed = 6.0f * difficultyFactor, .accelTime = 111110,
                    .shotType = 30000});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(40);
  PlayBossShotSound(56);
  PlayBossShotSound(6);
}

// V4: one to four sinking shots from the centre, spread, speed and heading
// hashed.
void FireHashedShots(EnemyRecord& boss, int phase) {
  const int h = Hash1111b(phase);
  const int d = Difficulty();
  int count = 1;
  if (d == 1 || d == 2) count = h / 25 % 2 + 1;
  if (d == 3) count = h / 23 % 4 + 1;
  FireVolleyFrom(boss, boss.header.x, boss.header.y,
                 {.count = count, .spread = static_cast<float>(120 - h % 93), .speed = HashedSpeed(h / 7 % 11),
                  .angle = static_cast<float>(690 - h % 121), .speedAccel = -0.06f, .yAccel = 0.06f,
                  .accelTime = 60, .shotType = 11500});
}

// V5: a fan of five from the centre swinging between 570 and 690 degrees.
void FireSwingingFan(EnemyRecord& boss, int phase) {
  const float angle = platform::cosf(static_cast<float>(phase) / 30.0f) * 60.0f + 630.0f;
  FireVolleyFrom(boss, boss.header.x, boss.header.y,
                 {.count = 5, .spread = 160.0f, .speed = 5.2f * difficultyFactor, .angle = angle,
                  .speedAccel = -0.06f, .yAccel = 0.06f, .accelTime = 60, .shotType = 36400});
}

// The jump to the room's middle and the stop aloft there.
void JumpToMiddle(EnemyRecord& boss, int phase, int jumpPhase) {
  if (phase == jumpPhase && boss.header.airborne == 0) {
    boss.yAccel = 0.3f;
    boss.xSpeed = (960.0f - boss.header.x) / 30.0f;
    MakeEnemyJump(boss, -15.0f);
  }
  if (phase == jumpPhase + 30) {
    boss.ySpeed = 0.0f;
    boss.yAccel = 0.0f;
    boss.xSpeed = 0.0f;
  }
}

void HeavyShots(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  JumpToMiddle(boss, phase, 1060);
  if (lastThird) {
    if (phase >= 1100 && phase < 1500) {
      if (phase % 7 == 0) PlayBossShotSound(5);
      if (phase % (difficulty == 0 ? 6 : 4) == 0) FireHashedShots(boss, phase);
      if (phase % 5 == 0) FireSwingingFan(boss, phase);
    }
  } else {
    for (const HeavyShot& shot : HEAVY_SHOTS) {
      if (shot.phase == phase && difficulty >= shot.fromDifficulty) FireHeavyShot(boss);
    }
  }
  if (phase == 1660) boss.yAccel = 0.3f;
}

// ---------------------------------------------------------------------------
// Phases 1700 to 2599.

// V6 and V6 turning the other way: paired rings from the centre, their
// heading hashed.
void FireRingPair(EnemyRecord& boss, int phase) {
  const float angle = static_cast<float>(Hash1111b(phase) / 3 % 83 + 720);
  for (float turn : {2.0f, -2.0f}) {
    FireVolleyFrom(boss, boss.header.x, boss.header.y,
                   {.count = RING_SIZE[Difficulty()], .spread = 360.0f, .speed = 5.0f * difficultyFactor,
                    .angle = angle, .speedAccel = -0.05f, .turn = turn, .accelTime = 70, .shotType = 22503});
  }
  StartEnemyAttackPose(boss);
  PlayBossShotSound(9);
}

// The four points of a sweep: a phase offset and the x each swings around.
struct SweepPoint {
  int offset;
  float x;
};
constexpr SweepPoint SWEEP_POINTS[] = {{0, 800.0f}, {24, 1120.0f}, {17, 704.0f}, {7, 1216.0f}};

// In the last third: two sweeps of 120 frames, 410 apart, each firing from
// four points that rise from the floor to the top while they swing around
// their x; a still bullet from each, heading near straight down, speeds
// up slowly.
void SweepStep(EnemyRecord& boss, int phase) {
  const int k = (phase - 1750) / 410;
  const int r = (phase - 1750) % 410;
  if (r >= 120) return;
  if (phase % SWEEP_STEP[Difficulty()] == 0) {
    const float c = 1.7f * static_cast<float>(k);
    const double radius = r / 6.0 + 30.0;
    for (const SweepPoint& point : SWEEP_POINTS) {
      const double a = (r + point.offset) / 12.0;
      const float sine = platform::sinf(static_cast<float>(c + a));
      const float cosine = platform::cosf(static_cast<float>(c - a));
      const float x = static_cast<float>(sine * radius + point.x);
      const float y = static_cast<float>(480 - 4 * r);
      FireVolleyFrom(boss, x, y,
                     {.spread = 360.0f, .angle = cosine * 57.295826f + 810.0f, .speedAccel = 0.01f,
                      .accelTime = 210, .shotType = 22503});
    }
  }
  if (phase % 5 == 0) PlayBossShotSound(54);
}

void Rings(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  JumpToMiddle(boss, phase, 1720);
  if (!lastThird) {
    if (phase >= 1750 && phase < 2300 && phase % 60 == 20) FireRingPair(boss, phase);
  } else if (phase >= 1750 && phase < 2500) {
    SweepStep(boss, phase);
  }
  if (phase == 2520) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline224(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    HighJumps(boss, phase);
  } else if (phase < 990) {
    Drifts(boss, phase);
  } else if (phase < 1700) {
    HeavyShots(boss, phase, frame.lastThird);
  } else {
    Rings(boss, phase, frame.lastThird);
  }
}
