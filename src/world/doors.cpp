#include "world/doors.h"

// The door table and its door objects arrive with the doors.
void SpawnRoomDoors() {}

// No entry exists until the table is built.
bool FindDoorArrival(int, int, float&, float&) { return false; }
