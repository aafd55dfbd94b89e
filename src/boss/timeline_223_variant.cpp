// Kind 223 in stage 2001, the last boss, period 2310: hops while bullets
// appear at hashed points near one edge of the room and rows fall from the
// top (phases 0 to 399); a hover firing paired fans whose bullets turn into
// aimed shots or, in the last third, three emitters circling out from the
// boss (400 to 989); a scripted flight with a circling emitter and fast
// shots or, in the last third, a rain of bullets from above the room that
// burst (990 to 1799); and hops with rings from four points around the boss
// (1800 to 2199). Phases 2200 to 2309 run nothing. It spawns nothing, so its
// expiry calls always reach itself; the target toggle of phase 1 is the
// dispatch row's.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

// By difficulty: the edge hash's start term, the falling rows' step, the
// length of each fan burst, the fast shots' step, the rain's step and the
// size of the four-way rings.
constexpr int EDGE_HASH_START[4] = {1, 8, 19, 20};
constexpr int ROW_STEP[4] = {16, 12, 11, 10};
constexpr int FAN_BURST[4] = {30, 36, 38, 38};
constexpr int FAST_SHOT_STEP[4] = {51, 19, 15, 13};
constexpr int RAIN_STEP[4] = {37, 23, 23, 20};
constexpr int FOUR_WAY_RING[4] = {23, 31, 31, 31};

// The three emitters of the last third, a third of a turn apart.
constexpr float EMITTER_TURN[3] = {0.0f, 2.0943935f, 4.188787f};

int Difficulty() { return difficulty & 3; }

// What every bullet fired under it releases at its age `accelTime`: one
// bullet of `shotType`, aimed at its target player when `kind` is 2, else
// heading `angle` + 180. The head is the boss's plain set.
ExpirySet Release(int kind, float speed, float angle, float speedAccel, int accelTime, int shotType) {
  ExpirySet e = PLAIN_EXPIRY_SET;
  e.expiryKind = kind;
  e.expiryCount = 1;
  e.expirySpread = 360.0f;
  e.expiryCycle = 100;
  e.expiryParam1 = 0.0f;
  e.expiryParam2 = 0.0f;
  e.expiryAimMode = 0.0f;
  e.expirySpeed = speed;
  e.expiryAngle = angle;
  e.expirySpeedAccel = speedAccel;
  e.expiryXAccel = 0.0f;
  e.expiryYAccel = 0.0f;
  e.expiryAngularVel = 0.0f;
  e.expirySpin = 0.0f;
  e.expirySpinAccel = 0.0f;
  e.expiryAccelTime = accelTime;
  e.expiryShotType = shotType;
  return e;
}

// An aimed shot of `shotType` at 7 (the fan bullets).
ExpirySet AimedRelease(int shotType) { return Release(2, 7.0f * difficultyFactor, 0.0f, 0.0f, 0, shotType); }
// An aimed shot that starts still and speeds up (the emitters' bullets).
ExpirySet StillAimedRelease() { return Release(2, 0.0f, 0.0f, 0.15f, 40, 23403); }
// A shot that starts still heading down and speeds up (the fast shots).
ExpirySet DroppingRelease() { return Release(1, 0.0f, 630.0f, 0.2f, 30, 29500); }
// A slow aimed shot of `shotType` (the rain's loop bullets).
ExpirySet SlowAimedRelease(int shotType) { return Release(2, 2.0f * difficultyFactor, 630.0f, 0.0f, 0, shotType); }
// A slow shot heading `angle` + 180 (the rain's grouped bullets).
ExpirySet SlowRelease(float angle) { return Release(1, 2.0f * difficultyFactor, angle, 0.0f, 0, 22500); }

void Pose(EnemyRecord& boss) { StartEnemyAttackPose(boss); }

// ---------------------------------------------------------------------------
// Phases 0 to 399.

