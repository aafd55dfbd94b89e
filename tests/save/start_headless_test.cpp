// wivel-headless --start: a game started and loaded as the title would, run
// as a child process.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Assembles four bytes at `at` as a little-endian 32-bit value. The top byte is widened to
// unsigned before the shift into bit 31. For example, bytes 0A 00 00 00 read as 10.
int32_t I32At(const Bytes& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

class StartHeadlessTest : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary directory whose "file" subfolder serves as the save folder,
  // so slot files never carry over between tests.
  void SetUp() override {
    dir_ = testsupport::MakeTempDir("start");
    std::filesystem::create_directory(dir_ + "/file");
  }
  // Returns the child's exit code. These tests expect 0 for a completed run and 2 for rejected
  // options or a slot that cannot be loaded.
  int Run(const std::string& options) const { return testsupport::RunHeadless(dir_, options); }
  std::string Text(const std::string& name) const { return testsupport::ReadHostText(dir_ + "/" + name); }
  Bytes File(const std::string& name) const { return testsupport::ReadHostFile(dir_ + "/file/" + name); }

  std::string dir_;
};

TEST_F(StartHeadlessTest, ANewGameLeftIsSavedAndLoadsBackToTheSameState) {
  ASSERT_EQ(Run("--start new --slot 3 --difficulty 2 --frames 20 --state " + dir_ + "/new.json"), 0)
      << Text("err.txt");
  const Bytes slot = File("data3.dat");
  const Bytes summary = File("setdata3.dat");
  ASSERT_EQ(slot.size(), 109847u);
  ASSERT_EQ(summary.size(), 354u);
  EXPECT_EQ(I32At(slot, 109700), 10);   // currentStage
  EXPECT_EQ(slot[109717], 2);           // difficulty
  // --slot 3 is stored as 2 because the byte counts slots from 0.
  EXPECT_EQ(slot[109718], 2);           // saveSlot, counted from 0
  // Member records are 42 bytes apart from offset 164. The first byte is the joined flag and an
  // int32 sits 2 bytes in. Members 0 and 1 are joined and member 2 is not, matching activeMembers
  // [0, 1].
  EXPECT_EQ(slot[164], 1);              // member 0 joined
  EXPECT_EQ(I32At(slot, 164 + 2), 100);
  EXPECT_EQ(I32At(slot, 164 + 42 + 2), 110);
  EXPECT_EQ(slot[164 + 42 * 2], 0);
  EXPECT_EQ(I32At(slot, 1218), 3);      // lives
  EXPECT_EQ(summary[225], 2);
  EXPECT_EQ(File("medaldata.dat").size(), 260u);   // created by the start-up write test

  const std::string state = Text("new.json");
  for (const char* field : {"\"currentStage\": 10,", "\"difficulty\": 2,", "\"saveSlot\": 2,", "\"cannotSave\": 0,",
                            "\"lives\": 3,", "\"activeMembers\": [0, 1],", "\"playMode\": 0,"})
    EXPECT_NE(state.find(field), std::string::npos) << field;

  ASSERT_EQ(Run("--start load --slot 3 --frames 20 --state " + dir_ + "/load.json"), 0) << Text("err.txt");
  // Loading must reproduce the state dump exactly and leave the slot file byte-for-byte unchanged.
  EXPECT_EQ(Text("load.json"), state);
  EXPECT_EQ(File("data3.dat"), slot);
}

TEST_F(StartHeadlessTest, ModeAndMembersStartTheGameWithThatParty) {
  ASSERT_EQ(Run("--start new --slot 10 --mode both --members 4,7 --frames 5 --state " + dir_ + "/s.json"), 0)
      << Text("err.txt");
  const std::string state = Text("s.json");
  EXPECT_NE(state.find("\"playMode\": 1,"), std::string::npos);
  EXPECT_NE(state.find("\"activeMembers\": [4, 7],"), std::string::npos);
  // Without --difficulty, the game starts at 1.
  EXPECT_NE(state.find("\"difficulty\": 1,"), std::string::npos);   // the title's preselection
  // Member 4's record starts at 164 + 168 = 332.
  EXPECT_EQ(File("data10.dat")[164 + 42 * 4], 1);
}

TEST_F(StartHeadlessTest, AnEmptyOrDamagedSlotIsNotLoaded) {
  EXPECT_EQ(Run("--start load --slot 4 --frames 5"), 2);
  EXPECT_NE(Text("err.txt").find("slot 4"), std::string::npos);
  // A failed load must not create the slot file.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/file/data4.dat"));

  ASSERT_EQ(Run("--start new --slot 5 --frames 5"), 0) << Text("err.txt");
  Bytes slot = File("data5.dat");
  // Truncating to 1000 bytes damages the slot. The load is refused and the damaged file is left as
  // written.
  slot.resize(1000);
  testsupport::WriteHostFile(dir_ + "/file/data5.dat", slot);
  EXPECT_EQ(Run("--start load --slot 5 --frames 5"), 2);
  EXPECT_EQ(File("data5.dat"), slot);
}

TEST_F(StartHeadlessTest, StartOptionsAreChecked) {
  // Slots 0 and 11 and difficulty 4 are refused, as are member 25 and a single member. --slot
  // alone, without --start, is also refused.
  for (const char* options : {"--start old", "--start new --slot 0", "--start new --slot 11",
                              "--start new --difficulty 4", "--start new --mode none",
                              "--start new --members 1,25", "--start new --members 3", "--slot 2"}) {
    EXPECT_EQ(Run(options), 2) << options;
  }
}

TEST_F(StartHeadlessTest, WithoutTheSaveFolderTheGameRunsAndCannotSave) {
  // Without a save folder the run still succeeds, reports cannotSave 1 and does not recreate the
  // folder.
  std::filesystem::remove_all(dir_ + "/file");
  ASSERT_EQ(Run("--start new --frames 5 --state " + dir_ + "/s.json"), 0) << Text("err.txt");
  EXPECT_NE(Text("s.json").find("\"cannotSave\": 1,"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/file"));
}

}  // namespace
