// The reader: opening from a file and from memory, lookups, entry streams and
// damaged archives.

#include <gtest/gtest.h>

#include <cstring>

#include "archive/archive_reader.h"
#include "archive_fixtures.h"
#include "platform/files.h"
#include "support/test_support.h"

using namespace archivetest;

namespace {

// How a test opens its archive.
enum Road { ROAD_MEMORY, ROAD_FILE, ROAD_FILE_ASYNC };

// Every test gets a fresh temporary game root, and the context is initialised here and closed in
// TearDown, so a test may end with its archive still open.
class ArchiveReader : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::MakeTempDir("archive-reader");
    // The file road writes root/a.dat and opens it as "C:\\A.DAT", so that name must resolve under
    // the root set here.
    platform::SetGameRoot(root.c_str());
    InitArchiveContext(&context);
  }
  void TearDown() override {
    CloseArchive(&context);
    platform::SetGameRoot(nullptr);
  }

  // Opens `image` by the road; memory roads keep the image in `held`.
  int Open(const std::vector<uint8_t>& image, Road road, const char* key = defaultArchiveKeyString) {
    // Closing first lets one test call Open again and again on the same context, as the key and
    // damage loops do.
    CloseArchive(&context);
    if (road == ROAD_MEMORY) {
      // The context reads from the caller's buffer (GetArchiveMemoryImage hands back that
      // pointer), so the image is copied into `held` to outlive this call; the old archive was
      // closed above before `held` is replaced.
      held = image;
      return OpenArchiveFromMemory(&context, held.data(), static_cast<int64_t>(held.size()), key);
    }
    testsupport::WriteHostFile(root + "/a.dat", image);
    // ROAD_FILE and ROAD_FILE_ASYNC open the archive the same way; they differ only in the async
    // flag later passed to OpenArchiveEntryStream.
    return OpenArchiveFromFile(&context, "C:\\A.DAT", key);
  }

  std::string root;
  ArchiveContext context;
  // The bytes the memory road reads from; only meaningful while the context is open on them.
  std::vector<uint8_t> held;
};

// A lookup ignores letter case, takes either separator, and treats a leading separator as the
// root; a path that names a directory, runs through a file, or ends in a separator yields null.
TEST_F(ArchiveReader, LooksUpFilesInAnyLetterCaseAndTellsDirectoriesApart) {
  ASSERT_EQ(Open(BuildImage(SampleTree()), ROAD_MEMORY), 0);
  struct Case {
    const char* path;
    const char* expected;  // the written name of the entry found, or null
  };
  const Case cases[] = {
      {"readme.txt", "Readme.TXT"},
      {"README.TXT", "Readme.TXT"},
      {"sprites\\hero.BMP", "Hero.bmp"},
      {"SPRITES/DEEP/boss.bmp", "Boss.bmp"},
      {"\\Sprites\\Enemy.bmp", "Enemy.BMP"},
      {"Sprites", nullptr},                    // a directory is not a file
      {"Sprites\\", nullptr},
      {"Sprites\\Deep", nullptr},
      {"Sprites\\Hero.bmp\\extra", nullptr},   // a file is not a folder
      {"Readme.TXT\\Hero.bmp", nullptr},
      {"Missing.bmp", nullptr},
      {"Sprites\\Missing.bmp", nullptr},
      {"Nope\\Hero.bmp", nullptr},
      {"Empty\\anything", nullptr},
  };
  for (const Case& c : cases) {
    // The last out-parameter of GetArchiveEntryName gives the name as stored, so "README.TXT" must
    // come back as "Readme.TXT".
    const uint8_t* entry = FindArchiveEntryByPath(c.path, &context);
    const char* written = nullptr;
    if (entry) {
      ASSERT_TRUE(GetArchiveEntryName(&context, entry, nullptr, nullptr, nullptr, &written));
    }
    if (c.expected)
      EXPECT_STREQ(written, c.expected) << c.path;
    else
      EXPECT_EQ(entry, nullptr) << c.path;
    // The lookup walks from the current directory and must leave it there, whether it found the
    // entry or not.
    EXPECT_EQ(context.currentDirectory, context.directoryTable) << "lookup moved the directory: " << c.path;
  }
  // A component over 1023 bytes is refused, not overrun.
  std::string longName(3000, 'A');
  // 3000 bytes is far past the 1023-byte component limit; both the lookup and the directory change
  // must refuse it.
  EXPECT_EQ(FindArchiveEntryByPath(longName.c_str(), &context), nullptr);
  EXPECT_EQ(ChangeArchiveDirectory(&context, (longName + "\\x").c_str(), 1, nullptr), -1);
}

