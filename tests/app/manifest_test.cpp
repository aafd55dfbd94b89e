// wivel-headless --manifest: what the game loads and every room's header, read
// back as JSON, and the game's draw calls without transparency against the
// manifest's list of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The path is built from the WIVEL_BINARY_DIR definition given at compile time.
const std::string HEADLESS = std::string(WIVEL_BINARY_DIR) + "/wivel-headless";

// Runs wivel-headless in `dir` with the options; returns its exit status.
int RunIn(const std::string& dir, const std::string& options) {
  // The shell changes into dir first, so relative output paths and the out.txt and err.txt
  // redirects land there. The result is the status returned by RunShell.
  return testsupport::RunShell("cd " + dir + " && " + HEADLESS + " " + options + " > out.txt 2> err.txt");
}

// The manifest is written and parsed once for the whole suite into static pointers. Each test's
// SetUp then asserts exit status 0, printing err.txt, and a successful parse, so if the one run
// failed every test stops at the same point.
class ManifestTest : public ::testing::Test {
 protected:
  // One manifest for every test: written from an empty folder.
  static void SetUpTestSuite() {
    dir_ = new std::string(testsupport::MakeTempDir("manifest"));
    status_ = RunIn(*dir_, "--manifest manifest.json");
    std::ifstream in(*dir_ + "/manifest.json");
    // Parsing with exceptions off gives a discarded value for a missing or malformed file instead
    // of throwing. SetUp checks for that.
    manifest_ = new Json(Json::parse(in, nullptr, false));
  }
  static void TearDownTestSuite() {
    delete manifest_;
    delete dir_;
  }
  void SetUp() override {
    ASSERT_EQ(status_, 0) << testsupport::ReadHostText(*dir_ + "/err.txt");
    ASSERT_FALSE(manifest_->is_discarded());
  }

  static const Json& M() { return *manifest_; }
  // This is a linear search by stage. With no match it returns a static null value, so a missing
  // room reads as null and indexing it still compiles.
  static const Json& Room(int stage) {
    for (const Json& room : M()["rooms"])
      if (room["stage"] == stage) return room;
    static const Json none;
    return none;
  }

  static std::string* dir_;
  static int status_;
  static Json* manifest_;
};

std::string* ManifestTest::dir_ = nullptr;
int ManifestTest::status_ = -1;
Json* ManifestTest::manifest_ = nullptr;

// After the run the folder holds only the manifest and the two redirect files.
TEST_F(ManifestTest, ItNeedsNoDataSetAndWritesNothingElse) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(*dir_)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"manifest.json", "out.txt", "err.txt"}));
  EXPECT_EQ(M()["format"], 1);
}

TEST_F(ManifestTest, SheetsAreEveryCutInLoadOrder) {
  const Json& sheets = M()["sheets"];
  ASSERT_EQ(sheets.size(), 300u);
  int cells = 0;
  int members = 0;
  int enemySheets = 0;
  for (const Json& sheet : sheets) {
    cells += sheet["cells"].get<int>();
    if (sheet.contains("enemyKind")) ++enemySheets;
    if (sheet.contains("member")) {
      // The members' own sheets come first, in member order.
      EXPECT_EQ(sheet["member"], members) << sheet;
      ++members;
    }
  }
  EXPECT_EQ(cells, 3040);
  EXPECT_EQ(members, 25);
  // The sheets of the enemy kinds: 60 kinds, 33 colours beyond their
  // first, 8 sheets shown by two kinds.
  EXPECT_EQ(enemySheets, 60 + 33 - 8);
  // The first sheet has 17 cells laid out 8 per row in 3 rows of 128 by 128.
  EXPECT_EQ(sheets[0], Json::parse(R"({"file": "gr\\tosek.bmp", "cells": 17, "perRow": 8, "rows": 3,
      "cellW": 128, "cellH": 128, "loader": "LoadAllResources", "member": 0})"));
  // A family member, and the three strips loaded after the portraits.
  EXPECT_EQ(sheets[36]["file"], "gr\\kedama8.bmp");
  EXPECT_EQ(sheets[36]["enemyKind"], 1);
  EXPECT_EQ(sheets[297]["file"], "title\\staff.bmp");
  EXPECT_EQ(sheets[299]["file"], "title\\op.bmp");
  EXPECT_EQ(sheets[299]["cellW"], 512);
}

