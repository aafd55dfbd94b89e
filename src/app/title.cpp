/*
 * Runs the title loop: each frame reads input, draws the scrolling background, the cannot-save
 * notice, the screen titleState names, the medal notice and the opening white fade, then passes
 * input to that screen's step. EnterTitleMenu sets appFlow to FLOW_QUIT first, so leaving the loop
 * quits unless a step changes it; starting or loading a game sets FLOW_PLAY and returns false.
 * ChangeTitleScreen zeroes titleTimer, which BeginSubScreen's fade-in and the 32-frame input wait
 * both read. The main menu, slot and difficulty steps live here; the other screens come through
 * title_screens.h.
 */
#include "app/title.h"

#include "app/app.h"
#include "app/frame_pattern.h"
#include "app/input.h"
#include "app/medal_checks.h"
#include "app/new_game.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "app/title_screens.h"
#include "platform/crt.h"
#include "platform/kit.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "save/slots.h"
#include "stages/stage_table.h"
#include "world/float_to_int.h"
#include "world/music.h"
#include "world/number_drawing.h"
#include "world/resources.h"

TitleState titleState = TITLE_MAIN;
int titleTimer = 0;
int mainMenuCursor = 0;
int slotCursor = 0;
int newGameDifficultyCursor = 1;
int slotEraseHold = 0;

bool MenuPressed(int bits) { return (pressedInput[0] & bits) != 0; }
bool DecidePressed() { return IsActionPressed(0, ACTION_DECIDE); }
bool CancelPressed() { return IsActionPressed(0, ACTION_CANCEL); }

void ChangeTitleScreen(TitleState state) {
  titleState = state;
  titleTimer = 0;
}

// more is applied before less, so both on one frame leave the cursor where it was, play the sound
// twice and return true; adding count before the modulo takes 0 back to count-1, e.g. 4 of 5.
bool MoveCursor(int& cursor, int count, int less, int more, int player) {
  bool moved = false;
  if ((pressedInput[player] & more) != 0) {
    cursor = (cursor + 1) % count;
    PlayScreenSound(selectSound);
    moved = true;
  }
  if ((pressedInput[player] & less) != 0) {
    cursor = (cursor + count - 1) % count;
    PlayScreenSound(selectSound);
    moved = true;
  }
  return moved;
}

// The veil's alpha rises 4 per frame to 128 at titleTimer 32 (128 at once with fullVeil); what the
// caller draws next fades in 8 per frame until 32, then unblended, and EndSubScreen turns blending
// off again.
void BeginSubScreen(bool fullVeil) {
  const int veil = fullVeil || titleTimer >= 32 ? 128 : titleTimer * 4;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, veil);
  DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GetColor(11, 11, 11), 1);
  if (titleTimer < 32) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, titleTimer * 8);
  } else {
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
}

void EndSubScreen() { SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0); }

