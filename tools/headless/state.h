// The observable state of the game: what --state writes as JSON and what the
// trace's state hash takes, both walked through the same field tables (each
// record's and each owner's globals', beside their headers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/field_table.h"
#include "platform/word_hash.h"

namespace headless {

using Json = nlohmann::ordered_json;

// Where the fields met on the way that hold no finite number went: each is
// written as null and its path ("players[0].vx") listed here.
using NonFiniteList = std::vector<std::string>;

// The table's fields of the record at `record` (null for a table of globals)
// as members of `object`, under their own names: numbers as the game holds
// them (floats in their shortest exact form), arrays as arrays, nested
// records as objects, the shared header's fields beside the record's own,
// digest fields as `<name>Hash`. `path` is the record's own path ("items[2]";
// empty for globals).
void AddFields(Json& object, const FieldTable& table, const void* record, const std::string& path,
               NonFiniteList& nonFinite);

// The shortest decimal text that reads back as exactly `value`, as a double
// (so that a JSON writer prints that same text).
double ShortestDouble(float value);

// A pool of records as the state shows it: its active records (state byte
// not 0) with their slot and their fields.
struct PoolView {
  const char* name;   // the pool's global
  const FieldTable* table;
  const void* records;
  int count;
  size_t stride;
  // The field whose value the record also shows as `kind`, for records that
  // have no field of that name (null: none).
  const char* kindField;
};
const std::vector<PoolView>& Pools();
// The pool's active records (state byte not 0).
int ActiveCount(const PoolView& pool);

// The whole state after `frames` presented frames.
Json StateJson(uint64_t frames);
// The JSON text: objects one member a line, arrays of plain values on one line.
std::string StateText(const Json& state);

// The trace's state hash: every value the state shows (and the full arrays
// the state shows as digests), in 8-byte words, without the frame count and
// the loading statistics.
uint64_t HashGameState();
// Readies what HashGameState uses (once, before the run, so that tracing
// allocates nothing while the game plays).
void PrepareStateHash();

}  // namespace headless
