// Kind 211, the boss of stage 241, period 1100: three short hops and bombs
// (phases 0 to 299); a jump into a hover with aimed fans and aimed pairs
// whose bullets split (300 to 499); two jumps into hovers, each with a
// turning spray and, in the last third, a layered aimed fan (500 to 909); a
// hop and bombs (909 to 1099).
//
// The bombs are player shots (ThrowBossBombs). The boss is the only enemy of
// its room and spawns nothing, so its expiry sets reach itself: only the
// pairs are fired under the splitting set, and every frame of the hover ends
// with the plain set again.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

constexpr int BOMB_SOUND = 3;
constexpr int VOLLEY_SOUND = 54;
constexpr int LAYERED_FAN_SOUND = 0;

// The pairs' set: each bullet releases one aimed bullet (speed 4, ShotType
// 22504) when its accelTime runs out.
constexpr ExpirySet SPLITTING_SET = {1,    4,    360.0f, 60,   100,  10,   20,   2,    0.0f, 0.0f,
                                     0.0f, 4.0f, 0.0f,   0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0,
                                     200,  2,    1,      0.0f, 100,  0.0f, 0.0f, 0.0f, 4.0f, 0.0f,
                                     0.0f, 0.0f, 0.0f,   0.0f, 0.0f, 0.0f, 0,    22504};

float WalkSpeed() { return hardLevel * 0.5f + 2.0f; }

void Pose(EnemyRecord& boss) { StartEnemyAttackPose(boss); }

// Its volleys leave from the boss's centre x at the muzzle's height.
void Fire(EnemyRecord& boss, const Volley& v) {
  FireVolleyFrom(boss, boss.header.x, boss.muzzleY, WithPatternDrift(boss, v));
}

// int(hl), toward zero.
int WholeHardLevel() { return static_cast<int>(hardLevel); }

// The spread of the fans and pairs.
float FanSpread() { return hardLevel * 30.0f + 90.0f; }

// V1: an aimed fan.
Volley V1() {
  return {.pattern = 2, .count = 2 * WholeHardLevel() + 3, .spread = FanSpread(), .speed = 4.0f, .angle = 210.0f,
          .shotType = 22504};
}
// V2 and V3: an aimed pair, splitting after 20 and 10 frames.
Volley Pair(int accelTime) {
  return {.pattern = 2, .count = 2, .spread = FanSpread(), .speed = 4.0f, .angle = 210.0f, .accelTime = accelTime,
          .shotType = 22504};
}
// V4: step k of a spray, two layers slowing down.
Volley V4(int k, float angle, int shotType) {
  const float step = static_cast<float>(k);
  return {.pattern = 11, .param1 = 2.0f, .param2 = step / 100.0f + 0.1f,
          .speed = (step / 10.0f + 5.0f) * difficultyFactor, .angle = angle, .speedAccel = -0.1f, .accelTime = 26,
          .shotType = shotType};
}
// V5: the layered aimed fan of the last third.
Volley V5() {
  return {.pattern = 12, .count = 2 * WholeHardLevel() + 1, .spread = 150.0f, .param1 = hardLevel + 3.0f,
          .param2 = 0.1f, .speed = 4.0f, .angle = 210.0f, .shotType = 22504};
}

// throw(a): one, two or three bombs by difficulty; throw1(a) throws nothing
// at difficulty 0.
void Throw(EnemyRecord& boss, float angle, bool atDifficultyZero = true) {
  if (difficulty == 0 && !atDifficultyZero) return;
  const int count = difficulty <= 1 ? 1 : difficulty;
  const float spreads[] = {0.0f, 0.0f, 20.0f, 30.0f};
  PlayBossShotSound(BOMB_SOUND);
  ThrowBossBombs(boss, 29.0f, 0.0f, count, spreads[count], angle);
  Pose(boss);
}
void Throw1(EnemyRecord& boss, float angle) { Throw(boss, angle, false); }

void Hops(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase % 100 < 40) {
    if (boss.header.airborne == 0) boss.xSpeed = WalkSpeed();
    Hold(boss);
  } else {
    Free(boss);
  }
  if (phase == 10) {
    boss.xSpeed = WalkSpeed();
    SetLastExpiry(STEADY_EXPIRY_SET);
  }
  if (phase % 100 == 40 && boss.header.airborne == 0) {
    // The middle hop keeps its walking speed and carries the boss forward.
    if (phase < 100 || phase >= 200) boss.xSpeed = 0.0f;
    MakeEnemyJump(boss, -7.0f);
  }
  if (phase == 64 || (phase == 74 && lastThird)) Throw(boss, 240.0f);
  if (phase == 164 || (phase == 174 && lastThird)) Throw(boss, 250.0f);
  if (phase == 264 || (phase == 274 && lastThird)) Throw1(boss, 260.0f);
}

