// Where the players arrive in a room, as --entry and the route's teleport
// legs name it: X,Y (a point in stage pixels), left,Y or right,Y (at that
// edge, as from the room beside), top,X or bottom,X (through that edge on
// the stairs) or door,N (the stage's arrival point N, read from the door
// table when the room is entered).
#pragma once

#include <string>

namespace headless {

struct Entry {
  int kind = 0;       // the game's EntryKind
  float x = 0.0f;
  float y = 0.0f;
  int door = -1;      // door,N: the arrival point N; -1 otherwise
};

// False for text in none of the forms (nothing else is checked here: a
// door the stage does not have is found out when the door table is read).
bool ParseEntry(const std::string& text, Entry& entry);

// The players' stair mode on arriving through the edge above or below: the
// placeholder rooms' stairs rise to the right.
constexpr int ENTRY_STAIR_MODE = 2;

}  // namespace headless
