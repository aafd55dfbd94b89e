#include "world/room.h"

#include "common/frame.h"
#include "common/run_values.h"
#include "common/screen.h"
#include "save/areas.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "save/slots.h"
#include "world/blocks.h"
#include "world/doors.h"
#include "world/effects.h"
#include "world/enemy_bullet_record.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/player_record.h"
#include "world/pools.h"
#include "world/room_map.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

float cameraX = 0.0f;
float cameraMinX = 0.0f;
float cameraMaxX = 0.0f;
int exitLeft = 0;
int exitRight = 0;
int exitUp = 0;
int exitDown = 0;
uint8_t bossRoom = 0;
int darkRoom = 0;
float leftRoomEntryX = 0.0f;
float leftRoomEntryY = 0.0f;

int nearBackground = -1;
int farBackground = -1;
uint8_t farBackgroundLoaded = 0;

namespace {

void PlaceBoth(float x, float y) {
  for (PlayerRecord& p : players) {
    p.header.x = x;
    p.header.y = y;
  }
}

// Stairs have no cells between their ends: a foot, the cell a player steps
// on from below, and a head, from above. A player in a stair mode walks a
// 45-degree line through the map (mode 2 rising to the right, mode 1 to the
// left) and leaves it where its feet meet a foot walking down or a head
// walking up. Standing where it is, it is on stairs when that line meets
// such an end within the room's rows one way or the other.
bool StandsOnStairs(const PlayerRecord& player, uint8_t stairMode) {
  const ObjectHeader& h = player.header;
  const float feetX = h.x + h.hitOffX;
  const float feetY = h.y + h.hitOffY + h.hitH / 2.0f - 1.0f;
  const float rightUp = stairMode == 2 ? 1.0f : -1.0f;
  constexpr float ROOM_BOTTOM = MAP_ROWS * MAP_CELL_SIZE;
  // Far enough for feet a screen above or below the room to cross all of it.
  constexpr int REACH = 3 * MAP_ROWS * MAP_CELL_SIZE;
  for (int d = 0; d <= REACH; ++d) {
    const float step = static_cast<float>(d);
    const float upY = feetY - step;
    if (upY >= 0.0f && upY < ROOM_BOTTOM) {
      const int cell = GetMapCell(feetX + rightUp * step, upY);
      if (cell == MAP_CELL_ENTRY_DOWN_A || cell == MAP_CELL_ENTRY_DOWN_B) return true;
    }
    const float downY = feetY + step;
    if (downY >= 0.0f && downY < ROOM_BOTTOM) {
      const int cell = GetMapCell(feetX - rightUp * step, downY);
      if (cell == MAP_CELL_ENTRY_UP_A || cell == MAP_CELL_ENTRY_UP_B) return true;
    }
  }
  return false;
}

// Every player in play stands on stairs of the room in that mode.
bool PlayersStandOnStairs(uint8_t stairMode) {
  const bool one = playMode != PLAY_MODE_SECOND;
  const bool two = playMode != PLAY_MODE_FIRST;
  return (!one || StandsOnStairs(players[0], stairMode)) && (!two || StandsOnStairs(players[1], stairMode));
}

}  // namespace

void EmptyRoomPools() {
  lastEnemyIndex = 0;
  for (EnemyRecord& enemy : enemies) FreeEnemy(enemy);
  for (EnemyBulletRecord& bullet : enemyBullets) bullet.header.state = 0;
  for (StageObjectRecord& object : stageObjects) {
    object.header.state = 0;
    object.switchCooldown = 0;
  }
  for (ShotRecord& shot : shots) shot.header.state = 0;
  for (ItemRecord& item : items) item.header.state = 0;
  for (EffectRecord& effect : effects) effect.header.state = 0;
  for (int& s : switchStates) s = 0;
  beltsReversed = 0;
  for (BlockRecord& block : blocks) {
    block.header.state = 0;
    block.cycleMode = 0;
  }
}

