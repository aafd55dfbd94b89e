#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/new_game.h"
#include "platform/files.h"
#include "save/areas.h"
#include "save/records.h"
#include "save/run_state.h"
#include "save/save_file.h"
#include "save/slots.h"
#include "stages/room_setup.h"
#include "stages/stage_table.h"
#include "support/test_support.h"
#include "world/door_table.h"
#include "world/room.h"

namespace {

using Bytes = std::vector<uint8_t>;

int32_t I32At(const Bytes& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

void PutI32At(Bytes& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

int32_t FloatBits(float f) {
  int32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

class SlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::MakeTempDir("slots");
    std::filesystem::create_directory(root_ + "/file");
    platform::SetGameRoot(root_.c_str());
    std::memcpy(savedTable_, stageSetupTable, sizeof savedTable_);
    // No census work; the rooms the runs below stand in are the only ones.
    for (int s = 0; s < STAGE_TABLE_SIZE; ++s) stageSetupTable[s] = &SetupEmptyStage;
    for (int s : {10, 1234}) stageSetupTable[s] = &SomeRoom;
    cannotSave = 0;
    newGameTwoPlayers = 0;
    StartNewGame();
  }
  void TearDown() override {
    platform::FinishQueuedWrites();   // nothing of this test's saves left for the next
    std::memcpy(stageSetupTable, savedTable_, sizeof savedTable_);
    platform::SetGameRoot(nullptr);
  }
  std::string Path(const std::string& name) const { return root_ + "/file/" + name; }
  // The file as the game would read it: once the writer is done.
  Bytes Read(const std::string& name) const {
    platform::WaitForQueuedWrites();
    return testsupport::ReadHostFile(Path(name));
  }
  // Saves slot 1 with `withScore` and gives both files as they landed.
  struct SlotFiles {
    Bytes slot, summary;
  };
  SlotFiles SaveFirstSlot(int withScore) {
    saveSlot = 0;
    score = withScore;
    EXPECT_TRUE(SaveSlot());
    return {Read("data1.dat"), Read("setdata1.dat")};
  }

  // A run well under way, every saved field away from its new-game value.
  static void MakeDistinctRun() {
    for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
      savePadBytes[i] = static_cast<uint8_t>(i + 1);
      savePadWordsA[i] = 1000 + i;
      savePadWordsB[i] = -2000 - i;
    }
    playTime = 12345.5f;
    // Values play can produce: the loader would hold any other.
    for (int m = 0; m < ROSTER_SIZE; ++m) {
      RosterEntry& r = roster[m];
      r.joined = static_cast<uint8_t>(m % 3 != 2);
      r.down = static_cast<uint8_t>(m == 4);
      r.hp = 10 + m;
      r.gauge = 0.25f * m;
      r.subGauge = 1.5f * m;
      r.maxHp = 200 + m;
      r.gaugeMax = 230 + m;
      r.teamGaugeLevel = 1;
      r.teamHpLevel = 2;
      r.hpLevel = m % 4;
      r.powerLevel = m % 4;
      r.gaugeLevel = m % 6;
    }
    score = 123456;
    lives = 7;
    activeMembers[0] = 3;
    activeMembers[1] = 9;
    hpUpCount = 1;
    gaugeUpCount = 2;
    powerUpCount = 3;
    teamHpUpCount = 4;
    teamGaugeUpCount = 5;
    for (int a = 0; a < AREA_COUNT; ++a) areaReached[a] = static_cast<uint8_t>(a % 7 == 0);
    // Links that doors make: every seventh row's.
    for (int i = 0; i < DOOR_ROW_COUNT; i += 7) areas[DOOR_ROWS[i].stage / 10].linkKnown[DOOR_ROWS[i].destStage / 10] = 1;
    areaReached[5] = 2;   // not exactly 1: not counted
    treasureSlots[0] = TREASURE_SLOT_PRESENT;
    treasureSlots[29999] = TREASURE_SLOT_TAKEN;
    for (int k = 0; k < 4; ++k) treasureCounts[k] = 10 * k + 1;
    for (int k = 0; k < PICKUP_FLAG_COUNT; ++k) stagePickupTaken[k][100 + k] = 1;
    stageBossBeaten[2299] = 1;
    stageWarpUsed[0] = 1;
    currentStage = 1234;
    entryX = 640.5f;
    entryY = 480.0f;   // up the stairs from the room below
    entryFlag = 2;
    entryFacing = 1;
    difficulty = 2;
  }

  // A room of three screens with no map: wherever in its span the players
  // arrive, they can play.
  static void SomeRoom() { SetRoomLimits(640.0f, 1920.0f, 0, 0, 0, 0); }

  std::string root_;
  StageSetupFunction savedTable_[STAGE_TABLE_SIZE + 1];
};

TEST_F(SlotsTest, SavedFilesHaveTheirLayoutsByteForByte) {
  MakeDistinctRun();
  saveSlot = 2;
  ASSERT_TRUE(SaveSlot());
  EXPECT_EQ(cannotSave, 0);
  const Bytes slot = Read("data3.dat");
  const Bytes summary = Read("setdata3.dat");
  ASSERT_EQ(slot.size(), 109847u);
  ASSERT_EQ(summary.size(), 354u);
  EXPECT_TRUE(testsupport::TemporaryNamesLeft(Path("data3.dat")).empty());

  // The byte-first header, the fields at their offsets and the trailer.
  EXPECT_EQ(slot[0], 1);
  EXPECT_EQ(I32At(slot, 1), 1000);
  EXPECT_EQ(slot[155], 32);
  EXPECT_EQ(I32At(slot, 156), 1031);
  float f = 0;
  std::memcpy(&f, &slot[160], 4);
  EXPECT_EQ(f, 12345.5f);
  const size_t member7 = 164 + 42 * 7;
  EXPECT_EQ(slot[member7], 1);
  EXPECT_EQ(I32At(slot, member7 + 2), 17);     // hp
  EXPECT_EQ(I32At(slot, member7 + 14), 207);   // maxHp
  EXPECT_EQ(I32At(slot, member7 + 22), 1);     // teamGaugeLevel
  EXPECT_EQ(I32At(slot, member7 + 38), 1);     // gaugeLevel
  EXPECT_EQ(slot[164 + 42 * 4 + 1], 1);        // member 4 down
  EXPECT_EQ(I32At(slot, 1214), 123456);
  EXPECT_EQ(I32At(slot, 1218), 7);
  const int reached = CountAreasReached();
  EXPECT_EQ(reached, 33);
  EXPECT_EQ(I32At(slot, 1222), reached);
  EXPECT_EQ(I32At(slot, 1226), 3);
  EXPECT_EQ(I32At(slot, 1230), 9);
  EXPECT_EQ(I32At(slot, 1250), 5);
  EXPECT_EQ(slot[1254 + 231 * 7], 1);                   // areaReached of area 7
  const DoorRow& row = DOOR_ROWS[7];                      // a link a door makes
  EXPECT_EQ(slot[1254 + 231 * (row.stage / 10) + 1 + row.destStage / 10], 1);
  EXPECT_EQ(static_cast<int8_t>(slot[54384]), TREASURE_SLOT_PRESENT);
  EXPECT_EQ(slot[54384 + 29999], TREASURE_SLOT_TAKEN);
  EXPECT_EQ(I32At(slot, 84384 + 12), 31);
  // Stage records: kinds 5, 4, 2, 11, 6, 7, 16, 8, 9, boss beaten, warp used.
  const int kindsInRecord[] = {5, 4, 2, 11, 6, 7, 16, 8, 9};
  for (int i = 0; i < 9; ++i) {
    const int stage = 100 + PickupFlagIndex(kindsInRecord[i]);
    EXPECT_EQ(slot[84400 + 11 * stage + i], 1) << kindsInRecord[i];
  }
  EXPECT_EQ(slot[84400 + 11 * 2299 + 9], 1);
  EXPECT_EQ(slot[84400 + 10], 1);
  EXPECT_EQ(I32At(slot, 109700), 1234);
  std::memcpy(&f, &slot[109704], 4);
  EXPECT_EQ(f, 640.5f);
  EXPECT_EQ(slot[109712], 2);
  EXPECT_EQ(I32At(slot, 109713), 1);
  EXPECT_EQ(slot[109717], 2);
  EXPECT_EQ(slot[109718], 2);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(I32At(slot, 109719 + 4 * i), -2000 - i);

  // The summary: word-first header, the joined bytes as in the slot file,
  // and the other filler table as its trailer.
  EXPECT_EQ(I32At(summary, 0), -2000);
  EXPECT_EQ(summary[4], 1);
  for (int m = 0; m < ROSTER_SIZE; ++m) EXPECT_EQ(summary[164 + m], slot[164 + 42 * m]) << m;
  EXPECT_EQ(I32At(summary, 189), 123456);
  EXPECT_EQ(I32At(summary, 197), reached);
  EXPECT_EQ(I32At(summary, 221), 1234);
  EXPECT_EQ(summary[225], 2);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(I32At(summary, 226 + 4 * i), 1000 + i);
}

TEST_F(SlotsTest, LoadingGivesBackTheSavedRunAndSavesTheSameBytes) {
  MakeDistinctRun();
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  const Bytes first = Read("data1.dat");

  StartNewGame();
  difficulty = 0;
  playMode = PLAY_MODE_SECOND;   // leaves the members as saved
  ASSERT_TRUE(LoadSlot());
  EXPECT_EQ(playTime, 12345.5f);
  EXPECT_EQ(score, 123456);
  EXPECT_EQ(roster[7].hp, 17);
  EXPECT_EQ(roster[7].subGauge, 10.5f);
  EXPECT_EQ(roster[4].down, 1);
  EXPECT_EQ(activeMembers[0], 3);
  EXPECT_EQ(activeMembers[1], 9);
  EXPECT_EQ(areaReached[7], 1);
  EXPECT_EQ(areas[DOOR_ROWS[7].stage / 10].linkKnown[DOOR_ROWS[7].destStage / 10], 1);
  EXPECT_EQ(treasureSlots[0], TREASURE_SLOT_PRESENT);
  EXPECT_EQ(stageBossBeaten[2299], 1);
  EXPECT_EQ(currentStage, 1234);
  EXPECT_EQ(entryY, 480.0f);
  // Saved on stairs, which this folder's room has no map for: the load
  // settles the players off them, where they stand (in the empty room).
  EXPECT_EQ(entryFlag, 0);
  EXPECT_EQ(difficulty, 2);

  ASSERT_TRUE(SaveSlot());
  Bytes settled = first;
  settled[SLOT_OFFSET_ENTRY_Y + 4] = 0;
  EXPECT_EQ(Read("data1.dat"), settled);
}

// A value play cannot produce takes a new game's, or the nearest value play
// can produce; every other field of the slot loads as it was.
TEST_F(SlotsTest, ValuesPlayCannotProduceAreHeldOnLoading) {
  MakeDistinctRun();
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  const Bytes good = Read("data1.dat");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr size_t M7 = SLOT_OFFSET_MEMBERS + 7 * SLOT_MEMBER_RECORD_SIZE;   // member 7: base 100 HP, 130 gauge
  struct Case {
    const char* what;
    size_t at;
    int32_t value;
    int32_t (*loaded)();   // what the field holds after loading
    int32_t expected;
  };
  const Case cases[] = {
      {"lives INT_MAX: the cap plus the extends", 1218, INT32_MAX, [] { return lives; }, 199},
      {"lives -1: a new game's", 1218, -1, [] { return lives; }, 3},
      {"lives 199 stays", 1218, 199, [] { return lives; }, 199},
      {"hp-up count INT_MAX", 1234, INT32_MAX, [] { return hpUpCount; }, 0},
      {"team gauge-up count -5", 1250, -5, [] { return teamGaugeUpCount; }, 0},
      {"treasure count INT_MIN", 84384, INT32_MIN, [] { return treasureCounts[0]; }, 0},
      {"treasure count 30000 stays", 84396, 30000, [] { return treasureCounts[3]; }, 30000},
      {"hp INT_MAX: the maximum", M7 + 2, INT32_MAX, [] { return roster[7].hp; }, 207},
      {"hp -7: 0", M7 + 2, -7, [] { return roster[7].hp; }, 0},
      {"maxHp INT_MIN: the base", M7 + 14, INT32_MIN, [] { return roster[7].maxHp; }, 100},
      {"maxHp 256: the base", M7 + 14, 256, [] { return roster[7].maxHp; }, 100},
      {"gaugeMax 0: the base", M7 + 18, 0, [] { return roster[7].gaugeMax; }, 130},
      {"team gauge level INT_MAX", M7 + 22, INT32_MAX, [] { return roster[7].teamGaugeLevel; }, 0},
      {"team hp level -1", M7 + 26, -1, [] { return roster[7].teamHpLevel; }, 0},
      {"hp level 6", M7 + 30, 6, [] { return roster[7].hpLevel; }, 0},
      {"hp level 5 stays", M7 + 30, 5, [] { return roster[7].hpLevel; }, 5},
      {"power level 4", M7 + 34, 4, [] { return roster[7].powerLevel; }, 0},
      {"gauge level INT_MIN", M7 + 38, INT32_MIN, [] { return roster[7].gaugeLevel; }, 0},
      {"gauge not a number: full", M7 + 6, FloatBits(nan),
       [] { return static_cast<int32_t>(roster[7].gauge); }, 237},
      {"gauge 1e30: the maximum", M7 + 6, FloatBits(1e30f),
       [] { return static_cast<int32_t>(roster[7].gauge); }, 237},
      {"sub-gauge -1e30: 0", M7 + 10, FloatBits(-1e30f),
       [] { return static_cast<int32_t>(roster[7].subGauge); }, 0},
      // Play counts from 0 a frame at a time (and wraps past 16777000).
      {"play time not a number: 0", SLOT_OFFSET_PLAY_TIME, FloatBits(nan),
       [] { return static_cast<int32_t>(playTime); }, 0},
      {"play time minus infinity: 0", SLOT_OFFSET_PLAY_TIME, FloatBits(-std::numeric_limits<float>::infinity()),
       [] { return static_cast<int32_t>(playTime); }, 0},
      {"play time -1: 0", SLOT_OFFSET_PLAY_TIME, FloatBits(-1.0f), [] { return static_cast<int32_t>(playTime); }, 0},
      {"play time 16777000 stays", SLOT_OFFSET_PLAY_TIME, FloatBits(16777000.0f),
       [] { return static_cast<int32_t>(playTime); }, 16777000},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    PutI32At(bad, c.at, c.value);
    testsupport::WriteHostFile(Path("data1.dat"), bad);
    StartNewGame();
    playMode = PLAY_MODE_SECOND;
    ASSERT_TRUE(LoadSlot()) << c.what;
    EXPECT_EQ(c.loaded(), c.expected) << c.what;
    // Everything else as saved.
    EXPECT_EQ(score, 123456) << c.what;
    EXPECT_EQ(roster[8].hp, 18) << c.what;
    EXPECT_EQ(roster[8].subGauge, 12.0f) << c.what;
  }
}

// The joined and knocked-out flags read as play writes them: anything but 0
// is 1, as the screens that test them for not 0 read it (the member-switch
// grid revives and closes only over a 1).
TEST_F(SlotsTest, RosterFlagsReadAsZeroOrOne) {
  MakeDistinctRun();
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  const Bytes good = Read("data1.dat");
  constexpr size_t M7 = SLOT_OFFSET_MEMBERS + 7 * SLOT_MEMBER_RECORD_SIZE;
  struct Case {
    uint8_t joined, down;
    uint8_t readJoined, readDown;
  };
  for (const Case& c : {Case{2, 2, 1, 1}, Case{255, 0, 1, 0}, Case{1, 128, 1, 1}, Case{0, 1, 0, 1}, Case{1, 0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "joined " << int{c.joined} << ", down " << int{c.down});
    Bytes bad = good;
    bad[M7] = c.joined;
    bad[M7 + 1] = c.down;
    StartNewGame();
    ASSERT_TRUE(ReadSlotFileBytes(bad.data(), bad.size()));
    EXPECT_EQ(roster[7].joined, c.readJoined);
    EXPECT_EQ(roster[7].down, c.readDown);
  }
}

// A game closed over its game over holds every member knocked out and no
// life: it loads as that game over goes on, from the beginning: lives,
// score, treasure and the returning pick-ups anew, the party up and whole,
// at stage 10's door; the levels, joined members and progress stay.
TEST_F(SlotsTest, AGameSavedOverItsGameOverLoadsAsTheRestart) {
  MakeDistinctRun();
  for (RosterEntry& r : roster) r.down = r.joined;
  lives = 0;
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  StartNewGame();
  ASSERT_TRUE(LoadSlot());
  EXPECT_EQ(lives, NEW_GAME_LIVES);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(currentStage, NEW_GAME_STAGE);
  EXPECT_EQ(entryX, NEW_GAME_ENTRY_X);
  EXPECT_EQ(entryY, NEW_GAME_ENTRY_Y);
  EXPECT_EQ(entryFlag, 0);
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    EXPECT_EQ(roster[m].down, 0) << m;
    EXPECT_EQ(roster[m].joined, m % 3 != 2 ? 1 : 0) << m;
    EXPECT_EQ(roster[m].hp, roster[m].maxHp) << m;
  }
  EXPECT_EQ(roster[3].hpLevel, 3);
  EXPECT_EQ(stageBossBeaten[2299], 1);
  EXPECT_EQ(activeMembers[0], 0);
  // With a life left, or one member up, the game goes on where it was.
  for (const bool life : {true, false}) {
    MakeDistinctRun();
    for (RosterEntry& r : roster) r.down = r.joined;
    lives = life ? 1 : 0;
    if (!life) roster[9].down = 0;
    ASSERT_TRUE(SaveSlot());
    StartNewGame();
    ASSERT_TRUE(LoadSlot());
    EXPECT_EQ(currentStage, 1234) << life;
    EXPECT_EQ(score, 123456) << life;
  }
}

// A stair flag reads as saved when it is a stair mode, else as 0. Whether
// the arrival point stands on stairs only the rooms' maps can tell: the load
// settles it by them (world/loaded_arrival.h, tested with the rooms).
TEST_F(SlotsTest, AStairFlagReadsWhenItIsAStairMode) {
  MakeDistinctRun();
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  const Bytes good = Read("data1.dat");
  struct Case {
    uint8_t flag;
    float y;
    uint8_t loaded;
  };
  const Case cases[] = {
      {1, 480.0f, 1}, {2, 0.0f, 2}, {2, 400.0f, 2}, {1, -480.0f, 1}, {0, 480.0f, 0}, {3, 480.0f, 0}, {255, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << int{c.flag} << " at y " << c.y);
    Bytes bad = good;
    bad[109712] = c.flag;
    PutI32At(bad, 109708, FloatBits(c.y));
    StartNewGame();
    ASSERT_TRUE(ReadSlotFileBytes(bad.data(), bad.size()));
    EXPECT_EQ(entryFlag, c.loaded);
    EXPECT_EQ(entryY, c.y);
    EXPECT_EQ(entryFacing, 1);
  }
}

// The game never saves a slot its own load refuses: an arrival point the
// load would refuse (only stairs that never end carry a player there) is
// saved as the new game's start, off the stairs, in both files; the run
// state and every other saved value stay as they are, and the slot loads.
// A point the file keeps but that lies outside the room's span (its view's
// range, a screen above it down to where a fall kills) loads too, at a way
// into the room, or at the new game's start in this room that has none.
TEST_F(SlotsTest, AnArrivalTheLoadWouldRefuseIsSavedAsTheNewGamesStart) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x, y;
    bool held;
    bool inSpan;
  };
  const Case cases[] = {
      {2560.0f, 1840.0f, true, false}, {1480.0f, -1343.0f, true, false}, {nan, 300.0f, true, false},
      {-700.0f, 300.0f, true, false},  {-640.0f, 960.0f, false, false},  {10880.0f, -480.0f, false, false},
      {640.5f, 480.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry (" << c.x << ", " << c.y << ")");
    MakeDistinctRun();
    entryX = c.x;
    entryY = c.y;
    saveSlot = 0;
    ASSERT_TRUE(SaveSlot());
    EXPECT_EQ(FloatBits(entryX), FloatBits(c.x));   // the run goes on where it is
    EXPECT_EQ(currentStage, 1234);
    EXPECT_EQ(entryFlag, 2);
    const Bytes slot = Read("data1.dat");
    const Bytes summary = Read("setdata1.dat");
    EXPECT_EQ(I32At(slot, 109700), c.held ? NEW_GAME_STAGE : 1234);
    EXPECT_EQ(I32At(slot, 109704), FloatBits(c.held ? NEW_GAME_ENTRY_X : c.x));
    EXPECT_EQ(I32At(slot, 109708), FloatBits(c.held ? NEW_GAME_ENTRY_Y : c.y));
    EXPECT_EQ(slot[109712], c.held ? 0 : 2);
    EXPECT_EQ(I32At(slot, 109713), 1);   // the facing stays
    EXPECT_EQ(I32At(summary, 221), I32At(slot, 109700));
    EXPECT_EQ(I32At(slot, 1214), 123456);
    StartNewGame();
    ASSERT_TRUE(LoadSlot());
    EXPECT_EQ(currentStage, c.inSpan ? 1234 : NEW_GAME_STAGE);
    EXPECT_EQ(score, 123456);
  }
  // A room with no way out (only a tool starts a game there) is saved as
  // the new game's start too; stage 1, which has exits, as it is.
  for (const int stage : {176, 177, 1}) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    MakeDistinctRun();
    currentStage = stage;
    saveSlot = 0;
    ASSERT_TRUE(SaveSlot());
    EXPECT_EQ(currentStage, stage);
    const Bytes slot = Read("data1.dat");
    EXPECT_EQ(I32At(slot, 109700), stage == 1 ? 1 : NEW_GAME_STAGE);
    EXPECT_EQ(I32At(Read("setdata1.dat"), 221), I32At(slot, 109700));
    EXPECT_EQ(SlotImageLoads(slot.data(), slot.size(), [](int s) { return s == 1 || s == 10 || s == 176; }), true);
  }
}

