// The music now loaded.
#pragma once

// The pieces: 0 under the prologue and the title, 1 to LAST_AREA_MUSIC in
// the areas and boss rooms, 100 at game over.
constexpr int TITLE_MUSIC = 0;
constexpr int LAST_AREA_MUSIC = 27;
constexpr int GAME_OVER_MUSIC = 100;
// Area 42's piece, "sddata\freeze.wav", played once.
constexpr int FREEZE_MUSIC = 42;

extern int bgmHandle;          // -1 before any music was loaded
extern int currentBgmNumber;   // 0 is "sddata\bgm00.wav"; 1 before any was loaded

// Starts or keeps the music of the current room (called by room begin): the
// piece of its area, or of its boss room; a piece already loaded is not
// restarted, except in a boss room where it stopped.
void SelectStageBgm();
// The music volume to the loaded piece.
void ApplyMusicVolume();
// The sound-effect volume to every sound effect.
void ApplySoundEffectVolume();

// Stops and frees the music now loaded and loads piece `number`
// ("sddata\bgmNN.wav", or "sddata\freeze.wav" for FREEZE_MUSIC) in its place,
// not yet playing.
void LoadBgm(int number);
// Loads piece `number` and plays it looped at the music volume.
void StartLoopedBgm(int number);
