// The real `wivel` program on a virtual X display: it opens its window, shows
// a picture and ends cleanly when asked to quit. The program's test build
// says on its error output when it has presented its first frame; the test
// waits for that line, not for a time, so a slow start on a loaded machine
// only makes it wait longer (up to a generous limit).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the SDL backend of a test build writes after its first present.
constexpr const char* FIRST_FRAME_LINE = "wivel: first frame presented";

// A child process that is killed if a test leaves it running.
struct Child {
  pid_t pid = -1;
  ~Child() { Stop(SIGKILL); }
  void Stop(int sig) {
    if (pid > 0) {
      kill(pid, sig);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
  }
  // The wait status once the child has ended, or -1 while it runs.
  int Ended() {
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
      pid = -1;
      return status;
    }
    return -1;
  }
};

// Reads what has arrived on a pipe within `ms` milliseconds; false at its end.
bool ReadAvailable(int fd, std::string& into, int ms) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(fd, &set);
  timeval wait{ms / 1000, (ms % 1000) * 1000};
  if (select(fd + 1, &set, nullptr, nullptr, &wait) <= 0) return true;
  char buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got <= 0) return false;
  into.append(buffer, static_cast<size_t>(got));
  return true;
}

// Starts Xvfb on a display number it picks itself; "" when it cannot start.
std::string StartXvfb(Child& server) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return "";
  }
  server.pid = pid;
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  const auto until = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < until && number.find('\n') == std::string::npos) {
    if (!ReadAvailable(fds[0], number, 100)) break;
  }
  close(fds[0]);
  number = number.substr(0, number.find('\n'));
  if (number.empty()) return "";
  return ":" + number;
}

// Distinct colours in a binary PPM screenshot (0 when it does not read).
size_t CountColours(const std::string& path) {
  std::vector<uint8_t> bytes = testsupport::ReadHostFile(path);
  std::string head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 64));
  int width = 0, height = 0, maxValue = 0, used = 0;
  if (std::sscanf(head.c_str(), "P6 %d %d %d%n", &width, &height, &maxValue, &used) != 3 ||
      maxValue != 255 || width <= 0 || height <= 0) {
    return 0;
  }
  size_t start = static_cast<size_t>(used) + 1;
  size_t size = static_cast<size_t>(width) * height * 3;
  if (bytes.size() < start + size) return 0;
  std::set<uint32_t> colours;
  for (size_t i = start; i < start + size; i += 3) {
    colours.insert(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
  }
  return colours.size();
}

TEST(WivelProgram, OpensAWindowShowsAPictureAndEndsCleanlyOnQuit) {
  const std::string program = std::string(WIVEL_BINARY_DIR) + "/wivel";
  if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "wivel is not built";
  Child server;
  std::string display = StartXvfb(server);
  if (display.empty()) GTEST_SKIP() << "Xvfb cannot start here";

  // The program runs in a copy of the generated data set when there is one
  // (what it saves stays out of the build), else in an empty folder.
  std::string folder = testsupport::MakeTempDir("window");
  std::error_code copyError;
  const std::filesystem::path data = std::string(WIVEL_BINARY_DIR) + "/data";
  if (std::filesystem::is_directory(data)) {
    std::filesystem::copy(data, folder, std::filesystem::copy_options::recursive, copyError);
  }
  ASSERT_FALSE(copyError) << copyError.message();
  // The child's environment is made before the fork: only exec after it.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    for (const char* drop : {"DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "ASAN_OPTIONS="}) {
      if (entry.rfind(drop, 0) == 0) entry.clear();
    }
    if (!entry.empty()) env.push_back(entry);
  }
  env.push_back("DISPLAY=" + display);
  env.push_back("SDL_AUDIODRIVER=dummy");
  // System libraries behind the window (D-Bus, GL) keep allocations to the end.
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>("wivel"), nullptr};

  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  Child game;
  game.pid = fork();
  if (game.pid == 0) {
    close(errors[0]);
    dup2(errors[1], 2);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  close(errors[1]);
  ASSERT_GT(game.pid, 0);
  // What the program says on its error output, read while the test waits so
  // that a full pipe never holds it up.
  std::string said;
  bool open = true;
  auto listen = [&](int ms) {
    if (open) {
      open = ReadAvailable(errors[0], said, ms);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
  };

  // Generous: a sanitized build starts slowly, the more so on a loaded machine.
  const auto until = Clock::now() + std::chrono::minutes(5);
  int status = -1;
  while (said.find(FIRST_FRAME_LINE) == std::string::npos && Clock::now() < until) {
    listen(100);
    if ((status = game.Ended()) != -1) break;
  }
  ASSERT_NE(said.find(FIRST_FRAME_LINE), std::string::npos)
      << (status != -1 ? "wivel ended before its first frame" : "no first frame within the limit")
      << "; it said:\n" << said;

  // The presented frame reaches the screen through the X server.
  const std::string shot = folder + "/shot.ppm";
  const std::string takeShot = "import -display " + display + " -window root -depth 8 " + shot + " 2>/dev/null";
  size_t colours = 0;
  while (colours < 4 && Clock::now() < until) {
    if (std::system(takeShot.c_str()) == 0) colours = CountColours(shot);
    if (colours < 4) listen(200);
  }
  EXPECT_GE(colours, 4u) << "the screen stayed blank";

  ASSERT_EQ(kill(game.pid, SIGTERM), 0);  // SDL turns it into a quit request
  const auto quitUntil = Clock::now() + std::chrono::minutes(5);
  while ((status = game.Ended()) == -1 && Clock::now() < quitUntil) listen(20);
  close(errors[0]);
  ASSERT_NE(status, -1) << "wivel did not end after the quit request; it said:\n" << said;
  ASSERT_TRUE(WIFEXITED(status)) << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  server.Stop(SIGTERM);
}

}  // namespace
