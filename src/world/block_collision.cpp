/*
 * Collides a moving body or a bouncing shot with the block pool, and then with the map.
 * CollectBlockVisitOrder ranks the blocks that take part by sortKeyX. CollideWithBlocks visits
 * them in that order and rewrites the proposed step (vx, vy) so that the mover rides, lands on,
 * bumps its head under or is pushed aside by each block. Along the way it updates airborne,
 * onBlock, ridingBlock and the blocks' pressed flags. The final step goes to CollideBodyWithMap,
 * in side-press mode once any block pushed from the side. Shots pass through as BODY_ID_ITEM, and
 * their records take bounce velocities through SetShotVelocity.
 */
#include "world/block_collision.h"

#include "platform/crt.h"
#include "save/run_state.h"
#include "world/enemy_record.h"
#include "world/map_collision.h"
#include "world/player_record.h"
#include "world/projectile_collision.h"
#include "world/room_map.h"
#include "world/shot_record.h"

namespace {

// The member who can stand on clouds.
constexpr int CLOUD_MEMBER = 21;
// Horizontal overlap a body needs to land on (or bump its head on) a block
// by its centre alone.
constexpr float CENTRE_OVERLAP = 15.0f;

// A negative or out-of-range ridingBlock (such as -1) gives null, so callers treat it as riding
// nothing.
BlockRecord* BlockOfSlot(int slot) { return slot >= 0 && slot < BLOCK_COUNT ? &blocks[slot] : nullptr; }

// Live blocks (state 1) below the launcher motions take part, but a positive id leaves out block
// slot id - 1. sortKeyX must lie in 0..BLOCK_VISIT_KEYS-1 so that the counting sort indexes stay
// in range.
bool TakesPart(const BlockRecord& block, int slot, int id) {
  return block.header.state == 1 && block.motion < BLOCK_MOTION_LAUNCHER && !(id > 0 && slot == id - 1) &&
         block.sortKeyX >= 0 && block.sortKeyX < BLOCK_VISIT_KEYS;
}

bool IsMemberInSlot(int slot, int member) {
  return slot >= 0 && slot < PLAYER_COUNT && activeMembers[slot] == member;
}

// A cloud carries a body only while the member who stands on clouds plays
// in the slot that collided last, or in either slot when both play.
bool CloudCarries() {
  if (IsMemberInSlot(currentPlayerIndex, CLOUD_MEMBER)) return true;
  return playMode == PLAY_MODE_BOTH && (IsMemberInSlot(0, CLOUD_MEMBER) || IsMemberInSlot(1, CLOUD_MEMBER));
}

// Only enemy ids (below -1) map to an enemy slot. The last digit of edgeRule picks the reaction,
// so 13 and 1 reverse xSpeed while 12 leaves it.
void TurnEnemyAtBlock(int id) {
  if (id >= -1) return;
  const int slot = id - BODY_ID_ENEMY_BASE;
  if (slot < 0 || slot >= ENEMY_COUNT) return;
  EnemyRecord& enemy = enemies[slot];
  const int e = enemy.edgeRule % 10;
  if (e == 1 || e == 3) enemy.xSpeed = -enemy.xSpeed;
}

// Who is colliding: a body of `id`, or a bouncing shot (whose record, when
// its slot is in the pool, takes the velocity changes).
struct Mover {
  int id;
  bool projectile;
  // Null when the shot's slot lies outside the pool; the position is still resolved, but no
  // velocity is written.
  ShotRecord* shot;

