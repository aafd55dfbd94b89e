// The attacks of members 13 to 18.
#include <initializer_list>

#include "platform/crt.h"
#include "player/member_attacks.h"

namespace {

// ---- member 13: light chevrons, and a column held beside the player ---------

struct Ray {
  // dx and dy go straight to OriginAt, so each ray starts from its own offset. The remaining
  // fields fill the matching ShotValues fields.
  float dx;
  float dy;
  float angle;
  float speedAccel;
  float angularVel;
  int accelTime;
};

// Light rays of speed 1 that speed up from their own origins.
void FireRays(AttackFrame& f, const Ray* rays, int count) {
  // count must not exceed the length of rays. The callers pass 5 for chevron and 8 for curls,
  // matching those arrays.
  for (int i = 0; i < count; ++i) {
    const Ray& r = rays[i];
    FireSingle(f, OriginAt(f, r.dx, r.dy),
               FacingValues(f, {.speed = 1.0f, .angle = r.angle, .speedAccel = r.speedAccel,
                                .angularVel = r.angularVel, .accelTime = r.accelTime, .shotType = 25100,
                                .damage = 34, .kind = 1, .pierceRule = 12}));
  }
}

// Five straight rays in an arrowhead. dx steps from 90 to 70 to 50 as dy moves 30 and then 60 to
// either side of 1.
constexpr Ray chevron[5] = {{90.0f, 1.0f, 0.0f, 0.95f, 0.0f, 11},  {70.0f, 31.0f, 0.0f, 0.95f, 0.0f, 11},
                            {70.0f, -29.0f, 0.0f, 0.95f, 0.0f, 11}, {50.0f, 61.0f, 0.0f, 0.95f, 0.0f, 11},
                            {50.0f, -59.0f, 0.0f, 0.95f, 0.0f, 11}};

// Pairs that curl in from above and below.
constexpr Ray curls[8] = {
    {30.0f, 1.0f, -70.0f, 0.85f, 2.0f, 13},   {30.0f, 1.0f, 70.0f, 0.85f, -2.0f, 13},
    {60.0f, 51.0f, -70.0f, 0.95f, 3.2f, 11},  {60.0f, -49.0f, 70.0f, 0.95f, -3.2f, 11},
    {90.0f, 101.0f, -70.0f, 1.05f, 4.6f, 9},  {90.0f, -99.0f, 70.0f, 1.05f, -4.6f, 9},
    {50.0f, 61.0f, 0.0f, 1.05f, 0.0f, 11},    {50.0f, -59.0f, 0.0f, 1.05f, 0.0f, 11},
};

void Member13Special(AttackFrame& f, int level) {
  // The length is set by level first. The fallback overwrites it with 16, so only the charged
  // column keeps 40, 50 or 60.
  f.player.specialLength = ByLevel(level, 40, 50, 60);
  if (!PayGroundedSubGauge(f, 50.0f)) {
    f.player.specialLength = 16;
    PlayAttackSound(55);
    FireRays(f, chevron, 5);
    return;
  }
  PlayAttackSound(45);
  // The looping sound depends on playerIndex: 47 for player 0 and 52 for any other.
  LoopAttackSound(f.player.playerIndex == 0 ? 47 : 52);
  // accelTime takes specialLength, so the column's accelTime equals the special's length for its
  // level, for example 50 at level 2.
  FireSingle(f, OriginAt(f, 22.0f, 1.0f),
             FacingValues(f, {.speed = 0.0f, .angle = 0.0f, .accelTime = f.player.specialLength, .shotType = 25400,
                              .damage = DamageS(24.0f), .kind = 1, .pierceRule = 12}));
}

void Member13Normal(AttackFrame& f) {
  switch (AimOf(f, true)) {
    case Aim::NEITHER:
      // Aiming level repeats the uncharged special's chevron, gated by a period of 25.
      if (!PeriodFires(f, 25, 40.0f)) return;
      PlayAttackSound(55);
      FireRays(f, chevron, 5);
      return;
    case Aim::DOWN:
      if (!PeriodFires(f, 35, 50.0f)) return;
      PlayAttackSound(55);
      FireSingle(f, OriginAt(f, 50.0f, 25.0f),
                 FacingValues(f, {.speed = 1.4f, .angle = 0.0f, .speedAccel = 0.3f, .accelTime = 7,
                                  .shotType = 25200, .damage = 34, .kind = 1, .pierceRule = 12}));
      return;
    case Aim::UP:
      if (!PeriodFires(f, 30, 58.0f)) return;
      PlayAttackSound(55);
      // All eight curl rays fire at once, in mirrored pairs.
      FireRays(f, curls, 8);
      return;
  }
}

// ---- member 14: bubbles that burst, and slow rising spirits ---------------

void FireMember14Bubble(AttackFrame& f, float angle) {
  // Shared by the uncharged special at angle 0 and the normal at its aimed angle.
  FireSingle(f, OriginAt(f, 22.0f, 4.0f),
             FacingValues(f, {.speed = 15.0f, .angle = angle, .speedAccel = -0.5f, .accelTime = 30,
                              .shotType = 25502, .damage = 6, .kind = 1, .pierceRule = 3}));
}

void Member14Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 30.0f)) {
    PlayAttackSound(0);
    FireMember14Bubble(f, 0.0f);
    return;
  }
  PlayAttackSound(29);
  PlayAttackSound(30);
  struct Spirit {
    float speed;
    float angle;
    int fromLevel;
  };
  // Listed slowest first. Level 1 fires the 3.1 and 3.6 spirits, level 2 adds 2.6 at -40, and
  // level 3 adds 2.1 at -50.
  constexpr Spirit spirits[4] = {{2.1f, -50.0f, 3}, {2.6f, -40.0f, 2}, {3.1f, -30.0f, 1}, {3.6f, -20.0f, 1}};
  for (const Spirit& s : spirits) {
    if (level < s.fromLevel) continue;
    FireSingle(f, OriginAt(f, 22.0f, 4.0f),
               FacingValues(f, {.speed = s.speed, .angle = s.angle, .speedAccel = 0.045f, .angularVel = 1.7f,
                                .accelTime = 60, .shotType = 25702, .damage = DamageS(22.0f), .kind = 1,
                                .pierceRule = 12}));
  }
}

