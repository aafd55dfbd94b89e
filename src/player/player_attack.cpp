#include "player/player_attack.h"

// The attacks arrive with the members' attack routines.
void UpdatePlayerAttack(PlayerRecord&) {}
