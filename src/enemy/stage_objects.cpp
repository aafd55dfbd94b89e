/*
 * Runs and draws stage objects. UpdateStageObject ages a record, lets kinds from 50000 fire other
 * stage objects at the cursor, steers it while its age is within accelTime + 1, moves it freely or
 * through map collision, and ends it beyond the room's top and bottom or, for some fire kinds, its
 * sides. DrawStageObject chooses a drawing by kind range, and several drawings also change state.
 * Fading fire can end, spike traps resize their hit box, springs count motionMode down and
 * currents advance scrollOffset. Records with state 0 are skipped by both, and every blended
 * drawing restores the plain blend mode.
 */
#include "enemy/stage_objects.h"

#include <cstdint>

#include "common/frame.h"
#include "enemy/spawn.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "world/effects.h"
#include "world/float_to_int.h"
#include "world/draw_helpers.h"
#include "world/projectile_collision.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

constexpr float DEGREES_TO_RADIANS = 3.14159f / 180.0f;
constexpr float RADIANS_TO_DEGREES = 180.0f / 3.14159f;

constexpr int EMITTER_KINDS_FROM = 50000;
// Used as a fired object's accelTime, so its turning, wobble and accelerations go on for 1,000,001
// frames of age.
constexpr int FIRED_FOR_GOOD = 1000000;
constexpr int SPIKED_BALL_BOX = 32;
constexpr int WALL_SOUND = 3;
constexpr int WARP_SOUND = 18;

bool InRange(int kind, int first, int last) { return kind >= first && kind <= last; }

void PlayStageSound(int index) { PlaySoundMem(stageSounds[index], DX_PLAYTYPE_BACK, 1); }

void ResetBlend() { SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0); }

// The handle of a cell of the object's sheet, or -1 beyond the sheet's end.
int CellHandle(const ObjectHeader& h, int frame) {
  // Returns -1 rather than reading past the sheet or through a null sheet. A negative or too-large
  // direction or kind digit therefore draws with handle -1.
  if (h.graphics == nullptr || frame < 0 || frame >= SheetCellsFrom(h.graphics)) return -1;
  return h.graphics[frame];
}

// ---- the update ------------------------------------------------------------------

// How far in front of a machine its shot appears, by the kind it fires.
int MuzzleDistance(int firedKind) {
  // These ranges are the fading fire kinds of FIRE_LOOKS. Any other fired kind appears at the
  // machine's own centre.
  if (InRange(firedKind, 31000, 31099)) return 74;
  if (InRange(firedKind, 31100, 31199)) return 114;
  if (InRange(firedKind, 31200, 31299)) return 78;
  if (InRange(firedKind, 31300, 31399)) return 120;
  return 0;
}

// A machine fires at emitDelay, then every emitSpacing frames while within
// the first emitBurst frames of each emitPeriod. A period or spacing of 0
// fires nothing.
void RunEmitter(StageObjectRecord& o) {
  // This relies on being called once per frame of age, since burstCounter counts frames from each
  // period start. Example: delay 10, period 60, burst 20, spacing 5 fires at ages 10, 15, 20 and
  // 25, then again from 70.
  if (o.age < o.emitDelay || o.emitPeriod <= 0 || o.emitSpacing <= 0) return;
  const int r = (o.age - o.emitDelay) % o.emitPeriod;
  o.burstCounter += 1;
  if (r == 0) o.burstCounter = 0;
  if (r >= o.emitBurst || o.burstCounter % o.emitSpacing != 0) return;
  float fx = o.header.x;
  float fy = o.header.y;
  const int d = MuzzleDistance(o.firedKind);
  if (d != 0) {
    const float a = o.angleDeg * DEGREES_TO_RADIANS;
    // The offset is truncated to whole pixels. At 45 degrees and distance 74, cos times 74 = 52.3,
    // which adds 52 to both x and y.
    fx += static_cast<float>(TruncToInt(platform::cosf(a) * static_cast<float>(d)));
    fy += static_cast<float>(TruncToInt(platform::sinf(a) * static_cast<float>(d)));
  }
  // Fired objects get motion mode 0 and the machine's current angleDeg. With firedMapRule left at
  // 0 by SetStageObjectEmitter, they move without map collision.
  SpawnStageObjectAtCursor(fx, fy, o.firedSpeed, o.angleDeg, o.phaseSpeed, o.waveAmpX, o.waveAmpY, 0,
                           o.firedSpeedAccel, o.firedAccelX, o.firedAccelY, o.firedAngularVel, FIRED_FOR_GOOD,
                           o.firedKind, o.firedMapRule);
}

