// Characters (the members' look-alikes and the scripted characters): the
// shared walker classes, each kind's own classes 10 to 13, classes 16, 17,
// 19 and 20, and the entrance of kinds 19 and 26.
#include "common/frame.h"
#include "enemy/enemy_ai.h"
#include "platform/crt.h"
#include "save/run_state.h"

using namespace enemyai;

namespace {

void SetState(EnemyRecord& e, int8_t state) { e.header.state = state; }

template <int N>
bool AnyOf(int a, const int (&values)[N]) {
  for (int v : values)
    if (a == v) return true;
  return false;
}

// Kind 8 vanishes (intangible, fading) and comes back on its timetables.
void RunDopalClass(EnemyRecord& e) {
  switch (e.aiClass) {
    case 10: {
      const int a = AgeTick(e, 170);
      Hold(e, a > 99);
      if (a == 50) SetState(e, ENEMY_STATE_VANISHED);
      if (a == 101) SetState(e, ENEMY_STATE_ACTIVE);
      if (a == 110) Hop(e, -7.0f);
      if (a == 150) Hop(e, -9.0f);
      if (a == 169) AirVolley(e);
      break;
    }
    case 11: {
      const int a = AgeTick(e, 270);
      Hold(e, (a >= 110 && a <= 150) || a >= 240);
      if (a == 30 || a == 100) Hop(e, -7.0f);
      if (a == 40 || a == 170) SetState(e, ENEMY_STATE_VANISHED);
      if (a == 111 || a == 210) SetState(e, ENEMY_STATE_ACTIVE);
      if (a == 255) Volley(e);
      break;
    }
    case 12: {
      const int a = AgeTick(e, 370);
      Hold(e, a >= 320 || (a >= 65 && a <= 81) || (a >= 120 && a <= 165) || (a >= 260 && a <= 279));
      static constexpr int vanish[] = {1, 80, 150, 230, 300};
      static constexpr int appear[] = {51, 121, 200, 270, 331};
      if (AnyOf(a, vanish)) SetState(e, ENEMY_STATE_VANISHED);
      if (AnyOf(a, appear)) SetState(e, ENEMY_STATE_ACTIVE);
      if (a == 340) Hop(e, -7.0f);
      if (a == 360) AirVolley(e);
      break;
    }
    case 13: {
      const int a = AgeTick(e, 100);
      Hold(e, a < 70);
      if (a == 50) SetState(e, ENEMY_STATE_VANISHED);
      if (a == 1) SetState(e, ENEMY_STATE_ACTIVE);
      if (a == 20) Volley(e, true);
      break;
    }
    default:
      break;
  }
}

// Kind 96: press-driven jumpers with a second, higher hop.
void RunFrixClass(EnemyRecord& e, const EnemyReactions& r) {
  switch (e.aiClass) {
    case 10:
      Hold(e, AgeTick(e, 90) < 50);
      RestartOnPress(e, AnyPress(r), -8.0f);
      if (AgeTick(e, 90) == 21) Volley(e, true);
      break;
    case 11:
      Hold(e, AgeTick(e, 80) < 58);
      RestartOnPress(e, AnyPress(r), -9.6f);
      if (AgeTick(e, 80) == 73) Hop(e, -11.4f);
      if (AgeTick(e, 80) == 23) Volley(e, true);
      break;
    case 12:
      Hold(e, AgeTick(e, 70) < 53);
      RestartOnPress(e, AnyPress(r), -8.0f);
      if (AgeTick(e, 70) == 65) Hop(e, -9.7f);
      // Fires every fifth frame while a player holds action 2.
      if (r.action2Held && frameCounter % 5 == 0) Volley(e, true);
      if (AgeTick(e, 70) == 20) Volley(e, true);
      break;
    default:
      break;
  }
}

void RunOtherCharacterClass(EnemyRecord& e, const EnemyReactions& r) {
  switch (e.aiClass) {
    case 10:
      RunFairyPressHopper(e, r, 20);
      break;
    case 11:
      RunFairyPressHopper(e, r, 16);
      break;
    case 12:
      Hold(e, AgeTick(e, 120) < 60);
      RestartOnPress(e, AnyPress(r), -11.0f);
      if (AgeTick(e, 120) == 65) {
        // A second leap, from the air as well.
        e.header.airborne = 1;
        e.header.onBlock = 0;
        e.ySpeed = -7.0f;
      }
      if (AgeTick(e, 120) == 24) Volley(e, true);
      break;
    case 13:
      RunFairyPressHopper(e, r, 19);
      break;
    default:
      break;
  }
}

void RunEveryCharacterClass(EnemyRecord& e) {
  switch (e.aiClass) {
    case 16:
      if (SlotTick(e, 50) == 0) Hop(e, -9.0f);
      if (SlotTick(e, 50) == 21) AirVolley(e, true);
      break;
    case 19: {
      const int t = SlotTick(e, 170);
      if (t == 56 || t == 83) Hop(e, -5.0f);
      if (t == 110) Hop(e, -8.0f);
      Hold(e, t > 130);
      if (t == 130) AirVolley(e, true);
      break;
    }
    case 20: {
      const int t = SlotTick(e, 200);
      if (t == 36) Hop(e, -6.0f);
      if (t == 73) Hop(e, -9.0f);
      if (t == 130) Hop(e, -12.0f);
      Hold(e, t > 150);
      if (t == 159) AirVolley(e, true);
      break;
    }
    default:
      break;
  }
}

// Kinds 19 and 26 enter a boss room: they stand, leap at age 100 and fly off
// as class-32 fliers at 130. Spawned mid-entrance (wave mode 1) they keep
// their class and leave at 480. Kind 26 then fires rings and blinks.
void RunEntrance(EnemyRecord& e) {
  const bool plom = e.enemyKind == ENEMY_KIND_PLOM;
  if (e.waveMode == 1) {
    if (e.age > 449) SetState(e, ENEMY_STATE_VANISHED);
    if (e.age > 479) SetState(e, ENEMY_STATE_FREE);
  }
  SetMuzzle(e, OnGround(e) ? 20.0f : 7.0f, 4.0f);
  if (e.aiClass == 1) {
    Hold(e, e.age < 100);
    if (e.age == 100) Hop(e, -11.0f);
    if (e.age == 130) {
      e.aiClass = 32;
      e.solid = 0;
      e.xSpeed = plom ? 5.8f : 5.0f;
      e.ySpeed = 1.7f;
      e.yAccel = 0.0f;
      e.edgeRule = 4;
      if (!plom) e.holdMode = HOLD_MODE_FREE;
    }
  }
  if (!plom) return;
  if (e.aiClass == 42 && e.age >= 180 && (e.age - 180) % 90 == 0) {
    // A ring of layered bullets, whatever the enemy's own bullet kind.
    static constexpr float speedByDifficulty[4] = {1.25f, 1.0f, 0.7692308f, 0.625f};
    VolleyValues v = PatternVolley(e);
    v.patternKind = 12;
    v.count = 2 * difficulty + 7;
    v.spreadDeg = 360.0f;
    v.param1 = 4.0f;
    v.param2 = 0.2f;
    v.aimMode = 0.0f;
    v.speed = 2.0f * speedByDifficulty[difficulty < 4 ? difficulty : 3];
    v.speedAccel = 0.07f;
    v.angularVel = 0.0f;
    v.accelTime = 50;
    v.shotType = 11500;
    FireVolley(e, v);
  }
  if (e.age >= 160) {
    // Visible for 40 frames, intangible for 50, at a new height speed.
    if ((e.age - 160) % 90 == 0) {
      SetState(e, ENEMY_STATE_ACTIVE);
      if (platform::rand() % 100 < 33) {
        e.ySpeed = 1.7f;
      } else if (platform::rand() % 100 < 50) {
        e.ySpeed = 0.0f;
      } else {
        e.ySpeed = 3.1f;
      }
    }
    if ((e.age - 160) % 90 == 40) SetState(e, ENEMY_STATE_VANISHED);
  }
}

}  // namespace

void RunCharacterAi(EnemyRecord& e, const EnemyReactions& r) {
  SetMuzzle(e, 14.0f, 3.0f);
  if (!RunWalkerClass(e, r, true)) {
    if (e.enemyKind == ENEMY_KIND_DOPAL) {
      RunDopalClass(e);
    } else if (e.enemyKind == ENEMY_KIND_FRIX) {
      RunFrixClass(e, r);
    } else {
      RunOtherCharacterClass(e, r);
    }
    RunEveryCharacterClass(e);
  }
  if (e.enemyKind == ENEMY_KIND_MALKO || e.enemyKind == ENEMY_KIND_PLOM) RunEntrance(e);
}
