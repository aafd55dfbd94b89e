/*
 * Keeps the pool of blocks and runs each block's frame: spawning from a shape table, per-motion
 * speed rules, pushing by players, moving, culling, and drawing with appear/vanish cycles, belts,
 * flips and overlays. SpawnBlock picks a shape from BLOCK_SHAPES and uses one of three spawners;
 * each takes a slot through TakeBlockSlot and InitBlock and records it in lastBlockIndex, so a
 * SetLastBlockCycle call right after a spawn gives that block a cycle. UpdateBlock advances age,
 * flipping and motion, applies landing and pushes, then moves the block directly or through
 * CollideBodyWithMap, and culls it. DrawBlock runs the cycle, which can hide or remove a block,
 * before drawing, and resets the blend mode last.
 */
#include "world/blocks.h"

#include <cstdint>

#include "common/frame.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "world/player_record.h"
#include "save/run_state.h"
#include "world/draw_helpers.h"
#include "world/float_to_int.h"
#include "world/map_collision.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"

// The whole block pool; a slot counts as present while header.state is 1, and Cull or a once-only
// cycle frees it by setting state 0.
BlockRecord blocks[BLOCK_COUNT];
// Set by RunCycle when a repeating cycle restarts on screen; while it stays non-zero no further
// restart plays the appear sound, so several blocks restarting together give one sound.
int blockCycleSoundPlayed = 0;
// One entry per switch colour, indexed by animFrame % SWITCH_STATE_COUNT; a non-zero entry makes
// the coloured blocks of that colour solid and drawn with their solid cell.
int switchStates[SWITCH_STATE_COUNT] = {};
// Non-zero reverses every belt at once: BeltCell flips the turning direction and uses the second
// set of 8 cells.
int beltsReversed = 0;

