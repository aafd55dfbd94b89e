// Kind 215, the boss of stage 1351, period 1700: hops of rising speed and
// height, with aimed fans in the last third (phases 0 to 399); six hops
// across the room with slow falling bullets fired ahead of its motion (400
// to 949); a jump toward the room's middle and a hover with four sweeping
// streams of rings or, in the last third, four groups of four turning lasers,
// each followed by aimed and wide fans (950 to 1699). It spawns nothing and
// makes no pattern call of its own.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// 0.5 difficulty + base: the hops' forward speeds.
float HopSpeed(float base) { return 0.5f * static_cast<float>(difficulty) + base; }

void Pose(EnemyRecord& boss) { StartEnemyAttackPose(boss); }

// A jump from the ground with the gravity of its arc set first.
void HopFromGround(EnemyRecord& boss, float ay, float vy) {
  if (boss.header.airborne != 0) return;
  boss.yAccel = ay;
  MakeEnemyJump(boss, vy);
}

// A jump from the ground with its gravity set after it.
void JumpThenFall(EnemyRecord& boss, float vy, float ay) {
  if (JumpFromGround(boss, vy)) boss.yAccel = ay;
}

// V1: a decelerating aimed fan.
void FireAimedFan(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .count = 2 * difficulty + 1, .spread = 20.0f * static_cast<float>(difficulty) + 90.0f,
                    .speed = 5.0f * difficultyFactor, .angle = 720.0f, .speedAccel = -0.1f, .accelTime = 20,
                    .shotType = 25900});
}

// V2: one slow bullet straight ahead, from ten frames ahead of the boss's
// motion, falling under its own y acceleration.
void FireFallingBullet(EnemyRecord& boss) {
  FireVolleyFrom(boss, boss.muzzleX + 10.0f * boss.xSpeed, boss.muzzleY,
                 {.pattern = 1, .count = 1, .spread = 60.0f, .speed = 3.0f * difficultyFactor, .angle = 180.0f,
                  .yAccel = 0.26f, .accelTime = 77770, .shotType = 26000});
  Pose(boss);
  PlayBossShotSound(35);
}

// V3: a narrow aimed fan of seven.
void FireNarrowFan(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .count = 7, .spread = 2.0f * static_cast<float>(difficulty) + 9.0f,
                    .speed = 5.0f * difficultyFactor, .angle = 720.0f, .shotType = 11500});
}

// V4: a wide fan of 29 at an absolute angle.
void FireWideFan(EnemyRecord& boss, float angle) {
  FireVolley(boss, {.pattern = 1, .count = 29, .spread = 320.0f, .speed = 6.0f * difficultyFactor, .angle = angle,
                    .shotType = 25900});
  Pose(boss);
  PlayBossShotSound(0);
}

// V5 four times: lasers below the boss at absolute angles, the first two
// turning one way and the last two the other.
void FireLasers(EnemyRecord& boss, float a, float b, float c, float d) {
  const float angles[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    FireVolleyFrom(boss, boss.muzzleX, boss.muzzleY + 110.0f,
                   {.pattern = 1, .count = 1, .spread = 360.0f, .angle = angles[i], .turn = i < 2 ? 2.2f : -2.2f,
                    .accelTime = 256, .shotType = 34703, .damage = 40});
  }
}

// V6 to V9: a ring of 2 difficulty + 12 whose start angle moves with the
// phase around straight down (26010 is 90 plus 72 turns).
void FireSweepRing(EnemyRecord& boss, int angleStep, float turn, int shotType) {
  FireVolley(boss, {.pattern = 1, .count = 2 * difficulty + 12, .spread = 360.0f, .speed = 6.0f * difficultyFactor,
                    .angle = static_cast<float>(26010 + angleStep), .turn = turn, .accelTime = 7770,
                    .shotType = shotType});
  Pose(boss);
  PlayBossShotSound(0);
}

void RisingHops(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase <= 30) Hold(boss);
  if (phase == 28) boss.xSpeed = HopSpeed(3.5f);
  if (phase == 30) HopFromGround(boss, 0.7f, -10.0f);
  if (phase == 40) Free(boss);
  if (phase == 65) HopFromGround(boss, 0.7f, -15.0f);
  if (phase == 70) Hold(boss);
  if (phase == 115) HopFromGround(boss, 0.9f, -21.0f);
  if (phase == 138 && lastThird) FireAimedFan(boss);
  if (phase == 168) boss.xSpeed = HopSpeed(4.5f);
  if (phase == 170) HopFromGround(boss, 0.7f, -10.0f);
  if (phase == 180) Free(boss);
  if (phase == 205) HopFromGround(boss, 0.7f, -15.0f);
  if (phase == 210) Hold(boss);
  if (phase == 227 && lastThird) FireAimedFan(boss);
  if (phase == 258) boss.xSpeed = HopSpeed(9.0f);
  if (phase == 260) HopFromGround(boss, 0.3f, -7.0f);
  if (phase == 318) boss.xSpeed = HopSpeed(3.5f);
  if (phase == 320) HopFromGround(boss, 2.1f, -15.0f);
  if (phase == 346) HopFromGround(boss, 2.1f, -23.0f);
  if (phase == 373) HopFromGround(boss, 2.1f, -31.0f);
}

