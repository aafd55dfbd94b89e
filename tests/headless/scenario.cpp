/*
 * Loads a scenario folder into a Scenario and judges a finished run against its expect.json.
 * LoadScenario checks the folder's name and expect.json, reads the flags data, saveFolder and
 * traced, and builds the argument list. That list is the words of args.txt plus options it adds
 * for input.txt, place.txt, route.txt, the state file and, when traced, the trace.
 * CheckExpectations takes a RunResult and walks the exit, state, trace, files and stderr parts,
 * each adding messages to one shared problems list instead of stopping at the first. Every
 * comparison goes through Holds, which uses Equal for plain values, and state paths are resolved
 * by FindPath.
 */
#include "headless/scenario.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "support/test_support.h"

namespace headlesstest {

namespace fs = std::filesystem;

namespace {

// Options the driver gives itself from the folder's files.
const char* const DRIVER_OPTIONS[] = {"--data", "--input", "--place", "--route", "--state", "--trace"};

// Keys each part of expect.json may hold; CheckKeys reports any other key that is not a # comment,
// so a misspelt key fails instead of being passed over. The top level also accepts data,
// saveFolder and traced, which LoadScenario reads.
const std::set<std::string> TOP_KEYS = {"about", "data", "saveFolder", "traced", "exit", "state", "trace", "files", "stderr"};
const std::set<std::string> TRACE_KEYS = {"frames", "at", "first", "never", "road"};
const std::set<std::string> FILE_KEYS = {"exists", "size", "bytes", "int32", "linesWith"};
const std::set<std::string> STDERR_KEYS = {"lines", "contains"};
// An object whose keys all come from this set is read by Holds as comparisons rather than as a
// value to equal.
const std::set<std::string> OPERATORS = {"==", "!=", "<", "<=", ">", ">="};

// Compact JSON text for messages, so an array prints as [16,32] with no spaces.
std::string Show(const Json& value) { return value.dump(); }

// Keys beginning with # are comments, wherever they stand.
bool IsComment(const std::string& key) { return !key.empty() && key[0] == '#'; }

// What to walk over when a part is malformed (and reported as such).
const Json& ListOrEmpty(const Json& value) {
  // Static so the returned reference outlives the call; a malformed part then loops zero times
  // after its problem has been recorded.
  static const Json empty = Json::array();
  return value.is_array() ? value : empty;
}
const Json& ObjectOrEmpty(const Json& value) {
  static const Json empty = Json::object();
  return value.is_object() ? value : empty;
}

// Records one problem for a non-object, else one per key outside `allowed`; it never stops the
// caller, which decides whether to go on.
void CheckKeys(const Json& object, const std::set<std::string>& allowed, const std::string& where,
               std::vector<std::string>& problems) {
  if (!object.is_object()) {
    problems.push_back(where + ": needs an object, not " + Show(object));
    return;
  }
  for (const auto& [key, value] : object.items())
    if (!allowed.count(key) && !IsComment(key)) problems.push_back(where + ": unknown key \"" + key + "\"");
}

// An empty object, or one with any key that is not an operator (a # comment included), counts as a
// plain value to be compared whole.
bool IsOperatorForm(const Json& condition) {
  if (!condition.is_object() || condition.empty()) return false;
  for (const auto& [key, value] : condition.items())
    if (!OPERATORS.count(key)) return false;
  return true;
}

// Numbers are compared as doubles, so 12 equals 12.0 whatever their JSON number type. Arrays go
// element by element and objects need the same key set with equal values, recursing so nested
// numbers get the same treatment; anything else falls back to the library's own equality.
bool Equal(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!Equal(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a.items())
      if (!b.contains(key) || !Equal(value, b[key])) return false;
    return true;
  }
  return a == b;
}

bool ParseIndex(const std::string& text, size_t& value) {
  // Digits only, no sign or space, and at most nine of them so std::stoul cannot overflow; leading
  // zeros are allowed, so "007" reads as 7.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  value = std::stoul(text);
  return true;
}

// The lines of the trace where every condition of `when` holds on its column.
bool LineMatches(const TraceLine& line, const Json& when, std::vector<std::string>& problems,
                 const std::string& where) {
  // A column the trace line lacks adds a problem and makes the line not match, so a misnamed
  // column is reported rather than silently never matching.
  for (const auto& [column, condition] : when.items()) {
    if (IsComment(column)) continue;
    const Json value = TraceColumn(line, column);
    if (value.is_null()) {
      problems.push_back(where + ": no trace column \"" + column + "\"");
      return false;
    }
    std::string why;
    // Only the outcome matters here; the reason is dropped.
    if (!Holds(value, condition, why)) return false;
  }
  return true;
}

// Each sub-key present is checked on its own and adds its own messages; a non-object trace is
// reported by CheckKeys and nothing more is read.
void CheckTrace(const Json& trace, const std::vector<TraceLine>& lines, std::vector<std::string>& problems) {
  CheckKeys(trace, TRACE_KEYS, "trace", problems);
  if (!trace.is_object()) return;
  std::string why;
  // frames is the number of trace lines, not the last frame number.
  if (trace.contains("frames") && !Holds(Json(lines.size()), trace["frames"], why))
    problems.push_back("trace.frames: " + why);

  if (trace.contains("at")) {
    if (!trace["at"].is_object()) problems.push_back("trace.at: needs an object of frame numbers");
    if (trace["at"].is_object()) {
      for (const auto& [frameText, when] : trace["at"].items()) {
        if (IsComment(frameText)) continue;
        const std::string where = "trace.at." + frameText;
        size_t frame = 0;
        if (!ParseIndex(frameText, frame) || !when.is_object()) {
          problems.push_back(where + ": needs a frame number and an object of columns");
          continue;
        }
        // Looks up by the line's own frame number, not by position in the list.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const TraceLine& l) { return l.frame == frame; });
        if (line == lines.end()) {
          problems.push_back(where + ": the trace has no frame " + frameText);
          continue;
        }
        for (const auto& [column, condition] : when.items()) {
          if (IsComment(column)) continue;
          const Json value = TraceColumn(*line, column);
          if (value.is_null()) {
            problems.push_back(where + ": no trace column \"" + column + "\"");
          } else if (!Holds(value, condition, why)) {
            problems.push_back(where + "." + column + ": " + why);
          }
        }
      }
    }
  }

  if (trace.contains("first")) {
    if (!trace["first"].is_array()) problems.push_back("trace.first: needs a list");
    size_t k = 0;
    for (const Json& entry : ListOrEmpty(trace["first"])) {
      const std::string where = "trace.first[" + std::to_string(k++) + "]";
      CheckKeys(entry, {"when", "frame"}, where, problems);
      if (!entry.is_object() || !entry.contains("when") || !entry["when"].is_object()) {
        problems.push_back(where + ": needs \"when\": an object of columns");
        continue;
      }
      // The first line in trace order where every column condition holds; its frame number is then
      // held to "frame" if given, so stage 11 first seen at frame 4 fails {"<": 4}.
      const auto line = std::find_if(lines.begin(), lines.end(), [&](const TraceLine& l) {
        return LineMatches(l, entry["when"], problems, where);
      });
      if (line == lines.end()) {
        problems.push_back(where + ": no frame where " + Show(entry["when"]));
      } else if (entry.contains("frame") && !Holds(Json(line->frame), entry["frame"], why)) {
        problems.push_back(where + ": first at frame " + std::to_string(line->frame) + ": " + why);
      }
    }
  }

  if (trace.contains("never")) {
    if (!trace["never"].is_array()) problems.push_back("trace.never: needs a list");
    size_t k = 0;
    for (const Json& when : ListOrEmpty(trace["never"])) {
      const std::string where = "trace.never[" + std::to_string(k++) + "]";
      if (!when.is_object()) {
        problems.push_back(where + ": needs an object of columns");
        continue;
      }
      for (const TraceLine& line : lines) {
        if (LineMatches(line, when, problems, where)) {
          problems.push_back(where + ": happens at frame " + std::to_string(line.frame));
          // One message per entry, at the earliest frame where it happens.
          break;
        }
      }
    }
  }

  if (trace.contains("road")) {
    if (!trace["road"].is_object()) problems.push_back("trace.road: needs an object of columns");
    for (const auto& [column, expected] : ObjectOrEmpty(trace["road"]).items()) {
      if (IsComment(column)) continue;
      // Consecutive repeats collapse, so screen states 0 0 6 6 0 0 become the road [0, 6, 0].
      Json road = Json::array();
      for (const TraceLine& line : lines) {
        const Json value = TraceColumn(line, column);
        if (road.empty() || road.back() != value) road.push_back(value);
      }
      // A missing column is judged on the first line only, and an empty trace reports the column
      // as missing.
      if (lines.empty() || TraceColumn(lines.front(), column).is_null()) {
        problems.push_back("trace.road: no trace column \"" + column + "\"");
      } else if (!Equal(road, expected)) {
        problems.push_back("trace.road." + column + ": " + Show(road) + ", not " + Show(expected));
      }
    }
  }
}

// Rejects empty and absolute paths and any path with a .. part anywhere, such as a/../b, so checks
// stay inside the game folder.
bool SafeRelativePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return false;
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}

