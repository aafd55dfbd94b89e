// The field tables of the world's records and globals (world_fields.cpp),
// walked by the state dump and the trace's state hash. A field added to one
// of these records or a global added to the world's state is one line there.
#pragma once

struct FieldTable;

extern const FieldTable objectHeaderFields;   // ObjectHeader, shared by every pooled record
extern const FieldTable expirySpawnFields;
extern const FieldTable itemRecordFields;
extern const FieldTable effectRecordFields;
extern const FieldTable blockRecordFields;
// The room, the items' next values, the blocks' switches and belts.
extern const FieldTable worldGlobalFields;
// The pools' hand-out cursors (shown as "poolCursors").
extern const FieldTable poolCursorFields;