// The third argument picks what a failed change does: with 1 the directory is put back, with 0 it
// stays at the last directory reached, as the two "DEEP\\NOPE" calls show.
TEST_F(ArchiveReader, ChangesDirectoryWithParentsAndRestores) {
  ASSERT_EQ(Open(BuildImage(SampleTree()), ROAD_MEMORY), 0);
  uint8_t* top = context.directoryTable;
  EXPECT_EQ(ChangeArchiveDirectory(&context, "..", 1, nullptr), -1);  // at the root
  EXPECT_EQ(context.currentDirectory, top);

  ASSERT_EQ(ChangeArchiveDirectory(&context, "sprites\\", 1, nullptr), 0);  // trailing separator
  uint8_t* sprites = context.currentDirectory;
  EXPECT_NE(sprites, top);
  EXPECT_NE(FindArchiveEntryByPath("hero.bmp", &context), nullptr);  // relative to the current one
  EXPECT_EQ(ChangeArchiveDirectory(&context, "DEEP\\NOPE", 1, nullptr), -1);
  EXPECT_EQ(context.currentDirectory, sprites);  // restored
  EXPECT_EQ(ChangeArchiveDirectory(&context, "DEEP\\NOPE", 0, nullptr), -1);
  EXPECT_NE(context.currentDirectory, sprites);  // left in DEEP
  ASSERT_EQ(ChangeArchiveDirectory(&context, "..", 1, nullptr), 0);
  EXPECT_EQ(context.currentDirectory, sprites);
  ASSERT_EQ(ChangeArchiveDirectory(&context, "..", 1, nullptr), 0);
  EXPECT_EQ(context.currentDirectory, top);
  ASSERT_EQ(ChangeArchiveDirectory(&context, "Sprites\\Deep", 1, nullptr), 0);
  // A lone separator goes straight back to the root, here from two levels down.
  ASSERT_EQ(ChangeArchiveDirectory(&context, "\\", 1, nullptr), 0);
  EXPECT_EQ(context.currentDirectory, top);
}

// Five versions times three roads gives fifteen runs of each stream test.
class ArchiveStreams : public ArchiveReader, public ::testing::WithParamInterface<std::tuple<int, Road>> {};

