// Enemy drawing: the fade, the hit flash and the knock-back tint around one
// to three passes of the kind's animation rule and sprite. The drawing owns
// three timers (hitFlash, knockBackTimer, fadeTimer), the animation counter,
// the facing and the bosses' entrance sounds: every pass animates.
#include "common/frame.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "enemy/enemy_kinds.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/draw_helpers.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

// Length of a fade in frames. DrawFadingPass draws at alpha 255 - 16 x fadeTimer, so timer 0 is
// opaque, timer 15 gives alpha 15, and from 16 on the pass draws nothing.
constexpr int FADE_FRAMES = 16;

// ---- the boss entrances --------------------------------------------------

enum SoundBank : uint8_t { SOUND_NONE = 0, SOUND_ATTACK, SOUND_SHOT, SOUND_STAGE };

// One entrance sound. Default members make the unfilled slots of a row's four-slot lists
// SOUND_NONE, which ends the list in PlayEntranceSounds.
struct SoundRef {
  SoundBank bank = SOUND_NONE;
  uint8_t index = 0;
};

// Short builders for the rows below: A picks attackSounds, S picks shotSounds and G picks
// stageSounds, each at index i narrowed to uint8_t.
constexpr SoundRef A(int i) { return {SOUND_ATTACK, static_cast<uint8_t>(i)}; }
constexpr SoundRef S(int i) { return {SOUND_SHOT, static_cast<uint8_t>(i)}; }
constexpr SoundRef G(int i) { return {SOUND_STAGE, static_cast<uint8_t>(i)}; }

// How a boss's entrance frames run over u = age / 2.
enum EntranceFrames : uint8_t {
  ENTRANCE_STANDARD,      // S(a, b)
  ENTRANCE_KESABO,        // rises through frames 1 to 5 first
  ENTRANCE_DORVAN,        // S up to u 17, then 15 to u 23, then 17
  ENTRANCE_SHORT,         // S up to u 17, nothing after
  ENTRANCE_CROUCHED,      // 13 to u 19, then 15
  ENTRANCE_DROP_IN,       // the last boss drops in from above
};

// Which of a kind's rows applies.
enum EntranceWhen : uint8_t {
  WHEN_ALWAYS,
  WHEN_VARIANT_CLEAR,
  WHEN_VARIANT_SET,
  WHEN_STAGE_2001,
  WHEN_NOT_STAGE_2001,
};

// One entrance per kind and condition. FindEntrance takes the first row whose condition holds, so
// two rows for one kind (213, 223) need conditions that cannot both hold.
struct EntranceRow {
  int kind;
  EntranceWhen when;
  EntranceFrames frames;
  // The frames that ENTRANCE_STANDARD and ENTRANCE_KESABO show at u 18 to 19 (a) and from u 20
  // (b). The other frame kinds ignore them and leave them 0.
  int a, b;
  // The first sounds play at each of these ages (-1: none), the others at
  // ages 28 and 40.
  int firstAges[3];
  // first plays at each age in firstAges, second at age 28 and third at age 40. Each list holds up
  // to four sounds and stops at its first empty slot, so {} plays nothing.
  SoundRef first[4];
  SoundRef second[4];
  SoundRef third[4];
};

