// Rooms of areas 0 to 15: stage 1 (the power-up room) and stages 10 to 150.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "stages/room_setup.h"
#include "stages/room_values.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

namespace {

// The enemies' motion profiles: walkers, rollers, two kinds of flier and the
// swoopers; a line names what differs.
constexpr EnemyValues G = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 1};
constexpr EnemyValues R = {.animDivisor = 8, .solid = 1, .maxXSpeed = 120, .maxYSpeed = 11, .yAccel = 0.4f,
                           .edgeRule = 3};
constexpr EnemyValues F1 = {.animDivisor = 6, .xSpeed = 3, .maxXSpeed = 11, .maxYSpeed = 11, .waveAmplitudeY = 1,
                            .wavePhaseSpeed = 0.04f, .wavePhaseStart = 1, .waveMode = 50, .edgeRule = 1};
constexpr EnemyValues F2 = {.animDivisor = 6, .maxXSpeed = 111.1f, .maxYSpeed = 11, .waveMode = 50,
                            .edgeRule = 1};
constexpr EnemyValues S = {.animDivisor = 8, .xSpeed = 3, .ySpeed = 1, .maxXSpeed = 60, .maxYSpeed = 100};

}  // namespace

// Six power-ups in a row that share the stage's one power-up flag. No exit or
// door leads here; its exits are those of stage 10.
void SetupStage0001() {
  SetRoomLimits(640, 1280, 12, 11, 0, 0);
  BeginStage();
  PlacePickup(16, 800, 320);
  PlacePickup(16, 864, 320);
  PlacePickup(16, 928, 320);
  PlacePickup(16, 992, 320);
  PlacePickup(16, 1056, 320);
  PlacePickup(16, 1120, 320);
}

// A new game starts here; the room holds nothing.
void SetupStage0010() {
  SetRoomLimits(640, 1280, 12, 11, 0, 0);
  BeginStage();
}

void SetupStage0011() {
  SetRoomLimits(640, 2560, 10, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1312, 320);
  PlaceTreasure(1, 12, 200, 2528, 320);
  if (difficulty <= 1) {
    PlaceEnemy(G, {.x = 1152, .y = 304, .kind = 4, .aiClass = 2, .hitPoints = 70, .xSpeed = 2});
  } else {
    PlaceEnemy(G, {.x = 1152, .y = 304, .kind = 4, .variant = 1, .aiClass = 12, .hitPoints = 200, .xSpeed = 2,
                   .maxXSpeed = 80, .maxYSpeed = 120});
  }
  if (difficulty == 0) {
    PlaceEnemy(G, {.x = 1216, .y = 272, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 100});
  } else if (difficulty == 1) {
    PlaceEnemy(G, {.x = 1216, .y = 272, .kind = 4, .variant = 1, .aiClass = 9, .hitPoints = 100,
                   .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 4});
  } else {
    PlaceEnemy(G, {.x = 1216, .y = 272, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 200,
                   .bulletKind = 11503},
               {.patternKind = 4, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 25 - 5 * hardLevel, .interval = 1, .speed = 4});
  }
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel + 1.0f, .edgeRule = 1},
               {{1664, 352}, {1696, 352}, {1728, 352}, {1760, 352}});
  PlaceEnemy(R, {.x = 1888, .y = 256, .kind = 3, .aiClass = 1, .hitPoints = 400, .xSpeed = hardLevel + 1.0f});
  if (difficulty == 2) {
    PlaceEnemy(S, {.x = 2336, .y = 160, .kind = 4, .variant = 2, .aiClass = 32, .hitPoints = 200, .edgeRule = 54,
                   .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 1, .onFrames = 20, .cycle = 100, .period2 = 10,
                .cycle2 = 20, .interval = 2, .aimMode = -1, .speed = 4});
  } else if (difficulty == 3) {
    PlaceEnemy(S, {.x = 2336, .y = 160, .kind = 4, .variant = 4, .aiClass = 32, .hitPoints = 300,
                   .edgeRule = 64});
  }
}

