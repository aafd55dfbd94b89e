// The room calls: a line's written fields over its configuration, the
// spawn each call makes, and what a pattern, a cycle and an emitter address.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "enemy/stage_objects.h"
#include "save/run_state.h"
#include "stages/room_values.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/pools.h"
#include "world/stage_object_record.h"

namespace {

class RoomValuesTest : public ::testing::Test {
 protected:
  // Resets the global pools and cursors so that each test starts from empty records, with its
  // first enemy landing in slot 1 and difficulty at 1. The pools are linked again after the
  // records are reset, because assigning a default record overwrites every field, including
  // whatever the first linking set.
  void SetUp() override {
    LinkObjectPools();
    for (EnemyRecord& e : enemies) e = EnemyRecord{};
    for (BlockRecord& b : blocks) b = BlockRecord{};
    for (StageObjectRecord& o : stageObjects) o = StageObjectRecord{};
    LinkObjectPools();
    lastEnemyIndex = 0;
    lastBlockIndex = 0;
    stageObjectCursor = 0;
    difficulty = 1;
  }
  // Puts the global difficulty back to 0, so a value set inside a test does not carry over into
  // later tests that read it.
  void TearDown() override { difficulty = 0; }
};

// A base configuration. Fields left out stay empty optionals, which is what lets Over tell a
// written field from an unwritten one.
constexpr EnemyValues Walker = {.animDivisor = 6, .solid = 1, .maxXSpeed = 60, .maxYSpeed = 11, .yAccel = 0.4f,
                                .edgeRule = 1};

// P and Q are distinct patterns, so the pointer comparisons below can tell which one Over kept.
// carrying holds a pointer to P, not a copy.
constexpr PatternValues P = {.patternKind = 2, .count = 1, .speed = 4};
constexpr PatternValues Q = {.patternKind = 4};
constexpr EnemyValues carrying = {.kind = 1, .pattern = &P};

TEST_F(RoomValuesTest, OverPutsOnlyTheWrittenFieldsOverTheBase) {
  constexpr EnemyValues merged = Over(Walker, {.kind = 4, .maxXSpeed = 80, .edgeRule = 0});
  static_assert(*merged.animDivisor == 6 && *merged.solid == 1 && *merged.maxYSpeed == 11);
  static_assert(*merged.kind == 4 && *merged.maxXSpeed == 80);
  // A field written as 0 is written: it replaces the base's value.
  static_assert(merged.edgeRule.has_value() && *merged.edgeRule == 0);
  // A field that neither side writes stays empty after the merge.
  static_assert(!merged.x.has_value() && !merged.bulletKind.has_value());

  // An unwritten pattern pointer keeps the base's pattern, and a written one replaces it. Over
  // also merges PatternValues field by field, so count 3 joins patternKind 2.
  static_assert(Over(carrying, {.x = 3}).pattern == &P);
  static_assert(Over(carrying, {.pattern = &Q}).pattern == &Q);
  static_assert(*Over(P, {.count = 3}).patternKind == 2 && *Over(P, {.count = 3}).count == 3);
}

// ByDifficulty returns its argument at index difficulty, for difficulties 0 to 3. IntervalFactor
// reads intervalFactorTable at the same index.
TEST_F(RoomValuesTest, ByDifficultyPicksTheValueOfTheDifficultyPlayed) {
  const int expected[4] = {10, 20, 30, 40};
  for (int d = 0; d < 4; ++d) {
    difficulty = static_cast<uint8_t>(d);
    EXPECT_EQ(ByDifficulty(10, 20, 30, 40), expected[d]);
    EXPECT_FLOAT_EQ(IntervalFactor(), intervalFactorTable[d]);
  }
}

// Fields written by neither Walker nor the line, such as ySpeed, come out as 0 on the record. The
// state is -1 right after the spawn.
TEST_F(RoomValuesTest, PlaceEnemySpawnsTheMergedValuesAndUnwrittenFieldsAreZero) {
  PlaceEnemy(Walker, {.x = 1152, .y = 304, .kind = 4, .aiClass = 2, .hitPoints = 70, .xSpeed = 2.5f,
                      .bulletKind = 11503});
  // SetUp zeroed lastEnemyIndex, and the first spawn lands in slot 1, not 0.
  ASSERT_EQ(lastEnemyIndex, 1);
  const EnemyRecord& e = enemies[1];
  EXPECT_EQ(e.header.state, -1);
  EXPECT_EQ(e.enemyKind, 4);
  EXPECT_EQ(e.aiClass, 2);
  EXPECT_EQ(e.header.animDivisor, 6);
  EXPECT_EQ(e.solid, 1);
  EXPECT_FLOAT_EQ(std::fabs(e.xSpeed), 2.5f);   // the spawn turns it toward the facing
  EXPECT_FLOAT_EQ(e.maxXSpeed, 60.0f);
  EXPECT_FLOAT_EQ(e.yAccel, 0.4f);
  EXPECT_FLOAT_EQ(e.ySpeed, 0.0f);
  EXPECT_EQ(e.edgeRule, 1);
  EXPECT_EQ(e.bulletKind, 11503);
}

// PlaceEnemyAt spawns one enemy per point, in the order the points are given. The first point, at
// x 1664, therefore goes to slot 1.
TEST_F(RoomValuesTest, EachEnemyOfAPlacementAtPointsTakesItsOwnPattern) {
  // Two slots hold an old pattern: the pattern must reach both new enemies.
  enemies[1].shotPattern.cycle2[0] = 99;
  enemies[2].shotPattern.cycle2[0] = 99;
  // This pattern writes no lastFrame, and each enemy still ends with lastFrame 100000.
  PlaceEnemyAt(Walker, {.kind = 1, .hitPoints = 70}, {{1664, 352}, {1696, 352}},
               {.patternKind = 2, .count = 1, .cycle2 = 60, .speed = 4});
  ASSERT_EQ(lastEnemyIndex, 2);
  EXPECT_LT(enemies[1].header.x, enemies[2].header.x);
  for (int slot : {1, 2}) {
    EXPECT_EQ(enemies[slot].shotPattern.cycle2[0], 60) << slot;
    EXPECT_EQ(enemies[slot].shotPattern.lastFrame[0], 100000) << slot;
  }
}

// GivePattern writes to the enemy placed last, here slot 1. Without expiry fields, a written
// lastFrame of 500 is kept and expiryKind is left alone. With expiry fields, those fields fill
// expiryPattern and set expiryKind, while the unwritten lastFrame comes out as 100000.
TEST_F(RoomValuesTest, APatternWithAnExpiryValueIsTheExtendedPattern) {
  PlaceEnemy(Walker, {.kind = 8, .hitPoints = 200});
  // expiryKind is set by hand, so the first check shows that GivePattern did not touch it.
  enemies[1].expiryKind = 0;
  GivePattern({.patternKind = 3, .count = 2, .firstFrame = 40, .lastFrame = 500});
  EXPECT_EQ(enemies[1].shotPattern.lastFrame[0], 500);
  EXPECT_EQ(enemies[1].expiryKind, 0);

  GivePattern({.patternKind = 3, .count = 2, .speed = 4, .expiryKind = 4, .expiryCount = 1, .expirySpeed = 5,
               .expiryShotType = 31502});
  EXPECT_EQ(enemies[1].expiryKind, 4);
  EXPECT_EQ(enemies[1].expiryPattern.count[0], 1);
  EXPECT_EQ(enemies[1].shotPattern.lastFrame[0], 100000);
}

// A block placed without cycle fields gets cycleMode 0.
TEST_F(RoomValuesTest, ABlockTakesItsCycleOnlyWhenOneIsWritten) {
  constexpr BlockValues Swaying = {.shape = 1, .motion = 1, .maxVx = 13, .maxVy = 7, .amplitudeY = 16};
  PlaceBlock(Swaying, {.x = 768, .y = 352});
  const int plain = lastBlockIndex;
  EXPECT_EQ(blocks[plain].cycleMode, 0);
  PlaceBlock(Swaying, {.x = 864, .y = 352, .cycleMode = 2, .cycleLength = 160, .visibleLength = 98});
  const int cycled = lastBlockIndex;
  // The two placements must occupy different slots, or the checks below would compare one record
  // with itself.
  ASSERT_NE(plain, cycled);
  EXPECT_EQ(blocks[cycled].cycleMode, 2);
  EXPECT_EQ(blocks[cycled].cycleLength, 160);
  EXPECT_EQ(blocks[cycled].visibleLength, 98);
}

// GiveCycle changes only the block at lastBlockIndex and leaves earlier blocks as they were.
TEST_F(RoomValuesTest, ACycleStepCyclesTheBlockPlacedLast) {
  constexpr BlockValues Step = {.shape = 0, .motion = 1, .maxVx = 11.1f, .maxVy = 11.1f};
  PlaceBlock(Step, {.x = 1184, .y = 272});
  const int first = lastBlockIndex;
  PlaceBlock(Step, {.x = 1344, .y = 224});
  const int second = lastBlockIndex;
  // A nonzero timer set beforehand shows that GiveCycle resets cycleTimer to 0.
  blocks[second].cycleTimer = 45;
  GiveCycle({.cycleMode = 1, .cycleLength = 300, .visibleLength = 60, .cyclePhase = 110});
  EXPECT_EQ(blocks[first].cycleMode, 0);
  EXPECT_EQ(blocks[second].cycleMode, 1);
  EXPECT_EQ(blocks[second].cycleLength, 300);
  EXPECT_EQ(blocks[second].visibleLength, 60);
  EXPECT_EQ(blocks[second].cyclePhase, 110);
  EXPECT_EQ(blocks[second].cycleTimer, 0);
  // Its spawn values are not read: the block stays where it is.
  const float x = blocks[second].header.x;
  // x = 9999 is ignored, while the cycle fields are still applied.
  GiveCycle({.x = 9999, .cycleMode = 2, .cycleLength = 80});
  EXPECT_EQ(blocks[second].header.x, x);
  EXPECT_EQ(blocks[second].cycleMode, 2);
}

// PlaceObject fills the record at stageObjectCursor and then advances the cursor. Emitter fields
// written among the object's values land on that same record.
TEST_F(RoomValuesTest, AMachineTakesItsEmitterOnTheRecordItFills) {
  constexpr ObjectValues Machine = {.accelTime = 10000000, .kind = 50001, .emitPeriod = 120, .emitBurst = 3,
                                    .firedSpeed = 4, .firedKind = 31000};
  const int slot = stageObjectCursor;
  PlaceObject(Machine, {.x = 1500, .y = 300});
  EXPECT_EQ(stageObjects[slot].stageObjectKind, 50001);
  EXPECT_EQ(stageObjects[slot].emitPeriod, 120);
  EXPECT_EQ(stageObjects[slot].emitBurst, 3);
  EXPECT_EQ(stageObjects[slot].firedKind, 31000);
  EXPECT_NE(stageObjectCursor, slot);

  // A separate emitter step addresses the record the next object fills.
  const int next = stageObjectCursor;
  // The emitter must be placed before its object, because it writes to the slot the cursor points
  // at. The following PlaceObject writes no emitter fields, and the values given here survive that
  // placement.
  PlaceEmitter({.emitPeriod = 60, .firedKind = 31001});
  PlaceObject({.accelTime = 10000000, .kind = 50001}, {.x = 1600, .y = 300});
  EXPECT_EQ(stageObjects[next].emitPeriod, 60);
  EXPECT_EQ(stageObjects[next].firedKind, 31001);
}

// A pattern whose values follow the difficulty, as the rooms write one.
PatternValues Following() { return {.patternKind = 2, .count = 2 * difficulty + 1, .speed = 4}; }

// livePattern is called when the enemy is placed, so it reads the difficulty of that moment. At
// difficulty 3 the count is 2*3+1 = 7, and at difficulty 0 it is 1.
TEST_F(RoomValuesTest, ALivePatternIsBuiltAsItsEnemyIsPlaced) {
  constexpr EnemyValues Live = {.kind = 4, .animDivisor = 6, .hitPoints = 300, .livePattern = Following};
  difficulty = 3;
  PlaceEnemy(Live, {.x = 900, .y = 200});
  EXPECT_EQ(enemies[1].shotPattern.count[0], 7);
  EXPECT_EQ(enemies[1].shotPattern.lastFrame[0], 100000);
  difficulty = 0;
  PlaceEnemy(Live, {.x = 900, .y = 200});
  EXPECT_EQ(enemies[2].shotPattern.count[0], 1);

  // Naming either kind of pattern replaces the one the base carries.
  static_assert(Over(Live, {.pattern = &P}).livePattern == nullptr);
  static_assert(Over(Live, {.pattern = &P}).pattern == &P);
  static_assert(Over(carrying, {.livePattern = Following}).pattern == nullptr);
  static_assert(Over(Live, {.x = 3}).livePattern == Following);
}

// A base for springs, shared by the row and column placements below.
constexpr ObjectValues FloorSpring = {.accelTime = 10000000, .kind = 33000};

// The objects placed from slot `first` on, as their (x, y) in slot order.
std::vector<Point> PlacedPoints(int first, int count) {
  std::vector<Point> points;
  for (int i = 0; i < count; ++i)
    points.push_back({stageObjects[first + i].header.x, stageObjects[first + i].header.y});
  return points;
}

void ExpectPoints(const std::vector<Point>& got, const std::vector<Point>& want) {
  // ASSERT stops the helper on a size mismatch, so the loop never indexes past the end of got.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << "member " << i;
    EXPECT_EQ(got[i].y, want[i].y) << "member " << i;
  }
}