namespace {

void StartTitleMusic() {
  // Leaves the title music running when it already plays, so re-entering the title does not
  // restart it.
  if (currentBgmNumber == TITLE_MUSIC) return;
  StartLoopedBgm(TITLE_MUSIC);
}

void DrawBackground() {
  DrawGraph(0, 0, sheetTitlehaik[0], 0);
  struct Layer {
    int param, speed;
  };
  // Three cloud layers added at different strengths and speeds, each drawn at x and x-640 so the
  // scroll wraps with no gap; speed 6 at frame 110 gives x 20 and -620.
  static constexpr Layer layers[] = {{111, 6}, {192, 2}, {96, 10}};
  for (const Layer& layer : layers) {
    SetDrawBlendMode(DX_BLENDMODE_ADD, layer.param);
    const int x = layer.speed * frameCounter % 640;
    DrawGraph(x, 0, sheetTitlehaikkumo[0], 0);
    DrawGraph(x - 640, 0, sheetTitlehaikkumo[0], 0);
  }
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawGraph(0, 11, sheetTitle[0], 1);
}

void DrawCannotSaveNotice() {
  const unsigned red = static_cast<unsigned>(colorRed);
  DrawString(20, 70, "セーブデータが上書きできない環境で起動されています", red, 0);
  DrawString(20, 100, "上書き権限の無いフォルダ（Program Filesやシステムフォルダ等）に", red, 0);
  DrawString(20, 130, "インストールされている場合は、インストールフォルダを変更したり", red, 0);
  DrawString(20, 160, "管理者モードで実行し直したり", red, 0);
  DrawString(20, 190, "ユーザアカウント制御の設定を見直したりしてみて下さい", red, 0);
  DrawString(20, 220, "それ以外の場合は、上書き可能なメディアの上書き権限のある場所に", red, 0);
  DrawString(20, 250, "ゲームを再インストールしてください", red, 0);
}

void DrawMainMenu() {
  // Five entries 35 px apart; the cursor sits 25 px below the top of its entry.
  for (int i = 0; i < 5; ++i) DrawGraph(50, 290 + 35 * i, sheetMenu[i], 1);
  DrawMenuCursor(35, 315 + 35 * mainMenuCursor);
}

void DrawSlotSelect() {
  BeginSubScreen(false);
  // The header bobs between y 5 and 15, the arrows between 205 and 211 on a faster cycle.
  const int y = TruncToInt(platform::cosf(static_cast<float>(frameCounter) / 17.0f) * 5.0f + 10.0f);
  DrawGraph(20, y, sheetFilen[0], 1);
  DrawGraph(100, y + 5, sheetPadnum[slotCursor], 1);
  DrawGraph(36, 64, sheetFile[0], 1);
  DrawGraph(168, 448, sheetDelete[0], 1);
  const int ya = TruncToInt(platform::cosf(static_cast<float>(frameCounter) * 0.125f) * 3.0f + 208.0f);
  DrawGraph(9, ya, sheetTitleya[0], 1);
  DrawGraph(599, ya, sheetTitleya[1], 1);

  const SlotSummary& summary = slotSummaries[slotCursor];
  if (IsSlotUsed(slotCursor)) {
    // Difficulties of 4 and above show level picture 0.
    DrawGraph(330, 57, sheetLevel[summary.difficulty < 4 ? summary.difficulty : 0], 1);
    DrawGraph(110, 97, sheetStage[0], 1);
    // The area shown is the stage number divided by 10, negatives as 0; area 12 draws 1 at x 250
    // and 2 at 286, and the loop ends when divisor reaches 0.
    int area = summary.currentStage / 10;
    if (area < 0) area = 0;
    // Most significant digit first, 36 px apart from x 250.
    int divisor = 1;
    for (int d = 1; d < CountDigits(area); ++d) divisor *= 10;
    for (int x = 250; divisor > 0; divisor /= 10, x += 36)
      DrawGraph(x, 97, sheetNumberb[area / divisor % 10], 1);
    // Faces of the joined members, ten a row, 50 px apart.
    for (int m = 0; m < ROSTER_SIZE; ++m)
      if (summary.joined[m] == 1)
        DrawGraph(67 + 50 * (m % 10), 160 + 50 * (m / 10), sheetFacet[m], 1);
    DrawGraph(130, 334, sheetToutatu[2], 1);
    DrawNumberAt298(0, summary.areasReachedCount, 350);
    DrawGraph(130, 375, sheetToutatu[3], 1);
    DrawNumberAt298(0, summary.score, 391);
  } else {
    DrawGraph(196, 216, sheetNewgame[0], 1);
  }
  EndSubScreen();
}

void DrawDifficulty() {
  BeginSubScreen(true);
  for (int i = 0; i < 4; ++i) DrawGraph(96, 32 + 106 * i, sheetLevelmenu[i], 1);
  DrawMenuCursor(106, 80 + 106 * newGameDifficultyCursor);
  EndSubScreen();
}

// False when the loop ends.
bool MainMenuInput() {
  // 0 and 1 open the slot screen for one or two players, 2 the extra menu, 3 the options; 4 quits
  // and ends the loop.
  MoveCursor(mainMenuCursor, 5, PAD_INPUT_UP, PAD_INPUT_DOWN);
  if (!DecidePressed()) return true;
  PlayScreenSound(decideSound);
  switch (mainMenuCursor) {
    case 0:
    case 1:
      newGameTwoPlayers = mainMenuCursor == 1 ? 1 : 0;
      // The summaries are read here as the slot screen opens, and it draws and checks slots from
      // them.
      LoadSlotSummaries(StageHasRoom);
      ChangeTitleScreen(TITLE_SLOT_SELECT);
      break;
    case 2: ChangeTitleScreen(TITLE_EXTRA); break;
    case 3: ChangeTitleScreen(TITLE_OPTIONS); break;
    default:
      appFlow = FLOW_QUIT;
      return false;
  }
  return true;
}

bool SlotSelectInput() {
  // Moving to another slot restarts the Delete count; the erase reads the Delete key itself, not
  // the mapped actions.
  if (MoveCursor(slotCursor, SAVE_SLOT_COUNT, PAD_INPUT_LEFT, PAD_INPUT_RIGHT)) slotEraseHold = 0;
  UpdateSlotErase(CheckHitKey(KEY_INPUT_DELETE) != 0);
  if (DecidePressed()) {
    PlayScreenSound(decideSound);
    // Set before both paths, so the loaded game or the new game uses the slot under the cursor.
    saveSlot = slotCursor;
    if (IsSlotUsed(slotCursor)) {
      if (LoadGameFromTitle()) return false;
      return true;
    }
    // Each new game opens the difficulty screen on entry 1.
    newGameDifficultyCursor = 1;
    ChangeTitleScreen(TITLE_DIFFICULTY);
  } else if (CancelPressed()) {
    PlayScreenSound(cancelSound);
    // Back to the main menu without zeroing titleTimer; the main menu's input does not wait on it.
    titleState = TITLE_MAIN;
  }
  return true;
}

bool DifficultyInput() {
  MoveCursor(newGameDifficultyCursor, 4, PAD_INPUT_UP, PAD_INPUT_DOWN);
  if (DecidePressed()) {
    PlayScreenSound(decideSound);
    StartNewGameFromTitle(newGameDifficultyCursor);
    return false;
  }
  if (CancelPressed()) {
    PlayScreenSound(cancelSound);
    ChangeTitleScreen(TITLE_SLOT_SELECT);
  }
  return true;
}

}  // namespace

