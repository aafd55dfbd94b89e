/*
 * Shared helpers that the members' attack routines call each frame. They read held input and
 * facing to choose the aim and mirror values for a left-facing player. They decide from
 * actionTwoFrames, chargeShown and the gauges whether a cadence fires this frame, and they compute
 * damage from the global scale and the per-member multipliers. Every volley goes through Fire or
 * FireBasic, which first write its values into the player's volley fields and then pass them, with
 * the volley state floats, to FireShots or FireBasicShot. Gauge payment always comes after the
 * count check, so a frame that misses its count costs nothing.
 */
#include "player/member_attacks.h"

#include "common/input_words.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/firing.h"
#include "player/player_attack.h"
#include "world/float_to_int.h"
#include "world/resources.h"

namespace {

constexpr int PATTERN_FAN = 1;
constexpr int PATTERN_RANDOM_SPREAD = 3;

// Held input is looked up by the player's index, not by member.
int Held(const AttackFrame& f) { return heldInput[f.player.playerIndex]; }

// The last volley's values stay in the record's scratch words.
void NoteVolley(PlayerRecord& player, Origin origin, int count, float spread, const ShotValues& v) {
  player.volleyOriginX = origin.x;
  player.volleyOriginY = origin.y;
  // Only the first entry of volleyAngles is written.
  player.volleyAngles[0] = v.angle;
  player.volleySpeedAccel = v.speedAccel;
  player.volleyXAccel = v.xAccel;
  player.volleyAngularVel = v.angularVel;
  player.volleyCount = count;
  player.volleySpread = spread;
  player.volleySpeed = v.speed;
}

void Fire(AttackFrame& f, Origin origin, int pattern, int count, float spread, const ShotValues& v) {
  PlayerRecord& player = f.player;
  // The values are noted before firing, so they are in place even when the pattern fires nothing.
  NoteVolley(player, origin, count, spread, v);
  FireShots(&player.volleyAngleState, &player.volleyOffsetState, player, origin.x, origin.y, pattern, count,
            spread, 0.0f, v.speed, v.angle, v.speedAccel, v.xAccel, v.yAccel, v.angularVel, v.accelTime,
            v.shotType, v.damage, v.kind, v.pierceRule, 0, 0, 0.0f, 0.0f);
}

}  // namespace

int ChargeLevelOf(int chargeCounter) {
  // Example: 100 gives 3, 64 gives 2, and any counter below 64 gives 1.
  if (chargeCounter >= 96) return 3;
  if (chargeCounter >= 64) return 2;
  return 1;
}

bool DownHeld(const AttackFrame& f) { return (Held(f) & PAD_INPUT_DOWN) != 0; }
bool UpHeld(const AttackFrame& f) { return (Held(f) & PAD_INPUT_UP) != 0; }
bool FacesRight(const AttackFrame& f) { return f.player.header.facing == 1; }

Aim AimOf(const AttackFrame& f, bool upFirst) {
  const bool down = DownHeld(f);
  const bool up = UpHeld(f);
  // Up is tested before down only when upFirst is set, so with both held the result is UP only for
  // such members.
  if (upFirst && up) return Aim::UP;
  if (down) return Aim::DOWN;
  if (up) return Aim::UP;
  return Aim::NEITHER;
}

float AimedAngle(const AttackFrame& f, float down, float up, bool upFirst) {
  const Aim aim = AimOf(f, upFirst);
  return aim == Aim::DOWN ? down : (aim == Aim::UP ? up : 0.0f);
}

Origin OriginAt(const AttackFrame& f, float dx, float dy) {
  const ObjectHeader& h = f.player.header;
  // Any facing other than 1 mirrors the offset: with x 100 and dx 22 the origin is 122 facing
  // right, else 78.
  return {FacesRight(f) ? h.x + dx : h.x - dx, h.y + dy};
}

// Example: 30 becomes 150 and -30 becomes 210 when not facing right.
float FacingAngle(const AttackFrame& f, float angleDeg) { return FacesRight(f) ? angleDeg : 180.0f - angleDeg; }

ShotValues FacingValues(const AttackFrame& f, ShotValues values) {
  if (FacesRight(f)) return values;
  values.angle = 180.0f - values.angle;
  values.xAccel = -values.xAccel;
  values.angularVel = -values.angularVel;
  return values;
}

