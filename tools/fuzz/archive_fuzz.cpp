// Fuzz target: an archive as it lies on disk. Each input is opened twice:
// from memory (with the built-in key string, then with none), walking the
// directory table and reading every file; and as the archive of a folder in a
// temporary game folder, listed and read through the archive-aware file-stream
// table. Any crash, sanitizer report or image not given back is a finding.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "archive/archive_listing.h"
#include "archive/archive_routing.h"
#include "platform/files.h"

namespace {

// Caps the recursion of both walks, so an archive with deeper nesting is walked only this far
// down.
constexpr int MAX_DEPTH = 8;
// A budget shared by a whole walk and lowered once per entry, so a huge directory count still ends
// in bounded time.
constexpr int MAX_ENTRIES = 2000;

std::string gameRoot;

// Reads the entry to its end in 4096-byte pieces, then seeks from the start to half its size and
// reads 17 bytes. For a 100-byte entry, that read starts at byte 50.
void ReadStream(ArchiveEntryStream* s) {
  uint8_t buffer[4096];
  while (ReadArchiveEntryStream(s, buffer, sizeof buffer) > 0) {
  }
  SeekArchiveEntryStream(s, static_cast<int64_t>(s->size) / 2, 0);
  ReadArchiveEntryStream(s, buffer, 17);
  ArchiveEntryStreamEof(s);
}

// Walks the directory tables depth first. `visited` holds the tables already walked, so a
// sub-directory that points back to an ancestor is entered only once.
void WalkContext(ArchiveContext* context, const uint8_t* directory, const std::string& prefix, int depth,
                 std::set<const uint8_t*>& visited, int* budget) {
  if (depth > MAX_DEPTH || !visited.insert(directory).second) return;
  uint32_t count = 0;
  const uint8_t* entries = GetArchiveDirectoryEntries(context, directory, &count);
  if (!entries) return;
  // Entries are packed at a stride that depends on the header version, so entry i starts at i *
  // step.
  int step = ArchiveFileEntrySize(context->header.version);
  // The budget is lowered before it is tested, so a budget of 2000 lets through at most 1999
  // entries in the whole walk.
  for (uint32_t i = 0; i < count && --*budget > 0; ++i) {
    const uint8_t* entry = entries + static_cast<size_t>(i) * step;
    const char* written = nullptr;
    if (!GetArchiveEntryName(context, entry, nullptr, nullptr, nullptr, &written)) continue;
    std::string path = prefix + written;
    if (path.size() > 2000) continue;
    ArchiveFileEntry e = LoadArchiveFileEntry(entry, context->header.version);
    // A directory is first listed with a wildcard find, and the find state is then freed. Only
    // after that is its sub-table walked, with the path and a backslash as the new prefix.
    if (e.attributes & ARCHIVE_ATTRIBUTE_DIRECTORY) {
      FileFindInfo info;
      if (ArchiveFindState* state = FindFirstArchiveEntry(context, (path + "\\*").c_str(), &info)) {
        while (FindNextArchiveEntry(state, &info) == 0) ++state->next;
        platform::FreeMemory(state);
      }
      if (const uint8_t* sub = GetArchiveDirectory(context, e.dataOffset))
        WalkContext(context, sub, path + "\\", depth + 1, visited, budget);
      continue;
    }
    ArchiveEntryStream s;
    if (OpenArchiveEntryStream(&s, context, path.c_str(), 0) == 0) {
      ReadStream(&s);
      CloseArchiveEntryStream(&s);
    }
  }
}

// Works on a private copy of the input. After a failed open, or after close, the copy must match
// the input byte for byte, otherwise the target traps.
void FromMemory(const uint8_t* data, size_t size, const char* key) {
  std::vector<uint8_t> image(data, data + size);
  ArchiveContext context;
  InitArchiveContext(&context);
  if (OpenArchiveFromMemory(&context, image.data(), static_cast<int64_t>(image.size()), key) != 0) {
    if (size && std::memcmp(image.data(), data, size) != 0) __builtin_trap();
    return;
  }
  std::set<const uint8_t*> visited;
  int budget = MAX_ENTRIES;
  WalkContext(&context, context.directoryTable, "", 0, visited, &budget);
  // Tries ".." at the root and a three-level path lookup, cases a fuzzed archive seldom reaches by
  // itself.
  ChangeArchiveDirectory(&context, "..", 1, nullptr);
  FindArchiveEntryByPath("A\\B\\C", &context);
  CloseArchive(&context);
  if (size && std::memcmp(image.data(), data, size) != 0) __builtin_trap();  // not given back
}

// Gathers every name first and closes the find handle before any file is opened or sub-folder
// walked. That way only one find is ever open at a time.
void WalkRouting(const FileStreamFunctions& streams, const std::string& folder, int depth, int* budget) {
  if (depth > MAX_DEPTH || folder.size() > 200) return;
  FileFindInfo info;
  FileFindHandle find = streams.findFirst((folder + "\\*").c_str(), &info);
  if (find == FILE_FIND_FAILED) return;
  std::vector<std::pair<std::string, bool>> items;
  do {
    std::string name = info.name;
    if (name != "." && name != "..") items.emplace_back(name, info.isDirectory != 0);
  } while (--*budget > 0 && streams.findNext(find, &info) == 0);
  streams.findClose(find);
  for (const auto& [name, isDirectory] : items) {
    std::string path = folder + "\\" + name;
    if (isDirectory) {
      WalkRouting(streams, path, depth + 1, budget);
      continue;
    }
    // The last argument alternates between 0 and 1 with the depth.
    FileStreamHandle h = streams.open(path.c_str(), 0, 1, depth & 1);
    if (!h) continue;
    char buffer[4096];
    // Element size 3 lets a short final piece return a count that is not a whole multiple.
    while (streams.read(buffer, 3, sizeof buffer / 3, h) > 0) {
    }
    // Seeks 5 bytes before the end (origin 2) and then asks for 10, so the read runs past the end.
    streams.seek(h, -5, 2);
    streams.read(buffer, 1, 10, h);
    streams.eof(h);
    streams.idle(h);
    streams.close(h);
  }
}

// Writes the input as fz.dat in the game root. The routing table then serves the folder "fz" from
// that archive, because the extension is set to "dat" at start-up.
void ThroughRouting(const uint8_t* data, size_t size) {
  std::string path = gameRoot + "/fz.dat";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  const FileStreamFunctions& streams = ArchiveFileStreams();
  int budget = MAX_ENTRIES;
  WalkRouting(streams, "fz", 0, &budget);
  CloseArchiveLayer();  // the next input is a new archive
}

void RemoveGameRoot() {
  std::remove((gameRoot + "/fz.dat").c_str());
  rmdir(gameRoot.c_str());
}

}  // namespace

// Runs once per process. It makes the temporary game root, arranges for its removal at exit, and
// sets the extension and key string the routing layer uses.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/wivel-archive-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  gameRoot = pattern;
  std::atexit(RemoveGameRoot);
  platform::SetGameRoot(pattern);
  SetDXArchiveExtension("dat");
  SetDXArchiveKeyString(defaultArchiveKeyString);
  InitArchiveLayer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The same bytes are opened with the built-in key and then with no key, so both decoding paths
  // see every input.
  FromMemory(data, size, defaultArchiveKeyString);
  FromMemory(data, size, nullptr);
  ThroughRouting(data, size);
  return 0;
}
