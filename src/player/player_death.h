// The two sequences that take a player out of ordinary play: the fall-out
// frozen in ice, and the death with its hand-over.
#pragma once

struct PlayerRecord;

void RunPlayerFallOut(PlayerRecord& player);
void RunPlayerDeath(PlayerRecord& player);
