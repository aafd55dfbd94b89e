/*
 * Moves one body through the room map in two passes that share this file's pass state. The first
 * pass (ridingBlock below MAP_PASS_SECOND) handles mud, probes and clips the step, sets the
 * standing flag, takes the move back and calls the block collision. The block collision re-enters
 * with a second-pass mode in ridingBlock; that pass probes and moves again, truncates a player's y
 * and sets a pushable block's sideways speed. passMode and passId are written at each entry, so
 * the deadly-cell kill in ProbeMapEdge fires on a player's first-pass probes and not under either
 * second-pass mode.
 */
#include "world/map_collision.h"

#include "platform/kit.h"
#include "save/run_state.h"
#include "world/block_collision.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/float_to_int.h"
#include "world/player_record.h"
#include "world/resources.h"
#include "world/room_map.h"

int currentPlayerIndex = 0;

namespace {

// The pass in progress, which the deadly-cell rule of the probes reads.
int passMode = MAP_PASS_SECOND;
// Set at each CollideBodyWithMap entry; the re-entry for the second pass overwrites the first
// pass's values.
int passId = BODY_ID_ITEM;

// F(v) x 32: the left or top edge of the cell holding v, unclamped.
float CellEdge(float v) { return static_cast<float>((TruncToInt(v) / MAP_CELL_SIZE) * MAP_CELL_SIZE); }

// Enemy ids count up from BODY_ID_ENEMY_BASE, so id -1000 is slot 0; an id past the enemy table
// gives nullptr.
EnemyRecord* EnemyOfId(int id) {
  const int slot = id - BODY_ID_ENEMY_BASE;
  return slot >= 0 && slot < ENEMY_COUNT ? &enemies[slot] : nullptr;
}

// Reverses the enemy and takes back the step vx that ProbeAndMove adds at its end, so one turn
// leaves it where it was horizontally.
void TurnEnemy(EnemyRecord& enemy, float& x, float vx) {
  enemy.xSpeed = -enemy.xSpeed;
  x = x - vx;
}

// Steps 2 to 7 of both passes: floor, head and wall probes, the vertical
// move, the enemies' turning and the horizontal move.
void ProbeAndMove(float& x, float& y, float& fallSpeed, float& vx, float& vy, float w, float h,
                  uint8_t airborne, uint8_t onBlock, int id, bool truncateY) {
  // w and h are half sizes here, so the five columns are both sides, both quarters and the middle.
  const float q = w * 0.5f;
  const float columns[5] = {x - w, x - q, x, x + w, x + q};
  for (float px : columns) {
    float stepX = 0.0f;
    // Each probe clips vy in place, so later columns test the already shortened step; any floor
    // hit zeroes the fall speed.
    if (ProbeMapEdge(px, y + h, 0, stepX, vy) == PROBE_FLOOR) fallSpeed = 0.0f;
  }
  for (float px : columns) {
    float stepX = 0.0f;
    // Head probes ignore one-way cells. A solid cell reached with vy 0 also reports PROBE_CEILING.
    // A bump reverses the fall speed at a tenth: -5 becomes 0.5.
    if (ProbeMapEdge(px, y - h, 1, stepX, vy) == PROBE_CEILING) fallSpeed = fallSpeed * -0.1f;
  }
  y = y + vy;
  if (truncateY) y = static_cast<float>(TruncToInt(y));

  // Corners, then the sides' middles, at the new y; even indices are on the left and odd ones on
  // the right, as the wall tests below read them.
  const float points[6][2] = {{x - w, y + h}, {x + w, y + h}, {x - w, y - h},
                              {x + w, y - h}, {x - w, y},     {x + w, y}};
  int r[6];
  for (int i = 0; i < 6; ++i) {
    float stepY = 0.0f;
    // Only vx is clipped here, because the local stepY stays 0.
    r[i] = ProbeMapEdge(points[i][0], points[i][1], 0, vx, stepY);
  }

  // Items (-1) and players (0) fail id < -1; enemies standing on a block do not turn.
  if (id < -1 && onBlock == 0) {
    if (EnemyRecord* enemy = EnemyOfId(id)) {
      // The last digit of edgeRule picks the rule: 1 turns at walls, 2 at ledges, 3 at both.
      const int e = enemy->edgeRule % 10;
      if (e == 1 || e == 3) {
        if (r[0] == PROBE_WALL_LEFT || r[2] == PROBE_WALL_LEFT || r[4] == PROBE_WALL_LEFT)
          TurnEnemy(*enemy, x, vx);
        if (r[1] == PROBE_WALL_RIGHT || r[3] == PROBE_WALL_RIGHT || r[5] == PROBE_WALL_RIGHT)
          TurnEnemy(*enemy, x, vx);
      }
      if (e == 2 || e == 3) {
        // A ledge is an empty cell 16 pixels below the feet at the next x, checked only for a
        // grounded enemy with no fall speed.
        if (GetMapCell(x + vx, y + h + 16.0f) == MAP_CELL_EMPTY && airborne == 0 && fallSpeed == 0.0f)
          TurnEnemy(*enemy, x, vx);
      }
    }
  }
  x = x + vx;
}

void TestStanding(float x, float y, float vy, float w, float h, uint8_t& airborne) {
  // One pixel below the body's bottom, under its two lower corners.
  const float foot = y + h + 1.0f;
  const int left = GetMapCell(x - w, foot);
  const int right = GetMapCell(x + w, foot);
  if (IsSolidCell(left) || IsSolidCell(right)) {
    airborne = 0;
    return;
  }
  if (left != MAP_CELL_ONE_WAY && right != MAP_CELL_ONE_WAY) airborne = 1;
  // Inside a one-way cell the body keeps falling; on its top it stands.
  if (left == MAP_CELL_ONE_WAY) {
    // Two pixels up is the body's own bottom row: one-way there means the body is inside the
    // platform and falls through; otherwise it stands only when not moving up, and moving up
    // leaves the flag unchanged.
    if (GetMapCell(x - w, foot - 2.0f) == MAP_CELL_ONE_WAY) {
      airborne = 1;
    } else if (vy >= 0.0f) {
      airborne = 0;
    }
  }
  if (right == MAP_CELL_ONE_WAY) {
    if (GetMapCell(x + w, foot - 2.0f) == MAP_CELL_ONE_WAY) {
      airborne = 1;
    } else if (vy >= 0.0f) {
      airborne = 0;
    }
  }
}

}  // namespace

