/*
 * Moves a projectile through the room map one axis at a time and applies its rule wherever it
 * meets terrain. The vertical step comes first: five points along the bottom and top edges are
 * probed, the floor rule is applied and y moves. The horizontal step follows: six side points are
 * probed, the wall rule is applied and x moves. The probes shorten the step variables in place. A
 * rule may set a shot's velocity through its offset fields, mirror its angle, turn a stage object,
 * or end the projectile by setting its state to 0. A damped bounce is then undone and passed on to
 * the block collision.
 */
#include "world/projectile_collision.h"

#include "platform/crt.h"
#include "platform/kit.h"
#include "world/block_collision.h"
#include "world/map_collision.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

namespace {

// The sounds of a reflecting or turning projectile and of a vertical bounce.
constexpr int REFLECT_SOUND = 3;
constexpr int VERTICAL_BOUNCE_SOUND = 4;

// Gives null for a slot outside the shot pool, and the callers then change no record.
ShotRecord* ShotOfSlot(int slot) { return slot >= 0 && slot < SHOT_COUNT ? &shots[slot] : nullptr; }

StageObjectRecord* StageObjectOfSlot(int slot) {
  return slot >= 0 && slot < STAGE_OBJECT_COUNT ? &stageObjects[slot] : nullptr;
}

// Plays in the background, starting from the top of the sound.
void PlayStageSound(int index) { PlaySoundMem(stageSounds[index], DX_PLAYTYPE_BACK, 1); }

// Uses up one bounce of a reflecting or vertically bouncing shot; the shot
// ends when its time runs out.
void UseBounce(ShotRecord& shot, int8_t& state) {
  // Worked example: accelTime 25000 goes to 15000, then to 5000, and the third bounce reaches
  // -5000, which ends the shot.
  shot.accelTime -= BOUNCE_TIME_COST;
  if (shot.accelTime <= 0) state = 0;
}

void Reflect(ShotRecord* shot, int8_t& state, bool wall) {
  PlayStageSound(REFLECT_SOUND);
  if (shot == nullptr) return;
  // A wall mirrors the angle about the vertical, so 30 degrees becomes 150. A floor or ceiling
  // negates it, so 30 becomes -30.
  shot->angleDeg = wall ? 180.0f - shot->angleDeg : -shot->angleDeg;
  UseBounce(*shot, state);
}

// A moving stage object meeting the terrain turns by its kind and pauses
// for as many frames as its first spawn parameter says.
void TurnStageObject(StageObjectRecord* object, bool wall) {
  if (object == nullptr) return;
  const float viewX = object->header.x - cameraX;
  // The sound plays only while the object's x is between 16 px left of the camera and 656 px right
  // of it.
  if (viewX >= -16.0f && viewX < 656.0f) PlayStageSound(REFLECT_SOUND);
  // Only the last two decimal digits of the kind choose the turn. For example, kind 102 turns by
  // +90 degrees. Kinds ending in 4 to 99 keep their angle but still pause.
  switch (object->stageObjectKind % 100) {
    case 0:
      object->angleDeg = wall ? 180.0f - object->angleDeg : -object->angleDeg;
      break;
    case 1:
      object->angleDeg = object->angleDeg + 180.0f;
      break;
    case 2:
      object->angleDeg = object->angleDeg + 90.0f;
      break;
    case 3:
      object->angleDeg = object->angleDeg - 90.0f;
      break;
    default:
      break;
  }
  // The pause is set on every contact, whatever the kind.
  object->pauseTimer = object->motionMode;
}

// The rule at a floor (F) or ceiling (H) contact.
void ApplyFloorRule(int rule, int slot, bool floor, bool ceiling, int8_t& state) {
  switch (rule / 10) {
    case PROJECTILE_RULE_BOUNCE: {
      ShotRecord* shot = ShotOfSlot(slot);
      if (shot == nullptr) return;
      const float svx = shot->header.vx;
      const float svy = shot->header.vy;
      if (floor) {
        // Only a fall of 2 px per frame or faster bounces. For example, vy 5 becomes -3 and vx 4
        // becomes 3.2.
        if (svy >= 2.0f) {
          SetShotVelocity(*shot, svx * 0.8f, -svy * 0.6f);
        } else {
          // Too slow to bounce: it comes to rest vertically.
          shot->offY = -(platform::sinf(ShotAngleRadians(*shot)) * shot->header.speed);
        }
      }
      // A ceiling keeps 90% of vx and sends vy back at 30%. A floor and a ceiling can both apply
      // in the same step.
      if (ceiling) SetShotVelocity(*shot, svx * 0.9f, -svy * 0.3f);
      return;
    }
    case PROJECTILE_RULE_VERTICAL_BOUNCE: {
      ShotRecord* shot = ShotOfSlot(slot);
      if (floor) {
        PlayStageSound(VERTICAL_BOUNCE_SOUND);
        if (shot != nullptr) {
          shot->accelTime -= BOUNCE_TIME_COST;
          const float polarVy = platform::sinf(ShotAngleRadians(*shot)) * shot->header.speed;
          // offY is chosen so that the polar vy plus offY equals -vy, which reverses the vertical
          // motion at full speed (at 30% from a ceiling, below).
          shot->offY = -shot->header.vy - polarVy;
        }
      }
      if (ceiling) {
        PlayStageSound(VERTICAL_BOUNCE_SOUND);
        if (shot != nullptr) {
          shot->accelTime -= BOUNCE_TIME_COST;
          const float polarVy = platform::sinf(ShotAngleRadians(*shot)) * shot->header.speed;
          shot->offY = -shot->header.vy * 0.3f - polarVy;
        }
      }
      // The time cost is taken directly above rather than through UseBounce, so the end test runs
      // once after both contacts.
      if (shot != nullptr && shot->accelTime <= 0) state = 0;
      return;
    }
    case PROJECTILE_RULE_REFLECT:
      Reflect(ShotOfSlot(slot), state, false);
      return;
    case PROJECTILE_RULE_TURN:
      TurnStageObject(StageObjectOfSlot(slot), false);
      return;
    default:
      state = 0;
      return;
  }
}

void ApplyWallRule(int rule, int slot, int8_t& state) {
  switch (rule / 10) {
    case PROJECTILE_RULE_BOUNCE: {
      ShotRecord* shot = ShotOfSlot(slot);
      if (shot == nullptr) return;
      // The horizontal speed turns round at 30% of its size, and xAccel is negated with it.
      SetShotVelocity(*shot, -shot->header.vx * 0.3f, shot->header.vy);
      shot->xAccel = -shot->xAccel;
      return;
    }
    case PROJECTILE_RULE_REFLECT:
      Reflect(ShotOfSlot(slot), state, true);
      return;
    case PROJECTILE_RULE_TURN:
      TurnStageObject(StageObjectOfSlot(slot), true);
      return;
    default:
      // Vertical bounce has no wall case, so a wall ends it here. The end rule ends here too.
      state = 0;
      return;
  }
}

}  // namespace

