// The game's folder, game paths, the plain-file layer, the active table of
// file-stream operations, the allocator and the log.
//
// The game was written for a case-insensitive file system with a drive root
// and back slashes. Here every game path is resolved below one host folder
// (the game root): the drive "C:" and a leading separator stand for that
// folder, both separators split, and each component is looked up without
// regard to ASCII letter case, so data copied from such a file system loads
// unchanged.

#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/internal.h"
#include "platform/memory.h"

namespace {

using platform::HOST_PATH_MAX;

// The current directory as the archive layer reads it: 256 bytes with the
// terminator, "C:\" included.
constexpr size_t GAME_DIR_MAX = 256;
constexpr size_t FIND_PATTERN_MAX = 256;
// Loaders read whole files into memory; anything larger is not a game file.
constexpr int64_t WHOLE_FILE_MAX = int64_t{256} * 1024 * 1024;

char gameRoot[HOST_PATH_MAX];
bool gameRootSet = false;
// The current directory below the root: the host's own component names
// joined by '\', empty at the root.
char currentGameDir[GAME_DIR_MAX];

int allocationsUntilFailure = 0;   // 0 = off; 1 = the next allocation fails
platform::LoadStandIn loadStandIn = nullptr;   // SetLoadStandIn
int writeStepsUntilFault = 0;      // 0 = off; 1 = the next step of a replacement
bool writeFaultStops = false;      // the fault stops the program instead of failing a step
bool writesStopped = false;        // taken as stopped: no step does anything any more
void (*writeStepHook)(int step) = nullptr;   // SetWriteStepHook

// Where whole files are read for the loaders.
platform::LoadBuffer readBuffer;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(const char* a, const char* b, size_t bLength) {
  for (size_t i = 0; i < bLength; ++i) {
    if (a[i] == '\0' || LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return a[bLength] == '\0';
}

void EnsureGameRoot() {
  if (gameRootSet) return;
  if (!getcwd(gameRoot, sizeof gameRoot)) std::strcpy(gameRoot, ".");
  gameRootSet = true;
}

bool Append(char* buffer, size_t size, size_t& length, const char* text, size_t textLength) {
  if (length + textLength + 1 > size) return false;
  std::memcpy(buffer + length, text, textLength);
  length += textLength;
  buffer[length] = '\0';
  return true;
}

// A game path reduced to its components: "." and empty components dropped,
// ".." applied (never above the root). Components are stored one after the
// other, each preceded by '/'.
struct NormalPath {
  char text[HOST_PATH_MAX];
  size_t length = 0;
  int depth = 0;
};

bool AddComponents(NormalPath& path, const char* text) {
  const char* p = text;
  while (*p) {
    while (IsSeparator(*p)) ++p;
    const char* start = p;
    while (*p && !IsSeparator(*p)) ++p;
    size_t n = static_cast<size_t>(p - start);
    if (n == 0 || (n == 1 && start[0] == '.')) continue;
    if (n == 2 && start[0] == '.' && start[1] == '.') {
      if (path.depth > 0) {
        while (path.length > 0 && path.text[path.length - 1] != '/') --path.length;
        --path.length;   // the '/' before the component
        path.text[path.length] = '\0';
        --path.depth;
      }
      continue;
    }
    if (!Append(path.text, sizeof path.text, path.length, "/", 1)) return false;
    if (!Append(path.text, sizeof path.text, path.length, start, n)) return false;
    ++path.depth;
  }
  return true;
}

bool Normalise(const char* gamePath, NormalPath& out) {
  out.length = 0;
  out.depth = 0;
  out.text[0] = '\0';
  const char* rest = gamePath;
  bool fromRoot = false;
  if (((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z')) && rest[1] == ':') {
    // The game's only drive is C:, and it is the root ("C:x" is taken as
    // "C:\x", as the archive layer reads it).
    if (LowerAscii(rest[0]) != 'c') return false;
    rest += 2;
    fromRoot = true;
  } else if (IsSeparator(rest[0])) {
    fromRoot = true;
  }
  if (!fromRoot && !AddComponents(out, currentGameDir)) return false;
  return AddComponents(out, rest);
}

// Finds the host entry for one component of a directory: the exact name when
// there is one, else the case-insensitive match first in byte order. The
// directory is read straight from the system into a buffer on the stack, so
// that resolving a path takes nothing from the heap.
bool FindHostEntry(const char* hostDir, const char* component, size_t length, char* found, size_t foundSize) {
  if (length == 0 || length > NAME_MAX || length + 1 > foundSize) return false;
  const int dir = open(hostDir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  char exact[NAME_MAX + 1];
  std::memcpy(exact, component, length);
  exact[length] = '\0';
  struct stat st{};
  bool have = fstatat(dir, exact, &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (have) {
    std::memcpy(found, exact, length + 1);
  } else {
    alignas(dirent64) char entries[8192];
    for (;;) {
      const ssize_t n = getdents64(dir, entries, sizeof entries);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        if (!EqualIgnoringAsciiCase(entry->d_name, component, length)) continue;
        if (have && std::strcmp(entry->d_name, found) >= 0) continue;
        std::memcpy(found, entry->d_name, length + 1);  // the same length as the component
        have = true;
      }
    }
  }
  close(dir);
  return have;
}

// Resolves a game path. hostPath receives the host path; when gameDir is
// given it receives the canonical game directory (host names joined by '\')
// and the call fails unless every component exists. depth receives the
// number of components below the root.
bool Walk(const char* gamePath, char* hostPath, size_t hostPathSize, char* gameDir, size_t gameDirSize,
          int* depth) {
  if (!gamePath || !hostPath || hostPathSize == 0) return false;
  EnsureGameRoot();
  static NormalPath normal;   // loaders are single-threaded; keeps 4 KiB off the stack
  if (!Normalise(gamePath, normal)) return false;

  size_t hostLength = 0;
  hostPath[0] = '\0';
  if (!Append(hostPath, hostPathSize, hostLength, gameRoot, std::strlen(gameRoot))) return false;
  size_t gameDirLength = 0;
  if (gameDir) gameDir[0] = '\0';

  bool missing = false;
  char found[NAME_MAX + 1];
  const char* p = normal.text;
  while (*p == '/') {
    const char* start = ++p;
    while (*p && *p != '/') ++p;
    size_t n = static_cast<size_t>(p - start);
    const char* name = start;
    size_t nameLength = n;
    if (!missing) {
      if (FindHostEntry(hostPath, start, n, found, sizeof found)) {
        name = found;
        nameLength = std::strlen(found);
      } else {
        // Kept as written from here on, so a new file can be created.
        missing = true;
      }
    }
    if (missing && gameDir) return false;
    if (hostLength == 0 || hostPath[hostLength - 1] != '/') {
      if (!Append(hostPath, hostPathSize, hostLength, "/", 1)) return false;
    }
    if (!Append(hostPath, hostPathSize, hostLength, name, nameLength)) return false;
    if (gameDir) {
      if (gameDirLength > 0 && !Append(gameDir, gameDirSize, gameDirLength, "\\", 1)) return false;
      if (!Append(gameDir, gameDirSize, gameDirLength, name, nameLength)) return false;
    }
  }
  if (depth) *depth = normal.depth;
  return true;
}

bool MatchWildcard(const char* name, const char* pattern) {
  const char* starPattern = nullptr;
  const char* starName = nullptr;
  while (*name) {
    if (*pattern == '*') {
      starPattern = ++pattern;
      starName = name;
      continue;
    }
    if (*pattern && (*pattern == '?' || LowerAscii(*pattern) == LowerAscii(*name))) {
      ++pattern;
      ++name;
      continue;
    }
    if (!starPattern) return false;
    // Let the last asterisk take one more character and try again.
    pattern = starPattern;
    name = ++starName;
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

}  // namespace

// ---- the plain-file layer ------------------------------------------------------

// A plain file is a descriptor and a position, in a fixed table: opening and
// reading files takes nothing from the heap (an archive search tries a file
// per folder, and rooms are loaded in play).
struct PlainFile {
  bool open = false;
  int fd = 0;
  int64_t position = 0;
  bool atEnd = false;   // a read stopped at the end of the file
};

namespace {
constexpr int PLAIN_FILE_SLOTS = 2048;
PlainFile plainFiles[PLAIN_FILE_SLOTS];
}  // namespace

struct PlainFind {
  DIR* dir;
  bool atRoot;
  char hostDir[HOST_PATH_MAX];
  char pattern[FIND_PATTERN_MAX];
};

PlainFile* OpenPlainFile(const char* path, int, int, int) {
  char host[HOST_PATH_MAX];
  if (!platform::ResolveGamePath(path, host, sizeof host)) return nullptr;
  PlainFile* file = nullptr;
  for (PlainFile& f : plainFiles) {
    if (!f.open) {
      file = &f;
      break;
    }
  }
  if (!file) return nullptr;
  const int fd = platform::OpenPlainHostFile(host, O_RDONLY);
  if (fd < 0) return nullptr;
  *file = PlainFile{true, fd, 0, false};
  return file;
}

int ClosePlainFile(PlainFile* file) {
  if (!file || !file->open) return -1;
  close(file->fd);
  *file = PlainFile{};
  return 0;
}

int64_t TellPlainFile(PlainFile* file) {
  if (!file || !file->open) return -1;
  return file->position;
}

int SeekPlainFile(PlainFile* file, int64_t offset, int origin) {
  if (!file || !file->open) return -1;
  int64_t base;
  switch (origin) {
    case 0: base = 0; break;
    case 1: base = file->position; break;
    case 2: {
      struct stat info{};
      if (fstat(file->fd, &info) != 0) return -1;
      base = info.st_size;
      break;
    }
    default: return -1;
  }
  int64_t target;
  if (__builtin_add_overflow(base, offset, &target) || target < 0) return -1;
  file->position = target;
  file->atEnd = false;
  return 0;
}

int64_t ReadPlainFile(void* buffer, size_t elementSize, size_t count, PlainFile* file) {
  if (!file || !file->open) return -1;
  if (!buffer || elementSize == 0) return 0;
  if (count > SIZE_MAX / elementSize) return -1;
  // Read bytes, not elements: a last partial element is still copied and
  // the position ends after it, as with the archive's streams.
  const size_t wanted = elementSize * count;
  size_t got = 0;
  while (got < wanted) {
    const ssize_t n = pread(file->fd, static_cast<uint8_t*>(buffer) + got, wanted - got, file->position);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      file->atEnd = n == 0;
      break;
    }
    got += static_cast<size_t>(n);
    file->position += n;
  }
  return static_cast<int64_t>(got / elementSize);
}

int EofPlainFile(PlainFile* file) {
  if (!file || !file->open) return -1;
  return file->atEnd ? -1 : 0;
}

int IsPlainFileIdle(PlainFile*) { return 1; }

namespace {

bool FillFindInfo(const PlainFind& find, const char* name, FileFindInfo* info) {
  char host[HOST_PATH_MAX];
  size_t length = 0;
  host[0] = '\0';
  if (!Append(host, sizeof host, length, find.hostDir, std::strlen(find.hostDir))) return false;
  if (length == 0 || host[length - 1] != '/') {
    if (!Append(host, sizeof host, length, "/", 1)) return false;
  }
  if (!Append(host, sizeof host, length, name, std::strlen(name))) return false;
  struct stat st{};
  if (stat(host, &st) != 0) return false;   // gone since the directory was read

  std::memset(info, 0, sizeof *info);
  std::snprintf(info->name, sizeof info->name, "%s", name);
  info->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
  info->size = info->isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
  time_t created = st.st_mtime;   // hosts that keep no birth time report the last write
#ifdef STATX_BTIME
  struct statx sx{};
  if (statx(AT_FDCWD, host, 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
    created = static_cast<time_t>(sx.stx_btime.tv_sec);
  }
#endif
  platform::ToLocalDateTime(created, info->creation);
  platform::ToLocalDateTime(st.st_mtime, info->lastWrite);
  return true;
}

}  // namespace

int FindNextPlainFile(PlainFind* find, FileFindInfo* info) {
  if (!find || !info) return -1;
  while (const dirent* entry = readdir(find->dir)) {
    // The game root is a drive's root: it has no parent to list.
    if (find->atRoot && std::strcmp(entry->d_name, "..") == 0) continue;
    if (!MatchWildcard(entry->d_name, find->pattern)) continue;
    if (FillFindInfo(*find, entry->d_name, info)) return 0;
  }
  return -1;
}

PlainFind* FindFirstPlainFile(const char* pattern, FileFindInfo* info) {
  if (!pattern || !info) return nullptr;
  // The folder part runs to the last separator (kept, so "\*" is the root).
  const char* namePart = pattern;
  for (const char* p = pattern; *p; ++p) {
    if (IsSeparator(*p) || *p == ':') namePart = p + 1;
  }
  size_t folderLength = static_cast<size_t>(namePart - pattern);
  size_t nameLength = std::strlen(namePart);
  if (folderLength >= HOST_PATH_MAX || nameLength >= FIND_PATTERN_MAX) return nullptr;

  PlainFind* find = new (std::nothrow) PlainFind;
  if (!find) return nullptr;
  char folder[HOST_PATH_MAX];
  std::memcpy(folder, pattern, folderLength);
  folder[folderLength] = '\0';
  std::memcpy(find->pattern, namePart, nameLength + 1);
  int depth = 0;
  if (!Walk(folder, find->hostDir, sizeof find->hostDir, nullptr, 0, &depth)) {
    delete find;
    return nullptr;
  }
  find->atRoot = depth == 0;
  find->dir = opendir(find->hostDir);
  if (!find->dir) {
    delete find;
    return nullptr;
  }
  if (FindNextPlainFile(find, info) != 0) {
    FindClosePlainFile(find);
    return nullptr;
  }
  return find;
}

int FindClosePlainFile(PlainFind* find) {
  if (!find) return -1;
  closedir(find->dir);
  delete find;
  return 0;
}

// ---- the plain set and the active table -----------------------------------------

namespace {

PlainFile* AsFile(FileStreamHandle handle) { return reinterpret_cast<PlainFile*>(handle); }
PlainFind* AsFind(FileFindHandle handle) {
  return handle == FILE_FIND_FAILED ? nullptr : reinterpret_cast<PlainFind*>(handle);
}

FileStreamHandle PlainStreamOpen(const char* path, int useCacheFlag, int blockReadFlag, int asyncFlag) {
  return reinterpret_cast<FileStreamHandle>(OpenPlainFile(path, useCacheFlag, blockReadFlag, asyncFlag));
}
int PlainStreamClose(FileStreamHandle handle) { return ClosePlainFile(AsFile(handle)); }
int64_t PlainStreamTell(FileStreamHandle handle) { return TellPlainFile(AsFile(handle)); }
int PlainStreamSeek(FileStreamHandle handle, int64_t offset, int origin) {
  return SeekPlainFile(AsFile(handle), offset, origin);
}
int64_t PlainStreamRead(void* buffer, size_t elementSize, size_t count, FileStreamHandle handle) {
  return ReadPlainFile(buffer, elementSize, count, AsFile(handle));
}
int PlainStreamEof(FileStreamHandle handle) { return EofPlainFile(AsFile(handle)); }
int PlainStreamIdle(FileStreamHandle handle) { return handle ? IsPlainFileIdle(AsFile(handle)) : -1; }
int PlainSetCurrentDir(const char* path) { return platform::SetCurrentGameDir(path); }
int PlainGetCurrentDir(char* buffer) { return platform::GetCurrentGameDir(buffer, GAME_DIR_MAX); }
FileFindHandle PlainFindFirst(const char* pattern, FileFindInfo* info) {
  PlainFind* find = FindFirstPlainFile(pattern, info);
  return find ? reinterpret_cast<FileFindHandle>(find) : FILE_FIND_FAILED;
}
int PlainFindNext(FileFindHandle find, FileFindInfo* info) { return FindNextPlainFile(AsFind(find), info); }
int PlainFindClose(FileFindHandle find) { return FindClosePlainFile(AsFind(find)); }

constexpr FileStreamFunctions PLAIN_STREAMS = {
    PlainStreamOpen, PlainStreamClose,   PlainStreamTell,    PlainStreamSeek,
    PlainStreamRead, PlainStreamEof,     PlainStreamIdle,    PlainSetCurrentDir,
    PlainGetCurrentDir, PlainFindFirst,  PlainFindNext,      PlainFindClose,
};

FileStreamFunctions activeStreams = PLAIN_STREAMS;
FileStreamFunctions archiveStreams{};
bool archiveStreamsRegistered = false;
void (*archiveReleaseUnused)() = nullptr;
platform::FileContentView archiveContentView = nullptr;

bool IsComplete(const FileStreamFunctions& t) {
  return t.open && t.close && t.tell && t.seek && t.read && t.eof && t.idle && t.setCurrentDir &&
         t.getCurrentDir && t.findFirst && t.findNext && t.findClose;
}

}  // namespace

int SelectFileStreamFunctions(const FileStreamFunctions* table) {
  if (!table) {
    activeStreams = archiveStreamsRegistered ? archiveStreams : PLAIN_STREAMS;
    return 0;
  }
  // A table with a missing operation would be called through a null pointer
  // by the first loader: refuse it and keep the active one.
  if (!IsComplete(*table)) return -1;
  activeStreams = *table;
  return 0;
}

void ReleaseUnusedArchives() {
  if (archiveReleaseUnused) archiveReleaseUnused();
}

namespace platform {

const FileStreamFunctions& ActiveFileStreams() { return activeStreams; }
const FileStreamFunctions& PlainFileStreams() { return PLAIN_STREAMS; }

void RegisterArchiveFileStreams(const FileStreamFunctions* table, void (*releaseUnused)(),
                                FileContentView contentView) {
  archiveStreamsRegistered = table && IsComplete(*table);
  archiveStreams = archiveStreamsRegistered ? *table : FileStreamFunctions{};
  archiveReleaseUnused = releaseUnused;
  archiveContentView = archiveStreamsRegistered ? contentView : nullptr;
}

// ---- the game's folder and paths ----------------------------------------------------

void SetGameRoot(const char* hostDirectory) {
  currentGameDir[0] = '\0';
  if (!hostDirectory || !*hostDirectory) {
    gameRootSet = false;
    return;
  }
  char absolute[PATH_MAX];
  const char* chosen = realpath(hostDirectory, absolute) ? absolute : hostDirectory;
  size_t n = std::strlen(chosen);
  while (n > 1 && chosen[n - 1] == '/') --n;
  if (n + 1 > sizeof gameRoot) {
    WriteLog("game root path too long; keeping the previous root\n");
    return;
  }
  std::memcpy(gameRoot, chosen, n);
  gameRoot[n] = '\0';
  gameRootSet = true;
}

const char* GetGameRoot() {
  EnsureGameRoot();
  return gameRoot;
}

bool ResolveGamePath(const char* gamePath, char* hostPath, size_t hostPathSize) {
  return Walk(gamePath, hostPath, hostPathSize, nullptr, 0, nullptr);
}

int GetCurrentGameDir(char* buffer, size_t size) {
  if (!buffer || size == 0) return -1;
  int n = std::snprintf(buffer, size, "C:\\%s", currentGameDir);
  if (n < 0 || static_cast<size_t>(n) >= size) {
    buffer[0] = '\0';
    return -1;
  }
  return 0;
}

int SetCurrentGameDir(const char* gamePath) {
  char host[HOST_PATH_MAX];
  char canonical[GAME_DIR_MAX - 3];   // room for "C:\" in a 256-byte buffer
  if (!Walk(gamePath, host, sizeof host, canonical, sizeof canonical, nullptr)) return -1;
  struct stat st{};
  if (stat(host, &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
  std::memcpy(currentGameDir, canonical, std::strlen(canonical) + 1);
  return 0;
}

// ---- reading plain files -------------------------------------------------------------

int OpenPlainHostFile(const char* hostPath, int accessMode) {
  // Looked at before it is opened, so that a device is never opened at all,
  // and opened without waiting, so that a pipe put there in between is not
  // waited on either.
  struct stat info{};
  if (stat(hostPath, &info) != 0) return -1;
  const auto refused = [](const struct stat& st) {
    if (S_ISREG(st.st_mode)) return false;
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return true;
  };
  if (refused(info)) return -1;
  const int fd = open(hostPath, accessMode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (fstat(fd, &info) != 0 || refused(info)) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace platform

// ---- replacing a game file whole ---------------------------------------------------

namespace {

// Calls the test hook, when there is one, at a point of a replacement.
void ReachStep(int step) {
  if (writeStepHook) writeStepHook(step);
}

// True when the next step of a replacement goes ahead; false when the test
// hook fails it (with errno set as a disk error would) or the program is
// taken as stopped.
bool StepGoesAhead(int step) {
  ReachStep(step);
  if (writesStopped) return false;
  if (writeStepsUntilFault > 0 && --writeStepsUntilFault == 0) {
    if (writeFaultStops) {
      writesStopped = true;
    } else {
      errno = EIO;
    }
    return false;
  }
  return true;
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A replacement's temporary names: the target's name followed by ".tmp.1" up
// to ".tmp.16", the first that can be created. The old single name ".tmp"
// is only ever removed, as a leftover.
using platform::TEMPORARY_NAMES;
constexpr char TEMPORARY_MARK[] = ".tmp";
constexpr size_t TEMPORARY_SUFFIX_MAX = sizeof ".tmp.16" - 1;   // the longest
static_assert(TEMPORARY_NAMES <= 16);

// Where a replacement works: its folder, open for the whole replacement (the
// lock, the steps relative to it, its sync), the target's name in it and
// the temporary name it took.
struct Place {
  int folder = -1;
  char name[NAME_MAX + 1];
  char temp[NAME_MAX + 1];
};

// Splits an absolute host path into its folder, opened, and its name.
bool OpenPlace(const char* target, Place& place) {
  const char* slash = std::strrchr(target, '/');
  if (!slash || slash[1] == '\0') return false;
  const size_t nameLength = std::strlen(slash + 1);
  if (nameLength + TEMPORARY_SUFFIX_MAX > NAME_MAX) return false;
  std::memcpy(place.name, slash + 1, nameLength + 1);
  char folder[HOST_PATH_MAX];
  const size_t length = slash == target ? 1 : static_cast<size_t>(slash - target);
  if (length + 1 > sizeof folder) return false;
  std::memcpy(folder, target, length);
  folder[length] = '\0';
  place.folder = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return place.folder >= 0;
}

// True for the old temporary name of `name` and for each of its numbered
// ones: name + ".tmp", and name + ".tmp." + digits.
bool IsTemporaryNameOf(const char* entry, const char* name, size_t nameLength) {
  if (std::strncmp(entry, name, nameLength) != 0) return false;
  const char* rest = entry + nameLength;
  if (std::strncmp(rest, TEMPORARY_MARK, sizeof TEMPORARY_MARK - 1) != 0) return false;
  rest += sizeof TEMPORARY_MARK - 1;
  if (*rest == '\0') return true;
  if (*rest++ != '.' || *rest == '\0') return false;
  for (; *rest; ++rest)
    if (*rest < '0' || *rest > '9') return false;
  return true;
}

// Removes what stands at the target's temporary names. Only called while
// the folder is held exclusively, when no replacement is under way in it:
// each is what a stopped copy left. Removing never opens or follows: a link
// goes itself, and a folder, which unlinking refuses, stays.
void RemoveLeftovers(const Place& place) {
  const size_t nameLength = std::strlen(place.name);
  alignas(dirent64) char entries[8192];
  for (;;) {
    const ssize_t n = getdents64(place.folder, entries, sizeof entries);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      at += entry->d_reclen;
      if (IsTemporaryNameOf(entry->d_name, place.name, nameLength)) unlinkat(place.folder, entry->d_name, 0);
    }
  }
}

// Holds the folder shared for the rest of the replacement, after removing
// the leftovers when no one else holds it. Where the file system has no
// locks nothing is removed, and the exclusive creation alone keeps the
// names apart. Other holders are replacements, which never wait while they
// hold it, and cleanings, which take a moment: the wait is short.
void LockPlace(const Place& place) {
  if (flock(place.folder, LOCK_EX | LOCK_NB) == 0) RemoveLeftovers(place);
  while (flock(place.folder, LOCK_SH) != 0 && errno == EINTR) {
  }
}

// Creates the first free temporary name, exclusively: whatever stands at a
// name (another copy's file, a leftover kept while another copy writes, a
// link, a pipe, a folder) is never opened, and the next name is tried. The
// creation is non-blocking besides, as every open for writing here.
int CreateTemporary(Place& place) {
  // OpenPlace left room for the longest suffix.
  const size_t nameLength = std::strlen(place.name);
  std::memcpy(place.temp, place.name, nameLength);
  char* suffix = place.temp + nameLength;
  for (int n = 1; n <= TEMPORARY_NAMES; ++n) {
    std::snprintf(suffix, sizeof place.temp - nameLength, "%s.%d", TEMPORARY_MARK, n);
    const int fd = openat(place.folder, place.temp,
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A target that is a file must open for writing to be replaced: a rename
// would otherwise replace a file the player made read-only. A folder is
// never replaced. A pipe, a device or a socket (a link to one included) is
// not a save and reads as missing: it is replaced without being opened.
bool TargetReplaceable(const Place& place) {
  struct stat info{};
  if (fstatat(place.folder, place.name, &info, 0) != 0) return errno == ENOENT;
  if (S_ISDIR(info.st_mode)) return false;
  if (!S_ISREG(info.st_mode)) return true;
  const int fd = openat(place.folder, place.name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool ReplaceInPlace(Place& place, const void* bytes, size_t size) {
  if (!TargetReplaceable(place)) return false;
  ReachStep(0);
  LockPlace(place);
  // Each step runs only while the ones before it succeeded.
  if (!StepGoesAhead(1)) return false;
  const int fd = CreateTemporary(place);
  if (fd < 0) return false;
  bool ok = StepGoesAhead(2) && WriteAll(fd, static_cast<const uint8_t*>(bytes), size);
  ok = ok && StepGoesAhead(3) && fsync(fd) == 0;
  ok = ok && StepGoesAhead(4);
  // Closed whatever happened: that changes nothing on the disk, as a
  // stopping program's descriptors closing do not.
  const bool closed = close(fd) == 0;
  if (writesStopped) return false;   // a stop leaves the files as they stand
  ok = ok && closed && StepGoesAhead(5) && renameat(place.folder, place.temp, place.folder, place.name) == 0;
  if (writesStopped) return false;
  if (!ok) {
    unlinkat(place.folder, place.temp, 0);   // its own: no one else removes it while it is held
    return false;
  }
  // The new file is in place; only the folder's sync can still fail.
  return StepGoesAhead(6) && fsync(place.folder) == 0;
}

}  // namespace

namespace platform {

bool ResolveReplacementTarget(const char* gamePath, char* target, size_t size) {
  if (!gamePath || !ResolveGamePath(gamePath, target, size)) return false;
  // The temporary names beside it must fit in the folder too.
  const char* slash = std::strrchr(target, '/');
  return slash && std::strlen(slash + 1) + TEMPORARY_SUFFIX_MAX <= NAME_MAX;
}

bool ReplaceHostFile(const char* target, const void* bytes, size_t size) {
  if ((!bytes && size > 0) || writesStopped) return false;
  Place place;
  if (!OpenPlace(target, place)) return false;
  const bool replaced = ReplaceInPlace(place, bytes, size);
  close(place.folder);   // lets go of the lock, as a stopping program does
  return replaced;
}

bool ReplaceGameFile(const char* gamePath, const void* bytes, size_t size) {
  // What was handed to the writer before goes to the disk first.
  WaitForQueuedWrites();
  char target[HOST_PATH_MAX];
  if (!ResolveReplacementTarget(gamePath, target, sizeof target)) return false;
  return ReplaceHostFile(target, bytes, size);
}

bool CanCreateTemporaryFor(const char* gamePath) {
  // The writer may be making a file under that name.
  WaitForQueuedWrites();
  char target[HOST_PATH_MAX];
  Place place;
  if (!ResolveReplacementTarget(gamePath, target, sizeof target) || !OpenPlace(target, place)) return false;
  ReachStep(0);
  LockPlace(place);
  ReachStep(1);
  const int fd = CreateTemporary(place);
  bool made = fd >= 0;
  if (made) {
    close(fd);
    ReachStep(2);
    made = unlinkat(place.folder, place.temp, 0) == 0;
  }
  close(place.folder);
  return made;
}

void FaultNthWriteStep(int n, bool stop) {
  // The writer reads the hook: it changes only while nothing is queued.
  WaitForQueuedWrites();
  writeStepsUntilFault = n > 0 ? n : 0;
  writeFaultStops = stop;
  writesStopped = false;
}

void SetWriteStepHook(void (*hook)(int step)) {
  WaitForQueuedWrites();
  writeStepHook = hook;
}

// ---- allocator, character sets, log ---------------------------------------------------

// Small blocks are kept when freed and handed out again for the same size:
// the archive layer takes a record for every file it opens, and reusing them
// keeps opening files off the heap once the first few have been opened. Each
// block carries its size in front of it.
namespace {

struct alignas(16) BlockHeader {
  size_t size;
};
constexpr size_t KEPT_BLOCK_LIMIT = 4096;
constexpr int KEPT_BLOCK_SLOTS = 64;
BlockHeader* keptBlocks[KEPT_BLOCK_SLOTS];
int keptBlockCount = 0;

}  // namespace

void* AllocMemory(size_t size) {
  if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) return nullptr;
  if (size == 0) size = 1;
  for (int i = 0; i < keptBlockCount; ++i) {
    BlockHeader* block = keptBlocks[i];
    if (block->size != size) continue;
    keptBlocks[i] = keptBlocks[--keptBlockCount];
    WIVEL_UNPOISON(block + 1, size);
    return block + 1;
  }
  if (size > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  auto* block = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
  if (!block) return nullptr;
  block->size = size;
  return block + 1;
}

void FreeMemory(void* p) {
  if (!p) return;
  BlockHeader* block = static_cast<BlockHeader*>(p) - 1;
  if (block->size <= KEPT_BLOCK_LIMIT && keptBlockCount < KEPT_BLOCK_SLOTS) {
    // Poisoned while kept, so that the sanitizer still reports a use after free.
    WIVEL_POISON(p, block->size);
    keptBlocks[keptBlockCount++] = block;
    return;
  }
  std::free(block);
}

void FailNthAllocation(int n) { allocationsUntilFailure = n > 0 ? n : 0; }

bool IsDoubleByteLead(unsigned char c, int codePage) {
  switch (codePage) {
    case 932: return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    case 936:
    case 949:
    case 950: return c >= 0x81 && c <= 0xFE;
    default: return false;
  }
}

void WriteLog(const char* text) {
  if (text && IsLogEnabled()) std::fputs(text, stderr);
}

void ToLocalDateTime(int64_t seconds, int out[6]) {
  const time_t t = static_cast<time_t>(seconds);
  tm local{};
  if (!localtime_r(&t, &local)) {
    std::memset(out, 0, 6 * sizeof(int));
    return;
  }
  out[0] = local.tm_year + 1900;
  out[1] = local.tm_mon + 1;
  out[2] = local.tm_mday;
  out[3] = local.tm_hour;
  out[4] = local.tm_min;
  out[5] = local.tm_sec;
}

// ---- shared with the loaders ---------------------------------------------------------

WholeFile::WholeFile(const char* gamePath) {
  const FileStreamFunctions& fs = ActiveFileStreams();
  FileStreamHandle handle = gamePath ? fs.open(gamePath, 0, 1, 0) : 0;
  if (handle == 0) return;
  // A file the archive layer holds decoded is used where it lies, until the
  // file is closed here.
  size_t held = 0;
  const uint8_t* content = archiveContentView && fs.open == archiveStreams.open ? archiveContentView(handle, &held)
                                                                                  : nullptr;
  if (content && held <= static_cast<size_t>(WHOLE_FILE_MAX)) {
    bytes = content;
    size = held;
    openHandle_ = handle;
    return;
  }
  int64_t length = -1;
  if (fs.seek(handle, 0, 2) == 0) length = fs.tell(handle);
  uint8_t* buffer = nullptr;
  if (length >= 0 && length <= WHOLE_FILE_MAX && fs.seek(handle, 0, 0) == 0) {
    buffer = BorrowLoadBuffer(readBuffer, static_cast<size_t>(length));
  }
  if (buffer && (length == 0 || fs.read(buffer, 1, static_cast<size_t>(length), handle) == length)) {
    bytes = buffer;
    size = static_cast<size_t>(length);
  } else if (buffer) {
    GiveBackLoadBuffer(readBuffer);
  }
  fs.close(handle);
}

WholeFile::~WholeFile() {
  if (openHandle_ != 0) {
    ActiveFileStreams().close(openHandle_);
  } else if (bytes) {
    GiveBackLoadBuffer(readBuffer);
  }
}

void ResetFiles() {
  currentGameDir[0] = '\0';
  allocationsUntilFailure = 0;
  FaultNthWriteStep(0, false);   // waits for the queue and lets go of a hold
  writeStepHook = nullptr;
  FinishQueuedWrites();          // forgets a failed write
  activeStreams = PLAIN_STREAMS;
  loadStandIn = nullptr;
}

void SetLoadStandIn(LoadStandIn standIn) { loadStandIn = standIn; }
LoadStandIn CurrentLoadStandIn() { return loadStandIn; }

}  // namespace platform
