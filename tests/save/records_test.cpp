#include <gtest/gtest.h>

#include <climits>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/save_file.h"
#include "support/test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

int32_t I32At(const Bytes& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::MakeTempDir("records");
    std::filesystem::create_directory(root_ + "/file");
    platform::SetGameRoot(root_.c_str());
    cannotSave = 0;
  }
  void TearDown() override {
    platform::FinishQueuedWrites();   // nothing of this test's saves left for the next
    platform::SetGameRoot(nullptr);
  }
  std::string Path(const std::string& name) const { return root_ + "/file/" + name; }
  // The file as the game would read it: once the writer is done.
  Bytes Read(const std::string& name) const {
    platform::WaitForQueuedWrites();
    return testsupport::ReadHostFile(Path(name));
  }

  // A file image of the given size with varied bytes: every i32 in the rank
  // table kept small and positive, as the game writes them.
  static Bytes Varied(size_t size) {
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = static_cast<uint8_t>(i * 37 + 11);
    return b;
  }

  std::string root_;
};

void ExpectBossDefaults() {
  for (int b = 0; b < BOSS_RECORD_COUNT; ++b) {
    for (int d = 0; d < DIFFICULTY_COUNT; ++d) EXPECT_EQ(bestRanks[b][d], 5) << b << " " << d;
    EXPECT_EQ(bossDefeated[b], 0) << b;
    EXPECT_EQ(memberUnlocked[b], b < 2 ? 1 : 0) << b;
  }
}

TEST_F(RecordsTest, BossDataKeepsItsLayoutAndRoundTripsByteForByte) {
  for (int b = 0; b < BOSS_RECORD_COUNT; ++b) {
    for (int d = 0; d < DIFFICULTY_COUNT; ++d) bestRanks[b][d] = (b + d) % 6;
    bossDefeated[b] = b % 2;
    memberUnlocked[b] = 100 + b;
  }
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    savePadBytes[i] = static_cast<uint8_t>(50 + i);
    savePadWordsA[i] = 7 * i;
  }
  ASSERT_TRUE(SaveBossData());
  const Bytes file = Read("bossdata.dat");
  ASSERT_EQ(file.size(), 880u);
  EXPECT_EQ(file[5 * 3], 53);
  EXPECT_EQ(I32At(file, 5 * 3 + 1), 21);
  for (int b = 0; b < BOSS_RECORD_COUNT; ++b) {
    for (int d = 0; d < DIFFICULTY_COUNT; ++d) EXPECT_EQ(I32At(file, 160 + 16 * b + 4 * d), (b + d) % 6);
    EXPECT_EQ(I32At(file, 640 + 8 * b), b % 2);
    EXPECT_EQ(I32At(file, 640 + 8 * b + 4), 100 + b);
  }

  // Any file of the right size (with ranks of 0 to 5) loads and saves back
  // unchanged, filler included.
  Bytes varied = Varied(880);
  for (size_t at = 160; at < 640; at += 4) {
    varied[at] %= 6;
    varied[at + 1] = varied[at + 2] = varied[at + 3] = 0;
  }
  testsupport::WriteHostFile(Path("bossdata.dat"), varied);
  ASSERT_TRUE(LoadBossData());
  ASSERT_TRUE(SaveBossData());
  EXPECT_EQ(Read("bossdata.dat"), varied);
}

TEST_F(RecordsTest, AMissingOrDamagedBossFileGivesTheFirstStartRecords) {
  for (const Bytes& file : {Bytes{}, Varied(879), Varied(881)}) {
    bestRanks[3][2] = 0;
    bossDefeated[10] = 1;
    if (!file.empty()) testsupport::WriteHostFile(Path("bossdata.dat"), file);
    EXPECT_FALSE(LoadBossData()) << file.size();
    ExpectBossDefaults();
  }
  // A rank picks a picture cell: one below 0 or above 5 reads as no record.
  const struct {
    int stored;
    int read;
  } ranks[] = {{-1, 5}, {INT_MIN, 5}, {0, 0}, {4, 4}, {5, 5}, {6, 5}, {INT_MAX, 5}};
  for (const auto& r : ranks) {
    SetDefaultBossData();
    bestRanks[4][1] = r.stored;
    bestRanks[4][2] = 0;
    ASSERT_TRUE(SaveBossData());
    ASSERT_TRUE(LoadBossData());
    EXPECT_EQ(bestRanks[4][1], r.read) << r.stored;
    EXPECT_EQ(bestRanks[4][2], 0);
  }
}

TEST_F(RecordsTest, MedalFileRoundTripsAndAShortOneReadsAsNoMedals) {
  for (int i = 0; i < MEDAL_COUNT; ++i) medals[i].obtained = static_cast<uint8_t>(i % 3 == 0);
  ASSERT_TRUE(SaveMedals());
  const Bytes file = Read("medaldata.dat");
  ASSERT_EQ(file.size(), 260u);
  for (int i = 0; i < MEDAL_COUNT; ++i) EXPECT_EQ(file[160 + i], i % 3 == 0) << i;

  const Bytes varied = Varied(260);
  testsupport::WriteHostFile(Path("medaldata.dat"), varied);
  ASSERT_TRUE(LoadMedals());
  EXPECT_EQ(medals[99].obtained, varied[259]);
  ASSERT_TRUE(SaveMedals());
  EXPECT_EQ(Read("medaldata.dat"), varied);

  testsupport::WriteHostFile(Path("medaldata.dat"), Varied(100));
  EXPECT_FALSE(LoadMedals());
  for (const MedalRecord& m : medals) EXPECT_EQ(m.obtained, 0);
}

