// Running wivel-headless in a child process, as scripts and measurements run
// it: a game folder of its own, what the run leaves read back (the trace
// split into its columns, the state parsed as JSON, files as bytes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace headlesstest {

using Json = nlohmann::json;

// The placeholder data set of the build (the demo-data target), and whether
// it has been built.
std::string DataDir();
bool HasDataSet();

// One line of --trace.
struct TraceLine {
  uint64_t frame = 0;
  int screenState = 0;
  int screenTimer = 0;
  int currentStage = 0;
  std::string frameHash;
  std::string stateHash;
};
// The column of a trace line by its name ("screenState"), as JSON (hashes as
// strings); null for an unknown name.
Json TraceColumn(const TraceLine& line, const std::string& name);

struct GameFolderOptions {
  bool data = true;         // the data set's archives linked in
  bool saveFolder = true;   // an empty file/ folder for the saves
};

// A fresh game folder under the system's temporary folder, removed at exit
// (kept when WIVEL_KEEP_RUNS is set, for rerunning a run by hand).
class GameFolder {
 public:
  explicit GameFolder(const std::string& tag, GameFolderOptions options = {});

  const std::string& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Runs wivel-headless with the game folder as its data folder and working
  // directory, so relative output paths land in it; stdout and stderr go to
  // out.txt and err.txt. Returns the exit status (-1 when it did not exit).
  int Run(const std::vector<std::string>& arguments) const;
  int Run(const std::string& options) const;
  // The command Run would execute, for messages and reruns by hand.
  std::string Command(const std::vector<std::string>& arguments) const;

  void Write(const std::string& name, const std::string& text) const;
  std::string Text(const std::string& name) const;
  std::vector<std::string> Lines(const std::string& name) const;
  std::vector<uint8_t> Bytes(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The parsed JSON of a file; a failure (with the parser's message) when it
  // is missing or malformed.
  Json State(const std::string& name) const;
  // The trace's lines; a failure names a line that does not parse.
  std::vector<TraceLine> Trace(const std::string& name) const;

 private:
  std::string dir_;
};

// Whitespace-separated words, `#` to the end of a line a comment.
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace headlesstest
