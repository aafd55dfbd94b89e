// Kind 36, the boss of stage 1291, period 1700: two hops with aimed fans
// (phases 0 to 399); a jump to the room's middle and a hover firing pairs of
// decelerating bullets that burst when they come to rest (400 to 949); a
// second hover with bursting sweeps and aimed rings or, in the last third,
// pairs of turning laser rings between aimed rings (950 to 1699). It spawns
// nothing, so its expiry calls set its own bullets' bursts, and each is
// cleared again right after the volleys that carry it.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

// Bullets in the last third's aimed rings, by difficulty.
constexpr int RING_COUNT[4] = {5, 15, 18, 21};

// The pattern half of every expiry call here; the burst is filled in by the
// caller.
ExpirySet BurstSet() {
  return {.patternKind = 1, .count = 4, .spread = 360.0f, .onFrames = 60, .cycle = 100, .period2 = 10,
          .cycle2 = 20, .interval = 2, .param1 = 3.0f, .param2 = 0.1f, .speed = 4.0f, .spin = 3.0f,
          .firstFrame = 200, .expiryCycle = 100};
}

// A burst of `count` bullets of expiry kind 2 (aimed) over `spread`, from
// rest, accelerating by `accel`, released at the carrier's age accelTime.
ExpirySet AimedBurst(int count, float spread, float accel, int accelTime, int shotType) {
  ExpirySet e = BurstSet();
  e.expiryKind = 2;
  e.expiryCount = count;
  e.expirySpread = spread;
  e.expiryAngle = 450.0f;
  e.expirySpeedAccel = accel;
  e.expiryAccelTime = accelTime;
  e.expiryShotType = shotType;
  return e;
}

float PatternYAccel(const EnemyRecord& boss) { return boss.shotPattern.yAccel[0]; }

// V1, V2, V3: three aimed fans at plain speeds.
void FireFans(EnemyRecord& boss) {
  const int count = 2 * difficulty + 5;
  const float spread = 27.0f * static_cast<float>(difficulty) + 60.0f;
  const float speeds[3] = {5.0f, 4.3f, 3.7f};
  const int shotTypes[3] = {24200, 24201, 24203};
  for (int i = 0; i < 3; ++i) {
    FireVolley(boss, {.pattern = 2, .count = count, .spread = spread, .speed = speeds[i], .angle = 450.0f,
                      .yAccel = PatternYAccel(boss), .shotType = shotTypes[i]});
  }
  StartEnemyAttackPose(boss);
  PlayBossShotSound(9);
}

// D: the decelerating pairs (V4), each coming to rest around its age 80;
// difficulty 0 leaves out the two fastest.
void FireDeceleratingPairs(EnemyRecord& boss, int shotType) {
  const float speeds[5] = {8.0f, 6.5f, 5.0f, 3.5f, 2.0f};
  const float accels[5] = {-0.1f, -0.08125f, -0.0625f, -0.04375f, -0.025f};
  for (int i = difficulty == 0 ? 2 : 0; i < 5; ++i) {
    FireVolley(boss, {.pattern = 1, .count = 2, .spread = 120.0f, .speed = speeds[i] * difficultyFactor,
                      .angle = 450.0f, .speedAccel = accels[i], .yAccel = PatternYAccel(boss), .accelTime = 80,
                      .shotType = shotType});
  }
}

// The middle hover's bursts at 500, 600, 700 and 800.
void Bursts(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase != 500 && phase != 600 && phase != 700 && phase != 800) return;
  if (lastThird) {
    // A ring of two, straight right give or take a degree.
    const int r = platform::rand() % 3 + 719;
    ExpirySet ring = BurstSet();
    ring.expiryKind = 1;
    ring.expiryCount = 2;
    ring.expirySpread = 360.0f;
    ring.expirySpeed = 1.5f;
    ring.expiryAngle = static_cast<float>(r);
    ring.expiryShotType = 22502;
    SetLastExpiry(ring);
    FireDeceleratingPairs(boss, 30200);
    ExpiryOff();
  }
  if (phase == 500 || phase == 700) {
    ExpirySet spin = AimedBurst(3, 360.0f, 0.04f, 80, 30200);
    spin.expiryAngularVel = 2.0f;
    SetLastExpiry(spin);
    FireDeceleratingPairs(boss, 30200);
  } else {
    // Layered: 2 difficulty + 1 bullets over 180 degrees in 3 layers.
    ExpirySet layers = BurstSet();
    layers.expiryKind = 12;
    layers.expiryCount = 2 * difficulty + 1;
    layers.expirySpread = 180.0f;
    layers.expiryParam1 = 3.0f;
    layers.expiryParam2 = 0.4f;
    layers.expirySpeed = 3.0f * difficultyFactor;
    layers.expiryAngle = 450.0f;
    layers.expirySpeedAccel = 0.03f;
    layers.expiryAccelTime = 60;
    layers.expiryShotType = 30203;
    SetLastExpiry(layers);
    FireDeceleratingPairs(boss, 30203);
  }
  StartEnemyAttackPose(boss);
  PlayBossShotSound(9);
  ExpiryOff();
}

// L(n, a, b): two rings of n lasers from the given absolute angles, turning
// apart; the room's bullets slow their turn to a stop.
void FireLaserRings(EnemyRecord& boss, int n, float a, float b) {
  FireVolley(boss, {.pattern = 1, .count = n, .spread = 360.0f, .angle = a, .turn = 3.0f, .accelTime = 256,
                    .shotType = 34703, .damage = 40});
  FireVolley(boss, {.pattern = 1, .count = n, .spread = 360.0f, .angle = b, .turn = -3.0f, .accelTime = 256,
                    .shotType = 34700, .damage = 40});
}