// Example for kind 29: at age 36, u = 18 gives frame a = 6. At age 40, u = 20 gives frame b = 15,
// and the third list plays S(54), A(8) and A(2) in that order.
constexpr EntranceRow entranceRows[] = {
    {29, WHEN_ALWAYS, ENTRANCE_STANDARD, 6, 15, {18, -1, -1}, {A(2)}, {A(14), A(2)}, {S(54), A(8), A(2)}},
    {30, WHEN_ALWAYS, ENTRANCE_KESABO, 6, 15, {18, 21, 24}, {A(3)}, {A(8), A(3)}, {S(25), A(8), A(4)}},
    {31, WHEN_ALWAYS, ENTRANCE_DORVAN, 0, 0, {18, -1, -1}, {A(4)}, {A(8), A(4)}, {G(17), A(8), A(4)}},
    {32, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(5)}, {A(14), A(5)}, {S(27), S(27), A(8)}},
    {33, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(6)}, {A(8), A(6)}, {A(7), A(8), A(6)}},
    {34, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(7)}, {A(8), A(7)}, {A(18), A(8), A(7)}},
    {35, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 13, {18, -1, -1}, {A(8)}, {A(8), A(1)}, {A(18), A(8), A(14)}},
    {36, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(2)}, {A(1)}, {A(0)}},
    {210, WHEN_ALWAYS, ENTRANCE_STANDARD, 6, 13, {18, -1, -1}, {A(8), A(10)}, {A(10)}, {S(31), S(31), A(10)}},
    {211, WHEN_ALWAYS, ENTRANCE_STANDARD, 6, 15, {18, -1, -1}, {A(3)}, {A(8), A(3)}, {S(25), A(8), A(4)}},
    {212, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(12)}, {A(8), A(12), A(14)},
     {A(18), A(12), A(14)}},
    {213, WHEN_VARIANT_CLEAR, ENTRANCE_SHORT, 0, 0, {18, -1, -1}, {A(13)}, {A(13)}, {S(37), S(39), S(39), A(13)}},
    {213, WHEN_VARIANT_SET, ENTRANCE_CROUCHED, 0, 0, {-1, -1, -1}, {}, {}, {S(37), S(39), S(39), A(13)}},
    {214, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(14)}, {A(8), A(14)}, {A(18), A(8), A(14)}},
    {215, WHEN_ALWAYS, ENTRANCE_STANDARD, 15, 13, {18, -1, -1}, {A(2)}, {A(1)}, {A(18)}},
    {216, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(16)}, {A(16)}, {A(18)}},
    {217, WHEN_ALWAYS, ENTRANCE_STANDARD, 15, 10, {18, -1, -1}, {S(48)}, {S(48)}, {S(38), A(18)}},
    {218, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(14)}, {A(8)}, {A(18), A(8), A(14)}},
    {219, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(19)}, {A(19)}, {S(40), A(18), A(8), A(19)}},
    {220, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(20)}, {A(8), A(20)}, {A(18), A(8)}},
    {221, WHEN_ALWAYS, ENTRANCE_STANDARD, 15, 13, {18, -1, -1}, {A(21)}, {A(8)}, {A(18), A(8), A(21)}},
    {222, WHEN_ALWAYS, ENTRANCE_STANDARD, 13, 15, {18, -1, -1}, {A(22)}, {A(8)}, {A(18), A(8), A(22)}},
    // The last boss of the game drops in, with its own sound at age 3.
    {223, WHEN_STAGE_2001, ENTRANCE_DROP_IN, 0, 0, {3, -1, -1}, {S(29), S(40), S(56)}, {},
     {A(18), A(8), A(23), A(14)}},
    {223, WHEN_NOT_STAGE_2001, ENTRANCE_STANDARD, 15, 13, {18, -1, -1}, {A(23)}, {A(23), A(8)},
     {A(18), A(8), A(23)}},
    {224, WHEN_ALWAYS, ENTRANCE_STANDARD, 15, 13, {18, -1, -1}, {A(24)}, {A(24)}, {S(5), A(18), A(8), A(24)}},
};

// Reads bossVariantFlag and currentStage at each call, so the row is chosen again on every
// animation pass. A value outside the enum reaches the final false.
bool Applies(EntranceWhen when) {
  switch (when) {
    case WHEN_ALWAYS: return true;
    case WHEN_VARIANT_CLEAR: return bossVariantFlag == 0;
    case WHEN_VARIANT_SET: return bossVariantFlag != 0;
    case WHEN_STAGE_2001: return currentStage == 2001;
    case WHEN_NOT_STAGE_2001: return currentStage != 2001;
  }
  return false;
}

