// The input script of wivel-headless --input: lines "FRAME [p1=BITS]
// [p2=BITS] [keys=NAMES]", comments after '#'. From that presented frame on,
// the held state is exactly the line's until the next line. BITS are
// '+'-joined down, left, right, up, b0..b23; NAMES are keyboard keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

struct InputLine {
  uint64_t frame = 0;
  int p1 = 0;
  int p2 = 0;
  std::vector<int> keys;
};

// Parses a whole script (a byte-order mark at its start skipped). False with
// one line in `error` ("NAME:LINE: what", control bytes shown as \xNN) for
// the first line that is not understood; frame numbers must start at 1
// and increase, and each of p1, p2 and keys may come once a line.
bool ParseInputScript(const std::string& text, const std::string& name, std::vector<InputLine>& lines,
                      std::string& error);

// A whole decimal number and nothing else.
bool ParseUnsigned(const std::string& text, uint64_t& value);
// The parts of text between separators (one part more than separators).
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace headless
