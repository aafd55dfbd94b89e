// The field tables of the players' and shots' records and the players'
// globals (player_fields.cpp), walked by the state dump and the trace's state
// hash. A field added to one of these records is one line there.
#pragma once

struct FieldTable;

extern const FieldTable playerRecordFields;
extern const FieldTable shotRecordFields;
extern const FieldTable playerGlobalFields;
