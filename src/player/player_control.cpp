/*
 * Turns a slot's input into one frame of motion and runs the rest of that player's frame.
 * ControlPlayer refills and caps the gauge, sets guard and runs the swing, then zeros vx and vy so
 * either the ground path (walk, stair entry, jump, gravity, deadly cells, map collision) or the
 * stairs path builds them afresh; edges and the respawn point come last. The global stairStartStep
 * carries an upward entry's first step from EnterStairs to the next ControlOnStairs call.
 * StepPlayer runs the death, or else contacts, attacks and drawing when no door transition or
 * fall-out is on, then the fall-out.
 */
#include "player/player_control.h"

#include <initializer_list>

#include "common/input_words.h"
#include "common/screen.h"
#include "platform/kit.h"
#include "player/firing.h"
#include "player/player.h"
#include "player/player_attack.h"
#include "player/player_contacts.h"
#include "player/player_death.h"
#include "player/player_drawing.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/door_table.h"
#include "world/float_to_int.h"
#include "world/map_collision.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/room_map.h"
#include "world/stairs.h"

// Set to 1 or 2 by an upward stair entry and reset to 0 by the next ControlOnStairs after one
// fixed diagonal step; it is one value for every slot.
uint8_t stairStartStep = 0;

namespace {

// The input words of one slot for this frame.
struct SlotInput {
  int held;
  int pressed;
  int released;
  const int* masks;

  bool Held(int bit) const { return (held & bit) != 0; }
  bool Pressed(int bit) const { return (pressed & bit) != 0; }
  bool ActionHeld(int action) const { return (held & masks[action]) != 0; }
  bool ActionPressed(int action) const { return (pressed & masks[action]) != 0; }
  bool ActionReleased(int action) const { return (released & masks[action]) != 0; }
};

SlotInput InputOf(int p) { return {heldInput[p], pressedInput[p], releasedInput[p], actionMasks[p]}; }

constexpr int DOWN = PAD_INPUT_DOWN;
constexpr int LEFT = PAD_INPUT_LEFT;
constexpr int RIGHT = PAD_INPUT_RIGHT;
constexpr int UP = PAD_INPUT_UP;

void PlaySound(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1); }

void KillMember(RosterEntry* member) {
  if (member == nullptr) return;
  member->hp = 0;
  member->gauge = 0.0f;
  PlaySound(deadSound);
}

// Positions of the body used by the control's cell tests.
struct BodyPoints {
  float cx;   // body centre
  float cy;
  float fy;   // the line just below the feet
};

BodyPoints PointsOf(const PlayerRecord& player) {
  const ObjectHeader& h = player.header;
  BodyPoints b;
  b.cx = h.x + h.hitOffX;
  b.cy = h.y + h.hitOffY;
  // fy is one pixel below the hit box's bottom edge, the row where the floor cells are read.
  b.fy = b.cy + h.hitH / 2.0f + 1.0f;
  return b;
}

bool IsCellAt(float x, float y, int cell) { return GetMapCell(x, y) == cell; }

// Member 13 holding jump and pressing its warp action goes to the first room
// of the next area, arriving at that room's door 0. Without that door there
// is nowhere to arrive, and the warp does not happen.
void WarpToNextArea(const PlayerRecord& player) {
  // The next area's first room is the next multiple of 10: stage 57 gives 60, and anything
  // reaching 2210 wraps to 10.
  int next = (currentStage / 10 + 1) * 10;
  if (next >= 2210) next = 10;
  float arrivalX = 0.0f;
  float arrivalY = 0.0f;
  if (!FindDoorArrival(next, 0, arrivalX, arrivalY)) return;
  leftRoomEntryX = entryX;
  leftRoomEntryY = entryY;
  currentStage = next;
  entryX = arrivalX;
  entryY = arrivalY;
  PlaySound(stageSounds[18]);
  entryFlag = 0;
  entryKind = ENTRY_AT_POSITION;
  entryFacing = player.header.facing;
  screenState = SCREEN_AREA_CARD;
  screenTimer = 1;
}

