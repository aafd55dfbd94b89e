// The button-driven attacks of the member in a slot: the normal attack and
// the charged special.
#pragma once

struct PlayerRecord;

void UpdatePlayerAttack(PlayerRecord& player);