  // Items and shots mark no block as stepped on.
  bool MarksBlocks() const { return !projectile && id != BODY_ID_ITEM; }
  // Side contact switches the map pass to side-press mode only for shots, items and positive ids.
  bool PressesSides() const { return projectile || id == BODY_ID_ITEM || id > 0; }
};

// vx and vy are copies of the proposed step, rewritten block by block. x and y change here only
// when the mover walks off a ridden block.
void CollideWithBlocks(float& x, float& y, float& fallSpeed, float vx, float vy, float hitW, float hitH,
                       uint8_t& airborne, uint8_t& onBlock, int& ridingBlock, const Mover& mover) {
  const int id = mover.id;
  const float w = hitW * 0.5f;
  const float h = hitH * 0.5f;
  // The box is taken once at the proposed position, so later changes to vx or vy do not move it
  // within this loop.
  const float left = x + vx - w;
  const float right = x + vx + w;
  const float top = y + vy - h;
  const float bottom = y + vy + h;
  const float nx = x + vx;

  int mode = MAP_PASS_SECOND;
  // A ridden block that is gone or dead releases its rider before any block is visited.
  if (onBlock == 1) {
    const BlockRecord* ridden = BlockOfSlot(ridingBlock);
    if (ridden == nullptr || ridden->header.state == 0) onBlock = 0;
  }

  int order[BLOCK_COUNT];
  const int count = CollectBlockVisitOrder(id, order);
  for (int n = 0; n < count; ++n) {
    const int i = order[n];
    BlockRecord& block = blocks[i];
    const ObjectHeader& b = block.header;
    const float bL = b.x - b.hitW / 2.0f + b.vx;
    const float bR = b.x + b.hitW / 2.0f + b.vx;
    const float bT = b.y - b.hitH / 2.0f + b.vy;
    const float bB = b.y + b.hitH / 2.0f + b.vy;
    const bool isSwitch = block.switchColour != 0;
    const bool flippingSwitch = isSwitch && block.flipping != 0;
    const bool cloudRefuses = block.subKind == BLOCK_SUBKIND_CLOUD && !CloudCarries();
    auto rides = [&] { return onBlock == 1 && ridingBlock == i; };

    // A colour block that is not solid drops its rider and is otherwise ignored.
    if (IsColourBlock(block) && !IsColourBlockSolid(block)) {
      if (rides()) {
        airborne = 1;
        onBlock = 0;
        block.bluePressed = 0;
      }
      continue;
    }

    if (rides()) {
      if (flippingSwitch || (cloudRefuses && !mover.projectile)) {
        airborne = 1;
        onBlock = 0;
        block.bluePressed = 0;
      } else if (!cloudRefuses) {
        const float rTop = b.y - b.hitH / 2.0f;
        // This puts the bottom one pixel above the block's unmoved top. With top 100 and y + h =
        // 98, vy becomes 1, so the bottom ends at 99.
        vy = rTop - (y + h) - 1.0f;
        // Probes the map 8 pixels inside the block's top and bottom corners.
        const bool walled = GetMapCell(bL, bT + 8.0f) == MAP_CELL_SOLID ||
                            GetMapCell(bR, bT + 8.0f) == MAP_CELL_SOLID ||
                            GetMapCell(bL, bB - 8.0f) == MAP_CELL_SOLID ||
                            GetMapCell(bR, bB - 8.0f) == MAP_CELL_SOLID;
        // A pushable block pressed against the map (or any block under a
        // shot there) carries nothing.
        const bool carries = !walled || (!mover.projectile && block.pushWeight == 0);
        if (carries) {
          vx = vx + b.vx;
          // The rider takes the block's step plus its belt speed, with the belt's sign flipped
          // while beltsReversed is set.
          vx = vx + (beltsReversed != 0 ? -block.beltSpeed : block.beltSpeed);
        }
        fallSpeed = 0.0f;
        airborne = 0;
        onBlock = 1;
        if (mover.MarksBlocks()) {
          block.redPressed = 1;
          block.bluePressed = 1;
        }
        // Uses the block's edges before its step, against the mover's proposed box.
        if (bR - b.vx < left || bL - b.vx > right) {
          // Walked off its edge.
          airborne = 1;
          onBlock = 0;
          block.bluePressed = 0;
          y = y + b.vy;
          if (b.vy > 0.0f) y = y + 4.0f;
          fallSpeed = b.vy * 0.5f;
        }
        // With b.vy 10 and rTop 100, the rider lets go once its bottom is above 85 (100 - 4 - 11).
        if (b.vy > 0.0f && bottom < rTop - 4.0f - 1.1f * b.vy) {
          // The block drops away faster than the rider follows.
          onBlock = 0;
          block.bluePressed = 0;
        }
      }
      // A pushable block goes on to meet the block it rides as a solid.
      if (rides() && (mover.projectile || id <= 0)) continue;
    }

    // Box overlap, allowing the bottom to come within one pixel above the block's moved top.
    if (!(left <= bR && bL <= right && bottom > bT - 1.0f && bB > top)) continue;

    BlockRecord* ridden = BlockOfSlot(ridingBlock);
    const float riddenVy = ridden != nullptr ? ridden->header.vy : 0.0f;
    const bool ridingFollows = onBlock == 1 && bottom - riddenVy + b.vy < bT + 8.0f - riddenVy;
    bool lands;
    if (mover.projectile) {
      // A landing needs the previous bottom (bottom - vy) within 8 pixels under the block's top,
      // corrected by the ridden block's vy. Bodies get 4 more pixels of slack, or they may land by
      // centre: 15 pixels of overlap on each side, with the body's centre not below the block's.
      lands = bottom - vy < bT + 8.0f - riddenVy || ridingFollows;
    } else {
      const bool byCentre = !isSwitch && left <= bR - CENTRE_OVERLAP && right >= bL + CENTRE_OVERLAP &&
                            bB + bT >= top + bottom;
      lands = byCentre || (bottom - vy) - 4.0f < bT + 8.0f - riddenVy || ridingFollows;
    }
    if (lands) {
      if (flippingSwitch || cloudRefuses) {
        airborne = 1;
        onBlock = 0;
        if (ridden != nullptr) ridden->bluePressed = 0;
        continue;
      }
      // Only when the mover closes downward on the block; a block rising faster than the mover
      // falls does nothing here.
      if (b.vy < vy) {
        ShotRecord* shot = mover.shot;
        if (mover.projectile && vy - b.vy >= 2.0f) {
          // Too fast to stay: it bounces off the block.
          if (shot != nullptr) SetShotVelocity(*shot, shot->header.vx * 0.8f, b.vy - shot->header.vy * 0.6f);
          vy = bT - (y + h) - 1.0f;
          continue;
        }
        if (shot != nullptr) {
          const float polarVx = platform::cosf(ShotAngleRadians(*shot)) * shot->header.speed;
          shot->offY = 0.0f;
          // offY is cleared, and offX becomes 80% of the x speed minus the x part of the shot's
          // angle and speed.
          shot->offX = shot->header.vx * 0.8f - polarVx;
        }
        vy = bT - (y + h) - 1.0f;
        fallSpeed = 0.0f;
        airborne = 0;
        // The previous block is released before the new one is taken.
        if (onBlock == 1 && ridden != nullptr) ridden->bluePressed = 0;
        ridingBlock = i;
        onBlock = 1;
        if (mover.MarksBlocks()) {
          block.redPressed = 1;
          block.bluePressed = 1;
        }
      }
      continue;
    }

    // A switch block that is neither landed on nor ridden is passed through.
    if (isSwitch) continue;

    bool bumps;
    if (mover.projectile) {
      // A head bump needs the top within 16 pixels below the block's bottom (14 for shots). For
      // the player, the block's bottom before its step must also lie above the top plus one.
      bumps = top <= bB && bB - 14.0f < top;
    } else {
      const bool byCentre = left <= bR - CENTRE_OVERLAP && right >= bL + CENTRE_OVERLAP &&
                            top + bottom >= bT + bB;
      const bool byEdge = top <= bB && bB - 16.0f < top && (id != BODY_ID_PLAYER || bB - b.vy < (y - h) + 1.0f);
      bumps = byCentre || byEdge;
    }
    if (bumps) {
      // Only when the block moves down faster than the mover's step; the top is then set one pixel
      // below the block's bottom.
      if (b.vy > vy) {
        vy = bB - (y - h) + 1.0f;
        if (mover.projectile) {
          if (mover.shot != nullptr)
            SetShotVelocity(*mover.shot, mover.shot->header.vx * 0.9f, -mover.shot->header.vy * 0.3f);
        } else if (id == BODY_ID_PLAYER) {
          if (block.motion == BLOCK_MOTION_CRUSHER) KillCurrentPlayersMember();
          // A rising fall speed of -6 becomes 0.6 and then 2.6, and vy gains 8, so the player is
          // sent downward.
          if (fallSpeed < 0.0f) fallSpeed = fallSpeed * -0.1f;
          fallSpeed = fallSpeed + 2.0f;
          vy = vy + 8.0f;
        }
      }
      continue;
    }

    // The side is chosen by comparing centres after both steps, and the mover is placed one pixel
    // outside that edge.
    if (b.x + b.vx > nx) {
      vx = bL - (x + w) - 1.0f;
      TurnEnemyAtBlock(id);
      // Side press is marked only when the mover's edge overlapped the block by more than one
      // pixel.
      if (mover.PressesSides() && right - 1.0f > bL) mode = MAP_PASS_SECOND_SIDE_PRESS;
    } else {
      vx = bR - (x - w) + 1.0f;
      TurnEnemyAtBlock(id);
      if (mover.PressesSides() && left + 1.0f < bR) mode = MAP_PASS_SECOND_SIDE_PRESS;
    }
    if (mover.projectile && mover.shot != nullptr) {
      SetShotVelocity(*mover.shot, -mover.shot->header.vx * 0.3f, mover.shot->header.vy);
      // The shot is thrown back at 30% of its x speed, and its x acceleration flips with it.
      mover.shot->xAccel = -mover.shot->xAccel;
    }
  }

  CollideBodyWithMap(x, y, fallSpeed, vx, vy, hitW, hitH, airborne, onBlock, mode,
                     mover.projectile ? BODY_ID_ITEM : id);
}

}  // namespace

