// The field tables of the enemies', bullets' and stage objects' records and
// globals (enemy_fields.cpp), walked by the state dump and the trace's state
// hash. A field added to one of these records is one line there.
#pragma once

struct FieldTable;

extern const FieldTable shotPatternFields;
extern const FieldTable enemyRecordFields;
extern const FieldTable enemyBulletRecordFields;
extern const FieldTable stageObjectRecordFields;
extern const FieldTable enemyGlobalFields;
