// The attacks of members 0 to 6 (3 and 11 share theirs).
#include <initializer_list>

#include "platform/crt.h"
#include "player/character_multipliers.h"
#include "player/member_attacks.h"
#include "world/float_to_int.h"

namespace {

// ---- member 0: needles, and a fan of homing shots ------------------------

void Member0Special(AttackFrame& f, int level) {
  // The length is set before payment, so both the paid and the fallback path use 16.
  f.player.specialLength = 16;
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  const float angle = FacingAngle(f, 0.0f);
  if (!PaySubGauge(f, 20.0f)) {
    PlayAttackSound(0);
    // The fallback is three basic shots from the same origin and angle, fired in the order of
    // speeds 12, 14 and 10.
    for (float speed : {12.0f, 14.0f, 10.0f}) FireBasic(f, origin, speed, angle);
    return;
  }
  PlayAttackSound(55);
  // Level 1 fires one shot, where count 1 ignores the spread. Level 2 fires three over 70 degrees
  // (-35, 0, 35 facing right) and level 3 fires five over 110.
  FireFan(f, origin, ByLevel(level, 1, 3, 5), level >= 3 ? 110.0f : 70.0f,
          FacingValues(f, {.speed = 4.0f, .angle = 0.0f, .xAccel = 0.3f, .accelTime = 30, .shotType = 20000,
                           .damage = DamageS(35.0f), .kind = 1, .pierceRule = 12}));
}

void Member0Normal(AttackFrame& f) {
  // The aim is read before the cadence check. Down gives 30 and up -30; FacingAngle turns down to
  // 150 for a left-facing player.
  const float angle = AimedAngle(f, 30.0f, -30.0f);
  if (!EveryFires(f, 5, 4.6f)) return;
  PlayAttackSound(0);
  FireBasic(f, OriginAt(f, 22.0f, 4.0f), 12.0f, FacingAngle(f, angle));
}

// ---- member 1: stars, and a beam held beside the player -------------------

// Stars thrown in a loose arc: they slow under the x acceleration and come
// back. Each star draws its picture (+rnd4) before its spread's rands.
void FireMember1Arc(AttackFrame& f, Origin origin, int accelTime, int damage) {
  // The picture's rand is drawn before FireSpread's angle and speed rands, so each star draws
  // three rands in that order.
  const int shotType = PlusRnd4(10100);
  // A spread of 70 lets the angle fall anywhere from -35 to +35 degrees in whole steps before
  // mirroring.
  FireSpread(f, origin, 1, 70.0f,
             FacingValues(f, {.speed = 4.0f, .angle = 0.0f, .xAccel = 0.3f, .accelTime = accelTime,
                              .shotType = shotType, .damage = damage, .kind = 1, .pierceRule = 10}));
}

void Member1Special(AttackFrame& f, int level) {
  // The length by level is replaced by 16 when the paid path is not taken.
  f.player.specialLength = ByLevel(level, 60, 70, 80);
  if (!PayGroundedSubGauge(f, 50.0f)) {
    f.player.specialLength = 16;
    const Origin origin = OriginAt(f, 22.0f, 4.0f);
    PlayAttackSound(54);
    // The fallback's accelTime follows member 1's multiplier (1.2 gives 36), while its damage
    // stays a fixed 47.
    const int accelTime = TruncToInt(characterMultipliers[1] * 30.0f);
    for (int i = 0; i < 3; ++i) FireMember1Arc(f, origin, accelTime, 47);
    return;
  }
  PlayAttackSound(39);
  // The looped sound depends on the player: index 0 uses 47 and any other index uses 52.
  LoopAttackSound(f.player.playerIndex == 0 ? 47 : 52);
  // The beam starts 322 ahead with speed 0, and its accelTime takes specialLength: 60, 70 or 80 by
  // level.
  FireSingle(f, OriginAt(f, 322.0f, 4.0f),
             FacingValues(f, {.speed = 0.0f, .angle = 0.0f, .accelTime = f.player.specialLength, .shotType = 20100,
                              .damage = DamageMS(f, 25.0f), .kind = 1, .pierceRule = 13}));
}

void Member1Normal(AttackFrame& f) {
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  int shotType = 0;
  // Each aim has its own cadence: down and up every 5 frames at cost 5.0, neither every 6 at cost
  // 5.8.
  switch (AimOf(f)) {
    case Aim::DOWN:
      if (!EveryFires(f, 5, 5.0f)) return;
      PlayAttackSound(54);
      shotType = PlusRnd4(10100);
      FireSingle(f, origin,
                 FacingValues(f, {.speed = 12.0f, .angle = 0.0f, .xAccel = -0.4f, .accelTime = 25,
                                  .shotType = shotType, .damage = DamageM(f, 47.0f), .kind = 1}));
      return;
    case Aim::UP:
      if (!EveryFires(f, 5, 5.0f)) return;
      PlayAttackSound(54);
      shotType = PlusRnd4(10100);
      // A spread of 10 about -70 gives angles from -75 to -65 before mirroring.
      FireSpread(f, origin, 1, 10.0f,
                 FacingValues(f, {.speed = 10.0f, .angle = -70.0f, .yAccel = 0.4f, .accelTime = 70,
                                  .shotType = shotType, .damage = DamageM(f, 47.0f), .kind = 1}));
      return;
    case Aim::NEITHER:
      if (!EveryFires(f, 6, 5.8f)) return;
      PlayAttackSound(54);
      // The normal arc uses accelTime 30 and scaled damage, where the special's fallback scales
      // accelTime and keeps damage at 47.
      FireMember1Arc(f, origin, 30, DamageM(f, 47.0f));
      return;
  }
}

// ---- member 2: spinning seeds, bombs, and a rolling blast ------------------

// A seed thrown in a spread of 20 degrees; its picture (+rnd4) is drawn
// before the spread's rands.
void FireMember2Seed(AttackFrame& f, float speed) {
  const int shotType = PlusRnd4(10200);
  FireSpread(f, OriginAt(f, 22.0f, 4.0f), 1, 20.0f,
             FacingValues(f, {.speed = speed, .angle = 0.0f, .speedAccel = 0.25f, .accelTime = 60,
                              .shotType = shotType, .damage = 32, .kind = 1}));
}

void Member2Special(AttackFrame& f, int level) {
  f.player.specialLength = 16;
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  if (!PaySubGauge(f, 25.0f)) {
    PlayAttackSound(8);
    // Each seed draws its own picture and spread rands, in speed order 4, 5, 6.
    for (float speed : {4.0f, 5.0f, 6.0f}) FireMember2Seed(f, speed);
    return;
  }
  PlayAttackSound(34);
  // Example: level 1 flies at 8 with xAccel -0.36; level 3 flies at 16 with xAccel -0.72.
  FireSingle(f, origin,
             FacingValues(f, {.speed = ByLevel(level, 8.0f, 12.0f, 16.0f), .angle = 0.0f,
                              .xAccel = -0.1f * ByLevel(level, 3.6f, 5.4f, 7.2f), .accelTime = 20,
                              .shotType = 20200, .damage = DamageMS(f, 18.0f), .kind = 1, .pierceRule = 12}));
}

// A bomb lobbed up and forward; its jitter of -3 to +3 degrees is the same
// on either facing.
void Member2Bomb(AttackFrame& f, float speed, float angle, float yAccel) {
  ShotValues bomb{.speed = speed, .angle = FacingAngle(f, angle), .yAccel = yAccel, .accelTime = 350,
                  .shotType = 22000, .damage = 10, .kind = 1};
  // The jitter is added after mirroring, so it is not mirrored. rand % 7 is 0 to 6, giving +3 to
  // -3: facing right, -70 with a draw of 6 becomes -73.
  bomb.angle = bomb.angle + 3.0f - static_cast<float>(platform::rand() % 7);
  FireSingle(f, OriginAt(f, 22.0f, 4.0f), bomb);
}

void Member2Normal(AttackFrame& f) {
  switch (AimOf(f)) {
    case Aim::NEITHER:
      if (!EveryFires(f, 5, 4.3f)) return;
      PlayAttackSound(8);
      FireMember2Seed(f, 4.0f);
      return;
    case Aim::UP:
      // Up and down share one cadence and cost, 26 frames and 36, and differ only in speed, angle
      // and gravity.
      if (!PeriodFires(f, 26, 36.0f)) return;
      PlayAttackSound(3);
      Member2Bomb(f, 15.0f, -70.0f, 0.9f);
      return;
    case Aim::DOWN:
      if (!PeriodFires(f, 26, 36.0f)) return;
      PlayAttackSound(3);
      Member2Bomb(f, 11.0f, -20.0f, 0.6f);
      return;
  }
}

// ---- member 4: a seven-knife fan, and a ring -------------------------------

struct FanKnife {
  float angle;
  int shotType;
};
// The runs of the diamond sheet each knife shows.
constexpr FanKnife sevenKnives[7] = {{48.0f, 22500}, {-32.0f, 22516}, {-16.0f, 22532}, {0.0f, 22548},
                                     {16.0f, 22564}, {32.0f, 22580},  {-48.0f, 22596}};

// turn: degrees added to every (facing) angle.
void FireSevenKnives(AttackFrame& f, Origin origin, float turn) {
  // Each knife's angle is mirrored but the turn is added unmirrored; the caller picks its sign by
  // facing. Example: facing left, knife 48 with turn 48 gives 132 + 48 = 180.
  for (const FanKnife& knife : sevenKnives)
    FireSingle(f, origin,
               {.speed = 12.0f, .angle = FacingAngle(f, knife.angle) + turn, .speedAccel = -0.33f,
                .accelTime = 33, .shotType = knife.shotType, .damage = 13, .kind = 1, .pierceRule = 12});
}

void Member4Special(AttackFrame& f, int level) {
  f.player.specialLength = 12;
  // The origin moves out and up with the level: (28, -5), (38, -30) or (48, -45).
  const Origin origin =
      OriginAt(f, ByLevel(level, 28.0f, 38.0f, 48.0f), ByLevel(level, -5.0f, -30.0f, -45.0f));
  if (!PaySubGauge(f, 30.0f)) {
    PlayAttackSound(4);
    FireSevenKnives(f, origin, 0.0f);
    return;
  }
  PlayAttackSound(56);
  // Level picks the shot type 22700, 22701 or 22702; the speed and other values stay the same.
  FireSingle(f, origin,
             FacingValues(f, {.speed = 8.0f, .angle = 0.0f, .xAccel = -0.36f, .accelTime = 20,
                              .shotType = ByLevel(level, 22700, 22701, 22702), .damage = DamageS(24.0f), .kind = 1,
                              .pierceRule = 13}));
}

void Member4Normal(AttackFrame& f) {
  if (!PeriodFires(f, 20, 20.0f)) return;
  PlayAttackSound(4);
  // Up and down tip the fan by 48 degrees; holding both leaves it level, and
  // a player facing neither way never tips it.
  const int facing = f.player.header.facing;
  const bool up = UpHeld(f);
  const bool down = DownHeld(f);
  float turn = 0.0f;
  // Since the knives are mirrored, the same held key needs the opposite turn on each facing. With
  // both held the +48 and -48 cancel.
  if ((up && facing == 0) || (down && facing == 1)) turn += 48.0f;
  if ((down && facing == 0) || (up && facing == 1)) turn -= 48.0f;
  FireSevenKnives(f, OriginAt(f, 22.0f, 4.0f), turn);
}

// ---- member 5: water, fire rings and whirlwinds ------------------------------

// A swaying water shot.
ShotValues Member5Water() {
  // The angle, xAccel and angularVel here are for facing right; callers pass them through
  // FacingValues.
  return {.speed = 12.0f, .angle = -15.0f, .xAccel = -0.1f, .angularVel = 1.0f, .accelTime = 40,
          .shotType = 22900, .damage = 32, .kind = 3};
}

void Member5Special(AttackFrame& f, int level) {
  f.player.specialLength = 16;
  const Origin origin = OriginAt(f, 32.0f, 4.0f);
  if (!PaySubGauge(f, 50.0f)) {
    PlayAttackSound(5);
    // Three water shots, each with its own spread rands within 10 degrees.
    for (int i = 0; i < 3; ++i) FireSpread(f, origin, 1, 10.0f, FacingValues(f, Member5Water()));
    return;
  }
  PlayAttackSound(37);
  // Example: level 2 flies at 15 with DamageS(75).
  FireSingle(f, origin,
             FacingValues(f, {.speed = ByLevel(level, 12.0f, 15.0f, 20.0f), .angle = 0.0f, .xAccel = -0.4f,
                              .accelTime = 20, .shotType = 23200,
                              .damage = DamageS(ByLevel(level, 50.0f, 75.0f, 100.0f)), .kind = 2,
                              .pierceRule = 10}));
}

struct Whirlwind {
  float speed;
  float angle;
  float xAccelFactor;
  float yAccel;
};
// xAccelFactor scales the common -0.12: the first whirlwind gets -0.1164.
constexpr Whirlwind whirlwinds[3] = {
    {15.9f, -30.0f, 0.97f, -0.06f}, {16.7f, -6.0f, 1.7f, -0.08f}, {15.0f, -50.0f, 1.3f, -0.04f}};

void Member5Normal(AttackFrame& f) {
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  // upFirst is set, so holding up and down together throws the whirlwinds, not the ring.
  switch (AimOf(f, true)) {
    case Aim::NEITHER:
      if (!EveryResetFires(f, 5, 5.8f)) return;
      PlayAttackSound(5);
      FireSpread(f, origin, 1, 10.0f, FacingValues(f, Member5Water()));
      return;
    case Aim::DOWN: {
      // The ring turns with the counter, the same on either facing.
      const int t = f.player.actionTwoFrames;
      // t is read before PeriodFires rewinds the counter. Example: t 30 gives ring angle 120.
      if (!PeriodFires(f, 30, 48.0f)) return;
      PlayAttackSound(27);
      // Spread 360 with count 7 becomes about 308.6, so the seven shots are about 51.4 degrees
      // apart. The values skip FacingValues.
      FireFan(f, origin, 7, 360.0f,
              {.speed = 12.0f, .angle = static_cast<float>((4 * t) % 360), .speedAccel = -0.3f,
               .angularVel = 4.0f, .accelTime = 20, .shotType = 22800, .damage = 20, .kind = 2,
               .pierceRule = 10});
      return;
    }
    case Aim::UP:
      if (!PeriodFires(f, 25, 47.0f)) return;
      PlayAttackSound(29);
      for (const Whirlwind& w : whirlwinds)
        FireSingle(f, origin,
                   FacingValues(f, {.speed = w.speed, .angle = w.angle, .speedAccel = -0.38f,
                                    .xAccel = -0.12f * w.xAccelFactor, .yAccel = w.yAccel, .accelTime = 25,
                                    .shotType = 23100, .damage = 24, .kind = 5, .pierceRule = 12}));
      return;
  }
}

// ---- member 6: knives, and a knife that bounces off walls -------------------

// The second to fifth knife of a volley, beside the first: (dx, dy), by the
// column the volley's angle picks.
struct KnifeOffset {
  float dx;
  float dy;
  float speedAccel;
  int damage;
};
// The dx of risingColumn and fallingColumn are each other's negation. Since FireKnifeVolley adds
// dx unmirrored, ColumnOf's choice by the mirrored angle does the mirroring.
constexpr KnifeOffset plainColumn[4] = {
    {0.0f, -12.0f, -0.58f, 25}, {0.0f, 12.0f, -0.58f, 25}, {0.0f, 24.0f, -0.61f, 20}, {0.0f, -24.0f, -0.61f, 20}};
constexpr KnifeOffset risingColumn[4] = {
    {-6.0f, -12.0f, -0.58f, 25}, {6.0f, 12.0f, -0.58f, 25}, {12.0f, 24.0f, -0.61f, 20}, {-12.0f, -24.0f, -0.61f, 20}};
constexpr KnifeOffset fallingColumn[4] = {
    {6.0f, -12.0f, -0.58f, 25}, {-6.0f, 12.0f, -0.58f, 25}, {-12.0f, 24.0f, -0.61f, 20}, {12.0f, -24.0f, -0.61f, 20}};

// The column of a fired angle: -30 and 150 rise to the right, 30 and 210
// fall to the right, any other angle is plain.
const KnifeOffset* ColumnOf(float angle) {
  // The test uses exact equality on angles already turned for the facing. Facing left, down gives
  // 150 and so the rising column.
  if (angle == -30.0f || angle == 150.0f) return risingColumn;
  if (angle == 30.0f || angle == 210.0f) return fallingColumn;
  return plainColumn;
}

ShotValues Knife(float angle, float speedAccel, int damage) {
  return {.speed = 18.0f, .angle = angle, .speedAccel = speedAccel, .accelTime = 18, .shotType = 23400,
          .damage = damage, .kind = 1};
}

void FireKnifeVolley(AttackFrame& f, Origin origin, float angle, const KnifeOffset* column) {
  // The lead knife sits at the origin with speedAccel -0.55 and damage 30; four offset knives
  // follow it.
  FireSingle(f, origin, Knife(angle, -0.55f, 30));
  for (int i = 0; i < 4; ++i) {
    const KnifeOffset& k = column[i];
    FireSingle(f, {origin.x + k.dx, origin.y + k.dy}, Knife(angle, k.speedAccel, k.damage));
  }
}

// A bouncing knife, thrown by the member's chance in percent.
void FireChanceKnife(AttackFrame& f, Origin origin, float angle) {
  // The rand is drawn on every call, before the volley. A multiplier of 25 passes for 25 of the
  // 100 values of r % 100.
  const int r = platform::rand();
  if (static_cast<float>(r % 100) < characterMultipliers[6])
    FireSingle(f, origin,
               {.speed = 11.0f, .angle = angle, .accelTime = 60000, .shotType = 23500, .damage = 40, .kind = 1,
                .pierceRule = 202});
}

void Member6Special(AttackFrame& f, int level) {
  f.player.specialLength = 16;
  if (!PaySubGauge(f, 30.0f)) {
    // The fallback fires at 0 or 180, which ColumnOf would also map to the plain column.
    const Origin origin = OriginAt(f, 30.0f, -2.0f);
    const float angle = FacingAngle(f, 0.0f);
    PlayAttackSound(6);
    FireChanceKnife(f, origin, angle);
    FireKnifeVolley(f, origin, angle, plainColumn);
    return;
  }
  PlayAttackSound(6);
  const Origin origin = OriginAt(f, 32.0f, 4.0f);
  const int n = ByLevel(level, 9, 11, 13);
  const float s0 = ByLevel(level, 7.0f, 8.0f, 8.8f);
  const float a0 = ByLevel(level, 40.0f, 50.0f, 60.0f);
  // Example: level 1 throws 9 knives, with speeds 7 down to 3.8 and angles 40 down to -40. Level 3
  // throws 13, with speeds 8.8 down to 4.0 and angles 60 down to -60.
  for (int i = 0; i < n; ++i)
    FireSingle(f, origin,
               FacingValues(f, {.speed = s0 - 0.4f * static_cast<float>(i),
                                .angle = a0 - 10.0f * static_cast<float>(i), .accelTime = 60000,
                                .shotType = 23500, .damage = DamageS(25.0f), .kind = 1, .pierceRule = 202}));
}

void Member6Normal(AttackFrame& f) {
  // The aim and facing are read before the counter is tested and rewound.
  const float angle = FacingAngle(f, AimedAngle(f, 30.0f, -30.0f));
  if (!PeriodFires(f, 20, 36.0f)) return;
  PlayAttackSound(6);
  const Origin origin = OriginAt(f, 30.0f, -2.0f);
  FireChanceKnife(f, origin, angle);
  FireKnifeVolley(f, origin, angle, ColumnOf(angle));
}

}  // namespace

