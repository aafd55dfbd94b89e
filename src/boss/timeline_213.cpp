// Kind 213, the boss of stage 1001 while the variant flag is clear, period
// 1740: two hops, each followed by rings every 10 frames whose direction
// sweeps with the phase (phases 0 to 399); a jump toward x 960 and a drift of
// eight short moves, with grids of rings around the boss, or dense rings and
// aimed shots every 50 frames in the last third (400 to 989); another jump
// toward x 960, then volleys that burst when their bullets expire, or triple
// rings and hash-varied rings in the last third (990 to 1699). The boss is
// its room's only enemy, so its pattern calls reach itself.
#include "boss/boss_timelines.h"
#include "boss/timeline_213_moves.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

// The limits that grow with the difficulty.
constexpr int FIRST_SWEEP_END[4] = {120, 150, 150, 150};    // V1 below this phase
constexpr int SECOND_SWEEP_END[4] = {280, 320, 330, 380};   // V2 below this phase
constexpr int SCATTER_ABOVE[4] = {100, 90, 80, 70};         // V6 where phase mod 100 exceeds it
constexpr int DENSE_RING_COUNT[4] = {19, 25, 25, 27};
constexpr int TRIPLE_RING_COUNT[4] = {3, 5, 7, 8};
constexpr int VARIED_RING_COUNT[4] = {8, 12, 13, 13};

constexpr float GRID_SPACING = 80.0f;
constexpr float DIAGONAL_GRID_SPACING = 56.569088f;
constexpr float EDGE_OFFSET = 113.138176f;

int Level() { return difficulty & 3; }

// The hashes of the phase, in the game's wrapping int arithmetic.
int ScatterHash(int phase) { return ((WrappedInt(phase) / 3) * (phase + 3) + WrappedInt(phase) / 5).value; }
int VariedHash(int phase) { return ((WrappedInt(phase) / 3) * (phase + 4)).value; }

// V1 and V2: a ring of 27 in two layers. Its angle is far above 360, out of
// the facing's reach, so the sweep is mirrored here: s is 1 facing left, -1
// facing right.
void FireSweepRing(EnemyRecord& boss, int angle) {
  FireVolley(boss, {.pattern = 11, .count = 27, .spread = 360.0f, .param1 = 2.0f, .param2 = 0.4f,
                    .speed = 5.0f * difficultyFactor, .angle = static_cast<float>(angle), .shotType = 22506});
  StartEnemyAttackPose(boss);
  PlayBossShotSound(54);
}

void Sweeps(EnemyRecord& boss, int phase) {
  const int s = boss.header.facing != 1 ? 1 : -1;
  if (phase >= 70 && phase < 150 && phase % 10 == 0 && phase < FIRST_SWEEP_END[Level()])
    FireSweepRing(boss, 11520 + 5 * s * phase);
  if (phase >= 229 && phase < 380 && phase % 10 == 0 && phase < SECOND_SWEEP_END[Level()])
    FireSweepRing(boss, 23040 - 7 * s * phase);
}

// The drift's moves: start, vy, vx.
constexpr Kind213Move MOVES[KIND_213_MOVE_COUNT] = {
    {500, 2.0f, 5.0f},   {550, -2.0f, -3.0f}, {600, -2.0f, -5.0f}, {650, 4.0f, 3.0f},
    {700, -4.0f, 2.0f},  {750, 2.0f, -4.0f},  {800, -4.0f, 2.0f},  {850, 3.0f, 1.0f}};

// V5 (slower) and V7: a ring of eight around the relative angle 0.
void FireSmallRing(EnemyRecord& boss, float x, float y, float speed, int shotType) {
  FireVolleyFrom(boss, x, y, {.pattern = 1, .count = 8, .spread = 360.0f, .speed = speed * difficultyFactor,
                              .shotType = shotType});
}

