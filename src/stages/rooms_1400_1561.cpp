// Rooms of areas 140 to 156 (stages 1400 to 1561): pendulums, launchers,
// fountains, moving-block fields and the boss room of member 12.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure and one-per-stage pickups; the marked
// places take the room's enemies, blocks and stage objects.
#include "enemy/spawn.h"
#include "stages/rooms_1300_2202.h"

#include "stages/room_setup.h"
#include "world/room.h"

void SetupStage1400() {
  SetRoomLimits(640, 1920, 0, 0, 1401, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1130, 1824, 240);
  PlaceTreasure(1, 14, 5000, 2432, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1401() {
  SetRoomLimits(640, 1920, 0, 0, 0, 1400);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1120, 368);
  PlaceTreasure(1, 13, 1500, 1680, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1410() {
  SetRoomLimits(640, 1920, 0, 1411, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 800, 240);
  PlaceTreasure(1, 13, 3000, 736, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1411() {
  SetRoomLimits(640, 2560, 1410, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3500, 1312, 368);
  PlaceTreasure(1, 13, 2345, 1968, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1420() {
  SetRoomLimits(640, 640, 0, 0, 1421, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 832, 400);
  PlaceTreasure(1, 13, 2000, 896, 400);
  PlaceTreasure(2, 13, 1000, 960, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1421() {
  SetRoomLimits(640, 640, 0, 0, 1422, 1420);
  BeginStage();
  PlaceTreasure(0, 12, 987, 832, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1422() {
  SetRoomLimits(640, 640, 0, 0, 0, 1421);
  BeginStage();
  PlaceTreasure(0, 13, 3210, 832, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1430() {
  SetRoomLimits(640, 1280, 0, 1431, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 832, 224);
  PlaceTreasure(1, 14, 5000, 736, 224);
  PlaceTreasure(2, 12, 500, 1488, 400);
  PlaceTreasure(3, 13, 2500, 1824, 144);
  PlacePickup(16, 736, 416);
  PlacePickup(5, 736, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1431() {
  SetRoomLimits(640, 1920, 1430, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2980, 1024, 400);
  PlaceTreasure(1, 13, 1980, 1472, 400);
  PlaceTreasure(2, 14, 5980, 2048, 16);
  PlaceTreasure(3, 12, 980, 1984, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1440() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 15, 50000, 1776, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1450() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2080, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1460() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 20000, 2432, 304);
  PlaceTreasure(1, 15, 50000, 752, 304);
  PlaceTreasure(2, 14, 10000, 1440, 304);
  PlaceTreasure(3, 13, 1000, 1888, 304);
  PlaceTreasure(4, 13, 2000, 1776, 304);
  PlaceTreasure(5, 13, 4000, 1664, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1470() {
  SetRoomLimits(640, 1920, 1471, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 944, 176);
  PlaceTreasure(1, 14, 5000, 1680, 272);
  PlaceTreasure(2, 14, 8000, 1968, 240);
  PlaceTreasure(3, 14, 16000, 2032, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1471() {
  SetRoomLimits(640, 640, 0, 1470, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 896, 256);
  PlaceTreasure(1, 14, 20000, 768, 224);
  PlaceTreasure(2, 14, 5000, 1152, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1480() {
  SetRoomLimits(640, 1920, 0, 1481, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 30000, 736, 112);
  PlacePickup(5, 832, 112);
  PlacePickup(2, 928, 160);
  PlacePickup(11, 1728, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1481() {
  ApplyBossRoomRule(12);
  SetRoomLimits(640, 640, 1480, 1482, 0, 0);
  BeginStage();
  // The boss, always at x 1088, with its pattern reset after it.
  constexpr EnemyValues BOSS = {.x = 1088.0f, .y = 345.6f, .kind = ENEMY_KIND_ZORP, .hitPoints = 4000,
    .maxYSpeed = 70.0f, .yAccel = 1.5f, .edgeRule = 3};
  PlaceBoss(BOSS);
  if (bossRoom == 1) ResetLastEnemyPattern();
}

void SetupStage1482() {
  SetRoomLimits(640, 640, 1481, 0, 0, 0);
  BeginStage();
  PlacePickup(9, 1216, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1490() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 736, 144);
  PlaceTreasure(1, 14, 10000, 2304, 176);
}

void SetupStage1500() {
  SetRoomLimits(640, 1920, 0, 1501, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2211, 1936, 192);
  PlaceTreasure(1, 13, 1122, 2176, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1501() {
  SetRoomLimits(640, 1280, 1500, 1502, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2134, 1440, 192);
  PlaceTreasure(1, 13, 1342, 1088, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1502() {
  SetRoomLimits(640, 640, 1501, 1503, 0, 0);
  BeginStage();
}

void SetupStage1503() {
  SetRoomLimits(640, 640, 1502, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2123, 768, 192);
  PlaceTreasure(1, 13, 1213, 1024, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1510() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 5000, 1776, 272);
  PlaceTreasure(1, 14, 5000, 1712, 272);
  PlacePickup(6, 1840, 272);
}

void SetupStage1520() {
  SetRoomLimits(640, 1920, 1521, 1522, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 740, 848, 368);
  PlaceTreasure(1, 13, 1430, 2368, 368);
  PlaceTreasure(2, 13, 1310, 2432, 192);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1521() {
  SetRoomLimits(640, 640, 0, 1520, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1056, 368);
  PlaceTreasure(1, 12, 100, 992, 368);
  PlaceTreasure(2, 13, 1000, 928, 368);
  PlaceTreasure(3, 13, 1000, 864, 368);
  PlacePickup(11, 768, 160);
  PlacePickup(2, 832, 160);
}

void SetupStage1522() {
  SetRoomLimits(640, 1280, 1520, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2345, 928, 192);
  PlaceTreasure(1, 14, 5432, 1600, 160);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1530() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 999, 864, 336);
  PlaceTreasure(1, 13, 1999, 1600, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1540() {
  SetRoomLimits(640, 1920, 0, 1541, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1510, 1760, 208);
  PlaceTreasure(1, 12, 580, 992, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1541() {
  SetRoomLimits(640, 1920, 1540, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2048, 1152, 400);
  PlaceTreasure(1, 13, 1536, 1760, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1550() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7000, 704, 272);
  PlaceTreasure(1, 13, 1010, 1632, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1560() {
  SetRoomLimits(0, 1920, 0, 1561, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1200, 768, 304);
  PlaceTreasure(1, 13, 1080, 1664, 208);
  PlaceTreasure(2, 13, 1920, 2080, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1561() {
  SetRoomLimits(640, 2560, 1560, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1024, 1104, 368);
  PlaceTreasure(1, 12, 768, 1824, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}
