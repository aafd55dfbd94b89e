// Fuzz target: a BMP file as the game loads it. The bytes are served as the
// file every loader opens; LoadGraph (with the header checks and the decoder
// behind them) and LoadDivGraph take it, and what loads is measured, drawn
// whole, cut, rotated, and deleted. Any crash or sanitizer report is a finding.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/memory_streams.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (DxLib_Init() == -1) std::abort();
  SetDrawScreen(DX_SCREEN_BACK);
  SetTransColor(0, 255, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testsupport::ServeFromMemory(std::vector<uint8_t>(data, data + size));
  const int picture = LoadGraph("gr\\fuzz.bmp", 0);
  if (picture != -1) {
    int w = 0, h = 0;
    if (GetGraphSize(picture, &w, &h) != 0 || w < 1 || h < 1) std::abort();
    DrawGraph(-w / 2, 10, picture, 1);
    DrawRotaGraph(320, 240, 0.5, 1.0, picture, 1, 1);
  }
  int cells[4] = {-1, -1, -1, -1};
  if (LoadDivGraph("gr\\fuzz.bmp", 4, 2, 2, 3, 2, cells, 0) == 0) {
    for (int cell : cells) DrawGraph(5, 5, cell, 0);
  }
  for (int cell : cells) DeleteGraph(cell);
  DeleteGraph(picture);
  if (testsupport::MemoryStreams::isOpen) std::abort();   // a loader left the file open
  return 0;
}
