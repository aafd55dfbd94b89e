/*
 * Resolves what a player's contact with enemies and stage objects does, apart from the damage the
 * player takes. StrikeEnemy and StrikeStageObject build a target box, test it against the swing's
 * box from MeleeBoxOf, and pass hits on to Swing, RisingStrike, StrikeDoor or StrikeSwitch.
 * MeetDefeatedBody handles a boss's body by ending a practice, warping to a refill room or
 * collecting the body so its member joins. Hits write straight into the target's record (hp,
 * knockBackTimer, stunned, door and switch fields) and into globals such as roster, switchStates,
 * beltsReversed, screenState and the stage flags. knockBackTimer and switchCooldown are set to 21,
 * and a hit lands only at 10 or below, so one swing that overlaps for several frames counts once;
 * this file only sets and tests those timers.
 */
#include "player/player_melee.h"

#include "common/frame.h"
#include "common/input_words.h"
#include "common/run_values.h"
#include "common/screen.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/contact_boxes.h"
#include "player/player_control.h"
#include "save/records.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/enemy_record.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/stage_object_record.h"

namespace {

// Values that WarpsToRefillRoom tests. The room entered is FIRST_REFILL_ROOM plus the body's hp
// minus FIRST_REFILL_HP, so a body with 1101 hp leads to room 174.
constexpr int WARP_STAGE = 172;
constexpr int AI_CLASS_REFILL_WARP = 51;
constexpr int FIRST_REFILL_HP = 1100;
constexpr int FIRST_REFILL_ROOM = 173;

// DX_PLAYTYPE_BACK returns at once while the sound plays, and the final 1 starts it from its
// beginning even when it is already playing.
void PlaySound(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1); }

// Hit kind 2 is the heavy hit. It picks the heavy spark, and it is the only kind that breaks a
// guard at once.
bool IsHeavy(const PlayerRecord& player) { return player.meleeHitKind == 2; }

// The member's own hit sound; a hit kind outside 0..2 plays nothing.
void PlayHitSound(const PlayerRecord& player) {
  if (player.meleeHitKind >= 0 && player.meleeHitKind < HIT_SOUND_COUNT) PlaySound(hitSounds[player.meleeHitKind]);
}

// Airborne outranks probeAlt, so a crouch flag in the air still gives stance 2. The result indexes
// the attackBox arrays the same way MeleeBoxOf does.
int StanceOf(const PlayerRecord& player) {
  if (player.header.airborne == 1) return 2;
  return player.header.probeAlt == 1 ? 1 : 0;
}

// Sparks sit between the standing box's centre and the target, whatever
// the stance.
void SparkPosition(const PlayerRecord& player, const ObjectHeader& target, float& sx, float& sy) {
  const ObjectHeader& h = player.header;
  // The stance-0 reach is the mean of far and near. With x 100 facing right, far 40, near 10 and
  // target x 200, reach is 25, front0 is 125 and sx is (125 + 400) / 3 = 175, a third of the way
  // from front0 to the target; sy is the midpoint between the box's vertical centre and the
  // target's y.
  const float reach = (player.attackBoxFar[0] + player.attackBoxNear[0]) / 2.0f;
  const float front0 = h.facing == 1 ? h.x + reach : h.x - reach;
  sx = (front0 + 2.0f * target.x) / 3.0f;
  sy = ((h.y + (player.attackBoxTop[0] + player.attackBoxBottom[0]) / 2.0f) + target.y) / 2.0f;
}

void Spark(const PlayerRecord& player, const ObjectHeader& target, float angle, float scale, int* sheet, int kind) {
  float sx = 0.0f;
  float sy = 0.0f;
  SparkPosition(player, target, sx, sy);
  SpawnEffect(sx, sy, angle, scale, sheet, 0.0f, 0.0f, kind);
}

void HeavySpark(const PlayerRecord& player, const ObjectHeader& target) {
  // roll runs 0..89, so the spark angle is -160..-71 when facing right and -110..-21 otherwise.
  const int roll = platform::rand() % 90;
  const float angle = static_cast<float>(player.header.facing == 1 ? roll - 160 : roll - 110);
  Spark(player, target, angle, 1.9f, sheetAttackz, 3);
}

void LightSpark(const PlayerRecord& player, const ObjectHeader& target) {
  // Light and blocked sparks take an angle of 0..5 whichever way the player faces.
  Spark(player, target, static_cast<float>(platform::rand() % 6), 1.4f, sheetAttack, 2);
}

void BlockedSpark(const PlayerRecord& player, const ObjectHeader& target) {
  Spark(player, target, static_cast<float>(platform::rand() % 6), 1.4f, sheetBlocking, 8);
}

