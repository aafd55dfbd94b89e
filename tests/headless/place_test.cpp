// The --place parser of wivel-headless on its own: text in, calls or the
// first bad line out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless/place.h"
#include "platform/crt.h"
#include "save/run_state.h"
#include "world/blocks.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/pools.h"

namespace {

using place::ErrorKind;

TEST(PlaceText, ReadsCallsInTheirOrderWithCommentsAndBlankLines) {
  const std::string text =
      "# two treasures and a floating heal\n"
      "item 1312 320 12 0\n"
      "\n"
      "   unique 5  100.5 -20\t-0.111   # once per stage\r\n"
      "item -3 4e2 0 -6";
  std::vector<place::Call> calls;
  place::Error error;
  ASSERT_TRUE(place::ParsePlaceText(text, calls, error)) << error.message;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].line, 2);
  // Each argument is read as its declared type: positions and floats through .f, kinds and counts
  // through .i.
  EXPECT_EQ(calls[0].args[0].f, 1312.0f);
  EXPECT_EQ(calls[0].args[2].i, 12);
  EXPECT_EQ(calls[1].line, 4);
  EXPECT_EQ(calls[1].args[0].i, 5);
  EXPECT_EQ(calls[1].args[1].f, 100.5f);
  EXPECT_EQ(calls[1].args[3].f, -0.111f);   // the floating item's exact float
  // The exponent form 4e2 reads as 400.
  EXPECT_EQ(calls[2].args[1].f, 400.0f);
  EXPECT_EQ(error.kind, ErrorKind::NONE);
}

TEST(PlaceText, FirstBadLineIsMalformedOrNotAvailable) {
  struct Case {
    const char* text;
    ErrorKind kind;
    int line;
  };
  const Case cases[] = {
      {"item 1 2 3", ErrorKind::MALFORMED, 1},                 // too few
      {"item 1 2 3 4 5", ErrorKind::MALFORMED, 1},             // too many
      {"item 1 2 3.5 4", ErrorKind::MALFORMED, 1},             // the kind is an int
      {"item 1 2 99999999999 4", ErrorKind::MALFORMED, 1},     // beyond an int
      {"item x 2 3 4", ErrorKind::MALFORMED, 1},
      {"item 1 2 3 4x", ErrorKind::MALFORMED, 1},
      {"item nan 2 3 4", ErrorKind::MALFORMED, 1},
      {"item inf 2 3 4", ErrorKind::MALFORMED, 1},
      {"item 100001 2 3 4", ErrorKind::MALFORMED, 1},          // farther than any room
      {"item 1 -1e30 3 4", ErrorKind::MALFORMED, 1},
      {"Item 1 2 3 4", ErrorKind::MALFORMED, 1},               // names are exact
      {"items 1 2 3 4", ErrorKind::MALFORMED, 1},
      {"item 1 2 3 4\nteleport\n", ErrorKind::MALFORMED, 2},
      {"item 1 2 3 4\n\nshot 1 2 3\n", ErrorKind::MALFORMED, 3},
      {"enemy 1 2 3", ErrorKind::MALFORMED, 1},                // 22 values
      {"enemy 0 0 8 0 4 0 10 256 0 0 10 12 0 0 0 0 0 0 0 0 0 0", ErrorKind::MALFORMED, 1},   // solid is a byte
      {"enemy 0 0 8 0 4 0 10 1 0 0 10 12 0 0 0 0 0 0 -1 0 0 0", ErrorKind::MALFORMED, 1},    // so is waveMode
      {"bullet 1 2 3 4 5 6 7 8 9 10 128 12", ErrorKind::MALFORMED, 1},   // its kind is a byte
      {"cycle 1 180 120 0", ErrorKind::MALFORMED, 1},
      {"cycle 1 180 120 0 0.5 1", ErrorKind::MALFORMED, 1},
      {"block 0 0 0 128 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", ErrorKind::MALFORMED, 1},    // motion is a byte
      {"block 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -129 0 0 0 0 0", ErrorKind::MALFORMED, 1},   // so is orbitMode
      {"block 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.5 0 0", ErrorKind::MALFORMED, 1},    // frame is an int
      {"emitter 1", ErrorKind::MALFORMED, 1},
      {"shot\nitem 1 2", ErrorKind::MALFORMED, 1},            // the first bad line decides
      {"item 1 2\nshot", ErrorKind::MALFORMED, 1},
      {"object 1 2 3", ErrorKind::MALFORMED, 1},               // 15 values
      {"bullet 1 2 3 4 5 6 7 8 9 10 11", ErrorKind::MALFORMED, 1},
      {"pattern 1 1 0 60 180 10 20 2.5 0 0 0 2 0 0 0 0 0 0 0 60 0 100000", ErrorKind::MALFORMED, 1},
  };
  // Calls and error are fresh for each case, so one case's leftovers cannot make the next pass;
  // every refusal must also carry a message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<place::Call> calls;
    place::Error error;
    EXPECT_FALSE(place::ParsePlaceText(c.text, calls, error));
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_EQ(error.line, c.line);
    EXPECT_FALSE(error.message.empty());
  }
}