// V9: a slowly opening aimed ring.
void FireAimedRing(EnemyRecord& boss, float turn, int shotType) {
  FireVolley(boss, {.pattern = 2, .count = RING_COUNT[difficulty & 3], .spread = 360.0f,
                    .speed = 2.0f * difficultyFactor, .angle = 450.0f, .speedAccel = 0.05f,
                    .yAccel = PatternYAccel(boss), .turn = turn, .accelTime = 60, .shotType = shotType});
  PlayBossShotSound(9);
}

bool Within(int phase, int from, int to) { return phase >= from && phase < to; }

// The sweeps before the last third: V6 pairs turning half a degree a phase
// and V7 pairs a whole degree, each pair bursting at rest toward the target.
void Sweeps(EnemyRecord& boss, int phase) {
  if (Within(phase, 1150, 1550) && phase % 100 == 5 && difficulty >= 1) {
    ExpiryOff();
    // V5: a decelerating aimed ring.
    FireVolley(boss, {.pattern = 2, .count = 2 * difficulty + 15, .spread = 360.0f,
                      .speed = 5.0f * difficultyFactor, .angle = 450.0f, .speedAccel = -0.1f,
                      .yAccel = PatternYAccel(boss), .accelTime = 20, .shotType = 30201});
    PlayBossShotSound(9);
  }
  if (phase % 10 != 0) return;
  if (Within(phase, 1150, 1250) || Within(phase, 1300, 1400) || Within(phase, 1450, 1550)) {
    SetLastExpiry(AimedBurst(static_cast<int>(hardLevel) + 1, 2.0f * hardLevel, 0.08f, 60, 30203));
    FireVolley(boss, {.pattern = 1, .count = 2, .spread = 180.0f, .speed = 4.0f * difficultyFactor,
                      .angle = 0.5f * static_cast<float>(phase) + 450.0f, .speedAccel = -0.05f,
                      .yAccel = PatternYAccel(boss), .accelTime = 80, .shotType = 30203});
    ExpiryOff();
  }
  if (Within(phase, 1200, 1300) || Within(phase, 1350, 1430) || Within(phase, 1480, 1550)) {
    SetLastExpiry(AimedBurst(2, difficulty == 0 ? 100.0f : 60.0f, 0.08f, 60, 30200));
    FireVolley(boss, {.pattern = 1, .count = 2, .spread = 180.0f, .speed = 3.0f * difficultyFactor,
                      .angle = static_cast<float>(phase + 630), .speedAccel = -0.0375f,
                      .yAccel = PatternYAccel(boss), .accelTime = 80, .shotType = 30200});
    ExpiryOff();
  }
  // Every tenth phase of the window, whether or not a pair flew.
  if (Within(phase, 1150, 1550)) {
    StartEnemyAttackPose(boss);
    PlayBossShotSound(4);
  }
}

// The last third's laser ring pairs, each followed by three aimed rings.
void LaserRings(EnemyRecord& boss, int phase) {
  if (phase == 1100) FireLaserRings(boss, 3, 830.0f, 790.0f);
  if (phase == 1130 || phase == 1140 || phase == 1150) FireAimedRing(boss, 1.2f, 24200);
  if (phase == 1220) FireLaserRings(boss, 4, 400.0f, 400.0f);
  if (phase == 1250 || phase == 1260 || phase == 1270) FireAimedRing(boss, -1.2f, 24201);
  if (phase == 1340) FireLaserRings(boss, 5, 470.0f, 430.0f);
  if (phase == 1370 || phase == 1380 || phase == 1390) FireAimedRing(boss, 1.2f, 24203);
  if (phase == 1460) FireLaserRings(boss, 6, 490.0f, 410.0f);
  if (phase == 1490 || phase == 1500 || phase == 1510) FireAimedRing(boss, -1.2f, 24202);
}

void Hops(EnemyRecord& boss, int phase) {
  Hold(boss);
  if (phase == 28) boss.xSpeed = 3.0f;
  if ((phase == 30 || phase == 200) && boss.header.airborne == 0) {
    boss.yAccel = 0.17f;
    MakeEnemyJump(boss, -10.7f);
  }
  if (phase == 80 || phase == 110 || phase == 250 || phase == 270 || phase == 290) FireFans(boss);
}

void MiddleHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 440) {
    boss.xSpeed = (960.0f - boss.header.x) / 40.0f;
    if (JumpFromGround(boss, -15.0f)) boss.yAccel = 0.375f;
  }
  if (phase == 480) StopAloft(boss);
  Bursts(boss, phase, lastThird);
  if (phase == 949) boss.yAccel = 0.25f;
}

void LowHover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 1060) JumpTowardRoomMiddle(boss, 30, -13.0f);
  if (phase == 1090) StopAloft(boss, 0.00001f);
  if (lastThird) {
    LaserRings(boss, phase);
  } else {
    Sweeps(boss, phase);
  }
  if (phase == 1640) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline36(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    Hops(boss, phase);
  } else if (phase < 950) {
    MiddleHover(boss, phase, frame.lastThird);
  } else {
    LowHover(boss, phase, frame.lastThird);
  }
}
