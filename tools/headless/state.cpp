/*
 * Builds the game's observable state in two forms that walk the same field tables. StateJson
 * gathers the globals, the random state, the current room's treasure slots, the roster, the
 * players, each pool's active records, the pool cursors and the loading statistics into an ordered
 * JSON object, and records the path of every float that is not finite. HashGameState feeds the
 * same kinds of values into a word hasher through byte spans that Spans builds once. StateText
 * prints the JSON in a fixed layout, and PrepareStateHash builds the span tables ahead of time.
 */
#include "headless/state.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "app/app_fields.h"
#include "boss/boss_fields.h"
#include "enemy/enemies.h"
#include "enemy/enemy_bullets.h"
#include "enemy/enemy_fields.h"
#include "enemy/stage_objects.h"
#include "platform/crt.h"
#include "player/player.h"
#include "player/player_fields.h"
#include "player/shots.h"
#include "save/run_state.h"
#include "save/save_fields.h"
#include "stages/stages_fields.h"
#include "world/blocks.h"
#include "world/effects.h"
#include "world/items.h"
#include "world/resources.h"
#include "world/world_fields.h"

namespace headless {

namespace {

// The globals' tables, each owner's in turn; their fields stand at the top
// level of the state.
const FieldTable* const GLOBAL_TABLES[] = {&appGlobalFields,    &saveGlobalFields,  &worldGlobalFields,
                                           &playerGlobalFields, &enemyGlobalFields, &bossGlobalFields,
                                           &stageGlobalFields};

// An empty path belongs to a table of globals, so a global field keeps its bare name ("frames"),
// while a record field is prefixed ("players[0]" and "vx" give "players[0].vx").
std::string Join(const std::string& path, const char* name) { return path.empty() ? name : path + "." + name; }

// Indexed("roster", 3) gives "roster[3]"; calling it twice names a matrix cell, as in "x[1][2]".
std::string Indexed(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Integer fields are passed through as read. A NaN or infinite float has no JSON number form, so
// it becomes null and its path is added to nonFinite. A finite float goes through ShortestDouble
// so that the printed text reads back as the same float.
Json Element(const Field& field, const unsigned char* data, uint32_t index, const std::string& path,
             NonFiniteList& nonFinite) {
  if (field.type != FIELD_FLOAT) return Json(ReadIntElement(field, data, index));
  const float value = ReadFloatElement(field, data, index);
  if (!std::isfinite(value)) {
    nonFinite.push_back(path);
    return Json(nullptr);
  }
  return Json(ShortestDouble(value));
}

// The result is always 16 lowercase hex digits padded with zeros (0x1f prints as
// "000000000000001f"); the 17th byte holds the terminating NUL.
std::string HexHash(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

// The header sits slot * stride bytes into the pool, and any nonzero state byte counts as active.
// The slot is not checked, so callers keep it below pool.count.
bool IsActive(const PoolView& pool, int slot) {
  // Every pooled record begins with the shared header.
  const auto* header =
      reinterpret_cast<const ObjectHeader*>(static_cast<const unsigned char*>(pool.records) + pool.stride * slot);
  return header->state != 0;
}

// This is the same address arithmetic as IsActive, untyped so that the field walkers can take the
// result.
const void* RecordAt(const PoolView& pool, int slot) {
  return static_cast<const unsigned char*>(pool.records) + pool.stride * slot;
}

}  // namespace

double ShortestDouble(float value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

// Members are appended in table order, and Json is ordered_json, so the order of the output
// follows the table.
void AddFields(Json& object, const FieldTable& table, const void* record, const std::string& path,
               NonFiniteList& nonFinite) {
  for (size_t i = 0; i < table.count; ++i) {
    const Field& field = table.fields[i];
    const unsigned char* data = FieldData(field, record);
    const std::string at = Join(path, field.name);
    switch (field.type) {
      // Wiring fields add nothing to the object.
      case FIELD_WIRING:
        continue;
      // A header's fields are written into the same object under the same path, so they sit beside
      // the record's own members instead of inside a sub-object.
      case FIELD_HEADER:
        AddFields(object, *field.nested, data, path, nonFinite);
        continue;
      case FIELD_RECORD: {
        // Element k of a nested record array starts k * elementSize bytes in. Widening k to size_t
        // before the multiply keeps a large offset from wrapping at 32 bits.
        auto one = [&](uint32_t k, const std::string& where) {
          Json inner = Json::object();
          AddFields(inner, *field.nested, data + size_t{k} * field.elementSize, where, nonFinite);
          return inner;
        };
        // Only a single element with no columns becomes a bare object. Any other shape becomes a
        // list, even a count of 1 when columns is set.
        if (field.count == 1 && field.columns == 0) {
          object[field.name] = one(0, at);
        } else {
          Json list = Json::array();
          for (uint32_t k = 0; k < field.count; ++k) list.push_back(one(k, Indexed(at, k)));
          object[field.name] = std::move(list);
        }
        continue;
      }
      default:
        break;
    }
    // A digest field hashes all count * elementSize bytes of the array and shows only that hash.
    // Its elements are not listed and are never checked for non-finite values.
    if (field.digest) {
      object[std::string(field.name) + "Hash"] =
          HexHash(platform::HashBytes(data, size_t{field.count} * field.elementSize));
    } else if (field.count == 1 && field.columns == 0) {
      object[field.name] = Element(field, data, 0, at, nonFinite);
    } else if (field.columns == 0) {
      Json list = Json::array();
      for (uint32_t k = 0; k < field.count; ++k) list.push_back(Element(field, data, k, Indexed(at, k), nonFinite));
      object[field.name] = std::move(list);
    } else {
      Json rows = Json::array();
      // The field is laid out as count / columns rows. With count 6 and columns 3 there are two
      // rows; cell (1, 2) is element 5, with path "at[1][2]". Elements beyond the last whole row
      // are not shown.
      for (uint32_t r = 0; r < field.count / field.columns; ++r) {
        Json row = Json::array();
        for (uint32_t c = 0; c < field.columns; ++c)
          row.push_back(Element(field, data, r * field.columns + c, Indexed(Indexed(at, r), c), nonFinite));
        rows.push_back(std::move(row));
      }
      object[field.name] = std::move(rows);
    }
  }
}

// The table is built on the first call and kept. Its order fixes the order of the pool lists in
// the JSON and in the hash, and a kindField must name a field that exists in that pool's table.
const std::vector<PoolView>& Pools() {
  static const std::vector<PoolView> pools = {
      {"items", &itemRecordFields, items, ITEM_COUNT, sizeof(ItemRecord), nullptr},
      {"effects", &effectRecordFields, effects, EFFECT_COUNT, sizeof(EffectRecord), nullptr},
      {"blocks", &blockRecordFields, blocks, BLOCK_COUNT, sizeof(BlockRecord), "motion"},
      {"enemies", &enemyRecordFields, enemies, ENEMY_COUNT, sizeof(EnemyRecord), "enemyKind"},
      {"enemyBullets", &enemyBulletRecordFields, enemyBullets, ENEMY_BULLET_COUNT, sizeof(EnemyBulletRecord),
       "shotType"},
      {"stageObjects", &stageObjectRecordFields, stageObjects, STAGE_OBJECT_COUNT, sizeof(StageObjectRecord),
       "stageObjectKind"},
      {"shots", &shotRecordFields, shots, SHOT_COUNT, sizeof(ShotRecord), nullptr},
  };
  return pools;
}

// Walks every slot and counts those whose header state is nonzero.
int ActiveCount(const PoolView& pool) {
  int n = 0;
  for (int slot = 0; slot < pool.count; ++slot) n += IsActive(pool, slot) ? 1 : 0;
  return n;
}

Json StateJson(uint64_t frames) {
  NonFiniteList nonFinite;
  Json state = Json::object();
  // The frame count goes first; HashGameState never takes it.
  state["frames"] = frames;
  for (const FieldTable* table : GLOBAL_TABLES) AddFields(state, *table, nullptr, "", nonFinite);
  // The random state follows the globals, in the same place as hasher.Add in HashGameState.
  state["randState"] = platform::GetRandState();
  // The ten treasure slots of the room being played (the whole array is in
  // the dump only as a hash).
  Json stageTreasure = Json::array();
  // currentStage * TREASURE_SLOTS_PER_STAGE picks the room's block (stage 2 with ten per stage
  // reads indices 20 to 29). Any index outside the array shows 0 instead of being read.
  for (int k = 0; k < TREASURE_SLOTS_PER_STAGE; ++k) {
    const int index = currentStage * TREASURE_SLOTS_PER_STAGE + k;
    stageTreasure.push_back(index >= 0 && index < TREASURE_SLOT_COUNT ? treasureSlots[index] : 0);
  }
  state["stageTreasureSlots"] = std::move(stageTreasure);

  Json roster = Json::array();
  for (int m = 0; m < ROSTER_SIZE; ++m) {
    Json entry = Json::object();
    AddFields(entry, rosterEntryFields, &::roster[m], Indexed("roster", m), nonFinite);
    roster.push_back(std::move(entry));
  }
  state["roster"] = std::move(roster);

  Json playerList = Json::array();
  for (int i = 0; i < PLAYER_COUNT; ++i) {
    Json player = Json::object();
    // The member index comes before the record's own fields.
    player["member"] = activeMembers[i];
    AddFields(player, playerRecordFields, &players[i], Indexed("players", i), nonFinite);
    playerList.push_back(std::move(player));
  }
  state["players"] = std::move(playerList);

  Json counts = Json::object();
  std::vector<Json> lists;
  // Inactive slots are skipped. Each path uses the record's position among the active records
  // (list.size()), so "items[0]" matches the JSON array index even when the record sits in a later
  // slot.
  for (const PoolView& pool : Pools()) {
    Json list = Json::array();
    for (int slot = 0; slot < pool.count; ++slot) {
      if (!IsActive(pool, slot)) continue;
      const void* record = RecordAt(pool, slot);
      Json entry = Json::object();
      // The slot first; a record that keeps its own `slot` shows that value.
      entry["slot"] = slot;
      if (pool.kindField) {
        // FindField's result is used without a check, so kindField must exist in pool.table.
        const Field* kind = FindField(*pool.table, pool.kindField);
        entry["kind"] = ReadIntElement(*kind, FieldData(*kind, record), 0);
      }
      AddFields(entry, *pool.table, record, Indexed(pool.name, list.size()), nonFinite);
      list.push_back(std::move(entry));
    }
    // The counts are gathered first and the lists are held back, so the "pools" member comes
    // before the lists in the ordered output.
    counts[pool.name] = list.size();
    lists.push_back(std::move(list));
  }
  state["pools"] = std::move(counts);
  // Pools() returns the same static vector each time, so lists[k] pairs with the right name.
  for (size_t k = 0; k < lists.size(); ++k) state[Pools()[k].name] = std::move(lists[k]);

  Json cursors = Json::object();
  AddFields(cursors, poolCursorFields, nullptr, "poolCursors", nonFinite);
  state["poolCursors"] = std::move(cursors);
  state["resources"] = {{"sheets", resourceStats.sheetsLoaded},
                        {"cells", resourceStats.cellsLoaded},
                        {"pictures", resourceStats.picturesLoaded},
                        {"sounds", resourceStats.soundsLoaded},
                        {"failed", resourceStats.sheetsFailed + resourceStats.picturesFailed +
                                       resourceStats.soundsFailed}};
  // This is written last so that it holds every non-finite path met above.
  state["nonFinite"] = nonFinite;
  return state;
}

namespace {

// Each level is indented by two more spaces. An empty object prints as "{}". An array holding only
// primitives prints on one line, and an empty array counts as primitive, so it prints as "[]". Any
// other array or object puts each element on its own line.
void AppendText(std::string& out, const Json& value, int depth) {
  const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
  const std::string closing(static_cast<size_t>(depth) * 2, ' ');
  if (value.is_object()) {
    if (value.empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      if (!first) out += ",\n";
      first = false;
      // dump() on the key as a Json string quotes and escapes it.
      out += indent + Json(key).dump() + ": ";
      AppendText(out, member, depth + 1);
    }
    out += "\n" + closing + "}";
  } else if (value.is_array()) {
    bool plain = true;
    for (const Json& element : value) plain = plain && element.is_primitive();
    if (plain) {
      out += "[";
      for (size_t i = 0; i < value.size(); ++i) {
        if (i) out += ", ";
        // error_handler_t::replace turns invalid UTF-8 in strings into replacement characters
        // instead of throwing.
        out += value[i].dump(-1, ' ', false, Json::error_handler_t::replace);
      }
      out += "]";
      return;
    }
    out += "[\n";
    for (size_t i = 0; i < value.size(); ++i) {
      if (i) out += ",\n";
      out += indent;
      AppendText(out, value[i], depth + 1);
    }
    out += "\n" + closing + "]";
  } else {
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

// The trailing newline ends the file's last line.
std::string StateText(const Json& state) {
  std::string text;
  AppendText(text, state, 0);
  return text + "\n";
}

namespace {

// The tables as spans of neighbouring bytes (the same values in the same
// order as walking the tables field by field), made once.
struct StateSpans {
  std::vector<FieldSpan> globals;
  std::vector<FieldSpan> roster;
  std::vector<FieldSpan> player;
  std::vector<std::vector<FieldSpan>> pools;
  std::vector<FieldSpan> cursors;
};

// The lambda runs once, at the first call. pools gets one entry per Pools() entry in the same
// order, so spans.pools[k] describes Pools()[k].
const StateSpans& Spans() {
  static const StateSpans spans = [] {
    StateSpans s;
    for (const FieldTable* table : GLOBAL_TABLES) AppendFieldSpans(*table, s.globals);
    AppendFieldSpans(rosterEntryFields, s.roster);
    AppendFieldSpans(playerRecordFields, s.player);
    for (const PoolView& pool : Pools()) AppendFieldSpans(*pool.table, s.pools.emplace_back());
    AppendFieldSpans(poolCursorFields, s.cursors);
    return s;
  }();
  return spans;
}

}  // namespace

// Calling Spans() only forces the one-time build, so that hashing later allocates nothing.
void PrepareStateHash() { Spans(); }

// The order follows StateJson: globals, the random state, the roster, then each player's member
// and fields, then the pools and the cursors. The frame count and the resource statistics are not
// taken.
uint64_t HashGameState() {
  const StateSpans& spans = Spans();
  platform::WordHasher hasher;
  HashFieldSpans(spans.globals, nullptr, hasher);
  hasher.Add(platform::GetRandState());
  for (const RosterEntry& entry : roster) HashFieldSpans(spans.roster, &entry, hasher);
  for (int i = 0; i < PLAYER_COUNT; ++i) {
    hasher.Add(activeMembers[i]);
    HashFieldSpans(spans.player, &players[i], hasher);
  }
  for (size_t k = 0; k < Pools().size(); ++k) {
    const PoolView& pool = Pools()[k];
    for (int slot = 0; slot < pool.count; ++slot) {
      if (!IsActive(pool, slot)) continue;
      // The slot is hashed before the record, so the same record in a different slot changes the
      // hash. Inactive slots add nothing.
      hasher.Add(slot);
      HashFieldSpans(spans.pools[k], RecordAt(pool, slot), hasher);
    }
  }
  HashFieldSpans(spans.cursors, nullptr, hasher);
  return hasher.Value();
}

}  // namespace headless
