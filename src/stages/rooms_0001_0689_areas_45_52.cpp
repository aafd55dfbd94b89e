// Rooms of areas 45 to 52: stages 450 to 520. Every room of these areas
// writes its darkness after BeginStage, 0 in the lit rooms.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

void SetupStage0450() {
  SetRoomLimits(640, 1280, 0, 451, 0, 453);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 500, 1216, 144);
  PlaceTreasure(1, 13, 1000, 1280, 144);
  PlaceTreasure(2, 14, 5000, 1344, 144);
  PlacePickup(6, 1472, 144);
  PlacePickup(2, 1408, 144);
  PlacePickup(5, 768, 144);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0451() {
  SetRoomLimits(640, 1920, 450, 0, 0, 452);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1000, 1056, 400);
  PlaceTreasure(1, 13, 2500, 1248, 400);
  PlaceTreasure(2, 13, 3500, 2464, 176);
  PlacePickup(2, 2400, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0452() {
  SetRoomLimits(640, 2560, 453, 0, 451, 0);
  BeginStage();
  darkRoom = 0;
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0453() {
  SetRoomLimits(0, 1920, 0, 452, 450, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 300, 2336, 368);
  PlaceTreasure(1, 13, 1440, 1408, 336);
  PlaceTreasure(2, 13, 2340, 1616, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0460() {
  SetRoomLimits(640, 640, 0, 461, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 3000, 704, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0461() {
  SetRoomLimits(640, 640, 460, 462, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 700, 896, 368);
  // Placements: enemies, blocks and stage objects of this room come here
  // (the guarded character, only while player 1's x < 864).
}

void SetupStage0462() {
  SetRoomLimits(640, 640, 461, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0470() {
  SetRoomLimits(0, 1920, 0, 471, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 200, 672, 368);
  PlaceTreasure(1, 12, 700, 1184, 368);
  PlaceTreasure(2, 13, 1100, 1488, 336);
  PlaceTreasure(3, 13, 1500, 2208, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0471() {
  SetRoomLimits(640, 640, 470, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 500, 1088, 432);
  PlaceTreasure(1, 13, 2500, 1088, 333);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0480() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 1111, 1120, 400);
  PlaceTreasure(1, 13, 2222, 1584, 400);
  PlaceTreasure(2, 12, 999, 2544, 400);
  PlaceTreasure(3, 14, 9999, 2304, 77);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0490() {
  SetRoomLimits(640, 640, 0, 0, 491, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 2000, 1152, 144);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0491() {
  SetRoomLimits(640, 640, 0, 0, 492, 490);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 2000, 704, 368);
  PlaceTreasure(1, 13, 2000, 1216, 112);
  PlaceTreasure(2, 12, 200, 1152, 112);
  PlacePickup(5, 1232, 368);
  PlacePickup(2, 1184, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0492() {
  SetRoomLimits(0, 1920, 0, 0, 0, 491);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 12, 100, 944, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0500() {
  SetRoomLimits(640, 1920, 0, 501, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1500, 1376, 400);
  PlaceTreasure(1, 13, 2400, 2208, 400);
  PlaceTreasure(2, 12, 680, 1472, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0501() {
  SetRoomLimits(640, 1920, 500, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1000, 1088, 176);
  PlaceTreasure(1, 13, 2000, 928, 400);
  PlaceTreasure(2, 13, 2000, 1408, 400);
  PlaceTreasure(3, 13, 2100, 2272, 400);
  PlaceTreasure(4, 13, 1100, 2112, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0510() {
  SetRoomLimits(640, 1920, 0, 511, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 14, 5000, 736, 304);
  PlaceTreasure(1, 13, 3000, 1472, 32);
  PlaceTreasure(2, 13, 1000, 1808, 224);
  PlacePickup(2, 784, 304);
  PlacePickup(11, 1520, 32);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0511() {
  SetRoomLimits(640, 1920, 510, 512, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1200, 2336, 336);
  PlacePickup(2, 2208, 208);
  PlacePickup(11, 2272, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Boss room of member 14.
void SetupStage0512() {
  ApplyBossRoomRule(14);
  SetRoomLimits(640, 640, 511, 513, 0, 0);
  BeginStage();
  darkRoom = 0;
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_FALBO, .hitPoints = 4500};
  PlaceBoss(BOSS);
}

void SetupStage0513() {
  SetRoomLimits(640, 640, 512, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
}

// Entered and left through doors only.
void SetupStage0520() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 13, 1000, 2512, 336);
  PlaceTreasure(1, 13, 1600, 2016, 432);
  // Placements: enemies, blocks and stage objects of this room come here.
}
