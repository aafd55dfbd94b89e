// The text files wivel-headless is given to read (--input, --place).
#pragma once

#include <string>

namespace headless {

// Reads the whole file at `path` into `text`. A folder, a device, a pipe or
// anything else that is not a regular file is refused rather than read as
// empty or for ever; an empty file is an empty text. False with one line in
// `error` ("cannot read WHAT PATH: reason") otherwise.
bool ReadTextFile(const std::string& path, const char* what, std::string& text, std::string& error);

}  // namespace headless
