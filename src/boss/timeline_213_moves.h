// How the boss of stage 1001 moves in both its timelines (kind 213, with the
// variant flag clear or set): the same two leaps, the same jump toward the
// middle into a drift of eight short moves (only the moves differ), and the
// same second jump toward the middle. Each runs the hold of its window too.
#pragma once

#include "world/enemy_record.h"

// One drift move: speeds set on `start` and cleared 20 frames later.
struct Kind213Move {
  int start;
  float vy;
  float vx;
};
constexpr int KIND_213_MOVE_COUNT = 8;

// Phases 0 to 399: a leap at 40 and one at 200, each slowed into a floating
// descent 30 frames later and let fall again at 150 and 380.
void MoveKind213Leaps(EnemyRecord& boss, int phase);
// Phases 400 to 989: the jump toward x 960 at 440, the stop aloft at 480,
// the moves, and the fall at 989.
void MoveKind213Drift(EnemyRecord& boss, int phase, const Kind213Move (&moves)[KIND_213_MOVE_COUNT]);
// From phase 990: the jump toward x 960 at 1060 and the stop aloft at 1090
// (the caller holds, over its own window).
void MoveKind213SecondJump(EnemyRecord& boss, int phase);