// A member not in play keeps what a team pick-up gave it above the capped
// maxima until it plays: the load keeps that too.
TEST_F(SlotsTest, HitPointsAndGaugesOfTheLevelsAboveTheCapLoadAsSaved) {
  MakeDistinctRun();
  RosterEntry& r = roster[13];   // base 140 HP, 140 gauge
  r.hpLevel = 5;
  r.gaugeLevel = 5;
  r.teamHpLevel = 8;
  r.teamGaugeLevel = 8;
  r.maxHp = ROSTER_STAT_CAP;
  r.gaugeMax = ROSTER_STAT_CAP;
  r.hp = 280;
  r.gauge = 280.0f;
  r.subGauge = 280.0f;
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  StartNewGame();
  playMode = PLAY_MODE_SECOND;
  ASSERT_TRUE(LoadSlot());
  EXPECT_EQ(roster[13].hp, 280);
  EXPECT_EQ(roster[13].gauge, 280.0f);
  EXPECT_EQ(roster[13].subGauge, 280.0f);
}

TEST_F(SlotsTest, AreaLinksNoDoorMakesAreForgottenOnLoading) {
  MakeDistinctRun();
  const DoorRow& row = DOOR_ROWS[0];
  const int from = row.stage / 10;
  const int to = row.destStage / 10;
  // A link no door row makes: an area's link to the last area from the first.
  int unmade = -1;
  for (int b = AREA_COUNT - 1; b > 0 && unmade < 0; --b) {
    bool made = false;
    for (int i = 0; i < DOOR_ROW_COUNT; ++i) made = made || (DOOR_ROWS[i].stage / 10 == 1 && DOOR_ROWS[i].destStage / 10 == b);
    if (!made) unmade = b;
  }
  ASSERT_GE(unmade, 0);
  areas[from].linkKnown[to] = 1;
  areas[1].linkKnown[unmade] = 1;
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  Bytes bytes = Read("data1.dat");
  bytes[SLOT_OFFSET_AREAS + 231 * from + 1 + to] = 2;   // not a flag the game writes
  testsupport::WriteHostFile(Path("data1.dat"), bytes);
  StartNewGame();
  ASSERT_TRUE(LoadSlot());
  EXPECT_EQ(areas[from].linkKnown[to], 0);
  EXPECT_EQ(areas[1].linkKnown[unmade], 0);
  areas[from].linkKnown[to] = 1;
  ASSERT_TRUE(SaveSlot());
  StartNewGame();
  ASSERT_TRUE(LoadSlot());
  EXPECT_EQ(areas[from].linkKnown[to], 1);
}