void UpdateSwing(PlayerRecord& player, const SlotInput& in, int member) {
  // attackReady is taken before the timer increments: a new swing needs attackFrames plus
  // attackCooldown frames since the last start.
  const bool attackReady = player.attackTimer >= player.attackFrames + player.attackCooldown;
  player.attackTimer += 1;
  // Starting resets the timer to 0, so the next frame's increment to 1 plays the swing sound once.
  if (player.attackKind != 0 && player.attackTimer == 1 && member >= 0) PlaySound(attackSounds[member]);
  const bool attackPressed = in.ActionPressed(ACTION_ATTACK);
  if ((attackPressed || player.attackQueued == 1) && attackReady && player.attackKind == 0 &&
      player.guarding == 0) {
    // A shown charge or a running special swallows the press: the queue and timer are still reset,
    // but no swing starts.
    if (player.chargeShown == 0 && player.specialActive == 0) player.attackKind = 1;
    player.attackQueued = 0;
    player.attackTimer = 0;
  }
  if (player.attackKind == 1 && player.attackTimer >= player.attackFrames) player.attackKind = 0;
  // A press during a running swing is queued and starts one as soon as attackReady holds, unless
  // guard or a special is on.
  if (attackPressed && player.attackTimer >= 1 && player.guarding == 0 && player.specialActive == 0)
    player.attackQueued = 1;
}

// Member 17's swing throws a shot ahead at the swing's seventh frame.
void FireSwingShot(PlayerRecord& player) {
  const bool right = player.header.facing == 1;
  player.volleyAngles[0] = right ? 0.0f : 180.0f;
  player.volleyAngles[1] = right ? 12.0f : -12.0f;
  float angleState = player.volleyAngles[0];
  float offsetState = player.volleyAngles[1];
  // FireShots gets pointers to local copies, so whatever it does with the first two arguments
  // leaves volleyAngles as set above.
  FireShots(&angleState, &offsetState, player, player.header.x + player.volleyAngles[1], player.header.y - 4.0f,
            1, 1, 0.0f, 0.0f, 17.0f, player.volleyAngles[0], -0.2f, 0.0f, 0.0f, 0.0f, 80, 26400, 100, 0, 0, 0, 0,
            0.0f, 0.0f);
}

void SlideDown(PlayerRecord& player) {
  const float speed = player.header.speed;
  // Slick speed bleeds off by a fortieth a frame and snaps to 0 once under speed/40; with speed 4
  // that is below 0.1.
  if (player.slickSpeed >= speed / 40.0f || player.slickSpeed <= -speed / 40.0f) {
    player.slickSpeed -= player.slickSpeed / 40.0f;
  } else {
    player.slickSpeed = 0.0f;
  }
}

void Walk(PlayerRecord& player, const SlotInput& in) {
  ObjectHeader& h = player.header;
  // On the ground, holding down, guarding or a running special stops the walk but still turns the
  // body.
  const bool heldBack = h.airborne == 0 && (in.Held(DOWN) || player.guarding == 1 || player.specialActive == 1);
  if (player.onSlick == 1) {
    if (in.Held(LEFT)) {
      if (heldBack) {
        SlideDown(player);
      } else {
        player.slickSpeed -= h.speed / 20.0f;
        if (player.slickSpeed < -h.speed) player.slickSpeed = -h.speed;
      }
      h.facing = 0;
    } else if (in.Held(RIGHT)) {
      if (heldBack) {
        SlideDown(player);
      } else {
        player.slickSpeed += h.speed / 20.0f;
        if (player.slickSpeed > h.speed) player.slickSpeed = h.speed;
      }
      h.facing = 1;
    } else {
      SlideDown(player);
    }
    h.vx = player.slickSpeed;
    return;
  }
  if (in.Held(LEFT)) {
    // Left sets vx and right adds to it, so holding both gives 0 while facing right.
    if (!heldBack) h.vx = -h.speed;
    h.facing = 0;
  }
  if (in.Held(RIGHT)) {
    if (!heldBack) h.vx += h.speed;
    h.facing = 1;
  }
}

