// Kind 33, the boss of stage 671, period 1320: two hops with aimed volleys of
// five parallel bullets on fixed frames, more of them the higher the
// difficulty (phases 0 to 299); two jumps into hovers, each with an aimed
// fan at its start and a hundred frames later, and in the last third slow
// shots first (300 to 909); a jump into a last hover with aimed layered
// columns, or in the last third two sweeps of rings (909 to 1319). The boss
// frame puts the steady set back on the boss's pattern every frame, so its
// bullets never split.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// The aimed fans' bullets by difficulty: at a hover's start and 100 later.
constexpr int FAN_AT_START[4] = {1, 3, 3, 4};
constexpr int FAN_LATER[4] = {2, 3, 4, 4};

// V1: one aimed bullet in five parallel rows 14 px apart; pose; sound.
void FireRows(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 32, .count = 1, .spread = 90.0f, .param1 = 5.0f, .param2 = 14.0f,
                    .speed = 9.0f * difficultyFactor, .angle = boss.shotPattern.angleDeg[0], .speedAccel = -0.1f,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 40, .shotType = 23403, .kind = 0});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(6);
}

// V2: a slow shot that speeds up, up and forward (269.6) or, above 360,
// to the right whatever the facing.
void FireSlowShot(EnemyRecord& boss, float angle) {
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = 4.0f * difficultyFactor, .angle = angle, .speedAccel = 0.1f,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 210, .shotType = 23503, .damage = 40});
}

// V3: an aimed fan; pose; sound.
void FireAimedFan(EnemyRecord& boss, int count) {
  FireVolley(boss, {.pattern = 2, .count = count, .spread = 60.0f, .speed = 8.0f * difficultyFactor,
                    .angle = boss.shotPattern.angleDeg[0], .speedAccel = -0.1f,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 40, .shotType = 23503, .damage = 40});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(6);
}

// V4: a ring in two layers at an absolute angle; sound; pose.
void FireSweepRing(EnemyRecord& boss, int angle) {
  FireVolley(boss, {.pattern = 11, .count = 5, .spread = 360.0f, .param1 = 2.0f, .param2 = 0.1f,
                    .speed = 7.0f * difficultyFactor, .angle = static_cast<float>(angle), .speedAccel = -0.1f,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 40, .shotType = 23402, .damage = 40});
  PlayBossShotSound(54);
  StartEnemyAttackPose(boss);
}

// V5: an aimed column of layered bullets; pose; sound.
void FireAimedColumns(EnemyRecord& boss) {
  const bool easy = difficulty == 0;
  FireVolley(boss, {.pattern = 12, .count = easy ? 2 : 4, .spread = 6.0f, .param1 = easy ? 2.0f : 3.0f,
                    .param2 = 0.1f, .speed = 8.0f * difficultyFactor, .angle = boss.shotPattern.angleDeg[0],
                    .speedAccel = -0.1f, .yAccel = boss.shotPattern.yAccel[0], .accelTime = 40,
                    .shotType = 23403, .kind = 0});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(6);
}

// The frames of the hops' V1, by the difficulty from which they fire.
bool RowsFireAt(int phase) {
  switch (phase) {
    case 65:
    case 85:
    case 235:
      return true;
    case 105:
    case 150:
    case 205:
    case 299:
      return difficulty >= 1;
    case 125:
    case 265:
      return difficulty >= 2;
    case 45:
    case 185:
      return difficulty >= 3;
    default:
      return false;
  }
}

void Hops(EnemyRecord& boss, int phase) {
  const bool ground = boss.header.airborne == 0;
  if (phase == 4) boss.xSpeed = 0.0f;
  if (phase == 28 && ground) boss.xSpeed = 0.0f;
  if (phase == 178 && ground) boss.xSpeed = hardLevel * 0.5f + 5.0f;
  Hold(boss);
  if (phase == 30 && ground) {
    boss.xSpeed = 0.0f;
    MakeEnemyJump(boss, -14.1f);
  }
  if (phase == 180 && ground) MakeEnemyJump(boss, -14.1f);
  if (phase == 65) StopAloft(boss);
  if (phase == 105) boss.yAccel = 0.4f;
  if (RowsFireAt(phase)) FireRows(boss);
}

// The hover from q (390 or 690): an aimed fan at its start and 100 frames
// later; the fall from q + 170.
void HoverFans(EnemyRecord& boss, int phase, int q) {
  if (phase == q) FireAimedFan(boss, FAN_AT_START[difficulty & 3]);
  if (phase == q + 100) FireAimedFan(boss, FAN_LATER[difficulty & 3]);
  if (phase == q + 170) boss.yAccel = 0.4f;
}

void Hovers(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 334) boss.xSpeed = hardLevel * 0.5f + 2.0f;
  if (phase == 360) JumpFromGround(boss, -14.0f);
  if (phase == 390) {
    StopAloft(boss);
    if (lastThird) FireSlowShot(boss, 269.6f);
    if (lastThird && difficulty >= 2) FireSlowShot(boss, 360.3f);
  }
  HoverFans(boss, phase, 390);
  if (phase == 658) {
    boss.xSpeed = hardLevel * 0.5f + 4.0f;
    Hold(boss);
  }
  if (phase == 660) JumpFromGround(boss, -14.0f);
  if (phase == 690) StopAloft(boss);
  HoverFans(boss, phase, 690);
}

// The last hover's volleys from phase 1000: two sweeps of rings 7 frames
// apart (14 at difficulty 0) in the last third, the first turning down and
// the second back up; else aimed columns at 1100 and 1170, and at 1030 too
// from difficulty 1.
void LastHoverVolleys(EnemyRecord& boss, int phase, bool lastThird) {
  const int step = difficulty == 0 ? 14 : 7;
  if (lastThird) {
    if (phase < 1030 && phase % step == 0) FireSweepRing(boss, (phase - 1000) * 2 + 370);
    if (phase >= 1090 && phase < 1120 && phase % step == 0) FireSweepRing(boss, (1125 - phase) * 2 + 370);
  } else if (phase == 1100 || phase == 1170 || (phase == 1030 && difficulty >= 1)) {
    FireAimedColumns(boss);
  }
}

void LastHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 958) boss.xSpeed = hardLevel * 0.5f + 4.0f;
  if (phase == 960) JumpFromGround(boss, -14.0f);
  if (phase == 990) StopAloft(boss);
  if (phase >= 1000) LastHoverVolleys(boss, phase, lastThird);
  if (phase == 1260) boss.yAccel = 0.4f;
}

}  // namespace

void RunTimeline33(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) {
    Hops(boss, phase);
  } else {
    // Phase 909 belongs to both windows: the hovers' rows run first.
    if (phase <= 909) Hovers(boss, phase, frame.lastThird);
    if (phase >= 909) LastHover(boss, phase, frame.lastThird);
  }
}