void Member14Normal(AttackFrame& f) {
  // AimedAngle is evaluated on every frame, before the PeriodFires gate.
  const float angle = AimedAngle(f, 30.0f, -30.0f);
  if (!PeriodFires(f, 20, 28.0f)) return;
  PlayAttackSound(30);
  FireMember14Bubble(f, angle);
}

// ---- member 15: carrots that bounce, and a spray held beside the player ------

void FireMember15Carrot(AttackFrame& f, float speed, float angle) {
  // yAccel 0.3 with accelTime 50000 keeps pulling along positive y for the whole flight, bending
  // the -60 and 20 degree throws into arcs.
  FireSingle(f, OriginAt(f, 32.0f, -24.0f),
             FacingValues(f, {.speed = speed, .angle = angle, .yAccel = 0.3f, .accelTime = 50000,
                              .shotType = 26000, .damage = 9, .kind = 1, .pierceRule = 302}));
}

void Member15Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 30.0f)) {
    PlayAttackSound(35);
    FireMember15Carrot(f, 7.0f, -60.0f);
    return;
  }
  PlayAttackSound(30);
  // The held spray starts at speed 0 and is pushed only by xAccel 1. ByLevel picks shotType 26100,
  // 26101 or 26102.
  FireSingle(f, OriginAt(f, 8.0f, 4.0f),
             FacingValues(f, {.speed = 0.0f, .angle = 0.0f, .xAccel = 1.0f, .accelTime = 0,
                              .shotType = ByLevel(level, 26100, 26101, 26102), .damage = DamageS(30.0f), .kind = 1,
                              .pierceRule = 12}));
}