void SwingSpark(const PlayerRecord& player, const ObjectHeader& target) {
  if (IsHeavy(player)) {
    HeavySpark(player, target);
  } else {
    LightSpark(player, target);
  }
}

// The roster member a boss's kind stands for, or -1 (kind 223 and every
// other kind).
int MemberOfBossKind(int kind) {
  // For example, 215 maps to member 15, 30 maps to member 3, and 223 maps to -1. The caller also
  // checks the result against ROSTER_SIZE.
  if (kind >= 210 && kind <= 224 && kind != 223) return kind - 200;
  if (kind >= 29 && kind <= 36) return kind - 27;
  return -1;
}

bool IsFinalStage(int stage) { return stage == 1991 || stage == 1992 || stage == 2001 || stage == 2002; }

void CollectBody(EnemyRecord& body) {
  // This body returns before anything changes, so it stays in place and is met again on later
  // frames.
  if (body.enemyKind == ENEMY_KIND_DWESKA && bossVariantFlag == 0) return;
  const int member = MemberOfBossKind(body.enemyKind);
  // The roster is changed, and messageMember set, before SaveBossData. The sound, stage flag and
  // screen change follow even when the kind names no member.
  if (member >= 0 && member < ROSTER_SIZE) {
    RosterEntry& r = roster[member];
    r.joined = 1;
    ReviveMember(r);
    messageMember = member;
    memberUnlocked[member] = 1;
    SaveBossData();
  }
  PlaySound(nakamaSound);
  // The flag is written only while currentStage indexes inside stageBossBeaten.
  if (currentStage >= 0 && currentStage < FLAGGED_STAGE_COUNT) stageBossBeaten[currentStage] = 1;
  OpenLeftEdge();
  OpenRightEdge();
  screenState = SCREEN_MESSAGE;
  screenTimer = 0;
  // Clearing the state comes last, after the message screen is set up with its timer at 0.
  body.header.state = 0;
}

void StrikeDoor(PlayerRecord& player, StageObjectRecord& door) {
  // doorFlash is set to 20 on every hit, and a hit counts only once it has dropped to 0 or below.
  // A door with doorHitsToOpen 2 flashes twice, then opens on the third hit, as long as bossRoom
  // is 0 and the stage-301 rule allows it.
  if (door.header.state == DOOR_CLOSED && door.doorFlash <= 0) {
    if (door.doorHitsToOpen > 0) {
      door.doorHitsToOpen -= 1;
      door.doorFlash = 20;
      PlayHitSound(player);
    } else if (bossRoom == 0 && (currentStage != 301 || roster[4].joined == 1)) {
      // Stage 301's door stays shut until member 4 has joined.
      door.doorCounter = 0;
      door.header.state = DOOR_OPENING;
      PlaySound(stageSounds[10]);
    }
  } else if (door.header.state == DOOR_SEALED) {
    door.doorCounter = 0;
    door.header.state = DOOR_CLOSED;
    door.doorFlash = 20;
    PlaySound(stageSounds[12]);
  }
}

void StrikeSwitch(PlayerRecord& player, StageObjectRecord& ring) {
  // A switch set to 21 ignores further hits until its cooldown falls to 10, so one swing toggles
  // it once.
  if (ring.switchCooldown > 10) return;
  ring.switchCooldown = 21;
  SwingSpark(player, ring.header);
  // Kinds 34600..34619 give k 0..19. k 10..19 drive the belts, with k % 10 as the last setting; k
  // 0..9 flip switchStates[k] when it lies inside the array.
  const int k = ring.stageObjectKind % 100;
  if (k >= 10 && k <= 19) {
    // 34611 toggles the belts, 34612 cycles them through three settings.
    beltsReversed += 1;
    if (beltsReversed > k % 10) beltsReversed = 0;
  } else if (k >= 0 && k < SWITCH_STATE_COUNT) {
    switchStates[k] = switchStates[k] == 0 ? 1 : 0;
  }
  PlayHitSound(player);
  PlaySound(stageSounds[8]);
}

