// Kind 214, the boss of stage 512, period 1350: three dashing leaps at the
// target player (phases 0 to 299); a hover high in the room, drifting, with
// very fast bullets that burst into rings a frame later, or aimed rings in
// the last third, and three sweeps of single shots (300 to 909); a second
// hover with a slow sweep or, in the last third, pairs of invisible emitters
// beside it that fire rings of lasers (909 to 1349). From its first emitter
// on, its pattern calls reach the newest emitter, not itself.
#include <initializer_list>

#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

// Where the hover centres the boss: the middle of the room.
constexpr float ROOM_MIDDLE_X = 960.0f;
// Shots of each sweep by difficulty: the first and last, and the middle one.
constexpr int OUTER_SWEEP_SHOTS[4] = {3, 5, 6, 7};
constexpr int MIDDLE_SWEEP_SHOTS[4] = {3, 7, 8, 9};

void Drift(EnemyRecord& boss, float vy, float vx) {
  boss.ySpeed = vy;
  boss.yAccel = 0.0f;
  boss.xSpeed = vx;
}

// The set that makes each of the next volley's bullets burst a frame later
// into a ring of `count` at 4 df, toward `angle`.
ExpirySet BurstSet(int count, float angle, int shotType) {
  return {.patternKind = 1, .count = 12, .spread = 360.0f, .onFrames = 20, .cycle = 180, .period2 = 1, .cycle2 = 20,
          .interval = 1, .speed = 4.0f * difficultyFactor, .speedAccel = -0.2f, .spin = 3.0f, .accelTime = 20,
          .firstFrame = 50, .expiryKind = 1, .expiryCount = count, .expirySpread = 360.0f, .expiryCycle = 100,
          .expirySpeed = 4.0f * difficultyFactor, .expiryAngle = angle, .expiryShotType = shotType};
}

// V1 (down, bursting into three) or V2 (up, bursting into five): three
// very fast bullets; the burst set is cleared right after.
void FireBurstingVolley(EnemyRecord& boss, bool down) {
  SetLastExpiry(down ? BurstSet(3, 90.0f, 11500) : BurstSet(5, -90.0f, 11503));
  FireVolley(boss, {.pattern = 1, .count = 3, .spread = 360.0f,
                    .speed = (down ? 50.0f : 40.0f) * difficultyFactor, .angle = down ? 90.0f : -90.0f,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 1, .shotType = down ? 11500 : 11503});
  PlayBossShotSound(0);
  ExpiryOff();
}

// V3: a ring aimed at the target player.
void FireAimedRing(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .count = 4 * difficulty + 13, .spread = 360.0f, .speed = 6.0f * difficultyFactor,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 1, .shotType = 30200});
  PlayBossShotSound(8);
}

// V4: one shot of a sweep.
void FireSweepShot(EnemyRecord& boss, float angle) {
  ExpiryOff();
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = 3.0f * difficultyFactor, .angle = angle,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 1, .shotType = 25502});
  PlayBossShotSound(31);
}

// The three sweeps, five frames between shots: the first turns from 520
// (absolute) down, the middle goes straight up, the last turns from 380 up.
void Sweeps(EnemyRecord& boss, int phase) {
  const int d = difficulty & 3;
  for (int start : {630, 730, 830}) {
    const int j = phase - start;
    const int shots = start == 730 ? MIDDLE_SWEEP_SHOTS[d] : OUTER_SWEEP_SHOTS[d];
    if (j < 0 || j % 5 != 0 || j / 5 >= shots) continue;
    if (start == 630) FireSweepShot(boss, static_cast<float>(520 - j));
    if (start == 730) FireSweepShot(boss, 270.0f);
    if (start == 830) FireSweepShot(boss, static_cast<float>(380 + j));
  }
}

