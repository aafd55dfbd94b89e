// The members' attack routines and the rules they share: direction modes,
// mirroring for the facing, damage formulas, the cadences of the normal
// attack on actionTwoFrames, the gauges, sounds and the volleys.
//
// A routine is written for a player facing right; FacingValues,
// FacingAngle and OriginAt turn its values for any other facing (x offsets
// and angles to 180 - a, xAccel and angularVel negated), unless the member
// has left values of its own.
#pragma once

#include "player/player.h"
#include "save/run_state.h"

// One frame of a member's attack.
struct AttackFrame {
  PlayerRecord& player;
  int member;           // 0 to 24
  RosterEntry& entry;   // roster[member]
  float costFactor;     // of every normal attack's gauge cost: 1.0 at difficulty 0, else 1.05
};

// The charge level of a release: 1 from 32 frames, 2 from 64, 3 from 96.
int ChargeLevelOf(int chargeCounter);

// ---- aim ---------------------------------------------------------------
enum class Aim { NEITHER, DOWN, UP };
// Down wins when both are held, unless the member aims up first.
Aim AimOf(const AttackFrame& f, bool upFirst = false);
// The angle a normal attack aims at for a player facing right: `down` or
// `up` by the held direction (as AimOf), else 0.
float AimedAngle(const AttackFrame& f, float down, float up, bool upFirst = false);
bool DownHeld(const AttackFrame& f);
bool UpHeld(const AttackFrame& f);
bool FacesRight(const AttackFrame& f);

// ---- values of a volley ----------------------------------------------------
struct ShotValues {
  float speed = 0.0f;
  float angle = 0.0f;
  float speedAccel = 0.0f;
  float xAccel = 0.0f;
  float yAccel = 0.0f;
  float angularVel = 0.0f;
  int accelTime = 0;
  int shotType = 0;
  int damage = 0;
  int kind = 0;
  int pierceRule = 0;
};

struct Origin {
  float x = 0.0f;
  float y = 0.0f;
};

// (x + dx, y + dy) of the player, dx mirrored for the facing.
Origin OriginAt(const AttackFrame& f, float dx, float dy);
float FacingAngle(const AttackFrame& f, float angleDeg);
// angle, xAccel and angularVel turned for the facing.
ShotValues FacingValues(const AttackFrame& f, ShotValues values);

// ---- damage --------------------------------------------------------------
int DamageS(float base);                          // int(playerDamageScale x b)
int DamageM(const AttackFrame& f, float base);    // int(multiplier of the member x b)
int DamageMS(const AttackFrame& f, float base);   // int(multiplier x (playerDamageScale x b))

// ---- the cadences of the normal attack ---------------------------------------
// A window w of q lets a cadence fire only while actionTwoFrames is 0 or
// more and actionTwoFrames mod q < w; q 0 is no window.
struct Window {
  int w = 0;
  int q = 0;
};
// actionTwoFrames mod n is 0 (a negative counter that is not a multiple
// never fires), no charge is shown, and the counter is inside the window.
bool EveryCountMet(const AttackFrame& f, int n, Window window = {});
// When the gauge holds costFactor x cost, takes it and says so.
bool PayGauge(AttackFrame& f, float cost);
// *every n*: the count met and the gauge paid.
bool EveryFires(AttackFrame& f, int n, float cost, Window window = {});
// *every n, reset*: as every n after a negative counter starts again at 0
// (while no charge is shown).
bool EveryResetFires(AttackFrame& f, int n, float cost, Window window = {});
// *period n*: when the count is met the counter rewinds by n at once, and
// the volley fires only if the gauge is paid.
bool PeriodFires(AttackFrame& f, int n, float cost);

// ---- the special ------------------------------------------------------------
// Takes the cost from subGauge when it holds it; false means the free
// fallback fires instead.
bool PaySubGauge(AttackFrame& f, float cost);

// Members 1, 13 and 18 fall back in the air whatever their second gauge
// holds (and then pay nothing).
bool PayGroundedSubGauge(AttackFrame& f, float cost);

// A special's value by its charge level 1, 2 or 3.
template <typename T>
T ByLevel(int level, T one, T two, T three) {
  return level >= 3 ? three : (level == 2 ? two : one);
}

// ---- sounds -----------------------------------------------------------------
void PlayAttackSound(int shotSoundIndex);
void LoopAttackSound(int shotSoundIndex);

// ---- firing (values as fired, already turned for the facing) ---------------
// +rnd4: the ShotType plus rand() mod 4, drawn before the volley's own rands.
int PlusRnd4(int shotType);
void FireSingle(AttackFrame& f, Origin origin, const ShotValues& v);
void FireFan(AttackFrame& f, Origin origin, int count, float spread, const ShotValues& v);
void FireSpread(AttackFrame& f, Origin origin, int count, float spread, const ShotValues& v);
// FireBasicShot: ShotType 10000, damage 32, kind 1, no acceleration.
void FireBasic(AttackFrame& f, Origin origin, float speed, float angleDeg);

// ---- the routines ---------------------------------------------------------------
struct MemberAttackRoutines {
  void (*chargedSpecial)(AttackFrame& f, int level);
  void (*normalAttack)(AttackFrame& f);
};

// By member, in four files.
extern const MemberAttackRoutines memberAttacks0To6[7];
extern const MemberAttackRoutines memberAttacks7To12[6];
extern const MemberAttackRoutines memberAttacks13To18[6];
extern const MemberAttackRoutines memberAttacks19To24[6];

// Members 3 and 11 attack alike.
void IceChargedSpecial(AttackFrame& f, int level);
void IceNormalAttack(AttackFrame& f);
