#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "support/media_files.h"
#include "support/memory_streams.h"
#include "support/test_support.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::MakeTempDir("files");
    platform::SetGameRoot(root.c_str());
    platform::ResetFiles();
    root = platform::GetGameRoot();   // the canonical form, for comparisons
  }
  void TearDown() override {
    platform::RegisterArchiveFileStreams(nullptr, nullptr);
    platform::ResetFiles();
    platform::SetGameRoot(nullptr);
  }
  void Write(const std::string& relative, const std::string& content) {
    testsupport::WriteHostFile(root + "/" + relative, Bytes(content));
  }
  std::string Resolve(const char* gamePath) {
    char host[4096];
    if (!platform::ResolveGamePath(gamePath, host, sizeof host)) return "<fails>";
    return host;
  }
  std::string ReadThroughActive(const char* gamePath) {
    platform::WholeFile file(gamePath);
    if (!file.bytes) return "<fails>";
    return std::string(file.bytes, file.bytes + file.size);
  }
  std::string root;
};

TEST_F(FilesTest, GamePathsResolveBelowTheRootWhateverTheirCaseAndSeparators) {
  Write("gr/foo.bmp", "picture");
  struct Case {
    const char* gamePath;
    const char* expected;   // below the root, or "<fails>"
  } cases[] = {
      {"gr\\Foo.BMP", "/gr/foo.bmp"},
      {"C:\\GR\\FOO.BMP", "/gr/foo.bmp"},
      {"c:/gr/foo.bmp", "/gr/foo.bmp"},
      {"\\gr\\foo.bmp", "/gr/foo.bmp"},
      {"gr/../gr/foo.bmp", "/gr/foo.bmp"},
      {".\\gr\\.\\\\foo.bmp", "/gr/foo.bmp"},
      {"..\\..\\x", "/x"},                      // never above the root
      {"C:\\..\\..\\GR\\FOO.BMP", "/gr/foo.bmp"},
      {"GR\\New\\Sub.dat", "/gr/New/Sub.dat"},  // missing parts kept as written
      {"C:\\", ""},
      {"D:\\x", "<fails>"},
      {"z:gr\\foo.bmp", "<fails>"},
  };
  for (const Case& c : cases) {
    std::string expected = std::strcmp(c.expected, "<fails>") == 0 ? c.expected : root + c.expected;
    EXPECT_EQ(Resolve(c.gamePath), expected) << c.gamePath;
  }
  for (const char* path : {"gr\\Foo.BMP", "C:\\GR\\FOO.BMP", "\\gr\\foo.bmp", "gr/../gr/foo.bmp"}) {
    EXPECT_EQ(ReadThroughActive(path), "picture") << path;
  }
  EXPECT_EQ(ReadThroughActive("D:\\gr\\foo.bmp"), "<fails>");
}

TEST_F(FilesTest, ExactNameWinsThenTheFirstInByteOrder) {
  Write("pick/Data.txt", "mixed");
  Write("pick/DATA.TXT", "upper");
  EXPECT_EQ(ReadThroughActive("pick\\Data.txt"), "mixed");
  EXPECT_EQ(ReadThroughActive("pick\\DATA.TXT"), "upper");
  EXPECT_EQ(ReadThroughActive("pick\\data.txt"), "upper");   // "DATA.TXT" < "Data.txt"
}

TEST_F(FilesTest, PathsThatDoNotFitFail) {
  Write("gr/foo.bmp", "x");
  char small[8];
  EXPECT_FALSE(platform::ResolveGamePath("gr\\foo.bmp", small, sizeof small));
  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += "abcdefgh\\";
  char host[4096];
  EXPECT_FALSE(platform::ResolveGamePath(deep.c_str(), host, sizeof host));
  EXPECT_FALSE(platform::ResolveGamePath(nullptr, host, sizeof host));
}

