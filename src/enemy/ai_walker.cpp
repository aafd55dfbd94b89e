// The classes fairies and characters share: hoppers on a slot-staggered
// beat, standing shooters, and walkers that jump or dash when a player
// presses a button.
#include "common/frame.h"
#include "enemy/enemy_ai.h"
#include "enemy/shot_patterns.h"
#include "platform/crt.h"
#include "save/run_state.h"

using namespace enemyai;

namespace {

// Dashing means an |xSpeed| of at least 4, so a walker at 2 that is doubled to 4 counts as fast.
bool Fast(const EnemyRecord& e) { return platform::fabsf(e.xSpeed) >= 4.0f; }

// On the ground: holdMode 1 and the timetable held at 0; in the air, free.
void StandOnGround(EnemyRecord& e) {
  if (OnGround(e)) {
    e.holdMode = HOLD_MODE_STILL;
    // Resetting age on every grounded frame makes the age checks below count from the last frame
    // on the ground.
    ResetAge(e);
  } else {
    e.holdMode = HOLD_MODE_FREE;
  }
}

// A slow walker stands on the ground; a dashing one runs free.
void StandWhenSlow(EnemyRecord& e) {
  if (!Fast(e) && OnGround(e)) {
    e.holdMode = HOLD_MODE_STILL;
    // The reset keeps a slow, grounded walker at age 0, where FrameClockVolley can fire.
    ResetAge(e);
  } else {
    e.holdMode = HOLD_MODE_FREE;
  }
}

// Kinds 9 and 14 of class 7: a hopper on a 360-frame cycle that walks
// between frames 240 and 320. Kind 14 fires a fixed spread instead.
void RunHighHopper(EnemyRecord& e) {
  const bool greveo = e.enemyKind == ENEMY_KIND_GREVEO;
  if (greveo) TickEnemyShotPattern(e);
  HoldOnGround(e);
  // a is the place in the 360-frame cycle. The enemy hops at 20 and 140 while a is under 240, then
  // walks free from 240 to 320 with a hop at 270.
  const int a = AgeTick(e, 360);
  if (a < 240 && AgeTick(e, 120) == 20) Hop(e, -12.0f);
  if (a >= 240 && a <= 320) {
    e.holdMode = HOLD_MODE_FREE;
    if (a == 270) Hop(e, -8.0f);
  }
  if (!greveo) {
    // Any kind but GREVEO fires its own pattern at 170, and only while in the air.
    if (a == 170) AirVolley(e);
    return;
  }
  if (a == 190 && !OnGround(e) && e.bulletKind != 0) {
    VolleyValues v = PatternVolley(e);
    v.patternKind = 2;
    // The spread grows with difficulty: difficulty 0 gives 3 bullets and difficulty 2 gives 7.
    v.count = 2 * difficulty + 3;
    v.spreadDeg = 180.0f;
    v.speed = 2.0f;
    v.speedAccel = 0.03f;
    v.shotType = 31403;
    FireVolley(e, v);
  }
}

}  // namespace

