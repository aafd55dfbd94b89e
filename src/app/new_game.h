// How a run begins: a new game, a saved slot loaded into play, and the
// restart from the beginning after a game over.
#pragma once

#include <cstddef>
#include <cstdint>

// The whole run state to the start of a new game, the census included.
void StartNewGame();
// After a game over: lives, the returning pickups, the treasure, score and
// the party's health start again; levels, joined members and progress stay.
// Sets stage 10 up inside the running game loop.
void RestartFromBeginning();
// What the restart does to the run state, without setting the room up: the
// game then begins at stage 10's door, off the stairs.
void RestartRunState();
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
// cancel sound); so is a slot in a room with no way out (stages 176 and
// 177, StageShutsThePartyIn). The values it loads are held to what play can
// produce (ReadSlotFileBytes), and the area links no door makes are
// forgotten. A game saved over its game over (no member up, no life left)
// goes on from the beginning as the game over would have (RestartRunState).
// The arrival is then settled against the room's terrain for the members in
// play (SettleLoadedArrival): on stairs only where their walk ends on the
// map, never inside solid cells. saveSlot stays the slot chosen on screen
// whatever the file's byte says.
bool LoadSlot();
// LoadSlot's work on a slot file image already read (size: its length).
bool LoadSlotImage(const uint8_t* bytes, size_t size);
