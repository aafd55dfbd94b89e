// Rooms of areas 176 to 193 (stages 1760 to 1931): member-21 blocks, timed
// runs, fire rooms and the boss rooms of members 21 and 22.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure and one-per-stage pickups; the marked
// places take the room's enemies, blocks and stage objects.
#include "stages/rooms_1300_2202.h"

#include "save/run_state.h"
#include "stages/room_setup.h"
#include "world/items.h"
#include "world/room.h"

void SetupStage1760() {
  SetRoomLimits(640, 640, 0, 0, 1761, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 704, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1761() {
  SetRoomLimits(640, 1920, 0, 1762, 0, 1760);
  BeginStage();
  PlacePickup(2, 736, 400);
  PlacePickup(11, 1632, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1762() {
  ApplyBossRoomRule(21);
  SetRoomLimits(640, 640, 1761, 1763, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_ULM, .hitPoints = 4500, .maxYSpeed = 30.0f,
    .yAccel = 0.7f};
  PlaceBoss(BOSS);
}

void SetupStage1763() {
  SetRoomLimits(640, 1920, 1762, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1225, 864, 368);
  PlaceTreasure(1, 14, 5000, 1824, 96);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1770() {
  SetRoomLimits(640, 640, 1771, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 704, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1771() {
  SetRoomLimits(640, 640, 1772, 1770, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1772() {
  SetRoomLimits(640, 640, 0, 1771, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 800, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1780() {
  SetRoomLimits(640, 640, 0, 1781, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5510, 816, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1781() {
  SetRoomLimits(640, 2560, 1780, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 704, 112);
  // The hit-point pickup floats where it is placed: no gravity, no drift.
  PlacePickup(6, 1504, 48, -0.111f);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1790() {
  SetRoomLimits(0, 1920, 0, 1791, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1664, 368);
  PlaceTreasure(1, 13, 1000, 2032, 336);
  PlaceTreasure(2, 13, 1500, 2304, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1791() {
  SetRoomLimits(640, 1280, 1790, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1216, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1800() {
  SetRoomLimits(640, 1920, 0, 1801, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3210, 1728, 368);
  PlaceTreasure(1, 13, 1234, 2304, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1801() {
  SetRoomLimits(640, 640, 1800, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1810() {
  SetRoomLimits(640, 640, 0, 0, 1811, 0);
  BeginStage();
  PlaceTreasure(0, 12, 115, 1120, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1811() {
  SetRoomLimits(640, 1920, 0, 1812, 0, 1810);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1344, 368);
  PlaceTreasure(1, 13, 1500, 1568, 368);
  PlaceTreasure(2, 14, 5000, 2400, 368);
  PlaceTreasure(3, 13, 1500, 2464, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1812() {
  SetRoomLimits(640, 640, 1811, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 11111, 1184, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1820() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1376, 176);
  PlaceTreasure(1, 13, 3939, 1616, 368);
  PlacePickup(7, 1568, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1830() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1067, 272);
  PlacePickup(7, 704, 80);
}

void SetupStage1840() {
  SetRoomLimits(640, 1920, 0, 1841, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 800, 736, 272);
  PlaceTreasure(1, 13, 1600, 1248, 240);
  PlaceTreasure(2, 13, 3200, 1600, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1841() {
  SetRoomLimits(640, 1920, 1840, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1072, 272);
  PlaceTreasure(1, 14, 5000, 2176, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1850() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 2240, 336);
  PlaceTreasure(1, 13, 1000, 2368, 336);
  PlaceTreasure(2, 13, 4000, 2112, 336);
  PlaceTreasure(3, 14, 8000, 1984, 336);
  PlaceTreasure(4, 12, 500, 1536, 368);
  PlaceTreasure(5, 13, 1000, 2384, 176);
  PlaceTreasure(6, 12, 500, 736, 176);
  PlacePickup(5, 2176, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1860() {
  SetRoomLimits(640, 640, 0, 1861, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1008, 336);
  PlaceTreasure(1, 12, 300, 880, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1861() {
  SetRoomLimits(640, 640, 1860, 1862, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1862() {
  SetRoomLimits(640, 640, 1861, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1200, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1870() {
  SetRoomLimits(0, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7200, 1376, 304);
  PlaceTreasure(1, 12, 270, 1984, 48);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1880() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3115, 864, 176);
  PlaceTreasure(1, 14, 5215, 2496, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1890() {
  SetRoomLimits(640, 1920, 0, 1891, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1152, 80);
  PlaceTreasure(1, 14, 5000, 1088, 80);
  PlacePickup(7, 1216, 80);
  PlacePickup(2, 1472, 368);
  PlacePickup(11, 1536, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1891() {
  ApplyBossRoomRule(22);
  SetRoomLimits(640, 640, 1890, 1892, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_DIRKO, .hitPoints = 4300, .maxYSpeed = 30.0f};
  PlaceBoss(BOSS);
}

void SetupStage1892() {
  SetRoomLimits(640, 1920, 1891, 0, 0, 0);
  BeginStage();
}

void SetupStage1900() {
  SetRoomLimits(640, 1920, 0, 1901, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1120, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1901() {
  SetRoomLimits(640, 1920, 1900, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1910() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1168, 336);
  PlaceTreasure(1, 14, 15000, 704, 144);
  PlacePickup(7, 1168, 80);
  PlacePickup(2, 752, 144);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1920() {
  SetRoomLimits(0, 1920, 0, 1921, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1920, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1921() {
  SetRoomLimits(640, 1920, 1920, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1680, 272);
  PlaceTreasure(1, 13, 1280, 2400, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1930() {
  SetRoomLimits(640, 1920, 0, 1931, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1984, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1931() {
  SetRoomLimits(640, 1920, 1930, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 7715, 1280, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}
