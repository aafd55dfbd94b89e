// The attacks of members 7 to 12 (11 attacks as 3 does).
#include <initializer_list>

#include "player/member_attacks.h"

namespace {

// ---- member 7: flames, and fire arrows from behind -------------------------

ShotValues Member7Flame(float angle) {
  // Shared by the uncharged special and the normal flames. Damage is left unset because each
  // caller fills it in with DamageM, which needs the frame.
  return {.speed = 17.0f, .angle = angle, .speedAccel = -0.5f, .accelTime = 10, .shotType = 23600, .kind = 1};
}

// When PaySubGauge returns false, six flames at angle 0 go out and the function returns. The
// arrows below fire only on the true path.
void Member7Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 30.0f)) {
    PlayAttackSound(7);
    ShotValues flame = Member7Flame(0.0f);
    flame.damage = DamageM(f, 21.0f);
    FireSpread(f, OriginAt(f, 20.0f, 7.0f), 6, 30.0f, FacingValues(f, flame));
    return;
  }
  PlayAttackSound(55);
  PlayAttackSound(38);
  // The arrows start 0, 40 and 80 pixels behind the origin, the farther
  // ones slower.
  constexpr float STEP = -10.0f;
  // The lambda captures f by reference and builds a fresh ShotValues per call. Its dx is 32 plus
  // behind, so behind values of 0, -40 and -80 put the arrows at dx 32, -8 and -48.
  auto arrow = [&](float behind, float speed) {
    FireSingle(f, OriginAt(f, 32.0f + behind, 4.0f),
               FacingValues(f, {.speed = speed, .angle = 0.0f, .speedAccel = -1.0f, .accelTime = 10,
                                .shotType = 23700, .damage = DamageS(39.0f), .kind = 1, .pierceRule = 12}));
  };
  // Level 1 fires only the middle arrow, at speed 27. Level 2 adds the front one at 30 and level 3
  // the rear one at 24. Any level below 2 therefore gets one arrow, and no level gets more than
  // three.
  if (level >= 2) arrow(0.0f, 30.0f);
  arrow(4.0f * STEP, 27.0f);
  if (level >= 3) arrow(8.0f * STEP, 24.0f);
}

void Member7Normal(AttackFrame& f) {
  // AimOf runs before the EveryResetFires gate, so it is called on every frame, including frames
  // that fire nothing.
  const Aim aim = AimOf(f, true);
  if (!EveryResetFires(f, 5, 5.0f)) return;
  PlayAttackSound(30);
  // Down tilts the flame pair to 30 and up to -30; any other aim keeps 0. FacingValues then
  // applies the player's facing on top.
  ShotValues flame = Member7Flame(aim == Aim::DOWN ? 30.0f : (aim == Aim::UP ? -30.0f : 0.0f));
  flame.damage = DamageM(f, 21.0f);
  FireSpread(f, OriginAt(f, 20.0f, 7.0f), 2, 30.0f, FacingValues(f, flame));
}

// ---- member 8: light sweeps, and stars that climb ------------------------

ShotValues Member8Orb() {
  // Damage is a fixed 22 here, unlike the flame helper. Both the uncharged special and the upward
  // normal use this orb, so a change here affects both.
  return {.speed = 14.0f, .angle = 0.0f, .speedAccel = -0.4f, .accelTime = 30, .shotType = 24000, .damage = 22,
          .kind = 1, .pierceRule = 22};
}

void Member8Special(AttackFrame& f, int level) {
  // specialLength is set to 12 before the gauge check, so the fallback orb and the full star
  // volley both run with that length.
  f.player.specialLength = 12;
  if (!PaySubGauge(f, 30.0f)) {
    PlayAttackSound(11);
    FireSingle(f, OriginAt(f, 25.0f, 4.0f), FacingValues(f, Member8Orb()));
    return;
  }
  PlayAttackSound(40);
  PlayAttackSound(32);
  // The origin is computed once and captured by the lambda, so every star leaves from dx 28, dy
  // -5.
  const Origin origin = OriginAt(f, 28.0f, -5.0f);
  constexpr float X_ACCEL = -0.2f;
  auto star = [&](float angle, float xAccel, float yAccel) {
    FireSingle(f, origin,
               FacingValues(f, {.speed = 6.0f, .angle = angle, .xAccel = xAccel, .yAccel = yAccel,
                                .accelTime = 30, .shotType = 24102, .damage = DamageMS(f, 32.0f), .kind = 1,
                                .pierceRule = 12}));
  };
  // The first star always flies straight. Level 2 adds one at -30 with 0.7 of the x pull and
  // yAccel -0.1. Level 3 adds one at -60 with half the x pull and yAccel -0.17.
  star(0.0f, X_ACCEL, 0.0f);
  if (level >= 2) star(-30.0f, X_ACCEL * 0.7f, -0.1f);
  if (level >= 3) star(-60.0f, X_ACCEL * 0.5f, -0.17f);
}

