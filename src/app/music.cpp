#include "app/music.h"

// -1 at start, so the first stop and delete do nothing.
int bgmHandle = -1;
int currentBgmNumber = 0;

// The choice of the piece by area and boss room arrives with the music.
void SelectStageBgm() {}