// The four loaders counted here account for 28 + 22 + 105 + 1 = 156 of the 157 pictures.
TEST_F(ManifestTest, PicturesSoundsAndMusic) {
  const Json& pictures = M()["pictures"];
  ASSERT_EQ(pictures.size(), 157u);
  std::map<std::string, int> byLoader;
  for (const Json& p : pictures) ++byLoader[p["loader"].get<std::string>()];
  EXPECT_EQ(byLoader["LoadAllResources"], 28);   // what resourceStats counts
  // The ending: 22 flashes, then each of the 21 slides' far and near
  // backgrounds and three captions, then the final picture.
  EXPECT_EQ(byLoader["LoadEndingFlashPictures"], 22);
  EXPECT_EQ(byLoader["LoadEndingSlidePictures"], 21 * 5);
  EXPECT_EQ(byLoader["LoadEndingFinalPicture"], 1);
  EXPECT_EQ(pictures[29]["file"], "back\\stage010.bmp");
  EXPECT_EQ(pictures[51]["file"], "back\\stage012haik.bmp");
  EXPECT_EQ(pictures[53]["file"], "title\\a0.bmp");
  EXPECT_EQ(pictures[156]["file"], "title\\endt.bmp");
  EXPECT_EQ(pictures[3]["file"], "title\\kesabop.bmp");
  EXPECT_EQ(pictures[3]["handle"], "memberPortraits[3]");
  EXPECT_EQ(pictures[27]["handle"], "prologuePicture");
  EXPECT_EQ(pictures[28]["file"], "title\\murol.bmp");
  EXPECT_EQ(pictures[28]["handle"], "splashLogo");

  int soundLoads = 0;
  for (const Json& s : M()["sounds"]) soundLoads += s["loads"].get<int>();
  // A file's loads field counts how many times it is loaded, so the total sums those counts rather
  // than counting files. The first file is loaded 5 times.
  EXPECT_EQ(soundLoads, 114);
  EXPECT_EQ(M()["sounds"][0], Json::parse(R"({"file": "sddata\\attack0.wav", "loads": 5})"));

  const Json& music = M()["music"];
  // Index 27 is bgm27 and the last of the 29 entries is number 100, so the numbers are not
  // contiguous.
  ASSERT_EQ(music.size(), 29u);
  EXPECT_EQ(music[0], Json::parse(R"({"number": 0, "file": "sddata\\bgm00.wav"})"));
  EXPECT_EQ(music[27]["file"], "sddata\\bgm27.wav");
  EXPECT_EQ(music[28], Json::parse(R"({"number": 100, "file": "sddata\\bgm100.wav"})"));
}

