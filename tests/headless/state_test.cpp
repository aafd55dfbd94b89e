// The observable state: the field tables, the JSON they are written as and
// the hash they are taken into.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/app_fields.h"
#include "boss/boss_fields.h"
#include "enemy/enemies.h"
#include "enemy/enemy_fields.h"
#include "enemy/stage_objects.h"
#include "enemy/enemy_bullets.h"
#include "headless/state.h"
#include "player/player.h"
#include "player/player_fields.h"
#include "player/shots.h"
#include "save/medals.h"
#include "save/run_state.h"
#include "save/save_fields.h"
#include "stages/stages_fields.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/expiry_spawn.h"
#include "world/items.h"
#include "world/room.h"
#include "world/world_fields.h"

namespace {

using headless::Json;

struct Probe {
  ObjectHeader header;
  int32_t slot = 0;
  int8_t small = 0;
  float values[3] = {};
  int32_t grid[2][3] = {};
  ExpirySpawn spawn;
  Probe* link = nullptr;
  uint8_t bytes[5] = {};
};

constexpr Field PROBE[] = {
    HEADER_FIELDS(Probe),       RECORD_FIELD(Probe, slot),
    RECORD_FIELD(Probe, small), RECORD_FIELD(Probe, values),
    RECORD_FIELD(Probe, grid),  NESTED_FIELD(Probe, spawn, expirySpawnFields),
    WIRING_FIELD(Probe, link),  RECORD_FIELD(Probe, bytes),
};
const FieldTable probeFields = {"Probe", PROBE, std::size(PROBE)};

Json Dump(const Probe& probe, headless::NonFiniteList& nonFinite) {
  Json object = Json::object();
  headless::AddFields(object, probeFields, &probe, "probe", nonFinite);
  return object;
}

uint64_t Hash(const FieldTable& table, const void* record) {
  std::vector<FieldSpan> spans;
  AppendFieldSpans(table, spans);
  platform::WordHasher hasher;
  HashFieldSpans(spans, record, hasher);
  return hasher.Value();
}

TEST(StateDumpTest, EveryFieldUnderItsOwnNameTheHeaderBesideTheRecordsOwn) {
  Probe probe;
  probe.header.x = 12.5f;
  probe.header.state = -1;
  probe.slot = 7;
  probe.small = -3;
  probe.values[2] = 0.25f;
  probe.grid[1][2] = -9;
  probe.spawn.count = 4;
  probe.bytes[4] = 200;
  headless::NonFiniteList nonFinite;
  const Json object = Dump(probe, nonFinite);
  EXPECT_TRUE(nonFinite.empty());
  EXPECT_EQ(object["x"], 12.5);
  EXPECT_EQ(object["state"], -1);
  EXPECT_EQ(object["slot"], 7);
  EXPECT_EQ(object["small"], -3);
  EXPECT_EQ(object["values"], Json::parse("[0, 0, 0.25]"));
  EXPECT_EQ(object["grid"], Json::parse("[[0, 0, 0], [0, 0, -9]]"));
  EXPECT_EQ(object["spawn"]["count"], 4);
  EXPECT_EQ(object["bytes"][4], 200);
  EXPECT_FALSE(object.contains("header"));
  EXPECT_FALSE(object.contains("link"));
  EXPECT_FALSE(object.contains("graphics"));
}

TEST(StateDumpTest, FloatsAreWrittenInTheirShortestExactForm) {
  const float cases[] = {0.1f, 1296.0f, 300.5f, -0.0f, 1e-45f, 3e9f, 1.0f / 3.0f, 16777217.0f, -123.456f};
  for (float value : cases) {
    Probe probe;
    probe.header.y = value;
    headless::NonFiniteList nonFinite;
    const std::string text = headless::StateText(Dump(probe, nonFinite));
    const Json back = Json::parse(text);
    const float read = static_cast<float>(back["y"].get<double>());
    EXPECT_EQ(std::memcmp(&read, &value, sizeof value), 0) << value << " came back as " << read;
    // The number written is the float's shortest decimal form (0.1, not
    // 0.10000000149011612).
    char shortest[64];
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
    double decimal = 0.0;
    std::from_chars(shortest, end, decimal);
    EXPECT_EQ(back["y"].get<double>(), decimal) << back["y"].dump();
  }
}

TEST(StateDumpTest, NonFiniteFloatsAreNullAndNamedByTheirPaths) {
  Probe probe;
  probe.header.vx = std::numeric_limits<float>::quiet_NaN();
  probe.values[1] = std::numeric_limits<float>::infinity();
  probe.spawn.speed = -std::numeric_limits<float>::infinity();
  headless::NonFiniteList nonFinite;
  const Json object = Dump(probe, nonFinite);
  EXPECT_TRUE(object["vx"].is_null());
  EXPECT_TRUE(object["values"][1].is_null());
  EXPECT_TRUE(object["spawn"]["speed"].is_null());
  EXPECT_EQ(nonFinite, (headless::NonFiniteList{"probe.vx", "probe.values[1]", "probe.spawn.speed"}));
  // The text is JSON a strict reader takes.
  EXPECT_NO_THROW(Json::parse(headless::StateText(object)));
}

// Every byte of a record: the hash moves when it belongs to a described value
// and stays when it is wiring or padding.
void ExpectHashTakesExactlyTheDescribedBytes(const FieldTable& table, const void* record, size_t size) {
  std::vector<bool> described(size, false);
  std::vector<size_t> ends;
  auto mark = [&](auto& self, const FieldTable& t, size_t base) -> void {
    for (size_t i = 0; i < t.count; ++i) {
      const Field& f = t.fields[i];
      if (f.type == FIELD_WIRING) continue;
      for (uint32_t k = 0; k < f.count; ++k) {
        const size_t at = base + f.offset + size_t{k} * f.elementSize;
        if (f.type == FIELD_RECORD || f.type == FIELD_HEADER) {
          self(self, *f.nested, at);
        } else {
          for (size_t b = 0; b < f.elementSize; ++b) described[at + b] = true;
        }
      }
    }
  };
  mark(mark, table, 0);
  std::vector<unsigned char> copy(size);
  std::memcpy(copy.data(), record, size);
  const uint64_t base = Hash(table, copy.data());
  for (size_t b = 0; b < size; ++b) {
    copy[b] ^= 0x80;
    const uint64_t changed = Hash(table, copy.data());
    copy[b] ^= 0x80;
    if (described[b]) {
      EXPECT_NE(changed, base) << table.name << " byte " << b;
    } else {
      EXPECT_EQ(changed, base) << table.name << " byte " << b;
    }
  }
}

TEST(StateHashTest, TakesEveryDescribedValueAndNoWiringOrPadding) {
  Probe probe;
  ExpectHashTakesExactlyTheDescribedBytes(probeFields, &probe, sizeof probe);
  // The game's records, the largest among them with their pointer tables.
  static PlayerRecord player;
  static EnemyRecord enemy;
  ExpectHashTakesExactlyTheDescribedBytes(playerRecordFields, &player, sizeof player);
  ExpectHashTakesExactlyTheDescribedBytes(enemyRecordFields, &enemy, sizeof enemy);
  BlockRecord block;
  ExpectHashTakesExactlyTheDescribedBytes(blockRecordFields, &block, sizeof block);
}

// Each record's table accounts for every member: sorted by offset, no two
// entries overlap and no gap is wider than the padding the next entry's
// alignment allows. A member added to a record but not to its table leaves
// such a gap (unless it is smaller than the padding before the next entry).
struct RecordTable {
  const FieldTable* table;
  size_t size;
  size_t align;
};

TEST(FieldTablesTest, EveryRecordsTableAccountsForEveryMember) {
  const RecordTable records[] = {
      {&objectHeaderFields, sizeof(ObjectHeader), alignof(ObjectHeader)},
      {&expirySpawnFields, sizeof(ExpirySpawn), alignof(ExpirySpawn)},
      {&itemRecordFields, sizeof(ItemRecord), alignof(ItemRecord)},
      {&effectRecordFields, sizeof(EffectRecord), alignof(EffectRecord)},
      {&blockRecordFields, sizeof(BlockRecord), alignof(BlockRecord)},
      {&shotPatternFields, sizeof(ShotPattern), alignof(ShotPattern)},
      {&enemyRecordFields, sizeof(EnemyRecord), alignof(EnemyRecord)},
      {&enemyBulletRecordFields, sizeof(EnemyBulletRecord), alignof(EnemyBulletRecord)},
      {&stageObjectRecordFields, sizeof(StageObjectRecord), alignof(StageObjectRecord)},
      {&playerRecordFields, sizeof(PlayerRecord), alignof(PlayerRecord)},
      {&shotRecordFields, sizeof(ShotRecord), alignof(ShotRecord)},
      {&rosterEntryFields, sizeof(RosterEntry), alignof(RosterEntry)},
      {&medalRecordFields, sizeof(MedalRecord), alignof(MedalRecord)},
  };
  for (const RecordTable& record : records) {
    std::vector<const Field*> fields;
    for (size_t i = 0; i < record.table->count; ++i) fields.push_back(&record.table->fields[i]);
    std::sort(fields.begin(), fields.end(), [](const Field* a, const Field* b) { return a->offset < b->offset; });
    size_t end = 0;
    for (const Field* field : fields) {
      EXPECT_GE(field->offset, end) << record.table->name << "." << field->name << " overlaps the entry before";
      EXPECT_LT(field->offset - std::min(field->offset, end), std::max<size_t>(field->align, 1))
          << record.table->name << ": something between offset " << end << " and " << field->name
          << " is not in the table";
      EXPECT_EQ(field->address, nullptr) << record.table->name << "." << field->name;
      end = field->offset + size_t{field->count} * field->elementSize;
    }
    EXPECT_LT(record.size - end, record.align) << record.table->name << ": the record's last members are not in the table";
  }
}

// The names a record shows, its header's beside its own, and the names at
// the top of the state: no two alike, or one would hide the other.
TEST(FieldTablesTest, NoNameIsShownTwice) {
  auto names = [](const FieldTable& table, std::set<std::string>& seen, const std::string& where) {
    auto walk = [&](auto& self, const FieldTable& t) -> void {
      for (size_t i = 0; i < t.count; ++i) {
        const Field& f = t.fields[i];
        if (f.type == FIELD_WIRING) continue;
        if (f.type == FIELD_HEADER) {
          self(self, *f.nested);
          continue;
        }
        const std::string name = f.digest ? std::string(f.name) + "Hash" : f.name;
        EXPECT_TRUE(seen.insert(name).second) << where << " shows " << name << " twice";
      }
    };
    walk(walk, table);
  };
  for (const FieldTable* table : {&itemRecordFields, &effectRecordFields, &blockRecordFields, &enemyRecordFields,
                                  &enemyBulletRecordFields, &stageObjectRecordFields, &shotRecordFields}) {
    std::set<std::string> seen;
    names(*table, seen, table->name);
  }
  std::set<std::string> player = {"member"};
  names(playerRecordFields, player, "PlayerRecord");
  std::set<std::string> top = {"frames", "randState", "roster",       "players",   "pools",    "poolCursors",
                               "resources", "nonFinite", "items",     "effects",   "blocks",   "enemies",
                               "enemyBullets", "stageObjects", "shots"};
  for (const FieldTable* table : {&appGlobalFields, &saveGlobalFields, &worldGlobalFields, &playerGlobalFields,
                                  &enemyGlobalFields, &bossGlobalFields, &stageGlobalFields})
    names(*table, top, "the state's top level");
}

// The whole state, in this process: each pool shows its active records only,
// with its slot, kind and fields, and the hash follows exactly what is shown.
// Counts what it spawns into pools emptied first (tests before it in the
// program may have spawned into them), and leaves them empty.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { EmptyRoomPools(); }
  void TearDown() override { EmptyRoomPools(); }
};

