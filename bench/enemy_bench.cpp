// A full room of enemies: 127 active enemies in view with the rooms' AI
// classes (hoppers, standing shooters, dashers, press-driven jumpers,
// fliers that stop on a cycle, waves, a homer), a third of them dodging,
// and both players pressing buttons now and then. Reports UpdateEnemy and
// DrawEnemy per frame, alone and together, and as a share of the 16.7 ms
// frame (frame_pct); the goal is under 5 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/game_loop.h"
#include "app/input.h"
#include "enemy/enemies.h"
#include "enemy/spawn.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "player/player.h"
#include "save/run_state.h"
#include "support/media_files.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"
#include "world/room_map.h"

namespace {

constexpr int FRAMES_PER_ROOM = 600;   // then the room is set up again (untimed)

int MakePicture(const std::filesystem::path& dir, const char* name, int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int dx = 2 * x - size, dy = 2 * y - size;
      const bool outside = dx * dx + dy * dy > size * size;
      pixels[static_cast<size_t>(y) * size + x] = outside ? 0x00FF00u : 0x806040u + static_cast<uint32_t>(x + y);
    }
  const std::vector<uint8_t> bytes = testsupport::MakeBmp24(size, size, pixels);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return LoadGraph(name);
}

template <int N>
void Fill(int (&cells)[N], int handle) {
  for (int& cell : cells) cell = handle;
}

void LoadSprites() {
  platform::ResetRenderState();
  platform::ReleaseAllPictures();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wivel-enemy-bench";
  std::filesystem::create_directories(dir);
  platform::SetGameRoot(dir.string().c_str());
  SetTransColor(0, 255, 0);
  const int small = MakePicture(dir, "small.bmp", 64);
  const int large = MakePicture(dir, "large.bmp", 128);
  std::filesystem::remove_all(dir);
  for (auto& sheet : sheetKedama) Fill(sheet, small);
  for (auto& sheet : sheetRibbonyouseim) Fill(sheet, small);
  for (auto& sheet : sheetMaidyouseim) Fill(sheet, small);
  for (auto& sheet : sheetYuurei) Fill(sheet, small);
  Fill(sheetDopal, large);
  Fill(sheetKesh, large);
  Fill(sheetTarvik, large);
  Fill(sheetKarasu, large);
  Fill(sheetKobrin, large);
  Fill(sheetUlvan, large);
}

struct Spawn {
  int kind, variant, aiClass;
  uint8_t solid;
  float xSpeed, ySpeed, maxXSpeed, maxYSpeed, yAccel, ampX, ampY, phaseSpeed;
  uint8_t waveMode;
  int edgeRule;
};

// The mix of a busy room; edge rules 51 and 501 dodge (on a press, or when
// a player comes near), the ones digit turns walkers at walls and ledges.
const Spawn mix[] = {
    {4, 0, 2, 1, 1.5f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 53},
    {4, 3, 4, 1, 1.0f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 3},
    {5, 1, 7, 1, 2.0f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 51},
    {5, 4, 26, 1, 1.0f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 3},
    {4, 6, 28, 1, 2.0f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 3},
    {4, 2, 12, 1, 1.5f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 3},
    {1, 0, 2, 1, 1.0f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 1},
    {1, 5, 6, 1, 1.5f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 3},
    {8, 0, 13, 1, 1.0f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 3},
    {9, 0, 7, 1, 1.0f, 0, 10, 14, 0.4f, 0, 0, 0, 0, 3},
    {13, 0, 19, 1, 1.5f, 0, 10, 12, 0.4f, 0, 0, 0, 0, 53},
    {1120, 0, 8, 1, 1.0f, 0, 20, 90, 0.4f, 0, 0, 0, 0, 3},
    {25, 0, 32, 0, 2.0f, 0.5f, 20, 60, 0, 0, 0, 0, 0, 4},
    {23, 1, 42, 0, 0.0f, 0, 10, 70, 0, 30, 20, 0.05f, 0, 501},
    {23, 2, 31, 0, 0.5f, 0, 10, 10, 0, 2, 3, 0.1f, 21, 501},
    {25, 0, 34, 0, 2.0f, 1.5f, 111.1f, 10, 0, 0, 0, 0, 0, 0},
};

