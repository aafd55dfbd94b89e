// The real `wivel` program where it cannot run: with no display it ends with
// a message instead of running unseen on SDL's invisible driver, and with no
// data set it says which archives are missing and ends with exit status 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/backend/sdl_backend.h"
#include "support/test_support.h"

namespace {

const std::string PROGRAM = std::string(WIVEL_BINARY_DIR) + "/wivel";

// Runs wivel in `dir` with the environment changes given (env's syntax); its
// stderr goes to dir/err.txt. The exit status, 124 when it ran a minute.
int RunWivel(const std::string& dir, const std::string& environment) {
  return testsupport::RunShell("cd '" + dir + "' && env " + environment +
                               " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 60 " + PROGRAM +
                               " >out.txt 2>err.txt");
}

TEST(WivelStart, InvisibleVideoDriversOnlyWhenAskedForByName) {
  const struct {
    const char* driver;
    const char* requested;
    bool usable;
  } cases[] = {
      {"x11", nullptr, true},           {"wayland", "x11", true},
      {"offscreen", nullptr, false},    {"offscreen", "", false},
      {"offscreen", "OFFSCREEN", true}, {"dummy", "x11,dummy", true},
      {"dummy", "dummyx", false},       {nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::VideoDriverUsable(c.driver, c.requested), c.usable)
        << (c.driver ? c.driver : "null") << " / " << (c.requested ? c.requested : "null");
  }
}

TEST(WivelStart, WithNoDisplayItEndsWithAMessage) {
  if (access(PROGRAM.c_str(), X_OK) != 0) GTEST_SKIP() << "wivel is not built";
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a console display may be there";
  const std::string dir = testsupport::MakeTempDir("no-display");
  const int status = RunWivel(dir, "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER");
  const std::string err = testsupport::ReadHostText(dir + "/err.txt");
  EXPECT_EQ(status, 255) << err;   // the kit's start failing: -1
  EXPECT_NE(err.find("wivel: no display to show the game on"), std::string::npos) << err;
}

TEST(WivelStart, WithNoDataItNamesTheMissingArchivesAndEndsWithOne) {
  if (access(PROGRAM.c_str(), X_OK) != 0) GTEST_SKIP() << "wivel is not built";
  const std::string dir = testsupport::MakeTempDir("no-data");
  // SDL's invisible driver, asked for by name, stands in for a display.
  const int status = RunWivel(dir, "SDL_VIDEODRIVER=dummy");
  const std::string err = testsupport::ReadHostText(dir + "/err.txt");
  EXPECT_EQ(status, 1) << err;
  EXPECT_NE(err.find("wivel: cannot read gr.dat: No such file or directory\n"), std::string::npos) << err;
  EXPECT_NE(err.find("wivel: no game data in "), std::string::npos) << err;
}

}  // namespace
