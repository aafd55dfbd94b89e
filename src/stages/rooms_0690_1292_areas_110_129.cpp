// Rooms of areas 110 to 129 (stages 1100 to 1292): limits, exits, darkness, boss-room flag,
// treasures and one-per-stage pickups, in the fixed order of a room set-up.
#include "stages/rooms_0690_1292.h"

#include "stages/room_setup.h"
#include "world/room.h"

void SetupStage1100() {
  SetRoomLimits(640, 2560, 0, 0, 1102, 1101);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 880, 144);
  PlaceTreasure(1, 12, 800, 976, 336);
  PlaceTreasure(2, 13, 2012, 1440, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1101() {
  SetRoomLimits(640, 640, 0, 0, 1100, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 896, 144);
  PlaceTreasure(1, 13, 1000, 960, 208);
  PlaceTreasure(2, 13, 2000, 1024, 272);
  PlaceTreasure(3, 14, 5000, 1088, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1102() {
  SetRoomLimits(640, 1920, 0, 0, 0, 1100);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1056, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1110() {
  SetRoomLimits(640, 640, 1111, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1110, 896, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1111() {
  SetRoomLimits(640, 640, 1112, 1110, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 10, 1104, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1112() {
  SetRoomLimits(640, 640, 0, 1111, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1120() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 15, 50000, 704, 240);
  PlaceTreasure(1, 14, 5000, 896, 304);
  // This room places nothing else.
}

void SetupStage1130() {
  SetRoomLimits(640, 1920, 0, 1131, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 1792, 112);
  PlacePickup(5, 736, 144);
  PlacePickup(2, 784, 144);
  PlacePickup(11, 1792, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1131() {
  ApplyBossRoomRule(7);
  SetRoomLimits(640, 640, 1130, 1132, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_FASK, .hitPoints = 4000, .maxYSpeed = 70.0f,
    .yAccel = 1.5f, .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage1132() {
  SetRoomLimits(640, 640, 1131, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1140() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 10000, 736, 144);
  PlacePickup(16, 1184, 144);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1150() {
  SetRoomLimits(640, 1280, 0, 1151, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2111, 816, 144);
  PlaceTreasure(1, 13, 1111, 1312, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1151() {
  SetRoomLimits(640, 1280, 1150, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 672, 144);
  PlaceTreasure(1, 14, 5000, 1216, 144);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1160() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 800, 400);
  PlaceTreasure(1, 15, 50000, 1760, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1170() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 2304, 208);
  PlaceTreasure(1, 14, 5000, 672, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1180() {
  SetRoomLimits(0, 1920, 0, 1181, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1280, 368);
  PlaceTreasure(1, 12, 500, 1360, 368);
  PlaceTreasure(2, 12, 500, 1440, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1181() {
  SetRoomLimits(640, 1920, 1180, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 1856, 176);
  PlaceTreasure(1, 14, 10000, 2496, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1190() {
  SetRoomLimits(640, 1920, 1191, 1192, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1520, 272);
  PlaceTreasure(1, 13, 1000, 1616, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1191() {
  SetRoomLimits(640, 1920, 0, 1190, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 880, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1192() {
  SetRoomLimits(640, 1920, 1190, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 2400, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1200() {
  SetRoomLimits(640, 1920, 0, 1201, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 320, 768, 368);
  PlaceTreasure(1, 12, 640, 1984, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1201() {
  SetRoomLimits(640, 1920, 1200, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2560, 1968, 368);
  PlaceTreasure(1, 13, 1280, 2144, 304);
  PlaceTreasure(2, 13, 1280, 1216, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1210() {
  SetRoomLimits(640, 1920, 1211, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 2272, 240);
  PlaceTreasure(1, 13, 1000, 1264, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1211() {
  SetRoomLimits(640, 1920, 0, 1210, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1888, 368);
  PlaceTreasure(1, 13, 2130, 992, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1220() {
  SetRoomLimits(640, 1920, 0, 1221, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 768, 208);
  PlaceTreasure(1, 13, 3000, 2016, 368);
  PlaceTreasure(2, 13, 3000, 2416, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1221() {
  SetRoomLimits(640, 1920, 1220, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2900, 1728, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1230() {
  SetRoomLimits(640, 1920, 1231, 0, 0, 0);
  BeginStage();
  PlacePickup(6, 1216, 32);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1231() {
  SetRoomLimits(640, 640, 0, 1230, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 864, 336);
  PlaceTreasure(1, 13, 1000, 800, 336);
  PlaceTreasure(2, 13, 2000, 736, 336);
  PlacePickup(11, 928, 336);
  PlacePickup(2, 992, 336);
  // This room places nothing else.
}

void SetupStage1240() {
  SetRoomLimits(0, 1920, 0, 1241, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1210, 768, 176);
  PlaceTreasure(1, 12, 255, 1776, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1241() {
  SetRoomLimits(640, 2560, 1240, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1550, 960, 272);
  PlaceTreasure(1, 13, 2550, 2400, 272);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1250() {
  SetRoomLimits(640, 640, 0, 0, 1251, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1216, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1251() {
  SetRoomLimits(640, 640, 0, 1252, 1253, 1250);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1168, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1252() {
  SetRoomLimits(640, 640, 1251, 0, 0, 0);
  BeginStage();
  PlacePickup(7, 1216, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1253() {
  SetRoomLimits(640, 640, 0, 0, 0, 1251);
  BeginStage();
  PlacePickup(5, 1216, 64);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1260() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 2000, 1312, 368);
  PlaceTreasure(1, 12, 111, 1712, 368);
  PlaceTreasure(2, 13, 1111, 2032, 368);
  PlacePickup(5, 2272, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1270() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 777, 1024, 400);
  PlaceTreasure(1, 12, 333, 2240, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1280() {
  SetRoomLimits(640, 2560, 0, 0, 1281, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 2096, 304);
  PlaceTreasure(1, 13, 1000, 2032, 224);
  PlaceTreasure(2, 13, 2000, 1568, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1281() {
  SetRoomLimits(640, 1920, 0, 0, 0, 1280);
  BeginStage();
  PlaceTreasure(0, 12, 970, 1472, 336);
  PlaceTreasure(1, 13, 3750, 1568, 336);
  PlaceTreasure(2, 14, 10000, 2400, 336);
  PlaceTreasure(3, 12, 830, 736, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1290() {
  SetRoomLimits(640, 1920, 0, 1291, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1360, 368);
  PlaceTreasure(1, 13, 3000, 1760, 336);
  PlacePickup(2, 1312, 368);
  PlacePickup(11, 2432, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1291() {
  ApplyBossRoomRule(9);
  SetRoomLimits(640, 640, 1290, 1292, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_HARVEO, .hitPoints = 4800, .yAccel = 0.3f};
  PlaceBoss(BOSS);
}

void SetupStage1292() {
  SetRoomLimits(640, 1280, 1291, 0, 0, 0);
  BeginStage();
  // This room places nothing else.
}
