// Rooms of areas 28 to 34: stages 280 to 342.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

void SetupStage0280() {
  SetRoomLimits(0, 1920, 0, 0, 281, 0);
  BeginStage();
  PlaceTreasure(0, 12, 105, 672, 256);
  PlaceTreasure(1, 12, 210, 2368, 320);
  PlaceTreasure(2, 13, 1050, 2464, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0281() {
  SetRoomLimits(0, 1920, 0, 282, 0, 280);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1056, 96);
  PlaceTreasure(1, 12, 500, 1216, 352);
  PlaceTreasure(2, 12, 15, 2144, 384);
  PlacePickup(7, 928, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0282() {
  SetRoomLimits(640, 2560, 281, 0, 0, 283);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1280, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0283() {
  SetRoomLimits(640, 2560, 0, 0, 282, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 736, 256);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0290() {
  SetRoomLimits(0, 1920, 0, 292, 291, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 960, 128);
  PlaceTreasure(1, 13, 1000, 1600, 128);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0291() {
  SetRoomLimits(0, 1920, 0, 0, 0, 290);
  BeginStage();
  PlaceTreasure(0, 12, 182, 1600, 352);
  PlaceTreasure(1, 13, 1210, 2432, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// This room makes its pickup before its treasures.
void SetupStage0292() {
  SetRoomLimits(640, 1920, 290, 293, 0, 0);
  BeginStage();
  PlacePickup(5, 752, 128);
  PlaceTreasure(0, 12, 380, 1664, 416);
  PlaceTreasure(1, 13, 1720, 1824, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// The gap portal of stage 420 also leads here.
void SetupStage0293() {
  SetRoomLimits(640, 2560, 292, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 32, 2176, 137.6f);
  PlaceTreasure(1, 12, 42, 2240, 137.6f);
  PlaceTreasure(2, 12, 31, 2304, 137.6f);
  PlaceTreasure(3, 13, 2000, 2544, 256);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0300() {
  SetRoomLimits(640, 1920, 0, 301, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 330, 1024, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Boss room of member 4.
void SetupStage0301() {
  ApplyBossRoomRule(4);
  SetRoomLimits(640, 640, 300, 302, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_DORVAN, .hitPoints = 5100, .edgeRule = 0,
    .stunRule = 10};
  PlaceBoss(BOSS);
}

void SetupStage0302() {
  SetRoomLimits(640, 640, 301, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0310() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1568, 64);
  PlaceTreasure(1, 14, 5080, 1056, 160);
  PlacePickup(6, 1312, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0320() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1600, 352);
  PlaceTreasure(1, 13, 1000, 2496, 160);
  PlaceTreasure(2, 14, 5000, 2144, 384);
  PlacePickup(7, 2208, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0330() {
  SetRoomLimits(640, 1920, 0, 0, 331, 0);
  BeginStage();
  PlaceTreasure(0, 12, 514, 1280, 128);
  PlaceTreasure(1, 12, 314, 2304, 384);
  PlaceTreasure(2, 12, 210, 1120, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0331() {
  SetRoomLimits(640, 1920, 0, 0, 0, 330);
  BeginStage();
  PlaceTreasure(0, 13, 1050, 2464, 352);
  PlaceTreasure(1, 13, 1100, 736, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0340() {
  SetRoomLimits(640, 1920, 0, 0, 0, 341);
  BeginStage();
  PlaceTreasure(0, 13, 1210, 1504, 128);
  PlaceTreasure(1, 12, 60, 2080, 224);
  PlacePickup(16, 1760, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0341() {
  SetRoomLimits(640, 1920, 0, 342, 340, 0);
  BeginStage();
  PlaceTreasure(0, 12, 290, 832, 160);
  PlaceTreasure(1, 13, 1000, 928, 256);
  PlaceTreasure(2, 12, 190, 2080, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0342() {
  SetRoomLimits(640, 3200, 341, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 700, 1184, 384);
  PlaceTreasure(1, 13, 1300, 1696, 416);
  PlaceTreasure(2, 13, 2000, 2944, 192);
  PlacePickup(6, 2432, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}
