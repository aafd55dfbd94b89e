/*
 * Writes the header globals a room set-up shares (scroll limits, exits, the boss flag) and, in the
 * headerQuestion globals, notes which roster question the header asked, so the census can read it
 * after the handler has run.
 */
#include "stages/room_setup.h"

#include "save/run_state.h"
#include "world/items.h"
#include "world/player_record.h"
#include "world/room.h"

void SetRoomLimits(float minX, float maxX, int left, int right, int up, int down) {
  cameraMinX = minX;
  cameraMaxX = maxX;
  exitLeft = left;
  exitRight = right;
  exitUp = up;
  exitDown = down;
}

int headerQuestionMember = -1;
uint8_t headerQuestionBossRule = 0;
int headerQuestionLeftExit = 0;

void ClearHeaderQuestion() {
  headerQuestionMember = -1;
  headerQuestionBossRule = 0;
  headerQuestionLeftExit = 0;
}

// The member and the full left exit are noted even while the exit is withheld.
void SetRoomLimitsLeftOnceJoined(float minX, float maxX, int member, int left, int right, int up, int down) {
  headerQuestionMember = member;
  headerQuestionLeftExit = left;
  SetRoomLimits(minX, maxX, IsMemberJoined(member) ? left : 0, right, up, down);
}

// Bounds are checked, so the -1 of "no member" answers false.
bool IsMemberJoined(int member) {
  return member >= 0 && member < ROSTER_SIZE && roster[member].joined == 1;
}

void ApplyBossRoomRule(int member) {
  headerQuestionMember = member;
  headerQuestionBossRule = 1;
  bossRoom = (!IsMemberJoined(member) || bossPractice != 0) ? 1 : 0;
}

// The x test asks whether the line wrote x at all, so a written x of 0 is kept; with player 1 at x
// 900 the boss goes to 1088.
void PlaceBoss(const EnemyValues& boss) {
  if (bossRoom != 1) return;
  EnemyValues line = boss;
  if (!line.x) line.x = players[0].header.x < 960.0f ? 1088.0f : 800.0f;
  PlaceEnemy(BOSS_VALUES, line);
}

// An out-of-range slot places and marks nothing; a slot above 0 spawns no treasure.
void PlaceTreasure(int k, int kind, int worth, float x, float y) {
  // Both globals are written before the test, whatever its outcome: the item
  // created next copies them.
  nextItemValue = worth;
  nextItemSlot = currentStage * TREASURE_SLOTS_PER_STAGE + k;
  if (nextItemSlot < 0 || nextItemSlot >= TREASURE_SLOT_COUNT) return;
  if (treasureSlots[nextItemSlot] <= 0) {
    treasureSlots[nextItemSlot] = TREASURE_SLOT_PRESENT;
    SpawnItem(x, y, kind, 0.0f);
  }
}

void PlacePickup(int kind, float x, float y, float vy) { SpawnUniqueItem(kind, x, y, vy); }

void PlaceItem(int kind, float x, float y, float vy) { SpawnItem(x, y, kind, vy); }