void RisingStrike(PlayerRecord& player, EnemyRecord& enemy, const HitBox& target) {
  const ObjectHeader& h = player.header;
  // The head box is 10 wide and spans 35 to 31 above y. The strike counts only while airborne and
  // moving up (vy < 0).
  const HitBox head{h.x - 5.0f, h.y - 35.0f, h.x + 5.0f, h.y - 31.0f};
  if (h.airborne != 1 || !(h.vy < 0.0f) || !TouchesOrMeets(head, target)) return;
  // Immunity is tested before the knock-back gate, so an immune enemy clinks every fourth frame
  // even during its knock-back.
  if (enemy.damageMultipliers[0] == 0.0f) {
    if (frameCounter % 4 == 0) PlaySound(shield0Sound);
    return;
  }
  if (enemy.knockBackTimer > 10) return;
  enemy.knockBackTimer = 21;
  // The damage is fixed at 300, scaled by member 14's multiplier and the enemy's, then truncated;
  // multipliers of 1.0 and 0.5 give 150. knockBackSpeed is zeroed, so this hit does not shove the
  // enemy.
  enemy.hp -= TruncToInt(300.0f * characterMultipliers[14] * enemy.damageMultipliers[0]);
  enemy.knockBackSpeed = 0.0f;
  LightSpark(player, enemy.header);
  // The sound is chosen from hp after the damage: a hit if hp is still above 0, otherwise the bomb
  // sound.
  PlaySound(enemy.hp > 0 ? hitSounds[1] : bomb0Sound);
}

void Swing(PlayerRecord& player, int memberIndex, EnemyRecord& enemy, const HitBox& target) {
  // Only attackKind 1 swings, and the box follows the stance, unlike the fixed airborne box used
  // for stage objects.
  if (player.attackKind != 1 || !TouchesOrMeets(MeleeBoxOf(player, StanceOf(player)), target)) return;
  if (enemy.damageMultipliers[0] == 0.0f) {
    // Immune: a clink every fourth frame while the swing overlaps it.
    if (frameCounter % 4 == 0) PlaySound(shield0Sound);
    return;
  }
  // t is what is left of the last hit's knock-back timer, 21 after a full hit and 13 after a
  // guarded one.
  const int t = enemy.knockBackTimer;
  const bool guards = enemy.stunRule / 10 != 0;
  const bool heavy = IsHeavy(player);
  // A guard gives way only to a heavy hit, or to a late swing once the
  // enemy has all but recovered from the last one.
  const bool lands = (t <= 10 && (!guards || heavy)) || (t <= 1 && guards && !heavy && player.attackTimer >= 5);
  if (!lands) return;
  // A light hit on a guarding enemy stuns it for 13 instead of taking hp.
  const bool onGuard = guards && !heavy;
  // damage is worked out even when the hit is guarded, since member 16's bonus below uses it.
  const int damage = TruncToInt(static_cast<float>(player.meleeDamage) * enemy.damageMultipliers[0]);
  if (onGuard) {
    enemy.stunned = 1;
    enemy.knockBackTimer = 13;
  } else {
    enemy.stunned = 0;
    enemy.knockBackTimer = 21;
    enemy.hp -= damage;
  }
  if (memberIndex == 16) {
    const int roll = platform::rand() % 100;
    // roll is 0..99, so a multiplier of 25 gives the extra hit on 25 rolls in 100. The extra hp
    // loss applies even when the first hit was guarded.
    if (static_cast<float>(roll) < characterMultipliers[16]) {
      PlaySound(hitSounds[2]);
      enemy.hp -= damage;
      SpawnEffect(enemy.header.x, enemy.header.y, 0.0f, 1.0f, sheetAkame, 0.0f, 0.0f, 7);
    }
  }
  if (onGuard) {
    BlockedSpark(player, enemy.header);
  } else {
    enemy.knockBackSpeed = enemy.knockBackFactor * player.meleeKnockBack;
    SwingSpark(player, enemy.header);
  }
  // When the enemy survives a guarded hit, the player is frozen for 9 frames and the attack is
  // cancelled. When it falls, only the bomb sound and member 9's heal happen here.
  if (enemy.hp > 0) {
    if (onGuard) {
      player.controlFreeze = 9;
      player.attackKind = 0;
      PlaySound(stageSounds[17]);
    } else {
      PlayHitSound(player);
    }
    return;
  }
  PlaySound(bomb0Sound);
  if (memberIndex == 9) {
    RosterEntry& r = roster[9];
    // The heal is member 9's multiplier, truncated, and capped at maxHp.
    r.hp += TruncToInt(characterMultipliers[9]);
    if (r.hp > r.maxHp) r.hp = r.maxHp;
  }
}

}  // namespace

HitBox MeleeBoxOf(const PlayerRecord& player, int stance) {
  const ObjectHeader& h = player.header;
  // A stance outside 0..2 falls back to the standing box.
  const int s = stance >= 0 && stance < 3 ? stance : 0;
  HitBox box;
  if (h.facing == 1) {
    const float front = h.x + h.hitW / 2.0f;
    box.left = front + player.attackBoxNear[s];
    // Facing right, the box runs from front + near to front + far. Facing left it is mirrored:
    // with x 100, hitW 20, near 5 and far 40, front is 90 and the box spans 50..85.
    box.right = front + player.attackBoxFar[s];
  } else {
    const float front = h.x - h.hitW / 2.0f;
    box.left = front - player.attackBoxFar[s];
    box.right = front - player.attackBoxNear[s];
  }
  box.top = h.y + player.attackBoxTop[s];
  box.bottom = h.y + player.attackBoxBottom[s];
  return box;
}

