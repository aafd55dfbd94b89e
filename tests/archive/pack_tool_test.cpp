// wivel-pack end to end: pack a folder, extract it through the game's routing,
// compare; bad input gives one line on stderr and a non-zero exit.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "archive_fixtures.h"
#include "support/test_support.h"

using namespace archivetest;
namespace fs = std::filesystem;

namespace {

// The tool is looked for in the build directory; SetUp skips every test when it is not there.
const std::string packTool = std::string(WIVEL_BINARY_DIR) + "/wivel-pack";

// One run of the tool: its exit status and everything it wrote to stdout and stderr.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Output goes through files in the scratch folder that each run overwrites, so read a run's output
// before the next one. The arguments pass through the shell as written, so paths must be wrapped
// with Quote.
ToolRun RunPack(const std::string& arguments, const std::string& scratch) {
  const int status =
      testsupport::RunShell(packTool + " " + arguments + " >" + scratch + "/stdout 2>" + scratch + "/stderr");
  return {status, testsupport::ReadHostText(scratch + "/stdout"), testsupport::ReadHostText(scratch + "/stderr")};
}

// Single quotes keep paths with spaces, such as "Mixed Case.wav" or "a folder", as one shell
// argument; a path that itself holds a single quote would not survive.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Each test builds its own source tree: for every size a random file at the top and a repetitive
// one under Sheets, a nested name with a space, and an empty folder that a round trip must
// recreate.
class PackTool : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(packTool)) GTEST_SKIP() << "wivel-pack not built";
    scratch = testsupport::MakeTempDir("pack-tool");
    source = scratch + "/src";
    uint32_t seed = 1;
    // The seed rises twice per size, so the fourteen files all get different contents (seeds 1 to
    // 14).
    for (size_t size : {0u, 1u, 35u, 36u, 8195u, 8196u, 70000u}) {
      testsupport::WriteHostFile(source + "/random_" + std::to_string(size) + ".bin", RandomBytes(size, seed++));
      testsupport::WriteHostFile(source + "/Sheets/Repeat_" + std::to_string(size) + ".BMP",
                                 RepetitiveBytes(size, seed++));
    }
    testsupport::WriteHostFile(source + "/Sheets/deeper/Mixed Case.wav", Bytes("a sound"));
    fs::create_directories(source + "/emptyfolder");
  }

  // diff -r exits 0 only when both trees hold the same names and the same bytes; its output is
  // discarded, so a failure does not say which file differs.
  bool SameTree(const std::string& a, const std::string& b) {
    std::string command = "diff -r " + Quote(a) + " " + Quote(b) + " >/dev/null 2>&1";
    return testsupport::RunShell(command) == 0;
  }

  std::string scratch;
  std::string source;
};

TEST_F(PackTool, PackThenExtractGivesTheSameTree) {
  struct Keying {
    const char* pack;
    const char* extract;
  };
  // Each row gives the pack options and the options the extract uses; a fallback archive is
  // extracted with an unrelated key to show any key opens it.
  const Keying keyings[] = {
      {"", ""},                                   // the built-in key string both sides
      {"--key lanterns", "--key lanterns"},
      {"--no-key", "--no-key"},
      {"--fallback-key", "--key whatever"},       // opens under any key
  };
  // Four versions times four keyings makes sixteen round trips; the archive file is reused, while
  // each gets its own target folder, named from the version and the pack options.
  for (int version : {0, 1, 2, 4}) {
    for (const Keying& k : keyings) {
      std::string archive = scratch + "/out.dat";
      std::string target = scratch + "/x" + std::to_string(version) + k.pack;
      std::string what = "version " + std::to_string(version) + " " + k.pack;
      ToolRun pack = RunPack("pack " + Quote(source) + " " + Quote(archive) + " --version " + std::to_string(version) +
                             " " + k.pack,
                         scratch);
      ASSERT_EQ(pack.status, 0) << what << pack.err;
      ToolRun extract = RunPack("extract " + Quote(archive) + " " + Quote(target) + " " + k.extract, scratch);
      ASSERT_EQ(extract.status, 0) << what << extract.err;
      EXPECT_TRUE(SameTree(source, target)) << what;
    }
  }
  // Stored, and a version 4 archive with a code page.
  for (const char* extra : {"--store", "--code-page 932"}) {
    std::string archive = scratch + "/opts.dat";
    // substr(2, 5) keeps the targets apart: "--store" gives "store" and "--code-page 932" gives
    // "code-".
    std::string target = scratch + "/opts" + std::string(extra).substr(2, 5);
    ASSERT_EQ(RunPack("pack " + Quote(source) + " " + Quote(archive) + " " + extra, scratch).status, 0) << extra;
    ASSERT_EQ(RunPack("extract " + Quote(archive) + " " + Quote(target), scratch).status, 0) << extra;
    EXPECT_TRUE(SameTree(source, target)) << extra;
  }
}

