// Kind 212, the boss of stage 1481. Its phase runs 0 to 1999 outside the
// last third and loops over 1410 to 3799 in it (the frame rewrites the age):
// six jumps at horizontal speeds 9 and 14 (phases 0 to 299), a jump to the
// room's middle where it hangs in the air sweeping lasers, firing stacked
// rings, gliding left and right and firing fans in up to five directions
// (300 to 1449), a second jump there with four wide stacked fans and three
// copies of itself left behind (1450 to 1999), and, in the last third only,
// a dense two-bullet spiral with safe gaps, wide stacked volleys, and rings
// fired between short flights (2000 to 3799).
//
// The copies are never removed here: their own update ends them at age 400,
// and a defeat leaves them in place (only invisible emitters are cleared).
#include <initializer_list>

#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"
#include "world/pools.h"

namespace {

int HardLevelInt() { return static_cast<int>(hardLevel); }

void SetSpeeds(EnemyRecord& boss, float vx, float vy) {
  boss.xSpeed = vx;
  boss.ySpeed = vy;
}

// vy, ay and vx at once (the stops and flights of the hovers).
void SetSpeeds(EnemyRecord& boss, float vx, float vy, float ay) {
  SetSpeeds(boss, vx, vy);
  boss.yAccel = ay;
}

// The horizontal speed that takes the boss to the room's middle in 20 frames.
void AimAtMiddle(EnemyRecord& boss) { boss.xSpeed = (960.0f - boss.header.x) / 20.0f; }

// ---------------------------------------------------------------------------
// Volleys.

// L1: a turning laser, at 540 (left, whatever the facing) unless told.
void FireLaser(EnemyRecord& boss, float angle = 540.0f, float turn = 2.6f) {
  FireVolley(boss, {.pattern = 1, .count = 1, .angle = angle, .turn = turn, .accelTime = 256, .shotType = 34703,
                    .damage = 40});
}

// R1: an aimed ring in two layers, from difficulty 1.
void FireAimedRing(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 12, .count = 2 * HardLevelInt() + 11, .spread = 360.0f, .param1 = 2.0f,
                    .param2 = 0.2f, .speed = 5.0f * difficultyFactor, .accelTime = 256, .shotType = 11503,
                    .damage = 40});
  PlayBossShotSound(11);
}

// F1: one slowing bullet.
void FireSlowingBullet(EnemyRecord& boss, float angle, float spread) {
  const float pyA = boss.shotPattern.yAccel[0];
  FireVolley(boss, {.pattern = 1, .count = 1, .spread = spread, .speed = 7.0f * difficultyFactor, .angle = angle,
                    .speedAccel = -0.1f, .yAccel = pyA, .accelTime = 40, .shotType = 30400, .damage = 40});
}
// F2 and F3: random showers within the spread, the second slower and denser.
void FireShowers(EnemyRecord& boss, float angle, float spread) {
  const float pyA = boss.shotPattern.yAccel[0];
  FireVolley(boss, {.pattern = 3, .count = 5, .spread = spread, .speed = 4.5f * difficultyFactor, .angle = angle,
                    .yAccel = pyA, .accelTime = 40, .shotType = 11500, .damage = 40});
  FireVolley(boss, {.pattern = 3, .count = 7, .spread = spread, .speed = 3.5f * difficultyFactor, .angle = angle,
                    .yAccel = pyA, .accelTime = 40, .shotType = 11400, .damage = 40});
}

// The fan set of the glide: down, and from difficulty 2 also two and (from
// 3) four slanting directions.
void FireFanSet(EnemyRecord& boss) {
  FireSlowingBullet(boss, 450.0f, 30.0f);
  if (difficulty >= 1) FireShowers(boss, 450.0f, 30.0f);
  if (difficulty >= 2) {
    for (float angle : {370.0f, 530.0f}) {
      FireSlowingBullet(boss, angle, 30.0f);
      FireShowers(boss, angle, 30.0f);
    }
  }
  if (difficulty >= 3) {
    for (float angle : {385.0f, 515.0f}) {
      FireSlowingBullet(boss, angle, 20.0f);
      FireShowers(boss, angle, 20.0f);
    }
  }
  StartEnemyAttackPose(boss);
  PlayBossShotSound(26);
}

