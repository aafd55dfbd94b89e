/*
 * Runs the member-switch pause. StepPause slides the panel in over the captured world frame for
 * fifteen frames and holds it open until a pause press passes CanClosePause. It then slides the
 * panel out and applies the chosen members. Each frame, DrawPausePanel advances each shown slot's
 * pausePanelTimer and draws that slot's portrait, figures and level icons, then the member grid
 * and the cursors. Only after drawing does it read each slot's input. A cursor move resets that
 * slot's timer to 0, which replays the portrait slide and hides the abilities until the timer
 * reaches 256 again.
 */
#include "app/pause.h"

#include "app/app.h"
#include "app/input.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/resources.h"

int pausePanelTimer[2] = {};
int pauseAltName[2] = {};

namespace {

// Member i sits at row i / 5, column i % 5; the grid is drawn 128 px per column and 32 px per row.
constexpr int GRID_COLUMNS = 5;
constexpr int GRID_ROWS = 5;
// A cursor search visits at most every cell once.
constexpr int SEARCH_LIMIT = ROSTER_SIZE;

// Slot 0 is player 1's and shows in PLAY_MODE_FIRST or PLAY_MODE_BOTH; slot 1 shows in
// PLAY_MODE_BOTH or PLAY_MODE_SECOND.
bool SlotShown(int slot) {
  if (slot == 0) return playMode == PLAY_MODE_FIRST || playMode == PLAY_MODE_BOTH;
  return playMode == PLAY_MODE_BOTH || playMode == PLAY_MODE_SECOND;
}

bool InParty(int member) { return member >= 0 && member < ROSTER_SIZE && roster[member].joined == 1; }

// Wraps inside the row: from member 4 (row 0, column 4), +1 gives (4 + 1 + 5) % 5 = 0, member 0.
// Adding GRID_COLUMNS keeps a -1 from column 0 non-negative.
int StepInRow(int member, int delta) {
  const int row = member / GRID_COLUMNS;
  const int column = (member % GRID_COLUMNS + delta + GRID_COLUMNS) % GRID_COLUMNS;
  return row * GRID_COLUMNS + column;
}

// Wraps over the rows in the same column: from member 22 (row 4), +1 gives row 0, member 2.
int StepInColumn(int member, int delta) {
  const int row = (member / GRID_COLUMNS + delta + GRID_ROWS) % GRID_ROWS;
  return row * GRID_COLUMNS + member % GRID_COLUMNS;
}

// The leftmost party member of the member's row, or -1 when the row has none. This lets a vertical
// move settle on a row whose cell straight above or below is empty.
int FirstInRow(int member) {
  const int row = member / GRID_COLUMNS;
  for (int column = 0; column < GRID_COLUMNS; ++column)
    if (InParty(row * GRID_COLUMNS + column)) return row * GRID_COLUMNS + column;
  return -1;
}

// A row of level icons 32 px apart from x0; those past the right edge are
// not drawn.
int DrawIcons(int x, int y, int count, int handle) {
  // Returns the x after the last drawn icon so the team icons continue the same row: with hpLevel
  // 3 from dx 0, the team HP icons start at 96.
  for (int i = 0; i < count && x < SCREEN_WIDTH; ++i, x += 32) DrawGraph(x, y, handle, 1);
  return x;
}

void DrawSlotPanel(int slot, int p) {
  const int c = pausePanelTimer[slot];
  const int m = ActiveMember(slot);
  const RosterEntry& r = roster[m];
  const int px = portraitPlacement[m].x;
  const int py = portraitPlacement[m].y;
  const int dx = slot * 320;

  int alpha;
  // Above 352 the panel is away from its open place. Input is cleared so no cursor moves, and
  // alpha follows 480 - p. While the timer is below 80 it is scaled down further: at timer 0 alpha
  // is 0, and from 80 on, p 400 gives 160.
  if (p > 352) {
    pressedInput[0] = 0;
    pressedInput[1] = 0;
    alpha = c < 80 ? TruncToInt(3.2f * static_cast<float>(c) * 0.00390625f * 2.0f *
                                static_cast<float>(480 - p))
                   : 2 * (480 - p);
  } else {
    // 3.2 per timer step: full 256 at timer 80, where the slide ends.
    alpha = TruncToInt(3.2f * static_cast<float>(c));
  }
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  // A knocked-out member's panel is drawn darkened; the brightness is restored at the end.
  if (r.down == 1) SetDrawBright(99, 99, 99);

  // The slide shrinks quadratically: timer 0 gives 6400 / 29 = 220 px, timer 40 gives 55 px, and
  // 80 on gives 0.
  const int slide = c < 80 ? (80 - c) * (80 - c) / 29 : 0;
  if (slot == 0) {
    DrawPortraitFromLeft(m, slide);
  } else {
    // Slot 1 sits at 202 minus its placement x and enters from the right by the same slide.
    DrawGraph(202 - px + slide, py - 32, memberPortraits[m], 1);
  }
  DrawMemberFigures(dx, m, pauseAltName[slot], TruncToInt(r.subGauge), c);

  // The team level icons alternate between sheet cells 0 and 1 every six frames, while the
  // member's own levels stay on cell 0.
  const int party = (frameCounter / 6) % 2;
  int x = DrawIcons(dx, 384, r.hpLevel, sheetTmitem[0]);
  DrawIcons(x, 384, r.teamHpLevel, sheetTmitem[party]);
  x = DrawIcons(dx, 416, r.gaugeLevel, sheetRmitem[0]);
  DrawIcons(x, 416, r.teamGaugeLevel, sheetRmitem[party]);
  DrawIcons(dx, 448, r.powerLevel, sheetNmitem[0]);

  SetDrawBright(255, 255, 255);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void StepPanelTimer(int slot) {
  const int other = 1 - slot;
  const bool same = playMode == PLAY_MODE_BOTH && activeMembers[0] == activeMembers[1];
  // With one member in both slots the two panels take turns.
  const bool wait = slot == 0 ? pausePanelTimer[0] < pausePanelTimer[1]
                              : pausePanelTimer[1] <= pausePanelTimer[other];
  // From 0 and 0, slot 0 steps to 4 first, while slot 1, not above slot 0, holds.
  if (same && wait) return;
  pausePanelTimer[slot] += 4;
}

// -1: drawn plainly; otherwise the grid's alpha.
int GridAlpha() {
  int c = -1;
  // Takes the smallest timer among the shown slots, so the grid fades only once every shown panel
  // has reached 256.
  for (int slot = 0; slot < 2; ++slot) {
    if (!SlotShown(slot)) continue;
    if (c < 0 || pausePanelTimer[slot] < c) c = pausePanelTimer[slot];
  }
  if (c < 256) return -1;
  // Falls 3.2 per step past 256: timer 336 gives 0, and the value is held at 0 beyond that.
  const int alpha = TruncToInt(256.0f - 3.2f * static_cast<float>(c - 256));
  return alpha < 0 ? 0 : alpha;
}

unsigned Colour(int r, int g, int b) { return GetColor(r, g, b); }

void DrawCursor(int slot, int p, int gridAlpha) {
  const int m = ActiveMember(slot);
  const int x = 128 * (m % GRID_COLUMNS);
  const int y = p + 32 * (m / GRID_COLUMNS);
  // Over a plain grid the cursor pulses additively, rising 20 a frame and wrapping at 256. While
  // the grid fades, the cursor fades with it.
  if (gridAlpha < 0) {
    SetDrawBlendMode(DX_BLENDMODE_ADD, (20 * frameCounter) % 256);
  } else {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, gridAlpha);
  }
  DrawGraph(x, y, sheetPlayerwin[slot], 0);
  if (roster[m].down == 1) {
    // The revive price: lives held to two digits.
    const int shown = lives < 0 ? 0 : (lives > 99 ? 99 : lives);
    DrawGraph(x + 35, y - 12, sheetUpitem[0], 1);
    DrawGraph(x + 60, y - 12, sheetNumber[10], 1);
    // Two digits from 10 up: lives 12 draws cells 1 and 2 at x + 85 and x + 104.
    if (shown >= 10) {
      DrawGraph(x + 85, y - 12, sheetNumber[shown / 10], 1);
      DrawGraph(x + 104, y - 12, sheetNumber[shown % 10], 1);
    } else {
      DrawGraph(x + 85, y - 12, sheetNumber[shown], 1);
    }
  } else {
    // A member who is up shows the slot's player tag instead, at +22 for slot 0 and +99 for slot
    // 1.
    DrawGraph(x + (slot == 0 ? 22 : 99), y - 12, sheetPlayer12[slot], 1);
  }
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// A move replays the panel with a new name roll and timer 0. With one player, landing on the idle
// slot's member swaps the two, so outside PLAY_MODE_BOTH the slots never share a member. With both
// playing they may share, and CanClosePause then refuses to close.
void MoveSlot(int slot, int direction) {
  pauseAltName[slot] = RollAlternateName();
  PlayScreenSound(selectSound);
  pausePanelTimer[slot] = 0;
  const int former = activeMembers[slot];
  const int next = NextPartyMember(ActiveMember(slot), direction);
  activeMembers[slot] = next;
  const int other = 1 - slot;
  if (playMode != PLAY_MODE_BOTH && next != former && activeMembers[other] == next) {
    activeMembers[other] = former;
    pausePanelTimer[other] = 0;
    pauseAltName[other] = 0;
  }
}

void ReadSlotInput(int slot) {
  // Holding decide or cancel cuts the timer back to 80. That keeps the portrait in place, hides
  // the abilities and brings back the plain grid.
  if (IsActionHeld(slot, ACTION_DECIDE) || IsActionHeld(slot, ACTION_CANCEL)) {
    if (pausePanelTimer[slot] > 80) pausePanelTimer[slot] = 80;
  }
  static constexpr int directions[] = {PAD_INPUT_LEFT, PAD_INPUT_RIGHT, PAD_INPUT_UP, PAD_INPUT_DOWN};
  // Each pressed direction is applied in turn, so left and up in one frame make two moves.
  for (int direction : directions)
    if (pressedInput[slot] & direction) MoveSlot(slot, direction);

  RosterEntry& r = roster[ActiveMember(slot)];
  // A revival costs one life; with no life left only the cancel sound plays.
  if (r.down == 1 && IsActionPressed(slot, ACTION_DECIDE)) {
    if (lives >= 1) {
      PlayScreenSound(upitemSound);
      ReviveMember(r);
      lives -= 1;
    } else {
      PlayScreenSound(cancelSound);
    }
  }
}

}  // namespace

int RollAlternateName() {
  const int roll = platform::rand();
  return roll % 64 == 0 ? 1 : 0;
}

void DrawPanelDigits(int value, int first, int x0, int y) {
  // Clamped to 0..999. Leading zeros are not drawn but the ones digit always is, so 7 draws only
  // at x0 + 38.
  if (value < 0) value = 0;
  if (value > 999) value = 999;
  if (value >= 100) DrawGraph(x0, y, sheetNumber[first + value / 100], 1);
  if (value >= 10) DrawGraph(x0 + 19, y, sheetNumber[first + value / 10 % 10], 1);
  DrawGraph(x0 + 38, y, sheetNumber[first + value % 10], 1);
}

void DrawPortraitFromLeft(int member, int slide) {
  // A member outside the roster falls back to member 0.
  const int m = member >= 0 && member < ROSTER_SIZE ? member : 0;
  const int x = portraitPlacement[m].x - slide - 74;
  const int y = portraitPlacement[m].y - 32;
  if (portraitPlacement[m].mirrored != 0) {
    DrawTurnGraph(x, y, memberPortraits[m], 1);
  } else {
    DrawGraph(x, y, memberPortraits[m], 1);
  }
}

void DrawMemberFigures(int dx, int member, int altName, int gaugeShown, int timer) {
  const int m = member >= 0 && member < ROSTER_SIZE ? member : 0;
  const RosterEntry& r = roster[m];
  // The second set of names sits 25 cells after the first.
  DrawGraph(dx, 186, sheetName[25 * (altName != 0 ? 1 : 0) + m], 1);

  DrawGraph(dx - 4, 250, sheetHprp[0], 1);
  DrawGraph(dx - 4, 282, sheetHprp[1], 1);
  DrawPanelDigits(r.hp, 0, dx + 56, 250);
  DrawGraph(dx + 113, 250, sheetNumber[11], 1);
  DrawPanelDigits(r.maxHp, 0, dx + 132, 250);
  DrawPanelDigits(gaugeShown, 12, dx + 56, 282);
  DrawGraph(dx + 113, 282, sheetNumber[23], 1);
  DrawPanelDigits(r.gaugeMax, 12, dx + 132, 282);

  // The abilities appear at timer 256, the same point where the grid starts fading.
  if (timer >= 256) {
    DrawGraph(dx - 2, 317, sheetHprp[3], 1);
    DrawGraph(dx + 62, 317, sheetNou[m], 1);
    DrawGraph(dx + 6, 346, sheetSetu[m], 1);
  }
}

void DrawMemberWindow(int i, int x, int y) {
  if (!InParty(i)) {
    DrawGraph(x, y, sheetCharawindow[25], 0);
    return;
  }
  RosterEntry& r = roster[i];
  DrawGraph(x, y, sheetCharawindow[i], 0);
  // This writes 0 into the roster entry itself, not only into the bars drawn.
  if (r.down == 1) {
    r.hp = 0;
    r.gauge = 0.0f;
    r.subGauge = 0.0f;
  }
  // Bars use 1 px per 4 points: a maxHp of 200 gives a black frame from x + 51 to x + 103, filled
  // red up to hp / 4.
  DrawBox(x + 51, y + 7, x + 53 + r.maxHp / 4, y + 17, Colour(1, 1, 1), 1);
  DrawBox(x + 52, y + 9, x + 52 + r.hp / 4, y + 15, Colour(222, 3, 33), 1);
  DrawRectGraph(x + 52, y + 9, 0, 0, r.maxHp / 4, 6, sheetLifemb[0], 1, 0);
  DrawBox(x + 51, y + 19, x + 53 + r.gaugeMax / 4, y + 29, Colour(1, 1, 1), 1);
  DrawBox(x + 52, y + 21, x + 52 + TruncToInt(r.gauge) / 4, y + 25, Colour(3, 33, 222), 1);
  DrawBox(x + 52, y + 25, x + 52 + TruncToInt(r.subGauge) / 4, y + 27, Colour(3, 222, 33), 1);
  DrawRectGraph(x + 52, y + 21, 0, 0, r.gaugeMax / 4, 6, sheetLifemb[0], 1, 0);
}

int NextPartyMember(int member, int direction) {
  // A member outside the roster comes back unchanged.
  if (member < 0 || member >= ROSTER_SIZE) return member;
  int at = member;
  // At most SEARCH_LIMIT steps, so a row or column with nobody cannot loop forever. Horizontal
  // steps stay in the row. Vertical steps take the cell in the same column, or else that row's
  // leftmost party member.
  for (int step = 0; step < SEARCH_LIMIT; ++step) {
    if (direction == PAD_INPUT_LEFT || direction == PAD_INPUT_RIGHT) {
      at = StepInRow(at, direction == PAD_INPUT_LEFT ? -1 : 1);
      if (InParty(at)) return at;
    } else {
      at = StepInColumn(at, direction == PAD_INPUT_UP ? -1 : 1);
      if (InParty(at)) return at;
      const int first = FirstInRow(at);
      if (first >= 0) return first;
    }
  }
  return member;
}

bool CanClosePause() {
  for (int slot = 0; slot < 2; ++slot)
    if (SlotShown(slot) && roster[ActiveMember(slot)].down != 0) return false;
  return !(playMode == PLAY_MODE_BOTH && activeMembers[0] == activeMembers[1]);
}

void DrawPausePanel(int p) {
  if (SlotShown(0)) {
    StepPanelTimer(0);
    DrawSlotPanel(0, p);
  }
  if (SlotShown(1)) {
    StepPanelTimer(1);
    DrawSlotPanel(1, p);
  }

  // A knocked-out member's timer is held at 80, so its abilities stay hidden and the grid stays
  // plain while it is down.
  for (int slot = 0; slot < 2; ++slot)
    if (SlotShown(slot) && roster[ActiveMember(slot)].down == 1 && pausePanelTimer[slot] > 80)
      pausePanelTimer[slot] = 80;
  const int gridAlpha = GridAlpha();
  if (gridAlpha >= 0) SetDrawBlendMode(DX_BLENDMODE_ALPHA, gridAlpha);
  for (int i = 0; i < ROSTER_SIZE; ++i)
    DrawMemberWindow(i, 128 * (i % GRID_COLUMNS), p + 32 * (i / GRID_COLUMNS));
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

  for (int slot = 0; slot < 2; ++slot)
    if (SlotShown(slot)) DrawCursor(slot, p, gridAlpha);
  // Input is read after drawing, so a move shows from the next frame.
  for (int slot = 0; slot < 2; ++slot)
    if (SlotShown(slot)) ReadSlotInput(slot);
}

bool StepPause() {
  // Timer 0 is the entry frame: UpdateScreenState captures the world then and moves the timer to
  // 1.
  if (screenTimer == 0) return true;
  if (screenTimer == 1) {
    for (PlayerRecord& player : players) {
      // An upward (negative) fall speed is divided by 1.7, and every player's dead flag is
      // cleared.
      if (player.header.fallSpeed < 0.0f) player.header.fallSpeed /= 1.7f;
      player.dead = 0;
    }
    pausePanelTimer[0] = pausePanelTimer[1] = 0;
    pauseAltName[0] = RollAlternateName();
    pauseAltName[1] = RollAlternateName();
    pressedInput[0] = pressedInput[1] = 0;
  }
  if (screenTimer < 16) {
    // Slide-in for t 2..16: the veil darkens 8 per frame and the panel moves from p 460 to 320.
    const int t = ++screenTimer;
    DrawCaptureUnder(8 * t);
    DrawPausePanel((48 - t) * 10);
    return true;
  }
  if (screenTimer < PAUSE_CLOSING_TIMER) {
    ReadInput();
    DrawCaptureUnder(128);
    DrawPausePanel(320);
    // Only a playing slot's pause press asks to close.
    const bool asked = (playMode != PLAY_MODE_SECOND && IsActionPressed(0, ACTION_PAUSE)) ||
                       (playMode != PLAY_MODE_FIRST && IsActionPressed(1, ACTION_PAUSE));
    if (asked) {
      if (CanClosePause()) {
        PlayScreenSound(closeSound);
        screenTimer = PAUSE_CLOSING_TIMER;
      } else {
        PlayScreenSound(cancelSound);
      }
    }
    return true;
  }
  // Slide-out: input is cleared, and the veil lightens from 120 to 0 over sixteen frames. The
  // members are then applied and play resumes.
  const int t = ++screenTimer;
  pressedInput[0] = pressedInput[1] = 0;
  DrawCaptureUnder(8 * (PAUSE_CLOSING_TIMER + 16 - t));
  DrawPausePanel(8 * t - 799680);
  if (t >= PAUSE_CLOSING_TIMER + 16) {
    ApplyChosenMembers();
    screenTimer = 0;
    screenState = SCREEN_PLAY;
  }
  return true;
}
