/*
 * Works out and applies the damage a player takes in the contact pass. DamageFactorOf multiplies a
 * difficulty factor by a stage factor. Each hurt routine finds its source: lasers by distance to a
 * line, other bullets and stage objects by the touch box, enemies by the contact box. It scales
 * the source's damage and hands the amount to HitMember, which sets the invulnerable timer that
 * every hurt routine checks first. EndContactPass runs after them to clamp the member's values and
 * start a death, or a return to the respawn point while invulnerablePlayers is set.
 */
#include "player/player_damage.h"

#include "platform/crt.h"
#include "platform/kit.h"
#include "player/contact_boxes.h"
#include "player/player_death.h"
#include "save/run_state.h"
#include "world/enemy_bullet_record.h"
#include "world/enemy_record.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/stage_object_record.h"

namespace {

// One factor per difficulty, lowest first, multiplied by the stage factor: difficulty 2 in stage
// 700 gives 1.6 x 1.35 = 2.16.
constexpr float DIFFICULTY_FACTORS[4] = {0.7f, 1.2f, 1.6f, 2.0f};

// Stage ranges from 430 on and their factors, the first matching row wins;
// below 430 and from 2210 on the factor is 1.
struct StageFactorRow {
  int first;
  int last;
  float factor;
};
// The single-stage rows come before the ranges that contain them, so stage 550 finds 100 before
// the 430..679 row's 1.2; reordering the table changes which factor applies.
constexpr StageFactorRow STAGE_FACTORS[] = {
    {550, 550, 100.0f}, {590, 590, 100.0f}, {840, 840, 100.0f},
    {430, 679, 1.2f},   {680, 929, 1.35f},  {930, 1049, 2.4f},  {1050, 1299, 1.5f},
    {1300, 1399, 1.7f}, {1400, 1499, 1.9f}, {1500, 1649, 1.8f}, {1650, 1899, 1.9f},
    {1900, 2009, 2.1f}, {2010, 2209, 2.2f},
};

constexpr int LASER_FIRST = 34700;
constexpr int LASER_LAST = 34799;
bool IsLaser(int shotType) { return shotType >= LASER_FIRST && shotType <= LASER_LAST; }

float StageFactor(int stage, int variantFlag) {
  // The variant boss's room is deadly; its other form is hard.
  if (stage == 1001) return variantFlag == 1 ? 100.0f : 2.6f;
  if (stage < 430) return 1.0f;
  for (const StageFactorRow& row : STAGE_FACTORS)
    if (stage >= row.first && stage <= row.last) return row.factor;
  return 1.0f;
}

void PlaySound(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1); }

}  // namespace

float DamageFactorOf(int difficulty, int stage, int variantFlag) {
  // A difficulty outside 0..3 (a damaged save) counts as the easiest.
  const float d = difficulty >= 0 && difficulty < 4 ? DIFFICULTY_FACTORS[difficulty] : DIFFICULTY_FACTORS[0];
  return d * StageFactor(stage, variantFlag);
}

int CircleTouchesSegment(float ax, float ay, float bx, float by, float px, float py, float r) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float qx = px - ax;
  const float qy = py - ay;
  // When P projects onto A or behind it, the nearest point is A itself, so the test is the plain
  // distance to A. A zero-length AB also lands here, which keeps the division below from seeing
  // zero.
  if (qx * dx + qy * dy <= 0.0f) return qx * qx + qy * qy <= r * r ? 1 : 0;
  // Otherwise the distance to the line is |cross| / |AB|: for A (0,0), B (10,0), P (5,3) and r 4
  // that is 30 / 10 = 3, a touch.
  const float cross = qx * dy - qy * dx;
  return platform::fabsf(cross) / platform::sqrtf(dx * dx + dy * dy) <= r ? 1 : 0;
}

bool ScaledDamage(const PlayerRecord& player, int kind, int damage, float factor, int& amount) {
  if (kind < 0 || kind >= 8) return false;
  // damage x factor is formed first and then multiplied by the member's kind factor: damage 10,
  // factor 1.2 and a kind factor 0.5 give 12 x 0.5 = 6.
  const float scaled = static_cast<float>(damage) * factor;
  amount = TruncToInt(player.damageTakenFactors[kind] * scaled);
  return true;
}