void SetupStage0012() {
  SetRoomLimits(0, 1920, 0, 10, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1856, 352);
  PlaceTreasure(1, 12, 200, 1152, 320);
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 1, .hitPoints = 70, .xSpeed = hardLevel + 1.0f, .edgeRule = 1},
               {{2272, 352}, {2304, 352}});
  PlaceEnemy(R, {.x = 2224, .y = 320, .kind = 1, .aiClass = 7, .hitPoints = 70, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy(F2,
               {.x = 2000, .y = 208, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1, .bulletKind = 11500},
               {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150});
  PlaceEnemy(G, {.x = 2016, .y = 304, .kind = 4, .variant = 1, .aiClass = 5, .hitPoints = 200, .bulletKind = 11503},
             {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
              .cycle2 = 60, .interval = 1, .speed = 4});
  PlaceEnemyAt(R, {.kind = 1, .aiClass = 2, .hitPoints = 70, .xSpeed = hardLevel + 1.0f, .edgeRule = 1},
               {{1760, 352}, {1792, 352}});
  if (difficulty <= 2) {
    PlaceEnemy(G, {.x = 1360, .y = 304, .kind = 4, .aiClass = 8, .hitPoints = 100});
  } else {
    PlaceEnemy(G, {.x = 1360, .y = 304, .kind = 4, .variant = 2, .aiClass = 1, .hitPoints = 200,
                   .bulletKind = 11503},
               {.patternKind = 4, .count = 1, .spreadDeg = 60, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 15, .interval = 1, .speed = 4});
  }
  if (difficulty >= 1)
    PlaceEnemy(G, {.x = 1280, .y = 272, .kind = 4, .variant = 1, .aiClass = 7, .hitPoints = 200,
                   .bulletKind = 11503},
               {.patternKind = 2, .count = 1, .spreadDeg = 120, .onFrames = 60, .cycle = 120, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 4});
  PlaceEnemy(R, {.x = 928, .y = 352, .kind = 1, .aiClass = 7, .hitPoints = 70, .edgeRule = 1});
  PlaceEnemy(R, {.x = 992, .y = 352, .kind = 1, .aiClass = 8, .hitPoints = 70, .edgeRule = 1});
  if (difficulty >= 2)
    PlaceEnemy(F2,
               {.x = 784, .y = 176, .kind = 4, .aiClass = 31, .hitPoints = 70, .waveAmplitudeX = 3,
                .waveAmplitudeY = 1.1f, .wavePhaseSpeed = 0.029f, .wavePhaseStart = 1, .bulletKind = 11500},
               {.patternKind = 2, .count = 1, .spreadDeg = 0, .onFrames = 60, .cycle = 180, .period2 = 1,
                .cycle2 = 60, .interval = 1, .speed = 3, .firstFrame = 150});
}

void SetupStage0020() {
  SetRoomLimits(0, 1920, 0, 21, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 400, 672, 128);
  PlaceTreasure(1, 12, 200, 2112, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0021() {
  SetRoomLimits(640, 1920, 20, 22, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 200, 1408, 96);
  PlaceTreasure(1, 12, 500, 1984, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0022() {
  SetRoomLimits(640, 640, 21, 0, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0030() {
  SetRoomLimits(0, 1920, 0, 31, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 672, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0031() {
  SetRoomLimits(640, 2560, 30, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1728, 96);
  PlaceTreasure(1, 12, 200, 2537.6f, 256);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0040() {
  SetRoomLimits(640, 2560, 41, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1376, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0041() {
  SetRoomLimits(640, 1920, 42, 40, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1984, 384);
  PlaceTreasure(1, 12, 200, 1216, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0042() {
  SetRoomLimits(640, 640, 0, 41, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 736, 160);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0050() {
  SetRoomLimits(640, 2560, 53, 0, 51, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 2528, 256);
  PlaceTreasure(1, 12, 500, 1568, 128);
  // Placements: enemies, blocks and stage objects of this room come here
  // (the two entrance guards last, only when player 1's x >= 1280).
}

void SetupStage0051() {
  SetRoomLimits(640, 640, 0, 0, 52, 50);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 1184, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0052() {
  SetRoomLimits(640, 640, 0, 0, 0, 51);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1152, 128);
  PlacePickup(6, 1216, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0053() {
  SetRoomLimits(640, 640, 0, 50, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 580, 1184, 224);
  PlaceTreasure(1, 13, 1100, 928, 384);
}

// Left through its door only.
void SetupStage0060() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 10, 1600, 384);
  PlaceTreasure(1, 13, 1943, 960, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0070() {
  SetRoomLimits(640, 1920, 0, 71, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 500, 1568, 416);
  PlaceTreasure(1, 13, 1000, 2080, 64);
  PlacePickup(16, 800, 96);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0071() {
  SetRoomLimits(640, 1920, 70, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 700, 1696, 128);
  PlaceTreasure(1, 14, 5000, 2304, 352);
  PlacePickup(7, 2432, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0080() {
  SetRoomLimits(640, 640, 0, 81, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 500, 736, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0081() {
  SetRoomLimits(640, 640, 80, 82, 0, 0);
  BeginStage();
  darkRoom = 1;
  // Placements: enemies, blocks and stage objects of this room come here
  // (the ambusher stands on the far side of player 1: x < 960 decides).
}

void SetupStage0082() {
  SetRoomLimits(640, 640, 81, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0090() {
  SetRoomLimits(640, 640, 0, 91, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlacePickup(2, 704, 352);
  PlacePickup(11, 704, 153.6f);
}

// Boss room of member 10.
void SetupStage0091() {
  ApplyBossRoomRule(10);
  SetRoomLimits(640, 640, 90, 92, 0, 0);
  BeginStage();
  darkRoom = 1;
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_TOLKA, .hitPoints = 3000, .yAccel = 0.25f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0092() {
  SetRoomLimits(640, 640, 91, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 1000, 896, 288);
  PlacePickup(6, 1216, 432);
}

void SetupStage0100() {
  SetRoomLimits(0, 1920, 0, 101, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1600, 384);
  PlaceTreasure(1, 12, 300, 2368, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0101() {
  SetRoomLimits(640, 2560, 100, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1824, 288);
  PlaceTreasure(1, 12, 300, 2528, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Left through its doors only.
void SetupStage0110() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 1010, 1280, 384);
  PlaceTreasure(1, 13, 2011, 1408, 352);
}

// Left through its doors only.
void SetupStage0120() {
  SetRoomLimits(640, 1920, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 12, 300, 2208, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0130() {
  SetRoomLimits(640, 640, 0, 0, 0, 131);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1184, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0131() {
  SetRoomLimits(640, 1920, 0, 132, 130, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 896, 352);
  PlaceTreasure(1, 13, 1200, 1744, 96);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0132() {
  SetRoomLimits(640, 1920, 131, 0, 133, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 960, 96);
  PlaceTreasure(1, 12, 700, 1696, 352);
  PlacePickup(16, 1024, 80);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0133() {
  SetRoomLimits(640, 640, 0, 0, 0, 132);
  BeginStage();
  PlaceTreasure(0, 12, 200, 1088, 224);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0140() {
  SetRoomLimits(640, 1280, 0, 141, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1312, 352);
  PlacePickup(2, 736, 320);
}

void SetupStage0141() {
  SetRoomLimits(640, 640, 140, 142, 0, 0);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0142() {
  SetRoomLimits(640, 1280, 141, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1248, 352);
}

// Left through its door only.
void SetupStage0150() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
  darkRoom = 1;
  PlaceTreasure(0, 13, 1600, 960, 198.4f);
  PlacePickup(6, 960, 262.4f);
}
