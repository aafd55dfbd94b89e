// Fuzzballs (kinds 1 to 3): they only hop, each class on its own beat.
#include "enemy/enemy_ai.h"

using namespace enemyai;

void RunFuzzballAi(EnemyRecord& e) {
  switch (e.aiClass) {
    case 2:
      if (SlotTick(e, 55) == 0) Hop(e, -5.0f);
      break;
    case 3:
      if (SlotTick(e, 77) == 0) Hop(e, -8.0f);
      break;
    case 4:
      if (SlotTick(e, 91) == 0) Hop(e, -11.0f);
      break;
    case 5: {
      const int t = SlotTick(e, 113);
      // Class 5 makes two small hops at 0 and 25 and a bigger one at 50 of its 113-frame beat.
      if (t == 0 || t == 25) Hop(e, -5.0f);
      if (t == 50) Hop(e, -9.8f);
      break;
    }
    case 6:
      RandomHop(e, SlotTick(e, 51) == 0);
      break;
    case 7:
      // Classes 7 and 8 stand still on the ground and move freely only while airborne.
      HoldOnGround(e);
      if (SlotTick(e, 50) == 0) Hop(e, -8.0f);
      break;
    case 8:
      HoldOnGround(e);
      if (SlotTick(e, 80) == 0) Hop(e, -11.0f);
      break;
    default:
      break;
  }
}