void Member8Normal(AttackFrame& f) {
  switch (AimOf(f, true)) {
    case Aim::NEITHER: {
      // Five beams swept down the list, then a rest: 25 frames of every 35.
      if (!EveryResetFires(f, 5, 6.0f, {25, 35})) return;
      constexpr float SWEEP[5] = {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f};
      PlayAttackSound(8);
      // step turns the frame count into a SWEEP index. For example, frame 47 gives 47 % 35 = 12,
      // and 12 / 5 = 2, which is angle 0. It stays within the five entries only for positions 0 to
      // 24 of each 35.
      const int step = (f.player.actionTwoFrames % 35) / 5;
      FireSingle(f, OriginAt(f, 25.0f, 8.0f),
                 FacingValues(f, {.speed = 0.0f, .angle = SWEEP[step], .speedAccel = 0.8f, .accelTime = 10,
                                  .shotType = 23800, .damage = 38, .kind = 1, .pierceRule = 10}));
      return;
    }
    case Aim::DOWN: {
      // Every third frame of 27 in each 39, 6 degrees higher each time.
      if (!EveryResetFires(f, 3, 3.2f, {27, 39})) return;
      PlayAttackSound(8);
      // Worked example: positions 0, 3, 6 … 24 of each 39 give angles 72, 54, 36 … -72.
      const float angle = 72.0f - 6.0f * static_cast<float>(f.player.actionTwoFrames % 39);
      FireSingle(f, OriginAt(f, 25.0f, 8.0f),
                 FacingValues(f, {.speed = 10.0f, .angle = angle, .speedAccel = -0.25f, .accelTime = 40,
                                  .shotType = 23900, .damage = 35, .kind = 1, .pierceRule = 10}));
      return;
    }
    case Aim::UP:
      // Aiming up repeats the uncharged special's orb, gated by a period of 30.
      if (!PeriodFires(f, 30, 38.0f)) return;
      PlayAttackSound(11);
      FireSingle(f, OriginAt(f, 25.0f, 4.0f), FacingValues(f, Member8Orb()));
      return;
  }
}

// ---- member 9: water that turns, and a scatter of bubbles ------------------

// A bubble sinking from (39, 5) that curls back.
void FireMember9Bubble(AttackFrame& f, float angle) {
  // Shared by the uncharged special, which fires it at 86 degrees, and the downward normal, which
  // uses angles from its ANGLES table.
  FireSingle(f, OriginAt(f, 39.0f, 5.0f),
             FacingValues(f, {.speed = 5.0f, .angle = angle, .speedAccel = 0.2f, .angularVel = -5.0f,
                              .accelTime = 20, .shotType = 24300, .damage = 25, .kind = 1, .pierceRule = 22}));
}

// One entry per scatter bubble. turns and angularVel are multiplied by s in Member9Special instead
// of going through FacingValues, so the table holds the values used unchanged when the player does
// not face right.
struct Bubble {
  float speed;
  float turns;        // the angle, in multiples of the side s, from a
  float speedAccel;
  float angularVel;   // in multiples of s
  int accelTime;
  int shotType;
  // The lowest special level that fires this bubble. At level 1, entries marked 2 or 3 are
  // skipped.
  int fromLevel;
};

// The scatter in its order; a bubble joins from its level on.
constexpr Bubble scatter[] = {
    {5.0f, -100.0f, 0.2f, 3.0f, 30, 24300, 1},  {2.0f, -60.0f, 0.2f, 2.0f, 50, 24500, 1},
    {3.1f, -20.0f, 0.2f, 4.0f, 20, 24300, 1},   {1.3f, 20.0f, 0.2f, 1.0f, 40, 24500, 1},
    {3.0f, 110.0f, 0.1f, -2.0f, 50, 24500, 1},  {5.0f, 70.0f, 0.2f, -3.0f, 20, 24300, 1},
    {1.3f, 50.0f, 0.2f, -2.0f, 20, 24300, 2},   {1.3f, 40.0f, 0.1f, -1.0f, 60, 24500, 2},
    {4.1f, 10.0f, 0.2f, -2.5f, 30, 24300, 1},   {2.2f, 40.0f, 0.1f, -2.0f, 24, 24300, 3},
    {3.0f, 0.0f, 0.1f, 0.0f, 50, 24300, 3},     {5.0f, -30.0f, 0.2f, 2.0f, 17, 24300, 1},
};

