#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "app/app.h"
#include "app/hud.h"
#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/stage_objects.h"
#include "player/shots.h"
#include "platform/files.h"
#include "save/areas.h"
#include "save/slots.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/items.h"
#include "world/pools.h"
#include "world_fixture.h"

namespace {

using worldtest::Rgb;

class RoomBeginTest : public worldtest::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    saveSlot = 0;
    frameCounter = 10;
    cameraMinX = 0.0f;
    cameraMaxX = 1280.0f;
    entryY = 300.0f;
  }

  // Puts something in every pool so that emptying shows.
  static void FillPools() {
    enemies[5].header.state = 1;
    enemies[5].slot = 5;
    enemies[5].expiryKind = 3;
    enemyBullets[9].header.state = 1;
    stageObjects[2].header.state = 1;
    stageObjects[2].switchCooldown = 7;
    shots[4].header.state = 1;
    items[1].header.state = 1;
    effects[6].header.state = 1;
    blocks[8].header.state = 1;
    blocks[8].cycleMode = 2;
    switchStates[2] = 1;
    beltsReversed = 1;
  }

  bool SlotFileExists() const {
    platform::WaitForQueuedWrites();
    return std::filesystem::exists(root_ + "/file/data1.dat");
  }
};

TEST_F(RoomBeginTest, CensusRunChangesNothing) {
  FillPools();
  darkRoom = 1;
  players[0].header.x = 77.0f;
  players[0].invulnerableTimer = 30;
  stageMap[3][4] = MAP_CELL_MUD;
  censusMode = 1;
  entryKind = ENTRY_AT_POSITION;
  entryX = 500.0f;
  BeginStage();
  EXPECT_EQ(enemies[5].header.state, 1);
  EXPECT_EQ(blocks[8].cycleMode, 2);
  EXPECT_EQ(darkRoom, 1);
  EXPECT_EQ(players[0].header.x, 77.0f);
  EXPECT_EQ(players[0].invulnerableTimer, 30);
  EXPECT_EQ(stageMap[3][4], MAP_CELL_MUD);
  EXPECT_EQ(frameCounter, 10);
}

TEST_F(RoomBeginTest, EmptiesThePoolsButKeepsTheRingsAndCursor) {
  FillPools();
  shotRingIndex = 77;
  enemyBulletRingIndex = 901;
  stageObjectCursor = 33;
  lastBlockIndex = 12;
  lastEnemyIndex = 90;
  players[0].dead = 1;
  players[0].fallOut = 1;
  players[1].controlFreeze = 9;
  players[1].doorCounter = 4;
  darkRoom = 1;
  BeginStage();
  EXPECT_EQ(enemies[5].header.state, 0);
  EXPECT_EQ(enemies[5].slot, 0);
  EXPECT_EQ(enemies[5].expiryKind, 0);
  EXPECT_EQ(enemyBullets[9].header.state, 0);
  EXPECT_EQ(stageObjects[2].header.state, 0);
  EXPECT_EQ(stageObjects[2].switchCooldown, 0);
  EXPECT_EQ(shots[4].header.state, 0);
  EXPECT_EQ(items[1].header.state, 0);
  EXPECT_EQ(effects[6].header.state, 0);
  EXPECT_EQ(blocks[8].header.state, 0);
  EXPECT_EQ(blocks[8].cycleMode, 0);
  EXPECT_EQ(switchStates[2], 0);
  EXPECT_EQ(beltsReversed, 0);
  EXPECT_EQ(darkRoom, 0);
  EXPECT_EQ(lastEnemyIndex, 0);
  EXPECT_EQ(shotRingIndex, 77);
  EXPECT_EQ(enemyBulletRingIndex, 901);
  EXPECT_EQ(stageObjectCursor, 33);
  EXPECT_EQ(lastBlockIndex, 12);
  // A dying player stays in its death; fall-outs, freezes and door fades end.
  EXPECT_EQ(players[0].dead, 1);
  EXPECT_EQ(players[0].fallOut, 0);
  EXPECT_EQ(players[1].controlFreeze, 0);
  EXPECT_EQ(players[1].doorCounter, 0);
  EXPECT_EQ(areaReached[1], 1);
  EXPECT_EQ(lastBegunStage, 11);
}

