#include "headless/entry.h"

#include <charconv>
#include <climits>
#include <vector>

#include "headless/input_script.h"
#include "save/run_state.h"

namespace headless {

namespace {

bool ParseCoordinate(const std::string& text, float& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return !text.empty() && ec == std::errc() && ptr == last && value > -100000.0f && value < 100000.0f;
}

}  // namespace

bool ParseEntry(const std::string& text, Entry& entry) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) return false;
  const std::string& where = parts[0];
  entry = Entry{};
  if (where == "door") {
    uint64_t door = 0;
    // Any number is a door's number here: one the stage does not have (16
    // and over included) is refused by the door table with its own words.
    if (!ParseUnsigned(parts[1], door) || door > INT_MAX) return false;
    entry.door = static_cast<int>(door);
    entry.kind = ENTRY_AT_POSITION;
    return true;
  }
  if (where == "left" || where == "right") {
    entry.kind = where == "left" ? ENTRY_AT_LEFT_EDGE : ENTRY_AT_RIGHT_EDGE;
    return ParseCoordinate(parts[1], entry.y);
  }
  if (where == "top" || where == "bottom") {
    entry.kind = where == "top" ? ENTRY_AT_TOP : ENTRY_AT_BOTTOM;
    return ParseCoordinate(parts[1], entry.x);
  }
  entry.kind = ENTRY_AT_POSITION;
  return ParseCoordinate(parts[0], entry.x) && ParseCoordinate(parts[1], entry.y);
}

}  // namespace headless
