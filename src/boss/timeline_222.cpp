// Kind 222, the boss of stage 1891, period 1810: hops and two formations of
// still bullets that then speed away (phases 0 to 399), a scripted flight
// with layered aimed volleys and a wave of bullets from the room's right
// edge (400 to 989), and two interleaved seven-bullet rings or, in the last
// third, four bursts of rings at 35 fixed points around the muzzle (990 to
// 1799). Phases 1800 to 1809 run nothing of their own. It spawns nothing, so
// its pattern calls reach itself.
#include "boss/boss_flight.h"
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "save/run_state.h"

namespace {

// The points of the last third's bursts, around the muzzle and the same on
// both facings.
struct PointOffset {
  float dx;
  float dy;
};
constexpr PointOffset dirkoVolleyOffsets[35] = {
    {-1, -76},  {-75, -23}, {73, -23},  {-48, 63},  {44, 63},  {-53, -23}, {-34, -23}, {-16, -23}, {1, -23},
    {20, -23},  {39, -23},  {56, -23},  {-56, -9},  {-42, 0},  {-29, 10},  {-15, 20},  {0, 31},    {14, 42},
    {28, 51},   {-8, -56},  {-12, -41}, {-24, -7},  {-34, 24}, {-39, 40},  {6, -56},   {11, -41},  {22, -7},
    {33, 24},   {38, 40},   {28, 10},   {-28, 50},  {-13, 40}, {14, 20},   {43, -1},   {58, -12},
};

// By difficulty: the two rings' duty within their cycles of 19 and 34, the
// bullets of a point's ring and the burst hash's phase multiplier.
constexpr int RING_19_FRAMES[4] = {5, 6, 7, 7};
constexpr int RING_34_FRAMES[4] = {5, 7, 6, 7};
constexpr int POINT_RING[4] = {3, 5, 6, 7};
constexpr int POINT_HASH_FACTOR[4] = {5, 6, 7, 7};

// The flight's legs from phase 500: (vy, vx), each held 20 frames.
constexpr FlightLeg FLIGHT[] = {{4.0f, 2.0f},  {-2.0f, 2.0f}, {-2.0f, -4.0f}, {4.0f, 2.0f},
                                {-4.0f, 2.0f}, {2.0f, -4.0f}, {-4.0f, 2.0f},  {3.0f, 1.0f}};

// g: +1 facing left, -1 facing right, so the formations open toward the
// side the boss faces.
float Side(const EnemyRecord& boss) { return boss.header.facing == 1 ? -1.0f : 1.0f; }

// V1 / V2: a still bullet that speeds up by 0.1 a frame for 60 frames, at 135
// (the lines) or 180 (the columns), both mirrored by the facing.
void FireStillBullet(EnemyRecord& boss, float x, float y, float angle) {
  FireVolleyFrom(boss, x, y, {.pattern = 1, .count = 1, .angle = angle, .speedAccel = 0.1f, .accelTime = 60,
                              .shotType = 28600});
}

// Phase 70: up to four diagonal lines, one more from each difficulty.
void FireLines(EnemyRecord& boss) {
  struct Line {
    int shots;
    int dx;
    int dy;
  };
  constexpr Line LINES[4] = {{7, -75, -195}, {6, -113, -113}, {5, -150, -30}, {4, -188, 52}};
  const float g = Side(boss);
  for (int l = 0; l <= difficulty && l < 4; ++l) {
    for (int k = 0; k < LINES[l].shots; ++k) {
      const float x = boss.muzzleX + g * static_cast<float>(45 * k + LINES[l].dx);
      const float y = boss.muzzleY + static_cast<float>(45 * k) + static_cast<float>(LINES[l].dy);
      FireStillBullet(boss, x, y, 135.0f);
    }
  }
}

// Phase 300: up to four columns, 80 px apart behind the first.
void FireColumns(EnemyRecord& boss) {
  struct Column {
    int shots;
    int dx;   // times g
    int top;
  };
  constexpr Column COLUMNS[4] = {{7, 80, -309}, {6, 0, -258}, {5, -80, -206}, {4, -160, -155}};
  const float g = Side(boss);
  for (int c = 0; c <= difficulty && c < 4; ++c) {
    for (int k = 0; k < COLUMNS[c].shots; ++k) {
      const float x = boss.muzzleX + static_cast<float>(COLUMNS[c].dx) * g;
      const float y = boss.muzzleY + static_cast<float>(COLUMNS[c].top) + static_cast<float>(103 * k);
      FireStillBullet(boss, x, y, 180.0f);
    }
  }
}

void Hops(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  boss.edgeRule = 1;
  if (phase == 28) boss.xSpeed = 0.0f;
  if (phase == 40 && JumpFromGround(boss, -11.2f)) boss.yAccel = 0.32000002f;
  if (phase == 70 || phase == 300) {
    boss.xSpeed *= 0.5f;
    boss.yAccel = 0.05f;
    if (phase == 70) {
      FireLines(boss);
    } else {
      FireColumns(boss);
    }
    StartEnemyAttackPose(boss);
    PlayBossShotSound(55);
  }
  if (phase == 150) boss.yAccel = 0.3f;
  if (phase == 198) boss.xSpeed = 0.5f * static_cast<float>(difficulty) + 5.0f;
  if (phase == 200 && JumpFromGround(boss, -12.0f)) boss.yAccel = 0.4f;
  if (phase == 230 && lastThird) {
    // V3: a falling fan.
    FireVolley(boss, {.pattern = 1, .count = 2 * difficulty + 5, .spread = 150.0f, .speed = 4.0f * difficultyFactor,
                      .angle = 630.0f, .yAccel = 0.17f, .accelTime = 40, .shotType = 10100});
    PlayBossShotSound(9);
  }
  if (phase == 268) boss.xSpeed = 0.0f;
  if (phase == 270 && JumpFromGround(boss, -10.200001f)) boss.yAccel = 0.3f;
  if (phase == 380) boss.yAccel = 0.3f;
}

// V4: an aimed shot in five layers, each a tenth slower.
void FireLayeredShot(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 12, .count = 1, .param1 = 5.0f, .param2 = 0.1f, .speed = 7.0f * difficultyFactor,
                    .angle = 180.0f, .speedAccel = 0.1f, .accelTime = 60, .shotType = 23403});
  StartEnemyAttackPose(boss);
}

