/*
 * Runs the four title sub-screens behind the extra menu (the menu, boss select, member select and
 * medal viewer), each as a Draw function per frame and an Input function for its presses, moving
 * between them with ChangeTitleScreen. A beaten boss leads to the member select after
 * StartNewGame, with the roster's joined flags taken from memberUnlocked. The file-scope cursors
 * and timers carry state across frames and screens, and the timers are reset wherever a slide-in
 * should replay. The only false return comes after StartBossPractice has set appFlow to FLOW_PLAY.
 */
#include "app/extra_menu.h"

#include "app/app.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "app/new_game.h"
#include "app/pause.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "app/title_screens.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "player/character_multipliers.h"
#include "player/character_parameters.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/run_state.h"
#include "world/float_to_int.h"
#include "world/resources.h"
#include "world/room.h"

int extraCursor = 0;
int bossDifficultyCursor = 0;
int bossPortraitTimer = 0;
int viewerPage = 0;
int memberPanelTimer = 0;
int memberNameAlternate = 0;

// FindPracticeRoom returns the first entry whose boss matches; the 25 boss ids here are distinct.
const PracticeRoom practiceRooms[PRACTICE_ROOM_COUNT] = {
    {10, 91, 368.0f, -1},   {2, 161, 368.0f, -1},   {11, 241, 336.0f, -1},  {3, 252, 368.0f, -1},
    {4, 301, 368.0f, -1},   {5, 401, 400.0f, -1},   {6, 671, 368.0f, -1},   {7, 1131, 368.0f, -1},
    {12, 1481, 368.0f, -1}, {14, 512, 368.0f, -1},  {20, 791, 368.0f, -1},  {8, 921, 336.0f, -1},
    {9, 1291, 368.0f, -1},  {15, 1351, 368.0f, -1}, {16, 1391, 368.0f, -1}, {17, 1581, 368.0f, -1},
    {18, 1631, 368.0f, -1}, {19, 2101, 368.0f, -1}, {21, 1762, 368.0f, -1}, {22, 1891, 368.0f, -1},
    {25, 1991, 368.0f, -1}, {23, 2001, 368.0f, -1}, {24, 2201, 368.0f, -1},
    // Room 1001 holds the kind-213 boss in its other form (26) or in the
    // variant form (13).
    {26, 1001, 368.0f, 0},  {13, 1001, 368.0f, 1},
};

namespace {

// For this boss BossSelectInput leaves the difficulty cursor alone, HoldBossDifficulty sets it to
// 3 and DrawBossSelect shows marks on row 3 only.
constexpr int BOSS_SHOWN_HARDEST_ONLY = 13;
constexpr int VIEWER_PAGES = 8;
// 79 medals at 10 a page fill 8 pages, the last holding only indices 70 to 78.
constexpr int MEDALS_SHOWN = 79;
constexpr int MEDALS_PER_PAGE = 10;
constexpr int GRID_COLUMNS = 5;

int SelectedBoss() {
  const int index = bossSelectIndex >= 0 && bossSelectIndex < BOSS_ORDER_COUNT ? bossSelectIndex : 0;
  return bossOrder[index];
}

bool BossBeaten(int boss) { return boss >= 0 && boss < BOSS_RECORD_COUNT && bossDefeated[boss] == 1; }

// Bosses 26 and 25 are members 13 and 23 in another form.
int MemberOfBoss(int boss) {
  if (boss == 26) return 13;
  if (boss == 25) return 23;
  return boss >= 0 && boss < ROSTER_SIZE ? boss : 0;
}

// The forms 26 and 25 borrow the name cells of 13 and 23, which themselves use cells 38 and 48.
int NameCellOfBoss(int boss) {
  switch (boss) {
    case 26: return 13;
    case 25: return 23;
    case 13: return 38;
    case 23: return 48;
    default: return boss;
  }
}

// The arrows beside a choice bob by three pixels.
int ArrowY(float middle) {
  // The cosine of frameCounter/8 repeats about every 50 frames; frame 0 gives 235 + 3 = 238 for a
  // middle of 235.
  return TruncToInt(platform::cosf(static_cast<float>(frameCounter) * 0.125f) * 3.0f + middle);
}

void DrawCentred(int x, int y, double scale, int handle) { DrawRotaGraph(x, y, scale, 0.0, handle, 1); }

// Example: slot 1 on member 4 and slot 2 on member 5, a move landing on 5 puts 4 in slot 2 and
// resets its pause panel timer and alternate name.
void MovePracticeMember(int direction) {
  memberNameAlternate = RollAlternateName();
  PlayScreenSound(selectSound);
  memberPanelTimer = 0;
  const int former = activeMembers[0];
  const int next = NextPartyMember(former, direction);
  // The two slots never hold one member: slot 2 takes the one left.
  if (next == activeMembers[1]) {
    activeMembers[1] = former;
    pausePanelTimer[1] = 0;
    pauseAltName[1] = 0;
  }
  activeMembers[0] = next;
}

}  // namespace

