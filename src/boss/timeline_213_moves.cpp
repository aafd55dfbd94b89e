/*
 * Sets the kind 213 boss's speeds and accelerations on exact phases: two leaps, a jump toward x
 * 960 into a drift of table-driven moves, and a second jump. The leap and drift functions call
 * Hold themselves; the second jump leaves it to its caller.
 */
#include "boss/timeline_213_moves.h"

#include "boss/boss_timeline.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// One leap: the walking speed set two frames before it, the leap, the slow
// float that follows and the frame it falls faster again.
struct Leap {
  int walk;
  int jump;
  int slow;
  float slowFactor;
  float floatAccel;
  int fall;
};
constexpr Leap LEAPS[2] = {{28, 40, 70, 0.5f, 0.05f, 150}, {198, 200, 229, 0.3f, 0.03f, 380}};

void Stop(EnemyRecord& boss) {
  boss.ySpeed = 0.0f;
  boss.xSpeed = 0.0f;
  boss.yAccel = 0.0f;
}

}  // namespace

void MoveKind213Leaps(EnemyRecord& boss, int phase) {
  Hold(boss);
  for (const Leap& l : LEAPS) {
    // Walking speed is 3 + 0.5 × difficulty, e.g. 4.5 at difficulty 3.
    if (phase == l.walk) boss.xSpeed = 0.5f * static_cast<float>(difficulty) + 3.0f;
    // A leap is skipped if the boss is still airborne.
    if (phase == l.jump && boss.header.airborne == 0) {
      boss.yAccel = 0.55f;
      MakeEnemyJump(boss, -18.0f);
    }
    if (phase == l.slow) {
      boss.xSpeed *= l.slowFactor;
      boss.yAccel = l.floatAccel;
    }
    if (phase == l.fall) boss.yAccel = 0.2f;
  }
}

void MoveKind213Drift(EnemyRecord& boss, int phase, const Kind213Move (&moves)[KIND_213_MOVE_COUNT]) {
  Hold(boss);
  if (phase == 440) {
    // Covers the gap to x 960 in 40 frames, e.g. 10 a frame from x 560.
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (JumpFromGround(boss, -15.0f)) boss.yAccel = 0.375f;
  }
  if (phase == 480) Stop(boss);
  for (const Kind213Move& m : moves) {
    if (phase == m.start) {
      boss.ySpeed = m.vy;
      boss.xSpeed = m.vx;
    }
    // Starts lie 50 apart, so each 20-frame move is followed by 30 frames at rest.
    if (phase == m.start + 20) {
      boss.ySpeed = 0.0f;
      boss.xSpeed = 0.0f;
    }
  }
  if (phase == 989) boss.yAccel = 0.25f;
}

void MoveKind213SecondJump(EnemyRecord& boss, int phase) {
  if (phase == 1060 && boss.header.airborne == 0) {
    boss.yAccel = 0.3f;
    boss.xSpeed = (960.0f - boss.header.x) / 30.0f;
    MakeEnemyJump(boss, -15.0f);
  }
  if (phase == 1090) Stop(boss);
}
