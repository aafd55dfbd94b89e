/*
 * Runs one living player's contact pass against the room for the member its slot holds. Items are
 * applied and switched off, treasures add score and pop-ups, and each accepted pick-up clamps the
 * roster's maxima. A bookkeeping step decays the side push and compares the current push set by
 * the last stage-object pass to play the enter or leave sound, then clears it so this frame's
 * stage objects set it afresh. Stage objects and enemies are walked in slot order, and either walk
 * stops once a hurt check returns true.
 */
#include "player/player_contacts.h"

#include "common/input_words.h"
#include "common/run_values.h"
#include "common/screen.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/character_parameters.h"
#include "player/contact_boxes.h"
#include "player/player_damage.h"
#include "player/player_death.h"
#include "player/player_melee.h"
#include "save/run_state.h"
#include "world/effects.h"
#include "world/enemy_record.h"
#include "world/float_to_int.h"
#include "world/items.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/stage_object_record.h"

namespace {

void PlaySound(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1); }

// ---- items ---------------------------------------------------------------

void MarkTaken(int kind) {
  // Kinds without a flag row come back negative, and stages outside 0..FLAGGED_STAGE_COUNT-1 have
  // no column; both record nothing.
  const int row = PickupFlagIndex(kind);
  if (row >= 0 && currentStage >= 0 && currentStage < FLAGGED_STAGE_COUNT) stagePickupTaken[row][currentStage] = 1;
}

void FillGauges(RosterEntry& r) {
  r.gauge = static_cast<float>(r.gaugeMax);
  r.subGauge = static_cast<float>(r.gaugeMax);
}

// A capped level turns the item away, and member 13 never takes a power-up; a refused item stays
// in the room, live for a later touch.
bool Refused(const ItemRecord& item, int m) {
  const RosterEntry& r = roster[m];
  if (item.kind == ITEM_KIND_HP_UP) return r.hpLevel >= HP_LEVEL_MAX;
  if (item.kind == ITEM_KIND_GAUGE_UP) return r.gaugeLevel >= GAUGE_LEVEL_MAX;
  if (item.kind == ITEM_KIND_POWER_UP) return r.powerLevel >= POWER_LEVEL_MAX || m == 13;
  return false;
}

// The worth rises (or, high in the room, drops and comes back) from the
// treasure, one marker after it for each extend the treasure crossed.
void ShowTreasurePopUps(const ItemRecord& item) {
  const float x = item.header.x;
  const float y = item.header.y;
  // Example with lastExtendCount 2 in the lower branch: after the worth, markers go out at 22 with
  // -1.1, then at 18 with -0.9.
  if (y > 192.0f) {
    SpawnEffect(x, y - 30.0f, -90.0f, 1.0f, sheetMuzzle, 12.0f, -0.6f, 5);
    for (int n = lastExtendCount - 1; n >= 0; --n) {
      const float fn = static_cast<float>(n);
      SpawnEffect(x, y - 30.0f, -90.0f, 1.0f, sheetMuzzle, 18.0f + 4.0f * fn, -0.9f - fn / 5.0f, 6);
    }
  } else {
    SpawnEffect(x, y, -90.0f, 1.0f, sheetMuzzle, -8.0f, 0.4f, 5);
    for (int n = lastExtendCount - 1; n >= 0; --n) {
      const float fn = static_cast<float>(n);
      SpawnEffect(x, y, -90.0f, 1.0f, sheetMuzzle, -14.0f - 4.0f * fn, 0.7f + fn / 5.0f, 6);
    }
  }
}

void TakeTreasure(const ItemRecord& item) {
  PlaySound(stageSounds[9]);
  if (item.treasureSlot >= 0 && item.treasureSlot < TREASURE_SLOT_COUNT)
    treasureSlots[item.treasureSlot] = TREASURE_SLOT_TAKEN;
  AddScore(item.worth);
  // The kind minus the first treasure kind picks the counter; ApplyItem only calls this for kinds
  // inside the treasure range.
  int& count = treasureCounts[item.kind - ITEM_KIND_TREASURE_FIRST];
  count = SaturatedSum(count, 1);
  nextItemValue = item.worth;
  nextItemSlot = item.treasureSlot;
  // lastExtendCount is read after AddScore has run; it picks the extend sound and the number of
  // markers.
  if (lastExtendCount > 0) PlaySound(upitemSound);
  ShowTreasurePopUps(item);
}

