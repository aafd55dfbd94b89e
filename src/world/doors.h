// Doors between rooms of different areas. Where each door leads is the door
// table (world/door_table.h).
#pragma once

// Creates the door objects of the current room.
void SpawnRoomDoors();