namespace {

// How SpawnBlock fills a shape: plain, with a switch colour, or with a
// switch colour and a sub-kind.
enum class Spawner { PLAIN, SWITCH, SUBKIND };

// One row of the shape table: the block's size, its picture sheet with the sheet's cell count, and
// which spawner fills it, with the switch colour and sub-kind that spawner applies.
struct BlockShape {
  float w;
  float h;
  int* sheet;
  int cells;
  Spawner spawner;
  int switchColour;
  int subKind;
};

// The three builders take the sheet as an array reference, so `cells` is always deduced from the
// sheet's own length rather than typed by hand.
template <int N>
constexpr BlockShape Plain(float w, float h, int (&sheet)[N]) {
  return {w, h, sheet, N, Spawner::PLAIN, BLOCK_SOLID, 0};
}
template <int N>
constexpr BlockShape Switch(float w, float h, int (&sheet)[N], int switchColour) {
  return {w, h, sheet, N, Spawner::SWITCH, switchColour, 0};
}
template <int N>
constexpr BlockShape Subkind(float w, float h, int (&sheet)[N], int switchColour, int subKind) {
  return {w, h, sheet, N, Spawner::SUBKIND, switchColour, subKind};
}

// Indexed by the shape number SpawnBlock receives. Shapes 20 to 25 and 31 carry their own index as
// subKind, so IsColourBlock sees 20 to 25 and DrawBlock sees 31 as a cloud.
const BlockShape BLOCK_SHAPES[] = {
    Plain(32, 32, sheetBlock32),                          // 0
    Plain(64, 32, sheetBlock64),                          // 1
    Plain(128, 32, sheetBlock128),                        // 2
    Plain(32, 32, sheetBelt32),                           // 3
    Plain(64, 32, sheetBelt64),                           // 4
    Plain(128, 32, sheetBelt128),                         // 5
    Plain(32, 32, sheetIwa3232),                          // 6
    Plain(64, 32, sheetIwa6432),                          // 7
    Plain(32, 64, sheetIwa3264),                          // 8
    Plain(64, 64, sheetIwa6464),                          // 9
    Plain(64, 32, sheetMaruta),                           // 10
    Plain(32, 33, sheetIwa3232),                          // 11: one pixel taller than its picture
    Plain(64, 64, sheetKooria),                           // 12
    Plain(64, 64, sheetFurikoa),                          // 13
    Plain(64, 32, sheetBlockh),                           // 14
    Plain(128, 32, sheetBlockhl),                         // 15
    Switch(64, 32, sheetBlocks64, BLOCK_ONE_WAY),         // 16
    Switch(96, 32, sheetBlocks96, BLOCK_ONE_WAY),         // 17
    Switch(128, 32, sheetBlocks128, BLOCK_ONE_WAY),       // 18
    Switch(64, 32, sheetBlockspin, BLOCK_FLIPPING),       // 19
    Subkind(32, 32, sheetColorblock32, BLOCK_SOLID, 20),  // 20
    Subkind(64, 32, sheetColorblock64, BLOCK_SOLID, 21),  // 21
    Subkind(128, 32, sheetColorblock128, BLOCK_SOLID, 22),
    Subkind(32, 64, sheetColorblock64b, BLOCK_SOLID, 23),
    Subkind(32, 128, sheetColorblock128b, BLOCK_SOLID, 24),
    Subkind(64, 64, sheetColorblock64c, BLOCK_SOLID, 25),
    Plain(128, 128, sheetBlock128128),                    // 26
    Plain(256, 128, sheetBlock256128),                    // 27
    Plain(256, 64, sheetBlock25664),                      // 28
    Plain(128, 256, sheetBlock128256),                    // 29
    Plain(64, 256, sheetBlock64256),                      // 30
    Subkind(64, 32, sheetBlockkumo, BLOCK_ONE_WAY, BLOCK_SUBKIND_CLOUD),   // 31
};
// The static_assert ties the table to the 0 to 31 range the spawn interface promises; adding a row
// must update both.
constexpr int BLOCK_SHAPE_COUNT = static_cast<int>(sizeof BLOCK_SHAPES / sizeof BLOCK_SHAPES[0]);
static_assert(BLOCK_SHAPE_COUNT == 32);

// Launchers make their blocks this many frames into each period.
constexpr int LAUNCH_FRAME = 10;
// The pushable-block launcher with an overlay makes small blocks until
// this age, larger ones after it, and none from LAUNCH_STOP_AGE.
constexpr int LAUNCH_LARGE_AGE = 860;
constexpr int LAUNCH_STOP_AGE = 1000;
// Frames a flipping platform waits after being stepped on, and frames it
// takes to turn over.
constexpr int FLIP_WAIT = 20;
constexpr int FLIP_FRAMES = 20;
// Members who push harder and are the only ones to move heavy blocks.
constexpr int STRONG_MEMBER_A = 4;
constexpr int STRONG_MEMBER_B = 9;
// Cells of a belt's turning pattern; the reversed belt uses the next 8.
constexpr int BELT_CELLS = 8;
// Index into stageSounds for the sound a repeating cycle plays when it restarts.
constexpr int APPEAR_SOUND = 19;
// Frames of fade-in at the start of a cycle and fade-out before its visible part ends.
constexpr int FADE_FRAMES = 16;

// Copies the launcher's floats in BlockFloats order so a launched block starts with the same
// speeds, caps, accelerations and orbit settings.
BlockFloats FloatsOf(const BlockRecord& block) {
  return {block.baseVx,     block.baseVy,     block.maxVx,      block.maxVy,      block.accelX,
          block.accelY,     block.amplitudeX, block.amplitudeY, block.phaseSpeed, block.phaseStart};
}

// The slot SpawnBlockPlain fills, or null when every slot is in use.
BlockRecord* TakeBlockSlot(float x, float y, float w, float h, int* graphics, int frameCount, int frame,
                           int8_t motion, int delay, int8_t pushWeight, const BlockFloats& floats,
                           int8_t orbitMode, float beltSpeed, int8_t overlay) {
  // A negative slot means no free slot; the spawn then does nothing and lastBlockIndex keeps
  // naming the previously spawned block.
  const int slot = FindFreeBlockSlot();
  if (slot < 0) return nullptr;
  BlockRecord& block = blocks[slot];
  // Callers give the top-left corner; the record stores the centre, so a 64 x 32 block spawned at
  // (100, 200) is centred on (132, 216).
  InitBlock(slot, block, frame, x + w / 2.0f, y + h / 2.0f, w, h, graphics, frameCount, motion, delay, pushWeight,
            floats, orbitMode, beltSpeed, overlay);
  // InitBlock leaves the cycle fields alone, so they are cleared here; a reused slot would
  // otherwise carry the last occupant's cycle. SetLastBlockCycle sets them again when a cycle is
  // wanted.
  block.cycleMode = 0;
  block.cycleTimer = 0;
  block.cycleLength = 0;
  block.visibleLength = 0;
  block.cyclePhase = 0;
  block.cycleValue = 0.0f;
  lastBlockIndex = slot;
  return &block;
}

// The orbit angle of one axis: the phase times 1, 2, 4 or 8 by the tens
// digit of orbitMode.
float OrbitFactor(int tens, bool forX) {
  // Tens 1 to 3 speed up the x angle, 4 to 6 the y angle; for example orbitMode 20 turns x four
  // times for each turn of y. Any other tens value, negative ones included, leaves both at the
  // phase.
  switch (tens) {
    case 1: return forX ? 2.0f : 1.0f;
    case 2: return forX ? 4.0f : 1.0f;
    case 3: return forX ? 8.0f : 1.0f;
    case 4: return forX ? 1.0f : 2.0f;
    case 5: return forX ? 1.0f : 4.0f;
    case 6: return forX ? 1.0f : 8.0f;
    default: return 1.0f;
  }
}

// Motions 10 to 15: waiting for a body, counting the delay, then moving.
void UpdateWaitingMotion(BlockRecord& block) {
  // Motions 13 to 15 behave as 10 to 12 but watch bluePressed instead of redPressed.
  ObjectHeader& h = block.header;
  const int motion = block.motion;
  const bool byRider = motion >= BLOCK_MOTION_RIDE_STILL;
  const int kind = byRider ? motion - 3 : motion;   // 10, 11 or 12
  const bool pressed = (byRider ? block.bluePressed : block.redPressed) != 0;
  // While pressed the timer counts up and, once it reaches delay, is held there and MoveBlock
  // takes over every frame; with delay 60 that is from the 60th pressed frame. An unpressed frame
  // does not reset the timer.
  if (pressed) {
    block.switchTimer += 1;
    if (block.switchTimer >= block.delay) {
      block.switchTimer = block.delay;
      MoveBlock(block);
      return;
    }
  }
  // Before the delay runs out, 12 and 15 keep their base speed, 11 and 14 move at base speed only
  // while pressed, and 10 and 13 stay still.
  const bool moving = kind == BLOCK_MOTION_BASE_WAIT || (pressed && kind == BLOCK_MOTION_WAIT_BASE);
  h.vx = moving ? block.baseVx : 0.0f;
  h.vy = moving ? block.baseVy : 0.0f;
}

// One axis of the shuttle: pause, travel, pause, travel back.
float ShuttleSpeed(int elapsed, float travel, float speed) {
  // The pattern takes `travel` frames each way with a 20-frame pause before each leg; with travel
  // 100 the period is 240: still for 0 to 19, forward 20 to 119, still 120 to 139, back 140 to
  // 239.
  const int64_t period = 2 * static_cast<int64_t>(TruncToInt(travel)) + 40;
  // Guards the modulo against a zero period.
  if (period == 0) return 0.0f;
  const int64_t r = elapsed % period;
  const float t = static_cast<float>(r);
  if (r < 20) return 0.0f;
  if (t < travel + 20.0f) return speed;
  if (t < travel + 40.0f) return 0.0f;
  return -speed;
}

// maxVy gives the period and phaseSpeed the drop length k. With k = 10: frames 1 to 10 drop at
// baseVy, 11 to 19 rest, 20 to 59 climb at a quarter of baseVy, covering the same distance as the
// drop, and the block stays still for the rest of the period.
void UpdateCrusher(BlockRecord& block) {
  ObjectHeader& h = block.header;
  const int period = TruncToInt(block.maxVy);
  const int k = TruncToInt(block.phaseSpeed);
  h.vx = 0.0f;
  h.vy = 0.0f;
  // A zero period leaves the crusher still and keeps the modulo below from dividing by zero.
  if (period == 0) return;
  const int t = block.age % period;
  if (t >= 1 && t <= k) {
    h.vy = block.baseVy;
  } else if (static_cast<int64_t>(t) >= 2 * static_cast<int64_t>(k) && static_cast<int64_t>(t) < 6 * static_cast<int64_t>(k)) {
    h.vy = -0.25f * block.baseVy;
  }
}

void SpawnFromLauncher(const BlockRecord& launcher, float x, float y, int shape, int8_t motion, int8_t overlay,
                       int8_t pushWeight) {
  const BlockFloats f = FloatsOf(launcher);
  SpawnBlock(x, y, shape, motion, f.baseVx, f.baseVy, f.maxVx, f.maxVy, f.accelX, f.accelY, f.amplitudeX,
             f.amplitudeY, f.phaseSpeed, f.phaseStart, launcher.orbitMode, launcher.beltSpeed, overlay,
             launcher.header.animDivisor, launcher.delay, pushWeight);
}

void UpdateLauncher(BlockRecord& block) {
  ObjectHeader& h = block.header;
  h.vx = 0.0f;
  h.vy = 0.0f;
  // phaseStart is the launch period here; zero stops the launcher and guards the modulo.
  const int period = TruncToInt(block.phaseStart);
  if (period == 0) return;
  const int t = block.age % period;
  // The launched block's top-left corner is placed on the launcher's own top-left corner.
  const float cornerX = h.x - static_cast<float>(h.drawW / 2);
  const float cornerY = h.y - static_cast<float>(h.drawH / 2);
  switch (block.motion) {
    case BLOCK_MOTION_LAUNCH_ANY:
      // This launcher takes the child's shape from phaseSpeed and its motion from amplitudeY, and
      // fires cycleValue + 10 frames into the period. SetLastBlockCycle must follow the spawn so
      // lastBlockIndex names the new block, which then gets the launcher's own cycle settings.
      if (block.overlay == 0 && static_cast<float>(t) == block.cycleValue + 10.0f) {
        SpawnFromLauncher(block, cornerX, cornerY, TruncToInt(block.phaseSpeed),
                          static_cast<int8_t>(TruncToInt(block.amplitudeY)), 0, block.pushWeight);
        SetLastBlockCycle(block.cycleMode, block.cycleLength, block.visibleLength, block.cyclePhase,
                          block.cycleValue);
      }
      return;
    case BLOCK_MOTION_LAUNCH_LONG:
      if (t == LAUNCH_FRAME)
        SpawnFromLauncher(block, cornerX, cornerY, 1, BLOCK_MOTION_FREE, block.overlay, block.pushWeight);
      return;
    case BLOCK_MOTION_LAUNCH_SMALL:
      if (block.overlay == 0 && t == LAUNCH_FRAME)
        SpawnFromLauncher(block, cornerX, cornerY, 0, BLOCK_MOTION_FREE, 0, block.pushWeight);
      return;
    case BLOCK_MOTION_LAUNCH_PLATFORM:
      if (t == LAUNCH_FRAME)
        SpawnFromLauncher(block, cornerX, cornerY, 16, BLOCK_MOTION_FREE, block.overlay, block.pushWeight);
      return;
    case BLOCK_MOTION_LAUNCH_PUSHABLE:
      // Light blocks of shape 0; with an overlay, shape 1 from
      // LAUNCH_LARGE_AGE, its corner a whole launcher's size up and left of
      // the launcher's centre.
      if (t != LAUNCH_FRAME) return;
      if (block.overlay == 0 || block.age < LAUNCH_LARGE_AGE) {
        // The last argument is pushWeight 1: the launched blocks fall and collide with the map,
        // but UpdateBlock lets players push only blocks of weight 2 or more.
        SpawnFromLauncher(block, cornerX, cornerY, 0, BLOCK_MOTION_FREE, 0, 1);
      } else if (block.age < LAUNCH_STOP_AGE) {
        SpawnFromLauncher(block, h.x - static_cast<float>(h.drawW), h.y - static_cast<float>(h.drawH), 1,
                          BLOCK_MOTION_FREE, 0, 1);
      }
      return;
    default:
      return;
  }
}

void UpdateFlipping(BlockRecord& block) {
  // Only flipping platforms turn over; every other block skips this.
  if (block.switchColour != BLOCK_FLIPPING) return;
  // Being stepped on counts FLIP_WAIT frames, then the turn runs FLIP_FRAMES frames, after which
  // pressed, timer and flip state all clear so the platform can be stepped on again.
  if (block.redPressed != 0) {
    block.switchTimer += 1;
    if (block.switchTimer >= FLIP_WAIT && block.flipping == 0) {
      block.flipping = 1;
      block.flipTimer = 0;
    }
  }
  if (block.flipping != 0) {
    block.flipTimer += 1;
    if (block.flipTimer == FLIP_FRAMES) {
      block.flipTimer = 0;
      block.redPressed = 0;
      block.switchTimer = 0;
      block.flipping = 0;
    }
  }
}

// A player walking into the side of a pushable block moves it; each player
// moves at most one block a frame.
void PushByPlayer(BlockRecord& block, PlayerRecord& player, int member) {
  // Both hit boxes come from HitBoxOf; the tests below compare their edges.
  ObjectHeader& b = block.header;
  const ObjectHeader& p = player.header;
  const HitBox bb = HitBoxOf(b);
  const HitBox pb = HitBoxOf(p);
  const int weight = block.pushWeight;
  const bool heavy = weight >= BLOCK_HEAVY_WEIGHT;
  // Horizontal contact allows a 2-pixel gap on either side.
  if (!(bb.left <= pb.right + 2.0f && pb.left - 2.0f <= bb.right)) return;
  // The player must overlap the block's height with 8 pixels trimmed from its top and bottom, so
  // standing on it or bumping its underside does not count.
  if (!(bb.top + 8.0f < pb.bottom && pb.top < bb.bottom - 8.0f)) return;
  // For a light block the player's top must also be above the block's top.
  if (!heavy && !(pb.top < bb.top)) return;
  // The player must be on the left of the block's centre moving right, or on the right moving
  // left.
  const bool pushesRight = p.x < b.x && p.vx > 0.0f;
  const bool pushesLeft = p.x > b.x && p.vx < 0.0f;
  if (!(pushesRight || pushesLeft) || player.pushedBlockThisFrame != 0) return;
  const bool strong = member == STRONG_MEMBER_A || member == STRONG_MEMBER_B;
  float push;
  // Light blocks push by weight times 0.1, or 0.2 for a strong member: weight 5 gives 0.5 or 1.0.
  // Heavy blocks move only for strong members, by the weight above BLOCK_HEAVY_WEIGHT times 0.1,
  // so weight 103 gives 0.3.
  if (!heavy) {
    push = static_cast<float>(weight) * (strong ? 0.2f : 0.1f);
  } else {
    if (!strong) return;
    push = static_cast<float>(weight - BLOCK_HEAVY_WEIGHT) * 0.1f;
  }
  // Added to the vx the block's own motion set this frame, so a push rides on top of any motion.
  b.vx = pushesRight ? b.vx + push : b.vx - push;
  // pushedBlockThisFrame blocks the same player from pushing a second block this frame.
  player.pushedBlockThisFrame = 1;
  player.pushingBlock = 1;
}

void Cull(BlockRecord& block) {
  ObjectHeader& h = block.header;
  // The exact maxVx value BLOCK_NEVER_CULLED exempts a block from culling.
  if (block.maxVx == BLOCK_NEVER_CULLED) return;
  // Margins are twice the block's drawn size: a 32-pixel-wide block is removed once its centre is
  // more than 64 pixels left of cameraMinX or more than 64 pixels right of cameraMaxX + 640.
  const float w2 = static_cast<float>(2 * static_cast<int64_t>(h.drawW));
  const float h2 = static_cast<float>(2 * static_cast<int64_t>(h.drawH));
  if (h.x < cameraMinX - w2 || h.x > cameraMaxX + 640.0f + w2 || h.y < -h2 || h.y > 480.0f + h2) h.state = 0;
}

// Alpha of a fading block; the kit takes 0 to 255.
int FadeAlpha(int64_t value) { return static_cast<int>(value < 0 ? 0 : value > 255 ? 255 : value); }

// One frame of the block's appear/vanish cycle, when it has one.
void RunCycle(BlockRecord& block) {
  ObjectHeader& h = block.header;
  // Only the two cycle modes run here; any other cycleMode leaves the block as it is.
  if (block.cycleMode != BLOCK_CYCLE_REPEAT && block.cycleMode != BLOCK_CYCLE_ONCE) return;
  if (block.cycleLength == 0) return;   // a cycle of no length never runs
  block.cycleTimer += 1;
  // The phase shifts where in the cycle the block starts; with length 120 and phase 30 the first
  // frame is at t = 31.
  const int t = static_cast<int>((static_cast<int64_t>(block.cyclePhase) + block.cycleTimer) % block.cycleLength);
  // A repeating cycle plays the appear sound at its restart only when the block's centre is
  // roughly within view of the camera.
  if (t == 0 && block.cycleMode == BLOCK_CYCLE_REPEAT) {
    const float viewX = h.x - cameraX;
    if (viewX >= -16.0f && viewX <= 656.0f && blockCycleSoundPlayed == 0) {
      PlaySoundMem(stageSounds[APPEAR_SOUND], DX_PLAYTYPE_BACK, 1);
      blockCycleSoundPlayed = 1;
    }
  }
  // Visible through t = visibleLength inclusive; after that riders of this block lose their
  // footing, and a once-only cycle frees the slot while a repeating one hides the block.
  if (t <= block.visibleLength) {
    h.state = 1;
  } else {
    for (PlayerRecord& player : players) {
      if (player.header.onBlock != 0 && player.header.ridingBlock == block.slot) {
        player.header.onBlock = 0;
        block.bluePressed = 0;
      }
    }
    h.state = block.cycleMode == BLOCK_CYCLE_ONCE ? 0 : BLOCK_HIDDEN;
  }
  // Fade-in takes priority over fade-out when both apply. With visibleLength 100, t = 90 gives
  // alpha 160, t = 100 gives 0, and later frames clamp to 0. The quick fade-in uses 48 per frame
  // and reaches the full 255 by t = 6.
  if (t < FADE_FRAMES) {
    const bool quick = block.cycleValue == 0.0f && block.cycleMode == BLOCK_CYCLE_REPEAT &&
                       block.motion < BLOCK_MOTION_LAUNCHER;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, FadeAlpha((quick ? 48 : 16) * static_cast<int64_t>(t)));
  } else if (static_cast<int64_t>(t) >= static_cast<int64_t>(block.visibleLength) - FADE_FRAMES) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, FadeAlpha(16 * (static_cast<int64_t>(block.visibleLength) - t)));
  }
}