TEST_F(SlotsTest, ACopiedSlotFileKeepsTheSlotChosenOnScreen) {
  saveSlot = 4;
  ASSERT_TRUE(SaveSlot());
  platform::WaitForQueuedWrites();
  std::filesystem::copy_file(Path("data5.dat"), Path("data2.dat"));
  std::filesystem::copy_file(Path("setdata5.dat"), Path("setdata2.dat"));
  const Bytes slot5 = Read("data5.dat");

  saveSlot = 1;
  ASSERT_TRUE(LoadSlot());
  EXPECT_EQ(saveSlot, 1);
  score = 99;
  ASSERT_TRUE(SaveSlot());
  EXPECT_EQ(Read("data2.dat")[109718], 1);
  EXPECT_EQ(Read("data5.dat"), slot5);
}

TEST_F(SlotsTest, ADamagedSlotIsRefusedAndNothingChanges) {
  saveSlot = 0;
  ASSERT_TRUE(SaveSlot());
  const Bytes good = Read("data1.dat");
  struct Case {
    const char* what;
    size_t size;        // 0: keep the size
    size_t at;          // where a word or byte is changed
    int32_t value;
    bool byte;
  } cases[] = {
      {"truncated", 109846, 0, 0, false},
      {"one byte long", 109848, 0, 0, false},
      {"empty", 1, 0, 0, false},
      {"stage 99999", 0, 109700, 99999, false},
      {"stage 2300", 0, 109700, 2300, false},
      {"stage -1", 0, 109700, -1, false},
      {"stage 11 has no room", 0, 109700, 11, false},
      {"member 25 in slot 1", 0, 1226, 25, false},
      {"member -1 in slot 2", 0, 1230, -1, false},
      {"difficulty 4", 0, 109717, 4, true},
      {"slot byte 10", 0, 109718, 10, true},
      {"facing 2", 0, 109713, 2, false},
      {"entry x not a number", 0, 109704, 0x7FC00000, false},
      {"entry y infinite", 0, 109708, 0x7F800000, false},
      {"entry x 3e9", 0, 109704, 0x4F32D05E, false},
      {"entry x a screen and a pixel left of the grid", 0, 109704, FloatBits(-641.0f), false},
      {"entry x a screen and a pixel right of the grid", 0, 109704, FloatBits(10881.0f), false},
      {"entry y a screen and a pixel above the grid", 0, 109708, FloatBits(-481.0f), false},
      {"entry y a screen and a pixel below the grid", 0, 109708, FloatBits(961.0f), false},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    if (c.size == 1) bad.clear();
    else if (c.size != 0) bad.resize(c.size, 0);
    else if (c.byte) bad[c.at] = static_cast<uint8_t>(c.value);
    else PutI32At(bad, c.at, c.value);
    testsupport::WriteHostFile(Path("data1.dat"), bad);

    score = 4242;
    currentStage = 10;
    activeMembers[0] = 0;
    EXPECT_FALSE(LoadSlot()) << c.what;
    EXPECT_EQ(score, 4242) << c.what;
    EXPECT_EQ(currentStage, 10) << c.what;
    EXPECT_EQ(activeMembers[0], 0) << c.what;
    EXPECT_EQ(Read("data1.dat"), bad) << c.what;
  }
  // A point a screen beyond the grid's corner is no damage: the slot loads,
  // and the arrival, outside the room's span, gives way (to the new game's
  // start: this room has no way in).
  Bytes edge = good;
  PutI32At(edge, 109704, FloatBits(-640.0f));
  PutI32At(edge, 109708, FloatBits(960.0f));
  testsupport::WriteHostFile(Path("data1.dat"), edge);
  EXPECT_TRUE(LoadSlot());
  EXPECT_EQ(currentStage, NEW_GAME_STAGE);
  EXPECT_EQ(entryX, NEW_GAME_ENTRY_X);
  EXPECT_EQ(entryY, NEW_GAME_ENTRY_Y);
  std::filesystem::remove(Path("data1.dat"));
  EXPECT_FALSE(LoadSlot());
  saveSlot = 10;
  EXPECT_FALSE(LoadSlot());
  saveSlot = -1;
  EXPECT_FALSE(LoadSlot());
  saveSlot = 0;
}

