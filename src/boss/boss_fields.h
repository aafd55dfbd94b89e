// The field table of the boss timelines' own globals (boss_fields.cpp),
// walked by the state dump and the trace's state hash. A static a timeline
// keeps across frames is one line there.
#pragma once

struct FieldTable;

extern const FieldTable bossGlobalFields;
