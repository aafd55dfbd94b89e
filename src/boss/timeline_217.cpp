// Kind 217, the boss of stage 1581, period 1700: four jumps with forward
// sets of one to five bullets, each announced by its attack sound 10 frames
// earlier (phases 0 to 399); a jump toward the room's middle, three
// hexagonal bursts of fans or, in the last third, three single bullets that
// burst into rings, then a rotating double stream (400 to 989); a second jump
// to the middle and a long turning stream, two counter-turning ones in the
// last third (990 to 1699). It holds on every frame. It spawns nothing, so
// its pattern calls reach itself.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// The hexagon's six directions, in the order they are fired.
constexpr float HEXAGON[6] = {720.0f, 900.0f, 780.0f, 840.0f, 660.0f, 600.0f};
// The long stream's count and turning factor, by difficulty.
constexpr int STREAM_COUNT[4] = {1, 3, 3, 4};
constexpr float STREAM_TURN[4] = {45.1f, 45.1f, 45.1f, 34.7f};

// Every volley takes its y acceleration from the boss's own pattern (the
// entrance reset and this timeline's sets leave it at 0).
float PatternYAccel(const EnemyRecord& boss) { return boss.shotPattern.yAccel[0]; }

// V1: one bullet of a forward set.
void FireForwardBullet(EnemyRecord& boss, float angle) {
  FireVolley(boss, {.pattern = 1, .count = 1, .speed = 7.0f * difficultyFactor, .angle = angle,
                    .yAccel = PatternYAccel(boss), .shotType = 26400});
}

// Straight ahead; from difficulty 2 two more 5 degrees either side, from 3
// two more at 10.
void FireForwardSet(EnemyRecord& boss) {
  FireForwardBullet(boss, 180.0f);
  if (difficulty >= 2) {
    FireForwardBullet(boss, 185.0f);
    FireForwardBullet(boss, 175.0f);
  }
  if (difficulty >= 3) {
    FireForwardBullet(boss, 190.0f);
    FireForwardBullet(boss, 170.0f);
  }
}

void Jumps(EnemyRecord& boss, int phase) {
  if (phase == 28) boss.xSpeed = 3.0f + 0.5f * static_cast<float>(difficulty);
  switch (phase) {
    case 50:
    case 210:
    case 230:
    case 352:
    case 370:
    case 388:
      PlayBossAttackSound(17);
      break;
    case 60:
    case 220:
    case 240:
    case 362:
    case 380:
    case 398:
      FireForwardSet(boss);
      break;
    default:
      break;
  }
  const struct {
    int phase;
    float vy;
  } jumps[] = {{80, -11.0f}, {140, -13.0f}, {250, -9.0f}, {300, -12.0f}};
  for (const auto& j : jumps) {
    if (phase == j.phase && boss.header.airborne == 0) {
      boss.yAccel = 0.4f;
      MakeEnemyJump(boss, j.vy);
    }
  }
}

// The hexagon set H(o): in each of six directions 60 degrees apart a random
// spray (V3) and a single bullet (V4).
void FireHexagon(EnemyRecord& boss, float turn) {
  const float yAccel = PatternYAccel(boss);
  for (float a : HEXAGON) {
    FireVolley(boss, {.pattern = 3, .count = difficulty + 5, .spread = static_cast<float>(31 + 2 * difficulty),
                      .speed = 6.0f * difficultyFactor, .angle = a + turn, .yAccel = yAccel, .accelTime = 22230,
                      .shotType = 36200});
    FireVolley(boss, {.pattern = 1, .count = 1, .spread = 10.0f, .speed = 6.0f * difficultyFactor,
                      .angle = a + turn, .yAccel = yAccel, .accelTime = 22230, .shotType = 36100});
  }
  PlayBossShotSound(38);
  StartEnemyAttackPose(boss);
}

