/*
 * Draws and steps the status screen over DrawCaptureUnder's picture, and the world-area map and
 * counters panel that the door transition and game-over results draw as well. StepStatusScreen
 * runs once a frame on screenTimer: 0 is closed, the first 16 frames fade in, the open phase waits
 * on the menu or, from STATUS_MAP_TIMER on, on the map view that StepMapView runs with its own
 * fades, and from STATUS_CLOSING_TIMER 16 frames fade out before ApplyChosenMembers and the return
 * to SCREEN_PLAY. In boss practice StepPracticeStatus replaces the menu with the same timer
 * phases. The statusMap globals keep the map's scroll and mode between frames.
 */
#include "app/status_screen.h"

#include "app/app.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/number_drawing.h"
#include "world/resources.h"

// Added to every map coordinate; StepMapView recentres them on the current area during its fade-in
// and then scrolls them, always through ClampOffset.
int statusMapOffsetX = 0;
int statusMapOffsetY = 0;
int statusMapListMode = 0;

namespace {

constexpr int MAP_OFFSET_LIMIT = 640;
constexpr int MAP_SCROLL_STEP = 6;

// Holds an offset inside -640..640, e.g. 644 becomes 640 and -700 becomes -640.
int ClampOffset(int value) {
  if (value < -MAP_OFFSET_LIMIT) return -MAP_OFFSET_LIMIT;
  if (value > MAP_OFFSET_LIMIT) return MAP_OFFSET_LIMIT;
  return value;
}

// Colour set of an area's number: 0 once all its treasure is taken, otherwise 3; the map and the
// list mode both use it.
int AreaColourSet(int area) { return areas[area].allTreasureTaken == 1 ? 0 : 3; }

// A count drawn from its most significant digit, 21 px per digit, with the
// digit frames from `first`.
void DrawCount(int value, int first, int x, int y) {
  // divisor becomes 10 to the power digits-1, so 305 gives 100 and draws the frames for 3, 0 and 5
  // at x, x+21 and x+42.
  const int digits = CountDigits(value);
  int divisor = 1;
  for (int i = 1; i < digits; ++i) divisor *= 10;
  for (int i = 0; i < digits; ++i, divisor /= 10, x += 21)
    DrawGraph(x, y, sheetNumber[first + value / divisor % 10], 1);
}

// The areas-reached and score lines, which DrawCountersPanel draws even with bottomOnly, so they
// stay on screen through the fades.
void DrawBottomLines(int colourSet) {
  DrawGraph(130, 388, sheetToutatu[0], 1);
  DrawNumberAt298(colourSet, areasReachedCount, 404);
  DrawGraph(130, 438, sheetToutatu[1], 1);
  DrawNumberAt298(colourSet, score, 454);
}

void DrawStatusLabels() {
  DrawGraph(256, 34, menuLabels[0], 1);
  DrawGraph(256, 79, menuLabels[1], 1);
  DrawGraph(256, 124, menuLabels[2], 1);
}

void DrawPracticeLabels() {
  DrawGraph(256, 125, menuLabels[0], 1);
  DrawGraph(256, 170, menuLabels[3], 1);
  DrawGraph(256, 215, menuLabels[4], 1);
}

// Menu phase input: up and down wrap the cursor over three entries (0 resume, 1 map, 2 quit to the
// title), and decide acts on the entry under it.
void ReadMenu() {
  if (pressedInput[0] & PAD_INPUT_UP) {
    PlayScreenSound(selectSound);
    menuCursor = menuCursor <= 0 ? 2 : menuCursor - 1;
  }
  if (pressedInput[0] & PAD_INPUT_DOWN) {
    PlayScreenSound(selectSound);
    menuCursor = menuCursor >= 2 ? 0 : menuCursor + 1;
  }
  if (!IsActionPressed(0, ACTION_DECIDE)) return;
  PlayScreenSound(decideSound);
  if (menuCursor == 0) {
    screenTimer = STATUS_CLOSING_TIMER;
  } else if (menuCursor == 1) {
    // Drops player 1's remaining new presses for this frame as the map view starts.
    pressedInput[0] = 0;
    screenTimer = STATUS_MAP_TIMER;
  } else {
    // appFlow FLOW_PLAY is what WinMain's loop needs to run the title again once the game loop
    // returns; the screen still fades out first.
    appFlow = FLOW_PLAY;
    leaveGameLoop = 1;
    screenTimer = STATUS_CLOSING_TIMER;
  }
}

// List mode places each reached area by ListModePlace instead of its map position; area 0 is
// skipped in both modes.
void DrawMapViewContent() {
  const int a = AreaOf(currentStage);
  if (statusMapListMode == 0) {
    DrawAreaMap(statusMapOffsetX, statusMapOffsetY, areas[a].mapX + statusMapOffsetX,
                areas[a].mapY + statusMapOffsetY, 14);
  } else {
    for (int j = 1; j < AREA_COUNT; ++j) {
      if (areaReached[j] != 1) continue;
      int x = 0, y = 0;
      ListModePlace(j, x, y);
      DrawNumberSmall(x, j, y, AreaColourSet(j));
    }
  }
  DrawString(40, 460, "決定ボタンでモード変更　　　　　　赤：全宝箱取得済　　灰：宝箱未取得",
             static_cast<unsigned>(colorWhite), 0);
}

// The map view over the menu picture. The timer stays in the open phase.
void StepMapView() {
  int& t = screenTimer;
  // Fade-in, 16 frames from STATUS_MAP_TIMER: each frame puts the current area at (320,240) as far
  // as the clamp allows, returns to map mode, and raises the veil 3 per frame to 48.
  if (t < STATUS_MAP_TIMER + 16) {
    const int a = AreaOf(currentStage);
    statusMapOffsetX = ClampOffset(320 - areas[a].mapX);
    statusMapOffsetY = ClampOffset(240 - areas[a].mapY);
    statusMapListMode = 0;
    t += 1;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 3 * (t - STATUS_MAP_TIMER));
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    return;
  }
  if (t < STATUS_MAP_CLOSING_TIMER) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 192);
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    if (IsActionPressed(0, ACTION_DECIDE)) {
      PlayScreenSound(decideSound);
      statusMapListMode = statusMapListMode == 0 ? 1 : 0;
    }
    const int held = heldInput[0];
    // Held, not newly pressed, so scrolling repeats 6 px every frame; up raises offsetY, which
    // moves the map down the screen.
    if (held & PAD_INPUT_UP) statusMapOffsetY = ClampOffset(statusMapOffsetY + MAP_SCROLL_STEP);
    if (held & PAD_INPUT_DOWN) statusMapOffsetY = ClampOffset(statusMapOffsetY - MAP_SCROLL_STEP);
    if (held & PAD_INPUT_LEFT) statusMapOffsetX = ClampOffset(statusMapOffsetX + MAP_SCROLL_STEP);
    if (held & PAD_INPUT_RIGHT) statusMapOffsetX = ClampOffset(statusMapOffsetX - MAP_SCROLL_STEP);
    DrawMapViewContent();
    // Cancel or guard skip the rest of the open phase and start the fade-out next frame.
    if (IsActionPressed(0, ACTION_CANCEL) || IsActionPressed(0, ACTION_GUARD)) {
      PlayScreenSound(cancelSound);
      t = STATUS_MAP_CLOSING_TIMER;
    }
    return;
  }
  // Fade-out: alpha 12 times the frames left, 180 on its first frame down to 0 on its 16th, after
  // which the timer is set to 100.
  t += 1;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (STATUS_MAP_CLOSING_TIMER + 16 - t));
  DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  if (t >= STATUS_MAP_CLOSING_TIMER + 16) t = 100;
}

