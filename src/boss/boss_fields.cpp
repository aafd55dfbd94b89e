#include "boss/boss_fields.h"

#include "boss/boss_timelines.h"
#include "platform/field_table.h"

// Each static a boss timeline keeps across frames is one GLOBAL_FIELD line
// here, so the state dump and the trace hash see it. None yet: the table
// is empty until a timeline keeps one.
const FieldTable bossGlobalFields = {"boss", nullptr, 0};
