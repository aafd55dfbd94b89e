// The dispatch table: the timelines in the order the boss frame tries them.
// Kinds differ from row to row but for 213 (by the variant flag) and 223 (by
// the room), whose two rows exclude each other. The last-third rows are the
// floats exactly as the game holds them: 0.80999994, not 0.81.
#include "boss/boss_timelines.h"

#include "common/run_values.h"
#include "save/run_state.h"
#include "world/enemy_record.h"

namespace {

// Shorthand for the condition column: a row with NONE is chosen on its kind alone.
constexpr BossCondition NONE = BOSS_CONDITION_NONE;

}  // namespace

// clang-format off
const BossTimelineRow bossTimelines[BOSS_TIMELINE_COUNT] = {
    {ENEMY_KIND_DWESKA, BOSS_CONDITION_VARIANT, 1001, 1850,
     {0.375f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f}, {}, 0, RunTimeline213Variant},
    {ENEMY_KIND_DWESKA, BOSS_CONDITION_NO_VARIANT, 1001, 1740,
     {0.45000002f, 0.54f, 0.54f, 0.54f, 0.54f, 0.54f, 0.54f, 0.54f}, {}, 0, RunTimeline213},
    {ENEMY_KIND_TIVOLK, NONE, 2201, 2600,
     {0.36f, 0.48000002f, 0.48000002f, 0.36f, 0.48000002f, 0.36f, 0.48000002f, 0.48000002f}, {}, 0, RunTimeline224},
    {ENEMY_KIND_BREL, NONE, 2101, 1740,
     {0.504f, 0.56f, 0.0f, 0.71999997f, 0.56f, 0.48999998f, 0.56f, 0.56f}, {}, 0, RunTimeline219},
    {ENEMY_KIND_SEMPRA, BOSS_CONDITION_STAGE, 2001, 2310,
     {0.511f, 0.63f, 0.63f, 0.77f, 0.63f, 0.21000001f, 0.63f, 0.63f}, {}, BOSS_TOGGLES_TARGET_AT_PHASE_1, RunTimeline223Variant},
    {ENEMY_KIND_SEMPRA, BOSS_CONDITION_STAGE, 1991, 1810,
     {0.525f, 0.63f, 0.63f, 0.77f, 0.63f, 0.21000001f, 0.63f, 0.63f}, {}, 0, RunTimeline223},
    {ENEMY_KIND_DIRKO, NONE, 1891, 1810,
     {0.511f, 0.63f, 0.63f, 0.77f, 0.63f, 0.21000001f, 0.63f, 0.63f}, {}, 0, RunTimeline222},
    {ENEMY_KIND_ULM, NONE, 1762, 1700,
     {0.80999994f, 0.80999994f, 1.17f, 0.80999994f, 0.80999994f, 0.0f, 0.80999994f, 0.80999994f}, {}, 0, RunTimeline221},
    {ENEMY_KIND_LENTRO, NONE, 1631, 1700,
     {0.406f, 0.45499998f, 0.21000001f, 0.48999998f, 0.48999998f, 0.182f, 0.48999998f, 0.48999998f}, {}, 0, RunTimeline218},
    {ENEMY_KIND_VOSTA, NONE, 1581, 1700,
     {0.504f, 0.63f, 0.63f, 0.90999997f, 0.63f, 0.48999998f, 0.63f, 0.63f}, {}, 0, RunTimeline217},
    {ENEMY_KIND_PIRLAX, NONE, 1391, 1700,
     {0.64000005f, 0.71999997f, 0.71999997f, 1.04f, 0.71999997f, 0.71999997f, 0.71999997f, 0.71999997f}, {}, 0, RunTimeline216},
    {ENEMY_KIND_NURO, NONE, 1351, 1700,
     {0.64000005f, 0.71999997f, 0.71999997f, 1.04f, 0.71999997f, 0.71999997f, 0.71999997f, 0.71999997f}, {}, 0, RunTimeline215},
    {ENEMY_KIND_HARVEO, NONE, 1291, 1700,
     {0.35999998f, 0.40499997f, 0.54f, 0.40499997f, 0.40499997f, 0.315f, 0.40499997f, 0.40499997f}, {}, 0, RunTimeline36},
    {ENEMY_KIND_PRISK, NONE, 921, 1700,
     {0.4f, 0.45f, 0.6f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f}, {}, 0, RunTimeline35},
    {ENEMY_KIND_QUESNA, NONE, 791, 1700,
     {0.45000002f, 0.54f, 0.84000003f, 0.24000001f, 0.54f, 0.54f, 0.54f, 0.54f}, {}, 0, RunTimeline220},
    {ENEMY_KIND_FALBO, NONE, 512, 1350,
     {0.64000005f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, {}, 0, RunTimeline214},
    {ENEMY_KIND_ZORP, NONE, 1481, 2000,
     {0.48999998f, 0.56f, 0.56f, 0.90999997f, 0.56f, 0.56f, 0.56f, 0.56f}, {},
     BOSS_KEEPS_PATTERN_IN_ENTRANCE | BOSS_REWRITES_AGE, RunTimeline212},
    {ENEMY_KIND_FASK, NONE, 1131, 1320,
     {0.54f, 0.54f, 0.54f, 0.78000003f, 0.54f, 0.54f, 0.54f, 0.54f}, {}, BOSS_KEEPS_STEADY_SET, RunTimeline34},
    {ENEMY_KIND_OMBRIT, NONE, 671, 1320,
     {0.63f, 0.63f, 0.63f, 0.63f, 0.63f, 0.63f, 0.63f, 0.63f}, {}, BOSS_KEEPS_STEADY_SET, RunTimeline33},
    {ENEMY_KIND_SKELO, NONE, 401, 1320,
     {0.7f, 0.42000002f, 0.42000002f, 0.42000002f, 0.42000002f, 0.42000002f, 0.42000002f, 0.42000002f}, {},
     BOSS_KEEPS_STEADY_SET, RunTimeline32},
    {ENEMY_KIND_DORVAN, NONE, 301, 1100,
     {0.42000002f, 0.78000003f, 0.78000003f, 0.78000003f, 0.78000003f, 0.78000003f, 0.78000003f, 0.78000003f}, {},
     0, RunTimeline31},
    {ENEMY_KIND_TOLKA, NONE, 91, 1100,
     {0.7f, 0.63f, 0.90999997f, 0.63f, 0.7f, 0.7f, 0.7f, 0.7f}, {}, 0, RunTimeline210},
    {ENEMY_KIND_ULVAN, NONE, 161, 1100,
     {0.71999997f, 0.71999997f, 0.71999997f, 1.04f, 0.8f, 0.8f, 0.8f, 0.8f}, {}, 0, RunTimeline29},
    // Entry 2 of the last two rows: (7 - 2 hl) x 0.3 and (5 - 1.3 hl) x 0.4.
    {ENEMY_KIND_VUB, NONE, 241, 1100,
     {0.54f, 0.6f, 0.0f, 0.24000001f, 0.6f, 0.6f, 0.6f, 0.6f}, {2, 7.0f, 2.0f, 0.3f}, 0, RunTimeline211},
    {ENEMY_KIND_KESABO, NONE, 252, 1100,
     {0.54f, 0.6f, 0.0f, 0.24000001f, 0.6f, 0.6f, 0.6f, 0.6f}, {2, 5.0f, 1.3f, 0.4f}, 0, RunTimeline30},
};
// clang-format on

const BossTimelineRow* FindBossTimeline(int enemyKind) {
  // Rows are tried in table order and the first that matches wins. So a kind with two rows, such
  // as ENEMY_KIND_DWESKA or ENEMY_KIND_SEMPRA, needs conditions that exclude each other, or the
  // later row is never reached.
  for (const BossTimelineRow& row : bossTimelines) {
    if (row.kind != enemyKind) continue;
    // A continue inside this switch moves on to the next row of the for loop. A break only leaves
    // the switch and falls through to the return below.
    switch (row.condition) {
      case BOSS_CONDITION_VARIANT:
        // With bossVariantFlag 0, the DWESKA variant row is skipped here and the search goes on to
        // the NO_VARIANT row after it.
        if (bossVariantFlag == 0) continue;
        break;
      case BOSS_CONDITION_NO_VARIANT:
        if (bossVariantFlag != 0) continue;
        break;
      // Example: an ENEMY_KIND_SEMPRA enemy with currentStage 1991 fails the stage-2001 row and
      // matches the stage-1991 row, so it gets RunTimeline223. In any other stage both rows are
      // skipped and the result is null.
      case BOSS_CONDITION_STAGE:
        if (currentStage != row.stage) continue;
        break;
      // Condition NONE, or any other value, accepts the row once the kind matches.
      default:
        break;
    }
    return &row;
  }
  // Reached when no row has this kind, or when every row of the kind failed its condition. Callers
  // must handle null.
  return nullptr;
}

// Copies the row's eight table multipliers, then replaces at most one entry with a value worked
// out from hardLevel. Example for the VUB row {2, 7, 2, 0.3} with hardLevel 1: (7 - 2 × 1) × 0.3 =
// 1.5, which goes into out[2] in place of the table's 0.0. With hardLevel 2 the result is (7 - 4)
// × 0.3 = 0.9.
void LastThirdRow(const BossTimelineRow& row, float out[8]) {
  // out is taken as a plain pointer, so the caller must supply room for eight floats.
  for (int i = 0; i < 8; ++i) out[i] = row.lastThird[i];
  const HardLevelEntry& e = row.hardLevelEntry;
  // The default index of -1 means the row has no such entry. The range check also keeps any other
  // index from writing outside out.
  if (e.index >= 0 && e.index < 8) {
    // Each float is widened to double and the product is rounded to float only once, at the end.
    // Doing the sum in float would round at each step and could give a different stored value, for
    // example for KESABO's 1.3 slope.
    const double value =
        (static_cast<double>(e.base) - static_cast<double>(e.slope) * static_cast<double>(hardLevel)) *
        static_cast<double>(e.scale);
    // The rounded float overwrites the copied table value at that index.
    out[e.index] = static_cast<float>(value);
  }
}