// The wobble: the tens digit of motionMode scales the two wobble angles, the
// units digit picks the wave of the vertical wobble. Digits no room uses
// give the plain wobble of digit 0 (angles) and no wobble (velocities).
void Wobble(const StageObjectRecord& o, float& wobbleX, float& wobbleY) {
  const float phase = o.phase;
  float angleX = phase;
  float angleY = phase;
  // Only the tens digit matters: 123 and 23 both give digit 2, so angleX = 4 x phase. A negative
  // motionMode gives a negative digit and falls to default.
  switch (o.motionMode / 10 % 10) {
    case 1: angleX = 2.0f * phase; break;
    case 2: angleX = 4.0f * phase; break;
    case 3: angleX = 8.0f * phase; break;
    case 4: angleY = 2.0f * phase; break;
    case 5: angleY = 4.0f * phase; break;
    case 6: angleY = 8.0f * phase; break;
    default: break;
  }
  const float ax = angleX * DEGREES_TO_RADIANS;
  const float ay = angleY * DEGREES_TO_RADIANS;
  wobbleX = 0.0f;
  wobbleY = 0.0f;
  const int units = o.motionMode % 10;
  // Negative modes leave units negative, so they get no wobble at all. Units 4 to 9 do the same.
  if (units < 0 || units > 3) return;
  wobbleX = platform::cosf(ax) * o.waveAmpX;
  switch (units) {
    case 0: wobbleY = platform::sinf(ay) * o.waveAmpY; break;
    case 1: wobbleY = -(platform::sinf(ay) * o.waveAmpY); break;
    case 2: wobbleY = platform::cosf(ay) * o.waveAmpY; break;
    default: wobbleY = -(platform::cosf(ay) * o.waveAmpY); break;
  }
}

void RunMotion(StageObjectRecord& o) {
  // The offsets grow every frame and go straight into the velocity. With accelX 0.1, vx carries
  // +1.0 of drift after 10 frames.
  o.offsetX += o.accelX;
  o.offsetY += o.accelY;
  o.header.speed += o.speedAccel;
  o.phase += o.phaseSpeed;
  // From 100 upward the turn rate itself swings with cos(phase), so the path weaves instead of
  // circling.
  if (o.motionMode >= 100) {
    o.angleDeg += platform::cosf(o.phase * DEGREES_TO_RADIANS) * o.angularVel;
  } else {
    o.angleDeg += o.angularVel;
  }
  float wobbleX = 0.0f;
  float wobbleY = 0.0f;
  Wobble(o, wobbleX, wobbleY);
  const float a = o.angleDeg * DEGREES_TO_RADIANS;
  // The velocity is rebuilt from angle, speed, drift and wobble each frame. Once RunMotion stops,
  // Move keeps the last vx and vy.
  o.header.vx = platform::cosf(a) * o.header.speed + o.offsetX + wobbleX;
  o.header.vy = platform::sinf(a) * o.header.speed + o.offsetY + wobbleY;
  // The real heading including drift and wobble. The default and long-lived fire drawings face
  // opposite to it.
  o.moveDirDeg = platform::atan2f(o.header.vy, o.header.vx) * RADIANS_TO_DEGREES;
}