// A linear scan in table order that returns the first applicable row. Any non-boss kind gets
// nullptr, and RunEntrance then does nothing.
const EntranceRow* FindEntrance(int kind) {
  for (const EntranceRow& row : entranceRows)
    if (row.kind == kind && Applies(row.when)) return &row;
  return nullptr;
}

// Plays the list in order. DX_PLAYTYPE_BACK returns at once while the sound plays, and the 1
// starts each sound from its beginning.
void PlayEntranceSounds(const SoundRef (&sounds)[4]) {
  for (const SoundRef& s : sounds) {
    int handle = 0;
    switch (s.bank) {
      // A return rather than a break, so the first empty slot ends the list and later slots are
      // never read.
      case SOUND_NONE: return;
      case SOUND_ATTACK: handle = attackSounds[s.index]; break;
      case SOUND_SHOT: handle = shotSounds[s.index]; break;
      case SOUND_STAGE: handle = stageSounds[s.index]; break;
    }
    PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1);
  }
}

// The frames of the standard entrance up to u 17: a stance, then the same
// four-frame flourish twice.
int FlourishFrame(int u) {
  if (u <= 7) return 0;
  // Example: u 12 reads frames[4], which is 12. u 13 starts the second flourish at 9.
  static constexpr int frames[10] = {9, 10, 11, 12, 12, 9, 10, 11, 12, 12};   // u 8 to 17
  return frames[u - 8];
}

// The entrance frame at u, or -1 where the entrance sets none.
int EntranceFrame(const EntranceRow& row, int u, bool airborne) {
  // Outside u 0 to 73 (ages 0 to 147) no frame is forced, so the animation rule's frame stands.
  if (u < 0 || u >= 74) return -1;
  switch (row.frames) {
    case ENTRANCE_STANDARD:
      if (u <= 17) return FlourishFrame(u);
      return u <= 19 ? row.a : row.b;
    case ENTRANCE_KESABO:
      // Kesabo's rise replaces the first flourish: u 8 to 12 gives frames 1 to 5 (u 10 gives 3).
      // The second flourish (9, 10, 11, 12, 12) follows at u 13 to 17.
      if (u >= 8 && u <= 12) return u - 7;
      if (u <= 17) return FlourishFrame(u);
      return u <= 19 ? row.a : row.b;
    case ENTRANCE_DORVAN:
      if (u <= 17) return FlourishFrame(u);
      // u 18 to 23 gives 15, and u 24 to 73 gives 17.
      return u <= 23 ? 15 : 17;
    case ENTRANCE_SHORT:
      // After u 17 it returns -1, so the animation rule's frame shows.
      return u <= 17 ? FlourishFrame(u) : -1;
    case ENTRANCE_CROUCHED:
      return u <= 19 ? 13 : 15;
    case ENTRANCE_DROP_IN:
      // While falling no frame is forced. Once it lands, frame 0 shows to u 7, then 14 to u 19,
      // then 15.
      if (airborne) return -1;
      if (u <= 7) return 0;
      return u <= 19 ? 14 : 15;
  }
  return -1;
}

// Called only from AnimateBoss, after the boss's animation rule, so any frame it sets overrides
// that rule and forcedFrame. It runs again on every pass that animates.
void RunEntrance(EnemyRecord& e) {
  const EntranceRow* row = FindEntrance(e.enemyKind);
  if (row == nullptr) return;
  ObjectHeader& h = e.header;
  // Each entrance frame lasts two ages of u, but the sounds below are keyed to the raw age.
  const int u = e.age / 2;
  const int frame = EntranceFrame(*row, u, h.airborne != 0);
  if (frame >= 0) h.animFrame = frame;
  // Across the entrance window a drop-in boss still in the air gets a fall speed of 14 in both
  // ySpeed and the header's vy.
  if (row->frames == ENTRANCE_DROP_IN && h.airborne != 0 && u >= 0 && u < 74) {
    e.ySpeed = 14.0f;
    h.vy = 14.0f;
  }
  // A -1 entry never matches. Kesabo's {18, 21, 24} plays A(3) three times, and kind 223 on stage
  // 2001 plays its three shot sounds at age 3.
  for (int age : row->firstAges)
    if (age >= 0 && e.age == age) PlayEntranceSounds(row->first);
  if (e.age == 28) PlayEntranceSounds(row->second);
  if (e.age == 40) PlayEntranceSounds(row->third);
}

