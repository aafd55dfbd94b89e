// Kind 216, the boss of stage 1391, period 1700: jumps of growing horizontal
// speed with two aimed fans from difficulty 1 (phases 0 to 399), a jump to
// the room's middle where it hovers and fires eleven aimed rings 40 frames
// apart with two slow drifts between them (400 to 949), and a second hover
// that leaves pairs of invisible emitters: four pairs at the view's two
// edges, or, in the last third, one pair beside itself whose streams turn in
// opposite senses (950 to 1699). The boss holds on every frame.
//
// Every volley takes its yAccel from the boss's own pattern at the moment it
// fires; the entrance left that at 0 and nothing here writes it again.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"
#include "world/room.h"

namespace {

// V1 (at 50) and V2 (at 245): an aimed fan, from difficulty 1 only.
void FireJumpFan(EnemyRecord& boss, float spreadStep) {
  const float d = static_cast<float>(difficulty);
  FireVolley(boss, {.pattern = 2, .count = 2 * difficulty + 1, .spread = 70.0f + spreadStep * d,
                    .speed = 12.0f * difficultyFactor, .speedAccel = -0.4f, .yAccel = boss.shotPattern.yAccel[0],
                    .accelTime = 20, .shotType = 26200});
  PlayBossShotSound(36);
  StartEnemyAttackPose(boss);
}

// V3: the narrow seven-bullet fan of the last third.
void FireNarrowFan(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .count = 7, .spread = 6.0f + static_cast<float>(difficulty),
                    .speed = 12.0f * difficultyFactor, .speedAccel = -0.36f, .yAccel = boss.shotPattern.yAccel[0],
                    .accelTime = 30, .shotType = 26210});
  PlayBossShotSound(36);
  StartEnemyAttackPose(boss);
}

// V4: an aimed ring, turning by `turn` degrees a frame.
void FireRing(EnemyRecord& boss, float turn) {
  FireVolley(boss, {.pattern = 2, .count = difficulty >= 1 ? 2 * difficulty + 21 : 17, .spread = 360.0f,
                    .speed = 12.0f * difficultyFactor, .speedAccel = -0.34f, .yAccel = boss.shotPattern.yAccel[0],
                    .turn = turn, .accelTime = 30, .shotType = 26210});
  PlayBossShotSound(36);
  StartEnemyAttackPose(boss);
}

// On the ground only: the fall's pull for this jump, then the jump.
void JumpWithPull(EnemyRecord& boss, float pull, float vy) {
  if (boss.header.airborne != 0) return;
  boss.yAccel = pull;
  MakeEnemyJump(boss, vy);
}

void SetSpeeds(EnemyRecord& boss, float vx, float vy, float ay) {
  boss.ySpeed = vy;
  boss.xSpeed = vx;
  boss.yAccel = ay;
}

void Jumps(EnemyRecord& boss, int phase) {
  const float d = static_cast<float>(difficulty);
  switch (phase) {
    case 28: boss.xSpeed = 3.5f + 0.5f * d; break;
    case 30: JumpWithPull(boss, 0.5f, -15.0f); break;
    case 50: if (difficulty >= 1) FireJumpFan(boss, 21.0f); break;
    case 92: JumpWithPull(boss, 0.5f, -10.0f); break;
    case 143: JumpWithPull(boss, 0.8f, -24.0f); break;
    case 200: boss.xSpeed = 4.5f + 0.5f * d; break;
    case 205: JumpWithPull(boss, 0.9f, -9.0f); break;
    case 225: JumpWithPull(boss, 0.7f, -21.0f); break;
    case 245: if (difficulty >= 1) FireJumpFan(boss, 35.0f); break;
    case 288: boss.xSpeed = 6.0f; break;
    case 290: JumpWithPull(boss, 0.6f, -6.0f); break;
    case 315: JumpWithPull(boss, 0.8f, -8.0f); break;
    case 340: JumpWithPull(boss, 1.0f, -10.0f); break;
    case 365: JumpWithPull(boss, 1.2f, -12.0f); break;
    default: break;
  }
}

// The rings' turns at 500, 540, ..., 900 (phase 500 + 40 i).
constexpr float RING_TURNS[11] = {0.0f, -0.6f, 0.4f, 0.0f, 1.0f, 0.0f, -0.6f, 0.4f, 0.0f, 1.0f, -0.6f};