TEST_F(RoomBeginTest, FrameCounterIsOddAfterwards) {
  for (int start : {10, 11, 0, -4}) {
    frameCounter = start;
    BeginStage();
    EXPECT_EQ(frameCounter, start % 2 == 0 ? start + 1 : start) << start;
  }
}

TEST_F(RoomBeginTest, EntryPlacements) {
  struct Case {
    int stage;
    int kind;
    uint8_t boss;
    float minX, maxX;
    float x1, x2, entryXAfter, y;
  };
  const float Y = 300.0f;
  const Case cases[] = {
      {11, ENTRY_AT_RIGHT_EDGE, 0, 0.0f, 1280.0f, 1920.0f, 1920.0f, 1920.0f, Y},
      {11, ENTRY_AT_RIGHT_EDGE, 1, 0.0f, 640.0f, 1152.0f, 1216.0f, 1152.0f, Y},
      {11, ENTRY_AT_LEFT_EDGE, 0, 640.0f, 1280.0f, 640.0f, 640.0f, 640.0f, Y},
      {1002, ENTRY_AT_LEFT_EDGE, 0, 640.0f, 640.0f, 672.0f, 672.0f, 672.0f, Y},
      {1992, ENTRY_AT_LEFT_EDGE, 1, 640.0f, 640.0f, 768.0f, 704.0f, 768.0f, Y},
      {11, ENTRY_AT_BOTTOM, 0, 0.0f, 1280.0f, 900.0f, 900.0f, 900.0f, 480.0f},
      {11, ENTRY_AT_TOP, 0, 0.0f, 1280.0f, 900.0f, 900.0f, 900.0f, 0.0f},
      {11, ENTRY_AT_POSITION, 0, 0.0f, 1280.0f, 900.0f, 900.0f, 900.0f, Y},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " kind " << c.kind << " boss " << int{c.boss});
    currentStage = c.stage;
    entryKind = c.kind;
    bossRoom = c.boss;
    cameraMinX = c.minX;
    cameraMaxX = c.maxX;
    entryX = 900.0f;
    entryY = Y;
    for (PlayerRecord& p : players) {
      p.header.airborne = 1;
      p.header.fallSpeed = 5.0f;
    }
    BeginStage();
    EXPECT_EQ(players[0].header.x, c.x1);
    EXPECT_EQ(players[1].header.x, c.x2);
    EXPECT_EQ(entryX, c.entryXAfter);
    EXPECT_EQ(players[0].header.y, c.y);
    EXPECT_EQ(players[1].header.y, c.y);
    EXPECT_EQ(players[0].respawnX, c.x1);
    EXPECT_EQ(players[1].respawnY, c.y);
    const bool vertical = c.kind == ENTRY_AT_BOTTOM || c.kind == ENTRY_AT_TOP;
    EXPECT_EQ(players[0].header.airborne, vertical ? 0 : 1);
    EXPECT_EQ(players[1].header.fallSpeed, vertical ? 0.0f : 5.0f);
    if (vertical) {
      EXPECT_EQ(entryY, c.y);
    }
  }
}

TEST_F(RoomBeginTest, UnlistedEntryKindLeavesPlayersWhereTheyWere) {
  players[0].header.x = 123.5f;
  players[0].header.y = 45.0f;
  players[1].header.x = 321.0f;
  entryKind = 0;
  entryFlag = 2;
  entryFacing = 1;
  BeginStage();
  EXPECT_EQ(players[0].header.x, 123.5f);
  EXPECT_EQ(players[0].respawnX, 123.5f);
  EXPECT_EQ(players[0].respawnY, 45.0f);
  EXPECT_EQ(players[1].respawnX, 321.0f);
  for (const PlayerRecord& p : players) {
    EXPECT_EQ(p.stairMode, 2);
    EXPECT_EQ(p.header.facing, 1);
  }
}

