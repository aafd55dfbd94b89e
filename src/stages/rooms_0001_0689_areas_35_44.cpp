// Rooms of areas 35 to 44: stages 350 to 440.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

// Entered and left through doors only.
void SetupStage0350() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 105, 1664, 160);
  PlaceTreasure(1, 13, 1470, 2432, 224);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0360() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 320, 1792, 288);
  PlaceTreasure(1, 12, 768, 2080, 160);
  PlaceTreasure(2, 13, 1024, 1344, 288);
  PlaceTreasure(3, 13, 1280, 1696, 416);
  PlaceTreasure(4, 13, 1920, 736, 416);
  PlaceTreasure(5, 12, 640, 800, 160);
  PlaceTreasure(6, 14, 5120, 2464, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0370() {
  SetRoomLimits(640, 1280, 0, 371, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2100, 1056, 224);
  PlacePickup(7, 1088, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0371() {
  SetRoomLimits(640, 640, 370, 372, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0372() {
  SetRoomLimits(640, 640, 371, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here
  // (the character trio, only while player 1's x < 960).
}

void SetupStage0380() {
  SetRoomLimits(640, 1920, 0, 381, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 1650, 736, 384);
  PlaceTreasure(1, 12, 5, 1248, 320);
  PlaceTreasure(2, 12, 558, 1696, 256);
  PlaceTreasure(3, 12, 322, 1984, 256);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0381() {
  SetRoomLimits(640, 2560, 380, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 3, 1280, 352);
  PlaceTreasure(1, 12, 515, 2496, 352);
  PlaceTreasure(2, 12, 330, 2048, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0390() {
  SetRoomLimits(640, 1920, 0, 391, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1255, 1280, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0391() {
  SetRoomLimits(640, 1920, 390, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1856, 64);
  PlaceTreasure(1, 13, 1000, 800, 96);
  PlacePickup(9, 1440, 48);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// This room makes its pickup before its treasure.
void SetupStage0400() {
  SetRoomLimits(640, 1920, 0, 401, 0, 0);
  BeginStage();
  PlacePickup(5, 704, 128);
  PlaceTreasure(0, 13, 1080, 1024, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Boss room of member 5.
void SetupStage0401() {
  ApplyBossRoomRule(5);
  SetRoomLimits(640, 640, 400, 402, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 377.6f, .kind = ENEMY_KIND_SKELO, .hitPoints = 2500, .yAccel = 0.25f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0402() {
  SetRoomLimits(640, 640, 401, 0, 0, 0);
  BeginStage();
}

// Entered and left through doors only.
void SetupStage0410() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1088, 320);
}

// Entered and left through doors only.
void SetupStage0420() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here
  // (the gap portal, only while member 13 has not joined).
}

void SetupStage0430() {
  SetRoomLimits(0, 1920, 0, 431, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1000, 672, 336);
  PlaceTreasure(1, 13, 1110, 2016, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0431() {
  SetRoomLimits(640, 2560, 430, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 500, 1072, 400);
  PlaceTreasure(1, 12, 500, 1216, 400);
  PlaceTreasure(2, 13, 1500, 1616, 432);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0440() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 5000, 1456, 368);
}