void StartNewGameFromTitle(int chosenDifficulty) {
  difficulty = static_cast<uint8_t>(chosenDifficulty);
  StartNewGame();
  appFlow = FLOW_PLAY;
}

bool LoadGameFromTitle() {
  StartNewGame();
  // The slot list shows a slot as used only where its file loads, so a slot
  // that does not load never comes here: it lists as empty, and deciding on
  // it starts a new game whose first save replaces both its files. A used
  // slot fails here only when its file was removed or damaged after the list
  // was read: the title stays, with the cancel sound, rather than start a
  // fresh game over a slot the players were shown as saved.
  if (!LoadSlot()) {
    PlayScreenSound(cancelSound);
    return false;
  }
  appFlow = FLOW_PLAY;
  return true;
}

bool UpdateSlotErase(bool deleteHeld) {
  // The count grows only over consecutive held frames and drops to 0 on release; at 180 it resets
  // even on an empty slot, so that slot is checked again after another 180 frames.
  slotEraseHold = deleteHeld ? slotEraseHold + 1 : 0;
  if (slotEraseHold < SLOT_ERASE_FRAMES) return false;
  slotEraseHold = 0;
  // saveSlot names the slot SaveSlot writes, so it must point at the cursor first.
  saveSlot = slotCursor;
  if (!IsSlotUsed(slotCursor)) return false;
  PlayScreenSound(deadSound);
  // The erase clears the first roster member's joined flag in the listed summary and in the live
  // roster, then saves that state over the slot.
  slotSummaries[slotCursor].joined[0] = 0;
  roster[0].joined = 0;
  SaveSlot();
  return true;
}

