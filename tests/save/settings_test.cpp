#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input.h"
#include "platform/files.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "support/test_support.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::MakeTempDir("settings");
    platform::SetGameRoot(root_.c_str());
  }
  std::string Path(const char* name) const { return root_ + "/" + name; }

  std::string root_;
};

int32_t ReadI32(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                              static_cast<uint32_t>(bytes[at + 3]) << 24);
}

void ExpectDefaults() {
  EXPECT_EQ(windowed, 1);
  EXPECT_EQ(cameraFollowsPlayerOne, 0);
  EXPECT_EQ(musicVolumeStep, 10);
  EXPECT_EQ(soundVolumeStep, 10);
  EXPECT_EQ(musicVolume, 255);
  EXPECT_EQ(soundVolume, 255);
  for (int p = 0; p < 2; ++p) {
    for (int a = 0; a < 5; ++a) {
      EXPECT_EQ(keyConfig[p * 5 + a], 16 << a);
      EXPECT_EQ(actionMasks[p][a], 16 << a);
    }
  }
  EXPECT_EQ(padDevice[0], 1);
  EXPECT_EQ(padDevice[1], 2);
}

TEST_F(SettingsTest, WriteReadWriteIsByteIdenticalWithEveryFieldAtItsOffset) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    savePadBytes[i] = static_cast<uint8_t>(200 + i);
    savePadWordsA[i] = -1000 * i - 7;
  }
  windowed = 0;
  cameraFollowsPlayerOne = 1;
  musicVolume = 102;
  soundVolume = 229;
  musicVolumeStep = 4;
  soundVolumeStep = 9;
  for (int i = 0; i < 10; ++i) keyConfig[i] = 16 << (9 - i);   // 8192 down to 16
  padDevice[0] = 3;
  padDevice[1] = 4;
  std::memset(actionMasks, 0x5A, sizeof actionMasks);

  ASSERT_TRUE(SaveConfig());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(actionMasks[i / 5][i % 5], keyConfig[i]) << i;

  const std::vector<uint8_t> first = testsupport::ReadHostFile(Path("config.ini"));
  ASSERT_EQ(first.size(), 226u);
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    EXPECT_EQ(first[5 * i], 200 + i);
    EXPECT_EQ(ReadI32(first, 5 * i + 1), -1000 * i - 7);
  }
  struct Field {
    size_t offset;
    int32_t value;
  };
  const Field words[] = {{162, 102}, {166, 229}, {170, 4},    {174, 9},
                         {178, 8192}, {214, 16}, {218, 3},    {222, 4}};
  EXPECT_EQ(first[160], 0);
  EXPECT_EQ(first[161], 1);
  for (const Field& f : words) EXPECT_EQ(ReadI32(first, f.offset), f.value) << f.offset;
  EXPECT_FALSE(std::filesystem::exists(Path("config.ini.tmp")));

  // Everything back to zero, then read and write again.
  std::memset(savePadBytes, 0, sizeof savePadBytes);
  std::memset(savePadWordsA, 0, sizeof savePadWordsA);
  windowed = 1;
  cameraFollowsPlayerOne = musicVolume = soundVolume = musicVolumeStep = soundVolumeStep = 0;
  std::memset(keyConfig, 0, sizeof keyConfig);
  std::memset(padDevice, 0, sizeof padDevice);
  std::memset(actionMasks, 0, sizeof actionMasks);

  ASSERT_TRUE(LoadConfig());
  EXPECT_EQ(windowed, 0);
  EXPECT_EQ(padDevice[1], 4);
  EXPECT_EQ(savePadWordsA[31], -31007);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(actionMasks[i / 5][i % 5], 16 << (9 - i)) << i;

  ASSERT_TRUE(SaveConfig());
  EXPECT_EQ(testsupport::ReadHostFile(Path("config.ini")), first);
}

TEST_F(SettingsTest, MissingShortOrLongFileGivesTheDefaults) {
  const struct {
    const char* name;
    int size;   // -1: no file
  } cases[] = {{"missing", -1}, {"empty", 0}, {"one short", 225}, {"one long", 227}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Path("config.ini"));
    if (c.size >= 0) testsupport::WriteHostFile(Path("config.ini"), std::vector<uint8_t>(c.size, 0));
    windowed = 0;
    std::memset(keyConfig, 0, sizeof keyConfig);
    std::memset(actionMasks, 0, sizeof actionMasks);
    EXPECT_FALSE(LoadConfig());
    ExpectDefaults();
  }
}

TEST_F(SettingsTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  SetDefaultConfig();
  ASSERT_TRUE(SaveConfig());
  const std::vector<uint8_t> before = testsupport::ReadHostFile(Path("config.ini"));
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(Path("config.ini.tmp"));
  windowed = 0;
  EXPECT_FALSE(SaveConfig());
  EXPECT_EQ(testsupport::ReadHostFile(Path("config.ini")), before);
}

}  // namespace