void RingHover(EnemyRecord& boss, int phase, bool lastThird) {
  // The movement first.
  if (phase == 440) {
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (boss.header.airborne == 0) {
      MakeEnemyJump(boss, -15.0f);
      boss.yAccel = 0.375f;
    }
  }
  if (phase == 480 || phase == 700 || phase == 860) SetSpeeds(boss, 0.0f, 0.0f, 0.0f);
  if (phase == 660) SetSpeeds(boss, 4.0f, -0.5f, 0.0f);
  if (phase == 820) SetSpeeds(boss, -4.0f, -0.5f, 0.0f);
  // Then the last third's fan (on phases that fire no ring), then the rings.
  if ((phase == 600 || phase == 800) && lastThird) FireNarrowFan(boss);
  if (phase >= 500 && phase <= 900 && (phase - 500) % 40 == 0) FireRing(boss, RING_TURNS[(phase - 500) / 40]);
  if (phase == 949) boss.yAccel = 0.25f;
}

// A pair at the view's edges, awake at once and drifting right; each fires
// two-bullet fans straight down in bursts of 5 difficulty + n of every c
// frames (the right one's fans a different bullet).
void EdgePair(const EnemyRecord& boss, int nLeft, int cLeft, int nRight, int cRight) {
  const int pairs[2][3] = {{0, nLeft, cLeft}, {640, nRight, cRight}};
  for (const auto& p : pairs) {
    SpawnMinion({.x = cameraX + static_cast<float>(p[0]), .y = boss.header.y, .kind = ENEMY_KIND_INVISIBLE,
                 .animDivisor = 6, .aiClass = 31, .hitPoints = 111470, .xSpeed = 1.5f, .maxXSpeed = 111.1f,
                 .maxYSpeed = 60.0f, .edgeRule = 4, .bulletKind = p[0] == 0 ? 22500 : 22504});
    SetLastPattern({.patternKind = 1, .count = 2, .spread = 180.0f, .onFrames = 5 * difficulty + p[1],
                    .cycle = p[2], .period2 = 1, .cycle2 = 5, .interval = 1, .speed = 2.5f * difficultyFactor,
                    .angle = 720.0f});
  }
}

// The last third's pair 110 px either side of the boss: two-bullet fans
// every k frames from age 10, their angles spinning in opposite senses.
void SpinningPair(const EnemyRecord& boss) {
  const int k = difficulty >= 1 ? 5 : 10;
  const float d = static_cast<float>(difficulty);
  const float sides[2][3] = {{-110.0f, 540.0f, 2.0735f - 0.2f * d}, {110.0f, 720.0f, 0.2f * d - 2.3735f}};
  for (const auto& s : sides) {
    SpawnEmitter(boss.header.x + s[0], boss.header.y, 4, 26210);
    SetLastPattern({.patternKind = 1, .count = 2, .spread = 180.0f, .onFrames = k, .cycle = k, .period2 = 1,
                    .cycle2 = k, .interval = 1, .speed = 12.0f * difficultyFactor, .angle = s[1],
                    .speedAccel = -0.34f, .spin = s[2], .accelTime = 30, .firstFrame = 10});
  }
}

void EmitterHover(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 1060 && boss.header.airborne == 0) {
    boss.yAccel = 0.3f;
    boss.xSpeed = (960.0f - boss.header.x) / 30.0f;
    MakeEnemyJump(boss, -15.0f);
  }
  if (phase == 1090) SetSpeeds(boss, 0.00001f, 0.0f, 0.0f);
  if (!lastThird) {
    switch (phase) {
      case 1100: EdgePair(boss, 90, 120, 70, 100); break;
      case 1170: EdgePair(boss, 60, 90, 40, 70); break;
      case 1240: EdgePair(boss, 50, 80, 60, 90); break;
      case 1310: EdgePair(boss, 40, 70, 50, 80); break;
      default: break;
    }
  } else {
    // Every 10 frames, whether or not a pair was left this period.
    if (phase >= 1100 && phase < 1530 && phase % 10 == 0) PlayBossShotSound(36);
    if (phase == 1100) SpinningPair(boss);
  }
  if (phase == 1660) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline216(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  Hold(boss);
  if (phase < 400) {
    Jumps(boss, phase);
  } else if (phase < 950) {
    RingHover(boss, phase, frame.lastThird);
  } else {
    EmitterHover(boss, phase, frame.lastThird);
  }
}