TEST_P(ArchiveStreams, ReadSeekAndEndFollowTheEntry) {
  auto [version, road] = GetParam();
  ArchiveWriteOptions options;
  options.version = version;
  // The bytes SampleTree is expected to hold in BIG.BIN; the read at offset 4 is checked against
  // them.
  std::vector<uint8_t> big = RepetitiveBytes(5000, 1);
  ASSERT_EQ(Open(BuildImage(SampleTree(), options), road), 0);
  int async = road == ROAD_FILE_ASYNC ? 1 : 0;

  ArchiveEntryStream s;
  ASSERT_EQ(OpenArchiveEntryStream(&s, &context, "BIG.BIN", async), 0);
  // Only versions 2 and up give the stream a decoded buffer.
  EXPECT_EQ(s.decoded != nullptr, version >= 2);  // compressed from version 2
  uint8_t buf[16];
  ASSERT_EQ(SeekArchiveEntryStream(&s, 4, 0), 0);
  ASSERT_EQ(ReadArchiveEntryStream(&s, buf, 10), 10);
  EXPECT_EQ(0, std::memcmp(buf, big.data() + 4, 10));
  // After a read the load reports complete (1) on every road, the async one included.
  EXPECT_EQ(CompleteArchiveEntryLoad(&s), 1);
  // Seek to 4, then read 10: the position is 4 + 10 = 14.
  EXPECT_EQ(TellArchiveEntryStream(&s), 14);
  CloseArchiveEntryStream(&s);

  ASSERT_EQ(OpenArchiveEntryStream(&s, &context, "readme.txt", async), 0);
  struct Seek {
    int64_t offset;
    int origin;
    int64_t position;
  };
  // readme.txt holds 10 bytes, so seeks clamp to 0..10: -5 from the start gives 0, 15 gives 10, 3
  // then +2 from the current gives 5, -100 from 5 gives 0, -4 from the end gives 6 and +5 from the
  // end gives 10.
  const Seek seeks[] = {{-5, 0, 0}, {15, 0, 10}, {3, 0, 3}, {2, 1, 5}, {-100, 1, 0}, {-4, 2, 6}, {5, 2, 10}};
  for (const Seek& k : seeks) {
    ASSERT_EQ(SeekArchiveEntryStream(&s, k.offset, k.origin), 0);
    EXPECT_EQ(TellArchiveEntryStream(&s), k.position) << k.offset << " " << k.origin;
  }
  // The last bytes: the end shows only after a read finds nothing.
  SeekArchiveEntryStream(&s, 6, 0);
  // From 6 only 4 of the 16 asked for remain, and reading to the end does not yet set the end
  // flag.
  ASSERT_EQ(ReadArchiveEntryStream(&s, buf, 16), 4);
  EXPECT_EQ(0, std::memcmp(buf, "6789", 4));
  EXPECT_EQ(ArchiveEntryStreamEof(&s), 0);
  EXPECT_EQ(ReadArchiveEntryStream(&s, buf, 16), 0);
  // Only a read that returns nothing sets the flag (-1); the seek after it clears it again.
  EXPECT_EQ(ArchiveEntryStreamEof(&s), -1);
  SeekArchiveEntryStream(&s, 0, 0);
  EXPECT_EQ(ArchiveEntryStreamEof(&s), 0);
  CloseArchiveEntryStream(&s);

  // A directory cannot be opened as a stream.
  EXPECT_EQ(OpenArchiveEntryStream(&s, &context, "Sprites", async), -1);
  int64_t position = 0, size = 0;
  ASSERT_EQ(GetArchiveEntryLocation(&context, "Sprites\\Deep\\Boss.bmp", &position, &size), 0);
  EXPECT_EQ(size, 4);
  // Only a lower bound on the data's position is checked: 28 for version 4, 24 for the others.
  EXPECT_GE(position, version == 4 ? 28 : 24);
}

INSTANTIATE_TEST_SUITE_P(VersionsAndRoads, ArchiveStreams,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4),
                                            ::testing::Values(ROAD_MEMORY, ROAD_FILE, ROAD_FILE_ASYNC)));