// Where an edge bullet appears: a hash of the phase picks a point within
// 128 px of the room's edge behind the boss's facing (x 640 to 767 facing
// right, 1153 to 1280 facing left). Its product wraps as the game's ints
// do; a wrapped, negative one puts the point above the room.
void EdgePoint(int phase, bool facingRight, float& x, float& y) {
  const WrappedInt h = (WrappedInt(11) * EDGE_HASH_START[Difficulty()] + WrappedInt(phase) * (phase + 23)) % 1117;
  y = static_cast<float>(((h + 29) * (h + 39) * (h * 3 + 17) % 384).value);
  if (facingRight) {
    x = static_cast<float>(640 + ((h + 11) * (h + 29) * (h + 7) % 128).value);
  } else {
    x = static_cast<float>(1280 + ((WrappedInt(0) - (h + 11)) * (h + 29) * (h + 7) % 128).value);
  }
}

// V1: a still bullet that speeds up straight ahead.
void FireEdgeBullet(EnemyRecord& boss, int phase) {
  float x = 0.0f;
  float y = 0.0f;
  EdgePoint(phase, boss.header.facing == 1, x, y);
  FireVolleyFrom(boss, x, y, {.angle = 180.0f, .speedAccel = 0.7f, .accelTime = 20, .shotType = 29400});
  Pose(boss);
  PlayBossShotSound(55);
}

// V2: a still bullet 32 px below the top that speeds up downward.
void FireFallingBullet(EnemyRecord& boss, int x) {
  FireVolleyFrom(boss, static_cast<float>(x), 32.0f,
                 {.angle = 810.0f, .speedAccel = 0.2f, .accelTime = 40, .shotType = 29500});
}

// A jump row: on the ground only, the fall's acceleration first.
void JumpWithFall(EnemyRecord& boss, float ay, float vy) {
  if (boss.header.airborne != 0) return;
  boss.yAccel = ay;
  MakeEnemyJump(boss, vy);
}

void EdgeHops(EnemyRecord& boss, int phase) {
  Hold(boss);
  boss.edgeRule = 1;
  if (phase == 28) boss.xSpeed = 0.0f;
  if (phase == 40) JumpWithFall(boss, 0.32000002f, -11.2f);
  if (phase == 70) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
  }
  if (phase >= 70 && phase < 150 && phase % 4 == 0) FireEdgeBullet(boss, phase);
  if (phase == 150) boss.yAccel = 0.3f;
  if (phase == 198) boss.xSpeed = 6.0f;
  if (phase == 200) JumpWithFall(boss, 0.4f, -12.0f);
  if (phase == 268) boss.xSpeed = 4.5f;
  if (phase == 270) JumpWithFall(boss, 0.5f, -17.0f);
  if (phase == 300) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
  }
  // Two rows closing in from the room's edges to its middle.
  if (phase >= 300 && phase < 381 && phase % ROW_STEP[Difficulty()] == 0) {
    FireFallingBullet(boss, 4 * phase - 560);
    FireFallingBullet(boss, 2480 - 4 * phase);
    Pose(boss);
    PlayBossShotSound(55);
  }
  if (phase == 380) boss.yAccel = 0.3f;
}

// ---------------------------------------------------------------------------
// Phases 400 to 989.

// V3: a pair of slowing bullets that burst into aimed shots of `shotType`.
void FireBurstingPair(EnemyRecord& boss, float angle, int shotType) {
  FireVolley(boss, {.count = 2, .spread = 16.0f, .param1 = 5.0f, .param2 = 0.1f, .speed = 4.0f * difficultyFactor,
                    .angle = angle, .speedAccel = -0.1f, .accelTime = 40, .shotType = shotType});
}

// V4: a fast fan of four.
void FireFastFan(EnemyRecord& boss, float angle) {
  FireVolley(boss, {.count = 4, .spread = 30.0f, .speed = 9.0f * difficultyFactor, .angle = angle,
                    .speedAccel = -0.0f, .shotType = 22503});
}

