/*
 * Turns an input script's text into InputLine records, one for each line that holds a word, and
 * stops at the first line it cannot understand. Text after '#' is dropped and the rest is split on
 * whitespace. The first word is the frame number; the others are name=value items whose '+'-joined
 * parts become pad bits through PadBit or key codes through KeyCode. TextLines supplies the lines
 * and their numbers, and LineError formats the message. ParseUnsigned and Split also serve the
 * option parser.
 */
#include "headless/input_script.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "headless/text_file.h"
#include "platform/kit.h"

namespace headless {

namespace {

// Returns 0 for an unknown name, which the caller treats as failure. A "b" followed by a number
// from 0 to 23 gives that button: "b7" is button 7, while "b24", "bx" or "b" alone give 0.
int PadBit(const std::string& name) {
  if (name == "down") return PAD_INPUT_DOWN;
  if (name == "left") return PAD_INPUT_LEFT;
  if (name == "right") return PAD_INPUT_RIGHT;
  if (name == "up") return PAD_INPUT_UP;
  if (name.size() >= 2 && name[0] == 'b') {
    uint64_t i = 0;
    if (ParseUnsigned(name.substr(1), i) && i <= 23) return PAD_INPUT_BUTTON(static_cast<int>(i));
  }
  return 0;
}

// A linear search of the table, where -1 marks a name that is not in it.
int KeyCode(const std::string& name) {
  static const struct {
    const char* name;
    int key;
  } keys[] = {
      {"esc", KEY_INPUT_ESCAPE}, {"lalt", KEY_INPUT_LALT},   {"ralt", KEY_INPUT_RALT},
      {"f4", KEY_INPUT_F4},      {"delete", KEY_INPUT_DELETE}, {"z", KEY_INPUT_Z},
      {"x", KEY_INPUT_X},        {"c", KEY_INPUT_C},         {"a", KEY_INPUT_A},
      {"s", KEY_INPUT_S},        {"d", KEY_INPUT_D},         {"q", KEY_INPUT_Q},
      {"w", KEY_INPUT_W},        {"space", KEY_INPUT_SPACE}, {"left", KEY_INPUT_LEFT},
      {"right", KEY_INPUT_RIGHT}, {"up", KEY_INPUT_UP},      {"down", KEY_INPUT_DOWN},
  };
  for (const auto& k : keys)
    if (name == k.name) return k.key;
  return -1;
}

}  // namespace

// from_chars refuses a sign or leading spaces, and ptr == end refuses trailing text. A value too
// big for 64 bits gives result_out_of_range, so the result is false.
bool ParseUnsigned(const std::string& text, uint64_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Separators that are adjacent or at an edge give empty parts, so "a++b" gives "a", "" and "b".
// Empty text gives one empty part, which PadBit and KeyCode then refuse.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

bool ParseInputScript(const std::string& text, const std::string& name, std::vector<InputLine>& lines,
                      std::string& error) {
  // Cleared first, so after a failure it holds only the lines parsed before the bad one.
  lines.clear();
  TextLines in(text);
  std::string_view written;
  while (in.Next(written)) {
    std::string raw(written);
    auto fail = [&](const std::string& what) {
      error = LineError(name, in.Number(), what);
      return false;
    };
    const size_t hash = raw.find('#');
    if (hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string word;
    // A blank line, or one that holds only a comment, gives no word and is skipped.
    if (!(words >> word)) continue;
    InputLine line;
    if (!ParseUnsigned(word, line.frame) || line.frame == 0) return fail("bad frame number '" + word + "'");
    // The increase must be strict: a frame 5 after a frame 5 fails.
    if (!lines.empty() && line.frame <= lines.back().frame) return fail("frame numbers must increase");
    bool seenP1 = false, seenP2 = false, seenKeys = false;
    while (words >> word) {
      const size_t eq = word.find('=');
      const std::string item = word.substr(0, eq);
      const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
      // Both "p1" and "p1=" fail here.
      if (eq == std::string::npos || value.empty()) return fail("bad item '" + word + "'");
      if (item == "p1" || item == "p2") {
        bool& seen = item == "p1" ? seenP1 : seenP2;
        if (seen) return fail(item + " given twice");
        seen = true;
        int bits = 0;
        for (const std::string& part : Split(value, '+')) {
          const int bit = PadBit(part);
          if (bit == 0) return fail("unknown pad bit '" + part + "'");
          bits |= bit;
        }
        (item == "p1" ? line.p1 : line.p2) = bits;
      } else if (item == "keys") {
        if (seenKeys) return fail("keys given twice");
        seenKeys = true;
        for (const std::string& part : Split(value, '+')) {
          const int key = KeyCode(part);
          if (key < 0) return fail("unknown key '" + part + "'");
          line.keys.push_back(key);
        }
      } else {
        return fail("bad item '" + word + "'");
      }
    }
    // A p1, p2 or keys item that the line did not name stays 0 or empty.
    lines.push_back(std::move(line));
  }
  return true;
}

}  // namespace headless
