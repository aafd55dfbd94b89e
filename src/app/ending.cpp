/*
 * Plays the ending from one counter: each RunEnding call, while endingMode is 1, advances
 * endingCounter and picks the phase from it. The phases are a white flash, pictures coming out of
 * white, a fade to black, the scrolling slides of endingSlides with staff credits on the first
 * six, and a closing that differs on the hardest difficulty. ENDING_RECORD_AT frames past the
 * slides the clear is recorded and the message screen set; past ENDING_LEAVE_AFTER the counters
 * reset and the game loop is told to return to the title.
 */
#include "app/ending.h"

#include <cstdio>

#include "app/app.h"
#include "app/game_loop.h"
#include "app/new_game.h"
#include "app/screen_helpers.h"
#include "app/screen_state.h"
#include "platform/kit.h"
#include "save/records.h"
#include "save/run_state.h"
#include "world/music.h"
#include "world/resources.h"

// Each slide gives its far and near background, the letter naming its three caption pictures and
// the music piece started for it.
const EndingSlide endingSlides[ENDING_SLIDE_COUNT] = {
    {"back\\stage012haik.bmp", "back\\stage012.bmp", 'a', 2},
    {"back\\stage070haik.bmp", "back\\stage070.bmp", 'b', 3},
    {"back\\stage100haik.bmp", "back\\stage100.bmp", 'c', 4},
    {"back\\stage171haik.bmp", "back\\stage171.bmp", 'd', 5},
    {"back\\stage271haik.bmp", "back\\stage272.bmp", 'e', 6},
    {"back\\stage330haik.bmp", "back\\stage330.bmp", 'f', 7},
    {"back\\stage560haik.bmp", "back\\stage560.bmp", 'g', 8},
    {"back\\stage1050haik.bmp", "back\\stage1050.bmp", 'h', 9},
    {"back\\stage1431haik.bmp", "back\\stage1411.bmp", 'i', 10},
    {"back\\stage451haik.bmp", "back\\stage451.bmp", 'j', 12},
    {"back\\stage711haik.bmp", "back\\stage721.bmp", 'k', 13},
    {"back\\stage850haik.bmp", "back\\stage850.bmp", 'l', 14},
    {"back\\stage1281haik.bmp", "back\\stage1201.bmp", 'm', 15},
    {"back\\stage1390haik.bmp", "back\\stage1390.bmp", 'n', 16},
    {"back\\stage1632haik.bmp", "back\\stage1632.bmp", 'o', 17},
    {"back\\stage2060haik.bmp", "back\\stage2010.bmp", 'p', 22},
    {"back\\stage1680haik.bmp", "back\\stage1680.bmp", 'q', 18},
    {"back\\stage1790haik.bmp", "back\\stage1800.bmp", 'r', 19},
    {"back\\stage1930haik.bmp", "back\\stage1980.bmp", 's', 20},
    {"back\\stage2180haik.bmp", "back\\stage2190.bmp", 't', 24},
    {"back\\stage950haik.bmp", "back\\stage980.bmp", 'u', 26},
};

namespace {

constexpr int SLIDES_END = ENDING_SLIDE_COUNT * ENDING_SLIDE_FRAMES;   // s = 13650
constexpr int STAFF_SLIDES = 6;
constexpr int HARDEST = 3;
constexpr int MEMBER_WHO_JOINS = 23;

// The blending of a picture that fades in below `inUntil` with `inAlpha`,
// fades out from `outFrom` with `outAlpha`, and is plain in between. The
// picture is drawn next, then Unblend().
void Fade(int at, int inUntil, int inAlpha, int outFrom, int outAlpha) {
  // Between the two ranges no mode is set, so the picture draws in whatever mode the previous
  // Unblend left.
  if (at < inUntil) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, inAlpha);
  } else if (at >= outFrom) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, outAlpha);
  }
}

void Unblend() { SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0); }

void StopMusic() {
  StopSoundMem(bgmHandle);
  DeleteSoundMem(bgmHandle);
}

void DeleteEndingPictures() {
  for (int& picture : endingPictures) {
    DeleteGraph(picture, 0);
    picture = -1;
  }
}

void LoadSlide(int slide) {
  LoadEndingSlidePictures(slide);
  const int piece = endingSlides[slide].piece;
  if (currentBgmNumber != piece) StartLoopedBgm(piece);
}

// Runs once. A stage outside 0 to FLAGGED_STAGE_COUNT-1 skips only the two stage flags; the
// revival, member 23 joining, the save and the switch to the message screen always happen.
void RecordClear() {
  DeleteGraph(endingFinalPicture, 0);
  endingFinalPicture = -1;
  StopMusic();
  const int stage = currentStage >= 0 && currentStage < FLAGGED_STAGE_COUNT ? currentStage : -1;
  if (stage >= 0) stagePickupTaken[PickupFlagIndex(4)][stage] = 1;
  ReviveParty();
  roster[MEMBER_WHO_JOINS].joined = 1;
  messageMember = MEMBER_WHO_JOINS;
  memberUnlocked[MEMBER_WHO_JOINS] = 1;
  SaveBossData();
  PlaySoundMem(nakamaSound, DX_PLAYTYPE_BACK, 1);
  if (stage >= 0) stageBossBeaten[stage] = 1;
  screenState = SCREEN_MESSAGE;
  screenTimer = 0;
}

