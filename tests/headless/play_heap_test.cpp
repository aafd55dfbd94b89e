// Nothing is allocated in play: wivel-headless counts the heap calls of every
// frame (--frame-costs), and the platform's takes of picture and buffer memory
// outside the heap, on the placeholder data set while a scripted walk goes
// back and forth through room exits, 11 -> 10 -> 11 -> 10 -> 11, each entry
// into room 10 saving the game. Every frame after the first room's begins,
// room changes and saves included, makes no heap call and takes no memory.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_run.h"

namespace headlesstest {
namespace {

constexpr int SCREEN_ROOM_CHANGE = 1;
constexpr int ROOM_SETUP_TIMER = 16;   // the room-change frame that sets the new room up

struct FrameCost {
  int frame, heapCalls, memoryTakes, screenState, screenTimer, stage;
  long long heapBytes;
};

TEST(PlayHeapTest, RoomChangesAndSavesAllocateNothing) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("play-heap");
  folder.Write("walk.txt",
               "20 p1=b0      # leave the area card\n"
               "21\n"
               "40 p1=left    # 11 -> 10\n"
               "110 p1=right  # 10 -> 11\n"
               "180 p1=left   # 11 -> 10\n"
               "250 p1=right  # 10 -> 11\n");
  ASSERT_EQ(folder.Run("--start new --stage 11 --entry 700,400 --frames 330 --input walk.txt --frame-costs costs.txt"),
            0)
      << folder.Text("err.txt");

  std::vector<FrameCost> frames;
  for (const std::string& line : folder.Lines("costs.txt")) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    FrameCost c{};
    long long time = 0, cpu = 0, faults = 0;
    words >> c.frame >> time >> cpu >> c.heapCalls >> c.heapBytes >> c.memoryTakes >> faults >> c.screenState >>
        c.screenTimer >> c.stage;
    ASSERT_TRUE(words) << line;
    frames.push_back(c);
  }
  ASSERT_EQ(frames.size(), 330u);
  EXPECT_GT(frames[0].heapCalls, 0) << "start-up allocates: the counters must see it";
  EXPECT_GT(frames[0].memoryTakes, 0);

  std::vector<size_t> roomBegins;   // the frames that set a room up
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].screenState == SCREEN_ROOM_CHANGE && frames[i].screenTimer == ROOM_SETUP_TIMER)
      roomBegins.push_back(i);
  ASSERT_GE(roomBegins.size(), 4u) << "the first room and at least three room changes";
  EXPECT_EQ(frames[roomBegins[1]].stage, 10);
  EXPECT_EQ(frames[roomBegins[2]].stage, 11);

  for (size_t i = roomBegins[0] + 1; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].heapCalls, 0) << "frame " << frames[i].frame << " in stage " << frames[i].stage << " made "
                                      << frames[i].heapCalls << " heap calls (" << frames[i].heapBytes
                                      << " bytes)";
    // Nor memory from the platform's pictures and buffers, outside the heap.
    EXPECT_EQ(frames[i].memoryTakes, 0) << "frame " << frames[i].frame << " in stage " << frames[i].stage;
  }
}

}  // namespace
}  // namespace headlesstest