// R2: a wide stacked fan downward; its speed does not follow the difficulty.
void FireStackedFan(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 12, .count = 2 * HardLevelInt() + 7, .spread = 170.0f, .param1 = 3.0f,
                    .param2 = 0.14f, .speed = 5.0f, .angle = 450.0f, .yAccel = boss.shotPattern.yAccel[0],
                    .shotType = 30400, .damage = 40});
}

// W1 and W2: wide volleys in three speed layers.
void FireWideVolley(EnemyRecord& boss, int count, float spread, float angle, int shotType) {
  FireVolley(boss, {.pattern = 11, .count = count, .spread = spread, .param1 = 3.0f, .param2 = 0.1f,
                    .speed = 4.5f * difficultyFactor, .angle = angle, .xAccel = boss.shotPattern.xAccel[0],
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 35, .shotType = shotType});
}

// S1 and S2: one spiral bullet.
void FireSpiralBullet(EnemyRecord& boss, float angle) {
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = 7.0f * difficultyFactor, .angle = angle,
                    .speedAccel = -0.1f, .xAccel = boss.shotPattern.xAccel[0], .yAccel = boss.shotPattern.yAccel[0],
                    .accelTime = 35, .shotType = 22500});
}

// G1: a slow ring downward, 23 bullets at difficulty 0, else 3 (int(hl) + 13).
void FireSlowRing(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 1, .count = difficulty == 0 ? 23 : 3 * (HardLevelInt() + 13), .spread = 360.0f,
                    .speed = 3.0f * difficultyFactor, .angle = 450.0f, .yAccel = boss.shotPattern.yAccel[0],
                    .accelTime = 10000, .shotType = 22507, .damage = 40});
  PlayBossShotSound(9);
}

// ---------------------------------------------------------------------------
// The windows.

// Window 1 holds only on the frames that set a speed.
void Jumps(EnemyRecord& boss, int phase) {
  switch (phase) {
    case 4: case 33: case 68: case 173: case 208:
      boss.xSpeed = 9.0f;
      Hold(boss);
      break;
    case 103: case 243:
      boss.xSpeed = 14.0f;
      Hold(boss);
      break;
    case 35: case 70: case 175: case 210:
      if (JumpFromGround(boss, -16.0f)) PlayBossAttackSound(2);
      break;
    case 105: case 245:
      if (JumpFromGround(boss, -10.0f)) PlayBossAttackSound(2);
      break;
    default:
      break;
  }
}

// The jump to the room's middle of windows 2 to 4: aimed at `aimPhase` and
// again on the jump's frame, stopped aloft 20 frames later.
void JumpToMiddle(EnemyRecord& boss, int phase, int aimPhase, int jumpPhase, float vy) {
  if (phase == aimPhase) AimAtMiddle(boss);
  if (phase == jumpPhase) {
    AimAtMiddle(boss);
    JumpFromGround(boss, vy);
  }
}

void Hover(EnemyRecord& boss, int phase) {
  if (phase == 380) SetSpeeds(boss, -1.0f, 0.5f, 0.0f);
  if (phase == 381) FireLaser(boss);
  if (phase == 510 || phase == 570 || phase == 720 || phase == 780) SetSpeeds(boss, 0.0f, 0.0f);
  if (phase == 530) SetSpeeds(boss, -3.0f, -1.0f);
  if ((phase == 530 || phase == 540 || phase == 550) && difficulty >= 1) FireAimedRing(boss);
  if (phase == 590) SetSpeeds(boss, 3.0f, -0.5f);
  if (phase == 591) FireLaser(boss, 361.0f, -2.6f);
  if (phase == 740) SetSpeeds(boss, 4.1f, 1.0f);
  if ((phase == 740 || phase == 750 || phase == 760) && difficulty >= 1) FireAimedRing(boss);
  // Straight-down lasers, three of them from difficulty 1.
  if (phase == 800 || ((phase == 810 || phase == 820) && difficulty >= 1)) FireLaser(boss, 450.0f, 0.0f);
  // The glides: left, slowing, then right, slowing.
  if (phase >= 850 && phase < 960)
    SetSpeeds(boss, static_cast<float>(phase - 850) / 11.0f - 10.55f, 0.2f);
  if (phase == 960 || phase == 1140 || phase == 1375) SetSpeeds(boss, 0.0f, 0.0f);
  if (phase == 980 || ((phase == 990 || phase == 1000) && difficulty >= 1)) FireLaser(boss, 450.0f, 0.0f);
  if (phase >= 1030 && phase < 1140)
    SetSpeeds(boss, 10.55f - static_cast<float>(phase - 1030) / 11.0f, -0.3f);
  if (phase == 1170) SetSpeeds(boss, -3.0f, 0.0f);
  if (phase >= 1170 && phase < 1375 && phase % 40 == 10) FireFanSet(boss);
  if (phase == 1430) SetSpeeds(boss, 0.0f, 0.0f, 1.5f);
}

