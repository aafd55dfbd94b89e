// Path routing: which archive serves a path, the handles and the settings.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/internal.h"
#include "routing_fixture.h"

using namespace archivetest;

namespace {

class ArchiveRouting : public RoutingFixture {};

TEST_F(ArchiveRouting, MakesFullUpperCasePathsFromTheCurrentDirectory) {
  char full[ARCHIVE_PATH_SIZE];
  struct Case {
    const char* path;
    const char* full;
  };
  const Case cases[] = {
      {"gr\\a.bmp", "C:\\GR\\A.BMP"},       {"gr/sub//./a.bmp", "C:\\GR\\SUB\\A.BMP"},
      {"\\gr\\x", "C:\\GR\\X"},             {"c:/Gr/x", "C:\\GR\\X"},
      {"d:x", "D:\\X"},                     {"gr\\..\\..\\..\\back", "C:\\BACK"},
      {"gr\\..", "C:"},                     {"\\\\srv\\share\\f", "\\\\SRV\\SHARE\\F"},
      {"", "C:"},                           {nullptr, "C:\\"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(MakeFullArchivePath(c.path, full), 0) << (c.path ? c.path : "(null)");
    EXPECT_STREQ(full, c.full) << (c.path ? c.path : "(null)");
  }
  testsupport::WriteHostFile(root + "/Gr/keep", {});
  ASSERT_EQ(platform::SetCurrentGameDir("gr"), 0);
  ASSERT_EQ(MakeFullArchivePath("a.bmp", full), 0);
  EXPECT_STREQ(full, "C:\\GR\\A.BMP");
  ASSERT_EQ(MakeFullArchivePath("..\\back\\b.bmp", full), 0);
  EXPECT_STREQ(full, "C:\\BACK\\B.BMP");
  std::string tooLong(300, 'x');
  EXPECT_EQ(MakeFullArchivePath(tooLong.c_str(), full), -1);
}

TEST_F(ArchiveRouting, TheFolderArchiveServesItsFilesAndOnlyThem) {
  WriteArchive("gr.dat", Folder("", {File("a.bmp", Bytes("archived")), Folder("Sub", {File("b.bmp", Bytes("deep"))})}));
  WritePlain("gr/a.bmp", "plain");
  WritePlain("gr/only_plain.bmp", "plain only");
  WritePlain("sddata/x.wav", "plain sound");

  EXPECT_EQ(ReadAll("gr\\a.bmp"), "archived");  // the archive wins over the plain file
  EXPECT_EQ(ReadAll("GR/A.BMP"), "archived");
  EXPECT_EQ(ReadAll("c:\\gr\\sub\\B.bmp"), "deep");
  EXPECT_EQ(ReadAll("sddata\\..\\gr\\.\\a.bmp"), "archived");
  // Missing from the archive that covers its folder: not read as a plain file.
  EXPECT_EQ(ReadAll("gr\\only_plain.bmp"), "<open failed>");
  EXPECT_EQ(ReadAll("gr\\a.bmp\\extra"), "<open failed>");
  // No archive covers sddata: the plain file.
  EXPECT_EQ(ReadAll("sddata\\x.wav"), "plain sound");

  // Relative to a current directory inside the archive's folder.
  ASSERT_EQ(streams->setCurrentDir("gr"), 0);
  char current[256];
  ASSERT_EQ(streams->getCurrentDir(current), 0);
  EXPECT_STREQ(current, "C:\\gr");
  EXPECT_EQ(ReadAll("sub\\b.bmp"), "deep");
  EXPECT_EQ(ReadAll("..\\sddata\\x.wav"), "plain sound");
}

TEST_F(ArchiveRouting, OuterFoldersWinAndUnreadableArchivesArePassedOver) {
  WriteArchive("outer.dat", Folder("", {Folder("inner", {File("f.txt", Bytes("from outer"))})}));
  WriteArchive("outer/inner.dat", Folder("", {File("f.txt", Bytes("from inner"))}));
  ArchiveWriteOptions otherKey;
  otherKey.keyString = "otherkey";
  WriteArchive("locked.dat", Folder("", {File("f.txt", Bytes("locked"))}), otherKey);
  WritePlain("locked/f.txt", "plain beside a locked archive");
  testsupport::WriteHostFile(root + "/broken.dat", RandomBytes(100, 1));
  WritePlain("broken/f.txt", "plain beside a broken archive");

  EXPECT_EQ(ReadAll("outer\\inner\\f.txt"), "from outer");
  EXPECT_EQ(ReadAll("locked\\f.txt"), "plain beside a locked archive");
  EXPECT_EQ(ReadAll("broken\\f.txt"), "plain beside a broken archive");
  // With the right key the same folder is served by its archive.
  CloseArchiveLayer();
  SetDXArchiveKeyString("otherkey");
  EXPECT_EQ(ReadAll("locked\\f.txt"), "locked");
}

TEST_F(ArchiveRouting, SettingsFollowTheirRules) {
  SetDXArchiveExtension("");
  EXPECT_EQ(archiveExtensionLength, 0);
  SetDXArchiveExtension(std::string(64, 'x').c_str());
  EXPECT_EQ(archiveExtensionLength, 0);
  SetDXArchiveExtension(std::string(63, 'x').c_str());
  EXPECT_EQ(archiveExtensionLength, 63);

  SetDXArchiveKeyString("abcdefghijklmnopqrst");
  EXPECT_EQ(archiveKeySet, 1);
  EXPECT_STREQ(archiveKeyString, "abcdefghijkl");
  SetDXArchiveKeyString("");
  EXPECT_EQ(archiveKeySet, 0);

  // Without an extension the archives are named after their folder + ".DXA".
  ArchiveWriteOptions noKey;
  noKey.keyMode = ARCHIVE_KEY_NONE;
  WriteArchive("back.DXA", Folder("", {File("b.bmp", Bytes("dxa"))}), noKey);
  WriteArchive("back.dat", Folder("", {File("b.bmp", Bytes("dat"))}), noKey);
  SetDXArchiveKeyString(nullptr);
  SetDXArchiveExtension(nullptr);
  EXPECT_EQ(ReadAll("back\\b.bmp"), "dxa");
  CloseArchiveLayer();
  SetDXArchiveExtension("dat");
  EXPECT_EQ(ReadAll("back\\b.bmp"), "dat");
}

TEST_F(ArchiveRouting, HandlesSupportEveryOperationInAndOutOfArchives) {
  WriteArchive("gr.dat", Folder("", {File("ten.bin", Bytes("0123456789"))}));
  WritePlain("plain/ten.bin", "0123456789");
  for (const char* path : {"gr\\ten.bin", "plain\\ten.bin"}) {
    for (int async : {0, 1}) {
      FileStreamHandle h = streams->open(path, 0, 1, async);
      ASSERT_NE(h, 0u) << path;
      EXPECT_EQ(h & 0xF0000000u, 0xF0000000u);
      char buf[16] = {};
      ASSERT_EQ(streams->seek(h, 0, 0), 0);
      // Three elements of 4 bytes with 10 left: all 10 copied, 2 reported.
      EXPECT_EQ(streams->read(buf, 4, 3, h), 2) << path;
      EXPECT_EQ(std::string(buf, 10), "0123456789");
      EXPECT_EQ(streams->tell(h), 10);
      EXPECT_EQ(streams->read(buf, 0, 3, h), 0);
      EXPECT_EQ(streams->read(buf, 1, 1, h), 0);
      EXPECT_EQ(streams->eof(h), -1);
      EXPECT_EQ(streams->seek(h, -3, 2), 0);
      // The byte count saturates (the plain layer's huge reads are its own affair).
      int64_t rest = streams->read(buf, 1, path[0] == 'g' ? SIZE_MAX : 16, h);
      EXPECT_EQ(rest, 3);
      EXPECT_EQ(streams->idle(h), 1);
      EXPECT_EQ(streams->close(h), 0);
      // A closed handle and forged ones are refused.
      for (FileStreamHandle bad : {h, FileStreamHandle{0}, FileStreamHandle{5}, FileStreamHandle{0xF0000000u | 600},
                                   FileStreamHandle{0x10000000u | (h & 0xFFF)}}) {
        EXPECT_EQ(streams->close(bad), -1);
        EXPECT_EQ(streams->read(buf, 1, 1, bad), -1);
        EXPECT_EQ(streams->tell(bad), -1);
        EXPECT_EQ(streams->seek(bad, 0, 0), -1);
        EXPECT_EQ(streams->eof(bad), -1);
        EXPECT_EQ(streams->idle(bad), -1);
      }
    }
  }
  std::string tooLong = "gr\\" + std::string(300, 'x');
  EXPECT_EQ(streams->open(tooLong.c_str(), 0, 1, 0), 0u);
  EXPECT_EQ(streams->open(nullptr, 0, 1, 0), 0u);
}

TEST_F(ArchiveRouting, OpenFilesAreLimitedAndArchivesStayUntilReleased) {
  WriteArchive("gr.dat", Folder("", {File("a.bmp", Bytes("a"))}));
  std::vector<FileStreamHandle> handles;
  for (int i = 0; i < OPEN_FILE_SLOT_COUNT; ++i) {
    FileStreamHandle h = streams->open("gr\\a.bmp", 0, 1, 0);
    ASSERT_NE(h, 0u) << i;
    handles.push_back(h);
  }
  EXPECT_EQ(streams->open("gr\\a.bmp", 0, 1, 0), 0u);  // the 513th
  EXPECT_EQ(archiveSlots[0]->referenceCount, OPEN_FILE_SLOT_COUNT);
  ASSERT_EQ(streams->close(handles[100]), 0);
  handles[100] = streams->open("gr\\a.bmp", 0, 1, 0);
  EXPECT_EQ(handles[100], 0xF0000000u | 100);  // the freed slot is taken again
  for (FileStreamHandle h : handles) streams->close(h);

  // The archive outlives its last file until the unused ones are released.
  EXPECT_EQ(archiveSlotCount, 1);
  EXPECT_EQ(archiveSlots[0]->referenceCount, 0);
  ReleaseUnusedArchives();
  EXPECT_EQ(archiveSlotCount, 0);
  EXPECT_EQ(archiveSlots[0], nullptr);
  EXPECT_EQ(ReadAll("gr\\a.bmp"), "a");  // opens again (the cache hint is stale)
}

// The loaders' whole-file reads take a compressed file's content where the
// reader decoded it (the file stays open meanwhile); a stored file is read
// into the read buffer; a second compressed file held at the same time has
// a buffer of its own.
TEST_F(ArchiveRouting, WholeFilesOfArchivedFilesAreUsedWhereTheyLie) {
  const std::vector<uint8_t> big = RepetitiveBytes(5000, 1), other = RepetitiveBytes(7000, 2);
  WriteArchive("gr.dat", Folder("", {File("big.bmp", big), File("small.txt", Bytes("0123456789")),
                                     File("other.bmp", other)}));
  auto content = [](const platform::WholeFile& f) { return std::vector<uint8_t>(f.bytes, f.bytes + f.size); };
  {
    platform::WholeFile a("gr\\big.bmp");
    ASSERT_NE(a.bytes, nullptr);
    EXPECT_EQ(content(a), big);
    EXPECT_EQ(openFileCount, 1);
    platform::WholeFile b("gr\\small.txt");
    ASSERT_NE(b.bytes, nullptr);
    EXPECT_EQ(content(b), Bytes("0123456789"));
    EXPECT_EQ(openFileCount, 1);   // read whole and closed
    platform::WholeFile c("gr\\other.bmp");
    ASSERT_NE(c.bytes, nullptr);
    EXPECT_EQ(content(c), other);
    EXPECT_EQ(content(a), big);
    EXPECT_EQ(openFileCount, 2);
  }
  EXPECT_EQ(openFileCount, 0);
  platform::WholeFile again("GR\\BIG.BMP");
  EXPECT_EQ(content(again), big);
}

TEST_F(ArchiveRouting, FailedAllocationsLeaveNothingBehind) {
  WriteArchive("gr.dat", Folder("", {File("a.bmp", RepetitiveBytes(3000, 2))}));
  for (int n = 1; n <= 4; ++n) {
    platform::FailNthAllocation(n);
    FileStreamHandle h = streams->open("gr\\a.bmp", 0, 1, 0);
    platform::FailNthAllocation(0);
    if (h) streams->close(h);
    EXPECT_EQ(openFileCount, 0) << n;
    EXPECT_EQ(openFileSlots[0], nullptr) << n;
    for (int s = 0; s < ARCHIVE_SLOT_COUNT; ++s)
      if (archiveSlots[s]) {
        EXPECT_EQ(archiveSlots[s]->referenceCount, 0) << n;
      }
  }
  EXPECT_EQ(ReadAll("gr\\a.bmp").size(), 3000u);
}

}  // namespace