// The open works on the caller's buffer; the test checks its bytes match the built image after the
// archive is closed and after each refused open.
TEST_F(ArchiveReader, MemoryImagesAreGivenBackAsTheyWere) {
  const std::vector<uint8_t> image = BuildImage(SampleTree());
  std::vector<uint8_t> copy = image;
  ASSERT_EQ(OpenArchiveFromMemory(&context, copy.data(), static_cast<int64_t>(copy.size()), defaultArchiveKeyString), 0);
  EXPECT_EQ(GetArchiveMemoryImage(&context), copy.data());
  // A second open on a context that is already open fails, whatever the key.
  EXPECT_EQ(OpenArchiveFromMemory(&context, copy.data(), static_cast<int64_t>(copy.size()), nullptr), -1);  // open
  CloseArchive(&context);
  EXPECT_EQ(copy, image);

  // Refused images: a version above 4, tables outside the image, a cut header.
  uint8_t key[ARCHIVE_KEY_SIZE];
  DeriveArchiveKey(defaultArchiveKeyString, key);
  // XorArchiveKey is applied twice with the same offset and key, which cancels out: the value is
  // written into the unkeyed form and then keyed again, so only the chosen field changes.
  auto patch = [&](size_t at, uint32_t value, int bytes) {
    std::vector<uint8_t> v = image;
    XorArchiveKey(static_cast<int64_t>(v.size()), v.data(), 0, key);
    if (bytes == 2)
      StoreArchiveU16(v.data() + at, static_cast<uint16_t>(value));
    else
      StoreArchiveU32(v.data() + at, value);
    XorArchiveKey(static_cast<int64_t>(v.size()), v.data(), 0, key);
    return v;
  };
  std::vector<std::vector<uint8_t>> refused = {
      patch(2, 5, 2),                  // version
      patch(4, 0x7FFFFFFF, 4),         // directory block size
      patch(12, 0xFFFFFFF0u, 4),       // directory block position
      patch(20, 0xFFFFFFF0u, 4),       // directory table offset
      std::vector<uint8_t>(image.begin(), image.begin() + 20),
  };
  for (size_t i = 0; i < refused.size(); ++i) {
    std::vector<uint8_t> v = refused[i];
    EXPECT_EQ(OpenArchiveFromMemory(&context, v.data(), static_cast<int64_t>(v.size()), defaultArchiveKeyString), -1)
        << i;
    // The check runs on a copy, so it shows a refused open leaves the caller's buffer as it was.
    EXPECT_EQ(v, refused[i]) << "image not given back: " << i;
    testsupport::WriteHostFile(root + "/bad.dat", refused[i]);
    // The same damaged images go through the file road, opened by a relative name under the root.
    EXPECT_EQ(OpenArchiveFromFile(&context, "bad.dat", defaultArchiveKeyString), -1) << i;
  }
}

// A keyed archive opens only with its own string; an unkeyed one opens with null or "" but not
// with a key; a fallback one opens under any key or none.
TEST_F(ArchiveReader, KeysDecideWhichArchivesOpen) {
  ArchiveWriteOptions keyed;
  keyed.keyString = "lanterns";
  ArchiveWriteOptions none;
  none.keyMode = ARCHIVE_KEY_NONE;
  ArchiveWriteOptions fallback;
  fallback.keyMode = ARCHIVE_KEY_FALLBACK;
  struct Case {
    const ArchiveWriteOptions* packed;
    const char* openedWith;
    int result;
  };
  const Case cases[] = {
      {&keyed, "lanterns", 0},  {&keyed, "lanternz", -1}, {&keyed, nullptr, -1},
      {&none, nullptr, 0},      {&none, "", 0},           {&none, "lanterns", -1},
      {&fallback, "anything", 0}, {&fallback, nullptr, 0},
  };
  for (const Case& c : cases) {
    for (Road road : {ROAD_MEMORY, ROAD_FILE}) {
      EXPECT_EQ(Open(BuildImage(SampleTree(), *c.packed), road, c.openedWith), c.result)
          << (c.openedWith ? c.openedWith : "(null)") << " road " << road;
      if (c.result == 0) {
        // A successful open must also give a working lookup, not just a return of 0.
        EXPECT_NE(FindArchiveEntryByPath("Sprites\\Hero.bmp", &context), nullptr);
      }
    }
  }
}

