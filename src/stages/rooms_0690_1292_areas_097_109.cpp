// Rooms of areas 97 to 109 (stages 970 to 1092): limits, exits, darkness, boss-room flag,
// treasures and one-per-stage pickups, in the fixed order of a room set-up.
#include "stages/rooms_0690_1292.h"

#include "common/run_values.h"
#include "stages/room_setup.h"
#include "world/room.h"

void SetupStage0970() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 52000, 1325, 422);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0980() {
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 72000, 768, 240);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(16, 3168, 64, -0.111f);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0990() {
  SetRoomLimits(640, 2560, 991, 991, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0991() {
  SetRoomLimits(640, 2560, 990, 990, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 100000, 2080, 336);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1000() {
  SetRoomLimits(640, 640, 0, 1001, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 100000, 736, 368);
  PlacePickup(5, 1232, 368);
  PlacePickup(2, 816, 272);
  PlacePickup(11, 1136, 272);
  // This room places nothing else.
}

void SetupStage1001() {
  ApplyBossRoomRule(13);
  SetRoomLimits(640, 640, 1000, 1002, 0, 0);
  BeginStage();
  // The boss: further up and stronger while the variant flag is set.
  constexpr EnemyValues BOSS = {.kind = ENEMY_KIND_DWESKA, .maxYSpeed = 30.0f, .yAccel = 0.3f};
  constexpr EnemyValues VARIANT = {.y = 153.6f, .hitPoints = 6400};
  constexpr EnemyValues PLAIN = {.y = 345.6f, .hitPoints = 5800};
  PlaceBoss(Over(BOSS, bossVariantFlag != 0 ? VARIANT : PLAIN));
}

void SetupStage1002() {
  SetRoomLimits(640, 640, IsMemberJoined(13) ? 1001 : 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 150000, 896, 304);
  PlaceTreasure(1, 15, 300000, 960, 240);
  // This room places nothing else.
}

void SetupStage1010() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 880, 400);
  PlaceTreasure(1, 15, 50000, 2816, 304);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(8, 1920, 144, -0.111f);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1020() {
  SetRoomLimits(640, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 864, 144);
  PlaceTreasure(1, 14, 5000, 2320, 240);
  PlacePickup(9, 2992, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1030() {
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 15, 50000, 2944, 112);
  PlacePickup(16, 3136, 112);
  PlacePickup(5, 784, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1040() {
  SetRoomLimits(0, 3200, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 10000, 672, 240);
  PlaceTreasure(1, 14, 10000, 928, 240);
  PlaceTreasure(2, 15, 50000, 3024, 112);
  PlacePickup(2, 3088, 176);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1050() {
  SetRoomLimits(640, 1920, 0, 1051, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1051() {
  SetRoomLimits(640, 1920, 1050, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1536, 304);
  PlaceTreasure(1, 13, 1500, 1120, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1060() {
  SetRoomLimits(640, 640, 0, 1061, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 992, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1061() {
  SetRoomLimits(640, 640, 1060, 0, 1062, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1111, 832, 368);
  PlaceTreasure(1, 12, 111, 1040, 400);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1062() {
  SetRoomLimits(640, 640, 0, 1063, 0, 1061);
  BeginStage();
  PlaceTreasure(0, 12, 315, 704, 400);
  PlacePickup(6, 944, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1063() {
  SetRoomLimits(640, 640, 1062, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1070() {
  SetRoomLimits(640, 1920, 0, 1071, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 928, 144);
  PlaceTreasure(1, 13, 2000, 1264, 176);
  PlaceTreasure(2, 14, 5000, 2112, 144);
  PlacePickup(8, 1184, 48);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1071() {
  SetRoomLimits(640, 2560, 1070, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1504, 400);
  PlaceTreasure(1, 12, 600, 1184, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1080() {
  SetRoomLimits(0, 1280, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 14, 5100, 784, 304);
  PlacePickup(7, 1264, 400);
  // This room places nothing else.
}

void SetupStage1090() {
  SetRoomLimits(640, 640, 0, 1091, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 200, 1200, 400);
  PlaceTreasure(1, 12, 500, 1136, 400);
  PlaceTreasure(2, 12, 800, 1072, 400);
  PlaceTreasure(3, 13, 1500, 1008, 400);
  // This room places nothing else.
}

void SetupStage1091() {
  SetRoomLimits(640, 640, 1090, 1092, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage1092() {
  SetRoomLimits(640, 640, 1091, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}
