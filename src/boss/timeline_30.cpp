// Kind 30, the boss of stage 252, period 1100: four short hops with aimed
// fans (phases 0 to 299); a jump into a hover, a laser fan in the last third
// and twenty volleys at an angle it aims itself (300 to 499); two jumps into
// hovers with bursts whose bullets split, or random volleys in the last third
// (500 to 909); two hops and bombs (909 to 1099).
//
// The bombs are player shots (ThrowBossBombs). The boss is the last enemy of
// its room and spawns nothing, so its expiry sets reach itself: only the
// bursts are fired under the splitting set, which the same frame replaces.
#include "boss/boss_timelines.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "enemy/spawn.h"
#include "save/run_state.h"

float kesaboAimAngle = 0.0f;

namespace {

constexpr int FAN_SOUND = 11;
constexpr int AIMED_SOUND = 54;
constexpr int RANDOM_SOUND = 0;
constexpr int BURST_SOUND = 9;
constexpr int BOMB_SOUND = 3;

// The bursts' set: each bullet, at its accelTime (60), releases one bullet
// in a random direction that starts still and speeds up by 0.012 a frame.
constexpr ExpirySet SPLITTING_SET = {2,    17,   360.0f, 60,   100,  10,   20,   2,      0.0f, 0.0f,
                                     0.0f, 4.0f, 0.0f,   0.0f, 0.0f, 0.0f, 0.0f, 3.0f,   0.0f, 30,
                                     11503, 3,   1,      360.0f, 100, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                     0.012f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 200,  11500};

// The refresh frames walk the twenty volley phases, one aim before each.
constexpr int FIRST_AIMED = 370;
constexpr int AIMED_STEP = 4;
constexpr int AIMED_END = 450;

float WalkSpeed(float base) { return hardLevel * 0.5f + base; }

void Pose(EnemyRecord& boss) { StartEnemyAttackPose(boss); }

// Its volleys leave from the boss's centre x at the muzzle's height.
void Fire(EnemyRecord& boss, const Volley& v) {
  FireVolleyFrom(boss, boss.header.x, boss.muzzleY, WithPatternDrift(boss, v));
}

// int(hl), toward zero.
int WholeHardLevel() { return static_cast<int>(hardLevel); }

// V1 and V2: aimed fans, faster with the difficulty.
Volley V1() {
  return {.pattern = 2, .count = 2 * difficulty + 3, .spread = static_cast<float>(3 * difficulty + 12),
          .speed = 3.7f, .angle = 210.0f, .shotType = 22504};
}
Volley V2() {
  return {.pattern = 2, .count = 2 * difficulty + 2, .spread = static_cast<float>(3 * difficulty + 8),
          .speed = 4.3f, .angle = 210.0f, .shotType = 22504};
}
// V3: the laser fan, aimed from the centre; the pattern's stored angle it
// passes is replaced by the aim.
void FireLaserFan(EnemyRecord& boss) {
  FireVolley(boss, {.pattern = 2, .count = 2 * difficulty + 1, .spread = static_cast<float>(30 * difficulty + 90),
                    .angle = boss.shotPattern.angleDeg[0], .accelTime = 50, .shotType = 34700, .damage = 40});
}
// V4 (difficulty 0) and V5: at the stored aim, which carries +720 and so
// never follows the facing.
Volley AimedVolley() {
  const int count = 2 * WholeHardLevel() + 1;
  const float spread = hardLevel * 30.0f + 90.0f;
  if (difficulty == 0)
    return {.pattern = 1, .count = count, .spread = spread, .speed = 5.0f * difficultyFactor,
            .angle = kesaboAimAngle, .shotType = 22504};
  return {.pattern = 31, .count = count, .spread = spread, .param1 = 2.0f, .param2 = 18.0f,
          .speed = 7.0f * difficultyFactor, .angle = kesaboAimAngle, .shotType = 22504};
}
// V6: random bullets all round, slowing down.
Volley V6() {
  return {.pattern = 3, .count = difficulty + 3, .spread = 360.0f, .speed = 6.0f * difficultyFactor,
          .speedAccel = -0.1f, .accelTime = 37, .shotType = 22504};
}
// V7: random bullets all round, released at 60 frames when they carry the
// splitting set.
Volley V7(float speed, int shotType) {
  return {.pattern = 3, .count = 2 * difficulty + 2, .spread = 360.0f, .speed = speed * difficultyFactor,
          .accelTime = 60, .shotType = shotType};
}

// One refresh of the stored aim: a player chosen (rand() mod 2 while both
// play), its direction from the boss's centre in degrees plus 720, worked in
// double from the float radians.
void RefreshAim(const EnemyRecord& boss) {
  const int player = ChooseBossTarget();
  const float radians = AngleToPlayer(player, boss.header.x, boss.header.y);
  kesaboAimAngle =
      static_cast<float>(static_cast<double>(radians) * 180.0 / static_cast<double>(3.14159f) + 720.0);
}

void FireAimedRow(EnemyRecord& boss) {
  Fire(boss, AimedVolley());
  PlayBossShotSound(AIMED_SOUND);
  Pose(boss);
}

// 370 to 449: a volley every fourth frame from 370 at the stored aim. On
// 370, 390, 410 and 430 the aim is refreshed once before each of the twenty
// volley phases, in order, the frame's own volley fired after its refresh.
void AimedVolleys(EnemyRecord& boss, int phase) {
  if (phase == 370 || phase == 390 || phase == 410 || phase == 430) {
    for (int p = FIRST_AIMED; p < AIMED_END; p += AIMED_STEP) {
      RefreshAim(boss);
      if (p == phase) FireAimedRow(boss);
    }
  } else if (phase >= FIRST_AIMED && phase < AIMED_END && phase % AIMED_STEP == FIRST_AIMED % AIMED_STEP) {
    FireAimedRow(boss);
  }
}

// lob, lob1, lob2: bombs from `fromDifficulty` on, two at difficulty 3.
void Lob(EnemyRecord& boss, int fromDifficulty) {
  if (difficulty < fromDifficulty) return;
  PlayBossShotSound(BOMB_SOUND);
  if (difficulty == 3) {
    ThrowBossBombs(boss, 35.0f, 35.0f, 2, 30.0f, 270.0f);
  } else {
    ThrowBossBombs(boss, 35.0f, 35.0f, 1, 0.0f, 270.0f);
  }
  Pose(boss);
}

void Hops(EnemyRecord& boss, int phase) {
  if (phase % 100 < 30) {
    if (boss.header.airborne == 0) boss.xSpeed = WalkSpeed(2.0f);
    Hold(boss);
  } else {
    Free(boss);
  }
  if (phase == 10) {
    boss.xSpeed = WalkSpeed(2.0f);
    SetLastExpiry(STEADY_EXPIRY_SET);
  }
  if ((phase == 30 || phase == 80 || phase == 230) && boss.header.airborne == 0) {
    boss.xSpeed = 0.0f;
    MakeEnemyJump(boss, -7.0f);
  }
  // The third hop keeps the walking speed of 100 to 129.
  if (phase == 130) JumpFromGround(boss, -7.0f);
  if (phase == 48 || phase == 98 || phase == 148 || phase == 248) {
    Fire(boss, V1());
    if (difficulty >= 1) Fire(boss, V2());
    PlayBossShotSound(FAN_SOUND);
    Pose(boss);
  }
}

void Hover(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  SetLastExpiry(PLAIN_EXPIRY_SET);
  if (phase == 314) boss.xSpeed = WalkSpeed(2.0f);
  if (phase == 330) JumpFromGround(boss, -15.4f);
  if (phase == 360) {
    StopAloft(boss);
    if (lastThird) FireLaserFan(boss);
  }
  AimedVolleys(boss, phase);
  if (phase == 460) boss.yAccel = 0.4f;
}

// From `start`: in the last third ten random volleys, one every ten frames;
// outside it one burst of four volleys at four speeds whose bullets split.
void Bursts(EnemyRecord& boss, int phase, int start, bool lastThird) {
  if (lastThird) {
    if (phase >= start && phase < start + 100 && phase % 10 == 0) {
      Fire(boss, V6());
      PlayBossShotSound(RANDOM_SOUND);
    }
  } else if (phase == start) {
    SetLastExpiry(SPLITTING_SET);
    Fire(boss, V7(1.5f, 11500));
    Fire(boss, V7(2.5f, 11501));
    Fire(boss, V7(3.5f, 11502));
    Fire(boss, V7(4.5f, 11503));
    PlayBossShotSound(BURST_SOUND);
    SetLastExpiry(PLAIN_EXPIRY_SET);
    Pose(boss);
  }
}

void Hovers(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 514) boss.xSpeed = WalkSpeed(2.0f);
  if (phase == 560) JumpFromGround(boss, -13.4f);
  if (phase == 590) StopAloft(boss);
  if (phase < 700) Bursts(boss, phase, 600, lastThird);
  if (phase == 709) boss.yAccel = 0.4f;
  if (phase == 758) boss.xSpeed = WalkSpeed(2.0f);
  if (phase == 760) JumpFromGround(boss, -13.4f);
  if (phase == 790) StopAloft(boss);
  if (phase >= 800) Bursts(boss, phase, 800, lastThird);
  if (phase == 909) {
    boss.yAccel = 0.4f;
    boss.xSpeed = 0.0f;
  }
}

void LastHops(EnemyRecord& boss, int phase, bool lastThird) {
  Hold(boss);
  if (phase == 959 || phase == 1024) boss.xSpeed = WalkSpeed(4.0f);
  if (phase == 960 || phase == 1025) JumpFromGround(boss, -12.8f);
  if ((phase == 970 || phase == 1030) && lastThird) Lob(boss, 0);
  if (phase == 985 || phase == 1045) Lob(boss, 1);
  if (phase == 1000 || phase == 1060) Lob(boss, 2);
}

}  // namespace

void RunTimeline30(EnemyRecord& boss, const BossFrame& frame) {
  const int phase = frame.phase;
  if (phase < 300) Hops(boss, phase);
  if (phase >= 300 && phase < 500) Hover(boss, phase, frame.lastThird);
  // Phase 909 belongs to both: the hover's last row runs first.
  if (phase >= 500 && phase <= 909) Hovers(boss, phase, frame.lastThird);
  if (phase >= 909) LastHops(boss, phase, frame.lastThird);
}
