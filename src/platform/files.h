// Files: the game's folder, game paths, the plain-file layer and the table of
// file-stream operations through which every picture and sound is read.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- what a directory listing reports ---------------------------------------

struct FileFindInfo {
  char name[260];
  int isDirectory;
  uint64_t size;
  int creation[6];   // year, month, day, hour, minute, second (local time)
  int lastWrite[6];
};

// ---- the table of file-stream operations ------------------------------------
// Twelve operations in this order: open, close, tell, seek, read, eof, idle
// check, set current directory, get current directory, find first, find next,
// find close. A stream handle of 0 means failure; a find handle of
// FILE_FIND_FAILED means failure.

using FileStreamHandle = uintptr_t;
using FileFindHandle = uintptr_t;
constexpr FileFindHandle FILE_FIND_FAILED = static_cast<FileFindHandle>(-1);

struct FileStreamFunctions {
  FileStreamHandle (*open)(const char* path, int useCacheFlag, int blockReadFlag, int asyncFlag);
  int (*close)(FileStreamHandle handle);
  int64_t (*tell)(FileStreamHandle handle);
  int (*seek)(FileStreamHandle handle, int64_t offset, int origin);   // 0 start, 1 current, 2 end
  int64_t (*read)(void* buffer, size_t elementSize, size_t count, FileStreamHandle handle);
  int (*eof)(FileStreamHandle handle);
  int (*idle)(FileStreamHandle handle);
  int (*setCurrentDir)(const char* path);
  int (*getCurrentDir)(char* buffer);                                  // 256 bytes
  FileFindHandle (*findFirst)(const char* pattern, FileFindInfo* info);
  int (*findNext)(FileFindHandle find, FileFindInfo* info);
  int (*findClose)(FileFindHandle find);
};

// Copies the given table into the active one. Null installs the archive-aware
// set when the archive layer has registered one, else the plain set.
int SelectFileStreamFunctions(const FileStreamFunctions* table);
// Drops archives no open file uses; the archive layer registers the work.
void ReleaseUnusedArchives();

// ---- the plain-file layer ------------------------------------------------------

struct PlainFile;
struct PlainFind;

PlainFile* OpenPlainFile(const char* path, int useCacheFlag, int blockReadFlag, int asyncFlag);
int ClosePlainFile(PlainFile* file);
int64_t TellPlainFile(PlainFile* file);
int SeekPlainFile(PlainFile* file, int64_t offset, int origin);
// Reads up to elementSize * count bytes; returns whole elements read (like fread).
int64_t ReadPlainFile(void* buffer, size_t elementSize, size_t count, PlainFile* file);
int EofPlainFile(PlainFile* file);       // -1 at the end, 0 before it
int IsPlainFileIdle(PlainFile* file);    // always 1: reads are synchronous
PlainFind* FindFirstPlainFile(const char* pattern, FileFindInfo* info);   // null on failure
int FindNextPlainFile(PlainFind* find, FileFindInfo* info);               // 0, or -1
int FindClosePlainFile(PlainFind* find);

