// Kind 219, the boss of stage 2101, period 1740: two high, slow jumps with
// stacked turning volleys or, in the last third, rings from points scattered
// around it (phases 0 to 399); a jump toward the room's middle and wide
// accelerating fans and rings or, in the last third, bullets rising from
// hashed points below it (400 to 989); another jump there and fast single
// shots each followed by a ring or, in the last third, large rings from
// points near its centre (990 to 1699). Phases 1700 to 1739 run nothing of
// their own. It spawns nothing and reads nothing of its own pattern.
#include "boss/boss_flight.h"
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// V5's bullets by difficulty.
constexpr int WIDE_FAN[4] = {1, 5, 5, 7};

void PoseAndSound(EnemyRecord& boss, int sound) {
  StartEnemyAttackPose(boss);
  PlayBossShotSound(sound);
}

// V1: a ring from a point scattered around the muzzle by the phase, its
// angle and look hashed from the same value.
void FireScatteredRing(EnemyRecord& boss, int phase) {
  const WrappedInt c = (WrappedInt(phase) + 11) * phase;
  const bool even = phase % 40 == 0;
  const int dx = (even ? c % 160 : (c + 11) % 160).value;
  const int dy = ((WrappedInt(phase) * 7 + c) % 60).value;
  const float x = boss.muzzleX - 79.0f + static_cast<float>(dx);
  const float y = boss.muzzleY - 29.0f + static_cast<float>(dy);
  FireVolleyFrom(boss, x, y,
                 {.pattern = 1, .count = 2 * difficulty + 27, .spread = 360.0f, .speed = 3.0f * difficultyFactor,
                  .angle = static_cast<float>((c % 77 + 11520).value), .shotType = even ? 32500 : 32503});
  PoseAndSound(boss, 9);
}

// V2, and from difficulty `extraFrom` on V3 at `extraSpeed`: a layered ring
// and a small ring, both turning with the phase.
void FireStackedVolley(EnemyRecord& boss, int count, float angle, int extraFrom, float extraSpeed) {
  FireVolley(boss, {.pattern = 11, .count = count, .spread = 360.0f, .param1 = 5.0f, .param2 = 0.05f,
                    .speed = 4.0f * difficultyFactor, .angle = angle, .shotType = 32500});
  if (difficulty >= extraFrom)
    FireVolley(boss, {.pattern = 1, .count = 3, .spread = 360.0f, .speed = extraSpeed, .angle = angle,
                      .shotType = 32503});
}

void Jumps(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 28 || phase == 198) boss.xSpeed = 3.0f + 0.5f * static_cast<float>(difficulty);
  if ((phase == 40 || phase == 200) && JumpFromGround(boss, -18.0f)) boss.yAccel = 0.55f;
  if (phase == 70) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
  }
  if (phase >= 70 && phase < 150) {
    if (lastThird) {
      if (phase % 10 == 0 && (difficulty >= 1 || phase < 120)) FireScatteredRing(boss, phase);
    } else {
      if (phase % 2 == 0)
        FireStackedVolley(boss, difficulty >= 1 ? 3 : 1, static_cast<float>(11520 + 5 * phase), 2,
                          2.8f * difficultyFactor);
      if (phase % 5 == 0) PoseAndSound(boss, 9);
    }
  }
  if (phase == 150) boss.yAccel = 0.2f;
  if (phase == 229) {
    boss.xSpeed *= 0.3f;
    boss.yAccel = 0.03f;
  }
  if (phase >= 229 && phase < 380) {
    if (lastThird) {
      if (phase < 340 && phase % 10 == 0 && (difficulty >= 1 || phase < 290)) FireScatteredRing(boss, phase);
    } else {
      if (phase % 3 == 0)
        FireStackedVolley(boss, difficulty >= 1 ? 3 : 2, static_cast<float>(11520 + 3 * phase), 3,
                          3.0f * difficultyFactor);
      if (phase % 5 == 0) PoseAndSound(boss, 9);
    }
  }
  if (phase == 380) boss.yAccel = 0.2f;
}

// V4 from the i-th hashed point (i from 1): x across the room's width, y up
// to 111 px below the boss's centre, a slowing bullet straight up.
void FireRisingBullet(EnemyRecord& boss, int phase, int i) {
  const WrappedInt p = phase;
  const WrappedInt h = (p + 11) * (i + 2) * p * i + WrappedInt(177) * (i - 1) + p / 3 + 117;
  const float x = static_cast<float>((h % 640 + 640).value);
  const float y = boss.header.y + 111.0f - static_cast<float>((h % 2177 % 133).value);
  const float speed = (static_cast<float>((h % 17).value) / 10.0f + 2.0f) * difficultyFactor;
  FireVolleyFrom(boss, x, y, {.pattern = 1, .count = 1, .speed = speed, .angle = 630.0f, .speedAccel = -0.1f,
                              .accelTime = 50, .shotType = 22800});
}

