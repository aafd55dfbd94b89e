#include "player/player_contacts.h"

// The contact pass arrives with the pick-ups, damage and melee hits.
void HandlePlayerContacts(PlayerRecord&) {}