TEST_F(SlotsTest, MembersAreRepairedByPlayMode) {
  // joined/down per member given as a string: 'u' usable, 'd' joined but
  // down, '.' not joined; the rest of the roster is not joined.
  struct Case {
    PlayMode mode;
    const char* party;
    int before0, before1;
    int after0, after1;
    PlayMode afterMode;
  } cases[] = {
      {PLAY_MODE_FIRST, "uuu", 2, 2, 2, 2, PLAY_MODE_FIRST},     // slot 1 usable: no change
      {PLAY_MODE_FIRST, "d.uu", 0, 1, 2, 0, PLAY_MODE_FIRST},    // first usable, first other joined
      {PLAY_MODE_FIRST, "..ud", 0, 1, 2, 3, PLAY_MODE_FIRST},
      {PLAY_MODE_FIRST, "ddd", 1, 7, 1, 0, PLAY_MODE_FIRST},     // none usable: slot 1 keeps its member
      {PLAY_MODE_FIRST, "d", 0, 5, 0, 5, PLAY_MODE_FIRST},       // no other joined: slot 2 keeps
      {PLAY_MODE_BOTH, "uuu", 0, 2, 0, 2, PLAY_MODE_BOTH},
      {PLAY_MODE_BOTH, "ud.uu", 0, 1, 0, 3, PLAY_MODE_BOTH},     // first two usable
      {PLAY_MODE_BOTH, "dud", 0, 1, 1, 0, PLAY_MODE_FIRST},      // one usable: one player
      {PLAY_MODE_BOTH, "ddd", 0, 1, 0, 1, PLAY_MODE_FIRST},
      {PLAY_MODE_SECOND, "ddd", 0, 1, 0, 1, PLAY_MODE_SECOND},
  };
  for (const Case& c : cases) {
    for (int m = 0; m < ROSTER_SIZE; ++m) {
      const char k = m < static_cast<int>(std::strlen(c.party)) ? c.party[m] : '.';
      roster[m].joined = k != '.';
      roster[m].down = k == 'd';
    }
    playMode = c.mode;
    activeMembers[0] = c.before0;
    activeMembers[1] = c.before1;
    RepairSlotMembers();
    EXPECT_EQ(activeMembers[0], c.after0) << c.party << " mode " << int(c.mode);
    EXPECT_EQ(activeMembers[1], c.after1) << c.party << " mode " << int(c.mode);
    EXPECT_EQ(playMode, c.afterMode) << c.party << " mode " << int(c.mode);
  }
}

