// The bosses' attack timelines.
#pragma once

struct EnemyRecord;

void RunBossBehaviour(EnemyRecord& boss);