// For stage 10, each header field must hold the same value at the top level and under allJoined.
TEST_F(ManifestTest, RoomsCarryTheirHandlersHeaders) {
  EXPECT_EQ(M()["rooms"].size(), 438u);
  // Stage 10, where a new game starts: SetRoomLimits(640, 1280, 12, 11, 0, 0).
  const Json header = Json::parse(R"({"cameraMinX": 640.0, "cameraMaxX": 1280.0, "exitLeft": 12,
      "exitRight": 11, "exitUp": 0, "exitDown": 0, "bossRoom": 0, "darkRoom": 0})");
  const Json& ten = Room(10);
  for (const auto& [key, value] : header.items()) {
    EXPECT_EQ(ten[key], value) << key;
    EXPECT_EQ(ten["allJoined"][key], value) << key;
  }
  EXPECT_EQ(ten["nearBackground"], "back\\stage010.bmp");
  EXPECT_EQ(ten["farBackground"], "back\\stage010haik.bmp");
  EXPECT_EQ(ten["blockMap"], "stage\\010.bmp");
  EXPECT_EQ(ten["farParallax"], 0.3);

  // A dark boss room: the boss is held while its member has not joined.
  EXPECT_EQ(Room(91)["bossRoom"], 1);
  EXPECT_EQ(Room(91)["allJoined"]["bossRoom"], 0);
  EXPECT_EQ(Room(91)["darkRoom"], 1);
  // An exit that opens once member 13 has joined.
  EXPECT_EQ(Room(1002)["exitLeft"], 0);
  EXPECT_EQ(Room(1002)["allJoined"]["exitLeft"], 1001);
  EXPECT_EQ(Room(1002)["farParallax"], 0.2);
  EXPECT_EQ(Room(1632)["farParallax"], 0.05);
  EXPECT_EQ(Room(2202)["blockMap"], "stage\\2202.bmp");
  EXPECT_TRUE(Room(2).is_null());   // no room there

  const Json& files = M()["stageFiles"];
  // Each stageFiles list has 3001 entries, so index 3000 is valid. Background names pad the stage
  // number to three digits (7 becomes stage007), and block maps use the same padding
  // (stage\010.bmp, stage\3000.bmp).
  ASSERT_EQ(files["farBackground"].size(), 3001u);
  EXPECT_EQ(files["nearBackground"][7], "back\\stage007.bmp");
  EXPECT_EQ(files["farBackground"][711], "back\\stage711haik.bmp");
  EXPECT_EQ(files["blockMap"][3000], "stage\\3000.bmp");
}

// The placements list has one entry per room. Every room and every placement must list at least
// one arrival, and every placement at least one difficulty. Stage-object kinds 35000 to 35399 must
// not appear among the handler's placements.
TEST_F(ManifestTest, PlacementsOfEveryRoomByDifficultyAndArrival) {
  const Json& placements = M()["placements"];
  ASSERT_EQ(placements.size(), M()["rooms"].size());
  const Json* eleven = nullptr;
  const Json* twelve = nullptr;
  for (const Json& room : placements) {
    if (room["stage"] == 11) eleven = &room;
    if (room["stage"] == 12) twelve = &room;
    EXPECT_FALSE(room["arrivals"].empty()) << room["stage"];
    for (const Json& p : room["placed"]) {
      // Doors are room begin's, not the handler's.
      if (p["pool"] == "stageObjects") {
        EXPECT_FALSE(p["kind"] >= 35000 && p["kind"] <= 35399) << p;
      }
      EXPECT_FALSE(p["difficulties"].empty()) << p;
      EXPECT_FALSE(p["arrivals"].empty()) << p;
    }
  }
  ASSERT_NE(eleven, nullptr);
  ASSERT_NE(twelve, nullptr);

  // Stage 11 is entered from stage 10 through its left edge, on the
  // placeholder floor. Its eight enemies, by centre: the first takes other
  // values from difficulty 2 on but stays one placement, the last comes only
  // at difficulties 2 and 3.
  EXPECT_EQ((*eleven)["arrivals"], Json::parse(R"([{"name": "left", "x": 640.0, "y": 417.0}])"));
  // Each enemy of stage 11 is kept as its centre paired with its difficulty list, in manifest
  // order.
  std::vector<std::pair<std::vector<double>, Json>> enemies;
  for (const Json& p : (*eleven)["placed"])
    if (p["pool"] == "enemies") enemies.push_back({{p["x"], p["y"]}, p["difficulties"]});
  ASSERT_EQ(enemies.size(), 8u);
  const Json all = Json::parse("[0, 1, 2, 3]");
  EXPECT_EQ(enemies.front(), (std::pair<std::vector<double>, Json>{{1163, 315}, all}));
  EXPECT_EQ(enemies.back(), (std::pair<std::vector<double>, Json>{{2347, 171}, Json::parse("[2, 3]")}));
  // Every enemy except the last appears at all four difficulties.
  for (size_t i = 0; i + 1 < enemies.size(); ++i) EXPECT_EQ(enemies[i].second, all) << i;

  // Stage 12's enemies by difficulty: 9, 10, 12 and 12.
  int perDifficulty[4] = {};
  // An enemy placed at several difficulties is counted once in each of them.
  for (const Json& p : (*twelve)["placed"])
    if (p["pool"] == "enemies")
      for (const Json& d : p["difficulties"]) perDifficulty[d.get<int>()] += 1;
  EXPECT_EQ(std::vector<int>(perDifficulty, perDifficulty + 4), (std::vector<int>{9, 10, 12, 12}));
}