// ---- the animation rules ---------------------------------------------------

bool StepDue(const EnemyRecord& e) {
  // A divisor of 0 never steps, and knock-back pauses stepping. Example: divisor 3 steps at ages
  // 0, 3, 6, and so on.
  return e.header.animDivisor != 0 && e.age % e.header.animDivisor == 0 && e.knockBackTimer == 0;
}

void Step(EnemyRecord& e) {
  if (StepDue(e)) e.animCounter += 1;
}

// Stunned needs both a running knock-back and the stunned flag.
bool Stunned(const EnemyRecord& e) { return e.knockBackTimer != 0 && e.stunned != 0; }

// Standing still on the ground: frame 0, or 15 in the attack pose.
int StandingFrame(const EnemyRecord& e, int frame) {
  // Only an exactly zero vx counts as standing. Any drift keeps the moving frame.
  if (e.header.vx == 0.0f) return e.attackPoseTimer > 0 ? 15 : 0;
  return frame;
}

// The checks run in priority order: stunned, then not solid, then airborne, then on the ground.
void AnimateFairy(EnemyRecord& e) {
  ObjectHeader& h = e.header;
  Step(e);
  if (Stunned(e)) {
    h.animFrame = 9;
  } else if (e.solid == 0) {
    // Alternates 17 and 18 every two counter steps: counter 0 to 1 gives 17, 2 to 3 gives 18.
    h.animFrame = 17 + (e.animCounter / 2) % 2;
  } else if (h.airborne != 0) {
    h.animFrame = e.attackPoseTimer > 0 ? 16 : 13;
  } else {
    const float speed = platform::fabsf(h.vx);
    // Speed bands, only while holdMode is HOLD_MODE_FREE: 4 and up gives frame 14, 2.5 up to 4
    // runs through 20 to 27, and anything slower walks through 1 to 8.
    if (speed >= 4.0f && e.holdMode == HOLD_MODE_FREE) {
      h.animFrame = 14;
    } else if (speed >= 2.5f && e.holdMode == HOLD_MODE_FREE) {
      h.animFrame = 20 + e.animCounter % 8;
    } else {
      h.animFrame = 1 + e.animCounter % 8;
    }
    h.animFrame = StandingFrame(e, h.animFrame);
  }
}

void AnimateCharacter(EnemyRecord& e) {
  ObjectHeader& h = e.header;
  Step(e);
  // A non-solid character changes frame only for these three kinds. Other kinds keep their last
  // frame.
  if (e.solid == 0) {
    if (e.enemyKind == ENEMY_KIND_DOLL) h.animFrame = 9;
    // Malko cycles 9 to 12 every 2 ages and Vesp every 5, both by age rather than by the counter.
    if (e.enemyKind == ENEMY_KIND_MALKO) h.animFrame = 9 + (e.age / 2) % 4;
    if (e.enemyKind == ENEMY_KIND_VESP) h.animFrame = 9 + (e.age / 5) % 4;
  } else if (h.airborne == 0) {
    h.animFrame = StandingFrame(e, 1 + e.animCounter % 8);
  } else if (e.enemyKind == ENEMY_KIND_VESP) {
    // An airborne Vesp cycles 9 to 12 every 6 ages. Other kinds show 16 in the attack pose and 13
    // otherwise.
    h.animFrame = 9 + (e.age / 6) % 4;
  } else {
    h.animFrame = e.attackPoseTimer > 0 ? 16 : 13;
  }
}