void SetUpRoom() {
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
  for (int row = 10; row < MAP_ROWS; ++row)
    for (int column = 0; column < MAP_COLUMNS; ++column) stageMap[row][column] = MAP_CELL_SOLID;
  // Walls at both sides of the view keep the walkers in it.
  for (int row = 0; row < 10; ++row) stageMap[row][0] = stageMap[row][20] = MAP_CELL_SOLID;
  players[0].header.x = 200.0f;
  players[1].header.x = 440.0f;
  players[0].header.y = players[1].header.y = 293.0f;
  for (int p = 0; p < 2; ++p)
    for (int a = 0; a < 5; ++a) actionMasks[p][a] = PAD_INPUT_BUTTON(a);
  for (EnemyRecord& e : enemies) e.header.state = 0;
  lastEnemyIndex = 0;
  for (int i = 0; i < ENEMY_SLOTS_HANDED_OUT; ++i) {
    const Spawn& s = mix[i % std::size(mix)];
    const float x = 40.0f + static_cast<float>((i * 37) % 560);
    const float y = s.solid != 0 ? 200.0f : 60.0f + static_cast<float>((i * 53) % 240);
    SpawnEnemy(x, y, s.kind, s.variant, 4, s.aiClass, 100, s.solid, s.xSpeed, s.ySpeed, s.maxXSpeed, s.maxYSpeed,
               0.0f, s.yAccel, s.ampX, s.ampY, s.phaseSpeed, 0.0f, s.waveMode, s.edgeRule, 0, 10000);
  }
}

// The players press action 0 every 45 frames and hold action 2 now and then.
void FeedInput(int frame) {
  pressedInput[0] = frame % 45 == 0 ? PAD_INPUT_BUTTON(0) : 0;
  pressedInput[1] = frame % 70 == 35 ? PAD_INPUT_BUTTON(2) : 0;
  heldInput[0] = pressedInput[0];
  heldInput[1] = frame % 140 < 40 ? PAD_INPUT_BUTTON(2) : 0;
}

void UpdateAll() {
  for (EnemyRecord& e : enemies) {
    const int8_t s = e.header.state;
    if (s == 1 || s == -1 || s == 2) UpdateEnemy(e);
  }
}

void DrawAll() {
  for (EnemyRecord& e : enemies) {
    const int8_t s = e.header.state;
    if (s == 1 || s == 2) DrawEnemy(e);
  }
}

template <bool UPDATE, bool DRAW>
void BM_EnemyFrame(benchmark::State& state) {
  LoadSprites();
  SetUpRoom();
  UpdateAll();   // everything wakes
  int frame = 0;
  int active = 0;
  std::chrono::steady_clock::duration busy{};
  for (auto _ : state) {
    if (++frame % FRAMES_PER_ROOM == 0) {
      state.PauseTiming();
      SetUpRoom();
      UpdateAll();
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    frameCounter += 1;
    FeedInput(frame);
    if (UPDATE) UpdateAll();
    if (DRAW) {
      ClearDrawScreen();
      DrawAll();
    }
    benchmark::DoNotOptimize(enemies[1].header.x);
    busy += std::chrono::steady_clock::now() - start;
  }
  for (const EnemyRecord& e : enemies) active += e.header.state == 1 || e.header.state == 2 ? 1 : 0;
  state.counters["enemies"] = active;
  // The frame's share of the 60 Hz budget, in percent.
  const double seconds = std::chrono::duration<double>(busy).count();
  state.counters["frame_pct"] = state.iterations() > 0 ? seconds / state.iterations() * 60.0 * 100.0 : 0.0;
}

BENCHMARK(BM_EnemyFrame<true, true>)->Name("EnemiesUpdateAndDraw")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyFrame<true, false>)->Name("EnemiesUpdate")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyFrame<false, true>)->Name("EnemiesDraw")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
