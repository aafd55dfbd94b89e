// A game folder in a temporary directory with the archive-aware table active.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_routing.h"
#include "archive_fixtures.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace archivetest {

// Sets up a temporary game root with the archive extension "dat" and the default key string,
// starts the archive layer and keeps a pointer to the stream table that
// SelectFileStreamFunctions(nullptr) leaves active. Tests write archive images or plain files into
// that root and read them back through the table with ReadAll. TearDown checks that openFileCount
// is zero, then closes the layer and clears each setting.
class RoutingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::MakeTempDir("archive-routing");
    platform::SetGameRoot(root.c_str());
    SetDXArchiveExtension("dat");
    SetDXArchiveKeyString(defaultArchiveKeyString);
    InitArchiveLayer();
    SelectFileStreamFunctions(nullptr);
    // Read only after the table is selected, so the pointer is the table that ReadAll goes
    // through.
    streams = &platform::ActiveFileStreams();
  }
  void TearDown() override {
    EXPECT_EQ(openFileCount, 0) << "a test left files open";
    CloseArchiveLayer();
    SetDXArchiveExtension(nullptr);
    SetDXArchiveKeyString(nullptr);
    platform::SetGameRoot(nullptr);
  }

  void WriteArchive(const std::string& hostName, const ArchiveWriteNode& tree, const ArchiveWriteOptions& options = {}) {
    testsupport::WriteHostFile(root + "/" + hostName, BuildImage(tree, options));
  }
  void WritePlain(const std::string& hostName, const std::string& text) {
    testsupport::WriteHostFile(root + "/" + hostName, Bytes(text));
  }

  // The whole file through the active table, or "<open failed>".
  std::string ReadAll(const char* path) {
    FileStreamHandle h = streams->open(path, 0, 1, 0);
    if (!h) return "<open failed>";
    std::string text;
    char buf[64];
    // Reads up to 64 bytes per call until read returns 0 or less; a 130-byte file takes reads of
    // 64, 64 and 2, then one that returns 0.
    for (int64_t n; (n = streams->read(buf, 1, sizeof buf, h)) > 0;) text.append(buf, static_cast<size_t>(n));
    streams->close(h);
    return text;
  }

  std::string root;
  const FileStreamFunctions* streams = nullptr;
};

}  // namespace archivetest