void AnimateSmallCharacter(EnemyRecord& e) {
  ObjectHeader& h = e.header;
  int d = h.animDivisor;
  // Half as fast for half of every 8 x d frames.
  if (d != 0 && frameCounter % (8 * d) >= 4 * d) d *= 2;
  if (d != 0 && e.age % d == 0 && e.knockBackTimer == 0) e.animCounter += 1;
  // A solid character on the ground alternates frames 1 and 2. Otherwise it alternates 3 and 4.
  h.animFrame = e.solid != 0 && h.airborne == 0 ? e.animCounter % 2 + 1 : e.animCounter % 2 + 3;
}

// Prisk's walk strikes in six phase windows, one frame per 4 phase steps.
void PriskWalkFrame(EnemyRecord& e) {
  static constexpr int windows[6][2] = {{30, 59}, {90, 119}, {150, 189}, {230, 259}, {290, 319}, {350, 389}};
  for (const auto& w : windows) {
    if (e.patternPhase >= w[0] && e.patternPhase <= w[1]) {
      // Example: phase 45 in window {30, 59} gives 9 + 15 / 4 = 12. Phase 59 would give 16 and is
      // capped at 12.
      const int frame = 9 + (e.patternPhase - w[0]) / 4;
      e.header.animFrame = frame > 12 ? 12 : frame;
      // Outside every window the frame is left unchanged.
      return;
    }
  }
}

// Vosta's stance while it stands, by its timeline's phase.
int VostaStandingFrame(int phase) {
  static constexpr int starts[] = {44, 214, 234, 356, 374, 392};
  for (int start : starts)
    if (phase >= start && phase < start + 12) return 9 + (phase - start) / 3;
  return 0;
}

int BossAirFrame(EnemyRecord& e) {
  const int phase = e.patternPhase;
  switch (e.enemyKind) {
    case ENEMY_KIND_DORVAN:
      if (phase >= 300 && phase < 500) return 12;
      break;
    case ENEMY_KIND_FASK:
      if ((phase >= 1010 && phase <= 1099) || (phase >= 1210 && phase <= 1299)) return 17;
      break;
    case ENEMY_KIND_FALBO:
      // Before phase 300 Falbo returns here whether or not it is in the attack pose.
      if (phase < 300) return platform::fabsf(e.xSpeed) > 3.0f ? 17 : 13;
      break;
    case ENEMY_KIND_HARVEO:
      if (phase % 1000 >= 370 && phase % 1000 <= 449) return 13;
      break;
    case ENEMY_KIND_ZORP:
      // Only below a third of the gauge HP and inside phases 360 to 1499.
      if (bossGaugeHp < bossGaugeMaxHp / 3 && phase >= 360 && phase < 1500) {
        e.header.facing = 0;
        return 13;
      }
      break;
    default:
      break;
  }
  if (e.attackPoseTimer > 0) {
    // Prisk counts its attack down through frames: timer 11 gives 9, timer 8 gives 10, timer 5
    // gives 11, timer 2 gives 12.
    if (e.enemyKind == ENEMY_KIND_PRISK) return 9 + (11 - e.attackPoseTimer) / 3;
    return 16;
  }
  return 13;
}

