// The field table of the room set-up's globals (stages_fields.cpp), walked by
// the state dump and the trace's state hash.
#pragma once

struct FieldTable;

extern const FieldTable stageGlobalFields;