// V2 carrying the set E: one aimed bullet that slows and, at its age 60,
// bursts into a ring of 17. The set is cleared before anything else fires.
void FireBurstingBullet(EnemyRecord& boss) {
  const int ringAccelTime = difficulty >= 1 ? 32 : 27;
  SetLastExpiry(ReleasingExpirySet({.kind = 1, .count = 17, .spread = 360.0f, .speed = 6.0f * difficultyFactor,
                                    .angle = 720.0f, .accelTime = ringAccelTime, .shotType = 36300}));
  FireVolley(boss, {.pattern = 2, .count = 1, .spread = 120.0f, .speed = 8.0f * difficultyFactor, .angle = 810.0f,
                    .speedAccel = -0.13f, .yAccel = PatternYAccel(boss), .accelTime = 60, .shotType = 30403});
  ExpiryOff();
  PlayBossShotSound(56);
  StartEnemyAttackPose(boss);
}

// V5: the rotating stream, 1.25 degrees further each phase.
void FireStream(EnemyRecord& boss, float base, int phase) {
  const float angle = base + static_cast<float>(phase * 10) * 0.125f;
  FireVolley(boss, {.pattern = 1, .count = difficulty + 1, .spread = 360.0f, .speed = 5.0f * difficultyFactor,
                    .angle = angle, .yAccel = PatternYAccel(boss), .shotType = 30503});
}

void Hexagons(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 440) {
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (JumpFromGround(boss, -15.0f)) boss.yAccel = 0.375f;
  }
  if (phase == 480) StopAloft(boss, 0.00001f);
  if (lastThird) {
    if (phase == 500 || phase == 650 || phase == 800) FireBurstingBullet(boss);
    if (phase == 560 || phase == 710 || phase == 860) {
      PlayBossShotSound(38);
      PlayBossShotSound(38);
    }
  } else {
    if (phase == 500 || phase == 800) FireHexagon(boss, 0.0f);
    if (phase == 650) FireHexagon(boss, 30.0f);
  }
  const int m = difficulty >= 1 ? 9 : 18;
  if (phase >= 600 && phase < 910 && phase % m == 0) {
    FireStream(boss, 720.0f, phase);
    if (difficulty >= 1) FireStream(boss, 750.0f, phase);
    PlayBossShotSound(4);
    StartEnemyAttackPose(boss);
  }
  if (phase == 989) boss.yAccel = 0.25f;
}

// The turning streams: the pair V6 / V7 every eighth frame in the last third,
// else V8 on four frames of every six with a sound every fourth.
void Streams(EnemyRecord& boss, int phase, bool lastThird) {
  const float yAccel = PatternYAccel(boss);
  if (lastThird) {
    if (phase % 8 != 0) return;
    const float turn = static_cast<float>(phase) * 20.7f / 10.0f;
    FireVolley(boss, {.pattern = 1, .count = difficulty + 2, .spread = 360.0f, .speed = 4.0f * difficultyFactor,
                      .angle = 5760.0f + turn, .yAccel = yAccel, .turn = -3.0f, .accelTime = 60,
                      .shotType = 30500});
    FireVolley(boss, {.pattern = 1, .count = difficulty + 2, .spread = 360.0f, .speed = 4.0f * difficultyFactor,
                      .angle = 5760.0f - turn, .yAccel = yAccel, .turn = 3.0f, .accelTime = 60,
                      .shotType = 30501});
    PlayBossShotSound(4);
    StartEnemyAttackPose(boss);
    return;
  }
  if (phase % 6 < 4) {
    const float turn = static_cast<float>(phase) * STREAM_TURN[difficulty & 3] / 10.0f;
    FireVolley(boss, {.pattern = 1, .count = STREAM_COUNT[difficulty & 3], .spread = 360.0f,
                      .speed = 4.0f * difficultyFactor, .angle = 720.0f + turn, .yAccel = yAccel,
                      .shotType = 22500});
  }
  if (phase % 4 == 0) {
    PlayBossShotSound(0);
    StartEnemyAttackPose(boss);
  }
}

void Turning(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 1060) LeapFromGround(boss, 960.0f, 30.0f, -15.0f, 0.3f);
  if (phase == 1090) StopAloft(boss, 0.00001f);
  if (phase >= 1100 && phase < 1600) Streams(boss, phase, lastThird);
  if (phase == 1660) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline217(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  Hold(boss);
  if (phase < 400) {
    Jumps(boss, phase);
  } else if (phase < 990) {
    Hexagons(boss, phase, frame.lastThird);
  } else {
    Turning(boss, phase, frame.lastThird);
  }
}
