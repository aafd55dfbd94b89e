/*
 * Steps the in-game screen states once a frame. UpdateScreenState stops looping shot sounds under
 * any screen, draws the door curtain and checks the ways out of play, then runs the current
 * state's step. At timer 0 a step draws nothing; UpdateScreenState then grabs the frame into
 * transitionScreen and moves the timer to 1, and later frames draw that capture under a veil. A
 * room change grabs a second time on the frame after its setup, covering the screen in black. In
 * boss practice, game over becomes a retry-or-quit menu.
 */
#include "app/screen_state.h"

#include "app/app.h"
#include "app/area_card.h"
#include "app/ending.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "app/new_game.h"
#include "app/pause.h"
#include "app/screen_helpers.h"
#include "app/status_screen.h"
#include "app/title.h"
#include "platform/kit.h"
#include "player/character_parameters.h"
#include "player/player.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "world/music.h"
#include "world/resources.h"
#include "world/room.h"

int menuCursor = 0;
float practiceEntryX = 0.0f;
float practiceEntryY = 0.0f;

namespace {

// The looping shot sounds that must not run on under a screen.
constexpr int LOOPING_SHOT_SOUNDS[] = {53, 47, 52, 49, 51};

bool AnyPlayerDead() { return players[0].dead != 0 || players[1].dead != 0; }

// A member in a long special move holds the screens off until it ends.
bool AnyLongSpecialRunning() {
  for (const PlayerRecord& p : players)
    if (p.specialFrames != 0 && p.specialLength >= 40) return true;
  return false;
}

void StopLoopingShotSounds() {
  // Only these five shot sounds are stopped, and each only if it is playing.
  for (int index : LOOPING_SHOT_SOUNDS)
    if (CheckSoundMem(shotSounds[index]) == 1) StopSoundMem(shotSounds[index]);
}

void DrawDoorOverlay() {
  // During a room change, the whole screen takes the new area's back colour under a 144 black veil
  // and the door map. Otherwise, the curtains take the colour of the last begun stage's area.
  if (screenState == SCREEN_ROOM_CHANGE) {
    DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
            static_cast<unsigned>(areaBackColours[AreaOf(currentStage)]), 1);
    DrawBlackBox(144);
    DrawDoorMap();
  } else {
    const unsigned colour = static_cast<unsigned>(areaBackColours[AreaOf(lastBegunStage)]);
    // 20 px per curtain step from each edge: 8 gives 160 px, 16 gives 320 px.
    const int width = doorCurtain * 320 / 16;
    DrawBox(0, 0, width, SCREEN_HEIGHT, colour, 1);
    DrawBox(SCREEN_WIDTH - width, 0, SCREEN_WIDTH, SCREEN_HEIGHT, colour, 1);
  }
  const int width = doorCurtain * 320 / 16;
  // The black over the curtains thins 16 per step: 255 at step 0, 127 at step 8.
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255 - 16 * doorCurtain);
  DrawBox(0, 0, width, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
  DrawBox(SCREEN_WIDTH - width, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

int CountMembersUp() {
  int count = 0;
  for (const RosterEntry& r : roster)
    if (r.joined == 1 && r.down == 0) ++count;
  return count;
}

// An idle player joins beside the one playing: refused while only one member
// is up and no life is left, or while the playing one is in the air.
void TryJoin(int joiner) {
  const int host = 1 - joiner;
  if ((CountMembersUp() < 2 && lives < 1) || players[host].header.airborne != 0) {
    PlayScreenSound(cancelSound);
    return;
  }
  PlayScreenSound(openSound);
  PlayScreenSound(upitemSound);
  // The joiner appears at the host's position with its stair, air and fall state, and onBlock
  // cleared. The pause then opens so members can be chosen.
  PlayerRecord& from = players[host];
  PlayerRecord& to = players[joiner];
  to.header.x = from.header.x;
  to.header.y = from.header.y;
  to.stairMode = from.stairMode;
  to.header.airborne = from.header.airborne;
  to.header.fallSpeed = from.header.fallSpeed;
  to.header.onBlock = 0;
  playMode = PLAY_MODE_BOTH;
  screenTimer = 0;
  screenState = SCREEN_PAUSE;
}

// The ways out of play. False when the frame ends here.
bool CheckLeavingPlay() {
  // A long special move or an already open screen skips every way out.
  if (AnyLongSpecialRunning() || screenState != SCREEN_PLAY) return true;
  const bool calm = !AnyPlayerDead();
  // Joining is tested first, so the idle player's pause press joins rather than pauses.
  if (playMode == PLAY_MODE_FIRST && calm &&
      (IsActionPressed(1, ACTION_DECIDE) || IsActionPressed(1, ACTION_PAUSE))) {
    TryJoin(1);
  } else if (playMode == PLAY_MODE_SECOND && calm &&
             (IsActionPressed(0, ACTION_DECIDE) || IsActionPressed(0, ACTION_PAUSE))) {
    TryJoin(0);
  } else if (((CheckHitKey(KEY_INPUT_ESCAPE) != 0 && endingMode == 0) ||
              IsActionPressed(0, ACTION_STATUS)) &&
             calm) {
    // The status screen starts with the cursor on its first entry and freshly counted areas and
    // treasure flags.
    screenTimer = 0;
    menuCursor = 0;
    screenState = SCREEN_STATUS;
    areasReachedCount = CountAreasReached();
    UpdateAllTreasureTaken();
  } else if (IsActionPressed(0, ACTION_PAUSE) || IsActionPressed(1, ACTION_PAUSE)) {
    // A pause press while a player is dead ends the frame's screen handling, so no state step
    // runs.
    if (!calm) return false;
    PlayScreenSound(openSound);
    screenTimer = 0;
    screenState = SCREEN_PAUSE;
  }
  return true;
}

void StartGameOverMusic() {
  // Does nothing when the game-over music is already current, so it starts once.
  if (currentBgmNumber == GAME_OVER_MUSIC) return;
  LoadBgm(GAME_OVER_MUSIC);
  // Played once at the sound's own level: the music volume is not applied.
  PlaySoundMem(bgmHandle, DX_PLAYTYPE_BACK, 1);
}

void DrawPracticeLabels(int labelAlpha) {
  // -1 draws the labels unblended.
  if (labelAlpha >= 0) SetDrawBlendMode(DX_BLENDMODE_ALPHA, labelAlpha);
  DrawGraph(256, 125, menuLabels[3], 1);
  DrawGraph(256, 170, menuLabels[4], 1);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

bool StepPracticeGameOver() {
  const int t = ++screenTimer;
  ReadInput();
  // The cursor starts on the first entry.
  if (t <= 2) menuCursor = 0;
  // Fade-in: the veil darkens 8 a frame and the labels appear 16 a frame.
  if (t < 16) {
    DrawCaptureUnder(8 * t);
    DrawPracticeLabels(16 * t);
    return true;
  }
  // From CARD_SECOND_PHASE_TIMER the step only waits. Quitting sets that value, so the menu stops
  // reading while the game loop ends.
  if (t >= CARD_SECOND_PHASE_TIMER) return true;
  DrawCaptureUnder(128);
  DrawPracticeLabels(-1);
  const int taken = ReadPracticeMenu(2);
  if (taken == 0) {
    // Returns false so this frame's capture does not run. The room change, back at timer 0, takes
    // its own capture next frame.
    RetryPractice(true);
    return false;
  }
  if (taken == 1) {
    QuitPractice();
    screenTimer = CARD_SECOND_PHASE_TIMER;
  }
  DrawPracticeCursor();
  return true;
}

// scale per frame counted from `from`: AlphaOf(32, 16, 8) is 128.
int AlphaOf(int t, int from, int scale) { return scale * (t - from); }

}  // namespace

int ReadPracticeMenu(int entries) {
  if (pressedInput[0] & PAD_INPUT_UP) {
    PlayScreenSound(selectSound);
    // Wraps: with 2 entries, up from 0 gives 1 and down from 1 gives 0.
    menuCursor = menuCursor <= 0 ? entries - 1 : menuCursor - 1;
  }
  if (pressedInput[0] & PAD_INPUT_DOWN) {
    PlayScreenSound(selectSound);
    menuCursor = menuCursor >= entries - 1 ? 0 : menuCursor + 1;
  }
  if (IsActionPressed(0, ACTION_DECIDE)) {
    PlayScreenSound(decideSound);
    return menuCursor;
  }
  return -1;
}

// Rows are 45 px apart, like the labels at 125 and 170.
void DrawPracticeCursor() { DrawMenuCursor(230, 45 * menuCursor + 141); }

void RetryPractice(bool clearInvulnerable) {
  entryX = practiceEntryX;
  entryY = practiceEntryY;
  pressedInput[0] = 0;
  titleTimer = 0;
  appFlow = FLOW_PLAY;
  entryKind = ENTRY_AT_POSITION;
  // Empties the party, then rejoins only slot 0's member.
  for (RosterEntry& r : roster) {
    r.joined = 0;
    r.down = 0;
  }
  if (activeMembers[0] >= 0 && activeMembers[0] < ROSTER_SIZE) roster[activeMembers[0]].joined = 1;
  score = 0;
  lives = 3;
  ApplyChosenMembers();
  InitRosterBaseStats();
  if (clearInvulnerable) players[0].invulnerableTimer = 0;
  players[0].header.fallSpeed = 0.01f;
  players[1].header.fallSpeed = 0.01f;
  slotDamaged[0] = slotDamaged[1] = 0;
  slotDeaths[0] = slotDeaths[1] = 0;
  players[0].header.facing = 1;
  entryFacing = 1;
  // The room change sets up the stage and brings play back.
  screenState = SCREEN_ROOM_CHANGE;
  screenTimer = 0;
}

void QuitPractice() {
  slotDamaged[0] = slotDamaged[1] = 0;
  slotDeaths[0] = slotDeaths[1] = 0;
  appFlow = FLOW_PLAY;
  // The in-game loop sees this flag and ends after the frame.
  leaveGameLoop = 1;
  titleTimer = 0;
  titleState = TITLE_BOSS_SELECT;
}

bool StepRoomChange() {
  if (screenTimer == 0) return true;
  // Darkens the capture 16 a frame; on reaching ROOM_CHANGE_SETUP_TIMER the stage is built.
  if (screenTimer < ROOM_CHANGE_SETUP_TIMER) {
    const int t = ++screenTimer;
    DrawCaptureUnder(16 * t);
    if (t == ROOM_CHANGE_SETUP_TIMER) RunStageSetup(currentStage);
    return true;
  }
  if (screenTimer == ROOM_CHANGE_SETUP_TIMER) return true;   // the capture covers it
  const int t = ++screenTimer;
  // Brightens the new room's capture until t reaches 32, where the veil 16 * (32 - t) is 0.
  DrawCaptureUnder(16 * (32 - t));
  if (t >= 32) {
    screenTimer = 0;
    screenState = SCREEN_PLAY;
  }
  return true;
}

bool StepGameOver() {
  if (screenTimer == 0) return true;
  if (bossPractice != 0) return StepPracticeGameOver();
  const int t = ++screenTimer;
  // Areas are recounted during the fade-in.
  if (t <= 16) areasReachedCount = CountAreasReached();
  // Presses count only from 310 until closing; either player's decide or cancel jumps to closing.
  if (t >= 310 && t < GAME_OVER_CLOSING_TIMER) {
    ReadInput();
    for (int p = 0; p < 2; ++p)
      if (IsActionPressed(p, ACTION_DECIDE) || IsActionPressed(p, ACTION_CANCEL))
        screenTimer = GAME_OVER_CLOSING_TIMER;
  }
  const int now = screenTimer;
  // At 16 the dead flags clear and the game-over music starts.
  if (now == 16) {
    players[0].dead = 0;
    players[1].dead = 0;
    StartGameOverMusic();
  }
  if (now < 16) {
    DrawCaptureUnder(16 * now);
  } else if (now < GAME_OVER_CLOSING_TIMER) {
    DrawCaptureUnder(255);
    // The counters panel fades in from 16 to 47 at 8 a frame: 0 at 16, 248 at 47.
    if (now <= 47) SetDrawBlendMode(DX_BLENDMODE_ALPHA, AlphaOf(now, 16, 8));
    DrawCountersPanel(true, false);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  } else {
    DrawCaptureUnder(255);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 80000640 - 8 * now);
    DrawCountersPanel(true, false);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // 32 frames after closing, the screen goes black and the run restarts from the beginning.
    if (now > GAME_OVER_CLOSING_TIMER + 31) {
      DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
      RestartFromBeginning();
    }
  }
  return true;
}

bool StepMessage() {
  if (screenTimer == 0) return true;
  const int t = ++screenTimer;
  // A member outside the roster falls back to member 0.
  const int m = messageMember >= 0 && messageMember < ROSTER_SIZE ? messageMember : 0;
  const int portraitY = portraitPlacement[m].y - 32;
  int portraitX = 64;
  int alpha = -1;   // -1: unblended
  // At 128 the capture is drawn plainly and play resumes.
  if (t >= 128) {
    DrawGraph(0, 0, transitionScreen, 0);
    screenTimer = 0;
    screenState = SCREEN_PLAY;
    return true;
  }
  // The portrait slides from x -56 (t 2) to 60 and fades in. It holds at 64 from t 32 to 95, then
  // leaves rightwards to 188 while fading out.
  if (t < 32) {
    DrawCaptureUnder(4 * t);
    portraitX = 4 * t - 64;
    alpha = 8 * t;
  } else if (t < 96) {
    DrawCaptureUnder(128);
  } else {
    DrawCaptureUnder(4 * (128 - t));
    portraitX = 4 * t - 320;
    alpha = 8 * (128 - t);
  }
  if (alpha >= 0) SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawGraph(portraitX, portraitY, memberPortraits[m], 1);
  DrawGraph(80, 380, sheetName[m], 1);
  DrawGraph(240, 380, nakamaniPicture, 1);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  return true;
}

void UpdateScreenState() {
  if (screenState != SCREEN_PLAY) StopLoopingShotSounds();
  if (doorTransition != 0) DrawDoorOverlay();
  if (!CheckLeavingPlay()) return;

  const ScreenState state = screenState;
  const int began = screenTimer;
  bool capture = true;
  switch (state) {
    case SCREEN_PLAY: capture = false; break;
    case SCREEN_ROOM_CHANGE: capture = StepRoomChange(); break;
    case SCREEN_PAUSE: capture = StepPause(); break;
    case SCREEN_GAME_OVER: capture = StepGameOver(); break;
    case SCREEN_STATUS: capture = StepStatusScreen(); break;
    case SCREEN_MESSAGE: capture = StepMessage(); break;
    case SCREEN_AREA_CARD: capture = StepAreaCard(); break;
  }
  if (!capture) return;
  // A room change captures again on its setup frame, once the new room has been drawn.
  const bool roomChangeSetUp = state == SCREEN_ROOM_CHANGE && began == ROOM_CHANGE_SETUP_TIMER;
  // Every other step captures only on its entry frame.
  if (began != 0 && !roomChangeSetUp) return;
  GetDrawScreenGraph(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, transitionScreen, 1);
  // Black covers the new room until the next frame draws its capture under the veil.
  if (roomChangeSetUp) DrawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned>(colorBlack), 1);
  screenTimer += 1;
}
