// The door table: for every stage, its doors and where each leads. Room begin
// creates a room's door objects from it; doors and warps find their arrival
// point in it.
#pragma once

// The arrival point of door `door` of `stage`: the entry's x, and its y + 13.
// False, with x and y untouched, where the table holds no such entry.
bool FindDoorArrival(int stage, int door, float& x, float& y);
