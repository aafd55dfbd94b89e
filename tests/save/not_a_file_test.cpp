// Something that is not a file at a save's own name: a pipe (which an open
// for reading would wait on for ever), a folder, a link to a pipe, a link to
// a device. Each save file and the settings read it as missing, at once;
// the next save of that file replaces it with a file, and never writes
// through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/files.h"
#include "save/medals.h"
#include "save/records.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "save/slots.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Every file the game reads whole, with its size.
const struct {
  const char* gamePath;
  const char* hostPath;
  size_t size;
} SAVES[] = {{"config.ini", "config.ini", CONFIG_FILE_SIZE},
             {"file\\bossdata.dat", "file/bossdata.dat", BOSS_DATA_FILE_SIZE},
             {"file\\medaldata.dat", "file/medaldata.dat", MEDAL_FILE_SIZE},
             {"file\\data1.dat", "file/data1.dat", SLOT_FILE_SIZE},
             {"file\\setdata1.dat", "file/setdata1.dat", SLOT_SUMMARY_FILE_SIZE}};

class NotAFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::MakeTempDir("not-a-file");
    outside_ = testsupport::MakeTempDir("not-a-file-outside");
    fs::create_directory(root_ + "/file");
    ASSERT_EQ(mkfifo((outside_ + "/pipe").c_str(), 0666), 0);
    platform::SetGameRoot(root_.c_str());
    cannotSave = 0;
  }
  void TearDown() override {
    platform::FinishQueuedWrites();
    platform::SetGameRoot(nullptr);
  }
  std::string Host(const char* relative) const { return root_ + "/" + relative; }
  void Put(testsupport::NotAFile kind, const char* relative) {
    ASSERT_TRUE(testsupport::PutNotAFile(kind, Host(relative), outside_ + "/pipe")) << relative;
  }

  std::string root_;
  std::string outside_;
};

// Read as missing: false at once, and each loader's first-start values.
TEST_F(NotAFileTest, EachSaveReadsItAsMissingWithoutWaiting) {
  for (const auto& standing : testsupport::NOT_A_FILE_CASES) {
    for (const auto& save : SAVES) {
      SCOPED_TRACE(std::string(standing.name) + " at " + save.hostPath);
      Put(standing.kind, save.hostPath);
      std::vector<uint8_t> buffer(save.size);
      EXPECT_FALSE(ReadWholeSaveFile(save.gamePath, buffer.data(), buffer.size()));
    }
    SCOPED_TRACE(standing.name);
    windowed = 0;
    EXPECT_FALSE(LoadConfig());
    EXPECT_EQ(windowed, 1);
    bossDefeated[3] = 1;
    EXPECT_FALSE(LoadBossData());
    EXPECT_EQ(bossDefeated[3], 0);
    medals[5].obtained = 1;
    EXPECT_FALSE(LoadMedals());
    EXPECT_EQ(medals[5].obtained, 0);
    std::vector<uint8_t> slot(SLOT_FILE_SIZE);
    EXPECT_FALSE(ReadSlotFile(0, slot.data()));
    LoadSlotSummaries([](int) { return true; });
    EXPECT_FALSE(IsSlotUsed(0));
  }
}

// The next save of the settings or a record file, and the start-up's write
// test of the medal file, put a file in its place; a folder there is still
// refused, and the save fails.
TEST_F(NotAFileTest, TheNextSaveReplacesItWithAFile) {
  for (const auto& standing : testsupport::NOT_A_FILE_CASES) {
    SCOPED_TRACE(standing.name);
    for (const char* name : {"config.ini", "file/bossdata.dat", "file/medaldata.dat"}) Put(standing.kind, name);
    cannotSave = 0;
    TestSaveWritable();
    const bool replaceable = standing.kind != testsupport::NotAFile::FOLDER;
    EXPECT_EQ(cannotSave, replaceable ? 0 : 1);
    cannotSave = 0;
    SetDefaultConfig();
    EXPECT_EQ(SaveConfig(), replaceable);
    EXPECT_TRUE(SaveBossData());
    EXPECT_EQ(FinishSaves(), replaceable);
    const struct {
      const char* name;
      size_t size;
    } written[] = {{"config.ini", CONFIG_FILE_SIZE},
                   {"file/bossdata.dat", BOSS_DATA_FILE_SIZE},
                   {"file/medaldata.dat", MEDAL_FILE_SIZE}};
    for (const auto& file : written) {
      const fs::file_status status = fs::symlink_status(Host(file.name));
      EXPECT_EQ(status.type(), replaceable ? fs::file_type::regular : fs::file_type::directory) << file.name;
      if (replaceable) {
        EXPECT_EQ(fs::file_size(Host(file.name)), file.size) << file.name;
      }
    }
    // What a link named is left as it was.
    EXPECT_EQ(fs::status(outside_ + "/pipe").type(), fs::file_type::fifo);
    if (replaceable) {
      EXPECT_TRUE(LoadConfig());
      EXPECT_TRUE(LoadBossData());
      EXPECT_TRUE(LoadMedals());
    }
  }
}

}  // namespace
