// Kind 29, the boss of stage 161, period 1100: three hops with single aimed
// shots (phases 0 to 299); a stand with a leap, walking dolls dropped beside
// it and a leap away from the player (300 to 499); two jumps into hovers that
// fire arcing fountains or, in the last third, send flying dolls across the
// screen (500 to 909); two more hops (909 to 1099).
//
// Its dolls move lastEnemyIndex, so from the first doll of a fight on its
// expiry sets land on the newest doll, not on itself. The boss keeps the set
// it last received, whose accelerations and turn (all 0) its volleys read
// back, and no set of this timeline gives a bullet an expiry volley.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "save/run_state.h"

namespace {

constexpr int SHOT_SOUND = 3;
constexpr int DOLL_SOUND = 2;
constexpr int SHOT_TYPE = 22000;

float WalkSpeed() { return hardLevel * 0.5f + 2.0f; }

void Pose(EnemyRecord& boss) { StartEnemyAttackPose(boss); }

// A volley of this boss: its bullet, and the x acceleration and turn read
// back from the boss's own pattern, the y acceleration too unless the volley
// bends its bullets itself.
Volley Read(const EnemyRecord& boss, Volley v, bool ownYAccel) {
  const ShotPattern& p = boss.shotPattern;
  v.xAccel = p.xAccel[0];
  if (!ownYAccel) v.yAccel = p.yAccel[0];
  v.turn = p.angularVel[0];
  v.shotType = SHOT_TYPE;
  return v;
}

void Fire(EnemyRecord& boss, const Volley& v) {
  FireVolley(boss, v);
  PlayBossShotSound(SHOT_SOUND);
}

// V1: one aimed bullet at 7, faster with the difficulty.
Volley V1(const EnemyRecord& boss) { return Read(boss, {.pattern = 2, .speed = 7.0f}, false); }
// V2: an aimed column of `difficulty` layers, a fifth slower each.
Volley V2(const EnemyRecord& boss) {
  return Read(boss,
              {.pattern = 12, .param1 = static_cast<float>(difficulty), .param2 = 0.2f,
               .speed = 7.0f * difficultyFactor},
              false);
}
// V7: one slow aimed bullet.
Volley V7(const EnemyRecord& boss) {
  return Read(boss, {.pattern = 2, .speed = 3.5f * difficultyFactor}, false);
}
// V3 to V6, V8, V9: a layered bullet up and forward at 210, bent by yAccel
// into an arc; `angle` -30 sends its mirror image up and back.
Volley Arc(const EnemyRecord& boss, float layers, float slowdown, float speed, float yAccel, float angle = 210.0f) {
  return Read(boss,
              {.pattern = 11, .param1 = layers, .param2 = slowdown, .speed = speed * difficultyFactor,
               .angle = angle, .yAccel = yAccel, .accelTime = 1110},
              true);
}
Volley V3(const EnemyRecord& boss, float angle = 210.0f) { return Arc(boss, 2.0f, 0.4f, 8.5f, 0.3f, angle); }
Volley V4(const EnemyRecord& boss, float angle = 210.0f) { return Arc(boss, 3.0f, 0.3f, 8.5f, 0.3f, angle); }
Volley V5(const EnemyRecord& boss) { return Arc(boss, 4.0f, 0.24f, 8.5f, 0.3f); }
Volley V6(const EnemyRecord& boss) { return Arc(boss, 5.0f, 0.199f, 8.5f, 0.3f); }
Volley V8(const EnemyRecord& boss, float angle = 210.0f) { return Arc(boss, 2.0f, 0.7f, 7.5f, 0.3f, angle); }
Volley V9(const EnemyRecord& boss, float angle = 210.0f) { return Arc(boss, 4.0f, 0.3f, 9.5f, 0.27f, angle); }
// V10: one bullet of the fountain, its angle above 360 so the facing leaves it.
Volley V10(const EnemyRecord& boss, float speed, float angle) {
  return Read(boss, {.pattern = 1, .speed = speed * difficultyFactor, .angle = angle, .yAccel = 0.3f,
                     .accelTime = 1110},
              true);
}

// An aimed shot row of the hops: V2 from difficulty 2, V1 at difficulty 1
// and, on the rows that allow it, at 0; then the pose, fired or not.
void AimedShot(EnemyRecord& boss, bool atDifficultyZero) {
  if (difficulty >= 2) {
    Fire(boss, V2(boss));
  } else if (difficulty == 1 || atDifficultyZero) {
    Fire(boss, V1(boss));
  }
  Pose(boss);
}

void Hops(EnemyRecord& boss, int phase, bool lastThird) {
  const float hopSpeed = lastThird ? hardLevel * 0.5f + 4.0f : WalkSpeed();
  if (phase == 10) {
    boss.xSpeed = hopSpeed;
    SetLastExpiry(STEADY_EXPIRY_SET);
  }
  if (phase % 100 < 40) {
    if (boss.header.airborne == 0) boss.xSpeed = hopSpeed;
    Hold(boss);
  } else {
    Free(boss);
  }
  if (phase % 100 == 40 && boss.header.airborne == 0) {
    // The middle hop keeps its walking speed and carries the boss forward.
    if (phase < 100 || phase >= 200) boss.xSpeed = 0.0f;
    MakeEnemyJump(boss, -15.4f);
  }
  switch (phase) {
    case 64: AimedShot(boss, true); break;
    case 74:
      if (lastThird) AimedShot(boss, true);
      break;
    case 158:
      if (lastThird) AimedShot(boss, false);
      break;
    case 168: AimedShot(boss, false); break;
    case 178: AimedShot(boss, true); break;
    case 188: AimedShot(boss, false); break;
    case 198:
      if (lastThird) AimedShot(boss, true);
      break;
    case 269:
      switch (difficulty) {
        case 0: Fire(boss, V3(boss)); break;
        case 1: Fire(boss, V4(boss)); break;
        case 2: Fire(boss, V5(boss)); break;
        default: Fire(boss, V6(boss)); break;
      }
      Pose(boss);
      break;
    case 299:
      if (lastThird) {
        Fire(boss, V7(boss));
        Pose(boss);
      }
      break;
    default: break;
  }
}

// A walking doll dropped beside the boss, on the side it faces.
void WalkingDoll(EnemyRecord& boss, float dy, float xSpeed, float yAccel) {
  const float x = boss.header.facing != 0 ? boss.header.x + 16.0f : boss.header.x - 16.0f;
  SpawnMinion({.x = x, .y = boss.header.y + dy, .kind = ENEMY_KIND_DOLL, .animDivisor = 6, .aiClass = 7,
               .hitPoints = 300, .solid = 1, .xSpeed = xSpeed, .maxXSpeed = 60.0f, .maxYSpeed = 11.0f,
               .yAccel = yAccel, .edgeRule = 1});
  PlayBossAttackSound(DOLL_SOUND);
  Pose(boss);
}

void Dolls(EnemyRecord& boss, int phase) {
  if (phase < 445) {
    Hold(boss);
    SetLastExpiry(PLAIN_EXPIRY_SET);
  } else {
    Free(boss);
  }
  if (phase == 370 || phase == 450) boss.xSpeed = 0.0f;
  if (phase == 428) boss.xSpeed = WalkSpeed();
  if (phase == 370) JumpFromGround(boss, -14.0f);
  if (phase == 460 && JumpFromGround(boss, -7.0f)) {
    // Leaps away from the player on top of its own speed: 8.5 px, then
    // 0.5 less on each frame, 76.5 px in all.
    boss.dodgeSpeed = 9.0f;
    boss.dodgeFromNear = 0;
  }
  if (phase == 390 && difficulty >= 1) WalkingDoll(boss, 0.0f, 2.0f, 0.4f);
  if (phase == 400 && difficulty >= 3) WalkingDoll(boss, 0.0f, 1.0f, 0.3f);
  if (phase == 480) WalkingDoll(boss, -16.0f, 1.0f, 0.2f);
  if (phase == 490 && difficulty >= 2) WalkingDoll(boss, -16.0f, 2.0f, 0.3f);
}

// A flying doll of the last third: the phase it leaves, the least difficulty,
// whether it leaves the edge ahead of the boss or behind it, its height,
// speed and wave.
struct Flyer {
  int phase;
  int difficulty;
  bool ahead;
  float y;
  float xSpeed;
  float wave;
};

// In this order: two flyers of one phase (815, 845) leave in it.
constexpr Flyer FLYERS[] = {
    {600, 0, false, 160.0f, 4.0f, 0.04f}, {610, 0, false, 224.0f, 5.2f, 0.03f},
    {620, 0, false, 96.0f, 4.4f, 0.02f},  {630, 0, false, 352.0f, 5.7f, 0.04f},
    {640, 0, false, 288.0f, 6.0f, 0.03f}, {615, 2, true, 160.0f, 4.2f, 0.03f},
    {645, 2, true, 256.0f, 4.6f, 0.03f},  {635, 3, true, 288.0f, 5.5f, 0.03f},
    {665, 3, true, 320.0f, 5.0f, 0.03f},  {650, 1, false, 160.0f, 5.0f, 0.04f},
    {660, 1, false, 256.0f, 4.0f, 0.02f}, {670, 1, false, 352.0f, 6.7f, 0.04f},
    {800, 0, false, 256.0f, 4.0f, 0.04f}, {810, 0, false, 192.0f, 5.2f, 0.03f},
    {820, 0, false, 96.0f, 6.4f, 0.02f},  {830, 0, false, 352.0f, 5.7f, 0.04f},
    {840, 0, false, 256.0f, 4.0f, 0.03f}, {850, 0, false, 128.0f, 5.0f, 0.04f},
    {860, 0, false, 288.0f, 6.0f, 0.02f}, {815, 2, true, 224.0f, 4.2f, 0.03f},
    {815, 3, true, 320.0f, 5.2f, 0.03f},  {845, 2, true, 288.0f, 4.7f, 0.03f},
    {845, 3, true, 256.0f, 5.3f, 0.03f},  {870, 1, false, 352.0f, 4.7f, 0.04f},
    {880, 1, false, 224.0f, 5.7f, 0.04f}, {890, 1, false, 288.0f, 6.3f, 0.04f},
};

// The flyers of this phase, entering just outside the fixed view (x 640 to
// 1280) on the side the boss faces now, or behind it.
void Flyers(EnemyRecord& boss, int phase) {
  if (phase == 600 || phase == 800) boss.attackPoseTimer = 80;
  const bool right = boss.header.facing == 1;
  for (const Flyer& f : FLYERS) {
    if (f.phase != phase || difficulty < f.difficulty) continue;
    const float x = f.ahead == right ? 1280.0f : 608.0f;
    SpawnMinion({.x = x, .y = f.y, .kind = ENEMY_KIND_DOLL, .animDivisor = 6, .aiClass = 31, .hitPoints = 70,
                 .solid = 0, .xSpeed = f.xSpeed, .maxXSpeed = 11.0f, .maxYSpeed = 11.0f, .waveAmplitudeY = 1.0f,
                 .wavePhaseSpeed = f.wave, .wavePhaseStart = 1.0f, .waveMode = 50, .edgeRule = 1});
    PlayBossAttackSound(DOLL_SOUND);
  }
}

// A pair of arcs, one up and forward, one up and back, with one sound.
void ArcPair(EnemyRecord& boss, Volley (*arc)(const EnemyRecord&, float)) {
  FireVolley(boss, arc(boss, 210.0f));
  FireVolley(boss, arc(boss, -30.0f));
  PlayBossShotSound(SHOT_SOUND);
  Pose(boss);
}

void FirstHoverArcs(EnemyRecord& boss, int phase) {
  if (phase == 620) ArcPair(boss, difficulty == 0 ? V3 : V4);
  if (phase == 640 && difficulty >= 2) ArcPair(boss, V8);
  if (phase == 660 && difficulty >= 3) ArcPair(boss, V9);
}

// One bullet of the fountain: its phase, least difficulty, speed and angle.
struct FountainShot {
  int phase;
  int difficulty;
  float speed;
  float angle;
};

// In this order; 815 is the one phase without a pose.
constexpr FountainShot FOUNTAIN[] = {
    {800, 0, 8.5f, 570.0f}, {805, 1, 6.5f, 590.0f}, {810, 0, 4.5f, 610.0f}, {815, 2, 2.5f, 630.0f},
    {820, 0, 4.5f, 650.0f}, {825, 1, 6.5f, 670.0f}, {830, 0, 8.5f, 690.0f}, {830, 3, 8.5f, 570.0f},
    {835, 2, 6.5f, 670.0f}, {835, 3, 6.5f, 590.0f}, {840, 2, 4.5f, 650.0f}, {840, 3, 4.5f, 610.0f},
    {850, 2, 4.5f, 610.0f}, {850, 3, 4.5f, 650.0f}, {855, 2, 6.5f, 590.0f}, {855, 3, 6.5f, 670.0f},
    {860, 2, 8.5f, 570.0f}, {860, 3, 8.5f, 690.0f},
};

void Fountain(EnemyRecord& boss, int phase) {
  bool listed = false;
  for (const FountainShot& f : FOUNTAIN) {
    if (f.phase != phase) continue;
    listed = true;
    if (difficulty >= f.difficulty) Fire(boss, V10(boss, f.speed, f.angle));
  }
  if (listed && phase != 815) Pose(boss);
}

void Stop(EnemyRecord& boss) {
  boss.ySpeed = 0.0f;
  boss.yAccel = 0.0f;
  boss.xSpeed = 0.0f;
}

void Hovers(EnemyRecord& boss, int phase, bool lastThird) {
  if (phase == 514) boss.xSpeed = WalkSpeed();
  Hold(boss);
  if (phase == 560) JumpFromGround(boss, -15.4f);
  if (phase == 590) Stop(boss);
  // Each hover tests the last third afresh: flyers in it, volleys outside.
  if (phase < 700) {
    if (lastThird) {
      Flyers(boss, phase);
    } else {
      FirstHoverArcs(boss, phase);
    }
  }
  if (phase == 709) boss.yAccel = 0.4f;
  if (phase == 758) boss.xSpeed = WalkSpeed();
  if (phase == 760) JumpFromGround(boss, -15.4f);
  if (phase == 790) Stop(boss);
  if (phase >= 700) {
    if (lastThird) {
      Flyers(boss, phase);
    } else {
      Fountain(boss, phase);
    }
  }
  if (phase == 909) {
    boss.yAccel = 0.4f;
    boss.xSpeed = 0.0f;
  }
}

void LastHops(EnemyRecord& boss, int phase) {
  Hold(boss);
  if (phase == 959) boss.xSpeed = WalkSpeed();
  if (phase == 1024) boss.xSpeed = hardLevel * 0.5f + 4.0f;
  if (phase == 960) JumpFromGround(boss, -9.0f);
  if (phase == 1025) JumpFromGround(boss, -12.0f);
}

}  // namespace

void RunTimeline29(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) Hops(boss, phase, frame.lastThird);
  if (phase >= 300 && phase < 500) Dolls(boss, phase);
  // Phase 909 belongs to both: the hover's last row runs first.
  if (phase >= 500 && phase <= 909) Hovers(boss, phase, frame.lastThird);
  if (phase >= 909) LastHops(boss, phase);
}
