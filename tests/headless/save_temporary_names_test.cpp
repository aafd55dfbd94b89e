// What stands at a save's temporary names (file/NAME.tmp.1 .. and the old
// single file/NAME.tmp) with no other copy of the game writing is a leftover
// of a stopped save, the game's to remove: a pipe there is not waited on and
// a link there is not followed out of the game's folder. A new game is
// saved, left for the title and the window closed: the run ends, the saves
// are whole and nothing outside the folder changes. A folder at every name
// leaves no temporary file to be made: that save fails and the title knows
// it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "headless/headless_run.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace headlesstest {
namespace {

namespace fs = std::filesystem;

// A new game in slot 1: leave the area card, open the status menu and quit
// to the title from its third entry, which saves the slot; then a few frames
// of the title before the window closes.
constexpr const char* TO_THE_TITLE =
    "10 p1=b0\n11\n"
    "45 p1=b4\n46\n"
    "65 p1=down\n66\n"
    "68 p1=down\n69\n"
    "71 p1=b0\n72\n";
constexpr const char* RUN = "--start new --frames 85 --input input.txt --state state.json";

const char* const SAVES[] = {"file/data1.dat", "file/setdata1.dat", "file/medaldata.dat"};

void EmptySaveFolder(const GameFolder& folder) {
  fs::remove_all(folder.Path("file"));
  fs::create_directory(folder.Path("file"));
}

TEST(SaveTemporaryNames, APipeOrALinkThereIsReplacedAndNothingOutsideChanges) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("temporary-names");
  folder.Write("input.txt", TO_THE_TITLE);
  ASSERT_EQ(folder.Run(RUN), 0) << folder.Text("err.txt");
  ASSERT_GT(folder.State("state.json")["titleTimer"], 0);
  std::vector<std::vector<uint8_t>> saved;
  for (const char* save : SAVES) saved.push_back(folder.Bytes(save));

  const std::string outside = testsupport::MakeTempDir("outside");
  const std::string precious = outside + "/precious";
  testsupport::WriteHostFile(precious, {'m', 'i', 'n', 'e'});
  // The medal file's temporary name is taken at start-up as well: written
  // there on a first start, tested there when the medal file exists.
  const struct {
    const char* temp;
    bool firstStart;
  } names[] = {{"file/medaldata.dat.tmp.1", true},
               {"file/medaldata.dat.tmp", false},
               {"file/data1.dat.tmp.1", false},
               {"file/setdata1.dat.tmp", false}};
  for (const auto& name : names) {
    for (bool pipe : {true, false}) {
      SCOPED_TRACE(std::string(pipe ? "a pipe at " : "a link out at ") + name.temp +
                   (name.firstStart ? ", first start" : ""));
      if (name.firstStart) EmptySaveFolder(folder);
      const std::string temp = folder.Path(name.temp);
      if (pipe) {
        ASSERT_EQ(mkfifo(temp.c_str(), 0666), 0);
      } else {
        fs::create_symlink(precious, temp);
      }
      ASSERT_EQ(folder.Run(RUN), 0) << folder.Text("err.txt");
      const Json state = folder.State("state.json");
      EXPECT_GT(state["titleTimer"], 0);
      EXPECT_EQ(state["cannotSave"], 0);
      for (size_t i = 0; i < std::size(SAVES); ++i) EXPECT_EQ(folder.Bytes(SAVES[i]), saved[i]) << SAVES[i];
      EXPECT_EQ(fs::symlink_status(temp).type(), fs::file_type::not_found);
      EXPECT_EQ(testsupport::ReadHostText(precious), "mine");
      EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1);
    }
  }
}

// A folder at the old single name is not in the way any more: it is left
// standing, and the save beside it is made.
TEST(SaveTemporaryNames, FoldersAtEveryNameFailTheSaveAndTheTitleShowsIt) {
  if (!HasDataSet()) GTEST_SKIP() << "no placeholder data set: build the demo-data target";
  GameFolder folder("temporary-folder");
  folder.Write("input.txt", TO_THE_TITLE);
  testsupport::BlockTemporaryNames(folder.Path("file/data1.dat"), platform::TEMPORARY_NAMES);
  fs::create_directory(folder.Path("file/medaldata.dat.tmp"));
  ASSERT_EQ(folder.Run(RUN), 0) << folder.Text("err.txt");
  const Json state = folder.State("state.json");
  EXPECT_GT(state["titleTimer"], 0);
  EXPECT_EQ(state["cannotSave"], 1);
  // No slot, so no summary over it; the medal file is another save.
  EXPECT_FALSE(folder.Exists("file/data1.dat"));
  EXPECT_FALSE(folder.Exists("file/setdata1.dat"));
  EXPECT_EQ(folder.Bytes("file/medaldata.dat").size(), 260u);
  EXPECT_EQ(testsupport::TemporaryNamesLeft(folder.Path("file/data1.dat")).size(), static_cast<size_t>(platform::TEMPORARY_NAMES));
  EXPECT_TRUE(fs::is_directory(folder.Path("file/medaldata.dat.tmp")));
}

}  // namespace
}  // namespace headlesstest
