/*
 * Draws each live shot by its shotType, and for many types runs its life too. AnimateAndDrawShot
 * picks the frame with ChosenFrame, copies what children are built from into a Parent, and calls
 * DrawByType. DrawByType sets the blend mode, draws, ends fixed-life types through EndAt and fires
 * child shots through FireShotChildren; types it has no branch for go to DrawEmitter, and any
 * still unmatched are drawn plainly. Blend mode and draw brightness are global drawing state, so
 * branches set their own mode before drawing and the entry point resets it afterwards. Several
 * branches call platform::rand and play sounds, so drawing a shot also advances the random
 * sequence.
 */
#include <algorithm>
#include <cstdint>

#include "common/frame.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/player_attack.h"
#include "player/shot_children.h"
#include "player/shots.h"
#include "world/draw_helpers.h"
#include "world/float_to_int.h"
#include "world/resources.h"

namespace {

bool In(const ShotRecord& shot, int first, int last) { return ShotTypeIn(shot.shotType, first, last); }

// Plays in the background and restarts from the start, the same way as PlaySound in the melee
// code.
void PlayShotSound(int index) { PlaySoundMem(shotSounds[index], DX_PLAYTYPE_BACK, 1); }

// Thin wrappers over SetDrawBlendMode; p is the blend parameter passed straight through.
void Normal() { SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0); }
void Add(int p) { SetDrawBlendMode(DX_BLENDMODE_ADD, p); }
void Alpha(int p) { SetDrawBlendMode(DX_BLENDMODE_ALPHA, p); }
void Sub(int p) { SetDrawBlendMode(DX_BLENDMODE_SUB, p); }

void Rot(const ShotRecord& shot, float angleDeg, float scale) { DrawObjectRotated(shot.header, angleDeg, scale); }
void Mirror(const ShotRecord& shot, float angleDeg, float scale) {
  DrawObjectRotatedFlipped(shot.header, angleDeg, scale);
}
// Pictures that do not turn with the shot face its way: mirrored when it
// flies leftwards.
void RotFacing(const ShotRecord& shot, float scale) {
  // Any angle below 90, negative ones included, counts as rightward and is drawn unmirrored.
  if (shot.angleDeg >= 90.0f) {
    Mirror(shot, 0.0f, scale);
  } else {
    Rot(shot, 0.0f, scale);
  }
}

// Types with a fixed life end once their age reaches it; they are still
// drawn in that frame.
void EndAt(ShotRecord& shot, int age) {
  if (shot.age >= age) shot.header.state = 0;
}

// The damage of children that scale with the player's damage scale and a
// member's multiplier, truncated.
int Scaled(float base) { return TruncToInt(playerDamageScale * base); }
int ScaledBy(float base, int member) { return TruncToInt(playerDamageScale * base * characterMultipliers[member]); }

// x rounded down to a multiple of `step` (n / step floored, not truncated).
int FloorDiv(int n, int step) {
  // Division truncates toward zero, so a negative n with a remainder drops one more. FloorDiv(-5,
  // 32) is -1 and FloorDiv(40, 32) is 1; callers multiply by 32, snapping x -5 to -32 and x 40 to
  // 32.
  const int q = n / step;
  return (n % step != 0 && n < 0) ? q - 1 : q;
}

// A divisor of 0 or less is read as 1, so the frame divisions below never divide by zero.
int Divisor(const ShotRecord& shot) { return shot.header.animDivisor > 0 ? shot.header.animDivisor : 1; }

// The frame a shot shows, by type; most show the frame of their last two
// digits.
int ChosenFrame(const ShotRecord& shot) {
  const int t = shot.shotType;
  const int d = t % 100;
  const int fc = frameCounter;
  if (In(shot, 10000, 10099) || In(shot, 10300, 10399) || In(shot, 11200, 11299) || In(shot, 20000, 20099) ||
      In(shot, 20300, 20399) || In(shot, 22200, 22299) || In(shot, 23700, 23799) || In(shot, 24900, 24999) ||
      In(shot, 25100, 25499))
    return 0;
  // Each star holds a frame for 4 ticks over 16 frames, and slot * 11 staggers the stars so they
  // do not turn in step. With slot 2 at fc 100, (22 + 100) / 4 = 30, giving frame 14.
  if (In(shot, 10100, 10199)) return ((shot.slot * 11 + fc) / 4) % 16;
  if (In(shot, 10500, 10599) || In(shot, 11100, 11199)) return (fc / Divisor(shot)) % 4;
  if (In(shot, 11300, 11399)) return (fc / Divisor(shot)) % 8;
  // The last two digits pick a block of four frames: d 3 cycles frames 12..15.
  if (In(shot, 11400, 11599)) return 4 * d + (fc / Divisor(shot)) % 4;
  if (In(shot, 20100, 20199)) return fc % 32;
  if (In(shot, 20200, 20299)) return (fc / 3) % 3;
  if (In(shot, 22100, 22199) || In(shot, 22300, 22499) || In(shot, 23000, 23099) || In(shot, 23300, 23399) ||
      In(shot, 28900, 28999) || In(shot, 29100, 29299))
    return shot.counter % 16;
  // The type's distance from 22500 offsets the frame: 22532 at fc 5 shows frame 37.
  if (In(shot, 22500, 22699)) return (t - 22500) + fc % 16;
  if (In(shot, 27300, 27499)) return (t - 27300) + fc % 16;
  if (In(shot, 22700, 22799)) return fc % 13;
  if (In(shot, 22800, 22999) || In(shot, 23200, 23299) || In(shot, 23600, 23699) || In(shot, 24300, 24599) ||
      In(shot, 27100, 27199) || In(shot, 27500, 27599) || In(shot, 28100, 28299) || In(shot, 29800, 29899))
    return fc % 16;
  if (In(shot, 23100, 23199) || In(shot, 28500, 28599)) return (fc / 2) % 8;
  if (In(shot, 24000, 24099)) return (fc / 3) % 4;
  if (In(shot, 28400, 28499) || In(shot, 28700, 28799)) return fc % 8;
  return d;
}

