/*
 * Tests the world frame and the game loop by recording the calls that RunWorldFrame and
 * RunGameFrame report through frameCallObserver. The fixture resets every pool and the globals the
 * frame reads, points traceSink at its own vector and then installs Record. TearDown removes both,
 * so Record runs only while a fixture test is live. Most tests compare the recorded order of
 * calls, or the block sort keys, member hit-point drains, play-time wrap, difficulty values and
 * the stage tables that result. The last test runs the whole loop under the headless backend's
 * virtual clock and checks the spacing of frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/ending.h"
#include "app/frame_trace.h"
#include "app/game_loop.h"
#include "app/hud.h"
#include "app/screen_state.h"
#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/stage_objects.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "player/player.h"
#include "player/shots.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/items.h"
#include "world/room.h"

namespace {

// Record appends through this pointer without a check, so the observer may only be installed while
// it points at a live vector.
std::vector<std::string>* traceSink = nullptr;

// A negative slot marks a call with no pool slot, e.g. ("UpdateCamera", -1) gives "UpdateCamera"
// while ("UpdateBlock", 4) gives "UpdateBlock:4".
void Record(const char* call, int slot) {
  traceSink->push_back(slot < 0 ? std::string(call) : std::string(call) + ":" + std::to_string(slot));
}

// Clears every pool and the state the frame reads, and records the calls of
// the frame while it lives.
class GameLoopTest : public ::testing::Test {
 protected:
  // Each record is value-initialised, so its header state is 0 and no record set by an earlier
  // test takes part in the frame.
  void SetUp() override {
    for (auto& r : blocks) r = BlockRecord{};
    for (auto& r : enemies) r = EnemyRecord{};
    for (auto& r : stageObjects) r = StageObjectRecord{};
    for (auto& r : items) r = ItemRecord{};
    for (auto& r : shots) r = ShotRecord{};
    for (auto& r : effects) r = EffectRecord{};
    for (auto& r : enemyBullets) r = EnemyBulletRecord{};
    for (auto& r : players) r = PlayerRecord{};
    for (auto& r : roster) r = RosterEntry{};
    playMode = PLAY_MODE_FIRST;
    activeMembers[0] = 0;
    activeMembers[1] = 1;
    // Stage 50 is not drain-free (see DrainFreeAreas), so the member drain tests see the drains
    // run.
    currentStage = 50;
    playTime = 0.0f;
    darkRoom = 0;
    endingMode = 0;
    doorTransition = 0;
    bossRoom = 0;
    farBackgroundLoaded = 0;
    // The room a test before may have left: a block outside the view is freed.
    cameraX = cameraMinX = cameraMaxX = 0.0f;
    screenState = SCREEN_PLAY;
    screenTimer = 0;
    // The sink is set before the observer, because the first reported call already writes through
    // traceSink.
    traceSink = &calls;
    frameCallObserver = Record;
  }
  // The observer goes first, so no later frame, including those of the suites without this
  // fixture, reaches Record with a null sink.
  void TearDown() override {
    frameCallObserver = nullptr;
    traceSink = nullptr;
  }

  std::vector<std::string> calls;
};

TEST_F(GameLoopTest, WorldFrameCallsEveryLayerInItsOrder) {
  playMode = PLAY_MODE_BOTH;
  darkRoom = 1;
  farBackgroundLoaded = 1;
  blocks[4].header.state = 1;
  enemies[2].header.state = 1;   // an ordinary enemy: drawn after the items
  enemies[2].hp = 100;           // (with no hit points its collision step would defeat it)
  enemies[5].header.state = 2;
  enemies[5].enemyKind = 43;     // drawn early
  enemies[6].header.state = -1;  // waiting far outside the view: updated, never drawn
  enemies[6].enemyKind = 38;
  enemies[6].header.x = 100000.0f;
  const struct {
    int slot, kind;
  } objects[] = {{0, 50000}, {1, 34100}, {2, 35000}, {3, 33000}, {4, 34499}, {5, 35399}};
  for (const auto& o : objects) {
    stageObjects[o.slot].header.state = 1;
    stageObjects[o.slot].stageObjectKind = o.kind;
  }
  items[3].header.state = 1;
  shots[7].header.state = 1;
  shots[8].header.state = 2;   // only state 1 flies
  effects[1].header.state = 1;
  enemyBullets[9].header.state = 1;

  RunWorldFrame();

  // The expected order: medals and darkness, then block, enemy and player updates, camera,
  // backgrounds, early enemy kind 43, then the object layers, items, the other enemies, player
  // steps (slot 1 first), shots, effects, bullets and the overlays last.
  const std::vector<std::string> expected = {
      "CheckMedals", "DrawDarknessTwoPlayers", "UpdateBlock:4",
      "UpdateEnemy:2", "UpdateEnemy:5", "UpdateEnemy:6",
      "ControlPlayer:0", "ControlPlayer:1", "UpdateCamera",
      "DrawFarBackground", "DrawNearBackground", "DrawEnemy:5", "DrawDebugBodyBox:5",
      "UpdateStageObject:2", "DrawStageObject:2", "UpdateStageObject:5", "DrawStageObject:5",
      "DrawBlock:4", "UpdateStageObject:3", "DrawStageObject:3",
      "UpdateStageObject:0", "DrawStageObject:0", "DrawDarknessScreen",
      "UpdateStageObject:1", "DrawStageObject:1", "UpdateStageObject:4", "DrawStageObject:4",
      "UpdateItem:3", "DrawItem:3", "DrawEnemy:2", "DrawDebugBodyBox:2", "StepPlayer:1", "StepPlayer:0",
      "UpdateStageObject:1", "DrawStageObject:1", "UpdateStageObject:4", "DrawStageObject:4",
      "UpdateShot:7", "AnimateAndDrawShot:7", "MoveEffect:1", "DrawEffect:1",
      "UpdateEnemyBullet:9", "DrawEnemyBullet:9", "DrawHud", "RunEnding", "DrawMedalNotice"};
  EXPECT_EQ(calls, expected);
  // Object 1 ran in two passes; layerPass is left at 1 after the second.
  EXPECT_EQ(stageObjects[1].layerPass, 1);
}

// Only the slot that playMode names is controlled. A door transition stops control, and a dead
// slot is not controlled yet still stepped. Ending mode 2 controls both slots and steps neither.
TEST_F(GameLoopTest, WhoIsControlledAndDrawnFollowsPlayModeAndTheSlotsState) {
  const struct {
    const char* name;
    PlayMode mode;
    int door, deadSlot, ending;
    std::vector<std::string> expected;
  } cases[] = {
      {"first", PLAY_MODE_FIRST, 0, -1, 0, {"ControlPlayer:0", "StepPlayer:0"}},
      {"second", PLAY_MODE_SECOND, 0, -1, 0, {"ControlPlayer:1", "StepPlayer:1"}},
      {"door", PLAY_MODE_BOTH, 1, -1, 0, {"StepPlayer:1", "StepPlayer:0"}},
      {"slot 1 dead", PLAY_MODE_BOTH, 0, 0, 0, {"ControlPlayer:1", "StepPlayer:1", "StepPlayer:0"}},
      {"ending 2", PLAY_MODE_BOTH, 0, -1, 2, {"ControlPlayer:0", "ControlPlayer:1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    playMode = c.mode;
    doorTransition = c.door;
    endingMode = c.ending;
    for (auto& p : players) p.dead = 0;
    if (c.deadSlot >= 0) players[c.deadSlot].dead = 1;
    calls.clear();
    RunWorldFrame();
    std::vector<std::string> players;
    for (const auto& call : calls)
      if (call.rfind("ControlPlayer", 0) == 0 || call.rfind("StepPlayer", 0) == 0) players.push_back(call);
    EXPECT_EQ(players, c.expected);
  }
}

// Blocks are walked row by row (y / 32) from the lower rows upward, and within a row by their
// distance in cells from the followed player, then by slot. The distance is kept in an int8
// sortKeyX, so 250 cells reads as 250 - 256 = -6.
TEST_F(GameLoopTest, BlocksUpdateLowestRowFirstThenNearestThenSlot) {
  players[0].header.x = 1000.0f;
  const struct {
    int slot;
    float x, y;
  } placed[] = {
      {0, 1000.0f + 40 * 32, 13 * 32 + 5},   // row 13, 40 cells away
      {1, 1000.0f + 3 * 32, 13 * 32 + 5},    // row 13, 3 cells away
      {2, 1000.0f - 3 * 32 - 10, 13 * 32},   // row 13, 3 cells away on the left
      {3, 1000.0f + 100 * 32, 14 * 32},      // row 14, far: still before row 13
      {4, 1000.0f, -200.0f},                  // row -6: outside the walk
      {5, 1000.0f + 250 * 32, 13 * 32},      // 250 cells: reads as -6, skipped
      {6, 1000.0f, 21 * 32},                  // row 21: skipped
      {7, 1000.0f, -4 * 32},                  // row -4: the last row walked
  };
  for (const auto& b : placed) {
    blocks[b.slot].header.state = 1;
    blocks[b.slot].header.x = b.x;
    blocks[b.slot].header.y = b.y;
  }
  players[0].pushingBlock = 1;
  RunWorldFrame();
  std::vector<std::string> updates;
  for (const auto& call : calls)
    if (call.rfind("UpdateBlock", 0) == 0) updates.push_back(call);
  EXPECT_EQ(updates, (std::vector<std::string>{"UpdateBlock:3", "UpdateBlock:1", "UpdateBlock:2",
                                               "UpdateBlock:0", "UpdateBlock:7"}));
  // The wrapped key is stored even though the block was skipped.
  EXPECT_EQ(blocks[5].sortKeyX, static_cast<int8_t>(250));
  // The frame clears the push flag after the walk.
  EXPECT_EQ(players[0].pushingBlock, 0);
}

// The block lies 64 px, that is 2 cells, right of slot 2, so its key is 2 while slot 2 pushes.
// Once the flag is cleared, slot 1 at x 0 is followed and the key becomes 3264 / 32 = 102.
TEST_F(GameLoopTest, TheFollowedPlayerIsSlotTwoOnlyWhileItPushes) {
  players[0].header.x = 0.0f;
  players[1].header.x = 3200.0f;
  players[1].pushingBlock = 1;
  blocks[0].header = {};
  blocks[0].header.state = 1;
  blocks[0].header.x = 3200.0f + 64.0f;
  // The cameras are all 0 here, so without this value the block would be freed before it is
  // sorted.
  blocks[0].maxVx = BLOCK_NEVER_CULLED;   // far outside this test's room
  RunWorldFrame();
  EXPECT_EQ(blocks[0].sortKeyX, 2);
  RunWorldFrame();   // the push flag was cleared: slot 1 is followed again
  EXPECT_EQ(blocks[0].sortKeyX, static_cast<int8_t>((3264 / 32) & 0xFF));
}

// Worked rows: member 7 loses 1 every 40 frames, 120 frames give 100 - 3 = 97. Member 12 loses 1
// every 20, so 100 frames give 95. Member 18 at power 0 regains 1 every 140, so 420 frames give
// 53, but never more than maxHp. Member 19 at power 3 regains 1 every 50, so 200 frames give 54.
// Power 7 regains nothing. A slot-2 member counts only when that slot plays.
TEST_F(GameLoopTest, MemberDrainsAndRegeneration) {
  const struct {
    const char* name;
    int member, slot;
    PlayMode mode;
    int stage, powerLevel, hp, maxHp, frames, expectedHp;
  } cases[] = {
      {"7 drains every 40", 7, 0, PLAY_MODE_FIRST, 50, 0, 100, 100, 120, 97},
      {"7 stops at 1", 7, 0, PLAY_MODE_FIRST, 50, 0, 2, 100, 400, 1},
      {"7 in a drain-free area", 7, 0, PLAY_MODE_FIRST, 500, 0, 100, 100, 400, 100},
      {"7 in stage 731", 7, 0, PLAY_MODE_FIRST, 731, 0, 100, 100, 400, 100},
      {"7 out of play in slot 2", 7, 1, PLAY_MODE_FIRST, 50, 0, 100, 100, 400, 100},
      {"7 in slot 2 playing", 7, 1, PLAY_MODE_SECOND, 50, 0, 100, 100, 80, 98},
      {"12 drains every 20", 12, 0, PLAY_MODE_FIRST, 50, 0, 100, 100, 100, 95},
      {"18 at power 0 every 140", 18, 0, PLAY_MODE_FIRST, 50, 0, 50, 100, 420, 53},
      {"18 capped at max", 18, 0, PLAY_MODE_FIRST, 50, 0, 99, 100, 420, 100},
      {"19 at power 3 every 50", 19, 1, PLAY_MODE_BOTH, 50, 3, 50, 100, 200, 54},
      {"18 at a power past the limit", 18, 0, PLAY_MODE_FIRST, 50, 7, 50, 100, 300, 50},
  };
  // Thousands of frames would otherwise fill the call log.
  frameCallObserver = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& r : roster) r = RosterEntry{};
    playMode = c.mode;
    currentStage = c.stage;
    activeMembers[0] = 0;
    activeMembers[1] = 1;
    activeMembers[c.slot] = c.member;
    roster[c.member].hp = c.hp;
    roster[c.member].maxHp = c.maxHp;
    roster[c.member].powerLevel = c.powerLevel;
    // Reset so every case starts from the same play time.
    playTime = 0.0f;
    for (int i = 0; i < c.frames; ++i) RunWorldFrame();
    EXPECT_EQ(roster[c.member].hp, c.expectedHp);
  }
}

TEST_F(GameLoopTest, PlayTimeWrapsAndTheEndingStopsTheMemberRules) {
  // Just under 2^24, past which a float can no longer step by one; the frame wraps it to 0. In the
  // ending the time is not advanced at all.
  playTime = 16777000.0f;
  RunWorldFrame();
  EXPECT_EQ(playTime, 0.0f);
  endingMode = 1;
  RunWorldFrame();
  EXPECT_EQ(playTime, 0.0f);
}

// Every RunGameFrame ends with UpdateScreenState, so the world is taken to have run when any call
// comes before it.
TEST_F(GameLoopTest, TheWorldRunsOnlyInPlayAndInTheRoomChangeFrameAtSixteen) {
  const struct {
    ScreenState state;
    int timer;
    bool runs;
  } cases[] = {
      {SCREEN_PLAY, 0, true},         {SCREEN_ROOM_CHANGE, 16, true},
      {SCREEN_ROOM_CHANGE, 15, false}, {SCREEN_ROOM_CHANGE, 17, false},
      {SCREEN_PAUSE, 16, false},      {SCREEN_AREA_CARD, 1, false},
      {SCREEN_STATUS, 0, false},      {SCREEN_GAME_OVER, 0, false},
      {SCREEN_MESSAGE, 0, false},
  };
  for (const auto& c : cases) {
    // The trace reads state x 100 + timer.
    SCOPED_TRACE(static_cast<int>(c.state) * 100 + c.timer);
    screenState = c.state;
    screenTimer = c.timer;
    calls.clear();
    RunGameFrame();
    const bool ran = !calls.empty() && calls.front() != "UpdateScreenState";
    EXPECT_EQ(ran, c.runs);
    EXPECT_EQ(calls.back(), "UpdateScreenState");
  }
}

// ReadInput comes first when input is read. It is skipped in a boss room until the intro has
// passed 136 frames, and all through the ending.
TEST_F(GameLoopTest, NoInputIsReadDuringTheBossIntroOrTheEnding) {
  const struct {
    int bossRoomFlag, introFrames, ending;
    bool reads;
  } cases[] = {{0, 0, 0, true}, {1, 136, 0, false}, {1, 137, 0, true}, {0, 0, 1, false}};
  for (const auto& c : cases) {
    bossRoom = static_cast<uint8_t>(c.bossRoomFlag);
    bossGaugeIntroFrames = c.introFrames;
    endingMode = c.ending;
    calls.clear();
    RunGameFrame();
    EXPECT_EQ(!calls.empty() && calls.front() == "ReadInput", c.reads)
        << c.bossRoomFlag << " " << c.introFrames << " " << c.ending;
  }
  bossGaugeIntroFrames = 0;
}

TEST_F(GameLoopTest, DifficultyValuesAndTheBossVariant) {
  const struct {
    uint8_t level;
    float hard, factor;
  } cases[] = {{0, 0.0f, 1.1764705f}, {1, 0.0f, 1.0f}, {2, 1.0f, 0.8547009f}, {3, 2.0f, 0.7462686f}};
  for (const auto& c : cases) {
    difficulty = c.level;
    RunGameFrame();
    EXPECT_EQ(hardLevel, c.hard);
    EXPECT_EQ(difficultyFactor, c.factor);
  }
  difficulty = 200;   // a damaged value reads no table entry beyond the end
  RunGameFrame();
  EXPECT_EQ(difficultyFactor, 0.7462686f);
  difficulty = 0;

  // The variant flag is 1 while member 13 has not joined, and 0 once it has.
  for (int m = 0; m < ROSTER_SIZE; ++m) roster[m].joined = m == 13 ? 0 : 1;
  RunGameFrame();
  EXPECT_EQ(bossVariantFlag, 1);
  roster[13].joined = 1;
  RunGameFrame();
  EXPECT_EQ(bossVariantFlag, 0);
}

TEST(FarBackground, ParallaxFactorByStage) {
  const struct {
    int stage;
    float factor;
  } cases[] = {{260, 0.2f}, {930, 0.2f}, {1049, 0.2f}, {1050, 0.3f}, {2002, 0.2f},
               {1632, 0.05f}, {1650, 0.1f}, {1763, 0.1f}, {2202, 0.1f}, {10, 0.3f}};
  // Each factor is compared exactly against its float literal.
  for (const auto& c : cases) EXPECT_EQ(FarBackgroundParallax(c.stage), c.factor) << c.stage;
}

TEST(DrainFreeAreas, CountIs125AndTheListedStagesAreFree) {
  int count = 0;
  // Areas 0 to 229 are checked by their first stage, area x 10. Stages 742 and 743 show the test
  // is made per stage, not per area.
  for (int area = 0; area < 230; ++area) count += IsDrainFreeStage(area * 10) ? 1 : 0;
  EXPECT_EQ(count, 125);
  EXPECT_TRUE(IsDrainFreeStage(742));
  EXPECT_FALSE(IsDrainFreeStage(743));
  EXPECT_FALSE(IsDrainFreeStage(50));
}

// The whole loop under the headless backend's virtual clock.
TEST(GameLoopRun, WindowedFramesAreAtLeastSixteenMillisecondsApart) {
  // Clears the state and held input that earlier runs may have left in the shared backend.
  platform::ResetPlatformForTests();
  platform::Headless().ClearInput();
  windowed = 1;
  bossPractice = 0;
  std::vector<int> stamps;
  platform::HeadlessConfig config;
  // One stamp per presented frame. Closing after frame 20 leaves exactly 20 stamps.
  config.onFrame = [&](uint64_t frame, const uint32_t*) {
    stamps.push_back(lastFrameTime);
    if (frame >= 20) platform::Headless().RequestClose();
  };
  const int result = platform::RunHeadless(config, [] {
    if (DxLib_Init() == -1) return -1;
    RunGameLoop();
    DxLib_End();
    return 0;
  });
  EXPECT_EQ(result, 0);
  ASSERT_EQ(stamps.size(), 20u);
  for (size_t i = 1; i < stamps.size(); ++i) EXPECT_GE(stamps[i] - stamps[i - 1], 16) << i;
  EXPECT_EQ(appFlow, FLOW_QUIT);   // left by a closed window: the program ends
  EXPECT_EQ(screenState, SCREEN_AREA_CARD);
}

}  // namespace
