// Both players' contact pass in a crowded room: 1023 enemy bullets (a few
// of them lasers), 256 stage objects (hazards, springs, currents, doors),
// 127 enemies and 64 items, none of them touching a player, so every frame
// scans everything and changes nothing. Reports
// - ContactPassCrowdedRoom: both passes of a frame, and their share of the
//   16.7 ms frame (frame_pct).
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/crt.h"
#include "player/character_parameters.h"
#include "player/player_contacts.h"
#include "save/run_state.h"
#include "world/enemy_bullet_record.h"
#include "world/enemy_record.h"
#include "world/items.h"
#include "world/player_record.h"
#include "world/stage_object_record.h"

namespace {

// Far from both players (x 600 and 1400, y 300): a band high in the room.
float FarX(int i, int spread) { return 20.0f + static_cast<float>((i * 97) % spread); }

void SetUpRoom() {
  platform::ResetRand();
  currentStage = 11;
  difficulty = 1;
  playMode = PLAY_MODE_BOTH;
  InitRosterBaseStats();
  activeMembers[0] = 0;
  activeMembers[1] = 1;
  for (int p = 0; p < 2; ++p) players[p].playerIndex = p;
  ApplyMembersToPlayers();
  for (int p = 0; p < 2; ++p) {
    ObjectHeader& h = players[p].header;
    h.x = 600.0f + 800.0f * static_cast<float>(p);
    h.y = 300.0f;
    players[p].invulnerableTimer = 0;
    players[p].attackKind = 1;   // the swing is tested against every enemy and door
  }
  for (int i = 0; i < ENEMY_BULLET_COUNT - 1; ++i) {
    EnemyBulletRecord& b = enemyBullets[i];
    b = EnemyBulletRecord{};
    b.header.state = 1;
    b.header.x = FarX(i, 3000);
    b.header.y = 40.0f + static_cast<float>(i % 5) * 10.0f;
    b.header.hitW = 10.0f;
    b.header.hitH = 10.0f;
    b.damage = 20;
    b.damageKind = 1;
    b.shotType = i % 100 == 0 ? 34700 : 20000;   // lasers lying along the top
    b.age = 80;
  }
  for (int i = 0; i < STAGE_OBJECT_COUNT; ++i) {
    StageObjectRecord& o = stageObjects[i];
    o = StageObjectRecord{};
    o.header.state = 1;
    o.header.x = FarX(i, 3000);
    o.header.y = 60.0f;
    o.header.hitW = 32.0f;
    o.header.hitH = 32.0f;
    const int kinds[4] = {32000, 33000, 34000, 35000};
    o.stageObjectKind = kinds[i % 4];
    if (o.stageObjectKind == 35000) o.header.state = DOOR_OPEN;
  }
  for (int i = 0; i < ENEMY_SLOTS_HANDED_OUT; ++i) {
    EnemyRecord& e = enemies[i];
    e = EnemyRecord{};
    e.header.state = 1;
    e.header.x = FarX(i, 3000);
    e.header.y = 80.0f;
    e.header.hitW = 30.0f;
    e.header.hitH = 30.0f;
    e.aiClass = 1;
    e.hp = 500;
    e.contactDamage = 20;
    for (float& m : e.damageMultipliers) m = 1.0f;
  }
  for (int i = 0; i < ITEM_COUNT; ++i) {
    ItemRecord& item = items[i];
    item = ItemRecord{};
    item.header.state = 1;
    item.header.x = FarX(i, 3000);
    item.header.y = 100.0f;
    item.header.hitW = 20.0f;
    item.header.hitH = 20.0f;
  }
}

void BM_ContactPass(benchmark::State& state) {
  SetUpRoom();
  std::chrono::steady_clock::duration busy{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    HandlePlayerContacts(players[1]);
    HandlePlayerContacts(players[0]);
    benchmark::DoNotOptimize(roster[0].hp);
    busy += std::chrono::steady_clock::now() - start;
  }
  state.counters["hp_lost"] = roster[0].maxHp - roster[0].hp + roster[1].maxHp - roster[1].hp;
  const double seconds = std::chrono::duration<double>(busy).count();
  state.counters["frame_pct"] = state.iterations() > 0 ? seconds / state.iterations() * 60.0 * 100.0 : 0.0;
}

BENCHMARK(BM_ContactPass)->Name("ContactPassCrowdedRoom")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