void Fans(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  SetLastExpiry(PLAIN_EXPIRY_SET);
  if (phase == 314) boss.xSpeed = WalkSpeed();
  if (phase == 330) JumpFromGround(boss, -13.4f);
  if (phase == 360) StopAloft(boss);
  if (phase >= 380 && phase < 450 && phase % 5 == 0) {
    Fire(boss, V1());
    PlayBossShotSound(VOLLEY_SOUND);
    Pose(boss);
  }
  if (phase >= 410 && phase < 440 && phase % 5 == 0) {
    SetLastExpiry(SPLITTING_SET);
    Fire(boss, Pair(20));
    PlayBossShotSound(VOLLEY_SOUND);
    if (lastThird) Fire(boss, Pair(10));
    Pose(boss);
    SetLastExpiry(PLAIN_EXPIRY_SET);
  }
  if (phase == 460) boss.yAccel = 0.4f;
}

// A turning spray: from `start`, at difficulty 0 every fourth frame for 9
// steps, at 1 and 2 every second frame for 18, at 3 every frame for 36; each
// step turns one stream `turn` degrees further (first spray: from straight
// down the one way, second: the other), and from difficulty 2 a second
// stream points the opposite way.
void Spray(EnemyRecord& boss, int phase, int start, float firstAngle, float secondAngle, float turn, int firstType,
           int secondType) {
  const int every[] = {4, 2, 2, 1};
  const int steps[] = {9, 18, 18, 36};
  const float stepAngle[] = {40.0f, 20.0f, 20.0f, 15.0f};
  const int d = difficulty & 3;
  const int t = phase - start;
  if (t < 0 || t % every[d] != 0 || t / every[d] >= steps[d]) return;
  const int k = t / every[d];
  const float a = turn * stepAngle[d] * static_cast<float>(k);
  Fire(boss, V4(k, firstAngle + a, firstType));
  Pose(boss);
  if (difficulty >= 2) {
    Fire(boss, V4(k, secondAngle + a, secondType));
    Pose(boss);
  }
  PlayBossShotSound(VOLLEY_SOUND);
}

void LayeredFan(EnemyRecord& boss) {
  Fire(boss, V5());
  PlayBossShotSound(LAYERED_FAN_SOUND);
  Pose(boss);
}

void Hovers(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 514) boss.xSpeed = WalkSpeed();
  if (phase == 560) JumpFromGround(boss, -13.4f);
  if (phase == 590) StopAloft(boss);
  Spray(boss, phase, 600, 450.0f, 630.0f, 1.0f, 22503, 22504);
  if (phase == 700 && lastThird) LayeredFan(boss);
  if (phase == 709) boss.yAccel = 0.4f;
  if (phase == 758) boss.xSpeed = WalkSpeed();
  if (phase == 760) JumpFromGround(boss, -15.4f);
  if (phase == 790) StopAloft(boss);
  Spray(boss, phase, 800, 810.0f, 990.0f, -1.0f, 22500, 22501);
  if (phase == 900 && lastThird) LayeredFan(boss);
  if (phase == 909) {
    boss.yAccel = 0.4f;
    boss.xSpeed = 0.0f;
  }
}

void LastHop(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 959 || phase == 1024) boss.xSpeed = WalkSpeed();
  if (phase == 960) JumpFromGround(boss, -9.0f);
  if (phase == 970 || phase == 1030 || ((phase == 1000 || phase == 1060) && lastThird)) Throw(boss, 240.0f);
  if (phase == 985 || phase == 1045) Throw1(boss, 240.0f);
}

}  // namespace

void RunTimeline211(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) Hops(boss, phase, frame.lastThird);
  if (phase >= 300 && phase < 500) Fans(boss, phase, frame.lastThird);
  // Phase 909 belongs to both: the hover's last row runs first.
  if (phase >= 500 && phase <= 909) Hovers(boss, phase, frame.lastThird);
  if (phase >= 909) LastHop(boss, phase, frame.lastThird);
}