TEST_F(PackTool, ListsEveryEntry) {
  std::string archive = scratch + "/list.dat";
  ASSERT_EQ(RunPack("pack " + Quote(source) + " " + Quote(archive), scratch).status, 0);
  ToolRun list = RunPack("list " + Quote(archive), scratch);
  ASSERT_EQ(list.status, 0) << list.err;
  // Lines are path, tab, size, tab, then "stored" or "compressed"; folders end in a slash and read
  // "folder".
  for (const char* line : {"Sheets/\tfolder\n", "Sheets/deeper/Mixed Case.wav\t7\tstored\n", "random_0.bin\t0\tstored\n",
                           "random_70000.bin\t70000\tstored\n", "emptyfolder/\tfolder\n"})
    EXPECT_NE(list.out.find(line), std::string::npos) << line << list.out;
  // Only the text up to "compressed " is matched; what follows it is not checked.
  EXPECT_NE(list.out.find("Sheets/Repeat_70000.BMP\t70000\tcompressed "), std::string::npos) << list.out;
}

TEST_F(PackTool, BadInputGivesOneLineAndAFailure) {
  std::string archive = scratch + "/good.dat";
  ASSERT_EQ(RunPack("pack " + Quote(source) + " " + Quote(archive) + " --key lanterns", scratch).status, 0);
  testsupport::WriteHostFile(scratch + "/noise.dat", RandomBytes(4000, 5));
  std::vector<uint8_t> cut = testsupport::ReadHostFile(archive);
  // Half an archive keyed with "lanterns", so the cut row below fails on damage and not on the
  // key.
  cut.resize(cut.size() / 2);
  testsupport::WriteHostFile(scratch + "/cut.dat", cut);
  fs::create_directories(scratch + "/clash");
  testsupport::WriteHostFile(scratch + "/clash/a.bmp", Bytes("1"));
  // On a case-sensitive host these are two files whose names differ only in case, which the pack
  // must refuse.
  testsupport::WriteHostFile(scratch + "/clash/A.BMP", Bytes("2"));

  const std::string cases[] = {
      "pack " + Quote(scratch + "/missing") + " " + Quote(scratch + "/m.dat"),
      "pack " + Quote(scratch + "/clash") + " " + Quote(scratch + "/c.dat"),  // names differ only in case
      "pack " + Quote(source) + " " + Quote(scratch + "/no/such/folder/x.dat"),
      "list " + Quote(scratch + "/noise.dat"),
      "list " + Quote(archive) + " --key wrongkey",
      "extract " + Quote(archive) + " " + Quote(scratch + "/w") + " --key wrongkey",
      "extract " + Quote(scratch + "/noise.dat") + " " + Quote(scratch + "/n"),
      "extract " + Quote(scratch + "/cut.dat") + " " + Quote(scratch + "/c") + " --key lanterns",
      "extract " + Quote(scratch + "/missing.dat") + " " + Quote(scratch + "/m"),
  };
  for (const std::string& c : cases) {
    ToolRun run = RunPack(c, scratch);
    EXPECT_NE(run.status, 0) << c;
    // Exactly one newline on stderr: one line of error, no more.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c << "\n" << run.err;
  }
  // Usage errors end with 2 rather than 1: a missing output path, version 3, and an unknown
  // command.
  EXPECT_EQ(RunPack("pack " + Quote(source), scratch).status, 2);          // usage
  EXPECT_EQ(RunPack("pack a b --version 3", scratch).status, 2);
  EXPECT_EQ(RunPack("frobnicate", scratch).status, 2);
}

