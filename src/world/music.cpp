#include "world/music.h"

#include <cstdio>

#include "platform/kit.h"
#include "save/settings.h"

// -1 at start, so the first stop and delete do nothing.
int bgmHandle = -1;
int currentBgmNumber = 0;

// The choice of the piece by area and boss room arrives with the music.
void SelectStageBgm() {}

void LoadBgm(int number) {
  currentBgmNumber = number;
  StopSoundMem(bgmHandle);
  DeleteSoundMem(bgmHandle);
  char file[32];
  std::snprintf(file, sizeof file, "sddata\\bgm%02d.wav", number);
  bgmHandle = LoadSoundMem(file, 3, -1);
}

void StartLoopedBgm(int number) {
  LoadBgm(number);
  ChangeVolumeSoundMem(musicVolume, bgmHandle);
  PlaySoundMem(bgmHandle, DX_PLAYTYPE_LOOP, 1);
}