const PracticeRoom* FindPracticeRoom(int boss) {
  for (const PracticeRoom& room : practiceRooms)
    if (room.boss == boss) return &room;
  return nullptr;
}

// With no room for the boss, stage and entry position keep their old values and are still copied
// as the practice entry. The roster is cleared to the one active member before the players, base
// stats and low-HP power are worked out from it.
void StartBossPractice() {
  bossPractice = 1;
  titleTimer = 0;
  difficulty = static_cast<uint8_t>(bossDifficultyCursor & 3);
  appFlow = FLOW_PLAY;
  if (const PracticeRoom* room = FindPracticeRoom(SelectedBoss())) {
    currentStage = room->stage;
    lastBegunStage = room->stage;
    entryX = PRACTICE_ENTRY_X;
    entryY = room->entryY;
    // RunGameFrame recomputes bossVariantFlag through UpdateBossVariant every frame of play.
    if (room->variant >= 0) bossVariantFlag = room->variant;
  }
  entryKind = ENTRY_AT_POSITION;
  practiceEntryX = entryX;
  practiceEntryY = entryY;
  for (RosterEntry& r : roster) {
    r.joined = 0;
    r.down = 0;
  }
  roster[ActiveMember(0)].joined = 1;
  score = 0;
  lives = 3;
  ApplyMembersToPlayers();
  InitRosterBaseStats();
  UpdateLowHpPower();
}

// ---- extra menu -------------------------------------------------------------------

void DrawExtraMenu() {
  BeginSubScreen(false);
  for (int i = 0; i < 2; ++i) DrawGraph(50, 290 + 35 * i, sheetExdata[i], 1);
  DrawMenuCursor(35, 315 + 35 * extraCursor);
  EndSubScreen();
}

bool ExtraMenuInput() {
  MoveCursor(extraCursor, 2, PAD_INPUT_UP, PAD_INPUT_DOWN);
  if (DecidePressed()) {
    PlayScreenSound(decideSound);
    if (extraCursor == 0) {
      ChangeTitleScreen(TITLE_BOSS_SELECT);
      bossPortraitTimer = 0;
    } else {
      ChangeTitleScreen(TITLE_VIEWER);
    }
    return true;
  }
  if (CancelPressed()) {
    PlayScreenSound(cancelSound);
    ChangeTitleScreen(TITLE_MAIN);
  }
  return true;
}

// ---- boss select -------------------------------------------------------------------

