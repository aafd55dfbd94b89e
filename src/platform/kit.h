// The kit's operations, under the kit's own names and constants.
//
// This is the whole surface the game sees of drawing, pictures, sound, input,
// time and the window. Everything here runs on the game thread; failures are
// results (-1 or 0), never exceptions. Picture and sound handles are positive
// ints that are never 0 and never reused within a run; -1, 0, stale handles
// and handles of the wrong type do nothing and return -1.
#pragma once

#include <cstdint>

// ---- constants -------------------------------------------------------------

// Blend modes (values stored as they are by the game).
constexpr int DX_BLENDMODE_NOBLEND = 0;
constexpr int DX_BLENDMODE_ALPHA = 1;
constexpr int DX_BLENDMODE_ADD = 2;
constexpr int DX_BLENDMODE_SUB = 3;
constexpr int DX_BLENDMODE_MULA = 11;

// Sound play types.
constexpr int DX_PLAYTYPE_BACK = 1;
constexpr int DX_PLAYTYPE_LOOP = 3;

// Input devices for GetJoypadInputState.
constexpr int DX_INPUT_PAD1 = 1;
constexpr int DX_INPUT_PAD2 = 2;
constexpr int DX_INPUT_PAD3 = 3;
constexpr int DX_INPUT_PAD4 = 4;
constexpr int DX_INPUT_KEY = 0x1000;

// Input bits: directions, then button i at 0x10 << i.
constexpr int PAD_INPUT_DOWN = 0x1;
constexpr int PAD_INPUT_LEFT = 0x2;
constexpr int PAD_INPUT_RIGHT = 0x4;
constexpr int PAD_INPUT_UP = 0x8;
constexpr int PAD_INPUT_BUTTON(int i) { return 0x10 << i; }

// Screens and draw modes.
constexpr int DX_SCREEN_BACK = -2;
constexpr int DX_SCREEN_FRONT = -1;
constexpr int DX_DRAWMODE_NEAREST = 0;
constexpr int DX_DRAWMODE_BILINEAR = 1;

// Keyboard keys: USB HID usage codes (the same numbers as SDL scancodes).
constexpr int KEY_INPUT_A = 4;
constexpr int KEY_INPUT_C = 6;
constexpr int KEY_INPUT_D = 7;
constexpr int KEY_INPUT_Q = 20;
constexpr int KEY_INPUT_S = 22;
constexpr int KEY_INPUT_W = 26;
constexpr int KEY_INPUT_X = 27;
constexpr int KEY_INPUT_Z = 29;
constexpr int KEY_INPUT_RETURN = 40;
constexpr int KEY_INPUT_ESCAPE = 41;
constexpr int KEY_INPUT_SPACE = 44;
constexpr int KEY_INPUT_F4 = 61;
constexpr int KEY_INPUT_DELETE = 76;
constexpr int KEY_INPUT_RIGHT = 79;
constexpr int KEY_INPUT_LEFT = 80;
constexpr int KEY_INPUT_DOWN = 81;
constexpr int KEY_INPUT_UP = 82;
constexpr int KEY_INPUT_NUMPAD2 = 90;
constexpr int KEY_INPUT_NUMPAD4 = 92;
constexpr int KEY_INPUT_NUMPAD6 = 94;
constexpr int KEY_INPUT_NUMPAD8 = 96;
constexpr int KEY_INPUT_LALT = 226;
constexpr int KEY_INPUT_RALT = 230;
constexpr int KEY_INPUT_COUNT = 256;

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// ---- start-up, window and frame -------------------------------------------

int ChangeWindowMode(int windowed);           // 1 windowed, 0 full screen
int SetMainWindowText(const char* text);      // UTF-8
int SetDoubleStartValidFlag(int flag);
int SetOutApplicationLogValidFlag(int flag);
int DxLib_Init();                             // 0, or -1 when the backend fails
int DxLib_End();
int SetDrawMode(int mode);
int SetGraphMode(int width, int height, int colorBits, int refreshRate = 60);
int SetTransColor(int r, int g, int b);
int GetWindowModeFlag();                      // 1 windowed, 0 full screen
int SetDrawScreen(int screen);
int SetWaitVSyncFlag(int flag);
int ClearDrawScreen();
int ScreenFlip();
int ProcessMessage();                         // 0, or -1 once the window closed
int GetNowCount();                            // milliseconds since init
int CheckHitKey(int key);                     // 1 while held

// ---- drawing state -----------------------------------------------------------

unsigned int GetColor(int r, int g, int b);
int SetDrawBlendMode(int mode, int param);
int SetDrawBright(int r, int g, int b);

// ---- pictures ------------------------------------------------------------------

// The trailing `reserved` arguments are accepted as the game passes them and ignored.
int LoadGraph(const char* fileName, int reserved = 0);
int LoadDivGraph(const char* fileName, int allNum, int xNum, int yNum, int xSize, int ySize,
                 int* handleBuf, int reserved = 0);
int DeleteGraph(int handle, int reserved = 0);
int MakeGraph(int width, int height, int reserved = 0);
int GetGraphSize(int handle, int* width, int* height);
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int handle, int useClientFlag = 1);
int DrawGraph(int x, int y, int handle, int transFlag);
int DrawTurnGraph(int x, int y, int handle, int transFlag);
int DrawRectGraph(int destX, int destY, int srcX, int srcY, int width, int height, int handle,
                  int transFlag, int turnFlag);
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transFlag,
                  int turnFlag = 0);

// ---- shapes and text ---------------------------------------------------------

int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fillFlag);
int DrawCircle(int x, int y, int r, unsigned int color, int fillFlag = 1);
int DrawLine(int x1, int y1, int x2, int y2, unsigned int color);
int DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, unsigned int color,
                 int fillFlag);
int DrawString(int x, int y, const char* text, unsigned int color, unsigned int edgeColor = 0);

// ---- CPU-side pictures ---------------------------------------------------------

int LoadSoftImage(const char* fileName);
int GetPixelSoftImage(int handle, int x, int y, int* r, int* g, int* b, int* a);
int GetSoftImageSize(int handle, int* width, int* height);
int DeleteSoftImage(int handle);

// ---- sound ---------------------------------------------------------------------

int LoadSoundMem(const char* fileName, int bufferNum = 3, int unionHandle = -1);
int PlaySoundMem(int handle, int playType, int topPositionFlag = 1);
int CheckSoundMem(int handle);                // 1 while any copy plays
int StopSoundMem(int handle);
int DeleteSoundMem(int handle);
int ChangeVolumeSoundMem(int volume, int handle);

// ---- input -----------------------------------------------------------------------

int GetJoypadInputState(int inputType);

// ---- beyond the kit -------------------------------------------------------------

namespace platform {

// Releases every picture, soft image and sound (the program's restart pass).
void ReleaseAllPicturesAndSounds();

}  // namespace platform
