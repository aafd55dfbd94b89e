/*
 * Lists directory entries that match a "*" and "?" pattern, either from an archive's directory
 * block or, when the path does not route into an archive, through the platform's plain-file
 * finder. ArchiveFindFirst chooses the source and owns a record that holds an archive listing
 * state or a plain find. For an archive, FindFirstArchiveEntry splits the pattern into a directory
 * and a name and upper-cases both. It then walks to that directory without moving the context's
 * own current directory. FindNextArchiveEntry scans numbered positions: "." first, then ".."
 * outside the root, then the directory's entries. state->next holds the position to try, and
 * callers add one after each entry returned.
 */
#include "archive/archive_listing.h"

#include <cstring>

#include "archive/archive_routing.h"

namespace {

bool IsLead(const ArchiveContext* context, char c) {
  return IsArchiveLeadByte(context->charSet, static_cast<uint8_t>(c));
}

// Upper-cases only single-byte letters. Both bytes of a two-byte character are stepped over, so a
// trail byte inside 'a'..'z' keeps its value. A lead byte followed by the terminator is treated as
// one byte.
void UpperInPlace(char* s, const ArchiveContext* context) {
  for (int i = 0; s[i];) {
    if (IsLead(context, s[i]) && s[i + 1]) {
      i += 2;
      continue;
    }
    if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
    ++i;
  }
}

// A FILETIME (100 ns steps since 1601, UTC) as local year..second.
void FileTimeToLocal(ArchiveFileTime ft, int out[6]) {
  uint64_t ticks = (static_cast<uint64_t>(ft.high) << 32) | ft.low;
  // ticks / 10^7 gives seconds since 1601. 11644473600 is the number of seconds from 1601 to 1970,
  // so the difference is seconds since 1970.
  platform::ToLocalDateTime(static_cast<int64_t>(ticks / 10000000u) - 11644473600LL, out);
}

// Truncates to size - 1 bytes and always terminates, so size must be at least 1.
void CopyBounded(char* out, size_t size, const char* text) {
  size_t n = std::strlen(text);
  if (n > size - 1) n = size - 1;
  std::memcpy(out, text, n);
  out[n] = '\0';
}

void FreeFindState(ArchiveFindState* state) {
  if (state) platform::FreeMemory(state);
}

}  // namespace

// Only separators outside two-byte characters count. For example, "DATA\\*.PNG" gives the
// directory "DATA" and the name "*.PNG". Without any separator, the directory is empty and the
// whole path is the name.
int SplitArchivePath(const char* path, const ArchiveContext* context, char* outName, char* outDirectory) {
  int last = -1;
  for (int i = 0; path[i];) {
    if (IsLead(context, path[i]) && path[i + 1]) {
      i += 2;
      continue;
    }
    if (path[i] == '\\' || path[i] == '/' || path[i] == ':') last = i;
    ++i;
  }
  size_t length = std::strlen(path);
  size_t directoryLength = last < 0 ? 0 : static_cast<size_t>(last);
  size_t nameStart = last < 0 ? 0 : static_cast<size_t>(last) + 1;
  // Each part must fit in ARCHIVE_PATTERN_SIZE bytes including its terminator, which is 255
  // characters at most.
  if (directoryLength > ARCHIVE_PATTERN_SIZE - 1 || length - nameStart > ARCHIVE_PATTERN_SIZE - 1) return -1;
  std::memcpy(outDirectory, path, directoryLength);
  outDirectory[directoryLength] = '\0';
  std::memcpy(outName, path + nameStart, length - nameStart + 1);
  return 0;
}

