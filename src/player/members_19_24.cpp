// The attacks of members 19 to 24.
#include <initializer_list>

#include "platform/crt.h"
#include "player/member_attacks.h"
#include "world/items.h"

namespace {

// ---- member 19: a rolling storm, and bombs that burst into more ------------

void FireMember19Storm(AttackFrame& f, Origin origin, float angle) {
  // The origin is a parameter because the special fires from dy 1 and the normal from dy 4.
  FireSingle(f, origin,
             FacingValues(f, {.speed = 4.0f, .angle = angle, .speedAccel = 0.3f, .accelTime = 40,
                              .shotType = 27500, .damage = DamageM(f, 16.0f), .kind = 2, .pierceRule = 13}));
}

void Member19Special(AttackFrame& f, int level) {
  // The origin is computed before the gauge check, so both branches share it.
  const Origin origin = OriginAt(f, 22.0f, 1.0f);
  if (!PaySubGauge(f, 40.0f)) {
    f.player.specialLength = 25;
    PlayAttackSound(40);
    FireMember19Storm(f, origin, 0.0f);
    return;
  }
  PlayAttackSound(26);
  // ByLevel picks 1, 2 or 3 bombs, spread over 90 degrees.
  FireFan(f, origin, ByLevel(level, 1, 2, 3), 90.0f,
          FacingValues(f, {.speed = 12.0f, .angle = 0.0f, .speedAccel = -0.4f, .accelTime = 30,
                           .shotType = 27700, .damage = DamageMS(f, 17.0f), .kind = 1, .pierceRule = 22}));
}

void Member19Normal(AttackFrame& f) {
  const float angle = AimedAngle(f, 30.0f, -30.0f);
  if (!PeriodFires(f, 25, 40.0f)) return;
  PlayAttackSound(40);
  FireMember19Storm(f, OriginAt(f, 22.0f, 4.0f), angle);
}

// ---- member 20: water, a splash both ways, and a toss of recoveries ----------

// A water shot in a random spread.
void FireMember20Water(AttackFrame& f, Origin origin, float spread, float angle, float xAccel, float angularVel,
                       int count) {
  // FireSpread sends count shots within spread degrees. The special passes 3 and the normal passes
  // 1.
  FireSpread(f, origin, count, spread,
             FacingValues(f, {.speed = 9.0f, .angle = angle, .xAccel = xAccel, .angularVel = angularVel,
                              .accelTime = 40, .shotType = 28100, .damage = DamageM(f, 32.0f), .kind = 3}));
}

// One recovery thrown up out of the player, with its own rand for the
// throw (-7.0 to -5.1).
void TossItem(const AttackFrame& f, int kind) {
  // For example, rand % 20 of 13 gives 1.3 - 7 = -5.7. Each call draws from rand again.
  const float vy = static_cast<float>(platform::rand() % 20) / 10.0f - 7.0f;
  // The item spawns at the player's x and 38 above the player's y.
  SpawnItem(f.player.header.x, f.player.header.y - 38.0f, kind, vy);
}

// What the toss throws, by the special's roll r, its level and the
// member's power level p.
void TossRecoveries(const AttackFrame& f, int r, int level, int p) {
  // The roll bands are 0 to 19, 20 to 49 and 50 to 99. Because every TossItem also draws from
  // rand, the call order below decides which draw each item gets.
  const int roll = r % 100;
  // For example, roll 10 at level 3 with p 3 tosses seven items: heal, big gauge, heal, small sub
  // gauge, heal, big gauge, small gauge.
  if (roll < 20) {
    if (level == 3) {
      if (p > 1) {
        TossItem(f, ITEM_KIND_SMALL_HEAL);
        TossItem(f, ITEM_KIND_BIG_GAUGE);
      }
      if (p > 2) {
        TossItem(f, ITEM_KIND_SMALL_HEAL);
        TossItem(f, ITEM_KIND_SMALL_SUB_GAUGE);
      }
      TossItem(f, ITEM_KIND_SMALL_HEAL);
    } else if (level == 2) {
      TossItem(f, ITEM_KIND_BIG_GAUGE);
    }
    if (p > 0) TossItem(f, ITEM_KIND_BIG_GAUGE);
    TossItem(f, ITEM_KIND_SMALL_GAUGE);
  } else if (roll < 50) {
    // The middle band always tosses at least this one small gauge.
    TossItem(f, ITEM_KIND_SMALL_GAUGE);
    if (level == 3) {
      TossItem(f, ITEM_KIND_SMALL_GAUGE);
      if (p > 1) TossItem(f, ITEM_KIND_BIG_GAUGE);
      if (p > 2) TossItem(f, ITEM_KIND_SMALL_HEAL);
    } else if (level == 2) {
      TossItem(f, ITEM_KIND_SMALL_GAUGE);
    }
    if (p > 0) TossItem(f, ITEM_KIND_BIG_GAUGE);
  } else {
    // In the top band, any level below 3 with p 0 or 1 tosses nothing.
    if (level == 3) {
      if (p > 0) TossItem(f, ITEM_KIND_SMALL_GAUGE);
      TossItem(f, ITEM_KIND_SMALL_GAUGE);
    }
    // These two stand outside the level, as in the rolls above.
    if (p > 1) TossItem(f, ITEM_KIND_SMALL_GAUGE);
    if (p > 2) TossItem(f, ITEM_KIND_SMALL_GAUGE);
  }
}

void Member20Special(AttackFrame& f, int level) {
  const Origin origin = OriginAt(f, 22.0f, 1.0f);
  if (!PaySubGauge(f, 20.0f)) {
    PlayAttackSound(5);
    FireMember20Water(f, origin, 17.0f, -20.0f, -0.1f, 1.0f, 3);
    return;
  }
  // r is drawn before any item draws its own rand, so the roll comes first in the rand sequence.
  const int r = platform::rand();
  PlayAttackSound(41);
  TossRecoveries(f, r, level, roster[20].powerLevel);
  // A splash each way, the second half a turn on and turning back.
  const int count = ByLevel(level, 8, 12, 16);
  // FacingValues is applied once. The second half then adds 180 to the already faced angle and
  // negates angularVel.
  ShotValues splash = FacingValues(f, {.speed = 8.0f, .angle = 0.0f, .speedAccel = -0.2f, .angularVel = 1.0f,
                                       .accelTime = 40, .shotType = 28200, .damage = 16, .kind = 3,
                                       .pierceRule = DamageMS(f, 12.0f)});
  FireSpread(f, origin, count, 180.0f, splash);
  splash.angle += 180.0f;
  splash.angularVel = -splash.angularVel;
  FireSpread(f, origin, count, 180.0f, splash);
}

void Member20Normal(AttackFrame& f) {
  // AimOf is read on every frame, before the EveryResetFires gate.
  const Aim aim = AimOf(f, true);
  if (!EveryResetFires(f, 5, 4.0f)) return;
  PlayAttackSound(5);
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  // Each aim fires one water shot. Up has the widest spread (30) and fastest turn (1.7); down has
  // the narrowest (3) and slowest (0.5).
  switch (aim) {
    case Aim::NEITHER:
      FireMember20Water(f, origin, 17.0f, -20.0f, -0.1f, 1.0f, 1);
      return;
    case Aim::DOWN:
      FireMember20Water(f, origin, 3.0f, -5.0f, -0.1f, 0.5f, 1);
      return;
    case Aim::UP:
      FireMember20Water(f, origin, 30.0f, -50.0f, -0.05f, 1.7f, 1);
      return;
  }
}

// ---- member 21: curling stars, and a tornado that sheds whirlwinds ------------

// d of -40 to 40: the star leaves d off its aim and curls back by d / 10 a
// frame, the same way on either facing.
int Member21Curl() { return 40 - platform::rand() % 81; }

// This does not call FacingValues, so callers pass an already faced aim. For example, d 30 starts
// at aim + 30 and turns -3 a frame for accelTime 40.
void FireMember21Star(AttackFrame& f, Origin origin, float aim, int d, float speed) {
  const float curl = static_cast<float>(d);
  FireSingle(f, origin,
             {.speed = speed, .angle = aim + curl, .speedAccel = 0.2f, .angularVel = -curl / 10.0f,
              .accelTime = 40, .shotType = 23800, .damage = DamageM(f, 39.0f), .kind = 5, .pierceRule = 10});
}

void Member21Special(AttackFrame& f, int level) {
  const Origin origin = OriginAt(f, 22.0f, 1.0f);
  if (!PaySubGauge(f, 40.0f)) {
    const float aim = FacingAngle(f, 0.0f);
    // The sound plays only before the first star, but a new curl is drawn for each of the three.
    bool first = true;
    for (float speed : {14.0f, 12.0f, 10.0f}) {
      const int d = Member21Curl();
      if (first) PlayAttackSound(42);
      first = false;
      FireMember21Star(f, origin, aim, d, speed);
    }
    return;
  }
  PlayAttackSound(56);
  // ByLevel raises speed through 4, 5 and 6 and accelTime through 40, 50 and 60.
  FireSingle(f, origin,
             FacingValues(f, {.speed = ByLevel(level, 4.0f, 5.0f, 6.0f), .angle = 0.0f, .speedAccel = -0.1f,
                              .accelTime = ByLevel(level, 40, 50, 60), .shotType = 28400, .damage = 26, .kind = 5,
                              .pierceRule = DamageMS(f, 13.0f)}));
}

void Member21Normal(AttackFrame& f) {
  // The aim is computed on every frame, before the EveryCountMet gate.
  const float aim = FacingAngle(f, AimedAngle(f, 30.0f, -30.0f));
  if (!EveryCountMet(f, 6)) return;
  // The curl is drawn whenever the count is met, paid for or not.
  const int d = Member21Curl();
  if (!PayGauge(f, 5.1f)) return;
  PlayAttackSound(42);
  // Fired only when PayGauge with 5.1 returns true.
  FireMember21Star(f, OriginAt(f, 22.0f, 0.0f), aim, d, 12.0f);
}

// ---- member 22: fortunes, lanterns and whirlwinds ---------------------------

// A fortune slip thrown up in an arc; it breaks into an explosion.
void FireMember22Fortune(AttackFrame& f, float speed, float angle) {
  // yAccel 0.8 pulls the slip along positive y, so the negative throw angles rise and fall back.
  FireSingle(f, OriginAt(f, 22.0f, 1.0f),
             FacingValues(f, {.speed = speed, .angle = angle, .yAccel = 0.8f, .accelTime = 3450,
                              .shotType = 28800, .damage = 10, .kind = 1}));
}

void Member22Special(AttackFrame& f, int level) {
  if (!PaySubGauge(f, 23.0f)) {
    PlayAttackSound(3);
    FireMember22Fortune(f, 16.0f, -70.0f);
    return;
  }
  PlayAttackSound(44);
  // Level 1 throws three slips, level 2 four and level 3 five, in the order written.
  if (level >= 2) FireMember22Fortune(f, 18.8f, -78.0f);
  FireMember22Fortune(f, 17.0f, -70.0f);
  if (level >= 3) FireMember22Fortune(f, 20.0f, -85.0f);
  FireMember22Fortune(f, 14.0f, -50.0f);
  FireMember22Fortune(f, 16.0f, -30.0f);
}

void Member22Normal(AttackFrame& f) {
  const Origin origin = OriginAt(f, 22.0f, 1.0f);
  switch (AimOf(f)) {
    case Aim::NEITHER:
      if (!EveryFires(f, 5, 4.3f)) return;
      PlayAttackSound(8);
      // A single shot with a 15-degree spread.
      FireSpread(f, origin, 1, 15.0f,
                 FacingValues(f, {.speed = 9.0f, .angle = 0.0f, .speedAccel = 0.2f, .accelTime = 60,
                                  .shotType = 28600, .damage = 32, .kind = 1}));
      return;
    case Aim::UP:
      if (!PeriodFires(f, 26, 37.0f)) return;
      PlayAttackSound(3);
      FireMember22Fortune(f, 16.0f, -70.0f);
      return;
    case Aim::DOWN: {
      if (!PeriodFires(f, 26, 35.0f)) return;
      PlayAttackSound(34);
      // Three whirlwinds, the faster ones larger (the scale follows accelTime).
      struct Whirl {
        float speed;
        float speedAccel;
        int accelTime;
      };
      // In each whirl the speedAccel is -0.025 × speed, so all three slow at the same relative
      // rate.
      constexpr Whirl whirls[3] = {{6.0f, -0.15f, 41}, {4.0f, -0.1f, 40}, {2.0f, -0.05f, 39}};
      for (const Whirl& w : whirls)
        FireSingle(f, origin,
                   FacingValues(f, {.speed = w.speed, .angle = 0.0f, .speedAccel = w.speedAccel,
                                    .accelTime = w.accelTime, .shotType = 28700, .damage = DamageM(f, 8.0f),
                                    .kind = 5, .pierceRule = 12}));
      return;
    }
  }
}

// ---- member 23: posts from behind, and a knife storm --------------------------

// The post starts 127 pixels behind the player's centre.
void FireMember23Post(AttackFrame& f, float dy) {
  // dx is -127 and dy comes from the caller, which sets 0, 50 or -50.
  FireSingle(f, OriginAt(f, -127.0f, dy),
             FacingValues(f, {.speed = 16.0f, .angle = 0.0f, .accelTime = 0, .shotType = 29400,
                              .damage = DamageM(f, 14.0f), .kind = 1, .pierceRule = 12}));
}

void Member23Special(AttackFrame& f, int level) {
  // The length 60 is set before the gauge check, and the fallback overwrites it with 20.
  f.player.specialLength = 60;
  if (!PaySubGauge(f, 60.0f)) {
    f.player.specialLength = 20;
    PlayAttackSound(45);
    FireMember23Post(f, 0.0f);
    return;
  }
  // For example, level 1 gives accelTime 1002 and level 3 gives 1000.
  PlayAttackSound(45);
  // The storm's last digit sets how often it throws: every 3, 2 or 1 frames.
  FireSingle(f, OriginAt(f, 22.0f, 0.0f),
             FacingValues(f, {.speed = 0.0f, .angle = 0.0f, .accelTime = 1000 + ByLevel(level, 2, 1, 0),
                              .shotType = 29500, .damage = DamageS(11.0f), .kind = 1, .pierceRule = 12}));
}

void Member23Normal(AttackFrame& f) {
  const Aim aim = AimOf(f);
  if (!PeriodFires(f, 20, 45.0f)) return;
  PlayAttackSound(45);
  // Down places the post 50 below, up places it 50 above, and level keeps it at 0.
  FireMember23Post(f, aim == Aim::DOWN ? 50.0f : (aim == Aim::UP ? -50.0f : 0.0f));
}

// ---- member 24: swaying water, lobbed shells and iron rings -----------------

void FireMember24Water(AttackFrame& f, Origin origin, float angle) {
  // A spread of one shot within 1 degree, with accelTime 100000.
  FireSpread(f, origin, 1, 1.0f,
             FacingValues(f, {.speed = 8.0f, .angle = angle, .accelTime = 100000, .shotType = 29800, .damage = 35,
                              .kind = 3, .pierceRule = 10}));
}

void Member24Special(AttackFrame& f, int level) {
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  if (!PaySubGauge(f, 40.0f)) {
    PlayAttackSound(8);
    // Three identical calls from the same origin and angle.
    for (int i = 0; i < 3; ++i) FireMember24Water(f, origin, 0.0f);
    return;
  }
  PlayAttackSound(40);
  PlayAttackSound(56);
  PlayAttackSound(6);
  struct Ring {
    float speed;
    float angle;
    int fromLevel;
  };
  // Level 1 fires two rings, level 2 three and level 3 four.
  constexpr Ring rings[4] = {{16.0f, 10.0f, 1}, {14.0f, -10.0f, 1}, {12.0f, -30.0f, 2}, {10.0f, -50.0f, 3}};
  for (const Ring& ring : rings) {
    if (level < ring.fromLevel) continue;
    FireSingle(f, origin,
               FacingValues(f, {.speed = ring.speed, .angle = ring.angle, .accelTime = 30000, .shotType = 30000,
                                .damage = DamageS(10.0f), .kind = 1, .pierceRule = 12}));
  }
}

void Member24Normal(AttackFrame& f) {
  const Origin origin = OriginAt(f, 22.0f, 4.0f);
  const Aim aim = AimOf(f);
  // Aiming level fires water on EveryFires 5; other aims throw a shell on EveryFires 7.
  if (aim == Aim::NEITHER) {
    if (!EveryFires(f, 5, 5.1f)) return;
    PlayAttackSound(5);
    FireMember24Water(f, origin, 0.0f);
    return;
  }
  if (!EveryFires(f, 7, 7.2f)) return;
  PlayAttackSound(46);
  const bool up = aim == Aim::UP;
  // PlusRnd4 is called only on frames that pass the gate.
  const int shotType = PlusRnd4(29900);
  // Up throws at 15.7 and -60 with yAccel 0.65. Down throws at 7 and -28 with yAccel 0.43.
  FireSpread(f, origin, 1, 10.0f,
             FacingValues(f, {.speed = up ? 15.7f : 7.0f, .angle = up ? -60.0f : -28.0f,
                              .yAccel = up ? 0.65f : 0.43f, .accelTime = 100000, .shotType = shotType,
                              .damage = 45, .kind = 1}));
}

}  // namespace

// Entries run in member order from 19 to 24, each as a special and normal pair.
const MemberAttackRoutines memberAttacks19To24[6] = {
    {&Member19Special, &Member19Normal}, {&Member20Special, &Member20Normal}, {&Member21Special, &Member21Normal},
    {&Member22Special, &Member22Normal}, {&Member23Special, &Member23Normal}, {&Member24Special, &Member24Normal},
};
