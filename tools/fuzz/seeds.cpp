// fuzz-seeds: writes the starting corpus of each fuzz target into
// DIR/<target>/, from the files the tests build: pictures and sounds in the
// formats the loaders take, settings files, and patch lists that reach the
// fields the save readers check. scripts/fuzz adds files of the data set.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "save/settings.h"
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
  return ok ? 0 : 1;
}