// A row takes (values, y, first x, last x) and a column takes (values, x, first y, last y). Both
// step 32 px toward the last member and include both ends. For example, 816 to 720 gives 816, 784,
// 752 and 720, and the four calls give 4 + 3 + 4 + 1 = 12 objects.
TEST_F(RoomValuesTest, SpringRowsAndColumnsRunFromTheirFirstToTheirLastMemberBothIncluded) {
  const int first = stageObjectCursor;
  PlaceSpringRow(FloorSpring, 192, 816, 720);   // leftward
  PlaceSpringRow(FloorSpring, 352, 1104, 1168);
  PlaceSpringColumn(FloorSpring, 1376, 304, 208);   // upward
  PlaceSpringColumn(FloorSpring, 800, 240, 240);   // a single spring
  ASSERT_EQ(stageObjectCursor, first + 12);
  ExpectPoints(PlacedPoints(first, 12), {{816, 192}, {784, 192}, {752, 192}, {720, 192},
                                          {1104, 352}, {1136, 352}, {1168, 352},
                                          {1376, 304}, {1376, 272}, {1376, 240}, {1376, 208},
                                          {800, 240}});
  for (int i = 0; i < 12; ++i) EXPECT_EQ(stageObjects[first + i].stageObjectKind, 33000);
}

