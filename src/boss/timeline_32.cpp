// Kind 32, the boss of stage 401, period 1320: two hops, each stopping in
// the air for three turning bursts at random angles and a slow fall, with
// bursts that split on each fall in the last third (phases 0 to 299); two
// jumps into hovers with turning four-way lasers and dense aimed rings
// (300 to 909); a jump into a last hover with splitting bursts every 10
// frames, or turning rings in the last third, and the fall (909 to 1319).
// The boss frame puts the steady set back on the boss's pattern every
// frame, so a splitting set covers only the volley fired right after it.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// -0.066667 as written, not -1/15.
constexpr float BURST_SPEED_ACCEL = -0.066667f;

float HopSpeed(bool lastThird) { return hardLevel * 0.5f + (lastThird ? 4.0f : 2.0f); }

// E1: the steady set whose bursts split, each bullet into one random shot
// upward when its 60 frames run out.
ExpirySet SplittingSet() {
  ExpirySet e = STEADY_EXPIRY_SET;
  e.expiryKind = 3;
  e.expirySpread = 280.0f;
  e.expirySpeed = difficultyFactor;
  e.expiryAngle = -90.0f;
  e.expirySpeedAccel = 0.06f;
  e.expiryAccelTime = 30;
  e.expiryShotType = 11502;
  return e;
}

// E1, a downward random burst (V1, or V9 of the last hover), E0.
void FireSplittingBurst(EnemyRecord& boss, int count) {
  SetLastExpiry(SplittingSet());
  FireVolley(boss, {.pattern = 3, .count = count, .spread = 180.0f, .speed = 4.0f * difficultyFactor,
                    .angle = 90.0f, .speedAccel = BURST_SPEED_ACCEL, .yAccel = boss.shotPattern.yAccel[0],
                    .accelTime = 60, .shotType = 11502});
  PlayBossShotSound(54);
  SetLastExpiry(STEADY_EXPIRY_SET);
}

// V2, V3, V4: aimed random bursts over the full circle that turn.
void FireTurningBurst(EnemyRecord& boss, float speed, float speedAccel, float turn) {
  FireVolley(boss, {.pattern = 4, .count = 2 * difficulty + 10, .spread = 360.0f, .speed = speed * difficultyFactor,
                    .angle = boss.shotPattern.angleDeg[0], .speedAccel = speedAccel,
                    .yAccel = boss.shotPattern.yAccel[0], .turn = turn, .accelTime = 30, .shotType = 22800,
                    .kind = 2});
  PlayBossShotSound(27);
}

// V5: four lasers that turn by t degrees a frame.
void FireLaserCross(EnemyRecord& boss, bool lastThird, float sign) {
  const float t = difficulty >= 1 ? 0.4f : (lastThird ? 0.3f : 0.2f);
  FireVolley(boss, {.pattern = 1, .count = 4, .spread = 360.0f, .turn = sign * t, .accelTime = 256,
                    .shotType = lastThird ? 34703 : 34700, .damage = 40});
}

// V6: a dense aimed ring in two or four layers.
void FireDenseRing(EnemyRecord& boss, int shotType) {
  const bool easy = difficulty == 0;
  FireVolley(boss, {.pattern = 12, .count = easy ? 17 : 2 * static_cast<int>(hardLevel) + 19, .spread = 360.0f,
                    .param1 = easy ? 2.0f : 4.0f, .param2 = 0.1f, .speed = 5.0f,
                    .angle = boss.shotPattern.angleDeg[0], .speedAccel = -0.0f,
                    .yAccel = boss.shotPattern.yAccel[0], .shotType = shotType});
  PlayBossShotSound(11);
}

// V7 and V8: slow rings in two layers, turning either way.
void FireSlowRing(EnemyRecord& boss, float turn, int shotType) {
  FireVolley(boss, {.pattern = 11, .count = difficulty == 0 ? 13 : static_cast<int>(hardLevel) + 17,
                    .spread = 360.0f, .param1 = 2.0f, .param2 = 0.3f, .speed = 2.0f * difficultyFactor,
                    .speedAccel = 0.03f, .yAccel = boss.shotPattern.yAccel[0], .turn = turn, .accelTime = 50,
                    .shotType = shotType});
  PlayBossShotSound(55);
}