struct StairEntry {
  int cell;
  int need;        // held
  int forbidden;   // not held
  uint8_t mode;
  uint8_t firstStep;
  bool down;
};

constexpr StairEntry stairEntries[4] = {
    {MAP_CELL_ENTRY_UP_A, UP, DOWN | LEFT, 2, 1, false},
    {MAP_CELL_ENTRY_UP_B, UP, DOWN | RIGHT, 1, 2, false},
    {MAP_CELL_ENTRY_DOWN_A, DOWN, RIGHT | UP, 2, 0, true},
    {MAP_CELL_ENTRY_DOWN_B, DOWN, LEFT | UP, 1, 0, true},
};

// A player at the foot or head of stairs steps on when close enough to the
// stair column, else is walked toward it.
void EnterStairs(PlayerRecord& player, const SlotInput& in) {
  ObjectHeader& h = player.header;
  const BodyPoints b = PointsOf(player);
  for (const StairEntry& e : stairEntries) {
    if (!IsCellAt(b.cx - 9.0f, b.fy - 2.0f, e.cell) && !IsCellAt(b.cx + 9.0f, b.fy - 2.0f, e.cell)) continue;
    if (!in.Held(e.need) || (in.held & e.forbidden) != 0) continue;
    // c is the centre of the 32-pixel column under a point a fifth of the hit width left of
    // centre; cx 100 with hitW 20 gives 96/32 = 3, so c = 112.
    const float c = static_cast<float>(32 * (TruncToInt(b.cx - 0.2f * h.hitW) / 32) + 16);
    if (c - 7.0f < h.x && h.x < c + 7.0f) {
      player.stairMode = e.mode;
      if (e.firstStep != 0) stairStartStep = e.firstStep;
      h.probeAlt = 0;
    } else {
      const float c0 = static_cast<float>(32 * (TruncToInt(b.cx) / 32) + 16);
      if (IsCellAt(b.cx, b.fy - 2.0f, e.cell)) {
        // Out of reach, the body walks at 4 toward the column centre when the entry cell is under
        // it, and away when only a side probe found it.
        h.vx = c0 > h.x ? 4.0f : -4.0f;
      } else {
        h.vx = c0 <= h.x ? 4.0f : -4.0f;
      }
    }
    if (e.down) h.probeAlt = 0;
  }
}

void Jump(PlayerRecord& player, const SlotInput& in) {
  ObjectHeader& h = player.header;
  const BodyPoints b = PointsOf(player);
  player.dropThrough = 0;
  if (in.Held(DOWN)) {
    // A foot on a one-way cell with no one-way cell two pixels above it drops the body through
    // instead of jumping.
    for (float footX : {b.cx - h.hitW / 2.0f, b.cx + h.hitW / 2.0f}) {
      if (IsCellAt(footX, b.fy, MAP_CELL_ONE_WAY) && !IsCellAt(footX, b.fy - 2.0f, MAP_CELL_ONE_WAY))
        player.dropThrough = 1;
    }
  }
  if (player.dropThrough == 1) {
    player.dropThrough = 0;
    h.fallSpeed = 1.1f;
    h.y += 11.0f;
  } else {
    player.onMud = IsCellAt(b.cx, b.fy, MAP_CELL_MUD) ? 1 : 0;
    h.fallSpeed = -h.jumpPower;
    // Mud divides the jump: power 8 gives a start of about -6.15.
    if (player.onMud == 1) h.fallSpeed /= 1.3f;
    if (h.onBlock == 1) {
      h.onBlock = 0;
      if (h.ridingBlock >= 0 && h.ridingBlock < BLOCK_COUNT) {
        BlockRecord& block = blocks[h.ridingBlock];
        block.bluePressed = 0;
        // A rising block has negative vy, so leaving it adds its speed / 2.1 to the upward jump.
        h.fallSpeed += block.header.vy / 2.1f;
      }
    }
    player.jumpCutAllowed = 1;
  }
  h.airborne = 1;
}

