// Kind 218, the boss of stage 1631, period 1700: hops with hashed fans that
// rise and fall back (phases 0 to 399); a jump toward the room's middle and
// four crossing turning streams, or in the last third aimed laser fans and
// bullets dropping from hashed points along the muzzle's height (400 to
// 989); a second jump to the middle and fans of seven bullets that each burst
// into a ring, or in the last third rings of alternating turn that change
// their look every step (990 to 1699). It holds on every frame. It spawns
// nothing, so its pattern calls reach itself.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// Steps of the crossing streams (k1, with the turn s per phase), of the
// falling bullets (k2) and of the last rings (k3), and the laser count n, by
// difficulty.
constexpr int CROSSING_STEP[4] = {8, 5, 5, 4};
constexpr float CROSSING_TURN[4] = {3.17f, 3.17f, 3.17f, 3.27f};
constexpr int FALLING_STEP[4] = {7, 7, 5, 5};
constexpr int LASERS[4] = {5, 7, 7, 9};
constexpr int RING_STEP[4] = {28, 20, 20, 20};

// V1: a hashed fan that rises and falls back, its look cycling every five
// phases.
void FireHashedFan(EnemyRecord& boss, int phase) {
  const WrappedInt p(phase);
  const float h29 = static_cast<float>((p * 77 % 29).value);
  const float h31 = static_cast<float>((p * 79 % 31).value);
  const int count = phase % 3 + difficulty + 1 + (difficulty != 0 ? 1 : 0);
  FireVolley(boss, {.pattern = 1, .count = count, .spread = h29 * 3.0f + 70.0f,
                    .speed = (2.0f + h29 / 15.0f) * difficultyFactor, .angle = h31 * 2.0f + 600.0f,
                    .yAccel = 0.1f, .accelTime = 50, .shotType = 11500 + (phase / 5) % 4});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(9);
}

// The high hop at 40 (and 270), then fans from 70 to 145 (300 to 375)
// while it sinks slowly, and the fall from 150 (380).
void Hop(EnemyRecord& boss, int phase, int start) {
  const int p = phase - start;
  if (p == 40 && boss.header.airborne == 0) {
    boss.yAccel = 0.4f;
    MakeEnemyJump(boss, -14.0f);
  }
  if (p == 70) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
  }
  if (p >= 70 && p < 150 && p % 5 == 0) FireHashedFan(boss, phase);
  if (p == 150) boss.yAccel = 0.2f;
}

void Hops(EnemyRecord& boss, int phase) {
  const float d = static_cast<float>(difficulty);
  if (phase == 28) boss.xSpeed = 3.0f + 0.5f * d;
  Hop(boss, phase, 0);
  if (phase == 198) boss.xSpeed = 0.5f * d + 1.5f;
  if (phase == 200 && boss.header.airborne == 0) {
    boss.yAccel = 0.4f;
    MakeEnemyJump(boss, -12.0f);
  }
  if (phase == 268) boss.xSpeed = 0.5f * d + 3.0f;
  Hop(boss, phase, 230);
}

// V3 to V6: four single bullets whose directions sweep both ways at s a
// phase, around 11610 and 11430.
void FireCrossing(EnemyRecord& boss, int phase) {
  const float sweep = CROSSING_TURN[difficulty & 3] * static_cast<float>(phase);
  const float speed = 3.0f * difficultyFactor;
  const struct {
    float angle, turn;
    int accelTime;
  } rows[] = {{sweep + 11610.0f, -4.0f, 90},
              {11610.0f - sweep, 4.0f, 90},
              {sweep + 11430.0f, -2.0f, 120},
              {11430.0f - sweep, 2.0f, 120}};
  for (const auto& r : rows)
    FireVolley(boss, {.pattern = 1, .count = 1, .spread = 1.0f, .speed = speed, .angle = r.angle, .turn = r.turn,
                      .accelTime = r.accelTime, .shotType = 22800});
  StartEnemyAttackPose(boss);
}

// V7 and V8: a bullet from each of two hashed points within 320 px of the
// muzzle, at its height, falling at a hashed angle.
void FireFalling(EnemyRecord& boss, int phase) {
  const WrappedInt p(phase);
  const int h17 = (p * p * 111 % 17).value;
  const int h641 = (p * (p % 17) * 1529 % 641).value;
  const int h641b = (p * (p % 23) * 1129 % 641).value;
  const Volley v = {.pattern = 1, .count = 1, .spread = 1.0f, .speed = 3.0f * difficultyFactor,
                    .angle = static_cast<float>(h17 + 11420), .yAccel = 0.1f, .accelTime = 60, .shotType = 11503};
  FireVolleyFrom(boss, static_cast<float>(h641) + boss.muzzleX - 320.0f, boss.muzzleY, v);
  FireVolleyFrom(boss, static_cast<float>(h641b) + boss.muzzleX - 320.0f, boss.muzzleY, v);
}