void Member9Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 35.0f)) {
    PlayAttackSound(11);
    FireMember9Bubble(f, 86.0f);
    return;
  }
  PlayAttackSound(40);
  PlayAttackSound(56);
  // The scatter's own side: s -1 facing right, +1 otherwise, about a.
  const float s = FacesRight(f) ? -1.0f : 1.0f;
  // a is FacingAngle for 0 degrees, and each bubble's turns is added to it. For example, facing
  // right (s -1), turns -100 gives a + 100 and angularVel 3 becomes -3.
  const float a = FacingAngle(f, 0.0f);
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  // Level 1 fires 8 bubbles, level 2 fires 10 and level 3 fires all 12, in table order. The values
  // go straight to FireSingle because s already mirrors them.
  for (const Bubble& b : scatter) {
    if (level < b.fromLevel) continue;
    FireSingle(f, origin,
               {.speed = b.speed, .angle = a + b.turns * s, .speedAccel = b.speedAccel, .angularVel = b.angularVel * s,
                .accelTime = b.accelTime, .shotType = b.shotType, .damage = DamageS(25.0f), .kind = 1,
                .pierceRule = 22});
  }
}

void Member9Normal(AttackFrame& f) {
  // t is read once, before the aim switch, and both the blade type and the bubble angle are
  // derived from it.
  const int t = f.player.actionTwoFrames;
  switch (AimOf(f)) {
    case Aim::NEITHER:
      // Three fans of the three blades in turn, then a rest.
      if (!EveryFires(f, 7, 16.0f, {21, 35})) return;
      PlayAttackSound(9);
      // The blade type follows the frame. For example, t 12 gives 12 % 35 = 12, and 12 / 5 = 2, so
      // shotType is 24202.
      FireFan(f, OriginAt(f, 33.0f, -6.0f), 5, 60.0f,
              FacingValues(f, {.speed = 0.0f, .angle = 0.0f, .speedAccel = 0.6f, .accelTime = 13,
                               .shotType = 24200 + (t % 35) / 5, .damage = 20, .kind = 1, .pierceRule = 10}));
      return;
    case Aim::UP:
      if (!EveryFires(f, 10, 21.0f)) return;
      PlayAttackSound(11);
      FireSingle(f, OriginAt(f, 33.0f, -13.0f),
                 FacingValues(f, {.speed = 10.0f, .angle = 60.0f, .angularVel = -8.0f, .accelTime = 400,
                                  .shotType = 24400, .damage = 14, .kind = 1, .pierceRule = 22}));
      return;
    case Aim::DOWN: {
      // Four bubbles a window, each aimed lower than the last.
      if (!EveryFires(f, 7, 22.0f, {28, 42})) return;
      constexpr float ANGLES[4] = {86.0f, 98.0f, 110.0f, 122.0f};
      PlayAttackSound(11);
      // The index is (t % 42) / 7; t 21 gives 3 and angle 122. Only positions 0 to 27 of each 42
      // map into the four ANGLES.
      FireMember9Bubble(f, ANGLES[(t % 42) / 7]);
      return;
    }
  }
}

// ---- member 10: spirals, and a fan that sweeps ---------------------------

void FireMember10Row(AttackFrame& f) {
  // Five shots from one origin, all at angle 0, differing only in speed from 11 down to 7, so they
  // spread out along a line as they fly. Shared by the uncharged special and the level normal.
  for (float speed : {11.0f, 10.0f, 9.0f, 8.0f, 7.0f})
    FireSingle(f, OriginAt(f, 22.0f, 11.0f),
               FacingValues(f, {.speed = speed, .angle = 0.0f, .accelTime = 0, .shotType = 24603, .damage = 16,
                                .kind = 1}));
}

void Member10Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 25.0f)) {
    PlayAttackSound(31);
    FireMember10Row(f);
    return;
  }
  PlayAttackSound(9);
  PlayAttackSound(39);
  // ByLevel picks 10, 16 or 24 shots per ring. Two rings fire, so the full volley is twice that.
  const int count = ByLevel(level, 10, 16, 24);
  ShotValues ring{.speed = 3.0f, .angle = 0.0f, .speedAccel = 0.1f, .angularVel = 5.0f, .accelTime = 40,
                  .shotType = 23600, .damage = DamageS(30.0f), .kind = 1, .pierceRule = 12};
  const Origin origin = OriginAt(f, 22.0f, 11.0f);
  FireFan(f, origin, count, 360.0f, FacingValues(f, ring));
  // This is changed after the first FireFan, so the second ring has identical values but turns the
  // opposite way.
  ring.angularVel = -5.0f;
  FireFan(f, origin, count, 360.0f, FacingValues(f, ring));
}