TEST_F(RoomBeginTest, CameraFollowsAndStaysWithinTheLimits) {
  struct Case {
    PlayMode mode;
    uint8_t followsOne;
    float x1, x2, minX, maxX, camera;
  };
  const Case cases[] = {
      {PLAY_MODE_BOTH, 0, 700.0f, 1500.0f, 0.0f, 1280.0f, 780.0f},
      {PLAY_MODE_BOTH, 1, 700.0f, 1500.0f, 0.0f, 1280.0f, 380.0f},
      {PLAY_MODE_FIRST, 0, 700.0f, 1500.0f, 0.0f, 1280.0f, 380.0f},
      {PLAY_MODE_SECOND, 1, 700.0f, 1500.0f, 0.0f, 1280.0f, 1180.0f},
      {PLAY_MODE_FIRST, 0, 100.0f, 0.0f, 0.0f, 1280.0f, 0.0f},
      {PLAY_MODE_FIRST, 0, 3000.0f, 0.0f, 0.0f, 1280.0f, 1280.0f},
      {PLAY_MODE_FIRST, 0, 3000.0f, 0.0f, 640.0f, 640.0f, 640.0f},
      {PLAY_MODE_FIRST, 0, -500.0f, 0.0f, 640.0f, 640.0f, 640.0f},
  };
  for (const Case& c : cases) {
    playMode = c.mode;
    cameraFollowsPlayerOne = c.followsOne;
    players[0].header.x = c.x1;
    players[1].header.x = c.x2;
    cameraMinX = c.minX;
    cameraMaxX = c.maxX;
    UpdateCamera();
    EXPECT_EQ(cameraX, c.camera) << c.x1 << " " << c.x2;
  }
}

TEST_F(RoomBeginTest, FirstRoomOfAnAreaIsSavedOutsideBossPractice) {
  std::filesystem::create_directories(root_ + "/file");
  struct Case {
    int stage;
    int practice;
    bool saved;
  };
  for (const Case& c : {Case{11, 0, false}, Case{10, 1, false}, Case{10, 0, true}}) {
    currentStage = c.stage;
    bossPractice = c.practice;
    BeginStage();
    EXPECT_EQ(SlotFileExists(), c.saved) << c.stage << " " << c.practice;
  }
}

// Stairs are marked only at their ends: a foot at column 20, row 13 (a
// staircase rising to the right from it) and a head at column 4, row 2 (one
// rising to the right into it from the room's left edge, as stairs a player
// takes through a side exit). Room-state-free players have their feet one
// pixel above their place.
uint32_t StairMapPixel(int x, int y) {
  if (x == 20 && y == 13) return Rgb(255, 0, 0);   // foot, stairs rising right
  if (x == 4 && y == 2) return Rgb(255, 0, 255);   // head, stairs rising right
  return y == 14 ? Rgb(255, 255, 255) : 0u;
}

