/*
 * Runs a player's two ways out of ordinary play. StartPlayerDeath only arms the death. On its
 * first call RunPlayerDeath bursts the body into stars, marks the member down and clears motion
 * and attack state, and from deathTimer 32 it hands the slot over. FreezeInIceBursts starts the
 * fall-out, which RunPlayerFallOut sinks by the fallOutFrames clock that drawing advances; the
 * fall-out ends at an open door or in a death below the room.
 */
#include "player/player_death.h"

#include "common/frame.h"
#include "common/screen.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/contact_boxes.h"
#include "player/player_contacts.h"
#include "player/player_damage.h"
#include "save/run_state.h"
#include "world/effects.h"
#include "world/items.h"
#include "world/resources.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

namespace {

void PlaySound(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1); }

float Tenths(int value) { return static_cast<float>(value) / 10.0f; }

void BurstIntoStars(const PlayerRecord& player) {
  const float x = player.header.x;
  const float y = player.header.y;
  for (int k = 0; k < 3; ++k) {
    // a runs 1.0 to 1.7 and scale 0.9 to 1.2; the three stars start 120 degrees apart from an
    // angle that turns with frameCounter.
    const float a = Tenths(platform::rand() % 8 + 10);
    const float scale = Tenths(platform::rand() % 4 + 9);
    SpawnEffectEx(x, y, static_cast<float>(3 * frameCounter + 120 * k), scale, sheetR2star, 3.2f * a, -0.1f * a, 4,
                  0, 0);
  }
  for (int k = 0; k < 3; ++k) {
    // The second three take random angles, with a from 0.4 to 1.8 and scale 0.8 to 1.2.
    const float a = Tenths(platform::rand() % 15 + 4);
    const float scale = Tenths(platform::rand() % 5 + 8);
    const float angle = static_cast<float>(platform::rand() % 360);
    SpawnEffectEx(x, y, angle, scale, sheetR2star, 3.2f * a, -0.1f * a, 4, 0, 0);
  }
  const float angle = static_cast<float>(platform::rand() % 360);
  SpawnExplosion(x, y, angle, 1.0f);
}

void BeginDying(PlayerRecord& player) {
  // A death in stage 550 lifts every item back to the top of the room.
  if (currentStage == 550) {
    for (ItemRecord& item : items) {
      item.header.onBlock = 0;
      item.header.y = 64.0f;
    }
  }
  // Each slot has its own shot sound, stopped only if it is playing.
  const int hum = player.playerIndex == 0 ? shotSounds[49] : shotSounds[51];
  if (CheckSoundMem(hum) == 1) StopSoundMem(hum);
  BurstIntoStars(player);
  const int m = SlotMemberOf(player);
  if (m >= 0) roster[m].down = 1;
  ObjectHeader& h = player.header;
  h.fallSpeed = 0.0f;
  player.slickSpeed = 0.0f;
  player.sidePush = 0.0f;
  player.currentPushX = 0.0f;
  player.currentPushY = 0.0f;
  h.vx = 0.0f;
  h.vy = 0.0f;
  player.attackKind = 0;
  player.attackQueued = 0;
  player.attackTimer = 0;
  player.onSlick = 0;
  h.probeAlt = 0;
  player.specialLength = 0;
  player.fallOut = 0;
  player.controlFreeze = 0;
  if (player.playerIndex >= 0 && player.playerIndex < PLAYER_COUNT) slotDeaths[player.playerIndex] += 1;
}

void HandOver(PlayerRecord& player) {
  int up = 0;
  // Members up are those joined and not down; BeginDying already marked the dying member down, so
  // it is not counted.
  for (const RosterEntry& r : roster) up += r.joined == 1 && r.down == 0 ? 1 : 0;
  player.header.onBlock = 0;
  if (lives == 0 && up == 0) {
    player.dead = 0;
    player.stairMode = 0;
    screenTimer = 0;
    screenState = SCREEN_GAME_OVER;
  } else if (playMode == PLAY_MODE_BOTH) {
    // The other player plays on alone; the fallen slot may join again.
    player.dead = 0;
    player.stairMode = 0;
    playMode = player.playerIndex == 0 ? PLAY_MODE_SECOND : PLAY_MODE_FIRST;
  } else {
    // The pause clears `dead` and makes the player choose a member who is up.
    screenState = SCREEN_PAUSE;
    screenTimer = 0;
    player.header.x = player.respawnX;
    player.header.y = player.respawnY;
  }
}

}  // namespace

void StartPlayerDeath(PlayerRecord& player) {
  player.deathTimer = 0;
  player.invulnerableTimer = 64;
  player.dead = 1;
}

void FreezeInIceBursts(PlayerRecord& player) {
  if (player.fallOut != 0 || player.invulnerableTimer != 0) return;
  const ObjectHeader& h = player.header;
  for (const ShotRecord& shot : shots) {
    if (shot.header.state == 0 || shot.shotType < 22300 || shot.shotType > 22399) continue;
    // The body's own centre, without its offsets.
    const float dx = platform::fabsf(shot.header.x - h.x);
    const float dy = platform::fabsf(shot.header.y - h.y);
    // The overlap uses 0.3 of the summed sizes on each axis, tighter than the boxes: two
    // 32-pixel-wide bodies must be under 19.2 pixels apart.
    if (dx < 0.3f * (shot.header.hitW + h.hitW) && dy < 0.3f * (shot.header.hitH + h.hitH)) {
      if (invulnerablePlayers != 0) {
        ReturnToRespawnPoint(player);
        return;
      }
      player.fallOut = 1;
      player.fallOutFrames = 0;
      return;
    }
  }
}

void RunPlayerFallOut(PlayerRecord& player) {
  ObjectHeader& h = player.header;
  // fallOutFrames is advanced by DrawPlayerFrame, not here, so the fall-out's clock counts drawn
  // frames.
  const int n = player.fallOutFrames;
  float sink = 0.0f;
  if (n >= 24) {
    if (n == 24) PlaySound(stageSounds[13]);
    // The sink grows by a fifth of a pixel per frame after the 24th: 2 pixels at frame 34, capped
    // at 11 from frame 79 on.
    sink = static_cast<float>(n - 24) / 5.0f;
    if (sink > 11.0f) sink = 11.0f;
  }
  h.y += sink;
  for (StageObjectRecord& door : stageObjects) {
    if (door.header.state == 0 || !IsDoorKind(door.stageObjectKind)) continue;
    if (!HitBoxesOverlap(HitBoxOf(door.header), TouchBoxOf(player))) continue;
    // Only open doors, visible or hidden, end the fall-out; a closed door the body passes through
    // does nothing.
    if (door.header.state != DOOR_OPEN && door.header.state != DOOR_HIDDEN_OPEN) continue;
    EnterDoor(player, door);
    player.fallOut = 0;
    player.fallOutFrames = 0;
  }
  if (h.y > BELOW_ROOM_Y) {
    // Sunk below the room: a death with the HP left as it is.
    PlaySound(deadSound);
    StartPlayerDeath(player);
    player.fallOut = 0;
    player.fallOutFrames = 0;
  }
}

void RunPlayerDeath(PlayerRecord& player) {
  // BeginDying runs once, on the first call after StartPlayerDeath reset deathTimer.
  if (player.deathTimer == 0) BeginDying(player);
  player.deathTimer += 1;
  player.specialFrames = 0;
  player.specialActive = 0;
  // HandOver runs on every call once deathTimer reaches 32, not only on the 32nd.
  if (player.deathTimer >= 32) HandOver(player);
}
