// Kind 221, the boss of stage 1762, period 1700: hops with single-frame
// volleys, many turned by the side it faces, turning at walls (phases 0 to
// 399); a jump toward the room's middle and rings whose bullets re-fire as
// one bullet each, or in the last third three bursts of four fans whose every
// bullet carries its own re-firing set (400 to 989); sixteen dashes across
// the room at 32 or 64 px a frame, each leaving a trail of turning bullets,
// no longer turned at walls (990 to 1699). It holds on every frame. It spawns
// nothing, so its pattern calls reach itself.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// By difficulty: the rings' step and hash multiplier, the fans' step and
// hash multiplier, and the bullets of one trail frame.
constexpr int RING_STEP[4] = {8, 7, 6, 5};
constexpr int RING_HASH[4] = {17, 17, 17, 11};
constexpr int FAN_STEP[4] = {30, 16, 13, 10};
constexpr int FAN_HASH[4] = {17, 17, 17, 11};
constexpr int TRAIL_BULLETS[4] = {1, 3, 4, 5};

// One single-frame volley of the hops: a value per facing (right, left).
struct Sided {
  float right, left;
  float Of(const EnemyRecord& boss) const { return boss.header.facing != 0 ? right : left; }
};

// V1 and V2: aimed fans.
void FireAimedFan(EnemyRecord& boss, int count, int spread) {
  FireVolley(boss, {.pattern = 2, .count = count, .spread = static_cast<float>(spread),
                    .speed = 7.0f * difficultyFactor, .accelTime = 50, .shotType = 23803});
}

// V3 to V10: one turning bullet.
void FireTurning(EnemyRecord& boss, float speed, Sided angle, Sided turn, int accelTime) {
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = speed * difficultyFactor, .angle = angle.Of(boss),
                    .turn = turn.Of(boss), .accelTime = accelTime, .shotType = 23803});
}

// The volleys 30 frames after a hop's start, one every 10 frames; the
// later ones only at higher difficulties. `at` is the phase of V1.
void HopVolleys(EnemyRecord& boss, int phase, int at) {
  const int d = difficulty;
  const int k = (phase - at) / 10;
  if (phase < at || (phase - at) % 10 != 0 || k > 8) return;
  switch (k) {
    case 0:
      FireAimedFan(boss, 2 * d + 1, 20 * d + 40);
      break;
    case 1:
      FireAimedFan(boss, 2 * d + 3, 20 * d + 60);
      break;
    case 2:
      FireTurning(boss, 7.0f, {720.0f, 900.0f}, {1.5f, -1.5f}, 80);
      break;
    case 3:
      FireTurning(boss, 7.0f, {810.0f, 810.0f}, {-1.5f, 1.5f}, 70);
      break;
    case 4:
      FireTurning(boss, 7.0f, {690.0f, 930.0f}, {2.0f, -2.0f}, 70);
      break;
    case 5:
      if (d < 1) return;
      FireTurning(boss, 7.0f, {822.0f, 798.0f}, {-1.5f, 1.5f}, 70);
      FireTurning(boss, 7.0f, {854.0f, 766.0f}, {-2.0f, 2.0f}, 66);
      break;
    case 6:
      if (d < 2) return;
      FireTurning(boss, 8.0f, {720.0f, 900.0f}, {1.8f, -1.8f}, 80);
      break;
    case 7:
      if (d < 2) return;
      FireTurning(boss, 8.0f, {810.0f, 810.0f}, {-1.8f, 1.8f}, 70);
      break;
    default:
      if (d < 3) return;
      FireTurning(boss, 9.0f, {690.0f, 930.0f}, {2.1f, -2.1f}, 70);
      break;
  }
  StartEnemyAttackPose(boss);
  PlayBossShotSound(42);
}

// A hop at `at`: up from the ground, then the volleys from 30 frames on while
// it sinks slowly, and the fall after the last of them.
void Hop(EnemyRecord& boss, int phase, int at) {
  if (phase == at && boss.header.airborne == 0) {
    boss.yAccel = 0.5f;
    MakeEnemyJump(boss, -17.0f);
  }
  if (phase == at + 30) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
  }
  HopVolleys(boss, phase, at + 30);
  if (phase == at + 110) boss.yAccel = 0.3f;
}

