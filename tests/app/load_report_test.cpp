// What start-up says about data that does not load: one line per missing or
// damaged archive, one per file that a working archive or folder lacks or
// that does not decode; and a start-up with no data at all ends with exit 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/load_report.h"
#include "archive/archive.h"
#include "archive/archive_writer.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "support/media_files.h"
#include "support/test_support.h"

namespace {

// Only text that ends in a newline becomes a line, so a trailing piece without one is dropped
// ("a\nb" gives just "a"). Each report line ends in a newline, so every one is kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Each test gets a fresh temporary game root, configured archives and a cleared report counter.
// TearDown closes the archives, restores plain file streams and clears the root so later tests
// read the host files directly.
class LoadReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::MakeTempDir("load-report");
    platform::SetGameRoot(root_.c_str());
    ConfigureArchives();
    ResetLoadReport();
  }
  void TearDown() override {
    CloseArchiveLayer();
    SelectFileStreamFunctions(&platform::PlainFileStreams());
    platform::SetGameRoot(nullptr);
  }
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    testsupport::WriteHostFile(root_ + "/" + relative, bytes);
  }
  // The lines written while the given files fail to load.
  std::vector<std::string> Report(const std::vector<std::pair<const char*, ResourceKind>>& failures) {
    // The captured stderr collects the lines in the order the failures are reported.
    testing::internal::CaptureStderr();
    for (const auto& [file, kind] : failures) ReportUnreadableData(file, kind);
    return Lines(testing::internal::GetCapturedStderr());
  }
  std::string root_;
};

TEST_F(LoadReportTest, OneLinePerMissingOrDamagedArchiveAndPerFileElse) {
  // effect.dat: a sound archive holding one good picture and one that is not.
  ArchiveWriteNode effects;
  effects.isDirectory = true;
  ArchiveWriteNode good, bad;
  good.name = "good.bmp";
  good.data = testsupport::MakeBmp24(2, 2, std::vector<uint32_t>(4, 0xFF0000));
  bad.name = "bad.bmp";
  bad.data = {'n', 'o', 't'};
  effects.children = {good, bad};
  std::vector<uint8_t> image;
  std::string error;
  // On failure the builder fills error, which the assertion prints.
  ASSERT_TRUE(BuildArchiveImage(effects, ArchiveWriteOptions{}, image, error)) << error;
  Write("effect.dat", image);
  // 300 bytes of noise are not an archive, so block.dat yields the single "damaged" line.
  Write("block.dat", std::vector<uint8_t>(300, 0x5A));         // noise
  Write("title/there.bmp", {'x'});                               // a plain folder
  Write("sddata.dat", std::vector<uint8_t>(10, 1));              // noise, beside a folder
  Write("sddata/a.wav", {'y'});

  // Eleven failures give ten lines. The missing gr.dat and the damaged block.dat are each reported
  // once for both of their files. The noisy sddata.dat is reported once, after which its sibling
  // folder is used and each of its files gets its own line. The title files have no archive and
  // come from the folder.
  const auto lines = Report({
      {"gr\\a.bmp", RESOURCE_PICTURE},
      {"gr\\b.bmp", RESOURCE_PICTURE},
      {"block\\a.bmp", RESOURCE_PICTURE},
      {"block\\b.bmp", RESOURCE_PICTURE},
      {"effect\\missing.bmp", RESOURCE_PICTURE},
      {"effect\\bad.bmp", RESOURCE_PICTURE},
      {"title\\missing.bmp", RESOURCE_PICTURE},
      {"title\\there.bmp", RESOURCE_PICTURE},
      {"sddata\\a.wav", RESOURCE_SOUND},
      {"sddata\\b.wav", RESOURCE_SOUND},
      {"top.bmp", RESOURCE_PICTURE},
  });
  const std::vector<std::string> expected = {
      "wivel: cannot read gr.dat: No such file or directory",
      "wivel: cannot read block.dat: damaged, or not an archive of this game",
      "wivel: cannot read effect\\missing.bmp: not in effect.dat",
      "wivel: cannot read effect\\bad.bmp: not a picture the game can show",
      "wivel: cannot read title\\missing.bmp: No such file or directory",
      "wivel: cannot read title\\there.bmp: not a picture the game can show",
      "wivel: cannot read sddata.dat: damaged, or not an archive of this game",
      "wivel: cannot read sddata\\a.wav: not a sound the game can play",
      "wivel: cannot read sddata\\b.wav: No such file or directory",
      "wivel: cannot read top.bmp: No such file or directory",
  };
  EXPECT_EQ(lines, expected);
  // The counter matches the number of lines written.
  EXPECT_EQ(UnreadableDataLines(), static_cast<int>(expected.size()));
}

TEST_F(LoadReportTest, AnEmptyFolderEndsTheProgramWithItsMessages) {
  // The platform is reset and the root set again, so WinMain runs on this test's empty folder with
  // a cleared report.
  platform::ResetPlatformForTests();
  platform::SetGameRoot(root_.c_str());
  ResetLoadReport();
  gameDataRequired = true;
  platform::HeadlessConfig config;
  testing::internal::CaptureStderr();
  const int result = platform::RunHeadless(config, [] { return WinMain(); });
  const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStderr());
  // The flag is restored before any assertion, so an ASSERT that returns early cannot leave it set
  // for later tests.
  gameDataRequired = false;
  EXPECT_EQ(result, 1);
  // One line for each archive the start-up loads from, then the last word.
  for (const char* archive : {"title.dat", "gr.dat", "effect.dat", "block.dat", "sddata.dat"}) {
    const std::string line = std::string("wivel: cannot read ") + archive + ": No such file or directory";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  }
  ASSERT_FALSE(lines.empty());
  // rfind with position 0 is a starts-with test, so only the text up to the root and ": " is
  // checked.
  EXPECT_EQ(lines.back().rfind("wivel: no game data in " + std::string(platform::GetGameRoot()) + ": ", 0), 0u)
      << lines.back();
  EXPECT_EQ(lines.size(), 6u);
}

}  // namespace
