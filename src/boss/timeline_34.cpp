// Kind 34, the boss of stage 1131, period 1320: seven hops of three heights
// (phases 0 to 299); three big jumps, each followed by volleys aloft (aimed
// triples, or spinning rings in the last third), then a long hover with
// hash-angled or aimed spreads every 10 frames (300 to 909); two jumps, each
// followed by a dash straight at a player with aimed triples and rings (909
// to 1319). The frame keeps the steady set on the boss every frame, so its
// bullets release nothing. Every volley here deals 40.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "enemy/spawn.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

constexpr int DAMAGE = 40;

// hardLevel as a whole number: 0, 0, 1, 2.
int WholeHardLevel() { return static_cast<int>(hardLevel); }

// (difficulty + k) df, the difficulty made a float first.
float DifficultySpeed(float k) { return (static_cast<float>(difficulty) + k) * difficultyFactor; }

// An aimed volley (pattern 2 or 4) with the angle and y acceleration read
// back from the boss's own pattern when it fires.
Volley Aimed(const EnemyRecord& boss, int pattern, int count, float spread, float speed, float speedAccel,
             float turn, int accelTime, int shotType) {
  return {.pattern = pattern, .count = count, .spread = spread, .speed = speed,
          .angle = boss.shotPattern.angleDeg[0], .speedAccel = speedAccel, .yAccel = boss.shotPattern.yAccel[0],
          .turn = turn, .accelTime = accelTime, .shotType = shotType, .damage = DAMAGE};
}

void Pose(EnemyRecord& boss) { StartEnemyAttackPose(boss); }

// V6, V7, V8: one fast bullet and two random sprays, all toward the target.
void FireTriple(EnemyRecord& boss) {
  FireVolley(boss, Aimed(boss, 2, 1, 30.0f, 11.0f * difficultyFactor, -0.1f, 0.0f, 40, 30403));
  FireVolley(boss, Aimed(boss, 4, 5, 30.0f, 7.0f * difficultyFactor, 0.0f, 0.0f, 40, 11503));
  FireVolley(boss, Aimed(boss, 4, 9, 30.0f, 6.0f * difficultyFactor, 0.0f, 0.0f, 40, 11403));
  Pose(boss);
  PlayBossShotSound(26);
}

// V1: a spinning aimed ring of trunc(hl) + `base` bullets.
void FireSpinningRing(EnemyRecord& boss, int base, float turn) {
  FireVolley(boss, Aimed(boss, 2, WholeHardLevel() + base, 360.0f, 6.0f * difficultyFactor, 0.0f, turn, 100, 23403));
  Pose(boss);
  PlayBossShotSound(6);
}

// Gravity back on, motion cleared: the fall after a burst.
void Drop(EnemyRecord& boss) {
  boss.yAccel = 1.5f;
  boss.ySpeed = 0.0f;
  boss.xSpeed = 0.0f;
}

// The hover's hash of the phase, in the game's wrapping ints.
WrappedInt HoverHash(int phase) {
  const WrappedInt p = phase;
  return (p * 7 / 11 + 17) * (p * 5 / 17 + 11) * (p * 17 / 3 + 7) * (p / 10 + 3);
}

// V10: one bullet at an absolute hash angle.
void FireHashBullet(EnemyRecord& boss, WrappedInt angle, float speed) {
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = speed, .angle = static_cast<float>(angle.value),
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 40, .shotType = 30403, .damage = DAMAGE});
}

// V9: a wide aimed spread of 2 difficulty + 1 bullets.
void FireWideSpread(EnemyRecord& boss) {
  FireVolley(boss, Aimed(boss, 2, 2 * difficulty + 1, 210.0f, 7.0f * difficultyFactor, -0.1f, 0.0f, 30, 30400));
  Pose(boss);
}

void Hops(EnemyRecord& boss, int phase) {
  if (phase == 4) {
    boss.xSpeed = 9.0f;
    Hold(boss);
  }
  float jump = 0.0f;
  if (phase == 35 || phase == 70 || phase == 105) jump = -16.0f;
  if (phase >= 170 && phase <= 250 && phase % 20 == 10) jump = -14.0f;
  if (phase == 270) jump = -20.0f;
  if (jump != 0.0f && JumpFromGround(boss, jump)) PlayBossAttackSound(2);
}

// The bursts after the first two big jumps: from 380 to 410 and 480 to 530.
void FirstBurst(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 380) {
    StopAloft(boss);
    if (!lastThird && difficulty >= 2) FireTriple(boss);
  }
  if (phase == 390) {
    if (lastThird) {
      FireSpinningRing(boss, 9, 1.5f);
    } else {
      FireTriple(boss);
    }
  }
  if (phase == 400 && !lastThird && difficulty >= 1) FireTriple(boss);
  if (phase == 410) {
    if (difficulty >= 1) {
      if (lastThird) {
        FireSpinningRing(boss, 11, -1.5f);
      } else {
        FireTriple(boss);
      }
    }
    Drop(boss);
  }
}

void SecondBurst(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 480) {
    StopAloft(boss);
    if (!lastThird && difficulty >= 3) FireTriple(boss);
  }
  if (phase == 490) {
    if (lastThird) {
      FireSpinningRing(boss, 7, 1.5f);
    } else {
      FireTriple(boss);
    }
  }
  if ((phase == 500 || phase == 520) && !lastThird && difficulty >= 1) FireTriple(boss);
  if (phase == 510 && difficulty >= 1) {
    if (lastThird) {
      FireSpinningRing(boss, 9, -1.5f);
    } else {
      FireTriple(boss);
    }
  }
  if (phase == 530) {
    if (lastThird && difficulty >= 1) FireSpinningRing(boss, 11, 1.5f);
    if (!lastThird && difficulty >= 2) FireTriple(boss);
    Drop(boss);
  }
}