// The belt's cell: its pattern turns |beltSpeed| / 2 cells a frame.
int BeltCell(const BlockRecord& block) {
  // Turned cells are age * |beltSpeed| / 2: beltSpeed 1 at age 10 gives 5. DrawBlock calls this
  // only for a non-zero beltSpeed, so the division stays defined.
  const float t = static_cast<float>(block.age) / (2.0f / platform::fabsf(block.beltSpeed));
  // Negative belt speed runs forward unless all belts are reversed; forward counts up, the other
  // way counts down from 1000000.
  const bool forward = (block.beltSpeed < 0.0f) != (beltsReversed != 0);
  const int turned = forward ? TruncToInt(t) : TruncToInt(1000000.0f - t);
  // Non-negative: the count runs below zero after hours in one room.
  const int cell = ((turned % BELT_CELLS) + BELT_CELLS) % BELT_CELLS;
  return beltsReversed != 0 ? cell + BELT_CELLS : cell;
}

// Draws a digit or arrow cell over a block when the cell is in its sheet.
template <int N>
void DrawOverlayCell(int x, int y, const int (&sheet)[N], int cell) {
  // A cell outside the sheet draws nothing.
  if (cell < 0 || cell >= N) return;
  DrawGraph(x, y, sheet[cell], 1);
}

