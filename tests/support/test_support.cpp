#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
std::vector<std::string>& Created() {
  static std::vector<std::string> dirs;
  return dirs;
}
bool keep = false;
void RemoveCreated() {
  if (keep) return;
  for (const auto& d : Created()) {
    std::error_code ec;
    std::filesystem::remove_all(d, ec);
  }
}
}  // namespace

std::string MakeTempDir(const char* tag) {
  // The list must exist before the exit hook is registered, so that it is
  // destroyed after the hook has run.
  Created();
  static std::once_flag once;
  std::call_once(once, [] { std::atexit(RemoveCreated); });
  std::string pattern = (std::filesystem::temp_directory_path() / "wivel-").string();
  pattern += tag;
  pattern += "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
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

int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
