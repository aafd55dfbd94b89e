// The AI classes: step 7 of an enemy's behaviour, by family (one file each,
// ai_<family>.cpp) and then the generic classes every kind runs. Each class
// is a small timetable of hops, holds, speed changes, state switches and
// volleys on the enemy's age; some react to the players' buttons.
#pragma once

#include "enemy/enemies.h"

// What the players did this frame, as the enemy's behaviour sees it.
struct EnemyReactions {
  bool action0Pressed = false;
  bool action1Pressed = false;   // a jump
  bool action2Held = false;
  bool action2Pressed = false;
  bool playerNear = false;       // within 128 px on both axes (dodgers only)
};

// The family of the kind, with its muzzle, then the generic classes from the
// enemy's centre.
void RunEnemyAiClasses(EnemyRecord& enemy, const EnemyReactions& reactions);

void RunFuzzballAi(EnemyRecord& enemy);
void RunFairyAi(EnemyRecord& enemy, const EnemyReactions& reactions);
void RunCharacterAi(EnemyRecord& enemy, const EnemyReactions& reactions);
void RunTrioAi(EnemyRecord& enemy);
void RunGenericAi(EnemyRecord& enemy);
// The classes the fairies and the characters share (with the characters'
// variants where `character` is set); false for a class they do not share.
bool RunWalkerClass(EnemyRecord& enemy, const EnemyReactions& reactions, bool character);
// Fairy classes 16, 19 and 20 (press-driven jumpers), which most characters
// run as their classes 11, 13 and 10.
void RunFairyPressHopper(EnemyRecord& enemy, const EnemyReactions& reactions, int fairyClass);

// The timetable words shared by the families.
namespace enemyai {

// (17 x slot + age) mod period: a timetable staggered by 17 frames per slot.
int SlotTick(const EnemyRecord& enemy, int period);
// age mod period.
int AgeTick(const EnemyRecord& enemy, int period);
// a mod b, or -1 when b is 0 (a timetable with no period never matches).
int Modulo(int a, int b);

bool OnGround(const EnemyRecord& enemy);
// A jump from the ground: nothing while airborne.
void Hop(EnemyRecord& enemy, float vy);
// A hop of -11 to -6 when `due` on the ground; the random number is drawn
// only for a hop.
void RandomHop(EnemyRecord& enemy, bool due);
// holdMode 1 while `held`, else 0.
void Hold(EnemyRecord& enemy, bool held);
void HoldOnGround(EnemyRecord& enemy);
// age := 0: every timetable of the enemy starts again.
void ResetAge(EnemyRecord& enemy);
// Action 2 or action 0 pressed (or action 1, the jump, where `withJump`).
bool AnyPress(const EnemyReactions& reactions, bool withJump = true);
// A press restarts the timetable (in the air too) and hops from the ground.
void RestartOnPress(EnemyRecord& enemy, bool pressed, float vy);

// What one volley fires: the pattern's values, which a few classes replace.
struct VolleyValues {
  int patternKind;
  int count;
  float spreadDeg;
  float param1;
  float param2;
  float aimMode;
  float speed;
  float angleDeg;
  float speedAccel;
  float xAccel;
  float yAccel;
  float angularVel;
  int accelTime;
  int shotType;
};
VolleyValues PatternVolley(const EnemyRecord& enemy);
// Fires the volley from the muzzle (damage 30, damage kind 1), whatever the
// enemy's bullet kind.
void FireVolley(EnemyRecord& enemy, const VolleyValues& volley);

// One volley of the enemy's pattern from its muzzle (nothing while the enemy
// has no bullet kind); the air volley only while airborne; the posed ones
// start the attack pose after the volley.
void Volley(EnemyRecord& enemy, bool withPose = false);
void AirVolley(EnemyRecord& enemy, bool withPose = false);
// The volley a standing walker fires on the global clock: when age is 0 and
// (17 x slot + frameCounter) mod 170 is 0.
void FrameClockVolley(EnemyRecord& enemy);

// The muzzle beside the enemy on its facing side.
void SetMuzzle(EnemyRecord& enemy, float dx, float dy);

}  // namespace enemyai