// Out of the last third: bursts of bullet pairs on even frames, 50-frame
// blocks alternating the shot they turn into, under a stream of fast fans.
void FanBursts(EnemyRecord& boss, int phase) {
  if (phase % 2 == 0 && phase % 50 <= FAN_BURST[Difficulty()]) {
    const int shotType = (phase / 50) % 2 == 1 ? 22500 : 22504;
    SetLastExpiry(AimedRelease(shotType));
    FireBurstingPair(boss, 580.0f, shotType);
    FireBurstingPair(boss, 680.0f, shotType);
    ExpiryOff();
    Pose(boss);
  }
  if (phase % 3 == 0) {
    FireFastFan(boss, 860.0f);
    FireFastFan(boss, 760.0f);
  }
  if (phase % 4 == 0) PlayBossShotSound(54);
}

// The frames on which the circling emitters fire outward.
bool IsOutwardFrame(int phase) {
  switch (Difficulty()) {
    case 0:
      return phase % 6 == 0;
    case 3:
      return phase % 4 == 0 && phase % 3 != 0;
    default:
      return phase % 5 == 0 && phase % 3 != 0;
  }
}

// In the last third: three emitters turning around the boss at a radius
// that grows from 0 over each 133-frame cycle, silent at its end.
void CirclingEmitters(EnemyRecord& boss, int phase) {
  const int r = (phase - 500) % 133;
  if (r >= 4 * difficulty + 85) return;
  const float radius = static_cast<float>(r) * 1.7f;
  float ex[3];
  float ey[3];
  float theta[3];
  for (int m = 0; m < 3; ++m) {
    theta[m] = static_cast<float>(phase) / 20.0f + EMITTER_TURN[m];
    ex[m] = boss.header.x + platform::cosf(theta[m]) * radius;
    ey[m] = boss.header.y + platform::sinf(theta[m]) * radius;
  }
  if (phase % 3 == 0) {
    // V5: still aimed bullets that turn into aimed shots.
    SetLastExpiry(StillAimedRelease());
    for (int m = 0; m < 3; ++m)
      FireVolleyFrom(boss, ex[m], ey[m], {.pattern = 2, .angle = 860.0f, .accelTime = 40, .shotType = 23403});
    ExpiryOff();
    Pose(boss);
    if (phase % 6 == 0) PlayBossShotSound(54);
  }
  if (IsOutwardFrame(phase)) {
    // V6: straight outward from the boss.
    for (int m = 0; m < 3; ++m)
      FireVolleyFrom(boss, ex[m], ey[m],
                     {.speed = 5.0f * difficultyFactor, .angle = theta[m] * 57.295826f + 720.0f,
                      .speedAccel = -0.1f, .accelTime = 30, .shotType = 30500});
    Pose(boss);
  }
}

void Hover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 440) {
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (JumpFromGround(boss, -15.0f)) boss.yAccel = 0.375f;
  }
  if (phase == 480) {
    boss.ySpeed = 0.0f;
    boss.xSpeed = -0.00001f;
    boss.yAccel = 0.0f;
  }
  if (phase >= 500 && phase < 900) {
    if (lastThird) {
      CirclingEmitters(boss, phase);
    } else {
      FanBursts(boss, phase);
    }
  }
  if (phase == 989) boss.yAccel = 0.25f;
}

// ---------------------------------------------------------------------------
// Phases 990 to 1799.

