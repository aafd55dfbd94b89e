// Kind 213 while the variant flag is set, the boss of stage 1001, period
// 1850: two leaps that turn into slow descents with two-layer rings at
// hashed angles (phases 0 to 399); a jump toward the middle and a hover of
// eight drifting moves, with counter-turning fans, or falling columns in the
// last third (400 to 989); a second jump toward the middle and a hover with
// three bursts of 93 single shots, each shot carrying its own expiry set,
// or shots streaming in from the four edges in the last third (990 to 1799);
// nothing in 1800 to 1849. The boss is its room's only enemy, so the expiry
// calls of the bursts set its own pattern.
#include "boss/boss_timelines.h"
#include "boss/timeline_213_moves.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// The rings' hashed angle: q (q + 3) + 720 with q a hash of the phase below
// 1177. From 1000000 on it asks the bullets for a pseudo-random direction.
float RingAngle(int phase) {
  const WrappedInt q = (WrappedInt(phase) / 7 + 7) * (WrappedInt(phase) / 3 + 3) % 1177;
  return static_cast<float>((q * (q + 3) + 720).value);
}

// V1: a ring of 23 in two layers.
void FireHashedRing(EnemyRecord& boss, int phase) {
  FireVolley(boss, {.pattern = 11, .count = 23, .spread = 360.0f, .param1 = 2.0f, .param2 = 0.4f,
                    .speed = 5.0f * difficultyFactor, .angle = RingAngle(phase), .shotType = 22504});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(9);
}

void HashedRings(EnemyRecord& boss, int phase) {
  if (phase >= 70 && phase < 150 && phase % 10 == 0) FireHashedRing(boss, phase);
  if (phase >= 229 && phase < 380 && phase % 13 == 0) FireHashedRing(boss, phase);
}

// The drift's moves: start, vy, vx.
constexpr Kind213Move MOVES[KIND_213_MOVE_COUNT] = {
    {500, 1.0f, -2.5f}, {550, -1.0f, 1.5f}, {600, -1.0f, 2.5f}, {650, 2.0f, -1.5f},
    {700, -2.0f, 1.0f}, {750, 1.0f, -2.0f}, {800, -2.0f, 1.0f}, {850, 1.5f, 0.5f}};

// V5 to V7: parallel rows of bullets that start at rest 64 px above the
// given point and speed up straight down.
void FireColumns(EnemyRecord& boss, float x, float y, int count, float spread, float rows, float gap,
                 float speedAccel) {
  FireVolleyFrom(boss, x, y - 64.0f, {.pattern = 31, .count = count, .spread = spread, .param1 = rows,
                                      .param2 = gap, .speed = difficultyFactor * 0.0f, .angle = 810.0f,
                                      .speedAccel = speedAccel, .accelTime = 40, .shotType = 25100});
}

// V2 to V4: a fan from the centre at an absolute angle whose bullets turn.
void FireTurningFan(EnemyRecord& boss, int count, float angle, float turn) {
  FireVolleyFrom(boss, boss.header.x, boss.header.y,
                 {.pattern = 1, .count = count, .spread = 180.0f, .speed = 5.0f * difficultyFactor, .angle = angle,
                  .speedAccel = -0.05f, .turn = turn, .accelTime = 40, .shotType = 30403});
}

void DriftVolleys(EnemyRecord& boss, int phase, bool lastThird) {
  const float x = boss.header.x;
  const float y = boss.header.y;
  if (lastThird) {
    if (phase < 480 || phase >= 960) return;
    if (phase % 100 == 70) {
      FireColumns(boss, x, y, 1, 180.0f, 20.0f, 42.0f, 0.2f);
      StartEnemyAttackPose(boss);
      PlayBossShotSound(55);
    }
    if (phase % 200 == 99) {
      // Near the view's two sides.
      FireColumns(boss, 672.0f, y, 2, 90.0f, 7.0f, 70.0f, 0.15f);
      FireColumns(boss, 1248.0f, y, 2, 90.0f, 7.0f, 70.0f, 0.15f);
      StartEnemyAttackPose(boss);
      PlayBossShotSound(55);
    }
    if (phase % 200 == 199) {
      FireColumns(boss, x, y, 2, 60.0f, 7.0f, 70.0f, 0.15f);
      StartEnemyAttackPose(boss);
      PlayBossShotSound(55);
    }
    return;
  }
  if (phase < 490 || phase >= 960) return;
  // Two fans, rightward and leftward, turning toward each other; the second
  // has one bullet less on the 40s.
  const int second = phase % 100 == 90 ? 13 : phase % 100 == 40 ? 12 : 0;
  if (second != 0) {
    FireTurningFan(boss, 13, 720.0f, 2.0f);
    FireTurningFan(boss, second, 900.0f, -2.0f);
    StartEnemyAttackPose(boss);
    PlayBossShotSound(42);
    PlayBossShotSound(42);
  }
}

