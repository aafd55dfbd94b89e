// Path routing: every file the platform's loaders open goes through the
// archive-aware file-stream operations here. A path is served by the archive
// named after the outermost enclosing folder that has one (folder + "." +
// extension, "dat" once start-up set it), and by the plain file only when no
// archive covers the path. Archives stay open in 512 slots with reference
// counts; up to 512 files are open at once, as handles slot | 0xF0000000.
#pragma once

#include <cstdint>

#include "archive/archive_reader.h"
#include "platform/files.h"

constexpr int ARCHIVE_SLOT_COUNT = 512;
constexpr int OPEN_FILE_SLOT_COUNT = 512;
constexpr int ARCHIVE_PATH_SIZE = 256;  // paths of up to 255 characters
constexpr uintptr_t ARCHIVE_FILE_HANDLE_TAG = 0xF0000000u;
// Character set under which the layer splits the paths it is given.
constexpr int ARCHIVE_PATH_CODE_PAGE = 932;

struct ArchiveSlot {
  int32_t referenceCount;
  ArchiveContext context;
  char path[ARCHIVE_PATH_SIZE];
};

struct OpenFileSlot {
  int32_t inArchive;
  PlainFile* plainFile;
  int32_t archiveSlot;
  ArchiveEntryStream stream;
};

// The two settings start-up makes.
extern char archiveExtension[64];
extern int archiveExtensionLength;  // 0: "DXA"
extern int archiveKeySet;
extern char archiveKeyString[13];

extern ArchiveSlot* archiveSlots[ARCHIVE_SLOT_COUNT];
extern int archiveSlotCount;
extern OpenFileSlot* openFileSlots[OPEN_FILE_SLOT_COUNT];
extern int openFileCount;

// The prefix cache: the last archive the folder search found.
extern char cachedArchivePath[ARCHIVE_PATH_SIZE];
extern int cachedPrefixLength;
extern int cachedArchiveSlot;

int SetDXArchiveExtension(const char* extension);
int SetDXArchiveKeyString(const char* keyString);

// Registers the archive-aware set with the platform, so that
// SelectFileStreamFunctions(nullptr) installs it; calling it again is harmless.
void InitArchiveLayer();
// Closes every open file and archive and forgets the prefix cache (the
// settings stay). Shut-down and tests use it.
void CloseArchiveLayer();

// The full, upper-cased path of a game path below the current directory
// (ARCHIVE_PATH_SIZE bytes). Returns 0, or -1 when it does not fit.
int MakeFullArchivePath(const char* path, char* outFullPath);
// Finds the archive covering the path: 0 with the slot (one reference taken),
// the archive's path and the path inside it (ARCHIVE_PATH_SIZE bytes each,
// either may be null); -1 when none covers it or the path does not fit.
int FindArchiveForPath(const char* path, int* outSlot, char* outArchivePath, char* outInnerPath);
int OpenCachedArchive(int hintSlot, const char* archivePath);
// Closes the archives no open file or listing uses. The platform's
// ReleaseUnusedArchives() reaches this once InitArchiveLayer has run.
void ReleaseUnusedArchiveSlots();
// Gives back one reference of an archive slot.
void ReleaseArchiveReference(int slot);

// ---- the archive-aware file-stream operations ----------------------------------------

FileStreamHandle ArchiveStreamOpen(const char* path, int useCacheFlag, int blockReadFlag, int asyncFlag);
int ArchiveStreamClose(FileStreamHandle handle);
int64_t ArchiveStreamTell(FileStreamHandle handle);
int ArchiveStreamSeek(FileStreamHandle handle, int64_t offset, int origin);
int64_t ArchiveStreamRead(void* buffer, size_t elementSize, size_t count, FileStreamHandle handle);
int ArchiveStreamEof(FileStreamHandle handle);
int ArchiveStreamIdle(FileStreamHandle handle);
int ArchiveSetCurrentDir(const char* path);
int ArchiveGetCurrentDir(char* buffer);
FileFindHandle ArchiveFindFirst(const char* pattern, FileFindInfo* info);
int ArchiveFindNext(FileFindHandle find, FileFindInfo* info);
int ArchiveFindClose(FileFindHandle find);

// The content view the platform's loaders use (GetArchiveEntryContent of an
// archived file's stream; null for a plain file).
const uint8_t* ArchiveStreamContent(FileStreamHandle handle, size_t* size);

// The twelve operations above, in the table's order.
const FileStreamFunctions& ArchiveFileStreams();