void Leaps(EnemyRecord& boss, int phase) {
  Hold(boss);
  // Two frames before each leap, a speed the hold turns toward the target.
  if (phase == 28 || phase == 128 || phase == 228) boss.xSpeed = 14.0f;
  if ((phase == 30 || phase == 130) && boss.header.airborne == 0) {
    boss.yAccel = 0.2f;
    MakeEnemyJump(boss, -7.0f);
    PlayBossShotSound(36);
  }
  if (phase == 230 && boss.header.airborne == 0) {
    boss.yAccel = 0.1f;
    MakeEnemyJump(boss, -3.0f);
    PlayBossShotSound(36);
  }
  // In the air the dash slows by 0.5 a frame, from the leap's own frame.
  if (boss.header.airborne != 0) {
    if (platform::fabsf(boss.xSpeed) >= 1.0f) {
      boss.xSpeed = boss.xSpeed - 0.5f * boss.xSpeed / platform::fabsf(boss.xSpeed);
    } else {
      boss.xSpeed = 0.0f;
    }
  }
}

void FirstHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 340) {
    boss.xSpeed = (ROOM_MIDDLE_X - boss.header.x) / 40.0f;
    if (JumpFromGround(boss, -15.0f)) boss.yAccel = 0.375f;
  }
  if (phase == 380 || phase == 450 || phase == 590 || phase == 790) StopAloft(boss);
  if (phase == 400) Drift(boss, 0.5f, 4.0f);
  if (phase == 490) Drift(boss, 0.25f, -4.0f);
  if (phase == 690) Drift(boss, 0.0f, 4.0f);
  if (phase >= 400 && phase < 590) {
    const int m = 20 - 2 * difficulty;
    if (!lastThird && phase % m == 0) FireBurstingVolley(boss, true);
    if (!lastThird && phase % m == 9) FireBurstingVolley(boss, false);
    if (lastThird && phase % 15 == 0) FireAimedRing(boss);
  }
  Sweeps(boss, phase);
  if (phase == 909) boss.yAccel = 0.25f;
}

// A pair of laser emitters 120 px either side of the boss, their rings of
// three turned apart as the hover goes on.
void SpawnLaserPair(const EnemyRecord& boss, int phase) {
  const float turn = static_cast<float>(phase - 1000) / 1.5f;
  const float xs[2] = {boss.header.x - 120.0f, boss.header.x + 120.0f};
  const float angles[2] = {turn + 90.0f, 90.0f - turn};
  for (int i = 0; i < 2; ++i) {
    SpawnEmitter(xs[i], boss.header.y, 4, 34700);
    SetLastPattern({.patternKind = 1, .count = 3, .spread = 360.0f, .onFrames = 10, .cycle = 12240, .period2 = 1,
                    .cycle2 = 10, .interval = 1, .angle = angles[i], .accelTime = 64, .firstFrame = 10});
  }
}

void SecondHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 958) boss.xSpeed = (ROOM_MIDDLE_X - boss.header.x) / 30.0f;
  if (phase == 960) JumpFromGround(boss, -13.0f);
  if (phase == 990) Drift(boss, 0.0f, -0.0001f);
  if (!lastThird && phase >= 990 && phase % 10 == 0 && phase <= 1150 + 20 * difficulty) {
    FireVolley(boss, {.pattern = 1, .count = 1, .speed = 3.0f * difficultyFactor,
                      .angle = static_cast<float>(510 - (phase - 990)), .yAccel = boss.shotPattern.yAccel[0],
                      .turn = 1.5f, .accelTime = 160, .shotType = 25602});
    PlayBossShotSound(31);
  }
  if (lastThird && phase >= 1000) {
    if (phase <= 1240 && phase % 40 == 0) SpawnLaserPair(boss, phase);
    if (phase < 1240 && phase % 20 == 0) {
      FireVolley(boss, {.pattern = 11, .count = 4 * difficulty + 7, .spread = 360.0f, .param1 = 2.0f,
                        .param2 = 0.2f, .speed = 4.0f * difficultyFactor, .angle = 90.0f,
                        .yAccel = boss.shotPattern.yAccel[0], .accelTime = 1, .shotType = 30200});
      PlayBossShotSound(8);
    }
  }
  if (phase == 1280) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline214(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) {
    Leaps(boss, phase);
  } else {
    // Phase 909 belongs to both windows: the first hover's rows run first.
    if (phase <= 909) FirstHover(boss, phase, frame.lastThird);
    if (phase >= 909) SecondHover(boss, phase, frame.lastThird);
  }
}