// Applies one item to member m. False when the kind is none of the items'.
bool ApplyItem(const ItemRecord& item, int m) {
  RosterEntry& r = roster[m];
  // characterMultipliers[17] scales every refill below and none of the level-ups.
  const float cm17 = characterMultipliers[17];
  switch (item.kind) {
    case ITEM_KIND_SMALL_HEAL:
      PlaySound(litemSound);
      // Small heal: a tenth of max HP plus 10, times the multiplier and truncated; max 250 at
      // multiplier 1.0 gives 25 + 10 = 35.
      r.hp += TruncToInt(static_cast<float>(r.maxHp / 10 + 10) * cm17);
      return true;
    case ITEM_KIND_SMALL_GAUGE:
      PlaySound(sitemSound);
      // Integer division comes first: gaugeMax 270 gives 270/27 + 10 = 20 before the multiplier.
      r.gauge += static_cast<float>(r.gaugeMax / 27 + 10) * cm17;
      return true;
    case ITEM_KIND_BIG_HEAL:
      PlaySound(litemSound);
      MarkTaken(item.kind);
      // The tenth is truncated before doubling: max 255 gives 2 × 25 + 20 = 70.
      r.hp += TruncToInt(static_cast<float>(2 * (r.maxHp / 10) + 20) * cm17);
      return true;
    case ITEM_KIND_BIG_GAUGE:
      PlaySound(sitemSound);
      r.gauge += static_cast<float>(3 * (r.gaugeMax / 27 + 10)) * cm17;
      return true;
    case ITEM_KIND_FULL_RECOVERY:
      PlaySound(fullSound);
      MarkTaken(item.kind);
      // Full recovery reaches every roster member, not only m: each is revived, healed to max and
      // given full gauges.
      for (RosterEntry& any : roster) {
        any.down = 0;
        any.hp = any.maxHp;
        FillGauges(any);
      }
      return true;
    case ITEM_KIND_EXTRA_LIFE:
      PlaySound(upitemSound);
      MarkTaken(item.kind);
      lives = lives >= LIVES_CAP ? LIVES_CAP : lives + 1;
      return true;
    case ITEM_KIND_HP_UP:
      PlaySound(rtitemSound);
      MarkTaken(item.kind);
      hpUpCount = SaturatedSum(hpUpCount, 1);
      r.hpLevel += 1;
      // The level rises first so MaxHpOfLevels sees it, and HP is refilled to the new maximum
      // before the slots are refreshed.
      r.maxHp = MaxHpOfLevels(m);
      r.hp = r.maxHp;
      ApplyMembersToPlayers();
      return true;
    case ITEM_KIND_GAUGE_UP:
      PlaySound(rtitemSound);
      MarkTaken(item.kind);
      gaugeUpCount = SaturatedSum(gaugeUpCount, 1);
      r.gaugeLevel += 1;
      r.gaugeMax = GaugeMaxOfLevels(m);
      FillGauges(r);
      ApplyMembersToPlayers();
      return true;
    case ITEM_KIND_TEAM_HP_UP:
      PlaySound(rtitemSound);
      MarkTaken(item.kind);
      teamHpUpCount = SaturatedSum(teamHpUpCount, 1);
      for (int k = 0; k < ROSTER_SIZE; ++k) {
        // Team levels raise every member's maximum and refill it, not only the picker's.
        roster[k].teamHpLevel = SaturatedSum(roster[k].teamHpLevel, 1);
        roster[k].maxHp = MaxHpOfLevels(k);
        roster[k].hp = roster[k].maxHp;
      }
      ApplyMembersToPlayers();
      return true;
    case ITEM_KIND_TEAM_GAUGE_UP:
      PlaySound(rtitemSound);
      MarkTaken(item.kind);
      teamGaugeUpCount = SaturatedSum(teamGaugeUpCount, 1);
      for (int k = 0; k < ROSTER_SIZE; ++k) {
        roster[k].teamGaugeLevel = SaturatedSum(roster[k].teamGaugeLevel, 1);
        roster[k].gaugeMax = GaugeMaxOfLevels(k);
        FillGauges(roster[k]);
      }
      ApplyMembersToPlayers();
      return true;
    case ITEM_KIND_SMALL_SUB_GAUGE:
      PlaySound(rritemSound);
      // Gauge 200 gives (20 + 16) / 2 = 18 in integer maths before the multiplier.
      r.subGauge += static_cast<float>((r.gaugeMax / 10 + 16) / 2) * cm17;
      return true;
    case ITEM_KIND_BIG_SUB_GAUGE:
      PlaySound(rritemSound);
      MarkTaken(item.kind);
      r.subGauge += static_cast<float>(2 * (r.gaugeMax / 10) + 32) * cm17;
      return true;
    case ITEM_KIND_POWER_UP:
      PlaySound(rtitemSound);
      MarkTaken(item.kind);
      powerUpCount = SaturatedSum(powerUpCount, 1);
      r.powerLevel += 1;
      RecomputeCharacterMultipliers();
      // The gauge grows with the power of members 0 and 22, but is not refilled.
      if (m == 0 || m == 22) r.gaugeMax = GaugeMaxOfLevels(m);
      ApplyMembersToPlayers();
      return true;
    default:
      // Kinds in the treasure range go to TakeTreasure; any other kind returns false and the item
      // stays live.
      if (item.kind >= ITEM_KIND_TREASURE_FIRST && item.kind <= ITEM_KIND_TREASURE_LAST) {
        TakeTreasure(item);
        return true;
      }
      return false;
  }
}