void Hops(EnemyRecord& boss, int phase, bool lastThird) {
  const bool ground = boss.header.airborne == 0;
  if (phase == 4) boss.xSpeed = 0.0f;
  if ((phase == 28 || phase == 178) && ground) boss.xSpeed = HopSpeed(lastThird);
  Hold(boss);
  if (phase == 30 && ground) {
    boss.xSpeed = 0.0f;
    MakeEnemyJump(boss, -11.4f);
  }
  if (phase == 180 && ground) MakeEnemyJump(boss, -11.4f);
  if (phase == 77 || phase == 227) StopAloft(boss);
  if (phase == 130 || phase == 280) boss.yAccel = 0.25f;
  // On each fall, in the last third: three bursts that split.
  const int fall = phase < 150 ? phase - 120 : phase - 270;
  if (lastThird && (fall == 0 || fall == 10 || fall == 20)) FireSplittingBurst(boss, 2 * difficulty + 3);
  // The triple of turning bursts 3, 13 and 23 frames after the stop.
  const int burst = phase < 150 ? phase - 80 : phase - 230;
  if (burst == 0 && difficulty >= 1) FireTurningBurst(boss, 8.0f, -0.15f, 6.0f);
  if (burst == 10) FireTurningBurst(boss, 6.0f, -0.09f, -5.5f);
  if (burst == 20) FireTurningBurst(boss, 4.0f, -0.034f, 5.0f);
}

// The hover from q (390 or 690): lasers turning one way at q and back 60
// frames later (the second hover starts the other way), then three dense
// rings 30 frames apart, or five 20 apart in the last third.
void HoverVolleys(EnemyRecord& boss, int phase, int q, bool lastThird) {
  const float sign = q == 390 ? 1.0f : -1.0f;
  if (phase == q) FireLaserCross(boss, lastThird, sign);
  if (phase == q + 60) FireLaserCross(boss, lastThird, -sign);
  const int r = phase - (q + 120);
  if (!lastThird && (r == 0 || r == 30 || r == 60)) FireDenseRing(boss, 11503);
  if (lastThird && r >= 0 && r <= 80 && r % 20 == 0) FireDenseRing(boss, 11500);
}

void Hovers(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 334) boss.xSpeed = hardLevel * 0.5f + 2.0f;
  if (phase == 360) JumpFromGround(boss, -13.0f);
  if (phase == 390) StopAloft(boss);
  HoverVolleys(boss, phase, 390, lastThird);
  if (phase == 609) boss.yAccel = 0.25f;
  if (phase == 658) {
    boss.xSpeed = hardLevel * 0.5f + 2.0f;
    Hold(boss);
  }
  if (phase == 660) JumpFromGround(boss, -13.0f);
  if (phase == 690) StopAloft(boss);
  HoverVolleys(boss, phase, 690, lastThird);
  if (phase == 909) boss.yAccel = 0.25f;
}

void LastHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 958) boss.xSpeed = hardLevel * 0.5f + 2.0f;
  if (phase == 960) JumpFromGround(boss, -13.0f);
  if (phase == 990) StopAloft(boss);
  if (phase >= 990) {
    if (!lastThird && phase < 1161 && phase % 10 == 0) FireSplittingBurst(boss, difficulty + 4);
    if (lastThird && phase < 1201 && phase % 40 == 0) FireSlowRing(boss, 2.0f, 11502);
    if (lastThird && phase < 1201 && phase % 40 == 20) FireSlowRing(boss, -2.0f, 11501);
  }
  if (phase == 1240) boss.yAccel = 0.25f;
}

}  // namespace

void RunTimeline32(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) {
    Hops(boss, phase, frame.lastThird);
  } else {
    // Phase 909 belongs to both windows: the hovers' rows run first.
    if (phase <= 909) Hovers(boss, phase, frame.lastThird);
    if (phase >= 909) LastHover(boss, phase, frame.lastThird);
  }
}
