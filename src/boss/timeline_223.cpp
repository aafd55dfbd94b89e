// Kind 223 in stage 1991, period 1810: hops with aimed rings beside the boss
// (phases 0 to 399), a scripted flight with fans of single bullets, each
// faster than the one before, or, in the last third, rotating layered
// streams (400 to 989), and four-bullet rings that turn with the phase or,
// in the last third, a stream of single bullets whose direction drifts back
// and forth (990 to 1799). Phases 1800 to 1809 run nothing of their own. It
// spawns nothing, so its pattern calls reach itself.
#include <cstddef>
#include <initializer_list>

#include "boss/boss_flight.h"
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// By difficulty: the fans' step and size, the streams' layers, the rings'
// duty within their cycle of 19 and the frames between sweep shots in the
// last third's every-frame windows.
constexpr int FAN_STEP[4] = {29, 20, 20, 19};
constexpr int FAN_SIZE[4] = {6, 7, 10, 10};
constexpr int STREAM_LAYERS[4] = {2, 3, 3, 4};
constexpr int RING_FRAMES[4] = {1, 4, 5, 6};
constexpr int SWEEP_STEP[4] = {2, 1, 1, 1};

// The flight's legs from phase 500: (vy, vx), each held 20 frames. The first
// leg's vy is the game's negative zero.
constexpr FlightLeg FLIGHT[] = {{-0.0f, 2.0f}, {2.0f, 2.0f},  {-2.0f, -4.0f}, {4.0f, 2.0f},
                                {-4.0f, 2.0f}, {2.0f, -4.0f}, {-4.0f, 2.0f},  {3.0f, 1.0f}};

// The fans heading 720 upward (one list) and 900 downward (the other).
constexpr int RISING_FANS[] = {500, 600, 680, 760, 820, 860, 880, 900};
constexpr int FALLING_FANS[] = {550, 640, 720, 790, 840, 870, 890};

template <size_t N>
bool IsAnyOf(int phase, const int (&phases)[N]) {
  for (int p : phases)
    if (p == phase) return true;
  return false;
}

// V1 / V2: rings aimed at the target player, 50 px right and left of the
// muzzle in room coordinates, whatever the facing.
void FireSideRing(EnemyRecord& boss, float dx, int count, int shotType) {
  FireVolleyFrom(boss, boss.muzzleX + dx, boss.muzzleY,
                 {.pattern = 2, .count = count, .spread = 360.0f, .speed = 3.0f * difficultyFactor, .angle = 180.0f,
                  .speedAccel = 0.05f, .accelTime = 40, .shotType = shotType});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(55);
}

// V3: a slowing ring of twelve.
void FireSlowingRing(EnemyRecord& boss, float speed, float speedAccel) {
  FireVolley(boss, {.pattern = 1, .count = 12, .spread = 360.0f, .speed = speed, .angle = 180.0f,
                    .speedAccel = speedAccel, .accelTime = 40, .shotType = 28600});
}

// Phase 300: three rings whose bullets each burst, after 40 frames, into a
// spread aimed at the target player that starts still and speeds up.
void FireBurstingRings(EnemyRecord& boss) {
  const ExpirySet burst{.patternKind = 1, .count = 4, .spread = 360.0f, .onFrames = 60, .cycle = 100,
                        .period2 = 10, .cycle2 = 20, .interval = 2, .param1 = 3.0f, .param2 = 0.1f, .speed = 4.0f,
                        .spin = 3.0f, .firstFrame = 200, .expiryKind = 2, .expiryCount = 2 * difficulty + 3,
                        .expirySpread = static_cast<float>(52 * difficulty + 60), .expiryCycle = 100,
                        .expiryAngle = 792.0f, .expirySpeedAccel = 0.05f, .expiryAccelTime = 100,
                        .expiryShotType = 28600};
  SetLastExpiry(burst);
  FireSlowingRing(boss, 5.0f * difficultyFactor, -0.125f);
  FireSlowingRing(boss, 4.0f * difficultyFactor, -0.1f);
  FireSlowingRing(boss, 3.0f * difficultyFactor, -0.075f);
  ExpiryOff();
  StartEnemyAttackPose(boss);
  PlayBossShotSound(55);
  PlayBossShotSound(0);
}