void PickUpItems(const PlayerRecord& player, int m) {
  for (ItemRecord& item : items) {
    if (item.header.state == 0) continue;
    // Items are tested against ContactBoxOf, while the stage objects below use TouchBoxOf.
    if (!HitBoxesOverlap(HitBoxOf(item.header), ContactBoxOf(player)) || Refused(item, m)) continue;
    if (!ApplyItem(item, m)) continue;
    // Only the maxima are clamped here, over the whole roster, after each accepted item.
    for (RosterEntry& r : roster) {
      if (r.maxHp > ROSTER_STAT_CAP) r.maxHp = ROSTER_STAT_CAP;
      if (r.gaugeMax > ROSTER_STAT_CAP) r.gaugeMax = ROSTER_STAT_CAP;
    }
    // Switching the item off right away means a second player overlapping it later in the same
    // frame finds it gone.
    item.header.state = 0;
  }
}

// ---- frame bookkeeping -----------------------------------------------------

void KeepFrameBooks(PlayerRecord& player) {
  if (player.springSoundCooldown > 0) player.springSoundCooldown -= 1;
  // The side push decays by 0.5 a frame toward 0: a push of 12 reaches 0 on the 24th call.
  if (player.sidePush >= -0.5f && player.sidePush <= 0.5f) {
    player.sidePush = 0.0f;
  } else {
    player.sidePush += player.sidePush > 0.0f ? -0.5f : 0.5f;
  }
  player.wasInCurrent = player.inCurrent;
  // inCurrent reflects the push left by the previous stage-object pass; a change plays the enter
  // or leave sound and a splash whose look follows currentLook.
  player.inCurrent = player.currentPushX != 0.0f || player.currentPushY != 0.0f ? 1 : 0;
  if (player.inCurrent != player.wasInCurrent) {
    PlaySound(player.inCurrent == 1 ? stageSounds[7] : stageSounds[6]);
    const bool clear = player.currentLook == 0;
    SpawnEffectEx(player.header.x, player.header.y, -90.0f, 1.0f, sheetMuzzle, 3.2f, -0.632f, 1, clear ? 3 : 2,
                  clear ? 22900 : 22800);
  }
  // Cleared every frame, so a current only pushes while TouchCurrent keeps setting it.
  player.currentPushX = 0.0f;
  player.currentPushY = 0.0f;
}

