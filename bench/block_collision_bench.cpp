// Bodies against a room full of blocks: 256 blocks spread over the update
// keys, both players, 64 items and 127 solid enemy bodies colliding with
// the map and the blocks every frame. Reports
// - BlockVisitAsBuilt / BlockVisitLiteralWalk: finding the blocks a body
//   meets, for all 193 bodies of a frame, through the counting sort the
//   game uses and through the walk of 200 keys over 256 slots it stands
//   for (their ratio is the speed-up; the goal is at least 10);
// - BodiesAgainstBlocks: the whole collision of the 193 bodies, per frame
//   and as a share of the 16.7 ms frame (frame_pct; the goal is under 5 %).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench_room.h"
#include "enemy/enemies.h"
#include "platform/crt.h"
#include "support/block_walk.h"
#include "player/player.h"
#include "save/run_state.h"
#include "world/block_collision.h"
#include "world/blocks.h"
#include "world/float_to_int.h"
#include "world/items.h"
#include "world/map_collision.h"
#include "world/room.h"
#include "world/room_map.h"

namespace {

constexpr int ITEMS = 64;
constexpr int ENEMY_BODIES = 127;
constexpr int BODIES = 2 + ITEMS + ENEMY_BODIES;
constexpr int FRAMES_PER_ROOM = 300;   // then the bodies are put back (untimed)

// The room: 3200 pixels wide with a floor at row 10, and blocks on three
// heights across it.
void SetUpRoom() {
  benchroom::ResetRoom(100.0f);
  activeMembers[0] = 0;
  activeMembers[1] = 1;
  for (int row = 10; row < MAP_ROWS; ++row)
    for (int column = 0; column < MAP_COLUMNS; ++column) stageMap[row][column] = MAP_CELL_SOLID;
  for (int i = 0; i < BLOCK_COUNT; ++i) {
    BlockRecord& b = blocks[i];
    b = BlockRecord{};
    b.slot = i;
    b.header.state = 1;
    b.header.x = 16.0f + static_cast<float>((i * 97) % 3168);
    b.header.y = 160.0f + 48.0f * static_cast<float>(i % 3);
    b.header.drawW = 64;
    b.header.drawH = 32;
    b.header.hitW = 62.0f;
    b.header.hitH = 30.0f;
    b.header.vx = i % 4 == 0 ? 1.0f : 0.0f;
    b.beltSpeed = i % 7 == 0 ? 1.5f : 0.0f;
    b.switchColour = i % 5 == 0 ? BLOCK_ONE_WAY : BLOCK_SOLID;
  }
  for (int p = 0; p < 2; ++p) {
    ObjectHeader& h = players[p].header;
    h = ObjectHeader{};
    h.x = 600.0f + 800.0f * static_cast<float>(p);
    h.y = 100.0f;
    h.hitW = 20.0f;
    h.hitH = 48.0f;
  }
  for (int i = 0; i < ITEMS; ++i) {
    ObjectHeader& h = items[i].header;
    h = ObjectHeader{};
    h.x = 30.0f + static_cast<float>((i * 131) % 3100);
    h.y = 40.0f;
    h.hitW = 16.0f;
    h.hitH = 16.0f;
  }
  for (int i = 0; i < ENEMY_BODIES; ++i) {
    ObjectHeader& h = enemies[i].header;
    h = ObjectHeader{};
    h.x = 20.0f + static_cast<float>((i * 173) % 3150);
    h.y = 60.0f;
    h.hitW = 40.0f;
    h.hitH = 40.0f;
    enemies[i].edgeRule = 1;
  }
}

// The update keys the frame loop writes: distance to the followed player in
// cells; some blocks are far enough to fall outside the keys.
void WriteKeys() {
  for (BlockRecord& b : blocks) {
    const float dx = platform::fabsf(b.header.x - players[0].header.x);
    b.sortKeyX = static_cast<int8_t>(TruncToInt(dx) / 32);
  }
}

// One frame's step of a body: walking its way and falling.
void Collide(ObjectHeader& h, float vx, int id) {
  h.fallSpeed = h.fallSpeed + 0.5f;
  if (h.fallSpeed > 8.0f) h.fallSpeed = 8.0f;
  CollideBodyWithMap(h.x, h.y, h.fallSpeed, vx, h.fallSpeed, h.hitW, h.hitH, h.airborne, h.onBlock, h.ridingBlock,
                     id);
}

void CollideAllBodies(int frame) {
  const float walk = frame % 240 < 120 ? 2.0f : -2.0f;
  for (int p = 0; p < 2; ++p) {
    currentPlayerIndex = p;
    Collide(players[p].header, walk, BODY_ID_PLAYER);
  }
  for (int i = 0; i < ITEMS; ++i) Collide(items[i].header, 0.0f, BODY_ID_ITEM);
  for (int i = 0; i < ENEMY_BODIES; ++i) Collide(enemies[i].header, -walk, BODY_ID_ENEMY_BASE + i);
}

template <bool LITERAL>
void BM_BlockVisit(benchmark::State& state) {
  SetUpRoom();
  WriteKeys();
  int slots[BLOCK_COUNT];
  int met = 0;
  for (auto _ : state) {
    for (int body = 0; body < BODIES; ++body) {
      const int id = body < 2 ? BODY_ID_PLAYER : body < 2 + ITEMS ? BODY_ID_ITEM : BODY_ID_ENEMY_BASE + body;
      met = LITERAL ? testsupport::LiteralBlockVisitOrder(id, slots) : CollectBlockVisitOrder(id, slots);
      benchmark::DoNotOptimize(slots);
    }
  }
  state.counters["blocks_met"] = met;
  state.counters["bodies"] = BODIES;
}

void BM_BodiesAgainstBlocks(benchmark::State& state) {
  SetUpRoom();
  int frame = 0;
  std::chrono::steady_clock::duration busy{};
  for (auto _ : state) {
    if (++frame % FRAMES_PER_ROOM == 0) {
      state.PauseTiming();
      SetUpRoom();
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    WriteKeys();
    CollideAllBodies(frame);
    benchmark::DoNotOptimize(players[0].header.x);
    busy += std::chrono::steady_clock::now() - start;
  }
  int riding = 0;
  for (int i = 0; i < ENEMY_BODIES; ++i) riding += enemies[i].header.onBlock;
  for (int i = 0; i < ITEMS; ++i) riding += items[i].header.onBlock;
  state.counters["bodies_on_blocks"] = riding;
  // The frame's share of the 60 Hz budget, in percent.
  const double seconds = std::chrono::duration<double>(busy).count();
  state.counters["frame_pct"] = state.iterations() > 0 ? seconds / state.iterations() * 60.0 * 100.0 : 0.0;
}

BENCHMARK(BM_BlockVisit<false>)->Name("BlockVisitAsBuilt")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockVisit<true>)->Name("BlockVisitLiteralWalk")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BodiesAgainstBlocks)->Name("BodiesAgainstBlocks")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