// The row's third value is a delay per index. Member 3 sits 3*32 = 96 px right of the origin, at
// 1392, and gets motionMode 3*20 = 60. Member 0 sits on the origin with 0. Members are placed in
// call order, not index order.
TEST_F(RoomValuesTest, ASpikeRowMemberTakesItsPlaceAndDelayFromItsIndex) {
  constexpr SpikeRow row = {{.accelTime = 100, .kind = 32100}, {1296, 416}, 20};
  const int first = stageObjectCursor;
  PlaceSpikeRowMember(row, 3);
  PlaceSpikeRowMember(row, 0);
  ExpectPoints(PlacedPoints(first, 2), {{1392, 416}, {1296, 416}});
  EXPECT_EQ(stageObjects[first].motionMode, 60);
  EXPECT_EQ(stageObjects[first + 1].motionMode, 0);
  EXPECT_EQ(stageObjects[first].accelTime, 100);
}

// Each call places one block and one rope enemy, so two calls leave lastEnemyIndex at 2.
// lastBlockIndex then refers to the block of the second call, at 1280, 176.
TEST_F(RoomValuesTest, APendulumPlatformIsItsBlockThenItsRopeAtThatPoint) {
  constexpr BlockValues Swing = {.shape = 13, .motion = 1, .maxVx = 15, .maxVy = 15, .amplitudeX = 4,
                                 .phaseSpeed = 0.03f, .orbitMode = 41};
  constexpr EnemyValues Rope = {.kind = 43, .animDivisor = 1, .aiClass = 1, .hitPoints = 90000,
                                .maxXSpeed = 111.1f, .maxYSpeed = 11, .wavePhaseSpeed = 0.03f};
  PlacePendulumPlatform(Swing, Rope, {2112, 224});
  PlacePendulumPlatform(Swing, Rope, {1280, 176});
  ASSERT_EQ(lastEnemyIndex, 2);
  EXPECT_EQ(enemies[1].enemyKind, 43);
  EXPECT_EQ(enemies[2].header.x, 1280.0f);   // a rope has no hit width: its point is its centre
  EXPECT_EQ(enemies[2].header.y, 176.0f);
  // The 64-px block is centred 32 px right of and below its corner.
  EXPECT_EQ(blocks[lastBlockIndex].header.x, 1280.0f + 32.0f);
  EXPECT_EQ(blocks[lastBlockIndex].header.y, 176.0f + 32.0f);
}

