// fuzz-seeds: writes the starting corpus of each fuzz target into
// DIR/<target>/, from the files the tests build: pictures and sounds in the
// formats the loaders take, settings files, and patch lists that reach the
// fields the save readers check, routes in the pilot target's small world;
// DIR/slot.dict, the slot target's dictionary of extreme values for the
// fields the game computes with, and DIR/pilot.dict, the words of a route.
// scripts/fuzz adds files of the data set.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "save/settings.h"
#include "save/slots.h"
#include "support/media_files.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// False, with one line on stderr, when the file cannot be written (a folder
// that cannot be made included: no exception leaves the tool).
bool Write(const fs::path& path, const Bytes& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  FILE* out = ec ? nullptr : std::fopen(path.c_str(), "wb");
  bool ok = out != nullptr;
  if (out) {
    ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    ok = std::fclose(out) == 0 && ok;
  }
  if (!ok) std::fprintf(stderr, "fuzz-seeds: cannot write %s\n", path.c_str());
  return ok;
}

// A patch (see patches.h): offset, then the byte written there.
void Patch(Bytes& out, uint32_t offset, uint8_t value) {
  out.push_back(static_cast<uint8_t>(offset));
  out.push_back(static_cast<uint8_t>(offset >> 8));
  out.push_back(static_cast<uint8_t>(offset >> 16));
  out.push_back(value);
}

// Four patches writing a little-endian word.
Bytes Word(uint8_t first, uint32_t offset, uint32_t value) {
  Bytes out = {first};
  for (int i = 0; i < 4; ++i) Patch(out, offset + i, static_cast<uint8_t>(value >> (8 * i)));
  return out;
}

