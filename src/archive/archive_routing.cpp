/*
 * Routes file-stream operations either to a file inside an archive or to a plain file.
 * MakeFullArchivePath first makes a path absolute and upper-cased. FindArchive then checks each
 * folder prefix, from the outermost inward, to see whether the prefix plus "." and the archive
 * extension opens as an archive, and it caches the last hit so later paths under the same prefix
 * skip the search. Opened archives sit in reference-counted archiveSlots shared by every file read
 * from them; each open file takes an openFileSlots entry whose handle is the slot index ORed with
 * ARCHIVE_FILE_HANDLE_TAG. InitArchiveLayer registers the operation table, and CloseArchiveLayer
 * closes every file and archive.
 */
#include "archive/archive_routing.h"

#include <cstring>

// An empty extension with archiveExtensionLength 0 makes FindArchive use its default extension.
char archiveExtension[64];
int archiveExtensionLength;
int archiveKeySet;
// Up to 12 key characters plus a NUL; archiveKeySet decides whether OpenCachedArchive passes this
// string or null.
char archiveKeyString[13];

ArchiveSlot* archiveSlots[ARCHIVE_SLOT_COUNT];
int archiveSlotCount;
OpenFileSlot* openFileSlots[OPEN_FILE_SLOT_COUNT];
int openFileCount;

// The archive path found by the last successful search, the length of the folder prefix of the
// full path it stands for, and its slot; a prefix length of 0 means nothing is cached.
char cachedArchivePath[ARCHIVE_PATH_SIZE];
int cachedPrefixLength;
int cachedArchiveSlot;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Callers also check that the next byte is not NUL before stepping two, so a lead byte at the end
// of a string is treated as a single byte.
bool IsPathLead(char c) { return platform::IsDoubleByteLead(static_cast<unsigned char>(c), ARCHIVE_PATH_CODE_PAGE); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Appends `n` bytes to a bounded path; false when it would not fit.
bool Append(char* out, int* length, const char* text, int n) {
  // Keeps room for the NUL; on failure nothing is written.
  if (*length + n > ARCHIVE_PATH_SIZE - 1) return false;
  std::memcpy(out + *length, text, static_cast<size_t>(n));
  *length += n;
  out[*length] = '\0';
  return true;
}

// Index of the last real separator of a path (two-byte characters stepped
// over whole), or -1.
int LastSeparator(const char* s) {
  int last = -1;
  for (int i = 0; s[i];) {
    // Stepping over the trail byte keeps a trail byte equal to '\' or '/' from being taken as a
    // separator.
    if (IsPathLead(s[i]) && s[i + 1]) {
      i += 2;
      continue;
    }
    if (IsSeparator(s[i])) last = i;
    ++i;
  }
  return last;
}

OpenFileSlot* GetOpenFileSlot(FileStreamHandle handle) {
  // The top four bits must equal the tag and the low 28 bits give the slot, e.g. tag|3 is slot 3;
  // an index past the table or a freed slot gives null.
  if ((handle & ~static_cast<uintptr_t>(0x0FFFFFFF)) != ARCHIVE_FILE_HANDLE_TAG) return nullptr;
  uintptr_t slot = handle & 0x0FFFFFFF;
  if (slot >= static_cast<uintptr_t>(OPEN_FILE_SLOT_COUNT)) return nullptr;
  return openFileSlots[slot];
}

// As FindArchiveForPath; -2 when the path or an archive name does not fit.
int FindArchive(const char* path, int* outSlot, char* outArchivePath, char* outInnerPath) {
  char full[ARCHIVE_PATH_SIZE];
  if (MakeFullArchivePath(path, full) != 0) return -2;
  int slot = -1;
  const char* inner = nullptr;

  // Requiring a separator right after the prefix keeps a cached "C:\DATA" from matching
  // "C:\DATABASE\X"; on a hit the hint makes OpenCachedArchive reuse the slot and add a reference.
  if (cachedPrefixLength != 0 && std::strncmp(full, cachedArchivePath, static_cast<size_t>(cachedPrefixLength)) == 0 &&
      IsSeparator(full[cachedPrefixLength])) {
    slot = OpenCachedArchive(cachedArchiveSlot, cachedArchivePath);
    if (slot < 0) return -1;
    inner = full + cachedPrefixLength + 1;
  } else {
    // From the outermost folder inward; the file's own name is never tried.
    const char* extension = archiveExtensionLength ? archiveExtension : "DXA";
    int i = 0;
    // A path that starts with two backslashes is scanned from index 2.
    if (full[0] == '\\' && full[1] == '\\') i = 2;
    for (;;) {
      int j = i;
      while (full[j] && !IsSeparator(full[j])) j += IsPathLead(full[j]) && full[j + 1] ? 2 : 1;
      // Example with the default extension: "C:\DATA\IMG\A.PNG" tries "C:.DXA", "C:\DATA.DXA" and
      // "C:\DATA\IMG.DXA", then returns -1 when the scan reaches "A.PNG", which has no separator
      // after it; an empty component also ends the search.
      if (full[j] == '\0' || j == i) return -1;
      char name[ARCHIVE_PATH_SIZE];
      int length = 0;
      if (!Append(name, &length, full, j) || !Append(name, &length, ".", 1) ||
          !Append(name, &length, extension, static_cast<int>(std::strlen(extension))))
        return -1;
      // Any successful open adds a reference that the caller must release with
      // ReleaseArchiveReference.
      slot = OpenCachedArchive(-1, name);
      if (slot >= 0) {
        std::memcpy(cachedArchivePath, name, static_cast<size_t>(length) + 1);
        cachedPrefixLength = j;
        cachedArchiveSlot = slot;
        inner = full + j + 1;
        break;
      }
      i = j + 1;
    }
  }
  if (outSlot) *outSlot = slot;
  // In both branches cachedArchivePath now holds the path of the archive that was found.
  if (outArchivePath) std::memcpy(outArchivePath, cachedArchivePath, ARCHIVE_PATH_SIZE);
  // The inner path is everything after the archive folder's separator, e.g. "IMG\A.PNG" for
  // "C:\DATA\IMG\A.PNG" found in "C:\DATA.DXA".
  if (outInnerPath) std::memcpy(outInnerPath, inner, std::strlen(inner) + 1);
  return 0;
}

// Does not touch openFileCount; only ArchiveStreamClose lowers it, for slots that were counted.
void FreeOpenFileSlot(int slot) {
  platform::FreeMemory(openFileSlots[slot]);
  openFileSlots[slot] = nullptr;
}

}  // namespace

