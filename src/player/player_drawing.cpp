/*
 * Draws a player each frame. DrawPlayer lays the charge glow behind the body and draws the body
 * through DrawPlayerFrame. It then draws the invulnerable flicker, the charge flashes and
 * member-specific flashes on top. DrawPlayerFrame picks the pose from the player's state and
 * writes it into header.animFrame before drawing, so the pose is recomputed on every call, the
 * flash redraws included. Drawing also advances state that other steps read: the door counter and
 * curtain, fallOutFrames, invulnerableTimer and the off-view HP drain.
 */
#include "player/player_drawing.h"

#include "common/frame.h"
#include "common/input_words.h"
#include "common/run_values.h"
#include "common/screen.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/player.h"
#include "player/player_control.h"
#include "save/run_state.h"
#include "world/draw_helpers.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/room.h"

// A horizontal shift for each member's swing poses drawn with BODY_WITH_OFFSET; mirrored drawing
// negates it.
const int swingDrawOffsets[25] = {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 8, 0, 0, 16, 0, 0, 0, 0, 0, 9, 32, 5};

namespace {

struct Colour {
  int r, g, b;
};

// The glow's first layer by member.
constexpr Colour chargeColours[25] = {
    {255, 0, 0},   {255, 122, 0},   {200, 177, 0},   {0, 77, 255},    {255, 0, 111},
    {155, 0, 255}, {0, 0, 255},     {255, 255, 255}, {0, 255, 55},    {255, 255, 255},
    {255, 255, 255}, {0, 77, 255},  {255, 255, 255}, {255, 255, 255}, {77, 0, 255},
    {255, 0, 111}, {255, 0, 177},   {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
    {0, 111, 255}, {111, 111, 255}, {0, 255, 111},   {255, 255, 255}, {255, 255, 255},
};

// The members whose glow is subtracted, and those with a second, added layer
// (member 13's keeps the first layer's colour).
bool HasDarkGlow(int m) {
  return m == 7 || m == 9 || m == 10 || m == 12 || m == 13 || m == 17 || m == 18 || m == 19 || m == 23 || m == 24;
}

bool SecondGlowColour(int m, Colour& colour) {
  switch (m) {
    case 7: case 12: colour = {255, 0, 0}; return true;
    case 9: colour = {0, 0, 255}; return true;
    case 13: colour = {255, 255, 255}; return true;
    case 17: colour = {111, 0, 255}; return true;
    case 18: case 24: colour = {255, 255, 0}; return true;
    case 19: colour = {255, 0, 77}; return true;
    case 23: colour = {177, 0, 255}; return true;
    default: return false;
  }
}

// A cell of a sheet; an index outside it draws nothing.
template <int N>
int Cell(const int (&sheet)[N], int index) {
  return index >= 0 && index < N ? sheet[index] : -1;
}

int SlotIndex(const PlayerRecord& player) {
  // An out-of-range playerIndex falls back to slot 0 for input, labels and slot arrays.
  return player.playerIndex >= 0 && player.playerIndex < PLAYER_COUNT ? player.playerIndex : 0;
}

// The body in the chosen frame, plain or mirrored, optionally shifted (the
// helpers draw no frame beyond the member's sheet).
enum BodyDraw { BODY_BY_FACING, BODY_PLAIN, BODY_MIRRORED, BODY_WITH_OFFSET };

void DrawBody(const PlayerRecord& player, BodyDraw how) {
  const ObjectHeader& h = player.header;
  const bool right = h.facing == 1;
  switch (how) {
    case BODY_BY_FACING:
      right ? DrawObject(h) : DrawObjectFlipped(h);
      break;
    case BODY_PLAIN:
      DrawObject(h);
      break;
    case BODY_MIRRORED:
      DrawObjectFlipped(h);
      break;
    case BODY_WITH_OFFSET: {
      const int m = SlotMemberOf(player);
      const int d = m >= 0 ? swingDrawOffsets[m] : 0;
      // Facing left draws mirrored with the offset negated, so the swing reaches forward either
      // way.
      right ? DrawObjectOffset(h, d, 0) : DrawObjectFlippedOffset(h, -d, 0);
      break;
    }
  }
}

// Frames 9 and 10 take two ticks each, 12 holds the last two ticks and 11 fills the middle: length
// 10 gives 9,9,10,10,11,11,11,11,12,12.
int SwingFrame(int t, int length) {
  if (t < 2) return 9;
  if (t < 4) return 10;
  return t > length - 3 ? 12 : 11;
}

// Member 17's longer swing, on the ground (late = 4, 13, 4) and in the air
// (5, 10, 5).
int LongSwingFrame(int t, int length, int first, int second, int tail) {
  // With 4, 13, 4 and length 20, ticks 0-3 show 9, 4-12 show 10, 13-16 show 11 and 17-19 show 12.
  if (t < first) return 9;
  if (t < second) return 10;
  return t > length - tail ? 12 : 11;
}

int SpecialPoseFrame(int frames) {
  if (frames < 2) return 9;
  if (frames < 4) return 10;
  return frames > 5 ? 12 : 11;
}

// Cycles frames 1 to 8, five counter ticks each, for a 40-tick loop.
int WalkingFrame() { return (frameCounter / 5) % 8 + 1; }

void DrawStandingPose(PlayerRecord& player, int m) {
  ObjectHeader& h = player.header;
  const int t = player.attackTimer;
  const int length = player.attackFrames;
  if (player.guarding == 0 && player.specialActive == 0) {
    if (player.attackKind == 1) {
      h.animFrame = m == 17 ? LongSwingFrame(t, length, 4, 13, 4) : SwingFrame(t, length);
      DrawBody(player, BODY_WITH_OFFSET);
      return;
    }
    const int held = heldInput[SlotIndex(player)];
    const bool left = (held & PAD_INPUT_LEFT) != 0;
    const bool right = (held & PAD_INPUT_RIGHT) != 0;
    if (left && right) {
      h.animFrame = 0;
      DrawBody(player, BODY_BY_FACING);
    } else if (left || (player.stairMode != 0 && h.vx < 0.0f)) {
      h.animFrame = WalkingFrame();
      DrawBody(player, BODY_MIRRORED);
    } else if (right || (player.stairMode != 0 && h.vx > 0.0f)) {
      h.animFrame = WalkingFrame();
      DrawBody(player, BODY_PLAIN);
    } else {
      h.animFrame = 0;
      DrawBody(player, BODY_BY_FACING);
    }
    return;
  }
  // Guarding or special shows frame 15, except for members 4 and 8, whose special animates by
  // specialFrames.
  if (player.specialActive == 1 && (m == 4 || m == 8)) {
    h.animFrame = SpecialPoseFrame(player.specialFrames);
  } else {
    h.animFrame = 15;
  }
  DrawBody(player, BODY_BY_FACING);
}

void DrawBodyFlash(PlayerRecord& player, int mode) {
  SetDrawBlendMode(mode, 255);
  DrawPlayerFrame(player);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

int GlowParameter(int c) {
  // The glow's strength rises 4 per charge tick from -64 and caps at 255: c 40 gives 96, c 80
  // gives 255.
  const int value = 4 * c - 64;
  return value > 254 ? 255 : value;
}

void DrawGlowLayer(const PlayerRecord& player, int mode, int parameter, Colour colour, int frame) {
  SetDrawBlendMode(mode, parameter);
  SetDrawBright(colour.r, colour.g, colour.b);
  // The flame cell is drawn 64 left of and 80 above the body's position, chosen by frame mod 32.
  DrawGraph(TruncToDrawPosition(player.header.x - 64.0f - cameraX), TruncToDrawPosition(player.header.y - 80.0f),
            Cell(sheetFireloop, frame % 32), 1);
}

void ResetBrightAndBlend() {
  SetDrawBright(255, 255, 255);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// A player out of view: the edge marker and the slot's label, and with two
// players the drain that being out of view costs.
void DrawOffViewMarker(PlayerRecord& player, RosterEntry* member, int markerX, int labelX, int firstMarker) {
  const int p = SlotIndex(player);
  const int blink = (frameCounter / 4) % 2;
  const int y = TruncToDrawPosition(player.header.y) - 16;
  DrawGraph(markerX, y, Cell(sheetPlayer12, firstMarker + blink), 1);
  DrawGraph(labelX, y, Cell(sheetPlayer12, p + 2 * blink), 1);
  if (member == nullptr) return;
  // With both players in, every second tick off view costs 1 HP and 2 gauge.
  if (frameCounter % 2 == 0 && playMode == PLAY_MODE_BOTH) {
    member->hp -= 1;
    member->gauge -= 2.0f;
  }
  // HP is floored at 0 and the death sound plays; EndContactPass then finds no HP and starts the
  // death.
  if (member->hp < 1) {
    member->hp = 0;
    PlaySoundMem(deadSound, DX_PLAYTYPE_BACK, 1);
  }
}

}  // namespace

void DrawPlayerFrame(PlayerRecord& player) {
  ObjectHeader& h = player.header;
  const int m = SlotMemberOf(player);
  const int t = player.attackTimer;
  const int length = player.attackFrames;

  // The branches take precedence in order: door fade, frozen body, control freeze, ground, air.
  if (doorTransition != 0 && player.doorCounter > 0) {
    h.animFrame = 0;
    // The door fade lowers alpha by 32 per counted frame and widens doorCurtain by 2, advancing
    // doorCounter on each call.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255 - 32 * player.doorCounter);
    DrawBody(player, BODY_BY_FACING);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    doorCurtain = 2 * player.doorCounter;
    player.doorCounter += 1;
    return;
  }
  if (player.fallOut != 0) {
    h.animFrame = 0;
    const int iceX = TruncToDrawPosition(h.x - 64.0f - cameraX);
    const int iceY = TruncToDrawPosition(h.y) - 64;
    SetDrawBlendMode(DX_BLENDMODE_SUB, 70);
    DrawGraph(iceX, iceY, sheetIcelong[1], 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawBody(player, BODY_BY_FACING);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 170);
    DrawGraph(iceX, iceY, sheetIcelong[0], 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    player.fallOutFrames += 1;
    return;
  }
  if (player.controlFreeze > 0) {
    h.animFrame = 11;
    DrawBody(player, BODY_WITH_OFFSET);
    return;
  }
  if (h.airborne == 0) {
    // On the ground with probeAlt set, the body shows frame 14 or a plain swing, with no long
    // swing for member 17.
    if (h.probeAlt == 0) {
      DrawStandingPose(player, m);
    } else if (player.attackKind == 1) {
      h.animFrame = SwingFrame(t, length);
      DrawBody(player, BODY_WITH_OFFSET);
    } else {
      h.animFrame = 14;
      DrawBody(player, BODY_BY_FACING);
    }
    return;
  }
  if (player.guarding == 1 || player.specialActive != 0) {
    h.animFrame = player.specialActive == 1 && (m == 4 || m == 8) ? SpecialPoseFrame(player.specialFrames) : 16;
    DrawBody(player, BODY_BY_FACING);
  } else if (player.attackKind == 1) {
    h.animFrame = m == 17 ? LongSwingFrame(t, length, 5, 10, 5) : SwingFrame(t, length);
    DrawBody(player, BODY_WITH_OFFSET);
  } else {
    h.animFrame = 13;
    DrawBody(player, BODY_BY_FACING);
  }
}

void DrawPlayer(PlayerRecord& player) {
  const ObjectHeader& h = player.header;
  const int m = SlotMemberOf(player);
  RosterEntry* member = m >= 0 ? &roster[m] : nullptr;
  const int p = SlotIndex(player);
  const int c = player.chargeCounter;

  // A player more than half its width past either edge of the 640-wide view gets the marker on
  // that side.
  if (h.x < cameraX - h.hitW / 2.0f) DrawOffViewMarker(player, member, -4, 28, 4);
  if (h.x > cameraX + 640.0f + h.hitW / 2.0f) DrawOffViewMarker(player, member, 580, 604, 6);

  // The glow is drawn before the body so the body covers it; slot 1's flame cells run 8 ahead of
  // slot 0's.
  if (player.chargeShown == 1 && m >= 0) {
    const int parameter = GlowParameter(c);
    DrawGlowLayer(player, HasDarkGlow(m) ? DX_BLENDMODE_SUB : DX_BLENDMODE_ADD, parameter, chargeColours[m],
                  c + 8 * p);
    Colour second{};
    if (SecondGlowColour(m, second)) DrawGlowLayer(player, DX_BLENDMODE_ADD, parameter, second, c + 16 + 8 * p);
    ResetBrightAndBlend();
  }

  DrawPlayerFrame(player);

  const int t = player.invulnerableTimer;
  if (t > 0) {
    SetDrawBright(0, 255, 255);
    // k rises from 0 to 7 over the first half of each 16 ticks, then runs from 16 down to 9: t 60
    // gives k 12 and a blend of 60 x 0.03125 x 192 = 360.
    const int k = t % 16 < 8 ? t % 16 : 16 - t % 8;
    SetDrawBlendMode(DX_BLENDMODE_SUB, TruncToInt(static_cast<float>(t) * 0.03125f * static_cast<float>(16 * k)));
    DrawPlayerFrame(player);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    // The invulnerable countdown runs here, once per drawn frame, and marks the slot as damaged.
    player.invulnerableTimer -= 1;
    slotDamaged[p] = 1;
  }

  if (player.chargeShown == 1) {
    if (m == 10) {
      DrawGlowLayer(player, DX_BLENDMODE_SUB, GlowParameter(c), Colour{155, 155, 0}, c + 16 + 8 * p);
      ResetBrightAndBlend();
    }
    // With the range test below, the flash covers c 29 to 32, 61 to 64 and 93 to 96.
    const bool nearMultiple = c % 32 == 0 || (c + 1) % 32 == 0 || (c + 2) % 32 == 0 || (c + 3) % 32 == 0;
    if (nearMultiple && c > 4 && c < 100) DrawBodyFlash(player, DX_BLENDMODE_ADD);
  }

  const int lowHpSlot = m == 3 ? 0 : m == 11 ? 1 : -1;
  // Member 3 reads lowHpPower[0] and member 11 reads lowHpPower[1]. From 0.35 they flash every 70
  // ticks, from 0.7 every 30, and each flash updates the power.
  if (lowHpSlot >= 0 && lowHpPower[lowHpSlot] >= 0.35f) {
    const int period = lowHpPower[lowHpSlot] < 0.7f ? 70 : 30;
    if (frameCounter % period == 0) {
      DrawBodyFlash(player, DX_BLENDMODE_ADD);
      UpdateLowHpPower();
    }
  }

  // Members 7 and 12 flash in the red tint for 2 of every 20 ticks outside drain-free areas.
  if ((m == 7 || m == 12) && drainFreeArea == 0 && frameCounter % 20 < 2) {
    SetDrawBright(255, 0, 77);
    DrawBodyFlash(player, DX_BLENDMODE_ADD);
    SetDrawBright(255, 255, 255);
  }
}