bool IsTerrainRule(int rule) {
  switch (rule / 10) {
    case PROJECTILE_RULE_END:
    case PROJECTILE_RULE_BOUNCE:
    case PROJECTILE_RULE_REFLECT:
    case PROJECTILE_RULE_VERTICAL_BOUNCE:
    case PROJECTILE_RULE_TURN:
      return true;
    default:
      return false;
  }
}

int ProbeProjectilePoint(float pointX, float pointY, uint8_t ignoreOneWay, int rule, float& stepX,
                         float& stepY) {
  // A rule that passes through terrain reads no map cell and leaves both steps as they were.
  if (!IsTerrainRule(rule)) return PROBE_NOTHING;
  // The cell tested is the one the point would enter after the step. ClipStepAtCell then clips the
  // step and reports the kind of contact.
  const int cell = GetMapCell(pointX + stepX, pointY + stepY);
  return ClipStepAtCell(cell, pointX, pointY, ignoreOneWay, stepX, stepY);
}

float ShotAngleRadians(const ShotRecord& shot) {
  constexpr float PI_AS_FLOAT = 3.14159f;
  return shot.angleDeg * PI_AS_FLOAT / 180.0f;
}

void SetShotVelocity(ShotRecord& shot, float u, float v) {
  // Solves polar velocity (cosine and sine times speed) plus offsets = (u, v) for the offsets. The
  // speed and the angle are left unchanged.
  const float a = ShotAngleRadians(shot);
  const float cosA = platform::cosf(a);
  const float sinA = platform::sinf(a);
  shot.offX = u - cosA * shot.header.speed;
  shot.offY = v - sinA * shot.header.speed;
}

void CollideProjectileWithMap(float& x, float& y, float vx, float vy, float hitW, float hitH, int8_t& state,
                              uint8_t& onBlock, int& rule, int slot, uint8_t& airborne, int& ridingBlock) {
  // w and h reach the box edges. q places the two inner columns halfway between the centre and
  // each edge.
  const float w = hitW * 0.5f;
  const float h = hitH * 0.5f;
  const float q = w * 0.5f;
  const int r = rule;

  const float columns[5] = {x - w, x - q, x, x + w, x + q};
  bool floor = false;
  bool ceiling = false;
  // stepX stays 0, so only vy is clipped. Each probe sees vy as already clipped by the probes
  // before it.
  for (float px : columns) {
    float stepX = 0.0f;
    if (ProbeProjectilePoint(px, y + h, 0, r, stepX, vy) == PROBE_FLOOR) floor = true;
  }
  for (float px : columns) {
    float stepX = 0.0f;
    if (ProbeProjectilePoint(px, y - h, 1, r, stepX, vy) == PROBE_CEILING) ceiling = true;
  }
  if (floor || ceiling) ApplyFloorRule(r, slot, floor, ceiling, state);
  y = y + vy;

  // The side points use the y that was just moved, so the horizontal probes see the box where the
  // vertical step left it.
  const float points[6][2] = {{x - w, y + h}, {x + w, y + h}, {x - w, y - h},
                              {x + w, y - h}, {x - w, y},     {x + w, y}};
  bool wallLeft = false;
  bool wallRight = false;
  for (const auto& point : points) {
    float stepY = 0.0f;
    const int result = ProbeProjectilePoint(point[0], point[1], 0, r, vx, stepY);
    if (result == PROBE_WALL_LEFT) wallLeft = true;
    if (result == PROBE_WALL_RIGHT) wallRight = true;
  }
  if (wallLeft) ApplyWallRule(r, slot, state);
  // Contacts on both sides apply the rule twice. A reflection is then mirrored back, and two
  // bounces are used up.
  if (wallRight) ApplyWallRule(r, slot, state);
  x = x + vx;

  if (r / 10 != PROJECTILE_RULE_BOUNCE) return;
  // Both steps are undone here, so the block collision starts from the position before the move,
  // with the velocity the map has already clipped.
  x = x - vx;
  y = y - vy;
  CollideProjectileWithBlocks(x, y, vx, vy, hitW, hitH, airborne, onBlock, slot, ridingBlock);
}
