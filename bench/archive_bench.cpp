// Reading a packed data folder through the routing: about 20 MB of sprite
// sheets (labelled coloured frames on the key colour, as the placeholder data
// draws them) packed into one archive, every file opened, read whole and
// closed through the archive-aware file-stream table. The goal is at least
// 200 MB/s of decoded bytes on one core. A second archive holds data that
// compresses poorly, as photographs and recorded sound do: each entry shrinks
// only to 0.6 to 0.95 of its size. The LZ decoder is also measured alone on
// one entry of each kind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive_routing.h"
#include "archive/archive_writer.h"
#include "platform/files.h"

namespace {

constexpr int SHEET_COUNT = 52;
constexpr int SHEET_W = 512, SHEET_H = 256;
constexpr int MIXED_COUNT = 16;
constexpr size_t MIXED_BYTES = size_t{384} << 10;

// A 24-bit picture body: green background, framed cells with a colour each and
// a few "label" pixels of noise, like a generated sprite sheet.
std::vector<uint8_t> MakeSheet(int index) {
  std::vector<uint8_t> out(54 + static_cast<size_t>(SHEET_W) * SHEET_H * 3);
  uint32_t noise = 12345u + static_cast<uint32_t>(index) * 7919u;
  int cell = 32 + (index % 4) * 16;
  for (int y = 0; y < SHEET_H; ++y) {
    for (int x = 0; x < SHEET_W; ++x) {
      uint8_t* p = out.data() + 54 + (static_cast<size_t>(y) * SHEET_W + x) * 3;
      int cx = x % cell, cy = y % cell;
      int id = (y / cell) * 97 + (x / cell) * 31 + index;
      bool border = cx == 2 || cy == 2 || cx == cell - 3 || cy == cell - 3;
      bool inside = cx > 4 && cy > 4 && cx < cell - 5 && cy < cell - 5;
      uint8_t r = 0, g = 255, b = 0;
      if (border) {
        r = g = b = 255;
      } else if (inside && (cx - cell / 2) * (cx - cell / 2) + (cy - cell / 2) * (cy - cell / 2) < cell * cell / 10) {
        r = static_cast<uint8_t>(id * 53);
        g = static_cast<uint8_t>(id * 101);
        b = static_cast<uint8_t>(id * 29);
      }
      if (inside && cy < 12 && cx < 20) {  // the label
        noise = noise * 1103515245u + 12345u;
        if (noise >> 31) r = g = b = static_cast<uint8_t>(noise >> 16);
      }
      p[0] = b;
      p[1] = g;
      p[2] = r;
    }
  }
  out[0] = 'B';
  out[1] = 'M';
  return out;
}

// Bytes that compress poorly: blocks of noise, and now and then a block that
// repeats one a little way back. The share of repeats grows with the index,
// from about a fourteenth to a half, so that the entries shrink only
// to between 0.95 and 0.6 of their size.
std::vector<uint8_t> MakeMixed(int index) {
  constexpr size_t BLOCK = 16;
  std::vector<uint8_t> out(MIXED_BYTES);
  uint32_t noise = 777u + static_cast<uint32_t>(index) * 104729u;
  auto next = [&noise] {
    noise = noise * 1664525u + 1013904223u;
    return noise;
  };
  const uint32_t repeatPerMille = 70 + static_cast<uint32_t>(index) * 430 / (MIXED_COUNT - 1);
  for (size_t at = 0; at < out.size(); at += BLOCK) {
    const size_t n = std::min(BLOCK, out.size() - at);
    if (at >= 4096 && next() % 1000 < repeatPerMille) {
      const size_t back = BLOCK * (1 + next() % 256);
      std::copy_n(out.begin() + static_cast<long>(at - back), n, out.begin() + static_cast<long>(at));
    } else {
      for (size_t i = 0; i < n; ++i) out[at + i] = static_cast<uint8_t>(next() >> 24);
    }
  }
  return out;
}

struct PackedFolder {
  std::string root;
  std::vector<std::string> paths;
  std::vector<uint8_t> firstFile;
  int64_t totalBytes = 0;