TEST_F(RoomValuesTest, FireBarBallsStandUpFromThePivotAndFlyInProportionToTheirDistance) {
  // The factor is rounded to a float before the float product: a double
  // product would give 1.6008 and -8.4007.
  EXPECT_EQ(FireBarBallSpeed(1, 3.2f), 1.6007999f);
  EXPECT_EQ(FireBarBallSpeed(6, -2.8f), -8.400701f);
  EXPECT_NEAR(FireBarBallSpeed(0, 2.8f), 0.0007f, 1e-7f);   // the pivot hardly moves
  EXPECT_EQ(FireBarBallSpeed(4, 4.4f), 8.801101f);

  constexpr ObjectValues Ball = {.angleDeg = 0.0f, .accelTime = 1000000, .kind = 22800};
  const int first = stageObjectCursor;
  // The fire bar's pivot, ball count and angular value. Ball i sits 32*i px above the pivot, and
  // every ball shares the pivot's x and the same angularVel.
  PlaceFireBar(Ball, {{1264, 176}, 3, -2.8f});
  ASSERT_EQ(stageObjectCursor, first + 3);
  for (int i = 0; i < 3; ++i) {
    const StageObjectRecord& ball = stageObjects[first + i];
    SCOPED_TRACE(i);
    EXPECT_EQ(ball.stageObjectKind, 22800);
    EXPECT_EQ(ball.header.x, 1264.0f);
    EXPECT_EQ(ball.header.y, 176.0f - 32.0f * static_cast<float>(i));
    EXPECT_EQ(ball.header.speed, FireBarBallSpeed(i, -2.8f));
    EXPECT_EQ(ball.angularVel, -2.8f);
    EXPECT_EQ(ball.accelTime, 1000000);
  }
}

