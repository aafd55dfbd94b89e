// A temporary game folder with the renderer reset, and the room state of a
// plain one-player room, for the world tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/render_fixture.h"
#include "player/player.h"
#include "save/run_state.h"
#include "save/settings.h"
#include "world/room.h"
#include "world/map_collision.h"
#include "world/room_map.h"

namespace worldtest {

using rendertest::Rgb;

// A body with a 20 x 40 hit box (half sizes 10 and 20).
struct Body {
  float x = 0.0f;
  float y = 0.0f;
  float fallSpeed = 0.0f;
  uint8_t airborne = 1;
  uint8_t onBlock = 0;
  int ridingBlock = 0;

  void Collide(float vx, float vy, int id) {
    CollideBodyWithMap(x, y, fallSpeed, vx, vy, 20.0f, 40.0f, airborne, onBlock, ridingBlock, id);
  }
};

class WorldFixture : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    SetTransColor(0, 255, 0);   // as start-up sets it
    censusMode = 0;
    bossPractice = 0;
    bossRoom = 0;
    darkRoom = 0;
    currentStage = 11;
    cameraMinX = 0.0f;
    cameraMaxX = 0.0f;
    cameraX = 0.0f;
    exitLeft = exitRight = exitUp = exitDown = 0;
    entryKind = 0;
    entryX = entryY = 0.0f;
    entryFlag = 0;
    entryFacing = 0;
    playMode = PLAY_MODE_FIRST;
    cameraFollowsPlayerOne = 0;
    for (PlayerRecord& p : players) p = PlayerRecord{};
    players[1].playerIndex = 1;
    for (auto& row : stageMap)
      for (auto& cell : row) cell = MAP_CELL_EMPTY;
  }

  // Writes the block map of a stage: `pixel(column, row)` gives each colour.
  template <typename PixelOf>
  void WriteBlockMap(int stage, int w, int h, PixelOf pixel) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = pixel(x, y);
    char name[32];
    std::snprintf(name, sizeof name, "stage/%03d.bmp", stage);
    WriteGameFile(name, rendertest::MakeBmp24(w, h, pixels));
  }

  // Fills a rectangle of cells of the grid.
  static void SetCells(int row0, int row1, int column0, int column1, MapCell cell) {
    for (int r = row0; r <= row1; ++r)
      for (int c = column0; c <= column1; ++c) stageMap[r][c] = cell;
  }
};

}  // namespace worldtest
