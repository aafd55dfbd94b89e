// The collision step of a full room: 127 active enemies, 255 piercing player
// shots spread over the view and 256 stage objects (half of them currents,
// the rest springs, wind, needles and machines). Reports ResolveEnemyCollisions
// over every enemy per frame, and as a share of the 16.7 ms frame
// (frame_pct); the goal is under 10 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench_room.h"
#include "common/frame.h"
#include "enemy/enemies.h"
#include "enemy/enemy_damage.h"
#include "enemy/spawn.h"
#include "save/run_state.h"
#include "world/effects.h"
#include "world/pools.h"
#include "world/room.h"
#include "world/shot_record.h"
#include "world/stage_object_record.h"

namespace {

constexpr int ENEMY_HP = 1 << 30;   // nobody falls during the run

void SetUpRoom() {
  benchroom::ResetRoom(400.0f);
  LinkObjectPools();
  for (EnemyRecord& e : enemies) e.header.state = 0;
  lastEnemyIndex = 0;
  for (int i = 0; i < ENEMY_SLOTS_HANDED_OUT; ++i) {
    const float x = 40.0f + static_cast<float>((i * 37) % 560);
    const float y = 60.0f + static_cast<float>((i * 53) % 360);
    SpawnEnemy(x, y, ENEMY_KIND_TARVIK, 0, 4, 0, 100, 1, 0.0f, 0.0f, 10.0f, 10.0f, 0.0f, 0.4f, 0, 0, 0, 0, 0, 3,
               0, 0);
  }
  for (EnemyRecord& e : enemies) {
    if (e.header.state == 0) continue;
    e.header.state = ENEMY_STATE_ACTIVE;
    e.hp = ENEMY_HP;
    e.header.airborne = 1;
  }
  for (int i = 0; i < SHOT_COUNT; ++i) {
    ShotRecord& s = shots[i];
    s = ShotRecord{};
    s.header.state = i < SHOT_COUNT - 1 ? 1 : 0;
    s.header.x = 20.0f + static_cast<float>((i * 71) % 600);
    s.header.y = 40.0f + static_cast<float>((i * 29) % 400);
    s.header.hitW = 12.0f;
    s.header.hitH = 12.0f;
    s.header.vx = 6.0f;
    s.kind = static_cast<int8_t>(i % 8);
    s.damage = 1;
    s.pierceRule = 1 + i % 3;   // piercing: hits on every first, second or third frame
    s.shotType = 20000;
  }
  LinkObjectPools();
  const int kinds[] = {34000, 34100, 34200, 34300, 33000, 33002, 34500, 10000};
  for (StageObjectRecord& o : stageObjects) o.header.state = 0;
  stageObjectCursor = 0;
  for (int i = 0; i < STAGE_OBJECT_COUNT; ++i) {
    // Half are currents: kinds 0 to 3 of the list, every other slot.
    const int kind = i % 2 == 0 ? kinds[(i / 2) % 4] : kinds[4 + (i / 2) % 4];
    const float x = static_cast<float>((i * 43) % 640);
    const float y = static_cast<float>((i * 61) % 480);
    InitStageObject(stageObjects[stageObjectCursor], 0, 0, x, y, 0.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 10000000, kind);
  }
}

void BM_EnemyCollisions(benchmark::State& state) {
  SetUpRoom();
  std::chrono::steady_clock::duration busy{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frameCounter += 1;
    for (EnemyRecord& e : enemies) {
      if (e.header.state != ENEMY_STATE_ACTIVE) continue;
      e.age += 1;
      ResolveEnemyCollisions(e);
    }
    benchmark::DoNotOptimize(enemies[1].hp);
    busy += std::chrono::steady_clock::now() - start;
    // Effects the hits throw would fill their pool; free them untimed.
    state.PauseTiming();
    for (EffectRecord& effect : effects) effect.header.state = 0;
    state.ResumeTiming();
  }
  int active = 0;
  for (const EnemyRecord& e : enemies) active += e.header.state == ENEMY_STATE_ACTIVE ? 1 : 0;
  state.counters["enemies"] = active;
  const double seconds = std::chrono::duration<double>(busy).count();
  state.counters["frame_pct"] = state.iterations() > 0 ? seconds / state.iterations() * 60.0 * 100.0 : 0.0;
}

BENCHMARK(BM_EnemyCollisions)->Name("EnemyCollisions")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
