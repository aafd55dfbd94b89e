// Rooms of areas 53 to 62: stages 530 to 622. No boss room; the rooms of
// extra lives (550, 590) place every life under the stage's one extra-life
// flag, so taking one leaves the rest only until the room is set up again.
// Each handler keeps the fixed order of a set-up: limits and exits,
// BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

// Colour-switch room, entered and left through doors only.
void SetupStage0530() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 14, 5000, 720, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Colour-switch room, entered and left through doors only.
void SetupStage0540() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 2000, 1168, 368);
  PlaceTreasure(1, 14, 5100, 704, 112);
  PlacePickup(5, 1168, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Room of extra lives with a timed colour switch, entered and left through
// doors only.
void SetupStage0550() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 15, 300000, 960, 64);
  PlacePickup(5, 856, 399);
  PlacePickup(5, 879, 399);
  PlacePickup(5, 903, 398);
  PlacePickup(5, 927, 398);
  PlacePickup(5, 950, 398);
  PlacePickup(5, 974, 398);
  PlacePickup(5, 996, 398);
  PlacePickup(5, 1018, 398);
  PlacePickup(5, 1039, 398);
  PlacePickup(5, 1058, 399);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0560() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1120, 352);
  PlaceTreasure(1, 12, 350, 2784, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0570() {
  SetRoomLimits(0, 2560, 0, 571, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 150, 1312, 352);
  PlaceTreasure(1, 13, 2500, 2336, 96);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0571() {
  SetRoomLimits(640, 640, 570, 0, 572, 0);
  BeginStage();
  PlaceTreasure(0, 12, 250, 768, 352);
}

void SetupStage0572() {
  SetRoomLimits(640, 640, 0, 0, 0, 571);
  BeginStage();
  PlaceTreasure(0, 13, 1150, 1120, 288);
}

// Entered and left through doors only.
void SetupStage0580() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 5000, 1472, 336);
  PlaceTreasure(1, 14, 5000, 1936, 368);
  PlacePickup(16, 2528, 176);
  PlacePickup(2, 2192, 272);
  PlacePickup(11, 2320, 176);
}

// Room of extra lives with fire machines, springs and a timed block run,
// entered and left through doors only.
void SetupStage0590() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 15, 300000, 3040, 208);
  PlacePickup(5, 807, 336);
  PlacePickup(5, 816, 336);
  PlacePickup(5, 825, 336);
  PlacePickup(5, 833, 336);
  PlacePickup(5, 840, 336);
  for (int x = 873; x <= 928; x += 5) PlacePickup(5, static_cast<float>(x), 238);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Room of spiked balls, entered and left through doors only.
void SetupStage0600() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1750, 1024, 384);
  PlaceTreasure(1, 13, 2000, 1920, 416);
  PlaceTreasure(2, 13, 1110, 2816, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0610() {
  SetRoomLimits(640, 1920, 0, 611, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1952, 96);
  PlaceTreasure(1, 13, 1000, 1824, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0611() {
  SetRoomLimits(640, 1920, 610, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 1664, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0620() {
  SetRoomLimits(640, 640, 621, 622, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 864, 224);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0621() {
  SetRoomLimits(640, 1920, 0, 620, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1200, 1504, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0622() {
  SetRoomLimits(640, 1920, 620, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2200, 1664, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}