void Hops(EnemyRecord& boss, int phase) {
  Hold(boss);
  boss.edgeRule = 1;
  if (phase == 28) boss.xSpeed = 3.0f + 0.5f * static_cast<float>(difficulty);
  if (phase == 40 && JumpFromGround(boss, -16.1f)) boss.yAccel = 0.46f;
  if (phase == 70) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
  }
  if (phase == 70 || phase == 90 || phase == 110 || phase == 130) FireSideRing(boss, 50.0f, 4 * difficulty + 13, 22504);
  if (phase == 80 || phase == 100 || phase == 120 || phase == 140)
    FireSideRing(boss, -50.0f, 4 * difficulty + 12, 22505);
  if (phase == 150) boss.yAccel = 0.3f;
  if (phase == 198) boss.xSpeed = 0.5f * static_cast<float>(difficulty) + 5.0f;
  if (phase == 200 && JumpFromGround(boss, -12.0f)) boss.yAccel = 0.4f;
  if (phase == 268) boss.xSpeed = 0.0f;
  if (phase == 270 && JumpFromGround(boss, -10.200001f)) boss.yAccel = 0.3f;
  if (phase == 300) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
    FireBurstingRings(boss);
  }
  if (phase == 380) boss.yAccel = 0.3f;
}

// V4 n times: a fan of single bullets from `first` in steps of `step`, each
// half a pixel a frame faster than the one before.
void FireFan(EnemyRecord& boss, int first, int step) {
  const int n = FAN_SIZE[difficulty & 3];
  for (int i = 0; i < n; ++i) {
    FireVolley(boss, {.pattern = 1, .count = 1, .speed = (0.5f * static_cast<float>(i) + 2.0f) * difficultyFactor,
                      .angle = static_cast<float>(first + step * i), .shotType = 30400});
  }
  PlayBossShotSound(55);
  PlayBossShotSound(7);
  StartEnemyAttackPose(boss);
}

// V5 (slow, speeding up) and V6 (fast, slowing): one bullet in layers, its
// direction turning 20 degrees a frame through the window.
void FireStream(EnemyRecord& boss, int phase, float angle, bool fast) {
  const Volley slow{.pattern = 11, .count = 1, .param1 = static_cast<float>(STREAM_LAYERS[difficulty & 3]),
                    .param2 = 0.25f, .speed = 2.0f * difficultyFactor, .angle = angle, .speedAccel = 0.1f,
                    .accelTime = 60, .shotType = 30401};
  Volley v = slow;
  if (fast) {
    v.param2 = 0.05f;
    v.speed = 6.0f * difficultyFactor;
    v.speedAccel = -0.1f;
    v.accelTime = 20;
  }
  FireVolley(boss, v);
  StartEnemyAttackPose(boss);
  if (phase % 4 == 0) PlayBossShotSound(9);
}

bool InWindows(int phase, std::initializer_list<int> starts, int length) {
  for (int s : starts)
    if (phase >= s && phase < s + length) return true;
  return false;
}

void LastThirdStreams(EnemyRecord& boss, int phase) {
  const float slowTurn = static_cast<float>((phase - 500) * 20);
  const float fastTurn = static_cast<float>((phase - 520) * 20);
  if (InWindows(phase, {500, 777}, 18)) FireStream(boss, phase, slowTurn + 720.0f, false);
  if (InWindows(phase, {740}, 18)) FireStream(boss, phase, slowTurn + 730.0f, false);
  if (InWindows(phase, {520, 690, 797}, 18)) FireStream(boss, phase, fastTurn + 730.0f, true);
  if (InWindows(phase, {560, 600, 640, 837, 877}, 18)) FireStream(boss, phase, fastTurn + 720.0f, true);
}

void Flight(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 440) LeapTowardX(boss, lastThird ? 960.0f : 896.0f, 40.0f, -16.0f, 0.4f);
  if (phase == 480) StopAloft(boss, -0.00001f);
  if (!lastThird) {
    FlyLegs(boss, phase, 500, FLIGHT);
    if (IsAnyOf(phase, RISING_FANS)) FireFan(boss, 720, FAN_STEP[difficulty & 3]);
    if (IsAnyOf(phase, FALLING_FANS)) FireFan(boss, 900, -FAN_STEP[difficulty & 3]);
  } else {
    LastThirdStreams(boss, phase);
  }
  if (phase == 989) boss.yAccel = 0.25f;
}

