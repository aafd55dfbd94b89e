#include "player/player_death.h"

// Both sequences arrive with the deaths and the hand-over.
void RunPlayerFallOut(PlayerRecord&) {}
void RunPlayerDeath(PlayerRecord&) {}
