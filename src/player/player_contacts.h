// What a player touches each frame: pick-ups, treasure, doors, stage
// objects, bullets and enemies, and the damage that follows.
#pragma once

struct PlayerRecord;
struct StageObjectRecord;

// The contact pass, in its order: the frame's damage factor, lasers, the
// ice burst's freeze, items, bullets, the frame's bookkeeping, stage
// objects, enemies (bodies, melee on doors and switches, contact, melee),
// then the clamps and the death checks (player/player_damage.h,
// player/player_melee.h, player/player_death.h).
void HandlePlayerContacts(PlayerRecord& player);

// The player walks into an open door: the door closes behind it, the
// transition begins and a player above the doorway is moved down into it.
void EnterDoor(PlayerRecord& player, StageObjectRecord& door);