// ---- stage objects ------------------------------------------------------------

HitBox Widened(HitBox box, float by) {
  box.left -= by;
  box.right += by;
  return box;
}

HitBox Moved(HitBox box, float by) {
  box.left += by;
  box.right += by;
  return box;
}

// A spring or bumper gives: its animation restarts once it has run down to
// 11, and its sound plays at most every five frames for this player.
void SpringGives(PlayerRecord& player, StageObjectRecord& spring) {
  if (spring.motionMode <= 11) spring.motionMode = 16;
  if (player.springSoundCooldown <= 0) {
    PlaySound(stageSounds[5]);
    player.springSoundCooldown = 5;
  }
}

void TouchSpring(PlayerRecord& player, StageObjectRecord& spring) {
  ObjectHeader& h = player.header;
  const HitBox object = HitBoxOf(spring.header);
  const HitBox touch = TouchBoxOf(player);
  const int kind = spring.stageObjectKind;
  // Kinds divisible by 4 bounce a falling player: a fast fall loses half the jump power, a slow
  // one is thrown up at 1.4 times it with jump held, 0.9 without. With jumpPower 8, fallSpeed 6
  // exceeds 4 and drops to 2.
  if (kind % 4 == 0 && HitBoxesOverlap(object, Widened(touch, 7.0f)) && h.airborne == 1 && h.fallSpeed > 0.0f) {
    SpringGives(player, spring);
    if (h.fallSpeed > h.jumpPower / 2.0f) {
      h.fallSpeed -= h.jumpPower / 2.0f;
    } else {
      const bool jumpHeld = (heldInput[player.playerIndex] & actionMasks[player.playerIndex][ACTION_JUMP]) != 0;
      h.fallSpeed = jumpHeld ? -h.jumpPower * 1.4f : -h.jumpPower * 0.9f;
    }
  }
  HitBox raised = object;
  raised.top -= 11.0f;
  // Kind 33001 tests a box raised 11 pixels against a rising player: a fast rise is slowed by half
  // the jump power less gravity, a slow one becomes a fall at 0.6 times the jump power.
  if (kind == 33001 && HitBoxesOverlap(raised, Widened(touch, 7.0f)) && h.airborne == 1 && h.fallSpeed < 0.0f) {
    SpringGives(player, spring);
    if (h.fallSpeed < -h.jumpPower / 2.0f) {
      h.fallSpeed += h.jumpPower / 2.0f - h.gravity;
    } else {
      h.fallSpeed = h.jumpPower * 0.6f;
    }
  }
  // Kinds 33002 and 33003 test the touch box shifted 9 pixels right or left and give a side push
  // of 12 that KeepFrameBooks decays.
  if (kind == 33002 && HitBoxesOverlap(object, Moved(touch, 9.0f))) {
    SpringGives(player, spring);
    player.sidePush = 12.0f;
  }
  if (kind == 33003 && HitBoxesOverlap(object, Moved(touch, -9.0f))) {
    SpringGives(player, spring);
    player.sidePush = -12.0f;
  }
}

void TouchCurrent(PlayerRecord& player, const StageObjectRecord& current) {
  const int kind = current.stageObjectKind;
  const float strength = current.angleDeg;
  player.currentLook = kind % 10;
  // Kinds up to 34099 push sideways at half the strength and 34200–34299 at a third; all others
  // set a token currentPushY so the current counts as entered, and add strength/16 to an airborne
  // player's fall speed.
  if (kind <= 34099) {
    player.currentPushX = 0.5f * strength;
  } else if (kind >= 34200 && kind <= 34299) {
    player.currentPushX = strength / 3.0f;
  } else {
    player.currentPushY = 0.001f;
    if (player.header.airborne == 1) player.header.fallSpeed += strength * 0.0625f;
  }
}

void EnterGap(const PlayerRecord& player) {
  leftRoomEntryX = entryX;
  leftRoomEntryY = entryY;
  currentStage = 293;
  entryX = 2240.0f;
  entryY = 20.0f;
  PlaySound(stageSounds[18]);
  entryFlag = 0;
  entryFacing = player.header.facing;
  entryKind = ENTRY_AT_POSITION;
  screenState = SCREEN_AREA_CARD;
  screenTimer = 1;
}