  PackedFolder(const char* folder, int count, std::vector<uint8_t> (*make)(int)) {
    root = (std::filesystem::temp_directory_path() / "wivel-archive-bench-XXXXXX").string();
    if (!mkdtemp(root.data())) std::abort();
    ArchiveWriteNode tree;
    tree.isDirectory = true;
    double smallest = 1.0, largest = 0.0;
    for (int i = 0; i < count; ++i) {
      ArchiveWriteNode file;
      file.name = "file" + std::to_string(i) + ".bin";
      file.data = make(i);
      std::vector<uint8_t> block;
      EncodeArchiveLz(file.data.data(), file.data.size(), block);
      const double ratio = static_cast<double>(block.size()) / static_cast<double>(file.data.size());
      smallest = std::min(smallest, ratio);
      largest = std::max(largest, ratio);
      totalBytes += static_cast<int64_t>(file.data.size());
      if (i == 0) firstFile = file.data;
      paths.push_back(std::string(folder) + "\\" + file.name);
      tree.children.push_back(std::move(file));
    }
    std::vector<uint8_t> image;
    std::string error;
    if (!BuildArchiveImage(tree, ArchiveWriteOptions{}, image, error)) std::abort();
    std::ofstream(root + "/" + folder + ".dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    std::printf("%s: packed %lld bytes into %zu bytes; entries shrink to %.2f to %.2f of their size\n", folder,
                static_cast<long long>(totalBytes), image.size(), smallest, largest);
  }
  ~PackedFolder() {
    CloseArchiveLayer();
    std::filesystem::remove_all(root);
  }

  // Makes this folder the game's, with the archive layer in front of it.
  void Enter() const {
    CloseArchiveLayer();
    platform::SetGameRoot(root.c_str());
    SetDXArchiveExtension("dat");
    SetDXArchiveKeyString(defaultArchiveKeyString);
    InitArchiveLayer();
    SelectFileStreamFunctions(nullptr);
  }
};

PackedFolder& Sheets() {
  static PackedFolder folder("gr", SHEET_COUNT, MakeSheet);
  return folder;
}

PackedFolder& Mixed() {
  static PackedFolder folder("sddata", MIXED_COUNT, MakeMixed);
  return folder;
}

void ReadThroughRouting(benchmark::State& state, const PackedFolder& folder) {
  folder.Enter();
  const FileStreamFunctions& streams = platform::ActiveFileStreams();
  std::vector<uint8_t> buffer(1 << 20);
  for (auto _ : state) {
    for (const std::string& path : folder.paths) {
      FileStreamHandle h = streams.open(path.c_str(), 0, 1, 0);
      if (!h) {
        state.SkipWithError("open failed");
        return;
      }
      while (streams.read(buffer.data(), 1, buffer.size(), h) > 0) {
      }
      streams.close(h);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * folder.totalBytes);
}

void BM_ReadPackedFolderThroughRouting(benchmark::State& state) { ReadThroughRouting(state, Sheets()); }
BENCHMARK(BM_ReadPackedFolderThroughRouting)->Unit(benchmark::kMillisecond);

void BM_ReadPoorlyCompressedFolderThroughRouting(benchmark::State& state) { ReadThroughRouting(state, Mixed()); }
BENCHMARK(BM_ReadPoorlyCompressedFolderThroughRouting)->Unit(benchmark::kMillisecond);

void DecodeOne(benchmark::State& state, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> block, out(data.size());
  EncodeArchiveLz(data.data(), data.size(), block);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeArchiveLz(block.data(), block.size(), out.data(), out.size()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}

void BM_DecodeOneSheet(benchmark::State& state) { DecodeOne(state, Sheets().firstFile); }
BENCHMARK(BM_DecodeOneSheet)->Unit(benchmark::kMicrosecond);

// The least compressible entry of the second folder.
void BM_DecodeOnePoorlyCompressedEntry(benchmark::State& state) { DecodeOne(state, Mixed().firstFile); }
BENCHMARK(BM_DecodeOnePoorlyCompressedEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
