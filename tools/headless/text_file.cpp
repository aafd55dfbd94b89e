#include "headless/text_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace headless {

bool ReadTextFile(const std::string& path, const char* what, std::string& text, std::string& error) {
  auto refuse = [&](const std::string& reason) {
    error = std::string("cannot read ") + what + " " + path + ": " + reason;
    return false;
  };
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) return refuse(ec.message());
  if (!std::filesystem::is_regular_file(status)) return refuse("not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse(std::strerror(errno != 0 ? errno : EIO));
  std::ostringstream whole;
  whole << in.rdbuf();   // nothing to insert (an empty file) is no error
  if (in.bad()) return refuse("read error");
  text = whole.str();
  return true;
}

}  // namespace headless