// V8 to V11: one shot in from each edge of the view; t moves the vertical
// pair along, u the horizontal pair.
void FireEdgeShots(EnemyRecord& boss, int phase) {
  const float t = static_cast<float>(((WrappedInt(phase) * 4 - 4400) % 640).value);
  const float u = static_cast<float>(((WrappedInt(phase) * 3 - 3300) % 480).value);
  const Volley shot = {.pattern = 1, .count = 1, .spread = 1.0f, .speed = 4.0f * difficultyFactor,
                       .shotType = 36400};
  Volley up = shot;
  up.angle = 630.0f;
  Volley down = shot;
  down.angle = 810.0f;
  Volley left = shot;
  left.angle = 540.0f;
  Volley right = shot;
  right.angle = 720.0f;
  FireVolleyFrom(boss, 670.0f + t, 490.0f, up);
  FireVolleyFrom(boss, 1250.0f - t, -10.0f, down);
  FireVolleyFrom(boss, 1280.0f, 480.0f - u, left);
  FireVolleyFrom(boss, 640.0f, u, right);
  PlayBossShotSound(30);
}

// What one shot of a burst releases when its accelTime runs out: one bullet
// of the shot's own type, at rest at the angle h + 180, that speeds up and
// turns.
ExpirySet BurstShotSet(int h, float turn, int shotType) {
  return {.patternKind = 1, .count = 4, .spread = 360.0f, .onFrames = 60, .cycle = 100, .period2 = 10,
          .cycle2 = 20, .interval = 2, .speed = 4.0f, .spin = 3.0f, .firstFrame = 200, .expiryKind = 1,
          .expiryCount = 1, .expirySpread = 1.0f, .expiryCycle = 100, .expiryAngle = static_cast<float>(h + 180),
          .expirySpeedAccel = 0.025f, .expiryAngularVel = turn, .expiryAccelTime = 100,
          .expiryShotType = shotType};
}

// V12 and V13: one shot at the hashed angle h and speed s, slowing to rest
// over its 60 frames, its expiry set given just before it and cleared after.
void FireBurstShot(EnemyRecord& boss, int h, float s, float turn, int shotType) {
  SetLastExpiry(BurstShotSet(h, turn, shotType));
  FireVolley(boss, {.pattern = 1, .count = 1, .spread = 1.0f, .speed = s * difficultyFactor,
                    .angle = static_cast<float>(h), .speedAccel = -s / 60.0f, .accelTime = 60,
                    .shotType = shotType});
}

// 46 shots whose releases turn one way, then 47 whose releases turn the
// other, all in one frame.
void Burst(EnemyRecord& boss, int phase) {
  const WrappedInt p = phase;
  for (int r = 17; r <= 62; ++r) {
    const WrappedInt rr = r;
    const int h = ((rr * ((rr - 12) * (rr - 15) + 1) + (p / 3 + 6) * (p / 2 + 3) * (rr - 6) - 17) % 1577).value;
    const float s = static_cast<float>(h % 104) / 10.0f + 4.5f;
    FireBurstShot(boss, h, s, 1.5f, 23400);
    PlayBossShotSound(30);
    ExpiryOff();
  }
  for (int r = 0; r <= 46; ++r) {
    const int h = ((r + p + (p / 5 + 3) * (p / 2 + 6) * (r + 7)) % 1711).value;
    const float s = static_cast<float>(h % 105) / 10.0f + 4.5f;
    FireBurstShot(boss, h, s, -1.5f, 23403);
    ExpiryOff();
  }
  StartEnemyAttackPose(boss);
  PlayBossShotSound(39);
  PlayBossShotSound(39);
}

void SecondHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  MoveKind213SecondJump(boss, phase);
  if (lastThird) {
    if (phase >= 1100 && phase < 1630 && phase % 10 == 0) FireEdgeShots(boss, phase);
  } else if (phase == 1121 || phase == 1323 || phase == 1500) {
    Burst(boss, phase);
  }
  // The descent: later in the last third.
  if (phase == (lastThird ? 1790 : 1700)) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline213Variant(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    MoveKind213Leaps(boss, phase);
    HashedRings(boss, phase);
  } else if (phase < 990) {
    MoveKind213Drift(boss, phase, MOVES);
    DriftVolleys(boss, phase, frame.lastThird);
  } else if (phase < 1800) {
    SecondHover(boss, phase, frame.lastThird);
  }
}
