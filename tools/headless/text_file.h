// The text files wivel-headless is given to read (--input, --place, --route),
// and what their readers share: how a text is cut into lines and how a line
// they refuse is named.
#pragma once

#include <string>
#include <string_view>

namespace headless {

// Reads the whole file at `path` into `text`. A folder, a device, a pipe or
// anything else that is not a regular file is refused rather than read as
// empty or for ever; an empty file is an empty text. False with one line in
// `error` ("cannot read WHAT PATH: reason") otherwise.
bool ReadTextFile(const std::string& path, const char* what, std::string& text, std::string& error);

// The lines of a text as every reader takes them: a UTF-8 byte-order mark at
// the very start is an editor's mark, not part of the first line (anywhere
// else it is bytes of its line); a line ends at '\n' and the lines are
// numbered from 1.
class TextLines {
 public:
  explicit TextLines(std::string_view text);
  // The next line without its '\n'; false when the text is over.
  bool Next(std::string_view& line);
  // The number of the line Next gave last.
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

// The one line naming a line a reader refuses, "NAME:LINE: what", where
// `what` (which quotes the file) shows its control bytes as ShownBytes does.
std::string LineError(std::string_view name, int line, std::string_view what);

// Text from a file as a message can show it: every control byte (a NUL
// among them, which would end the message where it is printed) as \xNN.
std::string ShownBytes(std::string_view text);

}  // namespace headless