// For keys 2, 0, 2 in slots 0, 1, 2, the counts land one key up and the prefix sums turn them into
// first positions, giving the order 1, 0, 2.
int CollectBlockVisitOrder(int id, int (&slots)[BLOCK_COUNT]) {
  // A counting sort by key: slots ascend within each key.
  int start[BLOCK_VISIT_KEYS + 1] = {};
  for (int i = 0; i < BLOCK_COUNT; ++i)
    if (TakesPart(blocks[i], i, id)) start[blocks[i].sortKeyX + 1] += 1;
  for (int k = 0; k < BLOCK_VISIT_KEYS; ++k) start[k + 1] += start[k];
  const int count = start[BLOCK_VISIT_KEYS];
  for (int i = 0; i < BLOCK_COUNT; ++i)
    if (TakesPart(blocks[i], i, id)) slots[start[blocks[i].sortKeyX]++] = i;
  return count;
}

void CollideBodyWithBlocks(float& x, float& y, float& fallSpeed, float vx, float vy, float hitW,
                           float hitH, uint8_t& airborne, uint8_t& onBlock, int& ridingBlock, int id) {
  CollideWithBlocks(x, y, fallSpeed, vx, vy, hitW, hitH, airborne, onBlock, ridingBlock, {id, false, nullptr});
}

void CollideProjectileWithBlocks(float& x, float& y, float vx, float vy, float hitW, float hitH,
                                 uint8_t& airborne, uint8_t& onBlock, int slot, int& ridingBlock) {
  // Shots have no fall speed, so the map pass works on a scratch value that is then discarded.
  float scratchFallSpeed = 0.0f;
  ShotRecord* shot = slot >= 0 && slot < SHOT_COUNT ? &shots[slot] : nullptr;
  CollideWithBlocks(x, y, scratchFallSpeed, vx, vy, hitW, hitH, airborne, onBlock, ridingBlock,
                    {BODY_ID_ITEM, true, shot});
}