// What the children of a shot are made from, read before any child is
// fired: the children may take the parent's own slot.
struct Parent {
  // Only record stays a reference, and it is passed on only as the children's link. Every value
  // read after a child is fired comes from these copies, since a child may overwrite the parent's
  // slot.
  const ShotRecord& record;
  float x;
  float y;
  float angleDeg;
  float vx;
  float xAccel;
  float angularVel;
  int age;
  int accelTime;
};

// The twin-pass spinning stars and the homing shot: a subtracted shadow
// half a turn of frames on, then the shot added, both turning with x.
// A star of accelTime exactly 25 fades out and ends at 25.
void DrawSpinning(ShotRecord& shot, float theta) {
  const int f = shot.header.animFrame;
  const bool fading = In(shot, 10100, 10199) && shot.accelTime == 25;
  // While fading, a = 20 (25 - age): age 20 gives 100, and the shadow gets 100 / 1.7, truncated to
  // 58. Otherwise the shadow is subtracted at 150 and the star added at 255.
  const int a = fading ? 20 * (25 - shot.age) : 255;
  if (fading) EndAt(shot, 25);
  // The shadow is half of the 16-frame turn ahead. animFrame is put back before the added pass,
  // and both passes rotate by theta plus x, so the star spins as it moves sideways.
  shot.header.animFrame = (f + 8) % 16;
  Sub(fading && a < 255 ? TruncToInt(static_cast<float>(a) / 1.7f) : 150);
  Rot(shot, theta + shot.header.x, 1.0f);
  shot.header.animFrame = f;
  Add(a);
  Rot(shot, theta + shot.header.x, 1.0f);
}

// The explosions that fade out over 16 frames.
void DrawBlast(ShotRecord& shot, float theta, float scale) {
  // The glow drops 25 per frame: age 10 gives 150 and age 15 gives 25.
  Add(25 * (16 - shot.age));
  Rot(shot, theta + shot.header.x, scale);
  EndAt(shot, 16);
}

// Glowing additive draws of a shot and its shadow one frame apart.
void DrawPair(ShotRecord& shot, float theta, float scale, int firstFrame, int secondFrame, int subP, int addP) {
  // animFrame is left at secondFrame; AnimateAndDrawShot picks the frame again each frame.
  shot.header.animFrame = firstFrame;
  Add(addP);
  Rot(shot, theta, scale);
  shot.header.animFrame = secondFrame;
  Sub(subP);
  Rot(shot, theta, scale);
}

// The knife family: a glow of frame d + 4 under the blade of frame d.
void DrawBlade(ShotRecord& shot, float theta, int glowMode, int glowP, int bladeMode, int bladeP) {
  const int d = shot.shotType % 100;
  shot.header.animFrame = d + 4;
  SetDrawBlendMode(glowMode, glowP);
  Rot(shot, theta, 1.0f);
  shot.header.animFrame = d;
  SetDrawBlendMode(bladeMode, bladeP);
  Rot(shot, theta, 1.0f);
}

// Ice: a subtracted and an added pass, mirrored and spinning with x; at 80
// it bursts into an icy explosion.
void DrawIce(ShotRecord& shot, const Parent& p, float scale, int firstFrame, int firstMode, int firstP,
             int secondFrame, int secondMode, int secondP, int burstType, int burstAccelTime, float burstDamage) {
  // Both passes spin by twice x plus the flight angle and are mirrored.
  const float spin = 2.0f * shot.header.x + shot.angleDeg;
  shot.header.animFrame = firstFrame;
  SetDrawBlendMode(firstMode, firstP);
  Mirror(shot, spin, scale);
  shot.header.animFrame = secondFrame;
  SetDrawBlendMode(secondMode, secondP);
  Mirror(shot, spin, scale);
  // At age 80 the shot ends and fires one burst, scaled by member 3's multiplier: burstDamage 60
  // at a multiplier of 1.0 gives 60. Type 20300 bursts into 22400 and type 22200 into 22300.
  if (p.age < 80) return;
  shot.header.state = 0;
  PlayShotSound(25);
  const int damage = TruncToInt(characterMultipliers[3] * burstDamage);
  FireShotChildren(p.record, p.x, p.y,
                   {.shotType = burstType, .accelTime = burstAccelTime, .damage = damage, .kind = 3,
                    .pierceRule = 22});
}

