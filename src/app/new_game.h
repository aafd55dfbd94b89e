// How a run begins: a new game, a saved slot loaded into play, and the
// restart from the beginning after a game over.
#pragma once

// The whole run state to the start of a new game, the census included.
void StartNewGame();
// After a game over: lives, the returning pickups, the treasure, score and
// the party's health start again; levels, joined members and progress stay.
// Sets stage 10 up inside the running game loop.
void RestartFromBeginning();
// Every member's HP and both gauges to their full values.
void FillPartyHealth();
// The same, and every member up again (none knocked out).
void ReviveParty();
// Loads the slot file of saveSlot over the run state that StartNewGame set,
// then puts usable members into the player slots and applies them. A file
// that is missing, not exactly 109,847 bytes, or holds a member, stage,
// difficulty, slot number or facing out of range, a stage without a room, or
// an entry position that is not a number or lies off the room grid (by more
// than a screen), is refused (SlotImageLoads, by which the slot list shows
// such a slot empty): false, and nothing changes (the title plays the
// cancel sound). The values it loads are held to what play can produce
// (ReadSlotFileBytes), and the area links no door makes are forgotten; the
// stair flag is kept by room begin only where the players stand on stairs.
// saveSlot stays the slot chosen on screen whatever the file's byte says.
bool LoadSlot();
