/*
 * Runs the area card one frame at a time from screenTimer. StepAreaCard advances the timer, lets
 * presses jump it forward and redraws the first phase (portraits and clear ranks over scrolling
 * colour bands) on every frame. Once the timer reaches CARD_SECOND_PHASE_TIMER, the second phase
 * (the world map panning from the left area to the new one) is drawn over it, or in boss practice
 * a retry-or-quit menu. The card ends by setting screenState to SCREEN_ROOM_CHANGE and screenTimer
 * to 0, after which calls return at once.
 */
#include "app/area_card.h"

#include "app/app.h"
#include "app/input.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "app/status_screen.h"
#include "app/title.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/areas.h"
#include "save/records.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/number_drawing.h"
#include "world/resources.h"
#include "world/clear_rank.h"
#include "world/room.h"

namespace {

constexpr int BOSS_CLEAR_SOUND = 14;   // stageSounds entry of "sddata\bossclear.wav"

bool IsPress() {
  return IsActionPressed(0, ACTION_DECIDE) || IsActionPressed(0, ACTION_CANCEL) ||
         IsActionPressed(1, ACTION_DECIDE) || IsActionPressed(1, ACTION_CANCEL);
}

// The rank is not shown when the player who used the door stands where the
// room left was entered: nothing was crossed.
bool DoorUserStayedAtEntry() {
  // The door user is player 0 when its doorCounter is at least 1, otherwise player 1; within 32
  // pixels on both axes counts as not having moved.
  const PlayerRecord& user = players[0].doorCounter >= 1 ? players[0] : players[1];
  return platform::fabsf(user.header.x - leftRoomEntryX) < 32.0f &&
         platform::fabsf(user.header.y - leftRoomEntryY) < 32.0f;
}

// Pixels still to slide with `frames` frames left, frames to the power 1.8 truncated: slot 1's
// plate is 18 pixels off at t 20 (5 left) and about 305 at t 1 (24 left).
int SlideIn(int frames) { return TruncToInt(platform::powf(static_cast<float>(frames), 1.8f)); }

void DrawPortrait(int m, int x, int y) {
  if (portraitPlacement[m].mirrored != 0) {
    DrawTurnGraph(x, y, memberPortraits[m], 1);
  } else {
    DrawGraph(x, y, memberPortraits[m], 1);
  }
}

// The rank plate and the rank picture of one slot; `start` is the frame its
// picture begins (20 for slot 1, 25 for slot 2).
void DrawRank(int t, int rank, int plateX, int plateSlide, int start, int centreX, int restX) {
  DrawGraph(plateX + plateSlide, 360, sheetRank[0], 1);
  if (t < start) return;
  const int picture = sheetRankabcd[rank];
  // Over 15 frames the picture fades in while shrinking onto the plate: for slot 1, t 20 gives
  // alpha 0 at scale 4.75, t 34 alpha 238 at scale 1.25, and from t 35 it is drawn unscaled at
  // restX.
  if (t < start + 15) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 17 * (t - start));
    DrawRotaGraph(centreX, 367, (start + 15 - t) * 0.25 + 1.0, 0.0, picture, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  } else {
    DrawGraph(restX, 303, picture, 1);
  }
}