void AnimateBoss(EnemyRecord& e) {
  ObjectHeader& h = e.header;
  // Unlike StepDue, this keeps stepping during knock-back.
  if (h.animDivisor != 0 && e.age % h.animDivisor == 0) e.animCounter += 1;
  if (Stunned(e)) {
    h.animFrame = 17;
  } else if (e.solid == 0) {
    h.animFrame = 13;
  } else if (h.airborne == 0) {
    if (e.enemyKind == ENEMY_KIND_PRISK && e.patternPhase < 400 && h.vx != 0.0f) {
      PriskWalkFrame(e);
    } else {
      h.animFrame = 1 + e.animCounter % 8;
    }
    // Standing overrides the walk frames: Vosta takes its phase stance and other bosses take 0.
    // The attack pose on the next line beats both with frame 15.
    if (h.vx == 0.0f) h.animFrame = e.enemyKind == ENEMY_KIND_VOSTA ? VostaStandingFrame(e.patternPhase) : 0;
    if (e.attackPoseTimer > 0) h.animFrame = 15;
  } else {
    h.animFrame = BossAirFrame(e);
  }

  // A defeated Sempra's body, which the stage checks below treat specially.
  const bool body = e.aiClass == AI_CLASS_DEFEATED_BODY && e.enemyKind == ENEMY_KIND_SEMPRA;
  // The leaping body of stage 1991 shows its own frames.
  if (!(body && currentStage == 1991 && e.age >= 40) && e.forcedFrame != 0) h.animFrame = e.forcedFrame;
  if (body && currentStage == 2001 && e.age >= 70) {
    // On the ground the fallen body alternates 17 and 18 every 10 ages.
    if (h.airborne == 0) h.animFrame = 17 + (e.age % 20 >= 10 ? 1 : 0);
    // The players turn toward the fallen last boss.
    for (PlayerRecord& p : players) p.header.facing = h.x > p.header.x ? 1 : 0;
  }
  // The entrance runs last, so its frames win while the boss's aiClass is below
  // AI_CLASS_DEFEATED_BODY.
  if (e.aiClass < AI_CLASS_DEFEATED_BODY) RunEntrance(e);
}

void Animate(EnemyRecord& e) {
  ObjectHeader& h = e.header;
  const EnemyKindRow* row = FindEnemyKind(e.enemyKind);
  // A kind with no row counts as ANIMATION_PLAIN and leaves its frame untouched.
  switch (row != nullptr ? row->animation : ANIMATION_PLAIN) {
    case ANIMATION_ICE:
      if (e.age % 2 == 0 && e.knockBackTimer == 0) {
        e.animCounter += 1;
        // Steps every second age unless knocked back, and shows frame 1 on every sixth step
        // (counter 6, 12, and so on).
        h.animFrame = e.animCounter % 6 == 0 ? 1 : 0;
      }
      break;
    case ANIMATION_PENDULUM:
      e.animCounter = 0;
      h.animFrame = 0;
      break;
    case ANIMATION_FUZZBALL:
      if (StepDue(e)) {
        e.animCounter += 1;
        h.animFrame = e.animCounter % 4;
      }
      break;
    case ANIMATION_FAIRY:
      AnimateFairy(e);
      break;
    case ANIMATION_CHARACTER:
      AnimateCharacter(e);
      break;
    case ANIMATION_DOOR:
      if (e.attackPoseTimer > 0) {
        // Opens one frame per pass up to 7 while the attack pose lasts, then closes one frame per
        // pass back to 0. Several passes in one draw move it several frames.
        if (h.animFrame < 7) h.animFrame += 1;
      } else if (h.animFrame > 0) {
        h.animFrame -= 1;
      }
      break;
    case ANIMATION_TRODAN:
      // On a step tick only the counter advances. The frame catches up on the next non-step tick.
      if (StepDue(e)) {
        e.animCounter += 1;
      } else {
        h.animFrame = h.airborne != 0 ? 4 : e.animCounter % 4;
      }
      break;
    case ANIMATION_SMALL_CHARACTER:
      AnimateSmallCharacter(e);
      break;
    case ANIMATION_FOUR_STEP:
      Step(e);
      h.animFrame = e.animCounter % 4;
      break;
    case ANIMATION_STILL:
    case ANIMATION_SPINNING:
      // The counter grows by the divisor on each pass that is not knocked back. NEEDLE_BALL uses
      // this counter as its rotation angle, so the divisor sets its spin rate.
      if (e.knockBackTimer == 0) e.animCounter += h.animDivisor;
      h.animFrame = e.enemyKind == ENEMY_KIND_ELVO && h.animDivisor == 7 ? 1 : 0;
      break;
    case ANIMATION_BOSS:
      AnimateBoss(e);
      break;
    case ANIMATION_PLAIN:
      break;
  }
}