TEST_F(FilesTest, RelativePathsFollowTheCurrentGameDirectory) {
  Write("Gr/foo.bmp", "in gr");
  Write("top.txt", "at root");
  const FileStreamFunctions& plain = platform::PlainFileStreams();
  char dir[256];
  ASSERT_EQ(plain.getCurrentDir(dir), 0);
  EXPECT_STREQ(dir, "C:\\");

  ASSERT_EQ(plain.setCurrentDir("GR"), 0);
  ASSERT_EQ(plain.getCurrentDir(dir), 0);
  EXPECT_STREQ(dir, "C:\\Gr");   // the folder's own name
  EXPECT_EQ(ReadThroughActive("FOO.BMP"), "in gr");
  EXPECT_EQ(ReadThroughActive("..\\top.txt"), "at root");
  EXPECT_EQ(ReadThroughActive("\\top.txt"), "at root");

  // A folder that is not there, or a file, leaves the current directory alone.
  EXPECT_EQ(platform::SetCurrentGameDir("missing"), -1);
  EXPECT_EQ(platform::SetCurrentGameDir("C:\\top.txt"), -1);
  ASSERT_EQ(platform::GetCurrentGameDir(dir, sizeof dir), 0);
  EXPECT_STREQ(dir, "C:\\Gr");
  char tiny[4];
  EXPECT_EQ(platform::GetCurrentGameDir(tiny, sizeof tiny), -1);

  ASSERT_EQ(platform::SetCurrentGameDir("C:\\"), 0);
  ASSERT_EQ(platform::GetCurrentGameDir(dir, sizeof dir), 0);
  EXPECT_STREQ(dir, "C:\\");
}