// The big orbs whose glow grows and is capped: add 32 (age + 2) at first,
// then 32 (16 - age), shrinking.
void DrawOrb(ShotRecord& shot, float theta, int cap) {
  // Age 0 gives 64, age 7 gives 288 before the cap, age 8 gives 256 and age 15 gives 32. The scale
  // shrinks from 1.1 by age / 16, to 0.6 at age 8.
  const int p = shot.age < 8 ? 32 * (shot.age + 2) : 32 * (16 - shot.age);
  Add(std::min(p, cap));
  Rot(shot, theta, 1.1f - static_cast<float>(shot.age) / 16.0f);
  EndAt(shot, 16);
}

// The emitters of members' later attacks and their children. Returns false
// for a type without a rule here.
bool DrawEmitter(ShotRecord& shot, const Parent& p) {
  if (In(shot, 24900, 24999)) {
    if (p.age % 2 == 0) {
      // r1 sets the angle to -92..-88, nearly straight up, and r2 sets the speed to 13.1..15.0;
      // the children fall back under yAccel 0.7.
      const int r1 = platform::rand();
      const int r2 = platform::rand();
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 25003, .accelTime = 60, .damage = ScaledBy(25.0f, 12), .kind = 1,
                        .pierceRule = 12, .speed = 15.0f - static_cast<float>(r2 % 20) / 10.0f,
                        .angle = static_cast<float>(r1 % 5 - 92), .yAccel = 0.7f});
    }
    return true;
  }
  if (In(shot, 26100, 26199)) {
    EndAt(shot, 40);
    if (p.age % 4 == 0) PlayShotSound(30);
    if (p.age % 2 == 0) {
      // The two children fan out on each side of the flight angle. At age 10 with xAccel 2, turn
      // is 40, so they leave at angle +40 and -40.
      const float turn = static_cast<float>(5 * p.age - 30) * p.xAccel;
      ShotChildren child{.shotType = 25900, .accelTime = 40, .damage = 35, .kind = 1, .pierceRule = 12,
                         .speed = 6.7f, .angle = p.angleDeg + turn, .speedAccel = -0.15f};
      FireShotChildren(p.record, p.x, p.y, child);
      child.angle = p.angleDeg - turn;
      FireShotChildren(p.record, p.x, p.y, child);
    }
    return true;
  }
  if (In(shot, 26500, 26599)) {
    if (p.age % 2 == 0 && p.age >= 2 && platform::rand() % 10 < 8) {
      // On even ages from 2, with 8 chances in 10, a blast is left on the 32-pixel grid cell under
      // the shot.
      const float gx = static_cast<float>(32 * FloorDiv(TruncToInt(p.x), 32));
      const float gy = static_cast<float>(32 * FloorDiv(TruncToInt(p.y), 32));
      FireShotChildren(p.record, gx, gy, {.shotType = 26600, .accelTime = 60, .damage = 5, .kind = 1, .pierceRule = 22});
    }
    return true;
  }
  if (In(shot, 26800, 26899)) {
    if (p.age > 12) shot.header.state = 0;
    if (p.age % 2 == 0) {
      platform::rand();   // drawn and not used
      float gx = 0.0f;
      float gy = 0.0f;
      if (p.accelTime != 0) {
        // With accelTime set, the grid is shifted so cells are centred 16 and 24 off; x 40 gives
        // FloorDiv(56, 32) = 1, so 32 - 16 = 16. y uses plain division, which rounds toward zero.
        gx = static_cast<float>(32 * FloorDiv(TruncToInt(p.x + 16.0f), 32) - 16);
        gy = static_cast<float>(48 * (TruncToInt(p.y + 24.0f) / 48) - 24);
      } else {
        gx = static_cast<float>(32 * FloorDiv(TruncToInt(p.x), 32));
        gy = static_cast<float>(48 * (TruncToInt(p.y) / 48));
      }
      FireShotChildren(p.record, gx, gy,
                       {.shotType = 26600, .accelTime = 60, .damage = Scaled(11.0f), .kind = 1, .pierceRule = 22});
    }
    return true;
  }
  if (In(shot, 26900, 26999)) {
    if (p.age % 2 == 0)
      FireShotChildren(p.record, p.x, p.y, {.shotType = 27003, .accelTime = 60, .damage = 17, .kind = 2, .pierceRule = 23});
    return true;
  }
  if (In(shot, 27200, 27299)) {
    // The life is accelTime % 100: 1230 lives 30 frames. accelTime % 10 sets which way the ring
    // angle turns as age grows.
    EndAt(shot, p.accelTime % 100);
    if (p.age % 6 == 0) {
      const float angle = static_cast<float>(p.accelTime % 10 == 0 ? p.age : -p.age);
      // (age / 2) % 7 steps the child type by 16: at age 6 it is 27348. ChosenFrame adds that
      // offset to the frame for 27300..27499, so each ring shows a different 16-frame block.
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 27300 + 16 * ((p.age / 2) % 7), .accelTime = 60, .damage = 26, .kind = 1,
                        .pierceRule = 23, .count = 8, .spread = 360.0f, .speed = 6.0f, .angle = angle});
    }
    return true;
  }
  if (In(shot, 29500, 29599)) {
    EndAt(shot, 60);
    if (p.age % 5 == 0) PlayShotSound(6);
    // Never a remainder by zero, whatever accelTime holds.
    const int every = p.accelTime % 10 + 1;
    if (every != 0 && p.age % every == 0) {
      const float sense = p.angleDeg > 90.0f ? -1.0f : 1.0f;
      const bool early = p.age < 30;
      // Before age 30 the fan sweeps -6 per frame (age 10 gives -60), then sweeps back (age 40
      // gives +60). sense mirrors the sweep for shots flying left of 90.
      const float turn = early ? -6.0f * static_cast<float>(p.age) : 6.0f * static_cast<float>(p.age - 30);
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = early ? 29601 : 29600, .accelTime = 4000, .damage = Scaled(10.0f), .kind = 1,
                        .pierceRule = 12, .pattern = 3, .count = 2, .spread = 10.0f, .speed = 8.0f,
                        .angle = p.angleDeg + sense * turn});
    }
    return true;
  }
  return false;
}