// Each argument's documented range: its ends are taken, one beyond is
// refused with the line and the argument named.
TEST(PlaceText, ArgumentsHoldToTheirRanges) {
  // A line of each kind with one argument left to fill (@).
  struct Case {
    // The line holds one @ to be replaced by each of the four values below.
    const char* line;
    // Lowest and highest are the accepted ends of the range; below and above lie just outside it
    // and must be refused.
    const char* lowest;
    const char* highest;
    const char* below;
    const char* above;
  };
  const Case cases[] = {
      {"item @ 2 3 4", "-100000", "100000", "-100000.01", "100001"},
      {"item 1 2 @ 4", "0", "99999", "-1", "100000"},
      {"pattern 1 @ 0 60 180 10 20 2 0 0 0 2 0 0 0 0 0 0 0 60 0 100000", "0", "1023", "-1", "1024"},
      {"pattern 1 1 0 60 @ 10 20 2 0 0 0 2 0 0 0 0 0 0 0 60 0 100000", "0", "20000000", "-1", "20000001"},
      {"pattern 1 1 0 60 180 10 20 2 @ 0 0 2 0 0 0 0 0 0 0 60 0 100000", "-360", "360", "-360.5", "361"},
      {"pattern 1 1 0 60 180 10 20 2 0 0 0 2 @ 0 0 0 0 0 0 60 0 100000", "-2000000", "2000000", "-2000001",
       "2000001"},
      {"patternex 1 1 0 1 100000 1 1 1 0 0 0 1 90 0 0 0 0 0 0 30 0 1 @ 360 100 0 0 0 3 0 0 0 0 0 0 0 60 10800", "0",
       "1023", "-1", "2000000000"},
      {"enemy 1 2 3 0 @ 0 100 1 0 0 10 12 0 0 0 0 0 0 0 0 0 0", "0", "100", "-1", "2147483647"},
      {"enemy 1 2 3 0 4 0 @ 1 0 0 10 12 0 0 0 0 0 0 0 0 0 0", "0", "1000000", "-1", "1000001"},
      {"bullet 1 2 3 4 5 6 7 8 @ 10 1 12", "0", "20000000", "-2147483648", "20000001"},
      {"bullet 1 2 3 4 5 6 7 8 9 @ 1 12", "0", "100000", "-1", "2147483647"},
      {"shot 1 2 20000 4 5 @ 1 0 100", "0", "100000", "-2147483648", "100001"},
      {"object 1 2 3 4 5 6 7 @ 9 10 11 12 13 32000 0", "0", "20000000", "-2147483648", "20000001"},
      {"emitter 120 80 80 @ 0 0 0 0 0 31000", "0", "20000000", "-2147483648", "20000001"},
      {"cycle 1 @ 120 0 0.5", "0", "20000000", "-1", "20000001"},
  };
  for (const Case& c : cases) {
    const std::string line = c.line;
    const size_t at = line.find('@');
    // The spaces before @ give the argument's 1-based position among the values, because the name
    // comes before the first space. For example, "item 1 2 @ 4" has three spaces before @, so the
    // message must name argument 3.
    const int argument = static_cast<int>(std::count(line.begin(), line.begin() + static_cast<long>(at), ' '));
    for (const char* value : {c.lowest, c.highest, c.below, c.above}) {
      const std::string text = "# first line\n" + line.substr(0, at) + value + line.substr(at + 1) + "\n";
      SCOPED_TRACE(text);
      std::vector<place::Call> calls;
      place::Error error;
      // This compares pointers: value is always one of this case's own four pointers, so equality
      // selects exactly the two ends.
      const bool within = value == c.lowest || value == c.highest;
      EXPECT_EQ(place::ParsePlaceText(text, calls, error), within) << error.message;
      if (within) continue;
      EXPECT_EQ(error.line, 2);
      EXPECT_NE(error.message.find("argument " + std::to_string(argument) + " of"), std::string::npos)
          << error.message;
    }
  }
}