// A loaded slot arrives at its point with the stair flag it was saved with:
// room begin keeps it only where the players stand on stairs of this room,
// that is where walking the stairs that way reaches a foot or a head. An
// arrival through an edge keeps the flag the room left behind gave it.
TEST_F(RoomBeginTest, ALoadedStairFlagStaysOnlyOnStairsOfTheRoom) {
  WriteBlockMap(11, 320, 15, StairMapPixel);
  struct Case {
    const char* what;
    int kind;
    float x, y;
    uint8_t flag, kept;
  };
  const Case cases[] = {
      {"up to the head from the left edge", ENTRY_AT_POSITION, 0.0f, 200.0f, 2, 2},
      {"down to the foot", ENTRY_AT_POSITION, 1000.0f, 100.0f, 2, 2},
      {"down to the foot from the top edge", ENTRY_AT_POSITION, 671.0f + 430.0f, 0.0f, 2, 2},
      {"the other mode's line meets neither end", ENTRY_AT_POSITION, 0.0f, 200.0f, 1, 0},
      {"no stairs on either way", ENTRY_AT_POSITION, 2000.0f, 480.0f, 2, 0},
      {"no stairs below the top edge", ENTRY_AT_POSITION, 900.0f, 0.0f, 1, 0},
      {"an edge arrival keeps its flag", ENTRY_AT_BOTTOM, 2000.0f, 0.0f, 1, 1},
      {"no flag", ENTRY_AT_POSITION, 0.0f, 200.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    entryKind = c.kind;
    entryX = c.x;
    entryY = c.y;
    entryFlag = c.flag;
    BeginStage();
    EXPECT_EQ(entryFlag, c.kept);
    for (const PlayerRecord& p : players) EXPECT_EQ(p.stairMode, c.kept);
  }
  // With two players each must stand on them.
  playMode = PLAY_MODE_BOTH;
  players[1].header.hitOffX = 200.0f;
  entryKind = ENTRY_AT_POSITION;
  entryX = 0.0f;
  entryY = 200.0f;
  entryFlag = 2;
  BeginStage();
  EXPECT_EQ(entryFlag, 0);
}

// A run saved just after a side exit on stairs (in an area's first room,
// which saves on arrival) loads on the stairs again; saved where the room
// has no stairs, it loads off them.
TEST_F(RoomBeginTest, ASlotSavedOnStairsAfterASideExitKeepsItsFlag) {
  std::filesystem::create_directories(root_ + "/file");
  for (const bool stairs : {true, false}) {
    SCOPED_TRACE(stairs ? "stairs" : "none");
    WriteBlockMap(20, 320, 15, [&](int x, int y) { return stairs ? StairMapPixel(x, y) : (y == 14 ? Rgb(255, 255, 255) : 0u); });
    currentStage = 20;
    cameraMinX = 0.0f;
    entryKind = ENTRY_AT_LEFT_EDGE;
    entryY = 200.0f;
    entryFlag = 2;   // as the room left behind was left
    BeginStage();
    EXPECT_EQ(players[0].stairMode, 2);
    ASSERT_TRUE(SlotFileExists());

    static uint8_t bytes[SLOT_FILE_SIZE];
    ASSERT_TRUE(ReadSlotFile(0, bytes));
    entryFlag = 0;
    ASSERT_TRUE(ReadSlotFileBytes(bytes, SLOT_FILE_SIZE));
    EXPECT_EQ(entryFlag, 2);
    EXPECT_EQ(entryX, 0.0f);
    entryKind = ENTRY_AT_POSITION;   // as a load begins its room
    BeginStage();
    EXPECT_EQ(players[0].stairMode, stairs ? 2 : 0);
    EXPECT_EQ(entryFlag, stairs ? 2 : 0);
  }
}

TEST_F(RoomBeginTest, StageOutsideTheWorldBeginsNothing) {
  FillPools();
  for (int stage : {-1, 2300, 3000}) {
    currentStage = stage;
    BeginStage();
    EXPECT_EQ(enemies[5].header.state, 1) << stage;
    EXPECT_EQ(frameCounter, 10);
  }
}

TEST_F(RoomBeginTest, ClearBulletsAndHelpersEndsOnlyBulletsAndEmitters) {
  enemies[1].header.state = 1;
  enemies[1].enemyKind = 213;
  enemies[2].header.state = 1;
  enemies[2].enemyKind = ENEMY_KIND_INVISIBLE;
  enemies[2].slot = 2;
  enemies[2].expiryKind = 4;
  enemyBullets[100].header.state = 1;
  ClearBulletsAndHelpers();
  EXPECT_EQ(enemies[1].header.state, 1);
  EXPECT_EQ(enemies[2].header.state, 0);
  EXPECT_EQ(enemies[2].slot, 0);
  EXPECT_EQ(enemies[2].expiryKind, 0);
  EXPECT_EQ(enemyBullets[100].header.state, 0);
  EXPECT_EQ(TakeEnemySlot(), 65);
}

TEST_F(RoomBeginTest, BeginStageLoadsTheRoomsMapAndBackgrounds) {
  currentStage = 10;
  WriteBlockMap(10, 320, 15, [](int, int y) { return y == 14 ? Rgb(255, 255, 255) : 0u; });
  WriteGameFile("back/stage010.bmp", rendertest::MakeBmp24(4, 4, std::vector<uint32_t>(16, 0x123456)));
  bossPractice = 1;
  BeginStage();
  EXPECT_EQ(stageMap[14][100], MAP_CELL_SOLID);
  EXPECT_NE(nearBackground, -1);
  EXPECT_EQ(farBackground, -1);
  EXPECT_EQ(farBackgroundLoaded, 0);
}

}  // namespace