TEST_F(SlotsTest, SummariesShowUsedSlotsAndRefuseDamagedOnes) {
  saveSlot = 0;
  difficulty = 3;
  score = 777;
  ASSERT_TRUE(SaveSlot());
  saveSlot = 1;
  roster[0].joined = 0;   // an erased slot
  ASSERT_TRUE(SaveSlot());
  roster[0].joined = 1;
  saveSlot = 2;
  ASSERT_TRUE(SaveSlot());
  Bytes bad = Read("setdata3.dat");
  bad[225] = 4;   // difficulty 4: no picture cell
  testsupport::WriteHostFile(Path("setdata3.dat"), bad);
  saveSlot = 3;
  ASSERT_TRUE(SaveSlot());
  bad = Read("setdata4.dat");
  PutI32At(bad, 221, -5);   // a negative stage
  testsupport::WriteHostFile(Path("setdata4.dat"), bad);
  testsupport::WriteHostFile(Path("setdata5.dat"), Bytes(353, 1));   // short
  // Without their slot files, the damaged summaries are all the list has.
  std::filesystem::remove(Path("data3.dat"));
  std::filesystem::remove(Path("data4.dat"));

  LoadSlotSummaries(StageHasRoom);
  EXPECT_TRUE(IsSlotUsed(0));
  EXPECT_EQ(slotSummaries[0].score, 777);
  EXPECT_EQ(slotSummaries[0].difficulty, 3);
  EXPECT_EQ(slotSummaries[0].currentStage, 10);
  EXPECT_FALSE(IsSlotUsed(1));   // read, but shown as empty
  EXPECT_EQ(slotSummaries[1].score, 777);
  for (int slot = 2; slot < SAVE_SLOT_COUNT; ++slot) {
    EXPECT_FALSE(IsSlotUsed(slot)) << slot;
    EXPECT_EQ(slotSummaries[slot].difficulty, 0) << slot;
    EXPECT_EQ(slotSummaries[slot].score, 0) << slot;
  }
  EXPECT_FALSE(IsSlotUsed(10));
  EXPECT_FALSE(IsSlotUsed(-1));

  // Over a sound slot file, a damaged or missing summary shows the slot.
  saveSlot = 2;
  ASSERT_TRUE(SaveSlot());
  testsupport::WriteHostFile(Path("setdata3.dat"), bad);
  saveSlot = 5;
  ASSERT_TRUE(SaveSlot());
  platform::WaitForQueuedWrites();
  std::filesystem::remove(Path("setdata6.dat"));
  LoadSlotSummaries(StageHasRoom);
  for (int slot : {2, 5}) {
    EXPECT_TRUE(IsSlotUsed(slot)) << slot;
    EXPECT_EQ(slotSummaries[slot].score, 777) << slot;
    EXPECT_EQ(slotSummaries[slot].difficulty, 3) << slot;
  }
}