void Move(StageObjectRecord& o) {
  ObjectHeader& h = o.header;
  // mapRule 0 passes through walls and blocks. Only the room bounds in EndOutsideTheRoom end such
  // an object.
  if (o.mapRule == 0) {
    h.x += h.vx;
    h.y += h.vy;
    return;
  }
  if (IsSpikedBallKind(o.stageObjectKind)) {
    // A positive pauseTimer holds the ball in place for that many frames, skipping collision
    // entirely.
    if (o.pauseTimer > 0) {
      o.pauseTimer -= 1;
      return;
    }
    o.collisionRule = 500;
    CollideProjectileWithMap(h.x, h.y, h.vx, h.vy, SPIKED_BALL_BOX, SPIKED_BALL_BOX, h.state, h.onBlock,
                             o.collisionRule, o.slot, h.airborne, h.ridingBlock);
    // The map sees a 32 by 32 box, while contact uses this larger 37 by 49 box, set after each
    // move.
    h.hitW = 37.0f;
    h.hitH = 49.0f;
    return;
  }
  o.collisionRule = 0;
  CollideProjectileWithMap(h.x, h.y, h.vx, h.vy, h.hitW, h.hitH, h.state, h.onBlock, o.collisionRule, o.slot,
                           h.airborne, h.ridingBlock);
  // An object the map collision has just ended leaves a muzzle-sheet effect at its last position,
  // scaled with speed. Speed 10 gives 4.0 and 0.47.
  if (h.state == 0) {
    SpawnEffectEx(h.x, h.y, o.angleDeg, 1.0f, sheetMuzzle, 0.2f * h.speed + 2.0f, 0.022f * h.speed + 0.25f, 1,
                  o.damageKind, o.stageObjectKind);
  }
}

// These are the fire kinds whose look has endAge 0, so leaving the sides is the only way they end.
bool IsSideEndedKind(int kind) { return InRange(kind, 22800, 22899) || InRange(kind, 30600, 30899); }

void EndOutsideTheRoom(StageObjectRecord& o) {
  ObjectHeader& h = o.header;
  // Integer halving first: drawW 33 gives 16. With drawW 64 the object ends above y -96 or below y
  // 576.
  const float half = static_cast<float>(h.drawW / 2);
  if (h.y < -64.0f - half || h.y > 544.0f + half) h.state = 0;
  if (IsSideEndedKind(o.stageObjectKind) &&
      (h.x < cameraMinX - half - 96.0f || h.x > cameraMaxX + 640.0f + half + 96.0f))
    h.state = 0;
}

// ---- the drawing -------------------------------------------------------------------

struct FireLook {
  int first, last;
  int frameDivisor;
  int frames;    // f runs over 0..frames-1; the other layer shows f + frames
  float scale;
  int endAge;    // 0: lives on
};

// The ranges do not overlap, and FireLookOf returns the first match.
const FireLook FIRE_LOOKS[] = {
    {22800, 22899, 1, 16, 0.77f, 0},  {30600, 30699, 1, 16, 1.1f, 0},  {30700, 30799, 3, 8, 0.6f, 0},
    {30800, 30899, 3, 8, 0.85f, 0},   {31000, 31099, 1, 8, 1.0f, 58},  {31100, 31199, 1, 8, 1.5f, 58},
    {31200, 31299, 2, 4, 0.54f, 60},  {31300, 31399, 2, 4, 0.8f, 60},
};

const FireLook* FireLookOf(int kind) {
  for (const FireLook& look : FIRE_LOOKS)
    if (InRange(kind, look.first, look.last)) return &look;
  return nullptr;
}

// Two layers, subtracted then added; variant 0 subtracts the second half of
// the sheet. Flames and lightning fade in and out by their age and end.
void DrawFire(StageObjectRecord& o, const FireLook& look) {
  ObjectHeader& h = o.header;
  // With age 10, divisor 3 and 8 frames, f = 3 % 8 = 3.
  const int f = o.age / look.frameDivisor % look.frames;
  // Variant 0 swaps which half of the sheet is subtracted and which is added.
  const bool plain = o.stageObjectKind % 100 == 0;
  int subtract = 111;
  int add = 255;
  float angle = o.moveDirDeg + 180.0f;
  if (look.endAge != 0) {
    // The level climbs by 32 per frame until age 8, then falls by 20 per frame towards 0 at age
    // 60. At age 58 it is 40, giving subtract 17 and add 40.
    const int level = o.age < 8 ? 32 * o.age : 20 * (60 - o.age);
    subtract = level * 111 / 255;
    add = level * 255 / 255;
    angle = o.angleDeg;
    // The object is ended but still drawn this frame.
    if (o.age >= look.endAge) h.state = 0;
  }
  SetDrawBlendMode(DX_BLENDMODE_SUB, subtract);
  h.animFrame = plain ? f + look.frames : f;
  DrawObjectRotated(h, angle, look.scale);
  SetDrawBlendMode(DX_BLENDMODE_ADD, add);
  h.animFrame = plain ? f : f + look.frames;
  DrawObjectRotated(h, angle, look.scale);
  // animFrame is restored so it holds f between draws.
  h.animFrame = f;
  ResetBlend();
}