template <int N>
void DrawCountDigit(const BlockRecord& block, int x, int y, const int (&sheet)[N], uint8_t pressed) {
  // The digit shows the remaining delay in units of 20 frames, rounded up. With delay 60:
  // switchTimer 0 gives n = 79 and digit 3, 20 gives 2, 41 gives 1, 60 gives 0.
  const int n = static_cast<int>(static_cast<int64_t>(block.delay) - block.switchTimer + 19);
  DrawOverlayCell(x, y, sheet, (n / 20) % 10);
  // The count sound plays on each frame where n is a multiple of 20, the last frame before the
  // digit drops, and only while pressed.
  if (n % 20 == 0 && pressed != 0) PlaySoundMem(countSound, DX_PLAYTYPE_BACK, 1);
}

template <int N>
void DrawArrow(const BlockRecord& block, int x, int y, const int (&sheet)[N], uint8_t pressed) {
  int d;
  // Vertical speed takes precedence: negative baseVy picks row 0, positive row 1, then positive
  // baseVx row 2, and anything else, including no speed, row 3.
  if (block.baseVy < 0.0f) {
    d = 0;
  } else if (block.baseVy > 0.0f) {
    d = 1;
  } else if (block.baseVx > 0.0f) {
    d = 2;
  } else {
    d = 3;
  }
  // Pressed, the arrow animates through its row's 4 cells, one step every 4 frames; otherwise it
  // shows the row's first cell.
  const int cell = pressed != 0 ? 4 * d + (frameCounter / 4) % 4 : 4 * d;
  DrawOverlayCell(x, y, sheet, cell);
}

}  // namespace