// Eight small rings from a 3 by 3 grid around the boss, its centre left out.
void FireGrid(EnemyRecord& boss, float spacing, float speed, int shotType) {
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      if (a == 1 && b == 1) continue;
      FireSmallRing(boss, boss.header.x - spacing * static_cast<float>(a - 1),
                    boss.header.y - spacing * static_cast<float>(b - 1), speed, shotType);
    }
  }
}

// E1: every bullet releases one bullet aimed at its target player when its
// accelTime runs out.
ExpirySet AimedReleaseSet() {
  return {.patternKind = 1, .count = 4, .spread = 360.0f, .onFrames = 60, .cycle = 100, .period2 = 10,
          .cycle2 = 20, .interval = 2, .speed = 4.0f, .spin = 3.0f, .firstFrame = 200, .expiryKind = 2,
          .expiryCount = 1, .expirySpread = 360.0f, .expiryCycle = 100, .expirySpeed = 4.0f * difficultyFactor,
          .expiryShotType = 30203};
}

// V6: one slowing bullet at a hash of the phase, which releases an aimed one.
void FireScatterShot(EnemyRecord& boss, int phase) {
  const int ha = ScatterHash(phase);
  SetLastExpiry(AimedReleaseSet());
  FireVolleyFrom(boss, boss.header.x, boss.header.y,
                 {.pattern = 1, .count = 1, .spread = static_cast<float>(ha % 350), .speed = 4.0f * difficultyFactor,
                  .angle = static_cast<float>(ha % 361), .speedAccel = -0.1f, .accelTime = 40, .shotType = 30203});
  ExpiryOff();
}

void DriftVolleys(EnemyRecord& boss, int phase, bool lastThird) {
  const float x = boss.header.x;
  const float y = boss.header.y;
  if (phase < 490 || phase >= 960) return;
  if (lastThird) {
    if (phase % 100 == 95 || phase % 100 == 45) {
      // V3: a dense ring in four layers aimed at the target; V4: one aimed
      // shot, a little faster.
      FireVolleyFrom(boss, x, y, {.pattern = 12, .count = DENSE_RING_COUNT[Level()], .spread = 360.0f,
                                  .param1 = 4.0f, .param2 = 0.12f, .speed = 5.0f * difficultyFactor,
                                  .shotType = 36402});
      FireVolleyFrom(boss, x, y, {.pattern = 2, .count = 1, .param1 = 4.0f, .param2 = 0.12f,
                                  .speed = 5.5f * difficultyFactor, .shotType = 30403});
      StartEnemyAttackPose(boss);
      PlayBossShotSound(37);
    }
    return;
  }
  if (phase % 100 > SCATTER_ABOVE[Level()] && phase >= 550 && phase % 2 == 0) FireScatterShot(boss, phase);
  if (phase == 490 || phase == 590 || phase == 690 || phase == 790) {
    FireSmallRing(boss, x - 40.0f, y - 40.0f, 3.0f, 22503);
    FireSmallRing(boss, x + 40.0f, y - 40.0f, 3.0f, 22503);
    FireSmallRing(boss, x + 40.0f, y + 40.0f, 3.0f, 22503);
    FireSmallRing(boss, x - 40.0f, y + 40.0f, 3.0f, 22503);
    StartEnemyAttackPose(boss);
    PlayBossShotSound(45);
  }
  if (phase == 499 || phase == 599 || phase == 699 || phase == 799) FireGrid(boss, GRID_SPACING, 3.0f, 22503);
  if (phase == 540 || phase == 640 || phase == 740 || phase == 840) {
    FireGrid(boss, DIAGONAL_GRID_SPACING, 4.0f, 22504);
    StartEnemyAttackPose(boss);
    PlayBossShotSound(45);
  }
  if (phase == 549 || phase == 649 || phase == 749 || phase == 849) {
    // From the room's top edge and from the stage's left edge (x 0, left of
    // this room's view, where they are culled at once).
    FireSmallRing(boss, x - EDGE_OFFSET, 0.0f, 4.0f, 22504);
    FireSmallRing(boss, x + EDGE_OFFSET, 0.0f, 4.0f, 22504);
    FireSmallRing(boss, 0.0f, y + EDGE_OFFSET, 4.0f, 22504);
    FireSmallRing(boss, 0.0f, y - EDGE_OFFSET, 4.0f, 22504);
  }
}

