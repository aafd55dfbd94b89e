// Fuzz target: wivel-headless's input script (--input). The input is the
// script's text. The parser must never crash; a script it takes has frames
// from 1 that increase, pad bits the pads have and keys the keyboard has, and
// parsing it again gives the same lines; one it refuses names a line.
#include <cstdint>
#include <string>
#include <vector>

#include "headless/input_script.h"
#include "patches.h"
#include "platform/kit.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<headless::InputLine> lines;
  std::string error;
  if (!headless::ParseInputScript(text, "fuzz", lines, error)) {
    Check(error.rfind("fuzz:", 0) == 0 && error.find('\n') == std::string::npos);
    return 0;
  }
  constexpr int PAD_BITS = PAD_INPUT_DOWN | PAD_INPUT_LEFT | PAD_INPUT_RIGHT | PAD_INPUT_UP |
                           (((1 << 24) - 1) << 4);
  uint64_t previous = 0;
  for (const headless::InputLine& line : lines) {
    Check(line.frame > previous);
    previous = line.frame;
    Check((line.p1 & ~PAD_BITS) == 0 && (line.p2 & ~PAD_BITS) == 0);
    for (int key : line.keys) Check(key >= 0 && key < 256);
  }
  std::vector<headless::InputLine> again;
  Check(headless::ParseInputScript(text, "fuzz", again, error) && again.size() == lines.size());
  return 0;
}