bool IsColourBlock(const BlockRecord& block) {
  return block.subKind >= BLOCK_SUBKIND_COLOUR_FIRST && block.subKind <= BLOCK_SUBKIND_COLOUR_LAST;
}

bool IsColourBlockSolid(const BlockRecord& block) {
  // The colour is the frame index modulo the switch count; a negative frame would give a negative
  // colour, which the check below rejects.
  const int colour = block.header.animFrame % SWITCH_STATE_COUNT;
  return colour >= 0 && switchStates[colour] != 0;
}

void InitBlock(int slot, BlockRecord& block, int frame, float centreX, float centreY, float w, float h,
               int* graphics, int frameCount, int8_t motion, int delay, int8_t pushWeight, const BlockFloats& floats,
               int8_t orbitMode, float beltSpeed, int8_t overlay) {
  ObjectHeader& head = block.header;
  block.slot = slot;
  head.x = centreX;
  head.y = centreY;
  head.drawW = TruncToInt(w);
  head.drawH = TruncToInt(h);
  head.hitW = w - 2.0f;
  head.hitH = h - 2.0f;
  head.graphics = graphics;
  head.frameCount = frameCount;
  head.animFrame = frame;
  // animDivisor keeps the spawn frame, which launchers hand on to the blocks they make.
  head.animDivisor = frame;
  block.motion = motion;
  block.delay = delay;
  block.pushWeight = pushWeight;
  block.baseVx = floats.baseVx;
  block.baseVy = floats.baseVy;
  block.maxVx = floats.maxVx;
  block.maxVy = floats.maxVy;
  block.accelX = floats.accelX;
  block.accelY = floats.accelY;
  block.amplitudeX = floats.amplitudeX;
  block.amplitudeY = floats.amplitudeY;
  block.phaseSpeed = floats.phaseSpeed;
  block.phaseStart = floats.phaseStart;
  block.orbitMode = orbitMode;
  block.beltSpeed = beltSpeed;
  block.overlay = overlay;
  head.vx = floats.baseVx;
  head.vy = floats.baseVy;
  block.phase = floats.phaseStart;
  block.age = 0;
  block.redPressed = 0;
  block.bluePressed = 0;
  head.onBlock = 0;
  block.switchTimer = 0;
  // The plain defaults; the Switch and Subkind spawners overwrite switchColour and subKind after
  // this.
  block.switchColour = BLOCK_SOLID;
  block.subKind = 0;
  block.flipping = 0;
  block.flipTimer = 0;
  // State 1 makes the block present; the cycle may later set it to hidden or 0.
  head.state = 1;
}

