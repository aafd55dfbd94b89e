// wivel-headless --manifest: what the game loads and every room's header, read
// back as JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string HEADLESS = std::string(WIVEL_BINARY_DIR) + "/wivel-headless";

// Runs wivel-headless in `dir` with the options; returns its exit status.
int RunIn(const std::string& dir, const std::string& options) {
  return testsupport::RunShell("cd " + dir + " && " + HEADLESS + " " + options + " > out.txt 2> err.txt");
}

class ManifestTest : public ::testing::Test {
 protected:
  // One manifest for every test: written from an empty folder.
  static void SetUpTestSuite() {
    dir_ = new std::string(testsupport::MakeTempDir("manifest"));
    status_ = RunIn(*dir_, "--manifest manifest.json");
    std::ifstream in(*dir_ + "/manifest.json");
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
  for (const Json& sheet : sheets) {
    cells += sheet["cells"].get<int>();
    if (sheet.contains("member")) {
      // The members' own sheets come first, in member order.
      EXPECT_EQ(sheet["member"], members) << sheet;
      ++members;
    }
  }
  EXPECT_EQ(cells, 3040);
  EXPECT_EQ(members, 25);
  EXPECT_EQ(sheets[0], Json::parse(R"({"file": "gr\\tosek.bmp", "cells": 17, "perRow": 8, "rows": 3,
      "cellW": 128, "cellH": 128, "loader": "LoadAllResources", "member": 0})"));
  // A family member, and the three strips loaded after the portraits.
  EXPECT_EQ(sheets[36]["file"], "gr\\kedama8.bmp");
  EXPECT_EQ(sheets[297]["file"], "title\\staff.bmp");
  EXPECT_EQ(sheets[299]["file"], "title\\op.bmp");
  EXPECT_EQ(sheets[299]["cellW"], 512);
}

TEST_F(ManifestTest, PicturesSoundsAndMusic) {
  const Json& pictures = M()["pictures"];
  ASSERT_EQ(pictures.size(), 29u);
  int atStartUp = 0;
  for (const Json& p : pictures) atStartUp += p["loader"] == "LoadAllResources" ? 1 : 0;
  EXPECT_EQ(atStartUp, 28);   // what resourceStats counts
  EXPECT_EQ(pictures[3]["file"], "title\\kesabop.bmp");
  EXPECT_EQ(pictures[3]["handle"], "memberPortraits[3]");
  EXPECT_EQ(pictures[27]["handle"], "prologuePicture");
  EXPECT_EQ(pictures[28]["file"], "title\\murol.bmp");
  EXPECT_EQ(pictures[28]["handle"], "splashLogo");

  int soundLoads = 0;
  for (const Json& s : M()["sounds"]) soundLoads += s["loads"].get<int>();
  EXPECT_EQ(soundLoads, 114);
  EXPECT_EQ(M()["sounds"][0], Json::parse(R"({"file": "sddata\\attack0.wav", "loads": 5})"));

  const Json& music = M()["music"];
  ASSERT_EQ(music.size(), 29u);
  EXPECT_EQ(music[0], Json::parse(R"({"number": 0, "file": "sddata\\bgm00.wav"})"));
  EXPECT_EQ(music[27]["file"], "sddata\\bgm27.wav");
  EXPECT_EQ(music[28], Json::parse(R"({"number": 100, "file": "sddata\\bgm100.wav"})"));
}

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
  ASSERT_EQ(files["farBackground"].size(), 3001u);
  EXPECT_EQ(files["nearBackground"][7], "back\\stage007.bmp");
  EXPECT_EQ(files["farBackground"][711], "back\\stage711haik.bmp");
  EXPECT_EQ(files["blockMap"][3000], "stage\\3000.bmp");
}

TEST(ManifestOptionTest, ItStandsAloneAndFailsWhenItCannotWrite) {
  const std::string dir = testsupport::MakeTempDir("manifestalone");
  EXPECT_EQ(RunIn(dir, "--manifest m.json --frames 3"), 2);
  EXPECT_EQ(RunIn(dir, "--manifest " + dir + "/no/such/folder/m.json"), 2);
}

}  // namespace