// ---- settings ---------------------------------------------------------------------

int SetDXArchiveExtension(const char* extension) {
  size_t length = extension ? std::strlen(extension) : 0;
  // Null, empty or a string longer than 63 bytes clears the setting; the call returns 0 in every
  // case.
  if (length == 0 || length > sizeof archiveExtension - 1) {
    archiveExtension[0] = '\0';
    archiveExtensionLength = 0;
    return 0;
  }
  std::memcpy(archiveExtension, extension, length + 1);
  archiveExtensionLength = static_cast<int>(length);
  return 0;
}

int SetDXArchiveKeyString(const char* keyString) {
  if (!keyString) {
    archiveKeySet = 0;
    archiveKeyString[0] = '\0';
    return 0;
  }
  // An empty string counts as no key string (it would otherwise be taken as
  // a key of no characters).
  size_t length = std::strlen(keyString);
  if (length == 0) {
    archiveKeySet = 0;
    archiveKeyString[0] = '\0';
    return 0;
  }
  // Longer strings keep only their first 12 bytes.
  if (length > 12) length = 12;
  std::memcpy(archiveKeyString, keyString, length);
  archiveKeyString[length] = '\0';
  archiveKeySet = 1;
  return 0;
}

// ---- paths ----------------------------------------------------------------------------

