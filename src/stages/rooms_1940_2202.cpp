// Rooms of areas 194 to 220 (stages 1940 to 2202): fire bars, fountains, spike
// halls and the boss rooms of members 23, 19 and 24.
// Each handler sets the room's limits, exits, darkness and boss flag, begins
// the room and places its treasure and one-per-stage pickups; the marked
// places take the room's enemies, blocks and stage objects.
#include "stages/rooms_1300_2202.h"

#include "stages/room_setup.h"
#include "world/room.h"

void SetupStage1940() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 12100, 672, 96);
  PlaceTreasure(1, 13, 1210, 1728, 368);
  PlaceTreasure(2, 13, 1210, 1920, 368);
  PlaceTreasure(3, 13, 1210, 1184, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1950() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 11011, 2288, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1960() {
  SetRoomLimits(640, 640, 0, 0, 1961, 0);
  BeginStage();
  PlacePickup(6, 704, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1961() {
  SetRoomLimits(0, 2560, 0, 0, 0, 1960);
  BeginStage();
  PlaceTreasure(0, 14, 15800, 960, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1970() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1824, 48);
  PlaceTreasure(1, 14, 10000, 2016, 48);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1980() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1568, 304);
  PlacePickup(2, 1344, 304);
  PlacePickup(11, 1792, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1990() {
  SetRoomLimits(640, 1920, 0, 1991, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1991() {
  ApplyBossRoomRule(23);
  SetRoomLimits(640, 640, 1990, 1992, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_SEMPRA, .hitPoints = 4800,
    .maxYSpeed = 30.0f};
  PlaceBoss(BOSS);
}

void SetupStage1992() {
  SetRoomLimits(640, 640, IsMemberJoined(23) ? 1991 : 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 1120, 368);
  PlaceTreasure(1, 14, 5000, 1184, 368);
}

void SetupStage2000() {
  SetRoomLimits(640, 640, 0, 2001, 0, 0);
  BeginStage();
}

void SetupStage2001() {
  ApplyBossRoomRule(23);
  SetRoomLimits(640, 640, 2000, 2002, 0, 0);
  BeginStage();
  // The boss, dropping in from above the view.
  constexpr EnemyValues BOSS = {.y = -32.0f, .kind = ENEMY_KIND_SEMPRA, .hitPoints = 7000, .ySpeed = 10.0f,
    .maxYSpeed = 30.0f, .yAccel = 0.2f};
  PlaceBoss(BOSS);
}

void SetupStage2002() {
  SetRoomLimits(640, 640, 2001, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1040, 304);
}

void SetupStage2010() {
  SetRoomLimits(0, 1920, 0, 2011, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 672, 176);
  PlaceTreasure(1, 14, 5000, 1776, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2011() {
  SetRoomLimits(640, 2560, 2010, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 896, 144);
  PlaceTreasure(1, 12, 200, 1056, 176);
  PlaceTreasure(2, 12, 400, 1216, 208);
  PlaceTreasure(3, 12, 800, 1376, 240);
  PlaceTreasure(4, 13, 1600, 1536, 272);
  PlaceTreasure(5, 13, 3200, 1696, 304);
  PlaceTreasure(6, 14, 6400, 1856, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2020() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 15000, 960, 304);
  PlaceTreasure(1, 14, 15000, 3008, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2030() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 32000, 1408, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2040() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 21012, 704, 240);
  PlacePickup(16, 704, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2050() {
  SetRoomLimits(640, 1920, 0, 0, 2052, 2051);
  BeginStage();
  PlaceTreasure(0, 14, 32123, 736, 400);
  PlaceTreasure(1, 12, 212, 800, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2051() {
  SetRoomLimits(640, 1920, 0, 0, 2050, 0);
  BeginStage();
  PlaceTreasure(0, 14, 12345, 1456, 432);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2052() {
  SetRoomLimits(640, 1920, 0, 0, 0, 2050);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2060() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1392, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2070() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 51000, 1984, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2080() {
  SetRoomLimits(640, 640, 0, 0, 2081, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10500, 1152, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2081() {
  SetRoomLimits(640, 640, 0, 0, 2082, 2080);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 752, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2082() {
  SetRoomLimits(640, 640, 0, 0, 0, 2081);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2090() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 21000, 1888, 400);
  PlaceTreasure(1, 14, 10500, 1472, 320);
  PlaceTreasure(2, 14, 5250, 1312, 224);
  PlacePickup(2, 1952, 400);
  PlacePickup(11, 2000, 400);
  PlacePickup(5, 2048, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2100() {
  SetRoomLimits(0, 1920, 0, 2101, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 54321, 1056, 80);
  PlacePickup(11, 2352, 368);
  PlacePickup(2, 2400, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2101() {
  ApplyBossRoomRule(19);
  SetRoomLimits(640, 640, 2100, 2102, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_BREL, .hitPoints = 4300, .maxYSpeed = 30.0f};
  PlaceBoss(BOSS);
}

void SetupStage2102() {
  SetRoomLimits(640, 640, 2101, 0, 0, 0);
  BeginStage();
}

void SetupStage2110() {
  SetRoomLimits(0, 1920, 0, 2111, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 22000, 1584, 304);
  PlaceTreasure(1, 13, 2200, 1936, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2111() {
  SetRoomLimits(640, 640, 2110, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2120() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 35000, 1952, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2130() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2112, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2140() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 1904, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2150() {
  SetRoomLimits(0, 1280, 0, 0, 0, 2151);
  BeginStage();
  PlaceTreasure(0, 14, 30000, 832, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2151() {
  SetRoomLimits(0, 1280, 0, 0, 2150, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2160() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 70000, 1824, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2170() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 15, 55555, 912, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2180() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 80000, 1888, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2190() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 100000, 928, 144);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage2200() {
  SetRoomLimits(640, 640, 0, 2201, 0, 0);
  BeginStage();
}

void SetupStage2201() {
  ApplyBossRoomRule(24);
  SetRoomLimits(640, 640, 2200, 2202, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_TIVOLK, .hitPoints = 5100,
    .maxYSpeed = 30.0f, .yAccel = 0.8f};
  PlaceBoss(BOSS);
}

void SetupStage2202() {
  SetRoomLimits(640, 640, 2201, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 864, 80);
}