// What the slot list shows of slot 0 is the run a load of it gives.
void ExpectTheListShowsTheLoadedRun() {
  const SlotSummary& shown = slotSummaries[0];
  EXPECT_EQ(FloatBits(shown.playTime), FloatBits(playTime));
  for (int m = 0; m < ROSTER_SIZE; ++m) EXPECT_EQ(shown.joined[m], roster[m].joined) << "member " << m;
  EXPECT_EQ(shown.score, score);
  EXPECT_EQ(shown.lives, lives);
  EXPECT_EQ(shown.areasReachedCount, areasReachedCount);
  EXPECT_EQ(shown.hpUpCount, hpUpCount);
  EXPECT_EQ(shown.gaugeUpCount, gaugeUpCount);
  EXPECT_EQ(shown.powerUpCount, powerUpCount);
  EXPECT_EQ(shown.teamHpUpCount, teamHpUpCount);
  EXPECT_EQ(shown.teamGaugeUpCount, teamGaugeUpCount);
  EXPECT_EQ(shown.currentStage, currentStage);
  EXPECT_EQ(shown.difficulty, difficulty);
}

// A save is two replacements of six steps each, the slot file first, made by
// the writer. Failed or stopped (as by a crash) at any step, it leaves each
// file old or new and whole, and a new summary only over a new slot: the
// slot loads either way, and the slot list shows the slot that loads, also
// when a stop between the two renames left the old summary, or none, under
// the new slot.
TEST_F(SlotsTest, ASaveFailedOrStoppedAtAnyStepLeavesTheOldSlotOrTheNewOneAndTheListShowsIt) {
  constexpr int STEPS = 12;
  saveSlot = 0;
  // Two runs apart in every value the list shows.
  struct Run {
    int score;
    float playTime;
    int lives, hpUpCount, teamGaugeUpCount;
    uint8_t member6Joined;
    int stage;
    uint8_t difficulty, area20Reached;
    void Apply() const {
      ::score = score;
      ::playTime = playTime;
      ::lives = lives;
      ::hpUpCount = hpUpCount;
      ::teamGaugeUpCount = teamGaugeUpCount;
      roster[6].joined = member6Joined;
      currentStage = stage;
      ::difficulty = difficulty;
      areaReached[20] = area20Reached;
    }
  };
  const Run older{1, 60.0f, 3, 0, 0, 0, 10, 1, 0};
  const Run newer{2, 7200.5f, 5, 2, 1, 1, 1234, 3, 1};
  older.Apply();
  ASSERT_TRUE(SaveSlot());
  const Bytes oldSlot = Read("data1.dat");
  const Bytes oldSummary = Read("setdata1.dat");
  newer.Apply();
  ASSERT_TRUE(SaveSlot());
  const Bytes newSlot = Read("data1.dat");
  const Bytes newSummary = Read("setdata1.dat");
  ASSERT_NE(oldSlot, newSlot);
  // Over an earlier save, and as the slot's first save.
  for (bool first : {false, true}) {
    for (bool stop : {false, true}) {
      for (int step = 1; step <= STEPS + 1; ++step) {
        SCOPED_TRACE(std::string(first ? "first save, " : "") + (stop ? "stopped before" : "failed at") + " step " +
                     std::to_string(step));
        if (first) {
          std::filesystem::remove(Path("data1.dat"));
          std::filesystem::remove(Path("setdata1.dat"));
        } else {
          testsupport::WriteHostFile(Path("data1.dat"), oldSlot);
          testsupport::WriteHostFile(Path("setdata1.dat"), oldSummary);
        }
        cannotSave = 0;
        newer.Apply();   // the run as the new slot holds it (the last load may have been the old)
        platform::FaultNthWriteStep(step, stop);
        const bool handed = SaveSlot();
        const bool saved = FinishSaves() && handed;
        platform::FaultNthWriteStep(0, false);
        const bool slotThere = std::filesystem::exists(Path("data1.dat"));
        const bool summaryThere = std::filesystem::exists(Path("setdata1.dat"));
        const Bytes slot = slotThere ? Read("data1.dat") : Bytes{};
        const Bytes summary = summaryThere ? Read("setdata1.dat") : Bytes{};
        EXPECT_TRUE(slot == newSlot || (first ? !slotThere : slot == oldSlot));
        EXPECT_TRUE(summary == newSummary || (first ? !summaryThere : summary == oldSummary));
        if (summary == newSummary) {
          EXPECT_EQ(slot, newSlot);
        }
        EXPECT_EQ(saved, step > STEPS);
        EXPECT_EQ(cannotSave, step > STEPS ? 0 : 1);

        older.Apply();   // what the list and the load show must come from the files
        LoadSlotSummaries(StageHasRoom);
        if (!slotThere) {
          EXPECT_FALSE(IsSlotUsed(0));
          EXPECT_FALSE(LoadSlot());
          continue;
        }
        ASSERT_TRUE(IsSlotUsed(0));
        ASSERT_TRUE(LoadSlot());
        EXPECT_EQ(score, slot == newSlot ? 2 : 1);
        ExpectTheListShowsTheLoadedRun();
      }
    }
  }
  cannotSave = 0;
}