namespace platform {

// The active table (the loaders call through it).
const FileStreamFunctions& ActiveFileStreams();
// The plain set: the plain-file layer behind the twelve operations.
const FileStreamFunctions& PlainFileStreams();
// The whole content of a file open through the archive set, when the archive
// layer holds it in memory (size in `size`), else null; valid until the file
// is closed.
using FileContentView = const uint8_t* (*)(FileStreamHandle handle, size_t* size);
// The archive layer registers its set, its release operation and its content
// view here.
void RegisterArchiveFileStreams(const FileStreamFunctions* table, void (*releaseUnused)(),
                                FileContentView contentView = nullptr);

// The game's folder: game paths resolve below it. Defaults to the process's
// working directory at the first use; tests point it elsewhere.
void SetGameRoot(const char* hostDirectory);
const char* GetGameRoot();

// Resolves a game path ("gr\a.bmp", "C:\GR\A.BMP", "/gr/a.bmp") to a host path
// below the game root. Both separators split; "C:" or a leading separator is
// the root, any other drive fails; "." is skipped and ".." stops at the root;
// each component matches case-insensitively (exact match first, then the first
// in byte order). When a component does not exist, the rest is kept as written
// (so a new file can be created). Returns false when the path cannot be
// resolved or does not fit.
bool ResolveGamePath(const char* gamePath, char* hostPath, size_t hostPathSize);

// Replaces the game file at gamePath with `size` bytes so that a crash or a
// power cut at any moment leaves the old file or the new one, whole: the
// bytes go to a temporary file of this replacement's own in the same folder,
// which is synced to the disk, closed and renamed over the target; then the
// folder is synced so the rename lasts. A target that is a file but does not
// open for writing (made read-only), or a folder, is not replaced; a pipe, a
// device or a socket there is never opened, and is replaced.
//
// More than one copy of the game may save in one folder at once, so no
// replacement ever touches a temporary file that is not its own: each one
// takes the first free name of gamePath + ".tmp.1" .. ".tmp.16", created
// exclusively (whatever stands at a name, a file, a link, a pipe or a
// folder, is never opened or followed, and the next name is tried), and
// holds a shared lock on the folder from before it creates that file until
// the file is renamed or removed. A replacement that finds the folder held
// by no one (the lock exclusive for a moment) knows that every temporary
// name of its target is left over from a copy that was stopped, and first
// removes what stands there, the old single name gamePath + ".tmp" of
// earlier versions included: a file, a link (itself) or a pipe; never a
// folder. Two copies replacing one file each rename a whole file, so the
// last one renamed is what stays.
//
// False when any step failed: before the rename the old file is kept and
// the temporary one removed; a failed sync of the folder after it leaves the
// new file in place, unsynced.
bool ReplaceGameFile(const char* gamePath, const void* bytes, size_t size);
constexpr int TEMPORARY_NAMES = 16;   // ".tmp.1" .. ".tmp.16"
// True when a temporary file of a replacement of gamePath can be created
// now: one is created, as ReplaceGameFile creates it (leftovers removed
// first, when the folder is held by no one), and removed again. The target
// is not touched.
bool CanCreateTemporaryFor(const char* gamePath);
// Saving during play goes through the writer: one thread, started with the
// kit (or by the first queued replacement), that makes the replacements
// handed to it one after the other, in the order they were handed, each as
// ReplaceGameFile makes it, so that the frame never waits for the disk. A
// replacement is done (the new file durable, or the old one kept) before the
// next one begins, and every one before the program ends. Nothing is taken
// from the heap after the start: each queued file is copied into one of a
// few fixed buffers, and a caller finding them all in use waits for one.
constexpr size_t QUEUED_FILE_MAX = 128 * 1024;
constexpr int QUEUED_GROUP_MAX = 2;
void StartFileWriter();
struct GameFileImage {
  const char* gamePath;
  const void* bytes;
  size_t size;   // at most QUEUED_FILE_MAX
};
// Hands the writer copies of a group of 1..QUEUED_GROUP_MAX files, their
// paths resolved now, to be replaced in the order given, each only when the
// one before it in the group was (a slot's summary only over its slot). A
// group handed while an earlier group of the same files in the same order
// waits unbegun takes that group's place: the earlier one is never made, and
// no file ever goes back to older content. False, handing nothing, when a
// path does not resolve or a file does not fit; a failure of the writing
// itself is told by FinishQueuedWrites.
bool QueueReplaceGameFiles(const GameFileImage* files, int count);
// A group of one file.
bool QueueReplaceGameFile(const char* gamePath, const void* bytes, size_t size);
// Waits until the writer has done everything handed to it. Whoever reads a
// file that may be queued waits first, so that no file is read half-made.
void WaitForQueuedWrites();
// Waits as WaitForQueuedWrites; true when every replacement handed to the
// writer since the last call succeeded.
bool FinishQueuedWrites();
// Test hook: while held, the writer begins nothing until a caller waits for
// it (which lets it go for good), as a disk slower than any frame would.
void HoldQueuedWrites(bool hold);
// Test hook for ReplaceGameFile and the writer. Counting its steps from now (create the
// temporary file, write it, sync it, close it, rename it, sync the folder),
// the n-th fails as a full or failing disk would (1 = the next step). With
// stop, the program is taken as stopped just before that step instead: it
// and every later step do nothing, leaving the files as a crash there would.
// 0 turns the hook off and lets writes happen again.
void FaultNthWriteStep(int n, bool stop);

// Test hook: called with 0 when a replacement (or the start-up's test of
// the temporary name) is about to lock its folder, then with the number of
// each step before it is taken (a replacement's six as above; the start-up
// test's are 1 create and 2 remove), on the thread making it. Null turns it
// off. Two writers held at these points can be interleaved step by step.
void SetWriteStepHook(void (*hook)(int step));

// The current directory as the archive layer sees it ("C:\" for the root).
int GetCurrentGameDir(char* buffer, size_t size);
int SetCurrentGameDir(const char* gamePath);

// The platform's allocator, used by the archive layer for its records.
void* AllocMemory(size_t size);
void FreeMemory(void* p);
// Test hook: the n-th allocation from now fails (1 = the next one); 0 turns it off.
void FailNthAllocation(int n);

// True when byte c begins a two-byte character in the given code page
// (932 Shift-JIS, 936, 949, 950; other code pages have none).
bool IsDoubleByteLead(unsigned char c, int codePage);

// The platform log; off when the game switched it off at start-up.
void WriteLog(const char* text);

// A moment in seconds since 1970 (UTC) as a listing reports it: local year,
// month, day, hour, minute and second; all 0 when it cannot be converted.
void ToLocalDateTime(int64_t seconds, int out[6]);

}  // namespace platform