void Hops(EnemyRecord& boss, int phase, bool lastThird) {
  boss.edgeRule = 1;
  if (phase == 28 || phase == 268) boss.xSpeed = 0.0f;
  Hop(boss, phase, 40);
  if (phase == 198) boss.xSpeed = 0.5f * static_cast<float>(difficulty) + 5.0f;
  if (phase == 200 && boss.header.airborne == 0) {
    boss.yAccel = lastThird ? 0.7f : 0.6f;
    MakeEnemyJump(boss, lastThird ? -21.0f : -16.0f);
  }
  if (phase == 230 && lastThird) {
    // V11: a fast aimed fan that slows.
    FireVolley(boss, {.pattern = 2, .count = 2 * difficulty + 1, .spread = static_cast<float>(30 * difficulty + 50),
                      .speed = 12.0f * difficultyFactor, .speedAccel = -0.2f, .accelTime = 60, .shotType = 11300});
    StartEnemyAttackPose(boss);
    PlayBossShotSound(56);
  }
  Hop(boss, phase, 270);
}

// V12 carrying Ea: eight bullets flung out at a hashed speed that, one frame
// later, each re-fire as one bullet toward 4 phase + 900.
void FireRing(EnemyRecord& boss, int phase) {
  SetLastExpiry(ReleasingExpirySet({.kind = 1, .count = 1, .speed = 5.0f * difficultyFactor,
                                    .angle = static_cast<float>(4 * phase + 720), .accelTime = 222222,
                                    .shotType = 11503}));
  const int factor = (WrappedInt(RING_HASH[difficulty & 3]) * phase % 177 * 11 % 59 + 16).value;
  FireVolley(boss, {.pattern = 1, .count = 8, .spread = 360.0f,
                    .speed = static_cast<float>(factor) * difficultyFactor, .angle = 720.0f, .accelTime = 1,
                    .shotType = 11503});
  ExpiryOff();
  StartEnemyAttackPose(boss);
}

// The fans of a burst: where each fan's hash starts (jF), its hash
// polynomial PF(j), its speed factor (a float widened into the product) and
// its speed change.
struct BurstFan {
  int firstHash;
  int (*hash)(int j);
  double speedFactor;
  float speedAccel;
};
const BurstFan BURST_FANS[4] = {
    {11, [](int j) { return (WrappedInt(j) * (j - 4) * (j + 6)).value; }, 1.0, -0.1f},
    {17, [](int j) { return (WrappedInt(j) * (j + 6) * (j - 10)).value; }, static_cast<double>(1.4f), -0.14f},
    {17, [](int j) { return (WrappedInt(j) * (j - 6) * (j + 6)).value; }, static_cast<double>(1.8f), -0.17999999f},
    {11, [](int j) { return (WrappedInt(j) * (j - 4) * (j + 18)).value; }, static_cast<double>(0.7f), -0.07f},
};

// The angle of the set bullet n of a fan carries: 620 to 640, hashed.
float BurstExpiryAngle(int phase, const BurstFan& fan, int n) {
  const WrappedInt h = (WrappedInt(FAN_HASH[difficulty & 3]) * phase + fan.hash(fan.firstHash + n)) % 1177 % 201;
  return static_cast<float>(h.value) / 10.0f + 620.0f;
}

// Four fans of single bullets from 830 in steps of d; each bullet gets its
// own set (Eb), so that at its age 60 it re-fires as one bullet that starts
// still at the set's angle + 180 and speeds up by 0.05 a frame for 70 frames.
void FireFanBurst(EnemyRecord& boss, int phase) {
  const int step = FAN_STEP[difficulty & 3];
  for (const BurstFan& fan : BURST_FANS) {
    // 6 df times the fan's factor, the product worked wider and stored as a
    // float (for the first fan, factor 1, that is the float 6 df itself).
    const float speed = static_cast<float>(6.0 * static_cast<double>(difficultyFactor) * fan.speedFactor);
    for (int n = 0; step * n <= 320; ++n) {
      SetLastExpiry(ReleasingExpirySet({.kind = 1, .count = 1, .angle = BurstExpiryAngle(phase, fan, n),
                                        .speedAccel = 0.05f, .accelTime = 70, .shotType = 11503}));
      FireVolley(boss, {.pattern = 1, .count = 1, .speed = speed, .angle = static_cast<float>(830 + step * n),
                        .speedAccel = fan.speedAccel, .accelTime = 60, .shotType = 11503});
      ExpiryOff();
    }
  }
  StartEnemyAttackPose(boss);
  PlayBossShotSound(9);
}

