// Kind 35, the boss of stage 921, period 1700: six dashes that brake to a
// stop, with a forward fan at each dash's start in the last third (phases 0
// to 399); a jump into a hover with random-turn sprays, or turning rings in
// the last third (400 to 949); a jump toward x 704 into a hover and six fast
// sweeps that fire on every frame, or every fourth in the last third (840 to
// 1699). It spawns nothing; every volley takes its y acceleration from the
// boss's own pattern, which the entrance left at 0.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

// One dash: the speed set the frame before its brake window, the window's
// end (where it stops and holds again) and the speed of its last-third fan.
struct Dash {
  int start;
  float speed;
  int end;
  float fanSpeed;
};
constexpr Dash DASHES[6] = {{29, 8.0f, 60, 12.0f},  {89, 8.0f, 120, 12.0f},  {149, 10.0f, 190, 14.0f},
                            {229, 8.0f, 260, 12.0f}, {289, 8.0f, 320, 12.0f}, {349, 10.0f, 390, 14.0f}};

// The boss's own pattern y acceleration, which every volley passes on.
float PatternYAccel(const EnemyRecord& boss) { return boss.shotPattern.yAccel[0]; }

// The brake: the x speed shrinks by 0.2 a frame whichever way it points. A
// speed that is already 0 (something outside cleared it) stays 0 instead of
// dividing by nothing.
void Brake(EnemyRecord& boss) {
  const float vx = boss.xSpeed;
  if (vx == 0.0f) return;
  boss.xSpeed = vx - 0.2f * vx / platform::fabsf(vx);
}

// V1 and V2: a narrow fan straight ahead that slows down.
void FireForwardFan(EnemyRecord& boss, float speed) {
  FireVolley(boss, {.pattern = 1, .count = 2 * difficulty + 1, .spread = 5.0f * static_cast<float>(difficulty),
                    .speed = speed * difficultyFactor, .angle = 180.0f, .speedAccel = -0.17f,
                    .yAccel = PatternYAccel(boss), .accelTime = 40, .shotType = 23800});
}

void Dashes(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase <= 29) Hold(boss);
  for (const Dash& d : DASHES) {
    // The fan is tested before the dash's own steps of the frame.
    if (phase == d.start + 3 && lastThird) FireForwardFan(boss, d.fanSpeed);
    if (phase == d.start) boss.xSpeed = d.speed;
    if (phase > d.start && phase < d.end) {
      Free(boss);
      Brake(boss);
    }
    if (phase == d.start + 3) {
      PlayBossAttackSound(8);
      PlayBossAttackSound(14);
    }
    if (phase == d.end) {
      boss.xSpeed = 0.0f;
      Hold(boss);
    }
  }
}

// V3: a random spray aimed at the target player whose bullets all turn by
// one random amount. The turn's rand comes before the spray's own.
void FireSpray(EnemyRecord& boss) {
  const int r = platform::rand();
  const float turn = static_cast<float>(static_cast<double>(r % 7 - 3) / 10.0);
  FireVolley(boss, {.pattern = 4, .count = 3 * difficulty + 1, .spread = 34.0f, .speed = difficultyFactor,
                    .angle = 450.0f, .speedAccel = 0.07f, .yAccel = PatternYAccel(boss), .turn = turn,
                    .accelTime = 40, .shotType = 23800});
  boss.attackPoseTimer = 10;
  PlayBossShotSound(4);
}

// V4 to V6: a turning ring in three slowing layers, starting from phase +
// 380 (above 360, so the facing does not mirror it).
void FireTurningRing(EnemyRecord& boss, int phase, int count, int shotType) {
  FireVolley(boss, {.pattern = 11, .count = count, .spread = 360.0f, .param1 = 3.0f, .param2 = 0.1f,
                    .speed = 5.0f * difficultyFactor, .angle = static_cast<float>(phase) + 380.0f,
                    .speedAccel = -0.02f, .yAccel = PatternYAccel(boss), .turn = 5.0f, .accelTime = 90,
                    .shotType = shotType});
  PlayBossShotSound(9);
}