namespace {

// Stage 172's warp, the only way into the refill rooms 173 to 175: a player
// standing on the ground and holding up, while nobody dies, touches a body
// of class 51 whose hit points, 1100 to 1102, name the room. It walks in as
// from the room beside, which 173 to 175 name on their left, off the stairs
// as every warp leaves a player.
bool WarpsToRefillRoom(const PlayerRecord& player, const EnemyRecord& body) {
  // Each test returns false before anything changes, so the room change and entryFlag reset happen
  // only when all tests pass.
  if (currentStage != WARP_STAGE || body.aiClass != AI_CLASS_REFILL_WARP) return false;
  if (body.hp < FIRST_REFILL_HP || body.hp > FIRST_REFILL_HP + 2) return false;
  const int p = player.playerIndex;
  if (p < 0 || p >= PLAYER_COUNT || (heldInput[p] & PAD_INPUT_UP) == 0) return false;
  if (player.header.airborne != 0 || IsAnyPlayerDown()) return false;
  if (!HitBoxesOverlap(HitBoxOf(body.header), ContactBoxOf(player))) return false;
  // For example, hp 1102 gives room 173 + 2 = 175.
  ChangeRoomFrom(player, FIRST_REFILL_ROOM + (body.hp - FIRST_REFILL_HP), ENTRY_AT_LEFT_EDGE);
  entryFlag = 0;
  return true;
}

}  // namespace

void MeetDefeatedBody(PlayerRecord& player, EnemyRecord& body) {
  // In practice the body is not collected. After 60 frames the current entry point is copied to
  // the left-room entry and the area card starts at timer 1.
  if (bossPractice == 1) {
    // The practice ends on its own; the area card records the rank.
    if (body.age < 60) return;
    leftRoomEntryX = entryX;
    leftRoomEntryY = entryY;
    entryKind = ENTRY_AT_POSITION;
    entryFlag = 0;
    entryFacing = 1;
    screenState = SCREEN_AREA_CARD;
    screenTimer = 1;
    return;
  }
  if (WarpsToRefillRoom(player, body)) return;
  const ObjectHeader& b = body.header;
  // Only the defeated-body class gets past the test below, and it uses a wide reach: with hitW 20
  // the half-width is 42 rather than 10.
  const float half = body.aiClass == AI_CLASS_DEFEATED_BODY ? 2.1f * b.hitW : b.hitW / 2.0f;
  const HitBox reach = ContactBoxOf(player);
  const bool over = b.x - half < reach.right && reach.left < b.x + half;
  // The overlap is strict, the body must be 70 frames old, and the four final stages never collect
  // a body.
  if (!over || body.age < 70 || body.aiClass != AI_CLASS_DEFEATED_BODY || IsFinalStage(currentStage)) return;
  CollectBody(body);
}

void StrikeStageObject(PlayerRecord& player, StageObjectRecord& object) {
  // Objects with state 0 and anything but a swing are ignored.
  if (object.header.state == 0 || player.attackKind != 1) return;
  const int kind = object.stageObjectKind;
  const bool door = IsDoorKind(kind);
  const bool ring = kind >= 34600 && kind <= 34619;
  if (!door && !ring) return;
  const ObjectHeader& o = object.header;
  // A door's box is 1.2 hitH tall on each side of y, 2.4 hitH in all, so a swing reaches it well
  // above and below its centre; a switch's box is its own height.
  const HitBox target = BoxAbout(o.x, o.y, o.hitW / 2.0f, door ? 1.2f * o.hitH : o.hitH / 2.0f);
  // Doors and switches answer to the airborne reach in every stance.
  if (!TouchesOrMeets(MeleeBoxOf(player, 2), target)) return;
  if (door) {
    StrikeDoor(player, object);
  } else {
    StrikeSwitch(player, object);
  }
}

void StrikeEnemy(PlayerRecord& player, int memberIndex, EnemyRecord& enemy) {
  // The pendulum kind is never struck.
  if (enemy.enemyKind == ENEMY_KIND_PENDULUM) return;
  const ObjectHeader& e = enemy.header;
  // The target reaches 0.9 hitW on each side, wider than the enemy's own hitW.
  const HitBox target = BoxAbout(e.x, e.y, 0.9f * e.hitW, e.hitH / 2.0f);
  // A rising strike that lands sets knockBackTimer to 21, so the Swing called next in the same
  // frame fails its gate and cannot hit again.
  if (memberIndex == 14) RisingStrike(player, enemy, target);
  Swing(player, memberIndex, enemy, target);
}