void Bursts(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 440) {
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (JumpFromGround(boss, lastThird ? -14.0f : -15.0f)) boss.yAccel = lastThird ? 0.35f : 0.375f;
  }
  if (phase == 480) StopAloft(boss, 0.00001f);
  if (!lastThird && phase >= 500 && phase < 920) {
    if (phase % RING_STEP[difficulty & 3] == 0) FireRing(boss, phase);
    if (phase % 10 == 0) PlayBossShotSound(42);
  }
  if (lastThird && (phase == 500 || phase == 670 || phase == 840)) FireFanBurst(boss, phase);
  if (phase == 989) boss.yAccel = 0.25f;
}

// The dashes: from each start the boss flies at (vx, vy) until its stop.
struct Dash {
  int start;
  float vy, vx;
  int stop;
};
constexpr Dash DASHES[16] = {
    {1110, 3.0f, 32.0f, 1130},   {1150, 1.0f, -32.0f, 1170},  {1190, -1.0f, 32.0f, 1210},
    {1230, 2.0f, -32.0f, 1250},  {1260, -2.0f, 32.0f, 1280},  {1290, -2.0f, -32.0f, 1310},
    {1320, 5.0f, 32.0f, 1340},   {1350, -4.0f, -32.0f, 1370}, {1380, -1.0f, 64.0f, 1390},
    {1400, 5.0f, -64.0f, 1410},  {1420, -4.0f, 64.0f, 1430},  {1440, 5.0f, -64.0f, 1450},
    {1460, -3.0f, 64.0f, 1470},  {1480, -2.0f, -64.0f, 1490}, {1500, 5.0f, 64.0f, 1510},
    {1520, -4.0f, -64.0f, 1530},
};

// The trail of a dash frame: nb bullets at hashed points of the 128 px
// square around the muzzle, turning one way (V17, toward 635) or the other
// (V18, toward 625).
void FireTrail(EnemyRecord& boss, int phase, float angle, float turn) {
  const WrappedInt h = WrappedInt(7) * phase * phase;
  for (int i = 0; i < TRAIL_BULLETS[difficulty & 3]; ++i) {
    const int dx = ((h + 77 * i) % 1177 % 128 - 64).value;
    const int dy = ((h + 99 * i) % 1217 % 128 - 64).value;
    FireVolleyFrom(boss, static_cast<float>(dx) + boss.muzzleX, static_cast<float>(dy) + boss.muzzleY,
                   {.pattern = 1, .count = 1, .speed = 4.0f * difficultyFactor, .angle = angle, .turn = turn,
                    .accelTime = 40, .shotType = 22500});
  }
}

void Dashes(EnemyRecord& boss, int phase) {
  for (const Dash& d : DASHES) {
    if (phase == d.start) {
      boss.ySpeed = d.vy;
      boss.yAccel = 0.0f;
      boss.xSpeed = d.vx;
      PlayBossShotSound(29);
      PlayBossShotSound(56);
    }
    if (phase == d.stop) {
      boss.ySpeed = 0.0f;
      boss.yAccel = 0.0f;
      boss.xSpeed = 0.0f;
    }
    if (phase < d.start || phase >= d.stop) continue;
    // Trails every third frame while the 32 px dashes last, every second
    // while the 64 px ones do; rightward dashes leave V17, leftward V18.
    const bool fast = d.start >= 1380;
    if (phase % (fast ? 2 : 3) != 0) continue;
    if (d.vx > 0.0f) {
      FireTrail(boss, phase, 635.0f, 4.0f);
    } else {
      FireTrail(boss, phase, 625.0f, -4.0f);
    }
  }
}

void DashSegment(EnemyRecord& boss, int phase, bool lastThird) {
  boss.edgeRule = 0;
  if (phase == 1060) LeapFromGround(boss, 640.0f, 30.0f, -15.0f, 0.3f);
  if (phase == 1090) StopAloft(boss, 0.0f);
  // Up to the last dash's stop at 1530 itself, which ends its flight.
  if (phase >= 1110 && phase <= 1530) Dashes(boss, phase);
  if (phase == 1640 && !lastThird) boss.yAccel = 0.3f;
  if (phase == 1660 && lastThird) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline221(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  Hold(boss);
  if (phase < 400) {
    Hops(boss, phase, frame.lastThird);
  } else if (phase < 990) {
    Bursts(boss, phase, frame.lastThird);
  } else {
    DashSegment(boss, phase, frame.lastThird);
  }
}