// The copies' ring count, by difficulty.
constexpr int COPY_RING[4] = {7, 21, 23, 25};

// A copy of the boss at its centre, chasing by its speed caps, with a ring
// of k bullets under the staggered rule until its age 350.
void LeaveCopy(const EnemyRecord& boss, float maxXSpeed, float maxYSpeed) {
  SpawnMinion({.x = boss.header.x, .y = boss.header.y, .kind = ENEMY_KIND_ZORP_COPY, .animDivisor = 6,
               .aiClass = 32, .hitPoints = 1470, .xSpeed = 3.0f, .ySpeed = 0.1f, .maxXSpeed = maxXSpeed,
               .maxYSpeed = maxYSpeed, .edgeRule = 4, .bulletKind = 22500});
  SetLastPattern({.patternKind = 2, .count = COPY_RING[difficulty & 3], .spread = 360.0f, .onFrames = 30,
                  .cycle = 30, .period2 = 1, .cycle2 = 30, .interval = 1, .speed = 4.0f, .lastFrame = 350});
}

void Copies(EnemyRecord& boss, int phase) {
  if (phase == 1480) SetSpeeds(boss, 0.0f, 0.0f, 0.0f);
  if (phase == 1500 || phase == 1600 || phase == 1700 || phase == 1800) FireStackedFan(boss);
  if (phase >= 1500 && phase < 1870 && phase % 20 == 0) PlayBossShotSound(11);
  if (phase == 1500) {
    // On whatever was spawned last: the boss in the first period, later a
    // copy, or slot 3 once a last-third lap has passed phase 2160.
    ExpiryOff();
    LeaveCopy(boss, 30.0f, 60.0f);
  }
  if (phase == 1530) LeaveCopy(boss, 40.0f, 70.0f);
  if (phase == 1560) LeaveCopy(boss, 50.0f, 80.0f);
  if (phase == 1980) SetSpeeds(boss, 0.0f, 0.0f, 1.5f);
}

// W1 (from difficulty 1, phases 2250 to 2750) and W2 (difficulty 3, 2225 to
// 2725 but 2275), one row every 50 frames: count, spread, angle.
struct WideRow {
  int count;
  float spread, angle;
};
constexpr WideRow W1_ROWS[11] = {{28, 300, -90},  {28, 300, -80},  {28, 300, -70},  {28, 300, -85},
                                 {28, 300, -130}, {24, 320, -145}, {28, 300, -110}, {24, 320, -90},
                                 {24, 320, -110}, {24, 330, -102}, {24, 330, -97}};
// Index 1 (phase 2275) fires nothing.
constexpr WideRow W2_ROWS[11] = {{28, 300, -85},  {0, 0, 0},        {28, 300, -95},  {28, 300, -100},
                                 {28, 300, -90},  {28, 300, -112},  {24, 320, -127}, {28, 300, -110},
                                 {24, 320, -85},  {24, 320, -105},  {24, 330, -95}};

// The spiral's safe gaps [lo, hi) of its angle, by difficulty.
struct Gap {
  float lo, hi;
};
constexpr Gap SPIRAL_GAPS[4][10] = {
    {{63, 97}, {443, 477}, {773, 807}, {1177, 1217}, {1513, 1547},
     {1923, 1957}, {2253, 2287}, {2573, 2607}, {2983, 3017}, {3303, 3337}},
    {{70, 90}, {450, 470}, {780, 800}, {1184, 1210}, {1520, 1540},
     {1930, 1950}, {2260, 2280}, {2580, 2600}, {2990, 3010}, {3310, 3330}},
    {{70, 84.2f}, {450, 464.2f}, {785.8f, 800}, {1184, 1204.2f}, {1525.8f, 1540},
     {1930, 1944.2f}, {2260, 2274.2f}, {2585.8f, 2600}, {2990, 3004.2f}, {3315.8f, 3330}},
    {{70, 78.4f}, {450, 458.4f}, {791.6f, 800}, {1184, 1198.4f}, {1531.6f, 1540},
     {1930, 1938.4f}, {2260, 2268.4f}, {2591.6f, 2600}, {2990, 2998.4f}, {3321.6f, 3330}},
};

