// The button-driven attacks of the member in a slot: the normal attack and
// the charged special.
#pragma once

struct PlayerRecord;

// The scale of the players' shot damage: 1.2, stored by every attack frame;
// the shot drawing and the enemies' hit code read it.
extern float playerDamageScale;

// One world frame of a living player's attacks, after its contacts: the
// multipliers refreshed, the long specials' loop sounds stopped once they
// are over, the charge of action 0 with its sounds, a charged special on
// release (from 32 frames), the special's clock, the crouch that drops a
// charge, and the normal attack while action 2 is held.
void UpdatePlayerAttack(PlayerRecord& player);