int ClipStepAtCell(int cell, float pointX, float pointY, uint8_t ignoreOneWay, float& stepX, float& stepY) {
  const float px = pointX + stepX;
  const float py = pointY + stepY;
  if (IsSolidCell(cell)) {
    if (stepY > 0.0f) {
      // Vertical steps take precedence over horizontal ones. For pointY 60 stepping 8, py 68 lies
      // in the cell starting at 64, so stepY becomes 3 and the point stops at 63.
      stepY = CellEdge(py) - pointY - 1.0f;
      return PROBE_FLOOR;
    }
    if (stepY < 0.0f) {
      // For pointY 70 stepping -8, the point reaches the cell starting at 32, and stepY = 32 + 32
      // - 70 + 1 = -5 stops it at 65.
      stepY = CellEdge(py) + 32.0f - pointY + 1.0f;
      return PROBE_CEILING;
    }
    if (stepX > 0.0f) {
      stepX = CellEdge(px) - pointX - 1.0f;
      return PROBE_WALL_RIGHT;
    }
    if (stepX < 0.0f) {
      stepX = CellEdge(px) + 32.0f - pointX + 1.0f;
      return PROBE_WALL_LEFT;
    }
    // A zero step into a solid cell clips nothing and reports a ceiling.
    return PROBE_CEILING;
  }
  // Only a point moving down, whose column at its current y is not already in a one-way cell,
  // lands on the top.
  if (cell == MAP_CELL_ONE_WAY && ignoreOneWay == 0 && stepY > 0.0f &&
      GetMapCell(px, pointY) != MAP_CELL_ONE_WAY) {
    stepY = CellEdge(py) - pointY - 1.0f;
    return PROBE_FLOOR;
  }
  return PROBE_NOTHING;
}

