// The field table of the frame loop's, the screens' and the input's globals
// (app_fields.cpp), walked by the state dump and the trace's state hash. A
// global added to this state is one line there.
#pragma once

struct FieldTable;

extern const FieldTable appGlobalFields;