// V5 seven times: a column 192 px high from x 1280 whose top swings with the
// phase, flying left.
void FireWave(EnemyRecord& boss, int phase) {
  const float swing = platform::cosf(static_cast<float>(phase) / 11.0f) * 96.0f;
  for (int i = 0; i < 7; ++i) {
    const float y = swing + (static_cast<float>(i) + 12.4f) * 32.0f;
    FireVolleyFrom(boss, 1280.0f, y, {.pattern = 1, .count = 1, .param1 = 5.0f, .param2 = 0.1f,
                                      .speed = 8.0f * difficultyFactor, .angle = 540.0f, .shotType = 30400});
  }
}

void Flight(EnemyRecord& boss, int phase) {
  Hold(boss);
  if (phase == 440) LeapTowardX(boss, 1152.0f, 40.0f, -15.0f, 0.375f);
  if (phase == 480) StopAloft(boss, -0.00001f);
  FlyLegs(boss, phase, 500, FLIGHT);
  if (phase >= 500 && phase < 871) {
    const int r = phase % 100;
    if (r == 0 || (r == 13 && difficulty >= 1) || (r == 18 && difficulty >= 2) || (r == 26 && difficulty >= 3))
      FireLayeredShot(boss);
  }
  if (phase >= 500 && phase < 901) {
    if (phase % 3 == 0) FireWave(boss, phase);
    if (phase % 10 == 0) PlayBossShotSound(9);
  }
  if (phase == 500 || phase == 670 || phase == 840) StartEnemyAttackPose(boss);
  if (phase == 989) boss.yAccel = 0.25f;
}

