/*
 * Keeps the globals of the room being played, the per-stage header tables the census fills, and
 * room begin. NoteRoomHeader stores two headers for each stage, and RoomHeaderFor picks one by
 * whether the asked-about member has joined. BeginStage resets the players, empties the pools,
 * loads the map, and places the players through PlacePlayersByEntry. That function turns the
 * globals into a header with CurrentRoomHeader and moves each player with MoveToEdgeArrival and
 * SideArrivalX. EdgeTaken and CameraXFollowing are pure functions of their arguments, so a caller
 * can ask about a room that is not the current one.
 */
#include "world/room.h"

#include "common/frame.h"
#include "common/run_values.h"
#include "common/screen.h"
#include "platform/kit.h"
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

// Entry h of stage s sits at 2s + h: stage 25 with its member joined reads entry 51.
float roomCameraLimits[ROOM_HEADER_COUNT][2] = {};
int roomExits[ROOM_HEADER_COUNT][ROOM_EXIT_COUNT] = {};
uint8_t roomBossFlags[ROOM_HEADER_COUNT] = {};
int8_t roomHeaderMembers[BEGIN_STAGE_LIMIT] = {};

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

RoomHeader CurrentRoomHeader() {
  RoomHeader room;
  room.cameraMinX = cameraMinX;
  room.cameraMaxX = cameraMaxX;
  room.exits[ROOM_EXIT_LEFT] = exitLeft;
  room.exits[ROOM_EXIT_RIGHT] = exitRight;
  room.exits[ROOM_EXIT_UP] = exitUp;
  room.exits[ROOM_EXIT_DOWN] = exitDown;
  room.bossRoom = bossRoom;
  return room;
}

// A member outside the roster stores -1 and copies headers[0] into both entries, so the joined and
// not-joined lookups agree. A stage outside 0..2299 changes nothing.
void NoteRoomHeader(int stage, int member, const RoomHeader headers[ROOM_HEADER_ANSWERS]) {
  if (stage < 0 || stage >= BEGIN_STAGE_LIMIT) return;
  const bool asks = member >= 0 && member < ROSTER_SIZE;
  roomHeaderMembers[stage] = static_cast<int8_t>(asks ? member : -1);
  for (int answer = 0; answer < ROOM_HEADER_ANSWERS; ++answer) {
    const RoomHeader& room = headers[asks ? answer : 0];
    const int h = stage * ROOM_HEADER_ANSWERS + answer;
    roomCameraLimits[h][0] = room.cameraMinX;
    roomCameraLimits[h][1] = room.cameraMaxX;
    for (int e = 0; e < ROOM_EXIT_COUNT; ++e) roomExits[h][e] = room.exits[e];
    roomBossFlags[h] = room.bossRoom;
  }
}

// Zero headers with member -1 make both entries read as a stage without a room.
void ForgetRoomHeader(int stage) {
  const RoomHeader none[ROOM_HEADER_ANSWERS] = {};
  NoteRoomHeader(stage, -1, none);
}

RoomHeader RoomHeaderFor(int stage) {
  RoomHeader room;
  if (stage < 0 || stage >= BEGIN_STAGE_LIMIT) return room;
  const int member = roomHeaderMembers[stage];
  // Answer 1 needs a member in range whose joined byte is exactly 1; every other case reads answer
  // 0.
  const int answer = member >= 0 && member < ROSTER_SIZE && roster[member].joined == 1 ? 1 : 0;
  const int h = stage * ROOM_HEADER_ANSWERS + answer;
  room.cameraMinX = roomCameraLimits[h][0];
  room.cameraMaxX = roomCameraLimits[h][1];
  for (int e = 0; e < ROOM_EXIT_COUNT; ++e) room.exits[e] = roomExits[h][e];
  room.bossRoom = roomBossFlags[h];
  return room;
}