// ---- the sprite --------------------------------------------------------------

bool TargetIsRight(const EnemyRecord& e) {
  // A targetPlayer of 1 picks player 1, and any other value picks player 0. Equal x counts as not
  // right.
  return players[e.targetPlayer == 1 ? 1 : 0].header.x > e.header.x;
}

bool IsIce(const EnemyRecord& e) {
  return e.enemyKind == ENEMY_KIND_ICE_BLOCK_A || e.enemyKind == ENEMY_KIND_ICE_BLOCK_B;
}

// A large sprite is drawn 4 px above its centred place.
void DrawFacing(EnemyRecord& e, bool right) {
  // Stores the facing so that a later knock-back draw keeps it.
  ObjectHeader& h = e.header;
  h.facing = right ? 1 : 0;
  if (h.drawH == 128) {
    if (right) {
      DrawObjectOffset(h, 0, -4);
    } else {
      // The last boss's lunge frames sit 30 px further left when mirrored.
      const bool lunge = e.enemyKind == ENEMY_KIND_SEMPRA && h.animFrame >= 9 && h.animFrame <= 12;
      // The existing comment applies: Sempra frames 9 to 12 shift 30 px left, only when mirrored.
      DrawObjectFlippedOffset(h, lunge ? -30 : 0, -4);
    }
  } else if (right) {
    DrawObject(h);
  } else {
    DrawObjectFlipped(h);
  }
}

// Knocked back, an enemy keeps the facing it had.
void DrawKnockedBack(EnemyRecord& e) {
  const ObjectHeader& h = e.header;
  if (h.drawH == 128) {
    // Ulvan's frame 6 shifts 32 px toward its facing.
    const int d = e.enemyKind == ENEMY_KIND_ULVAN && h.animFrame == 6 ? 32 : 0;
    if (h.facing == 1) {
      DrawObjectOffset(h, d, -4);
    } else {
      DrawObjectFlippedOffset(h, -d, -4);
    }
  } else if (IsIce(e) || h.facing == 1) {
    DrawObject(h);
  } else {
    DrawObjectFlipped(h);
  }
}

// Special kinds draw first and return. After them, knock-back keeps the old facing, a nonzero vx
// sets the facing by its sign, and a still enemy faces its target.
void DrawSprite(EnemyRecord& e) {
  ObjectHeader& h = e.header;
  switch (e.enemyKind) {
    case ENEMY_KIND_NEEDLE_BALL:
      DrawObjectRotated(h, static_cast<float>(e.animCounter), 1.0f);
      return;
    case ENEMY_KIND_PENDULUM: {
      // A 512-px chain swinging about a point 232 px above the record.
      float angle = platform::sinf(static_cast<float>(e.age) * e.wavePhaseSpeed) * 31.0f;
      // A divisor of 1 mirrors the swing.
      if (h.animDivisor == 1) angle = -angle;
      DrawObjectRotatedOffset(h, angle, 1.0f, 27, -232);
      return;
    }
    case ENEMY_KIND_DOOR_LOOK:
      // The door's back is drawn 64 px left of and above the record, then the door, turned toward
      // the target, is drawn over it.
      DrawGraph(TruncToInt(h.x - cameraX - 64.0f), TruncToInt(h.y - 64.0f), sheetDoorback[0], 1);
      h.facing = TargetIsRight(e) ? 1 : 0;
      DrawObject(h);
      return;
    default:
      break;
  }
  if (e.knockBackTimer != 0) {
    DrawKnockedBack(e);
    return;
  }
  if (h.vx > 0.0f) {
    DrawFacing(e, true);
  } else if (h.vx < 0.0f) {
    DrawFacing(e, false);
  } else if (h.drawH != 128 && IsIce(e)) {
    DrawObject(h);   // ice does not turn
  } else {
    DrawFacing(e, TargetIsRight(e));
  }
}

