#include "enemy/enemy_damage.h"

#include "enemy/enemies.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/firing.h"
#include "player/player_attack.h"
#include "save/run_state.h"
#include "world/effects.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

float followUpShotStates[FOLLOW_UP_FAMILIES] = {};

namespace {

constexpr int SPRING_SOUND = 5;
constexpr int BUMP_SOUND_FRAMES = 5;
constexpr int SPRING_BOUNCE_TIMER = 16;
constexpr int SPRING_REBOUNCE_AFTER = 11;
constexpr int KNOCK_BACK_FRAMES = 21;
constexpr int KNOCK_BACK_READY_AT = 10;
constexpr int MEMBER_NINE = 9;
constexpr int HIT_FLASH_FRAMES = 2;
constexpr float SIDE_SPRING_PUSH = 12.0f;
constexpr float PUSH_DECAY = 0.5f;

void Play(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1); }

bool InRange(int value, int first, int last) { return value >= first && value <= last; }

HitBox Shifted(HitBox box, float dx) { return {box.left + dx, box.top, box.right + dx, box.bottom}; }

// A spring bounced: its animation restarts unless it is still early in the
// last one, with the spring sound at most every five frames.
void BumpSpring(EnemyRecord& enemy, StageObjectRecord& spring) {
  if (spring.motionMode > SPRING_REBOUNCE_AFTER) return;
  spring.motionMode = SPRING_BOUNCE_TIMER;
  if (enemy.bumpSoundCooldown < 1) {
    Play(stageSounds[SPRING_SOUND]);
    enemy.bumpSoundCooldown = BUMP_SOUND_FRAMES;
  }
}

void ApplySpring(EnemyRecord& enemy, StageObjectRecord& spring) {
  const ObjectHeader& e = enemy.header;
  const HitBox springBox = HitBoxOf(spring.header);
  const int kind = spring.stageObjectKind;
  // The enemy's box narrowed to a fifth of its height above and below its centre.
  const HitBox body = {e.x - e.hitW / 2.0f, e.y - 0.2f * e.hitH, e.x + e.hitW / 2.0f, e.y + 0.2f * e.hitH};
  if (HitBoxesOverlap(springBox, body) && e.airborne != 0) {
    if (kind == 33000 && enemy.ySpeed > 0.0f) {
      BumpSpring(enemy, spring);
      enemy.ySpeed = enemy.ySpeed <= 4.0f ? -10.0f : enemy.ySpeed - 4.0f;
    } else if (kind == 33001 && enemy.ySpeed < 0.0f) {
      BumpSpring(enemy, spring);
      enemy.ySpeed = enemy.ySpeed >= -4.0f ? 6.0f : enemy.ySpeed + 4.0f;
    }
  }
  if (kind == 33002 && HitBoxesOverlap(springBox, Shifted(body, SIDE_SPRING_PUSH))) {
    BumpSpring(enemy, spring);
    enemy.sidewaysPush = SIDE_SPRING_PUSH;
  }
  if (kind == 33003 && HitBoxesOverlap(springBox, Shifted(body, -SIDE_SPRING_PUSH))) {
    BumpSpring(enemy, spring);
    enemy.sidewaysPush = -SIDE_SPRING_PUSH;
  }
}

void ApplyStageObjects(EnemyRecord& enemy) {
  ObjectHeader& e = enemy.header;
  for (StageObjectRecord* object : enemy.stageObjectRefs) {
    if (object == nullptr || object->header.state == 0) continue;
    const int kind = object->stageObjectKind;
    if (IsWindKind(kind)) {
      // Only the plain updraft lifts, and only bodies that fall.
      if (kind == 34500 && enemy.solid != 0 && HitBoxesOverlap(HitBoxOf(object->header), HitBoxOf(e))) {
        if (e.airborne == 0) e.airborne = 1;
        enemy.ySpeed -= object->angleDeg / 1.4f;
      }
    } else if (IsSpringKind(kind) && kind <= 33003) {
      ApplySpring(enemy, *object);
    }
  }
}

// The follow-up shot a non-piercing shot of some families releases where it
// hit, fired by player slot 1 into its shot ring.
void FireFollowUp(EnemyRecord& enemy, const ShotRecord& shot) {
  const int type = shot.shotType;
  int family = -1;
  int newType = 0, damage = 0, kind = 1, pierce = 22, sound = -1;
  if (InRange(type, 28800, 28899)) {
    family = 0;
    const int r = platform::rand() % 100;
    if (r < 25) {
      newType = 28900;
      damage = 12;
      pierce = 23;
      sound = 40;
    } else {
      const int r2 = platform::rand() % 100;
      if (r2 < 72) {
        newType = 29100;
        damage = 18;
        sound = 26;
      } else {
        newType = 29200;
        damage = 20;
        sound = 39;
      }
    }
  } else if (InRange(type, 22000, 22099)) {
    family = 1;
    newType = 22100;
    damage = 14;
    sound = 26;
  } else if (InRange(type, 26200, 26299)) {
    family = 2;
    newType = 22100;
    damage = 10;
    sound = 28;
  } else if (InRange(type, 22800, 22899)) {
    family = 3;
    newType = 23000;
    damage = 8;
    kind = 2;
    sound = 28;
  } else if (InRange(type, 23200, 23299)) {
    family = 4;
    newType = 23300;
    // Formed in double precision as the game does: 28 x 1.2 gives 33.
    damage = TruncToInt(28.0 * static_cast<double>(playerDamageScale));
    kind = 2;
    sound = 28;
  }
  if (family < 0 || enemy.playerRefs[0] == nullptr) return;
  Play(shotSounds[sound]);
  float* state = &followUpShotStates[family];
  FireShots(state, state, *enemy.playerRefs[0], shot.header.x, shot.header.y, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
            0.0f, 0.0f, 0.0f, 60, newType, damage, kind, pierce, 0, 0, 0.0f, 0.0f);
}