void EnterTitleMenu() {
  // The save made on leaving play is on the disk, or cannotSave says it is
  // not, before the title shows its notice.
  FinishSaves();
  BeginLoop();
  lastFrameTime = GetNowCount();
  titleTimer = 0;
  // Coming back from boss practice reopens the boss select and clears the practice flag; otherwise
  // the main menu opens with its cursor on the first entry.
  if (bossPractice != 0) {
    titleState = TITLE_BOSS_SELECT;
    bossPractice = 0;
  } else {
    titleState = TITLE_MAIN;
    mainMenuCursor = 0;
  }
  // Escape, a closed window or a failed frame then end the program through WinMain unless a step
  // set another flow.
  appFlow = FLOW_QUIT;
  ApplySoundEffectVolume();
  StartTitleMusic();
}

bool RunTitleFrame() {
  if (CheckHitKey(KEY_INPUT_ESCAPE) != 0) return false;
  if (!BeginFrame()) return false;
  ReadInput();
  // Presses are ignored while frameCounter is under 4.
  if (frameCounter < 4) {
    pressedInput[0] = 0;
    pressedInput[1] = 0;
  }
  titleTimer += 1;

  DrawBackground();
  if (cannotSave == 1) DrawCannotSaveNotice();
  switch (titleState) {
    case TITLE_MAIN: DrawMainMenu(); break;
    case TITLE_SLOT_SELECT: DrawSlotSelect(); break;
    case TITLE_DIFFICULTY: DrawDifficulty(); break;
    case TITLE_OPTIONS: DrawOptions(); break;
    case TITLE_KEY_CONFIG: DrawKeyConfig(); break;
    case TITLE_PAD_ASSIGN: DrawPadAssign(); break;
    case TITLE_EXTRA: DrawExtraMenu(); break;
    case TITLE_BOSS_SELECT: DrawBossSelect(); break;
    case TITLE_MEMBER_SELECT: DrawMemberSelect(); break;
    case TITLE_VIEWER: DrawMedalViewer(); break;
  }
  CheckMedals();
  DrawMedalNotice();
  // The white fade over the first 32 frames, alpha 256 down to 8.
  if (frameCounter < 32) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, (32 - frameCounter) * 8);
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }

  // The main menu takes input at once and the boss select's hold rule runs every frame; every
  // other screen ignores input until titleTimer reaches 32, when its fade-in ends.
  if (titleState == TITLE_MAIN) return MainMenuInput();
  if (titleState == TITLE_BOSS_SELECT) HoldBossDifficulty();
  if (titleTimer < SUB_SCREEN_INPUT_FRAME) return true;
  switch (titleState) {
    case TITLE_MAIN: break;
    case TITLE_SLOT_SELECT: return SlotSelectInput();
    case TITLE_DIFFICULTY: return DifficultyInput();
    case TITLE_OPTIONS: return OptionsInput();
    case TITLE_KEY_CONFIG: return KeyConfigInput();
    case TITLE_PAD_ASSIGN: return PadAssignInput();
    case TITLE_EXTRA: return ExtraMenuInput();
    case TITLE_BOSS_SELECT: return BossSelectInput();
    case TITLE_MEMBER_SELECT: return MemberSelectInput();
    case TITLE_VIEWER: return MedalViewerInput();
  }
  return true;
}

// A frame that returns false is not flipped; when the message pump reports an end, appFlow is left
// as it stands.
void RunTitleMenu() {
  EnterTitleMenu();
  if (ProcessMessage() != 0) return;
  while (RunTitleFrame()) {
    ScreenFlip();
    if (ProcessMessage() != 0) return;
  }
}