// The scripted flight: on each listed phase the speeds are set to the
// values given (-0.0 stops the boss keeping a negative zero).
struct FlightStep {
  int phase;
  float vy;
  float vx;
};
constexpr FlightStep FLIGHT[] = {
    {1110, 2.0f, 4.0f},   {1130, 0.0f, -0.0f}, {1160, -2.0f, -2.0f}, {1180, 0.0f, -0.0f}, {1210, -2.0f, -4.0f},
    {1230, 0.0f, -0.0f},  {1260, 4.0f, 2.0f},  {1280, 0.0f, -0.0f},  {1310, -4.0f, 2.0f}, {1330, 0.0f, -0.0f},
    {1360, 2.0f, -4.0f},  {1380, 0.0f, -0.0f}, {1410, -3.0f, 2.0f},  {1430, 0.0f, -0.0f}, {1460, 3.0f, 1.0f},
    {1480, 0.0f, -0.0f},  {1500, 2.0f, 4.0f},  {1520, 0.0f, -0.0f},  {1550, -2.0f, -2.0f}, {1570, 0.0f, -0.0f},
    {1600, -2.0f, -4.0f}, {1620, 0.0f, -0.0f}, {1650, 4.0f, 2.0f},   {1670, 0.0f, -0.0f}, {1700, -3.0f, 2.0f},
    {1720, 0.0f, -0.0f},
};

// V7: from an emitter circling 58 px around the boss, a still bullet aimed
// at the target that speeds up.
void FireCirclingShot(EnemyRecord& boss, int phase) {
  const float a = 0.25f * static_cast<float>(phase);
  FireVolleyFrom(boss, boss.header.x + platform::cosf(a) * 58.0f, boss.header.y + platform::sinf(a) * 58.0f,
                 {.pattern = 2, .angle = 860.0f, .speedAccel = 0.2f, .accelTime = 30, .shotType = 23400});
}

// V8: a fast shot that slows to a stop in 40 frames, then drops. A hash of
// the phase sets its speed and how far from straight up it heads, to the
// left on even phases and to the right on odd ones.
void FireFastShot(EnemyRecord& boss, int phase) {
  const WrappedInt h = (WrappedInt(phase) * (phase + 23) + 44) % 1117;
  const int h240 = ((h + 11) * (h + 29) * (h + 7) % 240).value;
  const float s = static_cast<float>(h240 + 60) / 20.0f;
  const float turn = static_cast<float>(h240) / 2.8f;
  const float speed = s * difficultyFactor;
  SetLastExpiry(DroppingRelease());
  FireVolley(boss, {.spread = 16.0f, .speed = speed, .angle = phase % 2 == 0 ? 630.0f - turn : 630.0f + turn,
                    .speedAccel = -speed / 40.0f, .accelTime = 40, .shotType = 30503});
  ExpiryOff();
  Pose(boss);
}

// V9: a bullet falling from above the room, slowing, that releases what
// the expiry set on the boss says 65 frames later.
void FireRainBullet(EnemyRecord& boss, float x) {
  FireVolleyFrom(boss, x, -16.0f,
                 {.speed = 6.5f * difficultyFactor, .angle = 810.0f, .speedAccel = -0.1f, .accelTime = 65,
                  .shotType = 30400});
}

// Two bullets (three from difficulty 3) from one point, each bursting into
// a slow shot at its own hashed heading from `heading` on.
void FireRainGroup(EnemyRecord& boss, int phase, WrappedInt h, int add, int heading, int mod2, int mod3, float x) {
  const WrappedInt turns[3] = {h + add, h + h % mod2 + add, h + h % mod3 + add};
  const int n = difficulty >= 3 ? 3 : 2;
  for (int i = 0; i < n; ++i) {
    SetLastExpiry(SlowRelease(static_cast<float>((WrappedInt(phase) + turns[i] % 40 + heading).value)));
    FireRainBullet(boss, x);
  }
  ExpiryOff();
}

// The rain: four bullets spread over the room's middle that burst into
// aimed shots, then a group near the left edge and one near the right. The
// hash's product wraps from phase 1278 on, where it turns negative.
void Rain(EnemyRecord& boss, int phase) {
  const WrappedInt h = (WrappedInt(phase) + 13) * (phase + 17) * (phase + 7) % 1177;
  for (int j = 0; j < 4; ++j) {
    SetLastExpiry(SlowAimedRelease(22501 + j));
    FireRainBullet(boss, static_cast<float>((WrappedInt(80) * j + (h + 17 * j) % 40 + 820).value));
    ExpiryOff();
  }
  FireRainGroup(boss, phase, h, 7, 720, 33, 57, static_cast<float>(((h + 119) % 40 + 680).value));
  FireRainGroup(boss, phase, h, 1, 900, 36, 77, static_cast<float>(((h + 85) % 40 + 1220).value));
}

