// Rooms of areas 16 to 27: stages 160 to 272, with the refill rooms 173 to 175
// and the empty pair 176 and 177.
// Each handler keeps the fixed order of a set-up: boss-room rule (boss rooms),
// limits and exits, BeginStage, darkness, treasures, pickups, placements.
#include "save/run_state.h"
#include "stages/room_setup.h"
#include "stages/rooms_0001_0689.h"
#include "world/room.h"

namespace {
// The refill rooms make the extra lives missing to three, on every entry and
// without a taken flag: life i (from the current count up to 2) lies at
// x 640 + 32 (i + 1). A negative count (only a damaged save holds one) counts
// as 0, so the loop stays short and every life lies inside the room.
void PlaceRefillLives() {
  for (int i = lives < 0 ? 0 : lives; i < 3; ++i) {
    PlaceItem(5, static_cast<float>(640 + 32 * (i + 1)), 336);
  }
}
}  // namespace

void SetupStage0160() {
  SetRoomLimits(0, 1920, 0, 161, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1696, 352);
  PlaceTreasure(1, 13, 1000, 816, 128);
  PlacePickup(6, 736, 272);
  PlacePickup(2, 2400, 160);
  PlacePickup(11, 2272, 192);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Boss room of member 2.
void SetupStage0161() {
  ApplyBossRoomRule(2);
  SetRoomLimits(640, 640, 160, 162, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 345.6f, .kind = ENEMY_KIND_ULVAN, .hitPoints = 3500, .yAccel = 0.4f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0162() {
  SetRoomLimits(640, 640, 161, 0, 0, 0);
  BeginStage();
}

void SetupStage0170() {
  SetRoomLimits(0, 1920, 0, 171, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 1280, 384);
  PlaceTreasure(1, 12, 300, 1824, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0171() {
  SetRoomLimits(640, 1920, 170, 172, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 100, 960, 416);
  PlaceTreasure(1, 12, 200, 1696, 416);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0172() {
  SetRoomLimits(640, 640, 171, 0, 0, 0);
  BeginStage();
}

// Refill room, entered only by warp from stage 172; both exits lead back.
void SetupStage0173() {
  SetRoomLimits(640, 1920, 172, 172, 0, 0);
  BeginStage();
  PlaceRefillLives();
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Refill room, entered only by warp from stage 172; both exits lead back.
void SetupStage0174() {
  SetRoomLimits(640, 1920, 172, 172, 0, 0);
  BeginStage();
  PlaceRefillLives();
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Refill room, entered only by warp from stage 172; both exits lead back.
void SetupStage0175() {
  SetRoomLimits(640, 640, 172, 172, 0, 0);
  BeginStage();
  PlaceRefillLives();
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Stages 176 and 177: empty rooms that nothing leads into.
void SetupStage0176() {
  SetRoomLimits(640, 640, 0, 0, 0, 0);
  BeginStage();
}

void SetupStage0180() {
  SetRoomLimits(0, 1920, 0, 0, 181, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1050, 2368, 128);
  PlaceTreasure(1, 13, 1000, 1216, 96);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0181() {
  SetRoomLimits(0, 1920, 0, 182, 0, 180);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 672, 160);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0182() {
  SetRoomLimits(640, 640, 181, 0, 0, 183);
  BeginStage();
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0183() {
  SetRoomLimits(640, 640, 0, 0, 182, 0);
  BeginStage();
}

void SetupStage0190() {
  SetRoomLimits(640, 1920, 0, 191, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1000, 992, 160);
  PlaceTreasure(1, 12, 300, 1888, 160);
  PlaceTreasure(2, 13, 1500, 2432, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0191() {
  SetRoomLimits(640, 1920, 190, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 500, 1216, 288);
  PlacePickup(7, 1632, 112);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0200() {
  SetRoomLimits(640, 640, 0, 201, 0, 202);
  BeginStage();
  PlaceTreasure(0, 12, 350, 768, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0201() {
  SetRoomLimits(640, 1280, 200, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1600, 416);
  // Placements: enemies, blocks and stage objects of this room come here
  // (after the springs, player 1's y < 160 and members 3 and 11 decide the set).
}

void SetupStage0202() {
  SetRoomLimits(640, 1280, 0, 0, 200, 0);
  BeginStage();
  PlaceTreasure(0, 12, 200, 832, 288);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0210() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 700, 672, 320);
  PlaceTreasure(1, 12, 300, 1920, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Entered and left through doors only.
void SetupStage0220() {
  SetRoomLimits(640, 1280, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1400, 1728, 224);
  PlacePickup(7, 1792, 208);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0230() {
  SetRoomLimits(0, 1920, 0, 231, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 250, 1376, 256);
  PlaceTreasure(1, 12, 300, 1792, 192);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0231() {
  SetRoomLimits(640, 1920, 230, 232, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 777, 1280, 160);
  PlaceTreasure(1, 13, 1111, 1600, 128);
  PlacePickup(5, 2176, 224);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0232() {
  SetRoomLimits(640, 640, 231, 0, 0, 0);
  BeginStage();
}

void SetupStage0240() {
  SetRoomLimits(640, 1920, 0, 241, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1510, 2016, 288);
  PlacePickup(2, 2240, 256);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Boss room of member 11.
void SetupStage0241() {
  ApplyBossRoomRule(11);
  SetRoomLimits(640, 640, 240, 242, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 313.6f, .kind = ENEMY_KIND_VUB, .hitPoints = 3000, .yAccel = 0.4f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0242() {
  SetRoomLimits(640, 640, 241, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 1150, 1088, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0250() {
  SetRoomLimits(640, 640, 0, 251, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 800, 768, 160);
  PlaceTreasure(1, 13, 1000, 1216, 160);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0251() {
  SetRoomLimits(640, 1280, 250, 252, 0, 0);
  BeginStage();
  PlacePickup(5, 704, 128);
  PlacePickup(8, 928, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}

// Boss room of member 3.
void SetupStage0252() {
  ApplyBossRoomRule(3);
  SetRoomLimits(640, 640, 251, 253, 0, 0);
  BeginStage();
  // The boss.
  constexpr EnemyValues BOSS = {.y = 313.6f, .kind = ENEMY_KIND_KESABO, .hitPoints = 3300, .yAccel = 0.4f,
    .edgeRule = 3};
  PlaceBoss(BOSS);
}

void SetupStage0253() {
  SetRoomLimits(640, 640, 252, 0, 0, 0);
  BeginStage();
}

// Entered and left through doors only.
void SetupStage0260() {
  SetRoomLimits(0, 2560, 0, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 13, 2500, 1360, 416);
  PlaceTreasure(1, 12, 15, 1808, 448);
}

void SetupStage0270() {
  SetRoomLimits(640, 1280, 0, 271, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 300, 1056, 384);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0271() {
  SetRoomLimits(640, 1920, 270, 272, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 450, 1664, 352);
  // Placements: enemies, blocks and stage objects of this room come here.
}

void SetupStage0272() {
  SetRoomLimits(640, 2560, 271, 0, 0, 0);
  BeginStage();
  PlaceTreasure(0, 12, 520, 1344, 352);
  PlaceTreasure(1, 13, 1010, 2336, 320);
  // Placements: enemies, blocks and stage objects of this room come here.
}