TEST_F(RoomValuesTest, BlinkBlocksAndTimedRunsCarryTheirCycles) {
  // BlinkCycle(phase) writes cycleMode 1, cycleLength 120, visibleLength 60 and the given phase.
  // Merging a second BlinkCycle over the first replaces only the phase.
  constexpr BlockValues Early = Over({.shape = 0, .motion = 1, .frame = 7}, BlinkCycle(20));
  constexpr BlockValues Late = Over(Early, BlinkCycle(80));
  static_assert(*Late.shape == 0 && *Late.frame == 7 && *Late.cyclePhase == 80 && *Early.cyclePhase == 20);
  static_assert(*Late.cycleMode == 1 && *Late.cycleLength == 120 && *Late.visibleLength == 60);

  constexpr BlockValues Step = {.shape = 0, .motion = 1, .cycleMode = 1, .cycleLength = 220, .visibleLength = 60,
                                .cycleValue = 0.0f};
  // Each step is {x, y, phase}. PlaceTimedRun places one block per step, with the step's own
  // cyclePhase over the shared cycle and cycleTimer 0.
  constexpr RunStep run[] = {{1104, 320, 200}, {1072, 224, 170}};
  PlaceTimedRun(Step, run);
  const BlockRecord& second = blocks[lastBlockIndex];
  EXPECT_EQ(second.header.x, 1072.0f + 16.0f);   // a 32-px block is centred on its corner + 16
  EXPECT_EQ(second.cyclePhase, 170);
  EXPECT_EQ(second.cycleLength, 220);
  EXPECT_EQ(second.cycleTimer, 0);
}