// Returns true when it ran the class and false otherwise, so the caller can try its own classes.
// The character flag picks the character variant where classes differ.
bool RunWalkerClass(EnemyRecord& e, const EnemyReactions& r, bool character) {
  switch (e.aiClass) {
    case 1:
      TickEnemyShotPattern(e);
      return true;
    case 2:
      if (SlotTick(e, 85) == 0) Hop(e, -7.0f);
      if (SlotTick(e, 85) == 20) AirVolley(e);
      return true;
    case 3:
      if (SlotTick(e, 50) == 0) Hop(e, -8.0f);
      if (SlotTick(e, 50) == 20) AirVolley(e);
      return true;
    case 4:
      // Stands still for the first 60 frames of each slot-staggered 120-frame beat and fires at
      // 10.
      Hold(e, SlotTick(e, 120) < 60);
      if (SlotTick(e, 120) == 10) Volley(e, true);
      return true;
    case 14:
      Hold(e, SlotTick(e, 70) < 30);
      if (SlotTick(e, 70) == 10) Volley(e, true);
      return true;
    case 5:
      if (SlotTick(e, 150) == 0) Hop(e, -8.0f);
      Hold(e, SlotTick(e, 150) < 80);
      if (SlotTick(e, 150) == 20) AirVolley(e);
      return true;
    case 15:
      if (character) {
        if (SlotTick(e, 100) == 0) Hop(e, -8.0f);
        Hold(e, SlotTick(e, 100) < 50);
        if (SlotTick(e, 100) == 20) AirVolley(e);
      } else {
        // Every fairy of this class hops together, and fires the kind that
        // its pattern keeps in period2.
        if (AgeTick(e, 100) == 0) Hop(e, -11.0f);
        Hold(e, AgeTick(e, 100) < 80);
        if (AgeTick(e, 100) == 20 && !OnGround(e) && e.bulletKind != 0) {
          VolleyValues v = PatternVolley(e);
          v.patternKind = e.shotPattern.period2[0];
          FireVolley(e, v);
        }
      }
      return true;
    case 6:
      RandomHop(e, SlotTick(e, 80) == 0);
      return true;
    case 7:
      // For characters, class 7 runs the high hopper for these two kinds only; every other case
      // uses the plain timetable below.
      if (character && (e.enemyKind == ENEMY_KIND_KESH || e.enemyKind == ENEMY_KIND_GREVEO)) {
        RunHighHopper(e);
        return true;
      }
      HoldOnGround(e);
      if (SlotTick(e, 58) == 0) Hop(e, -8.0f);
      if (SlotTick(e, 58) == 20) AirVolley(e);
      return true;
    case 18:
      Hold(e, true);
      if (AgeTick(e, 120) == 80) Hop(e, character ? -7.0f : -8.0f);
      TickEnemyShotPattern(e);
      return true;
    case 17:
      if (character) {
        Hold(e, SlotTick(e, 65) < 55);
        if (SlotTick(e, 65) == 0) Hop(e, -10.0f);
        if (SlotTick(e, 65) == 27) AirVolley(e, true);
      } else {
        Hold(e, true);
        if (AgeTick(e, 120) == 110) Hop(e, -9.0f);
        TickEnemyShotPattern(e);
      }
      return true;
    case 8:
      HoldOnGround(e);
      // Characters hop every 60 frames but fire on the 80-frame beat at 30. AirVolley fires only
      // in the air, so a volley follows only some of the hops.
      if ((character ? SlotTick(e, 60) : SlotTick(e, 80)) == 0) Hop(e, -11.0f);
      if (SlotTick(e, 80) == 30) AirVolley(e);
      return true;
    case 9:
      Hold(e, true);
      if (SlotTick(e, 80) == 0) Hop(e, -8.0f);
      if (SlotTick(e, 80) == 20) AirVolley(e);
      return true;
    case 21:
      // Classes 21 to 23 pin age at 0 on the ground, so the volley at age 20 or 28 comes that many
      // frames after leaving the ground.
      if (OnGround(e)) ResetAge(e);
      if (r.action2Held) Hop(e, -8.0f);
      TickEnemyShotPattern(e);
      return true;
    case 22:
      if (OnGround(e)) ResetAge(e);
      if (r.action2Held) Hop(e, -7.0f);
      if (e.age == 20) AirVolley(e, true);
      return true;
    case 23:
      if (OnGround(e)) ResetAge(e);
      if (r.action2Held) Hop(e, -10.0f);
      if (e.age == 28) AirVolley(e, true);
      return true;
    case 24:
      StandOnGround(e);
      if (r.action2Held) Hop(e, -8.0f);
      if (e.age == 21) AirVolley(e, true);
      return true;
    case 25:
      StandOnGround(e);
      if (r.action2Held) Hop(e, -10.0f);
      if (character) FrameClockVolley(e);
      if (e.age == 28) AirVolley(e, true);
      return true;
    case 26:
      Hold(e, AgeTick(e, 140) < 58);
      // A press restarts the 140-frame timetable from 0 with a hop, and the enemy holds still for
      // the first 58 frames of it.
      RestartOnPress(e, r.action2Held || r.action0Pressed, -8.0f);
      if (AgeTick(e, 140) == 21) Volley(e, true);
      return true;
    case 27:
      Hold(e, AgeTick(e, 180) < 60);
      RestartOnPress(e, r.action2Held || r.action0Pressed || r.action1Pressed, -10.0f);
      if (AgeTick(e, 180) == 26) Volley(e, true);
      return true;
    case 28:
      // A walker that dashes on a press and hops on a jump.
      StandWhenSlow(e);
      if (!character) {
        // A press while standing (age 0, on the ground) doubles the speed, for example from 2 to
        // 4. Once fast, StandWhenSlow frees it and age climbs; at age 40 the speed halves back and
        // age resets.
        if ((r.action2Held || r.action0Pressed) && e.age == 0 && OnGround(e)) e.xSpeed = 2.0f * e.xSpeed;
        if (e.age > 39 && Fast(e)) {
          e.xSpeed = 0.5f * e.xSpeed;
          ResetAge(e);
        }
      }
      // Jumping is on action1, separate from the dash.
      if (r.action1Pressed) Hop(e, -8.0f);
      if (e.age == 21) AirVolley(e, true);
      FrameClockVolley(e);
      return true;
    case 29:
      if (character) {
        StandOnGround(e);
        if (r.action2Held || r.action0Pressed) Hop(e, -9.0f);
      } else {
        StandWhenSlow(e);
        if (r.action2Held || r.action0Pressed || r.action1Pressed) Hop(e, -9.0f);
        // This fairy doubles its speed by itself at age 39 and halves it after 69, resetting age.
        if (e.age == 39) e.xSpeed = 2.0f * e.xSpeed;
        if (e.age > 69 && Fast(e)) {
          e.xSpeed = 0.5f * e.xSpeed;
          ResetAge(e);
        }
      }
      if (e.age == 24) AirVolley(e, true);
      FrameClockVolley(e);
      return true;
    case 30:
      if (character) {
        StandOnGround(e);
        if (r.action2Held || r.action0Pressed || r.action1Pressed) Hop(e, -10.0f);
      } else {
        StandWhenSlow(e);
        if (r.action2Held || r.action0Pressed) Hop(e, -10.0f);
        if (e.age > 49 && Fast(e)) {
          e.xSpeed = 0.5f * e.xSpeed;
          ResetAge(e);
        }
        // The dash here is on action1 and is checked after the halving, so a walker halved this
        // frame (age 0, grounded) can dash again at once.
        if (r.action1Pressed && e.age == 0 && OnGround(e)) e.xSpeed = 2.0f * e.xSpeed;
      }
      if (e.age == 28) AirVolley(e, true);
      FrameClockVolley(e);
      return true;
    default:
      return false;
  }
}
