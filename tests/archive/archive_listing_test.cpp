// Directory listings through the find operations, and the wildcard rule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "archive/archive_listing.h"
#include "routing_fixture.h"

using namespace archivetest;

namespace {

class ArchiveListing : public RoutingFixture {
 protected:
  void SetUp() override {
    RoutingFixture::SetUp();
    WriteArchive("gr.dat", SampleTree());
  }

  // Every name the listing reports, or {"<failed>"}.
  std::vector<std::string> List(const char* pattern) {
    FileFindInfo info;
    FileFindHandle find = streams->findFirst(pattern, &info);
    if (find == FILE_FIND_FAILED) return {"<failed>"};
    std::vector<std::string> names;
    do names.push_back(info.name);
    while (streams->findNext(find, &info) == 0);
    EXPECT_EQ(streams->findClose(find), 0);
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(ArchiveListing, ListsDotsThenEntriesInTableOrderWithTheirWrittenCase) {
  struct Case {
    const char* pattern;
    Names names;
  };
  const Case cases[] = {
      {"gr\\*", {".", "Readme.TXT", "Big.bin", "Sprites", "Empty"}},  // the root has no ".."
      {"gr\\sprites\\*", {".", "..", "Hero.bmp", "Enemy.BMP", "Deep"}},
      {"gr\\Sprites\\*.bmp", {"Hero.bmp", "Enemy.BMP"}},
      {"GR/SPRITES/DEEP/*", {".", "..", "Boss.bmp"}},
      {"gr\\empty\\*", {".", ".."}},
      {"gr\\sprites\\deep", {"Deep"}},
      {"gr\\????.bin", {}},        // no match: the first operation fails
      {"gr\\???.bin", {"Big.bin"}},
      {"gr\\*.txt", {"Readme.TXT"}},    // only the first entry matches
      {"gr\\e*", {"Empty"}},            // only the last one
      {"gr\\nope\\*", {}},              // the folder does not exist
  };
  for (const Case& c : cases) {
    Names expected = c.names.empty() ? Names{"<failed>"} : c.names;
    EXPECT_EQ(List(c.pattern), expected) << c.pattern;
  }
  // A listing that failed to start keeps no reference; lookups still start at the root.
  EXPECT_EQ(ReadAll("gr\\Readme.TXT"), "0123456789");
  for (int s = 0; s < ARCHIVE_SLOT_COUNT; ++s)
    if (archiveSlots[s]) {
      EXPECT_EQ(archiveSlots[s]->referenceCount, 0);
    }
}

TEST_F(ArchiveListing, ReportsSizesKindsAndLocalTimes) {
  setenv("TZ", "UTC", 1);
  tzset();
  FileFindInfo info;
  FileFindHandle find = streams->findFirst("gr\\readme.*", &info);
  ASSERT_NE(find, FILE_FIND_FAILED);
  EXPECT_STREQ(info.name, "Readme.TXT");
  EXPECT_EQ(info.isDirectory, 0);
  EXPECT_EQ(info.size, 10u);
  // 1700000000 is 2023-11-14 22:13:20 UTC; 1600000000 is 2020-09-13 12:26:40 UTC.
  const int lastWrite[6] = {2023, 11, 14, 22, 13, 20};
  const int creation[6] = {2020, 9, 13, 12, 26, 40};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(info.lastWrite[i], lastWrite[i]) << i;
    EXPECT_EQ(info.creation[i], creation[i]) << i;
  }
  // The listing holds its archive until it is closed.
  EXPECT_EQ(archiveSlots[0]->referenceCount, 1);
  EXPECT_EQ(streams->findNext(find, &info), -1);
  streams->findClose(find);
  EXPECT_EQ(archiveSlots[0]->referenceCount, 0);

  find = streams->findFirst("gr\\sprites", &info);
  ASSERT_NE(find, FILE_FIND_FAILED);
  EXPECT_EQ(info.isDirectory, 1);
  streams->findClose(find);
  unsetenv("TZ");
  tzset();
}

TEST_F(ArchiveListing, PlainFoldersAndOverlongPatterns) {
  WritePlain("sddata/x.wav", "x");
  Names plain = List("sddata\\*.wav");
  EXPECT_EQ(plain, Names{"x.wav"});
  std::string tooLong = "gr\\" + std::string(300, '*');
  EXPECT_EQ(List(tooLong.c_str()), Names{"<failed>"});
  EXPECT_EQ(streams->findNext(FILE_FIND_FAILED, nullptr), -1);
  EXPECT_EQ(streams->findClose(FILE_FIND_FAILED), 0);
}

TEST(ArchiveWildcard, AsterisksStopAtTheFirstOccurrence) {
  ArchiveContext context;
  InitArchiveContext(&context);
  struct Case {
    const char* name;
    const char* pattern;
    int result;
  };
  const Case cases[] = {
      {"ABA.BMP", "*A.BMP", -1},  // the asterisk stops at the first A
      {"ABA.BMP", "*.BMP", 0},
      {"ABA.BMP", "A**.BMP", 0},
      {"ABA.BMP", "*", 0},
      {"ABA.BMP", "A?A.BMP", 0},
      {"ABA.BMP", "A?A.BM", -1},
      {"ABA.BM", "A?A.BMP", -1},
      {"", "", 0},
      {"", "?", -1},
      {"X", "", -1},
      {"\x83\x5C" "A", "\x83\x5C?", 0},  // a two-byte character compared whole
      {"\x83\x41" "A", "\x83\x5C?", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchArchiveWildcard(c.name, c.pattern, &context), c.result) << c.name << " ~ " << c.pattern;
}

}  // namespace