void Flight(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  boss.edgeRule = 0;
  if (phase == 1060 && boss.header.airborne == 0) {
    boss.yAccel = 0.3f;
    boss.xSpeed = (960.0f - boss.header.x) / 30.0f;
    MakeEnemyJump(boss, -14.0f);
  }
  if (phase == 1090) {
    boss.ySpeed = 0.0f;
    boss.yAccel = 0.0f;
    boss.xSpeed = -0.00001f;
  }
  for (const FlightStep& step : FLIGHT) {
    if (step.phase != phase) continue;
    boss.ySpeed = step.vy;
    boss.xSpeed = step.vx;
  }
  if (phase >= 1100 && phase <= 1600) {
    const int d = Difficulty();
    if (!lastThird) {
      if ((phase - 10) % 50 < 2 * d + 24) FireCirclingShot(boss, phase);
      if (phase % FAST_SHOT_STEP[d] == 0) FireFastShot(boss, phase);
      if (phase % 5 == 0) PlayBossShotSound(54);
    } else if (phase % RAIN_STEP[d] == 0) {
      PlayBossShotSound(9);
      Rain(boss, phase);
    }
  }
  if (phase >= 1760) boss.yAccel = 0.3f;
}

// ---------------------------------------------------------------------------
// Phases 1800 to 2199.

// V10: a ring centred on the target player from (x, y).
void FireAimedRing(EnemyRecord& boss, float x, float y, int shotType) {
  FireVolleyFrom(boss, x, y,
                 {.pattern = 2, .count = FOUR_WAY_RING[Difficulty()], .spread = 360.0f,
                  .speed = 6.0f * difficultyFactor, .angle = 720.0f, .speedAccel = -0.07f, .accelTime = 60,
                  .shotType = shotType});
}

// Rings from right and left of the boss, from difficulty 2 from above it,
// from difficulty 3 from below it too.
void FireFourWay(EnemyRecord& boss) {
  const float x = boss.header.x;
  const float y = boss.header.y;
  FireAimedRing(boss, x + 52.0f, y, 30503);
  FireAimedRing(boss, x - 52.0f, y, 30500);
  if (difficulty >= 2) FireAimedRing(boss, x, y - 32.0f, 30501);
  if (difficulty >= 3) FireAimedRing(boss, x, y + 32.0f, 30502);
  PlayBossShotSound(9);
}

void RingHops(EnemyRecord& boss, int phase) {
  Hold(boss);
  boss.edgeRule = 1;
  if (phase == 1828) boss.xSpeed = 5.0f;
  if (phase == 1840) JumpWithFall(boss, 0.44000003f, -15.400001f);
  if (phase == 1870 || phase == 2100) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
  }
  if (phase == 1880 || phase == 1940 || phase == 2110 || phase == 2170) FireFourWay(boss);
  if (phase == 1950 || phase == 2180) boss.yAccel = 0.3f;
  if (phase == 1998) boss.xSpeed = 6.0f;
  if (phase == 2000) JumpWithFall(boss, 0.4f, -12.0f);
  if (phase == 2068) boss.xSpeed = 3.0f;
  if (phase == 2070) JumpWithFall(boss, 0.5f, -17.0f);
}

}  // namespace

void RunTimeline223Variant(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    EdgeHops(boss, phase);
  } else if (phase < 990) {
    Hover(boss, phase, frame.lastThird);
  } else if (phase < 1800) {
    Flight(boss, phase, frame.lastThird);
  } else if (phase < 2200) {
    RingHops(boss, phase);
  }
}