void KillOnDeadlyCells(PlayerRecord& player, RosterEntry* member) {
  const ObjectHeader& h = player.header;
  const BodyPoints b = PointsOf(player);
  const float half = h.hitW / 2.0f;
  if (IsCellAt(b.cx - half, b.fy, MAP_CELL_DEADLY) || IsCellAt(b.cx + half, b.fy, MAP_CELL_DEADLY))
    KillMember(member);
  const float headY = b.cy - h.hitH / 2.0f + h.vy - 2.0f;
  if (IsCellAt(b.cx - half + h.vx, headY, MAP_CELL_DEADLY) || IsCellAt(b.cx + half + h.vx, headY, MAP_CELL_DEADLY))
    KillMember(member);
}

void MoveThroughMap(PlayerRecord& player) {
  ObjectHeader& h = player.header;
  currentPlayerIndex = player.playerIndex;
  // The position moves to the hit box centre for the collision and back after; the pushes are
  // added only for the call, so the stored vx and vy keep the player's own motion.
  h.x += h.hitOffX;
  h.y += h.hitOffY;
  h.vx += player.sidePush + player.currentPushX;
  h.vy += player.currentPushY;
  CollideBodyWithMap(h.x, h.y, h.fallSpeed, h.vx, h.vy, h.hitW, h.hitH, h.airborne, h.onBlock, h.ridingBlock,
                     BODY_ID_PLAYER);
  h.vy -= player.currentPushY;
  h.vx -= player.currentPushX;
  h.vx -= player.sidePush;
  h.x -= h.hitOffX;
  h.y -= h.hitOffY;
}

void ControlOnGround(PlayerRecord& player, const SlotInput& in, RosterEntry* member) {
  ObjectHeader& h = player.header;
  if (in.Pressed(DOWN) && player.guarding == 0 && h.airborne == 0 && player.specialActive == 0) {
    player.attackKind = 0;   // ducking cancels a swing
    player.attackQueued = 0;
  }
  h.probeAlt = in.Held(DOWN) && player.guarding == 0 && h.airborne == 0 && player.attackKind == 0 &&
                       player.specialActive == 0
                   ? 1
                   : 0;

  const BodyPoints b = PointsOf(player);
  if (IsCellAt(b.cx - h.hitW / 2.0f, b.fy, MAP_CELL_SLICK) || IsCellAt(b.cx + h.hitW / 2.0f, b.fy, MAP_CELL_SLICK)) {
    player.onSlick = 1;
  } else {
    player.onSlick = 0;
    // Off slick cells the slick speed follows the held direction, so stepping onto a slick cell
    // keeps the walking speed.
    player.slickSpeed = in.Held(LEFT) ? -h.speed : in.Held(RIGHT) ? h.speed : 0.0f;
  }
  Walk(player, in);

  if (h.airborne == 0) {
    if (player.guarding == 0 && player.specialActive == 0) EnterStairs(player, in);
    if (in.ActionPressed(ACTION_JUMP) && player.stairMode == 0) Jump(player, in);
  }

  // Letting go of jump while rising cuts the rise to a third, once per jump; the chance ends once
  // the rise slows to -0.3 or slower.
  if (h.airborne == 1 && in.ActionReleased(ACTION_JUMP) && h.fallSpeed < 0.0f && player.jumpCutAllowed == 1) {
    player.jumpCutAllowed = 0;
    h.fallSpeed /= 3.0f;
  }
  if (h.fallSpeed >= -0.3f) player.jumpCutAllowed = 0;

  h.fallSpeed += h.gravity;
  // Fall speed is capped at jumpPower, the jump's own start speed.
  if (h.fallSpeed > h.jumpPower) h.fallSpeed = h.jumpPower;
  h.vy = h.fallSpeed;

  KillOnDeadlyCells(player, member);
  MoveThroughMap(player);
}

// The step down or up the stairs, which move the body through the map.
void StairStep(const PlayerRecord& player, bool down, float& dx, float& dy) {
  StairStepOf(player.stairMode, player.header.speed, down, dx, dy);
}

