// Fairies (kinds 4, 5, the doll 7 and the boss copy 50): the shared walker
// classes, and the dashers and button-driven jumpers of classes 10 to 13,
// 16, 19 and 20.
#include "enemy/enemy_ai.h"

using namespace enemyai;

namespace {

// Doubles the speed at `faster`, halves it at `slower`.
void Dash(EnemyRecord& e, int u, int faster, int slower) {
  if (u == faster) e.xSpeed = 2.0f * e.xSpeed;
  if (u == slower) e.xSpeed = 0.5f * e.xSpeed;
}

}  // namespace

// The fairy classes that the characters reuse under other numbers.
void RunFairyPressHopper(EnemyRecord& e, const EnemyReactions& r, int aiClass) {
  switch (aiClass) {
    case 20:
      Hold(e, AgeTick(e, 100) < 30);
      RestartOnPress(e, AnyPress(r, false), -6.0f);
      if (AgeTick(e, 100) == 16) Volley(e, true);
      break;
    case 16:
      Hold(e, AgeTick(e, 120) < 47);
      RestartOnPress(e, AnyPress(r), -9.0f);
      if (AgeTick(e, 120) == 23) Volley(e, true);
      break;
    case 19:
      Hold(e, AgeTick(e, 170) < 43 || SlotTick(e, 170) > 150);
      RestartOnPress(e, AnyPress(r), -7.2f);
      if (AgeTick(e, 170) == 20) Volley(e, true);
      if (AgeTick(e, 170) == 37) Hop(e, -9.0f);
      if (AgeTick(e, 170) == 94) Hop(e, -12.0f);
      if (AgeTick(e, 170) == 123) AirVolley(e, true);
      break;
    default:
      break;
  }
}

void RunFairyAi(EnemyRecord& e, const EnemyReactions& r) {
  SetMuzzle(e, 7.0f, 3.0f);
  // The boss copy fades out from age 370 and is gone at 400.
  if (e.enemyKind == ENEMY_KIND_ZORP_COPY) {
    if (e.age >= 400) {
      e.header.state = ENEMY_STATE_FREE;
    } else if (e.age >= 370) {
      e.header.state = ENEMY_STATE_VANISHED;
    }
  }
  if (RunWalkerClass(e, r, false)) return;
  switch (e.aiClass) {
    case 10: {
      const int u = (e.age + 40 * e.slot) % 140;
      Hold(e, u == 81 || u > 118);
      Dash(e, u, 81, 119);
      break;
    }
    case 11: {
      const int u = ((17 * e.slot) % 25 + e.age) % 70;
      Hold(e, u < 32 || u > 68);
      Dash(e, u, 31, 69);
      if (u == 10) Volley(e, true);
      break;
    }
    case 12: {
      const int u = ((17 * e.slot) % 40 + e.age) % 140;
      Hold(e, u == 51 || u > 98);
      if (u == 81) Hop(e, -8.0f);
      Dash(e, u, 51, 139);
      if (u == 102) Volley(e, true);
      break;
    }
    case 13: {
      const int u = ((17 * e.slot) % 3 + e.age) % 40;
      Hold(e, u < 5 || u > 38);
      Dash(e, u, 4, 39);
      break;
    }
    case 16:
    case 19:
    case 20:
      RunFairyPressHopper(e, r, e.aiClass);
      break;
    default:
      break;
  }
}