void CheckFiles(const Json& files, const GameFolder& folder, std::vector<std::string>& problems) {
  if (!files.is_object()) {
    problems.push_back("files: needs an object of paths");
    return;
  }
  std::string why;
  for (const auto& [path, checks] : files.items()) {
    if (IsComment(path)) continue;
    const std::string where = "files." + path;
    // Unknown keys are reported before the path is judged, so a rejected path still reports them.
    CheckKeys(checks, FILE_KEYS, where, problems);
    if (!SafeRelativePath(path)) {
      problems.push_back(where + ": a path inside the game folder, please");
      continue;
    }
    if (!checks.is_object()) continue;
    const bool exists = folder.Exists(path);
    // Without "exists" the file must exist; with "exists": false a missing file passes and nothing
    // else is checked, since there are no bytes to read.
    const bool wanted = !checks.contains("exists") || checks["exists"] == true;
    if (exists != wanted) {
      problems.push_back(where + (exists ? ": exists" : ": is missing"));
      continue;
    }
    if (!exists) continue;
    const std::vector<uint8_t> bytes = folder.Bytes(path);
    if (checks.contains("size") && !Holds(Json(bytes.size()), checks["size"], why))
      problems.push_back(where + ".size: " + why);
    // bytes reads one unsigned byte (0 to 255); int32 reads four bytes, lowest first, as a signed
    // value.
    for (const char* width : {"bytes", "int32"}) {
      if (!checks.contains(width)) continue;
      const size_t size = std::string(width) == "bytes" ? 1 : 4;
      if (!checks[width].is_object()) problems.push_back(where + "." + width + ": needs an object of offsets");
      for (const auto& [offsetText, condition] : ObjectOrEmpty(checks[width]).items()) {
        if (IsComment(offsetText)) continue;
        size_t offset = 0;
        // offset + size must fit in the file: int32 at 13 of 16 bytes would need bytes 13 to 16
        // and fails.
        if (!ParseIndex(offsetText, offset) || offset + size > bytes.size()) {
          problems.push_back(where + "." + width + "." + offsetText + ": no such offset in " +
                             std::to_string(bytes.size()) + " bytes");
          continue;
        }
        int64_t value = bytes[offset];
        if (size == 4) {
          // The top byte is widened to unsigned before the shift, and the cast to int32_t makes FE
          // FF FF FF read as -2.
          value = static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                       static_cast<uint32_t>(bytes[offset + 3]) << 24);
        }
        if (!Holds(Json(value), condition, why)) problems.push_back(where + "." + width + "." + offsetText + ": " + why);
      }
    }
    // The number of the file's lines that hold a text.
    if (checks.contains("linesWith")) {
      if (!checks["linesWith"].is_object()) problems.push_back(where + ".linesWith: needs an object of texts");
      const std::vector<std::string> lines = folder.Lines(path);
      for (const auto& [text, condition] : ObjectOrEmpty(checks["linesWith"]).items()) {
        if (IsComment(text)) continue;
        // Counts lines holding the text anywhere, each line once however often the text appears in
        // it.
        const auto count = std::count_if(lines.begin(), lines.end(),
                                         [&text = text](const std::string& line) { return line.find(text) != std::string::npos; });
        if (!Holds(Json(count), condition, why)) problems.push_back(where + ".linesWith." + Show(Json(text)) + ": " + why);
      }
    }
  }
}

