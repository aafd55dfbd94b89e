// A config.ini of zeros (what a write lost in a power cut leaves) or of
// noise: the title is left and a game starts with the default buttons
// (button 0 decides) all the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headless/headless_run.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

TEST(DamagedSettings, StillStartAGameWithTheDefaultButtons) {
  std::vector<uint8_t> zeros(226, 0);
  std::vector<uint8_t> noise(226);
  uint32_t state = 2024;
  for (uint8_t& b : noise) {
    state = state * 1103515245u + 12345u;
    b = static_cast<uint8_t>(state >> 16);
  }
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  for (const auto& settings : {zeros, noise}) {
    SCOPED_TRACE(settings == zeros ? "zero-filled" : "noise");
    GameFolder folder("damaged-settings");
    testsupport::WriteHostFile(folder.Path("config.ini"), settings);
    folder.Write("input.txt",
                 "135 p1=b0\n136\n"    // skip the prologue
                 "230 p1=b0\n231\n"    // one player
                 "270 p1=b0\n272\n"    // slot 1
                 "310 p1=b0\n312\n"    // difficulty
                 "335 p1=b0\n336\n");  // leave the area card
    ASSERT_EQ(folder.Run("--frames 400 --input input.txt --trace trace.txt --state state.json"), 0)
        << folder.Text("err.txt");
    const Json run = folder.State("state.json");
    EXPECT_EQ(run["actionMasks"], Json::parse("[[16, 32, 64, 128, 256], [16, 32, 64, 128, 256]]"));
    EXPECT_EQ(run["currentStage"], 10);
    // The area card came, and the last frame is one of play after it.
    const std::vector<TraceLine> trace = folder.Trace("trace.txt");
    ASSERT_EQ(trace.size(), 400u);
    bool cardSeen = false;
    for (const TraceLine& line : trace) cardSeen = cardSeen || line.screenState == 6;
    EXPECT_TRUE(cardSeen);
    EXPECT_EQ(trace.back().screenState, 0);
    EXPECT_EQ(folder.Bytes("file/data1.dat").size(), 109847u);
  }
}

}  // namespace
}  // namespace headlesstest
