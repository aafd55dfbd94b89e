// The folders of src/ include one another in one direction only: every
// `#include "folder/..."` must name the file's own folder or one that the
// table in ARCHITECTURE.md ("What each folder may include") lets it include,
// and the table itself must be an order (no folder reaches itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* TABLE_HEADING = "## What each folder may include";

// Folder -> the other folders it may include.
using IncludeTable = std::map<std::string, std::set<std::string>>;

std::vector<std::string> Backticked(const std::string& cell) {
  std::vector<std::string> names;
  static const std::regex name("`([^`]+)`");
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

// The rows of the table below TABLE_HEADING: `| `folder` | `a`, `b` |`.
// Problems (no table, a row without a folder, a folder twice) go to `errors`.
IncludeTable ParseTable(const std::string& markdown, std::vector<std::string>& errors) {
  IncludeTable table;
  std::istringstream in(markdown);
  std::string line;
  bool inSection = false;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line == TABLE_HEADING) {
      inSection = true;
      continue;
    }
    if (!inSection) continue;
    if (line.rfind("|", 0) != 0) {
      if (inTable || line.rfind("#", 0) == 0) break;   // the table has ended, or the section
      continue;
    }
    inTable = true;
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
    if (cells.size() < 2 || cells[0].find("---") != std::string::npos) continue;
    const std::vector<std::string> folder = Backticked(cells[0]);
    if (folder.size() != 1) {
      if (!table.empty()) errors.push_back("a row without one folder: " + line);
      continue;   // the header row
    }
    if (table.count(folder[0])) errors.push_back("folder `" + folder[0] + "` has two rows");
    std::set<std::string>& allowed = table[folder[0]];
    for (const std::string& name : Backticked(cells[1])) allowed.insert(name);
  }
  if (table.empty()) errors.push_back(std::string("no table under \"") + TABLE_HEADING + "\"");
  return table;
}

// Rows for every folder of src/ and only for them, names that are folders,
// and no folder that reaches itself through the rows.
void CheckTable(const IncludeTable& table, const std::set<std::string>& folders, std::vector<std::string>& errors) {
  for (const std::string& folder : folders)
    if (!table.count(folder)) errors.push_back("src/" + folder + " has no row in the table");
  for (const auto& [folder, allowed] : table) {
    if (!folders.count(folder)) errors.push_back("the table names `" + folder + "`, which is not a folder of src/");
    for (const std::string& name : allowed)
      if (!table.count(name)) errors.push_back("`" + folder + "` may include `" + name + "`, which has no row");
  }
  // Depth-first search for a cycle among the rows.
  std::map<std::string, int> mark;   // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    mark[folder] = 1;
    path.push_back(folder);
    auto row = table.find(folder);
    if (row != table.end()) {
      for (const std::string& next : row->second) {
        if (next == folder) continue;
        if (mark[next] == 1) {
          std::string cycle;
          for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
          errors.push_back("the table is not one direction: " + cycle + next);
        } else if (mark[next] == 0) {
          visit(next);
        }
      }
    }
    path.pop_back();
    mark[folder] = 2;
  };
  for (const auto& row : table)
    if (mark[row.first] == 0) visit(row.first);
}

// Every quoted include of every file below `src` checked against the table;
// one message per include that runs against it, naming file and line.
std::vector<std::string> FindWrongIncludes(const fs::path& src, const IncludeTable& table) {
  std::vector<std::string> errors;
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const fs::path relative = fs::relative(file, src);
    const std::string folder = relative.begin()->string();
    if (relative.begin() == std::prev(relative.end())) continue;   // a file directly in src/
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string target = match[1];
      const size_t slash = target.find('/');
      const std::string where = "src/" + relative.generic_string() + ":" + std::to_string(number);
      // A bare name is a file beside this one.
      if (slash == std::string::npos) continue;
      const std::string other = target.substr(0, slash);
      if (other == folder) continue;
      auto row = table.find(folder);
      if (row == table.end()) {
        errors.push_back(where + ": src/" + folder + " has no row in the table");
      } else if (!row->second.count(other)) {
        std::string allowed;
        for (const std::string& name : row->second) allowed += (allowed.empty() ? "" : ", ") + name;
        errors.push_back(where + ": includes \"" + target + "\", but " + folder + " may include only " +
                         (allowed.empty() ? "itself" : allowed));
      }
    }
  }
  return errors;
}