TEST_F(FilesTest, PlainStreamsReadSeekTellAndEndLikeStdio) {
  Write("ten.bin", "0123456789");
  const FileStreamFunctions& fs = platform::PlainFileStreams();
  FileStreamHandle h = fs.open("TEN.BIN", 0, 1, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(fs.idle(h), 1);

  char buf[16] = {};
  EXPECT_EQ(fs.read(buf, 1, 4, h), 4);
  EXPECT_EQ(std::string(buf, 4), "0123");
  EXPECT_EQ(fs.tell(h), 4);
  EXPECT_EQ(fs.eof(h), 0);

  EXPECT_EQ(fs.seek(h, 2, 1), 0);
  EXPECT_EQ(fs.tell(h), 6);
  // Three 2-byte elements with four bytes left: two whole elements.
  EXPECT_EQ(fs.read(buf, 2, 3, h), 2);
  EXPECT_EQ(std::string(buf, 4), "6789");
  EXPECT_EQ(fs.tell(h), 10);
  EXPECT_EQ(fs.eof(h), -1);   // the read ran into the end

  EXPECT_EQ(fs.seek(h, -3, 2), 0);
  EXPECT_EQ(fs.tell(h), 7);
  EXPECT_EQ(fs.eof(h), 0);    // a seek clears the end

  // Reading exactly up to the end does not report it yet; the next read does.
  EXPECT_EQ(fs.seek(h, 0, 0), 0);
  EXPECT_EQ(fs.read(buf, 1, 10, h), 10);
  EXPECT_EQ(fs.eof(h), 0);
  EXPECT_EQ(fs.read(buf, 1, 1, h), 0);
  EXPECT_EQ(fs.eof(h), -1);

  // A partial last element is still copied, and the position moves past it.
  std::memset(buf, '-', sizeof buf);
  EXPECT_EQ(fs.seek(h, 0, 0), 0);
  EXPECT_EQ(fs.read(buf, 4, 3, h), 2);
  EXPECT_EQ(std::string(buf, 11), "0123456789-");
  EXPECT_EQ(fs.tell(h), 10);

  EXPECT_EQ(fs.seek(h, 0, 7), -1);    // unknown origin
  EXPECT_EQ(fs.seek(h, -1, 0), -1);   // before the start
  EXPECT_EQ(fs.tell(h), 10);
  EXPECT_EQ(fs.close(h), 0);
}

TEST_F(FilesTest, OpeningFailsForMissingFilesFoldersAndOtherDrives) {
  Write("gr/foo.bmp", "x");
  for (const char* path : {"gr\\nothere.bmp", "gr", "C:\\", "D:\\gr\\foo.bmp", "gr\\foo.bmp\\x"}) {
    EXPECT_EQ(OpenPlainFile(path, 0, 1, 0), nullptr) << path;
    EXPECT_EQ(platform::PlainFileStreams().open(path, 0, 1, 0), 0u) << path;
  }
  EXPECT_EQ(ClosePlainFile(nullptr), -1);
}

// Serves one file from memory and counts what the loaders ask of it.
using testsupport::MemoryStreams;

// A 2x2 24-bit bottom-up BMP.
std::vector<uint8_t> TinyBmp() { return testsupport::MakeBmp24(2, 2, std::vector<uint32_t>(4, 0x808080)); }

TEST_F(FilesTest, LoadersReadThroughTheSelectedTable) {
  MemoryStreams::Reset(Bytes("served from memory"));
  ASSERT_EQ(SelectFileStreamFunctions(&MemoryStreams::TABLE), 0);
  EXPECT_EQ(ReadThroughActive("no\\such\\file.bin"), "served from memory");
  EXPECT_EQ(MemoryStreams::opens, 1);
  EXPECT_EQ(MemoryStreams::closes, 1);

  ASSERT_EQ(SelectFileStreamFunctions(nullptr), 0);
  EXPECT_EQ(platform::ActiveFileStreams().open, platform::PlainFileStreams().open);
  EXPECT_EQ(ReadThroughActive("no\\such\\file.bin"), "<fails>");
  EXPECT_EQ(MemoryStreams::opens, 1);
}

TEST_F(FilesTest, PictureLoadsWithNoFileOnDisk) {
  MemoryStreams::Reset(TinyBmp());
  ASSERT_EQ(SelectFileStreamFunctions(&MemoryStreams::TABLE), 0);
  int handle = LoadGraph("gr\\only_in_memory.bmp");
  SelectFileStreamFunctions(nullptr);
  EXPECT_GT(handle, 0);
  EXPECT_EQ(MemoryStreams::opens, 1);
  EXPECT_EQ(MemoryStreams::closes, 1);
  if (handle > 0) DeleteGraph(handle);
}

TEST_F(FilesTest, WholeFileReadsRefuseAbsurdSizesAndShortReads) {
  MemoryStreams::Reset(Bytes("short"));
  ASSERT_EQ(SelectFileStreamFunctions(&MemoryStreams::TABLE), 0);
  struct Case {
    int64_t reportedSize;
    bool ok;
  } cases[] = {
      {-1, true},                           // the real size
      {int64_t{1} << 40, false},            // never allocated
      {6, false},                           // the stream delivers less than it claimed
  };
  for (const Case& c : cases) {
    MemoryStreams::reportedSize = c.reportedSize;
    {
      platform::WholeFile file("a.bin");
      EXPECT_EQ(file.bytes != nullptr, c.ok) << c.reportedSize;
      if (c.ok) {
        EXPECT_EQ(std::string(file.bytes, file.bytes + file.size), "short");
      }
    }
    EXPECT_FALSE(MemoryStreams::isOpen) << "left open";
  }
  Write("empty.bin", "");
  SelectFileStreamFunctions(nullptr);
  platform::WholeFile empty("EMPTY.BIN");
  EXPECT_NE(empty.bytes, nullptr);
  EXPECT_EQ(empty.size, 0u);
}

TEST_F(FilesTest, WholeFilesShareOneReadBufferOneAtATime) {
  Write("a.bin", "first");
  Write("b.bin", "second");
  const uint8_t* first;
  {
    platform::WholeFile a("a.bin");
    ASSERT_NE(a.bytes, nullptr);
    first = a.bytes;
    // The buffer is lent until the first file is done with it.
    platform::WholeFile b("b.bin");
    EXPECT_EQ(b.bytes, nullptr);
    EXPECT_EQ(std::string(a.bytes, a.bytes + a.size), "first");
  }
  platform::WholeFile b("b.bin");
  ASSERT_NE(b.bytes, nullptr);
  EXPECT_EQ(b.bytes, first);   // the same memory again
  EXPECT_EQ(std::string(b.bytes, b.bytes + b.size), "second");
}

// The six steps of a replacement: create the temporary file, write, sync,
// close, rename, sync the folder.
constexpr int REPLACE_STEPS = 6;
constexpr int RENAME_STEP = 5;

TEST_F(FilesTest, ReplacingAFileFailedOrStoppedAtAnyStepLeavesTheOldOneOrTheNewOne) {
  const std::string target = root + "/file/data.dat";
  const std::string temp = target + ".tmp.1";   // the first free temporary name
  const std::string fresh = "the new content, longer than the old";
  // Made here, or by the writer.
  for (bool queued : {false, true}) {
    for (bool stop : {false, true}) {
      for (int step = 1; step <= REPLACE_STEPS + 1; ++step) {
        SCOPED_TRACE(std::string(queued ? "queued, " : "") + (stop ? "stopped before" : "failed at") + " step " +
                     std::to_string(step));
        std::filesystem::remove(temp);
        Write("file/data.dat", "old");
        platform::FaultNthWriteStep(step, stop);
        const bool written =
            queued ? platform::QueueReplaceGameFile("FILE\\DATA.DAT", fresh.data(), fresh.size()) &&
                         platform::FinishQueuedWrites()
                   : platform::ReplaceGameFile("FILE\\DATA.DAT", fresh.data(), fresh.size());
        const std::string now = testsupport::ReadHostText(target);
        const bool renamed = step > RENAME_STEP;
        EXPECT_EQ(written, step > REPLACE_STEPS);
        EXPECT_EQ(now, renamed ? fresh : "old");
        // A failure takes its temporary file away; a stop leaves what a crash would.
        const bool tempLeft = stop && step > 1 && step <= RENAME_STEP;
        EXPECT_EQ(std::filesystem::exists(temp), tempLeft);
      }
    }
  }
  // Stopped, the program writes nothing more until the hook is off.
  platform::FaultNthWriteStep(1, true);
  EXPECT_FALSE(platform::ReplaceGameFile("file\\data.dat", "x", 1));
  EXPECT_FALSE(platform::ReplaceGameFile("file\\data.dat", "y", 1));
  platform::FaultNthWriteStep(0, false);
  EXPECT_TRUE(platform::ReplaceGameFile("file\\data.dat", "z", 1));
  EXPECT_EQ(testsupport::ReadHostText(target), "z");
}

// The writer makes what it is handed in order, one replacement after the
// other: held back (a disk slower than any frame), nothing reaches the disk
// until someone waits; a caller finding every buffer in use waits for the
// oldest; a file of a group is not made over a failed one before it; and
// the failures are told once, to the next FinishQueuedWrites.
TEST_F(FilesTest, TheWriterReplacesInOrderAndTellsItsFailures) {
  Write("file/a.dat", "old a");
  platform::HoldQueuedWrites(true);
  const platform::GameFileImage pair[] = {{"file\\a.dat", "new a", 5}, {"FILE\\B.DAT", "new b", 5}};
  ASSERT_TRUE(platform::QueueReplaceGameFiles(pair, 2));
  EXPECT_EQ(testsupport::ReadHostText(root + "/file/a.dat"), "old a");
  EXPECT_FALSE(std::filesystem::exists(root + "/file/B.DAT"));
  EXPECT_TRUE(platform::FinishQueuedWrites());
  EXPECT_EQ(testsupport::ReadHostText(root + "/file/a.dat"), "new a");
  EXPECT_EQ(testsupport::ReadHostText(root + "/file/B.DAT"), "new b");

  // Many more files than the buffers, held: each one made.
  platform::HoldQueuedWrites(true);
  for (int i = 0; i < 20; ++i) {
    const std::string content = "content " + std::to_string(i);
    ASSERT_TRUE(platform::QueueReplaceGameFile(("file\\" + std::to_string(i) + ".dat").c_str(), content.data(),
                                               content.size()));
  }
  EXPECT_TRUE(platform::FinishQueuedWrites());
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(testsupport::ReadHostText(root + "/file/" + std::to_string(i) + ".dat"), "content " + std::to_string(i));

  // A folder where the file should be: that one fails, the one after it in
  // its group is not made, the next group is.
  std::filesystem::create_directories(root + "/file/folder.dat");
  const platform::GameFileImage failing[] = {{"file\\folder.dat", "x", 1}, {"file\\after.dat", "y", 1}};
  ASSERT_TRUE(platform::QueueReplaceGameFiles(failing, 2));
  ASSERT_TRUE(platform::QueueReplaceGameFile("file\\free.dat", "z", 1));
  EXPECT_FALSE(platform::FinishQueuedWrites());
  EXPECT_TRUE(platform::FinishQueuedWrites());   // told once
  EXPECT_TRUE(std::filesystem::is_directory(root + "/file/folder.dat"));
  EXPECT_FALSE(std::filesystem::exists(root + "/file/after.dat"));
  EXPECT_EQ(testsupport::ReadHostText(root + "/file/free.dat"), "z");

  // What cannot be handed over is refused at once, the whole group.
  const platform::GameFileImage halfBad[] = {{"file\\c.dat", "c", 1}, {"D:\\a.dat", "x", 1}};
  EXPECT_FALSE(platform::QueueReplaceGameFiles(halfBad, 2));
  EXPECT_FALSE(platform::QueueReplaceGameFile(nullptr, "x", 1));
  const std::vector<uint8_t> tooLarge(platform::QUEUED_FILE_MAX + 1);
  EXPECT_FALSE(platform::QueueReplaceGameFile("file\\a.dat", tooLarge.data(), tooLarge.size()));
  EXPECT_FALSE(platform::QueueReplaceGameFiles(pair, 0));
  EXPECT_FALSE(platform::QueueReplaceGameFiles(pair, platform::QUEUED_GROUP_MAX + 1));
  EXPECT_TRUE(platform::FinishQueuedWrites());
  EXPECT_FALSE(std::filesystem::exists(root + "/file/c.dat"));
  EXPECT_EQ(testsupport::ReadHostText(root + "/file/a.dat"), "new a");
}

// A group handed while an earlier one of the same files waits unbegun takes
// its place, so that a slow disk never fills the queue: the earlier one is
// never made (stopped after the six steps of one file, the first file holds
// the later content). A group that only shares some of its files queues
// behind, and the files end as the last group left them.
TEST_F(FilesTest, ALaterSaveOfTheSameFilesTakesOverOneNotBegun) {
  Write("a.dat", "old a");
  Write("b.dat", "old b");
  platform::FaultNthWriteStep(REPLACE_STEPS + 1, true);
  platform::HoldQueuedWrites(true);
  const platform::GameFileImage first[] = {{"a.dat", "a1", 2}, {"b.dat", "b1", 2}};
  const platform::GameFileImage second[] = {{"a.dat", "a2", 2}, {"b.dat", "b2", 2}};
  ASSERT_TRUE(platform::QueueReplaceGameFiles(first, 2));
  ASSERT_TRUE(platform::QueueReplaceGameFiles(second, 2));
  EXPECT_FALSE(platform::FinishQueuedWrites());
  EXPECT_EQ(testsupport::ReadHostText(root + "/a.dat"), "a2");
  EXPECT_EQ(testsupport::ReadHostText(root + "/b.dat"), "old b");
  platform::FaultNthWriteStep(0, false);

  platform::HoldQueuedWrites(true);
  ASSERT_TRUE(platform::QueueReplaceGameFiles(first, 2));
  ASSERT_TRUE(platform::QueueReplaceGameFile("b.dat", "b3", 2));
  const platform::GameFileImage swapped[] = {{"b.dat", "b4", 2}, {"a.dat", "a4", 2}};
  ASSERT_TRUE(platform::QueueReplaceGameFiles(swapped, 2));
  EXPECT_TRUE(platform::FinishQueuedWrites());
  EXPECT_EQ(testsupport::ReadHostText(root + "/a.dat"), "a4");
  EXPECT_EQ(testsupport::ReadHostText(root + "/b.dat"), "b4");
}

// A synchronous replacement comes after what the writer holds: a file handed
// to it earlier never lands over a later one.
TEST_F(FilesTest, AReplacementWaitsForTheWriter) {
  platform::HoldQueuedWrites(true);
  ASSERT_TRUE(platform::QueueReplaceGameFile("file.dat", "queued", 6));
  ASSERT_TRUE(platform::ReplaceGameFile("file.dat", "direct", 6));
  EXPECT_TRUE(platform::FinishQueuedWrites());
  EXPECT_EQ(testsupport::ReadHostText(root + "/file.dat"), "direct");
}

TEST_F(FilesTest, ReplacingRefusesWhatDoesNotOpenForWriting) {
  std::filesystem::create_directories(root + "/file/folder.dat");
  EXPECT_FALSE(platform::ReplaceGameFile("file\\folder.dat", "x", 1));
  EXPECT_TRUE(std::filesystem::is_directory(root + "/file/folder.dat"));
  EXPECT_FALSE(platform::ReplaceGameFile("nofolder\\a.dat", "x", 1));
  EXPECT_FALSE(std::filesystem::exists(root + "/nofolder"));
  EXPECT_FALSE(platform::ReplaceGameFile("D:\\a.dat", "x", 1));
  EXPECT_FALSE(platform::ReplaceGameFile(nullptr, "x", 1));
  // An empty file is a file like any other.
  EXPECT_TRUE(platform::ReplaceGameFile("empty.dat", nullptr, 0));
  EXPECT_EQ(std::filesystem::file_size(root + "/empty.dat"), 0u);
}

// Whatever stands at a temporary name, the old single one or a numbered one,
// is never opened: a link is not followed out of the game's folder (nor a
// dangling one made to create what it names), a pipe is not waited on, a
// file a stopped save left is not reused. With no other copy writing in the
// folder, a file, a link or a pipe there is a leftover and is removed; a
// folder stays, and the replacement takes the next name. While another copy
// holds the folder nothing is removed, as it may be that copy's own: the
// replacement takes a name that is free. The same holds for a replacement
// made here, one made by the writer and the start-up's test.
TEST_F(FilesTest, WhateverStandsAtATemporaryNameIsNeverOpened) {
  const std::string outside = testsupport::MakeTempDir("outside");
  const std::string victim = outside + "/victim";
  const std::string absent = outside + "/absent";
  const std::string target = root + "/file/data.dat";
  const std::string fresh = "the new content";
  enum Standing { STALE_FILE, PIPE, LINK_OUT, DANGLING_LINK, FOLDER };
  const struct {
    const char* name;
    Standing standing;
  } cases[] = {{"a stale file", STALE_FILE},
               {"a pipe", PIPE},
               {"a link to a file outside", LINK_OUT},
               {"a dangling link", DANGLING_LINK},
               {"a folder", FOLDER}};
  enum Way { HERE, BY_THE_WRITER, START_UP_TEST };
  for (const char* suffix : {".tmp", ".tmp.1"}) {
    const std::string temp = target + suffix;
    for (bool folderHeld : {false, true}) {
      for (Way way : {HERE, BY_THE_WRITER, START_UP_TEST}) {
        for (const auto& c : cases) {
          static const char* const WAY_NAMES[] = {", here", ", by the writer", ", tested at start-up"};
          SCOPED_TRACE(std::string(c.name) + " at " + suffix + WAY_NAMES[way] +
                       (folderHeld ? ", the folder held by another copy" : ""));
          std::filesystem::remove_all(root + "/file");
          Write("file/data.dat", "old");
          testsupport::WriteHostFile(victim, Bytes("outside"));
          switch (c.standing) {
            case STALE_FILE: testsupport::WriteHostFile(temp, Bytes("left by a stopped save")); break;
            case PIPE: ASSERT_EQ(mkfifo(temp.c_str(), 0666), 0); break;
            case LINK_OUT: std::filesystem::create_symlink(victim, temp); break;
            case DANGLING_LINK: std::filesystem::create_symlink(absent, temp); break;
            case FOLDER: std::filesystem::create_directory(temp); break;
          }
          const auto standing = std::filesystem::symlink_status(temp).type();
          // Another copy in the middle of a replacement in this folder.
          const int other = open((root + "/file").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
          ASSERT_GE(other, 0);
          if (folderHeld) {
            ASSERT_EQ(flock(other, LOCK_SH), 0);
          }
          bool succeeded = false;
          switch (way) {
            case HERE: succeeded = platform::ReplaceGameFile("file\\data.dat", fresh.data(), fresh.size()); break;
            case BY_THE_WRITER:
              succeeded = platform::QueueReplaceGameFile("file\\data.dat", fresh.data(), fresh.size()) &&
                          platform::FinishQueuedWrites();
              break;
            case START_UP_TEST: succeeded = platform::CanCreateTemporaryFor("file\\data.dat"); break;
          }
          close(other);
          EXPECT_TRUE(succeeded);
          EXPECT_EQ(testsupport::ReadHostText(target), way != START_UP_TEST ? fresh : "old");
          EXPECT_EQ(testsupport::ReadHostText(victim), "outside");
          EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);   // nothing created there
          const bool stays = folderHeld || c.standing == FOLDER;
          EXPECT_EQ(std::filesystem::symlink_status(temp).type(),
                    stays ? standing : std::filesystem::file_type::not_found);
          if (stays && c.standing == STALE_FILE) {
            EXPECT_EQ(testsupport::ReadHostText(temp), "left by a stopped save");
          }
          if (stays && c.standing == LINK_OUT) {
            EXPECT_EQ(std::filesystem::read_symlink(temp), victim);
          }
          // Its own temporary file never stays.
          EXPECT_EQ(testsupport::TemporaryNamesLeft(target).size(), stays ? 1u : 0u);
        }
      }
    }
  }
  // With every numbered name taken by a folder no temporary file can be
  // made: the replacement fails and the old file stays.
  std::filesystem::remove_all(root + "/file");
  Write("file/data.dat", "old");
  testsupport::BlockTemporaryNames(target, platform::TEMPORARY_NAMES);
  EXPECT_FALSE(platform::ReplaceGameFile("file\\data.dat", fresh.data(), fresh.size()));
  EXPECT_FALSE(platform::CanCreateTemporaryFor("file\\data.dat"));
  EXPECT_EQ(testsupport::ReadHostText(target), "old");
  EXPECT_EQ(testsupport::TemporaryNamesLeft(target).size(), static_cast<size_t>(platform::TEMPORARY_NAMES));
}

// Only a plain file is read: a pipe (which a blocking open waits on until a
// writer comes), a folder, a link to a pipe and a link to a device are
// refused at once by every read (the plain streams, fopen_s's read modes,
// the open test), and a save over one that is not a folder replaces it with
// a file, never writing through it.
TEST_F(FilesTest, OnlyAPlainFileIsReadAndTheRestIsReplacedUnopened) {
  const std::string outside = testsupport::MakeTempDir("outside");
  ASSERT_EQ(mkfifo((outside + "/pipe").c_str(), 0666), 0);
  const std::string target = root + "/file/data.dat";
  for (const auto& c : testsupport::NOT_A_FILE_CASES) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root + "/file");
    std::filesystem::create_directory(root + "/file");
    ASSERT_TRUE(testsupport::PutNotAFile(c.kind, target, outside + "/pipe"));
    EXPECT_EQ(OpenPlainFile("file\\data.dat", 0, 1, 0), nullptr);
    EXPECT_EQ(ReadThroughActive("file\\data.dat"), "<fails>");
    const bool folder = c.kind == testsupport::NotAFile::FOLDER;
    const int error = folder ? EISDIR : EINVAL;
    for (const char* mode : {"rb", "r+b"}) {
      FILE* stream = nullptr;
      EXPECT_EQ(fopen_s(&stream, "file\\data.dat", mode), error) << mode;
      EXPECT_EQ(stream, nullptr) << mode;
    }
    EXPECT_EQ(platform::GameFileOpenError("file\\data.dat", false), error);
    EXPECT_EQ(platform::GameFileOpenError("file\\data.dat", true), error);

    const bool replaceable = !folder;
    EXPECT_EQ(platform::ReplaceGameFile("file\\data.dat", "new", 3), replaceable);
    EXPECT_EQ(std::filesystem::symlink_status(target).type(),
              replaceable ? std::filesystem::file_type::regular : std::filesystem::file_type::directory);
    if (replaceable) {
      EXPECT_EQ(testsupport::ReadHostText(target), "new");
    }
    EXPECT_EQ(std::filesystem::status(outside + "/pipe").type(), std::filesystem::file_type::fifo);
  }

  // A plain file opens for reading as it stands.
  Write("file/exact.dat", "four");
  FILE* stream = nullptr;
  ASSERT_EQ(fopen_s(&stream, "FILE\\EXACT.DAT", "rb"), 0);
  char buffer[5] = {};
  EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, stream), 4u);
  std::fclose(stream);
  EXPECT_EQ(std::string(buffer), "four");
  EXPECT_EQ(fopen_s(&stream, "file\\absent.dat", "rb"), ENOENT);
}

