// Doors between rooms of different areas. Where each door leads is the door
// table (world/door_table.h).
#pragma once

// Rebuilds the door table, then creates a door object at the stage-object
// cursor for every door of the current room (entries with a state), in door
// order. A room without doors creates nothing and leaves the cursor alone.
void SpawnRoomDoors();