// The list shows a slot as used only where its slot file loads: a sound
// summary over a slot file that is refused, of another size, or in a stage
// without a room shows an empty slot, one a new game can be started in.
TEST_F(SlotsTest, TheListShowsASlotWhoseFileDoesNotLoadAsEmpty) {
  Bytes slot = SaveFirstSlot(5).slot;
  slot[SLOT_OFFSET_DIFFICULTY] = 9;   // refused by the load
  PutI32At(slot, SLOT_OFFSET_SCORE, 6);
  testsupport::WriteHostFile(Path("data1.dat"), slot);
  saveSlot = 1;
  score = 7;
  ASSERT_TRUE(SaveSlot());
  platform::WaitForQueuedWrites();
  testsupport::WriteHostFile(Path("data2.dat"), Bytes(100, 0));   // short
  saveSlot = 2;
  ASSERT_TRUE(SaveSlot());
  Bytes roomless = Read("data3.dat");
  PutI32At(roomless, SLOT_OFFSET_CURRENT_STAGE, 11);   // no room in this world
  testsupport::WriteHostFile(Path("data3.dat"), roomless);
  LoadSlotSummaries(StageHasRoom);
  for (int s = 0; s < 3; ++s) {
    EXPECT_FALSE(IsSlotUsed(s)) << s;
    EXPECT_EQ(slotSummaries[s].score, 0) << s;
    saveSlot = s;
    EXPECT_FALSE(LoadSlot()) << s;
  }
}

