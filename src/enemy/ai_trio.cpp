// The trio (kinds 1120 to 1122): small hoppers; classes 8 to 10 hop on a
// period and offset given by the spawn's speed caps.
#include "enemy/enemy_ai.h"
#include "enemy/shot_patterns.h"
#include "world/float_to_int.h"

using namespace enemyai;

namespace {

// Hops at m = k of a cycle of trunc(maxYSpeed) frames (k = trunc(maxXSpeed));
// class 8 and 9 fire 20 frames later, even without a bullet kind. A cycle of
// 0 frames never comes round.
void RunHopCycle(EnemyRecord& e, bool fires) {
  Hold(e, true);
  const int m = SlotTick(e, TruncToInt(e.maxYSpeed));
  const int k = TruncToInt(e.maxXSpeed);
  if (m < 0) return;
  if (m == k) Hop(e, -7.0f);
  if (fires && m == k + 20) FireVolley(e, PatternVolley(e));
}

}  // namespace

void RunTrioAi(EnemyRecord& e) {
  SetMuzzle(e, 7.0f, 4.0f);
  switch (e.aiClass) {
    case 1:
      TickEnemyShotPattern(e);
      break;
    case 2:
      if (SlotTick(e, 80) == 0) Hop(e, -8.0f);
      if (SlotTick(e, 80) == 20) AirVolley(e, true);
      break;
    case 3: {
      const int t = SlotTick(e, 190);
      Hold(e, t > 170);
      if (t == 60 || t == 100 || t == 140) Hop(e, -7.0f);
      if (t == 80 || t == 120 || t == 160) AirVolley(e, true);
      break;
    }
    case 8:
      RunHopCycle(e, true);
      break;
    case 9:
      RunHopCycle(e, true);
      TickEnemyShotPatternStaggered(e);
      break;
    case 10:
      RunHopCycle(e, false);
      TickEnemyShotPatternStaggered(e);
      break;
    default:
      break;
  }
}