// Practice counterpart of StepStatusScreen with the same phases; ReadPracticeMenu's 0 resumes
// through the fade-out, 1 retries at once and returns false without fading, 2 quits practice and
// then fades out.
bool StepPracticeStatus() {
  int& t = screenTimer;
  // screenTimer is at least 1 here, since StepStatusScreen returns on 0, so the cursor resets on
  // the first one or two opening frames.
  if (t <= 2) menuCursor = 0;
  if (t < 16) {
    t += 1;
    // DrawCaptureUnder's value rises 8 per frame to 128 while the label alpha rises 16 per frame
    // to 256, the values the open phase keeps.
    DrawCaptureUnder(8 * t);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 16 * t);
    DrawPracticeLabels();
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    return true;
  }
  if (t < STATUS_CLOSING_TIMER) {
    ReadInput();
    DrawCaptureUnder(128);
    DrawPracticeLabels();
    const int taken = ReadPracticeMenu(3);
    if (taken == 0) {
      t = STATUS_CLOSING_TIMER;
    } else if (taken == 1) {
      RetryPractice(false);
      UpdateLowHpPower();
      return false;
    } else if (taken == 2) {
      QuitPractice();
      t = STATUS_CLOSING_TIMER;
    }
    DrawPracticeCursor();
    return true;
  }
  t += 1;
  DrawCaptureUnder(8 * (STATUS_CLOSING_TIMER + 16 - t));
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 16 * (STATUS_CLOSING_TIMER + 16 - t));
  DrawPracticeLabels();
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  // ApplyChosenMembers runs only on the last fade-out frame; timer 0 then marks the screen closed.
  if (t >= STATUS_CLOSING_TIMER + 16) {
    ApplyChosenMembers();
    t = 0;
    screenState = SCREEN_PLAY;
  }
  return true;
}

}  // namespace

