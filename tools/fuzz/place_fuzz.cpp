// Fuzz target: wivel-headless's --place file. The input is the file's text.
// The parser must never crash nor touch the game; a file it takes gives its
// calls in line order, one it refuses names the first bad line, and parsing
// the same text again gives the same answer.
#include <cstdint>
#include <string_view>
#include <vector>

#include "headless/place.h"
#include "patches.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<place::Call> calls;
  place::Error error;
  const bool taken = place::ParsePlaceText(text, calls, error);
  Check(taken == (error.kind == place::ErrorKind::NONE));
  int previous = 0;
  for (const place::Call& call : calls) {
    Check(call.line > previous && call.kind >= 0);
    previous = call.line;
  }
  if (!taken) Check(error.line > previous && !error.message.empty());
  std::vector<place::Call> again;
  place::Error againError;
  Check(place::ParsePlaceText(text, again, againError) == taken && again.size() == calls.size());
  return 0;
}
