// Saved games whose players were on stairs: a stair flag loads only where the
// arrival point stands on stairs of the room, so a flag saved anywhere else
// (a damaged slot, or one from before that rule) no longer walks the players
// down stairs that are not there and out of the map; and whatever the run
// then saves loads again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/room_grid.h"
#include "headless/headless_run.h"
#include "save/slots.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

using Bytes = std::vector<uint8_t>;

void PutF32At(Bytes& b, size_t at, float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

TEST(SavedStairs, AFlagOffTheStairsKeepsThePlayersInTheMapAndTheSavedSlotLoads) {
  GameFolder folder("saved-stairs");
  ASSERT_EQ(folder.Run("--start new --frames 3"), 0) << folder.Text("err.txt");
  const Bytes base = folder.Bytes("file/data1.dat");
  ASSERT_EQ(base.size(), static_cast<size_t>(SLOT_FILE_SIZE));
  struct Case {
    const char* what;
    float x, y;
    uint8_t flag;
    const char* held;   // held from the area card's end to the window's close
  };
  const Case cases[] = {
      {"flag 2 at (2000, 480), left held", 2000.0f, 480.0f, 2, "left"},
      {"flag 1 at (900, 0), right held", 900.0f, 0.0f, 1, "right"},
      {"flag 1 at (900, 0), up held", 900.0f, 0.0f, 1, "up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes slot = base;
    PutF32At(slot, SLOT_OFFSET_ENTRY_X, c.x);
    PutF32At(slot, SLOT_OFFSET_ENTRY_Y, c.y);
    slot[SLOT_OFFSET_ENTRY_Y + 4] = c.flag;   // the stair flag follows the point
    testsupport::WriteHostFile(folder.Path("file/data1.dat"), slot);
    // The area card goes on with action 0; then 500 frames of walking.
    folder.Write("input.txt", std::string("30 p1=b0\n31\n40 p1=") + c.held + "\n");
    ASSERT_EQ(folder.Run("--start load --frames 540 --input input.txt --state state.json"), 0)
        << folder.Text("err.txt");
    // Standing on the map of whichever room it walked to (out by an exit is
    // fine), not walking stairs through it.
    const Json state = folder.State("state.json");
    const Json& player = state["players"][0];
    EXPECT_EQ(player["stairMode"], 0);
    EXPECT_EQ(player["airborne"], 0);
    EXPECT_GE(player["x"].get<double>(), 0.0);
    EXPECT_LT(player["x"].get<double>(), MAP_COLUMNS * MAP_CELL_SIZE);
    EXPECT_GE(player["y"].get<double>(), 0.0);
    EXPECT_LE(player["y"].get<double>(), MAP_ROWS * MAP_CELL_SIZE);
    // Closing the window saved the slot: it loads.
    EXPECT_EQ(folder.Run("--start load --frames 3"), 0) << folder.Text("err.txt");
  }
}

// Stage 130, an area's first room, is entered from 131 below up its stairs
// and saved on arrival there, on them: the slot loads on the stairs, and the
// players walk up to their head and off them onto the floor.
TEST(SavedStairs, ASlotSavedOnArrivalUpTheStairsLoadsOnThem) {
  GameFolder folder("saved-stairs-up");
  ASSERT_EQ(folder.Run("--start new --stage 130 --entry bottom,1139 --frames 3"), 0) << folder.Text("err.txt");
  const std::vector<uint8_t> slot = folder.Bytes("file/data1.dat");
  ASSERT_EQ(slot.size(), static_cast<size_t>(SLOT_FILE_SIZE));
  EXPECT_EQ(slot[SLOT_OFFSET_ENTRY_Y + 4], 2);
  folder.Write("input.txt", "30 p1=b0\n31\n40 p1=up\n");
  ASSERT_EQ(folder.Run("--start load --frames 40 --input input.txt --state on.json"), 0) << folder.Text("err.txt");
  EXPECT_EQ(folder.State("on.json")["players"][0]["stairMode"], 2);
  ASSERT_EQ(folder.Run("--start load --frames 200 --input input.txt --state off.json"), 0) << folder.Text("err.txt");
  const Json off = folder.State("off.json");
  EXPECT_EQ(off["currentStage"], 130);
  EXPECT_EQ(off["players"][0]["stairMode"], 0);
  EXPECT_EQ(off["players"][0]["airborne"], 0);
  EXPECT_LT(off["players"][0]["y"].get<double>(), 448.0);   // on the floor, above the stairs' foot
}

}  // namespace
}  // namespace headlesstest