TEST_F(RoomValuesTest, AFountainTableRowBecomesAnEmitterAndTheTablePlacesItsRowsByDifficulty) {
  constexpr ObjectValues Fountain = {.accelTime = 1000000, .kind = 50100, .firedKind = 30600};
  // The last value of a row is the lowest difficulty at which that row is placed. At 0, only the
  // second row qualifies. At 1, the first two rows do, and the row marked 3 is skipped.
  constexpr FountainRow rows[] = {
      {1968, -32, 90, 180, 60, 20, 10, 11.001f, -0.14f, 1},
      {2608, 512, -90, 120, 60, 30, 40, 11.001f, 0.14f, 0},
      {2512, 512, -90, 120, 60, 20, 90, 11.001f, 0.14f, 3},
  };
  difficulty = 0;
  const int first = stageObjectCursor;
  PlaceFountains(Fountain, rows);
  ASSERT_EQ(stageObjectCursor, first + 1);
  const StageObjectRecord& only = stageObjects[first];
  EXPECT_EQ(only.header.x, 2608.0f);
  EXPECT_EQ(only.emitSpacing, 30);
  EXPECT_EQ(only.emitDelay, 40);

  difficulty = 1;
  PlaceFountains(Fountain, rows);
  // The rows are placed in table order, so first+1 holds the first row, at y -32.
  ASSERT_EQ(stageObjectCursor, first + 3);
  const StageObjectRecord& down = stageObjects[first + 1];
  EXPECT_EQ(down.stageObjectKind, 50100);
  EXPECT_EQ(down.header.y, -32.0f);
  EXPECT_EQ(down.angleDeg, 90.0f);
  EXPECT_EQ(down.emitPeriod, 180);
  EXPECT_EQ(down.emitBurst, 60);
  EXPECT_EQ(down.emitSpacing, 20);
  EXPECT_EQ(down.emitDelay, 10);
  EXPECT_EQ(down.firedSpeed, 11.001f);
  EXPECT_EQ(down.firedAccelY, -0.14f);
  EXPECT_EQ(down.firedKind, 30600);
  EXPECT_EQ(down.accelTime, 1000000);
}

}  // namespace

namespace {

// Every placement of a room goes through the room calls, so that each line
// names only what differs from its configuration: a room file that calls a
// spawn directly is named with the line.
TEST(RoomHandlerFiles, PlaceOnlyThroughTheRoomCalls) {
  namespace fs = std::filesystem;
  // \b and \s*\( make only a call of the exact name match, so a longer identifier that ends in one
  // of these names does not. (Ex)? covers both forms of the shot-pattern setter.
  const std::regex direct(
      R"(\b(SpawnEnemy|SpawnBlock|SpawnStageObjectAtCursor|SetLastEnemyShotPattern(Ex)?|SetLastBlockCycle|SetStageObjectEmitter)\s*\()");
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(WIVEL_SOURCE_DIR) / "src" / "stages")) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match only at the start, so this is a prefix test on the file
    // name.
    if (name.rfind("rooms_", 0) != 0 || entry.path().extension() != ".cpp") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      EXPECT_FALSE(std::regex_search(line, direct)) << name << ":" << number << ": " << line;
  }
  // Requiring at least one file keeps a wrong source path from passing with nothing scanned.
  EXPECT_GT(files, 0);
}

}  // namespace