// The two interleaved rings, turning two degrees a frame in opposite ways.
void FireRing(EnemyRecord& boss, float angle, int shotType) {
  FireVolley(boss, {.pattern = 1, .count = 7, .spread = 360.0f, .param1 = 5.0f, .param2 = 0.1f,
                    .speed = 3.0f * difficultyFactor, .angle = angle, .shotType = shotType});
  StartEnemyAttackPose(boss);
}

// The expiry angle of point i's bullets: 720 to 1079.
float PointExpiryAngle(int i, int phase) {
  const WrappedInt j = 11 + i;
  const WrappedInt h = (j * (j - 4) * (j + 6) + WrappedInt(POINT_HASH_FACTOR[difficulty & 3]) * phase) % 1177;
  return static_cast<float>((h % 360 + 720).value);
}

// A burst: a slowing ring at each of the 35 points, its bullets each
// re-firing after 80 frames as one bullet that starts still at the point's
// own angle and speeds up for 200 frames. The rings of 1240 and 1480 have
// one bullet more.
void FirePointBurst(EnemyRecord& boss, int phase, int count, int shotType) {
  ExpirySet e{.patternKind = 1, .count = 4, .spread = 360.0f, .onFrames = 60, .cycle = 100, .period2 = 10,
              .cycle2 = 20, .interval = 2, .param1 = 3.0f, .param2 = 0.1f, .speed = 4.0f, .spin = 3.0f,
              .firstFrame = 200, .expiryKind = 1, .expiryCount = 1, .expiryCycle = 100,
              .expirySpeedAccel = 0.02f, .expiryAccelTime = 200, .expiryShotType = shotType};
  for (int i = 0; i < 35; ++i) {
    e.expiryAngle = PointExpiryAngle(i, phase);
    SetLastExpiry(e);
    FireVolleyFrom(boss, boss.muzzleX + dirkoVolleyOffsets[i].dx, boss.muzzleY + dirkoVolleyOffsets[i].dy,
                   {.pattern = 1, .count = count, .spread = 360.0f, .param1 = 5.0f, .param2 = 0.1f,
                    .speed = 4.0f * difficultyFactor, .angle = 810.0f, .speedAccel = -0.05f, .accelTime = 80,
                    .shotType = shotType});
    ExpiryOff();
  }
}

void Rings(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  boss.edgeRule = 0;
  if (phase == 1060 && boss.header.airborne == 0) LeapTowardX(boss, 960.0f, 30.0f, -15.0f, 0.3f);
  if (phase == 1090) StopAloft(boss, -0.00001f);
  const int d = difficulty & 3;
  if (!lastThird && phase >= 1100 && phase < 1551) {
    if (phase % 19 < RING_19_FRAMES[d]) FireRing(boss, static_cast<float>(2 * phase + 39960), 22500);
    if ((phase + 10) % 34 < RING_34_FRAMES[d]) FireRing(boss, static_cast<float>(39960 - 2 * phase), 22504);
    if (phase % 5 == 0) PlayBossShotSound(0);
  }
  if (lastThird) {
    if (phase == 1100 || phase == 1240 || phase == 1360 || phase == 1480) {
      StartEnemyAttackPose(boss);
      PlayBossShotSound(55);
    }
    if (phase == 1180 || phase == 1320 || phase == 1440 || phase == 1560) PlayBossShotSound(9);
    if (phase == 1100 || phase == 1360) FirePointBurst(boss, phase, POINT_RING[d], 11503);
    if (phase == 1240 || phase == 1480) FirePointBurst(boss, phase, POINT_RING[d] + 1, 11500);
  }
  // The descent: from 1760, or from 1730 in the last third.
  if (phase >= (lastThird ? 1730 : 1760)) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline222(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    Hops(boss, phase, frame.lastThird);
  } else if (phase < 990) {
    Flight(boss, phase);
  } else if (phase < 1800) {
    Rings(boss, phase, frame.lastThird);
  }
}
