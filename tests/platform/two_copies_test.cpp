// Two copies of the game saving in one folder at once (a second running copy
// is allowed). Each writer is held at every point of its replacement by the
// step hook and let go one point at a time, so that every pairing of the two
// writers' positions is tried; a copy is also killed at each point, and the
// copy still writing and the next one to save are watched.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/internal.h"
#include "support/test_support.h"

namespace {

// The points the step hook reports: 0 before the folder is locked, then
// before each step. A replacement passes 0..6, the start-up test 0..2; a
// writer let go from its last point runs to its end.
constexpr int REPLACE_POINTS = 7;
constexpr int START_UP_TEST_POINTS = 3;
constexpr int RENAME_STEP = 5;

enum Kind { REPLACE, START_UP_TEST };

const std::string OLD = "the old whole file";
// Each writer's content, whole, of a length of its own.
std::string ContentOf(int writer) { return std::string(writer == 0 ? 3000 : 5000, writer == 0 ? 'a' : 'b'); }

bool Write(Kind kind, int writer) {
  const std::string content = ContentOf(writer);
  return kind == REPLACE ? platform::ReplaceGameFile("file\\data.dat", content.data(), content.size())
                         : platform::CanCreateTemporaryFor("file\\data.dat");
}

class TwoCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::MakeTempDir("two-copies");
    platform::SetGameRoot(root.c_str());
    platform::ResetFiles();
    root = platform::GetGameRoot();
    target = root + "/file/data.dat";
  }
  void TearDown() override {
    platform::ResetFiles();
    platform::SetGameRoot(nullptr);
  }
  // What the folder holds besides the target.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/file"))
      if (entry.path() != target) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string root;
  std::string target;
};

// ---- two writers in one process, held at the hook's points ------------------------------

// Each writer thread stops at every point until the test lets it take one
// more move. Waiting uses no clock: only the writers' own progress.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool parked[2] = {};
  int moves[2] = {};   // moves granted and not yet taken
  bool done[2] = {};
};
Gate gate;
thread_local int writerHere = -1;

void Park(int) {
  if (writerHere < 0) return;
  std::unique_lock<std::mutex> lock(gate.mutex);
  gate.parked[writerHere] = true;
  gate.changed.notify_all();
  gate.changed.wait(lock, [] { return gate.moves[writerHere] > 0; });
  --gate.moves[writerHere];
  gate.parked[writerHere] = false;
}

class HeldWriters {
 public:
  // Starts writer `w`, which runs to its first point.
  void Start(int w, Kind kind) {
    {
      std::lock_guard<std::mutex> lock(gate.mutex);
      gate.parked[w] = gate.done[w] = false;
      gate.moves[w] = 0;
    }
    threads_[w] = std::thread([this, w, kind] {
      writerHere = w;
      const bool written = Write(kind, w);
      std::lock_guard<std::mutex> lock(gate.mutex);
      results_[w] = written;
      gate.done[w] = true;
      gate.changed.notify_all();
    });
    WaitUntilStill(w);
  }
  // Lets writer `w` go to its next point, or to its end.
  void Move(int w) {
    {
      std::lock_guard<std::mutex> lock(gate.mutex);
      ASSERT_FALSE(gate.done[w]);
      ++gate.moves[w];
      gate.changed.notify_all();
    }
    WaitUntilStill(w);
  }
  bool Finish(int w) {
    while (!Done(w)) Move(w);
    threads_[w].join();
    return results_[w];
  }
  bool Done(int w) {
    std::lock_guard<std::mutex> lock(gate.mutex);
    return gate.done[w];
  }

 private:
  void WaitUntilStill(int w) {
    std::unique_lock<std::mutex> lock(gate.mutex);
    gate.changed.wait(lock, [w] { return gate.moves[w] == 0 && (gate.parked[w] || gate.done[w]); });
  }
  std::thread threads_[2];
  bool results_[2] = {};
};

// Writer 0 is let go to its i-th point, writer 1 to its j-th (or its end),
// then writer 0 ends, then writer 1. After every move the target is a whole
// file, the old one or one of the writers'; both writers succeed; the
// target ends as the content of the replacement renamed last; no temporary
// file is left. Tried for two replacements and for a replacement beside the
// start-up's test, either one first.
TEST_F(TwoCopiesTest, TwoWritersInterleavedAtEveryStepLeaveTheLastWholeFile) {
  platform::SetWriteStepHook(Park);
  const struct {
    Kind first, second;
  } pairs[] = {{REPLACE, REPLACE}, {REPLACE, START_UP_TEST}, {START_UP_TEST, REPLACE}};
  const auto pointsOf = [](Kind kind) { return kind == REPLACE ? REPLACE_POINTS : START_UP_TEST_POINTS; };
  for (const auto& pair : pairs) {
    const Kind kinds[2] = {pair.first, pair.second};
    for (int i = 0; i < pointsOf(kinds[0]); ++i) {
      for (int j = 0; j <= pointsOf(kinds[1]); ++j) {
        SCOPED_TRACE(std::string(kinds[0] == REPLACE ? "a replacement" : "the start-up test") + " held at " +
                     std::to_string(i) + ", then " + (kinds[1] == REPLACE ? "a replacement" : "the start-up test") +
                     " let go to " + std::to_string(j));
        std::filesystem::remove_all(root + "/file");
        testsupport::WriteHostFile(target, std::vector<uint8_t>(OLD.begin(), OLD.end()));
        std::string last = OLD;   // the content renamed last
        int position[2] = {0, 0};
        HeldWriters writers;
        const auto move = [&](int w) {
          writers.Move(w);
          // The move that passes the rename step puts that writer's file in place.
          if (kinds[w] == REPLACE && position[w] == RENAME_STEP) last = ContentOf(w);
          ++position[w];
          const std::string now = testsupport::ReadHostText(target);
          EXPECT_TRUE(now == OLD || now == ContentOf(0) || now == ContentOf(1)) << now.size() << " bytes";
          EXPECT_EQ(now, last);
        };
        writers.Start(0, kinds[0]);
        for (int n = 0; n < i; ++n) move(0);
        writers.Start(1, kinds[1]);
        for (int n = 0; n < j && !writers.Done(1); ++n) move(1);
        while (!writers.Done(0)) move(0);
        while (!writers.Done(1)) move(1);
        EXPECT_TRUE(writers.Finish(0));
        EXPECT_TRUE(writers.Finish(1));
        EXPECT_EQ(testsupport::ReadHostText(target), last);
        EXPECT_EQ(Others(), std::vector<std::string>{});
      }
    }
  }
}