TEST_F(GameStateTest, PoolsShowTheirActiveRecordsAndTheHashFollowsThem) {
  const uint64_t empty = headless::HashGameState();
  // A freed record changes nothing that is shown, nor the hash.
  enemies[4].hp = 77;
  EXPECT_EQ(headless::HashGameState(), empty);

  items[3].header.state = 1;
  items[3].header.x = 1312.0f;
  items[3].slot = 3;
  items[3].kind = 12;
  items[3].worth = 100;
  blocks[2].header.state = 2;
  blocks[2].slot = 2;
  blocks[2].motion = 5;
  enemies[4].header.state = -1;
  enemies[4].slot = 4;
  enemies[4].enemyKind = 31;
  enemies[4].shotPattern.count[0] = 6;
  enemyBullets[1000].header.state = 1;
  enemyBullets[1000].shotType = 10150;
  enemyBullets[1000].slot = 1000;
  const uint64_t spawned = headless::HashGameState();
  EXPECT_NE(spawned, empty);

  const Json state = Json::parse(headless::StateText(headless::StateJson(9)));
  EXPECT_EQ(state["frames"], 9);
  const Json& pools = state["pools"];
  EXPECT_EQ(pools["items"], 1);
  EXPECT_EQ(pools["blocks"], 1);
  EXPECT_EQ(pools["enemies"], 1);
  EXPECT_EQ(pools["enemyBullets"], 1);
  EXPECT_EQ(pools["shots"], 0);
  EXPECT_EQ(state["items"][0]["slot"], 3);
  EXPECT_EQ(state["items"][0]["kind"], 12);
  EXPECT_EQ(state["items"][0]["x"], 1312.0);
  EXPECT_EQ(state["items"][0]["worth"], 100);
  EXPECT_EQ(state["blocks"][0]["kind"], 5);
  EXPECT_EQ(state["blocks"][0]["state"], 2);
  EXPECT_EQ(state["enemies"][0]["kind"], 31);
  EXPECT_EQ(state["enemies"][0]["state"], -1);
  EXPECT_EQ(state["enemies"][0]["hp"], 77);
  EXPECT_EQ(state["enemies"][0]["shotPattern"]["count"][0], 6);
  EXPECT_EQ(state["enemyBullets"][0]["slot"], 1000);
  EXPECT_EQ(state["enemyBullets"][0]["kind"], 10150);
  EXPECT_TRUE(state["nonFinite"].empty());

  // A shown field moves the hash; putting it back puts the hash back.
  enemies[4].shotPattern.count[0] = 7;
  EXPECT_NE(headless::HashGameState(), spawned);
  enemies[4].shotPattern.count[0] = 6;
  EXPECT_EQ(headless::HashGameState(), spawned);

  // A non-finite position is null in the state and named.
  items[3].header.y = std::numeric_limits<float>::quiet_NaN();
  const Json broken = Json::parse(headless::StateText(headless::StateJson(9)));
  EXPECT_TRUE(broken["items"][0]["y"].is_null());
  EXPECT_EQ(broken["nonFinite"], Json::parse(R"(["items[0].y"])"));
}

}  // namespace