struct SpikeCycle {
  // Frames of the cycle at which the spikes stop growing, stop standing full and have sunk, and
  // the full length in pixels.
  int growUntil, fullUntil, sinkUntil, full;
};
// Medium spikes grow 8 pixels per frame to 56, stand at 64 for frames 8 to 19, and sink from 64 to
// 8 over frames 20 to 27. Big spikes reach 120, stand at 128, then sink from 128.
constexpr SpikeCycle MEDIUM_SPIKES{8, 20, 28, 64};
constexpr SpikeCycle BIG_SPIKES{16, 30, 46, 128};

void DrawSpikeTrap(StageObjectRecord& o) {
  // motionMode serves as the trap's start delay. Before it nothing is drawn and the hit box keeps
  // its old size.
  if (o.age < o.motionMode) return;
  ObjectHeader& h = o.header;
  const bool big = IsBigSpikeTrapKind(o.stageObjectKind);
  const int length = SpikeTrapLength(o);
  const int size = big ? 128 : 64;
  // The last two digits give the direction. Above 3 nothing is drawn and the hit box is not
  // touched.
  const int direction = o.stageObjectKind % 100;
  const float l = static_cast<float>(length);
  const int x = TruncToDrawPosition(h.x - cameraX);
  const int y = TruncToDrawPosition(h.y);
  const int handle = direction <= 3 ? CellHandle(h, direction) : -1;
  switch (direction) {
    case 0:
      // Direction 0 shows the top `length` rows of the cell, ending at y. Medium length 64 gives a
      // hit height of 140.8.
      DrawRectGraph(x - size / 2, y - length, 0, 0, size, length, handle, 1, 0);
      h.hitW = 30.0f;
      h.hitH = big ? 2.0f * l : 2.2f * l;
      break;
    case 1:
      // Direction 1 shows the bottom rows of the cell, hanging down from y.
      DrawRectGraph(x - size / 2, y, 0, size - length, size, length, handle, 1, 0);
      h.hitW = big ? 30.0f : 26.0f;
      h.hitH = big ? 2.0f * l : 2.6f * l;
      break;
    case 2:
      // Direction 2 shows the cell's right columns, starting at x. Direction 3 shows its left
      // columns, ending at x.
      DrawRectGraph(x, y - size / 2, size - length, 0, length, size, handle, 1, 0);
      h.hitW = big ? 2.0f * l : 2.05f * l;
      h.hitH = 46.0f;
      break;
    case 3:
      DrawRectGraph(x - length, y - size / 2, 0, 0, length, size, handle, 1, 0);
      h.hitW = big ? 2.0f * l : 2.05f * l;
      h.hitH = 46.0f;
      break;
    default:
      break;
  }
}

