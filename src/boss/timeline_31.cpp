// Kind 31, the boss of stage 301, period 1100: two hops with fans of
// one-direction volleys, or a layered ring in the last third (phases 0 to
// 299); a stand and two jumps (300 to 499); two jumps into hovers with
// upward bursts and volleys that split, or in the last third a hundred frames
// of random shots each (500 to 909); a stop and two hops (909 to 1099). It
// spawns nothing, so its expiry calls reach its own pattern.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

// The random shots fall on the hover frames that are multiples of this.
constexpr int RANDOM_SHOT_STEP[4] = {5, 5, 4, 3};
constexpr float RANDOM_SHOT_SPEED_ACCEL[4] = {-0.1f, -0.1f, -0.09f, -0.08f};

float HopSpeed() { return hardLevel * 0.5f + 2.0f; }

// E2: the plain set whose volleys split, each bullet into a column of
// 5 + difficulty bullets when its 60 frames run out.
ExpirySet SplittingSet() {
  ExpirySet e = PLAIN_EXPIRY_SET;
  e.expiryKind = 12;
  e.expiryParam1 = static_cast<float>(5 + difficulty);
  e.expiryParam2 = 0.05f;
  e.expiryShotType = 22504;
  return e;
}

// V1: a ring in five speed layers.
void FireLayeredRing(EnemyRecord& boss) {
  const ShotPattern& p = boss.shotPattern;
  FireVolley(boss, {.pattern = 11, .count = difficulty == 0 ? 5 : 2 * difficulty + 7, .spread = 360.0f,
                    .param1 = 5.0f, .param2 = 0.1f, .speed = 5.0f * difficultyFactor, .angle = 0.0f,
                    .speedAccel = -0.0f, .xAccel = p.xAccel[0], .yAccel = p.yAccel[0], .turn = 7.0f,
                    .accelTime = 43, .shotType = 22500});
}

// The fan's k-th direction and its bullets' look, by difficulty.
float FanAngle(int k) {
  switch (difficulty) {
    case 0:
      return static_cast<float>(210 - 30 * k);
    case 1:
      return static_cast<float>(210 - 20 * k);
    case 2: {
      const float inner = 16.36f * static_cast<float>(k) - 30.0f;
      return 180.0f - inner;
    }
    default: {
      const float inner = 13.84f * static_cast<float>(k) - 30.0f;
      return 180.0f - inner;
    }
  }
}

int FanShotType(int k) {
  switch (difficulty) {
    case 0:
      return 22500 + k;
    case 1:
      return 22500 + static_cast<int>(k / 1.5);
    case 2:
      return 22500 + k / 2;
    default:
      return 22500 + static_cast<int>(k / 2.3);
  }
}

// The fan: V2, one direction in three speed layers, for each step k.
void FireFan(EnemyRecord& boss) {
  constexpr int VOLLEYS[4] = {6, 9, 11, 13};
  const ShotPattern& p = boss.shotPattern;
  for (int k = 0; k < VOLLEYS[difficulty & 3]; ++k) {
    FireVolley(boss, {.pattern = 11, .count = 1, .param1 = 3.0f, .param2 = 0.1f,
                      .speed = 0.3f * static_cast<float>(k) + 3.4f, .angle = FanAngle(k), .speedAccel = -0.0f,
                      .xAccel = p.xAccel[0], .yAccel = p.yAccel[0], .turn = p.angularVel[0], .accelTime = 20,
                      .shotType = FanShotType(k)});
  }
}

// V3: four draws, in this order, then the shot they shape.
void FireRandomShot(EnemyRecord& boss) {
  const int r1 = platform::rand();
  const int r2 = platform::rand() % 60;
  const int r3 = platform::rand() % 360;
  const int r4 = platform::rand() % 20;
  const float speed = static_cast<float>(r4) / 10.0f + 6.0f * difficultyFactor;
  const float turn = 3.0f - static_cast<float>(r2) / 10.0f;
  FireVolley(boss, {.pattern = 1, .count = difficulty == 0 ? 1 : 3, .spread = difficulty == 0 ? 170.0f : 310.0f,
                    .speed = speed, .angle = static_cast<float>(r3),
                    .speedAccel = RANDOM_SHOT_SPEED_ACCEL[difficulty & 3], .turn = turn, .accelTime = 50,
                    .shotType = 22500 + r1 % 6, .damage = 40});
  PlayBossShotSound(0);
}

// V4: a random burst upward that falls back.
void FireUpwardBurst(EnemyRecord& boss, int count, float spread, float speed) {
  FireVolley(boss, {.pattern = 3, .count = count, .spread = spread, .speed = speed, .angle = -90.0f,
                    .yAccel = 0.1f, .accelTime = 70, .shotType = 11500, .damage = 40});
  PlayBossShotSound(11);
}