uint32_t Bits(float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The slot fields the game computes with, whole words: each member record's
// hit points, gauges, maxima and levels (members 0 and 1, those in play),
// then the lives, the pick-up counts and the treasure counts.
struct SlotWord {
  uint32_t offset;
  bool isFloat;
};

std::vector<SlotWord> SlotWords() {
  std::vector<SlotWord> words;
  for (uint32_t m = 0; m < 2; ++m) {
    const uint32_t record = SLOT_OFFSET_MEMBERS + SLOT_MEMBER_RECORD_SIZE * m;
    for (uint32_t at : {2u, 14u, 18u, 22u, 26u, 30u, 34u, 38u}) words.push_back({record + at, false});
    for (uint32_t at : {6u, 10u}) words.push_back({record + at, true});
  }
  for (uint32_t at = 1218; at <= 1250; at += 4)
    if (at != 1222 && at != 1226 && at != 1230) words.push_back({at, false});   // not the count or members
  for (uint32_t k = 0; k < 4; ++k) words.push_back({static_cast<uint32_t>(SLOT_OFFSET_TREASURE_COUNTS) + 4 * k, false});
  return words;
}

// One dictionary entry: the patches writing a word, as a quoted string.
std::string DictEntry(uint32_t offset, uint32_t value) {
  Bytes patches;
  for (int i = 0; i < 4; ++i) Patch(patches, offset + i, static_cast<uint8_t>(value >> (8 * i)));
  std::string entry = "\"";
  char hex[8];
  for (uint8_t b : patches) {
    std::snprintf(hex, sizeof hex, "\\x%02X", b);
    entry += hex;
  }
  return entry + "\"\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz-seeds DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  bool ok = true;
  auto put = [&](const char* target, const std::string& name, const Bytes& bytes) {
    if (ok) ok = Write(dir / target / name, bytes);   // one line for the first failure
  };

  // Pictures: the shapes the sheets come in, both row orders, the key colour.
  const struct {
    int w, h;
    bool topDown;
  } pictures[] = {{1, 1, false}, {3, 2, true}, {8, 8, false}, {33, 5, false}, {4, 64, true}};
  for (const auto& p : pictures) {
    std::vector<uint32_t> pixels(static_cast<size_t>(p.w) * p.h);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 3 == 0 ? 0x00FF00 : 0x102030 * (i % 5);
    const std::string name = "bmp" + std::to_string(p.w) + "x" + std::to_string(p.h);
    put("picture", name, testsupport::MakeBmp24(p.w, p.h, pixels, p.topDown));
  }

  // Sounds: the formats the mixer converts, a data chunk longer than its
  // file, and a chunk before the format.
  testsupport::WavFormat stereo, mono8, slow;
  mono8.channels = 1;
  mono8.bits = 8;
  mono8.rate = 22050;
  slow.rate = 8000;
  Bytes samples(64);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 37);
  put("sound", "s16-stereo", testsupport::MakeWav(stereo, samples));
  put("sound", "u8-mono", testsupport::MakeWav(mono8, samples));
  put("sound", "s16-8000", testsupport::MakeWav(slow, samples));
  put("sound", "claims-more", testsupport::MakeWav(stereo, samples, 0xF0000000u));

  // Settings: as written, all zeros, and one byte short.
  SetDefaultConfig();
  Bytes config(CONFIG_FILE_SIZE);
  BuildConfigBytes(config.data());
  put("config", "defaults", config);
  put("config", "zeros", Bytes(CONFIG_FILE_SIZE, 0));
  put("config", "short", Bytes(config.begin(), config.end() - 1));

  // Records: each file untouched, a rank, a cut.
  put("records", "boss", {0});
  put("records", "medal", {1});
  put("records", "rank", Word(0, 160 + 16 * 4, 7));
  put("records", "cut", {2, 100, 0, 0});

  // Summaries: untouched, a stage and a difficulty out of range, a cut.
  put("summary", "plain", {0});
  put("summary", "stage", Word(0, 221, 0x80000000u));
  put("summary", "difficulty", {0, 225, 0, 0, 9});
  put("summary", "cut", {1, 0, 1, 0});

  // Slots: untouched, entry positions, the members in play, a room, a cut.
  put("slot", "plain", {0});
  put("slot", "entry-x-nan", Word(0, 109704, 0x7FC00000u));
  put("slot", "entry-y-far", Word(0, 109708, 0x46000000u));
  put("slot", "member", Word(0, 1226, 10));
  put("slot", "stage", Word(0, 109700, 350));
  put("slot", "power", Word(0, 164 + 42 * 10 + 34, 0x7FFFFFFF));
  put("slot", "cut", {1, 0, 0, 1});
  // What hostile slots once overflowed with: lives, levels, counts and
  // gauges at the ends of their types.
  put("slot", "lives-max", Word(0, 1218, INT32_MAX));
  put("slot", "treasure-max", Word(0, SLOT_OFFSET_TREASURE_COUNTS, INT32_MAX));
  put("slot", "up-counts-sum", [] {
    Bytes b = Word(0, 1234, INT32_MAX);
    const Bytes team = Word(0, 1246, INT32_MAX);
    b.insert(b.end(), team.begin() + 1, team.end());
    return b;
  }());
  put("slot", "hp-level-min", Word(0, SLOT_OFFSET_MEMBERS + 30, static_cast<uint32_t>(INT32_MIN)));
  put("slot", "team-gauge-level-max", Word(0, SLOT_OFFSET_MEMBERS + 22, INT32_MAX));
  put("slot", "gauge-nan", Word(0, SLOT_OFFSET_MEMBERS + SLOT_MEMBER_RECORD_SIZE + 6, 0x7FC00000u));
  put("slot", "sub-gauge-low", Word(0, SLOT_OFFSET_MEMBERS + 10, Bits(-1e30f)));
  put("slot", "max-hp-min", Word(0, SLOT_OFFSET_MEMBERS + 14, static_cast<uint32_t>(INT32_MIN)));

  // The dictionary: every field above with every extreme of its type.
  std::string dict = "# fields of the slot the game computes with, at the ends of their types\n";
  const uint32_t ints[] = {0u, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu};
  const uint32_t floats[] = {0u, Bits(-1.0f), 0x7FC00000u, 0x7F800000u, 0xFF800000u, Bits(1e30f), Bits(-1e30f)};
  for (const SlotWord& w : SlotWords()) {
    if (w.isFloat) {
      for (uint32_t v : floats) dict += DictEntry(w.offset, v);
    } else {
      for (uint32_t v : ints) dict += DictEntry(w.offset, v);
    }
  }
  if (ok) ok = Write(dir / "slot.dict", Bytes(dict.begin(), dict.end()));

  // Routes in the pilot target's small world (areas 1, 9, 10 and 11), and
  // the words of a route.
  auto text = [](const char* t) { return Bytes(t, t + std::strlen(t)); };
  put("pilot", "to-the-first-boss", text("10 exit left\n12 door 1\n110 door 3\n90 exit right\n91 boss\n"));
  put("pilot", "wait-and-walk", text("10 wait 60\n10 exit right within 200\n11 exit left\n"));
  put("pilot", "teleport-to-the-boss",
      text("10 teleport 91 left,417 # in front of the boss\n91 boss hp 10 # a short fight\n91 exit left\n"));
  put("pilot", "doors", text("12 teleport 110 door,3 # back through the door\n110 wait 30\n110 door 2\n"));
  put("pilot", "stairs", text("10 teleport 100 top,720 # down the stairs\n100 exit right\n"));
  std::string words = "# the words of a route\n";
  for (const char* word : {"exit", "left", "right", "up", "down", "door", "boss", "hp", "wait", "teleport", "within",
                           "top,", "bottom,", "door,", "left,", "right,", "# why", "\\x0a", "10 ", "12 ", "90 ",
                           "91 ", "100 ", "110 "})
    words += "\"" + std::string(word) + "\"\n";
  if (ok) ok = Write(dir / "pilot.dict", Bytes(words.begin(), words.end()));
  return ok ? 0 : 1;
}