void SpawnBlockPlain(float x, float y, float w, float h, int* graphics, int frameCount, int frame, int8_t motion,
                     int delay, int8_t pushWeight, const BlockFloats& floats, int8_t orbitMode, float beltSpeed,
                     int8_t overlay) {
  TakeBlockSlot(x, y, w, h, graphics, frameCount, frame, motion, delay, pushWeight, floats, orbitMode, beltSpeed,
                overlay);
}

void SpawnBlockSwitch(float x, float y, float w, float h, int* graphics, int frameCount, int frame,
                      int8_t motion, int delay, int8_t pushWeight, const BlockFloats& floats, int8_t orbitMode,
                      float beltSpeed, int8_t overlay, int switchColour) {
  BlockRecord* block = TakeBlockSlot(x, y, w, h, graphics, frameCount, frame, motion, delay, pushWeight, floats,
                                     orbitMode, beltSpeed, overlay);
  // With no free slot there is no record to mark, and nothing is created.
  if (block != nullptr) block->switchColour = switchColour;
}

void SpawnBlockSubkind(float x, float y, float w, float h, int* graphics, int frameCount, int frame,
                       int8_t motion, int delay, int8_t pushWeight, const BlockFloats& floats, int8_t orbitMode,
                       float beltSpeed, int8_t overlay, int switchColour, int subKind) {
  BlockRecord* block = TakeBlockSlot(x, y, w, h, graphics, frameCount, frame, motion, delay, pushWeight, floats,
                                     orbitMode, beltSpeed, overlay);
  if (block == nullptr) return;
  block->switchColour = switchColour;
  block->subKind = subKind;
}

void SpawnBlock(float x, float y, int shape, int8_t motion, float baseVx, float baseVy, float maxVx, float maxVy,
                float accelX, float accelY, float amplitudeX, float amplitudeY, float phaseSpeed,
                float phaseStart, int8_t orbitMode, float beltSpeed, int8_t overlay, int frame, int delay,
                int8_t pushWeight) {
  // An out-of-range shape creates nothing and leaves lastBlockIndex unchanged.
  if (shape < 0 || shape >= BLOCK_SHAPE_COUNT) return;
  const BlockShape& s = BLOCK_SHAPES[shape];
  const BlockFloats floats{baseVx, baseVy, maxVx, maxVy, accelX, accelY, amplitudeX, amplitudeY, phaseSpeed,
                           phaseStart};
  switch (s.spawner) {
    case Spawner::PLAIN:
      SpawnBlockPlain(x, y, s.w, s.h, s.sheet, s.cells, frame, motion, delay, pushWeight, floats, orbitMode,
                      beltSpeed, overlay);
      return;
    case Spawner::SWITCH:
      SpawnBlockSwitch(x, y, s.w, s.h, s.sheet, s.cells, frame, motion, delay, pushWeight, floats, orbitMode,
                       beltSpeed, overlay, s.switchColour);
      return;
    case Spawner::SUBKIND:
      SpawnBlockSubkind(x, y, s.w, s.h, s.sheet, s.cells, frame, motion, delay, pushWeight, floats, orbitMode,
                        beltSpeed, overlay, s.switchColour, s.subKind);
      return;
  }
}

