/*
 * Host-side helpers for the tests: folders made with mkdtemp go on one list that an exit hook
 * removes unless KeepTempDirs was called, and host files are written and read as bytes or text.
 * TemporaryNamesLeft, BlockTemporaryNames and UnblockTemporaryNames list, occupy with folders and
 * free the PATH.tmp and PATH.tmp.N names beside a file. PutNotAFile puts a pipe, folder or symlink
 * where a file is expected, and RunShell turns a wait status into an exit code.
 */
#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <algorithm>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
std::vector<std::string>& Created() {
  static std::vector<std::string> dirs;
  return dirs;
}
// Read only when the exit hook runs, so KeepTempDirs also spares folders made before it was
// called.
bool keep = false;
void RemoveCreated() {
  if (keep) return;
  for (const auto& d : Created()) {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing while the program exits.
    std::filesystem::remove_all(d, ec);
  }
}
}  // namespace

std::string MakeTempDir(const char* tag) {
  // The list must exist before the exit hook is registered, so that it is
  // destroyed after the hook has run.
  Created();
  static std::once_flag once;
  // call_once registers the hook once, however many folders are made.
  std::call_once(once, [] { std::atexit(RemoveCreated); });
  std::string pattern = (std::filesystem::temp_directory_path() / "wivel-").string();
  pattern += tag;
  pattern += "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // mkdtemp replaces the trailing XXXXXX in place, so it needs this writable, NUL-terminated copy;
  // tag "window" yields wivel-window- plus six characters under the temporary folder.
  char* made = mkdtemp(buf.data());
  if (!made) {
    std::perror("mkdtemp");
    std::abort();
  }
  Created().push_back(made);
  return made;
}

void KeepTempDirs() { keep = true; }

void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadHostText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> TemporaryNamesLeft(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string prefix = file.filename().string() + ".tmp";
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    // For save.dat the prefix is save.dat.tmp: save.dat.tmp and save.dat.tmp.12 are listed, while
    // save.dat.tmp., save.dat.tmp.1x and save.dat.tmpx are not.
    if (rest.empty() || (rest.size() > 1 && rest[0] == '.' &&
                         rest.find_first_not_of("0123456789", 1) == std::string::npos))
      left.push_back(name);
  }
  // Directory order is unspecified, hence the sort; it compares strings, so .tmp.10 comes before
  // .tmp.2.
  std::sort(left.begin(), left.end());
  return left;
}

void BlockTemporaryNames(const std::string& path, int names) {
  for (int n = 1; n <= names; ++n)
    std::filesystem::create_directories(path + ".tmp." + std::to_string(n));
}

void UnblockTemporaryNames(const std::string& path, int names) {
  // Without an error_code, remove throws if a folder there has gained contents.
  for (int n = 1; n <= names; ++n) std::filesystem::remove(path + ".tmp." + std::to_string(n));
}

const NotAFileCase NOT_A_FILE_CASES[4] = {{"a pipe", NotAFile::PIPE},
                                          {"a folder", NotAFile::FOLDER},
                                          {"a link to a pipe", NotAFile::LINK_TO_A_PIPE},
                                          {"a link to /dev/zero", NotAFile::LINK_TO_A_DEVICE}};

bool PutNotAFile(NotAFile kind, const std::string& path, const std::string& pipe) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  switch (kind) {
    case NotAFile::PIPE: return mkfifo(path.c_str(), 0666) == 0;
    case NotAFile::FOLDER: return std::filesystem::create_directory(path, error);
    case NotAFile::LINK_TO_A_PIPE: std::filesystem::create_symlink(pipe, path, error); break;
    case NotAFile::LINK_TO_A_DEVICE: std::filesystem::create_symlink("/dev/zero", path, error); break;
  }
  return !error;
}

int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  // A command ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
