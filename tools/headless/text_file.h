// The text files wivel-headless is given to read (--input, --place).
#pragma once

#include <string>
#include <string_view>

namespace headless {

// Reads the whole file at `path` into `text`. A folder, a device, a pipe or
// anything else that is not a regular file is refused rather than read as
// empty or for ever; an empty file is an empty text. False with one line in
// `error` ("cannot read WHAT PATH: reason") otherwise.
bool ReadTextFile(const std::string& path, const char* what, std::string& text, std::string& error);

// The text without a UTF-8 byte-order mark at its start (an editor's mark,
// not part of the first line).
std::string_view WithoutByteOrderMark(std::string_view text);

// Text from a file as a message can show it: every control byte (a NUL
// among them, which would end the message where it is printed) as \xNN.
std::string ShownBytes(std::string_view text);

}  // namespace headless
