#include <cstdint>

#include "app/app.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "app/title.h"
#include "platform/backend.h"
#include "platform/kit.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/settings.h"

#include "archive/archive.h"
#include "archive/archive_format.h"
#include "platform/files.h"

AppFlow appFlow = FLOW_PLAY;
int frameCounter = 0;
int lastFrameTime = 0;
int padAssignStep = 0;

int colorWhite = 0;
int colorBlack = 0;
int colorRed = 0;
int colorLightGreen = 0;
int colorOrange = 0;

void InitColorGlobals() {
  colorWhite = static_cast<int>(GetColor(255, 255, 255));
  colorBlack = static_cast<int>(GetColor(0, 0, 0));
  colorRed = static_cast<int>(GetColor(255, 0, 0));
  colorLightGreen = static_cast<int>(GetColor(122, 255, 122));
  colorOrange = static_cast<int>(GetColor(255, 111, 0));
}

void ConfigureArchives() {
  InitArchiveLayer();
  SetDXArchiveExtension("dat");
  // The layer's default key string is the one the packer uses too.
  SetDXArchiveKeyString(defaultArchiveKeyString);
  // From here on every picture and sound is looked up in its folder's archive first.
  SelectFileStreamFunctions(nullptr);
}

bool IsQuitChordHeld() {
  return CheckHitKey(KEY_INPUT_LALT) != 0 && CheckHitKey(KEY_INPUT_RALT) != 0 &&
         CheckHitKey(KEY_INPUT_F4) != 0;
}

void BeginLoop() {
  SetDrawScreen(DX_SCREEN_BACK);
  SetWaitVSyncFlag(1);
  for (int p = 0; p < 2; ++p) {
    heldInput[p] = 0;
    pressedInput[p] = 0;
  }
  frameCounter = 0;
}

bool BeginFrame(void (*pace)()) {
  if (IsQuitChordHeld()) return false;
  ClearDrawScreen();
  if (pace) pace();
  lastFrameTime = GetNowCount();
  frameCounter += 1;
  return true;
}

bool StartUpKit() {
  padAssignStep = 0;
  LoadConfig();
  LoadBossData();
  LoadMedals();
  TestSaveWritable();
  ChangeWindowMode(windowed != 0 ? 1 : 0);
  SetMainWindowText("wivel");
  SetDoubleStartValidFlag(1);
  SetOutApplicationLogValidFlag(0);
  if (DxLib_Init() == -1) return false;
  SetDrawMode(DX_DRAWMODE_NEAREST);
  SetGraphMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, 60);
  InitColorGlobals();
  SetTransColor(0, 255, 0);
  ConfigureArchives();
  return true;
}

int WinMain() {
  bool restartPass = false;
  for (;;) {
    if (!StartUpKit()) return -1;
    // A restart loads every picture and sound again: drop the previous pass's
    // copies first so they do not pile up.
    if (restartPass) platform::ReleaseAllPicturesAndSounds();
    ShowSplashAndLoad();
    PlayPrologue();
    InitMedalGrades();

    appFlow = FLOW_PLAY;
    for (;;) {
      RunTitleMenu();
      if (appFlow != FLOW_PLAY) break;
      RunGameLoop();
      if (appFlow != FLOW_PLAY) break;
    }
    if (appFlow != FLOW_RESTART) break;
    restartPass = true;
  }
  DxLib_End();
  return 0;
}