// Reads err.txt from the game folder; lines counts its lines and contains looks for a plain
// substring.
void CheckStderr(const Json& checks, const GameFolder& folder, std::vector<std::string>& problems) {
  CheckKeys(checks, STDERR_KEYS, "stderr", problems);
  if (!checks.is_object()) return;
  const std::string text = folder.Text("err.txt");
  std::string why;
  if (checks.contains("lines") && !Holds(Json(folder.Lines("err.txt").size()), checks["lines"], why))
    problems.push_back("stderr.lines: " + why);
  if (checks.contains("contains")) {
    if (!checks["contains"].is_string()) {
      problems.push_back("stderr.contains: needs a text");
    } else if (text.find(checks["contains"].get<std::string>()) == std::string::npos) {
      problems.push_back("stderr.contains: " + Show(checks["contains"]) + " not in " + Show(text));
    }
  }
}

}  // namespace

// WIVEL_SOURCE_DIR is a macro, so the root is fixed when this file is compiled.
std::string ScenarioRoot() { return std::string(WIVEL_SOURCE_DIR) + "/tests/scenarios"; }

std::vector<std::string> ScenarioNames(const std::string& root) {
  std::vector<std::string> names;
  std::error_code ec;
  // With an error_code a missing root yields no names rather than throwing; only directories
  // count, and sorting keeps the test order stable.
  for (const auto& entry : fs::directory_iterator(root, ec))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

Scenario LoadScenario(const std::string& root, const std::string& name) {
  Scenario s;
  s.name = name;
  s.dir = root + "/" + name;
  // One message per character outside a-z, 0-9 and _, but loading goes on.
  for (char c : name)
    if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
      s.problems.push_back("the folder's name: lower-case letters, digits and _ only");

  // Without a readable object in expect.json there is nothing to judge, so the remaining steps are
  // skipped.
  std::ifstream expectFile(s.dir + "/expect.json");
  if (!expectFile) {
    s.problems.push_back("no expect.json");
    return s;
  }
  try {
    s.expect = Json::parse(expectFile);
  } catch (const Json::exception& e) {
    s.problems.push_back(std::string("expect.json is not JSON: ") + e.what());
    return s;
  }
  if (!s.expect.is_object()) {
    s.problems.push_back("expect.json: needs an object");
    return s;
  }
  // The trace costs some time a frame (hashing the frame and the whole
  // state): the driver asks for one when the expectations read it.
  s.traced = s.expect.contains("trace");
  // Each flag overrides its default only when it is a boolean; any other value is reported and the
  // default stays.
  for (auto [flag, value] : {std::pair<const char*, bool*>{"data", &s.data}, {"saveFolder", &s.saveFolder},
                             {"traced", &s.traced}}) {
    if (!s.expect.contains(flag)) continue;
    if (!s.expect[flag].is_boolean()) s.problems.push_back(std::string(flag) + ": needs true or false");
    else *value = s.expect[flag].get<bool>();
  }
  // Only an explicit "traced": false can reach this, since the default follows the trace key.
  if (!s.traced && s.expect.contains("trace")) s.problems.push_back("trace: an untraced run has no trace to check");

  // Options the driver adds itself may not come from args.txt, so a folder cannot point the run at
  // other files.
  s.arguments = SplitWords(testsupport::ReadHostText(s.dir + "/args.txt"));
  for (const std::string& word : s.arguments)
    for (const char* option : DRIVER_OPTIONS)
      if (word == option) s.problems.push_back(std::string("args.txt: ") + option + " is the driver's to give");
  // Each optional file adds its option with a path under the scenario folder, after the words of
  // args.txt.
  if (fs::exists(s.dir + "/input.txt")) s.arguments.insert(s.arguments.end(), {"--input", s.dir + "/input.txt"});
  if (fs::exists(s.dir + "/place.txt")) s.arguments.insert(s.arguments.end(), {"--place", s.dir + "/place.txt"});
  if (fs::exists(s.dir + "/route.txt")) s.arguments.insert(s.arguments.end(), {"--route", s.dir + "/route.txt"});
  // The state and trace names are bare; the run's result is read back from the game folder under
  // the same names.
  s.arguments.insert(s.arguments.end(), {"--state", "state.json"});
  if (s.traced) s.arguments.insert(s.arguments.end(), {"--trace", "trace.txt"});
  return s;
}

// Walks `path` left to right from `root`: a name steps into an object, [n] into a list, and .
// separates steps, so "players[0].x" goes players, then item 0, then x. The first step that fails
// sets `error` to the path and the reason and returns null; a found value is a pointer into
// `root`.
const Json* FindPath(const Json& root, const std::string& path, std::string& error) {
  const Json* at = &root;
  size_t i = 0;
  auto fail = [&](const std::string& why) -> const Json* {
    error = path + ": " + why;
    return nullptr;
  };
  if (path.empty()) return fail("an empty path");
  while (i < path.size()) {
    if (path[i] == '[') {
      // The text between the brackets must be digits only, so [-1] and [ 1] are malformed.
      const size_t close = path.find(']', i);
      size_t index = 0;
      if (close == std::string::npos || !ParseIndex(path.substr(i + 1, close - i - 1), index))
        return fail("a malformed index");
      if (!at->is_array()) return fail("no list before [" + std::to_string(index) + "]");
      if (index >= at->size()) return fail("index " + std::to_string(index) + " past " + std::to_string(at->size()));
      at = &(*at)[index];
      i = close + 1;
      // A dot after ] is optional; a dot that ends the path is rejected, as in "a[0].".
      if (i < path.size() && path[i] == '.') ++i;
      if (i == path.size() && path.back() == '.') return fail("a path ending in .");
      continue;
    }
    // A name runs to the next . or [, so in both "a.b" and "a[0]" the name is a.
    const size_t end = path.find_first_of(".[", i);
    const std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    // An empty name comes from a path such as "a..b" or one starting with a dot.
    if (key.empty()) return fail("an empty name");
    if (!at->is_object() || !at->contains(key)) return fail("no \"" + key + "\"");
    at = &(*at)[key];
    i = end == std::string::npos ? path.size() : end;
    if (i < path.size() && path[i] == '.') {
      ++i;
      if (i == path.size()) return fail("a path ending in .");
    }
  }
  return at;
}

// An operator form is a conjunction: each operator must hold, and the first that fails sets `why`.
// == and != use Equal on any types, while the orderings take numbers only, so 640.5 meets {">":
// 640, "<=": 640.5}.
bool Holds(const Json& actual, const Json& condition, std::string& why) {
  if (!IsOperatorForm(condition)) {
    if (Equal(actual, condition)) return true;
    why = Show(actual) + ", not " + Show(condition);
    return false;
  }
  for (const auto& [op, operand] : condition.items()) {
    bool ok = false;
    if (op == "==" || op == "!=") {
      ok = Equal(actual, operand) == (op == "==");
    } else if (!actual.is_number() || !operand.is_number()) {
      why = Show(actual) + " " + op + " " + Show(operand) + ": a comparison of numbers";
      return false;
    } else {
      const double a = actual.get<double>(), b = operand.get<double>();
      ok = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
    }
    if (!ok) {
      why = Show(actual) + " is not " + op + " " + Show(operand);
      return false;
    }
  }
  return true;
}

// Parts run in a fixed order (exit, state, trace, files, stderr), so messages come out in that
// order; run.folder must be set when files or stderr is checked.
std::vector<std::string> CheckExpectations(const Json& expect, const RunResult& run) {
  std::vector<std::string> problems;
  CheckKeys(expect, TOP_KEYS, "expect.json", problems);
  if (!expect.is_object()) return problems;
  std::string why;
  // Without "exit" the run must exit with 0.
  const Json wantedExit = expect.contains("exit") ? expect["exit"] : Json(0);
  if (!Holds(Json(run.exitStatus), wantedExit, why)) problems.push_back("exit: " + why);

  if (expect.contains("state")) {
    if (!expect["state"].is_object()) problems.push_back("state: needs an object of paths");
    // A run with no state gets this one message; the loop below then stops at once instead of
    // adding one per path.
    if (run.state.is_null()) problems.push_back("state: the run wrote no state");
    for (const auto& [path, condition] : ObjectOrEmpty(expect["state"]).items()) {
      if (run.state.is_null()) break;
      if (IsComment(path)) continue;
      std::string error;
      const Json* value = FindPath(run.state, path, error);
      if (!value) {
        problems.push_back("state." + error);
      } else if (!Holds(*value, condition, why)) {
        problems.push_back("state." + path + ": " + why);
      }
    }
  }
  if (expect.contains("trace")) CheckTrace(expect["trace"], run.trace, problems);
  if (expect.contains("files")) CheckFiles(expect["files"], *run.folder, problems);
  if (expect.contains("stderr")) CheckStderr(expect["stderr"], *run.folder, problems);
  return problems;
}

}  // namespace headlesstest
