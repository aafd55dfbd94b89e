// The field tables of the roster entry and of the run, settings and record
// globals (save_fields.cpp), walked by the state dump and the trace's state
// hash. A field added to the record or a global added here is one line there.
#pragma once

struct FieldTable;

extern const FieldTable rosterEntryFields;
extern const FieldTable medalRecordFields;
extern const FieldTable saveGlobalFields;