void DrawBossSelect() {
  // before is the timer as the frame found it, t the value after the +4: the fade runs while t is
  // below 80, t × 255 / 80 rising from 12 at t 4 to 242 at t 76.
  const int before = bossPortraitTimer;
  bossPortraitTimer += 4;
  const int t = bossPortraitTimer;
  BeginSubScreen(false);
  const int b = SelectedBoss();
  const bool beaten = BossBeaten(b);

  if (beaten) {
    // The portrait slides in from the right.
    const int m = MemberOfBoss(b);
    // (80 − t)² / 29 falls to 0 at t 80: t 4 gives 199, so x 401; t 40 gives 55, so x 257.
    const int x = 202 + (t <= 79 ? (80 - t) * (80 - t) / 29 : 0);
    if (before < 76) SetDrawBlendMode(DX_BLENDMODE_ALPHA, t * 255 / 80);
    DrawGraph(x, portraitPlacement[m].y - 32, memberPortraits[m], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawGraph(50, 235, sheetName[NameCellOfBoss(b)], 1);
  } else {
    DrawGraph(68, 235, sheetHatena[0], 1);
  }
  const int ya = ArrowY(235.0f);
  DrawGraph(5, ya, sheetTitleya[0], 1);
  DrawGraph(225, ya, sheetTitleya[1], 1);

  for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
    const int y = 314 + 45 * d;
    DrawGraph(50, 290 + 45 * d, sheetLevels[d], 1);
    if (!beaten) {
      DrawCentred(180, y, 0.6, sheetHatena[0]);
      continue;
    }
    // Boss 13 is offered at the highest difficulty only.
    if (b != BOSS_SHOWN_HARDEST_ONLY || d == 3) {
      const int marks = bossLevels[b][d];
      // Stars cycle through 15 pictures with frameCounter, offset by 2 each so neighbours are out
      // of step.
      for (int i = 0; i < marks; ++i) DrawCentred(120 + 40 * i, y, 0.7, sheetStars[(frameCounter + 2 * i) % 15]);
    }
    const int rank = bestRanks[b][d];
    // Only ranks 0 to 4 are drawn, rank 0 seven pixels further left.
    if (rank >= 0 && rank <= 4) DrawCentred(rank == 0 ? 600 : 607, y, 0.36, sheetRankabcd[rank]);
  }
  DrawMenuCursor(35, 315 + 45 * bossDifficultyCursor);
  EndSubScreen();
}

void HoldBossDifficulty() {
  if (SelectedBoss() == BOSS_SHOWN_HARDEST_ONLY) bossDifficultyCursor = 3;
}

bool BossSelectInput() {
  // MoveCursor returns true on a move, so a new boss restarts the slide and fade.
  if (MoveCursor(bossSelectIndex, BOSS_ORDER_COUNT, PAD_INPUT_LEFT, PAD_INPUT_RIGHT)) bossPortraitTimer = 0;
  if (SelectedBoss() != BOSS_SHOWN_HARDEST_ONLY)
    MoveCursor(bossDifficultyCursor, DIFFICULTY_COUNT, PAD_INPUT_UP, PAD_INPUT_DOWN);

  if (DecidePressed()) {
    if (!BossBeaten(SelectedBoss())) {
      PlayScreenSound(cancelSound);
    } else {
      PlayScreenSound(decideSound);
      // Joined flags are written after StartNewGame, from the low byte of memberUnlocked, and the
      // cursor starts on member 0.
      StartNewGame();
      memberPanelTimer = 0;
      activeMembers[0] = 0;
      // The members ever joined in any game are the ones offered.
      for (int m = 0; m < ROSTER_SIZE; ++m) roster[m].joined = static_cast<uint8_t>(memberUnlocked[m] & 0xFF);
      ChangeTitleScreen(TITLE_MEMBER_SELECT);
      return true;
    }
  }
  if (CancelPressed()) {
    PlayScreenSound(cancelSound);
    ChangeTitleScreen(TITLE_EXTRA);
  }
  return true;
}

// ---- member select -----------------------------------------------------------------

