// The dispatch table of the boss timelines: one row per timeline, in the
// order the boss frame tries them, with the kind, the further condition, the
// period, the last-third damage row, the timeline and what the common steps
// do differently for it. A row whose timeline is null runs the common steps
// alone.
//
// Adding a timeline: its function in boss/timeline_<kind>.cpp (declared
// below), and its name in place of nullptr in its row of
// boss/boss_timelines.cpp.
#pragma once

#include <cstdint>

#include "boss/boss_timeline.h"

using BossTimeline = void (*)(EnemyRecord& boss, const BossFrame& frame);

// Which of a kind's timelines a row is.
enum BossCondition : uint8_t {
  BOSS_CONDITION_NONE = 0,
  BOSS_CONDITION_VARIANT = 1,       // bossVariantFlag is not 0
  BOSS_CONDITION_NO_VARIANT = 2,    // bossVariantFlag is 0
  BOSS_CONDITION_STAGE = 3,         // currentStage is the row's stage
};

enum BossRowFlags : uint8_t {
  // The entrance only stops the boss; its pattern is left alone.
  BOSS_KEEPS_PATTERN_IN_ENTRANCE = 1,
  // The phase is age - 130 with the age rewritten first: 0 to 1999 outside
  // the last third, 1410 to 3799 in it.
  BOSS_REWRITES_AGE = 2,
  // STEADY_EXPIRY_SET on enemies[lastEnemyIndex] every timeline frame,
  // before the timeline.
  BOSS_KEEPS_STEADY_SET = 4,
  // At phase 1, before the muzzle, the target player toggles for the rest
  // of the frame.
  BOSS_TOGGLES_TARGET_AT_PHASE_1 = 8,
};

// A last-third entry that depends on hardLevel: (base - slope x hl) x scale,
// worked in double from the floats and stored as a float.
struct HardLevelEntry {
  int index = -1;   // -1: none
  float base = 0.0f;
  float slope = 0.0f;
  float scale = 0.0f;
};

struct BossTimelineRow {
  int kind;
  BossCondition condition;
  int stage;          // for BOSS_CONDITION_STAGE; else the boss room, for reference
  int period;
  float lastThird[8];
  HardLevelEntry hardLevelEntry;
  uint8_t flags;
  BossTimeline timeline;
};

constexpr int BOSS_TIMELINE_COUNT = 25;
extern const BossTimelineRow bossTimelines[BOSS_TIMELINE_COUNT];

// The row that drives an enemy of this kind now (by bossVariantFlag and
// currentStage), or null: another kind, or kind 223 outside its two rooms.
const BossTimelineRow* FindBossTimeline(int enemyKind);
// The row's last-third multipliers as the common steps write them.
void LastThirdRow(const BossTimelineRow& row, float out[8]);

// The timelines, in the table's order.
void RunTimeline213Variant(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline213(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline224(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline219(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline223Variant(EnemyRecord& boss, const BossFrame& frame);   // stage 2001
void RunTimeline223(EnemyRecord& boss, const BossFrame& frame);          // stage 1991
void RunTimeline222(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline221(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline218(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline217(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline216(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline215(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline36(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline35(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline220(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline214(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline212(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline34(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline33(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline32(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline31(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline210(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline29(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline211(EnemyRecord& boss, const BossFrame& frame);
void RunTimeline30(EnemyRecord& boss, const BossFrame& frame);

// Statics the timelines keep across frames (boss_fields.cpp lists them for
// the state dump and the trace hash).
// Kind 30's own aim in degrees, +720 so that no facing mirrors it: kept for
// the whole run (0 at start-up), refreshed only by its timeline.
extern float kesaboAimAngle;
extern float tivolkStartX;   // kind 224: the x its last jump of the run left from
