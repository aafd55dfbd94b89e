/*
 * Reads a whole text file only after confirming it is a regular file, and reports any failure as
 * one line. It also cuts a text into numbered lines, dropping a UTF-8 byte-order mark at the
 * start, and shows quoted file text in messages with its control bytes written as hex escapes.
 */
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
  // status follows symbolic links, so a link to a regular file is read.
  const auto status = std::filesystem::status(path, ec);
  if (ec) return refuse(ec.message());
  if (!std::filesystem::is_regular_file(status)) return refuse("not a regular file");
  std::ifstream in(path, std::ios::binary);
  // errno falls back to EIO when a failed open leaves it 0, so the reason never reads as success.
  if (!in) return refuse(std::strerror(errno != 0 ? errno : EIO));
  std::ostringstream whole;
  whole << in.rdbuf();   // nothing to insert (an empty file) is no error
  if (in.bad()) return refuse("read error");
  text = whole.str();
  return true;
}

TextLines::TextLines(std::string_view text) : rest_(text) {
  constexpr std::string_view MARK = "\xEF\xBB\xBF";
  if (rest_.substr(0, MARK.size()) == MARK) rest_.remove_prefix(MARK.size());
}

bool TextLines::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  // A last line with no '\n' is still returned, and a text ending in '\n' yields no extra empty
  // line: "a\nb\n" gives "a" and "b". A '\r' stays part of its line.
  const size_t end = rest_.find('\n');
  line = rest_.substr(0, end);
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
  ++number_;
  return true;
}

std::string LineError(std::string_view name, int line, std::string_view what) {
  return std::string(name) + ":" + std::to_string(line) + ": " + ShownBytes(what);
}

std::string ShownBytes(std::string_view text) {
  static const char HEX[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes and DEL are escaped (a tab shows as \x09). Bytes of 0x80 and above pass
    // through, so UTF-8 text stays readable.
    if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += HEX[byte >> 4];
      shown += HEX[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace headless