TEST(PlaceText, NumbersMayHaveAPlusAndTinyFloatsAreZero) {
  std::vector<place::Call> calls;
  place::Error error;
  // A single leading plus is allowed, and 1e-50 is too small for a float, so it is read as zero
  // rather than refused.
  ASSERT_TRUE(place::ParsePlaceText("item +1e-50 -1e-50 +3 +0.5\n", calls, error)) << error.message;
  EXPECT_EQ(calls[0].args[0].f, 0.0f);
  EXPECT_EQ(calls[0].args[1].f, 0.0f);
  EXPECT_EQ(calls[0].args[2].i, 3);
  EXPECT_EQ(calls[0].args[3].f, 0.5f);
  // A sign must be followed directly by digits, and only one sign is allowed. 1e50 is beyond float
  // range and is refused, unlike 1e-50.
  for (const char* text : {"item ++1 2 3 4", "item +-1 2 3 4", "item + 2 3 4", "item 1 2 3 1e50"}) {
    EXPECT_FALSE(place::ParsePlaceText(text, calls, error)) << text;
  }
}

TEST(PlaceText, PatternsAndBulletsTakeTheirCallsValues) {
  const std::string text =
      "pattern 1 1 0 60 180 10 20 2 0 0 0 2 0 0 0 0 0 0 0 60 0 100000\n"
      "patternex 1 8 360 60 180 10 20 2 0 0 0 2 0 0 0 0 0 0 0 60 0 1 3 90 100 0 0 0 4 0 0 0 0 0 0 0 30 10800\n"
      "bullet 100 200 2 0 0 0 0 0 60 30 1 10000\n";
  std::vector<place::Call> calls;
  place::Error error;
  ASSERT_TRUE(place::ParsePlaceText(text, calls, error)) << error.message;
  ASSERT_EQ(calls.size(), 3u);
  // The value counts differ by name, 22 for pattern, 38 for patternex and 12 for bullet; the last
  // value of each is read as an int.
  EXPECT_EQ(calls[0].args.size(), 22u);
  EXPECT_EQ(calls[0].args[21].i, 100000);
  EXPECT_EQ(calls[1].args.size(), 38u);
  EXPECT_EQ(calls[1].args[2].f, 360.0f);
  EXPECT_EQ(calls[1].args[37].i, 10800);
  EXPECT_EQ(calls[2].args.size(), 12u);
  EXPECT_EQ(calls[2].args[11].i, 10000);
}

TEST(PlaceText, BlocksAndTheirCyclesSpawnThroughTheGame) {
  // Every block slot is emptied so that the placed block lands in slot 0.
  for (BlockRecord& block : blocks) block = BlockRecord{};
  std::vector<place::Call> calls;
  place::Error error;
  // Both byte ends appear here, motion -128 and orbitMode 127. The cycle line that follows changes
  // the block placed before it rather than making a block of its own.
  ASSERT_TRUE(place::ParsePlaceText("block 100 200 20 -128 1.5 -2 3 4 5 6 7 8 9 10 127 -1.5 31 2 60 -1\n"
                                    "cycle 2 180 120 7 0.5\n",
                                    calls, error))
      << error.message;
  place::PerformCalls(calls);
  const BlockRecord& b = blocks[0];
  EXPECT_EQ(b.header.state, 1);
  // The header holds the centre, not the spawn corner: 100 + 32 / 2 = 116, and likewise 200 + 16 =
  // 216 below.
  EXPECT_EQ(b.header.x, 116.0f);   // shape 20 is 32 x 32
  EXPECT_EQ(b.header.y, 216.0f);
  EXPECT_EQ(b.subKind, 20);
  EXPECT_EQ(b.motion, -128);
  const float floats[] = {b.baseVx,     b.baseVy,     b.maxVx,      b.maxVy,      b.accelX,
                          b.accelY,     b.amplitudeX, b.amplitudeY, b.phaseSpeed, b.phaseStart};
  // The ten floats follow the line's order: 1.5, -2, then 3 through 10.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(floats[i], i == 0 ? 1.5f : i == 1 ? -2.0f : static_cast<float>(i + 1));
  EXPECT_EQ(b.orbitMode, 127);
  EXPECT_EQ(b.beltSpeed, -1.5f);
  EXPECT_EQ(b.overlay, 31);
  EXPECT_EQ(b.header.animFrame, 2);
  EXPECT_EQ(b.delay, 60);
  EXPECT_EQ(b.pushWeight, -1);
  // These five come from the cycle line: mode 2, length 180, visible 120, phase 7, value 0.5.
  EXPECT_EQ(b.cycleMode, 2);
  EXPECT_EQ(b.cycleLength, 180);
  EXPECT_EQ(b.visibleLength, 120);
  EXPECT_EQ(b.cyclePhase, 7);
  EXPECT_EQ(b.cycleValue, 0.5f);
}