void DrawCurrentLayers(StageObjectRecord& o, bool whirl) {
  ObjectHeader& h = o.header;
  const int kind = o.stageObjectKind;
  if (whirl) {
    // angleDeg serves as scroll speed per draw here, and it moves the offset in opposite
    // directions for whirls and bands.
    o.scrollOffset += o.angleDeg;
  } else {
    o.scrollOffset -= o.angleDeg;
  }
  // The pass with layerPass 0 blends more strongly (158 and 77) than the other pass (50 and 50).
  const bool behind = o.layerPass == 0;
  const int x = TruncToDrawPosition(h.x - cameraX);
  const int y = TruncToDrawPosition(h.y);
  for (int layer = 0; layer < 2; ++layer) {
    if (layer == 0) {
      SetDrawBlendMode(DX_BLENDMODE_MULA, behind ? 158 : 50);
    } else {
      SetDrawBlendMode(DX_BLENDMODE_ADD, behind ? 77 : 50);
    }
    if (whirl) {
      // Every 18 units of offset advance one of four frames: an offset of -40 gives 40 / 18,
      // truncated to frame 2. Kinds whose last digit is not 0 use frames 4 to 7.
      int frame = TruncToInt(platform::fabsf(o.scrollOffset) / 18.0f) % 4;
      if (kind % 10 != 0) frame += 4;
      h.animFrame = frame;
      if (kind % 100 < 10) {
        DrawObject(h);
      } else {
        DrawObjectFlipped(h);
      }
      continue;
    }
    // The wide band's second layer starts 8192 further on: the same place
    // in a 128-pixel cycle.
    const float start = layer == 1 && IsWideCurrentKind(kind) ? 1056768.0f : 1048576.0f;
    int p = TruncToInt(o.scrollOffset + start) % 128;
    // An offset of -10.5 gives 1048565.5, then 1048565 % 128 = 117, the same as floor(-10.5) mod
    // 128.
    if (p < 0) p += 128;
    const int handle = CellHandle(h, kind % 100);
    if (IsWideCurrentKind(kind)) {
      DrawRectGraph(x - 64, y - 16, p, 0, 128, 32, handle, 1, 0);
    } else if (InRange(kind, 34100, 34199)) {
      DrawRectGraph(x - 16, y - 64, 0, p, 32, 128, handle, 1, 0);
    } else if (InRange(kind, 34300, 34399)) {
      DrawRectGraph(x - 32, y - 64, 0, p, 64, 128, handle, 1, 0);
    } else {
      DrawRectGraph(x - 64, y - 64, 0, p, 128, 128, handle, 1, 0);
    }
  }
  ResetBlend();
}

void DrawSpring(StageObjectRecord& o) {
  ObjectHeader& h = o.header;
  int frame = 4;
  if (o.motionMode > 0) {
    const float m = static_cast<float>(o.motionMode);
    // A bounce of 16 gives 4 + 8 x cos(0) = 12, clamped to 7. A bounce of 10 gives 4 + 5 x
    // cos(3.6), about -0.48, truncated to 0. The count falls by one per draw until the spring
    // rests on frame 4.
    frame = TruncToInt(4.0f + 0.5f * m * platform::cosf(0.6f * (16.0f - m)));
    if (frame < 0) frame = 0;
    if (frame > 7) frame = 7;
    o.motionMode -= 1;
  }
  h.animFrame = frame;
  // The last two bits of the kind pick the facing: up, down, or turned 90 degrees either way.
  switch (o.stageObjectKind % 4) {
    case 0: DrawObject(h); break;
    case 1: DrawObjectRotated(h, 180.0f, 1.0f); break;
    case 2: DrawObjectRotated(h, 90.0f, 1.0f); break;
    default: DrawObjectRotated(h, -90.0f, 1.0f); break;
  }
}

constexpr int PORTAL_APPEARS = 77;
constexpr int PORTAL_FADE_FRAMES = 16;

void DrawGapPortal(StageObjectRecord& o) {
  ObjectHeader& h = o.header;
  // The animation follows the global frame counter, so every portal shows the same frame.
  h.animFrame = frameCounter / 2 % 15;
  if (o.age == PORTAL_APPEARS) PlayStageSound(WARP_SOUND);
  if (o.age < PORTAL_APPEARS) return;
  // The alpha rises by 16 per frame, from 0 at age 77 to 240 at age 92. After that the portal
  // draws unblended.
  if (o.age < PORTAL_APPEARS + PORTAL_FADE_FRAMES) SetDrawBlendMode(DX_BLENDMODE_ALPHA, 16 * (o.age - PORTAL_APPEARS));
  DrawObjectRotated(h, 0.0f, 2.0f);
  DrawGraph(TruncToDrawPosition(h.x - 64.0f - cameraX + 8.0f), TruncToDrawPosition(h.y) - 56, sheetDweska8p[0], 1);
  ResetBlend();
}

}  // namespace

