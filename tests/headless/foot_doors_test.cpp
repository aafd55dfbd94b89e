// The doors that stand open at a room's foot (states 3 and 6) against the
// placeholder maps they stand in: a door that only catches (no door leads
// to it) stands over an opening in the floor, and one that is also an
// arrival point has ground under it; a player left standing at any way into
// such a room stays in it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "headless/headless_run.h"
#include "world/door_table.h"
#include "world/room_map.h"

namespace {

using headlesstest::GameFolder;
using headlesstest::Json;

constexpr int FLOOR_ROW = MAP_ROWS - 1;
constexpr int STAND_FRAMES = 600;

bool OpenAtTheFoot(int state) { return state == 3 || state == 6; }

// The entries some door leads to, and door 0 of every area's first room,
// where member 13's warp arrives.
std::set<std::pair<int, int>> EntriesArrivedAt() {
  std::set<std::pair<int, int>> arrived;
  for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
    const DoorRow& row = DOOR_ROWS[i];
    if (row.state != 0) arrived.insert({row.destStage, row.destDoor});
    if (row.door == 0 && row.stage % 10 == 0) arrived.insert({row.stage, 0});
  }
  return arrived;
}

Json GameManifest() {
  std::ifstream in(std::string(WIVEL_BINARY_DIR) + "/game-manifest.json");
  return Json::parse(in, nullptr, false);
}

// A room's block map as the game reads it, from the data set's plain
// folders: 320 x 15 cells, 24 bits a pixel, rows bottom up. Empty when the
// file is not such a picture.
using Cells = std::vector<std::vector<int>>;
Cells ReadBlockMap(const std::string& gamePath) {
  std::string path = std::string(WIVEL_BINARY_DIR) + "/data-plain/" + gamePath;
  for (char& c : path)
    if (c == '\\') c = '/';
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const uint32_t offset = u32(10), width = u32(18), height = u32(22);
  const unsigned bits = bytes[28] | bytes[29] << 8;
  const size_t stride = (width * 3 + 3) / 4 * 4;
  if (width != MAP_COLUMNS || height != MAP_ROWS || bits != 24 || bytes.size() < offset + stride * height) return {};
  Cells cells(MAP_ROWS, std::vector<int>(MAP_COLUMNS));
  for (int row = 0; row < MAP_ROWS; ++row) {
    const uint8_t* line = bytes.data() + offset + stride * (MAP_ROWS - 1 - row);
    for (int col = 0; col < MAP_COLUMNS; ++col)
      cells[row][col] = MapCellOfColour(line[col * 3 + 2], line[col * 3 + 1], line[col * 3]);
  }
  return cells;
}

bool IsFloor(int cell) { return IsSolidCell(cell) || cell == MAP_CELL_ONE_WAY; }

class FootDoorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!headlesstest::HasDataSet()) GTEST_SKIP() << "no placeholder data set";
    manifest_ = GameManifest();
    ASSERT_TRUE(manifest_.is_object() && manifest_.contains("rooms")) << "no game manifest";
    for (int i = 0; i < DOOR_ROW_COUNT; ++i)
      if (OpenAtTheFoot(DOOR_ROWS[i].state)) rooms_.insert(DOOR_ROWS[i].stage);
  }

  std::string BlockMapOf(int stage) const {
    for (const Json& room : manifest_["rooms"])
      if (room["stage"].get<int>() == stage) return room["blockMap"].get<std::string>();
    return "";
  }

  Json manifest_;
  std::set<int> rooms_;   // the rooms holding such doors
};

