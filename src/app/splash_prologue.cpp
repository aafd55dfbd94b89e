// The splash logo (while everything loads) and the opening prologue.
#include "app/app.h"
#include "app/frame_pattern.h"
#include "app/input.h"
#include "app/load_report.h"
#include "app/screen_helpers.h"
#include "boss/boss_frame.h"
#include "platform/kit.h"
#include "save/settings.h"
#include "world/music.h"
#include "world/pools.h"
#include "world/resources.h"

int splashLogo = -1;

namespace {
constexpr const char* SPLASH_LOGO_FILE = "title\\murol.bmp";
constexpr int SPLASH_LOAD_FRAME = 64;
constexpr int SPLASH_END_FRAME = 128;

void LinkAndLoad() {
  LinkObjectPools();
  LinkBossFrame();
  LoadAllResources();
}
}  // namespace

void LoadSplashLogo() {
  DeleteGraph(splashLogo);
  splashLogo = LoadGraph(SPLASH_LOGO_FILE);
  if (splashLogo == -1) ReportUnreadableData(SPLASH_LOGO_FILE, RESOURCE_PICTURE);
}

void ShowSplashAndLoad() {
  BeginLoop();
  LoadSplashLogo();
  lastFrameTime = GetNowCount();

  bool loaded = false;
  while (ProcessMessage() == 0) {
    if (!BeginFrame()) break;
    const int f = frameCounter;
    DrawScreenBox(colorWhite);
    if (f >= SPLASH_END_FRAME) break;
    if (f < SPLASH_LOAD_FRAME) {
      SetDrawBlendMode(DX_BLENDMODE_ALPHA, 4 * f);
      DrawGraph(192, 163, splashLogo, 0);
      SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    } else {
      DrawGraph(192, 163, splashLogo, 0);
      if (f > SPLASH_LOAD_FRAME) DrawBlendedScreenBox(colorBlack, 4 * f - 256);
    }
    ScreenFlip();
    if (f == SPLASH_LOAD_FRAME) {
      // The screen keeps the full logo while everything loads.
      LinkAndLoad();
      loaded = true;
    }
  }
  // Left early (closed window or the quit chord): wire and load all the same,
  // so that no later loop ever runs on unlinked pools.
  if (!loaded) LinkAndLoad();
}

void PlayPrologue() {
  BeginLoop();
  StartLoopedBgm(0);
  lastFrameTime = GetNowCount();

  while (ProcessMessage() == 0) {
    if (!BeginFrame()) break;
    ReadInput();
    if (frameCounter >= 8 && frameCounter <= 1984 && (pressedInput[0] & AnyActionMask(0)) != 0)
      frameCounter = 1986;   // skip to the fade to white
    const int f = frameCounter;
    if (f >= 2050) break;

    DrawScreenBox(colorBlack);
    // The picture rises one pixel about every 4.23 frames (single precision).
    const float rise = static_cast<float>(f) / 4.23f;
    DrawGraph(0, 48 - static_cast<int>(rise), prologuePicture, 0);
    DrawBox(0, 0, SCREEN_WIDTH, 48, static_cast<unsigned int>(colorBlack), 1);
    DrawBox(0, 432, SCREEN_WIDTH, SCREEN_HEIGHT, static_cast<unsigned int>(colorBlack), 1);

    for (int k = 0; k < PROLOGUE_CAPTION_COUNT; ++k) {
      const int s = 128 + 260 * k;
      if (f >= s - 64 && f < s) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 4 * (f - s) + 256);
        DrawGraph(64, 440, prologueCaptions[k], 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
      } else if (f >= s && f < s + 86) {
        DrawGraph(64, 440, prologueCaptions[k], 0);
      } else if (f >= s + 86 && f < s + 196) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 4 * (s - f) + 784);
        DrawGraph(64, 440, prologueCaptions[k], 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
      }
    }
    if (f >= 1858) DrawBlendedScreenBox(colorBlack, 2 * f - 3716);
    if (f < 64) DrawBlendedScreenBox(colorBlack, 4 * (64 - f));
    if (f >= 1986) DrawBlendedScreenBox(colorWhite, 4 * f - 7944);
    ScreenFlip();
  }
}