int DamageS(float base) { return TruncToInt(playerDamageScale * base); }

int DamageM(const AttackFrame& f, float base) { return TruncToInt(characterMultipliers[f.member] * base); }

int DamageMS(const AttackFrame& f, float base) {
  // The scale is applied before the member multiplier and the product is truncated once, which can
  // differ from chaining DamageS and DamageM.
  return TruncToInt(characterMultipliers[f.member] * (playerDamageScale * base));
}

bool EveryCountMet(const AttackFrame& f, int n, Window window) {
  const int t = f.player.actionTwoFrames;
  // The % of a negative counter is negative in C++, so -3 with n 5 fails here. A multiple such as
  // -10 passes the count and is stopped by the window test.
  if (t % n != 0 || f.player.chargeShown != 0) return false;
  // A window counts from the volley's first frame. A counter below 0 is the
  // rest a period of the member in play before a switch left behind: it
  // lies before every window, so that what a window picks by the counter
  // (member 9's angles and blades) is never read below its first entry.
  return window.q <= 0 || (t >= 0 && t % window.q < window.w);
}

bool PayGauge(AttackFrame& f, float cost) {
  const float price = f.costFactor * cost;
  // The negated comparison also refuses a NaN gauge. Example: cost 4.6 at factor 1.05 needs 4.83.
  if (!(f.entry.gauge >= price)) return false;
  f.entry.gauge -= price;
  return true;
}

bool EveryFires(AttackFrame& f, int n, float cost, Window window) {
  return EveryCountMet(f, n, window) && PayGauge(f, cost);
}

bool EveryResetFires(AttackFrame& f, int n, float cost, Window window) {
  // A negative counter is cleared only while no charge is shown, before the count is tested.
  if (f.player.chargeShown == 0 && f.player.actionTwoFrames < 0) f.player.actionTwoFrames = 0;
  return EveryFires(f, n, cost, window);
}

bool PeriodFires(AttackFrame& f, int n, float cost) {
  if (f.player.actionTwoFrames % n != 0 || f.player.chargeShown != 0) return false;
  // The counter rewinds even when the gauge then cannot pay, so a failed payment still uses up
  // this period.
  f.player.actionTwoFrames -= n;
  return PayGauge(f, cost);
}

bool PaySubGauge(AttackFrame& f, float cost) {
  // Unlike PayGauge, costFactor is not applied here.
  if (f.entry.subGauge < cost) return false;
  f.entry.subGauge -= cost;
  return true;
}

bool PayGroundedSubGauge(AttackFrame& f, float cost) {
  // Short-circuit: when airborne the second gauge is not touched.
  return f.player.header.airborne == 0 && PaySubGauge(f, cost);
}

void PlayAttackSound(int shotSoundIndex) { PlaySoundMem(shotSounds[shotSoundIndex], DX_PLAYTYPE_BACK, 1); }

void LoopAttackSound(int shotSoundIndex) { PlaySoundMem(shotSounds[shotSoundIndex], DX_PLAYTYPE_LOOP, 1); }

// The rand is drawn here, before the volley's own rands.
int PlusRnd4(int shotType) { return shotType + platform::rand() % 4; }

void FireSingle(AttackFrame& f, Origin origin, const ShotValues& v) { Fire(f, origin, PATTERN_FAN, 1, 0.0f, v); }

void FireFan(AttackFrame& f, Origin origin, int count, float spread, const ShotValues& v) {
  Fire(f, origin, PATTERN_FAN, count, spread, v);
}

void FireSpread(AttackFrame& f, Origin origin, int count, float spread, const ShotValues& v) {
  Fire(f, origin, PATTERN_RANDOM_SPREAD, count, spread, v);
}

void FireBasic(AttackFrame& f, Origin origin, float speed, float angleDeg) {
  PlayerRecord& player = f.player;
  // The basic shot is noted with only speed and angle; its other values stay at their defaults of
  // 0.
  NoteVolley(player, origin, 1, 0.0f, ShotValues{.speed = speed, .angle = angleDeg});
  FireBasicShot(&player.volleyAngleState, &player.volleyOffsetState, player, origin.x, origin.y, 0.0f, speed,
                angleDeg, 0.0f, 0.0f, 0.0f, 0.0f, 0);
}