int MakeFullArchivePath(const char* path, char* outFullPath) {
  char current[261] = {};
  // If the current directory cannot be read, an empty one is used; only single-byte letters are
  // upper-cased.
  if (platform::GetCurrentGameDir(current, sizeof current) != 0) current[0] = '\0';
  current[260] = '\0';
  for (int i = 0; current[i];) {
    if (IsPathLead(current[i]) && current[i + 1]) {
      i += 2;
      continue;
    }
    current[i] = Upper(current[i]);
    ++i;
  }

  char* full = outFullPath;
  int length = 0;
  full[0] = '\0';
  // A null path gives the current directory alone.
  if (!path) return Append(full, &length, current, static_cast<int>(std::strlen(current))) ? 0 : -1;

  const char* p = path;
  // Two equal leading separators start a network path: the single "\" here plus the "\" the loop
  // adds before the first component gives "\\SERVER".
  if (IsSeparator(p[0]) && p[1] == p[0]) {
    Append(full, &length, "\\", 1);
    p += 2;
  } else if (IsSeparator(p[0])) {
    // A single leading separator is rooted at the first two characters of the current directory
    // (its drive, e.g. "C:" from "C:\GAME"), or at all of it when that is shorter.
    if (!Append(full, &length, current, current[0] && current[1] ? 2 : static_cast<int>(std::strlen(current))))
      return -1;
    p += 1;
  } else if (p[0] && p[1] == ':') {
    // The drive letter is upper-cased and one separator after the colon is skipped, so "d:foo" and
    // "d:\foo" both give "D:\FOO".
    char drive[2] = {Upper(p[0]), ':'};
    Append(full, &length, drive, 2);
    p += 2;
    if (IsSeparator(p[0])) ++p;
  } else {
    int n = static_cast<int>(std::strlen(current));
    // Drops a trailing separator so the loop's "\" is not doubled. Example: current "C:\GAME" and
    // path "data/./x/../a.png" give "C:\GAME\DATA\A.PNG".
    if (n > 0 && IsSeparator(current[n - 1])) --n;
    if (!Append(full, &length, current, n)) return -1;
  }

  // Component by component: "." is skipped, ".." drops the last component
  // (a drive's root stays), anything else is appended upper-cased.
  while (*p) {
    char component[ARCHIVE_PATH_SIZE];
    int n = 0;
    while (*p && !IsSeparator(*p)) {
      int step = IsPathLead(*p) && p[1] ? 2 : 1;
      if (n + step > ARCHIVE_PATH_SIZE - 1) return -1;
      component[n] = step == 2 ? p[0] : Upper(p[0]);
      if (step == 2) component[n + 1] = p[1];
      n += step;
      p += step;
    }
    component[n] = '\0';
    if (*p) ++p;
    if (n == 0 || std::strcmp(component, ".") == 0) continue;
    if (std::strcmp(component, "..") == 0) {
      int cut = LastSeparator(full);
      // Only cuts at a separator past index 0, and not at index 1 of a network path, so "C:" and
      // the network root stay when ".." would climb above them.
      if (cut > 0 && !(cut == 1 && full[0] == '\\')) {
        length = cut;
        full[length] = '\0';
      }
      continue;
    }
    if (!Append(full, &length, "\\", 1) || !Append(full, &length, component, n)) return -1;
  }
  return 0;
}

// ---- archive slots -----------------------------------------------------------------------

int OpenCachedArchive(int hintSlot, const char* archivePath) {
  // The hint is used only when that slot holds the same path.
  if (hintSlot >= 0 && hintSlot < ARCHIVE_SLOT_COUNT && archiveSlots[hintSlot] &&
      std::strcmp(archiveSlots[hintSlot]->path, archivePath) == 0) {
    ++archiveSlots[hintSlot]->referenceCount;
    return hintSlot;
  }
  int lastUsed = -1, noted = -1, freeSeen = -1;
  for (int i = 0; i < ARCHIVE_SLOT_COUNT; ++i) {
    if (!archiveSlots[i]) {
      freeSeen = i;
      continue;
    }
    if (std::strcmp(archiveSlots[i]->path, archivePath) == 0) {
      ++archiveSlots[i]->referenceCount;
      return i;
    }
    lastUsed = i;
    // After the scan, noted is the last free slot seen before the last used slot, or -1.
    noted = freeSeen;  // the last free slot met before this used one
  }
  if (archiveSlotCount >= ARCHIVE_SLOT_COUNT) {
    // With the table full, archives with no references are closed first to make room.
    ReleaseUnusedArchiveSlots();
    if (archiveSlotCount >= ARCHIVE_SLOT_COUNT) return -1;
  }
  (void)lastUsed;
  // Uses the noted free slot, or else the first free slot.
  int slot = noted >= 0 && !archiveSlots[noted] ? noted : -1;
  for (int i = 0; slot < 0 && i < ARCHIVE_SLOT_COUNT; ++i)
    if (!archiveSlots[i]) slot = i;
  if (slot < 0 || std::strlen(archivePath) >= ARCHIVE_PATH_SIZE) return -1;

  ArchiveContext context;
  InitArchiveContext(&context);
  // The context is opened in a local variable and copied into the slot record only after it opens
  // and the record is allocated.
  if (OpenArchiveFromFile(&context, archivePath, archiveKeySet ? archiveKeyString : nullptr) != 0) return -1;
  auto* record = static_cast<ArchiveSlot*>(platform::AllocMemory(sizeof(ArchiveSlot)));
  if (!record) {
    CloseArchive(&context);
    return -1;
  }
  std::memset(record, 0, sizeof *record);
  // The new archive starts with one reference, owned by the caller.
  record->referenceCount = 1;
  record->context = context;
  std::strcpy(record->path, archivePath);
  archiveSlots[slot] = record;
  ++archiveSlotCount;
  return slot;
}