// Points of a last-third volley: 3 at difficulty 0, 4 from 2, and at 1
// alternately 4 and 3.
int RisingPoints(int phase) {
  if (difficulty == 0) return 3;
  if (difficulty == 1) return phase % 16 == 0 ? 3 : 4;
  return 4;
}

// V6: an aimed ring.
void FireAimedRing(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .count = 2 * difficulty + 33, .spread = 360.0f, .speed = 4.0f * difficultyFactor,
                    .shotType = 30503});
}

// V5 then V6: a wide aimed fan that starts still and speeds up, and a ring.
void FireFanAndRing(EnemyRecord& boss) {
  const int n = WIDE_FAN[difficulty & 3];
  FireVolley(boss, {.pattern = 2, .count = n, .spread = static_cast<float>(40 * (n / 2) + 70),
                    .speed = 0.0f * difficultyFactor, .speedAccel = 0.1f, .accelTime = 60, .shotType = 27500});
  FireAimedRing(boss);
  StartEnemyAttackPose(boss);
  PlayBossShotSound(27);
  PlayBossShotSound(40);
}

void Middle(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 440) LeapTowardX(boss, 960.0f, 40.0f, -15.0f, 0.375f);
  if (phase == 480) StopAloft(boss, 0.0f);
  if (lastThird) {
    if (phase >= 500 && phase < 940 && phase % 8 == 0) {
      const int n = RisingPoints(phase);
      for (int i = 1; i <= n; ++i) FireRisingBullet(boss, phase, i);
      PoseAndSound(boss, 27);
    }
  } else {
    if (phase == 510 || phase == 670) FireFanAndRing(boss);
    if (phase >= 800 && phase < 830 && phase % 10 == 0) {
      FireAimedRing(boss);
      PoseAndSound(boss, 27);
    }
    if (phase == 830) FireFanAndRing(boss);
  }
  if (phase == 989) boss.yAccel = 0.25f;
}

// V7: a large slowing ring from near the boss's centre.
struct LargeRing {
  int phase;
  float dx;
  float dy;
  float speed;   // times df
  int accelTime;
  int shotType;
};
constexpr LargeRing LARGE_RINGS[] = {
    {1100, 0, 0, 5, 50, 22504},    {1200, -70, 0, 5, 50, 22504},  {1230, 40, -30, 5, 50, 22500},
    {1330, -70, 0, 5, 50, 22504},  {1360, 70, 0, 5, 50, 22500},   {1390, 0, -60, 5, 50, 22506},
    {1500, 0, 0, 5, 50, 22504},    {1510, 0, -10, 4, 40, 22500},  {1520, 0, -20, 3, 30, 22506},
};

// The phases of V8 and V9 outside the last third, from the difficulty on
// which each comes.
struct ShotPhase {
  int phase;
  int fromDifficulty;
};
constexpr ShotPhase FAST_SHOTS[] = {{1100, 0}, {1300, 0}, {1500, 0}, {1140, 1}, {1180, 1}, {1340, 1}, {1380, 1},
                                    {1540, 1}, {1580, 1}, {1560, 2}, {1160, 3}, {1360, 3}};

void FireLargeRing(EnemyRecord& boss, const LargeRing& r) {
  FireVolleyFrom(boss, boss.header.x + r.dx, boss.header.y + r.dy,
                 {.pattern = 1, .count = difficulty == 0 ? 51 : 3 * difficulty + 64, .spread = 360.0f,
                  .speed = r.speed * difficultyFactor, .speedAccel = -0.1f, .accelTime = r.accelTime,
                  .shotType = r.shotType});
  PoseAndSound(boss, 9);
}

// V8, pose and sounds, then V9: one fast aimed shot that brakes hard, and
// an aimed ring.
void FireFastShot(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .count = 1, .spread = 360.0f, .speed = 16.0f * difficultyFactor,
                    .speedAccel = -0.4f, .accelTime = 40, .shotType = 27700});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(26);
  PlayBossShotSound(27);
  FireVolley(boss, {.pattern = 2, .count = 4 * difficulty + 21, .spread = 360.0f, .speed = 3.0f * difficultyFactor,
                    .shotType = 11503});
}

void Centre(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 1060 && boss.header.airborne == 0) LeapTowardX(boss, 960.0f, 30.0f, -15.0f, 0.3f);
  if (phase == 1090) StopAloft(boss, 0.0f);
  if (lastThird) {
    for (const LargeRing& r : LARGE_RINGS)
      if (r.phase == phase) FireLargeRing(boss, r);
  } else {
    for (const ShotPhase& s : FAST_SHOTS)
      if (s.phase == phase && difficulty >= s.fromDifficulty) FireFastShot(boss);
  }
  if (phase == 1660) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline219(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    Jumps(boss, phase, frame.lastThird);
  } else if (phase < 990) {
    Middle(boss, phase, frame.lastThird);
  } else if (phase < 1700) {
    Centre(boss, phase, frame.lastThird);
  }
}
