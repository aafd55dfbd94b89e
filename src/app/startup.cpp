#include <cstdint>

#include "app/app.h"
#include "app/game_loop.h"
#include "app/load_report.h"
#include "app/title.h"
#include "archive/archive.h"
#include "archive/archive_format.h"
#include "platform/files.h"
#include "platform/kit.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/settings.h"

AppFlow appFlow = FLOW_PLAY;
int padAssignStep = 0;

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
  SetResourceFailureObserver(ReportUnreadableData);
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
    if (EndStartWithoutGameData()) return 1;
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