uint8_t invulnerablePlayers = 0;

void ReturnToRespawnPoint(PlayerRecord& player) {
  ObjectHeader& h = player.header;
  h.x = player.respawnX;
  h.y = player.respawnY;
  h.fallSpeed = 0.0f;
  h.vy = 0.0f;
}

bool HitMember(PlayerRecord& player, RosterEntry& member, int amount) {
  // With invulnerablePlayers set the HP stays, but the timer and sounds below still run, so the
  // hit still blocks later hits in the same way.
  if (invulnerablePlayers == 0) member.hp -= amount;
  player.invulnerableTimer = 64;
  if (member.hp <= 0) {
    PlaySound(deadSound);
    member.hp = 0;
    return true;
  }
  PlaySound(damage0Sound);
  return false;
}

void HurtByLasers(PlayerRecord& player, RosterEntry& member, float factor) {
  if (player.invulnerableTimer != 0) return;
  const ObjectHeader& h = player.header;
  // The hit radius is a fifth of hitW + hitH: a 32 x 48 body gets 16.
  const float r = (h.hitW + h.hitH) * 0.8f * 0.25f;
  for (const EnemyBulletRecord& bullet : enemyBullets) {
    if (bullet.header.state != 1 || !IsLaser(bullet.shotType) || bullet.age < 50 || bullet.age > 117) continue;
    const float a = bullet.angleDeg * 3.14159f / 180.0f;
    // The laser reaches 412 pixels back from its head at bullet.header along angleDeg; the
    // half-line test runs from that tail through the head.
    const float tailX = bullet.header.x - platform::cosf(a) * 412.0f;
    const float tailY = bullet.header.y - platform::sinf(a) * 412.0f;
    if (CircleTouchesSegment(tailX, tailY, bullet.header.x, bullet.header.y, h.x, h.y, r) == 0) continue;
    int amount = 0;
    if (!ScaledDamage(player, bullet.damageKind, bullet.damage, factor, amount)) continue;
    // The timer this hit sets is not checked again inside the loop, so later lasers in the same
    // frame still hit until one leaves the member without HP.
    if (HitMember(player, member, amount)) return;
  }
}

void HurtByBullets(PlayerRecord& player, RosterEntry& member, float factor) {
  // A hit leaves the player invulnerable, so one hit ends the scan.
  if (player.invulnerableTimer != 0) return;
  const HitBox touch = TouchBoxOf(player);
  for (const EnemyBulletRecord& bullet : enemyBullets) {
    if (bullet.header.state == 0 || IsLaser(bullet.shotType)) continue;
    if (!HitBoxesOverlap(HitBoxOf(bullet.header), touch)) continue;
    int amount = 0;
    if (!ScaledDamage(player, bullet.damageKind, bullet.damage, factor, amount)) continue;
    HitMember(player, member, amount);
    return;
  }
}

bool HurtByStageObject(PlayerRecord& player, int memberIndex, RosterEntry& member, const StageObjectRecord& object,
                       float factor) {
  if (player.invulnerableTimer != 0) return false;
  const int kind = object.stageObjectKind;
  const bool harmless = (kind >= 33000 && kind <= 33099) || (kind >= 34000 && kind <= 34699) ||
                        IsDoorKind(kind) || (kind >= 36000 && kind <= 36099);
  const bool water = IsCurrentKind(kind) && (memberIndex == 7 || memberIndex == 12);
  if (harmless && !water) return false;
  if (!HitBoxesOverlap(HitBoxOf(object.header), TouchBoxOf(player))) return false;
  int amount = 0;
  if (water) {
    // Water is a fixed 15 scaled only by the frame factor, ignoring damageKind and
    // damageTakenFactors: factor 1.2 gives 18.
    amount = TruncToInt(15.0f * factor);
  } else if (!ScaledDamage(player, object.damageKind, object.damage, factor, amount)) {
    return false;
  }
  return HitMember(player, member, amount);
}