// Stages 160 to 168 inclusive.
bool BlueLitStage() { return currentStage >= 160 && currentStage <= 168; }

// At 16 or more the pass is skipped entirely, including its animation step.
void DrawFadingPass(EnemyRecord& e) {
  if (e.fadeTimer >= FADE_FRAMES) return;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255 - 16 * e.fadeTimer);
  DrawEnemyFrame(e);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

// Up to three passes, each of which animates: the base, an additive hit flash, and a subtractive
// knock-back tint. During a fade only the faded pass draws, and hitFlash and knockBackTimer do not
// count down.
void DrawEnemy(EnemyRecord& e) {
  const int8_t state = e.header.state;
  // A vanished enemy counts fadeTimer up to 16, fading out.
  if (state == ENEMY_STATE_VANISHED) {
    if (e.fadeTimer < FADE_FRAMES) e.fadeTimer += 1;
    DrawFadingPass(e);
    return;
  }
  // An active enemy with fadeTimer left counts it down, fading back in.
  if (state == ENEMY_STATE_ACTIVE && e.fadeTimer > 0) {
    e.fadeTimer -= 1;
    DrawFadingPass(e);
    return;
  }
  DrawEnemyFrame(e);
  if (e.hitFlash > 0) {
    // On blue-lit stages the additive flash is tinted blue, and the tint is reset after the pass.
    if (BlueLitStage()) SetDrawBright(77, 111, 255);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    DrawEnemyFrame(e);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    if (BlueLitStage()) SetDrawBright(255, 255, 255);
    e.hitFlash -= 1;
  }
  if (e.knockBackTimer > 0) {
    if (e.stunned != 0) {
      // The tint is red when stunned and cyan otherwise.
      SetDrawBright(255, 77, 77);
    } else {
      SetDrawBright(0, 255, 255);
    }
    const int q = e.knockBackTimer % 8;
    // The level pulses over 8 frames: 0, 32, 64, 96, 128, 96, 64, 32.
    const int level = q < 4 ? 32 * q : 32 * (8 - q);
    // Example: timer 10 not stunned gives q 2, level 64 and strength 10 / 10 x 64 = 64. With
    // stunned 1 it gives 23 / 10 x 64 = 147.2, truncated to 147.
    const float strength = static_cast<float>(e.knockBackTimer + 13 * e.stunned) / 10.0f * static_cast<float>(level);
    SetDrawBlendMode(DX_BLENDMODE_SUB, TruncToInt(strength));
    DrawEnemyFrame(e);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    // The timer counts down after the tinted pass, so a timer of 1 still draws one last tint.
    e.knockBackTimer -= 1;
  }
}

// Each call advances the animation counters and timers before drawing, so calling it twice in one
// frame animates twice.
void DrawEnemyFrame(EnemyRecord& e) {
  Animate(e);
  DrawSprite(e);
}

void DrawDebugBodyBox(const ObjectHeader& body) {
  // Draws only while debugOverlay is set.
  if (debugOverlay == 0) return;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 177);
  // The hit box in screen space: x is shifted by cameraX, y is not. It is drawn filled in white at
  // alpha 177.
  DrawBox(TruncToInt(body.x - body.hitW / 2.0f - cameraX), TruncToInt(body.y - body.hitH / 2.0f),
          TruncToInt(body.x + body.hitW / 2.0f - cameraX), TruncToInt(body.y + body.hitH / 2.0f),
          GetColor(255, 255, 255), 1);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}
