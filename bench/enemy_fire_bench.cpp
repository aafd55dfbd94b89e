// A room under fire: 127 invisible emitters tick their patterns every frame
// (interval 1, staggered by slot) and keep about 900 bullets of the common
// ShotTypes alive, 16 of them lasers. Reports, as a share of the 16.7 ms
// frame (frame_pct):
//   FireTicks            the enemies' update with their pattern ticks and volleys;
//   FireTicksAndUpdates  that plus every bullet's update;
//   FireFrame            the enemies and the bullets' layer as the loop runs
//                        it, each bullet updated then drawn.
// The goals are under 5 % for the updates and ticks, under 20 % with the
// drawing. The parts a variant leaves out still run, untimed, so that every
// variant sees the same room.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>

#include "bench_room.h"
#include "common/frame.h"
#include "common/run_values.h"
#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/shot_patterns.h"
#include "enemy/spawn.h"
#include "platform/kit.h"
#include "save/run_state.h"
#include "world/pools.h"
#include "world/resources.h"
#include "world/room.h"

namespace {

constexpr int FRAMES_PER_ROOM = 1200;   // then the room is set up again (untimed)
constexpr int WARM_UP_FRAMES = 300;     // until the bullets' numbers settle
constexpr int LASER_EMITTERS = 16;

void LoadSprites() {
  const std::filesystem::path dir = benchroom::BeginPictures("wivel-enemy-fire-bench");
  const int small = benchroom::LoadBlobPicture(dir, 32, 32);
  const int medium = benchroom::LoadBlobPicture(dir, 64, 64);
  benchroom::Fill(sheetTamahari, small);
  benchroom::Fill(sheetTamad, small);
  benchroom::Fill(sheetTamab, small);
  benchroom::Fill(sheetTamafire, medium);
  benchroom::Fill(sheetRstar, medium);
  benchroom::Fill(sheetYshot, medium);
  benchroom::Fill(sheetFireball, medium);
  benchroom::Fill(sheetLazerm, benchroom::LoadBlobPicture(dir, 832, 16));
  benchroom::Fill(sheetLazer, benchroom::LoadBlobPicture(dir, 832, 64));
  std::filesystem::remove_all(dir);
}

// The emitters' volleys: kind, count, spread, outer cycle (maxYSpeed),
// speed, angle, angular velocity, accelTime and ShotType.
struct Volley {
  int kind, count;
  float spread, cycle, speed, angle, angularVel;
  int accelTime, shotType;
};

const Volley volleys[] = {
    {1, 4, 360, 64, 1.6f, 0, 0, 0, 10000},      // rings of needles
    {2, 3, 40, 64, 1.9f, 0, 0, 0, 10200},       // aimed fans
    {11, 2, 60, 84, 1.6f, 0, 0, 0, 10500},      // layered fire
    {1, 4, 360, 64, 1.2f, 0, 0.4f, 60, 11500},  // spinning rings
    {3, 3, 90, 84, 1.5f, 200, 0, 0, 22800},     // sprayed fireballs
    {1, 3, 30, 64, 1.7f, 30, 0, 0, 23800},      // glowing shots
    {21, 3, 60, 64, 1.4f, 0, 0, 0, 10100},      // jittered stars
};

void SetUpRoom() {
  benchroom::ResetRoom(400.0f);
  difficultyFactor = 0.8547009f;
  for (EnemyRecord& e : enemies) e.header.state = 0;
  for (EnemyBulletRecord& b : enemyBullets) b.header.state = 0;
  enemyBulletSoundCooldown = 0;
  lastEnemyIndex = 0;
  for (int i = 0; i < ENEMY_SLOTS_HANDED_OUT; ++i) {
    const bool laser = i % 8 == 0 && i / 8 < LASER_EMITTERS;
    const Volley& v = volleys[i % std::size(volleys)];
    const float x = 40.0f + static_cast<float>((i * 37) % 560);
    const float y = 40.0f + static_cast<float>((i * 53) % 300);
    // Kind 49 is invisible; class 38 ticks its pattern staggered by slot,
    // with maxYSpeed as the outer cycle; 111.1 makes it act at once.
    SpawnEnemy(x, y, ENEMY_KIND_INVISIBLE, 0, 4, 38, 100, 0, 0.0f, 0.0f, 111.1f, laser ? 120.0f : v.cycle, 0.0f,
               0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, laser ? 34700 + i % 4 : v.shotType);
    if (laser) {
      SetLastEnemyShotPattern(1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 45.0f * static_cast<float>(i % 5), 0, 0, 0,
                              0.3f, 0, 0, 40, 0, 100000);
    } else {
      SetLastEnemyShotPattern(v.kind, v.count, v.spread, 1, 1, 1, 1, 1, 2, 0.15f, 0, v.speed, v.angle, 0, 0, 0,
                              v.angularVel, 1.5f, 0, v.accelTime, 0, 100000);
    }
  }
}

int LiveBullets() {
  int n = 0;
  for (const EnemyBulletRecord& b : enemyBullets) n += b.header.state == 1 ? 1 : 0;
  return n;
}

int LiveLasers() {
  int n = 0;
  for (const EnemyBulletRecord& b : enemyBullets) n += b.header.state == 1 && IsLaserShotType(b.shotType) ? 1 : 0;
  return n;
}

void UpdateEnemies() {
  for (EnemyRecord& e : enemies) {
    const int8_t s = e.header.state;
    if (s == 1 || s == -1 || s == 2) UpdateEnemy(e);
  }
}

void UpdateBullets() {
  for (EnemyBulletRecord& b : enemyBullets)
    if (b.header.state == 1) UpdateEnemyBullet(b);
}

void DrawBullets() {
  for (EnemyBulletRecord& b : enemyBullets)
    if (b.header.state == 1) DrawEnemyBullet(b);
}

// The layer as the loop runs it: each bullet updated, then drawn.
void RunBulletLayer() {
  for (EnemyBulletRecord& b : enemyBullets) {
    if (b.header.state != 1) continue;
    UpdateEnemyBullet(b);
    DrawEnemyBullet(b);
  }
}

enum class Timed { TICKS, TICKS_AND_UPDATES, FRAME };

void StartRoom() {
  SetUpRoom();
  for (int i = 0; i < WARM_UP_FRAMES; ++i) {
    frameCounter += 1;
    enemyBulletSoundCooldown -= 1;
    ClearDrawScreen();
    UpdateEnemies();
    RunBulletLayer();
  }
}

template <Timed T>
void BM_EnemyFire(benchmark::State& state) {
  LoadSprites();
  StartRoom();
  int frame = 0;
  int64_t bullets = 0;
  int64_t lasers = 0;
  std::chrono::steady_clock::duration busy{};
  for (auto _ : state) {
    if (++frame % FRAMES_PER_ROOM == 0) {
      state.PauseTiming();
      StartRoom();
      state.ResumeTiming();
    }
    frameCounter += 1;
    enemyBulletSoundCooldown -= 1;
    ClearDrawScreen();
    const auto start = std::chrono::steady_clock::now();
    UpdateEnemies();
    if (T == Timed::TICKS) {
      busy += std::chrono::steady_clock::now() - start;
      RunBulletLayer();
    } else if (T == Timed::TICKS_AND_UPDATES) {
      UpdateBullets();
      busy += std::chrono::steady_clock::now() - start;
      DrawBullets();
    } else {
      RunBulletLayer();
      busy += std::chrono::steady_clock::now() - start;
    }
    benchmark::DoNotOptimize(enemyBullets[0].header.x);
    bullets += LiveBullets();
    lasers += LiveLasers();
  }
  const double iterations = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
  state.counters["bullets"] = static_cast<double>(bullets) / iterations;
  state.counters["lasers"] = static_cast<double>(lasers) / iterations;
  // The frame's share of the 60 Hz budget, in percent.
  const double seconds = std::chrono::duration<double>(busy).count();
  state.counters["frame_pct"] = seconds / iterations * 60.0 * 100.0;
}

BENCHMARK(BM_EnemyFire<Timed::TICKS>)->Name("FireTicks")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyFire<Timed::TICKS_AND_UPDATES>)->Name("FireTicksAndUpdates")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyFire<Timed::FRAME>)->Name("FireFrame")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
