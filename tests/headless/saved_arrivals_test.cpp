// Where a saved game arrives, run as a player runs the game: a beaten boss
// room entered again and closed loads at the point it was saved, in a fresh
// run and from the title after another game; a hand-made slot whose point
// lies outside the room's span loads at a way into that room, on screen, where
// the player can walk.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "headless/headless_run.h"
#include "save/slots.h"
#include "support/slot_arrival.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

using Bytes = std::vector<uint8_t>;

using Arrival = testsupport::SlotArrival;

Arrival ArrivalOf(const Bytes& slot) { return testsupport::SlotArrivalOf(slot.data()); }

void ExpectPlayerAt(const Json& state, const Arrival& a) {
  EXPECT_EQ(state["currentStage"], a.stage);
  EXPECT_EQ(state["players"][0]["x"].get<double>(), a.x);
  EXPECT_EQ(state["players"][0]["y"].get<double>(), a.y);
  EXPECT_EQ(state["players"][0]["stairMode"], a.flag);
}

// From the title: a new game in the empty slot 2, the status screen's quit
// back to the title, then slot 1 loaded.
constexpr const char* ANOTHER_GAME_THEN_SLOT_1 =
    "135 p1=b0\n136\n"                 // the prologue skipped
    "230 p1=b0\n231\n"                 // one player
    "265 p1=right\n266\n"              // slot 2
    "270 p1=b0\n272\n"                 // the empty slot: a new game
    "310 p1=b0\n312\n"                 // its difficulty
    "335 p1=b0\n336\n"                 // the area card
    "400 p1=b4\n401\n"                 // the status screen
    "440 p1=down\n441\n450 p1=down\n451\n"
    "460 p1=b0\n461\n"                 // quit to the title
    "560 p1=b0\n561\n"                 // one player
    "600 p1=left\n601\n"               // slot 1
    "640 p1=b0\n641\n";                // loaded
constexpr int ANOTHER_GAME_FRAMES = 700;

// The boss room entered again by its right edge from the room beside, the
// boss's member joined, the game closed a second later.
TEST(SavedArrivals, ABeatenBossRoomLoadsWhereItWasClosedFreshAndAfterAnotherGame) {
  struct Case {
    int from, room, member;
  };
  const Case cases[] = {{242, 241, 11}, {162, 161, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " into " << c.room);
    GameFolder folder("beaten-boss-room");
    folder.Write("route.txt", std::to_string(c.from) + " exit left\n" + std::to_string(c.room) + " stand 60\n");
    ASSERT_EQ(folder.Run("--start new --stage " + std::to_string(c.from) + " --entry left,417 --joined " +
                         std::to_string(c.member) + " --route route.txt"),
              0)
        << folder.Text("err.txt");
    const Bytes slot = folder.Bytes("file/data1.dat");
    ASSERT_EQ(slot.size(), static_cast<size_t>(SLOT_FILE_SIZE));
    const Arrival saved = ArrivalOf(slot);
    EXPECT_EQ(saved.stage, c.room);
    EXPECT_EQ(saved.x, 1280.0f);   // its right edge: the boss has joined
    EXPECT_EQ(saved.flag, 0);

    ASSERT_EQ(folder.Run("--start load --frames 5 --state fresh.json"), 0) << folder.Text("err.txt");
    ExpectPlayerAt(folder.State("fresh.json"), saved);

    folder.Write("input.txt", ANOTHER_GAME_THEN_SLOT_1);
    ASSERT_EQ(folder.Run("--input input.txt --frames " + std::to_string(ANOTHER_GAME_FRAMES) + " --state title.json"),
              0)
        << folder.Text("err.txt");
    ExpectPlayerAt(folder.State("title.json"), saved);
  }
}

// Hand-made slots: one beside the room's view, one below and left of it.
// Loaded, the player stands in the room, on screen, and walks.
TEST(SavedArrivals, APointOutsideTheRoomsSpanLoadsAtAWayInOnScreen) {
  GameFolder folder("outside-the-span");
  ASSERT_EQ(folder.Run("--start new --frames 3"), 0) << folder.Text("err.txt");
  const Bytes base = folder.Bytes("file/data1.dat");
  ASSERT_EQ(base.size(), static_cast<size_t>(SLOT_FILE_SIZE));
  struct Case {
    int32_t stage;
    float x, y;
    uint8_t flag;
  };
  const Case cases[] = {{1220, 115.0f, 408.0f, 0}, {1100, -153.5f, 591.2f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " at (" << c.x << ", " << c.y << ")");
    Bytes slot = base;
    std::memcpy(slot.data() + SLOT_OFFSET_CURRENT_STAGE, &c.stage, 4);
    std::memcpy(slot.data() + SLOT_OFFSET_ENTRY_X, &c.x, 4);
    std::memcpy(slot.data() + SLOT_OFFSET_ENTRY_Y, &c.y, 4);
    slot[SLOT_OFFSET_ENTRY_Y + 4] = c.flag;
    testsupport::WriteHostFile(folder.Path("file/data1.dat"), slot);
    // Right held from the area card's end.
    folder.Write("input.txt", "30 p1=b0\n31\n40 p1=right\n");
    ASSERT_EQ(folder.Run("--start load --frames 40 --input input.txt --state arrived.json"), 0)
        << folder.Text("err.txt");
    ASSERT_EQ(folder.Run("--start load --frames 100 --input input.txt --state walked.json"), 0)
        << folder.Text("err.txt");
    const Json arrived = folder.State("arrived.json");
    const Json walked = folder.State("walked.json");
    EXPECT_EQ(arrived["currentStage"], c.stage);
    for (const Json* state : {&arrived, &walked}) {
      const double x = (*state)["players"][0]["x"].get<double>();
      const double onScreen = x - (*state)["cameraX"].get<double>();
      EXPECT_GE(onScreen, 0.0);
      EXPECT_LE(onScreen, 640.0);
      EXPECT_EQ((*state)["players"][0]["stairMode"], 0);
    }
    EXPECT_GT(walked["players"][0]["x"].get<double>(), arrived["players"][0]["x"].get<double>());
  }
}

}  // namespace
}  // namespace headlesstest
