// The program's life: start-up, the splash and prologue, and the alternation
// of the title and the game.
#pragma once

#include <cstdint>

enum AppFlow : uint8_t {
  FLOW_PLAY = 0,      // from the title: start a game; from the game: back to the title
  FLOW_QUIT = 1,
  FLOW_RESTART = 2,   // run the whole start-up again (the window mode changed)
};

extern AppFlow appFlow;
// Frames since the current loop began; +1 at the start of each frame.
extern int frameCounter;
// The kit's millisecond count at the start of the current frame.
extern int lastFrameTime;
extern int padAssignStep;

extern int colorWhite;
extern int colorBlack;
extern int colorRed;
extern int colorLightGreen;
extern int colorOrange;

extern int splashLogo;

// The program's entry: reads no command line and no environment, runs in the
// game's folder. Returns 0, or -1 when the kit cannot start.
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

// Left Alt, Right Alt and F4 held together.
bool IsQuitChordHeld();
// What every loop does on entry: the back screen, the vertical-blank wait,
// held and pressed input cleared, frameCounter 0.
void BeginLoop();
// What every frame does before its body: the quit chord (false: leave the
// loop), the clear, lastFrameTime and frameCounter. `pace` runs between the
// clear and the time stamp.
bool BeginFrame(void (*pace)() = nullptr);
