// Rooms of areas 80 to 96 (stages 800 to 960): limits, exits, darkness, boss-room flag,
// treasures and one-per-stage pickups, in the fixed order of a room set-up.
#include "stages/rooms_0690_1292.h"

#include "stages/room_setup.h"
#include "world/room.h"

void SetupStage0800() {
  SetRoomLimits(640, 1920, 0, 0, 801, 0);
  BeginStage();
  PlaceTreasure(0, 12, 120, 1920, 304);
  PlaceTreasure(1, 13, 1200, 880, 400);
  PlaceTreasure(2, 14, 5000, 1040, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0801() {
  SetRoomLimits(640, 1920, 0, 0, 0, 800);
  BeginStage();
  PlaceTreasure(0, 12, 500, 912, 304);
  PlaceTreasure(1, 13, 3000, 1104, 144);
  PlaceTreasure(2, 13, 1000, 1488, 400);
  PlaceTreasure(3, 13, 2000, 1680, 48);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(16, 832, 96, -0.111f);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0810() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2100, 1360, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0820() {
  SetRoomLimits(0, 1920, 0, 821, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1700, 2000, 288);
  PlaceTreasure(1, 14, 5800, 928, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0821() {
  SetRoomLimits(640, 2560, 820, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 880, 320);
  PlaceTreasure(1, 13, 2500, 944, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0830() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 2400, 304);
  PlaceTreasure(1, 12, 5, 1488, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0840() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 300000, 2752, 336);
  PlacePickup(5, 1049, 334);
  PlacePickup(5, 1052, 333);
  PlacePickup(5, 1055, 333);
  PlacePickup(5, 1058, 333);
  PlacePickup(5, 1061, 333);
  PlacePickup(5, 1064, 334);
  PlacePickup(5, 1067, 334);
  PlacePickup(5, 1069, 334);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0850() {
  SetRoomLimits(640, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1120, 304);
  PlaceTreasure(1, 13, 1000, 2048, 304);
  PlaceTreasure(2, 13, 2433, 2816, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0860() {
  SetRoomLimits(640, 2560, 0, 0, 0, 861);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1616, 272);
  PlaceTreasure(1, 13, 3000, 2464, 208);
  PlacePickup(11, 2304, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0861() {
  SetRoomLimits(640, 2560, 0, 0, 860, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2222, 848, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0870() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 777, 1024, 336);
  PlacePickup(6, 2352, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0880() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 15, 50000, 704, 272);
  PlacePickup(6, 912, 144);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0890() {
  SetRoomLimits(0, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 3000, 784, 144);
  PlaceTreasure(1, 14, 5000, 1360, 208);
  PlaceTreasure(2, 14, 7000, 1712, 400);
  PlaceTreasure(3, 14, 10000, 2192, 144);
  PlaceTreasure(4, 15, 50000, 2384, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0900() {
  SetRoomLimits(640, 1280, 901, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2100, 1520, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0901() {
  SetRoomLimits(640, 640, 902, 900, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0902() {
  SetRoomLimits(640, 640, 0, 901, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3400, 992, 304);
  // This room places nothing else.
}

void SetupStage0910() {
  SetRoomLimits(640, 640, 0, 911, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 10, 1136, 336);
  PlaceTreasure(1, 12, 30, 1200, 336);
  PlacePickup(11, 1056, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0911() {
  SetRoomLimits(640, 1920, 910, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 700, 1072, 64);
  PlaceTreasure(1, 13, 3500, 1392, 16);
  PlaceTreasure(2, 14, 5600, 1600, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0920() {
  SetRoomLimits(0, 1920, 0, 921, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 1088, 368);
  PlacePickup(2, 832, 240);
  PlacePickup(11, 960, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0921() {
  ApplyBossRoomRule(8);
  SetRoomLimits(640, 640, 920, 922, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 313.6f, .kind = ENEMY_KIND_PRISK, .hitPoints = 4600};
  PlaceBoss(BOSS);
}

void SetupStage0922() {
  SetRoomLimits(640, 1280, 921, 0, 0, 0);
  BeginStage();
  // This room places nothing else.
}

void SetupStage0930() {
  SetRoomLimits(0, 1920, 0, 931, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 688, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0931() {
  SetRoomLimits(640, 2560, 930, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0940() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2944, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0950() {
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1248, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0960() {
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 60000, 2016, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}