void PlacePlayersByEntry() {
  PlayerRecord& one = players[0];
  PlayerRecord& two = players[1];
  switch (entryKind) {
    case ENTRY_AT_RIGHT_EDGE: {
      const float edge = cameraMaxX + 640.0f;
      if (bossRoom != 0) {
        one.header.x = edge - 128.0f;
        two.header.x = edge - 64.0f;
        entryX = edge - 128.0f;
      } else {
        one.header.x = two.header.x = entryX = edge;
      }
      one.header.y = two.header.y = entryY;
      break;
    }
    case ENTRY_AT_LEFT_EDGE: {
      const float edge = cameraMinX;
      if (bossRoom != 0) {
        one.header.x = edge + 128.0f;
        two.header.x = edge + 64.0f;
        entryX = edge + 128.0f;
      } else if (currentStage == 1002 || currentStage == 1992) {
        one.header.x = two.header.x = entryX = edge + 32.0f;
      } else {
        one.header.x = two.header.x = entryX = edge;
      }
      one.header.y = two.header.y = entryY;
      break;
    }
    case ENTRY_AT_BOTTOM:
    case ENTRY_AT_TOP:
      entryY = entryKind == ENTRY_AT_BOTTOM ? 480.0f : 0.0f;
      PlaceBoth(entryX, entryY);
      for (PlayerRecord& p : players) {
        p.header.airborne = 0;
        p.header.fallSpeed = 0.0f;
      }
      break;
    case ENTRY_AT_POSITION:
      PlaceBoth(entryX, entryY);
      break;
    default:
      break;   // the players stay where the previous room left them
  }
}

void BeginStage() {
  if (censusMode != 0) return;
  if (currentStage < 0 || currentStage >= BEGIN_STAGE_LIMIT) return;

  bossGaugeIntroFrames = 0;
  if (frameCounter % 2 == 0) frameCounter += 1;
  doorTransition = 0;
  darkRoom = 0;
  areaReached[currentStage / 10] = 1;
  ResetPlayerForStage(players[0]);
  ResetPlayerForStage(players[1]);
  EmptyRoomPools();
  LoadStageMap();
  PlacePlayersByEntry();
  // Only a loaded slot arrives at a position with a stair flag (doors, warps
  // and starts clear it). Its players keep the stairs only where they stand
  // on stairs of this room: elsewhere a stair mode would find no end and
  // carry them through the map for good.
  if (entryKind == ENTRY_AT_POSITION && entryFlag != 0 && !PlayersStandOnStairs(entryFlag)) entryFlag = 0;
  for (PlayerRecord& p : players) {
    p.respawnX = p.header.x;
    p.respawnY = p.header.y;
    p.stairMode = entryFlag;
  }
  UpdateCamera();
  SpawnRoomDoors();
  lastBegunStage = currentStage;
  if (currentStage % 10 == 0 && bossPractice == 0) SaveSlot();
}

void UpdateCamera() {
  const float x1 = players[0].header.x;
  const float x2 = players[1].header.x;
  float followed = x1;
  if (playMode == PLAY_MODE_SECOND) {
    followed = x2;
  } else if (playMode == PLAY_MODE_BOTH && cameraFollowsPlayerOne != 1) {
    followed = (x1 + x2) * 0.5f;
  }
  cameraX = followed - 320.0f;
  if (cameraX < cameraMinX) cameraX = cameraMinX;
  if (cameraX > cameraMaxX) cameraX = cameraMaxX;
}

bool IsAnyPlayerDown() { return players[0].dead == 1 || players[1].dead == 1; }

void ClearBulletsAndHelpers() {
  for (EnemyBulletRecord& bullet : enemyBullets) bullet.header.state = 0;
  lastEnemyIndex = 64;
  for (EnemyRecord& enemy : enemies)
    if (enemy.enemyKind == ENEMY_KIND_INVISIBLE) FreeEnemy(enemy);
}
