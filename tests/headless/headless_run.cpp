/*
 * Runs the wivel-headless binary in a temporary folder for each test and reads back what it
 * writes. A GameFolder makes the folder and can symlink the data archives into it and create its
 * file save folder. Run builds a shell command that changes into the folder, quotes every argument
 * and passes --data ., sending output to out.txt and err.txt. The readers resolve each name inside
 * the folder through Path. State and Trace record a test failure on a bad file instead of
 * throwing, so the test can report more.
 */
#include "headless/headless_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_support.h"

namespace headlesstest {

namespace fs = std::filesystem;

namespace {

// HasDataSet needs each of these names as a .dat file in DataDir, and a GameFolder links each one
// in.
const char* const ARCHIVES[] = {"back", "block", "effect", "gr", "sddata", "stage", "title"};

// Single quotes for the shell, so that no word is read as anything else.
std::string Quoted(const std::string& word) {
  std::string text = "'";
  // A single quote closes the quoting, adds an escaped quote and reopens it, so "it's" becomes
  // 'it'\''s'.
  for (char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

}  // namespace

std::string DataDir() { return std::string(WIVEL_BINARY_DIR) + "/data"; }

bool HasDataSet() {
  for (const char* archive : ARCHIVES)
    if (!fs::exists(DataDir() + "/" + archive + ".dat")) return false;
  return true;
}

// Gives the named column's value, or null Json for a name that is not a column.
Json TraceColumn(const TraceLine& line, const std::string& name) {
  if (name == "frame") return line.frame;
  if (name == "screenState") return line.screenState;
  if (name == "screenTimer") return line.screenTimer;
  if (name == "currentStage") return line.currentStage;
  if (name == "frameHash") return line.frameHash;
  if (name == "stateHash") return line.stateHash;
  return nullptr;
}

GameFolder::GameFolder(const std::string& tag, GameFolderOptions options) {
  dir_ = testsupport::MakeTempDir(tag.c_str());
  // Any value of the variable keeps the folders and prints each one's path.
  if (std::getenv("WIVEL_KEEP_RUNS")) {
    testsupport::KeepTempDirs();
    std::fprintf(stderr, "wivel-headless run kept in %s\n", dir_.c_str());
  }
  if (options.data) {
    for (const char* archive : ARCHIVES) {
      const std::string name = std::string(archive) + ".dat";
      // The archives are linked, not copied, and are found through --data . in the folder.
      fs::create_symlink(DataDir() + "/" + name, Path(name));
    }
  }
  if (options.saveFolder) fs::create_directory(Path("file"));
}

std::string GameFolder::Command(const std::vector<std::string>& arguments) const {
  // Changing into the folder first makes relative names in the options, such as input.txt, resolve
  // inside it.
  std::string command = "cd " + Quoted(dir_) + " && " + Quoted(std::string(WIVEL_BINARY_DIR) + "/wivel-headless") +
                        " --data .";
  for (const std::string& word : arguments) command += " " + Quoted(word);
  return command;
}

int GameFolder::Run(const std::vector<std::string>& arguments) const {
  // Each run overwrites out.txt and err.txt. The shell's status is returned, which the tests
  // compare with 0.
  return testsupport::RunShell(Command(arguments) + " > out.txt 2> err.txt");
}

// Splitting uses SplitWords, so a word in this form can hold no space or #.
int GameFolder::Run(const std::string& options) const { return Run(SplitWords(options)); }

void GameFolder::Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

std::string GameFolder::Text(const std::string& name) const { return testsupport::ReadHostText(Path(name)); }

std::vector<std::string> GameFolder::Lines(const std::string& name) const {
  std::vector<std::string> lines;
  std::ifstream in(Path(name));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<uint8_t> GameFolder::Bytes(const std::string& name) const { return testsupport::ReadHostFile(Path(name)); }

bool GameFolder::Exists(const std::string& name) const {
  std::error_code ec;
  return fs::exists(Path(name), ec);
}

Json GameFolder::State(const std::string& name) const {
  std::ifstream in(Path(name));
  if (!in) {
    ADD_FAILURE() << "no " << name << " in " << dir_;
    return nullptr;
  }
  try {
    return Json::parse(in);
  } catch (const Json::exception& e) {
    ADD_FAILURE() << name << " is not JSON: " << e.what();
    return nullptr;
  }
}

std::vector<TraceLine> GameFolder::Trace(const std::string& name) const {
  std::vector<TraceLine> lines;
  int number = 0;
  for (const std::string& text : Lines(name)) {
    ++number;
    std::istringstream words(text);
    TraceLine line;
    std::string rest;
    // A line must hold exactly six numbers; a line with fewer, or with a seventh word, is reported
    // with its 1-based number and skipped. The result can therefore be shorter than the file.
    if (!(words >> line.frame >> line.screenState >> line.screenTimer >> line.currentStage >> line.frameHash >>
          line.stateHash) ||
        (words >> rest)) {
      ADD_FAILURE() << name << ":" << number << ": not a trace line: " << text;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Everything from # onward is dropped on each line, so "--frames 10 # note" gives just two
    // words.
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

}  // namespace headlesstest
