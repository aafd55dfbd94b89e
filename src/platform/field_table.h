// Field tables: what a record or a subsystem's globals hold, named, so that
// the state dump (wivel-headless --state) and the trace's state hash can walk
// them without a hand-written list of their own. Each record keeps its table
// in its own folder (ItemRecord's in world/world_fields.cpp); adding a field
// to the record is one line there:
//
//   RECORD_FIELD(ItemRecord, worth),
//
// A global is `GLOBAL_FIELD(score)` (`DIGEST_FIELD` for a large array the
// dump shows only as a hash); a record inside a record is
// `NESTED_FIELD(EnemyRecord, shotPattern, shotPatternFields)`, and the shared
// header `HEADER_FIELDS(ItemRecord)` (its fields stand beside the record's
// own). Arrays of up to two levels are described by the same lines. Pointers
// are wiring, not state, and have no place in a table: describing one does
// not compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/word_hash.h"

enum FieldType : uint8_t {
  FIELD_INT8,
  FIELD_UINT8,
  FIELD_INT16,
  FIELD_UINT16,
  FIELD_INT32,
  FIELD_UINT32,
  FIELD_FLOAT,
  FIELD_RECORD,   // a record described by its own table, written as an object
  FIELD_HEADER,   // a record whose fields stand beside the enclosing record's
  FIELD_WIRING,   // pointers between records: named so that the table accounts for
                  // every byte of its record, skipped by the dump and the hash
};

struct FieldTable;

struct Field {
  const char* name;           // the game's own name
  FieldType type;
  uint32_t count;             // elements; 1 for a single value
  uint32_t columns;           // 0, or the inner length of a two-level array
  uint32_t elementSize;       // bytes of one element
  uint32_t align;             // alignment of one element
  size_t offset;              // from the record's start (tables of records)
  const void* address;        // the global itself (tables of globals), else null
  const FieldTable* nested;   // FIELD_RECORD and FIELD_HEADER: the inner record's table
  bool digest;                // the dump shows a hash of the values (`<name>Hash`), not the values
};

struct FieldTable {
  const char* name;   // the record's type, or the globals' owner
  const Field* fields;
  size_t count;
};

namespace fieldtable {

template <typename T>
constexpr FieldType ScalarType() {
  if constexpr (std::is_enum_v<T>) {
    return ScalarType<std::underlying_type_t<T>>();
  } else {
    static_assert(!std::is_pointer_v<T>, "pointers are wiring, not state: leave them out of the table");
    static_assert(std::is_arithmetic_v<T>, "describe a record with NESTED_FIELD");
    if constexpr (std::is_same_v<T, float>) return FIELD_FLOAT;
    else if constexpr (std::is_same_v<T, bool>) return FIELD_UINT8;
    else if constexpr (sizeof(T) == 1) return std::is_signed_v<T> ? FIELD_INT8 : FIELD_UINT8;
    else if constexpr (sizeof(T) == 2) return std::is_signed_v<T> ? FIELD_INT16 : FIELD_UINT16;
    else {
      static_assert(sizeof(T) == 4 && std::is_integral_v<T>, "a field type the tables do not know yet");
      return std::is_signed_v<T> ? FIELD_INT32 : FIELD_UINT32;
    }
  }
}

// A value or an array of values of type T (as declared), at `offset` in a
// record or at `address`.
template <typename T>
constexpr Field Describe(const char* name, size_t offset, const void* address, FieldType type,
                         const FieldTable* nested, bool digest = false) {
  using Element = std::remove_all_extents_t<T>;
  static_assert(std::rank_v<T> <= 2, "arrays of more than two levels");
  return Field{name,
               type,
               static_cast<uint32_t>(sizeof(T) / sizeof(Element)),
               std::rank_v<T> == 2 ? static_cast<uint32_t>(std::extent_v<T, 1>) : 0u,
               static_cast<uint32_t>(sizeof(Element)),
               static_cast<uint32_t>(alignof(Element)),
               offset,
               address,
               nested,
               digest};
}

template <typename T>
constexpr Field DescribeValue(const char* name, size_t offset, const void* address, bool digest = false) {
  return Describe<T>(name, offset, address, ScalarType<std::remove_all_extents_t<T>>(), nullptr, digest);
}

template <typename Record, typename T>
constexpr Field RecordValue(const char* name, size_t offset) {
  static_assert(std::is_standard_layout_v<Record>, "field tables need a plain record (offsetof)");
  return DescribeValue<T>(name, offset, nullptr);
}

template <typename Record, typename T>
constexpr Field RecordWiring(const char* name, size_t offset) {
  static_assert(std::is_pointer_v<std::remove_all_extents_t<T>>, "WIRING_FIELD is for pointers");
  return Describe<T>(name, offset, nullptr, FIELD_WIRING, nullptr);
}

template <typename Record, typename T>
constexpr Field RecordRecord(const char* name, size_t offset, const FieldTable* table, FieldType type) {
  static_assert(std::is_standard_layout_v<Record>, "field tables need a plain record (offsetof)");
  return Describe<T>(name, offset, nullptr, type, table);
}

}  // namespace fieldtable

#define RECORD_FIELD(Record, member) \
  fieldtable::RecordValue<Record, decltype(Record::member)>(#member, offsetof(Record, member))
#define NESTED_FIELD(Record, member, table)                                                                \
  fieldtable::RecordRecord<Record, decltype(Record::member)>(#member, offsetof(Record, member), &(table), \
                                                             FIELD_RECORD)
#define WIRING_FIELD(Record, member) \
  fieldtable::RecordWiring<Record, decltype(Record::member)>(#member, offsetof(Record, member))
#define HEADER_FIELDS(Record)                                                                              \
  fieldtable::RecordRecord<Record, decltype(Record::header)>("header", offsetof(Record, header),           \
                                                             &objectHeaderFields, FIELD_HEADER)
// A global record or array of records, described by its record's table.
#define GLOBAL_RECORDS(global, table) \
  fieldtable::Describe<decltype(global)>(#global, 0, &(global), FIELD_RECORD, &(table))
#define GLOBAL_FIELD(global) fieldtable::DescribeValue<decltype(global)>(#global, 0, &(global))
// A large array the dump shows as one hash (`stageMapHash`); the trace's
// state hash still takes every value.
#define DIGEST_FIELD(global) fieldtable::DescribeValue<decltype(global)>(#global, 0, &(global), true)

// The start of a field's data for the record at `record` (null for globals).
inline const unsigned char* FieldData(const Field& field, const void* record) {
  if (field.address) return static_cast<const unsigned char*>(field.address);
  return static_cast<const unsigned char*>(record) + field.offset;
}

// The described bytes of a table in table order, neighbouring fields joined
// into one span (wiring and padding left out). The trace's state hash takes
// a record as its spans: each span as 8-byte words, the last one padded with
// zero bytes, and a large array (a map, per-stage flags) as the hash of its
// block, which is taken in four lanes at once.
struct FieldSpan {
  size_t offset;          // from the record's start, when `address` is null
  const void* address;    // a global's bytes
  size_t size;
  bool large;
};
void AppendFieldSpans(const FieldTable& table, std::vector<FieldSpan>& spans);
void HashFieldSpans(const std::vector<FieldSpan>& spans, const void* record, platform::WordHasher& hasher);

// A table's field by name; null when it has none.
const Field* FindField(const FieldTable& table, const char* name);

// Reads one plain element as a wide integer or a float (for FIELD_FLOAT).
int64_t ReadIntElement(const Field& field, const unsigned char* data, uint32_t index);
float ReadFloatElement(const Field& field, const unsigned char* data, uint32_t index);