void ControlOnStairs(PlayerRecord& player, const SlotInput& in) {
  ObjectHeader& h = player.header;
  // With speed 2.8, each axis of the first stair step moves 2.
  const float s = h.speed / 1.4f;
  const bool free = player.guarding == 0 && player.specialActive == 0 && h.airborne == 0;
  if (stairStartStep != 0) {
    if (stairStartStep == 1) {
      h.facing = 1;
      h.vx = s;
      h.vy = -s;
    } else if (stairStartStep == 2) {
      h.facing = 0;
      h.vx = -s;
      h.vy = -s;
    }
    stairStartStep = 0;
  } else {
    player.slickSpeed = 0.0f;
    // Which way is down the stairs: left on stairs rising to the right.
    const int downward = player.stairMode == 2 ? LEFT : RIGHT;
    const int upward = player.stairMode == 2 ? RIGHT : LEFT;
    const int facingDown = player.stairMode == 2 ? 0 : 1;
    if (player.stairMode == 1 || player.stairMode == 2) {
      // The down-stairs branch is tested first; plain down or up counts only when the opposite
      // side direction is not held.
      if (in.Held(downward) || (in.Held(DOWN) && !in.Held(upward))) {
        h.facing = facingDown;
        if (free) StairStep(player, true, h.vx, h.vy);
      } else if (in.Held(upward) || (in.Held(UP) && !in.Held(DOWN))) {
        h.facing = 1 - facingDown;
        if (free) StairStep(player, false, h.vx, h.vy);
      }
    }
  }
  h.x += h.vx;
  h.y += h.vy;

  const float px = h.x + h.hitOffX;
  const float py = h.y + h.hitOffY + h.hitH / 2.0f - 1.0f;
  if (LeavesStairsAt(stageMap, px, py, h.vy)) {
    player.stairMode = 0;
    h.airborne = 0;
  }
}


void LeaveByEdges(PlayerRecord& player, const SlotInput& in) {
  ObjectHeader& h = player.header;
  if (IsAnyPlayerDown()) {
    // Nobody leaves while a player dies; stairs leading out are stepped back.
    if (player.stairMode == 0) return;
    const bool below = h.y > 480.0f;
    const bool above = h.y < 0.0f;
    if (!below && !above) return;
    // Back up the stairs when below, back down when above.
    StairStep(player, above, h.vx, h.vy);
    h.x += h.vx;
    h.y += h.vy;
    return;
  }
  const bool carried = player.onSlick != 0 || h.onBlock != 0;
  const EdgeCrossing edge =
      EdgeTaken(currentStage, CurrentRoomHeader(), cameraX, h.x, h.y, player.stairMode, in.held, carried);
  // A stage of 0 from EdgeTaken means no edge was crossed this frame.
  if (edge.stage != 0) ChangeRoomFrom(player, edge.stage, edge.entryKind);
}

bool IsNoRespawnCell(int cell) { return cell == MAP_CELL_DEADLY || cell == MAP_CELL_SOLID_NO_RESPAWN; }

void UpdateRespawnPoint(PlayerRecord& player) {
  ObjectHeader& h = player.header;
  // The point is only taken from map ground or stairs, never while riding a block or in the air
  // off stairs.
  if (h.onBlock != 0 || (player.stairMode == 0 && h.airborne != 0)) return;
  const BodyPoints b = PointsOf(player);
  const float half = h.hitW / 2.0f;
  const float wide = 0.9f * h.hitW;
  // y9 lies 0.4 of the hit height below the feet line, to look for ground beyond the feet.
  const float y9 = b.cy + 0.9f * h.hitH + 1.0f;
  const bool hazard = IsNoRespawnCell(GetMapCell(b.cx - half, b.fy)) || IsNoRespawnCell(GetMapCell(b.cx + half, b.fy)) ||
                      IsNoRespawnCell(GetMapCell(b.cx - wide, y9)) || IsNoRespawnCell(GetMapCell(b.cx + wide, y9));
  bool gap = false;
  // An empty cell under any of five points spanning 0.9 hit widths each side marks a ledge, and
  // the point is not saved.
  for (float x : {b.cx - wide, b.cx + wide, b.cx - half, b.cx + half, b.cx})
    if (GetMapCell(x, y9) == MAP_CELL_EMPTY) gap = true;
  if (!hazard && !gap) {
    player.respawnX = h.x;
    player.respawnY = h.y;
  }
  const int centre = GetMapCell(b.cx, b.cy);
  // A centre on any cell from MAP_CELL_ENTRY_UP_A to MAP_CELL_ENTRY_DOWN_B saves the point even
  // over hazards or gaps.
  if (centre >= MAP_CELL_ENTRY_UP_A && centre <= MAP_CELL_ENTRY_DOWN_B) {
    player.respawnX = h.x;
    player.respawnY = h.y;
  }
}

}  // namespace

