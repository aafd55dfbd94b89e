// Rooms of areas 63 to 68: stages 630 to 680. No room of these areas is dark.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

void SetupStage0630() {
  SetRoomLimits(640, 640, 631, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 896, 352);
}

void SetupStage0631() {
  SetRoomLimits(640, 640, 0, 630, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0640() {
  SetRoomLimits(640, 640, 0, 641, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1184, 384);
}

void SetupStage0641() {
  SetRoomLimits(640, 1920, 640, 642, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1184, 352);
  PlacePickup(6, 896, 96);
  // Placements: enemies, blocks and stage objects of this room come here
  // (the big gunner only while player 1's x < 1120).
}

void SetupStage0642() {
  SetRoomLimits(640, 640, 641, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1010, 1152, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0650() {
  SetRoomLimits(0, 1920, 0, 651, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1800, 1376, 224);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0651() {
  SetRoomLimits(640, 2560, 650, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1600, 256);
  PlaceTreasure(1, 12, 150, 1664, 256);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0660() {
  SetRoomLimits(640, 1920, 0, 661, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1200, 1248, 352);
  PlaceTreasure(1, 12, 400, 2048, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0661() {
  SetRoomLimits(640, 640, 660, 662, 0, 0);
  BeginStage();
  PlacePickup(7, 940.8f, 76.8f);
  PlacePickup(16, 979.2f, 76.8f);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0662() {
  SetRoomLimits(640, 640, 661, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0670() {
  SetRoomLimits(0, 1920, 0, 671, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1664, 416);
  PlacePickup(2, 2336, 192);
  PlacePickup(11, 2400, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Boss room of member 6.
void SetupStage0671() {
  ApplyBossRoomRule(6);
  SetRoomLimits(640, 640, 670, 672, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_OMBRIT, .hitPoints = 4100, .yAccel = 0.4f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0672() {
  SetRoomLimits(640, 640, 671, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0680() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 0;
  PlaceTreasure(0, 14, 5000, 864, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}