// Clamps a counter to 0..limit for display: 120 lives with limit 99 show 99, and -3 shows 0.
int ShownCount(int value, int limit) {
  if (value < 0) return 0;
  return value > limit ? limit : value;
}

// Ten areas a row, 60 px apart from x 50, rows 20 px apart from y 16: area 1 goes to (50,16), area
// 23 to (170,56).
void ListModePlace(int area, int& x, int& y) {
  x = ((area - 1) % 10) * 60 + 50;
  y = ((area - 1) / 10) * 20 + 16;
}

void DrawAreaMap(int offsetX, int offsetY, int markerX, int markerY, int markerRadius) {
  // The marker alternates red and orange every 6 frames.
  const int marker = (frameCounter / 6) % 2 == 0 ? colorRed : colorOrange;
  DrawCircle(markerX, markerY, markerRadius, static_cast<unsigned>(marker), 1);
  const unsigned link = static_cast<unsigned>(colorLightGreen);
  // Area 0 is never drawn or linked; each known link of area j to area k becomes an arrow from j
  // toward k, whether or not k is reached.
  for (int j = 1; j < AREA_COUNT; ++j) {
    const AreaRecord& from = areas[j];
    if (areaReached[j] == 1)
      DrawNumberSmall(from.mapX + offsetX, j, from.mapY + offsetY, AreaColourSet(j));
    for (int k = 1; k < AREA_COUNT; ++k) {
      if (from.linkKnown[k] != 1) continue;
      const AreaRecord& to = areas[k];
      // The line runs from 14 px out of the start area to 14 px short of the target along theta; a
      // target straight to the right gives c 14 and s 0.
      const float theta = platform::atan2f(static_cast<float>(to.mapY - from.mapY),
                                           static_cast<float>(to.mapX - from.mapX));
      const int c = TruncToInt(14.0f * platform::cosf(theta));
      const int s = TruncToInt(14.0f * platform::sinf(theta));
      const int tipX = to.mapX - c + offsetX;
      const int tipY = to.mapY - s + offsetY;
      DrawLine(from.mapX + c + offsetX, from.mapY + s + offsetY, tipX, tipY, link);
      // The head's back corners sit 8 px behind the tip at 30 degrees either side of the reversed
      // direction; for a rightward arrow they land about 6 px left of the tip and about 4 px above
      // and below it, truncation moving each toward zero.
      const float back = theta + 3.14159f;
      const float phiA = back + 0.5235984f;
      const float phiB = back - 0.5235984f;
      const int ax = tipX - TruncToInt(-8.0f * platform::cosf(phiA));
      const int ay = tipY - TruncToInt(-8.0f * platform::sinf(phiA));
      const int bx = tipX - TruncToInt(-8.0f * platform::cosf(phiB));
      const int by = tipY - TruncToInt(-8.0f * platform::sinf(phiB));
      DrawTriangle(tipX, tipY, ax, ay, bx, by, link, 1);
    }
  }
}

// Offsets put the current area and marker at (320,310); boxes in the area's back colour then cover
// all but the window x 140..500, y 180..450, and the tinted side pictures and labels go on top.
void DrawDoorMap() {
  const int a = AreaOf(currentStage);
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 256);
  DrawAreaMap(320 - areas[a].mapX, 310 - areas[a].mapY, 320, 310, 14);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  const unsigned back = static_cast<unsigned>(areaBackColours[a]);
  DrawBox(0, 0, 140, 480, back, 1);
  DrawBox(500, 0, 640, 480, back, 1);
  DrawBox(0, 0, 640, 180, back, 1);
  DrawBox(0, 450, 640, 480, back, 1);
  SetDrawBright(areaTints[a][0], areaTints[a][1], areaTints[a][2]);
  // The second pass adds the same side pictures again at strength 133 over the first.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) SetDrawBlendMode(DX_BLENDMODE_ADD, 133);
    for (int i = 0; i < 4; ++i) {
      DrawGraph(0, -64 + 176 * i, sheetColorhalft[0], 1);
      DrawGraph(480, -64 + 176 * i, sheetColorhalft[1], 1);
    }
  }
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  SetDrawBright(255, 255, 255);
  DrawGraph(200, 10, sheetStage[0], 1);
  DrawAreaNumber(366, a);
  DrawDangerMarks(a, -1);
}