void DrawMemberSelect() {
  // Set every frame, so the practice chosen here is one-player.
  playMode = PLAY_MODE_FIRST;
  memberPanelTimer += 4;
  // Holding action 0 or 1 past the input frame pins the timer at 80, undoing the +4, so the
  // description (t above 255) stays hidden while held and a shown one is pulled back.
  if (titleTimer >= SUB_SCREEN_INPUT_FRAME && (IsActionHeld(0, 0) || IsActionHeld(0, 1)) &&
      memberPanelTimer >= 80)
    memberPanelTimer = 80;
  const int t = memberPanelTimer;
  BeginSubScreen(false);

  // The grid rises from the bottom in 16 frames.
  const int y0 = 480 - 10 * titleTimer < 320 ? 320 : 480 - 10 * titleTimer;
  const int x = ActiveMember(0);

  int alpha = TruncToInt(3.2f * static_cast<float>(t));
  // While y0 is above 352 (titleTimer under 13) the portrait fades with the grid: titleTimer 10
  // gives y0 380, so t 40 gives 128 × 200 / 256 = 100.
  if (y0 > 352) alpha = t >= 80 ? 960 - 2 * y0 : alpha * (960 - 2 * y0) / 256;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawPortraitFromLeft(x, t <= 79 ? (80 - t) * (80 - t) / 29 : 0);
  DrawMemberFigures(0, x, memberNameAlternate, TruncToInt(roster[x].gauge), t);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

  // Once the description shows the grid fades out; the cursor fades with it.
  const bool described = t > 255;
  // Alpha falls from 256 at t 256 to 0 at t 336, where the grid stops being drawn; the cursor
  // keeps this fade instead of the additive pulse.
  if (described) SetDrawBlendMode(DX_BLENDMODE_ALPHA, TruncToInt(256.0f - 3.2f * static_cast<float>(t - 256)));
  if (t < 336) {
    for (int i = 0; i < ROSTER_SIZE; ++i)
      DrawMemberWindow(i, 128 * (i % GRID_COLUMNS), y0 + 32 * (i / GRID_COLUMNS));
  }
  if (!described) SetDrawBlendMode(DX_BLENDMODE_ADD, (20 * frameCounter) % 256);
  // Column x mod 5 at 128 pixels, row x / 5 at 32 pixels: member 7 is at (256, y0 + 32).
  const int cx = 128 * (x % GRID_COLUMNS);
  const int cy = y0 + 32 * (x / GRID_COLUMNS);
  DrawGraph(cx, cy, sheetPlayerwin[0], 0);
  DrawGraph(cx + 99, cy - 12, sheetPlayer12[0], 1);
  EndSubScreen();
}

bool MemberSelectInput() {
  static constexpr int directions[] = {PAD_INPUT_LEFT, PAD_INPUT_RIGHT, PAD_INPUT_UP, PAD_INPUT_DOWN};
  for (int direction : directions)
    if (MenuPressed(direction)) MovePracticeMember(direction);
  if (CancelPressed()) {
    PlayScreenSound(cancelSound);
    ChangeTitleScreen(TITLE_BOSS_SELECT);
    return true;
  }
  if (DecidePressed()) {
    PlayScreenSound(decideSound);
    StartBossPractice();
    return false;
  }
  return true;
}

// ---- medal viewer -------------------------------------------------------------------

void DrawMedalViewer() {
  BeginSubScreen(false);
  DrawGraph(192, 10, sheetExdata[1], 1);
  DrawGraph(36, 50, sheetFile[0], 1);
  DrawGraph(152, 410, sheetTasseiritu[0], 1);
  DrawGraph(408, 410, sheetTasseiritu[1], 1);
  // The rate's digits from the units at x 352 leftwards, 36 px apart.
  int rate = TruncToInt(MedalCompletionRate());
  for (int x = 352;; x -= 36) {
    DrawGraph(x, 410, sheetNumberb[rate % 10], 1);
    rate /= 10;
    if (rate == 0) break;
  }
  const int ya = ArrowY(208.0f);
  DrawGraph(9, ya, sheetTitleya[0], 1);
  DrawGraph(599, ya, sheetTitleya[1], 1);

  const int page = viewerPage >= 0 && viewerPage < VIEWER_PAGES ? viewerPage : 0;
  for (int i = 0; i < MEDALS_PER_PAGE; ++i) {
    const int k = MEDALS_PER_PAGE * page + i;
    if (k >= MEDALS_SHOWN) break;
    const int m = medalOrder[k];
    const int x = i < 5 ? 66 : 320;
    const int y = 64 * (i % 5);
    // An unobtained medal, or an order entry of 79 or more, shows the placeholder in its slot.
    if (m < MEDALS_SHOWN && medals[m].obtained != 0) {
      const int grade = medals[m].grade >= 0 && medals[m].grade <= 2 ? medals[m].grade : 0;
      DrawGraph(x, 75 + y, sheetMedal[grade], 1);
      DrawGraph(x + 55, 86 + y, sheetMedaldata[m], 1);
    } else {
      DrawCentred(x + 97, 108 + y, 0.7, sheetHatena[0]);
    }
  }
  EndSubScreen();
}

bool MedalViewerInput() {
  MoveCursor(viewerPage, VIEWER_PAGES, PAD_INPUT_LEFT, PAD_INPUT_RIGHT);
  if (CancelPressed()) {
    PlayScreenSound(cancelSound);
    ChangeTitleScreen(TITLE_EXTRA);
  }
  return true;
}