void KillCurrentPlayersMember() {
  // An out-of-range slot or member changes nothing and plays no sound.
  if (currentPlayerIndex < 0 || currentPlayerIndex >= PLAYER_COUNT) return;
  const int member = activeMembers[currentPlayerIndex];
  if (member < 0 || member >= ROSTER_SIZE) return;
  roster[member].hp = 0;
  roster[member].gauge = 0.0f;
  PlaySoundMem(deadSound, DX_PLAYTYPE_BACK, 1);
}

int ProbeMapEdge(float pointX, float pointY, uint8_t ignoreOneWay, float& stepX, float& stepY) {
  const int cell = GetMapCell(pointX + stepX, pointY + stepY);
  // The kill is tried at every probe that lands in a deadly cell; the cell then clips the step
  // like any other.
  if (cell == MAP_CELL_DEADLY && passMode < MAP_PASS_SECOND && passId == BODY_ID_PLAYER &&
      currentPlayerIndex < 2)
    KillCurrentPlayersMember();
  return ClipStepAtCell(cell, pointX, pointY, ignoreOneWay, stepX, stepY);
}

void CollideBodyWithMap(float& x, float& y, float& fallSpeed, float vx, float vy, float hitW,
                        float hitH, uint8_t& airborne, uint8_t& onBlock, int& ridingBlock, int id) {
  const float w = hitW * 0.5f;
  const float h = hitH * 0.5f;
  // In the first pass this is the body's own ridingBlock; the MAP_PASS_* values mark the re-entry
  // from the block collision.
  const int mode = ridingBlock;
  passMode = mode;
  passId = id;

  if (mode < MAP_PASS_SECOND) {
    const float foot = y + h + 1.0f;
    const bool onMud =
        GetMapCell(x - w, foot) == MAP_CELL_MUD || GetMapCell(x + w, foot) == MAP_CELL_MUD;
    // Mud under either lower corner halves the step and grounds the body.
    if (onMud) {
      vx = vx * 0.5f;
      airborne = 0;
    }
    if (id == BODY_ID_PLAYER && currentPlayerIndex >= 0 && currentPlayerIndex < PLAYER_COUNT)
      players[currentPlayerIndex].onMud = onMud ? 1 : 0;

    ProbeAndMove(x, y, fallSpeed, vx, vy, w, h, airborne, onBlock, id, false);
    TestStanding(x, y, vy, w, h, airborne);
    // Takes back the clipped move that ProbeAndMove added, so the block collision starts from the
    // old position with the clipped vx and vy and makes the final move through the second pass.
    x = x - vx;
    y = y - vy;
    CollideBodyWithBlocks(x, y, fallSpeed, vx, vy, hitW, hitH, airborne, onBlock, ridingBlock, id);
    return;
  }

  // Only a player's second pass in MAP_PASS_SECOND truncates y to whole pixels.
  ProbeAndMove(x, y, fallSpeed, vx, vy, w, h, airborne, onBlock, id,
               mode == MAP_PASS_SECOND && id == BODY_ID_PLAYER);
  // Players, items and enemies stop here; pushable blocks (id slot + 1) go on.
  if (id <= 0) return;
  const int slot = id - 1;
  if (slot >= BLOCK_COUNT) return;
  BlockRecord& block = blocks[slot];
  if (mode == MAP_PASS_SECOND_SIDE_PRESS) {
    block.header.vx = 0.0f;
    return;
  }
  if (mode != MAP_PASS_SECOND) return;
  // x - vx is the x before this pass's horizontal move; a block with any corner in a solid cell
  // there loses its sideways speed.
  const float oldX = x - vx;
  const bool blocked = IsSolidCell(GetMapCell(oldX - w, y - h)) || IsSolidCell(GetMapCell(oldX + w, y - h)) ||
                       IsSolidCell(GetMapCell(oldX - w, y + h)) || IsSolidCell(GetMapCell(oldX + w, y + h));
  block.header.vx = blocked ? 0.0f : vx;
}
