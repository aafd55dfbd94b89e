// Kind 210, the boss of stage 91, period 1100: three hops with fans of single
// bullets (phases 0 to 299), two jumps with aimed columns (300 to 499), a
// long hold broken by two high jumps, each followed by an aimed laser fan or,
// in the last third, by counter-turning rings (500 to 909), and three short
// jumps (909 to 1099). It spawns nothing, so its pattern calls reach itself.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// The step between the bullets of a fan, by difficulty.
constexpr int FAN_STEP[4] = {36, 20, 18, 15};

float WalkSpeed(bool lastThird) { return 0.5f * hardLevel + (lastThird ? 4.0f : 2.0f); }

// V1: one bullet of a fan; its accelerations are read from the boss's pattern.
void FireFanBullet(EnemyRecord& boss, float angle, float speed, int shotType) {
  const ShotPattern& p = boss.shotPattern;
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = speed, .angle = angle, .xAccel = p.xAccel[0],
                    .yAccel = p.yAccel[0], .turn = p.angularVel[0], .accelTime = 20, .shotType = shotType});
}

// A fan's k-th speed: base + 0.3 k, the base scaled by df from difficulty 2,
// worked in double from the floats.
float FanSpeed(float base, int k) {
  const double b = difficulty >= 2 ? static_cast<double>(base) * static_cast<double>(difficultyFactor)
                                   : static_cast<double>(base);
  return static_cast<float>(b + static_cast<double>(0.3f) * k);
}

// F64: forward, from 210 toward 45 degrees.
void FireForwardFan(EnemyRecord& boss) {
  const int s = FAN_STEP[difficulty & 3];
  for (int k = 0; -30 + s * k < 150; ++k)
    FireFanBullet(boss, static_cast<float>(210 - s * k), FanSpeed(3.4f, k), 24600);
}

// F99: rising, from 60 upward to at most 225 degrees.
void FireRisingFan(EnemyRecord& boss) {
  const int s = FAN_STEP[difficulty & 3];
  for (int k = 0; 120 - s * k > -60; ++k)
    FireFanBullet(boss, static_cast<float>(60 + s * k), FanSpeed(2.8f, k), 24601);
}

// V2: an aimed column of difficulty + 3 layers, each a tenth slower.
void FireColumn(EnemyRecord& boss) {
  const ShotPattern& p = boss.shotPattern;
  FireVolley(boss, {.pattern = 12, .count = 1, .spread = 12.0f, .param1 = static_cast<float>(difficulty + 3),
                    .param2 = 0.1f, .speed = 4.0f, .angle = p.angleDeg[0], .xAccel = p.xAccel[0],
                    .yAccel = p.yAccel[0], .turn = p.angularVel[0], .accelTime = 20, .shotType = 24603});
  PlayBossShotSound(31);
}

// V3: a turning ring.
void FireRing(EnemyRecord& boss, int count, float turn) {
  FireVolley(boss, {.pattern = 1, .count = count, .spread = 360.0f, .speed = 3.0f * difficultyFactor,
                    .angle = boss.shotPattern.angleDeg[0], .speedAccel = 0.03f, .turn = turn, .accelTime = 40,
                    .shotType = 22500, .damage = 40});
}

// V3 and V3 turning the other way.
void FireRingPair(EnemyRecord& boss, int count) {
  FireRing(boss, count, 5.0f);
  FireRing(boss, count, -5.0f);
  PlayBossShotSound(9);
}

// V4: lasers aimed at the target player (from the boss's centre).
void FireLaserFan(EnemyRecord& boss, float spread) {
  FireVolley(boss, {.pattern = 2, .count = 2 * static_cast<int>(hardLevel) + 1, .spread = spread,
                    .angle = boss.shotPattern.angleDeg[0], .accelTime = 64, .shotType = 34700, .damage = 40});
}