void ChangeRoomFrom(const PlayerRecord& player, int stage, int entryKindOfArrival) {
  entryX = player.header.x;
  entryY = player.header.y;
  currentStage = stage;
  entryKind = entryKindOfArrival;
  // entryFlag and entryFacing are what ResetPlayerForStage copies back into stairMode and facing
  // in the new room.
  entryFlag = player.stairMode;
  entryFacing = player.header.facing;
  screenState = SCREEN_ROOM_CHANGE;
  screenTimer = 0;
}

void ControlPlayer(PlayerRecord& player) {
  if (player.playerIndex < 0 || player.playerIndex >= PLAYER_COUNT) return;
  const int m = SlotMemberOf(player);
  RosterEntry* member = m >= 0 ? &roster[m] : nullptr;
  const SlotInput in = InputOf(player.playerIndex);
  ObjectHeader& h = player.header;

  player.pushedBlockThisFrame = 0;

  // The gauge refills 0.6% of its maximum a frame unless invulnerable or guarding, and a negative
  // actionTwoFrames lets it refill under guard: gaugeMax 500 gives 3 a frame.
  if (member != nullptr && player.invulnerableTimer == 0 &&
      (!in.ActionHeld(ACTION_GUARD) || player.actionTwoFrames < 0)) {
    member->gauge += static_cast<float>(member->gaugeMax) * 0.006f;
  }
  if (member != nullptr && member->gauge > static_cast<float>(member->gaugeMax))
    member->gauge = static_cast<float>(member->gaugeMax);

  // The warp needs member 13, no boss practice, jump held and the warp action newly pressed.
  if (m == 13 && bossPractice == 0 && in.ActionHeld(ACTION_JUMP) && in.ActionPressed(ACTION_WARP))
    WarpToNextArea(player);

  if (in.ActionHeld(ACTION_GUARD) && player.attackKind == 0 && player.attackQueued == 0 &&
      player.specialActive == 0) {
    player.guarding = 1;
    if (member != nullptr && member->gauge > static_cast<float>(member->gaugeMax))
      member->gauge = static_cast<float>(member->gaugeMax);
  } else {
    player.guarding = 0;
  }

  UpdateSwing(player, in, m);
  // The check follows UpdateSwing, so the seventh frame counts from the timer's reset to 0 at the
  // swing's start.
  if (m == 17 && player.attackKind == 1 && player.attackTimer == 7) FireSwingShot(player);

  h.vx = 0.0f;
  h.vy = 0.0f;
  if (player.stairMode == 0) {
    ControlOnGround(player, in, member);
  } else {
    ControlOnStairs(player, in);
  }
  LeaveByEdges(player, in);
  UpdateRespawnPoint(player);
}

void StepPlayer(PlayerRecord& player) {
  if (player.dead == 1) {
    RunPlayerDeath(player);   // the burst of stars stands for the body
  } else {
    // A door transition or fall-out skips contacts, attacks and drawing; the fall-out then draws
    // the player itself.
    if (doorTransition == 0 && player.fallOut == 0) {
      HandlePlayerContacts(player);
      UpdatePlayerAttack(player);
      DrawPlayer(player);
    }
    if (player.fallOut != 0) {
      RunPlayerFallOut(player);
      DrawPlayer(player);
    }
  }
  // controlFreeze counts down one a frame and is held at 0 once it gets there.
  if (player.controlFreeze > 0) {
    player.controlFreeze -= 1;
  } else {
    player.controlFreeze = 0;
  }
}
