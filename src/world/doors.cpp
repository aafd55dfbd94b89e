#include "world/doors.h"

// The door objects of a room arrive with the doors.
void SpawnRoomDoors() {}
