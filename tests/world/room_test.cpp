/*
 * Checks what BeginStage does to the game's globals when a room starts, along with UpdateCamera,
 * ClearBulletsAndHelpers and the EdgeTaken rule for leaving a room. RoomBeginTest adds a known
 * save slot, an even frame counter, camera limits 0 to 1280 and entry y 300 to the world fixture.
 * Each test then sets entry kind, stage, boss and practice flags, calls BeginStage or
 * UpdateCamera, and reads back the pools, players and counters. FillPools marks one record in each
 * pool plus switch and belt state, so clearing can be told from leaving alone.
 */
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
    // An even start shows whether BeginStage ran, since it leaves the counter odd.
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
    // A save may still be queued when BeginStage returns, so the check waits before looking for
    // the file.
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
  // censusMode 1 makes the begin change nothing: pools, dark flag, player position and timer, the
  // map cell and the frame counter all stay as set.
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
  // The ring indexes, stage object cursor and last block index survive the begin, while
  // lastEnemyIndex goes back to 0.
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
  // The fixture's stage is begun, so areaReached[1] is marked and 11 is recorded as the last begun
  // stage.
  EXPECT_EQ(areaReached[1], 1);
  EXPECT_EQ(lastBegunStage, 11);
}

TEST_F(RoomBeginTest, FrameCounterIsOddAfterwards) {
  for (int start : {10, 11, 0, -4}) {
    frameCounter = start;
    BeginStage();
    // 10 becomes 11, 0 becomes 1, -4 becomes -3, and an odd 11 is left alone.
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
  // Without a boss, a right-edge entry puts both players at 1280 + 640 = 1920 and a left-edge
  // entry at 640. A boss room on stage 11 gives 1152 and 1216, and stages 1002 and 1992 give 672,
  // or 768 and 704. Bottom and top entries keep x 900 and set y to 480 or 0; the position entry
  // uses entryX and entryY as given.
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
    // Every player starts airborne and falling so that the vertical entries, which clear both, can
    // be told apart.
    for (PlayerRecord& p : players) {
      p.header.airborne = 1;
      p.header.fallSpeed = 5.0f;
    }
    BeginStage();
    EXPECT_EQ(players[0].header.x, c.x1);
    EXPECT_EQ(players[1].header.x, c.x2);
    // In every case entryX afterwards equals the first player's x, so edge entries rewrite it.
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
  // With kind 0 positions stay and respawn points come from where the players stand, while stair
  // mode and facing still come from entryFlag and entryFacing.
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
  // The view is the followed x minus 320, so 700 gives 380 and 1500 gives 1180. Both players with
  // followsOne 0 use their midpoint 1100, giving 780. PLAY_MODE_SECOND follows the second player
  // whatever followsOne says. Results are clamped: 100 gives 0, 3000 gives 1280, and equal limits
  // of 640 pin it.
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
  // Order matters: both unsaved cases run before the saved one, since the slot file stays once
  // written. Only stage 10 without boss practice writes it.
  for (const Case& c : {Case{11, 0, false}, Case{10, 1, false}, Case{10, 0, true}}) {
    currentStage = c.stage;
    bossPractice = c.practice;
    BeginStage();
    EXPECT_EQ(SlotFileExists(), c.saved) << c.stage << " " << c.practice;
  }
}

// Room begin hands the entry's stair flag to both players whatever the
// arrival: a loaded game's was settled against the room before it began
// (world/loaded_arrival.h).
TEST_F(RoomBeginTest, TheEntryFlagBecomesBothPlayersStairMode) {
  for (const int kind : {ENTRY_AT_POSITION, ENTRY_AT_BOTTOM, ENTRY_AT_LEFT_EDGE}) {
    for (const uint8_t flag : {0, 1, 2}) {
      entryKind = kind;
      entryX = 2000.0f;
      entryY = 480.0f;
      entryFlag = flag;
      BeginStage();
      EXPECT_EQ(entryFlag, flag) << kind;
      for (const PlayerRecord& p : players) EXPECT_EQ(p.stairMode, flag) << kind;
    }
  }
}

TEST_F(RoomBeginTest, StageOutsideTheWorldBeginsNothing) {
  FillPools();
  // Stages -1, 2300 and 3000 leave the filled pools and the frame counter of 10, so nothing of the
  // begin runs.
  for (int stage : {-1, 2300, 3000}) {
    currentStage = stage;
    BeginStage();
    EXPECT_EQ(enemies[5].header.state, 1) << stage;
    EXPECT_EQ(frameCounter, 10);
  }
}

TEST_F(RoomBeginTest, ClearBulletsAndHelpersEndsOnlyBulletsAndEmitters) {
  // Kind 213 survives the clear, while the invisible kind is ended and its slot and expiry fields
  // reset.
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
  // Only row 14 is white, so the grid's bottom row becomes solid; a near background file is
  // written but no far one.
  WriteBlockMap(10, 320, 15, [](int, int y) { return y == 14 ? Rgb(255, 255, 255) : 0u; });
  WriteGameFile("back/stage010.bmp", rendertest::MakeBmp24(4, 4, std::vector<uint32_t>(16, 0x123456)));
  // Boss practice keeps this stage 10 room from writing a save while its map and backgrounds load.
  bossPractice = 1;
  BeginStage();
  EXPECT_EQ(stageMap[14][100], MAP_CELL_SOLID);
  EXPECT_NE(nearBackground, -1);
  EXPECT_EQ(farBackground, -1);
  EXPECT_EQ(farBackgroundLoaded, 0);
}

}  // namespace