int SpikeTrapLength(const StageObjectRecord& trap) {
  if (trap.age < trap.motionMode || trap.accelTime <= 0) return 0;
  const SpikeCycle& c = IsBigSpikeTrapKind(trap.stageObjectKind) ? BIG_SPIKES : MEDIUM_SPIKES;
  // Medium trap, delay 30, cycle 60, age 45 gives t = 15, which lies in the full stretch: 64.
  const int t = (trap.age - trap.motionMode) % trap.accelTime;
  if (t < c.growUntil) return 8 * t;
  if (t < c.fullUntil) return c.full;
  if (t < c.sinkUntil) return 8 * (c.sinkUntil - t);
  return 0;
}

void SetStageObjectEmitter(StageObjectRecord& object, int emitPeriod, int emitBurst, int emitSpacing,
                           int emitDelay, float firedSpeed, float firedSpeedAccel, float firedAccelX,
                           float firedAccelY, float firedAngularVel, int firedKind) {
  object.emitPeriod = emitPeriod;
  object.emitBurst = emitBurst;
  object.emitSpacing = emitSpacing;
  object.emitDelay = emitDelay;
  object.firedSpeed = firedSpeed;
  object.firedSpeedAccel = firedSpeedAccel;
  object.firedAccelX = firedAccelX;
  object.firedAccelY = firedAccelY;
  object.firedAngularVel = firedAngularVel;
  object.firedKind = firedKind;
  // burstCounter starts at 0 so the first period counts from zero. firedMapRule 0 makes every
  // fired object ignore the map.
  object.burstCounter = 0;
  object.firedMapRule = 0;
}

void UpdateStageObject(StageObjectRecord& o) {
  if (o.header.state == 0) return;
  // Ages start at 1 after spawning, so a delay or endAge is compared against ages from 1.
  o.age += 1;
  if (o.stageObjectKind >= EMITTER_KINDS_FROM) RunEmitter(o);
  // accelTime + 1 without the overflow of the largest accelTime.
  if (static_cast<int64_t>(o.age) <= static_cast<int64_t>(o.accelTime) + 1) RunMotion(o);
  Move(o);
  EndOutsideTheRoom(o);
}

void DrawStageObject(StageObjectRecord& o) {
  ObjectHeader& h = o.header;
  if (h.state == 0) return;
  const int kind = o.stageObjectKind;
  // The checks run in this order and the first match wins, so fire ranges take precedence over
  // every later test.
  if (const FireLook* look = FireLookOf(kind)) {
    DrawFire(o, *look);
  } else if (IsSpikeTrapKind(kind)) {
    DrawSpikeTrap(o);
  } else if (IsDoorKind(kind)) {
    RunDoor(o);
  } else if (IsSpikedBallKind(kind)) {
    h.animFrame = 0;
    DrawObject(h);
  } else if (InRange(kind, 50000, 50199)) {
    h.animFrame = kind % 100;
    DrawObjectRotated(h, o.angleDeg, 1.0f);
  } else if (IsCurrentKind(kind)) {
    DrawCurrentLayers(o, InRange(kind, 34200, 34299));
  } else if (IsWindKind(kind)) {
    // Adding the slot puts neighbouring winds out of step across the 32 frames.
    h.animFrame = (o.slot + frameCounter) % 32;
    SetDrawBlendMode(DX_BLENDMODE_ADD, 111);
    DrawObjectRotated(h, -90.0f, 1.5f);
    ResetBlend();
  } else if (IsRingSwitchKind(kind)) {
    RunRingSwitch(o);
  } else if (IsSpringKind(kind)) {
    DrawSpring(o);
  } else if (InRange(kind, 36000, 36099)) {
    DrawGapPortal(o);
  } else {
    // Any other kind shows cell kind % 100, facing against its heading.
    h.animFrame = kind % 100;
    DrawObjectRotated(h, o.moveDirDeg + 180.0f, 1.0f);
  }
}
