// What wivel-headless --trace adds to a frame: the hash of the presented
// frame and the hash of the game state, here on a busy room (40 enemies, 600
// enemy bullets, 100 shots, 60 blocks, the items and effects pools full).
// Compare the times with the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "headless/state.h"
#include "platform/backend.h"
#include "player/shots.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/items.h"

namespace {

void BM_HashFrame(benchmark::State& state) {
  std::vector<uint32_t> frame(640 * 480);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  for (auto _ : state) benchmark::DoNotOptimize(platform::HashFrame(frame.data()));
}
BENCHMARK(BM_HashFrame);

void BM_HashGameState(benchmark::State& state) {
  auto fill = [](auto& pool, int count) {
    for (int i = 0; i < count; ++i) {
      pool[i].header.state = 1;
      pool[i].header.x = 10.0f * static_cast<float>(i);
    }
  };
  fill(enemies, 40);
  fill(enemyBullets, 600);
  fill(shots, 100);
  fill(blocks, 60);
  fill(items, ITEM_COUNT);
  fill(effects, EFFECT_COUNT);
  headless::PrepareStateHash();
  for (auto _ : state) benchmark::DoNotOptimize(headless::HashGameState());
}
BENCHMARK(BM_HashGameState);

}  // namespace

BENCHMARK_MAIN();