bool HurtByEnemy(PlayerRecord& player, RosterEntry& member, const EnemyRecord& enemy, float factor) {
  if (player.invulnerableTimer != 0 || enemy.enemyKind == ENEMY_KIND_PENDULUM) return false;
  // A contact damage that the member's kind-0 factor brings to zero or less (or to NaN) never
  // hurts, whatever the boxes.
  if (!(player.damageTakenFactors[0] * static_cast<float>(enemy.contactDamage) > 0.0f)) return false;
  const ObjectHeader& e = enemy.header;
  HitBox box = HitBoxOf(e);
  if (enemy.enemyKind == ENEMY_KIND_ICE_BLOCK_B) {
    box.left = e.x - 1.05f * e.hitW;
    box.right = e.x + 1.05f * e.hitW;
  }
  // Some poses reach further than the body.
  if (enemy.enemyKind == ENEMY_KIND_RIBBON_FAIRY && e.animFrame == 14) box.top = e.y + 0.2f * e.hitH;
  // Dorvan's frame 12 replaces the box with a band from y down to 0.4 hitH, half a hitW each side.
  // It then stretches 2.3 hitW toward the side xSpeed points to, which is the right when xSpeed is
  // 0.
  if (enemy.enemyKind == ENEMY_KIND_DORVAN && e.animFrame == 12) {
    box.left = e.x - e.hitW / 2.0f;
    box.right = e.x + e.hitW / 2.0f;
    box.top = e.y;
    box.bottom = e.y + 0.4f * e.hitH;
    if (enemy.xSpeed >= 0.0f) {
      box.right = e.x + 2.3f * e.hitW;
    } else {
      box.left = e.x - 2.3f * e.hitW;
    }
  }
  if (enemy.enemyKind == ENEMY_KIND_PRISK && e.animFrame >= 9 && e.animFrame <= 12) {
    // Prisk's frames 9 to 12 start again from the plain box, then reach 2.5 hitW ahead in the
    // direction of xSpeed.
    box = HitBoxOf(e);
    if (enemy.xSpeed >= 0.0f) {
      box.right = e.x + 2.5f * e.hitW;
    } else {
      box.left = e.x - 2.5f * e.hitW;
    }
  }
  if (enemy.enemyKind == ENEMY_KIND_SMALL_FUZZBALL) box.top = e.y - 0.8f * e.hitH;
  if (!HitBoxesOverlap(box, ContactBoxOf(player))) return false;
  const float scaled = static_cast<float>(enemy.contactDamage) * factor;
  return HitMember(player, member, TruncToInt(scaled * player.damageTakenFactors[0]));
}

void EndContactPass(PlayerRecord& player, RosterEntry& member) {
  // Clamping here also catches HP and gauges changed outside HitMember, such as the off-view drain
  // in DrawPlayer.
  if (member.hp <= 0) member.hp = 0;
  if (member.hp > member.maxHp) member.hp = member.maxHp;
  const float gaugeMax = static_cast<float>(member.gaugeMax);
  if (member.gauge <= 0.0f) {
    member.gauge = 0.0f;
  } else if (member.gauge > gaugeMax) {
    member.gauge = gaugeMax;
  }
  if (member.subGauge > gaugeMax) member.subGauge = gaugeMax;

  // Only off stairs (stairMode 0) does being below BELOW_ROOM_Y count as falling out of the room.
  if (player.stairMode == 0 && player.header.y > BELOW_ROOM_Y) {
    if (invulnerablePlayers != 0) {
      ReturnToRespawnPoint(player);
    } else {
      PlaySound(deadSound);
      StartPlayerDeath(player);
    }
  }
  // Both checks can fire in one pass; a second StartPlayerDeath only writes the same timer and
  // flags again.
  if (member.hp < 1) {
    if (invulnerablePlayers != 0) {
      // What takes HP without a hit (a deadly cell, a crusher, the drain out
      // of view) does not end a measuring run either.
      member.hp = member.maxHp;
      ReturnToRespawnPoint(player);
    } else {
      StartPlayerDeath(player);
    }
  }
}
