/*
 * Tests the platform layer's runtime replacements: the random generator's fixed sequence after a
 * reset, replaying it from a saved state, and its output range. It also tests how fopen_s and
 * RemoveGameFile map game paths onto a game root. Before each test the fixture points that root at
 * a fresh temporary folder, and clears it afterwards, so every game path lands there.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "support/test_support.h"

namespace {

TEST(RandTest, SequenceIsTheClassicGenerators) {
  // The reset puts the state back to 1, as checked below, so the first five values are fixed.
  platform::ResetRand();
  const int first[] = {41, 18467, 6334, 26500, 19169};
  for (int expected : first) EXPECT_EQ(platform::rand(), expected);

  // The state can be saved and put back to replay the same values.
  uint32_t saved = platform::GetRandState();
  // Both values are drawn after the saved point, so restoring it must yield them again in the same
  // order.
  int a = platform::rand();
  int b = platform::rand();
  platform::SetRandState(saved);
  EXPECT_EQ(platform::rand(), a);
  EXPECT_EQ(platform::rand(), b);

  // Every value stays within 0..RAND_MAX_VALUE, including past the state's wrap.
  platform::SetRandState(0xFFFFFFFFu);
  // Starting from the largest state makes the update wrap on the first calls, and 1000 draws check
  // the range across that wrap.
  for (int i = 0; i < 1000; ++i) {
    int v = platform::rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, platform::RAND_MAX_VALUE);
  }
  platform::ResetRand();
  EXPECT_EQ(platform::GetRandState(), 1u);
  EXPECT_EQ(platform::rand(), 41);
  // Leaves the state at 1 for any later test in this binary.
  platform::ResetRand();
}

class FopenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::MakeTempDir("fopen");
    platform::SetGameRoot(root.c_str());
    // Reads the root back in the form the platform keeps it, so host paths built from it compare
    // correctly.
    root = platform::GetGameRoot();
  }
  void TearDown() override { platform::SetGameRoot(nullptr); }
  std::string root;
};

TEST_F(FopenTest, WritesAndReadsGamePathsBelowTheRoot) {
  std::filesystem::create_directory(root + "/FILE");
  FILE* out = nullptr;
  // The folder is "FILE" but the path says "file", so matching ignores case.
  ASSERT_EQ(fopen_s(&out, "file\\data1.dat", "wb"), 0);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::fwrite("save", 1, 4, out), 4u);
  std::fclose(out);
  EXPECT_TRUE(std::filesystem::exists(root + "/FILE/data1.dat"));

  FILE* in = nullptr;
  // A "C:" drive prefix and different case still reach the same file.
  ASSERT_EQ(fopen_s(&in, "C:\\File\\DATA1.DAT", "rb"), 0);
  char buf[8] = {};
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, in), 4u);
  EXPECT_EQ(std::string(buf, 4), "save");
  std::fclose(in);
}

TEST_F(FopenTest, FailuresReportAnErrorAndNoStream) {
  std::filesystem::create_directory(root + "/gr");
  struct Case {
    const char* path;
    const char* mode;
  } cases[] = {
      {"file\\data1.dat", "wb"},   // the folder is not there: nothing is created
      {"config.ini", "rb"},
      {"D:\\config.ini", "rb"},
      {"gr", "rb"},                // a folder is not a file
  };
  for (const Case& c : cases) {
    // A non-null pointer is loaded first, so the test can see fopen_s reset it to null.
    FILE* f = reinterpret_cast<FILE*>(&root);   // must be overwritten with null
    EXPECT_NE(fopen_s(&f, c.path, c.mode), 0) << c.path;
    EXPECT_EQ(f, nullptr) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists(root + "/file"));

  FILE* f = nullptr;
  EXPECT_EQ(fopen_s(&f, nullptr, "rb"), EINVAL);
  EXPECT_EQ(fopen_s(&f, "config.ini", nullptr), EINVAL);
  EXPECT_EQ(fopen_s(nullptr, "config.ini", "rb"), EINVAL);
}

TEST_F(FopenTest, RemoveDeletesAGameFile) {
  std::filesystem::create_directory(root + "/File");
  testsupport::WriteHostFile(root + "/File/data1.dat", {'o', 'l', 'd'});
  // The path resolves like fopen_s's: any case, either separator.
  EXPECT_EQ(platform::RemoveGameFile("FILE\\Data1.dat"), 0);
  EXPECT_FALSE(std::filesystem::exists(root + "/File/data1.dat"));
  // The file is already gone, so a second removal returns -1.
  EXPECT_EQ(platform::RemoveGameFile("file\\data1.dat"), -1);
  EXPECT_EQ(platform::RemoveGameFile(nullptr), -1);
}

}  // namespace