void SetLastBlockCycle(int cycleMode, int cycleLength, int visibleLength, int cyclePhase, float cycleValue) {
  // Nothing happens when no block has been spawned into a valid slot yet.
  if (lastBlockIndex < 0 || lastBlockIndex >= BLOCK_COUNT) return;
  BlockRecord& block = blocks[lastBlockIndex];
  block.cycleMode = cycleMode;
  block.cycleLength = cycleLength;
  block.visibleLength = visibleLength;
  block.cyclePhase = cyclePhase;
  block.cycleValue = cycleValue;
  // The cycle restarts from timer 0, so cyclePhase alone decides where in the cycle the block
  // begins.
  block.cycleTimer = 0;
}

void MoveBlock(BlockRecord& block) {
  ObjectHeader& h = block.header;
  // Accelerations change the base speeds first, which are then capped by maxVx and maxVy, before
  // the orbit term is added on.
  block.baseVx = block.baseVx + block.accelX;
  block.baseVy = block.baseVy + block.accelY;
  block.baseVx = CappedSpeed(block.baseVx, block.maxVx);
  block.baseVy = CappedSpeed(block.baseVy, block.maxVy);
  block.phase = block.phase + block.phaseSpeed;

  // The tens digit scales the angles through OrbitFactor; the units digit picks the orbit shape.
  const int tens = block.orbitMode / 10;
  const int units = block.orbitMode % 10;
  float ax = block.phase * OrbitFactor(tens, true);
  float ay = block.phase * OrbitFactor(tens, false);
  constexpr float PI_AS_FLOAT = 3.14159f;
  // Units 4, 5 and 6 shift both angles by a quarter, an eighth and three eighths of a turn before
  // the units-0 formula is used.
  switch (units) {
    case 4: ax = ax + PI_AS_FLOAT / 2.0f; ay = ay + PI_AS_FLOAT / 2.0f; break;
    case 5: ax = ax + PI_AS_FLOAT / 4.0f; ay = ay + PI_AS_FLOAT / 4.0f; break;
    case 6: ax = ax + 3.0f * PI_AS_FLOAT / 4.0f; ay = ay + 3.0f * PI_AS_FLOAT / 4.0f; break;
    default: break;
  }
  const float cosX = platform::cosf(ax);
  // Units 0 pairs cosine on x with sine on y, so equal amplitudes move the velocity around a
  // circle; 1 turns y the other way, 2 and 3 use cosine on y, in phase or opposed.
  switch (units) {
    case 0:
    case 4:
    case 5:
    case 6: {
      const float sinY = platform::sinf(ay);
      h.vx = cosX * block.amplitudeX + block.baseVx;
      h.vy = sinY * block.amplitudeY + block.baseVy;
      return;
    }
    case 1:
      h.vx = cosX * block.amplitudeX + block.baseVx;
      h.vy = block.baseVy - platform::sinf(ay) * block.amplitudeY;
      return;
    case 2:
      h.vx = cosX * block.amplitudeX + block.baseVx;
      h.vy = platform::cosf(ay) * block.amplitudeY + block.baseVy;
      return;
    case 3:
      h.vx = cosX * block.amplitudeX + block.baseVx;
      h.vy = block.baseVy - platform::cosf(ay) * block.amplitudeY;
      return;
    default:
      return;   // 7, 8 and 9 leave the speeds as they are
  }
}

void UpdateBlock(BlockRecord& block) {
  ObjectHeader& h = block.header;
  // Age advances first so crusher, shuttle and launcher timings see this frame's value.
  block.age += 1;
  UpdateFlipping(block);

  switch (block.motion) {
    case BLOCK_MOTION_CRUSHER:
      UpdateCrusher(block);
      break;
    case BLOCK_MOTION_FREE:
      MoveBlock(block);
      break;
    case BLOCK_MOTION_WAIT_STILL:
    case BLOCK_MOTION_WAIT_BASE:
    case BLOCK_MOTION_BASE_WAIT:
    case BLOCK_MOTION_RIDE_STILL:
    case BLOCK_MOTION_RIDE_BASE:
    case BLOCK_MOTION_BASE_RIDE:
      UpdateWaitingMotion(block);
      break;
    case BLOCK_MOTION_SHUTTLE: {
      // orbitMode serves here as a start delay: with orbitMode 30 the shuttle stays still until
      // age 30.
      const int elapsed = block.age - block.orbitMode;
      if (elapsed < 0) {
        h.vx = 0.0f;
        h.vy = 0.0f;
      } else {
        h.vx = ShuttleSpeed(elapsed, block.maxVx, block.baseVx);
        h.vy = ShuttleSpeed(elapsed, block.maxVy, block.baseVy);
      }
      break;
    }
    default:
      if (block.motion >= BLOCK_MOTION_LAUNCHER) UpdateLauncher(block);
      break;
  }

  // A grounded pushable block drops any vertical speed its motion gave it, so only the map
  // collision moves it down.
  if (block.pushWeight != 0 && h.airborne == 0) {
    h.fallSpeed = 0.0f;
    h.vy = 0.0f;
  }

  // Blocks of weight 0 and 1 cannot be pushed; play mode decides which of the two players are
  // checked.
  if (block.pushWeight >= 2) {
    if (playMode == PLAY_MODE_FIRST || playMode == PLAY_MODE_BOTH) PushByPlayer(block, players[0], activeMembers[0]);
    if (playMode == PLAY_MODE_BOTH || playMode == PLAY_MODE_SECOND)
      PushByPlayer(block, players[1], activeMembers[1]);
  }

  // Weightless blocks move by their speed with no collision; all others go through the map pass
  // with id slot + 1.
  if (block.pushWeight == 0) {
    h.x = h.x + h.vx;
    h.y = h.y + h.vy;
  } else {
    // The frame's vertical speed is passed in as the fall speed; after landing, both are cleared
    // again.
    h.fallSpeed = h.vy;   // 0 once landed (above)
    CollideBodyWithMap(h.x, h.y, h.fallSpeed, h.vx, h.vy, h.hitW, h.hitH, h.airborne, h.onBlock, h.ridingBlock,
                       block.slot + 1);
    if (h.airborne == 0) {
      h.fallSpeed = 0.0f;
      h.vy = 0.0f;
    }
  }

  // Culling comes last so it judges the block's position after this frame's move.
  Cull(block);
}