TEST_F(FilesTest, IncompleteTablesAreRefused) {
  FileStreamFunctions partial = MemoryStreams::TABLE;
  partial.idle = nullptr;
  EXPECT_EQ(SelectFileStreamFunctions(&partial), -1);
  EXPECT_EQ(platform::ActiveFileStreams().open, platform::PlainFileStreams().open);
}

int releaseCalls = 0;
void CountRelease() { ++releaseCalls; }

TEST_F(FilesTest, RegisteredArchiveSetIsWhatNullSelects) {
  releaseCalls = 0;
  ReleaseUnusedArchives();   // nothing registered: harmless
  EXPECT_EQ(releaseCalls, 0);

  platform::RegisterArchiveFileStreams(&MemoryStreams::TABLE, CountRelease);
  EXPECT_EQ(platform::ActiveFileStreams().open, platform::PlainFileStreams().open);
  ASSERT_EQ(SelectFileStreamFunctions(nullptr), 0);
  EXPECT_EQ(platform::ActiveFileStreams().open, MemoryStreams::TABLE.open);
  ReleaseUnusedArchives();
  EXPECT_EQ(releaseCalls, 1);

  platform::RegisterArchiveFileStreams(nullptr, nullptr);
  ASSERT_EQ(SelectFileStreamFunctions(nullptr), 0);
  EXPECT_EQ(platform::ActiveFileStreams().open, platform::PlainFileStreams().open);
}

