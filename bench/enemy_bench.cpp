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
#include <iterator>

#include "app/input.h"
#include "bench_room.h"
#include "enemy/enemies.h"
#include "enemy/spawn.h"
#include "platform/kit.h"
#include "save/run_state.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room_map.h"

namespace {

constexpr int FRAMES_PER_ROOM = 600;   // then the room is set up again (untimed)

void LoadSprites() {
  const std::filesystem::path dir = benchroom::BeginPictures("wivel-enemy-bench");
  const int small = benchroom::LoadBlobPicture(dir, 64, 64);
  const int large = benchroom::LoadBlobPicture(dir, 128, 128);
  std::filesystem::remove_all(dir);
  for (auto& sheet : sheetKedama) benchroom::Fill(sheet, small);
  for (auto& sheet : sheetRibbonyouseim) benchroom::Fill(sheet, small);
  for (auto& sheet : sheetMaidyouseim) benchroom::Fill(sheet, small);
  for (auto& sheet : sheetYuurei) benchroom::Fill(sheet, small);
  benchroom::Fill(sheetDopal, large);
  benchroom::Fill(sheetKesh, large);
  benchroom::Fill(sheetTarvik, large);
  benchroom::Fill(sheetKarasu, large);
  benchroom::Fill(sheetKobrin, large);
  benchroom::Fill(sheetUlvan, large);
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
  benchroom::ResetRoom(293.0f);
  for (int row = 10; row < MAP_ROWS; ++row)
    for (int column = 0; column < MAP_COLUMNS; ++column) stageMap[row][column] = MAP_CELL_SOLID;
  // Walls at both sides of the view keep the walkers in it.
  for (int row = 0; row < 10; ++row) stageMap[row][0] = stageMap[row][20] = MAP_CELL_SOLID;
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
