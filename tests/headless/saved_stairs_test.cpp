// Saved games whose players were on stairs: a stair flag loads only where the
// stair walk from the arrival point ends on the map, so a flag saved anywhere
// else (a damaged slot, or one from before that rule) no longer walks the
// players out of the map, and a point off the stairs never stands them in
// the floor; a slot saved on real stairs, in the first frames of a room
// change down them, or on a flight that crosses a room, loads walking on as
// the unbroken walk does; and whatever the run then saves loads again.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/room_grid.h"
#include "headless/headless_run.h"
#include "save/slots.h"
#include "support/slot_arrival.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

using Bytes = std::vector<uint8_t>;

void PutF32At(Bytes& b, size_t at, float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

void PutI32At(Bytes& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

using Arrival = testsupport::SlotArrival;

Arrival ArrivalOf(const Bytes& slot) { return testsupport::SlotArrivalOf(slot.data()); }

// Where the placeholder floor (row 14, y 448) holds the starting member.
constexpr double STANDING_Y = 417.0;

// The player stands in the map, off the stairs, on its feet above the floor
// (not inside it).
void ExpectStandingInTheMap(const Json& player) {
  EXPECT_EQ(player["stairMode"], 0);
  EXPECT_EQ(player["airborne"], 0);
  EXPECT_GE(player["x"].get<double>(), 0.0);
  EXPECT_LT(player["x"].get<double>(), MAP_COLUMNS * MAP_CELL_SIZE);
  EXPECT_GE(player["y"].get<double>(), 0.0);
  EXPECT_LE(player["y"].get<double>(), STANDING_Y);
}

TEST(SavedStairs, AFlagOffTheStairsKeepsThePlayersInTheMapAndTheSavedSlotLoads) {
  GameFolder folder("saved-stairs");
  ASSERT_EQ(folder.Run("--start new --frames 3"), 0) << folder.Text("err.txt");
  const Bytes base = folder.Bytes("file/data1.dat");
  ASSERT_EQ(base.size(), static_cast<size_t>(SLOT_FILE_SIZE));
  struct Case {
    const char* what;
    int32_t stage;
    float x, y;
    uint8_t flag;
    const char* held;   // held from the area card's end to the window's close
  };
  const Case cases[] = {
      {"flag 2 at (2000, 480), left held", 10, 2000.0f, 480.0f, 2, "left"},
      {"flag 1 at (900, 0), right held", 10, 900.0f, 0.0f, 1, "right"},
      {"flag 1 at (900, 0), up held", 10, 900.0f, 0.0f, 1, "up"},
      // Lines that meet an end only behind the walk, and look past the edges
      // into rooms where no flight goes on.
      {"stage 51, flag 1 at (1300, 480), right held", 51, 1300.0f, 480.0f, 1, "right"},
      {"stage 51, flag 1 at (1300, 480), left held", 51, 1300.0f, 480.0f, 1, "left"},
      // Off the stairs, in the floor.
      {"flag 0 at (600, 451), left held", 10, 600.0f, 451.0f, 0, "left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes slot = base;
    PutI32At(slot, SLOT_OFFSET_CURRENT_STAGE, c.stage);
    PutF32At(slot, SLOT_OFFSET_ENTRY_X, c.x);
    PutF32At(slot, SLOT_OFFSET_ENTRY_Y, c.y);
    slot[SLOT_OFFSET_ENTRY_Y + 4] = c.flag;   // the stair flag follows the point
    testsupport::WriteHostFile(folder.Path("file/data1.dat"), slot);
    // The area card goes on with action 0; then 500 frames of walking.
    folder.Write("input.txt", std::string("30 p1=b0\n31\n40 p1=") + c.held + "\n");
    ASSERT_EQ(folder.Run("--start load --frames 540 --input input.txt --state state.json"), 0)
        << folder.Text("err.txt");
    // Standing on the map of whichever room it walked to (out by an exit is
    // fine), not walking stairs through it nor stuck in its floor.
    ExpectStandingInTheMap(folder.State("state.json")["players"][0]);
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

// The window closed in the first frames of the room change down stage 200's
// stairs into 202 (the room not yet set up): the slot holds what a close
// once 202 has begun holds, the players at its top on the stairs, and loads
// walking down them onto 202's floor.
TEST(SavedStairs, AQuitInTheFirstFramesOfARoomChangeDownTheStairsLoadsOnThem) {
  GameFolder folder("saved-stairs-quit");
  folder.Write("route.txt", "200 exit down\n");
  ASSERT_EQ(folder.Run("--start new --stage 200 --route route.txt"), 0) << folder.Text("err.txt");
  const Arrival begun = ArrivalOf(folder.Bytes("file/data1.dat"));
  EXPECT_EQ(begun.stage, 202);
  EXPECT_EQ(begun.y, 0.0f);
  EXPECT_EQ(begun.flag, 2);
  // Frame 108: four frames into the room change.
  EXPECT_EQ(folder.Run("--start new --stage 200 --route route.txt --frames 108"), 1) << folder.Text("err.txt");
  const Arrival early = ArrivalOf(folder.Bytes("file/data1.dat"));
  EXPECT_EQ(early.stage, begun.stage);
  EXPECT_EQ(early.x, begun.x);
  EXPECT_EQ(early.y, begun.y);
  EXPECT_EQ(early.flag, begun.flag);

  folder.Write("input.txt", "30 p1=b0\n31\n40 p1=down\n");
  ASSERT_EQ(folder.Run("--start load --frames 300 --input input.txt --state state.json"), 0) << folder.Text("err.txt");
  const Json state = folder.State("state.json");
  EXPECT_EQ(state["currentStage"], 202);
  const Json& player = state["players"][0];
  ExpectStandingInTheMap(player);
  EXPECT_LT(player["x"].get<double>(), begun.x - 300.0);   // down the stairs, to the left
}

// Copies of the placeholder rooms 50 to 52 with one flight more: from a foot
// cell in 50 (column 50, row 13) stairs rising to the left cross the whole of
// 51, which has no stair cell on them, to a head cell in 52 (column 20, row
// 13). A game closed in 51 on that flight loads on it, and walked on up it
// ends where the unbroken walk ends.
TEST(SavedStairs, AFlightThroughARoomLoadsOnItAndEndsWhereTheUnbrokenWalkEnds) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set";
  GameFolder folder("saved-stairs-flight");
  namespace fs = std::filesystem;
  fs::remove(folder.Path("stage.dat"));   // the plain folder serves the maps instead
  fs::copy(std::string(WIVEL_BINARY_DIR) + "/data-plain/stage", folder.Path("stage"));
  auto setCell = [&](const std::string& file, int column, int row, uint8_t r, uint8_t g, uint8_t b) {
    Bytes bmp = folder.Bytes(file);
    ASSERT_GE(bmp.size(), 54u);
    uint32_t offset = 0;
    std::memcpy(&offset, bmp.data() + 10, 4);
    const size_t stride = (MAP_COLUMNS * 3 + 3) / 4 * 4;
    const size_t at = offset + stride * (MAP_ROWS - 1 - row) + 3 * column;
    ASSERT_LE(at + 3, bmp.size());
    bmp[at] = b;
    bmp[at + 1] = g;
    bmp[at + 2] = r;
    testsupport::WriteHostFile(folder.Path(file), bmp);
  };
  setCell("stage/050.bmp", 50, 13, 0, 0, 255);   // a foot of stairs rising to the left
  setCell("stage/052.bmp", 20, 13, 0, 255, 255);   // their head
  folder.Write("input.txt", "30 p1=b0\n31\n40 p1=up\n");
  const std::string start = "--start new --stage 50 --entry 1616,417 --input input.txt ";

  ASSERT_EQ(folder.Run(start + "--frames 700 --state unbroken.json"), 0) << folder.Text("err.txt");
  const Json unbroken = folder.State("unbroken.json");
  ASSERT_EQ(unbroken["currentStage"], 52);
  EXPECT_EQ(unbroken["players"][0]["stairMode"], 0);

  // Closed in 51, on the flight.
  ASSERT_EQ(folder.Run(start + "--frames 300 --state closed.json"), 0) << folder.Text("err.txt");
  ASSERT_EQ(folder.State("closed.json")["currentStage"], 51);
  const Arrival saved = ArrivalOf(folder.Bytes("file/data1.dat"));
  EXPECT_EQ(saved.stage, 51);
  EXPECT_EQ(saved.y, 480.0f);
  EXPECT_EQ(saved.flag, 1);

  ASSERT_EQ(folder.Run("--start load --input input.txt --frames 500 --state loaded.json"), 0) << folder.Text("err.txt");
  const Json loaded = folder.State("loaded.json");
  EXPECT_EQ(loaded["currentStage"], 52);
  EXPECT_EQ(loaded["players"][0]["stairMode"], 0);
  EXPECT_EQ(loaded["players"][0]["x"], unbroken["players"][0]["x"]);
  EXPECT_EQ(loaded["players"][0]["y"], unbroken["players"][0]["y"]);
}

}  // namespace
}  // namespace headlesstest