// ---- copies killed at each point ---------------------------------------------------------

// Another copy of the program, forked, held at every point of its write by
// a pipe: it tells the point it reached and waits for a byte to go on.
class Copy {
 public:
  Copy(Kind kind, int writer) {
    int toParent[2], toChild[2];
    if (pipe(toParent) != 0 || pipe(toChild) != 0) std::abort();
    pid_ = fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
      close(toParent[0]);
      close(toChild[1]);
      report = toParent[1];
      go = toChild[0];
      platform::SetWriteStepHook(TellAndWait);
      const bool written = Write(kind, writer);
      const char end = written ? 'W' : 'F';
      ssize_t n = ::write(report, &end, 1);
      (void)n;
      _exit(0);   // nothing of the test program's own exit runs here
    }
    close(toParent[1]);
    close(toChild[0]);
    report_ = toParent[0];
    go_ = toChild[1];
    Read();
  }
  ~Copy() {
    Kill();
    close(report_);
    close(go_);
  }
  // Lets it go to its next point or its end.
  void Move() {
    const char byte = 1;
    ASSERT_EQ(::write(go_, &byte, 1), 1);
    Read();
  }
  void MoveTo(int point) {
    while (at_ < point) Move();
  }
  bool Finish() {
    while (ended_ == 0) Move();
    return ended_ == 'W';
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  void Read() {
    char byte = 0;
    ASSERT_EQ(::read(report_, &byte, 1), 1);
    if (byte == 'W' || byte == 'F') {
      ended_ = byte;
    } else {
      at_ = byte;
    }
  }
  static void TellAndWait(int point) {
    const char byte = static_cast<char>(point);
    char go = 0;
    if (::write(report, &byte, 1) != 1 || ::read(Copy::go, &go, 1) != 1) _exit(1);
  }
  static int report;   // in the child
  static int go;
  pid_t pid_ = 0;
  int report_ = -1;
  int go_ = -1;
  int at_ = 0;
  char ended_ = 0;
};
int Copy::report = -1;
int Copy::go = -1;

// A copy killed at each point of its replacement leaves the old file or its
// new one, whole, and at most its temporary file. Another copy that was in
// the middle of its own replacement ends it, and its file is what stays; a
// start-up test made meanwhile removes nothing, as the folder is held by a
// live copy; once no copy is writing, the next copy to write removes what
// the killed one left, and only that.
TEST_F(TwoCopiesTest, ACopyKilledAtAnyStepLosesNothingAndItsLeftoverGoes) {
  for (int point = 0; point < REPLACE_POINTS; ++point) {
    SCOPED_TRACE("killed before point " + std::to_string(point));
    std::filesystem::remove_all(root + "/file");
    testsupport::WriteHostFile(target, std::vector<uint8_t>(OLD.begin(), OLD.end()));
    Copy killed(REPLACE, 0);
    killed.MoveTo(point);
    Copy survivor(REPLACE, 1);
    survivor.MoveTo(2);   // its temporary file made, nothing written yet
    killed.Kill();

    const bool renamed = point > RENAME_STEP;
    const bool leftover = point >= 2 && point <= RENAME_STEP;
    EXPECT_EQ(testsupport::ReadHostText(target), renamed ? ContentOf(0) : OLD);
    // The killed copy took the first name, the survivor the next free one.
    const std::string survivorTemp = std::string("data.dat.tmp.") + (leftover ? "2" : "1");
    std::vector<std::string> expected = {survivorTemp};
    if (leftover) expected.insert(expected.begin(), "data.dat.tmp.1");
    EXPECT_EQ(Others(), expected);

    // Tested while the survivor writes: nothing of the two is touched.
    EXPECT_TRUE(platform::CanCreateTemporaryFor("file\\data.dat"));
    EXPECT_EQ(Others(), expected);
    EXPECT_EQ(std::filesystem::file_size(root + "/file/" + survivorTemp), 0u);

    EXPECT_TRUE(survivor.Finish());
    EXPECT_EQ(testsupport::ReadHostText(target), ContentOf(1));
    expected.pop_back();
    EXPECT_EQ(Others(), expected);

    // No copy writes now: the next one removes the leftover.
    EXPECT_TRUE(platform::CanCreateTemporaryFor("file\\data.dat"));
    EXPECT_EQ(Others(), std::vector<std::string>{});
    EXPECT_EQ(testsupport::ReadHostText(target), ContentOf(1));
  }
}

}  // namespace