// Returns 0 on a match and -1 otherwise. Bytes are compared exactly, so callers pass upper-cased
// names and patterns. A two-byte character in the pattern must equal the name's two bytes.
int MatchArchiveWildcard(const char* name, const char* pattern, const ArchiveContext* context) {
  for (;;) {
    if (*pattern == '\0') return *name == '\0' ? 0 : -1;
    if (IsLead(context, *pattern) && pattern[1]) {
      if (name[0] != pattern[0] || name[1] != pattern[1]) return -1;
      name += 2;
      pattern += 2;
      continue;
    }
    if (*pattern == '?') {
      if (*name == '\0') return -1;
      ++name;
      ++pattern;
      continue;
    }
    if (*pattern == '*') {
      while (*pattern == '*') ++pattern;
      // One or more trailing asterisks match any remainder, including an empty one.
      if (*pattern == '\0') return 0;
      // Only the first occurrence of the byte after the asterisks is tried.
      const char* at = std::strchr(name, *pattern);
      if (!at) return -1;
      name = at + 1;
      ++pattern;
      continue;
    }
    if (*name != *pattern) return -1;
    ++name;
    ++pattern;
  }
}

int FindNextArchiveEntry(ArchiveFindState* state, FileFindInfo* info) {
  ArchiveContext* context = state->context;
  // The root lists only "." before its entries; other directories list "." and "..". base is the
  // number of such positions.
  bool root = state->directory == context->directoryTable;
  int base = root ? 1 : 2;
  uint32_t count = 0;
  const uint8_t* entries = GetArchiveDirectoryEntries(context, state->directory, &count);
  // When the directory's entries fall outside the block, only the dot entries are listed.
  if (!entries) count = 0;
  int64_t positions = base + static_cast<int64_t>(count);
  int step = ArchiveFileEntrySize(context->header.version);

  for (int64_t position = state->next; position < positions; ++position) {
    char upper[ARCHIVE_MAX_NAME_BYTES + 1];
    const uint8_t* entry = nullptr;
    const char* written = nullptr;
    if (position == 0) {
      std::strcpy(upper, ".");
    } else if (position == 1 && !root) {
      std::strcpy(upper, "..");
    } else {
      entry = entries + static_cast<size_t>(position - base) * step;
      const uint8_t* name;
      uint16_t words;
      // An entry whose name record lies outside the block, or has no terminated written name, is
      // skipped.
      if (!GetArchiveEntryName(context, entry, &name, &words, nullptr, &written)) continue;
      // The stored upper-case name is zero-padded to whole four-byte words. The first padding byte
      // ends it as a string, so matching uses the upper-case form while info receives the written
      // name.
      size_t n = 4u * words;
      if (n > ARCHIVE_MAX_NAME_BYTES) n = ARCHIVE_MAX_NAME_BYTES;
      std::memcpy(upper, name, n);
      upper[n] = '\0';
    }
    if (MatchArchiveWildcard(upper, state->pattern, context) != 0) continue;

    // Records the position that was returned; the caller moves past it.
    state->next = static_cast<int>(position);
    std::memset(info, 0, sizeof *info);
    if (!entry) {
      CopyBounded(info->name, sizeof info->name, upper);
      info->isDirectory = 1;
      return 0;
    }
    ArchiveFileEntry e = LoadArchiveFileEntry(entry, context->header.version);
    CopyBounded(info->name, sizeof info->name, written);
    info->isDirectory = (e.attributes & ARCHIVE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
    info->size = e.size;
    FileTimeToLocal(e.creationTime, info->creation);
    FileTimeToLocal(e.lastWriteTime, info->lastWrite);
    return 0;
  }
  // Once exhausted, next is clamped past the end so that later calls keep failing.
  state->next = static_cast<int>(positions > INT32_MAX ? INT32_MAX : positions);
  return -1;
}

ArchiveFindState* FindFirstArchiveEntry(ArchiveContext* context, const char* patternPath, FileFindInfo* info) {
  if (!context || !context->directoryBlock || !patternPath) return nullptr;
  auto* state = static_cast<ArchiveFindState*>(platform::AllocMemory(sizeof(ArchiveFindState)));
  if (!state) return nullptr;
  std::memset(state, 0, sizeof *state);
  state->context = context;

  char directory[ARCHIVE_PATTERN_SIZE];
  if (SplitArchivePath(patternPath, context, state->pattern, directory) != 0) {
    FreeFindState(state);
    return nullptr;
  }
  UpperInPlace(state->pattern, context);
  UpperInPlace(directory, context);

  // The walk moves context->currentDirectory, so it is saved and restored on both paths. The
  // listing keeps its own directory pointer.
  uint8_t* remembered = context->currentDirectory;
  if (directory[0] && ChangeArchiveDirectory(context, directory, 0, nullptr) != 0) {
    context->currentDirectory = remembered;
    FreeFindState(state);
    return nullptr;
  }
  state->directory = context->currentDirectory;
  context->currentDirectory = remembered;
  state->next = 0;
  if (FindNextArchiveEntry(state, info) != 0) {
    FreeFindState(state);
    return nullptr;
  }
  // Positions the state just after the first returned entry.
  state->next += 1;
  return state;
}

// ---- the find operations of the file-stream table --------------------------------------

FileFindHandle ArchiveFindFirst(const char* pattern, FileFindInfo* info) {
  // The length check mirrors ARCHIVE_PATTERN_SIZE. Every failure frees what was allocated and
  // returns FILE_FIND_FAILED.
  if (!pattern || !info || std::strlen(pattern) > ARCHIVE_PATTERN_SIZE - 1) return FILE_FIND_FAILED;
  auto* record = static_cast<ArchiveFindRecord*>(platform::AllocMemory(sizeof(ArchiveFindRecord)));
  if (!record) return FILE_FIND_FAILED;
  std::memset(record, 0, sizeof *record);

  int slot = -1;
  char inner[ARCHIVE_PATH_SIZE];
  char full[ARCHIVE_PATH_SIZE];
  if (MakeFullArchivePath(pattern, full) != 0) {
    platform::FreeMemory(record);
    return FILE_FIND_FAILED;
  }
  // When routing succeeds, the archive slot stays referenced until ArchiveFindClose, or it is
  // released right away when nothing is listed.
  if (FindArchiveForPath(pattern, &slot, nullptr, inner) == 0) {
    record->inArchive = 1;
    record->archiveSlot = slot;
    record->state = FindFirstArchiveEntry(&archiveSlots[slot]->context, inner, info);
    if (!record->state) {
      ReleaseArchiveReference(slot);
      platform::FreeMemory(record);
      return FILE_FIND_FAILED;
    }
  } else {
    record->inArchive = 0;
    record->plainFind = FindFirstPlainFile(pattern, info);
    if (!record->plainFind) {
      platform::FreeMemory(record);
      return FILE_FIND_FAILED;
    }
  }
  return reinterpret_cast<FileFindHandle>(record);
}

int ArchiveFindNext(FileFindHandle find, FileFindInfo* info) {
  // Zero and FILE_FIND_FAILED are never valid records.
  if (find == 0 || find == FILE_FIND_FAILED || !info) return -1;
  auto* record = reinterpret_cast<ArchiveFindRecord*>(find);
  if (!record->inArchive) return FindNextPlainFile(record->plainFind, info);
  if (FindNextArchiveEntry(record->state, info) != 0) return -1;
  // Mirrors FindFirstArchiveEntry: next moves past the entry just returned.
  record->state->next += 1;
  return 0;
}

int ArchiveFindClose(FileFindHandle find) {
  // Closing a failed or null handle is a no-op that reports success.
  if (find == 0 || find == FILE_FIND_FAILED) return 0;
  auto* record = reinterpret_cast<ArchiveFindRecord*>(find);
  if (record->inArchive) {
    FreeFindState(record->state);
    ReleaseArchiveReference(record->archiveSlot);
  } else {
    FindClosePlainFile(record->plainFind);
  }
  platform::FreeMemory(record);
  return 0;
}