void DrawFirstPhase(int t, const int ranks[2]) {
  const int left = AreaOf(lastBegunStage);
  DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(areaBackColours[left]), 1);
  SetDrawBright(areaTints[left][0], areaTints[left][1], areaTints[left][2]);
  if (t >= 2) {
    const int k = CardBandOffset(t % CARD_SECOND_PHASE_TIMER);
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) SetDrawBlendMode(DX_BLENDMODE_ADD, 133);
      for (int row = 0; row < 2; ++row) {
        const int y = row == 0 ? 0 : 320;
        // One copy at -k plus four 176 pixels apart covers the 640-pixel width for any k from 0 to
        // 175.
        DrawGraph(-k, y, sheetColorhalf[row], 1);
        for (int i = 0; i < 4; ++i) DrawGraph(176 * i - k + 176, y, sheetColorhalf[row], 1);
      }
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
  SetDrawBright(255, 255, 255);

  const bool practice = bossPractice != 0;
  if (playMode == PLAY_MODE_FIRST || playMode == PLAY_MODE_BOTH) {
    const int m = ActiveMember(0);
    const int px = portraitPlacement[m].x;
    const int py = portraitPlacement[m].y;
    // Player one's portrait rises along a parabola from py+162 at t 1 to py-63 at t 16, drops back
    // to py-38 at t 21 and rests at py-28 from t 22.
    DrawPortrait(m, px - 74, t < 22 ? (t - 16) * (t - 16) + py - 63 : py - 28);
    if (practice || !DoorUserStayedAtEntry())
      DrawRank(t, ranks[0], 18, t < 25 ? -SlideIn(25 - t) : 0, 20, 185, 121);
  }
  if (playMode == PLAY_MODE_BOTH || playMode == PLAY_MODE_SECOND) {
    const int m = ActiveMember(1);
    const int px = portraitPlacement[m].x;
    const int py = portraitPlacement[m].y;
    DrawPortrait(m, 202 - px, t < 29 ? (t - 24) * (t - 24) + py - 52 : py - 28);
    if (!DoorUserStayedAtEntry())
      DrawRank(t, ranks[1], 338, t < 30 ? SlideIn(30 - t) : 0, 25, 505, 441);
  }
}

// 14 when currentStage equals lastBegunStage; otherwise it shrinks from 14 at u 50 to 8 at u 56,
// holds 7 while the map pans (u 57 to 105) and grows from 8 at u 106 back to 14 at u 112.
int MarkerRadius(int u) {
  if (currentStage == lastBegunStage) return 14;
  if (u < 50) return 14;
  if (u <= 56) return 64 - u;
  if (u <= 105) return 7;
  if (u <= 112) return u - 98;
  return 14;
}

void DrawSecondPhase(int u) {
  const int a = AreaOf(currentStage);
  const int old = AreaOf(lastBegunStage);
  const unsigned back = static_cast<unsigned>(areaBackColours[a]);
  // Two boxes in the new area's colour close in from the sides at 32 pixels a frame over the first
  // phase drawn beneath; at u 9 a 64-pixel gap is left.
  if (u < 10) {
    DrawBox(0, 0, 32 * u, SCREEN_HEIGHT, back, 1);
    DrawBox(SCREEN_WIDTH - 32 * u, 0, SCREEN_WIDTH, SCREEN_HEIGHT, back, 1);
  } else {
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, back, 1);
    // From u 40 the dimming and the map fade in together: at u 55 black is at 135 and the map at
    // 240, and from u 56 they hold at 144 and 256.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, u < 56 ? 9 * u - 360 : 144);
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, u < 56 ? 16 * (u - 40) : 256);
    const int offsetX = CardMapOffset(320 - areas[old].mapX, 320 - areas[a].mapX, u);
    const int offsetY = CardMapOffset(310 - areas[old].mapY, 310 - areas[a].mapY, u);
    DrawAreaMap(offsetX, offsetY, 320, 310, MarkerRadius(u));
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawBox(0, 0, 140, 480, back, 1);
    DrawBox(500, 0, 640, 480, back, 1);
    DrawBox(0, 0, 640, 180, back, 1);
    DrawBox(0, 450, 640, 480, back, 1);

    SetDrawBright(areaTints[a][0], areaTints[a][1], areaTints[a][2]);
    const int k = CardBandOffset(u);
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) SetDrawBlendMode(DX_BLENDMODE_ADD, 133);
      for (int column = 0; column < 2; ++column) {
        const int x = column == 0 ? 0 : 480;
        DrawGraph(x, -k, sheetColorhalft[column], 1);
        for (int i = 0; i < 3; ++i) DrawGraph(x, 176 * i - k + 176, sheetColorhalft[column], 1);
      }
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
  }
  const int x0 = u < 28 ? 366 - (28 - u) * (28 - u) : 366;
  DrawGraph(x0 - 166, 10, sheetStage[0], 1);
  DrawAreaNumber(x0, a);
  DrawDangerMarks(a, u);
  // When the card skipped to u 10 for the same stage, this black starts at alpha 255 and lightens
  // 32 a frame, to 31 at u 17.
  if (currentStage == lastBegunStage && u < 18) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 575 - 32 * u);
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
}

