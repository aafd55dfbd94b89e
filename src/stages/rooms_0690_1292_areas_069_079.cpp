// Rooms of areas 69 to 79 (stages 690 to 792): limits, exits, darkness, boss-room flag,
// treasures and one-per-stage pickups, in the fixed order of a room set-up.
#include "stages/rooms_0690_1292.h"

#include "stages/room_setup.h"
#include "world/room.h"

void SetupStage0690() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1100, 1440, 304);
  PlaceTreasure(1, 12, 550, 2304, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0700() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 768, 208);
  PlaceTreasure(1, 14, 5000, 1200, 80);
  PlaceTreasure(2, 14, 10000, 1936, 336);
  // This room places nothing else.
}

void SetupStage0710() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1080, 960, 304);
  PlaceTreasure(1, 13, 1480, 1584, 304);
  PlaceTreasure(2, 13, 2180, 2288, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0720() {
  SetRoomLimits(0, 1920, 0, 721, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 800, 1408, 256);
  PlaceTreasure(1, 13, 1600, 1536, 160);
  PlaceTreasure(2, 13, 2400, 2032, 160);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0721() {
  SetRoomLimits(640, 2560, 720, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 900, 1008, 272);
  PlaceTreasure(1, 13, 1800, 1504, 144);
  PlaceTreasure(2, 13, 2700, 2528, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0730() {
  SetRoomLimits(640, 1920, 0, 0, 0, 731);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1600, 304);
  PlacePickup(5, 2272, 240);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0731() {
  SetRoomLimits(640, 1920, 0, 0, 730, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1920, 368);
  PlaceTreasure(1, 13, 2000, 1504, 176);
  PlaceTreasure(2, 13, 3000, 1088, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0740() {
  SetRoomLimits(640, 1920, 0, 743, 0, 741);
  BeginStage();
  PlaceTreasure(0, 12, 500, 2160, 304);
  PlaceTreasure(1, 13, 3000, 2256, 112);
  PlaceTreasure(2, 13, 1000, 768, 400);
  PlaceTreasure(3, 12, 500, 832, 400);
  PlacePickup(7, 1328, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0741() {
  SetRoomLimits(640, 2560, 0, 742, 740, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1210, 736, 80);
  PlaceTreasure(1, 12, 10, 3008, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0742() {
  SetRoomLimits(640, 640, 741, 0, 743, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1500, 864, 336);
  PlaceTreasure(1, 13, 1000, 1184, 48);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0743() {
  SetRoomLimits(640, 640, 740, 0, 0, 742);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1136, 368);
  PlaceTreasure(1, 13, 1000, 1184, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0750() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1280, 80);
  // Floats where it is placed: no gravity, no drift.
  PlacePickup(6, 1488, 64, -0.111f);
  // This room places nothing else.
}

void SetupStage0760() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 14, 5000, 832, 368);
  // This room places nothing else.
}

void SetupStage0770() {
  SetRoomLimits(640, 1920, 0, 771, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2000, 1152, 368);
  PlaceTreasure(1, 14, 5000, 1968, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0771() {
  SetRoomLimits(640, 1920, 770, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1600, 208);
  PlaceTreasure(1, 13, 3000, 1936, 240);
  PlacePickup(5, 1200, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0780() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 3000, 1536, 368);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0790() {
  SetRoomLimits(640, 1920, 0, 791, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 210, 1824, 304);
  PlacePickup(2, 992, 400);
  PlacePickup(11, 2176, 304);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0791() {
  ApplyBossRoomRule(20);
  SetRoomLimits(640, 640, 790, 792, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_QUESNA, .hitPoints = 4500};
  PlaceBoss(BOSS);
}

void SetupStage0792() {
  SetRoomLimits(640, 640, 791, 0, 0, 0);
  BeginStage();
  // This room places nothing else.
}
