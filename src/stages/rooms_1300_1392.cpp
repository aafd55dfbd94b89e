// Rooms of areas 130 to 139 (stages 1300 to 1392): the spring rooms and the
// boss rooms of members 15 and 16.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure and one-per-stage pickups; the marked
// places take the room's enemies, blocks and stage objects.
#include "stages/rooms_1300_2202.h"

#include "stages/room_setup.h"
#include "world/room.h"

void SetupStage1300() {
  SetRoomLimits(640, 1920, 0, 1301, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1100, 1760, 176);
  PlaceTreasure(1, 13, 2200, 2016, 208);
  PlaceTreasure(2, 12, 110, 1072, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1301() {
  SetRoomLimits(640, 1920, 1300, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 330, 1056, 304);
  PlaceTreasure(1, 13, 1330, 1552, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1310() {
  SetRoomLimits(640, 640, 0, 0, 0, 1311);
  BeginStage();
  PlaceTreasure(0, 12, 1, 960, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1311() {
  SetRoomLimits(640, 1920, 0, 1312, 1310, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1999, 704, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1312() {
  SetRoomLimits(640, 640, 1311, 1313, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1313() {
  SetRoomLimits(640, 640, 1312, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 15000, 1152, 48);
  PlacePickup(5, 1216, 48);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1320() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 30000, 1072, 400);
  PlaceTreasure(1, 13, 1000, 832, 400);
  PlaceTreasure(2, 13, 1248, 1216, 208);
  PlaceTreasure(3, 13, 2481, 1152, 208);
  PlacePickup(16, 944, 400);
  PlacePickup(11, 1088, 208);
  PlacePickup(2, 1024, 208);
}

void SetupStage1330() {
  SetRoomLimits(640, 1920, 0, 1331, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2980, 704, 176);
  PlaceTreasure(1, 13, 3980, 2464, 112);
  PlacePickup(11, 2512, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1331() {
  SetRoomLimits(640, 640, 1330, 1332, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1332() {
  SetRoomLimits(640, 2560, 1331, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1340() {
  SetRoomLimits(0, 1920, 0, 1341, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3150, 1408, 144);
  PlacePickup(11, 2320, 304);
  PlacePickup(2, 2272, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1341() {
  SetRoomLimits(640, 2560, 1340, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3330, 1408, 240);
  PlacePickup(2, 1840, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1350() {
  SetRoomLimits(640, 640, 0, 1351, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1118, 1072, 176);
  PlaceTreasure(1, 14, 5888, 736, 400);
  PlacePickup(11, 784, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1351() {
  ApplyBossRoomRule(15);
  SetRoomLimits(640, 640, 1350, 1352, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_NURO, .hitPoints = 4000, .yAccel = 0.4f};
  PlaceBoss(BOSS);
}

void SetupStage1352() {
  SetRoomLimits(640, 640, 1351, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1216, 48);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1360() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 200, 1376, 80);
  PlaceTreasure(1, 12, 400, 1312, 80);
  PlaceTreasure(2, 12, 800, 1248, 80);
  PlaceTreasure(3, 13, 1600, 1216, 384);
  PlaceTreasure(4, 13, 3200, 1792, 368);
  PlaceTreasure(5, 12, 100, 2048, 112);
  PlacePickup(6, 1152, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1370() {
  SetRoomLimits(640, 1920, 0, 1371, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 800, 304);
  PlaceTreasure(1, 13, 1000, 864, 304);
  PlaceTreasure(2, 13, 1170, 1920, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1371() {
  SetRoomLimits(640, 2560, 1370, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 2112, 144);
  PlaceTreasure(1, 14, 6000, 2176, 144);
  PlaceTreasure(2, 13, 3000, 1888, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1380() {
  SetRoomLimits(640, 640, 0, 0, 1381, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 704, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1381() {
  SetRoomLimits(640, 640, 1382, 0, 0, 1380);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1382() {
  SetRoomLimits(640, 640, 0, 1381, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 6400, 768, 112);
  PlacePickup(5, 704, 112);
}

void SetupStage1390() {
  SetRoomLimits(640, 1920, 0, 1391, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7000, 1408, 400);
  PlacePickup(11, 1024, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1391() {
  ApplyBossRoomRule(16);
  SetRoomLimits(640, 640, 1390, 1392, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_PIRLAX, .hitPoints = 4000, .yAccel = 0.4f};
  PlaceBoss(BOSS);
}

void SetupStage1392() {
  SetRoomLimits(640, 1280, 1391, 0, 0, 0);
  BeginStage();
}
