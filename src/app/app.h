// The program's life: start-up, the splash and prologue, and the alternation
// of the title and the game.
#pragma once

#include <cstdint>

#include "common/frame.h"

enum AppFlow : uint8_t {
  FLOW_PLAY = 0,      // from the title: start a game; from the game: back to the title
  FLOW_QUIT = 1,
  FLOW_RESTART = 2,   // run the whole start-up again (the window mode changed)
};

extern AppFlow appFlow;
extern int padAssignStep;

extern int splashLogo;

// The program's entry: reads no command line and no environment, runs in the
// game's folder. Returns 0, -1 when the kit cannot start, or 1 when nothing
// of the data set loads (see gameDataRequired).
int WinMain();

void InitColorGlobals();
void ShowSplashAndLoad();
// Loads the splash logo into splashLogo (the first picture the program loads).
void LoadSplashLogo();
void PlayPrologue();
// Installs the archive layer with the game's extension and key string.
void ConfigureArchives();
// The start-up pass before the splash: settings and records, the write test,
// the kit's set-up and the archives. False when the kit cannot start.
bool StartUpKit();