TEST_F(FootDoorsTest, ADoorThatOnlyCatchesStandsOverAnOpeningAndAnArrivalOnGround) {
  const auto arrived = EntriesArrivedAt();
  int openings = 0;
  for (int i = 0; i < DOOR_ROW_COUNT; ++i) {
    const DoorRow& row = DOOR_ROWS[i];
    if (!OpenAtTheFoot(row.state)) continue;
    SCOPED_TRACE(testing::Message() << "stage " << row.stage << " door " << int{row.door});
    const Cells cells = ReadBlockMap(BlockMapOf(row.stage));
    ASSERT_FALSE(cells.empty()) << "no block map";
    const int col = row.x / MAP_CELL_SIZE;
    if (!arrived.count({row.stage, row.door})) {
      // Open down through the floor under the door's centre, with ground at
      // both ends of the opening; whoever stands there, its touch box
      // reaching down 10 px above its feet (crouched) and 3.5 px to either
      // side, its feet up to 11 px over the opening, touches nothing of the
      // door's box (22 x 23 about its centre).
      ++openings;
      for (int r = FLOOR_ROW - 1; r <= FLOOR_ROW; ++r)
        EXPECT_FALSE(IsFloor(cells[r][col])) << "floor under it, row " << r;
      for (int side : {col - 1, col + 1}) {
        int standRow = -1;
        for (int r = FLOOR_ROW; r >= FLOOR_ROW - 1; --r)
          if (IsFloor(cells[r][side]) && !IsFloor(cells[r - 1][side])) standRow = r;
        EXPECT_GE(standRow, 0) << "no ground at the end of its opening in column " << side;
        if (standRow < 0) continue;
        const float touchBottom = static_cast<float>(standRow * MAP_CELL_SIZE - 10);
        const float nearestX = side < col ? static_cast<float>(col * MAP_CELL_SIZE + 10)
                                          : static_cast<float>((col + 1) * MAP_CELL_SIZE - 11);
        const bool below = touchBottom <= static_cast<float>(row.y) - 11.5f;
        const bool aside = std::abs(nearestX - static_cast<float>(row.x)) >= 14.5f;
        EXPECT_TRUE(below || aside) << "one standing in column " << side << " touches it";
      }
    } else {
      // Where a traveller arrives at it, feet 30 px under the arrival point.
      const int feetRow = (row.y + 13 + 30 + 1) / MAP_CELL_SIZE;
      EXPECT_TRUE(IsFloor(cells[feetRow][(row.x - 11) / MAP_CELL_SIZE]) ||
                  IsFloor(cells[feetRow][(row.x + 11) / MAP_CELL_SIZE]))
          << "its arrival point stands on nothing";
    }
  }
  EXPECT_EQ(openings, 8);
}

// Every way into each such room (each edge another room's exit leads to, and
// each door-table arrival point some door or a warp leads to), then 600
// frames with nothing pressed: one route, one run.
TEST_F(FootDoorsTest, APlayerStandingAtEachWayInStaysInTheRoom) {
  const auto arrived = EntriesArrivedAt();
  std::string route;
  int previous = 10, ways = 0;
  for (const Json& room : manifest_["placements"]) {
    const int stage = room["stage"].get<int>();
    if (!rooms_.count(stage)) continue;
    for (const Json& a : room["arrivals"]) {
      const std::string name = a["name"].get<std::string>();
      std::string entry;
      if (name == "left" || name == "right") {
        entry = name + "," + std::to_string(static_cast<int>(a["y"].get<float>()));
      } else if (name == "top" || name == "bottom") {
        entry = name + "," + std::to_string(static_cast<int>(a["x"].get<float>()));
      } else if (name.rfind("door ", 0) == 0 && arrived.count({stage, std::stoi(name.substr(5))})) {
        entry = "door," + name.substr(5);
      } else {
        continue;
      }
      route += std::to_string(previous) + " teleport " + std::to_string(stage) + " " + entry + " # " + name + "\n";
      route += std::to_string(stage) + " stand " + std::to_string(STAND_FRAMES) + "\n";
      previous = stage;
      ++ways;
    }
  }
  ASSERT_GE(ways, 15);
  GameFolder folder("foot-doors");
  folder.Write("route.txt", route);
  const int status = folder.Run("--start new --invulnerable --no-pixels --route route.txt --route-log log.txt");
  EXPECT_EQ(status, 0) << folder.Text("err.txt") << "\n" << route;
  int ended = 0;
  for (const std::string& line : folder.Lines("log.txt")) ended += line.find(" end ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(ended, 2 * ways);
}

}  // namespace
