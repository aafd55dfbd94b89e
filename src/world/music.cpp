#include "world/music.h"

#include <cstdio>

#include "common/run_values.h"
#include "platform/kit.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "world/resources.h"
#include "world/room.h"

// -1 at start, so the first stop and delete do nothing.
int bgmHandle = -1;
int currentBgmNumber = 1;

namespace {

constexpr int NO_MUSIC = -1;

// The piece of a room that is not a boss room, by area; NO_MUSIC leaves
// whatever plays.
int AreaPiece(int area) {
  struct Range {
    int last, piece;
  };
  // Each range runs from the end of the one before it.
  static constexpr Range ranges[] = {
      {0, NO_MUSIC}, {3, 2},   {6, 4},   {9, 3},   {10, 4},  {12, 3},  {14, 4},   {15, 3},
      {16, 4},       {21, 5},  {22, 4},  {26, 5},  {32, 6},  {41, 7},  {42, FREEZE_MUSIC},
      {51, 12},      {68, 8},  {79, 13}, {83, 14}, {84, 26}, {87, 14}, {89, 8},   {92, 14},
      {104, 26},     {116, 9}, {118, 14}, {129, 15}, {139, 16}, {149, 10}, {164, 17}, {178, 18},
      {189, 19},     {200, 20}, {210, 22}, {220, 24},
  };
  if (area < 0) return NO_MUSIC;
  for (const Range& r : ranges)
    if (area <= r.last) return r.piece;
  return NO_MUSIC;   // areas 221 to 229
}

int BossRoomPiece(int area) {
  switch (area) {
    case 148: return 11;
    case 200: return 21;
    case 210: return 23;
    case 220: return 25;
    case 100: return bossVariantFlag != 0 ? 27 : 1;
    default: return 1;
  }
}

void SetSoundEffectVolume(int handle) { ChangeVolumeSoundMem(soundVolume, handle); }

}  // namespace

void SelectStageBgm() {
  const int area = currentStage / 10;
  const int piece = bossRoom == 1 ? BossRoomPiece(area) : AreaPiece(area);
  if (piece == NO_MUSIC) return;
  if (piece != currentBgmNumber) {
    LoadBgm(piece);
    ApplyMusicVolume();
    // The frozen area's piece plays once and leaves the area silent.
    PlaySoundMem(bgmHandle, piece == FREEZE_MUSIC ? DX_PLAYTYPE_BACK : DX_PLAYTYPE_LOOP, 1);
    return;
  }
  // A boss room gets its music back when the gauge of an earlier visit
  // stopped it; other rooms leave a stopped piece silent.
  if (bossRoom == 1 && CheckSoundMem(bgmHandle) == 0) {
    ApplyMusicVolume();
    PlaySoundMem(bgmHandle, DX_PLAYTYPE_LOOP, 1);
  }
}

void ApplyMusicVolume() { ChangeVolumeSoundMem(musicVolume, bgmHandle); }

void ApplySoundEffectVolume() { ForEachSoundEffect(SetSoundEffectVolume); }

void LoadBgm(int number) {
  currentBgmNumber = number;
  StopSoundMem(bgmHandle);
  DeleteSoundMem(bgmHandle);
  char file[32];
  if (number == FREEZE_MUSIC) {
    std::snprintf(file, sizeof file, "sddata\\freeze.wav");
  } else {
    std::snprintf(file, sizeof file, "sddata\\bgm%02d.wav", number);
  }
  bgmHandle = LoadSoundMem(file, 3, -1);
}

void StartLoopedBgm(int number) {
  LoadBgm(number);
  ApplyMusicVolume();
  PlaySoundMem(bgmHandle, DX_PLAYTYPE_LOOP, 1);
}