// ---- members 3 and 11: ice bombs that bounce --------------------------------

void IceChargedSpecial(AttackFrame& f, int level) {
  f.player.specialLength = 16;
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  // The sound plays before payment, so it is the same on both paths.
  PlayAttackSound(3);
  if (!PaySubGauge(f, 25.0f)) {
    // The fallback is the same bomb as the normal attack with no aim.
    FireSingle(f, origin,
               FacingValues(f, {.speed = 11.0f, .angle = -45.0f, .xAccel = -0.08f, .yAccel = 0.5f,
                                .accelTime = 111350, .shotType = 22200, .damage = DamageM(f, 100.0f), .kind = 3,
                                .pierceRule = 100}));
    return;
  }
  FireSingle(f, origin,
             FacingValues(f, {.speed = ByLevel(level, 5.0f, 8.0f, 11.0f), .angle = -45.0f, .xAccel = -0.08f,
                              .yAccel = 0.5f, .accelTime = 111350, .shotType = 20300,
                              .damage = DamageMS(f, 150.0f), .kind = 3, .pierceRule = 100}));
}

void IceNormalAttack(AttackFrame& f) {
  const Aim aim = AimOf(f);
  if (!PeriodFires(f, 20, 30.0f)) return;
  PlayAttackSound(3);
  // These are the values for no aim; up and down change only speed, angle and xAccel.
  ShotValues bomb{.speed = 11.0f, .angle = -45.0f, .xAccel = -0.08f, .yAccel = 0.5f, .accelTime = 111350,
                  .shotType = 22200, .damage = DamageM(f, 100.0f), .kind = 3, .pierceRule = 100};
  if (aim == Aim::UP) {
    bomb.angle = -70.0f;
    bomb.xAccel = -0.04f;
  } else if (aim == Aim::DOWN) {
    bomb.speed = 6.0f;
    bomb.angle = -30.0f;
    bomb.xAccel = -0.18f;
  }
  FireSingle(f, OriginAt(f, 12.0f, 10.0f), FacingValues(f, bomb));
}

// Indexed by member. Entry 3 is the ice pair that member 11 shares.
const MemberAttackRoutines memberAttacks0To6[7] = {
    {&Member0Special, &Member0Normal}, {&Member1Special, &Member1Normal}, {&Member2Special, &Member2Normal},
    {&IceChargedSpecial, &IceNormalAttack}, {&Member4Special, &Member4Normal}, {&Member5Special, &Member5Normal},
    {&Member6Special, &Member6Normal},
};