void ReleaseUnusedArchiveSlots() {
  for (int i = 0; i < ARCHIVE_SLOT_COUNT; ++i) {
    ArchiveSlot* record = archiveSlots[i];
    // Archives that still have references are kept open.
    if (!record || record->referenceCount > 0) continue;
    CloseArchive(&record->context);
    platform::FreeMemory(record);
    archiveSlots[i] = nullptr;
    --archiveSlotCount;
  }
}

void ReleaseArchiveReference(int slot) {
  if (slot < 0 || slot >= ARCHIVE_SLOT_COUNT || !archiveSlots[slot]) return;
  // The count never goes below zero, and an archive at zero stays open until
  // ReleaseUnusedArchiveSlots closes it.
  if (archiveSlots[slot]->referenceCount > 0) --archiveSlots[slot]->referenceCount;
}

int FindArchiveForPath(const char* path, int* outSlot, char* outArchivePath, char* outInnerPath) {
  return FindArchive(path, outSlot, outArchivePath, outInnerPath) == 0 ? 0 : -1;
}

// ---- the file-stream operations ----------------------------------------------------------

FileStreamHandle ArchiveStreamOpen(const char* path, int useCacheFlag, int /*blockReadFlag*/, int asyncFlag) {
  // A handle of 0 means failure.
  if (!path || std::strlen(path) > ARCHIVE_PATH_SIZE - 1) return 0;
  if (openFileCount >= OPEN_FILE_SLOT_COUNT) {
    platform::WriteLog("同時に開けるファイルの数が限界を超えました\n");
    return 0;
  }
  int slot = 0;
  while (slot < OPEN_FILE_SLOT_COUNT && openFileSlots[slot]) ++slot;
  if (slot == OPEN_FILE_SLOT_COUNT) return 0;
  auto* record = static_cast<OpenFileSlot*>(platform::AllocMemory(sizeof(OpenFileSlot)));
  if (!record) {
    platform::WriteLog("ファイルの情報を格納するメモリの確保に失敗しました\n");
    return 0;
  }
  std::memset(record, 0, sizeof *record);
  // The slot is claimed before the search, and every failure path below frees it.
  openFileSlots[slot] = record;

  int archive = -1;
  char inner[ARCHIVE_PATH_SIZE];
  int found = FindArchive(path, &archive, nullptr, inner);
  // A path that is too long is not tried as a plain file; -1, meaning no archive was found, falls
  // through to the plain-file branch.
  if (found == -2) {
    FreeOpenFileSlot(slot);
    return 0;
  }
  if (found == 0) {
    record->inArchive = 1;
    record->archiveSlot = archive;
    if (OpenArchiveEntryStream(&record->stream, &archiveSlots[archive]->context, inner, asyncFlag) != 0) {
      // A file missing from the archive that covers its folder is not looked
      // for as a plain file.
      ReleaseArchiveReference(archive);
      FreeOpenFileSlot(slot);
      return 0;
    }
  } else {
    record->inArchive = 0;
    // The plain file is opened with the caller's path as given, not the full path.
    record->plainFile = OpenPlainFile(path, useCacheFlag, 1, asyncFlag);
    if (!record->plainFile) {
      FreeOpenFileSlot(slot);
      return 0;
    }
  }
  ++openFileCount;
  return static_cast<FileStreamHandle>(slot) | ARCHIVE_FILE_HANDLE_TAG;
}

int ArchiveStreamClose(FileStreamHandle handle) {
  OpenFileSlot* record = GetOpenFileSlot(handle);
  if (!record) return -1;
  if (record->inArchive) {
    // Releasing the reference only lowers the count, so the archive context stays valid while the
    // stream is closed.
    ReleaseArchiveReference(record->archiveSlot);
    CloseArchiveEntryStream(&record->stream);
  } else {
    ClosePlainFile(record->plainFile);
  }
  FreeOpenFileSlot(static_cast<int>(handle & 0x0FFFFFFF));
  --openFileCount;
  return 0;
}