bool InSpiralGap(float a) {
  for (const Gap& g : SPIRAL_GAPS[difficulty & 3])
    if (g.lo <= a && a < g.hi) return true;
  return false;
}

// Two bullets 3 degrees apart, the angle falling 5.8 degrees a frame; the
// angle goes through the boss's aimAngle, whence the second reads it back.
void SpiralStep(EnemyRecord& boss, int phase) {
  const float a = static_cast<float>(phase - 2150) * 5.8f;
  boss.aimAngle = a;
  if (InSpiralGap(a)) return;
  FireSpiralBullet(boss, 7380.0f - a);
  FireSpiralBullet(boss, (7380.0f - boss.aimAngle) - 3.0f);
}

void Spiral(EnemyRecord& boss, int phase) {
  if (phase == 2080) SetSpeeds(boss, 0.0f, 0.0f, 0.0f);
  if (phase == 2160) {
    lastEnemyIndex = 3;
    boss.xSpeed = -0.0001f;
  }
  if (phase < 2165 || phase >= 2760) return;
  SetSpeeds(boss, -0.0001f, 0.0f, 0.0f);
  if (phase % 4 == 0) PlayBossShotSound(0);
  if (difficulty >= 1 && phase >= 2250 && phase <= 2750 && phase % 50 == 0) {
    const WideRow& w = W1_ROWS[(phase - 2250) / 50];
    FireWideVolley(boss, w.count, w.spread, w.angle, 11503);
  }
  if (difficulty >= 3 && phase >= 2225 && phase <= 2725 && phase % 50 == 25) {
    const WideRow& w = W2_ROWS[(phase - 2225) / 50];
    if (w.count != 0) FireWideVolley(boss, w.count, w.spread, w.angle, 11500);
  }
  SpiralStep(boss, phase);
}

// The rings between short flights: each flight 30 frames, then a stop.
void Flights(EnemyRecord& boss, int phase) {
  if (phase == 2880) SetSpeeds(boss, 0.0f, 0.0f, 0.0f);
  if (phase == 2900 || phase == 3360) FireSlowRing(boss);
  switch (phase) {
    case 3030: SetSpeeds(boss, 3.0f, 1.0f, 0.0f); break;
    case 3160: SetSpeeds(boss, -3.0f, -1.0f, 0.0f); break;
    case 3260: SetSpeeds(boss, -3.0f, 1.0f, 0.0f); break;
    case 3430: SetSpeeds(boss, 3.0f, -1.0f, 0.0f); break;
    case 3530: SetSpeeds(boss, 2.0f, 1.0f, 0.0f); break;
    case 3630: SetSpeeds(boss, -2.0f, -1.0f, 0.0f); break;
    case 3290: SetSpeeds(boss, 0.0f, 0.0f, 0.0f); break;
    case 3060: case 3190: case 3460: case 3560: case 3660:
      SetSpeeds(boss, 0.0f, 0.0f, 0.0f);
      FireSlowRing(boss);
      break;
    case 3799: SetSpeeds(boss, 0.0f, 0.0f, 1.5f); break;
    default: break;
  }
}

}  // namespace

void RunTimeline212(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) {
    Jumps(boss, phase);
  } else if (phase < 1450) {
    JumpToMiddle(boss, phase, 334, 360, -30.0f);
    Hold(boss);
    Hover(boss, phase);
  } else if (phase < 2000) {
    JumpToMiddle(boss, phase, 1457, 1460, -31.0f);
    Hold(boss);
    Copies(boss, phase);
  } else {
    JumpToMiddle(boss, phase, 2057, 2060, -31.0f);
    JumpToMiddle(boss, phase, 2857, 2860, -31.0f);
    Hold(boss);
    Spiral(boss, phase);
    Flights(boss, phase);
  }
}