// The high jump's landing aloft at q (590 or 790) and what it fires then and
// 10, 20 and 40 frames later.
void HighJumpVolleys(EnemyRecord& boss, int phase, int q, bool lastThird) {
  if (phase == q) {
    boss.ySpeed = 0.0f;
    boss.yAccel = 0.0f;
    boss.xSpeed = 0.0f;
    if (!lastThird) {
      FireLaserFan(boss, 120.0f);
    } else {
      FireRingPair(boss, 2 * difficulty + 14);
      if (difficulty >= 2) FireLaserFan(boss, 180.0f);
    }
  }
  if ((phase == q + 10 || phase == q + 20) && !lastThird) FireLaserFan(boss, 120.0f);
  if (phase == q + 20 && lastThird && difficulty >= 3) FireRingPair(boss, 2 * difficulty + 8);
  if (phase == q + 40 && lastThird && difficulty >= 2) FireRingPair(boss, 2 * difficulty + 7);
}

void Hops(EnemyRecord& boss, int phase, bool lastThird) {
  const bool ground = boss.header.airborne == 0;
  if (phase % 100 < 40) {
    if (ground) boss.xSpeed = WalkSpeed(lastThird);
    Hold(boss);
  } else {
    Free(boss);
  }
  if (phase == 10) {
    boss.xSpeed = WalkSpeed(lastThird);
    SetLastExpiry(STEADY_EXPIRY_SET);
  }
  if (phase % 100 == 40 && ground) {
    // The middle hop goes forward at the walking speed; the others straight up.
    if (phase < 100 || phase >= 200) boss.xSpeed = 0.0f;
    MakeEnemyJump(boss, -10.4f);
  }
  if (phase % 100 == 64) {
    PlayBossShotSound(30);
    FireForwardFan(boss);
  }
  if (phase % 100 == 99) {
    PlayBossShotSound(30);
    FireRisingFan(boss);
  }
}

void Columns(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase < 445) {
    Hold(boss);
    SetLastExpiry(PLAIN_EXPIRY_SET);
  }
  if (phase == 370) {
    boss.xSpeed = 0.0f;
    JumpFromGround(boss, -6.0f);
  }
  if (phase == 385 || ((phase == 388 || phase == 391) && lastThird)) FireColumn(boss);
  if (phase == 428) boss.xSpeed = 0.5f * hardLevel + 2.0f;
  if (phase >= 445) Free(boss);
  if (phase == 450) {
    Hold(boss);
    JumpFromGround(boss, -7.0f);
  }
  if (phase == 464 || ((phase == 467 || phase == 470) && lastThird)) FireColumn(boss);
}

void HighJumps(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 514 || phase == 758) boss.xSpeed = 0.5f * hardLevel + 2.0f;
  if (phase == 560 || phase == 760) JumpFromGround(boss, -13.0f);
  HighJumpVolleys(boss, phase, 590, lastThird);
  if (phase == 709) boss.yAccel = 0.25f;
  HighJumpVolleys(boss, phase, 790, lastThird);
}

void ShortJumps(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 909) {
    boss.yAccel = 0.25f;
    if (!lastThird) {
      boss.xSpeed = 0.5f * hardLevel + 2.0f;
    } else {
      boss.xSpeed = difficulty == 0 ? 3.0f : 0.5f * hardLevel + 4.0f;
    }
  }
  const bool holds = phase < 930 || (phase >= 990 && phase < 1030) || phase >= 1080;
  if (holds) {
    Hold(boss);
  } else {
    Free(boss);
  }
  if (phase == 960 || phase == 995 || phase == 1050) JumpFromGround(boss, -6.0f);
}

}  // namespace

void RunTimeline210(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) {
    Hops(boss, phase, frame.lastThird);
  } else if (phase < 500) {
    Columns(boss, phase, frame.lastThird);
  } else {
    // Phase 909 belongs to both windows: the long hold's rows run first.
    if (phase <= 909) HighJumps(boss, phase, frame.lastThird);
    if (phase >= 909) ShortJumps(boss, phase, frame.lastThird);
  }
}