// Asked for, the usage is the answer: on stdout, and a success.
TEST_F(PackTool, HelpPrintsTheUsageAndSucceeds) {
  for (const char* help : {"--help", "-h"}) {
    const ToolRun run = RunPack(help, scratch);
    EXPECT_EQ(run.status, 0) << help << "\n" << run.err;
    // rfind with position 0 tests that the output starts with the usage line.
    EXPECT_EQ(run.out.rfind("usage: wivel-pack pack DIR OUT.dat", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("wivel-pack extract ARCHIVE DIR"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "") << help;
  }
  // A usage error still says it on stderr and fails.
  const ToolRun bare = RunPack("", scratch);
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, "");
  // Without arguments the usage goes to stderr instead, and stdout stays empty.
  EXPECT_EQ(bare.err.rfind("usage: wivel-pack", 0), 0u) << bare.err;
}

// Every command, given a folder, an empty file, a file it may not read, a
// device or a missing path where a file or folder belongs, says so in one
// line and ends with 1; never an abort.
TEST_F(PackTool, EveryBadPathGivesOneLineAndExitOne) {
  const std::string archive = scratch + "/good.dat";
  ASSERT_EQ(RunPack("pack " + Quote(source) + " " + Quote(archive), scratch).status, 0);
  const std::string folder = scratch + "/a folder";
  const std::string empty = scratch + "/empty.dat";
  const std::string secret = scratch + "/secret.dat";
  const std::string missing = scratch + "/missing.dat";
  fs::create_directories(folder);
  testsupport::WriteHostFile(empty, {});
  testsupport::WriteHostFile(secret, testsupport::ReadHostFile(archive));
  // Only write permission is left, so reading the file fails for anyone bound by permissions.
  fs::permissions(secret, fs::perms::owner_write);
  // Permissions do not bind the superuser: the unreadable rows then run as
  // nobody (the scratch folder opened to it).
  std::string asNobody;
  // When run as root the unreadable rows go through setpriv as uid and gid 65534, and the scratch
  // folder is opened to all so that user can reach the files.
  if (geteuid() == 0) {
    asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    fs::permissions(scratch, fs::perms::all);
  }
  // `what` must appear in the single error line; `unreadable` marks rows that need the non-root
  // prefix.
  const struct {
    std::string arguments;
    std::string what;   // found in the line
    bool unreadable = false;
  } cases[] = {
      {"list " + Quote(folder), "Is a directory"},
      {"list " + Quote(empty), "not an archive"},
      {"list " + Quote(secret), "Permission denied", true},
      {"list /dev/zero", "not a regular file"},
      {"list " + Quote(missing), "No such file or directory"},
      {"extract " + Quote(folder) + " " + Quote(scratch + "/x1"), "Is a directory"},
      {"extract " + Quote(empty) + " " + Quote(scratch + "/x2"), "not an archive"},
      {"extract " + Quote(secret) + " " + Quote(scratch + "/x3"), "Permission denied", true},
      {"extract /dev/null " + Quote(scratch + "/x4"), "not a regular file"},
      {"extract " + Quote(missing) + " " + Quote(scratch + "/x5"), "No such file or directory"},
      {"extract " + Quote(archive) + " " + Quote(empty), "cannot create"},
      {"extract " + Quote(archive) + " /dev/null", "cannot create"},
      {"pack " + Quote(empty) + " " + Quote(scratch + "/p1.dat"), "not a folder"},
      {"pack /dev/null " + Quote(scratch + "/p2.dat"), "not a folder"},
      {"pack " + Quote(missing) + " " + Quote(scratch + "/p3.dat"), "not a folder"},
      {"pack " + Quote(source) + " " + Quote(folder), "Is a directory"},
      {"pack " + Quote(source) + " /dev/full", "No space left on device"},
      {"pack " + Quote(source) + " " + Quote(scratch + "/no/such/p4.dat"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    // Only the unreadable rows get the prefix; the rest run as the test's own user.
    const std::string command = (c.unreadable ? asNobody : "") + packTool + " " + c.arguments;
    const int status = testsupport::RunShell(command + " >" + scratch + "/stdout 2>" + scratch + "/stderr");
    const std::string err = testsupport::ReadHostText(scratch + "/stderr");
    EXPECT_EQ(status, 1) << c.arguments << "\n" << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.arguments << "\n" << err;
    EXPECT_NE(err.find(c.what), std::string::npos) << c.arguments << "\n" << err;
  }
  // A file inside the tree that cannot be read fails the pack the same way.
  fs::create_directories(scratch + "/tree");
  testsupport::WriteHostFile(scratch + "/tree/secret.bin", {1, 2, 3});
  fs::permissions(scratch + "/tree/secret.bin", fs::perms::owner_write);
  // The same unreadable-file setup one level down, inside the tree being packed; only stderr is
  // captured here.
  const int status = testsupport::RunShell(asNobody + packTool + " pack " + Quote(scratch + "/tree") + " " +
                                           Quote(scratch + "/t.dat") + " 2>" + scratch + "/stderr");
  EXPECT_EQ(status, 1);
  EXPECT_NE(testsupport::ReadHostText(scratch + "/stderr").find("Permission denied"), std::string::npos);
}

// "up" points back to the source folder from Sheets and "top" names it outright; both lead back
// into the tree. The pack must still succeed, leave both out, write exactly two lines to stderr,
// and keep the real files.
TEST_F(PackTool, ALinkBackIntoTheTreeIsLeftOut) {
  fs::create_directory_symlink("..", source + "/Sheets/up");
  fs::create_directory_symlink(source, source + "/Sheets/deeper/top");
  const std::string archive = scratch + "/loop.dat";
  ToolRun pack = RunPack("pack " + Quote(source) + " " + Quote(archive), scratch);
  ASSERT_EQ(pack.status, 0) << pack.err;
  EXPECT_EQ(std::count(pack.err.begin(), pack.err.end(), '\n'), 2) << pack.err;
  ToolRun list = RunPack("list " + Quote(archive), scratch);
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out.find("/up"), std::string::npos) << list.out;
  EXPECT_EQ(list.out.find("/top"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("Sheets/deeper/Mixed Case.wav"), std::string::npos) << list.out;
}

}  // namespace
