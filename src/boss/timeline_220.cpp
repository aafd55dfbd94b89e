// Kind 220, the boss of stage 791, period 1700: two low hops with showers of
// random bullets and aimed fans (phases 0 to 399), a jump to the room's
// middle where it hovers while rows of invisible emitters along the room's
// edges fire straight across (400 to 949), and a second hover above a row of
// emitters that drop slow bullets or, in the last third, beside pairs of
// emitters that fire aimed laser fans (950 to 1699). Every emitter takes the
// pattern call that follows it; the boss's own pattern stays as the entrance
// left it.
#include <initializer_list>

#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

// Emitters in a row, and the dropping emitters' firing cycle, by difficulty.
constexpr int ROW_EMITTERS[4] = {3, 4, 4, 5};
constexpr int DROP_CYCLE[4] = {140, 90, 80, 70};

// An edge emitter's one bullet every 60 frames from its age 10, at the
// pattern angle (stored + 180: 630 fires down, 450 up, 540 right, 360 left).
PatternSet EdgePattern(float angle) {
  return {.patternKind = 1, .count = 1, .onFrames = 10, .cycle = 60, .period2 = 1, .cycle2 = 10, .interval = 1,
          .speed = 2.0f * difficultyFactor, .angle = angle, .firstFrame = 10};
}

// V1: a random shower within 45 degrees of straight down.
void FireShower(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 3, .count = 2 * static_cast<int>(hardLevel) + 1, .spread = 90.0f,
                    .speed = 6.0f * difficultyFactor, .angle = 450.0f, .speedAccel = -0.1f,
                    .yAccel = boss.shotPattern.yAccel[0], .accelTime = 20, .shotType = 22900});
  PlayBossShotSound(5);
}

// V2 (wide, fast) and V3 (narrower, slower): fans aimed at the target player.
void FireAimedFan(EnemyRecord& boss, float spread, float speed) {
  FireVolley(boss, {.pattern = 2, .count = 2 * difficulty + 5, .spread = spread, .speed = speed * difficultyFactor,
                    .angle = 450.0f, .speedAccel = -0.1f, .yAccel = boss.shotPattern.yAccel[0], .accelTime = 20,
                    .shotType = 30400});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(4);
}

void Hops(EnemyRecord& boss, int phase) {
  Hold(boss);
  if (phase == 28) boss.xSpeed = 0.7f;
  for (int start : {0, 200}) {
    const int p = phase - start;
    if (p == 30 && boss.header.airborne == 0) {
      boss.yAccel = 0.0f;
      MakeEnemyJump(boss, -4.0f);
    }
    if (p >= 30 && p <= 100 && p % 5 == 0) FireShower(boss);
    if (p == 100) {
      FireAimedFan(boss, 180.0f, 6.0f);
      boss.yAccel = 0.4f;
    }
    if (p == 120) FireAimedFan(boss, 180.0f, 6.0f);
  }
}

// The rows along the top and bottom edges and, in the last third, the
// columns at the left and right edges.
void EdgeRows(int phase, bool lastThird) {
  const int n = ROW_EMITTERS[difficulty & 3];
  const int spacing = 630 / n;
  if (phase == 500) {
    for (int k = 0; k < n; ++k) {
      SpawnEmitter(static_cast<float>(spacing * k + 672), 0.0f, 4, 30400);
      SetLastPattern(EdgePattern(630.0f));
    }
    if (lastThird) {
      for (int o : {0, 640, 1280}) {
        SpawnEmitter(640.0f, static_cast<float>(o / 3 + 85), 4, 30400);
        SetLastPattern(EdgePattern(540.0f));
      }
    }
  }
  if (phase == 530) {
    for (int k = 0; k < n; ++k) {
      const float x = static_cast<float>(spacing) * (static_cast<float>(k) + 0.5f) + 672.0f;
      SpawnEmitter(x, 480.0f, 4, 30400);
      SetLastPattern(EdgePattern(450.0f));
    }
    if (lastThird) {
      for (int j = 0; j < 3; ++j) {
        const float y = (static_cast<float>(j) + 0.5f) * 640.0f / 3.0f + 85.0f;
        SpawnEmitter(1280.0f, y, 4, 30400);
        SetLastPattern(EdgePattern(360.0f));
      }
    }
  }
}

void MiddleHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 440) {
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (boss.header.airborne == 0) {
      MakeEnemyJump(boss, -15.0f);
      boss.yAccel = 0.375f;
    }
  }
  if (phase == 480) {
    boss.ySpeed = 0.0f;
    boss.yAccel = 0.0f;
    boss.xSpeed = 0.0f;
  }
  if (phase >= 500 && phase < 900 && phase % 20 == 0) PlayBossShotSound(11);
  EdgeRows(phase, lastThird);
  if (phase == 600 || phase == 620 || phase == 640 || phase == 800 || phase == 820 || phase == 840)
    FireAimedFan(boss, 170.0f, 4.0f);
  if (phase == 949) boss.yAccel = 0.25f;
}

// Ten emitters along the top that drop slow bullets, each starting at its
// own random point of the cycle (drawn right after its spawn, so in x order).
void Droppers() {
  const int m = DROP_CYCLE[difficulty & 3];
  for (int k = 0; k < 10; ++k) {
    SpawnEmitter(static_cast<float>(64 * k + 672), 0.0f, 2, 30400);
    const int r = platform::rand();
    SetLastPattern({.patternKind = 3, .count = 1, .spread = 20.0f, .onFrames = 10, .cycle = m, .period2 = 1,
                    .cycle2 = 10, .interval = 1, .speed = 2.5f * difficultyFactor, .angle = 620.0f,
                    .angularVel = 0.2f, .accelTime = 90, .firstFrame = r % m});
  }
}

// Laser emitters alternating left and right of the boss, each firing one
// aimed fan of five once, 50 frames after the one before: four, or eight
// from difficulty 1.
void LaserPairs(const EnemyRecord& boss) {
  const float spread = static_cast<float>(180 - 20 * difficulty);
  const int count = difficulty >= 1 ? 8 : 4;
  for (int i = 0; i < count; ++i) {
    const float x = i % 2 == 0 ? boss.header.x - 120.0f : boss.header.x + 120.0f;
    SpawnEmitter(x, boss.header.y, i == 0 ? 4 : 1, 34701);
    SetLastPattern({.patternKind = 2, .count = 5, .spread = spread, .onFrames = 10, .cycle = 22220, .period2 = 1,
                    .cycle2 = 10, .interval = 1, .angle = 90.0f, .accelTime = 64, .firstFrame = 50 * i});
  }
}

void LowHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 1060 && boss.header.airborne == 0) {
    boss.xSpeed = (960.0f - boss.header.x) / 30.0f;
    MakeEnemyJump(boss, -13.0f);
  }
  if (phase == 1090) {
    boss.ySpeed = 0.0f;
    boss.yAccel = 0.0f;
    boss.xSpeed = 0.0f;
  }
  if (phase >= 1100 && phase < 1500 && phase % 10 == 0 && !lastThird) PlayBossShotSound(11);
  if (phase == 1100) {
    if (!lastThird) {
      Droppers();
    } else {
      LaserPairs(boss);
    }
  }
  // The descent: later in the last third.
  if (phase == (lastThird ? 1630 : 1600)) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline220(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    Hops(boss, phase);
  } else if (phase < 950) {
    MiddleHover(boss, phase, frame.lastThird);
  } else {
    LowHover(boss, phase, frame.lastThird);
  }
}