TEST_F(RecordsTest, TheWriteTestNeverTruncatesTheMedalFile) {
  // Absent: created whole from the medals in memory.
  for (MedalRecord& m : medals) m.obtained = 0;
  medals[5].obtained = 1;
  TestSaveWritable();
  EXPECT_EQ(cannotSave, 0);
  Bytes file = Read("medaldata.dat");
  ASSERT_EQ(file.size(), 260u);
  EXPECT_EQ(file[165], 1);

  // Present: left exactly as it is, even when memory differs or it is short.
  for (const Bytes& content : {Varied(260), Varied(17)}) {
    testsupport::WriteHostFile(Path("medaldata.dat"), content);
    medals[5].obtained = 0;
    TestSaveWritable();
    EXPECT_EQ(cannotSave, 0);
    EXPECT_EQ(Read("medaldata.dat"), content);
  }
  EXPECT_TRUE(testsupport::TemporaryNamesLeft(Path("medaldata.dat")).empty());
}

TEST_F(RecordsTest, TheWriteTestRaisesCannotSaveWhereNothingCanBeWritten) {
  // No folder: nothing is created.
  std::filesystem::remove_all(root_ + "/file");
  TestSaveWritable();
  EXPECT_EQ(cannotSave, 1);
  EXPECT_FALSE(std::filesystem::exists(root_ + "/file"));

  // Something that is not a writable file stands at the medal file's name.
  cannotSave = 0;
  std::filesystem::create_directories(Path("medaldata.dat"));
  TestSaveWritable();
  EXPECT_EQ(cannotSave, 1);
  cannotSave = 0;
  EXPECT_FALSE(SaveMedals() && FinishSaves());
  EXPECT_EQ(cannotSave, 1);
  EXPECT_TRUE(std::filesystem::is_directory(Path("medaldata.dat")));
}

// Set in the environment of the process that AReadOnlyMedalFileStaysUnchanged
// starts to run its check without the superuser's rights: the game root the
// check runs in.
constexpr char READ_ONLY_CHECK_ROOT[] = "WIVEL_READ_ONLY_CHECK_ROOT";
// The exit status of a check that could not give up the superuser's rights.
constexpr int COULD_NOT_DROP_RIGHTS = 99;

// The check of a read-only medal file, as bits: 1 when the write test raised
// cannotSave, 2 when the save was refused.
int CheckTheReadOnlyMedalFile() {
  TestSaveWritable();
  return (cannotSave == 1 ? 1 : 0) | (SaveMedals() && FinishSaves() ? 0 : 2);
}

// Runs the current test again in a new process of this program, which finds
// `root` in READ_ONLY_CHECK_ROOT; its exit status, or -1 when it did not exit.
// A new process rather than a forked copy of this one: the save writer's
// thread has run here, and a copy of a process that has had threads may not
// start the writer again (ThreadSanitizer ends such a child).
int RunTheCheckInANewProcess(const std::string& root) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string program = "/proc/self/exe";
  std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  char* argv[] = {program.data(), filter.data(), nullptr};
  std::string rootVariable = std::string(READ_ONLY_CHECK_ROOT) + "=" + root;
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  envp.push_back(rootVariable.data());
  envp.push_back(nullptr);

  // Its test report would only repeat this test's name; its errors still show.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(RecordsTest, AReadOnlyMedalFileStaysUnchanged) {
  if (const char* root = std::getenv(READ_ONLY_CHECK_ROOT)) {
    // The process RunTheCheckInANewProcess started: it checks the parent's
    // folder as `nobody` and ends with the result.
    std::filesystem::remove_all(root_);
    platform::SetGameRoot(root);
    constexpr uid_t NOBODY = 65534;
    if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(COULD_NOT_DROP_RIGHTS);
    _exit(CheckTheReadOnlyMedalFile());
  }

  const Bytes content = Varied(260);
  testsupport::WriteHostFile(Path("medaldata.dat"), content);
  std::filesystem::permissions(Path("medaldata.dat"), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
  // Permissions do not bind the superuser: then the check runs in a process
  // that gives up its rights (the folders open to it).
  int result = 0;
  if (geteuid() != 0) {
    result = CheckTheReadOnlyMedalFile();
  } else {
    std::filesystem::permissions(root_, std::filesystem::perms::all);
    std::filesystem::permissions(root_ + "/file", std::filesystem::perms::all);
    result = RunTheCheckInANewProcess(root_);
    if (result == COULD_NOT_DROP_RIGHTS) GTEST_SKIP() << "cannot give up the superuser's rights here";
    ASSERT_TRUE(result >= 0 && result <= 3) << "the check's process ended with " << result;
  }
  EXPECT_EQ(result & 1, 1) << "cannotSave not raised";
  EXPECT_EQ(result & 2, 2) << "the read-only file was replaced";
  EXPECT_EQ(Read("medaldata.dat"), content);
  EXPECT_TRUE(testsupport::TemporaryNamesLeft(Path("medaldata.dat")).empty());
  std::filesystem::permissions(Path("medaldata.dat"), std::filesystem::perms::owner_all);
}

}  // namespace