void Hover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 440) {
    boss.xSpeed = 0.0f;
    if (JumpFromGround(boss, -14.0f)) boss.yAccel = 0.35f;
  }
  if (phase == 480) {
    boss.ySpeed = 0.0f;
    boss.yAccel = 0.0f;
    boss.xSpeed = 0.0f;
  }
  if (lastThird) {
    if (phase == 500 || phase == 510 || phase == 520) FireTurningRing(boss, phase, difficulty + 7, 30200);
    if (phase == 600 || phase == 610 || phase == 620) FireTurningRing(boss, phase, difficulty + 8, 30203);
    if (phase == 700 || phase == 710 || phase == 720) FireTurningRing(boss, phase, difficulty + 9, 30201);
  } else if (phase % 10 == 0 && ((phase >= 500 && phase < 600) || (phase >= 640 && phase < 740))) {
    FireSpray(boss);
  }
  if (phase == 839) boss.yAccel = 0.25f;
}

// One sweep across the room: its start, its vertical speed and direction,
// and the volleys it fires in and out of the last third.
struct Sweep {
  int start;
  float vy;
  float vx;
  int rows;          // last third: V7 (0), V8 (1) or V9 (2)
  int aimedCount;    // outside it: the aimed fan's count, 2 difficulty + this
  int spreadStep;    // and its spread, this x difficulty + 38
  int aimedShotType;
};
constexpr Sweep SWEEPS[6] = {{1000, 0.0f, 30.0f, 0, 1, 23, 30200},  {1100, 0.0f, -30.0f, 0, 2, 23, 30203},
                             {1200, 1.0f, 30.0f, 1, 1, 23, 30200},  {1300, 2.0f, -30.0f, 1, 2, 23, 30203},
                             {1400, -2.0f, 30.0f, 0, 1, 33, 30200}, {1460, -1.0f, -30.0f, 2, 2, 33, 30203}};
constexpr int SWEEP_FRAMES = 20;

// V7 to V9: three parallel rows dropping straight down.
void FireDroppingRows(EnemyRecord& boss, int rows) {
  FireVolley(boss, {.pattern = 31, .count = 3, .spread = rows == 1 ? 60.0f : 50.0f,
                    .param1 = static_cast<float>(difficulty + 3), .param2 = rows == 2 ? 12.0f : 10.0f,
                    .speed = 4.0f * difficultyFactor, .angle = 450.0f, .yAccel = PatternYAccel(boss),
                    .shotType = 22504});
}

// V10 to V13: a layered fan aimed at the target player.
void FireAimedLayers(EnemyRecord& boss, const Sweep& s) {
  FireVolley(boss, {.pattern = 12, .count = 2 * difficulty + s.aimedCount,
                    .spread = static_cast<float>(s.spreadStep * difficulty + 38), .param1 = 3.0f, .param2 = 0.1f,
                    .speed = 5.0f * difficultyFactor, .angle = 450.0f, .yAccel = PatternYAccel(boss),
                    .shotType = s.aimedShotType});
}

void Stop(EnemyRecord& boss) {
  boss.ySpeed = 0.0f;
  boss.yAccel = 0.0f;
  boss.xSpeed = 0.0f;
}

void Sweeps(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 930 && boss.header.airborne == 0) {
    boss.xSpeed = (704.0f - boss.header.x) / 30.0f;
    MakeEnemyJump(boss, -13.0f);
  }
  if (phase == 960) Stop(boss);
  for (const Sweep& s : SWEEPS) {
    if (phase == s.start) {
      boss.ySpeed = s.vy;
      boss.yAccel = 0.0f;
      boss.xSpeed = s.vx;
      PlayBossAttackSound(8);
      PlayBossAttackSound(14);
    }
    if (phase >= s.start && phase < s.start + SWEEP_FRAMES) {
      if (!lastThird) {
        FireAimedLayers(boss, s);
      } else if (phase % 4 == 0) {
        FireDroppingRows(boss, s.rows);
      }
    }
    if (phase == s.start + SWEEP_FRAMES) Stop(boss);
  }
  if (phase == 1610) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline35(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) Dashes(boss, phase, frame.lastThird);
  if (phase >= 400 && phase < 950) Hover(boss, phase, frame.lastThird);
  if (phase >= 840) Sweeps(boss, phase, frame.lastThird);
}