// Hops across the room; a falling bullet at 480 and 570, and from
// difficulty 1, 2 and 3 also at 660, 750 and 840.
void CrossingHops(EnemyRecord& boss, int phase) {
  Hold(boss);
  if (phase == 438) boss.xSpeed = HopSpeed(3.0f);
  if (phase == 440) JumpThenFall(boss, -16.0f, 0.4f);
  if (phase == 480 || phase == 570) FireFallingBullet(boss);
  if (phase == 530) JumpThenFall(boss, -14.0f, 0.35f);
  if (phase == 618) boss.xSpeed = HopSpeed(6.0f);
  if (phase == 620) JumpThenFall(boss, -12.0f, 0.3f);
  if (phase == 660 && difficulty >= 1) FireFallingBullet(boss);
  if (phase == 708) boss.xSpeed = HopSpeed(1.0f);
  if (phase == 710) JumpThenFall(boss, -16.0f, 0.4f);
  if (phase == 750 && difficulty >= 2) FireFallingBullet(boss);
  if (phase == 798) boss.xSpeed = HopSpeed(9.0f);
  if (phase == 800) JumpThenFall(boss, -8.0f, 0.2f);
  if (phase == 840 && difficulty >= 3) FireFallingBullet(boss);
  if (phase == 888) boss.xSpeed = HopSpeed(3.0f);
  if (phase == 910) JumpThenFall(boss, -11.6f, 0.19f);
}

bool Within(int phase, int from, int to) { return phase >= from && phase < to; }

// In the last third: laser groups at 1100, 1250, 1400 and 1550, aimed fans
// after each from difficulty 1, and wide fans every 10 frames.
void LaserGroups(EnemyRecord& boss, int phase) {
  const bool aimed = difficulty >= 1;
  if (phase == 1100) FireLasers(boss, 749.0f, 3089.0f, 3031.0f, 691.0f);
  if ((phase == 1120 || phase == 1150 || phase == 1180) && aimed) FireNarrowFan(boss);
  if (Within(phase, 1150, 1200) && phase % 10 == 0) FireWideFan(boss, 630.0f);
  if (phase == 1250) FireLasers(boss, 779.0f, 3119.0f, 3061.0f, 721.0f);
  if ((phase == 1280 || phase == 1300) && aimed) FireNarrowFan(boss);
  if (Within(phase, 1300, 1350) && phase % 10 == 0) FireWideFan(boss, 660.0f);
  if (phase == 1400) FireLasers(boss, 719.0f, 3059.0f, 3001.0f, 661.0f);
  if ((phase == 1420 || phase == 1450 || phase == 1480) && aimed) FireNarrowFan(boss);
  if (Within(phase, 1450, 1500) && phase % 10 == 0) FireWideFan(boss, 600.0f);
  if (phase == 1550) FireLasers(boss, 749.0f, 3089.0f, 3031.0f, 691.0f);
  if ((phase == 1580 || phase == 1600 || phase == 1630) && aimed) FireNarrowFan(boss);
  if (Within(phase, 1600, 1650) && phase % 10 == 0) FireWideFan(boss, 630.0f);
}

// Before the last third: four streams of rings every 5 frames, their start
// angles sweeping with the phase, a quarter or half a degree a phase.
void SweepStreams(EnemyRecord& boss, int phase) {
  if (phase % 5 != 0) return;
  if (Within(phase, 1100, 1260)) FireSweepRing(boss, -(phase / 4), 0.8f, 30203);
  if (Within(phase, 1280, 1440)) FireSweepRing(boss, phase / 4, -0.8f, 30200);
  if (Within(phase, 1460, 1530)) FireSweepRing(boss, -(phase / 2), 0.8f, 30203);
  if (Within(phase, 1540, 1620)) FireSweepRing(boss, phase / 2, -0.8f, 30200);
}

void Hover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 1060 && boss.header.airborne == 0) {
    boss.yAccel = 0.3f;
    JumpTowardRoomMiddle(boss, 30, -15.0f);
  }
  if (phase == 1090) StopAloft(boss, 0.00001f);
  if (lastThird) {
    LaserGroups(boss, phase);
  } else {
    SweepStreams(boss, phase);
  }
  if (phase == 1660) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline215(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    RisingHops(boss, phase, frame.lastThird);
  } else if (phase < 950) {
    CrossingHops(boss, phase);
  } else {
    Hover(boss, phase, frame.lastThird);
  }
}