void DrawDangerMarks(int area, int slideFrame) {
  // Difficulties of 4 and above use the levels entry of difficulty 3.
  const int n = areas[area].levels[difficulty < 4 ? difficulty : 3];
  for (int i = 0; i < n; ++i) {
    // Marks 52 px apart, the row centred by n: n 3 gives x 166, 218 and 270.
    int x = 220 - 18 * n + 52 * i;
    const int lead = 36 + 5 * i - slideFrame;
    // While lead is positive the mark sits lead squared px to the right: mark 0 is 1296 px out at
    // slideFrame 0, 36 px out at 30, and in place from 36.
    if (slideFrame >= 0 && lead > 0) x += lead * lead;
    // Star frames cycle over 15, each mark 4 frames ahead of the one before.
    DrawGraph(x, 77, sheetStars[(frameCounter + 4 * i) % 15], 1);
  }
}

// Game over takes digit frames from 36 and colour set 3, otherwise frames from 0 and set 2; the
// times sign is frame 10 past the first digit frame in both.
void DrawCountersPanel(bool gameOver, bool bottomOnly) {
  const int colourSet = gameOver ? 3 : 2;
  if (!bottomOnly) {
    const int first = gameOver ? 36 : 0;
    const int times = gameOver ? 46 : 10;
    if (!gameOver) {
      DrawGraph(50, 161, sheetItem1up[10], 1);
      DrawGraph(101, 169, sheetNumber[times], 1);
      DrawCount(ShownCount(lives, 99), first, 125, 169);
    }
    for (int k = 0; k < TREASURE_KIND_COUNT; ++k) {
      // Without the lives row the game-over treasure rows start higher and sit further apart.
      const int y = gameOver ? 179 + 48 * k : 212 + 43 * k;
      DrawGraph(50, y - 8, sheetTakara[k], 1);
      DrawGraph(101, y, sheetNumber[times], 1);
      DrawCount(ShownCount(treasureCounts[k], 999), first, 125, y);
    }
    // 0 and 1 alternating every 6 frames, so the party icons of the first two rows blink between
    // frames 0 and 1 of their sheets.
    const int party = (frameCounter / 6) % 2;
    struct Row {
      const int* sheet;
      int y;
      int count;
      const int* partySheet;
      int partyCount;
    };
    const Row rows[] = {
        {sheetTitem, 169, hpUpCount, sheetTitem, teamHpUpCount},
        {sheetRitem, 236, gaugeUpCount, sheetRitem, teamGaugeUpCount},
        {sheetNitem, 303, powerUpCount, nullptr, 0},
    };
    for (const Row& row : rows) {
      DrawGraph(240, row.y, row.sheet[0], 1);
      DrawGraph(304, row.y + 16, sheetNumber[times], 1);
      DrawCount(ShownCount(row.count, 99), first, 328, row.y + 16);
      if (!row.partySheet) continue;
      DrawGraph(420, row.y, row.partySheet[party], 1);
      DrawGraph(484, row.y + 16, sheetNumber[times], 1);
      // The party count shows as one digit, held to 0..9.
      DrawGraph(508, row.y + 16, sheetNumber[first + ShownCount(row.partyCount, 9)], 1);
    }
  }
  DrawBottomLines(colourSet);
  if (gameOver && !bottomOnly) DrawGraph(192, 82, sheetGameover[0], 1);
}

bool StepStatusScreen() {
  int& t = screenTimer;
  if (t == 0) return true;
  if (bossPractice != 0) return StepPracticeStatus();
  if (t <= 2) menuCursor = 0;
  if (t < 16) {
    t += 1;
    DrawCaptureUnder(8 * t);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 16 * t);
    DrawStatusLabels();
    // During both fades only the panel's bottom lines show beside the labels.
    DrawCountersPanel(false, true);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    return true;
  }
  if (t < STATUS_CLOSING_TIMER) {
    ReadInput();
    DrawCaptureUnder(128);
    DrawStatusLabels();
    DrawCountersPanel(false, false);
    // Cursor y 50, 95 or 140 lines up with the labels at 34, 79 and 124.
    DrawMenuCursor(230, 45 * menuCursor + 50);
    // The menu phase leaves the timer as it is, so only ReadMenu's jumps move it on; the map view
    // then draws over the panel.
    if (t < STATUS_MAP_TIMER) {
      ReadMenu();
    } else {
      StepMapView();
    }
    return true;
  }
  t += 1;
  // left counts 15 down to 0, so the fade-out mirrors the opening.
  const int left = STATUS_CLOSING_TIMER + 16 - t;
  DrawCaptureUnder(8 * left);
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 16 * left);
  DrawStatusLabels();
  DrawCountersPanel(false, true);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  if (t >= STATUS_CLOSING_TIMER + 16) {
    ApplyChosenMembers();
    t = 0;
    screenState = SCREEN_PLAY;
  }
  return true;
}