// The sweep's jitter of 0 to 30 degrees, from hashes of the phase.
struct SweepHashes {
  int h1177;
  int h1111;
  int h1111b;
};

SweepHashes HashSweep(int phase) {
  const WrappedInt p = phase;
  const WrappedInt h299 = p * 17 % 299;
  return {((p + (h299 + 7) * (h299 + 17) * (h299 + 11)) % 1177 % 31).value,
          ((p + (h299 + 11) * (h299 + 7) * (h299 + 3) + 1) % 1111 % 31).value,
          (((p + (h299 + 11) * (h299 + 3) * (h299 + 5)) % 1111 + 1) % 31).value};
}

// V8: one bullet of the sweep.
void FireSweepShot(EnemyRecord& boss, int angle) {
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = 5.0f * difficultyFactor, .angle = static_cast<float>(angle),
                    .accelTime = 111110, .shotType = 23401});
}

// The sweep: five windows whose base rises, falls, rises, falls and rises
// again by a degree a frame, drifting the boss a hair left or right. The
// windows share their end phases, where both fire.
void LastThirdSweep(EnemyRecord& boss, int phase) {
  const SweepHashes h = HashSweep(phase);
  const int step = SWEEP_STEP[difficulty & 3];
  if (phase >= 1100 && phase <= 1200 && phase % 2 == 0) {
    boss.xSpeed = -0.00001f;
    FireSweepShot(boss, h.h1177 + (phase - 985) + 720);
    if (difficulty >= 3 && phase % 4 == 0) FireSweepShot(boss, h.h1111 + (phase - 985) + 720);
    StartEnemyAttackPose(boss);
  }
  if (phase >= 1200 && phase <= 1300 && phase % 2 == 0) {
    boss.xSpeed = 0.00001f;
    FireSweepShot(boss, h.h1177 + (1235 - phase) + 720);
    if (difficulty >= 2 && phase % 4 == 0) FireSweepShot(boss, h.h1111b + (1235 - phase) + 720);
    StartEnemyAttackPose(boss);
  }
  if (phase >= 1300 && phase <= 1400 && phase % step == 0) {
    boss.xSpeed = -0.00001f;
    FireSweepShot(boss, h.h1177 + (phase - 1185) + 720);
    StartEnemyAttackPose(boss);
  }
  if (phase >= 1400 && phase <= 1500 && phase % 2 == 0) {
    boss.xSpeed = 0.00001f;
    FireSweepShot(boss, h.h1177 + (1435 - phase) + 720);
    StartEnemyAttackPose(boss);
  }
  if (phase >= 1500 && phase <= 1600 && phase % step == 0) {
    boss.xSpeed = -0.00001f;
    FireSweepShot(boss, h.h1177 + (phase - 1385) + 720);
    StartEnemyAttackPose(boss);
  }
  if (phase >= 1100 && phase <= 1600 && phase % 5 == 0) PlayBossShotSound(6);
}

void Rings(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  boss.edgeRule = 0;
  if (phase == 1060 && boss.header.airborne == 0) LeapTowardX(boss, 960.0f, 30.0f, -14.0f, 0.3f);
  if (phase == 1090) StopAloft(boss, -0.00001f);
  if (!lastThird && phase >= 1100 && phase < 1551) {
    if (phase % 19 < RING_FRAMES[difficulty & 3]) {
      // V7: four bullets turning with the phase.
      FireVolley(boss, {.pattern = 1, .count = 4, .spread = 360.0f, .param1 = 5.0f, .param2 = 0.1f,
                        .speed = 3.0f * difficultyFactor, .angle = static_cast<float>(phase + 39960),
                        .accelTime = 111110, .shotType = 22504});
      StartEnemyAttackPose(boss);
    }
    if (phase % 5 == 0) PlayBossShotSound(0);
  }
  if (lastThird) LastThirdSweep(boss, phase);
  if (phase >= 1740) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline223(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    Hops(boss, phase);
  } else if (phase < 990) {
    Flight(boss, phase, frame.lastThird);
  } else if (phase < 1800) {
    Rings(boss, phase, frame.lastThird);
  }
}
