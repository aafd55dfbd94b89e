// What every file wivel-headless reads line by line (--input, --place,
// --route) takes the same way: a UTF-8 byte-order mark before the first line
// is an editor's mark, not part of the line; a line that is not understood is
// named with the file's line, its control bytes shown as their values so that
// a NUL cannot cut the message short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/input_script.h"
#include "headless/place.h"
#include "headless/route.h"
#include "headless/text_file.h"
#include "support/test_support.h"

namespace headless {
namespace {

enum class Reader { INPUT, PLACE, ROUTE };

const char* NameOf(Reader reader) {
  switch (reader) {
    case Reader::INPUT: return "input";
    case Reader::PLACE: return "place";
    case Reader::ROUTE: return "route";
  }
  return "";
}

// The text read from a file as wivel-headless reads that kind: the lines
// taken, or the message the run would end with (empty when none).
struct Reading {
  int lines = 0;
  std::string message;
};

Reading Read(Reader reader, const std::string& path, const std::string& text) {
  testsupport::WriteHostFile(path, std::vector<uint8_t>(text.begin(), text.end()));
  Reading reading;
  std::string read, error;
  if (reader == Reader::PLACE) {
    std::vector<place::Call> calls;
    const place::Error e = place::ReadPlaceFile(path, calls);
    reading.lines = static_cast<int>(calls.size());
    reading.message = e.message;
    return reading;
  }
  EXPECT_TRUE(ReadTextFile(path, NameOf(reader), read, error)) << error;
  if (reader == Reader::INPUT) {
    std::vector<InputLine> lines;
    if (!ParseInputScript(read, path, lines, error)) reading.message = error;
    reading.lines = static_cast<int>(lines.size());
  } else {
    std::vector<Leg> legs;
    if (!ParseRoute(read, path, legs, error)) reading.message = error;
    reading.lines = static_cast<int>(legs.size());
  }
  return reading;
}

TEST(TextFiles, EveryReaderSkipsAByteOrderMarkAndShowsControlBytes) {
  const std::string dir = testsupport::MakeTempDir("text-files");
  const std::string path = dir + "/f.txt";
  const std::string MARK = "\xEF\xBB\xBF";
  const std::string NUL(1, '\0');
  const struct {
    Reader reader;
    std::string text;
    int lines;             // what is taken when it reads
    std::string message;   // after "PATH:", empty when it reads
  } cases[] = {
      // The mark before the first line, and a file of the mark alone.
      {Reader::INPUT, MARK + "5 p1=b0\n9\n", 2, ""},
      {Reader::PLACE, MARK + "item 100 200 3 -0.111\n", 1, ""},
      {Reader::ROUTE, MARK + "10 exit left\n11 wait 5\n", 2, ""},
      {Reader::INPUT, MARK, 0, ""},
      {Reader::PLACE, MARK, 0, ""},
      {Reader::ROUTE, MARK, 0, ""},
      // A mark anywhere else is bytes of its line.
      {Reader::INPUT, "5 p1=b0\n" + MARK + "9\n", 0, "2: bad frame number '" + MARK + "9'"},
      {Reader::PLACE, "clear\n" + MARK + "clear\n", 0, "2: unknown kind '" + MARK + "clear'"},
      {Reader::ROUTE, "10 exit left\n" + MARK + "11 wait 5\n", 0,
       "2: expected a stage below 2300, 'ending' or 'title', not '" + MARK + "11'"},
      // A NUL in a word: the whole word is shown, not a valid key or number
      // cut short at the NUL.
      {Reader::INPUT, "5 keys=z" + NUL + "x\n", 0, "1: unknown key 'z\\x00x'"},
      {Reader::PLACE, "item 1" + NUL + "5 2 3 4\n", 0,
       "1: argument 1 of 'item' is '1\\x005', not a number within +-100000"},
      {Reader::ROUTE, "10 exit le" + NUL + "ft\n", 0, "1: an exit is left, right, up or down, not 'le\\x00ft'"},
      // Other control bytes.
      {Reader::INPUT, "5 p1=b\x01\x7f\n", 0, "1: unknown pad bit 'b\\x01\\x7f'"},
      {Reader::PLACE, "it\x1bm 1 2 3 4\n", 0, "1: unknown kind 'it\\x1bm'"},
      {Reader::ROUTE, "10 fl\x01y\x7f\n", 0, "1: unknown leg 'fl\\x01y\\x7f'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.reader)) + ": " + ShownBytes(c.text));
    const Reading reading = Read(c.reader, path, c.text);
    if (c.message.empty()) {
      EXPECT_EQ(reading.message, "");
      EXPECT_EQ(reading.lines, c.lines);
    } else {
      EXPECT_EQ(reading.message, path + ":" + c.message);
    }
  }
}

}  // namespace
}  // namespace headless
