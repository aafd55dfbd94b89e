// Rooms of areas 157 to 175 (stages 1570 to 1750): spikes, springs, wind and
// the boss rooms of members 17 and 18.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure and one-per-stage pickups; the marked
// places take the room's enemies, blocks and stage objects.
#include "stages/rooms_1300_2202.h"

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "world/items.h"
#include "world/room.h"

void SetupStage1570() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1392, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1580() {
  SetRoomLimits(640, 1920, 0, 1581, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2180, 736, 160);
  PlaceTreasure(1, 13, 3090, 2256, 272);
  PlacePickup(2, 800, 160);
  PlacePickup(11, 864, 160);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1581() {
  ApplyBossRoomRule(17);
  SetRoomLimits(640, 640, 1580, 1582, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_VOSTA, .hitPoints = 4800, .yAccel = 0.4f};
  PlaceBoss(BOSS);
}

void SetupStage1582() {
  SetRoomLimits(640, 640, 1581, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1056, 368);
  PlaceTreasure(1, 13, 1000, 1120, 368);
  PlaceTreasure(2, 13, 1500, 1184, 368);
}

void SetupStage1590() {
  SetRoomLimits(640, 640, 0, 1591, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1080, 848, 400);
}

void SetupStage1591() {
  SetRoomLimits(640, 1920, 1590, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1904, 80);
  PlaceTreasure(1, 13, 1000, 1968, 80);
  PlaceTreasure(2, 13, 2222, 1376, 368);
  PlaceTreasure(3, 13, 1111, 1883, 431);
  PlacePickup(7, 1824, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1600() {
  SetRoomLimits(640, 1920, 0, 1601, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 160, 2272, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1601() {
  SetRoomLimits(640, 1920, 1600, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1904, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1610() {
  SetRoomLimits(640, 1920, 0, 0, 1611, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 2496, 256);
  PlaceTreasure(1, 14, 5000, 1749, 240);
  PlacePickup(7, 2496, 160);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1611() {
  SetRoomLimits(640, 1920, 0, 0, 0, 1610);
  BeginStage();
  PlaceTreasure(0, 12, 640, 1696, 240);
  PlaceTreasure(1, 14, 5880, 1472, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1620() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 6300, 1008, 272);
  PlaceTreasure(1, 12, 98, 2496, 176);
  PlacePickup(2, 768, 272);
  PlacePickup(11, 864, 272);
  PlacePickup(5, 672, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1630() {
  SetRoomLimits(640, 640, 0, 1631, 0, 0);
  BeginStage();
}

void SetupStage1631() {
  ApplyBossRoomRule(18);
  SetRoomLimits(640, 640, 1630, 1632, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_LENTRO, .hitPoints = 2800, .yAccel = 0.4f};
  PlaceBoss(BOSS);
}

void SetupStage1632() {
  SetRoomLimits(640, 1920, 1631, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 98, 1344, 288);
}

void SetupStage1640() {
  SetRoomLimits(0, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1120, 208);
  // The power-up floats where it is placed: no gravity, no drift.
  PlacePickup(16, 592, 80, -0.111f);
}

void SetupStage1650() {
  SetRoomLimits(0, 1920, 0, 1651, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1888, 240);
  PlaceTreasure(1, 13, 1010, 736, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1651() {
  SetRoomLimits(640, 2560, 1650, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3210, 1440, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1660() {
  SetRoomLimits(640, 640, 0, 1661, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1661() {
  SetRoomLimits(640, 2560, 1660, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1696, 368);
  PlaceTreasure(1, 12, 500, 2080, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1670() {
  SetRoomLimits(0, 2560, 0, 0, 1671, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1600, 368);
  PlaceTreasure(1, 12, 500, 1168, 208);
  PlaceTreasure(2, 12, 400, 1072, 208);
  PlaceTreasure(3, 12, 600, 976, 208);
  PlacePickup(5, 672, 272);
  PlacePickup(16, 880, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1671() {
  SetRoomLimits(0, 2560, 0, 0, 0, 1670);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 2240, 400);
  PlaceTreasure(1, 13, 3000, 1984, 400);
  PlaceTreasure(2, 13, 2000, 1360, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1680() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 704, 240);
  PlaceTreasure(1, 13, 1000, 1568, 240);
  PlaceTreasure(2, 12, 500, 2112, 240);
  PlaceTreasure(3, 12, 500, 2176, 240);
  PlacePickup(11, 1856, 240);
}

void SetupStage1690() {
  SetRoomLimits(0, 1920, 0, 1691, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 896, 240);
  PlaceTreasure(1, 13, 2000, 1184, 400);
  PlaceTreasure(2, 12, 300, 1696, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1691() {
  SetRoomLimits(640, 640, 1690, 1692, 0, 0);
  BeginStage();
}

void SetupStage1692() {
  SetRoomLimits(640, 2560, 1691, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5100, 1248, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1700() {
  SetRoomLimits(640, 2560, 1703, 0, 1701, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 928, 336);
  PlaceTreasure(1, 14, 5000, 704, 112);
  PlaceTreasure(2, 13, 1500, 1968, 368);
  PlaceTreasure(3, 13, 2500, 2224, 336);
  PlacePickup(7, 784, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1701() {
  SetRoomLimits(640, 2560, 1702, 0, 0, 1700);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 2240, 80);
  PlaceTreasure(1, 13, 3000, 1856, 208);
  PlaceTreasure(2, 12, 500, 1760, 208);
  PlacePickup(5, 1408, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1702() {
  SetRoomLimits(640, 640, 0, 1701, 0, 1703);
  BeginStage();
}

void SetupStage1703() {
  SetRoomLimits(640, 640, 0, 1700, 1702, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1710() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 928, 336);
  PlaceTreasure(1, 13, 1000, 1600, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1720() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 864, 304);
  PlaceTreasure(1, 13, 1000, 1056, 304);
  PlaceTreasure(2, 14, 5000, 800, 304);
  PlaceTreasure(3, 14, 5000, 1120, 304);
  PlacePickup(11, 1184, 240);
  PlacePickup(2, 736, 240);
}

void SetupStage1730() {
  SetRoomLimits(640, 640, 0, 1731, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 330, 1184, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1731() {
  SetRoomLimits(640, 640, 1730, 1732, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1732() {
  SetRoomLimits(640, 640, 1731, 1733, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1733() {
  SetRoomLimits(640, 2560, 1732, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 11700, 1664, 224);
  PlaceTreasure(1, 13, 1700, 832, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1740() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 51250, 848, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1750() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 736, 304);
  PlaceTreasure(1, 14, 10000, 1824, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}
