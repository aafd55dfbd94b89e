// The music now loaded.
#pragma once

extern int bgmHandle;          // -1 before any music was loaded
extern int currentBgmNumber;   // 0 is "sddata\bgm00.wav"

// Starts or keeps the music of the current room (called by room begin).
void SelectStageBgm();