// Defeated bodies and pendulums let every shot through.
bool ShotsPassThrough(const EnemyRecord& enemy) {
  return enemy.aiClass >= AI_CLASS_DEFEATED_BODY || enemy.enemyKind == ENEMY_KIND_PENDULUM;
}

// Tests one shot; true when the shot loop ends here (the enemy fell). The
// cheap test of a free slot comes first: most of the references are free.
bool HitByShot(EnemyRecord& enemy, ShotRecord& shot) {
  ObjectHeader& e = enemy.header;
  ObjectHeader& s = shot.header;
  if (s.state == 0) return false;
  const int p = shot.pierceRule % 10;
  if (p != 0 && enemy.age % p != 0) return false;
  if (shot.pierceRule / 10 == 10 && platform::fabsf(s.vx) <= 0.2f) return false;
  if (!HitBoxesOverlap(HitBoxOf(s), HitBoxOf(e))) return false;
  // A kind outside the eight multipliers is no shot an enemy can feel.
  if (shot.kind < 0 || shot.kind > 7) return false;

  // Formed in double precision: 0.7 x 20 is 13, not 14.
  const int d = TruncToInt(static_cast<double>(enemy.damageMultipliers[shot.kind]) * static_cast<double>(shot.damage));
  enemy.hp -= d;
  if (d > 0) enemy.hitFlash = HIT_FLASH_FRAMES;

  if (shot.kind == 0 && enemy.damageMultipliers[0] > 0.0f && enemy.knockBackTimer <= KNOCK_BACK_READY_AT) {
    enemy.knockBackTimer = KNOCK_BACK_FRAMES;
    enemy.knockBackSpeed = s.vx > 0.0f ? 3.0f : -3.0f;
    SpawnShotImpactSpark(e, s);
    if (enemy.hp > 0) PlayShotImpactSound();
  }

  if (p != 0) {
    enemy.hitThisFrame = 1;
  } else {
    FireFollowUp(enemy, shot);
    if (InRange(shot.shotType, 22200, 22299) || InRange(shot.shotType, 20300, 20399)) {
      // These stay and stop where they hit: the next motion step gives them no
      // horizontal speed.
      shot.offX = -(platform::cosf(shot.angleDeg * 3.14159f / 180.0f) * s.speed);
    } else {
      s.state = 0;
    }
  }

  SpawnEffectEx(s.x, s.y, shot.angleDeg, 1.0f, sheetMuzzle, s.speed * 0.2f + 2.0f, s.speed * 0.022f + 0.25f, 1,
                shot.kind, shot.shotType);

  if (enemy.hp <= 0) {
    Play(bomb0Sound);
  } else if (d <= 0) {
    Play(shield0Sound);
  } else if (shot.kind != 0 || enemy.damageMultipliers[0] <= 0.0f) {
    Play(shothit0Sound);
  }

  if (enemy.hp > 0) return false;
  if (InRange(shot.shotType, 24200, 24599)) {
    RosterEntry& nine = roster[MEMBER_NINE];
    nine.hp += TruncToInt(characterMultipliers[MEMBER_NINE]);
    if (nine.hp > nine.maxHp) nine.hp = nine.maxHp;
  }
  DefeatEnemy(enemy, 0);
  return true;
}

}  // namespace

void SpawnShotImpactSpark(const ObjectHeader& body, const ObjectHeader& shot) {
  const float angle = static_cast<float>(platform::rand() % 90 - 135);
  SpawnEffect((shot.x + body.x) / 2.0f, shot.y, angle, 1.3f, sheetAttackz, 0.0f, 0.0f, 3);
}

void PlayShotImpactSound() {
  constexpr int IMPACT_SOUND = 2;   // hitSounds: the file hit2
  Play(hitSounds[IMPACT_SOUND]);
}

void ResolveEnemyCollisions(EnemyRecord& enemy) {
  enemy.hitThisFrame = 0;
  if (enemy.bumpSoundCooldown > 0) enemy.bumpSoundCooldown -= 1;
  if (platform::fabsf(enemy.sidewaysPush) <= PUSH_DECAY) {
    enemy.sidewaysPush = 0.0f;
  } else {
    enemy.sidewaysPush += enemy.sidewaysPush > 0.0f ? -PUSH_DECAY : PUSH_DECAY;
  }
  ApplyStageObjects(enemy);
  if (!ShotsPassThrough(enemy)) {
    for (ShotRecord* shot : enemy.shotRefs) {
      if (enemy.hitThisFrame != 0) break;
      if (shot == nullptr) continue;
      if (HitByShot(enemy, *shot)) break;
    }
  }
  if (enemy.hp <= 0 && enemy.header.state == ENEMY_STATE_ACTIVE) DefeatEnemy(enemy, 1);
}