void Member15Normal(AttackFrame& f) {
  switch (AimOf(f)) {
    case Aim::DOWN:
      if (!PeriodFires(f, 30, 43.0f)) return;
      PlayAttackSound(35);
      // Down throws at speed 6 and angle 20. Up uses speed 7 at -60, the same throw as the
      // uncharged special.
      FireMember15Carrot(f, 6.0f, 20.0f);
      return;
    case Aim::UP:
      if (!PeriodFires(f, 30, 43.0f)) return;
      PlayAttackSound(35);
      FireMember15Carrot(f, 7.0f, -60.0f);
      return;
    case Aim::NEITHER: {
      if (!EveryFires(f, 5, 3.9f)) return;
      PlayAttackSound(30);
      // Whole degrees from 6 below to 6 above the aim, the same offsets on
      // either facing.
      const int r = platform::rand();
      // r % 13 is 0 to 12, so the offset runs from -6 to +6; r 25 gives 12, which is +6. There is
      // no FacingValues call here because FacingAngle already set the centre.
      const float angle = FacingAngle(f, 0.0f) - 6.0f + static_cast<float>(r % 13);
      FireSingle(f, OriginAt(f, 22.0f, 4.0f),
                 {.speed = 16.0f, .angle = angle, .speedAccel = -0.5f, .accelTime = 30, .shotType = 25900,
                  .damage = 32, .kind = 1});
      return;
    }
  }
}

// ---- member 16: grenades, and a ring of them --------------------------------

void FireMember16Grenade(AttackFrame& f, float angle) {
  FireSingle(f, OriginAt(f, 22.0f, 4.0f),
             FacingValues(f, {.speed = 12.0f, .angle = angle, .speedAccel = -0.3f, .accelTime = 40,
                              .shotType = 26200, .damage = 28, .kind = 1}));
}

void Member16Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 45.0f)) {
    // Only the fallback sets specialLength to 25. The charged ring leaves whatever value it
    // already had.
    f.player.specialLength = 25;
    PlayAttackSound(36);
    FireMember16Grenade(f, 0.0f);
    return;
  }
  PlayAttackSound(37);
  // ByLevel picks 6, 9 or 12 grenades, spaced around a full 360 degrees.
  FireFan(f, OriginAt(f, 22.0f, 4.0f), ByLevel(level, 6, 9, 12), 360.0f,
          FacingValues(f, {.speed = 16.0f, .angle = 0.0f, .accelTime = 70, .shotType = 26300,
                           .damage = DamageS(37.0f), .kind = 1, .pierceRule = 22}));
}

void Member16Normal(AttackFrame& f) {
  // The aimed angle is taken on every frame, before the PeriodFires gate.
  const float angle = AimedAngle(f, 30.0f, -30.0f);
  if (!PeriodFires(f, 25, 35.0f)) return;
  PlayAttackSound(36);
  FireMember16Grenade(f, angle);
}

// ---- member 17: burning grids, and a ball that breaks into them -------------

void FireMember17Sparks(AttackFrame& f, float angle) {
  // Three sparks in a 25-degree spread. The fallback special fires them at 0 and the normal at its
  // aimed angle.
  FireSpread(f, OriginAt(f, 22.0f, 0.0f), 3, 25.0f,
             FacingValues(f, {.speed = 16.0f, .angle = angle, .accelTime = 0, .shotType = 26500, .damage = 4,
                              .kind = 1, .pierceRule = 2}));
}

void Member17Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 40.0f)) {
    PlayAttackSound(38);
    FireMember17Sparks(f, 0.0f);
    return;
  }
  PlayAttackSound(26);
  // ByLevel changes only accelTime, giving 40, 41 or 42 at levels 1 to 3.
  FireSingle(f, OriginAt(f, 22.0f, 0.0f),
             FacingValues(f, {.speed = 8.0f, .angle = 0.0f, .speedAccel = -0.2f,
                              .accelTime = ByLevel(level, 40, 41, 42), .shotType = 26700,
                              .damage = DamageS(10.0f), .kind = 1, .pierceRule = 22}));
}