// E2: every bullet bursts into a two-layer ring when its accelTime runs out.
ExpirySet BurstSet() {
  return {.patternKind = 1, .count = 4, .spread = 360.0f, .onFrames = 60, .cycle = 100, .period2 = 10,
          .cycle2 = 20, .interval = 2, .speed = 4.0f, .spin = 3.0f, .firstFrame = 200, .expiryKind = 12,
          .expiryCount = difficulty == 0 ? 23 : 2 * difficulty + 27, .expirySpread = 360.0f, .expiryCycle = 100,
          .expiryParam1 = 2.0f, .expiryParam2 = 0.2f, .expirySpeed = 5.0f * difficultyFactor,
          .expirySpeedAccel = -0.1f, .expiryAccelTime = 20, .expiryShotType = 11500};
}

// V9: a ring from the centre at an angle above 360.
void FireTripleRing(EnemyRecord& boss, int angle) {
  FireVolleyFrom(boss, boss.header.x, boss.header.y,
                 {.pattern = 1, .count = TRIPLE_RING_COUNT[Level()], .spread = 360.0f,
                  .speed = 5.0f * difficultyFactor, .angle = static_cast<float>(angle), .shotType = 36403});
}

// V10: a ring whose count, gap, speed and angle come from a hash of the phase.
void FireVariedRing(EnemyRecord& boss, int phase) {
  const WrappedInt hb = VariedHash(phase);
  const float v = static_cast<float>((hb % 41).value) / 10.0f + 2.0f;
  FireVolleyFrom(boss, boss.header.x, boss.header.y,
                 {.pattern = 1, .count = VARIED_RING_COUNT[Level()] + (hb % 3).value,
                  .spread = static_cast<float>((360 - hb % 111).value), .speed = 1.34f * v * difficultyFactor,
                  .angle = static_cast<float>((hb + 11520).value), .speedAccel = -v / 100.0f, .accelTime = 200,
                  .shotType = 36400});
}

void Bursts(EnemyRecord& boss, int phase, bool lastThird) {
  // The last 40 frames of the period have no row; the hold set before stays.
  if (phase < 1700) Hold(boss);
  MoveKind213SecondJump(boss, phase);
  if (!lastThird && (phase == 1100 || phase == 1330 || phase == 1530)) {
    // V8: an aimed fan of three that slows and bursts.
    SetLastExpiry(BurstSet());
    FireVolley(boss, {.pattern = 2, .count = 3, .spread = 150.0f, .speed = 6.0f * difficultyFactor,
                      .speedAccel = -0.1f, .accelTime = 60, .shotType = 30400});
    StartEnemyAttackPose(boss);
    PlayBossShotSound(42);
    PlayBossShotSound(42);
    ExpiryOff();
  }
  if (lastThird && phase >= 1100 && phase < 1300 && phase % 7 == 0) {
    FireTripleRing(boss, phase + 11520);
    FireTripleRing(boss, phase + 12 + 11520);
    FireTripleRing(boss, phase + 24 + 11520);
    PlayBossShotSound(54);
    ExpiryOff();
  }
  if (!lastThird && (phase == 1160 || phase == 1390 || phase == 1590)) PlayBossShotSound(38);
  if (lastThird && phase >= 1400 && phase < 1500 && phase % 4 == 0) {
    FireVariedRing(boss, phase);
    PlayBossShotSound(54);
    ExpiryOff();
  }
  if (phase == 1660) boss.yAccel = 0.3f;
}

}  // namespace

void RunTimeline213(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 400) {
    MoveKind213Leaps(boss, phase);
    Sweeps(boss, phase);
  } else if (phase < 990) {
    MoveKind213Drift(boss, phase, MOVES);
    DriftVolleys(boss, phase, frame.lastThird);
  } else {
    Bursts(boss, phase, frame.lastThird);
  }
}