// Drawing and life by type for the rest; types without a rule are drawn
// plainly along their direction.
void DrawByType(ShotRecord& shot, const Parent& p) {
  // The picture is drawn half a turn from the flight angle.
  const float theta = shot.angleDeg + 180.0f;
  const float x = shot.header.x;
  const float y = shot.header.y;
  const int age = shot.age;
  const int accelTime = shot.accelTime;
  const float speedAccel = shot.speedAccel;

  if (In(shot, 10100, 10199) || In(shot, 20000, 20099)) {
    DrawSpinning(shot, theta);
  } else if (In(shot, 10300, 10399) || In(shot, 10400, 10499)) {
    // The fade is keyed to an exact speedAccel value. The 64-bit subtraction cannot overflow for
    // any accelTime, and over the last 8 frames the alpha steps down 32 per frame: accelTime 40 at
    // age 35 gives 159.
    const float marker = In(shot, 10300, 10399) ? -0.7f : -0.11f;
    Normal();
    if (speedAccel == marker && static_cast<int64_t>(age) > static_cast<int64_t>(accelTime) - 8)
      Alpha(32 * (accelTime - age) - 1);
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 10900, 10999)) {
    Add(255);
    Rot(shot, theta, 0.6f);
  } else if (In(shot, 11100, 11199)) {
    // The same fade, spread over the last 32 frames at 8 per frame.
    Add(speedAccel == -0.4f && static_cast<int64_t>(age) > static_cast<int64_t>(accelTime) - 32
            ? 8 * (accelTime - age) - 1
            : 255);
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 11300, 11399)) {
    Add(speedAccel == -0.5f && static_cast<int64_t>(age) > static_cast<int64_t>(accelTime) - 8
            ? 32 * (accelTime - age) - 1
            : 255);
    DrawObject(shot.header);
  } else if (In(shot, 20100, 20199)) {
    // Fades in 16 per frame over 16 frames (age 4 gives 64) and fades out over the last 16 before
    // accelTime.
    if (age < 16) {
      Add(16 * age);
    } else if (static_cast<int64_t>(age) >= static_cast<int64_t>(accelTime) - 16) {
      Add(16 * (accelTime - age) - 1);
    } else {
      Add(255);
    }
    Rot(shot, shot.angleDeg, 2.0f);
  } else if (In(shot, 20200, 20299)) {
    // Fades from 500 down over 50 frames, with a sound at ages 1, 6, 11 and so on.
    Alpha(10 * (50 - age));
    RotFacing(shot, 1.0f);
    if (age % 5 == 1) PlayShotSound(48);
    EndAt(shot, 50);
  } else if (In(shot, 20300, 20399)) {
    DrawIce(shot, p, 1.0f, 0, DX_BLENDMODE_ADD, 199, 1, DX_BLENDMODE_SUB, 88, 22400, 58, 60.0f);
  } else if (In(shot, 22000, 22099)) {
    Normal();
    Rot(shot, theta + 2.0f * x, 0.8f);
  } else if (In(shot, 22100, 22199) || In(shot, 22300, 22399)) {
    DrawBlast(shot, theta, 1.4f);
  } else if (In(shot, 22200, 22299)) {
    DrawIce(shot, p, 0.5f, 1, DX_BLENDMODE_SUB, 111, 0, DX_BLENDMODE_ADD, 199, 22300, 60, 30.0f);
  } else if (In(shot, 22400, 22499)) {
    DrawBlast(shot, theta, 3.6f);
  } else if (In(shot, 22500, 22699)) {
    Add(10 * (47 - age));
    Rot(shot, theta, 1.0f);
    EndAt(shot, 47);
  } else if (In(shot, 22700, 22799)) {
    Add(10 * (50 - age));
    if (shot.angleDeg >= 90.0f) {
      // The side the picture sits on follows the flight direction: offset 34 for leftward, -34 for
      // rightward.
      DrawObjectRotatedOffset(shot.header, 0.0f, 1.15f, 34, 4);
    } else {
      DrawObjectRotatedFlippedOffset(shot.header, 0.0f, 1.15f, -34);
    }
    EndAt(shot, 50);
  } else if (In(shot, 22800, 22899)) {
    Add(255);
    Rot(shot, theta, 1.3f);
  } else if (In(shot, 22900, 22999)) {
    // Ramps by 64 per frame up to a cap of 190: age 2 gives 128 and age 3 gives 190.
    Add(std::min(64 * age, 190));
    Rot(shot, theta, 2.0f);
  } else if (In(shot, 23000, 23099)) {
    DrawBlast(shot, theta, 1.0f);
  } else if (In(shot, 23100, 23199)) {
    Add(10 * (50 - age));
    RotFacing(shot, 1.0f);
    EndAt(shot, 50);
  } else if (In(shot, 23200, 23299)) {
    Add(255);
    Rot(shot, theta, 2.0f);
  } else if (In(shot, 23300, 23399)) {
    DrawBlast(shot, theta, 3.0f);
  } else if (In(shot, 23400, 23599)) {
    DrawBlade(shot, theta, DX_BLENDMODE_ADD, 255, DX_BLENDMODE_NOBLEND, 0);
  } else if (In(shot, 23600, 23699)) {
    Normal();
    Rot(shot, theta, 0.7f);
  } else if (In(shot, 23700, 23799)) {
    Add(255);
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 23800, 23899)) {
    DrawBlade(shot, theta, DX_BLENDMODE_SUB, 255, DX_BLENDMODE_ADD, 255);
  } else if (In(shot, 23900, 23999)) {
    // Both blade passes fade by 10 per frame, and the shot ends at 40.
    DrawBlade(shot, theta, DX_BLENDMODE_SUB, 10 * (40 - age), DX_BLENDMODE_ADD, 10 * (40 - age));
    EndAt(shot, 40);
  } else if (In(shot, 24000, 24099)) {
    Add(10 * (30 - age));
    Rot(shot, theta, 1.7f);
    EndAt(shot, 30);
  } else if (In(shot, 24100, 24199)) {
    Add(10 * (30 - age));
    // The rotation comes from frameCounter, worked out in 64 bits, so the picture spins the same
    // whatever way the shot flies.
    Rot(shot, static_cast<float>(21LL * frameCounter), 1.5f);
    EndAt(shot, 30);
  } else if (In(shot, 24200, 24299)) {
    Add(255);
    Rot(shot, theta, 0.68f);
  } else if (In(shot, 24300, 24399)) {
    Add(255);
    Rot(shot, theta, 2.0f);
  } else if (In(shot, 24400, 24499)) {
    Add(10 * (70 - age));
    Rot(shot, theta, 2.2f);
    EndAt(shot, 70);
  } else if (In(shot, 24500, 24599)) {
    Add(255);
    Rot(shot, theta, 1.2f);
  } else if (In(shot, 24600, 24699)) {
    Normal();
    Rot(shot, theta, 0.9f);
  } else if (In(shot, 24700, 24799)) {
    Normal();
    Rot(shot, theta, 1.4f);
  } else if (In(shot, 24800, 24899)) {
    Add(255);
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 25000, 25099)) {
    Normal();
    // Rising shots (vy ≤ 0) use theta and falling ones the flight angle, so the picture turns half
    // a turn at the top of the arc.
    Rot(shot, shot.header.vy <= 0.0f ? theta : shot.angleDeg, 0.9f);
  } else if (In(shot, 25100, 25199)) {
    Add(20 * age);
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 25200, 25299)) {
    // Fades in 32 per frame for 8 frames, then out. Children rise from 10 above at ages 0, 6, 12,
    // 18 and 24: five in all, accelerating upward.
    Add(age <= 8 ? 32 * age : 10 * (30 - age));
    Rot(shot, theta, 1.0f);
    EndAt(shot, 30);
    if (age % 6 == 0 && age < 26)
      FireShotChildren(p.record, p.x, p.y - 10.0f,
                       {.shotType = 25100, .accelTime = 15, .damage = 24, .kind = 1, .pierceRule = 12,
                        .speed = 1.0f, .angle = -90.0f, .speedAccel = 0.6f});
  } else if (In(shot, 25400, 25499)) {
    // The same glow is used for two frames layered on each other, turning at 3 and 6 degrees per
    // frame.
    if (age < 16) {
      Add(8 * age);
    } else if (static_cast<int64_t>(age) >= static_cast<int64_t>(accelTime) - 16) {
      Add(8 * (accelTime - age));
    } else {
      Add(128);
    }
    shot.header.animFrame = 0;
    Rot(shot, static_cast<float>(3 * age) + shot.angleDeg, 1.5f);
    shot.header.animFrame = 1;
    Rot(shot, static_cast<float>(6 * age) + shot.angleDeg, 1.5f);
  } else if (In(shot, 25500, 25599)) {
    Add(255);
    Rot(shot, theta, 1.0f);
    if (age >= 30) {
      shot.header.state = 0;
      // The burst is fired from the Parent copy, because its children may take this slot.
      BurstIntoTwoRings(p.record, p.x, p.y, 11);
    }
  } else if (In(shot, 25600, 25699)) {
    Alpha(10 * (30 - age));
    // Full size for 16 frames, then shrinks: age 24 gives 0.5.
    Rot(shot, theta, age < 16 ? 1.0f : static_cast<float>(32 - age) / 16.0f);
    EndAt(shot, 30);
  } else if (In(shot, 25700, 25799)) {
    Add(10 * (60 - age));
    Rot(shot, theta, 0.9f);
    EndAt(shot, 60);
    // Every sixth frame a child is thrown back from the flight angle by angularVel times 45 / 1.7.
    // The scaled value goes into the child's accelTime, and its damage stays 22.
    if (age % 6 == 0)
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 25604, .accelTime = Scaled(30.0f), .damage = 22, .kind = 1, .pierceRule = 12,
                        .speed = 9.0f, .angle = p.angleDeg - p.angularVel * 45.0f / 1.7f, .speedAccel = -0.2f});
  } else if (In(shot, 25900, 25999)) {
    Alpha(10 * (30 - age));
    Rot(shot, theta, 1.0f);
    EndAt(shot, 30);
  } else if (In(shot, 26000, 26099)) {
    Add(20 * age);
    Rot(shot, theta + 3.0f * x + 0.7f * y, 1.0f);
  } else if (In(shot, 26200, 26399)) {
    // Frame 0 is blended by alpha as the base, then frame age % 8 + 1 is added on top.
    shot.header.animFrame = 0;
    Alpha(20 * age);
    Rot(shot, theta, 1.0f);
    shot.header.animFrame = age % 8 + 1;
    Add(std::min(20 * age, 200));
    Rot(shot, theta, 1.0f);
    if (In(shot, 26200, 26299) && age >= 40) {
      shot.header.state = 0;
      LeaveOneBlast(p.record, p.x, p.y);
    } else if (In(shot, 26300, 26399) && age % 6 == 0 && age > 3) {
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 22100, .accelTime = 60, .damage = Scaled(37.0f), .kind = 1, .pierceRule = 22});
    }
  } else if (In(shot, 26400, 26499)) {
    shot.header.animFrame = 0;
    Alpha(40 * age);
    Rot(shot, theta, 1.0f);
    shot.header.animFrame = age % 16 + 1;
    Add(std::min(40 * age, 180));
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 26600, 26699)) {
    if (age < 8) {
      Add(32 * (age + 2));
      // Shrinks in from 1.5 to 0.625 at age 7, then holds at 0.5. The glow stays at 255 until age
      // 17 and then fades: age 30 gives 160.
      Rot(shot, theta, 1.5f - static_cast<float>(age) / 8.0f);
    } else {
      Add(age <= 17 ? 255 : 8 * (50 - age));
      Rot(shot, theta, 0.5f);
    }
    EndAt(shot, 50);
  } else if (In(shot, 26700, 26799)) {
    DrawPair(shot, theta, 1.0f, 0, 3, 32 * age, 32 * age);
    if (age >= 40) {
      shot.header.state = 0;
      PlayShotSound(38);
      // Ring speed is 4 (accelTime - 40) + 8, so accelTime 42 gives 16. The 12 children keep
      // accelTime 10 and the 9 get 0, and in DrawEmitter the 26800 type takes the offset grid only
      // when accelTime is not 0.
      ShotChildren ring{.shotType = 26800, .accelTime = 10, .damage = Scaled(11.0f), .kind = 1, .pierceRule = 22,
                        .count = 12, .spread = 360.0f, .speed = static_cast<float>(4 * (p.accelTime - 40) + 8)};
      FireShotChildren(p.record, p.x, p.y, ring);
      ring.count = 9;
      ring.accelTime = 0;
      FireShotChildren(p.record, p.x, p.y, ring);
    }
  } else if (In(shot, 27000, 27099)) {
    DrawOrb(shot, theta, 255);
  } else if (In(shot, 27100, 27199)) {
    Add(age < 4 ? 64 * age : 10 * (40 - age));
    Rot(shot, theta, 1.0f);
    EndAt(shot, 40);
  } else if (In(shot, 27300, 27499)) {
    Add(255);
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 27500, 27599)) {
    Add(std::min(32 * age, 170));
    Rot(shot, theta, 1.8f);
    if (age % 2 == 0) {
      const int r1 = platform::rand();
      const int r2 = platform::rand();
      const int r3 = platform::rand();
      // r3 spreads x and r2 spreads y by ±20, while r1 turns the angle ±20. The children move at a
      // third of the parent's vx.
      FireShotChildren(p.record, p.x + 20.0f - static_cast<float>(r3 % 41), p.y + 20.0f - static_cast<float>(r2 % 41),
                       {.shotType = 27603, .accelTime = 60,
                        .damage = TruncToInt(characterMultipliers[19] * 16.0f), .kind = 2, .pierceRule = 23,
                        .speed = p.vx / 3.0f, .angle = p.angleDeg + 20.0f - static_cast<float>(r1 % 41)});
    }
  } else if (In(shot, 27600, 27699)) {
    DrawOrb(shot, theta, 120);
  } else if (In(shot, 27700, 27799)) {
    DrawPair(shot, theta, 1.3f, 0, 3, 32 * age, 32 * age);
    if (age >= 30) {
      shot.header.state = 0;
      // CheckSoundMem returns 1 while the sound is playing, so the ring starts it only if it is
      // silent; type 27800 below stops it and restarts it.
      if (CheckSoundMem(shotSounds[28]) != 1) PlayShotSound(28);
      // A chain follows: 9 children of 27803, each fires 3 of 27903 at age 10, each of those fires
      // 3 of 28003, and those fade out over 20 frames.
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 27803, .accelTime = 10, .damage = ScaledBy(17.0f, 19), .kind = 2,
                        .pierceRule = 22, .count = 9, .spread = 360.0f, .speed = 7.0f, .speedAccel = -0.2f});
    }
  } else if (In(shot, 27800, 27899)) {
    shot.header.animFrame = 3;
    Add(128 * age);
    Rot(shot, theta, 1.1f);
    if (age >= 10) {
      StopSoundMem(shotSounds[28]);
      PlayShotSound(28);
      shot.header.state = 0;
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 27903, .accelTime = 10, .damage = ScaledBy(17.0f, 19), .kind = 2,
                        .pierceRule = 22, .pattern = 3, .count = 3, .spread = 240.0f, .speed = 5.0f,
                        .angle = p.angleDeg, .speedAccel = -0.1f});
    }
  } else if (In(shot, 27900, 27999)) {
    shot.header.animFrame = 3;
    Add(128 * age);
    Rot(shot, theta, 0.8f);
    if (age >= 10) {
      shot.header.state = 0;
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 28003, .accelTime = 20, .damage = ScaledBy(17.0f, 19), .kind = 2,
                        .pierceRule = 22, .pattern = 3, .count = 3, .spread = 290.0f, .speed = 4.0f,
                        .angle = p.angleDeg, .speedAccel = -0.2f});
    }
  } else if (In(shot, 28000, 28099)) {
    shot.header.animFrame = 3;
    Add(15 * (20 - age));
    Rot(shot, theta, 0.3f);
    EndAt(shot, 20);
  } else if (In(shot, 28100, 28199)) {
    Add(64 * age);
    Rot(shot, theta, 1.4f);
  } else if (In(shot, 28200, 28299)) {
    Add(age < 4 ? 40 * age : std::min(10 * (40 - age), 120));
    Rot(shot, theta, 1.4f);
    EndAt(shot, 40);
  } else if (In(shot, 28400, 28499)) {
    const int late = 10 * (accelTime - age);
    // Fades in 40 per frame for 7 frames, then holds at 10 (accelTime - age), with 250 whenever
    // that is above 240: accelTime 60 at age 40 gives 200.
    Add(age < 7 ? 40 * age : (late <= 240 ? late : 250));
    Rot(shot, theta, 2.9f);
    EndAt(shot, accelTime);
    if (age % 3 == 0)
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 28500, .accelTime = 40, .damage = 26, .kind = 5,
                        .pierceRule = ScaledBy(13.0f, 21), .pattern = 3, .count = 1, .spread = 360.0f,
                        .speed = 2.0f, .angle = 90.0f, .speedAccel = -0.05f, .yAccel = -0.6f});
  } else if (In(shot, 28500, 28599)) {
    Add(10 * age < 140 ? 7 * age : 140);
    RotFacing(shot, 1.7f);
    EndAt(shot, 170);
  } else if (In(shot, 28600, 28699)) {
    Normal();
    Rot(shot, theta, 0.8f);
  } else if (In(shot, 28700, 28799)) {
    Add(age < 4 ? 40 * age : std::min(10 * (accelTime - age), 120));
    // accelTime sets the size: 39 gives 2.1, 40 gives 2.6 and any other value 3.1.
    Rot(shot, theta, accelTime == 39 ? 2.1f : (accelTime == 40 ? 2.6f : 3.1f));
    EndAt(shot, accelTime);
  } else if (In(shot, 28800, 28899)) {
    Normal();
    Rot(shot, theta + 2.0f * x, 0.8f);
  } else if (In(shot, 28900, 28999)) {
    Sub(25 * (16 - age));
    Rot(shot, theta + x, 1.4f);
    EndAt(shot, 16);
    if (age == 1)
      FireShotChildren(p.record, p.x, p.y, {.shotType = 29000, .accelTime = 100, .damage = 1, .kind = 1, .pierceRule = 22});
  } else if (In(shot, 29000, 29099)) {
    // Rises 32 per frame to age 7, then falls as 400 - 32 age: age 10 gives 80.
    Add(age < 8 ? 32 * age : 400 - 32 * age);
    Rot(shot, 0.0f, static_cast<float>(age) / 17.0f + 0.3f);
    EndAt(shot, 16);
  } else if (In(shot, 29100, 29299)) {
    const bool big = In(shot, 29200, 29299);
    Add(std::min(25 * (16 - age), 177));
    // Brightness is global drawing state, so it is reduced for this pass only and put back to full
    // straight after.
    SetDrawBright(255, 111, 33);
    Rot(shot, theta + x, big ? 2.6f : 1.7f);
    SetDrawBright(255, 255, 255);
    EndAt(shot, 16);
    if (age == 1) {
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = big ? 29002 : 29001, .accelTime = 100, .damage = 1, .kind = 1, .pierceRule = 22});
      if (big) {
        // Each ring's speed over its slowdown comes to 20 (32 / 1.6, 28 / 1.4, 24 / 1.2), so all
        // three rings stop at the same age.
        ShotChildren ring{.shotType = 29300, .accelTime = 20, .damage = 20, .kind = 1, .pierceRule = 22,
                          .count = 15, .spread = 360.0f, .speed = 32.0f, .speedAccel = -1.6f};
        FireShotChildren(p.record, p.x, p.y, ring);
        ring = {.shotType = 29301, .accelTime = 20, .damage = 20, .kind = 1, .pierceRule = 22, .count = 10,
                .spread = 360.0f, .speed = 28.0f, .speedAccel = -1.4f};
        FireShotChildren(p.record, p.x, p.y, ring);
        ring = {.shotType = 29302, .accelTime = 20, .damage = 20, .kind = 1, .pierceRule = 22, .count = 5,
                .spread = 360.0f, .speed = 24.0f, .speedAccel = -1.2f};
        FireShotChildren(p.record, p.x, p.y, ring);
      }
    }
  } else if (In(shot, 29300, 29399)) {
    Add(20 * (20 - age));
    Rot(shot, theta, static_cast<float>(20 - age) / 32.0f + 0.4f);
    EndAt(shot, 20);
  } else if (In(shot, 29400, 29499)) {
    Add(std::min(10 * age, 211));
    Rot(shot, theta, 1.0f);
  } else if (In(shot, 29600, 29699)) {
    DrawBlade(shot, theta, DX_BLENDMODE_ADD, 70, DX_BLENDMODE_ALPHA, 110);
  } else if (In(shot, 29800, 29899)) {
    Add(std::min(64 * age, 170));
    Rot(shot, theta, 1.2f);
  } else if (In(shot, 29900, 29999)) {
    Normal();
    Rot(shot, theta + 2.0f * x, 1.0f);
  } else if (In(shot, 30000, 30099)) {
    Normal();
    Rot(shot, 0.0f, 1.0f);
    // Every fifth frame, from age 0, a 30101 child is left behind.
    if (age % 5 == 0)
      FireShotChildren(p.record, p.x, p.y,
                       {.shotType = 30101, .accelTime = 40, .damage = Scaled(10.0f), .kind = 1, .pierceRule = 22});
  } else if (In(shot, 30100, 30199)) {
    Add(5 * (32 - age) >= 100 ? 100 : 5 * (20 - age));
    Rot(shot, 0.0f, static_cast<float>(age) / 35.0f + 1.0f);
    EndAt(shot, 20);
  } else if (!DrawEmitter(shot, p)) {
    Normal();
    Rot(shot, theta, 1.0f);
  }
}

}  // namespace

void AnimateAndDrawShot(ShotRecord& shot) {
  // Only state 1 is drawn or advanced.
  if (shot.header.state != 1) return;
  // The frame is chosen before the Parent copy is taken, and branches may still set animFrame for
  // their own passes.
  shot.header.animFrame = ChosenFrame(shot);
  const Parent parent{shot,          shot.header.x, shot.header.y, shot.angleDeg, shot.header.vx,
                      shot.xAccel,   shot.angularVel, shot.age,    shot.accelTime};
  DrawByType(shot, parent);
  // Blend mode is global, so it is reset here for whatever draws next; brightness is put back
  // inside its branch.
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}
