// What the room benchmarks share: keyed blob pictures for the sheets, and
// an empty stage-11 room in view with both players in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/frame.h"
#include "common/run_values.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "support/media_files.h"
#include "world/room.h"
#include "world/room_map.h"

namespace benchroom {

// A fresh picture set whose files are written into (and loaded from) a
// folder of that name under the temporary directory; the caller removes it
// once the pictures are loaded.
inline std::filesystem::path BeginPictures(const char* folderName) {
  platform::ResetRenderState();
  platform::ReleaseAllPictures();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / folderName;
  std::filesystem::create_directories(dir);
  platform::SetGameRoot(dir.string().c_str());
  SetTransColor(0, 255, 0);
  return dir;
}

// An ellipse w x h on the key colour, written as a BMP into dir and loaded.
inline int LoadBlobPicture(const std::filesystem::path& dir, int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int64_t dx = 2 * x - w, dy = 2 * y - h;
      const bool outside = dx * dx * h * h + dy * dy * w * w > int64_t{w} * w * h * h;
      pixels[static_cast<size_t>(y) * w + x] = outside ? 0x00FF00u : 0x406080u + static_cast<uint32_t>(x ^ y);
    }
  const std::string name = "blob" + std::to_string(w) + "x" + std::to_string(h) + ".bmp";
  const std::vector<uint8_t> bytes = testsupport::MakeBmp24(w, h, pixels);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return LoadGraph(name.c_str());
}

template <int N>
void Fill(int (&cells)[N], int handle) {
  for (int& cell : cells) cell = handle;
}

// Stage 11 at difficulty 2, the view at the room's left end, an empty map,
// both players in play at x 200 and 440, at the given height; rand from its
// start.
inline void ResetRoom(float playersY) {
  platform::ResetRand();
  difficulty = 2;
  hardLevel = 1.0f;
  currentStage = 11;
  frameCounter = 101;
  playMode = PLAY_MODE_BOTH;
  cameraX = 0.0f;
  cameraMinX = 0.0f;
  cameraMaxX = 2560.0f;
  for (auto& row : stageMap)
    for (auto& cell : row) cell = MAP_CELL_EMPTY;
  players[0].header.x = 200.0f;
  players[1].header.x = 440.0f;
  players[0].header.y = players[1].header.y = playersY;
}

}  // namespace benchroom