void DrawBlock(BlockRecord& block) {
  ObjectHeader& h = block.header;
  // Launchers are never drawn.
  if (block.motion >= BLOCK_MOTION_LAUNCHER) return;
  // Belts pick their cell before drawing, overwriting the frame each time.
  if (block.beltSpeed != 0.0f) h.animFrame = BeltCell(block);
  if (block.motion == BLOCK_MOTION_CRUSHER)
    DrawGraph(TruncToDrawPosition(h.x) - TruncToDrawPosition(cameraX) - 8, TruncToDrawPosition(h.y) - 496, sheetBlockhk[0], 1);
  // The cycle runs before drawing because it sets the fade alpha for this draw and may hide the
  // block.
  RunCycle(block);

  if (block.switchColour == BLOCK_FLIPPING) {
    // Flipping platforms use two groups of 4 cells, 0 to 3 and 4 to 7; while pressed the frame
    // steps every 2 frames within its group, otherwise it rests on the group's first cell.
    const int group = h.animFrame < 4 ? 0 : 4;
    if (block.redPressed != 0) {
      if (frameCounter % 2 == 0) {
        const int next = h.animFrame + 1;
        h.animFrame = next >= group + 4 ? group : next;
      }
    } else {
      h.animFrame = group;
    }
    if (block.flipping != 0) {
      // The angle argument grows by 18 a frame and would reach 360 at FLIP_FRAMES, the frame on
      // which UpdateFlipping ends the turn.
      DrawObjectRotatedOffset(h, static_cast<float>(block.flipTimer * 18), 1.0f, 0, -10);
    } else {
      DrawObjectOffset(h, 0, -10);
    }
  } else if (IsColourBlock(block)) {
    const int colour = h.animFrame % SWITCH_STATE_COUNT;
    // Solid coloured blocks use cells 0 to 3, the others the same colour 4 cells later; % keeps
    // the colour across both halves.
    h.animFrame = IsColourBlockSolid(block) ? colour : colour + SWITCH_STATE_COUNT;
    DrawObject(h);
  } else if (block.subKind == BLOCK_SUBKIND_CLOUD) {
    DrawObjectOffset(h, 0, -14);
  } else {
    DrawObject(h);
    // Only blocks drawn by this last branch get count-down digits and arrows.
    DrawBlockOverlay(block);
  }
  // Always reset, since RunCycle may have left an alpha blend set.
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawBlockOverlay(BlockRecord& block) {
  const ObjectHeader& h = block.header;
  const int o = block.overlay;
  // The overlay is raised 8 pixels for each step of switchColour.
  const int y0 = TruncToDrawPosition(h.y - 16.0f) - 8 * block.switchColour;
  const int digitX = TruncToInt(h.x - 40.0f - cameraX);
  // Tens digit 3 or 4 draws a red or blue count 40 pixels left of the centre; units digit 1 or 2
  // draws a red or blue arrow. Overlay 31 gives a red count with a red arrow beside it at the
  // centre.
  if (o / 10 == 3) DrawCountDigit(block, digitX, y0, sheetSuujired, block.redPressed);
  if (o / 10 == 4) DrawCountDigit(block, digitX, y0, sheetSuujiblue, block.bluePressed);
  // Below 30 there is no count beside the arrow, so it is centred 16 pixels further left.
  const int arrowX = o < 30 ? TruncToInt(h.x - 16.0f - cameraX) : TruncToInt(h.x - cameraX);
  if (o % 10 == 1) DrawArrow(block, arrowX, y0, sheetYajirusired, block.redPressed);
  if (o % 10 == 2) DrawArrow(block, arrowX, y0, sheetYajirusiblue, block.bluePressed);
  const int nearDigitX = TruncToInt(h.x - 32.0f - cameraX);
  // Exactly 3 or 4 draws a lone count 32 pixels left of the centre.
  if (o == 3) DrawCountDigit(block, nearDigitX, y0, sheetSuujired, block.redPressed);
  if (o == 4) DrawCountDigit(block, nearDigitX, y0, sheetSuujiblue, block.bluePressed);
}