// Every entry of an open context read to its end, with its bytes.
std::vector<std::vector<uint8_t>> ReadEverything(ArchiveContext* context) {
  const char* paths[] = {"Readme.TXT", "Big.bin", "Sprites\\Hero.bmp", "Sprites\\Enemy.BMP", "Sprites\\Deep\\Boss.bmp"};
  std::vector<std::vector<uint8_t>> contents;
  for (const char* path : paths) {
    ArchiveEntryStream s;
    std::vector<uint8_t> bytes;
    if (OpenArchiveEntryStream(&s, context, path, 0) == 0) {
      uint8_t buf[700];
      for (int64_t n; (n = ReadArchiveEntryStream(&s, buf, sizeof buf)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
      // Never more bytes than the size the stream reports.
      EXPECT_LE(bytes.size(), s.size);
      CloseArchiveEntryStream(&s);
    }
    contents.push_back(bytes);
  }
  return contents;
}

TEST_F(ArchiveReader, DamagedArchivesNeverCrashAndCutOnesFailOrReadRight) {
  for (int version : {1, 4}) {
    ArchiveWriteOptions options;
    options.version = version;
    const std::vector<uint8_t> image = BuildImage(SampleTree(), options);
    ASSERT_EQ(Open(image, ROAD_MEMORY), 0);
    const auto expected = ReadEverything(&context);

    // Cut anywhere: the archive fails to open, or every file it serves is right.
    for (size_t length = 0; length < image.size(); length += 7) {
      // Lengths step by 7 (0, 7, 14, ...) up to the whole image, both roads at each length.
      std::vector<uint8_t> cut(image.begin(), image.begin() + static_cast<long>(length));
      for (Road road : {ROAD_MEMORY, ROAD_FILE}) {
        // Failing to open is allowed; a cut archive that does open must serve every file it can
        // read exactly as the whole one does.
        if (Open(cut, road) != 0) continue;
        auto got = ReadEverything(&context);
        for (size_t i = 0; i < got.size(); ++i)
          if (!got[i].empty()) {
            EXPECT_EQ(got[i], expected[i]) << "cut at " << length;
          }
      }
    }
    // A flipped bit anywhere (header, offsets, names, LZ codes, data): the
    // sanitizers watch every read. Both roads share the parsing; the file
    // road's own checks are the cut archives above.
    for (size_t at = 0; at < image.size(); ++at) {
      std::vector<uint8_t> flipped = image;
      // The bit follows the byte index: byte 10 has bit 2 flipped (mask 0x04), byte 15 bit 7.
      flipped[at] ^= static_cast<uint8_t>(1u << (at % 8));
      // Only the memory road, and the contents are not compared; what matters is that opening and
      // reading finish.
      if (Open(flipped, ROAD_MEMORY) == 0) ReadEverything(&context);
    }
  }
}

TEST_F(ArchiveReader, FailedAllocationsFailTheOpen) {
  testsupport::WriteHostFile(root + "/a.dat", BuildImage(SampleTree()));
  platform::FailNthAllocation(1);
  // With the first allocation failing the open fails, and sourceFile is left null, so no file
  // stays open behind it.
  EXPECT_EQ(OpenArchiveFromFile(&context, "a.dat", defaultArchiveKeyString), -1);
  platform::FailNthAllocation(0);
  EXPECT_EQ(context.sourceFile, nullptr);

  ASSERT_EQ(OpenArchiveFromFile(&context, "a.dat", defaultArchiveKeyString), 0);
  // The first stream borrows the reader's shared buffers and allocates
  // nothing; a second one open beside it allocates its own decoded buffer
  // (the block read from the file is only held during a synchronous open, so
  // the shared one is free again by then).
  ArchiveEntryStream first;
  platform::FailNthAllocation(1);
  ASSERT_EQ(OpenArchiveEntryStream(&first, &context, "Big.bin", 0), 0);
  platform::FailNthAllocation(0);
  ArchiveEntryStream s;
  platform::FailNthAllocation(1);  // the decoded buffer
  EXPECT_EQ(OpenArchiveEntryStream(&s, &context, "Big.bin", 0), -1);
  platform::FailNthAllocation(0);
  // With allocations working again the same second open succeeds beside the first.
  ASSERT_EQ(OpenArchiveEntryStream(&s, &context, "Big.bin", 0), 0);
  CloseArchiveEntryStream(&s);
  CloseArchiveEntryStream(&first);
}

}  // namespace