// Dims to 128 and fades in the two menu labels over u 0 to 15; input is read only from u 16. The
// first entry retries and returns false, the only false result of the card; the second calls
// QuitPractice before the cursor is drawn.
bool DrawPracticeSecondPhase(int u) {
  if (u < 16) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 8 * u);
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 16 * u);
  } else {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
  DrawGraph(256, 125, menuLabels[3], 1);
  DrawGraph(256, 170, menuLabels[4], 1);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  if (u < 16) return true;
  const int taken = ReadPracticeMenu(2);
  if (taken == 0) {
    RetryPractice(true);
    return false;
  }
  if (taken == 1) QuitPractice();
  DrawPracticeCursor();
  return true;
}

}  // namespace

// Single precision like the rest of play: each quotient and the sum are
// rounded to float before the truncation, which can land one pixel away from
// the exact value (area 14 to 15 at v 30 gives -31, not -32).
int CardMapOffset(int from, int to, int u) {
  // Between the two ends v runs 0 to 49 and the offsets blend linearly: from 100, to 0 at v 25
  // gives 50.
  if (u < 56) return from;
  if (u >= 106) return to;
  const int v = u - 56;
  const float leaving = static_cast<float>(from * (50 - v)) / 50.0f;
  const float arriving = static_cast<float>(to * v) / 50.0f;
  return TruncToInt(leaving + arriving);
}

// The product is a float too: past about 93 minutes on one card it is no
// longer exact, and it never overflows however long the card stays up.
int CardBandOffset(int frames) {
  // 50 pixels a frame, wrapped to the 176-pixel band: frames 1 to 4 give 50, 100, 150 and 24.
  return TruncToInt(50.0f * static_cast<float>(frames)) % 176;
}

bool StepAreaCard() {
  if (screenTimer == 0) return true;
  int& t = screenTimer;
  t += 1;
  UpdateAllTreasureTaken();
  const int ranks[2] = {ComputeClearRank(0), ComputeClearRank(1)};
  const bool practice = bossPractice != 0;
  // Leaving and entering the same stage skips the ranks: t lands on u 10, past the side wipe,
  // where DrawSecondPhase's fade from black begins.
  if (lastBegunStage == currentStage && !practice && t < CARD_SECOND_PHASE_TIMER)
    t = CARD_SECOND_PHASE_TIMER + 10;
  areaReached[AreaOf(currentStage)] = 1;

  ReadInput();
  // Presses are dropped early in each phase (t under 8, u under 18), so one press cannot skip a
  // phase the moment it starts.
  if (t < 8 || (t >= CARD_SECOND_PHASE_TIMER && t < CARD_SECOND_PHASE_TIMER + 18)) {
    pressedInput[0] = 0;
    pressedInput[1] = 0;
  }
  if (practice) {
    if (t == 20) PlayScreenSound(stageSounds[BOSS_CLEAR_SOUND]);
    // A practice press counts only from t 64: a lower rank number replaces the stored best, the
    // bosses' data is saved and the menu opens on its first entry.
    if (t >= 64 && t < CARD_SECOND_PHASE_TIMER && IsPress()) {
      int* best = PractisedBestRank();
      if (best && *best > ranks[0]) *best = ranks[0];
      t = CARD_SECOND_PHASE_TIMER;
      menuCursor = 0;
      SaveBossData();
    }
  } else if (IsPress()) {
    t = t < CARD_SECOND_PHASE_TIMER ? CARD_SECOND_PHASE_TIMER : CARD_LEAVING_TIMER;
  }

  DrawFirstPhase(t, ranks);
  if (t < CARD_SECOND_PHASE_TIMER) return true;
  const int u = t - CARD_SECOND_PHASE_TIMER;
  if (practice) return DrawPracticeSecondPhase(u);
  DrawSecondPhase(u);
  // Both slots' damage and death counts are cleared before handing over to the room change;
  // screenTimer 0 then idles the card.
  if (t >= CARD_LEAVING_TIMER) {
    slotDamaged[0] = slotDamaged[1] = 0;
    slotDeaths[0] = slotDeaths[1] = 0;
    players[0].header.fallSpeed = 0.01f;
    players[1].header.fallSpeed = 0.01f;
    entryKind = ENTRY_AT_POSITION;
    screenState = SCREEN_ROOM_CHANGE;
    screenTimer = 0;
  }
  return true;
}