// E2, V5 (a fan upward whose bullets split), E1. A count of 0 fires nothing.
void FireSplittingFan(EnemyRecord& boss, int count, float spread) {
  SetLastExpiry(SplittingSet());
  if (count > 0) {
    FireVolley(boss, {.pattern = 1, .count = count, .spread = spread, .speed = 6.0f * difficultyFactor,
                      .angle = -90.0f, .speedAccel = -0.1f, .accelTime = 60, .shotType = 22504, .damage = 40});
  }
  PlayBossShotSound(4);
  SetLastExpiry(PLAIN_EXPIRY_SET);
}

// The rows of 700 and 900: none at difficulty 0, two at 1 and 2, three at 3.
void FireLateSplittingFan(EnemyRecord& boss) {
  if (difficulty == 0) {
    FireSplittingFan(boss, 0, 0.0f);
  } else if (difficulty <= 2) {
    FireSplittingFan(boss, 2, 60.0f);
  } else {
    FireSplittingFan(boss, 3, 80.0f);
  }
}

void Hops(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase % 100 < 40) {
    if (boss.header.airborne == 0) boss.xSpeed = HopSpeed();
    Hold(boss);
  } else {
    Free(boss);
  }
  if (phase == 10) {
    boss.xSpeed = HopSpeed();
    SetLastExpiry(STEADY_EXPIRY_SET);
  }
  if ((phase == 40 || phase == 240) && boss.header.airborne == 0) {
    boss.xSpeed = 0.0f;
    MakeEnemyJump(boss, -12.4f);
  }
  if (phase == 64 || phase == 264) {
    if (lastThird) {
      FireLayeredRing(boss);
    } else {
      FireFan(boss);
    }
    PlayBossShotSound(4);
  }
}

void Stand(EnemyRecord& boss, int phase) {
  if (phase < 460) {
    Hold(boss);
    SetLastExpiry(PLAIN_EXPIRY_SET);
  } else {
    Free(boss);
  }
  if (phase == 350) boss.xSpeed = 4.0f;
  if (phase == 450) Hold(boss);
  if ((phase == 370 && JumpFromGround(boss, -8.0f)) || (phase == 450 && JumpFromGround(boss, -11.0f))) {
    PlayBossAttackSound(4);
    PlayBossAttackSound(0);
  }
}

// The hover from q (590 or 790): random shots for a hundred frames in the
// last third; else the two bursts and the splitting fans.
void HoverVolleys(EnemyRecord& boss, int phase, int q, bool lastThird) {
  if (lastThird) {
    if (phase >= q && phase < q + 100 && phase % RANDOM_SHOT_STEP[difficulty & 3] == 0) FireRandomShot(boss);
    return;
  }
  const bool second = q == 790;
  const int burstCount = second ? 3 * difficulty + 11 : 3 * difficulty + 10;
  if (phase == q) FireUpwardBurst(boss, burstCount, 120.0f, 4.0f * difficultyFactor);
  if (phase == q + 50) FireUpwardBurst(boss, burstCount, 160.0f, 6.0f * difficultyFactor);
  if (second && phase == 860) {
    if (difficulty <= 2) {
      FireSplittingFan(boss, 2, 170.0f);
    } else {
      FireSplittingFan(boss, 4, 180.0f);
    }
  }
  if (phase == q + 90) FireSplittingFan(boss, difficulty <= 1 ? 2 : 4, 120.0f);
  if (phase == q + 110) FireLateSplittingFan(boss);
}

void Hovers(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 514) boss.xSpeed = hardLevel * 0.5f + 2.5f;
  if (phase == 560) JumpFromGround(boss, -14.0f);
  if (phase == 590) StopAloft(boss);
  HoverVolleys(boss, phase, 590, lastThird);
  if (phase == 709) boss.yAccel = 0.5f;
  if (phase == 758) boss.xSpeed = hardLevel * 0.5f + 2.0f;
  if (phase == 760) JumpFromGround(boss, -14.0f);
  if (phase == 790) StopAloft(boss);
  HoverVolleys(boss, phase, 790, lastThird);
  if (phase == 909) boss.yAccel = 0.5f;
}

void LastHops(EnemyRecord& boss, int phase) {
  if (phase < 990) boss.xSpeed = 0.0f;
  Hold(boss);
  if (phase == 991) boss.xSpeed = hardLevel * 0.5f + 4.0f;
  if (phase == 1000) JumpFromGround(boss, -6.0f);
  if (phase == 1060) JumpFromGround(boss, -11.0f);
}

}  // namespace

void RunTimeline31(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) {
    Hops(boss, phase, frame.lastThird);
  } else if (phase < 500) {
    Stand(boss, phase);
  } else {
    // Phase 909 belongs to both windows: the hovers' rows run first.
    if (phase <= 909) Hovers(boss, phase, frame.lastThird);
    if (phase >= 909) LastHops(boss, phase);
  }
}