void Member10Normal(AttackFrame& f) {
  // One period of 19 for every direction.
  const Aim aim = AimOf(f);
  if (aim == Aim::NEITHER) {
    // Aiming level fires the shot row. Every other aim falls through to the nine-shot fan, with 30
    // as the second PeriodFires argument.
    if (!PeriodFires(f, 19, 19.0f)) return;
    PlayAttackSound(31);
    FireMember10Row(f);
    return;
  }
  if (!PeriodFires(f, 19, 30.0f)) return;
  PlayAttackSound(30);
  // Nine shots fanned from 40 above to 104 below (up) or the other way.
  const float sense = aim == Aim::UP ? 1.0f : -1.0f;
  // Worked example: i 0 gives speed 8 and angle 40 × sense, and i 8 gives speed 4.8 and angle -104
  // × sense, 18 degrees apart per step. shotType is 24700 for up and 24701 otherwise.
  for (int i = 0; i < 9; ++i) {
    const float step = static_cast<float>(i);
    FireSingle(f, OriginAt(f, 22.0f, 11.0f),
               FacingValues(f, {.speed = 8.0f - 0.4f * step, .angle = sense * (40.0f - 18.0f * step),
                                .accelTime = 0, .shotType = aim == Aim::UP ? 24700 : 24701, .damage = 12,
                                .kind = 1, .pierceRule = 12}));
  }
}

// ---- member 12: flame arcs, and seeds that rain --------------------------

ShotValues Member12Flame(const AttackFrame& f, float speed) {
  // The frame is taken only for DamageM. Speed is a parameter so the fallback special can fire at
  // 24 and 20 and the normal at 22.
  return {.speed = speed, .angle = 0.0f, .speedAccel = -0.5f, .accelTime = 10, .shotType = 24800,
          .damage = DamageM(f, 50.0f), .kind = 1, .pierceRule = 10};
}

void Member12Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 50.0f)) {
    PlayAttackSound(7);
    const Origin origin = OriginAt(f, 20.0f, 7.0f);
    // Two single-shot spreads from the same origin, the faster one first.
    for (float speed : {24.0f, 20.0f}) FireSpread(f, origin, 1, 10.0f, FacingValues(f, Member12Flame(f, speed)));
    return;
  }
  // In the loop below, i < 3 caps the clouds at three, a level of 0 or less fires none, and each
  // cloud's shotType is 24900 + i.
  PlayAttackSound(56);
  PlayAttackSound(38);
  // One, two or three rain clouds thrown up in an arc.
  for (int i = 0; i < level && i < 3; ++i)
    FireSingle(f, OriginAt(f, 22.0f, 4.0f),
               FacingValues(f, {.speed = 16.0f, .angle = 40.0f, .yAccel = -1.0f, .accelTime = 20,
                                .shotType = 24900 + i, .damage = DamageMS(f, 10.0f), .kind = 1, .pierceRule = 13}));
}

void Member12Normal(AttackFrame& f) {
  // The origin is built before the aim is read and is shared by both branches.
  const Origin origin = OriginAt(f, 20.0f, 7.0f);
  const Aim aim = AimOf(f, true);
  if (aim == Aim::NEITHER) {
    if (!EveryResetFires(f, 7, 7.5f)) return;
    PlayAttackSound(32);
    FireSpread(f, origin, 1, 10.0f, FacingValues(f, Member12Flame(f, 22.0f)));
    return;
  }
  if (!PeriodFires(f, 35, 58.0f)) return;
  PlayAttackSound(31);
  // speed is left unset here and filled in by the loop for each pass. The fan centre is 45 for
  // down and -45 otherwise.
  ShotValues fan{.angle = aim == Aim::DOWN ? 45.0f : -45.0f, .speedAccel = -0.5f, .accelTime = 10,
                 .shotType = 23600, .damage = DamageM(f, 15.0f), .kind = 1, .pierceRule = 2};
  for (float speed : {15.0f, 12.0f}) {
    fan.speed = speed;
    // Two fans of nine over 90 degrees at speeds 15 and 12, so each firing sends 18 shots.
    FireFan(f, origin, 9, 90.0f, FacingValues(f, fan));
  }
}

}  // namespace

// Entries run in member order from 7 to 12. The fifth entry, member 11, uses IceChargedSpecial and
// IceNormalAttack instead of routines from this file.
const MemberAttackRoutines memberAttacks7To12[6] = {
    {&Member7Special, &Member7Normal},       {&Member8Special, &Member8Normal},
    {&Member9Special, &Member9Normal},       {&Member10Special, &Member10Normal},
    {&IceChargedSpecial, &IceNormalAttack},  {&Member12Special, &Member12Normal},
};
