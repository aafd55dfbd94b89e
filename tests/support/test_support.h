// Small helpers shared by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A fresh empty folder under the system's temporary folder, removed at exit.
std::string MakeTempDir(const char* tag);
// Leaves the folders made so far and later in place at exit (to look at a
// run's files by hand).
void KeepTempDirs();
// Writes bytes to a host path, creating its folders.
void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadHostFile(const std::string& path);
// The whole file as text; empty when it cannot be read.
std::string ReadHostText(const std::string& path);

// The temporary names of a replacement of the host file `path` that stand in
// its folder, whatever stands there: the numbered ones ("PATH.tmp.1" ..) and
// the old single one ("PATH.tmp"), sorted.
std::vector<std::string> TemporaryNamesLeft(const std::string& path);
// Puts a folder at each of the first `names` numbered temporary names of
// `path` (all of them: platform::TEMPORARY_NAMES), so that no replacement of
// it can make its temporary file.
void BlockTemporaryNames(const std::string& path, int names);
// Takes the folders BlockTemporaryNames put there away again.
void UnblockTemporaryNames(const std::string& path, int names);

// What may stand at a file's name and is not a plain file: reading one must
// not wait, and a save over one must not write through it.
enum class NotAFile { PIPE, FOLDER, LINK_TO_A_PIPE, LINK_TO_A_DEVICE };
struct NotAFileCase {
  const char* name;   // "a pipe", ...
  NotAFile kind;
};
extern const NotAFileCase NOT_A_FILE_CASES[4];
// Puts one at `path` (whatever stood there removed first); a link to a pipe
// names `pipe`, a pipe the caller made; a link to a device names /dev/zero.
// False when it could not be made.
bool PutNotAFile(NotAFile kind, const std::string& path, const std::string& pipe);

// Runs a shell command; returns its exit status, or -1 when it did not exit.
int RunShell(const std::string& command);

}  // namespace testsupport
