/*
 * Tests the settings file with GoogleTest: SaveConfig writes config.ini under a fresh temporary
 * game root and LoadConfig reads it back, while BuildConfigBytes and ReadConfigBytes work on the
 * same 226-byte image in memory. The image holds five-byte pad records (a byte, then a
 * little-endian int32) from offset 0 up to 160, the window and camera bytes at 160 and 161, then
 * int32 words: two volumes, two volume sliders, ten key masks from 178 and two pad devices at 218
 * and 222. The tests check the byte-exact round trip, defaults for a wrongly sized file, per-field
 * fallbacks and a failed write.
 */
#include <gtest/gtest.h>

#include <climits>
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

// Reads little-endian; the top byte is widened to uint32_t before the shift by 24, since a byte of
// 128 or more shifted as an int would not fit.
int32_t ReadI32(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                              static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// Settings the options can make, none of them a default.
void SetSettingsNoneAtItsDefault() {
  windowed = 0;
  cameraFollowsPlayerOne = 1;
  musicVolume = 102;
  soundVolume = 229;
  musicVolumeStep = 4;
  soundVolumeStep = 9;
  // Gives the ten keys single bits from 8192 down to 16, each distinct, in the reverse of the
  // default order.
  for (int i = 0; i < 10; ++i) keyConfig[i] = 16 << (9 - i);   // 8192 down to 16
  padDevice[0] = 3;
  padDevice[1] = 4;
}

void ExpectDefaultKeysAndPads() {
  for (int p = 0; p < 2; ++p) {
    for (int a = 0; a < 5; ++a) {
      // The default masks are 16, 32, 64, 128 and 256 for each player alike.
      EXPECT_EQ(keyConfig[p * 5 + a], 16 << a);
      EXPECT_EQ(actionMasks[p][a], 16 << a);
    }
  }
  EXPECT_EQ(padDevice[0], 1);
  EXPECT_EQ(padDevice[1], 2);
}

void ExpectDefaults() {
  EXPECT_EQ(windowed, 1);
  EXPECT_EQ(cameraFollowsPlayerOne, 0);
  EXPECT_EQ(musicVolumeStep, 10);
  EXPECT_EQ(soundVolumeStep, 10);
  EXPECT_EQ(musicVolume, 255);
  EXPECT_EQ(soundVolume, 255);
  ExpectDefaultKeysAndPads();
}

TEST_F(SettingsTest, WriteReadWriteIsByteIdenticalWithEveryFieldAtItsOffset) {
  for (int i = 0; i < SAVE_PAD_COUNT; ++i) {
    savePadBytes[i] = static_cast<uint8_t>(200 + i);
    savePadWordsA[i] = -1000 * i - 7;
  }
  SetSettingsNoneAtItsDefault();
  // SaveConfig must rebuild actionMasks from keyConfig, as the check after it shows; the 0x5A fill
  // makes a missed rebuild visible.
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
  EXPECT_TRUE(testsupport::TemporaryNamesLeft(Path("config.ini")).empty());

  // Everything back to zero, then read and write again.
  std::memset(savePadBytes, 0, sizeof savePadBytes);
  std::memset(savePadWordsA, 0, sizeof savePadWordsA);
  // Every setting is set to something other than the file's, so each value after LoadConfig must
  // come from the file.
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
  // A second save equal to the first shows the load read back every field, the pad records
  // included.
  EXPECT_EQ(testsupport::ReadHostFile(Path("config.ini")), first);
}

TEST_F(SettingsTest, MissingShortOrLongFileGivesTheDefaults) {
  // 226 bytes is the only accepted size; one byte either way, an empty file and no file all make
  // LoadConfig fail and set the defaults.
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

// A valid file with no setting at its default, so that each fallback shows.
std::vector<uint8_t> ValidConfigBytes() {
  SetSettingsNoneAtItsDefault();
  std::vector<uint8_t> bytes(CONFIG_FILE_SIZE);
  BuildConfigBytes(bytes.data());
  return bytes;
}

void PutI32At(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

TEST_F(SettingsTest, EachValueTheOptionsCannotSetFallsBackAndTheOthersStay) {
  const std::vector<uint8_t> valid = ValidConfigBytes();
  ASSERT_TRUE(ReadConfigBytes(valid.data(), valid.size()));
  // What every setting reads as from the valid file, in file order.
  auto settings = [] {
    // The order follows the file: six scalar settings, then keyConfig from index 6 and padDevice
    // from index 16.
    std::vector<int> v = {windowed, cameraFollowsPlayerOne, musicVolume, soundVolume, musicVolumeStep,
                          soundVolumeStep};
    v.insert(v.end(), keyConfig, keyConfig + 10);
    v.insert(v.end(), padDevice, padDevice + 2);
    return v;
  };
  const std::vector<int> before = settings();
  constexpr int KEYS = 6;   // index of keyConfig[0] in settings()
  constexpr int PADS = 16;

  // A bad key mask (none, two bits, a bit below 16, a bit past 8192, negative) falls back to that
  // action's default 16 << a, and a mask shared within a player resets all five of that player's
  // keys. In the shared-default case, 0 at 198 falls back to 16, which player 2's fifth key
  // already holds, so player 2's keys all reset.
  const struct {
    const char* what;
    size_t offset;
    int size;            // 1 or 4 bytes
    int32_t bad;
    int index;           // into settings()
    int after;
    bool resetsPlayer;   // that player's five masks become 16..256
  } cases[] = {
      {"window mode 2", 160, 1, 2, 0, 1, false},
      {"window mode 255", 160, 1, 255, 0, 1, false},
      {"camera option 2", 161, 1, 2, 1, 0, false},
      {"music volume -1 follows its slider", 162, 4, -1, 2, 102, false},
      {"music volume 256", 162, 4, 256, 2, 102, false},
      {"sound volume INT_MIN", 166, 4, INT_MIN, 3, 229, false},
      {"music slider 11", 170, 4, 11, 4, 10, false},
      {"music slider -1", 170, 4, -1, 4, 10, false},
      {"sound slider INT_MAX", 174, 4, INT_MAX, 5, 10, false},
      {"action bound to nothing", 178, 4, 0, KEYS + 0, 16, false},
      {"action bound to two buttons", 182, 4, 48, KEYS + 1, 32, false},
      {"action bound to a direction", 186, 4, 8, KEYS + 2, 64, false},
      {"action bound to button 10", 190, 4, 16 << 10, KEYS + 3, 128, false},
      {"action bound to a negative mask", 194, 4, -16, KEYS + 4, 256, false},
      {"two actions on one button", 182, 4, 8192, KEYS + 1, 32, true},
      {"player 2's default then shared", 198, 4, 0, KEYS + 5, 16, true},
      {"pad 0", 218, 4, 0, PADS + 0, 1, false},
      {"pad 5", 218, 4, 5, PADS + 0, 1, false},
      {"player 2 on no pad", 222, 4, 0, PADS + 1, 1, false},
      {"player 2 on player 1's pad", 222, 4, 3, PADS + 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = valid;
    if (c.size == 1) {
      bytes[c.offset] = static_cast<uint8_t>(c.bad);
    } else {
      PutI32At(bytes, c.offset, c.bad);
    }
    ASSERT_TRUE(ReadConfigBytes(bytes.data(), bytes.size()));
    std::vector<int> expected = before;
    if (c.resetsPlayer) {
      const int first = c.index < KEYS + 5 ? KEYS : KEYS + 5;
      for (int a = 0; a < 5; ++a) expected[first + a] = 16 << a;
    }
    expected[c.index] = c.after;
    EXPECT_EQ(settings(), expected);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(actionMasks[i / 5][i % 5], keyConfig[i]) << i;
  }
  // Player 1 on pad 1 leaves pad 2 for player 2, as the pad screen does.
  std::vector<uint8_t> bytes = valid;
  // Player 2's fallback pad is 1, as the cases above show, unless player 1 holds pad 1, in which
  // case it is 2.
  PutI32At(bytes, 218, 1);
  PutI32At(bytes, 222, 1);
  ASSERT_TRUE(ReadConfigBytes(bytes.data(), bytes.size()));
  EXPECT_EQ(padDevice[1], 2);
}

TEST_F(SettingsTest, ZeroFilledOrRandomFilesGiveSettingsTheOptionsCouldSet) {
  std::vector<uint8_t> bytes(CONFIG_FILE_SIZE, 0);
  // An all-zero file reads as valid: full screen, volume 0 and slider 0 stand, while keys and pads
  // at 0 fall back to their defaults.
  ASSERT_TRUE(ReadConfigBytes(bytes.data(), bytes.size()));
  // Full screen, camera option 0 and silence are settings of their own.
  EXPECT_EQ(windowed, 0);
  EXPECT_EQ(musicVolumeStep, 0);
  EXPECT_EQ(musicVolume, 0);
  ExpectDefaultKeysAndPads();
  // A fixed-seed linear congruential generator fills each round's bytes from bits 16 to 23 of its
  // state, so every run tries the same 200 files.
  uint32_t state = 7;
  for (int round = 0; round < 200; ++round) {
    for (uint8_t& b : bytes) {
      state = state * 1103515245u + 12345u;
      b = static_cast<uint8_t>(state >> 16);
    }
    ASSERT_TRUE(ReadConfigBytes(bytes.data(), bytes.size()));
    EXPECT_LE(windowed, 1);
    EXPECT_LE(cameraFollowsPlayerOne, 1);
    EXPECT_TRUE(musicVolumeStep >= 0 && musicVolumeStep <= 10 && soundVolumeStep >= 0 && soundVolumeStep <= 10);
    EXPECT_TRUE(musicVolume >= 0 && musicVolume <= 255 && soundVolume >= 0 && soundVolume <= 255);
    for (int p = 0; p < 2; ++p) {
      int seen = 0;
      for (int a = 0; a < 5; ++a) {
        const int mask = actionMasks[p][a];
        // mask & (mask - 1) is 0 only with at most one bit set, so with the range this asks for
        // exactly one button; seen gathers the player's buttons so far to catch a shared one.
        EXPECT_TRUE(mask >= 16 && mask <= 8192 && (mask & (mask - 1)) == 0) << mask;
        EXPECT_EQ(seen & mask, 0) << "shared button";
        seen |= mask;
      }
    }
    EXPECT_TRUE(padDevice[0] >= 1 && padDevice[0] <= 4 && padDevice[1] >= 1 && padDevice[1] <= 4);
    EXPECT_NE(padDevice[0], padDevice[1]);
  }
}

TEST_F(SettingsTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  // A default file is written first so there is an old file to keep; setting windowed to 0 below
  // makes the refused save differ from it.
  SetDefaultConfig();
  ASSERT_TRUE(SaveConfig());
  const std::vector<uint8_t> before = testsupport::ReadHostFile(Path("config.ini"));
  // Folders where the temporary file would go make the write fail.
  testsupport::BlockTemporaryNames(Path("config.ini"), platform::TEMPORARY_NAMES);
  windowed = 0;
  // The write fails while folders stand at the temporary names, and config.ini must stay byte for
  // byte the earlier file.
  EXPECT_FALSE(SaveConfig());
  EXPECT_EQ(testsupport::ReadHostFile(Path("config.ini")), before);
}

}  // namespace
