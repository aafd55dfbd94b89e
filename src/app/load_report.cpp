#include "app/load_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "archive/archive_routing.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/kit.h"

bool gameDataRequired = true;

namespace {

constexpr int REPORTED_ARCHIVE_LIMIT = 16;
constexpr size_t NAME_SIZE = 64;
constexpr size_t ARCHIVE_NAME_SIZE = NAME_SIZE + 4;   // a folder's name and ".dat"

char reportedArchives[REPORTED_ARCHIVE_LIMIT][ARCHIVE_NAME_SIZE];
int reportedArchiveCount = 0;
int linesWritten = 0;

void Say(const char* name, const char* why) {
  std::fprintf(stderr, "wivel: cannot read %s: %s\n", name, why);
  ++linesWritten;
}

// Once per archive: true the first time the name is seen. A full table
// stops the archive lines rather than repeating them.
bool FirstReportOf(const char* archive) {
  for (int i = 0; i < reportedArchiveCount; ++i)
    if (std::strcmp(reportedArchives[i], archive) == 0) return false;
  if (reportedArchiveCount == REPORTED_ARCHIVE_LIMIT) return false;
  std::snprintf(reportedArchives[reportedArchiveCount++], ARCHIVE_NAME_SIZE, "%s", archive);
  return true;
}

// The file's first folder ("gr" of "gr\a.bmp"); false for a file at the top.
bool TopFolderOf(const char* file, char* folder, size_t size) {
  const char* end = file;
  while (*end && *end != '\\' && *end != '/') ++end;
  const size_t length = static_cast<size_t>(end - file);
  if (*end == '\0' || length == 0 || length + 1 > size) return false;
  std::memcpy(folder, file, length);
  folder[length] = '\0';
  return true;
}

// 0 when the file opens for reading, else an error number for the line
// (EISDIR for a folder).
int OpenError(const char* gamePath) { return platform::GameFileOpenError(gamePath, false); }

bool ArchiveServes(const char* file) {
  int slot = -1;
  if (FindArchiveForPath(file, &slot, nullptr, nullptr) != 0) return false;
  ReleaseArchiveReference(slot);
  return true;
}

// The file itself, read the way the loaders read it.
void ReportFile(const char* file, ResourceKind kind, const char* archive) {
  const FileStreamFunctions& streams = platform::ActiveFileStreams();
  const FileStreamHandle handle = streams.open(file, 0, 1, 0);
  if (handle != 0) {
    streams.close(handle);
    Say(file, kind == RESOURCE_SOUND ? "not a sound the game can play" : "not a picture the game can show");
    return;
  }
  if (archive) {
    char why[ARCHIVE_NAME_SIZE + 8];
    std::snprintf(why, sizeof why, "not in %s", archive);
    Say(file, why);
    return;
  }
  const int error = OpenError(file);
  Say(file, std::strerror(error != 0 ? error : ENOENT));
}

}  // namespace

void ReportUnreadableData(const char* file, ResourceKind kind) {
  if (!file) return;
  char folder[NAME_SIZE];
  char archive[ARCHIVE_NAME_SIZE];
  if (!TopFolderOf(file, folder, sizeof folder)) {
    ReportFile(file, kind, nullptr);
    return;
  }
  std::snprintf(archive, sizeof archive, "%s.dat", folder);
  if (ArchiveServes(file)) {
    ReportFile(file, kind, archive);
    return;
  }
  // No archive serves the folder: missing, unreadable or damaged. Files are
  // then read from a plain folder of that name, when there is one.
  const int error = OpenError(archive);
  const bool folderThere = OpenError(folder) == EISDIR;
  if (error != ENOENT || !folderThere) {
    if (FirstReportOf(archive)) {
      Say(archive, error == 0 ? "damaged, or not an archive of this game" : std::strerror(error));
    }
  }
  if (folderThere) ReportFile(file, kind, nullptr);
}

int UnreadableDataLines() { return linesWritten; }

void ResetLoadReport() {
  reportedArchiveCount = 0;
  linesWritten = 0;
}

bool NothingOfTheDataLoaded() {
  return resourceStats.sheetsLoaded == 0 && resourceStats.picturesLoaded == 0 && resourceStats.soundsLoaded == 0;
}

void ReportNoGameData() {
  std::fprintf(stderr,
               "wivel: no game data in %s: start wivel in the folder that holds gr.dat, title.dat, "
               "sddata.dat and the other archives\n",
               platform::GetGameRoot());
}

bool EndStartWithoutGameData() {
  if (!gameDataRequired || !NothingOfTheDataLoaded()) return false;
  ReportNoGameData();
  DxLib_End();
  return true;
}