// Step 7 of the pass. Returns early when a hit leaves the member without HP.
void TouchStageObjects(PlayerRecord& player, int m, float factor) {
  RosterEntry& member = roster[m];
  for (StageObjectRecord& object : stageObjects) {
    if (object.header.state == 0) continue;
    const int kind = object.stageObjectKind;
    // touching is taken once per object; springs make their own box tests, and the hurt check runs
    // for every live object whatever its kind.
    const bool touching = HitBoxesOverlap(HitBoxOf(object.header), TouchBoxOf(player));
    if (kind >= 33000 && kind <= 33099) {
      TouchSpring(player, object);
    } else if (IsCurrentKind(kind)) {
      if (touching) TouchCurrent(player, object);
    } else if (kind == 34500) {
      if (touching) {
        player.header.airborne = 1;
        // On each touching frame the fall speed drops by angleDeg × gravity × 1.7: angle 2 with
        // gravity 0.5 takes off 1.7.
        player.header.fallSpeed -= object.angleDeg * player.header.gravity * 1.7f;
      }
    } else if (IsDoorKind(kind)) {
      // EnterDoor marks the door entered, so neither state test passes on the next frame.
      if (touching && (object.header.state == DOOR_OPEN || object.header.state == DOOR_HIDDEN_OPEN))
        EnterDoor(player, object);
    } else if (kind >= 36000 && kind <= 36099) {
      if (touching && object.age >= 85) EnterGap(player);
    }
    if (HurtByStageObject(player, m, member, object, factor)) return;
  }
}

// Step 8: under each slot number the defeated body, the door or switch and
// the living enemy of that slot.
void MeetEnemies(PlayerRecord& player, int m, float factor) {
  RosterEntry& member = roster[m];
  for (int i = 0; i < ENEMY_COUNT; ++i) {
    EnemyRecord& enemy = enemies[i];
    // Defeated bodies and living enemies share the enemy slots, told apart by aiClass; the stage
    // object with the same index is struck in the same step.
    if (enemy.header.state == ENEMY_STATE_ACTIVE && enemy.aiClass >= AI_CLASS_DEFEATED_BODY)
      MeetDefeatedBody(player, enemy);
    if (i < STAGE_OBJECT_COUNT) StrikeStageObject(player, stageObjects[i]);
    if (enemy.header.state != ENEMY_STATE_ACTIVE || enemy.aiClass >= AI_CLASS_DEFEATED_BODY) continue;
    // A true result ends the walk before this enemy's melee strike and before every later slot.
    if (HurtByEnemy(player, member, enemy, factor)) return;
    StrikeEnemy(player, m, enemy);
  }
}

}  // namespace

void EnterDoor(PlayerRecord& player, StageObjectRecord& door) {
  // The counters and doorTransition are set together; while doorTransition is non-zero StepPlayer
  // skips the contact pass.
  door.header.state = DOOR_ENTERED;
  door.doorCounter = 6;
  door.header.facing = player.header.facing;
  door.doorEntering = 1;
  player.doorCounter = 1;
  doorTransition = 1;
  // A player more than 8 pixels above the door's y is moved down to that height; a lower one stays
  // put.
  if (player.header.y < door.header.y - 8.0f) player.header.y = door.header.y - 8.0f;
}

void HandlePlayerContacts(PlayerRecord& player) {
  const int m = SlotMemberOf(player);
  if (m < 0) return;   // a damaged save's slot: nothing to touch with
  RosterEntry& member = roster[m];
  // The damage factor is taken once and shared by every hurt check this frame.
  const float factor = DamageFactorOf(difficulty, currentStage, bossVariantFlag);
  HurtByLasers(player, member, factor);
  FreezeInIceBursts(player);
  PickUpItems(player, m);
  HurtByBullets(player, member, factor);
  KeepFrameBooks(player);
  TouchStageObjects(player, m, factor);
  MeetEnemies(player, m, factor);
  EndContactPass(player, member);
}
