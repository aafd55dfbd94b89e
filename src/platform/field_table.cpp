/*
 * Flattens a field table into byte spans, recursing into nested records and headers once per
 * element, so that a record can be hashed span by span. It also reads single integer or float
 * elements of a field. AppendFieldSpans builds the span list once; HashFieldSpans then walks it
 * for each record. Spans that carry their own address are read from there instead of from the
 * record.
 */
#include "platform/field_table.h"

#include <cstring>

namespace {
// Spans of at least this many bytes are hashed as one HashBytes digest and are never merged with
// neighbours.
constexpr size_t LARGE_FIELD_BYTES = 256;
}  // namespace

namespace {

void AppendSpans(const FieldTable& table, size_t base, const unsigned char* globalBase, std::vector<FieldSpan>& spans) {
  for (size_t i = 0; i < table.count; ++i) {
    const Field& field = table.fields[i];
    if (field.type == FIELD_WIRING) continue;
    const size_t offset = base + field.offset;
    // A field's own address wins; otherwise an addressed parent gives globalBase plus the offset,
    // and with neither the span stays relative to the record.
    const unsigned char* address =
        field.address ? static_cast<const unsigned char*>(field.address) : globalBase ? globalBase + field.offset : nullptr;
    if (field.type == FIELD_RECORD || field.type == FIELD_HEADER) {
      // Each element recurses with offset and address advanced by elementSize: k = 2 with
      // elementSize 12 starts 24 bytes in.
      for (uint32_t k = 0; k < field.count; ++k) {
        const size_t step = size_t{k} * field.elementSize;
        AppendSpans(*field.nested, offset + step, address ? address + step : nullptr, spans);
      }
      continue;
    }
    const size_t size = size_t{field.count} * field.elementSize;
    const bool large = size >= LARGE_FIELD_BYTES;
    if (!large && !spans.empty() && !spans.back().large) {
      FieldSpan& last = spans.back();
      // A small span extends the previous small one only when it starts exactly where that one
      // ends, and both are addressed or both record-relative.
      const bool follows = address ? last.address && static_cast<const unsigned char*>(last.address) + last.size == address
                                   : !last.address && last.offset + last.size == offset;
      if (follows) {
        last.size += size;
        continue;
      }
    }
    spans.push_back(FieldSpan{address ? 0 : offset, address, size, large});
  }
}

}  // namespace

void AppendFieldSpans(const FieldTable& table, std::vector<FieldSpan>& spans) {
  AppendSpans(table, 0, nullptr, spans);
}

void HashFieldSpans(const std::vector<FieldSpan>& spans, const void* record, platform::WordHasher& hasher) {
  for (const FieldSpan& span : spans) {
    const unsigned char* data =
        span.address ? static_cast<const unsigned char*>(span.address) : static_cast<const unsigned char*>(record) + span.offset;
    if (span.large) {
      hasher.Add(platform::HashBytes(data, span.size));
    } else {
      hasher.AddBytes(data, span.size);
    }
  }
}

const Field* FindField(const FieldTable& table, const char* name) {
  for (size_t i = 0; i < table.count; ++i)
    if (std::strcmp(table.fields[i].name, name) == 0) return &table.fields[i];
  return nullptr;
}

int64_t ReadIntElement(const Field& field, const unsigned char* data, uint32_t index) {
  const unsigned char* at = data + size_t{index} * field.elementSize;
  // The lambda's argument type sets width and signedness; memcpy reads at any alignment before
  // widening to int64_t.
  auto read = [at](auto value) {
    std::memcpy(&value, at, sizeof value);
    return static_cast<int64_t>(value);
  };
  switch (field.type) {
    case FIELD_INT8: return read(int8_t{});
    case FIELD_UINT8: return read(uint8_t{});
    case FIELD_INT16: return read(int16_t{});
    case FIELD_UINT16: return read(uint16_t{});
    case FIELD_INT32: return read(int32_t{});
    case FIELD_UINT32: return read(uint32_t{});
    // Other field types read as 0.
    default: return 0;
  }
}

float ReadFloatElement(const Field& field, const unsigned char* data, uint32_t index) {
  float value = 0.0f;
  // Any other type gives 0.0f.
  if (field.type == FIELD_FLOAT) std::memcpy(&value, data + size_t{index} * field.elementSize, sizeof value);
  return value;
}