void Member17Normal(AttackFrame& f) {
  const float angle = AimedAngle(f, 30.0f, -30.0f);
  if (!PeriodFires(f, 25, 38.0f)) return;
  PlayAttackSound(38);
  FireMember17Sparks(f, angle);
}

// ---- member 18: weaving shots, and ring carriers held beside the player -------

// Two shots that weave against each other: accelTime 10000 and 10001.
void FireMember18Weavers(AttackFrame& f) {
  // The two shots are identical except that accelTime is 10000 for one and 10001 for the other.
  for (int accelTime : {10000, 10001})
    FireSingle(f, OriginAt(f, 22.0f, 0.0f),
               FacingValues(f, {.speed = 11.0f, .angle = 0.0f, .accelTime = accelTime, .shotType = 26900,
                                .damage = 17, .kind = 2, .pierceRule = 13}));
}

void Member18Special(AttackFrame& f, int level) {
  // Same order as member 13: the length is set by level first, and the fallback overwrites it with
  // 25.
  f.player.specialLength = ByLevel(level, 40, 50, 60);
  if (!PayGroundedSubGauge(f, 50.0f)) {
    f.player.specialLength = 25;
    PlayAttackSound(39);
    FireMember18Weavers(f);
    return;
  }
  PlayAttackSound(32);
  // Sound 53 loops whatever the playerIndex. Below, accelTime is specialLength plus 10000 or
  // 10001. At level 1 that is 10040 and 10041, and because 40, 50 and 60 all end in 0, the last
  // digits stay 0 and 1.
  LoopAttackSound(53);
  // Two carriers whose last digit turns their rings opposite ways; they
  // last as long as the special.
  for (int turn : {10000, 10001})
    FireSingle(f, OriginAt(f, 22.0f, 0.0f),
               FacingValues(f, {.speed = 0.0f, .angle = 0.0f, .accelTime = f.player.specialLength + turn,
                                .shotType = 27200, .damage = DamageS(20.0f), .kind = 1, .pierceRule = 23}));
}

void Member18Normal(AttackFrame& f) {
  const Aim aim = AimOf(f);
  if (aim == Aim::NEITHER) {
    if (!PeriodFires(f, 25, 43.0f)) return;
    PlayAttackSound(39);
    FireMember18Weavers(f);
    return;
  }
  // Any aim other than level fires three layered fans, gated by a period of 25.
  if (!PeriodFires(f, 25, 47.0f)) return;
  PlayAttackSound(34);
  struct Layer {
    int count;
    float speed;
    float speedAccel;
  };
  // 16 shots per firing. Each speedAccel is -0.025 × speed (7 × 0.025 = 0.175), so every layer
  // reaches speed 0 at frame 40, which is its accelTime.
  constexpr Layer layers[3] = {{7, 7.0f, -0.175f}, {5, 4.0f, -0.1f}, {4, 2.0f, -0.05f}};
  for (const Layer& l : layers)
    FireFan(f, OriginAt(f, 22.0f, 0.0f), l.count, 90.0f,
            FacingValues(f, {.speed = l.speed, .angle = aim == Aim::DOWN ? 45.0f : -45.0f,
                             .speedAccel = l.speedAccel, .accelTime = 40, .shotType = 27100, .damage = 10,
                             .kind = 1, .pierceRule = 12}));
}

}  // namespace

// Entries run in member order from 13 to 18, each as a special and normal pair.
const MemberAttackRoutines memberAttacks13To18[6] = {
    {&Member13Special, &Member13Normal}, {&Member14Special, &Member14Normal}, {&Member15Special, &Member15Normal},
    {&Member16Special, &Member16Normal}, {&Member17Special, &Member17Normal}, {&Member18Special, &Member18Normal},
};