// Every 10 frames from 595 to 885: hash-angled bullets in the last third,
// random aimed sprays before it, and every 100 a wide aimed spread.
void Hover(EnemyRecord& boss, int phase, bool lastThird) {
  if (lastThird) {
    if (phase % 100 == 55 && difficulty >= 2) FireWideSpread(boss);
    if (phase % 10 == 5) {
      const WrappedInt g = HoverHash(phase);
      const WrappedInt a1 = g % 160 + 730;
      const WrappedInt a2 = (g + g / 2) % 160 + 730;
      const WrappedInt a3 = (g + g / 3) % 160 + 730;
      if (difficulty >= 1) {
        const float speed = 8.0f * difficultyFactor;
        FireHashBullet(boss, a1, speed);
        FireHashBullet(boss, a2, speed);
        FireHashBullet(boss, a3, speed);
      } else {
        const float speed = 7.0f * difficultyFactor;
        FireHashBullet(boss, a1, speed);
        FireHashBullet(boss, a2, speed);
      }
      Pose(boss);
      PlayBossShotSound(9);
    }
  } else {
    if (phase % 100 == 35 && difficulty >= 2) FireWideSpread(boss);
    if (phase % 10 == 5) {
      // V11: a random aimed spray of four, two at difficulty 0.
      if (difficulty >= 1) {
        FireVolley(boss, Aimed(boss, 4, 4, 170.0f, 7.0f * difficultyFactor, 0.0f, 0.0f, 40, 22800));
      } else {
        FireVolley(boss, Aimed(boss, 4, 2, 170.0f, 6.0f * difficultyFactor, 0.0f, 0.0f, 40, 22800));
      }
      Pose(boss);
      PlayBossShotSound(27);
    }
  }
}

void BigJumps(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 334) boss.xSpeed = 9.0f;
  if (phase == 360) JumpFromGround(boss, -30.0f);
  FirstBurst(boss, phase, lastThird);
  if (phase == 450) boss.xSpeed = 18.0f;
  if (phase == 460) JumpFromGround(boss, -30.0f);
  SecondBurst(boss, phase, lastThird);
  if (phase == 550) boss.xSpeed = 11.0f;
  if (phase == 560) JumpFromGround(boss, -33.0f);
  if (phase == 580) StopAloft(boss);
  if (phase >= 590 && phase <= 890) Hover(boss, phase, lastThird);
  if (phase == 890) Drop(boss);
}

// V12, V13, V14: a narrow aimed triple at (difficulty + k) df.
void FireDashTriple(EnemyRecord& boss, float k12, float k13, float k14) {
  FireVolley(boss, Aimed(boss, 2, 1, 17.0f, DifficultySpeed(k12), -0.1f, 0.0f, 40, 30403));
  FireVolley(boss, Aimed(boss, 4, 5, 17.0f, DifficultySpeed(k13), 0.0f, 0.0f, 40, 11503));
  FireVolley(boss, Aimed(boss, 4, 9, 17.0f, DifficultySpeed(k14), 0.0f, 0.0f, 40, 11403));
  Pose(boss);
  PlayBossShotSound(26);
}

// A dash straight at the chosen player (the choice draws rand() only while
// both play), then the aimed triples and, from difficulty 2, a ring.
void Dash(EnemyRecord& boss) {
  const int target = ChooseBossTarget();
  const float a = AngleToPlayer(target, boss.header.x, boss.header.y);
  const float speed = static_cast<float>(2 * difficulty + 17);
  boss.ySpeed = platform::sinf(a) * speed;
  boss.xSpeed = platform::cosf(a) * speed;
  PlayBossShotSound(29);
  PlayBossShotSound(36);
  if (difficulty >= 1) FireDashTriple(boss, 9.0f, 5.0f, 4.0f);
  if (difficulty >= 2) {
    // V15: a turning ring of 9 or 18.
    FireVolley(boss, Aimed(boss, 2, 9 * WholeHardLevel(), 360.0f, 9.0f * difficultyFactor, 0.0f, -1.5f, 100, 30400));
    Pose(boss);
  }
  if (difficulty >= 1) FireDashTriple(boss, 15.0f, 11.0f, 9.0f);
}

void Dashes(EnemyRecord& boss, int phase) {
  Hold(boss);
  if (phase == 928) boss.xSpeed = 15.0f;
  if (phase == 930) JumpFromGround(boss, -27.0f);
  if (phase == 950) StopAloft(boss);
  if (phase == 1010 || phase == 1210) Dash(boss);
  if (phase == 1128) {
    boss.xSpeed = 15.0f;
    boss.ySpeed = 0.0f;
    boss.yAccel = 1.5f;
  }
  if (phase == 1130) JumpFromGround(boss, -30.0f);
  if (phase == 1150) StopAloft(boss);
  if (phase == 1300) {
    boss.xSpeed = 0.0f;
    boss.ySpeed = 0.0f;
    boss.yAccel = 1.5f;
  }
}

}  // namespace

void RunTimeline34(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) Hops(boss, phase);
  if (phase >= 300 && phase <= 909) BigJumps(boss, phase, frame.lastThird);
  if (phase >= 909) Dashes(boss, phase);
}