// A save hands its files to the writer and returns. Held back (a disk slower
// than any frame), the writer has changed nothing on the disk when SaveSlot
// returns, and whoever reads the files, the slot list or a load, waits for
// it and finds the new files whole.
TEST_F(SlotsTest, TheListAndALoadWaitForASaveInFlight) {
  const auto [oldSlot, oldSummary] = SaveFirstSlot(1);

  platform::HoldQueuedWrites(true);
  score = 2;
  ASSERT_TRUE(SaveSlot());
  EXPECT_EQ(testsupport::ReadHostFile(Path("data1.dat")), oldSlot);
  EXPECT_EQ(testsupport::ReadHostFile(Path("setdata1.dat")), oldSummary);
  LoadSlotSummaries(StageHasRoom);
  EXPECT_EQ(slotSummaries[0].score, 2);

  platform::HoldQueuedWrites(true);
  score = 3;
  ASSERT_TRUE(SaveSlot());
  score = 0;
  ASSERT_TRUE(LoadSlot());
  EXPECT_EQ(score, 3);
  EXPECT_EQ(cannotSave, 0);
}

TEST_F(SlotsTest, AFailedSaveRaisesCannotSaveAndKeepsTheOldFiles) {
  const auto [old, oldSummary] = SaveFirstSlot(1);

  // The temporary file cannot be made (folders stand at its names).
  testsupport::BlockTemporaryNames(Path("data1.dat"), platform::TEMPORARY_NAMES);
  score = 2;
  ASSERT_TRUE(SaveSlot());   // handed to the writer, which fails
  EXPECT_FALSE(FinishSaves());
  EXPECT_EQ(cannotSave, 1);
  EXPECT_EQ(Read("data1.dat"), old);
  EXPECT_EQ(Read("setdata1.dat"), oldSummary);   // no summary of a save that failed
  testsupport::UnblockTemporaryNames(Path("data1.dat"), platform::TEMPORARY_NAMES);

  // Without the folder nothing is written and nothing is created.
  cannotSave = 0;
  std::filesystem::remove_all(root_ + "/file");
  ASSERT_TRUE(SaveSlot());
  EXPECT_FALSE(FinishSaves());
  EXPECT_EQ(cannotSave, 1);
  EXPECT_FALSE(std::filesystem::exists(root_ + "/file"));

  cannotSave = 0;
  saveSlot = 10;
  EXPECT_FALSE(SaveSlot());
  EXPECT_EQ(cannotSave, 1);
  saveSlot = 0;
  cannotSave = 0;
}

}  // namespace