namespace {

// The one edge rule the player control leaves rooms by and a loaded game's
// stair walk follows: which edge a body takes, by where it is, what it
// holds, whether something carries it and whether it is on stairs.
TEST(EdgeTaken, TheFirstEdgeThatAppliesIsTaken) {
  constexpr int DOWN = PAD_INPUT_DOWN, LEFT = PAD_INPUT_LEFT, RIGHT = PAD_INPUT_RIGHT, UP = PAD_INPUT_UP;
  RoomHeader room;
  room.cameraMinX = 640.0f;
  room.cameraMaxX = 1280.0f;
  room.exits[ROOM_EXIT_LEFT] = 11;
  room.exits[ROOM_EXIT_RIGHT] = 12;
  room.exits[ROOM_EXIT_UP] = 13;
  room.exits[ROOM_EXIT_DOWN] = 14;
  RoomHeader closed = room;
  // A copy with every exit 0 shows closed edges leading nowhere, except stage 25's upper edge.
  for (int& exit : closed.exits) exit = 0;
  struct Case {
    const char* what;
    int stage;
    const RoomHeader* room;
    float view, x, y;
    uint8_t stairs;
    int held;
    bool carried;
    int leadsTo, kind;
  };
  // Past the left edge (x 639 against view 640) a body takes the left exit while holding left or
  // up or while carried, but not while holding right; at 640 it stays. The right edge is passed at
  // 1921 against view 1280. Above or below the room needs stairs: up is refused holding down, down
  // is refused holding up. Stage 25 leads to 26 while its view is left of 1280.
  const Case cases[] = {
      {"past the left edge holding left", 20, &room, 640, 639, 300, 0, LEFT, false, 11, ENTRY_AT_RIGHT_EDGE},
      {"past the left edge holding up", 20, &room, 640, 639, 300, 0, UP, false, 11, ENTRY_AT_RIGHT_EDGE},
      {"past the left edge holding right", 20, &room, 640, 639, 300, 0, RIGHT, false, 0, 0},
      {"past the left edge, carried", 20, &room, 640, 639, 300, 0, 0, true, 11, ENTRY_AT_RIGHT_EDGE},
      {"at the left edge", 20, &room, 640, 640, 300, 0, LEFT, false, 0, 0},
      {"past a closed left edge", 20, &closed, 640, 639, 300, 0, LEFT, false, 0, 0},
      {"past the right edge holding down", 20, &room, 1280, 1921, 300, 0, DOWN, false, 12, ENTRY_AT_LEFT_EDGE},
      {"above the room on stairs", 20, &room, 900, 1000, -1, 2, RIGHT, false, 13, ENTRY_AT_BOTTOM},
      {"above the room off the stairs", 20, &room, 900, 1000, -1, 0, UP, false, 0, 0},
      {"above the room on stairs holding down", 20, &room, 900, 1000, -1, 1, DOWN, false, 0, 0},
      {"above a closed upper edge", 20, &closed, 900, 1000, -1, 1, UP, false, 0, 0},
      {"stage 25's upper edge, the view left of 1280", 25, &closed, 1279, 1600, -1, 1, UP, false, 26, ENTRY_AT_BOTTOM},
      {"stage 25's upper edge, the view at 1280", 25, &room, 1280, 1600, -1, 1, UP, false, 13, ENTRY_AT_BOTTOM},
      {"below the room on stairs", 20, &room, 900, 1000, 481, 2, LEFT, false, 14, ENTRY_AT_TOP},
      {"below the room on stairs holding up", 20, &room, 900, 1000, 481, 2, UP, false, 0, 0},
      {"below a closed lower edge", 20, &closed, 900, 1000, 481, 2, DOWN, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EdgeCrossing edge = EdgeTaken(c.stage, *c.room, c.view, c.x, c.y, c.stairs, c.held, c.carried);
    EXPECT_EQ(edge.stage, c.leadsTo);
    // entryKind is checked only when a stage is taken; stage 0 means no edge applies.
    if (c.leadsTo != 0) EXPECT_EQ(edge.entryKind, c.kind);
  }
}

}  // namespace