std::set<std::string> FoldersOf(const fs::path& src) {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(src))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  return folders;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeOrder, EveryIncludeUnderSrcFollowsTheTable) {
  const fs::path root = WIVEL_SOURCE_DIR;
  std::vector<std::string> errors;
  const IncludeTable table = ParseTable(testsupport::ReadHostText((root / "ARCHITECTURE.md").string()), errors);
  CheckTable(table, FoldersOf(root / "src"), errors);
  ASSERT_TRUE(errors.empty()) << "ARCHITECTURE.md:\n" << Joined(errors);
  const std::vector<std::string> wrong = FindWrongIncludes(root / "src", table);
  EXPECT_TRUE(wrong.empty()) << Joined(wrong);
}

// The checker on a small tree of its own: it must see what it is there for.
class IncludeOrderChecker : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::MakeTempDir("include-order"); }
  void Write(const std::string& path, const std::string& text) {
    testsupport::WriteHostFile(dir_ + "/" + path, std::vector<uint8_t>(text.begin(), text.end()));
  }
  std::string dir_;
};

constexpr const char* SMALL_TABLE =
    "# x\n\n## What each folder may include\n\nText.\n\n"
    "| Folder | May include |\n|---|---|\n"
    "| `low` | |\n| `mid` | `low` |\n| `top` | `low`, `mid` |\n\nAfter the table.\n| `other` | `top` |\n";

TEST_F(IncludeOrderChecker, NamesTheFileAndLineOfAnIncludeAgainstTheTable) {
  std::vector<std::string> errors;
  const IncludeTable table = ParseTable(SMALL_TABLE, errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  ASSERT_EQ(table.size(), 3u);   // the row after the table is not read
  EXPECT_EQ(table.at("top"), (std::set<std::string>{"low", "mid"}));

  Write("src/low/a.h", "#pragma once\n#include <vector>\n#include \"low/b.h\"\n");
  Write("src/mid/m.cpp", "#include \"mid/m.h\"\n#include \"low/a.h\"\n  #  include \"top/t.h\"\n");
  Write("src/top/t.cpp", "#include \"mid/m.h\"\n#include \"low/a.h\"\n// #include \"top\" in a comment\n");
  Write("src/low/deep/d.cpp", "#include \"beside.h\"\n#include \"mid/m.h\"\n");
  const std::vector<std::string> wrong = FindWrongIncludes(dir_ + "/src", table);
  ASSERT_EQ(wrong.size(), 2u) << Joined(wrong);
  EXPECT_EQ(wrong[0], "src/low/deep/d.cpp:2: includes \"mid/m.h\", but low may include only itself");
  EXPECT_EQ(wrong[1], "src/mid/m.cpp:3: includes \"top/t.h\", but mid may include only low");
}

TEST_F(IncludeOrderChecker, RefusesATableThatIsNotOneDirectionOrMissesAFolder) {
  struct Case {
    const char* rows;
    const char* expected;
  } cases[] = {
      {"| `low` | `top` |\n| `mid` | `low` |\n| `top` | `mid` |\n", "not one direction"},
      {"| `low` | |\n| `mid` | `low` |\n", "src/top has no row"},
      {"| `low` | |\n| `mid` | `low` |\n| `top` | `mid` |\n| `gone` | |\n", "`gone`, which is not a folder"},
      {"| `low` | |\n| `mid` | `lo` |\n| `top` | `mid` |\n", "`lo`, which has no row"},
      {"| `low` | |\n| `low` | |\n| `mid` | |\n| `top` | |\n", "two rows"},
      {"", "no table"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    const std::string markdown =
        std::string("## What each folder may include\n\n| Folder | May include |\n|---|---|\n") + c.rows;
    const IncludeTable table = ParseTable(markdown, errors);
    CheckTable(table, {"low", "mid", "top"}, errors);
    const std::string text = Joined(errors);
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.rows << "gave:\n" << text;
  }
}

}  // namespace
