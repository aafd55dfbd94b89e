// Doors between rooms of different areas.
#pragma once

// Creates the door objects of the current room.
void SpawnRoomDoors();
// The arrival point of door `door` of `stage`: the entry's x, and its y + 13.
// False, with x and y untouched, where the table holds no such entry.
bool FindDoorArrival(int stage, int door, float& x, float& y);