int64_t ArchiveStreamTell(FileStreamHandle handle) {
  OpenFileSlot* record = GetOpenFileSlot(handle);
  if (!record) return -1;
  return record->inArchive ? TellArchiveEntryStream(&record->stream) : TellPlainFile(record->plainFile);
}

int ArchiveStreamSeek(FileStreamHandle handle, int64_t offset, int origin) {
  OpenFileSlot* record = GetOpenFileSlot(handle);
  if (!record) return -1;
  return record->inArchive ? SeekArchiveEntryStream(&record->stream, offset, origin)
                           : SeekPlainFile(record->plainFile, offset, origin);
}

int64_t ArchiveStreamRead(void* buffer, size_t elementSize, size_t count, FileStreamHandle handle) {
  OpenFileSlot* record = GetOpenFileSlot(handle);
  if (!record || !buffer) return -1;
  if (!record->inArchive) return ReadPlainFile(buffer, elementSize, count, record->plainFile);
  // A zero element size or count returns 0 without reading and keeps the later division away from
  // zero.
  if (elementSize == 0 || count == 0) return 0;
  size_t bytes;
  // A byte count that overflows or exceeds INT64_MAX is clamped to INT64_MAX; the result is whole
  // elements, e.g. 10 bytes read with elementSize 4 returns 2.
  if (__builtin_mul_overflow(elementSize, count, &bytes) || bytes > static_cast<size_t>(INT64_MAX))
    bytes = static_cast<size_t>(INT64_MAX);
  int64_t got = ReadArchiveEntryStream(&record->stream, buffer, static_cast<int64_t>(bytes));
  if (got < 0) return -1;
  return got / static_cast<int64_t>(elementSize);
}

int ArchiveStreamEof(FileStreamHandle handle) {
  OpenFileSlot* record = GetOpenFileSlot(handle);
  if (!record) return -1;
  return record->inArchive ? ArchiveEntryStreamEof(&record->stream) : EofPlainFile(record->plainFile);
}

int ArchiveStreamIdle(FileStreamHandle handle) {
  OpenFileSlot* record = GetOpenFileSlot(handle);
  if (!record) return -1;
  // For an archive file this finishes a pending asynchronous load of the entry.
  return record->inArchive ? CompleteArchiveEntryLoad(&record->stream) : IsPlainFileIdle(record->plainFile);
}

const uint8_t* ArchiveStreamContent(FileStreamHandle handle, size_t* size) {
  OpenFileSlot* record = GetOpenFileSlot(handle);
  // Only files inside an archive can hand out their content.
  if (!record || !record->inArchive || !size) return nullptr;
  return GetArchiveEntryContent(&record->stream, size);
}

int ArchiveSetCurrentDir(const char* path) { return platform::SetCurrentGameDir(path); }

int ArchiveGetCurrentDir(char* buffer) { return platform::GetCurrentGameDir(buffer, ARCHIVE_PATH_SIZE); }

// ---- the table -------------------------------------------------------------------------

const FileStreamFunctions& ArchiveFileStreams() {
  // Aggregate initialization fills the fields in declaration order, so this order must match
  // FileStreamFunctions.
  static const FileStreamFunctions table = {
      ArchiveStreamOpen,    ArchiveStreamClose,   ArchiveStreamTell, ArchiveStreamSeek,
      ArchiveStreamRead,    ArchiveStreamEof,     ArchiveStreamIdle, ArchiveSetCurrentDir,
      ArchiveGetCurrentDir, ArchiveFindFirst,     ArchiveFindNext,   ArchiveFindClose,
  };
  return table;
}

void InitArchiveLayer() {
  platform::RegisterArchiveFileStreams(&ArchiveFileStreams(), ReleaseUnusedArchiveSlots, ArchiveStreamContent);
}

void CloseArchiveLayer() {
  for (int i = 0; i < OPEN_FILE_SLOT_COUNT; ++i)
    if (openFileSlots[i]) ArchiveStreamClose(static_cast<FileStreamHandle>(i) | ARCHIVE_FILE_HANDLE_TAG);
  for (int i = 0; i < ARCHIVE_SLOT_COUNT; ++i)
    if (archiveSlots[i]) archiveSlots[i]->referenceCount = 0;
  ReleaseUnusedArchiveSlots();
  // Clears the search cache so no later path reuses a closed slot.
  cachedArchivePath[0] = '\0';
  cachedPrefixLength = 0;
  cachedArchiveSlot = 0;
}
