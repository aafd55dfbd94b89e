// The music now loaded.
#pragma once

// The pieces: 0 under the prologue and the title, 1 to LAST_AREA_MUSIC in
// the areas and boss rooms, 100 at game over.
constexpr int TITLE_MUSIC = 0;
constexpr int LAST_AREA_MUSIC = 27;
constexpr int GAME_OVER_MUSIC = 100;

extern int bgmHandle;          // -1 before any music was loaded
extern int currentBgmNumber;   // 0 is "sddata\bgm00.wav"

// Starts or keeps the music of the current room (called by room begin).
void SelectStageBgm();

// Stops and frees the music now loaded and loads piece `number`
// ("sddata\bgmNN.wav") in its place, not yet playing.
void LoadBgm(int number);
// Loads piece `number` and plays it looped at the music volume.
void StartLoopedBgm(int number);
