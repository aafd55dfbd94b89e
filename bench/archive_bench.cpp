// Reading a packed data folder through the routing: about 20 MB of sprite
// sheets (labelled coloured frames on the key colour, as the placeholder data
// draws them) packed into one archive, every file opened, read whole and
// closed through the archive-aware file-stream table. The goal is at least
// 200 MB/s of decoded bytes on one core; the second benchmark is the LZ decoder
// alone on one sheet.
#include <benchmark/benchmark.h>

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

struct PackedFolder {
  std::string root;
  std::vector<std::string> paths;
  std::vector<uint8_t> firstSheet;
  int64_t totalBytes = 0;

  PackedFolder() {
    root = (std::filesystem::temp_directory_path() / "wivel-archive-bench-XXXXXX").string();
    if (!mkdtemp(root.data())) std::abort();
    ArchiveWriteNode tree;
    tree.isDirectory = true;
    for (int i = 0; i < SHEET_COUNT; ++i) {
      ArchiveWriteNode file;
      file.name = "sheet" + std::to_string(i) + ".bmp";
      file.data = MakeSheet(i);
      totalBytes += static_cast<int64_t>(file.data.size());
      if (i == 0) firstSheet = file.data;
      paths.push_back("gr\\" + file.name);
      tree.children.push_back(std::move(file));
    }
    std::vector<uint8_t> image;
    std::string error;
    if (!BuildArchiveImage(tree, ArchiveWriteOptions{}, image, error)) std::abort();
    std::ofstream(root + "/gr.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    std::printf("packed %lld bytes of sheets into %zu bytes\n", static_cast<long long>(totalBytes), image.size());

    platform::SetGameRoot(root.c_str());
    SetDXArchiveExtension("dat");
    SetDXArchiveKeyString(defaultArchiveKeyString);
    InitArchiveLayer();
    SelectFileStreamFunctions(nullptr);
  }
  ~PackedFolder() {
    CloseArchiveLayer();
    std::filesystem::remove_all(root);
  }
};

PackedFolder& Folder() {
  static PackedFolder folder;
  return folder;
}

void BM_ReadPackedFolderThroughRouting(benchmark::State& state) {
  PackedFolder& folder = Folder();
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
BENCHMARK(BM_ReadPackedFolderThroughRouting)->Unit(benchmark::kMillisecond);

void BM_DecodeOneSheet(benchmark::State& state) {
  const std::vector<uint8_t>& sheet = Folder().firstSheet;
  std::vector<uint8_t> block, out(sheet.size());
  EncodeArchiveLz(sheet.data(), sheet.size(), block);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeArchiveLz(block.data(), block.size(), out.data(), out.size()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sheet.size()));
}
BENCHMARK(BM_DecodeOneSheet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