void DrawSlide(int f) {
  DrawGraph(-f, 0, endingPictures[0], 0);
  DrawGraph(-2 * f, 0, endingPictures[1], 1);
  // Three captions slide right at their own pace, each fading in and out.
  Fade(f, 128, 4 * f - 256, 500, (564 - f) * 4);
  DrawGraph(f / 4 + 30, 30, endingPictures[2], 0);
  Unblend();
  Fade(f, 256, 4 * f - 768, 550, (614 - f) * 4);
  DrawGraph(f / 7 + 150, 150, endingPictures[3], 0);
  Unblend();
  Fade(f, 384, 4 * f - 1280, 600, (664 - f) * 4);
  DrawGraph(f / 11 + 270, 270, endingPictures[4], 0);
  Unblend();
  // Black lifts over f 0 to 63 (256 down to 4) and returns from f 586, starting at 0.
  if (f < 64) DrawBlendedScreenBox(colorBlack, (64 - f) * 4);
  if (f >= 586) DrawBlendedScreenBox(colorBlack, (f - 650) * 4 + 256);
}

void DrawClosing(int a) {
  if (difficulty != HARDEST) {
    // The last slide's music plays on.
    Fade(a, 192, 4 * a - 512, 636, (700 - a) * 4);
    DrawGraph(64, 208, sheetThank[0], 0);
    Unblend();
    Fade(a, 414, 4 * a - 1400, 736, (800 - a) * 4);
    DrawGraph(64, 400, sheetThank[1], 0);
    Unblend();
    return;
  }
  if (a == 3) LoadEndingFinalPicture();
  if (a == 64) StopMusic();
  Fade(a, 128, 4 * a - 256, 736, (800 - a) * 4);
  DrawGraph(0, 0, endingFinalPicture, 0);
  Unblend();
  // The caption's corners are blacked out with it.
  Fade(a, 464, 4 * a - 1600, 636, (700 - a) * 4);
  DrawBox(0, 448, 64, 480, static_cast<unsigned>(colorBlack), 1);
  DrawBox(576, 448, 640, 480, static_cast<unsigned>(colorBlack), 1);
  DrawGraph(64, 448, sheetThank[0], 0);
  Unblend();
}

// s counts frames from the first slide, f the frame within a slide and a the frames past all
// slides; between recording and leaving only the black box is drawn.
void RunSlidesAndClosing(int n) {
  const int s = n - ENDING_SLIDES_FROM;
  const int slide = s / ENDING_SLIDE_FRAMES;
  const int f = s % ENDING_SLIDE_FRAMES;
  const int a = s - SLIDES_END;
  DrawScreenBox(colorBlack);
  if (s < SLIDES_END) {
    DrawSlide(f);
  } else if (a < ENDING_RECORD_AT) {
    DrawClosing(a);
  } else if (a == ENDING_RECORD_AT) {
    RecordClear();
  } else if (a > ENDING_LEAVE_AFTER) {
    endingMode = 0;
    endingCounter = 0;
    appFlow = FLOW_PLAY;
    leaveGameLoop = 1;
  }
  // Credits rise 4 a frame from f 128 to 252 at f 191 and fall from 256 at f 384.
  if (slide < STAFF_SLIDES && f >= 128 && f <= 447) {
    Fade(f, 192, 4 * (f - 128), 384, (448 - f) * 4);
    DrawGraph(0, 448, sheetStaff[slide], 0);
    Unblend();
  }
  // At f 0 the frame was drawn with the previous pictures under black at 256; they are then
  // swapped for this slide's, and during the closing only the deletion remains.
  if (f == 0) {
    DeleteEndingPictures();
    if (slide < ENDING_SLIDE_COUNT) LoadSlide(slide);
  }
}

}  // namespace

void LoadEndingSlidePictures(int slide) {
  if (slide < 0 || slide >= ENDING_SLIDE_COUNT) return;
  const EndingSlide& s = endingSlides[slide];
  endingPictures[0] = LoadGraph(s.far, 0);
  endingPictures[1] = LoadGraph(s.near, 0);
  for (int c = 0; c < 3; ++c) {
    char file[32];
    // Slide 0 with letter 'a' loads title\a0.bmp, a1 and a2 into slots 2 to 4.
    std::snprintf(file, sizeof file, "title\\%c%d.bmp", s.letter, c);
    endingPictures[2 + c] = LoadGraph(file, 0);
  }
}

void LoadEndingFinalPicture() {
  DeleteGraph(endingFinalPicture, 0);
  endingFinalPicture = LoadGraph("title\\endt.bmp", 0);
}

void RunEnding() {
  // Runs only once endingCounter is at least 1; being pre-incremented, the first frame drawn is n
  // 2, a white box at alpha 4.
  if (endingMode != 1 || endingCounter < 1) return;
  const int n = ++endingCounter;
  if (n < ENDING_FLASH_FROM) {
    DrawBlendedScreenBox(colorWhite, 2 * n);
  } else if (n < ENDING_BLACK_FROM) {
    // Each picture comes out of white and goes back into it over 64 frames.
    const int k = n / 64 - 2;
    // k = n/64 - 2 gives one picture per 64 frames (n 128 to 191 shows picture 0 at x -320); white
    // covers it at 256 on m 0, clears at m 32 and returns to 248 at m 63.
    DrawGraph(k == 0 ? -320 : 0, 0, endingPictures[k], 0);
    const int m = n % 64;
    DrawBlendedScreenBox(colorWhite, m < 32 ? (32 - m) * 8 : 8 * m - 256);
  } else if (n < ENDING_SLIDES_FROM) {
    if (n == ENDING_CRASH_STOP) StopSoundMem(bossCrashSound);
    DrawScreenBox(colorBlack);
    DrawBlendedScreenBox(colorWhite, 1892 - n);
  } else {
    RunSlidesAndClosing(n);
  }
}
