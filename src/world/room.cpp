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

float roomCameraLimits[BEGIN_STAGE_LIMIT][2] = {};
int roomExits[BEGIN_STAGE_LIMIT][ROOM_EXIT_COUNT] = {};
uint8_t roomBossFlags[BEGIN_STAGE_LIMIT] = {};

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

}  // namespace

void NoteRoomHeader(int stage) {
  if (stage < 0 || stage >= BEGIN_STAGE_LIMIT) return;
  roomCameraLimits[stage][0] = cameraMinX;
  roomCameraLimits[stage][1] = cameraMaxX;
  roomExits[stage][ROOM_EXIT_LEFT] = exitLeft;
  roomExits[stage][ROOM_EXIT_RIGHT] = exitRight;
  roomExits[stage][ROOM_EXIT_UP] = exitUp;
  roomExits[stage][ROOM_EXIT_DOWN] = exitDown;
  roomBossFlags[stage] = bossRoom;
}

void ForgetRoomHeader(int stage) {
  if (stage < 0 || stage >= BEGIN_STAGE_LIMIT) return;
  roomCameraLimits[stage][0] = roomCameraLimits[stage][1] = 0.0f;
  for (int& exit : roomExits[stage]) exit = 0;
  roomBossFlags[stage] = 0;
}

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

float SideArrivalX(int kind, int stage, float minX, float maxX, uint8_t boss, int playerIndex) {
  if (kind == ENTRY_AT_RIGHT_EDGE) {
    const float edge = maxX + 640.0f;
    if (boss != 0) return playerIndex == 0 ? edge - 128.0f : edge - 64.0f;
    return edge;
  }
  const float edge = minX;
  if (boss != 0) return playerIndex == 0 ? edge + 128.0f : edge + 64.0f;
  if (stage == 1002 || stage == 1992) return edge + 32.0f;
  return edge;
}

void PlacePlayersByEntry() {
  PlayerRecord& one = players[0];
  PlayerRecord& two = players[1];
  switch (entryKind) {
    case ENTRY_AT_RIGHT_EDGE:
    case ENTRY_AT_LEFT_EDGE:
      one.header.x = SideArrivalX(entryKind, currentStage, cameraMinX, cameraMaxX, bossRoom, 0);
      two.header.x = SideArrivalX(entryKind, currentStage, cameraMinX, cameraMaxX, bossRoom, 1);
      entryX = one.header.x;
      one.header.y = two.header.y = entryY;
      break;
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