void EmptyRoomPools() {
  lastEnemyIndex = 0;
  // The loops also zero switch cooldowns and block cycle modes, so a room entered again starts
  // fresh.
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

// maxX + 640 is the room's right end, since the 640-wide view's left x stops at maxX. For a boss
// room with maxX 1280, player 0 lands at 1792 and player 1 at 1856. Through the left edge with
// minX 0, a boss room gives 128 and 64. Stages 1002 and 1992 outside boss rooms give 32.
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

// Any kind other than these four leaves x and y untouched.
void MoveToEdgeArrival(int kind, int stage, const RoomHeader& room, int playerIndex, float& x, float& y) {
  switch (kind) {
    case ENTRY_AT_RIGHT_EDGE:
    case ENTRY_AT_LEFT_EDGE:
      x = SideArrivalX(kind, stage, room.cameraMinX, room.cameraMaxX, room.bossRoom, playerIndex);
      break;
    case ENTRY_AT_BOTTOM:
      y = 480.0f;
      break;
    case ENTRY_AT_TOP:
      y = 0.0f;
      break;
    default:
      break;
  }
}

void PlacePlayersByEntry() {
  switch (entryKind) {
    case ENTRY_AT_RIGHT_EDGE:
    case ENTRY_AT_LEFT_EDGE: {
      const RoomHeader room = CurrentRoomHeader();
      // Each player is moved from the same entry point, so in a boss room the two stand apart.
      // entryX then keeps player 0's result.
      for (int slot = 0; slot < 2; ++slot) {
        ObjectHeader& h = players[slot].header;
        h.x = entryX;
        h.y = entryY;
        MoveToEdgeArrival(entryKind, currentStage, room, slot, h.x, h.y);
      }
      entryX = players[0].header.x;
      break;
    }
    case ENTRY_AT_BOTTOM:
    case ENTRY_AT_TOP:
      // The entry point is moved once and both players placed on it. Airborne and fall speed are
      // cleared so neither keeps falling from the room left.
      MoveToEdgeArrival(entryKind, currentStage, CurrentRoomHeader(), 0, entryX, entryY);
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
  // The census run must not touch players, pools or the save.
  if (censusMode != 0) return;
  if (currentStage < 0 || currentStage >= BEGIN_STAGE_LIMIT) return;

  bossGaugeIntroFrames = 0;
  if (frameCounter % 2 == 0) frameCounter += 1;
  doorTransition = 0;
  darkRoom = 0;
  // The area is the stage divided by 10: stage 253 marks area 25.
  areaReached[currentStage / 10] = 1;
  ResetPlayerForStage(players[0]);
  ResetPlayerForStage(players[1]);
  // The pools are emptied before the map loads and the players are placed, so nothing of the
  // previous room survives.
  EmptyRoomPools();
  LoadStageMap();
  PlacePlayersByEntry();
  for (PlayerRecord& p : players) {
    // The respawn point is the arrival point, taken after placement.
    p.respawnX = p.header.x;
    p.respawnY = p.header.y;
    p.stairMode = entryFlag;
  }
  UpdateCamera();
  SpawnRoomDoors();
  lastBegunStage = currentStage;
  // Only a stage that is a multiple of 10, such as 250, saves, and never in boss practice.
  if (currentStage % 10 == 0 && bossPractice == 0) SaveSlot();
}

EdgeCrossing EdgeTaken(int stage, const RoomHeader& room, float viewX, float x, float y, uint8_t stairMode, int held,
                       bool carried) {
  constexpr int DOWN = PAD_INPUT_DOWN, LEFT = PAD_INPUT_LEFT, RIGHT = PAD_INPUT_RIGHT, UP = PAD_INPUT_UP;
  const int* exits = room.exits;
  EdgeCrossing taken;
  // The checks run left, right, up, down, and the first match wins. Each held mask leaves out the
  // direction pointing back into the room. A zero exit is not taken. Stage 25 with viewX 1000
  // exits up to 26 whatever its upper exit holds.
  if ((carried || (held & (DOWN | LEFT | UP)) != 0) && x < room.cameraMinX && exits[ROOM_EXIT_LEFT] != 0) {
    taken = {exits[ROOM_EXIT_LEFT], ENTRY_AT_RIGHT_EDGE};
  } else if ((carried || (held & (DOWN | RIGHT | UP)) != 0) && x > room.cameraMaxX + 640.0f &&
             exits[ROOM_EXIT_RIGHT] != 0) {
    taken = {exits[ROOM_EXIT_RIGHT], ENTRY_AT_LEFT_EDGE};
  } else if ((held & (LEFT | RIGHT | UP)) != 0 && y < 0.0f && stairMode != 0) {
    // Stage 25's upper edge leads to 26 while the view is in its left part.
    const int up = stage == 25 && viewX < 1280.0f ? 26 : exits[ROOM_EXIT_UP];
    if (up != 0) taken = {up, ENTRY_AT_BOTTOM};
  } else if ((held & (DOWN | LEFT | RIGHT)) != 0 && y > 480.0f && stairMode != 0 && exits[ROOM_EXIT_DOWN] != 0) {
    taken = {exits[ROOM_EXIT_DOWN], ENTRY_AT_TOP};
  }
  return taken;
}

void UpdateCamera() {
  const float x1 = players[0].header.x;
  const float x2 = players[1].header.x;
  float followed = x1;
  // The camera follows player 2 alone, or the midpoint of both when both play and it is not pinned
  // to player 1.
  if (playMode == PLAY_MODE_SECOND) {
    followed = x2;
  } else if (playMode == PLAY_MODE_BOTH && cameraFollowsPlayerOne != 1) {
    followed = (x1 + x2) * 0.5f;
  }
  cameraX = CameraXFollowing(followed, cameraMinX, cameraMaxX);
}

float CameraXFollowing(float followedX, float minX, float maxX) {
  // The followed point is centred in the 640-wide view. With limits 0..1280, followed x 500 gives
  // 180, and followed x 100 gives -220, clamped to 0.
  float x = followedX - 320.0f;
  if (x < minX) x = minX;
  if (x > maxX) x = maxX;
  return x;
}

bool IsAnyPlayerDown() { return players[0].dead == 1 || players[1].dead == 1; }

void ClearBulletsAndHelpers() {
  for (EnemyBulletRecord& bullet : enemyBullets) bullet.header.state = 0;
  // Unlike EmptyRoomPools, which sets lastEnemyIndex to 0, this sets it to 64 and frees only
  // invisible enemies.
  lastEnemyIndex = 64;
  for (EnemyRecord& enemy : enemies)
    if (enemy.enemyKind == ENEMY_KIND_INVISIBLE) FreeEnemy(enemy);
}