// Combining --manifest with --frames exits with 2, and a path in a folder that does not exist
// exits with 1.
TEST(ManifestOptionTest, ItStandsAloneAndFailsWhenItCannotWrite) {
  const std::string dir = testsupport::MakeTempDir("manifestalone");
  EXPECT_EQ(RunIn(dir, "--manifest m.json --frames 3"), 2);
  EXPECT_EQ(RunIn(dir, "--manifest " + dir + "/no/such/folder/m.json"), 1);
}

// ---- the draw calls -------------------------------------------------------------

// The text with comments, strings and characters blanked (lines kept).
std::string CodeOnly(const std::string& text) {
  // Every character of a comment or a string or character literal becomes a space, except
  // newlines. Positions and newline counts therefore still match the source when the scan below
  // reports where a call is.
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    // Blanks from i through the end of the terminator, or to the end of the text if there is none.
    // It then steps i back one so the outer loop's increment lands on the first character after
    // it.
    auto blankUntil = [&](const std::string& end) {
      const size_t stop = out.find(end, i + 1);
      const size_t last = stop == std::string::npos ? out.size() : stop + end.size();
      for (; i < last; ++i)
        if (out[i] != '\n') out[i] = ' ';
      --i;
    };
    if (out.compare(i, 2, "//") == 0) {
      blankUntil("\n");
    } else if (out.compare(i, 2, "/*") == 0) {
      blankUntil("*/");
    } else if (out[i] == '"' || out[i] == '\'') {
      // The scan steps over a backslash and the character after it, so an escaped quote does not
      // end the literal. Both quotes are blanked, and an unterminated literal blanks to the end.
      const char quote = out[i];
      size_t j = i + 1;
      while (j < out.size() && out[j] != quote) j += out[j] == '\\' ? 2 : 1;
      for (; i <= j && i < out.size(); ++i)
        if (out[i] != '\n') out[i] = ' ';
      --i;
    }
  }
  return out;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Trim(const std::string& s) {
  // Spaces, tabs and newlines are trimmed from both ends. An argument made only of those becomes
  // the empty string.
  const size_t first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// The top-level arguments of the call whose '(' is at `open`.
std::vector<std::string> Arguments(const std::string& code, size_t open) {
  std::vector<std::string> args;
  std::string current;
  int depth = 0;
  for (size_t i = open + 1; i < code.size(); ++i) {
    const char c = code[i];
    if (depth == 0 && (c == ',' || c == ')')) {
      args.push_back(Trim(current));
      current.clear();
      if (c == ')') return args;
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    current += c;
  }
  return {};
}

// The live manifest's drawnOpaque handles are compared with a scan of the game's sources,
// excluding the platform folder. For each call of the four draw functions, a constant true
// transparency is skipped and a constant false records the handle's global name. Anything else
// becomes a reported problem. The check runs both ways: every handle drawn opaque must be listed,
// and every listed handle must be drawn opaque somewhere.
TEST(DrawnOpaqueTest, EveryDrawWithoutTransparencyIsInTheManifest) {
  const std::string dir = testsupport::MakeTempDir("manifestdraws");
  ASSERT_EQ(RunIn(dir, "--manifest m.json"), 0) << testsupport::ReadHostText(dir + "/err.txt");
  std::ifstream in(dir + "/m.json");
  const Json manifest = Json::parse(in, nullptr, false);
  ASSERT_FALSE(manifest.is_discarded());
  std::set<std::string> listed;
  for (const Json& entry : manifest["drawnOpaque"]) listed.insert(entry["handles"].get<std::string>());

  // The picture draws by name: where their handle and transparency are.
  struct DrawCall {
    const char* name;
    size_t handle;
    size_t transparency;
  };
  // Indices are zero-based argument positions. For example DrawGraph(x, y, handle, trans) has its
  // handle at 2 and its transparency at 3.
  const DrawCall draws[] = {
      {"DrawGraph", 2, 3}, {"DrawTurnGraph", 2, 3}, {"DrawRectGraph", 6, 7}, {"DrawRotaGraph", 4, 5}};

  // emplace keeps the first place found for a handle, so each handle keeps its earliest location.
  std::map<std::string, std::string> drawnOpaque;   // handle global -> first place
  std::vector<std::string> problems;
  const fs::path src = fs::path(WIVEL_SOURCE_DIR) / "src";
  int calls = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    const std::string ext = path.extension().string();
    // The platform implements the draws; the game calls them.
    if ((ext != ".cpp" && ext != ".h") || path.lexically_relative(src).begin()->string() == "platform") continue;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string code = CodeOnly(text.str());
    for (const DrawCall& draw : draws) {
      const std::string name = draw.name;
      for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        // A match inside a longer identifier is skipped, such as DrawGraphF or MyDrawGraph. At the
        // end of the text the index equals the size, which std::string reads as a null character.
        if ((at > 0 && IsIdentifierChar(code[at - 1])) || IsIdentifierChar(code[at + name.size()])) continue;
        size_t open = at + name.size();
        while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
        // Only the name followed by optional whitespace and '(' counts as a call.
        if (open >= code.size() || code[open] != '(') continue;
        const std::string where = path.lexically_relative(WIVEL_SOURCE_DIR).string() + ":" +
                                  std::to_string(1 + std::count(code.begin(), code.begin() + at, '\n'));
        ++calls;
        const std::vector<std::string> args = Arguments(code, open);
        if (args.size() <= draw.transparency) {
          problems.push_back(where + ": cannot read this " + name);
          continue;
        }
        const std::string& trans = args[draw.transparency];
        // The comparison is exact after trimming, so a wrapped value such as (TRUE) or an
        // expression is reported as not a constant.
        if (trans == "1" || trans == "TRUE" || trans == "true") continue;
        if (trans != "0" && trans != "FALSE" && trans != "false") {
          problems.push_back(where + ": transparency '" + trans + "' is not a constant");
          continue;
        }
        // The handle global: an identifier, maybe subscripted.
        const std::string& handle = args[draw.handle];
        // The handle is the identifier that starts the argument. It is accepted when that
        // identifier is the whole argument or is followed by '[', so sheetLifec[0] records
        // sheetLifec, while a.b or &x is reported.
        size_t end = 0;
        while (end < handle.size() && IsIdentifierChar(handle[end])) ++end;
        if (end == 0 || (end < handle.size() && handle[end] != '[')) {
          problems.push_back(where + ": cannot tell which pictures '" + handle + "' holds");
          continue;
        }
        drawnOpaque.emplace(handle.substr(0, end), where);
      }
    }
  }
  // Requiring more than 100 calls stops an empty or broken scan from passing with nothing to
  // check.
  EXPECT_GT(calls, 100);   // the scan found the game's draws
  for (const std::string& p : problems) ADD_FAILURE() << p;
  for (const auto& [handle, where] : drawnOpaque)
    EXPECT_TRUE(listed.count(handle)) << where << ": " << handle
                                      << " is drawn without transparency but the manifest does not list it";
  for (const std::string& handle : listed)
    EXPECT_TRUE(drawnOpaque.count(handle)) << handle << " is listed as drawn opaque but no draw shows it so";
  EXPECT_TRUE(drawnOpaque.count("sheetCharawindow"));   // the pause screen's panels
}

}  // namespace