void Streams(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 440) {
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (JumpFromGround(boss, -15.0f)) boss.yAccel = 0.375f;
  }
  if (phase == 480) StopAloft(boss, 0.00001f);
  if (!lastThird && phase >= 500 && phase < 920) {
    if (phase % CROSSING_STEP[difficulty & 3] == 0) FireCrossing(boss, phase);
    if (phase % 10 == 0) PlayBossShotSound(27);
  }
  if (lastThird) {
    // V2: aimed lasers from the centre.
    if (phase == 500 || phase == 650 || phase == 800)
      FireVolley(boss, {.pattern = 2, .count = LASERS[difficulty & 3], .spread = 180.0f, .accelTime = 256,
                        .shotType = 34700, .damage = 40});
    if (phase >= 500 && phase < 900) {
      if (phase % FALLING_STEP[difficulty & 3] == 0) FireFalling(boss, phase);
      if (phase % 10 == 0) PlayBossShotSound(4);
    }
  }
  if (phase == 989) boss.yAccel = 0.25f;
}

// Seven passes: each sets the bursting set with its own ShotType, fires one
// V9 bullet that carries it and clears it again. Each bullet bursts at its
// age 50 into an aimed ring of 2 difficulty + 17.
void FireBurstingFan(EnemyRecord& boss) {
  for (int i = 0; i < 7; ++i) {
    SetLastExpiry(ReleasingExpirySet({.kind = 2, .count = 2 * difficulty + 17, .spread = 360.0f,
                                      .speed = 3.0f * difficultyFactor, .angle = 720.0f, .accelTime = 222222,
                                      .shotType = 22500 + i}));
    FireVolley(boss, {.pattern = 1, .count = 1, .spread = 1.0f, .speed = 6.0f * difficultyFactor,
                      .angle = static_cast<float>(20 * i + 11550), .speedAccel = -0.12f, .accelTime = 50,
                      .shotType = 30400});
    ExpiryOff();
  }
  PlayBossShotSound(56);
}

// V10: a ring whose look steps through seven ShotTypes, long-lived in the
// windows where t10 is 222220.
void FireSteppingRing(EnemyRecord& boss, int phase, float angle) {
  const int step = RING_STEP[difficulty & 3];
  const bool held = phase < 1160 || (phase >= 1300 && phase < 1360);
  FireVolley(boss, {.pattern = 1, .count = 3 * difficulty + 8, .spread = 360.0f, .speed = 3.0f * difficultyFactor,
                    .angle = angle, .accelTime = held ? 222220 : 0, .shotType = 22500 + (phase / step) % 7});
}

void Rings(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 1060) LeapFromGround(boss, 960.0f, 30.0f, -15.0f, 0.3f);
  if (phase == 1090) StopAloft(boss, 0.00001f);
  if (!lastThird) {
    const bool everyHundred = difficulty >= 1;
    if (phase == 1100 || phase == 1300 || (everyHundred && (phase == 1200 || phase == 1400)))
      FireBurstingFan(boss);
    if (phase == 1150 || phase == 1350 || (everyHundred && (phase == 1250 || phase == 1450)))
      PlayBossShotSound(9);
  }
  if (lastThird && phase >= 1100 && phase < 1560) {
    const int step = RING_STEP[difficulty & 3];
    const int half = step / 2;
    const float sweep = 0.17f * static_cast<float>(phase);
    if (phase % step == 0) {
      FireSteppingRing(boss, phase, sweep + 11610.0f);
      StartEnemyAttackPose(boss);
    }
    if (phase % step == half) FireSteppingRing(boss, phase, 11610.0f - sweep);
    if (phase % half == 0) PlayBossShotSound(9);
  }
  if (phase == 1660 && !lastThird) boss.yAccel = 0.3f;
  if (phase == 1680 && lastThird) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline218(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  Hold(boss);
  if (phase < 400) {
    Hops(boss, phase);
  } else if (phase < 990) {
    Streams(boss, phase, frame.lastThird);
  } else {
    Rings(boss, phase, frame.lastThird);
  }
}