TEST(PlaceText, EmptyTextHasNoCalls) {
  // No text, only newlines, or only a comment and whitespace all parse as success with an empty
  // call list.
  for (const char* text : {"", "\n\n", "# nothing\n  \t\n"}) {
    std::vector<place::Call> calls;
    place::Error error;
    EXPECT_TRUE(place::ParsePlaceText(text, calls, error));
    EXPECT_TRUE(calls.empty());
  }
}

TEST(PlaceText, CallsSpawnThroughTheGame) {
  // Item slots and every stage's taken flags are cleared so that placement starts from empty
  // slots.
  for (ItemRecord& item : items) item = ItemRecord{};
  for (auto& row : stagePickupTaken)
    for (uint8_t& flag : row) flag = 0;
  // Random state is reset so any random draw made during the spawns starts at the same point on
  // every run.
  platform::ResetRand();
  currentStage = 11;
  std::vector<place::Call> calls;
  place::Error error;
  ASSERT_TRUE(place::ParsePlaceText("item 100 200 3 -0.111\nunique 4 1 2 0\nunique 16 300 50 0\n", calls, error));
  place::PerformCalls(calls);
  EXPECT_EQ(items[0].kind, 3);
  EXPECT_EQ(items[0].header.x, 100.0f);
  // The fourth value, -0.111, is the floating item's value, so this item gets no gravity.
  EXPECT_EQ(items[0].header.gravity, 0.0f);
  EXPECT_EQ(items[1].kind, ITEM_KIND_POWER_UP);   // kind 4 is never a unique item
  EXPECT_EQ(items[1].header.y, 50.0f);
  // The second unique line fills no third slot; that slot stays at state 0.
  EXPECT_EQ(items[2].header.state, 0);
}

TEST(PlaceText, EnemyLineSpawnsWithItsTwentyTwoValues) {
  // Enemy slots and the last-used index are reset, and difficulty is fixed, so the spawn sees the
  // same state on every run.
  for (EnemyRecord& enemy : enemies) enemy = EnemyRecord{};
  lastEnemyIndex = 0;
  difficulty = 1;
  std::vector<place::Call> calls;
  place::Error error;
  ASSERT_TRUE(place::ParsePlaceText("enemy 1000 200 8 0 4 19 100 1 1.5 0 10 12 0 0.4 0 0 0 0 0 53 10 10000\n",
                                    calls, error))
      << error.message;
  place::PerformCalls(calls);
  // With lastEnemyIndex at 0, the spawned enemy is found in slot 1, not slot 0.
  const EnemyRecord& e = enemies[1];
  EXPECT_EQ(e.enemyKind, 8);
  // The header's x is not the spawn x: an enemy of this kind spawned at 1000 has x 1011.
  EXPECT_EQ(e.header.x, 1011.0f);
  EXPECT_EQ(e.aiClass, 19);
  EXPECT_EQ(e.hp, 100);
  EXPECT_EQ(e.solid, 1);
  EXPECT_EQ(e.yAccel, 0.4f);
  // The 22 values are taken in order, so maxYSpeed takes the twelfth value (12) and yAccel the
  // fourteenth (0.4).
  EXPECT_EQ(e.maxYSpeed, 12.0f);
  EXPECT_EQ(e.edgeRule, 53);
  EXPECT_EQ(e.stunRule, 10);
  EXPECT_EQ(e.bulletKind, 10000);
}

}  // namespace
