// What a player touches each frame: pick-ups, treasure, doors, stage
// objects, bullets and enemies, and the damage that follows.
#pragma once

struct PlayerRecord;

void HandlePlayerContacts(PlayerRecord& player);