std::set<std::string> List(const char* pattern) {
  std::set<std::string> names;
  FileFindInfo info{};
  PlainFind* find = FindFirstPlainFile(pattern, &info);
  if (!find) return names;
  do {
    names.insert(info.name);
  } while (FindNextPlainFile(find, &info) == 0);
  EXPECT_EQ(FindClosePlainFile(find), 0);
  return names;
}

TEST_F(FilesTest, ListingsMatchWildcardsWithoutRegardToCase) {
  Write("list/A.BMP", "12345");
  Write("list/b.bmp", "");
  Write("list/c.wav", "");
  Write("list/abxbc.txt", "");
  Write("list/sub/inner.bmp", "");
  using Names = std::set<std::string>;
  struct Case {
    const char* pattern;
    Names names;
  } cases[] = {
      {"list\\*.bmp", {"A.BMP", "b.bmp"}},
      {"LIST/?.WAV", {"c.wav"}},
      {"C:\\List\\a*bc.txt", {"abxbc.txt"}},   // the asterisk must give back the first "b"
      {"list\\**c.*", {"c.wav", "abxbc.txt"}},
      {"list\\*", {".", "..", "A.BMP", "b.bmp", "c.wav", "abxbc.txt", "sub"}},
      {"list\\*.xyz", {}},
      {"nowhere\\*", {}},
      {"D:\\list\\*", {}},
      {"\\*", {".", "list"}},                   // the root has no parent to list
  };
  for (const Case& c : cases) EXPECT_EQ(List(c.pattern), c.names) << c.pattern;

  FileFindInfo info{};
  PlainFind* find = FindFirstPlainFile("list\\a.bmp", &info);
  ASSERT_NE(find, nullptr);
  EXPECT_STREQ(info.name, "A.BMP");
  EXPECT_EQ(info.isDirectory, 0);
  EXPECT_EQ(info.size, 5u);
  EXPECT_GE(info.lastWrite[0], 2000);
  EXPECT_GE(info.creation[1], 1);
  EXPECT_EQ(FindNextPlainFile(find, &info), -1);
  FindClosePlainFile(find);

  const FileStreamFunctions& fs = platform::PlainFileStreams();
  FileFindHandle handle = fs.findFirst("list\\sub*", &info);
  ASSERT_NE(handle, FILE_FIND_FAILED);
  EXPECT_EQ(info.isDirectory, 1);
  EXPECT_EQ(fs.findClose(handle), 0);
  EXPECT_EQ(fs.findFirst("list\\*.xyz", &info), FILE_FIND_FAILED);
}

TEST(AllocatorTest, TheNthAllocationFailsOnce) {
  platform::FailNthAllocation(2);
  void* first = platform::AllocMemory(16);
  void* second = platform::AllocMemory(16);
  void* third = platform::AllocMemory(16);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  platform::FreeMemory(first);
  platform::FreeMemory(third);

  platform::FailNthAllocation(1);
  platform::FailNthAllocation(0);   // off again
  void* p = platform::AllocMemory(0);
  EXPECT_NE(p, nullptr);
  platform::FreeMemory(p);
}

TEST(CharacterSetTest, DoubleByteLeadsPerCodePage) {
  struct Case {
    int codePage;
    unsigned char byte;
    bool lead;
  } cases[] = {
      {932, 0x80, false}, {932, 0x81, true}, {932, 0x9F, true}, {932, 0xA0, false}, {932, 0xDF, false},
      {932, 0xE0, true},  {932, 0xFC, true}, {932, 0xFD, false}, {936, 0x81, true}, {949, 0xFE, true},
      {950, 0xFF, false}, {950, 0x80, false}, {1252, 0x81, false}, {0, 0xE0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::IsDoubleByteLead(c.byte, c.codePage), c.lead) << c.codePage << " " << int(c.byte);
  }
}

}  // namespace
