#include "world/door_table.h"

// No entry exists until the table is built.
bool FindDoorArrival(int, int, float&, float&) { return false; }
